// A value set through the panel database in client mode, carried by NetMan
// and its protocol client through a local mosquitto, applied by the panel
// simulator and back as the database's change signal: p50 and p99 over the
// round trips, beside the raw libmosquitto request/answer round trip at QoS 2
// of the same run (the two measured in alternating blocks). In both, the
// answering peer runs on the thread that waits for the answer.
//
//   bench_link_roundtrip [rounds]     (default 1000)
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "PanelSimulator.h"
#include "RawMosquittoPair.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/objects/rt_object_item_t.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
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

// NetMan on its network thread with its protocol client on a thread of its
// own, as the program runs them, linked through the broker to the panel; one
// round trip at a time. The panel answers on the bench's thread, as the plain
// pair's answerer shares its asker's thread, so that the two compare what the
// program adds and not where the peer runs.
class LinkRig
{
public:
    explicit LinkRig(MosquittoBroker &broker)
        : m_broker(broker)
    {
    }
    ~LinkRig() { stop(); }

    bool start()
    {
        const QJsonObject whole = project();
        QDir().mkpath(m_root.path() + QStringLiteral("/1"));
        QSaveFile settings(m_root.path() + QStringLiteral("/1/comunication.json"));
        if (!settings.open(QIODevice::WriteOnly))
            return false;
        settings.write(QJsonDocument(m_broker.settings(false, true, QStringLiteral("1234"))).toJson());
        if (!settings.commit())
            return false;

        m_panel = std::make_unique<PanelSimulator>(m_broker.settings(false, true, QStringLiteral("1234")));
        QString error;
        if (!m_panel->loadProject(whole.value(QStringLiteral("persistent")).toObject(),
                                  whole.value(QStringLiteral("realtime")).toObject(), &error)
            || !m_panel->start(&error)) {
            std::fprintf(stderr, "panel: %s\n", qPrintable(error));
            return false;
        }

        m_netman = NetMan::getInstance();
        m_netman->moveToThread(&m_network);
        m_network.start();
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
        bool online = false, loaded = false;
        QObject::connect(m_netman, &NetMan::connectStatusChanged, &loop, [&](int status) {
            online = status == 6;
            if (online && loaded)
                loop.exit(0);
        });
        QObject::connect(m_netman, &NetMan::reloadDb, &loop, [&] {
            loaded = true;
            if (online)
                loop.exit(0);
        });
        QMetaObject::invokeMethod(m_netman, "initialize", Qt::QueuedConnection, Q_ARG(int, NetMan::NET_MAN_MODE_CLIENT),
                                  Q_ARG(bool, false), Q_ARG(QString, QStringLiteral("1")), Q_ARG(QString, m_root.path()),
                                  Q_ARG(bool, false), Q_ARG(QString, m_broker.host()), Q_ARG(bool, true),
                                  Q_ARG(QString, QString()));
        guard.start(15000);
        if (loop.exec() != 0)
            return false;
        QObject::connect(m_netman->database->getRealtime()->getHandlerTopic(),
                         &database::realtime::rt_handler_topic_t::onRealtimeChangeItem, &m_receiver,
                         &Receiver::onRealtimeChangeItem, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        m_item = m_netman->database->getPersistent()->getData()->getItems()->list(QStringLiteral("1"));
        return m_item != nullptr;
    }

    // Sets the next value and waits for its change signal; false on timeout.
    bool round(double *latencyUs)
    {
        QEventLoop round;
        m_receiver.loop = &round;
        m_receiver.awaited = QString::number(++m_value);
        const Clock::time_point started = Clock::now();
        m_item->requestSetValue(m_receiver.awaited);
        QTimer::singleShot(5000, &round, [&round] { round.exit(1); });
        const bool ok = round.exec() == 0;
        m_receiver.loop = nullptr;
        *latencyUs = micros(m_receiver.arrived - started);
        return ok;
    }

    void stop()
    {
        if (m_netman) {
            QMetaObject::invokeMethod(m_netman, "shutdown", Qt::BlockingQueuedConnection);
            m_network.quit();
            m_network.wait();
            m_netman = nullptr;
        }
        m_panel.reset();
    }

private:
    MosquittoBroker &m_broker;
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/link-XXXXXX")};
    std::unique_ptr<PanelSimulator> m_panel;
    QThread m_network;
    NetMan *m_netman = nullptr;
    Receiver m_receiver;
    database::persistent::objects::ps_object_item_t *m_item = nullptr;
    int m_value = 0;
};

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
    LinkRig linkRig(broker);
    // The plain pair on topics of the same shape, under an installation of
    // their own, so that the panel and the link do not hear them.
    RawMosquittoPair rawRig(broker, {"forward-bridge/local/5678/raw-a/raw-b/request/DB/realtime/items/objects_list/1/value",
                                     "forward-bridge/local/5678/raw-a/raw-b/request/#",
                                     "forward-bridge/local/5678/raw-b/all/status/DB/realtime/items/objects_list/1/value",
                                     "forward-bridge/local/5678/raw-b/all/status/#"});
    if (!linkRig.start() || !rawRig.start()) {
        std::fprintf(stderr, "set-up failed\n");
        return 1;
    }
    // Both are measured in alternating blocks, so that what the machine does
    // meanwhile weighs on both alike.
    std::vector<double> linkUs, rawUs;
    linkUs.reserve(size_t(rounds));
    rawUs.reserve(size_t(rounds));
    const int blocks = 10;
    bool ok = true;
    for (int block = -1; block < blocks && ok; ++block) {
        const int count = block < 0 ? warmup : rounds / blocks + (block < rounds % blocks ? 1 : 0);
        for (int i = 0; i < count && ok; ++i) {
            double us = 0;
            ok = linkRig.round(&us);
            if (block >= 0)
                linkUs.push_back(us);
        }
        for (int i = 0; i < count && ok; ++i) {
            const QByteArray payload = QJsonDocument(QJsonObject{{QStringLiteral("d"), QJsonObject{{QStringLiteral("payload"), QString::number(i)}}}})
                                           .toJson(QJsonDocument::Compact);
            const Clock::time_point started = Clock::now();
            ok = rawRig.round(payload);
            if (block >= 0)
                rawUs.push_back(micros(Clock::now() - started));
        }
    }
    linkRig.stop();
    const Figures link = ok ? summarize(linkUs) : Figures();
    const Figures raw = ok ? summarize(rawUs) : Figures();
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
