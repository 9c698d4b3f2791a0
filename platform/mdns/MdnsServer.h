#ifndef MDNS_MDNSSERVER_H
#define MDNS_MDNSSERVER_H

#include "MdnsMessage.h"

#include <QHostAddress>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

namespace mdns {

// The mDNS sockets: UDP port 5353 on IPv4 (group 224.0.0.251) and, where the
// system has it, IPv6 (group ff02::fb), joined on every interface that is up
// and can multicast. Port and group are shared with other mDNS programs and
// with other servers of this process: every server receives every message.
//
// Received datagrams that are no valid DNS message are dropped (counted,
// never thrown); the others are emitted as messageReceived. Interfaces that
// come up later are joined within the rejoin interval.
class MdnsServer : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 Port = 5353;
    static constexpr int RejoinIntervalMs = 10000;

    explicit MdnsServer(QObject *parent = nullptr);
    ~MdnsServer() override;

    // At least one socket is bound to the mDNS port.
    bool isListening() const;
    // Why no socket could be bound; empty while one is.
    QString errorString() const { return m_error; }
    int droppedDatagrams() const { return m_dropped; }

    static QHostAddress ipv4Group();
    static QHostAddress ipv6Group();

public slots:
    // Sends the message to the mDNS group on every joined interface.
    void sendMessage(const mdns::MdnsMessage &message);

signals:
    void messageReceived(const mdns::MdnsMessage &message);
    void error(const QString &message);

private slots:
    void readDatagrams();
    void joinInterfaces();

private:
    QUdpSocket *bindSocket(const QHostAddress &any);

    QUdpSocket *m_ipv4 = nullptr;
    QUdpSocket *m_ipv6 = nullptr;
    QTimer *m_rejoinTimer = nullptr;
    QList<int> m_joinedIpv4;
    QList<int> m_joinedIpv6;
    QString m_error;
    int m_dropped = 0;
};

} // namespace mdns

#endif // MDNS_MDNSSERVER_H
