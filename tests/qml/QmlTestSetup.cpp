/*
 * Gives each QML engine the same set of objects as context properties; they are created when the
 * first engine appears and reused for later ones.
 */
#include "QmlTestSetup.h"

#include "AppCore.h"
#include "DbMan.h"
#include "QmlPanelBench.h"
#include "QmlTestTime.h"

#include <QQmlContext>
#include <QQmlEngine>

QmlTestSetup::QmlTestSetup() = default;
QmlTestSetup::~QmlTestSetup() = default;

void QmlTestSetup::applicationAvailable()
{
    AppCore::registerQmlTypes();
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    if (!core)
        core = std::make_unique<AppCore>();
    // A context property does not pass ownership to the engine, so the object has to outlive it.
    engine->rootContext()->setContextProperty(QStringLiteral("appcore"), core.get());
    engine->rootContext()->setContextProperty(QStringLiteral("dbman"), DbMan::getInstance());
    if (!bench)
        bench = std::make_unique<QmlPanelBench>();
    engine->rootContext()->setContextProperty(QStringLiteral("panelbench"), bench.get());
    if (!time)
        time = std::make_unique<QmlTestTime>();
    engine->rootContext()->setContextProperty(QStringLiteral("testTime"), time.get());
}

void QmlTestSetup::cleanupTestCase()
{
    // Without an engine there is no bench to close.
    if (bench)
        bench->close();
}
