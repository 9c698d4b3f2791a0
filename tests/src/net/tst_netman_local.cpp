// The network manager without a panel: a local project folder (offline
// programming) and demo data, driven on a network thread as the program does.

#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "StoreProbe.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QDirIterator>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using database::persistent::objects::ps_object_item_t;

namespace {

using netman_call_t = std::function<void(NetMan *)>;

// Every file below the home and temporary folders (the log left out), with
// its size and time, so that a test sees whether anything was written.
QStringList diskState()
{
    // Both snapshots are compared as whole lists, so one entry that appears, vanishes or changes
    // its size or time fails the test. Folders are listed too.
    QStringList state;
    const QString log = QDir::tempPath() + QStringLiteral("/log");
    for (const QString &root : {QDir::homePath(), QDir::tempPath()}) {
        // Hidden entries are included, so a dot file written under the home folder counts as well.
        // The two roots may overlap; an entry listed twice does no harm, because it is listed
        // twice in both snapshots.
        QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The log grows while the manager runs, even in demo mode, so it would make the
            // snapshots differ. The test is a plain prefix match on the full path.
            if (path.startsWith(log))
                continue;
            const QFileInfo info(path);
            state.append(path + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                         + QString::number(info.lastModified().toMSecsSinceEpoch()));
        }
    }
    // QDirIterator promises no order, so without sorting two equal disk states could give
    // different lists.
    state.sort();
    return state;
}

// Finds the first entry equal to the whole text, arguments included: "netmanStatusChanged 2" does
// not match "netmanStatusChanged". Passing the index of an earlier hit as from checks that one
// event follows another. Returns -1 when nothing is found.
int indexOf(const QStringList &events, const QString &event, int from = 0)
{
    for (int i = from; i < events.size(); ++i) {
        if (events.at(i) == event)
            return i;
    }
    return -1;
}

} // namespace

// QFETCH and addColumn carry values through Qt's meta type system, which does not know a
// std::function until it is declared here. The macro has to stand at global scope, before the
// first test that uses the type.
Q_DECLARE_METATYPE(netman_call_t)

class tst_netman_local : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs this after each test function and after each data row, also when the row
    // failed, so the next one starts with the manager taken down.
    void cleanup();

    void localProjects_data();
    void localProjects();
    void offlineProgrammingFlag();
    void demoRefusals_data();
    void demoRefusals();
    void wholeDatabaseRequest_data();
    void wholeDatabaseRequest();
    void storagePrefix_data();
    void storagePrefix();
    void presenceSimulationErrors();
    void databaseOutlivesGuiReaders();

private:
    QString logText();
    bool initialize(int mode, bool demo, const QString &index, const QString &root);
    void uninitialize();

    // Created in initTestCase, after the logger, and shared by the tests; each test brings the
    // manager up through it and cleanup takes it down again.
    std::unique_ptr<NetManHarness> m_harness;
    // Lies below the temporary folder, so diskState sees what is written into it. The folder is
    // removed with the test object.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

// Runs once before the first test. The logger is set up before the harness exists, so that what
// the manager logs from its start goes to the file that logText reads.
void tst_netman_local::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QVERIFY(m_root.isValid());
    m_harness = std::make_unique<NetManHarness>();
}

// Members are destroyed in reverse order of declaration, which would remove m_root while the
// harness still exists. Resetting the harness here makes it go first.
void tst_netman_local::cleanupTestCase()
{
    m_harness.reset();
}

// The events are cleared after the tear-down, because the tear-down itself adds entries that would
// otherwise stand in front of the next test's events.
void tst_netman_local::cleanup()
{
    uninitialize();
    m_harness->events.clear();
}

// Stops logging before it reads the file, so a test calls it last, once the lines it looks for
// have been produced. A file that cannot be opened gives an empty text: a check that a line is
// present then fails, but a check that a line is absent would pass, so pair the two.
QString tst_netman_local::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Asks for the start by signal and waits up to ten seconds, handling events meanwhile so that the
// status signals can arrive. The spy is made before the signal is emitted, or an early status
// could be missed. Looking at the last status lets the intermediate value 0 pass by; false means
// the time ran out.
bool tst_netman_local::initialize(int mode, bool demo, const QString &index, const QString &root)
{
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(mode, demo, index, root, false, QString(), false, QString());
    return QTest::qWaitFor([&] {
        return !status.isEmpty() && status.last().first().toInt() >= NetMan::NET_MAN_STATUS_INITIALIZED;
    }, 10000);
}

// The tear-down runs through signals, so settle is needed before the caller looks at the result:
// localProjects compares the recorded events directly after this returns.
void tst_netman_local::uninitialize()
{
    emit m_harness->net_shutdown();
    m_harness->settle();
}

// An empty root stands for m_root, which is not known to be filled yet; the test then writes a
// project there. The connect status follows the demo flag and not the place of the data: both demo
// rows expect 7, the plain folder expects 2.
void tst_netman_local::localProjects_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("connectStatus");

    QTest::newRow("project folder") << false << QString() << QStringLiteral("3") << QStringLiteral("Test house")
                                    << 2;
    QTest::newRow("demo resources") << true << QStringLiteral(":/conf/demo") << QStringLiteral("1")
                                    << QStringLiteral("Family house") << 7;
    // Demo mode on a writable folder is the strict case: unlike the resources, this project could
    // be written to, so an unchanged disk shows that demo mode itself holds the save back.
    QTest::newRow("demo on a project folder") << true << QString() << QStringLiteral("5")
                                              << QStringLiteral("Test house") << 7;
}

// initialize reports its statuses in order, the local database answers the
// requests itself, and in demo mode nothing reaches the disk.
void tst_netman_local::localProjects()
{
    QFETCH(bool, demo);
    QFETCH(QString, root);
    QFETCH(QString, index);
    QFETCH(QString, description);
    QFETCH(int, connectStatus);

    // Kept before root is overwritten, since the empty text is the mark for a row that needs its
    // files written.
    const bool onDisk = root.isEmpty();
    if (onDisk)
        root = m_root.path();
    const QString folder = root + QLatin1Char('/') + index;
    if (onDisk)
        QVERIFY(NetTestProject::writeFiles(folder, NetTestProject::persistent(), NetTestProject::realtime()));
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
    // Taken after the project files are written, so that they belong to the starting state and do
    // not count as a change.
    const QStringList diskBefore = diskState();

    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy clock(m_harness.get(), &NetManHarness::processRtSystemDateTime);
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, demo, index, root));
    // initialize returns at the first sight of the final status. Settling lets late signals
    // arrive, so the exact counts below would also catch a repeated status.
    m_harness->settle();

    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).first().toInt(), int(NetMan::NET_MAN_STATUS_INITIALIZING));
    QCOMPARE(status.at(1).first().toInt(), int(NetMan::NET_MAN_STATUS_INITIALIZED));
    QCOMPARE(connectivity.count(), 1);
    QCOMPARE(connectivity.first().first().toInt(), connectStatus);
    QVERIFY(!clock.isEmpty());
    QVERIFY(clock.first().first().toDateTime().isValid());
    // A reference to the harness's list, not a copy: the searches further down also find the
    // events recorded after this point.
    const QStringList &events = m_harness->events;
    // Each search starts at the hit before it, so the three indexes can rise only if status 0, the
    // connect status and status 2 came in that order. A spy for each signal could not show this,
    // as it knows nothing of the other signals.
    const int started = indexOf(events, QStringLiteral("netmanStatusChanged 0"));
    const int offline = indexOf(events, QStringLiteral("connectStatusChanged %1").arg(connectStatus), started);
    const int ready = indexOf(events, QStringLiteral("netmanStatusChanged 2"), offline);
    QVERIFY2(started >= 0 && offline > started && ready > offline, qPrintable(events.join(QLatin1Char(','))));
    QVERIFY(indexOf(events, QStringLiteral("processRtSystemDateTime"), offline) < ready);

    NetMan *netman = m_harness->netman();
    QVERIFY(netman->database);
    QCOMPARE(netman->database->getService(), database::definition::service_t::offline);
    QCOMPARE(netman->database->getPersistent()->getData()->getGeneral()->getDescription(), description);
    // Loading the project must not count as a change, or starting up would already lead to a save.
    QVERIFY(!netman->isPersistentSavePending());

    // The interface waits for data: an offline database sends it at once.
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    QSignalSpy loadGuiStop(m_harness.get(), &NetManHarness::timer_start_load_gui_stop);
    emit m_harness->appGuiStatusChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
    QVERIFY(reload.wait(TestTime::scaled(2000)));
    QCOMPARE(loadGuiStop.count(), 1);
    QVERIFY(indexOf(events, QStringLiteral("timer_start_load_gui_stop"))
            < indexOf(events, QStringLiteral("reloadDb")));

    // A request takes the request road and the local database answers it.
    StoreProbe probe(netman->database);
    QSignalSpy changed(&probe, &StoreProbe::changed);
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    ps_object_item_t heater;
    heater.setName(QStringLiteral("Heater"));
    netman->database->getPersistent()->getData()->getItems()->requestSetItem(QStringLiteral("12"), &heater);
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    QCOMPARE(changed.first().at(0).toString(), QStringLiteral("onPersistentChangeItem"));
    QCOMPARE(changed.first().at(1).toString(), QStringLiteral("12"));
    // The published message may arrive after the change notice, so it is waited for and not
    // compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(published.count(), 1, 2000);
    QCOMPARE(published.first().first().toJsonObject().value(QStringLiteral("topic")).toString(),
             QStringLiteral("request/DB/persistent/items/objects_list/12"));
    // The pending state has to be seen as true first. Otherwise the wait for false below could
    // succeed before the change had reached the manager, and the save would not be tested.
    QTRY_VERIFY_WITH_TIMEOUT(netman->isPersistentSavePending(), 2000);

    // The quiet time ends in a save request: written, or ignored in demo.
    QTRY_VERIFY_WITH_TIMEOUT(!netman->isPersistentSavePending(), 5000);
    // Lets the end of the save finish before logText stops the logging.
    m_harness->settle();
    const QString log = logText();
    if (demo) {
        // These two lines must be present, which also proves that the log could be read; only then
        // does the missing save line after them mean anything.
        QVERIFY(log.contains(QStringLiteral("Ignoring save persistent database request because in Demo mode!")));
        QVERIFY(log.contains(QStringLiteral("Save all database configuration ignored due in demo mode!")));
        QVERIFY(!log.contains(QStringLiteral("Save persistent database configuration")));
        QCOMPARE(diskState(), diskBefore);
    } else {
        QVERIFY(log.contains(QStringLiteral("Save persistent database configuration")));
        // Reads the file back from the disk, so the check covers the written JSON and not just the
        // state in memory: items, objects_list, 12, name must give "Heater".
        const QJsonObject saved = NetTestProject::readJson(folder + QStringLiteral("/database_persistent.json"));
        QCOMPARE(saved.value(QStringLiteral("items")).toObject().value(QStringLiteral("objects_list")).toObject()
                     .value(QStringLiteral("12")).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Heater"));
    }

    // Shut down: the statuses of the tear-down, in order.
    m_harness->events.clear();
    QSignalSpy down(m_harness.get(), &NetManHarness::netmanStatusChanged);
    uninitialize();
    // The connection goes to 0 first, then the status steps through 1 to -1. Only the first three
    // entries are compared, so other events may follow them.
    QCOMPARE(m_harness->events.mid(0, 3),
             QStringList({QStringLiteral("connectStatusChanged 0"), QStringLiteral("netmanStatusChanged 1"),
                          QStringLiteral("netmanStatusChanged -1")}));
    QCOMPARE(down.count(), 2);
    // The NetMan object itself outlives the tear-down; only its database pointer is cleared. The
    // last disk check then covers a save made while closing.
    QVERIFY(!netman->database);
    if (demo)
        QCOMPARE(diskState(), diskBefore);
}

// Offline programming: the first saved change while the interface is ready
// announces data to download later, once per initialisation.
void tst_netman_local::offlineProgrammingFlag()
{
    const QString folder = m_root.path() + QStringLiteral("/8");
    QVERIFY(NetTestProject::writeFiles(folder, NetTestProject::persistent(), NetTestProject::realtime()));
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("8"), m_root.path()));
    NetMan *netman = m_harness->netman();
    // A freshly initialised project has nothing to download, so the flag must start out false.
    QVERIFY(!netman->isOfflineProgAvail());
    // The interface has to be ready before the first change, because the announcement is tied to
    // that status.
    emit m_harness->appGuiStatusChanged(NetMan::APP_GUI_STATUS_READY);
    QSignalSpy flag(m_harness.get(), &NetManHarness::processOfflineProgFlagChanged);

    // Both passes change the same item, so the second is a further change of known data. One
    // announcement after two saves shows that the second save stays silent.
    for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        ps_object_item_t item;
        item.setName(name);
        netman->database->getPersistent()->getData()->getItems()->requestSetItem(QStringLiteral("1"), &item);
        // Each pass waits for its own save to begin and end. Without that, both names could fall
        // into one quiet time and be saved together, and the single announcement would prove
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(netman->isPersistentSavePending(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!netman->isPersistentSavePending(), 5000);
        m_harness->settle();
    }
    QCOMPARE(flag.count(), 1);
    QCOMPARE(flag.first().first().toBool(), true);
}

void tst_netman_local::demoRefusals_data()
{
    // The lambdas are wrapped in netman_call_t explicitly, since a row's value must have exactly
    // the type of its column and each lambda has a type of its own.
    QTest::addColumn<netman_call_t>("call");
    QTest::addColumn<QString>("text");

    QTest::newRow("cloud enabled") << netman_call_t([](NetMan *n) { n->onRequestSetEnableCloud(true); })
                                   << QStringLiteral("Not possible to request set cloud enabled in demo mode, skipping");
    QTest::newRow("cloud token") << netman_call_t([](NetMan *n) { n->onRequestSetCloudApiToken(QStringLiteral("t")); })
                                 << QStringLiteral("Not possible to request set cloud API token in demo mode, skipping");
    QTest::newRow("description")
        << netman_call_t([](NetMan *n) { n->onRequestSetInstallationDescription(QStringLiteral("d")); })
        << QStringLiteral("Not possible to request set installation description in demo mode, skipping");
    QTest::newRow("installation id") << netman_call_t([](NetMan *n) { n->onRequestGetInstallationId(); })
                                     << QStringLiteral("Not possible to request get installation id in demo mode, skipping");
    QTest::newRow("get description")
        << netman_call_t([](NetMan *n) { n->onRequestGetInstallationDescription(); })
        << QStringLiteral("Not possible to request get installation description in demo mode, skipping");
    QTest::newRow("user enabled")
        << netman_call_t([](NetMan *n) { n->onRequestSetUserEnabled(QStringLiteral("u1"), false); })
        << QStringLiteral("Not possible to request set user enabled in demo mode, skipping");
    QTest::newRow("user description")
        << netman_call_t([](NetMan *n) { n->onRequestSetUserDescription(QStringLiteral("u1"), QStringLiteral("x")); })
        << QStringLiteral("Not possible to request set user description in demo mode, skipping");
    QTest::newRow("user delete") << netman_call_t([](NetMan *n) { n->onRequestDeleteUser(QStringLiteral("u1")); })
                                 << QStringLiteral("Not possible to request delete user in demo mode, skipping");
}

// In demo mode the installation requests are refused with their warning and
// send nothing; the user list is still answered.
void tst_netman_local::demoRefusals()
{
    QFETCH(netman_call_t, call);
    QFETCH(QString, text);

    // The log is emptied after the start, so the expected warning can come only from the call
    // under test.
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"), QStringLiteral(":/conf/demo")));
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    QSignalSpy users(m_harness.get(), &NetManHarness::processRtUsersChanged);
    NetMan *netman = m_harness->netman();
    // Slots of the manager belong to the network thread, so the call is handed over to it and not
    // made from here.
    m_harness->onNetworkThread([&] { call(netman); });
    // That nothing was sent can be checked only once the refused call has been handled. This
    // request follows it on the same thread, so its answer marks that point, and it shows that
    // demo mode still serves the user list.
    m_harness->onNetworkThread([netman] { netman->onRequestGetRtUsers(); });
    QVERIFY(users.wait(TestTime::scaled(2000)));
    m_harness->settle();
    // Covers both calls: the refused request sent nothing, and the user list was answered without
    // a message either.
    QCOMPARE(published.count(), 0);
    QVERIFY(logText().contains(text));
}

void tst_netman_local::wholeDatabaseRequest_data()
{
    QTest::addColumn<QJsonObject>("json");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("description");

    QTest::newRow("empty: reset") << QJsonObject() << true << QString();
    QTest::newRow("major 1: migrated") << NetTestProject::persistentV1() << true << QStringLiteral("Old house");
    // A valid database apart from its major version, so nothing but the version can be the reason
    // for dropping it. The insert replaces the existing "versions" member. The description stays
    // "Test house", the one loaded from the folder.
    QJsonObject newer = NetTestProject::persistent(QStringLiteral("Newer house"));
    newer.insert(QStringLiteral("versions"), QJsonObject{{QStringLiteral("database"), QStringLiteral("3.0.0")}});
    QTest::newRow("major 3: dropped") << newer << false << QStringLiteral("Test house");
}

// The interface's whole database goes to the (local) panel migrated; an
// empty one resets it; one that cannot be migrated is not sent.
void tst_netman_local::wholeDatabaseRequest()
{
    QFETCH(QJsonObject, json);
    QFETCH(bool, sent);
    QFETCH(QString, description);

    // The rows share one folder and an earlier row may have saved its result there, so the files
    // are written afresh and each row starts from "Test house".
    QVERIFY(NetTestProject::writeFiles(m_root.path() + QStringLiteral("/whole"), NetTestProject::persistent(),
                                       NetTestProject::realtime()));
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("whole"), m_root.path()));
    NetMan *netman = m_harness->netman();
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    m_harness->onNetworkThread([netman, json] { netman->onGuiRequestSetDb(json); });
    m_harness->settle();
    QCOMPARE(published.count(), sent ? 1 : 0);
    if (sent) {
        // The description may be read only after reloadDb, when the answer to the sent database
        // has been taken over. The dropped row has no such signal and relies on the settling
        // above.
        QTRY_VERIFY_WITH_TIMEOUT(!reload.isEmpty(), 2000);
        QCOMPARE(published.first().first().toJsonObject().value(QStringLiteral("topic")).toString(),
                 json.isEmpty() ? QStringLiteral("request/DB/command/reset") : QStringLiteral("request/DB/command/load"));
    }
    QCOMPARE(netman->database->getPersistent()->getData()->getGeneral()->getDescription(), description);
}

// The prefix is what follows "storage" with leading empty parts left out: "storage//a/b" gives
// "a/b". A topic without "storage" still causes the signal, with an empty prefix.
void tst_netman_local::storagePrefix_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("one list") << QStringLiteral("status/DB/persistent/storage/guifunction") << QStringLiteral("guifunction");
    QTest::newRow("empty parts first") << QStringLiteral("status/DB/persistent/storage//a/b") << QStringLiteral("a/b");
    QTest::newRow("no storage part") << QStringLiteral("status/DB/persistent/general") << QString();
}

// processStorageChanged names the lists below "storage"; a storage request
// comes back that way.
void tst_netman_local::storagePrefix()
{
    QFETCH(QString, topic);
    QFETCH(QString, prefix);

    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"), QStringLiteral(":/conf/demo")));
    NetMan *netman = m_harness->netman();
    QSignalSpy storage(m_harness.get(), &NetManHarness::processStorageChanged);
    const QJsonObject payload{{QStringLiteral("1"), QJsonObject{{QStringLiteral("id"), QStringLiteral("1")}}}};
    m_harness->onNetworkThread([&] {
        netman->onPersistentChangeStorage(QJsonObject{{QStringLiteral("topic"), topic}, {QStringLiteral("payload"), payload}});
    });
    QVERIFY(storage.wait(TestTime::scaled(2000)));
    QCOMPARE(storage.first(), QVariantList({prefix, payload}));

    // Drops the notice of the first half, so that first() below is the answer to the request and
    // not the old entry.
    storage.clear();
    m_harness->onNetworkThread([&] { netman->onRequestSetStorage(QStringLiteral("guifunction"), payload); });
    QVERIFY(storage.wait(TestTime::scaled(2000)));
    QCOMPARE(storage.first().first().toString(), QStringLiteral("guifunction"));
    QCOMPARE(storage.first().last().toJsonObject(), payload);
}

// The presence-simulation part's refusals reach the interface with their codes.
void tst_netman_local::presenceSimulationErrors()
{
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"), QStringLiteral(":/conf/demo")));
    NetMan *netman = m_harness->netman();
    QSignalSpy error(m_harness.get(), &NetManHarness::processPresenceSimulationError);
    QSignalSpy data(m_harness.get(), &NetManHarness::processPresenceSimulationDataChanged);
    // A valid request comes first; its data notice shows that the part is working before the two
    // refusals are provoked.
    m_harness->onNetworkThread([netman] { netman->onGuiRequestPresenceSimulationDataSetAction(3, 10, 5, QStringLiteral("12"), QStringLiteral("1")); });
    QVERIFY(data.wait(TestTime::scaled(2000)));
    m_harness->onNetworkThread([netman] {
        netman->onDatabasePresenceSimulationStatus(QJsonObject{
            {QStringLiteral("topic"), QStringLiteral("status/DB/presencesimulation/week/1/2/3/4/5/6")},
            {QStringLiteral("payload"), QStringLiteral("1")}});
    });
    // The packet is empty and names no object, so the error carries its code with an empty text.
    m_harness->onNetworkThread([netman] { netman->onPresenceSimulationObjectNotExist(QJsonObject()); });
    // At least two errors are awaited, not exactly two; the first and the last are then compared,
    // which fixes the order of the two codes.
    QTRY_VERIFY_WITH_TIMEOUT(error.count() >= 2, 2000);
    QCOMPARE(error.first().first().toInt(), int(NetMan::PRESENCE_SIMULATIN_ERR_UPDATE_DB));
    QCOMPARE(error.last(), QVariantList({int(NetMan::PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS), QString()}));
}

// Builds a main with a QCoreApplication, so event loop and queued signals work without a display.
// The tests run in the order of their declaration in the class, so one defined below this line
// takes part as well.
QTEST_GUILESS_MAIN(tst_netman_local)
// Taking the link down releases the database on this (the interface's)
// thread once it returns to its event loop: a reader that fetched the
// database before goes on reading it safely.
void tst_netman_local::databaseOutlivesGuiReaders()
{
    NetMan *netman = NetMan::getInstance();
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"), QStringLiteral(":/conf/demo")));
    // A QPointer does not own the database and turns null when it is destroyed, so it can tell
    // "released by the manager" from "deleted".
    QPointer<database::database_t> db = netman->database;
    QVERIFY(db);
    // Kept to show later that the content, and not merely the object, is still intact.
    const QString hash = db->getPersistent()->getHash();

    // Told on the network thread itself: this thread handles no event
    // until the database is checked.
    QSemaphore released;
    // The direct connection runs the lambda on the thread that emits the status. A queued one
    // would need this thread's event loop, which stands still during the wait.
    const QMetaObject::Connection told = connect(
        netman, &NetMan::netmanStatusChanged, netman,
        [&](int status) {
            if (status == NetMan::NET_MAN_STATUS_UNINITIALIZED)
                released.release();
        },
        Qt::DirectConnection);
    emit m_harness->net_uninitialize();
    // Blocks without handling events, so a deletion left to this thread's event loop cannot happen
    // before the checks below.
    const bool uninitialized = released.tryAcquire(1, TestTime::scaled(10000));
    // The lambda refers to the local semaphore, so it is disconnected before the first QVERIFY: a
    // failing QVERIFY leaves the function at once and would leave the connection behind.
    disconnect(told);
    QVERIFY(uninitialized);
    QVERIFY(!netman->database);
    QVERIFY(db);
    QCOMPARE(db->getPersistent()->getHash(), hash);
    // The database now belongs to this thread, so its deletion takes place here, between two
    // events, and not in the middle of a read.
    QCOMPARE(db->thread(), QThread::currentThread());
    // QTRY_VERIFY handles events while it waits; that is what lets the pending deletion run and
    // the QPointer turn null.
    QTRY_VERIFY(db.isNull());
}

#include "tst_netman_local.moc"
