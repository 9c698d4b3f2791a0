/*
 * Shows a map from key to element as rows and keeps three things in step: the map behind m_map,
 * the row keys in m_keys and the row elements in m_elements. Single changes go through setElement,
 * append or remove, while a change of the whole map runs inside changeElementMap, which rebuilds
 * the rows. Numeric keys for new elements come from m_freeKeys first and then from m_nextId. The
 * search for free numbers is put off after a rebuild and has to run before the keys or the next
 * number change.
 */
#include "ElementsModel.h"

#include "ElementStore.h"
#include "ListModel_t.h"
#include "Theme.h"
#include "classlogs.h"

#include "persistent/objects/ps_object_element_t.h"

#include <QMetaProperty>
#include <QQmlEngine>

#include <algorithm>
#include <climits>

using database::persistent::objects::ps_elements_map;
using database::persistent::objects::ps_object_element_t;

namespace {

// Free numbers kept at most, smallest first: a bound for absurdly large keys.
constexpr int MaxFreeKeys = 65536;

// Marks an element as owned by C++ before it reaches QML, whose engine could otherwise delete a
// parentless object that the map still holds. Null passes through.
ps_object_element_t *owned(ps_object_element_t *element)
{
    if (element)
        QQmlEngine::setObjectOwnership(element, QQmlEngine::CppOwnership);
    return element;
}

void logError(const QString &text)
{
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, text);
}

// Copies the stored, writable properties that `meta` itself declares.
void copyOwnProperties(const QMetaObject *meta, const QObject *source, QObject *target)
{
    // Starting at propertyOffset leaves out inherited properties, so updateData calls this once
    // for the class and once for its direct base.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isStored() || !property.isWritable())
            continue;
        const QVariant value = property.read(source);
        // An invalid value is skipped, so the target keeps what it has.
        if (value.isValid())
            target->setProperty(property.name(), value);
    }
}

} // namespace

ElementsModel::ElementsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ElementsModel::~ElementsModel() = default;

int ElementsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_keys.size();
}

QVariant ElementsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() >= m_keys.size())
        return QVariant();
    // The row's element is read from m_elements, which saves a map lookup for each cell a view
    // asks for.
    ps_object_element_t *element = m_elements.at(index.row());
    if (!element)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return element->getName();
    case ROLE_DESCRIPTION:
        return element->getDescription();
    case ROLE_KEY:
        return element->getId();
    case ROLE_FUNCTION_MAP:
        return element->getFunction_map();
    case ROLE_FUNCTION_MAP_KEYS:
        return QStringList(element->getFunction_map().keys());
    case ROLE_PSI_RECORD_KEYS:
        return QStringList(ElementStore::presenceSimulationFunctionMap(element).keys());
    case ROLE_AUTH:
        return element->getAuth();
    case ROLE_ROOMS:
        return element->getRooms();
    case ROLE_FLAGS:
        return element->getFlags();
    case ROLE_LOCK_UI_MAP:
        return element->getLock_ui_map();
    case ROLE_ICON:
        return Theme::getInstance()->getIconNameForElement(element);
    case ROLE_INSTANCE:
        return QVariant::fromValue(owned(element));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ElementsModel::roleNames() const
{
    return {{ROLE_NAME, "name"},
            {ROLE_DESCRIPTION, "description"},
            {ROLE_KEY, "key"},
            {ROLE_FUNCTION_MAP, "function_map"},
            {ROLE_FUNCTION_MAP_KEYS, "function_map_keys"},
            {ROLE_PSI_RECORD_KEYS, "psi_rec_keys"},
            {ROLE_AUTH, "auth"},
            {ROLE_ROOMS, "rooms"},
            {ROLE_FLAGS, "flags"},
            {ROLE_LOCK_UI_MAP, "lock_ui_map"},
            {ROLE_ICON, "icon"},
            {ROLE_INSTANCE, "instance"}};
}

ElementsModel *ElementsModel::createObject()
{
    auto *model = new ElementsModel();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

void ElementsModel::append(ps_object_element_t *element)
{
    // Tested before getNextId, so that a refused element does not use up a number.
    if (!element) {
        logError(QStringLiteral("Cannot append an empty element"));
        return;
    }
    appendAt(getNextId(), element);
}

bool ElementsModel::isRow(int index, const char *operation) const
{
    if (index >= 0 && index < m_keys.size())
        return true;
    qWarning("ElementsModel::%s: %d is no row of %d", operation, index, int(m_keys.size()));
    return false;
}

bool ElementsModel::remove(int index)
{
    if (!isRow(index, "remove"))
        return false;
    // Taken as a copy because the entry in m_keys is removed further down while the key is still
    // needed.
    const QString key = m_keys.at(index);
    // A pending search assigns m_freeKeys anew, so it has to run before the removed key is added
    // to that list.
    findFreeKeys();
    bool numeric = false;
    numericValue(key, &numeric);
    // A numeric key can be used again, a text key such as plugin_psi is not pooled. With keys 1, 2
    // and 3, removing 2 makes getNextId return 2 before it goes on to 4.
    if (m_map->contains(key) && numeric && !m_freeKeys.contains(key))
        m_freeKeys.append(key);
    beginRemoveRows(QModelIndex(), index, index);
    if (ps_object_element_t *element = m_map->value(key, nullptr))
        element->deleteLater();
    m_map->remove(key);
    m_keys.removeAt(index);
    m_elements.removeAt(index);
    endRemoveRows();
    // Called after endRemoveRows, so that listeners of pluginsChanged find the row already gone.
    checkPlugins(key);
    return true;
}

int ElementsModel::count() const
{
    return rowCount();
}

ps_object_element_t *ElementsModel::get(int index)
{
    if (!isRow(index, "get"))
        return nullptr;
    return owned(m_elements.at(index));
}

void ElementsModel::set(int index, const QVariant &value, int role)
{
    if (!isRow(index, "set"))
        return;
    const QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical("No role available for index %d", role);
        return;
    }
    // The element is looked up in the map by the row's key; a key that holds null is logged and
    // nothing is announced.
    const QString key = m_keys.at(index);
    ps_object_element_t *element = m_map->value(key, nullptr);
    if (!element) {
        qCritical("Cannot set property, since no instance available for key %s", qUtf8Printable(key));
        return;
    }
    element->setProperty(name.constData(), value);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, {role});
}

void ElementsModel::clear()
{
    if (m_keys.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_keys.size() - 1);
    // The elements are released through the map, before the map that m_map points to is emptied;
    // m_map itself keeps pointing to the same map.
    for (ps_object_element_t *element : qAsConst(*m_map)) {
        if (element)
            element->deleteLater();
    }
    *m_map = ps_elements_map();
    m_keys.clear();
    m_elements.clear();
    m_freeKeys.clear();
    // With no keys left there is nothing to search for, and numbering starts again at 1.
    m_freeKeysDue = false;
    m_nextId = 1;
    endRemoveRows();
}

void ElementsModel::updateElement(int index)
{
    if (!isRow(index, "updateElement"))
        return;
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, roleNames().keys().toVector());
}

QModelIndex ElementsModel::getIndexByKey(const QString &key) const
{
    const int row = m_keys.indexOf(key);
    return row < 0 ? QModelIndex() : index(row);
}

// Chooses by what the key holds. An element of the same getTypeIndex is updated in place, so
// pointers to it stay valid; one of another type is swapped for the new one and is not deleted
// here. A key that is missing or holds null gets the element through appendAt. A null element
// leaves the map untouched and returns RETURN_ERROR.
int ElementsModel::setElement(const QString &key, ps_object_element_t *element)
{
    ps_object_element_t *existing = m_map->value(key, nullptr);
    if (existing)
        owned(existing);
    if (existing && element && existing->getTypeIndex() == element->getTypeIndex()) {
        updateData(element, key);
        return RETURN_ELEMENT_UPDATE;
    }
    if (existing && element) {
        // Another type under the same key: the row stays where it is.
        element->setId(key);
        (*m_map)[key] = element;
        const int row = m_keys.indexOf(key);
        if (row >= 0) {
            m_elements[row] = element;
            const QModelIndex changed = index(row);
            // An empty role list tells views that any role may have changed.
            emit dataChanged(changed, changed, {});
        } else {
            appendAt(key, element);
        }
        checkPlugins(key);
        return RETURN_ELEMENT_REPLACE;
    }
    if (element) {
        appendAt(key, element);
        emit element_add(key);
        return RETURN_ELEMENT_ADD;
    }
    logError(QStringLiteral("Invalid instance for id %1, cannot set").arg(key));
    return RETURN_ERROR;
}

ps_object_element_t *ElementsModel::getInstanceByKey(const QString &key)
{
    return owned(m_map->value(key, nullptr));
}

void ElementsModel::setElementMap(ps_elements_map *map)
{
    // The pointer is switched inside the reset, so views do not read rows of the old map against
    // the new one. Null returns the model to its own map.
    changeElementMap([this, map] { m_map = map ? map : &m_ownMap; });
}

// The callback runs between the begin and end of a reset, so it should change the map directly and
// not call append, remove or clear, which would start row changes of their own.
void ElementsModel::changeElementMap(const std::function<void()> &change)
{
    beginResetModel();
    change();
    rebuildKeys();
    endResetModel();
}

QStringList ElementsModel::keyList() const
{
    return QStringList(m_keys.cbegin(), m_keys.cend());
}

// Takes rows from the map in its iteration order and lifts m_nextId above the numeric keys; it
// does not lower it. Keys 1, 2 and 5 on a fresh model give three rows and m_nextId 6, and leave 3
// and 4 to be found by findFreeKeys.
void ElementsModel::rebuildKeys()
{
    m_keys.clear();
    m_elements.clear();
    m_keys.reserve(m_map->size());
    m_elements.reserve(m_map->size());
    for (auto it = m_map->cbegin(); it != m_map->cend(); ++it) {
        m_keys.append(it.key());
        m_elements.append(it.value());
        raiseNextId(numericValue(it.key()));
        if (it.value())
            it.value()->setId(it.key());
    }
    // Found when first needed: most reloads never hand out a key.
    m_freeKeys.clear();
    m_freeKeysDue = true;
}

void ElementsModel::findFreeKeys()
{
    // The keys and the next number are still those of the last rebuild.
    if (!m_freeKeysDue)
        return;
    // Cleared here, so one rebuild leads to at most one search; later changes keep m_freeKeys up
    // to date themselves.
    m_freeKeysDue = false;
    m_freeKeys = ListModel_t::unusedNumbers(m_keys, m_nextId, MaxFreeKeys);
}

// Takes the smallest free number, else m_nextId. The number is used up even if the caller stores
// nothing under it, until a rebuild looks for free numbers again.
QString ElementsModel::getNextId()
{
    findFreeKeys();
    // Sorted by value because text order would put 10 before 9.
    std::sort(m_freeKeys.begin(), m_freeKeys.end(),
              [](const QString &a, const QString &b) { return numericValue(a) < numericValue(b); });
    QString candidate;
    while (!m_freeKeys.isEmpty() && candidate.isEmpty()) {
        const QString first = m_freeKeys.first();
        m_freeKeys.removeAll(first);
        bool numeric = false;
        numericValue(first, &numeric);
        if (numeric)
            candidate = first;
    }
    const auto takeNext = [this]() {
        const QString next = QString::number(m_nextId);
        // Passing m_nextId itself moves it on by one, or leaves it at INT_MAX.
        raiseNextId(m_nextId);
        return next;
    };
    if (candidate.isEmpty())
        candidate = takeNext();
    // The map can hold a key the bookkeeping does not know of, so numbers are taken until one is
    // not in use; the bound at INT_MAX makes the loop end.
    while (m_map->contains(candidate) && m_nextId < INT_MAX)
        candidate = takeNext();
    return candidate;
}

// Source and stored element should be of the same type, as setElement checks, since setProperty
// adds a dynamic property for a name the target does not declare. A null source copies nothing but
// still announces the row as changed.
void ElementsModel::updateData(ps_object_element_t *source, const QString &key)
{
    // constFind tells a missing key from a key that holds null, which are logged differently.
    const auto entry = m_map->constFind(key);
    if (entry == m_map->cend()) {
        logError(QStringLiteral("Cannot update model on updateData because instance with id %1 not found in key map").arg(key));
        return;
    }
    ps_object_element_t *instance = entry.value();
    if (!instance) {
        logError(QStringLiteral("Cannot update instance with key %1, because not available; skipping").arg(key));
        return;
    }
    if (source) {
        const QMetaObject *meta = source->metaObject();
        copyOwnProperties(meta, source, instance);
        if (meta->superClass())
            copyOwnProperties(meta->superClass(), source, instance);
        // Set after the copying, so that an id taken over from the source does not remain.
        instance->setId(key);
    }
    const int row = m_keys.indexOf(key);
    if (row < 0) {
        logError(QStringLiteral("Cannot update datamodel on updateData because instance with id %1 not found in key map").arg(key));
        return;
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {});
    checkPlugins(key);
}

void ElementsModel::appendAt(const QString &key, ps_object_element_t *element)
{
    // The search relies on the keys and the next number of the last rebuild, so it comes before
    // both change. The key is then taken out of the free list so that it is not handed out again.
    findFreeKeys();
    m_freeKeys.removeAll(key);
    const int row = m_keys.indexOf(key);
    if (row >= 0 && row != m_keys.size() - 1) {
        // The destination is counted before the move: with four rows, moving row 1 to the end uses
        // destination 4. A row that is already last is left out, because Qt refuses a move onto
        // its own place.
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), m_keys.size());
        m_keys.removeAt(row);
        m_keys.append(key);
        m_elements.append(m_elements.takeAt(row));
        endMoveRows();
    }
    if (row < 0) {
        beginInsertRows(QModelIndex(), m_keys.size(), m_keys.size());
        m_keys.append(key);
        m_elements.append(element);
    }
    (*m_map)[key] = element;
    // Needed for a key that already had a row, where the moved or last entry still points to the
    // old element; that element is not deleted here.
    m_elements.last() = element;
    if (element)
        element->setId(key);
    // The map, the id and the next number are settled before endInsertRows, because views and
    // slots may read the model or append again as soon as it signals.
    raiseNextId(numericValue(key));
    if (row < 0) {
        endInsertRows();
    } else {
        const QModelIndex changed = index(m_keys.size() - 1);
        emit dataChanged(changed, changed, {});
    }
    checkPlugins(key);
}

void ElementsModel::checkPlugins(const QString &key)
{
    if (key == QLatin1String("plugin_psi") || key == QLatin1String("plugin_schedulers"))
        emit pluginsChanged();
}

void ElementsModel::raiseNextId(int value)
{
    // Keeps m_nextId above the numbers seen so far: at 4, a value of 7 makes it 8 and a value of 2
    // changes nothing. At INT_MAX it stays there, since adding one would overflow.
    if (m_nextId <= value)
        m_nextId = value < INT_MAX ? value + 1 : INT_MAX;
}

// Callers that must tell a number from other text pass ok; the rest use the value alone.
int ElementsModel::numericValue(const QString &key, bool *ok)
{
    int value = 0;
    const bool numeric = ListModel_t::isNumericKey(key, &value);
    if (ok)
        *ok = numeric;
    return value;
}
