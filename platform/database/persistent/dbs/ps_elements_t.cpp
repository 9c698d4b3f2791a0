/*
 * Keeps the panel's elements, the order of rooms on each page and the visualisation options.
 * Elements are built from JSON by the factory that the constructor hands to the record map. An
 * element names its rooms, while pages and rooms list their members, so keepMembership brings
 * those lists into line once the map has taken a change. The request methods send JSON for a path
 * and do not touch the stored page stack or options themselves.
 */
#include "persistent/dbs/ps_elements_t.h"

#include "JsonSerializer.h"
#include "classlogs.h"
#include "persistent/objects/elements/psoe_room.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutexLocker>

namespace database {
namespace persistent {
namespace dbs {

namespace {

// Runs during static initialisation. Qt finds a type by the exact text of its name, so the short
// and the fully qualified spelling are both registered.
const bool registered = [] {
    qRegisterMetaType<objects::map_stringlist>("map_stringlist");
    qRegisterMetaType<objects::map_stringlist>("database::persistent::objects::map_stringlist");
    jsonserializer::JsonSerializer::registerMapConverters<QStringList>();
    return true;
}();

} // namespace

ps_elements_t::ps_elements_t(QObject *parent)
    : utility::table_t(parent), m_objects(this, QStringLiteral("objects_list"), &createElement)
{
    Q_UNUSED(registered)
    addMap(&m_objects);
}

ps_elements_t::~ps_elements_t() = default;

objects::ps_object_element_t *ps_elements_t::createElement(const QJsonObject &json, QString *error)
{
    return objects::ps_object_element_t::createFromJson(json, nullptr, error);
}

objects::ps_elements_map ps_elements_t::getObjects() const
{
    QMutexLocker locker(lock());
    return m_objects.map();
}

objects::ps_object_element_t *ps_elements_t::list(const QString &key) const
{
    QMutexLocker locker(lock());
    return m_objects.value(key);
}

objects::map_stringlist ps_elements_t::getPageStack() const
{
    QMutexLocker locker(lock());
    return m_pageStack;
}

QVariantMap ps_elements_t::getOptions() const
{
    QMutexLocker locker(lock());
    return m_options;
}

// Adds to what the caller passes in and clears nothing; an element with rooms ["r2", "r1"] is
// listed under "r2" only.
void ps_elements_t::getElements(QMap<QString, QStringList> &roomElements, QStringList &other) const
{
    QMutexLocker locker(lock());
    const objects::ps_elements_map elements = m_objects.map();
    for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
        if (it.value()->getTypeIndex() == objects::ps_object_element_t::ELEMENT_TYPE_ROOM) {
            // An element visited before its room has already made the entry, and inserting again
            // would replace its list with an empty one.
            if (!roomElements.contains(it.key()))
                roomElements.insert(it.key(), QStringList());
            continue;
        }
        const QStringList rooms = it.value()->getRooms();
        if (rooms.isEmpty() || rooms.first().isEmpty())
            other.append(it.key());
        else
            roomElements[rooms.first()].append(it.key());
    }
}

// Call it after the map has taken the change: finding the key or not is what tells a set from a
// delete.
QList<QStringList> ps_elements_t::keepMembership(const QString &key)
{
    QMutexLocker locker(lock());
    const QStringList stackPath{QStringLiteral("page_stack")};
    const auto roomPath = [](const QString &room) { return QStringList{QStringLiteral("objects_list"), room}; };
    QList<QStringList> changed;
    const objects::ps_object_element_t *element = m_objects.value(key);
    if (!element) {
        bool stackChanged = false;
        // removeAll stands first in the `||` so that it runs for each page even after a change was
        // found.
        for (QStringList &rooms : m_pageStack)
            stackChanged = rooms.removeAll(key) > 0 || stackChanged;
        if (stackChanged)
            changed << stackPath;
        const objects::ps_elements_map elements = m_objects.map();
        for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
            auto *room = qobject_cast<objects::psoe_room *>(it.value());
            // Rooms without the key are skipped, so only lists that change are reported.
            if (!room || !room->getElement_list().contains(key))
                continue;
            QStringList list = room->getElement_list();
            list.removeAll(key);
            room->setElement_list(list);
            changed << roomPath(it.key());
        }
        return changed;
    }
    const QStringList owners = element->getRooms();
    if (element->getTypeIndex() == objects::ps_object_element_t::ELEMENT_TYPE_ROOM) {
        const QString mainPage = QStringLiteral("0");
        bool onPage = false;
        for (const QStringList &rooms : qAsConst(m_pageStack))
            onPage = onPage || rooms.contains(key);
        // A room already on some page stays there, whatever its "rooms" say.
        if (onPage)
            return changed;
        // A room on no page would be lost: it joins the pages it names (the
        // main page and those the stack has), or the main page.
        QStringList pages;
        for (const QString &page : owners) {
            // With pages "0" and "sys" in the stack, rooms ["sys", "7"] give just "sys"; ["7"]
            // alone gives none and falls back to "0".
            if (page == mainPage || (!page.isEmpty() && m_pageStack.contains(page)))
                pages << page;
        }
        if (pages.isEmpty())
            pages << mainPage;
        // operator[] creates the list when the stack has no such page yet, as can happen for the
        // main page.
        for (const QString &page : qAsConst(pages))
            m_pageStack[page].append(key);
        changed << stackPath;
        return changed;
    }
    // qobject_cast gives null for a null pointer and for an element that is not a room, so a first
    // room that cannot be found changes nothing.
    auto *room = owners.isEmpty() ? nullptr : qobject_cast<objects::psoe_room *>(m_objects.value(owners.first()));
    if (room && !room->getElement_list().contains(key)) {
        room->setElement_list(room->getElement_list() << key);
        changed << roomPath(owners.first());
    }
    return changed;
}

void ps_elements_t::setPage_stack(const objects::map_stringlist &pageStack)
{
    QMutexLocker locker(lock());
    m_pageStack = pageStack;
}

void ps_elements_t::setOptions(const QVariantMap &options)
{
    QMutexLocker locker(lock());
    m_options = options;
}

void ps_elements_t::requestSetElement(const QString &key, objects::ps_object_element_t *element)
{
    // An empty key would leave the path without an element's name.
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty element key refused"));
        return;
    }
    sendRequest(QStringLiteral("objects_list/") + key, requestJson(element));
}

void ps_elements_t::requestSetPageStack(const objects::map_stringlist &pageStack)
{
    QJsonObject json;
    for (auto it = pageStack.cbegin(); it != pageStack.cend(); ++it)
        json.insert(it.key(), QJsonArray::fromStringList(it.value()));
    sendRequest(QStringLiteral("page_stack"), json);
}

void ps_elements_t::requestSetOptions(const QVariantMap &options)
{
    sendRequest(QStringLiteral("options"), QJsonObject::fromVariantMap(options));
}

QVariant ps_elements_t::objectsValue() const
{
    return mapValue(m_objects);
}

void ps_elements_t::setObjectsValue(const QVariant &value)
{
    setMapValue(m_objects, value);
}

} // namespace dbs
} // namespace persistent
} // namespace database
