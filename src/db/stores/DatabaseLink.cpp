/*
 * Connects a store to the objects of the current panel database and decides whether a request may
 * go out. Routes name signals and slots as text; link() resolves them through the meta-object
 * system against whatever database exists at that moment and remembers the connections, which
 * unlink() and the destructor undo. Requests take a separate path: they look up the database and
 * the server state afresh and need no link.
 */
#include "DatabaseLink.h"

#include "NetMan.h"
#include "classlogs.h"
#include "database_t.h"

#include <QMetaMethod>

#include <algorithm>
#include <utility>

namespace {

// Queued delivery runs the slot later, from the receiver's event loop, so the emitter never runs
// store code inside its own call. The unique flag keeps a repeated link() from delivering a signal
// twice.
constexpr auto LinkType = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);

QObject *sourceOf(database::database_t *db, DatabaseLink::Source source)
{
    switch (source) {
    case DatabaseLink::PersistentNotifier:
        return db->getPersistent()->getHandlerTopic();
    case DatabaseLink::RealtimeNotifier:
        return db->getRealtime()->getHandlerTopic();
    case DatabaseLink::PersistentPart:
        return db->getPersistent();
    case DatabaseLink::RealtimePart:
        return db->getRealtime();
    case DatabaseLink::NetManager:
        return NetMan::getInstance();
    }
    // Reached only for a number outside the enum; link() treats the null as a route that cannot be
    // connected.
    return nullptr;
}

} // namespace

DatabaseLink::DatabaseLink(QObject *store, QVector<Route> routes)
    : m_store(store)
    , m_routes(std::move(routes))
{
}

// The connections end with this object, even if the store and the database live on.
DatabaseLink::~DatabaseLink()
{
    unlink();
}

// Can be called again at any time: existing connections stay and missing ones are added. With
// three routes, one of them misspelt, the first call makes two connections and logs one error; a
// second call still leaves two.
database::database_t *DatabaseLink::link()
{
    database::database_t *db = database();
    if (!db)
        return nullptr;

    // Connections whose sender is gone (an earlier database) are dead.
    m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                       [](const QMetaObject::Connection &c) { return !c; }),
                        m_connections.end());

    // Senders are looked up on each call because they belong to the current database, which may
    // have been replaced.
    for (const Route &route : qAsConst(m_routes)) {
        QObject *sender = sourceOf(db, route.source);
        QObject *receiver = route.receiver ? route.receiver : m_store;
        const QByteArray signalName = QMetaObject::normalizedSignature(route.signal);
        // A route without a slot name looks for a method with the signal's own signature on the
        // receiver. Since indexOfMethod also finds signals, the receiver can pass the signal on as
        // its own.
        const QByteArray slotName = route.slot ? QMetaObject::normalizedSignature(route.slot) : signalName;
        const int signalIndex = sender ? sender->metaObject()->indexOfSignal(signalName.constData()) : -1;
        const int slotIndex = receiver->metaObject()->indexOfMethod(slotName.constData());
        const QMetaMethod signal = signalIndex >= 0 ? sender->metaObject()->method(signalIndex) : QMetaMethod();
        const QMetaMethod slot = slotIndex >= 0 ? receiver->metaObject()->method(slotIndex) : QMetaMethod();
        // A null sender ends here too: its signal index is -1, so the signal is invalid and
        // connect() is not reached.
        if (!signal.isValid() || !slot.isValid() || !QMetaObject::checkConnectArgs(signal, slot)) {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                       QStringLiteral("%1: cannot link %2 to %3::%4")
                           .arg(QString::fromLatin1(m_store->metaObject()->className()),
                                QString::fromLatin1(signalName),
                                QString::fromLatin1(receiver->metaObject()->className()),
                                QString::fromLatin1(slotName)));
            // One bad route does not stop the rest, and the database is still returned; only the
            // log tells that a connection is lacking.
            continue;
        }
        // Fails quietly when the same connection exists already.
        const QMetaObject::Connection connection = QObject::connect(sender, signal, receiver, slot, LinkType);
        if (connection)
            m_connections.append(connection);
    }
    // The number covers all live connections, not just those added by this call.
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_DEBUG,
               QStringLiteral("%1 linked to the database: %2 connections")
                   .arg(QString::fromLatin1(m_store->metaObject()->className()))
                   .arg(connectionCount()));
    return db;
}

void DatabaseLink::unlink()
{
    // Disconnecting a connection that is already dead just returns false, so no check is needed.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

// Every old connection is dropped first, including those to a previous database that still exists,
// which link() alone would keep.
database::database_t *DatabaseLink::relink()
{
    unlink();
    return link();
}

// Counts only live entries, because the list can hold dead ones until the next link() removes
// them.
int DatabaseLink::connectionCount() const
{
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(),
                             [](const QMetaObject::Connection &c) { return bool(c); }));
}

database::database_t *DatabaseLink::database()
{
    return NetMan::getInstance()->database;
}

// Gives the reason only. A refusal is logged inside, so asking here and then calling
// requestDatabase() logs it twice.
DatabaseLink::RequestGuard DatabaseLink::guardRequest(const QString &request)
{
    RequestGuard guard = REQUEST_ALLOWED;
    requestDatabase(request, &guard);
    return guard;
}

// Returns the database only when the request may go ahead. Null means refused, and guard, which
// may be null, receives the reason.
database::database_t *DatabaseLink::requestDatabase(const QString &request, RequestGuard *guard)
{
    NetMan *netman = NetMan::getInstance();
    database::database_t *db = netman->database;
    RequestGuard result = REQUEST_ALLOWED;
    // The online state matters only when the database runs as a client; with any other service
    // type the request passes without that test.
    if (!db) {
        result = REQUEST_REFUSED_NO_DATABASE;
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("%1 refused: no panel database").arg(request));
    } else if (db->getService() == database::definition::service_t::client && !netman->isServerOnline()) {
        result = REQUEST_REFUSED_SERVER_OFFLINE;
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("%1 refused: the panel server is not online").arg(request));
    }
    // Written on success as well, so a value left from an earlier call cannot be mistaken for this
    // result.
    if (guard)
        *guard = result;
    return result == REQUEST_ALLOWED ? db : nullptr;
}
