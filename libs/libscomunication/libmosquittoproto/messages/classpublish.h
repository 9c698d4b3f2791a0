/*
 * Adds payload and flags to the common request record and exposes the whole as Qt properties, so
 * that it can be read and filled by name. The enums of the base pass through private int
 * accessors, while the other values are bound directly to their members.
 */
#pragma once

#include "classmessage.h"

#include <QJsonObject>

namespace comunication {
namespace message {

// One publication: topic, payload text as handed to the broker client, flags.
class RELAYWIRE_EXPORT classpublish : public classmessage
{
    Q_OBJECT
    Q_PROPERTY(QString topic MEMBER m_topic)
    Q_PROPERTY(int qos READ qosValue WRITE setQosValue)
    Q_PROPERTY(int mid MEMBER m_mid)
    Q_PROPERTY(int state READ stateValue WRITE setStateValue)
    Q_PROPERTY(QString payload MEMBER m_payload)
    Q_PROPERTY(bool retainflag MEMBER m_retainflag)
    Q_PROPERTY(bool dubflag MEMBER m_dubflag)

public:
    Q_INVOKABLE explicit classpublish(QObject *parent = nullptr);
    // The enum types are fully qualified because moc matches parameter types by their written
    // names. The parent is accepted for the signature only and is ignored.
    Q_INVOKABLE classpublish(QString const &topic, QString const &payload, int mid,
                             comunication::utility::qos_t qos, bool retainflag,
                             comunication::utility::state_req_t state, QObject *parent = nullptr);
    classpublish(classpublish const &other);

    QString getPayload() const { return m_payload; }
    void setPayload(QString const &payload) { m_payload = payload; }
    // The payload's JSON object; empty when it is not a JSON object.
    QJsonObject getPayloadObj() const;
    bool getRetainflag() const { return m_retainflag; }
    void setRetainflag(bool flag) { m_retainflag = flag; }
    bool getDubflag() const { return m_dubflag; }
    void setDubflag(bool flag) { m_dubflag = flag; }

private:
    int qosValue() const { return m_qos; }
    // The cast checks no range, so a writer of the property must supply a valid QoS number.
    void setQosValue(int qos) { m_qos = utility::qos_t(qos); }
    int stateValue() const { return m_state; }
    void setStateValue(int state) { m_state = utility::state_req_t(state); }

    QString m_payload;
    bool m_retainflag = false;
    // No constructor takes this flag: a new record starts with false, and a copy takes over the
    // value of its source.
    bool m_dubflag = false;
};

} // namespace message
} // namespace comunication
