/*
 * Declares the step kind whose target is found by function id: a guarded pointer to the element,
 * and an empty element owned by the step for the case that none is found.
 */
#pragma once

#include "ScenarioAction.h"

// A step that sends a value to an element function's datapoint ("@item").
class ScenarioActionByElement : public ScenarioAction
{
    Q_OBJECT

public:
    ScenarioActionByElement(DbMan *dbman, const QString &stepID, database::persistent::objects::ps_object_t *record,
                            QObject *parent = nullptr);

    int getIdIndex() override;
    QString getParentIcon() override;
    QString getParentName() override;
    QString getParentRoom() override;
    QVariantMap getParentPermission() override;
    QVariantMap getParentRoomPermission() override;
    bool isParentVisible() override;
    QString getFunctionId(const QString &functionKey) override;
    QString getFunctionArgs(const QString &functionKey) override;
    QStringList getFunctions() override;
    QString getFunctionKey(const QString &targetId) override;
    QMap<QString, QString> getFunctionActions() override;

public slots:
    // Also repeats the element lookup, since another id can belong to another element.
    void setID(QString id) override;

private:
    void lookUp();
    // The element using the item, or the empty placeholder.
    database::persistent::objects::ps_object_element_t *target();

    // Becomes null by itself when the element is deleted; target() then switches to the
    // placeholder.
    QPointer<database::persistent::objects::ps_object_element_t> element;
    // Created on first need by target() and deleted as a child of this step.
    database::persistent::objects::ps_object_element_t *placeholder = nullptr;
};
