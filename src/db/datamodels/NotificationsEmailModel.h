#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
class ps_email_notify_t;
}
} // namespace persistent
} // namespace database

// The e-mail recipients of notifications as a keyed list. Keys only; every
// read copies the recipient and drops the copy.
class NotificationsEmailModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_KEY = Qt::UserRole + 1, // 257
        ROLE_DESCRIPTION,
        ROLE_ADDRESS,
        ROLE_DEFAULT
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit NotificationsEmailModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList getStoreKeys() override;

    // A parentless copy of the recipient of a key, or null; the caller owns
    // it (with own_cpp the QML engine never deletes it).
    Q_INVOKABLE database::persistent::objects::ps_email_notify_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::ps_email_notify_t *getCopyByKey(QString key) const;
    Q_INVOKABLE database::persistent::objects::ps_email_notify_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_email_notify_t *createObject();
};
