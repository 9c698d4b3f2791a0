#ifndef MDNS_MDNSCACHE_H
#define MDNS_MDNSCACHE_H

#include "MdnsRecord.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>

namespace mdns {

// Records heard on the network until their TTL runs out. A record with TTL 0
// (a goodbye) removes the records of the same data; a record with the
// cache-flush bit replaces the older records of its name and type (RFC
// 6762, 10.2). At most MaxRecords are kept, the oldest dropped first.
class MdnsCache : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRecords = 4096;

    explicit MdnsCache(QObject *parent = nullptr);

    void addRecord(const MdnsRecord &record);
    // Records of the name (any case) and type; TypeAny for every type.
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
        QDeadlineTimer expiry;
    };

    void purgeExpired();

    QList<Entry> m_entries;
};

} // namespace mdns

#endif // MDNS_MDNSCACHE_H
