#pragma once

#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {

// A time schedule of one element: cron and astronomical tasks, each with
// its actions. Cron and astronomical task keys are separate key spaces.
class ps_object_scheduler_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(int permission READ getPermission WRITE setPermission)
    Q_PROPERTY(QString element_id READ getElementId WRITE setElementId)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(database::persistent::objects::ps_crons_map crons READ getCrons WRITE setCrons)
    Q_PROPERTY(database::persistent::objects::ps_astros_map astros READ getAstro WRITE setAstros)

public:
    Q_INVOKABLE explicit ps_object_scheduler_t(QObject *parent = nullptr);
    ps_object_scheduler_t(const ps_object_scheduler_t &other);

    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE int getPermission() const { return m_permission; }
    // Key of the element the scheduler belongs to.
    Q_INVOKABLE QString getElementId() const { return m_element_id; }
    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    // The scheduler's own tasks by key.
    Q_INVOKABLE database::persistent::objects::ps_crons_map getCrons() const { return m_crons; }
    Q_INVOKABLE database::persistent::objects::ps_astros_map getAstro() const { return m_astros; }
    // The scheduler's own task of a key, or null.
    Q_INVOKABLE database::persistent::objects::ps_object_cron_t *cron(const QString &key) const
    {
        return m_crons.value(key);
    }
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *astro(const QString &key) const
    {
        return m_astros.value(key);
    }
    // Cron plus astronomical tasks.
    Q_INVOKABLE int getTaskCount() const { return m_crons.size() + m_astros.size(); }

    void setName(const QString &name) { m_name = name; }
    void setPermission(int permission) { m_permission = permission; }
    void setElementId(const QString &elementId) { m_element_id = elementId; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setCrons(const database::persistent::objects::ps_crons_map &crons);
    void setAstros(const database::persistent::objects::ps_astros_map &astros);

    // Put a copy of `task` under `key` (the caller keeps `task`); a task
    // already held under the key keeps its identity. Null removes the key.
    // True when the tasks changed.
    Q_INVOKABLE bool update_cron(const QString &key,
                                 database::persistent::objects::ps_object_cron_t *task,
                                 bool silent = false);
    Q_INVOKABLE bool update_astro(const QString &key,
                                  database::persistent::objects::ps_object_astro_t *task,
                                  bool silent = false);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

private:
    QString m_name;
    int m_permission = 0;
    QString m_element_id;
    bool m_enabled = false;
    ps_crons_map m_crons;
    ps_astros_map m_astros;
};

} // namespace objects
} // namespace persistent
} // namespace database
