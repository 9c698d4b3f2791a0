/*
 * Tests an asynchronous logger by logging from the test thread and reading back the files, or
 * captured stdout, that come out. One logger instance lives on its own thread for the whole run,
 * while every test, and every data row, starts with a fresh temporary folder and reset settings.
 * The usual path is to set options, log, call settle() so that queued lines reach the disk, then
 * check the text. Some tests hold the log thread still to look at the queue itself. The logger is
 * deleted only at the end, after its thread has stopped.
 */
#include "classlogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

using utility::logs::classlogs;
namespace logs = utility::logs;

namespace {

// Indexed by numeric level, so the order has to follow the LOG_LEVEL_ values: the first entry
// belongs to 0 and the last to 6.
const char *const levelNames[] = {"FATAL", "EXCEPTION", "ERROR", "WARNING",
                                  "INFO",  "DEBUG",     "VERBOSE"};

// Stops at the bracket because the cell numbers after it vary. As a key of the ignore map it has
// to match part of a message, not the whole text.
const QString gridWarning = QStringLiteral("QGridLayoutEngine::addItem: Cell (");

// A file that can't be opened gives a null string, which compares equal to the content of an empty
// file. Where existence matters, check it separately, as reinit() does.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Dropping empty entries removes the one that split() leaves after the final line break: "a\nb\n"
// gives two lines, not three. The count equals the number of logged messages because the logger
// writes a break inside a message as a backslash and an n.
QStringList fileLines(const QString &path)
{
    QStringList lines = readFile(path).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

// The kernel's id of the calling thread, which is the number the log lines carry in their thread
// field.
qint64 currentTid()
{
    return static_cast<qint64>(::syscall(SYS_gettid));
}

// Holds the log thread inside one event until released.
class ThreadBlocker
{
public:
    // Returns only once the log thread is inside the queued lambda, so whatever the caller logs
    // next is certain to find it busy. The object must live on another thread with a running event
    // loop; on the caller's own thread the wait would never end.
    explicit ThreadBlocker(QObject *onThread)
    {
        QMetaObject::invokeMethod(
            onThread,
            [this] {
                m_entered.release();
                m_gate.acquire();
            },
            Qt::QueuedConnection);
        m_entered.acquire();
    }
    // A failing QVERIFY or QCOMPARE returns from the test at once. Releasing here lets the log
    // thread go on in that case too, so the next settle() does not hang.
    ~ThreadBlocker() { release(); }
    void release()
    {
        // Only the first call adds a permit, so an explicit release() followed by the destructor
        // counts once.
        if (!m_released)
            m_gate.release();
        m_released = true;
    }

private:
    // Both semaphores start without permits, so each acquire waits for its matching release: this
    // one tells the caller that the thread has arrived, the other tells the thread to go on.
    QSemaphore m_entered;
    QSemaphore m_gate;
    bool m_released = false;
};

} // namespace

// Qt Test runs initTestCase() once, init() before each test and data row, and cleanupTestCase()
// last. All tests share m_logs, so a setting changed by one has to be reset in init() or it
// carries over to the next.
class tst_classlogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void levelsFollowFileVerbosity_data();
    void levelsFollowFileVerbosity();
    void lineFormat_data();
    void lineFormat();
    void stdoutLines_data();
    void stdoutLines();
    void sourcePath_data();
    void sourcePath();
    void macroNamesCaller();
    void frameworkMessages_data();
    void frameworkMessages();
    void rotationKeepsHeaderAndCount();
    void emptyAndDeleteRotation();
    void linesFromManyThreadsArrive();
    void stopLoggingWritesPendingLines();
    void fullQueueDropsOldest();
    void unwritableFolder_data();
    void unwritableFolder();
    void smtpConfigIsNotLogged();
    void maskedTextsNeverReachALine();

private:
    void settle();
    void reinit(const QString &name, unsigned maxKb, unsigned maxFiles, const QString &header);

    // Owned here, but a raw pointer because cleanupTestCase() deletes it at a chosen moment and
    // then checks what the destructor wrote.
    classlogs *m_logs = nullptr;
    QThread m_thread;
    // The message handler in place before the logger existed; cleanupTestCase() expects to find it
    // again once the logger is gone.
    QtMessageHandler m_testHandler = nullptr;
    // Replaced by init(); destroying the old object also deletes its directory and the logs in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void tst_classlogs::initTestCase()
{
    // Qt has no plain getter for the handler: installing nullptr returns the current one, and the
    // next line puts it back. This has to come before createInstance() to record the state without
    // the logger.
    m_testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(m_testHandler);

    m_logs = classlogs::createInstance();
    QVERIFY(m_logs);
    // A second createInstance() must hand back the existing object rather than make another.
    QCOMPARE(classlogs::createInstance(), m_logs);
    QCOMPARE(classlogs::getInstance(), m_logs);

    m_thread.setObjectName(QStringLiteral("log"));
    // Calls queued to m_logs run on m_thread from here on. The move has to be made from the thread
    // the object lives on now, which is this one.
    m_logs->moveToThread(&m_thread);
    m_thread.start();
}

void tst_classlogs::init()
{
    // Writes out what the previous test left queued while its folder still exists; otherwise those
    // lines could turn up in the next test's file.
    settle();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Neither of the two folder levels exists yet, so initLogFile() has to create the whole path.
    m_folder = m_dir->path() + QStringLiteral("/logs/nested");
    m_logs->setlogFolderName(m_folder);
    m_logs->setIgnoreMap({});
    m_logs->setVerbosityFile(logs::LOG_LEVEL_VERBOSE);
    // Keeps all but fatal lines out of the test program's own output.
    m_logs->setVerbosityStdout(logs::LOG_LEVEL_FATAL);
    m_logs->debugOutput = false;
    // Comes last because initLogFile() works with the folder set above. With 5120 KB per file the
    // ordinary tests stay within one file, which matters because they read only the current one.
    reinit(QStringLiteral("tst"), 5120, 5, QString());
}

void tst_classlogs::cleanupTestCase()
{
    // Has to come before quit(): the blocking call inside needs a running event loop on the other
    // side.
    settle();
    m_thread.quit();
    // The thread must have ended before the delete below, since a QObject may be destroyed from a
    // foreign thread only when its own thread no longer runs.
    QVERIFY(m_thread.wait(TestTime::scaled(10000)));

    // Nobody drains any more: the destructor must write this line.
    m_logs->log_asynch(QStringLiteral("last words"), logs::LOG_LEVEL_ERROR,
                       QStringLiteral("cleanup"), QStringLiteral("src"), 1);
    // Fetched now because the logger can't be asked for it after the delete.
    const QString path = m_logs->logFilePath();
    QVERIFY(!readFile(path).contains(QStringLiteral("last words")));
    delete m_logs;
    m_logs = nullptr;
    QVERIFY(readFile(path).contains(QStringLiteral("last words")));

    // The same swap as in initTestCase() reads the current handler without changing it.
    const QtMessageHandler current = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(current);
    QVERIFY(current == m_testHandler);
}

// Runs stopLogging() on the log thread and waits for it, so every line logged before the call is
// on disk when it returns. Logging carries on normally afterwards. Never call it on the log thread
// or while a ThreadBlocker holds that thread: both would deadlock. The slot is looked up by name
// at run time, and the QVERIFY catches a failed lookup.
void tst_classlogs::settle()
{
    QVERIFY(QMetaObject::invokeMethod(m_logs, "stopLogging", Qt::BlockingQueuedConnection));
}

// Name, limits and header are set before initLogFile(), which starts the file with them. The name
// goes in without its extension: "rot" gives rot.log in m_folder. A failed check returns only from
// this helper, so the calling test still runs on.
void tst_classlogs::reinit(const QString &name, unsigned maxKb, unsigned maxFiles,
                           const QString &header)
{
    m_logs->setLogFileName(name, maxKb, maxFiles);
    m_logs->setLogFileHeader(header);
    QVERIFY(m_logs->initLogFile());
    QCOMPARE(m_logs->logFilePath(), m_folder + QLatin1Char('/') + name + QStringLiteral(".log"));
    QVERIFY(QFileInfo::exists(m_logs->logFilePath()));
}

// The verbosity is the highest level number still written, and the rows sit on both sides of that
// edge: with 2, ERROR (2) is written and WARNING (3) is not.
void tst_classlogs::levelsFollowFileVerbosity_data()
{
    QTest::addColumn<unsigned>("verbosity");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("written");

    QTest::newRow("0 fatal") << 0u << int(logs::LOG_LEVEL_FATAL) << true;
    QTest::newRow("0 exception") << 0u << int(logs::LOG_LEVEL_EXCEPTION) << false;
    QTest::newRow("1 exception") << 1u << int(logs::LOG_LEVEL_EXCEPTION) << true;
    QTest::newRow("2 error") << 2u << int(logs::LOG_LEVEL_ERROR) << true;
    QTest::newRow("2 warning") << 2u << int(logs::LOG_LEVEL_WARNING) << false;
    QTest::newRow("3 warning") << 3u << int(logs::LOG_LEVEL_WARNING) << true;
    QTest::newRow("4 info") << 4u << int(logs::LOG_LEVEL_INFO) << true;
    QTest::newRow("4 debug") << 4u << int(logs::LOG_LEVEL_DEBUG) << false;
    QTest::newRow("5 debug") << 5u << int(logs::LOG_LEVEL_DEBUG) << true;
    QTest::newRow("5 verbose") << 5u << int(logs::LOG_LEVEL_VERBOSE) << false;
    QTest::newRow("6 verbose") << 6u << int(logs::LOG_LEVEL_VERBOSE) << true;
    QTest::newRow("6 fatal") << 6u << int(logs::LOG_LEVEL_FATAL) << true;
}

void tst_classlogs::levelsFollowFileVerbosity()
{
    QFETCH(unsigned, verbosity);
    QFETCH(int, level);
    QFETCH(bool, written);

    m_logs->setVerbosityFile(verbosity);
    // The row name makes the text unique, as in "marker 2 error", so a hit can only come from this
    // row.
    const QString marker = QStringLiteral("marker %1").arg(QLatin1String(QTest::currentDataTag()));
    m_logs->log_asynch(marker, level, QStringLiteral("mod"), QStringLiteral("src/x"), 7);
    settle();

    const QString content = readFile(m_logs->logFilePath());
    QCOMPARE(content.contains(marker), written);
    if (written) {
        QVERIFY(content.contains(QStringLiteral("[%1]").arg(QLatin1String(levelNames[level]))));
    }
}

// Only the row with line breaks expects a changed text; the others must come through unaltered. An
// empty message still produces a line, with the space after the line number kept.
void tst_classlogs::lineFormat_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QStringLiteral("hello world") << QStringLiteral("hello world");
    QTest::newRow("newlines") << QStringLiteral("first\nsecond\n")
                              << QStringLiteral("first\\nsecond\\n");
    QTest::newRow("unicode") << QStringLiteral("temp\u00e9rature \u2713")
                             << QStringLiteral("temp\u00e9rature \u2713");
    // The ending shows that the tail of a 300003 character message is not cut off.
    const QString longText = QString(300000, QLatin1Char('x')) + QStringLiteral("END");
    QTest::newRow("very long") << longText << longText;
    QTest::newRow("empty") << QString() << QString();
}

void tst_classlogs::lineFormat()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);

    // One second of slack on either side of the call. Both this value and the parsed stamp are
    // local time, so they can be compared directly.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    m_logs->log_asynch(message, logs::LOG_LEVEL_WARNING, QStringLiteral("Module::fn"),
                       QStringLiteral("src/appcore/AppCore"), 42);
    settle();

    const QStringList lines = fileLines(m_logs->logFilePath());
    QCOMPARE(lines.size(), 1);
    // Captures the time as 1, the thread id as 2 and the message as 3; the rest of the line has to
    // match literally.
    static const QRegularExpression format(QStringLiteral(
        "^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) \\[WARNING\\] \\[(\\d+)\\] "
        "\\[Module::fn\\] src/appcore/AppCore:42 (.*)$"));
    const QRegularExpressionMatch match = format.match(lines.first());
    QVERIFY2(match.hasMatch(), qPrintable(lines.first().left(200)));
    const QDateTime stamp =
        QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    QVERIFY(stamp >= before && stamp <= QDateTime::currentDateTime().addSecs(1));
    // The thread that logged, not the one that wrote.
    QCOMPARE(match.captured(2).toLongLong(), currentTid());
    QCOMPARE(match.captured(3), expected);
}

// The expected value is a pattern, and an empty one means that nothing may be printed. With
// debugOutput on, the line also carries thread id, module and source position; the file format
// does not depend on it.
void tst_classlogs::stdoutLines_data()
{
    QTest::addColumn<bool>("debugOutput");
    QTest::addColumn<unsigned>("verbosity");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");

    const QString stamp = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} ");
    QTest::newRow("short") << false << 4u << int(logs::LOG_LEVEL_INFO)
                           << stamp + QStringLiteral("\\[INFO\\] to stdout\\n$");
    QTest::newRow("detailed") << true << 4u << int(logs::LOG_LEVEL_INFO)
                              << stamp + QStringLiteral("\\[INFO\\] \\[\\d+\\] \\[mod\\] src/y:3 to stdout\\n$");
    QTest::newRow("fatal only") << false << 0u << int(logs::LOG_LEVEL_FATAL)
                                << stamp + QStringLiteral("\\[FATAL\\] to stdout\\n$");
    QTest::newRow("above verbosity") << false << 0u << int(logs::LOG_LEVEL_EXCEPTION) << QString();
}

void tst_classlogs::stdoutLines()
{
    QFETCH(bool, debugOutput);
    QFETCH(unsigned, verbosity);
    QFETCH(int, level);
    QFETCH(QString, expected);

    m_logs->debugOutput = debugOutput;
    m_logs->setVerbosityStdout(verbosity);
    const QString capturePath = m_dir->filePath(QStringLiteral("stdout.txt"));

    // Empties the stdio buffer first, or earlier test output would end up in the capture file.
    std::fflush(stdout);
    // A second descriptor for the real stdout, needed to switch back after the capture.
    const int saved = ::dup(STDOUT_FILENO);
    const int capture = ::open(QFile::encodeName(capturePath).constData(),
                               O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(saved >= 0 && capture >= 0);
    ::dup2(capture, STDOUT_FILENO);
    ::close(capture);
    m_logs->log_asynch(QStringLiteral("to stdout"), level, QStringLiteral("mod"),
                       QStringLiteral("src/y"), 3);
    // The line may be printed by the log thread, so wait for it while descriptor 1 still points at
    // the file.
    settle();
    // Pushes buffered text into the capture file; after the switch back it would go to the real
    // stdout instead.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    m_logs->setVerbosityStdout(logs::LOG_LEVEL_FATAL);
    m_logs->debugOutput = false;

    const QString output = readFile(capturePath);
    if (expected.isEmpty())
        QCOMPARE(output, QString());
    else
        QVERIFY2(QRegularExpression(expected).match(output).hasMatch(), qPrintable(output));
}

// The source root and a leading "../" are dropped, and so is the extension. A path outside the
// root keeps its folders. Only a dot inside the file name counts as the start of an extension: the
// one in "v1.2" belongs to a folder, and the one that opens ".hidden" is part of the name.
void tst_classlogs::sourcePath_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    // The rows append "src/..." directly, so the macro's value has to end with a slash.
    const QByteArray root(TRELMARK_SOURCE_ROOT);
    QTest::newRow("source") << root + "src/appcore/AppCore.cpp" << QStringLiteral("src/appcore/AppCore");
    QTest::newRow("header") << root + "platform/logs/classlogs.h" << QStringLiteral("platform/logs/classlogs");
    QTest::newRow("no extension") << root + "src/main" << QStringLiteral("src/main");
    QTest::newRow("dotted folder") << root + "src/v1.2/file" << QStringLiteral("src/v1.2/file");
    QTest::newRow("from build folder") << QByteArray("../src/net/NetMan.cpp") << QStringLiteral("src/net/NetMan");
    QTest::newRow("outside") << QByteArray("/usr/include/qt/qobject.h") << QStringLiteral("/usr/include/qt/qobject");
    QTest::newRow("hidden file") << root + "src/.hidden" << QStringLiteral("src/.hidden");
    QTest::newRow("empty") << QByteArray("") << QString();
}

void tst_classlogs::sourcePath()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QCOMPARE(classlogs::sourcePath(file.constData()), expected);
    QCOMPARE(classlogs::sourcePath(nullptr), QString());
}

void tst_classlogs::macroNamesCaller()
{
    // Must stay directly above the LOG_ASYNCH line; anything put between them makes the expected
    // number wrong.
    const int line = __LINE__ + 1;
    LOG_ASYNCH(logs::LOG_LEVEL_INFO, QStringLiteral("from the macro"));
    settle();

    const QStringList lines = fileLines(m_logs->logFilePath());
    QCOMPARE(lines.size(), 1);
    // The macro supplies the bare function name without its class, the shortened path of this file
    // and the line of the call.
    QVERIFY2(lines.first().endsWith(
                 QStringLiteral("[macroNamesCaller] tests/platform/logs/tst_classlogs:%1 from the macro")
                     .arg(line)),
             qPrintable(lines.first()));
    QVERIFY(lines.first().contains(QStringLiteral("[INFO]")));
}

// An empty level means that no line may be written. Qt's critical type maps to ERROR.
void tst_classlogs::frameworkMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("level");

    QTest::newRow("debug") << int(QtDebugMsg) << QStringLiteral("plain debug") << QStringLiteral("DEBUG");
    QTest::newRow("info") << int(QtInfoMsg) << QStringLiteral("plain info") << QStringLiteral("INFO");
    QTest::newRow("warning") << int(QtWarningMsg) << QStringLiteral("plain warning") << QStringLiteral("WARNING");
    QTest::newRow("critical") << int(QtCriticalMsg) << QStringLiteral("plain critical") << QStringLiteral("ERROR");
    const QString grid = gridWarning + QStringLiteral("0, 1) already taken");
    QTest::newRow("ignored warning") << int(QtWarningMsg) << grid << QString();
    QTest::newRow("ignored debug") << int(QtDebugMsg) << grid << QString();
    // The map entry used in the test ignores matches at WARNING and at less severe levels. ERROR
    // (2) is more severe than WARNING (3), so the same text is still logged here.
    QTest::newRow("critical below ignore level") << int(QtCriticalMsg) << grid << QStringLiteral("ERROR");
}

void tst_classlogs::frameworkMessages()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, level);

    // Ignoring concerns the log only: the rows without an expected line must still pass their
    // message on to the earlier handler.
    m_logs->setIgnoreMap({{gridWarning, logs::LOG_LEVEL_WARNING}});
    // Fails unless the message also reaches the handler installed before ours.
    QTest::ignoreMessage(QtMsgType(type), qPrintable(text));
    const int line = __LINE__ + 1;
    // File, line and function are handed over explicitly, so the log line has to show these values
    // and not those of the code that calls the handler.
    QMessageLogger logger(__FILE__, line, "emitter");
    switch (type) {
    case QtDebugMsg:
        logger.debug("%s", qPrintable(text));
        break;
    case QtInfoMsg:
        logger.info("%s", qPrintable(text));
        break;
    case QtWarningMsg:
        logger.warning("%s", qPrintable(text));
        break;
    // Stands for QtCriticalMsg. There is no row for QtFatalMsg because Qt ends the program after
    // such a message.
    default:
        logger.critical("%s", qPrintable(text));
        break;
    }
    settle();

    const QStringList lines = fileLines(m_logs->logFilePath());
    if (level.isEmpty()) {
        QCOMPARE(lines.size(), 0);
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral(" [%1] ").arg(level)), qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(
                 QStringLiteral("[emitter] tests/platform/logs/tst_classlogs:%1 %2").arg(line).arg(text)),
             qPrintable(lines.first()));
}

// A line takes close to 100 bytes, so a 1 KB file holds about ten after the header. The 300 lines
// therefore rotate many times, and only the last three old files and the current one may remain.
void tst_classlogs::rotationKeepsHeaderAndCount()
{
    const QString header = QStringLiteral("HEADER first\nHEADER second");
    reinit(QStringLiteral("rot"), 1, 3, header);

    const QString padding(40, QLatin1Char('p'));
    const int count = 300;
    for (int i = 0; i < count; ++i) {
        m_logs->log_asynch(QStringLiteral("line %1 %2").arg(i).arg(padding), logs::LOG_LEVEL_INFO,
                           QStringLiteral("m"), QStringLiteral("s"), 1);
    }
    settle();

    const QDir dir(m_folder);
    // In name order, digits sort before letters, which puts rot.log last.
    const QStringList expectedFiles{QStringLiteral("rot.1.log"), QStringLiteral("rot.2.log"),
                                    QStringLiteral("rot.3.log"), QStringLiteral("rot.log")};
    QCOMPARE(dir.entryList({QStringLiteral("rot*")}, QDir::Files, QDir::Name), expectedFiles);

    // Oldest kept file first; line numbers run on without a gap.
    static const QRegularExpression numbered(QStringLiteral(" line (\\d+) "));
    // -1 means that no line has been read yet. The first number found is accepted as it is, since
    // the files with the earliest lines are already gone; from then on each must be one higher.
    int previous = -1;
    for (const QString &name : {QStringLiteral("rot.3.log"), QStringLiteral("rot.2.log"),
                                QStringLiteral("rot.1.log"), QStringLiteral("rot.log")}) {
        const QString path = dir.filePath(name);
        // The limit covers the whole file, header included.
        QVERIFY2(QFileInfo(path).size() <= 1024, qPrintable(name));
        const QString content = readFile(path);
        QVERIFY2(content.startsWith(header + QLatin1Char('\n')), qPrintable(name));
        // Skips the header and the line break behind it, 26 + 1 characters here, because the
        // header lines have no number.
        QStringList lines = content.mid(header.size() + 1).split(QLatin1Char('\n'));
        lines.removeAll(QString());
        QVERIFY(!lines.isEmpty());
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = numbered.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            const int n = match.captured(1).toInt();
            if (previous >= 0)
                QCOMPARE(n, previous + 1);
            previous = n;
        }
    }
    // The newest line, number 299, must be there: rotation may cost old lines only.
    QCOMPARE(previous, count - 1);
}

void tst_classlogs::emptyAndDeleteRotation()
{
    reinit(QStringLiteral("rot"), 1, 2, QStringLiteral("HDR"));
    const QDir dir(m_folder);
    // Near names that are no rotated files of ours.
    for (const QString &name : {QStringLiteral("rot.old.log"), QStringLiteral("rotation.1.log"),
                                QStringLiteral("rot.1.txt")}) {
        // Deleting must go by the exact form of name, number and .log; a looser match such as
        // "rot*" would take these files too.
        QFile decoy(dir.filePath(name));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
    }

    for (int i = 0; i < 100; ++i) {
        m_logs->log_asynch(QStringLiteral("filler %1 %2").arg(i).arg(QString(40, QLatin1Char('f'))),
                           logs::LOG_LEVEL_INFO, QStringLiteral("m"), QStringLiteral("s"), 1);
    }
    // Pending lines are part of what gets emptied.
    QVERIFY(m_logs->emptyLogFile());
    // Emptying leaves the header and touches only the current file: the two rotated files stay,
    // and the limit of 2 rules out a third.
    QCOMPARE(readFile(m_logs->logFilePath()), QStringLiteral("HDR\n"));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("rot.1.log"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("rot.2.log"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("rot.3.log"))));

    QVERIFY(m_logs->deleteRotationFiles());
    const QStringList left{QStringLiteral("rot.1.txt"), QStringLiteral("rot.log"),
                           QStringLiteral("rot.old.log"), QStringLiteral("rotation.1.log")};
    QCOMPARE(dir.entryList({QStringLiteral("rot*")}, QDir::Files, QDir::Name), left);
    // Having nothing left to delete counts as success.
    QVERIFY(m_logs->deleteRotationFiles());

    // The emptied file has to remain usable, with new lines following the header.
    m_logs->log_asynch(QStringLiteral("after"), logs::LOG_LEVEL_INFO, QStringLiteral("m"),
                       QStringLiteral("s"), 1);
    settle();
    const QString content = readFile(m_logs->logFilePath());
    QVERIFY(content.startsWith(QStringLiteral("HDR\n")));
    QVERIFY(content.trimmed().endsWith(QStringLiteral("after")));
}

void tst_classlogs::linesFromManyThreadsArrive()
{
    const int threads = 8;
    const int perThread = 250;
    // Holds the workers back until all have been created, so that their calls really overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop changes it; go can be a reference since all
        // workers are joined before it goes out of scope.
        workers.emplace_back([this, t, &go] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < perThread; ++i) {
                m_logs->log_asynch(QStringLiteral("worker %1 line %2").arg(t).arg(i),
                                   logs::LOG_LEVEL_DEBUG, QStringLiteral("w"), QStringLiteral("s"), i);
            }
        });
    }
    go.store(true);
    for (std::thread &worker : workers)
        worker.join();
    // Only after the joins is every line in the queue, so settling earlier could miss some.
    settle();

    static const QRegularExpression pattern(
        QStringLiteral("\\[(\\d+)\\] \\[w\\] s:\\d+ worker (\\d+) line (\\d+)$"));
    // The next line number expected from each worker. Below, a thread id of 0 means that none has
    // been seen for that worker yet.
    std::vector<int> next(threads, 0);
    std::vector<qint64> tids(threads, 0);
    const QStringList lines = fileLines(m_logs->logFilePath());
    // 8 * 250 = 2000 lines, with none lost, doubled or torn.
    QCOMPARE(lines.size(), threads * perThread);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const qint64 tid = match.captured(1).toLongLong();
        const int t = match.captured(2).toInt();
        QVERIFY(t >= 0 && t < threads);
        // Each thread's lines arrive in the order they were logged.
        QCOMPARE(match.captured(3).toInt(), next[t]++);
        if (tids[t] == 0)
            tids[t] = tid;
        // A worker keeps one id throughout, and it is never that of the test thread.
        QCOMPARE(tid, tids[t]);
        QVERIFY(tid != currentTid());
    }
}

void tst_classlogs::stopLoggingWritesPendingLines()
{
    ThreadBlocker blocker(m_logs);
    for (int i = 0; i < 3; ++i) {
        m_logs->log_asynch(QStringLiteral("pending %1").arg(i), logs::LOG_LEVEL_ERROR,
                           QStringLiteral("m"), QStringLiteral("s"), 1);
    }
    // The log thread is busy: nothing reached the disk from this thread.
    QVERIFY(!readFile(m_logs->logFilePath()).contains(QStringLiteral("pending")));

    // Called directly, so it runs on this thread: with the log thread held, the caller itself must
    // write the queued lines before the call returns.
    m_logs->stopLogging();
    QCOMPARE(readFile(m_logs->logFilePath()).count(QStringLiteral("pending")), 3);

    // Has to precede settle(), which would otherwise wait forever. Once free, the log thread must
    // not write the same three lines again.
    blocker.release();
    settle();
    QCOMPARE(readFile(m_logs->logFilePath()).count(QStringLiteral("pending")), 3);
}

// With the log thread held nothing drains the queue, so exactly the first five lines overflow.
// "queued 0" to "queued 4" are lost, and "queued 5" is the oldest one kept.
void tst_classlogs::fullQueueDropsOldest()
{
    const int extra = 5;
    const int total = int(classlogs::maxPendingLines) + extra;
    {
        ThreadBlocker blocker(m_logs);
        for (int i = 0; i < total; ++i) {
            m_logs->log_asynch(QStringLiteral("queued %1").arg(i), logs::LOG_LEVEL_INFO,
                               QStringLiteral("m"), QStringLiteral("s"), 1);
        }
        // Writes the full queue from this thread; leaving the scope then frees the log thread,
        // which settle() needs.
        m_logs->stopLogging();
    }
    settle();

    const QStringList lines = fileLines(m_logs->logFilePath());
    // One more than the queue holds, because a notice with the number of dropped lines comes
    // first.
    QCOMPARE(lines.size(), int(classlogs::maxPendingLines) + 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral("%1 lines dropped: the log queue was full").arg(extra)),
             qPrintable(lines.first()));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" queued %1").arg(extra)));
    QVERIFY(lines.last().endsWith(QStringLiteral(" queued %1").arg(total - 1)));
}

void tst_classlogs::unwritableFolder_data()
{
    QTest::addColumn<QString>("folder");
    // Root may write anywhere, so the folder is made impossible by a file.
    QTest::newRow("below a file") << QStringLiteral("plain/logs");
    // Here the folder path itself names a file; in the row above, a file stands where a parent
    // folder is needed.
    QTest::newRow("is a file") << QStringLiteral("plain");
    QTest::newRow("none") << QString();
}

void tst_classlogs::unwritableFolder()
{
    QFETCH(QString, folder);

    // Kept because the folder is about to change, and the old file must be checked afterwards.
    const QString goodFile = m_logs->logFilePath();
    QFile plain(m_dir->filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    // The empty row has to pass a null string: filePath() would turn it into the temporary
    // directory, which can be written.
    const QString badFolder = folder.isEmpty() ? QString() : m_dir->filePath(folder);
    m_logs->setlogFolderName(badFolder);
    // Without a usable folder, opening and emptying report failure, while deleting succeeds
    // because there is nothing to delete.
    QVERIFY(!m_logs->initLogFile());
    QVERIFY(!m_logs->emptyLogFile());
    QVERIFY(m_logs->deleteRotationFiles());

    m_logs->log_asynch(QStringLiteral("stdout only"), logs::LOG_LEVEL_ERROR, QStringLiteral("m"),
                       QStringLiteral("s"), 1);
    settle();
    // After the failed start, lines must not slip into the file used before, nor change the plain
    // file that blocks the folder.
    QVERIFY(!readFile(goodFile).contains(QStringLiteral("stdout only")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("plain/logs/tst.log"))));
    QCOMPARE(QFileInfo(m_dir->filePath(QStringLiteral("plain"))).size(), 0);

    // A good folder afterwards works again.
    m_logs->setlogFolderName(m_folder);
    // Name and folder are the old ones again, so the new line is expected in goodFile.
    QVERIFY(m_logs->initLogFile());
    m_logs->log_asynch(QStringLiteral("back"), logs::LOG_LEVEL_ERROR, QStringLiteral("m"),
                       QStringLiteral("s"), 1);
    settle();
    QVERIFY(readFile(goodFile).contains(QStringLiteral("back")));
}

void tst_classlogs::smtpConfigIsNotLogged()
{
    QSignalSpy status(m_logs, &classlogs::statusMail);
    QVERIFY(status.isValid());
    m_logs->setSmtpConfig(QStringLiteral("panel@example.com"), QStringLiteral("s3cret-word"),
                          QStringLiteral("smtp.example.com"), 587, 5000);
    settle();

    const QString content = readFile(m_logs->logFilePath());
    // Finding the account name proves that the settings did produce a line, so the missing
    // password below means it was left out.
    QVERIFY(content.contains(QStringLiteral("panel@example.com")));
    QVERIFY(!content.contains(QStringLiteral("s3cret-word")));
    // Storing the settings alone must not report any mail status.
    QCOMPARE(status.count(), 0);
}

// Registrations are counted: a text added twice stays masked after one removal and shows again
// after the second. They are static, so each must be removed again or it would mask lines in later
// tests.
void tst_classlogs::maskedTextsNeverReachALine()
{
    classlogs::addMaskedText(QStringLiteral("482913"));
    classlogs::addMaskedText(QStringLiteral("4829"));
    classlogs::addMaskedText(QStringLiteral("482913"));
    // An empty text must not alter other lines, which the exact strings below confirm.
    classlogs::addMaskedText(QString());
    LOG_ASYNCH(logs::LOG_LEVEL_INFO, QStringLiteral("topic forward-bridge/local/482913/pairing/request"));
    // Framework lines too, also on their way to the handler before ours.
    QTest::ignoreMessage(QtWarningMsg, "client id *** refused");
    qWarning("client id %s refused", "482913");
    // Earlier lines may still be queued at this point, so masking has to be done when a line is
    // logged, not when it is written.
    classlogs::removeMaskedText(QStringLiteral("482913"));
    LOG_ASYNCH(logs::LOG_LEVEL_INFO, QStringLiteral("still masked once more: 482913"));
    classlogs::removeMaskedText(QStringLiteral("482913"));
    classlogs::removeMaskedText(QStringLiteral("4829"));
    LOG_ASYNCH(logs::LOG_LEVEL_INFO, QStringLiteral("no longer masked: 482913"));
    settle();

    const QString content = readFile(m_logs->logFilePath());
    // The longer text goes first: no digits of it are left beside the mask.
    QVERIFY(content.contains(QStringLiteral("forward-bridge/local/***/pairing/request")));
    QVERIFY(content.contains(QStringLiteral("client id *** refused")));
    QVERIFY(content.contains(QStringLiteral("still masked once more: ***")));
    QVERIFY(content.contains(QStringLiteral("no longer masked: 482913")));
    // The one hit is the line logged after the last removal.
    QCOMPARE(content.count(QStringLiteral("482913")), 1);
}

// Needs only a QCoreApplication, so the tests run without a display. The .moc include is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_classlogs)
#include "tst_classlogs.moc"
