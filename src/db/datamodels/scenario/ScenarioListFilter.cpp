/*
 * Narrows and orders the rows of a scenario list for a view. A row must pass up to three tests:
 * the search text, the flags of its sequence element, and the rights of the chosen user; an empty
 * text or a zero mask switches the matching test off. Text and sort keys are read through the
 * source model's roles, while flags and rights come straight from the element store. Each setter
 * re-runs the filter before it signals the change.
 */
#include "ScenarioListFilter.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "ElementsModel.h"
#include "ScenarioList.h"
#include "UserModel.h"
#include "UserStore.h"

#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <memory>

using namespace database::persistent::objects;

namespace {

constexpr int VisibleFlag = 2;
constexpr int ViewPermission = 1;
const QString AdministratorKey = QStringLiteral("99");

// Every bit of the mask must be set: value 3 passes mask 2 but fails mask 6, and mask 0 always
// passes.
bool allBits(int value, int mask)
{
    return (value & mask) == mask;
}

// The sequence element of a scenario id, when it has a room; and that room.
ps_object_element_t *placedElement(const QString &scenarioId, ps_object_element_t **room)
{
    *room = nullptr;
    DbMan *dbman = DbMan::existingInstance();
    ElementStore *store = dbman ? dbman->getElement_store() : nullptr;
    if (!store || scenarioId.isEmpty())
        return nullptr;
    ps_object_element_t *element = store->getElementByScenaryId(scenarioId);
    // An element without rooms is reported as no element, so the flag and permission tests skip
    // it. If the room key is unknown, the element is returned with a null room.
    if (!element || element->getRooms().isEmpty())
        return nullptr;
    *room = store->getModel()->getInstanceByKey(element->getRooms().first());
    return element;
}

} // namespace

ScenarioListFilter::ScenarioListFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // The proxy keeps source order until sort is called; afterwards it applies lessThan to rows
    // that arrive later too.
    sort(0, Qt::AscendingOrder);
}

// Translates a view row into the source row that the list's index-based methods expect, or -1 when
// the row does not exist.
int ScenarioListFilter::getModelIndex(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.row() : -1;
}

void ScenarioListFilter::setFilter(QString value)
{
    if (filter == value)
        return;
    filter = value;
    invalidateFilter();
    emit filterChanged(filter);
}

void ScenarioListFilter::setElementFlagFilter(int value)
{
    if (elementFlagFilter == value)
        return;
    elementFlagFilter = value;
    invalidateFilter();
    emit elementFlagFilterChanged(elementFlagFilter);
}

void ScenarioListFilter::setUserPermissionFilter(int value)
{
    if (userPermissionFilter == value)
        return;
    userPermissionFilter = value;
    invalidateFilter();
    emit userPermissionFilterChanged(userPermissionFilter);
}

void ScenarioListFilter::setUserKey(QString value)
{
    if (userKey == value)
        return;
    userKey = value;
    // Needed even with the permission filter off, since the flag test treats the administrator's
    // key differently.
    invalidateFilter();
    emit userKeyChanged(userKey);
}

// An entry for the user in the auth map decides alone, even when it grants less than the user's
// general rights: entry 1 fails permission 3 although getPerm may return 3. Without an entry the
// general rights apply. An empty key is refused, and an unknown user passes only permission 0.
bool ScenarioListFilter::userPermitted(const QVariantMap &auth, int permission) const
{
    if (userKey.isEmpty())
        return false;
    if (!auth.isEmpty() && auth.contains(userKey))
        return allBits(auth.value(userKey).toInt(), permission);
    DbMan *dbman = DbMan::existingInstance();
    UserStore *users = dbman ? dbman->getUser_store() : nullptr;
    const std::unique_ptr<ps_object_user_t> user(users ? users->getModel()->getCopyByKey(userKey, false) : nullptr);
    if (!user)
        return permission == 0;
    return allBits(user->getPerm(), permission);
}

bool ScenarioListFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    const QString scenarioId = index.data(ScenarioList::ROLE_SCENARIO_ID).toString();

    if (!filter.isEmpty()) {
        // Room and name form one text, so a search may span both: "chen ni" finds "Kitchen Night".
        QString text = index.data(ScenarioList::ROLE_SCENARIO_ROOM_NAME).toString();
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += index.data(ScenarioList::ROLE_SCENARIO_NAME).toString();
        if (!text.contains(filter, Qt::CaseInsensitive))
            return false;
    }

    ps_object_element_t *room = nullptr;
    ps_object_element_t *element = placedElement(scenarioId, &room);
    if (elementFlagFilter != 0 && element) {
        // A hidden room hides its sequences, but not from the administrator.
        int flags = element->getFlags();
        // Only the local copy loses the bit. Flags 10 under a hidden room become 8, which fails
        // filter 2 but still passes filter 8; the administrator keeps 10.
        if ((flags & VisibleFlag) && userKey != AdministratorKey && room && !room->getFlag(VisibleFlag))
            flags &= ~VisibleFlag;
        if (!allBits(flags, elementFlagFilter))
            return false;
    }
    if (userPermissionFilter != 0 && element) {
        // The requested rights apply to the element, while the room needs just the view right. A
        // missing room rejects the row here, unlike in the flag test.
        if (!userPermitted(element->getAuth(), userPermissionFilter) || !room
            || !userPermitted(room->getAuth(), ViewPermission))
            return false;
    }
    return true;
}

bool ScenarioListFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant leftRoom = left.data(ScenarioList::ROLE_SCENARIO_ROOM_NAME);
    const QVariant rightRoom = right.data(ScenarioList::ROLE_SCENARIO_ROOM_NAME);
    // Names decide only within the same room. Scenarios without a room give an empty but valid
    // name, so they group together.
    if (leftRoom.isValid() && rightRoom.isValid()) {
        const int byRoom = QString::localeAwareCompare(leftRoom.toString(), rightRoom.toString());
        if (byRoom != 0)
            return byRoom < 0;
    }
    const QVariant leftName = left.data(ScenarioList::ROLE_SCENARIO_NAME);
    const QVariant rightName = right.data(ScenarioList::ROLE_SCENARIO_NAME);
    // Answering false both ways makes the rows count as equal, which keeps the ordering
    // consistent.
    if (!leftName.isValid() || !rightName.isValid())
        return false;
    return QString::localeAwareCompare(leftName.toString(), rightName.toString()) < 0;
}
