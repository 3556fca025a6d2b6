#pragma once
// Typing into a grid as a user does: the first key goes to the grid and
// opens the cell editor, the rest goes into that editor.
#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

// A letter as the keyboard delivers it: a key press carrying the letter as
// text, or (dead keys, compose sequences) an input method's commit.
inline void sendLetter(QWidget* target, QChar letter, bool inputMethod)
{
    if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(QString(letter));
        QApplication::sendEvent(target, &commit);
        return;
    }
    // Qt's key code of a Latin-1 letter is the code of its capital (ß has none).
    const int key = letter == QChar(0xDF) ? int(Qt::Key_ssharp) : int(letter.toUpper().unicode());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(letter));
    QApplication::sendEvent(target, &release);
}

// Types text into the current cell of view; returns the open cell editor.
inline QWidget* typeIntoCell(QAbstractItemView* view, const QString& text, bool inputMethod = false)
{
    sendLetter(view, text.front(), inputMethod);
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (editor && text.size() > 1) QTest::keyClicks(editor, text.mid(1));
    return editor;
}
