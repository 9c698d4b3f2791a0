#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
class ps_object_scheduler_t;
}
} // namespace persistent
} // namespace database

// The schedulers of the panel database as a keyed list. Keys only; every
// read copies the scheduler from NetMan's database and drops the copy.
class SchedulerModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole, // 256
        ROLE_PERMISSION,
        ROLE_ELEMENT_ID,
        ROLE_ENABLED,
        ROLE_KEY
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit SchedulerModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Keys of the scheduler table in its ascending text order.
    QStringList getStoreKeys() override;

    // A parentless copy of the scheduler of a key, or null. With own_cpp
    // (the default here) the QML engine never deletes it: the caller does.
    Q_INVOKABLE database::persistent::objects::ps_object_scheduler_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::ps_object_scheduler_t *getCopyByKey(QString key) const;
    Q_INVOKABLE database::persistent::objects::ps_object_scheduler_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_scheduler_t *createObject();
    // Schedulers in the table now, announced as rows or not.
    Q_INVOKABLE int getGlobalSchedulerCount() const;
};
