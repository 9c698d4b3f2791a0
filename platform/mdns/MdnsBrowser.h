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
// At most MaxInstances instances are followed; a new one beyond them takes
// the place of the oldest not yet reported (of the oldest reported one, which
// is then reported removed, when all are). A message costs the same however
// many instances are followed: only the instances whose records it changed in
// the cache are looked at again.
//
// Only responses are read; queries, our own looping back included, are not.
class MdnsBrowser : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxQueryIntervalMs = 60000;
    static constexpr int AskAgainMs = 1000;
    static constexpr int TxtGraceMs = 1500;
    static constexpr int MaxInstances = MdnsCache::MaxRecords;
    // Questions asked together in one message at most.
    static constexpr int MaxQuestions = 32;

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

private:
    struct Instance
    {
        // As the network spelt it.
        QByteArray name;
        // Lower-case target of its SRV record, once known.
        QByteArray host;
        QElapsedTimer sinceHostKnown;
        bool reported = false;
        bool graceTimerSet = false;
        MdnsService service;
        QElapsedTimer askedSrv;
        QElapsedTimer askedTxt;
        QElapsedTimer askedA;
        QElapsedTimer askedAaaa;
        // Its place in m_pending or m_reported.
        std::list<QByteArray>::iterator age;
    };

    void addInstance(const QByteArray &name);
    void removeInstance(QHash<QByteArray, Instance>::iterator it);
    void setHost(const QByteArray &key, Instance &instance, const QByteArray &host);
    void onRecordChanged(const mdns::MdnsRecord &record);
    void checkTouched();
    void checkInstance(const QByteArray &name);
    void askFor(QElapsedTimer &asked, const QByteArray &name, quint16 type);
    void sendQuestions();
    static bool sameService(const MdnsService &a, const MdnsService &b);

    QPointer<MdnsServer> m_server;
    QPointer<MdnsCache> m_cache;
    QByteArray m_type;
    QTimer *m_queryTimer = nullptr;
    int m_queryInterval = 1000;
    // Instances by lower-case name.
    QHash<QByteArray, Instance> m_instances;
    // Lower-case instance names by lower-case host name.
    QHash<QByteArray, QSet<QByteArray>> m_byHost;
    // Lower-case instance names, oldest first.
    std::list<QByteArray> m_pending;
    std::list<QByteArray> m_reported;
    // Instances whose records changed in the cache, to look at again.
    QSet<QByteArray> m_touched;
    bool m_checkScheduled = false;
    bool m_inMessage = false;
    QList<MdnsQuery> m_questions;
};

} // namespace mdns

#endif // MDNS_MDNSBROWSER_H
