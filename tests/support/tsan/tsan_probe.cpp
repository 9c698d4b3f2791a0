// A worker thread and this thread trade queued signals while both touch one
// counter. With "racy" the worker changes it after it has emitted (no order
// between the two threads); otherwise before, as Qt orders queued calls.
// Run by tst_tsan_hooks to show that the sanitizer, with the hooks, finds
// the one and not the other.
#include <QCoreApplication>
#include <QJsonObject>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace {

int shared = 0;
bool racy = false;

} // namespace

class ProbeWorker : public QObject
{
    Q_OBJECT

public slots:
    void work(QJsonObject request)
    {
        if (racy) {
            emit done(request);
            ++shared;
        } else {
            ++shared;
            emit done(request);
        }
    }

signals:
    void done(QJsonObject answer);
};

class ProbeCaller : public QObject
{
    Q_OBJECT

public:
    int rounds = 0;

signals:
    void request(QJsonObject request);

public slots:
    void answered(QJsonObject answer)
    {
        volatile int seen = shared;
        Q_UNUSED(seen)
        Q_UNUSED(answer)
        if (++rounds < 200)
            emit request(QJsonObject{{QStringLiteral("round"), rounds}});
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
    QTimer::singleShot(0, &caller, [&caller] { emit caller.request(QJsonObject()); });
    const int result = app.exec();
    thread.quit();
    thread.wait();
    return result;
}

#include "tsan_probe.moc"
