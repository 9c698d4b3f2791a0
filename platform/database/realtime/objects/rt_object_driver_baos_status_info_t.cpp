/*
 * Keeps the details of a BAOS bus status, each field behind one getter and one setter. The fields
 * are of three kinds: an interface number, true or false flags, and texts that can be empty
 * besides "0" and "1". The setters work on one field each, so a caller that needs a consistent
 * picture has to set all the related ones.
 */
#include "rt_object_driver_baos_status_info_t.h"

namespace database {
namespace realtime {
namespace objects {

namespace {

void register_rt_object_driver_baos_status_info_t()
{
    qRegisterMetaType<rt_object_driver_baos_status_info_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_object_driver_baos_status_info_t)

rt_object_driver_baos_status_info_t::rt_object_driver_baos_status_info_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_object_driver_baos_status_info_t::rt_object_driver_baos_status_info_t(
    const rt_object_driver_baos_status_info_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

int rt_object_driver_baos_status_info_t::getInterfaceId() const
{
    return get(m_interfaceId);
}

void rt_object_driver_baos_status_info_t::setInterfaceId(int value)
{
    set(m_interfaceId, value);
}

bool rt_object_driver_baos_status_info_t::getLoopExecution() const
{
    return get(m_loop_execution);
}

void rt_object_driver_baos_status_info_t::setLoop_execution(bool value)
{
    set(m_loop_execution, value);
}

// Returns text, not a bool: a caller has to compare it with "0" or "1", and must expect the empty
// text that the field starts with.
QString rt_object_driver_baos_status_info_t::getAccessPortClose() const
{
    return get(m_accessPortClose);
}

void rt_object_driver_baos_status_info_t::setAccessPortClose(const QString &value)
{
    set(m_accessPortClose, value);
}

QString rt_object_driver_baos_status_info_t::getBusDisconnected() const
{
    return get(m_busDisconnected);
}

void rt_object_driver_baos_status_info_t::setBusDisconnected(const QString &value)
{
    set(m_busDisconnected, value);
}

QString rt_object_driver_baos_status_info_t::getDeviceNotFound() const
{
    return get(m_deviceNotFound);
}

void rt_object_driver_baos_status_info_t::setDeviceNotFound(const QString &value)
{
    set(m_deviceNotFound, value);
}

bool rt_object_driver_baos_status_info_t::getInProgramming() const
{
    return get(m_inProgramming);
}

void rt_object_driver_baos_status_info_t::setInProgramming(bool value)
{
    set(m_inProgramming, value);
}

// Reads the inDownload property; the getter's name contains "Device" although the property, the
// setter and the member do not.
bool rt_object_driver_baos_status_info_t::getDeviceInDownload() const
{
    return get(m_inDownload);
}

void rt_object_driver_baos_status_info_t::setInDownload(bool value)
{
    set(m_inDownload, value);
}

bool rt_object_driver_baos_status_info_t::getDeviceInWrite() const
{
    return get(m_deviceInWrite);
}

void rt_object_driver_baos_status_info_t::setDeviceInWrite(bool value)
{
    set(m_deviceInWrite, value);
}

} // namespace objects
} // namespace realtime
} // namespace database
