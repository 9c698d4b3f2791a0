/*
 * Presents thermostat records as rows of a name and two enable flags. The base list holds the keys
 * that getStoreKeys() reads under the table's lock, and data() copies the record again for each
 * value. Callers who need a whole record get their own object from getCopyByKey() or
 * createObject().
 */
#include "ThermoModel.h"

#include "NetMan.h"
#include "database_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <memory>

using database::persistent::dbs::ps_thermo_t;
using database::persistent::objects::ps_object_thermostat_t;

namespace {

// Null without a database, which getStoreKeys() turns into an empty list. Fetched on each use so
// that no old table is kept.
ps_thermo_t *thermoTable()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData()->getThermo() : nullptr;
}

} // namespace

ThermoModel::ThermoModel(QObject *parent)
    : ListModel_t(parent)
{
    // Fills the list at construction, once getStoreKeys() of this class can be reached.
    reload();
}

QVariant ThermoModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    if (role == ROLE_KEY)
        return key;
    // Lets 257 to 259 through, the roles that need a record. A role added after ROLE_KEY (260)
    // would be turned away here.
    if (role < ROLE_NAME || role > ROLE_HYDRO_ENABLED)
        return QVariant();
    // The copy is freed on every return path below, as each getter result is already in the
    // QVariant by then.
    const std::unique_ptr<ps_object_thermostat_t> thermo = copyRecord<ps_object_thermostat_t>(thermoTable(), key);
    if (!thermo)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return thermo->getName();
    case ROLE_THERMO_ENABLED:
        return thermo->getThermoEnabled();
    case ROLE_HYDRO_ENABLED:
        return thermo->getHydroEnabled();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ThermoModel::roleNames() const
{
    return {{ROLE_NAME, "name"},
            {ROLE_THERMO_ENABLED, "thermo_enabled"},
            {ROLE_HYDRO_ENABLED, "hydro_enabled"},
            {ROLE_KEY, "key"}};
}

QStringList ThermoModel::getStoreKeys()
{
    ps_thermo_t *table = thermoTable();
    if (!table)
        return QStringList();
    // The lock covers the walk over the table and ends after the list is complete.
    QMutexLocker locker(table->lock());
    return table->getObjects().keys();
}

ps_object_thermostat_t *ThermoModel::getCopyByKey(QString key, bool own_cpp) const
{
    // A missing record gives a null pointer, which takes the same path through handOut().
    return handOut(copyRecord<ps_object_thermostat_t>(thermoTable(), key).release(), own_cpp);
}

ps_object_thermostat_t *ThermoModel::getCopyByKey(QString key) const
{
    // own_cpp is false here; pass true to keep the QML engine from deleting the copy.
    return getCopyByKey(key, false);
}

ps_object_thermostat_t *ThermoModel::createObject(bool own_cpp)
{
    return handOut(new ps_object_thermostat_t(), own_cpp);
}

ps_object_thermostat_t *ThermoModel::createObject()
{
    return createObject(false);
}
