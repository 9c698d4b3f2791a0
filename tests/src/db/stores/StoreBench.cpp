/*
 * Runs a broker, NetMan and the database manager together so that store tests work on a real panel
 * database. The constructor sets up the log, broker and harness; the open functions differ in mode
 * and project, and all end in initialize, which builds the database only once NetMan reports
 * success. DbMan, Info and the log are shared instances, so their state outlives a single bench.
 */
#include "StoreBench.h"

#include "DbMan.h"
#include "Info.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"

#include "classlogs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

const QString StoreBench::Installation = QStringLiteral("1234");

namespace {

// Gives -100 while no signal has arrived, since last() must not be called on an empty spy.
int lastInt(const QSignalSpy &spy)
{
    return spy.isEmpty() ? -100 : spy.last().first().toInt();
}

} // namespace

StoreBench::StoreBench()
    : m_root(QDir::tempPath() + QStringLiteral("/stores-XXXXXX"))
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    logs->initLogFile();
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    if (!m_broker->start(&error))
        qWarning("broker: %s", qPrintable(error));
    m_harness = std::make_unique<NetManHarness>();
    DbMan::getInstance()->configFolderPath = m_root.path() + QStringLiteral("/conf/");
}

StoreBench::~StoreBench()
{
    // Needs the harness alive, because the shutdown request is one of its signals; the broker goes
    // last.
    close();
    m_harness.reset();
    m_broker.reset();
}

bool StoreBench::initialize(int mode, bool demo, const QString &index, const QString &root)
{
    // Attached before the request goes out, so no status is missed. Any status above INITIALIZED
    // also ends the wait, and the second test then returns false at once instead of after 60
    // seconds.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(mode, demo, index, root, false, m_broker->host(), true, QString());
    // A large project takes a while under a sanitizer.
    if (!QTest::qWaitFor([&] { return lastInt(status) >= NetMan::NET_MAN_STATUS_INITIALIZED; }, 60000)
        || lastInt(status) != NetMan::NET_MAN_STATUS_INITIALIZED)
        return false;
    DbMan::getInstance()->projectIndex = index;
    createDatabase();
    // The checks of a new database send their requests; their answers come back.
    settle();
    return true;
}

// With an empty persistent object nothing is written and realtime is ignored.
bool StoreBench::openLocal(const QString &index, const QJsonObject &persistent, const QJsonObject &realtime)
{
    const QString folder = root() + QLatin1Char('/') + index;
    if (!persistent.isEmpty() && !NetTestProject::writeFiles(folder, persistent, realtime))
        return false;
    return initialize(NetMan::NET_MAN_MODE_OFFLINE, false, index, root());
}

bool StoreBench::openDemo()
{
    return initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"), QStringLiteral(":/conf/demo"));
}

bool StoreBench::openClient(const QString &index)
{
    QJsonObject settings = m_broker->settings(false, true, Installation);
    // toObject gives a copy, so the changed object must be inserted back into settings.
    QJsonObject global = settings.value(QStringLiteral("global")).toObject();
    global.insert(QStringLiteral("autoconnect"), true);
    settings.insert(QStringLiteral("global"), global);
    if (!NetManHarness::writeSettings(root() + QLatin1Char('/') + index, settings))
        return false;
    return initialize(NetMan::NET_MAN_MODE_CLIENT, false, index, root());
}

void StoreBench::createDatabase()
{
    DbMan *dbman = DbMan::getInstance();
    Info *info = Info::getInstance();
    // With the check off and the mode on, createDatabase sees the mode off, then the mode is
    // restored and checkDriverKnx is run by hand. With the check on, the mode stays as it was.
    const bool configurationMode = info->getAppIdeOnlyMode();
    if (!m_baosCheck)
        info->setAppIdeOnlyMode(false);
    dbman->createDatabase();
    info->setAppIdeOnlyMode(configurationMode);
    // What createDatabase checks only in the configuration mode.
    if (!m_baosCheck && configurationMode)
        dbman->checkDriverKnx();
}

void StoreBench::close()
{
    if (!m_harness)
        return;
    // The database is reset before NetMan is asked to shut down; settle then lets that request
    // run.
    DbMan::getInstance()->resetDatabase();
    emit m_harness->net_shutdown();
    m_harness->settle();
}

void StoreBench::settle()
{
    m_harness->settle();
}

QString StoreBench::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    // An unreadable file gives the same empty string as an empty log.
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void StoreBench::clearLog()
{
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
}
