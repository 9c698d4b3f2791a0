/*
 * Builds subscription records, handing id, QoS and state to the base constructor and setting the
 * topic, an inherited member, in the body.
 */
#include "classsubscribe.h"

namespace comunication {
namespace message {

classsubscribe::classsubscribe(QObject *parent)
    : classmessage(parent)
{
}

classsubscribe::classsubscribe(QString const &topic, utility::qos_t qos, int mid,
                               utility::state_req_t state, QObject *)
    : classmessage(qos, state, mid)
{
    m_topic = topic;
}

classsubscribe::classsubscribe(classsubscribe const &other)
    : classmessage(other)
{
}

} // namespace message
} // namespace comunication
