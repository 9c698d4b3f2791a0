/*
 * Holds one MQTT client and a signal spy that records what it receives. open comes first: it
 * creates both, and messages() dereferences the spy without a check, while watch and publish
 * return false without a client.
 */
#include "RawPeer.h"

#include "MosquittoBroker.h"

#include <QtTest>

using comunication::mosquittopp::mosquittoqt;

bool RawPeer::open(MosquittoBroker const &broker, QString const &clientId)
{
    m_client = std::make_unique<mosquittoqt>(clientId, true, false);
    m_client->username_pw_set(broker.user(), broker.password());
    m_messages = std::make_unique<QSignalSpy>(m_client.get(), &mosquittoqt::onMessage);
    return m_client->connect_sync(broker.host(), broker.port(), 30) == 0;
}

bool RawPeer::watch(QString const &topic)
{
    if (!m_client)
        return false;
    bool acked = false;
    const auto link = QObject::connect(m_client.get(), &mosquittoqt::onSubscribe, m_client.get(),
                                       [&acked](int, int, const int *) { acked = true; });
    int mid = 0;
    const bool sent = m_client->subscribe(&mid, topic, 2) == 0;
    const bool ok = sent && QTest::qWaitFor([&] { return acked; }, 5000);
    // The slot writes to the local acked, so it is disconnected before returning; after a timeout
    // a late acknowledgement would otherwise write to a dead variable.
    QObject::disconnect(link);
    return ok;
}

bool RawPeer::publish(QString const &topic, QByteArray const &payload, int qos)
{
    int mid = 0;
    return m_client && m_client->publish(&mid, topic, payload, qos, false) == 0;
}

void RawPeer::close()
{
    if (m_client && m_client->getConnected())
        m_client->disconnect_sync();
}
