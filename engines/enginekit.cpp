/*
 * Implements the routines that the conjugation engines share, from indexing their settings lists
 * to assembling and rewriting verb forms. Section lists are loaded, turned into hash indexes with
 * a list of entry lengths, and indexed again once a snapshot shows that a list was replaced. The
 * form routines work on plain text, where "-" stands for a form that does not exist, a slash
 * separates alternatives still to be expanded, and ", " separates those already written out. The
 * expanding routines therefore come before withOwnEnclitic, which splits at ", ". Captions,
 * pronouns and help contexts are filled from tables supplied by the engine.
 */
#include "engines/enginekit.h"

#include "language/strutil.h"
#include "language/uitexts.h"
#include "engines/langmodule.h"

#include <algorithm>

namespace kit {

// One replace pass only halves a long run, so it repeats until no pair is left: four blanks become
// two, then one. Tabs and other whitespace are not touched.
void squeezeBlanks(QString& s)
{
    while (s.contains(QLatin1String("  "))) s.replace(QLatin1String("  "), QLatin1String(" "));
}

const QString& dash()
{
    static const QString d = QStringLiteral("-");
    return d;
}

void EntrySet::build(const QStringList& entries)
{
    // Clearing first lets the same object be built again after its list changed.
    m_first.clear();
    m_lengths.clear();
    m_first.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QString& e = entries[i];
        // Skipped entries still use up their index, so indexOf gives positions in the original
        // list: "her", "", "herauf", "her" stores her as 0 and herauf as 2, with the lengths 6 and
        // 3.
        if (e.isEmpty() || m_first.contains(e)) continue;
        m_first.insert(e, i);
        if (std::find(m_lengths.begin(), m_lengths.end(), e.size()) == m_lengths.end()) m_lengths.push_back(e.size());
    }
    // The prefix and suffix searches return at their first hit, which is the longest one only
    // because of this descending order.
    std::sort(m_lengths.begin(), m_lengths.end(), std::greater<>());
}

void buildAuxiliaryList(const QStringList& entries, QStringView first, EntrySet& verbs, EntrySet& named)
{
    QStringList all, marked;
    all.reserve(entries.size());
    for (const QString& entry : entries) {
        const qsizetype comma = entry.indexOf(QLatin1Char(','));
        const QString verb = str::trim(comma < 0 ? entry : entry.left(comma));
        all.append(verb);
        // Everything after the first comma is compared, so an entry with a second comma does not
        // count as naming the auxiliary. The verb still goes into verbs either way.
        if (comma >= 0 && QStringView(entry).mid(comma + 1).trimmed().compare(first, Qt::CaseInsensitive) == 0)
            marked.append(verb);
    }
    verbs.build(all);
    named.build(marked);
}

qsizetype EntrySet::longestPrefixOf(const QString& s) const
{
    // The length check keeps the raw view inside s. Empty entries are never stored, so a result of
    // 0 can only mean that nothing matched.
    for (qsizetype len : m_lengths)
        if (len <= s.size() && m_first.contains(rawView(s, 0, len))) return len;
    return 0;
}

// The caller must keep len within s.size(), since only the entry length is checked against it.
// Passing a smaller len searches for an ending further inside the word.
qsizetype EntrySet::longestSuffixOf(const QString& s, qsizetype len) const
{
    for (qsizetype l : m_lengths)
        if (l <= len && m_first.contains(rawView(s, len - l, l))) return l;
    return 0;
}

bool ListsSnapshot::fresh(const std::vector<QStringList>& lists) const
{
    if (!m_taken || lists.size() != m_lists.size()) return false;
    // This compares shared storage, not contents, which keeps the test cheap on every look-up. The
    // copy held in m_lists makes an edited list detach, so a change in place is noticed too; a new
    // list with equal contents merely causes a rebuild.
    for (size_t i = 0; i < lists.size(); ++i)
        if (!lists[i].isSharedWith(m_lists[i])) return false;
    return true;
}

void loadSectionLists(TLanguage lang, TSectionLists& lists, int* counts, int sectionCount)
{
    // The engine's own sections come first; the lists of the sections every
    // language has (the verbs without a passive, without an imperative, of
    // the third person only) follow them.
    lists = loadSettingsSections(lang, settingsSectionHeaders(lang));
    // Guarantees that the counting loop can index each section even when the settings supply fewer
    // lists. Surplus lists are kept but not counted, and counts must have room for sectionCount
    // numbers.
    if (lists.size() < size_t(sectionCount)) lists.resize(size_t(sectionCount));
    for (int i = 0; i < sectionCount; ++i) counts[i] = int(lists[size_t(i)].size());
}

void SectionSets::build(SectionSets& index, const TSectionLists& lists)
{
    index.m_sets.resize(lists.size());
    for (size_t i = 0; i < lists.size(); ++i) index.m_sets[i].build(lists[i]);
}

const EntrySet& SectionSets::operator[](int section) const
{
    static const EntrySet none;
    // The cast turns a negative section into a huge number, so it also gets the empty set, in
    // which every look-up fails.
    return size_t(section) < m_sets.size() ? m_sets[size_t(section)] : none;
}

void clearMarks(TConjugation& result)
{
    for (auto& row : result.irregularMarks) row.fill(false);
    result.irregularMarksNonFinite.fill(false);
}

// out must not be the same row as auxiliary, nor may participle look into it, because set() writes
// into the target's buffer while reading its parts.
void compoundRow(TPersonForms& out, const TPersonForms& auxiliary, QStringView participle)
{
    for (int p = 0; p < PersonCount; ++p) {
        if (auxiliary[p] == dash()) set(out[p], {u"-"});
        else set(out[p], {auxiliary[p], u" ", participle});
    }
}

void writeCaptions(std::initializer_list<const char*> modes, std::initializer_list<TCaptionCell> tenses,
                   std::initializer_list<const char*> persons)
{
    TCaptions captions;
    int m = 0;
    for (const char* name : modes) {
        if (m >= ModeCount) break;
        if (name) captions.modes[m] = QString::fromUtf8(name);
        // Advances for a null name too, so the names after it keep their mood numbers.
        ++m;
    }
    for (const TCaptionCell& c : tenses)
        if (c.mode >= 0 && c.mode < ModeCount && c.tense >= 0 && c.tense < TenseCount)
            captions.tenses[c.mode][c.tense] = QString::fromUtf8(c.text);
    int p = 0;
    for (const char* name : persons) {
        if (p >= PersonCount) break;
        captions.persons[p++] = QString::fromUtf8(name);
    }
    // Hands over a freshly made table, so captions not named in this call end up empty instead of
    // keeping earlier text.
    setCaptions(captions);
}

// The result is a view into form and is valid only as long as that text. A form of one word gives
// an empty view.
QStringView auxiliaryPart(QStringView form)
{
    auto beforeLastWord = [](QStringView s) {
        const qsizetype blank = s.lastIndexOf(QLatin1Char(' '));
        return blank < 0 ? QStringView() : trimmed(s.left(blank));
    };
    QStringView part = beforeLastWord(form);
    // "es imprimido / impreso" first leaves "es imprimido /". Dropping the last two characters,
    // the slash and its blank, gives "es imprimido", and the second cut leaves "es".
    if (!part.isEmpty() && part.back() == QLatin1Char('/')) part = beforeLastWord(part.left(qMax<qsizetype>(0, part.size() - 2)));
    return part;
}

QString patternDescription(const TConjugation& result)
{
    if (result.irregularModel == dash()) return result.conjugationGroup;
    return result.irregularModel + QStringLiteral(" (") + uiTexts().Irregular + QLatin1Char(')');
}

QString subjectPronoun(const TSubjectPronouns& pronouns, TMode mode, TPerson person, bool masculine)
{
    if ((mode >= 3 && mode <= 5) || person < 0 || person >= PersonCount) return QString();
    const char16_t* p = masculine || !pronouns.feminine[size_t(person)] ? pronouns.masculine[size_t(person)]
                                                                       : pronouns.feminine[size_t(person)];
    // The string refers to the table's characters without copying them, so the pronoun table must
    // outlive each string returned here.
    return QString::fromRawData(reinterpret_cast<const QChar*>(p), qsizetype(std::char_traits<char16_t>::length(p)));
}

void HelpContexts::add(QStringView page, int number)
{
    QString name = m_prefix;
    name += page;
    // QHash::insert would overwrite an existing number, hence the test that lets the first entry
    // stay.
    if (!m_numbers.contains(name)) m_numbers.insert(name, number);
}

void HelpContexts::addRange(std::initializer_list<const char*> pages, int first)
{
    // The number advances even when add ignores a page already present, so later pages keep the
    // number that follows from their position.
    for (const char* page : pages) add(page, first++);
}

QString withOwnEnclitic(const QString& form, QStringView stored, QStringView own)
{
    // An empty stored pronoun has to stop here: every word ends with the empty text, and own would
    // be appended to each.
    if (stored == own || stored.isEmpty()) return form;
    QStringList alternatives = form.split(QStringLiteral(", "));
    for (QString& a : alternatives) {
        const qsizetype blank = a.indexOf(QLatin1Char(' '));
        const qsizetype end = blank < 0 ? a.size() : blank;
        // The strict comparison leaves a word alone that consists of nothing but the pronoun. In
        // "tendo-se sentado" the first word ends at 8, so three characters from 5 on are replaced,
        // giving "tendo-nos sentado".
        if (end > stored.size() && QStringView(a).left(end).endsWith(stored))
            a.replace(end - stored.size(), stored.size(), own.toString());
    }
    return alternatives.join(QStringLiteral(", "));
}

QString expandDoubleForm(const QString& form, TDoubleFormRules rules)
{
    const qsizetype slash = form.indexOf(QLatin1Char('/'));
    if (slash < 0) return form;
    // "A / B" or "A / B / C", whose middle word stands alone; a slash
    // without blanks shares the words after it ("hubiera/hubiese freído /
    // frito": its B is "hubiese freído / frito").
    qsizetype lastSlash = form.lastIndexOf(QLatin1Char('/'));
    if (lastSlash > slash) {
        const QStringView between = QStringView(form).mid(slash + 1, lastSlash - slash - 1);
        // Reading the character after the first slash is within bounds because a later slash
        // exists.
        const bool spaced = slash > 0 && form.at(slash - 1) == QLatin1Char(' ') && form.at(slash + 1) == QLatin1Char(' ');
        // Falling back to the first slash makes everything after it B, so that "freído / frito"
        // becomes the trail shared by hubiera and hubiese.
        if (!spaced || trimmed(between).contains(QLatin1Char(' ')) || trimmed(between).contains(QLatin1Char('/')))
            lastSlash = slash;
    }
    QString a = trimmed(QStringView(form).left(slash)).toString();
    QString b = trimmed(QStringView(form).mid(lastSlash + 1)).toString();
    const QString middle = lastSlash > slash ? trimmed(QStringView(form).mid(slash + 1, lastSlash - slash - 1)).toString() : QString();
    QString lead, trail;
    // Lead: every word of A but its last.
    const qsizetype lastBlank = a.lastIndexOf(QLatin1Char(' '));
    // For "mi apersi / aprii la porta" this sets lead to "mi " and a to "apersi"; the trail step
    // below then leaves b as "aprii" and trail as "la porta".
    if (lastBlank >= 0) {
        lead = a.left(lastBlank + 1);
        a = a.mid(lastBlank + 1);
    }
    // Moves the elided pronoun into the lead: "m'assieds / assois" gives lead "m'" and so
    // "m'assieds, m'assois".
    if (rules.shareElisionAndHyphen) {
        const qsizetype apo = a.indexOf(QLatin1Char('\''));
        if (apo >= 0) {
            lead += a.left(apo + 1);
            a = a.mid(apo + 1);
        }
    }
    // Trail: everything after B's first word.
    const qsizetype firstBlank = b.indexOf(QLatin1Char(' '));
    if (firstBlank >= 0) {
        trail = b.mid(firstBlank + 1);
        b = b.left(firstBlank);
    }
    if (rules.shareElisionAndHyphen) {
        const qsizetype hyphen = b.indexOf(QLatin1Char('-'));
        if (hyphen >= 0) {
            // The trail keeps its hyphen, and the joining below puts a blank before it: "assieds /
            // assois-toi" becomes "assieds -toi, assois -toi" until squeezeBeforeHyphen closes the
            // gap.
            trail = b.mid(hyphen) + QLatin1Char(' ') + trail;
            b = b.left(hyphen);
        }
    }
    QString whole = lead + a + QLatin1Char(' ') + trail;
    if (!middle.isEmpty())
        for (const QString& m : middle.split(QLatin1Char('/')))
            whole += QStringLiteral(", ") + lead + m.trimmed() + QLatin1Char(' ') + trail;
    whole += QStringLiteral(", ") + lead + b + QLatin1Char(' ') + trail;
    // The joins add blanks without checking for an empty trail, so "learnt / learned" arrives here
    // as "learnt , learned ". Trimming, squeezing and the comma pass remove what is left over.
    QString result = trimmed(whole).toString();
    squeezeBlanks(result);
    while (result.contains(QLatin1String(" ,"))) result.replace(QLatin1String(" ,"), QLatin1String(","));
    if (rules.squeezeBeforeHyphen)
        while (result.contains(QLatin1String(" -"))) result.replace(QLatin1String(" -"), QLatin1String("-"));
    return result;
}

QString expandAlternatives(const QString& form, QStringView sharedTail)
{
    const qsizetype slash = form.indexOf(QLatin1Char('/'));
    if (slash < 0) return form;
    QStringView core(form);
    QStringView tail;
    // The tail is split off only if it starts after the slash, so that a B part, possibly empty,
    // remains to be cut out of core.
    if (!sharedTail.isEmpty() && core.size() - sharedTail.size() > slash && core.endsWith(sharedTail)) {
        tail = sharedTail;
        core.chop(sharedTail.size());
    }
    const QStringView a = trimmed(core.left(slash));
    // Only the first slash separates; any further one stays in B as text.
    const QStringView b = trimmed(core.mid(slash + 1));
    const qsizetype lastBlank = a.lastIndexOf(QLatin1Char(' '));
    const QStringView lead = lastBlank < 0 ? QStringView() : a.left(lastBlank + 1);
    QString result;
    result.reserve(2 * (lead.size() + tail.size()) + a.size() + b.size() + 2);
    // The tail is appended directly after trimmed text, so it must bring its own leading blank.
    // With " by heart", "have learnt / learned by heart" has the lead "have " and becomes "have
    // learnt by heart, have learned by heart".
    result.append(a).append(tail).append(u", ").append(lead).append(b).append(tail);
    squeezeBlanks(result);
    trimInPlace(result);
    return result;
}

} // namespace kit
