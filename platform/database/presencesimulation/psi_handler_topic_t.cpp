/*
 * Turns a status packet and its path into Qt signals, chosen by the depth of the path.
 * whoIsStatus() either hands the packet to the parent part to be applied, or resolves the topic
 * and notifies without applying.
 */
#include "presencesimulation/psi_handler_topic_t.h"

#include "utility/part_t.h"

namespace database {
namespace presencesimulation {

psi_handler_topic_t::psi_handler_topic_t(QObject *parent)
    : QObject(parent)
{
}

psi_handler_topic_t::~psi_handler_topic_t() = default;

void psi_handler_topic_t::whoIsStatus(const QJsonObject &statusPacket, bool apply)
{
    auto *part = qobject_cast<utility::part_t *>(parent());
    // If the parent is not a part, the topic cannot be resolved and nothing is emitted.
    if (apply && part) {
        part->applyStatus(statusPacket);
        return;
    }
    QStringList path;
    if (part && part->pathOfTopic(statusPacket.value(QStringLiteral("topic")).toString(),
                                  QStringLiteral("status"), &path))
        notify(statusPacket, path);
}

void psi_handler_topic_t::notify(const QJsonObject &packet, const QStringList &path)
{
    if (path == QStringList{QStringLiteral("DB")}) {
        emit onPresencesimulationChangeDB(packet);
    } else if (!path.isEmpty() && path.first() == QLatin1String("week")) {
        // Levels absent from a short path read as an empty string and become 0; the cases below
        // pass on just the levels that the path has.
        const int day = path.value(1).toInt();
        const int hour = path.value(2).toInt();
        const int minute = path.value(3).toInt();
        // Paths above an action emit two signals, one for the entry and one for the map inside it:
        // week/1/7 reports hour 7 of day 1, then the minutes of that hour.
        switch (path.size()) {
        case 1:
            emit onPresencesimulationChangeWeek(packet);
            emit onPresencesimulationChangeDays(packet);
            break;
        case 2:
            emit onPresencesimulationChangeDay(packet, day);
            emit onPresencesimulationChangeHours(packet, day);
            break;
        case 3:
            emit onPresencesimulationChangeHour(packet, day, hour);
            emit onPresencesimulationChangeMinutes(packet, day, hour);
            break;
        case 4:
            emit onPresencesimulationChangeMinute(packet, day, hour, minute);
            emit onPresencesimulationChangeActions(packet, day, hour, minute);
            break;
        // Sizes 1 to 4 are handled above and an empty path is excluded, so at(4) exists here.
        default:
            emit onPresencesimulationChangeAction(packet, day, hour, minute, path.at(4));
            break;
        }
    }
    emit onPresencesimulationUpdatedSomething(packet);
}

} // namespace presencesimulation
} // namespace database
