#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QMap>
#include <QVariant>

namespace database {
namespace realtime {
namespace objects {
class rt_object_installation_mqtt_device_t;
}
} // namespace realtime
} // namespace database

// The installation's MQTT users (the client devices registered with the
// panel): rows are the keys of the device map DbMan hands over, the values
// are read from the realtime installation data, under its lock, when a
// view asks. Sends nothing to the panel.
class UsersModel : public ListModel_t
{
    Q_OBJECT

public:
    using device_map = QMap<QString, database::realtime::objects::rt_object_installation_mqtt_device_t *>;

    enum Roles {
        ROLE_USERNAME = Qt::UserRole + 1, // 257
        ROLE_KEY,
        ROLE_NAME,
        ROLE_ENABLED,
        ROLE_SERIAL
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit UsersModel(QObject *parent = nullptr);
    ~UsersModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList getStoreKeys() override;

    // A parentless copy of the device of a key in the realtime data, or null.
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t *getCopyByKey(QString key,
                                                                                               bool own_cpp) const;
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t *getCopyByKey(QString key) const;
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t *createObject(bool own_cpp);
    Q_INVOKABLE database::realtime::objects::rt_object_installation_mqtt_device_t *createObject();

    // The whole list: takes the devices over and rebuilds the rows.
    void setDevices(const device_map &devices);
    // One device (null: removes the key).
    void setDevice(const QString &key, const database::realtime::objects::rt_object_installation_mqtt_device_t *device);

private:
    device_map devices;
};
