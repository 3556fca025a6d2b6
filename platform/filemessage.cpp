#include "platform/filemessage.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace {
// What tells one state of a file from another: which file it is (a save
// through a rename makes a new one), its size and its last change.
QByteArray fileState(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QByteArrayLiteral("-");
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':' +
           QByteArray::number(qlonglong(st.st_size)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ':' + QByteArray::number(qlonglong(st.st_ctim.tv_sec)) +
           '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}

// The state each file was in when a message about it was shown, by path
// and message.
QHash<QString, QByteArray>& reported()
{
    static QHash<QString, QByteArray> states;
    return states;
}
} // namespace

void showFileMessageOnce(const QString& path, MsgType type, const QString& text)
{
    const QString key = path + QLatin1Char('\n') + text;
    const QByteArray state = fileState(path);
    auto it = reported().find(key);
    if (it != reported().end() && *it == state) return;
    reported().insert(key, state);
    showMessage(type, text, mbOK);
}

void forgetFileMessages() { reported().clear(); }
