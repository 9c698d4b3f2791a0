/*
 * Collects what an MQTT broker reports about itself in one record of public fields. Messages enter
 * one at a time through updateMessage as a topic and a payload, and readers take the values
 * straight from the fields. Figures are kept as text, so a reader that wants to calculate with
 * them has to convert them first. The message, load and log sections are separate objects reached
 * through pointers; the other sections are held by value.
 */
#pragma once

#include "diagnostic_load.h"
#include "diagnostic_logging.h"
#include "diagnostic_messages.h"
#include "relaywire_global.h"

#include <QDateTime>
#include <QMap>
#include <QString>

namespace comunication {
namespace brokerdiagnostic {

// Broker statistics sorted out of "$SYS" messages, values kept as received.
// Four switches (all off at start) choose what is recorded.
class RELAYWIRE_EXPORT diagnostic_broker
{
public:
    struct bytes_t
    {
        QString received;
        QString sent;
    };
    struct heap_t
    {
        QString current;
        QString maximum;
    };
    struct clients_t
    {
        QDateTime time;
        QString total;
        QString maximum;
        QString inactive;
        QString disconnected;
        QString active;
        QString connected;
        QString expired;
    };
    struct counts_t
    {
        QString subscriptions;
        QString retained;
    };
    // A fresh entry, such as one that QMap inserts for an unknown key, starts as not connected and
    // with an invalid time.
    struct connection_t
    {
        QString name;
        bool connected = false;
        QDateTime time;
    };

    diagnostic_broker();
    ~diagnostic_broker();

    // A member-wise copy would point at the same message, load and log objects as the original, so
    // copying is ruled out.
    diagnostic_broker(diagnostic_broker const &) = delete;
    diagnostic_broker &operator=(diagnostic_broker const &) = delete;

    void updateMessage(QString const &topic, QString const &payload);

    bool getStoreBrokerLogs() const { return store_broker_logs; }
    // Changes the flag alone: values stored before a switch is turned off stay where they are.
    void setStoreBrokerLogs(bool on) { store_broker_logs = on; }
    bool getStoreBrokerMessage() const { return store_broker_message; }
    void setStoreBrokerMessage(bool on) { store_broker_message = on; }
    bool getStoreBrokerStatistics() const { return store_broker_statistics; }
    void setStoreBrokerStatistics(bool on) { store_broker_statistics = on; }
    bool getStoreBrokerBridgeConnection() const { return store_broker_bridge_connection; }
    void setStoreBrokerBridgeConnection(bool on) { store_broker_bridge_connection = on; }

    QDateTime last_update;
    QString version;
    QString timestamp;
    QString uptime;
    bytes_t bytes;
    heap_t heap;
    clients_t clients;
    diagnostic_messages *messages = nullptr;
    diagnostic_load *load = nullptr;
    counts_t counts;
    diagnostic_logging *logging = nullptr;
    QMap<QString, QString> stored_messages;
    QMap<QString, connection_t> connections;
    bool store_broker_logs = false;
    bool store_broker_message = false;
    bool store_broker_statistics = false;
    bool store_broker_bridge_connection = false;

private:
    bool updateStatistics(QString const &topic, QStringList const &parts, QString const &payload);
    bool updateLoad(QStringList const &parts, QString const &payload);
};

} // namespace brokerdiagnostic
} // namespace comunication
