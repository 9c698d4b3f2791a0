/*
 * Declares the step kind that targets a scenario. The id names the scenario directly, so the
 * function answers are fixed, while name, room and actions depend on what is found in the stores.
 */
#pragma once

#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/elements/psoe_scenario.h"

#include "ScenarioAction.h"

namespace database {
namespace persistent {
namespace objects {
class ps_object_scenary_t;
class psoe_scenario;
} // namespace objects
} // namespace persistent
} // namespace database

// A step that runs another scenario ("@scenary").
class ScenarioActionByScenario : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByScenario(DbMan *dbman, const QString &stepID, database::persistent::objects::ps_object_t *record,
                             QObject *parent = nullptr);

    // getFunctions() has one entry, so its position is 0.
    int getIdIndex() override { return 0; }
    QString getParentIcon() override;
    QString getParentName() override;
    QString getParentRoom() override;
    QVariantMap getParentPermission() override;
    QVariantMap getParentRoomPermission() override;
    bool isParentVisible() override;
    QString getFunctionId(const QString &) override { return getID(); }
    QString getFunctionArgs(const QString &) override { return QString(); }
    QStringList getFunctions() override { return {QStringLiteral("knxscenario")}; }
    // Hands the id back as the key; no element store is asked.
    QString getFunctionKey(const QString &targetId) override { return targetId; }
    QMap<QString, QString> getFunctionActions() override;

private:
    // The store's scenario; when it has none (or drops it), the placeholder.
    database::persistent::objects::ps_object_scenary_t *target() const;

    // Turns null if the scenario is deleted while the step lives; target() checks it on each call.
    QPointer<database::persistent::objects::ps_object_scenary_t> scenario;
    database::persistent::objects::ps_object_scenary_t *placeholder = nullptr;
    // First element found with this scenario id; null leaves permissions and actions empty and the
    // step visible.
    QPointer<database::persistent::objects::psoe_scenario> scenarioElement;
};
