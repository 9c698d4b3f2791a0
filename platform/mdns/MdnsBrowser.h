#ifndef MDNS_MDNSBROWSER_H
#define MDNS_MDNSBROWSER_H

#include "MdnsCache.h"
#include "MdnsMessage.h"
#include "MdnsServer.h"
#include "MdnsService.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QTimer;

namespace mdns {

// Finds the instances of one service type ("_http._tcp.local."): asks for
// the type's PTR records at once and again after 1, 2, 4 ... up to 60
// seconds, asks for whatever of an instance is still missing (its SRV and TXT
// records, the A and AAAA records of its host), and reports an instance once
// its host, port and at least one address are known; its TXT attributes as
// well, unless they stay missing for TxtGraceMs.
//
// Only responses are read; queries, our own looping back included, are not.
class MdnsBrowser : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxQueryIntervalMs = 60000;
    static constexpr int AskAgainMs = 1000;
    static constexpr int TxtGraceMs = 1500;

    // Without a cache the browser keeps one of its own. Server and cache
    // are not owned.
    MdnsBrowser(MdnsServer *server, const QByteArray &type, MdnsCache *cache = nullptr,
                QObject *parent = nullptr);

    QByteArray type() const { return m_type; }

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
        QElapsedTimer sinceHostKnown;
        bool reported = false;
        MdnsService service;
    };

    void checkInstance(const QByteArray &name);
    void askFor(const QByteArray &name, quint16 type);
    void send(const MdnsQuery &query);
    static bool sameService(const MdnsService &a, const MdnsService &b);

    QPointer<MdnsServer> m_server;
    QPointer<MdnsCache> m_cache;
    QByteArray m_type;
    QTimer *m_queryTimer = nullptr;
    int m_queryInterval = 1000;
    // Instances by lower-case name.
    QHash<QByteArray, Instance> m_instances;
    QHash<QByteArray, QElapsedTimer> m_asked;
};

} // namespace mdns

#endif // MDNS_MDNSBROWSER_H
