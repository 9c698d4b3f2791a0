#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// What the buses of the drivers share: whether the bus is used, its
// interface keyword and the interval of the status read at start-up
// (milliseconds as text, "0" = no read). Each kind adds its parameters.
class ps_object_drivers_bus_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(QString type READ getType WRITE setType)
    Q_PROPERTY(QString init_loop_interval READ getInitLoopIntervalText WRITE setInitLoopInterval)

public:
    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    // Interface keyword.
    Q_INVOKABLE QString getType() const { return m_type; }
    // The interval as a number: the whole number at the start of the text,
    // 0 when there is none.
    Q_INVOKABLE int getInit_loop_interval() const;
    QString getInitLoopIntervalText() const { return m_init_loop_interval; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setType(const QString &type) { m_type = type; }
    void setInitLoopInterval(const QString &interval) { m_init_loop_interval = interval; }

protected:
    ps_object_drivers_bus_t(bool enabled, const QString &type, const QString &initLoopInterval,
                            QObject *parent);

private:
    bool m_enabled;
    QString m_type;
    QString m_init_loop_interval;
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
