#pragma once

#include "brokersettings.h"
#include "classmessages.h"
#include "classpublish.h"
#include "diagnostic_broker.h"
#include "protoenums.h"
#include "relaywire_global.h"
#include "service_t.h"
#include "system_t.h"
#include "topic_t.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>

namespace jsonserializer {
class JsonSerializer;
}

namespace comunication {

namespace mosquittopp {
class mosquittoqt;
}

// The abstract MQTT endpoint of the panel protocol: settings, identity record,
// pending-request book, broker statistics and one broker client. The roles
// derive from it and implement the pure virtual operations.
//
// An endpoint is used from the one thread its owner moves it to; the broker
// client is created on that thread by the first connect() and delivers its
// callbacks there. Every operation catches what is thrown inside it, logs it
// and returns a neutral value.
//
// Unlike a plain client, a TLS set-up error (CA file missing or not a PEM
// certificate) makes connect() refuse, instead of connecting without TLS.
//
// A waiting connect() ends in exactly one onBrokerConnection, with the code
// it returns: the broker's answer or the failure (refused set-up, broker not
// reached, connection lost). An asynchronous one ends in one as well when it
// fails at once (with its returned code), is answered, or loses its
// connection before the answer.
class RELAYWIRE_EXPORT protobase_t : public QObject
{
    Q_OBJECT

public:
    protobase_t(utility::service_t service, QString const &versionApp, QString const &path,
                QString const &clientId, bool encoding);
    protobase_t(utility::service_t service, QString const &versionApp,
                QJsonObject const &settings, QString const &clientId, bool encoding);
    ~protobase_t() override;

    static QString getVersion();

    virtual void init_bridge(utility::subscribe_t on) = 0;
    virtual void publish_presentation(QString const &destination) = 0;
    virtual void subscription_presentation() = 0;
    virtual QString topic_lastwillmessage(QString topic) = 0;
    virtual void init_subscription(utility::subscribe_t on);
    virtual void subscribe(QString const &topic, utility::qos_t qos);
    virtual void unsubscribe(QString const &topic);
    virtual void publish(QString topic, QJsonObject const &content, utility::qos_t qos, bool retain);
    virtual void publish(QString topic, QJsonValue const &content, utility::qos_t qos, bool retain);
    // Request packet {"topic", "payload"[, "destination"]}; always QoS 2.
    virtual void publish(QJsonObject const &packet, utility::qos_t qos, bool retain);
    virtual void topic_publish_resolution_sender(QString &topic);
    virtual void onConnect(int rc) = 0;
    virtual void onConnect_with_flags(int rc, int flags) = 0;
    virtual void onDisconnect(int rc) = 0;
    virtual void onPublish(int mid, comunication::message::classpublish publication) = 0;
    virtual void onMessage(int mid, comunication::utility::topic_t topic, QJsonValue payload,
                           int qos, bool retain) = 0;
    virtual void onSubscribe(int mid, int qos_count, int const *granted_qos, QString topic) = 0;
    virtual void onUnsubscribe(int mid, QString topic) = 0;
    virtual void onLog(int level, QString text) = 0;
    virtual void onError() = 0;
    virtual bool processPairing(QString const &topic, QJsonValue const &payload) = 0;
    virtual void onChangeStausBroker(int mid, QString topic, QString payload, int payloadlen,
                                     int qos, bool retain) = 0;

    bool connected();
    bool getConnected();
    // True when part of the set-up (credentials, TLS, will) failed.
    bool init_comunication();
    int init_security();
    int init_lastWillMessage();
    bool readConfigFromFile(QString const &path);
    bool readConfigFromJson(QJsonObject const &settings);
    bool saveConfigToFile(QString const &path);
    void setMosquittoLog(bool on);
    void setStatusbroker(bool on);
    bool isStatusbroker() const { return m_statusbroker; }
    void setEncoding(bool on) { m_encoding = on; }
    bool isEncoding() const { return m_encoding; }
    brokerdiagnostic::diagnostic_broker *getStatusBroken() const { return m_diagnostics; }

    // Expands the placeholder table in every topic of the list, in place.
    void topic_subscribe_resolution(QList<QString> &topics);
    void topic_resolution_destination(QString &topic, QString const &destination);
    void topic_resolution(QString &topic, QString const &sender, QString const &destination);
    QString getCommandTopic(QString topic);
    QString Encode(QString const &text);
    QString Encode(QJsonObject const &object);
    QString Encode(QJsonValue const &value);
    QJsonObject StringToJsonObject(QString const &text);
    QString JsonObjectToString(QJsonObject const &object, QJsonDocument::JsonFormat format);

    // Why the installation id or the client id cannot stand in the
    // protocol's topics (it names the character); empty when both can.
    // connect() refuses such ids with MOSQ_ERR_INVAL.
    QString idFault() const;

    config::brokersettings *getSettings() const { return m_settings.data(); }
    utility::system_t *getSystem() const { return m_system.data(); }
    message::classmessages *getMessages() const { return m_messages; }
    mosquittopp::mosquittoqt *getClient() const { return m_client; }
    QMap<QString, QList<QString>> getPlaceholders() const { return m_placeholders; }
    void setPlaceholder(QString const &placeholder, QList<QString> const &values);
    QString getSettingsPath() const { return m_settingsPath; }
    QString getEnvelopeKey() const { return m_envelopeKey; }

signals:
    void onBrokerConnection(int rc, int flags);
    void onBrokerDisconnection(int rc);
    void onBridgeConnectionEvent(QString _topic, QString bridge, QString payload);
    void onBridgeConnectionCloudEvent(QString _topic, QString bridge, QString payload, bool connected);
    void onMasterIdError(QJsonObject _packet);
    void onMasterBridgeError();
    void on_Presentation(QString sender, QString destination, bool status, QJsonObject payload);
    void onDatabasePersistentStatus(QJsonObject _package);
    void onDatabaseRealtimeStatus(QJsonObject _package);
    void onDatabasePresenceSimulationStatus(QJsonObject _package);
    void onDatabaseCommandStatus(QJsonObject _package);
    void on_Unknown(QString topic, QJsonValue payload, int qos, bool retain);

public slots:
    // The roles implement it and call this body; an empty id, asynchronous.
    virtual int connect(QString const &_clientid = QLatin1String(""), bool async = true) = 0;
    int disconnection(bool _sendLastWill = true);

    void on_connect(int rc);
    void on_connect_with_flags(int rc, int flags);
    void on_disconnect(int rc);
    void on_publish(int mid);
    void on_message(int mid, QString topic, QString payload, int payloadlen, int qos, bool retain);
    void on_subscribe(int mid, int qos_count, const int *granted_qos);
    void on_unsubscribe(int mid);
    void on_log(int level, QString str);
    void on_error();

protected:
    QString const m_envelopeKey = QStringLiteral("d");
    brokerdiagnostic::diagnostic_broker *m_diagnostics = nullptr;
    mosquittopp::mosquittoqt *m_client = nullptr;
    bool m_logForwarding = false;
    bool m_encoding = false;
    bool m_statusbroker = false;
    QRecursiveMutex *m_settingsLock = nullptr;
    QString m_settingsPath;
    jsonserializer::JsonSerializer *m_serializer = nullptr;
    QMap<QString, QList<QString>> m_placeholders;
    message::classmessages *m_messages = nullptr;
    QPointer<config::brokersettings> m_settings;
    QPointer<utility::system_t> m_system;
    // TLS set-up result of the client; non-zero keeps connect() refusing.
    int m_tlsResult = 0;
    // The installation and client ids stand in the endpoint's topics (not
    // so for the pairing client, whose topics carry the pairing code).
    bool m_idsInTopics = true;

private:
    void construct(utility::service_t const &service, QString const &versionApp,
                   QString const &clientId, bool encoding);
    void logResult(int rc, bool connection);
    // Ends the pending connection attempt with a failure, reported as a
    // broker's answer; nothing when no attempt is pending.
    void failAttempt(int rc);
    QString installationId() const;
    QString host() const;
    int port() const;

    // A connect() whose outcome has not been reported yet; whether a
    // waiting connect() is running (it reports its own result) and what
    // ended its connection meanwhile (0: nothing).
    bool m_attemptPending = false;
    bool m_waitingConnect = false;
    int m_waitLoss = 0;
};

} // namespace comunication
