// Request/answer round trips at QoS 2 through a local mosquitto: two raw
// libmosquitto clients on one poll() loop, two endpoints of the protocol
// engine, and the client and server roles (a database request and its
// status), in the same run. Prints p50/p99 latency, messages per second and
// the ratios to the raw round trip.
#include "BenchEndpoint.h"
#include "MosquittoBroker.h"
#include "RawMosquittoPair.h"

#include "classlogs.h"
#include "classsubscribe.h"
#include "protoclient_t.h"
#include "protoserver_t.h"
#include "topicdefine.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The result of one run. A failed run returns it as constructed, with zeros and ok false, so ok
// has to be checked before dividing by a figure.
struct Figures
{
    double p50us = 0;
    double p99us = 0;
    double messagesPerSecond = 0;
    bool ok = false;
};

// Takes the latencies by value because it sorts them. No samples or no elapsed time gives figures
// that are not ok; the early return also keeps size() - 1 below from wrapping around.
Figures summarize(std::vector<double> latenciesUs, double seconds)
{
    Figures f;
    if (latenciesUs.empty() || seconds <= 0)
        return f;
    std::sort(latenciesUs.begin(), latenciesUs.end());
    auto at = [&](double q) {
        // Picks a measured value without interpolation: of 10000 sorted samples p50 is index 5000
        // and p99 index 9900; of 10 samples p99 is index 9.
        return latenciesUs[std::min(latenciesUs.size() - 1, size_t(q * latenciesUs.size()))];
    };
    f.p50us = at(0.50);
    f.p99us = at(0.99);
    // 10000 rounds in 5 seconds make 4000 messages per second.
    f.messagesPerSecond = 2.0 * latenciesUs.size() / seconds; // request + answer
    f.ok = true;
    return f;
}

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// ---- the engine ---------------------------------------------------------------

Figures runEngine(MosquittoBroker const &broker, int rounds, int warmup)
{
    const QJsonObject settings = broker.settings(false, true, QStringLiteral("1234"));
    BenchEndpoint asker(settings, QStringLiteral("bench-a"));
    BenchEndpoint answerer(settings, QStringLiteral("bench-b"));
    // With the placeholders filled in, a request from bench-a has to arrive as
    // local/1234/bench-a/bench-b/request, the topic the answerer subscribes to below. The answer
    // works the same way with the two names swapped.
    const QString request = QStringLiteral("local/@installation_id/@sender/bench-b/request");
    const QString answer = QStringLiteral("local/@installation_id/@sender/bench-a/answer");

    QEventLoop loop;
    int acks = 0;
    // Set-up ends with the second acknowledgement, one for each endpoint. Sending earlier could
    // lose the first request or its answer, and the run would then stand still.
    auto countAck = [&](QString) {
        if (++acks == 2)
            loop.quit();
    };
    QObject::connect(&asker, &BenchEndpoint::subscribed, countAck);
    QObject::connect(&answerer, &BenchEndpoint::subscribed, countAck);
    int connected = 0;
    // Nobody subscribes until both endpoints are connected. A refused connection ends the set-up
    // with 1, and the caller gets figures that are not ok.
    auto onConnected = [&](int rc, int) {
        if (rc != 0)
            loop.exit(1);
        else if (++connected == 2) {
            asker.subscribe(QStringLiteral("local/1234/bench-b/bench-a/answer"), comunication::utility::QOS_2);
            answerer.subscribe(QStringLiteral("local/1234/bench-a/bench-b/request"), comunication::utility::QOS_2);
        }
    };
    QObject::connect(&asker, &comunication::protobase_t::onBrokerConnection, onConnected);
    QObject::connect(&answerer, &comunication::protobase_t::onBrokerConnection, onConnected);
    QTimer setupGuard;
    setupGuard.setSingleShot(true);
    QObject::connect(&setupGuard, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    setupGuard.start(10000);
    asker.connect();
    answerer.connect();
    const int setup = loop.exec();
    setupGuard.stop();
    if (setup != 0)
        return Figures();

    // Echoes the payload from inside the signal, so the answerer adds no turn of the event loop of
    // its own.
    QObject::connect(&answerer, &BenchEndpoint::received,
                     [&](QString, QString, QJsonValue payload) {
                         answerer.publish(answer, payload, comunication::utility::QOS_2, false);
                     });
    std::vector<double> latencies;
    latencies.reserve(size_t(rounds));
    int sent = 0;
    Clock::time_point started, runStart;
    // One request is under way at a time, so a single start time is enough. When an answer
    // arrives, sent is the number of its round, counted from 1.
    auto sendNext = [&] {
        started = Clock::now();
        asker.publish(request, QJsonObject{{QStringLiteral("n"), sent}}, comunication::utility::QOS_2,
                      false);
        ++sent;
    };
    QObject::connect(&asker, &BenchEndpoint::received, [&](QString, QString, QJsonValue) {
        const Clock::time_point now = Clock::now();
        // With a warm-up of 500, answers 1 to 500 are dropped, the 500th starts the clock of the
        // run, and answers 501 to 10500 are the 10000 samples. Without a warm-up the start time
        // set before the first request stays in force.
        if (sent > warmup)
            latencies.push_back(micros(now - started));
        if (sent == warmup)
            runStart = now;
        if (sent < warmup + rounds)
            sendNext();
        else
            loop.quit();
    });
    // Ends a run that stalls because a message went missing, after ten minutes. The timer belongs
    // to loop and lapses when the function returns.
    QTimer::singleShot(600000, &loop, [&] { loop.exit(1); });
    runStart = Clock::now();
    sendNext();
    if (loop.exec() != 0)
        return Figures();
    const double seconds = std::chrono::duration<double>(Clock::now() - runStart).count();
    asker.disconnection(false);
    answerer.disconnection(false);
    return summarize(latencies, seconds);
}

// ---- the client and server roles ----------------------------------------------------

bool allSubscribed(comunication::protobase_t const &endpoint)
{
    const auto &book = endpoint.getMessages()->getSubscriptions();
    for (const auto *record : book) {
        if (record->getState() != comunication::utility::STATE_ACKNOWLEDGED)
            return false;
    }
    // An empty book means that nothing has been subscribed yet, not that all is done; the server
    // is in that state until it has connected.
    return !book.isEmpty();
}

Figures runRoles(MosquittoBroker const &broker, int rounds, int warmup)
{
    using namespace comunication;
    const QJsonObject settings = broker.settings(false, true, QStringLiteral("1234"));
    protoserver_t server(QStringLiteral("bench"), settings, true, QStringLiteral("bench-srv"), false);
    protoclient_t client(QStringLiteral("bench"), settings, QStringLiteral("bench-cli"), false);

    // Set-up: the server is master and subscribed, the client follows it and
    // has announced itself ready.
    QEventLoop loop;
    QTimer poll;
    // The same loop waits twice: first this poll ends it once the server's subscriptions are
    // acknowledged, then onClientReady ends it for the client. The guard's ten seconds cover both
    // waits together.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (allSubscribed(server))
            loop.quit();
    });
    QObject::connect(&server, &protoserver_t::onClientReady, &loop, [&] { loop.quit(); });
    QTimer setupGuard;
    setupGuard.setSingleShot(true);
    QObject::connect(&setupGuard, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    setupGuard.start(10000);
    poll.start(5);
    server.connect();
    if (loop.exec() != 0)
        return Figures();
    // The server stays subscribed, so a poll still running would end the second wait at its next
    // tick, before the client is ready.
    poll.stop();
    client.connect();
    if (loop.exec() != 0 || client.getServerId() != QLatin1String("bench-srv"))
        return Figures();
    setupGuard.stop();

    const QString statusTopic = STATUS_DB_PERSISTENT;
    // Plays the database: sends the request's payload back as the status, addressed to the sender
    // named in the packet.
    QObject::connect(&server, &protoserver_t::onRequestPersistentRequest, [&](QJsonObject const &packet) {
        server.eventPublish(QJsonObject{{QStringLiteral("topic"), statusTopic},
                                        {QStringLiteral("payload"), packet.value(QStringLiteral("payload"))},
                                        {QStringLiteral("destination"), packet.value(QStringLiteral("sender"))}},
                            comunication::utility::QOS_2, false);
    });
    std::vector<double> latencies;
    latencies.reserve(size_t(rounds));
    int sent = 0;
    Clock::time_point started, runStart;
    auto sendNext = [&] {
        started = Clock::now();
        client.publish(QJsonObject{{QStringLiteral("topic"), REQUEST_DB_PERSISTENT},
                                   {QStringLiteral("payload"), QJsonObject{{QStringLiteral("n"), sent}}}});
        ++sent;
    };
    // Counts rounds and warm-up as runEngine() does, so the two results can be compared.
    QObject::connect(&client, &protobase_t::onDatabasePersistentStatus, [&](QJsonObject) {
        const Clock::time_point now = Clock::now();
        if (sent > warmup)
            latencies.push_back(micros(now - started));
        if (sent == warmup)
            runStart = now;
        if (sent < warmup + rounds)
            sendNext();
        else
            loop.quit();
    });
    QTimer::singleShot(600000, &loop, [&] { loop.exit(1); });
    runStart = Clock::now();
    sendNext();
    if (loop.exec() != 0)
        return Figures();
    const double seconds = std::chrono::duration<double>(Clock::now() - runStart).count();
    client.disconnection(false);
    server.disconnection(false);
    return summarize(latencies, seconds);
}

// ---- raw libmosquitto --------------------------------------------------------

Figures runRaw(MosquittoBroker const &broker, int rounds, int warmup)
{
    // The very topics the engine's endpoints use, so the broker routes the same strings in both
    // runs.
    RawMosquittoPair pair(broker, {"local/1234/bench-a/bench-b/request", "local/1234/bench-a/bench-b/request",
                                   "local/1234/bench-b/bench-a/answer", "local/1234/bench-b/bench-a/answer"});
    if (!pair.start())
        return Figures();
    std::vector<double> latencies;
    latencies.reserve(size_t(rounds));
    Clock::time_point runStart = Clock::now();
    for (int i = 0; i < warmup + rounds; ++i) {
        if (i == warmup)
            runStart = Clock::now();
        // Built before the latency clock starts, so a sample holds the round trip alone; the
        // seconds of the whole run do include it.
        const QByteArray payload =
            QJsonDocument(QJsonObject{{QStringLiteral("d"), QJsonObject{{QStringLiteral("n"), i}}}})
                .toJson(QJsonDocument::Compact);
        const Clock::time_point started = Clock::now();
        if (!pair.round(payload))
            return Figures();
        if (i >= warmup)
            latencies.push_back(micros(Clock::now() - started));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - runStart).count();
    return summarize(latencies, seconds);
}

void print(char const *name, Figures const &f)
{
    std::printf("%-8s p50 %8.1f us   p99 %8.1f us   %10.0f messages/s\n", name, f.p50us, f.p99us,
                f.messagesPerSecond);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::utility::logs::classlogs::createInstance()->setVerbosityStdout(qEnvironmentVariableIntValue("BENCH_LOG_LEVEL"));
    // At least one round: text that is not a number reads as 0 and becomes 1.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    // A tenth of the rounds, at most 500: 2000 rounds give 200, 10000 give 500, and fewer than 10
    // give none.
    const int warmup = std::min(500, rounds / 10);

    MosquittoBroker broker;
    QString error;
    if (!broker.start(&error)) {
        std::fprintf(stderr, "broker: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("mqtt_roundtrip: %d request/answer round trips at QoS 2 through mosquitto on "
                "127.0.0.1\n",
                rounds);
    const Figures raw = runRaw(broker, rounds, warmup);
    const Figures engine = runEngine(broker, rounds, warmup);
    const Figures roles = runRoles(broker, rounds, warmup);
    // The ratios below divide by these figures, and a failed run holds zeros.
    if (!raw.ok || !engine.ok || !roles.ok) {
        std::fprintf(stderr, "run failed (raw %d, engine %d, roles %d)\n", raw.ok, engine.ok, roles.ok);
        return 1;
    }
    print("raw", raw);
    print("engine", engine);
    print("roles", roles);
    // Throughput is divided the other way round, raw by engine, so that above 1 means slower than
    // raw in each column. The targets are printed for the reader and do not affect the exit
    // status.
    std::printf("ratio engine/raw: p50 %.2fx   p99 %.2fx   throughput %.2fx (target: within 1.30x)\n",
                engine.p50us / raw.p50us, engine.p99us / raw.p99us,
                raw.messagesPerSecond / engine.messagesPerSecond);
    std::printf("ratio roles/raw:  p50 %.2fx   p99 %.2fx   throughput %.2fx (target: within 1.50x)\n",
                roles.p50us / raw.p50us, roles.p99us / raw.p99us,
                raw.messagesPerSecond / roles.messagesPerSecond);
    return 0;
}
