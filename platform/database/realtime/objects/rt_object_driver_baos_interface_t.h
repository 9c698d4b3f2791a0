#pragma once

#include "definition/BAOS_PROGRAMING_MODE.h"
#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// A BAOS interface of the panel.
class rt_object_driver_baos_interface_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString type READ getType WRITE setType)
    Q_PROPERTY(QString address READ getAddress WRITE setAddress)
    Q_PROPERTY(int id READ getId WRITE setId)

public:
    Q_INVOKABLE explicit rt_object_driver_baos_interface_t(QObject *parent = nullptr);
    rt_object_driver_baos_interface_t(const rt_object_driver_baos_interface_t &other);

    Q_INVOKABLE QString getType() const;
    void setType(const QString &value);
    Q_INVOKABLE QString getAddress() const;
    void setAddress(const QString &value);
    Q_INVOKABLE int getId() const;
    void setId(int value);

    // ETS programming mode on or off.
    Q_INVOKABLE void requestSetProgrammingMode(database::definition::BAOS_PROGRAMING_MODE mode);
    // Saves the user's changes into the device's parameter memory.
    Q_INVOKABLE void requestSetWriteOnDevice();
    // Drops the user's changes: the configuration is reloaded from the device.
    Q_INVOKABLE void requestSetResetUserConfig();

private:
    QString m_type;
    QString m_address;
    int m_id = 0;
};

} // namespace objects
} // namespace realtime
} // namespace database
