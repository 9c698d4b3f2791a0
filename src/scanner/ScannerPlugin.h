#ifndef SCANNERPLUGIN_H
#define SCANNERPLUGIN_H

#include <QQmlExtensionPlugin>

// The QML module Core.Scanner: the code scanner's camera frame filter.
class ScannerPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char *uri) override;
};

#endif // SCANNERPLUGIN_H
