#pragma once

#include <QObject>

#include <memory>

class AppCore;
class QmlPanelBench;
class QQmlEngine;

// Prepares every engine of the Qt Quick tests as the program prepares its
// own: the program's QML types registered by the same function, and the
// context properties "appcore" and "dbman"; and "panelbench", the demo
// panel a test may open behind the stores.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup();
    ~QmlTestSetup() override;

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    std::unique_ptr<AppCore> core;
    std::unique_ptr<QmlPanelBench> bench;
};
