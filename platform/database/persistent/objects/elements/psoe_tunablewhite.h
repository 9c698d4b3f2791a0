#pragma once

#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/elements/ps_object_preset_t.h"

namespace database {
namespace persistent {
namespace objects {

// Tunable white light (type 20) with presets. `white_tune_par` is
// [min, max, tick step, value step] in kelvin, as texts.
class psoe_tunablewhite : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(QStringList white_tune_par
                   READ getWhite_tune_par WRITE setWhite_tune_par NOTIFY elementChanged)
    Q_PROPERTY(database::persistent::objects::ps_presets_map presets
                   READ getPresets WRITE setPresets NOTIFY presetsChanged)

public:
    enum TUNABLE_WHITE_FLAG {
        TUNABLE_WHITE_FLAG_ENABLE_DIMMING = static_cast<int>(0x80000000u)
    };
    Q_ENUM(TUNABLE_WHITE_FLAG)

    Q_INVOKABLE explicit psoe_tunablewhite(QObject *parent = nullptr);
    psoe_tunablewhite(const psoe_tunablewhite &other);
    ~psoe_tunablewhite() override;

    int getTypeIndex() const override;
    psoe_tunablewhite *clone() const override;

    Q_INVOKABLE QStringList getWhite_tune_par() const;
    void setWhite_tune_par(const QStringList &white_tune_par);

    // The colour of a colour temperature as "#RRGGBB" (1000-40000 K; values
    // outside are clamped).
    static QString kelvinToRgbHex(int kelvin);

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
    QStringList m_white_tune_par = {QStringLiteral("2000"), QStringLiteral("6000"),
                                    QStringLiteral("100"), QStringLiteral("100")};
    ps_presets_map m_presets;
};

} // namespace objects
} // namespace persistent
} // namespace database
