// A flood of client presentations through a local mosquitto to the server
// role, with a real request in the middle of it. The server (master, on a
// thread of its own, as a panel) answers database requests of a client role;
// a raw libmosquitto peer publishes N distinct presentations at QoS 2 as
// fast as the broker takes them, and the client sends one request once the
// broker has taken half of them. Printed, in the same run: the request round trip on the idle
// server, when the burst ended and when the request was answered.
// Target: the request answered within a second of the burst's end.
//
//   bench_presentation_flood [N]        N presentations (default 20000)
//   BENCH_LOG_LEVEL=4                   print info lines too (the program's
//                                       default prints warnings and worse)
//   BENCH_BROKER_QUEUE_DEFAULT=1        the broker's default queue of 1000
//                                       messages a client (it drops the rest)
#include "MosquittoBroker.h"

#include "classlogs.h"
#include "classsubscribe.h"
#include "protoclient_t.h"
#include "protoserver_t.h"
#include "topicdefine.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QThread>
#include <QTimer>

#include <mosquitto.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const QString Installation = QStringLiteral("1234");

double millis(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

bool allSubscribed(comunication::protobase_t const &endpoint)
{
    const auto &book = endpoint.getMessages()->getSubscriptions();
    for (const auto *record : book) {
        if (record->getState() != comunication::utility::STATE_ACKNOWLEDGED)
            return false;
    }
    return !book.isEmpty();
}

// Runs the loop until done() or the time-out; false on time-out.
template<typename Done>
bool waitFor(Done done, int timeoutMs)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

// The raw peer: its own network thread, every publication acknowledged
// counted, no limit on messages in flight.
struct Flood
{
    mosquitto *client = nullptr;
    std::atomic<int> connected{0};
    std::atomic<int> completed{0};
    std::atomic<long long> lastCompletedNs{0};
};

void floodConnect(mosquitto *, void *obj, int rc)
{
    static_cast<Flood *>(obj)->connected = rc == 0 ? 1 : -1;
}

void floodPublished(mosquitto *, void *obj, int)
{
    auto *flood = static_cast<Flood *>(obj);
    flood->lastCompletedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
    ++flood->completed;
}

QByteArray presentation(int n)
{
    const QString id = QStringLiteral("flood-%1").arg(n, 5, 10, QLatin1Char('0'));
    const QJsonObject record{{QStringLiteral("clientid"), id},
                             {QStringLiteral("type"), QStringLiteral("client")},
                             {QStringLiteral("connected"), true},
                             {QStringLiteral("hostname"), QStringLiteral("flood")},
                             {QStringLiteral("versionApp"), QStringLiteral("1.7.13")},
                             {QStringLiteral("versionLib"), QStringLiteral("1.1.3")},
                             {QStringLiteral("masterid"), QString()},
                             {QStringLiteral("masterData"), QJsonObject()},
                             {QStringLiteral("publishDate"), QString()},
                             {QStringLiteral("brokerip"), QStringLiteral("127.0.0.1")},
                             {QStringLiteral("os"), QStringLiteral("bench")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("d"), record}}).toJson(QJsonDocument::Compact);
}

QByteArray presentationTopic(int n)
{
    return QStringLiteral("forward-bridge/local/%1/flood-%2/own_server/connection/presentation")
        .arg(Installation)
        .arg(n, 5, 10, QLatin1Char('0'))
        .toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto *logs = ::utility::logs::classlogs::createInstance();
    // As the program runs by default: warnings and worse are printed.
    logs->setVerbosityStdout(qEnvironmentVariableIsSet("BENCH_LOG_LEVEL")
                                 ? unsigned(qEnvironmentVariableIntValue("BENCH_LOG_LEVEL"))
                                 : unsigned(::utility::logs::LOG_LEVEL_WARNING));
    const int burst = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int idleRounds = 50;

    // Every presentation reaches the server, however far behind it falls.
    MosquittoBroker::Options options;
    if (!qEnvironmentVariableIsSet("BENCH_BROKER_QUEUE_DEFAULT"))
        options.extraConfig = QStringLiteral("max_queued_messages 0\n");
    MosquittoBroker broker(options);
    QString error;
    if (!broker.start(&error)) {
        std::fprintf(stderr, "broker: %s\n", qPrintable(error));
        return 1;
    }
    using namespace comunication;
    const QJsonObject settings = broker.settings(false, true, Installation);

    // The server: master, on its own thread, answering each request.
    QThread panel;
    panel.start();
    // Every way out ends the thread before the broker stops.
    struct Stop
    {
        QThread &thread;
        ~Stop()
        {
            thread.quit();
            thread.wait();
        }
    } stopPanel{panel};
    auto *server = new protoserver_t(QStringLiteral("bench"), settings, true, QStringLiteral("bench-srv"), false);
    server->moveToThread(&panel);
    std::atomic<int> presented{0};
    std::atomic<long long> lastPresentedNs{0};
    QObject::connect(server, &protobase_t::on_Presentation, server,
                     [&](QString sender, QString, bool, QJsonObject) {
                         if (sender.startsWith(QLatin1String("flood-"))) {
                             lastPresentedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                   Clock::now().time_since_epoch())
                                                   .count();
                             ++presented;
                         }
                     },
                     Qt::DirectConnection);
    QObject::connect(server, &protoserver_t::onRequestPersistentRequest, server,
                     [server](QJsonObject const &packet) {
                         server->eventPublish(
                             QJsonObject{{QStringLiteral("topic"), STATUS_DB_PERSISTENT},
                                         {QStringLiteral("payload"), packet.value(QStringLiteral("payload"))},
                                         {QStringLiteral("destination"), packet.value(QStringLiteral("sender"))}},
                             comunication::utility::QOS_2, false);
                     },
                     Qt::DirectConnection);
    std::atomic<bool> serverReady{false};
    QObject::connect(server, &protoserver_t::onClientReady, server, [&] { serverReady = true; },
                     Qt::DirectConnection);
    QMetaObject::invokeMethod(server, [server] { server->connect(); }, Qt::QueuedConnection);
    std::atomic<bool> serverSubscribed{false};
    QTimer probe;
    probe.moveToThread(&panel);
    QMetaObject::invokeMethod(&probe, [&] {
        QObject::connect(&probe, &QTimer::timeout, &probe, [&] { serverSubscribed = allSubscribed(*server); });
        probe.start(5);
    });
    if (!waitFor([&] { return serverSubscribed.load(); }, 10000)) {
        std::fprintf(stderr, "the server did not subscribe\n");
        return 1;
    }
    QMetaObject::invokeMethod(&probe, [&] { probe.stop(); }, Qt::BlockingQueuedConnection);

    protoclient_t client(QStringLiteral("bench"), settings, QStringLiteral("bench-cli"), false);
    client.connect();
    if (!waitFor([&] { return serverReady.load() && client.getServerId() == QLatin1String("bench-srv"); }, 10000)) {
        std::fprintf(stderr, "the client found no master\n");
        return 1;
    }

    Clock::time_point answered;
    int answers = 0;
    QObject::connect(&client, &protobase_t::onDatabasePersistentStatus, [&](QJsonObject) {
        answered = Clock::now();
        ++answers;
    });
    const auto request = [&](int n) {
        client.publish(QJsonObject{{QStringLiteral("topic"), REQUEST_DB_PERSISTENT},
                                   {QStringLiteral("payload"), QJsonObject{{QStringLiteral("n"), n}}}});
    };

    // The idle round trip.
    std::vector<double> idle;
    for (int i = 0; i < idleRounds; ++i) {
        const int before = answers;
        const Clock::time_point sent = Clock::now();
        request(i);
        if (!waitFor([&] { return answers > before; }, 10000)) {
            std::fprintf(stderr, "no answer on the idle server\n");
            return 1;
        }
        idle.push_back(millis(answered - sent));
    }
    std::sort(idle.begin(), idle.end());
    const double idleMs = idle[idle.size() / 2];

    // The flood, and the request right behind it.
    mosquitto_lib_init();
    Flood flood;
    flood.client = mosquitto_new("bench-flood", true, &flood);
    mosquitto_username_pw_set(flood.client, qPrintable(broker.user()), qPrintable(broker.password()));
    mosquitto_connect_callback_set(flood.client, floodConnect);
    mosquitto_publish_callback_set(flood.client, floodPublished);
    if (mosquitto_connect(flood.client, qPrintable(broker.host()), broker.port(), 30) != MOSQ_ERR_SUCCESS
        || mosquitto_loop_start(flood.client) != MOSQ_ERR_SUCCESS
        || !waitFor([&] { return flood.connected.load() != 0; }, 10000) || flood.connected.load() != 1) {
        std::fprintf(stderr, "the flood peer cannot connect\n");
        return 1;
    }
    std::vector<QByteArray> topics, payloads;
    for (int n = 0; n < burst; ++n) {
        topics.push_back(presentationTopic(n));
        payloads.push_back(presentation(n));
    }
    const Clock::time_point start = Clock::now();
    for (int n = 0; n < burst; ++n) {
        const int rc = mosquitto_publish(flood.client, nullptr, topics[size_t(n)].constData(),
                                         payloads[size_t(n)].size(), payloads[size_t(n)].constData(), 2, false);
        if (rc != MOSQ_ERR_SUCCESS) {
            std::fprintf(stderr, "publish %d refused: %s\n", n, mosquitto_strerror(rc));
            return 1;
        }
    }
    // The request goes out in the middle of the burst, once the broker has
    // taken half of it.
    if (!waitFor([&] { return flood.completed.load() >= burst / 2; }, 300000)) {
        std::fprintf(stderr, "the broker did not take the burst\n");
        return 1;
    }
    const int before = answers;
    const Clock::time_point sent = Clock::now();
    request(-1);
    const bool gotAnswer = waitFor([&] { return answers > before; }, 300000);
    waitFor([&] { return flood.completed.load() >= burst; }, 300000);
    // The server has taken the burst when no presentation came for 2 s
    // (a broker that drops messages may deliver fewer).
    int taken = -1;
    Clock::time_point quiet = Clock::now();
    waitFor([&] {
        if (presented.load() != taken) {
            taken = presented.load();
            quiet = Clock::now();
        }
        return taken >= burst || Clock::now() - quiet > std::chrono::seconds(2);
    }, 300000);
    const Clock::time_point burstEnd{std::chrono::nanoseconds(flood.lastCompletedNs.load())};
    const Clock::time_point takenAll{std::chrono::nanoseconds(lastPresentedNs.load())};

    mosquitto_disconnect(flood.client);
    mosquitto_loop_stop(flood.client, false);
    mosquitto_destroy(flood.client);
    client.disconnection(false);
    QMetaObject::invokeMethod(server, [server] {
        server->disconnection(false);
        delete server;
    }, Qt::BlockingQueuedConnection);
    panel.quit();
    panel.wait();

    if (!gotAnswer) {
        std::fprintf(stderr, "the request behind the flood got no answer within 300 s\n");
        return 1;
    }
    const double afterEnd = millis(answered - burstEnd);
    std::printf("presentation_flood: %d distinct client presentations at QoS 2 through mosquitto on 127.0.0.1, "
                "one request in the middle\n",
                burst);
    std::printf("idle server     request round trip p50 %8.1f ms (%d rounds)\n", idleMs, idleRounds);
    std::printf("flood           published in %8.1f ms, taken by the server (%d) after %8.1f ms\n",
                millis(burstEnd - start), presented.load(), millis(takenAll - start));
    std::printf("request         sent after %8.1f ms, answered after %8.1f ms (%.1f ms after it was sent)\n",
                millis(sent - start), millis(answered - start), millis(answered - sent));
    std::printf("answer behind the burst's end: %+.1f ms, %.0fx the idle round trip (target: within 1000 ms)\n",
                afterEnd, millis(answered - sent) / idleMs);
    return 0;
}
