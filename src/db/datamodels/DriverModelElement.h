/*
 * Holds the values of one driver row as Qt properties, each with a getter, a setter and a change
 * signal. DriverModel reads them through the getters but writes them by name with setProperty, so
 * renaming a property also means changing its role name there.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// One row of a driver list: a configured bus with its realtime status, or
// an interface found by a scan. A write stores the value and signals only
// on a change.
class DriverModelElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString driver_name READ getDriver_name WRITE setDriver_name NOTIFY driver_nameChanged)
    Q_PROPERTY(QString driver_key READ getDriver_key WRITE setDriver_key NOTIFY driver_keyChanged)
    Q_PROPERTY(int driver_type READ getDriver_type WRITE setDriver_type NOTIFY driver_typeChanged)
    Q_PROPERTY(int driver_interface READ getDriver_interface WRITE setDriver_interface NOTIFY driver_interfaceChanged)
    Q_PROPERTY(QString driver_description READ getDriver_description WRITE setDriver_description NOTIFY
                   driver_descriptionChanged)
    Q_PROPERTY(bool driver_enabled READ getDriver_enabled WRITE setDriver_enabled NOTIFY driver_enabledChanged)
    Q_PROPERTY(QVariantMap driver_info READ getDriver_info WRITE setDriver_info NOTIFY driver_infoChanged)

public:
    Q_INVOKABLE explicit DriverModelElement(QObject *parent = nullptr);

    QString getDriver_name() const { return driver_name; }
    QString getDriver_key() const { return driver_key; }
    int getDriver_type() const { return driver_type; }
    int getDriver_interface() const { return driver_interface; }
    QString getDriver_description() const { return driver_description; }
    bool getDriver_enabled() const { return driver_enabled; }
    // Returns a copy, so editing the result leaves the element as it is. To change one entry, edit
    // the copy and pass it to setDriver_info, which compares the whole map with the stored one.
    QVariantMap getDriver_info() const { return driver_info; }

    void setDriver_name(const QString &value);
    void setDriver_key(const QString &value);
    void setDriver_type(int value);
    void setDriver_interface(int value);
    void setDriver_description(const QString &value);
    void setDriver_enabled(bool value);
    void setDriver_info(const QVariantMap &map);

signals:
    // The setters build these names from the field names, so a signal that does not follow its
    // field breaks the build.
    void driver_nameChanged(QString value);
    void driver_keyChanged(QString value);
    void driver_typeChanged(int value);
    void driver_descriptionChanged(QString value);
    void driver_enabledChanged(bool value);
    void driver_interfaceChanged(int value);
    void driver_infoChanged(QVariantMap map);

private:
    QString driver_name;
    QString driver_key;
    // This field and driver_interface start at -1, so writing -1 to a fresh element signals
    // nothing, while writing 0 does.
    int driver_type = -1;
    int driver_interface = -1;
    QString driver_description;
    bool driver_enabled = false;
    QVariantMap driver_info;
};
