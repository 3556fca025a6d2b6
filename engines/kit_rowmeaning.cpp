#include "engines/kit_rowmeaning.h"

#include "engines/enginekit.h"
#include "engines/langmodule.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace kit {

namespace {

// An entry as it is compared: its words one blank apart, case folded.
QString comparable(QStringView entry) { return entry.toString().simplified().toCaseFolded(); }

// A verb of lang as compared: an English one without "to".
QString comparableVerb(TLanguage lang, QStringView verb)
{
    QString v = comparable(verb);
    if (lang == lgEng && v.startsWith(QLatin1String("to "))) v.remove(0, 3);
    return v;
}

// The section index of each language's two lists, found once.
int sectionOf(TLanguage lang, bool thirdOnly)
{
    static const std::array<std::array<int, 2>, LanguageCount> at = [] {
        std::array<std::array<int, 2>, LanguageCount> a{};
        for (TLanguage l : AllLanguages) {
            const QStringList& headers = settingsSectionHeaders(l);
            a[l] = {int(headers.indexOf(noImperativeHeader(l))), int(headers.indexOf(thirdPersonOnlyHeader(l)))};
        }
        return a;
    }();
    return at[lang][thirdOnly ? 1 : 0];
}

// Whether text reads as comparable already, so that it is looked up as it
// stands: no blank at either end or beside another, no other white space,
// no letter that case folding changes. Most verbs as typed are. Letters
// beyond Latin-1 are left to comparable() itself.
bool isComparable(QStringView text)
{
    char16_t before = u' ';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ') {
            if (before == u' ') return false;
        } else if (u < 0x80) {
            if ((u >= u'A' && u <= u'Z') || (u >= 0x09 && u <= 0x0D)) return false;
        } else if (u >= 0x100 || c.isSpace() || c.toCaseFolded() != c) {
            return false;
        }
        before = u;
    }
    return before != u' ';
}

// A list's comparable entries, sorted for a look-up of a verb as typed that
// copies nothing: every conjugation looks its verb up.
class ComparableSet {
public:
    void clear() { m_entries.clear(); m_lengths = 0; }
    void insert(const QString& entry)
    {
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), QStringView(entry), less);
        if (at != m_entries.end() && *at == entry) return;
        m_entries.insert(at, entry);
        m_lengths |= lengthBit(entry.size());
    }
    bool isEmpty() const { return m_entries.empty(); }
    bool contains(QStringView entry) const
    {
        if (!(m_lengths & lengthBit(entry.size()))) return false;
        const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), entry, less);
        return at != m_entries.end() && QStringView(*at) == entry;
    }

private:
    static bool less(const QString& a, QStringView b) { return QStringView(a).compare(b) < 0; }
    static quint64 lengthBit(qsizetype n) { return quint64(1) << std::min<qsizetype>(n, 63); }
    std::vector<QString> m_entries;
    quint64 m_lengths = 0;   // a bit for each length an entry has, the last for 63 and more
};

// The two lists of a language as sets of comparable entries, built again
// when a list was loaded or replaced since (a replaced list no longer shares
// its data with the copy kept here).
struct MeaningLists {
    QStringList noImperative, thirdOnly;
    ComparableSet noImperativeSet, thirdOnlySet;
    bool built = false;
};

const MeaningLists& meaningLists(TLanguage lang)
{
    static std::array<MeaningLists, LanguageCount> all;
    MeaningLists& m = all[lang];
    const QStringList& noImperative = sectionList(lang, sectionOf(lang, false));
    const QStringList& thirdOnly = sectionList(lang, sectionOf(lang, true));
    if (m.built && m.noImperative.isSharedWith(noImperative) && m.thirdOnly.isSharedWith(thirdOnly)) return m;
    m.noImperative = noImperative;
    m.thirdOnly = thirdOnly;
    m.noImperativeSet.clear();
    m.thirdOnlySet.clear();
    for (const QString& e : noImperative)
        if (!splitRowEntry(e)) m.noImperativeSet.insert(comparable(e));
    for (const QString& e : thirdOnly)
        if (!splitRowEntry(e)) m.thirdOnlySet.insert(comparable(e));
    m.built = true;
    return m;
}
} // namespace

TPersonsOfMeaning personsOfMeaning(TLanguage lang, QStringView verb)
{
    if (lang < 0 || lang >= LanguageCount) return TPersonsOfMeaning::All;
    const MeaningLists& m = meaningLists(lang);
    if (m.noImperativeSet.isEmpty() && m.thirdOnlySet.isEmpty()) return TPersonsOfMeaning::All;
    auto of = [&m](QStringView typed) {
        if (typed.isEmpty()) return TPersonsOfMeaning::All;
        if (m.thirdOnlySet.contains(typed)) return TPersonsOfMeaning::ThirdOnly;
        if (m.noImperativeSet.contains(typed)) return TPersonsOfMeaning::NoImperative;
        return TPersonsOfMeaning::All;
    };
    return isComparable(verb) ? of(verb) : of(comparable(verb));
}

bool splitRowEntry(QStringView entry, QString* verb, QString* meaning)
{
    const qsizetype eq = entry.indexOf(QLatin1Char('='));
    if (eq < 0) return false;
    const QString v = comparable(entry.left(eq));
    QString m = comparable(entry.mid(eq + 1));
    if (m.startsWith(QLatin1String("to "))) m.remove(0, 3);
    if (v.isEmpty() || m.isEmpty()) return false;
    if (verb) *verb = v;
    if (meaning) *meaning = m;
    return true;
}

bool listNamesRow(TLanguage lang, const QStringList& list, const QStringList& row)
{
    if (lang < 0 || lang >= LanguageCount || lang >= row.size()) return false;
    const QString own = comparableVerb(lang, row[lang]);
    if (own.isEmpty()) return false;
    QString verb, meaning;
    for (const QString& entry : list) {
        if (!splitRowEntry(entry, &verb, &meaning) || comparableVerb(lang, verb) != own) continue;
        for (TLanguage other : AllLanguages)
            if (other != lang && other < row.size() && comparableVerb(other, row[other]) == meaning) return true;
    }
    return false;
}

TPersonsOfMeaning personsOfRow(TLanguage lang, const QStringList& row)
{
    if (lang < 0 || lang >= LanguageCount || lang >= row.size()) return TPersonsOfMeaning::All;
    const TPersonsOfMeaning alone = personsOfMeaning(lang, row[lang]);
    if (alone == TPersonsOfMeaning::ThirdOnly) return alone;
    if (listNamesRow(lang, sectionList(lang, sectionOf(lang, true)), row)) return TPersonsOfMeaning::ThirdOnly;
    if (alone == TPersonsOfMeaning::NoImperative) return alone;
    if (listNamesRow(lang, sectionList(lang, sectionOf(lang, false)), row)) return TPersonsOfMeaning::NoImperative;
    return TPersonsOfMeaning::All;
}

bool rowWithoutContinuous(TLanguage lang, const QStringList& row)
{
    if (lang < 0 || lang >= LanguageCount || lang >= row.size()) return false;
    const QString header = noContinuousHeader(lang);
    if (header.isEmpty()) return false;
    return listHoldsVerb(lang, header, row[lang]) ||
           listNamesRow(lang, sectionList(lang, int(settingsSectionHeaders(lang).indexOf(header))), row);
}

namespace {
// The lists of the rows of each auxiliary, their entries by verb (the
// meanings each names), built again when a list was loaded or replaced
// since: every conjugation of a training row looks the row up.
struct RowAuxiliaryLists {
    QStringList be, have;
    QHash<QString, QStringList> beByVerb, haveByVerb;
    bool built = false;
};

const RowAuxiliaryLists& rowAuxiliaryLists(TLanguage lang)
{
    static std::array<RowAuxiliaryLists, LanguageCount> all;
    RowAuxiliaryLists& x = all[lang];
    const QStringList& headers = settingsSectionHeaders(lang);
    const QStringList& be = sectionList(lang, int(headers.indexOf(rowBeHeader(lang))));
    const QStringList& have = sectionList(lang, int(headers.indexOf(rowHaveHeader(lang))));
    if (x.built && x.be.isSharedWith(be) && x.have.isSharedWith(have)) return x;
    x.be = be;
    x.have = have;
    auto index = [lang](const QStringList& list, QHash<QString, QStringList>& byVerb) {
        byVerb.clear();
        QString verb, meaning;
        for (const QString& entry : list)
            if (splitRowEntry(entry, &verb, &meaning)) byVerb[comparableVerb(lang, verb)] << meaning;
    };
    index(be, x.beByVerb);
    index(have, x.haveByVerb);
    x.built = true;
    return x;
}
} // namespace

TRowAuxiliary auxiliaryOfRow(TLanguage lang, const QStringList& row)
{
    if (lang < 0 || lang >= LanguageCount || lang >= row.size() || rowBeSection(lang).isEmpty()) return TRowAuxiliary::OfVerb;
    const RowAuxiliaryLists& x = rowAuxiliaryLists(lang);
    if (x.beByVerb.isEmpty() && x.haveByVerb.isEmpty()) return TRowAuxiliary::OfVerb;
    const QString own = comparableVerb(lang, row[lang]);
    auto names = [&](const QHash<QString, QStringList>& byVerb) {
        const auto it = byVerb.constFind(own);
        if (it == byVerb.constEnd()) return false;
        for (TLanguage other : AllLanguages)
            if (other != lang && other < row.size() && it->contains(comparableVerb(other, row[other]))) return true;
        return false;
    };
    const bool be = names(x.beByVerb), have = names(x.haveByVerb);
    if (be == have) return TRowAuxiliary::OfVerb;
    return be ? TRowAuxiliary::Be : TRowAuxiliary::Have;
}

namespace {
// A list listHoldsVerb reads, as a set of its comparable entries, built again
// when the list was loaded or replaced since: the Latin engine asks one on
// every conjugation.
struct HeldList {
    TLanguage lang = lgGer;
    QString header;
    qsizetype section = -1;
    QStringList list;   // the list the set was built from
    ComparableSet set;
    bool built = false;
};

const ComparableSet* heldList(TLanguage lang, const QString& header)
{
    static std::vector<HeldList> all;   // one for each list asked, a handful
    auto it = std::find_if(all.begin(), all.end(), [&](const HeldList& x) { return x.lang == lang && x.header == header; });
    if (it == all.end()) {
        HeldList h;
        h.lang = lang;
        h.header = header;
        all.push_back(std::move(h));
        it = all.end() - 1;
    }
    HeldList& h = *it;
    const QStringList& headers = settingsSectionHeaders(lang);
    if (h.section < 0 || h.section >= headers.size() || headers[h.section] != header) h.section = headers.indexOf(header);
    if (h.section < 0) return nullptr;
    const QStringList& list = sectionList(lang, int(h.section));
    if (!h.built || !h.list.isSharedWith(list)) {
        h.list = list;
        h.set.clear();
        for (const QString& entry : list) h.set.insert(comparable(entry));
        h.built = true;
    }
    return &h.set;
}
} // namespace

bool listHoldsVerb(TLanguage lang, const QString& header, QStringView verb)
{
    if (lang < 0 || lang >= LanguageCount) return false;
    const ComparableSet* held = heldList(lang, header);
    if (!held) return false;
    auto holds = [held](QStringView typed) { return !typed.isEmpty() && held->contains(typed); };
    return isComparable(verb) ? holds(verb) : holds(comparable(verb));
}

void keepThirdPersons(TPersonForms& forms, std::array<bool, PersonCount>* marks)
{
    for (int p : {0, 1, 3, 4}) {
        set(forms[size_t(p)], {dash()});
        if (marks) (*marks)[size_t(p)] = false;
    }
}

} // namespace kit
