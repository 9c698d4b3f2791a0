#pragma once

#include "command/cmd_handler_topic_t.h"
#include "definition/cmd_type_database_reset_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"
#include "persistent/ps_data_t.h"
#include "utility/part_t.h"

#include <QJsonObject>
#include <QRecursiveMutex>
#include <QString>

namespace database {
namespace command {

// The command part: requests that act on the panel as a whole
// ("request/DB/command/reset", "load", "smtp_test", "pairing") and the
// panel's command statuses ("status/DB/command…").
class cmd_data_t : public utility::part_t
{
    Q_OBJECT

public:
    explicit cmd_data_t(QObject *parent = nullptr);
    ~cmd_data_t() override;

    cmd_handler_topic_t *getHandlerTopic() const;

    // Asks the panel to reset its database.
    void requestResetDatabase(database::definition::cmd_type_database_reset_t type);
    // Asks the panel to load a whole persistent database. Takes `data`
    // (deleted later unless it has a parent); null sends nothing.
    void requestPersistentLoadDatabase(database::persistent::ps_data_t *data);
    // The same for a persistent database already in its JSON form (read
    // and migrated), sent as it is.
    void requestPersistentLoadDatabase(const QJsonObject &json);
    // Asks the panel to test an SMTP account; the caller keeps `smtp`.
    void requestSetSMTP(database::persistent::objects::ps_smtp_notify_t *smtp);
    // Asks the panel to open (start) or close pairing for a client `name`.
    void requestStartPairing(bool start, const QString &name);

    // The statuses of a command request as a panel answers them (the
    // reset and load statuses are those of the other parts, made by the
    // database).
    static QJsonObject pairingStatus(bool start, const QString &installationId,
                                     const QString &description);

    QObject *dataRoot() const override;
    QRecursiveMutex *dataLock() const override;

signals:
    void onCommandRequest(const QJsonObject &packet);
    void onCommandObjectNotExist(const QJsonObject &packet);
    void onCommandObjectError(const QJsonObject &packet, const QString &message);
    void onCommandStatusPairing(const QJsonObject &packet);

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
    cmd_handler_topic_t *m_handler;
};

} // namespace command
} // namespace database
