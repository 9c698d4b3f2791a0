/*
 * Sends and receives mDNS messages over one UDP socket for each IP family. The constructor binds
 * both sockets and joins the multicast groups, and a timer repeats the join so that new interfaces
 * are picked up. The two lists of joined interface indexes steer sending: a message is written
 * once for each index in them. Received datagrams go the other way, from the socket through
 * DnsPacket to messageReceived. A socket that could not be bound stays null, and joining and
 * sending skip it.
 */
#include "MdnsServer.h"

#include "DnsPacket.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace mdns {

namespace {

bool usable(const QNetworkInterface &iface)
{
    const QNetworkInterface::InterfaceFlags flags = iface.flags();
    return iface.isValid() && flags.testFlag(QNetworkInterface::IsUp)
        && flags.testFlag(QNetworkInterface::IsRunning) && flags.testFlag(QNetworkInterface::CanMulticast);
}

// Joining a group needs an address of that family on the interface; one that gets its address
// later passes in a later round.
bool hasAddress(const QNetworkInterface &iface, QAbstractSocket::NetworkLayerProtocol protocol)
{
    const QList<QNetworkAddressEntry> entries = iface.addressEntries();
    for (const QNetworkAddressEntry &entry : entries) {
        if (entry.ip().protocol() == protocol)
            return true;
    }
    return false;
}

} // namespace

MdnsServer::MdnsServer(QObject *parent)
    : QObject(parent)
    , m_rejoinTimer(new QTimer(this))
{
    // Lets messageReceived cross threads in a queued connection.
    qRegisterMetaType<mdns::MdnsMessage>("mdns::MdnsMessage");
    m_ipv4 = bindSocket(QHostAddress(QHostAddress::AnyIPv4));
    m_ipv6 = bindSocket(QHostAddress(QHostAddress::AnyIPv6));
    if (!m_ipv4 && !m_ipv6)
        m_error = QStringLiteral("mDNS port %1 could not be bound").arg(Port);
    // The timer first fires after a whole interval, so the first join is made here.
    joinInterfaces();
    connect(m_rejoinTimer, &QTimer::timeout, this, &MdnsServer::joinInterfaces);
    m_rejoinTimer->start(RejoinIntervalMs);
}

MdnsServer::~MdnsServer() = default;

QHostAddress MdnsServer::ipv4Group()
{
    return QHostAddress(QStringLiteral("224.0.0.251"));
}

QHostAddress MdnsServer::ipv6Group()
{
    return QHostAddress(QStringLiteral("ff02::fb"));
}

bool MdnsServer::isListening() const
{
    return m_ipv4 || m_ipv6;
}

QUdpSocket *MdnsServer::bindSocket(const QHostAddress &any)
{
    auto *socket = new QUdpSocket(this);
    // Without sharing, the bind would fail wherever another mDNS program already holds the port.
    if (!socket->bind(any, Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        delete socket;
        return nullptr;
    }
    // Link-local traffic: RFC 6762 asks for a hop limit of 255; our own
    // queries looping back are ignored by the browser and the resolver.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 255);
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    connect(socket, &QUdpSocket::readyRead, this, &MdnsServer::readDatagrams);
    return socket;
}

void MdnsServer::joinInterfaces()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (!usable(iface))
            continue;
        // An index is listed only after a successful join, so a failed join is tried again in the
        // next round and a joined group is not joined twice.
        if (m_ipv4 && !m_joinedIpv4.contains(iface.index())
            && hasAddress(iface, QAbstractSocket::IPv4Protocol)
            && m_ipv4->joinMulticastGroup(ipv4Group(), iface))
            m_joinedIpv4.append(iface.index());
        if (m_ipv6 && !m_joinedIpv6.contains(iface.index())
            && hasAddress(iface, QAbstractSocket::IPv6Protocol)
            && m_ipv6->joinMulticastGroup(ipv6Group(), iface))
            m_joinedIpv6.append(iface.index());
    }
    // Interfaces that went away are joined again when they come back.
    const auto dropGone = [](QList<int> &joined) {
        // Runs backwards because removeAt shifts the later items, which have been checked by then.
        for (int i = joined.size() - 1; i >= 0; --i) {
            if (!usable(QNetworkInterface::interfaceFromIndex(joined.at(i))))
                joined.removeAt(i);
        }
    };
    dropGone(m_joinedIpv4);
    dropGone(m_joinedIpv6);
}

void MdnsServer::sendMessage(const MdnsMessage &message)
{
    QString error;
    const QByteArray packet = DnsPacket::write(message, &error);
    if (packet.isEmpty()) {
        // The local string hides the signal of the same name, hence this->.
        emit this->error(QStringLiteral("mDNS message not sent: ") + error);
        return;
    }
    const auto sendOn = [&packet](QUdpSocket *socket, const QList<int> &joined, const QHostAddress &group) {
        if (!socket)
            return;
        for (int index : joined) {
            // The group address is the same on every link, so the outgoing interface has to be
            // chosen before each write.
            socket->setMulticastInterface(QNetworkInterface::interfaceFromIndex(index));
            socket->writeDatagram(packet, group, Port);
        }
    };
    sendOn(m_ipv4, m_joinedIpv4, ipv4Group());
    sendOn(m_ipv6, m_joinedIpv6, ipv6Group());
}

void MdnsServer::readDatagrams()
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    if (!socket)
        return;
    // Reads until nothing is pending, as one readyRead can stand for several datagrams.
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            continue;
        MdnsMessage message;
        message.setAddress(datagram.senderAddress());
        message.setPort(quint16(datagram.senderPort()));
        if (!DnsPacket::parse(datagram.data(), &message)) {
            // Counts only datagrams that arrived but did not parse.
            ++m_dropped;
            continue;
        }
        emit messageReceived(message);
    }
}

} // namespace mdns
