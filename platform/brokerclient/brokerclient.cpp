/*
 * Wraps one libmosquitto client handle in a class with Qt types and virtual event handlers. Calls
 * convert their texts to bytes, pass them to the handle and return its result code, while events
 * come back through the static cb functions, which find the object by the pointer given to
 * mosquitto_new. Connecting opens the socket first; the broker's answer arrives only when the loop
 * functions run, either inside connect_sync or from a driver in a derived class. That driver
 * learns through io_changed when to look at the socket again. Will and TLS settings belong before
 * the connection.
 */
#include "brokerclient.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSslCertificate>

#include <mosquitto.h>

#include <openssl/ssl.h>

#include <mutex>

namespace comunication {
namespace mosquittopp {

namespace {

// mosquitto_lib_init must run before other library calls and is not thread-safe, so call_once
// covers clients first made on different threads.
void initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// One character above 0xFF switches the whole text to UTF-8. For example "é" goes out as the
// single byte E9, but "é€" as five bytes, with é taking two of them.
QByteArray payloadBytes(QString const &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return text.toUtf8();
    }
    return text.toLatin1();
}

} // namespace

int lib_version(int *major, int *minor, int *revision)
{
    return mosquitto_lib_version(major, minor, revision);
}

brokerclient::brokerclient(QString const &clientid, bool cleansession, bool autoconnect)
    : m_clientid(clientid)
    , m_autoconnect(autoconnect)
{
    initLibrary();
    const QByteArray id = clientid.toUtf8();
    // An empty id is passed as null, which lets libmosquitto generate one; it accepts that only
    // with a clean session and otherwise returns no handle. Without a handle the object still
    // exists, and its operations answer MOSQ_ERR_INVAL. Passing this is what lets the callbacks
    // find their object.
    m_mosq = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), cleansession, this);
    if (!m_mosq)
        return;
    // Small protocol packets go out at once (no Nagle delay on QoS 2 flows).
    mosquitto_int_option(m_mosq, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_with_flags_callback_set(m_mosq, &brokerclient::cbConnect);
    mosquitto_disconnect_callback_set(m_mosq, &brokerclient::cbDisconnect);
    mosquitto_publish_callback_set(m_mosq, &brokerclient::cbPublish);
    mosquitto_message_callback_set(m_mosq, &brokerclient::cbMessage);
    mosquitto_subscribe_callback_set(m_mosq, &brokerclient::cbSubscribe);
    mosquitto_unsubscribe_callback_set(m_mosq, &brokerclient::cbUnsubscribe);
}

brokerclient::~brokerclient()
{
    if (m_mosq)
        mosquitto_destroy(m_mosq);
}

int brokerclient::username_pw_set(QString const &username, QString const &password)
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    const QByteArray user = username.toUtf8();
    const QByteArray pass = password.toUtf8();
    // A null password means that none is sent, while an empty but non-null one is sent as an empty
    // password. libmosquitto copies both strings, so the local arrays may go afterwards.
    return mosquitto_username_pw_set(m_mosq, user.constData(),
                                     password.isNull() ? nullptr : pass.constData());
}

int brokerclient::will_set(QString const &topic, QString const &payload, int qos, bool retain)
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    const QByteArray t = topic.toUtf8();
    const QByteArray p = payloadBytes(payload);
    const int rc = mosquitto_will_set(m_mosq, t.constData(), p.size(), p.constData(), qos, retain);
    // The getters report the last will that libmosquitto accepted, so a rejected one leaves the
    // stored values alone.
    if (rc == MOSQ_ERR_SUCCESS) {
        m_willTopic = topic;
        m_willPayload = payload;
        m_willQos = qos;
        m_willRetain = retain;
    }
    return rc;
}

int brokerclient::will_clear()
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    m_willTopic.clear();
    m_willPayload.clear();
    m_willQos = 0;
    m_willRetain = false;
    return mosquitto_will_clear(m_mosq);
}

int brokerclient::tls_set(QString const &cafile, QString const &capath, QString const &certfile,
                          QString const &keyfile, int (*pw_callback)(char *, int, int, void *))
{
    // Any failure here keeps the client from connecting at all.
    m_tlsFailed = true;
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    // At least one source of CA certificates is required. Only a CA file is examined beforehand; a
    // directory goes to libmosquitto unchecked.
    if (cafile.isEmpty() && capath.isEmpty())
        return MOSQ_ERR_INVAL;
    if (!cafile.isEmpty()) {
        const QFileInfo info(cafile);
        if (!info.isFile() || !info.isReadable())
            return MOSQ_ERR_INVAL;
        // Parsing the file here tells a readable file without a certificate (1) from an unreadable
        // one (3). FixedString takes the path literally, so a name such as ca[1].pem is not
        // treated as a pattern.
        if (QSslCertificate::fromPath(cafile, QSsl::Pem,
                                      QSslCertificate::PatternSyntax::FixedString)
                .isEmpty())
            return MOSQ_ERR_NOMEM;
    }
    const QByteArray ca = cafile.toLocal8Bit();
    const QByteArray dir = capath.toLocal8Bit();
    const QByteArray cert = certfile.toLocal8Bit();
    const QByteArray key = keyfile.toLocal8Bit();
    const int rc = mosquitto_tls_set(m_mosq, cafile.isEmpty() ? nullptr : ca.constData(),
                                     capath.isEmpty() ? nullptr : dir.constData(),
                                     certfile.isEmpty() ? nullptr : cert.constData(),
                                     keyfile.isEmpty() ? nullptr : key.constData(), pw_callback);
    // Only a successful call lifts the block set at the top, so a later correct tls_set makes
    // connecting possible again.
    m_tlsFailed = rc != MOSQ_ERR_SUCCESS;
    return rc;
}

int brokerclient::tls_insecure_set(bool insecure)
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    return mosquitto_tls_insecure_set(m_mosq, insecure);
}

int brokerclient::openConnection(QString const &host, int port, int keepalive)
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    if (m_tlsFailed)
        return MOSQ_ERR_TLS;
    m_keepalive = keepalive;
    // Cleared before connecting, so that connect_sync cannot take the answer to an earlier
    // connection for the new one.
    m_answered = false;
    const QByteArray h = host.toUtf8();
    const int rc = mosquitto_connect(m_mosq, h.constData(), port, keepalive);
    // Also called after a failure, since the attempt may have closed a previous socket.
    io_changed();
    return rc;
}

int brokerclient::connect_async(QString const &host, int port, int keepalive)
{
    return openConnection(host, port, keepalive);
}

int brokerclient::connect_sync(QString const &host, int port, int keepalive, int timeoutMs)
{
    int rc = openConnection(host, port, keepalive);
    if (rc != MOSQ_ERR_SUCCESS)
        return rc;
    // The clock starts after the connection is opened, so the time spent in mosquitto_connect
    // comes on top of timeoutMs.
    QElapsedTimer clock;
    clock.start();
    while (!m_answered && clock.elapsed() < timeoutMs) {
        // Waits in slices of up to 50 ms, during which cbConnect can set m_answered. With a limit
        // of 5000, a slice begun at 4990 may end at about 5040.
        rc = mosquitto_loop(m_mosq, 50, 1);
        if (rc != MOSQ_ERR_SUCCESS) {
            check_lost(rc);
            break;
        }
    }
    io_changed();
    // The broker's own code goes before a loop error, because a refusal can end the loop with an
    // error as well. With neither, the time ran out: MOSQ_ERR_CONN_PENDING is returned and the
    // connection is left open.
    if (m_answered)
        return m_answer;
    return rc != MOSQ_ERR_SUCCESS ? rc : MOSQ_ERR_CONN_PENDING;
}

int brokerclient::reconnect()
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    if (m_tlsFailed)
        return MOSQ_ERR_TLS;
    m_answered = false;
    // Reuses the host, port and keep-alive that libmosquitto kept from the last connect call.
    const int rc = mosquitto_reconnect(m_mosq);
    io_changed();
    return rc;
}

int brokerclient::disconnect_sync()
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    // m_connected is left alone here; cbDisconnect or check_lost clears it.
    const int rc = mosquitto_disconnect(m_mosq);
    io_changed();
    return rc;
}

int brokerclient::publish(int *mid, QString const &topic, QString const &payload, int qos,
                          bool retain)
{
    return publish(mid, topic, payloadBytes(payload), qos, retain);
}

int brokerclient::publish(int *mid, QString const &topic, QByteArray const &payload, int qos,
                          bool retain)
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    const QByteArray t = topic.toUtf8();
    // The length is passed explicitly, so zero bytes inside the payload are sent too.
    const int rc =
        mosquitto_publish(m_mosq, mid, t.constData(), payload.size(), payload.constData(), qos, retain);
    io_changed();
    return rc;
}

int brokerclient::subscribe(int *mid, QString const &topic, int qos)
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    const QByteArray t = topic.toUtf8();
    const int rc = mosquitto_subscribe(m_mosq, mid, t.constData(), qos);
    io_changed();
    return rc;
}

int brokerclient::unsubscribe(int *mid, QString const &topic)
{
    if (!m_mosq)
        return MOSQ_ERR_INVAL;
    const QByteArray t = topic.toUtf8();
    const int rc = mosquitto_unsubscribe(m_mosq, mid, t.constData());
    io_changed();
    return rc;
}

void brokerclient::setLogging(bool on)
{
    m_logging = on;
    if (m_mosq)
        mosquitto_log_callback_set(m_mosq, on ? &brokerclient::cbLog : nullptr);
}

void brokerclient::setLoopInterval(int seconds)
{
    // Zero and negative values become 1.
    m_loopInterval = qMax(1, seconds);
}

int brokerclient::loop_read()
{
    return m_mosq ? mosquitto_loop_read(m_mosq, 1) : MOSQ_ERR_INVAL;
}

int brokerclient::loop_write()
{
    return m_mosq ? mosquitto_loop_write(m_mosq, 1) : MOSQ_ERR_INVAL;
}

int brokerclient::loop_misc()
{
    return m_mosq ? mosquitto_loop_misc(m_mosq) : MOSQ_ERR_INVAL;
}

int brokerclient::socket() const
{
    return m_mosq ? mosquitto_socket(m_mosq) : -1;
}

bool brokerclient::want_write() const
{
    return m_mosq && mosquitto_want_write(m_mosq);
}

bool brokerclient::tls_pending() const
{
    if (!m_mosq)
        return false;
    // Bytes already decrypted by OpenSSL do not show on the socket.
    auto *ssl = static_cast<SSL *>(mosquitto_ssl_get(m_mosq));
    // A driver that waits on the socket alone could leave such bytes unread until more data
    // arrives. Without TLS there is no SSL object and the answer is false.
    return ssl && SSL_pending(ssl) > 0;
}

void brokerclient::check_lost(int rc)
{
    // Clearing the flag before the handler runs keeps one loss from being reported twice;
    // cbDisconnect clears it too, so a loss already announced there is skipped. A success code is
    // replaced, so the handler does not take the loss for a requested disconnect.
    if (m_connected && socket() < 0) {
        m_connected = false;
        on_disconnect(rc == MOSQ_ERR_SUCCESS ? MOSQ_ERR_CONN_LOST : rc);
    }
}

void brokerclient::cbConnect(mosquitto *, void *obj, int rc, int flags)
{
    auto *self = static_cast<brokerclient *>(obj);
    // State is updated before the handlers, so getConnected is already right inside them. The
    // object must survive on_connect, as a second handler is called on it afterwards.
    self->m_answered = true;
    self->m_answer = rc;
    self->m_connected = rc == 0;
    self->on_connect(rc);
    self->on_connect_with_flags(rc, flags);
}

void brokerclient::cbDisconnect(mosquitto *, void *obj, int rc)
{
    auto *self = static_cast<brokerclient *>(obj);
    self->m_connected = false;
    self->on_disconnect(rc);
}

void brokerclient::cbPublish(mosquitto *, void *obj, int mid)
{
    static_cast<brokerclient *>(obj)->on_publish(mid);
}

void brokerclient::cbMessage(mosquitto *, void *obj, mosquitto_message const *message)
{
    if (!message)
        return;
    // The message belongs to libmosquitto and is freed after the callback, hence the copies into
    // QString.
    const QString topic = QString::fromUtf8(message->topic ? message->topic : "");
    const QString payload = QString::fromUtf8(static_cast<const char *>(message->payload),
                                              message->payload ? message->payloadlen : 0);
    // payloadlen counts the received bytes, not characters: a payload "é" in UTF-8 gives length 2
    // with a text of one character.
    static_cast<brokerclient *>(obj)->on_message(message->mid, topic, payload,
                                                 message->payloadlen, message->qos,
                                                 message->retain);
}

void brokerclient::cbSubscribe(mosquitto *, void *obj, int mid, int qos_count,
                               int const *granted_qos)
{
    // granted_qos holds qos_count entries and is valid only during this call, so a handler must
    // copy what it wants to keep.
    static_cast<brokerclient *>(obj)->on_subscribe(mid, qos_count, granted_qos);
}

void brokerclient::cbUnsubscribe(mosquitto *, void *obj, int mid)
{
    static_cast<brokerclient *>(obj)->on_unsubscribe(mid);
}

void brokerclient::cbLog(mosquitto *, void *obj, int level, char const *text)
{
    auto *self = static_cast<brokerclient *>(obj);
    if (self->m_logging)
        self->on_log(level, QString::fromUtf8(text ? text : ""));
}

} // namespace mosquittopp
} // namespace comunication
