/*
 * Connects the thermostat tables of the database with the interface. Persistent changes refresh
 * the model, while realtime changes are read key by key into short-lived copies that go out by
 * signal. Requests travel the other way: edits go to the persistent table, realtime commands
 * straight to the live record. Realtime records are touched only under the realtime data lock,
 * which is released before the copies are emitted, so receivers run without it.
 */
#include "ThermoStore.h"

#include "ThermoModel.h"
#include "classlogs.h"

#include "database_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "realtime/definition/rt_type_database_field_t.h"
#include "realtime/dbs/rt_thermo_t.h"
#include "realtime/objects/rt_object_thermostat_t.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QQmlEngine>

#include <memory>

using database::persistent::dbs::ps_thermo_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::realtime::objects::rt_object_thermostat_t;

namespace {

// Turns a null database into a null table, so callers have a single pointer to test.
ps_thermo_t *thermoOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getThermo() : nullptr;
}

} // namespace

// The link is given its slots as text, which the compiler does not compare with the declarations:
// renaming a slot or changing its parameters needs the same change here.
ThermoStore::ThermoStore(QObject *parent)
    : QObject(parent)
    , model(new ThermoModel(this))
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeThermos(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeThermo(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeThermos(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeThermo(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDatabase(QJsonObject)"}})
{
    connectDatabase();
}

ThermoStore::~ThermoStore()
{
    disconnectDatabase();
    model->deleteLater();
}

void ThermoStore::connectDatabase()
{
    link.link();
    model->reinit();
}

void ThermoStore::disconnectDatabase()
{
    link.unlink();
}

void ThermoStore::reconnectDatabase()
{
    disconnectDatabase();
    connectDatabase();
}

int ThermoStore::getObjectsCount() const
{
    return model->count();
}

QString ThermoStore::request_add_thermo_logic(ps_object_thermostat_t *_obj)
{
    if (!_obj)
        return QString();
    const QString key = model->getNextKey();
    if (ps_thermo_t *table = thermoOf(DatabaseLink::requestDatabase(QStringLiteral("ThermoStore::request_add_thermo_logic"))))
        table->requestSetThermo(key, _obj);
    return key;
}

// A null record skips the existence check and reaches the table as null, which is how
// request_remove_thermo_logic() asks for a removal. With no database the check is skipped as well,
// and the result of requestDatabase() decides whether anything is sent.
void ThermoStore::request_set_thermo_logic(QString _key, ps_object_thermostat_t *_obj)
{
    // An edit of a thermo logic that is gone never makes it again.
    ps_thermo_t *existing = thermoOf(DatabaseLink::database());
    if (_obj && existing && !existing->list(_key)) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Thermo logic \"%1\" is gone: the change is not sent").arg(_key.left(40)));
        return;
    }
    if (ps_thermo_t *table = thermoOf(DatabaseLink::requestDatabase(QStringLiteral("ThermoStore::request_set_thermo_logic"))))
        table->requestSetThermo(_key, _obj);
}

void ThermoStore::request_remove_thermo_logic(QString _key)
{
    request_set_thermo_logic(_key, nullptr);
}

// Takes a change of the whole table as a reason to link again and rebuild the model, whereas a
// change of one record updates just its key.
void ThermoStore::onPersistentChangeThermos(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    reconnectDatabase();
}

void ThermoStore::onPersistentChangeThermo(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    model->updateDataByKey(_key);
    emit update_thermo_ps_by_key(_key);
}

void ThermoStore::request_rt_cmd(int _cmd_enum, QString _key, QString _value)
{
    database::database_t *db = DatabaseLink::requestDatabase(QStringLiteral("ThermoStore::request_rt_cmd"));
    if (!db)
        return;
    const char *name = nullptr;
    switch (_cmd_enum) {
    case THERMO_RT_CMD_OPM:
        name = "operation mode";
        break;
    case THERMO_RT_CMD_SP_SHARED:
        name = "setpoint";
        break;
    case THERMO_RT_CMD_WIN_SUM:
        name = "season";
        break;
    // Unknown commands end here, so the default branch of the switch further down can only be the
    // season.
    default:
        return;
    }

    bool ok = false;
    int number = 0;
    float setpoint = 0;
    // The command decides how the text is read: "21.5" is a valid setpoint, but as an operation
    // mode or season it fails the base 10 integer conversion and nothing is sent.
    if (_cmd_enum == THERMO_RT_CMD_SP_SHARED)
        setpoint = _value.toFloat(&ok);
    else
        number = _value.toInt(&ok, 10);
    if (!ok) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Abort sending realtime command \"%1\" to thermo with id \"%2\" due to invalid value \"%3\"")
                       .arg(QString::fromLatin1(name), _key, _value));
        return;
    }

    database::realtime::realtime_t *realtime = db->getRealtime();
    // Held until the command has been given, because the pointer from list() leads to the live
    // record and not to a copy.
    QMutexLocker locker(realtime->dataLock());
    rt_object_thermostat_t *thermostat = realtime->getData()->getThermo()->list(_key);
    if (!thermostat) {
        // The lock is not needed for the message, so it is released before logging.
        locker.unlock();
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Abort sending realtime command \"%1\" to thermo with id \"%2\", the id is not existing")
                       .arg(QString::fromLatin1(name), _key));
        return;
    }
    switch (_cmd_enum) {
    case THERMO_RT_CMD_OPM:
        thermostat->getThermo()->requestSetOperationMode(number);
        break;
    case THERMO_RT_CMD_SP_SHARED:
        thermostat->getThermo()->requestSetSetPoint(setpoint);
        break;
    default:
        thermostat->getThermo()->requestSetSeason(number);
        break;
    }
}

rt_object_thermostat_t *ThermoStore::getRtThermoCopyByKey(const QString &key) const
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return nullptr;
    database::realtime::realtime_t *realtime = db->getRealtime();
    QMutexLocker locker(realtime->dataLock());
    const rt_object_thermostat_t *thermostat = realtime->getData()->getThermo()->list(key);
    // The copy is made before the locker goes out of scope, so the record cannot change under the
    // lock halfway through copying.
    return thermostat ? new rt_object_thermostat_t(*thermostat) : nullptr;
}

// Keys without a realtime record are skipped silently. Both signals go out while the copy still
// exists, first the one carrying it and then the one with the key alone.
void ThermoStore::readRealtimeValues(QStringList keys)
{
    for (const QString &key : qAsConst(keys)) {
        rt_object_thermostat_t *copy = getRtThermoCopyByKey(key);
        if (!copy)
            continue;
        // Ours until the receivers have read it.
        copy->setParent(this);
        // Keeps the QML engine from taking the copy over and collecting it, since deleteLater()
        // below already releases it.
        QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
        emit update_thermo_rt(copy, key);
        emit update_thermo_rt_by_key(key);
        copy->deleteLater();
    }
}

void ThermoStore::readAllRealtimeValues()
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return;
    // The keys are collected in a scope of their own so that the lock is free again before
    // readRealtimeValues(), which takes it once per key. A record that disappears in between gives
    // a null copy and is passed over.
    QStringList keys;
    {
        QMutexLocker locker(db->getRealtime()->dataLock());
        keys = db->getRealtime()->getData()->getThermo()->getObjects().keys();
    }
    readRealtimeValues(keys);
}

void ThermoStore::onRealtimeChangeThermos(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    readAllRealtimeValues();
}

void ThermoStore::onRealtimeChangeThermo(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    readRealtimeValues({_key});
}

// Reads everything again only if the thermo field is in the change list; a packet without a list
// gives an empty array and does nothing.
void ThermoStore::onRealtimeChangeDatabase(QJsonObject _packet)
{
    const QJsonArray changes = _packet.value(QStringLiteral("change_list")).toArray();
    if (changes.contains(database::realtime::definition::rt_type_database_field_t::thermo.ToString()))
        readAllRealtimeValues();
}
