// A worker thread and this thread trade queued signals while both touch one
// counter. Otherwise than with "racy", the worker changes it before it
// answers and this thread reads it once the answer is delivered: Qt orders
// the two. With "racy" this thread reads it while the worker handles a
// request, and the worker changes it after that read: the two wait for each
// other on relaxed atomics only, which order nothing for the sanitizer, so
// nothing orders the two accesses, on every run. Run by tst_tsan_hooks to
// show that the sanitizer, with the hooks, finds the one and not the other.
#include <QCoreApplication>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

constexpr int Rounds = 20;

int shared = 0;
bool racy = false;
std::atomic<int> started{0};
std::atomic<int> reads{0};

void waitFor(const std::atomic<int> &counter, int round)
{
    while (counter.load(std::memory_order_relaxed) <= round)
        std::this_thread::yield();
}

} // namespace

class ProbeWorker : public QObject
{
    Q_OBJECT

public slots:
    void work(QJsonObject request)
    {
        if (racy) {
            const int round = request.value(QStringLiteral("round")).toInt();
            started.fetch_add(1, std::memory_order_relaxed);
            waitFor(reads, round);
        }
        ++shared;
        emit done(request);
    }

signals:
    void done(QJsonObject answer);
};

class ProbeCaller : public QObject
{
    Q_OBJECT

public:
    int rounds = 0;

    void next()
    {
        emit request(QJsonObject{{QStringLiteral("round"), rounds}});
        if (racy) {
            // Once the worker has taken the request: what this thread does
            // next is published by nothing the worker sees before it writes.
            waitFor(started, rounds);
            volatile int seen = shared;
            Q_UNUSED(seen)
            reads.fetch_add(1, std::memory_order_relaxed);
        }
    }

signals:
    void request(QJsonObject request);

public slots:
    void answered(QJsonObject answer)
    {
        Q_UNUSED(answer)
        if (!racy) {
            volatile int seen = shared;
            Q_UNUSED(seen)
        }
        if (++rounds < Rounds)
            next();
        else
            QCoreApplication::quit();
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    racy = argc > 1 && std::strcmp(argv[1], "racy") == 0;
    QThread thread;
    ProbeWorker worker;
    worker.moveToThread(&thread);
    thread.start();
    ProbeCaller caller;
    QObject::connect(&caller, &ProbeCaller::request, &worker, &ProbeWorker::work, Qt::QueuedConnection);
    QObject::connect(&worker, &ProbeWorker::done, &caller, &ProbeCaller::answered, Qt::QueuedConnection);
    QTimer::singleShot(0, &caller, [&caller] { caller.next(); });
    const int result = app.exec();
    thread.quit();
    thread.wait();
    return result;
}

#include "tsan_probe.moc"
