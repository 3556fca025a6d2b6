#pragma once
// A lock on a folder that one running copy of the program holds: a kernel
// lock on a file in the folder. The kernel lets go of it when the copy ends,
// however it ends, so a lock file that a crashed copy left behind is simply
// taken by the next start.
#include <QString>

#include <functional>

class TFolderLock {
public:
    enum class Result {
        Taken,           // this copy holds the folder
        HeldByAnother,   // a running copy holds it
        Unavailable      // no lock file can be made there (no folder, no right to write)
    };

    TFolderLock() = default;
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;
    ~TFolderLock() { release(); }

    Result take(const QString& path);
    // Removes the lock file and lets go of the lock.
    void release();
    bool held() const { return m_fd >= 0; }
    const QString& fileName() const { return m_path; }

    // Run between the opening of the lock file and its locking: lets a test
    // put the holder's release exactly there.
    static void setBeforeLockHook(std::function<void()> hook);

private:
    int m_fd = -1;
    QString m_path;
};
