/*
 * Collects rooms, elements, datapoints and thermostats in memory, turns them into persistent and
 * realtime JSON, and has the database library load that JSON before a result is returned or
 * written. Rooms have to be added first, then elements, then their bindings, because a datapoint
 * takes its name and group address from the room of its element. Both bind() and addItem() end in
 * addIndexedItem(), whose running counters make the item keys and BAOS indexes depend on the order
 * of calls. loaded() assembles both parts into a new database, and persistentJson(),
 * realtimeJson() and writeFiles() read from that database.
 */
#include "ProjectBuilder.h"

#include "database_t.h"
#include "migration/migration_t.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_thermo_isteresi_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"
#include "persistent/ps_default_t.h"
#include "realtime/objects/rt_object_item_t.h"

#include <QDir>
#include <QJsonArray>
#include <QMetaProperty>

using database::database_t;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_thermostat_t;

const char *const ProjectBuilder::PersistentFile = "database_persistent.json";
const char *const ProjectBuilder::RealtimeFile = "database_realtime.json";
// Spells out the place where assemblePersistent() inserts the bus: section drivers, then
// driver_baos, bus and key "1". The two must change together, or the items would name a bus that
// the JSON does not hold.
const char *const ProjectBuilder::BaosDriverId = "drivers/driver_baos/bus/1";

namespace {

// One row of the function table. Keys are unique and at least one direction is set in each row.
// The texts point to string literals, so a row can be handed out by pointer. An empty typeformat
// is allowed, as in the playpause row.
struct FunctionRow
{
    const char *key;
    const char *label;
    const char *type;
    const char *typeformat;
    // Each direction set here costs one BAOS index unless single index mode is on: onoff takes
    // two, temperature one.
    bool command;
    bool status;
    // Must stay below 8: groupAddress() adds multiples of 8 for later rooms, so a larger value
    // would share a main group with another category.
    int mainGroup; // 1 lights, 2 shutters, 3 climate, 4 scenes, 5 media, 6 values, 7 locks
};

// Datapoints of the element functions, as the panel generates them.
const FunctionRow Functions[] = {
    {"onoff", "On/Off", "dtp_1", "001", true, true, 1},
    {"onoffauto", "Forced guidance", "dtp_2", "001", true, true, 1},
    {"dimming", "Dimming", "dtp_5", "001", true, true, 1},
    {"color_white", "Colour white", "dtp_5", "001", true, true, 1},
    {"color_red", "Colour red", "dtp_5", "010", true, true, 1},
    {"color_green", "Colour green", "dtp_5", "010", true, true, 1},
    {"color_blue", "Colour blue", "dtp_5", "010", true, true, 1},
    {"color_hue", "Colour hue", "dtp_5", "010", true, true, 1},
    {"color_saturation", "Colour saturation", "dtp_5", "010", true, true, 1},
    {"color_value", "Colour value", "dtp_5", "010", true, true, 1},
    {"color_rgb", "Colour RGB", "dtp_232", "600", true, true, 1},
    {"color_hsv", "Colour HSV", "dtp_232", "699", true, true, 1},
    {"color_rgbw", "Colour RGBW", "dtp_251", "600", true, true, 1},
    {"color_hsvw", "Colour HSVW", "dtp_251", "699", true, true, 1},
    {"white_tune", "Colour temperature", "dtp_7", "600", true, true, 1},
    {"updown", "Up/Down", "dtp_1", "008", true, true, 2},
    {"updown_step", "Up/Down step", "dtp_1", "007", true, false, 2},
    {"position", "Position", "dtp_5", "001", true, true, 2},
    {"lam_updown", "Inclination up/down", "dtp_1", "008", true, false, 2},
    {"lam_updown_step", "Inclination up/down step", "dtp_1", "007", true, false, 2},
    {"lam_position", "Inclination", "dtp_5", "001", true, true, 2},
    {"temperature", "Temperature", "dtp_9", "001", false, true, 3},
    {"humidity", "Humidity", "dtp_9", "007", false, true, 3},
    {"operation_mode", "Operation mode", "dtp_20", "102", true, true, 3},
    {"opm_auto", "Operation mode Auto", "dtp_1", "001", true, true, 3},
    {"opm_com", "Operation mode Comfort", "dtp_1", "001", true, true, 3},
    {"opm_pre", "Operation mode Standby", "dtp_1", "001", true, true, 3},
    {"opm_eco", "Operation mode Economy", "dtp_1", "001", true, true, 3},
    {"opm_off", "Operation mode Off", "dtp_1", "001", true, true, 3},
    {"opm_offon", "Operation mode On/Off", "dtp_1", "001", true, true, 3},
    {"setpoint_heating", "Setpoint heating", "dtp_9", "001", true, true, 3},
    {"setpoint_cooling", "Setpoint cooling", "dtp_9", "001", true, true, 3},
    {"setpoint_shared", "Setpoint", "dtp_9", "001", true, true, 3},
    {"setpoint_offset", "Setpoint offset", "dtp_6", "010", true, true, 3},
    {"setpoint_calc", "Setpoint calc.", "dtp_9", "001", false, true, 3},
    {"wintersummer", "Cooling/Heating", "dtp_1", "001", true, true, 3},
    {"heating_onoff", "Heating on/off", "dtp_1", "001", false, true, 3},
    {"cooling_onoff", "Cooling on/off", "dtp_1", "001", false, true, 3},
    {"fan_automan", "Fan auto/man", "dtp_1", "001", true, true, 3},
    {"fan_speed", "Fan speed", "dtp_5", "001", true, true, 3},
    {"fan_onoff", "Fan on/off", "dtp_1", "001", true, true, 3},
    {"virtual_temperature", "Temperature", "dtp_9", "001", false, true, 3},
    {"virtual_idoutput", "Output", "dtp_1", "001", true, true, 3},
    {"virtual_idsetpoint", "Setpoint", "dtp_9", "001", true, true, 3},
    {"virtual_idseason", "Cooling/Heating", "dtp_1", "001", true, true, 3},
    {"virtual_idhvac", "Operation mode", "dtp_20", "102", true, true, 3},
    {"knxscenario", "KNX scene", "dtp_18", "001", true, false, 4},
    {"synch_state", "Synch. state", "dtp_1", "001", true, true, 4},
    {"playpause", "Play/Pause", "dtp_1", "", true, true, 5},
    {"next", "Next track", "dtp_1", "", true, false, 5},
    {"previous", "Previous track", "dtp_1", "", true, false, 5},
    {"volume", "Volume", "dtp_5", "001", true, true, 5},
    {"track_title", "Track title", "dtp_16", "", false, true, 5},
    {"track_interpret", "Track interpret", "dtp_16", "", false, true, 5},
    {"value", "Value", "dtp_5", "001", true, true, 6},
    {"lock_ui", "Lock element", "dtp_1", "003", false, true, 7},
};

// Exact, case-sensitive search through the table. An unknown key gives null, which function()
// turns into an empty type and groupAddress() into category 6.
const FunctionRow *row(const QString &key)
{
    for (const FunctionRow &r : Functions) {
        if (key == QLatin1String(r.key))
            return &r;
    }
    return nullptr;
}

// Thermostat parameter of a thermo logic function.
QString thermoParameter(const QString &functionKey)
{
    static const QMap<QString, QString> parameters{
        {QStringLiteral("virtual_temperature"), QStringLiteral("idactual")},
        {QStringLiteral("virtual_idoutput"), QStringLiteral("idoutput")},
        {QStringLiteral("virtual_idsetpoint"), QStringLiteral("idsetpoint")},
        {QStringLiteral("virtual_idseason"), QStringLiteral("idseason")},
        {QStringLiteral("virtual_idhvac"), QStringLiteral("idhvac")}};
    // An empty result means the function is not one of these five; bind() and itemOf() then use
    // the function map of the element itself.
    return parameters.value(functionKey);
}

// Bus bits of a generated datapoint: the status bit by default, the output
// bits for a thermo logic output, the control bits for its other commands.
int busFlags(const QString &parameter, bool command, bool status)
{
    int flags = 0;
    // With both directions set, idoutput gives ITEM_FLAG_COMMAND_OUTPUT and ITEM_FLAG_STATUS,
    // while idsetpoint takes the branch below and gives the two control bits.
    if (parameter == QLatin1String("idoutput")) {
        flags |= command ? ps_object_item_t::ITEM_FLAG_COMMAND_OUTPUT : 0;
        flags |= status ? ps_object_item_t::ITEM_FLAG_STATUS : 0;
    } else if (!parameter.isEmpty() && parameter != QLatin1String("idactual")) {
        flags |= command ? ps_object_item_t::ITEM_FLAG_COMMAND_CONTROL : 0;
        flags |= status ? ps_object_item_t::ITEM_FLAG_STATUS_CONTROL : 0;
    } else {
        // Plain functions and idactual end here, and the command direction adds no bit: onoff gets
        // just ITEM_FLAG_STATUS, and a command-only function such as next gets 0.
        flags |= status ? ps_object_item_t::ITEM_FLAG_STATUS : 0;
    }
    return flags;
}

// Keeps the first dot of a datapoint name as the separator between room and element: a room "Floor
// 1.5" becomes "Floor 1_5".
QString dotless(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('_'));
}

// Members of `members` replace those of `base`.
QJsonObject merged(QJsonObject base, const QJsonObject &members)
{
    // The merge is one level deep. A nested object in `members` replaces the whole object of that
    // key in `base`, and keys found just in `base` stay.
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

ProjectBuilder::Function ProjectBuilder::function(const QString &key)
{
    Function out;
    // An unknown key leaves the defaults: empty strings and no direction. bind() asserts on the
    // empty type.
    if (const FunctionRow *r = row(key)) {
        out.label = QString::fromUtf8(r->label);
        out.type = QString::fromLatin1(r->type);
        out.typeformat = QString::fromLatin1(r->typeformat);
        out.command = r->command;
        out.status = r->status;
    }
    return out;
}

QString ProjectBuilder::interpreter(const QString &type, const QString &typeformat)
{
    // The factors stretch a byte: 255 times 0.392156863 is 100, and 255 times 1.411764705 is 360.
    // Format 699 joins three of them with semicolons, one per component. Other combinations get an
    // empty interpreter.
    if (type == QLatin1String("dtp_5") && typeformat == QLatin1String("001"))
        return QStringLiteral("0.392156863");
    if (type == QLatin1String("dtp_5") && typeformat == QLatin1String("003"))
        return QStringLiteral("1.411764705");
    if ((type == QLatin1String("dtp_232") || type == QLatin1String("dtp_251"))
        && typeformat == QLatin1String("699"))
        return QStringLiteral("1.411764705;0.392156863;0.392156863");
    return QString();
}

ProjectBuilder::ProjectBuilder() = default;
// Defined here because the header just forward-declares the record classes, and the unique_ptr
// members need the complete types to delete them.
ProjectBuilder::~ProjectBuilder() = default;

void ProjectBuilder::addRoom(const QString &key, const QString &name, const QString &picture)
{
    using database::persistent::objects::psoe_room;
    auto room = std::make_unique<psoe_room>();
    room->setId(key);
    room->setName(name);
    room->setRoom_picture(picture);
    room->setFlags(psoe_room::ROOM_FLAG_LIGHT_ENABLED | psoe_room::ROOM_FLAG_SHUTTER_ENABLED
                   | psoe_room::ROOM_FLAG_MUSIC_ENABLED | psoe_room::ROOM_FLAG_TEMPERATURE_ENABLED
                   | ps_object_element_t::ELEMENT_FLAG_ENABLED
                   | ps_object_element_t::ELEMENT_FLAG_VISIBLE);
    // The size is read before the append below, so the first room gets index 0, the second 1.
    // groupAddress() builds on this index. Use each key once, since another call would list the
    // room twice in m_roomOrder.
    m_rooms.insert(key, Room{name, m_roomOrder.size()});
    m_roomOrder.append(key);
    // Rooms share this map with the elements; being in m_rooms as well is what tells them apart
    // later.
    m_elements[key] = std::move(room);
}

void ProjectBuilder::addElement(const QString &key, int type, const QString &roomKey,
                                const QString &name, int flags, const QVariantMap &properties)
{
    std::unique_ptr<ps_object_element_t> element(ps_object_element_t::create(type));
    Q_ASSERT(element);
    element->setId(key);
    element->setName(name);
    element->setRooms({roomKey});
    element->setFlags(flags);
    // Applied after the setters above, so a property that touches the same state wins.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it) {
        // setProperty() returns false for a name the class does not declare, since Qt then just
        // stores a dynamic property. The assertion catches such a misspelt name in debug builds.
        const bool set = element->setProperty(it.key().toLatin1().constData(), it.value());
        Q_ASSERT_X(set, "ProjectBuilder::addElement", qPrintable(it.key()));
        Q_UNUSED(set)
    }
    m_elements[key] = std::move(element);
}

// Maps category, room and a running number to main/middle/sub. A middle group has just the values
// 0 to 7, so every block of eight rooms moves the main group up by 8. The first onoff in room
// index 10 gives main 1 + 8 * 1 = 9, middle 10 % 8 = 2 and sub 1, so "9/2/1".
QString ProjectBuilder::groupAddress(const QString &functionKey, int roomIndex)
{
    const FunctionRow *r = row(functionKey);
    const int category = r ? r->mainGroup : 6;
    const int main = category + 8 * (roomIndex / 8);
    const int middle = roomIndex % 8;
    const QString counter = QStringLiteral("%1/%2").arg(main).arg(middle);
    // The count starts at 0 for a new main/middle pair and is raised before use, so sub starts at
    // 1. Functions of one category in one room share it: dimming after onoff gets the next number.
    const int sub = ++m_groupCounters[counter];
    return QStringLiteral("%1/%2").arg(counter).arg(sub);
}

QString ProjectBuilder::addIndexedItem(const QString &name, const QString &groupAddress,
                                       const Function &function, int flags, const QString &value)
{
    QString command;
    QString status;
    // The command takes its index before the status. Starting from 1, a datapoint with both
    // directions gets command "1" and status "2", and the next one starts at 3.
    if (function.command)
        command = QString::number(m_nextIndex++);
    // In single index mode the status gets its own index just when there is no command. The mode
    // is read here, so switching it affects datapoints made afterwards and not earlier ones.
    if (function.status && (!m_singleIndex || command.isEmpty()))
        status = QString::number(m_nextIndex++);
    // m_nextIndex is the next free index, so the last one used is one lower.
    Q_ASSERT(m_nextIndex - 1 <= MaxBaosIndex);

    // The group address of the command, the status one 100 higher.
    QString description;
    const QStringList parts = groupAddress.split(QLatin1Char('/'));
    // "9/2/1" becomes "9/2/101". An address without exactly three parts is kept as it is for both
    // directions.
    const QString statusAddress =
        parts.size() == 3 ? QStringLiteral("%1/%2/%3").arg(parts[0], parts[1]).arg(parts[2].toInt() + 100)
                          : groupAddress;
    if (function.command && function.status)
        description = QStringLiteral("GA %1, status %2").arg(groupAddress, statusAddress);
    else if (function.command)
        description = QStringLiteral("GA %1").arg(groupAddress);
    else
        description = QStringLiteral("Status GA %1").arg(statusAddress);

    // Without a status index, the feedback falls back to the command index, which covers
    // command-only datapoints and single index mode.
    const QString feedback = status.trimmed().isEmpty() ? command : status;
    // Status comes before command in this argument list. Both are strings, so swapping them would
    // still compile.
    const ps_object_item_t item(QString::fromLatin1(BaosDriverId), name, description, true, status,
                                command, feedback, function.type, function.typeformat,
                                interpreter(function.type, function.typeformat), false,
                                QVariantMap(), flags);
    // The item and its start value go in under the same key, so the persistent and realtime parts
    // list the same datapoints.
    const QString key = QString::number(m_nextItem++);
    m_items.insert(key, item.toJson());
    m_values.insert(key, value);
    return key;
}

QString ProjectBuilder::bind(const QString &elementKey, const QString &functionKey,
                             const QString &value, int extraFlags)
{
    // at() throws std::out_of_range for an unknown element key, so addElement() has to come first.
    ps_object_element_t *element = m_elements.at(elementKey).get();
    const QString roomKey = element->getRooms().value(0);
    // The first room of the element counts. A room key that was not added gives an empty name and
    // index 0, and so the addresses of the first room.
    const Room room = m_rooms.value(roomKey);

    Function detail = function(functionKey);
    Q_ASSERT_X(!detail.type.isEmpty(), "ProjectBuilder::bind", qPrintable(functionKey));
    const int type = element->getTypeIndex();
    if (functionKey == QLatin1String("value")) {
        // The run options choose the DPT of a custom value.
        const QVariantMap options = element->getRunoptions();
        detail.type = options
                          .value(QStringLiteral("value_item_type"),
                                 type == ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON
                                     ? QStringLiteral("dtp_1")
                                     : QStringLiteral("dtp_5"))
                          .toString();
        detail.typeformat =
            options.value(QStringLiteral("value_item_typeformat"), QStringLiteral("001")).toString();
        // A command button just sends, so its custom value gets no status index and, by default,
        // the one-bit type.
        detail.status = type != ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON;
    }
    // Stays empty for other element types, even for a "virtual_" function, which then lands in the
    // function map of the element.
    const QString parameter =
        type == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC ? thermoParameter(functionKey) : QString();
    // Has to run before the item is made, since type and format also choose the interpreter; dtp_5
    // without a format gets none.
    if (parameter == QLatin1String("idhvac") && element->property("opm_type").toInt() == 100) {
        detail.type = QStringLiteral("dtp_5");
        detail.typeformat.clear();
    }

    // Passing the three texts in one arg() call replaces them in a single pass, so a "%1" inside a
    // room or element name stays literal. The result looks like "Living.Lamp - On/Off".
    const QString name =
        QStringLiteral("%1.%2 - %3").arg(dotless(room.name), dotless(element->getName()), detail.label);
    const QString key =
        addIndexedItem(name, groupAddress(functionKey, room.index), detail,
                       busFlags(parameter, detail.command, detail.status) | extraFlags, value);
    // The item exists by now; this step stores its key where itemOf() looks for it. idactual has a
    // setter of its own, while the other parameters go through update_id().
    if (parameter.isEmpty()) {
        element->update_add_function(functionKey, key, true);
    } else {
        ps_object_thermostat_t *record = thermostat(elementKey);
        if (parameter == QLatin1String("idactual"))
            record->getThermo()->setIdActual(key);
        else
            record->getThermo()->update_id(parameter, key, true);
    }
    return key;
}

// Unlike bind(), takes address, type and flags as given: busFlags() is not applied and the group
// counters do not move, so the caller has to choose an address that bind() does not hand out. Item
// keys and indexes still come from the shared counters.
QString ProjectBuilder::addItem(const QString &name, const QString &groupAddress,
                                const QString &type, const QString &typeformat, bool command,
                                bool status, int flags, const QString &value)
{
    Function detail;
    detail.type = type;
    detail.typeformat = typeformat;
    detail.command = command;
    detail.status = status;
    return addIndexedItem(name, groupAddress, detail, flags, value);
}

QString ProjectBuilder::itemOf(const QString &elementKey, const QString &functionKey) const
{
    const auto it = m_elements.find(elementKey);
    if (it == m_elements.end())
        return QString();
    const QString parameter = thermoParameter(functionKey);
    const auto thermo = m_thermoKeys.find(elementKey);
    // The thermostat is looked up, not created, so asking for an unbound function changes nothing.
    // Without a record the lookup falls through to the function map.
    if (!parameter.isEmpty() && thermo != m_thermoKeys.end()) {
        const ps_object_thermostat_t *record = m_thermostats.at(thermo.value()).get();
        return parameter == QLatin1String("idactual") ? record->getThermo()->getIdActual()
                                                       : record->getThermo()->getId(parameter);
    }
    return it->second->getFunction_map().value(functionKey).toString();
}

// The order is that of the map, which compares keys as text: "10" comes before "2".
QStringList ProjectBuilder::elementKeys() const
{
    QStringList keys;
    for (const auto &entry : m_elements) {
        if (!m_rooms.contains(entry.first))
            keys.append(entry.first);
    }
    return keys;
}

ps_object_element_t *ProjectBuilder::element(const QString &elementKey) const
{
    const auto it = m_elements.find(elementKey);
    return it == m_elements.end() ? nullptr : it->second.get();
}

int ProjectBuilder::elementType(const QString &elementKey) const
{
    const auto it = m_elements.find(elementKey);
    return it == m_elements.end() ? ps_object_element_t::ELEMENT_TYPE_UNKNOWN
                                  : it->second->getTypeIndex();
}

QString ProjectBuilder::elementName(const QString &elementKey) const
{
    const auto it = m_elements.find(elementKey);
    return it == m_elements.end() ? QString() : it->second->getName();
}

// Returns the existing record on later calls, so all bindings of an element share one. The pointer
// stays owned by the builder, and an unknown element key throws.
ps_object_thermostat_t *ProjectBuilder::thermostat(const QString &elementKey)
{
    auto known = m_thermoKeys.find(elementKey);
    if (known != m_thermoKeys.end())
        return m_thermostats.at(known.value()).get();
    ps_object_element_t *element = m_elements.at(elementKey).get();
    // Records are never removed, so the size plus one is a free key: the first is "1", the second
    // "2".
    const QString thermoKey = QString::number(m_thermostats.size() + 1);
    auto record = std::make_unique<ps_object_thermostat_t>();
    record->setName(element->getName());
    record->setThermoEnabled(true);
    // Links the element to its record in the project data; m_thermoKeys keeps the same link for
    // lookups in the builder.
    element->setProperty("thermo_id", thermoKey);
    m_thermoKeys.insert(elementKey, thermoKey);
    // Taken before the move, which leaves `record` null. The object itself does not move, so the
    // pointer stays valid.
    ps_object_thermostat_t *out = record.get();
    m_thermostats[thermoKey] = std::move(record);
    return out;
}

void ProjectBuilder::setSection(const QString &section, const QJsonObject &members)
{
    // Repeated calls add up; for the same member the last call wins.
    m_sections[section] = merged(m_sections.value(section), members);
}

void ProjectBuilder::setRealtimeSection(const QString &section, const QJsonObject &members)
{
    m_realtimeSections[section] = merged(m_realtimeSections.value(section), members);
}

void ProjectBuilder::setThermostatState(const QString &thermoKey, const QJsonObject &state)
{
    // Replaces an earlier state of this key as a whole, unlike the section setters.
    m_thermoStates.insert(thermoKey, state);
}

QJsonObject ProjectBuilder::assemblePersistent() const
{
    using namespace database::persistent;
    // Starts from the library defaults, so sections the builder does not fill keep their default
    // content.
    QJsonObject json = ps_default_t::defaultJson(database::definition::type_brand_t::KAVORI,
                                                 definition::ps_knx_mode_t::baos);

    // Rooms list their elements in key order.
    QMap<QString, QStringList> members;
    for (const auto &entry : m_elements) {
        if (!m_rooms.contains(entry.first))
            members[entry.second->getRooms().value(0)].append(entry.first);
    }
    QJsonObject elements;
    for (const auto &entry : m_elements) {
        // Changes the stored room although the method is const, because const covers the pointer
        // and not its target. The list is computed anew on each call, and a room without elements
        // gets an empty one.
        if (auto *room = qobject_cast<objects::psoe_room *>(entry.second.get()))
            room->setElement_list(members.value(entry.first));
        elements.insert(entry.first, entry.second->toJson());
    }
    // Reads the default section and writes it back, so its other members survive. The items and
    // thermo sections below are replaced outright.
    QJsonObject elementTable = json.value(QStringLiteral("elements")).toObject();
    elementTable.insert(QStringLiteral("objects_list"), elements);
    elementTable.insert(QStringLiteral("page_stack"),
                        QJsonObject{{QStringLiteral("0"), QJsonArray::fromStringList(m_roomOrder)},
                                    {QStringLiteral("sys"), QJsonArray{QStringLiteral("sys_plugin")}}});
    json.insert(QStringLiteral("elements"), elementTable);

    QJsonObject items;
    for (auto it = m_items.constBegin(); it != m_items.constEnd(); ++it)
        items.insert(it.key(), it.value());
    json.insert(QStringLiteral("items"), QJsonObject{{QStringLiteral("objects_list"), items}});

    QJsonObject thermostats;
    for (const auto &entry : m_thermostats)
        thermostats.insert(entry.first, entry.second->toJson());
    json.insert(QStringLiteral("thermo"), QJsonObject{{QStringLiteral("objects_list"), thermostats}});

    // The BAOS interface of the panel on bus "1".
    const objects::drivers::ps_object_drivers_baos_bus_t bus(
        true, 0, database::definition::type_interfaces_baos_t::USB,
        new objects::drivers::ps_object_driver_baos_bus_detail_t(QStringLiteral("0"), QString()));
    QJsonObject drivers = json.value(QStringLiteral("drivers")).toObject();
    QJsonObject baos = drivers.value(QStringLiteral("driver_baos")).toObject();
    baos.insert(QStringLiteral("enabled"), true);
    baos.insert(QStringLiteral("bus"), QJsonObject{{QStringLiteral("1"), bus.toJson()}});
    drivers.insert(QStringLiteral("driver_baos"), baos);
    json.insert(QStringLiteral("drivers"), drivers);

    // Runs last so that the caller's members win. Since the merge is shallow, an "objects_list"
    // given for "items" would replace all the datapoints built above.
    for (auto it = m_sections.constBegin(); it != m_sections.constEnd(); ++it)
        json.insert(it.key(), merged(json.value(it.key()).toObject(), it.value()));
    return json;
}

QJsonObject ProjectBuilder::assembleRealtime() const
{
    using database::realtime::objects::rt_object_item_t;
    QJsonObject values;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        rt_object_item_t item;
        item.setValue(it.value());
        values.insert(it.key(), item.toJson());
    }
    QJsonObject thermo;
    // States go in under the keys the caller gave; to match a record, a key has to be one that
    // thermostat() assigned.
    for (auto it = m_thermoStates.constBegin(); it != m_thermoStates.constEnd(); ++it)
        thermo.insert(it.key(), it.value());

    QJsonObject json{
        {QStringLiteral("items"), QJsonObject{{QStringLiteral("objects_list"), values}}},
        {QStringLiteral("thermo"), QJsonObject{{QStringLiteral("objects_list"), thermo}}},
        {QStringLiteral("drivers"),
         QJsonObject{{QStringLiteral("knx_mode"), QJsonArray{QStringLiteral("baos")}}}}};
    // As in the persistent part, the caller's members are merged last and win.
    for (auto it = m_realtimeSections.constBegin(); it != m_realtimeSections.constEnd(); ++it)
        json.insert(it.key(), merged(json.value(it.key()).toObject(), it.value()));
    return json;
}

std::unique_ptr<database_t> ProjectBuilder::loaded(QString *error) const
{
    // Each call builds a new database, so later additions to the builder show up in the next call
    // and not in a database returned before.
    auto db = std::make_unique<database_t>(database::definition::service_t::offline,
                                           database::definition::type_brand_t::KAVORI,
                                           database::persistent::definition::ps_knx_mode_t::baos);
    int persistentErrors = 0;
    int realtimeErrors = 0;
    const bool persistent = db->getPersistent()->loadFromJson(assemblePersistent(), persistentErrors);
    const bool realtime = db->getRealtime()->loadFromJson(
        assembleRealtime(), database::migration::migration_t::currentMajor(), realtimeErrors);
    // Both parts are loaded before this check, so the message gives both counts. A load can also
    // fail by its return value alone, and the message then shows zero errors. *error is not
    // touched on success.
    if (!persistent || !realtime || persistentErrors != 0 || realtimeErrors != 0) {
        if (error)
            *error = QStringLiteral("the library refused the project: %1 persistent and %2 realtime errors")
                         .arg(persistentErrors)
                         .arg(realtimeErrors);
        return nullptr;
    }
    return db;
}

QJsonObject ProjectBuilder::persistentJson(QString *error) const
{
    const std::unique_ptr<database_t> db = loaded(error);
    // The JSON is returned by value, as the database is destroyed when the method ends.
    return db ? db->getPersistent()->getJdata() : QJsonObject();
}

QJsonObject ProjectBuilder::realtimeJson(QString *error) const
{
    const std::unique_ptr<database_t> db = loaded(error);
    return db ? db->getRealtime()->getJdata() : QJsonObject();
}

bool ProjectBuilder::writeFiles(const QString &folder, QString *error) const
{
    // Loading comes before the folder is touched, so a refused project leaves the disk unchanged.
    const std::unique_ptr<database_t> db = loaded(error);
    if (!db)
        return false;
    const QDir dir(folder);
    // mkpath() creates missing parent folders too and also succeeds when the folder already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }
    // The realtime file is tried just after the persistent one succeeded. If the second save
    // fails, the first file stays in the folder.
    if (!db->getPersistent()->saveToFile(dir.filePath(QString::fromLatin1(PersistentFile)))
        || !db->getRealtime()->saveToFile(dir.filePath(QString::fromLatin1(RealtimeFile)))) {
        if (error)
            *error = QStringLiteral("cannot write the files in %1").arg(folder);
        return false;
    }
    return true;
}
