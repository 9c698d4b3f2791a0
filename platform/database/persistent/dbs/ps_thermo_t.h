#pragma once

#include "persistent/objects/ps_object_thermostat_t.h"
#include "utility/record_map_t.h"
#include "utility/table_t.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace database {
namespace persistent {

namespace objects {
using ps_thermo_map = QMap<QString, ps_object_thermostat_t *>;
} // namespace objects

namespace dbs {

// Thermostat records by key.
// JSON: {"objects_list": {key: record}}.
class ps_thermo_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(QVariant objects_list READ objectsValue WRITE setObjectsValue)

public:
    Q_INVOKABLE explicit ps_thermo_t(QObject *parent = nullptr);
    ~ps_thermo_t() override;

    // The table's own records, by key text.
    objects::ps_thermo_map getObjects() const;
    // The table's own record of a key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_thermostat_t *list(const QString &key) const;

    // Asks the panel to put a copy of the record under the key; null deletes.
    // The caller keeps the record.
    Q_INVOKABLE void requestSetThermo(const QString &key, database::persistent::objects::ps_object_thermostat_t *thermostat);

private:
    QVariant objectsValue() const;
    void setObjectsValue(const QVariant &value);

    utility::record_map_t<objects::ps_object_thermostat_t> m_objects;
};

} // namespace dbs
} // namespace persistent
} // namespace database
