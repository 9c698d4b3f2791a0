#ifndef MDNS_MDNSSERVICE_H
#define MDNS_MDNSSERVICE_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMetaType>

namespace mdns {

// A service found by a browser: its instance name and type, the host that
// offers it with the host's addresses, the port and the TXT attributes.
class MdnsService
{
public:
    QByteArray name() const { return m_name; }
    void setName(const QByteArray &name) { m_name = name; }
    QByteArray type() const { return m_type; }
    void setType(const QByteArray &type) { m_type = type; }
    QByteArray hostname() const { return m_hostname; }
    void setHostname(const QByteArray &hostname) { m_hostname = hostname; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    QMap<QByteArray, QByteArray> attributes() const { return m_attributes; }
    void setAttributes(const QMap<QByteArray, QByteArray> &attributes) { m_attributes = attributes; }
    QList<QHostAddress> addresses() const { return m_addresses; }
    void setAddresses(const QList<QHostAddress> &addresses) { m_addresses = addresses; }

    // The first IPv4 address, else the first address; null without one.
    QHostAddress preferredAddress() const;

private:
    QByteArray m_name;
    QByteArray m_type;
    QByteArray m_hostname;
    quint16 m_port = 0;
    QMap<QByteArray, QByteArray> m_attributes;
    QList<QHostAddress> m_addresses;
};

} // namespace mdns

Q_DECLARE_METATYPE(mdns::MdnsService)

#endif // MDNS_MDNSSERVICE_H
