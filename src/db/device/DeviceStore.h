#ifndef DEVICESTORE_H
#define DEVICESTORE_H

#include "Device.h"
#include "DeviceModel.h"

#include <QMap>
#include <QObject>
#include <QString>

typedef QMap<QString, Device *> device_map;

// The known panels by key, the default and the current panel; stored as
// "devices.json" ("devices" and "default_device").
//
// The store owns every device in `devices`: it stores copies of the devices
// it is given and adopts the devices written into the property (as the JSON
// reader does). Replaced and removed devices are released with deleteLater.
//
// Whenever the file must be written the store emits writeDevicesRequested,
// which the database manager connects to its writeDevices.
class DeviceStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(device_map devices READ getDevices WRITE setDevices NOTIFY devicesChanged)
    Q_PROPERTY(QString default_device READ getDefault_device WRITE setDefault_device NOTIFY default_deviceChanged)
    Q_PROPERTY(DeviceModel *model READ getModel NOTIFY modelChanged STORED false)
    Q_PROPERTY(Device *currentDevice READ getCurrentDevice NOTIFY currentDeviceChanged STORED false)
    Q_PROPERTY(QString currentKey READ getCurrentKey WRITE setCurrentKey NOTIFY currentKeyChanged STORED false)

public:
    Q_INVOKABLE explicit DeviceStore(QObject *parent = nullptr);

    Q_INVOKABLE QString getLocalizedLabelNoDevice() const;
    Q_INVOKABLE QString getCurrentKey() const;
    Q_INVOKABLE Device *getCurrentDevice();
    Q_INVOKABLE QString getLocalizedConnectionMode(bool value) const;
    Q_INVOKABLE QString getLocalizedKnxModeMode(const QString &value) const;
    Q_INVOKABLE QString getLocalizedPairedTag() const;
    Q_INVOKABLE QString getLocalizedDefaultTag() const;
    Q_INVOKABLE QString getLocalizedProgTag() const;
    Q_INVOKABLE static QString getLocalizedFreeMode();
    Q_INVOKABLE static QString getLocalizedEtsMode();
    Q_INVOKABLE static QString getFreeModeString();
    Q_INVOKABLE static QString getEtsModeString();
    Q_INVOKABLE QString getLocalizedKnxMode(const QString &mode) const;
    Q_INVOKABLE QString getDemoIndex(const QString &mode) const;

    device_map getDevices() const { return devices; }
    void setDevices(const device_map &value);
    QString getDefault_device() const { return default_device; }
    void setDefault_device(const QString &value);
    // The device list model, which also hands out the keys of new devices.
    DeviceModel *getModel() const { return model; }
    // Emits currentKeyChanged on every call.
    void setCurrentKey(const QString &value);

    // Key of the current panel; the application core may set it directly.
    QString currentKey;

public slots:
    QString request_add_object(Device *obj, bool _default = false);
    void request_set_object(QString _key, Device *obj, bool _default = false);
    void request_remove_object(QString _key);
    void request_set_pairing(QString _key, bool _value);
    void onDevicesChanged(device_map value);
    void onProcessOfflineProgFlagChanged(bool value);

signals:
    void devicesChanged(device_map value);
    void modelChanged(DeviceModel *model);
    void default_deviceChanged(QString value);
    void currentDeviceChanged(Device *value);
    void currentKeyChanged(QString value);
    // "devices.json" must be written now.
    void writeDevicesRequested();

private:
    void removeDevice(const QString &key);
    QString nextKey();
    // The next key whose per-panel folder holds nothing of a panel's.
    QString freeKey();
    void updateModelKey(const QString &key);

    device_map devices;
    QString default_device = QLatin1String("");
    DeviceModel *model = nullptr;
    Device *currentDevice = nullptr;
};

#endif // DEVICESTORE_H
