#include "MdnsBrowser.h"

#include <QTimer>

#include <utility>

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
    connect(m_cache, &MdnsCache::recordAdded, this, &MdnsBrowser::onRecordChanged);
    connect(m_cache, &MdnsCache::recordRemoved, this, &MdnsBrowser::onRecordChanged);
    // Records cached before (by another user of the cache) count at once.
    QTimer::singleShot(0, this, [this] {
        if (!m_cache)
            return;
        const QList<MdnsRecord> pointers = m_cache->lookupRecords(m_type, TypePtr);
        for (const MdnsRecord &pointer : pointers) {
            addInstance(pointer.target());
            m_touched.insert(pointer.target().toLower());
        }
        checkTouched();
    });
    queryType();
}

void MdnsBrowser::addInstance(const QByteArray &name)
{
    const QByteArray key = name.toLower();
    if (m_instances.contains(key))
        return;
    if (m_instances.size() >= MaxInstances) {
        const bool anyPending = !m_pending.empty();
        const auto oldest = m_instances.find(anyPending ? m_pending.front() : m_reported.front());
        const MdnsService service = oldest->service;
        removeInstance(oldest);
        if (!anyPending)
            emit serviceRemoved(service);
    }
    Instance instance;
    instance.name = name;
    instance.age = m_pending.insert(m_pending.end(), key);
    m_instances.insert(key, instance);
}

void MdnsBrowser::removeInstance(QHash<QByteArray, Instance>::iterator it)
{
    (it->reported ? m_reported : m_pending).erase(it->age);
    setHost(it.key(), it.value(), QByteArray());
    m_touched.remove(it.key());
    m_instances.erase(it);
}

void MdnsBrowser::setHost(const QByteArray &key, Instance &instance, const QByteArray &host)
{
    if (instance.host == host)
        return;
    if (!instance.host.isEmpty()) {
        const auto hosted = m_byHost.find(instance.host);
        if (hosted != m_byHost.end()) {
            hosted->remove(key);
            if (hosted->isEmpty())
                m_byHost.erase(hosted);
        }
    }
    instance.host = host;
    if (!host.isEmpty())
        m_byHost[host].insert(key);
}

void MdnsBrowser::sendQuestions()
{
    const QList<MdnsQuery> questions = std::exchange(m_questions, {});
    if (!m_server)
        return;
    for (int first = 0; first < questions.size(); first += MaxQuestions) {
        MdnsMessage message;
        for (const MdnsQuery &question : questions.mid(first, MaxQuestions))
            message.addQuery(question);
        m_server->sendMessage(message);
    }
}

void MdnsBrowser::queryType()
{
    m_questions.append(MdnsQuery(m_type, TypePtr));
    // Instances still incomplete are looked at again on every round.
    for (const QByteArray &key : m_pending)
        m_touched.insert(key);
    checkTouched();
    sendQuestions();
    m_queryTimer->start(m_queryInterval);
    m_queryInterval = qMin(m_queryInterval * 2, MaxQueryIntervalMs);
}

void MdnsBrowser::askFor(QElapsedTimer &asked, const QByteArray &name, quint16 type)
{
    if (asked.isValid() && !asked.hasExpired(AskAgainMs))
        return;
    asked.start();
    // Sent together once the current work is done.
    if (m_questions.isEmpty())
        QTimer::singleShot(0, this, &MdnsBrowser::sendQuestions);
    m_questions.append(MdnsQuery(name, type));
}

void MdnsBrowser::onRecordChanged(const MdnsRecord &record)
{
    // A record may belong to an instance (SRV, TXT) or to its host (A, AAAA).
    const QByteArray key = record.name().toLower();
    if (m_instances.contains(key))
        m_touched.insert(key);
    const auto hosted = m_byHost.constFind(key);
    if (hosted != m_byHost.constEnd())
        m_touched.unite(hosted.value());
    if (!m_inMessage && !m_checkScheduled && !m_touched.isEmpty()) {
        m_checkScheduled = true;
        QTimer::singleShot(0, this, [this] {
            m_checkScheduled = false;
            checkTouched();
        });
    }
}

void MdnsBrowser::checkTouched()
{
    // Looking records up may drop expired ones, which touches again.
    while (!m_touched.isEmpty()) {
        const QSet<QByteArray> keys = std::exchange(m_touched, {});
        for (const QByteArray &key : keys)
            checkInstance(key);
    }
}

void MdnsBrowser::onMessageReceived(const MdnsMessage &message)
{
    if (!message.isResponse() || !m_cache)
        return;
    m_inMessage = true;
    const QList<MdnsRecord> records = message.records();
    for (const MdnsRecord &record : records) {
        // Records that change nothing in the cache touch nothing.
        m_cache->addRecord(record);
        if (record.type() != TypePtr || !MdnsRecord::sameName(record.name(), m_type))
            continue;
        const QByteArray key = record.target().toLower();
        if (record.ttl() == 0) {
            const auto it = m_instances.find(key);
            if (it != m_instances.end()) {
                const bool reported = it->reported;
                const MdnsService service = it->service;
                removeInstance(it);
                if (reported)
                    emit serviceRemoved(service);
            }
            continue;
        }
        addInstance(record.target());
        m_touched.insert(key);
    }
    m_inMessage = false;
    checkTouched();
}

void MdnsBrowser::checkInstance(const QByteArray &anyCase)
{
    if (!m_cache)
        return;
    const QByteArray key = anyCase.toLower();
    auto it = m_instances.find(key);
    if (it == m_instances.end())
        return;
    Instance &instance = it.value();
    const QByteArray name = instance.name;

    MdnsRecord srv;
    if (!m_cache->lookupRecord(name, TypeSrv, &srv)) {
        askFor(instance.askedSrv, name, TypeSrv);
        askFor(instance.askedTxt, name, TypeTxt);
        return;
    }
    setHost(key, instance, srv.target().toLower());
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
        askFor(instance.askedTxt, name, TypeTxt);

    QList<QHostAddress> addresses;
    for (quint16 type : {quint16(TypeA), quint16(TypeAaaa)}) {
        const QList<MdnsRecord> hostRecords = m_cache->lookupRecords(srv.target(), type);
        for (const MdnsRecord &record : hostRecords) {
            if (!addresses.contains(record.address()))
                addresses.append(record.address());
        }
    }
    if (addresses.isEmpty()) {
        askFor(instance.askedA, srv.target(), TypeA);
        askFor(instance.askedAaaa, srv.target(), TypeAaaa);
        return;
    }
    service.setAddresses(addresses);

    if (!instance.sinceHostKnown.isValid())
        instance.sinceHostKnown.start();
    if (!hasTxt && !instance.reported && !instance.sinceHostKnown.hasExpired(TxtGraceMs)) {
        // Looked at again once the grace is over.
        if (!instance.graceTimerSet) {
            instance.graceTimerSet = true;
            const qint64 left = TxtGraceMs - instance.sinceHostKnown.elapsed();
            QTimer::singleShot(int(qMax<qint64>(0, left)) + 50, this, [this, key] {
                const auto waiting = m_instances.find(key);
                if (waiting == m_instances.end())
                    return;
                waiting->graceTimerSet = false;
                checkInstance(key);
            });
        }
        return;
    }
    if (!instance.reported) {
        instance.reported = true;
        instance.service = service;
        m_reported.splice(m_reported.end(), m_pending, instance.age);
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
