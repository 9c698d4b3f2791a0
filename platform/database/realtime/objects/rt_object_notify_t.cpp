/*
 * Stores one notification as a record and sends the wish to mark it read or unread. The setters
 * take what incoming data brings; requestSetRead goes the other way, up through the holding
 * records to whoever listens to onRequest.
 */
#include "rt_object_notify_t.h"

#include "JsonSerializer.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_notify_t()
{
    qRegisterMetaType<rt_object_notify_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<rt_object_notify_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_notify_t)

rt_object_notify_t::rt_object_notify_t(QObject *parent)
    : rt_record_t(parent)
{
}

// The copy is parentless, so its maker owns it.
rt_object_notify_t::rt_object_notify_t(const rt_object_notify_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QString rt_object_notify_t::getName() const
{
    return get(m_name);
}

void rt_object_notify_t::setName(const QString &value)
{
    set(m_name, value);
}

QString rt_object_notify_t::getVerbosity() const
{
    return get(m_verbosity);
}

void rt_object_notify_t::setVerbosity(const QString &value)
{
    set(m_verbosity, value);
}

int rt_object_notify_t::getParams() const
{
    return get(m_params);
}

void rt_object_notify_t::setParams(int value)
{
    set(m_params, value);
}

// A QStringList is one leaf field to rt_record_t, so a changed argument is reported as a change of
// args, without an index.
QStringList rt_object_notify_t::getArgs() const
{
    return get(m_args);
}

void rt_object_notify_t::setArgs(const QStringList &value)
{
    set(m_args, value);
}

QString rt_object_notify_t::getMessage() const
{
    return get(m_message);
}

void rt_object_notify_t::setMessage(const QString &value)
{
    set(m_message, value);
}

QString rt_object_notify_t::getDatetime() const
{
    return get(m_datetime);
}

void rt_object_notify_t::setDatetime(const QString &value)
{
    set(m_datetime, value);
}

bool rt_object_notify_t::getRead() const
{
    return get(m_read);
}

void rt_object_notify_t::setRead(bool value)
{
    set(m_read, value);
}

// m_read is not written here, so getRead keeps its value until setRead is called.
void rt_object_notify_t::requestSetRead(bool read)
{
    request(QStringLiteral("read"), read);
}

} // namespace objects
} // namespace realtime
} // namespace database
