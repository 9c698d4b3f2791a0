/*
 * Makes BarcodeScanFilter available to QML under the URI the engine passes in.
 */
#include "ScannerPlugin.h"

#include "BarcodeScanFilter.h"

#include <QtQml>

void ScannerPlugin::registerTypes(const char *uri)
{
    Q_ASSERT(QLatin1String(uri) == QLatin1String("Core.Scanner"));
    qmlRegisterType<BarcodeScanFilter>(uri, 1, 0, "BarcodeScanFilter");
}
