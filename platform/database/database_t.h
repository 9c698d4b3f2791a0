#pragma once

#include "command/cmd_data_t.h"
#include "definition/service_t.h"
#include "definition/type_brand_t.h"
#include "persistent/definition/ps_knx_mode_t.h"
#include "persistent/persistent_t.h"
#include "presencesimulation/psi_data_t.h"
#include "realtime/realtime_t.h"

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

namespace database {

// One panel database: persistent, realtime, command and presence-simulation
// parts. Its requests leave on the parts' request signals; statuses come
// back through the parts' update functions.
//
// Services: `client` waits for the panel's statuses; `offline` is its own
// panel: every request it emits is answered by applyRequest on itself,
// queued to the database's thread, so callers see the change arrive
// asynchronously as from a panel; `server` is the panel side, whose owner
// answers the requests of its clients with applyRequest.
class database_t : public QObject
{
    Q_OBJECT

public:
    database_t(database::definition::service_t service, database::definition::type_brand_t brand,
               database::persistent::definition::ps_knx_mode_t knx_mode, QObject *parent = nullptr);
    ~database_t() override;

    persistent::persistent_t *getPersistent() const;
    realtime::realtime_t *getRealtime() const;
    command::cmd_data_t *getCommand() const;
    presencesimulation::psi_data_t *getPresenceSimulation() const;
    database::definition::service_t getService() const;
    database::definition::type_brand_t getBrand() const;
    database::persistent::definition::ps_knx_mode_t getKnxMode() const;

    // The version of the database this library writes ("2.1.0": major first).
    static QString getVersion();

    // Takes back a request packet that was not sent: an offline request not
    // yet answered is dropped, and the change signals of its path are
    // emitted for the local state as it is, so readers drop what they
    // showed of the request.
    void roolbackPacket(QJsonObject packet);

    // Applies a request packet to `db` as its panel and returns the status
    // packets the panel publishes (usually one). The change signals of
    // `db` fire as for any status. A request that cannot be applied
    // changes nothing and is answered with an "error" text.
    static QList<QJsonObject> applyRequest(database_t &db, const QJsonObject &request);

    // Hands a status packet to the part its topic names (the client side of
    // applyRequest); false for a topic of no part.
    bool applyStatus(const QJsonObject &statusPacket);

signals:
    // Both persistent and realtime data changed as a whole.
    void onSaveRequest();

private:
    void queueOwnAnswer(const QJsonObject &packet);
    void answerOwn(const QJsonObject &packet);
    QList<QJsonObject> answerCommand(const QJsonObject &request, const QStringList &path);
    utility::part_t *partOfTopic(const QString &topic, const QString &kind, QStringList *path) const;

    database::definition::service_t m_service;
    database::definition::type_brand_t m_brand;
    database::persistent::definition::ps_knx_mode_t m_knxMode;
    persistent::persistent_t *m_persistent;
    realtime::realtime_t *m_realtime;
    command::cmd_data_t *m_command;
    presencesimulation::psi_data_t *m_presenceSimulation;
    QMutex m_pendingLock;
    QList<QJsonObject> m_pending;
};

} // namespace database
