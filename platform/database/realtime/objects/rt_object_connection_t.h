#pragma once

#include "realtime/objects/rt_record_t.h"

namespace database {
namespace realtime {
namespace objects {

// State of one broker connection of the panel.
class rt_object_connection_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ getConnected WRITE setConnected)

public:
    Q_INVOKABLE explicit rt_object_connection_t(QObject *parent = nullptr);
    rt_object_connection_t(const rt_object_connection_t &other);

    Q_INVOKABLE bool getConnected() const;
    void setConnected(bool value);

private:
    bool m_connected = false;
};

} // namespace objects
} // namespace realtime
} // namespace database
