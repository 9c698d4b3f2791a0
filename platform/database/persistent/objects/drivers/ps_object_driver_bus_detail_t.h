#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// Connection parameters of a bus: the address of its interface and a name.
class ps_object_driver_bus_detail_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString address READ getAddress WRITE setAddress)
    Q_PROPERTY(QString name READ getName WRITE setName)

public:
    Q_INVOKABLE QString getAddress() const { return m_address; }
    Q_INVOKABLE QString getName() const { return m_name; }

    void setAddress(const QString &address) { m_address = address; }
    void setName(const QString &name) { m_name = name; }

protected:
    ps_object_driver_bus_detail_t(const QString &address, const QString &name, QObject *parent);

private:
    QString m_address;
    QString m_name;
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
