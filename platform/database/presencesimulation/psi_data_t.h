#pragma once

#include "presencesimulation/objects/psi_object_presencesimulation_week_t.h"
#include "presencesimulation/psi_handler_topic_t.h"
#include "utility/part_t.h"

#include <QJsonObject>
#include <QRecursiveMutex>

namespace database {
namespace presencesimulation {

// The presence-simulation part and its data: the recorded week. JSON:
// {"week": …}; requests and statuses address "week/<day>/<hour>/<minute>/<item>"
// (day 1 Monday … 7, hour 0-23, minute 0-59, the value text of the item).
class psi_data_t : public utility::part_t
{
    Q_OBJECT
    Q_PROPERTY(database::presencesimulation::objects::psi_object_presencesimulation_week_t* week READ getWeek)

public:
    Q_INVOKABLE explicit psi_data_t(QObject *parent = nullptr);
    // An independent copy of the data without parent (not a part of any
    // database: its requests go nowhere).
    psi_data_t(const psi_data_t &other);
    ~psi_data_t() override;

    objects::psi_object_presencesimulation_week_t *getWeek() const;
    psi_handler_topic_t *getHandlerTopic() const;
    QJsonObject toJson() const;

    // Requests about the recorded actions.
    Q_INVOKABLE void requestSetAction(uint day, uint hour, uint minute, const QString &itemKey,
                                      const QString &value);
    Q_INVOKABLE void requestDeleteAction(uint day, uint hour, uint minute, const QString &itemKey);
    Q_INVOKABLE void requestDeleteHour(uint day, uint hour);
    Q_INVOKABLE void requestDeleteDay(uint day);
    Q_INVOKABLE void requestDelete();

    QObject *dataRoot() const override;
    QRecursiveMutex *dataLock() const override;

signals:
    void onPresencesimulationRequest(const QJsonObject &packet);
    void onPresencesimulationObjectNotExist(const QJsonObject &packet);
    void onPresencesimulationObjectError(const QJsonObject &packet, const QString &message);
    void onPresencesimulationErrorUpdateChangeDatabase(const QString &topic, const QString &message);

protected:
    void emitRequest(const QJsonObject &packet) override;
    void notify(const QJsonObject &packet, const QStringList &path) override;
    void emitObjectNotExist(const QJsonObject &packet) override;
    void emitObjectError(const QJsonObject &packet, const QString &message) override;
    void emitErrorUpdate(const QString &topic, const QString &message) override;
    bool applyValue(const QStringList &path, const QJsonValue &value,
                    utility::apply_result_t &result, QStringList *statusPath,
                    QJsonObject *extra) override;
    QJsonValue readValue(const QStringList &path, bool *found) const override;

private:
    mutable QRecursiveMutex m_lock;
    objects::psi_object_presencesimulation_week_t *m_week;
    psi_handler_topic_t *m_handler;
};

} // namespace presencesimulation
} // namespace database
