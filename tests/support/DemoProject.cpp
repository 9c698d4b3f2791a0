/*
 * Fills a ProjectBuilder with a complete sample house, from rooms and controls through automation
 * to users and a matching realtime state. The small helpers turn plain arguments into persistent
 * records, and build() places the results in named sections. bind() and addItem() hand back item
 * keys that sequences, schedules and rules embed later, so elements have to exist before the
 * sections that point at them. Other links, such as sequence, notification, user and thermostat
 * numbers, are literal keys repeated on both sides. The public entry points run build() on a fresh
 * builder and differ in the result they ask of it.
 */
#include "DemoProject.h"

#include "ProjectBuilder.h"

#include "definition/type_object_t.h"
#include "definition/type_sun_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/elements/ps_object_preset_t.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_placeholder.h"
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
#include "persistent/objects/ps_object_thermo_isteresi_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "persistent/objects/ps_object_user_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"

#include <QCryptographicHash>
#include <QJsonArray>

using namespace database::persistent::objects;
using database::definition::type_object_t;
using database::definition::type_sun_t;
using Element = ps_object_element_t;

namespace {

// Enabled, visible, in schedules and in sequences.
constexpr int Standard = Element::ELEMENT_FLAG_ENABLED | Element::ELEMENT_FLAG_VISIBLE
                         | Element::ELEMENT_FLAG_ENABLE_SCHEDULING
                         | Element::ELEMENT_FLAG_ENABLE_SCENARIO;
// Standard without schedules and sequences, for scenario buttons, the placeholder and the status
// display. An element that needs one of the two adds it back: 108 ORs in
// ELEMENT_FLAG_ENABLE_SCENARIO, so it is offered to sequences but not to schedules.
constexpr int Shown = Element::ELEMENT_FLAG_ENABLED | Element::ELEMENT_FLAG_VISIBLE;
// An item flag, so it goes to bind() and not to addElement(). It marks single functions of an
// element: 202 has it on onoff but not on dimming or white_tune.
constexpr int PlayBack = ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION;

// The form the panel stores PINs in (the database manager's string hash):
// the SHA-1 digest read as UTF-8 text up to its first zero byte, then Base64.
QString pinHash(const char *pin)
{
    const QByteArray digest = QCryptographicHash::hash(pin, QCryptographicHash::Sha1);
    // The bare pointer carries no length, which is what makes fromUtf8() stop at a zero byte.
    // Bytes that are not valid UTF-8 turn into U+FFFD and leave toUtf8() as EF BF BD, so the text
    // differs from the Base64 of the raw digest. Dropping the round trip through QString would
    // produce PINs that no longer match the panel's form. Base64 is plain ASCII, so fromLatin1()
    // loses nothing.
    return QString::fromLatin1(QString::fromUtf8(digest.constData()).toUtf8().toBase64());
}

// Wraps an item key for use inside a rule expression: key "7" becomes "@item[7]", and the caller
// appends the comparison or assignment. Sequences and schedules take the bare key instead.
QString item(const QString &key)
{
    return QStringLiteral("@item[%1]").arg(key);
}

// Builds one action of a sequence or a scheduled task. What id means depends on type: an item key
// for item, a key of the notify section's objects_list for notify, a thermostat key for thermo.
// Only the thermo steps fill args, with "thermo.hvac" to name the value they set.
ps_object_t *step(int order, int delay, const type_object_t &type, const QString &id,
                  const QString &value, const QString &args = QString())
{
    return new ps_object_t(true, order, delay, type, id, value, args);
}

// Turns a list of steps into the JSON of one sequence. smartButton is empty for sequences that are
// not tied to the smart button.
QJsonObject scenario(const QString &name, const QString &smartButton,
                     const QList<ps_object_t *> &steps)
{
    ps_objects_map map;
    // The step's own order is its map key, so orders have to be unique within a sequence; two
    // steps with order 3 would both claim key "3". The position in the list plays no part here,
    // unlike in cron() and astro().
    for (ps_object_t *s : steps)
        map.insert(QString::number(s->getOrder()), s);
    ps_object_scenary_t record(true, map, 0, smartButton);
    record.setName(name);
    return record.toJson();
}

// Builds a task that runs by the clock. The pattern starts with minute and hour and has the
// weekdays in its fifth field: "45 6 * * 1,2,3,4,5 *" is 06:45 from Monday to Friday. validity is
// a day/month range, so "01/05 30/09" runs from 1 May to 30 September.
ps_object_cron_t cron(const QString &pattern, const QString &validity,
                      const QList<ps_object_t *> &actions)
{
    ps_object_cron_t task;
    task.setPattern(pattern);
    task.setValidity(validity);
    // Keys follow the position in the list and start at "1", because the counter is raised before
    // use. Two actions get "1" and "2" whatever order value they carry, so equal orders cannot
    // collide here.
    int key = 0;
    for (ps_object_t *action : actions)
        task.update_object(QString::number(++key), action, true);
    return task;
}

// Counterpart of cron() for tasks tied to sunrise or sunset. offset shifts the run from the sun
// event, with a negative value for earlier, and weekdays takes "*" for no restriction.
ps_object_astro_t astro(const type_sun_t &sun, int offset, const QString &weekdays,
                        const QList<ps_object_t *> &actions)
{
    ps_object_astro_t task;
    task.setType(sun.ToString());
    task.setOffset(offset);
    task.setWeekday(weekdays);
    // Fixed to the whole year, since there is no parameter for it. A seasonal sun task would need
    // one, as cron() has.
    task.setValidity(QStringLiteral("01/01 31/12"));
    int key = 0;
    for (ps_object_t *action : actions)
        task.update_object(QString::number(++key), action, true);
    return task;
}

// when, then and otherwise are expression texts made with item(). An on-demand rule has no
// condition and passes an empty when; rules without an alternative pass an empty otherwise.
QJsonObject rule(const QString &name, const QString &type, const QString &when,
                 const QString &then, const QString &otherwise)
{
    ps_object_rules_t record;
    record.setName(name);
    record.setEnabled(true);
    record.setType(type);
    record.setWhen(when);
    record.setThen(then);
    record.setElse(otherwise);
    return record.toJson();
}

// emails holds keys of the "emails" object in the notify section, not addresses, so renumbering
// the recipients means changing these lists too. params is a bit mask, written as a sum of powers
// of two at the calls.
QJsonObject notification(const QString &name, const QString &verbosity, const QString &message,
                         int params, const QStringList &emails)
{
    ps_object_notify_t record;
    record.setName(name);
    record.setEnabled(true);
    record.setVerbosity(verbosity);
    record.setMessage(message);
    record.setParams(params);
    record.setEmaildst(emails);
    return record.toJson();
}

// pin is stored as it comes, so a caller with a PIN in clear has to run it through pinHash()
// first.
QJsonObject user(const QString &name, int permissions, const QString &pin)
{
    ps_object_user_t record;
    record.setName(name);
    record.setPerm(permissions);
    record.setPin(pin);
    return record.toJson();
}

// functions maps function names, as used in bind(), to the values the preset applies. The result
// is JSON, which the caller loads into a ps_object_preset_t with fromJson().
QJsonObject preset(int order, const QVariantMap &functions)
{
    ps_object_preset_t record;
    record.setOrder(order);
    record.setFunction_map(functions);
    return record.toJson();
}

} // namespace

// The order of the blocks matters: each element is added before its functions are bound, and the
// keys returned by bind() and addItem() are kept in constants wherever later sections need them.
// Links by literal number cross long distances, for example scenario_id "1" on element 107 and key
// "1" in the scenary section, so renumbering has to be done at both ends.
void DemoProject::build(ProjectBuilder &b)
{
    using onoff = psoe_onoff;

    // Rooms, in the order of the main page.
    b.addRoom(QStringLiteral("1"), QStringLiteral("Living room"), QStringLiteral("#E8D8C3"));
    // Element ids start with the number of their room, as 203 does in room 2. This is only a
    // convention for reading; the room is assigned by the third argument of addElement().
    b.addRoom(QStringLiteral("2"), QStringLiteral("Kitchen"), QStringLiteral("#F2E6B8"));
    b.addRoom(QStringLiteral("3"), QStringLiteral("Bedroom"), QStringLiteral("#C9D6E8"));
    b.addRoom(QStringLiteral("4"), QStringLiteral("Bathroom"), QStringLiteral("#BFE3E0"));
    b.addRoom(QStringLiteral("5"), QStringLiteral("Children's room"), QStringLiteral("#F5C9C9"));
    b.addRoom(QStringLiteral("6"), QStringLiteral("Garden"), QStringLiteral("#C8E0B4"));
    b.addRoom(QStringLiteral("7"), QStringLiteral("Garage"), QStringLiteral("#D0D0D0"));
    b.addRoom(QStringLiteral("8"), QStringLiteral("Office"), QStringLiteral("#D9CCE6"));

    // Living room.
    b.addElement("101", Element::ELEMENT_TYPE_DIMMER, "1", "Ceiling light", Standard);
    b.bind("101", "onoff", "1", PlayBack);
    b.bind("101", "dimming", "70", PlayBack);
    b.addElement("102", Element::ELEMENT_TYPE_ONOFF, "1", "Reading lamp", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_LIGHT}});
    b.bind("102", "onoff", "0", PlayBack);
    // RGB_FLAG_RGB_DPT_MODE goes with a single color_rgb item that holds the whole colour. Element
    // 502 lacks the flag and binds color_red, color_green and color_blue instead, so flag and
    // bound functions have to change together.
    b.addElement("103", Element::ELEMENT_TYPE_RGB, "1", "LED strip",
                 Standard | psoe_rgb::RGB_FLAG_RGB_DPT_MODE | psoe_rgb::RGB_FLAG_ENABLE_DIMMING);
    b.bind("103", "onoff", "1");
    b.bind("103", "dimming", "40");
    // Three hexadecimal bytes for red, green and blue: FF;A0;40 is 255, 160, 64. The separate
    // colour items of element 502 take decimal values instead.
    b.bind("103", "color_rgb", "FF;A0;40");
    {
        // The cast yields null for any other element class, and the result is used directly, so
        // 103 has to stay an RGB element added before this block.
        auto *strip = qobject_cast<psoe_rgb *>(b.element("103"));
        ps_object_preset_t warm;
        warm.fromJson(preset(1, {{"color_rgb", "FF;A0;40"}, {"dimming", "40"}}));
        ps_object_preset_t party;
        party.fromJson(preset(2, {{"color_rgb", "40;60;FF"}, {"dimming", "90"}}));
        // Preset 1 repeats the colour and brightness bound above, so the strip starts out in that
        // preset. Key and order are the same number for both presets. The preset objects end with
        // this block, while the element is serialised later, so this relies on update_preset()
        // taking over their content.
        strip->update_preset("1", &warm, true);
        strip->update_preset("2", &party, true);
    }
    b.addElement("104", Element::ELEMENT_TYPE_SHUTTER_PERCENT, "1", "Terrace shutter", Standard,
                 {{"element_type", 0}});
    b.bind("104", "updown", "0", PlayBack);
    // Functions bound without a value, like this step command, are momentary: they have no lasting
    // state to show at start.
    b.bind("104", "updown_step");
    // Position is a percentage where 0 is fully open and 100 fully closed. On updown, 0 means up
    // and 1 means down, as is usual in KNX. The start values of the other blinds agree: 1 goes
    // with 100 on 302 and 503, and 0 with 0 on 802.
    b.bind("104", "position", "20");
    // The flags decide which functions are bound below. THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL calls
    // for one setpoint_shared, where 505 and 803 without it bind setpoint_heating and
    // setpoint_cooling. An opm_type other than OPM_TYPE_NONE goes with operation_mode, and
    // FAN_TYPE_NONE means no fan items.
    b.addElement("105", Element::ELEMENT_TYPE_THERMOSTAT, "1", "Room climate",
                 Standard | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HUMIDITY
                     | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL
                     | psoe_thermostat::THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL
                     | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM,
                 {{"opm_type", psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF},
                  {"fan_type", psoe_thermostat::FAN_TYPE_NONE},
                  {"setpoint_par", QStringList{"16", "28"}},
                  {"offset_par", QStringList{"0.5", "-3", "3"}}});
    // The key is kept for the storage section, which shows this value as the indoor temperature.
    const QString livingTemperature = b.bind("105", "temperature", "21.4");
    b.bind("105", "humidity", "46");
    b.bind("105", "operation_mode", "1");
    // Has to lie within setpoint_par, here 16 to 28.
    b.bind("105", "setpoint_shared", "21.5");
    b.bind("105", "wintersummer", "1");
    b.addElement("106", Element::ELEMENT_TYPE_MUSIC, "1", "Multiroom audio",
                 Standard | psoe_music::MUSIC_FLAG_ENABLE_NEXT_PREV
                     | psoe_music::MUSIC_FLAG_ENABLE_VOLUME
                     | psoe_music::MUSIC_FLAG_ENABLE_TRACK_DETAILS);
    b.bind("106", "playpause", "0");
    b.bind("106", "next");
    b.bind("106", "previous");
    b.bind("106", "volume", "25");
    b.bind("106", "track_title", "Clair de lune");
    b.bind("106", "track_interpret", "Claude Debussy");
    // scenario_id is the key of a sequence in the scenary section written further down, here "1",
    // Evening. The element has no datapoint of its own.
    b.addElement("107", Element::ELEMENT_TYPE_SCENARIO, "1", "Evening",
                 Shown | psoe_scenario::SCENARIO_FLAG_STOPPABLE, {{"scenario_id", "1"}});
    // Unlike 107, this calls a scene on the bus: it has a number, knx_nr, and its own knxscenario
    // item, and refers to no entry of the scenary section.
    b.addElement("108", Element::ELEMENT_TYPE_SCENARIO_KNX, "1", "Cinema",
                 Shown | Element::ELEMENT_FLAG_ENABLE_SCENARIO
                     | psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO,
                 {{"knx_nr", "5"}});
    b.bind("108", "knxscenario");

    // Kitchen.
    b.addElement("201", Element::ELEMENT_TYPE_ONOFF, "2", "Worktop light", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_LIGHT}});
    b.bind("201", "onoff", "1", PlayBack);
    // The first two values of white_tune_par bound the colour temperature in kelvin, so the 4000
    // bound below lies between 2700 and 6500. Element 801 uses the same range but leaves out the
    // dimming flag, and with it the dimming item.
    b.addElement("202", Element::ELEMENT_TYPE_TUNABLEWHITE, "2", "Ceiling spots",
                 Standard | psoe_tunablewhite::TUNABLE_WHITE_FLAG_ENABLE_DIMMING,
                 {{"white_tune_par", QStringList{"2700", "6500", "100", "100"}}});
    b.bind("202", "onoff", "1", PlayBack);
    b.bind("202", "dimming", "80");
    b.bind("202", "white_tune", "4000");
    // A three-state element binds onoffauto where a plain switch binds onoff. Code that looks up
    // the item later has to ask for that name.
    b.addElement("203", Element::ELEMENT_TYPE_3STATE, "2", "Extractor hood", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_VENTILATION}});
    b.bind("203", "onoffauto", "0");
    b.addElement("204", Element::ELEMENT_TYPE_SHUTTER_UPDOWN, "2", "Roller shutter", Standard,
                 {{"element_type", 0}});
    b.bind("204", "updown", "0", PlayBack);
    b.bind("204", "updown_step");
    // A command button has no fixed datapoint type, so runoptions supplies it: dtp_1 with format
    // 001 is KNX type 1.001, a switch. That fits the values sent, 1 on press and 0 on release.
    b.addElement("205", Element::ELEMENT_TYPE_COMMAND_BUTTON, "2", "Coffee machine", Standard,
                 {{"icon", 12},
                  {"label", "Brew"},
                  {"press", "1"},
                  {"release", "0"},
                  {"runoptions", QVariantMap{{"value_item_type", "dtp_1"},
                                             {"value_item_typeformat", "001"}}}});
    b.bind("205", "value");

    // Bedroom, heated by a thermo logic with a window contact.
    b.addElement("301", Element::ELEMENT_TYPE_DIMMER, "3", "Bedside lamps", Standard);
    b.bind("301", "onoff", "0", PlayBack);
    b.bind("301", "dimming", "0");
    // The slat functions carry the prefix lam_ and stand beside those of the blind.
    // RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE and RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE go with them; 802
    // sets neither and binds only the blind's own functions.
    b.addElement("302", Element::ELEMENT_TYPE_RAFFSTORE, "3", "Venetian blind",
                 Standard | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS
                     | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE
                     | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE,
                 {{"element_type", 0}});
    b.bind("302", "updown", "1", PlayBack);
    b.bind("302", "updown_step");
    b.bind("302", "position", "100");
    b.bind("302", "lam_updown");
    b.bind("302", "lam_updown_step");
    b.bind("302", "lam_position", "60");
    // A thermo logic is a controller run by the panel, not a view of a bus thermostat. It
    // therefore has a record of its own, reached through thermostat(), and an entry in the
    // realtime state.
    b.addElement("303", Element::ELEMENT_TYPE_THERMO_LOGIC, "3", "Heating",
                 Standard | psoe_thermo_logic::THERMO_FLAG_ENABLE_WINSUM,
                 {{"opm_type", psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF},
                  {"setpoint_par", QStringList{"5", "30"}}});
    // The functions of a thermo logic start with virtual_. virtual_idhvac goes with an opm_type
    // other than OPM_TYPE_NONE and virtual_idseason with THERMO_FLAG_ENABLE_WINSUM; 403 has
    // neither and binds only temperature, output and setpoint.
    b.bind("303", "virtual_temperature", "19.8");
    b.bind("303", "virtual_idoutput", "1");
    b.bind("303", "virtual_idsetpoint", "20");
    b.bind("303", "virtual_idhvac", "1");
    b.bind("303", "virtual_idseason", "1");
    b.addElement("304", Element::ELEMENT_TYPE_ONOFF, "3", "Window",
                 Shown | Element::ELEMENT_FLAG_STATUSONLY,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_WINDOW}});
    const QString bedroomWindow = b.bind("304", "onoff", "0");
    {
        ps_object_thermostat_t *heating = b.thermostat("303");
        // This needs the key of the window item, which is why the thermostat is completed only
        // after element 304 and not right after 303.
        heating->setIdWindowsContact(bedroomWindow);
        auto *part = heating->getThermoIsteresi();
        part->setIsteresi(0.3);
        part->setOffsetStandby(2);
        part->setOffsetEconomy(4);
        part->setAntifreeze(7);
        part->setOverheat(35);
    }
    // Runs sequence "2", Good night, from the scenary section.
    b.addElement("305", Element::ELEMENT_TYPE_SCENARIO, "3", "Good night", Shown,
                 {{"scenario_id", "2"}});

    // Bathroom, with floor heating and a lockable towel warmer.
    b.addElement("401", Element::ELEMENT_TYPE_ONOFF, "4", "Mirror light", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_LIGHT}});
    b.bind("401", "onoff", "0");
    b.addElement("402", Element::ELEMENT_TYPE_DIMMER, "4", "Ceiling light", Standard);
    const QString bathLight = b.bind("402", "onoff", "0");
    b.bind("402", "dimming", "0");
    b.addElement("403", Element::ELEMENT_TYPE_THERMO_LOGIC, "4", "Floor heating", Standard,
                 {{"opm_type", psoe_thermostat::OPM_TYPE_NONE},
                  {"setpoint_par", QStringList{"18", "28"}}});
    b.bind("403", "virtual_temperature", "23.5");
    b.bind("403", "virtual_idoutput", "0");
    b.bind("403", "virtual_idsetpoint", "24");
    {
        auto *part = b.thermostat("403")->getThermoIsteresi();
        // The two limits below enclose the setpoint range of 18 to 28: antifreeze at 10 lies under
        // it and overheat at 30 above it. Keep them outside when the range changes.
        part->setIsteresi(0.5);
        part->setAntifreeze(10);
        part->setOverheat(30);
    }
    b.addElement("404", Element::ELEMENT_TYPE_3STATE, "4", "Ventilation", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_VENTILATION}});
    // Driven by rule 3, which writes 1 while the ceiling light or the towel warmer is on and 0
    // otherwise.
    const QString bathVentilation = b.bind("404", "onoffauto", "0");
    // ELEMENT_FLAG_ENABLE_LOCK_UI goes with the lock_ui item bound below. Element 804 pairs the
    // two in the same way.
    b.addElement("405", Element::ELEMENT_TYPE_ONOFF, "4", "Towel warmer",
                 Standard | Element::ELEMENT_FLAG_ENABLE_LOCK_UI,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_HEATING}});
    const QString towelWarmer = b.bind("405", "onoff", "1");
    b.bind("405", "lock_ui", "0");

    // Children's room.
    b.addElement("501", Element::ELEMENT_TYPE_ONOFF, "5", "Ceiling light", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_LIGHT}});
    // This item has several users: the Good night sequence writes 0 to it, rule 4 is triggered by
    // that value, and the presence simulation may replay it.
    const QString childrenLight = b.bind("501", "onoff", "0", PlayBack);
    b.addElement("502", Element::ELEMENT_TYPE_RGB, "5", "Night light", Standard);
    const QString nightLight = b.bind("502", "onoff", "1");
    b.bind("502", "color_red", "255");
    b.bind("502", "color_green", "180");
    b.bind("502", "color_blue", "60");
    b.addElement("503", Element::ELEMENT_TYPE_SHUTTER_PERCENT, "5", "Roller shutter", Standard,
                 {{"element_type", 0}});
    const QString childrenShutter = b.bind("503", "updown", "1", PlayBack);
    b.bind("503", "updown_step");
    b.bind("503", "position", "100");
    b.addElement("504", Element::ELEMENT_TYPE_PLACEHOLDER, "5", "Spacer",
                 Shown | psoe_placeholder::PLACEHOLDER_FLAG_ENABLE_TITLE);
    // Without an operation mode there is no operation_mode item, but heating and cooling still
    // have a setpoint each. The start values keep 21 below 25, with the measured 22.1 between
    // them.
    b.addElement("505", Element::ELEMENT_TYPE_THERMOSTAT, "5", "Room temperature",
                 Standard | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL,
                 {{"opm_type", psoe_thermostat::OPM_TYPE_NONE},
                  {"setpoint_par", QStringList{"16", "26"}}});
    b.bind("505", "temperature", "22.1");
    b.bind("505", "setpoint_heating", "21");
    b.bind("505", "setpoint_cooling", "25");

    // Garden, with the presence simulation of the house.
    b.addElement("601", Element::ELEMENT_TYPE_ONOFF, "6", "Garden lights", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_LIGHT}});
    const QString gardenLights = b.bind("601", "onoff", "0", PlayBack);
    b.addElement("602", Element::ELEMENT_TYPE_ONOFF, "6", "Irrigation", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_SPRINKLER}});
    const QString irrigation = b.bind("602", "onoff", "0");
    b.addElement("603", Element::ELEMENT_TYPE_SHUTTER_UPDOWN, "6", "Awning", Standard,
                 {{"element_type", 1}});
    // Kept for rule 5, which writes 0, the upward direction, to bring the awning in.
    const QString awning = b.bind("603", "updown", "0");
    b.bind("603", "updown_step");
    // The slider runs from 0 to 60 in steps of 5, which gives 12 steps, with a tick at every
    // second one. The start value 15 is the third step. Labels are separate texts and do not
    // follow the limits, so both have to be changed together.
    b.addElement("604", Element::ELEMENT_TYPE_CUSTOM_SLIDER, "6", "Irrigation time", Standard,
                 {{"controls", psoe_customslider::CUSTOM_SLIDER_CONTROLS_ALL},
                  {"measure_unit", "min"},
                  {"decimals", 0},
                  {"icon_id", 3},
                  {"label_min", "0"},
                  {"label_max", "60"},
                  {"slider_minvalue", 0.0},
                  {"slider_maxvalue", 60.0},
                  {"slider_tickstep", 10.0},
                  {"slider_valuestep", 5.0},
                  {"runoptions", QVariantMap{{"value_item_type", "dtp_7"},
                                             {"value_item_typeformat", ""}}}});
    // Only rule 2 reads this item, to stop the irrigation at 0 or below. The scheduled watering
    // ends by its own stop task, whatever the slider says.
    const QString irrigationTime = b.bind("604", "value", "15");
    b.addElement("605", Element::ELEMENT_TYPE_PRESENCE_SIMULATION, "6", "Holiday presence", Shown);
    // The simulation's state is shared between this element and the presencesimulation section,
    // which receives the same key further down.
    const QString presenceSync =
        b.bind("605", "synch_state", "0", ps_object_item_t::ITEM_FLAG_COMMAND_OUTPUT);
    // A datapoint without an element, so its name, group address, type and flags are given here in
    // full. dtp_9 with 001 is KNX type 9.001, a temperature in degrees Celsius. The two booleans
    // are the reverse of those for the clock items, which the panel writes rather than receives.
    const QString outdoorTemperature =
        b.addItem("Garden.Weather station - Temperature", "3/5/1", "dtp_9", "001", false, true,
                  ps_object_item_t::ITEM_FLAG_STATUS, "8.5");

    // Garage; the children do not see it.
    const QVariantMap noChildren{{"3", 0}};
    // The map in "auth" goes from user key to permissions: "3" is the child's account in the users
    // section, and 0 grants nothing. It acts per element, not per room: 701, 703 and 704 carry it,
    // while the garage light, 702, does not.
    b.addElement("701", Element::ELEMENT_TYPE_ONOFF, "7", "Garage door", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_GARAGE}, {"auth", noChildren}});
    const QString garageDoor = b.bind("701", "onoff", "0");
    b.addElement("702", Element::ELEMENT_TYPE_ONOFF, "7", "Garage light", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_LIGHT}});
    const QString garageLight = b.bind("702", "onoff", "0");
    // dtp_5 with 010 is KNX type 5.010, a plain count from 0 to 255, so 16 A travels as the number
    // 16. A percentage type would scale it. The lower limit is 6, not 0, so the slider cannot be
    // used to switch charging off.
    b.addElement("703", Element::ELEMENT_TYPE_CUSTOM_SLIDER, "7", "Wallbox current", Standard,
                 {{"controls", psoe_customslider::CUSTOM_SLIDER_CONTROLS_ALL},
                  {"measure_unit", "A"},
                  {"decimals", 0},
                  {"icon_id", 7},
                  {"label_min", "6 A"},
                  {"label_max", "16 A"},
                  {"slider_minvalue", 6.0},
                  {"slider_maxvalue", 16.0},
                  {"slider_tickstep", 2.0},
                  {"slider_valuestep", 1.0},
                  {"auth", noChildren},
                  {"runoptions", QVariantMap{{"value_item_type", "dtp_5"},
                                             {"value_item_typeformat", "010"}}}});
    b.bind("703", "value", "16");
    b.addElement("704", Element::ELEMENT_TYPE_ONOFF, "7", "Side door lock",
                 Standard | onoff::ONOFF_FLAG_INVERT,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_DOORLOCK}, {"auth", noChildren}});
    b.bind("704", "onoff", "1");

    // Office.
    b.addElement("801", Element::ELEMENT_TYPE_TUNABLEWHITE, "8", "Desk light", Standard,
                 {{"white_tune_par", QStringList{"2700", "6500", "100", "100"}}});
    b.bind("801", "onoff", "0");
    b.bind("801", "white_tune", "5000");
    b.addElement("802", Element::ELEMENT_TYPE_RAFFSTORE, "8", "Blind",
                 Standard | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS, {{"element_type", 0}});
    b.bind("802", "updown", "0");
    b.bind("802", "updown_step");
    b.bind("802", "position", "0");
    // Each extra flag has its item below: setpoint_calc, setpoint_offset and heating_onoff, and
    // the fan type adds fan_automan and fan_speed. The start values agree with each other, as the
    // heating setpoint 21 plus offset 0 gives the calculated 21.
    b.addElement("803", Element::ELEMENT_TYPE_THERMOSTAT, "8", "Climate",
                 Standard | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL
                     | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_CALC
                     | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_OFFSET
                     | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS,
                 {{"opm_type", psoe_thermostat::OPM_TYPE_COM_PRE_ECO_OFF},
                  {"fan_type", psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3},
                  {"setpoint_par", QStringList{"16", "28"}},
                  {"offset_par", QStringList{"0.5", "-3", "3"}}});
    b.bind("803", "temperature", "22.8");
    b.bind("803", "operation_mode", "1");
    b.bind("803", "setpoint_heating", "21");
    b.bind("803", "setpoint_cooling", "25");
    b.bind("803", "setpoint_calc", "21");
    b.bind("803", "setpoint_offset", "0");
    b.bind("803", "heating_onoff", "1");
    b.bind("803", "fan_automan", "1");
    b.bind("803", "fan_speed", "33");
    b.addElement("804", Element::ELEMENT_TYPE_SCHEDULERS, "8", "Schedules",
                 Shown | Element::ELEMENT_FLAG_ENABLE_LOCK_UI);
    b.bind("804", "lock_ui", "0");
    // The "auth" key "4" is the guest account of the users section, so this button is withheld
    // from another user than the garage elements are.
    b.addElement("805", Element::ELEMENT_TYPE_COMMAND_BUTTON, "8", "Door opener", Standard,
                 {{"icon", 4}, {"label", "Open"}, {"press", "1"}, {"release", ""},
                  {"auth", QVariantMap{{"4", 0}}}});
    b.bind("805", "value");
    b.addElement("806", Element::ELEMENT_TYPE_ONOFF, "8", "Printer socket", Standard,
                 {{"element_type", onoff::ELEMENT_ONOFF_TYPE_SOCKET}});
    b.bind("806", "onoff", "1");

    // System datapoints: clock, smart button.
    const QString clockTime = b.addItem("System.Clock - Time", "0/0/1", "dtp_10", "", true, false,
                                        ps_object_item_t::ITEM_FLAG_COMMAND_OUTPUT
                                            | ps_object_item_t::ITEM_FLAG_COMMAND_CONTROL,
                                        "");
    const QString clockDate = b.addItem("System.Clock - Date", "0/0/2", "dtp_11", "", true, false,
                                        ps_object_item_t::ITEM_FLAG_COMMAND_OUTPUT
                                            | ps_object_item_t::ITEM_FLAG_COMMAND_CONTROL,
                                        "");
    // Receives a number from the bus, so it has the status flag and the same pair of booleans as
    // the weather station. The LED item below is written by the panel and has the pair reversed.
    const QString listenIndex = b.addItem("System.Smart button - Scene number", "0/0/3", "dtp_5",
                                          "010", false, true, ps_object_item_t::ITEM_FLAG_STATUS, "0");
    const QString buttonLed = b.addItem("System.Smart button - LED colour", "0/0/4", "dtp_232",
                                        "600", true, false, 0, "FF;FF;FF");

    // Thermostat table's settings, system sections.
    {
        // The driver gets the two clock items by key, so these have to be added first. The date
        // interval is 24 times that of the time, 60 × 24 = 1440.
        drivers::ps_drivers_clock_t clock;
        clock.setEnabled(true);
        clock.setMode(0);
        clock.setId_item_time(clockTime);
        clock.setId_item_date(clockDate);
        clock.setTime_to_write(60);
        clock.setDate_to_write(1440);
        b.setSection("drivers", {{"driver_clock", clock.toJson()}});

        // Sunrise and sunset are worked out from the coordinates, so the sun tasks in the
        // schedulers section depend on these settings: astro has to be enabled and the position
        // given.
        database::persistent::dbs::ps_general_t general;
        general.setEnableAstro(true);
        general.setLatitude(47.3769);
        general.setLongitude(8.5417);
        general.setIdentify(QStringLiteral("Hall panel"));
        general.setDescription(QStringLiteral("Family house"));
        b.setSection("general", general.toJson());

        // The colour set here equals the start value of the LED item, so configuration and
        // datapoint agree from the beginning.
        database::persistent::dbs::ps_smartbutton_t button;
        button.setEnabled(true);
        button.setTimeout(60);
        button.setIdItemListenIndex(listenIndex);
        button.setIdItemRGB(buttonLed);
        button.setValueItemRGB(QStringLiteral("FF;FF;FF"));
        b.setSection("smartbutton", button.toJson());

        // Stopped at start, matching the 0 bound to synch_state on element 605.
        database::persistent::dbs::ps_presencesimulation_t presence;
        presence.setState(QStringLiteral("stop"));
        presence.setIdItem(presenceSync);
        b.setSection("presencesimulation", presence.toJson());

        // Ties a named display function to an item. The key goes in bare because the kind is given
        // separately in "type"; the "@item[...]" form belongs to rule expressions only.
        const auto guiFunction = [](const char *name, const QString &itemKey) {
            return QJsonObject{{"id", itemKey}, {"name", name}, {"type", "@item"}, {"enabled", true}};
        };
        // The nested levels name QJsonObject explicitly, since QJsonValue has no constructor that
        // takes a bare brace list as an object. Only the outermost braces can do without it,
        // because the parameter type is known there.
        b.setSection("storage",
                     {{"objects_list",
                       QJsonObject{{"guifunction",
                                    QJsonObject{{"1", guiFunction("visu_temp_out", outdoorTemperature)},
                                                {"2", guiFunction("visu_temp_in", livingTemperature)}}}}}});
    }

    // Sequences.
    const type_object_t I = type_object_t::item;
    // Elements 107 and 305 start sequences 1 and 2 by these keys; sequence 3 has no element and
    // names smart button "1" instead. itemOf() finds the key that bind() created for a function,
    // so the pair has to be bound above. Good night switches childrenLight to 0, which is also the
    // trigger of rule 4 for the night light, and its last step sets thermostat "1", the bedroom.
    // Leaving home ends with notification "4".
    b.setSection(
        "scenary",
        {{"enabled", true},
         {"objects_list",
          QJsonObject{
              {"1", scenario("Evening", "",
                             {step(1, 0, I, b.itemOf("101", "onoff"), "1"),
                              step(2, 0, I, b.itemOf("101", "dimming"), "60"),
                              step(3, 0, I, b.itemOf("103", "onoff"), "1"),
                              step(4, 0, I, b.itemOf("103", "color_rgb"), "FF;A0;40"),
                              step(5, 2000, I, b.itemOf("104", "position"), "80"),
                              step(6, 0, I, b.itemOf("106", "volume"), "20")})},
              {"2", scenario("Good night", "",
                             {step(1, 0, I, b.itemOf("101", "onoff"), "0"),
                              step(2, 0, I, b.itemOf("103", "onoff"), "0"),
                              step(3, 0, I, b.itemOf("202", "onoff"), "0"),
                              step(4, 0, I, childrenLight, "0"),
                              step(5, 500, I, b.itemOf("104", "updown"), "1"),
                              step(6, 0, I, childrenShutter, "1"),
                              step(7, 0, I, b.itemOf("302", "updown"), "1"),
                              step(8, 0, type_object_t::thermo, "1", "3", "thermo.hvac")})},
              {"3", scenario("Leaving home", "1",
                             {step(1, 0, I, b.itemOf("101", "onoff"), "0"),
                              step(2, 0, I, b.itemOf("201", "onoff"), "0"),
                              step(3, 0, I, b.itemOf("106", "playpause"), "0"),
                              step(4, 0, I, garageDoor, "0"),
                              step(5, 1000, type_object_t::notify, "4", "1")})}}}});

    // Schedules: cron tasks by the clock, astronomical ones by the sun.
    const QString everyDay = QStringLiteral("01/01 31/12");
    // The schedule belongs to one element through setElementId(), and the steps of its tasks
    // address items of that same element, 104.
    ps_object_scheduler_t shutters;
    shutters.setName(QStringLiteral("Living room shutter"));
    shutters.setElementId(QStringLiteral("104"));
    shutters.setEnabled(true);
    {
        // Position 0 opens the shutter at 06:45 on workdays and at 08:30 on days 6 and 7. The
        // weekday lists do not overlap, so only one of the two tasks runs on a given day.
        ps_object_cron_t workdays = cron("45 6 * * 1,2,3,4,5 *", everyDay,
                                         {step(1, 0, I, b.itemOf("104", "position"), "0")});
        ps_object_cron_t weekend = cron("30 8 * * 6,7 *", everyDay,
                                        {step(1, 0, I, b.itemOf("104", "position"), "0")});
        // Closes through updown with 1, the downward direction, at an offset of 15 after sunset.
        ps_object_astro_t dusk = astro(type_sun_t::sunset, 15, QStringLiteral("*"),
                                       {step(1, 0, I, b.itemOf("104", "updown"), "1")});
        // Clock and sun tasks are numbered apart, so a cron task and an astro task may both have
        // key "1". The task objects end with this block, while toJson() is called on the schedule
        // further down, so this relies on update_cron() and update_astro() taking over their
        // content.
        shutters.update_cron("1", &workdays, true);
        shutters.update_cron("2", &weekend, true);
        shutters.update_astro("1", &dusk, true);
    }
    ps_object_scheduler_t lights;
    lights.setName(QStringLiteral("Garden lights"));
    lights.setElementId(QStringLiteral("601"));
    lights.setEnabled(true);
    {
        // The lights come on shortly before sunset and go off at 23:30 through the cron task. The
        // sunrise task covers lights switched on by hand after that time.
        ps_object_astro_t on = astro(type_sun_t::sunset, -10, QStringLiteral("*"),
                                     {step(1, 0, I, gardenLights, "1")});
        ps_object_astro_t off = astro(type_sun_t::sunrise, 0, QStringLiteral("*"),
                                      {step(1, 0, I, gardenLights, "0")});
        ps_object_cron_t night = cron("30 23 * * * *", everyDay, {step(1, 0, I, gardenLights, "0")});
        lights.update_astro("1", &on, true);
        lights.update_astro("2", &off, true);
        lights.update_cron("1", &night, true);
    }
    ps_object_scheduler_t watering;
    watering.setName(QStringLiteral("Summer irrigation"));
    watering.setElementId(QStringLiteral("602"));
    watering.setEnabled(true);
    {
        const QString summer = QStringLiteral("01/05 30/09");
        // Start at 06:00 and stop at 06:20 on days 1, 3 and 5 give 20 minutes of water. Both tasks
        // need the same days and the same validity; a start without its stop would leave the
        // irrigation running.
        ps_object_cron_t start = cron("0 6 * * 1,3,5 *", summer, {step(1, 0, I, irrigation, "1")});
        // The second step sends notification "3", Irrigation finished, after the first has closed
        // the valve.
        ps_object_cron_t stop = cron("20 6 * * 1,3,5 *", summer,
                                     {step(1, 0, I, irrigation, "0"),
                                      step(2, 0, type_object_t::notify, "3", "1")});
        watering.update_cron("1", &start, true);
        watering.update_cron("2", &stop, true);
    }
    ps_object_scheduler_t heating;
    heating.setName(QStringLiteral("Bedroom comfort"));
    heating.setElementId(QStringLiteral("303"));
    // Disabled on purpose of the sample data: it has tasks but does not run, next to three enabled
    // schedules.
    heating.setEnabled(false);
    {
        // Thermo steps address the controller by its key "1", not by element id 303. Mode 1 is set
        // at 06:00 on workdays and mode 3 every day at 22:00, the same mode the Good night
        // sequence sets.
        ps_object_cron_t morning = cron("0 6 * * 1,2,3,4,5 *", everyDay,
                                        {step(1, 0, type_object_t::thermo, "1", "1", "thermo.hvac")});
        ps_object_cron_t night = cron("0 22 * * * *", everyDay,
                                      {step(1, 0, type_object_t::thermo, "1", "3", "thermo.hvac")});
        heating.update_cron("1", &morning, true);
        heating.update_cron("2", &night, true);
    }
    b.setSection("schedulers",
                 {{"enabled", true},
                  {"objects_list", QJsonObject{{"1", shutters.toJson()},
                                               {"2", lights.toJson()},
                                               {"3", watering.toJson()},
                                               {"4", heating.toJson()}}}});

    // The expressions are assembled from item(): with a door key of "7", item(garageDoor) + "=1"
    // becomes "@item[7]=1". Rule 3 is the only one with an alternative, so it also switches the
    // ventilation back: light 0 and towel warmer 1 still give 1, and only when both are 0 is 0
    // written. The others act in one direction, so the garage light stays on when the door closes.
    b.setSection(
        "rules",
        {{"enabled", true},
         {"objects_list",
          QJsonObject{
              {"1", rule("Garage light with the door", "onchange", item(garageDoor) + "=1",
                         item(garageLight) + "=1", "")},
              {"2", rule("Irrigation stops without a time", "ontrigger", item(irrigationTime) + "<=0",
                         item(irrigation) + "=0", "")},
              {"3", rule("Ventilation with the light or the towel warmer", "onchange",
                         item(bathLight) + "=1 | " + item(towelWarmer) + "=1",
                         item(bathVentilation) + "=1", item(bathVentilation) + "=0")},
              {"4", rule("Night light at bedtime", "ontrigger", item(childrenLight) + "=0",
                         item(nightLight) + "=1", "")},
              {"5", rule("Awning in", "ondemand", "", item(awning) + "=0", "")}}}});

    {
        // Port 587 is the standard port for mail submission and fits the TLS connection type set
        // below.
        ps_smtp_notify_t smtp;
        smtp.setDescription(QStringLiteral("House mailbox"));
        smtp.setServer(QStringLiteral("smtp.example.org"));
        smtp.setPort(587);
        smtp.setUsername(QStringLiteral("house@example.org"));
        smtp.setConnType(QStringLiteral("TLS"));
        smtp.setAuthType(QStringLiteral("LOGIN"));
        ps_email_notify_t anna;
        anna.setDescription(QStringLiteral("Anna Weber"));
        anna.setAddress(QStringLiteral("anna.weber@example.org"));
        anna.setDef(true);
        anna.setSystem(true);
        ps_email_notify_t mark;
        mark.setDescription(QStringLiteral("Mark Weber"));
        mark.setAddress(QStringLiteral("mark.weber@example.org"));
        // Sequences and schedules refer to notifications by the keys of objects_list: "3" is sent
        // by the irrigation's stop task and "4" by Leaving home. The lists in braces at the end of
        // each entry name keys of "emails"; notification 3 has no recipient. The mask 1 | 8 is 9,
        // the value repeated in the realtime entry of the first notification.
        b.setSection(
            "notify",
            {{"enabled", true},
             {"sound_loop", 2},
             {"smtp", smtp.toJson()},
             {"emails", QJsonObject{{"1", anna.toJson()}, {"2", mark.toJson()}}},
             {"objects_list",
              QJsonObject{{"1", notification("Garage door open", "warning",
                                             "The garage door is open.", 1 | 8, {"1"})},
                          {"2", notification("Frost", "alarm",
                                             "Outdoor temperature below 2 °C: irrigation stopped.",
                                             1 | 2 | 4 | 8, {"1", "2"})},
                          {"3", notification("Irrigation finished", "info",
                                             "The garden irrigation has finished.", 1, {})},
                          {"4", notification("House secured", "info",
                                             "All lights are off and the garage door is closed.",
                                             1 | 4, {"1"})}}}});
    }

    using P = ps_object_user_t;
    // The shared permission set of the two adult accounts. Single permissions are bits, so they
    // are combined with OR.
    const int family = P::USER_PERMISSION_VIEW | P::USER_PERMISSION_OPERATION
                       | P::USER_PERMISSION_SCHEDULES | P::USER_PERMISSION_SCENARY
                       | P::USER_PERMISSION_PRESENCE_SIMULATION | P::USER_PERMISSION_USER_PREF;
    // The keys are what the "auth" maps of elements refer to: "3" for the garage elements and "4"
    // for the door opener. Renumbering a user without changing those maps would hide elements from
    // the wrong person. The administrator's -1 has every bit set, so it includes each permission
    // flag.
    b.setSection("users",
                 {{"objects_list",
                   QJsonObject{{"0", user("User", P::USER_PERMISSION_VIEW | P::USER_PERMISSION_OPERATION, "")},
                               {"1", user("Anna", family, pinHash("2580"))},
                               {"2", user("Mark", family, pinHash("1357"))},
                               {"3", user("Lisa", P::USER_PERMISSION_VIEW | P::USER_PERMISSION_OPERATION
                                                      | P::USER_PERMISSION_SCHEDULES, "")},
                               {"4", user("Guest", P::USER_PERMISSION_VIEW, "")},
                               {"99", user("Administrator", -1, "")}}}});

    // Realtime state.
    b.setThermostatState("1", {{"thermo", QJsonObject{{"actual_temp", 19.8},
                                                      {"operation_mode", 1},
                                                      {"setpoint", 20},
                                                      {"setpoint_calc", 20},
                                                      {"season", 1},
                                                      {"output_status", 1}}}});
    // Thermostat "2" is element 403 and "1" above is 303. Temperature, setpoint and output repeat
    // the values bound to those elements, 23.5, 24 and 0 here, so a change to one has to be made
    // in the other as well.
    b.setThermostatState("2", {{"thermo", QJsonObject{{"actual_temp", 23.5},
                                                      {"operation_mode", 1},
                                                      {"setpoint", 24},
                                                      {"setpoint_calc", 24},
                                                      {"season", 1},
                                                      {"output_status", 0}}}});
    // One entry for each sequence, under the same keys as in the persistent scenary section. A new
    // sequence needs its entry here too.
    b.setRealtimeSection("scenary", {{"objects_list", QJsonObject{{"1", QJsonObject{{"execution", false}}},
                                                                  {"2", QJsonObject{{"execution", false}}},
                                                                  {"3", QJsonObject{{"execution", false}}}}}});
    b.setRealtimeSection("installation", {{"description", "Family house"}});
    // The keys are the "datetime" values read as UTC. 1727677200 leaves 22800 seconds after whole
    // days, which is 06:20:00, the time of the irrigation's stop task. If a time is edited, its
    // key has to be recalculated. Name, message and params repeat the notification they come from.
    b.setRealtimeSection(
        "notify",
        // Realtime notifications are keyed by the Unix time stamp of their date.
        {{"user", QJsonObject{{"1730659330", QJsonObject{{"name", "Garage door open"},
                                                {"verbosity", "warning"},
                                                {"params", 9},
                                                {"args", QJsonArray()},
                                                {"message", "The garage door is open."},
                                                {"datetime", "2024-11-03T18:42:10"},
                                                {"read", false}}},
                              {"1727677200", QJsonObject{{"name", "Irrigation finished"},
                                                {"verbosity", "info"},
                                                {"params", 1},
                                                {"args", QJsonArray()},
                                                {"message", "The garden irrigation has finished."},
                                                {"datetime", "2024-09-30T06:20:00"},
                                                {"read", true}}}}},
         {"system", QJsonObject{{"1730444400", QJsonObject{{"name", "1001"},
                                                  {"verbosity", "info"},
                                                  {"params", 0},
                                                  {"args", QJsonArray{"1.7.13", "USB"}},
                                                  {"message", ""},
                                                  {"datetime", "2024-11-01T07:00:00"},
                                                  {"read", true}}}}}});
    b.setRealtimeSection(
        "drivers",
        {{"driver_baos",
          QJsonObject{{"interfaces", QJsonArray{QJsonObject{{"type", "USB"}, {"address", "1.1.250"}, {"id", 0}}}},
                      {"status", QJsonObject{{"1", QJsonObject{{"loop_execution", false}}}}}}}});
    // The items listed here, the garden lights, the ceiling light of 101 and the shutter 104, are
    // all bound with PlayBack, as items replayed by the simulation have to be. The past action
    // lies before the planned ones, which are in order of time.
    b.setRealtimeSection(
        "presencesimulation",
        {{"last_actions", QJsonArray{QJsonObject{{"item", gardenLights}, {"value", "1"},
                                                 {"datetime", "2024-11-03T17:05:00"}}}},
         {"next_actions", QJsonArray{QJsonObject{{"item", b.itemOf("101", "onoff")}, {"value", "1"},
                                                 {"datetime", "2024-11-03T19:30:00"}},
                                     QJsonObject{{"item", b.itemOf("104", "updown")}, {"value", "1"},
                                                 {"datetime", "2024-11-03T19:45:00"}}}}});
}

// Builds the whole project anew for each call. build() takes no input but the builder, so this
// result and that of realtimeJson() describe the same house even though they come from separate
// builders. error is handed straight to the builder.
QJsonObject DemoProject::persistentJson(QString *error)
{
    ProjectBuilder builder;
    build(builder);
    return builder.persistentJson(error);
}

QJsonObject DemoProject::realtimeJson(QString *error)
{
    ProjectBuilder builder;
    build(builder);
    return builder.realtimeJson(error);
}

// Writes from a single builder, so whatever lands in the folder stems from one build. The return
// value and error come from the builder unchanged.
bool DemoProject::writeFiles(const QString &folder, QString *error)
{
    ProjectBuilder builder;
    build(builder);
    return builder.writeFiles(folder, error);
}
