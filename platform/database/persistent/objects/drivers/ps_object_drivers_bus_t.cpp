/*
 * Holds the fields common to the bus kinds and reads the start-up interval, kept as text, as a
 * number.
 */
#include "persistent/objects/drivers/ps_object_drivers_bus_t.h"

#include <QRegularExpression>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

ps_object_drivers_bus_t::ps_object_drivers_bus_t(bool enabled, const QString &type,
                                                 const QString &initLoopInterval,
                                                 QObject *parent)
    : record_t(parent)
    , m_enabled(enabled)
    , m_type(type)
    , m_init_loop_interval(initLoopInterval)
{
}

int ps_object_drivers_bus_t::getInit_loop_interval() const
{
    // Leading blanks and a sign are accepted: " 250ms" gives 250 and "-5" gives -5, while "abc"
    // gives 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(m_init_loop_interval);
    // toInt also returns 0 for digits beyond the int range.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
