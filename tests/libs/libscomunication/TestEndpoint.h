/*
 * Declares the endpoint that the tests and the will helper use to drive protobase_t directly.
 * Callbacks from the base class come in through the overrides and leave as signals, some of them
 * inline here. Overrides with an empty body satisfy the base class without adding any traffic or
 * signal of their own.
 */
#pragma once

#include "protobase_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A minimal concrete endpoint: every role callback becomes a signal.
class TestEndpoint : public comunication::protobase_t
{
    Q_OBJECT

public:
    TestEndpoint(QJsonObject const &settings, QString const &clientId, bool encoding = false);
    TestEndpoint(QString const &path, QString const &clientId);

    // Left empty so that the messages and subscriptions a test counts are the ones it asked for
    // itself.
    void init_bridge(comunication::utility::subscribe_t) override {}
    void publish_presentation(QString const &) override {}
    void subscription_presentation() override {}
    // The will goes to forward-bridge/<topic> with destination "all".
    QString topic_lastwillmessage(QString topic) override;
    void onConnect(int rc) override { emit connectSeen(rc); }
    void onConnect_with_flags(int, int) override {}
    void onDisconnect(int rc) override { emit disconnectSeen(rc); }
    void onPublish(int mid, comunication::message::classpublish publication) override;
    void onMessage(int mid, comunication::utility::topic_t topic, QJsonValue payload, int qos,
                   bool retain) override;
    void onSubscribe(int mid, int qos_count, int const *granted_qos, QString topic) override;
    void onUnsubscribe(int mid, QString topic) override;
    void onLog(int level, QString text) override { emit logSeen(level, text); }
    void onError() override {}
    bool processPairing(QString const &topic, QJsonValue const &payload) override;
    void onChangeStausBroker(int mid, QString topic, QString payload, int payloadlen, int qos,
                             bool retain) override;

    using comunication::protobase_t::publish;

public slots:
    // Calling it with no arguments passes an empty id and starts the attempt without waiting for
    // the broker's answer. The name hides QObject::connect inside this class, so signal wiring
    // there needs the qualified form.
    int connect(QString const &_clientid = QLatin1String(""), bool async = true) override;

signals:
    void connectSeen(int rc);
    void disconnectSeen(int rc);
    void published(int mid, QString topic, QString payload, int qos, bool retain);
    void received(QString topic, QString sender, QString destination, QString command,
                  QJsonValue payload, int qos, bool retain);
    // granted is -1 when the callback carried no QoS list.
    void subscribed(int mid, QString topic, int granted);
    void unsubscribed(int mid, QString topic);
    void pairingOffered(QString topic, QJsonValue payload);
    void sysReceived(QString topic, QString payload);
    void logSeen(int level, QString text);
};
