#pragma once

#include "persistent/objects/ps_object_item_t.h"
#include "utility/record_map_t.h"
#include "utility/table_t.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace database {
namespace persistent {

namespace dbs {

// Datapoints by key.
// JSON: {"objects_list": {key: record}}.
class ps_items_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(QVariant objects_list READ objectsValue WRITE setObjectsValue)

public:
    Q_INVOKABLE explicit ps_items_t(QObject *parent = nullptr);
    ~ps_items_t() override;

    // The table's own records, by key text.
    objects::ps_items_map getObjects() const;
    // The table's own record of a key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t *list(const QString &key) const;

    // Asks the panel to put a copy of the record under the key; null deletes.
    // The caller keeps the record.
    Q_INVOKABLE void requestSetItem(const QString &key, database::persistent::objects::ps_object_item_t *item);
    // Asks the panel to replace the whole table with exactly these records.
    void requestSetItems(const objects::ps_items_map &records);

private:
    QVariant objectsValue() const;
    void setObjectsValue(const QVariant &value);

    utility::record_map_t<objects::ps_object_item_t> m_objects;
};

} // namespace dbs
} // namespace persistent
} // namespace database
