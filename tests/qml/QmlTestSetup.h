#pragma once

#include <QObject>

#include <memory>

class AppCore;
class QmlPanelBench;
class QmlTestTime;
class QQmlEngine;

// Prepares every engine of the Qt Quick tests as the program prepares its
// own: the program's QML types registered by the same function, and the
// context properties "appcore" and "dbman"; "panelbench", the demo panel a
// test may open behind the stores; and "testTime", the tests' time factor.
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
    std::unique_ptr<QmlTestTime> time;
};
