/*
 * Picks one address of a service; an IPv4 address wins even when IPv6 ones precede it.
 */
#include "MdnsService.h"

namespace mdns {

QHostAddress MdnsService::preferredAddress() const
{
    for (const QHostAddress &address : m_addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    return m_addresses.isEmpty() ? QHostAddress() : m_addresses.first();
}

} // namespace mdns
