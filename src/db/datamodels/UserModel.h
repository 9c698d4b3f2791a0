#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

namespace database {
namespace persistent {
namespace objects {
class ps_object_user_t;
}
} // namespace persistent
} // namespace database

// The panel's users as a keyed list: the administrator "99" and the default
// user "0" always present and always first, then the table's keys in its
// text order. Keeps the keys only; every read copies the user from NetMan's
// database.
class UserModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_PERMISSION,
        ROLE_PERMISSION_BINARY_STRING,
        ROLE_PIN,
        ROLE_KEY
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit UserModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The table's keys in its text order, "99" and "0" added when missing,
    // then "99" and "0" moved on top.
    QStringList getStoreKeys() override;

    // A parentless copy of the user of a key, or null. With own_cpp the QML
    // engine never deletes it: the caller releases it.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::ps_object_user_t *getCopyByKey(QString key) const;
    // A new empty user without parent, ownership as for getCopyByKey.
    Q_INVOKABLE database::persistent::objects::ps_object_user_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_user_t *createObject();

    // perm in base 2; a negative value as its 64-bit two's complement.
    static QString binaryPermission(int perm);

protected:
    void rowUpdated(int row) override;
    void rowRemoved(int row) override;
    void rowInserted(int row) override;

private:
    // "99", then "0" (each when present) first; the rest keeps its order.
    static void specialKeysOnTop(QStringList &list);
};
