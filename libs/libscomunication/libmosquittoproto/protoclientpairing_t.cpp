/*
 * Plays the requesting side of the pairing exchange over MQTT, tied to one code. After connect(),
 * subscribe_pairing() listens for the answer and publish_pairing() sends the request. Messages
 * from the broker enter through onMessage(), which offers them to processPairing(): an object sent
 * to the current code's response topic leaves as onPairingComunication, and a message on a foreign
 * topic leaves as on_Unknown. The code, the bridge choice and the subscribed flag are shared
 * state, and responseTopic() rebuilds the topic from them each time it is needed.
 */
#include "protoclientpairing_t.h"

#include "brokersettings.h"
#include "mosquittoqt.h"
#include "classlogs.h"
#include "namedvalues.h"
#include "rolesupport.h"
#include "topicdefine.h"

#include <QRegularExpression>

#include <exception>

namespace comunication {

using ::utility::logs::LOG_LEVEL_ERROR;
using ::utility::logs::LOG_LEVEL_EXCEPTION;
using ::utility::logs::LOG_LEVEL_FATAL;
using ::utility::logs::LOG_LEVEL_INFO;
using ::utility::logs::LOG_LEVEL_VERBOSE;
using ::utility::logs::LOG_LEVEL_WARNING;

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A pairing code is one topic level: no "/", no wildcard.
bool isTopicLevel(QString const &code)
{
    // A slash would add a level to the response topic, and a wildcard would make the subscription
    // take answers meant for other codes. So "12ab" passes, while "12/ab", "+" and the empty
    // string are refused.
    return !code.isEmpty() && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('+'))
           && !code.contains(QLatin1Char('#'));
}

} // namespace

// The installation id is read in the argument of the delegated call, which is evaluated before the
// base class is constructed. Reading it in the constructor body would give whatever the base had
// set by then.
protoclientpairing_t::protoclientpairing_t(QString const &versionApp, QString const &path,
                                           bool encoding)
    : protoclientpairing_t(Previous{utility::topic_t::installationId()}, versionApp, path, encoding)
{
}

protoclientpairing_t::protoclientpairing_t(QString const &versionApp, QJsonObject const &settings,
                                           bool encoding)
    : protoclientpairing_t(Previous{utility::topic_t::installationId()}, versionApp, settings,
                           encoding)
{
}

protoclientpairing_t::protoclientpairing_t(Previous const &previous, QString const &versionApp,
                                           QString const &path, bool encoding)
    : protobase_t(utility::SERVICE_CLIENT, versionApp, path, QString(), encoding)
{
    setUp(previous);
}

protoclientpairing_t::protoclientpairing_t(Previous const &previous, QString const &versionApp,
                                           QJsonObject const &settings, bool encoding)
    : protobase_t(utility::SERVICE_CLIENT, versionApp, settings, QString(), encoding)
{
    setUp(previous);
}

protoclientpairing_t::~protoclientpairing_t()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Destroy comunication client ..."));
}

// Runs after the base is built and writes the saved installation id back into the shared topic
// parser. An empty saved id is not restored, so the value present after the base constructor then
// stays.
void protoclientpairing_t::setUp(Previous const &previous)
{
    // The pairing topics carry no installation: endpoints already in the
    // process keep parsing their own.
    if (!previous.installationId.isEmpty())
        utility::topic_t::setInstallationId(previous.installationId);
    m_idsInTopics = false;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init protocol for client pairing - connection "));
}

QString protoclientpairing_t::userName() const
{
    return m_settings->getMqtt()->getConnect()->getUsername();
}

int protoclientpairing_t::connect(QString const &_clientid, bool async)
{
    try {
        const QString user = userName();
        if (!_clientid.isEmpty())
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Force client id: ") + user);
        m_system->setProperty("clientid", user);
        // No last will: the broker closes a connection whose will has an
        // empty topic, so the one the engine registers is cleared again.
        bool setupFailed = false;
        // Setup runs only while m_client is null; a later connect() skips it and keeps setupFailed
        // false. The will has to be cleared before the connect below, because MQTT sends it inside
        // the connect packet.
        if (!m_client) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init comunication"));
            setupFailed = init_comunication();
            if (m_client)
                m_client->will_clear();
        }
        const int rc = protobase_t::connect(user, async);
        // A failed setup must not pass as success: it sets the lowest bit, so rc 0 becomes 1 and 4
        // becomes 5, while -1 stays -1.
        return setupFailed ? (rc | 1) : rc;
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception ") + QString::fromUtf8(e.what()));
    }
    return -1;
}

// ---- no presentation, no election -----------------------------------------------------

void protoclientpairing_t::init_bridge(utility::subscribe_t) {}
void protoclientpairing_t::publish_presentation(QString const &) {}
void protoclientpairing_t::subscription_presentation() {}
void protoclientpairing_t::init_subscription(utility::subscribe_t) {}
void protoclientpairing_t::onConnect(int) {}
void protoclientpairing_t::onLog(int, QString) {}
void protoclientpairing_t::onError() {}
void protoclientpairing_t::onChangeStausBroker(int, QString, QString, int, int, bool) {}

QString protoclientpairing_t::topic_lastwillmessage(QString)
{
    return QLatin1String("");
}

void protoclientpairing_t::onConnect_with_flags(int rc, int)
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, rc == 0 ? QStringLiteral("Client pairing connected")
                                          : QStringLiteral("Client pairing error in connecion"));
}

void protoclientpairing_t::onDisconnect(int)
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Client pairing disconencted"));
}

void protoclientpairing_t::onSubscribe(int, int, int const *, QString topic)
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Subscribe ") + topic);
}

void protoclientpairing_t::onUnsubscribe(int, QString topic)
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Unsubscribe ") + topic);
}

// ---- the pairing exchange -------------------------------------------------------------

QString protoclientpairing_t::responseTopic() const
{
    QString topic = (m_pairingForward ? TOPIC_PAIRING_FORWARD : TOPIC_PAIRING_CLOUD)
                    + QStringLiteral("/response");
    topic.replace(PLACEHOLDER_SENDER, m_pairingCode);
    return topic;
}

void protoclientpairing_t::subscribe_pairing(bool forward, QString const &code)
{
    // The old topic has to be given up before the two fields change, since unsubscribe_pairing()
    // builds it from them. Afterwards it would name the new code and leave the old subscription in
    // place.
    if (m_pairingSubscribed)
        unsubscribe_pairing();
    m_pairingForward = forward;
    m_pairingCode = code;
    if (!isTopicLevel(code)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Pairing code is not one topic level, not subscribed"));
        return;
    }
    subscribe(responseTopic(), utility::QOS_2);
    m_pairingSubscribed = true;
}

void protoclientpairing_t::unsubscribe_pairing()
{
    // The topic is built from m_pairingCode, so the code is cleared last. Once it is empty,
    // processPairing() refuses whatever still arrives.
    if (m_pairingSubscribed)
        unsubscribe(responseTopic());
    m_pairingSubscribed = false;
    m_pairingCode = QLatin1String("");
}

// The request goes out on the forward bridge whatever m_pairingForward says. A sender placeholder
// in the topic is not replaced here, unlike in responseTopic(); onPublish() expects the user name
// at that level. The message is not retained, so the broker does not keep it for later
// subscribers.
void protoclientpairing_t::publish_pairing(QJsonObject payload)
{
    const QString topic = TOPIC_PAIRING_FORWARD + QStringLiteral("/request");
    const QJsonObject message{{QStringLiteral("topic"), topic}, {QStringLiteral("payload"), payload}};
    publish(topic, message, utility::QOS_2, false);
}

// Reports a request as sent once its publication comes back here. The pattern is anchored to the
// whole topic: with user "1234" it accepts forward-bridge/local/1234/pairing/request and nothing
// longer or shorter.
void protoclientpairing_t::onPublish(int, message::classpublish publication)
{
    try {
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QStringLiteral("forward-bridge/local/") + rolesupport::literal(userName())
            + QStringLiteral("/pairing/request")));
        if (pattern.match(publication.getTopic()).hasMatch())
            emit onSendPairingCodePublished(publication.getTopic(), publication.getPayloadObj());
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

// Returns true when the topic belongs to the current code, even if the payload is then dropped, so
// that onMessage() does not also report it as unknown. Both bridges are accepted: for code "1234",
// cloud-bridge/local/1234/pairing/response matches, and the same topic ending in request does not.
bool protoclientpairing_t::processPairing(QString const &topic, QJsonValue const &payload)
{
    // No code, no pairing: an empty code part never counts as a match.
    if (m_pairingCode.isEmpty())
        return false;
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(forward-bridge|cloud-bridge)/local/(") + rolesupport::literal(m_pairingCode)
        + QStringLiteral(")/pairing/response")));
    const QRegularExpressionMatch match = pattern.match(topic);
    if (!match.hasMatch())
        return false;
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Incoming pairing message ... origin: ") + topic
                                      + QStringLiteral(" sender: ") + match.captured(1));
    if (!payload.isObject()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Pairing answer is not an object, ignored: ") + topic);
        return true;
    }
    QJsonObject answer = payload.toObject();
    answer.insert(QStringLiteral("topic"), topic);
    emit onPairingComunication(topic, answer);
    return true;
}

void protoclientpairing_t::onMessage(int mid, utility::topic_t topic, QJsonValue payload, int qos,
                                     bool retain)
{
    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Processing message => mid: ") + QString::number(mid)
                                      + QStringLiteral(" topic: ") + topic.getTopic()
                                      + QStringLiteral(" qos: ") + QString::number(qos)
                                      + QStringLiteral(" retain: ") + flag(retain));
    if (processPairing(topic.getTopic(), payload))
        return;
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Message unknown: ") + topic.getTopic());
    emit on_Unknown(topic.getTopic(), payload, qos, retain);
}

} // namespace comunication
