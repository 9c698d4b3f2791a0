/*
 * Holds the driver settings as one table and turns change requests into path and payload pairs.
 * Requests raised by the KNX and BAOS sections pass through here and gain the section's name as a
 * prefix, while the clock settings are sent by the table itself. The mode text and the internal
 * driver's JSON are read and written under the table's lock; the section pointers are set once in
 * the constructor and read without it.
 */
#include "persistent/dbs/ps_drivers_t.h"

#include "classlogs.h"

#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

using namespace objects::drivers;

ps_drivers_t::ps_drivers_t(QObject *parent)
    : utility::table_t(parent),
      m_knxMode(definition::ps_knx_mode_t::automatic.ToString()),
      m_knx(new ps_drivers_knx_t(this)),
      m_baos(new ps_drivers_baos_t(this)),
      m_clock(new ps_drivers_clock_t(this))
{
    // The sections' own requests, under their place in the table.
    connect(m_knx, &ps_drivers_knx_t::onRecordRequest, this,
            [this](const QString &path, const QJsonValue &payload) {
                // A section's path "x" leaves the table as "driver_knx/x"; the direct connection
                // does this in the emitting thread, before the emit returns.
                sendRequest(QStringLiteral("driver_knx/") + path, payload);
            },
            Qt::DirectConnection);
    connect(m_baos, &ps_drivers_baos_t::onRecordRequest, this,
            [this](const QString &path, const QJsonValue &payload) {
                sendRequest(QStringLiteral("driver_baos/") + path, payload);
            },
            Qt::DirectConnection);
}

ps_drivers_t::~ps_drivers_t() = default;

ps_drivers_knx_t *ps_drivers_t::getKnx() const
{
    return m_knx;
}

ps_drivers_baos_t *ps_drivers_t::getBaos() const
{
    return m_baos;
}

ps_drivers_clock_t *ps_drivers_t::getClock() const
{
    return m_clock;
}

definition::ps_knx_mode_t ps_drivers_t::getKnxMode() const
{
    // Parses a copy of the text taken under the lock, so the parsing itself runs outside it.
    return definition::ps_knx_mode_t::getFromString(getKnxModeText());
}

QString ps_drivers_t::getKnxModeText() const
{
    QMutexLocker locker(lock());
    return m_knxMode;
}

QJsonObject ps_drivers_t::getDriverInternal() const
{
    QMutexLocker locker(lock());
    return m_driverInternal;
}

void ps_drivers_t::setKnx_mode(const QString &mode)
{
    QMutexLocker locker(lock());
    m_knxMode = mode;
}

void ps_drivers_t::setDriver_internal(const QJsonObject &driverInternal)
{
    QMutexLocker locker(lock());
    m_driverInternal = driverInternal;
}

void ps_drivers_t::requestSetClock(ps_drivers_clock_t *clock)
{
    if (!clock) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No clock settings to send"));
        return;
    }
    sendRequest(QStringLiteral("driver_clock"), requestJson(clock));
}

} // namespace dbs
} // namespace persistent
} // namespace database
