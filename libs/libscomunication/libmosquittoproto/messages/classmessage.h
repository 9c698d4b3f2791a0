#pragma once

#include "protoenums.h"
#include "relaywire_global.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace comunication {
namespace message {

// A request handed to the broker client, known by its message id. Records
// never have a QObject parent (a given parent is ignored).
class RELAYWIRE_EXPORT classmessage : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit classmessage(QObject *parent = nullptr);
    classmessage(utility::qos_t qos, utility::state_req_t state, int mid);
    classmessage(classmessage const &other);

    QString getTopic() const { return m_topic; }
    void setTopic(QString const &topic) { m_topic = topic; }
    utility::qos_t getQos() const { return m_qos; }
    void setQos(utility::qos_t const &qos) { m_qos = qos; }
    utility::state_req_t getState() const { return m_state; }
    void setState(utility::state_req_t const &state) { m_state = state; }
    int getMid() const { return m_mid; }
    void setMid(int mid) { m_mid = mid; }
    // Local time; kept as milliseconds since the epoch, so that making a
    // record never looks up the time zone.
    QDateTime getTimeCreation() const { return QDateTime::fromMSecsSinceEpoch(m_creation); }

protected:
    qint64 m_creation = 0;
    QString m_topic;
    utility::qos_t m_qos = utility::QOS_0;
    utility::state_req_t m_state = utility::STATE_REQUESTED;
    int m_mid = 0;
};

} // namespace message
} // namespace comunication
