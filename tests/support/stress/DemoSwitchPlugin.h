#pragma once

#include <QGenericPlugin>

// A Qt generic plugin the stress script has the real program load
// (QT_PLUGIN_PATH, QT_QPA_GENERIC_PLUGINS=trelmarkdemoswitch:<count>): it
// makes a DemoSwitcher, which switches the demo mode <count> times.
class DemoSwitchPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "DemoSwitchPlugin.json")

public:
    QObject *create(const QString &key, const QString &parameter) override;
};
