/*
 * Lets a benchmark drive the protocol engine without a client or server role on top. The hooks a
 * role would fill are empty here, so they add no traffic or work of their own to a measurement.
 * What the caller needs comes out as two signals: subscribed during set-up, received for each
 * message after it.
 */
#pragma once

#include "protobase_t.h"

#include <QJsonValue>
#include <QString>

// A bare endpoint of the engine: received messages and subscription
// acknowledgements become signals.
class BenchEndpoint : public comunication::protobase_t
{
    Q_OBJECT

public:
    BenchEndpoint(QJsonObject const &settings, QString const &clientId);

    void init_bridge(comunication::utility::subscribe_t) override {}
    void publish_presentation(QString const &) override {}
    void subscription_presentation() override {}
    QString topic_lastwillmessage(QString topic) override { return topic; }
    void onConnect(int) override {}
    void onConnect_with_flags(int, int) override {}
    void onDisconnect(int) override {}
    void onPublish(int, comunication::message::classpublish) override {}
    void onMessage(int mid, comunication::utility::topic_t topic, QJsonValue payload, int qos,
                   bool retain) override;
    // Passes on the topic alone, which is enough for a caller that counts acknowledgements before
    // it starts to send.
    void onSubscribe(int mid, int, int const *, QString topic) override { emit subscribed(topic); }
    void onUnsubscribe(int, QString) override {}
    void onLog(int, QString) override {}
    void onError() override {}
    bool processPairing(QString const &, QJsonValue const &) override { return false; }
    void onChangeStausBroker(int, QString, QString, int, int, bool) override {}

    using comunication::protobase_t::publish;

public slots:
    // The defaults allow a plain connect(): empty client id, asynchronous.
    int connect(QString const &_clientid = QLatin1String(""), bool async = true) override;

signals:
    void received(QString sender, QString command, QJsonValue payload);
    void subscribed(QString topic);
};
