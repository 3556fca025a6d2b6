#include "tests/support/testenv.h"

#include "appcore/verbfile.h"
#include "language/languages.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QDirIterator>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TestEnv::TestEnv()
{
    QDir().mkpath(path(QStringLiteral("data")));
    QDir().mkpath(path(QStringLiteral("config")));
    qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
    setRegistryFilePath(RegRoot::CurrentUser, path(QStringLiteral("config/flexoro/registry.reg")));
    setRegistryFilePath(RegRoot::LocalMachine, path(QStringLiteral("etc/flexoro/registry.reg")));
    setCleanfilesDirectory(QStringLiteral(FLEXORO_BINARY_DIR) + QStringLiteral("/cleanfiles"));
    setProgramPaths({dataDirectory()});
    QDir().mkpath(dataDir());
}

TestEnv::~TestEnv()
{
    setRegistryFilePath(RegRoot::CurrentUser, QString());
    setRegistryFilePath(RegRoot::LocalMachine, QString());
    setCleanfilesDirectory(QString());
}

QString TestEnv::dataDir() const { return programPaths().ExeDir; }

void TestEnv::setDataDir(const QString& folder) const
{
    TProgramPaths paths = programPaths();
    paths.ExeDir = folder;
    setProgramPaths(paths);
}

void TestEnv::writeFile(const QString& relative, const QString& text) const
{
    writeBytes(relative, cp1252::encode(text));
}

bool TestEnv::writeDatedFile(const QString& path, bool hourOld)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(1000, 'x')) != 1000 || !f.flush()) return false;
    return !hourOld || f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

void TestEnv::writeBytes(const QString& relative, const QByteArray& bytes) const
{
    const QString p = path(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray TestEnv::readBytes(const QString& relative) const
{
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TestEnv::sourceDir() { return QStringLiteral(FLEXORO_SOURCE_DIR); }
QString TestEnv::shippedDataDir() { return sourceDir() + QStringLiteral("/data"); }

std::vector<QStringList> TestEnv::shippedVerbRows()
{
    std::vector<QStringList> rows;
    QStringList lines;
    if (!readTextLines(shippedDataDir() + QStringLiteral("/flexoro_verbs.ini"), lines).ok()) return rows;
    for (int set = 0; set < 9; ++set)
        for (const auto& cells : parseVerbFile(lines, set).rows) {
            QStringList row;
            for (const QString& c : cells) row << c.trimmed();
            rows.push_back(row);
        }
    return rows;
}

void TestEnv::copyShipped(const QString& name) const
{
    QFile::copy(shippedDataDir() + QLatin1Char('/') + name, programPaths().ExeDir + QLatin1Char('/') + name);
}

MessageRecorder::MessageRecorder()
{
    m_previous = setMessageHandler([this](MsgType t, const QString& text, MsgButtons b, int help) {
        m_shown.push_back({t, text, b, help});
        if (!m_answers.empty()) {
            const MsgResult r = m_answers.front();
            m_answers.pop_front();
            return r;
        }
        if (b & mbOK) return MsgResult::OK;
        if (b & mbYes) return MsgResult::Yes;
        return MsgResult::Cancel;
    });
}

MessageRecorder::~MessageRecorder() { setMessageHandler(m_previous); }

FullDiskLimit::FullDiskLimit(unsigned long limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    m_before = r.rlim_cur;
    r.rlim_cur = rlim_t(limit);
    m_full = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
}

void FullDiskLimit::free()
{
    if (!m_full) return;
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(m_before);
    ::setrlimit(RLIMIT_FSIZE, &r);
    m_full = false;
}

QByteArray readPipeToEnd(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

namespace {
// Runs work in a forked child once prepare succeeded (else the child ends
// with status 2); the texts work returned there. status gets the child's
// wait status.
QStringList textsOfChild(const std::function<bool()>& prepare, const std::function<QStringList()>& work, int& status)
{
    status = 0;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {QStringLiteral("no pipe")};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        if (!prepare()) ::_exit(2);
        const QByteArray text = work().join(QChar(0)).toUtf8();
        if (::write(pipeFds[1], text.constData(), size_t(text.size())) != text.size()) ::_exit(3);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    const QByteArray text = readPipeToEnd(pipeFds[0]);
    ::waitpid(pid, &status, 0);
    if (text.isEmpty()) return {};
    return QString::fromUtf8(text).split(QChar(0));
}

QStringList textsOf(const MessageRecorder& boxes)
{
    QStringList texts;
    for (const ShownMessage& m : boxes.shown()) texts << m.text;
    return texts;
}
} // namespace

QStringList messagesUnderLimit(unsigned long limit, const std::function<void()>& work)
{
    int status = 0;
    return textsOfChild(
        [limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{rlim_t(limit), rlim_t(limit)};
            return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
        },
        [&work] {
            MessageRecorder boxes;
            work();
            return textsOf(boxes);
        },
        status);
}

bool setMode(const QString& path, unsigned mode) { return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0; }

namespace {
// Hands the test's folder, and everything in it, to uid and gid.
void handOver(const QString& root, uid_t uid, gid_t gid)
{
    if (::lchown(QFile::encodeName(root).constData(), uid, gid) != 0) return;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray name = QFile::encodeName(it.next());
        if (::lchown(name.constData(), uid, gid) != 0) return;
    }
}

// Makes every folder below root writable for its owner again.
void openFolders(const QString& root)
{
    setMode(root, 0755);
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) setMode(it.next(), 0755);
}
} // namespace

ChildRun runAsUserWithoutRights(const TestEnv& env, const std::function<QStringList(MessageRecorder& boxes)>& work)
{
    constexpr uid_t Nobody = 65534;
    const bool administrator = ::geteuid() == 0;
    if (administrator) {
        handOver(env.root(), Nobody, Nobody);
        // The way down to the test's folder is open to anyone (a temporary
        // folder is the test's alone).
        setMode(env.root(), 0755);
    }
    int status = 0;
    const QStringList parts = textsOfChild(
        [administrator] {
            return !administrator || (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
        },
        [&work] {
            MessageRecorder boxes;
            const QStringList notes = work(boxes);
            QStringList texts = textsOf(boxes);
            texts << QStringLiteral("--notes--") << notes;
            return texts;
        },
        status);
    openFolders(env.root());
    if (administrator) handOver(env.root(), ::getuid(), ::getgid());
    ChildRun run;
    const qsizetype split = parts.indexOf(QStringLiteral("--notes--"));
    run.boxes = split < 0 ? parts : parts.mid(0, split);
    if (split >= 0) run.notes = parts.mid(split + 1);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.notes << QStringLiteral("child status %1").arg(status);
    return run;
}
