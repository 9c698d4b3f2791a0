/*
 * Asks for the IPv4 and IPv6 addresses of one name, at once and then at every timer tick, and
 * emits each address a single time. Addresses come from responses or, once at the start, from the
 * cache; both ways end in report(). Finding an address does not stop the queries.
 */
#include "MdnsResolver.h"

#include <QTimer>

namespace mdns {

MdnsResolver::MdnsResolver(MdnsServer *server, const QByteArray &name, MdnsCache *cache, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_cache(cache)
    , m_name(name.endsWith('.') ? name : name + '.')
    , m_timer(new QTimer(this))
{
    // Queued connections to resolved() need the argument type registered.
    qRegisterMetaType<QHostAddress>("QHostAddress");
    connect(m_timer, &QTimer::timeout, this, &MdnsResolver::query);
    if (m_server)
        connect(m_server, &MdnsServer::messageReceived, this, &MdnsResolver::onMessageReceived);
    // Runs from the event loop, after the constructor has returned, so the creator can connect to
    // resolved() before cached addresses are reported.
    QTimer::singleShot(0, this, [this] {
        if (!m_cache)
            return;
        for (quint16 type : {quint16(TypeA), quint16(TypeAaaa)}) {
            const QList<MdnsRecord> records = m_cache->lookupRecords(m_name, type);
            for (const MdnsRecord &record : records)
                report(record);
        }
    });
    query();
    m_timer->start(QueryIntervalMs);
}

void MdnsResolver::query()
{
    if (!m_server)
        return;
    MdnsMessage message;
    message.addQuery(MdnsQuery(m_name, TypeA));
    message.addQuery(MdnsQuery(m_name, TypeAaaa));
    m_server->sendMessage(message);
}

void MdnsResolver::onMessageReceived(const MdnsMessage &message)
{
    if (!message.isResponse())
        return;
    const QList<MdnsRecord> records = message.records();
    for (const MdnsRecord &record : records) {
        if ((record.type() == TypeA || record.type() == TypeAaaa) && record.ttl() > 0
            && MdnsRecord::sameName(record.name(), m_name)) {
            if (m_cache)
                m_cache->addRecord(record);
            report(record);
        }
    }
}

void MdnsResolver::report(const MdnsRecord &record)
{
    if (record.address().isNull() || m_reported.contains(record.address()))
        return;
    // Noted before the signal, so a slot that leads back here does not get the same address again.
    m_reported.append(record.address());
    emit resolved(record.address());
}

} // namespace mdns
