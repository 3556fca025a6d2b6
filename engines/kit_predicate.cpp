// Predicate complements of the Romance engines: which complement agrees
// with the subject, the agreement of an adjective by each language's rules,
// and the French short adverbs of the compound forms.
#include "engines/kit_predicate.h"

#include <QStringList>
#include <initializer_list>

namespace romance {

namespace {

bool isOneOf(QStringView word, std::initializer_list<const char16_t*> words)
{
    for (const char16_t* w : words)
        if (word == QStringView(w)) return true;
    return false;
}

bool endsWithOneOf(QStringView word, std::initializer_list<const char16_t*> endings)
{
    for (const char16_t* e : endings)
        if (word.endsWith(QStringView(e))) return true;
    return false;
}

// ---- Copulas -------------------------------------------------------------------------

// The verbs after which an adjective says what the subject is or becomes.
// A reflexive entry is named with its pronoun's mark "se ".
bool isCopula(TRomance language, QStringView verb, bool reflexive)
{
    switch (language) {
    case TRomance::French:
        // se faire beau, se dire heureux: the adjective says what the
        // subject makes itself or says it is.
        if (reflexive)
            return isOneOf(verb, {u"sentir", u"montrer", u"révéler", u"avérer", u"rendre", u"trouver", u"faire",
                                  u"dire"});
        return isOneOf(verb, {u"être", u"rester", u"demeurer", u"devenir", u"redevenir", u"sembler", u"paraître",
                              u"tomber", u"retomber"});
    case TRomance::Italian:
        if (reflexive) return isOneOf(verb, {u"sentire", u"mostrare", u"rivelare", u"dimostrare", u"trovare"});
        return isOneOf(verb, {u"essere", u"stare", u"restare", u"rimanere", u"diventare", u"divenire", u"ridiventare",
                              u"sembrare", u"parere", u"risultare"});
    case TRomance::Spanish:
        if (reflexive)
            return isOneOf(verb, {u"quedar", u"sentir", u"mostrar", u"encontrar", u"volver", u"poner", u"mantener"});
        return isOneOf(verb, {u"ser", u"estar", u"quedar", u"parecer", u"permanecer", u"resultar"});
    case TRomance::Portuguese:
        if (reflexive) return isOneOf(verb, {u"tornar", u"sentir", u"mostrar", u"revelar", u"manter", u"encontrar"});
        return isOneOf(verb, {u"ser", u"estar", u"ficar", u"parecer", u"permanecer"});
    }
    return false;
}

// Verbs after which an infinitive may follow (il semble dormir, sembra
// dormire, parece dormir): a word that looks like one does not agree.
bool takesInfinitive(TRomance language, QStringView verb)
{
    switch (language) {
    case TRomance::French: return isOneOf(verb, {u"sembler", u"paraître"});
    case TRomance::Italian: return isOneOf(verb, {u"sembrare", u"parere"});
    case TRomance::Spanish:
    case TRomance::Portuguese: return verb == QStringView(u"parecer");
    }
    return false;
}

// ---- Words that do not agree ---------------------------------------------------------

// Prepositions, articles, adverbs and other words that begin a complement
// which does not inflect (être en retard, stare in piedi, estar de pie,
// être debout, stare bene).
bool isInvariable(TRomance language, QStringView w)
{
    switch (language) {
    case TRomance::French:
        return isOneOf(w, {u"à", u"au", u"aux", u"de", u"du", u"des", u"en", u"dans", u"sur", u"sous", u"chez", u"par",
                           u"pour", u"avec", u"sans", u"contre", u"vers", u"entre", u"après", u"avant", u"derrière",
                           u"devant", u"le", u"la", u"les", u"un", u"une", u"ce", u"cet", u"cette", u"ces", u"que",
                           u"y", u"bien", u"mal", u"mieux", u"pis", u"là", u"ici", u"ailleurs", u"ensemble", u"debout",
                           u"dehors", u"dedans", u"dessus", u"dessous", u"partout", u"bouche", u"loin", u"près", u"tard", u"tôt", u"ainsi", u"comme",
                           u"tout", u"rien", u"pas", u"jamais", u"plus", u"moins", u"exprès", u"volontiers"});
    case TRomance::Italian:
        return isOneOf(w, {u"a", u"ad", u"al", u"allo", u"alla", u"ai", u"agli", u"alle", u"da", u"dal", u"dallo",
                           u"dalla", u"dai", u"dagli", u"dalle", u"di", u"del", u"dello", u"della", u"dei", u"degli",
                           u"delle", u"in", u"nel", u"nello", u"nella", u"nei", u"negli", u"nelle", u"con", u"col",
                           u"su", u"sul", u"sullo", u"sulla", u"sui", u"sugli", u"sulle", u"per", u"tra", u"fra",
                           u"il", u"lo", u"la", u"i", u"gli", u"le", u"un", u"uno", u"una", u"che", u"ci", u"ne",
                           u"bene", u"male", u"meglio", u"peggio", u"qui", u"qua", u"lì", u"là", u"via", u"fuori",
                           u"dentro", u"sopra", u"sotto", u"giù", u"insieme", u"lontano", u"vicino", u"indietro",
                           u"dietro", u"avanti", u"presto", u"tardi", u"altrove", u"accanto", u"addosso", u"così",
                           u"tutto", u"niente", u"nulla", u"mai", u"più", u"meno", u"zero"});
    case TRomance::Spanish:
        return isOneOf(w, {u"a", u"al", u"de", u"del", u"en", u"con", u"por", u"para", u"sin", u"sobre", u"entre",
                           u"hasta", u"desde", u"hacia", u"tras", u"el", u"la", u"los", u"las", u"lo", u"un", u"una",
                           u"que", u"bien", u"mal", u"aquí", u"allí", u"ahí", u"allá", u"acá",
                           u"así", u"lejos", u"cerca", u"fuera", u"dentro", u"arriba", u"abajo", u"delante",
                           u"detrás", u"encima", u"debajo", u"pronto", u"tarde", u"todo", u"nada", u"nunca", u"más",
                           u"menos", u"igual"});
    case TRomance::Portuguese:
        return isOneOf(w, {u"a", u"à", u"ao", u"aos", u"às", u"de", u"do", u"da", u"dos", u"das", u"em", u"no", u"na",
                           u"nos", u"nas", u"num", u"numa", u"com", u"por", u"pelo", u"pela", u"pelos", u"pelas",
                           u"para", u"sem", u"sobre", u"entre", u"até", u"desde", u"o", u"os", u"as", u"um", u"uma",
                           u"que", u"bem", u"mal", u"aqui", u"ali", u"aí", u"lá", u"cá", u"assim",
                           u"longe", u"perto", u"fora", u"dentro", u"atrás", u"cedo", u"tarde", u"tudo", u"nada",
                           u"nunca", u"mais", u"menos", u"igual", u"depressa", u"devagar"});
    }
    return false;
}

// Adverbs that may stand before the adjective they qualify (très content,
// molto stanco, muy cansado, muito cansado, toujours prêt): the word after
// them agrees.
bool isAdverbBeforeAdjective(TRomance language, QStringView w)
{
    switch (language) {
    case TRomance::French:
        return isOneOf(w, {u"très", u"si", u"trop", u"assez", u"plus", u"moins", u"bien", u"fort", u"aussi",
                           u"tellement", u"vraiment", u"presque", u"toujours", u"déjà", u"encore", u"souvent",
                           u"jamais", u"mal", u"mieux", u"peu"});
    case TRomance::Italian:
        return isOneOf(w, {u"molto", u"troppo", u"poco", u"tanto", u"così", u"più", u"meno", u"assai", u"ben",
                           u"sempre", u"già", u"ancora", u"davvero", u"proprio", u"abbastanza", u"mai", u"quasi",
                           u"male", u"bene"});
    case TRomance::Spanish:
        return isOneOf(w, {u"muy", u"más", u"menos", u"tan", u"bastante", u"demasiado", u"poco", u"algo", u"ya",
                           u"siempre", u"todavía", u"aún", u"realmente", u"casi", u"bien", u"mal", u"nunca"});
    case TRomance::Portuguese:
        return isOneOf(w, {u"muito", u"mais", u"menos", u"tão", u"bastante", u"demasiado", u"pouco", u"já",
                           u"ainda", u"sempre", u"realmente", u"quase", u"bem", u"mal", u"nunca"});
    }
    return false;
}

bool isConjunction(TRomance language, QStringView w)
{
    switch (language) {
    case TRomance::French: return isOneOf(w, {u"et", u"ou"});
    case TRomance::Italian: return isOneOf(w, {u"e", u"o"});
    case TRomance::Spanish: return isOneOf(w, {u"y", u"e", u"o"});
    case TRomance::Portuguese: return isOneOf(w, {u"e", u"ou"});
    }
    return false;
}

bool isLetterWord(QStringView w)
{
    if (w.isEmpty()) return false;
    for (QChar c : w)
        if (!c.isLetter() && c != QLatin1Char('-')) return false;
    return true;
}

// Words of the complement's kind that never agree: gerunds (stare
// mangiando, estar comiendo, ficar sabendo) and, after a verb that takes
// one, infinitives.
bool isVerbForm(TRomance language, QStringView w, bool afterInfinitiveVerb)
{
    switch (language) {
    case TRomance::French:
        if (!afterInfinitiveVerb) return false;
        return (w.endsWith(u"er") &&
                !isOneOf(w, {u"cher", u"fier", u"amer", u"léger", u"étranger", u"passager", u"mensonger"}) &&
                !w.endsWith(u"ier")) ||
               (w.endsWith(u"ir") && w != QStringView(u"noir")) || endsWithOneOf(w, {u"oir", u"dre", u"ttre", u"aître", u"oître", u"uire"}) ||
               (w.endsWith(u"ivre") && w != QStringView(u"ivre")) ||
               (w.endsWith(u"ire") && w != QStringView(u"pire"));
    case TRomance::Italian:
        if (endsWithOneOf(w, {u"ando", u"endo"})) return true;
        return afterInfinitiveVerb && endsWithOneOf(w, {u"are", u"ere", u"ire", u"rsi"});
    case TRomance::Spanish:
        if (endsWithOneOf(w, {u"ando", u"iendo", u"yendo"})) return true;
        return endsWithOneOf(w, {u"er", u"ir", u"ír"}) || (afterInfinitiveVerb && w.endsWith(u"ar"));
    case TRomance::Portuguese:
        if (endsWithOneOf(w, {u"ando", u"endo", u"indo", u"ondo"})) return true;
        return endsWithOneOf(w, {u"er", u"ir", u"ôr"}) || (afterInfinitiveVerb && w.endsWith(u"ar"));
    }
    return false;
}

// ---- Adjective rules -----------------------------------------------------------------

QString chopped(const QString& w, qsizetype n) { return w.left(w.size() - n); }

// Acute or grave accent of a vowel taken off (cortés: corteses; burlón:
// burlona; português: portuguesa).
QString withoutLastAccent(QString w)
{
    for (qsizetype i = w.size() - 1; i >= 0; --i) {
        const char16_t c = w[i].unicode();
        const char16_t* accented = u"áéíóúâêô";
        const char16_t* plain = u"aeiouaeo";
        for (int k = 0; accented[k]; ++k)
            if (c == accented[k]) {
                w[i] = QChar(plain[k]);
                return w;
            }
    }
    return w;
}

bool hasWrittenAccent(QStringView w)
{
    for (QChar c : w)
        if (QStringView(u"áéíóúâêôãõ").contains(c)) return true;
    return false;
}

QString frenchFeminine(const QString& w)
{
    struct Pair {
        const char16_t* masculine;
        const char16_t* feminine;
    };
    static const Pair whole[] = {
        {u"beau", u"belle"}, {u"nouveau", u"nouvelle"}, {u"fou", u"folle"}, {u"mou", u"molle"}, {u"vieux", u"vieille"},
        {u"doux", u"douce"}, {u"faux", u"fausse"}, {u"roux", u"rousse"}, {u"blanc", u"blanche"}, {u"franc", u"franche"},
        {u"sec", u"sèche"}, {u"frais", u"fraîche"}, {u"long", u"longue"}, {u"gentil", u"gentille"}, {u"nul", u"nulle"},
        {u"malin", u"maligne"}, {u"bénin", u"bénigne"}, {u"favori", u"favorite"}, {u"public", u"publique"},
        {u"grec", u"grecque"}, {u"turc", u"turque"}, {u"caduc", u"caduque"}, {u"bref", u"brève"}, {u"bas", u"basse"},
        {u"gras", u"grasse"}, {u"las", u"lasse"}, {u"gros", u"grosse"}, {u"épais", u"épaisse"}, {u"exprès", u"expresse"},
        {u"sot", u"sotte"}, {u"pâlot", u"pâlotte"}, {u"vieillot", u"vieillotte"}, {u"bon", u"bonne"},
        {u"dû", u"due"}, {u"crû", u"crue"}, {u"mû", u"mue"}, {u"aigu", u"aiguë"}, {u"ambigu", u"ambiguë"},
        {u"contigu", u"contiguë"}, {u"exigu", u"exiguë"}, {u"absous", u"absoute"}, {u"dissous", u"dissoute"},
        {u"tiers", u"tierce"}, {u"jumeau", u"jumelle"}, {u"net", u"nette"}, {u"muet", u"muette"},
    };
    for (const Pair& p : whole)
        if (w == QStringView(p.masculine)) return QString::fromUtf16(p.feminine);
    // Nouns of a trade or title that keep their form (elle est médecin).
    if (isOneOf(w, {u"médecin", u"professeur", u"docteur", u"auteur", u"ingénieur", u"chef", u"témoin", u"marin"}))
        return w;
    if (w.endsWith(u'e')) return w;
    if (isOneOf(w, {u"meilleur", u"majeur", u"mineur", u"supérieur", u"inférieur", u"intérieur", u"extérieur",
                    u"antérieur", u"postérieur", u"ultérieur"}))
        return w + u'e';
    if (w.endsWith(u"eux")) return chopped(w, 1) + QStringLiteral("se");
    if (w.endsWith(u"ateur")) return chopped(w, 3) + QStringLiteral("rice");
    if (w.endsWith(u"eur")) return chopped(w, 1) + QStringLiteral("se");
    if (w.endsWith(u"er")) return chopped(w, 2) + QStringLiteral("ère");
    if (endsWithOneOf(w, {u"el", u"eil", u"ien", u"en", u"on"})) return w + w.back() + u'e';
    if (isOneOf(w, {u"complet", u"incomplet", u"concret", u"désuet", u"discret", u"indiscret", u"inquiet", u"replet",
                    u"secret"}))
        return chopped(w, 2) + QStringLiteral("ète");
    if (w.endsWith(u"et")) return w + QStringLiteral("te");
    if (w.endsWith(u'f')) return chopped(w, 1) + QStringLiteral("ve");
    return w + u'e';
}

QString frenchPlural(const QString& w)
{
    if (endsWithOneOf(w, {u"s", u"x", u"z"})) return w;
    if (w.endsWith(u"al") && !isOneOf(w, {u"banal", u"bancal", u"fatal", u"final", u"natal", u"naval", u"glacial",
                                         u"idéal", u"causal"}))
        return chopped(w, 2) + QStringLiteral("aux");
    if (endsWithOneOf(w, {u"eau", u"eu"}) && w != QStringView(u"bleu")) return w + u'x';
    return w + u's';
}

QString french(const QString& w, bool plural, bool masculine)
{
    QString base = w;
    if (!masculine) base = frenchFeminine(w);
    else if (plural && w.endsWith(u'û')) base = chopped(w, 1) + u'u';   // dû: dus
    return plural ? frenchPlural(base) : base;
}

QString italian(const QString& w, bool plural, bool masculine)
{
    const QChar last = w.back();
    if (!QStringView(u"aeo").contains(last) || isOneOf(w, {u"rosa", u"viola", u"blu", u"pari", u"dispari"})) return w;
    if (last == u'e') return plural ? chopped(w, 1) + u'i' : w;
    const QString stem = chopped(w, 1);
    if (last == u'a') {   // ottimista, entusiasta
        if (!plural) return w;
        return stem + (masculine ? u'i' : u'e');
    }
    if (!masculine) {
        if (!plural) return stem + u'a';
        if (endsWithOneOf(stem, {u"c", u"g"})) return stem + QStringLiteral("he");
        // -cia, -gia: -ce, -ge after a consonant (marce), -cie, -gie after a vowel (grigie)
        if (endsWithOneOf(stem, {u"ci", u"gi"}) && stem.size() > 2 && !QStringView(u"aeiou").contains(stem[stem.size() - 3]))
            return chopped(stem, 1) + u'e';
        return stem + u'e';
    }
    if (!plural) return w;
    if (stem.endsWith(u'c')) {
        // stanco: stanchi; simpatico: simpatici; amico, greco: amici, greci
        if ((stem.endsWith(u"ic") && !isOneOf(w, {u"antico", u"ricco", u"pudico"})) ||
            isOneOf(w, {u"greco", u"amico", u"nemico"}))
            return stem + u'i';
        return stem + QStringLiteral("hi");
    }
    if (stem.endsWith(u'g')) return stem + QStringLiteral("hi");
    if (stem.endsWith(u'i')) return isOneOf(w, {u"pio", u"restio", u"natio"}) ? stem + u'i' : stem;
    return stem + u'i';
}

QString spanish(const QString& w, bool plural, bool masculine)
{
    const QChar last = w.back();
    QString base = w;
    if (last == u'o') {
        if (!masculine) base = chopped(w, 1) + u'a';
        return plural ? base + u's' : base;
    }
    if (QStringView(u"aeé").contains(last)) return plural ? w + u's' : w;
    if (QStringView(u"íú").contains(last)) return plural ? w + QStringLiteral("es") : w;
    // Consonants: the feminine of -or, -ón, -án, -ín, -és, -ol adds -a
    // (trabajador, burlón, holgazán, francés, español), except the
    // comparatives and cortés.
    const bool addsA = !isOneOf(w, {u"mejor", u"peor", u"mayor", u"menor", u"superior", u"inferior", u"exterior",
                                    u"interior", u"anterior", u"posterior", u"ulterior", u"cortés", u"descortés"}) &&
                       endsWithOneOf(w, {u"or", u"ón", u"án", u"ín", u"és", u"ol"});
    if (!masculine && addsA) {
        base = withoutLastAccent(w) + u'a';
        return plural ? base + u's' : base;
    }
    if (!plural) return w;
    if (last == u'z') return chopped(w, 1) + QStringLiteral("ces");
    // gris: grises; lunes, crisis (unstressed last syllable): as they are
    if (last == u's' && w != QStringView(u"gris") && !endsWithOneOf(w, {u"és", u"ís", u"ús", u"ós", u"ás"})) return w;
    if (w == QStringView(u"joven")) return QStringLiteral("jóvenes");
    if (endsWithOneOf(w, {u"án", u"én", u"ín", u"ón", u"ún", u"és", u"ís", u"ós", u"ús"}))
        return withoutLastAccent(w) + QStringLiteral("es");
    return w + QStringLiteral("es");
}

QString portuguese(const QString& w, bool plural, bool masculine)
{
    struct Forms {
        const char16_t* ms;
        const char16_t *mp, *fs, *fp;
    };
    static const Forms whole[] = {
        {u"bom", u"bons", u"boa", u"boas"},           {u"mau", u"maus", u"má", u"más"},
        {u"são", u"sãos", u"sã", u"sãs"},             {u"vão", u"vãos", u"vã", u"vãs"},
        {u"alemão", u"alemães", u"alemã", u"alemãs"}, {u"cristão", u"cristãos", u"cristã", u"cristãs"},
        {u"pagão", u"pagãos", u"pagã", u"pagãs"},     {u"judeu", u"judeus", u"judia", u"judias"},
        {u"cortês", u"corteses", u"cortês", u"corteses"}, {u"simples", u"simples", u"simples", u"simples"},
    };
    for (const Forms& f : whole)
        if (w == QStringView(f.ms)) return QString::fromUtf16(plural ? (masculine ? f.mp : f.fp) : (masculine ? f.ms : f.fs));
    auto pl = [](const QString& s) -> QString {
        if (s.endsWith(u"ão")) return chopped(s, 2) + QStringLiteral("ões");
        if (endsWithOneOf(s, {u"a", u"e", u"i", u"o", u"u", u"á", u"é", u"í", u"ó", u"ú", u"ê", u"ô"})) return s + u's';
        if (s.endsWith(u'm')) return chopped(s, 1) + QStringLiteral("ns");
        if (s.endsWith(u"al")) return chopped(s, 2) + QStringLiteral("ais");
        if (s.endsWith(u"ol")) return chopped(s, 2) + QStringLiteral("óis");
        if (s.endsWith(u"ul")) return chopped(s, 2) + QStringLiteral("uis");
        if (s.endsWith(u"el")) return chopped(s, 2) + (hasWrittenAccent(s) ? QStringLiteral("eis") : QStringLiteral("éis"));
        // útil, fácil: úteis, fáceis; gentil: gentis
        if (s.endsWith(u"il")) return chopped(s, 2) + (hasWrittenAccent(s) ? QStringLiteral("eis") : QStringLiteral("is"));
        if (s.endsWith(u"ês")) return withoutLastAccent(s) + QStringLiteral("es");
        if (s.endsWith(u's') || s.endsWith(u'x')) return s;
        return s + QStringLiteral("es");   // feliz, melhor
    };
    QString base = w;
    if (!masculine) {
        if (w.endsWith(u'o')) base = chopped(w, 1) + u'a';
        else if (w.endsWith(u"ão")) base = chopped(w, 2) + QStringLiteral("ona");
        else if (w.endsWith(u"eu")) base = chopped(w, 1) + QStringLiteral("ia");
        else if (w.endsWith(u"ês")) base = withoutLastAccent(w) + u'a';
        else if ((w.endsWith(u"or") || w.endsWith(u"ol")) &&
                 !isOneOf(w, {u"melhor", u"pior", u"maior", u"menor", u"superior", u"inferior", u"exterior",
                              u"interior", u"anterior", u"posterior", u"ulterior"}))
            base = w + u'a';
    }
    return plural ? pl(base) : base;
}

} // namespace

QString inflectAdjective(TRomance language, const QString& word, bool plural, bool masculine)
{
    if (word.isEmpty() || (!plural && masculine)) return word;
    switch (language) {
    case TRomance::French: return french(word, plural, masculine);
    case TRomance::Italian: return italian(word, plural, masculine);
    case TRomance::Spanish: return spanish(word, plural, masculine);
    case TRomance::Portuguese: return portuguese(word, plural, masculine);
    }
    return word;
}

TComplement::TComplement(TRomance language, QStringView verb, bool reflexive, const QString& complement)
{
    const QString tail = QLatin1Char(' ') + complement;
    m_tail.fill(tail);
    if (complement.isEmpty() || !isCopula(language, verb, reflexive)) return;
    // se rendre compte, se rendre visite: a noun the verb governs, not an
    // attribute (se rendre utile).
    if (language == TRomance::French && reflexive && frenchReflexiveIsIndirectObject(verb, false, complement)) return;
    const QStringList words = complement.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype i = 0;
    // tout seul, tutto bagnato, todo mojado: "all" before the adjective
    // agrees with it too (toute seule, tutte bagnate, todas mojadas).
    const QStringView all = language == TRomance::French    ? QStringView(u"tout")
                            : language == TRomance::Italian ? QStringView(u"tutto")
                                                            : QStringView(u"todo");
    const bool allAgrees = words.size() > 1 && words[0] == all;
    if (allAgrees || (words.size() > 1 && isAdverbBeforeAdjective(language, words[0]))) i = 1;
    const bool infinitives = takesInfinitive(language, verb);
    auto agreeing = [&](qsizetype k) {
        return k < words.size() && isLetterWord(words[k]) && !isInvariable(language, words[k]) &&
               !isAdverbBeforeAdjective(language, words[k]) && !isVerbForm(language, words[k], infinitives);
    };
    if (!agreeing(i)) return;
    // estar mejor, estar melhor: the adverb (estamos mejor); ser mejor:
    // the adjective (somos mejores).
    if (verb == QStringView(u"estar") && isOneOf(words[i], {u"mejor", u"peor", u"melhor", u"pior"})) return;
    // tomber juste, tomber pile, rester court: adverbs, not adjectives.
    if (language == TRomance::French &&
        ((isOneOf(verb, {u"tomber", u"retomber"}) && isOneOf(words[i], {u"juste", u"pile", u"net"})) ||
         (isOneOf(verb, {u"rester", u"demeurer"}) && words[i] == QStringView(u"court"))))
        return;
    // The adjective and those joined to it by "and" / "or" (sain et sauf).
    std::vector<qsizetype> adjectives{i};
    while (i + 2 < words.size() && isConjunction(language, words[i + 1]) && agreeing(i + 2)) {
        i += 2;
        adjectives.push_back(i);
    }
    m_agrees = true;
    for (int k = 1; k < 4; ++k) {
        QStringList inflected = words;
        for (qsizetype a : adjectives) inflected[a] = inflectAdjective(language, words[a], k & 1, k < 2);
        // French tout agrees only in the feminine before a consonant (toute
        // seule, but tout entière).
        if (allAgrees && language != TRomance::French) inflected[0] = inflectAdjective(language, words[0], k & 1, k < 2);
        else if (allAgrees && k >= 2 && !QStringView(u"aeiouhâéèêîôûy").contains(words[1].front()))
            inflected[0] = k == 2 ? QStringLiteral("toute") : QStringLiteral("toutes");
        m_tail[size_t(k)] = QLatin1Char(' ') + inflected.join(QLatin1Char(' '));
    }
}

QString frenchAdverbBeforeParticiple(QStringView verb, QString& complement)
{
    const qsizetype blank = complement.indexOf(QLatin1Char(' '));
    const QStringView first = blank < 0 ? QStringView(complement) : QStringView(complement).left(blank);
    const QStringView next = blank < 0 ? QStringView() : QStringView(complement).mid(blank + 1);
    const QStringView nextWord = next.left(next.indexOf(QLatin1Char(' ')) < 0 ? next.size() : next.indexOf(QLatin1Char(' ')));
    // Adverbs of time and frequency stand before the participle whatever
    // follows (a toujours eu raison, a déjà eu faim).
    const bool always = isOneOf(first, {u"déjà", u"toujours", u"souvent", u"encore"});
    // Adverbs of manner and degree stand there alone or before what the
    // verb governs (a bien aimé le film, a mal parlé de lui), but stay with
    // a word they qualify (a eu trop chaud, a été bien content, a parlé trop
    // vite) and with the noun of a quantity (a fait beaucoup de bruit).
    const bool degree = isOneOf(first, {u"bien", u"mal", u"mieux", u"beaucoup", u"trop", u"peu", u"assez", u"tant",
                                        u"tellement", u"vraiment", u"presque"});
    const bool alone = first == QStringView(u"tout");   // a tout compris, but a fait tout le travail
    if (!always && !degree && !(alone && next.isEmpty())) return {};
    // être bien, rester mal: the adverb is the attribute (il a été bien).
    if (next.isEmpty() && isOneOf(first, {u"bien", u"mal", u"mieux"}) &&
        isOneOf(verb, {u"être", u"rester", u"demeurer", u"devenir", u"sembler", u"paraître"}))
        return {};
    // avoir mal, faire mal: mal is the noun (a eu mal à la tête, m'a fait mal).
    if (first == QStringView(u"mal") && isOneOf(verb, {u"avoir", u"faire"})) return {};
    if (degree && !next.isEmpty()) {
        const bool quantity = nextWord == QStringView(u"de") || nextWord == QStringView(u"des") ||
                              nextWord == QStringView(u"du") || nextWord.startsWith(u"d'");
        const bool governed = !quantity &&
                              (isOneOf(nextWord, {u"le", u"la", u"les", u"un", u"une", u"à", u"au", u"aux", u"de",
                                                  u"avec", u"pour", u"sur", u"dans", u"en", u"chez", u"ce", u"cet",
                                                  u"cette", u"ces", u"mon", u"ma", u"mes", u"ton", u"ta", u"tes",
                                                  u"son", u"sa", u"ses", u"notre", u"nos", u"votre", u"vos", u"leur",
                                                  u"leurs"}) ||
                               nextWord.startsWith(u"l'"));
        if (!governed) return {};
    }
    const QString adverb = first.toString();
    complement = next.toString();
    return adverb;
}

bool frenchReflexiveIsIndirectObject(QStringView verb, bool en, const QString& complement)
{
    if (en) return isOneOf(verb, {u"faire", u"vouloir"});
    // Verbs that never take a direct object of a person: the pronoun is
    // what they govern with à (ils se sont parlé, elles se sont plu, ils se
    // sont succédé, elles se sont souri), whatever follows.
    if (isOneOf(verb, {u"parler", u"reparler", u"plaire", u"complaire", u"déplaire", u"succéder", u"sourire",
                       u"nuire", u"mentir", u"ressembler", u"suffire", u"survivre", u"convenir", u"rire",
                       u"téléphoner", u"répondre", u"obéir", u"désobéir", u"pardonner", u"correspondre",
                       u"appartenir"}))
        return true;
    // Verbs of saying and granting: what is said or granted is the object
    // and the pronoun the one it goes to, when the entry names no object or
    // names it as a clause, an infinitive or tout (elles se sont écrit, ils
    // se sont demandé pourquoi, elles se sont promis de revenir, ils se sont
    // tout dit); an adjective after them is an attribute (elle s'est dite
    // heureuse, elles se sont dites d'accord).
    if (isOneOf(verb, {u"dire", u"écrire", u"demander", u"promettre", u"permettre", u"jurer"})) {
        const QStringList said = complement.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (said.isEmpty()) return true;
        const QString& w = said[0];
        const bool clause = w.startsWith(u"qu'") || w.startsWith(u"s'") ||
                            isOneOf(w, {u"que", u"si", u"pourquoi", u"comment", u"quand", u"où", u"combien"});
        // de partir, d'y aller, d'en parler, d'aller
        const bool infinitive =
            (w == QStringView(u"de") && said.size() > 1 &&
             (isVerbForm(TRomance::French, said[1], true) || isOneOf(said[1], {u"y", u"en", u"le", u"la", u"les"}))) ||
            (w.startsWith(u"d'") && (isVerbForm(TRomance::French, QStringView(w).mid(2), true) ||
                                     isOneOf(QStringView(w).mid(2), {u"y", u"en"})));
        if (clause || infinitive || (said.size() == 1 && isOneOf(w, {u"tout", u"rien"}))) return true;
    }
    // After a copula the complement is the attribute (elle s'est sentie la
    // plus forte); se rendre governs an attribute (se rendre utile) or an
    // object (se rendre compte, se rendre la vie facile), and so do se
    // faire (se faire belle; se faire mal, se faire des amis) and se dire
    // (se dire heureux; se dire bonjour, se dire des secrets).
    if (complement.isEmpty() ||
        (isCopula(TRomance::French, verb, true) && !isOneOf(verb, {u"rendre", u"faire", u"dire"})))
        return false;
    QString rest = complement;
    frenchAdverbBeforeParticiple(verb, rest);   // se lave bien les mains
    const QStringList words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return false;
    const QString& first = words[0];
    // fait before an infinitive does not agree: the pronoun is the object
    // of the infinitive (elle s'est fait couper les cheveux, ils se sont
    // fait prier).
    if (verb == QStringView(u"faire") &&
        (isVerbForm(TRomance::French, first, true) ||
         (first.endsWith(u"ier") && !isOneOf(first, {u"premier", u"dernier", u"entier", u"fier", u"altier",
                                                     u"grossier", u"familier", u"particulier", u"régulier",
                                                     u"singulier", u"hospitalier", u"printanier"}))))
        return true;
    // A determiner opens the direct object (se laver les mains, se casser
    // la jambe, se poser une question, se serrer la main).
    if (first.startsWith(u"l'") ||
        isOneOf(first, {u"le", u"la", u"les", u"un", u"une", u"mon", u"ma", u"mes", u"ton", u"ta", u"tes", u"son",
                        u"sa", u"ses", u"notre", u"nos", u"votre", u"vos", u"leur", u"leurs", u"ce", u"cet", u"cette",
                        u"ces", u"quelques", u"plusieurs"}))
        return true;
    // du, des, de la are a partitive article after a verb of giving,
    // making or asking (se faire du souci, se poser des questions, se donner
    // de la peine), but the preposition de with the article after others
    // (se souvenir des vacances, s'occuper du jardin).
    const bool partitive = isOneOf(first, {u"du", u"des"}) ||
                           (first == QStringView(u"de") && words.size() > 1 &&
                            (words[1] == QStringView(u"la") || words[1].startsWith(u"l'")));
    if (partitive)
        return isOneOf(verb, {u"faire", u"poser", u"donner", u"offrir", u"acheter", u"payer", u"procurer", u"accorder",
                              u"raconter", u"dire", u"écrire", u"envoyer", u"préparer", u"demander", u"promettre"});
    // A noun without article that the verb governs as its object (rendre
    // compte, faire mal, donner rendez-vous, dire adieu).
    if (verb == QStringView(u"faire"))
        return isOneOf(first, {u"mal", u"peur", u"plaisir", u"confiance", u"face", u"signe", u"honte", u"violence"});
    if (verb == QStringView(u"rendre")) return isOneOf(first, {u"compte", u"visite", u"service", u"justice"});
    if (verb == QStringView(u"donner")) return isOneOf(first, {u"rendez-vous", u"congé"});
    if (verb == QStringView(u"dire"))
        return isOneOf(first, {u"adieu", u"bonjour", u"bonsoir", u"merci"}) ||
               (first == QStringView(u"au") && words.size() > 1 && words[1] == QStringView(u"revoir"));
    return false;
}

bool complementLacksPassive(TRomance language, QStringView verb, bool reflexive, const QString& complement)
{
    if (complement.isEmpty()) return false;
    if (isCopula(language, verb, reflexive)) return true;
    return isOneOf(verb, {u"avoir", u"avere", u"tener", u"ter"});
}

} // namespace romance
