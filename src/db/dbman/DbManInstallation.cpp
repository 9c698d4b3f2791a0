/*
 * Keeps the list of installation users and the installation's id, description and master in step
 * with what the panel reports. Incoming JSON becomes device objects that are handed to modelusers,
 * while requests leave as signals. Deleting a user spans several methods: requestDeleteRtUser
 * shows the loading screen and starts timerDeleteRtUser, and either an incoming user change or the
 * timeout takes the screen down again.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"

#include <memory>
#include <QTimer>

using database::realtime::objects::rt_object_installation_mqtt_device_t;

using namespace dbman;

void DbMan::onProcessRtUsersChanged(QJsonObject json)
{
    QJsonObject users = json;
    // Two shapes are accepted: a whole installation with its users under "mqtt_devices", or
    // directly a map from user key to user. Only the first carries the installation's own fields
    // and ends a pending delete.
    if (json.contains(QStringLiteral("mqtt_devices"))) {
        users = json.value(QStringLiteral("mqtt_devices")).toObject();
        installationmaster = json.value(QStringLiteral("master")).toString();
        installationdescription = json.value(QStringLiteral("description")).toString();
        installationid = json.value(QStringLiteral("installation_id")).toString();
        if (timerDeleteRtUser->isActive()) {
            timerDeleteRtUser->stop();
            emit dbHideLoadingScreen();
        }
    }
    UsersModel::device_map devices;
    for (auto it = users.constBegin(); it != users.constEnd(); ++it) {
        auto *device = new rt_object_installation_mqtt_device_t();
        QString error;
        // An entry that cannot be read is freed and skipped, so one bad user does not cost the
        // others.
        if (!it.value().isObject() || !device->fromJson(it.value().toObject(), &error)) {
            logWarning(QStringLiteral("Installation user \"%1\" not readable; skipping").arg(it.key()));
            delete device;
            continue;
        }
        devices.insert(it.key(), device);
    }
    // The devices pass to the model; without one they still belong to this method and have to be
    // freed.
    if (modelusers)
        modelusers->setDevices(devices);
    else
        qDeleteAll(devices);
}

void DbMan::onProcessRtUserChanged(QString key, QJsonObject json)
{
    // An empty object: the panel no longer holds the user.
    if (json.isEmpty()) {
        if (modelusers)
            modelusers->setDevice(key, nullptr);
    } else {
        // Unlike the devices given to setDevices, this one is freed at the end of the block, so
        // the model may use the pointer only during the call.
        const std::unique_ptr<rt_object_installation_mqtt_device_t> device(new rt_object_installation_mqtt_device_t());
        QString error;
        if (!device->fromJson(json, &error))
            logWarning(QStringLiteral("Installation user \"%1\" not readable (%2); skipping").arg(key, error));
        else if (modelusers)
            modelusers->setDevice(key, device.get());
    }
    // A running timer is the sign of a pending delete. Without this check, an ordinary user change
    // would also hide a loading screen that was shown for another reason.
    if (timerDeleteRtUser->isActive()) {
        timerDeleteRtUser->stop();
        emit dbHideLoadingScreen();
    }
}

void DbMan::requestRtUsers()
{
    emit dbRequestGetRtUsers();
}

void DbMan::requestSetRtUserEnabled(QString key, bool enabled)
{
    emit dbRequestSetRtUserEnabled(key, enabled);
}

void DbMan::requestSetRtUserDescription(QString key, QString description)
{
    emit dbRequestSetRtUserDescription(key, description);
}

void DbMan::requestDeleteRtUser(QString key)
{
    // Screen and timer come before the request, so that even a very quick answer finds the timer
    // active and can stop it.
    emit dbShowLoadingScreen();
    timerDeleteRtUser->start();
    emit dbRequestDeleteRtUser(key);
}

void DbMan::onTimeoutDeleteRtUser()
{
    emit dbHideLoadingScreen();
    emit timeoutDeleteRtUser();
    logWarning(QStringLiteral("Delete realtime user timeout reached"));
}

void DbMan::onProcessRtInstallationChanged(QJsonObject json)
{
    Q_UNUSED(json)
}

void DbMan::onProcessRtInstallationIdChanged(QString value)
{
    // Stored before the signal, so a slot that reads the field back gets the new value; the two
    // methods below keep the same order.
    installationid = value;
    emit installationidChanged(installationid);
}

void DbMan::onProcessRtInstallationDescriptionChanged(QString value)
{
    installationdescription = value;
    emit installationdescriptionChanged(installationdescription);
}

void DbMan::onProcessRtInstallationMasterChanged(QString value)
{
    installationmaster = value;
    emit installationmasterChanged(installationmaster);
}

void DbMan::requestSetInstallationDescription(QString description)
{
    emit dbRequestSetInstallationDescription(description);
}

void DbMan::requestGetInstallationId()
{
    emit dbRequestGetInstallationId();
}

void DbMan::requestGetInstallationDescription()
{
    emit dbRequestGetInstallationDescription();
}
