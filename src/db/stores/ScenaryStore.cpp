/*
 * Holds the interface's own copies of the panel's scenarios by key, gives out free ids, and passes
 * edits, runs and the sequence button's settings to the panel. connectDatabase copies the whole
 * table; later the change slots copy single entries again, so a requested edit reaches the list
 * when the panel reports it, not when it is sent. Running states are read under the realtime data
 * lock and emitted after it is released. The button's settings are copied on first use and dropped
 * when they change.
 */
#include "ScenaryStore.h"

#include "DbMan.h"
#include "DriverStore.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "KnxDptTable.h"
#include "NetMan.h"
#include "classlogs.h"

#include "database_t.h"
#include "definition/type_smartbutton_state_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "realtime/definition/rt_type_database_field_t.h"
#include "realtime/dbs/rt_scenary_t.h"
#include "realtime/dbs/rt_smartbutton_t.h"
#include "realtime/objects/rt_object_scenary_t.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QPair>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <memory>

using database::persistent::dbs::ps_scenary_t;
using database::persistent::dbs::ps_smartbutton_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_scenary_map;

namespace {

// How long a started scenario is shown as running in demo mode.
constexpr int DemoRunMs = 2000;
// The remaining time reported while there is no timer or no database to ask.
constexpr int DefaultTimeoutSeconds = 120;
// Replaces a colour that normalizedColour refuses, and is itself in the form which that method
// returns.
const QString White = QStringLiteral("FF;FF;FF");

ps_scenary_t *scenaryOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getScenary() : nullptr;
}

// One maker for all stores. It is made on first use, so it can be set before any store exists, and
// it is empty until then, which makeDatapoints checks.
ScenaryStore::DatapointMaker &datapointMaker()
{
    static ScenaryStore::DatapointMaker maker;
    return maker;
}

// The store's copies are its children the QML engine never deletes.
ps_object_scenary_t *owned(ps_object_scenary_t *scenary, QObject *store)
{
    // Qt needs parent and child in the same thread, so copies have to be made in the store's
    // thread.
    scenary->setParent(store);
    QQmlEngine::setObjectOwnership(scenary, QQmlEngine::CppOwnership);
    return scenary;
}

// Null when there is no database manager or no item store yet; callers must check.
ItemModel *itemModel()
{
    DbMan *dbman = DbMan::existingInstance();
    ItemStore *items = dbman ? dbman->getItem_store() : nullptr;
    return items ? items->getModel() : nullptr;
}

} // namespace

ScenaryStore::ScenaryStore(QObject *parent)
    : QObject(parent)
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeScenary(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeScenaryEnabled(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeScenaryObjects(QJsonObject,QString)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeSmartButton(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeScenary(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeScenaryObjects(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeDatabase(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeSmartButton(QJsonObject)"}})
{
    // First linked by the database manager.
}

ScenaryStore::~ScenaryStore()
{
    // Copies whose deferred deletion has not run by then are still children and go with the store.
    disconnectDatabase();
}

void ScenaryStore::setObjects_list(const ps_scenary_map &value)
{
    // The map holds pointers, so this compares which objects are listed, not their contents. A
    // scenario changed in place counts as equal and gives no signal.
    if (objects_list == value)
        return;
    objects_list = value;
    emit objects_listChanged(objects_list);
}

void ScenaryStore::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    emit enabledChanged(enabled);
}

// ---- link -----------------------------------------------------------------------

void ScenaryStore::connectDatabase()
{
    // Without a database the list stays as it is and no signal is sent.
    database::database_t *db = link.link();
    if (!db)
        return;
    ps_scenary_t *table = scenaryOf(db);
    {
        // The map holds pointers to the table's own objects, so the lock stays until the last one
        // is copied.
        QMutexLocker locker(table->lock());
        const ps_scenary_map scenarios = table->getObjects();
        for (auto it = scenarios.cbegin(); it != scenarios.cend(); ++it) {
            ps_object_scenary_t *previous = objects_list.value(it.key(), nullptr);
            objects_list.insert(it.key(), owned(new ps_object_scenary_t(*it.value()), this));
            if (previous)
                previous->deleteLater();
            // A key that is not a number gives 0 and so does not move nextKey.
            const int number = it.key().toInt();
            if (nextKey <= number)
                nextKey = number + 1;
        }
    }
    enabled = true;
    // Gaps in the numbering become free ids. With keys 1, 2 and 5, nextKey is 6, and 3 and 4 are
    // free.
    for (int i = 1; i < nextKey; ++i) {
        const QString key = QString::number(i);
        if (!objects_list.contains(key) && !freeKeys.contains(key))
            freeKeys.append(key);
    }
    // Sent after the lock is released, so that a handler can call back into the store without
    // waiting on it.
    emit objects_listChanged(objects_list);
    emit smartbuttonChanged();
}

void ScenaryStore::disconnectDatabase()
{
    link.unlink();
    // Deletion is deferred because the interface may still be using a copy in the current event.
    for (ps_object_scenary_t *scenary : qAsConst(objects_list))
        scenary->deleteLater();
    objects_list.clear();
    enabled = true;
    // Ids belong to one panel's table, so numbering starts afresh and connectDatabase works out
    // the gaps again.
    nextKey = 1;
    freeKeys.clear();
    dropSmartbuttonView();
    // Tells the views that the list is empty before the event loop deletes the old copies.
    emit objects_listChanged(objects_list);
}

// ---- copies and ids -------------------------------------------------------------

bool ScenaryStore::compareScenarioKeys(const QString &a, const QString &b)
{
    bool aNumber = false;
    bool bNumber = false;
    // Compared as numbers, so "9" comes before "10"; as text it would come after.
    const int aValue = a.toInt(&aNumber, 10);
    const int bValue = b.toInt(&bNumber, 10);
    return aNumber && bNumber && aValue < bValue;
}

// Gives out the lowest free id first, then counts on. With free ids "10" and "3" and nextKey 12,
// three calls return "3", "10" and "12". The id is taken at once, whether or not a request
// follows.
QString ScenaryStore::nextScenarioId()
{
    QString candidate;
    if (freeKeys.isEmpty()) {
        candidate = QString::number(nextKey++);
    } else {
        std::stable_sort(freeKeys.begin(), freeKeys.end(), &ScenaryStore::compareScenarioKeys);
        candidate = freeKeys.first();
        freeKeys.removeAll(candidate);
    }
    // setScenary can add a key without raising nextKey, so a candidate that is in use is passed
    // over here.
    while (objects_list.contains(candidate))
        candidate = QString::number(nextKey++);
    return candidate;
}

void ScenaryStore::setScenary(QString key, ps_object_scenary_t *pScenary)
{
    // The store takes over the object it is given; a null one is ignored.
    if (!pScenary)
        return;
    ps_object_scenary_t *previous = objects_list.value(key, nullptr);
    // The same object may be set again under its key: the check below keeps it from being deleted.
    objects_list.insert(key, owned(pScenary, this));
    // The replaced copy goes once the event loop runs again.
    if (previous && previous != pScenary)
        previous->deleteLater();
    freeKeys.removeAll(key);
    emit objects_listChanged(objects_list);
}

void ScenaryStore::removeScenary(QString key)
{
    ps_object_scenary_t *previous = objects_list.value(key, nullptr);
    const int removed = objects_list.remove(key);
    // A key that was not in the list frees no id, so a late or repeated removal cannot offer an id
    // twice.
    if (removed > 0 && !freeKeys.contains(key))
        freeKeys.append(key);
    if (previous)
        previous->deleteLater();
    emit objects_listChanged(objects_list);
}

ps_object_scenary_t *ScenaryStore::addScenary()
{
    auto *scenary = new ps_object_scenary_t();
    // A placeholder for a scenario being edited, local to the store. Each call replaces the
    // previous one, and as the key is not a number it plays no part in the numbering.
    const QString key = QStringLiteral("newid");
    ps_object_scenary_t *previous = objects_list.value(key, nullptr);
    objects_list.insert(key, owned(scenary, this));
    if (previous)
        previous->deleteLater();
    emit objects_listChanged(objects_list);
    return scenary;
}

ps_object_scenary_t *ScenaryStore::getScenaryByKey(QString key)
{
    ps_object_scenary_t *scenary = objects_list.value(key, nullptr);
    // Set again because an entry that came in through setObjects_list did not go through owned.
    // The engine may otherwise delete an object without a parent that a method returns to QML.
    if (scenary)
        QQmlEngine::setObjectOwnership(scenary, QQmlEngine::CppOwnership);
    return scenary;
}

ps_object_scenary_t *ScenaryStore::createScenary()
{
    // Not entered in the list. As a child of the store it lives until then unless it is deleted
    // earlier.
    return owned(new ps_object_scenary_t(), this);
}

ps_object_scenary_t *ScenaryStore::createScenaryFrom(ps_object_scenary_t *origin)
{
    if (!origin)
        return nullptr;
    auto *copy = new ps_object_scenary_t(*origin);
    // No parent is set here, unlike in createScenary, and the engine will not delete the copy
    // either, so the caller has to.
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    return copy;
}

QString ScenaryStore::getScenaryNameByKey(QString key) const
{
    const ps_object_scenary_t *scenary = objects_list.value(key, nullptr);
    return scenary ? scenary->getName() : QString();
}

QString ScenaryStore::getScenaryKey(ps_object_scenary_t *scenary) const
{
    if (!scenary)
        return QStringLiteral("");
    // Searches by identity: a copy with the same content is not found and gives an empty key.
    for (auto it = objects_list.cbegin(); it != objects_list.cend(); ++it) {
        if (it.value() == scenary)
            return it.key();
    }
    return QStringLiteral("");
}

int ScenaryStore::getScenaryCount() const
{
    // Includes the "newid" placeholder while there is one.
    return objects_list.size();
}

void ScenaryStore::processScenaryChanged(QString key)
{
    database::database_t *db = DatabaseLink::database();
    ps_scenary_t *table = scenaryOf(db);
    if (!table)
        return;
    // Stays null when the table no longer has the key, which is how a deletion is told from an
    // edit below.
    ps_object_scenary_t *copy = nullptr;
    {
        // Covers just the copying. setScenary and removeScenary emit signals and so run after the
        // release.
        QMutexLocker locker(table->lock());
        if (const ps_object_scenary_t *scenary = table->list(key))
            copy = new ps_object_scenary_t(*scenary);
    }
    if (copy)
        setScenary(key, copy);
    else
        removeScenary(key);
    bool smartbuttonEnabled = false;
    {
        // The button's settings are under the data lock, not the table's lock. The table's lock is
        // already released, so the two are not held together.
        QMutexLocker locker(db->getPersistent()->dataLock());
        smartbuttonEnabled = db->getPersistent()->getData()->getSmartbutton()->getEnabled();
    }
    if (smartbuttonEnabled)
        emit scenaryPersistentUpdated(key);
}

// ---- requests -------------------------------------------------------------------

QString ScenaryStore::request_add_scenary(ps_object_scenary_t *ps_object_senary)
{
    const QString id = nextScenarioId();
    // The id is returned even when the request guard lets nothing through.
    request_set_scenary(id, ps_object_senary);
    return id;
}

void ScenaryStore::request_set_scenary(QString _key, ps_object_scenary_t *ps_object_senary)
{
    if (ps_scenary_t *table = scenaryOf(DatabaseLink::requestDatabase(QStringLiteral("ScenaryStore::request_set_scenary"))))
        table->requestSetScenary(_key, ps_object_senary);
}

void ScenaryStore::request_remove_scenary(QString _key)
{
    // A null scenario stands for a deletion. The local copy stays until the panel reports the
    // change.
    request_set_scenary(_key, nullptr);
}

void ScenaryStore::createEmptyScenario(DbMan *dbman, QString scenario_key, QString name, QString smvalue)
{
    Q_UNUSED(dbman)
    const std::unique_ptr<ps_object_scenary_t> scenary(
        new ps_object_scenary_t(true, database::persistent::objects::ps_objects_map(), 0, smvalue));
    scenary->setProperty("name", name);
    // The scenario is deleted when this method returns, so the request must not keep the pointer.
    request_set_scenary(scenario_key, scenary.get());
}

// ---- change slots ---------------------------------------------------------------

void ScenaryStore::onPersistentChangeScenary(QJsonObject _paket)
{
    Q_UNUSED(_paket)
    disconnectDatabase();
    // After the reset, so old copies and ids do not mix with the new table. Pointers taken from
    // the list before are stale from here on.
    connectDatabase();
}

void ScenaryStore::onPersistentChangeScenaryEnabled(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void ScenaryStore::onPersistentChangeScenaryObjects(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    processScenaryChanged(_key);
}

void ScenaryStore::onPersistentChangeSmartButton(QJsonObject _paket)
{
    Q_UNUSED(_paket)
    dropSmartbuttonView();
    // Sent after the view is dropped, so a handler that calls getSmartbutton gets the new
    // settings.
    emit smartbuttonChanged();
}

// ---- running state --------------------------------------------------------------

void ScenaryStore::triggerScenary(QString scenary_id, bool cmd)
{
    // In demo mode nothing is sent: a start is shown at once and its end after DemoRunMs.
    if (NetMan::getInstance()->isDemo()) {
        emit scenaryValueUpdated(scenary_id, cmd);
        if (cmd) {
            // The store is the timer's context object, so the call is dropped if the store is gone
            // by then.
            QTimer::singleShot(DemoRunMs, Qt::CoarseTimer, this,
                               [this, scenary_id] { emit scenaryValueUpdated(scenary_id, false); });
        }
        return;
    }
    ps_scenary_t *table = scenaryOf(DatabaseLink::database());
    if (!table)
        return;
    // Held until the request is made, because the scenario belongs to the table and could
    // otherwise be removed meanwhile.
    QMutexLocker locker(table->lock());
    ps_object_scenary_t *scenary = table->list(scenary_id);
    if (!scenary) {
        locker.unlock();
        qCritical().noquote() << QStringLiteral("Scenary execution failed, since id ") + scenary_id
                                     + QStringLiteral(" not present in map");
        return;
    }
    scenary->requestSetExecution(cmd);
}

void ScenaryStore::readStates(const QStringList &keys, int missingLevel, const QString &module)
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return;
    // Results are collected under the lock; logging and signals follow after it, so handlers do
    // not run while the realtime data is locked.
    QVector<QPair<QString, bool>> states;
    QStringList missing;
    {
        database::realtime::realtime_t *realtime = db->getRealtime();
        QMutexLocker locker(realtime->dataLock());
        database::realtime::dbs::rt_scenary_t *table = realtime->getData()->getScenary();
        for (const QString &key : keys) {
            if (const auto *state = table->list(key))
                states.append({key, state->getExecution()});
            else
                missing.append(key);
        }
    }
    // A key without a realtime entry is logged and gives no signal. The level is a warning for a
    // list of keys and an error for a single one.
    for (const QString &key : qAsConst(missing)) {
        ::utility::logs::classlogs::getInstance()->log_asynch(
            QStringLiteral("Proccessing realtime scenary event for key ") + key
                + QStringLiteral(" failed, key not found; aborting"),
            missingLevel, module, ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
    }
    for (const auto &state : qAsConst(states))
        emit scenaryValueUpdated(state.first, state.second);
}

void ScenaryStore::readRealtimeValues(QStringList keys)
{
    readStates(keys, ::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("readRealtimeValues"));
}

void ScenaryStore::onRealtimeChangeScenary(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return;
    QStringList keys;
    {
        // Released before readRealtimeValues, which takes the lock itself. A key that disappears
        // in between is merely logged as missing.
        QMutexLocker locker(db->getRealtime()->dataLock());
        keys = db->getRealtime()->getData()->getScenary()->getObjects().keys();
    }
    readRealtimeValues(keys);
}

void ScenaryStore::onRealtimeChangeScenaryObjects(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    readStates({_key}, ::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("onRealtimeChangeScenaryObjects"));
}

void ScenaryStore::onRealtimeChangeDatabase(QJsonObject _packet)
{
    using database::realtime::definition::rt_type_database_field_t;
    // The one slot here that reads its packet. A packet without the list gives an empty array, and
    // nothing is read.
    const QJsonArray changes = _packet.value(QStringLiteral("change_list")).toArray();
    if (changes.contains(rt_type_database_field_t::scenary.ToString()))
        onRealtimeChangeScenary(_packet);
    if (changes.contains(rt_type_database_field_t::smartbutton.ToString()))
        readSmartbuttonRealtimeValues();
}

void ScenaryStore::onRealtimeChangeSmartButton(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    readSmartbuttonRealtimeValues();
}

// ---- smart button ---------------------------------------------------------------

void ScenaryStore::setDatapointMaker(DatapointMaker maker)
{
    // Replaces the maker for all stores; an empty one makes makeDatapoints stop with a warning.
    datapointMaker() = std::move(maker);
}

SmartbuttonDatapoint ScenaryStore::listenerDatapoint()
{
    SmartbuttonDatapoint datapoint;
    datapoint.name = DbMan::getInstance()->getLocalizedSystemPrefix() + QLatin1Char('.')
                     + tr("Sequence button",
                          "Preferences::Configuration::Plugins::SequenceButton::Label - Localized name for sequence "
                          "smartbutton datapoint (BAOS mode)");
    datapoint.driverId = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1"));
    datapoint.dptTag = KnxDptTable::tag(DriverStore::KNX_DPT_18);
    datapoint.typeFormat = QStringLiteral("001");
    // makeDatapoints carries over just the addresses asked for here: the status address for this
    // datapoint, the command address for the LED.
    datapoint.withStatus = true;
    datapoint.itemFlags = 32;
    return datapoint;
}

SmartbuttonDatapoint ScenaryStore::ledDatapoint()
{
    SmartbuttonDatapoint datapoint;
    datapoint.name = DbMan::getInstance()->getLocalizedSystemPrefix() + QLatin1Char('.')
                     + tr("Sequence button LED",
                          "Preferences::Configuration::Plugins::SequenceButton::Label - Localized name for sequence "
                          "smartbutton RGB LED datapoint (BAOS mode)");
    datapoint.driverId = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1"));
    datapoint.dptTag = KnxDptTable::tag(DriverStore::KNX_DPT_232);
    datapoint.typeFormat = QStringLiteral("600");
    // The LED is written to, so it has a command address where the listener has a status address.
    datapoint.withCommand = true;
    datapoint.itemFlags = 0;
    return datapoint;
}

// Returns "FF;0A;00" for "ff;0a;00;", and an empty text for whatever does not fit, such as
// "F;0;0".
QString ScenaryStore::normalizedColour(const QString &colour)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9A-F]{2});([0-9A-F]{2});([0-9A-F]{2});?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(colour);
    // "$" also matches before a final line break, so the length is compared as well.
    if (!match.hasMatch() || match.capturedEnd(0) != colour.size())
        return QString();
    return QStringList{match.captured(1), match.captured(2), match.captured(3)}.join(QLatin1Char(';')).toUpper();
}

void ScenaryStore::dropSmartbuttonView()
{
    if (smartbuttonView)
        smartbuttonView->deleteLater();
    // Cleared at once, so the next getSmartbutton makes a new copy while the old one waits for the
    // event loop.
    smartbuttonView = nullptr;
}

ps_smartbutton_t *ScenaryStore::getSmartbutton()
{
    // Without a database the view stays null, and the next call tries again.
    if (!smartbuttonView)
        smartbuttonView = getSmartbuttonCopy(true);
    return smartbuttonView;
}

// Copies the button's settings, so changes to the result do not touch the table until
// request_set_smartbutton sends them. Null without a database.
ps_smartbutton_t *ScenaryStore::getSmartbuttonCopy(bool cpp_ownership)
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return nullptr;
    ps_smartbutton_t *copy = nullptr;
    {
        QMutexLocker locker(db->getPersistent()->dataLock());
        copy = new ps_smartbutton_t(*db->getPersistent()->getData()->getSmartbutton());
    }
    // setParent below needs the copy and the store in the same thread.
    copy->moveToThread(QThread::currentThread());
    // With the plugin switched off the copy shows the button as disabled, whatever the table says.
    if (!Info::getPluginScenarioSmartbuttonEnabled())
        copy->update_enabled(false, false);
    // Otherwise no parent is set: the engine takes over a copy returned to QML, and a C++ caller
    // must delete it.
    if (cpp_ownership) {
        QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
        copy->setParent(this);
    }
    return copy;
}

ps_smartbutton_t *ScenaryStore::getSmartbuttonCopy()
{
    return getSmartbuttonCopy(false);
}

void ScenaryStore::makeDatapoints(ps_smartbutton_t *sb)
{
    const DatapointMaker &maker = datapointMaker();
    if (!maker) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("No BAOS datapoint maker: the sequence button's datapoints are not made"));
        // The item keys already in the settings stay as they are.
        return;
    }
    ItemModel *items = itemModel();
    SmartbuttonDatapoint listener = listenerDatapoint();
    // A key from earlier settings goes in with the datapoint, and the key found there after the
    // maker has run is written back at the end.
    listener.itemKey = sb->getIdItemListenIndex();
    SmartbuttonDatapoint led = ledDatapoint();
    led.itemKey = sb->getIdItemRGB();
    for (SmartbuttonDatapoint *datapoint : {&listener, &led}) {
        // The addresses of an item that exists already stay.
        if (items && !datapoint->itemKey.isEmpty()) {
            // The model hands out a copy, which is deleted at the end of each round.
            const std::unique_ptr<ps_object_item_t> current(items->getCopyByKey(datapoint->itemKey, false));
            if (current) {
                if (datapoint->withStatus)
                    datapoint->statusAddress = current->getStatus();
                if (datapoint->withCommand)
                    datapoint->commandAddress = current->getCommand();
            }
        }
        // A failure is logged and the other datapoint is still tried.
        if (!maker(*datapoint))
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                       QStringLiteral("The sequence button datapoint \"%1\" could not be made").arg(datapoint->name));
    }
    sb->update_id_item_listen_index(listener.itemKey, false);
    sb->update_id_item_rgb(led.itemKey, false);
}

// Puts the settings in order and then sends them, working on the caller's own object. The steps
// are the colour, the item keys according to mode and switch, the check against the item table,
// and the request.
void ScenaryStore::request_set_smartbutton(ps_smartbutton_t *ps_smartbutton)
{
    ps_smartbutton_t *sb = ps_smartbutton;
    if (!sb)
        return;
    // An unusable colour does not stop the request; it is replaced by white.
    const QString colour = normalizedColour(sb->getValueItemRGB());
    if (colour.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Wrong RGB format \"%1\", setting to standard \"%2\"").arg(sb->getValueItemRGB(), White));
        sb->update_value_rgb(White, false);
    } else {
        sb->update_value_rgb(colour, false);
    }

    const bool baos = Info::getAppKnxBaosMode();
    // Switching the button off in BAOS mode also asks for its two items to be removed. In the
    // other mode the items stay and just the keys are cleared.
    if (!sb->getEnabled()) {
        if (baos) {
            DbMan *dbman = DbMan::existingInstance();
            if (ItemStore *items = dbman ? dbman->getItem_store() : nullptr) {
                if (!sb->getIdItemListenIndex().trimmed().isEmpty())
                    items->request_remove_item(sb->getIdItemListenIndex());
                if (!sb->getIdItemRGB().trimmed().isEmpty())
                    items->request_remove_item(sb->getIdItemRGB());
            }
        }
        // After the removal requests, which still need the keys.
        sb->update_id_item_listen_index(QString(), false);
        sb->update_id_item_rgb(QString(), false);
    } else if (!baos) {
        // Outside BAOS mode the items are chosen, not made, so a key that the item model does not
        // know is cleared. Without a model both are.
        ItemModel *items = itemModel();
        if (!sb->getIdItemListenIndex().isEmpty() && (!items || !items->itemExists(sb->getIdItemListenIndex())))
            sb->update_id_item_listen_index(QString(), false);
        if (!sb->getIdItemRGB().isEmpty() && (!items || !items->itemExists(sb->getIdItemRGB())))
            sb->update_id_item_rgb(QString(), false);
    } else {
        makeDatapoints(sb);
    }

    // Keys that name no item of the table are sent empty.
    database::database_t *db = DatabaseLink::database();
    database::persistent::dbs::ps_items_t *table = db ? db->getPersistent()->getData()->getItems() : nullptr;
    // False without a table, so both keys are then cleared. This check follows all three branches:
    // a key from makeDatapoints is kept just when the table has the item by now.
    auto exists = [table](const QString &key) { return table && table->list(key) != nullptr; };
    if (!sb->getIdItemListenIndex().trimmed().isEmpty() && !exists(sb->getIdItemListenIndex().trimmed()))
        sb->update_id_item_listen_index(QString(), false);
    if (!sb->getIdItemRGB().trimmed().isEmpty() && !exists(sb->getIdItemRGB().trimmed()))
        sb->update_id_item_rgb(QString(), false);

    // Asked last, so the changes to the caller's object remain even when the guard lets nothing
    // through.
    database::database_t *target = DatabaseLink::requestDatabase(QStringLiteral("ScenaryStore::request_set_smartbutton"));
    if (!target)
        return;
    target->getPersistent()->getData()->requestSetSmartButton(sb);
}

bool ScenaryStore::isSmartbuttonRecordingRunning() const
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return false;
    // The state lives in the realtime data, so it takes that lock and not the persistent one.
    QMutexLocker locker(db->getRealtime()->dataLock());
    return db->getRealtime()->getData()->getSmartbutton()->getState().ToString()
           == database::definition::type_smartbutton_state_t::recindex.ToString();
}

QString ScenaryStore::getSmartbuttonRecordingId() const
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return QString();
    QMutexLocker locker(db->getRealtime()->dataLock());
    return db->getRealtime()->getData()->getSmartbutton()->getRecScena();
}

void ScenaryStore::requestSetSmartbuttonScenario(QString state, QString key)
{
    using database::definition::type_smartbutton_state_t;
    database::database_t *db =
        DatabaseLink::requestDatabase(QStringLiteral("ScenaryStore::requestSetSmartbuttonScenario"));
    if (!db)
        return;
    type_smartbutton_state_t value;
    // Just these two states can be requested; another text is logged, cut to 40 characters, and
    // refused.
    if (state == type_smartbutton_state_t::recindex.ToString()) {
        value = type_smartbutton_state_t::recindex;
    } else if (state == type_smartbutton_state_t::stop.ToString()) {
        value = type_smartbutton_state_t::stop;
    } else {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Unknown sequence button state \"%1\" refused").arg(state.left(40)));
        return;
    }
    // Taken after the state is checked, and held while the request is made.
    QMutexLocker locker(db->getRealtime()->dataLock());
    db->getRealtime()->requestSetRecIndexScena(value, key);
}

void ScenaryStore::readSmartbuttonRealtimeValues()
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return;
    QString recording;
    QString state;
    {
        QMutexLocker locker(db->getRealtime()->dataLock());
        const database::realtime::dbs::rt_smartbutton_t *button = db->getRealtime()->getData()->getSmartbutton();
        recording = button->getRecScena();
        state = button->getState().ToString();
    }
    if (state == database::definition::type_smartbutton_state_t::recindex.ToString()) {
        // Made at the first recording; until then getTimerSmartbuttonRemaining returns the
        // default.
        if (!smartbuttonTimer) {
            smartbuttonTimer = new QTimer(this);
            smartbuttonTimer->setSingleShot(true);
        }
        // Further changes during a recording must not start the countdown again.
        if (!smartbuttonTimer->isActive()) {
            int timeout = 0;
            {
                QMutexLocker locker(db->getPersistent()->dataLock());
                timeout = db->getPersistent()->getData()->getSmartbutton()->getTimeout();
            }
            // The setting is in seconds and the timer takes milliseconds: 120 becomes 120000.
            smartbuttonTimer->start(timeout * 1000);
        }
    } else if (state == database::definition::type_smartbutton_state_t::stop.ToString()) {
        // With the timer stopped, the remaining time goes back to the full configured timeout.
        if (smartbuttonTimer)
            smartbuttonTimer->stop();
    }
    // Sent for every state, including those that leave the timer alone, and after both locks are
    // released.
    emit smartbuttonValueUpdated(state, recording);
}

int ScenaryStore::getTimerSmartbuttonRemaining() const
{
    if (!smartbuttonTimer)
        return DefaultTimeoutSeconds;
    // Whole seconds, rounded down: 59900 ms left gives 59.
    if (smartbuttonTimer->isActive())
        return smartbuttonTimer->remainingTime() / 1000;
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return DefaultTimeoutSeconds;
    QMutexLocker locker(db->getPersistent()->dataLock());
    return db->getPersistent()->getData()->getSmartbutton()->getTimeout();
}
