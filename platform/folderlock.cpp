#include "platform/folderlock.h"

#include <QByteArray>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::function<void()>& beforeLockHook()
{
    static std::function<void()> hook;
    return hook;
}

// Whether the descriptor is still the file at path: a holder that let go
// removes its file, and a lock on the removed file would hold nothing.
bool isFileAt(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}
} // namespace

void TFolderLock::setBeforeLockHook(std::function<void()> hook) { beforeLockHook() = std::move(hook); }

TFolderLock::Result TFolderLock::take(const QString& path)
{
    release();
    const QByteArray native = QFile::encodeName(path);
    // Each round that finds the file gone again is a holder that let go in
    // between; a few rounds settle any race of starts.
    for (int round = 0; round < 16; ++round) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return Result::Unavailable;
        if (const auto& hook = beforeLockHook()) hook();
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
        }
        if (!isFileAt(fd, native)) {
            ::close(fd);
            continue;
        }
        // Who holds it, for a person who looks (process, program, machine).
        const QByteArray info = QByteArray::number(qint64(::getpid())) + "\nflexoro\n" +
                                QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, info.constData(), size_t(info.size()), 0) < 0) {
            // The lock holds without the note.
        }
        m_fd = fd;
        m_path = path;
        return Result::Taken;
    }
    return Result::Unavailable;
}

void TFolderLock::release()
{
    if (m_fd < 0) return;
    // Removed while still locked: a start that opened the file meanwhile
    // sees that it is gone and makes a new one.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
