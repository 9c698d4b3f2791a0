/*
 * Runs the server end of the messaging protocol over MQTT: it announces itself, keeps tables of
 * the clients and servers that present themselves, follows which server is master and turns
 * requests into signals. A successful connect sets up the subscriptions and then publishes the
 * presentation. After that onMessage() offers each message to the presentation, election, request
 * and client-ready handlers in turn and reports what none of them takes as unknown. Mastership
 * follows from the master id in m_system. Pairing is a separate exchange bound to one code, which
 * subscribe_pairing() has to set before requests match or answers go out.
 */
#include "protoserver_t.h"

#include "JsonSerializer.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "namedvalues.h"
#include "rolesupport.h"
#include "topicdefine.h"

#include <QDateTime>
#include <QRegularExpression>

#include <exception>

namespace comunication {

using ::utility::logs::LOG_LEVEL_ERROR;
using ::utility::logs::LOG_LEVEL_EXCEPTION;
using ::utility::logs::LOG_LEVEL_FATAL;
using ::utility::logs::LOG_LEVEL_INFO;
using ::utility::logs::LOG_LEVEL_VERBOSE;
using ::utility::logs::LOG_LEVEL_WARNING;

namespace {

const QString Topic = QStringLiteral("topic");
const QString Qos = QStringLiteral("qos");
const QString Retain = QStringLiteral("retain");
const QString Payload = QStringLiteral("payload");
const QString Sender = QStringLiteral("sender");
const QString Destination = QStringLiteral("destination");
const QString Connected = QStringLiteral("connected");
const QString MasterId = QStringLiteral("masterid");

QString recordTopic(QJsonObject const &record)
{
    return record.value(Topic).toString();
}

utility::qos_t recordQos(QJsonObject const &record)
{
    return utility::qos_t(record.value(Qos).toInt(0));
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString bridged(QString const &bridge, QString const &topic)
{
    return bridge + QLatin1Char('/') + topic;
}

// The command path of a protocol topic: the topic without its base.
QString commandOf(QString topic)
{
    // The parameter is a copy, so the caller's topic stays whole. With a base of "a/b",
    // "a/b/request/x" becomes "request/x", the form that topic.getCommand() is compared with.
    // remove() takes out every occurrence of the base, not just a leading one.
    return topic.remove(TOPIC_BASE + QLatin1Char('/'));
}

// A pairing code is one topic level: no "/", no wildcard.
bool isTopicLevel(QString const &code)
{
    return !code.isEmpty() && !code.contains(QLatin1Char('/')) && !code.contains(QLatin1Char('+'))
           && !code.contains(QLatin1Char('#'));
}

// Subscribing, unsubscribing and answering all build their topics here, so the same base, code and
// direction give the same string and an unsubscribe hits the earlier subscription.
QString pairingTopic(QString const &base, QString const &code, QString const &direction)
{
    QString topic = base + QLatin1Char('/') + direction;
    topic.replace(PLACEHOLDER_SENDER, code);
    return topic;
}

// One row of the table in processRequestDB(): a command that starts with prefix is logged with
// line and handed out through signal. Adding a kind of request takes a row there, not another
// branch.
struct RequestKind
{
    QString prefix;
    const char *line;
    void (protoserver_t::*signal)(QJsonObject const &);
};

} // namespace

protoserver_t::protoserver_t(QString const &versionApp, QString const &path, bool defaultMaster,
                             QString const &clientId, bool encoding)
    : protobase_t(utility::SERVICE_SERVER, versionApp, path, clientId, encoding)
{
    setUp(defaultMaster);
}

protoserver_t::protoserver_t(QString const &versionApp, QJsonObject const &settings,
                             bool defaultMaster, QString const &clientId, bool encoding)
    : protobase_t(utility::SERVICE_SERVER, versionApp, settings, clientId, encoding)
{
    setUp(defaultMaster);
}

protoserver_t::~protoserver_t()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Destroy comunication base ..."));
    // The tables own their entries, so pointers handed out by getClients() and getServers() are
    // dead from here on.
    m_clients.clear();
    m_servers.clear();
}

void protoserver_t::setUp(bool defaultMaster)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init protocol for server "));
        // Set before the settings are read, so the wish to be master survives if one of the later
        // steps throws; the catch below logs and lets construction finish.
        m_defaultMaster = defaultMaster;
        const QString installation = m_settings->getMqtt()->getGlobal()->getInstallation_id();
        if (installation.isEmpty()) {
            LOG_ASYNCH(LOG_LEVEL_WARNING,
                       QStringLiteral("WARNING WARNING WARNING WARNING WARNING WARNING WARNING WARNING"));
            LOG_ASYNCH(LOG_LEVEL_WARNING,
                       QStringLiteral("Installation id is empty  ... with this configuration it is not "
                                      "possible to communicate with the cloud ....."));
        } else {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Installation id is: ") + installation);
        }
        setPlaceholder(PLACEHOLDER_CLIENTID, {m_system->getClientid()});
        setPlaceholder(PLACEHOLDER_DESTINATION,
                       {PLACEHOLDER_CLIENTID, utility::DESTINATION_ALL_SERVERS.getName(),
                        utility::DESTINATION_ALL.getName()});
        setPlaceholder(PLACEHOLDER_SENDER, {utility::SEGMENT_ANY.getName()});
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + QString::fromUtf8(e.what()));
    }
}

// True for the own id and for three group names, compared exactly. The all-clients destination is
// not among them. Handlers that get false still return true to onMessage(): the message is known,
// just meant for someone else, and must not end up as unknown.
bool protoserver_t::addressedToMe(QString const &destination) const
{
    return destination == m_system->getClientid()
           || destination == utility::DESTINATION_OWN_SERVER.getName()
           || destination == utility::DESTINATION_ALL.getName()
           || destination == utility::DESTINATION_ALL_SERVERS.getName();
}

QJsonObject protoserver_t::ownPresentation()
{
    return rolesupport::masterData(m_serializer->serializeObject(m_system.data()));
}

// ---- connection and mastership -------------------------------------------------------

int protoserver_t::connect(QString const &_clientid, bool async)
{
    try {
        // The user name is a fallback for a missing client id, while an id passed in replaces
        // both. With user "srv1" and no id set, connect("") uses "srv1" and connect("srv2") uses
        // "srv2".
        const QString user = m_settings->getMqtt()->getConnect()->getUsername();
        if (!user.isEmpty() && m_system->getClientid().isEmpty())
            m_system->setProperty("clientid", user);
        if (!_clientid.isEmpty()) {
            m_system->setClientId(_clientid);
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Set mosquitto client id: ") + _clientid);
        }
        return protobase_t::connect(m_system->getClientid(), async);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception ") + QString::fromUtf8(e.what()));
    }
    return -1;
}

// Mastership is not a stored flag: each call compares the master id in m_system with the own
// client id. A change through m_system->setMaster() therefore counts at once, and the code making
// it has to adjust the client subscriptions itself.
bool protoserver_t::isMaster()
{
    const QString master = m_system->getMasterId();
    if (master == m_system->getClientid()) {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("I'm master -") + master + QLatin1Char('-'));
        return true;
    }
    if (!master.trimmed().isEmpty())
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Master id is -") + master + QLatin1Char('-'));
    else
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Master is not set!"));
    return false;
}

// Without a connection only the wish is kept, and onConnect_with_flags() carries it out later.
// When connected, m_system has to name the new master first, because the presentation published at
// the end is serialized from it.
void protoserver_t::setMaster()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("I'm default master"));
    if (!connected()) {
        m_defaultMaster = true;
        return;
    }
    m_system->setMaster(m_system->getClientid(), ownPresentation());
    subscription_presentation(utility::SERVICE_CLIENT, utility::SUBSCRIBE);
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Publish that i'm a master"));
    publish_presentation(utility::DESTINATION_ALL.getName());
}

void protoserver_t::onConnect(int) {}

void protoserver_t::onConnect_with_flags(int rc, int)
{
    if (rc != 0)
        return;
    // The flag is not reset here, so a default master claims mastership again on each successful
    // connect. This comes before the subscriptions because isMaster() below decides whether the
    // client bridges are subscribed.
    if (m_defaultMaster) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("I'm default master"));
        m_system->setMaster(m_system->getClientid(), ownPresentation());
    }
    if (m_system->getMasterId().isEmpty())
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Master is not assigned"));
    LOG_ASYNCH(LOG_LEVEL_VERBOSE,
               QStringLiteral("Subscribe presentation and my client for all other servers"));
    subscription_presentation(utility::SERVICE_SERVER, utility::SUBSCRIBE);
    if (isMaster())
        subscription_presentation(utility::SERVICE_CLIENT, utility::SUBSCRIBE);
    // Goes out after the subscriptions: others answer a presentation with their own, and an answer
    // that arrived before the subscription stood would be lost.
    publish_presentation(utility::DESTINATION_ALL.getName());
    emit onConnection();
}

void protoserver_t::onDisconnect(int)
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Clear all client"));
    // Only the clients are forgotten. Servers stay listed, so knownClient() still compares their
    // next presentation with the stored state.
    m_clients.clear();
}

void protoserver_t::onSubscribe(int, int, int const *, QString) {}
void protoserver_t::onUnsubscribe(int, QString) {}
void protoserver_t::onLog(int, QString) {}
void protoserver_t::onError() {}

// ---- subscriptions ---------------------------------------------------------------------

void protoserver_t::subscription_presentation()
{
    LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Function not implemented"));
}

void protoserver_t::subscription_presentation(utility::service_t service, utility::subscribe_t on)
{
    const bool sub = on == utility::SUBSCRIBE;
    if (service == utility::SERVICE_SERVER) {
        try {
            const QString presentation = recordTopic(SUB_PRESENTATION);
            const utility::qos_t qos = recordQos(SUB_PRESENTATION);
            QString any = presentation;
            topic_resolution(any, utility::SEGMENT_ANY.getName(), utility::SEGMENT_ANY.getName());
            LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to subcription presentation: ") + any);
            // One subscription for each destination, with the sender and the bridge left open,
            // keeps presentations aimed at other endpoints from being delivered. The own client id
            // is part of the list, so it has to be set before this runs.
            const QString destinations[] = {utility::DESTINATION_OWN_SERVER.getName(),
                                            utility::DESTINATION_ALL.getName(),
                                            utility::DESTINATION_ALL_SERVERS.getName(),
                                            m_system->getClientid()};
            for (const QString &destination : destinations) {
                QString topic = presentation;
                topic_resolution(topic, utility::SEGMENT_ANY.getName(), destination);
                topic = bridged(utility::SEGMENT_ANY.getName(), topic);
                if (sub)
                    subscribe(topic, qos);
                else
                    unsubscribe(topic);
            }
            QString master = recordTopic(SUB_MASTER);
            topic_resolution(master, utility::SEGMENT_ANY.getName(), utility::SEGMENT_ANY.getName());
            LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to subcription masterelection: ") + master);
            // The election is heard with and without a leading bridge level. The bridged form has
            // one level more, so it does not cover the plain topic.
            for (const QString &topic : {bridged(utility::SEGMENT_ANY.getName(), master), master}) {
                if (sub)
                    subscribe(topic, recordQos(SUB_MASTER));
                else
                    unsubscribe(topic);
            }
            if (sub)
                subscribe(recordTopic(SUB_SYS_CONNECTION), recordQos(SUB_SYS_CONNECTION));
            else
                unsubscribe(recordTopic(SUB_SYS_CONNECTION));
        } catch (...) {
            LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
        }
    } else if (service == utility::SERVICE_CLIENT) {
        init_bridge(on);
    }
}

void protoserver_t::init_bridge(utility::subscribe_t on)
{
    const QString installation = m_settings->getMqtt()->getGlobal()->getInstallation_id();
    for (const QJsonObject &record : {SUB_FORWARD_BRIDGE, SUB_REMOTE_BRIDGE, SUB_CLOUD_BRIDGE}) {
        const QString topic = recordTopic(record);
        if (on == utility::SUBSCRIBE) {
            // Once only, however often mastership is confirmed.
            QString resolved = topic;
            // The lookup is made with the installation id filled in, while subscribe() below gets
            // the topic with its placeholder. A message id of 0 or more means the subscription is
            // on record, so for example 7 skips the bridge and -1 subscribes it.
            resolved.replace(PLACEHOLDER_INSTALLATION_ID, installation);
            if (m_messages->getMidSubsciption(resolved) >= 0)
                continue;
            subscribe(topic, recordQos(record));
        } else {
            unsubscribe(topic);
        }
    }
}

void protoserver_t::init_subscription(utility::subscribe_t on)
{
    try {
        protobase_t::init_subscription(on);
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init subscription server"));
        const bool sub = on == utility::SUBSCRIBE;
        for (auto it = SUBS_REQUEST.constBegin(); it != SUBS_REQUEST.constEnd(); ++it) {
            const QJsonObject record = it.value().toObject();
            const QString t = recordTopic(record);
            if (t.startsWith(TOPIC_SYS) && !isStatusbroker())
                continue;
            if (sub) {
                LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to subscribe server ") + t);
                subscribe(t, recordQos(record));
            } else {
                LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to unsubscribe server ") + t);
                unsubscribe(t);
            }
        }
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
    }
}

// ---- presentation ---------------------------------------------------------------------

QString protoserver_t::topic_lastwillmessage(QString topic)
{
    // The will is addressed to all endpoints, since the broker publishes it when this server can
    // no longer pick a destination. The parameter is a copy, so replace() does not touch the
    // caller's topic.
    return bridged(BRIDGE_FORWARD,
                   topic.replace(PLACEHOLDER_DESTINATION, utility::DESTINATION_ALL.getName()));
}

void protoserver_t::publish_presentation(QString const &destination)
{
    try {
        m_system->setPublishDate(QDateTime::currentDateTime());
        QJsonObject presentation = m_serializer->serializeObject(m_system.data());
        QString topic = bridged(BRIDGE_FORWARD, recordTopic(SUB_PRESENTATION));
        const utility::qos_t qos = recordQos(SUB_PRESENTATION);
        const bool retain = SUB_PRESENTATION.value(Retain).toBool(false);
        topic_resolution_destination(topic, destination);
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to public remote presentation: ") + topic);
        // insert() overrides any value the serializer wrote under the same key, so the date goes
        // out as text and the connected field tells the state at this moment. That field matters:
        // processPresentation() on a receiving server keeps the sender when it is true and removes
        // it when it is false.
        presentation.insert(QStringLiteral("publishDate"),
                            QDateTime::currentDateTime().toString(Qt::TextDate));
        presentation.insert(Connected, connected());
        publish(topic, presentation, qos, retain);
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

void protoserver_t::logClients()
{
    // Built only when printed: the list grows with every client, and a
    // flood of presentations would otherwise cost the square of its size.
    if (!::utility::logs::classlogs::getInstance()->printed(LOG_LEVEL_INFO))
        return;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Client connected: ") + QString::number(m_clients.size()));
    int index = 0;
    for (const auto &entry : m_clients) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QString::number(index) + QStringLiteral(". ") + entry.first);
        ++index;
    }
}

void protoserver_t::logServers()
{
    if (!::utility::logs::classlogs::getInstance()->printed(LOG_LEVEL_INFO))
        return;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Server known: ") + QString::number(m_servers.size()));
    int index = 0;
    for (const auto &entry : m_servers) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QString::number(index) + QStringLiteral(". ") + entry.first
                                       + QStringLiteral(" - master id-")
                                       + entry.second->getMasterId() + QLatin1Char('-'));
        ++index;
    }
}

// The map is a copy but the pointers are borrowed from m_clients. One becomes invalid when that
// client presents itself again, goes offline or sends an unreadable presentation, and all do when
// the connection drops, so they should not be kept.
QMap<QString, utility::system_t const *> protoserver_t::getClients() const
{
    QMap<QString, utility::system_t const *> copy;
    for (const auto &entry : m_clients)
        copy.insert(entry.first, entry.second.get());
    return copy;
}

QMap<QString, utility::system_t const *> protoserver_t::getServers() const
{
    QMap<QString, utility::system_t const *> copy;
    for (const auto &entry : m_servers)
        copy.insert(entry.first, entry.second.get());
    return copy;
}

// Tells whether a presentation repeats what is stored. Only the client id, the connected state and
// the master id are compared, so a newer publish date does not count as a change. A server stored
// with master "A" is known when it sends "A" again and not when it sends "B"; an unreadable
// presentation is not known.
bool protoserver_t::knownClient(QJsonObject const &presentation)
{
    utility::system_t p;
    if (!m_serializer->deserializeInto(presentation, &p))
        return false;
    const Table &table = p.getServiceType() == utility::SERVICE_SERVER ? m_servers : m_clients;
    const auto it = table.find(p.getClientid());
    return it != table.end() && it->second->getClientid() == p.getClientid()
           && it->second->getConnected() == p.getConnected()
           && it->second->getMasterId() == p.getMasterId();
}

// ---- received messages ------------------------------------------------------------------

void protoserver_t::onMessage(int mid, utility::topic_t topic, QJsonValue payload, int qos,
                              bool retain)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Processing message => mid: ") + QString::number(mid)
                                          + QStringLiteral(" _topic: ") + topic.getTopic()
                                          + QStringLiteral(" qos: ") + QString::number(qos)
                                          + QStringLiteral(" retain: ") + flag(retain));
        // toObject() gives an empty object for any other kind of payload, which is enough for the
        // first two handlers. The last two get the payload untouched because they check its type
        // themselves.
        const QJsonObject object = payload.toObject();
        // The first handler that returns true ends the search. True means that the topic was
        // theirs, also when the message was then ignored, so on_Unknown is left for topics no
        // handler claims.
        if (processPresentation(topic, object))
            return;
        if (processMasterElection(topic, object))
            return;
        if (processRequestDB(topic, payload))
            return;
        if (processClientReady(topic, payload))
            return;
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Message unknown: ") + topic.getTopic());
        emit on_Unknown(topic.getTopic(), payload, qos, retain);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

bool protoserver_t::processPresentation(utility::topic_t const &topic, QJsonObject const &presentation)
{
    static const QString command = commandOf(recordTopic(SUB_PRESENTATION));
    if (topic.getCommand() != command)
        return false;
    const QString sender = topic.getSender();
    const QString whole = topic.getTopic();
    if (!addressedToMe(topic.getDestination())) {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Presentation for another endpoint, ignored: ") + whole);
        return true;
    }
    auto p = std::make_unique<utility::system_t>();
    if (!rolesupport::readPresentation(m_serializer, presentation, sender, p.get())) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Internal error not complient packet from: ") + sender);
        m_clients.erase(sender);
        m_servers.erase(sender);
        // The sender gets our presentation as an answer. Without the test, an unreadable packet
        // under our own id would make this server write to itself, and that message would come
        // back here.
        if (sender != m_system->getClientid())
            publish_presentation(sender);
        logClients();
        return true;
    }
    const QString id = p->getClientid();
    const QString bridge = topic.getBridge();
    const bool cloud = bridge == BRIDGE_CLOUD || bridge == BRIDGE_OTHER_CLOUD;

    if (p->getServiceType() == utility::SERVICE_SERVER) {
        // This ends the exchange between two servers. Say both name the same master: A presents
        // itself, B stores it and answers all servers, A stores B and answers in turn; B then
        // finds A unchanged and stays silent. Without the test the two would answer each other
        // without end.
        if (knownClient(presentation)) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Ignored same message as last: ") + whole);
            return true;
        }
        // BRIDGE_REMOTE is the one origin that gets past these three tests; the first two merely
        // choose a more exact log text. A refused presentation changes no table and gets no
        // answer.
        if (bridge == BRIDGE_FORWARD) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, (p->getConnected() ? QStringLiteral("Many server on same broker: ")
                                                           : QStringLiteral("Many server on same broker:"))
                                            + whole);
            return true;
        }
        if (cloud) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Run server on cloud broker:") + whole);
            return true;
        }
        if (bridge != BRIDGE_REMOTE) {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("Presentation from another server non-compliant:") + whole);
            return true;
        }
        if (p->getConnected()) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Receive presentation ") + id
                                           + QStringLiteral(" server is ONLINE - ") + whole);
            LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Add/Update server presentation"));
            // Copied out first, because p is empty after the move in the next statement.
            const QString named = p->getMasterId();
            m_servers[id] = std::move(p);
            // A server that names no master does not take away the one already known. With master
            // "A" stored, a presentation naming "B" moves this server to "B", while one naming "A"
            // or nothing only gets an answer.
            if (!named.isEmpty() && named != m_system->getMasterId()) {
                LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Update masterid"));
                m_system->setMaster(named, rolesupport::masterData(presentation));
                subscription_presentation(utility::SERVICE_CLIENT, utility::SUBSCRIBE);
                if (isMaster()) {
                    publish_presentation(utility::DESTINATION_ALL.getName());
                    emit on_Presentation(sender, topic.getDestination(),
                                         presentation.value(Connected).toBool(), presentation);
                }
            } else {
                publish_presentation(utility::DESTINATION_ALL_SERVERS.getName());
            }
        } else {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Receive last will from ") + id
                                           + QStringLiteral(" server is OFFLINE"));
            if (isMaster()) {
                LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("E' master allora aggiorno il payload"));
                m_system->setMasterData(rolesupport::masterData(presentation));
                emit on_Presentation(sender, topic.getDestination(), false, presentation);
            }
            m_servers.erase(id);
        }
        logServers();
        return true;
    }

    knownClient(presentation);
    if (p->getConnected()) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Receive presentation from local: ") + id
                                       + QStringLiteral(" client is ONLINE ") + whole);
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Add/Update client presentation"));
        m_clients[id] = std::move(p);
        // A presentation sent straight to this server's id is taken as an answer to ours, so
        // answering it again could start an endless exchange. One sent to a group, such as all
        // servers, is answered to that client alone.
        if (topic.getDestination() != m_system->getClientid())
            publish_presentation(id);
        if (isMaster())
            emit on_Presentation(sender, topic.getDestination(), true, presentation);
    } else {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Receive last will from ") + id
                                       + QStringLiteral(" client is OFFLINE"));
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Remove client presentation"));
        m_clients.erase(id);
        if (isMaster())
            emit on_Presentation(sender, topic.getDestination(), false, presentation);
    }
    logClients();
    return true;
}

bool protoserver_t::processMasterElection(utility::topic_t const &topic, QJsonObject const &payload)
{
    static const QString command = commandOf(recordTopic(SUB_MASTER));
    if (topic.getCommand() != command)
        return false;
    const QJsonValue named = payload.value(MasterId);
    // A missing, non-string or empty id is refused here, so an election message cannot clear the
    // master id already stored.
    if (!named.isString() || named.toString().isEmpty()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Master id is void"));
        return true;
    }
    // Step-down notices are for the clients; a server taking them as an
    // assignment would follow the server that just stepped down.
    if (topic.getDestination() == utility::DESTINATION_ALL_CLIENTS.getName()) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Step-down notice for the clients, ignored: ")
                                       + topic.getTopic());
        return true;
    }
    const QString next = named.toString();
    const QString old = m_system->getMasterId();
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Master election ") + old + QStringLiteral(" - ") + next);
    if (next == old) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Ignore same masterid: ") + old);
        return true;
    }
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("New masterid: ") + next + QStringLiteral(" old: ") + old);
    // Traced for own id "S1": from "S1" to "S2" the notice goes out, the master changes and the
    // client bridges are dropped. From "S2" to "S1" the bridges are subscribed and the
    // presentation is published. From no master to "S2" there is nothing to drop, so only the
    // stored master changes.
    if (old == m_system->getClientid())
        publish_undomaster();
    m_system->setMaster(next, payload);
    if (isMaster()) {
        subscription_presentation(utility::SERVICE_CLIENT, utility::SUBSCRIBE);
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Publish that i'm a master"));
        publish_presentation(utility::DESTINATION_ALL.getName());
    } else if (!old.isEmpty()) {
        LOG_ASYNCH(LOG_LEVEL_INFO,
                   QStringLiteral("Unsubscribe all message from client and bridge old master: -") + old
                       + QLatin1Char('-'));
        subscription_presentation(utility::SERVICE_CLIENT, utility::UNSUBSCRIBE);
    }
    return true;
}

// Uses the election topic with the own id as master id and the clients as destination, which is
// how processMasterElection() tells this notice from an assignment. It is not retained; a kept
// copy would reach clients that subscribe later, when it may no longer be true.
void protoserver_t::publish_undomaster()
{
    const QJsonObject message{{MasterId, m_system->getClientid()}};
    QString topic = recordTopic(SUB_MASTER);
    topic_resolution(topic, m_system->getClientid(), utility::DESTINATION_ALL_CLIENTS.getName());
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("I advise only client who are no longer the master"));
    LOG_ASYNCH(LOG_LEVEL_VERBOSE, bridged(BRIDGE_FORWARD, topic));
    publish(bridged(BRIDGE_FORWARD, topic), message, recordQos(SUB_MASTER), false);
}

bool protoserver_t::processRequestDB(utility::topic_t const &topic, QJsonValue const &payload)
{
    // Built on the first call and then reused. Rows are tried in order and the first matching
    // prefix wins, so a prefix that begins another one has to stand after it.
    static const RequestKind kinds[] = {
        {commandOf(TOPIC_REQUEST_PERSISTENT), "Request Message for Database Persistent ",
         &protoserver_t::onRequestPersistentRequest},
        {commandOf(TOPIC_REQUEST_REALTIME), "Request Message for Database Realtime ",
         &protoserver_t::onRequestRealtimeRequest},
        {commandOf(TOPIC_REQUEST_PRESENCESIMULATION),
         "Request Message for Database Presence simulation ",
         &protoserver_t::onRequestPresenceSimulationRequest},
        {commandOf(TOPIC_REQUEST_COMMAND), "Request Message for Database command ",
         &protoserver_t::onRequestCmd},
    };
    const QString command = topic.getCommand();
    for (const RequestKind &kind : kinds) {
        if (!command.startsWith(kind.prefix))
            continue;
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QString::fromLatin1(kind.line));
        if (!addressedToMe(topic.getDestination())) {
            LOG_ASYNCH(LOG_LEVEL_VERBOSE,
                       QStringLiteral("Request for another endpoint, ignored: ") + topic.getTopic());
            return true;
        }
        if (!payload.isObject()) {
            LOG_ASYNCH(LOG_LEVEL_WARNING,
                       QStringLiteral("Request without an object, ignored: ") + topic.getTopic());
            return true;
        }
        // The fields set below replace fields of the same name in the payload, so sender and
        // destination come from the topic the message arrived on and not from what the payload
        // claims.
        QJsonObject packet = payload.toObject();
        // The command part: the topic from its "request" on.
        packet.insert(Topic, command);
        packet.insert(Sender, topic.getSender());
        packet.insert(Destination, topic.getDestination());
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Request Message ") + command);
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Payload ") + payload.toString());
        emit(this->*kind.signal)(packet);
        return true;
    }
    return false;
}

bool protoserver_t::processClientReady(utility::topic_t const &topic, QJsonValue const &payload)
{
    static const QString command = commandOf(recordTopic(MSG_CLIENT_READY));
    if (topic.getCommand() != command)
        return false;
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Client ready message"));
    if (!addressedToMe(topic.getDestination())) {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE,
                   QStringLiteral("Client ready message for another endpoint, ignored: ") + topic.getTopic());
        return true;
    }
    // Only the JSON strings count: "1" and "0" pass, while the number 1 and true are of another
    // type and are refused.
    if (payload != QJsonValue(QStringLiteral("1")) && payload != QJsonValue(QStringLiteral("0"))) {
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                   QStringLiteral("Client ready message is neither \"1\" nor \"0\", ignored: ")
                       + topic.getTopic());
        return true;
    }
    // The payload is a bare string, so it is wrapped to travel with its address. Topic holds the
    // whole topic here, whereas processRequestDB() stores just the command part under the same
    // key.
    const QJsonObject packet{{Payload, payload},
                             {Topic, topic.getTopic()},
                             {Sender, topic.getSender()},
                             {Destination, topic.getDestination()}};
    emit onClientReady(packet);
    return true;
}

void protoserver_t::eventPublish(QJsonObject _packet, utility::qos_t qos, bool retain)
{
    protobase_t::publish(_packet, qos, retain);
}

// ---- pairing responder ----------------------------------------------------------------------

void protoserver_t::subscribe_pairing(QString const &code)
{
    // The old pairing is ended before the new code is checked, so a refused code leaves none
    // active.
    if (!m_pairingCode.isEmpty())
        unsubscribe_pairing();
    if (!isTopicLevel(code)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Pairing code is not one topic level, not subscribed"));
        return;
    }
    // Set only after the check, so a non-empty m_pairingCode means that both request topics have
    // been asked for. The other pairing methods rely on this and test the code instead of a flag.
    m_pairingCode = code;
    subscribe(pairingTopic(TOPIC_PAIRING_CLOUD, code, QStringLiteral("request")), utility::QOS_2);
    subscribe(pairingTopic(TOPIC_PAIRING_FORWARD, code, QStringLiteral("request")), utility::QOS_2);
}

void protoserver_t::unsubscribe_pairing()
{
    if (!m_pairingCode.isEmpty()) {
        unsubscribe(pairingTopic(TOPIC_PAIRING_CLOUD, m_pairingCode, QStringLiteral("request")));
        unsubscribe(pairingTopic(TOPIC_PAIRING_FORWARD, m_pairingCode, QStringLiteral("request")));
    }
    // Cleared after the topics are built from it. From here on requests are refused, answers are
    // not published and a second call only clears an empty code.
    m_pairingCode = QLatin1String("");
}

void protoserver_t::publish_pairing(QJsonObject payload)
{
    if (m_pairingCode.isEmpty()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("No pairing code, pairing answer not published"));
        return;
    }
    // Answers go out on the forward bridge, also for a request that came in over the cloud bridge.
    // They are not retained, so a subscriber that arrives later does not get an old one.
    const QString topic = pairingTopic(TOPIC_PAIRING_FORWARD, m_pairingCode, QStringLiteral("response"));
    const QJsonObject message{{Topic, topic}, {Payload, payload}};
    publish(topic, message, utility::QOS_2, false);
}

bool protoserver_t::processPairing(QString const &topic, QJsonValue const &payload)
{
    // A default match object reports no match, so a missing code and a wrong topic leave by the
    // same way out. For code "1234" both bridges are accepted with local/1234/pairing/request
    // behind them.
    const QRegularExpressionMatch match =
        m_pairingCode.isEmpty()
            ? QRegularExpressionMatch()
            : QRegularExpression(QRegularExpression::anchoredPattern(
                                     QStringLiteral("(forward-bridge|cloud-bridge)/local/(")
                                     + rolesupport::literal(m_pairingCode)
                                     + QStringLiteral(")/pairing/request")))
                  .match(topic);
    if (!match.hasMatch()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Token not match!"));
        return false;
    }
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Incoming pairing message ... origin: ") + topic
                                      + QStringLiteral(" sender: ") + match.captured(1));
    if (!payload.isObject()) {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Pairing request is not an object, ignored: ") + topic);
        return true;
    }
    QJsonObject request = payload.toObject();
    request.insert(Topic, topic);
    emit onPairingComunication(topic, request);
    return true;
}

void protoserver_t::onPublish(int, message::classpublish publication)
{
    try {
        // The code must still be set when the publication is reported. After unsubscribe_pairing()
        // the answer no longer matches, and onSendPairingConfigurationPublished is not emitted.
        if (m_pairingCode.isEmpty())
            return;
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QStringLiteral("forward-bridge/local/") + rolesupport::literal(m_pairingCode)
            + QStringLiteral("/pairing/response")));
        if (!pattern.match(publication.getTopic()).hasMatch())
            return;
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Published response pairing ..... ")
                                       + publication.getTopic());
        emit onSendPairingConfigurationPublished(publication.getTopic(), publication.getPayloadObj());
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

// ---- broker system messages ---------------------------------------------------------------

void protoserver_t::onChangeStausBroker(int, QString topic, QString payload, int, int, bool)
{
    try {
        // Only the broker's connection topics are handed on; other status messages end here
        // without a log entry.
        if (topic.startsWith(QStringLiteral("$SYS/broker/connection/")))
            rolesupport::bridgeState(this, topic, payload);
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

} // namespace comunication
