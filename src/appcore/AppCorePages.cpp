// The runtime view's page stack: page properties, tiles, navigation
// between pages and rooms.

#include "AppCore.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Favorites.h"
#include "Info.h"
#include "Theme.h"
#include "classlogs.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>

using namespace utility::logs;
using database::persistent::objects::map_stringlist;
using database::persistent::objects::ps_object_user_t;

// Stores the pointer alone. The page methods test it for null: with no view, currentIndex gives
// -1, and gotoPage and refreshSwipeView return at once.
void AppCore::setMainSwipeView(QObject *value)
{
    mainSwipeView = value;
}

// The early return on an equal value, shared by the setters below, keeps the change signal from
// firing when nothing changed.
void AppCore::setRoomMode(int value)
{
    if (roomMode == value)
        return;
    roomMode = value;
    emit roomModeChanged(value);
}

// The order of the list matters. gotoRoom counts through it to turn a page into a swipe view
// index, and treats entries from the fourth on differently from the first three.
void AppCore::setSwipepages(const QList<QObject *> &value)
{
    if (swipepages == value)
        return;
    swipepages = value;
    emit swipepagesChanged(value);
}

// Changing this flag shifts the offsets from getPageOffset for the pages behind the favorites. The
// setter touches neither the page's own pageVisibility nor the swipe view, so callers such as
// checkFavoritesPage update both themselves.
void AppCore::setFavoritesVisible(bool value)
{
    if (favoritesVisible == value)
        return;
    favoritesVisible = value;
    emit favoritesVisibleChanged(value);
}

void AppCore::setHomepageVisible(bool value)
{
    if (homepageVisible == value)
        return;
    homepageVisible = value;
    emit homepageVisibleChanged(value);
}

void AppCore::setPluginspageVisible(bool value)
{
    if (pluginspageVisible == value)
        return;
    pluginspageVisible = value;
    emit pluginspageVisibleChanged(value);
}

void AppCore::setPluginPresSimEnabled(bool value)
{
    if (pluginPresSimEnabled == value)
        return;
    pluginPresSimEnabled = value;
    emit pluginPresSimEnabledChanged(value);
}

void AppCore::onMainSwipeViewCurrentIndexChanged(int index)
{
    // The page now shown is built before the signal goes out, so listeners to the index change
    // find its tiles in place.
    if (!pendingPages.isEmpty() && mainSwipeView)
        buildPendingPageOf(mainSwipeView->property("currentItem").value<QObject *>());
    emit mainSwipeViewCurrentIndexChanged(index);
}

QQuickItem *AppCore::pageGrid(QObject *page)
{
    return page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
}

// Gives null for a null tile, for an item without an element property and for an element of
// another type, so callers can run it over whatever children a grid has.
AppCore::ps_object_element_t *AppCore::tileElement(QObject *tile)
{
    return tile ? qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>()) : nullptr;
}

QObject *AppCore::createPage()
{
    return createFromSlot(SlotPage);
}

void AppCore::releaseTile(QObject *tile)
{
    if (!tile)
        return;
    // Deletion waits for the event loop, so the tile is taken out of the grid's visual children
    // here. Otherwise it would still be laid out and found by childItems until then.
    if (auto *item = qobject_cast<QQuickItem *>(tile))
        item->setParentItem(nullptr);
    // Without its element the tile reads and sends nothing until it goes.
    tile->setProperty("element", QVariant::fromValue<QObject *>(nullptr));
    // Cuts the connections made to the tile's own signals, so receivers hear nothing more from it
    // before it is deleted.
    tile->disconnect();
    tile->deleteLater();
}

void AppCore::releasePage(QObject *page)
{
    if (!page)
        return;
    if (QQuickItem *grid = pageGrid(page)) {
        // releaseTile unparents the items and so changes the grid's child list. The loop therefore
        // runs over a copy.
        const QList<QQuickItem *> tiles = grid->childItems();
        for (QQuickItem *tile : tiles)
            releaseTile(tile);
    }
    // The swipe view may still hold the page; it lets go when the page goes.
    page->deleteLater();
}

int AppCore::currentIndex() const
{
    return mainSwipeView ? mainSwipeView->property("currentIndex").toInt() : -1;
}

// The result of the mask is compared with the whole constant, not with zero, so a permission made
// of several bits counts only when all of them are set. Without a theme the user is not an admin.
bool AppCore::currentUserIsAdmin() const
{
    const Theme *t = theme ? theme : Theme::getInstance();
    return t && (t->getCur_perm() & ps_object_user_t::USER_PERMISSION_ADMIN_PREF)
                    == ps_object_user_t::USER_PERMISSION_ADMIN_PREF;
}

// Gives the swipe view index at which a kind of page starts, by counting the visible pages before
// it in the order plugins, favorites, home, rooms. With plugins and home visible and favorites
// hidden, home is at 1 and the rooms start at 2. For a hidden page the result is the index of
// whatever follows, so the isCurrent methods test the visibility flag as well.
int AppCore::getPageOffset(int kind)
{
    switch (kind) {
    case PAGE_OFFSET_PLUGINS:
        return 0;
    case PAGE_OFFSET_FAVORITES:
        return pluginspageVisible ? 1 : 0;
    case PAGE_OFFSET_HOME:
        return int(pluginspageVisible) + int(favoritesVisible);
    case PAGE_OFFSET_ROOMS:
        return int(pluginspageVisible) + int(favoritesVisible) + int(homepageVisible);
    default:
        return 0;
    }
}

void AppCore::refreshSwipeView()
{
    QObject *view = mainSwipeView;
    if (!view)
        return;
    // The shown page is remembered by pointer before the update, because its index may mean
    // another page afterwards.
    QObject *current = view->property("currentItem").value<QObject *>();
    callDocument(view, "updateContent");
    // A page put in or taken out before the current one moves the swipe
    // view's list away from the view's own index; both are brought back to
    // the page shown before (or the list's page when that one went), the
    // view's index first to where the list is, so that neither fights the
    // other's binding.
    QVariant count;
    QMetaObject::invokeMethod(view, "getPageCount", Qt::DirectConnection, Q_RETURN_ARG(QVariant, count));
    QObject *list = view->property("contentItem").value<QObject *>();
    const int listIndex = list ? list->property("currentIndex").toInt() : -1;
    int index = -1;
    // Finds the remembered page's new index. If page B was at 1 and a page was inserted before it,
    // the loop finds B at 2. If B was taken out, index stays -1 and the list's own index is used
    // instead. A failed page count reads as 0, which skips both the loop and the index changes
    // below.
    for (int i = 0; current && i < count.toInt() && index < 0; ++i) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(view, "itemAt", Qt::DirectConnection, Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
        if (item == current)
            index = i;
    }
    if (index < 0)
        index = listIndex;
    if (listIndex >= 0 && listIndex < count.toInt() && view->property("currentIndex").toInt() != listIndex)
        view->setProperty("currentIndex", listIndex);
    if (index >= 0 && index < count.toInt())
        view->setProperty("currentIndex", index);
    callDocument(view, "showCurrentPage");
    // The current page may have changed without a change of index.
    checkMainAdminAddButton();
}

void AppCore::checkPluginsPageVisibility()
{
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *psi = elements ? elements->getElement(QStringLiteral("plugin_psi")) : nullptr;
    ps_object_element_t *schedulers = elements ? elements->getElement(QStringLiteral("plugin_schedulers")) : nullptr;
    const bool psiVisible = psi && psi->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
    // One visible plugin element is enough to show the page. An element missing from the store
    // counts as hidden.
    const bool visible = psiVisible || (schedulers && schedulers->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
    if (!pluginsPage)
        return;
    if (visible != pluginspageVisible) {
        pluginPresSimEnabled = psiVisible;
        emit pluginPresSimEnabledChanged(pluginPresSimEnabled);
        // The flag has to change before refreshSwipeView, which ends in checkMainAdminAddButton
        // and so reads the page offsets derived from it.
        pluginspageVisible = visible;
        pluginsPage->setProperty("pageVisibility", visible);
        emit pluginspageVisibleChanged(visible);
        refreshSwipeView();
    } else {
        // The page's own property is written even when the flag did not change, so a page that
        // holds a different value is brought in line.
        pluginsPage->setProperty("pageVisibility", visible);
    }
}

// Maps the swipe view index to a room by subtracting the pages before the rooms and indexing the
// rooms that are shown. With index 4 and offset 2 the result is the third shown room. Null means
// that a page before the rooms is current or that no room matches.
QObject *AppCore::getCurrentRoom()
{
    if (!mainSwipeView)
        return nullptr;
    const int index = currentIndex();
    const int offset = getPageOffset(PAGE_OFFSET_ROOMS);
    if (index < offset)
        return nullptr;
    ElementStore *elements = databaseManager()->getElement_store();
    // The map is kept in a local copy because the iterator taken from it below must stay valid
    // until the end of the method.
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (main == stack.cend()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Not possible to find current room for swipeview index: %1").arg(index));
        return nullptr;
    }
    // Decides whether hidden rooms take up a swipe position: in BAOS mode that depends on the
    // configuration mode, otherwise on admin rights. The positions counted here must match the
    // pages in the swipe view, or the wrong room is returned.
    bool all = false;
    if (Info::getAppKnxBaosMode())
        all = Info::getInstance()->getIdeConfigMode();
    else
        all = currentUserIsAdmin();
    QStringList shown;
    for (const QString &key : *main) {
        ps_object_element_t *room = elements->getElement(key);
        if (all || (room && room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE)))
            shown.append(key);
    }
    const int position = index - offset;
    if (position >= shown.size()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Not possible to find current room for swipeview index: %1, because pagestack "
                                         "array count %2 minor than pointed index %3")
                              .arg(index)
                              .arg(main->size())
                              .arg(position));
        return nullptr;
    }
    ps_object_element_t *room = elements->getElement(shown.at(position));
    // A parentless object returned to QML from an invokable method can pass to the JavaScript
    // engine, which may then delete it. Explicit C++ ownership prevents that.
    if (room)
        QQmlEngine::setObjectOwnership(room, QQmlEngine::CppOwnership);
    return room;
}

QString AppCore::getCurrentRoomId()
{
    auto *room = qobject_cast<ps_object_element_t *>(getCurrentRoom());
    return room ? room->getId() : QString();
}

// Returns the room keys in page stack order, hidden rooms included, unlike the filtered list in
// getCurrentRoom.
QStringList AppCore::getRooms()
{
    ElementStore *elements = databaseManager()->getElement_store();
    return elements ? elements->getPage_stack().value(QStringLiteral("0")) : QStringList();
}

void AppCore::gotoPage(int index)
{
    if (!mainSwipeView)
        return;
    QVariant count;
    QMetaObject::invokeMethod(mainSwipeView, "getPageCount", Qt::DirectConnection, Q_RETURN_ARG(QVariant, count));
    // An index at or past the page count is ignored and the current page stays. checkFavoritesPage
    // relies on this when it asks for the page after the last one.
    if (index < count.toInt())
        mainSwipeView->setProperty("currentIndex", index);
}

// Goes from the key to the room, to its page, and then to the page's swipe view index. A key
// missing at one of these stages is logged and leaves the current page alone.
void AppCore::gotoRoom(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (main == stack.cend()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Cannot go to room with key %1, due to missing page stack 0").arg(key));
        return;
    }
    if (!main->contains(key)) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due to key missing in page stack 0").arg(key));
        return;
    }
    auto *room = qobject_cast<psoe_room *>(elements->getElement(key));
    if (!room) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due to not available in element store").arg(key));
        return;
    }
    QObject *target = room->getPagePtr();
    if (!target) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due to not available page pointer").arg(key));
        return;
    }
    const Info *info = Info::getInstance();
    // When this holds, hidden room pages have a swipe position too and must be counted.
    const bool hiddenCount = (currentUserIsAdmin() && !info->getAdminOnPanel() && !info->getAdminOnSmartDevice())
                          || info->getIdeConfigMode();
    int index = -1;
    // The index grows by one for each page that takes up a position, up to the target. Say the
    // first three pages are visible, hidden, visible, followed by rooms that are visible, hidden,
    // visible. The last room then gets index 3, or 4 when hidden rooms count. Null entries take no
    // position.
    for (int i = 0; i < swipepages.size(); ++i) {
        QObject *page = swipepages.at(i);
        if (!page)
            continue;
        if (page->property("pageVisibility").toBool() || (i >= 3 && hiddenCount))
            ++index;
        if (page == target)
            break;
    }
    if (index == -1) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                          QStringLiteral("Cannot go to room with key %1, due invalid index %2").arg(key).arg(index));
        return;
    }
    gotoPage(index);
}

// Rooms and other elements use different component slots. Without a grid the tile is still
// created, but gets neither a visual nor an object parent here.
QObject *AppCore::createElementTile(QObject *element, QObject *page, int design)
{
    QQuickItem *grid = pageGrid(page);
    if (!element) {
        qWarning() << "Warning: Nullpointer object for element to add on page";
        return nullptr;
    }
    auto *typed = qobject_cast<ps_object_element_t *>(element);
    if (!typed)
        return nullptr;
    const int slot = typed->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM ? SlotRoomTile : SlotElementTile;
    ElementStore *elements = databaseManager()->getElement_store();
    QVariantMap initial{
        {QStringLiteral("design"), elements ? elements->checkRoomDesignOverride(design) : design},
        {QStringLiteral("element"), QVariant::fromValue<QObject *>(typed)},
    };
    // This is the visual parent, passed at creation so the tile starts out inside the grid. The
    // setParent call below sets the QObject parent, so the tile is destroyed along with the grid.
    if (grid)
        initial.insert(QStringLiteral("parent"), QVariant::fromValue<QObject *>(grid));
    QObject *tile = createFromSlot(slot, initial);
    if (!tile)
        return nullptr;
    if (grid)
        tile->setParent(grid);
    return tile;
}

void AppCore::removeElementTile(QObject *obj, QObject *page)
{
    QQuickItem *grid = pageGrid(page);
    if (!grid || !obj)
        return;
    // Tiles are matched by element id, not by pointer, so obj may be a different object with the
    // same id. The first match is released and the search ends.
    const QString id = obj->property("id").toString();
    const QList<QQuickItem *> tiles = grid->childItems();
    for (QQuickItem *tile : tiles) {
        ps_object_element_t *element = tileElement(tile);
        if (element && element->getId() == id) {
            releaseTile(tile);
            return;
        }
    }
}

// Hides the favorites page once its list is empty. It does nothing while favorites remain or when
// the page is already hidden.
void AppCore::checkFavoritesPage()
{
    Favorites *favorites = databaseManager()->getFavorites();
    if (!favorites || !favorites->getElement_list().isEmpty() || !favoritesVisible)
        return;
    // This must come before the flag is cleared, since isCurrentFavoritepage is false for a hidden
    // page. With favorites at 0 and home at 1, the view moves to home, and refreshSwipeView then
    // follows home to its new index 0.
    if (isCurrentFavoritepage())
        gotoPage(currentIndex() + 1);
    setFavoritesVisible(false);
    if (favorites->pagePtr)
        favorites->pagePtr->setProperty("pageVisibility", false);
    refreshSwipeView();
}

// Both flags are set before the refresh, which reads them through the page offsets. The jump home
// comes last, when the view has its new pages.
void AppCore::setSingleRoomMode(bool mode)
{
    if (mode) {
        setRoomMode(ROOM_MODE_SINGLEROOM);
        setHomepageVisible(false);
    } else {
        setRoomMode(ROOM_MODE_MULTIROOM);
        setHomepageVisible(true);
    }
    refreshSwipeView();
    callDocument(getAppFrame(), "gotoHome");
}

void AppCore::checkMainAdminAddButton()
{
    if (!appFrame)
        return;
    ElementStore *elements = databaseManager()->getElement_store();
    const int count = elements ? elements->getElementsCount() : 0;
    // The comparison is strict: with a limit of 100, adding is possible at 99 elements and
    // disabled at 100.
    const bool belowLimit = count < Info::getLimitElements();
    bool disabled = true;
    if (isCurrentFavoritepage() || isCurrentPluginspage())
        disabled = true;
    else if (isCurrentHomepage())
        disabled = !belowLimit;
    else if (elements && elements->getPage_stack().contains(QStringLiteral("0")) && getCurrentRoom())
        disabled = !belowLimit;
    appFrame->setProperty("mainAdminBtnAddDisabled", disabled);
}

// Without a main page stack the result is one more than the limit, so a caller comparing it with
// the limit sees no room left. getRoomElementsCount does the same when no room is current.
int AppCore::getRoomCount()
{
    ElementStore *elements = databaseManager()->getElement_store();
    const auto stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    return main == stack.cend() ? Info::getLimitRooms() + 1 : int(main->size());
}

int AppCore::getRoomElementsCount()
{
    auto *room = qobject_cast<psoe_room *>(getCurrentRoom());
    return room ? int(room->getElement_list().size()) : Info::getLimitRoomElements() + 1;
}

bool AppCore::isCurrentHomepage()
{
    return mainSwipeView && homepageVisible && currentIndex() == getPageOffset(PAGE_OFFSET_HOME);
}

bool AppCore::isCurrentFavoritepage()
{
    return mainSwipeView && favoritesVisible && currentIndex() == getPageOffset(PAGE_OFFSET_FAVORITES);
}

// For a room the answer is its visible flag, so it can be false for a hidden room that an admin is
// looking at. Favorites and plugins count as visible when current, while the home page gives
// false.
bool AppCore::isCurrentPageVisible()
{
    if (!mainSwipeView)
        return false;
    if (auto *room = qobject_cast<ps_object_element_t *>(getCurrentRoom()))
        return room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE);
    return isCurrentFavoritepage() || isCurrentPluginspage();
}

bool AppCore::isCurrentPluginspage()
{
    return mainSwipeView && pluginspageVisible && currentIndex() == 0;
}

// setSingleRoomMode hides the home page, which makes the home offset equal to the rooms offset.
// The index compared here is then that of the first room.
bool AppCore::isCurrentSingleRoomPage()
{
    return mainSwipeView && roomMode == ROOM_MODE_SINGLEROOM && currentIndex() == getPageOffset(PAGE_OFFSET_HOME);
}
