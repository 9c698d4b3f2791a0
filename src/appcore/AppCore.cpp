#include "AppCore.h"

#include "DbMan.h"
#include "Info.h"
#include "TerminationSignals.h"
#include "WinUtils.h"
#include "classlogs.h"

#include <QApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QThread>

#include <cstdlib>

using namespace utility::logs;

AppCore::AppCore(QObject *parent)
    : QObject(parent)
{
}

QApplication *AppCore::application() const
{
    return app;
}

int AppCore::exec(int &argc, char **argv)
{
    consoleAttached = WinUtils::attach_parent_console();

    if (!Info::getAppWindowMultipleInstance() && WinUtils::raise_running_instance(Info::getAppInfoAppname())) {
        qWarning("Application is already running, exiting now!");
        std::exit(0);
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_DisableWindowContextHelpButton);
    app = new QApplication(argc, argv);

    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setOrganizationDomain(Info::getAppInfoWebsite());
    QGuiApplication::setApplicationDisplayName(
        QStringLiteral("%1 %2").arg(Info::getAppInfoAppname(), Info::getAppInfoVersion()));
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));

    WinUtils::start_instance_server(Info::getAppInfoAppname(), this);

    if (TerminationSignals *termination = TerminationSignals::install(this))
        connect(termination, &TerminationSignals::terminationRequested, this, &AppCore::onTerminationSignal);
    connect(app, &QCoreApplication::aboutToQuit, this, &AppCore::exitApp, Qt::QueuedConnection);

    logObject = classlogs::createInstance();
    logThread = new QThread();
    logObject->moveToThread(logThread);

    Info *info = Info::getInstance();
    info->setIdeConfigMode(info->getAppIdeOnlyMode());

    qInfo() << "********** Start Application **********";
    qInfo() << "Data location set to: " << info->getDataRootFolder();
    qInfo() << "Configuration location set to: " << info->getConfigRootFolder();

    engine = new QQmlApplicationEngine();
    engine->rootContext()->setContextProperty(QStringLiteral("appcore"), this);
    registerQmlTypes();
    engine->load(QUrl(QStringLiteral("qrc:/main/main.qml")));
    if (!engine->rootObjects().isEmpty()) {
        connect(engine->rootObjects().constFirst(), SIGNAL(readyGui()), this, SLOT(readyGui()),
                Qt::QueuedConnection);
    } else {
        qCritical() << "Main window could not be loaded";
    }

    const int r = app->exec();
    shutdown();
    return r;
}

void AppCore::registerQmlTypes()
{
    DbMan::registerQmlTypes();
}

void AppCore::shutdown()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Graceful shutdown application"));
    logObject->deleteLater();
    logThread->exit(0);
    logThread->wait(1000);
}

void AppCore::exitApp()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Exiting application..."));
}

void AppCore::onTerminationSignal(int signum)
{
    qCritical().noquote() << QStringLiteral("Application forced closed by \"%1\"!")
                                 .arg(TerminationSignals::signalName(signum));
    QCoreApplication::quit();
}

void AppCore::readyGui()
{
    guiReady = true;
    qInfo() << "Main window ready";
}
