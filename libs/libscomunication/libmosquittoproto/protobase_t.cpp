/*
 * Drives one broker connection: it loads settings, creates the client on the first connect,
 * resolves topic templates, wraps content in an envelope and sorts what arrives. Requests accepted
 * by the client are booked by message id, and the client's signals find them there to report the
 * topic or publication to the virtual-style hooks (onConnect, onMessage and so on). construct()
 * must come before settings are read, and TLS and the last will are set before connecting. One
 * pending flag keeps an attempt from being reported as failed twice. A disconnect empties the
 * book.
 */
#include "protobase_t.h"

#include "JsonSerializer.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "mosquittoqt.h"
#include "namedvalues.h"
#include "topicdefine.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QSaveFile>
#include <QTimer>

#include <mosquitto.h>

#include <exception>

namespace comunication {

using ::utility::logs::LOG_LEVEL_ERROR;
using ::utility::logs::LOG_LEVEL_EXCEPTION;
using ::utility::logs::LOG_LEVEL_FATAL;
using ::utility::logs::LOG_LEVEL_INFO;
using ::utility::logs::LOG_LEVEL_VERBOSE;
using ::utility::logs::LOG_LEVEL_WARNING;

namespace {

// Member names shared by the subscription records and by packets given to publish(); the last two
// occur only in packets.
const QString Topic = QStringLiteral("topic");
const QString Qos = QStringLiteral("qos");
const QString Retain = QStringLiteral("retain");
const QString Payload = QStringLiteral("payload");
const QString Destination = QStringLiteral("destination");

// Rounds of placeholder expansion and topics they may produce, at most.
constexpr int MaxExpansionRounds = 16;
// Compared after a whole round, so the list may pass this size for a moment before it is dropped.
constexpr int MaxExpandedTopics = 4096;

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString exceptionText(std::exception const &e)
{
    return QString::fromUtf8(e.what());
}

// The content of the envelope: member "d" of the payload's JSON object.
QJsonValue envelopeContent(QString const &payload, QString const &key)
{
    // The text is parsed as plain JSON, with no base64 step here.
    const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8());
    if (!document.isObject())
        return QJsonValue(QJsonValue::Undefined);
    // A missing key also gives Undefined, so callers see no difference between a payload that is
    // no object and one without the envelope.
    return document.object().value(key);
}

// One result code with its two log texts. The texts begin with ")" because logResult() writes "("
// and the number in front and the host behind.
struct ResultText
{
    int code;
    const char *connection;
    const char *disconnection;
};

// Codes without a row, such as 6, get the "unknown reason" text in logResult().
const ResultText resultTexts[] = {
    {0, ") Connected to broker to ", ") Disconnected to broker to "},
    {1, ") Connection Refused: unacceptable protocol version to ",
     ") Disconnection Refused: unacceptable protocol version to "},
    {2, ") Connection Refused: identifier rejected to ",
     ") Disconnection Refused: identifier rejected to "},
    {3, ") Connection Refused: broker unavailable to ",
     ") Disconnection Refused: broker unavailable to "},
    {4, ") Connection Refused: bad user name or password to ",
     ") Disconnection Refused: bad user name or password to "},
    {5, ") Connection Refused: not authorised ", ") Disconnection Refused: not authorised "},
    {7, ") Connection lost connection ", ") Disconnection lost connection "},
    {14, ") Connection internal error (maby broker is down or wrong port) ",
     ") Disconnection internal error (maby broker is down or wrong port) "},
};

// Queued calls and QVariants carry the QoS of the slots by name.
void registerTypes()
{
    qRegisterMetaType<utility::qos_t>();
}

} // namespace

// Runs during static initialization of the library, so the type is known before an engine can be
// created in the normal course of the program.
Q_CONSTRUCTOR_FUNCTION(registerTypes)

protobase_t::protobase_t(utility::service_t service, QString const &versionApp,
                         QString const &path, QString const &clientId, bool encoding)
    : QObject(nullptr)
{
    // Must come first: the settings object that the next steps fill is created in it.
    construct(service, versionApp, clientId, encoding);
    try {
        m_settingsPath = path;
        // The result is not used. A file that is absent, unreadable or no JSON object leaves the
        // settings as construct() made them.
        readConfigFromFile(path);
        // Needs the settings just read. The call is static, so the id is given to the topic class
        // and not to this one engine.
        utility::topic_t::setInstallationId(installationId());
        // Each level is checked because the settings tree may lack a branch; a gap counts as
        // logging switched off.
        m_logForwarding = m_settings && m_settings->getMqtt()
                          && m_settings->getMqtt()->getGlobal()
                          && m_settings->getMqtt()->getGlobal()->getLogging();
    } catch (const std::exception &) {
    }
}

protobase_t::protobase_t(utility::service_t service, QString const &versionApp,
                         QJsonObject const &settings, QString const &clientId, bool encoding)
    : QObject(nullptr)
{
    construct(service, versionApp, clientId, encoding);
    try {
        // An empty object is rejected inside and leaves the settings as they were created.
        readConfigFromJson(settings);
        utility::topic_t::setInstallationId(installationId());
    } catch (const std::exception &) {
    }
}

// The part common to both constructors. The objects made here are released by the destructor, and
// the client is not among them: it is created at the first connect().
void protobase_t::construct(utility::service_t const &service, QString const &versionApp,
                            QString const &clientId, bool encoding)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Starting comunication engine as ")
                                       + service.getName() + QStringLiteral(" version: ")
                                       + versionApp);
        int major = 0, minor = 0, patch = 0;
        mosquittopp::lib_version(&major, &minor, &patch);
        LOG_ASYNCH(LOG_LEVEL_INFO,
                   QStringLiteral("Running on libmosquitto %1.%2.%3").arg(major).arg(minor).arg(patch));
        m_encoding = encoding;
        m_messages = new message::classmessages();
        m_system = new utility::system_t(versionApp, service, clientId, nullptr);
        m_settings = new config::brokersettings();
        m_diagnostics = new brokerdiagnostic::diagnostic_broker();
        m_serializer = new jsonserializer::JsonSerializer(nullptr);
        m_settingsLock = new QRecursiveMutex();
    } catch (const std::exception &) {
    }
}

// Frees what construct() made. The client is treated differently because it may still have events
// under way.
protobase_t::~protobase_t()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Destroy comunication base ..."));
    delete m_messages;
    delete m_system.data();
    delete m_settings.data();
    delete m_diagnostics;
    delete m_serializer;
    delete m_settingsLock;
    if (m_client) {
        // Cut first, since the client lives on until its event loop deletes it and its signals
        // must not reach an engine that is being destroyed.
        QObject::disconnect(m_client, nullptr, this, nullptr);
        m_client->deleteLater();
    }
}

QString protobase_t::getVersion()
{
    return protocolVersion();
}

// An empty string means that the settings have no such branch or hold no id. host() and port()
// follow the same pattern, with port() giving 0.
QString protobase_t::installationId() const
{
    if (!m_settings || !m_settings->getMqtt() || !m_settings->getMqtt()->getGlobal())
        return QString();
    return m_settings->getMqtt()->getGlobal()->getInstallation_id();
}

QString protobase_t::host() const
{
    if (!m_settings || !m_settings->getMqtt() || !m_settings->getMqtt()->getGlobal())
        return QString();
    return m_settings->getMqtt()->getGlobal()->getHost();
}

int protobase_t::port() const
{
    if (!m_settings || !m_settings->getMqtt() || !m_settings->getMqtt()->getGlobal())
        return 0;
    return m_settings->getMqtt()->getGlobal()->getPort();
}

// Replaces earlier values for the same word. An empty list switches the word off: expansion skips
// it and leaves it in the topic. Topics already subscribed are not changed.
void protobase_t::setPlaceholder(QString const &placeholder, QList<QString> const &values)
{
    m_placeholders.insert(placeholder, values);
}

// ---- connection lifecycle -------------------------------------------------

QString protobase_t::idFault() const
{
    // Engines that do not carry ids in their topics skip both checks.
    if (!m_idsInTopics)
        return QString();
    // The installation id is checked first, and its fault hides one of the client id. An empty
    // result means that both can be used.
    QString fault = utility::topic_t::idFault(QStringLiteral("Installation id"), installationId());
    if (fault.isEmpty() && m_system)
        fault = utility::topic_t::idFault(QStringLiteral("Client id"), m_system->getClientid());
    return fault;
}

// Returns 0 on success, MOSQ_ERR_CONN_PENDING while the answer is outstanding, and otherwise an
// error code. The first parameter is unused: host and port come from the settings.
int protobase_t::connect(QString const &, bool async)
{
    try {
        // An id that topics cannot carry would connect and then never
        // exchange a message (or not connect at all, for a wildcard).
        const QString fault = idFault();
        if (!fault.isEmpty()) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Not connecting: ") + fault);
            // failAttempt() does nothing unless an attempt is pending, so the flag has to be
            // raised before this early failure can be reported.
            m_attemptPending = true;
            failAttempt(MOSQ_ERR_INVAL);
            return MOSQ_ERR_INVAL;
        }
        m_system->setBrokerip(host());
        // Only a warning; the attempt goes on, and the client's own result decides.
        if (!m_system->checkNetwork())
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Network is down"));
        bool setupFailed = false;
        // Set up once and then reused, so client id, credentials, TLS and last will are those in
        // force at the first connect(). Host, port and keepalive are read afresh on each call.
        if (!m_client) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init comunication"));
            setupFailed = init_comunication();
        }
        m_attemptPending = true;
        // A stored TLS error stops later attempts with this client as well. A null client means
        // that its creation threw.
        if (m_tlsResult != 0 || !m_client) {
            LOG_ASYNCH(LOG_LEVEL_ERROR,
                       QStringLiteral("TLS set-up failed, not connecting without TLS to ") + host()
                           + QLatin1Char(':') + QString::number(port()));
            // A missing client without a TLS code still needs a value other than 0, hence 1.
            const int rc = m_tlsResult != 0 ? m_tlsResult : 1;
            failAttempt(rc);
            return rc;
        }
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to connect: ") + host() + QLatin1Char(':')
                                          + QString::number(port()) + QStringLiteral(" with id: ")
                                          + m_system->getClientid());
        // The lower bound is 10 seconds: a setting of 0 gives 10, while 60 stays 60.
        const int keepalive = qMax(10, m_settings->getMqtt()->getConnect()->getKeepalive());
        int rc;
        if (async) {
            rc = m_client->connect_async(host(), port(), keepalive);
        } else {
            // While this is set, on_disconnect() stores its code in m_waitLoss and does not report
            // it. Otherwise a loss during the wait would be reported there before this call knows
            // its result.
            m_waitingConnect = true;
            m_waitLoss = MOSQ_ERR_SUCCESS;
            rc = m_client->connect_sync(host(), port(), keepalive);
            m_waitingConnect = false;
            // The wait ended without an answer because the connection was lost, so the stored loss
            // code replaces "pending" and the attempt counts as failed below.
            if (rc == MOSQ_ERR_CONN_PENDING && m_waitLoss != MOSQ_ERR_SUCCESS)
                rc = m_waitLoss;
            // Still open, not failed: the pending flag stays raised, and a later answer or loss is
            // reported through the signal handlers.
            if (rc == MOSQ_ERR_CONN_PENDING)
                LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("No answer yet from the broker ")
                                                  + host() + QLatin1Char(':')
                                                  + QString::number(port()));
        }
        // A broker's answer has been reported already; anything else that
        // is no success ends the attempt here.
        if (rc != MOSQ_ERR_SUCCESS && rc != MOSQ_ERR_CONN_PENDING)
            failAttempt(rc);
        // Credentials or last will could not be set, though the connection was tried all the same.
        // The lowest bit marks this: a result of 0 becomes 1, and the pending code -1 remains -1.
        return setupFailed ? (rc | 1) : rc;
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling generic exception. Exit"));
    }
    return -1;
}

// Returns true when something went wrong, the reverse of the usual sense; connect() turns it into
// its result.
bool protobase_t::init_comunication()
{
    try {
        LOG_ASYNCH(LOG_LEVEL_INFO,
                   QStringLiteral("Init mosquitto clientid: ") + m_system->getClientid());
        const config::config_global *global = m_settings->getMqtt()->getGlobal();
        const config::config_connect *connect = m_settings->getMqtt()->getConnect();
        m_client = new mosquittopp::mosquittoqt(m_system->getClientid(), connect->getCleansession(),
                                                global->getAutoconnect());
        int rc = 0;
        // Trimming serves only the test for blank names. The user name is passed on as stored,
        // with its spaces.
        if (!connect->getUsername().trimmed().isEmpty()) {
            rc = m_client->username_pw_set(connect->getUsername(), connect->getPassword());
        } else {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Username is empty ..."));
        }
        m_client->setLogging(global->getLogging());
        m_client->setLoopInterval(global->getInterval());
        // TLS and last will have to be set on the client before it connects, as libmosquitto takes
        // them into account when the connection is made.
        const int sec = init_security();
        // Kept in a member because connect() refuses on a TLS error in particular, not on set-up
        // errors in general.
        m_tlsResult = sec;
        const int will = init_lastWillMessage();

        using C = mosquittopp::mosquittoqt;
        // Wired here, where the client is created, and not in connect(): a repeated wiring would
        // run each handler twice per event.
        QObject::connect(m_client, &C::onConnect, this, &protobase_t::on_connect);
        QObject::connect(m_client, &C::onConnect_with_flags, this, &protobase_t::on_connect_with_flags);
        QObject::connect(m_client, &C::onDisconnect, this, &protobase_t::on_disconnect);
        QObject::connect(m_client, &C::onPublish, this, &protobase_t::on_publish);
        QObject::connect(m_client, &C::onSubscribe, this, &protobase_t::on_subscribe);
        QObject::connect(m_client, &C::onUnsubscribe, this, &protobase_t::on_unsubscribe);
        QObject::connect(m_client, &C::onLog, this, &protobase_t::on_log);
        QObject::connect(m_client, &C::onError, this, &protobase_t::on_error);
        QObject::connect(m_client, &C::onMessage, this, &protobase_t::on_message);
        return rc != 0 || sec != 0 || will != 0;
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    return true;
}

// Returns 0 when TLS is off or was set, otherwise the client's error code, which keeps connect()
// from going on without TLS.
int protobase_t::init_security()
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init security ..."));
    const config::config_security *security = m_settings->getMqtt()->getSecurity();
    if (!security->getTls_enable()) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Tls secure is disabled"));
        return 0;
    }
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Tls secure is enabled, try to set it .... "));
    // Only the CA file is handed over: no CA directory, client certificate, key or password
    // callback.
    const int rc = m_client->tls_set(security->getCa_file(), QString(), QString(), QString(), nullptr);
    const QString prefix = QStringLiteral("(") + QString::number(rc) + QStringLiteral(" TLS-SET) ");
    if (rc == 0) {
        LOG_ASYNCH(LOG_LEVEL_INFO, prefix + QStringLiteral("Tls set on success"));
        LOG_ASYNCH(LOG_LEVEL_INFO, security->getTls_insecure() ? QStringLiteral("Tls set insecure")
                                                              : QStringLiteral("Tls set secure"));
        // Follows a successful tls_set(). The setting decides whether the host name in the
        // broker's certificate has to match.
        m_client->tls_insecure_set(security->getTls_insecure());
        return 0;
    }
    if (rc == 1)
        LOG_ASYNCH(LOG_LEVEL_ERROR, prefix + QStringLiteral("Probably file format not correct"));
    else if (rc == 3)
        LOG_ASYNCH(LOG_LEVEL_ERROR, prefix + QStringLiteral("Probably file not exist"));
    else
        LOG_ASYNCH(LOG_LEVEL_ERROR, prefix + QStringLiteral("Unknown error"));
    return rc;
}

// Prepares the message that the broker sends out in this client's name if the connection ends
// without a proper disconnect. It has to be ready before connecting, since MQTT carries it in the
// connect request.
int protobase_t::init_lastWillMessage()
{
    try {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Set last will message"));
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Create presentation object"));
        // Before the object is serialized, so that the presentation stored in the will shows this
        // client as not connected.
        m_system->setConnected(false);
        const QJsonObject presentation = m_serializer->serializeObject(m_system.data());
        const QJsonObject envelope{{m_envelopeKey, presentation}};
        const QString payload =
            QString::fromLatin1(QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        m_client->will_clear();
        QString topic = LASTWILL_PRESENTATION.value(Topic).toString();
        const int qos = LASTWILL_PRESENTATION.value(Qos).toInt(0);
        const bool retain = LASTWILL_PRESENTATION.value(Retain).toBool(false);
        // The order matters for the hook topic_lastwillmessage(): it receives a topic with the
        // sender filled in and may still return one with the installation placeholder, which is
        // replaced afterwards.
        topic_publish_resolution_sender(topic);
        topic = topic_lastwillmessage(topic);
        topic.replace(PLACEHOLDER_INSTALLATION_ID, installationId());
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Params last will message topic: ") + topic
                                       + QStringLiteral(" qos: ") + QString::number(qos)
                                       + QStringLiteral(" retain: ") + flag(retain));
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("payload: ") + payload);
        const int rc = m_client->will_set(topic, Encode(payload), qos, retain);
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Set last will: ")
                                       + (rc == 0 ? QStringLiteral("ok") : QStringLiteral("nok")));
        return rc;
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    return -1;
}

// With _sendLastWill the closing is only scheduled: the result 0 comes back before the client has
// disconnected. Without it, the client's own result is returned, and -1 stands for no client or an
// exception.
int protobase_t::disconnection(bool _sendLastWill)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to disconnect"));
        // An attempt given up by the caller is not reported as failed.
        m_attemptPending = false;
        if (!m_client)
            return -1;
        if (!_sendLastWill)
            return m_client->disconnect_sync();
        int mid = -1;
        // Published by hand because a broker discards the will on a regular disconnect, and other
        // clients would not learn that this one has left.
        const int rc = m_client->publish(&mid, m_client->will_topic(), m_client->will_payload(),
                                         m_client->will_qos(), m_client->will_retain());
        // Booked like other publications, so that on_publish() finds the id when the message has
        // gone out.
        if (rc == 0)
            m_messages->addPublication(mid, m_client->will_topic(), m_client->will_payload(),
                                       utility::QOS_2, m_client->will_retain());
        QPointer<mosquittopp::mosquittoqt> client = m_client;
        // One second for the message to leave before the connection closes. The engine is the
        // timer's context, so its destruction cancels the call, and the guarded pointer covers a
        // client deleted in between.
        QTimer::singleShot(1000, this, [client] {
            if (client)
                client->disconnect_sync();
        });
        return 0;
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling generic exception. Exit"));
    }
    return -1;
}

// The same answer as getConnected(), but with a log line for each call; frequent polling is better
// served by the other.
bool protobase_t::connected()
{
    if (!m_client)
        return false;
    try {
        const bool state = m_client->getConnected();
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Check connection  ")
                                       + (state ? QStringLiteral(" true") : QStringLiteral("false")));
        return state;
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling generic exception."));
    }
    return false;
}

bool protobase_t::getConnected()
{
    return m_client && m_client->getConnected();
}

// Writes "(", the code, the matching text and host:port. Code 5 on a connection to "h" at port 1
// gives "(5) Connection Refused: not authorised h:1".
void protobase_t::logResult(int rc, bool connection)
{
    const char *text = nullptr;
    for (const ResultText &entry : resultTexts) {
        if (entry.code == rc)
            text = connection ? entry.connection : entry.disconnection;
    }
    // The loop leaves the pointer null when no row has the code.
    if (!text)
        text = connection ? ") Connection Refused: unknown reason "
                          : ") Disconnection Refused: unknown reason ";
    LOG_ASYNCH(rc == 0 ? LOG_LEVEL_INFO : LOG_LEVEL_ERROR,
               QStringLiteral("(") + QString::number(rc) + QString::fromLatin1(text) + host()
                   + QLatin1Char(':') + QString::number(port()));
}

// Reports a failure found locally through the same two handlers as a broker's answer, in the order
// listed at the signal wiring. The guard makes this happen at most once per attempt, as
// on_connect_with_flags() lowers the flag.
void protobase_t::failAttempt(int rc)
{
    if (!m_attemptPending)
        return;
    on_connect(rc);
    on_connect_with_flags(rc, 0);
}

// Passes the code to the hook only. Logging, the flag and the Qt signal belong to
// on_connect_with_flags(), so an answer that raises both client signals is logged once.
void protobase_t::on_connect(int rc)
{
    onConnect(rc);
}

void protobase_t::on_connect_with_flags(int rc, int flags)
{
    // Lowered before the hooks run, so a hook that starts a new attempt with connect() does not
    // have its flag cleared afterwards.
    m_attemptPending = false;
    try {
        logResult(rc, true);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    // Outside the try block, so a failure while logging does not keep the result from subclasses
    // and listeners.
    onConnect_with_flags(rc, flags);
    emit onBrokerConnection(rc, flags);
}

void protobase_t::on_disconnect(int rc)
{
    // Lost before the broker answered: the attempt failed. A waiting
    // connect() reports it with the code it returns.
    const int loss = rc != MOSQ_ERR_SUCCESS ? rc : MOSQ_ERR_CONN_LOST;
    // A disconnect with code 0 during an open attempt is passed on as MOSQ_ERR_CONN_LOST, because
    // 0 would be read as a successful connect. With no attempt pending, failAttempt() returns at
    // once.
    if (m_waitingConnect)
        m_waitLoss = loss;
    else
        failAttempt(loss);
    try {
        // Logs and reports the original code, not the substituted one.
        logResult(rc, false);
        // Acknowledgements for the old ids are no longer expected, and the subscription records go
        // too. After a reconnect the topics must be subscribed again before unsubscribe() can find
        // them.
        m_messages->reset();
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    onDisconnect(rc);
    emit onBrokerDisconnection(rc);
}

void protobase_t::on_log(int level, QString str)
{
    try {
        // Governs only the copy into the program's log; the hook below receives the message either
        // way, with the library's own level.
        if (m_logForwarding) {
            // The library's levels are single bits: 4 is warning, 8 error and 16 debug. The rest,
            // such as 1 for info and 2 for notice, is logged as info.
            int ours = LOG_LEVEL_INFO;
            if (level == 4)
                ours = LOG_LEVEL_WARNING;
            else if (level == 8)
                ours = LOG_LEVEL_ERROR;
            else if (level == 16)
                ours = LOG_LEVEL_VERBOSE;
            ::utility::logs::classlogs::getInstance()->log_asynch(
                str, ours, QStringLiteral("on_log"),
                ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__);
        }
        onLog(level, str);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

void protobase_t::on_error()
{
    try {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("An error occured in mosquitto"));
        onError();
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

// Three places must agree: forwarding in on_log(), the settings, so that a later save keeps the
// choice, and the client, which may not exist yet and then takes the value from the settings when
// it is created.
void protobase_t::setMosquittoLog(bool on)
{
    m_logForwarding = on;
    if (m_settings && m_settings->getMqtt() && m_settings->getMqtt()->getGlobal())
        m_settings->getMqtt()->getGlobal()->setLogging(on);
    if (m_client)
        m_client->setLogging(on);
}

void protobase_t::setStatusbroker(bool on)
{
    try {
        m_statusbroker = on;
        const QString sys = SUB_SYS_ALL.value(Topic).toString();
        // Switching off looks for a booked subscription first; without one there is nothing to
        // send.
        if (!on) {
            if (m_messages->getMidSubsciption(sys) > 0)
                unsubscribe(sys);
        } else if (connected()) {
            // A negative id means that the topic is not booked, which avoids a second
            // subscription. When not connected, only the flag is kept, and init_subscription()
            // acts on it later.
            if (m_messages->getMidSubsciption(sys) < 0)
                subscribe(sys, utility::QOS_2);
        }
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Set status broker to: ")
                                          + (on ? QStringLiteral("true") : QStringLiteral("false")));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling generic exception. Exit"));
    }
}

// ---- settings file ----------------------------------------------------------

bool protobase_t::readConfigFromFile(QString const &path)
{
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Read comunication configuration from file: ") + path);
    QFile file(path);
    // Returns true only for a file that holds a JSON object. The existence test separates a file
    // that cannot be read from one that is not there.
    if (QFileInfo::exists(path)) {
        if (!file.open(QIODevice::ReadOnly)) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unable to open file: ") + path
                                            + QStringLiteral(" Error: ") + file.errorString());
            return false;
        }
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
        // A valid array is refused too, since the settings are read from an object. Both errors
        // return before deserialize(), so the present settings stay untouched.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Error parsing file: ") + path);
            return false;
        }
        m_settings->deserialize(document.object());
        return true;
    }
    // Reached when the path does not exist: the open attempt supplies the system's error text for
    // the log. The function returns false here even if the file can be opened by now.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unable to open file: ") + path
                                        + QStringLiteral(" Error: ") + file.errorString());
        return false;
    }
    file.close();
    return false;
}

bool protobase_t::readConfigFromJson(QJsonObject const &settings)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Read comunication configuration from json"));
        // An empty object is taken as missing configuration and not as a request for defaults.
        if (settings.isEmpty()) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Error: no valid json object"));
            return false;
        }
        m_settings->deserialize(settings);
        return true;
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling exception ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_FATAL, QStringLiteral("Handling generic exception. Exit"));
    }
    return false;
}

bool protobase_t::saveConfigToFile(QString const &path)
{
    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to write config comunication: ") + path);
    // Held to the end of the function, so serializing and writing form one unit for others that
    // take this lock.
    QMutexLocker locker(m_settingsLock);
    const QJsonObject document = m_settings->serialize();
    if (QFileInfo::exists(path))
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Override file ") + path);
    else
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("File not foud write ") + path);
    // Written whole or not at all.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unable to open file: ") + path);
        return false;
    }
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // commit() puts the finished temporary file in place of the target. After a short write or a
    // failed commit the previous file remains.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unable to write file: ") + path);
        return false;
    }
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Writed") + path);
    return true;
}

// ---- subscriptions ----------------------------------------------------------

void protobase_t::init_subscription(utility::subscribe_t on)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Init subscriptions "));
        const QString sys = SUB_SYS_ALL.value(Topic).toString();
        for (auto it = SUBS_STATUS.constBegin(); it != SUBS_STATUS.constEnd(); ++it) {
            const QJsonObject record = it.value().toObject();
            const QString t = record.value(Topic).toString();
            const auto q = utility::qos_t(record.value(Qos).toInt(0));
            // The broker's own status topic takes the other branch: it has no bridge variants and
            // is handled only while the status switch is on.
            if (t != sys) {
                // One record leads to four calls, and each call may grow further when subscribe()
                // expands placeholders.
                const QString all[] = {t, BRIDGE_FORWARD + QLatin1Char('/') + t,
                                       BRIDGE_REMOTE + QLatin1Char('/') + t,
                                       BRIDGE_CLOUD + QLatin1Char('/') + t};
                if (on == utility::SUBSCRIBE) {
                    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to subscribe client ") + t);
                    for (const QString &topic : all)
                        subscribe(topic, q);
                } else {
                    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to unsubscribe client ") + t);
                    for (const QString &topic : all)
                        unsubscribe(topic);
                }
            } else if (m_statusbroker) {
                // The switch is tested for unsubscribing as well, so it has to be still on when
                // this topic is to be dropped here.
                if (on == utility::SUBSCRIBE) {
                    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to subscribe client ") + t);
                    subscribe(t, q);
                } else {
                    LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to unsubscribe client ") + t);
                    unsubscribe(t);
                }
            }
        }
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

// Replaces each topic by one topic per placeholder value until a round changes nothing. With @x as
// 1, 2 and @y as 3, "a/@x/@y" becomes "a/1/@y", "a/2/@y", then "a/1/3", "a/2/3", and the third
// round ends it. An unresolvable table empties the list.
void protobase_t::topic_subscribe_resolution(QList<QString> &topics)
{
    for (int round = 0; round < MaxExpansionRounds; ++round) {
        int counter = 0;
        // The loop appends to and removes from topics, so it walks a copy; new entries wait for
        // the next round.
        const QList<QString> snapshot = topics;
        for (const QString &t : snapshot) {
            for (auto it = m_placeholders.constBegin(); it != m_placeholders.constEnd(); ++it) {
                // A word without values is passed over. Expanding it would produce no topic and
                // the original would be lost.
                if (it.value().isEmpty() || !t.contains(it.key()))
                    continue;
                for (const QString &value : it.value()) {
                    QString expanded = t;
                    // replace() changes all occurrences of the word in the topic, so two uses of
                    // one word get the same value and are not combined.
                    topics.append(expanded.replace(it.key(), value));
                }
                // The template itself must go, or it would be subscribed beside its expansions.
                topics.removeAll(t);
                counter += it.value().size();
                // One word per topic and round; further words are met in later rounds, in the
                // topics just added.
                break;
            }
        }
        // Nothing was expanded, so the topics are final. This quiet round counts too: of the 16
        // rounds, at most 15 can expand.
        if (counter == 0)
            return;
        if (topics.size() > MaxExpandedTopics)
            break;
    }
    // Reached when a value contains its own word, as @x with "b@x", which grows without end, or
    // when there are too many topics. Nothing is subscribed then, not even the part already
    // resolved.
    LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Placeholder table does not resolve, topics dropped"));
    topics.clear();
}

void protobase_t::subscribe(QString const &topic, utility::qos_t qos)
{
    try {
        if (!m_client) {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Not connected, no subscription: ") + topic);
            return;
        }
        QList<QString> topics{topic};
        topic_subscribe_resolution(topics);
        // Taken by value, since the installation id is filled into the copy.
        for (QString t : qAsConst(topics)) {
            t.replace(PLACEHOLDER_INSTALLATION_ID, installationId());
            LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to subscribe topic: ") + t
                                              + QStringLiteral(" qos: ") + QString::number(qos));
            int mid = -1;
            // Booked only when the client accepts the request. The id is the one that
            // on_subscribe() receives later, and the resolved topic is what unsubscribe() will
            // search for.
            if (m_client->subscribe(&mid, t, qos) == 0)
                m_messages->addSubscription(mid, t, qos);
        }
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception ") + exceptionText(e));
    }
}

// Expands the template just as subscribe() does and looks up the resulting texts. If the
// placeholder values or the installation id have changed since, the old topics are not found and
// stay subscribed.
void protobase_t::unsubscribe(QString const &topic)
{
    try {
        if (!m_client) {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Not connected, no unsubscription: ") + topic);
            return;
        }
        QList<QString> topics{topic};
        topic_subscribe_resolution(topics);
        for (QString t : qAsConst(topics)) {
            t.replace(PLACEHOLDER_INSTALLATION_ID, installationId());
            const int mid = m_messages->getMidSubsciption(t);
            // -1 means no such topic in the book and -2 an exception during the search. The
            // remaining topics are still handled.
            if (mid < 0) {
                LOG_ASYNCH(LOG_LEVEL_ERROR,
                           QStringLiteral("No mid for ") + t + QStringLiteral(" in messages"));
                continue;
            }
            const message::classsubscribe *record = m_messages->getSubsciption(mid);
            // Read now, because the next statement deletes the record.
            const utility::qos_t qos = record ? record->getQos() : utility::QOS_0;
            m_messages->removeSubsciption(mid);
            LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to unsubscribe topic: ") + t);
            int newMid = -1;
            // The request gets a new id, under which the topic is booked once more so that
            // on_unsubscribe() can name it. That handler then removes the record.
            if (m_client->unsubscribe(&newMid, t) == 0)
                m_messages->addSubscription(newMid, t, qos);
        }
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception.") + exceptionText(e));
    }
}

// Marks the record as acknowledged but leaves it in the book: it is the list of active
// subscriptions that unsubscribe() searches.
void protobase_t::on_subscribe(int mid, int qos_count, const int *granted_qos)
{
    QString topic;
    try {
        message::classsubscribe *record = m_messages->getSubsciption(mid);
        if (record) {
            topic = record->getTopic();
            record->setState(utility::STATE_ACKNOWLEDGED);
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Subscribe topic mid ") + QString::number(mid)
                                           + QStringLiteral(" - topic ") + topic
                                           + QStringLiteral(" - qos ")
                                           + QString::number(record->getQos()));
        } else {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Subscribe topic with mid ")
                                              + QString::number(mid) + QStringLiteral(" not found!"));
        }
        LOG_ASYNCH(LOG_LEVEL_VERBOSE,
                   QStringLiteral("Published: ") + QString::number(m_messages->getPublications().size()));
        LOG_ASYNCH(LOG_LEVEL_VERBOSE,
                   QStringLiteral("Subscribe: ") + QString::number(m_messages->getSubscriptions().size()));
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    // Called for unknown ids too, then with an empty topic. The granted QoS values are passed on
    // without being examined here.
    onSubscribe(mid, qos_count, granted_qos, topic);
}

void protobase_t::on_unsubscribe(int mid)
{
    QString topic;
    try {
        const message::classsubscribe *record = m_messages->getSubsciption(mid);
        if (record) {
            // Copied before the record is deleted, as the hook at the end still needs it.
            topic = record->getTopic();
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Unsubscribe topic mid ") + QString::number(mid)
                                           + QStringLiteral(" - topic ") + topic
                                           + QStringLiteral(" - qos ")
                                           + QString::number(record->getQos()));
            m_messages->removeSubsciption(mid);
        } else {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Unubscribe topic with mid ")
                                              + QString::number(mid) + QStringLiteral(" not found!"));
        }
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    // The hook runs whether or not the id was found; an empty topic tells it that there was no
    // record.
    onUnsubscribe(mid, topic);
}

// ---- publishing -------------------------------------------------------------

void protobase_t::on_publish(int mid)
{
    try {
        const message::classpublish *record = m_messages->getPublications(mid);
        if (!record) {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Publish topic with mid ")
                                              + QString::number(mid) + QStringLiteral(" not found!"));
            // Unlike the subscription handlers, this one skips its hook for an unknown id, because
            // there is no publication to hand over.
            return;
        }
        // The hook receives a copy, since the record is deleted before the hook runs and the book
        // then no longer counts this publication.
        const message::classpublish copy(*record);
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Publish topic mid ") + QString::number(mid)
                                       + QStringLiteral(" - topic ") + copy.getTopic()
                                       + QStringLiteral(" - qos ") + QString::number(copy.getQos())
                                       + QStringLiteral(" - retain: ") + flag(copy.getRetainflag()));
        m_messages->removePublications(mid);
        LOG_ASYNCH(LOG_LEVEL_VERBOSE,
                   QStringLiteral("Published: ") + QString::number(m_messages->getPublications().size()));
        LOG_ASYNCH(LOG_LEVEL_VERBOSE,
                   QStringLiteral("Subscribe: ") + QString::number(m_messages->getSubscriptions().size()));
        onPublish(mid, copy);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

// The explicit QJsonValue selects the general overload; passing the object on unchanged would call
// this function again.
void protobase_t::publish(QString topic, QJsonObject const &content, utility::qos_t qos, bool retain)
{
    publish(topic, QJsonValue(content), qos, retain);
}

void protobase_t::publish(QString topic, QJsonValue const &content, utility::qos_t qos, bool retain)
{
    try {
        if (!m_client) {
            LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Not connected, not published: ") + topic);
            return;
        }
        // Only sender and installation id are filled in here. A destination placeholder must have
        // been resolved by the caller, as the packet form below does.
        topic_publish_resolution_sender(topic);
        topic.replace(PLACEHOLDER_INSTALLATION_ID, installationId());
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Try to publish topic: ") + topic
                                          + QStringLiteral(" qos: ") + QString::number(qos)
                                          + QStringLiteral(" retain: ") + flag(retain));
        // Content travels as the single member named by m_envelopeKey, which on_message() takes
        // out again at the receiving end.
        const QJsonObject envelope{{m_envelopeKey, content}};
        const QString payload = Encode(envelope);
        int mid = -1;
        // The record holds the payload as sent, so with encoding on it is base64 and not JSON.
        if (m_client->publish(&mid, topic, payload, qos, retain) == 0)
            m_messages->addPublication(mid, topic, payload, qos, retain);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception.") + exceptionText(e));
    }
}

// Sends a packet by way of the forward bridge. The QoS argument is unnamed and has no effect: the
// message goes out with QOS_2.
void protobase_t::publish(QJsonObject const &packet, utility::qos_t, bool retain)
{
    if (!packet.contains(Topic) || !packet.contains(Payload)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Packet not compliant!"));
        return;
    }
    QString full = BRIDGE_FORWARD + QLatin1Char('/') + TOPIC_BASE + QLatin1Char('/')
                   + packet.value(Topic).toString();
    const QString given = packet.value(Destination).toString();
    // A packet with no destination, or one that is not a string, goes to the master.
    const QString destination = given.isEmpty() ? m_system->getMasterId() : given;
    topic_resolution_destination(full, destination);
    QJsonObject body = packet;
    // Topic and destination have moved into the topic string. The payload and further members stay
    // in the body, so the receiver finds the content under "payload" inside the envelope.
    body.remove(Topic);
    body.remove(Destination);
    publish(full, body, utility::QOS_2, retain);
}

void protobase_t::topic_publish_resolution_sender(QString &topic)
{
    topic.replace(PLACEHOLDER_SENDER, m_system->getClientid());
}

// The destination goes in first, so a sender placeholder within that value is replaced by this
// client's id as well.
void protobase_t::topic_resolution_destination(QString &topic, QString const &destination)
{
    try {
        topic.replace(PLACEHOLDER_DESTINATION, destination);
        topic_publish_resolution_sender(topic);
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
    }
}

// For topics in another client's name: the sender is the given one, not this engine's client id.
// The installation placeholder is left for publish().
void protobase_t::topic_resolution(QString &topic, QString const &sender, QString const &destination)
{
    try {
        topic.replace(PLACEHOLDER_SENDER, sender);
        topic.replace(PLACEHOLDER_DESTINATION, destination);
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling generic exception."));
    }
}

QString protobase_t::getCommandTopic(QString topic)
{
    try {
        // Removes each occurrence of the base word with its slash, not only a leading one, and
        // leaves a preceding bridge name in place. The parameter is a copy, so the caller's topic
        // is unchanged.
        return topic.remove(TOPIC_BASE + QLatin1Char('/'));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    return QString();
}

// With encoding on, the base64 keeps its "=" padding, unlike the JSON forms below: the text "{}"
// gives "e30=", while an empty object gives "e30".
QString protobase_t::Encode(QString const &text)
{
    if (!m_encoding)
        return text;
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString protobase_t::Encode(QJsonObject const &object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (m_encoding)
        return QString::fromLatin1(json.toBase64(QByteArray::OmitTrailingEquals));
    // Latin-1 maps each UTF-8 byte to one character, so a non-ASCII letter takes two or more. This
    // is the form that classpublish::getPayloadObj() turns back into bytes.
    return QString::fromLatin1(json);
}

QString protobase_t::Encode(QJsonValue const &value)
{
    if (value.isObject())
        return Encode(value.toObject());
    // A string goes out as its bare UTF-8 bytes, without JSON quotes. Kinds other than object and
    // string give an empty text.
    const QByteArray bytes = value.isString() ? value.toString().toUtf8() : QByteArray();
    if (m_encoding)
        return QString::fromLatin1(bytes.toBase64(QByteArray::OmitTrailingEquals));
    return QString::fromLatin1(bytes);
}

QJsonObject protobase_t::StringToJsonObject(QString const &text)
{
    try {
        // Text that is not valid JSON, or is an array, gives an empty object and no error, so
        // callers cannot tell it from "{}".
        return QJsonDocument::fromJson(text.toUtf8()).object();
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    return QJsonObject();
}

QString protobase_t::JsonObjectToString(QJsonObject const &object, QJsonDocument::JsonFormat format)
{
    try {
        return QString::fromLatin1(QJsonDocument(object).toJson(format));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
    return QString();
}

// ---- received messages ------------------------------------------------------

void protobase_t::on_message(int mid, QString topic, QString payload, int payloadlen, int qos,
                             bool retain)
{
    try {
        LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Recieve message => mid: ") + QString::number(mid)
                                          + QStringLiteral(" topic: ") + topic
                                          + QStringLiteral(" qos: ") + QString::number(qos)
                                          + QStringLiteral(" retain: ") + flag(retain));
        // Counts levels as slashes plus one, so "a/b/c" has 3 and empty levels count too.
        const int parts = topic.count(QLatin1Char('/')) + 1;
        // Tested first, because broker topics do not follow the protocol's layout and would end as
        // errors in the checks below.
        if (topic.startsWith(TOPIC_SYS, Qt::CaseInsensitive)) {
            LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("$SYS message ") + topic);
            if (m_statusbroker) {
                LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Recording status broker is enabled..."));
                // Recorded only while the switch is on; the hook after it is called in both cases.
                m_diagnostics->updateMessage(topic, payload);
            }
            onChangeStausBroker(mid, topic, payload, payloadlen, qos, retain);
            return;
        }
        // Topics with five levels are offered to pairing before the length check. When
        // processPairing() declines, the topic goes on as an ordinary one.
        if (parts == 5 && processPairing(topic, envelopeContent(payload, m_envelopeKey)))
            return;
        if (parts < utility::topic_t::minimumParts()) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Message error length: ") + topic);
            return;
        }
        bool ok = false;
        // The constructor reports through ok whether the topic could be parsed; the object must
        // not be used before that is checked.
        const utility::topic_t parsed(topic, ok);
        if (!ok) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unknown topic not processing messsage: ") + topic);
            return;
        }
        // A broker also delivers a client's own publications when they match its subscriptions, so
        // they are dropped here and the engine does not react to itself.
        if (parsed.getSender() == m_system->getClientid()) {
            LOG_ASYNCH(LOG_LEVEL_VERBOSE, QStringLiteral("Myself Message topic ") + topic);
            return;
        }
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Recieve message topic: ") + topic);
        // The content is Undefined when the payload is no JSON object or lacks the envelope. Such
        // messages still reach the hook, which has to allow for it.
        onMessage(mid, parsed, envelopeContent(payload, m_envelopeKey), qos, retain);
    } catch (const std::exception &e) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception: ") + exceptionText(e));
    } catch (...) {
        LOG_ASYNCH(LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
    }
}

} // namespace comunication
