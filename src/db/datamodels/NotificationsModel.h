#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
class ps_object_notify_t;
}
} // namespace persistent
} // namespace database

// The configured notifications of the panel database as a keyed list. Keys
// only; every read copies the notification and drops the copy.
class NotificationsModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_KEY = Qt::UserRole + 1, // 257
        ROLE_NAME,
        ROLE_ENABLED
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit NotificationsModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList getStoreKeys() override;

    // A parentless copy of the notification of a key, or null; the caller
    // owns it (with own_cpp the QML engine never deletes it).
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t *getCopyByKey(QString key) const;
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_notify_t *createObject();
};
