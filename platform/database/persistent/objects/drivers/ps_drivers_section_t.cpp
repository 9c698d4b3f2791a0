/*
 * Turns changes wanted for a driver section into onRecordRequest signals with a path relative to
 * the section and a JSON payload. The stored state is not touched here.
 */
#include "persistent/objects/drivers/ps_drivers_section_t.h"

#include "classlogs.h"

#include <QJsonObject>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_drivers_section_t::ps_drivers_section_t(QObject *parent)
    : record_t(parent)
{
}

void ps_drivers_section_t::requestSetEnabled(bool enabled)
{
    emit onRecordRequest(QStringLiteral("enabled"), QJsonValue(enabled));
}

void ps_drivers_section_t::requestBus(const QString &key, const utility::record_t *bus)
{
    // An empty key would give the path "bus/", which names no bus.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty bus key refused"));
        return;
    }
    // Stays null only when no bus is given, which is the request to delete.
    QJsonValue payload(QJsonValue::Null);
    if (bus) {
        QString error;
        const QJsonObject json = bus->toJson(&error);
        // A record that fails to convert is logged and dropped before any signal goes out.
        if (!error.isEmpty()) {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                       QStringLiteral("Bus ") + key + QStringLiteral(" not sent: ") + error);
            return;
        }
        payload = json;
    }
    emit onRecordRequest(QStringLiteral("bus/") + key, payload);
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
