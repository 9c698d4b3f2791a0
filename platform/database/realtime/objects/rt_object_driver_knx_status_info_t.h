/*
 * Holds the detail of a KNX bus status as one record: a number and five texts, published as Qt
 * properties. rt_record_t::apply finds a field by its property name, so the spellings here,
 * accessPortTeminate included, are the path segments that incoming data must use. The int and the
 * QStrings are leaf fields to that walk, so a change is reported per field.
 */
#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// Detail of a KNX bus status. The texts are "", "0" or "1";
// interfaceId is -1 while no interface is known.
class rt_object_driver_knx_status_info_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(int interfaceId READ getInterfaceId WRITE setInterfaceId)
    Q_PROPERTY(QString accessPortClose READ getAccessPortClose WRITE setAccessPortClose)
    Q_PROPERTY(QString accessPortError READ getAccessPortError WRITE setAccessPortError)
    Q_PROPERTY(QString accessPortTeminate READ getAccessPortTeminate WRITE setAccessPortTeminate)
    Q_PROPERTY(QString busDisconnected READ getBusDisconnected WRITE setBusDisconnected)
    Q_PROPERTY(QString deviceNotFound READ getDeviceNotFound WRITE setDeviceNotFound)

public:
    // Q_INVOKABLE puts the constructor in the meta-object, where QMetaObject::newInstance, which
    // rt_record_t uses to make missing map entries, can find it.
    Q_INVOKABLE explicit rt_object_driver_knx_status_info_t(QObject *parent = nullptr);
    rt_object_driver_knx_status_info_t(const rt_object_driver_knx_status_info_t &other);

    Q_INVOKABLE int getInterfaceId() const;
    void setInterfaceId(int value);
    Q_INVOKABLE QString getAccessPortClose() const;
    void setAccessPortClose(const QString &value);
    Q_INVOKABLE QString getAccessPortError() const;
    void setAccessPortError(const QString &value);
    Q_INVOKABLE QString getAccessPortTeminate() const;
    void setAccessPortTeminate(const QString &value);
    Q_INVOKABLE QString getBusDisconnected() const;
    void setBusDisconnected(const QString &value);
    Q_INVOKABLE QString getDeviceNotFound() const;
    void setDeviceNotFound(const QString &value);

private:
    int m_interfaceId = -1;
    // A text not yet set is a null QString, which compares equal to "".
    QString m_accessPortClose;
    QString m_accessPortError;
    QString m_accessPortTeminate;
    QString m_busDisconnected;
    QString m_deviceNotFound;
};

} // namespace objects
} // namespace realtime
} // namespace database
