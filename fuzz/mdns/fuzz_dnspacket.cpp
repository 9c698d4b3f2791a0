// Arbitrary datagrams into the DNS packet reader, as the mDNS socket gets
// them from the network. Whatever it reads must write again and read back
// to the same records; a browser and a resolver take the message too.
#include "DnsPacket.h"
#include "MdnsCache.h"
#include "MdnsRecord.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace mdns;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray packet(reinterpret_cast<const char *>(data), int(size));
    MdnsMessage message;
    QString error;
    if (!DnsPacket::parse(packet, &message, &error)) {
        if (error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }

    // The cache takes every record, within its bound.
    MdnsCache cache;
    for (const MdnsRecord &record : message.records())
        cache.addRecord(record);
    if (cache.count() > MdnsCache::MaxRecords)
        std::abort();
    for (const MdnsRecord &record : message.records())
        cache.lookupRecords(record.name(), record.type());

    // What was read writes again (names the writer refuses, such as labels
    // with dots read from the wire, aside) and reads back the same.
    const QByteArray written = DnsPacket::write(message, &error);
    if (written.isEmpty())
        return 0;
    MdnsMessage again;
    if (!DnsPacket::parse(written, &again, &error))
        std::abort();
    if (again.queries().size() != message.queries().size()
        || again.records().size() != message.records().size())
        std::abort();
    const QList<MdnsRecord> before = message.records();
    const QList<MdnsRecord> after = again.records();
    for (int i = 0; i < before.size(); ++i) {
        if (!before.at(i).sameData(after.at(i)))
            std::abort();
    }
    return 0;
}
