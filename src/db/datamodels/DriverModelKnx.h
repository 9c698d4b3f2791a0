#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {
class ps_object_drivers_knx_bus_t;
}
} // namespace objects
} // namespace persistent
} // namespace database

// The KNX buses of the panel's drivers table as a keyed list. It keeps the
// keys only: every value is read from NetMan's database under the table's
// lock when asked for.
class DriverModelKnx : public ListModel_t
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

    Q_INVOKABLE explicit DriverModelKnx(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The bus keys in ascending text order; none without a database.
    QStringList getStoreKeys() override;

    // A parentless copy of the bus of a key, or null. With own_cpp the QML
    // engine never deletes it: the caller releases it.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t *getCopyByKey(QString key,
                                                                                                   bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t *getCopyByKey(QString key) const;
    // A new bus with the library's defaults, ownership as above.
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::drivers::ps_object_drivers_knx_bus_t *createObject();
    // Listed buses whose interface keyword is `_type` (exact), leaving out
    // the bus `ignore_key`.
    Q_INVOKABLE int getCountByInterfaceType(QString _type, QString ignore_key);
};
