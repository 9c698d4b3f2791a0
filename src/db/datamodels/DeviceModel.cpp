/*
 * Serves device rows to views from a list of keys. A read maps the row to its key, fetches a fresh
 * copy of that device from the store and answers one role from it, so values are as current as the
 * store. The same copying serves callers who want a whole device, and new devices leave through
 * the same hand-out step.
 */
#include "DeviceModel.h"

#include "Device.h"
#include "DeviceStore.h"

DeviceModel::DeviceModel(QObject *parent)
    : ListModel_t(parent)
    , deviceStore(qobject_cast<DeviceStore *>(parent))
{
    // Runs in the body, when deviceStore, which getStoreKeys() reads, is already set.
    reload();
}

QVariant DeviceModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    // Answered from the key list alone, which saves copying the device.
    if (role == ROLE_KEY)
        return key;

    Device *copy = getCopyByKey(key, false);
    // The key list can lag behind the store, so a listed key may no longer have a device.
    if (!copy)
        return QVariant();
    // Readable until control is back in the event loop.
    copy->deleteLater();
    switch (role) {
    case ROLE_NAME:
        return copy->getName();
    case ROLE_SERIAL:
        return copy->getSerial();
    case ROLE_PAIRED:
        return copy->getPaired();
    case ROLE_OFFLINE_PROG:
        return copy->getFlag(Device::DEVICE_FLAG_OFFLINE_PROG);
    case ROLE_INDEX:
        return copy->getIndex();
    case ROLE_TYPE:
        return copy->getType();
    case ROLE_TYPE_STRING:
        return copy->getLocalizedDeviceTypeName(copy->getType());
    case ROLE_CONNECTED:
        return false;
    case ROLE_CONNECTION_MODE:
        return copy->getFlag(Device::DEVICE_FLAG_LOCAL_MODE);
    case ROLE_KNX_MODE:
        return copy->getKnxMode();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DeviceModel::roleNames() const
{
    return {{ROLE_NAME, "name"},
            {ROLE_KEY, "key"},
            {ROLE_SERIAL, "serial"},
            {ROLE_PAIRED, "paired"},
            {ROLE_OFFLINE_PROG, "offline_prog"},
            {ROLE_INDEX, "index"},
            {ROLE_TYPE, "type"},
            {ROLE_TYPE_STRING, "type_string"},
            {ROLE_CONNECTED, "connected"},
            {ROLE_CONNECTION_MODE, "connection_mode"},
            {ROLE_KNX_MODE, "knx_mode"}};
}

QStringList DeviceModel::getStoreKeys()
{
    return deviceStore ? deviceStore->getDevices().keys() : QStringList();
}

Device *DeviceModel::getCopyByKey(QString key, bool own_cpp) const
{
    if (!deviceStore)
        return nullptr;
    // A lookup with a default, so an unknown key gives null.
    const Device *stored = deviceStore->getDevices().value(key, nullptr);
    return stored ? handOut(new Device(*stored), own_cpp) : nullptr;
}

Device *DeviceModel::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

Device *DeviceModel::createObject(bool own_cpp)
{
    return handOut(new Device(), own_cpp);
}

Device *DeviceModel::createObject()
{
    return createObject(false);
}
