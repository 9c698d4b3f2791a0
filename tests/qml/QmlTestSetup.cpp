#include "QmlTestSetup.h"

#include "AppCore.h"
#include "DbMan.h"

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
    engine->rootContext()->setContextProperty(QStringLiteral("appcore"), core.get());
    engine->rootContext()->setContextProperty(QStringLiteral("dbman"), DbMan::getInstance());
}

void QmlTestSetup::cleanupTestCase()
{
}
