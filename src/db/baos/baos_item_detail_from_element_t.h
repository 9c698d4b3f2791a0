#pragma once

#include <QString>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
}
} // namespace persistent
} // namespace database

// Which of the item flag bits 0x08, 0x04 (follow the command) and 0x20,
// 0x10 (follow the status) a generated datapoint gets.
struct item_flag_selection_t
{
    bool command_08 = false;
    bool command_04 = false;
    bool status_20 = false;
    bool status_10 = false;
};

// The datapoint (item) to be generated for one function of one element in
// KNX BAOS mode: the function, its DPT and subtype, whether it has a
// command and a status address, its flag bits and its name
// "<room>.<element> - <function label>" (dots of room and element become
// underscores). A plain value: its fields are fixed at construction.
class baos_item_detail_from_element_t
{
public:
    baos_item_detail_from_element_t(const database::persistent::objects::ps_object_element_t *element, int function,
                                    int dpt, const QString &typeformat, bool command, bool status,
                                    item_flag_selection_t item_flags);

    // The element part of item names: the type label for a presence
    // simulation or schedules element, else the element's name.
    static QString get_element_name(const database::persistent::objects::ps_object_element_t *element);
    // The room part: the name of the element's first room (the system
    // prefix for a presence simulation or schedules element); "" when the
    // element has no room (logged) or the room does not exist.
    static QString check_room_name(const database::persistent::objects::ps_object_element_t *element);
    // Only the status bit 0x20.
    static item_flag_selection_t default_item_flags();

    // The flags word `flags` with the four bits set or cleared for a
    // datapoint of this detail.
    int apply_item_flags(int flags) const;

    int get_function() const { return function; }
    const int &get_dpt() const { return dpt; }
    const QString &get_dpt_tag() const { return dpt_tag; }
    const QString &get_typeformat() const { return typeformat; }
    const QString &get_function_name() const { return function_name; }
    const QString &get_function_key() const { return function_key; }
    const QVariantMap &get_function_map() const { return function_map; }
    const QString &get_name() const { return name; }
    bool has_status() const { return status; }
    bool has_command() const { return command; }
    const item_flag_selection_t &get_item_flags() const { return item_flags; }

private:
    int function = -1;
    int dpt = -1;
    QString dpt_tag;
    QString typeformat;
    QString function_name;
    QString function_key;
    QVariantMap function_map;
    QString name;
    bool status = false;
    bool command = false;
    item_flag_selection_t item_flags;
};
