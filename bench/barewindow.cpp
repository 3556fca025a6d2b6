// The yardstick of the start-up benchmark: a bare Qt main window with a menu
// bar of seven menus, of the size and place Flexoro's main window starts
// with, that ends after its first paint like Flexoro does.
#include "platform/gui/firstpaint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"File", "Edit", "Modules", "Settings", "Window", "Help", "Tools"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.setGeometry(QApplication::primaryScreen()->availableGeometry().adjusted(50, 50, -50, -50));
    if (quitAfterFirstPaintAsked(argc, argv)) quitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
