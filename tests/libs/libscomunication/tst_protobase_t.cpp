/*
 * Exercises protobase_t through TestEndpoint against a running Mosquitto broker. One broker and
 * one log file are set up first and shared by the tests, so a test that looks for log lines
 * usually empties the log beforehand. Raw mosquittoqt clients stand on the other side to show or
 * send exactly what crosses the wire. What must happen is polled for with a timeout, while what
 * must not happen is looked for over a fixed window or ruled out by a later marker request. Spies
 * are created before the action they observe, and their rows are read once the count is known.
 */
#include "MosquittoBroker.h"
#include "TestEndpoint.h"

#include "classlogs.h"
#include "mosquittoqt.h"
#include "namedvalues.h"
#include "topicdefine.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace comunication;
namespace cu = comunication::utility;
using comunication::mosquittopp::mosquittoqt;
using Endpoint = std::unique_ptr<TestEndpoint>;
using Observer = std::unique_ptr<mosquittoqt>;

namespace {

// Stored as int in the data table, and the number also ends up in the client id:
// BrokerWrongPassword gives "refused-1", ClosedPort gives "refused-3".
enum Target { Broker, BrokerWrongPassword, BrokerNoCredentials, ClosedPort };

// Goes into the settings and takes the place of @installation_id, which is why the expected topics
// begin with "local/1234/".
const QString Installation = QStringLiteral("1234");

// The row must exist, so callers first wait for the signal or check the count.
int argInt(QSignalSpy const &spy, int row, int column)
{
    return spy.at(row).at(column).toInt();
}

} // namespace

// QtTest runs the private slots in the order they are declared, feeds each test from the slot of
// the same name ending in _data, and calls cleanup() after every test function. The order matters
// because the log file and the installation id outlive a single test.
class tst_protobase_t : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void connectDisconnectReconnect_data();
    void connectDisconnectReconnect();
    void connectionRefused_data();
    void connectionRefused();
    void keepaliveFloor_data();
    void keepaliveFloor();
    void tlsSetupErrorRefuses_data();
    void tlsSetupErrorRefuses();
    void willOnProcessKill();
    void willOnDisconnection();
    void subscribeWithPlaceholders();
    void unsubscribeUnknownTopic();
    void publishEnvelope_data();
    void publishEnvelope();
    void packetNotCompliant();
    void receivedInput_data();
    void receivedInput();
    void statusBrokerRecording();
    void configFile();
    void reconnectsAfterBrokerLoss();
    void passwordNeverLogged();

private:
    QJsonObject settings(bool tls = false, bool credentials = true) const;
    Endpoint endpoint(QJsonObject const &settings, QString const &id, bool encoding = false);
    bool connectEndpoint(TestEndpoint *ep);
    Observer observer(QString const &id, QString const &topic);
    QString logText();
    void clearLog();

    // Shared by the tests and kept until the test object goes. A test that has to kill its broker
    // starts its own instead, as reconnectsAfterBrokerLoss() does.
    std::unique_ptr<MosquittoBroker> m_broker;
    std::vector<TestEndpoint *> m_live;
};

// Prepares the log before the broker starts, since logText() and clearLog() rely on the instance
// created here. A failed check in this slot makes QtTest skip the tests, which matters because
// settings() dereferences m_broker without testing it.
void tst_protobase_t::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
}

// Objects released with deleteLater() wait for an event loop to come round. Delivering those
// events here destroys them before the next test starts, so leftovers of one test do not reach
// into another.
void tst_protobase_t::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Hands out a fresh object on each call, so a test can change its settings without touching those
// of the next one.
QJsonObject tst_protobase_t::settings(bool tls, bool credentials) const
{
    return m_broker->settings(tls, credentials, Installation);
}

Endpoint tst_protobase_t::endpoint(QJsonObject const &s, QString const &id, bool encoding)
{
    return std::make_unique<TestEndpoint>(s, id, encoding);
}

// True when the attempt could be started and the first answer carried code 0. The wait needs a
// signal that arrives after it begins, which fits the asynchronous connect() used here.
bool tst_protobase_t::connectEndpoint(TestEndpoint *ep)
{
    QSignalSpy spy(ep, &protobase_t::onBrokerConnection);
    if (ep->connect() != 0)
        return false;
    if (!spy.wait(TestTime::scaled(5000)))
        return false;
    return argInt(spy, 0, 0) == 0;
}

// Builds a raw client subscribed to one topic and returns it only after the broker has
// acknowledged the subscription. A message published afterwards therefore cannot slip past it. A
// failed connection or a missing acknowledgement gives a null pointer, which callers check before
// use.
Observer tst_protobase_t::observer(QString const &id, QString const &topic)
{
    auto client = std::make_unique<mosquittoqt>(id, true, false);
    client->username_pw_set(m_broker->user(), m_broker->password());
    if (client->connect_sync(m_broker->host(), m_broker->port(), 30) != 0)
        return nullptr;
    bool acked = false;
    // The client is also the context object, so the lambda runs in the thread that owns it, the
    // same one that polls acked below.
    QObject::connect(client.get(), &mosquittoqt::onSubscribe, client.get(),
                     [&acked](int, int, const int *) { acked = true; });
    int mid = 0;
    client->subscribe(&mid, topic, 2);
    if (!QTest::qWaitFor([&] { return acked; }, 5000))
        return nullptr;
    // The lambda holds a reference to the local acked. Left connected, a later subscription on the
    // returned client would write to a variable that no longer exists.
    QObject::disconnect(client.get(), &mosquittoqt::onSubscribe, nullptr, nullptr);
    return client;
}

// Logging is stopped before the file is read, so that the text is complete up to this call. Tests
// read the log several times and expect lines written after an earlier read, so logging has to
// pick up again by itself. A file that cannot be opened reads as empty text.
QString tst_protobase_t::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Needed before counting lines, because earlier tests write to the same file and would add to the
// count.
void tst_protobase_t::clearLog()
{
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
}

// ---- connection lifecycle ----------------------------------------------------

void tst_protobase_t::connectDisconnectReconnect_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("plain with credentials") << false;
    QTest::newRow("tls with credentials") << true;
}

// Takes one endpoint through two connections, first without waiting for the answer and then
// waiting for it. The spies are not cleared in between, so the second connection shows up as row 1
// and a total of 2.
void tst_protobase_t::connectDisconnectReconnect()
{
    QFETCH(bool, tls);
    clearLog();
    Endpoint ep = endpoint(settings(tls), tls ? "life-tls" : "life-plain");
    QSignalSpy connected(ep.get(), &protobase_t::onBrokerConnection);
    QSignalSpy disconnected(ep.get(), &protobase_t::onBrokerDisconnection);
    QSignalSpy roleConnect(ep.get(), &TestEndpoint::connectSeen);
    QVERIFY(!ep->connected());

    QCOMPARE(ep->connect(), 0);
    QVERIFY(connected.wait(TestTime::scaled(5000)));
    QCOMPARE(argInt(connected, 0, 0), 0);
    QCOMPARE(roleConnect.count(), 1);
    QVERIFY(ep->connected());
    // The broker listens for TLS on a port of its own, and the log line has to name the one really
    // used.
    const int port = tls ? m_broker->tlsPort() : m_broker->port();
    QVERIFY(logText().contains(QStringLiteral("(0) Connected to broker to 127.0.0.1:%1").arg(port)));

    QCOMPARE(ep->disconnection(false), 0);
    QTRY_COMPARE(disconnected.count(), 1);
    QCOMPARE(argInt(disconnected, 0, 0), 0);
    QVERIFY(!ep->connected());
    // The message book is still there after the disconnection, merely empty.
    QVERIFY(ep->getMessages()->getSubscriptions().isEmpty());

    QCOMPARE(ep->connect(QString(), false), 0);
    QTRY_COMPARE(connected.count(), 2);
    QCOMPARE(argInt(connected, 1, 0), 0);
    QVERIFY(ep->connected());
    const QString log = logText();
    // Setup is logged once per endpoint, while each connect() logs its own attempt: one "Init"
    // line against two "Try to connect" lines. The pattern stops at "life-" so that it fits both
    // client ids.
    QCOMPARE(log.count(QStringLiteral("Init comunication")), 1);
    QCOMPARE(log.count(QStringLiteral("Try to connect: 127.0.0.1:%1 with id: life-").arg(port)), 2);
    ep->disconnection(false);
}

// The result column is what connect() returns, the answer column the code in the signal. They
// differ for a refusal that is not waited for: connect() gives 0 and the signal brings 5 later.
// With a closed port the attempt fails before any broker is reached, so both are 14 whether or not
// the call waits.
void tst_protobase_t::connectionRefused_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    // The second text stops in front of the port number, because that port is picked while the
    // test runs.
    const QString refused = QStringLiteral("(5) Connection Refused: not authorised ");
    const QString down =
        QStringLiteral("(14) Connection internal error (maby broker is down or wrong port) 127.0.0.1:");
    QTest::newRow("wrong password") << int(BrokerWrongPassword) << true << 0 << 5 << refused;
    QTest::newRow("wrong password, waiting") << int(BrokerWrongPassword) << false << 5 << 5 << refused;
    QTest::newRow("no credentials") << int(BrokerNoCredentials) << true << 0 << 5 << refused;
    QTest::newRow("closed port") << int(ClosedPort) << true << 14 << 14 << down;
    QTest::newRow("closed port, waiting") << int(ClosedPort) << false << 14 << 14 << down;
}

// Every attempt that fails, refused by the broker or never reaching it,
// ends in exactly one connection signal with the code of the failure.
void tst_protobase_t::connectionRefused()
{
    QFETCH(int, target);
    QFETCH(bool, async);
    QFETCH(int, result);
    QFETCH(int, answer);
    QFETCH(QString, text);
    clearLog();
    QJsonObject s = settings(false, target != BrokerNoCredentials);
    if (target == BrokerWrongPassword) {
        // toObject() returns a copy, so the changed object has to be inserted again or the
        // settings keep the right password.
        QJsonObject c = s.value("connect").toObject();
        c.insert("password", "not-the-password");
        s.insert("connect", c);
    } else if (target == ClosedPort) {
        QJsonObject g = s.value("global").toObject();
        // Nothing is expected to listen on this port, so the attempt fails at the network level
        // and not through an answer from the broker.
        g.insert("port", MosquittoBroker::freePort());
        s.insert("global", g);
    }
    Endpoint ep = endpoint(s, QStringLiteral("refused-%1").arg(target));
    QSignalSpy connected(ep.get(), &protobase_t::onBrokerConnection);
    QSignalSpy roleConnect(ep.get(), &TestEndpoint::connectSeen);
    QCOMPARE(ep->connect(QString(), async), result);
    QTRY_VERIFY(!connected.isEmpty());
    // A second signal would come from the broker closing the connection,
    // at a time nothing here marks: looked for over a window.
    QTest::qWait(TestTime::window(300));
    QCOMPARE(connected.count(), 1);
    QCOMPARE(argInt(connected, 0, 0), answer);
    // The role callback must follow the signal exactly: once, and with the same code.
    QCOMPARE(roleConnect.count(), 1);
    QCOMPARE(argInt(roleConnect, 0, 0), answer);
    QVERIFY(!ep->connected());
    QTRY_VERIFY(logText().contains(text));
    // One failure may leave just one line, even if the closing of the connection is noticed as
    // well.
    QCOMPARE(logText().count(text), 1);
}

// A configured keepalive below 10 is raised to 10, so 5 and 9 are both sent as 10, while 10 and 60
// pass unchanged. The rows 9 and 10 sit on either side of the limit.
void tst_protobase_t::keepaliveFloor_data()
{
    QTest::addColumn<int>("configured");
    QTest::addColumn<int>("sent");
    QTest::newRow("5") << 5 << 10;
    QTest::newRow("9") << 9 << 10;
    QTest::newRow("10") << 10 << 10;
    QTest::newRow("60") << 60 << 60;
}

void tst_protobase_t::keepaliveFloor()
{
    QFETCH(int, configured);
    QFETCH(int, sent);
    QJsonObject s = settings();
    QJsonObject c = s.value("connect").toObject();
    c.insert("keepalive", configured);
    s.insert("connect", c);
    Endpoint ep = endpoint(s, QStringLiteral("keepalive-%1").arg(configured));
    QVERIFY(connectEndpoint(ep.get()));
    // Read from the client object, which holds the value after the limit was applied, and not from
    // the settings, where 5 would still be 5.
    QCOMPARE(ep->getClient()->getKeepalive(), sent);
    ep->disconnection(false);
}

// refusedAtOnce marks the rows where connect() itself must return an error. In the last row the
// file loads correctly, so the first attempt may fail in either of two ways and the test accepts
// both.
void tst_protobase_t::tlsSetupErrorRefuses_data()
{
    QTest::addColumn<QString>("caFile");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refusedAtOnce");
    QTest::newRow("missing file") << QStringLiteral("missing.pem")
                                  << QStringLiteral("(3 TLS-SET) Probably file not exist") << true;
    QTest::newRow("not a certificate")
        << QStringLiteral("garbage.pem")
        << QStringLiteral("(1 TLS-SET) Probably file format not correct") << true;
    // Set up fine, but the broker's certificate does not verify: the
    // handshake fails (at once or a little later) and nothing goes in the clear.
    QTest::newRow("server certificate as CA")
        << QStringLiteral("server.crt") << QStringLiteral("Tls set on success") << false;
}

void tst_protobase_t::tlsSetupErrorRefuses()
{
    QFETCH(QString, caFile);
    QFETCH(QString, text);
    QFETCH(bool, refusedAtOnce);
    clearLog();
    // The file exists and has the PEM markers but no valid content, which separates the format
    // error from the missing file error.
    QFile garbage(QDir::temp().filePath(QStringLiteral("garbage.pem")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("-----BEGIN CERTIFICATE-----\nnot base64 at all\n-----END CERTIFICATE-----\n");
    garbage.close();
    // The server certificate lies in the broker's own folder; the other two names are looked up in
    // the temporary directory, where missing.pem is expected to be absent.
    QString path = caFile == QLatin1String("server.crt")
                       ? QDir(m_broker->folder()).filePath(caFile)
                       : QDir::temp().filePath(caFile);
    QJsonObject s = settings(true);
    QJsonObject sec = s.value("security").toObject();
    sec.insert("ca_file", path);
    s.insert("security", sec);
    Endpoint ep = endpoint(s, QStringLiteral("tls-refused"));
    QSignalSpy connected(ep.get(), &protobase_t::onBrokerConnection);
    // An attempt refused at once ends in one signal with its code; a
    // handshake that fails later leaves no broker's answer to report.
    const int first = ep->connect();
    if (refusedAtOnce)
        QVERIFY(first != 0);
    if (first != 0)
        QTRY_VERIFY(!connected.isEmpty());
    else
        // The handshake fails at a time nothing here marks: over a window.
        QTest::qWait(TestTime::window(300));
    // Used as the baseline for the second attempt, as the first may have left no signal or one.
    // With 0 seen the next signal is row 0, with 1 seen it is row 1.
    const int seen = connected.count();
    QVERIFY(seen <= 1);
    if (first != 0)
        QCOMPARE(seen, 1);
    if (seen == 1) {
        QVERIFY(argInt(connected, 0, 0) != 0);
        if (first != 0)
            QCOMPARE(argInt(connected, 0, 0), first);
    }
    // A waiting attempt always ends in exactly one signal with its code.
    const int second = ep->connect(QString(), false);
    QVERIFY(second != 0);
    QTRY_COMPARE(connected.count(), seen + 1);
    // What must not follow is looked for over a window.
    QTest::qWait(TestTime::window(300));
    QCOMPARE(connected.count(), seen + 1);
    QCOMPARE(argInt(connected, seen, 0), second);
    QVERIFY(!ep->connected());
    QVERIFY(logText().contains(text));
}

// ---- last will ---------------------------------------------------------------

void tst_protobase_t::willOnProcessKill()
{
    // The will topic after topic_lastwillmessage(): the "forward-bridge/" prefix is added and the
    // destination becomes "all".
    const QString willTopic = QStringLiteral("forward-bridge/local/1234/will-helper/all/connection/presentation");
    // Subscribed before the helper starts, so the will cannot be published unseen.
    Observer watch = observer(QStringLiteral("will-watch"), willTopic);
    QVERIFY(watch);
    QSignalSpy messages(watch.get(), &mosquittoqt::onMessage);

    const QString file = QDir::temp().filePath(QStringLiteral("will-settings.json"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(settings()).toJson());
    // Closing writes out the buffered text; the helper opens the file by name and would otherwise
    // read it incomplete.
    out.close();

    QProcess helper;
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    // The helper program has to be in the same directory as this test program.
    helper.start(QCoreApplication::applicationDirPath() + QStringLiteral("/mqtt_will_helper"),
                 {file, QStringLiteral("will-helper")});
    QVERIFY(helper.waitForStarted(TestTime::scaled(5000)));
    QByteArray output;
    // Each poll appends what has arrived, since reading removes it from the pipe and the word may
    // come in pieces. The loop also ends when the helper exits, and the state check after it then
    // fails without waiting for the timeout.
    QTRY_VERIFY_WITH_TIMEOUT((output += helper.readAllStandardOutput()).contains("CONNECTED")
                                 || helper.state() != QProcess::Running,
                             10000);
    QCOMPARE(helper.state(), QProcess::Running);
    // While the connection is up the broker holds the will back, so nothing may have arrived yet.
    QVERIFY(messages.isEmpty());

    // A killed process sends no DISCONNECT packet. The broker therefore sees a broken connection
    // and publishes the will, which a proper goodbye would have made it discard.
    helper.kill();
    QVERIFY(helper.waitForFinished(TestTime::scaled(5000)));
    QTRY_COMPARE_WITH_TIMEOUT(messages.count(), 1, 10000);
    // Columns of the raw message signal as read here: 1 is the topic, 2 the payload, 4 the QoS and
    // 5 the retain flag.
    QCOMPARE(messages.at(0).at(1).toString(), willTopic);
    QCOMPARE(messages.at(0).at(4).toInt(), 2);
    QCOMPARE(messages.at(0).at(5).toBool(), false);
    const QJsonObject will =
        QJsonDocument::fromJson(messages.at(0).at(2).toString().toUtf8()).object();
    QCOMPARE(will.keys(), QStringList{"d"});
    const QJsonObject presentation = will.value("d").toObject();
    QCOMPARE(presentation.value("clientid").toString(), QStringLiteral("will-helper"));
    // The default of true makes a missing or non-boolean field fail, where the usual default of
    // false would let it pass.
    QCOMPARE(presentation.value("connected").toBool(true), false);
    QCOMPARE(presentation.value("type").toString(), QStringLiteral("client"));
    // Three fields are compared by value, but the total is fixed too, so a field added to the
    // presentation means changing this number.
    QCOMPARE(presentation.keys().size(), 11);
}

void tst_protobase_t::willOnDisconnection()
{
    // Covers an endpoint that leaves on request through disconnection() with its default argument.
    // The message on the will topic must still arrive, although the process is alive and the
    // disconnection ends with code 0.
    const QString willTopic = QStringLiteral("forward-bridge/local/1234/will-clean/all/connection/presentation");
    Observer watch = observer(QStringLiteral("will-watch-2"), willTopic);
    QVERIFY(watch);
    QSignalSpy messages(watch.get(), &mosquittoqt::onMessage);
    Endpoint ep = endpoint(settings(), QStringLiteral("will-clean"));
    QVERIFY(connectEndpoint(ep.get()));
    QSignalSpy disconnected(ep.get(), &protobase_t::onBrokerDisconnection);
    QElapsedTimer clock;
    // Started before the call and read after the disconnection signal, so the 900 ms checked below
    // cover the whole way out.
    clock.start();
    QCOMPARE(ep->disconnection(), 0);
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(1).toString(), willTopic);
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 5000);
    QVERIFY(clock.elapsed() >= 900);
    QCOMPARE(argInt(disconnected, 0, 0), 0);
}

// ---- subscriptions -------------------------------------------------------------

void tst_protobase_t::subscribeWithPlaceholders()
{
    Endpoint client = endpoint(settings(), QStringLiteral("c1"));
    // A placeholder may have several values, and a value may be another placeholder. @idclient is
    // used here before it is given a value, so it has to be resolved later, when a topic is
    // expanded.
    client->setPlaceholder(PLACEHOLDER_DESTINATION, {"all", "@idclient"});
    client->setPlaceholder(QStringLiteral("@idclient"), {"c1"});
    client->setPlaceholder(QStringLiteral("@idserver"), {"m1"});
    client->setPlaceholder(PLACEHOLDER_SENDER, {"@idserver"});
    Endpoint server = endpoint(settings(), QStringLiteral("m1"));
    QVERIFY(connectEndpoint(client.get()));
    QVERIFY(connectEndpoint(server.get()));

    QSignalSpy subscribed(client.get(), &TestEndpoint::subscribed);
    QSignalSpy unsubscribed(client.get(), &TestEndpoint::unsubscribed);
    QSignalSpy received(client.get(), &TestEndpoint::received);

    // One call becomes two subscriptions: the sender resolves to m1 and the destination to "all"
    // and "c1", in the order of the list.
    client->subscribe(TOPIC_STATUS + QStringLiteral("/#"), cu::QOS_2);
    // A reference to the live book, not a snapshot. The same variable later shows the acknowledged
    // records, the pending unsubscriptions and finally nothing.
    const auto &book = client->getMessages()->getSubscriptions();
    QCOMPARE(book.size(), 2);
    QCOMPARE(book.first()->getTopic(), QStringLiteral("local/1234/m1/all/status/#"));
    QCOMPARE(book.last()->getTopic(), QStringLiteral("local/1234/m1/c1/status/#"));
    // Checked before anything waits, as the state moves on once the broker's acknowledgement is
    // handled.
    QCOMPARE(book.first()->getState(), cu::STATE_REQUESTED);
    QTRY_COMPARE(subscribed.count(), 2);
    QCOMPARE(subscribed.at(0).at(1).toString(), QStringLiteral("local/1234/m1/all/status/#"));
    QCOMPARE(subscribed.at(0).at(2).toInt(), 2);
    for (auto *record : book)
        QCOMPARE(record->getState(), cu::STATE_ACKNOWLEDGED);

    // @sender becomes the publishing endpoint's own id, giving
    // local/1234/m1/c1/status/DB/persistent. That matches the second of the two subscriptions, so
    // one message is expected.
    server->publish(QStringLiteral("local/@installation_id/@sender/c1/status/DB/persistent"),
                    QJsonObject{{"k", 1}}, cu::QOS_2, false);
    QTRY_COMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(1).toString(), QStringLiteral("m1"));
    QCOMPARE(received.at(0).at(2).toString(), QStringLiteral("c1"));
    // The command is everything behind the destination, slashes included.
    QCOMPARE(received.at(0).at(3).toString(), QStringLiteral("status/DB/persistent"));
    QCOMPARE(received.at(0).at(4).value<QJsonValue>(), QJsonValue(QJsonObject{{"k", 1}}));

    client->unsubscribe(TOPIC_STATUS + QStringLiteral("/#"));
    QCOMPARE(book.size(), 2); // the pending unsubscriptions, under their own ids
    QTRY_COMPARE(unsubscribed.count(), 2);
    QCOMPARE(unsubscribed.at(1).at(1).toString(), QStringLiteral("local/1234/m1/c1/status/#"));
    QVERIFY(book.isEmpty());

    // Addressed to "all", this would have matched the first subscription, so its absence shows
    // that the unsubscription took effect at the broker.
    server->publish(QStringLiteral("local/@installation_id/@sender/all/status/DB/persistent"),
                    QJsonObject{{"k", 2}}, cu::QOS_2, false);
    // Another client's message would come through the broker at a time
    // nothing here marks: looked for over a window.
    QTest::qWait(TestTime::window(300));
    QCOMPARE(received.count(), 1);
    client->disconnection(false);
    server->disconnection(false);
}

void tst_protobase_t::unsubscribeUnknownTopic()
{
    clearLog();
    Endpoint ep = endpoint(settings(), QStringLiteral("unsub-unknown"));
    QVERIFY(connectEndpoint(ep.get()));
    QSignalSpy unsubscribed(ep.get(), &TestEndpoint::unsubscribed);
    // There is no record of this topic to take back, so the call ends in a log line. The line
    // shows the resolved topic, which means placeholders are replaced before the book is searched.
    ep->unsubscribe(QStringLiteral("local/@installation_id/never/all/x"));
    QVERIFY(logText().contains(QStringLiteral("No mid for local/1234/never/all/x in messages")));
    // The broker answers a connection's requests in order: had the
    // unsubscription gone out, its answer would come before that of a
    // subscription after it.
    QSignalSpy subscribed(ep.get(), &TestEndpoint::subscribed);
    ep->subscribe(QStringLiteral("local/@installation_id/marker/all/x"), cu::QOS_1);
    QTRY_COMPARE(subscribed.count(), 1);
    QVERIFY(unsubscribed.isEmpty());
    ep->disconnection(false);
}

// ---- publishing ---------------------------------------------------------------------

void tst_protobase_t::publishEnvelope_data()
{
    QTest::addColumn<bool>("encoding");
    QTest::addColumn<QString>("form"); // object, value, packet
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QJsonValue>("content");
    QTest::addColumn<int>("qos");
    QTest::addColumn<QString>("expectedTopic");
    QTest::addColumn<QByteArray>("expectedPayload");
    QTest::addColumn<int>("expectedQos");

    // With the client id pub1 this resolves to local/1234/pub1/all/x.
    const QString t = QStringLiteral("local/@installation_id/@sender/all/x");
    const QByteArray plain = R"({"d":{"a":1}})";
    QTest::newRow("object") << false << "object" << t << QJsonValue(QJsonObject{{"a", 1}}) << 2
                            << "local/1234/pub1/all/x" << plain << 2;
    // The whole envelope is encoded, not just its content. The 13 bytes of plain would give 20
    // characters with two padding signs; without padding 18 remain.
    QTest::newRow("object base64")
        << true << "object" << t << QJsonValue(QJsonObject{{"a", 1}}) << 2
        << "local/1234/pub1/all/x" << plain.toBase64(QByteArray::OmitTrailingEquals) << 2;
    QTest::newRow("object qos 1") << false << "object" << t << QJsonValue(QJsonObject{{"a", 1}})
                                  << 1 << "local/1234/pub1/all/x" << plain << 1;
    // The content is the string "1" and must keep its quotes in the envelope instead of turning
    // into a number.
    QTest::newRow("value") << false << "value" << t << QJsonValue(QStringLiteral("1")) << 2
                           << "local/1234/pub1/all/x" << QByteArray(R"({"d":"1"})") << 2;
    QTest::newRow("non-ascii object")
        << false << "object" << t << QJsonValue(QJsonObject{{"n", QStringLiteral("Küche €")}})
        << 2 << "local/1234/pub1/all/x"
        << QStringLiteral(R"({"d":{"n":"Küche €"}})").toUtf8() << 2;
    // A packet carries its own topic. That entry is taken out of the payload and used as the
    // command, the missing destination is filled with the master id m1, and the forward-bridge
    // prefix is added. The requested QoS of 0 goes out as 2.
    QTest::newRow("packet to master at qos 2")
        << false << "packet" << QString()
        << QJsonValue(QJsonObject{{"topic", "request/DB/persistent"}, {"payload", QJsonObject{{"k", 1}}}})
        << 0 << "forward-bridge/local/1234/pub1/m1/request/DB/persistent"
        << QByteArray(R"({"d":{"payload":{"k":1}}})") << 2;
    // The destination is also taken out of the payload, while an entry such as "extra" stays in.
    // QJsonObject keeps its keys sorted, so "extra" comes before "payload" in the expected bytes.
    // QoS 1 is raised to 2.
    QTest::newRow("packet with destination")
        << false << "packet" << QString()
        << QJsonValue(QJsonObject{{"topic", "request/DB/realtime"},
                                  {"payload", 7},
                                  {"destination", "all"},
                                  {"extra", true}})
        << 1 << "forward-bridge/local/1234/pub1/all/request/DB/realtime"
        << QByteArray(R"({"d":{"extra":true,"payload":7}})") << 2;
    // An empty destination counts as a missing one and leads to the master id again.
    QTest::newRow("packet with empty destination")
        << false << "packet" << QString()
        << QJsonValue(QJsonObject{{"topic", "request/DB/command"}, {"payload", 1}, {"destination", ""}})
        << 2 << "forward-bridge/local/1234/pub1/m1/request/DB/command"
        << QByteArray(R"({"d":{"payload":1}})") << 2;
}

void tst_protobase_t::publishEnvelope()
{
    QFETCH(bool, encoding);
    QFETCH(QString, form);
    QFETCH(QString, topic);
    QFETCH(QJsonValue, content);
    QFETCH(int, qos);
    QFETCH(QString, expectedTopic);
    QFETCH(QByteArray, expectedPayload);
    QFETCH(int, expectedQos);

    // Listens on the exact topic expected, so a message sent to a wrong topic shows up as a
    // missing one.
    Observer watch = observer(QStringLiteral("envelope-watch"), expectedTopic);
    QVERIFY(watch);
    QSignalSpy messages(watch.get(), &mosquittoqt::onMessage);
    Endpoint ep = endpoint(settings(), QStringLiteral("pub1"), encoding);
    // Supplies the destination for packets that name none; the rows with a topic of their own do
    // not depend on it.
    ep->getSystem()->setMasterId(QStringLiteral("m1"));
    QVERIFY(connectEndpoint(ep.get()));
    QSignalSpy published(ep.get(), &TestEndpoint::published);

    // The type of the arguments selects the overload. The packet form takes no topic because it
    // reads it from the content.
    if (form == QLatin1String("object"))
        ep->publish(topic, content.toObject(), cu::qos_t(qos), false);
    else if (form == QLatin1String("value"))
        ep->publish(topic, content, cu::qos_t(qos), false);
    else
        ep->publish(content.toObject(), cu::qos_t(qos), false);

    // Recorded until the broker acknowledges it.
    const auto &book = ep->getMessages()->getPublications();
    QCOMPARE(book.size(), 1);
    QCOMPARE(book.first()->getTopic(), expectedTopic);
    QTRY_COMPARE(published.count(), 1);
    QCOMPARE(published.at(0).at(1).toString(), expectedTopic);
    QCOMPARE(published.at(0).at(3).toInt(), expectedQos);
    QVERIFY(book.isEmpty());

    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(1).toString(), expectedTopic);
    // Compared as bytes, so spacing, key order and the UTF-8 form of the text all count.
    QCOMPARE(messages.at(0).at(2).toString().toUtf8(), expectedPayload);
    QCOMPARE(messages.at(0).at(4).toInt(), expectedQos);
    QCOMPARE(messages.at(0).at(5).toBool(), false);
    ep->disconnection(false);
}

void tst_protobase_t::packetNotCompliant()
{
    clearLog();
    Endpoint ep = endpoint(settings(), QStringLiteral("pub-bad"));
    QVERIFY(connectEndpoint(ep.get()));
    QSignalSpy published(ep.get(), &TestEndpoint::published);
    // The first packet lacks the payload and the second the topic. Both are turned down before
    // anything is recorded or sent, with one log line each, hence the count of 2.
    ep->publish(QJsonObject{{"topic", "request/DB/persistent"}}, cu::QOS_2, false);
    ep->publish(QJsonObject{{"payload", 1}}, cu::QOS_2, false);
    QVERIFY(ep->getMessages()->getPublications().isEmpty());
    QCOMPARE(logText().count(QStringLiteral("Packet not compliant!")), 2);
    // The broker acknowledges a connection's publications in order: had
    // one of them gone out, its acknowledgement would come before that of
    // a publication after them.
    ep->publish(QStringLiteral("local/@installation_id/@sender/all/x"), QJsonValue(1), cu::QOS_2, false);
    QTRY_COMPARE(published.count(), 1);
    QCOMPARE(published.at(0).at(1).toString(), QStringLiteral("local/1234/pub-bad/all/x"));
    ep->disconnection(false);
}

// ---- received messages ------------------------------------------------------------

void tst_protobase_t::receivedInput_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("outcome"); // received, pairing, log text
    QTest::addColumn<QJsonValue>("content");

    QTest::newRow("envelope") << "local/1234/peer/all/cmd" << QByteArray(R"({"d":[1,2]})")
                              << "received" << QJsonValue(QJsonArray{1, 2});
    // Broken JSON does not stop delivery: the message still arrives, with an undefined value as
    // its payload. The next two rows expect the same for a missing "d" key and for base64 text.
    QTest::newRow("not json") << "local/1234/peer/all/cmd" << QByteArray("\xff{not json")
                              << "received" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("no envelope key") << "local/1234/peer/all/cmd" << QByteArray(R"({"e":1})")
                                     << "received" << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("base64 is not decoded")
        << "local/1234/peer/all/cmd" << QByteArray(R"({"d":{"a":1}})").toBase64()
        << "received" << QJsonValue(QJsonValue::Undefined);
    // The remaining rows name a log text as the outcome, apart from the pairing row. Here the
    // topic has four parts, one short of the five in local/1234/peer/all/cmd.
    QTest::newRow("four parts") << "local/1234/a/b" << QByteArray("{}")
                                << "Message error length: local/1234/a/b" << QJsonValue();
    QTest::newRow("other installation")
        << "local/9999/a/b/c" << QByteArray("{}")
        << "Unknown topic not processing messsage: local/9999/a/b/c" << QJsonValue();
    // Also five parts, but it begins with forward-bridge. It is offered to processPairing() with
    // the envelope already removed, so the callback gets {"ok":true}.
    QTest::newRow("five parts offered to pairing")
        << "forward-bridge/local/CODE1/pairing/response" << QByteArray(R"({"d":{"ok":true}})")
        << "pairing" << QJsonValue(QJsonObject{{"ok", true}});
    // The sender part equals the endpoint's own id rx1, so the message is dropped as its own echo.
    QTest::newRow("own message ignored") << "local/1234/rx1/all/cmd" << QByteArray(R"({"d":1})")
                                         << "Myself Message topic local/1234/rx1/all/cmd"
                                         << QJsonValue();
}

void tst_protobase_t::receivedInput()
{
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QString, outcome);
    QFETCH(QJsonValue, content);
    clearLog();
    Endpoint ep = endpoint(settings(), QStringLiteral("rx1"));
    QVERIFY(connectEndpoint(ep.get()));
    QSignalSpy subscribed(ep.get(), &TestEndpoint::subscribed);
    QSignalSpy received(ep.get(), &TestEndpoint::received);
    QSignalSpy pairing(ep.get(), &TestEndpoint::pairingOffered);
    // The wildcard lets the odd topics in the table through, so that it is the endpoint and not
    // the broker that sorts them out.
    ep->subscribe(QStringLiteral("#"), cu::QOS_2);
    QTRY_COMPARE(subscribed.count(), 1);

    // A raw client sends the bytes as they are, without envelope or placeholders, which malformed
    // input requires. Its own subscription plays no part in the test.
    Observer sender = observer(QStringLiteral("raw-sender"), QStringLiteral("unused/topic"));
    QVERIFY(sender);
    int mid = 0;
    QCOMPARE(sender->publish(&mid, topic, payload, 2, false), 0);

    if (outcome == QLatin1String("received")) {
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toString(), topic);
        QCOMPARE(received.at(0).at(4).value<QJsonValue>(), content);
    } else if (outcome == QLatin1String("pairing")) {
        QTRY_COMPARE(pairing.count(), 1);
        QCOMPARE(pairing.at(0).at(1).value<QJsonValue>(), content);
        // This line follows because TestEndpoint::processPairing() returns false after emitting
        // its signal.
        QTRY_VERIFY(logText().contains(QStringLiteral("Unknown topic not processing messsage: ") + topic));
        QVERIFY(received.isEmpty());
    } else {
        // Waiting for the log line first shows that the message was handled; an empty spy would
        // otherwise prove nothing.
        QTRY_VERIFY(logText().contains(outcome));
        QVERIFY(received.isEmpty());
    }
    ep->disconnection(false);
}

// ---- broker statistics ------------------------------------------------------------

void tst_protobase_t::statusBrokerRecording()
{
    Endpoint ep = endpoint(settings(), QStringLiteral("sys1"));
    ep->setStatusbroker(true); // not connected: nothing subscribed
    // The message book exists from the start, while the client object appears with the first
    // connection.
    QVERIFY(ep->getMessages() && !ep->getClient());
    QVERIFY(connectEndpoint(ep.get()));
    QSignalSpy sys(ep.get(), &TestEndpoint::sysReceived);
    QSignalSpy subscribed(ep.get(), &TestEndpoint::subscribed);
    auto *diagnostics = ep->getStatusBroken();
    // Both switches are set before subscribing, because the broker sends retained values such as
    // its version right after the subscription.
    diagnostics->setStoreBrokerStatistics(true);
    diagnostics->setStoreBrokerMessage(true);

    ep->setStatusbroker(true);
    // One subscription is expected, so the earlier call made while disconnected must not have left
    // another one waiting.
    QTRY_COMPARE(subscribed.count(), 1);
    QCOMPARE(subscribed.at(0).at(1).toString(), QStringLiteral("$SYS/#"));
    QTRY_VERIFY_WITH_TIMEOUT(!diagnostics->clients.connected.isEmpty(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!diagnostics->version.isEmpty(), 5000);
    QVERIFY(diagnostics->version.startsWith(QStringLiteral("mosquitto version")));
    QVERIFY(diagnostics->last_update.isValid());
    QVERIFY(diagnostics->stored_messages.contains(QStringLiteral("$SYS/broker/version")));
    QVERIFY(!sys.isEmpty());

    // Off: the "$SYS" subscription is dropped again.
    QSignalSpy unsubscribed(ep.get(), &TestEndpoint::unsubscribed);
    ep->setStatusbroker(false);
    QTRY_COMPARE(unsubscribed.count(), 1);
    QVERIFY(ep->getMessages()->getSubscriptions().isEmpty());
    ep->disconnection(false);
}

// ---- settings file --------------------------------------------------------------

void tst_protobase_t::configFile()
{
    clearLog();
    Endpoint ep = endpoint(settings(true), QStringLiteral("cfg1"));
    const QString path = QDir::temp().filePath(QStringLiteral("cfg/comunication.json"));
    QDir().mkpath(QFileInfo(path).path());
    // The first save expects no file at this path and logs that it was not found; the second finds
    // the file just written and logs a plain write. Both must succeed.
    QVERIFY(ep->saveConfigToFile(path));
    QVERIFY(logText().contains(QStringLiteral("File not foud write ") + path));
    QVERIFY(ep->saveConfigToFile(path));
    QVERIFY(logText().contains(QStringLiteral("Writed") + path));

    TestEndpoint reread(path, QStringLiteral("cfg2"));
    // Comparing the serialized form covers the whole set of settings in one step, including the
    // TLS ones.
    QCOMPARE(reread.getSettings()->serialize(), ep->getSettings()->serialize());
    QCOMPARE(reread.getSettingsPath(), path);

    TestEndpoint missing(QDir::temp().filePath(QStringLiteral("none.json")), QStringLiteral("cfg3"));
    // An endpoint built on a file that does not exist is still usable and falls back to the
    // default port.
    QCOMPARE(missing.getSettings()->getMqtt()->getGlobal()->getPort(), 1883);
    QVERIFY(!missing.readConfigFromFile(QDir::temp().filePath(QStringLiteral("none.json"))));
    QVERIFY(logText().contains(QStringLiteral("Unable to open file: ")));
    QVERIFY(!missing.readConfigFromJson(QJsonObject()));

    // A malformed file: logged, defaults kept, no crash.
    const QString broken = QDir::temp().filePath(QStringLiteral("broken.json"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text breaks off where the port value should stand, so the parser fails in the middle of
    // an object.
    file.write("{\"global\": {\"port\": ");
    file.close();
    TestEndpoint malformed(broken, QStringLiteral("cfg4"));
    QCOMPARE(malformed.getSettings()->getMqtt()->getGlobal()->getPort(), 1883);
    QVERIFY(logText().contains(QStringLiteral("Error parsing file: ") + broken));
    // The installation id is static and shared by the endpoints, and this test built some without
    // the usual settings. It is set back to the value the tests work with.
    cu::topic_t::setInstallationId(Installation);
}

// ---- reconnection ---------------------------------------------------------------

void tst_protobase_t::reconnectsAfterBrokerLoss()
{
    // This test has a broker of its own, because killing the shared one would take it away from
    // the tests that follow.
    MosquittoBroker second;
    QString error;
    QVERIFY2(second.start(&error), qPrintable(error));
    QJsonObject s = second.settings(false, true, Installation);
    QJsonObject g = s.value("global").toObject();
    g.insert("autoconnect", true);
    s.insert("global", g);
    Endpoint ep = endpoint(s, QStringLiteral("phoenix"));
    QVERIFY(connectEndpoint(ep.get()));
    // Has to come after the connection, as getClient() is null before it. The small values keep
    // the retries well inside the timeout below.
    ep->getClient()->setReconnectDelay(100, 400);
    // Created after the first connection, so row 0 is the automatic reconnection.
    QSignalSpy connected(ep.get(), &protobase_t::onBrokerConnection);
    QSignalSpy disconnected(ep.get(), &protobase_t::onBrokerDisconnection);

    second.kill();
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 5000);
    // A requested disconnection reports 0, so a nonzero code marks the lost connection.
    QVERIFY(argInt(disconnected, 0, 0) != 0);
    QVERIFY(!ep->connected());
    // The endpoint keeps the settings it was built with, so the broker must come back on the same
    // port. Nothing here calls connect() again.
    QVERIFY2(second.restart(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty(), 10000);
    QCOMPARE(argInt(connected, 0, 0), 0);
    QVERIFY(ep->connected());
    ep->disconnection(false);
}

void tst_protobase_t::passwordNeverLogged()
{
    // Every test before wrote its log; none may hold the broker password.
    Endpoint ep = endpoint(settings(), QStringLiteral("secret-check"));
    ep->setMosquittoLog(true);
    QVERIFY(connectEndpoint(ep.get()));
    ep->disconnection(false);
    // An empty string is contained in any text, so this check needs a broker that has a real
    // password.
    QVERIFY(!logText().contains(m_broker->password()));
}

// Runs the tests under a QCoreApplication, which supplies the event loop and the program directory
// without needing a display. The moc file is included below because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(tst_protobase_t)
#include "tst_protobase_t.moc"
