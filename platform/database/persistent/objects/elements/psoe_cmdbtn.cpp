/*
 * Implements an element that stores an icon, a label and two command texts, and identifies itself
 * by a fixed type index. It only keeps the texts; no sending happens here.
 */
#include "persistent/objects/elements/psoe_cmdbtn.h"

namespace database {
namespace persistent {
namespace objects {

psoe_cmdbtn::psoe_cmdbtn(QObject *parent)
    : ps_object_element_t(parent)
{
}

psoe_cmdbtn::psoe_cmdbtn(const psoe_cmdbtn &other)
    : ps_object_element_t(nullptr)
{
    // Runs in the body, when the members already have their defaults. The parent is not taken over
    // from other.
    copyFrom(other);
}

psoe_cmdbtn::~psoe_cmdbtn() = default;

int psoe_cmdbtn::getTypeIndex() const
{
    return ELEMENT_TYPE_COMMAND_BUTTON;
}

psoe_cmdbtn *psoe_cmdbtn::clone() const
{
    // Parentless, so the caller must delete it or give it a parent.
    return new psoe_cmdbtn(*this);
}

int psoe_cmdbtn::getIcon() const
{
    return m_icon;
}

QString psoe_cmdbtn::getLabel() const
{
    return m_label;
}

QString psoe_cmdbtn::getPress() const
{
    return m_press;
}

QString psoe_cmdbtn::getRelease() const
{
    return m_release;
}

void psoe_cmdbtn::setIcon(int icon)
{
    setField(m_icon, icon);
}

void psoe_cmdbtn::setLabel(const QString &label)
{
    setField(m_label, label);
}

void psoe_cmdbtn::setPress(const QString &press)
{
    // Press and release are stored separately; setting one leaves the other as it was.
    setField(m_press, press);
}

void psoe_cmdbtn::setRelease(const QString &release)
{
    setField(m_release, release);
}

} // namespace objects
} // namespace persistent
} // namespace database
