#pragma once

#include "ScenarioAction.h"

// A step that calculates a rule ("@rules"). The editor does not load such
// steps; they are kept as stored.
class ScenarioActionByRule : public ScenarioAction
{
    Q_OBJECT

public:
    using ScenarioAction::ScenarioAction;

    int getIdIndex() override { return 0; }
    QString getParentIcon() override { return QString(); }
    QString getParentName() override { return QString(); }
    QString getFunctionId(const QString &) override { return getID(); }
    QString getFunctionArgs(const QString &) override { return QString(); }
    QStringList getFunctions() override { return QStringList(); }
    QString getFunctionKey(const QString &targetId) override { return targetId; }
    QMap<QString, QString> getFunctionActions() override { return QMap<QString, QString>(); }
};
