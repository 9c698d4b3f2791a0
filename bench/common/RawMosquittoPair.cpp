/*
 * Runs a request and answer exchange between two libmosquitto clients on the calling thread. The
 * callbacks run from inside pump(), which polls both sockets and lets the library read and write.
 * They report back through the object pointer given to mosquitto_new(), by raising counters or a
 * flag that start() and round() wait on. start() must have returned true before round() is called.
 */
#include "RawMosquittoPair.h"

#include "MosquittoBroker.h"

#include <QElapsedTimer>

#include <mosquitto.h>
#include <poll.h>

#include <utility>

RawMosquittoPair::RawMosquittoPair(const MosquittoBroker &broker, Topics topics)
    : m_broker(broker)
    , m_topics(std::move(topics))
{
}

RawMosquittoPair::~RawMosquittoPair()
{
    // Either pointer is null when start() was not called or could not make that client.
    for (mosquitto *m : {m_asker, m_answerer}) {
        if (!m)
            continue;
        mosquitto_disconnect(m);
        mosquitto_destroy(m);
    }
}

bool RawMosquittoPair::start()
{
    mosquitto_lib_init();
    m_asker = mosquitto_new("raw-a", true, this);
    m_answerer = mosquitto_new("raw-b", true, this);
    for (mosquitto *m : {m_asker, m_answerer}) {
        if (!m)
            return false;
        mosquitto_username_pw_set(m, m_broker.user().toUtf8().constData(), m_broker.password().toUtf8().constData());
        mosquitto_int_option(m, MOSQ_OPT_TCP_NODELAY, 1);
        mosquitto_connect_callback_set(m, onConnect);
        mosquitto_subscribe_callback_set(m, onSubscribe);
        if (mosquitto_connect(m, "127.0.0.1", m_broker.port(), 30) != MOSQ_ERR_SUCCESS)
            return false;
    }
    mosquitto_message_callback_set(m_asker, onAnswer);
    mosquitto_message_callback_set(m_answerer, onRequest);
    QElapsedTimer guard;
    guard.start();
    // One guard covers both waits: if connecting takes 4 s, 6 s are left for subscribing. A
    // refused connection is not counted, so it ends by the guard.
    while (m_connected < 2 && guard.elapsed() < 10000)
        pump(50);
    mosquitto_subscribe(m_asker, nullptr, m_topics.answerFilter.constData(), 2);
    mosquitto_subscribe(m_answerer, nullptr, m_topics.requestFilter.constData(), 2);
    while (m_subscribed < 2 && guard.elapsed() < 10000)
        pump(50);
    return m_subscribed == 2;
}

bool RawMosquittoPair::round(const QByteArray &payload)
{
    // Cleared before publishing, so that the previous round's answer cannot end this one.
    m_answered = false;
    mosquitto_publish(m_asker, nullptr, m_topics.request.constData(), payload.size(), payload.constData(), 2, false);
    while (!m_answered) {
        if (!pump(1000))
            return false;
    }
    return true;
}

void RawMosquittoPair::onConnect(mosquitto *, void *obj, int rc)
{
    if (rc == 0)
        ++static_cast<RawMosquittoPair *>(obj)->m_connected;
}

void RawMosquittoPair::onSubscribe(mosquitto *, void *obj, int, int, const int *)
{
    ++static_cast<RawMosquittoPair *>(obj)->m_subscribed;
}

void RawMosquittoPair::onAnswer(mosquitto *, void *obj, const mosquitto_message *)
{
    static_cast<RawMosquittoPair *>(obj)->m_answered = true;
}

void RawMosquittoPair::onRequest(mosquitto *, void *obj, const mosquitto_message *message)
{
    auto *pair = static_cast<RawMosquittoPair *>(obj);
    // The library frees the message after this callback; mosquitto_publish() takes its own copy of
    // the payload.
    mosquitto_publish(pair->m_answerer, nullptr, pair->m_topics.answer.constData(), message->payloadlen,
                      message->payload, 2, false);
}

bool RawMosquittoPair::pump(int timeoutMs)
{
    mosquitto *clients[2] = {m_asker, m_answerer};
    pollfd fds[2];
    for (int i = 0; i < 2; ++i) {
        fds[i].fd = mosquitto_socket(clients[i]);
        // POLLOUT is asked for only while output is waiting. An idle socket is nearly always
        // writable, so poll() would otherwise return at once and the wait would spin.
        fds[i].events = POLLIN | (mosquitto_want_write(clients[i]) ? POLLOUT : 0);
        fds[i].revents = 0;
    }
    if (::poll(fds, 2, timeoutMs) <= 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        if (fds[i].revents & POLLIN && mosquitto_loop_read(clients[i], 1) != MOSQ_ERR_SUCCESS)
            return false;
        if (fds[i].revents & POLLOUT && mosquitto_loop_write(clients[i], 1) != MOSQ_ERR_SUCCESS)
            return false;
    }
    return true;
}
