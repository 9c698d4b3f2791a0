#pragma once

#include "persistent/objects/ps_object_scheduler_t.h"
#include "utility/record_map_t.h"
#include "utility/table_t.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace database {
namespace persistent {

namespace objects {
using ps_schedulers_map = QMap<QString, ps_object_scheduler_t *>;
} // namespace objects

namespace dbs {

// Schedulers by key, with the global scheduler switch.
// JSON: {"enabled", "objects_list": {key: record}}.
class ps_scheduler_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(QVariant objects_list READ objectsValue WRITE setObjectsValue)

public:
    Q_INVOKABLE explicit ps_scheduler_t(QObject *parent = nullptr);
    ~ps_scheduler_t() override;

    // The table's own records, by key text.
    objects::ps_schedulers_map getObjects() const;
    // The table's own record of a key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_scheduler_t *list(const QString &key) const;
    Q_INVOKABLE bool getEnabled() const;
    void setEnabled(bool enabled);
    // Asks the panel to switch the table on or off.
    Q_INVOKABLE void requestSetEnabled(bool enabled);

    // Asks the panel to put a copy of the record under the key; null deletes.
    // The caller keeps the record.
    Q_INVOKABLE void requestSetSchedulers(const QString &key, database::persistent::objects::ps_object_scheduler_t *scheduler);

private:
    QVariant objectsValue() const;
    void setObjectsValue(const QVariant &value);

    bool m_enabled = true;
    utility::record_map_t<objects::ps_object_scheduler_t> m_objects;
};

} // namespace dbs
} // namespace persistent
} // namespace database
