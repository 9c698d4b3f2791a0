#include "MdnsBrowser.h"

#include <QTimer>

namespace mdns {

MdnsBrowser::MdnsBrowser(MdnsServer *server, const QByteArray &type, MdnsCache *cache, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_cache(cache ? cache : new MdnsCache(this))
    , m_type(type.endsWith('.') ? type : type + '.')
    , m_queryTimer(new QTimer(this))
{
    qRegisterMetaType<mdns::MdnsService>("mdns::MdnsService");
    m_queryTimer->setSingleShot(true);
    connect(m_queryTimer, &QTimer::timeout, this, &MdnsBrowser::queryType);
    if (m_server)
        connect(m_server, &MdnsServer::messageReceived, this, &MdnsBrowser::onMessageReceived);
    // Records cached before (by another user of the cache) count at once.
    QTimer::singleShot(0, this, [this] {
        if (!m_cache)
            return;
        const QList<MdnsRecord> pointers = m_cache->lookupRecords(m_type, TypePtr);
        for (const MdnsRecord &pointer : pointers) {
            Instance instance;
            instance.name = pointer.target();
            m_instances.insert(pointer.target().toLower(), instance);
            checkInstance(pointer.target());
        }
    });
    queryType();
}

void MdnsBrowser::send(const MdnsQuery &query)
{
    if (!m_server)
        return;
    MdnsMessage message;
    message.addQuery(query);
    m_server->sendMessage(message);
}

void MdnsBrowser::queryType()
{
    send(MdnsQuery(m_type, TypePtr));
    // Instances still incomplete are looked at again on every round.
    const QList<QByteArray> names = m_instances.keys();
    for (const QByteArray &name : names)
        checkInstance(name);
    m_queryTimer->start(m_queryInterval);
    m_queryInterval = qMin(m_queryInterval * 2, MaxQueryIntervalMs);
}

void MdnsBrowser::askFor(const QByteArray &name, quint16 type)
{
    const QByteArray key = name.toLower() + '/' + QByteArray::number(type);
    auto asked = m_asked.find(key);
    if (asked != m_asked.end() && !asked->hasExpired(AskAgainMs))
        return;
    QElapsedTimer now;
    now.start();
    m_asked.insert(key, now);
    send(MdnsQuery(name, type));
}

void MdnsBrowser::onMessageReceived(const MdnsMessage &message)
{
    if (!message.isResponse() || !m_cache)
        return;
    const QList<MdnsRecord> records = message.records();
    QSet<QByteArray> touched;
    for (const MdnsRecord &record : records) {
        m_cache->addRecord(record);
        if (record.type() == TypePtr && MdnsRecord::sameName(record.name(), m_type)) {
            const QByteArray key = record.target().toLower();
            if (record.ttl() == 0) {
                const auto it = m_instances.find(key);
                if (it != m_instances.end()) {
                    const Instance gone = it.value();
                    m_instances.erase(it);
                    if (gone.reported)
                        emit serviceRemoved(gone.service);
                }
                continue;
            }
            if (!m_instances.contains(key)) {
                Instance instance;
                instance.name = record.target();
                m_instances.insert(key, instance);
            }
            touched.insert(record.target());
        } else {
            touched.insert(record.name());
        }
    }
    // A record may belong to an instance (SRV, TXT) or to its host (A, AAAA).
    const QList<QByteArray> names = m_instances.keys();
    for (const QByteArray &name : names) {
        const Instance &instance = m_instances.value(name);
        bool concerned = false;
        for (const QByteArray &t : qAsConst(touched)) {
            if (MdnsRecord::sameName(t, name)
                || (!instance.service.hostname().isEmpty() && MdnsRecord::sameName(t, instance.service.hostname()))) {
                concerned = true;
                break;
            }
        }
        if (concerned || !instance.reported)
            checkInstance(name);
    }
}

void MdnsBrowser::checkInstance(const QByteArray &anyCase)
{
    if (!m_cache)
        return;
    auto it = m_instances.find(anyCase.toLower());
    if (it == m_instances.end())
        return;
    const QByteArray name = it->name;

    MdnsRecord srv;
    if (!m_cache->lookupRecord(name, TypeSrv, &srv)) {
        askFor(name, TypeSrv);
        askFor(name, TypeTxt);
        return;
    }
    MdnsService service;
    service.setName(name);
    service.setType(m_type);
    service.setHostname(srv.target());
    service.setPort(srv.port());

    MdnsRecord txt;
    const bool hasTxt = m_cache->lookupRecord(name, TypeTxt, &txt);
    if (hasTxt)
        service.setAttributes(txt.attributes());
    else
        askFor(name, TypeTxt);

    QList<QHostAddress> addresses;
    for (quint16 type : {quint16(TypeA), quint16(TypeAaaa)}) {
        const QList<MdnsRecord> hostRecords = m_cache->lookupRecords(srv.target(), type);
        for (const MdnsRecord &record : hostRecords) {
            if (!addresses.contains(record.address()))
                addresses.append(record.address());
        }
    }
    if (addresses.isEmpty()) {
        askFor(srv.target(), TypeA);
        askFor(srv.target(), TypeAaaa);
        return;
    }
    service.setAddresses(addresses);

    Instance &instance = it.value();
    if (!instance.sinceHostKnown.isValid())
        instance.sinceHostKnown.start();
    if (!hasTxt && !instance.reported) {
        if (!instance.sinceHostKnown.hasExpired(TxtGraceMs)) {
            // Looked at again once the grace is over.
            QTimer::singleShot(TxtGraceMs + 50, this, [this, name] { checkInstance(name); });
            return;
        }
    }
    if (!instance.reported) {
        instance.reported = true;
        instance.service = service;
        emit serviceAdded(service);
    } else if (!sameService(instance.service, service)) {
        instance.service = service;
        emit serviceUpdated(service);
    }
}

bool MdnsBrowser::sameService(const MdnsService &a, const MdnsService &b)
{
    return a.name() == b.name() && a.hostname() == b.hostname() && a.port() == b.port()
        && a.attributes() == b.attributes() && a.addresses() == b.addresses();
}

} // namespace mdns
