#include "platform/gui/guimessages.h"

#include "platform/busy.h"
#include "platform/msgbox.h"
#include "platform/uitext.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

void installGuiMessageHandler()
{
    setMessageHandler([](MsgType type, const QString& text, MsgButtons buttons, int) {
        QMessageBox box(QApplication::activeWindow());
        switch (type) {
        case MsgType::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgType::Error: box.setIcon(QMessageBox::Critical); break;
        case MsgType::Information: box.setIcon(QMessageBox::Information); break;
        case MsgType::Confirmation: box.setIcon(QMessageBox::Question); break;
        }
        box.setWindowTitle(QStringLiteral("Flexoro"));
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        box.setText(shown);
        QMessageBox::StandardButtons std;
        if (buttons & mbOK) std |= QMessageBox::Ok;
        if (buttons & mbYes) std |= QMessageBox::Yes;
        if (buttons & mbNo) std |= QMessageBox::No;
        if (buttons & mbCancel) std |= QMessageBox::Cancel;
        if (buttons & mbRetry) std |= QMessageBox::Retry;
        box.setStandardButtons(std);
        if (uiGerman()) {
            if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ja"));
            if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Nein"));
            if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Abbrechen"));
        }
        if (auto* b = box.button(QMessageBox::Retry)) {
            b->setText(uiText("&Wiederholen", "&Retry"));
            // Enter, Escape and the box's close button keep what is unsaved
            // (Escape is OK where OK keeps it too).
            box.setDefaultButton(QMessageBox::Retry);
            box.setEscapeButton(box.button(QMessageBox::Ok) ? box.button(QMessageBox::Ok) : b);
        }
        QPushButton* closeAnyway =
            (buttons & mbCloseAnyway) ? box.addButton(uiText("&Trotzdem beenden", "Close &anyway"), QMessageBox::DestructiveRole) : nullptr;
        const int chosen = box.exec();
        if (closeAnyway && box.clickedButton() == closeAnyway) return MsgResult::CloseAnyway;
        switch (chosen) {
        case QMessageBox::Retry: return MsgResult::Retry;
        case QMessageBox::Ok: return MsgResult::OK;
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        default: return MsgResult::Cancel;
        }
    });
}

void installGuiBusyCursor()
{
    BusyCursor::setHooks([] { QApplication::setOverrideCursor(Qt::WaitCursor); },
                         [] { QApplication::restoreOverrideCursor(); });
}
