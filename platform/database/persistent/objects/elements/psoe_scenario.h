/*
 * Declares one class that serves both sequences and KNX scenes, told apart by a flag bit. Its two
 * own fields are texts and share the signal elementChanged.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Sequence (type 8) or, with SCENARIO_FLAG_KNX_SCENARIO, KNX scene (created as
// type 16, still reporting 8). `knx_nr` is the scene number 0-63 as text.
class psoe_scenario : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(QString scenario_id READ getScenario_id WRITE setScenario_id NOTIFY elementChanged)
    Q_PROPERTY(QString knx_nr READ getKnx_nr WRITE setKnx_nr NOTIFY elementChanged)

public:
    enum SCENARIO_FLAG {
        SCENARIO_FLAG_SMARTBUTTON_ENABLED = 0x10000000,
        SCENARIO_FLAG_STOPPABLE = 0x20000000,
        SCENARIO_FLAG_LEARN_ENABLED = 0x40000000,
        // Negative as an int (bit 31), so test it with & and != 0; a comparison with > 0 would
        // miss it.
        SCENARIO_FLAG_KNX_SCENARIO = static_cast<int>(0x80000000u)
    };
    Q_ENUM(SCENARIO_FLAG)

    Q_INVOKABLE explicit psoe_scenario(QObject *parent = nullptr);
    psoe_scenario(const psoe_scenario &other);
    ~psoe_scenario() override;

    int getTypeIndex() const override;
    psoe_scenario *clone() const override;

    Q_INVOKABLE QString getScenario_id() const;
    Q_INVOKABLE QString getKnx_nr() const;
    void setScenario_id(const QString &scenario_id);
    void setKnx_nr(const QString &knx_nr);

    Q_INVOKABLE void update_scenario_id(const QString &key, bool silent = false);

private:
    QString m_scenario_id;
    // "0" is itself a scene number, so a new element already points at scene 0 and an unset number
    // cannot be recognised by its value.
    QString m_knx_nr = QStringLiteral("0");
};

} // namespace objects
} // namespace persistent
} // namespace database
