/*
 * Presents a list of EtsImportRule pointers to views and QML, one row per entry, and lets QML edit
 * them by row number. Rules enter through append or setObject, are read through data or get, and
 * are changed through set, which writes the Qt property named like the role. Each change of the
 * list sits between the begin and end calls of the base class or is followed by dataChanged, so
 * views stay in step. Dropped rules are deleted by the event loop, not at once, so code still
 * running with such a pointer can finish.
 */
#include "EtsImportRuleModel.h"

#include "EtsImportRule.h"
#include "classlogs.h"

#include <QQmlEngine>

using utility::logs::LOG_LEVEL_ERROR;
using utility::logs::LOG_LEVEL_INFO;

EtsImportRuleModel::EtsImportRuleModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int EtsImportRuleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : list.size();
}

QVariant EtsImportRuleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return QVariant();
    const EtsImportRule *rule = list.at(index.row());
    // An entry may be null, because append and updateData store what they are given; such a row
    // counts but has no values.
    if (!rule)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return rule->getName();
    case ROLE_TYPE:
        return rule->getType();
    case ROLE_KEYWORD:
        return rule->getKeyword();
    case ROLE_CMD_KEYWORD:
        return rule->getCmd_keyword();
    case ROLE_FB_KEYWORD:
        return rule->getFb_keyword();
    case ROLE_ADDR_LEVEL:
        return rule->getAddr_level();
    case ROLE_CMD_ADDR:
        return rule->getCmd_addr();
    case ROLE_FB_ADDR:
        return rule->getFb_addr();
    case ROLE_ENABLED:
        return rule->getEnabled();
    case ROLE_KEY:
        // The key is the current row, not a stored id: once row 1 is removed, the rule that had
        // key 3 reports 2.
        return index.row();
    case ROLE_ADDR_ENABLED:
        return rule->getAddr_enabled();
    case ROLE_NAME_ENABLED:
        return rule->getName_enabled();
    default:
        return QVariant();
    }
}

// These names serve two purposes: QML delegates read them, and set uses them as property names on
// the rule.
QHash<int, QByteArray> EtsImportRuleModel::roleNames() const
{
    return {
        {ROLE_NAME, "name"},
        {ROLE_TYPE, "type"},
        {ROLE_KEYWORD, "keyword"},
        {ROLE_CMD_KEYWORD, "cmd_keyword"},
        {ROLE_FB_KEYWORD, "fb_keyword"},
        {ROLE_ADDR_LEVEL, "addr_level"},
        {ROLE_CMD_ADDR, "cmd_addr"},
        {ROLE_FB_ADDR, "fb_addr"},
        {ROLE_ENABLED, "enabled"},
        {ROLE_KEY, "key"},
        {ROLE_ADDR_ENABLED, "addr_enabled"},
        {ROLE_NAME_ENABLED, "name_enabled"},
    };
}

void EtsImportRuleModel::append(EtsImportRule *obj)
{
    // First and last are both the old size, as one row is added at the end: with three rows, the
    // new one is row 3.
    beginInsertRows(QModelIndex(), list.size(), list.size());
    list.append(obj);
    endInsertRows();
}

bool EtsImportRuleModel::remove(int index)
{
    removeDataAt(index);
    return true;
}

int EtsImportRuleModel::count() const
{
    return rowCount();
}

EtsImportRule *EtsImportRuleModel::get(int index) const
{
    if (!isRow(index))
        return nullptr;
    EtsImportRule *rule = list.at(index);
    // QML may garbage-collect a parentless object that an invokable returns; C++ ownership
    // prevents that while the list still points to it.
    if (rule)
        QQmlEngine::setObjectOwnership(rule, QQmlEngine::CppOwnership);
    return rule;
}

void EtsImportRuleModel::set(int index, QVariant value, int role)
{
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("No role available for index: %1 ").arg(role));
        return;
    }
    if (!isRow(index) || !list.at(index)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Cannot set property, since no object available for index: %1 ").arg(index));
        return;
    }
    list.at(index)->setProperty(name.constData(), value);
    const QModelIndex changed = this->index(index);
    // Only the written role is reported, so bindings on the other roles are not evaluated again.
    emit dataChanged(changed, changed, {role});
}

void EtsImportRuleModel::clear()
{
    if (list.isEmpty())
        return;
    // The early return above matters here: an empty list would give the invalid range 0 to -1.
    beginRemoveRows(QModelIndex(), 0, list.size() - 1);
    for (EtsImportRule *rule : qAsConst(list)) {
        if (rule)
            rule->deleteLater();
    }
    list.clear();
    endRemoveRows();
}

void EtsImportRuleModel::update(int index)
{
    if (!isRow(index))
        return;
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, roleNames().keys().toVector());
}

// Replaces the rule of an existing row, or appends when the index lies past the end. The index is
// then not kept: with three rows, index 7 yields row 3.
void EtsImportRuleModel::setObject(int index, EtsImportRule *obj)
{
    if (isRow(index)) {
        updateData(obj, index);
        return;
    }
    if (index < list.size())
        return; // a negative index names no row
    if (!obj) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Invalid object for index %1, cannot set object").arg(index));
        return;
    }
    append(obj);
}

EtsImportRule *EtsImportRuleModel::createObject()
{
    // The rule is not in the list yet; the caller passes it to append or setObject. Until then the
    // model, as parent, deletes it at the latest with itself.
    auto *rule = new EtsImportRule(this);
    QQmlEngine::setObjectOwnership(rule, QQmlEngine::CppOwnership);
    return rule;
}

void EtsImportRuleModel::removeDataAt(int index)
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("REMOVE AT: %1").arg(index));
    if (!isRow(index))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    EtsImportRule *rule = list.takeAt(index);
    if (rule)
        rule->deleteLater();
    endRemoveRows();
}

void EtsImportRuleModel::updateData(EtsImportRule *obj, int index)
{
    if (!isRow(index)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Cannot update object because index %1 not found").arg(index));
        return;
    }
    EtsImportRule *previous = list.at(index);
    list[index] = obj;
    // Setting the same pointer again must not delete it, as the row would then point to a dead
    // rule.
    if (previous && previous != obj)
        previous->deleteLater();
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, {});
}
