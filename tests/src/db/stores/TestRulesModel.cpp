/*
 * List model over the rules of the currently linked database. Rows hold only keys; data turns a
 * row into its key and reads the name from the rules table at each call, so no name is cached
 * here.
 */
#include "TestRulesModel.h"

#include "DatabaseLink.h"
#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"

namespace {

// Null while no database is linked, which callers must check; looked up anew each time rather than
// kept.
database::persistent::dbs::ps_rules_t *rules()
{
    database::database_t *db = DatabaseLink::database();
    return db ? db->getPersistent()->getData()->getRules() : nullptr;
}

} // namespace

TestRulesModel::TestRulesModel(QObject *parent)
    : ListModel_t(parent)
{
}

QStringList TestRulesModel::getStoreKeys()
{
    auto *table = rules();
    return table ? table->getObjects().keys() : QStringList();
}

QVariant TestRulesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const QString key = keys.value(index.row());
    switch (role) {
    case ROLE_KEY:
        return key;
    case ROLE_NAME:
    case Qt::DisplayRole:
        return nameOf(key);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TestRulesModel::roleNames() const
{
    return {{ROLE_NAME, "name"}, {ROLE_KEY, "key"}};
}

QString TestRulesModel::nameOf(const QString &key) const
{
    // A missing table or rule gives an empty name.
    auto *table = rules();
    auto *rule = table ? table->list(key) : nullptr;
    return rule ? rule->getName() : QString();
}
