// Building the runtime view's pages from the element store: all at
// once, then the tiles of the room pages a page at a time.

#include "AppCore.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Favorites.h"
#include "Info.h"
#include "RoomBroadcast.h"
#include "classlogs.h"
#include "persistent/dbs/ps_elements_t.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QTimer>

using namespace utility::logs;
using database::persistent::objects::map_stringlist;

namespace {

// QQuickLoader::Status
constexpr int LoaderLoading = 2;

} // namespace

// Asked between the steps of buildPages, since a handled event can request the abort. When true it
// has already released the loading screen's reload lock, so the caller must return without
// releasing it again.
bool AppCore::buildAbortRequested()
{
    if (!reloadAbortRequested)
        return false;
    hideLoadingScreen(LSLID_LOCK_RELOAD_DATA);
    return true;
}

// Returns the content and header loaders of the tiles that fall into the visible part of the page.
// With 3 columns, rows 100 high, contentY 150 and a frame height of 200, the view spans 150 to
// 350. Rows 1, 2 and 3, counted from 0, touch it, so the visible tiles 3 to 11 count.
QList<QObject *> AppCore::shownTileLoaders(QObject *page)
{
    QList<QObject *> loaders;
    QQuickItem *grid = pageGrid(page);
    if (!grid)
        return loaders;
    // The rows the page's frame shows: the grid places its visible tiles
    // row by row, `columns` to a row, each row `rendering_height` high.
    // Without a laid-out frame every tile counts.
    const auto *frame = page->findChild<QQuickItem *>(QStringLiteral("Control_Page_frame"));
    const int columns = grid->property("columns").toInt();
    const qreal rowHeight = grid->property("rendering_height").toReal();
    const qreal viewTop = frame ? frame->property("contentY").toReal() : 0;
    const qreal viewBottom = frame ? viewTop + frame->height() : 0;
    // Also guards the division by columns below.
    const bool rowsKnown = frame && columns > 0 && rowHeight > 0 && viewBottom > viewTop;
    int placed = 0;
    const QList<QQuickItem *> tiles = grid->childItems();
    for (QQuickItem *tile : tiles) {
        if (rowsKnown) {
            // Hidden tiles take no place in the grid, so they must not advance placed; otherwise
            // the tiles after them would be put into the wrong row.
            if (!tile->isVisible())
                continue;
            // The integer division gives the row: with 3 columns the tile placed as number 7 lies
            // in row 2.
            const qreal top = (placed++ / columns) * rowHeight;
            if (top >= viewBottom || top + rowHeight <= viewTop)
                continue;
        }
        for (QObject *child : tile->children()) {
            const QString name = child->objectName();
            if (name == QLatin1String("renderingContent") || name == QLatin1String("renderingHeader"))
                loaders.append(child);
        }
    }
    return loaders;
}

// Tells whether the visible tiles still have something to load. A page without a grid or without a
// tilesActive property has nothing to wait for and counts as done.
bool AppCore::pageDocumentsLoading(QObject *page)
{
    const QVariant active = page ? page->property("tilesActive") : QVariant();
    if (!pageGrid(page) || !active.isValid())
        return false;
    // The tiles are not switched on yet, so their loaders have still to begin; that counts as
    // loading.
    if (!active.toBool())
        return true;
    for (QObject *loader : shownTileLoaders(page)) {
        // Only the loading state holds the page up. A loader that failed or has no source does
        // not, so a broken tile cannot stall the wait.
        if (loader->property("status").toInt() == LoaderLoading)
            return true;
    }
    return false;
}

// Returns when the tiles in view are loaded, the time is up, an abort is requested, or the swipe
// view or its current page is gone. The page is read anew in each round, as the events handled may
// change it.
void AppCore::waitForShownPage(int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (mainSwipeView && !reloadAbortRequested && timer.elapsed() <= limitMs) {
        QObject *page = mainSwipeView->property("currentItem").value<QObject *>();
        if (!page)
            return;
        // The tiles shown are finished at once: the incubation controller
        // takes the newest objects first, which are the page's last tiles.
        // A loader made synchronous completes its loading there and then.
        // The tiles below the frame go on loading after the room is shown.
        for (QObject *loader : shownTileLoaders(page)) {
            if (loader->property("status").toInt() == LoaderLoading) {
                loader->setProperty("asynchronous", false);
                loader->setProperty("asynchronous", true);
            }
        }
        if (!pageDocumentsLoading(page))
            return;
        // Lets tilesActive and newly started loaders make progress; without it the loop would spin
        // on the same state until the limit.
        processEventsAndIncubate();
    }
}

// Makes the plugins, favourites and home pages with their tiles, then one page per room without
// tiles. Each room's elements are noted in pendingPages and built later by buildPendingPage.
// Events run in between, so the build can be aborted; the pages made so far are then handed to
// setSwipepages, where clearPages finds them.
void AppCore::buildPages()
{
    // Entries left from an earlier build refer to pages that are being replaced.
    pendingPages.clear();
    // Off while pages and tiles come into being; it is enabled again, followed by a check of all
    // rooms, once the page list is complete.
    if (RoomBroadcast *broadcast = RoomBroadcast::getInstance())
        broadcast->disable();

    if (!mainSwipeView) {
        mainSwipeView = createFromSlot(SlotSwipeView);
        if (!mainSwipeView)
            LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Swipe view could not be created"));
    }
    if (buildAbortRequested())
        return;

    DbMan *db = databaseManager();
    ElementStore *elements = db->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    // The list under "0" holds the keys of the rooms in page order. If it is missing, the loop
    // still makes the three fixed pages.
    const QStringList rooms = stack.value(QStringLiteral("0"));
    waitForComponentReady(componentSlots[SlotPage], ComponentWaitMs);
    setSwipepages(QList<QObject *>());

    const int limit = Info::getLimitElements();
    const int limitEventsEvery = 25;
    bool limitReached = false;
    int placed = 0;
    QList<QObject *> pages;

    // Negative numbers stand for the fixed pages: -3 plugins, -2 favourites, -1 home. From 0 on, i
    // is the index into rooms.
    for (int i = -3; i < rooms.size(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (buildAbortRequested()) {
            setSwipepages(pages);
            return;
        }
        QObject *page = createPage();
        if (!page)
            continue;
        // A starting value for each page; the other branches put their own name in its place where
        // they have one.
        page->setProperty("pageTitle", tr("Plugins", "Visualization::Label - Plugins page title"));

        if (i == -3) {
            pluginsPage = page;
            checkPluginsPageVisibility();
            auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(QStringLiteral("sys_plugin"))) : nullptr;
            if (room) {
                room->setPagePtr(page);
                page->setProperty("design", elements->checkRoomDesignOverride(room->getDesign()));
            }
            // Without the room there are no keys, so the loop below runs only when both room and
            // elements exist.
            const QStringList keys = room ? room->getElement_list() : QStringList();
            if (keys.isEmpty()) {
                pluginspageVisible = false;
                emit pluginspageVisibleChanged(false);
            } else {
                for (int k = 0; k < keys.size(); ++k) {
                    ps_object_element_t *element = elements->getElement(keys.at(k));
                    if (!element)
                        continue;
                    createElementTile(element, page, room->getDesign());
                    // The first visible element is enough to show the page, and the test on
                    // pluginspageVisible keeps the others from announcing it again.
                    if (!pluginspageVisible && element->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE)) {
                        pluginspageVisible = true;
                        emit pluginspageVisibleChanged(true);
                    }
                    if (k == limitEventsEvery - 1) {
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                        if (buildAbortRequested()) {
                            pages.append(page);
                            setSwipepages(pages);
                            return;
                        }
                    }
                }
            }
            pages.append(page);
            emit pluginspageVisibleChanged(pluginspageVisible);
        } else if (i == -2) {
            Favorites *favorites = db->getFavorites();
            const QStringList keys = favorites ? favorites->getElement_list() : QStringList();
            if (favorites) {
                favorites->pagePtr = page;
                page->setProperty("pageTitle", favorites->getName());
                page->setProperty("design", favorites->getDesign());
            }
            if (!keys.isEmpty()) {
                setFavoritesVisible(true);
                for (int k = 0; k < keys.size(); ++k) {
                    ps_object_element_t *element = elements ? elements->getElement(keys.at(k)) : nullptr;
                    if (element)
                        createElementTile(element, page, favorites->getDesign());
                    if (k == limitEventsEvery - 1) {
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                        if (buildAbortRequested()) {
                            pages.append(page);
                            setSwipepages(pages);
                            return;
                        }
                    }
                }
            } else {
                setFavoritesVisible(false);
                page->setProperty("pageVisibility", false);
            }
            // Added even when hidden, so the home page keeps its place behind it.
            pages.append(page);
        } else if (i == -1) {
            psoe_room *home = elements ? elements->getDefaultRoom() : nullptr;
            if (home) {
                home->setProperty("name", tr("Home", "Visualization::Label - Home page title"));
                home->setPagePtr(page);
                // The home page is treated as a room whose elements are the rooms themselves.
                home->setProperty("element_list", rooms);
                page->setProperty("pageTitle", home->getName());
                page->setProperty("design", home->getDesign());
            }
            // Rooms whose elements would pass the limit get no tile; they
            // stay stored.
            int counted = 0;
            for (const QString &key : rooms) {
                auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(key)) : nullptr;
                // Tested before the room's own elements are added. With a limit of 100 and rooms
                // of 60, 50 and 10 elements, the first two get a tile, the sum reaches 110, and
                // the third gets none.
                if (counted >= limit) {
                    if (room) {
                        limitReached = true;
                        LOG_ASYNCH(LOG_LEVEL_WARNING,
                                          QStringLiteral("Room with id %1 not shown: the limit of %2 elements is reached")
                                              .arg(key)
                                              .arg(limit));
                    }
                    continue;
                }
                if (!room)
                    continue;
                createElementTile(room, page, home ? home->getDesign() : 0);
                counted += room->getElement_list().size();
            }
            pages.append(page);
        } else {
            const QString key = rooms.at(i);
            auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(key)) : nullptr;
            if (!room) {
                qWarning().noquote() << QStringLiteral("Nullpointer room obejct on count %1 skipping").arg(i);
                // The page was made before the room was looked up; as it does not enter pages, it
                // has to be released here.
                releasePage(page);
                continue;
            }
            // Once the limit is used up, further rooms get no page at all.
            if (placed >= limit) {
                releasePage(page);
                continue;
            }
            page->setProperty("pageVisibility", room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
            page->setProperty("pageTitle", room->getName());
            page->setProperty("room_id", room->getId());
            page->setProperty("design", room->getDesign());
            room->setPagePtr(page);
            // The room's tiles are made once the first room is shown
            // (buildNextPendingPage), or as soon as the page is wanted.
            PendingPage pending{page, key, QStringList()};
            const QStringList keys = room->getElement_list();
            for (int j = 0; j < keys.size(); ++j) {
                ps_object_element_t *element = elements->getElement(keys.at(j));
                // With a limit of 100 and 98 elements already placed, this room still gets its
                // first two existing elements.
                if (placed >= limit) {
                    // Shown are the first elements up to the limit; the
                    // others stay stored and are only logged.
                    if (element) {
                        limitReached = true;
                        LOG_ASYNCH(LOG_LEVEL_WARNING,
                                          QStringLiteral("Element with id %1 of room %2 not shown: the limit of %3 "
                                                         "elements is reached")
                                              .arg(keys.at(j), key)
                                              .arg(limit));
                    }
                    continue;
                }
                if (!element)
                    continue;
                // The key is kept, not the pointer: the tile is made later, and buildPendingPage
                // then looks the element up again and skips it if it is gone.
                pending.keys.append(keys.at(j));
                // Counted now although the tile comes later, so the limit is settled across all
                // rooms in this pass.
                ++placed;
            }
            pendingPages.append(pending);
            pages.append(page);
        }
    }
    setSwipepages(pages);

    if (RoomBroadcast *broadcast = RoomBroadcast::getInstance()) {
        broadcast->enable();
        broadcast->checkMainFuncAvailableForAll();
        broadcast->checkMainFuncStatusForAll();
    }

    refreshSwipeView();
    QObject *frame = getAppFrame();
    mainSwipeViewLayout = frame ? frame->findChild<QObject *>(QStringLiteral("_mainSwipeViewLayout")) : nullptr;
    if (mainSwipeViewLayout && mainSwipeView) {
        // The view gets its parent only after it holds all pages, and the index is set after that.
        mainSwipeView->setProperty("parent", QVariant::fromValue(mainSwipeViewLayout.data()));
        const int home = getPageOffset(PAGE_OFFSET_HOME);
        mainSwipeView->setProperty("currentIndex", home);
        if (isCurrentHomepage())
            emit mainSwipeViewCurrentIndexChanged(home);
    } else {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Main swipeview layout not find, can't add swipeview to UI!"));
    }
    // The options have not changed; they are announced again now that the new pages exist.
    if (elements)
        emit elements->optionsChanged(elements->getOptions());
    // A room shown first (single-room mode) gets its tiles now.
    if (mainSwipeView)
        buildPendingPageOf(mainSwipeView->property("currentItem").value<QObject *>());
    // The other pages load their tiles when they are shown.
    waitForShownPage(ComponentWaitMs);
    // Releases the lock a second after the wait above, whereas an aborted build releases it at
    // once.
    QTimer::singleShot(1000, this, [this] { hideLoadingScreen(LSLID_LOCK_RELOAD_DATA); });

    // One box for the whole build, however many rooms and elements were logged as left out.
    if (limitReached) {
        dlgBox(tr("Max. amount of allowed elements reached!",
                  "Visualization::Popup::Title - Max. allowed number of elements reached"),
               tr("Only first %1 elements will be considered",
                  "Visualization::Popup::Text - Max. allowed number of elements reached description")
                   .arg(limit),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    showUpdateDisclaimerOnce();
}

// Makes the tiles of one room page from the noted keys. A page that is no longer in swipepages,
// for instance after clearPages, is passed over, as is a room that has left the store.
void AppCore::buildPendingPage(const PendingPage &pending)
{
    QObject *page = pending.page;
    if (!page || !swipepages.contains(page))
        return;
    ElementStore *elements = databaseManager()->getElement_store();
    auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(pending.room)) : nullptr;
    if (!room)
        return;
    const int design = room->getDesign();
    // The first tile stands for the room itself and is marked as a clone; the tiles of its
    // elements follow it.
    if (QObject *clone = createElementTile(room, page, design))
        clone->setProperty("renderingCloneMode", true);
    for (const QString &key : pending.keys) {
        if (ps_object_element_t *element = elements->getElement(key))
            createElementTile(element, page, design);
    }
}

// Builds one page and queues itself for the next, so the event loop can handle input between two
// pages.
void AppCore::buildNextPendingPage()
{
    if (pendingPages.isEmpty())
        return;
    // Taken from the list before it is built, so a call that comes in meanwhile cannot build the
    // same page twice.
    buildPendingPage(pendingPages.takeFirst());
    if (!pendingPages.isEmpty())
        QTimer::singleShot(0, this, &AppCore::buildNextPendingPage);
}

// Brings a page forward when it is wanted before its turn. A null page or one already built
// matches nothing and leaves the list alone.
void AppCore::buildPendingPageOf(QObject *page)
{
    for (int i = 0; page && i < pendingPages.size(); ++i) {
        if (pendingPages.at(i).page == page) {
            buildPendingPage(pendingPages.takeAt(i));
            // The removal has shifted the list, so the index must not be used any further.
            return;
        }
    }
}

// Builds all that is left in one go. A buildNextPendingPage still queued then finds the list empty
// and returns.
void AppCore::buildPendingPages()
{
    while (!pendingPages.isEmpty())
        buildPendingPage(pendingPages.takeFirst());
}

// Takes the view apart from the inside out: waiting pages, tiles, the page list with the pointers
// to it, the swipe view, and last the pages. takeLinkDown relies on the tiles being released
// before the signal goes out.
void AppCore::clearPages()
{
    pendingPages.clear();
    for (QObject *page : qAsConst(swipepages)) {
        if (QQuickItem *grid = pageGrid(page)) {
            // A copy of the list, since releasing a tile may change the grid's children during the
            // loop.
            const QList<QQuickItem *> tiles = grid->childItems();
            for (QQuickItem *tile : tiles)
                releaseTile(tile);
        }
    }
    // Guarded pointers, because deleting the swipe view can take pages with it; those read as null
    // afterwards and are skipped.
    QList<QPointer<QObject>> old;
    for (QObject *page : qAsConst(swipepages))
        old.append(page);
    // Emptied before anything is deleted, so nobody finds a dying page in the list.
    setSwipepages(QList<QObject *>());
    pluginsPage = nullptr;
    if (Favorites *favorites = databaseManager()->getFavorites())
        favorites->pagePtr = nullptr;
    delete mainSwipeView.data();
    mainSwipeView = nullptr;
    // The pages outlive the swipe view only until the event loop runs.
    for (const QPointer<QObject> &page : qAsConst(old))
        if (page)
            page->deleteLater();
}
