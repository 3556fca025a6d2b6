#pragma once
// Test helpers: a private data/config directory per test and a scripted
// stand-in for the message boxes.
#include "platform/msgbox.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>

// Points XDG_DATA_HOME, XDG_CONFIG_HOME, the store files, the program's
// paths (a writable data folder) and the pristine set at a fresh temporary
// directory; restores nothing global on exit except the store paths (every
// test makes its own).
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    QString root() const { return m_dir.path(); }
    QString dataDir() const;     // programPaths().ExeDir
    // The program runs with another data folder (its unwritable flag stays).
    void setDataDir(const QString& folder) const;
    QString path(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    // Writes text as Windows-1252 (lines as given, no conversion of line ends).
    void writeFile(const QString& relative, const QString& text) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    QByteArray readBytes(const QString& relative) const;
    // Copies a shipped data file (data/<name>) into the data directory.
    void copyShipped(const QString& name) const;
    static QString sourceDir();
    static QString shippedDataDir();
    // Every row of every verb set of the shipped verb file, in file order:
    // one trimmed cell a language, in the order of the languages ("-" or
    // empty where the row has none).
    static std::vector<QStringList> shippedVerbRows();
    // Writes a file of 1000 bytes at path, dated an hour back when hourOld
    // (the age of a temporary left by a save that died); false if it cannot.
    static bool writeDatedFile(const QString& path, bool hourOld);

private:
    QTemporaryDir m_dir;
};

struct ShownMessage {
    MsgType type;
    QString text;
    MsgButtons buttons;
    int helpContext;
};

// Records every box; answers with the queued results, else the first button.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    void answer(MsgResult r) { m_answers.push_back(r); }
    const std::vector<ShownMessage>& shown() const { return m_shown; }
    int count() const { return int(m_shown.size()); }
    QString last() const { return m_shown.empty() ? QString() : m_shown.back().text; }
    void clear() { m_shown.clear(); }

private:
    std::vector<ShownMessage> m_shown;
    std::deque<MsgResult> m_answers;
    MessageHandler m_previous;
};

// Runs work in a child process whose files cannot grow past limit bytes, as
// on a full disk (a write past the limit fails with EFBIG); the texts of the
// boxes it showed, in order. The child's changes to memory stay there; what
// it wrote is on disk.
#include <QStringList>
#include <functional>
QStringList messagesUnderLimit(unsigned long limit, const std::function<void()>& work);
// A full disk in this process while it lives: no file may grow past limit
// bytes (a write past it fails with EFBIG); free() gives the space back.
class FullDiskLimit {
public:
    explicit FullDiskLimit(unsigned long limit);
    ~FullDiskLimit() { free(); }
    FullDiskLimit(const FullDiskLimit&) = delete;
    FullDiskLimit& operator=(const FullDiskLimit&) = delete;
    void free();

private:
    unsigned long m_before = 0;
    bool m_full = false;
};
// Everything a forked child writes into the pipe end fd, read until the
// child closes it; fd is closed.
QByteArray readPipeToEnd(int fd);

// Runs work in a child process of a user whom the permission bits bind: the
// test's own user, or the user nobody when the test runs as the
// administrator (who may write anywhere; the test's folder is then handed
// to nobody first). A folder of mode 0555 is read-only for it, as for any
// user. The child's boxes (work may queue their answers) and the notes work
// returns, as it saw them; an exit status other than 0 is a note of its own. The test's folder is given
// back to the test's user, writable, afterwards.
struct ChildRun {
    QStringList boxes;
    QStringList notes;
};
ChildRun runAsUserWithoutRights(const TestEnv& env, const std::function<QStringList(MessageRecorder& boxes)>& work);
// Gives path the mode (chmod); false when it cannot.
bool setMode(const QString& path, unsigned mode);

#include <ostream>
// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
