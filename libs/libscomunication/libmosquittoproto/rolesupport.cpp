/*
 * Vets presentations received from other endpoints, prepares them for storage or matching, and
 * turns bridge state messages into log lines and signals on the given endpoint. The functions keep
 * no state of their own; what they need comes in through the arguments, and bridgeState reads the
 * master from the endpoint's own record.
 */
#include "rolesupport.h"

#include "JsonSerializer.h"
#include "classlogs.h"
#include "namedvalues.h"
#include "protobase_t.h"
#include "system_t.h"

#include <QRegularExpression>
#include <QStringList>

namespace comunication {

using ::utility::logs::LOG_LEVEL_WARNING;

bool rolesupport::readPresentation(jsonserializer::JsonSerializer const *serializer,
                                   QJsonObject const &presentation, QString const &sender,
                                   utility::system_t *record)
{
    if (!serializer || !record)
        return false;
    if (!presentation.value(QStringLiteral("clientid")).isString()
        || !presentation.value(QStringLiteral("type")).isString()
        || !presentation.value(QStringLiteral("connected")).isBool())
        return false;
    if (!serializer->deserializeInto(presentation, record))
        return false;
    // The record is already filled when this last test fails, so a caller must not use it after
    // false.
    return record->getClientid() == sender;
}

QJsonObject rolesupport::masterData(QJsonObject presentation)
{
    // The parameter is a copy, so the caller's object keeps its own member.
    presentation.remove(QStringLiteral("masterData"));
    return presentation;
}

QString rolesupport::literal(QString const &text)
{
    return QRegularExpression::escape(text);
}

QString rolesupport::bridgeConnectionName(QString const &topic)
{
    const QStringList parts = topic.split(QLatin1Char('/'));
    // Splitting "$SYS/broker/connection/abc/state" gives abc at index 3; with three parts or fewer
    // the name is empty.
    return parts.size() > 3 ? parts.at(3) : QString();
}

void rolesupport::bridgeState(protobase_t *endpoint, QString const &topic, QString const &payload)
{
    const QString name = bridgeConnectionName(topic);
    if (name.isEmpty()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Bridge state without a connection name: ") + topic);
        return;
    }
    // Emitted before the name is taken apart, so listeners also hear of connections whose names
    // have fewer than four words.
    emit endpoint->onBridgeConnectionEvent(topic, name, payload);
    const bool up = payload == QLatin1String("1");
    const QStringList words = name.split(QLatin1Char('-'));
    if (words.size() < 4) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Bridging ") + name
                                          + (up ? QStringLiteral(" is UP") : QStringLiteral("is DOWN")));
        return;
    }
    const QString a = words.at(2);
    const QString b = words.at(3);
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Bridging with server: ") + a + QStringLiteral(" to ")
                                      + b + (up ? QStringLiteral(" is UP") : QStringLiteral(" is DOWN")));
    const utility::system_t *self = endpoint->getSystem();
    if (!self)
        return;
    // The name carries only the short server ids, while the master id is a full one. For a = 7 the
    // compared id is the own prefix, the server service name and then "-7".
    const QString prefix =
        self->getId_prefix() + utility::SERVICE_SERVER.getName() + QLatin1Char('-');
    const QString master = self->getMasterId();
    // Either end of the bridge may be the master. Only the exact payload "0" raises the error;
    // other payloads than "1" are logged as down but emit nothing more.
    if ((master == prefix + a || master == prefix + b) && payload == QLatin1String("0")) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Comunication that bridging with server: ") + a
                                          + QStringLiteral(" to ") + b + QStringLiteral(" is DOWN"));
        emit endpoint->onMasterBridgeError();
    }
}

} // namespace comunication
