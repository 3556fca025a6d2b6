#include "platform/gui/helpviewer.h"

#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/uitext.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QList<THelpViewer*>& viewers()
{
    static QList<THelpViewer*> list;
    return list;
}

QHash<qintptr, QString>& keywordTable()
{
    static QHash<qintptr, QString> table;
    return table;
}

void reportMissingFile(const QString& helpFile)
{
    const QString shown = funcShortenPath(helpFile);
    showMessage(MsgType::Error,
                uiText("Die Hilfedatei\r", "The help file\r") + shown +
                    uiText("\rwurde nicht gefunden.", "\rcouldn't be found."),
                mbOK);
}

void reportMissingContext(int context)
{
    showMessage(MsgType::Warning,
                uiText("Zu diesem Thema gibt es keine Hilfeseite (Hilfe-Kontext %1).",
                       "There is no help page on this topic (help context %1).")
                    .arg(context),
                mbOK);
}

} // namespace

qintptr keywordToken(const QString& keyword)
{
    static qintptr next = 0;
    ++next;
    keywordTable().insert(next, keyword);
    return next;
}

QString keywordFromToken(qintptr token) { return keywordTable().value(token); }

void releaseKeywordToken(qintptr token) { keywordTable().remove(token); }

void htmlHelp(QWidget* owner, const QString& helpFile, quint32 command, qintptr data, THelpTitleFunction title)
{
    if (command == HH_CLOSE_ALL) {
        for (THelpViewer* v : THelpViewer::all()) v->close();
        return;
    }
    THelpFile file;
    if (!file.load(helpFile)) {
        reportMissingFile(helpFile);
        return;
    }
    if (command == HH_HELP_CONTEXT && file.pageForContext(int(data)).isEmpty()) {
        reportMissingContext(int(data));
        return;
    }
    THelpViewer* viewer = THelpViewer::find(file.folder());
    if (!viewer) viewer = new THelpViewer(file, title ? title(file) : file.baseName(), owner);
    viewer->present(owner);
    switch (command) {
    case HH_HELP_CONTEXT: viewer->showContext(int(data)); break;
    case HH_DISPLAY_TOC: viewer->showContents(); break;
    case HH_DISPLAY_INDEX: viewer->showIndex(keywordFromToken(data)); break;
    default: viewer->showPage(THelpFile::startPage()); break;
    }
}

THelpViewer::THelpViewer(const THelpFile& file, const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window), m_file(file)
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(title);
    resize(900, 640);

    auto* back = new QPushButton(uiText("&Zurück", "&Back"));
    back->setObjectName(QStringLiteral("HelpBack"));
    auto* forward = new QPushButton(uiText("&Vor", "&Forward"));
    forward->setObjectName(QStringLiteral("HelpForward"));
    auto* home = new QPushButton(uiText("&Startseite", "&Home"));
    home->setObjectName(QStringLiteral("HelpHome"));
    auto* closeButton = new QPushButton(uiText("S&chließen", "&Close"));
    closeButton->setObjectName(QStringLiteral("HelpClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("HelpTabs"));
    m_contents = new QTreeWidget;
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setHeaderHidden(true);
    m_tabs->addTab(m_contents, uiText("&Inhalt", "&Contents"));

    auto* indexPage = new QWidget;
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("HelpIndexFilter"));
    m_indexFilter->setPlaceholderText(uiText("Stichwort eingeben", "Type a keyword"));
    m_index = new QListWidget;
    m_index->setObjectName(QStringLiteral("HelpIndex"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index);
    m_tabs->addTab(indexPage, uiText("In&dex", "In&dex"));

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({m_file.folder()});

    auto* split = new QSplitter;
    split->addWidget(m_tabs);
    split->addWidget(m_browser);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({240, 660});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split);

    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, this, [this] { showPage(THelpFile::startPage()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        showPage(item->data(0, Qt::UserRole).toString());
    });
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        showPage(item->data(0, Qt::UserRole).toString());
    });
    connect(m_indexFilter, &QLineEdit::textChanged, this, &THelpViewer::fillIndex);
    connect(m_indexFilter, &QLineEdit::returnPressed, this, &THelpViewer::indexChosen);
    m_indexFilter->installEventFilter(this);
    connect(m_index, &QListWidget::itemActivated, this, [this] { indexChosen(); });
    connect(m_index, &QListWidget::itemClicked, this, [this] { indexChosen(); });

    fillContents();
    fillIndex(QString());
    viewers().append(this);
}

THelpViewer::~THelpViewer() { viewers().removeAll(this); }

THelpViewer* THelpViewer::find(const QString& folder)
{
    for (THelpViewer* v : viewers())
        if (v->m_file.folder() == folder) return v;
    return nullptr;
}

QList<THelpViewer*> THelpViewer::all() { return viewers(); }

void THelpViewer::present(QWidget* owner)
{
    QWidget* current = parentWidget();
    if (current != owner) {
        if (m_borrowed && owner == m_previousOwner) {
            // Asked again by the owner it was borrowed from.
            current->removeEventFilter(this);
            m_borrowed = false;
        } else if (isVisible() && current && owner) {
            // Open for another window: lent to the new owner while it shows.
            if (m_borrowed) current->removeEventFilter(this);
            else m_previousOwner = current;
            m_borrowed = true;
            owner->installEventFilter(this);
        } else if (m_borrowed) {
            current->removeEventFilter(this);
            m_borrowed = false;
        }
        const QRect g = geometry();
        setParent(owner, Qt::Window);
        setGeometry(g);
    }
    show();
    raise();
    activateWindow();
}

void THelpViewer::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the help window, as it closes a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool THelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_indexFilter && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_index->count() > 0) {
        if (!m_index->currentItem()) m_index->setCurrentRow(0);
        m_index->setFocus();
        return true;
    }
    if (m_borrowed && watched == parentWidget() && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
        // The borrowing window closes: the help window goes back to its
        // owner before it (and stays open), instead of going with it.
        watched->removeEventFilter(this);
        m_borrowed = false;
        // (A help window the user closed is gone by now.)
        const QRect g = geometry();
        setParent(m_previousOwner.data(), Qt::Window);
        setGeometry(g);
        show();
    }
    return QWidget::eventFilter(watched, event);
}

void THelpViewer::showPage(const QString& page)
{
    const QString target = page.isEmpty() ? THelpFile::startPage() : page;
    QUrl url = QUrl::fromLocalFile(m_file.pagePath(target));
    const int hash = target.indexOf(QLatin1Char('#'));
    if (hash >= 0) url.setFragment(target.mid(hash + 1));
    m_browser->setSource(url);
    // Keep the contents tree on the page shown.
    const QString file = QFileInfo(m_file.pagePath(target)).fileName();
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        const QString itemPage = (*it)->data(0, Qt::UserRole).toString().section(QLatin1Char('#'), 0, 0);
        if (itemPage == file) {
            m_contents->setCurrentItem(*it);
            break;
        }
    }
}

bool THelpViewer::showContext(int context)
{
    const QString page = m_file.pageForContext(context);
    if (page.isEmpty()) return false;
    showPage(page);
    return true;
}

void THelpViewer::showContents()
{
    m_tabs->setCurrentIndex(0);
    showPage(THelpFile::startPage());
}

void THelpViewer::showIndex(const QString& keyword)
{
    m_tabs->setCurrentIndex(1);
    m_indexFilter->setText(keyword);
    m_indexFilter->setFocus();
    const QStringList pages = m_file.pagesForKeyword(keyword);
    if (!keyword.isEmpty() && !pages.isEmpty()) showPage(pages.first());
    else if (m_browser->source().isEmpty()) showPage(THelpFile::startPage());
}

QString THelpViewer::currentPage() const
{
    const QUrl src = m_browser->source();
    QString page = QFileInfo(src.toLocalFile()).fileName();
    if (src.hasFragment()) page += QLatin1Char('#') + src.fragment();
    return page;
}

void THelpViewer::fillContents()
{
    m_contents->clear();
    QList<QTreeWidgetItem*> parents;
    for (const THelpTocEntry& e : m_file.toc()) {
        const int level = std::min<int>(e.level, int(parents.size()));
        parents = parents.mid(0, level);
        auto* item = parents.isEmpty() ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parents.last());
        item->setText(0, e.title);
        item->setData(0, Qt::UserRole, e.page);
        parents.append(item);
    }
    m_contents->expandAll();
}

void THelpViewer::fillIndex(const QString& filter)
{
    m_index->clear();
    QList<THelpKeyword> sorted = m_file.keywords();
    std::stable_sort(sorted.begin(), sorted.end(), [](const THelpKeyword& a, const THelpKeyword& b) {
        return QString::localeAwareCompare(a.keyword.toLower(), b.keyword.toLower()) < 0;
    });
    QListWidgetItem* firstMatch = nullptr;
    for (const THelpKeyword& k : sorted) {
        auto* item = new QListWidgetItem(k.keyword, m_index);
        item->setData(Qt::UserRole, k.page);
        if (!firstMatch && !filter.isEmpty() && k.keyword.startsWith(filter, Qt::CaseInsensitive)) firstMatch = item;
    }
    if (firstMatch) {
        m_index->setCurrentItem(firstMatch);
        m_index->scrollToItem(firstMatch, QAbstractItemView::PositionAtTop);
    }
}

void THelpViewer::indexChosen()
{
    if (QListWidgetItem* item = m_index->currentItem()) showPage(item->data(Qt::UserRole).toString());
}
