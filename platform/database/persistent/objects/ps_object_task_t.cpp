/*
 * Holds the pattern fields and actions common to scheduler tasks. A pattern is split and checked
 * by patternFields before setPattern stores it, and getPattern joins the stored fields again, so
 * the text itself is never kept. Actions go through record_owner_t with the task as owner. The
 * constructors are protected, so only derived task types can be created.
 */
#include "persistent/objects/ps_object_task_t.h"

#include "classlogs.h"
#include "utility/record_owner_t.h"

#include <QRegularExpression>

namespace database {
namespace persistent {
namespace objects {

ps_object_task_t::ps_object_task_t(QObject *parent)
    : record_t(parent)
{
}

ps_object_task_t::ps_object_task_t(const QString &minute, const QString &hour,
                                   const QString &day, const QString &month,
                                   const QString &weekday, const QString &year,
                                   const QString &from, const QString &to,
                                   ps_objects_map *actions, QObject *parent)
    : record_t(parent)
    , m_minute(minute)
    , m_hour(hour)
    , m_day(day)
    , m_month(month)
    , m_weekday(weekday)
    , m_year(year)
    , m_from(from)
    , m_to(to)
{
    // Null leaves the task without actions. Otherwise the map must come from `new` and must not be
    // used by the caller afterwards, since only the container is deleted here, after its actions
    // have been assigned.
    if (actions) {
        utility::record_owner_t::assignMap(m_objects, *actions, this);
        delete actions;
    }
}

QString ps_object_task_t::getPattern() const
{
    // The order must match the indexes in setPattern; a task with default fields gives "* * * * *
    // *".
    return QStringList{m_minute, m_hour, m_day, m_month, m_weekday, m_year}.join(
        QLatin1Char(' '));
}

QStringList ps_object_task_t::patternFields(const QString &pattern)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Skipping empty parts keeps leading and trailing blanks from counting as fields: " 0 7  * * 1
    // * " still yields six.
    const QStringList fields = pattern.split(blanks, Qt::SkipEmptyParts);
    return fields.size() == 6 ? fields : QStringList();
}

void ps_object_task_t::setPattern(const QString &pattern)
{
    const QStringList fields = patternFields(pattern);
    // Checked before the first assignment, so a refused pattern never leaves a mix of old and new
    // fields.
    if (fields.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Pattern without six fields refused: ") + pattern);
        return;
    }
    m_minute = fields.at(0);
    m_hour = fields.at(1);
    m_day = fields.at(2);
    m_month = fields.at(3);
    m_weekday = fields.at(4);
    m_year = fields.at(5);
}

void ps_object_task_t::setObjects_list(const ps_objects_map &actions)
{
    utility::record_owner_t::assignMap(m_objects, actions, this);
}

bool ps_object_task_t::update_object(const QString &key, ps_object_t *action, bool silent)
{
    if (key.isEmpty()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("Empty action key refused"));
        return false;
    }
    // Adopts where the scheduler's update functions copy, so a parentless `action` belongs to the
    // task after this call.
    const bool changed = utility::record_owner_t::putAdopt(m_objects, key, action, this);
    if (changed && !silent)
        emit updated(QStringLiteral("objects_list"));
    return changed;
}

} // namespace objects
} // namespace persistent
} // namespace database
