/*
 * Sends commands to a room's lights, shutters and music, switches the season everywhere, and works
 * out whether lights or music are on and how warm a room is. The availability checks walk the
 * elements of a room and fill nested tables: target, room, element, function. Status and commands
 * read only these tables, so availability has to be built first. Targets are item keys, or
 * thermostat ids in the two thermo logic tables. Signals from the stores and the theme recompute
 * the rooms concerned. The public checks, commands and slots do nothing while the object is
 * disabled.
 */
#include "RoomBroadcast.h"

#include "DatabaseLink.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "Info.h"
#include "ItemStore.h"
#include "Theme.h"
#include "UserModel.h"
#include "UserStore.h"
#include "classlogs.h"

#include "database_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_shutter.h"
#include "persistent/objects/elements/psoe_shutterpercent.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_user_t.h"
#include "realtime/dbs/rt_thermo_t.h"
#include "realtime/objects/rt_object_thermo_t.h"
#include "realtime/objects/rt_object_thermostat_t.h"

#include <QMutexLocker>
#include <QQmlEngine>
#include <QtMath>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_user_t;
using database::persistent::objects::psoe_onoff;
using database::persistent::objects::psoe_raffstore;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_shutter;
using database::persistent::objects::psoe_shutterpercent;
using database::persistent::objects::psoe_thermo_logic;

namespace {

// Set by getInstance() and cleared by the destructor, so a call after destruction creates a fresh
// object.
RoomBroadcast *instance = nullptr;

constexpr auto LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr auto LogWarning = ::utility::logs::LOG_LEVEL_WARNING;

// Element flag bits read here.
constexpr int FlagNoMainFunction = 1 << 5;       // on/off light, music: takes no part
constexpr int FlagLockUi = 1 << 6;               // the "lock_ui" item gates the element
constexpr int FlagLockUiInverted = 1 << 7;       // the lock item's polarity is inverted
// Shifted as unsigned because 1 << 31 does not fit into a signed int; the result is negative, so
// test it as a bit and not with "> 0".
constexpr int FlagInvert = int(1u << 31);        // on/off, music: inverted value
constexpr int FlagSeasonInvert = 1 << 30;        // thermostat: inverted season
constexpr int FlagThermoLogicSeason = 1 << 28;   // thermo logic: takes the season
constexpr int FlagThermostatNoSeason = 1 << 20;  // thermostat: season switch disabled
constexpr int FlagThermoLogicNoSeason = 1 << 27; // thermo logic: season switch disabled

// User permission bits.
constexpr int PermissionView = 1;
constexpr int PermissionOperation = 2;

// Own element types of the on/off and shutter classes.
constexpr int OnOffLight = 1;
constexpr int OnOffShutter = 17;

// Inner keys of the availability and status maps. The status map gets no shutter entry, because no
// shutter status is computed.
const QString KeyLight = QStringLiteral("light");
const QString KeyShutter = QStringLiteral("shutter");
const QString KeyMusic = QStringLiteral("music");
const QString KeyTemperature = QStringLiteral("temperature");

// TableCount stands for "no table" and is no valid index; addElementToRoomTable() turns it away.
// The thermo logic tables are not reachable from here, their caller names them directly.
RoomBroadcast::Table tableOfKind(int kind)
{
    switch (kind) {
    case RoomBroadcast::ROOMBROADCAST_LIGHT_ONOFF: return RoomBroadcast::TableLights;
    case RoomBroadcast::ROOMBROADCAST_SHUTTER_UPDOWN: return RoomBroadcast::TableShutterUpDown;
    case RoomBroadcast::ROOMBROADCAST_SHUTTER_UPDOWN_STEP: return RoomBroadcast::TableShutterStep;
    case RoomBroadcast::ROOMBROADCAST_MUSIC_PLAY_PAUSE: return RoomBroadcast::TableMusic;
    case RoomBroadcast::ROOMBROADCAST_TEMPERATURE: return RoomBroadcast::TableTemperature;
    case RoomBroadcast::ROOMBROADCAST_THERMO_SEASON: return RoomBroadcast::TableSeason;
    default: return RoomBroadcast::TableCount;
    }
}

// The own element type of the classes that have one, else -1.
int ownElementType(const ps_object_element_t *element)
{
    if (auto *onoff = qobject_cast<const psoe_onoff *>(element))
        return onoff->getElement_type();
    if (auto *shutter = qobject_cast<const psoe_shutter *>(element))
        return shutter->getElement_type();
    if (auto *percent = qobject_cast<const psoe_shutterpercent *>(element))
        return percent->getElement_type();
    if (auto *raffstore = qobject_cast<const psoe_raffstore *>(element))
        return raffstore->getElement_type();
    // -1 differs from each own type tested here (0, 1 and 17), so an element of another class
    // takes no part through its own type.
    return -1;
}

// A function an element contributes, noted before it is known whether an item is assigned to it.
// "function" is an ElementStore number, "kind" a ROOMBROADCAST value that selects the table.
struct FunctionEntry
{
    int function;
    bool invert;
    int kind;
};

QVariantMap withValue(const QVariantMap &maps, const QString &room_key, const QString &key, const QVariant &value)
{
    // Reading a nested map out of a QVariant gives a copy, so the inner map has to be changed and
    // inserted again. The room's other keys survive.
    QVariantMap room = maps.value(room_key).toMap();
    room.insert(key, value);
    QVariantMap out = maps;
    out.insert(room_key, room);
    return out;
}

} // namespace

RoomBroadcast *RoomBroadcast::getInstance()
{
    // Created on first use and without a lock, so the first call must not race with another.
    if (!instance)
        instance = new RoomBroadcast();
    return instance;
}

QObject *RoomBroadcast::qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    RoomBroadcast *broadcast = getInstance();
    // Without this the QML engine would treat the singleton as its own and delete it, while C++
    // code still holds the pointer.
    QQmlEngine::setObjectOwnership(broadcast, QQmlEngine::CppOwnership);
    return broadcast;
}

RoomBroadcast::RoomBroadcast(QObject *parent)
    : QObject(parent)
{
    // Connected from the start, but the slots return at once until the object is enabled.
    connectSignals();
}

RoomBroadcast::~RoomBroadcast()
{
    disconnectSignals();
    // Only the object registered as the instance may clear the pointer.
    if (instance == this)
        instance = nullptr;
}

// ---- lifecycle ---------------------------------------------------------------------

void RoomBroadcast::enable()
{
    // Repeats the connections of the constructor, which also catches stores that did not exist
    // then. Tables are not filled here: after enabling, checkMainFuncAvailableForAll() has to run
    // before status or commands have anything to work on.
    connectSignals();
    enabled = true;
    emit enabledChanged();
}

void RoomBroadcast::disable()
{
    // Cleared first because queued calls already posted still arrive after a disconnect; they then
    // stop at their own check instead of working on emptied tables.
    enabled = false;
    disconnectSignals();
    clearTables();
    emit enabledChanged();
}

void RoomBroadcast::connectSignals()
{
    // Queued, so a slot runs after the emitting store has finished its change. Unique, because
    // enable() connects again what the constructor already connected, and a doubled connection
    // would run each slot twice.
    const auto queuedUnique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    DbMan *dbman = DbMan::getInstance();
    if (ElementStore *elements = dbman->getElement_store())
        connect(elements, &ElementStore::processElementChangedByKey, this,
                &RoomBroadcast::onProcessElementChangedByKey, queuedUnique);
    if (ItemStore *items = dbman->getItem_store())
        connect(items, &ItemStore::itemValueUpdated, this, &RoomBroadcast::onItemValueUpdated, queuedUnique);
    // The thermo store is reached by name: it joins the database manager
    // with the function stores.
    if (QObject *thermo = thermoStore()) {
        // The signature is looked up first, since a string-based connect to a missing signal
        // compiles and fails only at run time with a warning.
        if (thermo->metaObject()->indexOfSignal("update_thermo_rt_by_key(QString)") >= 0)
            connect(thermo, SIGNAL(update_thermo_rt_by_key(QString)), this, SLOT(onThermoValueUpdated(QString)),
                    queuedUnique);
    }
    connect(Theme::getInstance(), &Theme_t::cur_permChangedDelayed, this, &RoomBroadcast::onCurPermissionChanged,
            queuedUnique);
}

void RoomBroadcast::disconnectSignals()
{
    // During shutdown the manager may already be gone; its stores then need no disconnecting.
    if (DbMan *dbman = DbMan::existingInstance()) {
        if (ElementStore *elements = dbman->getElement_store())
            disconnect(elements, &ElementStore::processElementChangedByKey, this,
                       &RoomBroadcast::onProcessElementChangedByKey);
        if (ItemStore *items = dbman->getItem_store())
            disconnect(items, &ItemStore::itemValueUpdated, this, &RoomBroadcast::onItemValueUpdated);
        if (QObject *thermo = thermoStore()) {
            if (thermo->metaObject()->indexOfSignal("update_thermo_rt_by_key(QString)") >= 0)
                disconnect(thermo, SIGNAL(update_thermo_rt_by_key(QString)), this, SLOT(onThermoValueUpdated(QString)));
        }
    }
    disconnect(Theme::getInstance(), &Theme_t::cur_permChangedDelayed, this, &RoomBroadcast::onCurPermissionChanged);
}

void RoomBroadcast::clearTables()
{
    for (RoomFuncTable &table : tables)
        table.clear();
    mainFunc_avail_map.clear();
    mainFunc_status_map.clear();
}

void RoomBroadcast::removeRoomFromTables(const QString &room_key)
{
    // Tables are keyed by target first, so the room has to be looked for under each of them.
    // Targets left without a room are erased, and erase() supplies the next iterator because the
    // old one is no longer valid.
    for (RoomFuncTable &table : tables) {
        for (auto it = table.begin(); it != table.end();) {
            it.value().remove(room_key);
            if (it.value().isEmpty())
                it = table.erase(it);
            else
                ++it;
        }
    }
    mainFunc_avail_map.remove(room_key);
    mainFunc_status_map.remove(room_key);
}

// ---- lookups -----------------------------------------------------------------------

ps_object_element_t *RoomBroadcast::elementOf(const QString &key) const
{
    ElementStore *elements = DbMan::getInstance()->getElement_store();
    if (!elements || key.isEmpty())
        return nullptr;
    ps_object_element_t *element = elements->getObjects_list().value(key);
    // Elements belong to the store. Marking them keeps the QML engine's garbage collector from
    // deleting one that the store still lists.
    if (element)
        QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
    return element;
}

QStringList RoomBroadcast::mainPageRooms() const
{
    ElementStore *elements = DbMan::getInstance()->getElement_store();
    // The keys of the main page are taken as they are; checkMainFuncAvailableForRoom() drops those
    // that are not rooms.
    return elements ? elements->getPage_stack().value(QStringLiteral("0")) : QStringList();
}

QString RoomBroadcast::currentUser() const
{
    return Theme::getInstance()->getCur_user();
}

QObject *RoomBroadcast::thermoStore() const
{
    DbMan *dbman = DbMan::existingInstance();
    // Null without a manager, without such a property, or when the property holds no object, so
    // callers check a single result.
    return dbman ? dbman->property("thermo_store").value<QObject *>() : nullptr;
}

bool RoomBroadcast::thermostatExists(const QString &thermo_id)
{
    database::database_t *db = DatabaseLink::database();
    database::persistent::dbs::ps_thermo_t *thermo = db ? db->getPersistent()->getData()->getThermo() : nullptr;
    if (!thermo)
        return false;
    // Just the answer leaves the locked section, not the record.
    QMutexLocker locker(thermo->lock());
    return thermo->list(thermo_id) != nullptr;
}

bool RoomBroadcast::thermostatTemperature(const QString &thermo_id, double *value)
{
    database::database_t *db = DatabaseLink::database();
    if (!db)
        return false;
    database::realtime::realtime_t *realtime = db->getRealtime();
    // The lock covers the lookup as well as the reading, since the record may change with the
    // realtime data. *value is written on success only, so callers must look at the return value
    // first.
    QMutexLocker locker(realtime->dataLock());
    const database::realtime::objects::rt_object_thermostat_t *thermostat =
        realtime->getData()->getThermo()->list(thermo_id);
    if (!thermostat || !thermostat->getThermo())
        return false;
    *value = thermostat->getThermo()->getActualTemp();
    return true;
}

// ---- availability ------------------------------------------------------------------

void RoomBroadcast::checkMainFuncAvailableForAll()
{
    if (!enabled)
        return;
    // Starts from nothing, so rooms no longer on the main page do not linger in the tables.
    clearTables();
    for (const QString &room : mainPageRooms())
        checkMainFuncAvailableForRoom(room);
}

void RoomBroadcast::checkMainFuncAvailableForRoom(QString room_key)
{
    if (!enabled)
        return;
    // Old entries go first, so that elements or items taken away from the room disappear. A key
    // that no longer names a room therefore ends up with no entries at all.
    removeRoomFromTables(room_key);
    auto *room = qobject_cast<psoe_room *>(elementOf(room_key));
    if (!room)
        return;
    // Not null here: elementOf() found the room through the same store.
    ElementStore *elements = DbMan::getInstance()->getElement_store();

    // These tell whether the room has a suitable element, not whether it can be operated: they are
    // set before the item assignment is looked up, and neither user nor lock counts.
    bool lights = false;
    bool shutters = false;
    bool music = false;
    bool temperature = false;
    for (const QString &key : room->getElement_list()) {
        ps_object_element_t *element = elementOf(key);
        if (!element)
            continue;
        QList<FunctionEntry> functions;
        switch (element->getTypeIndex()) {
        case ps_object_element_t::ELEMENT_TYPE_ONOFF: {
            const int own = ownElementType(element);
            // The flag excludes lights only; an on/off element used as a shutter takes part
            // regardless of it.
            if (own == OnOffLight && !element->getFlag(FlagNoMainFunction)) {
                functions.append({ElementStore::ELEMENT_FUNCTION_ONOFF, element->getFlag(FlagInvert),
                                  ROOMBROADCAST_LIGHT_ONOFF});
                lights = true;
            } else if (own == OnOffShutter) {
                functions.append({ElementStore::ELEMENT_FUNCTION_ONOFF, element->getFlag(FlagInvert),
                                  ROOMBROADCAST_SHUTTER_UPDOWN});
                shutters = true;
            }
            break;
        }
        case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        case ps_object_element_t::ELEMENT_TYPE_RGB:
        case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE:
            // These light types join through their on/off function and are not inverted.
            functions.append({ElementStore::ELEMENT_FUNCTION_ONOFF, false, ROOMBROADCAST_LIGHT_ONOFF});
            lights = true;
            break;
        case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
        case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
            // Only own type 0 takes part. Movement and step are entered as separate functions, in
            // separate tables, so that send_cmd() can address either one.
            if (ownElementType(element) == 0) {
                functions.append({ElementStore::ELEMENT_FUNCTION_SHUTTERUPDOWN, false, ROOMBROADCAST_SHUTTER_UPDOWN});
                functions.append(
                    {ElementStore::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, false, ROOMBROADCAST_SHUTTER_UPDOWN_STEP});
                shutters = true;
            }
            break;
        case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
            // The temperature is read for the status, the season is written by broadcast_season().
            // The inversion flag belongs to the season alone.
            functions.append({ElementStore::ELEMENT_FUNCTION_TEMPERATURE, false, ROOMBROADCAST_TEMPERATURE});
            functions.append({ElementStore::ELEMENT_FUNCTION_THERMO_WINSUM, element->getFlag(FlagSeasonInvert),
                              ROOMBROADCAST_THERMO_SEASON});
            temperature = true;
            break;
        case ps_object_element_t::ELEMENT_TYPE_MUSIC:
            if (!element->getFlag(FlagNoMainFunction)) {
                functions.append({ElementStore::ELEMENT_FUNCTION_PLAYPAUSE, element->getFlag(FlagInvert),
                                  ROOMBROADCAST_MUSIC_PLAY_PAUSE});
                music = true;
            }
            break;
        case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC: {
            // Set even if the thermostat turns out to be missing; the table entries below depend
            // on its existence.
            temperature = true;
            auto *logic = qobject_cast<psoe_thermo_logic *>(element);
            const QString thermo = logic ? logic->getThermo_id() : QString();
            if (!thermo.isEmpty() && thermostatExists(thermo)) {
                // Entered directly, because the target is a thermostat id and not an item found
                // through the function map. The function key stays empty for the same reason.
                addElementToRoomTable(element, TableThermoLogicTemperature, thermo, key, false,
                                      ROOMBROADCAST_TEMPERATURE, QString());
                if (element->getFlag(FlagThermoLogicSeason))
                    addElementToRoomTable(element, TableThermoLogicSeason, thermo, key, false,
                                          ROOMBROADCAST_THERMO_SEASON, QString());
            }
            break;
        }
        default:
            break;
        }

        const QVariantMap map = element->getFunction_map();
        for (const FunctionEntry &entry : qAsConst(functions)) {
            // Resolves each noted function to the item assigned to it. A function without a key or
            // an item gets no table entry: the room still shows the group as available, but
            // nothing is read from or sent to that element.
            const QString function = elements->getFunctionKey(entry.function);
            if (function.isEmpty())
                continue;
            const QString item = map.value(function).toString();
            if (item.isEmpty())
                continue;
            addElementToRoomTable(element, tableOfKind(entry.kind), item, key, entry.invert, entry.kind, function);
        }
    }

    QVariantMap available = mainFunc_avail_map.value(room_key).toMap();
    available.insert(KeyLight, lights);
    available.insert(KeyMusic, music);
    available.insert(KeyShutter, shutters);
    available.insert(KeyTemperature, temperature);
    mainFunc_avail_map.insert(room_key, available);
    // Emitted after the map is written, so a receiver that reads the map finds the new values.
    emit updateMainFuncAvailable(room_key, lights, shutters, music, temperature);
}

void RoomBroadcast::addElementToRoomTable(ps_object_element_t *element, Table table, const QString &target,
                                          const QString &element_key, bool invert, int kind,
                                          const QString &function_key)
{
    // Must precede any tables[table] access, since TableCount lies past the valid indexes.
    if (table == TableCount)
        return;
    const QString lockKey = DbMan::getInstance()->getElement_store()->getFunctionKey(ElementStore::ELEMENT_FUNCTION_LOCK_UI);
    const bool lockEnabled = element->getFlag(FlagLockUi);
    const bool lockInverted = element->getFlag(FlagLockUiInverted);
    // Empty when the lock is switched on but no item is assigned; getItemStatus() then finds no
    // value to lock with.
    const QString lockItem = lockEnabled ? element->getFunction_map().value(lockKey).toString() : QString();
    const QVariantMap auth = element->getAuth();

    // The entry goes under all rooms of the element, not just the one being checked. Rebuilding
    // one room so also refreshes this element in its other rooms; the same path is overwritten and
    // not doubled.
    for (const QString &room : element->getRooms()) {
        // value() reads through the levels without creating empty ones, and starting from an
        // existing entry keeps the fields that are not set here.
        RoomFuncEntry entry = tables[table].value(target).value(room).value(element_key).value(function_key);
        if (lockEnabled) {
            entry.lock_item_key = lockItem;
            entry.lock_inverted = lockInverted;
            // An empty lock item is never reported, so it needs no index.
            if (!lockItem.isEmpty()) {
                // The reverse index from a lock item to the elements it gates, used by
                // onItemValueUpdated(). The inner key is the lock function, so an element has one
                // lock entry per room and lock item, and "kind" is that of the function added
                // last.
                RoomFuncEntry &lock = tables[TableLock][lockItem][room][element_key][lockKey];
                lock.invert = lockInverted;
                lock.function_key = lockKey;
                lock.kind = kind;
            }
        } else {
            // A lock taken off the element no longer gates it.
            entry.lock_item_key.clear();
            entry.lock_inverted = false;
        }
        entry.invert = invert;
        entry.function_key = function_key;
        entry.auth = auth;
        entry.kind = kind;
        tables[table][target][room][element_key][function_key] = entry;
    }
}

// ---- permission and lock -----------------------------------------------------------

bool RoomBroadcast::getItemStatus(bool lock_inverted, bool has_lock_item, const QString &lock_item_key) const
{
    Info *info = Info::getInstance();
    // In this mode the answer does not depend on item values: it is the one a lock item with a
    // value other than "0" would give, so only an inverted lock holds. In configuration mode
    // nothing is locked.
    if (info->getAppIdeOnlyMode())
        return !info->getIdeConfigMode() && has_lock_item && lock_inverted;

    ItemStore *items = DbMan::getInstance()->getItem_store();
    const QString value = items ? items->getRealtimeValue(lock_item_key) : QString();
    // No value, be it not received yet or for want of an item, does not lock.
    if (value.isEmpty())
        return false;
    // True means locked. A plain lock holds at "0" and releases at "1"; an inverted one holds at
    // "1" and releases at "0". The text is compared exactly, so "0.0" counts as not zero.
    const bool zero = value == QLatin1String("0");
    return lock_inverted ? !zero : zero;
}

bool RoomBroadcast::checkUserPermission(const QString &user_key, int required, const QVariantMap &auth) const
{
    // An entry for the user on the element replaces the user's general permission, also when it
    // grants less: with 1 on the element and 2 required the answer is no, even if the user's own
    // bits are 7. All required bits have to be present.
    if (auth.contains(user_key))
        return (auth.value(user_key).toInt() & required) == required;
    UserStore *users = DbMan::getInstance()->getUser_store();
    UserModel *model = users ? users->getModel() : nullptr;
    // The model hands out a copy that this function has to free, hence the unique_ptr.
    std::unique_ptr<ps_object_user_t> user(model ? model->getCopyByKey(user_key) : nullptr);
    // An unknown user passes only if nothing is required.
    if (!user)
        return required == 0;
    return (user->getPerm() & required) == required;
}

bool RoomBroadcast::entryUsable(const RoomFuncEntry &entry, int required) const
{
    // A lock stops the entry whatever the user may do; the permission is looked at after that.
    if (getItemStatus(entry.lock_inverted, !entry.lock_item_key.isEmpty(), entry.lock_item_key))
        return false;
    return checkUserPermission(currentUser(), required, entry.auth);
}

// ---- status ------------------------------------------------------------------------

void RoomBroadcast::checkMainFuncStatusForAll()
{
    if (!enabled)
        return;
    for (const QString &room : mainPageRooms())
        checkMainFuncStatusForRoom(room);
}

void RoomBroadcast::checkMainFuncStatusForRoom(QString room_key)
{
    if (!enabled)
        return;
    // Shutters are missing here because they have no status. Each of the three writes its own key
    // into the room's status map.
    checkStatusLightsForRoom(room_key);
    checkStatusMusicForRoom(room_key);
    checkStatusTemperatureForRoom(room_key);
}

bool RoomBroadcast::anyEntryOn(Table table, const QString &room_key) const
{
    ItemStore *items = DbMan::getInstance()->getItem_store();
    const RoomFuncTable &index = tables[table];
    // The index is ordered by target, so the room is looked up under each one; the first entry
    // that is on settles the answer.
    for (auto target = index.cbegin(); target != index.cend(); ++target) {
        const auto room = target.value().constFind(room_key);
        if (room == target.value().cend())
            continue;
        for (const auto &functions : room.value()) {
            for (const RoomFuncEntry &entry : functions) {
                // Locked entries and those the user may not operate do not count, so the same room
                // can be on for one user and off for another.
                if (!entryUsable(entry, PermissionOperation))
                    continue;
                const QString value = items ? items->getRealtimeValue(target.key()) : QString();
                // Inversion swaps the two texts: "0" with invert counts as on, "1" with invert as
                // off. Any other text, an empty one included, is not on.
                if ((value == QLatin1String("1") && !entry.invert) || (value == QLatin1String("0") && entry.invert))
                    return true;
            }
        }
    }
    return false;
}

void RoomBroadcast::setStatusValue(const QString &room_key, const QString &key, const QVariant &value)
{
    mainFunc_status_map = withValue(mainFunc_status_map, room_key, key, value);
}

void RoomBroadcast::checkStatusLightsForRoom(const QString &room_key)
{
    if (!enabled)
        return;
    const bool status = anyEntryOn(TableLights, room_key);
    // The map is updated before the signal, which is emitted even if the status stayed the same.
    setStatusValue(room_key, KeyLight, status);
    emit updateStatusLightsForRoom(room_key, status);
}

void RoomBroadcast::checkStatusMusicForRoom(const QString &room_key)
{
    if (!enabled)
        return;
    const bool status = anyEntryOn(TableMusic, room_key);
    setStatusValue(room_key, KeyMusic, status);
    emit updateStatusMusicForRoom(room_key, status);
}

void RoomBroadcast::checkStatusTemperatureForRoom(const QString &room_key)
{
    if (!enabled)
        return;
    const QString user = currentUser();
    ItemStore *items = DbMan::getInstance()->getItem_store();
    QList<double> values;

    const RoomFuncTable &temperatures = tables[TableTemperature];
    for (auto target = temperatures.cbegin(); target != temperatures.cend(); ++target) {
        const auto room = target.value().constFind(room_key);
        if (room == target.value().cend())
            continue;
        for (const auto &functions : room.value()) {
            for (const RoomFuncEntry &entry : functions) {
                // Reading a temperature takes the view permission only, and a lock is not asked:
                // it gates operation, not display.
                if (!checkUserPermission(user, PermissionView, entry.auth))
                    continue;
                const QString text = items ? items->getRealtimeValue(target.key()) : QString();
                bool ok = false;
                const double value = text.toDouble(&ok);
                // "nan" and "inf" parse, but would spoil the mean.
                if (!text.isEmpty() && ok && qIsFinite(value))
                    values.append(value);
            }
        }
    }

    // Thermo logics have no temperature item; their reading comes from the realtime data of the
    // thermostat whose id is the target.
    const RoomFuncTable &logics = tables[TableThermoLogicTemperature];
    for (auto target = logics.cbegin(); target != logics.cend(); ++target) {
        const auto room = target.value().constFind(room_key);
        if (room == target.value().cend())
            continue;
        for (const auto &functions : room.value()) {
            for (const RoomFuncEntry &entry : functions) {
                if (!checkUserPermission(user, PermissionView, entry.auth))
                    continue;
                double value = 0.0;
                // The order matters: value is meaningful only after a successful read. Readings of
                // -273 and below are left out, and so is infinity, which the lower limit alone
                // would let through.
                if (thermostatTemperature(target.key(), &value) && value > -273.0 && qIsFinite(value))
                    values.append(value);
            }
        }
    }

    // The plain mean of both sources: 20 and 22 give 21. With no usable reading the result is 0,
    // which a receiver cannot tell from a measured 0.
    double mean = 0.0;
    if (!values.isEmpty()) {
        for (double value : qAsConst(values))
            mean += value;
        mean /= values.size();
    }
    setStatusValue(room_key, KeyTemperature, mean);
    emit updateStatusTemperatureForRoom(room_key, mean);
}

// ---- commands ----------------------------------------------------------------------

QList<QPair<QString, QString>> RoomBroadcast::commandsOf(Table table, const QString &value,
                                                         const QString &room_key, int excluding) const
{
    // Collected completely before anything is sent, so the callers do not write while the tables
    // are being walked.
    QList<QPair<QString, QString>> commands;
    const RoomFuncTable &index = tables[table];
    for (auto target = index.cbegin(); target != index.cend(); ++target) {
        for (auto room = target.value().cbegin(); room != target.value().cend(); ++room) {
            // An empty room key means all rooms. The senders rely on this for broadcasts and
            // therefore refuse an empty key that was not intended.
            if (!room_key.isEmpty() && room.key() != room_key)
                continue;
            for (auto element = room.value().cbegin(); element != room.value().cend(); ++element) {
                // 0 means no exclusion. Otherwise the flag is read from the element itself, so its
                // current setting counts and not the one from when the tables were built; an
                // element that no longer exists is skipped.
                if (excluding) {
                    const ps_object_element_t *object = elementOf(element.key());
                    if (!object || object->getFlag(excluding))
                        continue;
                }
                for (const RoomFuncEntry &entry : element.value()) {
                    if (!entryUsable(entry, PermissionOperation))
                        continue;
                    // Each entry starts from the given value.
                    QString command = value;
                    // Only "0" and "1" can be swapped: for an inverted entry "1" goes out as "0",
                    // while any other text is sent unchanged.
                    if (entry.invert) {
                        if (value == QLatin1String("0"))
                            command = QStringLiteral("1");
                        else if (value == QLatin1String("1"))
                            command = QStringLiteral("0");
                    }
                    commands.append(qMakePair(target.key(), command));
                }
            }
        }
    }
    return commands;
}

void RoomBroadcast::broadcast_send_bool(Table table, const QString &value, const QString &room_key, bool all,
                                        int excluding)
{
    if (!enabled)
        return;
    // Without this check a missing room key would reach commandsOf() as "all rooms" and switch the
    // whole house.
    if (!all && room_key.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot broadcast bool command to room without valid room key, aborting"));
        return;
    }
    ItemStore *items = DbMan::getInstance()->getItem_store();
    if (!items)
        return;
    // Each command is a target with its value, already inverted where needed; the target is an
    // item key in the tables used here.
    for (const auto &command : commandsOf(table, value, all ? QString() : room_key, excluding))
        items->request_set_value(command.first, command.second);
}

void RoomBroadcast::broadcast_send_bool_thermo_logic(Table table, const QString &value, const QString &room_key,
                                                     bool all, int command, int excluding)
{
    if (!enabled)
        return;
    if (!all && room_key.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot broadcast bool command to room without valid room key, aborting"));
        return;
    }
    const auto commands = commandsOf(table, value, all ? QString() : room_key, excluding);
    // Checked before the store, so a missing store is reported only when there was something to
    // send.
    if (commands.isEmpty())
        return;
    QObject *thermo = thermoStore();
    if (!thermo) {
        LOG_ASYNCH(LogWarning, QStringLiteral("No thermo store available, command %1 not sent to %2 thermo logics")
                                   .arg(command)
                                   .arg(commands.size()));
        return;
    }
    // The store is known only as a QObject, so the method is called by name, and the Q_ARG types
    // have to match its parameters. The direct connection runs it within this call. entry.first is
    // the thermostat id.
    for (const auto &entry : commands)
        QMetaObject::invokeMethod(thermo, "request_rt_cmd", Qt::DirectConnection, Q_ARG(int, command),
                                  Q_ARG(QString, entry.first), Q_ARG(QString, entry.second));
}

void RoomBroadcast::send_cmd(QString room_key, int broadcast_enum, QString value)
{
    if (!enabled)
        return;
    // Temperature and season have no case and send nothing: the temperature is only read, and the
    // season goes to all rooms at once through broadcast_season().
    switch (broadcast_enum) {
    case ROOMBROADCAST_LIGHT_ONOFF:
        broadcast_send_bool(TableLights, value, room_key, false);
        break;
    case ROOMBROADCAST_SHUTTER_UPDOWN:
        broadcast_send_bool(TableShutterUpDown, value, room_key, false);
        break;
    case ROOMBROADCAST_SHUTTER_UPDOWN_STEP:
        broadcast_send_bool(TableShutterStep, value, room_key, false);
        break;
    case ROOMBROADCAST_MUSIC_PLAY_PAUSE:
        broadcast_send_bool(TableMusic, value, room_key, false);
        break;
    default:
        break;
    }
}

void RoomBroadcast::broadcast_season(bool season)
{
    if (!enabled)
        return;
    const QString value = season ? QStringLiteral("1") : QStringLiteral("0");
    // Sent once per kind; a thermostat or thermo logic whose season switch is
    // disabled keeps its season.
    broadcast_send_bool(TableSeason, value, QString(), true, FlagThermostatNoSeason);
    // Thermo logics take the season through the thermo store under a thermostat id, while the
    // thermostats above get it through an item. That is why there are two tables, two senders and
    // two exclusion flags.
    broadcast_send_bool_thermo_logic(TableThermoLogicSeason, value, QString(), true, ThermoCommandSeason,
                                     FlagThermoLogicNoSeason);
}

// ---- updates -----------------------------------------------------------------------

void RoomBroadcast::onProcessElementChangedByKey(QString key)
{
    if (!enabled)
        return;
    // Only decimal keys are followed up: "12" passes, "12a" does not.
    bool numeric = false;
    key.toLongLong(&numeric, 10);
    if (!numeric)
        return;
    ps_object_element_t *element = elementOf(key);
    if (!element)
        return;
    // A changed room is rebuilt itself; any other element causes a rebuild of the rooms it names.
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        checkMainFuncAvailableForRoom(key);
        checkMainFuncStatusForRoom(key);
        return;
    }
    for (const QString &room : element->getRooms()) {
        // Availability before status, because the status is read from the tables that the first
        // call fills.
        checkMainFuncAvailableForRoom(room);
        checkMainFuncStatusForRoom(room);
    }
}

void RoomBroadcast::onItemValueUpdated(QString item_key, QString item_value)
{
    Q_UNUSED(item_value)
    if (!enabled)
        return;
    // One item can serve several tables, so each is asked. The new value is not passed on, as the
    // checks read it from the item store. keys() yields a list of its own, which stays intact if a
    // receiver of the signals rebuilds the tables.
    const QStringList lightRooms = tables[TableLights].value(item_key).keys();
    for (const QString &room : lightRooms)
        checkStatusLightsForRoom(room);
    const QStringList musicRooms = tables[TableMusic].value(item_key).keys();
    for (const QString &room : musicRooms)
        checkStatusMusicForRoom(room);
    const QStringList temperatureRooms = tables[TableTemperature].value(item_key).keys();
    for (const QString &room : temperatureRooms)
        checkStatusTemperatureForRoom(room);

    // A copy, so the loop keeps its footing if the tables change meanwhile. Here the item is a
    // lock: its change decides whether entries count, so the status of the gated kind is computed
    // anew even though that element's own item did not change.
    const auto locks = tables[TableLock].value(item_key);
    for (auto room = locks.cbegin(); room != locks.cend(); ++room) {
        for (const auto &functions : room.value()) {
            for (const RoomFuncEntry &entry : functions) {
                switch (entry.kind) {
                case ROOMBROADCAST_MUSIC_PLAY_PAUSE:
                    checkStatusMusicForRoom(room.key());
                    break;
                case ROOMBROADCAST_TEMPERATURE:
                    checkStatusTemperatureForRoom(room.key());
                    break;
                case ROOMBROADCAST_LIGHT_ONOFF:
                    checkStatusLightsForRoom(room.key());
                    break;
                // Shutters and the season have no status that could change.
                default:
                    break;
                }
            }
        }
    }
}

void RoomBroadcast::onThermoValueUpdated(QString _key)
{
    if (!enabled)
        return;
    // _key is used as a thermostat id, which is the target in this table; rooms whose thermo
    // logics do not refer to it are left alone.
    const QStringList rooms = tables[TableThermoLogicTemperature].value(_key).keys();
    for (const QString &room : rooms)
        checkStatusTemperatureForRoom(room);
}

void RoomBroadcast::onCurPermissionChanged()
{
    if (!enabled)
        return;
    // Availability does not depend on the user, so the tables stay and only the statuses are
    // computed again: lights and music hinge on the operate permission, temperature on the view
    // permission.
    for (const QString &room : mainPageRooms()) {
        checkStatusLightsForRoom(room);
        checkStatusMusicForRoom(room);
        checkStatusTemperatureForRoom(room);
    }
}
