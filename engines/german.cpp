// German engine: settings, captions and model-verb names, the settings
// sections with their look-up indexes, and the accessors read after a
// conjugation.
#include "engines/german.h"

#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/german_index.h"
#include "engines/langmodule.h"
#include "engines/settingsfile.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>

TGermanData& germanData()
{
    static TGermanData data;
    return data;
}

// ---- Captions and model verbs ------------------------------------------------

void procInitTablesGer()
{
    kit::writeCaptions({"Indikativ", "Konjunktiv", "Konditional"},
                       {{0, 0, "Präsens"},       {0, 1, "Präteritum"},      {0, 2, "Futur I"},
                        {0, 4, "Perfekt"},       {0, 5, "Plusquamperfekt"}, {0, 6, "Futur II"},
                        {1, 0, "Konjunktiv I"},  {1, 1, "Konjunktiv II"},   {1, 2, "Perfekt"},
                        {1, 3, "Plusquamperfekt"}, {1, 4, "Futur I"},       {1, 5, "Futur II"},
                        {2, 0, "Konditional I"}, {2, 1, "Konditional II"},  {3, 0, "Partizip I"},
                        {3, 1, "Partizip II"},   {4, 0, "Gerundium"},       {5, 0, "Imperativ"}},
                       {"Singular I", "Singular II", "Singular III", "Plural I", "Plural II", "Plural III"});

    static const char* const names[ModelVerbCountGer] = {
        "blasen", "befehlen", "bergen", "bersten", "braten", "brechen", "brennen", "bringen", "denken",
        "dreschen", "dürfen", "empfehlen", "erlöschen", "erschrecken", "essen", "fahren", "fallen", "fangen",
        "fechten", "flechten", "fressen", "gebären", "geben", "gehen", "gelten", "glimmen", "graben", "haben",
        "halten", "hauen", "helfen", "kennen", "geschehen", "klimmen", "können", "laden", "lassen", "laufen",
        "leiden", "lesen", "mahlen", "messen", "mögen", "müssen", "nehmen", "nennen", "quellen", "raten",
        "rennen", "salzen", "saufen", "schallen", "schelten", "schlafen", "schlagen", "schmelzen", "schneiden",
        "schrecken", "schwellen", "schwimmen", "sehen", "sein", "senden", "sieden", "sitzen", "sollen",
        "spalten", "sprechen", "stechen", "stehen", "stehlen", "sterben", "stoßen", "tragen", "treffen",
        "treten", "triefen", "tun", "verderben", "vergessen", "verlöschen", "wachsen", "waschen", "wenden",
        "werben", "werfen", "wissen", "werden", "wollen", "ziehen"};
    for (int i = 0; i < ModelVerbCountGer; ++i) germanData().modelVerbs[i] = QString::fromUtf8(names[i]);
}

// ---- Settings ------------------------------------------------------------------

QString nounInFrontHeaderGer() { return QStringLiteral("[GE_NACH_NOMEN]"); }
QString weakBesideHeaderGer() { return QStringLiteral("[AUCH_SCHWACH]"); }

void procLoadSettingsGer()
{
    kit::loadSectionLists(lgGer, germanData().sectionLists, germanData().sectionCounts.data(), SectionCountGer);
}

namespace gerindex {

namespace {
void build(Index& x, const TSectionLists& s)
{
    x.prepositions.build(s[secPraepositionen]);
    QStringList nouns;
    for (const QString& entry : s[secPraepositionen])
        if (!entry.isEmpty() && entry.at(0).isUpper()) nouns.append(str::lower(entry));
    x.nounParticles.build(nouns);
    // "übertreten, sein": inseparable first (übertritt, hat übertreten), and
    // separable too with that auxiliary (tritt über, ist übergetreten). A
    // separable verb with haben has a passive unless "kein Passiv" follows
    // (überragen, haben, kein Passiv: der Balken ragt über); "trennbar
    // zuerst" puts the separable verb first where it is the commoner
    // (umstellen, haben, trennbar zuerst: stellt um, umstellt).
    QStringList notSeparated;
    kit::buildNotSeparated(s[secPraepIgnorieren], {u"haben", u"sein", u"kein passiv", u"trennbar zuerst"}, notSeparated, x.separableToo);
    x.prepIgnore.build(notSeparated);
    x.verbPrefixes.build(s[secVerbPrefixe]);
    x.prefixIgnore.build(s[secPrefixIgnorieren]);
    x.strongIgnore.build(s[secStarkeIgnorieren]);
    x.sein.build(s[secSein]);
    kit::buildAuxiliaryList(s[secSeinHaben], u"haben", x.seinHaben, x.habenFirst);
    x.reflexiveDative.build(s[secReflexivDativ]);
    x.strong.build(s[secStarkeVerben]);
    QStringList known = modelVerbNamesGer();
    for (const QString& entry : s[secStarkeVerben]) known.append(kit::splitKeyedEntry(entry).key);
    // The weak verbs an adjective of the result is joined to (sattmachen,
    // ruhigstellen, trockenlegen, schönreden, kleinkriegen, schwarzmalen,
    // weichkochen, wachrütteln).
    for (const char* v : {"machen", "stellen", "legen", "reden", "rechnen", "kriegen", "malen", "kochen", "färben",
                          "putzen", "rütteln", "küssen"})
        known.append(QString::fromUtf8(v));
    x.knownVerbs.build(known);
    // "bruchlanden, bruch": the verb and the noun it begins with. A file
    // from before the list has none.
    x.nounInFront.clear();
    const qsizetype at = settingsSectionHeaders(lgGer).indexOf(nounInFrontHeaderGer());
    if (at >= 0 && size_t(at) < s.size())
        for (const QString& entry : s[size_t(at)]) {
            const kit::KeyedEntry e = kit::splitKeyedEntry(entry);
            const QString verb = str::lower(kit::trimmed(e.key).toString());
            const QString& noun = e.fields[0];
            if (!noun.isEmpty() && verb.size() > noun.size() && verb.startsWith(noun) && !x.nounInFront.contains(verb))
                x.nounInFront.insert(verb, noun.size());
        }
    const qsizetype beside = settingsSectionHeaders(lgGer).indexOf(weakBesideHeaderGer());
    QStringList besideYes, besideNo;
    if (beside >= 0 && size_t(beside) < s.size())
        for (const QString& entry : s[size_t(beside)]) {
            const kit::KeyedEntry e = kit::splitKeyedEntry(entry);
            (e.fields[0] == QLatin1String("-") ? besideNo : besideYes).append(str::lower(kit::trimmed(e.key).toString()));
        }
    x.weakBeside.build(besideYes);
    x.weakBesideNot.build(besideNo);
}

kit::IndexedSections<Index>& indexed()
{
    static kit::IndexedSections<Index> index(germanData().sectionLists, SectionCountGer, &build);
    return index;
}
} // namespace

const Index& current() { return indexed().current(); }

} // namespace gerindex

// ---- Accessors ------------------------------------------------------------------

namespace {
// Slot of (mode, tense) for the moods 0 to 2; -1 where the cell does not exist.
int slotOf(TMode mode, TTense tense)
{
    static constexpr int map[3][TenseCount] = {
        {slPraesens, slPraeteritum, slFutur1, -1, slPerfekt, slPlusquamperfekt, slFutur2, -1},
        {slKonj1, slKonj2, slKonjPerfekt, slKonjPlusquamperfekt, slKonjFutur1, slKonjFutur2, -1, -1},
        {slKonditional1, slKonditional2, -1, -1, -1, -1, -1, -1}};
    if (mode < 0 || mode > 2 || tense < 0 || tense >= TenseCount) return -1;
    return map[mode][tense];
}

// The du imperative of most verbs is stored as "fahr(e)": the e may be left
// out. Shown as both forms, the short one first, each with whatever follows
// the verb ("fahr ab, fahre ab"); each of two readings so
// ("überleg, überlege, leg über, lege über"). The e may stand inside the
// word: "samm(e)le" is shown as "sammle, sammele"; "wand[e]re", whose form
// with the e is the commoner, as "wandere, wandre" (so too the ich form of
// the present and Konjunktiv I of the -eln and -ern verbs: ich wandere,
// wandre).

// Where the first marker of an e that may drop stands in d[from, to): the
// index of its bracket, or -1.
qsizetype optionalEAt(const char16_t* d, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i + 2 < to; ++i) {
        const char16_t c = d[i];
        if ((c == u'(' || c == u'[') && d[i + 1] == u'e' && d[i + 2] == (c == u'(' ? u')' : u']')) return i;
    }
    return -1;
}
} // namespace

void expandOptionalE(QString& form, QString& scratch)
{
    // Most forms hold no marker: they are read once and left as they are.
    const qsizetype n = form.size();
    const char16_t* d = reinterpret_cast<const char16_t*>(form.constData());
    if (optionalEAt(d, 0, n) < 0) return;
    // Each part between the separators ", " writes out its first marker: a
    // form of two readings holds one in each ("überleg(e), leg(e) über").
    // A part of m letters becomes 2m - 3, so twice the form is room enough.
    scratch.resize(2 * n);
    char16_t* const start = reinterpret_cast<char16_t*>(scratch.data());
    char16_t* w = start;
    auto copy = [&w, d](qsizetype from, qsizetype to) {
        if (to <= from) return;
        std::memcpy(static_cast<void*>(w), d + from, size_t(to - from) * sizeof(char16_t));
        w += to - from;
    };
    for (qsizetype begin = 0;;) {
        qsizetype end = begin;
        while (end + 1 < n && !(d[end] == u',' && d[end + 1] == u' ')) ++end;
        if (end + 1 >= n) end = n;
        const qsizetype at = optionalEAt(d, begin, end);
        if (at < 0) {
            copy(begin, end);
        } else {
            auto shortForm = [&] { copy(begin, at); copy(at + 3, end); };
            auto longForm = [&] { copy(begin, at); *w++ = u'e'; copy(at + 3, end); };
            const bool longFirst = d[at] == u'[';
            longFirst ? longForm() : shortForm();
            *w++ = u',';
            *w++ = u' ';
            longFirst ? shortForm() : longForm();
        }
        if (end == n) break;
        *w++ = u',';
        *w++ = u' ';
        begin = end + 2;
    }
    kit::set(form, {QStringView(start, w - start)});
}

QString TGermanEngine::form(TMode Mode, TTense Tense, TPerson Person) const
{
    if (Person < 0 || Person >= PersonCount) return QString();
    switch (Mode) {
    case 0:
    case 1:
    case 2: {
        const int slot = slotOf(Mode, Tense);
        return slot < 0 ? QString() : FormsGer[slot][Person];
    }
    case 3:
        if (Tense == 0) return m_result.presentParticiple;
        if (Tense == 1) return m_result.pastParticiple;
        return QString();
    case 4:
        return Tense == 0 ? m_result.gerund : QString();
    case 5:
        return Tense == 0 ? str::trim(FormsGer[slImperativ][Person]) : QString();
    default:
        return QString();
    }
}

QString funcGetPronounGer(const QString&, TMode Mode, TPerson Person, bool Masculine)
{
    static const kit::TSubjectPronouns pronouns{{{u"ich ", u"du ", u"er ", u"wir ", u"ihr ", u"sie "}}, {{nullptr, nullptr, u"sie "}}};
    return kit::subjectPronoun(pronouns, Mode, Person, Masculine);
}

QString funcGetAuxiliaryGer(const QString& Verb)
{
    const QString first = gerindex::auxiliaryName(gerindex::auxiliaryOf(Verb, gerindex::particleOf(Verb)));
    const kit::SeparableReading* separable = gerindex::separableReadingOf(Verb);
    if (!separable) return first;
    // The commoner reading's auxiliary first, as in the forms.
    const QString second = gerindex::auxiliaryName(gerindex::auxiliaryOf(*separable));
    return separable->first ? kit::auxiliaryNames(second, first) : kit::auxiliaryNames(first, second);
}

qsizetype gerindex::nounInFrontOf(const QString& verb) { return current().nounInFront.value(verb, 0); }

qsizetype gerindex::particleOf(const QString& verb)
{
    const Index& x = current();
    if (const qsizetype noun = x.nounInFront.value(verb, 0); noun > 0) return noun;
    if (x.prepIgnore.contains(verb)) return 0;
    // hinterlaufen is hinter + laufen, not hin + terlaufen.
    const qsizetype inseparable = x.verbPrefixes.longestPrefixOf(verb);
    for (qsizetype len = x.prepositions.longestPrefixOf(verb); len > inseparable;
         len = x.prepositions.longestPrefixOf(verb.left(len - 1)))
        if (funcCountVowelGroupsGer(verb.mid(len)) > 0) return len;
    return 0;
}

const kit::SeparableReading* gerindex::separableReadingOf(const QString& verb)
{
    const Index& x = current();
    const auto it = x.separableToo.constFind(verb);
    return it == x.separableToo.constEnd() ? nullptr : &*it;
}

gerindex::Auxiliary gerindex::auxiliaryOf(const kit::SeparableReading& reading)
{
    static constexpr Auxiliary byName[] = {Auxiliary::haben, Auxiliary::sein, Auxiliary::seinOrHaben, Auxiliary::habenAndSein};
    return byName[int(reading.auxiliary)];
}

QString gerindex::auxiliaryName(Auxiliary aux)
{
    switch (aux) {
    case Auxiliary::sein:
        return QStringLiteral("sein");
    case Auxiliary::seinOrHaben:
        return QStringLiteral("sein/haben");
    case Auxiliary::habenOrSein:
    case Auxiliary::habenAndSein:
        return QStringLiteral("haben/sein");
    default:
        return QStringLiteral("haben");
    }
}

namespace {
// The auxiliary the lists give the letters of v from from on, in aux; false
// where neither list names them.
bool listedFrom(const gerindex::Index& x, const QString& v, qsizetype from, gerindex::Auxiliary& aux)
{
    using gerindex::Auxiliary;
    const qsizetype len = v.size() - from;
    const bool sein = x.sein.containsView(v, from, len), both = x.seinHaben.containsView(v, from, len);
    if (both && x.habenFirst.containsView(v, from, len)) aux = Auxiliary::habenAndSein;
    else if (sein) aux = both ? Auxiliary::seinOrHaben : Auxiliary::sein;
    else if (both) aux = Auxiliary::habenOrSein;
    return sein || both;
}
} // namespace

bool gerindex::listedAuxiliary(const QString& verb, Auxiliary& aux)
{
    return listedFrom(current(), verb, 0, aux);
}

namespace {
using gerindex::Auxiliary;

bool takesBoth(Auxiliary aux) { return aux == Auxiliary::seinOrHaben || aux == Auxiliary::habenAndSein; }

// A set of the words given in UTF-8.
QSet<QString> wordSet(std::initializer_list<const char*> words)
{
    QSet<QString> s;
    for (const char* w : words) s.insert(QString::fromUtf8(w));
    return s;
}

// Verbs with both auxiliaries whose haben use has no object: the movement
// as an activity (er hat zwei Stunden geschwommen), a feeling (er hat
// gefroren), a sound (es hat gekracht), the weather or a decay (es hat
// gereift, das Holz hat gefault), or none but sich (er hat sich über den
// Graben gehangelt). A first part gives the goal or
// the result of the movement, and the compound takes sein alone (ist
// zurückgeschwommen, ist losgesegelt, ist angefroren, ist festgefroren, ist
// zusammengekracht, ist herangereift, ist angefault).
bool objectlessHaben(QStringView base)
{
    static const QSet<QString> verbs = wordSet(
        {"brausen", "bummeln", "donnern", "eilen", "faulen", "flattern", "flutschen", "frieren", "galoppieren",
         "hangeln", "hinken", "holpern", "humpeln", "irren", "joggen", "keuchen", "klappern", "kollern", "krabbeln",
         "krachen", "kreiseln", "kreisen", "kugeln", "kullern", "paddeln", "pendeln", "perlen", "poltern", "prallen",
         "prasseln", "rasen", "rasseln", "reifen", "rieseln", "rodeln", "sausen", "schlingern", "schlittern",
         "schlurfen", "schneien", "schwappen", "schwimmen", "schwirren", "segeln", "springen", "sprinten", "sprudeln", "spurten",
         "stieben", "strampeln", "surfen", "tappen", "tapsen", "taumeln", "tollen", "torkeln", "tosen", "traben", "trappeln",
         "trudeln", "vagabundieren", "wanken", "wuseln"});
    return verbs.contains(base.toString());
}

// First parts that name the result of an action on an object: before a
// verb with both auxiliaries the compound is transitive and takes haben
// alone (hat den Käfer totgetreten, das Tuch glattgezogen, den Wagen
// kaputtgefahren, die Wand vollgespritzt, hat sich festgefahren).
bool resultative(QStringView first)
{
    static const QSet<QString> parts = [] {
        QSet<QString> s;
        for (const char* p : {"blank", "breit", "dicht", "fest", "flach", "gerade", "glatt", "kaputt", "klein",
                              "krumm", "lahm", "leer", "platt", "sauber", "scharf", "schief", "stramm", "tot",
                              "trocken", "voll", "weich", "wund"})
            s.insert(QString::fromUtf8(p));
        return s;
    }();
    return parts.contains(first.toString());
}

// Verbs with both auxiliaries whose sein use needs a goal in a phrase of
// their own (das Pferd ist über den Graben gesetzt, der Fuchs ist ums Haus
// gestrichen, das Schiff ist nach Norden gesteuert, sie sind durch den Park
// gewandelt, die Farbe ist von der Wand geblättert): a first part makes them
// transitive or reflexive, and the compound takes haben alone (hat
// fortgesetzt, angestrichen, angesteuert, vorgegaukelt, angestrebt,
// eingedampft, umgewandelt, umgeblättert, hat sich ausgetobt, hat sich
// herangepirscht). A compound that keeps the movement is listed (hinwegsetzen,
// zusteuern).
bool transitiveCompounds(QStringView base)
{
    static const QSet<QString> verbs = wordSet(
        {"blättern", "brummen", "dampfen", "fegen", "gaukeln", "hetzen", "pirschen", "schlagen", "schweben", "setzen",
         "sprengen", "stampfen", "steuern", "streben", "streichen", "streifen", "toben", "wandeln", "wedeln"});
    return verbs.contains(base.toString());
}

// Verbs with both auxiliaries whose haben use moves or changes an object
// (hat den Wagen gefahren, das Fass gerollt, den Schnee geschmolzen): a
// compound that gives the direction keeps that object and both auxiliaries
// (ist weggerollt, hat das Fass weggerollt; hat die Kühe hingetrieben).
bool movesAnObject(QStringView base)
{
    static const QSet<QString> verbs = wordSet(
        {"biegen", "brechen", "fahren", "jagen", "kippen", "knicken", "reißen", "rollen", "rücken", "scheiden",
         "schießen", "schleudern", "schmelzen", "schnellen", "schwenken", "spritzen", "stoßen", "stürzen", "tauen",
         "treiben", "treten", "trocknen", "wehen", "wirbeln", "ziehen"});
    return verbs.contains(base.toString());
}

// First parts that give the direction of a movement (hinreiten, fortreiten,
// davonrudern, wegtauchen, herumkreuzen): before a verb with both
// auxiliaries the compound names a movement to somewhere and takes sein
// alone (ist hingeritten, ist davongerudert), unless its verb moves an
// object. A compound that takes an object of its own is listed with both
// (herumreiten: hat auf dem Thema herumgeritten).
bool directional(QStringView first)
{
    static const QSet<QString> parts = wordSet(
        {"davon", "empor", "entgegen", "fort", "her", "herab", "heran", "herauf", "heraus", "herbei", "herein",
         "hernieder", "herüber", "herum", "herunter", "hervor", "herzu", "hin", "hinab", "hinan", "hinauf", "hinaus",
         "hindurch", "hinein", "hinterher", "hinüber", "hinunter", "hinweg", "hinzu", "umher", "voran", "voraus",
         "vorbei", "weg"});
    return parts.contains(first.toString());
}

// The auxiliary of a compound whose verb behind first the lists give aux.
Auxiliary compoundAuxiliary(QStringView first, QStringView base, Auxiliary aux)
{
    if (!takesBoth(aux)) return aux;
    if (objectlessHaben(base)) return Auxiliary::sein;
    if (directional(first) && !transitiveCompounds(base) && !movesAnObject(base)) return Auxiliary::sein;
    if (transitiveCompounds(base)) return Auxiliary::haben;
    if (resultative(first)) return Auxiliary::haben;
    return aux;
}
} // namespace

gerindex::Auxiliary gerindex::auxiliaryOf(const QString& verb, qsizetype particle, bool byBase)
{
    const Index& x = current();
    Auxiliary aux = Auxiliary::haben;
    auto listed = [&x, &aux](const QString& v, qsizetype from) { return listedFrom(x, v, from, aux); };
    if (!byBase) {
        // A reflexive verb takes haben where sich is its object, though the
        // verb alone takes sein (hat sich gestürzt, hat sich verlaufen, hat
        // sich verflogen). A dative sich keeps the sein of a verb whose
        // common use takes it (sie sind sich begegnet, ausgewichen,
        // nähergekommen, gefolgt; er ist sich treu geblieben), not of one
        // whose haben comes first (hat sich eine Erkältung zugezogen).
        if (x.reflexiveDative.longestPrefixOf(verb) == 0) return Auxiliary::haben;
        const Auxiliary own = auxiliaryOf(verb, particle, true);
        return own == Auxiliary::sein || own == Auxiliary::seinOrHaben ? Auxiliary::sein : Auxiliary::haben;
    }
    if (listed(verb, 0)) return aux;
    // A separable particle keeps the auxiliary of the verb behind it (ist
    // abgeflossen, ist auseinandergelaufen, hat abgeholt), behind two
    // particles too (ist wiederauferstanden). The compounds that are
    // transitive and take haben are listed (hat eingerannt).
    qsizetype from = 0;
    while (particle > 0) {
        const QStringView first = QStringView(verb).mid(from, particle);
        from += particle;
        if (listed(verb, from)) return compoundAuxiliary(first, QStringView(verb).mid(from), aux);
        particle = particleOf(verb.mid(from));
    }
    // ent- and zer- keep the sein of a verb of motion or change (ist
    // entkommen, entronnen, zerronnen). Before a verb with both, ent- keeps
    // the movement away (ist entflogen, entfahren) and zer- makes the
    // verb transitive (hat zerbogen, zerschossen). be- makes a verb
    // transitive (hat bekommen, begangen); er- and ver- verbs of such a
    // verb are transitive as often as not (hat erfahren, verfolgt; ist
    // ergangen, vergangen), so their sein verbs are listed.
    const QStringView rest = QStringView(verb).mid(from);
    const bool ent = rest.startsWith(u"ent");
    if ((ent || rest.startsWith(u"zer")) && x.verbPrefixes.containsView(verb, from, 3) &&
        !x.prefixIgnore.containsView(verb, from, rest.size()) && listed(verb, from + 3) && aux != Auxiliary::habenOrSein)
        return !takesBoth(aux) ? aux
               : ent && !transitiveCompounds(rest.mid(3)) ? Auxiliary::sein
                                                          : Auxiliary::haben;
    return Auxiliary::haben;
}

QString TGermanEngine::specials(const QString&) const
{
    const auto& f = m_result.spellingGer;
    QString text;
    if (m_result.irregularModel != QLatin1String("-")) text = uiTexts().IrregularVerb;
    if (f[sfE1]) text += QStringLiteral(", e1");
    if (f[sfE2]) text += QStringLiteral(", e2");
    if (f[sfE3]) text += QStringLiteral(", e3");
    if (f[sfE4]) text += QStringLiteral(", e4");
    if (m_result.strong) {
        if (f[sfPlusF]) text += QStringLiteral(", +f");
        if (f[sfPlusT]) text += QStringLiteral(", +t");
        if (f[sfFFtoF]) text += QStringLiteral(", (ff => f)");
        if (f[sfLLtoL]) text += QStringLiteral(", (ll => l)");
        if (f[sfMMtoM]) text += QStringLiteral(", (mm => m)");
        if (f[sfTTtoT]) text += QStringLiteral(", (tt => t)");
        if (f[sfCKtoK]) text += QStringLiteral(", (ck => k)");
        if (f[sfSStoSZ]) text += QStringLiteral(", (ss => ß)");
        if (f[sfSZtoSS]) text += QStringLiteral(", (ß => ss)");
    }
    if (f[sfS]) text += QStringLiteral(", (s)");
    if (f[sfIeren]) text += QStringLiteral(", ieren");
    if (text.startsWith(QLatin1Char(','))) text.remove(0, 1);
    text = str::trim(text);
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// ---- Verb-table help contexts ------------------------------------------------

int funcGetHelpContextGer(const QString& TopicName)
{
    static const kit::HelpContexts contexts = [] {
        kit::HelpContexts map("IDH_ger_");
        map.add("common_reflx_example", 1014);
        map.add("common_pass_example", 1016);
        map.add("idx3", 1103);
        map.addRange({"regular_en", "regular_eln", "regular_ern"}, 2001);
        map.addRange({"exmp1", "exmp2", "exmp3", "exmp4", "exmp5", "exmp6", "exmp7", "exmp8", "exmp9", "exmp10"}, 2004);
        map.addRange({"abhauen",    "befehlen",   "beginnen",   "beissen",   "bergen",    "bersten",    "bitten",
                      "blasen",     "bleiben",    "braten",     "brechen",   "brennen",   "bringen",    "denken",
                      "dreschen",   "duerfen",    "empfehlen",  "erloeschen", "erschrecken", "essen",    "fahren",
                      "fallen",     "fangen",     "fechten",    "finden",    "flechten",  "fliegen",    "fliehen",
                      "fliessen",   "fressen",    "frieren",    "gebaeren",  "geben",     "gehen",      "gelten",
                      "geschehen",  "gewinnen",   "glimmen",    "graben",    "greifen",   "haben",      "halten",
                      "haengen",    "hauen",      "heben",      "heissen",   "helfen",    "kennen",     "klimmen",
                      "kommen",     "koennen",    "laden",      "lassen",    "laufen",    "leiden",     "lesen",
                      "liegen",     "luegen",     "mahlen",     "messen",    "moegen",    "muessen",    "nehmen",
                      "nennen",     "quellen",    "raten",      "reissen",   "rennen",    "riechen",    "salzen",
                      "saufen",     "schallen",   "schelten",   "schlafen",  "schlagen",  "schliessen", "schmelzen",
                      "schneiden",  "schrecken",  "schreiben",  "schwellen", "schwimmen", "sehen",      "sein",
                      "senden",     "sieden",     "singen",     "sitzen",    "sollen",    "spalten",    "sprechen",
                      "stechen",    "stehen",     "stehlen",    "sterben",   "stossen",   "tragen",     "treffen",
                      "treten",     "triefen",    "trinken",    "tun",       "verderben", "vergessen",  "verlieren",
                      "verloeschen", "wachsen",   "waschen",    "wenden",    "werben",    "werden",     "werfen",
                      "wissen",     "wollen",     "ziehen"},
                     2014);
        return map;
    }();
    return contexts.value(TopicName);
}

// ---- Descriptor ------------------------------------------------------------------

namespace {
std::unique_ptr<TEngine> makeGermanEngine() { return std::make_unique<TGermanEngine>(); }
} // namespace

const TLanguageModule& germanModule()
{
    static const TLanguageModule m = [] {
        TLanguageModule d;
        d.language = lgGer;
        d.conjugates = true;
        d.builtInLists = {{germanData().modelVerbs.data(), int(germanData().modelVerbs.size())}};
        d.sectionHeaders = {QStringLiteral("[PRÄPOSITIONEN]"),     QStringLiteral("[PRÄP_IGNORIEREN]"),
                            QStringLiteral("[VERB_PREFIXE]"),      QStringLiteral("[PREFIX_IGNORIEREN]"),
                            QStringLiteral("[STARKE_VERBEN]"),     QStringLiteral("[STARKE_IGNORIEREN]"),
                            QStringLiteral("[SEIN]"),              QStringLiteral("[SEIN_HABEN]"),
                            QStringLiteral("[REFLEXIV_DATIV]")};
        addLaterSections(d);
        // A list that came later still: a file from before it is whole.
        d.laterSections << nounInFrontHeaderGer() << weakBesideHeaderGer();
        d.sectionHeaders << nounInFrontHeaderGer() << weakBesideHeaderGer();
        d.sections = &germanData().sectionLists;
        d.initTables = &procInitTablesGer;
        d.loadSettings = &procLoadSettingsGer;
        d.makeEngine = &makeGermanEngine;
        d.getPronoun = [](const TEngineSettings&, const QString& f, TMode m, TPerson p, bool mas) { return funcGetPronounGer(f, m, p, mas); };
        d.getHelpContext = &funcGetHelpContextGer;
        d.options.persPron = true;
        d.options.checkSymbols = true;
        d.options.rootSwitches = {{"KonjAltGer", &TEngineSettings::konjAltGer, false},
                                  {"KeepSSGer", &TEngineSettings::keepSSGer, false}};
        return d;
    }();
    return m;
}
