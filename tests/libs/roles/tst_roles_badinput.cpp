// Bad input on every topic a role receives, through a real broker: logged
// and ignored. Every signal of the role is watched; only the unknown-message
// signal may fire where a row says so, and for the sentinel behind each row.
#include "MosquittoBroker.h"
#include "RawPeer.h"
#include "RoleTestKit.h"

#include "protoclient_t.h"
#include "protoclientpairing_t.h"
#include "protoserver_t.h"

#include <QMetaMethod>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using namespace comunication;
namespace cu = comunication::utility;

namespace {
const QString Version = QStringLiteral("2.0.0");
// Well-formed topic for installation 1234 whose last level is no known command, so a role answers
// it with the unknown-message signal. Published after a row's message, it marks the point where
// that message has been handled.
const QString Sentinel = QStringLiteral("local/1234/sentinel/all/sentinel");
}

// The tests share one broker, started in initTestCase, and build a fresh endpoint for each data
// row. ignored() sends bad messages to a connected role, idRefused() tries ids at connect, and
// panelSimulatorRefusesId() checks the same refusal texts on the error output of a separate
// program.
class tst_roles_badinput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void ignored_data();
    void ignored();
    void idRefused_data();
    void idRefused();
    void panelSimulatorRefusesId_data();
    void panelSimulatorRefusesId();

private:
    std::unique_ptr<MosquittoBroker> m_broker;
    // Counts the rows of ignored() and is appended to the client ids. An MQTT broker drops an
    // existing connection when another client arrives with the same id, so rows must not share
    // one.
    int m_run = 0;
};

// When a check fails here, Qt Test runs none of the test functions, so they can rely on m_broker
// being set and started.
void tst_roles_badinput::initTestCase()
{
    QVERIFY(RoleTestKit::initLogs());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
}

void tst_roles_badinput::cleanup()
{
    // Delivers pending deleteLater() calls between rows. Such events need this explicit type when
    // no event loop returns control, and without it objects of one row could live on into the
    // next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Columns: role picks the endpoint class, topic and payload are published as they stand, logged is
// a part of the log text that must appear, and unknown is how many unknown-message signals the row
// itself causes, 0 or 1, without the sentinel.
void tst_roles_badinput::ignored_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("unknown");

    const QString present = QStringLiteral("forward-bridge/local/1234/srv-x/all/connection/presentation");
    const QString notCompliant = QStringLiteral("Internal error not complient packet for ");
    // The fields are valid but stand at the top level; the rows below that vary one field wrap
    // them in the "d" object, so this one fails on the envelope alone.
    QTest::newRow("client: presentation without envelope")
        << "client" << present
        << QByteArray(R"({"clientid":"srv-x","type":"server","connected":true,"masterid":"srv-x"})")
        << notCompliant + "srv-x" << 0;
    QTest::newRow("client: presentation not json") << "client" << present << QByteArray("not json")
                                                  << notCompliant + "srv-x" << 0;
    QTest::newRow("client: presentation connected as text")
        << "client" << present
        << QByteArray(R"({"d":{"clientid":"srv-x","type":"server","connected":"yes","masterid":"srv-x"}})")
        << notCompliant + "srv-x" << 0;
    QTest::newRow("client: presentation client id as number")
        << "client" << present << QByteArray(R"({"d":{"clientid":7,"type":"server","connected":true}})")
        << notCompliant + "srv-x" << 0;
    QTest::newRow("client: presentation without type")
        << "client" << present << QByteArray(R"({"d":{"clientid":"srv-x","connected":true}})")
        << notCompliant + "srv-x" << 0;
    // The topic names srv-x as sender, the payload srv-y. The expected line ends with the
    // payload's id, whereas the row with the number 7 as client id expects the topic's srv-x.
    QTest::newRow("client: presentation id is not the sender")
        << "client" << present
        << QByteArray(R"({"d":{"clientid":"srv-y","type":"server","connected":true,"masterid":"srv-y"}})")
        << notCompliant + "srv-y" << 0;
    QTest::newRow("client: presentation masterData as text")
        << "client" << present
        << QByteArray(R"({"d":{"clientid":"srv-x","type":"server","connected":true,"masterid":"srv-x","masterData":"x"}})")
        << notCompliant + "srv-x" << 0;
    QTest::newRow("client: presentation from a client")
        << "client" << present << QByteArray(R"({"d":{"clientid":"srv-x","type":"client","connected":true}})")
        << "Anomaly, the client should not receive messages presentation from another client" << 0;
    QTest::newRow("client: master without masterid")
        << "client" << "forward-bridge/local/1234/srv-x/all_clients/master" << QByteArray(R"({"d":{}})")
        << "Master id is void" << 0;
    // A master id of the wrong type is expected to end like an absent one, with the same log line
    // as the row above.
    QTest::newRow("client: master id as number")
        << "client" << "forward-bridge/local/1234/srv-x/all_clients/master"
        << QByteArray(R"({"d":{"masterid":3}})") << "Master id is void" << 0;
    QTest::newRow("client: status not an object")
        << "client" << "local/1234/srv-x/all/status/DB/persistent" << QByteArray(R"({"d":"text"})")
        << "Status message without an object, ignored" << 0;
    QTest::newRow("client: status without envelope")
        << "client" << "local/1234/srv-x/all/status/DB/command" << QByteArray(R"({"payload":1})")
        << "Status message without an object, ignored" << 0;
    // The topic has the right form and installation, and just its last level is unknown. The
    // signal therefore fires for the row and again for the sentinel, two in total.
    QTest::newRow("client: unknown command")
        << "client" << "local/1234/srv-x/all/whatever" << QByteArray(R"({"d":1})")
        << "Message unknown: local/1234/srv-x/all/whatever" << 1;
    // Splitting at "/" gives four levels, which is refused for its length before the command
    // matters.
    QTest::newRow("client: four parts") << "client" << "local/1234/a/b" << QByteArray("{}")
                                        << "Message error length: local/1234/a/b" << 0;
    // The trailing slash adds a fifth, empty level, so this topic gets past the length check of
    // the row above and is refused as an unknown topic instead.
    QTest::newRow("client: empty command") << "client" << "local/1234/a/b/" << QByteArray(R"({"d":1})")
                                           << "Unknown topic not processing messsage: local/1234/a/b/" << 0;
    // The endpoint is set up for installation 1234; this message for 9999 reaches it through the
    // "#" subscription made in ignored().
    QTest::newRow("client: other installation")
        << "client" << "local/9999/a/b/c" << QByteArray(R"({"d":1})")
        << "Unknown topic not processing messsage: local/9999/a/b/c" << 0;
    QTest::newRow("client: unknown bridge name")
        << "client" << "weird-bridge/local/1234/a/b/c" << QByteArray(R"({"d":1})")
        << "Unknown topic not processing messsage: weird-bridge/local/1234/a/b/c" << 0;

    // Sender cli-x, addressed to own_server: the direction in which a client presents itself to
    // its server, the reverse of the srv-x topic used for the client rows.
    const QString fromClient = QStringLiteral("forward-bridge/local/1234/cli-x/own_server/connection/presentation");
    QTest::newRow("server: presentation connected as number")
        << "server" << fromClient << QByteArray(R"({"d":{"clientid":"cli-x","type":"client","connected":1}})")
        << "Internal error not complient packet from: cli-x" << 0;
    QTest::newRow("server: presentation without envelope")
        << "server" << fromClient << QByteArray(R"({"clientid":"cli-x","type":"client","connected":true})")
        << "Internal error not complient packet from: cli-x" << 0;
    QTest::newRow("server: request not an object")
        << "server" << "forward-bridge/local/1234/cli-x/all_servers/request/DB/persistent"
        << QByteArray(R"({"d":[1,2]})") << "Request without an object, ignored" << 0;
    QTest::newRow("server: request without envelope")
        << "server" << "forward-bridge/local/1234/cli-x/all/request/DB/command" << QByteArray("[]")
        << "Request without an object, ignored" << 0;
    QTest::newRow("server: ready with an object")
        << "server" << "forward-bridge/local/1234/cli-x/own_server/command/client/ready"
        << QByteArray(R"({"d":{"a":1}})") << "Client ready message is neither" << 0;
    QTest::newRow("server: ready without envelope")
        << "server" << "forward-bridge/local/1234/cli-x/own_server/command/client/ready" << QByteArray("1")
        << "Client ready message is neither" << 0;
    // From here three rows address srv-other, while the endpoint is called srv-bad plus a number.
    // Their payloads have the envelope, so it is the addressee that makes the server ignore them.
    QTest::newRow("server: request for another server")
        << "server" << "forward-bridge/local/1234/cli-x/srv-other/request/DB/persistent"
        << QByteArray(R"({"d":{"payload":1}})") << "Request for another endpoint, ignored" << 0;
    QTest::newRow("server: ready for another server")
        << "server" << "forward-bridge/local/1234/cli-x/srv-other/command/client/ready"
        << QByteArray(R"({"d":"1"})") << "Client ready message for another endpoint, ignored" << 0;
    QTest::newRow("server: presentation for another server")
        << "server" << "forward-bridge/local/1234/cli-x/srv-other/connection/presentation"
        << QByteArray(R"({"d":{"clientid":"cli-x","type":"client","connected":true}})")
        << "Presentation for another endpoint, ignored" << 0;
    QTest::newRow("server: empty master id")
        << "server" << "local/1234/ctl/srv-bad/master" << QByteArray(R"({"d":{"masterid":""}})")
        << "Master id is void" << 0;
    QTest::newRow("server: step-down notice of another server")
        << "server" << "forward-bridge/local/1234/srv-y/all_clients/master"
        << QByteArray(R"({"d":{"masterid":"srv-y"}})") << "Step-down notice for the clients, ignored" << 0;
    // The two slashes in a row leave the level of the pairing code empty.
    QTest::newRow("server: pairing request without a code")
        << "server" << "forward-bridge/local//pairing/request" << QByteArray(R"({"d":{"payload":{}}})")
        << "Token not match!" << 0;
    QTest::newRow("server: unknown command")
        << "server" << "local/1234/cli-x/srv-bad/whatever" << QByteArray(R"({"d":null})")
        << "Message unknown: local/1234/cli-x/srv-bad/whatever" << 1;

    QTest::newRow("pairing: answer not an object")
        << "pairing" << "forward-bridge/local/PC1/pairing/response" << QByteArray(R"({"d":"text"})")
        << "Pairing answer is not an object, ignored" << 0;
    QTest::newRow("pairing: answer without envelope")
        << "pairing" << "cloud-bridge/local/PC1/pairing/response" << QByteArray(R"({"payload":{}})")
        << "Pairing answer is not an object, ignored" << 0;
    // ignored() subscribes the pairing client with code PC1, so PC2 does not match and the topic
    // counts as unknown, without the unknown-message signal.
    QTest::newRow("pairing: answer for another code")
        << "pairing" << "forward-bridge/local/PC2/pairing/response" << QByteArray(R"({"d":{}})")
        << "Unknown topic not processing messsage: forward-bridge/local/PC2/pairing/response" << 0;
    // A master message that a client or server would act on; the pairing client does not know it
    // and reports it through the signal.
    QTest::newRow("pairing: protocol message")
        << "pairing" << "local/1234/srv-x/all/master" << QByteArray(R"({"d":{"masterid":"x"}})")
        << "Message unknown: local/1234/srv-x/all/master" << 1;
}

// Builds the role, spies on its signals, connects it, and lets a second client publish the row's
// message followed by the sentinel. Once the sentinel has come through, the log must hold the
// expected text and the signal counts must match, so an absent log line and a stray signal both
// fail the row.
void tst_roles_badinput::ignored()
{
    QFETCH(QString, role);
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QString, logged);
    QFETCH(int, unknown);
    RoleTestKit::clearLog();

    const QJsonObject settings = m_broker->settings(false, true, QStringLiteral("1234"));
    const QString suffix = QString::number(++m_run);
    std::unique_ptr<protobase_t> endpoint;
    if (role == QLatin1String("client"))
        endpoint = std::make_unique<protoclient_t>(Version, settings, "cli-bad" + suffix, false);
    else if (role == QLatin1String("server"))
        endpoint = std::make_unique<protoserver_t>(Version, settings, true, "srv-bad" + suffix, false);
    else
        endpoint = std::make_unique<protoclientpairing_t>(Version, settings, false);

    // Every signal the role declares or inherits from the engine.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = endpoint->metaObject();
    // Starting at QObject's own method count skips destroyed and objectNameChanged. The spies are
    // made before connecting, so the connection signals are counted as well.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(endpoint.get(), method));
    }
    // Guards the enumeration: with too few spies the count check at the end would pass without
    // having watched much.
    QVERIFY(spies.size() >= 12);

    QVERIFY(RoleTestKit::connectRole(endpoint.get(), role != QLatin1String("pairing")));
    if (auto *pairing = qobject_cast<protoclientpairing_t *>(endpoint.get()))
        pairing->subscribe_pairing(true, QStringLiteral("PC1"));
    // Subscribes to everything, so that the role also receives topics it would not ask for itself,
    // such as those of another installation or server. The wait then covers this subscription too.
    endpoint->subscribe(QStringLiteral("#"), cu::QOS_2);
    QVERIFY(RoleTestKit::waitSubscribed(endpoint.get()));
    // True just for a server whose master id is its own id; for the client and the pairing role
    // the cast gives null and the value is false.
    const bool wasMaster = qobject_cast<protoserver_t *>(endpoint.get())
                           && endpoint->getSystem()->getMasterId() == endpoint->getSystem()->getClientid();

    RawPeer peer;
    QVERIFY(peer.open(*m_broker, "bad-peer" + suffix));
    QVERIFY(peer.publish(topic, payload));
    // Same publisher and same QoS 2 as the row's message, so MQTT ordering brings the sentinel in
    // after it.
    QVERIFY(peer.publish(Sentinel, R"({"d":"end"})"));

    QSignalSpy *unknownSpy = nullptr;
    for (const auto &spy : spies) {
        // QSignalSpy::signal() returns the normalized signature, so this text must match the
        // declaration exactly, without spaces. When the signal's parameters change, the check
        // after the loop fails instead of a null pointer being used.
        if (spy->signal() == QByteArray("on_Unknown(QString,QJsonValue,int,bool)"))
            unknownSpy = spy.get();
    }
    QVERIFY(unknownSpy);
    // Looks at the last signal rather than at the count, because a row with unknown 1 produces a
    // signal before the sentinel does.
    QTRY_VERIFY(!unknownSpy->isEmpty() && unknownSpy->last().at(0).toString() == Sentinel);
    QVERIFY2(RoleTestKit::logText().contains(logged), qPrintable(logged));
    for (const auto &spy : spies) {
        // Silence is the default. The unknown-message spy expects the row's own count plus the
        // sentinel, so 1 + 1 = 2 for "client: unknown command" and 0 + 1 = 1 for a presentation
        // row. The connection signals expect 1: a second would mean that the bad input led to a
        // reconnect.
        int expected = 0;
        if (spy.get() == unknownSpy)
            expected = unknown + 1;
        else if (spy->signal().startsWith("onBrokerConnection(") || spy->signal() == "onConnection()")
            expected = 1;
        QVERIFY2(spy->count() == expected, spy->signal().constData());
    }
    // The sentinel comes last, so the first signal belongs to the row's message.
    if (unknown > 0)
        QCOMPARE(unknownSpy->at(0).at(0).toString(), topic);
    // Still the endpoint it was.
    QVERIFY(endpoint->connected());
    if (wasMaster)
        QCOMPARE(endpoint->getSystem()->getMasterId(), endpoint->getSystem()->getClientid());
    // An endpoint that was not master must still have no master id. This catches a malformed
    // presentation or master message that was logged but adopted all the same.
    QCOMPARE(endpoint->getSystem()->getMasterId().isEmpty(), !wasMaster);
    endpoint->disconnection(false);
}

// Rows with a refusal text expect connect to return 3; rows with an empty one expect an accepted
// connection. The installation rows keep the client id good and the other way round, so the text
// shows which id was at fault.
void tst_roles_badinput::idRefused_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("installation");
    QTest::addColumn<QString>("clientId");
    // The start of the refusal, naming the id and the character; empty where
    // the ids are accepted.
    QTest::addColumn<QString>("refusal");

    QTest::newRow("installation with +")
        << "server" << "12+34" << "srv-id" << R"(Installation id "12+34" holds the MQTT wildcard "+" (U+002B))";
    QTest::newRow("installation with #")
        << "client" << "12#34" << "cli-id" << R"(Installation id "12#34" holds the MQTT wildcard "#" (U+0023))";
    QTest::newRow("installation with /")
        << "client" << "12/34" << "cli-id" << R"(Installation id "12/34" holds the character "/" (U+002F))";
    QTest::newRow("installation with a blank")
        << "server" << "my house" << "srv-id" << R"(Installation id "my house" holds the character " " (U+0020))";
    QTest::newRow("installation with *")
        << "client" << "12*" << "cli-id" << R"(Installation id "12*" holds the character "*" (U+002A))";
    QTest::newRow("installation with %")
        << "server" << "50%" << "srv-id" << R"(Installation id "50%" holds the character "%" (U+0025))";
    // An ordinary literal, because "\t" would stay two characters in a raw string. The tab appears
    // inside the quoted id but not between the quotes for the character, so the code point U+0009
    // is what names it.
    QTest::newRow("installation with a tab")
        << "client" << "12\t34" << "cli-id" << "Installation id \"12\t34\" holds the character \"\" (U+0009)";
    QTest::newRow("client id with +")
        << "client" << "1234" << "cli+1" << R"(Client id "cli+1" holds the MQTT wildcard "+" (U+002B))";
    QTest::newRow("client id with #")
        << "server" << "1234" << "srv#1" << R"(Client id "srv#1" holds the MQTT wildcard "#" (U+0023))";
    QTest::newRow("client id with a blank")
        << "client" << "1234" << "office pc" << R"(Client id "office pc" holds the character " " (U+0020))";
    QTest::newRow("client id with /")
        << "server" << "1234" << "srv/1" << R"(Client id "srv/1" holds the character "/" (U+002F))";
    // Underscore, dot, parentheses, "@", a non-ASCII letter, hyphen and colon are accepted, so the
    // check must not be narrowed to ASCII letters and digits.
    QTest::newRow("unusual but allowed ids") << "client" << "Haus_1.(a)" << "cli@Büro-1:x" << "";
    QTest::newRow("empty installation id") << "server" << "" << "srv-empty" << "";
    // Pairing topics carry the pairing code, never these ids.
    QTest::newRow("pairing client") << "pairing" << "my house" << "" << "";
}

// An id that topics cannot carry is refused before anything reaches the
// broker, with the character named; a role with good ids connects.
void tst_roles_badinput::idRefused()
{
    QFETCH(QString, role);
    QFETCH(QString, installation);
    QFETCH(QString, clientId);
    QFETCH(QString, refusal);
    RoleTestKit::clearLog();

    // The installation id travels in the settings, the client id through the constructor. The
    // pairing client takes no client id, but its settings still hold the installation id that must
    // not stop it.
    const QJsonObject settings = m_broker->settings(false, true, installation);
    std::unique_ptr<protobase_t> endpoint;
    if (role == QLatin1String("client"))
        endpoint = std::make_unique<protoclient_t>(Version, settings, clientId, false);
    else if (role == QLatin1String("server"))
        endpoint = std::make_unique<protoserver_t>(Version, settings, true, clientId, false);
    else
        endpoint = std::make_unique<protoclientpairing_t>(Version, settings, false);

    const QString fault = endpoint->idFault();
    QSignalSpy answers(endpoint.get(), &protobase_t::onBrokerConnection);
    const int rc = endpoint->connect(QString(), role != QLatin1String("pairing"));
    if (refusal.isEmpty()) {
        QCOMPARE(fault, QString());
        QCOMPARE(rc, 0);
        // An accepted connection is answered by the broker through the event loop, hence the
        // retrying compare; a refusal is checked without waiting.
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(answers.at(0).at(0).toInt(), 0);
        endpoint->disconnection(false);
        return;
    }
    // The row holds just the beginning of the text, so the wording after the code point can change
    // without touching the table.
    QVERIFY2(fault.startsWith(refusal), qPrintable(fault));
    // Refused as a connection result, once, without a connection attempt.
    QCOMPARE(rc, 3);
    // Read straight after connect() returned, with no event loop in between: the refusal has to be
    // emitted during the call itself.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.at(0).at(0).toInt(), 3);
    QVERIFY(!endpoint->connected());
    QVERIFY2(RoleTestKit::logText().contains(QStringLiteral("Not connecting: ") + fault), qPrintable(fault));
}

// The arguments are appended to the broker options, and named is the text expected right after
// "start: " on the error output.
void tst_roles_badinput::panelSimulatorRefusesId_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("installation id with +") << QStringList{"--installation-id", "12+34"}
                                            << R"(Installation id "12+34" holds the MQTT wildcard "+" (U+002B))";
    QTest::newRow("server id with a blank") << QStringList{"--server-id", "panel one"}
                                            << R"(Client id "panel one" holds the character " " (U+0020))";
}

// The panel simulator says why it does not start.
void tst_roles_badinput::panelSimulatorRefusesId()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QProcess panel;
    // The macro must expand to a string literal with the program's path, since QStringLiteral
    // accepts nothing else. Host, port and login are those of the running broker, so the bad id is
    // left as the reason not to start.
    panel.start(QStringLiteral(TRELMARK_PANELSIM),
                QStringList{"--host", m_broker->host(), "--port", QString::number(m_broker->port()), "--user",
                            m_broker->user(), "--password", m_broker->password()}
                    + arguments);
    // Waits for the program to end by itself; one that accepted the id and kept running would time
    // out and fail here. The exit code is meaningful once it has finished.
    QVERIFY(panel.waitForFinished(TestTime::scaled(20000)));
    QCOMPARE(panel.exitCode(), 1);
    const QString error = QString::fromUtf8(panel.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("start: ") + named), qPrintable(error));
}

// Runs on a QCoreApplication, which gives the event loop the waits need without requiring a
// display.
QTEST_GUILESS_MAIN(tst_roles_badinput)
#include "tst_roles_badinput.moc"
