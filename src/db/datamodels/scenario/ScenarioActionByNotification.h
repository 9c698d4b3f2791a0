/*
 * Declares the notification step, whose function answers are fixed: one function, one action, no
 * args, and the step's own id as target.
 */
#pragma once

#include "ScenarioAction.h"

namespace database {
namespace persistent {
namespace objects {
class ps_object_notify_t;
}
} // namespace persistent
} // namespace database

// A step that triggers a notification ("@notify"); its value is always "1".
class ScenarioActionByNotification : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByNotification(DbMan *dbman, const QString &stepID,
                                 database::persistent::objects::ps_object_t *record, QObject *parent = nullptr);

    // Position of the sole entry of getFunctions().
    int getIdIndex() override { return 0; }
    QString getParentIcon() override { return QStringLiteral("_ico_notification_user"); }
    QString getParentName() override;
    // The key is ignored, so choosing a function never points the step at another notification.
    QString getFunctionId(const QString &) override { return getID(); }
    QString getFunctionArgs(const QString &) override { return QString(); }
    QStringList getFunctions() override { return {QStringLiteral("notify_exec")}; }
    QString getFunctionKey(const QString &targetId) override { return targetId; }
    // The one action is trigger with value "1"; when the step's value is "1" too, the list reports
    // position 0 for it.
    QMap<QString, QString> getFunctionActions() override { return {{QStringLiteral("trigger"), QStringLiteral("1")}}; }

private:
    // A copy owned by the step.
    database::persistent::objects::ps_object_notify_t *notification = nullptr;
};
