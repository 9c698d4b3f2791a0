#ifndef MDNS_MDNSCACHE_H
#define MDNS_MDNSCACHE_H

#include "MdnsRecord.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <map>

namespace mdns {

// Records heard on the network until their TTL runs out. A record with TTL 0
// (a goodbye) removes the records of the same data; a record with the
// cache-flush bit replaces the older records of its name and type (RFC
// 6762, 10.2). At most MaxRecords are kept, the oldest dropped first.
//
// Records are kept by name, type and data, so adding one and looking up a
// name take the same time however full the cache is.
class MdnsCache : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRecords = 4096;

    explicit MdnsCache(QObject *parent = nullptr);

    void addRecord(const MdnsRecord &record);
    // Records of the name (any case) and type, in the order they came;
    // TypeAny for every type.
    QList<MdnsRecord> lookupRecords(const QByteArray &name, quint16 type);
    bool lookupRecord(const QByteArray &name, quint16 type, MdnsRecord *record);
    int count();
    void clear();

signals:
    void recordAdded(const mdns::MdnsRecord &record);
    void recordRemoved(const mdns::MdnsRecord &record);

private:
    struct Entry
    {
        MdnsRecord record;
        // Milliseconds of m_clock.
        qint64 expiry = 0;
    };
    // The records of one name and type.
    struct Slot
    {
        // By serial: the order they came in.
        std::map<quint64, Entry> entries;
        // Serials by what sameData compares.
        QHash<QByteArray, quint64> byData;
    };

    static QByteArray slotKey(const QByteArray &lowerName, quint16 type);
    static QByteArray dataKey(const MdnsRecord &record);
    void purgeExpired();
    void setExpiry(quint64 serial, Entry &entry, qint64 expiry);
    // Removes the record of the serial and tells so.
    void remove(quint64 serial);

    QElapsedTimer m_clock;
    QHash<QByteArray, Slot> m_slots;
    // The types held for each lower-case name.
    QHash<QByteArray, QSet<quint16>> m_types;
    // Slot keys by serial: the order records came in.
    std::map<quint64, QByteArray> m_order;
    // Serials by expiry.
    std::multimap<qint64, quint64> m_expiries;
    quint64 m_nextSerial = 0;
};

} // namespace mdns

#endif // MDNS_MDNSCACHE_H
