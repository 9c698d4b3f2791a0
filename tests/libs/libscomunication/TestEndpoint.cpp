/*
 * Turns the virtual callbacks of protobase_t into Qt signals that a test can spy on. Topic objects
 * and publications are split into plain columns on the way. The connection itself stays in the
 * base class, and the code here adds no state.
 */
#include "TestEndpoint.h"

#include "namedvalues.h"
#include "topicdefine.h"

using namespace comunication;

TestEndpoint::TestEndpoint(QJsonObject const &settings, QString const &clientId, bool encoding)
    : protobase_t(utility::SERVICE_CLIENT, QStringLiteral("9.9.9"), settings, clientId, encoding)
{
}

TestEndpoint::TestEndpoint(QString const &path, QString const &clientId)
    : protobase_t(utility::SERVICE_CLIENT, QStringLiteral("9.9.9"), path, clientId, false)
{
}

int TestEndpoint::connect(QString const &_clientid, bool async)
{
    return protobase_t::connect(_clientid, async);
}

QString TestEndpoint::topic_lastwillmessage(QString topic)
{
    // The by-value parameter is edited in place, so the caller's string keeps its placeholder.
    return BRIDGE_FORWARD + QLatin1Char('/')
           + topic.replace(PLACEHOLDER_DESTINATION, utility::DESTINATION_ALL.getName());
}

void TestEndpoint::onPublish(int mid, message::classpublish publication)
{
    emit published(mid, publication.getTopic(), publication.getPayload(), publication.getQos(),
                   publication.getRetainflag());
}

void TestEndpoint::onMessage(int, utility::topic_t topic, QJsonValue payload, int qos, bool retain)
{
    emit received(topic.getTopic(), topic.getSender(), topic.getDestination(), topic.getCommand(),
                  payload, qos, retain);
}

void TestEndpoint::onSubscribe(int mid, int qos_count, int const *granted_qos, QString topic)
{
    // Reports the first granted QoS, or -1 when the list is empty or null.
    emit subscribed(mid, topic, qos_count > 0 && granted_qos ? granted_qos[0] : -1);
}

void TestEndpoint::onUnsubscribe(int mid, QString topic)
{
    emit unsubscribed(mid, topic);
}

bool TestEndpoint::processPairing(QString const &topic, QJsonValue const &payload)
{
    emit pairingOffered(topic, payload);
    // False tells the base class the topic was not taken, so it goes on to log it as unknown.
    return false;
}

void TestEndpoint::onChangeStausBroker(int, QString topic, QString payload, int, int, bool)
{
    emit sysReceived(topic, payload);
}
