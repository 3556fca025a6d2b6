// The help context of a verb-table page name, in every language: the page
// names of the language's table, matched exactly, give their numbers; any
// other name (another language's, a wrong case, an empty page) gives 1000.
#include "engines/langmodule.h"

#include <gtest/gtest.h>

namespace {

// Each row goes through one lookup and its result is compared with a plain number, so a change to
// any number in a language's table must be repeated here. The checks do not abort the test, so one
// run lists every row that differs.
TEST(HelpContexts, NumbersOfThePageNames)
{
    struct Case {
        TLanguage lang;
        // Stored as UTF-8 bytes and decoded before the call, because some rows hold letters such
        // as ß and ê.
        const char* name;
        // 1000 doubles as the answer for a name that is not found, so a row expecting it is a
        // negative case: beissen gives 2017, while beißen and Beissen give 1000.
        int context;
    };
    // The numbers cannot be worked out from the names. Dutch exmp1 is 2001, yet exmp17 is 2023 and
    // not 2017; Latin volvere1 is 2045 and volvere2 is 2090. The same ending also differs by
    // language: common_reflx_example is 1014 in German, 1005 in Dutch and 1012 in English. A name
    // with another language's prefix must therefore miss, as IDH_dut_regular_en does when asked in
    // German, although Dutch gives it 2000.
    const Case cases[] = {
        {lgGer, "IDH_ger_beissen", 2017},         {lgGer, "IDH_ger_beißen", 1000},
        {lgGer, "IDH_ger_Beissen", 1000},         {lgGer, "IDH_ger_", 1000},
        {lgGer, "IDH_ger_common_reflx_example", 1014}, {lgGer, "IDH_ger_common_pass_example", 1016},
        {lgGer, "IDH_ger_idx3", 1103},            {lgGer, "IDH_ger_regular_en", 2001},
        {lgGer, "IDH_ger_regular_ern", 2003},     {lgGer, "IDH_ger_exmp1", 2004},
        {lgGer, "IDH_ger_exmp10", 2013},          {lgGer, "IDH_ger_abhauen", 2014},
        {lgGer, "IDH_ger_ziehen", 2128},          {lgGer, "IDH_dut_regular_en", 1000},
        {lgGer, "IDH_ger_tun", 2115},

        {lgDut, "IDH_dut_regular_en", 2000},      {lgDut, "IDH_dut_common_pass_example", 1003},
        {lgDut, "IDH_dut_common_reflx_example", 1005}, {lgDut, "IDH_dut_chapter4", 1010},
        {lgDut, "IDH_dut_exmp1", 2001},           {lgDut, "IDH_dut_exmp17", 2023},
        {lgDut, "IDH_dut_antwoorden", 2024},      {lgDut, "IDH_dut_zwinden", 2141},
        {lgDut, "IDH_dut_list_prep1", 3000},      {lgDut, "IDH_dut_list_zijn", 3011},
        {lgDut, "IDH_ger_regular_en", 1000},      {lgDut, "IDH_dut_", 1000},
        {lgDut, "IDH_dut_Zijn", 1000},

        {lgEng, "IDH_eng_common_be", 1004},       {lgEng, "IDH_eng_common_will", 1010},
        {lgEng, "IDH_eng_common_reflx_example", 1012}, {lgEng, "IDH_eng_common_pass_example", 1014},
        {lgEng, "IDH_eng_idx3", 1103},            {lgEng, "IDH_eng_regular", 2001},
        {lgEng, "IDH_eng_rule1", 2002},           {lgEng, "IDH_eng_rule6", 2007},
        {lgEng, "IDH_eng_awake", 2008},           {lgEng, "IDH_eng_be", 2010},
        {lgEng, "IDH_eng_write", 2078},           {lgEng, "IDH_eng_", 1000},
        {lgEng, "IDH_eng_Be", 1000},              {lgEng, "IDH_ger_be", 1000},
        {lgEng, "", 1000},

        {lgFra, "IDH_fra_common_reflx_example", 1007}, {lgFra, "IDH_fra_er", 2001},
        {lgFra, "IDH_fra_croitre", 2015},         {lgFra, "IDH_fra_croitre2", 2038},
        {lgFra, "IDH_fra_vouloir", 2080},         {lgFra, "IDH_fra_être", 1000},
        {lgFra, "IDH_fra_-", 1000},

        {lgIta, "IDH_ita_common_reflx_example", 1007}, {lgIta, "IDH_ita_common_pass_example", 1009},
        {lgIta, "IDH_ita_are", 2001},             {lgIta, "IDH_ita_ire2", 2004},
        {lgIta, "IDH_ita_acere", 2005},           {lgIta, "IDH_ita_uotere", 2030},
        {lgIta, "IDH_ita_andare", 2031},          {lgIta, "IDH_ita_stare", 2098},
        {lgIta, "IDH_ita_stringere", 2199},       {lgIta, "IDH_ita_succedere", 2100},
        {lgIta, "IDH_ita_volere", 2110},          {lgIta, "IDH_ita_Andare", 1000},
        {lgIta, "IDH_ger_andare", 1000},          {lgIta, "", 1000},

        {lgPor, "IDH_por_ar", 2001},              {lgPor, "IDH_por_ir2", 2038},
        {lgPor, "IDH_por_vir", 2060},             {lgPor, "IDH_por_frigir", 2061},
        {lgPor, "IDH_por_common_reflx_example", 1008}, {lgPor, "IDH_por_common_pass_example", 1010},
        {lgPor, "IDH_por_AR", 1000},              {lgPor, "", 1000},

        {lgSpa, "IDH_spa_ar", 2001},              {lgSpa, "IDH_spa_zar", 2035},
        {lgSpa, "IDH_spa_yacer", 2080},           {lgSpa, "IDH_spa_common_pass_example", 1010},
        {lgSpa, "IDH_spa_common_reflx_example", 1008}, {lgSpa, "IDH_spa_Ar", 1000},

        {lgLat, "IDH_lat_common_5", 1005},        {lgLat, "IDH_lat_regular_are1", 2001},
        {lgLat, "IDH_lat_volvere1", 2045},        {lgLat, "IDH_lat_regular_are2", 2046},
        {lgLat, "IDH_lat_volvere2", 2090},        {lgLat, "IDH_lat_velle", 2111},
        {lgLat, "IDH_lat_reverti", 2209},         {lgLat, "IDH_lat_list_ire2", 3008},
        {lgLat, "IDH_lat_esse1", 1000},           {lgLat, "IDH_ger_esse", 1000},
    };
    // All languages share this loop, so the failure text adds the language suffix and the page
    // name; the two numbers alone would not show which row failed. The empty name occurs under
    // several languages, which is why the name by itself is not enough.
    for (const Case& c : cases)
        EXPECT_EQ(funcGetHelpContext(c.lang, QString::fromUtf8(c.name)), c.context)
            << LanguageSuffixes[c.lang].toStdString() << " " << c.name;
}

} // namespace
