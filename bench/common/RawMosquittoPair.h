#pragma once

#include <QByteArray>

struct mosquitto;
struct mosquitto_message;
class MosquittoBroker;

// The baseline of the round-trip benchmarks: two plain libmosquitto clients
// on the caller's thread, one asking at QoS 2 and one answering each request
// at QoS 2 with its payload, pumped by poll() without any event loop.
class RawMosquittoPair
{
public:
    struct Topics
    {
        QByteArray request;       // published by the asker
        QByteArray requestFilter; // subscribed by the answerer
        QByteArray answer;        // published by the answerer
        QByteArray answerFilter;  // subscribed by the asker
    };

    RawMosquittoPair(const MosquittoBroker &broker, Topics topics);
    ~RawMosquittoPair();
    RawMosquittoPair(const RawMosquittoPair &) = delete;
    RawMosquittoPair &operator=(const RawMosquittoPair &) = delete;

    // Connects both clients and subscribes them; false when the broker does
    // not take them within 10 s.
    bool start();
    // Sends one request and waits for its answer; false when a connection
    // broke or nothing came within a second.
    bool round(const QByteArray &payload);

private:
    static void onConnect(mosquitto *, void *obj, int rc);
    static void onSubscribe(mosquitto *, void *obj, int, int, const int *);
    static void onAnswer(mosquitto *, void *obj, const mosquitto_message *);
    static void onRequest(mosquitto *, void *obj, const mosquitto_message *message);
    // One pass over both sockets; false when a connection broke.
    bool pump(int timeoutMs);

    const MosquittoBroker &m_broker;
    const Topics m_topics;
    mosquitto *m_asker = nullptr;
    mosquitto *m_answerer = nullptr;
    int m_connected = 0;
    int m_subscribed = 0;
    bool m_answered = false;
};
