// The answer checker on real forms of the built engines.
#include "tests/training/training_support.h"

#include "appcore/settings.h"
#include "engines/portuguese.h"

namespace {

// Hands typed answers to funcCheckAnswer and compares the grade, the explaining texts and their
// colours with what is expected. Most cases are table rows: GradesAndExplains puts one verb and
// the options of its row into the training session, asks for one cell of mode, tense and person,
// and reads the returned TCheckState. WrongForms does the same for the cell under which a wrong
// form is named. The verb is chosen by its row in the list given to useLanguages, so that call and
// the options come before the check. The grades that occur are 1 for right, 2 for partly right and
// 4 for wrong.
struct CheckCase {
    // Becomes the last part of the test's name, so it has to be unique within the table and may
    // hold letters, digits and underscores only, as googletest demands.
    const char* name;
    // The language of the form asked for. The question language is chosen by the test, not by the
    // row.
    TLanguage lang;
    const char* verb;
    // Mode, tense and person are indices from 0 into the conjugation. With gehen, 0/0/0 is "ich
    // gehe" and 0/1/0 is "ich ging"; mode 5 is the imperative in the Dutch rows.
    TMode mode;
    TTense tense;
    // Counts 0 to 2 for the singular and 3 to 5 for the plural, so finden with person 1 asks for
    // "du fandest" and with person 4 for the ihr form. The Dutch imperative rows with person 2 or
    // 5 ask for the polite form with u.
    TPerson person;
    // Decides between pronouns such as er and sie and, where the participle agrees, its ending:
    // "je suis monté" with true, "je suis montée" with false.
    bool male;
    // Under 0 a bare "gehe" for "ich gehe" is graded 4, under 2 it is graded 1. A pronoun that is
    // typed although it is ignored still has to fit: "nosotros trabajáis" stays wrong.
    int pronounOption;   // 0 check, 1 add, 2 ignore
    // With false, "ich hore" for "ich höre" is partly right and gets 2; with true the same answer
    // gets 4. A slip in an accent is not graded 1 in either setting.
    bool checkSymbols;
    // Goes into the session, not into the call of the checker. For "ich laufe" it also changes the
    // explanation, which then mentions active/passive.
    bool passive;
    // Given just as typed, with blanks, capitals and closing marks, since clearing these up is
    // part of what is tested.
    const char* answer;
    // 2 stands for an answer that is right but leaves something out, such as one of two forms, or
    // that slips on an accent with the symbol check off.
    uint8_t grade;
    // Null here too means that the text is not compared, which suits rows where the grade is the
    // point.
    const char* result;   // CheckResultText
    // "-" is a value like any other: it expects the checker to return exactly this dash, meaning
    // there is nothing to add.
    const char* info;     // CheckInfoText; null: not looked at
    // The default lets a row end after info. A row that sets it also demands that the checker
    // marks the person text as shown.
    const char* personInfo = nullptr;   // PersonInfoText, shown; null: not looked at
};

// Rows often come in pairs that differ in one option or one word, so that a rule is tested on both
// sides of its border. Take DutchJePerfectOne: the cell has two forms, "jij bent gesmolten" and
// "jij hebt gesmolten". The answer "je hebt gesmolten" uses the unstressed je, which is accepted
// for jij, but gives one form of two. So the grade is 2 and the info lists both; with "je
// bent/hebt gesmolten" in DutchJePerfectBoth it is 1. A new row must keep the order of the
// struct's fields, because the values are matched by position.
const CheckCase Cases[] = {
    // exact, case, closing "!"
    {"GermanExact", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "ich gehe", 1, "'ich gehe' was correct!", "-"},
    {"GermanCaseAndBang", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "Ich gehe!", 1, "'Ich gehe' was correct!",
     "complete solution: ich gehe"},
    {"GermanBlanks", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "  ich   gehe ", 1, "'ich gehe' was correct!", "-"},
    // missing and extra pronoun
    {"GermanMissingPronoun", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "gehe", 4,
     "correct verb, however wrong conjugation, personal pronoun, or ',´,`", "-"},
    {"GermanIgnoredPronoun", lgGer, "gehen", 0, 0, 0, true, 2, true, false, "gehe", 1, "'gehe' was correct!",
     "complete solution: ich gehe"},
    {"GermanIgnoredButGiven", lgGer, "gehen", 0, 0, 0, true, 2, true, false, "ich gehe", 1, "'ich gehe' was correct!", "-"},
    {"PortugueseBracketedPronoun", lgPor, "falar", 0, 0, 0, true, 2, true, false, "(eu) falo", 1,
     "'(eu) falo' was correct!", nullptr},
    {"PortugueseBarePronoun", lgPor, "falar", 0, 0, 0, true, 2, true, false, "eu falo", 1, "'eu falo' was correct!", nullptr},
    {"PortugueseNoPronoun", lgPor, "falar", 0, 0, 0, true, 2, true, false, "falo", 1, "'falo' was correct!", nullptr},
    // a form that begins like the bare pronoun keeps its letters
    {"PortugueseElabora", lgPor, "elaborar", 0, 0, 2, false, 2, true, false, "elabora", 1, "'elabora' was correct!", nullptr},
    {"PortugueseEleMissingBlank", lgPor, "elaborar", 0, 0, 2, false, 2, true, false, "elaelabora", 4, nullptr, nullptr},
    // symbols: folding makes an accent slip partly right, never right
    {"GermanSymbolsOffAccent", lgGer, "hören", 0, 0, 0, true, 0, false, false, "ich hore", 2,
     "'ich hore' was correct (further solutions, pers.pron. or ',`,´ different)!", "complete solution: ich höre"},
    {"GermanSymbolsOnAccent", lgGer, "hören", 0, 0, 0, true, 0, true, false, "ich hore", 4, nullptr, nullptr},
    {"GermanUmlautTranscribed", lgGer, "hören", 0, 1, 0, true, 0, false, false, "ich hoerte", 2,
     "'ich hoerte' was correct (further solutions, pers.pron. or ',`,´ different)!", "complete solution: ich hörte"},
    // ... and with the check on, ä, ö, ü and ß must be typed as they are
    {"GermanUmlautTranscribedChecked", lgGer, "hören", 0, 1, 1, true, 0, true, false, "du hoertest", 4,
     "correct verb, however special character (accent, umlaut, ß) wrong or missing", "-"},
    {"GermanSharpSTranscribedChecked", lgGer, "heißen", 0, 1, 1, true, 0, true, false, "du hiessest", 4,
     "correct verb, however special character (accent, umlaut, ß) wrong or missing", "-"},
    {"SpanishIgnoredPronounGiven", lgSpa, "trabajar", 0, 0, 4, true, 2, true, false, "vosotros trabajáis", 1, nullptr, nullptr},
    {"SpanishIgnoredPronounFeminine", lgSpa, "trabajar", 0, 0, 4, false, 2, true, false, "vosotras trabajáis", 1, nullptr, nullptr},
    {"SpanishIgnoredPronounWrong", lgSpa, "trabajar", 0, 0, 4, true, 2, true, false, "nosotros trabajáis", 4,
     "correct verb, however wrong conjugation, personal pronoun, or ',´,`", "-"},
    // An accent typed as a letter and a combining mark (a dead key) is the accented letter.
    {"SpanishCombiningAccent", lgSpa, "trabajar", 0, 0, 4, true, 2, true, false, "vosotros trabaja\u0301is", 1, nullptr, nullptr},
    {"GermanCombiningUmlaut", lgGer, "hören", 0, 1, 1, true, 0, true, false, "du ho\u0308rtest", 1, nullptr, nullptr},
    // A left-out accent is named as such.
    {"SpanishMissingAccent", lgSpa, "querer", 0, 0, 4, true, 2, true, false, "quereis", 4,
     "correct verb, however special character (accent, umlaut, ß) wrong or missing", "-"},
    {"PortugueseSymbolsOff", lgPor, "falar", 0, 1, 3, true, 2, false, false, "falavamos", 2, nullptr,
     "complete solution: (nós) falávamos"},
    // alternatives
    {"EnglishOneOfTwo", lgEng, "dream", 0, 1, 0, true, 0, true, false, "I dreamt", 2, nullptr,
     "complete solution: I dreamt, I dreamed"},
    {"EnglishBothWithComma", lgEng, "dream", 0, 1, 0, true, 0, true, false, "I dreamed, I dreamt", 1, nullptr, nullptr},
    {"EnglishBothWithSlash", lgEng, "dream", 0, 1, 0, true, 0, true, false, "I dreamt/dreamed", 1, nullptr, nullptr},
    // five alternatives: only the first four are compared
    {"TooManyAnswersOneRight", lgEng, "dream", 0, 1, 0, true, 0, true, false, "I dreamt, I b, I c, I d, I e", 4,
     "too many solutions given (max 4)", "-"},
    {"TooManyAnswersFifthRight", lgEng, "dream", 0, 1, 0, true, 0, true, false, "I a, I b, I c, I d, I dreamt", 4,
     "too many solutions given (max 4)", "-"},
    // English contraction and lower-case i
    {"EnglishContraction", lgEng, "go", 6, 0, 0, true, 0, true, false, "i'm going", 1, nullptr, nullptr},
    {"EnglishLowerI", lgEng, "go", 0, 0, 0, true, 0, true, false, "i go", 1, nullptr, nullptr},
    // wrong answers and their explanations
    {"EmptyAnswer", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "", 4, "'' is wrong", "-"},
    {"DashAnswer", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "-", 4, "- is wrong", "-"},
    {"OtherPerson", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "du gehst", 4, "wrong verbform: ", "-"},
    {"OtherTense", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "ich ging", 4, "wrong verbform: ", "-"},
    {"OtherVerb", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "ich laufe", 4,
     "unfortunately wrong: possibly different verb", "-"},
    {"OtherVerbPassive", lgGer, "lieben", 0, 0, 0, true, 0, true, true, "ich laufe", 4,
     "unfortunately wrong: possibly different verb (or active/passive)", "-"},
    {"SameVerbWrongEnding", lgGer, "gehen", 0, 0, 0, true, 0, true, false, "ich gehx", 4,
     "probably correct verb, however wrong conjugation or personal pronoun", "-"},
    {"PortugueseWrongEnding", lgPor, "falar", 0, 0, 0, true, 2, true, false, "falx", 4,
     "probably correct verb, however wrong conjugation", "-"},
    {"DutchOtherTense", lgDut, "lopen", 0, 0, 0, true, 0, true, false, "ik liep", 4, "wrong verbform: ", "-"},
    // reflexive and passive
    {"GermanReflexive", lgGer, "sich waschen", 0, 0, 0, true, 0, true, false, "ich wasche mich", 1, nullptr, "-"},
    {"GermanReflexiveWithoutPronoun", lgGer, "sich waschen", 0, 0, 0, true, 0, true, false, "ich wasche", 4, nullptr, nullptr},
    {"GermanPassive", lgGer, "lieben", 0, 0, 0, true, 0, true, true, "ich bin geliebt", 1, nullptr, "-"},
    {"DutchExact", lgDut, "lopen", 0, 1, 0, true, 0, true, false, "ik liep", 1, "'ik liep' was correct!", "-"},
    // A strong past whose stem ends in d or t: du fandest and du fandst.
    {"GermanStrongPastEst", lgGer, "finden", 0, 1, 1, true, 0, true, false, "du fandest", 1, "'du fandest' was correct!", nullptr},
    {"GermanStrongPastSt", lgGer, "finden", 0, 1, 1, true, 0, true, false, "du fandst", 1, "'du fandst' was correct!", nullptr},
    {"GermanStrongPastStandst", lgGer, "stehen", 0, 1, 1, true, 0, true, false, "du standst", 1, nullptr, nullptr},
    {"GermanStrongPastHieltest", lgGer, "halten", 0, 1, 1, true, 0, true, false, "du hieltest", 1, nullptr, nullptr},
    {"GermanStrongPastHieltst", lgGer, "halten", 0, 1, 1, true, 0, true, false, "du hieltst", 1, nullptr, nullptr},
    {"GermanStrongPastBatst", lgGer, "bitten", 0, 1, 1, true, 0, true, false, "du batst", 1, nullptr, nullptr},
    // A strong past whose stem ends in s, ß or z: du lasest and du last.
    {"GermanStrongPastLasest", lgGer, "lesen", 0, 1, 1, true, 0, true, false, "du lasest", 1, nullptr, nullptr},
    {"GermanStrongPastLast", lgGer, "lesen", 0, 1, 1, true, 0, true, false, "du last", 1, "'du last' was correct!", nullptr},
    {"GermanStrongPastAsst", lgGer, "essen", 0, 1, 1, true, 0, true, false, "du aßt", 1, nullptr, nullptr},
    {"GermanStrongPastHiesst", lgGer, "heißen", 0, 1, 1, true, 0, true, false, "du hießt", 1, nullptr, nullptr},
    {"GermanStrongPastSasst", lgGer, "sitzen", 0, 1, 1, true, 0, true, false, "du saßt", 1, nullptr, nullptr},
    {"GermanStrongPastSeparable", lgGer, "herausfinden", 0, 1, 1, true, 0, true, false, "du fandst heraus", 1, nullptr, nullptr},
    // ... but not in the plural, the subjunctive, after another stem or for a weak verb
    {"GermanStrongPastPluralFandt", lgGer, "finden", 0, 1, 4, true, 0, true, false, "ihr fandt", 4, nullptr, nullptr},
    {"GermanSubjunctiveFaendst", lgGer, "finden", 1, 1, 1, true, 0, true, false, "du fändst", 4, nullptr, nullptr},
    {"GermanStrongPastSzWithoutT", lgGer, "lesen", 0, 1, 1, true, 0, true, false, "du lasst", 4, nullptr, nullptr},
    {"GermanWeakPastRedetst", lgGer, "reden", 0, 1, 1, true, 0, true, false, "du redetst", 4, nullptr, nullptr},
    {"GermanWeakPastMachtst", lgGer, "machen", 0, 1, 1, true, 0, true, false, "du machtst", 4, nullptr, nullptr},
    // An answer is right only when every form it gives is right.
    {"GermanRightAndWrongForm", lgGer, "kommen", 0, 1, 0, true, 0, true, false, "ich kam, ich komme", 4, "wrong verbform: ", "-"},
    {"GermanWrongAndRightForm", lgGer, "kommen", 0, 1, 0, true, 0, true, false, "ich komme, ich kam", 4, "wrong verbform: ", "-"},
    {"LatinRightAndWrongForm", lgLat, "legere", 0, 0, 5, true, 0, true, false, "legunt, legent", 4, nullptr, "-"},
    {"EnglishOneRightOneWrong", lgEng, "dream", 0, 1, 0, true, 0, true, false, "I dreamt, I dream", 4, nullptr, "-"},
    {"PortugueseAccentSlipAndWrong", lgPor, "falar", 0, 1, 3, true, 2, false, false, "falavamos, falamos", 4, nullptr, "-"},
    // "/" between solutions counts as "," (the program's hint offers both):
    // between whole forms, with or without blanks, and between the words in
    // which the forms differ (the auxiliaries) ...
    {"DutchSlashWholeForms", lgDut, "vliegen", 0, 4, 2, true, 0, true, false, "hij is gevlogen / heeft gevlogen", 1, nullptr, nullptr},
    {"DutchSlashAuxiliaries", lgDut, "vliegen", 0, 4, 2, true, 0, true, false, "hij is/heeft gevlogen", 1, nullptr, nullptr},
    {"DutchSlashAuxiliariesTurned", lgDut, "vliegen", 0, 4, 2, true, 0, true, false, "hij heeft / is gevlogen", 1, nullptr, nullptr},
    {"GermanSlashAuxiliaries", lgGer, "fahren", 0, 4, 2, true, 0, true, false, "er ist/hat gefahren", 1, nullptr, nullptr},
    {"GermanSlashWholeFormsTight", lgGer, "fahren", 0, 4, 2, true, 0, true, false, "er ist gefahren/er hat gefahren", 1, nullptr, nullptr},
    {"GermanSlashAuxiliariesNoPronoun", lgGer, "fahren", 0, 4, 2, true, 2, true, false, "ist/hat gefahren", 1, nullptr, nullptr},
    {"FrenchSlashWholeForms", lgFra, "balayer", 0, 0, 0, true, 0, true, false, "je balaie / je balaye", 1, nullptr, nullptr},
    {"FrenchSlashWords", lgFra, "balayer", 0, 0, 0, true, 0, true, false, "je balaie/balaye", 1, nullptr, nullptr},
    {"ItalianSlash", lgIta, "coprire", 0, 3, 0, true, 2, true, false, "coprii / copersi", 1, nullptr, nullptr},
    {"PortugueseSlash", lgPor, "ouvir", 0, 0, 0, true, 2, true, false, "ouço/oiço", 1, nullptr, nullptr},
    {"SpanishSlash", lgSpa, "amar", 1, 1, 2, true, 2, true, false, "amara / amase", 1, nullptr, nullptr},
    {"LatinSlash", lgLat, "redire", 0, 4, 1, true, 0, true, false, "redisti/rediisti", 1, nullptr, nullptr},
    {"EnglishSlashWholeForms", lgEng, "dream", 0, 1, 0, true, 0, true, false, "I dreamt / I dreamed", 1, nullptr, nullptr},
    // ... while a part that is no form of the solution keeps the answer wrong.
    {"DutchSlashOtherAuxiliary", lgDut, "vliegen", 0, 4, 2, true, 0, true, false, "hij is/wordt gevlogen", 4, nullptr, "-"},
    {"GermanSlashPassiveAuxiliary", lgGer, "fahren", 0, 4, 2, true, 0, true, false, "er ist/wird gefahren", 4, nullptr, "-"},
    {"GermanSlashSingleSolution", lgGer, "gehen", 0, 1, 0, true, 0, true, false, "ich ging/gehe", 4, nullptr, "-"},
    {"GermanSlashSingleSolutionWholeForms", lgGer, "gehen", 0, 1, 0, true, 0, true, false, "ich ging / ich gehe", 4, nullptr, "-"},
    {"SpanishSlashWrong", lgSpa, "amar", 1, 1, 2, true, 2, true, false, "amara/amaba", 4, nullptr, "-"},
    {"LatinSlashWrong", lgLat, "legere", 0, 0, 5, true, 0, true, false, "legunt/legent", 4, nullptr, "-"},
    // Dutch unstressed pronouns: je for jij, we for wij, ze for zij (she
    // and they) ...
    {"DutchJe", lgDut, "lopen", 0, 0, 1, true, 0, true, false, "je loopt", 1, "'je loopt' was correct!", "complete solution: jij loopt"},
    {"DutchJeCapital", lgDut, "lopen", 0, 0, 1, true, 0, true, false, "Je loopt", 1, nullptr, nullptr},
    {"DutchWe", lgDut, "lopen", 0, 0, 3, true, 0, true, false, "we lopen", 1, nullptr, nullptr},
    {"DutchZeShe", lgDut, "lopen", 0, 0, 2, false, 0, true, false, "ze loopt", 1, nullptr, nullptr},
    {"DutchZeThey", lgDut, "lopen", 0, 0, 5, true, 0, true, false, "ze lopen", 1, nullptr, nullptr},
    {"DutchJeIgnoredPronoun", lgDut, "lopen", 0, 0, 1, true, 2, true, false, "je loopt", 1, nullptr, nullptr},
    {"DutchJePerfectBoth", lgDut, "smelten", 0, 4, 1, true, 0, true, false, "je bent/hebt gesmolten", 1, nullptr, nullptr},
    {"DutchJePerfectOne", lgDut, "smelten", 0, 4, 1, true, 0, true, false, "je hebt gesmolten", 2, nullptr,
     "complete solution: jij bent gesmolten, jij hebt gesmolten"},
    // ... but not for another person, nor the spoken 'k and je for jullie.
    {"DutchJeForIk", lgDut, "lopen", 0, 0, 0, true, 0, true, false, "je loop", 4, nullptr, "-"},
    {"DutchZeForHij", lgDut, "lopen", 0, 0, 2, true, 0, true, false, "ze loopt", 4, nullptr, "-"},
    {"DutchJeForJullie", lgDut, "lopen", 0, 0, 4, true, 0, true, false, "je lopen", 4, nullptr, "-"},
    {"DutchKForIk", lgDut, "lopen", 0, 0, 0, true, 0, true, false, "'k loop", 4, nullptr, "-"},
    {"DutchWeForZij", lgDut, "lopen", 0, 0, 5, true, 0, true, false, "we lopen", 4, nullptr, "-"},
    // One of the two forms of another tense is named as that tense.
    {"GermanOneFormOfThePluperfect", lgGer, "schmelzen", 0, 4, 5, true, 0, true, false, "sie hatten geschmolzen", 4,
     "wrong verbform: ", "-"},
    // A verb with two auxiliaries: either form alone is right with more
    // solutions, both are right; an expression with one takes that one.
    {"FrenchEtreOfTwo", lgFra, "monter", 0, 4, 2, true, 0, true, false, "il est monté", 2, nullptr,
     "complete solution: il est monté, il a monté"},
    {"FrenchAvoirOfTwo", lgFra, "monter", 0, 4, 2, true, 0, true, false, "il a monté", 2, nullptr, nullptr},
    {"FrenchBothAuxiliaries", lgFra, "monter", 0, 4, 3, true, 0, true, false, "nous sommes montés, nous avons monté", 1,
     nullptr, nullptr},
    {"FrenchFeminineWithAvoir", lgFra, "passer", 0, 4, 2, false, 0, true, false, "elle a passé", 2, nullptr, nullptr},
    {"FrenchAvoirBesideListedExpression", lgFra, "passer devant", 0, 4, 2, true, 0, true, false, "il a passé devant", 4,
     nullptr, nullptr},
    {"FrenchEtreOfListedExpression", lgFra, "passer devant", 0, 4, 2, true, 0, true, false, "il est passé devant", 1,
     nullptr, nullptr},
    {"ItalianEssereOfTwo", lgIta, "affondare", 0, 4, 2, true, 2, true, false, "è affondato", 2, nullptr, nullptr},
    {"ItalianAvereOfTwo", lgIta, "affondare", 0, 4, 5, true, 2, true, false, "hanno affondato", 2, nullptr, nullptr},
    {"ItalianBothAuxiliaries", lgIta, "affondare", 0, 4, 5, true, 2, true, false, "sono affondati, hanno affondato", 1,
     nullptr, nullptr},
    {"ItalianEssereOfListedExpression", lgIta, "passare davanti", 0, 4, 2, true, 2, true, false, "è passato davanti", 1,
     nullptr, nullptr},
    // Each form of a list takes its own pronoun: je suis monté, j'ai monté,
    // in every compound tense; the pronoun written once before the first
    // stands for the others; an unelided "je ai" is no form.
    {"FrenchElidedSecondForm", lgFra, "monter", 0, 4, 0, false, 0, true, false, "j'ai monté", 2, nullptr,
     "complete solution: je suis montée, j'ai monté"},
    {"FrenchBothOwnPronouns", lgFra, "monter", 0, 4, 0, false, 0, true, false, "je suis montée, j'ai monté", 1, nullptr, "-"},
    {"FrenchBothPronounOnce", lgFra, "monter", 0, 4, 0, false, 0, true, false, "je suis montée, ai monté", 1, nullptr, nullptr},
    {"FrenchBothSlash", lgFra, "monter", 0, 4, 0, true, 0, true, false, "je suis monté / j'ai monté", 1, nullptr, nullptr},
    {"FrenchUnelidedSecondForm", lgFra, "monter", 0, 4, 0, true, 0, true, false, "je ai monté", 4,
     "multiple solutions given or personal pronoun wrong.", nullptr},
    {"FrenchUnelidedBothForms", lgFra, "monter", 0, 4, 0, true, 0, true, false, "je suis monté, je ai monté", 4, nullptr, nullptr},
    {"FrenchElidedFutureAnterior", lgFra, "descendre", 0, 6, 0, true, 0, true, false, "j'aurai descendu", 2, nullptr, nullptr},
    {"FrenchElidedPastAnterior", lgFra, "sortir", 0, 7, 0, true, 0, true, false, "j'eus sorti", 2, nullptr, nullptr},
    {"FrenchElidedSubjunctivePast", lgFra, "entrer", 1, 2, 0, true, 0, true, false, "que j'aie entré", 2, nullptr, nullptr},
    {"FrenchElidedSubjunctivePluperfect", lgFra, "retourner", 1, 3, 0, true, 0, true, false, "que j'eusse retourné", 2, nullptr, nullptr},
    {"FrenchElidedConditionalPast", lgFra, "monter", 2, 1, 0, true, 0, true, false, "j'aurais monté", 2, nullptr, nullptr},
    {"FrenchElidedIgnoredPronoun", lgFra, "monter", 0, 4, 0, true, 2, true, false, "j'ai monté", 2, nullptr, nullptr},
    {"FrenchElidedSymbolsOff", lgFra, "monter", 0, 4, 0, true, 0, false, false, "je suis monte, j'ai monte", 2, nullptr, nullptr},
    // ... avoir first: je before the être form, never j'suis
    {"FrenchAvoirFirstEtreSecond", lgFra, "accourir", 0, 4, 0, true, 0, true, false, "je suis accouru", 2, nullptr,
     "complete solution: j'ai accouru, je suis accouru"},
    {"FrenchAvoirFirstBoth", lgFra, "accourir", 0, 4, 0, true, 0, true, false, "j'ai accouru, je suis accouru", 1, nullptr, nullptr},
    // (the unelided je of a form that elides stays what it was)
    {"FrenchJeAimeElided", lgFra, "aimer", 0, 4, 0, true, 0, true, false, "je ai aimé", 1, nullptr, nullptr},
    // The Dutch imperative of each person: the plain form to jij and
    // jullie with the particle or complement, to u the polite one, to wij
    // laten we (or wij) with the infinitive; the form of another person is
    // wrong, the table's "plain / polite" too. "wilt niet / wil niet" are
    // two whole forms.
    {"DutchImperativePlain", lgDut, "lopen", 5, 0, 1, true, 0, true, false, "loop!", 1, "'loop' was correct!", "-"},
    {"DutchImperativePoliteToJij", lgDut, "lopen", 5, 0, 1, true, 0, true, false, "loopt u", 4, nullptr, nullptr},
    {"DutchImperativeTableText", lgDut, "lopen", 5, 0, 1, true, 0, true, false, "loop / loopt u!", 4, nullptr, nullptr},
    {"DutchImperativePolite", lgDut, "lopen", 5, 0, 5, true, 0, true, false, "loopt u!", 1, nullptr, nullptr},
    {"DutchImperativePlainToU", lgDut, "lopen", 5, 0, 2, true, 0, true, false, "loop", 4, nullptr, nullptr},
    {"DutchImperativeWij", lgDut, "lopen", 5, 0, 3, true, 0, true, false, "laten we lopen!", 1, "'laten we lopen' was correct!", "-"},
    {"DutchImperativeWijFull", lgDut, "lopen", 5, 0, 3, true, 0, true, false, "laten wij lopen", 1, nullptr, "complete solution: laten we lopen"},
    {"DutchImperativeWijBare", lgDut, "lopen", 5, 0, 3, true, 0, true, false, "loop", 4, nullptr, nullptr},
    {"DutchImperativeWijWithoutLaten", lgDut, "lopen", 5, 0, 3, true, 0, true, false, "wij lopen", 4, nullptr, nullptr},
    {"DutchImperativeSeparablePlain", lgDut, "opbellen", 5, 0, 1, true, 0, true, false, "bel op", 1, nullptr, "-"},
    {"DutchImperativeSeparablePolite", lgDut, "opbellen", 5, 0, 2, true, 0, true, false, "belt u op!", 1, nullptr, nullptr},
    {"DutchImperativeSeparablePlural", lgDut, "opbellen", 5, 0, 4, true, 2, true, false, "bel op", 1, nullptr, nullptr},
    {"DutchImperativeSeparableWij", lgDut, "opbellen", 5, 0, 3, true, 0, true, false, "laten we opbellen", 1, nullptr, nullptr},
    {"DutchImperativeWithoutParticle", lgDut, "opbellen", 5, 0, 1, true, 0, true, false, "bel", 4, nullptr, nullptr},
    {"DutchImperativeReflexivePlain", lgDut, "zich aankleden", 5, 0, 1, true, 0, true, false, "kleed je aan", 1, nullptr, nullptr},
    {"DutchImperativeReflexivePolite", lgDut, "zich aankleden", 5, 0, 2, true, 0, true, false, "kleedt u zich aan", 1, nullptr, nullptr},
    {"DutchImperativeReflexiveWij", lgDut, "zich aankleden", 5, 0, 3, true, 0, true, false, "laten wij ons aankleden", 1, nullptr, nullptr},
    {"DutchImperativeReflexiveWijWithoutOns", lgDut, "zich aankleden", 5, 0, 3, true, 0, true, false, "laten we aankleden", 4, nullptr, nullptr},
    {"DutchImperativeReflexiveDoubled", lgDut, "zich aankleden", 5, 0, 1, true, 0, true, false, "kleed je zich aan", 4, nullptr, nullptr},
    {"DutchImperativeComplement", lgDut, "niet willen", 5, 0, 1, true, 0, true, false, "wil niet", 1, nullptr, nullptr},
    {"DutchWholeFormsWilNiet", lgDut, "niet willen", 0, 0, 1, true, 0, true, false, "jij wil niet", 2, nullptr,
     "complete solution: jij wilt niet, jij wil niet"},
    {"DutchWholeFormsAsShown", lgDut, "niet willen", 0, 0, 1, true, 0, true, false, "jij wilt niet / wil niet", 1, nullptr, nullptr},
    {"DutchWholeFormsIgnored", lgDut, "niet willen", 0, 0, 1, true, 2, true, false, "wil niet", 2, nullptr, nullptr},
    {"DutchWholeFormsDoubled", lgDut, "niet willen", 0, 0, 1, true, 0, true, false, "jij wilt wil niet", 4, nullptr, nullptr},
    // A reflexive pronoun is part of the form, never the subject: with
    // pronouns ignored the form as shown is right, with the subject too.
    {"FrenchReflexiveNousIgnored", lgFra, "se laver", 0, 0, 3, true, 2, true, false, "nous lavons", 1, nullptr, nullptr},
    {"FrenchReflexiveVousIgnored", lgFra, "se laver", 0, 1, 4, true, 2, true, false, "vous laviez", 1, nullptr, nullptr},
    {"FrenchReflexiveNousBothIgnored", lgFra, "se laver", 0, 0, 3, true, 2, true, false, "nous nous lavons", 1, nullptr, nullptr},
    {"FrenchReflexiveWithoutReflexive", lgFra, "se laver", 0, 0, 3, true, 2, true, false, "lavons", 4, nullptr, nullptr},
    {"FrenchReflexiveNousChecked", lgFra, "se laver", 0, 0, 3, true, 0, true, false, "nous lavons", 4, nullptr, nullptr},
    {"FrenchAsseoirShortStyleNous", lgFra, "s'asseoir", 0, 0, 3, true, 0, true, false, "nous nous asseyons, nous assoyons", 1,
     nullptr, "-"},
    {"FrenchAsseoirShortStyleJe", lgFra, "s'asseoir", 0, 0, 0, true, 0, true, false, "je m'assieds, m'assois", 1, nullptr, nullptr},
    {"FrenchAsseoirSubjectMissing", lgFra, "s'asseoir", 0, 0, 3, true, 0, true, false, "nous asseyons, nous assoyons", 4, nullptr,
     nullptr},
    {"PortugueseReflexiveNosFolded", lgPor, "chamar-se", 1, 0, 3, true, 2, false, false, "nos chamemos", 1, nullptr, nullptr},
    {"PortugueseReflexiveVosFolded", lgPor, "chamar-se", 1, 0, 4, true, 2, false, false, "vos chameis", 1, nullptr, nullptr},
    {"PortugueseReflexiveSubjectFolded", lgPor, "chamar-se", 1, 0, 3, true, 2, false, false, "nós nos chamemos", 1, nullptr, nullptr},
    {"PortugueseReflexiveWithout", lgPor, "chamar-se", 1, 0, 3, true, 2, false, false, "chamemos", 4, nullptr, nullptr},
    // Small notations: a capital accented letter, a typographic
    // apostrophe, a closing full stop, a Latin complement written once,
    // both spellings of one German form.
    {"ItalianCapitalAccent", lgIta, "andare", 0, 4, 2, true, 2, true, false, "È andato", 1, nullptr, nullptr},
    {"FrenchCapitalAccent", lgFra, "être", 0, 1, 0, true, 0, true, false, "J'ÉTAIS", 1, nullptr, nullptr},
    {"FrenchTypographicApostrophe", lgFra, "manger", 0, 4, 0, true, 0, true, false, "j’ai mangé", 1, nullptr, nullptr},
    {"GermanFullStop", lgGer, "essen", 0, 1, 0, true, 0, true, false, "ich aß.", 1, nullptr, nullptr},
    {"GermanFullStopWrongForm", lgGer, "essen", 0, 1, 0, true, 0, true, false, "ich esse.", 4, "wrong verbform: ", nullptr},
    {"LatinComplementSecondForm", lgLat, "cubitum ire", 0, 4, 1, true, 0, true, false, "cubitum iisti", 2, nullptr,
     "complete solution: cubitum isti, cubitum iisti"},
    {"LatinComplementOnce", lgLat, "cubitum ire", 0, 4, 1, true, 0, true, false, "cubitum isti, iisti", 1, nullptr, nullptr},
    {"LatinComplementBoth", lgLat, "cubitum ire", 0, 4, 1, true, 0, true, false, "cubitum isti, cubitum iisti", 1, nullptr, nullptr},
    {"GermanBothSpellingsSlash", lgGer, "essen", 0, 1, 1, true, 0, true, false, "du aßest/aßt", 1, nullptr, nullptr},
    {"GermanBothSpellingsComma", lgGer, "finden", 0, 1, 1, true, 0, true, false, "du fandest, du fandst", 1, nullptr, nullptr},
    {"GermanSpellingAndOtherForm", lgGer, "essen", 0, 1, 1, true, 0, true, false, "du aßest, du aßt, du isst", 4, nullptr, nullptr},
    // The participle's agreement is named after the auxiliary the answer
    // used, for a verb of two auxiliaries as for one of one (ils sont sorti
    // as ils sont allé); forms run together without a comma stay told so.
    {"AgreementFrenchEtreOfTwo", lgFra, "sortir", 0, 4, 5, true, 0, true, false, "ils sont sorti", 4,
     "wrong verbform: ", "-", "singular/plural"},
    {"AgreementFrenchEtreOfTwoFeminine", lgFra, "sortir", 0, 4, 5, false, 0, true, false, "elles sont sortis", 4,
     "wrong verbform: ", "-", "singular/plural"},
    {"AgreementFrenchEtreOfTwoPluperfect", lgFra, "sortir", 0, 5, 3, true, 0, true, false, "nous étions sorti", 4,
     "wrong verbform: ", "-", "singular/plural"},
    {"AgreementFrenchAvoirOfTwo", lgFra, "sortir", 0, 4, 5, true, 0, true, false, "ils ont sortis", 4,
     "wrong verbform: ", "-", "singular/plural + avoir-verb"},
    {"AgreementFrenchAvoirFirstOfTwo", lgFra, "accourir", 0, 4, 5, true, 0, true, false, "ils sont accouru", 4,
     "wrong verbform: ", "-", "singular/plural"},
    {"AgreementFrenchEtreOnly", lgFra, "aller", 0, 4, 5, true, 0, true, false, "ils sont allé", 4,
     "wrong verbform: ", "-", "singular/plural"},
    {"AgreementFrenchAvoirOnly", lgFra, "manger", 0, 4, 5, true, 0, true, false, "ils ont mangés", 4,
     "wrong verbform: ", "-", "singular/plural + avoir-verb"},
    {"AgreementItalianCorrereEssere", lgIta, "correre", 0, 4, 5, true, 0, true, false, "loro sono corso", 4,
     "wrong verbform: ", "-", "singular/plural"},
    {"AgreementItalianCorrereAvere", lgIta, "correre", 0, 4, 5, true, 0, true, false, "loro hanno corsi", 4,
     "wrong verbform: ", "-", "singular/plural + avere-verb"},
    {"FrenchTwoFormsWithoutComma", lgFra, "sortir", 0, 4, 5, true, 0, true, false, "ils sont sortis ont sorti", 4,
     "multiple solutions given or personal pronoun wrong.", "Please separate multiple solutions with , or /"},
    // An English reflexive imperative given to one person for "we" names
    // the one person addressed, not a first person the imperative lacks.
    {"EnglishReflexiveImperativeOfOne", lgEng, "enjoy oneself", 5, 0, 3, true, 0, true, false, "enjoy yourself", 4,
     "wrong verbform: ", "-", "Singular II, "},
    {"EnglishReflexiveImperativeOfSeveral", lgEng, "enjoy oneself", 5, 0, 4, true, 0, true, false, "enjoy yourselves", 1,
     nullptr, "-"},
    // A Latin form given without the words every form carries is told that
    // they are missing; a form of another cell names that cell as well.
    {"LatinComplementMissingSecondForm", lgLat, "cubitum ire", 0, 4, 1, true, 0, true, false, "iisti", 4,
     "correct verb form, however 'cubitum' is missing", "-", nullptr},
    {"LatinComplementMissingFirstForm", lgLat, "cubitum ire", 0, 4, 1, true, 0, true, false, "isti", 4,
     "correct verb form, however 'cubitum' is missing", "-", nullptr},
    {"LatinComplementMissingOneForm", lgLat, "cubitum ire", 0, 0, 2, true, 0, true, false, "it", 4,
     "correct verb form, however 'cubitum' is missing", "-", nullptr},
    {"LatinComplementMissingOtherPerson", lgLat, "cubitum ire", 0, 4, 1, true, 0, true, false, "ii", 4,
     "wrong verbform: ", "'cubitum' is missing", "Singular I, "},
    {"LatinComplementGivenOtherPerson", lgLat, "cubitum ire", 0, 4, 1, true, 0, true, false, "cubitum ii", 4,
     "wrong verbform: ", "-", "Singular I, "},
};

// Joins the training session of the shared fixture with one row of the table; each row runs as a
// test of its own with a fresh fixture.
struct CheckerTest : TrainingTest, ::testing::WithParamInterface<CheckCase> {};

} // namespace

// Sets up one question from the row, has the answer checked, and compares those parts of the
// result for which the row gives a value.
TEST_P(CheckerTest, GradesAndExplains)
{
    const CheckCase& c = GetParam();
    // The verb stands alone in the list, hence row 0 in the call below. Its cue "x" is a dummy, as
    // the checker's verdict is compared for the form alone.
    useLanguages(lgEng, c.lang, {"x"}, {QString::fromUtf8(c.verb)});
    // For an English verb the call above would make question and answer language the same, so the
    // languages are set again with German as the question language.
    if (c.lang == lgEng) useLanguages(lgGer, c.lang, {"x"}, {QString::fromUtf8(c.verb)});
    // Both options are set per language and for each row, also where the row has a common value,
    // so that no row depends on what an option was before.
    setPronounOption(c.lang, c.pronounOption);
    setCheckSymbols(c.lang, c.checkSymbols);
    // Has to be set before the check, which takes the voice of the question from the session.
    session.QuestionPassive = c.passive;
    // The arguments after the answer are the verb's row, then mode, tense, person and gender. For
    // the row GermanExact that is 0, 0, 0, 0, true, the cell "ich gehe".
    const TCheckState cs = funcCheckAnswer(session, QString::fromUtf8(c.answer), 0, c.mode, c.tense, c.person, c.male);
    // The result text is printed on failure, because it tells how the checker understood the
    // answer.
    EXPECT_EQ(cs.Grade, c.grade) << cs.CheckResultText.toStdString();
    // The braces keep the macro's own if and else apart from this if. The same holds for the next
    // line.
    if (c.result) { EXPECT_EQ(cs.CheckResultText, QString::fromUtf8(c.result)); }
    if (c.info) { EXPECT_EQ(cs.CheckInfoText, QString::fromUtf8(c.info)); }
    if (c.personInfo) {
        // A text that is filled but not marked as shown would not reach the user, so both are
        // demanded.
        EXPECT_TRUE(cs.ShowPersonInfo);
        EXPECT_EQ(cs.PersonInfoText, QString::fromUtf8(c.personInfo));
    }
    // Checking an answer must not open a message box, whatever was typed; wrong and empty answers
    // are explained in the returned texts alone.
    EXPECT_EQ(boxes.count(), 0);
}

// Takes the test names from the rows, so a failure reads as GermanExact and not as a number that
// shifts when a row is added.
INSTANTIATE_TEST_SUITE_P(Cases, CheckerTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A wrong form that exists elsewhere in the conjugation is explained by person, mood and tense,
// each with its own colour: green where it agrees with the question, red where it does not. The
// three answers differ from the question in the person, in the tense, and in the mood.
TEST_F(TrainingTest, ExplanationColoursPersonMoodTense)
{
    // One verb in row 0, asked three times; neither the languages nor the options change between
    // the answers.
    useLanguages(lgEng, lgGer, {"go"}, {"gehen"});
    TCheckState cs;
    // Asked is the cell 0/0/0, "ich gehe"; the answer is the cell 0/0/1. So the person is the one
    // thing that differs.
    cs = funcCheckAnswer(session, "du gehst", 0, 0, 0, 0, true);
    ASSERT_EQ(cs.Grade, 4);
    // The solution is kept as the bare form, without the pronoun, although the pronoun belongs to
    // a full answer.
    EXPECT_EQ(cs.Solution, "gehe");
    EXPECT_TRUE(cs.ShowPersonInfo && cs.ShowModeInfo && cs.ShowTenseInfo);
    // Blue goes with a form that was recognised but is not the one asked for. A plain "is wrong"
    // is red, as the test with CheckError switched off shows.
    EXPECT_EQ(cs.CheckResultColor, TTextColor::Blue);
    // The comma and the blank belong to the text, because mood and tense have texts of their own
    // besides it.
    EXPECT_EQ(cs.PersonInfoText, "Singular II, ");
    EXPECT_EQ(cs.PersonInfoColor, TTextColor::Red);
    EXPECT_EQ(cs.ModeInfoColor, TTextColor::Green);
    EXPECT_EQ(cs.TenseInfoColor, TTextColor::Green);

    // "ich ging" is the cell 0/1/0: person and mood agree with the question and just the tense
    // turns red.
    cs = funcCheckAnswer(session, "ich ging", 0, 0, 0, 0, true);
    ASSERT_EQ(cs.Grade, 4);
    EXPECT_EQ(cs.PersonInfoColor, TTextColor::Green);
    EXPECT_EQ(cs.ModeInfoColor, TTextColor::Green);
    EXPECT_EQ(cs.TenseInfoColor, TTextColor::Red);
    // The name is looked up by the cell that was found, mode 0 and tense 1, not by the cell asked
    // for.
    EXPECT_EQ(cs.TenseInfoText, tenseNames()[0][1]);

    // Subjunctive asked, indicative typed: mood and tense red.
    cs = funcCheckAnswer(session, "du gehst", 0, 1, 0, 1, true);
    // Checked before the colours, because those explain a wrong answer.
    ASSERT_EQ(cs.Grade, 4);
    EXPECT_EQ(cs.ModeInfoColor, TTextColor::Red);
    // The tense is red although its index is 0 on both sides: asked is tense 0 of mode 1, found is
    // tense 0 of mode 0. Once the moods differ, an equal index does not count as the same tense.
    EXPECT_EQ(cs.TenseInfoColor, TTextColor::Red);
    // Person 1 was asked this time, so "du gehst" agrees with it, unlike in the first answer.
    EXPECT_EQ(cs.PersonInfoColor, TTextColor::Green);
    // Nothing is said about gender where the answer does not differ in it.
    EXPECT_EQ(cs.GenderInfoText, "");
}

// Dutch tense names are shown in the explanation as the short name with the English gloss in
// brackets. WrongFormTest leaves Dutch out of its comparison of tense names for this reason.
TEST_F(TrainingTest, DutchExplanationShowsTheGlossInBrackets)
{
    // Row 0 asks for "ik loop"; the answer "ik liep" is the same person in the past, so the tense
    // is what gets named.
    useLanguages(lgEng, lgDut, {"walk"}, {"lopen"});
    TCheckState cs;
    cs = funcCheckAnswer(session, "ik liep", 0, 0, 0, 0, true);
    ASSERT_EQ(cs.Grade, 4);
    // The expected text is written out, since it is not the plain entry of tenseNames().
    EXPECT_EQ(cs.TenseInfoText, "OVT (Past)");
}

// A Dutch form that stands in the mood asked and in the imperative is
// named by its cell in the mood asked.
TEST_F(TrainingTest, DutchExplanationNamesTheCellInTheMoodAsked)
{
    // Two verbs, so the row of each case picks one: 0 is lopen, 1 is opbellen.
    useLanguages(lgEng, lgDut, {"walk", "call"}, {"lopen", "opbellen"});
    struct Case {
        // The pronoun option is 2 in both cases: a bare "loop" has no pronoun, and checking for
        // one would add a second fault.
        int row, pronounOption;
        const char* answer;
        // The cell under which the answer has to be named, not the one asked for. The question is
        // person 1 of mode 0 in both cases.
        TPerson person;
        TMode mode;
    } const cases[] = {
        {0, 2, "loop", 0, 0},     // ik loop, not the imperative
        {1, 2, "bel op", 0, 0},   // ik bel op
    };
    // Asked is "jij loopt". The answer "loop" is both the ik form of the mood asked and the
    // imperative to jij. Naming it as the imperative would match the person but not the mood; the
    // test demands person 0 in the mood asked.
    for (const Case& c : cases) {
        setPronounOption(lgDut, c.pronounOption);
        const TCheckState cs = funcCheckAnswer(session, QString::fromUtf8(c.answer), c.row, 0, 0, 1, true);
        // The answer is part of the failure text because the loop has no trace of its own.
        ASSERT_EQ(cs.Grade, 4) << c.answer;
        EXPECT_EQ(cs.CheckResultText, "wrong verbform: ") << c.answer;
        // Person 0 is expected although 1 was asked. An imperative to jij would bring person 1
        // here and fail.
        EXPECT_EQ(cs.PersonInfoText, personNames()[c.person] + QLatin1String(", ")) << c.answer;
        // Both cases name mode 0, which is the mood asked, so green is expected; the choice of
        // colour leaves room for a case with another mood.
        EXPECT_EQ(cs.ModeInfoColor, c.mode == 0 ? TTextColor::Green : TTextColor::Red) << c.answer;
    }
}

// Grade 2 exists only while CheckError is on. The same answer is graded 2 in the row
// EnglishOneOfTwo, and here it falls to 4 with a short text and no explanation of what is missing.
TEST_F(TrainingTest, PartlyRightCountsAsWrongWithoutErrorCheck)
{
    useLanguages(lgGer, lgEng, {"träumen"}, {"dream"});
    // The options are changed through a function that receives them, and this has to happen before
    // the check.
    changeTrainingOptions([&](TTrainingOptions& o) { o.CheckError = false; });
    TCheckState cs;
    cs = funcCheckAnswer(session, "I dreamt", 0, 0, 1, 0, true);
    EXPECT_EQ(cs.Grade, 4);
    // This text has no quotation marks around the answer, unlike "'' is wrong" for an empty one.
    EXPECT_EQ(cs.CheckResultText, "I dreamt is wrong");
    EXPECT_EQ(cs.CheckResultColor, TTextColor::Red);
}

// If the verb cannot be conjugated there is no solution to compare with. The result must then be
// grade 4 with empty texts, not what the answer before it had left behind.
TEST_F(TrainingTest, RefusedVerbClearsTheOldTextsAndGradesWrong)
{
    // Row 1 has an empty verb, which the engine cannot conjugate.
    useLanguages(lgEng, lgGer, {"go", "x"}, {"gehen", ""});
    TCheckState cs;
    // An ordinary wrong answer comes first so that there are texts that could be carried over;
    // without it the empty texts below would prove nothing.
    cs = funcCheckAnswer(session, "ich ging", 0, 0, 0, 0, true);
    ASSERT_EQ(cs.Grade, 4);
    ASSERT_FALSE(cs.CheckResultText.isEmpty());
    // Only what happens from the refused verb on should be in the record.
    boxes.clear();
    cs = funcCheckAnswer(session, "ich gehe", 1, 0, 0, 0, true);
    EXPECT_EQ(cs.Grade, 4);
    // The grade alone would not show the difference, as both answers get 4.
    EXPECT_TRUE(cs.CheckResultText.isEmpty());
    EXPECT_FALSE(cs.ShowPersonInfo);
    // A row that does not exist is never read.
    cs = funcCheckAnswer(session, "ich gehe", -1, 0, 0, 0, true);
    // The list has rows 0 and 1, so -1 lies before it and 5 behind it. Both must give grade 4
    // without touching the list.
    EXPECT_EQ(cs.Grade, 4);
    cs = funcCheckAnswer(session, "ich gehe", 5, 0, 0, 0, true);
    EXPECT_EQ(cs.Grade, 4);
}

// The same verdicts as in the table, but with the texts of the German UI: one right answer with a
// remark and one wrong form.
TEST_F(TrainingTest, GermanUiTexts)
{
    // The switch must come before procSetLanguageTexts, and both before the check, which puts its
    // texts together from those then loaded.
    setUiGerman(true);
    procSetLanguageTexts();
    // The pronoun is checked here, so "Ich" has to be accepted as "ich" in spite of its capital.
    setPronounOption(lgGer, 0);
    useLanguages(lgEng, lgGer, {"go"}, {"gehen"});
    TCheckState cs;
    cs = funcCheckAnswer(session, "Ich gehe", 0, 0, 0, 0, true);
    // A capital costs nothing in the grade, but the info still shows the solution as it is
    // properly written.
    EXPECT_EQ(cs.Grade, 1);
    EXPECT_EQ(cs.CheckResultText, "'Ich gehe' war richtig!");
    EXPECT_EQ(cs.CheckInfoText, "vollständige Lösung: ich gehe");
    cs = funcCheckAnswer(session, "ich ging", 0, 0, 0, 0, true);
    EXPECT_EQ(cs.Grade, 4);
    EXPECT_EQ(cs.CheckResultText, "falsche Verbform: ");
}

// Asks the question of the row LatinComplementMissingSecondForm again under the German UI. The
// missing word has to be set into the German sentence as it is into the English one.
TEST_F(TrainingTest, MissingComplementInGerman)
{
    setUiGerman(true);
    procSetLanguageTexts();
    useLanguages(lgGer, lgLat, {"x"}, {"cubitum ire"});
    // The cell is mode 0, tense 4, person 1, whose forms are "cubitum isti" and "cubitum iisti".
    // The answer gives the second without "cubitum", so the verb form is recognised and just the
    // missing word is named.
    const TCheckState cs = funcCheckAnswer(session, "iisti", 0, 0, 4, 1, true);
    EXPECT_EQ(cs.Grade, 4);
    EXPECT_EQ(cs.CheckResultText, "richtige Verbform, aber 'cubitum' fehlt");
}

namespace {

// A wrong form that stands in several persons (or cells) is named by the
// asked person when it is among them; one of the two forms of a cell is
// found as that cell's.
struct WrongFormCase {
    const char* name;
    TLanguage lang;
    const char* verb;
    // Mode, tense and person of the question, with the same indices as in CheckCase.
    TMode mode;
    TTense tense;
    TPerson person;
    bool male;
    const char* answer;
    // The person under which the wrong form has to be named, which may differ from the one asked.
    TPerson foundPerson;
    // Green if the person named is the one asked for, red if not.
    TTextColor personColor;
    // Together with foundTense the cell in which the answer was found. The test uses the pair to
    // look up the expected tense name.
    TMode foundMode;
    TTense foundTense;
};

// The three quisesse rows show the rule: the form stands in persons 0 and 2. Asked for 2 it is
// named as 2, asked for 0 as 0, both green. Asked for 1, which it does not fit, it is named by the
// first of its persons, 0, in red. In GermanPluperfect "sie hatten geschmolzen" is one of two
// forms of its cell and still has to be found in tense 5.
const WrongFormCase WrongForms[] = {
    {"PortugueseQuisesse", lgPor, "querer", 1, 4, 2, true, "quisesse", 2, TTextColor::Green, 1, 1},
    {"PortugueseQuisesseFirst", lgPor, "querer", 1, 4, 0, true, "quisesse", 0, TTextColor::Green, 1, 1},
    {"PortugueseQuisesseOther", lgPor, "querer", 1, 4, 1, true, "quisesse", 0, TTextColor::Red, 1, 1},
    {"SpanishAmara", lgSpa, "amar", 1, 0, 2, true, "amara", 2, TTextColor::Green, 1, 1},
    {"ItalianAmi", lgIta, "amare", 1, 1, 1, true, "ami", 1, TTextColor::Green, 1, 0},
    {"GermanPluperfect", lgGer, "schmelzen", 0, 4, 5, true, "sie hatten geschmolzen", 5, TTextColor::Green, 0, 5},
    {"DutchJeForIk", lgDut, "lopen", 0, 0, 0, true, "je loopt", 1, TTextColor::Red, 0, 0},
    {"DutchWeAsked", lgDut, "lopen", 0, 1, 3, true, "we lopen", 3, TTextColor::Green, 0, 0},
};

// A type of its own beside CheckerTest, because a parameterised fixture is tied to one kind of
// row.
struct WrongFormTest : TrainingTest, ::testing::WithParamInterface<WrongFormCase> {};

} // namespace

// Has a wrong answer checked and compares the person, its colour and the tense under which the
// form was found.
TEST_P(WrongFormTest, NamesTheAskedPersonAmongTheFormsPersons)
{
    const WrongFormCase& c = GetParam();
    // The question language is fixed to English, so a row for an English verb would need the
    // change that GradesAndExplains makes.
    useLanguages(lgEng, c.lang, {"x"}, {QString::fromUtf8(c.verb)});
    // Pronoun and symbol options are not set from the row; these cases run with those of the
    // fixture.
    const TCheckState cs = funcCheckAnswer(session, QString::fromUtf8(c.answer), 0, c.mode, c.tense, c.person, c.male);
    // Stops here for any other grade, since the texts below describe a wrong form.
    ASSERT_EQ(cs.Grade, 4);
    EXPECT_EQ(cs.CheckResultText, "wrong verbform: ");
    // The name comes from the found person, with the comma and blank that the checker puts after
    // it.
    EXPECT_EQ(cs.PersonInfoText, personNames()[c.foundPerson] + QLatin1String(", "));
    EXPECT_EQ(cs.PersonInfoColor, c.personColor);
    // (Dutch writes its gloss in brackets.)
    if (c.lang != lgDut) { EXPECT_EQ(cs.TenseInfoText, tenseNames()[c.foundMode][c.foundTense]); }
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongFormTest, ::testing::ValuesIn(WrongForms),
                         [](const auto& info) { return std::string(info.param.name); });

// Tests the text step that turns a typed answer into a comma-separated list of whole forms. It
// needs neither a session nor an engine, hence TEST without a fixture.
TEST(CheckerNormalisation, ExpandsAlternatives)
{
    // A slash inside a form replaces one word: "hubiera" takes the place of "amado", and the word
    // before it is repeated. The step works on words alone, so the result need not be a real form.
    EXPECT_EQ(procExpandAlternatives("haya amado/hubiera"), "haya amado, haya hubiera");
    // Blanks around the slash make no difference where one word stands on each side.
    EXPECT_EQ(procExpandAlternatives("amara / amase"), "amara, amase");
    // Blanks at the ends go, a run of blanks becomes one, and the closing "!" is dropped.
    EXPECT_EQ(procExpandAlternatives("  ich  gehe! "), "ich gehe");
    // Comma and slash may be mixed; the slash is resolved within its own part, so "a" is not
    // repeated before "c".
    EXPECT_EQ(procExpandAlternatives("a, b/c"), "a, b, c");
    // An empty answer stays empty and does not become a list with one empty form.
    EXPECT_EQ(procExpandAlternatives(""), "");
}

// The solution line gives each form of a list its pronoun, the first's or
// its own where it differs (French elision); a reflexive nous is no subject.
TEST_F(TrainingTest, EachFormOfTheSolutionTakesItsOwnPronoun)
{
    // One cell of a verb together with the line that should be shown for it.
    struct Case {
        TLanguage lang;
        const char* verb;
        TMode mode;
        TTense tense;
        TPerson person;
        bool male;
        // With false an empty pronoun is handed over, and the line must then come out as bare
        // forms: "suis monté, ai monté".
        bool withPronoun;
        // The whole expected line. It is compared exactly, so the order of the forms counts too:
        // accourir gives the avoir form first, monter the être form.
        const char* line;
    } const cases[] = {
        {lgFra, "monter", 0, 4, 0, false, true, "je suis montée, j'ai monté"},
        {lgFra, "monter", 1, 2, 0, true, true, "que je sois monté, que j'aie monté"},
        {lgFra, "accourir", 0, 4, 0, true, true, "j'ai accouru, je suis accouru"},
        {lgFra, "monter", 0, 4, 2, true, true, "il est monté, il a monté"},
        {lgFra, "sortir", 0, 4, 1, true, true, "tu es sorti, tu as sorti"},
        {lgFra, "sortir", 0, 4, 5, false, true, "elles sont sorties, elles ont sorti"},
        {lgFra, "s'asseoir", 0, 0, 3, true, true, "nous nous asseyons, nous nous assoyons"},
        {lgFra, "s'asseoir", 0, 0, 0, true, true, "je m'assieds, je m'assois"},
        {lgFra, "monter", 0, 4, 0, true, false, "suis monté, ai monté"},
        {lgDut, "smelten", 0, 4, 1, true, true, "jij bent gesmolten, jij hebt gesmolten"},
        {lgGer, "schmelzen", 0, 4, 2, true, true, "er ist geschmolzen, er hat geschmolzen"},
        {lgIta, "correre", 0, 4, 0, true, true, "(io) ho corso, (io) sono corso"},
    };
    for (const Case& c : cases) {
        // Sets the session to the language and verb of the case before the engine is asked
        // directly.
        useLanguages(lgEng, c.lang, {"x"}, {QString::fromUtf8(c.verb)});
        // funcGetForm reads what this call has left in the engine, so a refused verb must stop the
        // test here. Otherwise the form of the case before it might be compared.
        ASSERT_TRUE(funcConjugate(c.lang, QString::fromUtf8(c.verb), vcActive, false, false, c.male));
        // For a cell with more than one form this is the whole list in one text, separated by
        // commas.
        const QString form = funcGetForm(c.lang, c.mode, c.tense, c.person);
        // Yields one pronoun for the cell. For monter that is the je of "je suis montée", which
        // does not fit the second form.
        const QString pronoun = c.withPronoun ? funcGetPronoun(c.lang, form, c.mode, c.person, c.male) : QString();
        // formWithPronouns has to spread that pronoun over the list and change it where a form
        // needs another: "j'ai monté" after "je suis montée", and for accourir the other way
        // round, "je suis accouru" after "j'ai accouru". With s'asseoir the second nous of "nous
        // nous asseyons" belongs to the form and must not be taken for the subject.
        EXPECT_EQ(formWithPronouns(c.lang, pronoun, form, c.mode, c.person, c.male), QString::fromUtf8(c.line)) << c.verb;
    }
}
