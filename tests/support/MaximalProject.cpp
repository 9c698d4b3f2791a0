/*
 * Fills a ProjectBuilder with a large test house and hands it out as persistent and realtime JSON
 * or writes it to a folder. Names, values and cross references are worked out from loop counters
 * and fixed tables, with remainders keeping them in range, so nothing depends on chance or the
 * clock. The order of build() matters: elements come first, then the datapoints bound to them,
 * then the sections that look those datapoints up. The two JSON getters share one project made on
 * first use, while writing files builds a fresh one.
 */
#include "MaximalProject.h"

#include "ProjectBuilder.h"

#include "database_t.h"
#include "definition/type_object_t.h"
#include "definition/type_sun_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_email_notify_t.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_object_rules_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <QJsonArray>
#include <QMap>

using namespace database::persistent::objects;
using database::definition::type_object_t;
using database::definition::type_sun_t;
using Element = ps_object_element_t;

namespace {

// The flags every element gets, whatever its type; build() adds the flags of the element's kind to
// them with a bitwise or.
constexpr int Standard = Element::ELEMENT_FLAG_ENABLED | Element::ELEMENT_FLAG_VISIBLE
                         | Element::ELEMENT_FLAG_ENABLE_SCHEDULING
                         | Element::ELEMENT_FLAG_ENABLE_SCENARIO
                         | Element::ELEMENT_FLAG_ENABLE_LOCK_UI;
// Clock time, date and date-time, smart-button index and LED, outdoor temperature.
constexpr int SystemItems = 6;

// Room r takes entry r - 1. The array has the size of Rooms: a name too many does not compile, but
// a missing one compiles as a null pointer and gives a room without a name.
const char *const RoomNames[MaximalProject::Rooms] = {
    "Living room", "Kitchen",  "Dining room", "Bedroom",  "Guest room", "Bathroom",
    "Children's room", "Office", "Hallway", "Basement", "Garage", "Garden"};

// The 25 elements of a room: every type once, the common ones twice.
const int RoomLayout[MaximalProject::ElementsPerRoom] = {
    Element::ELEMENT_TYPE_ONOFF,         Element::ELEMENT_TYPE_DIMMER,
    Element::ELEMENT_TYPE_RGB,           Element::ELEMENT_TYPE_SHUTTER_UPDOWN,
    Element::ELEMENT_TYPE_SHUTTER_PERCENT, Element::ELEMENT_TYPE_THERMOSTAT,
    Element::ELEMENT_TYPE_MUSIC,         Element::ELEMENT_TYPE_CUSTOM_SLIDER,
    Element::ELEMENT_TYPE_SCENARIO,      Element::ELEMENT_TYPE_RAFFSTORE,
    Element::ELEMENT_TYPE_COMMAND_BUTTON, Element::ELEMENT_TYPE_PRESENCE_SIMULATION,
    Element::ELEMENT_TYPE_SCENARIO_KNX,  Element::ELEMENT_TYPE_THERMO_LOGIC,
    Element::ELEMENT_TYPE_PLACEHOLDER,   Element::ELEMENT_TYPE_SCHEDULERS,
    Element::ELEMENT_TYPE_TUNABLEWHITE,  Element::ELEMENT_TYPE_3STATE,
    Element::ELEMENT_TYPE_DIMMER,        Element::ELEMENT_TYPE_ONOFF,
    Element::ELEMENT_TYPE_SHUTTER_PERCENT, Element::ELEMENT_TYPE_RAFFSTORE,
    Element::ELEMENT_TYPE_RGB,           Element::ELEMENT_TYPE_TUNABLEWHITE,
    Element::ELEMENT_TYPE_DIMMER};

// What an element type brings to build(): its additions to the Standard flags, the functions that
// may get a datapoint and the properties it starts with.
struct Kind
{
    const char *name;
    int flags;
    // The order counts. Datapoints are handed out by position, first functions before second ones,
    // and the schedulers act on the first two entries.
    QStringList functions;
    QVariantMap properties;
};

// Returns a fresh Kind each time, so build() can add properties of a single element, such as
// scenario_id, without touching other elements of the type.
Kind kindOf(int type)
{
    // Stands last in each list that has it, so an element's own functions get their datapoints
    // before its lock does.
    const QString lock = QStringLiteral("lock_ui");
    switch (type) {
    case Element::ELEMENT_TYPE_ONOFF:
        return {"Switch", 0, {"onoff", lock}, {{"element_type", 1}}};
    case Element::ELEMENT_TYPE_DIMMER:
        return {"Dimmer", 0, {"onoff", "dimming", lock}, {}};
    case Element::ELEMENT_TYPE_RGB:
        return {"Colour light",
                psoe_rgb::RGB_FLAG_ENABLE_COLOR_WHITE | psoe_rgb::RGB_FLAG_ENABLE_DIMMING,
                {"onoff", "dimming", "color_red", "color_green", "color_blue", "color_white", lock},
                {}};
    case Element::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return {"Shutter", 0, {"updown", "updown_step", lock}, {{"element_type", 0}}};
    case Element::ELEMENT_TYPE_SHUTTER_PERCENT:
        return {"Roller shutter", 0, {"updown", "updown_step", "position", lock}, {{"element_type", 0}}};
    // The longest list, with 18 functions: its lock_ui is reached in turn 17, counted from 0, when
    // no other type has a function left to bind.
    case Element::ELEMENT_TYPE_THERMOSTAT:
        return {"Thermostat",
                psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS
                    | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL
                    | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_CALC
                    | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS
                    | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM
                    | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HUMIDITY
                    | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_OFFSET,
                {"temperature", "humidity", "operation_mode", "opm_auto", "opm_com", "opm_pre",
                 "opm_eco", "opm_off", "setpoint_heating", "setpoint_cooling", "setpoint_calc",
                 "setpoint_offset", "heating_onoff", "cooling_onoff", "wintersummer",
                 "fan_automan", "fan_speed", lock},
                {{"opm_type", psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF},
                 {"fan_type", psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3},
                 {"setpoint_par", QStringList{"16", "28"}},
                 {"offset_par", QStringList{"0.5", "-3", "3"}}}};
    case Element::ELEMENT_TYPE_MUSIC:
        return {"Audio",
                psoe_music::MUSIC_FLAG_ENABLE_NEXT_PREV | psoe_music::MUSIC_FLAG_ENABLE_VOLUME
                    | psoe_music::MUSIC_FLAG_ENABLE_TRACK_DETAILS,
                {"playpause", "next", "previous", "volume", "track_title", "track_interpret", lock},
                {}};
    case Element::ELEMENT_TYPE_CUSTOM_SLIDER:
        return {"Level", 0, {"value", lock},
                {{"measure_unit", "%"}, {"slider_minvalue", 0.0}, {"slider_maxvalue", 100.0},
                 {"slider_tickstep", 10.0}, {"slider_valuestep", 1.0}}};
    // lock_ui is the only function here, so it is also the first one: a scheduler on this element
    // acts on the lock.
    case Element::ELEMENT_TYPE_SCENARIO:
        return {"Sequence", psoe_scenario::SCENARIO_FLAG_STOPPABLE, {lock}, {}};
    case Element::ELEMENT_TYPE_RAFFSTORE:
        return {"Venetian blind",
                psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS
                    | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE
                    | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE,
                {"updown", "updown_step", "position", "lam_updown", "lam_updown_step",
                 "lam_position", lock},
                {{"element_type", 0}}};
    case Element::ELEMENT_TYPE_COMMAND_BUTTON:
        return {"Button", 0, {"value", lock},
                {{"label", "Go"}, {"press", "1"}, {"release", "0"},
                 {"runoptions", QVariantMap{{"value_item_type", "dtp_1"}}}}};
    case Element::ELEMENT_TYPE_PRESENCE_SIMULATION:
        return {"Presence simulation", 0, {"synch_state", lock}, {}};
    case Element::ELEMENT_TYPE_SCENARIO_KNX:
        return {"KNX scene", psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO, {"knxscenario", lock}, {}};
    // Has the same opm_type as the thermostat above, so that both work with the same set of
    // operation modes.
    case Element::ELEMENT_TYPE_THERMO_LOGIC:
        return {"Heating", psoe_thermo_logic::THERMO_FLAG_ENABLE_WINSUM,
                {"virtual_temperature", "virtual_idoutput", "virtual_idsetpoint",
                 "virtual_idseason", "virtual_idhvac", lock},
                {{"opm_type", psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF}}};
    // Without functions it gets no datapoint, and build() leaves it out when it picks elements for
    // the schedulers.
    case Element::ELEMENT_TYPE_PLACEHOLDER:
        return {"Placeholder", 0, {}, {}};
    case Element::ELEMENT_TYPE_SCHEDULERS:
        return {"Schedules", 0, {lock}, {}};
    case Element::ELEMENT_TYPE_TUNABLEWHITE:
        return {"Tunable white", psoe_tunablewhite::TUNABLE_WHITE_FLAG_ENABLE_DIMMING,
                {"onoff", "dimming", "white_tune", lock}, {}};
    // Shares its branch with default: a type not listed above is named and bound as a forced
    // switch instead of failing.
    case Element::ELEMENT_TYPE_3STATE:
    default:
        return {"Forced switch", 0, {"onoffauto", lock}, {{"element_type", 9}}};
    }
}

// A plausible value of a datapoint type.
QString valueOf(const QString &type, int n)
{
    // The number n is the count of datapoints bound so far, so on/off values alternate between 0
    // and 1 along the binding order.
    if (type == QLatin1String("dtp_1"))
        return QString::number(n % 2);
    // Goes from 18 to 25.9 in steps of 0.1 and starts again after 80 numbers: n = 85 leaves 5 and
    // gives 18.5.
    if (type == QLatin1String("dtp_9"))
        return QString::number(18 + (n % 80) / 10.0);
    if (type == QLatin1String("dtp_16"))
        return QStringLiteral("Track %1").arg(n);
    if (type == QLatin1String("dtp_232"))
        return QStringLiteral("FF;80;00");
    if (type == QLatin1String("dtp_7"))
        return QStringLiteral("4000");
    if (type == QLatin1String("dtp_20"))
        return QStringLiteral("1");
    // Stays within 0 to 100. As 7 and 101 share no factor, all 101 values come up before one
    // repeats; n = 15 makes 105 and gives 4.
    if (type == QLatin1String("dtp_5"))
        return QString::number((n * 7) % 101);
    // Types without a case of their own land here, so a new function type still gets a value, if a
    // plain one.
    return QStringLiteral("0");
}

// Makes one step of a sequence or task. The first step gets 0 as its third argument and later ones
// 500. The callers pass the raw pointer on to a step map or a task and do not delete it
// themselves.
ps_object_t *action(int order, const type_object_t &type, const QString &id, const QString &value,
                    const QString &args = QString())
{
    return new ps_object_t(true, order, order > 1 ? 500 : 0, type, id, value, args);
}

// Both halves come from the same builder, so that the keys in the realtime part match those in the
// persistent part.
struct Built
{
    QJsonObject persistent;
    QJsonObject realtime;
};

const Built &built()
{
    // A local static: the project is built on the first call and kept until the program ends,
    // which keeps the returned reference valid. Initialisation runs once even when several threads
    // call at the same time.
    static const Built project = [] {
        ProjectBuilder builder;
        MaximalProject::build(builder);
        QString error;
        // Values in braces are evaluated from left to right, so the persistent JSON is made before
        // the realtime JSON. Both report into the same string.
        Built out{builder.persistentJson(&error), builder.realtimeJson(&error)};
        // An error only reaches the log here, as the getters have no way to return it;
        // writeFiles() passes its error to the caller instead.
        if (!error.isEmpty())
            qWarning("MaximalProject: %s", qPrintable(error));
        return out;
    }();
    return project;
}

} // namespace

// Adds to the builder it is given and reads item ids back from it, so calls that look up a
// datapoint must stay behind the loop that binds it.
void MaximalProject::build(ProjectBuilder &b)
{
    b.setSingleIndex(true);

    // Rooms and their elements; every element knows the functions it offers.
    QMap<QString, QStringList> offered;
    // The keys in the order they were made. The map cannot serve for that: it sorts its keys as
    // text, which puts "1001" of room 10 before "101" of room 1.
    QStringList order;
    // Counts on across the rooms. The layout has one such element per room, so room 1 gets
    // scenario_id 1, room 2 gets 2 and so on.
    int scenarioElements = 0;
    for (int r = 1; r <= Rooms; ++r) {
        const QString roomKey = QString::number(r);
        // The colour grows by 0x0A0B0C per room, added as one number: room 1 gets #8A8B8C. From
        // room 11 on the lower bytes carry into the upper ones, and room 12 gets #F90510, still
        // six digits.
        b.addRoom(roomKey, QString::fromUtf8(RoomNames[r - 1]),
                  QStringLiteral("#%1").arg(0x808080 + r * 0x0A0B0C, 6, 16, QLatin1Char('0')).toUpper());
        for (int i = 0; i < ElementsPerRoom; ++i) {
            const int type = RoomLayout[i];
            // Room number times 100 plus the place in the layout, counted from 1: the sixth
            // element of room 1 is "106". Keys stay distinct as long as a room has fewer than 100
            // elements.
            const QString key = QString::number(r * 100 + i + 1);
            Kind kind = kindOf(type);
            if (type == Element::ELEMENT_TYPE_SCENARIO)
                kind.properties.insert(QStringLiteral("scenario_id"), QString::number(++scenarioElements));
            if (type == Element::ELEMENT_TYPE_SCENARIO_KNX)
                kind.properties.insert(QStringLiteral("knx_nr"), QString::number(r));
            // The place in the layout tells elements of the same type apart: a room has Dimmer 2,
            // Dimmer 19 and Dimmer 25.
            b.addElement(key, type, roomKey,
                         QStringLiteral("%1 %2").arg(QString::fromLatin1(kind.name)).arg(i + 1),
                         Standard | kind.flags, kind.properties);
            offered.insert(key, kind.functions);
            order.append(key);
        }
    }

    // Datapoints round the elements, one function each turn, until the
    // indexes left are those of the system datapoints.
    int bound = 0;
    // Turn 0 offers each element's first function, turn 1 its second, and so on. When the indexes
    // run out it is therefore the tail of the long lists that goes without, not whole rooms. A
    // room's 25 elements offer 103 functions in all, 24 of them in turn 0.
    for (int turn = 0; bound < Items - SystemItems; ++turn) {
        bool any = false;
        for (const QString &key : qAsConst(order)) {
            const QStringList &functions = offered[key];
            // Passes over elements whose list is used up. The limit is checked here as well
            // because it can be reached in the middle of a turn.
            if (turn >= functions.size() || bound >= Items - SystemItems)
                continue;
            const QString function = functions.at(turn);
            // The value follows the type the builder knows for this function, and the running
            // count makes neighbouring datapoints differ.
            b.bind(key, function, valueOf(ProjectBuilder::function(function).type, bound));
            ++bound;
            any = true;
        }
        // A turn that bound nothing means all lists are used up. Without this exit the loop would
        // never end when the elements offer fewer functions than there are indexes.
        if (!any)
            break;
    }
    // The elements a scheduler can act on: those whose first function has a datapoint. value(0)
    // gives an empty name for the placeholder's empty list, where at(0) would be out of range.
    QStringList withItems;
    for (const QString &key : qAsConst(order)) {
        if (!b.itemOf(key, offered[key].value(0)).isEmpty())
            withItems.append(key);
    }

    using Item = ps_object_item_t;
    // The six datapoints from here on are those SystemItems sets aside. Another one needs that
    // constant raised too, or the total passes Items once the loop above has used its full share.
    // Their ids are kept for the sections below.
    const QString clockTime = b.addItem("System.Clock - Time", "0/0/1", "dtp_10", "", true, false,
                                        Item::ITEM_FLAG_COMMAND_OUTPUT | Item::ITEM_FLAG_COMMAND_CONTROL, "");
    const QString clockDate = b.addItem("System.Clock - Date", "0/0/2", "dtp_11", "", true, false,
                                        Item::ITEM_FLAG_COMMAND_OUTPUT | Item::ITEM_FLAG_COMMAND_CONTROL, "");
    const QString clockDateTime =
        b.addItem("System.Clock - Date and time", "0/0/3", "dtp_19", "", true, false,
                  Item::ITEM_FLAG_COMMAND_OUTPUT | Item::ITEM_FLAG_COMMAND_CONTROL, "");
    const QString listenIndex = b.addItem("System.Smart button - Scene number", "0/0/4", "dtp_5",
                                          "010", false, true, Item::ITEM_FLAG_STATUS, "0");
    const QString buttonLed = b.addItem("System.Smart button - LED colour", "0/0/5", "dtp_232",
                                        "600", true, false, 0, "FF;FF;FF");
    const QString outdoor = b.addItem("Garden.Weather station - Temperature", "3/7/200", "dtp_9",
                                      "001", false, true, Item::ITEM_FLAG_STATUS, "4.5");
    {
        drivers::ps_drivers_clock_t clock;
        clock.setEnabled(true);
        clock.setId_item_time(clockTime);
        clock.setId_item_date(clockDate);
        clock.setId_item_datetime(clockDateTime);
        clock.setTime_to_write(60);
        clock.setDate_to_write(1440);
        clock.setDatetime_to_write(9999);
        b.setSection("drivers", {{"driver_clock", clock.toJson()}});

        database::persistent::dbs::ps_smartbutton_t button;
        button.setEnabled(true);
        button.setIdItemListenIndex(listenIndex);
        button.setIdItemRGB(buttonLed);
        b.setSection("smartbutton", button.toJson());

        database::persistent::dbs::ps_presencesimulation_t presence;
        // Element 112 is the twelfth of room 1, the presence simulation. The key is written out,
        // so a change of the order in RoomLayout must be followed here, and likewise for
        // thermostat 106 below.
        presence.setIdItem(b.itemOf(QStringLiteral("112"), QStringLiteral("synch_state")));
        b.setSection("presencesimulation", presence.toJson());

        b.setSection("storage",
                     {{"objects_list",
                       QJsonObject{{"guifunction",
                                    QJsonObject{{"1", QJsonObject{{"id", outdoor}, {"name", "visu_temp_out"},
                                                                  {"type", "@item"}, {"enabled", true}}},
                                                {"2", QJsonObject{{"id", b.itemOf("106", "temperature")},
                                                                  {"name", "visu_temp_in"},
                                                                  {"type", "@item"}, {"enabled", true}}}}}}}});
        // Sunrise and sunset depend on the place, so the coordinates belong with the astronomical
        // tasks that the schedulers get below.
        b.setSection("general", {{"enable_astro", true},
                                 {"latitude", 46.0037},
                                 {"longitude", 8.9511},
                                 {"identify", "Maximal panel"},
                                 {"description", "A project at every limit"}});
    }

    // Sequences of ten steps over the datapoints.
    const type_object_t I = type_object_t::item;
    QJsonObject scenarios;
    // Filled under the same keys as the sequences, so that each has its realtime entry, not
    // running at the start.
    QJsonObject scenarioStates;
    for (int s = 1; s <= Scenarios; ++s) {
        ps_objects_map steps;
        // Stops one short of StepsPerScenario, since the last step is the notification added after
        // the loop.
        for (int j = 1; j < StepsPerScenario; ++j) {
            // The remainder gives 0 to one less than the number of bound datapoints, and the 1
            // added makes it a key counted from 1. Step 1 of sequence 1 makes 48 and so names key
            // 49, given more than 48 keys. The system datapoints are left out.
            const QString itemKey = QString::number((s * 37 + j * 11) % (Items - SystemItems) + 1);
            steps.insert(QString::number(j), action(j, I, itemKey, QString::number(j % 2)));
        }
        // Names a notification by key only, so it does not matter that the notifications are made
        // further down. The remainder wraps: the sequence numbered Notifications names
        // notification 1.
        steps.insert(QString::number(StepsPerScenario),
                     action(StepsPerScenario, type_object_t::notify,
                            QString::number(s % Notifications + 1), QStringLiteral("1")));
        ps_object_scenary_t scenario(true, steps, 0, s <= 8 ? QString::number(s) : QString());
        scenario.setName(QStringLiteral("Sequence %1").arg(s));
        scenarios.insert(QString::number(s), scenario.toJson());
        scenarioStates.insert(QString::number(s), QJsonObject{{"execution", false}});
    }
    b.setSection("scenary", {{"enabled", true}, {"objects_list", scenarios}});
    b.setRealtimeSection("scenary", {{"objects_list", scenarioStates}});

    // Schedulers of six cron and four astronomical tasks with two actions each.
    QJsonObject schedulers;
    for (int s = 1; s <= Schedulers; ++s) {
        // Starts again from the first element when there are more schedulers than usable elements;
        // the list must not be empty, or the remainder divides by zero.
        const QString elementKey = withItems.at((s - 1) % withItems.size());
        const QString first = b.itemOf(elementKey, offered[elementKey].value(0));
        const QString second = b.itemOf(elementKey, offered[elementKey].value(1));
        // An element with one function, or whose second one got no datapoint, has both actions go
        // to its first datapoint. Element 109, a sequence, offers only lock_ui.
        const QString target = second.isEmpty() ? first : second;
        ps_object_scheduler_t scheduler;
        scheduler.setName(QStringLiteral("Schedule %1").arg(s));
        scheduler.setElementId(elementKey);
        scheduler.setPermission(ps_object_user_t::USER_PERMISSION_SCHEDULES);
        // Every fifth schedule is off, so the project holds both states.
        scheduler.setEnabled(s % 5 != 0);
        for (int t = 1; t <= TasksPerScheduler - AstroTasksPerScheduler; ++t) {
            ps_object_cron_t task;
            // The remainders keep the minute within 0 to 59, the hour within 0 to 23 and the
            // weekday within 1 to 7. Task 1 of schedule 1 gets "8 4 * * 2 *".
            task.setPattern(QStringLiteral("%1 %2 * * %3 *").arg((s * 7 + t) % 60).arg((t * 3 + s) % 24).arg(t % 7 + 1));
            task.setValidity(QStringLiteral("01/01 31/12"));
            task.update_object(QStringLiteral("1"), action(1, I, first, QStringLiteral("1")), true);
            task.update_object(QStringLiteral("2"), action(2, I, target, QString::number(t * 10)), true);
            scheduler.update_cron(QString::number(t), &task, true);
        }
        // Counts from 1 again: astronomical tasks are stored apart from the cron tasks, so equal
        // keys do not meet.
        for (int t = 1; t <= AstroTasksPerScheduler; ++t) {
            ps_object_astro_t task;
            // Odd tasks go by sunrise, even ones by sunset.
            task.setType((t % 2 ? type_sun_t::sunrise : type_sun_t::sunset).ToString());
            // Gives -15, 0, 15 and 30 for tasks 1 to 4, so negative, zero and positive offsets all
            // occur.
            task.setOffset((t - 2) * 15);
            task.setValidity(QStringLiteral("01/03 31/10"));
            task.update_object(QStringLiteral("1"), action(1, I, first, QString::number(t % 2)), true);
            task.update_object(QStringLiteral("2"), action(2, I, target, QStringLiteral("0")), true);
            scheduler.update_astro(QString::number(t), &task, true);
        }
        schedulers.insert(QString::number(s), scheduler.toJson());
    }
    b.setSection("schedulers", {{"enabled", true}, {"objects_list", schedulers}});

    const QStringList ruleTypes{QStringLiteral("ondemand"), QStringLiteral("ontrigger"),
                                QStringLiteral("onchange")};
    QJsonObject rules;
    for (int r = 1; r <= Rules; ++r) {
        // Writes a datapoint as the rules' text names it, wrapped into the keys of the bound
        // datapoints as in the sequences.
        const auto key = [](int n) { return QStringLiteral("@item[%1]").arg(n % (Items - SystemItems) + 1); };
        ps_object_rules_t rule;
        rule.setName(QStringLiteral("Rule %1").arg(r));
        rule.setEnabled(true);
        // Rule 1 is "ontrigger", rule 2 "onchange" and rule 3 "ondemand", then the round starts
        // again.
        rule.setType(ruleTypes.at(r % ruleTypes.size()));
        // With more than 19 keys, rule 1 reads "@item[14]>=20 & @item[18]=1" and sets @item[20].
        rule.setWhen(QStringLiteral("%1>=20 & %2=1").arg(key(r * 13), key(r * 17)));
        rule.setThen(key(r * 19) + QStringLiteral("=1"));
        // Odd rules set the same datapoint back to 0 when the condition fails; even rules have no
        // else part.
        rule.setElse(r % 2 ? key(r * 19) + QStringLiteral("=0") : QString());
        rules.insert(QString::number(r), rule.toJson());
    }
    b.setSection("rules", {{"enabled", true}, {"objects_list", rules}});

    QJsonObject emails;
    // The keys of the recipients in the order made; the notifications below take theirs from the
    // front of this list, so it must be filled first.
    QStringList recipients;
    for (int e = 1; e <= Emails; ++e) {
        ps_email_notify_t email;
        email.setDescription(QStringLiteral("Recipient %1").arg(e));
        email.setAddress(QStringLiteral("recipient%1@example.org").arg(e));
        email.setDef(e == 1);
        email.setSystem(e <= 2);
        emails.insert(QString::number(e), email.toJson());
        recipients.append(QString::number(e));
    }
    const QStringList verbosities{QStringLiteral("info"), QStringLiteral("warning"), QStringLiteral("alarm")};
    QJsonObject notifications;
    QJsonObject history;
    for (int n = 1; n <= Notifications; ++n) {
        ps_object_notify_t notification;
        notification.setName(QStringLiteral("Notification %1").arg(n));
        notification.setEnabled(true);
        // The 3 is the length of the list above and has to change with it, as at() does not accept
        // an index past the end.
        notification.setVerbosity(verbosities.at(n % 3));
        notification.setMessage(QStringLiteral("Message number %1 of the house").arg(n));
        notification.setParams(n % 16);
        // Takes between one recipient and all of them: notification Emails - 1 goes to the whole
        // list, notification Emails to the first recipient alone.
        notification.setEmaildst(recipients.mid(0, n % Emails + 1));
        notifications.insert(QString::number(n), notification.toJson());
        // Reads the texts back from the notification, so the history entry cannot drift from the
        // persistent one under the same key.
        history.insert(QString::number(n),
                       QJsonObject{{"name", notification.getName()},
                                   {"verbosity", notification.getVerbosity()},
                                   {"params", notification.getParams()},
                                   {"args", QJsonArray()},
                                   {"message", notification.getMessage()},
                                   {"datetime", QStringLiteral("2024-10-%1T12:00:00").arg(n, 2, 10, QLatin1Char('0'))},
                                   {"read", n % 2 == 0}});
    }
    b.setSection("notify", {{"enabled", true},
                            {"sound_loop", 3},
                            {"emails", emails},
                            {"objects_list", notifications}});
    b.setRealtimeSection("notify", {{"user", history}});

    QJsonObject users;
    // Makes one user fewer than Users, as the administrator added after the loop is the last.
    for (int u = 0; u < Users - 1; ++u) {
        ps_object_user_t user;
        user.setName(u == 0 ? QStringLiteral("User") : QStringLiteral("User %1").arg(u));
        // The mask keeps the lowest six bits: user 1 gets 5, and user 13 gets 1, from 65.
        user.setPerm(u == 0 ? 3 : (u * 5) & 0x3F);
        users.insert(QString::number(u), user.toJson());
    }
    ps_object_user_t admin;
    admin.setName(QStringLiteral("Administrator"));
    // -1 has all bits set, so the administrator holds every permission bit.
    admin.setPerm(-1);
    // The fixed key stays clear of the counted ones while Users is at most 100; beyond that it
    // would replace a counted user.
    users.insert(QStringLiteral("99"), admin.toJson());
    b.setSection("users", {{"objects_list", users}});

    // Every thermo logic heats with its realtime state.
    for (int t = 1; t <= Rooms; ++t) {
        // The layout has one thermo logic per room, hence one state for each room. Temperatures
        // rise by 0.25 from 19.75, reach the setpoint of 21 at number 6 and pass it after that;
        // the output is on for odd numbers.
        b.setThermostatState(QString::number(t),
                             {{"thermo", QJsonObject{{"actual_temp", 19.5 + t * 0.25},
                                                     {"operation_mode", 1},
                                                     {"setpoint", 21},
                                                     {"setpoint_calc", 21},
                                                     {"season", 1},
                                                     {"output_status", t % 2}}}});
    }
    b.setRealtimeSection("installation", {{"description", "Maximal project"}});
}

// The first call of either getter builds the whole project; later calls only hand out the kept
// objects, whose data Qt shares until a caller changes its copy.
QJsonObject MaximalProject::persistentJson()
{
    return built().persistent;
}

QJsonObject MaximalProject::realtimeJson()
{
    return built().realtime;
}

// Builds its own project instead of using the kept one, because writing needs the builder itself
// and built() keeps only its JSON.
bool MaximalProject::writeFiles(const QString &folder, QString *error)
{
    ProjectBuilder builder;
    build(builder);
    return builder.writeFiles(folder, error);
}
