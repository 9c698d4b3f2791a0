/*
 * Drives one AppCore through its local logging and judges the result by reading the log file back
 * from disk. The core is created once and shared, so the tests run in declared order on one log
 * file, and each leaves the level at info. Lines are queued with LOG_ASYNCH and written by another
 * thread, which is why a test first waits for a known text with waitForLog() and then reads the
 * whole file with logText() for its other checks. The last test stops and restarts the log thread;
 * cleanupTestCase() stops it once more before the core is deleted.
 */
#include "AppCore.h"
#include "Info.h"
#include "QueuedWork.h"
#include "classlogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

using namespace utility::logs;

// Local logging through AppCore: the log file below the data root's "log"
// folder with its header and the device information, the verbosity, the
// rotation, clearing, and stopping and restarting the log thread.
class TestAppCoreLogging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fileStartsWithHeaderAndDeviceInformation();
    void followsVerbosity_data();
    void followsVerbosity();
    void clearEmptiesFileAndRotations();
    void rotatesAtSizeLimit();
    void stopAndRestartThread();

private:
    QString logFile() const;
    QByteArray logText() const;
    // Waits until the log file holds the text.
    bool waitForLog(const QByteArray &text, int timeoutMs = 5000) const;

    AppCore *m_core = nullptr;
};

void TestAppCoreLogging::initTestCase()
{
    // QStandardPaths builds AppDataLocation from these two names, so they are set before the core
    // exists and before any path is asked for.
    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
    m_core = new AppCore();
    m_core->setUpLogging();
    m_core->enableLocalLog(true, LOG_LEVEL_INFO);
    QVERIFY(waitForLog("Log thread started"));
}

void TestAppCoreLogging::cleanupTestCase()
{
    m_core->stopLocalLog();
    delete m_core;
}

QString TestAppCoreLogging::logFile() const
{
    // The data root must end with a separator, because "log/" is joined to it directly.
    return QStringLiteral("%1log/%2.log").arg(Info::getInstance()->getDataRootFolder(), Info::getAppInfoLogFileName());
}

// A file that can't be opened reads as empty, so waitForLog() simply keeps polling until the log
// thread has created it.
QByteArray TestAppCoreLogging::logText() const
{
    QFile file(logFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestAppCoreLogging::waitForLog(const QByteArray &text, int timeoutMs) const
{
    // The file is opened and read again on each poll, so lines written since the last look are
    // seen.
    return QTest::qWaitFor([&] { return logText().contains(text); }, timeoutMs);
}

void TestAppCoreLogging::fileStartsWithHeaderAndDeviceInformation()
{
    QVERIFY(logFile().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    m_core->writeDeviceInformation();
    QVERIFY(waitForLog("DEVICE INFOMRATION: display name: "));
    const QByteArray text = logText();
    const QList<QByteArray> lines = text.split('\n');
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines.at(0), QStringLiteral("Quilvo OS: %1, CPU: %2, hostname: %3, kernel: %4")
                              .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                                   QSysInfo::machineHostName(), QSysInfo::kernelVersion())
                              .toUtf8());
    QCOMPARE(lines.at(1), QByteArray("APP: 1.7.13"));
    for (const char *line : {"DEVICE INFOMRATION: OS: ", "DEVICE INFOMRATION: OS name: ",
                             "DEVICE INFOMRATION: display size(w:h): "})
        QVERIFY2(text.contains(line), line);
}

void TestAppCoreLogging::followsVerbosity_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("debugWritten");
    QTest::addColumn<bool>("verboseWritten");
    QTest::newRow("info") << int(LOG_LEVEL_INFO) << false << false;
    QTest::newRow("debug") << int(LOG_LEVEL_DEBUG) << true << false;
    QTest::newRow("verbose") << int(LOG_LEVEL_VERBOSE) << true << true;
}

void TestAppCoreLogging::followsVerbosity()
{
    QFETCH(int, level);
    QFETCH(bool, debugWritten);
    QFETCH(bool, verboseWritten);
    m_core->localLogSetLevel(level);
    // The extended output flag follows the levels above info.
    QCOMPARE(classlogs::getInstance()->debugOutput, level > LOG_LEVEL_INFO);

    // The row's tag goes into each line, because the file still holds the lines of the rows
    // before.
    const QByteArray tag = QTest::currentDataTag();
    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("verbose line ") + QString::fromLatin1(tag));
    LOG_ASYNCH(LOG_LEVEL_DEBUG, QStringLiteral("debug line ") + QString::fromLatin1(tag));
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("info line ") + QString::fromLatin1(tag));
    // The info line is queued last and passes at each of the three levels, so once it is in the
    // file the two lines before it have been either written or dropped.
    QVERIFY(waitForLog("info line " + tag));
    const QByteArray text = logText();
    QCOMPARE(text.contains("debug line " + tag), debugWritten);
    QCOMPARE(text.contains("verbose line " + tag), verboseWritten);
    m_core->localLogSetLevel(LOG_LEVEL_INFO);
}

void TestAppCoreLogging::clearEmptiesFileAndRotations()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("line before clearing"));
    QVERIFY(waitForLog("line before clearing"));
    QFile rotated(QStringLiteral("%1log/%2.1.log").arg(Info::getInstance()->getDataRootFolder(),
                                                        Info::getAppInfoLogFileName()));
    // A hand-made ".1" file takes the place of a real rotation, so clearing can be tested without
    // filling a log file first.
    QVERIFY(rotated.open(QIODevice::WriteOnly));
    rotated.write("old\n");
    rotated.close();

    m_core->clearLocalLog();
    QVERIFY(waitForLog("Delete log rotation files OK"));
    const QByteArray text = logText();
    QVERIFY(!text.contains("line before clearing"));
    QVERIFY(text.contains("Clearing actual logfile OK"));
    QVERIFY(!rotated.exists());
}

void TestAppCoreLogging::rotatesAtSizeLimit()
{
    // 5120 KB a file: a little more than that moves the file to ".1".
    const QString line(1000, QLatin1Char('r'));
    // 5400 lines of 1000 characters are 5,400,000 bytes, and the limit is 5120 * 1024 = 5,242,880,
    // so the text alone passes it once, even without line ends and prefixes.
    for (int i = 0; i < 5400; ++i)
        LOG_ASYNCH(LOG_LEVEL_INFO, line);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("after rotation"));
    QVERIFY(waitForLog("after rotation", 30000));
    const QString first = QStringLiteral("%1log/%2.1.log").arg(Info::getInstance()->getDataRootFolder(),
                                                                Info::getAppInfoLogFileName());
    QVERIFY(QFile::exists(first));
    QVERIFY(QFileInfo(first).size() <= 5120 * 1024);
    // Each file starts with the header.
    QFile rotated(first);
    QVERIFY(rotated.open(QIODevice::ReadOnly));
    QVERIFY(rotated.readLine().startsWith("Quilvo OS: "));
    QVERIFY(logText().startsWith("Quilvo OS: "));
    m_core->clearLocalLog();
    QVERIFY(waitForLog("Delete log rotation files OK"));
    QVERIFY(!QFile::exists(first));
}

void TestAppCoreLogging::stopAndRestartThread()
{
    m_core->clearLocalLog();
    QVERIFY(waitForLog("Delete log rotation files OK"));
    m_core->stopLocalLog();
    // Stopping again does nothing.
    m_core->stopLocalLog();
    // Lines of the stopped time are written once the thread runs again:
    // with the thread ended, nothing but this thread could write them.
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("while stopped"));
    // Queued work is delivered before the check, so the line is missing because the thread has
    // ended and not because this thread had yet to hand it over.
    QVERIFY(QueuedWork::deliver());
    QVERIFY(!logText().contains("while stopped"));

    m_core->enableLocalLog(true, LOG_LEVEL_INFO);
    QVERIFY(waitForLog("Log thread started"));
    // Enabled twice: configured again, no second thread start.
    m_core->enableLocalLog(true, LOG_LEVEL_INFO);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("after second enable"));
    QVERIFY(waitForLog("after second enable"));
    const QByteArray text = logText();
    QVERIFY(text.indexOf("Log thread stopped") >= 0);
    QVERIFY(text.indexOf("while stopped") >= 0);
    // Clearing removed the start line of initTestCase(), so the single one left is from the
    // restart; a second one would mean that enabling twice had started the thread again.
    QCOMPARE(text.count("Log thread started"), 1);
}

QTEST_MAIN(TestAppCoreLogging)
#include "tst_appcore_logging.moc"
