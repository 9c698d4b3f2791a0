/*
 * Looks for BAOS datapoints without a driver, with doubled object indexes, with wrong names or
 * without users, and for elements with shared datapoints or empty function maps, and sends repairs
 * through the item and element stores. process_check_repair() first runs the item and element
 * passes, which send repairs one by one. It then runs the name and orphan passes on a working map
 * and sends the differences together. A repair is a copy, and it counts as confirmed when the
 * panel's table holds an equal record. Waiting runs the event loop, so table locks are released
 * before a wait and `runActive` keeps a second run out.
 */
#include "baos_check_repair.h"

#include "BaosElementRoad.h"
#include "DbMan.h"
#include "DriverModelBaos.h"
#include "DriverStore.h"
#include "ElementFunctionTable.h"
#include "ElementStore.h"
#include "Info.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "NetMan.h"
#include "baos_item_detail_from_element_t.h"
#include "baos_wait_t.h"
#include "classlogs.h"

#include "database_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_notify_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/dbs/ps_storage_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/dbs/ps_scenary_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QVector>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

using database::persistent::objects::ps_elements_map;
using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;

namespace {

constexpr int LogException = ::utility::logs::LOG_LEVEL_EXCEPTION;
constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;
constexpr int LogInfo = ::utility::logs::LOG_LEVEL_INFO;
// How long one repair may wait for the panel's answer.
constexpr int RepairTimeoutMs = 10000;
// process_items() gives datapoints without a driver to the BAOS driver of this key, and only when
// the driver list contains it.
const QString BaosBusKey = QStringLiteral("1");

// True from the start of process_check_repair() to its end. The waits run the event loop, so
// another call can arrive while the first is still on the stack. It is a plain bool, so the run
// and those who ask for it belong on one thread.
bool runActive = false;

// Holds the loading screen of the current run between its waits. awaitRepair() fills it at the
// first wait and the end of the run empties it, so a run that has nothing to wait for shows no
// screen.
std::unique_ptr<baos_wait_t::scope_t> &runScreen()
{
    static std::unique_ptr<baos_wait_t::scope_t> screen;
    return screen;
}

void logLine(int level, const QString &text, const char *module)
{
    ::utility::logs::classlogs::getInstance()->log_asynch(text, level, QString::fromLatin1(module),
                                                          QStringLiteral("db/baos/baos_check_repair"), 0);
}

// The switch between reporting and repairing: without this mode process_items() only logs
// datapoints without a driver, and the element, name and orphan passes return before they look at
// anything.
bool ideOnly()
{
    return Info::getInstance()->getAppIdeOnlyMode();
}

// Null while there is no database. The conditions polled during a wait call this anew each time
// and do not keep the pointer, because events that run in between may change the database.
database::persistent::ps_data_t *panelData()
{
    database::database_t *db = NetMan::getInstance()->database;
    return db ? db->getPersistent()->getData() : nullptr;
}

// An object index: a non-empty text that is a base-10 integer.
bool isIndex(const QString &text)
{
    if (text.isEmpty())
        return false;
    // "17" passes; "1/2/3" does not, nor does a number that overflows an int, such as
    // "4294967296". A sign is accepted by toInt().
    bool ok = false;
    text.toInt(&ok, 10);
    return ok;
}

// Runs the event loop until `done` or the repair time-out, with the
// loading screen up (one screen for a whole run).
bool awaitRepair(const std::function<bool()> &done)
{
    // These are free functions without a tr() of their own, so the translation context is given by
    // name. It must stay the same as in the translation files, or the text appears untranslated.
    const QString description = QCoreApplication::translate(
        "DbMan", "Checking and repairing the BAOS datapoints...",
        "Visualization::Loading::Text - The BAOS check and repair sends its repairs");
    // Used when a pass is called on its own, outside a run: the screen then lasts for this one
    // wait and closes on return. In a run the shared screen stays up, so it does not close and
    // open between two repairs.
    std::unique_ptr<baos_wait_t::scope_t> local;
    if (runActive) {
        if (!runScreen())
            runScreen() = std::make_unique<baos_wait_t::scope_t>(description);
    } else {
        local = std::make_unique<baos_wait_t::scope_t>(description);
    }
    return baos_wait_t::until(done, RepairTimeoutMs);
}

// Whether the item table holds a record equal to `item` under `key` (null:
// holds no record of the key).
bool tableHolds(const QString &key, const ps_object_item_t *item)
{
    // Without a database nothing is confirmed, not even a removal, although the record is then not
    // to be found either.
    database::persistent::ps_data_t *data = panelData();
    if (!data)
        return false;
    auto *table = data->getItems();
    QMutexLocker locker(table->lock());
    const ps_object_item_t *stored = table->list(key);
    // The const_cast is there because compare() takes a pointer to a non-const item. With a null
    // `item` the answer is true once the key has no record, which is how a removal is confirmed.
    return item ? stored && stored->compare(const_cast<ps_object_item_t *>(item)) : !stored;
}

// Sends one item and waits for the database to hold it; false when it was
// not sent or not confirmed in time (logged).
bool sendItem(const QString &key, ps_object_item_t *item, const char *module)
{
    // A missing store or a refused request returns at once, without a wait: an answer would never
    // come, and the user would look at the loading screen for the full ten seconds.
    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (!store || !store->request_set_item(key, item))
        return false;
    // The condition refers to `key` and `item` and is evaluated again while events run. The caller
    // must therefore own both until this function returns.
    if (awaitRepair([&] { return tableHolds(key, item); }))
        return true;
    logLine(LogError,
            QStringLiteral("No answer of the panel for item with key: \"%1\" within %2 ms, stopping the repair")
                .arg(key)
                .arg(RepairTimeoutMs),
            module);
    return false;
}

// The database's thermostat or scenario record an element is written
// with, as a copy; null when it needs none.
std::unique_ptr<QObject> sideObjectOf(const ps_object_element_t *element)
{
    database::persistent::ps_data_t *data = panelData();
    if (!data || !element)
        return nullptr;
    // A thermostat element ends in this branch, with or without a record, and is not tried as a
    // scenario.
    if (const auto *logic = qobject_cast<const psoe_thermo_logic *>(element)) {
        auto *table = data->getThermo();
        QMutexLocker locker(table->lock());
        // The copy is made while the table is locked, since the record belongs to the table and
        // may change or go once the lock is released.
        if (const ps_object_thermostat_t *record = table->list(logic->getThermo_id()))
            return std::make_unique<ps_object_thermostat_t>(*record);
        return nullptr;
    }
    // A scenario flagged as a KNX scenario has no record to bring along, so it falls through to
    // null.
    if (const auto *scenario = qobject_cast<const psoe_scenario *>(element);
        scenario && !scenario->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO)) {
        auto *table = data->getScenary();
        QMutexLocker locker(table->lock());
        if (const ps_object_scenary_t *record = table->list(scenario->getScenario_id()))
            return std::make_unique<ps_object_scenary_t>(*record);
    }
    return nullptr;
}

bool needsSideObject(const ps_object_element_t *element)
{
    // Must name the same kinds of element as sideObjectOf(). That function returns null both when
    // no record is needed and when one is missing; this test lets sendElement() tell the two
    // apart.
    const int type = element->getTypeIndex();
    return type == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC
        || (type == ps_object_element_t::ELEMENT_TYPE_SCENARIO
            && !element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO));
}

// Sends a copy of an element and waits for it (in KNX BAOS mode the
// element workflow waits itself); false when nothing was confirmed.
bool sendElement(const QString &key, ps_object_element_t *copy, const char *module)
{
    ElementStore *store = DbMan::getInstance()->getElement_store();
    if (!store || !copy)
        return false;
    // Owned here and lent to the request as a plain pointer; it is destroyed when this function
    // returns.
    std::unique_ptr<QObject> side = sideObjectOf(copy);
    // An element that needs a thermostat or scenario record is not sent without it, and the log
    // tells which element was held back.
    if (needsSideObject(copy) && !side) {
        logLine(LogError,
                QStringLiteral("Element with key \"%1\" not sent: its thermostat or scenario record is missing").arg(key),
                module);
        return false;
    }
    if (!store->request_set_element(key, copy, side.get()))
        return false;
    // In this mode true means that the store accepted the request, which includes the workflow's
    // own wait, so no second wait follows.
    if (Info::getAppKnxBaosMode() && BaosElementRoad::hasFactory())
        return true;
    const bool confirmed = awaitRepair([&] {
        database::persistent::ps_data_t *data = panelData();
        if (!data)
            return false;
        auto *table = data->getElements();
        QMutexLocker locker(table->lock());
        const ps_object_element_t *stored = table->list(key);
        // A key without a record counts as not yet confirmed. `copy` is read at each poll and has
        // to outlive the wait.
        return stored && stored->compare(copy, false, false);
    });
    if (!confirmed)
        logLine(LogError,
                QStringLiteral("No answer of the panel for element with key: \"%1\" within %2 ms").arg(key).arg(RepairTimeoutMs),
                module);
    return confirmed;
}

template<class Body>
bool guarded(const char *module, Body body)
{
    // Standard exceptions, thrown QStrings and thrown C strings end the pass with a log line, and
    // the caller goes on with its next step. An exception of another type is not caught here and
    // leaves the function.
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        logLine(LogException, QStringLiteral("Handling exception: ") + QString::fromLocal8Bit(e.what()), module);
    } catch (const QString &text) {
        logLine(LogException, QStringLiteral("Handling exception: ") + text, module);
    } catch (const char *text) {
        logLine(LogException, QStringLiteral("Handling exception: ") + QString::fromLocal8Bit(text), module);
    }
    return false;
}

// Whether an empty function map is a finding for an element.
bool emptyMapIsFinding(const ps_object_element_t *element)
{
    const int type = element->getTypeIndex();
    const bool lock = element->getFlag(ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI);
    switch (type) {
    case ps_object_element_t::ELEMENT_TYPE_ROOM:
    case ps_object_element_t::ELEMENT_TYPE_PAGE:
    case ps_object_element_t::ELEMENT_TYPE_PLACEHOLDER:
    case ps_object_element_t::ELEMENT_TYPE_UNKNOWN:
        return false;
    // These types may have an empty map. Only with the lock option on is an entry expected, and
    // then its absence is a finding.
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
    case 15:
    case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC:
        return lock;
    // An ordinary scenario is written with a scenario record of its own, see sideObjectOf(), so
    // its map may be empty. A KNX scenario has no such record and needs its map, as does one with
    // the lock option on.
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        return element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO) || lock;
    // A type that is not listed above is expected to have functions, so a new type without any
    // needs a case here, or it is sent for repair at each check.
    default:
        return true;
    }
}

// In a datapoint's name a dot separates the room from the element, so dots inside either name are
// replaced: room "1.OG" and element "Lamp" become "1_OG.Lamp". The text is taken by value, which
// leaves the caller's string as it was.
QString underscored(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('_'));
}

// Item keys a persistent section names: "@item" targets (steps, actions,
// status-bar functions), "@item[<key>]" in texts (rules, notifications),
// and the datapoint fields of the clock, the presence simulation, the smart
// button and the thermostats.
void collectReferences(const QJsonValue &value, bool thermo, QSet<QString> &keys)
{
    // One text may name several datapoints, and blanks inside the brackets are cut off: "@item[12]
    // > @item[ 7 ]" gives "12" and "7".
    static const QRegularExpression itemPattern(QStringLiteral("@item\\[([^\\]]*)\\]"));
    // Fields whose text is itself a datapoint key. process_item_orphans() removes what is not
    // found by this search, so a new field that names a datapoint has to be added here, or its
    // datapoint is taken for an orphan.
    static const QStringList itemFields{QStringLiteral("idactual"),          QStringLiteral("id_win"),
                                        QStringLiteral("idItem"),            QStringLiteral("id_item_time"),
                                        QStringLiteral("id_item_date"),      QStringLiteral("id_item_datetime"),
                                        QStringLiteral("id_item_listen_index"), QStringLiteral("id_item_rgb")};
    if (value.isString()) {
        auto matches = itemPattern.globalMatch(value.toString());
        while (matches.hasNext())
            keys.insert(matches.next().captured(1).trimmed());
        return;
    }
    if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            collectReferences(entry, thermo, keys);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    // An action such as {"type": "@item", "id": "12"} gives "12". The members are still searched
    // below, because steps can be nested in one another.
    if (object.value(QStringLiteral("type")).toString() == QLatin1String("@item"))
        keys.insert(object.value(QStringLiteral("id")).toString());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // A listed field that does not hold a text is not dropped: it goes on to the last branch
        // and is searched like other values.
        if (itemFields.contains(it.key()) && it.value().isString()) {
            keys.insert(it.value().toString());
        } else if (thermo && it.key() == QLatin1String("items") && it.value().isObject()) {
            // In the thermostat section the values of "items" are datapoint keys, whatever their
            // names: {"a": "5", "b": "6"} gives "5" and "6". In the other sections a member called
            // "items" is searched in the ordinary way, which is why the flag exists.
            const QJsonObject ids = it.value().toObject();
            for (auto id = ids.constBegin(); id != ids.constEnd(); ++id)
                keys.insert(id.value().toString());
        } else {
            collectReferences(it.value(), thermo, keys);
        }
    }
}

} // namespace

bool baos_check_repair_running()
{
    return runActive;
}

QSet<QString> baos_referenced_item_keys()
{
    QSet<QString> keys;
    database::persistent::ps_data_t *data = panelData();
    if (!data)
        return keys;
    // One lock spans all the sections, so the keys come from a single state of the data. The
    // function maps of the elements are not read here; process_item_orphans() adds them itself.
    QMutexLocker locker(NetMan::getInstance()->database->getPersistent()->dataLock());
    collectReferences(data->getScenary()->toJson(), false, keys);
    collectReferences(data->getSchedulers()->toJson(), false, keys);
    collectReferences(data->getRules()->toJson(), false, keys);
    collectReferences(data->getNotify()->toJson(), false, keys);
    collectReferences(data->getThermo()->toJson(), true, keys);
    collectReferences(data->getDrivers()->toJson(), false, keys);
    collectReferences(data->getStorage()->toJson(), false, keys);
    collectReferences(data->getSmartbutton()->toJson(), false, keys);
    collectReferences(data->getPresencesimulation()->toJson(), false, keys);
    // Fields that are not set, and "@item[]" in a text, leave an empty key in the set; it names no
    // datapoint.
    keys.remove(QString());
    return keys;
}

// ---- items ----------------------------------------------------------------------

void process_items()
{
    const char *const module = "process_items";
    logLine(LogInfo, QStringLiteral("Start BAOS check: items"), module);
    guarded(module, [module] {
        DbMan *dbman = DbMan::getInstance();
        ItemStore *store = dbman->getItem_store();
        if (!store)
            return;
        ItemModel *model = store->getModel();
        DriverStore *drivers = dbman->getDriver_store();
        // Looked up once for the whole pass. Without the driver of this key a datapoint that lacks
        // a driver is logged but not changed, as it would point to a driver that does not exist.
        const bool busOne = drivers && drivers->getModelbaos()->getKeyList().contains(BaosBusKey);
        const QString driverId = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, BaosBusKey);
        const QStringList keys = model->getKeyList();
        // The fields the check reads, taken under the table's lock at once;
        // a repair copies its item afresh.
        struct Fields
        {
            QString key;
            bool driver = false;
            QString status;
            QString command;
        };
        QVector<Fields> fields;
        fields.reserve(keys.size());
        if (database::persistent::ps_data_t *data = panelData()) {
            auto *table = data->getItems();
            QMutexLocker locker(table->lock());
            for (const QString &key : keys) {
                if (const ps_object_item_t *item = table->list(key))
                    fields.push_back({key, !item->getIdDriver().isEmpty(), item->getStatus(), item->getCommand()});
            }
        }
        // Indexes met so far, from status and command of all datapoints together, since both draw
        // on the same range. The first datapoint in key order of the list keeps an index, and
        // later ones are given a new one.
        QSet<QString> seen;
        QMap<QString, QPair<QString, QString>> repairs;
        // Set when a repair got through to no confirmation. From then on this pass sends nothing
        // more, neither drivers nor indexes, so a silent panel costs one time-out and not one per
        // datapoint. The check itself goes on and logs its findings.
        bool stopped = false;
        for (const Fields &entry : qAsConst(fields)) {
            const QString &key = entry.key;
            if (!entry.driver) {
                logLine(LogError,
                        QStringLiteral("Found item with missing driver information, item with key: \"%1\"").arg(key),
                        module);
                std::unique_ptr<ps_object_item_t> item(model->getCopyByKey(key, false));
                if (busOne && item) {
                    item->setProperty("id_driver", driverId);
                    if (ideOnly() && !stopped) {
                        logLine(LogInfo,
                                QStringLiteral("Repairing driver information for item with key: \"%1\" setting "
                                               "id_driver: \"%2\"")
                                    .arg(key, driverId),
                                module);
                        if (!sendItem(key, item.get(), module))
                            stopped = true;
                    }
                }
            }
            // The search for doubled indexes serves only the repair below and is skipped where
            // that would not run.
            if (!Info::getAppIdeDbRepairCheckBaosIndexEnabled() || !ideOnly())
                continue;
            QString duplicateCommand;
            QString duplicateStatus;
            // Status goes first, so if both fields of one datapoint hold the same index, the
            // command is the one replaced. Example: datapoint A has status 10 and command 11, B
            // has status 12 and command 11. After A the set holds 10 and 11; for B, 12 is new and
            // 11 is found, so only B's command is listed.
            for (const auto &[text, duplicate] :
                 {std::pair<const QString *, QString *>{&entry.status, &duplicateStatus},
                  std::pair<const QString *, QString *>{&entry.command, &duplicateCommand}}) {
                // Empty fields and texts that are no number are no object index and cannot
                // collide.
                if (!isIndex(*text))
                    continue;
                if (seen.contains(*text)) {
                    *duplicate = *text;
                    logLine(LogWarning,
                            QStringLiteral("Found multiple BOAS object index \"%1\", adding to repair list").arg(*text),
                            module);
                } else {
                    seen.insert(*text);
                }
            }
            // The pair is in the order command, status, and an empty half means that this field
            // keeps its index. The repair loop below relies on that order.
            if (!duplicateCommand.isEmpty() || !duplicateStatus.isEmpty())
                repairs.insert(key, {duplicateCommand, duplicateStatus});
        }

        if (!Info::getAppIdeDbRepairCheckBaosIndexEnabled() || !ideOnly() || repairs.isEmpty())
            return;
        logLine(LogInfo, QStringLiteral("Start BAOS repair: multiple object indexes"), module);
        for (auto it = repairs.cbegin(); it != repairs.cend() && !stopped; ++it) {
            std::unique_ptr<ps_object_item_t> item(model->getCopyByKey(it.key(), false));
            if (!item)
                continue;
            const bool command = !it.value().first.isEmpty();
            const bool status = !it.value().second.isEmpty();
            // One new index for each doubled field, so 1 or 2.
            const int count = (command ? 1 : 0) + (status ? 1 : 0);
            const QStringList indexes = model->getNextBaosIndexes(count, true, QStringList());
            // With too few free indexes the whole loop ends, and the datapoints still on the list
            // keep what they have. Nothing has been changed in this one yet, so no half repair is
            // sent.
            if (indexes.size() < count) {
                logLine(LogError,
                        QStringLiteral("Not possible to repair BAOS indexes due to not enough free BAOS idnexes, aborting!"),
                        module);
                break;
            }
            // Hands out the indexes in turn: with 40 and 41 and both fields doubled, the command
            // gets 40 and the status 41; with only the status doubled, the status gets 40.
            int next = 0;
            if (command)
                item->setProperty("command", indexes.at(next++));
            if (status)
                item->setProperty("status", indexes.at(next++));
            // Has to come after the two fields are set, because it copies the new value: the
            // status, or the command for a datapoint without a status.
            item->setProperty("feedback", item->getStatus().isEmpty() ? item->getCommand() : item->getStatus());
            logLine(LogWarning,
                    QStringLiteral("Repaired multiple BAOS object indexes for item with key: \"%1\", command: \"%2\", "
                                   "status: \"%3\"")
                        .arg(it.key(), item->getCommand(), item->getStatus()),
                    module);
            if (!ideOnly())
                continue;
            logLine(LogInfo, QStringLiteral("Waiting for update request response for item with key: \"%1\"").arg(it.key()),
                    module);
            // Each repair is awaited before the next round, which asks the model for free indexes
            // again and should find the ones just given away taken.
            if (!sendItem(it.key(), item.get(), module))
                stopped = true;
        }
        logLine(LogInfo, QStringLiteral("Done BAOS repair: multiple object indexes"), module);
    });
    logLine(LogInfo, QStringLiteral("Done BAOS check: items"), module);
}

// ---- elements -------------------------------------------------------------------

void process_elements()
{
    const char *const module = "process_elements";
    if (!Info::getAppIdeDbRepairCheckFuncMapItemIndexEnabled() || !ideOnly())
        return;
    logLine(LogInfo, QStringLiteral("Start BAOS check: elements"), module);
    guarded(module, [module] {
        DbMan *dbman = DbMan::getInstance();
        ElementStore *store = dbman->getElement_store();
        ItemStore *itemStore = dbman->getItem_store();
        if (!store || !itemStore)
            return;
        const ps_elements_map elements = store->getObjects_list();
        // Maps a datapoint key to the elements that use it. If elements 3 and 7 both name
        // datapoint 20, the entry grows from 3 to 3 and 7, and 20 goes into `shared`. Repairs
        // begin after the loop, when the lists are complete.
        QHash<QString, QStringList> usage;
        QStringList shared;
        QStringList empty;
        for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
            const ps_object_element_t *element = it.value();
            if (!element)
                continue;
            const QVariantMap map = element->getFunction_map();
            // An empty map has no datapoints to count, so the element is at most noted for the
            // second repair and then left.
            if (map.isEmpty()) {
                if (emptyMapIsFinding(element)) {
                    logLine(LogWarning, QStringLiteral("Found empty function map in element with key: \"%1\"").arg(it.key()),
                            module);
                    if (!empty.contains(it.key()))
                        empty << it.key();
                }
                continue;
            }
            for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
                const QString itemKey = entry.value().toString();
                if (!isIndex(itemKey))
                    continue;
                auto found = usage.find(itemKey);
                if (found == usage.end()) {
                    usage.insert(itemKey, {it.key()});
                    continue;
                }
                // An element that names the datapoint under two functions is listed once, yet the
                // datapoint still counts as used more than once.
                if (!found->contains(it.key()))
                    found->append(it.key());
                logLine(LogWarning,
                        QStringLiteral("Found item key \"%1\" used multiple times. Not alloewd in BAOS mode, adding to "
                                       "repair list")
                            .arg(itemKey),
                        module);
                if (!shared.contains(itemKey))
                    shared << itemKey;
            }
        }

        if (!shared.isEmpty()) {
            logLine(LogInfo, QStringLiteral("Start BAOS repair: item key multiple use"), module);
            for (const QString &itemKey : qAsConst(shared)) {
                std::unique_ptr<ps_object_item_t> item(itemStore->getModel()->getCopyByKey(itemKey, false));
                if (!item)
                    continue;
                QStringList users = usage.value(itemKey);
                // The element that keeps the datapoint: the first user whose room and element name
                // occur in the datapoint's name.
                QString owner;
                for (const QString &elementKey : qAsConst(users)) {
                    const ps_object_element_t *element = store->getElement(elementKey);
                    // An element without a room, or with a room the store does not have, gives no
                    // room name to compare and cannot become the owner.
                    if (!element || element->getRooms().isEmpty() || !store->getElement(element->getRooms().first()))
                        continue;
                    const QString room = baos_item_detail_from_element_t::check_room_name(element);
                    const QString name = baos_item_detail_from_element_t::get_element_name(element);
                    // Two spellings are tried. For room "1.OG" and element "Lamp.A" the first is
                    // "1_OG.Lamp_A", with dots replaced in both names, and the second
                    // "1OG.Lamp.A", with dots removed from the room only.
                    const QString first = QStringLiteral("%1.%2").arg(underscored(room), underscored(name));
                    const QString second = QStringLiteral("%1.%2").arg(QString(room).remove(QLatin1Char('.')), name);
                    if (item->getName().contains(first) || item->getName().contains(second)) {
                        owner = elementKey;
                        break;
                    }
                }
                // The owner is taken off the list, and those that remain lose the datapoint. If no
                // name fitted, no element is spared.
                users.removeAll(owner);
                for (const QString &elementKey : qAsConst(users)) {
                    ps_object_element_t *element = store->getElement(elementKey);
                    if (!element)
                        continue;
                    // The store's element changes when the panel reports
                    // the change; the repair works on a copy.
                    std::unique_ptr<ps_object_element_t> copy(store->createElementFrom(element));
                    if (!copy)
                        continue;
                    QVariantMap map = copy->getFunction_map();
                    QString functionKey;
                    // Finds the function under which the element names the datapoint; the search
                    // stops at the first in the order of the function keys.
                    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
                        if (entry.value().toString() == itemKey) {
                            functionKey = entry.key();
                            break;
                        }
                    }
                    // Waiting for an earlier element lets events run, so the map may have changed
                    // since the check. If the element no longer names the datapoint, there is
                    // nothing to repair.
                    if (functionKey.isEmpty())
                        continue;
                    logLine(LogWarning,
                            QStringLiteral("Repair function map of element with key \"%1\", by removing multiple used "
                                           "item key \"%2\"")
                                .arg(elementKey, itemKey),
                            module);
                    map.remove(functionKey);
                    // getFunction_map() gave a map of its own, so the removal takes effect only
                    // when the map is written back to the copy.
                    copy->setProperty("function_map", map);
                    // A failed send does not end the loop, unlike in process_items(): the other
                    // elements are still tried.
                    if (ideOnly())
                        sendElement(elementKey, copy.get(), module);
                }
            }
            logLine(LogInfo, QStringLiteral("Done BAOS repair: item key multiple use"), module);
        }

        if (ideOnly() && !empty.isEmpty()) {
            logLine(LogInfo, QStringLiteral("Start BAOS repair: empty function map"), module);
            for (const QString &elementKey : qAsConst(empty)) {
                ps_object_element_t *element = store->getElement(elementKey);
                if (!element)
                    continue;
                logLine(LogWarning,
                        QStringLiteral("Updating element with key: \"%1\", to repair empty function map").arg(elementKey),
                        module);
                // The copy is sent with its map unchanged; the repair lies in writing the element
                // again. If no copy could be made, sendElement() returns false for the null
                // pointer.
                std::unique_ptr<ps_object_element_t> copy(store->createElementFrom(element));
                sendElement(elementKey, copy.get(), module);
            }
            logLine(LogInfo, QStringLiteral("Done BAOS repair: empty function map"), module);
        }
    });
    logLine(LogInfo, QStringLiteral("Done BAOS check: elements"), module);
}

// ---- names and orphans ----------------------------------------------------------

bool process_item_names(ps_items_map &items, const ps_elements_map &elements)
{
    const char *const module = "process_item_names";
    if (!ideOnly())
        return false;
    logLine(LogInfo, QStringLiteral("Start BAOS check: item names"), module);
    bool corrected = false;
    // The copies made by this pass, which tells them from records that belong to the table. A copy
    // that stays in `items` passes to the caller, who has to delete it.
    QSet<ps_object_item_t *> made;
    const bool finished = guarded(module, [&] {
        for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
            const ps_object_element_t *element = it.value();
            if (!element)
                continue;
            // Rooms belong to no room: no finding.
            const int type = element->getTypeIndex();
            if (type == ps_object_element_t::ELEMENT_TYPE_ROOM)
                continue;
            const QStringList rooms = element->getRooms();
            if (rooms.isEmpty()) {
                logLine(LogWarning,
                        QStringLiteral("item name check failed for element with key \"%1\", due empty room reference")
                            .arg(it.key()),
                        module);
                continue;
            }
            // Tested after the empty room list, so these types are still reported when they have
            // no room, but their datapoint names are not checked.
            if (type == ps_object_element_t::ELEMENT_TYPE_SCHEDULERS
                || type == ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION)
                continue;
            if (!elements.value(rooms.first(), nullptr)) {
                logLine(LogWarning,
                        QStringLiteral("item name check failed for element with key \"%1\", due referrenced room with "
                                       "key \"%2\" not existing")
                            .arg(it.key(), rooms.first()),
                        module);
                continue;
            }
            const QString room = underscored(baos_item_detail_from_element_t::check_room_name(element));
            const QString name = underscored(baos_item_detail_from_element_t::get_element_name(element));
            // Room "1.OG" and element "Lamp" give "1_OG.Lamp -". Only this part is looked for, so
            // "1_OG.Lamp - Switch" passes whatever follows the dash.
            const QString prefix = QStringLiteral("%1.%2 -").arg(room, name);
            const QVariantMap map = element->getFunction_map();
            for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
                const int function = ElementFunctionTable::number(entry.key());
                // A negative number means that the table does not know the function key. There is
                // then no label to build a name from, so the entry is only logged.
                if (function < 0) {
                    logLine(LogWarning,
                            QStringLiteral("item name check failed for element with key \"%1\", due function key \"%2\" "
                                           "not enumerated")
                                .arg(it.key(), entry.key()),
                            module);
                    continue;
                }
                const QString itemKey = entry.value().toString();
                // Read from the working map, so a datapoint that was corrected for an earlier
                // element is seen here with its new name.
                ps_object_item_t *item = items.value(itemKey, nullptr);
                if (!item) {
                    logLine(LogWarning,
                            QStringLiteral("item name check failed for element with key \"%1\", due function \"%2\" "
                                           "referrened item \"%3\"not found")
                                .arg(it.key(), entry.key(), itemKey),
                            module);
                    continue;
                }
                if (item->getName().contains(prefix))
                    continue;
                const QString expected =
                    QStringLiteral("%1.%2 - %3").arg(room, name, ElementFunctionTable::label(function, element));
                logLine(LogWarning,
                        QStringLiteral("got incorrect item name: \"%1\"; applying correct name: \"%2\"")
                            .arg(item->getName(), expected),
                        module);
                // The table's record stays untouched. If two elements name one datapoint, the
                // first correction puts copy A into the map, and the second makes copy B from A
                // and then deletes A. The new copy comes first because it reads from the old one,
                // and the test against `made` keeps a table record from being deleted.
                auto *copy = new ps_object_item_t(*item);
                copy->setProperty("name", expected);
                if (made.remove(item))
                    delete item;
                made.insert(copy);
                items.insert(itemKey, copy);
                corrected = true;
            }
        }
    });
    logLine(LogInfo, QStringLiteral("Done BAOS check: item names"), module);
    // After a caught exception the result is false, even if names were corrected before it.
    return finished && corrected;
}

bool process_item_orphans(ps_items_map &items, const ps_elements_map &elements)
{
    const char *const module = "process_item_orphans";
    if (!ideOnly())
        return false;
    logLine(LogInfo, QStringLiteral("Start BAOS check: item orphans"), module);
    bool removed = false;
    const bool finished = guarded(module, [&] {
        // A datapoint is kept if either side names it: the other sections of the database, or the
        // function map of an element. With datapoints 1, 2 and 3, an element that uses 1 and a
        // rule with "@item[3]", only 2 is removed.
        QSet<QString> referenced = baos_referenced_item_keys();
        for (const ps_object_element_t *element : elements) {
            if (!element)
                continue;
            for (const QVariant &value : element->getFunction_map())
                referenced.insert(value.toString());
        }
        // The keys are copied first, because the map is changed inside the loop.
        const QStringList keys = items.keys();
        for (const QString &key : keys) {
            if (referenced.contains(key))
                continue;
            logLine(LogWarning, QStringLiteral("Found orphan item with key \"%1\", putting into pipeline for removal").arg(key),
                    module);
            // Only the entry goes; the record belongs to the table and is not deleted here. A copy
            // from process_item_names() cannot be lost this way: it was made for a datapoint that
            // an element names, so its key is in the set.
            items.remove(key);
            removed = true;
        }
    });
    logLine(LogInfo, QStringLiteral("Done BAOS check: item orphans"), module);
    return finished && removed;
}

// ---- the run --------------------------------------------------------------------

void process_check_repair()
{
    const char *const module = "process_check_repair";
    if (runActive) {
        logLine(LogWarning, QStringLiteral("BAOS check and repair already running, second run refused"), module);
        return;
    }
    runActive = true;
    // The destructor does the clean-up on each way out, also on an exception that guarded() lets
    // through. Otherwise the flag would stay set and later runs would be refused.
    struct End
    {
        ~End()
        {
            runScreen().reset();
            runActive = false;
        }
    } end;

    // These two passes wait for the panel and so run before the tables are locked below. The name
    // and orphan passes then see the records with the confirmed repairs in them.
    process_items();
    process_elements();

    database::persistent::ps_data_t *data = panelData();
    if (!data)
        return;
    // The two passes read the tables' own records under their lock (they
    // never wait) and change only the working map: a corrected datapoint is
    // a copy in it, an orphan leaves it.
    ps_items_map stored;
    // Starts as a copy of `stored` with the same pointers. Afterwards a different pointer means a
    // corrected datapoint and a missing key means an orphan.
    ps_items_map items;
    bool renamed = false;
    bool orphans = false;
    {
        auto *itemTable = data->getItems();
        auto *elementTable = data->getElements();
        // Both tables stay locked until the two passes are done, as they read the records
        // themselves. Locks are taken in the order items, elements, and then the data lock inside
        // baos_referenced_item_keys(); code that needs several of them has to keep to this order.
        QMutexLocker itemsLock(itemTable->lock());
        QMutexLocker elementsLock(elementTable->lock());
        stored = itemTable->getObjects();
        items = stored;
        // Lives only inside the locked block, as its pointers are the table's own. `stored`
        // outlives the block, but after it its pointers are only compared and must not be
        // followed.
        const ps_elements_map elements = elementTable->getObjects();
        renamed = process_item_names(items, elements);
        orphans = process_item_orphans(items, elements);
    }
    // The copies the names pass made.
    std::vector<std::unique_ptr<ps_object_item_t>> copies;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        // Takes ownership of what differs from the table. This comes before the early return
        // below, so the copies are freed on that way out too.
        if (it.value() != stored.value(it.key(), nullptr))
            copies.emplace_back(it.value());
    }
    if (!renamed && !orphans)
        return;

    // One request per changed datapoint: the rest of the table is left
    // as the panel holds it.
    ItemStore *store = DbMan::getInstance()->getItem_store();
    if (!store)
        return;
    // A null value stands for a removal, the same meaning that tableHolds() gives to it.
    QMap<QString, ps_object_item_t *> sent;
    // Goes through `stored` and not through `items`, because the removed keys are found only
    // there.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        ps_object_item_t *item = items.value(it.key(), nullptr);
        if (!item) {
            if (store->request_remove_item(it.key()))
                sent.insert(it.key(), nullptr);
        } else if (item != it.value() && store->request_set_item(it.key(), item)) {
            // A request that the store refuses is not entered, and so it is not waited for.
            sent.insert(it.key(), item);
        }
    }
    if (sent.isEmpty())
        return;
    // All requests are out by now, and one time-out covers them together. Each poll stops at the
    // first key that the table does not yet hold as sent. The copies are compared here, so
    // `copies` has to live until the wait is over.
    const bool confirmed = awaitRepair([&] {
        for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
            if (!tableHolds(it.key(), it.value()))
                return false;
        }
        return true;
    });
    // The logged number is that of the requests sent; some of them may have been answered in time.
    if (!confirmed)
        logLine(LogError,
                QStringLiteral("No answer of the panel for %1 corrected items within %2 ms").arg(sent.size()).arg(RepairTimeoutMs),
                module);
}
