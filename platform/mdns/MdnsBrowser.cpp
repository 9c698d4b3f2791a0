/*
 * Follows the instances of one service type and reports them as they resolve. PTR and SRV records
 * in responses name the instances, the cache holds the records, and checkInstance() builds a
 * service from them. m_instances owns the entries, three lists order their keys by age within a
 * state, and m_byHost leads from a host back to its instances. Changed keys gather in m_touched
 * for a joint check, and askMissing() asks for absent records in rounds. An entry goes when a PTR
 * record with TTL 0 arrives or when a full table needs its place.
 */
#include "MdnsBrowser.h"

#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace mdns {

MdnsBrowser::MdnsBrowser(MdnsServer *server, const QByteArray &type, MdnsCache *cache, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_cache(cache ? cache : new MdnsCache(this))
    , m_type(type.endsWith('.') ? type : type + '.')
    , m_queryTimer(new QTimer(this))
    , m_askTimer(new QTimer(this))
{
    qRegisterMetaType<mdns::MdnsService>("mdns::MdnsService");
    m_clock.start();
    m_queryTimer->setSingleShot(true);
    connect(m_queryTimer, &QTimer::timeout, this, &MdnsBrowser::queryType);
    m_askTimer->setSingleShot(true);
    connect(m_askTimer, &QTimer::timeout, this, &MdnsBrowser::askMissing);
    if (m_server)
        connect(m_server, &MdnsServer::messageReceived, this, &MdnsBrowser::onMessageReceived);
    connect(m_cache, &MdnsCache::recordAdded, this, &MdnsBrowser::onRecordChanged);
    connect(m_cache, &MdnsCache::recordRemoved, this, &MdnsBrowser::onRecordChanged);
    // Records cached before (by another user of the cache) count at once.
    QTimer::singleShot(0, this, [this] {
        // Runs from the event loop, so the creator can connect to the signals before a cached
        // service is reported.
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

std::list<QByteArray> &MdnsBrowser::listOf(State state)
{
    switch (state) {
    case State::Unresolved:
        return m_unresolved;
    case State::Stale:
        return m_stale;
    case State::Reported:
        break;
    }
    return m_reported;
}

bool MdnsBrowser::isInstanceName(const QByteArray &name) const
{
    // "<instance>.<type>", the instance label not empty.
    const int prefix = name.size() - m_type.size();
    // For the type "_http._tcp.local." the name "a._http._tcp.local." has a prefix of 2, the label
    // and its dot. The bare type has a prefix of 0 and is no instance.
    return prefix > 1 && name.at(prefix - 1) == '.' && MdnsRecord::sameName(name.mid(prefix), m_type);
}

void MdnsBrowser::addInstance(const QByteArray &name)
{
    const QByteArray key = name.toLower();
    if (m_instances.contains(key))
        return;
    if (m_instances.size() >= MaxInstances) {
        // A full table gives up one entry: a stale one if there is one, else an unresolved one,
        // and a reported service last. Keys are added and moved to the end of a list, so front()
        // is its oldest.
        const std::list<QByteArray> &victims =
            !m_stale.empty() ? m_stale : !m_unresolved.empty() ? m_unresolved : m_reported;
        const auto victim = m_instances.find(victims.front());
        const bool reported = victim->state == State::Reported;
        const MdnsService service = victim->service;
        removeInstance(victim);
        if (reported)
            emit serviceRemoved(service);
    }
    Instance instance;
    instance.name = name;
    instance.age = m_unresolved.insert(m_unresolved.end(), key);
    m_instances.insert(key, instance);
}

// The list node, the host index and the touched set are cleared before the hash entry, because the
// key and the list iterator they need are gone after the erase.
void MdnsBrowser::removeInstance(QHash<QByteArray, Instance>::iterator it)
{
    listOf(it->state).erase(it->age);
    setHost(it.key(), it.value(), QByteArray());
    m_touched.remove(it.key());
    m_instances.erase(it);
}

void MdnsBrowser::setState(Instance &instance, State state)
{
    std::list<QByteArray> &to = listOf(state);
    // splice moves the node without copying it, so instance.age stays valid in the new list. With
    // an unchanged state it just makes the key the newest of its list.
    to.splice(to.end(), listOf(instance.state), instance.age);
    instance.state = state;
}

// A stale entry becomes unresolved again with its count of asks reset. Its asked timer is left as
// it is, so the wait of AskAgainMs since the last question still holds.
void MdnsBrowser::heardOf(const QByteArray &key)
{
    const auto it = m_instances.find(key);
    if (it == m_instances.end())
        return;
    // Heard of again: the newest of its kind; a stale one is asked anew.
    if (it->state == State::Stale)
        it->asks = 0;
    setState(it.value(), it->state == State::Stale ? State::Unresolved : it->state);
}

// Keeps m_byHost in step with the entry; an empty host means none, and a set left empty is
// dropped. Callers pass the host in lower case, because onRecordChanged() looks it up that way.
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

void MdnsBrowser::queryType()
{
    if (m_server) {
        MdnsMessage message;
        message.addQuery(MdnsQuery(m_type, TypePtr));
        m_server->sendMessage(message);
    }
    m_queryTimer->start(m_queryInterval);
    m_queryInterval = qMin(m_queryInterval * 2, MaxQueryIntervalMs);
}

// Starts a round for unresolved entries alone; stale ones wait for heardOf(). Once the SRV record
// is there, resetting the asked timer lets the address questions go out without waiting for
// AskAgainMs.
void MdnsBrowser::setMissing(Instance &instance, bool service, bool text, bool address)
{
    // Its service came: whatever is missing now is asked for afresh.
    if (instance.needsService && !service) {
        instance.asks = 0;
        instance.asked.invalidate();
    }
    instance.needsService = service;
    instance.needsText = text;
    instance.needsAddress = address;
    if (instance.state == State::Unresolved && (service || text || address))
        scheduleAsking(0);
}

// One timer serves the earliest due round: a request due later than the pending one changes
// nothing, an earlier one restarts the timer. A negative m_lastAsked means no round has run yet.
void MdnsBrowser::scheduleAsking(int delayMs)
{
    // Never sooner than AskIntervalMs after the last round.
    qint64 due = m_clock.elapsed() + delayMs;
    if (m_lastAsked >= 0)
        due = qMax(due, m_lastAsked + AskIntervalMs);
    if (m_askTimer->isActive() && m_askDue <= due)
        return;
    m_askDue = due;
    m_askTimer->start(int(qMax<qint64>(0, due - m_clock.elapsed())));
}

void MdnsBrowser::askMissing()
{
    m_lastAsked = m_clock.elapsed();
    MdnsMessage message;
    QSet<QByteArray> asked;
    // Instances on the same host need the same A and AAAA questions; the key of type and
    // lower-case name makes them go out once.
    const auto ask = [&message, &asked](const QByteArray &name, quint16 type) {
        const QByteArray key = QByteArray::number(type) + '/' + name.toLower();
        if (asked.contains(key))
            return;
        asked.insert(key);
        message.addQuery(MdnsQuery(name, type));
    };
    bool more = false;
    bool waiting = false;
    // Collected first, because setState() would move nodes out of the list while it is being
    // walked.
    std::vector<QByteArray> exhausted;
    // Newest first: whoever came last is the likeliest to answer.
    for (auto key = m_unresolved.rbegin(); key != m_unresolved.rend(); ++key) {
        Instance &instance = m_instances[*key];
        if (!instance.needsService && !instance.needsText && !instance.needsAddress)
            continue;
        if (instance.asked.isValid() && !instance.asked.hasExpired(AskAgainMs)) {
            waiting = true;
            continue;
        }
        if (instance.asks >= MaxAsks) {
            exhausted.push_back(*key);
            continue;
        }
        // The most questions this instance can add: 2 with its service unknown, 1 + 2 = 3 with
        // text and addresses missing. ask() may add fewer because of duplicates. MaxQuestions must
        // be at least 3, or such an instance would never fit and block the older ones.
        const int wanted = (instance.needsService ? 2 : instance.needsText ? 1 : 0) + (instance.needsAddress ? 2 : 0);
        if (message.queries().size() + wanted > MaxQuestions) {
            more = true;
            break;
        }
        if (instance.needsService) {
            ask(instance.name, TypeSrv);
            ask(instance.name, TypeTxt);
        } else if (instance.needsText) {
            ask(instance.name, TypeTxt);
        }
        if (instance.needsAddress) {
            ask(instance.host, TypeA);
            ask(instance.host, TypeAaaa);
        }
        ++instance.asks;
        instance.asked.start();
        waiting = true;
    }
    for (const QByteArray &key : exhausted)
        setState(m_instances[key], State::Stale);
    if (m_server && !message.queries().isEmpty())
        m_server->sendMessage(message);
    if (more)
        scheduleAsking(AskIntervalMs);
    else if (waiting)
        scheduleAsking(AskAgainMs);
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
    // During a message no check is scheduled, because onMessageReceived() does it at the end.
    // Otherwise one zero-delay timer serves a whole run of changes.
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
        // The set is emptied before the checks, so keys touched meanwhile land in a new set and
        // get their turn in the next pass.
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
    // Instances not followed yet, in the order the message names them.
    QByteArrayList newcomers;
    QSet<QByteArray> named;
    const auto heard = [this, &newcomers, &named](const QByteArray &name) {
        const QByteArray key = name.toLower();
        if (named.contains(key))
            return;
        named.insert(key);
        if (m_instances.contains(key)) {
            heardOf(key);
            m_touched.insert(key);
        } else {
            newcomers.append(name);
        }
    };
    const QList<MdnsRecord> records = message.records();
    for (const MdnsRecord &record : records) {
        // Records that change nothing in the cache touch nothing.
        m_cache->addRecord(record);
        if (record.type() == TypeSrv && record.ttl() > 0 && isInstanceName(record.name())) {
            // An instance that resolves is followed, whatever became of its PTR record.
            heard(record.name());
            continue;
        }
        if (record.type() != TypePtr || !MdnsRecord::sameName(record.name(), m_type))
            continue;
        const QByteArray key = record.target().toLower();
        if (record.ttl() > 0) {
            heard(record.target());
            continue;
        }
        // A goodbye takes back an announcement made earlier in the same message. As the key also
        // leaves named, a later record with a TTL above 0 can announce the instance again.
        if (named.remove(key)) {
            newcomers.erase(std::remove_if(newcomers.begin(), newcomers.end(),
                                           [&key](const QByteArray &name) { return name.toLower() == key; }),
                            newcomers.end());
        }
        const auto it = m_instances.find(key);
        if (it != m_instances.end()) {
            const bool reported = it->state == State::Reported;
            const MdnsService service = it->service;
            removeInstance(it);
            if (reported)
                emit serviceRemoved(service);
        }
    }
    m_inMessage = false;
    // With the whole message in the cache, each newcomer is looked at as it
    // comes in: one that resolves is reported before the next one may take
    // the place of an unresolved one.
    for (const QByteArray &name : qAsConst(newcomers)) {
        addInstance(name);
        checkInstance(name);
    }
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
        // Without the SRV record the host is unknown, so addresses are not asked for yet. A
        // service already reported stays reported.
        setMissing(instance, true, true, false);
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

    QList<QHostAddress> addresses;
    for (quint16 type : {quint16(TypeA), quint16(TypeAaaa)}) {
        const QList<MdnsRecord> hostRecords = m_cache->lookupRecords(srv.target(), type);
        for (const MdnsRecord &record : hostRecords) {
            if (!addresses.contains(record.address()))
                addresses.append(record.address());
        }
    }
    setMissing(instance, false, !hasTxt, addresses.isEmpty());
    if (addresses.isEmpty())
        return;
    service.setAddresses(addresses);

    // Started once per entry, when SRV record and address are first there together, so repeated
    // checks do not stretch the grace.
    if (!instance.sinceHostKnown.isValid())
        instance.sinceHostKnown.start();
    // A new service without a TXT record is held back for TxtGraceMs and then reported without
    // attributes. One already reported is not held back, so its changes go out at once.
    if (!hasTxt && instance.state != State::Reported && !instance.sinceHostKnown.hasExpired(TxtGraceMs)) {
        // Looked at again once the grace is over.
        if (!instance.graceTimerSet) {
            instance.graceTimerSet = true;
            const qint64 left = TxtGraceMs - instance.sinceHostKnown.elapsed();
            // The timer captures the key, not the reference, since the entry may be gone by then.
            // The extra 50 ms leave room for a timer that fires a little early.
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
    if (instance.state != State::Reported) {
        setState(instance, State::Reported);
        // Stored before the signal: later checks compare against this copy, and serviceRemoved
        // carries it.
        instance.service = service;
        emit serviceAdded(service);
    } else if (!sameService(instance.service, service)) {
        instance.service = service;
        emit serviceUpdated(service);
    }
}

// The type is left out because checkInstance() sets the same m_type in every service. Addresses
// are compared in order, so a mere reordering counts as an update.
bool MdnsBrowser::sameService(const MdnsService &a, const MdnsService &b)
{
    return a.name() == b.name() && a.hostname() == b.hostname() && a.port() == b.port()
        && a.attributes() == b.attributes() && a.addresses() == b.addresses();
}

} // namespace mdns
