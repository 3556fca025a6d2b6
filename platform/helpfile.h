#pragma once
// Help "files", our stand-in for compiled HTML Help: a help file is a folder
// of HTML pages with three small maps beside the pages, all UTF-8 text:
//
//   contexts.txt   "<number> <page>"            context number -> page;
//                  "<first>-<last> <page>"      a range of numbers
//   keywords.txt   "<keyword><TAB><page>"       keyword index
//   toc.txt        "<title><TAB><page>"         contents; two leading blanks
//                                               per nesting level
//
// Empty lines and lines starting with "#" are skipped; the first line that
// names a context number decides. A page may carry an
// anchor ("page.html#part"). index.html is the start page of every help file.
//
// A help file name may be given the Windows way, as a path ending in ".chm";
// only its base name without ".chm" counts, and it names the folder of that
// name in helpDirectory() or helpDirectory()/verbtables.
#include <QList>
#include <QMap>
#include <QString>

struct THelpKeyword {
    QString keyword;
    QString page;
};

struct THelpTocEntry {
    int level = 0;
    QString title;
    QString page;
};

// The most numbers one line of a context map may give to one page.
constexpr qint64 MaxContextRange = 10000;

class THelpFile {
public:
    // Resolves the name and reads the maps; false when there is no such help
    // folder (the object is then empty).
    bool load(const QString& helpFileName);
    bool isValid() const { return !m_folder.isEmpty(); }

    QString folder() const { return m_folder; }
    QString baseName() const { return m_baseName; }

    static QString startPage() { return QStringLiteral("index.html"); }
    // The page of a context number; empty when the map has none.
    QString pageForContext(int context) const { return m_contexts.value(context); }
    // Absolute path of a page of this file (an anchor is dropped).
    QString pagePath(const QString& page) const;

    const QMap<int, QString>& contexts() const { return m_contexts; }
    const QList<THelpKeyword>& keywords() const { return m_keywords; }
    const QList<THelpTocEntry>& toc() const { return m_toc; }
    // Pages listed under a keyword (compared without regard to case).
    QStringList pagesForKeyword(const QString& keyword) const;

private:
    QString m_folder;
    QString m_baseName;
    QMap<int, QString> m_contexts;
    QList<THelpKeyword> m_keywords;
    QList<THelpTocEntry> m_toc;
};

// "C:\x\verbtables\flexoro_verbtable_ger.chm" -> "flexoro_verbtable_ger".
QString helpFileBaseName(const QString& helpFileName);
// The folder a help file name stands for: an existing folder given as it is,
// else the folder of the base name in helpDirectory() or
// helpDirectory()/verbtables (names compared without regard to case).
// Empty when there is none.
QString resolveHelpFolder(const QString& helpFileName);
// The help file exists: its folder holds a start page.
bool helpFileExists(const QString& helpFileName);
