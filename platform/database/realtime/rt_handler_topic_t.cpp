/*
 * Fans one change packet out to signals of growing detail, chosen by the segments of its path.
 * Every packet first raises the general signal; the first segment then picks the section, and the
 * later ones decide between a signal for the section and one for a single record, which also
 * carries the record's key. Paths under "drivers" run deeper and are handed to notifyDrivers. The
 * packet is passed on unchanged, and no state is kept between calls.
 */
#include "realtime/rt_handler_topic_t.h"

namespace database {
namespace realtime {

rt_handler_topic_t::rt_handler_topic_t(QObject *parent)
    : QObject(parent)
{
}

rt_handler_topic_t::~rt_handler_topic_t() = default;

void rt_handler_topic_t::notify(const QJsonObject &packet, const QStringList &fullPath)
{
    // Sent before the path is looked at, so listeners of this signal also get packets whose path
    // is empty or names no section known below.
    emit onRealtimeUpdatedSomething(packet);
    // "items/objects_list/5" and "items/5" name the same record.
    QStringList path = fullPath;
    // Removed wherever it stands, so record keys sit at index 1 for both spellings. A path of
    // "objects_list" alone becomes empty and ends at the check below.
    path.removeAll(QStringLiteral("objects_list"));
    if (path.isEmpty())
        return;
    // A reference into the local list: path must not be changed from here on.
    const QString &section = path.first();
    // An empty key means the packet addresses the section as a whole.
    const QString key = path.size() >= 2 ? path.at(1) : QString();
    if (section == QLatin1String("DB")) {
        emit onRealtimeChangeDatabase(packet);
    } else if (section == QLatin1String("items")) {
        if (key.isEmpty())
            emit onRealtimeChangeItems(packet);
        else
            emit onRealtimeChangeItem(packet, key);
    } else if (section == QLatin1String("notify")) {
        // "notify/user/7" raises the record signal with "7" and "notify/user" the one for user
        // notifications; "notify" alone or with another second segment raises the general notify
        // signal.
        const QString record = path.size() >= 3 ? path.at(2) : QString();
        if (key == QLatin1String("user")) {
            if (record.isEmpty())
                emit onRealtimeChangeUserNotify(packet);
            else
                emit onRealtimeChangeUserNotifyObjects(packet, record);
        } else if (key == QLatin1String("system")) {
            if (record.isEmpty())
                emit onRealtimeChangeSystemNotify(packet);
            else
                emit onRealtimeChangeSystemNotifyObjects(packet, record);
        } else {
            emit onRealtimeChangeNotify(packet);
        }
    } else if (section == QLatin1String("scenary")) {
        if (key.isEmpty())
            emit onRealtimeChangeScenary(packet);
        else
            emit onRealtimeChangeScenaryObjects(packet, key);
    } else if (section == QLatin1String("smartbutton")) {
        emit onRealtimeChangeSmartButton(packet);
    } else if (section == QLatin1String("schedulers")) {
        if (key.isEmpty())
            emit onRealtimeChangeSchedulers(packet);
        else
            emit onRealtimeChangeScheduler(packet, key);
    } else if (section == QLatin1String("rules")) {
        if (key.isEmpty())
            emit onRealtimeChangeRules(packet);
        else
            emit onRealtimeChangeRulesObjects(packet, key);
    } else if (section == QLatin1String("thermo")) {
        if (key.isEmpty())
            emit onRealtimeChangeThermos(packet);
        else
            emit onRealtimeChangeThermo(packet, key);
    } else if (section == QLatin1String("installation")) {
        // Without a third segment there is no device to name, so "installation/mqtt_devices"
        // counts as a change of the installation.
        if (key == QLatin1String("mqtt_devices") && path.size() >= 3)
            emit onRealtimeChangeInstallationMqttDevice(packet, path.at(2));
        else
            emit onRealtimeChangeInstallation(packet);
    } else if (section == QLatin1String("system")) {
        // Two separate tests, not an else chain: "system" alone raises both signals,
        // "system/datetime" only the first, and a key that is neither raises none here.
        if (key.isEmpty() || key == QLatin1String("datetime"))
            emit onRealtimeChangeSystemDateTime(packet);
        if (key.isEmpty() || key == QLatin1String("connections"))
            emit onRealtimeChangeSystemConnections(packet);
    } else if (section == QLatin1String("astronomical")) {
        emit onRealtimeChangeAstronomical(packet);
    } else if (section == QLatin1String("storage")) {
        emit onRealtimeChangeStorage(packet);
    } else if (section == QLatin1String("presencesimulation")) {
        emit onRealtimeChangePresenceSimulation(packet);
    } else if (section == QLatin1String("drivers")) {
        notifyDrivers(packet, path);
    }
}

// Expects the path as notify has stripped it, with "drivers" first; the fixed indexes below depend
// on that.
void rt_handler_topic_t::notifyDrivers(const QJsonObject &packet, const QStringList &path)
{
    if (path.size() == 1) {
        emit onRealtimeChangeDrivers(packet);
        return;
    }
    const QString &driver = path.at(1);
    const QString field = path.size() >= 3 ? path.at(2) : QString();
    const QString key = path.size() >= 4 ? path.at(3) : QString();
    // In "drivers/driver_knx/status/2/info" the field is "status", the key is "2" and info is
    // true. Shorter paths leave the missing parts empty or false instead of reading past the end.
    const bool info = path.size() >= 5 && path.at(4) == QLatin1String("info");
    if (driver == QLatin1String("knx_mode")) {
        emit onRealtimeChangeDriversKnxMode(packet);
    } else if (driver == QLatin1String("driver_internal")) {
        if (field == QLatin1String("sensors"))
            emit onRealtimeChangeDriversInternalSensors(packet);
        else
            emit onRealtimeChangeDriversInternal(packet);
    } else if (driver == QLatin1String("driver_knx")) {
        // A status path without a key cannot say whose status it is, so it falls through to the
        // signal for the whole driver.
        if (field == QLatin1String("status") && !key.isEmpty()) {
            if (info)
                emit onRealtimeChangeDriverStatusInfoKnx(packet, key);
            else
                emit onRealtimeChangeDriverStatusKnx(packet, key);
        } else if (field == QLatin1String("interfaces")) {
            emit onRealtimeChangeDriverInterfacesKnx(packet);
        } else {
            emit onRealtimeChangeDriversKnx(packet);
        }
    } else if (driver == QLatin1String("driver_baos")) {
        // Follows the same rules as the driver_knx branch, with its own set of signals; a change
        // to the path layout has to be made in both.
        if (field == QLatin1String("status") && !key.isEmpty()) {
            if (info)
                emit onRealtimeChangeDriverStatusInfoBaos(packet, key);
            else
                emit onRealtimeChangeDriverStatusBaos(packet, key);
        } else if (field == QLatin1String("interfaces")) {
            emit onRealtimeChangeDriverInterfacesBaos(packet);
        } else {
            emit onRealtimeChangeDriversBaos(packet);
        }
    } else {
        // A driver without a branch of its own is still reported, as a change of the drivers
        // section.
        emit onRealtimeChangeDrivers(packet);
    }
}

} // namespace realtime
} // namespace database
