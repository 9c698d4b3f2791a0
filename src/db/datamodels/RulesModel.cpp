/*
 * Serves the rules as list rows and looks each rule up again whenever a role is read.
 * getStoreKeys() supplies the keys, data() turns a row into its key and the key into a short-lived
 * copy, and getCopyByKey() and createObject() give whole objects away through handOut(). All of
 * them reach the table through rulesTable().
 */
#include "RulesModel.h"

#include "NetMan.h"
#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/objects/ps_object_rules_t.h"

#include <memory>

using database::persistent::dbs::ps_rules_t;
using database::persistent::objects::ps_object_rules_t;

namespace {

// Asks for the table on each call and must not be cached, as the database can be recreated. Null
// without a database.
ps_rules_t *rulesTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getRules() : nullptr;
}

} // namespace

RulesModel::RulesModel(QObject *parent)
    : ListModel_t(parent)
{
    // The virtual getStoreKeys() resolves to this class only once the base is constructed, so the
    // first load belongs here.
    reload();
}

QVariant RulesModel::data(const QModelIndex &index, int role) const
{
    // Rows outside the key list (or not yet announced) read nothing.
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    // Foreign roles such as Qt::DisplayRole leave before a rule is copied. The test relies on
    // ROLE_NAME to ROLE_ELSE being consecutive, so a new role has to go between them.
    if (role < ROLE_NAME || role > ROLE_ELSE)
        return QVariant();

    // Null when the rule has left the table while its row is still listed.
    const std::unique_ptr<ps_object_rules_t> rule = copyRecord<ps_object_rules_t>(rulesTable(), key);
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
    // Delegates bind to these names, so renaming one breaks the QML that uses it.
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
    // release() gives up the smart pointer's ownership, otherwise the copy would die on return.
    return handOut(copyRecord<ps_object_rules_t>(rulesTable(), key).release(), own_cpp);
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
