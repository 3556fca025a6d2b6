#include "engines/kit_readings.h"

#include "engines/kit_prefixes.h"
#include "language/strutil.h"

namespace kit {

void buildNotSeparated(const QStringList& entries, const ReadingWords& words, QStringList& verbs,
                       QHash<QString, SeparableReading>& separableToo)
{
    verbs.clear();
    separableToo.clear();
    const QString have = words.have.toString(), be = words.be.toString();
    const QHash<QString, ReadingAuxiliary> names{{have, ReadingAuxiliary::have},
                                                 {be, ReadingAuxiliary::be},
                                                 {be + QLatin1Char('/') + have, ReadingAuxiliary::beAndHave},
                                                 {have + QLatin1Char('/') + be, ReadingAuxiliary::haveAndBe}};
    for (const QString& entry : entries) {
        const KeyedEntry e = splitKeyedEntry(entry);
        const QString verb = str::trim(e.key);
        verbs.append(verb);
        const auto aux = names.constFind(e.fields[0]);
        if (verb.isEmpty() || aux == names.constEnd() || separableToo.contains(verb)) continue;
        const bool noPassive = e.fields[1] == words.noPassive || e.fields[2] == words.noPassive;
        const bool first = e.fields[1] == words.separableFirst || e.fields[2] == words.separableFirst;
        separableToo.insert(verb, {*aux, !noPassive && *aux != ReadingAuxiliary::be, first});
    }
}

QString formsBeside(const QString& first, const QString& second)
{
    if (first == second || first == dash()) return first;
    return (first.endsWith(QLatin1Char(' ')) ? first.chopped(1) : first) + QStringLiteral(", ") + second;
}

QString auxiliaryNames(const QString& first, const QString& second)
{
    if (first == second) return first;
    QStringList names = first.split(QLatin1Char('/'));
    for (const QString& n : second.split(QLatin1Char('/')))
        if (!names.contains(n)) names.append(n);
    return names.join(QLatin1Char('/'));
}

} // namespace kit
