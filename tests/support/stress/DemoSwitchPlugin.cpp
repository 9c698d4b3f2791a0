/*
 * Hands Qt a parentless DemoSwitcher, its count parsed from the plugin's parameter.
 */
#include "DemoSwitchPlugin.h"

#include "DemoSwitcher.h"

QObject *DemoSwitchPlugin::create(const QString &key, const QString &parameter)
{
    if (key.compare(QLatin1String("trelmarkdemoswitch"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new DemoSwitcher(parameter.toInt());
}
