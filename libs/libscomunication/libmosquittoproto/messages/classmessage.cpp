/*
 * Builds the common part of a request record, stamping new records with the current time while a
 * copy keeps the creation time of its source, and leaving each one without a QObject parent so
 * that its holder must delete it.
 */
#include "classmessage.h"

namespace comunication {
namespace message {

classmessage::classmessage(QObject *)
    : QObject(nullptr)
    , m_creation(QDateTime::currentMSecsSinceEpoch())
{
}

classmessage::classmessage(utility::qos_t qos, utility::state_req_t state, int mid)
    : QObject(nullptr)
    , m_creation(QDateTime::currentMSecsSinceEpoch())
    , m_qos(qos)
    , m_state(state)
    , m_mid(mid)
{
}

classmessage::classmessage(classmessage const &other)
    : QObject(nullptr)
    , m_creation(other.m_creation)
    , m_topic(other.m_topic)
    , m_qos(other.m_qos)
    , m_state(other.m_state)
    , m_mid(other.m_mid)
{
}

} // namespace message
} // namespace comunication
