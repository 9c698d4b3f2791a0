// The database manager's queued link to the network manager: NetMan runs
// offline on a network thread of its own, as in the program; requests from
// the manager reach the panel database there and the answers come back.
#include "CloudStore.h"
#include "DbMan.h"
#include "Info.h"
#include "NetMan.h"
#include "QueuedWork.h"
#include "classlogs.h"
#include "database_t.h"
#include "realtime/dbs/rt_installation_t.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

class TestDbManNetMan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void installationRoundTrip();
    void uniqueConnections();
    void noAnswerWithoutLink();
    void generalRoundTrip();
    void cloudStoreFromPanel();
    void wholeDatabaseAndConsistency();
    void relinkAfterReload();
    void resetUnlinks();

private:
    void onNetworkThread(const std::function<void()> &function);
    bool initializeOffline(const QString &index);
    void settle();

    DbMan *db = nullptr;
    NetMan *net = nullptr;
    QThread network;
    std::unique_ptr<QTemporaryDir> root;
};

void TestDbManNetMan::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    db = DbMan::getInstance();
    net = NetMan::getInstance();
    network.setObjectName(QStringLiteral("network"));
    net->moveToThread(&network);
    network.start();
}

void TestDbManNetMan::cleanupTestCase()
{
    onNetworkThread([this] {
        net->uninitialize(true);
        net->moveToThread(thread());
    });
    network.quit();
    network.wait();
}

void TestDbManNetMan::init()
{
    root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/root-XXXXXX"));
    QVERIFY(root->isValid());
    db->configFolderPath = root->path() + QStringLiteral("/conf/");
    db->projectIndex = QStringLiteral("3");
    QVERIFY(initializeOffline(QStringLiteral("3")));
    db->createDatabase();
    QVERIFY(db->isNetManConnected());
}

void TestDbManNetMan::cleanup()
{
    db->resetDatabase();
    onNetworkThread([this] { net->uninitialize(true); });
    settle();
    root.reset();
}

void TestDbManNetMan::onNetworkThread(const std::function<void()> &function)
{
    QMetaObject::invokeMethod(net, function, Qt::BlockingQueuedConnection);
}

bool TestDbManNetMan::initializeOffline(const QString &index)
{
    const QString folder = root->path() + QStringLiteral("/conf");
    onNetworkThread([this, index, folder] {
        net->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, index, folder, false, QString(), false, QString());
    });
    return net->database && net->database->getService() == database::definition::service_t::offline;
}

// Lets queued work on both threads run: three times back and forth.
void TestDbManNetMan::settle()
{
    QVERIFY(QueuedWork::roundTrip(net, 3));
}

// A request leaves through the queued link, the offline database answers
// it on the network thread, and the answer arrives on the GUI thread.
void TestDbManNetMan::installationRoundTrip()
{
    QSignalSpy descriptionSpy(db, &DbMan::installationdescriptionChanged);
    QSignalSpy idSpy(db, &DbMan::installationidChanged);

    db->requestSetInstallationDescription(QStringLiteral("Garden house"));
    QVERIFY(descriptionSpy.wait(TestTime::scaled(5000)));
    QCOMPARE(descriptionSpy.last().first().toString(), QStringLiteral("Garden house"));
    QCOMPARE(db->getInstallationdescription(), QStringLiteral("Garden house"));

    db->requestGetInstallationId();
    QVERIFY(idSpy.wait(TestTime::scaled(5000)));
    const QString id = net->database->getRealtime()->getData()->getInstallation()->getInstallationid();
    QCOMPARE(idSpy.last().first().toString(), id);

    descriptionSpy.clear();
    db->requestGetInstallationDescription();
    QVERIFY(descriptionSpy.wait(TestTime::scaled(5000)));
    QCOMPARE(descriptionSpy.last().first().toString(), QStringLiteral("Garden house"));
}

// Linking again makes every connection once: one request, one answer.
void TestDbManNetMan::uniqueConnections()
{
    db->connectNetMan();
    db->connectNetMan();
    db->reconnectNetMan();
    QSignalSpy idSpy(db, &DbMan::installationidChanged);
    db->requestGetInstallationId();
    QVERIFY(idSpy.wait(TestTime::scaled(5000)));
    settle();
    QCOMPARE(idSpy.count(), 1);
}

void TestDbManNetMan::noAnswerWithoutLink()
{
    db->disconnectNetMan();
    QVERIFY(!db->isNetManConnected());
    QSignalSpy idSpy(db, &DbMan::installationidChanged);
    db->requestGetInstallationId();
    settle();
    QCOMPARE(idSpy.count(), 0);

    // reconnect with the link down only connects.
    db->reconnectNetMan();
    db->requestGetInstallationId();
    QVERIFY(idSpy.wait(TestTime::scaled(5000)));
    QCOMPARE(idSpy.count(), 1);
}

// General settings sent to the panel come back as a new general record.
void TestDbManNetMan::generalRoundTrip()
{
    QSignalSpy generalSpy(db, &DbMan::generalChanged);
    QPointer<database::persistent::dbs::ps_general_t> copy = db->createGeneralFrom(db->getGeneral());
    copy->setDescription(QStringLiteral("Lake house"));
    copy->setLatitude(46.0037);
    db->updateGeneral(copy);
    QVERIFY(!copy);
    QTRY_VERIFY_WITH_TIMEOUT(db->getGeneral() && db->getGeneral()->getDescription() == QLatin1String("Lake house"),
                             5000);
    QVERIFY(generalSpy.count() >= 3);
    QCOMPARE(generalSpy.last().first().value<database::persistent::dbs::ps_general_t *>(), db->getGeneral());
    QCOMPARE(db->getGeneral()->getLatitude(), 46.0037);
    QCOMPARE(db->getGeneral()->parent(), db);
}

// The cloud store takes the panel's cloud settings and follows them.
void TestDbManNetMan::cloudStoreFromPanel()
{
    QSignalSpy cloudSpy(db, &DbMan::cloud_storeChanged);
    emit db->dbRequestSetEnableCloud(true);
    settle();
    QTRY_VERIFY_WITH_TIMEOUT(db->getCloud_store()->getEnabled(), 5000);
    QCOMPARE(cloudSpy.count(), 0);

    db->createDatabase();
    QCOMPARE(cloudSpy.count(), 3);
    QVERIFY(db->getCloud_store()->getEnabled());
    QCOMPARE(db->getCloud_store()->getStatus(), int(CloudStore::NOT_CONNECTED));
}

// The whole persistent data goes to the panel; while the panel database
// loads it, the consistency flag is up, and drops 1000 ms after.
void TestDbManNetMan::wholeDatabaseAndConsistency()
{
    const QJsonObject data = db->getPanelPersistentData();
    QVERIFY(!data.isEmpty());
    QVERIFY(!data.contains(QStringLiteral("schedulers")) || !Info::getAppKnxBaosMode());

    QSignalSpy setDbSpy(db, &DbMan::dbRequestSetDb);
    db->updateDb();
    QCOMPARE(setDbSpy.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(db->isConsistencyInRun(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!db->isConsistencyInRun(), 5000);
    QVERIFY(!db->netManagergetConnected());
}

// After NetMan loads a new panel database, createDatabase links again, also
// to the new database's consistency notices.
void TestDbManNetMan::relinkAfterReload()
{
    onNetworkThread([this] { net->uninitialize(true); });
    QVERIFY(initializeOffline(QStringLiteral("3")));
    db->createDatabase();
    QVERIFY(db->isNetManConnected());
    QSignalSpy descriptionSpy(db, &DbMan::installationdescriptionChanged);
    db->requestSetInstallationDescription(QStringLiteral("Second"));
    QVERIFY(descriptionSpy.wait(TestTime::scaled(5000)));
    db->updateDb();
    QTRY_VERIFY_WITH_TIMEOUT(db->isConsistencyInRun(), 5000);
}

void TestDbManNetMan::resetUnlinks()
{
    db->resetDatabase();
    QVERIFY(!db->isNetManConnected());
    QSignalSpy descriptionSpy(db, &DbMan::installationdescriptionChanged);
    db->requestSetInstallationDescription(QStringLiteral("Unsent"));
    settle();
    QCOMPARE(descriptionSpy.count(), 0);
    QCOMPARE(net->database->getRealtime()->getData()->getInstallation()->getDescription() == QLatin1String("Unsent"),
             false);
}

QTEST_MAIN(TestDbManNetMan)
#include "tst_dbman_netman.moc"
