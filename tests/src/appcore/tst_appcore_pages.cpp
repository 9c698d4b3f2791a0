// The runtime view's pages on the real main window, built by the
// application core from a real panel database on the network manager's
// thread: the page build and its limit, navigation, single-room mode,
// favourites, editing on the view (drag, copy, delete of tiles and rooms
// with the limits and their texts), the updates that follow the database
// without a rebuild, the detail views, and the link restart that reloads
// everything. Every QML warning fails the test unless the test announced it.

#include "AppCore.h"
#include "BaosElementRoad.h"
#include "baos_element_creation_t.h"
#include "ConnectivityModel.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "Favorites.h"
#include "Info.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "QueuedWork.h"
#include "ScenaryStore.h"
#include "Theme.h"
#include "ThermoModel.h"
#include "ThermoStore.h"
#include "UserPref.h"

#include "classlogs.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scenary_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::persistent::objects::psoe_room;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;

namespace {

// Guards the two message lists: messages can come from the network manager's thread while the test
// thread reads or resets the lists.
QMutex messagesLock;
QStringList unexpectedMessages;
QStringList expectedMessages;
QtMessageHandler previousHandler = nullptr;

// Sorts each message before passing it on. Warnings, critical and fatal messages that contain none
// of the expected texts are kept for cleanup(), which fails the test on them; debug and info
// messages are not looked at.
void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&messagesLock);
        if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
            bool expected = false;
            // A plain substring match: one expected text covers any number of messages that
            // contain it, until init() resets the list.
            for (const QString &text : qAsConst(expectedMessages))
                expected = expected || message.contains(text);
            if (!expected)
                unexpectedMessages.append(message);
        }
    }
    // Called after the inner block has released the lock, so a slow output does not hold up other
    // threads that are reporting messages.
    if (previousHandler)
        previousHandler(type, context, message);
}

// Room keys of the demo project in page-stack order. The tests use the list both as the expected
// order and to put the stack back.
const QStringList DemoRooms{"1", "2", "3", "4", "5", "6", "7", "8"};

// QSaveFile writes to a temporary file that takes the target's name only at commit(). The commit
// is reached only after a complete write, so a failed or short write returns false and leaves no
// half-written database behind.
bool writeJson(const QString &path, const QJsonObject &json)
{
    QSaveFile file(path);
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

} // namespace

// All tests share one core, one harness and one window, and start from the loaded demo project. A
// test that changes the database either undoes its change or loads the demo again at its end;
// cleanup() loads it after a failure or after the maximal project. Edits go as requests through
// the network manager's thread and come back as reports, so their results are awaited with the
// QTRY macros, while local effects are compared at once.
class TestAppCorePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void demoPagesBuilt();
    void roomShownBeforeItsTilesGetsThemAtOnce();
    void pageOffsets_data();
    void pageOffsets();
    void navigation();
    void pagesFollowWindowSize_data();
    void pagesFollowWindowSize();
    void singleRoomMode();
    void favourites();
    void favouritesLimit();
    void dropWithinRoom();
    void dropRoomOnHome();
    void dropRefused_data();
    void dropRefused();
    void dropFavourites();
    void copyElement();
    void copySequence();
    void copyThermoLogic();
    void copyRoom_data();
    void copyRoom();
    void checkElementConfig_data();
    void checkElementConfig();
    void deleteElement();
    void deleteRoom();
    void pageStackUpdateWithoutRebuild();
    void elementReplaced();
    void detailViews();
    void homeWhileAViewLeaves();
    void reloadDuringReload();
    void linkRestartInDemoMode();
    void guiStatusRules();
    void maximalProjectShowsFirst300();
    void copyRoomAtTheLimit_data();
    void copyRoomAtTheLimit();

private:
    void expect(const QString &text);
    QList<QObject *> boxes() const;
    void closeBoxes();
    // Loads a project folder (index below root) as the program does and
    // waits until its pages are built.
    void loadProject(const QString &root, const QString &index, bool demo);
    void loadDemo();
    void loadMaximal(int extraElementsInFirstRoom);

    ElementStore *elements() const { return DbMan::getInstance()->getElement_store(); }
    ScenaryStore *scenarios() const { return DbMan::getInstance()->getScenary_store(); }
    ThermoModel *thermostats() const { return DbMan::getInstance()->getThermo_store()->getModel(); }
    QList<QObject *> pages() const { return m_core->getSwipepages(); }
    static QList<QQuickItem *> tiles(QObject *page);
    static QStringList tileIds(QObject *page);
    static ps_object_element_t *elementOf(QObject *tile);
    QQuickItem *tileOf(QObject *page, const QString &id) const;
    QObject *roomPage(const QString &key) const;
    int pageCount() const;
    void settle();

    // Connected to the core in both directions. cleanupTestCase() destroys the core first and
    // shuts the network side down afterwards.
    std::unique_ptr<NetManHarness> m_harness;
    std::unique_ptr<AppCore> m_core;
    // Holds the configuration folder and the generated maximal projects; QTemporaryDir removes it
    // with its contents when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_root;
    // Window and frame are plain pointers taken from the core after its window is loaded. This
    // class does not delete them, and they must not be used once m_core is reset.
    QQuickWindow *m_window = nullptr;
    QObject *m_frame = nullptr;
    // Tells cleanup() that the demo has to come back. loadProject() sets it only at its end, so
    // after a load that failed half way the flag is stale and the failed-test condition in
    // cleanup() brings the demo back.
    bool m_maximalLoaded = false;
};

// Has to be called before the step that causes the message, since collectMessages() decides on
// arrival. The text counts for the current test only, as init() starts a new list.
void TestAppCorePages::expect(const QString &text)
{
    QMutexLocker locker(&messagesLock);
    expectedMessages.append(text);
}

// Searches the whole tree below the window's content by object name, so a box is found wherever it
// was attached. The list is made afresh on each call and holds no box that has been destroyed.
QList<QObject *> TestAppCorePages::boxes() const
{
    return m_window->contentItem()->findChildren<QObject *>(QStringLiteral("messageBox"));
}

// Empties each box's callback before closing it, so that nothing set by the box's opener is left
// there to run. A closed box may stay in the tree for a while, therefore the function waits until
// none is found.
void TestAppCorePages::closeBoxes()
{
    for (QObject *box : boxes()) {
        box->setProperty("callback", QVariant());
        QMetaObject::invokeMethod(box, "close");
    }
    QTRY_VERIFY(boxes().isEmpty());
}

// The grid's child items in their own order, which the tests compare with the database's lists. A
// null page, a page without a grid and a page without tiles all give an empty list, so callers
// that need tiles have to check for them.
QList<QQuickItem *> TestAppCorePages::tiles(QObject *page)
{
    auto *grid = page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
    return grid ? grid->childItems() : QList<QQuickItem *>();
}

// Gives null when the tile has no element or holds an object of another class. The tile itself
// must not be null.
ps_object_element_t *TestAppCorePages::elementOf(QObject *tile)
{
    return qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>());
}

// A tile without an element adds an empty string instead of being skipped, so it shows up as a
// difference when the list is compared.
QStringList TestAppCorePages::tileIds(QObject *page)
{
    QStringList ids;
    for (QQuickItem *tile : tiles(page)) {
        ps_object_element_t *element = elementOf(tile);
        ids.append(element ? element->getId() : QString());
    }
    return ids;
}

// Returns the first tile with this key, or null. Tests keep the pointer and compare it later to
// show that a tile was kept and not built anew.
QQuickItem *TestAppCorePages::tileOf(QObject *page, const QString &id) const
{
    for (QQuickItem *tile : tiles(page)) {
        ps_object_element_t *element = elementOf(tile);
        if (element && element->getId() == id)
            return tile;
    }
    return nullptr;
}

// Null when no page has the key. A page without a room_id reads as an empty string, so it can't
// match a real room key.
QObject *TestAppCorePages::roomPage(const QString &key) const
{
    for (QObject *page : pages())
        if (page && page->property("room_id").toString() == key)
            return page;
    return nullptr;
}

// Asks the view itself, which counts only the pages it shows, unlike pages(). In the demo, pages()
// holds 3 + 8 = 11 entries, while the view counts 1 + 8 = 9, because the plug-ins and favourites
// pages are hidden.
int TestAppCorePages::pageCount() const
{
    QVariant count;
    QMetaObject::invokeMethod(m_core->getMainSwipeView(), "getPageCount", Q_RETURN_ARG(QVariant, count));
    return count.toInt();
}

void TestAppCorePages::settle()
{
    m_harness->settle();
}

// Takes the link down, waits for the report, then brings it up offline on the given folder and
// waits for the pages. A QVERIFY that fails in here returns from this function only; the calling
// test goes on, and the failure is recorded.
void TestAppCorePages::loadProject(const QString &root, const QString &index, bool demo)
{
    // The spy has to exist before the link is taken down, as a report that came earlier would be
    // lost and the wait would run out.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    // As the core takes the link down: the pages first.
    m_core->clearPages();
    emit m_harness->net_uninitialize();
    // Only the latest report counts. The test for an empty list comes first, because last() may
    // not be called on an empty list.
    QVERIFY(QTest::qWaitFor([&] {
        return !status.isEmpty() && status.last().first().toInt() == NetMan::NET_MAN_STATUS_UNINITIALIZED;
    }, 20000));
    // As the link restart does: the interface waits for the link, the link
    // comes up, the network manager hands over the database.
    m_core->setAppGuiStatus(NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN);
    // Index and demo preference are set before net_initialize goes out, so they already fit the
    // new project when its database is handed over.
    DbMan::getInstance()->projectIndex = index;
    // As the program sees it: the demo data in demo mode.
    DbMan::getInstance()->getUser_pref()->demo_mode = demo;
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, demo, index, root, false, QString(), false, QString());
    // The ready status is not the end of the work: it comes when the first page shown has its
    // tiles, hence the second wait for the pages still pending.
    QVERIFY(QTest::qWaitFor([&] { return m_core->getAppGuiStatus() == NetMan::APP_GUI_STATUS_READY; }, 60000));
    // The rooms' own pages get their tiles after the first room is shown.
    QVERIFY(QTest::qWaitFor([&] { return !m_core->pagesPending(); }, 20000));
    QVERIFY(elements());
    m_maximalLoaded = !demo;
}

void TestAppCorePages::loadDemo()
{
    loadProject(Info::getResourceDemoFolder(), QStringLiteral("1"), true);
}

// Writes the maximal project as two JSON files and loads it. Extra elements are copies of the
// first room's first element under keys and names of their own; with 1, the room's list gets
// "extra0" at its end, named "Extra 0", and the project has one element more than the limit.
void TestAppCorePages::loadMaximal(int extraElementsInFirstRoom)
{
    QJsonObject persistent = MaximalProject::persistentJson();
    if (extraElementsInFirstRoom > 0) {
        QJsonObject elementsJson = persistent.value(QStringLiteral("elements")).toObject();
        QJsonObject objects = elementsJson.value(QStringLiteral("objects_list")).toObject();
        // The page stack's entry "0" is the main page's list of room keys, so its first entry is
        // the first room.
        const QString roomKey = elementsJson.value(QStringLiteral("page_stack")).toObject()
                                    .value(QStringLiteral("0")).toArray().first().toString();
        QJsonObject room = objects.value(roomKey).toObject();
        QJsonArray list = room.value(QStringLiteral("element_list")).toArray();
        const QJsonObject sample = objects.value(list.first().toString()).toObject();
        for (int i = 0; i < extraElementsInFirstRoom; ++i) {
            const QString key = QStringLiteral("extra%1").arg(i);
            QJsonObject element = sample;
            element.insert(QStringLiteral("id"), key);
            element.insert(QStringLiteral("name"), QStringLiteral("Extra %1").arg(i));
            objects.insert(key, element);
            list.append(key);
        }
        // QJsonObject and QJsonArray values are copies, so each changed level is put back into the
        // one above it: the list into the room, the room into the objects, the objects into the
        // elements and these into the document. With one of these steps left out, the extra
        // elements would not reach the file.
        room.insert(QStringLiteral("element_list"), list);
        objects.insert(roomKey, room);
        elementsJson.insert(QStringLiteral("objects_list"), objects);
        persistent.insert(QStringLiteral("elements"), elementsJson);
    }
    // One folder for each number of extras, emptied first, so a repeated load never meets files of
    // an earlier run.
    const QString folder = m_root->path() + QStringLiteral("/maximal%1").arg(extraElementsInFirstRoom);
    QDir(folder).removeRecursively();
    // The subfolder's name is the project index handed to loadProject() below; the two have to
    // stay the same.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/0")));
    QVERIFY(writeJson(folder + QStringLiteral("/0/database_persistent.json"), persistent));
    QVERIFY(writeJson(folder + QStringLiteral("/0/database_realtime.json"), MaximalProject::realtimeJson()));
    loadProject(folder, QStringLiteral("0"), false);
}

// Builds the set-up once for all tests. The message handler comes first, then the log, the core,
// the preferences and the harness; the signals are connected before the window is loaded and the
// first project comes in, so that no report of that first load is missed.
void TestAppCorePages::initTestCase()
{
    previousHandler = qInstallMessageHandler(collectMessages);
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());

    m_core = std::make_unique<AppCore>();
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pages-XXXXXX"));
    QVERIFY(m_root->isValid());
    DbMan *db = DbMan::getInstance();
    // The configuration folder lies in the temporary directory and is set before the preferences
    // are read.
    db->configFolderPath = m_root->path() + QStringLiteral("/conf/");
    QDir().mkpath(db->configFolderPath);
    db->readUserPref();

    // Wired as the program wires the core to the network and database
    // managers.
    m_harness = std::make_unique<NetManHarness>();
    // The harness reports status and data to the core, and the core sends its own status and link
    // requests back. loadProject() emits the link signals on the harness directly;
    // linkRestartInDemoMode() needs the connections from the core, as there the core itself asks
    // for the restart.
    connect(m_harness.get(), &NetManHarness::netmanStatusChanged, m_core.get(), &AppCore::onNetManagerStatusChanged);
    connect(m_harness.get(), &NetManHarness::connectStatusChanged, m_core.get(), &AppCore::onNetConnectStatusChanged);
    connect(m_harness.get(), &NetManHarness::reloadDb, m_core.get(), &AppCore::reloadDb);
    connect(m_core.get(), &AppCore::appGuiStatusChanged, m_harness.get(), &NetManHarness::appGuiStatusChanged);
    connect(m_core.get(), &AppCore::net_uninitialize, m_harness.get(), &NetManHarness::net_uninitialize);
    connect(m_core.get(), &AppCore::net_initialize, m_harness.get(), &NetManHarness::net_initialize);
    // The database manager's reports are what changes the pages after an edit. Without these
    // connections a request would still reach the store, but tiles and pages would not follow.
    connect(db, &DbMan::uiDeleteElement, m_core.get(), &AppCore::onUiDeleteElement);
    connect(db, &DbMan::uiUpdatePageStack, m_core.get(), &AppCore::onUiUpdatePageStack);
    connect(db, &DbMan::uiUpdateElement, m_core.get(), &AppCore::onUiUpdateElement);
    connect(db, &DbMan::uiReplaceElement, m_core.get(), &AppCore::onUiReplaceElement);
    connect(db, &DbMan::removeFavorite, m_core.get(), &AppCore::onRemoveFavorite);
    connect(db, &DbMan::requestCheckPluginsPageVisibility, m_core.get(), &AppCore::checkPluginsPageVisibility);

    expect(QStringLiteral("Resizing default height / width"));
    QVERIFY(m_core->loadMainWindow());
    m_window = qobject_cast<QQuickWindow *>(m_core->getRoot());
    QVERIFY(m_window);
    // The frame can be asked for only after createGui(), and the window only after
    // loadMainWindow(); both are checked before the first project is loaded.
    m_core->createGui();
    m_frame = m_core->getAppFrame();
    QVERIFY(m_frame);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    loadDemo();
}

void TestAppCorePages::cleanupTestCase()
{
    // The tiles go before the engine, their contents no longer loading:
    // the pages are deleted later, when what is queued is delivered.
    m_core->clearPages();
    QVERIFY(QueuedWork::deliver(3));
    m_core.reset();
    // The harness can be missing when initTestCase() ended early, for example at the check of the
    // temporary directory.
    if (m_harness) {
        // The shutdown is requested and settled while the harness still exists; only then is it
        // destroyed.
        emit m_harness->net_shutdown();
        m_harness->settle();
    }
    m_harness.reset();
    // Put back last, so that messages of the teardown still go through collectMessages().
    qInstallMessageHandler(previousHandler);
}

// Runs before each test and each data row. The resize notice is expected everywhere, because the
// window's size can be set in any of them.
void TestAppCorePages::init()
{
    QMutexLocker locker(&messagesLock);
    unexpectedMessages.clear();
    expectedMessages = QStringList{QStringLiteral("Resizing default height / width")};
}

// Leaves the next test a clean start: no box, no detail view and the demo project. The messages
// are judged last, so warnings from closing and reloading count against the test that made them
// necessary.
void TestAppCorePages::cleanup()
{
    closeBoxes();
    QMetaObject::invokeMethod(m_frame, "clearMainStackView");
    // A failed test returns at the failing line and skips its own clean-up, so the demo is loaded
    // again for it.
    if (m_maximalLoaded || QTest::currentTestFailed())
        loadDemo();
    // The lock is taken only after the reload. collectMessages() takes the same lock, and QMutex
    // is not recursive, so a message during loadDemo() would otherwise block this thread for good.
    QMutexLocker locker(&messagesLock);
    QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(unexpectedMessages.join(QLatin1Char('\n'))));
}

void TestAppCorePages::demoPagesBuilt()
{
    QCOMPARE(m_core->getAppGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
    const QList<QObject *> list = pages();
    // Three fixed pages come before the rooms whether they show or not; the tests find favourites
    // at index 1 and home at index 2. Room k of the list therefore has its page at 3 + k.
    QCOMPARE(list.size(), 3 + DemoRooms.size());
    QCOMPARE(m_core->getRooms(), DemoRooms);
    QCOMPARE(m_core->getRoomCount(), DemoRooms.size());

    // Home: one room tile per room, in page-stack order.
    QCOMPARE(tileIds(list.at(2)), DemoRooms);
    QCOMPARE(list.at(2)->property("pageTitle").toString(), QStringLiteral("Home"));
    // Each room page: the room's own tile first, then its elements.
    for (int k = 0; k < DemoRooms.size(); ++k) {
        QObject *page = list.at(3 + k);
        auto *room = qobject_cast<psoe_room *>(elements()->getElement(DemoRooms.at(k)));
        QVERIFY(room);
        QCOMPARE(page->property("room_id").toString(), room->getId());
        QCOMPARE(page->property("pageTitle").toString(), room->getName());
        QCOMPARE(room->getPagePtr(), page);
        QCOMPARE(tileIds(page), QStringList{room->getId()} + room->getElement_list());
        // The room's own tile at the head of its page is a clone of the one on the home page,
        // while the last tile, a real element, is not.
        QVERIFY(tiles(page).first()->property("renderingCloneMode").toBool());
        QVERIFY(!tiles(page).last()->property("renderingCloneMode").toBool());
    }
    // No favourites and no plug-ins in the demo: home and the rooms show.
    QVERIFY(!m_core->getFavoritesVisible());
    QVERIFY(!m_core->getPluginspageVisible());
    QVERIFY(m_core->getHomepageVisible());
    // The view counts home and the eight rooms, 9 in all, though the list has 11 pages.
    QCOMPARE(pageCount(), 1 + DemoRooms.size());
    QObject *view = m_core->getMainSwipeView();
    QCOMPARE(view->property("parent").value<QObject *>(), m_frame->findChild<QObject *>("_mainSwipeViewLayout"));
    QCOMPARE(view->property("currentIndex").toInt(), 0);
    QVERIFY(m_core->isCurrentHomepage());
    QCOMPARE(Theme::getInstance()->property("mainHeaderTitle").toString(), QStringLiteral("Home"));
}

void TestAppCorePages::roomShownBeforeItsTilesGetsThemAtOnce()
{
    // When the program is ready only the page shown has its tiles; a room
    // page shown before the others are made gets its own at once.
    const QString last = DemoRooms.last();
    bool pending = false;
    QStringList before;
    QStringList shown;
    // The lambda runs inside the status signal, at the moment the core becomes ready and before
    // the remaining tiles are made. It only records what it sees, as a QVERIFY in it would return
    // from the lambda and not from the test.
    const auto connection = connect(m_core.get(), &AppCore::appGuiStatusChanged, this, [&](int status) {
        if (status != NetMan::APP_GUI_STATUS_READY)
            return;
        pending = m_core->pagesPending();
        before = tileIds(roomPage(last));
        m_core->gotoRoom(last);
        shown = tileIds(roomPage(last));
    });
    loadDemo();
    // The lambda refers to local variables of this test, so it has to be disconnected before they
    // go out of scope; a later status change would otherwise write to them.
    disconnect(connection);
    auto *room = qobject_cast<psoe_room *>(elements()->getElement(last));
    QVERIFY(room);
    // Shows that the case was really met: tiles were still pending and the last room had none when
    // it was opened. Without these two checks the test would also pass if all pages had been
    // complete from the start.
    QVERIFY(pending);
    QVERIFY(before.isEmpty());
    QCOMPARE(shown, QStringList{last} + room->getElement_list());
    // Made once: the page keeps its tiles when the rest is made.
    QCOMPARE(tileIds(roomPage(last)), shown);
    QMetaObject::invokeMethod(m_frame, "gotoHome");
}

void TestAppCorePages::pageOffsets_data()
{
    QTest::addColumn<bool>("plugins");
    QTest::addColumn<bool>("favourites");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QList<int>>("offsets"); // plugins, favourites, home, rooms
    // An offset is the number of visible pages before that page. With plug-ins and home shown and
    // favourites hidden, favourites and home both give 1 and the rooms give 2, so a hidden page
    // shares its offset with the next one.
    QTest::newRow("all hidden") << false << false << false << QList<int>{0, 0, 0, 0};
    QTest::newRow("home only") << false << false << true << QList<int>{0, 0, 0, 1};
    QTest::newRow("favourites and home") << false << true << true << QList<int>{0, 0, 1, 2};
    QTest::newRow("plugins and home") << true << false << true << QList<int>{0, 1, 1, 2};
    QTest::newRow("all shown") << true << true << true << QList<int>{0, 1, 2, 3};
    QTest::newRow("single room with favourites") << false << true << false << QList<int>{0, 0, 1, 1};
}

void TestAppCorePages::pageOffsets()
{
    QFETCH(bool, plugins);
    QFETCH(bool, favourites);
    QFETCH(bool, home);
    QFETCH(QList<int>, offsets);
    // The visibilities are remembered and put back at the end, as the tests that follow count
    // pages with those of the demo.
    const bool p = m_core->getPluginspageVisible(), f = m_core->getFavoritesVisible(), h = m_core->getHomepageVisible();
    m_core->setPluginspageVisible(plugins);
    m_core->setFavoritesVisible(favourites);
    m_core->setHomepageVisible(home);
    QCOMPARE(m_core->getPageOffset(AppCore::PAGE_OFFSET_PLUGINS), offsets.at(0));
    QCOMPARE(m_core->getPageOffset(AppCore::PAGE_OFFSET_FAVORITES), offsets.at(1));
    QCOMPARE(m_core->getPageOffset(AppCore::PAGE_OFFSET_HOME), offsets.at(2));
    QCOMPARE(m_core->getPageOffset(AppCore::PAGE_OFFSET_ROOMS), offsets.at(3));
    m_core->setPluginspageVisible(p);
    m_core->setFavoritesVisible(f);
    m_core->setHomepageVisible(h);
}

// Follows one room change through the view's index, the signal, the current room and the header,
// then tries targets that don't exist. Room "3" is the third room, so its index is the rooms'
// offset plus 2; with only home before the rooms that is 1 + 2 = 3.
void TestAppCorePages::navigation()
{
    QSignalSpy indexes(m_core.get(), &AppCore::mainSwipeViewCurrentIndexChanged);
    m_core->gotoRoom(QStringLiteral("3"));
    const int roomOffset = m_core->getPageOffset(AppCore::PAGE_OFFSET_ROOMS);
    QCOMPARE(m_core->getMainSwipeView()->property("currentIndex").toInt(), roomOffset + 2);
    QVERIFY(!indexes.isEmpty());
    QCOMPARE(indexes.last().first().toInt(), roomOffset + 2);
    QCOMPARE(m_core->getCurrentRoomId(), QStringLiteral("3"));
    QCOMPARE(m_core->getRoomElementsCount(), 5);
    QVERIFY(!m_core->isCurrentHomepage());
    QVERIFY(m_core->isCurrentPageVisible());
    QCOMPARE(Theme::getInstance()->property("mainHeaderTitle").toString(), QStringLiteral("Bedroom"));
    QVERIFY(!m_frame->property("mainAdminBtnAddDisabled").toBool());

    // An index behind the last page, and an unknown room, change nothing.
    m_core->gotoPage(pageCount());
    QCOMPARE(m_core->getCurrentRoomId(), QStringLiteral("3"));
    m_core->gotoRoom(QStringLiteral("no such room"));
    QCOMPARE(m_core->getCurrentRoomId(), QStringLiteral("3"));

    // Home: no current room.
    QMetaObject::invokeMethod(m_frame, "gotoHome");
    QTRY_VERIFY(m_core->isCurrentHomepage());
    QCOMPARE(m_core->getCurrentRoom(), nullptr);
    // Without a current room the number of elements reads as one more than a room may hold, so a
    // check for free space in the room can't succeed on the home page.
    QCOMPARE(m_core->getRoomElementsCount(), Info::getLimitRoomElements() + 1);
}

void TestAppCorePages::pagesFollowWindowSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("columns");
    // Tiles 270 to 470 wide, margins 5; the header 105 high in landscape,
    // else at most 168 and 168 / 500 of the width.
    QTest::newRow("800x480") << QSize(800, 480) << int(Theme::ORIENTATION_LANDSCAPE) << 105 << 2;
    QTest::newRow("1024x600") << QSize(1024, 600) << int(Theme::ORIENTATION_LANDSCAPE) << 105 << 3;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << int(Theme::ORIENTATION_LANDSCAPE) << 105 << 4;
    QTest::newRow("2560x1440") << QSize(2560, 1440) << int(Theme::ORIENTATION_LANDSCAPE) << 105 << 5;
    // The header is 480 * 168 / 500 = 161.28, rounded to 161. In the next row 760 * 168 / 500
    // would be 255.36, so the maximum of 168 applies.
    QTest::newRow("480x800 portrait") << QSize(480, 800) << int(Theme::ORIENTATION_PORTRAIT) << 161 << 1;
    QTest::newRow("760x1000 portrait") << QSize(760, 1000) << int(Theme::ORIENTATION_PORTRAIT) << 168 << 2;
}

// The runtime view follows the window: header, columns, and tiles that
// fill the page's width in rows of the theme's heights.
void TestAppCorePages::pagesFollowWindowSize()
{
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(int, header);
    QFETCH(int, columns);
    Theme *theme = Theme::getInstance();
    // Index 0 is the home page here, as plug-ins and favourites are hidden. The tiles are measured
    // on this page, so it has to be the current one.
    m_core->gotoPage(0);
    QTRY_VERIFY(m_core->isCurrentHomepage());
    // The new size reaches theme, header and tiles only through the event loop, so the values that
    // depend on it are polled and not compared once.
    m_window->resize(size);
    QTRY_COMPARE(theme->getPageColumns(), columns);
    QTRY_COMPARE(theme->getOrientationMode(), orientation);
    auto *mainHeader = m_frame->findChild<QQuickItem *>(QStringLiteral("mainHeader"));
    QVERIFY(mainHeader);
    QTRY_COMPARE(qRound(mainHeader->height()), header);

    QObject *home = pages().at(2);
    auto *frame = home->findChild<QQuickItem *>(QStringLiteral("Control_Page_frame"));
    QVERIFY(frame);
    // Both kinds of margin lie on the left and on the right, hence twice each; the height below is
    // reckoned in the same way, less the header.
    const qreal margins = 2 * theme->getRenderingMargins() + 2 * theme->getPageLeftRightMargins();
    QTRY_COMPARE(qRound(frame->width()), qRound(size.width() - margins));
    QTRY_COMPARE(qRound(frame->height()),
                 qRound(size.height() - header - 2 * theme->getRenderingMargins() - 2 * theme->getPageTopBottomMargins()));
    // Returns either the first tile that doesn't fit or the number of columns, as text, so a
    // failing comparison prints the wrong size. Columns are counted as different left edges of
    // visible tiles; the eight room tiles are enough to fill a row of up to five columns.
    const auto shown = [&] {
        QSet<int> lefts;
        for (QQuickItem *tile : tiles(home)) {
            if (!tile->isVisible())
                continue;
            lefts.insert(qRound(tile->x()));
            // One pixel of tolerance, since the frame's width seldom divides evenly by the number
            // of columns; the height limits below allow half a pixel.
            if (qAbs(tile->width() - frame->width() / columns) > 1)
                return QStringLiteral("tile %1 wide").arg(tile->width());
            if (tile->height() < theme->getRenderingMinHeight() - 0.5 || tile->height() > theme->getRenderingMaxHeight() + 0.5)
                return QStringLiteral("tile %1 high").arg(tile->height());
        }
        return QStringLiteral("%1 columns").arg(lefts.size());
    };
    QTRY_COMPARE(shown(), QStringLiteral("%1 columns").arg(columns));
    QMetaObject::invokeMethod(m_window, "checkOrientation");
}

// Hiding home takes one page out of the view, 9 becoming 8, and moves the rooms' offset to 0. The
// same index 0 that showed home then shows the first room. The second half switches back and
// checks that all of this returns.
void TestAppCorePages::singleRoomMode()
{
    m_core->setSingleRoomMode(true);
    QCOMPARE(m_core->getRoomMode(), int(AppCore::ROOM_MODE_SINGLEROOM));
    QVERIFY(!m_core->getHomepageVisible());
    QCOMPARE(pageCount(), DemoRooms.size());
    // Back at the home position, which is now the first room.
    QTRY_COMPARE(m_core->getMainSwipeView()->property("currentIndex").toInt(), 0);
    QVERIFY(m_core->isCurrentSingleRoomPage());
    QCOMPARE(m_core->getCurrentRoomId(), DemoRooms.first());
    // The home page itself stays in the list and visible.
    QVERIFY(pages().at(2)->property("pageVisibility").toBool());
    // The room's own tile is hidden on its page in single-room mode.
    QTRY_VERIFY(!tiles(roomPage(QStringLiteral("1"))).first()->isVisible());

    m_core->setSingleRoomMode(false);
    QVERIFY(m_core->getHomepageVisible());
    QCOMPARE(pageCount(), 1 + DemoRooms.size());
    QTRY_VERIFY(m_core->isCurrentHomepage());
    QTRY_VERIFY(tiles(roomPage(QStringLiteral("1"))).first()->isVisible());
}

void TestAppCorePages::favourites()
{
    DbMan *db = DbMan::getInstance();
    Favorites *favorites = db->getFavorites();
    QVERIFY(favorites);
    QObject *favouritesPage = pages().at(1);
    QCOMPARE(favorites->pagePtr.data(), favouritesPage);
    QSignalSpy visible(m_core.get(), &AppCore::favoritesVisibleChanged);

    // The first favourite makes the page appear: the view then counts 2 + 8 = 10 pages, and home
    // moves from offset 0 to 1. The signal count of 1 shows that the visibility changed once and
    // did not flicker.
    m_core->favoritesAdd(elements()->getElement(QStringLiteral("101")));
    QCOMPARE(favorites->getElement_list(), QStringList{"101"});
    QCOMPARE(tileIds(favouritesPage), QStringList{"101"});
    QVERIFY(m_core->getFavoritesVisible());
    QCOMPARE(visible.count(), 1);
    QCOMPARE(pageCount(), 2 + DemoRooms.size());
    QCOMPARE(m_core->getPageOffset(AppCore::PAGE_OFFSET_HOME), 1);
    QVERIFY(db->isFavorite(QStringLiteral("101")));

    // The favourites page current: removing the last favourite moves on
    // to the next page before the page hides.
    m_core->gotoPage(0);
    QVERIFY(m_core->isCurrentFavoritepage());
    QVERIFY(m_frame->property("mainAdminBtnAddDisabled").toBool());
    m_core->favoritesRemove(elements()->getElement(QStringLiteral("101")));
    QVERIFY(favorites->getElement_list().isEmpty());
    // The list empties at once, but the tile may take a moment to leave its page, so only the tile
    // is waited for.
    QTRY_VERIFY(tileIds(favouritesPage).isEmpty());
    QVERIFY(!m_core->getFavoritesVisible());
    QVERIFY(!favouritesPage->property("pageVisibility").toBool());
    QCOMPARE(pageCount(), 1 + DemoRooms.size());
    QTRY_VERIFY(m_core->isCurrentHomepage());
}

void TestAppCorePages::favouritesLimit()
{
    Favorites *favorites = DbMan::getInstance()->getFavorites();
    // The list is filled through its setter, with one key repeated up to the limit, since only its
    // length matters here. Adding "102", which is not in it, is then refused because of the limit
    // and not as a duplicate.
    QStringList full;
    for (int i = 0; i < Info::getLimitFavorites(); ++i)
        full.append(QStringLiteral("101"));
    favorites->setElement_list(full);
    m_core->favoritesAdd(elements()->getElement(QStringLiteral("102")));
    QCOMPARE(favorites->getElement_list().size(), Info::getLimitFavorites());
    QCOMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->property("dlgText").toString(),
             QStringLiteral("Max. amount of %1 favorites already reached!").arg(Info::getLimitFavorites()));
    // Emptied again, so that the following tests start without favourites.
    favorites->setElement_list(QStringList());
}

void TestAppCorePages::dropWithinRoom()
{
    m_core->gotoRoom(QStringLiteral("1"));
    QObject *page = roomPage(QStringLiteral("1"));
    QQuickItem *dragged = tileOf(page, QStringLiteral("104"));
    QQuickItem *target = tileOf(page, QStringLiteral("102"));
    QVERIFY(dragged && target);
    // "102" is not the first tile, so once the grid is laid out it can't be at 0, 0. Before that
    // its centre would be the wrong place to drop on.
    QTRY_VERIFY(target->x() > 0 || target->y() > 0);
    auto *grid = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    // dropElement() takes the position in the coordinates of the item passed last, so the target's
    // centre is mapped into the grid.
    const QPointF centre = target->mapToItem(grid, QPointF(target->width() / 2, target->height() / 2));
    m_core->dropElement(dragged, centre.x(), centre.y(), grid);

    // The dragged key takes the target's place and the target moves on: "104" dropped on "102"
    // comes between "101" and "102", and from "105" on nothing changes. The new order stays until
    // the demo is loaded again.
    const QStringList expected{"101", "104", "102", "103", "105", "106", "107", "108"};
    auto *room = qobject_cast<psoe_room *>(elements()->getElement(QStringLiteral("1")));
    QTRY_COMPARE(room->getElement_list(), expected);
    // The page follows the database's report, tiles kept, none rebuilt.
    QTRY_COMPARE(tileIds(page), QStringList{"1"} + expected);
    QCOMPARE(tileOf(page, QStringLiteral("104")), dragged);
    QCOMPARE(pages().size(), 3 + DemoRooms.size());
}

// On the home page a drop moves a whole room. "3" dropped on "1" becomes the first room, and the
// tiles, the room list and the pages have to take the same order.
void TestAppCorePages::dropRoomOnHome()
{
    QMetaObject::invokeMethod(m_frame, "gotoHome");
    QTRY_VERIFY(m_core->isCurrentHomepage());
    QObject *home = pages().at(2);
    // Kept to show that the page is moved and not rebuilt: after the drop the same object is at
    // index 3, the first place after the fixed pages.
    QObject *page3 = roomPage(QStringLiteral("3"));
    QQuickItem *dragged = tileOf(home, QStringLiteral("3"));
    QQuickItem *target = tileOf(home, QStringLiteral("1"));
    auto *grid = home->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    const QPointF centre = target->mapToItem(grid, QPointF(target->width() / 2, target->height() / 2));
    m_core->dropElement(dragged, centre.x(), centre.y(), grid);

    const QStringList expected{"3", "1", "2", "4", "5", "6", "7", "8"};
    QTRY_COMPARE(m_core->getRooms(), expected);
    QTRY_COMPARE(tileIds(home), expected);
    // The room's page moved with it, the same page object.
    QCOMPARE(pages().at(3), page3);
    QStringList order;
    for (int i = 3; i < pages().size(); ++i)
        order.append(pages().at(i)->property("room_id").toString());
    QCOMPARE(order, expected);
    m_core->gotoRoom(QStringLiteral("3"));
    QCOMPARE(m_core->getMainSwipeView()->property("currentIndex").toInt(), m_core->getPageOffset(AppCore::PAGE_OFFSET_ROOMS));

    // Back to the demo's order.
    auto stack = elements()->getPage_stack();
    stack.insert(QStringLiteral("0"), DemoRooms);
    QVERIFY(elements()->request_set_pagestack(stack));
    QTRY_COMPARE(tileIds(home), DemoRooms);
}

void TestAppCorePages::dropRefused_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target"); // empty: empty space
    QTest::newRow("onto empty space") << "2" << "201" << "";
    QTest::newRow("onto itself") << "2" << "201" << "201";
    // The room's own tile heads its page, so it can be hit by a drop, but it is no element of the
    // room's list and can't give up its place there.
    QTest::newRow("onto the room outside home") << "2" << "202" << "2";
}

void TestAppCorePages::dropRefused()
{
    QFETCH(QString, room);
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    m_core->gotoRoom(room);
    QObject *page = roomPage(room);
    auto *grid = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    QQuickItem *tile = tileOf(page, dragged);
    // A point 500 beyond the grid's right and lower edge hits no tile; it stays in use when the
    // row names no target.
    QPointF at(grid->width() + 500, grid->height() + 500);
    if (!target.isEmpty()) {
        QQuickItem *on = tileOf(page, target);
        at = on->mapToItem(grid, QPointF(on->width() / 2, on->height() / 2));
    }
    const QStringList before = tileIds(page);
    // Requests of the case before have left first.
    settle();
    // Everything sent to the network manager passes this signal, so a refused drop has to leave
    // the spy empty even after settling. The topics are collected only to name an unwanted request
    // in the failure text.
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    m_core->dropElement(tile, at.x(), at.y(), grid);
    settle();
    QStringList topics;
    for (const QList<QVariant> &packet : qAsConst(published))
        topics << packet.at(0).toJsonObject().value(QStringLiteral("topic")).toString();
    QVERIFY2(topics.isEmpty(), qPrintable(topics.join(QLatin1Char(' '))));
    QCOMPARE(tileIds(page), before);
}

void TestAppCorePages::dropFavourites()
{
    Favorites *favorites = DbMan::getInstance()->getFavorites();
    for (const char *key : {"101", "102", "103"})
        m_core->favoritesAdd(elements()->getElement(QLatin1String(key)));
    m_core->gotoPage(0);
    QVERIFY(m_core->isCurrentFavoritepage());
    QObject *page = pages().at(1);
    QCOMPARE(tileIds(page), (QStringList{"101", "102", "103"}));
    auto *grid = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid"));
    QQuickItem *target = tileOf(page, QStringLiteral("101"));
    // The third tile has left the origin only when the grid is laid out, so from then on the
    // positions can be used for the drop.
    QTRY_VERIFY(tileOf(page, QStringLiteral("103"))->x() > 0 || tileOf(page, QStringLiteral("103"))->y() > 0);
    const QPointF centre = target->mapToItem(grid, QPointF(target->width() / 2, target->height() / 2));
    // The favourites are kept outside the project database: "103" dropped on "101" has to give
    // 103, 101, 102 directly after the call, and nothing may be published, not even later.
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    m_core->dropElement(tileOf(page, QStringLiteral("103")), centre.x(), centre.y(), grid);
    // At once, without a database request.
    QCOMPARE(favorites->getElement_list(), (QStringList{"103", "101", "102"}));
    QCOMPARE(tileIds(page), (QStringList{"103", "101", "102"}));
    settle();
    QCOMPARE(published.count(), 0);
    for (const char *key : {"101", "102", "103"})
        m_core->favoritesRemove(elements()->getElement(QLatin1String(key)));
    QVERIFY(!m_core->getFavoritesVisible());
}

// An empty room argument keeps the copy in the origin's rooms; a given one puts it into that room
// only. The new key is returned at once, but the element is in the store only after the round
// trip, so each lookup by key is waited for.
void TestAppCorePages::copyElement()
{
    ps_object_element_t *origin = elements()->getElement(QStringLiteral("201"));
    const int before = elements()->getElementsCount();
    const QString key = m_core->copyElement(QStringLiteral("201"), QString());
    QVERIFY(!key.isEmpty());
    QTRY_VERIFY(elements()->getElement(key));
    ps_object_element_t *copy = elements()->getElement(key);
    QCOMPARE(copy->getName(), QStringLiteral("copy-") + origin->getName());
    QCOMPARE(copy->getRooms(), origin->getRooms());
    QCOMPARE(copy->getTypeIndex(), origin->getTypeIndex());
    QCOMPARE(elements()->getElementsCount(), before + 1);
    // The room lists the copy and its page shows it, without a rebuild.
    QObject *page = roomPage(QStringLiteral("2"));
    QTRY_VERIFY(tileOf(page, key));
    QCOMPARE(pages().size(), 3 + DemoRooms.size());

    // Into another room.
    const QString moved = m_core->copyElement(QStringLiteral("201"), QStringLiteral("3"));
    QTRY_VERIFY(elements()->getElement(moved));
    QCOMPARE(elements()->getElement(moved)->getRooms(), QStringList{"3"});

    // A missing origin: nothing.
    QCOMPARE(m_core->copyElement(QStringLiteral("no such"), QString()), QString());

    // Both copies are deleted, so the count returns to its start and the demo needn't be loaded
    // again.
    QVERIFY(elements()->request_delete_element(key));
    QVERIFY(elements()->request_delete_element(moved));
    QTRY_VERIFY(!tileOf(page, key));
    QTRY_COMPARE(elements()->getElementsCount(), before);
}

// A sequence's copy runs a scenario of its own, made from the origin's
// steps; a KNX scene's copy has none.
void TestAppCorePages::copySequence()
{
    auto *origin = qobject_cast<psoe_scenario *>(elements()->getElement(QStringLiteral("107")));
    QVERIFY(origin);
    ps_object_scenary_t *originScenario = scenarios()->getScenaryByKey(origin->getScenario_id());
    QVERIFY(originScenario);
    // Name and number of steps are taken as values before copying, so the later comparison does
    // not depend on the origin's object.
    const QString originName = originScenario->getName();
    const int steps = originScenario->getObjects().size();
    const int count = scenarios()->getScenaryCount();

    const QString key = m_core->copyElement(QStringLiteral("107"), QString());
    QVERIFY(!key.isEmpty());
    QTRY_VERIFY(elements()->getElement(key));
    auto *copy = qobject_cast<psoe_scenario *>(elements()->getElement(key));
    QVERIFY(copy);
    QCOMPARE(copy->getName(), QStringLiteral("copy-Evening"));
    // Sharing the scenario would make an edit of the copy change the origin as well, so the ids
    // have to differ and the number of scenarios grows by exactly one.
    QVERIFY(copy->getScenario_id() != origin->getScenario_id());
    QTRY_VERIFY(scenarios()->getScenaryByKey(copy->getScenario_id()));
    ps_object_scenary_t *scenario = scenarios()->getScenaryByKey(copy->getScenario_id());
    QCOMPARE(scenario->getName(), copy->getName());
    QCOMPARE(scenario->getObjects().size(), steps);
    QCOMPARE(scenarios()->getScenaryCount(), count + 1);
    QCOMPARE(scenarios()->getScenaryByKey(origin->getScenario_id())->getName(), originName);
    QTRY_VERIFY(tileOf(roomPage(QStringLiteral("1")), key));

    const QString scene = m_core->copyElement(QStringLiteral("108"), QString());
    QVERIFY(!scene.isEmpty());
    QTRY_VERIFY(elements()->getElement(scene));
    QVERIFY(elements()->getElement(scene)->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO));
    // A scenario that should not appear can't be waited for. The pending work is settled first,
    // and only then does an unchanged count prove something.
    settle();
    QCOMPARE(scenarios()->getScenaryCount(), count + 1);
    loadDemo();
}

// A thermo logic's copy runs a thermostat of its own; in BAOS mode with
// datapoints of its own.
void TestAppCorePages::copyThermoLogic()
{
    auto *origin = qobject_cast<psoe_thermo_logic *>(elements()->getElement(QStringLiteral("303")));
    QVERIFY(origin);
    // getCopyByKey() hands out an object that the caller has to delete, therefore the unique_ptr.
    // This copy is the origin's state before the action; comparing it with a second one afterwards
    // shows that the origin was not touched.
    std::unique_ptr<ps_object_thermostat_t> before(thermostats()->getCopyByKey(origin->getThermo_id(), true));
    QVERIFY(before);

    const QString key = m_core->copyElement(QStringLiteral("303"), QString());
    QVERIFY(!key.isEmpty());
    QTRY_VERIFY(elements()->getElement(key));
    auto *copy = qobject_cast<psoe_thermo_logic *>(elements()->getElement(key));
    QVERIFY(copy);
    QCOMPARE(copy->getName(), QStringLiteral("copy-Heating"));
    QVERIFY(!copy->getThermo_id().isEmpty());
    QVERIFY(copy->getThermo_id() != origin->getThermo_id());
    // Each poll makes a new copy, and the temporary unique_ptr frees it again; a missing
    // thermostat gives null and the poll goes on.
    QTRY_VERIFY(std::unique_ptr<ps_object_thermostat_t>(thermostats()->getCopyByKey(copy->getThermo_id(), true)));
    std::unique_ptr<ps_object_thermostat_t> thermostat(thermostats()->getCopyByKey(copy->getThermo_id(), true));
    QCOMPARE(thermostat->getName(), copy->getName());
    std::unique_ptr<ps_object_thermostat_t> after(thermostats()->getCopyByKey(origin->getThermo_id(), true));
    QVERIFY(after->compare(before.get()));
    // Only the BAOS mode gives the copy datapoints of its own. Each id of the copy is looked up
    // among all ids of the origin, so a single shared datapoint fails the test, whatever function
    // it serves.
    if (Info::getAppKnxBaosMode()) {
        const QString actual = thermostat->getThermo()->getIdActual();
        QVERIFY(!actual.isEmpty());
        QVERIFY(actual != before->getThermo()->getIdActual());
        for (const QVariant &id : thermostat->getThermo()->getIds())
            QVERIFY2(!before->getThermo()->getIds().values().contains(id), qPrintable(id.toString()));
    }
    loadDemo();
}

void TestAppCorePages::copyRoom_data()
{
    QTest::addColumn<QString>("room");
    QTest::newRow("switches and shutters") << "7";
    QTest::newRow("with a thermo logic and a sequence") << "3";
}

void TestAppCorePages::copyRoom()
{
    QFETCH(QString, room);
    const int before = elements()->getElementsCount();
    auto *origin = qobject_cast<psoe_room *>(elements()->getElement(room));
    const QString name = QStringLiteral("copy-") + origin->getName();
    m_core->copyRoom(room);
    // getElementsCount() leaves rooms out, so the count grows by the room's elements only and the
    // copied room does not add one.
    QTRY_COMPARE(elements()->getElementsCount(), before + origin->getElement_list().size());
    psoe_room *copy = nullptr;
    // The copied room is looked up by its expected name, and its key is then taken from the object
    // found.
    for (ps_object_element_t *element : elements()->getObjects_list())
        if (element->getName() == name)
            copy = qobject_cast<psoe_room *>(element);
    QVERIFY(copy);
    QTRY_COMPARE(copy->getElement_list().size(), origin->getElement_list().size());
    // The copies have to keep the origin's order, so both lists are walked with one index; each
    // copy belongs to the new room alone.
    for (int i = 0; i < copy->getElement_list().size(); ++i) {
        ps_object_element_t *element = elements()->getElement(copy->getElement_list().at(i));
        QCOMPARE(element->getRooms(), QStringList{copy->getId()});
        QCOMPARE(element->getName(), QStringLiteral("copy-") + elements()->getElement(origin->getElement_list().at(i))->getName());
    }
    // Shown at the end of the rooms, with its page; no box.
    QTRY_COMPARE(m_core->getRooms(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", copy->getId()}));
    QTRY_VERIFY(roomPage(copy->getId()));
    QTRY_COMPARE(tileIds(roomPage(copy->getId())), QStringList{copy->getId()} + copy->getElement_list());
    QVERIFY(boxes().isEmpty());
    QTRY_VERIFY(!m_window->findChild<QObject *>("loadingScreen")->property("visible").toBool());
    loadDemo();
}

void TestAppCorePages::checkElementConfig_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("refusal");

    const QString thermostat = QStringLiteral("Invalid thermostat id; please correct and retry");
    const QString sequence = QStringLiteral("Invalid sequence id; please correct and retry");
    const QString function = QStringLiteral("No function linked to a datapoint; please correct and retry");
    // An empty property leaves the element as the demo has it, and an empty refusal means that the
    // configuration has to be accepted. The other rows change just one property, so the refusal
    // can come from nothing else.
    QTest::newRow("thermo logic") << "303" << "" << QVariant() << "";
    QTest::newRow("thermo logic of an unknown thermostat") << "403" << "thermo_id" << QVariant("99") << thermostat;
    QTest::newRow("thermo logic without thermostat") << "303" << "thermo_id" << QVariant("") << thermostat;
    QTest::newRow("sequence") << "305" << "" << QVariant() << "";
    QTest::newRow("sequence of an unknown scenario") << "107" << "scenario_id" << QVariant("99") << sequence;
    QTest::newRow("sequence without scenario") << "305" << "scenario_id" << QVariant("") << sequence;
    QTest::newRow("KNX scene") << "108" << "" << QVariant() << "";
    QTest::newRow("KNX scene without function") << "108" << "function_map" << QVariant(QVariantMap()) << function;
    QTest::newRow("switch without function") << "101" << "function_map" << QVariant(QVariantMap()) << function;
}

void TestAppCorePages::checkElementConfig()
{
    QFETCH(QString, key);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, refusal);
    // Works on an object of its own made from the stored element, so the wrong value never gets
    // into the store and no reload is needed.
    std::unique_ptr<ps_object_element_t> element(elements()->createElementFrom(elements()->getElement(key)));
    QVERIFY(element);
    if (!property.isEmpty())
        QVERIFY(element->setProperty(qPrintable(property), value));
    QCOMPARE(m_core->checkElementConfig(element.get()), refusal.isEmpty());
    if (refusal.isEmpty()) {
        // A box may open a little later than the call returns; settling first makes sure that none
        // is still on its way.
        settle();
        QVERIFY(boxes().isEmpty());
        return;
    }
    QTRY_COMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->property("dlgText").toString(), QStringLiteral("Invalid configuration!"));
    QCOMPARE(boxes().first()->property("informativeText").toString(), refusal);
    QVERIFY(!m_core->checkElementConfig(nullptr));
}

void TestAppCorePages::deleteElement()
{
    QObject *page = roomPage(QStringLiteral("4"));
    Favorites *favorites = DbMan::getInstance()->getFavorites();
    m_core->favoritesAdd(elements()->getElement(QStringLiteral("405")));
    // A QPointer turns null when the tile is destroyed, which is what the test waits for; a plain
    // pointer would be left dangling.
    QPointer<QQuickItem> tile = tileOf(page, QStringLiteral("405"));
    QVERIFY(tile);
    QVERIFY(elements()->request_delete_element(QStringLiteral("405")));
    // The tile fades and goes; the favourite goes with the element.
    QTRY_VERIFY(tile.isNull());
    QVERIFY(!tileIds(page).contains(QStringLiteral("405")));
    QVERIFY(!favorites->getElement_list().contains(QStringLiteral("405")));
    QVERIFY(!m_core->getFavoritesVisible());
    QTRY_VERIFY(!elements()->getElement(QStringLiteral("405")));
    QCOMPARE(pages().size(), 3 + DemoRooms.size());
    // The demo comes back for the next tests.
    loadDemo();
}

void TestAppCorePages::deleteRoom()
{
    QObject *loading = m_window->findChild<QObject *>("loadingScreen");
    // Shows the loading screen before the request goes out. It has to disappear again once the
    // deletion is confirmed, which the test awaits below.
    m_core->start_timer_room_deletion(QStringLiteral("7"));
    QVERIFY(loading->property("visible").toBool());
    QVERIFY(elements()->request_delete_element(QStringLiteral("7")));
    // Seven rooms are left, so the page list shrinks from 3 + 8 = 11 to 3 + 7 = 10. Room list,
    // home tiles and pages may each follow at a different moment, so each has its own wait.
    const QStringList rest{"1", "2", "3", "4", "5", "6", "8"};
    QTRY_COMPARE(m_core->getRooms(), rest);
    QTRY_COMPARE(tileIds(pages().at(2)), rest);
    QTRY_COMPARE(pages().size(), 3 + rest.size());
    // The confirmation ends the wait at once.
    QTRY_VERIFY(!loading->property("visible").toBool());
    QTRY_VERIFY(!roomPage(QStringLiteral("7")));
    // The room itself leaves the store once no page shows it.
    QTRY_VERIFY(!elements()->getElement(QStringLiteral("7")));
    loadDemo();
}

void TestAppCorePages::pageStackUpdateWithoutRebuild()
{
    // A new room appended to the page stack: a home tile and a page at the
    // end, filled by the room's own update; the other pages stay.
    const QList<QObject *> before = pages();
    ps_object_element_t *room = elements()->createElementOfType(ps_object_element_t::ELEMENT_TYPE_ROOM);
    room->setProperty("name", QStringLiteral("Attic"));
    const QString key = elements()->request_add_element(room);
    QVERIFY(!key.isEmpty());
    // The room has to be in the store before the page stack names it, as the new page takes its
    // title and tiles from the element.
    QTRY_VERIFY(elements()->getElement(key));
    auto stack = elements()->getPage_stack();
    stack.insert(QStringLiteral("0"), DemoRooms + QStringList{key});
    QVERIFY(elements()->request_set_pagestack(stack));
    QTRY_COMPARE(pages().size(), before.size() + 1);
    // Compares pointers: the first 11 pages are the same objects in the same order, and the new
    // page is only added behind them.
    QCOMPARE(pages().mid(0, before.size()), before);
    QObject *page = pages().last();
    QCOMPARE(page->property("room_id").toString(), key);
    QCOMPARE(page->property("pageTitle").toString(), QStringLiteral("Attic"));
    // A room without elements shows just its own tile.
    QCOMPARE(tileIds(page), QStringList{key});
    QCOMPARE(tileIds(pages().at(2)), DemoRooms + QStringList{key});

    // Removing the last room removes its tile and its page.
    stack.insert(QStringLiteral("0"), DemoRooms);
    QVERIFY(elements()->request_set_pagestack(stack));
    QTRY_COMPARE(pages().size(), before.size());
    QCOMPARE(tileIds(pages().at(2)), DemoRooms);
    // The room is taken out of the page stack first and deleted afterwards, so no page shows it
    // when it goes.
    QVERIFY(elements()->request_delete_element(key));
    settle();
}

void TestAppCorePages::elementReplaced()
{
    // The same key with another type: the tile takes the new object.
    QObject *page = roomPage(QStringLiteral("1"));
    QQuickItem *tile = tileOf(page, QStringLiteral("102"));
    QCOMPARE(elementOf(tile)->getTypeIndex(), int(ps_object_element_t::ELEMENT_TYPE_ONOFF));
    std::unique_ptr<ps_object_element_t> replacement(
        elements()->createElementOfType(ps_object_element_t::ELEMENT_TYPE_3STATE));
    ps_object_element_t *origin = elements()->getElement(QStringLiteral("102"));
    // The replacement takes over key, name and rooms, so the type is the only difference the tile
    // has to cope with.
    replacement->setProperty("id", QStringLiteral("102"));
    replacement->setProperty("name", origin->getName());
    replacement->setProperty("rooms", origin->getRooms());
    QVERIFY(elements()->request_set_element(QStringLiteral("102"), replacement.get()));
    // The tile's element is read anew on each poll, because the stored object is exchanged for
    // another; the tile itself has to stay the same item on the page.
    QTRY_COMPARE(elementOf(tile)->getTypeIndex(), int(ps_object_element_t::ELEMENT_TYPE_3STATE));
    QCOMPARE(tileOf(page, QStringLiteral("102")), tile);
    loadDemo();
}

void TestAppCorePages::detailViews()
{
    QObject *stack = m_frame->findChild<QObject *>("_mainStackView");
    for (ps_object_element_t *element : elements()->getObjects_list()) {
        const int type = element->getTypeIndex();
        const int slot = AppCore::detailViewSlot(type, QStringLiteral("none"));
        // A type can have no slot at all, shown by a negative number, or a slot whose view doesn't
        // exist; in both cases showDetailView() has to return null.
        const bool available = slot >= 0 && m_core->viewObject(slot);
        const QVariant view = m_core->showDetailView(QVariant::fromValue<QObject *>(element), QVariant());
        if (!available) {
            QVERIFY2(view.value<QObject *>() == nullptr, qPrintable(element->getId()));
            // The schedulers show their panorama instead.
            QTRY_VERIFY(!stack->property("busy").toBool());
            QMetaObject::invokeMethod(m_frame, "clearMainStackView");
            continue;
        }
        QObject *shown = view.value<QObject *>();
        QVERIFY2(shown, qPrintable(element->getId()));
        QCOMPARE(shown->property("element").value<QObject *>(), element);
        // The pages themselves are the lowest entry, so one detail view makes a depth of 2, and
        // clearing the stack leads back to 1.
        QCOMPARE(stack->property("depth").toInt(), 2);
        QCOMPARE(stack->property("currentItem").value<QObject *>(), shown);
        QTRY_VERIFY(!stack->property("busy").toBool());
        // Asked for again while it is shown (a second tap that waited):
        // it stays shown, once.
        QCOMPARE(m_core->showDetailView(QVariant::fromValue<QObject *>(element), QVariant()).value<QObject *>(), shown);
        QCOMPARE(stack->property("depth").toInt(), 2);
        QCOMPARE(stack->property("currentItem").value<QObject *>(), shown);
        QMetaObject::invokeMethod(m_frame, "clearMainStackView");
        QCOMPARE(stack->property("depth").toInt(), 1);
    }
    // A room, a page and a placeholder have no detail view.
    for (int type : {int(ps_object_element_t::ELEMENT_TYPE_ROOM), int(ps_object_element_t::ELEMENT_TYPE_PAGE),
                     int(ps_object_element_t::ELEMENT_TYPE_PLACEHOLDER), 10, 15, 16})
        QCOMPARE(AppCore::detailViewSlot(type, QStringLiteral("none")), -1);
    // The selection views of the thermostat and the thermo logic.
    QCOMPARE(AppCore::detailViewSlot(ps_object_element_t::ELEMENT_TYPE_THERMOSTAT, QStringLiteral("DetailModeSelection")),
             int(AppCore::SlotOpmSelection));
    QCOMPARE(AppCore::detailViewSlot(ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC, QStringLiteral("DetailSumWinSelection")),
             int(AppCore::SlotSeasonSelection));
    // A selection name that the type does not have gives -1 and not the type's normal view,
    // whereas a scenario, just below, ignores the name.
    QCOMPARE(AppCore::detailViewSlot(ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC, QStringLiteral("DetailFanModeSelection")), -1);
    QCOMPARE(AppCore::detailViewSlot(ps_object_element_t::ELEMENT_TYPE_SCENARIO, QStringLiteral("anything")),
             int(AppCore::SlotDetailScenario));
}

// Home asked for while a view slides out (back tapped, then home at once):
// the stack goes back to the pages and takes the next view.
void TestAppCorePages::homeWhileAViewLeaves()
{
    QObject *stack = m_frame->findChild<QObject *>("_mainStackView");
    // Two elements whose detail views differ.
    QList<ps_object_element_t *> two;
    QList<int> viewSlots;
    for (ps_object_element_t *element : elements()->getObjects_list()) {
        const int slot = AppCore::detailViewSlot(element->getTypeIndex(), QStringLiteral("none"));
        // The two elements must use different slots. As detailViews() shows, a view that is
        // already on the stack is not pushed a second time, so with one slot the depth would not
        // reach 3.
        if (slot >= 0 && m_core->viewObject(slot) && !viewSlots.contains(slot) && two.size() < 2) {
            two << element;
            viewSlots << slot;
        }
    }
    QCOMPARE(two.size(), 2);
    const auto idle = [stack] { return !stack->property("busy").toBool(); };
    for (ps_object_element_t *element : qAsConst(two)) {
        QVERIFY(m_core->showDetailView(QVariant::fromValue<QObject *>(element), QVariant()).value<QObject *>());
        QTRY_VERIFY(idle());
    }
    // The pages and two detail views.
    QCOMPARE(stack->property("depth").toInt(), 3);

    QVERIFY(QMetaObject::invokeMethod(m_frame, "popTopView"));
    // Makes sure that the pop is still sliding when home is asked for; with an idle stack the test
    // would not meet the case it is meant for.
    QVERIFY(!idle());
    QVERIFY(QMetaObject::invokeMethod(m_frame, "gotoHome"));
    QTRY_VERIFY(idle());
    QCOMPARE(stack->property("depth").toInt(), 1);

    // The first element's view is shown again, which proves that the stack was not left in a state
    // where it ignores or doubles a push.
    QObject *shown = m_core->showDetailView(QVariant::fromValue<QObject *>(two.first()), QVariant()).value<QObject *>();
    QVERIFY(shown);
    QCOMPARE(stack->property("depth").toInt(), 2);
    QCOMPARE(stack->property("currentItem").value<QObject *>(), shown);
    QTRY_VERIFY(idle());
    QMetaObject::invokeMethod(m_frame, "clearMainStackView");
    QCOMPARE(stack->property("depth").toInt(), 1);
}

void TestAppCorePages::reloadDuringReload()
{
    // A second reload while one builds: the build stops at its next test,
    // the interface waits for data again, and the network manager's next
    // reload builds everything.
    QSignalSpy statuses(m_core.get(), &AppCore::appGuiStatusChanged);
    // The timer fires only when events are processed, which happens while the direct call below is
    // building pages, so the second reload falls into the first.
    QTimer::singleShot(0, m_core.get(), &AppCore::reloadDb);
    m_core->reloadDb();
    QTRY_COMPARE(m_core->getAppGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
    // The final ready status would look the same without any interruption. The recorded waiting
    // status in between shows that the first build was really broken off.
    QList<int> seen;
    for (const QList<QVariant> &args : statuses)
        seen.append(args.first().toInt());
    QVERIFY2(seen.contains(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA), qPrintable(QString::number(seen.size())));
    QTRY_COMPARE(pages().size(), 3 + DemoRooms.size());
    QCOMPARE(tileIds(pages().at(2)), DemoRooms);
}

void TestAppCorePages::linkRestartInDemoMode()
{
    // The demo preference on: the link goes down and comes up offline on
    // the demo data, the connectivity model follows, the pages are built.
    UserPref *pref = DbMan::getInstance()->getUser_pref();
    pref->demo_mode = true;
    // Catches the request the core sends by itself. Its arguments have the same order as in
    // loadProject(): mode, demo flag, project index and folder, followed by values that stay false
    // or empty here.
    QSignalSpy initialise(m_core.get(), &AppCore::net_initialize);
    m_core->demo_modeChanged(true);
    QTRY_COMPARE(initialise.count(), 1);
    // The ETS-mode demo, the demo of this build's KNX mode.
    const QList<QVariant> args = initialise.first();
    QCOMPARE(args.at(0).toInt(), int(NetMan::NET_MAN_MODE_OFFLINE));
    QCOMPARE(args.at(1).toBool(), true);
    QCOMPARE(args.at(2).toString(), QStringLiteral("1"));
    QCOMPARE(args.at(3).toString(), Info::getResourceDemoFolder());
    QCOMPARE(args.at(4).toBool(), false);
    QCOMPARE(args.at(5).toString(), QString());
    QCOMPARE(args.at(6).toBool(), false);
    QCOMPARE(m_core->getNetManMode(), int(NetMan::NET_MAN_MODE_OFFLINE));
    QTRY_COMPARE(m_core->getAppGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
    QCOMPARE(m_core->getNetManSync(), int(AppCore::NETMAN_SYNC_IDLE));
    QCOMPARE(DbMan::getInstance()->projectIndex, QStringLiteral("1"));
    QTRY_COMPARE(pages().size(), 3 + DemoRooms.size());
    ConnectivityModel *model = DbMan::getInstance()->getConnectivity();
    QVERIFY(model);
    QTRY_COMPARE(model->getStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_DEMO_MODE));
}

void TestAppCorePages::guiStatusRules()
{
    // The statuses are set by hand, without taking the link down, to test the core's own rules one
    // at a time.
    QSignalSpy statuses(m_core.get(), &AppCore::appGuiStatusChanged);
    // With the link initialised, "interface built" means waiting for data.
    m_core->onNetManagerStatusChanged(NetMan::NET_MAN_STATUS_INITIALIZED);
    // Set up before the status is changed, to show that the core goes on to wait for data and does
    // not ask for the link to be taken down.
    QSignalSpy uninit(m_core.get(), &AppCore::net_uninitialize);
    m_core->setAppGuiStatus(NetMan::APP_GUI_STATUS_INITIALIZED);
    QCOMPARE(m_core->getAppGuiStatus(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));
    QCOMPARE(uninit.count(), 0);
    // An unknown status stores nothing and repeats the current one.
    m_core->setAppGuiStatus(9);
    QCOMPARE(m_core->getAppGuiStatus(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));
    QCOMPARE(statuses.last().first().toInt(), int(NetMan::APP_GUI_STATUS_WAIT_FOR_DATA));
    // Uninitialised without a reload pending only idles the synchroniser.
    m_core->setNetManSync(AppCore::NETMAN_SYNC_WAIT_NETMAN_UNINIT);
    m_core->onNetManagerStatusChanged(NetMan::NET_MAN_STATUS_UNINITIALIZED);
    QCOMPARE(m_core->getNetManSync(), int(AppCore::NETMAN_SYNC_IDLE));
    QTRY_COMPARE(m_core->getAppGuiStatus(), int(NetMan::APP_GUI_STATUS_READY));
}

void TestAppCorePages::maximalProjectShowsFirst300()
{
    // One element more than the product allows: the first 300 show, the
    // rest stays stored (nothing is deleted), one box says so.
    expect(QStringLiteral("Max. amount of allowed elements reached!"));
    // The maximal project has no free BAOS index for the extra element's datapoints.
    expect(QStringLiteral("Maximal BAOS index overflow"));
    // Installed before the load, so that deletions requested while the pages are being built are
    // seen too.
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    loadMaximal(1);
    QCOMPARE(elements()->getElementsCount(), Info::getLimitElements() + 1);
    int shown = 0;
    // The three fixed pages are skipped, and one tile is taken off each room page for the room
    // itself. Of the 301 stored elements exactly 300 remain.
    for (int i = 3; i < pages().size(); ++i)
        shown += tiles(pages().at(i)).size() - 1;
    QCOMPARE(shown, Info::getLimitElements());
    QCOMPARE(pages().size(), 3 + MaximalProject::Rooms);
    QTRY_COMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->property("dlgText").toString(), QStringLiteral("Max. amount of allowed elements reached!"));
    QCOMPARE(boxes().first()->property("informativeText").toString(),
             QStringLiteral("Only first 300 elements will be considered"));
    settle();
    // No element was deleted: no request without a payload.
    for (const QList<QVariant> &args : published) {
        const QJsonObject packet = args.first().toJsonObject();
        // A payload that is missing, null or an empty object counts as a deletion when the topic
        // names an entry of the object list, so all of these forms are looked for.
        const QJsonValue payload = packet.value(QStringLiteral("payload"));
        QVERIFY2(!(packet.value(QStringLiteral("topic")).toString().contains(QStringLiteral("objects_list/"))
                   && (payload.isNull() || payload.isUndefined() || (payload.isObject() && payload.toObject().isEmpty()))),
                 qPrintable(QJsonDocument(packet).toJson(QJsonDocument::Compact)));
    }
    // Asked again after settling: the surplus element is still stored and was only left out of the
    // view.
    QCOMPARE(elements()->getElementsCount(), Info::getLimitElements() + 1);
}

void TestAppCorePages::copyRoomAtTheLimit_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("copied");
    // The project is loaded with exactly 300 elements. Without deletions nothing fits and an empty
    // room is copied; after 4 deletions 296 are left, so 4 copies fit and the count is back at
    // 300.
    QTest::newRow("300 elements: the empty room only") << 0 << 0;
    QTest::newRow("296 elements: four of them") << 4 << 4;
}

void TestAppCorePages::copyRoomAtTheLimit()
{
    QFETCH(int, deleted);
    QFETCH(int, copied);
    expect(QStringLiteral("Max. amount (300) of allowed elements reached!"));
    // The element limit, not the BAOS indexes the maximal project has used
    // up: copies go the plain way here.
    BaosElementRoad::setFactory(nullptr);
    // Under load the copied room's list may come before a copy's own report.
    expect(QStringLiteral("skipping append missing element"));
    // The factory is shared by the whole program. Its return is left to a destructor, so it also
    // happens when a failing check leaves the test early.
    struct RoadBack
    {
        ~RoadBack() { BaosElementRoad::setFactory([] { return std::make_unique<baos_element_creation_t>(); }); }
    } roadBack;
    loadMaximal(0);
    // Boxes from loading are removed, so the single box expected further down can only come from
    // the copy.
    closeBoxes();
    const QString firstRoom = m_core->getRooms().first();
    // Elements are deleted from the last room, so the first room, which is copied, keeps its full
    // list.
    const QString lastRoom = m_core->getRooms().last();
    const QStringList last = qobject_cast<psoe_room *>(elements()->getElement(lastRoom))->getElement_list();
    for (int i = 0; i < deleted; ++i)
        QVERIFY(elements()->request_delete_element(last.at(i)));
    // The copy starts only when the deletions have arrived in the store, as the free places are
    // reckoned from the current count.
    QTRY_COMPARE(elements()->getElementsCount(), Info::getLimitElements() - deleted);
    auto *origin = qobject_cast<psoe_room *>(elements()->getElement(firstRoom));
    m_core->copyRoom(firstRoom);
    QTRY_COMPARE(boxes().size(), 1);
    QCOMPARE(boxes().first()->property("dlgText").toString(), QStringLiteral("Max. amount (300) of allowed elements reached!"));
    QCOMPARE(boxes().first()->property("informativeText").toString(),
             QStringLiteral("Only first %1 elements copied").arg(copied));
    QTRY_COMPARE(elements()->getElementsCount(), Info::getLimitElements() - deleted + copied);
    const QString name = QStringLiteral("copy-") + origin->getName();
    // The room is looked for by name over all objects, because it has to exist even when not one
    // of its elements could be copied.
    const auto roomCopied = [&] {
        const auto all = elements()->getObjects_list();
        return std::any_of(all.cbegin(), all.cend(), [&](ps_object_element_t *e) { return e->getName() == name; });
    };
    QTRY_VERIFY(roomCopied());
    // The copy is stored on the main page, at its end, not lost beside it.
    QTRY_COMPARE(m_core->getRooms().size(), MaximalProject::Rooms + 1);
}

QTEST_MAIN(TestAppCorePages)
#include "tst_appcore_pages.moc"
