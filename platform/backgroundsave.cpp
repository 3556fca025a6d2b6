#include "platform/backgroundsave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

struct Job {
    QString path, key;
    BackgroundSave save;
};

// The worker of one process. A child forked while a save ran has no worker
// thread: it starts one of its own and leaves the parent's state alone (its
// lock may be held for good).
struct Worker {
    const pid_t pid = ::getpid();
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    QString running;   // the path of the save that runs, or empty
    std::deque<BackgroundSaveReport> reports;
    std::atomic<int> outstanding{0};   // saves queued or running
    std::thread thread;

    void run();
    bool writes(const QString& path) const
    {
        return running == path || std::any_of(queue.begin(), queue.end(), [&](const Job& j) { return j.path == path; });
    }
};

std::atomic<Worker*> g_worker{nullptr};
thread_local bool t_onWorker = false;

QString normalPath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

Worker* currentWorker()
{
    Worker* w = g_worker.load();
    return w && w->pid == ::getpid() ? w : nullptr;
}

void runReports()
{
    Worker* w = currentWorker();
    if (!w) return;
    // One at a time: a report's message box runs the event loop, which may
    // run the next ones.
    for (;;) {
        BackgroundSaveReport report;
        {
            std::lock_guard lock(w->mutex);
            if (w->reports.empty()) return;
            report = std::move(w->reports.front());
            w->reports.pop_front();
        }
        report();
    }
}

void waitForAll(Worker& w)
{
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [&] { return w.queue.empty() && w.running.isEmpty(); });
}

// A program that ends without finishing its saves still lets the one that
// runs reach the disk.
void waitAtExit()
{
    if (Worker* w = currentWorker(); w && !t_onWorker) waitForAll(*w);
}

void Worker::run()
{
    t_onWorker = true;
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return !queue.empty(); });
        Job job = std::move(queue.front());
        queue.pop_front();
        running = job.path;
        lock.unlock();
        BackgroundSaveReport report = job.save();
        job = Job{};
        // The report is on its way to the main thread before the save counts
        // as ended.
        if (report) {
            {
                std::lock_guard reportsLock(mutex);
                reports.push_back(std::move(report));
            }
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &runReports, Qt::QueuedConnection);
        }
        lock.lock();
        running.clear();
        --outstanding;
        changed.notify_all();
    }
}

Worker& worker()
{
    if (Worker* w = currentWorker()) return *w;
    static const bool registered = std::atexit(&waitAtExit) == 0;
    (void)registered;
    auto* w = new Worker;   // lives as long as the process (the thread runs to the end)
    w->thread = std::thread([w] { w->run(); });
    g_worker.store(w);
    return *w;
}

} // namespace

void startBackgroundSave(const QString& path, const QString& key, BackgroundSave save)
{
    Worker& w = worker();
    {
        std::lock_guard lock(w.mutex);
        const auto queued = std::find_if(w.queue.begin(), w.queue.end(), [&](const Job& j) { return j.key == key; });
        if (queued != w.queue.end()) {
            queued->save = std::move(save);
            return;
        }
        w.queue.push_back({normalPath(path), key, std::move(save)});
        ++w.outstanding;
    }
    w.changed.notify_all();
}

void waitForBackgroundSave(const QString& path)
{
    if (t_onWorker) return;
    Worker* w = currentWorker();
    if (!w || w->outstanding.load() == 0) return;
    const QString normal = normalPath(path);
    std::unique_lock lock(w->mutex);
    w->changed.wait(lock, [&] { return !w->writes(normal); });
}

void finishBackgroundSaves()
{
    if (t_onWorker) return;
    Worker* w = currentWorker();
    if (!w) return;
    waitForAll(*w);
    runReports();
}

bool backgroundSavePending()
{
    const Worker* w = currentWorker();
    return w && w->outstanding.load() > 0;
}
