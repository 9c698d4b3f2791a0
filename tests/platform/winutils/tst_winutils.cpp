#include "TerminationSignals.h"
#include "WinUtils.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

#include <csignal>

class TestWinUtils : public QObject
{
    Q_OBJECT

private slots:
    void staleLockIsTakenOver();
    void instanceServerAnswersRaiseRequest();
    void endedInstanceLeavesNoFiles();
    void signalsArriveInTheEventLoop_data();
    void signalsArriveInTheEventLoop();
};

// A lock left behind by a process that no longer exists does not keep the
// program from starting.
void TestWinUtils::staleLockIsTakenOver()
{
    const QString app = QStringLiteral("Stale Lock App");
    QFile lock(WinUtils::instance_lock_path(app));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // pid, application name, host name: the pid no longer runs on this host.
    lock.write("999999\nTrelmark\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    QVERIFY(!WinUtils::raise_running_instance(app));
    QVERIFY(QFile::exists(WinUtils::instance_lock_path(app)));
}

void TestWinUtils::instanceServerAnswersRaiseRequest()
{
    const QString app = QStringLiteral("Raise Test");
    QLocalServer *server = WinUtils::start_instance_server(app, this);
    QVERIFY(server->isListening());

    QLocalSocket socket;
    socket.connectToServer(WinUtils::instance_socket_path(app));
    QVERIFY(socket.waitForConnected(TestTime::scaled(2000)));
    QTest::ignoreMessage(QtInfoMsg, "Raise requested by a second instance");
    socket.write("raise\n");
    QVERIFY(socket.waitForBytesWritten(TestTime::scaled(2000)));
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);

    // Anything else is dropped without an answer.
    QLocalSocket other;
    other.connectToServer(WinUtils::instance_socket_path(app));
    QVERIFY(other.waitForConnected(TestTime::scaled(2000)));
    other.write(QByteArray(200, 'x'));
    QVERIFY(other.waitForBytesWritten(TestTime::scaled(2000)));
    QTRY_COMPARE(other.state(), QLocalSocket::UnconnectedState);
    delete server;
}

// The instance's lock and socket files go with it, and the next start is
// the only instance again.
void TestWinUtils::endedInstanceLeavesNoFiles()
{
    const QString app = QStringLiteral("Ended App");
    // An instance of a test before ends first.
    WinUtils::end_instance();
    QVERIFY(!WinUtils::raise_running_instance(app));
    QLocalServer *server = WinUtils::start_instance_server(app, this);
    QVERIFY(server->isListening());
    QVERIFY(QFile::exists(WinUtils::instance_lock_path(app)));
    QVERIFY(QFile::exists(WinUtils::instance_socket_path(app)));

    WinUtils::end_instance();
    QVERIFY(!server->isListening());
    QVERIFY(!QFile::exists(WinUtils::instance_lock_path(app)));
    QVERIFY(!QFile::exists(WinUtils::instance_socket_path(app)));
    QVERIFY(!WinUtils::raise_running_instance(app));
    WinUtils::end_instance();
    delete server;
}

void TestWinUtils::signalsArriveInTheEventLoop_data()
{
    QTest::addColumn<int>("signum");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestWinUtils::signalsArriveInTheEventLoop()
{
    QFETCH(int, signum);
    TerminationSignals *signalsObject = TerminationSignals::install(this);
    QVERIFY(signalsObject);
    QCOMPARE(TerminationSignals::install(this), signalsObject);
    QSignalSpy spy(signalsObject, &TerminationSignals::terminationRequested);

    // Delivered from the handler only as a byte; the Qt signal comes later.
    QCOMPARE(::raise(signum), 0);
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), signum);
}

QTEST_GUILESS_MAIN(TestWinUtils)
#include "tst_winutils.moc"
