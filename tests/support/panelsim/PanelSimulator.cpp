/*
 * Plays the panel's side of the protocol. Four request signals of the protocol server end in
 * answer(), which applies the request to the panel's database and publishes the resulting statuses
 * to all clients, while a client's ready packet gets the whole database sent to that client alone.
 * start() blocks in a local event loop until the panel is presented, the broker refuses it or the
 * time runs out. Connection signals keep m_presented up to date, and loading a project replaces
 * the database as a whole.
 */
#include "PanelSimulator.h"
#include "TestTime.h"

#include "classlogs.h"
#include "database_t.h"
#include "migration/migration_t.h"
#include "protoserver_t.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

using database::database_t;

namespace {

const QString VersionApp = QStringLiteral("1.7.13");

std::unique_ptr<database_t> makeDatabase()
{
    return std::make_unique<database_t>(database::definition::service_t::server,
                                        database::definition::type_brand_t::getType(QStringLiteral("KAVORI")),
                                        database::persistent::definition::ps_knx_mode_t::baos);
}

} // namespace

PanelSimulator::PanelSimulator(const QJsonObject &brokerSettings, const QString &serverId, QObject *parent)
    : QObject(parent)
    , m_database(makeDatabase())
    , m_server(new comunication::protoserver_t(VersionApp, brokerSettings, true, serverId, false))
{
    using S = comunication::protoserver_t;
    connect(m_server, &S::onRequestPersistentRequest, this, &PanelSimulator::answer);
    connect(m_server, &S::onRequestRealtimeRequest, this, &PanelSimulator::answer);
    connect(m_server, &S::onRequestPresenceSimulationRequest, this, &PanelSimulator::answer);
    connect(m_server, &S::onRequestCmd, this, &PanelSimulator::answer);
    connect(m_server, &S::onClientReady, this, &PanelSimulator::onClientReady);
    connect(m_server, &S::onConnection, this, [this] { m_presented = true; });
    connect(m_server, &S::onBrokerDisconnection, this, [this](int) { m_presented = false; });
}

PanelSimulator::~PanelSimulator()
{
    // The server has no QObject parent, so it is deleted by hand. Doing it in the destructor's
    // body means that a signal it emits while going down still finds m_database and m_held alive.
    delete m_server;
}

bool PanelSimulator::loadProject(const QJsonObject &persistent, const QJsonObject &realtime, QString *error)
{
    // The project is loaded into a new database, which takes the place of the current one only
    // when both parts have loaded; a failure leaves the panel's data as it was. After the swap a
    // pointer taken earlier from database() is no longer valid.
    auto db = makeDatabase();
    int errors = 0;
    if (!db->getPersistent()->loadFromJson(persistent, errors) || errors != 0) {
        if (error)
            *error = QStringLiteral("persistent database not loaded (%1 errors)").arg(errors);
        return false;
    }
    if (!realtime.isEmpty()
        && (!db->getRealtime()->loadFromJson(realtime, database::migration::migration_t::currentMajor(), errors)
            || errors != 0)) {
        if (error)
            *error = QStringLiteral("realtime database not loaded (%1 errors)").arg(errors);
        return false;
    }
    m_database = std::move(db);
    return true;
}

bool PanelSimulator::loadProjectFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read ") + path;
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!document.isObject()) {
        if (error)
            *error = path + QStringLiteral(": ") + parse.errorString();
        return false;
    }
    const QJsonObject project = document.object();
    // Without an object under "persistent" the whole file is taken as the persistent database. A
    // missing "realtime" becomes an empty object, which loadProject() skips, leaving the new
    // database's own realtime data.
    if (project.value(QStringLiteral("persistent")).isObject())
        return loadProject(project.value(QStringLiteral("persistent")).toObject(),
                           project.value(QStringLiteral("realtime")).toObject(), error);
    return loadProject(project, QJsonObject(), error);
}

void PanelSimulator::setReportedVersions(const QString &database, const QString &comunication)
{
    m_reportedDatabase = database;
    m_reportedComunication = comunication;
}

bool PanelSimulator::start(QString *error, int timeoutMs)
{
    if (m_presented)
        return true;
    const QString fault = m_server->idFault();
    if (!fault.isEmpty()) {
        if (error)
            *error = fault;
        return false;
    }
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    // The loop's exit code tells start() how the wait ended: 0 presented, 1 out of time, 2 refused
    // by the broker. Code 3 is set below without running the loop, when connect() itself fails.
    connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    const auto done = connect(m_server, &comunication::protoserver_t::onConnection, &loop, [&loop] { loop.exit(0); });
    int refused = 0;
    const auto answered = connect(m_server, &comunication::protoserver_t::onBrokerConnection, &loop,
                                  [&loop, &refused](int rc, int) {
                                      if (rc != 0) {
                                          refused = rc;
                                          loop.exit(2);
                                      }
                                  });
    const int rc = m_server->connect(QString(), true);
    int result = rc == 0 ? -1 : 3;
    if (result < 0) {
        guard.start(TestTime::scaled(timeoutMs));
        // The presentation may already have come during connect(), and an exit() before exec() has
        // no effect on the loop. m_presented, set by the constructor's handler, catches that case.
        result = m_presented ? 0 : loop.exec();
    }
    // Both handlers refer to local variables of this call, so they must be gone before it returns.
    disconnect(done);
    disconnect(answered);
    if (result == 0)
        return true;
    if (error) {
        if (result == 1)
            *error = QStringLiteral("no presentation within %1 ms").arg(timeoutMs);
        else if (result == 2)
            *error = QStringLiteral("broker refused the panel (%1)").arg(refused);
        else
            *error = QStringLiteral("cannot connect to the broker (%1)").arg(rc);
    }
    return false;
}

void PanelSimulator::stop(bool lastWill)
{
    m_server->disconnection(lastWill);
}

bool PanelSimulator::isConnected() const
{
    return m_server->getConnected();
}

QString PanelSimulator::serverId() const
{
    return m_server->getSystem() ? m_server->getSystem()->getClientid() : QString();
}

database::database_t *PanelSimulator::database() const
{
    return m_database.get();
}

comunication::protoserver_t *PanelSimulator::server() const
{
    return m_server;
}

QJsonObject PanelSimulator::persistentPayload() const
{
    // The payload is a copy, so the reported versions change only what clients receive, not the
    // database. With a database version of "1.2.3" set and the other text empty, only the
    // "database" entry is replaced.
    QJsonObject payload = m_database->getPersistent()->getJdata();
    if (!m_reportedDatabase.isEmpty() || !m_reportedComunication.isEmpty()) {
        QJsonObject versions = payload.value(QStringLiteral("versions")).toObject();
        if (!m_reportedDatabase.isEmpty())
            versions.insert(QStringLiteral("database"), m_reportedDatabase);
        if (!m_reportedComunication.isEmpty())
            versions.insert(QStringLiteral("comunication"), m_reportedComunication);
        payload.insert(QStringLiteral("versions"), versions);
    }
    return payload;
}

void PanelSimulator::publishDatabase(const QString &destination)
{
    const QJsonObject persistent = persistentPayload();
    publishStatus(QJsonObject{{QStringLiteral("topic"), QStringLiteral("status/DB/persistent/DB")},
                              {QStringLiteral("payload"), persistent},
                              {QStringLiteral("change_list"), QJsonArray::fromStringList(persistent.keys())}},
                  destination);
    const QJsonObject realtime = m_database->getRealtime()->getJdata();
    publishStatus(QJsonObject{{QStringLiteral("topic"), QStringLiteral("status/DB/realtime/DB")},
                              {QStringLiteral("payload"), realtime},
                              {QStringLiteral("change_list"), QJsonArray::fromStringList(realtime.keys())}},
                  destination);
}

void PanelSimulator::publishStatus(QJsonObject status, const QString &destination)
{
    // The packet is taken by value, so the caller's object keeps its content; a destination
    // already in it is replaced.
    status.insert(QStringLiteral("destination"), destination);
    m_server->eventPublish(status, comunication::utility::QOS_2, false);
}

void PanelSimulator::holdAnswers(bool hold)
{
    m_holding = hold;
    // m_holding is tested on every turn because answer() emits requestAnswered, and a slot may
    // hold the panel again; the rest then stays queued in order. Each request leaves the list
    // before it is answered, so a nested call cannot answer it twice.
    while (!m_holding && !m_held.isEmpty())
        answer(m_held.takeFirst());
}

void PanelSimulator::answer(const QJsonObject &request)
{
    // A held request is neither applied to the database nor counted until it is released.
    if (m_holding) {
        m_held.append(request);
        return;
    }
    const QString topic = request.value(QStringLiteral("topic")).toString();
    const QList<QJsonObject> statuses = database_t::applyRequest(*m_database, request);
    for (const QJsonObject &status : statuses)
        publishStatus(status);
    // Counted after publishing and before the signal, so a slot sees a count that includes this
    // request and a database that applyRequest() has already worked on.
    ++m_answered;
    emit requestAnswered(topic);
}

void PanelSimulator::onClientReady(const QJsonObject &packet)
{
    // A ready packet with a payload other than the text "1" gets no answer.
    if (packet.value(QStringLiteral("payload")).toString() != QLatin1String("1"))
        return;
    const QString client = packet.value(QStringLiteral("sender")).toString();
    publishDatabase(client);
    emit clientReady(client);
}
