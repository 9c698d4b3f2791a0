/*
 * Declares the status of a BAOS bus as a loop flag plus a nested detail record. The detail is
 * created with the status, so getInfo() has an object to return even before any report arrives.
 * Its pointer stays the same through every setInfo() call.
 */
#pragma once

#include "realtime/objects/rt_object_driver_baos_status_info_t.h"
#include "realtime/objects/rt_record_t.h"

namespace database {
namespace realtime {
namespace objects {

// Realtime status of one BAOS bus.
class rt_object_driver_baos_status_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(bool loop_execution READ getLoopExecution WRITE setLoop_execution)
    Q_PROPERTY(database::realtime::objects::rt_object_driver_baos_status_info_t* info
                   READ getInfo WRITE setInfo)

public:
    Q_INVOKABLE explicit rt_object_driver_baos_status_t(QObject *parent = nullptr);
    rt_object_driver_baos_status_t(const rt_object_driver_baos_status_t &other);

    Q_INVOKABLE bool getLoopExecution() const;
    void setLoop_execution(bool value);
    Q_INVOKABLE rt_object_driver_baos_status_info_t *getInfo() const;
    void setInfo(rt_object_driver_baos_status_info_t *value);

private:
    bool m_loop_execution = false;
    // Passing this makes the status the QObject parent, which deletes the detail along with
    // itself. The base class is already constructed when this initializer runs, so it can take
    // children.
    rt_object_driver_baos_status_info_t *const m_info = new rt_object_driver_baos_status_info_t(this);
};

} // namespace objects
} // namespace realtime
} // namespace database
