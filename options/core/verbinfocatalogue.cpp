// The lists the verb-info editor offers, per language in list-box order:
// section, item in the English UI, column captions and info lines in
// both UI languages. Built in; no file holds it.
#include "options/core/verbinfos.h"

namespace {

// The table stores no kind, so it is derived here from language and section, and it has to agree
// with the number of captions in the row: four for STARKE_VERBEN and for the Latin rows, three for
// the two IRREGULAR_VERBS sections, one for the rest. Nothing checks that agreement. Only rows of
// the table pass through here; the list functions further down name their kind themselves. That
// matters for Latin, whose one-caption NO_PASSIVE list would otherwise come back as the Latin
// kind.
TVerbinfoKind kindOf(TLanguage lang, const char* section)
{
    // Decoding first makes the comparisons below work on characters rather than bytes. They are
    // exact and case-sensitive, so a section renamed in the table but not here silently falls
    // through to OneColumn.
    const QString s = QString::fromUtf8(section);
    // The whole name is compared, not its beginning: STARKE_IGNORIEREN of the same two languages
    // is a plain list of verbs and has to fall through. Both languages carry four captions here,
    // the group's name and then stem, past and participle.
    if ((lang == lgGer || lang == lgDut) && s == QStringLiteral("STARKE_VERBEN")) return TVerbinfoKind::StrongVerbs;
    // The US list has the same three captions as the general one and needs the same kind. The
    // other two English sections of the table, ALWAYS_ISE_US and DOUBLE_CONSONANT, hold verbs
    // alone and go on to OneColumn.
    if (lang == lgEng && (s == QStringLiteral("IRREGULAR_VERBS") || s == QStringLiteral("IRREGULAR_VERBS_US")))
        return TVerbinfoKind::ThreeColumns;
    // The section is not looked at, because all eight Latin rows of the table have four captions:
    // the model, present, perfect and PPP. A Latin row added to the table with a single caption
    // would still be given this kind, so it would need a test of its own before this line.
    if (lang == lgLat) return TVerbinfoKind::Latin;
    // This is also the answer for a section nobody thought of. A new row with several captions
    // needs its own case above, or it is offered as a one-column list in spite of its captions.
    return TVerbinfoKind::OneColumn;
}

// The raw form of one catalogue entry, without its kind. It is an aggregate filled by position, so
// the order of the members is the order of the braces in rows(). German comes before English in
// both pairs, and as the types are equal, a swapped pair still compiles and shows the wrong
// language. The pointers refer to string literals, which live as long as the program, so nothing
// has to be freed.
struct Row {
    // The key of the list, and what kindOf() decides by. It is unique only together with the
    // language: E_IR_1 and E_IR_2 exist for Portuguese and for Spanish, and PRÄPOSITIONEN for
    // German and for Dutch, each time with different texts.
    const char* section;
    // May equal the section, as in all the French and Spanish rows, or differ from it, as
    // KONS_KONJ does with "model III". Code that looks up a list should therefore go by the
    // section and not by this text.
    const char* item;
    // Both vectors of a row need the same length, and that length has to fit what kindOf() returns
    // for the section. The vectors themselves accept any number of captions, so a forgotten one
    // goes unnoticed by the compiler.
    std::vector<const char*> captionsGerman, captionsEnglish;
    // Each side has exactly three lines, and a sentence may run from one into the next, so the
    // line breaks are part of the text. Unused lines are written as "" in the table; leaving one
    // off would put a null pointer there instead.
    std::array<const char*, 3> infoGerman, infoEnglish;
};

// The outer index is the numeric value of TLanguage, so the blocks have to stand in the order
// German, Dutch, English, French, Italian, Portuguese, Spanish, Latin. Only the comments inside
// mark the languages, and two exchanged blocks would compile and give each language the other's
// lists. Within a block the order of the rows is the order in which the editor offers them.
const std::array<std::vector<Row>, LanguageCount>& rows()
{
    // Filled once, at the first call, because the vectors need memory at run time and cannot be
    // constants of the compiler. The doubled outer braces belong to std::array, which wraps a
    // plain array. A block too many is a compile error, but a block too few would merely leave the
    // last language with an empty vector, and so with the generated lists alone.
    static const std::array<std::vector<Row>, LanguageCount> table = {{
        // German
        {
            {"PRÄPOSITIONEN", "PREPOSITIONS",
             {"Präpositionen"},
             {"Prepositions"},
             {"Diese Liste enthält trennbare Verb-Präpositionen.", "z.B. Präposition 'mit': mitmachen => du machst mit, (Partizip = mitgemacht)", ""},
             {"This list contains separable verb prepositions.", "e.g. preposition 'mit': mitmachen => du machst mit, (Partizip = mitgemacht)", ""}},
            {"PRÄP_IGNORIEREN", "PREP_IGNORE",
             {"Präpositionen ignorieren"},
             {"Ignore preposition"},
             {"Diese Liste enthält Verben, deren Beginn einer Präposition ähnelt,", "bei denen es sich jedoch nicht um Präpositionen handelt.", "z.B. absolvieren. Mit Hilfsverb dahinter auch trennbar (übertreten, sein), mit ', trennbar zuerst' trennbar zuerst."},
             {"This list contains verbs that have a preposition-like beginning.", "However, these verbs shall be built like normal verbs", "e.g. absolvieren. With an auxiliary after it also separable (übertreten, sein), with ', trennbar zuerst' separable first."}},
            {"VERB_PREFIXE", "VERB_PREFIXES",
             {"Verb-Präfixe"},
             {"Verb-prefixes"},
             {"Diese Liste enthält nicht-trennbare Verb-Präpositionen (Präfixe). Das Partizip II dieser", "Verben wird ohne 'ge' gebildet, falls der Verbstamm mehr als einen Vokal enthält.", "z.B. Präfix 'ent': => 'du bist entflohen' (nicht 'du bist ge(ent)flohen')."},
             {"This list contains non-separable verb-prepositions (prefixes). The Past Participle of these", "verbs is built without 'ge', if the verb primitive contains more than one vocal.", "e.g. prefix 'ent': => 'du bist entflohen' (not 'du bist ge(ent)flohen')."}},
            {"PREFIX_IGNORIEREN", "PREFIX_IGNORE",
             {"Verb-Präfixe ignorieren"},
             {"Ignore verb-prefixes"},
             {"Die Verben in dieser Liste haben mehr als einen Vokal im Verbstamm und beginnen", "mit den Buchstaben eines Präfix, sollen jedoch wie normale Verben gebildet werden.", "z.B. beamen => 'du bist gebeamt', nicht 'du bist beamt'"},
             {"The verbs in this list contain more than one vocal in the verb primitive and start", "with the letters of a prefix. However, they shall be built like normal verbs.", "e.g. beamen => 'du bist gebeamt', not 'du bist beamt'"}},
            {"STARKE_VERBEN", "STRONG_VERBS",
             {"Starke Verben", "Verbstamm", "Präteritum", "Partizip"},
             {"Strong verbs", "Verb stem", "Past", "Past participle"},
             {"Diese Liste enthält die starken Verben.", "Verben die nicht in dieser Liste stehen, werden als schwache Verben erkannt.", ""},
             {"This list contains the strong verbs.", "Verbs that are not contained in this list are treated as weak verbs.", ""}},
            {"STARKE_IGNORIEREN", "STRONG_IGNORE",
             {"Starke Verben ignorieren"},
             {"Ignore strong verbs"},
             {"Diese Liste enthält Verben, die nicht als starke Verben erkannt werden sollen.", "z.B. begleiten (regelmäßig von schwach 'leiten', nicht von stark 'gleiten'", "       (=> 'ich begleitete', nicht 'ich beglitt')"},
             {"This list contains verbs that shall not be treated like strong verbs.", "e.g. begleiten (from regular, weak 'leiten', not from strong 'gleiten'", "       (=> 'ich begleitete', not 'ich beglitt')"}},
            {"SEIN", "SEIN",
             {"Verben mit Hilfsverb 'sein'"},
             {"Verbs using aux-verb 'sein'"},
             {"Die Verben in dieser Liste werden mit SEIN konjugiert.", "", ""},
             {"The verbs in this list are conjugated with SEIN.", "", ""}},
            {"SEIN_HABEN", "SEIN_HABEN",
             {"Verben mit Hilfsverb 'haben' oder 'sein'"},
             {"Verbs with aux-verb 'haben' or 'sein'"},
             {"Die Verben in dieser Liste werden mit SEIN oder HABEN konjugiert.", "Steht ein Verb auch unter SEIN, kommt sein zuerst, sonst gilt haben allein.", "Mit ', haben' dahinter (ziehen, haben): haben und daneben sein, haben zuerst."},
             {"The verbs in this list are conjugated with SEIN or HABEN.", "A verb also listed under SEIN takes sein first, otherwise haben alone.", "Followed by ', haben' (ziehen, haben): haben and sein beside it, haben first."}},
            {"REFLEXIV_DATIV", "REFLEXIVE_DATIVE",
             {"Reflexiv: mir/dir"},
             {"Reflexive: mir/dir"},
             {"Die reflexiven Verben in dieser Liste werden mit mir/dir gebildet.", "Verben die nicht in dieser Liste stehen, werden mit mich/dich gebildet.", ""},
             {"The reflexive verbs in this list are built with 'mir/dir'.", "Verbs that are not contained in this list are built with 'mich/dich'.", ""}},
        },
        // Dutch
        {
            {"PRÄPOSITIONEN", "PREPOSITIONS",
             {"Präpositionen"},
             {"Prepositions"},
             {"Diese Liste enthält trennbare Verb-Präpositionen.", "z.B. Präposition 'mee': meenemen => jij neemt mee (Voltooid deelwoord = meegenomen)", ""},
             {"This list contains separable verb prepositions.", "e.g. preposition 'mee': meenemen => jij neemt mee, (Voltooid deelwoord = meegenomen)", ""}},
            {"PRÄP_IGNORIEREN", "PREP_IGNORE",
             {"Präpositionen ignorieren"},
             {"Ignore preposition"},
             {"Diese Liste enthält Verben, deren Beginn einer Präposition ähnelt,", "bei denen es sich jedoch nicht um Präpositionen handelt.", "z.B. omsluiten. Mit Hilfsverb dahinter auch trennbar (ondergaan, zijn), mit ', scheidbaar eerst' trennbar zuerst."},
             {"This list contains verbs that have a preposition-like beginning.", "However, these verbs shall be built like normal verbs", "e.g. omsluiten. With an auxiliary after it also separable (ondergaan, zijn), with ', scheidbaar eerst' separable first."}},
            {"VERB_PREFIXE", "VERB_PREFIXES",
             {"Verb-Präfixe"},
             {"Verb-prefixes"},
             {"Diese Liste enthält nicht-trennbare Verb-Präpositionen (Präfixe). Das Voltooid Deelwoord (Partizip II) dieser", "Verben wird ohne 'ge' gebildet, falls der Verbstamm mehr als einen Vokal enthält.", "z.B. Präfix 'ver': => 'jij bent vertrokken' (nicht 'jij bent ge(ver)trokken')."},
             {"This list contains non-separable verb-prepositions (prefixes). The Voltooid Deelwoord (Past Participle) of these", "verbs is built without 'ge', if the verb primitive contains more than one vocal.", "e.g. prefix 'ver': => 'jij bent vertrokken' (not 'jij bent ge(ver)trokken')."}},
            {"PREFIX_IGNORIEREN", "PREFIX_IGNORE",
             {"Verb-Präfixe ignorieren"},
             {"Ignore verb-prefixes"},
             {"Die Verben in dieser Liste haben mehr als einen Vokal im Verbstamm und beginnen", "mit den Buchstaben eines Präfix, sollen jedoch wie normale Verben gebildet werden.", ""},
             {"The verbs in this list contain more than one vocal in the verb primitive and start", "with the letters of a prefix. However, they shall be built like normal verbs.", ""}},
            {"STARKE_VERBEN", "STRONG_VERBS",
             {"Starke Verben", "Verbstamm", "Präteritum", "Partizip"},
             {"Strong verbs", "Verb stem", "Past", "Past participle"},
             {"Diese Liste enthält die starken Verben.", "Verben die nicht in dieser Liste stehen, werden als schwache Verben erkannt.", ""},
             {"This list contains the strong verbs.", "Verbs that are not contained in this list are treated as weak verbs.", ""}},
            {"STARKE_IGNORIEREN", "STRONG_IGNORE",
             {"Starke Verben ignorieren"},
             {"Ignore strong verbs"},
             {"Diese Liste enthält Verben, die nicht als starke Verben erkannt werden sollen.", "z.B. gebruiken (=> 'ik gebruikte', nicht 'ik gebrook')", ""},
             {"This list contains verbs that shall not be treated like strong verbs.", "e.g. gebruiken (=> 'ik gebruikte', not 'ik gebrook')", ""}},
            {"RLN_LONG", "RLN_LONG",
             {"eren/elen/enen Verben mit e-Verdoppelung"},
             {"eren/elen/enen verbs with double vocal \"e\""},
             {"Das Vokal \"e\", der eren/elen/enen Verben in dieser Liste, wird im OVT (Präteritum) und Voltooid", "Deelwoord (Partizip II) verdoppelt, z.B. monteren (=> 'ik monteerde', nicht 'ik monterde').", "eren/elen/enen Verben, die nicht in dieser Liste stehen, werden automatisch gebildet."},
             {"The \"e\" vocal of the eren/elen/enen verbs in this list gets doubled in OVT (Past) and Voltooid", "Deelwoord (Past Participle), e.g. monteren (=> 'ik monteerde', not 'ik monterde').", "eren/elen/enen verbs not in this list, are built automatically."}},
            {"RLN_SHORT", "RLN_SHORT",
             {"eren/elen/enen Verben ohne e-Verdoppelung"},
             {"eren/elen/enen verbs without double vocal \"e\""},
             {"Das Vokal \"e\", der eren/elen/enen Verben in dieser Liste, wird im OVT (Präteritum) und Voltooid", "Deelwoord (Partizip II) nicht verdoppelt, z.B. aarzelen (=> 'ik aarzelde', nicht 'ik aarzeelde').", "eren/elen/enen Verben, die nicht in dieser Liste stehen, werden automatisch gebildet."},
             {"The \"e\" vocal of the eren/elen/enen verbs in this list do not get doubled in OVT (Past) and ", "Voltooid Deelwoord (Past Participle), e.g. aarzelen (=> 'ik aarzelde', not 'ik aarzeelde').", "eren/elen/enen verbs not in this list, are built automatically."}},
            {"VD_EN", "VD_EN",
             {"Schwache Verben mit Voltooid Deelwoord auf 'en'"},
             {"Weak verbs with Voltooid Deelwoord ending on 'en'"},
             {"Das Voltooid Deelwoord (Partizip II) der schwachen Verben in dieser Liste wird mit EN konjugiert.", "z.B. heten (=> 'ik heb geheten', nicht 'ik heb geheet')", "Mit ', -' dahinter schwach, z.B. ontzouten, - (=> 'ik heb ontzout')"},
             {"The Voltooid Deelwoord (Past Participle) of the weak verbs in this list is conjugated with EN.", "e.g. heten (=> 'ik heb geheten', not 'ik heb geheet')", "With ', -' after it weak, e.g. ontzouten, - (=> 'ik heb ontzout')"}},
            {"VD_DT", "VD_DT",
             {"Starke Verben mit Voltooid Deelwoord auf 'd/t'"},
             {"Strong verbs with Voltooid Deelwoord ending on 'd/t'"},
             {"Das Voltooid Deelwoord (Partizip II) der starken Verben in dieser Liste wird mit D/T konjugiert.", "z.B. vragen (=> 'ik heb gevraagt', nicht 'ik heb gevraagen')", ""},
             {"The Voltooid Deelwoord (Past Participle) of the strong verbs in this list is conjugated with D/T.", "e.g. vragen (=> 'ik heb gevraagt', not 'ik heb gevraagen')", ""}},
            {"ZIJN", "ZIJN",
             {"Verben mit Hilfsverb 'zijn'"},
             {"Verbs using aux-verb 'zijn'"},
             {"Die Verben in dieser Liste werden mit ZIJN konjugiert.", "", ""},
             {"The verbs in this list are conjugated with ZIJN.", "", ""}},
            {"ZIJN_HEBBEN", "ZIJN_HEBBEN",
             {"Verben mit Hilfsverb 'hebben' oder 'zijn'"},
             {"Verbs with aux-verb 'hebben' or 'zijn'"},
             {"Die Verben in dieser Liste werden mit ZIJN oder HEBBEN konjugiert.", "Steht ein Verb auch unter ZIJN, kommt zijn zuerst, sonst gilt hebben allein.", "Mit ', hebben' dahinter (draaien, hebben): hebben und daneben zijn, hebben zuerst."},
             {"The verbs in this list are conjugated with ZIJN or HEBBEN.", "A verb also listed under ZIJN takes zijn first, otherwise hebben alone.", "Followed by ', hebben' (draaien, hebben): hebben and zijn beside it, hebben first."}},
        },
        // English
        {
            {"IRREGULAR_VERBS", "IRREGULAR_VERBS",
             {"Unregelmäßige Verben", "Past", "Participle"},
             {"Irregular verbs", "Past", "Participle"},
             {"Diese Liste enthält die unregelmäßigen Verben.", "(gültig für Englisch und grundsätzlich auch für US-amerikanisches Englisch)", ""},
             {"This list contains the irregular verbs.", "(valid for English and basically also for US-American English)", ""}},
            {"IRREGULAR_VERBS_US", "IRREGULAR_VERBS_US",
             {"Unregelmäßige Verben", "Past", "Participle"},
             {"Irregular verbs", "Past", "Participle"},
             {"Diese Liste enthält unregelmäßige Verben, die im US-amerikanischen", "anders als im Englischen gebildet werden.", ""},
             {"This list contains irregular verbs that are built differently", "in American English and British English.", ""}},
            {"ALWAYS_ISE_US", "ALWAYS_ISE_US",
             {"Unregelmäßige Verben"},
             {"Unregelmäßige Verben"},
             {"Diese Liste enthält Verben die auf 'ise' enden und im US-amerikanischen", "auf 'ise' konjugiert werden (nicht auf 'ize')", ""},
             {"This list contains verbs that end on 'ise' and that are conjugated with", "'ise' (not with 'ize') in US American English.", ""}},
            {"DOUBLE_CONSONANT", "DOUBLE_CONSONANT",
             {"Doppelter Konsonant"},
             {"Double consonant"},
             {"Diese Liste enthält die Verben die auf einen Vokal + Konsonant enden", "und bei denen dieser Konsonant im Past und Past Participle gedoppelt wird.", ""},
             {"This list contains verbs that end on a vocal + consonant", "and that double this consonant in past and past participle.", ""}},
        },
        // French
        {
            {"FINIR", "FINIR",
             {"ir-Verben (wie 'finir')"},
             {"ir-verbs (like 'finir')"},
             {"Die Verben in dieser Liste werden regelmäßig auf 'IR' gebildet (z.B. FINIR).", "", ""},
             {"The verbs in this list are built regularly on 'IR' (e.g. FINIR).", "", ""}},
            {"ELER", "ELER",
             {"eler-Verben (z.B. 'appeler')"},
             {"eler-verbs (e.g. 'appeler')"},
             {"Die Verben in dieser Liste werden unregelmäßig auf 'ELER' gebildet (z.B. APPELER).", "Andere regelmäßige Verben auf E..ER-Endung (z.B. PELER) werden automatisch", "erkannt."},
             {"The verbs in this list are built irregularly on 'ELER' (e.g. APPELER).", "Other regular verbs with E..ER-ending (e.g. PELER) are recognized automatically.", ""}},
            {"ETER", "ETER",
             {"eter-Verben (z.B. 'jeter')"},
             {"eter-verbs (e.g. 'jeter')"},
             {"Die Verben in dieser Liste werden unregelmäßig auf 'ETER' gebildet (z.B. JETER).", "Andere regelmäßige Verben auf E..ER-Endung (z.B. PELER) werden automatisch", "erkannt."},
             {"The verbs in this list are built irregularly on 'ETER' (e.g. JETER).", "Other regular verbs with E..ER-ending (e.g. PELER) are recognized automatically.", ""}},
            {"EER", "EER",
             {"e..er-Verben (z.B. 'lever')"},
             {"e..er-Verben (e.g. 'lever')"},
             {"Die Verben in dieser Liste werden unregelmäßig auf 'E..ER' gebildet (z.B. LEVER).", "Andere regelmäßige Verben auf E..ER-Endung (z.B. CHERCHER) werden", "automatisch erkannt."},
             {"The verbs in this list are built irregularly on 'E..ER' (e.g. LEVER).", "Other regular verbs with E..ER-ending (e.g. CHERCHER) are recognized", "automatically."}},
            {"ÉER", "ÉER",
             {"é..er-Verben (z.B. 'opérer')"},
             {"é..er-Verben (e.g. 'opérer')"},
             {"Die Verben in dieser Liste werden unregelmäßig auf 'É..ER' gebildet (z.B. OPÉRER).", "Andere regelmäßige Verben auf É..ER-Endung werden automatisch erkannt", ""},
             {"The verbs in this list are built irregularly on 'É..ER' (e.g. OPÉRER).", "Other regular verbs with É..ER-ending are recognized automatically.", ""}},
            {"ÊTRE", "ÊTRE",
             {"Verben mit Hilfsverb 'être'"},
             {"Verbs with aux-verb 'être'"},
             {"Die Verben in dieser Liste werden mit ÊTRE konjugiert.", "", ""},
             {"The verbs in this list are conjugated with ÊTRE.", "", ""}},
            {"ÊTRE_AVOIR", "ÊTRE_AVOIR",
             {"Verben mit Hilfsverb 'avoir' oder 'être'"},
             {"Verbs with aux-verb 'avoir' or 'être'"},
             {"Die Verben in dieser Liste werden mit ÊTRE oder AVOIR konjugiert.", "Beide gelten: être zuerst, wenn das Verb auch unter ÊTRE steht, sonst avoir zuerst.", ""},
             {"The verbs in this list are conjugated with ÊTRE or AVOIR.", "Both are given: être first if the verb is also listed under ÊTRE, otherwise avoir first.", ""}},
        },
        // Italian
        {
            {"IRE(ISC)", "IRE(ISC)",
             {"ire-Verben (wie 'capire')"},
             {"ire-verbs (like 'capire')"},
             {"Die Verben in dieser Liste werden regelmäßig auf 'IRE(ISC)' gebildet (z.B. capire).", "", ""},
             {"The verbs in this list are built regularly on 'IRE(ISC)' (e.g. capire)", "", ""}},
            {"DERE", "DERE",
             {"dere-Verben (z.B. 'ridere')"},
             {"dere-verbs (e.g. 'ridere')"},
             {"Die Verben in dieser Liste werden unregelmäßig auf 'DERE' gebildet.", "Andere Verb-Endungen (z.B. ENDERE) werden automatisch erkannt.", ""},
             {"The verbs in this list are built irregularly on 'DERE'.", "Other verb-extensions (e.g. ENDERE) are recognized automatically.", ""}},
            {"ENDERE", "ENDERE",
             {"regelmäßige endere-Verben (z.B. 'vendere')"},
             {"regular endere-verbs (e.g. 'vendere')"},
             {"Die ENDERE-Verben dieser Liste werden regelmäßig auf 'ERE' gebildet.", "Verben die nicht in dieser Liste stehen, werden auf ENDERE konjugiert.", ""},
             {"The ENDERE-verbs in this list are built regularly on 'ERE'.", "Verbs that are not in this list are conjugated on ENDERE.", ""}},
            {"IARE2", "IARE2",
             {"iare-Verben (z.B. 'sciare')"},
             {"iare-verbs (e.g. 'sciare')"},
             {"Die Verben in dieser Liste werden unregelmäßig auf 'IARE2' gebildet (z.B. SCIARE).", "Alle übrigen IARE-Verben werden auf IARE1 gebildet (z.B. MANGIARE).", ""},
             {"The verbs in this list are built irregularly on 'IARE2' (e.g. SCIARE).", "All other IARE-verbs are conjugated like IARE1 (e.g. MANGIARE).", ""}},
            {"ESSERE", "ESSERE",
             {"Verben mit Hilfsverb 'essere'"},
             {"Verbs with aux-verb 'essere'"},
             {"Die Verben in dieser Liste werden mit ESSERE konjugiert.", "", ""},
             {"The verbs in this list are conjugated with ESSERE.", "", ""}},
            {"ESSERE_AVERE", "ESSERE_AVERE",
             {"Verben mit Hilfsverb 'avere' oder 'essere'"},
             {"Verbs with aux-verb 'avere' or 'essere'"},
             {"Die Verben in dieser Liste werden mit ESSERE oder AVERE konjugiert.", "Beide gelten: essere zuerst, wenn das Verb auch unter ESSERE steht, sonst avere zuerst.", ""},
             {"The verbs in this list are conjugated with ESSERE or AVERE.", "Both are given: essere first if the verb is also listed under ESSERE, otherwise avere first.", ""}},
        },
        // Portuguese
        {
            {"AR_ACCENT", "AR_ACCENT",
             {"AR-Verben mit Akzent"},
             {"AR-verbs with accent"},
             {"Die Verben in dieser Liste enden auf 'ar' und verfügen über mindestens zwei", "Vokale im Verbstamm. Der letzte Vokal wird zur Betonung mit Akzent versehen.", ""},
             {"The verbs in this list end on 'ar' and have at least two", "vocals in their verb primitive. The last vocal is accentuated.", ""}},
            {"IR_ACCENT", "IR_ACCENT",
             {"IR-Verben mit Akzent"},
             {"IR-verbs with accent"},
             {"Die Verben in dieser Liste enden auf 'ir' und verfügen über mindestens zwei", "Vokale im Verbstamm. Der letzte Vokal wird zur Betonung mit Akzent versehen.", ""},
             {"The verbs in this list end on 'ir' and have at least two", "vocals in their verb primitive. The last vocal is accentuated.", ""}},
            {"IAR", "IAR",
             {"IAR-Verben"},
             {"IAR-verbs"},
             {"Die Verben in dieser Liste werden unregelmäßig auf 'iar' gebildet (z.B. 'mediar').", "", ""},
             {"The verbs in this list are built irregularly on 'iar' (e.g. 'mediar').", "", ""}},
            {"IR_UO", "IR_UO",
             {"IR-Verben mit u->o"},
             {"IR-verbs with u->o"},
             {"Die Verben in dieser Liste enden auf 'ir', haben 'u' als Stammvokal und ändern", "das 'u' zu 'o' (Indicativo Presente, Imperativo). Verben in dieser Liste die auf", "~gir enden, werden zusätzlich nach ~gir konjugiert."},
             {"The verbs in this list end on 'ir', have 'u' as base vocal and change", "the 'u' to 'o' (Indicativo Presente, Imperativo). Verbs in this list that", "end on ~gir, are conjugated on ~gir in addition."}},
            {"E_IR_1", "E_IR_1",
             {"IR-Verben mit e->i (1)"},
             {"IR-verbs with e->i (1)"},
             {"Die Verben in dieser Liste enden auf 'ir', haben 'e' als Stammvokal und ändern", "das 'e' zu 'i' (Indicativo Presente, Conjuntivo Presente und Imperativo).", "Siehe auch E_IR_2."},
             {"The verbs in this list end on 'ir', have 'e' as base vocal and change", "the 'e' to 'i' (Indicativo Presente, Conjuntivo Presente and Imperativo).", "Also see E_IR_2."}},
            {"E_IR_2", "E_IR_2",
             {"IR-Verben mit e->i (2)"},
             {"IR-verbs with e->i (2)"},
             {"Die Verben in dieser Liste enden auf 'ir', haben 'e' als Stammvokal und ändern das", "'e' zu 'i' (Ind Pres (nur Sing I), Conj Pres und Imperativo). Verben in dieser Liste", "die auf ~guir enden, werden zusätzlich nach ~guir konjugiert (siehe auch E_IR_1)."},
             {"The verbs in this list end on 'ir', have 'e' as base vocal and change", "the 'e' to 'i' (Ind Pres (only Sing I), Conj Pres and Imperativo). Verbs in this list", "that end on ~guir, are conjugated on ~guir in addition (also see E_IR_1)."}},
            {"TER", "TER",
             {"TER-Verben"},
             {"TER-verbs"},
             {"Die Verben in dieser Liste enden auf 'ter' und werden unregelmäßig", "auf das Verb 'ter' gebildet.", ""},
             {"The verbs in this list end on 'ter' and are built irregularly", "following the 'ter'-verb's model.", ""}},
            {"UAR", "UAR",
             {"UAR-Verben mit Akzent"},
             {"UAR-verbs with accent"},
             {"In dieser Listen stehen Verben die auf 'uar' enden und bei denen das 'u' zur", "Betonung mit Akzent versehen wird (Indicativo Presente und Imperativo).", ""},
             {"The verbs in that list end on 'uar' and accentuate the 'u'", "in Indicativo Presente and Imperativo.", ""}},
            {"VER", "VER",
             {"VER-Verben"},
             {"VER-verbs"},
             {"Die Verben in dieser Liste enden auf 'ver' und werden unregelmäßig", "auf das Verb 'ver' gebildet.", ""},
             {"The verbs in this list end on 'ver' and are built irregularly", "following the 'ver'-verbs's model.", ""}},
            {"VIR", "VIR",
             {"VIR-Verben"},
             {"VIR-verbs"},
             {"Die Verben in dieser Liste enden auf 'vir' und werden unregelmäßig", "auf das Verb 'vir' gebildet.", ""},
             {"The verbs in this list end on 'vir' and are built irregularly", "following the 'vir'-verbs's model.", ""}},
        },
        // Spanish
        {
            {"AEO_CER", "AEO_CER",
             {"A/E/OCER-Verben"},
             {"A/E/OCER-verbs"},
             {"Die Verben in dieser Liste enden auf ~acer, ~ecer oder ~ocer und werden nach", "AEO_CER gebildet (z.B. CRECER).", ""},
             {"The verbs in this list end on ~acer, ~ecer or ~ocer and are built", "following the AEO_CER model (z.B. CRECER).", ""}},
            {"E_AR", "E_AR",
             {"E_AR-Verben"},
             {"E_AR-verbs"},
             {"Die Verben in dieser Liste enden auf 'e + Konsonant(en) + ar' und werden nach", "E..AR gebildet (z.B. DENTAR). Verben in dieser Liste die auf ~gar oder ~zar enden,", "werden zusätzlich nach ~gar oder ~zar konjugiert."},
             {"The verbs in this list end on 'e + consonant(s) + ar' and are built following the", "E..AR model (e.g. DENTAR). Verbs in this list that end on ~gar or ~zar, are", "conjugated on ~gar or ~zar in addition."}},
            {"I_AR", "I_AR",
             {"I_AR-Verben"},
             {"I_AR-verbs"},
             {"Die Verben in dieser Liste enden auf 'i + Konsonant(en) + ar' und werden nach", "I..AR gebildet (z.B. AISLAR). Verben in dieser Liste die auf ~zar enden,", "werden zusätzlich nach ~zar konjugiert."},
             {"The verbs in this list end on 'i + consonant(s) + ar' and are built following the", "I..AR model (e.g. AISLAR). Verbs in this list that end on ~zar, are", "conjugated on ~zar in addition."}},
            {"O_AR", "O_AR",
             {"O_AR-Verben"},
             {"O_AR-verbs"},
             {"Die Verben in dieser Liste enden auf 'o + Konsonant(en) + ar' und werden nach", "O..AR gebildet (z.B. RENOVAR). Verben in dieser Liste die auf ~car, ~gar oder ~zar", "enden, werden zusätzlich nach ~car, ~gar oder ~zar konjugiert."},
             {"The verbs in this list end on 'o + consonant(s) + ar' and are built following the", "O..AR model (e.g. RENOVAR). Verbs in this list that end on ~car, ~gar or ~zar, are", "conjugated on ~car, ~gar or ~zar in addition."}},
            {"U_AR", "U_AR",
             {"U_AR-Verben"},
             {"U_AR-verbs"},
             {"Die Verben in dieser Liste enden auf 'u + Konsonant(en) + ar' und werden nach", "U..AR gebildet (z.B. AULLAR).", ""},
             {"The verbs in this list end on 'u + consonant(s) + ar' and are built following the", "U..AR model (e.g. AULLAR).", ""}},
            {"E_ER", "E_ER",
             {"E_ER-Verben"},
             {"E_ER-verbs"},
             {"Die Verben in dieser Liste enden auf 'e + Konsonant(en) + er' und werden nach", "E..ER gebildet (z.B. PERDER).", ""},
             {"The verbs in this list end on 'e + consonant(s) + er' and are built following the", "E..ER model (e.g. PERDER).", ""}},
            {"O_ER", "O_ER",
             {"O_ER-Verben"},
             {"O_ER-verbs"},
             {"Die Verben in dieser Liste enden auf 'o + Konsonant(en) + er' und werden nach", "O..ER gebildet (z.B. VOLVER). Verben in dieser Liste die auf ~cer oder ~olver", "enden, werden zusätzlich nach ~cer oder ~olver konjugiert."},
             {"The verbs in this list end on 'o + consonant(s) + er' and are built following the", "O..ER model (e.g. VOLVER). Verbs in this list that end on ~cer or ~olver, are", "conjugated on ~cer or ~olver in addition."}},
            {"E_IR_1", "E_IR_1",
             {"E_IR_1-Verben"},
             {"E_IR_1-verbs"},
             {"Die Verben in dieser Liste enden auf 'e + Konsonant(en) + ir' und werden nach", "E..IR(1) gebildet (z.B. PEDIR). Verben in dieser Liste die auf ~gir oder ~guir enden,", "werden zusätzlich nach ~gir oder ~guir konjugiert."},
             {"The verbs in this list end on 'e + consonant(s) + ir' and are built following the", "E..IR(1) model (e.g. PEDIR). Verbs in this list that end on ~gir or ~guir, are", "conjugated on ~gir or ~guir in addition."}},
            {"E_IR_2", "E_IR_2",
             {"E_IR_2-Verben"},
             {"E_IR_2-verbs"},
             {"Die Verben in dieser Liste enden auf 'e + Konsonant(en) + ir' und werden nach", "E..IR(2) gebildet (z.B. HENDIR).", ""},
             {"The verbs in this list end on 'e + consonant(s) + ir' and are built following the", "E..IR(2) model (e.g. HENDIR).", ""}},
            {"O_IR", "O_IR",
             {"O_IR-Verben"},
             {"O_IR-verbs"},
             {"Die Verben in dieser Liste enden auf 'o + Konsonant(en) + ir' und werden nach", "O..IR gebildet (z.B. DORMIR).", ""},
             {"The verbs in this list end on 'o + consonant(s) + ir' and are built following the", "O..IR model (e.g. DORMIR).", ""}},
            {"U_IR", "U_IR",
             {"U_IR-Verben"},
             {"U_IR-verbs"},
             {"Die Verben in dieser Liste enden auf 'u + Konsonant(en) + ir' und werden nach", "U..IR gebildet (z.B. MULLIR).", ""},
             {"The verbs in this list end on 'u + consonant(s) + ir' and are built following the", "U..IR model (e.g. MULLIR).", ""}},
        },
        // Latin
        {
            {"ARE", "model I",
             {"a-Verben", "Präsens", "Perfekt", "PPP"},
             {"Model I", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste folgen der a-Konjugation.", "Verben die nicht in dieser Liste stehen folgen dem Muster des v-Perfekt:", "Präsens = Verbstamm + o, Perfekt = Verbstamm + avi, PPP = Verbstamm + atus/m"},
             {"The verbs in this list follow the 'model I' conjugation (ARE).", "Verbs not contained in this list follow the v-perfect model:", "Present = verb primitive + o, Perfect = verb primitive + avi, PPP = verb primitive + atus/m"}},
            {"ERE", "model II",
             {"e-Verben", "Präsens", "Perfekt", "PPP"},
             {"Model II", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste folgen der e-Konjugation.", "Verben die nicht in dieser Liste stehen folgen dem Muster des u-Perfekt:", "Präsens = Verbstamm + eo, Perfekt = Verbstamm + ui, PPP = Verbstamm + itus/m"},
             {"The verbs in this list follow the 'model II' conjugation (ERE).", "Verbs not contained in this list follow the u-perfect model:", "Present = primitive + eo, Perfect = primitive + ui, PPP = primitive + itus/m"}},
            {"KONS_KONJ", "model III",
             {"kons. Verben", "Präsens", "Perfekt", "PPP"},
             {"Model III", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste folgen der konsonantischen Konjugation.", "Verben die nicht in dieser Liste stehen werden als normal ERE-Verben erkannt.", ""},
             {"The verbs in this list follow the model III conjugation (consonant.conj.).", "Verbs not contained in this list follow the 'model II' (ERE) conjugation.", ""}},
            {"KURZ_VOKAL_KONJ", "model III-io",
             {"kurzvok. i-Verben", "Präsens", "Perfekt", "PPP"},
             {"Model III-io", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste folgen der kurzvokalischen i-Konjugation.", "Verben die nicht in dieser Liste stehen werden als normal ERE-Verben erkannt.", ""},
             {"The verbs in this list follow the 'model III-io' conjugation (short-vocal conj.).", "Verbs not contained in this list follow the 'model II' (ERE) conjugation.", ""}},
            {"IRE", "model IV",
             {"langvok. i-Verben", "Präsens", "Perfekt", "PPP"},
             {"Model IV", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste folgen der langvokalischen i-Konjugation.", "Verben die nicht in dieser Liste stehen folgen dem Muster des v/u-Perfekt:", "Präsens = Verbstamm + io, Perfekt = Verbstamm + ivi, PPP = Verbstamm + itus/m"},
             {"The verbs in this list follow the 'model IV' conjugation (IRE).", "Verbs not contained in this list follow the v/u-perfect model:", "Present = primitive + io, Perfect = primitive + ivi, PPP = primitive + itus/m"}},
            {"IRREG_ESSE", "IRREG_ESSE",
             {"esse-Verben", "Präsens", "Perfekt", "PPP"},
             {"esse-verbs", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste werden nach dem Muster des ESSE-Verbs gebildet.", "", ""},
             {"The verbs in this list are conjugated like the ESSE-verb.", "", ""}},
            {"IRREG_FERRE", "IRREG_FERRE",
             {"ferre-Verben", "Präsens", "Perfekt", "PPP"},
             {"ferre-verbs", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste werden nach dem Muster des FERRE-Verbs gebildet.", "", ""},
             {"The verbs in this list are conjugated like the FERRE-verb.", "", ""}},
            {"IRREG_IRE", "IRREG_IRE",
             {"ire-Verben", "Präsens", "Perfekt", "PPP"},
             {"ire-verbs", "Present", "Perfect", "PPP"},
             {"Die Verben in dieser Liste werden nach dem Muster des IRE-Verbs gebildet.", "IRE-Verben die nicht in dieser Liste stehen, werden als Verben der", "langvokalischen i-Konjugation erkannt."},
             {"The verbs in this list are conjugated like the IRE-verb.", "IRE-verbs not contained in this list are built following the 'model IV' conjugation.", ""}},
        },
    }};
    // Handed out by reference, since the table lives until the program ends and a copy would
    // duplicate every vector in it. The sole reader is the builder inside verbinfoCatalogue(),
    // which turns each row into QStrings once.
    return table;
}

// The two overloads named texts() are picked by the argument's type: this one takes captions,
// whose number varies, the other the info lines, whose number is fixed. Number and order are kept
// here, so the match between captions and kind that holds in a row also holds in the finished
// list.
QStringList texts(const std::vector<const char*>& v)
{
    QStringList out;
    // The literals have to arrive as UTF-8 bytes, because texts such as "Präteritum" or "Verben
    // mit Hilfsverb 'être'" contain letters outside ASCII. Saving or compiling the source in
    // another encoding would garble these letters here without any error.
    for (const char* s : v) out << QString::fromUtf8(s);
    return out;
}

// The length three is part of the type, so a row with another number of info lines cannot reach
// this overload.
std::array<QString, 3> texts(const std::array<const char*, 3>& v)
{
    // The three elements are written out so that the result is built in one go. If the number of
    // info lines ever changes, this line, the return type and both arrays in Row have to change
    // together.
    return {QString::fromUtf8(v[0]), QString::fromUtf8(v[1]), QString::fromUtf8(v[2])};
}

// The list of verbs without a personal passive, which every language has,
// with two of the language's own verbs as examples, and one without it in
// the meaning of one row only, named by the row's entry of another language.
TVerbinfoList noPassiveList(TLanguage lang)
{
    // Indexed by TLanguage in the same order as the blocks of rows(): index 0 gives "helfen,
    // schlafen" for German, index 7 "respondere, dormire" for Latin. A new language needs an entry
    // here too, as a shorter initialiser still compiles and leaves a null pointer at the end.
    static const char* const examples[LanguageCount] = {
        "helfen, schlafen", "antwoorden, slapen", "cost, sleep",      "répondre, dormir",
        "rispondere, dormire", "custar, dormir", "gustar, dormir", "respondere, dormire"};
    // Shows the form of an entry that holds for one row only: the verb, an equals sign and the
    // row's word in another language. English cannot name itself, so its example points to German
    // ("ride = reiten"), while the seven others point to English.
    static const char* const ofARow[LanguageCount] = {"reiten = ride",    "vliegen = fly",     "ride = reiten",
                                                      "voler = fly",      "sparare = shoot",   "agradecer = thank",
                                                      "disparar = shoot", "volare = fly"};
    // Both examples are decoded once, as each is placed into the German and into the English text.
    // The index is not checked, so lang has to be a real language.
    const QString e = QString::fromUtf8(examples[lang]);
    const QString row = QString::fromUtf8(ofARow[lang]);
    // The braces follow the field order of TVerbinfoList: section, item, kind, captions in German
    // and English, info in German and English. The generated lists all use this order, and so does
    // the loop over the table. For German the second info line becomes "keines (z.B. helfen,
    // schlafen). Im Training werden sie im Aktiv abgefragt, ihre Tabelle zeigt", and the third
    // ends with "(reiten = ride)." The text only describes the effect of an entry; nothing here
    // applies it, so a change in behaviour has to be carried into both languages by hand.
    return {noPassiveSection(lang),
            QStringLiteral("NO_PASSIVE"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Verben ohne Passiv")},
            {QStringLiteral("Verbs without a passive")},
            {QStringLiteral("Die Verben in dieser Liste haben kein persönliches Passiv: ihr Objekt ist kein direktes, oder sie haben"),
             QStringLiteral("keines (z.B. ") + e + QStringLiteral("). Im Training werden sie im Aktiv abgefragt, ihre Tabelle zeigt"),
             QStringLiteral("die Aktivformen. Nur in einer Zeile der Verbliste: mit deren Eintrag einer anderen Sprache (") + row +
                 QStringLiteral(").")},
            {QStringLiteral("The verbs in this list have no personal passive: their object is not a direct one, or they have"),
             QStringLiteral("none (e.g. ") + e + QStringLiteral("). A training asks them in the active, and their table shows the"),
             QStringLiteral("active forms. Only in one row of the verb list: with the row's entry of another language (") + row +
                 QStringLiteral(").")}};
}

// The lists of what a verb's meaning lacks, each entry a verb as typed
// whole, or the verb in the meaning of one row where it has another with the
// forms (kosten = cost; kosten = taste has an imperative), with examples of
// the language's own.
TVerbinfoList noImperativeList(TLanguage lang)
{
    // In the order of TLanguage. Most of these pairs include an expression of several words, such
    // as "Hunger haben" or "be hungry", which shows the user that an entry may be a whole phrase
    // and not just a single infinitive.
    static const char* const examples[LanguageCount] = {
        "wert sein, Hunger haben", "kosten, honger hebben", "be worth, be hungry",  "coûter, avoir faim",
        "costare, avere fame",     "custar, ter fome",      "costar, tener hambre", "nasci, esurire"};
    // These verbs have the missing imperative in one meaning only, so the example names the row by
    // its counterpart: "kosten = cost" leaves kosten in the sense of taste alone. Portuguese and
    // Spanish use dever and deber, both with "shall", and the English example is the German one
    // turned round, "cost = kosten".
    static const char* const ofARow[LanguageCount] = {"kosten = cost",  "heten = be called", "cost = kosten", "valoir = be worth",
                                                      "valere = be worth", "dever = shall",  "deber = shall", "constare = cost"};
    const QString e = QString::fromUtf8(examples[lang]);
    const QString row = QString::fromUtf8(ofARow[lang]);
    // The example of whole verbs goes into the first info line and the example of a single row
    // into the third, in both languages alike. For Dutch the English text reads "(e.g. kosten,
    // honger hebben)" and later "(heten = be called)". The sentence after the second example
    // matters to the user: a whole-verb entry puts "-" into the table, while an entry for one row
    // leaves the table as it is and affects the training alone.
    return {noImperativeSection(lang),
            QStringLiteral("NO_IMPERATIVE"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Verben ohne Imperativ")},
            {QStringLiteral("Verbs without an imperative")},
            {QStringLiteral("Die Verben in dieser Liste kann niemand befehlen (z.B. ") + e +
                 QStringLiteral("): Ihre Tabelle zeigt im Imperativ \"-\","),
             QStringLiteral("und das Training fragt ihn nicht ab. Jeder Eintrag ist das Verb, wie es eingegeben wird, auch aus mehreren Wörtern,"),
             QStringLiteral("oder, nur in einer Zeile, mit deren Eintrag einer anderen Sprache (") + row +
                 QStringLiteral("); die Tabelle zeigt alle Formen.")},
            {QStringLiteral("Nobody can be ordered to do the verbs in this list (e.g. ") + e +
                 QStringLiteral("): their table shows \"-\" in the imperative,"),
             QStringLiteral("and the training does not ask it. Each entry is the verb as typed whole, also of several words,"),
             QStringLiteral("or, in one row only, with the row's entry of another language (") + row +
                 QStringLiteral("); the table keeps all forms.")}};
}

// Built like noImperativeList() and with the same two forms of entry, but what is lost is wider:
// the first and second persons as well as the imperative. According to the info text, a verb
// listed here therefore needs no second entry under the missing imperatives.
TVerbinfoList thirdPersonOnlyList(TLanguage lang)
{
    // In the order of TLanguage. Latin differs from the others in showing finite forms, "accidit,
    // accidunt", where the others show an infinitive or, in English, the plain verb.
    static const char* const examples[LanguageCount] = {"geschehen", "gebeuren",  "occur",   "se passer",
                                                        "accadere",  "acontecer", "ocurrir", "accidit, accidunt"};
    // The verb need not be the one shown in the array above: Italian has accadere there and
    // succedere here, Portuguese acontecer there and ocorrer here. When editing, compare by
    // position and not by word, because "acontecer" stands at index 5 above and at index 6 here,
    // where it belongs to Spanish.
    static const char* const ofARow[LanguageCount] = {"geschehen = happen", "gebeuren = happen", "happen = geschehen",
                                                      "se passer = happen", "succedere = happen", "ocorrer = occur",
                                                      "acontecer = happen", "accidere = happen"};
    // One decoded copy serves both UI languages, so the German and the English text cannot drift
    // apart in their examples.
    const QString e = QString::fromUtf8(examples[lang]);
    const QString row = QString::fromUtf8(ofARow[lang]);
    // The first info line takes the whole-verb example and the third the one for a single row. For
    // French the English text starts "... has only the third person (e.g. se passer): their table
    // shows" and closes with "(se passer = happen); the table keeps all forms." The same verb can
    // thus stand in either form, and the two differ in whether its table changes.
    return {thirdPersonOnlySection(lang),
            QStringLiteral("THIRD_PERSON_ONLY"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Verben nur in der 3. Person")},
            {QStringLiteral("Verbs of the third person only")},
            {QStringLiteral("Die Bedeutung dieser Verben kennt nur die dritte Person (z.B. ") + e +
                 QStringLiteral("): Ihre Tabelle zeigt in der ersten und"),
             QStringLiteral("zweiten Person und im Imperativ \"-\"; das Training fragt sie nicht ab. Jeder Eintrag ist das Verb, wie eingegeben,"),
             QStringLiteral("oder, nur in einer Zeile, mit deren Eintrag einer anderen Sprache (") + row +
                 QStringLiteral("); die Tabelle zeigt alle Formen.")},
            {QStringLiteral("The meaning of the verbs in this list has only the third person (e.g. ") + e +
                 QStringLiteral("): their table shows \"-\" in the first and"),
             QStringLiteral("second persons and the imperative; the training does not ask those forms. Each entry is the verb as typed whole,"),
             QStringLiteral("or, in one row only, with the row's entry of another language (") + row +
                 QStringLiteral("); the table keeps all forms.")}};
}

// English: the meanings that are states, without continuous forms, each
// entry a verb as typed whole or "verb = the row's entry of another
// language" (have = haben, while have breakfast keeps them).
TVerbinfoList noContinuousList(TLanguage lang)
{
    // Only the section depends on lang; the examples want, have and have breakfast are fixed
    // English text. The function therefore makes sense only for a language that has such a
    // section, which the caller tests by asking whether noContinuousSection() is empty. Called for
    // another language it would still return a complete entry, but with an empty section and
    // English examples.
    return {noContinuousSection(lang),
            QStringLiteral("NO_CONTINUOUS"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Zustandsverben ohne Verlaufsform")},
            {QStringLiteral("States without a continuous")},
            {QStringLiteral("Die Bedeutung dieser Verben ist ein Zustand (z.B. want = wollen): Das Training fragt keine Verlaufsform ab,"),
             QStringLiteral("weder im Aktiv noch im Passiv. Jeder Eintrag ist das Verb, wie es eingegeben wird (die Tabelle zeigt dann \"-\"),"),
             QStringLiteral("oder, nur in einer Zeile, mit deren Eintrag einer anderen Sprache (have = haben; have breakfast behält sie).")},
            {QStringLiteral("The meaning of these verbs is a state (e.g. want = wollen): the training asks no continuous form,"),
             QStringLiteral("neither in the active nor in the passive. Each entry is the verb as typed whole (its table then shows \"-\"),"),
             QStringLiteral("or, in one row only, with the row's entry of another language (have = haben; have breakfast keeps it).")}};
}

// German, Dutch, French, Italian: the rows in whose meaning a verb whose
// table takes both auxiliaries takes one alone (be: folgen = follow; have:
// ziehen = pull), each entry "verb = the row's entry of another language".
TVerbinfoList rowAuxiliaryList(TLanguage lang, bool be)
{
    // The first index is the language, the second the auxiliary: column 0 holds the one meaning
    // "be", column 1 the one meaning "have". English, Portuguese, Spanish and Latin are null
    // pairs, kept so that the later languages stay at their index; without the English pair,
    // French would read the entry of Italian.
    static const char* const auxiliaries[LanguageCount][2] = {
        {"sein", "haben"}, {"zijn", "hebben"}, {nullptr, nullptr}, {"être", "avoir"},
        {"essere", "avere"}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
    // Has the same shape as the array above, and null in the same places. Each example has to fit
    // its column: "salire = rise" is a row where Italian takes essere alone, "finire = finish" one
    // where it takes avere alone.
    static const char* const examples[LanguageCount][2] = {
        {"folgen = follow", "ziehen = pull"}, {"trouwen = get married", "trekken = pull"}, {nullptr, nullptr},
        {"sortir = go out", "passer = spend"}, {"salire = rise", "finire = finish"}, {nullptr, nullptr},
        {nullptr, nullptr}, {nullptr, nullptr}};
    // The quotation marks are added here once, since the quoted word appears in the captions and
    // several times in the info lines. With be false, German gives 'haben'. For a language with a
    // null pair nothing but the two quotation marks would remain, which is why the caller has to
    // leave such languages out.
    const QString aux = QLatin1Char('\'') + QString::fromUtf8(auxiliaries[lang][be ? 0 : 1]) + QLatin1Char('\'');
    const QString e = QString::fromUtf8(examples[lang][be ? 0 : 1]);
    // Made from the unquoted word, because it becomes part of the item name. QString's toUpper()
    // also converts letters outside ASCII, so French "être" gives "ÊTRE" and the item
    // ROW_WITH_ÊTRE; a conversion by bytes would leave the first letter small.
    const QString upper = QString::fromUtf8(auxiliaries[lang][be ? 0 : 1]).toUpper();
    // The flag picks the section here and the columns of both arrays above, so section, auxiliary
    // and example always belong together. French with be true gives rowBeSection(), the item
    // ROW_WITH_ÊTRE, the caption "Rows with 'être'" and the example "sortir = go out"; with be
    // false it gives rowHaveSection(), ROW_WITH_AVOIR and "passer = spend". A row whose meaning
    // allows both auxiliaries belongs in neither list, as the last info line tells the user.
    return {be ? rowBeSection(lang) : rowHaveSection(lang),
            QStringLiteral("ROW_WITH_") + upper,
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Zeilen mit ") + aux},
            {QStringLiteral("Rows with ") + aux},
            {QStringLiteral("Zeilen der Verbliste, in deren Bedeutung ein Verb mit beiden Hilfsverben nur ") + aux +
                 QStringLiteral(" hat, jede mit"),
             QStringLiteral("dem Eintrag einer anderen Sprache in dieser Zeile (z.B. ") + e +
                 QStringLiteral("). Das Training fragt dort nur die Formen mit"),
             aux + QStringLiteral(" ab; die Tabelle zeigt beide. Hat die Bedeutung beide, steht die Zeile in keiner der zwei Listen.")},
            {QStringLiteral("Rows of the verb list in whose meaning a verb of both auxiliaries takes ") + aux +
                 QStringLiteral(" alone, each with"),
             QStringLiteral("the row's entry of another language (e.g. ") + e + QStringLiteral("). The training asks the forms with ") +
                 aux + QStringLiteral(" alone"),
             QStringLiteral("there; the table shows both. Where the meaning has both, the row is in neither list.")}};
}

// The Latin lists of its own, each entry a verb as typed whole.
TVerbinfoList noActiveListLat()
{
    // The section name is a literal, unlike those of the lists every language has, which come from
    // functions such as noPassiveSection(). Renaming it means searching for the text itself. The
    // kind is OneColumn although the language is Latin, since an entry is a single verb such as
    // videri and not a verb with its principal parts.
    return {QStringLiteral("SINE_ACTIVO"),
            QStringLiteral("NO_ACTIVE_FORMS"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Passivformen mit eigener Bedeutung")},
            {QStringLiteral("Passive forms with a meaning of their own")},
            {QStringLiteral("Diese Verben in Passivform haben eine eigene Bedeutung (z.B. videri = scheinen, vocari = heißen):"),
             QStringLiteral("Ihre Tabelle zeigt im Partizip Präsens und Futur, im Gerundium und im Supinum \"-\","),
             QStringLiteral("und das Training fragt diese Formen nicht ab. Jeder Eintrag ist das Verb, wie es eingegeben wird.")},
            {QStringLiteral("These verbs of passive form have a meaning of their own (e.g. videri = seem, vocari = be called):"),
             QStringLiteral("their table shows \"-\" in the present and future participles, the gerund and the supine,"),
             QStringLiteral("and the training does not ask those forms. Each entry is the verb as typed whole.")}};
}

// Covers verbs such as timere, which take an object but have no supine. The perfect passive in
// Latin is built with the participle that goes with the supine, so only the forms of the present
// stem, such as timetur, can exist; the info text promises "-" for the rest.
TVerbinfoList presentPassiveListLat()
{
    // Only two info lines are given for each language. The remaining element of the fixed array of
    // three is then default-constructed and stays empty, which has the same result as the
    // QString() written out in secondPresentListIta().
    return {QStringLiteral("PASSIVUM_SINE_SUPINO"),
            QStringLiteral("PRESENT_PASSIVE"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Passiv ohne Supinum")},
            {QStringLiteral("Passive without a supine")},
            {QStringLiteral("Diese Verben ohne Supinum haben ein Objekt (z.B. timere: timetur): Ihr Passiv hat die Formen"),
             QStringLiteral("des Präsensstamms; die des Perfekts zeigen \"-\". Jeder Eintrag ist das Verb, wie es eingegeben wird.")},
            {QStringLiteral("These verbs without a supine take an object (e.g. timere: timetur): their passive has the forms"),
             QStringLiteral("of the present stem; those of the perfect show \"-\". Each entry is the verb as typed whole.")}};
}

// The Dutch list of the verbs with a second standard past beside the one
// the rules give, each entry a verb and the form beside it.
TVerbinfoList pastBesideListDut()
{
    // An entry is one line of text with parts separated by commas, so the kind is OneColumn and
    // the order of the parts is explained to the user in the info lines. The second part sets the
    // order of the two pasts: "melken, eerst, melkte, melkten" puts melkte before the molk of the
    // rules, while "spugen, daarna, spoog, spogen, gespogen" puts spoog after spuugde and adds the
    // participle gespogen. An entry such as "beraden, -" says that the verb has no second form.
    return {QStringLiteral("OVT_DAARNAAST"),
            QStringLiteral("PAST_BESIDE"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Zweite Form des Präteritums")},
            {QStringLiteral("Second form of the past")},
            {QStringLiteral("Verben mit einer zweiten gültigen OVT neben der der Regeln: Infinitiv, eerst (sie steht voran) oder daarna,"),
             QStringLiteral("OVT Singular und Plural, wahlweise ein zweites Partizip, z.B. melken, eerst, melkte, melkten (=> melkte / molk);"),
             QStringLiteral("spugen, daarna, spoog, spogen, gespogen (=> spuugde / spoog, gespuugd / gespogen). Mit ', -': keine (beraden, -).")},
            {QStringLiteral("Verbs with a second standard OVT beside the one the rules give: infinitive, eerst (it stands first) or daarna,"),
             QStringLiteral("OVT singular and plural, optionally a second participle, e.g. melken, eerst, melkte, melkten (=> melkte / molk);"),
             QStringLiteral("spugen, daarna, spoog, spogen, gespogen (=> spuugde / spoog, gespuugd / gespogen). With ', -': none (beraden, -).")}};
}

// The German list of the compounds of a noun and a verb that stay whole and
// take the participle's ge behind the noun, each entry the verb and its noun.
TVerbinfoList nounInFrontListGer()
{
    // The noun has to be given in the entry because the infinitive alone does not show where it
    // ends. For "bruchlanden, bruch" the ge goes between bruch and landet, which gives
    // bruchgelandet; for "sonnenbaden, sonnen" it gives sonnengebadet. The noun is written in
    // small letters, as it appears inside the verb. Despite its two parts an entry is still one
    // line, hence OneColumn.
    return {QStringLiteral("GE_NACH_NOMEN"),
            QStringLiteral("GE_AFTER_NOUN"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("ge hinter dem Nomen")},
            {QStringLiteral("ge after the noun")},
            {QStringLiteral("Verben aus Nomen und Verb, die in jeder Form ungetrennt bleiben und im Partizip II ge hinter dem Nomen nehmen:"),
             QStringLiteral("Infinitiv, Nomen; z.B. bruchlanden, bruch => bruchlandete, bruchgelandet;"),
             QStringLiteral("sonnenbaden, sonnen => sonnenbadete, sonnengebadet.")},
            {QStringLiteral("Verbs of a noun and a verb that stay whole in every form and take the past participle's ge behind the noun:"),
             QStringLiteral("infinitive, noun; e.g. bruchlanden, bruch => bruchlandete, bruchgelandet;"),
             QStringLiteral("sonnenbaden, sonnen => sonnenbadete, sonnengebadet.")}};
}

// The German list of the strong verbs whose weak forms stand beside theirs.
TVerbinfoList weakBesideListGer()
{
    // The entry is normally just the verb, with no forms: the weak forms follow the regular
    // pattern, as saugte and gesaugt do beside sog and gesogen. An entry also reaches verbs with a
    // prefix, such as aufsaugen with "sog auf / saugte auf", and the ending ", -" takes a single
    // prefixed verb out again, as in "erklimmen, -".
    return {QStringLiteral("AUCH_SCHWACH"),
            QStringLiteral("WEAK_BESIDE"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Auch schwache Formen")},
            {QStringLiteral("Weak forms too")},
            {QStringLiteral("Starke Verben, deren schwache Formen daneben gelten: die starken zuerst, z.B. saugen => sog / saugte,"),
             QStringLiteral("söge / saugte, gesogen / gesaugt; auch mit Präfix (sog auf / saugte auf)."),
             QStringLiteral("Mit ', -' behält ein Verb mit Präfix die starken allein (erklimmen, -).")},
            {QStringLiteral("Strong verbs whose weak forms are standard beside them: the strong ones first, e.g. saugen => sog / saugte,"),
             QStringLiteral("söge / saugte, gesogen / gesaugt; with a prefix too (sog auf / saugte auf)."),
             QStringLiteral("With ', -' a verb with a prefix keeps the strong forms alone (erklimmen, -).")}};
}

// The Italian list of the -isc- verbs with a second present without -isc-.
TVerbinfoList secondPresentListIta()
{
    // Complements the IRE(ISC) list of the Italian table, which holds the verbs conjugated like
    // capire: this one names those whose present also exists without -isc-. The order of the forms
    // is fixed, with tossisco before tosso. The text needs two info lines, and the third is given
    // as an empty QString.
    return {QStringLiteral("ISC_ANCHE_SENZA"),
            QStringLiteral("ISC_WITHOUT_TOO"),
            TVerbinfoKind::OneColumn,
            {QStringLiteral("Präsens auch ohne -isc-")},
            {QStringLiteral("Present without -isc- too")},
            {QStringLiteral("Verben mit -isc-, deren Präsens auch ohne -isc- gilt: die Formen mit -isc- zuerst, z.B. tossire =>"),
             QStringLiteral("tossisco / tosso, tossisca / tossa, tossisci / tossi (Präsens, Congiuntivo presente, Imperativ)."),
             QString()},
            {QStringLiteral("-isc- verbs whose present without -isc- is standard too: the forms with -isc- first, e.g. tossire =>"),
             QStringLiteral("tossisco / tosso, tossisca / tossa, tossisci / tossi (present, its subjunctive, imperative)."),
             QString()}};
}

} // namespace

// Returns the complete set of lists for one language: first the rows of the table above, then the
// generated lists. Captions and texts are held in both UI languages, so the result does not depend
// on the language the program runs in. The reference stays valid until the program ends and its
// content does not change, so callers may keep it or pointers into it. lang is used as an array
// index without a check and has to be one of the eight languages.
const std::vector<TVerbinfoList>& verbinfoCatalogue(TLanguage lang)
{
    // The lambda runs once, at the first call for any language, and fills all the languages
    // together; since C++11 other threads arriving meanwhile wait for it. For this reason nothing
    // called from inside it may call verbinfoCatalogue() again, as re-entering an initialisation
    // that is still running is undefined.
    static const std::array<std::vector<TVerbinfoList>, LanguageCount> catalogue = [] {
        // Starts as one empty vector for each language, so the push_back calls below alone decide
        // the content and its order.
        std::array<std::vector<TVerbinfoList>, LanguageCount> c;
        // This pass comes first so that the table's lists stand before the generated ones in every
        // language. Each row is completed with the kind that kindOf() derives, and its four text
        // fields are converted separately. The two text pairs are passed German before English, as
        // in Row. The German STARKE_VERBEN row, for instance, becomes an entry of kind StrongVerbs
        // with the item STRONG_VERBS and four captions on each side.
        for (TLanguage l : AllLanguages)
            for (const Row& r : rows()[l])
                c[l].push_back({QString::fromUtf8(r.section), QString::fromUtf8(r.item), kindOf(l, r.section),
                                texts(r.captionsGerman), texts(r.captionsEnglish), texts(r.infoGerman),
                                texts(r.infoEnglish)});
        // Appends the generated lists in the same sequence for every language. Doing this in a
        // loop of its own keeps the table free of texts that differ between languages only in
        // their examples. Moving a line within this loop changes the order of the list box for all
        // languages at once.
        for (TLanguage l : AllLanguages) {
            // This list and the next two are added without a test, so the functions that name
            // their sections have to give a usable name for each language.
            c[l].push_back(noPassiveList(l));
            c[l].push_back(noImperativeList(l));
            c[l].push_back(thirdPersonOnlyList(l));
            // One test decides about both lists, so a language has either the pair or neither. It
            // also keeps rowAuxiliaryList() away from the languages whose entries there are null;
            // if rowBeSection() starts to name a section for another language, the auxiliaries and
            // examples in that function have to be filled in as well.
            if (!rowBeSection(l).isEmpty()) {
                // The list for "be" goes before the one for "have", so Italian gets
                // ROW_WITH_ESSERE and then ROW_WITH_AVERE.
                c[l].push_back(rowAuxiliaryList(l, true));
                c[l].push_back(rowAuxiliaryList(l, false));
            }
            // The texts of this list are written for English, so a section name returned for any
            // other language would bring English examples into that language's editor.
            if (!noContinuousSection(l).isEmpty()) c[l].push_back(noContinuousList(l));
        }
        // Lists of a single language come after the loop and so stand at the end of their
        // language's list box. German gets this one and, two lines further on, the one for weak
        // forms; only their order relative to each other matters, not the Dutch line between them.
        c[lgGer].push_back(nounInFrontListGer());
        c[lgDut].push_back(pastBesideListDut());
        c[lgGer].push_back(weakBesideListGer());
        c[lgIta].push_back(secondPresentListIta());
        // Latin ends with its two own lists: eight rows from the table, the shared lists, then
        // SINE_ACTIVO and PASSIVUM_SINE_SUPINO. Both functions take no language, as their names
        // and texts hold for Latin alone.
        c[lgLat].push_back(noActiveListLat());
        c[lgLat].push_back(presentPassiveListLat());
        return c;
    }();
    // After the first call this is a plain array access, so asking again for each repaint or
    // change of language costs nothing worth caching.
    return catalogue[lang];
}
