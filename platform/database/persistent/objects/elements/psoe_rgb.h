#pragma once

#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/elements/ps_object_preset_t.h"

namespace database {
namespace persistent {
namespace objects {

// Colour light (type 2) with presets and the colour notation of the database:
// components in upper-case hexadecimal, at least two digits, joined by ";"
// ("FF;80;00", RGBW "FF;80;00;10"). `base` of the conversions is that of the
// other side, 10 or 16.
class psoe_rgb : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::objects::ps_presets_map presets
                   READ getPresets WRITE setPresets NOTIFY presetsChanged)

public:
    enum RGB_FLAG {
        RGB_FLAG_MULTIPLE_DPT_INTERPRETED = 0x4000000,
        RGB_FLAG_RGB_HSV = 0x8000000,
        RGB_FLAG_RGBW_DPT_MODE = 0x10000000,
        RGB_FLAG_RGB_DPT_MODE = 0x20000000,
        RGB_FLAG_ENABLE_DIMMING = 0x40000000,
        RGB_FLAG_ENABLE_COLOR_WHITE = static_cast<int>(0x80000000u)
    };
    Q_ENUM(RGB_FLAG)

    Q_INVOKABLE explicit psoe_rgb(QObject *parent = nullptr);
    psoe_rgb(const psoe_rgb &other);
    ~psoe_rgb() override;

    int getTypeIndex() const override;
    psoe_rgb *clone() const override;

    // One colour channel: its datapoint value <-> a byte 0-255. With
    // RGB_FLAG_MULTIPLE_DPT_INTERPRETED the datapoint value is a percentage
    // (rounded half up), otherwise the byte itself. Non-numbers count as 0.
    Q_INVOKABLE int interpreted2ByteValue(const QVariant &value) const;
    Q_INVOKABLE int byte2InterpretedValue(const QVariant &byte) const;

    // Any colour text -> stored notation: the first of ",", ";", "-", " ",
    // ":" that splits into exactly three parts wins (each part read in
    // `base`, unreadable = 0); else "#RRGGBB" with "#" and blanks dropped.
    // "" when neither fits.
    static QString rgb_stringTodbformat(const QString &text, int base);
    // Stored -> "%1,%2,%3" (three decimal digits each) for base 10,
    // "#RRGGBB" for 16; "" when not three hexadecimal components.
    static QString rgb_stringFromdbformat(const QString &stored, int base);
    // Stored -> the components, decimal (10) or two-digit hexadecimal (16).
    static QStringList rgb_listFromdbformat(const QString &stored, int base);
    // Three components in `base` (10 or 16) -> stored; "" on any bad entry.
    static QString rgb_listTodbformat(const QStringList &list, int base);
    // The same with four components (red, green, blue, white).
    static QString rgbw_stringTodbformat(const QString &text, int base);
    static QString rgbw_stringFromdbformat(const QString &stored, int base);
    static QStringList rgbw_listFromdbformat(const QString &stored, int base);
    static QString rgbw_listTodbformat(const QStringList &list, int base);

    // Presets (key "1".."10"). The element owns its presets: setPresets takes
    // over parentless presets and copies those owned elsewhere.
    ps_presets_map getPresets() const;
    void setPresets(const ps_presets_map &presets);
    // Keys in key-text order.
    Q_INVOKABLE QStringList preset_keys() const;
    // A parentless copy of the preset of a key (the caller owns it), or null.
    Q_INVOKABLE database::persistent::objects::ps_object_preset_t *
    preset_get_copy(const QString &key) const;
    // A new empty parentless preset; the caller owns it.
    Q_INVOKABLE database::persistent::objects::ps_object_preset_t *preset_create() const;
    // Stores a copy of the preset under the key (null removes the key).
    Q_INVOKABLE void update_preset(const QString &key,
                                   database::persistent::objects::ps_object_preset_t *preset,
                                   bool silent = false);
    Q_INVOKABLE void update_remove_preset(const QString &key, bool silent = false);

signals:
    void presetsChanged();

private:
    ps_presets_map m_presets;
};

} // namespace objects
} // namespace persistent
} // namespace database
