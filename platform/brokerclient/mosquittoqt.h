#pragma once

#include "brokerclient.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QSocketNotifier;

namespace comunication {
namespace mosquittopp {

// A brokerclient driven by the Qt event loop of the thread it lives on.
//
// Threading: no thread of its own. libmosquitto's socket is watched with
// QSocketNotifiers (read always, write while libmosquitto has data queued)
// and a timer runs mosquitto_loop_misc for keep-alive and retries. So every
// callback, and every signal below, is emitted on this object's thread,
// directly from its event loop. Create and use it on the endpoint's thread;
// never delete it directly from one of its own signals (use deleteLater).
//
// With autoconnect, a connection lost without disconnect_sync() is opened
// again after 1 s, doubling up to 30 s.
class mosquittoqt : public QObject, public brokerclient
{
    Q_OBJECT

public:
    mosquittoqt(QString const &clientid, bool cleansession, bool autoconnect,
                QObject *parent = nullptr);
    ~mosquittoqt() override;

    // Delays, in milliseconds, of the automatic reconnection.
    void setReconnectDelay(int firstMs, int maxMs);

    int connect_async(QString const &host, int port, int keepalive);
    int connect_sync(QString const &host, int port, int keepalive, int timeoutMs = 5000);
    int disconnect_sync();

signals:
    void onConnect(int rc);
    void onConnect_with_flags(int rc, int flags);
    void onDisconnect(int rc);
    void onPublish(int mid);
    void onSubscribe(int mid, int qos_count, const int *granted_qos);
    void onUnsubscribe(int mid);
    void onLog(int level, QString text);
    void onError();
    void onMessage(int mid, QString topic, QString payload, int payloadlen, int qos, bool retain);

protected:
    void on_connect(int rc) override;
    void on_connect_with_flags(int rc, int flags) override;
    void on_disconnect(int rc) override;
    void on_publish(int mid) override;
    void on_message(int mid, QString const &topic, QString const &payload, int payloadlen,
                    int qos, bool retain) override;
    void on_subscribe(int mid, int qos_count, int const *granted_qos) override;
    void on_unsubscribe(int mid) override;
    void on_log(int level, QString const &text) override;
    void on_error() override;
    void io_changed() override;

private:
    void readable();
    void writable();
    void housekeeping();
    void reconnectNow();
    void dropNotifiers();
    void handleLoopResult(int rc);
    void scheduleReconnect();

    QSocketNotifier *m_read = nullptr;
    QSocketNotifier *m_write = nullptr;
    int m_fd = -1;
    QTimer m_misc;
    QTimer m_reconnect;
    bool m_wanted = false;
    // Inside readable(), at this event loop level: socket changes are
    // looked at when it ends.
    bool m_reading = false;
    int m_readingLevel = 0;
    int m_firstDelay = 1000;
    int m_maxDelay = 30000;
    int m_delay = 1000;
};

} // namespace mosquittopp
} // namespace comunication
