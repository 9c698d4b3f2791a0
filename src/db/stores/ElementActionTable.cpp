/*
 * Works out which values can be sent to one function of an element and gives them names. actions()
 * is the centre: it compares the function key against a chain of rows and answers with fixed
 * pairs, or through a helper that casts the element to its concrete class and reads its settings.
 * Evenly spaced numeric values come from range(). actionsOf() runs actions() over the functions of
 * one element, while actionKeyOf() goes back from a stored value to a key. Units are taken from
 * ElementFunctionTable, and nothing is remembered between calls.
 */
#include "ElementActionTable.h"

#include "ElementFunctionTable.h"

#include "persistent/objects/elements/psoe_cmdbtn.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QCoreApplication>

#include <cmath>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_cmdbtn;
using database::persistent::objects::psoe_customslider;
using database::persistent::objects::psoe_music;
using database::persistent::objects::psoe_onoff;
using database::persistent::objects::psoe_rgb;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;
using database::persistent::objects::psoe_thermostat;
using database::persistent::objects::psoe_tunablewhite;

using ActionMap = ElementActionTable::ActionMap;

namespace {

// More values than any range of the panel needs; a bound for absurd
// slider settings.
constexpr int MaxRangeActions = 100000;

// One row of the label table. The inner struct matches the braced pair of source and comment that
// QT_TRANSLATE_NOOP3 expands to, so the macro can stand directly in the initialiser.
struct Label
{
    const char *key;
    struct
    {
        const char *source;
        const char *comment;
    } text;
};

// label() searches these rows from the top, and the match is case-sensitive: "on" and "ON", "off"
// and "OFF", "night" and "NIGHT" are different actions with rows of their own. The key need not
// equal the shown text, as "speed1" shows "speed 1". Translations are found by source and comment
// together, so editing either text detaches the row from its existing translation.
const Label Labels[] = {
    {"on", QT_TRANSLATE_NOOP3("ElementStore", "on", "Visualization::Element::Action::Label - Element Action 'on'")},
    {"off", QT_TRANSLATE_NOOP3("ElementStore", "off", "Visualization::Element::Action::Label - Element Action 'off'")},
    {"play", QT_TRANSLATE_NOOP3("ElementStore", "play", "Visualization::Element::Action::Label - Element Action 'play'")},
    {"pause", QT_TRANSLATE_NOOP3("ElementStore", "pause", "Visualization::Element::Action::Label - Element Action 'pause'")},
    {"stop", QT_TRANSLATE_NOOP3("ElementStore", "stop", "Visualization::Element::Action::Label - Element Action 'stop'")},
    {"down", QT_TRANSLATE_NOOP3("ElementStore", "down", "Visualization::Element::Action::Label - Element Action 'down'")},
    {"up", QT_TRANSLATE_NOOP3("ElementStore", "up", "Visualization::Element::Action::Label - Element Action 'up'")},
    {"auto", QT_TRANSLATE_NOOP3("ElementStore", "auto", "Visualization::Element::Action::Label - Element Action 'auto'")},
    {"ECO", QT_TRANSLATE_NOOP3("ElementStore", "ECO", "Visualization::Element::Action::Label - Element Action 'ECO'")},
    {"PRE", QT_TRANSLATE_NOOP3("ElementStore", "PRE", "Visualization::Element::Action::Label - Element Action 'PRE'")},
    {"COMF", QT_TRANSLATE_NOOP3("ElementStore", "COMF", "Visualization::Element::Action::Label - Element Action 'COMF'")},
    {"OFF", QT_TRANSLATE_NOOP3("ElementStore", "OFF", "Visualization::Element::Action::Label - Element Action 'OFF'")},
    {"ON", QT_TRANSLATE_NOOP3("ElementStore", "ON", "Visualization::Element::Action::Label - Element Action 'ON'")},
    {"man", QT_TRANSLATE_NOOP3("ElementStore", "man", "Visualization::Element::Action::Label - Element Action 'man'")},
    {"speed1", QT_TRANSLATE_NOOP3("ElementStore", "speed 1", "Visualization::Element::Action::Label - Element Action 'speed 1'")},
    {"speed2", QT_TRANSLATE_NOOP3("ElementStore", "speed 2", "Visualization::Element::Action::Label - Element Action 'speed 2'")},
    {"speed3", QT_TRANSLATE_NOOP3("ElementStore", "speed 3", "Visualization::Element::Action::Label - Element Action 'speed 3'")},
    {"heating", QT_TRANSLATE_NOOP3("ElementStore", "heating", "Visualization::Element::Action::Label - Element Action 'heating'")},
    {"cooling", QT_TRANSLATE_NOOP3("ElementStore", "cooling", "Visualization::Element::Action::Label - Element Action 'cooling'")},
    {"N", QT_TRANSLATE_NOOP3("ElementStore", "N", "Visualization::Element::Action::Label - Element Action 'north'")},
    {"NE", QT_TRANSLATE_NOOP3("ElementStore", "NE", "Visualization::Element::Action::Label - Element Action 'north-east'")},
    {"E", QT_TRANSLATE_NOOP3("ElementStore", "E", "Visualization::Element::Action::Label - Element Action 'east'")},
    {"SE", QT_TRANSLATE_NOOP3("ElementStore", "SE", "Visualization::Element::Action::Label - Element Action 'south-east'")},
    {"S", QT_TRANSLATE_NOOP3("ElementStore", "S", "Visualization::Element::Action::Label - Element Action 'south'")},
    {"SW", QT_TRANSLATE_NOOP3("ElementStore", "SW", "Visualization::Element::Action::Label - Element Action 'south-west'")},
    {"W", QT_TRANSLATE_NOOP3("ElementStore", "W", "Visualization::Element::Action::Label - Element Action 'west'")},
    {"NW", QT_TRANSLATE_NOOP3("ElementStore", "NW", "Visualization::Element::Action::Label - Element Action 'north-west'")},
    {"day", QT_TRANSLATE_NOOP3("ElementStore", "day", "Visualization::Element::Action::Label - Element Action 'day'")},
    {"night", QT_TRANSLATE_NOOP3("ElementStore", "night", "Visualization::Element::Action::Label - Element Action 'night'")},
    {"OK", QT_TRANSLATE_NOOP3("ElementStore", "OK", "Visualization::Element::Action::Label - Element Action 'OK'")},
    {"alarm", QT_TRANSLATE_NOOP3("ElementStore", "alarm", "Visualization::Element::Action::Label - Element Action 'alarm'")},
    {"learn", QT_TRANSLATE_NOOP3("ElementStore", "learn", "Visualization::Element::Action::Label - Element Action 'learn'")},
    {"FROST", QT_TRANSLATE_NOOP3("ElementStore", "FROST", "Visualization::Element::Action::Label - Element Action 'FROST'")},
    {"NIGHT", QT_TRANSLATE_NOOP3("ElementStore", "NIGHT", "Visualization::Element::Action::Label - Element Action 'NIGHT'")},
    {"STBY", QT_TRANSLATE_NOOP3("ElementStore", "STBY", "Visualization::Element::Action::Label - Element Action 'STBY'")},
    {"next", QT_TRANSLATE_NOOP3("ElementStore", "next", "Visualization::Element::Action::Label - Element Action 'next'")},
    {"previous", QT_TRANSLATE_NOOP3("ElementStore", "previous", "Visualization::Element::Action::Label - Element Action 'previous'")},
    {"trigger", QT_TRANSLATE_NOOP3("ElementStore", "trigger", "Visualization::Element::Action::Label - Element Action 'trigger'")},
    {"calculate", QT_TRANSLATE_NOOP3("ElementStore", "calculate", "Visualization::Element::Action::Label - Element Action 'calculate'")},
    {"pressed_value", QT_TRANSLATE_NOOP3("ElementStore", "pressed value",
                                         "Visualization::Element::Action::Label - Element Action 'pressed value'")},
    {"released_value", QT_TRANSLATE_NOOP3("ElementStore", "released value",
                                          "Visualization::Element::Action::Label - Element Action 'released value'")},
};

// Null counts as the unknown type, so callers can compare types first and touch the element's
// flags after a match.
int typeOf(const ps_object_element_t *element)
{
    return element ? element->getTypeIndex() : ps_object_element_t::ELEMENT_TYPE_UNKNOWN;
}

// A scenario without the KNX flag is a sequence. The flag is read after the type has matched, so
// null simply gives false.
bool isSequence(const ps_object_element_t *element)
{
    return typeOf(element) == ps_object_element_t::ELEMENT_TYPE_SCENARIO
        && !element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO);
}

// A number read from text, or false.
bool number(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (ok && std::isfinite(v)) {
        *value = v;
        return true;
    }
    return false;
}

// Takes both ends and the unit from the slider, and its step too if that is positive. Otherwise
// the step is derived from the number of decimals and made coarser for wide ranges, to keep the
// list of actions manageable. Anything but a custom slider, null included, gives an empty map.
ActionMap sliderRange(const ps_object_element_t *element)
{
    const auto *slider = qobject_cast<const psoe_customslider *>(element);
    if (!slider)
        return {};
    const double from = slider->getMinValue();
    const double to = slider->getMaxValue();
    double step = slider->getSliderValueStep();
    if (step <= 0) {
        const int decimals = slider->getDecimals();
        if (decimals > 0) {
            const double scale = std::pow(10.0, decimals);
            step = 1.0 / scale;
            // Example: 0 to 500 with 1 decimal would need 5000 steps of 0.1, so floor(500 / 1000 *
            // 10) / 10 makes the step 0.5, which leaves 1000 steps. Flooring the scaled number
            // keeps the step a multiple of 0.1. It cannot become 0, because this line needs more
            // than 1000 steps to act.
            if ((to - from) / step > 1000)
                step = std::floor((to - from) / 1000 * scale) / scale;
        } else {
            // Without decimals the step stays whole: 0 to 5000 gives 5, while 0 to 1500 floors 1.5
            // to 1 and so lists 1501 values.
            step = (to - from) > 1000 ? std::floor((to - from) / 1000) : 1;
        }
    }
    return ElementActionTable::range(from, to, step, slider->getMeasureUnit());
}

// Thermostats and thermo logics keep their limits as text in the first two entries of the setpoint
// parameters. Other elements get an empty map. The step is fixed at 0.5.
ActionMap setpointRange(const ps_object_element_t *element, const QString &unit)
{
    QStringList par;
    if (const auto *thermostat = qobject_cast<const psoe_thermostat *>(element))
        par = thermostat->getSetpoint_par();
    else if (const auto *logic = qobject_cast<const psoe_thermo_logic *>(element))
        par = logic->getSetpoint_par();
    else
        return {};
    double from = 5;
    double to = 35;
    // With fewer than two entries both defaults stand, even if the single entry is a readable
    // number.
    if (par.size() >= 2) {
        if (!number(par.at(0), &from))
            from = 5;
        // The lower end must be settled first, because an unreadable upper end is placed 30 above
        // it: "16" and "" give 16 to 46.
        if (!number(par.at(1), &to))
            to = from + 30;
    }
    return ElementActionTable::range(from, to, 0.5, unit);
}

ActionMap tunableWhiteRange(const ps_object_element_t *element, const QString &unit)
{
    const auto *white = qobject_cast<const psoe_tunablewhite *>(element);
    if (!white)
        return {};
    const QStringList par = white->getWhite_tune_par();
    // Entry 3 is read below, so four entries are the minimum. Entry 2 plays no part in the
    // actions.
    if (par.size() <= 3)
        return {};
    // toInt() gives 0 for unreadable text. A step of 0 then makes range() return an empty map
    // instead of looping on one value.
    return ElementActionTable::range(par.at(0).toInt(), par.at(1).toInt(), par.at(3).toInt(), unit);
}

// A sequence can just be played, with the value "1". A KNX scenario sends its scene number
// instead, and offers "learn" if its flag allows that.
ActionMap scenarioActions(const ps_object_element_t *element)
{
    const auto *scenario = qobject_cast<const psoe_scenario *>(element);
    if (!scenario)
        return {};
    if (!scenario->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO))
        return {{QStringLiteral("play"), QStringLiteral("1")}};
    bool ok = false;
    const QString text = scenario->getKnx_nr();
    const int n = text.toInt(&ok);
    // Without a readable scene number there is nothing to send, so not even "play" is offered.
    if (!ok)
        return {};
    ActionMap actions{{QStringLiteral("play"), text}};
    // "play" sends the number text as it is stored, "learn" the number plus 128: scene "5" gives
    // "5" and "133".
    if (scenario->getFlag(psoe_scenario::SCENARIO_FLAG_LEARN_ENABLED))
        actions.insert(QStringLiteral("learn"), QString::number(n + 128));
    return actions;
}

ActionMap colourChannel(const ps_object_element_t *element, bool hue)
{
    // The flag matters for RGB elements alone. Testing the type first also lets a null element
    // fall through to the raw 0 to 255 range.
    const bool percent = typeOf(element) == ps_object_element_t::ELEMENT_TYPE_RGB
                      && element->getFlag(psoe_rgb::RGB_FLAG_MULTIPLE_DPT_INTERPRETED);
    if (!percent)
        return ElementActionTable::range(0, 255, 1, QString());
    // The hue differs from the other channels in this mode only: it is an angle that ends at 359,
    // since 360 would be the same hue as 0.
    return hue ? ElementActionTable::range(0, 359, 1, QStringLiteral("°"))
               : ElementActionTable::range(0, 100, 1, QStringLiteral("%"));
}

// The same value means different modes depending on the type: "2" is PRE in types 1 and 2 but STBY
// in types 3 and 100, and "4" is OFF or FROST. The returned map sorts by key, so the order written
// here is not the order callers see: type 1 comes out as COMF, ECO, OFF, PRE, auto.
ActionMap operationModes(int opmType, bool withAuto)
{
    switch (opmType) {
    case 1:
        if (!withAuto)
            return {};
        return {{QStringLiteral("auto"), QStringLiteral("0")},
                {QStringLiteral("ECO"), QStringLiteral("3")},
                {QStringLiteral("PRE"), QStringLiteral("2")},
                {QStringLiteral("COMF"), QStringLiteral("1")},
                {QStringLiteral("OFF"), QStringLiteral("4")}};
    case 2:
        return {{QStringLiteral("ECO"), QStringLiteral("3")},
                {QStringLiteral("PRE"), QStringLiteral("2")},
                {QStringLiteral("COMF"), QStringLiteral("1")},
                {QStringLiteral("OFF"), QStringLiteral("4")}};
    case 3:
    case 100:
        return {{QStringLiteral("FROST"), QStringLiteral("4")},
                {QStringLiteral("STBY"), QStringLiteral("2")},
                {QStringLiteral("COMF"), QStringLiteral("1")},
                {QStringLiteral("NIGHT"), QStringLiteral("3")}};
    default:
        return {};
    }
}

} // namespace

// Runs upwards or downwards, depending on which end is larger. Example: 5 to 35 by 0.5 with "°"
// gives 61 entries, from key " 5.0°" with value "5.0" to key "35.0°" with value "35.0". The
// padding and the unit belong to the key; the value is the bare number that gets sent.
ActionMap ElementActionTable::range(double from, double to, double step, const QString &unit)
{
    ActionMap actions;
    // Written as !(step > 0) so that a NaN step is refused along with zero and negative ones.
    // Equal ends give no action at all, not a single one.
    if (!(step > 0) || from == to || !std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step))
        return actions;
    const QString fromText = QString::number(from, 'g', 6);
    const QString toText = QString::number(to, 'g', 6);
    const int decimals = decimalsOf(step);
    // The width starts as the longer whole-number part of the two ends, then grows by the decimal
    // point and the decimals. For 5 to 35 by 0.5 that is 2 + 2 = 4.
    int width = qMax(fromText.section(QLatin1Char('.'), 0, 0).size(), toText.section(QLatin1Char('.'), 0, 0).size());
    if (decimals > 0)
        width += decimals + 1;
    if (from < 0 || to < 0)
        width += 1;
    // Each value from its index, so no rounding error piles up and drops
    // the last one.
    const double direction = from < to ? 1.0 : -1.0;
    // Keeps a last value that rounding pushes just past the end. With 0 to 0.3 by 0.1, index 3
    // gives 0.30000000000000004, which would be dropped without this margin.
    const double tolerance = step * 1e-9;
    for (int i = 0; i < MaxRangeActions; ++i) {
        const double v = from + direction * step * i;
        // The end is included only if a step lands on it: 0 to 10 by 3 stops at 9.
        if (direction > 0 ? v > to + tolerance : v < to - tolerance)
            break;
        const QString value = QString::number(v, 'f', decimals);
        actions.insert(value.rightJustified(width, QLatin1Char(' ')) + unit, value);
    }
    return actions;
}

int ElementActionTable::decimalsOf(double step)
{
    // The general format drops trailing zeros, so 0.25 gives "0.25" and 2 decimals, while 5.0
    // gives "5" and 0.
    const QString text = QString::number(step, 'g', 6);
    const int dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : text.size() - dot - 1;
}

ActionMap ElementActionTable::actions(const ps_object_element_t *element, const QString &functionKey, bool *known)
{
    // Set to true up front and cleared only at the very end. An empty map with true therefore
    // means that the key is recognised but this element offers no action for it.
    if (known)
        *known = true;
    const int type = typeOf(element);
    const QString unit = ElementFunctionTable::unit(element, functionKey);
    const QString &k = functionKey;

    if (k == QLatin1String("onoff")) {
        // Inversion applies to the plain on/off type. Dimmers, RGB and tunable white elements
        // share this key but keep 1 for on.
        if (type == ps_object_element_t::ELEMENT_TYPE_ONOFF && element->getFlag(psoe_onoff::ONOFF_FLAG_INVERT))
            return {{QStringLiteral("on"), QStringLiteral("0")}, {QStringLiteral("off"), QStringLiteral("1")}};
        return {{QStringLiteral("on"), QStringLiteral("1")}, {QStringLiteral("off"), QStringLiteral("0")}};
    }
    // The values are not consecutive. A stored "1" matches no row, so actionKeyOf() gives "" for
    // it.
    if (k == QLatin1String("onoffauto"))
        return {{QStringLiteral("off"), QStringLiteral("2")},
                {QStringLiteral("on"), QStringLiteral("3")},
                {QStringLiteral("auto"), QStringLiteral("0")}};
    // The cast fails for null too, so the music rows below may read flags without another check.
    const bool music = qobject_cast<const psoe_music *>(element) != nullptr;
    if (k == QLatin1String("playpause")) {
        if (!music)
            return {};
        const bool invert = element->getFlag(psoe_music::MUSIC_FLAG_PLAYPAUSE_INVERT);
        return {{QStringLiteral("play"), invert ? QStringLiteral("0") : QStringLiteral("1")},
                {QStringLiteral("pause"), invert ? QStringLiteral("1") : QStringLiteral("0")}};
    }
    // There is a single action here, and the flag decides whether "1" or "0" is the value that
    // triggers it. "previous" works alike with a flag of its own.
    if (k == QLatin1String("next")) {
        if (!music)
            return {};
        return {{QStringLiteral("next"),
                 element->getFlag(psoe_music::MUSIC_FLAG_NEXT_VALUE) ? QStringLiteral("1") : QStringLiteral("0")}};
    }
    if (k == QLatin1String("previous")) {
        if (!music)
            return {};
        return {{QStringLiteral("previous"),
                 element->getFlag(psoe_music::MUSIC_FLAG_PREV_VALUE) ? QStringLiteral("1") : QStringLiteral("0")}};
    }
    if (k == QLatin1String("updown") || k == QLatin1String("updown_step") || k == QLatin1String("lam_updown")
        || k == QLatin1String("lam_updown_step"))
        return {{QStringLiteral("up"), QStringLiteral("0")}, {QStringLiteral("down"), QStringLiteral("1")}};
    // Gives 21 entries, "  0%" to "100%". A stored value between the steps, such as "37", has no
    // action key.
    if (k == QLatin1String("dimming") || k == QLatin1String("volume") || k == QLatin1String("lam_position")
        || k == QLatin1String("position"))
        return range(0, 100, 5, unit);
    if (k == QLatin1String("value")) {
        if (type == ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER)
            return sliderRange(element);
        if (const auto *button = qobject_cast<const psoe_cmdbtn *>(element)) {
            // A button offers an action per configured text, so one with neither text has an empty
            // map.
            ActionMap buttons;
            if (!button->getPress().isEmpty())
                buttons.insert(QStringLiteral("pressed_value"), button->getPress());
            if (!button->getRelease().isEmpty())
                buttons.insert(QStringLiteral("released_value"), button->getRelease());
            return buttons;
        }
        return {};
    }
    // White stays in percent whatever the RGB flag says, unlike the colour channels below.
    if (k == QLatin1String("color_white"))
        return range(0, 100, 1, QStringLiteral("%"));
    if (k == QLatin1String("color_red") || k == QLatin1String("color_green") || k == QLatin1String("color_blue")
        || k == QLatin1String("color_saturation") || k == QLatin1String("color_value"))
        return colourChannel(element, false);
    if (k == QLatin1String("color_hue"))
        return colourChannel(element, true);
    // Whole colours are recognised but cannot be listed as named values, so the map is empty while
    // *known stays true.
    if (k == QLatin1String("color_rgb") || k == QLatin1String("color_rgbw") || k == QLatin1String("color_hsv")
        || k == QLatin1String("color_hsvw"))
        return {};
    if (k == QLatin1String("opm_offon"))
        return {{QStringLiteral("OFF"), QStringLiteral("0")}, {QStringLiteral("ON"), QStringLiteral("1")}};
    if (k == QLatin1String("operation_mode")) {
        const auto *thermostat = qobject_cast<const psoe_thermostat *>(element);
        if (type != ps_object_element_t::ELEMENT_TYPE_THERMOSTAT || !thermostat)
            return {};
        return operationModes(thermostat->getOpm_type(), true);
    }
    if (k == QLatin1String("virtual_idhvac")) {
        const auto *logic = qobject_cast<const psoe_thermo_logic *>(element);
        if (type != ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC || !logic)
            return {};
        const int opm = logic->getOpm_type();
        // Only these two types offer modes for a thermo logic; any other type gives an empty map.
        return (opm == 2 || opm == 3) ? operationModes(opm, false) : ActionMap();
    }
    if (k == QLatin1String("virtual_idsetpoint") || k == QLatin1String("setpoint_heating")
        || k == QLatin1String("setpoint_shared") || k == QLatin1String("setpoint_cooling"))
        return setpointRange(element, unit);
    if (k == QLatin1String("fan_automan"))
        return {{QStringLiteral("auto"), QStringLiteral("0")}, {QStringLiteral("man"), QStringLiteral("1")}};
    if (k == QLatin1String("fan_speed")) {
        const auto *thermostat = qobject_cast<const psoe_thermostat *>(element);
        if (!thermostat)
            return {};
        // This fan type knows just on and off, so the three speeds are not offered.
        if (thermostat->getFan_type() == psoe_thermostat::FAN_TYPE_ONOFF)
            return {{QStringLiteral("on"), QStringLiteral("1")}, {QStringLiteral("off"), QStringLiteral("0")}};
        return {{QStringLiteral("off"), QStringLiteral("0")},
                {QStringLiteral("speed1"), QStringLiteral("1")},
                {QStringLiteral("speed2"), QStringLiteral("2")},
                {QStringLiteral("speed3"), QStringLiteral("3")}};
    }
    if (k == QLatin1String("knxscenario") || k == QLatin1String("scen_exec"))
        return scenarioActions(element);
    if (k == QLatin1String("notify_exec"))
        return {{QStringLiteral("trigger"), QStringLiteral("1")}};
    if (k == QLatin1String("rule_exec"))
        return {{QStringLiteral("calculate"), QStringLiteral("1")}};
    if (k == QLatin1String("white_tune"))
        return tunableWhiteRange(element, ElementFunctionTable::unit(element, QStringLiteral("white_tune")));
    // No row matched. actionsOf() relies on this to leave such keys out of its table.
    if (known)
        *known = false;
    return {};
}

QMap<QString, ActionMap> ElementActionTable::actionsOf(const ps_object_element_t *element)
{
    QMap<QString, ActionMap> table;
    if (!element)
        return table;
    // Sequences and thermo logics have fixed keys here, so both must be handled before the
    // function map is walked.
    if (isSequence(element)) {
        table.insert(QStringLiteral("scen_exec"), actions(element, QStringLiteral("scen_exec")));
        return table;
    }
    if (typeOf(element) == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        for (const QString &key : {QStringLiteral("virtual_idhvac"), QStringLiteral("virtual_idsetpoint")})
            table.insert(key, actions(element, key));
        return table;
    }
    const QVariantMap functions = element->getFunction_map();
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        bool known = false;
        const ActionMap map = actions(element, it.key(), &known);
        // Tests *known and not the size of the map, so recognised keys without actions, such as
        // "color_rgb", are listed with an empty map.
        if (known)
            table.insert(it.key(), map);
    }
    return table;
}

QString ElementActionTable::actionKeyOf(const ps_object_element_t *element, const QString &functionKey,
                                        const QString &value)
{
    const int type = typeOf(element);
    // "color_rgb" has an empty action map, so a search would find nothing; the stored colour is
    // converted to text directly.
    if (type == ps_object_element_t::ELEMENT_TYPE_RGB && functionKey == QLatin1String("color_rgb"))
        return psoe_rgb::rgb_stringFromdbformat(value, 16);
    double v = 0;
    // The number is formatted, not searched for, so values between the steps get a text too. It
    // lacks the padding that range() puts into its keys. Text that is not a number goes on to the
    // search below.
    if (type == ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER && number(value, &v)) {
        const auto *slider = qobject_cast<const psoe_customslider *>(element);
        if (slider)
            return QString::number(v, 'f', decimalsOf(slider->getSliderValueStep())) + slider->getMeasureUnit();
    }
    // The general format shortens the text: "1.50" becomes "1.5". Other text is searched for and
    // can give "pressed_value" or "released_value".
    if (type == ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON && number(value, &v))
        return QString::number(v, 'g', 6);
    // Values are compared as text, so "1.0" does not match "1". If two keys hold the same value,
    // the first in key order wins: a button with equal texts answers "pressed_value".
    const ActionMap map = actions(element, functionKey);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value() == value)
            return it.key();
    }
    return QString();
}

QString ElementActionTable::label(const QString &actionKey)
{
    for (const Label &row : Labels) {
        if (actionKey == QLatin1String(row.key))
            return QCoreApplication::translate("ElementStore", row.text.source, row.text.comment);
    }
    // Numeric keys built by range(), such as " 50%", have no row and are already readable as they
    // stand.
    return actionKey;
}

QString ElementActionTable::noAction()
{
    return QCoreApplication::translate("ElementStore", "No Action",
                                       "Preferences::ElementsList::Element::Lock UI::Label - No action when locked");
}
