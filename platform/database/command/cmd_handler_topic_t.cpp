/*
 * Passes a command status to the cmd_data_t that is its parent, whatever `apply` says; with any
 * other parent the packet is dropped silently.
 */
#include "command/cmd_handler_topic_t.h"

#include "command/cmd_data_t.h"

namespace database {
namespace command {

cmd_handler_topic_t::cmd_handler_topic_t(QObject *parent)
    : QObject(parent)
{
}

cmd_handler_topic_t::~cmd_handler_topic_t() = default;

void cmd_handler_topic_t::whoIsChange(const QJsonObject &statusPacket, bool apply)
{
    Q_UNUSED(apply)
    if (auto *part = qobject_cast<cmd_data_t *>(parent()))
        part->applyStatus(statusPacket);
}

} // namespace command
} // namespace database
