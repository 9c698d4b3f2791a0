/*
 * Gives every stored record a serial that grows with arrival and files it in four indexes: slots
 * by name and type, types by name, slot keys by serial, and serials by expiry. A change to one
 * index must be matched in the others, which is why removals by goodbye, flush, expiry and
 * overflow all go through remove(). Nothing here runs on a timer: expired records leave, and are
 * signalled, when the next add, lookup or count purges them.
 */
#include "MdnsCache.h"

namespace mdns {

MdnsCache::MdnsCache(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

QByteArray MdnsCache::slotKey(const QByteArray &lowerName, quint16 type)
{
    // The type comes first because its digits cannot contain the slash, so two different pairs
    // never share a key; an SRV record gives "33/panel.local.".
    return QByteArray::number(type) + '/' + lowerName;
}

// Equal for two records of one name and type exactly when sameData is true.
QByteArray MdnsCache::dataKey(const MdnsRecord &record)
{
    QByteArray key = QByteArray::number(record.recordClass()) + '/';
    switch (record.type()) {
    case TypeA:
    case TypeAaaa:
        return key + record.address().toString().toUtf8();
    case TypePtr:
        return key + record.target().toLower();
    case TypeSrv:
        return key + QByteArray::number(record.port()) + '/' + QByteArray::number(record.priority()) + '/'
            + QByteArray::number(record.weight()) + '/' + record.target().toLower();
    case TypeTxt:
        // The length before each string keeps its boundaries: "ab", "c" becomes "2:ab1:c", while
        // "a", "bc" becomes "1:a2:bc".
        for (const QByteArray &text : record.txtStrings())
            key += QByteArray::number(text.size()) + ':' + text;
        return key;
    default:
        return key + record.rawData();
    }
}

void MdnsCache::setExpiry(quint64 serial, Entry &entry, qint64 expiry)
{
    // Several records may expire in the same millisecond, so the serial picks the right one among
    // equal keys.
    auto range = m_expiries.equal_range(entry.expiry);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == serial) {
            m_expiries.erase(it);
            break;
        }
    }
    entry.expiry = expiry;
    m_expiries.emplace(expiry, serial);
}

// A serial that is not held is ignored, which addRecord() relies on for goodbyes to unknown
// records.
void MdnsCache::remove(quint64 serial)
{
    const auto order = m_order.find(serial);
    if (order == m_order.end())
        return;
    const QByteArray key = order->second;
    m_order.erase(order);
    const auto slot = m_slots.find(key);
    if (slot == m_slots.end())
        return;
    const auto found = slot->entries.find(serial);
    if (found == slot->entries.end())
        return;
    // Copied because the record is still needed for the other indexes and the signal after its
    // entry is erased.
    const Entry entry = found->second;
    slot->entries.erase(found);
    slot->byData.remove(dataKey(entry.record));
    // The last record of a slot takes the slot and its type along, so that m_types names only
    // types with records.
    if (slot->entries.empty()) {
        m_slots.erase(slot);
        const QByteArray name = entry.record.name().toLower();
        const auto types = m_types.find(name);
        if (types != m_types.end()) {
            types->remove(entry.record.type());
            if (types->isEmpty())
                m_types.erase(types);
        }
    }
    auto range = m_expiries.equal_range(entry.expiry);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == serial) {
            m_expiries.erase(it);
            break;
        }
    }
    emit recordRemoved(entry.record);
}

void MdnsCache::purgeExpired()
{
    const qint64 now = m_clock.elapsed();
    // The earliest expiry comes first, so the loop stops at the first record still alive. It moves
    // on only because remove() takes the serial out of m_expiries.
    while (!m_expiries.empty() && m_expiries.begin()->first <= now)
        remove(m_expiries.begin()->second);
}

void MdnsCache::addRecord(const MdnsRecord &record)
{
    purgeExpired();
    const QByteArray name = record.name().toLower();
    const QByteArray key = slotKey(name, record.type());
    const QByteArray data = dataKey(record);
    auto slot = m_slots.find(key);
    // The highest 64-bit value stands for "not held"; real serials count up from 0.
    const quint64 known = slot != m_slots.end() ? slot->byData.value(data, ~quint64(0)) : ~quint64(0);

    if (record.ttl() == 0) {
        remove(known);
        return;
    }
    if (slot != m_slots.end() && record.flushCache()) {
        QList<quint64> older;
        for (const auto &entry : slot->entries) {
            if (entry.first != known)
                older.append(entry.first);
        }
        for (quint64 serial : qAsConst(older))
            remove(serial);
        slot = m_slots.find(key);
    }
    if (slot != m_slots.end() && known != ~quint64(0)) {
        // A repeated record keeps its serial, and so its place in the order of eviction; only its
        // contents and expiry are renewed, and no signal is sent.
        Entry &entry = slot->entries[known];
        entry.record = record;
        // Widened before multiplying, as a TTL from 4294968 seconds up would overflow 32 bits in
        // milliseconds.
        setExpiry(known, entry, m_clock.elapsed() + qint64(record.ttl()) * 1000);
        return;
    }
    if (int(m_order.size()) >= MaxRecords)
        remove(m_order.begin()->first);

    const quint64 serial = m_nextSerial++;
    const qint64 expiry = m_clock.elapsed() + qint64(record.ttl()) * 1000;
    // Looked up afresh, since dropping the oldest record may have erased this very slot.
    Slot &target = m_slots[key];
    target.entries.emplace(serial, Entry{record, expiry});
    target.byData.insert(data, serial);
    m_types[name].insert(record.type());
    m_order.emplace(serial, key);
    m_expiries.emplace(expiry, serial);
    emit recordAdded(record);
}

QList<MdnsRecord> MdnsCache::lookupRecords(const QByteArray &name, quint16 type)
{
    purgeExpired();
    const QByteArray lower = name.toLower();
    QList<quint16> types;
    if (type == TypeAny)
        types = m_types.value(lower).values();
    else
        types.append(type);
    // Sorting by serial restores arrival order across types: a TXT record with serial 3 comes
    // before an A record with serial 5.
    std::map<quint64, MdnsRecord> found;
    for (quint16 t : qAsConst(types)) {
        const auto slot = m_slots.constFind(slotKey(lower, t));
        if (slot == m_slots.constEnd())
            continue;
        for (const auto &entry : slot->entries)
            found.emplace(entry.first, entry.second.record);
    }
    QList<MdnsRecord> result;
    result.reserve(int(found.size()));
    for (const auto &entry : found)
        result.append(entry.second);
    return result;
}

bool MdnsCache::lookupRecord(const QByteArray &name, quint16 type, MdnsRecord *record)
{
    purgeExpired();
    const auto slot = m_slots.constFind(slotKey(name.toLower(), type));
    if (slot == m_slots.constEnd() || slot->entries.empty())
        return false;
    // The lowest serial is the record held longest; a null pointer just asks whether there is one.
    if (record)
        *record = slot->entries.begin()->second.record;
    return true;
}

int MdnsCache::count()
{
    purgeExpired();
    return int(m_order.size());
}

void MdnsCache::clear()
{
    // No recordRemoved is emitted here, and the serials go on counting.
    m_slots.clear();
    m_types.clear();
    m_order.clear();
    m_expiries.clear();
}

} // namespace mdns
