#include "MdnsCache.h"

namespace mdns {

MdnsCache::MdnsCache(QObject *parent)
    : QObject(parent)
{
}

void MdnsCache::purgeExpired()
{
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries.at(i).expiry.hasExpired()) {
            const MdnsRecord record = m_entries.takeAt(i).record;
            emit recordRemoved(record);
        }
    }
}

void MdnsCache::addRecord(const MdnsRecord &record)
{
    purgeExpired();
    if (record.ttl() == 0) {
        for (int i = m_entries.size() - 1; i >= 0; --i) {
            if (m_entries.at(i).record.sameData(record)) {
                const MdnsRecord removed = m_entries.takeAt(i).record;
                emit recordRemoved(removed);
            }
        }
        return;
    }
    bool known = false;
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        const MdnsRecord &cached = m_entries.at(i).record;
        if (cached.sameData(record)) {
            m_entries[i].record = record;
            m_entries[i].expiry = QDeadlineTimer(qint64(record.ttl()) * 1000);
            known = true;
        } else if (record.flushCache() && cached.type() == record.type()
                   && MdnsRecord::sameName(cached.name(), record.name())) {
            const MdnsRecord removed = m_entries.takeAt(i).record;
            emit recordRemoved(removed);
        }
    }
    if (known)
        return;
    if (m_entries.size() >= MaxRecords) {
        const MdnsRecord removed = m_entries.takeFirst().record;
        emit recordRemoved(removed);
    }
    m_entries.append(Entry{record, QDeadlineTimer(qint64(record.ttl()) * 1000)});
    emit recordAdded(record);
}

QList<MdnsRecord> MdnsCache::lookupRecords(const QByteArray &name, quint16 type)
{
    purgeExpired();
    QList<MdnsRecord> result;
    for (const Entry &entry : qAsConst(m_entries)) {
        if ((type == TypeAny || entry.record.type() == type) && MdnsRecord::sameName(entry.record.name(), name))
            result.append(entry.record);
    }
    return result;
}

bool MdnsCache::lookupRecord(const QByteArray &name, quint16 type, MdnsRecord *record)
{
    const QList<MdnsRecord> records = lookupRecords(name, type);
    if (records.isEmpty())
        return false;
    if (record)
        *record = records.first();
    return true;
}

int MdnsCache::count()
{
    purgeExpired();
    return m_entries.size();
}

void MdnsCache::clear()
{
    m_entries.clear();
}

} // namespace mdns
