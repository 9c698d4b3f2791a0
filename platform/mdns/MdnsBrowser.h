#ifndef MDNS_MDNSBROWSER_H
#define MDNS_MDNSBROWSER_H

#include "MdnsCache.h"
#include "MdnsMessage.h"
#include "MdnsServer.h"
#include "MdnsService.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <list>

class QTimer;

namespace mdns {

// Finds the instances of one service type ("_http._tcp.local."): asks for
// the type's PTR records at once and again after 1, 2, 4 ... up to 60
// seconds, asks for whatever of an instance is still missing (its SRV and TXT
// records, the A and AAAA records of its host), and reports an instance once
// its host, port and at least one address are known; its TXT attributes as
// well, unless they stay missing for TxtGraceMs.
//
// At most MaxInstances instances are followed: unresolved ones, stale ones
// (asked MaxAsks times without an answer) and reported ones. A new one beyond
// the bound takes the place of the oldest stale one, else of the oldest
// unresolved one, else of the reported one heard of longest ago, which is then
// reported removed. An instance is heard of again when its PTR or SRV record
// comes again; a stale one is then asked anew. An SRV record of an instance
// that is not followed (its PTR record came and was put out by others, or
// never came) brings the instance in, and the newcomers of a message are
// looked at with the whole message in the cache, one by one: a newcomer that
// resolves is never lost to a flood of others.
//
// The questions for missing records go out in rounds, one message of at most
// MaxQuestions every AskIntervalMs at most, for the newest unresolved
// instances first. However many instances a flood brings, the browser's own
// traffic stays this small, so that its own questions, looping back, never
// crowd out the answers it waits for.
//
// A message costs the same however many instances are followed: only the
// instances whose records it changed in the cache are looked at again. Only
// responses are read; queries, our own looping back included, are not.
class MdnsBrowser : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxQueryIntervalMs = 60000;
    static constexpr int AskAgainMs = 1000;
    static constexpr int TxtGraceMs = 1500;
    static constexpr int MaxInstances = MdnsCache::MaxRecords;
    // Questions for missing records: at most MaxQuestions in one message,
    // at most one such message every AskIntervalMs, and at most MaxAsks
    // times for one instance before it counts as stale.
    static constexpr int MaxQuestions = 32;
    static constexpr int AskIntervalMs = 250;
    static constexpr int MaxAsks = 3;

    // Without a cache the browser keeps one of its own. Server and cache
    // are not owned.
    MdnsBrowser(MdnsServer *server, const QByteArray &type, MdnsCache *cache = nullptr,
                QObject *parent = nullptr);

    QByteArray type() const { return m_type; }
    // The instances followed, reported or not.
    int instanceCount() const { return m_instances.size(); }

signals:
    void serviceAdded(const mdns::MdnsService &service);
    void serviceUpdated(const mdns::MdnsService &service);
    void serviceRemoved(const mdns::MdnsService &service);

private slots:
    void onMessageReceived(const mdns::MdnsMessage &message);
    void queryType();
    void askMissing();

private:
    enum class State { Unresolved, Stale, Reported };
    struct Instance
    {
        // As the network spelt it.
        QByteArray name;
        // Lower-case target of its SRV record, once known.
        QByteArray host;
        QElapsedTimer sinceHostKnown;
        State state = State::Unresolved;
        bool graceTimerSet = false;
        MdnsService service;
        // What the last look found missing.
        bool needsService = false;
        bool needsText = false;
        bool needsAddress = false;
        int asks = 0;
        QElapsedTimer asked;
        // Its place in the list of its state.
        std::list<QByteArray>::iterator age;
    };

    std::list<QByteArray> &listOf(State state);
    void addInstance(const QByteArray &name);
    void removeInstance(QHash<QByteArray, Instance>::iterator it);
    // Moves the instance to the newest end of the list of the state.
    void setState(Instance &instance, State state);
    void heardOf(const QByteArray &key);
    void setHost(const QByteArray &key, Instance &instance, const QByteArray &host);
    void onRecordChanged(const mdns::MdnsRecord &record);
    void checkTouched();
    void checkInstance(const QByteArray &name);
    void setMissing(Instance &instance, bool service, bool text, bool address);
    void scheduleAsking(int delayMs);
    bool isInstanceName(const QByteArray &name) const;
    static bool sameService(const MdnsService &a, const MdnsService &b);

    QPointer<MdnsServer> m_server;
    QPointer<MdnsCache> m_cache;
    QByteArray m_type;
    QTimer *m_queryTimer = nullptr;
    int m_queryInterval = 1000;
    // Rounds of questions for missing records, in milliseconds of m_clock:
    // the last one and the next one due.
    QTimer *m_askTimer = nullptr;
    QElapsedTimer m_clock;
    qint64 m_lastAsked = -1;
    qint64 m_askDue = 0;
    // Instances by lower-case name.
    QHash<QByteArray, Instance> m_instances;
    // Lower-case instance names by lower-case host name.
    QHash<QByteArray, QSet<QByteArray>> m_byHost;
    // Lower-case instance names of each state, oldest first.
    std::list<QByteArray> m_unresolved;
    std::list<QByteArray> m_stale;
    std::list<QByteArray> m_reported;
    // Instances whose records changed in the cache, to look at again.
    QSet<QByteArray> m_touched;
    bool m_checkScheduled = false;
    bool m_inMessage = false;
};

} // namespace mdns

#endif // MDNS_MDNSBROWSER_H
