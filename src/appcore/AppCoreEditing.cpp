// Element and room editing in the runtime view: copies, drag and
// drop, favourites, deletion.

#include "AppCore.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "Favorites.h"
#include "Info.h"
#include "ScenaryStore.h"
#include "ThermoModel.h"
#include "ThermoStore.h"
#include "classlogs.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

using namespace utility::logs;
using database::persistent::objects::map_stringlist;

// Edits elements, rooms and favourites from the runtime view. Elements and rooms are not altered
// in place: a copy is made by ElementStore, changed, and sent as a request under a new or existing
// key. copyRoom builds on copyElement, which in turn uses prepareCopy for the element and
// copySideObject for the scenario or thermostat belonging to it. Favourites work differently,
// since their list is changed directly and then saved with writeFavorites. Room deletion is
// covered by a loading screen and a timer whose length depends on the number of elements, with
// timeout_room_deletion as the fallback that removes the screen.
void AppCore::start_timer_room_deletion(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    const auto *room = elements ? qobject_cast<database::persistent::objects::psoe_room *>(elements->getElement(key)) : nullptr;
    if (!room)
        return;
    // One second per element of the room; the page stack's update ends it.
    const int wait = 1000 * int(room->getElement_list().size());
    // An empty room gives 0 and gets neither loading screen nor timer, while three elements give
    // 3000 milliseconds.
    if (wait < 1)
        return;
    showLoadingScreen();
    roomDeletionTimer->start(wait);
}

// Only takes the loading screen away; it neither repeats nor cancels the deletion.
void AppCore::timeout_room_deletion()
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Timeout room deletion reached, resetting loading screen"));
    hideLoadingScreen();
}

QString AppCore::getLocalizedCopyString()
{
    return tr("copy", "Preferences::Label - Prefix for name for copied elements, rooms etc.");
}

AppCore::ps_object_element_t *AppCore::getElementById(QString elementId)
{
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *element = elements ? elements->getElement(elementId) : nullptr;
    // The QML engine may take ownership of a parentless object returned to it from a method call
    // and garbage-collect it. Marking it as C++ owned keeps the stored element alive. An unknown
    // id yields null.
    if (element)
        QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
    return element;
}

// Returns the key of the new element, or an empty string if the origin is missing, no copy could
// be made or the request was not sent. Callers such as copyRoom rely on the empty string to detect
// failure.
QString AppCore::copyElement(QString key, QString room_key)
{
    using database::persistent::objects::ps_object_element_t;
    ElementStore *elements = databaseManager()->getElement_store();
    ps_object_element_t *origin = elements ? elements->getElement(key) : nullptr;
    if (!origin) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Failed to copy element, due to missing origin element with ley %1").arg(key));
        return QString();
    }
    std::unique_ptr<ps_object_element_t> copy = prepareCopy(origin, room_key);
    if (!copy) {
        LOG_ASYNCH(LOG_LEVEL_ERROR,
                   QStringLiteral("Failed to copy element clone element with id %1! Not possible to create copy.").arg(key));
        return QString();
    }
    // A sequence goes with a scenario of its own, a thermo logic with a
    // thermostat of its own; the request sends them together.
    std::unique_ptr<QObject> side = copySideObject(copy.get());
    bool sent = false;
    // Both objects are passed as plain pointers and stay owned by this method, which destroys them
    // on return.
    const QString newKey = elements->requestAddElement(copy.get(), side.get(), &sent);
    if (!sent) {
        // Nothing reached the panel (a client without an online panel):
        // no copy exists, whatever key was drawn.
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Failed to copy element with id %1: the request was not sent").arg(key));
        return QString();
    }
    // The panel database puts the copy at the end of its room's list.
    return newKey;
}

// Creates the object that the copied element refers to and points the copy at its new id. The
// result belongs to the caller; null means that the element needs no such object or that a store
// is unavailable, and copyElement then sends the element alone.
std::unique_ptr<QObject> AppCore::copySideObject(ps_object_element_t *copy)
{
    using database::persistent::objects::psoe_scenario;
    using database::persistent::objects::psoe_thermo_logic;
    using database::persistent::objects::ps_object_scenary_t;
    using database::persistent::objects::ps_object_thermostat_t;
    DbMan *db = databaseManager();
    if (auto *sequence = qobject_cast<psoe_scenario *>(copy)) {
        ScenaryStore *scenarios = db->getScenary_store();
        // A sequence with the KNX scenario flag keeps its scenario_id and gets no scenario of its
        // own.
        if (!scenarios || sequence->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO))
            return nullptr;
        // The origin has to be looked up before scenario_id is overwritten below, because until
        // then the copy still carries the old id. If that scenario no longer exists, a newly
        // created one takes its place.
        ps_object_scenary_t *origin = scenarios->getScenaryByKey(sequence->getScenario_id());
        std::unique_ptr<ps_object_scenary_t> scenario(origin ? scenarios->createScenaryFrom(origin)
                                                             : scenarios->createScenary());
        sequence->setProperty("scenario_id", scenarios->nextScenarioId());
        scenario->setProperty("name", copy->getName());
        return scenario;
    }
    if (auto *logic = qobject_cast<psoe_thermo_logic *>(copy)) {
        ThermoStore *thermos = db->getThermo_store();
        ThermoModel *model = thermos ? thermos->getModel() : nullptr;
        if (!model)
            return nullptr;
        // As with the scenario, the old thermo_id is needed for this lookup and is replaced only
        // afterwards. A failed lookup falls back to a newly created thermostat.
        std::unique_ptr<ps_object_thermostat_t> thermostat(model->getCopyByKey(logic->getThermo_id(), true));
        if (!thermostat)
            thermostat.reset(model->createObject(true));
        logic->setProperty("thermo_id", model->getNextKey());
        thermostat->setProperty("name", copy->getName());
        // In BAOS mode the copy gets datapoints of its own.
        if (Info::getAppKnxBaosMode()) {
            thermostat->getThermo()->setProperty("idactual", QString());
            thermostat->getThermo()->setProperty("items", QVariantMap());
        }
        return thermostat;
    }
    return nullptr;
}

// Clones the origin and resets what must not be shared with it. A non-room element is assigned to
// room_key alone, or keeps its cloned rooms if room_key is empty; for a room the argument has no
// effect. Nothing is sent from here, so the caller can still change the result.
std::unique_ptr<AppCore::ps_object_element_t> AppCore::prepareCopy(ps_object_element_t *origin, const QString &room_key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    std::unique_ptr<ps_object_element_t> copy(elements ? elements->createElementFrom(origin) : nullptr);
    if (!copy)
        return copy;
    if (Info::getAppKnxBaosMode()) {
        // In BAOS mode the run options are loaded anew and the function map is emptied, so the
        // copy does not take over the function assignments of the origin.
        databaseManager()->loadBaosRunoptions(copy.get());
        copy->setProperty("function_map", QVariantMap());
    }
    // With the untranslated prefix, "Kitchen" becomes "copy-Kitchen". Both parts are inserted in
    // one step, so percent signs in the name are harmless.
    copy->setProperty("name", QStringLiteral("%1-%2").arg(getLocalizedCopyString(), origin->getName()));
    // The copy must not keep the origin's id; copyElement obtains a new key from
    // requestAddElement.
    copy->setProperty("id", QString());
    if (origin->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM) {
        // A kept list would make the new room show the origin's own elements. copyRoom fills it
        // later with the keys of the copies.
        copy->setProperty("element_list", QStringList());
        // The panel shows a room on the pages it names; a room that names
        // none (older projects) has its copy shown where it is shown.
        if (copy->getRooms().isEmpty()) {
            QStringList pages;
            // The store cannot be null here, since without it there would be no copy. With room r1
            // listed under pages "0" and "3", the copy's rooms become "0" and "3".
            const map_stringlist stack = elements->getPage_stack();
            for (auto it = stack.cbegin(); it != stack.cend(); ++it) {
                if (it.value().contains(origin->getId()))
                    pages << it.key();
            }
            copy->setProperty("rooms", pages);
        }
    } else if (!room_key.isEmpty())
        copy->setProperty("rooms", QStringList{room_key});
    return copy;
}

void AppCore::removeFromRoomList(const QString &roomKey, const QString &key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    auto *room = elements ? qobject_cast<psoe_room *>(elements->getElement(roomKey)) : nullptr;
    // A room on its way out keeps its list; writing it would bring it back.
    if (!room || elements->isBeingDeleted(roomKey) || !room->getElement_list().contains(key))
        return;
    // The stored room is left untouched; the shortened list goes into a copy, which is then sent
    // under the room's own key.
    std::unique_ptr<ps_object_element_t> copy(elements->createElementFrom(room));
    if (!copy)
        return;
    QStringList list = room->getElement_list();
    // Removes repeated entries as well, so the key is gone from the list afterwards.
    list.removeAll(key);
    copy->setProperty("element_list", list);
    elements->request_set_element(roomKey, copy.get());
}

// Works in three steps whose order matters: the empty room is added first because its key is
// needed for the children, then each child is copied into it, and finally the room is sent again
// with the list of the new keys.
void AppCore::copyRoom(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    auto *origin = elements ? qobject_cast<database::persistent::objects::psoe_room *>(elements->getElement(key)) : nullptr;
    showLoadingScreen(LSLID_LOCK_COPY_ROOM);
    const QString roomKey = copyElement(key, QString());
    // Each way out after the loading screen was shown has to hide it with the same lock id, this
    // early one included.
    if (!origin || roomKey.isEmpty()) {
        hideLoadingScreen(LSLID_LOCK_COPY_ROOM);
        return;
    }
    const QStringList children = origin->getElement_list();
    // Can be negative if the project is already above the limit; qBound then gives 0. With 8
    // children and room for 5, planned is 5 and limitHit is true.
    const int free = Info::getLimitElements() - elements->getElementsCount();
    const int planned = qBound(0, free, int(children.size()));
    const bool limitHit = planned < children.size();
    int copied = 0;
    QStringList copies;
    for (int i = 0; i < planned; ++i) {
        const QString copy = copyElement(children.at(i), roomKey);
        // The first failure ends the copying, but the children copied so far are kept and still
        // entered in the new room.
        if (copy.isEmpty())
            break;
        copies.append(copy);
        ++copied;
    }
    // The room's copy lists the copied elements; the panel puts it at the
    // end of the page its rooms name.
    if (!copies.isEmpty()) {
        // The copy that copyElement sent no longer exists, so an equal one is prepared again from
        // the origin and sent under the new room's key, this time with its list.
        if (std::unique_ptr<ps_object_element_t> room = prepareCopy(origin, QString())) {
            room->setProperty("element_list", copies);
            elements->request_set_element(roomKey, room.get());
        }
    }
    // The box appears only if the limit was the reason for stopping. If 5 were planned and the
    // third request failed, copied is 2 and no message about the limit is shown.
    if (limitHit && copied == planned) {
        dlgBox(tr("Max. amount (%1) of allowed elements reached!",
                  "Visualization::Popup::Title - Cannot copy room due to max. number of allowed elements reached")
                   .arg(Info::getLimitElements()),
               tr("Only first %1 elements copied",
                  "Visualization::Popup::Text - Cannot copy room due to max. number of allowed elements reached description")
                   .arg(copied),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    hideLoadingScreen(LSLID_LOCK_COPY_ROOM);
}

namespace {

// Moves `dragged` to the place `target` has in the list; false when either
// is missing.
bool moveBefore(QStringList &list, const QString &dragged, const QString &target)
{
    const int from = list.indexOf(dragged);
    const int to = list.indexOf(target);
    if (from < 0 || to < 0)
        return false;
    // The target index was taken before the removal, so the direction matters. In A, B, C, D,
    // dropping A on C gives B, C, A, D, while dropping D on B gives A, D, B, C. The index stays
    // valid even for the last entry, where the insert appends.
    list.removeAt(from);
    list.insert(to, dragged);
    return true;
}

} // namespace

// Finds the element under the drop position and moves the dragged one to its place in the list
// behind the current page: the favourites, the page stack for the homepage, or a room's element
// list. Drops that do not fit the page are ignored, partly with a log entry.
void AppCore::dropElement(QObject *drop, double dropX, double dropY, QObject *grid)
{
    buildPendingPages();
    ps_object_element_t *dragged = tileElement(drop);
    auto *gridItem = qobject_cast<QQuickItem *>(grid);
    if (!dragged || !gridItem)
        return;
    const QString draggedId = dragged->getId();
    const int index = currentIndex();
    const int roomOffset = getPageOffset(PAGE_OFFSET_ROOMS);

    // The position must be in the grid's own coordinates, as childAt expects. A gap between tiles
    // gives null, and a drop on the tile itself changes nothing.
    QQuickItem *targetItem = gridItem->childAt(dropX, dropY);
    if (!targetItem || targetItem == drop) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Cannot move element with id %1. No element found on position x:%2 y:%3")
                                          .arg(draggedId)
                                          .arg(dropX, 0, 'g')
                                          .arg(dropY, 0, 'g'));
        return;
    }
    ps_object_element_t *target = tileElement(targetItem);
    if (!target)
        return;
    const QString targetId = target->getId();
    if (target->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_ROOM && !isCurrentHomepage()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                   QStringLiteral("Not allowed to drop on room element (%1) outside of homepage").arg(target->getName()));
        return;
    }
    // The tile has to be a child of the grid before the favourites branch sorts the tiles, because
    // stackBefore works only between siblings.
    drop->setProperty("parent", QVariant::fromValue<QObject *>(gridItem));

    DbMan *db = databaseManager();
    ElementStore *elements = db->getElement_store();
    if (isCurrentFavoritepage()) {
        Favorites *favorites = db->getFavorites();
        if (!favorites)
            return;
        QStringList list = favorites->getElement_list();
        if (!moveBefore(list, draggedId, targetId))
            return;
        favorites->setElement_list(list);
        // Brings the tiles into the order of the list, one place per pass. For the list B, C, A
        // and tiles A, B, C, the first pass puts B before A, the second puts C before A, and the
        // third finds A in place.
        for (int i = 0; i < list.size(); ++i) {
            // Read again in each pass, because stackBefore changes the order of the children.
            const QList<QQuickItem *> tiles = gridItem->childItems();
            if (i >= tiles.size())
                break;
            for (int k = 0; k < tiles.size(); ++k) {
                ps_object_element_t *element = tileElement(tiles.at(k));
                if (k != i && element && element->getId() == list.at(i)) {
                    tiles.at(k)->stackBefore(tiles.at(i));
                    break;
                }
            }
        }
        db->writeFavorites();
        return;
    }
    if (!elements)
        return;
    if (isCurrentHomepage()) {
        if (dragged->getTypeIndex() != ps_object_element_t::ELEMENT_TYPE_ROOM) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Drag and drop a non room element in home page is not permitted, aborting"));
            return;
        }
        // A local copy of the stack: moveBefore changes its entry "0" through the iterator, and
        // the whole stack, including the other pages, is sent as the request.
        map_stringlist stack = elements->getPage_stack();
        auto main = stack.find(QStringLiteral("0"));
        if (main == stack.end() || main->isEmpty() || !moveBefore(*main, draggedId, targetId))
            return;
        elements->request_set_pagestack(stack);
        return;
    }
    QString roomKey;
    if (isCurrentPluginspage()) {
        roomKey = QStringLiteral("sys_plugin");
        if (!elements->getElement(roomKey)) {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("Cannot find plugin presence simulation with id %1, abort drag & drop operation").arg(roomKey));
            return;
        }
    } else {
        const QStringList rooms = elements->getPage_stack().value(QStringLiteral("0"));
        // The swipe view index also counts the pages before the rooms: index 4 with an offset of 2
        // means the third room of the list.
        const int position = index - roomOffset;
        if (rooms.isEmpty() || position < 0 || position >= rooms.size())
            return;
        // The swipe view may leave hidden rooms out while the page stack
        // lists them: the room is the one of the page shown.
        roomKey = rooms.at(position);
        QObject *page = mainSwipeView ? mainSwipeView->property("currentItem").value<QObject *>() : nullptr;
        const QString shown = page ? page->property("room_id").toString() : QString();
        if (!shown.isEmpty())
            roomKey = shown;
        if (!elements->getElement(roomKey)) {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("Cannot find room element with id %1, abort drag & drop operation").arg(roomKey));
            return;
        }
    }
    auto *room = qobject_cast<psoe_room *>(elements->getElement(roomKey));
    if (!room)
        return;
    // The cast to a room is repeated on the clone, and the request is sent only if both elements
    // are in the list; otherwise the stored room stays as it is.
    std::unique_ptr<ps_object_element_t> copy(elements->createElementFrom(room));
    auto *roomCopy = qobject_cast<psoe_room *>(copy.get());
    if (!roomCopy)
        return;
    QStringList list = roomCopy->getElement_list();
    if (!moveBefore(list, draggedId, targetId))
        return;
    roomCopy->setProperty("element_list", list);
    elements->request_set_element(roomKey, roomCopy);
}

void AppCore::favoritesAdd(QObject *obj)
{
    DbMan *db = databaseManager();
    Favorites *favorites = db->getFavorites();
    if (!favorites)
        return;
    QStringList list = favorites->getElement_list();
    // The check comes before the new entry is added, so with a limit of 10 the tenth favourite is
    // accepted and the eleventh refused, with nothing changed.
    if (list.size() >= Info::getLimitFavorites()) {
        dlgBox(tr("Max. amount of %1 favorites already reached!",
                  "Visualization::Popup::Title - Max. number of allowed elements in favorites page reached")
                   .arg(Info::getLimitFavorites()),
               tr("New favorites can't be added until existing favorites are removed from favorites page",
                  "Visualization::Popup::Text - Max. number of allowed elements in favorites page reached description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return;
    }
    list.append(obj ? obj->property("id").toString() : QString());
    favorites->setProperty("element_list", list);
    // The list is kept even if the page has not been built; only the tile depends on pagePtr.
    if (favorites->pagePtr)
        createElementTile(obj, favorites->pagePtr, favorites->getDesign());
    // A favourite added while the page is hidden brings the page into view: the flag, the page's
    // own property and the swipe view are updated together.
    if (!favoritesVisible) {
        setFavoritesVisible(true);
        if (favorites->pagePtr)
            favorites->pagePtr->setProperty("pageVisibility", true);
        refreshSwipeView();
    }
    db->writeFavorites();
}

// Takes the id out of the list and the tile off the page, then lets checkFavoritesPage run on the
// updated state before the list is saved.
void AppCore::favoritesRemove(QObject *obj)
{
    if (!obj)
        return;
    DbMan *db = databaseManager();
    Favorites *favorites = db->getFavorites();
    if (!favorites)
        return;
    const QString id = obj->property("id").toString();
    QStringList list = favorites->getElement_list();
    list.removeAll(id);
    favorites->setProperty("element_list", list);
    if (favorites->pagePtr)
        removeElementTile(obj, favorites->pagePtr);
    checkFavoritesPage();
    db->writeFavorites();
}

// If the element is still in the store, its tile is removed too; if it is already gone, only the
// key can be cleaned from the list.
void AppCore::onRemoveFavorite(QString key)
{
    ElementStore *elements = databaseManager()->getElement_store();
    if (ps_object_element_t *element = elements ? elements->getElement(key) : nullptr)
        favoritesRemove(element);
    else
        removeFavoriteKey(key);
}

void AppCore::removeFavoriteKey(QString key)
{
    DbMan *db = databaseManager();
    Favorites *favorites = db->getFavorites();
    if (!favorites)
        return;
    QStringList list = favorites->getElement_list();
    // removeAll returns the number of entries removed, so a key that was not a favourite causes no
    // write.
    if (list.removeAll(key) == 0)
        return;
    favorites->setProperty("element_list", list);
    db->writeFavorites();
}

void AppCore::deleteUiObject(QObject *obj)
{
    releaseTile(obj);
}
