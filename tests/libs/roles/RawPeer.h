#pragma once

#include "mosquittoqt.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QString>

#include <memory>

class MosquittoBroker;

// A plain MQTT client of the test, beside the roles: it watches topics and
// publishes raw topic and payload pairs, as any other peer on the broker.
class RawPeer
{
public:
    RawPeer() = default;

    // Connects with the broker's credentials; false when refused.
    bool open(MosquittoBroker const &broker, QString const &clientId);
    // Subscribes at QoS 2 and waits for the broker's acknowledgement.
    bool watch(QString const &topic);
    bool publish(QString const &topic, QByteArray const &payload, int qos = 2);
    void close();

    // Every received message: mid, topic, payload, length, qos, retain.
    QSignalSpy &messages() { return *m_messages; }
    comunication::mosquittopp::mosquittoqt *client() const { return m_client.get(); }

private:
    std::unique_ptr<comunication::mosquittopp::mosquittoqt> m_client;
    std::unique_ptr<QSignalSpy> m_messages;
};
