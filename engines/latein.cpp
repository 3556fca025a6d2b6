// Latin engine: settings, captions and name tables, the settings
// sections with their look-up index, the accessors read after a conjugation,
// the help contexts and the descriptor.
#include "engines/latein.h"

#include "language/strutil.h"
#include "language/uitexts.h"

#include <QHash>

TLatinData& latinData()
{
    static TLatinData data;
    return data;
}

// ---- Captions and name tables --------------------------------------------------

void procInitTablesLat()
{
    if (uiGerman())
        kit::writeCaptions({"Indikativ", "Konjunktiv"},
                           {{0, 0, "Präsens"}, {0, 1, "Imperfekt"}, {0, 2, "Futur I"}, {0, 4, "Perfekt"},
                            {0, 5, "Plusquamperfekt"}, {0, 6, "Futur II"}, {1, 0, "Präsens"}, {1, 1, "Imperfekt"},
                            {1, 2, "Perfekt"}, {1, 3, "Plusquamperfekt"}, {3, 0, "Partizip Präsens"},
                            {3, 1, "Partizip Futur"}, {3, 2, "Partizip Perfekt Passiv"}, {4, 0, "Gerundium"},
                            {4, 1, "Gerundiv"}, {5, 0, "Imperativ I"}, {5, 1, "Imperativ II"}, {6, 0, "Supinum I"},
                            {6, 1, "Supinum II"}},
                           {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});
    else
        kit::writeCaptions({"Indicative", "Subjunctive"},
                           {{0, 0, "Present"}, {0, 1, "Imperfect"}, {0, 2, "Future I"}, {0, 4, "Perfect"},
                            {0, 5, "Pluperfect"}, {0, 6, "Future II"}, {1, 0, "Present"}, {1, 1, "Imperfect"},
                            {1, 2, "Perfect"}, {1, 3, "Pluperfect"}, {3, 0, "Present Participle"},
                            {3, 1, "Future Participle"}, {3, 2, "Perfect Passive Participle"}, {4, 0, "Gerund"},
                            {4, 1, "Gerundive"}, {5, 0, "Imperative I"}, {5, 1, "Imperative II"}, {6, 0, "Supine I"},
                            {6, 1, "Supine II"}},
                           {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});

    static const char* const models[ModelVerbCountLat] = {"fieri", "ire",       "malle",    "nolle", "odisse",
                                                          "patefieri", "posse", "prodesse", "velle"};
    for (int i = 0; i < ModelVerbCountLat; ++i) latinData().modelVerbs[i] = QString::fromLatin1(models[i]);
    static const char* const bases[CompoundBaseCountLat] = {
        "cedere",   "cipere",   "currere", "dicere",  "ducere",   "esse",      "facere",    "ferre",    "ficere",
        "figere",   "fodere",   "fringere", "fundere", "ire",     "iungere",   "ludere",    "mittere",  "pellere",
        "petere",   "picere",   "ponere",  "primere", "rumpere",  "scendere",  "scindere",  "scribere", "sentire",
        "sidere",   "solvere",  "sternere", "stituere", "stringere", "struere", "sumere",   "tegere",   "tendere",
        "texere",   "trahere",  "vehere",  "vellere", "venire",   "vertere",   "volvere"};
    for (int i = 0; i < CompoundBaseCountLat; ++i) latinData().compoundBases[i] = QString::fromLatin1(bases[i]);
}

// ---- Settings ------------------------------------------------------------------

namespace latindex {

namespace {

struct Index {
    std::array<QHash<QString, TPrincipalPartsLat>, SectionCountLat> sections;
};

QString field(QStringView text)
{
    const QStringView t = kit::trimmed(text);
    return t.isEmpty() ? kit::dash() : t.toString();
}

// Takes the text up to the first comma of rest as one field; rest keeps what
// follows that comma, or stays as it is when it has none.
QString takeField(QStringView& rest)
{
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0) return kit::dash();
    const QString f = field(rest.left(comma));
    rest = kit::trimmed(rest.mid(comma + 1));
    return f;
}

void build(Index& x, const TSectionLists& lists)
{
    for (int s = 0; s < SectionCountLat; ++s) {
        auto& map = x.sections[s];
        map.clear();
        for (const QString& entry : lists[s]) {
            const qsizetype comma = entry.indexOf(QLatin1Char(','));
            if (comma < 0) continue;
            const QString key = kit::trimmed(QStringView(entry).left(comma)).toString();
            if (key.isEmpty() || map.contains(key)) continue;
            QStringView rest = kit::trimmed(QStringView(entry).mid(comma + 1));
            TPrincipalPartsLat parts;
            parts.present = takeField(rest);
            parts.perfect = takeField(rest);
            parts.participle = field(rest);
            map.insert(key, parts);
        }
    }
}

kit::IndexedSections<Index>& indexed()
{
    static kit::IndexedSections<Index> index(latinData().sectionLists, SectionCountLat, &build);
    return index;
}

} // namespace

const TPrincipalPartsLat* find(TSectionLat sec, const QString& verb)
{
    const auto& map = indexed().current().sections[sec];
    const auto it = map.constFind(verb);
    return it == map.constEnd() ? nullptr : &it.value();
}

} // namespace latindex

void procLoadSettingsLat()
{
    kit::loadSectionLists(lgLat, latinData().sectionLists, latinData().sectionCounts.data(), SectionCountLat);
}

// ---- Accessors ------------------------------------------------------------------

QString TLatinEngine::declined(const QString& masculineSingular, TPerson Person) const
{
    // The endings of the perfect passive participle: -us, -a, -i, -ae by the
    // gender conjugated and the number of the person; a form of another
    // ending (the neuter eundum of ire) stays as it is.
    const bool plural = Person >= 3;
    if (m_masculine && !plural) return masculineSingular;
    const QLatin1String ending = m_masculine ? QLatin1String("i") : plural ? QLatin1String("ae") : QLatin1String("a");
    // The last word of each alternative: a complement before it (gratias
    // acturus) keeps its form, a predicate adjective (sollicitus futurus)
    // agrees as well.
    QStringList alternatives = masculineSingular.split(QLatin1Char('/'));
    for (QString& a : alternatives) {
        const qsizetype end = a.size() - (a.endsWith(QLatin1Char(' ')) ? 1 : 0);
        if (end > 2 && QStringView(a).left(end).endsWith(QLatin1String("us")) &&
            (end == 3 || a[end - 3] != QLatin1Char(' ')))
            a = a.left(end - 2) + ending + a.mid(end);
        const qsizetype blank = a.indexOf(QLatin1Char(' '));
        if (m_agreeingComplement && blank > 2 && QStringView(a).left(blank).endsWith(QLatin1String("us")))
            a = a.left(blank - 2) + ending + a.mid(blank);
        // A comparative made the subject's own (certior faciendus) has one
        // form for both genders: certiores in the plural.
        if (plural && blank > 3 && QStringView(a).left(blank).endsWith(QLatin1String("ior")))
            a.insert(blank, QLatin1String("es"));
    }
    return alternatives.join(QLatin1Char('/'));
}

QString TLatinEngine::presentParticiplePlural(const QString& singular) const
{
    // amans, monens, audiens: amantes, monentes, audientes; the ire family
    // (iens, abiens, gerund eundi): euntes, abeuntes. The last word of each
    // alternative: a complement before it (gratias agens) keeps its form.
    const bool ireFamily = m_result.gerund.endsWith(QLatin1String("eundi"));
    QStringList alternatives = singular.split(QLatin1Char('/'));
    for (QString& a : alternatives) {
        const qsizetype end = a.size() - (a.endsWith(QLatin1Char(' ')) ? 1 : 0);
        const QStringView word = QStringView(a).left(end);
        if (ireFamily && word.endsWith(QLatin1String("iens")))
            a = a.left(end - 4) + QLatin1String("euntes") + a.mid(end);
        else if (word.endsWith(QLatin1String("ns")))
            a = a.left(end - 1) + QLatin1String("tes") + a.mid(end);
    }
    return alternatives.join(QLatin1Char('/'));
}

QString TLatinEngine::form(TMode Mode, TTense Tense, TPerson Person) const
{
    if (Person < 0 || Person >= PersonCount) return QString();
    QString value;
    switch (Mode) {
    case 0: {
        static constexpr int slotOfTense[TenseCount] = {slPresLat, slImpfLat, slFut1Lat, -1, slPerfLat, slPlupLat, slFut2Lat, -1};
        if (Tense < 0 || Tense >= TenseCount || slotOfTense[Tense] < 0) return QString();
        value = FormsLat[slotOfTense[Tense]][Person];
        break;
    }
    case 1:
        if (Tense < 0 || Tense > 3) return QString();
        value = FormsLat[slSubjPresLat + Tense][Person];
        break;
    case 3:
        if (Tense == 0) value = Person < 3 ? m_result.presentParticiple : presentParticiplePlural(m_result.presentParticiple);
        else if (Tense == 1) value = declined(m_result.latin.futureParticiple, Person);
        else if (Tense == 2) value = PerfectParticipleLat[Person < 3 ? 0 : 1];
        else return QString();
        break;
    case 4:
        if (Tense == 0) value = m_result.gerund;
        else if (Tense == 1) value = declined(m_result.latin.gerundive, Person);
        else return QString();
        break;
    case 5:
        if (Tense != 0 && Tense != 1) return QString();
        value = str::trim(FormsLat[slImp1Lat + Tense][Person]);
        break;
    case 6:
        if (Tense == 0) value = m_result.latin.supineI;
        else if (Tense == 1) value = m_result.latin.supineII;
        else return QString();
        break;
    default:
        return QString();
    }
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    if (slash < 0) return value;
    QString r = str::trim(value.left(slash) + QStringLiteral(", ") + value.mid(slash + 1));
    while (r.contains(QLatin1String("  "))) r.replace(QLatin1String("  "), QLatin1String(" "));
    while (r.contains(QLatin1String(" ,"))) r.replace(QLatin1String(" ,"), QLatin1String(","));
    return r;
}

QString TLatinEngine::specials(const QString& Verb) const
{
    if (m_result.irregularModel == Verb) return str::trim(uiTexts().IrregularVerb);
    if (m_result.irregularModel != QLatin1String("-")) return str::trim(m_result.irregularModel);
    return QStringLiteral("-");
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextLat(const QString& TopicName)
{
    static const kit::HelpContexts contexts = [] {
        kit::HelpContexts map("IDH_lat_");
        map.add("common_5", 1005);
        static const char* const patterns[45] = {
            "regular_are", "regular_ere", "regular_shortvoc", "regular_cons", "regular_ire", "cedere",  "cipere",
            "currere",     "dicere",      "ducere",           "facere",       "ficere",      "figere",  "fodere",
            "fringere",    "fundere",     "iungere",          "ludere",       "mittere",     "pellere", "petere",
            "picere",      "ponere",      "primere",          "rumpere",      "scendere",    "scindere", "scribere",
            "sentire",     "sidere",      "solvere",          "sternere",     "stituere",    "stringere", "struere",
            "sumere",      "tegere",      "tendere",          "texere",       "trahere",     "vehere",  "vellere",
            "venire",      "vertere",     "volvere"};
        for (int voice = 1; voice <= 2; ++voice)
            for (int i = 0; i < 45; ++i)
                map.add(QString::fromLatin1(patterns[i]) + QString::number(voice), (voice == 1 ? 2001 : 2046) + i);
        map.addRange({"esse", "ferre1", "ferre2", "fieri", "ire", "malle", "nolle", "odisse", "posse", "prodesse", "velle"},
                     2101);
        map.addRange({"hortari", "vereri", "aggredi", "elabi", "moliri", "audere", "solere", "fidere", "reverti"}, 2201);
        map.addRange({"list_are", "list_ere", "list_shortvoc", "list_cons", "list_ire", "list_esse", "list_ferre",
                      "list_ire2"},
                     3001);
        return map;
    }();
    return contexts.value(TopicName);
}

QString noActiveHeaderLat() { return QStringLiteral("[SINE_ACTIVO]"); }

QString presentPassiveHeaderLat() { return QStringLiteral("[PASSIVUM_SINE_SUPINO]"); }

// ---- Descriptor ------------------------------------------------------------------

namespace {
std::unique_ptr<TEngine> makeLatinEngine() { return std::make_unique<TLatinEngine>(); }
} // namespace

const TLanguageModule& latinModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgLat;
        d.conjugates = true;
        // The search also finds the two defectives conjugated beside odisse.
        static const QString defectives[] = {QStringLiteral("coepisse"), QStringLiteral("meminisse")};
        d.builtInLists = {{latinData().modelVerbs.data(), int(latinData().modelVerbs.size())},
                          {defectives, int(std::size(defectives))},
                          {latinData().compoundBases.data(), int(latinData().compoundBases.size())}};
        d.sectionHeaders = {QStringLiteral("[ARE]"),          QStringLiteral("[ERE]"),
                            QStringLiteral("[IRE]"),          QStringLiteral("[KURZ_VOKAL_KONJ]"),
                            QStringLiteral("[KONS_KONJ]"),    QStringLiteral("[IRREG_ESSE]"),
                            QStringLiteral("[IRREG_FERRE]"),  QStringLiteral("[IRREG_IRE]")};
        addLaterSections(d);
        // Lists that came later still: a file from before them is whole.
        d.laterSections << noActiveHeaderLat() << presentPassiveHeaderLat();
        d.sectionHeaders << noActiveHeaderLat() << presentPassiveHeaderLat();
        d.sections = &latinData().sectionLists;
        d.initTables = &procInitTablesLat;
        d.loadSettings = &procLoadSettingsLat;
        d.makeEngine = &makeLatinEngine;
        d.getHelpContext = &funcGetHelpContextLat;
        d.commonPagesFirst = false;
        return d;
    }();
    return m;
}
