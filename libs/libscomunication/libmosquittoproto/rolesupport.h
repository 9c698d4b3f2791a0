#pragma once

#include "relaywire_global.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace jsonserializer {
class JsonSerializer;
}

namespace comunication {

class protobase_t;

namespace utility {
class system_t;
}

// Checks and helpers shared by the client and server roles.
class RELAYWIRE_EXPORT rolesupport
{
public:
    // Fills record from a received presentation. False when the object lacks
    // "clientid", "type" (strings) or "connected" (boolean), when a member
    // has the wrong type, or when its client id is not the topic's sender.
    static bool readPresentation(jsonserializer::JsonSerializer const *serializer,
                                 QJsonObject const &presentation, QString const &sender,
                                 utility::system_t *record);

    // A presentation kept as master data, without its own "masterData": the
    // record never nests earlier presentations inside itself.
    static QJsonObject masterData(QJsonObject presentation);

    // A text for a regular expression that matches exactly that text.
    static QString literal(QString const &text);

    // The connection name of a "$SYS/broker/connection/<name>/state" topic,
    // empty when the topic has no such part.
    static QString bridgeConnectionName(QString const &topic);

    // The bridge state reaction of both roles: logs the state and emits
    // onBridgeConnectionEvent, and onMasterBridgeError when the bridge of
    // the master went down.
    static void bridgeState(protobase_t *endpoint, QString const &topic, QString const &payload);
};

} // namespace comunication
