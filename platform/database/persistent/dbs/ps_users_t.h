#pragma once

#include "persistent/objects/ps_object_user_t.h"
#include "utility/record_map_t.h"
#include "utility/table_t.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace database {
namespace persistent {

namespace dbs {

// Users by key ("0" default user, "99" administrator).
// JSON: {"objects_list": {key: record}}.
class ps_users_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(QVariant objects_list READ objectsValue WRITE setObjectsValue)

public:
    Q_INVOKABLE explicit ps_users_t(QObject *parent = nullptr);
    ~ps_users_t() override;

    // The table's own records, by key text.
    objects::ps_users_map getObjects() const;
    // The table's own record of a key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t *list(const QString &key) const;

    // Asks the panel to put a copy of the record under the key; null deletes.
    // The caller keeps the record.
    Q_INVOKABLE void requestSetUser(const QString &key, database::persistent::objects::ps_object_user_t *user);
    // Asks the panel to replace the whole table with exactly these records.
    void requestSetUsers(const objects::ps_users_map &records);

private:
    QVariant objectsValue() const;
    void setObjectsValue(const QVariant &value);

    utility::record_map_t<objects::ps_object_user_t> m_objects;
};

} // namespace dbs
} // namespace persistent
} // namespace database
