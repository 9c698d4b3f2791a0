#ifndef MDNS_MDNSQUERY_H
#define MDNS_MDNSQUERY_H

#include <QByteArray>

namespace mdns {

// One question of a DNS message: a name and a record type, and whether a
// unicast answer is asked for (the QU bit of mDNS).
class MdnsQuery
{
public:
    MdnsQuery() = default;
    MdnsQuery(const QByteArray &name, quint16 type, bool unicastResponse = false);

    QByteArray name() const { return m_name; }
    void setName(const QByteArray &name) { m_name = name; }
    quint16 type() const { return m_type; }
    void setType(quint16 type) { m_type = type; }
    quint16 queryClass() const { return m_class; }
    void setQueryClass(quint16 value) { m_class = value; }
    bool unicastResponse() const { return m_unicast; }
    void setUnicastResponse(bool value) { m_unicast = value; }

    bool operator==(const MdnsQuery &other) const;

private:
    QByteArray m_name;
    quint16 m_type = 0;
    quint16 m_class = 1;
    bool m_unicast = false;
};

} // namespace mdns

#endif // MDNS_MDNSQUERY_H
