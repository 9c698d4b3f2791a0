/*
 * Serves the interface's requests about the installation record in the realtime database and
 * reports its changes back through signals. Requests go one way and results the other: the request
 * slots look up the installation, one of its users or its cloud object and call a requestSet
 * method on it, emitting nothing themselves. The onRealtimeChange slots then read the database
 * again and emit the values found there. Nothing is cached here, so a signal carries what the
 * database holds at that moment. Demo mode refuses the changes with a log entry, and without a
 * database the slots do nothing further.
 */
#include "NetMan.h"

#include "NetManInternal.h"
#include "classlogs.h"
#include "database_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/objects/rt_object_installation_cloud_t.h"
#include "utility/serializer.h"
#include "JsonSerializer.h"

using namespace netman;

// Maps each key of the installation's device map to its serialized user. The result is empty
// without a database.
QJsonObject NetMan::usersJson() const
{
    QJsonObject users;
    if (!database)
        return users;
    const auto devices = database->getRealtime()->getData()->getInstallation()->getMqttDevices();
    // A key whose entry is null still appears, with an empty object, so the receiver sees the same
    // keys as the map holds.
    for (auto it = devices.constBegin(); it != devices.constEnd(); ++it)
        users.insert(it.key(), it.value() ? ::database::utility::serializer().serializeObject(it.value())
                                          : QJsonObject());
    return users;
}

QPair<bool, QString> NetMan::getInstallationCloud() const
{
    if (!database)
        return qMakePair(false, QString());
    const auto *installation = database->getRealtime()->getData()->getInstallation();
    const bool enabled = installation->getCloud_enabled();
    // The condition groups as (enabled && cloud object present). With the cloud disabled the
    // result is (false, empty) even if a token is stored; enabled without a cloud object gives
    // (true, empty).
    const QString token = enabled && installation->getCloud() ? installation->getCloud()->getCloudApiToken() : QString();
    return qMakePair(enabled, token);
}

// Unlike the other read requests below, this one is answered in demo mode and with the server
// offline too.
void NetMan::onRequestGetRtUsers()
{
    if (!database)
        return;
    emit processRtUsersChanged(usersJson());
}

void NetMan::onRequestSetUserEnabled(QString _key, bool _enabled)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set user enabled in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *installation = database->getRealtime()->getData()->getInstallation();
    // value() gives null for an unknown key, so a missing user and a null entry both end in the
    // branch below.
    auto *user = installation->getMqttDevices().value(_key);
    if (!user) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot set enable \"") + (_enabled ? QStringLiteral("1") : QStringLiteral("0"))
                                 + QStringLiteral("\" for realtime user with key: ") + _key
                                 + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    user->requestSetEnabled(_enabled);
}

void NetMan::onRequestSetUserDescription(QString _key, QString _description)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set user description in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *installation = database->getRealtime()->getData()->getInstallation();
    auto *user = installation->getMqttDevices().value(_key);
    if (!user) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot set description \"") + _description
                                 + QStringLiteral("\" for realtime user with key: ") + _key
                                 + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    user->requestSetDescription(_description);
}

void NetMan::onRequestDeleteUser(QString _key)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request delete user in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *installation = database->getRealtime()->getData()->getInstallation();
    // Tests the key and not the pointer, so an entry that is null can still be deleted, though it
    // cannot be enabled or described.
    if (!installation->getMqttDevices().contains(_key)) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot delete realtime user with key: ") + _key
                                 + QStringLiteral(", due key not available in users map, aborting"));
        return;
    }
    installation->requestSetDeleteMqttDevice(_key);
}

void NetMan::onRequestSetInstallationDescription(QString _description)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set installation description in demo mode, skipping"));
        return;
    }
    // A client whose server is offline drops the request without a log entry; in any other mode
    // server_online is not considered.
    if ((mode == NET_MAN_MODE_CLIENT && !server_online) || !database)
        return;
    database->getRealtime()->getData()->getInstallation()->requestSetDescription(_description);
}

void NetMan::onRequestGetInstallationId()
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request get installation id in demo mode, skipping"));
        return;
    }
    // No signal follows when this returns, so the caller must not count on an answer to each
    // request.
    if ((mode == NET_MAN_MODE_CLIENT && !server_online) || !database)
        return;
    emit processRtInstallationIdChanged(database->getRealtime()->getData()->getInstallation()->getInstallationid());
}

void NetMan::onRequestGetInstallationDescription()
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request get installation description in demo mode, skipping"));
        return;
    }
    if ((mode == NET_MAN_MODE_CLIENT && !server_online) || !database)
        return;
    emit processRtInstallationDescriptionChanged(database->getRealtime()->getData()->getInstallation()->getDescription());
}

void NetMan::onRequestSetEnableCloud(bool _enable)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set cloud enabled in demo mode, skipping"));
        return;
    }
    if (database)
        database->getRealtime()->getData()->getInstallation()->requestSetCloudEnabled(_enable);
}

void NetMan::onRequestSetCloudApiToken(QString _token)
{
    if (demo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Not possible to request set cloud API token in demo mode, skipping"));
        return;
    }
    if (!database)
        return;
    auto *cloud = database->getRealtime()->getData()->getInstallation()->getCloud();
    if (cloud)
        cloud->requestSetCloudAPIToken(_token);
}

// Uses the packet only for its topic, whose last segment selects the signals to emit; the values
// come from the database.
void NetMan::onRealtimeChangeInstallation(QJsonObject _packet)
{
    if (!database)
        return;
    const QString topic = _packet.value(QStringLiteral("topic")).toString();
    const QString last = topic.split(QLatin1Char('/')).last();
    // A blank topic, or one ending in "installation", reports every field. A topic ending in
    // "/description" reports the description alone.
    const bool all = last == QLatin1String("installation") || topic.trimmed().isEmpty();
    const auto *installation = database->getRealtime()->getData()->getInstallation();
    // The whole segment is compared, so "cloud_enabled" does not also trigger the "cloud" branch.
    const auto matches = [&](const char *field) { return all || last == QLatin1String(field); };
    // Reads the token whether or not the cloud is enabled, unlike getInstallationCloud(), which
    // blanks it when disabled.
    const auto token = [installation] {
        return installation->getCloud() ? installation->getCloud()->getCloudApiToken() : QString();
    };
    if (matches("master"))
        emit processRtUsersChanged(usersJson());
    if (matches("installation_id"))
        emit processRtInstallationIdChanged(installation->getInstallationid());
    if (matches("description"))
        emit processRtInstallationDescriptionChanged(installation->getDescription());
    if (matches("cloud_enabled"))
        emit processRtInstallationCloudEnabledChanged(installation->getCloud_enabled());
    if (matches("cloud"))
        emit processRtInstallationCloudTokenChanged(token());
    if (matches("cloud_api_token"))
        emit processRtInstallationCloudTokenChanged(token());
    if (matches("mqtt_devices"))
        emit processRtUsersChanged(usersJson());

    // Checked after every packet, whatever its topic. With the cloud disabled, status 9 or 10
    // cannot stay: it becomes 1 with the server offline, otherwise 6 in local mode and 8 outside
    // it.
    if ((connect_status == 9 || connect_status == 10) && !installation->getCloud_enabled()) {
        if (!server_online)
            setConnectStatus(1);
        else
            setConnectStatus(local_mode ? 6 : 8);
    }
}

void NetMan::onRealtimeChangeInstallationMqttDevice(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    if (!database)
        return;
    const auto *user = database->getRealtime()->getData()->getInstallation()->list(_key);
    // The signal goes out even when no user is found: the key then comes with an empty object,
    // which the receiver must accept.
    emit processRtUserChanged(_key, user ? ::database::utility::serializer().serializeObject(user) : QJsonObject());
}
