/*
 * Declares the record for the panel's clock and its connections. The clock is a value, while the
 * connections live in a child object that this record creates and owns through the QObject tree.
 * getConnections() therefore returns the same pointer on each call.
 */
#pragma once

#include "realtime/objects/rt_object_connections_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QDateTime>

namespace database {
namespace realtime {
namespace dbs {

// The panel's clock (invalid until reported) and broker connections.
class rt_system_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QDateTime datetime READ getDatetime WRITE setDatetime)
    Q_PROPERTY(database::realtime::objects::rt_object_connections_t* connections
                   READ getConnections WRITE setConnections)

public:
    Q_INVOKABLE explicit rt_system_t(QObject *parent = nullptr);
    rt_system_t(const rt_system_t &other);

    Q_INVOKABLE QDateTime getDatetime() const;
    void setDatetime(const QDateTime &value);
    Q_INVOKABLE objects::rt_object_connections_t *getConnections() const;
    void setConnections(objects::rt_object_connections_t *value);

private:
    QDateTime m_datetime;
    // Created for each instance, copies included, since the copy constructor also runs this
    // initializer; two records thus never share a child.
    objects::rt_object_connections_t *const m_connections = new objects::rt_object_connections_t(this);
};

} // namespace dbs
} // namespace realtime
} // namespace database
