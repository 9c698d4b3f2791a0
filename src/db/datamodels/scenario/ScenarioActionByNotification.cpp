/*
 * Gives a notification step its own notification object, looked up by the step's id, from which
 * the name is read.
 */
#include "ScenarioActionByNotification.h"

#include "DbMan.h"
#include "NotificationsModel.h"
#include "NotifyStore.h"

#include "persistent/objects/ps_object_notify_t.h"

#include <QQmlEngine>

using namespace database::persistent::objects;

ScenarioActionByNotification::ScenarioActionByNotification(DbMan *dbman, const QString &stepID, ps_object_t *record,
                                                           QObject *parent)
    : ScenarioAction(dbman, stepID, record, parent)
{
    NotificationsModel *model = dbman && dbman->getNotify_store() ? dbman->getNotify_store()->getModel_notification()
                                                                   : nullptr;
    // Falls back from a copy of the stored notification to a new object of the model and then to a
    // bare one, so getParentName() can use the pointer without a check.
    notification = model ? model->getCopyByKey(getID(), false) : nullptr;
    if (!notification && model)
        notification = model->createObject(true);
    if (!notification)
        notification = new ps_object_notify_t();
    notification->setParent(this);
    QQmlEngine::setObjectOwnership(notification, QQmlEngine::CppOwnership);
    // Replaces the value the base constructor copied from the record, without a signal.
    initValue(QStringLiteral("1"));
}

QString ScenarioActionByNotification::getParentName()
{
    return notification->getName();
}
