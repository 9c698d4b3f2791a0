/*
 * Files each record under the enum value of its section, which indexes the three lists, and
 * returns lists by value.
 */
#include "MdnsMessage.h"

namespace mdns {

QList<MdnsRecord> MdnsMessage::records(Section section) const
{
    return m_sections[section];
}

QList<MdnsRecord> MdnsMessage::records() const
{
    return m_sections[Answer] + m_sections[Authority] + m_sections[Additional];
}

void MdnsMessage::addRecord(const MdnsRecord &record, Section section)
{
    m_sections[section].append(record);
}

} // namespace mdns
