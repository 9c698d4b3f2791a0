/*
 * Joins two sources: the model's own device map decides which rows exist, while the values come
 * from the realtime installation data. setDevices() replaces the whole map and setDevice() one
 * entry, and both refresh the rows afterwards. The model owns the objects in its map; objects from
 * getCopyByKey() and createObject() are separate and belong to the receiver.
 */
#include "UsersModel.h"

#include "NetMan.h"

#include "database_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/objects/rt_object_installation_mqtt_device_t.h"

#include <QMutexLocker>

#include <memory>

using database::realtime::objects::rt_object_installation_mqtt_device_t;

UsersModel::UsersModel(QObject *parent)
    : ListModel_t(parent)
{
    reload();
}

UsersModel::~UsersModel()
{
    // setDevices() removed the parents, so nothing else deletes these objects.
    qDeleteAll(devices);
}

QVariant UsersModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    // A device that is in the map but not in the realtime data gives a row with a key and no other
    // values.
    const std::unique_ptr<rt_object_installation_mqtt_device_t> device(getCopyByKey(key));
    if (!device)
        return QVariant();
    switch (role) {
    case ROLE_USERNAME:
        return device->getUsername();
    case ROLE_NAME:
        return device->getDescription();
    case ROLE_ENABLED:
        return device->getEnabled();
    case ROLE_SERIAL:
        return device->getSerial();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> UsersModel::roleNames() const
{
    return {{ROLE_USERNAME, "username"},
            {ROLE_KEY, "key"},
            {ROLE_NAME, "name"},
            {ROLE_ENABLED, "userenabled"},
            {ROLE_SERIAL, "serial"}};
}

QStringList UsersModel::getStoreKeys()
{
    return devices.keys();
}

rt_object_installation_mqtt_device_t *UsersModel::getCopyByKey(QString key, bool own_cpp) const
{
    database::database_t *db = NetMan::getInstance()->database;
    if (!db)
        return nullptr;
    database::realtime::realtime_t *realtime = db->getRealtime();
    // list() returns a pointer into shared data, so the lock has to last until the copy is made.
    QMutexLocker locker(realtime->dataLock());
    const rt_object_installation_mqtt_device_t *device = realtime->getData()->getInstallation()->list(key);
    if (!device)
        return nullptr;
    return handOut(new rt_object_installation_mqtt_device_t(*device), own_cpp);
}

rt_object_installation_mqtt_device_t *UsersModel::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

rt_object_installation_mqtt_device_t *UsersModel::createObject(bool own_cpp)
{
    return handOut(new rt_object_installation_mqtt_device_t(), own_cpp);
}

rt_object_installation_mqtt_device_t *UsersModel::createObject()
{
    return createObject(false);
}

void UsersModel::setDevices(const device_map &value)
{
    // Keeps the old pointers within reach after clear(), for the deletion below.
    const device_map previous = devices;
    devices.clear();
    for (auto it = value.cbegin(); it != value.cend(); ++it) {
        // A key with a null device gets no row.
        if (!it.value())
            continue;
        // Ends the former parent's ownership, which would otherwise delete the device a second
        // time.
        it.value()->setParent(nullptr);
        devices.insert(it.key(), it.value());
    }
    for (rt_object_installation_mqtt_device_t *device : previous) {
        // The new map may bring back the same objects. From a:P, b:Q to a:P, only Q is deleted and
        // P lives on.
        if (!devices.values().contains(device))
            delete device;
    }
    reinit();
}

void UsersModel::setDevice(const QString &key, const rt_object_installation_mqtt_device_t *device)
{
    // take() removes the entry and gives null for an unknown key, so adding, replacing and
    // removing share one path.
    rt_object_installation_mqtt_device_t *previous = devices.take(key);
    // Stores a copy and leaves the argument to the caller, whereas setDevices() takes the objects
    // themselves.
    if (device)
        devices.insert(key, new rt_object_installation_mqtt_device_t(*device));
    // The old object lives until control returns to the event loop.
    if (previous)
        previous->deleteLater();
    // Comes last, so that getStoreKeys() already reflects the change when the row is updated.
    updateDataByKey(key);
}
