#pragma once

#include <QByteArray>
#include <QString>

struct mosquitto;
struct mosquitto_message;

namespace comunication {
namespace mosquittopp {

// Version of the libmosquitto in use; returns the packed version number.
int lib_version(int *major, int *minor, int *revision);

// One MQTT client on libmosquitto. Not thread-safe: every call and every
// callback happens on one thread (see mosquittoqt for how it is driven).
//
// Payload texts: a text whose characters are all below 256 is sent byte for
// byte (one character per byte); any other text is sent as UTF-8. Received
// payloads are handed on as UTF-8 text.
//
// Result codes are libmosquitto's (0 success). tls_set answers 3 when the CA
// file cannot be read and 1 when it holds no PEM certificate; after a failed
// tls_set the client refuses to connect (MOSQ_ERR_TLS) rather than connect
// without TLS.
class brokerclient
{
public:
    brokerclient(QString const &clientid, bool cleansession, bool autoconnect);
    virtual ~brokerclient();

    brokerclient(brokerclient const &) = delete;
    brokerclient &operator=(brokerclient const &) = delete;

    QString clientId() const { return m_clientid; }
    bool autoconnect() const { return m_autoconnect; }

    int username_pw_set(QString const &username, QString const &password);
    int will_set(QString const &topic, QString const &payload, int qos, bool retain);
    int will_clear();
    QString will_topic() const { return m_willTopic; }
    QString will_payload() const { return m_willPayload; }
    int will_qos() const { return m_willQos; }
    bool will_retain() const { return m_willRetain; }

    int tls_set(QString const &cafile, QString const &capath = QString(),
                QString const &certfile = QString(), QString const &keyfile = QString(),
                int (*pw_callback)(char *, int, int, void *) = nullptr);
    int tls_insecure_set(bool insecure);

    // The TCP (and TLS) connection is opened at once; the broker's answer
    // arrives later through on_connect_with_flags.
    int connect_async(QString const &host, int port, int keepalive);
    // Also waits (at most timeoutMs) for the broker's answer and returns its
    // code, or the connection error.
    int connect_sync(QString const &host, int port, int keepalive, int timeoutMs = 5000);
    int reconnect();
    int disconnect_sync();

    int publish(int *mid, QString const &topic, QString const &payload, int qos, bool retain);
    int publish(int *mid, QString const &topic, QByteArray const &payload, int qos, bool retain);
    int subscribe(int *mid, QString const &topic, int qos);
    int unsubscribe(int *mid, QString const &topic);

    // libmosquitto formats a line for every packet while a log callback is
    // set, so it is set only while logging is on.
    void setLogging(bool on);
    bool getLogging() const { return m_logging; }
    // Seconds between housekeeping passes (keep-alive, retries); at least 1.
    void setLoopInterval(int seconds);
    int getLoopInterval() const { return m_loopInterval; }

    // True between an accepted connection answer and the next disconnection.
    bool getConnected() const { return m_connected; }
    // Keep-alive, in seconds, of the last connection request.
    int getKeepalive() const { return m_keepalive; }

protected:
    virtual void on_connect(int rc) {}
    virtual void on_connect_with_flags(int rc, int flags) {}
    virtual void on_disconnect(int rc) {}
    virtual void on_publish(int mid) {}
    virtual void on_message(int mid, QString const &topic, QString const &payload,
                            int payloadlen, int qos, bool retain) {}
    virtual void on_subscribe(int mid, int qos_count, int const *granted_qos) {}
    virtual void on_unsubscribe(int mid) {}
    virtual void on_log(int level, QString const &text) {}
    virtual void on_error() {}
    // Called after every operation that may open, close or fill the socket.
    virtual void io_changed() {}

    // For the loop driver.
    int loop_read();
    int loop_write();
    int loop_misc();
    int socket() const;
    bool want_write() const;
    // Bytes already decrypted and waiting inside the TLS layer.
    bool tls_pending() const;
    // Reports a loss that libmosquitto closed without telling.
    void check_lost(int rc);
    int keepalive() const { return m_keepalive; }

private:
    static void cbConnect(mosquitto *, void *, int, int);
    static void cbDisconnect(mosquitto *, void *, int);
    static void cbPublish(mosquitto *, void *, int);
    static void cbMessage(mosquitto *, void *, mosquitto_message const *);
    static void cbSubscribe(mosquitto *, void *, int, int, int const *);
    static void cbUnsubscribe(mosquitto *, void *, int);
    static void cbLog(mosquitto *, void *, int, char const *);

    int openConnection(QString const &host, int port, int keepalive);

    mosquitto *m_mosq = nullptr;
    QString m_clientid;
    bool m_autoconnect;
    bool m_connected = false;
    bool m_answered = false;
    int m_answer = 0;
    bool m_logging = false;
    int m_loopInterval = 3;
    int m_keepalive = 10;
    bool m_tlsFailed = false;
    QString m_willTopic;
    QString m_willPayload;
    int m_willQos = 0;
    bool m_willRetain = false;
};

} // namespace mosquittopp
} // namespace comunication
