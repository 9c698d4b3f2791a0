/*
 * Turns a packet and the path it was applied under into Qt signals, so that receivers connect to
 * the kind of change they need. The signals carry the packet, some also a key, but not the path
 * itself. The change has to be in the local copy before notify() is called, since a directly
 * connected receiver runs inside that call and may read the copy at once.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace database {
namespace realtime {

// Change notifier of the realtime part: after a status has changed the
// local copy, emits onRealtimeUpdatedSomething and then the signal named
// after what changed (with the record key for one record).
class rt_handler_topic_t : public QObject
{
    Q_OBJECT

public:
    // A parent, when given, owns the notifier and deletes it; without one the creator has to. An
    // object with a parent cannot be moved to another thread on its own.
    explicit rt_handler_topic_t(QObject *parent = nullptr);
    ~rt_handler_topic_t() override;

    // Emits the signals of an applied packet whose path (below
    // "status/DB/realtime") is `path`.
    void notify(const QJsonObject &packet, const QStringList &path);

signals:
    // Has no key, so a receiver that must know which record changed needs one of the keyed signals
    // below.
    void onRealtimeUpdatedSomething(const QJsonObject &packet);
    void onRealtimeChangeDatabase(const QJsonObject &packet);
    void onRealtimeChangeAstronomical(const QJsonObject &packet);
    void onRealtimeChangeStorage(const QJsonObject &packet);
    void onRealtimeChangeInstallation(const QJsonObject &packet);
    // Both argument types are built into Qt's meta type system, so queued connections to another
    // thread work without registering them. A slot that takes the packet alone can be connected
    // too, as Qt drops trailing arguments.
    void onRealtimeChangeInstallationMqttDevice(const QJsonObject &packet, const QString &key);
    void onRealtimeChangePresenceSimulation(const QJsonObject &packet);
    void onRealtimeChangeSystemDateTime(const QJsonObject &packet);
    void onRealtimeChangeSystemConnections(const QJsonObject &packet);
    void onRealtimeChangeItems(const QJsonObject &packet);
    void onRealtimeChangeItem(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeNotify(const QJsonObject &packet);
    void onRealtimeChangeUserNotify(const QJsonObject &packet);
    void onRealtimeChangeSystemNotify(const QJsonObject &packet);
    void onRealtimeChangeUserNotifyObjects(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeSystemNotifyObjects(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeRules(const QJsonObject &packet);
    void onRealtimeChangeRulesObjects(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeScenary(const QJsonObject &packet);
    void onRealtimeChangeScenaryObjects(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeSmartButton(const QJsonObject &packet);
    void onRealtimeChangeSchedulers(const QJsonObject &packet);
    void onRealtimeChangeScheduler(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeThermos(const QJsonObject &packet);
    void onRealtimeChangeThermo(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeDrivers(const QJsonObject &packet);
    void onRealtimeChangeDriversKnxMode(const QJsonObject &packet);
    void onRealtimeChangeDriversInternal(const QJsonObject &packet);
    void onRealtimeChangeDriversInternalSensors(const QJsonObject &packet);
    void onRealtimeChangeDriversKnx(const QJsonObject &packet);
    void onRealtimeChangeDriverStatusKnx(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeDriverStatusInfoKnx(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeDriverInterfacesKnx(const QJsonObject &packet);
    void onRealtimeChangeDriversBaos(const QJsonObject &packet);
    void onRealtimeChangeDriverStatusBaos(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeDriverStatusInfoBaos(const QJsonObject &packet, const QString &key);
    void onRealtimeChangeDriverInterfacesBaos(const QJsonObject &packet);

private:
    // Takes the same two arguments as notify() and likewise returns nothing.
    void notifyDrivers(const QJsonObject &packet, const QStringList &path);
};

} // namespace realtime
} // namespace database
