/*
 * Knows the functions of elements: their numbers and text keys, their labels and units, and which
 * of them a given element has. A function's number is its position in Keys and Labels, and a hash
 * built from Keys gives the way back from text to number. functionsOf() picks the keys by element
 * type and then by the element's flags. primaryKey() and lockUiKey() each choose one key by type.
 * Label texts are translated on request, some refined by the element's display type or operation
 * mode type. Apart from tables built on first use, no state is kept.
 */
#include "ElementFunctionTable.h"

#include "ElementLabels.h"

#include "definition/type_object_thermostat_thermo_type_arg.h"
#include "definition/type_object_thermostat_type_arg.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QCoreApplication>
#include <QHash>
#include <QVariant>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_customslider;
using database::persistent::objects::psoe_music;
using database::persistent::objects::psoe_raffstore;
using database::persistent::objects::psoe_rgb;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;
using database::persistent::objects::psoe_thermostat;
using database::persistent::objects::psoe_tunablewhite;

namespace {

// The position in this array is the function number, counted from 0. Labels, the weather bounds
// and the case numbers in label() rely on the same positions, so a key inserted in the middle
// would shift them all. Too many entries for FunctionCount do not compile, but too few leave null
// pointers at the end.
const char *const Keys[ElementFunctionTable::FunctionCount] = {
    "onoff",           "onoffauto",        "dimming",          "value",
    "volume",          "playpause",        "next",             "previous",
    "updown",          "updown_step",      "position",         "color_white",
    "color_red",       "color_green",      "color_blue",       "operation_mode",
    "fan_automan",     "setpoint_heating", "setpoint_cooling", "setpoint_shared",
    "setpoint_offset", "wintersummer",     "track_title",      "track_interpret",
    "fan_speed",       "fan_onoff",        "temperature",      "humidity",
    "heating_onoff",   "cooling_onoff",    "setpoint_calc",    "knxscenario",
    "wind_speed",      "brightness",       "day_night",        "alarm_wind",
    "alarm_rain",      "wind_direction",   "lam_updown",       "lam_updown_step",
    "lam_position",    "scen_exec",        "notify_exec",      "rule_exec",
    "lock_ui",         "synch_state",      "color_rgb",        "opm_auto",
    "opm_com",         "opm_pre",          "opm_eco",          "opm_off",
    "opm_offon",       "virtual_temperature", "virtual_idoutput", "virtual_idsetpoint",
    "virtual_idseason", "virtual_idhvac",  "color_rgbw",       "white_tune",
    "color_hue",       "color_saturation", "color_value",      "color_hsv",
    "color_hsvw"};

// Bounds of the block from "wind_speed" (32) to "wind_direction" (37). key() and number() hide
// these functions, while mapKey() and label() know them.
constexpr int WeatherFirst = 32;
constexpr int WeatherLast = 37;

// A translatable text with the comment that tells equal sources apart. Rows 8 to 10 of Labels hold
// null pointers and must not be passed to show().
struct Text
{
    const char *source;
    const char *comment;
};

// Labels by number; the ones an element refines are computed.
const Text Labels[ElementFunctionTable::FunctionCount] = {
    QT_TRANSLATE_NOOP3("ElementStore", "On/Off", "Visualization::Element::Label - Element function KEY_ONOFF default"),
    QT_TRANSLATE_NOOP3("ElementStore", "Forced guidance", "Visualization::Element::Label - Element function KEY_ONOFFAUTO"),
    QT_TRANSLATE_NOOP3("ElementStore", "Dimming", "Visualization::Element::Label - Element function KEY_DIMMING"),
    QT_TRANSLATE_NOOP3("ElementStore", "Value", "Visualization::Element::Label - Element function KEY_CUSTOMVALUE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Volume", "Visualization::Element::Label - Element function KEY_VOLUME"),
    QT_TRANSLATE_NOOP3("ElementStore", "Play/Pause", "Visualization::Element::Label - Element function KEY_PLAYPAUSE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Next track", "Visualization::Element::Label - Element function KEY_NEXT"),
    QT_TRANSLATE_NOOP3("ElementStore", "Previous track", "Visualization::Element::Label - Element function KEY_PREV"),
    {nullptr, nullptr}, // 8: shutter words
    {nullptr, nullptr}, // 9: shutter words
    {nullptr, nullptr}, // 10: shutter words
    QT_TRANSLATE_NOOP3("ElementStore", "Colour white", "Visualization::Element::Label - Element function KEY_COLORWHITE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour red", "Visualization::Element::Label - Element function KEY_COLORRED"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour green", "Visualization::Element::Label - Element function KEY_COLORGREEN"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour blue", "Visualization::Element::Label - Element function KEY_COLORBLUE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode", "Visualization::Element::Label - Element function KEY_THERMO_OPM"),
    QT_TRANSLATE_NOOP3("ElementStore", "Fan auto/man", "Visualization::Element::Label - Element function KEY_THERMO_FAN_AUTOMAN"),
    QT_TRANSLATE_NOOP3("ElementStore", "Setpoint heating", "Visualization::Element::Label - Element function KEY_THERMO_SP_HEATING"),
    QT_TRANSLATE_NOOP3("ElementStore", "Setpoint cooling", "Visualization::Element::Label - Element function KEY_THERMO_SP_COOLING"),
    QT_TRANSLATE_NOOP3("ElementStore", "Setpoint", "Visualization::Element::Label - Element function KEY_THERMO_SP_SHARED"),
    QT_TRANSLATE_NOOP3("ElementStore", "Setpoint offset", "Visualization::Element::Label - Element function KEY_THERMO_SP_OFFSET"),
    QT_TRANSLATE_NOOP3("ElementStore", "Cooling/Heating", "Visualization::Element::Label - Element function KEY_THERMO_WINSUM"),
    QT_TRANSLATE_NOOP3("ElementStore", "Track title", "Visualization::Element::Label - Element function KEY_TRACKTITLE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Track interpret", "Visualization::Element::Label - Element function KEY_TRACKINTERPRET"),
    QT_TRANSLATE_NOOP3("ElementStore", "Fan speed", "Visualization::Element::Label - Element function KEY_THERMO_FAN_SPEED"),
    QT_TRANSLATE_NOOP3("ElementStore", "Fan on/off", "Visualization::Element::Label - Element function KEY_THERMO_FAN_ONOFF"),
    QT_TRANSLATE_NOOP3("ElementStore", "Temperature", "Visualization::Element::Label - Element function KEY_TEMPERATURE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Humidity", "Visualization::Element::Label - Element function KEY_HUMIDITY"),
    QT_TRANSLATE_NOOP3("ElementStore", "Heating on/off", "Visualization::Element::Label - Element function KEY_THERMO_HEATING_ONOFF"),
    QT_TRANSLATE_NOOP3("ElementStore", "Cooling on/off", "Visualization::Element::Label - Element function KEY_THERMO_COOLING_ONOFF"),
    QT_TRANSLATE_NOOP3("ElementStore", "Setpoint calc.", "Visualization::Element::Label - Element function KEY_THERMO_SP_CALC"),
    QT_TRANSLATE_NOOP3("ElementStore", "KNX scene", "Visualization::Element::Label - Element function KEY_KNXSCENARIO"),
    QT_TRANSLATE_NOOP3("ElementStore", "Wind speed", "Visualization::Element::Label - Element function KEY_WIND_SPEED"),
    QT_TRANSLATE_NOOP3("ElementStore", "Brightness", "Visualization::Element::Label - Element function KEY_BRIGHTNESS"),
    QT_TRANSLATE_NOOP3("ElementStore", "Day/Night", "Visualization::Element::Label - Element function KEY_DAY_NIGHT"),
    QT_TRANSLATE_NOOP3("ElementStore", "Wind alarm", "Visualization::Element::Label - Element function KEY_ALARM_WIND"),
    QT_TRANSLATE_NOOP3("ElementStore", "Rain alarm", "Visualization::Element::Label - Element function KEY_ALARM_RAIN"),
    QT_TRANSLATE_NOOP3("ElementStore", "Wind direction", "Visualization::Element::Label - Element function KEY_WIND_DIRECTION"),
    QT_TRANSLATE_NOOP3("ElementStore", "Inclination up/down", "Visualization::Element::Label - Element function KEY_LAMELLAEUPDOWN"),
    QT_TRANSLATE_NOOP3("ElementStore", "Inclination up/down step",
                       "Visualization::Element::Label - Element function KEY_LAMELLAEUPDOWN_STEP"),
    QT_TRANSLATE_NOOP3("ElementStore", "Inclination", "Visualization::Element::Label - Element function KEY_LAMELLAEPOS"),
    QT_TRANSLATE_NOOP3("ElementStore", "Sequence", "Visualization::Element::Label - Element function KEY_SCENARIO_EXECUTE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Notification", "Visualization::Element::Label - Element function KEY_NOTIFICATION_EXECUTE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Rule", "Visualization::Element::Label - Element function KEY_RULE_EXECUTE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Lock element", "Visualization::Element::Label - Element function KEY_LOCK_UI"),
    QT_TRANSLATE_NOOP3("ElementStore", "Synch. state", "Visualization::Element::Label - Element function KEY_SYNCH_STATE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour RGB", "Visualization::Element::Label - Element function KEY_COLOR_RGB"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1", "Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_AUTO"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1", "Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_COM"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1", "Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_PRE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1", "Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_ECO"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1", "Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_OFF"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode %1", "Visualization::Element::Label - Element function KEY_THERMO_OPM_BIT_ONOFF"),
    QT_TRANSLATE_NOOP3("ElementStore", "Temperature", "Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_TEMPERATURE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Output", "Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_OUTPUT"),
    QT_TRANSLATE_NOOP3("ElementStore", "Setpoint", "Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_SETPOINT"),
    QT_TRANSLATE_NOOP3("ElementStore", "Cooling/Heating", "Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_WINSUM"),
    QT_TRANSLATE_NOOP3("ElementStore", "Operation mode", "Visualization::Element::Label - Element function KEY_VIRUTAL_THERMO_OPM"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour RGBW", "Visualization::Element::Label - Element function KEY_COLOR_RGBW"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour temperature", "Visualization::Element::Label - Element function KEY_WHITE_TUNE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour hue", "Visualization::Element::Label - Element function KEY_COLOR_HUE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour saturation", "Visualization::Element::Label - Element function KEY_COLOR_SATURATION"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour value", "Visualization::Element::Label - Element function KEY_COLOR_VALUE"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour HSV", "Visualization::Element::Label - Element function KEY_COLOR_HSV"),
    QT_TRANSLATE_NOOP3("ElementStore", "Colour HSVW", "Visualization::Element::Label - Element function KEY_COLOR_HSVW"),
};

// "onoff" by the display type of the element.
struct SwitchLabel
{
    // Compared with displayType(), whose -1 for a missing type matches no row.
    int type;
    Text text;
};

// Display types without a row, such as 9, fall back to "On/Off" in label(). Several rows share the
// source "Close/Open" but differ in their comment, so a translation can word a door and a garage
// differently.
const SwitchLabel SwitchLabels[] = {
    {2, QT_TRANSLATE_NOOP3("ElementStore", "In/Out", "Visualization::Element::Label - Element function KEY_ONOFF type 'presence'")},
    {3, QT_TRANSLATE_NOOP3("ElementStore", "Close/Open", "Visualization::Element::Label - Element function KEY_ONOFF type 'door'")},
    {4, QT_TRANSLATE_NOOP3("ElementStore", "Lock/Unlock", "Visualization::Element::Label - Element function KEY_ONOFF type 'lock'")},
    {5, QT_TRANSLATE_NOOP3("ElementStore", "Alarm/Ok", "Visualization::Element::Label - Element function KEY_ONOFF type 'alarm'")},
    {6, QT_TRANSLATE_NOOP3("ElementStore", "Close/Open", "Visualization::Element::Label - Element function KEY_ONOFF type 'window'")},
    {7, QT_TRANSLATE_NOOP3("ElementStore", "Close/Open", "Visualization::Element::Label - Element function KEY_ONOFF type 'doorlock'")},
    {8, QT_TRANSLATE_NOOP3("ElementStore", "Close/Open", "Visualization::Element::Label - Element function KEY_ONOFF type 'garage'")},
    {15, QT_TRANSLATE_NOOP3("ElementStore", "Close/Open",
                            "Visualization::Element::Label - Element function KEY_ONOFF type 'window roof'")},
    {16, QT_TRANSLATE_NOOP3("ElementStore", "Day/Night", "Visualization::Element::Label - Element function KEY_ONOFF type 'day/night'")},
    {17, QT_TRANSLATE_NOOP3("ElementStore", "Close/Open", "Visualization::Element::Label - Element function KEY_ONOFF type 'shutter'")},
    {18, QT_TRANSLATE_NOOP3("ElementStore", "Rain/No rain",
                            "Visualization::Element::Label - Element function KEY_ONOFF type 'rain/not rain'")},
    {19, QT_TRANSLATE_NOOP3("ElementStore", "Wind/No wind",
                            "Visualization::Element::Label - Element function KEY_ONOFF type 'wind/no wind'")},
    {200, QT_TRANSLATE_NOOP3("ElementStore", "White/Colour",
                             "Visualization::Element::Label - Element function KEY_ONOFF type 'white/colour'")},
};

// The context must be the one used in the QT_TRANSLATE_NOOP3 rows, because a translation is looked
// up by context, source and comment together.
QString show(const Text &text)
{
    return QCoreApplication::translate("ElementStore", text.source, text.comment);
}

const QHash<QString, int> &numbers()
{
    // Built once, on the first call, and then shared by reference. The keys must be unique: a
    // repeated one would keep the later number, and the earlier function could no longer be found
    // by its key.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> out;
        for (int i = 0; i < ElementFunctionTable::FunctionCount; ++i)
            out.insert(QString::fromLatin1(Keys[i]), i);
        return out;
    }();
    return table;
}

// The display type of an element ("element_type"), -1 without one.
int displayType(const ps_object_element_t *element)
{
    if (!element)
        return -1;
    // Read through Qt's property system, so the concrete classes need no common base with a
    // getter. An element without this property gives an invalid QVariant.
    const QVariant value = element->property("element_type");
    return value.isValid() ? value.toInt() : -1;
}

// Thermostats and thermo logics each have their own getter, so both casts are tried. Null and
// other elements give -1, which keeps them apart from a real type 0.
int opmTypeOf(const ps_object_element_t *element)
{
    if (const auto *thermostat = qobject_cast<const psoe_thermostat *>(element))
        return thermostat->getOpm_type();
    if (const auto *logic = qobject_cast<const psoe_thermo_logic *>(element))
        return logic->getOpm_type();
    return -1;
}

// Does not check for null. The callers are reached through functionsOf(), which has already turned
// null away.
bool has(const ps_object_element_t *element, int mask)
{
    return element->getFlag(mask);
}

// Builds the list from the flags, in a fixed order: on/off, the colour keys, white, dimming. A
// colour is either one combined key or three separate channels, and the HSV flag chooses the
// colour model in both cases.
QStringList rgbFunctions(const ps_object_element_t *e)
{
    QStringList keys{QStringLiteral("onoff")};
    const bool hsv = has(e, psoe_rgb::RGB_FLAG_RGB_HSV);
    if (has(e, psoe_rgb::RGB_FLAG_RGB_DPT_MODE)) {
        // The combined four-part keys already carry white, so "color_white" is not added in this
        // branch. The RGBW flag has no effect unless the RGB flag above is set too.
        if (has(e, psoe_rgb::RGB_FLAG_RGBW_DPT_MODE)) {
            keys << (hsv ? QStringLiteral("color_hsvw") : QStringLiteral("color_rgbw"));
        } else {
            keys << (hsv ? QStringLiteral("color_hsv") : QStringLiteral("color_rgb"));
            if (has(e, psoe_rgb::RGB_FLAG_ENABLE_COLOR_WHITE))
                keys << QStringLiteral("color_white");
        }
    } else {
        if (hsv)
            keys << QStringLiteral("color_hue") << QStringLiteral("color_saturation") << QStringLiteral("color_value");
        else
            keys << QStringLiteral("color_red") << QStringLiteral("color_green") << QStringLiteral("color_blue");
        // With separate channels white is one more channel: HSV and white enabled give hue,
        // saturation, value and white.
        if (has(e, psoe_rgb::RGB_FLAG_ENABLE_COLOR_WHITE))
            keys << QStringLiteral("color_white");
    }
    if (has(e, psoe_rgb::RGB_FLAG_ENABLE_DIMMING))
        keys << QStringLiteral("dimming");
    return keys;
}

// Collects the keys of a thermostat, starting with the temperature, which has no flag. Operation
// mode and fan keys depend on the two type settings, the rest on flags.
QStringList thermostatFunctions(const ps_object_element_t *e)
{
    QStringList keys{QStringLiteral("temperature")};
    if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HUMIDITY))
        keys << QStringLiteral("humidity");
    const auto *thermostat = qobject_cast<const psoe_thermostat *>(e);
    // If the cast fails, both types count as 0 and the flags alone decide the rest.
    const int opm = thermostat ? thermostat->getOpm_type() : 0;
    const int fan = thermostat ? thermostat->getFan_type() : 0;
    if (opm != psoe_thermostat::OPM_TYPE_NONE) {
        // A plain on/off mode has a key of its own and gets neither "operation_mode" nor the
        // single-bit keys.
        if (opm == psoe_thermostat::OPM_TYPE_ON_OFF) {
            keys << QStringLiteral("opm_offon");
        } else {
            keys << QStringLiteral("operation_mode");
            // The bit keys come in addition to "operation_mode". "opm_auto" is added just for the
            // type that has an automatic mode; the other four bits are common to the types that
            // reach this point.
            if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS)) {
                if (opm == psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF)
                    keys << QStringLiteral("opm_auto");
                keys << QStringLiteral("opm_com") << QStringLiteral("opm_pre") << QStringLiteral("opm_eco")
                     << QStringLiteral("opm_off");
            }
        }
    }
    // The shared flag counts only when setpoints are enabled at all. It replaces the two separate
    // keys with a single one.
    if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL)) {
        if (has(e, psoe_thermostat::THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL))
            keys << QStringLiteral("setpoint_shared");
        else
            keys << QStringLiteral("setpoint_heating") << QStringLiteral("setpoint_cooling");
    }
    if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_CALC))
        keys << QStringLiteral("setpoint_calc");
    if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_OFFSET))
        keys << QStringLiteral("setpoint_offset");
    // The cooling status needs two flags, this one and the one for switching between heating and
    // cooling. With this flag alone just "heating_onoff" is listed.
    if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS)) {
        keys << QStringLiteral("heating_onoff");
        if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM))
            keys << QStringLiteral("cooling_onoff");
    }
    if (has(e, psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM))
        keys << QStringLiteral("wintersummer");
    // The three tests together map the fan type to keys. Type 1 gives on/off and type 2 speed; 3
    // gives auto/man with on/off, 4 gives auto/man with speed, and 5 gives auto/man alone. Other
    // types give no fan key.
    if (fan == 3 || fan == 4 || fan == 5)
        keys << QStringLiteral("fan_automan");
    if (fan == 2 || fan == 4)
        keys << QStringLiteral("fan_speed");
    if (fan == 1 || fan == 3)
        keys << QStringLiteral("fan_onoff");
    return keys;
}

// Lists the keys that belong to an element's type, without "lock_ui", which functionsOf() adds.
// The element must not be null.
QStringList typeFunctions(const ps_object_element_t *e)
{
    switch (e->getTypeIndex()) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
        return {QStringLiteral("onoff")};
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return {QStringLiteral("onoff"), QStringLiteral("dimming")};
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return rgbFunctions(e);
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return {QStringLiteral("updown"), QStringLiteral("updown_step")};
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
        return {QStringLiteral("updown"), QStringLiteral("updown_step"), QStringLiteral("position")};
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        return thermostatFunctions(e);
    // Play/pause is there for every music element. Next and previous share one flag, so they
    // appear together, as do title and interpret.
    case ps_object_element_t::ELEMENT_TYPE_MUSIC: {
        QStringList keys{QStringLiteral("playpause")};
        if (has(e, psoe_music::MUSIC_FLAG_ENABLE_NEXT_PREV))
            keys << QStringLiteral("next") << QStringLiteral("previous");
        if (has(e, psoe_music::MUSIC_FLAG_ENABLE_VOLUME))
            keys << QStringLiteral("volume");
        if (has(e, psoe_music::MUSIC_FLAG_ENABLE_TRACK_DETAILS))
            keys << QStringLiteral("track_title") << QStringLiteral("track_interpret");
        return keys;
    }
    // Both types use the key "value". ElementFunctionTable::unit() and
    // ElementActionTable::actions() tell them apart by looking at the element.
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return {QStringLiteral("value")};
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        if (has(e, psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO))
            return {QStringLiteral("knxscenario")};
        // A sequence has no function of its own in this list, although primaryKey() answers
        // "scen_exec" for it.
        return {};
    // Up/down and its step are always listed. Position, the inclination movement and the
    // inclination position each depend on a separate flag, so a raffstore can have any mix of
    // them.
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE: {
        QStringList keys{QStringLiteral("updown"), QStringLiteral("updown_step")};
        if (has(e, psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS))
            keys << QStringLiteral("position");
        if (has(e, psoe_raffstore::RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE))
            keys << QStringLiteral("lam_updown") << QStringLiteral("lam_updown_step");
        if (has(e, psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE))
            keys << QStringLiteral("lam_position");
        return keys;
    }
    case ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION:
        return {QStringLiteral("synch_state")};
    case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC: {
        QStringList keys{QStringLiteral("virtual_temperature"), QStringLiteral("virtual_idoutput"),
                         QStringLiteral("virtual_idsetpoint")};
        if (has(e, psoe_thermo_logic::THERMO_FLAG_ENABLE_WINSUM))
            keys << QStringLiteral("virtual_idseason");
        // A mode type of 0 means that there is no operation mode to link, so the key is left out.
        if (opmTypeOf(e) != 0)
            keys << QStringLiteral("virtual_idhvac");
        return keys;
    }
    case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE: {
        QStringList keys{QStringLiteral("onoff")};
        // Dimming is optional and goes before "white_tune", so the list reads on/off, dimming,
        // colour temperature.
        if (has(e, psoe_tunablewhite::TUNABLE_WHITE_FLAG_ENABLE_DIMMING))
            keys << QStringLiteral("dimming");
        keys << QStringLiteral("white_tune");
        return keys;
    }
    case ps_object_element_t::ELEMENT_TYPE_3STATE:
        return {QStringLiteral("onoffauto")};
    // Types without a case have no functions here. functionsOf() may still add "lock_ui" to the
    // empty list.
    default:
        return {};
    }
}

// The numbers are values of getTypeIndex(). A new element type is not offered the lock until its
// number is added here; 10, for one, is refused.
bool offersLockUi(int type)
{
    return (type >= 0 && type <= 9) || type == 13 || type == 14 || type == 17 || type == 19 || type == 20 || type == 21;
}

// Joins the thermostat argument "thermo" and the given one with a dot. thermoLogicKey() compares
// whole strings of this form, so both directions depend on it.
QString thermoArgs(const database::definition::type_object_thermostat_thermo_type_arg &arg)
{
    return database::definition::type_object_thermostat_type_arg::thermo.ToString() + QLatin1Char('.') + arg.ToString();
}

} // namespace

QString ElementFunctionTable::key(int function)
{
    // The range test also catches the -1 that number() and mapKey() return for a key they do not
    // find. Weather functions are treated as unknown too: key(32) gives "unknown", key(38) gives
    // "lam_updown".
    if (function < 0 || function >= FunctionCount || (function >= WeatherFirst && function <= WeatherLast))
        return QStringLiteral("unknown");
    return QString::fromLatin1(Keys[function]);
}

// Counterpart of key(), with the weather block left out: "wind_speed" gives -1 here but 32 from
// mapKey(). An unknown key gives -1 as well, so callers cannot tell the two cases apart.
int ElementFunctionTable::number(const QString &key)
{
    const int function = mapKey(key);
    return (function >= WeatherFirst && function <= WeatherLast) ? -1 : function;
}

// Looks the key up among all functions, weather included. The match is exact and case-sensitive,
// and -1 stands for no match.
int ElementFunctionTable::mapKey(const QString &key)
{
    return numbers().value(key, -1);
}

// Numbers outside the table give an empty text. Weather functions do have labels here, although
// key() hides them: label 32 is "Wind speed". The element may be null, in which case the general
// wording is used.
QString ElementFunctionTable::label(int function, const ps_object_element_t *element)
{
    if (function < 0 || function >= FunctionCount)
        return QString();
    switch (function) {
    // On/off is worded after what the element shows: display type 3 gives "Close/Open". Without a
    // matching row, or without an element, the default "On/Off" from Labels is used.
    case 0: {
        const int type = displayType(element);
        for (const SwitchLabel &row : SwitchLabels) {
            if (row.type == type)
                return show(row.text);
        }
        return show(Labels[0]);
    }
    // The shutter functions 8 to 10 have no text in Labels. They must be answered by these cases,
    // since the default branch would pass null pointers to the translation.
    case 8:
        return ElementLabels::shutterUpDown(displayType(element));
    case 9:
        return ElementLabels::shutterUpDownStep(displayType(element));
    case 10:
        return ElementLabels::shutterPos(displayType(element));
    // Five consecutive functions share one pattern with a placeholder for the mode. Subtracting 47
    // turns the number into an index: 47 (auto) gives 0, 50 (eco) gives 3, 51 (off) gives 4. The
    // keys "opm_auto" to "opm_off" must therefore keep their order in Keys.
    case 47:
    case 48:
    case 49:
    case 50:
    case 51: {
        // The name of the mode depends on the element's operation mode type. Without an element
        // "-" takes its place.
        const QString state =
            element ? ElementLabels::opmStatus(opmTypeOf(element), function - 47).toUpper() : QStringLiteral("-");
        return show(Labels[function]).arg(state);
    }
    // Belongs to the on/off mode by definition, so the type is given directly and the element is
    // not asked.
    case 52:
        return show(Labels[function]).arg(ElementLabels::opmType(psoe_thermostat::OPM_TYPE_ON_OFF));
    default:
        return show(Labels[function]);
    }
}

QString ElementFunctionTable::unit(const ps_object_element_t *element, const QString &key)
{
    // Filled on the first call and then reused. These units depend on the key alone, so the
    // element may be null for them.
    static const QHash<QString, QString> units{
        {QStringLiteral("dimming"), QStringLiteral("%")},
        {QStringLiteral("volume"), QStringLiteral("%")},
        {QStringLiteral("position"), QStringLiteral("%")},
        {QStringLiteral("lam_position"), QStringLiteral("%")},
        {QStringLiteral("humidity"), QStringLiteral("%")},
        {QStringLiteral("color_white"), QStringLiteral("%")},
        {QStringLiteral("setpoint_heating"), QStringLiteral("°")},
        {QStringLiteral("setpoint_cooling"), QStringLiteral("°")},
        {QStringLiteral("setpoint_shared"), QStringLiteral("°")},
        {QStringLiteral("setpoint_offset"), QStringLiteral("°")},
        {QStringLiteral("setpoint_calc"), QStringLiteral("°")},
        {QStringLiteral("temperature"), QStringLiteral("°")},
        {QStringLiteral("virtual_idsetpoint"), QStringLiteral("°")},
        {QStringLiteral("virtual_temperature"), QStringLiteral("°")},
        {QStringLiteral("wind_speed"), QStringLiteral("m/s")},
        {QStringLiteral("brightness"), QStringLiteral("lux")},
        {QStringLiteral("white_tune"), QStringLiteral("K")},
    };
    // Must come before the table lookup, since "value" has no entry there: its unit is a setting
    // of the custom slider. Null and other elements give an empty unit.
    if (key == QLatin1String("value")) {
        // A command button's value has no unit of its own.
        const auto *slider = qobject_cast<const psoe_customslider *>(element);
        return slider ? slider->getMeasureUnit() : QString();
    }
    // A key without an entry, such as "onoff" or "color_red", gives an empty string, so the result
    // can be appended to a number without a check.
    return units.value(key);
}

// Unlike unit(), this looks at the element and not at a function, and falls back to "%". Null
// gives "%" as well.
QString ElementFunctionTable::measureUnit(const ps_object_element_t *element)
{
    if (const auto *slider = qobject_cast<const psoe_customslider *>(element))
        return slider->getMeasureUnit();
    return QStringLiteral("%");
}

QStringList ElementFunctionTable::functionsOf(const ps_object_element_t *element)
{
    if (!element)
        return {};
    QStringList keys = typeFunctions(element);
    // The lock needs both the element's own flag and a type that offers it. Its key goes last,
    // behind the functions of the type.
    if (element->getFlag(ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI) && offersLockUi(element->getTypeIndex()))
        keys << QStringLiteral("lock_ui");
    return keys;
}

// Picks the one key that stands for the whole element. The choice rests on the type and is not
// checked against functionsOf(): a raffstore answers "position" whether or not its position flag
// is set. Null and types without a case give an empty string.
QString ElementFunctionTable::primaryKey(const ps_object_element_t *element)
{
    if (!element)
        return QString();
    switch (element->getTypeIndex()) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
    // RGB elements are represented by their switch even if dimming is enabled, while a dimmer is
    // represented by its dimming value.
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return QStringLiteral("onoff");
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return QStringLiteral("dimming");
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        return QStringLiteral("updown");
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return QStringLiteral("position");
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
        // Follows the split in thermostatFunctions(): the on/off mode type has its own key, and
        // other types use the general one.
        return opmTypeOf(element) == psoe_thermostat::OPM_TYPE_ON_OFF ? QStringLiteral("opm_offon")
                                                                      : QStringLiteral("operation_mode");
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return QStringLiteral("playpause");
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        return QStringLiteral("value");
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        // The flag separates KNX scenes from sequences in the same way as in ElementActionTable.
        return element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO) ? QStringLiteral("knxscenario")
                                                                          : QStringLiteral("scen_exec");
    case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC:
        return QStringLiteral("operation_mode");
    case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE:
        return QStringLiteral("white_tune");
    case ps_object_element_t::ELEMENT_TYPE_3STATE:
        return QStringLiteral("onoffauto");
    default:
        return QString();
    }
}

// Answers a key with two simple opposite actions, up/down, on/off or play/pause, and so differs
// from primaryKey() for several types. A dimmer gives "onoff" here but "dimming" there, and a
// percent shutter gives "updown" instead of "position". Types without such a pair give an empty
// string, as does null.
QString ElementFunctionTable::lockUiKey(const ps_object_element_t *element)
{
    if (!element)
        return QString();
    switch (element->getTypeIndex()) {
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        return QStringLiteral("updown");
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
    case ps_object_element_t::ELEMENT_TYPE_RGB:
    case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE:
        return QStringLiteral("onoff");
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return QStringLiteral("playpause");
    default:
        return QString();
    }
}

// Translates three of the thermo logic's keys into the dotted argument text of the thermostat
// definition. The temperature and output keys have no such text and give an empty string, like any
// other key.
QString ElementFunctionTable::thermoLogicArgs(const QString &key)
{
    using arg = database::definition::type_object_thermostat_thermo_type_arg;
    if (key == QLatin1String("virtual_idhvac"))
        return thermoArgs(arg::hvac);
    if (key == QLatin1String("virtual_idsetpoint"))
        return thermoArgs(arg::setpoint);
    if (key == QLatin1String("virtual_idseason"))
        return thermoArgs(arg::season);
    return QString();
}

QString ElementFunctionTable::thermoLogicKey(const QString &args)
{
    // Builds the text for each candidate and compares, so the names live in thermoLogicArgs()
    // alone and the two directions cannot drift apart. A key added there must be added to this
    // list too. The texts contain a dot, so empty arguments match none of them and give an empty
    // key.
    for (const QString &key : {QStringLiteral("virtual_idhvac"), QStringLiteral("virtual_idsetpoint"),
                               QStringLiteral("virtual_idseason")}) {
        if (thermoLogicArgs(key) == args)
            return key;
    }
    return QString();
}
