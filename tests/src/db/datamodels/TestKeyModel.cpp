/*
 * Takes its rows from the keys held by the base class, not from store, which is handed over
 * through getStoreKeys(). The row hooks log what they see at the moment of the call.
 */
#include "TestKeyModel.h"

TestKeyModel::TestKeyModel(QObject *parent)
    : ListModel_t(parent)
{
}

QVariant TestKeyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const QString &key = keys.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case ROLE_KEY:
        return key;
    case ROLE_NAME:
        return names.value(key, key);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TestKeyModel::roleNames() const
{
    return {{ROLE_KEY, "key"}, {ROLE_NAME, "name"}};
}

QStringList TestKeyModel::getStoreKeys()
{
    ++storeReads;
    return store;
}

void TestKeyModel::rowUpdated(int row)
{
    record("updated", row);
}

void TestKeyModel::rowRemoved(int row)
{
    record("removed", row);
}

void TestKeyModel::rowInserted(int row)
{
    record("inserted", row);
}

void TestKeyModel::record(const char *hook, int row)
{
    // The key is looked up at call time, so a "removed" hook has to run while its key is still in
    // keys.
    hookCalls.append(QStringLiteral("%1 %2 %3").arg(QLatin1String(hook)).arg(row).arg(keys.at(row)));
    hookRowCounts.append(rowCount());
}
