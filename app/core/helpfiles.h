#pragma once
// Help "files": a help file is a folder of HTML pages with three small maps
// beside the pages, all UTF-8 text:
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
// The program help lives in help/Flexoro_Hilfe (German UI) and
// help/Flexoro_Help (English UI); the verb-table help of a language in
// help/verbtables/flexoro_verbtabelle_<ext> (German UI) and
// help/verbtables/flexoro_verbtable_<ext> (English UI). A help file name may
// be given the Windows way, as a path ending in ".chm"; only its base name
// without ".chm" counts, and it names the folder of that name.
#include <QList>
#include <QMap>
#include <QString>

#include <array>

// Contexts of the program help asked for by the main window and its dialogs.
constexpr int HelpContextContents = 1000;
constexpr int HelpContextMainWindow = 1002;
constexpr int HelpContextLimits = 3000;
constexpr int HelpContextAnswerLog = 3001;
constexpr int HelpContextAbout = 5001;
constexpr std::array<int, 5> ProgramHelpContexts = {HelpContextContents, HelpContextMainWindow, HelpContextLimits,
                                                     HelpContextAnswerLog, HelpContextAbout};
// The start page of every verb-table help file.
constexpr int VerbtableStartContext = 1000;

struct THelpKeyword {
    QString keyword;
    QString page;
};

struct THelpTocEntry {
    int level = 0;
    QString title;
    QString page;
};

class THelpFile {
public:
    // Resolves the name and reads the maps; false when there is no such help
    // folder (the object is then empty).
    bool load(const QString& helpFileName);
    bool isValid() const { return !m_folder.isEmpty(); }

    QString folder() const { return m_folder; }
    QString baseName() const { return m_baseName; }
    // Verb-table language (TLanguage) of the file; -1 for the program help.
    int verbtableLanguage() const { return m_language; }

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
    int m_language = -1;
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
// Language (TLanguage) of a verb-table help file name, -1 for any other name.
int verbtableLanguageOf(const QString& helpFileName);
// The folder names of the program help and of a verb-table help.
QString programHelpName(bool german);
QString verbtableHelpName(int language, bool german);
