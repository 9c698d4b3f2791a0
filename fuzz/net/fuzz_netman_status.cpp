// Arbitrary status packets into NetMan's status road, in demo mode (the
// demo project of the resources; nothing is written to disk). The first
// byte picks the slot; the rest is the packet as JSON, or a payload that is
// sent on a topic picked by the second byte.
#include "NetMan.h"

#include "classlogs.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace {

const char *const Slots[] = {"onDatabasePersistentStatus", "onDatabaseRealtimeStatus",
                             "onDatabasePresenceSimulationStatus", "onDatabaseCommandStatus",
                             "onRealtimeChangeDatabase", "onPersistentChangeDatabase",
                             "onPersistentChangeStorage", "onRealtimeChangeInstallation"};
const char *const Topics[] = {"status/DB/persistent/DB", "status/DB/persistent/items/objects_list/1",
                              "status/DB/persistent/elements/objects_list/1", "status/DB/persistent/storage/guifunction",
                              "status/DB/realtime/DB", "status/DB/realtime/items/objects_list/1/value",
                              "status/DB/realtime/installation/mqtt_devices/u1", "status/DB/realtime/system",
                              "status/DB/presencesimulation/week/1/2/3", "status/DB/command"};

NetMan *manager()
{
    static int argc = 1;
    static char name[] = "fuzz_netman_status";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = nullptr;
    if (!app) {
        app = new QCoreApplication(argc, argv);
        auto *logs = utility::logs::classlogs::createInstance();
        logs->setVerbosityStdout(utility::logs::LOG_LEVEL_FATAL);
        logs->setVerbosityFile(utility::logs::LOG_LEVEL_FATAL);
        NetMan::getInstance()->initialize(NetMan::NET_MAN_MODE_OFFLINE, true, QStringLiteral("1"),
                                          QStringLiteral(":/conf/demo"), false, QString(), false, QString());
    }
    return NetMan::getInstance();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    NetMan *netman = manager();
    if (size < 2)
        return 0;
    const char *slot = Slots[data[0] % (sizeof(Slots) / sizeof(Slots[0]))];
    const char *topic = Topics[data[1] % (sizeof(Topics) / sizeof(Topics[0]))];
    const QByteArray json(reinterpret_cast<const char *>(data + 2), int(size - 2));
    const QJsonDocument document = QJsonDocument::fromJson(json);
    QJsonObject packet;
    if (document.isObject()) {
        packet = document.object();
    } else {
        packet.insert(QStringLiteral("topic"), QString::fromLatin1(topic));
        packet.insert(QStringLiteral("sender"), QStringLiteral("server@panel"));
        packet.insert(QStringLiteral("destination"), QStringLiteral("all"));
        if (document.isArray())
            packet.insert(QStringLiteral("payload"), document.array());
        else
            packet.insert(QStringLiteral("payload"), QString::fromUtf8(json));
    }
    QMetaObject::invokeMethod(netman, slot, Qt::DirectConnection, Q_ARG(QJsonObject, packet));
    // The change notices NetMan queued to itself.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    // Without an event loop deferred deletions run only when asked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
