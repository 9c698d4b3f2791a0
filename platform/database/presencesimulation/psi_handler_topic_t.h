#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace database {
namespace presencesimulation {

// Change notifier of the presence-simulation part. A path
// "week/<day>/<hour>/<minute>/<item>" names one recorded action.
class psi_handler_topic_t : public QObject
{
    Q_OBJECT

public:
    explicit psi_handler_topic_t(QObject *parent = nullptr);
    ~psi_handler_topic_t() override;

    // Applies a status packet of the part and emits its signals.
    void whoIsStatus(const QJsonObject &statusPacket, bool apply = true);

    // Emits the signals of an applied packet whose path (below
    // "status/DB/presencesimulation") is `path`; onPresencesimulationUpdatedSomething last.
    void notify(const QJsonObject &packet, const QStringList &path);

signals:
    void onPresencesimulationUpdatedSomething(const QJsonObject &packet);
    void onPresencesimulationChangeAction(const QJsonObject &packet, int day, int hour, int minute,
                                          const QString &itemKey);
    void onPresencesimulationChangeActions(const QJsonObject &packet, int day, int hour, int minute);
    void onPresencesimulationChangeMinute(const QJsonObject &packet, int day, int hour, int minute);
    void onPresencesimulationChangeMinutes(const QJsonObject &packet, int day, int hour);
    void onPresencesimulationChangeHour(const QJsonObject &packet, int day, int hour);
    void onPresencesimulationChangeHours(const QJsonObject &packet, int day);
    void onPresencesimulationChangeDay(const QJsonObject &packet, int day);
    void onPresencesimulationChangeDays(const QJsonObject &packet);
    void onPresencesimulationChangeWeek(const QJsonObject &packet);
    void onPresencesimulationChangeDB(const QJsonObject &packet);
};

} // namespace presencesimulation
} // namespace database
