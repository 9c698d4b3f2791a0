#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

#include <memory>

namespace database {
namespace persistent {
namespace dbs {
class ps_drivers_t;
}
namespace objects {
namespace drivers {
class ps_object_drivers_bus_t;
}
} // namespace objects
} // namespace persistent
} // namespace database

// The buses of one section of the panel's drivers table as a keyed list.
// It keeps the keys only: every value is read from NetMan's database under
// the table's lock when asked for. A subclass names the section.
class DriverBusModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_ENABLED = Qt::UserRole + 1, // 257
        ROLE_LOOP,
        ROLE_TYPE,
        ROLE_ADDRESS,
        ROLE_KEY // 261
    };
    Q_ENUM(Roles)

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The bus keys in ascending text order; none without a database.
    QStringList getStoreKeys() override;

protected:
    using DriversTable = database::persistent::dbs::ps_drivers_t;
    using Bus = database::persistent::objects::drivers::ps_object_drivers_bus_t;

    explicit DriverBusModel(QObject *parent);

    // A copy of the bus of a key, made under the table's lock; null without
    // a database or such a bus. Its class is the section's bus class.
    std::unique_ptr<Bus> copyOfBus(const QString &key) const;

    // Of the section, while the caller holds the table's lock: the bus keys,
    virtual QStringList busKeys(const DriversTable &table) const = 0;
    // a copy of the bus of a key, or null,
    virtual std::unique_ptr<Bus> copyFromTable(const DriversTable &table, const QString &key) const = 0;
    // and the address in the parameters of a bus of the section.
    virtual QString addressOf(const Bus &bus) const = 0;
};
