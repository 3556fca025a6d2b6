#include "language/uitexts.h"

namespace {
// The texts of the UI language, as procSetLanguageTexts set them.
struct TShownTexts {
    TUiTexts ui;
    std::array<QString, 9> verbsets;
    std::array<QString, 3> verbforms;
    QString allVerbsets;
};
TShownTexts& shown()
{
    static TShownTexts texts;
    return texts;
}
} // namespace

const TUiTexts& uiTexts() { return shown().ui; }
const std::array<QString, 9>& verbsetNames() { return shown().verbsets; }
const std::array<QString, 3>& verbformNames() { return shown().verbforms; }
const QString& allVerbsetsName() { return shown().allVerbsets; }

void procSetLanguageTexts()
{
    TShownTexts& shownTexts = shown();
    TUiTexts& t = shownTexts.ui;
    if (uiGerman()) {
        t.Male = QStringLiteral("männlich");
        t.Female = QStringLiteral("weiblich");
        t.IsWrong = QStringLiteral(" ist leider falsch");
        t.WasCorrect = QStringLiteral(" war richtig!");
        t.WasCorrectVariant = QStringLiteral(" war richtig (weitere Lösungen, Pers.Pron. oder ',`,´ unterschiedlich)!");
        t.CompleteSolution = QStringLiteral("vollständige Lösung: ");
        t.OnlyFemale = QStringLiteral("nur weibliche");
        t.OnlyMale = QStringLiteral("nur männliche");
        t.RemainVerbs = QStringLiteral(" restl.Verben: ");
        t.RemainHits = QStringLiteral(" restl.Treffer: ");
        t.RemainFaults = QStringLiteral(" restl.Fehler: ");
        t.RemainMinutes = QStringLiteral(" restl.Minuten: ");
        t.WrongConjugation = QStringLiteral("wahrscheinlich richtiges Verb, aber falsche Konjugation");
        t.WrongConjugationOrPronoun = QStringLiteral("wahrscheinlich richtiges Verb, aber falsche Konjugation oder Personalpronomen");
        t.PraiseTraining = QStringLiteral("prima, die Antwort war richtig!");
        t.ConsoleTraining = QStringLiteral("macht nichts, beim nächsten Mal klappt's bestimmt");
        t.AskCreateStatFile = QStringLiteral("Soll die folgende Datei neu erstellt und als Statistikdatei verwendet werden?");
        t.VerbStem = QStringLiteral("Verbstamm");
        t.Active = QStringLiteral("aktiv");
        t.Passive = QStringLiteral("passiv");
        t.Deponent = QStringLiteral("deponentisch");
        t.SemiDeponent = QStringLiteral("semi-deponentisch");
        t.Page1 = QStringLiteral("Seite 1");
        t.Page2 = QStringLiteral("Seite 2");
        t.Others = QStringLiteral("Restliche");
        t.WeakVerb = QStringLiteral("schwaches Verb");
        t.StrongVerb = QStringLiteral("starkes Verb");
        t.AuxiliaryVerb = QStringLiteral("Hilfsverb");
        t.ModalVerb = QStringLiteral("Modalverb");
        t.Regular = QStringLiteral("regelmäßiges");
        t.Verb = QStringLiteral("Verb");
        t.RegularWeakVerb = QStringLiteral("regelmäßiges (schwaches) Verb");
        t.Irregular = QStringLiteral("unregelmäßig");
        t.IrregularVerb = QStringLiteral("unregelmäßiges Verb");
        t.TableTitles = {QStringLiteral("Flexoro, deutsches Verb: "), QStringLiteral("Flexoro, niederländisches Verb: "),
                         QStringLiteral("Flexoro, englisches Verb: "), QStringLiteral("Flexoro, französisches Verb: "),
                         QStringLiteral("Flexoro, italienisches Verb: "), QStringLiteral("Flexoro, portugiesisches Verb: "),
                         QStringLiteral("Flexoro, spanisches Verb: "), QStringLiteral("Flexoro, lateinisches Verb: ")};
        t.PraiseMulti = QStringLiteral("super, diese Antwort war richtig!");
        t.ConsoleMulti = QStringLiteral("oh, das stimmt leider noch nicht ganz");
        t.Total = QStringLiteral("gesamt");
        t.Correct = QStringLiteral("richtig");
        t.Wrong = QStringLiteral("falsch");
        t.SimilarOpen = QStringLiteral("(ähnlich");
        t.SimilarVerb = QStringLiteral("ähnliches Verb");
        t.SimilarVerbForm = QStringLiteral(" (ähnliches Verb) - Verbform: ");
        t.PronCheck = QStringLiteral("prüfen");
        t.PronAdd = QStringLiteral("vorgeben");
        t.PronIgnore = QStringLiteral("ignorieren");
        shownTexts.verbsets = {QStringLiteral("Verbset 1"), QStringLiteral("Verbset 2"), QStringLiteral("Verbset 3"),
                        QStringLiteral("Verbset 4"), QStringLiteral("Verbset 5"), QStringLiteral("Beispielverben 1"),
                        QStringLiteral("Beispielverben 2"), QStringLiteral("Beispielverben 3"),
                        QStringLiteral("Beispielverben (alle)")};
        shownTexts.verbforms = {QStringLiteral("beide Verbformen"), QStringLiteral("nur weibliche"), QStringLiteral("nur männliche")};
        shownTexts.allVerbsets = QStringLiteral("alle Training-Verbsets");
    } else {
        t.Male = QStringLiteral("male");
        t.Female = QStringLiteral("female");
        t.IsWrong = QStringLiteral(" is wrong");
        t.WasCorrect = QStringLiteral(" was correct!");
        t.WasCorrectVariant = QStringLiteral(" was correct (further solutions, pers.pron. or ',`,´ different)!");
        t.CompleteSolution = QStringLiteral("complete solution: ");
        t.OnlyFemale = QStringLiteral("only female");
        t.OnlyMale = QStringLiteral("only male");
        t.RemainVerbs = QStringLiteral(" remain.verbs: ");
        t.RemainHits = QStringLiteral(" remain.hits: ");
        t.RemainFaults = QStringLiteral(" remain.faults: ");
        t.RemainMinutes = QStringLiteral(" remain.minutes: ");
        t.WrongConjugation = QStringLiteral("probably correct verb, however wrong conjugation");
        t.WrongConjugationOrPronoun = QStringLiteral("probably correct verb, however wrong conjugation or personal pronoun");
        t.PraiseTraining = QStringLiteral("congrats, well done!");
        t.ConsoleTraining = QStringLiteral("don't mind, next time it will work!");
        t.AskCreateStatFile = QStringLiteral("Shall the following file be created and used as statistics file?");
        t.VerbStem = QStringLiteral("verb primitive");
        t.Active = QStringLiteral("active");
        t.Passive = QStringLiteral("passive");
        t.Deponent = QStringLiteral("deponent");
        t.SemiDeponent = QStringLiteral("semi-deponent");
        t.Page1 = QStringLiteral("Page 1");
        t.Page2 = QStringLiteral("Page 2");
        t.Others = QStringLiteral("others");
        t.WeakVerb = QStringLiteral("weak verb");
        t.StrongVerb = QStringLiteral("strong verb");
        t.AuxiliaryVerb = QStringLiteral("auxiliary verb");
        t.ModalVerb = QStringLiteral("modal verb");
        t.Regular = QStringLiteral("regular");
        t.Verb = QStringLiteral("verb");
        t.RegularWeakVerb = QStringLiteral("regular (weak) verb");
        t.Irregular = QStringLiteral("irregular");
        t.IrregularVerb = QStringLiteral("irregular verb");
        t.TableTitles = {QStringLiteral("Flexoro, German Verb: "), QStringLiteral("Flexoro, Dutch Verb: "),
                         QStringLiteral("Flexoro, English Verb: "), QStringLiteral("Flexoro, French Verb: "),
                         QStringLiteral("Flexoro, Italian Verb: "), QStringLiteral("Flexoro, Portuguese Verb: "),
                         QStringLiteral("Flexoro, Spanish Verb: "), QStringLiteral("Flexoro, Latin Verb: ")};
        t.PraiseMulti = QStringLiteral("perfect, this answer was correct");
        t.ConsoleMulti = QStringLiteral("oh sorry, that's not quite right");
        t.Total = QStringLiteral("total");
        t.Correct = QStringLiteral("correct");
        t.Wrong = QStringLiteral("wrong");
        t.SimilarOpen = QStringLiteral("(similar");
        t.SimilarVerb = QStringLiteral("similar verb");
        t.SimilarVerbForm = QStringLiteral(" (similar verb) - verbform: ");
        t.PronCheck = QStringLiteral("check");
        t.PronAdd = QStringLiteral("add");
        t.PronIgnore = QStringLiteral("ignore");
        shownTexts.verbsets = {QStringLiteral("verbset 1"), QStringLiteral("verbset 2"), QStringLiteral("verbset 3"),
                        QStringLiteral("verbset 4"), QStringLiteral("verbset 5"), QStringLiteral("example verbs 1"),
                        QStringLiteral("example verbs 2"), QStringLiteral("example verbs 3"),
                        QStringLiteral("example verbs (all)")};
        shownTexts.verbforms = {QStringLiteral("both verbforms"), QStringLiteral("only female"), QStringLiteral("only male")};
        shownTexts.allVerbsets = QStringLiteral("all training verbsets");
    }
    setLanguageNames(uiGerman());
}
