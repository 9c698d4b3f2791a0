#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
class ps_object_thermostat_t;
}
} // namespace persistent
} // namespace database

// The thermo logics (thermostat records) of the panel database as a keyed
// list. Keys only; every read copies the record and drops the copy.
class ThermoModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_THERMO_ENABLED,
        ROLE_HYDRO_ENABLED,
        ROLE_KEY
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit ThermoModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList getStoreKeys() override;

    // A parentless copy of the record of a key, or null; the caller owns it
    // (with own_cpp the QML engine never deletes it).
    Q_INVOKABLE database::persistent::objects::ps_object_thermostat_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::ps_object_thermostat_t *getCopyByKey(QString key) const;
    Q_INVOKABLE database::persistent::objects::ps_object_thermostat_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_thermostat_t *createObject();
};
