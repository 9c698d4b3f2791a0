/*
 * Keeps the interface's working copy of the database's elements: parented clones of the table's
 * objects, the page stack and the options, with the model working on the same element map. Change
 * notices arrive through the database link and refresh that copy or are passed on as signals.
 * Writes go the other way as requests, which leave the copied data alone until a notice comes
 * back. In KNX BAOS mode a request takes the BAOS road when a factory for it exists, otherwise the
 * plain one. Questions about functions, actions and words are passed on to lookup tables.
 */
#include "ElementStore.h"

#include "BaosElementRoad.h"
#include "DbMan.h"
#include "ElementActionTable.h"
#include "ElementFunctionTable.h"
#include "ElementLabels.h"
#include "Info.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "classlogs.h"

#include "database_t.h"
#include "definition/type_object_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/dbs/ps_scenary_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/objects/elements/psoe_3state.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_shutter.h"
#include "persistent/objects/elements/psoe_shutterpercent.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QMetaProperty>
#include <QMutexLocker>
#include <QQmlEngine>

#include <memory>

using database::persistent::dbs::ps_elements_t;
using database::persistent::objects::map_stringlist;
using database::persistent::objects::ps_elements_map;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::persistent::objects::psoe_3state;
using database::persistent::objects::psoe_onoff;
using database::persistent::objects::psoe_raffstore;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_shutter;
using database::persistent::objects::psoe_shutterpercent;
using database::persistent::objects::psoe_thermo_logic;

namespace {

const QString PluginRoomKey = QStringLiteral("sys_plugin");
const QString PluginSchedulersKey = QStringLiteral("plugin_schedulers");
// Entry of the page stack that lists the rooms; getRoomsList() returns it and single-room mode
// takes its first key.
const QString MainPage = QStringLiteral("0");
// Entry of the page stack for the rooms whose contents getElementsCount() leaves out.
const QString SystemPage = QStringLiteral("sys");

constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;
constexpr int AdminPermission = 0x8000;
constexpr int PluginRoomFlags = 0x1 | 0x2;

// Gives null for a null database, so a caller can pass the result of a link or request call
// straight in and test only what comes back.
ps_elements_t *elementsOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getElements() : nullptr;
}

// True for a scenario element without the KNX flag. Such an element is paired with a stored
// scenary object when it is sent, and its function key is always "scen_exec"; a null element is no
// sequence.
bool isSequence(const ps_object_element_t *element)
{
    return element && element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_SCENARIO
        && !element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
}

// Called before a pointer is handed to QML. The engine may otherwise take ownership of a
// parentless object returned by an invokable method and collect it while the store still points to
// it. Null passes through.
ps_object_element_t *cppOwned(ps_object_element_t *element)
{
    if (element)
        QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
    return element;
}

// Copies the stored properties `meta` itself declares whose value is valid.
void copyOwn(const QMetaObject *meta, const QObject *source, QObject *target, const char *skip = nullptr)
{
    // Starting at propertyOffset() leaves out inherited properties, so a caller that also wants
    // those of the base class calls again with the base's meta object.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || !property.isWritable())
            continue;
        if (skip && qstrcmp(property.name(), skip) == 0)
            continue;
        const QVariant value = property.read(source);
        if (value.isValid())
            property.write(target, value);
    }
}

// The view object of a room or of the favourites, when one is attached.
void setViewDesign(QObject *view, int design)
{
    if (view)
        view->setProperty("design", design);
}

// Functions the presence simulation never plays.
QStringList presenceSimulationIgnored()
{
    // The two step functions join the list only in KNX BAOS mode; outside it they can be played
    // like any other function.
    QStringList ignored{QStringLiteral("lock_ui")};
    if (Info::getAppKnxBaosMode())
        ignored << QStringLiteral("updown_step") << QStringLiteral("lam_updown_step");
    return ignored;
}

void warnPlainBaosRoadOnce()
{
    // Each request made in BAOS mode without a factory comes through here, so the static flag
    // keeps the log to one line for the life of the process.
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    LOG_ASYNCH(LogWarning, QStringLiteral("The KNX BAOS element workflow is not available: elements are sent "
                                          "without their BAOS datapoints"));
}

} // namespace

// The slots are named to the link as text, which the compiler does not check: renaming one of them
// or changing its parameters means changing the string here too.
ElementStore::ElementStore(QObject *parent)
    : QObject(parent)
    , defaultRoom(new psoe_room(this))
    , model(new ElementsModel(this))
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeElements(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeElement(QJsonObject,QString)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangePageStack(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeOptions(QJsonObject)"}})
{
    // The model gets a pointer to the store's own map, not a copy. For this reason replacements of
    // the map elsewhere run inside changeElementMap(), which lets the model know of them.
    model->setElementMap(&objects_list);
    connect(model, &ElementsModel::element_removed, this, &ElementStore::onModel_element_removed);
    connect(model, &ElementsModel::element_add, this, &ElementStore::onModel_element_add);
}

ElementStore::~ElementStore()
{
    // The model is a child object, so the QObject base class deletes it only after this class's
    // members, objects_list among them, are gone. Taking the map pointer away at the end of this
    // destructor keeps the model from reaching a destroyed map, and cutting its signals first
    // keeps them from reaching a store that is half taken down.
    disconnect(model, &ElementsModel::element_removed, this, &ElementStore::onModel_element_removed);
    disconnect(model, &ElementsModel::element_add, this, &ElementStore::onModel_element_add);
    link.unlink();
    // The clones are children of the store and go with it.
    model->setElementMap(nullptr);
}

// ---- properties -----------------------------------------------------------------

void ElementStore::setObjects_list(const ps_elements_map &value)
{
    if (objects_list == value)
        return;
    // The new map is assigned inside the callback because the model reads this same object; the
    // elements of the old map are not deleted here, so they stay with whoever owns them.
    model->changeElementMap([this, &value] { objects_list = value; });
    emit objects_listChanged(objects_list);
}

void ElementStore::setPage_stack(const map_stringlist &value)
{
    if (page_stack == value)
        return;
    page_stack = value;
}

void ElementStore::setOptions(const QVariantMap &value)
{
    if (options == value)
        return;
    options = value;
    emit optionsChanged(options);
}

void ElementStore::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    emit enabledChanged(enabled);
}

// ---- link to the database -------------------------------------------------------

void ElementStore::connectDatabase()
{
    ps_elements_t *table = elementsOf(link.link());
    if (!table)
        return;
    // Everything is gathered into locals under the table's lock and put into the store after the
    // lock is released, so nothing the model sets off runs while the table is held.
    ps_elements_map clones;
    map_stringlist stack;
    QVariantMap stored;
    {
        QMutexLocker locker(table->lock());
        // The table's keys as they stand (the map detaches once, without
        // sorting again); each value becomes its clone.
        clones = table->getObjects();
        for (auto it = clones.begin(); it != clones.end(); ++it) {
            // A key without an object keeps its place with a null value, which is why loops over
            // objects_list test the pointer or use qobject_cast, which accepts null.
            ps_object_element_t *clone = it.value() ? it.value()->clone() : nullptr;
            if (clone)
                clone->setParent(this);
            it.value() = clone;
        }
        stack = table->getPageStack();
        stored = table->getOptions();
    }
    model->changeElementMap([this, &clones] {
        // An empty store takes the clones as they are. Otherwise they are merged key by key and
        // keys the table lacks stay: a store with 1 and 2 and a table with 2 and 3 end as the old
        // 1, the new 2 and the new 3.
        if (objects_list.isEmpty()) {
            objects_list = clones;
            return;
        }
        for (auto it = clones.cbegin(); it != clones.cend(); ++it) {
            ps_object_element_t *previous = objects_list.value(it.key(), nullptr);
            // deleteLater() keeps the replaced clone alive until control is back in the event
            // loop, so code or views further up the call that still hold it do not lose it midway.
            if (previous && previous != it.value())
                previous->deleteLater();
            objects_list.insert(it.key(), it.value());
        }
    });
    // Both are set before applyDesignOptions(), which reads the designs from the options and the
    // single room from the page stack.
    page_stack = stack;
    options = stored;
    setEnabled(true);
    applyDesignOptions();
}

void ElementStore::disconnectDatabase()
{
    link.unlink();
    // The clones are marked for deletion and the map emptied in one callback, so the model never
    // shows an entry whose object is about to go.
    model->changeElementMap([this] {
        for (ps_object_element_t *element : qAsConst(objects_list)) {
            if (element)
                element->deleteLater();
        }
        objects_list.clear();
    });
    // Marks of deletions still under way are dropped with the elements they refer to; a key left
    // here would go on counting as being deleted after a new connection.
    deleting.clear();
    page_stack.clear();
    options.clear();
    setEnabled(true);
}

// Reloads everything instead of reading the packet. The order matters: disconnecting first empties
// the map, so connectDatabase() takes the table as it stands. With a merge into the old map,
// elements already gone from the table would stay in the store.
void ElementStore::onPersistentChangeElements(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    disconnectDatabase();
    connectDatabase();
}

// Fetches a fresh clone of one element and hands it on by signal; objects_list is not touched in
// this method. A null clone tells receivers that the table has no element under the key, or that
// there is no database. setElementInModel() and removeElementFromModel() are the calls that bring
// such a change into the model.
void ElementStore::onPersistentChangeElement(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    ps_object_element_t *clone = nullptr;
    if (ps_elements_t *table = elementsOf(DatabaseLink::database())) {
        // The lock covers the lookup and the cloning together, since the pointer from list()
        // belongs to the table and may not be used once others can change it.
        QMutexLocker locker(table->lock());
        if (const ps_object_element_t *element = table->list(_key))
            clone = element->clone();
    }
    if (clone) {
        clone->setParent(this);
        // A fresh clone carries the values of the table, so the design and flags that the store
        // lays over the plugin room have to be applied again before anyone receives it.
        if (_key == PluginRoomKey)
            applyPluginRoomOptions(qobject_cast<psoe_room *>(clone));
    }
    emit processElementChanged(_key, clone);
    emit processElementChangedByKey(_key);
}

void ElementStore::onPersistentChangePageStack(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (ps_elements_t *table = elementsOf(DatabaseLink::database()))
        page_stack = table->getPageStack();
    // Sent even when no database was there and the old stack was kept.
    emit processPageStackChanged();
}

void ElementStore::onPersistentChangeOptions(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (ps_elements_t *table = elementsOf(DatabaseLink::database()))
        options = table->getOptions();
    // Runs before the signal, so that listeners to optionsChanged() find rooms and favourites
    // already carrying the new designs.
    applyDesignOptions();
    emit optionsChanged(options);
}

void ElementStore::onModel_element_add(QString key)
{
    emit element_add(key);
}

void ElementStore::onModel_element_removed(QString key)
{
    emit element_removed(key);
}

void ElementStore::item_removed(QString _itemId)
{
    emit synchItem_removed(_itemId);
}

// ---- design options -------------------------------------------------------------

void ElementStore::applyRoomDesign(psoe_room *room, int design)
{
    // An unchanged design stops here, which spares the room and its view an update each time the
    // options are applied. The view keeps a design property of its own and is therefore set
    // separately after the room.
    if (!room || room->getDesign() == design)
        return;
    room->update_design(design, false);
    setViewDesign(room->getPagePtr(), design);
}

void ElementStore::applyPluginRoomOptions(psoe_room *room)
{
    if (!room)
        return;
    QQmlEngine::setObjectOwnership(room, QQmlEngine::CppOwnership);
    applyRoomDesign(room, getOptionsDesign(ps_elements_t::OPTIONS_DESIGN_PLUGINS_PAGE));
    // Adds the two bits and keeps the others: flags of 0x4 become 0x7. The flags are written
    // through the property system by name.
    if (!room->getFlag(PluginRoomFlags))
        room->setProperty("flags", room->getFlags() | PluginRoomFlags);
}

// Brings the designs in the options to the four places that use them: the plugin room, the
// favourites, the default room and, in single-room mode, the first room of the main page. It may
// be called at any time and repeatedly; missing objects are passed over and equal designs change
// nothing.
void ElementStore::applyDesignOptions()
{
    applyPluginRoomOptions(qobject_cast<psoe_room *>(objects_list.value(PluginRoomKey, nullptr)));

    // existingInstance() can give null, for instance when the store is filled before there is such
    // an object; the favourites are then left out and the rest still applies.
    DbMan *dbman = DbMan::existingInstance();
    if (Favorites *favorites = dbman ? dbman->getFavorites() : nullptr) {
        const int design = getOptionsDesign(ps_elements_t::OPTIONS_DESIGN_FAVORITES_PAGE);
        if (design != favorites->getDesign()) {
            favorites->setDesign(design);
            setViewDesign(favorites->pagePtr, design);
        }
    }

    applyRoomDesign(defaultRoom, getOptionsDesign(ps_elements_t::OPTIONS_DESIGN_HOME_PAGE));

    if (getOptionFlag(OPTIONS_FLAG_SINGLE_ROOM_MODE)) {
        // Only the first key of the main page counts as the single room. An empty page, an unknown
        // key or an element that is no room leaves everything as it is.
        const QStringList rooms = page_stack.value(MainPage);
        if (!rooms.isEmpty()) {
            applyRoomDesign(qobject_cast<psoe_room *>(objects_list.value(rooms.first(), nullptr)),
                            getOptionsDesign(ps_elements_t::OPTIONS_DESIGN_SINGLEROOM_PAGE));
        }
    }
}

// ---- model ----------------------------------------------------------------------

int ElementStore::setElementInModel(const QString &key, ps_object_element_t *element)
{
    // Makes the store the parent, so the element lives as long as the store unless deleted sooner,
    // whoever created it. A null element is passed to the model as it is.
    if (element)
        element->setParent(this);
    return model->setElement(key, element);
}

// Closing step of a deletion: the key loses the mark that sendBaos() set, now that the element
// leaves the store. The signal goes out even if the model has no row for the key.
void ElementStore::removeElementFromModel(const QString &key)
{
    deleting.remove(key);
    const QModelIndex index = model->getIndexByKey(key);
    if (index.isValid())
        model->remove(index.row());
    emit element_removed(key);
}

// Empties the contents only: the database link, the options and the enabled state stay, unlike in
// disconnectDatabase().
void ElementStore::clearElements()
{
    deleting.clear();
    model->clear();
    objects_list.clear();
    page_stack.clear();
}

QString ElementStore::getNextId()
{
    return model->getNextId();
}

// ---- creating elements ----------------------------------------------------------

ps_object_element_t *ElementStore::staticCreateElementOfType(int type, QObject *parent, ps_object_element_t *source)
{
    // An empty instance is made even when there is a source, because it shows which class belongs
    // to the type number. The unique_ptr frees it on the early returns.
    std::unique_ptr<ps_object_element_t> element(ps_object_element_t::create(type));
    if (!element) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot create element of unknown type"));
        return nullptr;
    }
    if (source) {
        // The meta objects are compared as pointers, so the classes must be exactly the same; a
        // source of a derived class is refused too.
        if (source->metaObject() != element->metaObject()) {
            LOG_ASYNCH(LogError, QStringLiteral("Cannot create element of type %1 from an element of class %2")
                                     .arg(type)
                                     .arg(QLatin1String(source->metaObject()->className())));
            return nullptr;
        }
        element.reset(source->clone());
        // The KNX variant of a scenario differs by a flag, and the clone has the flags of its
        // source. Cloning a plain scenario for the KNX type would therefore stay a plain one if
        // the bit were not added.
        if (type == ps_object_element_t::ELEMENT_TYPE_SCENARIO_KNX)
            element->setProperty("flags", element->getFlags() | psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
    }
    // From here the parent is responsible for the object; with a null parent it is the caller.
    element->setParent(parent);
    return element.release();
}

ps_object_element_t *ElementStore::cloneElement(const ps_object_element_t *element)
{
    return element ? element->clone() : nullptr;
}

ps_object_element_t *ElementStore::createElementOfType(int typeEnum)
{
    return cppOwned(staticCreateElementOfType(typeEnum, this));
}

ps_object_element_t *ElementStore::createElementOfType(int typeEnum, ps_object_element_t *_other)
{
    return cppOwned(staticCreateElementOfType(typeEnum, this, _other));
}

ps_object_element_t *ElementStore::createElementFrom(ps_object_element_t *element)
{
    if (!element) {
        LOG_ASYNCH(LogError, QStringLiteral("Cannot copy an empty element"));
        return nullptr;
    }
    // The type comes from the source itself, and the copy has the store as its parent, but it is
    // not entered in objects_list or sent to the database.
    return cppOwned(staticCreateElementOfType(element->getTypeIndex(), this, element));
}

QString ElementStore::getElementTypeLocalizedName(int typeEnum)
{
    return ElementLabels::elementType(typeEnum);
}

psoe_scenario *ElementStore::cloneScenario(QObject *parent, const psoe_scenario *source)
{
    // The object is made by way of the meta-type registry, so this works only when
    // "psoe_scenario*" is registered and the class has an invokable constructor taking a QObject
    // parent. Failing either, the result is null.
    const int type = QMetaType::type("psoe_scenario*");
    const QMetaObject *meta = type != QMetaType::UnknownType ? QMetaType::metaObjectForType(type) : nullptr;
    QObject *created = meta ? meta->newInstance(Q_ARG(QObject *, parent)) : nullptr;
    auto *scenario = qobject_cast<psoe_scenario *>(created);
    if (!scenario) {
        delete created;
        return nullptr;
    }
    if (source) {
        // Two levels are copied: the properties the source's class declares, then those of its
        // direct base class without "function_map". Properties declared higher up are not copied,
        // and the new scenario keeps its own function map. Without a source it keeps its initial
        // values.
        const QMetaObject *own = source->metaObject();
        copyOwn(own, source, scenario);
        if (own->superClass() && scenario->metaObject()->superClass())
            copyOwn(own->superClass(), source, scenario, "function_map");
    }
    return scenario;
}

// ---- functions ------------------------------------------------------------------

QString ElementStore::getLocalizedFunctionName(int functionEnum)
{
    return ElementFunctionTable::label(functionEnum);
}

QString ElementStore::getLocalizedFunctionName(int functionEnum, ps_object_element_t *element)
{
    return ElementFunctionTable::label(functionEnum, element);
}

QString ElementStore::getFunctionKey(int functionEnum)
{
    return ElementFunctionTable::key(functionEnum);
}

int ElementStore::getFunctionEnum(QString key)
{
    return ElementFunctionTable::number(key);
}

int ElementStore::mapFunctionKeyToFunctionEnum(QString functionKey)
{
    return ElementFunctionTable::mapKey(functionKey);
}

QString ElementStore::getPrimaryFunctionKey(ps_object_element_t *element)
{
    return ElementFunctionTable::primaryKey(element);
}

QString ElementStore::getFunctionUnit(ps_object_element_t *element, QString functionKey)
{
    return ElementFunctionTable::unit(element, functionKey);
}

QString ElementStore::getMeasureUnitForElement(ps_object_element_t *element)
{
    return ElementFunctionTable::measureUnit(element);
}

QStringList ElementStore::getElementFunctionList(ps_object_element_t *element)
{
    return ElementFunctionTable::functionsOf(element);
}

bool ElementStore::isLockUiBehaviourAvailable(ps_object_element_t *element)
{
    // An element can have a lock behaviour exactly when the table names a function key for it, so
    // this agrees with getLockUiBehaviourFunctionKey() at all times.
    return !ElementFunctionTable::lockUiKey(element).isEmpty();
}

QString ElementStore::getLockUiBehaviourFunctionKey(ps_object_element_t *element)
{
    return ElementFunctionTable::lockUiKey(element);
}

QString ElementStore::mapThermoLogicArgsToFunctionKey(QString args)
{
    return ElementFunctionTable::thermoLogicKey(args);
}

QString ElementStore::mapFunctionKeyToThermoLogicArgs(QString function_key)
{
    return ElementFunctionTable::thermoLogicArgs(function_key);
}

PrefModel *ElementStore::getElementFunctionModel(ps_object_element_t *element, bool own_cpp)
{
    // Each call builds a new model with the store as its parent. It stays until the store goes or
    // someone deletes it, so a caller asking often should delete what it no longer needs.
    auto *functions = new PrefModel(this);
    if (own_cpp)
        QQmlEngine::setObjectOwnership(functions, QQmlEngine::CppOwnership);
    const QStringList keys = ElementFunctionTable::functionsOf(element);
    for (const QString &key : keys) {
        // The entries are children of the model and go with it. The title is made for reading,
        // while the tag carries the function key by which a selection is recognised.
        auto *entry = new PrefModelElement(functions);
        entry->setProperty("entryTitle", ElementFunctionTable::label(ElementFunctionTable::number(key), element));
        entry->setProperty("entryTag", key);
        entry->setProperty("entryEnableArrow", true);
        entry->setProperty("entryEnableSelectionText", true);
        entry->setProperty("permission", AdminPermission);
        functions->append(entry);
    }
    return functions;
}

QString ElementStore::getFunctionItemId(ps_object_element_t *_element, QString key)
{
    return _element ? _element->getFunction_map().value(key).toString() : QString();
}

QString ElementStore::mapFunctionKeyToId(ps_object_element_t *element, QString functionKey)
{
    return getFunctionItemId(element, functionKey);
}

// Reverse of getFunctionItemId(). The map is sorted by key and the first match wins: with one id
// under both "updown" and "updown_step" the answer is "updown". Empty when no function has the id.
QString ElementStore::mapFunctionIdToKey(ps_object_element_t *element, QString functionId)
{
    if (!element)
        return QString();
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (it.value().toString() == functionId)
            return it.key();
    }
    return QString();
}

void ElementStore::setFunctionMapId(ps_object_element_t *element, QString function_key, QString item_id)
{
    if (!element)
        return;
    // Changes a local copy and writes it back whole through the property, since altering the copy
    // alone would leave the element as it was. An id already under the key is replaced.
    QVariantMap functions = element->getFunction_map();
    functions.insert(function_key, QVariant(item_id));
    element->setProperty("function_map", functions);
}

QVariantMap ElementStore::getElementFunctionMap(ps_object_element_t *element)
{
    return element ? element->getFunction_map() : QVariantMap();
}

QStringList ElementStore::getPresenceSimulationFunctionsIgnoreList()
{
    return presenceSimulationIgnored();
}

// Keeps the functions that are not on the ignore list and whose item exists and carries the
// presence simulation flag. Of "onoff" with a flagged item, "lock_ui" with a flagged item and a
// third key with an unknown item, only "onoff" remains. Without a database the result is empty,
// the same as for an element with nothing to play.
QVariantMap ElementStore::presenceSimulationFunctionMap(const ps_object_element_t *element)
{
    QVariantMap result;
    if (!element)
        return result;
    database::database_t *db = DatabaseLink::database();
    database::persistent::dbs::ps_items_t *items = db ? db->getPersistent()->getData()->getItems() : nullptr;
    if (!items)
        return result;
    const QStringList ignored = presenceSimulationIgnored();
    const QVariantMap functions = element->getFunction_map();
    // Held over the whole loop because the item pointers belong to the table and their flags are
    // read after the lookup.
    QMutexLocker locker(items->lock());
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (ignored.contains(it.key()))
            continue;
        const ps_object_item_t *item = items->list(it.value().toString());
        if (item && item->getFlag(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION))
            result.insert(it.key(), it.value());
    }
    return result;
}

QVariantMap ElementStore::getPresenceSimulationFunctionMap(ps_object_element_t *element)
{
    return presenceSimulationFunctionMap(element);
}

QStringList ElementStore::getElementKeysWithFunctionId(const QString &functionId) const
{
    QStringList keys;
    // The function map holds variants, so the id is wrapped once and compared as one. An element
    // with the id under several functions still gives its key only once.
    const QVariant id(functionId);
    for (auto it = objects_list.cbegin(); it != objects_list.cend(); ++it) {
        if (it.value() && it.value()->getFunction_map().values().contains(id))
            keys.append(it.key());
    }
    return keys;
}

// ---- actions --------------------------------------------------------------------

QStringList ElementStore::getFunctionKeys(ps_object_element_t *element)
{
    // This key order is what getFunctionKeyIndex() and getFunctionKeyByIndex() count in, so an
    // index is good only for an element with the same set of actions.
    return ElementActionTable::actionsOf(element).keys();
}

int ElementStore::getFunctionKeyIndex(ps_object_element_t *element, QString functionKey)
{
    return getFunctionKeys(element).indexOf(functionKey);
}

QString ElementStore::getFunctionKeyByIndex(ps_object_element_t *element, int index)
{
    // value() gives an empty string outside the list, so the -1 that getFunctionKeyIndex() returns
    // for an unknown key can be passed in without harm.
    return getFunctionKeys(element).value(index);
}

QMap<QString, QString> ElementStore::getFunctionActions(ps_object_element_t *element, QString functionKey)
{
    return ElementActionTable::actionsOf(element).value(functionKey);
}

QStringList ElementStore::getFunctionActionKeys(ps_object_element_t *element, QString functionKey)
{
    return getFunctionActions(element, functionKey).keys();
}

QStringList ElementStore::getFunctionActionValues(ps_object_element_t *element, QString functionKey)
{
    // QMap lists keys and values in the same order, so entry n here belongs to entry n of
    // getFunctionActionKeys().
    return getFunctionActions(element, functionKey).values();
}

// Finds the function key for an item id in three steps: an override wins, a sequence always means
// "scen_exec" whatever the id, and any other element is searched for the id.
QString ElementStore::functionKeyOf(ps_object_element_t *element, const QString &functionId,
                                    const QString &overrideFunctionKey)
{
    // Tested with isNull(), not isEmpty(): a null string means no override, which is what the
    // overloads without that parameter pass. An empty but non-null string counts as an override
    // and is used as the key.
    if (!overrideFunctionKey.isNull())
        return overrideFunctionKey;
    if (isSequence(element))
        return QStringLiteral("scen_exec");
    return mapFunctionIdToKey(element, functionId);
}

QString ElementStore::getFunctionActionValue(ps_object_element_t *element, QString functionId, QString actionKey)
{
    return getFunctionActions(element, functionKeyOf(element, functionId, QString())).value(actionKey);
}

QString ElementStore::getFunctionActionKey(ps_object_element_t *element, QString functionId, QString value)
{
    return ElementActionTable::actionKeyOf(element, functionKeyOf(element, functionId, QString()), value);
}

int ElementStore::getFunctionActionValueIndex(ps_object_element_t *element, QString functionId, QString value)
{
    return getFunctionActionValueIndex(element, functionId, value, QString());
}

int ElementStore::getFunctionActionValueIndex(ps_object_element_t *element, QString functionId, QString value,
                                              QString overrideFunctionKey)
{
    // The index counts the values in the order of their action keys, not of the values. If two
    // actions have the same value the first is reported; an unknown value gives -1, for which
    // getFunctionActionValueByIndex() returns an empty string.
    return getFunctionActions(element, functionKeyOf(element, functionId, overrideFunctionKey)).values().indexOf(value);
}

QString ElementStore::getFunctionActionValueByIndex(ps_object_element_t *element, QString functionId, int index)
{
    return getFunctionActionValueByIndex(element, functionId, index, QString());
}

QString ElementStore::getFunctionActionValueByIndex(ps_object_element_t *element, QString functionId, int index,
                                                    QString overrideFunctionKey)
{
    return getFunctionActions(element, functionKeyOf(element, functionId, overrideFunctionKey)).values().value(index);
}

QMap<QString, QString> ElementStore::getLocalizedFunctionsByElement(ps_object_element_t *element)
{
    QMap<QString, QString> labels;
    if (!element)
        return labels;
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        // Each key is turned into its function number and back, so the result is filed under the
        // table's own key for that number. Keys of the element that map to the same number end as
        // one entry.
        const int function = ElementFunctionTable::mapKey(it.key());
        labels.insert(ElementFunctionTable::key(function), ElementFunctionTable::label(function, element));
    }
    return labels;
}

QStringList ElementStore::getLocalizedFunctionActions(QStringList actionKeys, QString actionType, QString actionId)
{
    QStringList labels;
    labels.reserve(actionKeys.size());
    // One label for each key in the same order, so the two lists can be used side by side.
    for (const QString &key : qAsConst(actionKeys))
        labels.append(getLocalizedFunctionAction(key, actionType, actionId));
    return labels;
}

// For an item the words depend on the element that uses it: "on" may read differently for two
// display types of a switch. Other action types, and items whose element has no special words for
// the action, get the general label from the action table.
QString ElementStore::getLocalizedFunctionAction(QString actionKey, QString actionType, QString actionId)
{
    if (actionType == database::definition::type_object_t::item.ToString()) {
        // If several elements use the item, the first in the order of objects_list decides the
        // words. With none, the casts below all give null and the general label is used.
        ps_object_element_t *element = getFirstElementWithFunctionId(actionId);
        const bool on = actionKey == QLatin1String("on");
        const bool up = actionKey == QLatin1String("up");
        const bool onOff = on || actionKey == QLatin1String("off");
        const bool upDown = up || actionKey == QLatin1String("down");
        if (const auto *onoff = qobject_cast<psoe_onoff *>(element); onoff && onOff)
            return ElementLabels::onOffStatus(on, onoff->getElement_type());
        if (const auto *state = qobject_cast<psoe_3state *>(element); state && onOff)
            return ElementLabels::onOffStatus(on, state->getElement_type());
        int shutterType = -1;
        bool shutter = false;
        if (const auto *s = qobject_cast<psoe_shutter *>(element)) {
            shutter = true;
            shutterType = s->getElement_type();
        } else if (const auto *s = qobject_cast<psoe_shutterpercent *>(element)) {
            shutter = true;
            shutterType = s->getElement_type();
        } else if (const auto *s = qobject_cast<psoe_raffstore *>(element)) {
            // A raffstore also has functions that do not move the shutter, so the shutter words
            // apply only if the item belongs to one of these two. The other shutter classes take
            // them for any item.
            const QString function = mapFunctionIdToKey(element, actionId);
            shutter = function == QLatin1String("updown") || function == QLatin1String("updown_step");
            shutterType = s->getElement_type();
        }
        if (shutter && upDown)
            return up ? ElementLabels::shutterCmdUp(shutterType) : ElementLabels::shutterCmdDown(shutterType);
    }
    return ElementActionTable::label(actionKey);
}

QString ElementStore::getLockUiBehaviourLocalizedAction(ps_object_element_t *element, QString value)
{
    if (!element)
        return ElementActionTable::noAction();
    const QString key = ElementFunctionTable::lockUiKey(element);
    if (key == QLatin1String("onoff")) {
        // Read by name because the element's class is not known here; -1 stands in when the class
        // has no such property. The value counts as a number, with anything but 0 meaning on.
        const QVariant type = element->property("element_type");
        return ElementLabels::onOffStatus(value.toInt() != 0, type.isValid() ? type.toInt() : -1);
    }
    if (key == QLatin1String("updown")) {
        // The comparison is with the exact text: "0" is up and "1" is down, while "2" or an empty
        // value falls through to the no-action label.
        if (value == QLatin1String("0"))
            return ElementActionTable::label(QStringLiteral("up"));
        if (value == QLatin1String("1"))
            return ElementActionTable::label(QStringLiteral("down"));
    }
    if (key == QLatin1String("playpause")) {
        if (value == QLatin1String("0"))
            return ElementActionTable::label(QStringLiteral("pause"));
        if (value == QLatin1String("1"))
            return ElementActionTable::label(QStringLiteral("play"));
    }
    return ElementActionTable::noAction();
}

// ---- labels and options ---------------------------------------------------------

QString ElementStore::getSingleRoomDefaultName()
{
    return ElementLabels::singleRoomDefaultName();
}

QString ElementStore::getLocalizedFanType(int typeEnum)
{
    return ElementLabels::fanType(typeEnum);
}

QString ElementStore::getLocalizedOpmType(int typeEnum)
{
    return ElementLabels::opmType(typeEnum);
}

QString ElementStore::getLocalizedOpmStatus(int typeEnum, int status)
{
    return ElementLabels::opmStatus(typeEnum, status);
}

QString ElementStore::getLocalizedFanStatus(int typeEnum, int status)
{
    return ElementLabels::fanStatus(typeEnum, status);
}

QString ElementStore::getLocalizedOnOffStatus(bool status, int type)
{
    return ElementLabels::onOffStatus(status, type);
}

QString ElementStore::getLocalizedOnOffAutoStatus(int status)
{
    return ElementLabels::onOffAutoStatus(status);
}

QString ElementStore::getLocalizedShutterFunctionUpDown(int type)
{
    return ElementLabels::shutterUpDown(type);
}

QString ElementStore::getLocalizedShutterFunctionUpDownStep(int type)
{
    return ElementLabels::shutterUpDownStep(type);
}

QString ElementStore::getLocalizedShutterFunctionPos(int type)
{
    return ElementLabels::shutterPos(type);
}

QString ElementStore::getLocalizedShutterCmdUp(int type)
{
    return ElementLabels::shutterCmdUp(type);
}

QString ElementStore::getLocalizedShutterCmdDown(int type)
{
    return ElementLabels::shutterCmdDown(type);
}

QString ElementStore::getLocalizedElementsDesign(int modeEnum)
{
    return ElementLabels::elementsDesign(modeEnum);
}

QVariantMap ElementStore::getTunableWhiteGradientDataByRange(int min, int max)
{
    return ElementLabels::tunableWhiteGradient(min, max);
}

QString ElementStore::getPluginSchedulersKey()
{
    return PluginSchedulersKey;
}

QString ElementStore::getPluginRoomKey()
{
    return PluginRoomKey;
}

QStringList ElementStore::getRoomsList()
{
    return page_stack.value(MainPage);
}

// The numbers serve two levels: getOptionsDesign() uses one to find the map of designs in the
// options and another to find the page inside that map. These strings are the keys of the stored
// options, so changing one loses sight of what was saved under it.
QString ElementStore::getOptionsKey(int options_enum)
{
    switch (options_enum) {
    case 0:
        return QStringLiteral("flags");
    case 1:
        return QStringLiteral("design");
    case 2:
        return QStringLiteral("default");
    case 3:
        return QStringLiteral("home");
    case 4:
        return QStringLiteral("favorites");
    case 5:
        return QStringLiteral("plugins");
    default:
        return QString();
    }
}

QVariant ElementStore::getOption(QString key)
{
    return options.value(key);
}

bool ElementStore::getOptionFlag(int _flag)
{
    const QVariant flags = options.value(getOptionsKey(OPTIONS_FLAGS));
    if (!flags.isValid())
        return false;
    // All bits asked for must be set. With stored flags of 5, asking for 4 gives true and asking
    // for 6 gives false, as 5 & 6 is 4.
    return (flags.toInt() & _flag) == _flag;
}

int ElementStore::getOptionsDesign(int options_design_enum)
{
    const QVariant design = options.value(getOptionsKey(OPTIONS_DESIGN));
    if (!design.isValid())
        return 0;
    // Second lookup, inside the map of designs. If that map holds only "home" with 1, the number 3
    // gives 1 and the number 4 gives 0. A missing entry and one that is not a number both count as
    // design 0.
    const QVariant entry = design.toMap().value(getOptionsKey(options_design_enum));
    bool ok = false;
    const int value = entry.toInt(&ok);
    return ok ? value : 0;
}

// Lets the user's preference replace a room's design where the slim design is a feature of the
// app. Only 0 and 1 count as a choice: design 0 with preference 1 gives 1, while a preference of
// -1, also used when no preferences exist, leaves the design as passed in.
int ElementStore::checkRoomDesignOverride(int design)
{
    if (!Info::getAppFeatureSlimDesign())
        return design;
    DbMan *dbman = DbMan::existingInstance();
    UserPref *pref = dbman ? dbman->getUser_pref() : nullptr;
    const int preferred = pref ? pref->getElements_design() : -1;
    return (preferred == 0 || preferred == 1) ? preferred : design;
}

// ---- lookups --------------------------------------------------------------------

ps_object_element_t *ElementStore::getElement(const QString &key) const
{
    return objects_list.value(key, nullptr);
}

ps_object_element_t *ElementStore::getRoom(const QString &key) const
{
    return getElement(key);
}

ps_object_element_t *ElementStore::findElement(const QString &key) const
{
    return getElement(key);
}

ps_object_element_t *ElementStore::getElementByID(QString elementID)
{
    return qobject_cast<ps_object_element_t *>(objects_list.value(elementID, nullptr));
}

ps_object_element_t *ElementStore::getElementCopyByID(QString elementID)
{
    return getElementCopyByID(elementID, true);
}

ps_object_element_t *ElementStore::getElementCopyByID(QString elementID, bool own_cpp)
{
    // Hands out the store's own object, not a clone, so whatever the caller changes on it is
    // changed in the store. createElementFrom() is the call for an independent copy.
    ps_object_element_t *element = getElementByID(elementID);
    return own_cpp ? cppOwned(element) : element;
}

ps_object_element_t *ElementStore::getElementByScenaryId(QString id)
{
    for (ps_object_element_t *element : qAsConst(objects_list)) {
        auto *scenario = qobject_cast<psoe_scenario *>(element);
        // KNX scenarios are passed over even if their id is the same; only sequences refer to a
        // stored scenary object by this id.
        if (scenario && !scenario->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO) && scenario->getScenario_id() == id)
            return scenario;
    }
    return nullptr;
}

// Searches by the id of the thermostat logic, which is separate from the element's key in the
// store.
ps_object_element_t *ElementStore::getElementByThermoLogicId(QString id)
{
    for (ps_object_element_t *element : qAsConst(objects_list)) {
        auto *logic = qobject_cast<psoe_thermo_logic *>(element);
        if (logic && logic->getThermo_id() == id)
            return logic;
    }
    return nullptr;
}

QList<ps_object_element_t *> ElementStore::getElementsWithFunctionId(QString functionId)
{
    QList<ps_object_element_t *> elements;
    const QVariant id(functionId);
    for (ps_object_element_t *element : qAsConst(objects_list)) {
        // Looks through all values of the function map, so the id may stand under any function,
        // and an element enters the list once however often it has the id.
        if (element && element->getFunction_map().values().contains(id))
            elements.append(element);
    }
    return elements;
}

ps_object_element_t *ElementStore::getFirstElementWithFunctionId(QString functionId)
{
    const QList<ps_object_element_t *> elements = getElementsWithFunctionId(functionId);
    return elements.isEmpty() ? nullptr : cppOwned(elements.first());
}

QString ElementStore::getFirstElementKeyWithFunctionId(QString functionId)
{
    const QVariant id(functionId);
    for (auto it = objects_list.cbegin(); it != objects_list.cend(); ++it) {
        if (!it.value())
            continue;
        // Ownership is fixed for each element the search passes, including the one found, before
        // the key is returned.
        cppOwned(it.value());
        if (it.value()->getFunction_map().values().contains(id))
            return it.key();
    }
    return QString();
}

QMap<QString, psoe_scenario *> ElementStore::getScenarioElements() const
{
    QMap<QString, psoe_scenario *> scenarios;
    for (auto it = objects_list.cbegin(); it != objects_list.cend(); ++it) {
        // KNX scenarios are included here, unlike in getElementByScenaryId(); callers that want
        // sequences alone must test the flag.
        if (auto *scenario = qobject_cast<psoe_scenario *>(it.value()))
            scenarios.insert(it.key(), scenario);
    }
    return scenarios;
}

// Counts what is left after taking out the rooms and the contents of the system rooms. Ten entries
// with two rooms, one of them a system room listing three elements, give 10 - 2 - 3 = 5. The sum
// relies on the listed elements being in the model and standing in one system room only.
int ElementStore::getElementsCount()
{
    int count = model->count();
    for (ps_object_element_t *element : qAsConst(objects_list)) {
        if (qobject_cast<psoe_room *>(element))
            --count;
    }
    const QStringList systemRooms = page_stack.value(SystemPage);
    for (const QString &key : systemRooms) {
        if (const auto *room = qobject_cast<psoe_room *>(objects_list.value(key, nullptr)))
            count -= room->getElement_list().size();
    }
    return count;
}

// ---- requests -------------------------------------------------------------------

QString ElementStore::requestAddElement(ps_object_element_t *element, QObject *dependency, bool *sent)
{
    const QString key = model->getNextId();
    // The key is returned whether or not the request went out; a caller that has to know must pass
    // `sent`. The element is not in the store yet at this point, so the key is only the one asked
    // for.
    const bool left = request_set_element(key, element, dependency);
    if (sent)
        *sent = left;
    return key;
}

QString ElementStore::request_add_element(ps_object_element_t *ps_object_element)
{
    return requestAddElement(ps_object_element, nullptr, nullptr);
}

QString ElementStore::request_add_element(ps_object_element_t *ps_object_element, QObject *_dependency)
{
    return requestAddElement(ps_object_element, _dependency, nullptr);
}

bool ElementStore::request_set_element(QString _key, ps_object_element_t *ps_object_element)
{
    return request_set_element(_key, ps_object_element, nullptr);
}

// All element writes pass through here: adding, changing and, with a null element, deleting. The
// dependency is the thermostat or scenary object behind the element, if it has one. False means
// that nothing was sent or that the BAOS road failed.
bool ElementStore::request_set_element(QString _key, ps_object_element_t *ps_object_element, QObject *_dependency)
{
    database::database_t *db = DatabaseLink::requestDatabase(QStringLiteral("ElementStore::request_set_element"));
    if (!db)
        return false;
    if (Info::getAppKnxBaosMode()) {
        if (BaosElementRoad::hasFactory())
            return sendBaos(_key, ps_object_element, _dependency);
        // Without a factory the request still goes out by the plain road below, after the warning.
        warnPlainBaosRoadOnce();
    }
    return sendPlain(db, _key, ps_object_element, _dependency);
}

// Hands the request to the tables and returns without waiting, so true means it was passed on, not
// that it has been stored. The result shows when the database sends its change notice.
bool ElementStore::sendPlain(database::database_t *db, const QString &key, ps_object_element_t *element,
                             QObject *dependency)
{
    database::persistent::ps_data_t *data = db->getPersistent()->getData();
    if (element && element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        auto *logic = qobject_cast<psoe_thermo_logic *>(element);
        // The thermostat is requested before the element that refers to it by id, so that id must
        // already be set in the element. A missing dependency or one of another class is skipped
        // and the element is sent alone, for example when only its name changes.
        if (auto *thermostat = qobject_cast<ps_object_thermostat_t *>(dependency); thermostat && logic)
            data->getThermo()->requestSetThermo(logic->getThermo_id(), thermostat);
    }
    if (isSequence(element)) {
        auto *sequence = qobject_cast<psoe_scenario *>(element);
        if (auto *scenario = qobject_cast<ps_object_scenary_t *>(dependency); scenario && sequence)
            data->getScenary()->requestSetScenary(sequence->getScenario_id(), scenario);
    }
    // A null element asks the table to delete the key.
    data->getElements()->requestSetElement(key, element);
    return true;
}

// Prepares the change on a road of its own and then applies it, waiting for the outcome, so true
// means it was applied. Unlike sendPlain() it refuses a thermostat logic or a sequence that comes
// without its matching dependency.
bool ElementStore::sendBaos(const QString &key, ps_object_element_t *element, QObject *dependency)
{
    std::unique_ptr<BaosElementRoad> road = BaosElementRoad::create();
    if (!road)
        return false;
    if (!element) {
        // The store's own copy decides whether there is anything to delete, so a second request
        // for an element already removed ends here without touching the road.
        if (!objects_list.value(key, nullptr)) {
            LOG_ASYNCH(LogError, QStringLiteral("Elements not exist! Maybe already deleted!"));
            return false;
        }
        if (!road->delete_element(key))
            return false;
        // Deletions of the element's children are reported during the wait
        // and after it, before the element's own: until the element leaves
        // the store they must not write it back, which would make it anew.
        deleting.insert(key);
        const bool applied = road->apply_element_changes();
        if (!applied) {
            // The element stays after a failed deletion, so the mark must go, or later changes to
            // it would be held back. After success the mark is kept on purpose until
            // removeElementFromModel() takes the element out.
            deleting.remove(key);
            LOG_ASYNCH(LogError, QStringLiteral("Unable to delete elements .... roolback"));
            road->rollback_element_changes();
            return false;
        }
        return true;
    }
    // Each kind has its own generate call because a thermostat and a sequence need their second
    // object as well. Nothing is applied until one of them has succeeded, so a refusal up to that
    // point needs no rollback.
    bool generated = false;
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        auto *thermostat = qobject_cast<ps_object_thermostat_t *>(dependency);
        if (!thermostat)
            return false;
        generated = road->generate_element_thermostat(key, element, thermostat);
    } else if (isSequence(element)) {
        auto *scenario = qobject_cast<ps_object_scenary_t *>(dependency);
        if (!scenario)
            return false;
        generated = road->generate_element_scenario(key, element, scenario);
    } else {
        generated = road->generate_element(key, element);
    }
    if (!generated)
        return false;
    // The generated changes are taken back if applying them fails, so the caller can treat false
    // as nothing having been created.
    if (!road->apply_element_changes()) {
        LOG_ASYNCH(LogError, QStringLiteral("Unable to create elements .... roolback"));
        road->rollback_element_changes();
        return false;
    }
    return true;
}

bool ElementStore::request_delete_element(QString _key)
{
    return request_set_element(_key, nullptr, nullptr);
}

bool ElementStore::request_set_pagestack(map_stringlist _stack)
{
    ps_elements_t *table = elementsOf(DatabaseLink::requestDatabase(QStringLiteral("ElementStore::request_set_pagestack")));
    if (!table)
        return false;
    // page_stack is left as it is; it follows when the table reports the change and
    // onPersistentChangePageStack() reads it anew. Until then getRoomsList() gives the old rooms.
    table->requestSetPageStack(_stack);
    return true;
}

bool ElementStore::request_set_option(QVariantMap map)
{
    ps_elements_t *table = elementsOf(DatabaseLink::requestDatabase(QStringLiteral("ElementStore::request_set_option")));
    if (!table)
        return false;
    // As with the page stack, the store's options change only with the notice from the database,
    // which also applies the new designs. Reading an option straight after this call still gives
    // the old value.
    table->requestSetOptions(map);
    return true;
}
