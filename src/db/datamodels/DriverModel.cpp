/*
 * Keeps driver elements in a list and shows them to Qt views, one element per row and one role per
 * value. Changes of the list are wrapped in the begin and end calls of the Qt model so that
 * attached views stay in step. The model does not listen to the elements' own change signals: a
 * value written through set is announced there, while one written straight to an element needs a
 * call of updateDriver.
 */
#include "DriverModel.h"

#include "DriverModelElement.h"

#include <QDebug>
#include <QQmlEngine>
#include <QVector>

DriverModel::DriverModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

DriverModel::~DriverModel() = default;

int DriverModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

QVariant DriverModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || !validRow(index.row()))
        return QVariant();
    const DriverModelElement *row = rows.at(index.row());
    switch (role) {
    case ROLE_NAME:
        return row->getDriver_name();
    case ROLE_KEY:
        return row->getDriver_key();
    case ROLE_TYPE:
        return row->getDriver_type();
    case ROLE_DESCRIPTION:
        return row->getDriver_description();
    case ROLE_INTERFACE:
        return row->getDriver_interface();
    case ROLE_ENABLED:
        return row->getDriver_enabled();
    case ROLE_INFO:
        return row->getDriver_info();
    case ROLE_INSTANCE:
        return QVariant::fromValue(const_cast<DriverModelElement *>(row));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DriverModel::roleNames() const
{
    // The names from driver_name to driver_info match the properties of DriverModelElement,
    // because set writes a value to the property its role is named after.
    return {{ROLE_NAME, "driver_name"},           {ROLE_KEY, "driver_key"},
            {ROLE_TYPE, "driver_type"},           {ROLE_DESCRIPTION, "driver_description"},
            {ROLE_INTERFACE, "driver_interface"}, {ROLE_ENABLED, "driver_enabled"},
            {ROLE_INFO, "driver_info"},           {ROLE_INSTANCE, "driver_instance"}};
}

DriverModel *DriverModel::createObject()
{
    auto *model = new DriverModel();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

void DriverModel::append(DriverModelElement *driver)
{
    if (!driver)
        return;
    const int n = rows.size();
    beginInsertRows(QModelIndex(), n, n);
    rows.append(driver);
    endInsertRows();
}

bool DriverModel::remove(int index)
{
    qInfo().noquote() << QStringLiteral("REMOVE AT: ") + QString::number(index);
    if (!validRow(index))
        return false;
    beginRemoveRows(QModelIndex(), index, index);
    // deleteLater puts the deletion off until the event loop runs, so a handler that still uses
    // the element during the current call does not lose it.
    rows.takeAt(index)->deleteLater();
    endRemoveRows();
    return true;
}

int DriverModel::count()
{
    return rowCount(QModelIndex());
}

DriverModelElement *DriverModel::get(int index)
{
    if (!validRow(index))
        return nullptr;
    DriverModelElement *row = rows.at(index);
    // QML would otherwise take ownership of a parentless object returned by an invokable method
    // and could delete it while the list still holds it.
    QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
    return row;
}

void DriverModel::set(int index, QVariant value, int role)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical().noquote() << QStringLiteral("No role available for index ") + QString::number(role);
        return;
    }
    if (!validRow(index))
        return;
    rows.at(index)->setProperty(name.constData(), value);
    const QModelIndex at = this->index(index, 0);
    emit dataChanged(at, at, {role});
}

void DriverModel::clear()
{
    // An empty list would give the range 0 to -1, which beginRemoveRows does not accept.
    if (rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, rows.size() - 1);
    for (DriverModelElement *row : qAsConst(rows))
        row->deleteLater();
    rows.clear();
    endRemoveRows();
}

void DriverModel::updateDriver(int index)
{
    if (!validRow(index))
        return;
    const QModelIndex at = this->index(index, 0);
    QVector<int> roles;
    // The role values run without gaps from 257 to 264, so the loop names eight roles; a new role
    // has to lie between the first and the last to be included.
    for (int role = ROLE_NAME; role <= ROLE_INSTANCE; ++role)
        roles << role;
    emit dataChanged(at, at, roles);
}
