/*
 * Starts separate processes and judges them from outside: by their merged output, their exit code
 * and the files they leave under the data root. A test starts a process, lets waitForOutput()
 * collect text until a marker line shows up, then sends a signal or waits for the exit.
 * missingInOrder() checks that status lines follow each other in the expected sequence. The data
 * root is shared between the tests and the processes, so initTestCase() must work out its path
 * before init() empties it ahead of each test.
 */
#include "Info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

// Runs the real program (and the scripted child built from the same
// start-up): single instance, start-up to a ready interface, the link
// restart, a device switch, the clean exit on the termination signals and a
// pending save that survives them.
class TestAppCoreProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void secondStartRaisesFirstAndExits();
    void startupReachesReady_data();
    void startupReachesReady();
    void terminationSignalEndsCleanly_data();
    void terminationSignalEndsCleanly();
    void pendingSaveSurvivesSignal();
    void deviceSwitchRestartsLink();

private:
    // Returns true once the text is found, false when the time runs out or the process ends
    // without it. The collected output stays in seen, so a later call on the same process also
    // finds text that arrived earlier.
    static bool waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text, int timeoutMs);
    // Position of each text after the previous one, or -1 for the first missing.
    static int missingInOrder(const QByteArray &output, const QList<QByteArray> &texts, int from = 0);
    static QByteArray readFile(const QString &path);
    QString dataRoot() const { return m_dataRoot; }
    QString persistentFile() const { return m_dataRoot + QStringLiteral("conf/0/database_persistent.json"); }
    QString logFile() const { return m_dataRoot + QStringLiteral("log/Quilvo.log"); }

    // Ends in a slash, because the path helpers append relative names directly. init() deletes
    // this folder with everything in it, so it must not be empty or point at a shared location.
    QString m_dataRoot;
};

// The statuses one link restart runs through, in order.
static const QList<QByteArray> linkRestart{
    "NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN",
    "net manager status changed: NET_MAN_STATUS_UNINITIALIZING",
    "net manager status changed: NET_MAN_STATUS_UNINITIALIZED",
    "app UI status changed: APP_GUI_STATUS_WAIT_FOR_NETMAN",
    "app UI netMan synchronizer changed: NETMAN_SYNC_WAIT_NETMAN_INIT",
    "net manager status changed: NET_MAN_STATUS_INITIALIZING",
    "net manager status changed: NET_MAN_STATUS_INITIALIZED",
    "app UI netMan synchronizer changed: NETMAN_SYNC_IDLE",
    "app UI status changed: APP_GUI_STATUS_WAIT_FOR_DATA",
    "app UI status changed: APP_GUI_STATUS_LOADING",
    "app UI status changed: APP_GUI_STATUS_READY",
};

// The statuses of the link started with the program, in order.
static const QList<QByteArray> linkStart{
    "app UI netMan synchronizer changed: NETMAN_SYNC_WAIT_NETMAN_INIT",
    "net manager status changed: NET_MAN_STATUS_INITIALIZING",
    "net manager status changed: NET_MAN_STATUS_INITIALIZED",
    "app UI netMan synchronizer changed: NETMAN_SYNC_IDLE",
};

void TestAppCoreProcess::initTestCase()
{
    // The program's own names, so that the data root is the program's.
    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    // AppDataLocation is built from the organisation and application names. If the spaces were not
    // replaced here as the program's folder has them, the tests would wipe and read a different
    // folder from the one the program writes.
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
    m_dataRoot = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

void TestAppCoreProcess::init()
{
    // QtTest calls init() before each test and each data row, so a project or preference file left
    // by one run cannot decide how the next one starts. Removing a folder that does not exist does
    // no harm.
    QDir(m_dataRoot).removeRecursively();
}

bool TestAppCoreProcess::waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text, int timeoutMs)
{
    (void)QTest::qWaitFor(
        [&] {
            // Output arrives in arbitrary pieces, and a marker can be split between two reads.
            // Searching the whole collected text instead of the newest piece still finds it.
            seen += process.readAll();
            // The end of the process also stops the wait, so a crash at start-up is reported at
            // once and not after the full timeout.
            return seen.contains(text) || process.state() == QProcess::NotRunning;
        },
        timeoutMs);
    // Picks up what came in between the last poll and the end of the wait. The result depends on
    // the text alone: a process that printed the marker and then exited still counts as a success.
    seen += process.readAll();
    return seen.contains(text);
}

int TestAppCoreProcess::missingInOrder(const QByteArray &output, const QList<QByteArray> &texts, int from)
{
    // Gives the index in texts of the first entry not found, or -1 when the whole sequence is
    // there. With output "a b a", the texts {"b", "a"} give -1: "b" is at 2, the search goes on
    // from 3 and finds "a" at 4. The texts {"b", "b"} give 1, as no second "b" follows.
    for (int i = 0; i < texts.size(); ++i) {
        const int at = output.indexOf(texts.at(i), from);
        if (at < 0)
            return i;
        // Continues behind the end of the match, so a text listed twice needs two separate
        // occurrences.
        from = at + texts.at(i).size();
    }
    return -1;
}

QByteArray TestAppCoreProcess::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which makes the content checks of the callers
    // fail with a normal test message.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestAppCoreProcess::secondStartRaisesFirstAndExits()
{
    // A failed check returns from the test function, and the destructor of QProcess then kills the
    // program. Otherwise a leftover instance would still be running when the next test starts its
    // own.
    QProcess first;
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QVERIFY(first.waitForStarted(TestTime::scaled(30000)));
    QByteArray firstOutput;
    // The second start has to wait for this line: begun earlier, the two processes could race for
    // the role of first instance.
    QVERIFY2(waitForOutput(first, firstOutput, "Main window ready", 60000), firstOutput.constData());

    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    // No signal is sent to the second process; it has to end by itself.
    QVERIFY(second.waitForFinished(TestTime::scaled(60000)));
    const QByteArray secondOutput = second.readAll();
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(secondOutput.contains("Application is already running, exiting now!"), secondOutput.constData());
    // The banner is printed by a regular start, so its absence shows that the second instance gave
    // up before that point.
    QVERIFY(!secondOutput.contains("Start Application"));

    // The first instance was asked to raise its window and keeps running.
    QVERIFY2(waitForOutput(first, firstOutput, "Raise requested by a second instance", 10000),
             firstOutput.constData());
    QCOMPARE(first.state(), QProcess::Running);

    // On Unix terminate() sends SIGTERM, so exit code 0 here already depends on the program
    // handling that signal.
    first.terminate();
    QVERIFY(first.waitForFinished(TestTime::scaled(30000)));
    QCOMPARE(first.exitCode(), 0);

    // With the first instance gone, a new start is the first instance again.
    QProcess third;
    third.setProcessChannelMode(QProcess::MergedChannels);
    third.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QByteArray thirdOutput;
    QVERIFY2(waitForOutput(third, thirdOutput, "Main window ready", 60000), thirdOutput.constData());
    third.terminate();
    QVERIFY(third.waitForFinished(TestTime::scaled(30000)));
}

void TestAppCoreProcess::startupReachesReady_data()
{
    QTest::addColumn<bool>("demo");
    QTest::newRow("local project") << false;
    QTest::newRow("demo data") << true;
}

void TestAppCoreProcess::startupReachesReady()
{
    QFETCH(bool, demo);
    if (demo) {
        QVERIFY(QDir().mkpath(m_dataRoot + QStringLiteral("conf")));
        // The folder has to be made first, since init() removed the data root and QFile does not
        // create missing folders. The file is closed at the end of this block, which flushes the
        // preference to disk before the program starts.
        QFile pref(m_dataRoot + QStringLiteral("conf/user_pref.json"));
        QVERIFY(pref.open(QIODevice::WriteOnly));
        pref.write(QJsonDocument(QJsonObject{{QStringLiteral("demo_mode"), true}}).toJson());
    }

    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QByteArray output;
    QVERIFY2(waitForOutput(app, output, "app UI status changed: APP_GUI_STATUS_READY", 90000), output.constData());

    // Start-up order: the link starts before the window is built, so that
    // the database loads while the documents do, and the window then waits
    // for its data without restarting the link.
    const int missing = missingInOrder(output, {"app UI status changed: APP_GUI_STATUS_UNINITIALIZED",
                                                "********** Start Application **********",
                                                "Main window ready",
                                                "app UI status changed: APP_GUI_STATUS_INITIALIZED",
                                                "APP_GUI_STATUS_WAIT_FOR_DATA",
                                                "app UI status changed: APP_GUI_STATUS_LOADING",
                                                "app UI status changed: APP_GUI_STATUS_READY"});
    QVERIFY2(missing < 0, output.constData());
    // The check above proved that the banner is present, so start is a valid position. The link
    // statuses are searched from there on, which rules out a link begun before the banner.
    const int start = output.indexOf("********** Start Application **********");
    const int link = missingInOrder(output, linkStart, start);
    // value() yields an empty text for -1, the result when nothing is missing, where at() would be
    // out of range.
    QVERIFY2(link < 0, (linkStart.value(link) + "\n" + output).constData());
    // Compares the first occurrences: the link must be initialised before the window first waits
    // for data.
    QVERIFY2(output.indexOf("net manager status changed: NET_MAN_STATUS_INITIALIZED")
                 < output.indexOf("APP_GUI_STATUS_WAIT_FOR_DATA"),
             output.constData());
    QVERIFY2(!output.contains("NETMAN_SYNC_WAIT_NETMAN_UNINIT_RELOAD_NETMAN"), output.constData());
    // Checks both directions: the demo line must appear with the preference set and must be absent
    // without it.
    QCOMPARE(output.contains("Mode: Demo mode"), demo);

    // Every preloaded document is part of the build and made without error.
    QVERIFY2(!output.contains("is not part of this build, skipped"), output.constData());
    QVERIFY2(!output.contains("Error on initialization of Component"), output.constData());

    // The program is ended before its files are examined, so the shutdown lines are in the log by
    // then.
    app.terminate();
    QVERIFY(app.waitForFinished(TestTime::scaled(30000)));
    QCOMPARE(app.exitCode(), 0);

    // The local project was created (and in demo mode nothing was).
    QCOMPARE(QFile::exists(persistentFile()), !demo);

    // The log file: header, device information, statuses, shutdown.
    const QByteArray log = readFile(logFile());
    QVERIFY2(log.startsWith("Quilvo OS: "), log.left(400).constData());
    const QList<QByteArray> lines = log.split('\n');
    // Guards the access to the second line below, as at() does not accept an index beyond the end.
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines.at(1), QByteArray("APP: 1.7.13"));
    QVERIFY(missingInOrder(log, {"DEVICE INFOMRATION: OS: ", "DEVICE INFOMRATION: OS name: ",
                                 "DEVICE INFOMRATION: display size(w:h): ", "DEVICE INFOMRATION: display name: ",
                                 "Received status: APP_GUI_STATUS_WAIT_FOR_DATA",
                                 "Graceful shutdown application"})
            < 0);
}

void TestAppCoreProcess::terminationSignalEndsCleanly_data()
{
    QTest::addColumn<int>("signum");
    QTest::addColumn<QByteArray>("line");
    // The signal is sent as soon as this text shows up, which sets the phase of the start-up that
    // gets interrupted.
    QTest::addColumn<QByteArray>("sentAfter");
    QTest::newRow("SIGINT") << int(SIGINT) << QByteArray("Application forced closed by \"SIGINT\"!")
                            << QByteArray("Main window ready");
    QTest::newRow("SIGTERM") << int(SIGTERM) << QByteArray("Application forced closed by \"SIGTERM\"!")
                             << QByteArray("Main window ready");
    // Before the event loop runs, while the main window loads.
    QTest::newRow("SIGTERM at start") << int(SIGTERM) << QByteArray("Application forced closed by \"SIGTERM\"!")
                                      << QByteArray("********** Start Application **********");
}

void TestAppCoreProcess::terminationSignalEndsCleanly()
{
    QFETCH(int, signum);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, sentAfter);

    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QByteArray output;
    QVERIFY2(waitForOutput(app, output, sentAfter, 60000), output.constData());

    // The system call is used because terminate() can only send SIGTERM, while the rows also need
    // SIGINT. A result of 0 means the signal was sent, not that it was handled.
    QCOMPARE(::kill(static_cast<pid_t>(app.processId()), signum), 0);
    QVERIFY(app.waitForFinished(TestTime::scaled(30000)));
    // waitForOutput() has already consumed the earlier output; this adds what was printed between
    // the marker and the exit, where the line about the signal is expected.
    output += app.readAll();
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY2(output.contains(line), output.constData());
    const QByteArray log = readFile(logFile());
    QVERIFY2(log.contains("Graceful shutdown application"), log.right(2000).constData());
}

void TestAppCoreProcess::pendingSaveSurvivesSignal()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(TRELMARK_CHILD), {QStringLiteral("edit")});
    QByteArray output;
    // The child prints this marker once its edit is waiting to be saved, so the signal cannot come
    // before there is something to lose.
    QVERIFY2(waitForOutput(child, output, "child: edit pending", 90000), output.constData());

    // The save waits for 2 s of quiet: the signal comes well before it.
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGTERM), 0);
    QVERIFY(child.waitForFinished(TestTime::scaled(60000)));
    output += child.readAll();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    // Reads the file anew on each call. A missing file, invalid JSON or an absent key at one of
    // the levels ends in an empty string, so the comparison fails without a special case.
    const auto editedName = [this] {
        const QJsonObject saved = QJsonDocument::fromJson(readFile(persistentFile())).object();
        return saved.value(QStringLiteral("rules")).toObject().value(QStringLiteral("objects_list")).toObject()
            .value(QStringLiteral("77")).toObject().value(QStringLiteral("name")).toString();
    };
    QCOMPARE(editedName(), QStringLiteral("Edited before the signal"));

    // The next start loads the edit and keeps it.
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(TRELMARK_PROGRAM), QStringList());
    QByteArray second;
    QVERIFY2(waitForOutput(app, second, "app UI status changed: APP_GUI_STATUS_READY", 90000), second.constData());
    app.terminate();
    QVERIFY(app.waitForFinished(TestTime::scaled(30000)));
    QCOMPARE(app.exitCode(), 0);
    // The second comparison catches a start or shutdown that replaces the saved project with
    // defaults or an older state.
    QCOMPARE(editedName(), QStringLiteral("Edited before the signal"));
}

void TestAppCoreProcess::deviceSwitchRestartsLink()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(TRELMARK_CHILD), {QStringLiteral("switch")});
    // The child runs its scripted switch and exits by itself, so its output is read in one go
    // afterwards.
    QVERIFY(child.waitForFinished(TestTime::scaled(120000)));
    const QByteArray output = child.readAll();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const int switching = output.indexOf("child: switching");
    // Must hold before the next search: with -1 for a missing marker, the search would have no
    // valid starting point.
    QVERIFY2(switching > 0, output.constData());
    // Starts at the marker because the link's first start prints several of the same statuses;
    // counted from the beginning, those could stand in for the ones of the restart.
    const int restart = missingInOrder(output, linkRestart, switching);
    QVERIFY2(restart < 0, (linkRestart.value(restart) + "\n" + output).constData());
    QVERIFY2(output.indexOf("child: switched") > switching, output.constData());
    // Either place is accepted for the shutdown line, the child's output or the log file.
    QVERIFY(output.contains("Graceful shutdown application") || readFile(logFile()).contains("Graceful shutdown application"));
}

// The test process needs only a QCoreApplication, since the windows belong to the processes it
// starts.
QTEST_GUILESS_MAIN(TestAppCoreProcess)
#include "tst_appcore_process.moc"
