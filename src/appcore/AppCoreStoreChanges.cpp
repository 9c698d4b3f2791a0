// Applying database changes to the runtime view: the page stack,
// rooms and elements updated, replaced and deleted.

#include "AppCore.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Favorites.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"

#include <QDebug>
#include <QQuickItem>
#include <QTimer>

using namespace utility::logs;
using database::persistent::objects::map_stringlist;

// Brings the swipe view in line with the element store while the application runs. The page
// stack's list "0" sets the order: its room i has tile i in the grid of page 2 and its own page at
// index i + 3. A page-stack update reorders, adds and drops these pairs; a room update does the
// same for the tiles inside one page. Deletions take the element out of the lists first and let
// the store drop it 200 ms later, with roomsLeaving and roomsGone tracking rooms on their way out.
// Handlers that compare pages call buildPendingPages first.
QObject *AppCore::addRoomPage(psoe_room *room, int index)
{
    QObject *page = createPage();
    if (!page)
        return nullptr;
    page->setProperty("pageTitle", room->getName());
    // The update methods recognise a page by this id, so it has to equal the key under which the
    // page stack lists the room.
    page->setProperty("room_id", room->getId());
    page->setProperty("pageVisibility", room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
    page->setProperty("design", room->getDesign());
    // onUiUpdateRoom and onUiReplaceElement reach the page through this pointer.
    room->setPagePtr(page);
    QList<QObject *> pages = swipepages;
    // Clamped, because the wanted index can lie behind the end when earlier rooms got no page:
    // with 4 pages, index 6 becomes 4 and the page is appended. The change is made on a copy and
    // handed over through setSwipepages.
    pages.insert(qBound(0, index, int(pages.size())), page);
    setSwipepages(pages);
    refreshSwipeView();
    return page;
}

// Takes a room out of the store in two steps: the key leaves roomsLeaving at once, so a second
// page-stack update does not start another removal, and the store entry follows 200 ms later.
void AppCore::removeLeavingRoom(const QString &key)
{
    roomsLeaving.removeAll(key);
    QTimer::singleShot(200, this, [this, key] {
        // The room is looked up again by key, since it may have been removed or replaced during
        // the delay. An entry that is no longer a room stays.
        ElementStore *store = databaseManager()->getElement_store();
        ps_object_element_t *room = store ? store->getElement(key) : nullptr;
        if (room && room->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
            store->removeElementFromModel(key);
            // Remembered so that onUiDeleteElement stays quiet when a deletion of the same room is
            // reported again.
            roomsGone.insert(key);
        }
    });
}

// Makes room tiles and room pages follow list "0" of the page stack in one pass from front to
// back. After step i, positions up to i are meant to be settled, so later steps move or insert
// items at i or behind it.
void AppCore::onUiUpdatePageStack()
{
    buildPendingPages();
    if (!roomsLeaving.isEmpty()) {
        ElementStore *store = databaseManager()->getElement_store();
        const QStringList shown = store ? store->getPage_stack().value(QStringLiteral("0")) : QStringList();
        // A copy, because removeLeavingRoom changes roomsLeaving while the loop runs.
        const QStringList leaving = roomsLeaving;
        for (const QString &key : leaving)
            if (!shown.contains(key))
                removeLeavingRoom(key);
    }
    // This update answers the wait that roomDeletionTimer was guarding. From here on, each way out
    // of the method has to hide the loading screen if the timer was running, or it would stay up.
    bool deletionWaiting = false;
    if (roomDeletionTimer->isActive()) {
        roomDeletionTimer->stop();
        deletionWaiting = true;
    }
    if (swipepages.size() < 2) {
        if (deletionWaiting)
            hideLoadingScreen(LSLID_NOLOCK);
        checkMainAdminAddButton();
        return;
    }
    ElementStore *elements = databaseManager()->getElement_store();
    // Without a store the map is empty, so the lookup below fails and the method returns before
    // elements is dereferenced.
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (main == stack.cend()) {
        if (deletionWaiting)
            hideLoadingScreen(LSLID_NOLOCK);
        return;
    }
    const QStringList rooms = *main;
    psoe_room *home = elements->getDefaultRoom();
    if (home)
        home->setProperty("element_list", rooms);
    // Page 2 holds the room tiles; with fewer than three pages there is no such grid and the tile
    // pass is skipped.
    QQuickItem *grid = swipepages.size() >= 3 ? pageGrid(swipepages.at(2)) : nullptr;
    // Rooms that got a page here; filled once the pages are in order.
    QStringList fill;
    if (grid) {
        const int homeDesign = home ? home->getDesign() : 0;
        for (int i = 0; i < rooms.size(); ++i) {
            // Read anew in each round, since the steps below create, restack and release children
            // of this grid.
            QList<QQuickItem *> tiles = grid->childItems();
            auto *room = qobject_cast<psoe_room *>(elements->getElement(rooms.at(i)));
            // Fewer tiles than rooms: the room goes to the end. A key whose room is not in the
            // store yet is passed over.
            if (i >= tiles.size()) {
                if (room) {
                    createElementTile(room, swipepages.at(2), homeDesign);
                    if (addRoomPage(room, i + 3))
                        fill.append(room->getId());
                }
                continue;
            }
            QQuickItem *child = tiles.at(i);
            ps_object_element_t *shown = tileElement(child);
            if (!shown || shown->getId() == rooms.at(i))
                continue;
            // Looks for a tile of the wanted room elsewhere in the grid, so that it can be moved
            // instead of built again.
            int found = -1;
            for (int j = 0; j < tiles.size(); ++j) {
                ps_object_element_t *element = tileElement(tiles.at(j));
                if (element && element->getId() == rooms.at(i)) {
                    found = j;
                    break;
                }
            }
            if (found >= 0) {
                // Stacking changes the order of childItems, and the page has to make the same
                // move. With rooms A, C, B and tiles A, B, C, step i = 1 finds C at 2: its tile
                // goes before B and its page moves from index 5 to 4.
                tiles.at(found)->stackBefore(child);
                QList<QObject *> pages = swipepages;
                if (found + 3 < pages.size() && i + 3 < pages.size()) {
                    pages.move(found + 3, i + 3);
                    setSwipepages(pages);
                }
                refreshSwipeView();
            } else if (room) {
                // A room new in the middle: its tile and its page at its
                // place, so that the pages keep the page stack's order.
                if (auto *tile = qobject_cast<QQuickItem *>(createElementTile(room, swipepages.at(2), homeDesign)))
                    tile->stackBefore(child);
                // The page starts without tiles; its key is noted and the tiles are added after
                // this loop.
                if (addRoomPage(room, i + 3))
                    fill.append(room->getId());
            } else {
                continue;
            }
            // The tile that was pushed back is dropped if its room left the list. Otherwise it
            // stays and a later step puts it in place.
            if (!rooms.contains(shown->getId())) {
                // The page of the room that left goes with its tile.
                for (int k = 3; k < swipepages.size(); ++k) {
                    // Found by room_id and not by position, because the moves above may have
                    // shifted the page. The search starts at 3, behind the fixed pages.
                    if (swipepages.at(k) && swipepages.at(k)->property("room_id").toString() == shown->getId()) {
                        QList<QObject *> pages = swipepages;
                        QObject *gone = pages.takeAt(k);
                        // The view gets the shorter list before the page is released, so that it
                        // no longer holds a page that is going away.
                        setSwipepages(pages);
                        refreshSwipeView();
                        releasePage(gone);
                        break;
                    }
                }
                releaseTile(child);
            }
        }
        // Tiles behind the last room belong to rooms that left from the end of the list.
        const QList<QQuickItem *> tiles = grid->childItems();
        for (int k = rooms.size(); k < tiles.size(); ++k)
            releaseTile(tiles.at(k));
    }
    // Cuts surplus pages from the end: with 4 rooms at most 7 pages remain, the three fixed ones
    // and one for each room.
    while (swipepages.size() > 3 + rooms.size()) {
        QList<QObject *> pages = swipepages;
        QObject *last = pages.takeLast();
        setSwipepages(pages);
        refreshSwipeView();
        releasePage(last);
    }
    // Done last, because onUiUpdateRoom expects the page at position + 3 and calls back into this
    // method when it finds another room there.
    for (const QString &key : qAsConst(fill))
        onUiUpdateRoom(key);
    if (deletionWaiting)
        hideLoadingScreen(LSLID_NOLOCK);
    checkMainAdminAddButton();
}

// Tells an element that is merely late from one that does not exist. The callers use the answer to
// decide whether a missing element deserves a warning.
bool AppCore::elementInDatabase(const QString &key) const
{
    // The store reads the database as it is when a report arrives, so a
    // room may list elements whose own reports are still on their way.
    database::database_t *db = netman ? netman->database : NetMan::getInstance()->database;
    auto *table = db ? db->getPersistent()->getData()->getElements() : nullptr;
    if (!table)
        return false;
    // Held until the return, so the table cannot change under the lookup for others that take the
    // same lock. The entry itself is just tested for null and not kept.
    QMutexLocker locker(table->lock());
    return table->list(key) != nullptr;
}

// Makes the tiles of one page match the room's element list, moving existing tiles where it can
// and creating or releasing the others. Keys that no page-stack list contains are ignored.
void AppCore::onUiUpdateRoom(QString key)
{
    buildPendingPages();
    ElementStore *elements = databaseManager()->getElement_store();
    // Before the pages are built there is nothing to update: the build
    // shows the room as it is.
    if (!elements || swipepages.isEmpty())
        return;
    const map_stringlist stack = elements->getPage_stack();
    QString pageKey;
    int position = -1;
    // Goes through the lists until one contains the key. Which list it was decides between a
    // system page and a room page.
    for (auto it = stack.cbegin(); it != stack.cend() && position < 0; ++it) {
        position = it->lastIndexOf(key);
        if (position >= 0)
            pageKey = it.key();
    }
    if (position < 0)
        return;
    auto *room = qobject_cast<psoe_room *>(elements->getElement(key));
    if (!room) {
        qWarning().noquote() << "Update room with id " + key + " not possible, element not found in element store";
        return;
    }
    const bool system = pageKey == QLatin1String("sys");
    int index = 0;
    // Of the system entries only the plug-ins page is filled here, and it sits at index 0.
    if (system) {
        if (key != QLatin1String("sys_plugin"))
            return;
    } else {
        index = position + 3;
        QObject *page = index < swipepages.size() ? swipepages.at(index) : nullptr;
        // A missing page or one of another room means that the pages lag behind the page stack.
        // They are put in order first, and the page is then fetched again below.
        if (!page || page->property("room_id").toString() != key)
            onUiUpdatePageStack();
    }
    QObject *page = index < swipepages.size() ? swipepages.at(index) : nullptr;
    if (!page) {
        qCritical().noquote() << QStringLiteral("Update UI room: Not possible to get page of swipe view at index %1, aborting")
                                     .arg(index);
        return;
    }
    QQuickItem *grid = pageGrid(page);
    if (!grid) {
        qCritical().noquote() << QStringLiteral("Update UI room: Not possible to get grid of page %1 of swipe view at index "
                                                "%2, aborting")
                                     .arg(page->objectName())
                                     .arg(index);
        return;
    }
    // A room page starts with the tile of the room itself, followed by its elements: for room R
    // with a and b the grid should read R, a, b.
    QStringList expected = room->getElement_list();
    if (!system)
        expected.prepend(room->getId());
    const int design = room->getDesign();
    // Builds a tile on this page. Rooms get none on a system page, and elsewhere a room's tile is
    // switched to clone mode, as the room already has its tile on page 2.
    const auto makeTile = [&](ps_object_element_t *element) -> QQuickItem * {
        const bool isRoom = element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM;
        if (isRoom && system)
            return nullptr;
        QObject *tile = createElementTile(element, page, design);
        if (tile && isRoom)
            tile->setProperty("renderingCloneMode", true);
        return qobject_cast<QQuickItem *>(tile);
    };
    // Settles one position per round. With R, a, c expected and tiles R, b, a, round 1 puts a
    // before b and releases b; round 2 finds two tiles left and appends c.
    for (int i = 0; i < expected.size(); ++i) {
        const QList<QQuickItem *> tiles = grid->childItems();
        ps_object_element_t *element = elements->getElement(expected.at(i));
        if (i >= tiles.size()) {
            if (element)
                makeTile(element);
            continue;
        }
        QQuickItem *child = tiles.at(i);
        ps_object_element_t *shown = tileElement(child);
        if (!shown) {
            // Its element was deleted before the room's new list came: the
            // tile goes, and this position is looked at again.
            releaseTile(child);
            // The index is stepped back because the next tile moves up into this place. It depends
            // on releaseTile taking the tile out of the grid's children at once; otherwise the
            // loop would meet the same tile again.
            --i;
            continue;
        }
        if (shown->getId() == expected.at(i))
            continue;
        QQuickItem *found = nullptr;
        for (QQuickItem *tile : tiles) {
            ps_object_element_t *e = tileElement(tile);
            if (e && e->getId() == expected.at(i)) {
                found = tile;
                break;
            }
        }
        if (found) {
            found->stackBefore(child);
        } else if (element) {
            if (QQuickItem *tile = makeTile(element))
                tile->stackBefore(child);
        } else {
            // An element that is in the database but not yet in the store is no error: its own
            // report will update this room again through onUiUpdateElement.
            if (!elementInDatabase(expected.at(i)))
                qWarning().noquote() << "Update UI room: Element with id " + expected.at(i)
                        + " not existing, skipping append missing element";
            continue;
        }
        if (!expected.contains(shown->getId()))
            releaseTile(child);
    }
    // Tiles behind the expected ones show elements the room no longer holds.
    const QList<QQuickItem *> tiles = grid->childItems();
    for (int k = expected.size(); k < tiles.size(); ++k)
        releaseTile(tiles.at(k));
    if (!system) {
        if (QObject *own = room->getPagePtr()) {
            own->setProperty("pageVisibility", room->getFlag(ps_object_element_t::ELEMENT_FLAG_VISIBLE));
            own->setProperty("design", room->getDesign());
            // A renamed room's page shows its new name.
            own->setProperty("pageTitle", room->getName());
        } else {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("Invalid page component pointer, canno set component visibility property (room id %1).")
                           .arg(room->getId()));
        }
        refreshSwipeView();
    }
    checkMainAdminAddButton();
}

// Turns a change of one element into updates of the pages that show it: a room updates its own
// page, another element the page of each room it names.
void AppCore::onUiUpdateElement(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *element = elements ? elements->getElement(key) : nullptr;
    if (!element) {
        qWarning().noquote() << "Update UI element: element with id " + key + " not existing, aborting";
        return;
    }
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        onUiUpdateRoom(key);
        return;
    }
    const QStringList rooms = element->getRooms();
    for (const QString &roomKey : rooms) {
        // As with missing elements, a room that the database knows but the store does not is
        // passed over without a warning.
        if (elements->getElement(roomKey))
            onUiUpdateRoom(roomKey);
        else if (!elementInDatabase(roomKey))
            qWarning().noquote() << "Update UI element: element with id " + key
                    + " not existing,in cross-referenced room with id " + roomKey + " skip this cross reference";
    }
}

// Points tiles at a new element object in place, so that neither tiles nor pages have to be
// rebuilt.
void AppCore::onUiReplaceElement(ps_object_element_t *existing, ps_object_element_t *replace)
{
    buildPendingPages();
    ElementStore *elements = databaseManager()->getElement_store();
    const map_stringlist stack = elements ? elements->getPage_stack() : map_stringlist();
    const auto main = stack.constFind(QStringLiteral("0"));
    if (!replace)
        return;
    if (main == stack.cend()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Cannot replace element in GUI, because no page stack, aborting"));
        return;
    }
    // Every page that may show the element: the rooms, and the favourites
    // and plug-ins pages, so that no tile keeps the old object.
    QList<QObject *> pages;
    // elements cannot be null here: without a store the map would be empty and the method would
    // have returned above.
    for (const QString &key : *main) {
        auto *room = qobject_cast<psoe_room *>(elements->getElement(key));
        if (room && room->getPagePtr())
            pages.append(room->getPagePtr());
    }
    if (Favorites *favorites = databaseManager()->getFavorites())
        if (favorites->pagePtr)
            pages.append(favorites->pagePtr);
    if (pluginsPage)
        pages.append(pluginsPage);
    for (QObject *page : qAsConst(pages)) {
        QQuickItem *grid = pageGrid(page);
        if (!grid)
            continue;
        const QList<QQuickItem *> tiles = grid->childItems();
        for (QQuickItem *tile : tiles) {
            ps_object_element_t *shown = tileElement(tile);
            // The old pointer is merely compared and never followed. Matching the id as well
            // catches tiles that hold yet another object of the same element.
            if (shown && (shown == existing || shown->getId() == replace->getId()))
                tile->setProperty("element", QVariant::fromValue<QObject *>(replace));
        }
    }
}

// Starts the removal of an element. A room has to leave the page stack first, while another
// element is taken out of rooms, tiles and favourites here and leaves the store after a delay.
void AppCore::onUiDeleteElement(QString key)
{
    buildPendingPages();
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *element = elements ? elements->getElement(key) : nullptr;
    if (!element) {
        // The panel may report a room again after it has left the store.
        if (!roomsGone.contains(key))
            qWarning().noquote() << "Delete element with id " + key + " not possible, element not found";
        return;
    }
    if (element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        // Rooms leave through the page-stack update; a deleted room that
        // the page stack still lists is taken out of it.
        // A room the page stack no longer lists leaves the store at once.
        map_stringlist stack = elements->getPage_stack();
        auto main = stack.find(QStringLiteral("0"));
        // Works on a copy of the page stack; the store learns of the change through the request
        // below.
        if (main != stack.end() && main->removeAll(key) > 0) {
            // Noted before the request goes out, so that the page-stack update that follows finds
            // the key and calls removeLeavingRoom. The check keeps a repeated report from listing
            // it twice.
            if (!roomsLeaving.contains(key))
                roomsLeaving.append(key);
            elements->request_set_pagestack(stack);
        } else {
            removeLeavingRoom(key);
        }
        return;
    }
    // Rooms that still list the element let go of it.
    for (const QString &roomKey : element->getRooms())
        removeFromRoomList(roomKey, key);
    for (QObject *page : qAsConst(swipepages)) {
        QQuickItem *grid = pageGrid(page);
        if (!grid)
            continue;
        const QList<QQuickItem *> tiles = grid->childItems();
        // Compared by object, so the element must still be in the store at this point. The tile
        // plays its animation while the removal below is pending.
        for (QQuickItem *tile : tiles)
            if (tileElement(tile) == element)
                QMetaObject::invokeMethod(tile, "startDeleteAnimation", Qt::DirectConnection);
    }
    Favorites *favorites = databaseManager()->getFavorites();
    if (favorites && favorites->getElement_list().contains(key)) {
        removeFavoriteKey(key);
        checkFavoritesPage();
    }
    // The delay leaves the tiles a valid element during their animation. The lambda keeps the key,
    // not the pointer, since the object may be gone by then; with this as context it does not run
    // after the core is destroyed.
    QTimer::singleShot(200, this, [this, key] {
        if (ElementStore *store = databaseManager()->getElement_store())
            store->removeElementFromModel(key);
        checkMainAdminAddButton();
    });
}
