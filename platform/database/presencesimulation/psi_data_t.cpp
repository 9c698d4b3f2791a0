/*
 * Owns the recorded week and connects it to the request and status traffic of the part. The
 * request methods build a path that starts with "week" and hand it to request(), with a JSON null
 * standing for deletion. In the other direction applyValue() puts a received value into the week
 * record and sorts the outcome into applied, missing, failed or unroutable. notify() passes
 * packets on to the topic handler, and the emit methods turn the hooks of the base class into
 * signals of this class.
 */
#include "presencesimulation/psi_data_t.h"

#include "utility/object_tree_t.h"

#include <QMetaClassInfo>
#include <QMutexLocker>

namespace database {
namespace presencesimulation {

namespace {

const QString WeekKey = QStringLiteral("week");

// Registers the pointer type once during static initialisation; the constructor mentions the
// constant to avoid a warning about an unused variable.
const bool registered = [] {
    qRegisterMetaType<psi_data_t *>();
    return true;
}();

// The week's map of days (a whole-map null clears it).
QString daysField(const QObject *week)
{
    const QMetaObject *meta = week->metaObject();
    // For the week record this class info holds "days"; without such an entry the index is -1 and
    // the result is an empty string.
    const int index = meta->indexOfClassInfo("rt_default_map");
    return index >= 0 ? QString::fromLatin1(meta->classInfo(index).value()) : QString();
}

} // namespace

// Week and handler are children of the part, so Qt deletes them with it. The handler also relies
// on this parent to find its part.
psi_data_t::psi_data_t(QObject *parent)
    : utility::part_t(QStringLiteral("DB/presencesimulation"), parent),
      m_week(new objects::psi_object_presencesimulation_week_t(this)),
      m_handler(new psi_handler_topic_t(this))
{
    Q_UNUSED(registered)
}

// Delegation first builds a separate week and handler; then the content of the week is copied, but
// no signal connections of other.
psi_data_t::psi_data_t(const psi_data_t &other)
    : psi_data_t(nullptr)
{
    m_week->copyFrom(*other.getWeek());
}

psi_data_t::~psi_data_t() = default;

objects::psi_object_presencesimulation_week_t *psi_data_t::getWeek() const
{
    return m_week;
}

psi_handler_topic_t *psi_data_t::getHandlerTopic() const
{
    return m_handler;
}

QJsonObject psi_data_t::toJson() const
{
    // The mutex is recursive, so a thread that already holds dataLock() can call this without
    // blocking itself.
    QMutexLocker locker(&m_lock);
    return QJsonObject{{WeekKey, m_week->toJson()}};
}

QObject *psi_data_t::dataRoot() const
{
    return const_cast<psi_data_t *>(this);
}

QRecursiveMutex *psi_data_t::dataLock() const
{
    return &m_lock;
}

void psi_data_t::requestSetAction(uint day, uint hour, uint minute, const QString &itemKey,
                                  const QString &value)
{
    // Numbers become decimal texts without leading zeros, as the week's keys require: day 1, hour
    // 7, minute 5 and item "x" give the path week, 1, 7, 5, x.
    request({WeekKey, QString::number(day), QString::number(hour), QString::number(minute), itemKey},
            value);
}

void psi_data_t::requestDeleteAction(uint day, uint hour, uint minute, const QString &itemKey)
{
    request({WeekKey, QString::number(day), QString::number(hour), QString::number(minute), itemKey},
            QJsonValue());
}

void psi_data_t::requestDeleteHour(uint day, uint hour)
{
    request({WeekKey, QString::number(day), QString::number(hour)}, QJsonValue());
}

void psi_data_t::requestDeleteDay(uint day)
{
    request({WeekKey, QString::number(day)}, QJsonValue());
}

void psi_data_t::requestDelete()
{
    request({WeekKey}, QJsonValue());
}

bool psi_data_t::applyValue(const QStringList &path, const QJsonValue &value,
                            utility::apply_result_t &result, QStringList *statusPath,
                            QJsonObject *extra)
{
    Q_UNUSED(extra)
    *statusPath = path;
    QStringList below;
    QJsonValue next = value;
    if (path == QStringList{QStringLiteral("DB")}) {
        if (!value.isObject()) {
            result.fail(QStringLiteral("the presence simulation data is no JSON object"));
            return false;
        }
        // A packet for the whole part that has no week object is applied as an empty object, not
        // refused.
        next = value.toObject().value(WeekKey);
        if (!next.isObject())
            next = QJsonObject();
    } else if (path.isEmpty() || path.first() != WeekKey) {
        result.unroutable(QStringLiteral("no field '%1'").arg(path.value(0)));
        return false;
    } else {
        below = path.mid(1);
        // A null for the path "week" is redirected from the record itself to its map, so below
        // changes from an empty list to "days".
        if (below.isEmpty() && value.isNull())
            below = QStringList{daysField(m_week)};
    }
    QStringList changed;
    QString error;
    switch (m_week->apply(below, next, &changed, &error)) {
    case realtime::objects::rt_record_t::ApplyOk:
        // A value that is accepted but alters nothing still returns true, with result.changed set
        // to false.
        result.changed = !changed.isEmpty();
        return true;
    case realtime::objects::rt_record_t::ApplyNotExist:
        result.missing(error);
        return false;
    case realtime::objects::rt_record_t::ApplyBadValue:
        result.fail(error);
        return false;
    case realtime::objects::rt_record_t::ApplyBadPath:
        // Leaves the switch to reach the unroutable result after it.
        break;
    }
    result.unroutable(error);
    return false;
}

QJsonValue psi_data_t::readValue(const QStringList &path, bool *found) const
{
    if (path == QStringList{QStringLiteral("DB")}) {
        *found = true;
        return toJson();
    }
    return utility::object_tree_t::value(this, path, found);
}

void psi_data_t::emitRequest(const QJsonObject &packet)
{
    emit onPresencesimulationRequest(packet);
}

void psi_data_t::notify(const QJsonObject &packet, const QStringList &path)
{
    m_handler->notify(packet, path);
}

void psi_data_t::emitObjectNotExist(const QJsonObject &packet)
{
    emit onPresencesimulationObjectNotExist(packet);
}

void psi_data_t::emitObjectError(const QJsonObject &packet, const QString &message)
{
    emit onPresencesimulationObjectError(packet, message);
}

void psi_data_t::emitErrorUpdate(const QString &topic, const QString &message)
{
    emit onPresencesimulationErrorUpdateChangeDatabase(topic, message);
}

} // namespace presencesimulation
} // namespace database
