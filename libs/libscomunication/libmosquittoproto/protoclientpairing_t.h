#pragma once

#include "protobase_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace comunication {

// A short-lived endpoint that sends one pairing request to a panel and
// hands its answer on. It connects with the settings' user name (the pairing
// code) as client id, listens on the code's response topic and takes no part
// in presentations or the master election.
//
// The code is matched literally, whatever characters it holds. With no code
// nothing is taken. An installation id that the topic parser already holds
// stays as it was (the pairing topics carry none).
class RELAYWIRE_EXPORT protoclientpairing_t : public protobase_t
{
    Q_OBJECT

public:
    protoclientpairing_t(QString const &versionApp, QString const &path, bool encoding);
    protoclientpairing_t(QString const &versionApp, QJsonObject const &settings, bool encoding);
    ~protoclientpairing_t() override;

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

    Q_INVOKABLE void subscribe_pairing(bool forward, QString const &code);
    Q_INVOKABLE void unsubscribe_pairing();
    Q_INVOKABLE void publish_pairing(QJsonObject payload);

    QString getPairingCode() const { return m_pairingCode; }
    bool isPairingForward() const { return m_pairingForward; }
    bool isPairingSubscribed() const { return m_pairingSubscribed; }

signals:
    void onSendPairingCodePublished(QString const &_topic, QJsonObject const &_payload);
    void onPairingComunication(QString const &_topic, QJsonObject const &_package);

public slots:
    int connect(QString const &_clientid = QLatin1String(""), bool async = true) override;

private:
    // The parser's installation id from before the base was constructed.
    struct Previous
    {
        QString installationId;
    };
    protoclientpairing_t(Previous const &previous, QString const &versionApp, QString const &path,
                         bool encoding);
    protoclientpairing_t(Previous const &previous, QString const &versionApp,
                         QJsonObject const &settings, bool encoding);

    void setUp(Previous const &previous);
    QString responseTopic() const;
    QString userName() const;

    QString m_pairingCode = QLatin1String("");
    bool m_pairingForward = true;
    bool m_pairingSubscribed = false;
};

} // namespace comunication
