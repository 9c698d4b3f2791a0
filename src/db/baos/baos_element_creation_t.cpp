/*
 * Builds the records that go with a panel element (its datapoints, and its thermostat or scenario
 * record) in memory, sends them to the panel and waits until the database shows them. The generate
 * and delete operations fill one working set of maps keyed by record key, where a null value means
 * that the record is to be deleted. apply_element_changes then saves the stored records, swaps
 * placeholder addresses for free BAOS indexes, sends the requests table by table and polls until
 * each table matches. rollback_element_changes sends the saved records back, so it needs the
 * working set of the apply that went before. Every new generation or deletion that gets past its
 * first check empties that shared state, so one object handles one change at a time.
 */
#include "baos_element_creation_t.h"

#include "DbMan.h"
#include "DriverStore.h"
#include "ElementFunctionTable.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "KnxDptTable.h"
#include "NetMan.h"
#include "baos_wait_t.h"
#include "classlogs.h"

#include "database_t.h"
#include "definition/type_thermostat_thermo_params_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/dbs/ps_scenary_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_hydro_base_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermo_base_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <functional>
#include <memory>

using database::definition::type_thermostat_thermo_params_t;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::persistent::objects::psoe_music;
using database::persistent::objects::psoe_raffstore;
using database::persistent::objects::psoe_rgb;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;
using database::persistent::objects::psoe_thermostat;
using database::persistent::objects::psoe_tunablewhite;
using E = ElementStore;
using D = DriverStore;

namespace {

constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogInfo = ::utility::logs::LOG_LEVEL_INFO;
const QString BaosBusKey = QStringLiteral("1");

// Looked up anew on each call instead of being kept, and null while there is no database, which
// the callers have to test.
database::persistent::ps_data_t *panelData()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData() : nullptr;
}

// Copies of the database's records, made under the table's lock; null when
// the table has no record of the key.
template<class Record, class Table>
std::unique_ptr<Record> copyOf(Table *table, const QString &key)
{
    // An empty key counts as "no record" and returns before the lock is taken, so callers may pass
    // an unset binding straight in.
    if (!table || key.isEmpty())
        return nullptr;
    QMutexLocker locker(table->lock());
    // The table's own pointer is used only while the lock is held. The copy is complete before the
    // locker goes out of scope, so the caller never holds a pointer into the table.
    const Record *record = table->list(key);
    return record ? std::make_unique<Record>(*record) : nullptr;
}

// Elements are cloned instead of going through copyOf: the table holds them by base pointer, and
// copying the base class would cut off the concrete type that the later qobject_casts depend on.
std::unique_ptr<ps_object_element_t> elementOf(const QString &key)
{
    database::persistent::ps_data_t *data = panelData();
    if (!data || key.isEmpty())
        return nullptr;
    auto *table = data->getElements();
    QMutexLocker locker(table->lock());
    const ps_object_element_t *element = table->list(key);
    return std::unique_ptr<ps_object_element_t>(element ? element->clone() : nullptr);
}

std::unique_ptr<ps_object_item_t> itemOf(const QString &key)
{
    database::persistent::ps_data_t *data = panelData();
    return data ? copyOf<ps_object_item_t>(data->getItems(), key) : nullptr;
}

// Answers under the lock without copying the record. An empty key gives false, so an unbound
// function never leads to a deletion entry.
bool itemExists(const QString &key)
{
    database::persistent::ps_data_t *data = panelData();
    if (!data || key.isEmpty())
        return false;
    auto *table = data->getItems();
    QMutexLocker locker(table->lock());
    return table->list(key) != nullptr;
}

std::unique_ptr<ps_object_thermostat_t> thermostatOf(const QString &key)
{
    database::persistent::ps_data_t *data = panelData();
    return data ? copyOf<ps_object_thermostat_t>(data->getThermo(), key) : nullptr;
}

std::unique_ptr<ps_object_scenary_t> scenaryOf(const QString &key)
{
    database::persistent::ps_data_t *data = panelData();
    return data ? copyOf<ps_object_scenary_t>(data->getScenary(), key) : nullptr;
}

QString baosDriverId()
{
    return DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, BaosBusKey);
}

// The string form of a parameter, for the calls here that address a thermostat datapoint by name
// and not by the enum value.
QString param(const type_thermostat_thermo_params_t &parameter)
{
    return parameter.ToString();
}

// A free key of a table with numeric keys: the largest plus one.
QString nextNumericKey(const QStringList &keys)
{
    // Gaps are not filled and keys that are not numbers are skipped: "1", "2" and "7" give "8",
    // "3" and "abc" give "4", and an empty list gives "1".
    int largest = 0;
    for (const QString &key : keys) {
        bool ok = false;
        const int value = key.toInt(&ok, 10);
        if (ok && value > largest)
            largest = value;
    }
    return QString::number(largest + 1);
}

} // namespace

baos_element_creation_t::baos_element_creation_t(QObject *parent)
    : QObject(parent)
    , index_placeholder(indexPlaceholder())
{
}

// The maps own their records through raw pointers, so whatever is left in them has to be released
// here.
baos_element_creation_t::~baos_element_creation_t()
{
    clear_working_set();
}

// Stands in a datapoint's command or status for "needs an address, none assigned yet".
// apply_baos_index_to_items must replace every one of them before anything is sent.
QString baos_element_creation_t::indexPlaceholder()
{
    return QStringLiteral("*");
}

// Null entries (deletions) need no special case, since deleting a null pointer does nothing. The
// map is cleared straight after, because until then it holds dangling pointers.
template<class Map>
void baos_element_creation_t::release(Map &map)
{
    for (auto *object : qAsConst(map))
        delete object;
    map.clear();
}

// Empties the working records and the saved originals together. A failed generation ends here too,
// which leaves `elements` empty, and apply_element_changes refuses to send an empty set.
void baos_element_creation_t::clear_working_set()
{
    // Reset along with the originals, so that a rollback called before the next apply has nothing
    // to undo.
    sent = false;
    release(elements);
    release(items);
    release(thermostats);
    release(scenaries);
    room_name.clear();
    release(elements_origin);
    release(rooms_origin);
    release(items_origin);
    release(thermostats_origin);
    release(scenaries_origin);
}

// Takes ownership of `item`; null marks the datapoint for deletion. An earlier entry of the same
// key is freed first, so a datapoint marked for deletion can be put back later in the same run,
// and the pointer already stored under the key must not be passed again.
void baos_element_creation_t::putItem(const QString &key, ps_object_item_t *item)
{
    delete items.value(key, nullptr);
    items.insert(key, item);
}

// Keys are taken while earlier new datapoints exist only in the working set, so the callers depend
// on the model not giving the same key twice; putItem would otherwise replace the first datapoint
// with the second. Empty when there is no item store.
QString baos_element_creation_t::nextItemKey() const
{
    ItemStore *store = DbMan::getInstance()->getItem_store();
    return store ? store->getModel()->getNextKey() : QString();
}

// Hands over the working copy of the element, not the stored one, so that what is derived from the
// element follows its new state.
baos_item_detail_from_element_t baos_element_creation_t::detail(const QString &elementKey, int function, int dpt,
                                                                const QString &typeformat, bool command, bool status,
                                                                item_flag_selection_t flags) const
{
    return baos_item_detail_from_element_t(elements.value(elementKey, nullptr), function, dpt, typeformat, command,
                                           status, flags);
}

// ---- generation: start ----------------------------------------------------------

bool baos_element_creation_t::init_element(const QString &key, ps_object_element_t *element, bool &existed, bool &ok)
{
    // A null element is the only reason for init_element to return false. A failure to set up the
    // lock datapoint is reported through `ok` instead, and the callers have to test both.
    if (!element) {
        LOG_ASYNCH(LogError, QStringLiteral("Element is nullptr!"));
        return false;
    }
    // Must come before the insert, since it would otherwise delete the new working copy. The clone
    // keeps the caller's element separate: later changes to the function map touch only the
    // working copy.
    clear_working_set();
    elements.insert(key, element->clone());
    // Needs the working copy in `elements` already, because it reads it without testing for null.
    // `existed` is only ever set to true here, so the caller starts it as false.
    if (check_change_type(key)) {
        LOG_ASYNCH(LogInfo, QStringLiteral("Elements already exist... "));
        existed = true;
    }
    // The result is ignored on purpose of the flow below: an element without a usable room is
    // logged, and its datapoints are generated all the same.
    init_name(key);
    ok = ok && lock_element_item(key);
    return true;
}

// Takes the room name from the first room in the element's list; further rooms do not count. False
// when the list is empty or the first room has no record.
bool baos_element_creation_t::init_name(const QString &key)
{
    const ps_object_element_t *working = elements.value(key, nullptr);
    const QStringList rooms = working ? working->getRooms() : QStringList();
    if (!rooms.isEmpty()) {
        if (std::unique_ptr<ps_object_element_t> room = elementOf(rooms.first())) {
            // The dot separates room from element in a datapoint's name, so a dot inside the room
            // name is replaced: "1.Floor" becomes "1_Floor".
            room_name = room->getName().replace(QLatin1Char('.'), QLatin1Char('_'));
            return true;
        }
    }
    // A room names pages, not rooms, and binds no datapoint to name.
    if (working && working->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM)
        return false;
    LOG_ASYNCH(LogError, QStringLiteral("Elements not cointains a correct room!"));
    return false;
}

// The result tells whether the element is stored already, not whether its type changed. On a
// change of type it also marks the datapoints bound by the stored element for deletion.
bool baos_element_creation_t::check_change_type(const QString &key)
{
    std::unique_ptr<ps_object_element_t> stored = elementOf(key);
    if (!stored)
        return false;
    const ps_object_element_t *working = elements.value(key, nullptr);
    bool changed = stored->getTypeIndex() != working->getTypeIndex();
    // The KNX scenario flag counts like a change of type, because it decides whether the scenario
    // has a datapoint of its own or a scenario record.
    if (!changed && stored->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_SCENARIO)
        changed = stored->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)
                  != working->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
    if (!changed)
        return true;
    LOG_ASYNCH(LogInfo, QStringLiteral("Element type is different reset function map element ") + key);
    // The bindings are removed from the temporary `stored` copy, so what lasts is the deletion
    // entries in `items`. A function that the new type shares is rescued later: going from on/off
    // to dimmer, the on/off datapoint is marked here, and if the given element still binds it,
    // add_function_item finds it in the database and puts it back under the same key.
    const QVariantMap map = stored->getFunction_map();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        remove_function(key, stored.get(), ElementFunctionTable::mapKey(it.key()));
    return true;
}

// Marks the function's datapoint for deletion and unbinds the function from the given element. The
// database decides which datapoint that is, not the passed element, whose binding may have been
// changed already.
void baos_element_creation_t::remove_function(const QString &elementKey, ps_object_element_t *element, int function)
{
    const QString functionKey = ElementFunctionTable::key(function);
    // The datapoint the element binds in the database now.
    QString itemKey;
    if (std::unique_ptr<ps_object_element_t> stored = elementOf(elementKey))
        itemKey = stored->getFunction_map().value(functionKey).toString();
    // Only datapoints that exist are marked. A function that was never bound yields an empty key
    // and leaves `items` alone.
    if (itemExists(itemKey))
        putItem(itemKey, nullptr);
    if (element)
        element->update_rm_function(functionKey, false);
}

// Drops the bindings of the working element whose datapoint is marked for deletion. It has to run
// after all datapoints are generated, because until then a marked datapoint may still be put back.
void baos_element_creation_t::prune_function_map(const QString &elementKey)
{
    ps_object_element_t *working = elements.value(elementKey, nullptr);
    if (!working)
        return;
    // Walks a copy of the map, since unbinding a function changes the element's own.
    const QVariantMap map = working->getFunction_map();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString itemKey = it.value().toString();
        // value() returns null for an absent key as well, so without contains() a datapoint that
        // this run never touched would be unbound.
        if (items.contains(itemKey) && !items.value(itemKey))
            working->update_rm_function(it.key(), false);
    }
}

// ---- generation: datapoints -----------------------------------------------------

void baos_element_creation_t::make_item(const QString &itemKey, const QString &status, const QString &command,
                                        const baos_item_detail_from_element_t &detail, int flags)
{
    // Feedback follows the status address and falls back to the command when there is no status.
    // It may be the placeholder at this point, so apply_baos_index_to_items sets it again once the
    // indexes are known.
    const QString feedback = status.trimmed().isEmpty() ? command : status;
    // The record is built from nothing. Of a datapoint that exists already, only the addresses and
    // flags passed in by the caller survive; name, DPT, format and interpreter come from `detail`.
    putItem(itemKey, new ps_object_item_t(
                         baosDriverId(), detail.get_name(), QString(), true, status, command, feedback,
                         detail.get_dpt_tag(), detail.get_typeformat(),
                         DriverStore::staticGetInterpreterForDpt(DriverStore::DRIVER_TYPE_BAOS, detail.get_dpt_tag(),
                                                                 detail.get_typeformat()),
                         false, QVariantMap(), detail.apply_item_flags(flags)));
}

// Keeps the addresses of a stored datapoint, fills a missing one with the placeholder and empties
// one that the function does not use. With command "12" and no status stored, and both wanted, the
// result is command "12" and status "*". Stored flags are not carried over: `detail` is applied to
// 0.
void baos_element_creation_t::make_function_item(const QString &itemKey, bool withStatus, bool withCommand,
                                                 const baos_item_detail_from_element_t &detail)
{
    QString command;
    QString status;
    if (std::unique_ptr<ps_object_item_t> stored = itemOf(itemKey)) {
        if (withCommand)
            command = stored->getCommand().isEmpty() ? index_placeholder : stored->getCommand();
        if (withStatus)
            status = stored->getStatus().isEmpty() ? index_placeholder : stored->getStatus();
    } else {
        command = withCommand ? index_placeholder : QString();
        status = withStatus ? index_placeholder : QString();
    }
    make_item(itemKey, status, command, detail, 0);
}

// Refreshes the datapoint bound to the function, or creates and binds a new one. The element must
// be in the working set, since it is used without a null test.
bool baos_element_creation_t::add_function_item(const QString &elementKey, const baos_item_detail_from_element_t &detail)
{
    ps_object_element_t *working = elements.value(elementKey, nullptr);
    const QString bound = working->getFunction_map().value(detail.get_function_key()).toString();
    // The binding counts only if the datapoint has a record. An existing one keeps its key,
    // addresses and flags exactly, so no placeholder is added even if `detail` asks for an address
    // it lacks.
    if (std::unique_ptr<ps_object_item_t> stored = itemOf(bound)) {
        make_item(bound, stored->getStatus(), stored->getCommand(), detail, stored->getFlags());
        return true;
    }
    // Reached for an unbound function and for a binding whose datapoint is gone; the new key
    // replaces the dead one in the function map.
    const QString key = nextItemKey();
    working->update_add_function(detail.get_function_key(), key, false);
    make_function_item(key, detail.has_status(), detail.has_command(), detail);
    return true;
}

// The element's flag decides: set, the function gets its datapoint; clear, the one it had is
// removed. Calling it for a function that was never enabled is harmless, as there is nothing to
// mark.
bool baos_element_creation_t::add_optional_function_item(const QString &elementKey, int flag,
                                                         const baos_item_detail_from_element_t &detail)
{
    ps_object_element_t *working = elements.value(elementKey, nullptr);
    if (working->getFlag(flag))
        return add_function_item(elementKey, detail);
    remove_function(elementKey, working, detail.get_function());
    return true;
}

// Runs for each element type through init_element, before the type's own datapoints. The lock only
// reads from the bus, so it takes a status address and no command.
bool baos_element_creation_t::lock_element_item(const QString &elementKey)
{
    return add_optional_function_item(elementKey, ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI,
                                      detail(elementKey, E::ELEMENT_FUNCTION_LOCK_UI, D::KNX_DPT_1,
                                             QStringLiteral("003"), false, true));
}

namespace {

// One row of the per-type tables: a function, its DPT, format and
// addresses, and the element flag that switches it (0: always).
struct Row
{
    int function;
    int dpt;
    const char *typeformat;
    bool command;
    bool status;
    int flag;
};

// Types whose datapoints depend only on a flag per function are described here; RGB, thermostat,
// the custom value types and room have code of their own. The two address columns decide how many
// BAOS indexes a new element costs: a dimmer needs 2 + 2 = 4, an up/down shutter 2 + 1 = 3, and an
// enabled lock adds one.
const QMap<int, QVector<Row>> &typeTables()
{
    static const QMap<int, QVector<Row>> tables = {
        {ps_object_element_t::ELEMENT_TYPE_ONOFF, {{E::ELEMENT_FUNCTION_ONOFF, D::KNX_DPT_1, "001", true, true, 0}}},
        {ps_object_element_t::ELEMENT_TYPE_3STATE,
         {{E::ELEMENT_FUNCTION_ONAUTOOFF, D::KNX_DPT_2, "001", true, true, 0}}},
        {ps_object_element_t::ELEMENT_TYPE_DIMMER,
         {{E::ELEMENT_FUNCTION_ONOFF, D::KNX_DPT_1, "001", true, true, 0},
          {E::ELEMENT_FUNCTION_DIMMING, D::KNX_DPT_5, "001", true, true, 0}}},
        {ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN,
         {{E::ELEMENT_FUNCTION_SHUTTERUPDOWN, D::KNX_DPT_1, "008", true, true, 0},
          {E::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, D::KNX_DPT_1, "007", true, false, 0}}},
        {ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT,
         {{E::ELEMENT_FUNCTION_SHUTTERUPDOWN, D::KNX_DPT_1, "008", true, true, 0},
          {E::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, D::KNX_DPT_1, "007", true, false, 0},
          {E::ELEMENT_FUNCTION_SHUTTERPOS, D::KNX_DPT_5, "001", true, true, 0}}},
        {ps_object_element_t::ELEMENT_TYPE_RAFFSTORE,
         {{E::ELEMENT_FUNCTION_SHUTTERUPDOWN, D::KNX_DPT_1, "008", true, true, 0},
          {E::ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP, D::KNX_DPT_1, "007", true, false, 0},
          {E::ELEMENT_FUNCTION_SHUTTERPOS, D::KNX_DPT_5, "001", true, true, psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS},
          {E::ELEMENT_FUNCTION_LAMELLAE_UPDOWN, D::KNX_DPT_1, "008", true, false,
           psoe_raffstore::RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE},
          {E::ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP, D::KNX_DPT_1, "007", true, false,
           psoe_raffstore::RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE},
          {E::ELEMENT_FUNCTION_LAMELLAE_POS, D::KNX_DPT_5, "001", true, true,
           psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE}}},
        {ps_object_element_t::ELEMENT_TYPE_MUSIC,
         {{E::ELEMENT_FUNCTION_PLAYPAUSE, D::KNX_DPT_1, "", true, true, 0},
          {E::ELEMENT_FUNCTION_VOLUME, D::KNX_DPT_5, "001", true, true, psoe_music::MUSIC_FLAG_ENABLE_VOLUME},
          {E::ELEMENT_FUNCTION_NEXT, D::KNX_DPT_1, "", true, false, psoe_music::MUSIC_FLAG_ENABLE_NEXT_PREV},
          {E::ELEMENT_FUNCTION_PREV, D::KNX_DPT_1, "", true, false, psoe_music::MUSIC_FLAG_ENABLE_NEXT_PREV},
          {E::ELEMENT_FUNCTION_TRACKTITLE, D::KNX_DPT_16, "", false, true, psoe_music::MUSIC_FLAG_ENABLE_TRACK_DETAILS},
          {E::ELEMENT_FUNCTION_TRACKINTERPRET, D::KNX_DPT_16, "", false, true,
           psoe_music::MUSIC_FLAG_ENABLE_TRACK_DETAILS}}},
        {ps_object_element_t::ELEMENT_TYPE_SCENARIO,
         {{E::ELEMENT_FUNCTION_KNXSCENARIO, D::KNX_DPT_18, "001", true, false, psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO}}},
        {ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE,
         {{E::ELEMENT_FUNCTION_ONOFF, D::KNX_DPT_1, "001", true, true, 0},
          {E::ELEMENT_FUNCTION_DIMMING, D::KNX_DPT_5, "001", true, true,
           psoe_tunablewhite::TUNABLE_WHITE_FLAG_ENABLE_DIMMING},
          {E::ELEMENT_FUNCTION_WHITE_TUNE, D::KNX_DPT_7, "600", true, true, 0}}}};
    // Built once, on the first call, and not changed afterwards. Rows are worked through in the
    // order given, which is also the order in which new datapoints take their keys.
    return tables;
}

} // namespace

// Types with neither a case nor a table entry yield an empty row list, so they succeed with
// nothing beyond the lock datapoint.
bool baos_element_creation_t::generate_type_items(const QString &elementKey, int type, bool existed)
{
    switch (type) {
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return generate_rgb_items(elementKey);
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        return generate_thermostat_items(elementKey);
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return generate_custom_value_item(elementKey, type);
    case ps_object_element_t::ELEMENT_TYPE_ROOM:
        // A room has no datapoints of its own. If it is stored already its name may have changed,
        // and that name is part of the name of every member's datapoint; a new room leaves nothing
        // to rename.
        return existed ? update_room_items(elementKey) : true;
    default:
        break;
    }
    bool result = true;
    for (const Row &row : typeTables().value(type)) {
        const baos_item_detail_from_element_t d = detail(elementKey, row.function, row.dpt, QLatin1String(row.typeformat),
                                                         row.command, row.status);
        // The call stands to the left of `&& result`, so that a failed row does not keep the
        // remaining rows from being handled.
        result = (row.flag ? add_optional_function_item(elementKey, row.flag, d) : add_function_item(elementKey, d))
                 && result;
    }
    return result;
}

// The DPT of a slider or command button is chosen by the user and read from the run options, under
// keys made of the function key and a suffix. Without them a slider gets DPT 5 and a button DPT 1,
// both with format "001".
bool baos_element_creation_t::generate_custom_value_item(const QString &elementKey, int type)
{
    const ps_object_element_t *working = elements.value(elementKey, nullptr);
    const QString functionKey = ElementFunctionTable::key(E::ELEMENT_FUNCTION_CUSTOMVALUE);
    const QVariantMap options = working->getRunoptions();
    const bool slider = type == ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER;
    const QString tag = options
                            .value(QStringLiteral("%1_item_type").arg(functionKey),
                                   KnxDptTable::tag(slider ? D::KNX_DPT_5 : D::KNX_DPT_1))
                            .toString();
    const QString typeformat =
        options.value(QStringLiteral("%1_item_typeformat").arg(functionKey), QStringLiteral("001")).toString();
    // The option holds the DPT as a tag, while `detail` wants its index. A slider shows a value
    // and therefore gets a status address too; a button only sends.
    return add_function_item(elementKey, detail(elementKey, E::ELEMENT_FUNCTION_CUSTOMVALUE, KnxDptTable::index(tag),
                                                typeformat, true, slider));
}

// Colour is carried in one of three ways: one RGBW/HSVW datapoint, one RGB/HSV datapoint plus an
// optional white one, or one datapoint per channel. Each branch removes the functions of the other
// ways before adding its own, so switching mode leaves no datapoint of the old mode behind.
bool baos_element_creation_t::generate_rgb_items(const QString &elementKey)
{
    ps_object_element_t *working = elements.value(elementKey, nullptr);
    const auto add = [&](int function, int dpt, const QString &typeformat) {
        return add_function_item(elementKey, detail(elementKey, function, dpt, typeformat, true, true));
    };
    const auto remove = [&](std::initializer_list<int> functions) {
        for (int function : functions)
            remove_function(elementKey, working, function);
    };
    // White is a datapoint of its own in every mode except the combined RGBW/HSVW one, which
    // removes it without looking at the flag.
    const auto white = [&] {
        return add_optional_function_item(elementKey, psoe_rgb::RGB_FLAG_ENABLE_COLOR_WHITE,
                                          detail(elementKey, E::ELEMENT_FUNCTION_COLORWHITE, D::KNX_DPT_5,
                                                 QStringLiteral("001"), true, true));
    };
    // On/off and dimming do not depend on the colour mode, so they are settled before the
    // branches.
    bool result = add(E::ELEMENT_FUNCTION_ONOFF, D::KNX_DPT_1, QStringLiteral("001"));
    result = add_optional_function_item(elementKey, psoe_rgb::RGB_FLAG_ENABLE_DIMMING,
                                        detail(elementKey, E::ELEMENT_FUNCTION_DIMMING, D::KNX_DPT_5,
                                               QStringLiteral("001"), true, true))
             && result;
    // The single channels of both colour models, which the two one-datapoint modes remove as a
    // group.
    const std::initializer_list<int> firstSix = {E::ELEMENT_FUNCTION_COLORRED,       E::ELEMENT_FUNCTION_COLORGREEN,
                                                 E::ELEMENT_FUNCTION_COLORBLUE,      E::ELEMENT_FUNCTION_COLOR_HUE,
                                                 E::ELEMENT_FUNCTION_COLOR_SATURATION, E::ELEMENT_FUNCTION_COLOR_VALUE};
    const bool single = working->getFlag(psoe_rgb::RGB_FLAG_RGB_DPT_MODE);
    const bool hsv = working->getFlag(psoe_rgb::RGB_FLAG_RGB_HSV);
    if (single) {
        // Read only in single-datapoint mode; with one datapoint per channel the RGBW flag has no
        // effect.
        const bool rgbw = working->getFlag(psoe_rgb::RGB_FLAG_RGBW_DPT_MODE);
        if (rgbw) {
            remove(firstSix);
            // The conditional names the unused one of the pair. With `hsv` set, RGBW is removed
            // here and HSVW is added below with DPT 251 and format "699"; with it clear, the roles
            // swap and the format is "600".
            remove({E::ELEMENT_FUNCTION_COLOR_RGB, E::ELEMENT_FUNCTION_COLOR_HSV, E::ELEMENT_FUNCTION_COLORWHITE,
                    hsv ? E::ELEMENT_FUNCTION_COLOR_RGBW : E::ELEMENT_FUNCTION_COLOR_HSVW});
            return (hsv ? add(E::ELEMENT_FUNCTION_COLOR_HSVW, D::KNX_DPT_251, QStringLiteral("699"))
                        : add(E::ELEMENT_FUNCTION_COLOR_RGBW, D::KNX_DPT_251, QStringLiteral("600")))
                && result;
        }
        remove(firstSix);
        remove({E::ELEMENT_FUNCTION_COLOR_RGBW, E::ELEMENT_FUNCTION_COLOR_HSVW});
        result = white() && result;
        // RGB and HSV exclude each other, so the one not in use goes before the other is added.
        remove({hsv ? E::ELEMENT_FUNCTION_COLOR_RGB : E::ELEMENT_FUNCTION_COLOR_HSV});
        return (hsv ? add(E::ELEMENT_FUNCTION_COLOR_HSV, D::KNX_DPT_232, QStringLiteral("699"))
                    : add(E::ELEMENT_FUNCTION_COLOR_RGB, D::KNX_DPT_232, QStringLiteral("600")))
            && result;
    }
    // Selects the format of the channel datapoints. Interpreted, hue uses "003" while saturation,
    // value, red, green and blue use "001"; otherwise all of them use "010".
    const bool interpreted = working->getFlag(psoe_rgb::RGB_FLAG_MULTIPLE_DPT_INTERPRETED);
    remove({E::ELEMENT_FUNCTION_COLOR_RGB, E::ELEMENT_FUNCTION_COLOR_RGBW, E::ELEMENT_FUNCTION_COLOR_HSV,
            E::ELEMENT_FUNCTION_COLOR_HSVW});
    result = white() && result;
    if (hsv) {
        remove({E::ELEMENT_FUNCTION_COLORRED, E::ELEMENT_FUNCTION_COLORGREEN, E::ELEMENT_FUNCTION_COLORBLUE});
        result = add(E::ELEMENT_FUNCTION_COLOR_HUE, D::KNX_DPT_5, interpreted ? QStringLiteral("003") : QStringLiteral("010"))
                 && result;
        result = add(E::ELEMENT_FUNCTION_COLOR_SATURATION, D::KNX_DPT_5,
                     interpreted ? QStringLiteral("001") : QStringLiteral("010"))
                 && result;
        return add(E::ELEMENT_FUNCTION_COLOR_VALUE, D::KNX_DPT_5, interpreted ? QStringLiteral("001") : QStringLiteral("010"))
            && result;
    }
    // The mirror of the branch above: in RGB mode the three HSV channels must go.
    remove({E::ELEMENT_FUNCTION_COLOR_HUE, E::ELEMENT_FUNCTION_COLOR_SATURATION, E::ELEMENT_FUNCTION_COLOR_VALUE});
    const QString format = interpreted ? QStringLiteral("001") : QStringLiteral("010");
    result = add(E::ELEMENT_FUNCTION_COLORRED, D::KNX_DPT_5, format) && result;
    result = add(E::ELEMENT_FUNCTION_COLORGREEN, D::KNX_DPT_5, format) && result;
    return add(E::ELEMENT_FUNCTION_COLORBLUE, D::KNX_DPT_5, format) && result;
}

// Works in two passes, first removing what the new settings exclude and then adding what they
// include. The conditions of both passes have to match. A function left out of both would keep an
// outdated datapoint, and one in both would lose its binding and come back with a new key and new
// addresses.
bool baos_element_creation_t::generate_thermostat_items(const QString &elementKey)
{
    ps_object_element_t *working = elements.value(elementKey, nullptr);
    const auto *thermostat = qobject_cast<const psoe_thermostat *>(working);
    // If the element is not a psoe_thermostat the cast gives null, and it is handled as having
    // neither operating modes nor a fan.
    const int opm = thermostat ? thermostat->getOpm_type() : psoe_thermostat::OPM_TYPE_NONE;
    const int fan = thermostat ? thermostat->getFan_type() : psoe_thermostat::FAN_TYPE_NONE;
    const auto flag = [working](int bit) { return working->getFlag(bit); };
    const auto remove = [&](std::initializer_list<int> functions) {
        for (int function : functions)
            remove_function(elementKey, working, function);
    };
    // On/off counts as "no operating mode" because it is carried by one off/on datapoint of its
    // own, neither by the mode value nor by the mode bits.
    const bool noOpm = opm == psoe_thermostat::OPM_TYPE_NONE || opm == psoe_thermostat::OPM_TYPE_ON_OFF;
    // The analogue mode differs in two ways further down: its mode value uses DPT 5 instead of DPT
    // 20, and its mode bits and summer/winter switch get no status address.
    const bool analog = opm == psoe_thermostat::OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH;
    const bool opmBits = flag(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS);
    const bool winsum = flag(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM);
    const bool heatCoolStatus = flag(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS);
    const bool spHeatCool = flag(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL);
    const bool sharedSp = flag(psoe_thermostat::THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL);

    // Removals.
    if (noOpm)
        remove({E::ELEMENT_FUNCTION_THERMO_OPM});
    // The bit datapoints need both a real operating mode and the flag. If they stay, the automatic
    // bit still goes unless the mode list contains automatic.
    if (noOpm || !opmBits)
        remove({E::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, E::ELEMENT_FUNCTION_THERMO_OPM_BIT_COM,
                E::ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE, E::ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO,
                E::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF});
    else if (opm != psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF)
        remove({E::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO});
    if (opm != psoe_thermostat::OPM_TYPE_ON_OFF)
        remove({E::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON});
    // The fan type is split into three independent features, and one type can have two of them:
    // AUTOMAN_OFF_SPEED1_3 has automatic/manual and speed, while AUTOMAN_SWITCH has
    // automatic/manual alone.
    const bool fanAutoMan = fan == psoe_thermostat::FAN_TYPE_AUTOMAN_ONOFF
                            || fan == psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3
                            || fan == psoe_thermostat::FAN_TYPE_AUTOMAN_SWITCH;
    const bool fanSpeed = fan == psoe_thermostat::FAN_TYPE_OFF_SPEED1_3 || fan == psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3;
    const bool fanOnOff = fan == psoe_thermostat::FAN_TYPE_ONOFF || fan == psoe_thermostat::FAN_TYPE_AUTOMAN_ONOFF;
    if (!fanAutoMan)
        remove({E::ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN});
    if (!fanSpeed)
        remove({E::ELEMENT_FUNCTION_THERMO_FAN_SPEED});
    if (!fanOnOff)
        remove({E::ELEMENT_FUNCTION_THERMO_FAN_ONOFF});
    // With summer/winter, heating and cooling have a status each. Without it, the heating
    // datapoint alone carries the status and cooling goes. Without the status flag both go in
    // either case.
    if (winsum) {
        if (!heatCoolStatus)
            remove({E::ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, E::ELEMENT_FUNCTION_THERMO_COOLING_ONOFF});
    } else {
        remove({E::ELEMENT_FUNCTION_THERMO_WINSUM});
        if (heatCoolStatus)
            remove({E::ELEMENT_FUNCTION_THERMO_COOLING_ONOFF});
        else
            remove({E::ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, E::ELEMENT_FUNCTION_THERMO_COOLING_ONOFF});
    }
    // Setpoints are either absent, one shared, or one each for heating and cooling, and every
    // change between these removes what the new choice does not use.
    if (!spHeatCool)
        remove({E::ELEMENT_FUNCTION_THERMO_SP_SHARED, E::ELEMENT_FUNCTION_THERMO_SP_HEATING,
                E::ELEMENT_FUNCTION_THERMO_SP_COOLING});
    else if (sharedSp)
        remove({E::ELEMENT_FUNCTION_THERMO_SP_COOLING, E::ELEMENT_FUNCTION_THERMO_SP_HEATING});
    else
        remove({E::ELEMENT_FUNCTION_THERMO_SP_SHARED});

    // Additions.
    bool result = true;
    // Both helpers collect into `result` and run the call first, so every datapoint is attempted
    // even after a failure.
    const auto add = [&](int function, int dpt, const char *typeformat, bool command, bool status) {
        result = add_function_item(elementKey,
                                   detail(elementKey, function, dpt, QLatin1String(typeformat), command, status))
                 && result;
    };
    const auto optional = [&](int bit, int function, int dpt, const char *typeformat, bool command, bool status) {
        result = add_optional_function_item(elementKey, bit,
                                            detail(elementKey, function, dpt, QLatin1String(typeformat), command, status))
                 && result;
    };
    add(E::ELEMENT_FUNCTION_TEMPERATURE, D::KNX_DPT_9, "001", false, true);
    optional(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HUMIDITY, E::ELEMENT_FUNCTION_HUMIDITY, D::KNX_DPT_9, "007", false,
             true);
    optional(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_CALC, E::ELEMENT_FUNCTION_THERMO_SP_CALC, D::KNX_DPT_9, "001",
             false, true);
    optional(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_OFFSET, E::ELEMENT_FUNCTION_THERMO_SP_OFFSET, D::KNX_DPT_6,
             "010", true, true);
    // The shared flag may be set while setpoints are switched off altogether. The optional call
    // tests that second flag itself and then removes instead of adding.
    if (sharedSp) {
        optional(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL, E::ELEMENT_FUNCTION_THERMO_SP_SHARED,
                 D::KNX_DPT_9, "001", true, true);
    } else if (spHeatCool) {
        add(E::ELEMENT_FUNCTION_THERMO_SP_HEATING, D::KNX_DPT_9, "001", true, true);
        add(E::ELEMENT_FUNCTION_THERMO_SP_COOLING, D::KNX_DPT_9, "001", true, true);
    }
    optional(psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM, E::ELEMENT_FUNCTION_THERMO_WINSUM, D::KNX_DPT_1, "", true,
             !analog);
    if (fanAutoMan)
        add(E::ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN, D::KNX_DPT_1, "", true, true);
    // Speed can be commanded only together with automatic/manual; with the plain speed type the
    // datapoint just shows the state. The on/off fan below follows the same rule.
    if (fanSpeed)
        add(E::ELEMENT_FUNCTION_THERMO_FAN_SPEED, D::KNX_DPT_5, "", fan == psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3,
            true);
    if (fanOnOff)
        add(E::ELEMENT_FUNCTION_THERMO_FAN_ONOFF, D::KNX_DPT_1, "", fan == psoe_thermostat::FAN_TYPE_AUTOMAN_ONOFF, true);
    // At most one of these three carries the operating mode, and with no operating mode none does.
    if (opm == psoe_thermostat::OPM_TYPE_ON_OFF)
        add(E::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON, D::KNX_DPT_1, "", true, true);
    else if (analog)
        add(E::ELEMENT_FUNCTION_THERMO_OPM, D::KNX_DPT_5, "", true, true);
    else if (!noOpm)
        add(E::ELEMENT_FUNCTION_THERMO_OPM, D::KNX_DPT_20, "102", true, true);
    if (opm == psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF && opmBits)
        add(E::ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO, D::KNX_DPT_1, "", true, true);
    // Bits come in addition to the mode value. A new thermostat with the automatic mode list and
    // bits enabled gets the mode value and five bits, each with command and status, which makes 12
    // BAOS indexes for the operating mode alone.
    if (!noOpm && opmBits) {
        for (int function : {E::ELEMENT_FUNCTION_THERMO_OPM_BIT_COM, E::ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE,
                             E::ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO, E::ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF})
            add(function, D::KNX_DPT_1, "", true, !analog);
    }
    // Together with the next test this repeats the choice made in the removals: heating status
    // whenever the flag is set, cooling status only with summer/winter as well.
    if (heatCoolStatus)
        add(E::ELEMENT_FUNCTION_THERMO_HEATING_ONOFF, D::KNX_DPT_1, "", false, true);
    if (winsum && heatCoolStatus)
        add(E::ELEMENT_FUNCTION_THERMO_COOLING_ONOFF, D::KNX_DPT_1, "", false, true);
    return result;
}

// ---- generation: operations -----------------------------------------------------

bool baos_element_creation_t::generate_element(const QString &key, ps_object_element_t *element)
{
    // Fills the working set for an element and sends nothing. On success the set is ready for
    // apply_element_changes; on every failure after the start it is emptied, so no half-built set
    // can be applied.
    bool existed = false;
    bool ok = true;
    if (!init_element(key, element, existed, ok))
        return false;
    const int type = elements.value(key)->getTypeIndex();
    // The accepted types are 0 to 21 without 15, 16 and 17. A new type has to be admitted here as
    // well as described in the tables or the switch, or its generation is refused.
    const bool known = type >= 0 && type <= 21 && type != 15 && type != 16 && type != 17;
    if (!known) {
        LOG_ASYNCH(LogError, QStringLiteral("Unknown element type, aborting auto creation of item: ") + QString::number(type));
        clear_working_set();
        return false;
    }
    if (!ok || !generate_type_items(key, type, existed)) {
        clear_working_set();
        return false;
    }
    // Last step, once it is settled which of the marked datapoints stay deleted.
    prune_function_map(key);
    return true;
}

bool baos_element_creation_t::generate_element_scenario(const QString &key, ps_object_element_t *element,
                                                        ps_object_scenary_t *scenario)
{
    // For a scenario kept as a record on the panel. One with the KNX flag is turned away below,
    // since it consists of a datapoint and goes through generate_element.
    bool existed = false;
    bool ok = true;
    if (!init_element(key, element, existed, ok))
        return false;
    if (!scenario) {
        LOG_ASYNCH(LogError, QStringLiteral("Scenary is nullptr!"));
        clear_working_set();
        return false;
    }
    auto *working = qobject_cast<psoe_scenario *>(elements.value(key));
    if (!working || working->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) {
        LOG_ASYNCH(LogError, QStringLiteral("Element type is not of type sequence!"));
        clear_working_set();
        return false;
    }
    QString scenarioKey = working->getScenario_id();
    // A new scenario gets the next free numeric key, which is also written into the caller's
    // element, so that the caller knows the record its element refers to. This and the room name
    // are settled before anything is sent.
    if (scenarioKey.isEmpty()) {
        database::persistent::ps_data_t *data = panelData();
        scenarioKey = nextNumericKey(data ? data->getScenary()->getObjects().keys() : QStringList());
        if (auto *given = qobject_cast<psoe_scenario *>(element))
            given->update_scenario_id(scenarioKey, false);
        working->update_scenario_id(scenarioKey, false);
    }
    // Stores a copy, so the caller keeps ownership of the scenario it passed.
    scenaries.insert(scenarioKey, new ps_object_scenary_t(*scenario));
    const QVector<Row> scene = typeTables().value(ps_object_element_t::ELEMENT_TYPE_SCENARIO);
    const Row &row = scene.first();
    // The KNX flag is known to be clear here, so this call takes the removing path: it deletes the
    // scene datapoint left from a time when the element was a KNX scenario.
    if (ok && add_optional_function_item(key, row.flag,
                                         detail(key, row.function, row.dpt, QLatin1String(row.typeformat), row.command,
                                                row.status))) {
        prune_function_map(key);
        return true;
    }
    clear_working_set();
    return false;
}

bool baos_element_creation_t::generate_element_thermostat(const QString &key, ps_object_element_t *element,
                                                          ps_object_thermostat_t *thermostat)
{
    // Like the scenario variant, for an element with thermostat logic: the element and its
    // thermostat record are prepared together, and the datapoints hang on the record instead of
    // the element's function map.
    bool existed = false;
    bool ok = true;
    if (!init_element(key, element, existed, ok))
        return false;
    if (!thermostat) {
        LOG_ASYNCH(LogError, QStringLiteral("Thermostat is nullptr!"));
        clear_working_set();
        return false;
    }
    auto *working = qobject_cast<psoe_thermo_logic *>(elements.value(key));
    if (!working) {
        LOG_ASYNCH(LogError, QStringLiteral("Element type is not a thermo logic!"));
        clear_working_set();
        return false;
    }
    QString thermoKey = working->getThermo_id();
    // As with scenarios, a missing key is chosen here and written to both the caller's element and
    // the working copy, which must name the same record.
    if (thermoKey.isEmpty()) {
        database::persistent::ps_data_t *data = panelData();
        thermoKey = nextNumericKey(data ? data->getThermo()->getObjects().keys() : QStringList());
        if (auto *given = qobject_cast<psoe_thermo_logic *>(element))
            given->update_thermo_id(thermoKey, false);
        working->update_thermo_id(thermoKey, false);
    }
    thermostats.insert(thermoKey, new ps_object_thermostat_t(*thermostat));
    // Has to follow the insert, because the datapoints are found and bound through the working
    // thermostat record.
    if (ok && generate_thermo_logic_items(key)) {
        prune_function_map(key);
        return true;
    }
    clear_working_set();
    return false;
}

// Creates or refreshes the temperature, output, mode and setpoint datapoints of the logic and
// writes their keys into the working thermostat record. A new logic costs 1 + 2 + 2 + 2 = 7 BAOS
// indexes, and 9 with the season datapoint.
bool baos_element_creation_t::generate_thermo_logic_items(const QString &elementKey)
{
    const auto *working = qobject_cast<const psoe_thermo_logic *>(elements.value(elementKey));
    ps_object_thermostat_t *record = thermostats.value(working->getThermo_id(), nullptr);
    if (!record)
        return false;
    record->update_name(working->getName(), false);
    auto *heating = record->getThermo();
    // If the given record points to another temperature or output datapoint than the stored one,
    // the old datapoint is marked for deletion, as the new record no longer names it.
    if (std::unique_ptr<ps_object_thermostat_t> stored = thermostatOf(working->getThermo_id())) {
        const QString storedActual = stored->getThermo()->getIdActual();
        if (!storedActual.isEmpty() && storedActual != heating->getIdActual() && itemExists(storedActual))
            putItem(storedActual, nullptr);
        const QString storedOutput = stored->getThermo()->getId(type_thermostat_thermo_params_t::idoutput);
        if (!storedOutput.isEmpty() && storedOutput != heating->getId(type_thermostat_thermo_params_t::idoutput)
            && itemExists(storedOutput))
            putItem(storedOutput, nullptr);
    }
    // The same distinction as for the thermostat element: the analogue controller takes its mode
    // as DPT 5, the others as DPT 20 with format "102".
    const bool analog = working->getOpm_type() == psoe_thermostat::OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH;
    struct LogicRow
    {
        type_thermostat_thermo_params_t parameter;
        int function;
        int dpt;
        QString typeformat;
        bool command;
        bool status;
        item_flag_selection_t flags;
    };
    const item_flag_selection_t output{false, true, true, false};
    const item_flag_selection_t control{true, false, false, true};
    const LogicRow rows[] = {
        {type_thermostat_thermo_params_t::idactual, E::ELEMENT_VIRUTAL_FUNCTION_THERMO_TEMPERATURE, D::KNX_DPT_9,
         QStringLiteral("001"), false, true, baos_item_detail_from_element_t::default_item_flags()},
        {type_thermostat_thermo_params_t::idoutput, E::ELEMENT_VIRUTAL_FUNCTION_THERMO_OUTPUT, D::KNX_DPT_1,
         QStringLiteral("001"), true, true, output},
        {type_thermostat_thermo_params_t::idhvac, E::ELEMENT_VIRUTAL_FUNCTION_THERMO_OPM,
         analog ? D::KNX_DPT_5 : D::KNX_DPT_20, analog ? QString() : QStringLiteral("102"), true, true, control},
        {type_thermostat_thermo_params_t::idsetpoint, E::ELEMENT_VIRUTAL_FUNCTION_THERMO_SETPOINT, D::KNX_DPT_9,
         QStringLiteral("001"), true, true, control}};
    for (const LogicRow &row : rows) {
        // The actual temperature is kept outside the id map and has an accessor of its own; the
        // other three are read by parameter.
        QString key = row.parameter == type_thermostat_thermo_params_t::idactual ? heating->getIdActual()
                                                                               : heating->getId(row.parameter);
        // A key without a datapoint behind it is treated like an empty one and replaced. An
        // existing datapoint keeps its key, and make_function_item keeps its addresses.
        if (key.isEmpty() || !itemExists(key))
            key = nextItemKey();
        make_function_item(key, row.status, row.command,
                           detail(elementKey, row.function, row.dpt, row.typeformat, row.command, row.status, row.flags));
        // The record must learn the key even if it is unchanged in most runs, because for a new
        // datapoint this is the only place that binds it.
        heating->update_id(row.parameter, key, false);
    }
    return generate_season_item(elementKey, psoe_thermo_logic::THERMO_FLAG_ENABLE_WINSUM,
                                param(type_thermostat_thermo_params_t::idseason),
                                detail(elementKey, E::ELEMENT_VIRUTAL_FUNCTION_THERMO_WINSUM, D::KNX_DPT_1,
                                       QStringLiteral("001"), true, true, control));
}

// Handles the one optional datapoint of the logic. The record is used without a null test, since
// generate_thermo_logic_items has already checked it.
bool baos_element_creation_t::generate_season_item(const QString &elementKey, int flag, const QString &parameter,
                                                   const baos_item_detail_from_element_t &detail)
{
    const auto *working = qobject_cast<const psoe_thermo_logic *>(elements.value(elementKey));
    ps_object_thermostat_t *record = thermostats.value(working->getThermo_id(), nullptr);
    auto *heating = record->getThermo();
    QString key = heating->getId(parameter).trimmed();
    if (working->getFlag(flag)) {
        // Only an empty id gets a new key. An id whose datapoint is gone keeps its key, and the
        // datapoint is created again under it with placeholder addresses.
        if (key.isEmpty()) {
            key = nextItemKey();
            heating->update_id(parameter, key, false);
        }
        make_function_item(key, true, true, detail);
    } else if (!key.isEmpty() && itemExists(key)) {
        // Deletion and unbinding go together, so that the record sent to the panel does not name a
        // datapoint that is being deleted.
        putItem(key, nullptr);
        heating->update_id(parameter, QString(), false);
    }
    return true;
}

// Renames the datapoints of the room's members. The members themselves are only read: they do not
// enter `elements`, and only datapoints whose name really changes enter `items`.
bool baos_element_creation_t::update_room_items(const QString &elementKey)
{
    const ps_object_element_t *room = elements.value(elementKey);
    // init_name found no name for a room, so it is set here from the working copy, which has the
    // new name. Dots are still in it; rename_function_item replaces them.
    room_name = room->getName();
    const auto *asRoom = qobject_cast<const psoe_room *>(room);
    const QStringList members = asRoom ? asRoom->getElement_list() : QStringList();
    for (const QString &memberKey : members) {
        std::unique_ptr<ps_object_element_t> member = elementOf(memberKey);
        // A member key without a record is skipped and does not fail the update.
        if (!member)
            continue;
        const QVariantMap map = member->getFunction_map();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const QString itemKey = it.value().toString();
            if (itemExists(itemKey))
                rename_function_item(itemKey, it.key(), member.get());
        }
        // A thermostat logic binds its datapoints in the thermostat record, so the function map
        // walked above does not reach them.
        if (const auto *logic = qobject_cast<const psoe_thermo_logic *>(member.get())) {
            std::unique_ptr<ps_object_thermostat_t> record = thermostatOf(logic->getThermo_id());
            if (!record)
                continue;
            const auto *heating = record->getThermo();
            // Pairs each id of the record with the function whose label belongs in the name. It
            // has to cover the same five datapoints that the generation creates.
            const std::pair<QString, int> pairs[] = {
                {heating->getIdActual(), E::ELEMENT_VIRUTAL_FUNCTION_THERMO_TEMPERATURE},
                {heating->getId(type_thermostat_thermo_params_t::idoutput), E::ELEMENT_VIRUTAL_FUNCTION_THERMO_OUTPUT},
                {heating->getId(type_thermostat_thermo_params_t::idhvac), E::ELEMENT_VIRUTAL_FUNCTION_THERMO_OPM},
                {heating->getId(type_thermostat_thermo_params_t::idsetpoint), E::ELEMENT_VIRUTAL_FUNCTION_THERMO_SETPOINT},
                {heating->getId(type_thermostat_thermo_params_t::idseason), E::ELEMENT_VIRUTAL_FUNCTION_THERMO_WINSUM}};
            for (const auto &pair : pairs) {
                if (!pair.first.isEmpty())
                    rename_function_item(pair.first, ElementFunctionTable::key(pair.second), member.get());
            }
        }
    }
    return true;
}

// Builds "<room>.<element> - <function>", with dots in the first two parts replaced so that the
// separator stays unique. Room "1.Floor", element "Lamp" and label "Switch" give "1_Floor.Lamp -
// Switch".
void baos_element_creation_t::rename_function_item(const QString &itemKey, const QString &functionKey,
                                                   const ps_object_element_t *element)
{
    const QString label = ElementFunctionTable::label(ElementFunctionTable::mapKey(functionKey), element);
    room_name.replace(QLatin1Char('.'), QLatin1Char('_'));
    QString elementName = element->getName();
    elementName.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString name = QStringLiteral("%1.%2 - %3").arg(room_name, elementName, label);
    std::unique_ptr<ps_object_item_t> stored = itemOf(itemKey);
    // A datapoint that already has the right name stays out of the working set, so it is neither
    // sent nor waited for.
    if (!stored || stored->getName() == name)
        return;
    stored->setName(name);
    // `stored` is a private copy of the record, so it can be changed directly and its ownership
    // passed to the map.
    putItem(itemKey, stored.release());
}

// ---- deletion -------------------------------------------------------------------

bool baos_element_creation_t::delete_element(const QString &key)
{
    // Tested before the working set is cleared: deleting an unknown key leaves an earlier working
    // set as it was.
    if (!elementOf(key)) {
        LOG_ASYNCH(LogError, QStringLiteral("Element not exist!"));
        return false;
    }
    clear_working_set();
    // Shared by all levels of the recursion, so an element or room reached by two paths is dealt
    // with once.
    QSet<QString> handled;
    init_delete_element(key, handled);
    return true;
}

// Marks an element, its datapoints and, for a room, everything in the room for deletion. Rooms
// inside the room are followed recursively.
void baos_element_creation_t::init_delete_element(const QString &key, QSet<QString> &handled)
{
    std::unique_ptr<ps_object_element_t> stored = elementOf(key);
    if (!stored) {
        LOG_ASYNCH(LogError, QStringLiteral("Element whith key ") + key + QStringLiteral(" not exist!"));
        return;
    }
    if (handled.contains(key))
        return;
    // Entered before the members are visited. Two rooms that contain each other would otherwise
    // recurse without end.
    handled.insert(key);
    const int type = stored->getTypeIndex();
    QStringList collected{key};
    delete elements.value(key, nullptr);
    // The clone is only needed until the last loop has read its function map; that loop then
    // replaces it with null.
    elements.insert(key, stored->clone());
    if (type == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        if (const auto *logic = qobject_cast<const psoe_thermo_logic *>(stored.get()))
            delete_item_from_thermostat(logic->getThermo_id());
    } else if (type == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        QMap<QString, QStringList> roomElements;
        QStringList other;
        if (database::persistent::ps_data_t *data = panelData())
            data->getElements()->getElements(roomElements, other);
        for (const QString &memberKey : roomElements.value(key)) {
            std::unique_ptr<ps_object_element_t> member = elementOf(memberKey);
            if (!member || handled.contains(memberKey))
                continue;
            if (member->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
                // The nested room collects and marks its own members and itself, so it is not
                // added to this level's list.
                init_delete_element(memberKey, handled);
                continue;
            }
            handled.insert(memberKey);
            delete elements.value(memberKey, nullptr);
            elements.insert(memberKey, member->clone());
            collected << memberKey;
            if (const auto *logic = qobject_cast<const psoe_thermo_logic *>(member.get()))
                delete_item_from_thermostat(logic->getThermo_id());
        }
    }
    // Runs after the members are gathered, so the room and its plain elements are treated alike:
    // first their datapoints are marked, then the elements themselves.
    for (const QString &collectedKey : qAsConst(collected)) {
        ps_object_element_t *working = elements.value(collectedKey, nullptr);
        if (!working)
            continue;
        const QVariantMap map = working->getFunction_map();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            remove_function(collectedKey, working, ElementFunctionTable::mapKey(it.key()));
        delete working;
        // The null entry is the deletion request. The key has to stay in the map, since the apply,
        // the backup and the wait all go by the keys found there.
        elements.insert(collectedKey, nullptr);
    }
}

// Marks the datapoints named by the thermostat record for deletion. An unknown key is logged and
// otherwise ignored, so the deletion of the element still goes on.
void baos_element_creation_t::delete_item_from_thermostat(const QString &thermoKey)
{
    std::unique_ptr<ps_object_thermostat_t> record = thermostatOf(thermoKey);
    if (!record) {
        LOG_ASYNCH(LogError, QStringLiteral("Thermo whith key ") + thermoKey + QStringLiteral(" not exist!"));
        return;
    }
    // A copy: the record changes on the panel through its own request, so
    // that a rollback can put it back.
    const auto drop = [this](const QString &itemKey) {
        if (!itemKey.isEmpty() && itemExists(itemKey))
            putItem(itemKey, nullptr);
    };
    drop(record->getIdWindowsContact());
    record->update_id_win(QString(), false);
    auto *heating = record->getThermo();
    drop(heating->getIdActual());
    heating->update_reset_id(param(type_thermostat_thermo_params_t::idactual), false);
    // A copy of the ids, because the loop changes the record they come from.
    const QVariantMap ids = heating->getIds();
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        const QString itemKey = it.value().toString();
        drop(itemKey);
        if (!itemKey.isEmpty())
            heating->update_reset_id(itemKey, false);
    }
    items.remove(QString());
    delete thermostats.value(thermoKey, nullptr);
    // The changed record is stored, not null: this deletion takes the datapoints away and updates
    // the thermostat record, but does not remove it.
    thermostats.insert(thermoKey, record.release());
}

// ---- apply and rollback ---------------------------------------------------------

void baos_element_creation_t::backup_origin_objects()
{
    // Saves the stored state of everything in the working set. It must run before the first
    // request, as afterwards the tables may hold the new state. A record that does not exist yet
    // is saved as null, which makes a rollback delete it again.
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        // Frees what an earlier apply of the same working set saved, which the insert would
        // otherwise leak.
        delete elements_origin.value(it.key(), nullptr);
        elements_origin.insert(it.key(), elementOf(it.key()).release());
    }
    // The rooms that contained the elements are saved too, although this run sends no change for
    // them, so that a rollback can restore the rooms along with their members.
    for (auto it = elements_origin.cbegin(); it != elements_origin.cend(); ++it) {
        if (!it.value())
            continue;
        for (const QString &room : it.value()->getRooms()) {
            // Rooms in the working set are already saved in elements_origin, and several elements
            // often share a room, so both cases are skipped.
            if (room.isEmpty() || elements.contains(room) || rooms_origin.contains(room))
                continue;
            if (std::unique_ptr<ps_object_element_t> record = elementOf(room))
                rooms_origin.insert(room, record.release());
        }
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        delete items_origin.value(it.key(), nullptr);
        items_origin.insert(it.key(), itemOf(it.key()).release());
    }
    for (auto it = thermostats.cbegin(); it != thermostats.cend(); ++it) {
        delete thermostats_origin.value(it.key(), nullptr);
        thermostats_origin.insert(it.key(), thermostatOf(it.key()).release());
    }
    for (auto it = scenaries.cbegin(); it != scenaries.cend(); ++it) {
        delete scenaries_origin.value(it.key(), nullptr);
        scenaries_origin.insert(it.key(), scenaryOf(it.key()).release());
    }
}

bool baos_element_creation_t::apply_baos_index_to_items()
{
    // An empty set means that nothing was generated, or that a failed generation was cleared, and
    // is refused. Elements without datapoints are fine and need no index.
    if (elements.isEmpty())
        return false;
    if (items.isEmpty())
        return true;
    int placeholders = 0;
    // Counts addresses, not datapoints: one with both command and status open counts twice. Null
    // entries are deletions and need no address.
    for (const ps_object_item_t *item : qAsConst(items)) {
        if (!item)
            continue;
        placeholders += item->getCommand() == index_placeholder ? 1 : 0;
        placeholders += item->getStatus() == index_placeholder ? 1 : 0;
    }
    // Changes without new datapoints, such as deletions and renames, end here and do not ask the
    // model for indexes.
    if (placeholders == 0)
        return true;

    // Candidates: the indexes the element's datapoints use already.
    QStringList candidateKeys;
    // A generation puts exactly one element into the map, so the first entry is the one whose new
    // datapoints need addresses.
    const QString elementKey = elements.firstKey();
    const ps_object_element_t *element = elements.first();
    std::unique_ptr<ps_object_element_t> stored = elementOf(elementKey);
    // A thermostat logic keeps its datapoint keys in the thermostat record, other elements in
    // their function map.
    if (const auto *logic = qobject_cast<const psoe_thermo_logic *>(element ? element : stored.get())) {
        if (const ps_object_thermostat_t *record = thermostats.value(logic->getThermo_id(), nullptr)) {
            candidateKeys << record->getIdWindowsContact() << record->getThermo()->getIdActual()
                          << record->getHydro()->getIdActual();
            for (const QVariant &id : record->getThermo()->getIds())
                candidateKeys << id.toString();
            for (const QVariant &id : record->getHydro()->getIds())
                candidateKeys << id.toString();
        }
    } else if (element) {
        for (const QVariant &id : element->getFunction_map())
            candidateKeys << id.toString();
    }
    QStringList candidates;
    for (const QString &key : qAsConst(candidateKeys)) {
        const ps_object_item_t *item = items.value(key, nullptr);
        if (key.isEmpty() || !item)
            continue;
        for (const QString &index : {item->getStatus(), item->getCommand()}) {
            if (!index.trimmed().isEmpty() && index != index_placeholder)
                candidates << index;
        }
    }

    ItemStore *store = DbMan::getInstance()->getItem_store();
    const QStringList indexes = store ? store->getModel()->getNextBaosIndexes(placeholders, true, candidates)
                                      : QStringList();
    // All or nothing: with fewer indexes than asked for, no datapoint has been touched yet, and
    // the apply fails before anything is sent.
    if (indexes.size() != placeholders) {
        LOG_ASYNCH(LogError, QStringLiteral("Not possible to generate items, since not possible to get %1 free BAOS index values")
                                 .arg(placeholders));
        return false;
    }
    // Uses the same map and the same tests as the count above, so `position` cannot run past the
    // list. With indexes 20, 21, 22, a first datapoint with both addresses open gets command 20
    // and status 21, and a second with only its status open gets 22.
    int position = 0;
    for (ps_object_item_t *item : qAsConst(items)) {
        if (!item)
            continue;
        if (item->getCommand() == index_placeholder)
            item->update_command(indexes.at(position++), false);
        if (item->getStatus() == index_placeholder)
            item->update_status(indexes.at(position++), false);
        // make_item may have copied the placeholder into the feedback, so it is derived again from
        // the final addresses by the same rule: status first, else command.
        item->update_feedback(item->getStatus().trimmed().isEmpty() ? item->getCommand() : item->getStatus(), false);
    }
    return true;
}

namespace {

// Waits until the table holds every working record (a null record: until
// the key is gone). `same` compares a working record with the table's.
template<class Record, class Table>
bool waitForTable(const QMap<QString, Record *> &working, const std::function<Table *()> &table,
                  const std::function<bool(const Record *, const Record *)> &same, int timeout)
{
    if (working.isEmpty())
        return true;
    // Keeps the keys already confirmed across polls. Once a record has been seen as wanted it is
    // not compared again, so a later change to it does not hold up the wait.
    QSet<QString> done;
    return baos_wait_t::until(
        [&] {
            // Fetched on every poll, since the database may be absent for a while; that counts as
            // "not yet", not as a failure.
            Table *current = table();
            if (!current)
                return false;
            // Held for one pass only and released between polls, so that the table can be updated
            // while this waits.
            QMutexLocker locker(current->lock());
            for (auto it = working.cbegin(); it != working.cend(); ++it) {
                if (done.contains(it.key()))
                    continue;
                const Record *stored = current->list(it.key());
                // For a deletion the key has to be gone; for a change the record has to exist and
                // match.
                const bool ok = it.value() ? stored && same(it.value(), stored) : !stored;
                if (!ok)
                    return false;
                done.insert(it.key());
            }
            return true;
        },
        timeout);
}

// Turns a getter of the database into a function that can be called on each poll, so no table
// pointer is kept between polls.
template<class Table>
std::function<Table *()> tableOf(Table *(database::persistent::ps_data_t::*get)() const)
{
    return [get]() -> Table * {
        database::persistent::ps_data_t *data = panelData();
        return data ? (data->*get)() : nullptr;
    };
}

void failedWait(const QString &message)
{
    ::utility::logs::classlogs::getInstance()->log_asynch(message, LogError, QStringLiteral("check_apply_to_database"),
                                                          QStringLiteral("db/baos/baos_element_creation_t"), __LINE__);
}

} // namespace

// This and the three checks below differ only in the table, the map and the comparison. With
// nothing of its kind in the working set, a check succeeds at once; on a timeout it logs and
// returns false.
bool baos_element_creation_t::check_apply_to_database_items(int timeout)
{
    const bool ok = waitForTable<ps_object_item_t, database::persistent::dbs::ps_items_t>(
        items, tableOf(&database::persistent::ps_data_t::getItems),
        [](const ps_object_item_t *a, const ps_object_item_t *b) { return a->compare(const_cast<ps_object_item_t *>(b)); },
        timeout);
    if (!ok)
        failedWait(QStringLiteral("Unable to apply items to database!"));
    return ok;
}

bool baos_element_creation_t::check_apply_to_database_thermo(int timeout)
{
    const bool ok = waitForTable<ps_object_thermostat_t, database::persistent::dbs::ps_thermo_t>(
        thermostats, tableOf(&database::persistent::ps_data_t::getThermo),
        [](const ps_object_thermostat_t *a, const ps_object_thermostat_t *b) { return a->compare(b); }, timeout);
    if (!ok)
        failedWait(QStringLiteral("Unable to apply thermostat to database!"));
    return ok;
}

bool baos_element_creation_t::check_apply_to_database_scenary(int timeout)
{
    const bool ok = waitForTable<ps_object_scenary_t, database::persistent::dbs::ps_scenary_t>(
        scenaries, tableOf(&database::persistent::ps_data_t::getScenary),
        [](const ps_object_scenary_t *a, const ps_object_scenary_t *b) { return a->compare(b); }, timeout);
    if (!ok)
        failedWait(QStringLiteral("Unable to apply scenary to database!"));
    return ok;
}

bool baos_element_creation_t::check_apply_to_database_elements(int timeout)
{
    const bool ok = waitForTable<ps_object_element_t, database::persistent::dbs::ps_elements_t>(
        elements, tableOf(&database::persistent::ps_data_t::getElements),
        [](const ps_object_element_t *a, const ps_object_element_t *b) {
            return a->compare(const_cast<ps_object_element_t *>(b), false, false);
        },
        timeout);
    if (!ok)
        failedWait(QStringLiteral("Unable to apply elements to database!"));
    return ok;
}

bool baos_element_creation_t::apply_element_changes()
{
    // The order matters: the stored state is saved first, then addresses are assigned, and only
    // then is anything sent. If the indexes run out, the database has not been changed.
    backup_origin_objects();
    if (!apply_baos_index_to_items())
        return false;
    database::persistent::ps_data_t *data = panelData();
    if (!data)
        return false;
    // Set before the first request, because from here on the panel may have taken part of the
    // change even if the wait fails, and a rollback is then needed.
    sent = true;
    // A null value asks for deletion. Datapoints go first and elements last, so that a record is
    // requested after those it names.
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        data->getItems()->requestSetItem(it.key(), it.value());
    for (auto it = thermostats.cbegin(); it != thermostats.cend(); ++it)
        data->getThermo()->requestSetThermo(it.key(), it.value());
    for (auto it = scenaries.cbegin(); it != scenaries.cend(); ++it)
        data->getScenary()->requestSetScenary(it.key(), it.value());
    for (auto it = elements.cbegin(); it != elements.cend(); ++it)
        data->getElements()->requestSetElement(it.key(), it.value());

    // For a deletion the entry is null, so the name comes from the saved original. With several
    // elements it is the first by key.
    const ps_object_element_t *element = elements.isEmpty() ? nullptr : elements.first();
    const QString name = element ? element->getName() : elements_origin.isEmpty() || !elements_origin.first()
                                                              ? QString()
                                                              : elements_origin.first()->getName();
    // Held in a named object, so that it lasts through all the waits below until the function
    // returns.
    const baos_wait_t::scope_t screen(
        QCoreApplication::translate("DbMan", "Writing \"%1\" and its datapoints to the panel...",
                                    "Visualization::Loading::Text - A BAOS element and its datapoints are written")
            .arg(name));
    // Stops at the first table that is not confirmed. Each check has the full timeout, so in the
    // worst case the waits add up to about four times ApplyTimeoutMs.
    const bool confirmed = check_apply_to_database_items(ApplyTimeoutMs)
                           && check_apply_to_database_thermo(ApplyTimeoutMs)
                           && check_apply_to_database_scenary(ApplyTimeoutMs)
                           && check_apply_to_database_elements(ApplyTimeoutMs);
    if (!confirmed) {
        if (DbMan *dbman = DbMan::existingInstance())
            emit dbman->dbMsg(
                QCoreApplication::translate("DbMan", "Change not confirmed",
                                            "Visualization::Popup::Title - The panel did not confirm a BAOS element change"),
                QCoreApplication::translate(
                    "DbMan",
                    "The panel did not confirm the change of \"%1\" and its datapoints within %2 seconds. The "
                    "previous state is being restored.",
                    "Visualization::Popup::Text - The panel did not confirm a BAOS element change")
                    .arg(name)
                    .arg(ApplyTimeoutMs / 1000),
                NetMan::MSG_LEVEL_WARNING);
    }
    return confirmed;
}

void baos_element_creation_t::rollback_element_changes()
{
    // Nothing left when nothing was sent: the database is as it was.
    database::persistent::ps_data_t *data = panelData();
    // Guards against sending originals when the apply failed before its first request, or was
    // never called.
    if (!data || !sent)
        return;
    // Null originals delete what the change created. The requests are only sent: unlike the apply,
    // the rollback does not wait until the database shows them.
    for (auto it = elements_origin.cbegin(); it != elements_origin.cend(); ++it)
        data->getElements()->requestSetElement(it.key(), it.value());
    // Rooms follow the elements, so that the members they list have been requested before them.
    for (auto it = rooms_origin.cbegin(); it != rooms_origin.cend(); ++it)
        data->getElements()->requestSetElement(it.key(), it.value());
    for (auto it = items_origin.cbegin(); it != items_origin.cend(); ++it)
        data->getItems()->requestSetItem(it.key(), it.value());
    for (auto it = thermostats_origin.cbegin(); it != thermostats_origin.cend(); ++it)
        data->getThermo()->requestSetThermo(it.key(), it.value());
    for (auto it = scenaries_origin.cbegin(); it != scenaries_origin.cend(); ++it)
        data->getScenary()->requestSetScenary(it.key(), it.value());
}

bool baos_element_creation_t::generate_element_and_apply_to_database(ps_object_element_t *element, const QString &key,
                                                                     bool rollback)
{
    // A failed generation has sent nothing, so it returns without a rollback whatever `rollback`
    // says. The caller keeps ownership of `element`, as the working set holds a clone.
    if (!generate_element(key, element)) {
        LOG_ASYNCH(LogError, QStringLiteral("Error to generate element..."));
        return false;
    }
    if (apply_element_changes())
        return true;
    LOG_ASYNCH(LogError, QStringLiteral("Error to apply in database..."));
    // Without `rollback` the panel may be left with part of the change; the originals stay in this
    // object until the next generation, deletion or destruction.
    if (rollback) {
        LOG_ASYNCH(LogError, QStringLiteral("Unable to create elements .... roolback"));
        rollback_element_changes();
    } else {
        LOG_ASYNCH(LogError, QStringLiteral("Roolback disable"));
    }
    return false;
}

bool baos_element_creation_t::delete_element_and_apply_to_database(const QString &key, bool rollback)
{
    // The counterpart for deletions, with the same steps: nothing is sent if the element is
    // unknown, and a rollback sends the element, its members, rooms and datapoints again from the
    // saved records.
    if (!delete_element(key)) {
        LOG_ASYNCH(LogError, QStringLiteral("Error to delete element..."));
        return false;
    }
    if (apply_element_changes())
        return true;
    LOG_ASYNCH(LogError, QStringLiteral("Error to apply in database..."));
    if (rollback) {
        LOG_ASYNCH(LogError, QStringLiteral("Unable to delete elements .... roolback"));
        rollback_element_changes();
    } else {
        LOG_ASYNCH(LogError, QStringLiteral("Roolback disable"));
    }
    return false;
}
