/*
 * Decides which ItemPickerList rows the picker shows and in which order. Setters store the
 * criteria; the base class then calls filterAcceptsRow for source rows and lessThan for pairs of
 * them. A row must pass the tests for kind, search text, excluded key, element flags and user
 * permission, and the first failure ends the check. Elements, items and users are looked up
 * through DbMan during each check and not cached here, so a change in the stores counts only when
 * the row is filtered again.
 */
#include "ItemPickerListFilter.h"

#include "DbMan.h"
#include "ElementStore.h"
#include "ElementsModel.h"
#include "ItemModel.h"
#include "ItemPickerList.h"
#include "ItemStore.h"
#include "UserModel.h"
#include "UserStore.h"

#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <memory>

using namespace database::persistent::objects;

namespace {

// These must equal the raw type strings of the source rows. A row with another raw type matches
// none of the kind tests, so only the search text can hide it.
const QString KindItem = QStringLiteral("@item");
const QString KindThermo = QStringLiteral("@thermo");
const QString KindScenary = QStringLiteral("@scenary");
const QString KindRules = QStringLiteral("@rules");
const QString KindNotify = QStringLiteral("@notify");
// Flags and permissions are bit masks, to be combined and tested bit by bit, while the Type
// constants below are compared as whole numbers.
constexpr int VisibleFlag = 2;
constexpr int PsiItemFlag = 1;
constexpr int ViewPermission = 1;
// This key lifts only the hidden-room rule in effectiveFlags; userPermitted makes no exception for
// it.
const QString AdministratorKey = QStringLiteral("99");
constexpr int TypeScenario = 8;
constexpr int TypeThermoLogic = 17;

ElementStore *elementStore()
{
    // Either the manager or the store may be absent, so callers must handle a null result.
    DbMan *dbman = DbMan::existingInstance();
    return dbman ? dbman->getElement_store() : nullptr;
}

ps_object_element_t *elementByKey(const QString &key)
{
    // The element is the store's own instance and must not be deleted here, unlike the copies from
    // getCopyByKey. An empty key, a missing store or an unknown key leads to null.
    ElementStore *store = elementStore();
    return store && !key.isEmpty() ? store->getModel()->getInstanceByKey(key) : nullptr;
}

bool allBits(int value, int mask)
{
    // Every bit of the mask has to be set: value 2 fails mask 3 because 2 & 3 is 2, while value 6
    // passes mask 2. A mask of 0 passes for any value.
    return (value & mask) == mask;
}

} // namespace

ItemPickerListFilter::ItemPickerListFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // A sort proxy keeps the source order until sort() is called, so without this lessThan would
    // have no effect.
    sort(0, Qt::AscendingOrder);
}

int ItemPickerListFilter::getModelIndex(int row) const
{
    // A row out of range gives an invalid index, which maps to an invalid source index and so to
    // -1.
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.row() : -1;
}

// Generates a setter that ignores an unchanged value. The member is stored before the rows are
// filtered, and the signal comes last, so its receivers already see the new view. With refilter
// false the value is only stored and signalled.
#define PICKER_SETTER(Name, member, Type, refilter)                                                                 \
    void ItemPickerListFilter::Name(Type value)                                                                     \
    {                                                                                                                \
        if (member == value)                                                                                         \
            return;                                                                                                  \
        member = value;                                                                                              \
        if (refilter)                                                                                                \
            invalidateFilter();                                                                                      \
        emit member##Changed(value);                                                                                 \
    }

PICKER_SETTER(setHideElements, hideElements, bool, true)
PICKER_SETTER(setHideScenarios, hideScenarios, bool, false)
PICKER_SETTER(setHideRules, hideRules, bool, true)
PICKER_SETTER(setHideNotifications, hideNotifications, bool, true)
PICKER_SETTER(setHidePsiDisabled, hidePsiDisabled, bool, true)
PICKER_SETTER(setFilter, filter, QString, true)
PICKER_SETTER(setExcludedScenarioKey, excludedScenarioKey, QString, true)
PICKER_SETTER(setExcludedRuleKey, excludedRuleKey, QString, true)
PICKER_SETTER(setElementFlagFilter, elementFlagFilter, int, true)
PICKER_SETTER(setUserPermissionFilter, userPermissionFilter, int, true)
PICKER_SETTER(setUserKey, userKey, QString, true)

#undef PICKER_SETTER

int ItemPickerListFilter::effectiveFlags(int flags, const QStringList &rooms) const
{
    // The administrator sees elements of hidden rooms.
    if (!(flags & VisibleFlag) || userKey == AdministratorKey || rooms.isEmpty())
        return flags;
    // Only the first room counts. If it is hidden, the element loses its visible bit: flags 3
    // become 3 & ~2 = 1, which fails a flag filter of 2 but still passes 1. A room that cannot be
    // found leaves the flags as they are.
    const ps_object_element_t *room = elementByKey(rooms.first());
    if (room && !room->getFlag(VisibleFlag))
        return flags & ~VisibleFlag;
    return flags;
}

bool ItemPickerListFilter::userPermitted(const QVariantMap &auth, int mask) const
{
    // Without a chosen user nothing is permitted, so a permission filter needs userKey to be set
    // as well.
    if (userKey.isEmpty())
        return false;
    // An entry for the user in the object's own map replaces the general permissions, even when it
    // grants less: an entry of 0 fails mask 1 whatever the user record holds.
    if (!auth.isEmpty() && auth.contains(userKey))
        return allBits(auth.value(userKey).toInt(), mask);
    DbMan *dbman = DbMan::existingInstance();
    UserStore *users = dbman ? dbman->getUser_store() : nullptr;
    // getCopyByKey hands over a copy, which the unique_ptr frees on return.
    const std::unique_ptr<ps_object_user_t> user(users ? users->getModel()->getCopyByKey(userKey) : nullptr);
    return user && allBits(user->getPerm(), mask);
}

bool ItemPickerListFilter::elementPermitted(const QVariantMap &auth, const QStringList &rooms, int mask) const
{
    // An element needs both the asked rights on itself and the view right on its first room; one
    // without a room, or whose room is gone, is refused.
    if (!userPermitted(auth, mask) || rooms.isEmpty())
        return false;
    const ps_object_element_t *room = elementByKey(rooms.first());
    return room && userPermitted(room->getAuth(), ViewPermission);
}

bool ItemPickerListFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    const QVariant rawType = index.data(ItemPickerList::ITEM_PICKER_RAW_TYPE);
    if (!rawType.isValid())
        return false;
    const QString kind = rawType.toString();
    const QString key = index.data(ItemPickerList::ITEM_PICKER_ID).toString();

    // 1. Kinds.
    if (hideElements && (kind == KindItem || kind == KindThermo))
        return false;
    if ((hideScenarios && kind == KindScenary) || (hideRules && kind == KindRules)
        || (hideNotifications && kind == KindNotify))
        return false;
    // Keeps an element only if at least one of its functions has the flag. An element that is gone
    // or has no functions is hidden; thermostat rows are not tested.
    if (hidePsiDisabled && kind == KindItem) {
        const ps_object_element_t *element = elementByKey(key);
        if (!element)
            return false;
        DbMan *dbman = DbMan::existingInstance();
        ItemModel *items = dbman && dbman->getItem_store() ? dbman->getItem_store()->getModel() : nullptr;
        bool any = false;
        const QVariantMap functions = element->getFunction_map();
        for (const QVariant &itemKey : functions) {
            // Each pass owns its item copy, so it is freed before the next one and also on the
            // break.
            const std::unique_ptr<ps_object_item_t> item(items ? items->getCopyByKey(itemKey.toString(), false) : nullptr);
            if (item && item->getFlag(PsiItemFlag)) {
                any = true;
                break;
            }
        }
        if (!any)
            return false;
    }

    // 2. Search text over room and name.
    if (!filter.isEmpty()) {
        // Room and name are joined by one space, so a search can span both: "chen la" finds
        // "Kitchen Lamp". The space is left out when there is no room text.
        QString text;
        const QVariant room = index.data(ItemPickerList::ITEM_PICKER_ROOM);
        const QVariant name = index.data(ItemPickerList::ITEM_PICKER_NAME);
        if (room.isValid())
            text = room.toString();
        if (name.isValid()) {
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += name.toString();
        }
        if (!text.contains(filter, Qt::CaseInsensitive))
            return false;
    }

    // 3, 4. The scenario or rule being edited.
    if (kind == KindScenary && key == excludedScenarioKey && !excludedScenarioKey.isNull())
        return false;
    // A null string equals an empty one in Qt, so the isNull test keeps an unset exclusion from
    // hiding a row with an empty key.
    if (kind == KindRules && key == excludedRuleKey && !excludedRuleKey.isNull())
        return false;

    // 5. Element flags.
    ElementStore *store = elementStore();
    // Finds the element that stands for a scenario or thermostat row. It counts only with the
    // expected type and at least one room; otherwise the result is null and the flag and
    // permission tests let the row pass.
    auto linkedElement = [&]() -> ps_object_element_t * {
        if (key.isEmpty() || !store)
            return nullptr;
        ps_object_element_t *element = kind == KindScenary ? store->getElementByScenaryId(key)
                                                           : store->getElementByThermoLogicId(key);
        const int type = kind == KindScenary ? TypeScenario : TypeThermoLogic;
        return element && element->getTypeIndex() == type && !element->getRooms().isEmpty() ? element : nullptr;
    };
    if (elementFlagFilter != 0) {
        if (kind == KindItem) {
            const ps_object_element_t *element = elementByKey(key);
            if (element && !allBits(effectiveFlags(element->getFlags(), element->getRooms()), elementFlagFilter))
                return false;
        } else if (kind == KindScenary || kind == KindThermo) {
            const ps_object_element_t *element = linkedElement();
            if (element && !allBits(effectiveFlags(element->getFlags(), element->getRooms()), elementFlagFilter))
                return false;
        }
    }

    // 6. User permissions.
    if (userPermissionFilter != 0) {
        // Item rows need rights on the room too, through elementPermitted, whereas scenario and
        // thermostat rows below are judged by their element's rights alone.
        if (kind == KindItem) {
            const ps_object_element_t *element = elementByKey(key);
            if (element && !elementPermitted(element->getAuth(), element->getRooms(), userPermissionFilter))
                return false;
        } else if (kind == KindScenary || kind == KindThermo) {
            const ps_object_element_t *element = linkedElement();
            if (element && !userPermitted(element->getAuth(), userPermissionFilter))
                return false;
        }
    }
    return true;
}

bool ItemPickerListFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Sections are compared as plain text, so "10" would come before "2". Rows without a section
    // count as equal, since neither is less than the other.
    const QVariant leftGroup = left.data(ItemPickerList::ITEM_PICKER_SORT_GROUP);
    const QVariant rightGroup = right.data(ItemPickerList::ITEM_PICKER_SORT_GROUP);
    if (!leftGroup.isValid() || !rightGroup.isValid())
        return false;
    if (leftGroup.toString() != rightGroup.toString())
        return leftGroup.toString() < rightGroup.toString();
    const QVariant leftRoom = left.data(ItemPickerList::ITEM_PICKER_ROOM);
    const QVariant rightRoom = right.data(ItemPickerList::ITEM_PICKER_ROOM);
    // The name decides only when the rooms compare equal or one of them is missing.
    if (leftRoom.isValid() && rightRoom.isValid()) {
        const int byRoom = QString::localeAwareCompare(leftRoom.toString(), rightRoom.toString());
        if (byRoom != 0)
            return byRoom < 0;
    }
    const QVariant leftName = left.data(ItemPickerList::ITEM_PICKER_NAME);
    const QVariant rightName = right.data(ItemPickerList::ITEM_PICKER_NAME);
    if (!leftName.isValid() || !rightName.isValid())
        return false;
    return QString::localeAwareCompare(leftName.toString(), rightName.toString()) < 0;
}
