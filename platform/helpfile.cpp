#include "platform/helpfile.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "platform/uitext.h"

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
    QByteArray bytes;
    if (!readFileBytes(path, bytes).ok()) return out;
    const QString text = QString::fromUtf8(bytes);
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

    const QString contextsPath = folder + QStringLiteral("/contexts.txt");
    for (const QString& line : mapLines(contextsPath)) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() < 2) continue;
        // "<number>" or a range "<first>-<last>"; the first entry for a number counts.
        const QStringList range = parts[0].split(QLatin1Char('-'));
        bool okFirst = false, okLast = false;
        const qint64 first = range[0].toInt(&okFirst);
        const qint64 last = range.size() == 2 ? range[1].toInt(&okLast) : (okLast = okFirst, first);
        if (!okFirst || !okLast || range.size() > 2) continue;
        // A range is checked before it is walked: no help file gives one page
        // more than a few thousand numbers.
        if (last < first || last - first > MaxContextRange) {
            showMessage(MsgType::Warning,
                        uiText("Hilfedatei ", "Help file ") + funcShortenPath(contextsPath) +
                            uiText(":\rUngültiger Bereich von Kontextnummern: ", ":\rInvalid range of context numbers: ") +
                            parts[0],
                        mbOK);
            continue;
        }
        for (qint64 number = first; number <= last; ++number)
            if (!m_contexts.contains(int(number))) m_contexts.insert(int(number), parts[1]);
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
    // A page lies inside its help folder; a name that leads out of it
    // ("../", an absolute path) is treated as a missing page.
    const QString path = QDir::cleanPath(m_folder + QLatin1Char('/') + file);
    if (file.isEmpty() || !path.startsWith(QDir::cleanPath(m_folder) + QLatin1Char('/'))) return QString();
    return path;
}

QStringList THelpFile::pagesForKeyword(const QString& keyword) const
{
    QStringList pages;
    for (const THelpKeyword& k : m_keywords)
        if (k.keyword.compare(keyword, Qt::CaseInsensitive) == 0 && !pages.contains(k.page)) pages << k.page;
    return pages;
}
