/*
 * Rebuilds the whole tree of rooms, elements and schedulers at once instead of patching it.
 * refresh fills a new Build through collect, lays the lower models over its maps, swaps it in for
 * the current one and leaves the old one to dropRetired. Change notices lead to the same refresh,
 * merged by refreshQueued. The collapse flags are kept outside the Build, by room and element key,
 * which is why swapping does not touch them.
 */
#include "PanoramaModel.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "NetMan.h"
#include "PanoramaModelSubElement.h"
#include "PanoramaModelSubSubScheduler.h"

#include "database_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"

#include <QMutexLocker>
#include <QQmlEngine>
#include <QTimer>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_scheduler_t;

// The models go first, because they point into the maps of rooms and at the scheduler copies freed
// after them. The maps themselves are destroyed last, as members.
PanoramaModel::Build::~Build()
{
    for (RoomModels *row : qAsConst(rows)) {
        delete row->elementModel;
        qDeleteAll(row->schedulerModels);
        delete row;
    }
    for (const PanoramaRoom &room : qAsConst(rooms))
        for (const PanoramaElement &element : room.elements)
            qDeleteAll(element.schedulers);
}

PanoramaModel::PanoramaModel(QObject *parent)
    : QAbstractListModel(parent)
    , current(new Build)
{
}

// The lower models are also children of this object. Deleting them here takes them off its child
// list before the QObject base class deletes what is left there, so none is freed twice.
PanoramaModel::~PanoramaModel()
{
    delete current;
    qDeleteAll(retired);
}

int PanoramaModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return current->rooms.size();
}

QVariant PanoramaModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= current->rooms.size() || index.row() >= current->rows.size())
        return QVariant();
    const auto it = current->rooms.cbegin() + index.row();
    switch (role) {
    case ROLE_ROOM_ID:
        return it.key();
    case ROLE_ROOM_NAME:
        return it.value().name;
    case ROLE_MODEL_SUB_ELEMENT:
        return QVariant::fromValue(current->rows.at(index.row())->elementModel);
    case ROLE_ROOM_COLLAPSED:
        // A room without an entry counts as collapsed. Opening it stores false, and closing it
        // again stores true.
        return !roomCollapsed.contains(it.key()) || roomCollapsed.value(it.key());
    default:
        return QVariant();
    }
}

bool PanoramaModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != ROLE_ROOM_COLLAPSED || !index.isValid() || index.row() >= current->rooms.size())
        return false;
    roomCollapsed.insert((current->rooms.cbegin() + index.row()).key(), value.toBool());
    emit dataChanged(index, index, {ROLE_ROOM_COLLAPSED});
    return true;
}

void PanoramaModel::dataChangedFromOutside(QJsonObject packet)
{
    Q_UNUSED(packet)
    // Nothing is built before the panorama is first shown. A load reports
    // every element and scheduler it wrote: one rebuild once the notices
    // of this turn of the event loop are through.
    if (!shown || refreshQueued)
        return;
    refreshQueued = true;
    // A direct refresh in the meantime clears the flag, and the timer then does nothing. Passing
    // this as context drops the call if the model is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (refreshQueued)
            refresh();
    });
}

QHash<int, QByteArray> PanoramaModel::roleNames() const
{
    static const QHash<int, QByteArray> names{{ROLE_ROOM_ID, "room_id"},
                                              {ROLE_ROOM_NAME, "room_name"},
                                              {ROLE_MODEL_SUB_ELEMENT, "model_sub_element"},
                                              {ROLE_ROOM_COLLAPSED, "room_collapsed"}};
    return names;
}

QVariant PanoramaModel::rowData(int row, int role) const
{
    return data(index(row, 0), role);
}

// Puts a separate copy of a scheduler under each room of its element: with rooms A and B there are
// two, each freed with the Build. Schedulers whose element is unknown are left out, as are rooms
// the store does not know.
void PanoramaModel::collect(QMap<QString, PanoramaRoom> &rooms)
{
    database::database_t *db = NetMan::getInstance()->database;
    ElementStore *elements = DbMan::getInstance()->getElement_store();
    if (!db || !elements)
        return;
    auto *table = db->getPersistent()->getData()->getSchedulers();
    if (!table)
        return;

    // The network thread replaces the records on every change: copy them
    // under the table's lock, and do nothing else while holding it.
    QMap<QString, ps_object_scheduler_t *> copies;
    {
        QMutexLocker locker(table->lock());
        const auto schedulers = table->getObjects();
        for (auto it = schedulers.cbegin(); it != schedulers.cend(); ++it)
            if (it.value())
                copies.insert(it.key(), new ps_object_scheduler_t(*it.value()));
    }

    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        // Takes over the intermediate copy, so that it is freed at the end of the round and also
        // when the round is cut short by continue.
        std::unique_ptr<ps_object_scheduler_t> scheduler(it.value());
        const QString elementKey = scheduler->getElementId();
        ps_object_element_t *element = elements->getElementByID(elementKey);
        if (!element)
            continue;
        const QStringList roomKeys = element->getRooms();
        for (const QString &roomKey : roomKeys) {
            ps_object_element_t *roomElement = elements->getElementByID(roomKey);
            if (!roomElement)
                continue;
            PanoramaRoom &room = rooms[roomKey];
            room.name = roomElement->getName();
            PanoramaElement &entry = room.elements[elementKey];
            entry.name = element->getName();
            entry.auth = element->getAuth();
            // A room listed twice for an element reaches the same key again. The earlier copy is
            // freed before insert replaces its pointer; for a new key value() gives null, and
            // deleting that does nothing.
            delete entry.schedulers.value(it.key());
            entry.schedulers.insert(it.key(), new ps_object_scheduler_t(*scheduler));
        }
    }
}

void PanoramaModel::refresh()
{
    shown = true;
    refreshQueued = false;
    auto *next = new Build;
    collect(next->rooms);
    for (auto room = next->rooms.cbegin(); room != next->rooms.cend(); ++room) {
        auto *row = new RoomModels;
        for (auto element = room.value().elements.cbegin(); element != room.value().elements.cend(); ++element) {
            // The lower models keep addresses inside next->rooms, so the map must not be changed
            // once they exist. Reading it through const iterators also keeps it from detaching.
            auto *schedulers = new PanoramaModelSubSubScheduler(&element.value().schedulers, this);
            // Keeps the QML engine from claiming the model as garbage to collect; the Build
            // deletes it.
            QQmlEngine::setObjectOwnership(schedulers, QQmlEngine::CppOwnership);
            row->schedulerModels.append(schedulers);
        }
        row->elementModel = new PanoramaModelSubElement(&row->schedulerModels, &room.value().elements,
                                                        &elementCollapsed, this);
        QQmlEngine::setObjectOwnership(row->elementModel, QQmlEngine::CppOwnership);
        next->rows.append(row);
    }

    // Views still bound to the old lower models read them until they
    // rebind; they are released once control returns to the event loop.
    const bool sameRooms = current->rooms.keys() == next->rooms.keys();
    // With the same room keys the rows stay in place and views keep their delegates; the empty
    // role list stands for all roles. No rooms at all takes the reset, since there is no first or
    // last row to name.
    if (sameRooms && !next->rooms.isEmpty()) {
        retired.append(current);
        current = next;
        emit dataChanged(index(0), index(rowCount() - 1), {});
    } else {
        beginResetModel();
        retired.append(current);
        current = next;
        endResetModel();
    }
    // Several refreshes in one turn retire several Builds. The first timer frees them all and the
    // later ones find an empty list.
    QTimer::singleShot(0, this, &PanoramaModel::dropRetired);
}

void PanoramaModel::dropRetired()
{
    qDeleteAll(retired);
    retired.clear();
}

// Clearing is enough, because a missing entry reads as collapsed. No change is announced; views
// see it when they next read the flags.
void PanoramaModel::collapseAll()
{
    roomCollapsed.clear();
    elementCollapsed.clear();
}
