#include "RulesModel.h"

#include "NetMan.h"
#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/objects/ps_object_rules_t.h"

#include <QMutexLocker>
#include <QQmlEngine>

#include <memory>

using database::persistent::dbs::ps_rules_t;
using database::persistent::objects::ps_object_rules_t;

namespace {

ps_rules_t *rulesTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getRules() : nullptr;
}

// The rule of a key copied under the table's lock, or null.
std::unique_ptr<ps_object_rules_t> copyRule(const QString &key)
{
    ps_rules_t *table = rulesTable();
    if (!table)
        return nullptr;
    QMutexLocker locker(table->lock());
    const ps_object_rules_t *rule = table->list(key);
    return rule ? std::make_unique<ps_object_rules_t>(*rule) : nullptr;
}

ps_object_rules_t *handOut(ps_object_rules_t *rule, bool own_cpp)
{
    if (rule && own_cpp)
        QQmlEngine::setObjectOwnership(rule, QQmlEngine::CppOwnership);
    return rule;
}

} // namespace

RulesModel::RulesModel(QObject *parent)
    : ListModel_t(parent)
{
    reload();
}

QVariant RulesModel::data(const QModelIndex &index, int role) const
{
    // Rows outside the key list (or not yet announced) read nothing.
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0
        || index.row() >= rowCount() || index.row() >= keys.size())
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    if (role < ROLE_NAME || role > ROLE_ELSE)
        return QVariant();

    const std::unique_ptr<ps_object_rules_t> rule = copyRule(key);
    if (!rule)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return rule->getName();
    case ROLE_ENABLED:
        return rule->getEnabled();
    case ROLE_TYPE:
        return rule->getType();
    case ROLE_IF:
        return rule->getWhen();
    case ROLE_THEN:
        return rule->getThen();
    case ROLE_ELSE:
        return rule->getElse();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RulesModel::roleNames() const
{
    return {
        {ROLE_KEY, "key"},
        {ROLE_NAME, "name"},
        {ROLE_ENABLED, "enabled"},
        {ROLE_TYPE, "type"},
        {ROLE_IF, "ifCondition"},
        {ROLE_THEN, "thenCondition"},
        {ROLE_ELSE, "elseCondition"},
    };
}

QStringList RulesModel::getStoreKeys()
{
    ps_rules_t *table = rulesTable();
    return table ? table->getObjects().keys() : QStringList();
}

ps_object_rules_t *RulesModel::getCopyByKey(QString key, bool own_cpp) const
{
    return handOut(copyRule(key).release(), own_cpp);
}

ps_object_rules_t *RulesModel::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

ps_object_rules_t *RulesModel::createObject(bool own_cpp)
{
    return handOut(new ps_object_rules_t(), own_cpp);
}

ps_object_rules_t *RulesModel::createObject()
{
    return createObject(false);
}
