#pragma once
// German conjugation engine: free routines and module state.
#include "app/core/common.h"

#include <QStringList>
#include <array>

using TPersonForms = std::array<QString, PersonCount>;

constexpr int SlotCountGer = 15;
constexpr int SectionCountGer = 9;
enum TSectionGer : int {
    secPraepositionen = 0, secPraepIgnorieren, secVerbPrefixe, secPrefixIgnorieren, secStarkeVerben,
    secStarkeIgnorieren, secSein, secSeinHaben, secReflexivDativ
};

extern std::array<TPersonForms, SlotCountGer> FormsGer;
extern bool ReflexiveGer;
extern bool StrongVerbGer;
extern std::array<QStringList, SectionCountGer> SectionListsGer;
extern std::array<int, SectionCountGer> SectionCountsGer;
extern bool OptKeepSSGer;
extern bool OptKonjAltGer;
extern bool OptCheckSymbolsGer;
extern QString OptPersPronGer;

void procInitTablesGer();
QStringList funcReadSectionGer(const QString& SectionName);
void procLoadSettingsGer();
bool funcConjugateGer(const QString& Verb, bool ShowErrors, bool ShowHints, bool Masculine);
QString funcGetFormGer(TMode Mode, TTense Tense, TPerson Person);
QString funcGetPronounGer(const QString& Form, TMode Mode, TPerson Person, bool Masculine);
QString funcGetAuxiliaryGer(const QString& Verb);
QString funcGetSpecialsGer();
int funcGetHelpContextGer(const QString& TopicName);
