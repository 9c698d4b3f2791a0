/*
 * Implements a colour element: it converts colours between display text and the stored notation,
 * scales channel values and keeps the presets. Stored colours are hexadecimal parts joined by
 * semicolons, such as FF;80;00. The public rgb_ and rgbw_ methods only fix the number of parts at
 * 3 or 4 and share the helpers below. Preset changes go through ps_object_preset_t, and its bool
 * result decides whether presetsChanged is emitted.
 */
#include "persistent/objects/elements/psoe_rgb.h"

#include <cmath>

namespace database {
namespace persistent {
namespace objects {

psoe_rgb::psoe_rgb(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_rgb::psoe_rgb(const psoe_rgb &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_rgb::~psoe_rgb() = default;

int psoe_rgb::getTypeIndex() const
{
    return ELEMENT_TYPE_RGB;
}

psoe_rgb *psoe_rgb::clone() const
{
    return new psoe_rgb(*this);
}

namespace {

// Stored components of the notation, or an empty list when not exactly
// `count` hexadecimal parts.
QList<uint> storedComponents(const QString &stored, int count)
{
    // Empty text splits into one empty part, so it fails the count test for 3 or 4.
    const QStringList parts = stored.split(QLatin1Char(';'));
    if (parts.size() != count)
        return {};
    QList<uint> values;
    for (const QString &part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        if (!ok)
            return {};
        values.append(value);
    }
    return values;
}

// Upper-case hexadecimal, at least two digits.
QString hex(uint value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString storedNotation(const QList<uint> &values)
{
    QStringList parts;
    for (uint value : values)
        parts.append(hex(value));
    return parts.join(QLatin1Char(';'));
}

// Turns typed text into the stored notation, or gives a null string when it does not fit the
// count. With count 3, "255,128,0" in base 10 and "#FF8000" both become FF;80;00.
QString stringTodbformat(const QString &text, int base, int count)
{
    static const QLatin1Char separators[] = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('-'),
                                            QLatin1Char(' '), QLatin1Char(':')};
    // The first separator that yields exactly count parts is used; the later ones are not tried.
    for (const QLatin1Char separator : separators) {
        const QStringList parts = text.split(separator);
        if (parts.size() != count)
            continue;
        QList<uint> values;
        for (const QString &part : parts) {
            bool ok = false;
            const uint value = part.toUInt(&ok, base);
            // An unreadable part becomes 0 and the rest is kept, whereas listTodbformat rejects
            // the whole input.
            values.append(ok ? value : 0u);
        }
        return storedNotation(values);
    }
    QString digits = text;
    digits.remove(QLatin1Char('#')).remove(QLatin1Char(' '));
    // Without separators each part takes two characters: 6 for count 3, 8 for count 4. The base
    // plays no role on this path.
    if (digits.size() != 2 * count)
        return QString();
    QStringList pairs;
    for (int i = 0; i < count; ++i)
        pairs.append(digits.mid(2 * i, 2).toUpper());
    return pairs.join(QLatin1Char(';'));
}

// For FF;80;00 base 10 gives "255,128,000" and base 16 gives "#FF8000". Another base or malformed
// stored text gives a null string.
QString stringFromdbformat(const QString &stored, int base, int count)
{
    const QList<uint> values = storedComponents(stored, count);
    if (values.isEmpty())
        return QString();
    QStringList parts;
    if (base == 10) {
        for (uint value : values)
            parts.append(QString::number(value).rightJustified(3, QLatin1Char('0')));
        return parts.join(QLatin1Char(','));
    }
    if (base == 16) {
        for (uint value : values)
            parts.append(hex(value));
        return QLatin1Char('#') + parts.join(QString());
    }
    return QString();
}

// Gives separate entries without padding in base 10: FF;80;00 becomes 255, 128, 0.
QStringList listFromdbformat(const QString &stored, int base, int count)
{
    const QList<uint> values = storedComponents(stored, count);
    if (values.isEmpty() || (base != 10 && base != 16))
        return {};
    QStringList list;
    for (uint value : values)
        list.append(base == 10 ? QString::number(value) : hex(value));
    return list;
}

QString listTodbformat(const QStringList &list, int base, int count)
{
    if (list.size() != count || (base != 10 && base != 16))
        return QString();
    QList<uint> values;
    for (const QString &entry : list) {
        bool ok = false;
        const uint value = entry.toUInt(&ok, base);
        // One unreadable entry discards the whole list.
        if (!ok)
            return QString();
        values.append(value);
    }
    return storedNotation(values);
}

// Text that is no number, infinity and NaN all become 0, so the scaling below works on finite
// values.
double number(const QVariant &value)
{
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// Halves go up: 127.5 becomes 128 and -0.5 becomes 0.
int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

// With the flag set, the value counts as a percentage: 50 gives 127.5 and thus 128. Without it, 50
// stays 50.
int psoe_rgb::interpreted2ByteValue(const QVariant &value) const
{
    double byte = number(value);
    if (getFlag(RGB_FLAG_MULTIPLE_DPT_INTERPRETED))
        byte = byte * 255.0 / 100.0;
    // The inner bound comes before the cast to int, which a huge double would overflow; the outer
    // one sets the final range, so 300 becomes 256 and then 255.
    return qBound(0, roundHalfUp(qBound(-1.0, byte, 256.0)), 255);
}

// The reverse direction: with the flag set, 128 gives 50.2 and thus 50, so a percentage of 50
// survives the round trip.
int psoe_rgb::byte2InterpretedValue(const QVariant &byte) const
{
    const double value = qBound(0.0, number(byte), 255.0);
    if (getFlag(RGB_FLAG_MULTIPLE_DPT_INTERPRETED))
        return roundHalfUp(value * 100.0 / 255.0);
    return roundHalfUp(value);
}

QString psoe_rgb::rgb_stringTodbformat(const QString &text, int base)
{
    return stringTodbformat(text, base, 3);
}

QString psoe_rgb::rgb_stringFromdbformat(const QString &stored, int base)
{
    return stringFromdbformat(stored, base, 3);
}

QStringList psoe_rgb::rgb_listFromdbformat(const QString &stored, int base)
{
    return listFromdbformat(stored, base, 3);
}

QString psoe_rgb::rgb_listTodbformat(const QStringList &list, int base)
{
    return listTodbformat(list, base, 3);
}

QString psoe_rgb::rgbw_stringTodbformat(const QString &text, int base)
{
    return stringTodbformat(text, base, 4);
}

QString psoe_rgb::rgbw_stringFromdbformat(const QString &stored, int base)
{
    return stringFromdbformat(stored, base, 4);
}

QStringList psoe_rgb::rgbw_listFromdbformat(const QString &stored, int base)
{
    return listFromdbformat(stored, base, 4);
}

QString psoe_rgb::rgbw_listTodbformat(const QStringList &list, int base)
{
    return listTodbformat(list, base, 4);
}

ps_presets_map psoe_rgb::getPresets() const
{
    // The map points to the element's own presets, which a later setPresets or update_preset may
    // delete.
    return m_presets;
}

void psoe_rgb::setPresets(const ps_presets_map &presets)
{
    if (ps_object_preset_t::assign(m_presets, presets, this))
        emit presetsChanged();
}

QStringList psoe_rgb::preset_keys() const
{
    return m_presets.keys();
}

ps_object_preset_t *psoe_rgb::preset_get_copy(const QString &key) const
{
    return ps_object_preset_t::copyOf(m_presets, key);
}

ps_object_preset_t *psoe_rgb::preset_create() const
{
    // Not yet part of the element: the caller owns it and stores it through update_preset or
    // setPresets.
    return new ps_object_preset_t(nullptr);
}

void psoe_rgb::update_preset(const QString &key, ps_object_preset_t *preset, bool silent)
{
    // put stores a copy, so the caller keeps its preset. It runs first in the condition, so silent
    // suppresses the signal but not the change.
    if (ps_object_preset_t::put(m_presets, key, preset, this) && !silent)
        emit presetsChanged();
}

void psoe_rgb::update_remove_preset(const QString &key, bool silent)
{
    // A null preset means removal; for an unknown key put returns false and no signal follows.
    update_preset(key, nullptr, silent);
}

} // namespace objects
} // namespace persistent
} // namespace database
