/*
 * Serves rows from the inherited keys list and looks up each key's name in names, giving an empty
 * string for an unknown key, while getStoreKeys returns the separate store list.
 */
#include "BenchKeyModel.h"

BenchKeyModel::BenchKeyModel(QObject *parent)
    : ListModel_t(parent)
{
}

QVariant BenchKeyModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const QString &key = keys.at(index.row());
    switch (role) {
    case ROLE_KEY:
        return key;
    case Qt::DisplayRole:
    case ROLE_NAME:
        return names.value(key);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> BenchKeyModel::roleNames() const
{
    return {{ROLE_KEY, "key"}, {ROLE_NAME, "name"}};
}

QStringList BenchKeyModel::getStoreKeys()
{
    return store;
}
