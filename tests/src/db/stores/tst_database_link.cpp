// The stores' link to the panel database: NetMan and its database on a
// network thread as the program runs them, a rules store on this thread.

#include "DatabaseLink.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "PanelSimulator.h"
#include "TestRulesModel.h"
#include "TestRulesStore.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/objects/ps_object_rules_t.h"

#include <QAbstractItemModelTester>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using database::persistent::dbs::ps_rules_t;
using database::persistent::objects::ps_object_rules_t;

namespace {

using link_call_t = std::function<void(TestRulesStore &, DatabaseLink &)>;

// Used for the client's settings and for the simulated panel alike, so that the two find each
// other on the broker.
const QString Installation = QStringLiteral("1234");

ps_rules_t *rulesOf(database::database_t *db)
{
    return db->getPersistent()->getData()->getRules();
}

// Fills the type, condition and action with fixed values, so the rules in these tests differ by
// name alone. The same object can be renamed and sent again.
void name(ps_object_rules_t &rule, const QString &text)
{
    rule.setName(text);
    rule.setType(QStringLiteral("onchange"));
    rule.setWhen(QStringLiteral("@item[1]=1"));
    rule.setThen(QStringLiteral("@item[2]=1"));
}

// -100 stands for no signal received yet, so callers need not check for an empty spy.
int lastInt(const QSignalSpy &spy)
{
    return spy.isEmpty() ? -100 : spy.last().first().toInt();
}

} // namespace

// Lets a function be a value in a test column, so a row can carry the calls it makes.
Q_DECLARE_METATYPE(link_call_t)

class tst_database_link : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void objectRoad();
    void wholeTableReloads();
    void linkingTwiceDeliversOnce_data();
    void linkingTwiceDeliversOnce();
    void relinkFollowsNewDatabase();
    void routesByName();
    void requestGuard_data();
    void requestGuard();

private:
    bool initialize(int mode, bool demo, const QString &index, const QString &root);
    void shutdown();
    QString logText();

    // Broker and harness are made once and serve the whole run; what changes from test to test is
    // the project NetMan is initialised with.
    std::unique_ptr<MosquittoBroker> m_broker;
    std::unique_ptr<NetManHarness> m_harness;
    // Tests use folders of their own below this root, told apart by the index passed to
    // initialize(). The directory is removed together with the test object.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

void tst_database_link::initTestCase()
{
    // The log file has to work before the tests start, because routesByName() and requestGuard()
    // read their results from it.
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QVERIFY(m_root.isValid());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
    m_harness = std::make_unique<NetManHarness>();
}

void tst_database_link::cleanupTestCase()
{
    // The harness goes before the broker, so NetMan's side does not outlive the server it may be
    // connected to.
    m_harness.reset();
    m_broker.reset();
}

void tst_database_link::cleanup()
{
    // Shutting down comes first, so that the events and log lines it causes are cleared as well
    // and do not leak into the next test or data row.
    shutdown();
    m_harness->events.clear();
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
}

// Starts NetMan with a project and waits up to ten seconds for the outcome. A client first gets a
// settings file that points it at the test broker; offline projects get none. False means that the
// file could not be written, that no status came in time or that the status was another one.
bool tst_database_link::initialize(int mode, bool demo, const QString &index, const QString &root)
{
    if (mode == NetMan::NET_MAN_MODE_CLIENT) {
        QJsonObject settings = m_broker->settings(false, true, Installation);
        // The value is a copy, so the changed object has to be put back into the settings below.
        QJsonObject global = settings.value(QStringLiteral("global")).toObject();
        global.insert(QStringLiteral("autoconnect"), true);
        settings.insert(QStringLiteral("global"), global);
        // The file must be there before NetMan is told to initialise from this folder.
        if (!NetManHarness::writeSettings(root + QLatin1Char('/') + index, settings))
            return false;
    }
    // The spy is made before the signal goes out, so that an early status is not missed.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(mode, demo, index, root, false, m_broker->host(), true, QString());
    // The wait ends at the first status that reaches or passes the initialised one; the second
    // comparison then turns down a higher one.
    return QTest::qWaitFor([&] { return lastInt(status) >= NetMan::NET_MAN_STATUS_INITIALIZED; }, 10000)
        && lastInt(status) == NetMan::NET_MAN_STATUS_INITIALIZED;
}

void tst_database_link::shutdown()
{
    // Callers look at statuses and connection counts right afterwards, so the harness is left to
    // settle before returning.
    emit m_harness->net_shutdown();
    m_harness->settle();
}

// Stops the logging before it reads the file and gives back an empty string when the file cannot
// be opened. Call it once the lines of interest have been written.
QString tst_database_link::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A request made through the store changes nothing at once; the database's
// answer comes back on this thread as the per-object slot, which adds,
// refreshes and removes the model's row.
void tst_database_link::objectRoad()
{
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("road"), m_root.path()));
    NetMan *netman = m_harness->netman();
    // The store below is made on this thread, so the database's answers have to cross over to it.
    QVERIFY(netman->database->thread() != QThread::currentThread());

    TestRulesStore store;
    // The tester follows the model's signals and rows through the whole test and reports a broken
    // model contract as a test failure.
    QAbstractItemModelTester tester(store.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // One connection for each of the store's three routes.
    QCOMPARE(store.link().connectionCount(), 3);
    QVERIFY(store.enabled());
    QCOMPARE(store.model()->rowCount(), 0);

    QSignalSpy changed(&store, &TestRulesStore::objectChanged);
    QSignalSpy reloaded(&store, &TestRulesStore::tableReloaded);
    QSignalSpy added(store.model(), &ListModel_t::addedKey);
    QSignalSpy updated(store.model(), &ListModel_t::updatedKey);
    QSignalSpy removed(store.model(), &ListModel_t::removedKey);
    QSignalSpy inserted(store.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy dataChanged(store.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy rowsRemoved(store.model(), &QAbstractItemModel::rowsRemoved);
    QList<QThread *> slotThreads;
    connect(&store, &TestRulesStore::objectChanged, this,
            [&slotThreads] { slotThreads.append(QThread::currentThread()); });

    ps_object_rules_t rule;
    name(rule, QStringLiteral("Alpha"));
    QCOMPARE(store.request_add_object(&rule), QStringLiteral("1"));
    // No event loop has run on this thread since the request, so the answer cannot have been
    // handled yet.
    QCOMPARE(store.model()->count(), 0);
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    QCOMPARE(changed.first().first().toString(), QStringLiteral("1"));
    QCOMPARE(added.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(store.model()->rowCount(), 1);
    QCOMPARE(store.model()->index(0).data(TestRulesModel::ROLE_NAME).toString(), QStringLiteral("Alpha"));

    name(rule, QStringLiteral("Beta"));
    // The model knows key "1" by now, so the same slot leads to an update of the row, not to a
    // second insertion.
    QVERIFY(store.request_set_object(QStringLiteral("1"), &rule));
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(store.model()->index(0).data(TestRulesModel::ROLE_NAME).toString(), QStringLiteral("Beta"));

    // The removal is reported through the same objectChanged signal; that the row is gone shows
    // only in the model.
    QVERIFY(store.request_remove_object(QStringLiteral("1")));
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(rowsRemoved.count(), 1);
    QCOMPARE(store.model()->rowCount(), 0);

    // Leaves time for surplus signals before counting: adding, setting and removing must give
    // three changes and no table reload.
    m_harness->settle();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(reloaded.count(), 0);
    QCOMPARE(slotThreads, QList<QThread *>({QThread::currentThread(), QThread::currentThread(),
                                           QThread::currentThread()}));
}

// A whole-table change re-links the store and reloads its model from the
// table; no per-object slot runs.
void tst_database_link::wholeTableReloads()
{
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("table"), m_root.path()));
    NetMan *netman = m_harness->netman();
    TestRulesStore store;
    QAbstractItemModelTester tester(store.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    ps_object_rules_t rule;
    // Two rules go in first, so the reload has old rows to drop. Both keys are fetched before an
    // answer is handled, and the two rows below show that they differ.
    for (const QString &text : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
        name(rule, text);
        store.request_add_object(&rule);
    }
    QTRY_COMPARE_WITH_TIMEOUT(store.model()->count(), 2, 2000);

    // The spies are made after the two rows have arrived, so they count the table change alone.
    QSignalSpy changed(&store, &TestRulesStore::objectChanged);
    QSignalSpy reloaded(&store, &TestRulesStore::tableReloaded);
    QSignalSpy reset(store.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(store.model(), &QAbstractItemModel::rowsInserted);
    name(rule, QStringLiteral("Gamma"));
    // A whole table with one rule under key "5"; the keys "1" and "2" are missing from it and must
    // disappear.
    const QJsonObject table{{QStringLiteral("5"), rule.toJson()}};
    // Goes to the database directly, past the store and its guard.
    netman->database->getPersistent()->request({QStringLiteral("rules"), QStringLiteral("objects_list")}, table);
    QVERIFY(reloaded.wait(TestTime::scaled(2000)));
    m_harness->settle();

    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(changed.count(), 0);
    // The reload shows as one reset and one insertion, the latter for the single rule of the new
    // table.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(store.model()->getKeyList(), QStringList({QStringLiteral("5")}));
    QCOMPARE(store.model()->nameOf(QStringLiteral("5")), QStringLiteral("Gamma"));
    // The slot has linked again while it handled the signal, and there are still three
    // connections, not six.
    QCOMPARE(store.link().connectionCount(), 3);
}

void tst_database_link::linkingTwiceDeliversOnce_data()
{
    QTest::addColumn<link_call_t>("call");
    // How many of the three connections the second link ends up with; the store's link holds the
    // rest.
    QTest::addColumn<int>("extraConnections");

    // The store has linked itself in its constructor, so a single call here is already the second
    // time.
    QTest::newRow("connect twice") << link_call_t([](TestRulesStore &store, DatabaseLink &) {
        store.connectDatabase();
    }) << 0;
    QTest::newRow("reconnect twice") << link_call_t([](TestRulesStore &store, DatabaseLink &) {
        store.reconnectDatabase();
        store.reconnectDatabase();
    }) << 0;
    // Calls the slot directly, as the signal would, which unlinks and links; the connect after it
    // finds the links in place.
    QTest::newRow("whole-table slot, then connect") << link_call_t([](TestRulesStore &store, DatabaseLink &) {
        store.onPersistentChangeRules(QJsonObject());
        store.connectDatabase();
    }) << 0;
    // The store already holds the three connections, so the second link to the same slots adds
    // none.
    QTest::newRow("a second link of the same routes") << link_call_t([](TestRulesStore &, DatabaseLink &extra) {
        extra.link();
    }) << 0;
    // Here the store lets go first and the second link takes the three connections. When the store
    // links again they exist already, so its own count stays at 0.
    QTest::newRow("the second link first") << link_call_t([](TestRulesStore &store, DatabaseLink &extra) {
        store.disconnectDatabase();
        extra.link();
        store.connectDatabase();
    }) << 3;
}

// However often the store links, each change arrives once, and so does
// NetMan's connection status.
void tst_database_link::linkingTwiceDeliversOnce()
{
    QFETCH(link_call_t, call);
    QFETCH(int, extraConnections);

    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("twice"), m_root.path()));
    TestRulesStore store;
    QAbstractItemModelTester tester(store.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A second link with the store as receiver. Its first route leaves out the const reference
    // that the store writes; Qt's normalised signature is the same for both, so they mean the same
    // connection.
    DatabaseLink extra(&store, {{DatabaseLink::PersistentNotifier, "onPersistentChangeRules(QJsonObject)"},
                                {DatabaseLink::PersistentNotifier, "onPersistentChangeRulesObjects(QJsonObject,QString)"},
                                {DatabaseLink::NetManager, "connectStatusChanged(int)"}});
    call(store, extra);
    // The sum matters as much as the share: six would mean that each change arrives twice.
    QCOMPARE(store.link().connectionCount() + extra.connectionCount(), 3);
    QCOMPARE(extra.connectionCount(), extraConnections);

    QSignalSpy changed(&store, &TestRulesStore::objectChanged);
    QSignalSpy status(&store, &TestRulesStore::statusReceived);
    QSignalSpy added(store.model(), &ListModel_t::addedKey);
    ps_object_rules_t rule;
    name(rule, QStringLiteral("Alpha"));
    store.request_add_object(&rule);
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    m_harness->settle();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(added.count(), 1);

    // The shutdown sends status 0 through the route to NetMan and takes the database away, so of
    // the three connections one is left.
    shutdown();
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.first().first().toInt(), 0);
    QCOMPARE(store.link().connectionCount() + extra.connectionCount(), 1);
}

// Unlinked, the store hears nothing of a live database; after NetMan has
// made a new database, re-linking (under NetMan's mutex, as DbMan does)
// follows the new instance, and the old links died with the old one.
void tst_database_link::relinkFollowsNewDatabase()
{
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("relink"), m_root.path()));
    NetMan *netman = m_harness->netman();
    TestRulesStore store;
    // Stays linked while the other store is not, which proves that the database did send the
    // changes that store misses.
    TestRulesStore witness;
    QAbstractItemModelTester tester(store.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&store, &TestRulesStore::objectChanged);
    QSignalSpy witnessed(&witness, &TestRulesStore::objectChanged);
    ps_object_rules_t rule;
    name(rule, QStringLiteral("Alpha"));
    store.request_add_object(&rule);
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    // The two stores get the change in separate slot calls, so the second one may still be on its
    // way.
    QTRY_COMPARE_WITH_TIMEOUT(witnessed.count(), 1, 1000);

    store.disconnectDatabase();
    QCOMPARE(store.link().connectionCount(), 0);
    QVERIFY(!store.enabled());
    name(rule, QStringLiteral("Beta"));
    // The request goes through the witness, as the store under test is to take no part in it.
    QVERIFY(witness.request_set_object(QStringLiteral("2"), &rule));
    QVERIFY(witnessed.wait(TestTime::scaled(2000)));
    m_harness->settle();
    QCOMPARE(changed.count(), 1);
    // Unlinking does not clear the model: it keeps its old key and does not learn of "2".
    QCOMPARE(store.model()->getKeyList(), QStringList({QStringLiteral("1")}));

    // NetMan drops its database and makes one with the demo project: of the
    // witness's links only the one to NetMan itself is left.
    shutdown();
    QCOMPARE(witness.link().connectionCount(), 1);
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"), QStringLiteral(":/conf/demo")));
    // Made after the new database is up, so the one reset counted below belongs to the re-link.
    QSignalSpy reset(store.model(), &QAbstractItemModel::modelReset);
    {
        // The lock covers the re-link alone and is released before the test runs the event loop
        // again.
        QMutexLocker lock(&netman->mutex);
        store.reconnectDatabase();
    }
    QCOMPARE(store.link().connectionCount(), 3);
    QVERIFY(store.enabled());
    QCOMPARE(reset.count(), 1);
    const QStringList demoKeys = rulesOf(netman->database)->getObjects().keys();
    // The old list held just "1", so a longer one cannot be mistaken for it.
    QVERIFY(demoKeys.size() > 2);
    QCOMPARE(store.model()->getKeyList(), demoKeys);
    QCOMPARE(store.model()->nameOf(QStringLiteral("1")), rulesOf(netman->database)->list(QStringLiteral("1"))->getName());
    // Key "1" exists in both databases, so its name tells which one the row was read from.
    QVERIFY(store.model()->nameOf(QStringLiteral("1")) != QStringLiteral("Alpha"));

    // The spies still hold the changes from the old database.
    changed.clear();
    witnessed.clear();
    name(rule, QStringLiteral("Gamma"));
    QVERIFY(store.request_set_object(QStringLiteral("1"), &rule));
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    m_harness->settle();
    QCOMPARE(changed.count(), 1);
    // The witness was not linked again, so it hears nothing from the new database although it
    // heard everything from the old one.
    QCOMPARE(witnessed.count(), 0);
    QCOMPARE(store.model()->nameOf(QStringLiteral("1")), QStringLiteral("Gamma"));
}

// Routes are names: another signal may reach a slot of another name on
// another receiver; names that do not resolve, or do not fit, are logged
// and skipped.
void tst_database_link::routesByName()
{
    QVERIFY(initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("names"), m_root.path()));
    NetMan *netman = m_harness->netman();
    TestRulesStore store;
    TestRulesStore other;
    // A bare QObject has none of the named slots, so a route to it cannot resolve.
    QObject plain;
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
    // Only the first route can be made: it sends the enabled signal to the reload slot of the
    // other store. The second names a signal that does not exist, the third a receiver without the
    // slot, and the fourth a slot that takes an int where the signal sends a JSON object.
    DatabaseLink link(&store, {
        {DatabaseLink::PersistentNotifier, "onPersistentChangeRulesEnabled(QJsonObject)", &other,
         "onPersistentChangeRules(QJsonObject)"},
        {DatabaseLink::PersistentNotifier, "onPersistentChangeNoSuchTable(QJsonObject)"},
        {DatabaseLink::PersistentNotifier, "onPersistentChangeRulesEnabled(QJsonObject)", &plain},
        {DatabaseLink::PersistentNotifier, "onPersistentChangeRules(QJsonObject)", nullptr,
         "connectStatusChanged(int)"},
    });
    QCOMPARE(link.link(), netman->database);
    QCOMPARE(link.connectionCount(), 1);
    QVERIFY(link.isLinked());
    // One line for each of the three skipped routes, opening with the class name of the object the
    // link was made for.
    QCOMPARE(logText().count(QStringLiteral("TestRulesStore: cannot link ")), 3);

    QSignalSpy storeReloaded(&store, &TestRulesStore::tableReloaded);
    QSignalSpy otherReloaded(&other, &TestRulesStore::tableReloaded);
    QVERIFY(other.enabled());
    // The route calls the other store's reload slot, which links again and so reads the flag anew;
    // that is how enabled() turns false below. The first store has no route for this signal to its
    // reload slot and stays quiet.
    rulesOf(netman->database)->requestSetEnabled(false);
    QVERIFY(otherReloaded.wait(TestTime::scaled(2000)));
    m_harness->settle();
    QCOMPARE(otherReloaded.count(), 1);
    QCOMPARE(storeReloaded.count(), 0);
    QVERIFY(!other.enabled());

    link.unlink();
    QVERIFY(!link.isLinked());
}

void tst_database_link::requestGuard_data()
{
    QTest::addColumn<int>("mode"); // -1: NetMan not initialised
    QTest::addColumn<bool>("demo");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("guard");
    QTest::addColumn<QString>("refusal");

    // cleanup() shuts NetMan down after each row, and this row does not initialise it, so there is
    // no database to find.
    QTest::newRow("no database") << -1 << false << false << int(DatabaseLink::REQUEST_REFUSED_NO_DATABASE)
                                 << QStringLiteral("refused: no panel database");
    QTest::newRow("offline project") << int(NetMan::NET_MAN_MODE_OFFLINE) << false << false
                                     << int(DatabaseLink::REQUEST_ALLOWED) << QString();
    QTest::newRow("demo") << int(NetMan::NET_MAN_MODE_OFFLINE) << true << false
                          << int(DatabaseLink::REQUEST_ALLOWED) << QString();
    // The broker is running but no simulated panel is, so the client has a database and still must
    // not send.
    QTest::newRow("client, panel server offline")
        << int(NetMan::NET_MAN_MODE_CLIENT) << false << false << int(DatabaseLink::REQUEST_REFUSED_SERVER_OFFLINE)
        << QStringLiteral("refused: the panel server is not online");
    QTest::newRow("client, panel server online") << int(NetMan::NET_MAN_MODE_CLIENT) << false << true
                                                 << int(DatabaseLink::REQUEST_ALLOWED) << QString();
}

// The guard lets a request through in offline service and to an online
// panel; otherwise it refuses with a log line and a result, and nothing
// leaves.
void tst_database_link::requestGuard()
{
    QFETCH(int, mode);
    QFETCH(bool, demo);
    QFETCH(bool, panel);
    QFETCH(int, guard);
    QFETCH(QString, refusal);

    std::unique_ptr<PanelSimulator> simulator;
    if (panel) {
        // Built from the same broker settings and installation as the client, and started before
        // NetMan so that it can answer.
        simulator = std::make_unique<PanelSimulator>(m_broker->settings(false, true, Installation));
        QString error;
        QVERIFY2(simulator->loadProject(NetTestProject::persistent(QStringLiteral("Panel house")),
                                        NetTestProject::realtime(), &error),
                 qPrintable(error));
        QVERIFY2(simulator->start(&error), qPrintable(error));
    }
    NetMan *netman = m_harness->netman();
    // Made before NetMan starts, so that a reload during the connection is counted.
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    // Gives each row its own project folder: "no database" becomes "guard-no-database".
    const QString index = QStringLiteral("guard-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    if (mode >= 0) {
        QVERIFY(initialize(mode, demo, demo ? QStringLiteral("1") : index,
                           demo ? QStringLiteral(":/conf/demo") : m_root.path()));
    }
    // The store is made only after the panel is online and a reload has been signalled, so that
    // the row count taken below does not shift under the test.
    if (panel) {
        QTRY_VERIFY_WITH_TIMEOUT(netman->isServerOnline(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reload.count() >= 1, 5000);
    }

    TestRulesStore store;
    QAbstractItemModelTester tester(store.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A store can be made without a database; its link then simply stays unlinked.
    QCOMPARE(store.link().isLinked(), mode >= 0);
    QSignalSpy changed(&store, &TestRulesStore::objectChanged);
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    // The demo and panel projects bring their own rules, so the check below is for one row more
    // than before, not for a fixed number.
    const int rows = store.model()->count();
    ::utility::logs::classlogs::getInstance()->emptyLogFile();

    // The guard is asked in three ways, directly, through a store request and through
    // requestDatabase(), and the answers must agree.
    QCOMPARE(int(DatabaseLink::guardRequest(QStringLiteral("guard check"))), guard);
    ps_object_rules_t rule;
    name(rule, QStringLiteral("Delta"));
    const bool allowed = guard == DatabaseLink::REQUEST_ALLOWED;
    QCOMPARE(store.request_set_object(QStringLiteral("77"), &rule), allowed);
    // Starts as allowed, so a refusal has to be written over it to pass.
    DatabaseLink::RequestGuard reason = DatabaseLink::REQUEST_ALLOWED;
    QCOMPARE(DatabaseLink::requestDatabase(QStringLiteral("guard check"), &reason) != nullptr, allowed);
    QCOMPARE(int(reason), guard);

    if (allowed) {
        QVERIFY(changed.wait(TestTime::scaled(5000)));
        QCOMPARE(changed.first().first().toString(), QStringLiteral("77"));
        QCOMPARE(store.model()->count(), rows + 1);
        QCOMPARE(store.model()->nameOf(QStringLiteral("77")), QStringLiteral("Delta"));
        // Of the calls above only the store's request may publish; the two plain guard checks send
        // nothing.
        QTRY_COMPARE_WITH_TIMEOUT(published.count(), 1, 2000);
        // With a panel the rule must also have arrived in the simulator's own database, not just
        // in the client's.
        if (panel)
            QVERIFY(rulesOf(simulator->database())->list(QStringLiteral("77")));
        QVERIFY(!logText().contains(QStringLiteral("refused")));
    } else {
        // Leaves time for a change or a message that should not come before checking that there
        // was none.
        m_harness->settle();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(published.count(), 0);
        QCOMPARE(store.model()->count(), rows);
        // Read once and used for both checks: the line names the request that was refused,
        // followed by the reason.
        const QString log = logText();
        QVERIFY2(log.contains(QStringLiteral("TestRulesStore::request_set_object ") + refusal), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("guard check ") + refusal));
    }
}

// The tests need an event loop for signals between threads, but no GUI.
QTEST_GUILESS_MAIN(tst_database_link)
#include "tst_database_link.moc"
