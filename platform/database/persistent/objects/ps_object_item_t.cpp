/*
 * Holds the settings of one datapoint and announces changes to them. Property setters and the
 * update_ operations write through setField, which emits itemChanged only when the value really
 * differs. requestSetValue takes another path: it stores nothing and only passes the wanted value
 * on as a signal.
 */
#include "persistent/objects/ps_object_item_t.h"

namespace database {
namespace persistent {
namespace objects {

ps_object_item_t::ps_object_item_t(QObject *parent)
    : record_t(parent)
{
}

// Fills the fields directly instead of through the setters, so no itemChanged is emitted during
// construction. The texts are stored as given, without any check.
ps_object_item_t::ps_object_item_t(const QString &id_driver, const QString &name,
                                   const QString &description, bool enabled,
                                   const QString &status, const QString &command,
                                   const QString &feedback, const QString &type,
                                   const QString &typeformat, const QString &interpreter,
                                   bool tracking, const QVariantMap &id_element, int flags,
                                   QObject *parent)
    : record_t(parent)
    , m_id_driver(id_driver)
    , m_name(name)
    , m_description(description)
    , m_enabled(enabled)
    , m_status(status)
    , m_command(command)
    , m_feedback(feedback)
    , m_type(type)
    , m_typeformat(typeformat)
    , m_interpreter(interpreter)
    , m_tracking(tracking)
    , m_id_element(id_element)
    , m_flags(flags)
{
}

// The copy has no parent, whatever the parent of the original is, so its creator has to delete it
// or give it one.
ps_object_item_t::ps_object_item_t(const ps_object_item_t &other)
    : record_t(nullptr)
{
    copyFrom(other);
}

ps_object_item_t::~ps_object_item_t() = default;

// Narrows the argument to an item and leaves the comparison itself to record_t.
bool ps_object_item_t::compare(ps_object_item_t *other) const
{
    return record_t::compare(other);
}

QString ps_object_item_t::getIdDriver() const
{
    return m_id_driver;
}

QString ps_object_item_t::getName() const
{
    return m_name;
}

QString ps_object_item_t::getDescription() const
{
    return m_description;
}

bool ps_object_item_t::getEnabled() const
{
    return m_enabled;
}

QString ps_object_item_t::getStatus() const
{
    return m_status;
}

QString ps_object_item_t::getCommand() const
{
    return m_command;
}

QString ps_object_item_t::getFeedback() const
{
    return m_feedback;
}

QString ps_object_item_t::getType() const
{
    return m_type;
}

QString ps_object_item_t::getTypeFormat() const
{
    return m_typeformat;
}

QString ps_object_item_t::getInterpreter() const
{
    return m_interpreter;
}

bool ps_object_item_t::getTracking() const
{
    return m_tracking;
}

// Returns a copy; changes to it reach the item only through setId_element.
QVariantMap ps_object_item_t::getIdElement() const
{
    return m_id_element;
}

int ps_object_item_t::getFlags() const
{
    return m_flags;
}

// With flags 0x24, mask 0x24 gives true, but mask 0x14 gives false because only 0x4 of it is set.
bool ps_object_item_t::getFlag(int mask) const
{
    return mask != 0 && (m_flags & mask) == mask;
}

void ps_object_item_t::setId_driver(const QString &id_driver)
{
    setField(m_id_driver, id_driver);
}

void ps_object_item_t::setName(const QString &name)
{
    setField(m_name, name);
}

void ps_object_item_t::setDescription(const QString &description)
{
    setField(m_description, description);
}

void ps_object_item_t::setEnabled(bool enabled)
{
    setField(m_enabled, enabled);
}

void ps_object_item_t::setStatus(const QString &status)
{
    setField(m_status, status);
}

void ps_object_item_t::setCommand(const QString &command)
{
    setField(m_command, command);
}

void ps_object_item_t::setFeedback(const QString &feedback)
{
    setField(m_feedback, feedback);
}

void ps_object_item_t::setType(const QString &type)
{
    setField(m_type, type);
}

void ps_object_item_t::setTypeformat(const QString &typeformat)
{
    setField(m_typeformat, typeformat);
}

void ps_object_item_t::setInterpreter(const QString &interpreter)
{
    setField(m_interpreter, interpreter);
}

void ps_object_item_t::setTracking(bool tracking)
{
    setField(m_tracking, tracking);
}

void ps_object_item_t::setId_element(const QVariantMap &id_element)
{
    setField(m_id_element, id_element);
}

// Overwrites all bits at once, so a caller changing one bit starts from getFlags().
void ps_object_item_t::setFlags(int flags)
{
    setField(m_flags, flags);
}

// Writes the same field as setStatus. With silent set the new text is stored but no listener hears
// of it, so a bound view keeps showing the old one until the next itemChanged.
void ps_object_item_t::update_status(const QString &status, bool silent)
{
    setField(m_status, status, silent);
}

void ps_object_item_t::update_command(const QString &command, bool silent)
{
    setField(m_command, command, silent);
}

void ps_object_item_t::update_feedback(const QString &feedback, bool silent)
{
    setField(m_feedback, feedback, silent);
}

// Emits on every call, even for the same text twice, since it is a request and not a change of the
// item. Without a connected receiver the request is lost.
void ps_object_item_t::requestSetValue(const QString &value)
{
    emit valueRequested(value);
}

} // namespace objects
} // namespace persistent
} // namespace database
