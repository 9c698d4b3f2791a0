/*
 * Compares two questions by name, type, class and unicast bit; only the name needs sameName(),
 * because its letter case does not count.
 */
#include "MdnsQuery.h"

#include "MdnsRecord.h"

namespace mdns {

MdnsQuery::MdnsQuery(const QByteArray &name, quint16 type, bool unicastResponse)
    : m_name(name)
    , m_type(type)
    , m_unicast(unicastResponse)
{
}

bool MdnsQuery::operator==(const MdnsQuery &other) const
{
    return MdnsRecord::sameName(m_name, other.m_name) && m_type == other.m_type
        && m_class == other.m_class && m_unicast == other.m_unicast;
}

} // namespace mdns
