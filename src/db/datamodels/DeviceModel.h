#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

class Device;
class DeviceStore;

// The known panels as a keyed list, one row per key of the device store's
// map, in the map's key text order ("1", "10", "2"). Keeps the keys only;
// every read copies the device from the store. A model without a device
// store (made from QML, or with another parent) stays empty.
class DeviceModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_KEY,
        ROLE_SERIAL,
        ROLE_PAIRED,
        ROLE_OFFLINE_PROG,
        ROLE_INDEX,
        ROLE_TYPE,
        ROLE_TYPE_STRING,
        ROLE_USERNAME,
        ROLE_DESCRIPTION,
        ROLE_ENABLED,
        ROLE_CONNECTED,
        ROLE_CONNECTION_MODE,
        ROLE_KNX_MODE // 270
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit DeviceModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList getStoreKeys() override;

    // A copy of the stored device (it gets the stored device's parent), or
    // null. With own_cpp the QML engine never deletes it: the caller
    // releases it.
    Q_INVOKABLE Device *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE Device *getCopyByKey(QString key) const;
    // A new device with its defaults and no parent; ownership as above.
    Q_INVOKABLE Device *createObject(bool own_cpp);
    Q_INVOKABLE Device *createObject();

private:
    DeviceStore *deviceStore = nullptr;
};
