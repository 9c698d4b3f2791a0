/*
 * Gives the common request record a type of its own for subscriptions, adding no data, only Qt
 * properties over the inherited fields.
 */
#pragma once

#include "classmessage.h"

namespace comunication {
namespace message {

// One subscription or unsubscription request.
class RELAYWIRE_EXPORT classsubscribe : public classmessage
{
    Q_OBJECT
    Q_PROPERTY(QString topic MEMBER m_topic)
    Q_PROPERTY(int qos READ qosValue WRITE setQosValue)
    Q_PROPERTY(int mid MEMBER m_mid)
    Q_PROPERTY(int state READ stateValue WRITE setStateValue)

public:
    Q_INVOKABLE explicit classsubscribe(QObject *parent = nullptr);
    // Written with full enum names so that moc can match the types when an object is made through
    // the meta-object.
    Q_INVOKABLE classsubscribe(QString const &topic, comunication::utility::qos_t qos, int mid,
                               comunication::utility::state_req_t state,
                               QObject *parent = nullptr);
    classsubscribe(classsubscribe const &other);

private:
    int qosValue() const { return m_qos; }
    // Converts without a range check; the caller answers for a valid value.
    void setQosValue(int qos) { m_qos = utility::qos_t(qos); }
    int stateValue() const { return m_state; }
    void setStateValue(int state) { m_state = utility::state_req_t(state); }
};

} // namespace message
} // namespace comunication
