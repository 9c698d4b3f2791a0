/*
 * Hands connection requests to the engine unchanged and turns each incoming message into the
 * received signal, cut down to the topic's sender and command and the payload.
 */
#include "BenchEndpoint.h"

#include "namedvalues.h"

BenchEndpoint::BenchEndpoint(QJsonObject const &settings, QString const &clientId)
    : protobase_t(comunication::utility::SERVICE_CLIENT, QStringLiteral("bench"), settings,
                  clientId, false)
{
}

int BenchEndpoint::connect(QString const &_clientid, bool async)
{
    return protobase_t::connect(_clientid, async);
}

void BenchEndpoint::onMessage(int, comunication::utility::topic_t topic, QJsonValue payload, int,
                              bool)
{
    emit received(topic.getSender(), topic.getCommand(), payload);
}
