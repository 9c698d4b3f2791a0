/*
 * Adds to a plain string list one role whose read can throw, while other roles keep the base's
 * answers.
 */
#include "ThrowingModel.h"

#include <stdexcept>

ThrowingModel::ThrowingModel(const QStringList &rows, QObject *parent)
    : QStringListModel(rows, parent)
{
}

QVariant ThrowingModel::data(const QModelIndex &index, int role) const
{
    if (role != BoomRole)
        return QStringListModel::data(index, role);
    // Asks for DisplayRole because the base class has no data under BoomRole.
    const QString text = QStringListModel::data(index, Qt::DisplayRole).toString();
    if (text == QLatin1String("boom"))
        throw std::runtime_error("boom");
    return text;
}

QHash<int, QByteArray> ThrowingModel::roleNames() const
{
    QHash<int, QByteArray> names = QStringListModel::roleNames();
    names.insert(BoomRole, QByteArrayLiteral("boom"));
    return names;
}
