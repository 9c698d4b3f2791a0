// The connection failures of the network manager and their time-outs, as
// they are: 15 s to the connection timeout, 10 s for the interface's data.
// One long test; every row waits for a real timer.

#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"

#include "classlogs.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Drives a client network manager through the signals of NetManHarness into five kinds of
// connection failure and measures that each one ends in the connection timeout status. Broker and
// harness are created once in initTestCase and shared by the tests, so cleanup takes the link down
// and empties the events and the log after each row. A row writes its own settings, starts the
// link with net_initialize, provokes its failure and compares the status values the spies
// recorded. The last test shuts a failing link down and checks that its time-out does not show up
// in the next one.
const QString Installation = QStringLiteral("1234");

QList<int> ints(const QSignalSpy &spy)
{
    // Keeps the order of emission, so a whole status history can be compared with one list. Only
    // the first argument counts, and it must convert to int.
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toInt());
    return values;
}

} // namespace

class tst_netman_timeouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void failureEndsInTimeout_data();
    void failureEndsInTimeout();
    void timeoutEndsWithTheLink();

private:
    QString logText();

    // Shared by the rows, except "broker lost", which kills its broker and so starts one of its
    // own.
    std::unique_ptr<MosquittoBroker> m_broker;
    std::unique_ptr<NetManHarness> m_harness;
    // The X characters are replaced by a unique suffix; the folder and the settings in it are
    // removed with the test object.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

void tst_netman_timeouts::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    // A failed check leaves initTestCase at once, and Qt Test then runs none of the test
    // functions, so m_harness is not used while it is still null.
    QVERIFY(logs->initLogFile());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
    m_harness = std::make_unique<NetManHarness>();
}

void tst_netman_timeouts::cleanupTestCase()
{
    // The harness goes first, so the broker is still there while the harness is taken apart.
    m_harness.reset();
    m_broker.reset();
}

void tst_netman_timeouts::cleanup()
{
    // Runs after each row, also after one that a failed check ended early with its link still up.
    // Settling before the clear means that events delivered during the shutdown are dropped too
    // and do not count for the next row.
    emit m_harness->net_shutdown();
    m_harness->settle();
    m_harness->events.clear();
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
}

QString tst_netman_timeouts::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    // The logger is stopped before the file is read, so this belongs at the end of a row, after
    // the last event whose text matters. A file that cannot be opened gives an empty string.
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void tst_netman_timeouts::failureEndsInTimeout_data()
{
    QTest::addColumn<QString>("failure");
    // Connection statuses up to the failure, and the time-out it ends in.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("timeoutMs");

    // The last number of the list is the status of the failure itself. Further statuses may follow
    // it, but up to the closing 0 they must repeat it: 1, 0, 4, 3, 3, 0 passes.
    QTest::newRow("wrong password") << QStringLiteral("password") << QList<int>{1, 0, 4, 3} << 15000;
    QTest::newRow("unreachable broker") << QStringLiteral("unreachable") << QList<int>{1, 0, 4, 3} << 15000;
    // The link gets as far as 6 and falls back to 5 when the panel process is killed.
    QTest::newRow("panel lost") << QStringLiteral("panel") << QList<int>{1, 0, 4, 5, 6, 5} << 15000;
    QTest::newRow("broker lost") << QStringLiteral("broker") << QList<int>{1, 0, 4, 5, 3} << 15000;
    // Nothing breaks in this row: the link stays at 5 and the shorter time-out for the interface's
    // data has to end it.
    QTest::newRow("no data for the interface") << QStringLiteral("data") << QList<int>{1, 0, 4, 5} << 10000;
}

// The failure shows as its connection status; the time-out then gives the
// connection timeout status and the connection status 0.
void tst_netman_timeouts::failureEndsInTimeout()
{
    QFETCH(QString, failure);
    QFETCH(QList<int>, before);
    QFETCH(int, timeoutMs);

    // A broker of this row when the row ends it.
    std::unique_ptr<MosquittoBroker> own;
    // Not an owner: it points to the shared broker or to the one held by own, which lives until
    // the function returns.
    MosquittoBroker *broker = m_broker.get();
    if (failure == QLatin1String("broker")) {
        own = std::make_unique<MosquittoBroker>();
        QString error;
        QVERIFY2(own->start(&error), qPrintable(error));
        broker = own.get();
    }

    QJsonObject settings = broker->settings(false, true, Installation);
    // toObject() returns a copy, so changes to connect and global count only once both are
    // inserted into settings again below.
    QJsonObject connect = settings.value(QStringLiteral("connect")).toObject();
    QJsonObject global = settings.value(QStringLiteral("global")).toObject();
    if (failure == QLatin1String("password"))
        connect.insert(QStringLiteral("password"), QStringLiteral("not the password"));
    if (failure == QLatin1String("unreachable"))
        global.insert(QStringLiteral("port"), MosquittoBroker::freePort());
    global.insert(QStringLiteral("autoconnect"), true);
    settings.insert(QStringLiteral("connect"), connect);
    settings.insert(QStringLiteral("global"), global);
    // The failure name doubles as the settings index. The path written here and the index and root
    // given to net_initialize must agree, and separate names keep rows from reading each other's
    // settings.
    const QString index = failure;
    QVERIFY(NetManHarness::writeSettings(m_root.path() + QLatin1Char('/') + index, settings));

    // The panel as a process of its own, killed as a crashed panel.
    QProcess panel;
    if (failure == QLatin1String("panel")) {
        const QString project = m_root.path() + QStringLiteral("/project.json");
        QVERIFY(NetTestProject::writeJson(project, QJsonObject{{QStringLiteral("persistent"), NetTestProject::persistent()},
                                                               {QStringLiteral("realtime"), NetTestProject::realtime()}}));
        panel.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trelmark_panelsim"),
                    {QStringLiteral("--project"), project, QStringLiteral("--host"), broker->host(),
                     QStringLiteral("--port"), QString::number(broker->port()), QStringLiteral("--user"),
                     broker->user(), QStringLiteral("--password"), broker->password(),
                     QStringLiteral("--installation-id"), Installation});
        QVERIFY(panel.waitForStarted(TestTime::scaled(5000)));
        // A started process is not yet a usable panel, so this waits for its first output line.
        // The wait also ends when the process exits, so a failed start shows at once through the
        // "ready " check instead of after ten seconds.
        QVERIFY(QTest::qWaitFor([&panel] {
            return panel.canReadLine() || panel.state() == QProcess::NotRunning;
        }, 10000));
        QVERIFY2(panel.readLine().startsWith("ready "), qPrintable(QString::fromUtf8(panel.readAllStandardError())));
    }

    // Both spies must exist before net_initialize is emitted, or the first statuses would be
    // missing from the lists.
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, index, m_root.path(), false, broker->host(),
                                   true, QString());
    // The start gives exactly the statuses 0 and 2; the wait for a third one below relies on this
    // count.
    QTRY_VERIFY_WITH_TIMEOUT(status.count() == 2, 5000);
    QCOMPARE(ints(status), QList<int>({0, 2}));

    if (failure == QLatin1String("panel")) {
        // The panel may only be killed once 6 was seen; killed earlier, the list could not show 6
        // followed by 5.
        QTRY_VERIFY_WITH_TIMEOUT(!connectivity.isEmpty() && connectivity.last().first().toInt() == 6, 10000);
        panel.kill();
        panel.waitForFinished(TestTime::scaled(5000));
    } else if (failure == QLatin1String("broker")) {
        QTRY_VERIFY_WITH_TIMEOUT(!connectivity.isEmpty() && connectivity.last().first().toInt() == 5, 10000);
        broker->kill();
    } else if (failure == QLatin1String("data")) {
        QTRY_VERIFY_WITH_TIMEOUT(!connectivity.isEmpty() && connectivity.last().first().toInt() == 5, 10000);
        emit m_harness->appGuiStatusChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
    }
    // At least, not exactly: the client tries again and may already have added statuses, so only
    // the start of the list is compared.
    QTRY_VERIFY_WITH_TIMEOUT(ints(connectivity).size() >= before.size(), 10000);
    QCOMPARE(ints(connectivity).mid(0, before.size()), before);
    QElapsedTimer since;
    // Starts when the failure has been seen, slightly after it happened, so the measured time can
    // be shorter than the real one. The check below therefore allows 1.5 s less and 3 s more:
    // 13500 to 18000 ms for a time-out of 15000.
    since.start();

    // Waits longer than the 3 s of lateness allowed below, so a time-out that is a little late is
    // reported with its measured time.
    QTRY_VERIFY_WITH_TIMEOUT(status.count() == 3, timeoutMs + 5000);
    const qint64 waited = since.elapsed();
    QCOMPARE(status.last().first().toInt(), int(NetMan::NET_MAN_STATUS_CONNECTION_TIMEOUT));
    QVERIFY2(waited > timeoutMs - 1500 && waited < timeoutMs + 3000, qPrintable(QString::number(waited)));
    // Repeated failures (the client tries again) do not put the time-out off.
    m_harness->settle();
    const QList<int> seen = ints(connectivity);
    // The search starts behind the expected list because that list has a 0 of its own at index 1.
    // Without a closing 0 the result is -1 and the next check fails.
    const int timedOut = seen.indexOf(0, before.size());
    QVERIFY2(timedOut >= before.size(), qPrintable(QString::number(timedOut)));
    for (int i = before.size(); i < timedOut; ++i)
        QCOMPARE(seen.at(i), before.last());

    const QString log = logText();
    // Either refusal text is accepted for the wrong password.
    if (failure == QLatin1String("password"))
        QVERIFY(log.contains(QStringLiteral(") Connection Refused: not authorised "))
                || log.contains(QStringLiteral(") Connection Refused: bad user name or password to ")));
    if (failure == QLatin1String("panel"))
        QVERIFY(log.contains(QStringLiteral("Server is offline")));
    if (failure == QLatin1String("data"))
        QVERIFY(log.contains(QStringLiteral("Reload load local gui map ...")));
    // Holds for all rows: the broker's real password must not appear in the log, whatever the
    // failure.
    QVERIFY(!log.contains(broker->password()));
}

// A time-out running when the link is taken down does not reach the next one.
void tst_netman_timeouts::timeoutEndsWithTheLink()
{
    QJsonObject settings = m_broker->settings(false, true, Installation);
    QJsonObject connect = settings.value(QStringLiteral("connect")).toObject();
    connect.insert(QStringLiteral("password"), QStringLiteral("not the password"));
    settings.insert(QStringLiteral("connect"), connect);
    QVERIFY(NetManHarness::writeSettings(m_root.path() + QStringLiteral("/ended"), settings));
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, QStringLiteral("ended"), m_root.path(), false,
                                   m_broker->host(), true, QString());
    // Status 3 shows that the login has failed; the shutdown follows at once, long before 15 s
    // have passed.
    QTRY_VERIFY_WITH_TIMEOUT(ints(connectivity).contains(3), 10000);
    emit m_harness->net_shutdown();
    m_harness->settle();

    // Drops the statuses of the first link, so the comparisons below see those of the offline link
    // alone.
    status.clear();
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("ended"), m_root.path(), false,
                                   QString(), false, QString());
    QTRY_COMPARE(ints(status), QList<int>({0, 2}));
    // Past the disconnection time-out the old link had started: it never fires here.
    QTest::qWait(TestTime::window(2000, 15000));
    // A time-out left over from the first link would have added a third value by now.
    QCOMPARE(ints(status), QList<int>({0, 2}));
}

// Needs no GUI, but an application object must exist for the event loop, the timers and
// applicationDirPath().
QTEST_GUILESS_MAIN(tst_netman_timeouts)
#include "tst_netman_timeouts.moc"
