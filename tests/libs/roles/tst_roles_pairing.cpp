// The pairing exchange through a real broker: a pairing client with the
// code as user name and client id, the server's pairing responder.
#include "MosquittoBroker.h"
#include "QueuedWork.h"
#include "RawPeer.h"
#include "RoleTestKit.h"

#include "protoclientpairing_t.h"
#include "protoserver_t.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace comunication;
namespace cu = comunication::utility;

namespace {

const QString Version = QStringLiteral("2.0.0");

// The settings a pairing manager gives a pairing client: no installation.
QJsonObject pairingSettings(QJsonObject settings)
{
    // value() returns a copy of the nested object, so the edited copy must be put back under
    // "global"; otherwise the id already in the settings would stay.
    QJsonObject global = settings.value("global").toObject();
    global.insert("installation_id", QString());
    settings.insert("global", global);
    return settings;
}

// The code becomes both user and password of the broker. The broker is only built here; the
// callers start it and then take the settings of the roles from it.
std::unique_ptr<MosquittoBroker> brokerFor(QString const &code)
{
    MosquittoBroker::Options options;
    options.user = code;
    options.password = code;
    return std::make_unique<MosquittoBroker>(options);
}

} // namespace

// Qt Test runs exchange() once per row of exchange_data(), with cleanup() after each run. Each run
// starts a broker of its own, so no subscription or session passes from one to the next.
class tst_roles_pairing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void exchange_data();
    void exchange();
    void oneCodeAtATime();
};

void tst_roles_pairing::initTestCase()
{
    QVERIFY(RoleTestKit::initLogs());
}

void tst_roles_pairing::cleanup()
{
    // An object released with deleteLater() lives until its event is delivered. Delivering these
    // events here destroys what one row left behind before the next row begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_roles_pairing::exchange_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("lookalike"); // what the code matches as a pattern, not as text
    QTest::newRow("plain code") << "PAIR42" << QString();
    // Read as a pattern, the dot matches "x" and the parentheses only group the 1, so "4.2(1)"
    // matches "4x21" but not its own text. An unescaped code would take the look-alike and miss
    // the real messages.
    QTest::newRow("regular-expression characters") << "4.2(1)" << "4x21";
}

void tst_roles_pairing::exchange()
{
    QFETCH(QString, code);
    QFETCH(QString, lookalike);
    auto broker = brokerFor(code);
    QString error;
    QVERIFY2(broker->start(&error), qPrintable(error));
    const QJsonObject settings = broker->settings(false, true, QStringLiteral("1234"));

    protoserver_t srv(Version, settings, true, QStringLiteral("srv-pair"), false);
    QSignalSpy request(&srv, &protoserver_t::onPairingComunication);
    QSignalSpy answered(&srv, &protoserver_t::onSendPairingConfigurationPublished);
    QSignalSpy serverUnknown(&srv, &protobase_t::on_Unknown);
    QVERIFY(RoleTestKit::connectRole(&srv));
    srv.subscribe_pairing(code);
    // The topics are read, and the request is sent, only after this wait: a broker does not
    // deliver an ordinary message to a subscription made after it was published.
    QVERIFY(RoleTestKit::waitSubscribed(&srv));
    const QStringList serverTopics = RoleTestKit::subscriptionTopics(&srv);
    QVERIFY(serverTopics.contains("cloud-bridge/local/" + code + "/pairing/request"));
    QVERIFY(serverTopics.contains("forward-bridge/local/" + code + "/pairing/request"));

    // A pairing client has no installation and leaves the parser's alone.
    protoclientpairing_t pairing(Version, pairingSettings(settings), false);
    // installationId() is read without an object, so both roles in this process share it. If the
    // client stored its empty id there, the "1234" set up with the server would be lost.
    QCOMPARE(cu::topic_t::installationId(), QStringLiteral("1234"));
    QSignalSpy connection(&pairing, &protobase_t::onBrokerConnection);
    QSignalSpy published(&pairing, &protoclientpairing_t::onSendPairingCodePublished);
    QSignalSpy answer(&pairing, &protoclientpairing_t::onPairingComunication);
    QSignalSpy pairingUnknown(&pairing, &protobase_t::on_Unknown);
    // The name passed here has no effect on the client id: getClientid() must give the code that
    // came in with the settings.
    pairing.connect(QStringLiteral("ignored"), false);
    QTRY_COMPARE(connection.count(), 1);
    QCOMPARE(connection.at(0).at(0).toInt(), 0);
    QCOMPARE(pairing.getSystem()->getClientid(), code);
    // The first argument picks the topic form for the answer: true listens on forward-bridge,
    // false on cloud-bridge, as oneCodeAtATime() shows with "C2".
    pairing.subscribe_pairing(true, code);
    QVERIFY(pairing.isPairingSubscribed());

    if (!lookalike.isEmpty()) {
        // Both ends also hear everything, so a look-alike code would reach them.
        srv.subscribe(QStringLiteral("#"), cu::QOS_2);
        pairing.subscribe(QStringLiteral("#"), cu::QOS_2);
    }
    QVERIFY(RoleTestKit::waitSubscribed(&srv));
    QVERIFY(RoleTestKit::waitSubscribed(&pairing));
    RawPeer raw;
    QVERIFY(raw.open(*broker, QStringLiteral("raw-pair")));
    // One look-alike for each end: the request form would concern the server, the response form
    // the client. Both go out before the real exchange, so a wrong match would add to the counts
    // checked at the end.
    if (!lookalike.isEmpty()) {
        raw.publish("forward-bridge/local/" + lookalike + "/pairing/request", R"({"d":{"payload":{}}})");
        raw.publish("forward-bridge/local/" + lookalike + "/pairing/response", R"({"d":{"payload":{}}})");
    }

    const QString requestTopic = "forward-bridge/local/" + code + "/pairing/request";
    const QString responseTopic = "forward-bridge/local/" + code + "/pairing/response";
    pairing.publish_pairing(QJsonObject{{"token", code}});
    QTRY_COMPARE(published.count(), 1);
    QCOMPARE(published.at(0).at(0).toString(), requestTopic);
    // The published envelope names the topic with "@sender" where the code belongs, although the
    // message itself goes out on the topic with the real code.
    const QJsonObject sent{{"topic", "forward-bridge/local/@sender/pairing/request"},
                           {"payload", QJsonObject{{"token", code}}}};
    QCOMPARE(published.at(0).at(1).toJsonObject(), (QJsonObject{{"d", sent}}));

    QTRY_COMPARE(request.count(), 1);
    QCOMPARE(request.at(0).at(0).toString(), requestTopic);
    // The server hands on the content of "d" alone, with the real topic in place of the "@sender"
    // form.
    QCOMPARE(request.at(0).at(1).toJsonObject(),
             (QJsonObject{{"topic", requestTopic}, {"payload", QJsonObject{{"token", code}}}}));

    const QJsonObject configuration{{"username", "tool-7"}, {"name", "Panel"},
                                    {"instalaltion_id", "1234"}, {"local", true}};
    // No code or topic is passed: the responder builds the answer topic from the code given to
    // subscribe_pairing(), and answers on forward-bridge although it listens on both forms.
    srv.publish_pairing(configuration);
    QTRY_COMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).toString(), responseTopic);
    QCOMPARE(answered.at(0).at(1).toJsonObject(),
             (QJsonObject{{"d", QJsonObject{{"topic", responseTopic}, {"payload", configuration}}}}));
    QTRY_COMPARE(answer.count(), 1);
    QCOMPARE(answer.at(0).at(0).toString(), responseTopic);
    QCOMPARE(answer.at(0).at(1).toJsonObject(),
             (QJsonObject{{"topic", responseTopic}, {"payload", configuration}}));

    // Behind the look-alikes from the same peer: once both ends saw this,
    // they saw the look-alikes too, and took neither.
    raw.publish(QStringLiteral("local/1234/raw-pair/all/sentinel"), R"({"d":0})");
    // The sentinel reaches the two ends through the "#" subscription, so one unknown message is
    // expected in the look-alike row and none in the plain one.
    QTRY_COMPARE(serverUnknown.count(), lookalike.isEmpty() ? 0 : 1);
    QTRY_COMPARE(pairingUnknown.count(), lookalike.isEmpty() ? 0 : 1);
    QCOMPARE(request.count(), 1);
    QCOMPARE(answer.count(), 1);
    pairing.disconnection(false);
    srv.disconnection(false);
}

void tst_roles_pairing::oneCodeAtATime()
{
    auto broker = brokerFor(QStringLiteral("C1"));
    QString error;
    QVERIFY2(broker->start(&error), qPrintable(error));
    const QJsonObject settings = broker->settings(false, true, QStringLiteral("1234"));

    protoclientpairing_t pairing(Version, pairingSettings(settings), false);
    QSignalSpy published(&pairing, &protoclientpairing_t::onSendPairingCodePublished);
    QVERIFY(RoleTestKit::connectRole(&pairing, false));
    pairing.subscribe_pairing(true, QStringLiteral("C1"));
    QVERIFY(RoleTestKit::waitSubscribed(&pairing));
    // A second subscription replaces the first. The exact list comparison that follows fails if a
    // "C1" topic is left beside the "C2" one.
    pairing.subscribe_pairing(false, QStringLiteral("C2"));
    QVERIFY(RoleTestKit::waitSubscribed(&pairing));
    QCOMPARE(RoleTestKit::subscriptionTopics(&pairing),
             QStringList{QStringLiteral("cloud-bridge/local/C2/pairing/response")});
    // The request always goes on the forward form, under the client's own id.
    pairing.publish_pairing(QJsonObject{{"token", "C2"}});
    QTRY_COMPARE(published.count(), 1);
    QCOMPARE(published.at(0).at(0).toString(), QStringLiteral("forward-bridge/local/C1/pairing/request"));
    // processPairing() is called directly, without the broker, and returns whether the topic was
    // taken: the current code in the subscribed form is, the earlier "C1" is not.
    QVERIFY(pairing.processPairing(QStringLiteral("cloud-bridge/local/C2/pairing/response"),
                                   QJsonObject{{"payload", 1}}));
    QVERIFY(!pairing.processPairing(QStringLiteral("forward-bridge/local/C1/pairing/response"),
                                    QJsonObject{}));
    pairing.unsubscribe_pairing();
    QVERIFY(!pairing.isPairingSubscribed());
    QCOMPARE(pairing.getPairingCode(), QString());
    QVERIFY(!pairing.processPairing(QStringLiteral("cloud-bridge/local/C2/pairing/response"), QJsonObject{}));
    // With the code cleared, a topic with an empty code part would equal one built from the empty
    // code, so having no code must be a reason to refuse by itself.
    QVERIFY(!pairing.processPairing(QStringLiteral("forward-bridge/local//pairing/response"), QJsonObject{}));
    pairing.unsubscribe_pairing(); // nothing subscribed: only clears

    protoserver_t srv(Version, settings, true, QStringLiteral("srv-c"), false);
    QSignalSpy answered(&srv, &protoserver_t::onSendPairingConfigurationPublished);
    QVERIFY(RoleTestKit::connectRole(&srv));
    QVERIFY(RoleTestKit::waitSubscribed(&srv));
    // No code: nothing is taken, not even an empty code part.
    QVERIFY(!srv.processPairing(QStringLiteral("forward-bridge/local//pairing/request"), QJsonObject{}));
    srv.subscribe_pairing(QStringLiteral("C1"));
    QVERIFY(RoleTestKit::waitSubscribed(&srv));
    srv.subscribe_pairing(QStringLiteral("C2"));
    QVERIFY(RoleTestKit::waitSubscribed(&srv));
    const QStringList topics = RoleTestKit::subscriptionTopics(&srv);
    QVERIFY(!topics.join(' ').contains(QStringLiteral("/C1/")));
    QVERIFY(topics.contains(QStringLiteral("cloud-bridge/local/C2/pairing/request")));
    QVERIFY(topics.contains(QStringLiteral("forward-bridge/local/C2/pairing/request")));
    srv.publish_pairing(QJsonObject{{"ok", true}});
    QTRY_COMPARE(answered.count(), 1);
    QCOMPARE(answered.at(0).at(0).toString(), QStringLiteral("forward-bridge/local/C2/pairing/response"));
    srv.unsubscribe_pairing();
    // No code: not published. A publication is booked as it leaves, until
    // the broker acknowledges it.
    const int booked = srv.getMessages()->getPublications().size();
    srv.publish_pairing(QJsonObject{{"ok", true}});
    QCOMPARE(srv.getMessages()->getPublications().size(), booked);
    // Queued work is delivered before the count is read again; without this a late publication
    // signal would go unnoticed.
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(answered.count(), 1);
    pairing.disconnection(false);
    srv.disconnection(false);
}

QTEST_GUILESS_MAIN(tst_roles_pairing)
#include "tst_roles_pairing.moc"
