// A value set through the panel database in client mode, carried by NetMan
// and its protocol client through a local mosquitto, applied by the panel
// simulator and back as the database's change signal: p50 and p99 over the
// round trips, beside the raw libmosquitto request/answer round trip at QoS 2
// of the same run.
//
//   bench_link_roundtrip [rounds]     (default 1000)
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "PanelSimulator.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/objects/rt_object_item_t.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <mosquitto.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures
{
    double p50us = 0;
    double p99us = 0;
    bool ok = false;
};

Figures summarize(std::vector<double> latenciesUs)
{
    Figures f;
    if (latenciesUs.empty())
        return f;
    std::sort(latenciesUs.begin(), latenciesUs.end());
    auto at = [&](double q) { return latenciesUs[std::min(latenciesUs.size() - 1, size_t(q * latenciesUs.size()))]; };
    f.p50us = at(0.50);
    f.p99us = at(0.99);
    f.ok = true;
    return f;
}

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

QJsonObject project()
{
    QJsonObject items;
    QJsonObject values;
    for (int i = 1; i <= 20; ++i) {
        items.insert(QString::number(i), QJsonObject{{QStringLiteral("name"), QStringLiteral("Datapoint %1").arg(i)},
                                                     {QStringLiteral("type"), QStringLiteral("dtp_5")},
                                                     {QStringLiteral("typeformat"), QStringLiteral("001")}});
        values.insert(QString::number(i), QJsonObject{{QStringLiteral("value"), QStringLiteral("0")}});
    }
    return QJsonObject{
        {QStringLiteral("persistent"),
         QJsonObject{{QStringLiteral("versions"), QJsonObject{{QStringLiteral("database"), QStringLiteral("2.1.0")},
                                                              {QStringLiteral("comunication"), QStringLiteral("1.1.3")}}},
                     {QStringLiteral("items"), QJsonObject{{QStringLiteral("objects_list"), items}}},
                     {QStringLiteral("drivers"), QJsonObject{{QStringLiteral("knx_mode"), QStringLiteral("baos")}}}}},
        {QStringLiteral("realtime"),
         QJsonObject{{QStringLiteral("items"), QJsonObject{{QStringLiteral("objects_list"), values}}},
                     {QStringLiteral("installation"), QJsonObject{{QStringLiteral("installation_id"), QStringLiteral("1234")}}}}}};
}

// Receives the realtime item changes on the bench's thread, as a store does.
class Receiver : public QObject
{
public:
    QString awaited;
    QEventLoop *loop = nullptr;
    Clock::time_point arrived;

    void onRealtimeChangeItem(QJsonObject packet, QString key)
    {
        if (key != QLatin1String("1") || packet.value(QStringLiteral("payload")).toString() != awaited || !loop)
            return;
        arrived = Clock::now();
        loop->quit();
    }
};

// ---- the link -------------------------------------------------------------------

Figures runLink(MosquittoBroker &broker, int rounds, int warmup)
{
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/link-XXXXXX"));
    const QJsonObject whole = project();
    {
        QDir().mkpath(root.path() + QStringLiteral("/1"));
        QSaveFile settings(root.path() + QStringLiteral("/1/comunication.json"));
        if (!settings.open(QIODevice::WriteOnly))
            return Figures();
        settings.write(QJsonDocument(broker.settings(false, true, QStringLiteral("1234"))).toJson());
        if (!settings.commit())
            return Figures();
    }

    // The panel on a thread of its own.
    QThread panelThread;
    QObject anchor;
    anchor.moveToThread(&panelThread);
    panelThread.start();
    PanelSimulator *panel = nullptr;
    bool panelUp = false;
    QMetaObject::invokeMethod(&anchor, [&] {
        panel = new PanelSimulator(broker.settings(false, true, QStringLiteral("1234")));
        QString error;
        panelUp = panel->loadProject(whole.value(QStringLiteral("persistent")).toObject(),
                                     whole.value(QStringLiteral("realtime")).toObject(), &error)
            && panel->start(&error);
        if (!panelUp)
            std::fprintf(stderr, "panel: %s\n", qPrintable(error));
    }, Qt::BlockingQueuedConnection);
    const auto stopPanel = [&] {
        QMetaObject::invokeMethod(&anchor, [&] { delete panel; }, Qt::BlockingQueuedConnection);
        panelThread.quit();
        panelThread.wait();
    };
    if (!panelUp) {
        stopPanel();
        return Figures();
    }

    // NetMan on its network thread, as the program runs it.
    NetMan *netman = NetMan::getInstance();
    QThread network;
    netman->moveToThread(&network);
    network.start();
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    bool online = false, loaded = false;
    QObject::connect(netman, &NetMan::connectStatusChanged, &loop, [&](int status) {
        online = status == 6;
        if (online && loaded)
            loop.exit(0);
    });
    QObject::connect(netman, &NetMan::reloadDb, &loop, [&] {
        loaded = true;
        if (online)
            loop.exit(0);
    });
    QMetaObject::invokeMethod(netman, "initialize", Qt::QueuedConnection, Q_ARG(int, NetMan::NET_MAN_MODE_CLIENT),
                              Q_ARG(bool, false), Q_ARG(QString, QStringLiteral("1")), Q_ARG(QString, root.path()),
                              Q_ARG(bool, false), Q_ARG(QString, broker.host()), Q_ARG(bool, true),
                              Q_ARG(QString, QString()));
    guard.start(15000);
    const bool ready = loop.exec() == 0;
    guard.stop();

    Figures figures;
    if (ready) {
        Receiver receiver;
        QObject::connect(netman->database->getRealtime()->getHandlerTopic(),
                         &database::realtime::rt_handler_topic_t::onRealtimeChangeItem, &receiver,
                         &Receiver::onRealtimeChangeItem, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        auto *item = netman->database->getPersistent()->getData()->getItems()->list(QStringLiteral("1"));
        std::vector<double> latencies;
        latencies.reserve(size_t(rounds));
        bool failed = false;
        for (int i = 0; i < warmup + rounds && !failed; ++i) {
            QEventLoop round;
            receiver.loop = &round;
            receiver.awaited = QString::number(i + 1);
            const Clock::time_point started = Clock::now();
            item->requestSetValue(receiver.awaited);
            QTimer::singleShot(5000, &round, [&round] { round.exit(1); });
            failed = round.exec() != 0;
            receiver.loop = nullptr;
            if (i >= warmup)
                latencies.push_back(micros(receiver.arrived - started));
        }
        if (!failed)
            figures = summarize(latencies);
    }
    QMetaObject::invokeMethod(netman, "shutdown", Qt::BlockingQueuedConnection);
    network.quit();
    network.wait();
    stopPanel();
    return figures;
}

// ---- raw libmosquitto -----------------------------------------------------------

struct RawState
{
    mosquitto *asker = nullptr;
    mosquitto *answerer = nullptr;
    int subscribed = 0;
    int connected = 0;
    bool answered = false;
};

void rawConnect(mosquitto *, void *obj, int rc)
{
    if (rc == 0)
        ++static_cast<RawState *>(obj)->connected;
}

void rawSubscribe(mosquitto *, void *obj, int, int, const int *)
{
    ++static_cast<RawState *>(obj)->subscribed;
}

void rawAnswer(mosquitto *, void *obj, const mosquitto_message *)
{
    static_cast<RawState *>(obj)->answered = true;
}

void rawRequest(mosquitto *, void *obj, const mosquitto_message *message)
{
    auto *state = static_cast<RawState *>(obj);
    mosquitto_publish(state->answerer, nullptr, "forward-bridge/local/1234/raw-b/all/status/DB/realtime/items/objects_list/1/value",
                      message->payloadlen, message->payload, 2, false);
}

bool pump(RawState &state, int timeoutMs)
{
    mosquitto *clients[2] = {state.asker, state.answerer};
    pollfd fds[2];
    for (int i = 0; i < 2; ++i) {
        fds[i].fd = mosquitto_socket(clients[i]);
        fds[i].events = POLLIN | (mosquitto_want_write(clients[i]) ? POLLOUT : 0);
        fds[i].revents = 0;
    }
    if (::poll(fds, 2, timeoutMs) < 0)
        return false;
    for (int i = 0; i < 2; ++i) {
        if (fds[i].revents & POLLIN && mosquitto_loop_read(clients[i], 1) != MOSQ_ERR_SUCCESS)
            return false;
        if (fds[i].revents & POLLOUT && mosquitto_loop_write(clients[i], 1) != MOSQ_ERR_SUCCESS)
            return false;
    }
    return true;
}

Figures runRaw(const MosquittoBroker &broker, int rounds, int warmup)
{
    mosquitto_lib_init();
    RawState state;
    state.asker = mosquitto_new("raw-a", true, &state);
    state.answerer = mosquitto_new("raw-b", true, &state);
    Figures none;
    for (mosquitto *m : {state.asker, state.answerer}) {
        mosquitto_username_pw_set(m, broker.user().toUtf8().constData(), broker.password().toUtf8().constData());
        mosquitto_int_option(m, MOSQ_OPT_TCP_NODELAY, 1);
        mosquitto_connect_callback_set(m, rawConnect);
        mosquitto_subscribe_callback_set(m, rawSubscribe);
        if (mosquitto_connect(m, "127.0.0.1", broker.port(), 30) != MOSQ_ERR_SUCCESS)
            return none;
    }
    mosquitto_message_callback_set(state.asker, rawAnswer);
    mosquitto_message_callback_set(state.answerer, rawRequest);
    QElapsedTimer guard;
    guard.start();
    while (state.connected < 2 && guard.elapsed() < 10000)
        pump(state, 50);
    mosquitto_subscribe(state.asker, nullptr, "forward-bridge/local/1234/raw-b/all/status/#", 2);
    mosquitto_subscribe(state.answerer, nullptr, "forward-bridge/local/1234/raw-a/raw-b/request/#", 2);
    while (state.subscribed < 2 && guard.elapsed() < 10000)
        pump(state, 50);
    if (state.subscribed < 2)
        return none;

    std::vector<double> latencies;
    latencies.reserve(size_t(rounds));
    for (int i = 0; i < warmup + rounds; ++i) {
        const QByteArray payload =
            QJsonDocument(QJsonObject{{QStringLiteral("d"), QJsonObject{{QStringLiteral("payload"), QString::number(i)}}}})
                .toJson(QJsonDocument::Compact);
        const Clock::time_point started = Clock::now();
        state.answered = false;
        mosquitto_publish(state.asker, nullptr, "forward-bridge/local/1234/raw-a/raw-b/request/DB/realtime/items/objects_list/1/value",
                          payload.size(), payload.constData(), 2, false);
        while (!state.answered) {
            if (!pump(state, 1000))
                return none;
        }
        if (i >= warmup)
            latencies.push_back(micros(Clock::now() - started));
    }
    for (mosquitto *m : {state.asker, state.answerer}) {
        mosquitto_disconnect(m);
        mosquitto_destroy(m);
    }
    return summarize(latencies);
}

void print(const char *name, const Figures &f)
{
    std::printf("%-6s p50 %9.1f us   p99 %9.1f us\n", name, f.p50us, f.p99us);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(10, QByteArray(argv[1]).toInt()) : 1000;
    const int warmup = 50;
    auto *logs = utility::logs::classlogs::createInstance();
    logs->setVerbosityStdout(utility::logs::LOG_LEVEL_FATAL);

    MosquittoBroker broker;
    QString error;
    if (!broker.start(&error)) {
        std::fprintf(stderr, "broker: %s\n", qPrintable(error));
        return 1;
    }
    const Figures link = runLink(broker, rounds, warmup);
    const Figures raw = runRaw(broker, rounds, warmup);
    if (!link.ok || !raw.ok) {
        std::fprintf(stderr, "round trips failed (link %d, raw %d)\n", link.ok, raw.ok);
        return 1;
    }
    std::printf("%d round trips (set value -> panel -> change signal), QoS 2\n", rounds);
    print("link", link);
    print("raw", raw);
    std::printf("ratio  p50 %.2fx   p99 %.2fx   (target: within 2x)\n", link.p50us / raw.p50us, link.p99us / raw.p99us);
    logs->stopLogging();
    return 0;
}
