/*
 * Describes the datapoint of one element function: the constructor takes tag, label and key from
 * the static tables, copies the element's function map and composes the name last. Composing the
 * name looks up the element's room under the elements table's lock, so creating a detail briefly
 * takes that lock. Afterwards apply_item_flags merges the stored choices into a flags word.
 */
#include "baos_item_detail_from_element_t.h"

#include "DbMan.h"
#include "ElementFunctionTable.h"
#include "ElementLabels.h"
#include "KnxDptTable.h"
#include "NetMan.h"
#include "classlogs.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QMutexLocker>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;

namespace {

// Dereferences the element unchecked, so callers test for null first.
bool isSystemElement(const ps_object_element_t *element)
{
    const int type = element->getTypeIndex();
    return type == ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION
        || type == ps_object_element_t::ELEMENT_TYPE_SCHEDULERS;
}

// Works on its own copy. With dots replaced, the first dot in a datapoint name is the one between
// room and element.
QString underscored(QString text)
{
    return text.replace(QLatin1Char('.'), QLatin1Char('_'));
}

} // namespace

baos_item_detail_from_element_t::baos_item_detail_from_element_t(const ps_object_element_t *element, int function,
                                                                 int dpt, const QString &typeformat, bool command,
                                                                 bool status, item_flag_selection_t item_flags)
    : function(function)
    , dpt(dpt)
    , dpt_tag(KnxDptTable::tag(dpt))
    , typeformat(typeformat)
    , function_name(ElementFunctionTable::label(function, element))
    , function_key(ElementFunctionTable::key(function))
    , function_map(element ? element->getFunction_map() : QVariantMap())
    , status(status)
    , command(command)
    , item_flags(item_flags)
{
    // Room "Floor 1.5", element "Lamp" and label "Switch" give "Floor 1_5.Lamp - Switch". The
    // three-argument arg() substitutes in one pass, so a "%2" inside a room name stays as it is.
    name = QStringLiteral("%1.%2 - %3")
               .arg(underscored(check_room_name(element)), underscored(get_element_name(element)), function_name);
}

QString baos_item_detail_from_element_t::get_element_name(const ps_object_element_t *element)
{
    if (!element)
        return QString();
    if (isSystemElement(element))
        return ElementLabels::elementType(element->getTypeIndex());
    return element->getName();
}

QString baos_item_detail_from_element_t::check_room_name(const ps_object_element_t *element)
{
    if (!element)
        return QString();
    const QStringList rooms = element->getRooms();
    if (rooms.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Elements not cointains a correct room!"));
        return QString();
    }
    database::database_t *db = NetMan::getInstance()->database;
    if (!db)
        return QString();
    database::persistent::dbs::ps_elements_t *table = db->getPersistent()->getData()->getElements();
    // Held until return, because the room object belongs to the table and its name is read below.
    QMutexLocker locker(table->lock());
    const ps_object_element_t *room = table->list(rooms.first());
    if (!room)
        return QString();
    // Tested only after the lookup, so a system element whose room is missing also yields "".
    if (isSystemElement(element))
        return DbMan::getInstance()->getLocalizedSystemPrefix();
    return room->getName();
}

item_flag_selection_t baos_item_detail_from_element_t::default_item_flags()
{
    return {false, false, true, false};
}

// Bits outside the four masks pass through. With the default selection and a status, 0x4C becomes
// 0x60: 0x08 and 0x04 are cleared, 0x20 is set and 0x40 is kept.
int baos_item_detail_from_element_t::apply_item_flags(int flags) const
{
    const auto bit = [&flags](int mask, bool on) { flags = on ? (flags | mask) : (flags & ~mask); };
    bit(ps_object_item_t::ITEM_FLAG_COMMAND_CONTROL, item_flags.command_08 && command);
    bit(ps_object_item_t::ITEM_FLAG_COMMAND_OUTPUT, item_flags.command_04 && command);
    bit(ps_object_item_t::ITEM_FLAG_STATUS, item_flags.status_20 && status);
    bit(ps_object_item_t::ITEM_FLAG_STATUS_CONTROL, item_flags.status_10 && status);
    return flags;
}
