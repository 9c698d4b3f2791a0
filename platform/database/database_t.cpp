/*
 * Owns the four database parts and routes packets to them by topic. In the offline service it also
 * plays the panel: a part's request signal goes to queueOwnAnswer(), and answerOwn() later applies
 * it through applyRequest() from the event loop. Between the two the packet waits in m_pending,
 * guarded by m_pendingLock, where roolbackPacket() can still take it back. applyStatus() is the
 * way in for statuses.
 */
#include "database_t.h"

#include "classlogs.h"
#include "migration/migration_t.h"
#include "persistent/ps_default_t.h"

#include <QMutexLocker>

namespace database {

database_t::database_t(definition::service_t service, definition::type_brand_t brand,
                       persistent::definition::ps_knx_mode_t knx_mode, QObject *parent)
    : QObject(parent),
      m_service(service),
      m_brand(brand),
      m_knxMode(knx_mode),
      m_persistent(new persistent::persistent_t(service, brand, knx_mode, this)),
      m_realtime(new realtime::realtime_t(service, this)),
      m_command(new command::cmd_data_t(this)),
      m_presenceSimulation(new presencesimulation::psi_data_t(this))
{
    // For other services nothing is connected here, so requests leave only as the parts' own
    // signals.
    if (service != definition::service_t::offline)
        return;
    // The local project is its own panel.
    const auto own = [this](const QJsonObject &packet) { queueOwnAnswer(packet); };
    // Direct connections run queueOwnAnswer() inside the emitting call, on the caller's thread.
    // The packet is therefore in m_pending by the time the request method returns, and can be
    // taken back at once.
    connect(m_persistent, &persistent::persistent_t::onPersistentRequest, this, own,
            Qt::DirectConnection);
    connect(m_realtime, &realtime::realtime_t::onRealtimeRequest, this, own, Qt::DirectConnection);
    connect(m_command, &command::cmd_data_t::onCommandRequest, this, own, Qt::DirectConnection);
    connect(m_presenceSimulation, &presencesimulation::psi_data_t::onPresencesimulationRequest, this,
            own, Qt::DirectConnection);
}

database_t::~database_t() = default;

persistent::persistent_t *database_t::getPersistent() const
{
    return m_persistent;
}

realtime::realtime_t *database_t::getRealtime() const
{
    return m_realtime;
}

command::cmd_data_t *database_t::getCommand() const
{
    return m_command;
}

presencesimulation::psi_data_t *database_t::getPresenceSimulation() const
{
    return m_presenceSimulation;
}

definition::service_t database_t::getService() const
{
    return m_service;
}

definition::type_brand_t database_t::getBrand() const
{
    return m_brand;
}

persistent::definition::ps_knx_mode_t database_t::getKnxMode() const
{
    return m_knxMode;
}

QString database_t::getVersion()
{
    return QString::fromLatin1(migration::migration_t::DATABASE_VERSION);
}

utility::part_t *database_t::partOfTopic(const QString &topic, const QString &kind,
                                         QStringList *path) const
{
    // The parts are tried in this order and the first that recognises the topic wins; `path` is
    // filled by that part.
    for (utility::part_t *part : std::initializer_list<utility::part_t *>{
             m_persistent, m_realtime, m_presenceSimulation, m_command}) {
        if (part->pathOfTopic(topic, kind, path))
            return part;
    }
    return nullptr;
}

void database_t::queueOwnAnswer(const QJsonObject &packet)
{
    {
        // Listed before the call is posted: this object's thread could otherwise run answerOwn()
        // first, find no entry and drop the request.
        QMutexLocker locker(&m_pendingLock);
        m_pending.append(packet);
    }
    // Queued, so the answer comes on this object's thread and not in the middle of the request
    // call.
    QMetaObject::invokeMethod(this, [this, packet] { answerOwn(packet); }, Qt::QueuedConnection);
}

void database_t::answerOwn(const QJsonObject &packet)
{
    {
        QMutexLocker locker(&m_pendingLock);
        // Packets are compared by value. If two equal ones are queued and one is taken back, the
        // first answerOwn() uses the remaining entry and the second returns here.
        if (!m_pending.removeOne(packet))
            return; // taken back
    }
    // The lock is already released, since applying a request can emit further requests that return
    // to queueOwnAnswer() and need it.
    const QList<QJsonObject> statuses = applyRequest(*this, packet);
    for (const QJsonObject &status : statuses) {
        QStringList path;
        const QString topic = status.value(QStringLiteral("topic")).toString();
        // This is null for the answer to an unknown topic; such an answer carries an error, so
        // applyStatus() still gets it and logs it.
        const utility::part_t *part = partOfTopic(topic, QStringLiteral("status"), &path);
        // Applied answers have changed the data already; refusals and
        // command statuses still have to reach their receivers.
        if (status.contains(QStringLiteral("error")) || part == m_command)
            applyStatus(status);
    }
}

bool database_t::applyStatus(const QJsonObject &statusPacket)
{
    QStringList path;
    // The path is not used further: each receiver gets the whole packet and works from its topic.
    utility::part_t *part =
        partOfTopic(statusPacket.value(QStringLiteral("topic")).toString(), QStringLiteral("status"), &path);
    if (part == m_persistent)
        m_persistent->update(statusPacket);
    else if (part == m_realtime)
        m_realtime->update(statusPacket);
    else if (part == m_presenceSimulation)
        m_presenceSimulation->getHandlerTopic()->whoIsStatus(statusPacket, true);
    else if (part == m_command)
        m_command->getHandlerTopic()->whoIsChange(statusPacket, true);
    else {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Status of no database part: ")
                       + statusPacket.value(QStringLiteral("topic")).toString());
        return false;
    }
    return true;
}

void database_t::roolbackPacket(QJsonObject packet)
{
    bool pending = false;
    {
        QMutexLocker locker(&m_pendingLock);
        // With the entry gone, the answerOwn() already posted for this packet finds nothing and
        // leaves the data alone.
        pending = m_pending.removeOne(packet);
    }
    const QString topic = packet.value(QStringLiteral("topic")).toString();
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
               (pending ? QStringLiteral("Request taken back before its answer: ")
                        : QStringLiteral("Request not sent, local state announced again: "))
                   + topic);
    QStringList path;
    utility::part_t *part = partOfTopic(topic, QStringLiteral("request"), &path);
    // In both cases the part announces what it holds at this path, marked as a rollback. Commands
    // hold no state, and an empty path names no value to announce.
    if (part && part != m_command && !path.isEmpty())
        part->announce(path, QJsonObject{{QStringLiteral("rollback"), true}});
}

// Applies a request to `db` as a panel would and returns the statuses that answer it, without
// sending them. Unknown topics get an error status instead of an empty list.
QList<QJsonObject> database_t::applyRequest(database_t &db, const QJsonObject &request)
{
    const QString topic = request.value(QStringLiteral("topic")).toString();
    QStringList path;
    utility::part_t *part = db.partOfTopic(topic, QStringLiteral("request"), &path);
    if (!part) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Request of no database part: ") + topic);
        // The prefix "request/" has 8 characters: "request/X/y" becomes "status/X/y", and a bare
        // "X/y" gets the same result.
        const QString status = topic.startsWith(QLatin1String("request/"))
            ? QStringLiteral("status/") + topic.mid(8)
            : QStringLiteral("status/") + topic;
        return {QJsonObject{{QStringLiteral("topic"), status},
                            {QStringLiteral("payload"), QJsonValue()},
                            {QStringLiteral("error"), QStringLiteral("unknown request topic")}}};
    }
    // Commands are handled by the database because they reach into other parts.
    if (part == db.m_command)
        return db.answerCommand(request, path);
    return part->answer(request);
}

QList<QJsonObject> database_t::answerCommand(const QJsonObject &request, const QStringList &path)
{
    // An empty path gives an empty command, which falls through to the error at the end.
    const QString command = path.value(0);
    const QJsonValue payload = request.value(QStringLiteral("payload"));
    // Replaces the whole persistent database by way of an ordinary request, so the statuses carry
    // the persistent topic and not that of the command.
    const auto persistentAnswer = [this](const QJsonValue &data) {
        return m_persistent->answer(QJsonObject{{QStringLiteral("topic"), QStringLiteral("request/DB/persistent/DB")},
                                                {QStringLiteral("payload"), data}});
    };
    if (command == QLatin1String("reset")) {
        const definition::cmd_type_database_reset_t type =
            definition::cmd_type_database_reset_t::getFromString(payload.toString());
        QList<QJsonObject> statuses;
        // Each test leaves out the one type that spares this half. `realtime` skips the persistent
        // defaults, `persistent` skips the emptied realtime data, and `all` passes both,
        // persistent first.
        if (type != definition::cmd_type_database_reset_t::realtime)
            statuses += persistentAnswer(persistent::ps_default_t::defaultJson(m_brand, m_knxMode));
        if (type != definition::cmd_type_database_reset_t::persistent)
            statuses += m_realtime->answer(
                QJsonObject{{QStringLiteral("topic"), QStringLiteral("request/DB/realtime/DB")},
                            {QStringLiteral("payload"), QJsonObject()}});
        // Only a full reset asks for a save, and only after both halves have been replaced.
        if (type == definition::cmd_type_database_reset_t::all)
            emit onSaveRequest();
        return statuses;
    }
    if (command == QLatin1String("load"))
        return persistentAnswer(payload);
    if (command == QLatin1String("pairing")) {
        const realtime::dbs::rt_installation_t *installation = m_realtime->getData()->getInstallation();
        // A payload without "start" counts as false and so answers with a stop status.
        return {command::cmd_data_t::pairingStatus(
            payload.toObject().value(QStringLiteral("start")).toBool(),
            installation->getInstallationid(), installation->getDescription())};
    }
    // The answer repeats the whole command path: "smtp_test" is answered on
    // "status/DB/command/smtp_test".
    const QString topic = QStringLiteral("status/DB/command/") + path.join(QLatin1Char('/'));
    // The test was understood but cannot succeed here, so it reports a false result with a message
    // and has no "error" member.
    if (command == QLatin1String("smtp_test"))
        return {QJsonObject{{QStringLiteral("topic"), topic},
                            {QStringLiteral("payload"),
                             QJsonObject{{QStringLiteral("result"), false},
                                         {QStringLiteral("message"),
                                          QStringLiteral("No mail relay on this panel")}}}}};
    // The "error" member marks this as a refusal, unlike the failed test above.
    return {QJsonObject{{QStringLiteral("topic"), topic},
                        {QStringLiteral("payload"), QJsonValue()},
                        {QStringLiteral("error"), QStringLiteral("unknown command '%1'").arg(command)}}};
}

} // namespace database
