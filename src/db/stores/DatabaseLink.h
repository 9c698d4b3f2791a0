#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVector>

namespace database {
class database_t;
}

// A store's link to the panel database of NetMan. The routes name, as
// signatures, the change signals of the database's parts and notifiers (or
// of NetMan) and the slots they reach; by default the store's slot of the
// same name and signature. link() connects them by name, queued and unique,
// to the database NetMan holds at that moment; unlink() disconnects exactly
// the connections link() made, whatever became of that database since.
// The database is never kept: every call asks NetMan afresh.
//
// GUI thread only. Never locks NetMan::mutex (DbMan holds it while it
// re-links the stores).
class DatabaseLink
{
    Q_GADGET

public:
    // Where a route's signal comes from.
    enum Source {
        PersistentNotifier, // getPersistent()->getHandlerTopic()
        RealtimeNotifier,   // getRealtime()->getHandlerTopic()
        PersistentPart,     // getPersistent()
        RealtimePart,       // getRealtime()
        NetManager          // NetMan::getInstance()
    };
    Q_ENUM(Source)

    // Outcome of the request guard.
    enum RequestGuard {
        REQUEST_ALLOWED = 0,
        REQUEST_REFUSED_NO_DATABASE = 1,
        REQUEST_REFUSED_SERVER_OFFLINE = 2
    };
    Q_ENUM(RequestGuard)

    struct Route
    {
        Source source;
        // Signature, e.g. "onPersistentChangeRulesObjects(QJsonObject,QString)";
        // "const QJsonObject&" matches alike.
        const char *signal;
        // Null: the store.
        QObject *receiver = nullptr;
        // Null: the signal's signature.
        const char *slot = nullptr;
    };

    DatabaseLink(QObject *store, QVector<Route> routes);
    ~DatabaseLink();
    DatabaseLink(const DatabaseLink &) = delete;
    DatabaseLink &operator=(const DatabaseLink &) = delete;

    // Connects every route to NetMan's current database and returns it;
    // null (nothing connected) without one. A route already connected stays
    // connected once; a route whose names do not resolve is logged and
    // skipped.
    database::database_t *link();
    // Disconnects what link() connected.
    void unlink();
    // unlink(), then link().
    database::database_t *relink();

    // Connections of this link that are alive: those from a database end
    // with it, those from NetMan last until unlink().
    int connectionCount() const;
    bool isLinked() const { return connectionCount() > 0; }

    // NetMan's database now; null until NetMan is initialised.
    static database::database_t *database();

    // The request guard. Client service with the panel server not online
    // refuses; so does a missing database; any other service passes. A
    // refusal is logged with `request` (the caller's name) as a warning.
    static RequestGuard guardRequest(const QString &request);
    // The guard, giving the database the request may use, or null when
    // refused (with the reason in *guard when given).
    static database::database_t *requestDatabase(const QString &request, RequestGuard *guard = nullptr);

private:
    QObject *m_store;
    QVector<Route> m_routes;
    QVector<QMetaObject::Connection> m_connections;
};
