#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
class ps_object_rules_t;
}
} // namespace persistent
} // namespace database

// The rules of the panel database as a keyed list. It keeps the keys only;
// every read copies the rule from NetMan's database and drops the copy, so
// a recreated database leaves nothing dangling here.
class RulesModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_KEY = Qt::UserRole + 1, // 257
        ROLE_NAME,
        ROLE_ENABLED,
        ROLE_TYPE,
        ROLE_IF,
        ROLE_THEN,
        ROLE_ELSE
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit RulesModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Keys of the rules table in its ascending text order; none without a
    // database.
    QStringList getStoreKeys() override;

    // A parentless copy of the rule of a key, or null when the table has no
    // such rule. With own_cpp the QML engine never deletes it: the caller
    // releases it (dbman.deletePointer or deleteObject).
    Q_INVOKABLE database::persistent::objects::ps_object_rules_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::ps_object_rules_t *getCopyByKey(QString key) const;
    // A new default rule without parent, ownership as for getCopyByKey.
    Q_INVOKABLE database::persistent::objects::ps_object_rules_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_rules_t *createObject();
};
