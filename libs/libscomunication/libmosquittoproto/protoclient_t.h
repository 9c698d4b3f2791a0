#pragma once

#include "protobase_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

namespace comunication {

// The client role: the endpoint a configuration tool uses to talk to a panel.
// It presents itself to the servers, adopts the server that presents itself
// as master, subscribes that master's topics, announces itself ready once per
// master, routes the master's database status to one signal per database
// part and publishes requests only while it knows a master.
//
// Lives on the thread its owner moves it to. setBridgeKey and
// subscribe_bridge may be called from any thread: from another thread they
// are queued to the client's own.
class RELAYWIRE_EXPORT protoclient_t : public protobase_t
{
    Q_OBJECT

public:
    protoclient_t(QString const &versionApp, QString const &path, QString const &clientId,
                  bool encoding);
    protoclient_t(QString const &versionApp, QJsonObject const &settings, QString const &clientId,
                  bool encoding);
    ~protoclient_t() override;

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

    Q_INVOKABLE void setBridgeKey(QString const &key);
    QString getBridge_key() const { return m_bridgeKey; }
    Q_INVOKABLE void subscribe_bridge();
    QString getServerId() const;
    // Always false: every server presentation is processed.
    bool knownClient(QJsonObject const &presentation);
    // Presentations of the servers that are online, by server id.
    QMap<QString, QJsonObject> getServers() const { return m_servers; }
    bool isReadyAnnounced() const { return m_readyAnnounced; }

    bool processPresentation(comunication::utility::topic_t const &topic, QJsonObject const &payload);
    bool processMasterElection(comunication::utility::topic_t const &topic,
                               QJsonObject const &payload);
    bool processStatusDB(comunication::utility::topic_t const &topic, QJsonValue const &payload);

public slots:
    int connect(QString const &_clientid = QLatin1String(""), bool async = true) override;
    // A database request {"topic", "payload"[, "destination"]} to the master.
    void publish(QJsonObject const &_packet);

private:
    void setUp();
    void adoptMaster(QString const &id, QJsonObject const &presentation);
    void dropMaster();
    // The acknowledged topic is a status subscription of the current master.
    bool isMasterStatusTopic(QString const &topic) const;
    void announceReady(QString const &value);

    QMap<QString, QJsonObject> m_servers;
    bool m_readyAnnounced = false;
    QString m_bridgeKey = QLatin1String("");
};

} // namespace comunication
