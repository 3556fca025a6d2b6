#include "platform/helpfile.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The lines of a map file without empty lines and comments; none when the
// file is missing.
QStringList mapLines(const QString& path)
{
    QStringList out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    const QString text = QString::fromUtf8(f.readAll());
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
        out << line;
    }
    return out;
}

// An entry of dir whose name equals name without regard to case.
QString findEntry(const QString& dir, const QString& name)
{
    const QString exact = dir + QLatin1Char('/') + name;
    if (QFileInfo(exact).isDir()) return exact;
    const QStringList entries = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return dir + QLatin1Char('/') + e;
    return QString();
}

} // namespace

QString helpFileBaseName(const QString& helpFileName)
{
    QString base = helpFileName;
    const int cut = std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0) base = base.mid(cut + 1);
    if (base.endsWith(QStringLiteral(".chm"), Qt::CaseInsensitive)) base.chop(4);
    return base;
}

QString resolveHelpFolder(const QString& helpFileName)
{
    if (helpFileName.isEmpty()) return QString();
    const QFileInfo direct(helpFileName);
    if (direct.isDir() && QFileInfo::exists(direct.filePath() + QStringLiteral("/contexts.txt")))
        return direct.absoluteFilePath();
    const QString base = helpFileBaseName(helpFileName);
    if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral("..")) return QString();
    const QString root = helpDirectory();
    for (const QString& dir : {root, root + QStringLiteral("/verbtables")}) {
        const QString found = findEntry(dir, base);
        if (!found.isEmpty()) return QFileInfo(found).absoluteFilePath();
    }
    return QString();
}

bool helpFileExists(const QString& helpFileName)
{
    const QString folder = resolveHelpFolder(helpFileName);
    return !folder.isEmpty() && QFileInfo(folder + QLatin1Char('/') + THelpFile::startPage()).isFile();
}

bool THelpFile::load(const QString& helpFileName)
{
    *this = THelpFile();
    const QString folder = resolveHelpFolder(helpFileName);
    if (folder.isEmpty()) return false;
    m_folder = folder;
    m_baseName = QFileInfo(folder).fileName();

    for (const QString& line : mapLines(folder + QStringLiteral("/contexts.txt"))) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() < 2) continue;
        // "<number>" or a range "<first>-<last>"; the first entry for a number counts.
        const QStringList range = parts[0].split(QLatin1Char('-'));
        bool okFirst = false, okLast = false;
        const int first = range[0].toInt(&okFirst);
        const int last = range.size() == 2 ? range[1].toInt(&okLast) : (okLast = okFirst, first);
        if (!okFirst || !okLast || range.size() > 2 || last < first || last - first > 10000) continue;
        for (int number = first; number <= last; ++number)
            if (!m_contexts.contains(number)) m_contexts.insert(number, parts[1]);
    }
    for (const QString& line : mapLines(folder + QStringLiteral("/keywords.txt"))) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0) continue;
        const QString page = line.mid(tab + 1).trimmed();
        if (!page.isEmpty()) m_keywords.append({line.left(tab).trimmed(), page});
    }
    for (const QString& line : mapLines(folder + QStringLiteral("/toc.txt"))) {
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0) continue;
        int blanks = 0;
        while (blanks < line.size() && line[blanks] == QLatin1Char(' ')) ++blanks;
        m_toc.append({blanks / 2, line.mid(blanks, tab - blanks).trimmed(), line.mid(tab + 1).trimmed()});
    }
    return true;
}

QString THelpFile::pagePath(const QString& page) const
{
    QString file = page;
    const int hash = file.indexOf(QLatin1Char('#'));
    if (hash >= 0) file.truncate(hash);
    return m_folder + QLatin1Char('/') + file;
}

QStringList THelpFile::pagesForKeyword(const QString& keyword) const
{
    QStringList pages;
    for (const THelpKeyword& k : m_keywords)
        if (k.keyword.compare(keyword, Qt::CaseInsensitive) == 0 && !pages.contains(k.page)) pages << k.page;
    return pages;
}
