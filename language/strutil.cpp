#include "language/strutil.h"

#include "platform/textfile.h"

namespace str {

namespace {
// Windows-1252 letters with a case pair outside A-Z, as Unicode code points.
inline QChar lowerAnsiChar(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z') return QChar(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return QChar(u + 32);
    switch (u) {
    case 0x0160: return QChar(0x0161);  // S caron
    case 0x0152: return QChar(0x0153);  // OE
    case 0x017D: return QChar(0x017E);  // Z caron
    case 0x0178: return QChar(0x00FF);  // Y diaeresis
    default: return c;
    }
}
inline QChar upperAnsiChar(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'a' && u <= 'z') return QChar(u - 32);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return QChar(u - 32);
    switch (u) {
    case 0x0161: return QChar(0x0160);
    case 0x0153: return QChar(0x0152);
    case 0x017E: return QChar(0x017D);
    case 0x00FF: return QChar(0x0178);
    default: return c;
    }
}
} // namespace

QString lower(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
    return r;
}

QString upper(const QString& s)
{
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

QString lowerAnsi(const QString& s)
{
    QString r = s;
    for (QChar& c : r) c = lowerAnsiChar(c);
    return r;
}

void lowerAnsiTo(QStringView s, QString& out)
{
    out.resize(s.size());
    QChar* to = out.data();
    for (QChar c : s) *to++ = lowerAnsiChar(c);
}

QChar upperAnsiLetter(QChar c) { return upperAnsiChar(c); }

QString upperAnsi(const QString& s)
{
    QString r = s;
    for (QChar& c : r) c = upperAnsiChar(c);
    return r;
}

int compareAnsi(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(lowerAnsi(a), lowerAnsi(b));
}

bool sameAnsi(const QString& a, const QString& b)
{
    return a.size() == b.size() && lowerAnsi(a) == lowerAnsi(b);
}

bool sameAscii(const QString& a, const QString& b)
{
    return a.size() == b.size() && lower(a) == lower(b);
}

QString trimLeft(const QString& s)
{
    int i = 0;
    while (i < s.size() && s[i].unicode() <= 32) ++i;
    return s.mid(i);
}

QString trimRight(const QString& s)
{
    int n = s.size();
    while (n > 0 && s[n - 1].unicode() <= 32) --n;
    return s.left(n);
}

QStringView trim(QStringView s)
{
    qsizetype i = 0, n = s.size();
    while (i < n && s[i].unicode() <= 32) ++i;
    while (n > i && s[n - 1].unicode() <= 32) --n;
    return s.mid(i, n - i);
}

QString trim(const QString& s)
{
    const QStringView t = trim(QStringView(s));
    return t.size() == s.size() ? s : t.toString();
}

QString copy(const QString& s, int pos, int count)
{
    if (pos < 1) pos = 1;
    if (count <= 0 || pos > s.size()) return QString();
    return s.mid(pos - 1, count);
}

QString copyFrom(const QString& s, int pos)
{
    if (pos < 1) pos = 1;
    if (pos > s.size()) return QString();
    return s.mid(pos - 1);
}

QString left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }

QString right(const QString& s, int n)
{
    if (n <= 0) return QString();
    return n >= s.size() ? s : s.right(n);
}

QString dropLast(const QString& s, int n)
{
    if (n <= 0) return s;
    return n >= s.size() ? QString() : s.left(s.size() - n);
}

QString erase(const QString& s, int pos, int count)
{
    if (pos < 1 || pos > s.size() || count <= 0) return s;
    QString r = s;
    r.remove(pos - 1, count);
    return r;
}

int pos(const QString& sub, const QString& s, int from)
{
    if (sub.isEmpty() || from < 1) return 0;
    const int i = s.indexOf(sub, from - 1);
    return i < 0 ? 0 : i + 1;
}

int lastPos(const QString& sub, const QString& s)
{
    if (sub.isEmpty()) return 0;
    const int i = s.lastIndexOf(sub);
    return i < 0 ? 0 : i + 1;
}

bool contains(const QString& s, const QString& sub) { return !sub.isEmpty() && s.contains(sub); }
bool startsWith(const QString& s, const QString& prefix) { return !prefix.isEmpty() && s.startsWith(prefix); }
bool endsWith(const QString& s, const QString& suffix) { return !suffix.isEmpty() && s.endsWith(suffix); }

QChar at(const QString& s, int pos)
{
    return (pos >= 1 && pos <= s.size()) ? s[pos - 1] : QChar();
}

QChar last(const QString& s) { return s.isEmpty() ? QChar() : s[s.size() - 1]; }

QString replaceAll(const QString& s, const QString& from, const QString& to)
{
    if (from.isEmpty()) return s;
    QString r = s;
    return r.replace(from, to);
}

QString replaceFirst(const QString& s, const QString& from, const QString& to)
{
    const int i = from.isEmpty() ? -1 : s.indexOf(from);
    if (i < 0) return s;
    QString r = s;
    return r.replace(i, from.size(), to);
}

QString padRight(const QString& s, int width)
{
    return s.size() >= width ? s : s + QString(width - s.size(), QLatin1Char(' '));
}

QString cellsText(const QList<QStringList>& rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) lines << row.join(QLatin1Char('\t'));
    return lines.join(QStringLiteral("\r\n"));
}

QList<QStringList> pastedCells(const QString& text)
{
    QStringList lines = splitTextLines(text);
    if (!lines.isEmpty() && trim(lines.last()).isEmpty()) lines.removeLast();
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : std::as_const(lines)) {
        QStringList cells = line.split(QLatin1Char('\t'));
        for (QString& c : cells) c = trim(c);
        if (cells.last().isEmpty()) cells.removeLast();
        rows << cells;
    }
    return rows;
}

int indexOf(const QStringList& list, const QString& s)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i] == s) return i;
    return -1;
}

int indexOfAnsi(const QStringList& list, const QString& s)
{
    const QString key = lowerAnsi(s);
    for (int i = 0; i < list.size(); ++i)
        if (list[i].size() == s.size() && lowerAnsi(list[i]) == key) return i;
    return -1;
}

bool isVowel(QChar c)
{
    static const QString vowels = QStringLiteral(
        "aeiouAEIOU\u00E1\u00E0\u00E2\u00E4\u00E3\u00E9\u00E8\u00EA\u00EB\u00ED\u00EC\u00EE\u00EF"
        "\u00F3\u00F2\u00F4\u00F6\u00F5\u00FA\u00F9\u00FB\u00FC\u00C1\u00C0\u00C2\u00C4\u00C3"
        "\u00C9\u00C8\u00CA\u00CB\u00CD\u00CC\u00CE\u00CF\u00D3\u00D2\u00D4\u00D6\u00D5\u00DA\u00D9\u00DB\u00DC");
    return !c.isNull() && vowels.contains(c);
}

} // namespace str

QString funcRemoveAccents(const QString& text)
{
    QString r;
    r.reserve(text.size() + 4);
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0xB4: case 0x60: r += QLatin1Char('\''); break;
        case 0xE1: case 0xE0: case 0xE2: case 0xE4: case 0xE3: r += QLatin1Char('a'); break;
        case 0xC1: case 0xC0: case 0xC2: case 0xC4: case 0xC3: r += QLatin1Char('A'); break;
        case 0xE9: case 0xE8: case 0xEA: r += QLatin1Char('e'); break;
        case 0xC9: case 0xC8: case 0xCA: r += QLatin1Char('E'); break;
        case 0xED: case 0xEC: case 0xEE: case 0xEF: r += QLatin1Char('i'); break;
        case 0xCD: case 0xCC: case 0xCE: case 0xCF: r += QLatin1Char('I'); break;
        case 0xF3: case 0xF2: case 0xF4: case 0xF6: case 0xF5: r += QLatin1Char('o'); break;
        case 0xD3: case 0xD2: case 0xD4: case 0xD6: case 0xD5: r += QLatin1Char('O'); break;
        case 0xFA: case 0xF9: case 0xFB: case 0xFC: r += QLatin1Char('u'); break;
        case 0xDA: case 0xD9: case 0xDB: case 0xDC: r += QLatin1Char('U'); break;
        case 0xE7: r += QLatin1Char('c'); break;
        case 0xC7: r += QLatin1Char('C'); break;
        case 0xF1: r += QLatin1Char('n'); break;
        case 0xD1: r += QLatin1Char('N'); break;
        case 0xDF: r += QLatin1String("ss"); break;
        default: r += c; break;
        }
    }
    return r;
}

QString funcReplaceUmlauts(const QString& text)
{
    QString r;
    r.reserve(text.size() + 4);
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0xE4: r += QLatin1String("ae"); break;
        case 0xF6: r += QLatin1String("oe"); break;
        case 0xFC: r += QLatin1String("ue"); break;
        case 0xDF: r += QLatin1String("ss"); break;
        default: r += c; break;
        }
    }
    return r;
}
