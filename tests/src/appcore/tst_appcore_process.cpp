#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>

// Runs the real program: a single instance across processes, and a clean
// exit on the termination signals.
class TestAppCoreProcess : public QObject
{
    Q_OBJECT

private slots:
    void secondStartRaisesFirstAndExits();
    void terminationSignalEndsCleanly_data();
    void terminationSignalEndsCleanly();

private:
    static bool waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text, int timeoutMs);
};

bool TestAppCoreProcess::waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains(text)) {
        if (process.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs)
            return false;
        process.waitForReadyRead(100);
        seen += process.readAll();
    }
    return true;
}

void TestAppCoreProcess::secondStartRaisesFirstAndExits()
{
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QVERIFY(first.waitForStarted());
    QByteArray firstOutput;
    QVERIFY2(waitForOutput(first, firstOutput, "Main window ready", 60000), firstOutput.constData());

    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QVERIFY(second.waitForFinished(60000));
    const QByteArray secondOutput = second.readAll();
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(secondOutput.contains("Application is already running, exiting now!"), secondOutput.constData());
    QVERIFY(!secondOutput.contains("Start Application"));

    // The first instance was asked to raise its window and keeps running.
    QVERIFY2(waitForOutput(first, firstOutput, "Raise requested by a second instance", 10000),
             firstOutput.constData());
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);

    // With the first instance gone, a new start is the first instance again.
    QProcess third;
    third.setProcessChannelMode(QProcess::MergedChannels);
    third.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QByteArray thirdOutput;
    QVERIFY2(waitForOutput(third, thirdOutput, "Main window ready", 60000), thirdOutput.constData());
    third.terminate();
    QVERIFY(third.waitForFinished(30000));
}

void TestAppCoreProcess::terminationSignalEndsCleanly_data()
{
    QTest::addColumn<int>("signum");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("SIGINT") << int(SIGINT) << QByteArray("Application forced closed by \"SIGINT\"!");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QByteArray("Application forced closed by \"SIGTERM\"!");
}

void TestAppCoreProcess::terminationSignalEndsCleanly()
{
    QFETCH(int, signum);
    QFETCH(QByteArray, line);

    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QByteArray output;
    QVERIFY2(waitForOutput(app, output, "Main window ready", 60000), output.constData());

    QCOMPARE(::kill(static_cast<pid_t>(app.processId()), signum), 0);
    QVERIFY(app.waitForFinished(30000));
    output += app.readAll();
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY2(output.contains(line), output.constData());
}

QTEST_GUILESS_MAIN(TestAppCoreProcess)
#include "tst_appcore_process.moc"
