#include "persistent/objects/drivers/ps_drivers_knx_t.h"

#include "classlogs.h"
#include "utility/record_owner_t.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

namespace {
void registerTypes()
{
    qRegisterMetaType<ps_drivers_knx_t *>();
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(registerTypes)

ps_drivers_knx_t::ps_drivers_knx_t(QObject *parent)
    : record_t(parent)
{
}

ps_drivers_knx_t::ps_drivers_knx_t(const ps_drivers_knx_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

void ps_drivers_knx_t::setBus(const ps_drivers_knx_bus_map &buses)
{
    utility::record_owner_t::assignMap(m_bus, buses, this);
}

void ps_drivers_knx_t::requestSetBus(const QString &key, ps_object_drivers_knx_bus_t *bus)
{
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty bus key refused"));
        return;
    }
    QJsonValue payload(QJsonValue::Null);
    if (bus) {
        QString error;
        const QJsonObject json = bus->toJson(&error);
        if (!error.isEmpty()) {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                       QStringLiteral("Bus ") + key + QStringLiteral(" not sent: ") + error);
            return;
        }
        payload = json;
    }
    emit onRecordRequest(QStringLiteral("bus/") + key, payload);
}

void ps_drivers_knx_t::requestSetEnabled(bool enabled)
{
    emit onRecordRequest(QStringLiteral("enabled"), QJsonValue(enabled));
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
