// QML engine, the preloaded components, the main and preferences
// windows and calls into their documents.

#include "AppCore.h"

#include "DbMan.h"
#include "GuiIncubator.h"
#include "Info.h"
#include "Theme.h"
#include "UserPref.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QTouchEvent>

#include <cmath>

namespace {

// The preferences window loads at the latest this long after the main window.
constexpr int PrefLoadLatestMs = 1000;

} // namespace

const char *const AppCore::componentUrls[AppCore::ComponentSlotCount] = {
    "qrc:/controls/CPage.qml",
    "qrc:/controls/CSwipeview.qml",
    "qrc:/elements/templates/Rendering.qml",
    "qrc:/elements/templates/Room.qml",
    "qrc:/elements/custom_slider/Rendering_Detail.qml",
    "qrc:/elements/dimmer/Rendering_Detail.qml",
    "qrc:/elements/music/Rendering_Detail.qml",
    "qrc:/elements/on_off/Rendering_Detail.qml",
    "qrc:/elements/3state/Rendering_Detail.qml",
    "qrc:/elements/rgb/Rendering_Detail.qml",
    "qrc:/elements/scenario/Rendering_Detail.qml",
    "qrc:/elements/shutter/Rendering_Detail.qml",
    "qrc:/elements/shutter_percent/Rendering_Detail.qml",
    "qrc:/elements/thermostat/Rendering_Detail.qml",
    "qrc:/elements/shared/FanModeSelection.qml",
    "qrc:/elements/shared/OpmSelection.qml",
    "qrc:/elements/shared/SeasonSelection.qml",
    "qrc:/elements/command_button/Rendering_Detail.qml",
    "qrc:/elements/raffstore/Rendering_Detail.qml",
    "qrc:/elements/presence_simulation/Rendering_Detail.qml",
    "qrc:/elements/presence_simulation/Psi_Settings.qml",
    "qrc:/elements/presence_simulation/Psi_Playback.qml",
    "qrc:/elements/presence_simulation/Psi_Data.qml",
    "qrc:/elements/presence_simulation/Psi_DataEdit.qml",
    "qrc:/elements/thermo_logic/Rendering_Detail.qml",
    "qrc:/elements/tunable_white/Rendering_Detail.qml",
    "qrc:/scheduler/SCSchedulePanorama.qml",
    "qrc:/scheduler/SCScheduleOverview.qml",
    "qrc:/scheduler/SCScheduleDetail.qml",
    "qrc:/scheduler/SCTaskDetail.qml",
    "qrc:/sequence/SQOverview.qml",
    "qrc:/sequence/SQActionlist.qml",
};

// Slots in the order their components are created.
const int AppCore::componentCreationOrder[AppCore::ComponentSlotCount] = {
    1, 0, 3, 2, 7, 8, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
};

static void reportComponentError(const QString &message)
{
    qCritical().noquote() << message;
    // Shown without blocking, so that the start-up goes on while it is open.
    auto *box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Error"), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(true);
    box->show();
}

void AppCore::createEngine()
{
    if (engine)
        return;
    registerQmlTypes();
    engine = new QQmlApplicationEngine();
    incubator = new GuiIncubator();
    engine->setIncubationController(incubator);
}

void AppCore::startDocumentPreload()
{
    if (engine)
        return;
    createEngine();
    QStringList urls{QLatin1String(MainWindowUrl), QLatin1String(RuntimeViewUrl)};
    for (int slot : componentCreationOrder) {
        if (slot < FirstIncubatedSlot)
            urls.append(QLatin1String(componentUrls[slot]));
    }
    for (const QString &url : qAsConst(urls))
        documentPreloads.append(new QQmlComponent(engine, QUrl(url), QQmlComponent::Asynchronous, engine));
}

void AppCore::finishDocumentPreload()
{
    // A component asked for while its document is being read waits here
    // until the type loader thread has read it.
    for (QQmlComponent *preload : qAsConst(documentPreloads))
        QQmlComponent waited(engine, preload->url(), QQmlComponent::PreferSynchronous);
}

bool AppCore::loadMainWindow()
{
    if (mainWindowLoadRequested)
        return getRoot() != nullptr;
    mainWindowLoadRequested = true;
    createEngine();
    finishDocumentPreload();
    preloadComponents();
    // The documents load with their texts in the user's language, so that
    // the language set while the interface is built changes none of them.
    loadTranslator(translationCode(preferredLanguage(true)));
    engine->rootContext()->setContextProperty(QStringLiteral("appcore"), this);
    engine->rootContext()->setContextProperty(QStringLiteral("pairman"), pairman);
    engine->rootContext()->setContextProperty(QStringLiteral("dbman"), databaseManager());

    // The load's own errors reach the log as warnings; the box says where
    // to look.
    engine->load(QUrl(QLatin1String(MainWindowUrl)));
    qDeleteAll(documentPreloads);
    documentPreloads.clear();
    QObject *root = getRoot();
    if (!root) {
        reportStartupError(QStringLiteral("Main window could not be loaded, the interface cannot be shown.\n\n"
                                          "The log holds the reason."));
        return false;
    }
    connect(root, SIGNAL(readyGui()), this, SLOT(readyGui()), Qt::QueuedConnection);
    return true;
}

void AppCore::reportStartupError(const QString &message)
{
    reportComponentError(message);
}

void AppCore::preloadComponents()
{
    // The page components are made now, for the first page build; the
    // views' once the first room is shown (startViewIncubation).
    for (int slot : componentCreationOrder) {
        if (slot < FirstIncubatedSlot)
            loadComponent(slot);
    }
}

void AppCore::loadComponent(int slot)
{
    ComponentSlot &s = componentSlots[size_t(slot)];
    if (s.component || !engine)
        return;
    // Read here while this thread waits, never in the background: the
    // engine trims its cache of documents on the thread that asks for a new
    // one, and a trim while its loader thread reads a document frees what
    // that thread is about to use. Only the making of objects is spread
    // over the event loop.
    s.component = new QQmlComponent(engine, QUrl(QLatin1String(componentUrls[slot])), QQmlComponent::PreferSynchronous);
    if (slot < FirstIncubatedSlot)
        return;
    connect(s.component, &QQmlComponent::statusChanged, this, &AppCore::componentStatus);
    // A document that is missing or broken may fail while it is created.
    if (s.component->status() != QQmlComponent::Loading)
        componentStatus(s.component->status());
}

void AppCore::componentStatus(QQmlComponent::Status status)
{
    Q_UNUSED(status)
    // Until the first room is shown the documents only load; their objects
    // are created afterwards (startViewIncubation).
    if (!viewIncubationStarted)
        return;
    QObject *origin = sender();
    for (int slot = FirstIncubatedSlot; slot < ComponentSlotCount; ++slot) {
        ComponentSlot &s = componentSlots[size_t(slot)];
        if (s.component && (origin == s.component || (!origin && s.component->status() != QQmlComponent::Loading))
            && s.component->isReady() && s.incubator.status() == QQmlIncubator::Null) {
            s.component->create(s.incubator, nullptr);
        }
    }
}

void AppCore::startViewIncubation()
{
    if (viewIncubationStarted)
        return;
    viewIncubationStarted = true;
    loadNextView();
}

void AppCore::loadNextView()
{
    // One document a turn of the event loop, so that the room just shown
    // answers while the others are read.
    for (int slot : componentCreationOrder) {
        if (slot < FirstIncubatedSlot || componentSlots[size_t(slot)].component)
            continue;
        loadComponent(slot);
        QTimer::singleShot(0, this, &AppCore::loadNextView);
        return;
    }
}

void AppCore::ensureViewObject(int slot)
{
    ComponentSlot &s = componentSlots[size_t(slot)];
    if (s.object)
        return;
    loadComponent(slot);
    if (!s.component)
        return;
    if (s.incubator.status() == QQmlIncubator::Null) {
        if (!s.component->isReady())
            waitForComponentReady(s, ComponentWaitMs);
        if (!s.component->isReady())
            return;
        s.component->create(s.incubator, nullptr);
    }
    if (s.incubator.isLoading())
        s.incubator.forceCompletion();
    waitForComponent(s, ComponentWaitMs);
}

QString AppCore::componentErrorsToString(const QList<QQmlError> &errors)
{
    QString text;
    for (const QQmlError &error : errors)
        text += error.toString() + QLatin1Char('\n');
    return text;
}

void AppCore::waitForComponent(ComponentSlot &slot, int limitMs)
{
    if (!slot.component) {
        reportComponentError(QStringLiteral("Component not initialized!"));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    while (!slot.incubator.isReady() && !slot.incubator.isError() && !slot.component->isError()
           && timer.elapsed() <= limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (slot.incubator.isReady()) {
        slot.object = slot.incubator.object();
        return;
    }
    QString detail;
    if (!slot.component->errors().isEmpty())
        detail += QStringLiteral("\n\nComponentErrors:\n") + componentErrorsToString(slot.component->errors());
    if (!slot.incubator.errors().isEmpty())
        detail += QStringLiteral("\n\nIncubatorErrors:\n") + componentErrorsToString(slot.incubator.errors());
    if (detail.isEmpty())
        detail = QStringLiteral("Unknown error");
    reportComponentError(QStringLiteral("Error on initialization of Component [%1].\n\n%2")
                             .arg(slot.component->url().toString(), detail));
}

void AppCore::waitForComponentReady(ComponentSlot &slot, int limitMs)
{
    if (!slot.component) {
        reportComponentError(QStringLiteral("Component not initialized!"));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    while (!slot.component->isReady() && !slot.component->isError() && timer.elapsed() <= limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (slot.component->isReady())
        return;
    QString detail = componentErrorsToString(slot.component->errors());
    if (!detail.isEmpty())
        detail = QStringLiteral("\n\nComponentErrors:\n") + detail;
    else
        detail = QStringLiteral("Unknown error");
    reportComponentError(QStringLiteral("Error on initialization of Component [%1].\n\n%2")
                             .arg(slot.component->url().toString(), detail));
}

void AppCore::buildGui()
{
    // The view objects are made once the first room is shown, or when a
    // view is asked for before (viewObject).
    QObject *root = getRoot();
    if (root) {
        // The preferences window, which nobody sees before the first room,
        // loads once that room is shown (reloadDb); at the latest after
        // PrefLoadLatestMs, so that it is there while the panel link waits.
        QTimer::singleShot(PrefLoadLatestMs, this, &AppCore::loadPrefWindow);
        QElapsedTimer waited;
        waited.start();
        while (!guiReady && waited.elapsed() <= interfaceWaitLimitMs)
            processEventsAndIncubate();
        if (!guiReady) {
            reportStartupError(QStringLiteral("The main window's runtime view did not load within %1 ms; the "
                                              "interface may be incomplete.\n\nThe log holds the reason.")
                                   .arg(interfaceWaitLimitMs));
        }
    }

    setLanguage();
    appFrame = getAppFrame();
    theme = root ? qobject_cast<Theme *>(root->property("themeManager").value<QObject *>()) : nullptr;
    mainStackView = root ? root->findChild<QObject *>(QStringLiteral("_mainStackView")) : nullptr;
    setAppGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
}

void AppCore::createGui()
{
    appFrame = getAppFrame();
    buildGui();
}

void AppCore::readyGui()
{
    guiReady = true;
    qInfo() << "Main window ready";
}

void AppCore::loadPrefWindow()
{
    QObject *root = getRoot();
    if (prefLoadRequested || !root)
        return;
    prefLoadRequested = true;
    QMetaObject::invokeMethod(root, "loadPref", Qt::AutoConnection);
}

void AppCore::onPreferenceLoaded()
{
    preferenceLoaded = true;
}

bool AppCore::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::TouchEnd)
        return false;
    if (!watched || watched->property("objectName").toString() != QLatin1String("appWindow"))
        return false;
    if (type == QEvent::MouseButtonRelease) {
        const QPointF pos = static_cast<QMouseEvent *>(event)->localPos();
        emit globalMouseDown(int(std::round(pos.x())), int(std::round(pos.y())));
    } else {
        const auto *touch = static_cast<QTouchEvent *>(event);
        if (!touch->touchPoints().isEmpty()) {
            const QPointF pos = touch->touchPoints().first().pos();
            emit globalMouseDown(int(pos.x()), int(pos.y()));
        }
    }
    return false;
}

void AppCore::lockRuntime()
{
    if (appFrame)
        QMetaObject::invokeMethod(appFrame, "setLock", Qt::AutoConnection, Q_ARG(QVariant, true));
}

void AppCore::unlockRuntime()
{
    if (appFrame)
        QMetaObject::invokeMethod(appFrame, "setLock", Qt::AutoConnection, Q_ARG(QVariant, false));
}

void AppCore::showUpdateDisclaimerOnce()
{
    if (updateDisclaimerShown)
        return;
    updateDisclaimerShown = true;
    UserPref *pref = databaseManager()->getUser_pref();
    if (!theme || !theme->property("disclaimerUpdateEnable").toBool() || (pref && pref->discl_update))
        return;
    QTimer::singleShot(1000, this, [this] {
        if (QObject *root = getRoot())
            QMetaObject::invokeMethod(root, "showSoftwareUpdateDisclaimer", Qt::AutoConnection);
    });
}

QObject *AppCore::getRoot()
{
    if (!engine || engine->rootObjects().isEmpty())
        return nullptr;
    return engine->rootObjects().constFirst();
}

QObject *AppCore::getAppFrame()
{
    QObject *root = getRoot();
    return root ? root->findChild<QObject *>(QStringLiteral("appFrame")) : nullptr;
}

QObject *AppCore::getPrefWindow()
{
    QObject *root = getRoot();
    return root ? root->findChild<QObject *>(QStringLiteral("prefWindow")) : nullptr;
}

void AppCore::callDocument(QObject *target, const char *function, const QVariantList &args)
{
    if (!target)
        return;
    switch (args.size()) {
    case 0:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection);
        break;
    case 1:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)));
        break;
    case 2:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)));
        break;
    case 5:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)), Q_ARG(QVariant, args.at(2)),
                                  Q_ARG(QVariant, args.at(3)), Q_ARG(QVariant, args.at(4)));
        break;
    case 6:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)), Q_ARG(QVariant, args.at(2)),
                                  Q_ARG(QVariant, args.at(3)), Q_ARG(QVariant, args.at(4)),
                                  Q_ARG(QVariant, args.at(5)));
        break;
    case 7:
        QMetaObject::invokeMethod(target, function, Qt::DirectConnection, Q_ARG(QVariant, args.at(0)),
                                  Q_ARG(QVariant, args.at(1)), Q_ARG(QVariant, args.at(2)),
                                  Q_ARG(QVariant, args.at(3)), Q_ARG(QVariant, args.at(4)),
                                  Q_ARG(QVariant, args.at(5)), Q_ARG(QVariant, args.at(6)));
        break;
    default:
        qWarning() << "callDocument: unsupported argument count for" << function;
        break;
    }
}

void AppCore::startViewIncubationAfterFrame()
{
    if (viewIncubationStarted)
        return;
    // The view objects follow the first frame of the room shown; a window
    // that draws nothing (hidden) gets them after a second.
    auto *window = qobject_cast<QQuickWindow *>(getRoot());
    if (window) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(window, &QQuickWindow::frameSwapped, this, [this, connection] {
            disconnect(*connection);
            startViewIncubation();
        }, Qt::QueuedConnection);
        window->update();
    }
    QTimer::singleShot(window ? 1000 : 0, this, &AppCore::startViewIncubation);
}

void AppCore::swipeDisable(bool value)
{
    if (mainSwipeView)
        mainSwipeView->setProperty("interactive", !value);
}

void AppCore::handleFinished() {}

void AppCore::startScreenCleaner() {}

void AppCore::showNavigationBar(bool status, int timeout)
{
    Q_UNUSED(status)
    Q_UNUSED(timeout)
    Q_UNUSED(Info::getAppFullscreenMode())
}

QObject *AppCore::createFromSlot(int slot, const QVariantMap &initialProperties)
{
    ComponentSlot &s = componentSlots[size_t(slot)];
    if (!s.component)
        return nullptr;
    if (!s.component->isReady())
        waitForComponentReady(s, ComponentWaitMs);
    if (!s.component->isReady())
        return nullptr;
    // Properties given before the bindings run, so that none runs twice.
    QObject *object = initialProperties.isEmpty() ? s.component->create()
                                                  : s.component->createWithInitialProperties(initialProperties);
    if (!object) {
        qWarning().noquote() << QStringLiteral("Cannot create %1: %2")
                                    .arg(s.component->url().toString(), componentErrorsToString(s.component->errors()));
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

void AppCore::processEventsAndIncubate()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // What is awaited incubates now rather than at the incubation
    // controller's next tick.
    if (incubator)
        incubator->incubateSlice();
}

QObject *AppCore::viewObject(int slot)
{
    if (slot < FirstIncubatedSlot || slot >= ComponentSlotCount)
        return nullptr;
    ensureViewObject(slot);
    return componentSlots[size_t(slot)].object;
}
