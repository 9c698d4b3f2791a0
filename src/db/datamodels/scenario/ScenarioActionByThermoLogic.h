#pragma once

#include "persistent/objects/elements/psoe_thermo_logic.h"

#include "ScenarioAction.h"

namespace database {
namespace persistent {
namespace objects {
class ps_object_thermostat_t;
class psoe_thermo_logic;
} // namespace objects
} // namespace persistent
} // namespace database

// A step that sets a thermo logic ("@thermo"): its operating mode, set point
// or season, named by the step's args.
class ScenarioActionByThermoLogic : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByThermoLogic(DbMan *dbman, const QString &stepID,
                                database::persistent::objects::ps_object_t *record, QObject *parent = nullptr);

    int getIdIndex() override;
    QString getParentIcon() override;
    QString getParentName() override;
    QString getParentRoom() override;
    QVariantMap getParentPermission() override;
    QVariantMap getParentRoomPermission() override;
    bool isParentVisible() override;
    QString getFunctionId(const QString &) override { return getID(); }
    QString getFunctionArgs(const QString &functionKey) override;
    QStringList getFunctions() override;
    QString getFunctionKey(const QString &targetId) override { return targetId; }
    QMap<QString, QString> getFunctionActions() override;

private:
    // A copy owned by the step.
    database::persistent::objects::ps_object_thermostat_t *thermostat = nullptr;
    QPointer<database::persistent::objects::psoe_thermo_logic> logic;
};
