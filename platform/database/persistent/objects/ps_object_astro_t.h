#pragma once

#include "definition/type_sun_t.h"
#include "persistent/objects/ps_object_task_t.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// A scheduler task run at sunrise or sunset, shifted by an offset, on the
// days its pattern matches.
class ps_object_astro_t : public ps_object_task_t
{
    Q_OBJECT
    Q_PROPERTY(QString type READ getType WRITE setType)
    Q_PROPERTY(int offset READ getOffset WRITE setOffset)

public:
    Q_INVOKABLE explicit ps_object_astro_t(QObject *parent = nullptr);
    // Takes `actions` over: the map is deleted, its actions without parent
    // become the task's, others are copied.
    ps_object_astro_t(const definition::type_sun_t &sun, int offset, const QString &minute,
                      const QString &hour, const QString &day, const QString &month,
                      const QString &weekday, const QString &year, const QString &from,
                      const QString &to, ps_objects_map *actions, QObject *parent = nullptr);
    ps_object_astro_t(const ps_object_astro_t &other);

    // Sun event: "sunrise" or "sunset".
    Q_INVOKABLE QString getType() const { return m_type; }
    // Minutes, negative before the event.
    Q_INVOKABLE int getOffset() const { return m_offset; }
    Q_INVOKABLE void setType(const QString &type) { m_type = type; }
    Q_INVOKABLE void setOffset(int offset) { m_offset = offset; }

private:
    QString m_type = QStringLiteral("sunrise");
    int m_offset = 0;
};

// Astronomical tasks of a scheduler by key.
using ps_astros_map = QMap<QString, ps_object_astro_t *>;

} // namespace objects
} // namespace persistent
} // namespace database
