#pragma once

#include "definition/type_object_t.h"
#include "utility/record_t.h"

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {

// One step of a scenario or one action of a scheduler task: a value sent
// to a target (item, scenario, notification, thermostat or rule).
class ps_object_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(int order READ getOrder WRITE setOrder)
    Q_PROPERTY(int delay READ getDelay WRITE setDelay)
    Q_PROPERTY(QString type READ getType WRITE setType)
    Q_PROPERTY(QString id READ getId WRITE setId)
    Q_PROPERTY(QString value READ getValue WRITE setValue)
    Q_PROPERTY(QString args READ getArgs WRITE setArgs)

public:
    Q_INVOKABLE explicit ps_object_t(QObject *parent = nullptr);
    ps_object_t(bool enabled, int order, int delay, const definition::type_object_t &type,
                const QString &id, const QString &value, const QString &args,
                QObject *parent = nullptr);
    ps_object_t(const ps_object_t &other);

    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    Q_INVOKABLE int getOrder() const { return m_order; }
    // Milliseconds.
    Q_INVOKABLE int getDelay() const { return m_delay; }
    // The target kind as text: "@item", "@scenary", "@notify", "@thermo", "@rules".
    Q_INVOKABLE QString getType() const { return m_type; }
    Q_INVOKABLE QString getId() const { return m_id; }
    Q_INVOKABLE QString getValue() const { return m_value; }
    Q_INVOKABLE QString getArgs() const { return m_args; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setOrder(int order) { m_order = order; }
    void setDelay(int delay) { m_delay = delay; }
    void setType(const QString &type) { m_type = type; }
    Q_INVOKABLE void setId(const QString &id) { m_id = id; }
    Q_INVOKABLE void setValue(const QString &value) { m_value = value; }
    Q_INVOKABLE void setArgs(const QString &args) { m_args = args; }

private:
    bool m_enabled = true;
    int m_order = 1;
    int m_delay = 0;
    QString m_type;
    QString m_id;
    QString m_value;
    QString m_args;
};

// Steps of a scenario or actions of a task, by key ("1", "2", ...).
using ps_objects_map = QMap<QString, ps_object_t *>;

} // namespace objects
} // namespace persistent
} // namespace database
