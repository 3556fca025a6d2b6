#include "engines/kit_passrows.h"

#include <cstdio>
#include <cstdlib>

namespace romance {

namespace {

[[noreturn]] void badRow(const char* text, const char* why)
{
    std::fprintf(stderr, "irregular-verb table: %s in \"%s\"\n", why, text);
    std::abort();
}

QStringList splitTrimmed(const QString& s, QChar sep)
{
    QStringList parts = s.split(sep);
    for (QString& p : parts) p = p.trimmed();
    return parts;
}

// The persons of a cell: "0-2", "0,1,2,5", "3"; empty text: all six.
std::vector<int> parsePersons(const QString& text, const char* row)
{
    std::vector<int> persons;
    if (text.isEmpty()) {
        for (int p = 0; p < PersonCount; ++p) persons.push_back(p);
        return persons;
    }
    for (const QString& part : splitTrimmed(text, QLatin1Char(','))) {
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        bool ok1 = true, ok2 = true;
        const int from = (dash < 0 ? part : part.left(dash)).toInt(&ok1);
        const int to = dash < 0 ? from : part.mid(dash + 1).toInt(&ok2);
        if (!ok1 || !ok2 || from < 0 || to >= PersonCount || from > to) badRow(row, "bad persons");
        for (int p = from; p <= to; ++p) persons.push_back(p);
    }
    return persons;
}

// The text after the stem of one alternative for one person: "infix+SET",
// "SET", "=" (the stem itself) or a plain ending.
QString expandValue(const QString& value, int person, const TRowVocabulary& v, const char* row)
{
    if (value == QLatin1String("=")) return QString();
    const qsizetype plus = value.lastIndexOf(QLatin1Char('+'));
    const QString setName = plus < 0 ? value : value.mid(plus + 1);
    for (const TEndingSet& s : v.sets)
        if (setName == QLatin1String(s.name))
            return (plus < 0 ? QString() : value.left(plus)) + QString::fromUtf8(s.endings[person]);
    if (plus >= 0) badRow(row, "unknown ending set");
    return value;
}

} // namespace

TPassRow::TPassRow(const char* text, const TRowVocabulary& v)
{
    const QString all = QString::fromUtf8(text);
    for (const QString& cellText : splitTrimmed(all, QLatin1Char(';'))) {
        if (cellText.isEmpty()) continue;
        const qsizetype colon = cellText.indexOf(QLatin1Char(':'));
        if (colon < 0) badRow(text, "cell without colon");
        QString head = cellText.left(colon).trimmed();
        const QString body = cellText.mid(colon + 1).trimmed();
        bool mark = true;
        if (head.startsWith(QLatin1Char('!'))) {
            mark = false;
            head = head.mid(1);
        }
        const qsizetype blank = head.indexOf(QLatin1Char(' '));
        const QString tense = blank < 0 ? head : head.left(blank);
        const QString personText = blank < 0 ? QString() : head.mid(blank + 1).trimmed();
        int slot = 0;
        bool found = false;
        for (const TTenseName& t : v.tenses)
            if (tense == QLatin1String(t.name)) {
                slot = t.slot;
                found = true;
            }
        if (!found) badRow(text, "unknown tense");
        const std::vector<int> persons = slot < 0 ? std::vector<int>{0} : parsePersons(personText, text);
        const QStringList values = splitTrimmed(body, QLatin1Char(','));
        if (values.size() != 1 && values.size() != qsizetype(persons.size())) badRow(text, "value count");
        for (size_t i = 0; i < persons.size(); ++i) {
            const QString& value = values.size() == 1 ? values[0] : values[qsizetype(i)];
            TCellWrite w;
            w.slot = int16_t(slot);
            w.person = int8_t(persons[i]);
            w.mark = mark;
            if (value == QLatin1String("-")) {
                w.dash = true;
            } else {
                const qsizetype slash = value.indexOf(QLatin1Char('/'));
                if (slash < 0) {
                    w.text = expandValue(value, persons[i], v, text);
                } else {
                    // "si / dei / detti": up to three forms side by side.
                    const QStringList forms = splitTrimmed(value, QLatin1Char('/'));
                    if (forms.size() > 3) badRow(text, "more than three forms");
                    w.text = expandValue(forms[0], persons[i], v, text);
                    w.alternative = expandValue(forms[1], persons[i], v, text);
                    if (forms.size() == 3) w.third = expandValue(forms[2], persons[i], v, text);
                    w.hasAlternative = true;
                }
            }
            m_writes.push_back(std::move(w));
        }
    }
}

TNonFiniteMask TPassRow::apply(QStringView stem, const TFormsTarget& target) const
{
    TNonFiniteMask written = 0;
    for (const TCellWrite& w : m_writes) {
        QString* cell;
        int markRow = -1, nonFiniteMark = -1;
        if (w.slot >= 0) {
            cell = &target.forms[w.slot][w.person];
            markRow = target.markRows ? target.markRows[w.slot] : -1;
        } else {
            const int n = -1 - w.slot;
            cell = target.nonFinite[n];
            if (!cell) continue;
            nonFiniteMark = target.nonFiniteMark[n];
            written |= 1u << n;
        }
        if (w.dash) {
            kit::set(*cell, {u"-"});
            continue;
        }
        if (w.hasAlternative) {
            if (w.third.isEmpty()) kit::set(*cell, {stem, w.text, u" / ", stem, w.alternative});
            else kit::set(*cell, {stem, w.text, u" / ", stem, w.alternative, u" / ", stem, w.third});
            written |= DoubleFormWritten;
        }
        else kit::set(*cell, {stem, w.text});
        if (!w.mark) continue;
        if (markRow >= 0) (*target.marks)[markRow][w.person] = true;
        if (nonFiniteMark >= 0) (*target.marksNonFinite)[nonFiniteMark] = true;
    }
    return written;
}

int findFamily(QStringView verb, const std::vector<TModelRow>& models)
{
    for (size_t i = 0; i < models.size(); ++i)
        if (kit::endsWithFirstOccurrence(verb, models[i].model)) return int(i);
    return -1;
}

TFamilyIndex::TFamilyIndex(const std::vector<TModelRow>& models) : m_models(models)
{
    for (size_t i = 0; i < models.size(); ++i) {
        if (models[i].model.size() < 2) m_shortModels = true;
        else m_byEnding[key(models[i].model)].push_back(int(i));
    }
}

int TFamilyIndex::find(QStringView verb) const
{
    if (m_shortModels) return findFamily(verb, m_models);
    if (verb.size() < 2) return -1;
    const auto it = m_byEnding.constFind(key(verb));
    if (it == m_byEnding.constEnd()) return -1;
    for (int i : *it)
        if (kit::endsWithFirstOccurrence(verb, m_models[size_t(i)].model)) return i;
    return -1;
}

int findEnding(QStringView verb, const std::vector<TModelRow>& models, qsizetype letters)
{
    if (verb.size() < letters) return -1;
    const QStringView end = verb.right(letters);
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i].model.size() == letters && end == models[i].model) return int(i);
    return -1;
}

void keepParticiplesOfTwoAuxiliaries(std::array<QString, 2>& cells, std::array<QString, 2>& second,
                                     const std::array<QString, 2>& plain, bool agreeingFirst)
{
    if (agreeingFirst) {
        second = plain;
        return;
    }
    second = cells;
    cells = plain;
}

void agreeReplacedParticiple(QString& singular, QString& plural, bool agrees, bool masculine, const TAgreement& rule)
{
    if (!agrees) {
        plural = singular;
        return;
    }
    QStringView base(singular);
    const QStringView ending(rule.singularEnding);
    if (!ending.isEmpty() && base.endsWith(ending)) base.chop(ending.size());
    if (masculine) {
        const QStringView keep(rule.pluralKeepsAfter);
        if (!singular.isEmpty() && !keep.isEmpty() && keep.contains(singular.back())) plural = singular;
        else kit::set(plural, {base, rule.masculinePlural});
        return;
    }
    const QString stem = base.toString();
    kit::set(plural, {stem, rule.femininePlural});
    kit::set(singular, {stem, rule.feminineSingular});
}

} // namespace romance
