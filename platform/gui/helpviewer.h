#pragma once
// The help viewer: our stand-in for HTML Help. It shows a help file (a folder
// of HTML pages, platform/helpfile.h) in a window with a contents tree, a
// keyword index and the page itself. One window per help file; a new request
// for the same file reuses it. The window is owned by the window that asked,
// so it stays usable above a modal dialog and goes away with its owner.
#include "platform/helpfile.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// Commands of htmlHelp(), numbered as HTML Help numbers them.
constexpr quint32 HH_DISPLAY_TOPIC = 0x00;   // the start page (data is not used)
constexpr quint32 HH_DISPLAY_TOC = 0x01;     // the contents
constexpr quint32 HH_DISPLAY_INDEX = 0x02;   // the index; data: a keyword token or 0
constexpr quint32 HH_HELP_CONTEXT = 0x0F;    // data: the context number
constexpr quint32 HH_CLOSE_ALL = 0x12;       // closes every help window

// The title a new help window gets for its file; the program passes its own.
using THelpTitleFunction = QString (*)(const THelpFile& file);

// Opens (or closes) help. A help file that cannot be found and a context
// that the file does not know are reported in a message box; nothing else
// is shown then. A new window takes its title from title (without one: the
// help file's base name).
void htmlHelp(QWidget* owner, const QString& helpFile, quint32 command, qintptr data,
              THelpTitleFunction title = nullptr);

// A keyword travels as a token: keywordToken() registers the text and gives
// the data value, keywordFromToken() reads it back (empty for 0 or a value
// that is no token), releaseKeywordToken() forgets it.
qintptr keywordToken(const QString& keyword);
QString keywordFromToken(qintptr token);
void releaseKeywordToken(qintptr token);

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    THelpViewer(const THelpFile& file, const QString& title, QWidget* owner = nullptr);
    ~THelpViewer() override;

    const THelpFile& helpFile() const { return m_file; }
    // The open viewer of a help folder, or null.
    static THelpViewer* find(const QString& folder);
    static QList<THelpViewer*> all();

    // Owned by owner (null: no owner); shows and raises the window. A window
    // that was open for another owner moves to the new one for as long as
    // that one is shown, and then goes back; a window the new owner opened
    // itself closes with it.
    void present(QWidget* owner);
    void showPage(const QString& page);
    bool showContext(int context);
    void showContents();
    void showIndex(const QString& keyword);
    QString currentPage() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillContents();
    void fillIndex(const QString& filter);
    void indexChosen();

    THelpFile m_file;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QListWidget* m_index = nullptr;
    QTextBrowser* m_browser = nullptr;
    // The owner the window had before the present one borrowed it.
    QPointer<QWidget> m_previousOwner;
    bool m_borrowed = false;
};
