#include "engines/kit_english_alternatives.h"

#include "engines/enginekit.h"

namespace kit {

QString expandAlternatives(const QString& form, QStringView sharedTail)
{
    const qsizetype slash = form.indexOf(QLatin1Char('/'));
    if (slash < 0) return form;
    QStringView core(form);
    QStringView tail;
    if (!sharedTail.isEmpty() && core.size() - sharedTail.size() > slash && core.endsWith(sharedTail)) {
        tail = sharedTail;
        core.chop(sharedTail.size());
    }
    const QStringView a = trimmed(core.left(slash));
    const QStringView b = trimmed(core.mid(slash + 1));
    const qsizetype lastBlank = a.lastIndexOf(QLatin1Char(' '));
    const QStringView lead = lastBlank < 0 ? QStringView() : a.left(lastBlank + 1);
    QString result;
    result.reserve(2 * (lead.size() + tail.size()) + a.size() + b.size() + 2);
    result.append(a).append(tail).append(u", ").append(lead).append(b).append(tail);
    squeezeBlanks(result);
    trimInPlace(result);
    return result;
}

} // namespace kit
