#pragma once

#include <QJsonObject>
#include <QObject>

namespace database {
namespace command {

// Receives the statuses of the command part.
class cmd_handler_topic_t : public QObject
{
    Q_OBJECT

public:
    explicit cmd_handler_topic_t(QObject *parent = nullptr);
    ~cmd_handler_topic_t() override;

    // A command status: a pairing status (last topic segment "command",
    // member "command") is emitted as the part's onCommandStatusPairing, a
    // refused command as onCommandObjectError; others are only logged.
    void whoIsChange(const QJsonObject &statusPacket, bool apply = true);
};

} // namespace command
} // namespace database
