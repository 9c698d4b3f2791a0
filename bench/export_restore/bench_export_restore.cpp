// Export and restore of the maximal project through the database manager,
// against NetMan's offline panel database on a network thread, beside
// plain qCompress and qUncompress (level 9) of the same indented JSON in
// the same run.
#include "DbMan.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/ps_data_t.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Each figure is the fastest of this many runs, which leaves out rounds slowed by other load on
// the machine.
constexpr int Rounds = 5;

// Best wall time of several rounds, in milliseconds.
double bestOf(const std::function<void()> &prepare, const std::function<void()> &work)
{
    // A negative value marks that no round has finished, so the first one is taken whatever its
    // time.
    double best = -1;
    for (int i = 0; i < Rounds; ++i) {
        // Runs before the timer starts, so waiting for earlier work to settle is not counted in
        // the figure.
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

void line(const char *what, double measured, const char *baseline, double plain)
{
    // Above 1 means slower than the baseline: 30 ms against 20 ms gives 1.50 and prints ok, and
    // exactly 2.00 still passes. The verdict is only printed and does not change the exit status.
    const double ratio = measured / plain;
    std::printf("%-8s %9.2f ms   plain %-11s %8.2f ms   ratio %5.2f  (target <= 2) %s\n", what, measured, baseline,
                plain, ratio, ratio <= 2.0 ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is constructed, because the platform plugin is chosen
    // there; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(dir.path() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    logs->initLogFile();
    QString error;
    if (!dir.isValid() || !MaximalProject::writeFiles(dir.path() + QStringLiteral("/conf/1"), &error)) {
        std::fprintf(stderr, "cannot write the maximal project: %s\n", qPrintable(error));
        return 1;
    }

    NetMan *net = NetMan::getInstance();
    DbMan *db = DbMan::getInstance();
    QThread network;
    net->moveToThread(&network);
    network.start();
    // Runs the function on the thread net lives in and returns once it is done, so captured locals
    // outlive the call. It needs that thread's event loop running, and calling it from that same
    // thread would deadlock.
    const auto onNetwork = [net](const std::function<void()> &function) {
        QMetaObject::invokeMethod(net, function, Qt::BlockingQueuedConnection);
    };
    const QString conf = dir.path() + QStringLiteral("/conf");
    onNetwork([net, conf] {
        net->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("1"), conf, false, QString(), false,
                        QString());
    });
    db->configFolderPath = conf + QLatin1Char('/');
    db->projectIndex = QStringLiteral("1");
    db->createDatabase();
    // Loads start a consistency run; each round starts without one.
    const auto idle = [&] {
        // The empty call returns only after the network thread has handled what was queued to net
        // before it; processEvents then delivers what was posted back here. Repeating this lets a
        // reply that triggers another request settle too.
        for (int i = 0; i < 3; ++i) {
            onNetwork([] {});
            QCoreApplication::processEvents();
        }
        // Events must keep being processed while waiting, in slices of at most 50 ms, so that the
        // run's own events on this thread can arrive.
        while (db->isConsistencyInRun())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    idle();

    QJsonObject json;
    {
        database::persistent::persistent_t *persistent = net->database->getPersistent();
        // The database is in use on the network thread, so the copy is taken under its data lock,
        // which the inner scope releases at once.
        QMutexLocker lock(persistent->dataLock());
        json = persistent->getJdata();
    }
    const QString path = dir.filePath(QStringLiteral("maximal.xvq"));
    // The export goes first because the restores read the file it leaves behind.
    const double exported = bestOf(idle, [&] { db->backup_database_to_file(path); });
    const double restored = bestOf(idle, [&] { db->restore_database_from_file(path); });
    // The same with the panel database's own load of the data on its thread.
    const double restoredHeld = bestOf(idle, [&] {
        db->restore_database_from_file(path);
        onNetwork([] {});
    });
    // Lets the last restore finish, so its background work does not compete with the plain
    // timings.
    idle();

    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    QByteArray compressed;
    // The last round's output is kept, as the uncompress and parse baselines read it.
    const double plainCompress = bestOf([] {}, [&] { compressed = qCompress(text, 9); });
    QByteArray inflated;
    const double plainUncompress = bestOf([] {}, [&] { inflated = qUncompress(compressed); });

    std::printf("maximal project: %d bytes of JSON, %lld bytes export file, %d bytes compressed plain; best of %d\n",
                text.size(), QFileInfo(path).size(), compressed.size(), Rounds);
    // A restore has to parse the JSON too: its baseline is both.
    const double plainParse = bestOf([] {}, [&] { QJsonDocument::fromJson(qUncompress(compressed)); });
    line("export", exported, "compress", plainCompress);
    line("restore", restored, "unz+parse", plainParse);
    std::printf("         (plain uncompress alone %.2f ms; restore until the panel database holds it %.2f ms, "
                "%.2f times uncompress and parse)\n",
                plainUncompress, restoredHeld, restoredHeld / plainParse);
    // The part of a restore that reads the data into throw-away records.
    const double checked = bestOf([] {}, [&] {
        database::utility::apply_result_t result;
        database::persistent::ps_data_t::check(json, result);
    });
    // Prints the ideal thread count held between 1 and 4: 16 gives 4, 2 stays 2.
    std::printf("         (its check of the data alone %.2f ms, %.2f times uncompress and parse, on up to %d threads)\n",
                checked, checked / plainParse, qBound(1, QThread::idealThreadCount(), 4));

    // Must come before quit, since a blocking call to a thread without an event loop would never
    // return. The move back also has to happen here, because an object can only be pushed away
    // from the thread it lives in.
    onNetwork([net] {
        net->uninitialize(true);
        net->moveToThread(QCoreApplication::instance()->thread());
    });
    // The thread must have ended before its QThread object is destroyed at the end of main.
    network.quit();
    network.wait();
    // Success means the plain round trip gave back the same bytes, whatever the ratios were.
    return inflated == text ? 0 : 1;
}
