#include "symbols/gui/inputmenu.h"

#include "platform/uitext.h"
#include "symbols/gui/formsymbol.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

QMenu* makeInputMenu(QWidget* parent, std::function<QLineEdit*()> target)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    struct Item {
        const char* name;
        const char* german;
        const char* english;
        QKeyCombination key;
        void (*run)(QLineEdit&);
    };
    static const Item items[] = {
        {"Undo1", "&Rückgängig", "&Undo", Qt::CTRL | Qt::Key_Z, [](QLineEdit& e) { e.undo(); }},
        {"Cut1", "&Ausschneiden", "Cu&t", Qt::CTRL | Qt::Key_X, [](QLineEdit& e) { e.cut(); }},
        {"Copy1", "&Kopieren", "&Copy", Qt::CTRL | Qt::Key_C,
         [](QLineEdit& e) {
             forwardSymbolKeyDown(Qt::Key_C, Qt::ControlModifier);
             e.copy();
         }},
        {"Paste1", "&Einfügen", "&Paste", Qt::CTRL | Qt::Key_V, [](QLineEdit& e) { e.paste(); }},
        {"Delete1", "&Löschen", "&Delete", Qt::CTRL | Qt::Key_Delete, [](QLineEdit& e) { e.clear(); }},
        {"SelAll1", "Alles auswähle&n", "Select &all", Qt::CTRL | Qt::Key_A,
         [](QLineEdit& e) {
             forwardSymbolKeyDown(Qt::Key_A, Qt::ControlModifier);
             e.selectAll();
         }},
    };
    for (const Item& item : items) {
        if (&item == &items[1] || &item == &items[5]) menu->addSeparator();
        QAction* a = menu->addAction(uiText(item.german, item.english));
        a->setObjectName(QLatin1String(item.name));
        a->setShortcut(QKeySequence(item.key));
        auto run = item.run;
        QObject::connect(a, &QAction::triggered, menu, [target, run] {
            if (QLineEdit* e = target()) run(*e);
        });
    }
    return menu;
}
