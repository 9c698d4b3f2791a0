// The panel database files of the network manager: the start-up load with
// its migration and backup, refused and unreadable files, the debounce of
// persistent saves, the spacing of realtime saves, realtime change lists
// under the mutex, the shutdown
// with a pending save, and a save killed half-way.

#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "realtime/realtime_t.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_object_item_t;

namespace {

// An empty spy gives -100, so initialize() can tell "no status came at all" from a status that did
// arrive, and a failed comparison shows it.
int lastInt(const QSignalSpy &spy)
{
    return spy.isEmpty() ? -100 : spy.last().first().toInt();
}

// A file that cannot be opened and an empty file both give an empty array. writtenPersistent()
// relies on this to keep polling when the file cannot be read.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The old content is dropped by Truncate. The result is true only when every byte was accepted,
// and the file is closed when the local QFile goes out of scope on return.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A missing or wrongly typed level becomes an empty object on the way down, so a file without
// items counts as 0 entries instead of failing here.
QJsonObject itemsOf(const QJsonObject &persistent)
{
    return persistent.value(QStringLiteral("items")).toObject().value(QStringLiteral("objects_list")).toObject();
}

} // namespace

// All tests share one harness and one temporary root, so each test, and each data row that starts
// NetMan, works in a folder of its own below that root. A new test needs a new folder name, or it
// starts on the files another one left behind.
class tst_netman_files : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void migrationWithBackup();
    void incompatibleDatabase();
    void unreadableFileIsKept_data();
    void unreadableFileIsKept();
    void savesAreDebounced();
    void realtimeSavesAreSpaced();
    void realtimeChangesUnderMutex();
    void shutdownSavesPendingChange_data();
    void shutdownSavesPendingChange();
    void killedSaveKeepsFile();

private:
    // The index is both the folder name below the root and the name initialize() hands to
    // net_initialize together with the root, so the two must stay the same.
    QString folder(const QString &index) const { return m_root.path() + QLatin1Char('/') + index; }
    QString persistentFile(const QString &index) const
    {
        return folder(index) + QStringLiteral("/database_persistent.json");
    }
    // Starts offline on a panel folder; the last NetMan status.
    int initialize(const QString &index);
    // The persistent file once the load has written it back beside the
    // network thread: in the current version and no longer as it was before
    // the start.
    QJsonObject writtenPersistent(const QString &index, const QByteArray &before) const;
    // Counts over the whole log file, so a caller that wants the lines of one step must empty the
    // log before that step.
    int saveLines();

    std::unique_ptr<NetManHarness> m_harness;
    // Qt replaces the XXXXXX with random characters, so test runs at the same time do not share
    // files. The folder is deleted with this member.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

// The log is opened before the harness is created, because saveLines() and unreadableFileIsKept()
// read their evidence from the log file.
void tst_netman_files::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QVERIFY(m_root.isValid());
    m_harness = std::make_unique<NetManHarness>();
}

// Members are destroyed in reverse order, so m_root would delete its folder while the harness
// still existed. Resetting the harness here makes it go first.
void tst_netman_files::cleanupTestCase()
{
    m_harness.reset();
}

// Qt Test calls this after each test function and each data row, also when a check failed
// half-way. Some tests have already emitted net_shutdown by then, so a second shutdown in a row
// has to be harmless. The events are cleared so that the next start finds only its own.
void tst_netman_files::cleanup()
{
    emit m_harness->net_shutdown();
    m_harness->settle();
    m_harness->events.clear();
}

int tst_netman_files::initialize(const QString &index)
{
    // The spy must exist before the signal is emitted, or a status sent early in the start would
    // be missed.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, false, index, m_root.path(), false, QString(),
                                   false, QString());
    // qWaitFor keeps the event loop running, which lets signals from the network thread come in.
    // After success settle() follows, so that the value returned is the last status and not just
    // the first one that met the condition.
    if (QTest::qWaitFor([&] { return lastInt(status) >= NetMan::NET_MAN_STATUS_INITIALIZED; }, 10000))
        m_harness->settle();
    return lastInt(status);
}

// On a timeout the caller gets whatever was parsed last, or an empty object if the file never
// changed. A save that produced exactly the old bytes would not be noticed and would end in the
// timeout too.
QJsonObject tst_netman_files::writtenPersistent(const QString &index, const QByteArray &before) const
{
    QJsonObject json;
    const bool written = QTest::qWaitFor([&] {
        const QByteArray bytes = readBytes(persistentFile(index));
        // Different bytes alone do not prove a finished save, as a missing file also differs from
        // a filled one. The version check below covers that: text that does not parse gives an
        // empty object and so an empty version string.
        if (bytes == before)
            return false;
        json = QJsonDocument::fromJson(bytes).object();
        return json.value(QStringLiteral("versions")).toObject().value(QStringLiteral("database")).toString()
            == ::database::database_t::getVersion();
    }, 10000);
    // The caller's checks of the content tell what is missing.
    if (!written)
        qWarning("The database file was not written back within 10 s");
    return json;
}

// Returns -1 when the log cannot be opened, which matches neither the 0 nor the 1 the callers
// expect.
int tst_netman_files::saveLines()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    // savesAreDebounced() calls this after each change and still expects the line of a later save,
    // so the log has to accept new lines after stopLogging().
    logs->stopLogging();
    QFile file(logs->logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return QString::fromUtf8(file.readAll()).count(QStringLiteral("Save persistent database configuration"));
}

// A major-1 file is copied to database_persistent_backup_v1.json before it
// is migrated, loaded and written back; a second migration replaces the copy.
void tst_netman_files::migrationWithBackup()
{
    const QString backup = folder(QStringLiteral("old")) + QStringLiteral("/database_persistent_backup_v1.json");
    // Both rounds use the same folder. The descriptions differ, so the backup check of the second
    // round passes only if the copy of the first was replaced.
    for (const QString &description : {QStringLiteral("Old house"), QStringLiteral("Older house")}) {
        QJsonObject old = NetTestProject::persistentV1();
        QJsonObject general = old.value(QStringLiteral("general")).toObject();
        general.insert(QStringLiteral("description"), description);
        old.insert(QStringLiteral("general"), general);
        QVERIFY(NetTestProject::writeFiles(folder(QStringLiteral("old")), old, QJsonObject()));
        // Taken after the old file is written and before the start, so that writtenPersistent()
        // can tell the migrated file from this one.
        const QByteArray written = readBytes(persistentFile(QStringLiteral("old")));

        QSignalSpy started(m_harness.get(), &NetManHarness::migrationStarted);
        QSignalSpy finished(m_harness.get(), &NetManHarness::migrationFinished);
        QCOMPARE(initialize(QStringLiteral("old")), int(NetMan::NET_MAN_STATUS_INITIALIZED));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first(), QVariantList({QStringLiteral("persistent"), QStringLiteral("1.4.2"),
                                                QStringLiteral("2.1.0")}));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first(), QVariantList({QString(), QStringLiteral("1.4.2"), QStringLiteral("2.1.0"), 0}));
        // indexOf gives -1 for an event that is not in the list, so a missing migrationFinished
        // fails here as well as a wrong order.
        QVERIFY(m_harness->events.indexOf(QStringLiteral("migrationStarted"))
                < m_harness->events.indexOf(QStringLiteral("migrationFinished")));

        // Parsed objects are compared, not bytes, so the layout of the text does not matter.
        QCOMPARE(NetTestProject::readJson(backup), old);
        const QJsonObject migrated = writtenPersistent(QStringLiteral("old"), written);
        QCOMPARE(migrated.value(QStringLiteral("versions")).toObject().value(QStringLiteral("database")).toString(),
                 QStringLiteral("2.1.0"));
        QCOMPARE(itemsOf(migrated).value(QStringLiteral("1")).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Kitchen light"));
        // The file was checked above; this checks that the running database holds the migrated
        // data too.
        QCOMPARE(m_harness->netman()->database->getPersistent()->getData()->getGeneral()->getDescription(),
                 description);
        // Qt would call cleanup() only after the whole function. The second round needs NetMan
        // shut down and the event list empty before it rewrites the files.
        cleanup();
    }
}

// A database of a newer major is refused: nothing is loaded or written.
void tst_netman_files::incompatibleDatabase()
{
    QJsonObject newer = NetTestProject::persistent();
    // insert() replaces the whole versions object, so only the version makes this otherwise
    // current project unacceptable.
    newer.insert(QStringLiteral("versions"), QJsonObject{{QStringLiteral("database"), QStringLiteral("3.0.0")}});
    QVERIFY(NetTestProject::writeFiles(folder(QStringLiteral("newer")), newer, QJsonObject()));
    const QByteArray before = readBytes(persistentFile(QStringLiteral("newer")));

    QSignalSpy message(m_harness.get(), &NetManHarness::netManSystemMsg);
    QSignalSpy clock(m_harness.get(), &NetManHarness::processRtSystemDateTime);
    QCOMPARE(initialize(QStringLiteral("newer")), int(NetMan::NET_MAN_STATUS_ABORT_INIT_INCOMPATIBLE_DB));
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.first(), QVariantList({int(NetMan::MSG_LEVEL_WARNING), 5,
                                            QStringLiteral("Database major version higher than supported version, "
                                                           "App update required!")}));
    QVERIFY(m_harness->events.contains(QStringLiteral("timer_start_load_gui_stop")));
    QVERIFY(!clock.isEmpty());
    // The backup name carries the major version of the file, as v1 does for 1.4.2, so a copy of
    // this 3.0.0 file would be looked for under v3.
    QVERIFY(!QFile::exists(folder(QStringLiteral("newer")) + QStringLiteral("/database_persistent_backup_v3.json")));
    // The shutdown writes pending changes, so it comes before the comparison: a refused file must
    // survive that step as well. cleanup() emits the signal again afterwards.
    emit m_harness->net_shutdown();
    QCOMPARE(readBytes(persistentFile(QStringLiteral("newer"))), before);
}

void tst_netman_files::unreadableFileIsKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // The number of item entries expected in the persistent file after the start-up save: 0 if
    // nothing could be parsed, 2 if one of the three entries was dropped, 3 if only the realtime
    // file is bad.
    QTest::addColumn<int>("items");

    const QString persistent = QStringLiteral("database_persistent.json");
    const QString realtime = QStringLiteral("database_realtime.json");
    // The text breaks off inside items. Although the version before it can be read by eye, the
    // parser yields nothing from the whole document, hence 0 entries.
    QTest::newRow("not JSON") << persistent << QByteArray("{\"versions\": {\"database\": \"2.1.0\"}, \"items\": {")
                              << 0;
    QJsonObject wrong = NetTestProject::persistent();
    QJsonObject items = itemsOf(wrong);
    // The name is a number instead of a string. Only entry 2 is affected, and the two others must
    // still be loaded and saved.
    items.insert(QStringLiteral("2"), QJsonObject{{QStringLiteral("name"), 5}});
    wrong.insert(QStringLiteral("items"), QJsonObject{{QStringLiteral("objects_list"), items}});
    QTest::newRow("an entry of a wrong type") << persistent << QJsonDocument(wrong).toJson() << 2;

    QTest::newRow("realtime not JSON") << realtime << QByteArray("{\"items\": [1, 2") << 3;
    // This is valid JSON, but its top level is an array, so a check for parse errors alone would
    // let it through.
    QTest::newRow("realtime not an object") << realtime << QByteArray("[1, 2]") << 3;
    QJsonObject wrongRealtime = NetTestProject::realtime();
    wrongRealtime.insert(QStringLiteral("installation"), 5);
    QTest::newRow("realtime section of a wrong type") << realtime << QJsonDocument(wrongRealtime).toJson() << 3;
    // Starts again from a good project, so that each row has a single defect.
    wrongRealtime = NetTestProject::realtime();
    wrongRealtime.insert(QStringLiteral("items"),
                         QJsonObject{{QStringLiteral("objects_list"),
                                      QJsonObject{{QStringLiteral("1"), QJsonObject{{QStringLiteral("value"),
                                                                                      QJsonArray{1}}}}}}});
    QTest::newRow("realtime value of a wrong type") << realtime << QJsonDocument(wrongRealtime).toJson() << 3;
}

// What cannot be read of a project file is not lost by the start-up save:
// the file as it was is kept beside it, readable by its owner only, and
// the reason is logged. A second unreadable file keeps a copy of its own.
void tst_netman_files::unreadableFileIsKept()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, items);

    // The row's tag names the folder, for example "not JSON" gives bad-not-JSON, which keeps the
    // rows apart.
    const QString index = QStringLiteral("bad-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QVERIFY(QDir().mkpath(folder(index)));
    // The realtime rows need a good persistent file beside the bad one. The persistent rows start
    // with the bad file alone in the folder.
    if (file != QLatin1String("database_persistent.json"))
        QVERIFY(NetTestProject::writeFiles(folder(index), NetTestProject::persistent(), QJsonObject()));
    // Written after writeFiles(), so the bad content has the last word.
    QVERIFY(writeBytes(folder(index) + QLatin1Char('/') + file, content));
    const QByteArray before = readBytes(persistentFile(index));
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
    QCOMPARE(initialize(index), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    // completeBaseName() drops the last suffix, so database_realtime.json is kept as
    // database_realtime_unreadable.json.
    const QString copy = folder(index) + QLatin1Char('/') + QFileInfo(file).completeBaseName()
                         + QStringLiteral("_unreadable.json");
    QCOMPARE(readBytes(copy), content);
    // The owner's and current user's read and write bits are masked out. Whatever remains, such as
    // group, other or execute rights, fails the check.
    QCOMPARE(QFile::permissions(copy) & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                          | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    const QJsonObject saved = writtenPersistent(index, before);
    QVERIFY(!saved.isEmpty());
    QCOMPARE(itemsOf(saved).size(), items);
    // The realtime part is written beside the network thread, a little later.
    QTRY_VERIFY(!NetTestProject::readJson(folder(index) + QLatin1Char('/') + file).isEmpty());

    // The next unreadable file is kept beside the first copy, under the
    // copy's name with a time stamp.
    emit m_harness->net_shutdown();
    // The first run must be completely over before the file is replaced, or a late save could
    // overwrite the new bad content.
    m_harness->settle();
    // The added line breaks leave the content just as unreadable but make its bytes differ, so the
    // two copies can be told apart.
    const QByteArray next = content + QByteArray("\n\n");
    QVERIFY(writeBytes(folder(index) + QLatin1Char('/') + file, next));
    QCOMPARE(initialize(index), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    const QDir dir(folder(index));
    const QString copyName = QFileInfo(copy).fileName();
    QTRY_COMPARE_WITH_TIMEOUT(dir.entryList({copyName + QLatin1Char('*')}, QDir::Files).size(), 2, 10000);
    QCOMPARE(readBytes(copy), content);
    // The dash in the pattern leaves out the first copy, whose name ends at .json.
    const QStringList stamped = dir.entryList({copyName + QStringLiteral("-*")}, QDir::Files);
    QCOMPARE(stamped.size(), 1);
    // The name is escaped because its dot would otherwise match any character, and the pattern is
    // anchored so that nothing may follow the digits.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(copyName)
                                                                    + QStringLiteral("-\\d{17}")))
                 .match(stamped.first())
                 .hasMatch(),
             qPrintable(stamped.first()));
    QCOMPARE(readBytes(dir.filePath(stamped.first())), next);
    QCOMPARE(QFile::permissions(dir.filePath(stamped.first())) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());

    // The log was emptied before this row's first start, so the message found below cannot come
    // from an earlier row.
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile log(logs->logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString what = file == QLatin1String("database_persistent.json") ? QStringLiteral("Database persistent")
                                                                           : QStringLiteral("Database realtime");
    QVERIFY(QString::fromUtf8(log.readAll()).contains(what + QStringLiteral(" not loaded completely (")));
}

// Ten changes a second apart are written once, 2 s after the last one.
void tst_netman_files::savesAreDebounced()
{
    QVERIFY(NetTestProject::writeFiles(folder(QStringLiteral("burst")), NetTestProject::persistent(),
                                       NetTestProject::realtime()));
    // The log is emptied after the start, so that lines logged by the start itself are not counted
    // below.
    QCOMPARE(initialize(QStringLiteral("burst")), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
    NetMan *netman = m_harness->netman();
    auto *items = netman->database->getPersistent()->getData()->getItems();

    QElapsedTimer clock;
    // The changes come at about 0, 1, 2 and so on up to 9 s. A timer that ran 2 s from the first
    // change without being restarted would save during the loop, and the saveLines() check would
    // fail.
    for (int i = 0; i < 10; ++i) {
        ps_object_item_t item;
        item.setName(QStringLiteral("Edit %1").arg(i));
        items->requestSetItem(QStringLiteral("1"), &item);
        // The request is answered asynchronously, so the pending flag may be set a little after
        // requestSetItem() returns.
        QTRY_VERIFY_WITH_TIMEOUT(netman->isPersistentSavePending(), 1000);
        // A second to the next change: the time between changes is the
        // input here, below the 2 s the save waits for quiet.
        QTest::qWait(1000);
        QCOMPARE(saveLines(), 0);
    }
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(!netman->isPersistentSavePending(), 3000);
    // The clock starts about 1 s after the last change, so about 1 s of the quiet time is left.
    // The lower bound of 500 ms shows that the last change restarted the wait, and the 3 s above
    // leave room for a slow machine.
    QVERIFY2(clock.elapsed() >= 500, qPrintable(QString::number(clock.elapsed())));
    m_harness->settle();
    QCOMPARE(saveLines(), 1);
    QCOMPARE(itemsOf(NetTestProject::readJson(persistentFile(QStringLiteral("burst"))))
                 .value(QStringLiteral("1")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Edit 9"));
}

// A realtime change is written at once; while changes keep coming, each
// after the last save, they are written at most every 500 ms, and the file
// ends with the last value.
void tst_netman_files::realtimeSavesAreSpaced()
{
    const QString index = QStringLiteral("live");
    QVERIFY(NetTestProject::writeFiles(folder(index), NetTestProject::persistent(), NetTestProject::realtime()));
    QCOMPARE(initialize(index), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    NetMan *netman = m_harness->netman();
    const QString file = folder(index) + QStringLiteral("/database_realtime.json");
    // The value goes in as a topic message, run on the network thread. The inner lambda holds the
    // value by reference, so onNetworkThread() must finish it before it returns.
    const auto setValue = [&](int value) {
        m_harness->onNetworkThread([&] {
            netman->database->getRealtime()->update(
                QJsonObject{{QStringLiteral("topic"), QStringLiteral("status/DB/realtime/items/objects_list/2/value")},
                            {QStringLiteral("payload"), QString::number(value)}});
        });
    };
    const auto valueInFile = [&] {
        return NetTestProject::readJson(file).value(QStringLiteral("items")).toObject()
            .value(QStringLiteral("objects_list")).toObject()
            .value(QStringLiteral("2")).toObject()
            .value(QStringLiteral("value")).toString();
    };
    m_harness->settle();

    setValue(100);
    // Waiting for the first value gives the count below a known starting content.
    QTRY_COMPARE_WITH_TIMEOUT(valueInFile(), QStringLiteral("100"), 2000);
    int writes = 0;
    QString seen = valueInFile();
    QElapsedTimer clock;
    clock.start();
    for (int value = 101; value <= 130; ++value) {
        setValue(value);
        // A value every 40 ms: the rate of the values is the input here.
        QTest::qWait(40);
        // A save is recognised by changed content at each sample, so two saves between samples
        // count as one.
        if (valueInFile() != seen) {
            seen = valueInFile();
            ++writes;
        }
    }
    const qint64 elapsed = clock.elapsed();
    // The loop takes at least 30 x 40 = 1200 ms, which allows 2 + 1200 / 500 = 4 writes in integer
    // division, far fewer than the 30 values. The measured time is used, so a slow run gets a
    // larger allowance.
    QVERIFY2(writes <= 2 + elapsed / 500,
             qPrintable(QStringLiteral("%1 writes in %2 ms").arg(writes).arg(elapsed)));
    QTRY_COMPARE_WITH_TIMEOUT(valueInFile(), QStringLiteral("130"), 2000);
}

// NetMan handles a realtime change list only while it holds its mutex.
void tst_netman_files::realtimeChangesUnderMutex()
{
    QVERIFY(NetTestProject::writeFiles(folder(QStringLiteral("mutex")), NetTestProject::persistent(),
                                       NetTestProject::realtime()));
    QCOMPARE(initialize(QStringLiteral("mutex")), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    NetMan *netman = m_harness->netman();
    QSignalSpy notifications(m_harness.get(), &NetManHarness::reload_realtime_notification);
    QSignalSpy description(m_harness.get(), &NetManHarness::processRtInstallationDescriptionChanged);

    // Locked only after the start has finished, since NetMan needs its mutex to handle the changes
    // of the load as well.
    netman->mutex.lock();
    netman->database->getCommand()->requestResetDatabase(database::definition::cmd_type_database_reset_t::realtime);
    // The network thread waits for the mutex, so no round trip through it
    // comes back meanwhile: nothing may arrive over a window.
    QTest::qWait(TestTime::window(500));
    QCOMPARE(notifications.count(), 0);
    QCOMPARE(description.count(), 0);
    netman->mutex.unlock();
    // wait() sees only a signal that arrives after it was called; the count covers one that was
    // recorded just before.
    QVERIFY(notifications.wait(TestTime::scaled(2000)) || notifications.count() == 1);
    QTRY_COMPARE_WITH_TIMEOUT(description.count(), 1, 2000);
    QCOMPARE(description.first().first().toString(), QString());
}

// In the first row the save timer is already running. In the second the request may still be on
// its way, so the shutdown has to take in its answer before it writes.
void tst_netman_files::shutdownSavesPendingChange_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("change waiting for the quiet time") << true;
    QTest::newRow("change not yet answered") << false;
}

// The blocking shutdown from another thread returns after the last change
// is written.
void tst_netman_files::shutdownSavesPendingChange()
{
    QFETCH(bool, answered);
    // Each row has its own folder, so the name saved by one row cannot make the other pass.
    const QString index = answered ? QStringLiteral("quit-late") : QStringLiteral("quit-early");
    QVERIFY(NetTestProject::writeFiles(folder(index), NetTestProject::persistent(), NetTestProject::realtime()));
    QCOMPARE(initialize(index), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    NetMan *netman = m_harness->netman();

    ps_object_item_t item;
    item.setName(QStringLiteral("Last edit"));
    netman->database->getPersistent()->getData()->getItems()->requestSetItem(QStringLiteral("3"), &item);
    if (answered)
        QTRY_VERIFY_WITH_TIMEOUT(netman->isPersistentSavePending(), 1000);
    emit m_harness->net_shutdown();
    // There is deliberately no wait between the shutdown and these checks: it would hide a
    // shutdown that returns before the file is written.
    QVERIFY(!netman->isPersistentSavePending());
    QCOMPARE(itemsOf(NetTestProject::readJson(persistentFile(index)))
                 .value(QStringLiteral("3")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Last edit"));
}

// A process killed while it saves leaves a complete file behind: the one
// before or the one after, never a part of one.
void tst_netman_files::killedSaveKeepsFile()
{
    const QString index = QStringLiteral("killed");
    QVERIFY(QDir().mkpath(folder(index)));
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/netman_save_child");
    // No file is prepared here, and later rounds go on with whatever the killed process of the
    // round before left, so damage from one kill also shows up in the next.
    for (int round = 0; round < 5; ++round) {
        QProcess process;
        process.start(child, {m_root.path(), index});
        QVERIFY(process.waitForStarted(TestTime::scaled(5000)));
        // A child that ends early also ends the wait, and the comparison of its output then fails
        // at once instead of after a minute.
        QVERIFY(QTest::qWaitFor([&process] {
            return process.canReadLine() || process.state() == QProcess::NotRunning;
        }, 60000)); // a sanitizer build starts slowly on a loaded machine
        QCOMPARE(process.readLine(), QByteArray("saving\n"));
        // Killed at a moment of the save drawn at random: the moment is the
        // input here.
        QTest::qWait(100 + QRandomGenerator::global()->bounded(400));
        // kill() gives the child no chance to finish or tidy up, which terminate() could.
        process.kill();
        QVERIFY(process.waitForFinished(TestTime::scaled(5000)));

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(readBytes(persistentFile(index)), &error);
        // A file cut short does not parse and gives a null document, as does a missing one, so
        // both fail here with the parser's message.
        QVERIFY2(document.isObject(), qPrintable(error.errorString()));
        const int items = itemsOf(document.object()).size();
        QVERIFY2(items == 4000 || items == 4001, qPrintable(QString::number(items)));
        // Parsing is not enough: a fresh database must also load the content, with a true result
        // and without a single counted error.
        database::database_t check(database::definition::service_t::offline,
                                   database::definition::type_brand_t::KAVORI,
                                   database::persistent::definition::ps_knx_mode_t::baos);
        int errors = 0;
        QVERIFY(check.getPersistent()->loadFromJson(document.object(), errors));
        QCOMPARE(errors, 0);
    }
}

// Creates a QCoreApplication, which the waits and applicationDirPath() need, but no GUI, so the
// test runs without a display.
QTEST_GUILESS_MAIN(tst_netman_files)
#include "tst_netman_files.moc"
