/*
 * Declares a flat record of bus details, exposed as Qt properties so that they can be read and
 * written by name. It has no child records and declares no requests of its own. The defaults
 * describe a bus about which nothing is known yet: no interface, no flag set and empty texts.
 */
#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// Detail of a BAOS bus status. The texts are "", "0" or "1";
// interfaceId is -1 while no interface is known. The loop state is
// repeated here so that a status row can be read from the detail alone.
class rt_object_driver_baos_status_info_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(int interfaceId READ getInterfaceId WRITE setInterfaceId)
    Q_PROPERTY(bool loop_execution READ getLoopExecution WRITE setLoop_execution)
    Q_PROPERTY(QString accessPortClose READ getAccessPortClose WRITE setAccessPortClose)
    Q_PROPERTY(QString busDisconnected READ getBusDisconnected WRITE setBusDisconnected)
    Q_PROPERTY(QString deviceNotFound READ getDeviceNotFound WRITE setDeviceNotFound)
    Q_PROPERTY(bool inProgramming READ getInProgramming WRITE setInProgramming)
    Q_PROPERTY(bool inDownload READ getDeviceInDownload WRITE setInDownload)
    Q_PROPERTY(bool deviceInWrite READ getDeviceInWrite WRITE setDeviceInWrite)

public:
    Q_INVOKABLE explicit rt_object_driver_baos_status_info_t(QObject *parent = nullptr);
    rt_object_driver_baos_status_info_t(const rt_object_driver_baos_status_info_t &other);

    Q_INVOKABLE int getInterfaceId() const;
    void setInterfaceId(int value);
    Q_INVOKABLE bool getLoopExecution() const;
    void setLoop_execution(bool value);
    Q_INVOKABLE QString getAccessPortClose() const;
    void setAccessPortClose(const QString &value);
    Q_INVOKABLE QString getBusDisconnected() const;
    void setBusDisconnected(const QString &value);
    Q_INVOKABLE QString getDeviceNotFound() const;
    void setDeviceNotFound(const QString &value);
    Q_INVOKABLE bool getInProgramming() const;
    void setInProgramming(bool value);
    Q_INVOKABLE bool getDeviceInDownload() const;
    void setInDownload(bool value);
    Q_INVOKABLE bool getDeviceInWrite() const;
    void setDeviceInWrite(bool value);

private:
    // With -1 as the unknown mark, 0 stays distinct from "no interface".
    int m_interfaceId = -1;
    // A separate member from the flag of the same name in rt_object_driver_baos_status_t, with its
    // own setter, so the two have to be set separately.
    bool m_loop_execution = false;
    // Starts empty, which differs from "0"; a test for non-empty text would therefore accept "0"
    // as well as "1".
    QString m_accessPortClose;
    QString m_busDisconnected;
    QString m_deviceNotFound;
    bool m_inProgramming = false;
    bool m_inDownload = false;
    bool m_deviceInWrite = false;
};

} // namespace objects
} // namespace realtime
} // namespace database
