/*
 * Runs the client end of a topic-based panel protocol over a message broker. Once connected, it
 * subscribes to presentations and publishes its own; a server that presents itself as its own
 * master is then adopted, which moves the subscriptions over to it. Incoming messages go through
 * presentation, master election and database status handling in turn, and whatever none of them
 * claims is emitted as unknown. The master id held in the system object ties this together:
 * subscriptions, the ready announcement and outgoing requests all depend on it, so it has to
 * change in step with the subscriptions.
 */
#include "protoclient_t.h"

#include "JsonSerializer.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "namedvalues.h"
#include "rolesupport.h"
#include "topicdefine.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>

#include <exception>

namespace comunication {

using ::utility::logs::LOG_LEVEL_ERROR;
using ::utility::logs::LOG_LEVEL_EXCEPTION;
using ::utility::logs::LOG_LEVEL_FATAL;
using ::utility::logs::LOG_LEVEL_INFO;
using ::utility::logs::LOG_LEVEL_VERBOSE;
using ::utility::logs::LOG_LEVEL_WARNING;

namespace {

// Keys of the topic records and of the JSON packets. They are defined in this file, so they can be
// plain constants, unlike the named values wrapped in functions below.
const QString Topic = QStringLiteral("topic");
const QString Qos = QStringLiteral("qos");
const QString Retain = QStringLiteral("retain");
const QString Sender = QStringLiteral("sender");
const QString Destination = QStringLiteral("destination");
const QString Connected = QStringLiteral("connected");
const QString MasterId = QStringLiteral("masterid");
// Functions, not constants: the named values are other files' statics.
QString idClient()
{
    return utility::SEGMENT_IDCLIENT.getName();
}

QString idServer()
{
    return utility::SEGMENT_IDSERVER.getName();
}

// A record without a topic gives an empty string.
QString recordTopic(QJsonObject const &record)
{
    return record.value(Topic).toString();
}

// A record without a numeric qos falls back to 0.
utility::qos_t recordQos(QJsonObject const &record)
{
    return utility::qos_t(record.value(Qos).toInt(0));
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Puts 29 dashes on each side of the word, so MASTER gives a line of 29 + 6 + 29 = 64 characters.
void separator(QString const &word)
{
    const QString line(29, QLatin1Char('-'));
    LOG_ASYNCH(LOG_LEVEL_INFO, line + word + line);
}

// One bridge name prefixed to a topic.
QString bridged(QString const &bridge, QString const &topic)
{
    return bridge + QLatin1Char('/') + topic;
}

// The command path of a protocol topic: the topic without its base.
QString commandOf(QString topic)
{
    // The parameter is a copy, so the caller's topic stays intact. With a base B, "B/x/y" becomes
    // "x/y"; a topic that does not contain the base comes back unchanged.
    return topic.remove(TOPIC_BASE + QLatin1Char('/'));
}

// One row of the table in processStatusDB: a command that starts with prefix is logged with line
// and sent out through signal. The signal is a pointer to a member of the base class, called on
// this object.
struct StatusKind
{
    QString prefix;
    const char *line;
    void (protobase_t::*signal)(QJsonObject);
};

} // namespace

// The settings come from a path here and from a JSON object in the other constructor. Both call
// setUp in the body because it reads m_settings and m_system, which belong to the base class.
protoclient_t::protoclient_t(QString const &versionApp, QString const &path,
                             QString const &clientId, bool encoding)
    : protobase_t(utility::SERVICE_CLIENT, versionApp, path, clientId, encoding)
{
    setUp();
}

protoclient_t::protoclient_t(QString const &versionApp, QJsonObject const &settings,
                             QString const &clientId, bool encoding)
    : protobase_t(utility::SERVICE_CLIENT, versionApp, settings, clientId, encoding)
{
    setUp();
}

protoclient_t::~protoclient_t()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Destroy comunication client ..."));
}

// Registers the placeholders used in topics. Exceptions are caught and logged here, so they do not
// make the constructor fail.
void protoclient_t::setUp()
{
    try {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init protocol for client "));
        const QString installation = m_settings->getMqtt()->getGlobal()->getInstallation_id();
        if (installation.isEmpty()) {
            LOG_ASYNCH(LOG_LEVEL_WARNING,
                       QStringLiteral("WARNING WARNING WARNING WARNING WARNING WARNING WARNING WARNING"));
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Installation id is empty  ..."));
        } else {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Installation id is: ") + installation);
        }
        // Placeholders can lead to one another: the destination stands for the all segment and the
        // client segment, and the client segment in turn stands for the actual client id.
        setPlaceholder(PLACEHOLDER_DESTINATION, {utility::SEGMENT_ALL.getName(), idClient()});
        setPlaceholder(idClient(), {m_system->getClientid()});
        // The sender leads to the server segment, which has no value until adoptMaster fills it in
        // with the master's id.
        setPlaceholder(PLACEHOLDER_SENDER, {idServer()});
        setPlaceholder(idServer(), {});
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + QString::fromUtf8(e.what()));
    }
}

// ---- connection -------------------------------------------------------------------

int protoclient_t::connect(QString const &_clientid, bool async)
{
    try {
        const QString user = m_settings->getMqtt()->getConnect()->getUsername();
        // The broker user name serves as client id only when none has been set yet. An id passed
        // as argument is applied afterwards and therefore wins over both.
        if (!user.isEmpty() && m_system->getClientid().isEmpty())
            m_system->setProperty("clientid", user);
        if (!_clientid.isEmpty()) {
            m_system->setClientId(_clientid);
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Set mosquitto client id: ") + _clientid);
        }
        // The id is read back from m_system, so the base class gets the result of whichever rule
        // above applied.
        return protobase_t::connect(m_system->getClientid(), async);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception ") + QString::fromUtf8(e.what()));
    }
    // Reached only after an exception; otherwise the result of the base class is returned.
    return -1;
}

void protoclient_t::onConnect(int) {}

void protoclient_t::onConnect_with_flags(int rc, int)
{
    // A non-zero code means that the broker did not accept the connection, so there is nothing to
    // subscribe to or publish on.
    if (rc != 0)
        return;
    // Subscribe before publishing: a server may answer the presentation at once, and its answer
    // arrives on the topics requested here.
    subscription_presentation();
    publish_presentation(utility::DESTINATION_OWN_SERVER.getName());
}

void protoclient_t::onDisconnect(int)
{
    // The link is already gone, so the master is cleared directly, without the unsubscribe calls
    // that dropMaster makes. After a reconnect the master and the server list are built up again
    // from new presentations.
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Clear server id and status"));
    m_system->setMaster(QLatin1String(""), QJsonObject());
    setPlaceholder(idServer(), {});
    m_servers.clear();
    m_readyAnnounced = false;
}

void protoclient_t::onPublish(int, message::classpublish) {}
void protoclient_t::onLog(int, QString) {}
void protoclient_t::onError() {}
void protoclient_t::init_bridge(utility::subscribe_t) {}

// ---- presentation -----------------------------------------------------------------

void protoclient_t::subscription_presentation()
{
    // A new connection needs a new ready announcement, even if one was sent on the previous one.
    m_readyAnnounced = false;
    init_bridge(utility::SUBSCRIBE);
    try {
        const QString presentation = recordTopic(SUB_PRESENTATION);
        const utility::qos_t qos = recordQos(SUB_PRESENTATION);
        // Three destinations on three bridges give nine presentation subscriptions, and the system
        // connection topic below adds a tenth.
        const QString destinations[] = {utility::SEGMENT_ALL.getName(), m_system->getClientid(),
                                        utility::SEGMENT_ALL_CLIENTS.getName()};
        for (const QString &destination : destinations) {
            // topic_resolution changes its argument in place, so each destination starts from a
            // new copy of the unresolved topic.
            QString topic = presentation;
            topic_resolution(topic, utility::SEGMENT_ANY.getName(), destination);
            for (const QString &bridge : {BRIDGE_FORWARD, BRIDGE_REMOTE, BRIDGE_CLOUD})
                subscribe(bridged(bridge, topic), qos);
        }
        subscribe(recordTopic(SUB_SYS_CONNECTION), recordQos(SUB_SYS_CONNECTION));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

void protoclient_t::publish_presentation(QString const &destination)
{
    try {
        // The date is set before serializing so that the serialized object already includes it.
        m_system->setPublishDate(QDateTime::currentDateTime());
        QJsonObject presentation = m_serializer->serializeObject(m_system.data());
        QString topic = bridged(BRIDGE_FORWARD, recordTopic(SUB_PRESENTATION));
        const utility::qos_t qos = recordQos(SUB_PRESENTATION);
        const bool retain = SUB_PRESENTATION.value(Retain).toBool(false);
        topic_resolution_destination(topic, destination);
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to public remote presentation: ") + topic);
        // These two inserts replace any serialized values under the same keys: the date becomes
        // text in Qt's own format, and the connected flag reflects the state at this moment.
        presentation.insert(QStringLiteral("publishDate"),
                            QDateTime::currentDateTime().toString(Qt::TextDate));
        presentation.insert(Connected, connected());
        publish(topic, presentation, qos, retain);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception in presentation: disconnect. ")
                                        + QString::fromUtf8(e.what()));
        // Servers learn about this client from its presentation, so when it cannot be sent the
        // connection is closed instead of being kept without one.
        disconnection(true);
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception in presentation "));
        disconnection(true);
    }
}

QString protoclient_t::topic_lastwillmessage(QString topic)
{
    // Uses the same bridge and destination as the presentation sent on connect, so the last will
    // goes to the servers that were told about this client.
    return bridged(BRIDGE_FORWARD,
                   topic.replace(PLACEHOLDER_DESTINATION, utility::DESTINATION_OWN_SERVER.getName()));
}

bool protoclient_t::knownClient(QJsonObject const &)
{
    return false;
}

QString protoclient_t::getServerId() const
{
    // Gives an empty string both without a system object and while no master is known.
    return m_system ? m_system->getMasterId() : QString();
}

// ---- received messages ------------------------------------------------------------

void protoclient_t::onMessage(int mid, utility::topic_t topic, QJsonValue payload, int qos,
                              bool retain)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Processing message => mid: ") + QString::number(mid)
                                          + QStringLiteral(" topic: ") + topic.getTopic()
                                          + QStringLiteral(" qos: ") + QString::number(qos)
                                          + QStringLiteral(" retain: ") + flag(retain));
        // A payload that is not an object becomes an empty object here. processStatusDB gets the
        // raw payload instead, because it has to tell the two cases apart.
        const QJsonObject object = payload.toObject();
        // A handler returns true once the command is its own, even if it rejects the content. A
        // malformed presentation is therefore logged and dropped, and does not show up as an
        // unknown message.
        if (processPresentation(topic, object))
            return;
        if (processMasterElection(topic, object))
            return;
        if (processStatusDB(topic, payload))
            return;
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Message unknown: ") + topic.getTopic());
        emit on_Unknown(topic.getTopic(), payload, qos, retain);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

// Keeps m_servers up to date and decides when the master is adopted or dropped. Returns false only
// if the command is not a presentation.
bool protoclient_t::processPresentation(utility::topic_t const &topic, QJsonObject const &presentation)
{
    // Computed on the first call and then kept, so the topic record from another file is not read
    // during static initialization.
    static const QString command = commandOf(recordTopic(SUB_PRESENTATION));
    if (topic.getCommand() != command)
        return false;
    utility::system_t p;
    if (!rolesupport::readPresentation(m_serializer, presentation, topic.getSender(), &p)) {
        // The packet may have failed before its client id was read; the sender from the topic then
        // identifies it in the log.
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Internal error not complient packet for ")
                                          + (p.getClientid().isEmpty() ? topic.getSender()
                                                                       : p.getClientid()));
        return true;
    }
    const QString id = p.getClientid();
    if (p.getServiceType() == utility::SERVICE_SERVER) {
        if (knownClient(presentation)) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Ignored same message as last: ") + topic.getTopic());
            return true;
        }
        if (p.getConnected()) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Receive presentation ") + id
                                           + QStringLiteral(" from server is ONLINE - ")
                                           + topic.getTopic());
            // Only a server that names itself as master is adopted, and only if it is not the
            // current one. With master S1, a presentation from S2 naming S2 switches to S2, one
            // from S2 naming S1 only updates the list, and a repeated one from S1 causes no new
            // subscriptions.
            if (id != m_system->getMasterId() && p.getMasterId() == id && !p.getMasterId().isEmpty()) {
                LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("My master is online: ") + id);
                adoptMaster(id, presentation);
                emit on_Presentation(topic.getSender(), topic.getDestination(),
                                     presentation.value(Connected).toBool(), presentation);
            }
            // Every online server is listed, master or not; a later presentation from the same id
            // replaces the entry.
            m_servers.insert(id, presentation);
            // A presentation sent to a wider destination is answered with our own. One addressed
            // to this client's id is not answered, otherwise both sides could keep replying to
            // each other without end.
            if (topic.getDestination() != m_system->getClientid())
                publish_presentation(id);
        } else {
            LOG_ASYNCH(LOG_LEVEL_INFO,
                       QStringLiteral("Receive last will - The server is OFFLINE id: ") + id);
            // Losing another server only shortens the list. For the master, the subscriptions and
            // the id go first, so receivers called directly by the signal already find no master.
            if (id == m_system->getMasterId()) {
                dropMaster();
                emit on_Presentation(topic.getSender(), topic.getDestination(), false, presentation);
            }
            m_servers.remove(id);
        }
        // Built only when printed: the list grows with every server.
        if (::utility::logs::classlogs::getInstance()->printed(LOG_LEVEL_INFO)) {
            LOG_ASYNCH(LOG_LEVEL_INFO,
                       QStringLiteral("Servers connected: ") + QString::number(m_servers.size()));
            int index = 0;
            for (auto it = m_servers.constBegin(); it != m_servers.constEnd(); ++it, ++index)
                LOG_ASYNCH(LOG_LEVEL_INFO, QString::number(index) + QStringLiteral(". server: ") + it.key());
        }
        return true;
    }
    LOG_ASYNCH(LOG_LEVEL_ERROR,
               QStringLiteral("Anomaly, the client should not receive messages presentation from "
                              "another client ")
                   + topic.getTopic());
    // Still counts as handled: the command was a presentation, so no other handler should see it.
    return true;
}

// Moves the subscriptions from the old master to the new one. The order matters because
// init_subscription works on the master id that m_system holds at the time of the call.
void protoclient_t::adoptMaster(QString const &id, QJsonObject const &presentation)
{
    // Must run while the old id is still set, or the old master's topics would stay subscribed. On
    // a first adoption there is no id, so this only resets the ready flag and returns.
    init_subscription(utility::UNSUBSCRIBE);
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Add/Update backup my server presentation"));
    m_system->setMaster(id, rolesupport::masterData(presentation));
    // The server placeholder has to hold the new id before subscribing, since topics may be
    // resolved through it.
    setPlaceholder(idServer(), {id});
    init_subscription(utility::SUBSCRIBE);
}

void protoclient_t::dropMaster()
{
    // Unsubscribe first: with the id already cleared, init_subscription would return early and
    // leave the topics subscribed.
    init_subscription(utility::UNSUBSCRIBE);
    m_system->setMaster(QLatin1String(""), QJsonObject());
}

bool protoclient_t::processMasterElection(utility::topic_t const &topic, QJsonObject const &payload)
{
    static const QString command = commandOf(recordTopic(SUB_MASTER));
    if (topic.getCommand() != command)
        return false;
    const QJsonValue named = payload.value(MasterId);
    // Rejecting an empty id also prevents a match while no master is known, because getMasterId is
    // empty then as well.
    if (!named.isString() || named.toString().isEmpty()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Master id is void"));
        return true;
    }
    const QString master = m_system->getMasterId();
    // A step-down notice counts only from the master itself.
    if (named.toString() == master && topic.getSender() == master)
        dropMaster();
    else
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Ignore my master is ") + master);
    return true;
}

// Turns a database status message into one packet and emits it through the signal that fits its
// command. Returns false if no prefix fits, which lets onMessage report the message as unknown.
bool protoclient_t::processStatusDB(utility::topic_t const &topic, QJsonValue const &payload)
{
    static const StatusKind kinds[] = {
        {commandOf(TOPIC_STATUS_PERSISTENT), "Status Persistent Message",
         &protobase_t::onDatabasePersistentStatus},
        {commandOf(TOPIC_STATUS_REALTIME), "Status Realtime Message",
         &protobase_t::onDatabaseRealtimeStatus},
        {commandOf(TOPIC_STATUS_PRESENCESIMULATION), "Status Presence simulation Message",
         &protobase_t::onDatabasePresenceSimulationStatus},
        {commandOf(TOPIC_STATUS_COMMAND), "Status Command Message",
         &protobase_t::onDatabaseCommandStatus},
    };
    const QString command = topic.getCommand();
    // The first matching row wins. If one prefix ever became the start of another, the longer one
    // would have to come first in the table.
    for (const StatusKind &kind : kinds) {
        if (!command.startsWith(kind.prefix))
            continue;
        LOG_ASYNCH(LOG_LEVEL_INFO, QString::fromLatin1(kind.line));
        if (!payload.isObject()) {
            LOG_ASYNCH(LOG_LEVEL_WARNING,
                       QStringLiteral("Status message without an object, ignored: ") + topic.getTopic());
            return true;
        }
        // Works on a copy of the payload. Fields of the same name in it are overwritten, so
        // receivers get the topic, sender and destination of the message itself.
        QJsonObject packet = payload.toObject();
        // The command part: the topic from its "status" on.
        packet.insert(Topic, command);
        packet.insert(Sender, topic.getSender());
        packet.insert(Destination, topic.getDestination());
        emit(this->*kind.signal)(packet);
        return true;
    }
    return false;
}

// ---- master subscriptions and the ready announcement -------------------------------

void protoclient_t::init_subscription(utility::subscribe_t on)
{
    try {
        // Set again because connect may have changed the client id after setUp registered it.
        setPlaceholder(idClient(), {m_system->getClientid()});
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init subscription client"));
        const QString master = m_system->getMasterId();
        // The announcement belongs to one master. Subscribing again under the same master keeps
        // the flag, so a repeated acknowledgement does not announce twice.
        if (on != utility::SUBSCRIBE || master.isEmpty())
            m_readyAnnounced = false;
        if (master.isEmpty()) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("No init subscription because server id is null"));
            return;
        }
        const bool sub = on == utility::SUBSCRIBE;
        separator(QStringLiteral("PRESENTATION"));
        separator(QStringLiteral("MASTER"));
        QString masterTopic = recordTopic(SUB_MASTER);
        // Resolved here with the master as sender and all clients as destination. Subscribe and
        // unsubscribe then use the same strings, which they must for the broker to find the
        // subscription.
        topic_resolution(masterTopic, master, utility::SEGMENT_ALL_CLIENTS.getName());
        for (const QString &bridge : {BRIDGE_FORWARD, BRIDGE_REMOTE, BRIDGE_CLOUD}) {
            if (sub)
                subscribe(bridged(bridge, masterTopic), recordQos(SUB_MASTER));
            else
                unsubscribe(bridged(bridge, masterTopic));
        }
        separator(QStringLiteral("ALL BASE"));
        // The base class handles the topics shared by the roles; the loop after it adds the
        // client's notification topics.
        protobase_t::init_subscription(on);
        separator(QStringLiteral("ONLY CLIENT"));
        for (auto it = SUBS_NOTIFICATION.constBegin(); it != SUBS_NOTIFICATION.constEnd(); ++it) {
            const QJsonObject record = it.value().toObject();
            const QString t = recordTopic(record);
            separator(QStringLiteral("SYS"));
            // Topics under the system prefix are left out for both subscribing and unsubscribing.
            if (t.startsWith(TOPIC_SYS))
                continue;
            separator(QStringLiteral("NON SYS"));
            if (sub)
                LOG_ASYNCH(LOG_LEVEL_VERBOSE,
                           QStringLiteral("Try to subscribe client ") + bridged(BRIDGE_FORWARD, t));
            else
                LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to unsubscribe client ") + t);
            // This bridge list differs from the one for the master topic above: it has the other
            // cloud bridge in place of the remote one.
            for (const QString &bridge : {BRIDGE_FORWARD, BRIDGE_CLOUD, BRIDGE_OTHER_CLOUD}) {
                if (sub)
                    subscribe(bridged(bridge, t), recordQos(record));
                else
                    unsubscribe(bridged(bridge, t));
            }
        }
    } catch (...) {
        // Exceptions stop here and are only logged, so adoptMaster and dropMaster still carry out
        // their remaining steps.
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
    }
}

bool protoclient_t::isMasterStatusTopic(QString const &topic) const
{
    const QString master = m_system->getMasterId();
    if (master.isEmpty() || topic.isEmpty())
        return false;
    // Matches the subscription filter itself, including its final "#", not the topic of a
    // delivered message. With master S1 and client C1, "x/y/S1/C1/status/#" fits if the class
    // allows x and y, while "x/y/S2/C1/status/#" does not. The anchors require the whole topic to
    // match.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(
            QStringLiteral("[") + utility::topic_t::idCharacterClass() + QStringLiteral("/]+/")
            + rolesupport::literal(master) + QStringLiteral("/(?:")
            + rolesupport::literal(utility::SEGMENT_ALL.getName()) + QLatin1Char('|')
            + rolesupport::literal(m_system->getClientid()) + QStringLiteral(")/status/#")),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(topic).hasMatch();
}

// Tells the master whether this client is ready, "1" for yes and "0" for no, sent as a JSON
// string. It is not retained, so the broker does not hand it to later subscribers.
void protoclient_t::announceReady(QString const &value)
{
    QString topic = bridged(BRIDGE_FORWARD, recordTopic(MSG_CLIENT_READY));
    topic_resolution_destination(topic, m_system->getMasterId());
    publish(topic, QJsonValue(value), utility::QOS_2, false);
}

void protoclient_t::onSubscribe(int, int qos_count, int const *granted_qos, QString topic)
{
    // 0x80: the broker refused the subscription.
    const bool granted = qos_count > 0 && granted_qos && granted_qos[0] >= 0 && granted_qos[0] <= 2;
    // The status topic is acknowledged once per subscription, for instance on several bridges. The
    // first one granted with qos 0 to 2 announces; a refusal such as 128 does not.
    if (!m_readyAnnounced && granted && isMasterStatusTopic(topic)) {
        // Set before publishing, so that further acknowledgements are already ignored.
        m_readyAnnounced = true;
        announceReady(QStringLiteral("1"));
    }
}

void protoclient_t::onUnsubscribe(int, QString topic)
{
    // Only a client that has announced itself withdraws the announcement, and clearing the flag
    // limits this to one message.
    if (m_readyAnnounced && isMasterStatusTopic(topic)) {
        m_readyAnnounced = false;
        announceReady(QStringLiteral("0"));
    }
}

// ---- requests -----------------------------------------------------------------------

void protoclient_t::publish(QJsonObject const &_packet)
{
    // Requests go to the master with qos 2, so the broker delivers each one exactly once and
    // without retaining it. Without a master nothing is sent, and the packet is handed back
    // through onMasterIdError so the caller can react.
    if (!m_system->getMasterId().isEmpty()) {
        protobase_t::publish(_packet, utility::QOS_2, false);
        return;
    }
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("No master id"));
    emit onMasterIdError(_packet);
}

bool protoclient_t::processPairing(QString const &, QJsonValue const &)
{
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("processPairing not implementd!"));
    return false;
}

// ---- bridges ------------------------------------------------------------------------

void protoclient_t::setBridgeKey(QString const &key)
{
    // From another thread the call is repeated on the object's own thread, with the key copied
    // into the lambda. A setBridgeKey followed by subscribe_bridge from the same thread keeps that
    // order in the queue.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, key] { setBridgeKey(key); }, Qt::QueuedConnection);
        return;
    }
    if (key.isEmpty())
        LOG_ASYNCH(LOG_LEVEL_ERROR,
                   QStringLiteral("Unable to subrscibe/unsubscribe bridge because bridge_key is empty!"));
    m_bridgeKey = key;
}

void protoclient_t::subscribe_bridge()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { subscribe_bridge(); }, Qt::QueuedConnection);
        return;
    }
    // The key is one topic level of the broker's own tree.
    if (m_bridgeKey.contains(QLatin1Char('/')) || m_bridgeKey.contains(QLatin1Char('+'))
        || m_bridgeKey.contains(QLatin1Char('#'))) {
        // A key such as "a/b" would span two levels, and "+" or "#" would act as a wildcard and
        // match the topics of other clients.
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Bridge key is not one topic level: ") + m_bridgeKey);
        return;
    }
    QString connectedTopic = recordTopic(SUB_BRIDGE_CONNECTED);
    QString disconnectedTopic = recordTopic(SUB_BRIDGE_DISCONNECTED);
    // Both topics are filled with the key held at this moment. A later key change does not move
    // existing subscriptions; this method has to be called again.
    connectedTopic.replace(PLACEHOLDER_BRIDGEKEY, m_bridgeKey);
    disconnectedTopic.replace(PLACEHOLDER_BRIDGEKEY, m_bridgeKey);
    // The same method subscribes or unsubscribes, depending on the state that isStatusbroker
    // reports.
    if (isStatusbroker()) {
        subscribe(connectedTopic, recordQos(SUB_BRIDGE_CONNECTED));
        subscribe(disconnectedTopic, recordQos(SUB_BRIDGE_CONNECTED));
    } else {
        unsubscribe(connectedTopic);
        unsubscribe(disconnectedTopic);
    }
}

void protoclient_t::onChangeStausBroker(int, QString topic, QString payload, int, int, bool)
{
    try {
        // With key K1 the topics end in "/clients/K1/connected" and "/clients/K1/disconnected".
        // The slash before the last word keeps the second from passing the first test.
        const QString clients = QStringLiteral("/clients/") + m_bridgeKey;
        if (topic.endsWith(clients + QStringLiteral("/connected"))) {
            emit onBridgeConnectionCloudEvent(topic, m_bridgeKey, payload, true);
            return;
        }
        if (topic.endsWith(clients + QStringLiteral("/disconnected"))) {
            emit onBridgeConnectionCloudEvent(topic, m_bridgeKey, payload, false);
            return;
        }
        // Other system topics are dropped without a message; only the broker's bridge connection
        // state is passed on.
        if (topic.startsWith(QStringLiteral("$SYS/broker/connection/")))
            rolesupport::bridgeState(this, topic, payload);
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

} // namespace comunication
