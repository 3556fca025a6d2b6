// French engine: the engine class, captions and model names, the settings
// sections with their look-up indexes, the accessors read after a
// conjugation and the help contexts of the French verb tables.
#include "engines/french.h"

#include "language/uitexts.h"
#include "engines/french_index.h"
#include "engines/kit_results.h"

#include <QHash>
#include <QSet>

TFrenchData& frenchData()
{
    static TFrenchData data;
    return data;
}

// présent 0, imparfait 1, passé simple 3, futur 2, compound rows, subjonctif
// présent 8, passé 10, imparfait 9, plus-que-parfait 11, conditionnel 12, 13,
// impératif 14.
const std::array<int, SlotCountFra> MarkRowOfSlotFra = {0, 1, 3, 2, 4, 5, 7, 6, 8, 10, 9, 11, 12, 13, 14};

// ---- Captions and model names ------------------------------------------------

void procInitTablesFra()
{
    kit::writeCaptions({"Indicatif", "Subjonctif", "Conditionnel", "", "", ""},
                       {{0, 0, "Présent"},           {0, 1, "Imparfait"},         {0, 2, "Futur Simple"},
                        {0, 3, "Passé Simple"},      {0, 4, "Passé Composé"},     {0, 5, "Plus-Que-Parfait"},
                        {0, 6, "Futur Antérieur"},   {0, 7, "Passé Antérieur"},   {1, 0, "Présent"},
                        {1, 1, "Imparfait"},         {1, 2, "Passé"},             {1, 3, "Plus-Que-Parfait"},
                        {2, 0, "Présent"},           {2, 1, "Passé"},             {3, 0, "Participe Présent"},
                        {3, 1, "Participe Passé"},   {4, 0, "Gérondif"},          {5, 0, "Impératif"}},
                       {"Singulier I", "Singulier II", "Singulier III", "Pluriel I", "Pluriel II", "Pluriel III"});

    static const char* const verbs[ModelVerbCountFra] = {
        "aller", "avoir", "bouillir", "bruire", "croire", "croître", "devoir", "être", "faillir", "falloir", "frire", "gésir",
        "haïr", "maudire", "mourir", "pleuvoir", "pourvoir", "pouvoir", "prévoir", "redevoir", "repleuvoir",
        "resavoir", "savoir", "surseoir", "vouloir"};
    static const char* const endings[ModelEndingCountFra] = {
        "choir", "cueillir", "asseoir", "boire", "clore", "croître", "mouvoir", "saillir", "prendre", "vaincre",
        "aindre", "battre", "cevoir", "coudre", "courir", "dormir", "eindre", "envoyer", "mettre", "moudre",
        "oindre", "ouvrir", "quérir", "rompre", "servir", "soudre", "suivre", "valoir", "aître", "clure",
        "crire", "faire", "ffrir", "raire", "vêtir", "vivre", "aire", "ayer", "dire", "eler",
        "enir", "eter", "fuir", "lire", "oyer", "rire", "uire", "uyer", "voir", "cer",
        "ger", "ire"};
    for (int i = 0; i < ModelVerbCountFra; ++i) frenchData().modelVerbs[i] = QString::fromUtf8(verbs[i]);
    for (int i = 0; i < ModelEndingCountFra; ++i) frenchData().modelEndings[i] = QString::fromUtf8(endings[i]);
}

// ---- Settings ------------------------------------------------------------------

void procLoadSettingsFra()
{
    kit::loadSectionLists(lgFra, frenchData().sectionLists, frenchData().sectionCounts.data(), SectionCountFra);
}

namespace fraindex {

namespace {
void build(Index& x, const TSectionLists& s)
{
    x.eler.build(s[secEler]);
    x.eter.build(s[secEter]);
    x.eer.build(s[secEer]);
    x.eacuteEr.build(s[secEacuteEr]);
    x.etre.build(s[secEtre]);
    x.etreAvoir.build(s[secEtreAvoir]);
    x.finir.build(s[secFinir]);
}

kit::IndexedSections<Index>& indexed()
{
    static kit::IndexedSections<Index> index(frenchData().sectionLists, SectionCountFra, &build);
    return index;
}
} // namespace


const Index& current() { return indexed().current(); }

} // namespace fraindex

// ---- Accessors ------------------------------------------------------------------

namespace {
// The stored text of a cell; null where the cell does not exist. A double
// form is stored as "A / B".
const QString* storedForm(const TFrenchEngine& e, TMode Mode, TTense Tense, TPerson Person)
{
    if (Person < 0 || Person >= PersonCount) return nullptr;
    const QString* text = nullptr;
    switch (Mode) {
    case 0: {
        static constexpr int slotOf[8] = {sfPresent, sfImparfait, sfFutur, sfPasseSimple, sfPasseCompose,
                                         sfPlusQueParfait, sfFuturAnterieur, sfPasseAnterieur};
        if (Tense >= 0 && Tense < 8) text = &e.forms[slotOf[Tense]][Person];
        break;
    }
    case 1: {
        static constexpr int slotOf[4] = {sfSubjPresent, sfSubjImparfait, sfSubjPasse, sfSubjPlusQueParfait};
        if (Tense >= 0 && Tense < 4) text = &e.forms[slotOf[Tense]][Person];
        break;
    }
    case 2:
        if (Tense == 0) text = &e.forms[sfConditionnel][Person];
        else if (Tense == 1) text = &e.forms[sfConditionnelPasse][Person];
        break;
    case 3:
        if (Tense == 0) text = Person < 3 ? &e.presentParticiple : &e.presentParticiplePlural;
        else if (Tense == 1) text = &e.pastParticiple[Person < 3 ? 0 : 1];
        break;
    case 4:
        if (Tense == 0) text = Person < 3 ? &e.gerund : &e.gerundPlural;
        break;
    case 5:
        if (Tense == 0) text = &e.forms[sfImperatif][Person];
        break;
    default:
        break;
    }
    return text;
}

QString expandedForm(const TFrenchEngine& e, const QString& text)
{
    kit::TDoubleFormRules rules;
    rules.shareElisionAndHyphen = e.reflexive;
    rules.squeezeBeforeHyphen = true;
    return kit::expandDoubleForm(text, rules);
}
} // namespace

namespace {
// A participle or gerund of a reflexive verb is kept with the pronoun of the
// third person (se lavant, s'étant assis, en s'en allant); in the row of
// another person it takes that person's: m'étant assis, en nous lavant.
bool takesPersonsPronoun(const TFrenchEngine& e, TMode Mode, TPerson Person)
{
    return e.reflexive && (Mode == 3 || Mode == 4) && Person != 2 && Person != 5;
}

QString withPersonsPronoun(const QString& text, TPerson Person)
{
    QStringList alternatives = text.split(QStringLiteral(", "));
    for (QString& a : alternatives) {
        const QString lead = a.startsWith(QLatin1String("en s'")) || a.startsWith(QLatin1String("en se ")) ? QStringLiteral("en ") : QString();
        const QStringView rest = QStringView(a).mid(lead.size());
        qsizetype pronoun = 0;
        if (rest.startsWith(QLatin1String("s'"))) pronoun = 2;
        else if (rest.startsWith(QLatin1String("se "))) pronoun = 3;
        if (pronoun) a = lead + funcAddReflexivePronounFra(rest.mid(pronoun).toString(), Person);
    }
    return alternatives.join(QStringLiteral(", "));
}
} // namespace

QString funcGetFormFra(const TFrenchEngine& e, TMode Mode, TTense Tense, TPerson Person)
{
    const QString* text = storedForm(e, Mode, Tense, Person);
    if (!text) return QString();
    if (e.thirdPersonsOnly && takesPersonsPronoun(e, Mode, Person)) return kit::dash();
    const QString form = !e.doubleForms || !kit::containsChar(*text, u'/') ? *text : expandedForm(e, *text);
    return takesPersonsPronoun(e, Mode, Person) ? withPersonsPronoun(form, Person) : form;
}

QStringView funcFormViewFra(TFrenchEngine& e, TMode Mode, TTense Tense, TPerson Person)
{
    const QString* text = storedForm(e, Mode, Tense, Person);
    if (!text) return {};
    if (e.thirdPersonsOnly && takesPersonsPronoun(e, Mode, Person)) return kit::dash();
    if (takesPersonsPronoun(e, Mode, Person)) {
        e.expandedView = funcGetFormFra(e, Mode, Tense, Person);
        return e.expandedView;
    }
    // Most cells hold one form.
    if (!e.doubleForms || !kit::containsChar(*text, u'/')) return *text;
    e.expandedView = expandedForm(e, *text);
    return e.expandedView;
}

namespace {

bool isElidingVowel(QChar c)
{
    switch (c.unicode()) {
    case u'a': case u'à': case u'â': case u'e': case u'é': case u'è': case u'ê': case u'ë':
    case u'i': case u'í': case u'ì': case u'î': case u'ï': case u'o': case u'ó': case u'ò': case u'ô':
    case u'u': case u'ú': case u'ù': case u'û': case u'ü': case u'œ': case u'æ':
        return true;
    default:
        return false;
    }
}

// The common verbs that begin with an h aspiré; their forms take "je",
// "me", "te", "se" in full. haïr, hennir and honnir go like finir, the
// others are -er verbs.
const char* const hAspireVerbs[] = {
    "hâbler", "hacher", "hachurer", "haïr", "haler", "hâler", "haleter", "handicaper", "hanter",
    "happer", "haranguer", "harasser", "harceler", "harnacher", "harponner", "hasarder", "hâter",
    "hausser", "haver", "héler", "hennir", "hérisser", "hérissonner", "herser", "heurter", "hiérarchiser",
    "hisser", "hocher", "hongrer", "honnir", "hoqueter", "houblonner", "houer", "houspiller", "housser",
    "hucher", "huer", "hululer", "hurler", "hutter", "hameçonner"};

// A word without the accents and doubled l or t that tell the forms of one
// stem apart (hèle, hélons; hoquette, hoquetons; haïs, hais).
QString skeleton(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar c : word) {
        switch (c.unicode()) {
        case u'à': case u'â': c = QLatin1Char('a'); break;
        case u'é': case u'è': case u'ê': case u'ë': c = QLatin1Char('e'); break;
        case u'î': case u'ï': c = QLatin1Char('i'); break;
        default: break;
        }
        if ((c == QLatin1Char('l') || c == QLatin1Char('t')) && !out.isEmpty() && out.back() == c) continue;
        out += c;
    }
    return out;
}

// The skeletons of every simple form and participle of the h-aspiré verbs.
const QSet<QString>& hAspireForms()
{
    static const QSet<QString> forms = [] {
        static const char* const er[] = {
            "e", "es", "ent", "ons", "ez", "ais", "ait", "ions", "iez", "aient", "erai", "eras", "era", "erons",
            "erez", "eront", "erais", "erait", "erions", "eriez", "eraient", "ai", "as", "a", "âmes", "âtes",
            "èrent", "asse", "asses", "ât", "assions", "assiez", "assent", "ant", "é", "ée", "és", "ées"};
        static const char* const finir[] = {
            "is", "it", "issons", "issez", "issent", "issais", "issait", "issions", "issiez", "issaient", "isse",
            "isses", "irai", "iras", "ira", "irons", "irez", "iront", "irais", "irait", "irions", "iriez",
            "iraient", "îmes", "îtes", "irent", "ît", "issant", "i", "ie", "is", "ies"};
        QSet<QString> s;
        for (const char* v : hAspireVerbs) {
            const QString verb = QString::fromUtf8(v);
            const QString stem = skeleton(QStringView(verb).chopped(2));
            auto add = [&](const auto& endings) {
                for (const char* e : endings) s.insert(stem + skeleton(QString::fromUtf8(e)));
            };
            if (verb.endsWith(QLatin1String("er"))) add(er);
            else add(finir);
        }
        return s;
    }();
    return forms;
}

// Whether a form begins with an h aspiré: its first word is a form of one
// of those verbs (hais, hâte, hurlant), whatever verb was conjugated last.
bool beginsWithHAspire(QStringView form)
{
    if (form.isEmpty() || form[0] != QLatin1Char('h')) return false;
    qsizetype end = 0;
    while (end < form.size() && form[end] != QLatin1Char(' ') && form[end] != QLatin1Char('-')) ++end;
    return hAspireForms().contains(skeleton(form.left(end)));
}

// A form elides the pronoun before it: it begins with a vowel, or with an h
// muet followed by a vowel.
bool elides(const QString& form)
{
    if (form.isEmpty()) return false;
    if (isElidingVowel(form[0])) return true;
    return form[0] == QLatin1Char('h') && form.size() >= 2 && isElidingVowel(form[1]) && !beginsWithHAspire(form);
}

} // namespace

QString funcGetPronounFra(const QString& Form, TMode Mode, TPerson Person, bool Masculine)
{
    if (Form.isEmpty() || Mode < 0 || Mode > 2) return QString();
    const bool subjunctive = Mode == 1;
    switch (Person) {
    case 0:
        if (elides(Form)) return subjunctive ? QStringLiteral("que j'") : QStringLiteral("j'");
        return subjunctive ? QStringLiteral("que je ") : QStringLiteral("je ");
    case 1: return subjunctive ? QStringLiteral("que tu ") : QStringLiteral("tu ");
    case 2:
        if (Masculine) return subjunctive ? QStringLiteral("qu'il ") : QStringLiteral("il ");
        return subjunctive ? QStringLiteral("qu'elle ") : QStringLiteral("elle ");
    case 3: return subjunctive ? QStringLiteral("que nous ") : QStringLiteral("nous ");
    case 4: return subjunctive ? QStringLiteral("que vous ") : QStringLiteral("vous ");
    case 5:
        if (Masculine) return subjunctive ? QStringLiteral("qu'ils ") : QStringLiteral("ils ");
        return subjunctive ? QStringLiteral("qu'elles ") : QStringLiteral("elles ");
    default: return QString();
    }
}

QString funcAddReflexivePronounFra(const QString& Form, TPerson Person)
{
    static const TPersonForms elided = {QStringLiteral("m'"), QStringLiteral("t'"), QStringLiteral("s'"),
                                        QStringLiteral("nous "), QStringLiteral("vous "), QStringLiteral("s'")};
    static const TPersonForms full = {QStringLiteral("me "), QStringLiteral("te "), QStringLiteral("se "),
                                      QStringLiteral("nous "), QStringLiteral("vous "), QStringLiteral("se ")};
    const TPersonForms& set = elides(Form) ? elided : full;
    if (Person < 0 || Person >= PersonCount) return Form;
    QString result;
    kit::set(result, {set[Person], Form});
    return result;
}

namespace {
bool startsWithDeterminer(const QString& complement)
{
    if (complement.startsWith(QLatin1String("l'")) || complement.startsWith(QLatin1String("l’"))) return true;
    const QStringView first = QStringView(complement).left(complement.indexOf(QLatin1Char(' ')));
    for (const char16_t* d : {u"le", u"la", u"les", u"un", u"une", u"des", u"du", u"de", u"mon", u"ma", u"mes", u"ton",
                              u"ta", u"tes", u"son", u"sa", u"ses", u"notre", u"nos", u"votre", u"vos", u"leur",
                              u"leurs", u"ce", u"cet", u"cette", u"ces"})
        if (first == QStringView(d)) return first != QStringView(u"de") || complement.startsWith(QLatin1String("de la ")) ||
                                            complement.startsWith(QLatin1String("de l'"));
    return false;
}
} // namespace

QString funcGetAuxiliaryFra(const QString& Verb)
{
    // A verb in both lists takes être first and avoir beside it (il est
    // monté, il a monté les valises); one in [ÊTRE_AVOIR] alone avoir first
    // (il a accouru, il est accouru).
    const fraindex::Index& x = fraindex::current();
    const bool etre = x.etre.contains(Verb), both = x.etreAvoir.contains(Verb);
    if (etre) return both ? QStringLiteral("être/avoir") : QStringLiteral("être");
    if (both) return QStringLiteral("avoir/être");
    return QStringLiteral("avoir");
}

QString funcGetAuxiliaryFra(const QString& Verb, const QString& Complement)
{
    // An expression the lists name whole decides for itself: passer devant
    // takes être alone (il est passé devant).
    if (!Complement.isEmpty()) {
        const fraindex::Index& x = fraindex::current();
        const QString whole = Verb + QLatin1Char(' ') + Complement;
        if (x.etre.contains(whole) || x.etreAvoir.contains(whole)) return funcGetAuxiliaryFra(whole);
    }
    QString aux = funcGetAuxiliaryFra(Verb);
    // A complement that begins with a determiner is the direct object, with
    // which a verb of both auxiliaries takes avoir (monter les valises: il a
    // monté les valises; sortir le chien, passer un examen).
    if (aux.contains(QLatin1Char('/')) && startsWithDeterminer(Complement)) aux = QStringLiteral("avoir");
    return aux;
}

QString funcGetSpecialsFra(const QString& Model, const QString& Verb)
{
    if (Model == Verb) return uiTexts().IrregularVerb.trimmed();
    if (Model != QLatin1String("-")) return Model.trimmed();
    return QStringLiteral("-");
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextFra(const QString& TopicName)
{
    static const kit::HelpContexts contexts = [] {
        kit::HelpContexts map("IDH_fra_");
        map.add("common_reflx_example", 1007);
        map.add("common_pass_example", 1009);
        map.addRange({"er", "re", "ir", "ir2", "eer", "eer2"}, 2001);
        map.addRange({"aindre", "aire", "aitre", "ayer", "cer", "cevoir", "clure", "crire", "croitre", "eindre", "eler",
                      "enir", "eter", "ffrir", "ger", "ire", "oindre", "oyer", "querir", "soudre", "uire", "uyer"},
                     2007);
        map.addRange({"aller", "asseoir", "avoir", "battre", "boire", "bouillir", "choir", "clore", "croire",
                      "croitre2", "coudre", "courir", "cueillir", "devoir", "dire", "dormir", "envoyer", "etre",
                      "faillir", "faire", "falloir", "frire", "fuir", "gesir", "hair", "lire", "maudire", "mettre",
                      "moudre", "mourir", "mouvoir", "naitre", "ouvrir", "pleuvoir", "pourvoir", "pouvoir", "prendre",
                      "prevoir", "raire", "rire", "rompre", "saillir", "savoir", "servir", "suivre", "surseoir",
                      "vaincre", "valoir", "vetir", "vivre", "voir", "vouloir"},
                     2029);
        return map;
    }();
    return contexts.value(TopicName);
}

// ---- Descriptor ------------------------------------------------------------------

romance::TFormsTarget TFrenchEngine::target()
{
    romance::TFormsTarget x;
    x.forms = forms.data();
    x.markRows = MarkRowOfSlotFra.data();
    x.nonFinite = {&presentParticiple, &pastParticiple[0], nullptr, nullptr};
    x.nonFiniteMark = {2, 3, -1, -1};
    x.marks = &out.irregularMarks;
    x.marksNonFinite = &out.irregularMarksNonFinite;
    return x;
}

void writeResultFieldsFra(const TFrenchEngine& e, TConjugation& r)
{
    // Copied into the result's own buffers: the engine's strings stay
    // unshared and are rewritten in place by its next conjugation.
    r.forms = e.forms;
    r.reflexive = e.reflexive;
    if (e.reflexiveEn) r.reflexiveParticle = QStringLiteral("en");
    else r.reflexiveParticle.clear();
    kit::set(r.auxiliary, {e.perfectAuxiliary});
    kit::set(r.presentParticiple, {e.presentParticiple});
    kit::set(r.pastParticiple, {e.pastParticiple[0]});
    kit::set(r.gerund, {e.gerund});
}

// ---- The engine -------------------------------------------------------------------

TFrenchEngine::TFrenchEngine() : TEngine(lgFra) { out.language = lgFra; }

const TConjugation& TFrenchEngine::conjugate(const TConjugationRequest& request)
{
    thirdPersonsOnly = false;
    rowAuxiliary = request.auxiliary;
    return kit::conjugateInto(*this, out, request, funcConjugateFra, writeResultFieldsFra);
}

QString TFrenchEngine::form(TMode mode, TTense tense, TPerson person) const
{
    return funcGetFormFra(*this, mode, tense, person);
}

QStringView TFrenchEngine::formView(TMode mode, TTense tense, TPerson person)
{
    return funcFormViewFra(*this, mode, tense, person);
}

QString TFrenchEngine::auxiliary(const QString& verb) { return funcGetAuxiliaryFra(verb); }

QString TFrenchEngine::specials(const QString& verb) const { return funcGetSpecialsFra(out.irregularModel, verb); }

QString TFrenchEngine::patternPage(const TTopicFacts& facts) const { return funcPatternPageFra(facts); }

const TLanguageModule& frenchModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgFra;
        d.conjugates = true;
        d.builtInLists = {{frenchData().modelVerbs.data(), int(frenchData().modelVerbs.size())}, {frenchData().modelEndings.data(), int(frenchData().modelEndings.size())}};
        d.sectionHeaders = {QStringLiteral("[ELER]"),  QStringLiteral("[ETER]"),       QStringLiteral("[EER]"),
                            QStringLiteral("[ÉER]"),   QStringLiteral("[ÊTRE]"),       QStringLiteral("[ÊTRE_AVOIR]"),
                            QStringLiteral("[FINIR]")};
        addLaterSections(d);
        d.sections = &frenchData().sectionLists;
        d.initTables = &procInitTablesFra;
        d.loadSettings = &procLoadSettingsFra;
        d.makeEngine = [] { return std::unique_ptr<TEngine>(new TFrenchEngine); };
        d.getPronoun = [](const TEngineSettings&, const QString& f, TMode m, TPerson p, bool mas) { return funcGetPronounFra(f, m, p, mas); };
        d.getHelpContext = &funcGetHelpContextFra;
        d.reflexiveBefore = &funcAddReflexivePronounFra;
        d.options.persPron = true;
        d.options.checkSymbols = true;
        return d;
    }();
    return m;
}
