#ifndef MDNS_MDNSRESOLVER_H
#define MDNS_MDNSRESOLVER_H

#include "MdnsCache.h"
#include "MdnsMessage.h"
#include "MdnsServer.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;

namespace mdns {

// Resolves one host name ("panel.local.") to its addresses: asks for its A
// and AAAA records at once and every QueryIntervalMs after, and reports each
// address once, as it is heard (first from the cache, when one is given).
class MdnsResolver : public QObject
{
    Q_OBJECT

public:
    static constexpr int QueryIntervalMs = 1000;

    // Server and cache are not owned; the cache may be null.
    MdnsResolver(MdnsServer *server, const QByteArray &name, MdnsCache *cache = nullptr,
                 QObject *parent = nullptr);

    QByteArray name() const { return m_name; }

signals:
    void resolved(const QHostAddress &address);

private slots:
    void onMessageReceived(const mdns::MdnsMessage &message);
    void query();

private:
    void report(const MdnsRecord &record);

    QPointer<MdnsServer> m_server;
    QPointer<MdnsCache> m_cache;
    QByteArray m_name;
    QTimer *m_timer = nullptr;
    QList<QHostAddress> m_reported;
};

} // namespace mdns

// The address of resolved travels through QVariant (queued, spies).
Q_DECLARE_METATYPE(QHostAddress)

#endif // MDNS_MDNSRESOLVER_H
