#pragma once

#include <QMetaType>

namespace comunication {
namespace utility {

// MQTT quality of service, passed unchanged to the broker client.
enum qos_t : int { QOS_0 = 0, QOS_1 = 1, QOS_2 = 2 };

enum subscribe_t : int { UNSUBSCRIBE = 0, SUBSCRIBE = 1 };

// State of a pending request in the message book.
enum state_req_t : int { STATE_REQUESTED = 1, STATE_ACKNOWLEDGED = 2, STATE_UNSUBSCRIBED = 3 };

} // namespace utility
} // namespace comunication

// Registered at run time once, by the library (protobase_t.cpp).
Q_DECLARE_METATYPE(comunication::utility::qos_t)
