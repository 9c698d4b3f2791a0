#ifndef MDNS_DNSPACKET_H
#define MDNS_DNSPACKET_H

#include "MdnsMessage.h"

#include <QByteArray>
#include <QString>

namespace mdns {

// DNS messages to and from their wire form (RFC 1035, with the mDNS bits of
// RFC 6762: the unicast-response bit of a question and the cache-flush bit
// of a record).
//
// Reading takes untrusted network data: a packet that ends early, a name
// longer than 255 bytes or a label longer than 63, a compression pointer
// that does not point backwards, record data that overruns its length or
// the packet, or section counts that claim more than the packet holds make
// the whole packet refused, with the reason. Nothing of a refused packet is
// used.
class DnsPacket
{
public:
    static constexpr int MaxNameLength = 255;
    static constexpr int MaxLabelLength = 63;

    // False with the reason in *error when the packet cannot be read.
    static bool parse(const QByteArray &packet, MdnsMessage *message, QString *error = nullptr);

    // The wire form, names compressed. Empty with the reason in *error when
    // a name or a record cannot be written (a label over 63 bytes, a name
    // over 255, an address of the wrong family, data over 65535 bytes).
    static QByteArray write(const MdnsMessage &message, QString *error = nullptr);
};

} // namespace mdns

#endif // MDNS_DNSPACKET_H
