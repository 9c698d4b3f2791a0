/*
 * Builds elements from a type number or a JSON object and holds the fields that the element
 * classes share. createFromJson checks the type number, lets create pick the class, has
 * record_codec_t fill the fields and attaches the parent only after all of that succeeded. Setters
 * and update_ operations store through setField, so writing an equal value emits no
 * elementChanged. The classes are registered with Qt's meta-type system at load time, and create
 * repeats the guarded call so that the names are known before the first element is made.
 */
#include "persistent/objects/ps_object_element_t.h"

#include "persistent/objects/elements/ps_object_preset_t.h"
#include "persistent/objects/elements/psoe_3state.h"
#include "persistent/objects/elements/psoe_cmdbtn.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_dimmer.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_placeholder.h"
#include "persistent/objects/elements/psoe_pres_sim.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_schedulers.h"
#include "persistent/objects/elements/psoe_shutter.h"
#include "persistent/objects/elements/psoe_shutterpercent.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_object_item_t.h"
#include "utility/record_codec_t.h"

#include "JsonSerializer.h"
#include "classlogs.h"

#include <QMetaType>

#include <cmath>
#include <limits>

namespace database {
namespace persistent {
namespace objects {

namespace {

// The pointer type under its full name and under the bare class name.
template<class T>
void registerPointer(const char *shortName)
{
    qRegisterMetaType<T *>();
    // Qt looks types up by exact normalized text, so the name passed in needs the star and no
    // space, as in "psoe_rgb*".
    qRegisterMetaType<T *>(shortName);
}

void registerOnce()
{
    // A new element class needs a line here as well as a case in create.
    registerPointer<ps_object_element_t>("ps_object_element_t*");
    registerPointer<psoe_onoff>("psoe_onoff*");
    registerPointer<psoe_dimmer>("psoe_dimmer*");
    registerPointer<psoe_rgb>("psoe_rgb*");
    registerPointer<psoe_shutter>("psoe_shutter*");
    registerPointer<psoe_shutterpercent>("psoe_shutterpercent*");
    registerPointer<psoe_thermostat>("psoe_thermostat*");
    registerPointer<psoe_music>("psoe_music*");
    registerPointer<psoe_customslider>("psoe_customslider*");
    registerPointer<psoe_scenario>("psoe_scenario*");
    registerPointer<psoe_raffstore>("psoe_raffstore*");
    registerPointer<psoe_room>("psoe_room*");
    registerPointer<psoe_cmdbtn>("psoe_cmdbtn*");
    registerPointer<psoe_pres_sim>("psoe_pres_sim*");
    registerPointer<psoe_thermo_logic>("psoe_thermo_logic*");
    registerPointer<psoe_placeholder>("psoe_placeholder*");
    registerPointer<psoe_schedulers>("psoe_schedulers*");
    registerPointer<psoe_tunablewhite>("psoe_tunablewhite*");
    registerPointer<psoe_3state>("psoe_3state*");
    registerPointer<ps_object_preset_t>("ps_object_preset_t*");
    registerPointer<ps_object_item_t>("ps_object_item_t*");

    // The map aliases as properties name them.
    qRegisterMetaType<ps_elements_map>("database::persistent::objects::ps_elements_map");
    qRegisterMetaType<ps_elements_map>("ps_elements_map");
    qRegisterMetaType<ps_items_map>("database::persistent::objects::ps_items_map");
    qRegisterMetaType<ps_items_map>("ps_items_map");
    qRegisterMetaType<ps_presets_map>("database::persistent::objects::ps_presets_map");
    qRegisterMetaType<ps_presets_map>("ps_presets_map");

    // These take the pointer held as the map's value, not the map alias registered above.
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_element_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_preset_t *>();
    jsonserializer::JsonSerializer::registerMapConverters<ps_object_item_t *>();
}

// Logs the reason even when the caller passed no error pointer, so a rejected element still leaves
// a trace.
bool fail(QString *error, const QString &message)
{
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, message);
    if (error)
        *error = message;
    return false;
}

} // namespace

// The static local runs registerOnce on the first call and makes later calls cheap; C++ also
// guarantees a single run when threads arrive together. The comma expression only serves to give
// the variable a value.
void registerElementTypes()
{
    static const bool done = (registerOnce(), true);
    Q_UNUSED(done)
}

// Runs the registration when the program or library is loaded, before main in a normally linked
// program.
Q_CONSTRUCTOR_FUNCTION(registerElementTypes)

const char *const ps_object_element_t::TYPE_KEY = "type";

ps_object_element_t::ps_object_element_t(QObject *parent)
    : record_t(parent)
{
}

// Copies the common fields directly, so that a base copy of any element
// keeps them.
ps_object_element_t::ps_object_element_t(const ps_object_element_t &other)
    : record_t(nullptr)
    , m_id(other.m_id)
    , m_name(other.m_name)
    , m_description(other.m_description)
    , m_flags(other.m_flags)
    , m_function_map(other.m_function_map)
    , m_rooms(other.m_rooms)
    , m_auth(other.m_auth)
    , m_lock_ui_map(other.m_lock_ui_map)
    , m_runoptions(other.m_runoptions)
{
}

ps_object_element_t::~ps_object_element_t() = default;

// Maps the type number to its class. Numbers without a case give null, among them -1, 10, 12 and
// 15, so ELEMENT_TYPE_PAGE cannot be built here. The caller has to check the result before using
// it.
ps_object_element_t *ps_object_element_t::create(int type, QObject *parent)
{
    // Static initialisers in other units may run in a different order, so create does not rely on
    // the load-time registration having happened.
    registerElementTypes();
    switch (type) {
    case ELEMENT_TYPE_ONOFF: return new psoe_onoff(parent);
    case ELEMENT_TYPE_DIMMER: return new psoe_dimmer(parent);
    case ELEMENT_TYPE_RGB: return new psoe_rgb(parent);
    case ELEMENT_TYPE_SHUTTER_UPDOWN: return new psoe_shutter(parent);
    case ELEMENT_TYPE_SHUTTER_PERCENT: return new psoe_shutterpercent(parent);
    case ELEMENT_TYPE_THERMOSTAT: return new psoe_thermostat(parent);
    case ELEMENT_TYPE_MUSIC: return new psoe_music(parent);
    case ELEMENT_TYPE_CUSTOM_SLIDER: return new psoe_customslider(parent);
    case ELEMENT_TYPE_SCENARIO: return new psoe_scenario(parent);
    case ELEMENT_TYPE_RAFFSTORE: return new psoe_raffstore(parent);
    case ELEMENT_TYPE_ROOM: return new psoe_room(parent);
    case ELEMENT_TYPE_COMMAND_BUTTON: return new psoe_cmdbtn(parent);
    case ELEMENT_TYPE_PRESENCE_SIMULATION: return new psoe_pres_sim(parent);
    case ELEMENT_TYPE_SCENARIO_KNX: {
        auto *scene = new psoe_scenario(parent);
        // Types 8 and 16 share psoe_scenario and differ only by this bit. It is or-ed in so that
        // the flags set by the constructor stay.
        scene->setFlags(scene->getFlags() | psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
        return scene;
    }
    case ELEMENT_TYPE_THERMO_LOGIC: return new psoe_thermo_logic(parent);
    case ELEMENT_TYPE_PLACEHOLDER: return new psoe_placeholder(parent);
    case ELEMENT_TYPE_SCHEDULERS: return new psoe_schedulers(parent);
    case ELEMENT_TYPE_TUNABLEWHITE: return new psoe_tunablewhite(parent);
    case ELEMENT_TYPE_3STATE: return new psoe_3state(parent);
    default: return nullptr;
    }
}

// Each failure path deletes what was built, writes the reason and returns null, so the caller
// never receives a half-read element. On success the error text is cleared and the element belongs
// to the given parent, or to the caller when that is null.
ps_object_element_t *ps_object_element_t::createFromJson(const QJsonObject &json, QObject *parent,
                                                         QString *error)
{
    const QJsonValue typeValue = json.value(QLatin1String(TYPE_KEY));
    if (typeValue.isUndefined()) {
        fail(error, QStringLiteral("element without \"%1\"").arg(QLatin1String(TYPE_KEY)));
        return nullptr;
    }
    // JSON numbers are doubles, so the integer check is done by hand. For example, 2.0 passes and
    // becomes ELEMENT_TYPE_RGB, 1.5 fails because trunc gives 1, and the string "2" fails
    // isDouble. The range test has to come before the cast, since converting a double outside the
    // int range is undefined behaviour.
    const double number = typeValue.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!typeValue.isDouble() || std::trunc(number) != number
        || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        fail(error, QStringLiteral("element \"%1\" is not an integer")
                        .arg(QLatin1String(TYPE_KEY)));
        return nullptr;
    }
    const int type = static_cast<int>(number);
    // Created without parent, so that a failure below can delete it before any parent has seen it.
    ps_object_element_t *element = create(type, nullptr);
    if (!element) {
        fail(error, QStringLiteral("unknown element type %1").arg(type));
        return nullptr;
    }
    // The lock map is held as a variant; only a map, a list or null fit it.
    const QJsonValue lock = json.value(QLatin1String("lock_ui_map"));
    if (!lock.isUndefined() && !lock.isObject() && !lock.isArray() && !lock.isNull()) {
        delete element;
        fail(error,
             QStringLiteral("element of type %1: lock_ui_map: expected an object").arg(type));
        return nullptr;
    }
    QString why;
    if (!utility::record_codec_t::readNew(json, element, &why)) {
        delete element;
        fail(error, QStringLiteral("element of type %1: %2").arg(type).arg(why));
        return nullptr;
    }
    // The bit set by create may have been overwritten by a "flags" key in the JSON, so it is set
    // again after the fields are read. Without this, type 16 with "flags": 3 could end up as a
    // plain type 8 sequence.
    if (type == ELEMENT_TYPE_SCENARIO_KNX)
        element->setFlags(element->getFlags() | psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
    if (error)
        error->clear();
    // Done last, so the parent only ever gets a completely read element.
    element->setParent(parent);
    return element;
}

// The element classes override this with their own number. The base value -1 has no case in
// create, so JSON carrying it cannot be read back by createFromJson.
int ps_object_element_t::getTypeIndex() const
{
    return ELEMENT_TYPE_UNKNOWN;
}

// The copy made here is a plain base object with the common fields only. An element class has to
// override this, or its own fields and its type are lost in the clone.
ps_object_element_t *ps_object_element_t::clone() const
{
    return new ps_object_element_t(*this);
}

// Compares the JSON forms of both elements, so a difference counts only if it shows up in toJson.
// Null and an element of another class give false before any JSON is built.
bool ps_object_element_t::compare(ps_object_element_t *other, bool ignore_id,
                                  bool ignore_rooms) const
{
    if (!other)
        return false;
    if (qstrcmp(metaObject()->className(), other->metaObject()->className()) != 0)
        return false;
    QJsonObject mine = toJson();
    QJsonObject theirs = other->toJson();
    // The key is taken out of both sides; removing it from one only would make the objects differ
    // by that key.
    if (ignore_id) {
        mine.remove(QStringLiteral("id"));
        theirs.remove(QStringLiteral("id"));
    }
    if (ignore_rooms) {
        mine.remove(QStringLiteral("rooms"));
        theirs.remove(QStringLiteral("rooms"));
    }
    return mine == theirs;
}

QString ps_object_element_t::getId() const
{
    return m_id;
}

QString ps_object_element_t::getName() const
{
    return m_name;
}

QString ps_object_element_t::getDescription() const
{
    return m_description;
}

int ps_object_element_t::getFlags() const
{
    return m_flags;
}

// All bits of the mask must be present. With flags 0x3, mask 0x1 gives true, while mask 0x5 gives
// false because only 0x1 of it is set.
bool ps_object_element_t::getFlag(int mask) const
{
    return mask != 0 && (m_flags & mask) == mask;
}

QVariantMap ps_object_element_t::getFunction_map() const
{
    return m_function_map;
}

QStringList ps_object_element_t::getRooms() const
{
    return m_rooms;
}

QVariantMap ps_object_element_t::getAuth() const
{
    return m_auth;
}

QVariantMap ps_object_element_t::getLock_ui_map() const
{
    return m_lock_ui_map;
}

QVariantMap ps_object_element_t::getRunoptions() const
{
    return m_runoptions;
}

void ps_object_element_t::setId(const QString &id)
{
    setField(m_id, id);
}

void ps_object_element_t::setName(const QString &name)
{
    setField(m_name, name);
}

void ps_object_element_t::setDescription(const QString &description)
{
    setField(m_description, description);
}

// Replaces the whole value, including the class bits in the high part. To change one bit, combine
// it with getFlags() first.
void ps_object_element_t::setFlags(int flags)
{
    setField(m_flags, flags);
}

void ps_object_element_t::setFunction_map(const QVariantMap &function_map)
{
    setField(m_function_map, function_map);
}

void ps_object_element_t::setRooms(const QStringList &rooms)
{
    setField(m_rooms, rooms);
}

void ps_object_element_t::setAuth(const QVariantMap &auth)
{
    setField(m_auth, auth);
}

// Accepts a map or a hash as the new value and treats null or an empty list as an empty map.
// Anything else, such as a list with entries or a number, is logged and leaves the former map in
// place.
void ps_object_element_t::setLock_ui_map(const QVariant &lock_ui_map)
{
    const int type = lock_ui_map.userType();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        setField(m_lock_ui_map, lock_ui_map.toMap());
        return;
    }
    // Null, or an empty list as the pages write it, clears the map.
    const bool list = type == QMetaType::QVariantList || type == QMetaType::QStringList;
    if (!lock_ui_map.isValid() || lock_ui_map.isNull()
        || (list && lock_ui_map.toList().isEmpty())) {
        setField(m_lock_ui_map, QVariantMap());
        return;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("lock_ui_map of element \"%1\" must be a map; ignored").arg(m_id));
}

void ps_object_element_t::setRunoptions(const QVariantMap &runoptions)
{
    setField(m_runoptions, runoptions);
}

// Adds the binding or replaces the one already under this key. The item key is stored as text, so
// 12 becomes "12". The change is made on a copy because setField compares old and new; binding the
// same key to the same item again therefore emits nothing.
void ps_object_element_t::update_add_function(const QString &key, const QVariant &itemKey,
                                              bool silent)
{
    QVariantMap map = m_function_map;
    map.insert(key, itemKey.toString());
    setField(m_function_map, map, silent);
}

// An unknown key is no error: nothing changes and nothing is emitted.
void ps_object_element_t::update_rm_function(const QString &key, bool silent)
{
    if (!m_function_map.contains(key))
        return;
    QVariantMap map = m_function_map;
    map.remove(key);
    setField(m_function_map, map, silent);
}

// Read accessor of the lock_ui_map property, which is declared as QVariant so that a list can be
// written to it. Reading gives a map even after an empty list was written.
QVariant ps_object_element_t::lockUiMapValue() const
{
    return m_lock_ui_map;
}

} // namespace objects
} // namespace persistent
} // namespace database
