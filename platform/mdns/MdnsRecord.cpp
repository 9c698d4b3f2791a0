/*
 * Compares records by the fields their type uses and reads TXT strings as attributes. Attributes
 * are not stored: each lookup parses all the strings again, with keys in lower case.
 */
#include "MdnsRecord.h"

namespace mdns {

MdnsRecord::MdnsRecord(const QByteArray &name, quint16 type, quint32 ttl)
    : m_name(name)
    , m_type(type)
    , m_ttl(ttl)
{
}

void MdnsRecord::addAttribute(const QByteArray &key, const QByteArray &value)
{
    // Appends without looking for the key, so a key added twice still reads back with its first
    // value.
    m_txt.append(key + '=' + value);
}

QMap<QByteArray, QByteArray> MdnsRecord::attributes() const
{
    QMap<QByteArray, QByteArray> result;
    for (const QByteArray &entry : m_txt) {
        // Only the first "=" splits: "path=/a=b" gives the key "path" and the value "/a=b". A
        // string that starts with "=" has no key and is skipped.
        const int equals = entry.indexOf('=');
        const QByteArray key = (equals < 0 ? entry : entry.left(equals)).toLower();
        if (key.isEmpty() || result.contains(key))
            continue;
        result.insert(key, equals < 0 ? QByteArray() : entry.mid(equals + 1));
    }
    return result;
}

bool MdnsRecord::hasAttribute(const QByteArray &key) const
{
    return attributes().contains(key.toLower());
}

QByteArray MdnsRecord::attribute(const QByteArray &key) const
{
    return attributes().value(key.toLower());
}

bool MdnsRecord::sameName(const QByteArray &a, const QByteArray &b)
{
    // Lower-casing keeps the length, so names of different sizes are told apart without converting
    // them.
    return a.size() == b.size() && a.toLower() == b.toLower();
}

bool MdnsRecord::sameData(const MdnsRecord &other) const
{
    if (!sameName(m_name, other.m_name) || m_type != other.m_type || m_class != other.m_class)
        return false;
    switch (m_type) {
    case TypeA:
    case TypeAaaa:
        return m_address == other.m_address;
    case TypePtr:
        return sameName(m_target, other.m_target);
    case TypeSrv:
        return sameName(m_target, other.m_target) && m_port == other.m_port
            && m_priority == other.m_priority && m_weight == other.m_weight;
    case TypeTxt:
        return m_txt == other.m_txt;
    default:
        return m_raw == other.m_raw;
    }
}

bool MdnsRecord::operator==(const MdnsRecord &other) const
{
    return sameData(other) && m_ttl == other.m_ttl && m_flushCache == other.m_flushCache;
}

} // namespace mdns
