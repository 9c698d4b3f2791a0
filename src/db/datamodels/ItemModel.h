#pragma once

#include "BaosIndexPool.h"
#include "ListModel_t.h"

#include <QHash>
#include <QVariant>
#include <QVector>

namespace database {
namespace persistent {
namespace objects {
class ps_object_item_t;
}
} // namespace persistent
} // namespace database

// The datapoints (items) of the panel database as a keyed list, and the
// allocation of their BAOS object indexes (in KNX BAOS mode). It holds no
// item objects: the fields its roles show are read from NetMan's database
// under the table's lock when the rows are loaded and whenever the store
// reports an item changed, so a recreated database leaves nothing dangling
// here and the rows change only when the database says so.
class ItemModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_DESCRIPTION,
        ROLE_DRIVER_ID,
        ROLE_COMMAND,
        ROLE_STATUS,
        ROLE_TYPE,
        ROLE_TYPEFORMAT,
        ROLE_ID_ELEMENT,
        ROLE_KEY,
        ROLE_LINKED // 266
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit ItemModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Keys of the item table in its ascending text order; none without a
    // database.
    QStringList getStoreKeys() override;
    void reload() override;
    void clear() override;

    // A parentless copy of the item of a key, or null. With own_cpp the
    // QML engine never deletes it: the caller releases it.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::persistent::objects::ps_object_item_t *getCopyByKey(QString key) const;
    // A new empty item without parent, ownership as for getCopyByKey.
    Q_INVOKABLE database::persistent::objects::ps_object_item_t *createObject(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_item_t *createObject();
    // The same copy for the program's own callers (any thread-free caller
    // on the GUI thread), without a model.
    static database::persistent::objects::ps_object_item_t *copyOfItem(const QString &key);

    bool itemExists(const QString &key) const;
    // The BAOS index counter and a copy of the pool of freed indexes.
    int getNextBaosIndex() const;
    QStringList getFreeBaosIndexes() const;
    // `count` new BAOS indexes, near the candidates when given. When the
    // indexes up to 1000 do not suffice the result is empty and
    // baosIndexesExhausted tells why.
    QStringList getNextBaosIndexes(int count, bool usePool, const QStringList &candidates);

signals:
    // The translated text of a request the BAOS indexes could not meet.
    void baosIndexesExhausted(QString message);

protected:
    void rowUpdated(int row) override;
    void rowRemoved(int row) override;
    void rowInserted(int row) override;
    void rowMoved(int from, int to) override;

private:
    // The fields of one item that the roles show; `read` false when the
    // table had no item under the key.
    struct Fields
    {
        bool read = false;
        QString name;
        QString description;
        QString idDriver;
        QString command;
        QString status;
        QString type;
        QString typeFormat;
        QVariantMap idElement;
    };

    // The fields of an item, read under the table's lock; false when the
    // table has no such item.
    static bool readFields(const QString &key, Fields *fields);
    static Fields fieldsOf(const database::persistent::objects::ps_object_item_t *item);
    void rebuildIndexes();

    // The fields of the item of each key, row by row as `keys`.
    QVector<Fields> rows;
    // Set while reload() hands the keys it read to the base.
    bool loading = false;
    QStringList loadedKeys;
    BaosIndexPool baosIndexes;
};
