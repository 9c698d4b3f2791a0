/*
 * Implements the tunable white element: its kelvin range, its presets and the conversion of a
 * colour temperature to a display colour. Preset changes go through helpers of ps_object_preset_t,
 * whose result decides whether presetsChanged is emitted. The conversion is static and uses no
 * element state.
 */
#include "persistent/objects/elements/psoe_tunablewhite.h"

#include <QtGlobal>
#include <cmath>

namespace database {
namespace persistent {
namespace objects {

psoe_tunablewhite::psoe_tunablewhite(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_tunablewhite::psoe_tunablewhite(const psoe_tunablewhite &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_tunablewhite::~psoe_tunablewhite() = default;

int psoe_tunablewhite::getTypeIndex() const
{
    return ELEMENT_TYPE_TUNABLEWHITE;
}

psoe_tunablewhite *psoe_tunablewhite::clone() const
{
    return new psoe_tunablewhite(*this);
}

QStringList psoe_tunablewhite::getWhite_tune_par() const
{
    return m_white_tune_par;
}

void psoe_tunablewhite::setWhite_tune_par(const QStringList &white_tune_par)
{
    setField(m_white_tune_par, white_tune_par);
}

QString psoe_tunablewhite::kelvinToRgbHex(int kelvin)
{
    // Works in hundreds of kelvin with fractions kept, so 2750 K gives 27.5. The clamp to at least
    // 10 keeps the logarithm for green finite.
    const double t = qBound(1000, kelvin, 40000) / 100.0;
    // Full red up to 6600 K, then falling; above 66 the base t - 60 exceeds 6, so the power is
    // well defined.
    const double red = t <= 66.0 ? 255.0 : 329.698727446 * std::pow(t - 60.0, -0.1332047592);
    const double green = t <= 66.0 ? 99.4708025861 * std::log(t) - 161.1195681661
                                   : 288.1221695283 * std::pow(t - 60.0, -0.0755148492);
    double blue = 255.0;
    // Must come before the logarithm, which has no finite value at t = 10. For 2000 K, t is 20,
    // green rounds to 137 and blue to 14, giving "#FF890E".
    if (t <= 19.0)
        blue = 0.0;
    else if (t < 66.0)
        blue = 138.5177312231 * std::log(t - 10.0) - 305.0447927307;
    const auto channel = [](double value) {
        // Rounds before clamping: at 6600 K green comes to about 255.6, rounds to 256 and is cut
        // to 255.
        const int byte = qBound(0, static_cast<int>(std::lround(value)), 255);
        return QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    };
    return QLatin1Char('#') + channel(red) + channel(green) + channel(blue);
}

ps_presets_map psoe_tunablewhite::getPresets() const
{
    return m_presets;
}

void psoe_tunablewhite::setPresets(const ps_presets_map &presets)
{
    if (ps_object_preset_t::assign(m_presets, presets, this))
        emit presetsChanged();
}

QStringList psoe_tunablewhite::preset_keys() const
{
    // Sorted as text, so "10" comes before "2".
    return m_presets.keys();
}

ps_object_preset_t *psoe_tunablewhite::preset_get_copy(const QString &key) const
{
    return ps_object_preset_t::copyOf(m_presets, key);
}

ps_object_preset_t *psoe_tunablewhite::preset_create() const
{
    return new ps_object_preset_t(nullptr);
}

void psoe_tunablewhite::update_preset(const QString &key, ps_object_preset_t *preset, bool silent)
{
    // put() must run first: with `silent` set the map is still changed and only the signal is left
    // out.
    if (ps_object_preset_t::put(m_presets, key, preset, this) && !silent)
        emit presetsChanged();
}

void psoe_tunablewhite::update_remove_preset(const QString &key, bool silent)
{
    // Removal is an update with a null preset, so it follows the same rule for the signal.
    update_preset(key, nullptr, silent);
}

} // namespace objects
} // namespace persistent
} // namespace database
