/*
 * Turns command calls into request packets and command statuses into signals. The request methods
 * build a payload and hand it to request() with a one-segment path; emitRequest() then sends the
 * packet out as a signal. Statuses end in notify() or in one of the error hooks. The part stores
 * no values, so applying a status changes nothing and reading finds nothing.
 */
#include "command/cmd_data_t.h"

#include "classlogs.h"

#include <QRandomGenerator>
#include <QThread>

namespace database {
namespace command {

// The handler is a child of this part: it is deleted with it and finds it again through parent().
cmd_data_t::cmd_data_t(QObject *parent)
    : utility::part_t(QStringLiteral("DB/command"), parent),
      m_handler(new cmd_handler_topic_t(this))
{
}

cmd_data_t::~cmd_data_t() = default;

cmd_handler_topic_t *cmd_data_t::getHandlerTopic() const
{
    return m_handler;
}

QObject *cmd_data_t::dataRoot() const
{
    // With no separate data tree, the part is its own root; the cast is needed because this const
    // method returns a mutable pointer.
    return const_cast<cmd_data_t *>(this);
}

QRecursiveMutex *cmd_data_t::dataLock() const
{
    return &m_lock;
}

void cmd_data_t::requestResetDatabase(database::definition::cmd_type_database_reset_t type)
{
    request({QStringLiteral("reset")}, type.ToString());
}

void cmd_data_t::requestPersistentLoadDatabase(database::persistent::ps_data_t *data)
{
    if (!data) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No persistent database to load"));
        return;
    }
    // The JSON is taken first, so the request no longer depends on the object. One without a
    // parent is then deleted from the event loop; one with a parent stays with its owner.
    const QJsonObject json = data->toJson();
    if (!data->parent())
        data->deleteLater();
    request({QStringLiteral("load")}, json);
}

void cmd_data_t::requestPersistentLoadDatabase(const QJsonObject &json)
{
    request({QStringLiteral("load")}, json);
}

void cmd_data_t::requestSetSMTP(database::persistent::objects::ps_smtp_notify_t *smtp)
{
    if (!smtp) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No SMTP account to test"));
        return;
    }
    request({QStringLiteral("smtp_test")}, smtp->toJson());
}

void cmd_data_t::requestStartPairing(bool start, const QString &name)
{
    request({QStringLiteral("pairing")},
            QJsonObject{{QStringLiteral("start"), start}, {QStringLiteral("name"), name}});
}

QJsonObject cmd_data_t::pairingStatus(bool start, const QString &installationId,
                                      const QString &description)
{
    QJsonObject payload{{QStringLiteral("start"), start}};
    if (start) {
        // The upper bound is excluded, so the code runs from 100000 to 999999 and has six digits
        // without a leading zero.
        const quint32 code = QRandomGenerator::global()->bounded(100000u, 1000000u);
        payload.insert(QStringLiteral("token"), QString::number(code));
        payload.insert(QStringLiteral("instalaltion_id"), installationId);
        payload.insert(QStringLiteral("instalaltion_description"), description);
        payload.insert(QStringLiteral("serial_server"), QString());
        // The code's lifetime in milliseconds.
        payload.insert(QStringLiteral("timeout"), 120000);
    }
    // The short topic and the "command" member together are what notify() knows a pairing status
    // by. When pairing stops, the payload holds nothing but "start": false.
    return QJsonObject{{QStringLiteral("topic"), QStringLiteral("status/DB/command")},
                       {QStringLiteral("command"), start ? QStringLiteral("start") : QStringLiteral("stop")},
                       {QStringLiteral("payload"), payload}};
}

// Accepts any path and passes it on unchanged as the status path; the result stays as the caller
// set it.
bool cmd_data_t::applyValue(const QStringList &path, const QJsonValue &value,
                            utility::apply_result_t &result, QStringList *statusPath,
                            QJsonObject *extra)
{
    Q_UNUSED(value)
    Q_UNUSED(extra)
    // Command statuses change nothing stored here.
    *statusPath = path;
    Q_UNUSED(result)
    return true;
}

QJsonValue cmd_data_t::readValue(const QStringList &path, bool *found) const
{
    Q_UNUSED(path)
    *found = false;
    return QJsonValue();
}

void cmd_data_t::emitRequest(const QJsonObject &packet)
{
    emit onCommandRequest(packet);
}

void cmd_data_t::notify(const QJsonObject &packet, const QStringList &path)
{
    // Both conditions are needed: a status with a longer path, or without the "command" member, is
    // only logged.
    if (path.isEmpty() && packet.contains(QStringLiteral("command"))) {
        emit onCommandStatusPairing(packet);
        return;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_VERBOSE,
               QStringLiteral("Command status ") + packet.value(QStringLiteral("topic")).toString());
}

void cmd_data_t::emitObjectNotExist(const QJsonObject &packet)
{
    emit onCommandObjectNotExist(packet);
}

void cmd_data_t::emitObjectError(const QJsonObject &packet, const QString &message)
{
    emit onCommandObjectError(packet, message);
}

void cmd_data_t::emitErrorUpdate(const QString &topic, const QString &message)
{
    // There is no packet to report here, so one holding just the topic is made to fit the signal.
    emit onCommandObjectError(QJsonObject{{QStringLiteral("topic"), topic}}, message);
}

} // namespace command
} // namespace database
