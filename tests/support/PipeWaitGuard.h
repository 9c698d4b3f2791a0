#pragma once

// A named pipe that nothing writes, and the guard of a test against code
// that waits on it: such code would hold the test in open() for ever. Once
// the (scaled) limit has passed, the guard opens the pipe for writing and
// closes it again, as long as it runs, so that every open() waiting on the
// pipe returns (a path that holds no pipe is left alone); the test then fails on `released()` with a clear message
// rather than hanging. Code that never waits on the pipe never meets it: a
// writer that does not wait is let in only while a reader has the pipe open.
#include "TestTime.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class PipeWaitGuard
{
public:
    // A named pipe at `path`, readable by all, writable by its owner.
    static bool makePipe(const QString &path)
    {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    }

    static bool isPipe(const QString &path)
    {
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

    explicit PipeWaitGuard(const QString &path, int limitMs = 1000)
        : m_path(QFile::encodeName(path))
        , m_thread([this, limitMs] { run(TestTime::scaled(limitMs)); })
    {
    }

    ~PipeWaitGuard() { stop(); }

    PipeWaitGuard(const PipeWaitGuard &) = delete;
    PipeWaitGuard &operator=(const PipeWaitGuard &) = delete;

    // Ends the guard; from then on nothing opens the pipe.
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    // How often a reader waiting on the pipe was let go.
    int released() const { return m_released.load(); }

private:
    void run(int limitMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_stopped; }))
            return;
        do {
            // Only ever a pipe: a file of the test is never written.
            struct stat info;
            if (::lstat(m_path.constData(), &info) != 0 || !S_ISFIFO(info.st_mode))
                continue;
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++m_released;
                ::close(fd);
            }
        } while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stopped; }));
    }

    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    std::atomic_int m_released{0};
    std::thread m_thread;
};
