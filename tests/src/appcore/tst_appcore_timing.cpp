// The program's start, demo switches and end with the interface made by
// the engine in the shortest slices (TRELMARK_INCUBATION_SLICE_MS=0, as
// CTest sets it): every object the engine makes in the background is made
// a step at a time with the program's own events between the steps, as on
// a machine too busy to give the interface more than a moment at a time.
// Every warning fails the test.

#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiIncubator.h"
#include "Info.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "SchedulerModel.h"
#include "SchedulerStore.h"
#include "TestTime.h"
#include "UserPref.h"

#include "classlogs.h"

#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QMutex messagesLock;
QStringList faults;
QtMessageHandler previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        QMutexLocker locker(&messagesLock);
        faults.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QStringList takeFaults()
{
    QMutexLocker locker(&messagesLock);
    const QStringList taken = faults;
    faults.clear();
    return taken;
}

} // namespace

class TestAppCoreTiming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void endedWhileViewsAreMade();
    void endedOnceEveryViewIsMade();
    void demoSwitchedWhileTheInterfaceIsMade();
    void schedulesReloadedWhileTheirOverviewIsMade();
    void documentsTrimmedWhileTheInterfaceIsMade();

private:
    // The core and its window as the program starts them, wired to the
    // network manager as the program wires them.
    void start();
    // Switches the started core to the demo; true once its interface is ready.
    bool demoReady();
    // Number of background views the engine is still making.
    int viewsBeingMade() const;
    // Number of tile contents the engine is still making.
    int tilesBeingMade() const;
    // The documents of the interface that are being read in the background.
    QStringList documentsLoading() const;

    std::unique_ptr<NetManHarness> m_harness;
    std::unique_ptr<AppCore> m_core;
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestAppCoreTiming::start()
{
    m_core = std::make_unique<AppCore>();
    // As the program's start does, before the rest of its start.
    m_core->startDocumentPreload();
    connect(m_harness.get(), &NetManHarness::netmanStatusChanged, m_core.get(), &AppCore::onNetManagerStatusChanged);
    connect(m_harness.get(), &NetManHarness::connectStatusChanged, m_core.get(), &AppCore::onNetConnectStatusChanged);
    connect(m_harness.get(), &NetManHarness::reloadDb, m_core.get(), &AppCore::reloadDb);
    connect(m_core.get(), &AppCore::appGuiStatusChanged, m_harness.get(), &NetManHarness::appGuiStatusChanged);
    connect(m_core.get(), &AppCore::net_uninitialize, m_harness.get(), &NetManHarness::net_uninitialize);
    connect(m_core.get(), &AppCore::net_initialize, m_harness.get(), &NetManHarness::net_initialize);
    QVERIFY(m_core->loadMainWindow());
    auto *window = qobject_cast<QQuickWindow *>(m_core->getRoot());
    QVERIFY(window);
    m_core->createGui();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // What the start logged about the window fitting a small screen is
    // not the cases' concern.
    takeFaults();
}

bool TestAppCoreTiming::demoReady()
{
    QSignalSpy statuses(m_core.get(), &AppCore::appGuiStatusChanged);
    DbMan::getInstance()->getUser_pref()->demo_mode = true;
    m_core->demo_modeChanged(true);
    return QTest::qWaitFor([&] {
        return !statuses.isEmpty() && statuses.last().first().toInt() == NetMan::APP_GUI_STATUS_READY;
    }, TestTime::scaled(60000));
}

int TestAppCoreTiming::viewsBeingMade() const
{
    int count = 0;
    for (int slot = AppCore::FirstIncubatedSlot; slot < AppCore::ComponentSlotCount; ++slot)
        count += m_core->componentSlot(slot).incubator.isLoading() ? 1 : 0;
    return count;
}

int TestAppCoreTiming::tilesBeingMade() const
{
    constexpr int LoaderLoading = 2;
    int count = 0;
    for (QObject *page : m_core->getSwipepages()) {
        if (!page)
            continue;
        for (QObject *loader : page->findChildren<QObject *>(QStringLiteral("renderingContent")))
            count += loader->property("status").toInt() == LoaderLoading ? 1 : 0;
    }
    return count;
}

QStringList TestAppCoreTiming::documentsLoading() const
{
    QList<QObject *> owners = m_core->getSwipepages();
    owners.append(m_core->getRoot());
    QList<QQmlComponent *> components;
    for (QObject *owner : owners) {
        if (owner)
            components += owner->findChildren<QQmlComponent *>();
    }
    for (int slot = 0; slot < AppCore::ComponentSlotCount; ++slot) {
        const AppCore::ComponentSlot &s = m_core->componentSlot(slot);
        if (s.component)
            components.append(s.component);
        if (s.object)
            components += s.object->findChildren<QQmlComponent *>();
    }
    QStringList urls;
    for (QQmlComponent *component : components) {
        if (component->isLoading())
            urls.append(component->url().toString());
    }
    return urls;
}

void TestAppCoreTiming::initTestCase()
{
    previousHandler = qInstallMessageHandler(collectMessages);
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QCOMPARE(GuiIncubator::sliceFromEnvironment(), 0);

    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/timing-XXXXXX"));
    QVERIFY(m_root->isValid());
    DbMan *db = DbMan::getInstance();
    db->configFolderPath = m_root->path() + QStringLiteral("/conf/");
    QDir().mkpath(db->configFolderPath);
    db->readUserPref();
    m_harness = std::make_unique<NetManHarness>();
}

void TestAppCoreTiming::cleanupTestCase()
{
    m_core.reset();
    if (m_harness) {
        emit m_harness->net_shutdown();
        m_harness->settle();
    }
    m_harness.reset();
    qInstallMessageHandler(previousHandler);
    const QStringList seen = takeFaults();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
}

void TestAppCoreTiming::init()
{
    takeFaults();
}

void TestAppCoreTiming::cleanup()
{
    const QStringList seen = takeFaults();
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
}

void TestAppCoreTiming::demoSwitchedWhileTheInterfaceIsMade()
{
    // The demo switched on and off, each time a room shown as soon as the
    // program is ready, while the views, the preferences and the tiles'
    // contents are still being made a step at a time.
    start();
    UserPref *pref = DbMan::getInstance()->getUser_pref();
    for (int round = 0; round < 6; ++round) {
        QSignalSpy statuses(m_core.get(), &AppCore::appGuiStatusChanged);
        pref->demo_mode = round % 2 == 0;
        m_core->demo_modeChanged(pref->demo_mode);
        QVERIFY(QTest::qWaitFor([&] {
            return !statuses.isEmpty() && statuses.last().first().toInt() == NetMan::APP_GUI_STATUS_READY;
        }, TestTime::scaled(60000)));
        ElementStore *store = DbMan::getInstance()->getElement_store();
        const QStringList rooms = store ? store->getPage_stack().value(QStringLiteral("0")) : QStringList();
        if (!rooms.isEmpty())
            m_core->gotoRoom(rooms.at(round % rooms.size()));
    }
    QVERIFY(QTest::qWaitFor([&] { return !m_core->pagesPending(); }, TestTime::scaled(60000)));
}

void TestAppCoreTiming::schedulesReloadedWhileTheirOverviewIsMade()
{
    // The views made a step at a time, the schedules reloaded before every
    // step as a database reload does, while the schedule overview is made:
    // the overview holds no rows of its own before an element is shown.
    start();
    QVERIFY(demoReady());
    SchedulerStore *store = DbMan::getInstance()->getScheduler_store();
    QVERIFY(store && store->getModel()->rowCount() > 0);
    QQmlIncubator &incubator = m_core->componentSlot(AppCore::SlotScheduleOverview).incubator;
    QVERIFY(QTest::qWaitFor([&] { return incubator.status() != QQmlIncubator::Null; }, TestTime::scaled(60000)));
    QQmlIncubationController *controller = m_core->qmlEngine()->incubationController();
    int reloads = 0;
    while (incubator.isLoading()) {
        store->reconnectDatabase();
        ++reloads;
        controller->incubateFor(0);
    }
    QVERIFY(incubator.isReady());
    QVERIFY(reloads > 1);
}

void TestAppCoreTiming::documentsTrimmedWhileTheInterfaceIsMade()
{
    // The engine trims its cache of read documents on the thread that asks
    // for a new one once the cache has grown. Here a trim comes at every
    // turn of the event loop, from the start through the demo, every view
    // and the first room's tiles being made. A trim frees what the engine's
    // loader thread is about to use if that thread reads a document
    // meanwhile: at no turn may a document be loading in the background.
    QStringList loading;
    QTimer trims;
    trims.setInterval(0);
    connect(&trims, &QTimer::timeout, this, [&] {
        if (!m_core || !m_core->qmlEngine())
            return;
        for (const QString &url : documentsLoading()) {
            if (!loading.contains(url))
                loading.append(url);
        }
        m_core->qmlEngine()->trimComponentCache();
    });
    trims.start();
    start();
    QVERIFY(demoReady());
    for (int slot = AppCore::FirstIncubatedSlot; slot < AppCore::ComponentSlotCount; ++slot)
        QVERIFY2(m_core->viewObject(slot), AppCore::componentUrls[slot]);
    QVERIFY(QTest::qWaitFor([&] { return tilesBeingMade() > 0 && documentsLoading().isEmpty(); },
                            TestTime::scaled(60000)));
    trims.stop();
    QVERIFY2(loading.isEmpty(), qPrintable(loading.join(QLatin1Char('\n'))));
    m_core.reset();
}

void TestAppCoreTiming::endedWhileViewsAreMade()
{
    // The program ends while the engine still makes the views it makes in
    // the background once the first room is shown: what is half made goes
    // with the core, before the engine that makes it.
    start();
    QVERIFY(demoReady());
    QVERIFY(QTest::qWaitFor([&] { return viewsBeingMade() > 0 && tilesBeingMade() > 0; }, TestTime::scaled(60000)));
    m_core.reset();
}

void TestAppCoreTiming::endedOnceEveryViewIsMade()
{
    // Every view asked for, as opening each detail does, then the end. An
    // object creation the views leave open in the engine holds back every
    // binding error reported after it, and the engine names it when it
    // goes.
    start();
    QVERIFY(demoReady());
    for (int slot = AppCore::FirstIncubatedSlot; slot < AppCore::ComponentSlotCount; ++slot)
        QVERIFY2(m_core->viewObject(slot), AppCore::componentUrls[slot]);
    m_core.reset();
}

QTEST_MAIN(TestAppCoreTiming)
#include "tst_appcore_timing.moc"
