#pragma once

#include "DriverBusModel.h"

namespace database {
namespace persistent {
namespace objects {
namespace drivers {
class ps_object_drivers_baos_bus_t;
}
} // namespace objects
} // namespace persistent
} // namespace database

// The BAOS buses of the panel's drivers table as a keyed list.
class DriverModelBaos : public DriverBusModel
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit DriverModelBaos(QObject *parent = nullptr);

    // A parentless copy of the bus of a key, or null. With own_cpp the QML
    // engine never deletes it: the caller releases it.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_baos_bus_t *getCopyByKey(QString key,
                                                                                                    bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_baos_bus_t *getCopyByKey(QString key) const;
    // A new bus with the library's defaults, ownership as above.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_baos_bus_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_baos_bus_t *createObject();

protected:
    QStringList busKeys(const DriversTable &table) const override;
    std::unique_ptr<Bus> copyFromTable(const DriversTable &table, const QString &key) const override;
    QString addressOf(const Bus &bus) const override;
};
