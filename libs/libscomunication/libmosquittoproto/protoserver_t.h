#pragma once

#include "protobase_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <map>
#include <memory>

namespace comunication {

// The server role: the panel side of the protocol. It presents itself to
// clients and other servers and keeps a table of each, takes part in the
// master election (and tells the clients when it steps down), subscribes the
// bridge trees of its installation while it is master, routes the clients'
// database requests and ready announcements to signals, publishes answers
// handed to it as packets, and answers pairing requests for one code.
//
// Lives on the thread of its owner; other threads reach it through queued
// connections. The pairing code is matched literally; with no code no
// pairing request is taken.
class RELAYWIRE_EXPORT protoserver_t : public protobase_t
{
    Q_OBJECT

public:
    protoserver_t(QString const &versionApp, QString const &path, bool defaultMaster,
                  QString const &clientId, bool encoding);
    protoserver_t(QString const &versionApp, QJsonObject const &settings, bool defaultMaster,
                  QString const &clientId, bool encoding);
    ~protoserver_t() override;

    void init_bridge(utility::subscribe_t on) override;
    void publish_presentation(QString const &destination) override;
    void subscription_presentation() override;
    QString topic_lastwillmessage(QString topic) override;
    void init_subscription(utility::subscribe_t on) override;

    void onConnect(int rc) override;
    void onConnect_with_flags(int rc, int flags) override;
    void onDisconnect(int rc) override;
    void onPublish(int mid, comunication::message::classpublish publication) override;
    void onMessage(int mid, comunication::utility::topic_t topic, QJsonValue payload, int qos,
                   bool retain) override;
    void onSubscribe(int mid, int qos_count, int const *granted_qos, QString topic) override;
    void onUnsubscribe(int mid, QString topic) override;
    void onLog(int level, QString text) override;
    void onError() override;
    bool processPairing(QString const &topic, QJsonValue const &payload) override;
    void onChangeStausBroker(int mid, QString topic, QString payload, int payloadlen, int qos,
                             bool retain) override;

    using protobase_t::publish;

    bool isMaster();
    // Master now when connected, else at the next connection.
    Q_INVOKABLE void setMaster();
    bool isDefaultMaster() const { return m_defaultMaster; }
    // A copy of the client table; the records stay the server's.
    QMap<QString, utility::system_t const *> getClients() const;
    QMap<QString, utility::system_t const *> getServers() const;
    // True when the presentation repeats the stored one (id, state, master).
    bool knownClient(QJsonObject const &presentation);

    bool processPresentation(comunication::utility::topic_t const &topic, QJsonObject const &payload);
    bool processMasterElection(comunication::utility::topic_t const &topic,
                               QJsonObject const &payload);
    bool processRequestDB(comunication::utility::topic_t const &topic, QJsonValue const &payload);
    bool processClientReady(comunication::utility::topic_t const &topic, QJsonValue const &payload);

    void publish_undomaster();
    void subscription_presentation(utility::service_t service, utility::subscribe_t on);

    Q_INVOKABLE void subscribe_pairing(QString const &code);
    Q_INVOKABLE void unsubscribe_pairing();
    Q_INVOKABLE void publish_pairing(QJsonObject payload);
    QString getPairingCode() const { return m_pairingCode; }

signals:
    void onRequestPersistentRequest(QJsonObject const &_package);
    void onRequestRealtimeRequest(QJsonObject const &_package);
    void onRequestPresenceSimulationRequest(QJsonObject const &_package);
    void onRequestCmd(QJsonObject const &_package);
    void onClientReady(QJsonObject const &_package);
    void onConnection();
    void onPairingComunication(QString const &_topic, QJsonObject const &_package);
    void onSendPairingConfigurationPublished(QString const &_topic, QJsonObject const &_payload);

public slots:
    // An answer {"topic", "payload"[, "destination"]}; always at QoS 2.
    void eventPublish(QJsonObject _packet, comunication::utility::qos_t qos, bool retain);
    int connect(QString const &_clientid = QLatin1String(""), bool async = true) override;

private:
    using Table = std::map<QString, std::unique_ptr<utility::system_t>>;

    void setUp(bool defaultMaster);
    // The own record as master data.
    QJsonObject ownPresentation();
    // The own id, "own_server", "all" or "all_servers": the bridge trees of
    // a master also carry what other endpoints address to each other.
    bool addressedToMe(QString const &destination) const;
    void logClients();
    void logServers();

    QString m_pairingCode = QLatin1String("");
    bool m_defaultMaster = false;
    Table m_clients;
    Table m_servers;
};

} // namespace comunication
