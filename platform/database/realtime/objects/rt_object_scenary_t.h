#pragma once

#include "realtime/objects/rt_record_t.h"

namespace database {
namespace realtime {
namespace objects {

// Running state of a scenario.
class rt_object_scenary_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(bool execution READ getExecution WRITE setExecution)

public:
    Q_INVOKABLE explicit rt_object_scenary_t(QObject *parent = nullptr);
    rt_object_scenary_t(const rt_object_scenary_t &other);

    Q_INVOKABLE bool getExecution() const;
    void setExecution(bool value);

private:
    bool m_execution = false;
};

} // namespace objects
} // namespace realtime
} // namespace database
