/*
 * Implements the room element: its list of element keys, design and picture, plus a pointer to a
 * live page object. Changes to the three data fields run through setField of the base, while the
 * page pointer is compared and signalled here. clone() goes through the copy constructor, which
 * hands the work to copyFrom.
 */
#include "persistent/objects/elements/psoe_room.h"

namespace database {
namespace persistent {
namespace objects {

psoe_room::psoe_room(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_room::psoe_room(const QString &id, const QString &name, const QString &description,
                     const QVariantMap &function_map, const QStringList &rooms, int flags,
                     const QStringList &element_list, const QString &room_picture, int design,
                     QObject *parent)
    : ps_object_element_t(parent)
{
    setId(id);
    setName(name);
    setDescription(description);
    setFunction_map(function_map);
    setRooms(rooms);
    setFlags(flags);
    // Assigned directly, not through setField as in the setters: nothing can be connected yet to
    // the signals of an object still being built.
    m_element_list = element_list;
    m_room_picture = room_picture;
    m_design = design;
}

psoe_room::psoe_room(const psoe_room &other)
    : ps_object_element_t(nullptr)
{
    copyFrom(other);
}

psoe_room::~psoe_room() = default;

int psoe_room::getTypeIndex() const
{
    return ELEMENT_TYPE_ROOM;
}

psoe_room *psoe_room::clone() const
{
    return new psoe_room(*this);
}

QStringList psoe_room::getElement_list() const
{
    return m_element_list;
}

int psoe_room::getDesign() const
{
    return m_design;
}

QString psoe_room::getRoom_picture() const
{
    return m_room_picture;
}

void psoe_room::setElement_list(const QStringList &element_list)
{
    setField(m_element_list, element_list);
}

void psoe_room::setDesign(int design)
{
    setField(m_design, design);
}

void psoe_room::setRoom_picture(const QString &room_picture)
{
    setField(m_room_picture, room_picture);
}

void psoe_room::update_design(int design, bool silent)
{
    setField(m_design, design, silent);
}

QObject *psoe_room::getPagePtr() const
{
    return m_pagePtr.data();
}

void psoe_room::setPagePtr(QObject *page)
{
    // Setting the same page again emits nothing. Destroying the page clears the QPointer without
    // pagePtrChanged, so getPagePtr() can turn null unannounced.
    if (m_pagePtr == page)
        return;
    m_pagePtr = page;
    emit pagePtrChanged();
}

} // namespace objects
} // namespace persistent
} // namespace database
