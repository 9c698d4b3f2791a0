// The network manager as a client of a panel: the panel simulator on a real
// mosquitto broker, NetMan on its network thread, its protocol client on a
// thread of its own.

#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "PanelSimulator.h"
#include "StoreProbe.h"

#include "classlogs.h"
#include "database_t.h"
#include "mosquittoqt.h"
#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"
#include "realtime/objects/rt_object_item_t.h"

#include <QJsonArray>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using comunication::mosquittopp::mosquittoqt;
using database::persistent::objects::ps_object_item_t;

namespace {

const QString Installation = QStringLiteral("1234");

// A plain MQTT client that records what is published on a topic filter,
// with the QoS it was delivered at.
class Observer : public QObject
{
public:
    bool start(const MosquittoBroker &broker, const QString &filter)
    {
        m_client = std::make_unique<mosquittoqt>(QStringLiteral("observer"), true, false);
        m_client->username_pw_set(broker.user(), broker.password());
        if (m_client->connect_sync(broker.host(), broker.port(), 30) != 0)
            return false;
        bool acked = false;
        connect(m_client.get(), &mosquittoqt::onSubscribe, this, [&acked](int, int, const int *) { acked = true; });
        connect(m_client.get(), &mosquittoqt::onMessage, this,
                [this](int, QString topic, QString, int, int qos, bool) {
                    topics.append(topic);
                    qoses.append(qos);
                });
        int mid = 0;
        m_client->subscribe(&mid, filter, 2);
        return QTest::qWaitFor([&acked] { return acked; }, 5000);
    }

    QStringList topics;
    QList<int> qoses;

private:
    std::unique_ptr<mosquittoqt> m_client;
};

int lastInt(const QSignalSpy &spy)
{
    return spy.isEmpty() ? -100 : spy.last().first().toInt();
}

QList<int> ints(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toInt());
    return values;
}

} // namespace

class tst_netman_client : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void connectsToPanel_data();
    void connectsToPanel();
    void panelSeenLate();
    void requestRoad();
    void pauseAndResume();
    void statusTopicKeepsItsPath();
    void versionCheck_data();
    void versionCheck();
    void offlineProgramming_data();
    void offlineProgramming();
    void keptDatabaseKeepsItsService();
    void emptyInstallationId();
    void unusableInstallationId();

private:
    // A panel with the test project (description "Panel house").
    std::unique_ptr<PanelSimulator> startPanel(const QString &database = QString(),
                                               const QString &comunication = QString());
    // Writes the panel folder (settings, and a local project unless empty)
    // and starts the link; true once NetMan is initialised.
    // `initialized` runs right after the initialisation is asked for.
    bool startLink(const QString &index, bool tls, const QJsonObject &local = QJsonObject(),
                   bool offlineProgramming = false, const std::function<void()> &initialized = nullptr);
    bool waitConnectStatus(QSignalSpy &spy, int value, int timeoutMs = 10000);
    QString logText();

    std::unique_ptr<MosquittoBroker> m_broker;
    std::unique_ptr<NetManHarness> m_harness;
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

void tst_netman_client::initTestCase()
{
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

void tst_netman_client::cleanupTestCase()
{
    m_harness.reset();
    m_broker.reset();
}

void tst_netman_client::cleanup()
{
    emit m_harness->net_shutdown();
    m_harness->settle();
    m_harness->events.clear();
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
}

QString tst_netman_client::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::unique_ptr<PanelSimulator> tst_netman_client::startPanel(const QString &database, const QString &comunication)
{
    auto panel = std::make_unique<PanelSimulator>(m_broker->settings(false, true, Installation));
    QString error;
    if (!panel->loadProject(NetTestProject::persistent(QStringLiteral("Panel house")), NetTestProject::realtime(),
                            &error)) {
        qWarning() << error;
        return nullptr;
    }
    panel->setReportedVersions(database, comunication);
    if (!panel->start(&error)) {
        qWarning() << error;
        return nullptr;
    }
    return panel;
}

bool tst_netman_client::startLink(const QString &index, bool tls, const QJsonObject &local, bool offlineProgramming,
                                  const std::function<void()> &initialized)
{
    const QString folder = m_root.path() + QLatin1Char('/') + index;
    QJsonObject settings = m_broker->settings(tls, true, Installation);
    QJsonObject global = settings.value(QStringLiteral("global")).toObject();
    global.insert(QStringLiteral("autoconnect"), true);
    settings.insert(QStringLiteral("global"), global);
    if (!NetManHarness::writeSettings(folder, settings))
        return false;
    if (!local.isEmpty() && !NetTestProject::writeFiles(folder, local, NetTestProject::realtime()))
        return false;
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, index, m_root.path(), offlineProgramming,
                                   m_broker->host(), true, QString());
    if (initialized)
        initialized();
    return QTest::qWaitFor([&] { return lastInt(status) >= NetMan::NET_MAN_STATUS_INITIALIZED; }, 10000)
        && lastInt(status) == NetMan::NET_MAN_STATUS_INITIALIZED;
}

bool tst_netman_client::waitConnectStatus(QSignalSpy &spy, int value, int timeoutMs)
{
    return QTest::qWaitFor([&] { return lastInt(spy) == value; }, timeoutMs);
}

void tst_netman_client::connectsToPanel_data()
{
    QTest::addColumn<bool>("tls");
    // The interface waits for data before the panel's database arrives, or after.
    QTest::addColumn<bool>("interfaceFirst");
    QTest::newRow("plain, password") << false << true;
    QTest::newRow("TLS, password") << true << true;
    QTest::newRow("plain, interface late") << false << false;
}

// The connection statuses in order, the panel's presentation and version,
// and the panel's whole database loaded, saved and handed to the interface.
void tst_netman_client::connectsToPanel()
{
    QFETCH(bool, tls);
    QFETCH(bool, interfaceFirst);
    const auto panel = startPanel();
    QVERIFY(panel);

    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    QSignalSpy version(m_harness.get(), &NetManHarness::processVersionCore);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    QSignalSpy ready(panel.get(), &PanelSimulator::clientReady);
    const QString index = QStringLiteral("link-%1-%2").arg(tls).arg(interfaceFirst);
    QVERIFY(startLink(index, tls));
    if (interfaceFirst)
        emit m_harness->appGuiStatusChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
    QVERIFY(waitConnectStatus(connectivity, 6));
    QVERIFY(ready.wait(TestTime::scaled(5000)) || ready.count() == 1);
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 5000);
    if (!interfaceFirst) {
        // The data is there already: the interface gets it at once.
        emit m_harness->appGuiStatusChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 2, 2000);
        QVERIFY(m_harness->eventsOf(QStringLiteral("timer_start_load_gui_start")).isEmpty());
    } else {
        QCOMPARE(m_harness->eventsOf(QStringLiteral("timer_start_load_gui_start")).size(), 1);
        QVERIFY(m_harness->events.lastIndexOf(QStringLiteral("timer_start_load_gui_stop"))
                > m_harness->events.indexOf(QStringLiteral("timer_start_load_gui_start")));
    }

    QCOMPARE(ints(connectivity), QList<int>({1, 0, 4, 5, 6}));
    QCOMPARE(ints(status), QList<int>({0, 2}));
    QCOMPARE(version.count(), 1);
    QCOMPARE(version.first().first().toString(), QStringLiteral("1.7.13"));

    NetMan *netman = m_harness->netman();
    QVERIFY(netman->isServerOnline());
    QCOMPARE(netman->database->getService(), database::definition::service_t::client);
    QTRY_COMPARE_WITH_TIMEOUT(netman->database->getPersistent()->getHash(),
                              panel->database()->getPersistent()->getHash(), 5000);
    // The item's realtime record comes with the panel's realtime data.
    const auto itemValue = [netman] {
        const auto *item = netman->database->getRealtime()->getData()->getItems()->list(QStringLiteral("2"));
        return item ? item->getValue() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(itemValue(), QStringLiteral("40"), 5000);
    m_harness->settle();
    const QJsonObject saved =
        NetTestProject::readJson(m_root.path() + QLatin1Char('/') + index + QStringLiteral("/database_persistent.json"));
    QCOMPARE(saved.value(QStringLiteral("general")).toObject().value(QStringLiteral("description")).toString(),
             QStringLiteral("Panel house"));
    QVERIFY(!logText().contains(m_broker->password()));
}

// The link takes the panel's presentation and whole database on its own
// thread. With the manager's thread busy meanwhile (a loaded machine), the
// manager sees the panel after both have come, and still takes the database
// and hands it to the interface.
void tst_netman_client::panelSeenLate()
{
    const auto panel = startPanel();
    QVERIFY(panel);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    NetMan *netman = m_harness->netman();
    QSemaphore busy;
    QSemaphore free;
    QVERIFY(startLink(QStringLiteral("link-seen-late"), false, QJsonObject(), false, [&] {
        emit m_harness->appGuiStatusChanged(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA);
        QMetaObject::invokeMethod(
            netman,
            [&] {
                busy.release();
                free.acquire();
            },
            Qt::QueuedConnection);
    }));
    QVERIFY(busy.tryAcquire(1, TestTime::scaled(10000)));
    // The link logs each part of the database as it passes it on.
    const bool passedOn =
        QTest::qWaitFor([this] { return logText().contains(QStringLiteral("Status Realtime Message")); }, 10000);
    free.release();
    QVERIFY(passedOn);
    QVERIFY(waitConnectStatus(connectivity, 6));
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(netman->database->getPersistent()->getHash(),
                              panel->database()->getPersistent()->getHash(), 5000);
}

// Requests leave at QoS 2 while the panel is the client's master and come
// back as change signals; without a master nothing leaves and the request
// is taken back.
void tst_netman_client::requestRoad()
{
    auto panel = startPanel();
    QVERIFY(panel);
    Observer observer;
    QVERIFY(observer.start(*m_broker, QStringLiteral("forward-bridge/local/%1/+/+/request/#").arg(Installation)));
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    QVERIFY(startLink(QStringLiteral("road"), false));
    QVERIFY(waitConnectStatus(connectivity, 6));
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 5000);

    NetMan *netman = m_harness->netman();
    StoreProbe probe(netman->database);
    QSignalSpy changed(&probe, &StoreProbe::changed);
    // As ItemStore::request_set_value does, from the interface's thread.
    netman->database->getPersistent()->getData()->getItems()->list(QStringLiteral("2"))->requestSetValue(
        QStringLiteral("75"));
    // The panel's whole realtime data may still be on its way.
    const auto itemChanged = [&] {
        return std::any_of(changed.cbegin(), changed.cend(), [](const QList<QVariant> &change) {
            return change.at(0).toString() == QLatin1String("onRealtimeChangeItem")
                && change.at(1).toString() == QLatin1String("2");
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(itemChanged(), 5000);
    QCOMPARE(netman->database->getRealtime()->getData()->getItems()->list(QStringLiteral("2"))->getValue(),
             QStringLiteral("75"));
    QCOMPARE(panel->database()->getRealtime()->getData()->getItems()->list(QStringLiteral("2"))->getValue(),
             QStringLiteral("75"));
    QTRY_COMPARE_WITH_TIMEOUT(observer.topics.size(), 1, 2000);
    QVERIFY2(observer.topics.first().contains(QStringLiteral("/request/DB/realtime/items/")),
             qPrintable(observer.topics.first()));
    QCOMPARE(observer.qoses.first(), 2);

    ps_object_item_t heater;
    heater.setName(QStringLiteral("Heater"));
    changed.clear();
    netman->database->getPersistent()->getData()->getItems()->requestSetItem(QStringLiteral("12"), &heater);
    QVERIFY(changed.wait(TestTime::scaled(5000)));
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("onPersistentChangeItem"));
    QCOMPARE(changed.last().at(1).toString(), QStringLiteral("12"));
    QCOMPARE(observer.qoses, QList<int>({2, 2}));
    QVERIFY(netman->database->getPersistent()->getData()->getItems()->list(QStringLiteral("12")));

    // The panel leaves: its last will makes the client drop its master.
    panel->stop(true);
    QVERIFY(waitConnectStatus(connectivity, 5));
    QTRY_VERIFY_WITH_TIMEOUT(!netman->isServerOnline(), 2000);
    changed.clear();
    ps_object_item_t lamp;
    lamp.setName(QStringLiteral("Lamp"));
    netman->database->getPersistent()->getData()->getItems()->requestSetItem(QStringLiteral("13"), &lamp);
    QVERIFY(changed.wait(TestTime::scaled(5000)));
    QCOMPARE(changed.last().at(0).toString(), QStringLiteral("onPersistentChangeItem"));
    QCOMPARE(changed.last().at(1).toString(), QStringLiteral("13"));
    QVERIFY(changed.last().at(2).toJsonObject().value(QStringLiteral("rollback")).toBool());
    QVERIFY(!netman->database->getPersistent()->getData()->getItems()->list(QStringLiteral("13")));
    // Nothing went to the broker: what the client would have published
    // would reach the observer, another client, at a time nothing here
    // marks, so it is looked for over a window.
    QTest::qWait(TestTime::window(500));
    QCOMPARE(observer.topics.size(), 2);
    QVERIFY(!netman->isServerOnline());
    QVERIFY(logText().contains(QStringLiteral("Master id error")));

    // A panel again: online, and the road is open again.
    panel.reset();
    panel = startPanel();
    QVERIFY(panel);
    QVERIFY(waitConnectStatus(connectivity, 6));
    QTRY_VERIFY_WITH_TIMEOUT(netman->isServerOnline(), 2000);
}

// A pause disconnects with the last will; a resume connects again and the
// panel presents itself anew.
void tst_netman_client::pauseAndResume()
{
    const auto panel = startPanel();
    QVERIFY(panel);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QVERIFY(startLink(QStringLiteral("pause"), false));
    QVERIFY(waitConnectStatus(connectivity, 6));

    QSignalSpy disconnection(m_harness.get(), &NetManHarness::eventdisconnection);
    connectivity.clear();
    emit m_harness->dbRequestPauseConnection();
    QTRY_COMPARE_WITH_TIMEOUT(disconnection.count(), 1, 2000);
    QCOMPARE(disconnection.first().first().toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!connectivity.isEmpty(), 2000);
    QCOMPARE(connectivity.first().first().toInt(), 1);
    // The client leaves the broker a second later; the line reaches the
    // file through the log thread, which under ThreadSanitizer took 6 s.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("(0) Disconnected to broker to ")), 15000);
    QCOMPARE(lastInt(connectivity), 1);

    // A second pause, or a resume without a pause, change nothing more.
    connectivity.clear();
    emit m_harness->dbRequestResumeConnection();
    QVERIFY(waitConnectStatus(connectivity, 6));
    // Connecting, connected, online; a slow broker may make the client
    // announce its connecting state once more on the way.
    // Under load the paused state may still be announced once first.
    QList<int> resumed = ints(connectivity);
    while (!resumed.isEmpty() && resumed.first() == 1)
        resumed.removeFirst();
    QStringList shown;
    for (int status : resumed)
        shown << QString::number(status);
    QVERIFY2(resumed.size() >= 3 && resumed.first() == 4 && resumed.last() == 6
                 && resumed.at(resumed.size() - 2) == 5,
             qPrintable(shown.join(QLatin1Char(','))));
    connectivity.clear();
    emit m_harness->dbRequestResumeConnection();
    m_harness->settle();
    QVERIFY(connectivity.isEmpty());

    // A resume right after the pause waits for the client to be gone first.
    emit m_harness->dbRequestPauseConnection();
    emit m_harness->dbRequestResumeConnection();
    QVERIFY(waitConnectStatus(connectivity, 6));
    QCOMPARE(ints(connectivity), QList<int>({1, 1, 4, 5, 6}));
}

// A status whose path holds the destination's word ("small" holds "all/")
// reaches its record intact.
void tst_netman_client::statusTopicKeepsItsPath()
{
    const auto panel = startPanel();
    QVERIFY(panel);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    QVERIFY(startLink(QStringLiteral("users"), false));
    QVERIFY(waitConnectStatus(connectivity, 6));
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 5000);

    NetMan *netman = m_harness->netman();
    QSignalSpy user(m_harness.get(), &NetManHarness::processRtUserChanged);
    m_harness->onNetworkThread([netman] { netman->onRequestSetUserEnabled(QStringLiteral("small"), false); });
    QVERIFY(user.wait(TestTime::scaled(5000)));
    QCOMPARE(user.first().at(0).toString(), QStringLiteral("small"));
    QCOMPARE(user.first().at(1).toJsonObject().value(QStringLiteral("enabled")).toBool(), false);
    QCOMPARE(netman->database->getRealtime()->getData()->getInstallation()->list(QStringLiteral("small"))->getEnabled(),
             false);

    // A missing user is refused with its text and nothing is sent.
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    m_harness->onNetworkThread([netman] { netman->onRequestSetUserEnabled(QStringLiteral("ghost"), false); });
    m_harness->settle();
    QCOMPARE(published.count(), 0);
    QVERIFY(logText().contains(QStringLiteral("Cannot set enable \"0\" for realtime user with key: ghost, due key "
                                              "not available in users map, aborting")));
}

void tst_netman_client::versionCheck_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("comunication");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("code");

    QTest::newRow("same majors, other minors") << QStringLiteral("2.9.9") << QStringLiteral("1.0.0") << -1 << -1;
    QTest::newRow("panel database older") << QStringLiteral("1.9.0") << QString() << 2 << 2;
    QTest::newRow("panel protocol older") << QString() << QStringLiteral("0.9.0") << 2 << 2;
    QTest::newRow("panel database newer") << QStringLiteral("3.0.0") << QString() << 2 << 3;
    QTest::newRow("database older, protocol newer") << QStringLiteral("1.0.0") << QStringLiteral("2.0.0") << 2 << 2;
    QTest::newRow("leading zero") << QStringLiteral("02.1.0") << QString() << 2 << 3;
    QTest::newRow("not a number") << QStringLiteral("x.1") << QString() << 4 << 4;
}

// The panel's whole database is applied only when the majors match; else
// the interface gets the message and the client leaves the panel.
void tst_netman_client::versionCheck()
{
    QFETCH(QString, database);
    QFETCH(QString, comunication);
    QFETCH(int, level);
    QFETCH(int, code);

    const auto panel = startPanel(database, comunication);
    QVERIFY(panel);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy message(m_harness.get(), &NetManHarness::netManSystemMsg);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    QSignalSpy disconnection(m_harness.get(), &NetManHarness::eventdisconnection);
    const QString index = QStringLiteral("version-%1").arg(database + comunication).replace(QLatin1Char('.'), QLatin1Char('-'));
    QVERIFY(startLink(index, false, NetTestProject::persistent(QStringLiteral("Local house"))));
    QVERIFY(waitConnectStatus(connectivity, 6));
    NetMan *netman = m_harness->netman();

    if (code < 0) {
        QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 5000);
        QCOMPARE(netman->database->getPersistent()->getData()->getGeneral()->getDescription(),
                 QStringLiteral("Panel house"));
        QVERIFY(message.isEmpty());
        return;
    }
    QVERIFY(message.wait(TestTime::scaled(5000)));
    QCOMPARE(message.first().at(0).toInt(), level);
    QCOMPARE(message.first().at(1).toInt(), code);
    const QString text = code == 2 ? QStringLiteral("Incompatible product version, product update required!")
        : code == 3                ? QStringLiteral("Incompatible App versions, App update required!")
                                   : QStringLiteral("Internal error in database check, please contact the support");
    QCOMPARE(message.first().at(2).toString(), text);
    QTRY_COMPARE_WITH_TIMEOUT(disconnection.count(), 1, 2000);
    QVERIFY(disconnection.first().first().toBool());
    QVERIFY(m_harness->events.contains(QStringLiteral("timer_start_load_gui_stop")));
    QCOMPARE(netman->database->getPersistent()->getData()->getGeneral()->getDescription(), QStringLiteral("Local house"));
    QCOMPARE(reload.count(), 0);
    // The client leaves the broker with its last will.
    QVERIFY(waitConnectStatus(connectivity, 1, 5000));
    const QString log = logText();
    if (QByteArray(QTest::currentDataTag()) == "database older, protocol newer") {
        QVERIFY(log.contains(QStringLiteral("database major versions incompatible (client: 2, server: 1), plase update server")));
        QVERIFY(!log.contains(QStringLiteral("comunication major versions incompatible")));
    }
    if (QByteArray(QTest::currentDataTag()) == "leading zero")
        QVERIFY(!log.contains(QStringLiteral("major versions incompatible")));
}

void tst_netman_client::offlineProgramming_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("answer");

    QTest::newRow("same data") << QStringLiteral("Panel house") << QString();
    QTest::newRow("download the local changes") << QStringLiteral("Local house") << QStringLiteral("download");
    QTest::newRow("take the panel's data") << QStringLiteral("Local house") << QStringLiteral("discharge");
}

// Offline changes are compared with the panel's database by hash; a
// difference waits for the user's choice and nothing is applied meanwhile.
void tst_netman_client::offlineProgramming()
{
    QFETCH(QString, local);
    QFETCH(QString, answer);

    const auto panel = startPanel();
    QVERIFY(panel);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy prompt(m_harness.get(), &NetManHarness::processOfflineProgPrompt);
    QSignalSpy reload(m_harness.get(), &NetManHarness::reloadDb);
    QSignalSpy downloaded(m_harness.get(), &NetManHarness::processOfflineProgDownloadSuccess);
    QSignalSpy discharged(m_harness.get(), &NetManHarness::processOfflineProgDischargeSuccess);
    const QString index = QStringLiteral("offline-") + answer;
    QVERIFY(startLink(index, false, NetTestProject::persistent(local), true));
    NetMan *netman = m_harness->netman();
    QVERIFY(netman->isOfflineProgAvail());
    QVERIFY(waitConnectStatus(connectivity, 6));
    const QString localHash = netman->database->getPersistent()->getHash();

    if (answer.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 5000);
        QCOMPARE(prompt.count(), 0);
        QCOMPARE(netman->database->getPersistent()->getHash(), panel->database()->getPersistent()->getHash());
        return;
    }
    QVERIFY(prompt.wait(TestTime::scaled(5000)));
    m_harness->settle();
    QCOMPARE(prompt.count(), 1);
    QCOMPARE(reload.count(), 0);
    QCOMPARE(netman->database->getPersistent()->getHash(), localHash);
    QVERIFY(localHash != panel->database()->getPersistent()->getHash());

    if (answer == QLatin1String("download")) {
        emit m_harness->requestDownloadOfflineProg();
        QVERIFY(downloaded.wait(TestTime::scaled(5000)));
        QCOMPARE(panel->database()->getPersistent()->getHash(), localHash);
        QCOMPARE(netman->database->getPersistent()->getHash(), localHash);
        QCOMPARE(panel->database()->getPersistent()->getData()->getGeneral()->getDescription(), local);
    } else {
        emit m_harness->requestWaitForDischargeOfflineProgData();
        m_harness->settle();
        panel->publishDatabase();
        QVERIFY(discharged.wait(TestTime::scaled(5000)));
        QTRY_COMPARE_WITH_TIMEOUT(netman->database->getPersistent()->getHash(),
                                  panel->database()->getPersistent()->getHash(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 5000);
    }
    QVERIFY(!netman->isOfflineProgAvail());
    QCOMPARE(prompt.count(), 1);
}

// uninitialize(false) keeps the database; the next initialize, in another
// mode, reloads its files into the same instance with its first service.
void tst_netman_client::keptDatabaseKeepsItsService()
{
    const QString folder = m_root.path() + QStringLiteral("/kept");
    QVERIFY(NetTestProject::writeFiles(folder, NetTestProject::persistent(), NetTestProject::realtime()));
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("kept"), m_root.path(), false,
                                   QString(), false, QString());
    QTRY_COMPARE_WITH_TIMEOUT(lastInt(status), int(NetMan::NET_MAN_STATUS_INITIALIZED), 5000);
    NetMan *netman = m_harness->netman();
    database::database_t *kept = netman->database;
    QVERIFY(kept);
    QMetaObject::invokeMethod(netman, "uninitialize", Qt::BlockingQueuedConnection, Q_ARG(bool, false));
    QCOMPARE(netman->database, kept);

    QVERIFY(startLink(QStringLiteral("kept"), false));
    QCOMPARE(netman->database, kept);
    QCOMPARE(netman->database->getService(), database::definition::service_t::offline);
}

// Settings without an installation id: the message for the interface, and
// the connection is attempted all the same.
void tst_netman_client::emptyInstallationId()
{
    const QString folder = m_root.path() + QStringLiteral("/noid");
    QJsonObject settings = m_broker->settings(false, true, QString());
    QVERIFY(NetManHarness::writeSettings(folder, settings));
    QSignalSpy message(m_harness.get(), &NetManHarness::netManSystemMsg);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, QStringLiteral("noid"), m_root.path(), false,
                                   m_broker->host(), true, QString());
    QVERIFY(waitConnectStatus(connectivity, 5));
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.first(), QVariantList({int(NetMan::MSG_LEVEL_ERROR), 7,
                                            QStringLiteral("Unable to read installation IDs, try to restart device!")}));
    QCOMPARE(ints(status), QList<int>({0, 2}));
    QVERIFY(logText().contains(QStringLiteral("Installation id is empty reload server ... ")));
}

// An installation id that topics cannot carry: the interface is told which
// character, and the client never connects.
void tst_netman_client::unusableInstallationId()
{
    const QString folder = m_root.path() + QStringLiteral("/wildcard");
    QJsonObject settings = m_broker->settings(false, true, QStringLiteral("house+1"));
    QVERIFY(NetManHarness::writeSettings(folder, settings));
    QSignalSpy message(m_harness.get(), &NetManHarness::netManSystemMsg);
    QSignalSpy connectivity(m_harness.get(), &NetManHarness::connectStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_CLIENT, false, QStringLiteral("wildcard"), m_root.path(),
                                   false, m_broker->host(), true, QString());
    QVERIFY(waitConnectStatus(connectivity, 3));
    const QString text = QStringLiteral("Installation id \"house+1\" holds the MQTT wildcard \"+\" (U+002B), which "
                                        "MQTT topics of the protocol cannot carry");
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.first(), QVariantList({int(NetMan::MSG_LEVEL_ERROR), 7, text}));
    QVERIFY(logText().contains(QStringLiteral("Not connecting: ") + text));
    QVERIFY(!ints(connectivity).contains(5));
}

QTEST_GUILESS_MAIN(tst_netman_client)
#include "tst_netman_client.moc"
