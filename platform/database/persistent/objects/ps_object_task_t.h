#pragma once

#include "persistent/objects/ps_object_t.h"
#include "utility/record_t.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace database {
namespace persistent {
namespace objects {

// What the tasks of a scheduler share: a pattern of six fields separated
// by blanks (minute, hour, day of month, month, weekday 1 Monday .. 7
// Sunday, year; "*" matches any value), the time window, the validity and
// the actions to run.
class ps_object_task_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString minute READ getMinute WRITE setMinute)
    Q_PROPERTY(QString hour READ getHour WRITE setHour)
    Q_PROPERTY(QString day READ getDay WRITE setDay)
    Q_PROPERTY(QString month READ getMonth WRITE setMonth)
    Q_PROPERTY(QString weekday READ getWeekday WRITE setWeekday)
    Q_PROPERTY(QString year READ getYear WRITE setYear)
    Q_PROPERTY(QString from READ getFrom WRITE setFrom)
    Q_PROPERTY(QString to READ getTo WRITE setTo)
    Q_PROPERTY(QString validity READ getValidity WRITE setValidity)
    Q_PROPERTY(QString pattern READ getPattern WRITE setPattern STORED false)
    Q_PROPERTY(database::persistent::objects::ps_objects_map objects_list READ getObjects
                   WRITE setObjects_list)

public:
    Q_INVOKABLE QString getMinute() const { return m_minute; }
    Q_INVOKABLE QString getHour() const { return m_hour; }
    Q_INVOKABLE QString getDay() const { return m_day; }
    Q_INVOKABLE QString getMonth() const { return m_month; }
    Q_INVOKABLE QString getWeekday() const { return m_weekday; }
    Q_INVOKABLE QString getYear() const { return m_year; }
    Q_INVOKABLE QString getFrom() const { return m_from; }
    Q_INVOKABLE QString getTo() const { return m_to; }
    // "DD/MM DD/MM", e.g. "01/01 31/12"; "" when not set.
    Q_INVOKABLE QString getValidity() const { return m_validity; }
    // The six fields joined by single blanks.
    Q_INVOKABLE QString getPattern() const;

    void setMinute(const QString &minute) { m_minute = minute; }
    void setHour(const QString &hour) { m_hour = hour; }
    void setDay(const QString &day) { m_day = day; }
    void setMonth(const QString &month) { m_month = month; }
    void setWeekday(const QString &weekday) { m_weekday = weekday; }
    void setYear(const QString &year) { m_year = year; }
    void setFrom(const QString &from) { m_from = from; }
    void setTo(const QString &to) { m_to = to; }
    Q_INVOKABLE void setValidity(const QString &validity) { m_validity = validity; }
    // Sets the six fields from a pattern; any other number of fields is
    // refused with a warning and changes nothing.
    Q_INVOKABLE void setPattern(const QString &pattern);

    // The task's own actions by key.
    const ps_objects_map &getObjectsCRef() const { return m_objects; }
    Q_INVOKABLE database::persistent::objects::ps_objects_map getObjects() const
    {
        return m_objects;
    }
    void setObjects_list(const database::persistent::objects::ps_objects_map &actions);
    // Puts `action` under `key` (taken over when it has no parent or is the
    // task's child, else copied); null removes the key. True when the
    // actions changed.
    Q_INVOKABLE bool update_object(const QString &key,
                                   database::persistent::objects::ps_object_t *action,
                                   bool silent = false);

    // The six fields of a pattern, or an empty list when it has not six.
    static QStringList patternFields(const QString &pattern);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

protected:
    explicit ps_object_task_t(QObject *parent = nullptr);
    // Takes `actions` over: the map is deleted, its actions without parent
    // become the task's, others are copied.
    ps_object_task_t(const QString &minute, const QString &hour, const QString &day,
                     const QString &month, const QString &weekday, const QString &year,
                     const QString &from, const QString &to, ps_objects_map *actions,
                     QObject *parent);

private:
    QString m_minute = QStringLiteral("*");
    QString m_hour = QStringLiteral("*");
    QString m_day = QStringLiteral("*");
    QString m_month = QStringLiteral("*");
    QString m_weekday = QStringLiteral("*");
    QString m_year = QStringLiteral("*");
    QString m_from;
    QString m_to;
    QString m_validity;
    ps_objects_map m_objects;
};

} // namespace objects
} // namespace persistent
} // namespace database
