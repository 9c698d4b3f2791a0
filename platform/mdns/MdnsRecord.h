#ifndef MDNS_MDNSRECORD_H
#define MDNS_MDNSRECORD_H

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMetaType>

namespace mdns {

// DNS record types the layer reads; any other type keeps its data raw.
enum RecordType : quint16 {
    TypeA = 1,
    TypePtr = 12,
    TypeTxt = 16,
    TypeAaaa = 28,
    TypeSrv = 33,
    TypeNsec = 47,
    TypeAny = 255
};

// One resource record. Names are fully qualified and end with "."
// ("panel.local."). What the record holds depends on its type: an address
// (A, AAAA), a target name (PTR, SRV), a port, priority and weight (SRV),
// attributes (TXT) or raw data (other types).
class MdnsRecord
{
public:
    MdnsRecord() = default;
    MdnsRecord(const QByteArray &name, quint16 type, quint32 ttl = 120);

    QByteArray name() const { return m_name; }
    void setName(const QByteArray &name) { m_name = name; }
    quint16 type() const { return m_type; }
    void setType(quint16 type) { m_type = type; }
    // The record class without the cache-flush bit (1, IN, for mDNS).
    quint16 recordClass() const { return m_class; }
    void setRecordClass(quint16 value) { m_class = value; }
    bool flushCache() const { return m_flushCache; }
    void setFlushCache(bool flush) { m_flushCache = flush; }
    quint32 ttl() const { return m_ttl; }
    void setTtl(quint32 ttl) { m_ttl = ttl; }

    QHostAddress address() const { return m_address; }
    void setAddress(const QHostAddress &address) { m_address = address; }
    QByteArray target() const { return m_target; }
    void setTarget(const QByteArray &target) { m_target = target; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    quint16 priority() const { return m_priority; }
    void setPriority(quint16 priority) { m_priority = priority; }
    quint16 weight() const { return m_weight; }
    void setWeight(quint16 weight) { m_weight = weight; }

    // TXT: the strings as they came, and their key=value attributes (a
    // string without "=" is a key with an empty value; of repeated keys the
    // first counts). Keys compare without regard to case.
    QList<QByteArray> txtStrings() const { return m_txt; }
    void setTxtStrings(const QList<QByteArray> &strings) { m_txt = strings; }
    void addAttribute(const QByteArray &key, const QByteArray &value);
    QMap<QByteArray, QByteArray> attributes() const;
    bool hasAttribute(const QByteArray &key) const;
    QByteArray attribute(const QByteArray &key) const;

    // The data of a type the layer does not read.
    QByteArray rawData() const { return m_raw; }
    void setRawData(const QByteArray &data) { m_raw = data; }

    // Same name (without regard to case), type, class and data; the TTL
    // and the flush bit are not compared.
    bool sameData(const MdnsRecord &other) const;
    bool operator==(const MdnsRecord &other) const;
    bool operator!=(const MdnsRecord &other) const { return !(*this == other); }

    // DNS names compare without regard to ASCII case.
    static bool sameName(const QByteArray &a, const QByteArray &b);

private:
    QByteArray m_name;
    quint16 m_type = 0;
    quint16 m_class = 1;
    bool m_flushCache = false;
    quint32 m_ttl = 0;
    QHostAddress m_address;
    QByteArray m_target;
    quint16 m_port = 0;
    quint16 m_priority = 0;
    quint16 m_weight = 0;
    QList<QByteArray> m_txt;
    QByteArray m_raw;
};

} // namespace mdns

Q_DECLARE_METATYPE(mdns::MdnsRecord)

#endif // MDNS_MDNSRECORD_H
