// Client and server roles through a real broker: presentation, master
// election, the ready announcement, requests and status, and the client
// without a master.
#include "MosquittoBroker.h"
#include "RawPeer.h"
#include "RoleTestKit.h"

#include "classlogs.h"
#include "protoclient_t.h"
#include "protoserver_t.h"
#include "topicdefine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace comunication;
namespace cu = comunication::utility;

namespace {

// The expected topics spell this id out as 1234, as in "forward-bridge/local/1234/#", so a new
// value here also needs every such literal changed.
const QString Installation = QStringLiteral("1234");
// Handed to both roles on construction and expected back as versionApp in the record each one
// presents to the other.
const QString Version = QStringLiteral("2.0.0");

// Reads one argument of one recorded emission: the row is the emission, the column the signal's
// argument. The row must exist, so callers check or wait for the count first; an argument that
// does not convert to JSON gives an empty object.
QJsonObject content(QSignalSpy const &spy, int row, int column)
{
    return spy.at(row).at(column).toJsonObject();
}

// The {"d": ...} content of a raw message.
QJsonValue envelopeOf(QSignalSpy const &messages, int row)
{
    // Column 2 of a RawPeer message is its payload; the tests read the topic from column 1 and the
    // QoS from column 4. Text that does not parse, or has no "d", gives an undefined value, which
    // then fails the comparison instead of crashing.
    return QJsonDocument::fromJson(messages.at(row).at(2).toString().toUtf8()).object().value("d");
}

// Finds the first message whose topic matches exactly, without wildcards. The -1 for no match must
// be ruled out before the result is used as a row.
int indexOfTopic(QSignalSpy const &messages, QString const &topic)
{
    for (int i = 0; i < messages.count(); ++i) {
        if (messages.at(i).at(1).toString() == topic)
            return i;
    }
    return -1;
}

// A plain substring search. Callers put slashes around an id, as in "/srv-4/", so that it matches
// a whole topic level and not the start of a longer id.
bool anyContains(QStringList const &topics, QString const &part)
{
    for (const QString &topic : topics) {
        if (topic.contains(part))
            return true;
    }
    return false;
}

// A server and a client on one broker, the client following the server.
struct Session
{
    // Members are destroyed in reverse order, so the spies go first, then the client, then the
    // server. Keep the roles declared above the spies that watch them.
    std::unique_ptr<protoserver_t> server;
    std::unique_ptr<protoclient_t> client;
    std::unique_ptr<QSignalSpy> serverPresentation;
    std::unique_ptr<QSignalSpy> serverReady;
    std::unique_ptr<QSignalSpy> clientPresentation;
    std::unique_ptr<QSignalSpy> clientMasterError;

    // Runs as well when a failed check returns early from a test, so no connected role is left on
    // the shared broker for the next one. The pointers can be null because openSession may give up
    // before it has created the client.
    ~Session()
    {
        if (client)
            client->disconnection(false);
        if (server)
            server->disconnection(false);
    }
};

} // namespace

// All tests share one broker and one installation id, so a master left connected by one test would
// be followed by the clients of the next; noMasterNothingSent in particular needs an installation
// without a master. Each test therefore disconnects its roles, by hand or through Session, and
// uses client ids of its own. RawPeer stands outside the roles, to read what really crosses the
// broker or to inject master messages.
class tst_roles_election : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void presentationAndElection();
    void requestStatusRoundTrip_data();
    void requestStatusRoundTrip();
    void noMasterNothingSent();
    void stepDownAndReturn();
    void masterChange();
    void masterBySetMaster();
    void disconnectionClearsMaster();

private:
    // Builds the settings afresh from the running broker, so it can be called only after
    // initTestCase has created m_broker.
    QJsonObject settings() const { return m_broker->settings(false, true, Installation); }
    // Returns a role that is not connected yet. The caller attaches its spies first and then calls
    // RoleTestKit::connectRole, or it misses the signals raised while connecting.
    std::unique_ptr<protoserver_t> server(QString const &id, bool defaultMaster);
    std::unique_ptr<protoclient_t> client(QString const &id);
    // Brings up a master and a client that follows it. False means that a step failed or timed
    // out; the session may then be half filled, which its destructor copes with.
    bool openSession(Session &session, QString const &serverId, QString const &clientId);

    std::unique_ptr<MosquittoBroker> m_broker;
};

void tst_roles_election::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip all the test functions, so none of them
    // runs without logs or broker.
    QVERIFY(RoleTestKit::initLogs());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
}

void tst_roles_election::cleanup()
{
    // Objects released with deleteLater wait for an event loop to delete them, and none runs
    // between test functions. Sending the deferred deletes here keeps them from living on into the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<protoserver_t> tst_roles_election::server(QString const &id, bool defaultMaster)
{
    return std::make_unique<protoserver_t>(Version, settings(), defaultMaster, id, false);
}

std::unique_ptr<protoclient_t> tst_roles_election::client(QString const &id)
{
    return std::make_unique<protoclient_t>(Version, settings(), id, false);
}

bool tst_roles_election::openSession(Session &s, QString const &serverId, QString const &clientId)
{
    s.server = server(serverId, true);
    // The spies come before the connection because the counts checked later include signals raised
    // while connecting.
    s.serverPresentation = std::make_unique<QSignalSpy>(s.server.get(), &protobase_t::on_Presentation);
    s.serverReady = std::make_unique<QSignalSpy>(s.server.get(), &protoserver_t::onClientReady);
    // The server's subscriptions have to be in place before the client appears, so that the
    // client's presentation to own_server finds a listener.
    if (!RoleTestKit::connectRole(s.server.get()) || !RoleTestKit::waitSubscribed(s.server.get()))
        return false;
    s.client = client(clientId);
    s.clientPresentation = std::make_unique<QSignalSpy>(s.client.get(), &protobase_t::on_Presentation);
    s.clientMasterError = std::make_unique<QSignalSpy>(s.client.get(), &protobase_t::onMasterIdError);
    if (!RoleTestKit::connectRole(s.client.get()))
        return false;
    protoclient_t *c = s.client.get();
    // Three stages in order: the client has taken the server as master, its subscriptions are
    // through, and its ready message has reached the server. Each has its own wait, and the first
    // to fail ends the chain. Tests count on from this state: the next presentation or ready
    // signal in a session is expected as number 2.
    return QTest::qWaitFor([&] { return c->getServerId() == serverId; }, 5000)
           && RoleTestKit::waitSubscribed(c)
           && QTest::qWaitFor([&] { return s.serverReady->count() > 0; }, 5000);
}

// ---- presentation and election --------------------------------------------------------

void tst_roles_election::presentationAndElection()
{
    // The observer listens before either role connects, so it records the presentations from the
    // very first one.
    RawPeer wire;
    QVERIFY(wire.open(*m_broker, QStringLiteral("wire-1")));
    QVERIFY(wire.watch(QStringLiteral("forward-bridge/local/1234/#")));

    auto srv = server(QStringLiteral("srv-1"), true);
    QSignalSpy connection(srv.get(), &protoserver_t::onConnection);
    QSignalSpy serverPresentation(srv.get(), &protobase_t::on_Presentation);
    QSignalSpy ready(srv.get(), &protoserver_t::onClientReady);
    QSignalSpy serverMaster(srv->getSystem(), &cu::system_t::changeMasterIdEvent);
    QVERIFY(RoleTestKit::connectRole(srv.get()));
    // These are compared without waiting: by the time connectRole returns, a default master must
    // already have reported its connection and elected itself.
    QCOMPARE(connection.count(), 1);
    QCOMPARE(serverMaster.count(), 1);
    QCOMPARE(serverMaster.at(0).at(0).toString(), QStringLiteral("srv-1"));
    QVERIFY(srv->isMaster());
    const QStringList serverTopics = RoleTestKit::subscriptionTopics(srv.get());
    // The master listens to the whole installation on all three bridges. A server that is not
    // master lacks these topics, which masterBySetMaster checks.
    for (const char *bridge : {"forward-bridge", "remote-bridge", "cloud-bridge"})
        QVERIFY(serverTopics.contains(QString::fromLatin1(bridge) + "/local/1234/#"));
    QVERIFY(serverTopics.contains("+/local/1234/+/own_server/connection/presentation"));
    QVERIFY(serverTopics.contains("+/local/1234/+/+/master"));
    QVERIFY(serverTopics.contains("local/1234/+/+/master"));
    QVERIFY(RoleTestKit::waitSubscribed(srv.get()));

    auto cli = client(QStringLiteral("cli-1"));
    QSignalSpy clientPresentation(cli.get(), &protobase_t::on_Presentation);
    // Watches the client's own system object, which is where the election result shows up; srv has
    // a separate one with its own spy.
    QSignalSpy clientMaster(cli->getSystem(), &cu::system_t::changeMasterIdEvent);
    QSignalSpy unknown(cli.get(), &protobase_t::on_Unknown);
    QVERIFY(RoleTestKit::connectRole(cli.get()));

    // The client learns the server and follows it as its master.
    QTRY_COMPARE(clientPresentation.count(), 1);
    // The arguments of on_Presentation are, in order, sender, destination, online flag and the
    // sender's record. Here the server has answered this client directly, so the destination is
    // cli-1 and not "all".
    QCOMPARE(clientPresentation.at(0).at(0).toString(), QStringLiteral("srv-1"));
    QCOMPARE(clientPresentation.at(0).at(1).toString(), QStringLiteral("cli-1"));
    QCOMPARE(clientPresentation.at(0).at(2).toBool(), true);
    const QJsonObject serverRecord = content(clientPresentation, 0, 3);
    // The exact number of keys pins the record's format: a field added or dropped fails here even
    // if the values checked below stay right.
    QCOMPARE(serverRecord.keys().size(), 11);
    QCOMPARE(serverRecord.value("clientid").toString(), QStringLiteral("srv-1"));
    QCOMPARE(serverRecord.value("type").toString(), QStringLiteral("server"));
    // A master names itself: its masterid equals its clientid.
    QCOMPARE(serverRecord.value("masterid").toString(), QStringLiteral("srv-1"));
    QCOMPARE(serverRecord.value("connected").toBool(), true);
    QCOMPARE(serverRecord.value("versionApp").toString(), Version);
    QCOMPARE(cli->getServerId(), QStringLiteral("srv-1"));
    QCOMPARE(clientMaster.count(), 1);
    QVERIFY(cli->getServers().contains(QStringLiteral("srv-1")));
    QCOMPARE(cli->getSystem()->getMasterData().value("clientid").toString(), QStringLiteral("srv-1"));

    // The server learns the client.
    QTRY_VERIFY(!serverPresentation.isEmpty());
    QCOMPARE(serverPresentation.at(0).at(0).toString(), QStringLiteral("cli-1"));
    // The client presents itself to the fixed name own_server, since it cannot know the server's
    // id before the server has answered.
    QCOMPARE(serverPresentation.at(0).at(1).toString(), QStringLiteral("own_server"));
    QCOMPARE(serverPresentation.at(0).at(2).toBool(), true);
    QCOMPARE(content(serverPresentation, 0, 3).value("type").toString(), QStringLiteral("client"));
    // The signal alone is not enough: the client must also be stored under its id, with type,
    // version and online state taken from its record.
    const auto clients = srv->getClients();
    QVERIFY(clients.contains(QStringLiteral("cli-1")));
    QCOMPARE(clients.value(QStringLiteral("cli-1"))->getType(), QStringLiteral("client"));
    QCOMPARE(clients.value(QStringLiteral("cli-1"))->getVersionApp(), Version);
    QVERIFY(clients.value(QStringLiteral("cli-1"))->getConnected());

    // The records on the wire: the client's to own_server, the server's answer to the client.
    const int own = indexOfTopic(wire.messages(),
                                 "forward-bridge/local/1234/cli-1/own_server/connection/presentation");
    QVERIFY(own >= 0);
    const QJsonObject clientRecord = envelopeOf(wire.messages(), own).toObject();
    QCOMPARE(clientRecord.keys().size(), 11);
    QCOMPARE(clientRecord.value("type").toString(), QStringLiteral("client"));
    QCOMPARE(clientRecord.value("connected").toBool(), true);
    // Column 4 is the QoS the message arrived with; presentations have to go out at QoS 2.
    QCOMPARE(wire.messages().at(own).at(4).toInt(), 2);
    QVERIFY(indexOfTopic(wire.messages(), "forward-bridge/local/1234/srv-1/cli-1/connection/presentation")
            >= 0);

    // The client's master subscriptions, and "1" to the master once.
    QVERIFY(RoleTestKit::waitSubscribed(cli.get()));
    const QStringList clientTopics = RoleTestKit::subscriptionTopics(cli.get());
    // The expected topics cover the master's announcements, status for all clients and for this
    // one, and presentations addressed to this client. The topic is passed as the failure message
    // too, so a missing one is named in the output.
    for (const char *topic : {"forward-bridge/local/1234/srv-1/all_clients/master",
                              "local/1234/srv-1/all/status/#", "local/1234/srv-1/cli-1/status/#",
                              "cloud-bridge/local/1234/srv-1/cli-1/status/#",
                              "other-cloud-bridge/local/1234/srv-1/all/notification/#",
                              "remote-bridge/local/1234/+/cli-1/connection/presentation"})
        QVERIFY2(clientTopics.contains(QString::fromLatin1(topic)), topic);
    QTRY_COMPARE(ready.count(), 1);
    // The message is delivered with its full wire topic, and sender and destination are the two
    // ids inside it: cli-1 and srv-1.
    QCOMPARE(content(ready, 0, 0),
             (QJsonObject{{"payload", "1"},
                          {"topic", "forward-bridge/local/1234/cli-1/srv-1/command/client/ready"},
                          {"sender", "cli-1"},
                          {"destination", "srv-1"}}));
    QVERIFY(cli->isReadyAnnounced());

    // Every acknowledgement is in: a request behind them finds one "1" before it.
    QSignalSpy request(srv.get(), &protoserver_t::onRequestPersistentRequest);
    // The caller gives only the end of the topic; the client adds the bridge, the installation and
    // both ids. This request serves as a marker: once it arrives, an extra ready message sent
    // earlier would have been counted already.
    cli->publish(QJsonObject{{"topic", "request/DB/persistent"}, {"payload", QJsonObject{}}});
    QTRY_COMPARE(request.count(), 1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(clientPresentation.count(), 1);
    QVERIFY(unknown.isEmpty());
    cli->disconnection(false);
    srv->disconnection(false);
}

// ---- requests and status ---------------------------------------------------------------

void tst_roles_election::requestStatusRoundTrip_data()
{
    QTest::addColumn<QString>("requestTopic");
    QTest::addColumn<QByteArray>("requestSignal");
    QTest::addColumn<QString>("statusTopic");
    QTest::addColumn<QByteArray>("statusSignal");
    QTest::addColumn<QString>("destination");

    // Columns are request topic, server signal, status topic, client signal and destination. The
    // "/elements" ending checks that a longer topic still reaches the signal of its database and
    // comes through unshortened.
    QTest::newRow("persistent") << "request/DB/persistent/elements" << QByteArray("onRequestPersistentRequest")
                                << "status/DB/persistent/elements" << QByteArray("onDatabasePersistentStatus")
                                << "cli-2";
    QTest::newRow("realtime") << "request/DB/realtime" << QByteArray("onRequestRealtimeRequest")
                              << "status/DB/realtime" << QByteArray("onDatabaseRealtimeStatus") << "cli-2";
    QTest::newRow("presence simulation")
        << "request/DB/presencesimulation" << QByteArray("onRequestPresenceSimulationRequest")
        << "status/DB/presencesimulation" << QByteArray("onDatabasePresenceSimulationStatus") << "cli-2";
    QTest::newRow("command") << "request/DB/command" << QByteArray("onRequestCmd")
                             << "status/DB/command" << QByteArray("onDatabaseCommandStatus") << "cli-2";
    // Addressed to "all" instead of cli-2, so the status has to arrive through the client's
    // subscription for everyone. Its topic is also longer than that of the request it follows, by
    // "/items".
    QTest::newRow("status to all") << "request/DB/realtime" << QByteArray("onRequestRealtimeRequest")
                                   << "status/DB/realtime/items" << QByteArray("onDatabaseRealtimeStatus")
                                   << "all";
}

// Sends one request up and one status down for each data row, and spies on all four signals of
// each side, so that a message reaching a wrong signal is caught as well as a missing one.
void tst_roles_election::requestStatusRoundTrip()
{
    QFETCH(QString, requestTopic);
    QFETCH(QByteArray, requestSignal);
    QFETCH(QString, statusTopic);
    QFETCH(QByteArray, statusSignal);
    QFETCH(QString, destination);

    Session s;
    QVERIFY(openSession(s, QStringLiteral("srv-2"), QStringLiteral("cli-2")));
    RawPeer wire;
    QVERIFY(wire.open(*m_broker, QStringLiteral("wire-2")));
    QVERIFY(wire.watch(QStringLiteral("forward-bridge/local/1234/cli-2/srv-2/request/#")));

    const QByteArray requests[] = {"onRequestPersistentRequest", "onRequestRealtimeRequest",
                                   "onRequestPresenceSimulationRequest", "onRequestCmd"};
    const QByteArray statuses[] = {"onDatabasePersistentStatus", "onDatabaseRealtimeStatus",
                                   "onDatabasePresenceSimulationStatus", "onDatabaseCommandStatus"};
    // The vectors own the spies by pointer, so the two raw pointers picked out in the loops stay
    // valid when a vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> requestSpies, statusSpies;
    QSignalSpy *requestSpy = nullptr, *statusSpy = nullptr;
    for (const QByteArray &name : requests) {
        // The same text the SIGNAL macro would produce: a leading "2" marks a signal. For
        // "onRequestCmd" it becomes "2onRequestCmd(QJsonObject)". The string form is needed
        // because the names come from the data table.
        requestSpies.push_back(std::make_unique<QSignalSpy>(s.server.get(), "2" + name + "(QJsonObject)"));
        if (name == requestSignal)
            requestSpy = requestSpies.back().get();
    }
    for (const QByteArray &name : statuses) {
        statusSpies.push_back(std::make_unique<QSignalSpy>(s.client.get(), "2" + name + "(QJsonObject)"));
        if (name == statusSignal)
            statusSpy = statusSpies.back().get();
    }
    // Guards against a row that names a signal missing from the lists, which leaves a null
    // pointer, or one the role does not have, which leaves an invalid spy.
    QVERIFY(requestSpy && requestSpy->isValid() && statusSpy && statusSpy->isValid());

    // Reached as the network manager reaches them: queued, by name.
    const QJsonObject body{{"key", "k1"}, {"list", QJsonArray{1, 2}}};
    // A true result says only that the method was found by name and the call queued; publish
    // itself runs once the event loop turns in the wait below.
    QVERIFY(QMetaObject::invokeMethod(
        s.client.get(), "publish", Qt::QueuedConnection,
        Q_ARG(QJsonObject, (QJsonObject{{"topic", requestTopic}, {"payload", body}, {"extra", true}}))));
    QTRY_COMPARE(requestSpy->count(), 1);
    // Payload and unknown fields such as "extra" pass through untouched, the topic is back to the
    // short form the caller gave, and the client has added sender and destination.
    QCOMPARE(requestSpy->at(0).at(0).toJsonObject(),
             (QJsonObject{{"payload", body},
                          {"extra", true},
                          {"topic", requestTopic},
                          {"sender", "cli-2"},
                          {"destination", "srv-2"}}));
    // Exactly one for the expected signal and zero for the other three.
    for (const auto &spy : requestSpies)
        QCOMPARE(spy->count(), spy.get() == requestSpy ? 1 : 0);
    QTRY_COMPARE(wire.messages().count(), 1);
    QCOMPARE(wire.messages().at(0).at(1).toString(),
             QStringLiteral("forward-bridge/local/1234/cli-2/srv-2/") + requestTopic);
    QCOMPARE(wire.messages().at(0).at(4).toInt(), 2);

    // The answer goes at QoS 2 whatever the caller asks.
    const QJsonObject answer{{"value", 42}, {"topic", "overwritten"}};
    // The type in the first Q_ARG of the QoS is written with its full namespace. Where Qt matches
    // arguments by the written type name, the cu alias would not be recognised.
    QVERIFY(QMetaObject::invokeMethod(
        s.server.get(), "eventPublish", Qt::QueuedConnection,
        Q_ARG(QJsonObject, (QJsonObject{{"topic", statusTopic}, {"payload", answer}, {"destination", destination}})),
        Q_ARG(comunication::utility::qos_t, cu::QOS_0), Q_ARG(bool, false)));
    QTRY_COMPARE(statusSpy->count(), 1);
    QCOMPARE(statusSpy->at(0).at(0).toJsonObject(),
             (QJsonObject{{"payload", answer},
                          {"topic", statusTopic},
                          {"sender", "srv-2"},
                          {"destination", destination}}));
    for (const auto &spy : statusSpies)
        QCOMPARE(spy->count(), spy.get() == statusSpy ? 1 : 0);
    QVERIFY(s.clientMasterError->isEmpty());
}

// ---- no master -------------------------------------------------------------------------

void tst_roles_election::noMasterNothingSent()
{
    RoleTestKit::clearLog();
    RawPeer wire;
    QVERIFY(wire.open(*m_broker, QStringLiteral("wire-3")));
    // Covers whatever this client sends on the forward bridge, to any destination, so a request
    // that slipped out would show up here.
    QVERIFY(wire.watch(QStringLiteral("forward-bridge/local/1234/cli-3/#")));
    auto cli = client(QStringLiteral("cli-3"));
    QSignalSpy masterError(cli.get(), &protobase_t::onMasterIdError);
    QVERIFY(RoleTestKit::connectRole(cli.get()));
    QTRY_COMPARE(wire.messages().count(), 1); // its presentation to own_server
    QVERIFY(RoleTestKit::waitSubscribed(cli.get()));

    const QJsonObject packet{{"topic", "request/DB/persistent"}, {"payload", QJsonObject{{"k", 1}}}};
    // With no master there is no destination to put into the topic. The client must refuse at
    // once, which is why the count is checked without a wait, and hand the caller's packet back
    // unchanged in the signal.
    cli->publish(packet);
    QCOMPARE(masterError.count(), 1);
    QCOMPARE(masterError.at(0).at(0).toJsonObject(), packet);
    // The refused packet must not be kept for later either: nothing may wait in the list of
    // publications.
    QVERIFY(cli->getMessages()->getPublications().isEmpty());
    QVERIFY(RoleTestKit::logText().contains(QStringLiteral("No master id")));

    // Publications leave in order: the next one arrives right behind the first.
    cli->publish_presentation(QStringLiteral("own_server"));
    QTRY_COMPARE(wire.messages().count(), 2);
    // A third would come through the broker at a time nothing here marks:
    // looked for over a window.
    QTest::qWait(TestTime::window(100));
    QCOMPARE(wire.messages().count(), 2);
    QVERIFY(wire.messages().at(1).at(1).toString().endsWith(QStringLiteral("/connection/presentation")));
    cli->disconnection(false);
}

// ---- step-down and master changes ---------------------------------------------------------

void tst_roles_election::stepDownAndReturn()
{
    Session s;
    QVERIFY(openSession(s, QStringLiteral("srv-4"), QStringLiteral("cli-4")));
    // The log is searched for text further down, so lines from building the session must be gone
    // first.
    RoleTestKit::clearLog();
    RawPeer control;
    QVERIFY(control.open(*m_broker, QStringLiteral("ctl-4")));
    QVERIFY(control.watch(QStringLiteral("forward-bridge/local/1234/srv-4/all_clients/master")));
    // Created after the session is up, so these counts start from zero and leave out the first
    // election.
    QSignalSpy clientMaster(s.client->getSystem(), &cu::system_t::changeMasterIdEvent);
    QSignalSpy serverMaster(s.server->getSystem(), &cu::system_t::changeMasterIdEvent);

    // A master message naming another server: the master steps down and says so.
    control.publish("local/1234/ctl-4/srv-4/master", R"({"d":{"masterid":"srv-other"}})");
    QTRY_COMPARE(control.messages().count(), 1);
    // The announcement carries the id of the server that steps down, srv-4, and not that of the
    // new master it was given.
    QCOMPARE(envelopeOf(control.messages(), 0), QJsonValue(QJsonObject{{"masterid", "srv-4"}}));
    QTRY_COMPARE(clientMaster.count(), 1);
    // The client does not move on to srv-other, which has never presented itself; it falls back to
    // an empty id, meaning no master.
    QCOMPARE(clientMaster.at(0).at(0).toString(), QString());
    QCOMPARE(s.client->getServerId(), QString());
    QCOMPARE(serverMaster.count(), 1);
    QCOMPARE(serverMaster.at(0).at(0).toString(), QStringLiteral("srv-other"));
    QVERIFY(!s.server->isMaster());
    // Unsubscribing takes a while on both sides, hence the waits: the server gives up the topics
    // it holds as master, the client those that name srv-4.
    QTRY_VERIFY(!RoleTestKit::subscriptionTopics(s.server.get()).contains("forward-bridge/local/1234/#"));
    QTRY_VERIFY(!anyContains(RoleTestKit::subscriptionTopics(s.client.get()), "/srv-4/"));
    // A client whose master stepped down must behave like one that never had a master and report
    // the error.
    s.client->publish(QJsonObject{{"topic", "request/DB/realtime"}, {"payload", 1}});
    QCOMPARE(s.clientMasterError->count(), 1);
    QCOMPARE(s.clientPresentation->count(), 1); // a step-down is no presentation

    // Named master again: it presents itself, the client follows, "1" once more.
    control.publish("local/1234/ctl-4/srv-4/master", R"({"d":{"masterid":"srv-4"}})");
    QTRY_COMPARE(s.clientPresentation->count(), 2);
    // The returning master presents itself to "all", unlike the first time, when it answered this
    // one client.
    QCOMPARE(s.clientPresentation->at(1).at(1).toString(), QStringLiteral("all"));
    QVERIFY(s.server->isMaster());
    QCOMPARE(s.client->getServerId(), QStringLiteral("srv-4"));
    QTRY_COMPARE(s.serverReady->count(), 2);

    // The same id again changes nothing; a master message naming another id
    // on the master's own topic does not move the client.
    control.publish("local/1234/ctl-4/srv-4/master", R"({"d":{"masterid":"srv-4"}})");
    control.publish("forward-bridge/local/1234/srv-4/all_clients/master", R"({"d":{"masterid":"srv-9"}})");
    // Neither message has a visible effect, so the log lines are the only sign that both were
    // handled. Only after that do the unchanged values below prove anything.
    QTRY_VERIFY(RoleTestKit::logText().contains(QStringLiteral("Ignore same masterid: srv-4")));
    QTRY_VERIFY(RoleTestKit::logText().contains(QStringLiteral("Ignore my master is srv-4")));
    QCOMPARE(s.client->getServerId(), QStringLiteral("srv-4"));
    // The two changes are to srv-other and back to srv-4; the repeated srv-4 must not add a third.
    QCOMPARE(serverMaster.count(), 2);
}

void tst_roles_election::masterChange()
{
    Session s;
    QVERIFY(openSession(s, QStringLiteral("srv-5"), QStringLiteral("cli-5")));
    RoleTestKit::clearLog();
    // A second default master joins while srv-5 is still connected and followed.
    auto second = server(QStringLiteral("srv-6"), true);
    QSignalSpy secondReady(second.get(), &protoserver_t::onClientReady);
    QVERIFY(RoleTestKit::connectRole(second.get()));

    // The later server that claims mastership wins; all master topics move.
    QTRY_COMPARE(s.clientPresentation->count(), 2);
    QCOMPARE(s.clientPresentation->at(1).at(0).toString(), QStringLiteral("srv-6"));
    QCOMPARE(s.client->getServerId(), QStringLiteral("srv-6"));
    // The ready message is due once per master: the client announces itself anew to srv-6 although
    // srv-5 already had its "1".
    QTRY_COMPARE(secondReady.count(), 1);
    QCOMPARE(content(secondReady, 0, 0).value("destination").toString(), QStringLiteral("srv-6"));
    // Old topics have to go as well as new ones come; otherwise the client would still receive
    // status from srv-5.
    QTRY_VERIFY(!anyContains(RoleTestKit::subscriptionTopics(s.client.get()), "/srv-5/"));
    QVERIFY(anyContains(RoleTestKit::subscriptionTopics(s.client.get()), "/srv-6/cli-5/status/#"));

    // Two servers on the forward bridge of one broker: neither stores the other.
    QTRY_VERIFY(RoleTestKit::logText().contains(
        QStringLiteral("Many server on same broker: forward-bridge/local/1234/srv-6/all/connection/presentation")));
    QVERIFY(s.server->getServers().isEmpty());
    QVERIFY(second->getServers().isEmpty());

    QSignalSpy status(s.client.get(), &protobase_t::onDatabaseRealtimeStatus);
    // Proves that the moved subscriptions work: a status from the new master arrives, with srv-6
    // as its sender.
    second->eventPublish(QJsonObject{{"topic", "status/DB/realtime"}, {"payload", 6}, {"destination", "cli-5"}},
                         cu::QOS_2, false);
    QTRY_COMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toJsonObject().value("sender").toString(), QStringLiteral("srv-6"));
    // This server is not part of the Session, whose destructor takes care of srv-5 and the client
    // only.
    second->disconnection(false);
}

void tst_roles_election::masterBySetMaster()
{
    RoleTestKit::clearLog();
    // Not connected: only remembered for the next connection.
    auto later = server(QStringLiteral("srv-later"), false);
    // Without a connection setMaster changes just the default: isDefaultMaster turns true while
    // isMaster stays false.
    later->setMaster();
    QVERIFY(later->isDefaultMaster());
    QVERIFY(!later->isMaster());

    auto srv = server(QStringLiteral("srv-7"), false);
    QSignalSpy connection(srv.get(), &protoserver_t::onConnection);
    QSignalSpy serverPresentation(srv.get(), &protobase_t::on_Presentation);
    QVERIFY(RoleTestKit::connectRole(srv.get()));
    QCOMPARE(connection.count(), 1);
    QVERIFY(!srv->isMaster());
    // One fragment covers the forward, remote and cloud topics, as all three end in
    // "-bridge/local/1234/#".
    QVERIFY(!anyContains(RoleTestKit::subscriptionTopics(srv.get()), "-bridge/local/1234/#"));
    QVERIFY(RoleTestKit::logText().contains(QStringLiteral("Master is not assigned")));
    QVERIFY(RoleTestKit::waitSubscribed(srv.get()));

    auto cli = client(QStringLiteral("cli-7"));
    QSignalSpy clientPresentation(cli.get(), &protobase_t::on_Presentation);
    QVERIFY(RoleTestKit::connectRole(cli.get()));
    // Known, answered, not followed: it does not claim mastership.
    QTRY_VERIFY(cli->getServers().contains(QStringLiteral("srv-7")));
    QTRY_VERIFY(srv->getClients().contains(QStringLiteral("cli-7")));
    QCOMPARE(cli->getServerId(), QString());
    QVERIFY(clientPresentation.isEmpty());
    QVERIFY(serverPresentation.isEmpty());
    QVERIFY(RoleTestKit::waitSubscribed(cli.get()));

    // On a connected server the same call takes effect at once, so isMaster is checked without
    // waiting; only the client needs time to hear of it.
    srv->setMaster();
    QVERIFY(srv->isMaster());
    QTRY_COMPARE(clientPresentation.count(), 1);
    QCOMPARE(clientPresentation.at(0).at(0).toString(), QStringLiteral("srv-7"));
    QCOMPARE(clientPresentation.at(0).at(1).toString(), QStringLiteral("all"));
    QCOMPARE(cli->getServerId(), QStringLiteral("srv-7"));
    QVERIFY(RoleTestKit::subscriptionTopics(srv.get()).contains("forward-bridge/local/1234/#"));
    // Its own record as master data, without a nested one.
    QCOMPARE(srv->getSystem()->getMasterData().value("clientid").toString(), QStringLiteral("srv-7"));
    // The master data is the server's own record here, so a copy that included its master data
    // would contain itself.
    QVERIFY(!srv->getSystem()->getMasterData().contains("masterData"));
    cli->disconnection(false);
    srv->disconnection(false);
}

void tst_roles_election::disconnectionClearsMaster()
{
    Session s;
    QVERIFY(openSession(s, QStringLiteral("srv-8"), QStringLiteral("cli-8")));
    // The spy starts after the session is up, so the one signal it counts belongs to the
    // disconnection below.
    QSignalSpy clientDown(s.client.get(), &protobase_t::onBrokerDisconnection);
    s.client->disconnection(false);
    QTRY_COMPARE(clientDown.count(), 1);
    QCOMPARE(s.client->getServerId(), QString());
    QVERIFY(s.client->getServers().isEmpty());
    // The ready flag has to fall together with the master, or the client would count as announced
    // to a master it no longer has.
    QVERIFY(!s.client->isReadyAnnounced());

    // The server forgets its clients and keeps its mastership.
    QSignalSpy serverDown(s.server.get(), &protobase_t::onBrokerDisconnection);
    s.server->disconnection(false);
    QTRY_COMPARE(serverDown.count(), 1);
    QVERIFY(s.server->getClients().isEmpty());
    // Unlike the client, which loses its master with the connection, a server's mastership is its
    // own state and outlasts it.
    QVERIFY(s.server->isMaster());
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_roles_election)
#include "tst_roles_election.moc"
