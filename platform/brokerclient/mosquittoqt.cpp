/*
 * Drives a libmosquitto client from Qt's event loop. Socket notifiers call readable() and
 * writable(), and a repeating timer calls housekeeping(); each passes its result to
 * handleLoopResult() and then lets io_changed() bring notifiers and timer in line with the current
 * socket. A lost connection or a failed attempt leads to scheduleReconnect(), whose single-shot
 * timer ends in reconnectNow(). m_wanted decides whether that path is open: the connect methods
 * set it and disconnect_sync() clears it.
 */
#include "mosquittoqt.h"

#include <QSocketNotifier>
#include <QThread>

#include <mosquitto.h>

namespace comunication {
namespace mosquittopp {

namespace {
// Reads of data TLS holds per read notification before yielding to the event loop.
constexpr int MaxReadsPerWakeup = 64;
}

mosquittoqt::mosquittoqt(QString const &clientid, bool cleansession, bool autoconnect,
                         QObject *parent)
    : QObject(parent)
    , brokerclient(clientid, cleansession, autoconnect)
{
    m_misc.setSingleShot(false);
    QObject::connect(&m_misc, &QTimer::timeout, this, &mosquittoqt::housekeeping);
    m_reconnect.setSingleShot(true);
    QObject::connect(&m_reconnect, &QTimer::timeout, this, &mosquittoqt::reconnectNow);
}

mosquittoqt::~mosquittoqt()
{
    // Timers and notifiers go before the brokerclient base is destroyed, so none of them can fire
    // into a half-destroyed object.
    m_misc.stop();
    m_reconnect.stop();
    delete m_read;
    delete m_write;
    m_read = m_write = nullptr;
}

void mosquittoqt::setReconnectDelay(int firstMs, int maxMs)
{
    // Limits are raised, not refused: (0, 5) gives a first and a maximum delay of 10 ms. A
    // reconnection already waiting keeps its old delay.
    m_firstDelay = qMax(10, firstMs);
    m_maxDelay = qMax(m_firstDelay, maxMs);
    m_delay = m_firstDelay;
}

int mosquittoqt::connect_async(QString const &host, int port, int keepalive)
{
    m_wanted = true;
    m_reconnect.stop();
    const int rc = brokerclient::connect_async(host, port, keepalive);
    // Invalid arguments and TLS errors are only returned to the caller; other failures start the
    // delayed retries.
    if (rc != MOSQ_ERR_SUCCESS && rc != MOSQ_ERR_TLS && rc != MOSQ_ERR_INVAL)
        scheduleReconnect();
    return rc;
}

int mosquittoqt::connect_sync(QString const &host, int port, int keepalive, int timeoutMs)
{
    m_wanted = true;
    m_reconnect.stop();
    // A failure is only returned here; a retry after it can come only through on_disconnect().
    return brokerclient::connect_sync(host, port, keepalive, timeoutMs);
}

int mosquittoqt::disconnect_sync()
{
    // Cleared before the base call, so that an on_disconnect() during it cannot schedule a
    // reconnection.
    m_wanted = false;
    m_reconnect.stop();
    return brokerclient::disconnect_sync();
}

void mosquittoqt::on_connect(int rc)
{
    // The delay falls back only when the broker accepts the session. A broker that takes the
    // socket but refuses the login still meets growing delays.
    if (rc == 0)
        m_delay = m_firstDelay;
    emit onConnect(rc);
}

void mosquittoqt::on_connect_with_flags(int rc, int flags)
{
    emit onConnect_with_flags(rc, flags);
}

void mosquittoqt::on_disconnect(int rc)
{
    // Emitted before the retry is scheduled, so a directly connected slot that calls
    // disconnect_sync() still prevents it. A result of 0 means the client itself asked to
    // disconnect.
    emit onDisconnect(rc);
    if (rc != 0)
        scheduleReconnect();
}

void mosquittoqt::on_publish(int mid)
{
    emit onPublish(mid);
}

void mosquittoqt::on_message(int mid, QString const &topic, QString const &payload,
                             int payloadlen, int qos, bool retain)
{
    emit onMessage(mid, topic, payload, payloadlen, qos, retain);
}

void mosquittoqt::on_subscribe(int mid, int qos_count, int const *granted_qos)
{
    emit onSubscribe(mid, qos_count, granted_qos);
}

void mosquittoqt::on_unsubscribe(int mid)
{
    emit onUnsubscribe(mid);
}

void mosquittoqt::on_log(int level, QString const &text)
{
    emit onLog(level, text);
}

void mosquittoqt::on_error()
{
    emit onError();
}

void mosquittoqt::scheduleReconnect()
{
    // While an attempt is waiting, further failures neither move it nor double the delay again.
    if (!autoconnect() || !m_wanted || m_reconnect.isActive())
        return;
    // The delay is doubled after use: with the defaults the waits are 1000, 2000, 4000, 8000,
    // 16000 and then 30000 ms.
    m_reconnect.start(m_delay);
    m_delay = qMin(m_delay * 2, m_maxDelay);
}

void mosquittoqt::reconnectNow()
{
    // A connect call may have opened a socket since the timer was started.
    if (!m_wanted || socket() >= 0)
        return;
    const int rc = reconnect();
    if (rc != MOSQ_ERR_SUCCESS)
        scheduleReconnect();
}

void mosquittoqt::dropNotifiers()
{
    // May run inside a notifier's own activation: disable now, delete later.
    for (QSocketNotifier *notifier : {m_read, m_write}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    // With the descriptor forgotten, a later socket counts as new even if the system gives it the
    // same number.
    m_read = m_write = nullptr;
    m_fd = -1;
}

void mosquittoqt::io_changed()
{
    // readable() looks at the socket once its packets are handled (unless
    // a slot runs an event loop of its own meanwhile).
    if (m_reading && QThread::currentThread()->loopLevel() == m_readingLevel)
        return;
    const int fd = socket();
    if (fd != m_fd || (fd >= 0 && !m_read)) {
        dropNotifiers();
        if (fd >= 0) {
            m_fd = fd;
            m_read = new QSocketNotifier(fd, QSocketNotifier::Read, this);
            QObject::connect(m_read, &QSocketNotifier::activated, this, &mosquittoqt::readable);
            m_write = new QSocketNotifier(fd, QSocketNotifier::Write, this);
            // A socket is nearly always writable, so this notifier would fire on every pass of the
            // event loop; it is on only while want_write() is true.
            m_write->setEnabled(false);
            QObject::connect(m_write, &QSocketNotifier::activated, this, &mosquittoqt::writable);
        }
    }
    if (fd < 0) {
        m_misc.stop();
        return;
    }
    // Housekeeping often enough for the keep-alive.
    const int period = qMin(getLoopInterval() * 1000, qMax(500, keepalive() * 500));
    // Restarted only on a change, because start() begins the interval anew and steady traffic
    // would keep putting housekeeping off. A keep-alive of 10 s allows max(500, 5000) = 5000 ms; a
    // loop interval of 1 lowers that to 1000 ms.
    if (!m_misc.isActive() || m_misc.interval() != period)
        m_misc.start(period);
    if (m_write)
        m_write->setEnabled(want_write());
}

void mosquittoqt::handleLoopResult(int rc)
{
    if (rc == MOSQ_ERR_SUCCESS)
        return;
    // The codes for a missing or lost connection, a missed keep-alive or a system error go no
    // further than check_lost(); others also raise onError().
    check_lost(rc);
    if (rc != MOSQ_ERR_NO_CONN && rc != MOSQ_ERR_CONN_LOST && rc != MOSQ_ERR_KEEPALIVE
        && rc != MOSQ_ERR_ERRNO)
        on_error();
}

void mosquittoqt::readable()
{
    int rc = MOSQ_ERR_SUCCESS;
    // A slot may run its own event loop and enter readable() again; the inner call puts the outer
    // call's values back when it ends.
    const bool outerReading = m_reading;
    const int outerLevel = m_readingLevel;
    m_reading = true;
    m_readingLevel = QThread::currentThread()->loopLevel();
    // Bytes still in the socket wake the notifier again; bytes TLS has
    // already taken from it would not, so they are read now.
    int reads = 0;
    // At most 64 reads are made. The socket is asked for again after each one, as a callback may
    // have closed it.
    do {
        rc = loop_read();
    } while (rc == MOSQ_ERR_SUCCESS && socket() >= 0 && tls_pending() && ++reads < MaxReadsPerWakeup);
    // What the callbacks published (libmosquitto only queues it inside a
    // callback) goes out now instead of after another pass of the event loop.
    if (rc == MOSQ_ERR_SUCCESS && socket() >= 0 && want_write())
        rc = loop_write();
    // Restored before io_changed() is called below; otherwise its guard would return early and
    // leave notifiers on a closed socket.
    m_reading = outerReading;
    m_readingLevel = outerLevel;
    handleLoopResult(rc);
    io_changed();
}

void mosquittoqt::writable()
{
    // Once the queue is empty, io_changed() switches the write notifier off again.
    handleLoopResult(loop_write());
    io_changed();
}

void mosquittoqt::housekeeping()
{
    handleLoopResult(loop_misc());
    io_changed();
}

} // namespace mosquittopp
} // namespace comunication
