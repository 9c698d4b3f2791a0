// Servers reached through mosquitto bridges: the remote bridge is accepted,
// the forward bridge (same broker) and the cloud bridges are refused; bridge
// state messages and the cloud bridge key of the client.
#include "MosquittoBroker.h"
#include "RawPeer.h"
#include "RoleTestKit.h"

#include "protoclient_t.h"
#include "protoserver_t.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <thread>

using namespace comunication;

namespace {

const QString Version = QStringLiteral("2.0.0");
const QString Installation = QStringLiteral("1234");

// A broker whose bridge sends its "forward-bridge/local/#" to the target
// under another prefix.
std::unique_ptr<MosquittoBroker> bridgedBroker(MosquittoBroker const &target, QString const &name,
                                               QString const &prefix)
{
    // The topic line sends outwards at QoS 2 and swaps the prefix: with remote-bridge,
    // forward-bridge/local/1234/srv-b/all/x arrives at the target as
    // remote-bridge/local/1234/srv-b/all/x. The target's port is read here, and both callers start
    // the target first. The returned broker is not started yet.
    MosquittoBroker::Options options;
    options.extraConfig = QStringLiteral("connection %1\n"
                                         "address 127.0.0.1:%2\n"
                                         "remote_clientid %1\n"
                                         "remote_username %3\n"
                                         "remote_password %4\n"
                                         "cleansession true\n"
                                         "restart_timeout 1\n"
                                         "topic local/# out 2 forward-bridge/ %5/\n")
                              .arg(name)
                              .arg(target.port())
                              .arg(target.user(), target.password(), prefix);
    return std::make_unique<MosquittoBroker>(options);
}

// Waits until the broker reports its bridge connection up.
bool bridgeUp(MosquittoBroker const &broker)
{
    // Mosquitto publishes the state of a bridge as a retained message, so a watcher that
    // subscribes late still gets it. Index 2 of a recorded message is the payload, "1" for up.
    RawPeer peer;
    if (!peer.open(broker, QStringLiteral("bridge-watch")) || !peer.watch("$SYS/broker/connection/+/state"))
        return false;
    return QTest::qWaitFor([&] {
        for (const auto &message : peer.messages()) {
            if (message.at(2).toString() == QLatin1String("1"))
                return true;
        }
        return false;
    }, 10000);
}

} // namespace

// m_broker is the local server's broker and the target of the bridges in serverThroughBridge().
// The test for a lost bridge starts two brokers of its own, because it kills one of them.
class tst_roles_bridges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void serverThroughBridge_data();
    void serverThroughBridge();
    void bridgeDownReportsMasterError();
    void cloudBridgeKey();

private:
    std::unique_ptr<MosquittoBroker> m_broker;
};

void tst_roles_bridges::initTestCase()
{
    QVERIFY(RoleTestKit::initLogs());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
}

void tst_roles_bridges::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_roles_bridges::serverThroughBridge_data()
{
    QTest::addColumn<QString>("bridge"); // empty: both servers on one broker
    QTest::addColumn<bool>("otherIsMaster");
    QTest::addColumn<QString>("outcome"); // "stored", "adopted" or the refusal line

    // The part of the topic behind the bridge prefix. The refusal lines end with the topic as the
    // local server receives it, so the prefix put in front shows which bridge it came through.
    const QString topic = QStringLiteral("/local/1234/srv-b/all/connection/presentation");
    QTest::newRow("remote bridge") << "remote-bridge" << false << "stored";
    QTest::newRow("remote bridge, other master") << "remote-bridge" << true << "adopted";
    QTest::newRow("cloud bridge") << "cloud-bridge" << false
                                  << "Run server on cloud broker:cloud-bridge" + topic;
    QTest::newRow("other cloud bridge") << "other-cloud-bridge" << false
                                        << "Run server on cloud broker:other-cloud-bridge" + topic;
    QTest::newRow("forward bridge, same broker") << QString() << false
                                                 << "Many server on same broker: forward-bridge" + topic;
}

// Starts srv-a as master, then lets srv-b present itself, either from a second broker behind a
// bridge or on the same one. The outcome column decides which state and log line srv-a must end
// with.
void tst_roles_bridges::serverThroughBridge()
{
    QFETCH(QString, bridge);
    QFETCH(bool, otherIsMaster);
    QFETCH(QString, outcome);
    RoleTestKit::clearLog();

    std::unique_ptr<MosquittoBroker> remote;
    if (!bridge.isEmpty()) {
        remote = bridgedBroker(*m_broker, QStringLiteral("bridge-b"), bridge);
        QString error;
        QVERIFY2(remote->start(&error), qPrintable(error));
        // Without this wait srv-b could present itself before the bridge carries anything.
        QVERIFY(bridgeUp(*remote));
    }
    MosquittoBroker &otherBroker = remote ? *remote : *m_broker;

    // The local server is connected and subscribed before the other one starts, so it is already
    // listening when srv-b presents itself.
    protoserver_t local(Version, m_broker->settings(false, true, Installation), true,
                        QStringLiteral("srv-a"), false);
    QSignalSpy presentation(&local, &protobase_t::on_Presentation);
    QVERIFY(RoleTestKit::connectRole(&local));
    QVERIFY(RoleTestKit::waitSubscribed(&local));

    protoserver_t other(Version, otherBroker.settings(false, true, Installation), otherIsMaster,
                        QStringLiteral("srv-b"), false);
    QVERIFY(RoleTestKit::connectRole(&other));

    if (outcome == QLatin1String("stored")) {
        QTRY_VERIFY(local.getServers().contains(QStringLiteral("srv-b")));
        QVERIFY(local.isMaster());
        QVERIFY(RoleTestKit::logText().contains(
            QStringLiteral("Receive presentation srv-b server is ONLINE - remote-bridge/")));
        // The other server is recorded in getServers() without the presentation signal being
        // emitted.
        QVERIFY(presentation.isEmpty());
    } else if (outcome == QLatin1String("adopted")) {
        QTRY_VERIFY(local.getServers().contains(QStringLiteral("srv-b")));
        // Both servers were started as default master; the one already running gives way and takes
        // over the id of the newcomer.
        QCOMPARE(local.getSystem()->getMasterId(), QStringLiteral("srv-b"));
        QVERIFY(!local.isMaster());
        QVERIFY(RoleTestKit::logText().contains(QStringLiteral("Update masterid")));
    } else {
        // A refusal leaves the state as it was, so there is nothing but the log line to wait for.
        // Once it is there, the unchanged state below means something.
        QTRY_VERIFY(RoleTestKit::logText().contains(outcome));
        QVERIFY(local.getServers().isEmpty());
        QVERIFY(local.isMaster());
    }
    other.disconnection(false);
    local.disconnection(false);
}

void tst_roles_bridges::bridgeDownReportsMasterError()
{
    // The master's broker, bridged to another that then goes away.
    MosquittoBroker upstream;
    QString error;
    QVERIFY2(upstream.start(&error), qPrintable(error));
    // The connection name starts with the id of the server created below, and the log line
    // expected at the end splits the rest into x and y. Changing either id alone breaks that
    // match.
    auto panelBroker = bridgedBroker(upstream, QStringLiteral("zentra-server-x-y"),
                                     QStringLiteral("remote-bridge"));
    QVERIFY2(panelBroker->start(&error), qPrintable(error));
    QVERIFY(bridgeUp(*panelBroker));
    const QJsonObject settings = panelBroker->settings(false, true, Installation);

    protoserver_t srv(Version, settings, true, QStringLiteral("zentra-server-x"), false);
    QSignalSpy serverState(&srv, &protobase_t::onBridgeConnectionEvent);
    QSignalSpy serverError(&srv, &protobase_t::onMasterBridgeError);
    QVERIFY(RoleTestKit::connectRole(&srv));
    QVERIFY(RoleTestKit::waitSubscribed(&srv));
    protoclient_t cli(Version, settings, QStringLiteral("cli-x"), false);
    QSignalSpy clientState(&cli, &protobase_t::onBridgeConnectionEvent);
    QSignalSpy clientError(&cli, &protobase_t::onMasterBridgeError);
    QVERIFY(RoleTestKit::connectRole(&cli));
    // The client has to follow this server before the bridge is cut, since the error it reports
    // concerns the bridge of its master.
    QTRY_COMPARE(cli.getServerId(), QStringLiteral("zentra-server-x"));

    // The retained state: up.
    const QString topic = QStringLiteral("$SYS/broker/connection/zentra-server-x-y/state");
    QTRY_VERIFY(!serverState.isEmpty());
    QTRY_VERIFY(!clientState.isEmpty());
    QCOMPARE(serverState.at(0).at(0).toString(), topic);
    QCOMPARE(serverState.at(0).at(1).toString(), QStringLiteral("zentra-server-x-y"));
    QCOMPARE(serverState.at(0).at(2).toString(), QStringLiteral("1"));
    // A bridge that is up produces the state event alone; the error signal is kept for the loss
    // checked below.
    QVERIFY(serverError.isEmpty() && clientError.isEmpty());

    // Cleared while the bridge is still up, so the DOWN line found later comes from the kill.
    RoleTestKit::clearLog();
    upstream.kill();
    // The longer limit leaves the panel's broker time to notice the lost connection and publish
    // the new state.
    QTRY_COMPARE_WITH_TIMEOUT(serverError.count(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(clientError.count(), 1, 10000);
    QCOMPARE(serverState.last().at(2).toString(), QStringLiteral("0"));
    QCOMPARE(clientState.last().at(2).toString(), QStringLiteral("0"));
    QVERIFY(RoleTestKit::logText().contains(
        QStringLiteral("Comunication that bridging with server: x to y is DOWN")));
    cli.disconnection(false);
    srv.disconnection(false);
}

void tst_roles_bridges::cloudBridgeKey()
{
    RoleTestKit::clearLog();
    protoclient_t cli(Version, m_broker->settings(false, true, Installation), QStringLiteral("cli-k"), false);
    QSignalSpy cloud(&cli, &protobase_t::onBridgeConnectionCloudEvent);
    QVERIFY(RoleTestKit::connectRole(&cli));
    QVERIFY(RoleTestKit::waitSubscribed(&cli));
    cli.setStatusbroker(true);

    // From another thread: handed to the client's own.
    std::thread other([&cli] {
        cli.setBridgeKey(QStringLiteral("cloud-1234"));
        cli.subscribe_bridge();
    });
    // join() blocks the client's thread, so the two calls must not wait for it. The work they hand
    // over runs when QTRY_VERIFY below turns the event loop.
    other.join();
    // The "+" stands for any broker name, so the events of broker b1 further down fit this
    // subscription.
    const QString connectedTopic = QStringLiteral("$SYS/brokers/+/clients/cloud-1234/connected");
    const QString disconnectedTopic = QStringLiteral("$SYS/brokers/+/clients/cloud-1234/disconnected");
    QTRY_VERIFY(RoleTestKit::subscriptionTopics(&cli).contains(connectedTopic));
    QVERIFY(RoleTestKit::subscriptionTopics(&cli).contains(disconnectedTopic));
    QCOMPARE(cli.getBridge_key(), QStringLiteral("cloud-1234"));
    QVERIFY(RoleTestKit::waitSubscribed(&cli));

    // A cloud broker's client events; mosquitto lets no client publish under
    // "$SYS", so they enter where the broker client hands messages over.
    cli.on_message(0, "$SYS/brokers/b1/clients/cloud-1234/connected", "1", 1, 0, false);
    cli.on_message(0, "$SYS/brokers/b1/clients/cloud-1234/disconnected", "1", 1, 0, false);
    cli.on_message(0, "$SYS/brokers/b1/clients/cloud-9999/connected", "1", 1, 0, false);
    // Three messages went in, but the one for cloud-9999 carries another key and must not be
    // counted.
    QCOMPARE(cloud.count(), 2);
    QCOMPARE(cloud.at(0).at(0).toString(), QStringLiteral("$SYS/brokers/b1/clients/cloud-1234/connected"));
    QCOMPARE(cloud.at(0).at(1).toString(), QStringLiteral("cloud-1234"));
    // The payload was "1" both times, so the flag has to come from the last topic level: true for
    // connected, false for disconnected.
    QCOMPARE(cloud.at(0).at(3).toBool(), true);
    QCOMPARE(cloud.at(1).at(3).toBool(), false);

    // Recording off: the two topics go.
    cli.setStatusbroker(false);
    // The same call that subscribed now unsubscribes, because it follows the current recording
    // setting.
    cli.subscribe_bridge();
    QTRY_VERIFY(!RoleTestKit::subscriptionTopics(&cli).contains(connectedTopic));

    // Keys that are no single topic level are refused; an empty key is kept.
    cli.setStatusbroker(true);
    // This key holds both a level separator and a wildcard; put into the topic pattern it would no
    // longer name a single client.
    cli.setBridgeKey(QStringLiteral("a/#"));
    cli.subscribe_bridge();
    QVERIFY(RoleTestKit::logText().contains(QStringLiteral("Bridge key is not one topic level: a/#")));
    cli.setBridgeKey(QString());
    QCOMPARE(cli.getBridge_key(), QString());
    QVERIFY(RoleTestKit::logText().contains(
        QStringLiteral("Unable to subrscibe/unsubscribe bridge because bridge_key is empty!")));
    cli.setStatusbroker(false);
    cli.disconnection(false);
}

// The moc file is included below because the Q_OBJECT class is defined in a source file, and its
// generated code needs that definition in view.
QTEST_GUILESS_MAIN(tst_roles_bridges)
#include "tst_roles_bridges.moc"
