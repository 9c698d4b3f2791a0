/*
 * Reports changes of the persistent data as Qt signals of differing detail: one for any change,
 * others for a section or list, and others for a single record or setting. A caller passes the
 * packet and its split path to notify, which picks the signals through two private helpers.
 * Signals with a key argument name the record that changed, so a listener need not search the
 * packet.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace database {
namespace persistent {

// Change notifier of the persistent part: after a status has changed the
// local copy, emits onPersistentUpdatedSomething and then the signal named
// after what changed (with the record key for one record).
class ps_handler_topic_t : public QObject
{
    Q_OBJECT

public:
    explicit ps_handler_topic_t(QObject *parent = nullptr);
    ~ps_handler_topic_t() override;

    // Emits the signals of an applied packet whose path (below
    // "status/DB/persistent") is `path`.
    void notify(const QJsonObject &packet, const QStringList &path);

signals:
    void onPersistentUpdatedSomething(const QJsonObject &packet);
    void onPersistentChangeDatabase(const QJsonObject &packet);
    void onPersistentConsistencyInRun(bool status);
    // This and the next five signals cover their section at any depth; a listener has to look into
    // the packet to see which value changed.
    void onPersistentChangeGeneral(const QJsonObject &packet);
    void onPersistentChangeInformation(const QJsonObject &packet);
    void onPersistentChangeVersions(const QJsonObject &packet);
    void onPersistentChangeStorage(const QJsonObject &packet);
    void onPersistentChangePresenceSimulation(const QJsonObject &packet);
    // Sent for the list as a whole. When the whole elements section is replaced, the page stack
    // and options signals follow it.
    void onPersistentChangeElements(const QJsonObject &packet);
    // Also sent when only a field inside the record changed, with the key of the record and not
    // the field.
    void onPersistentChangeElement(const QJsonObject &packet, const QString &key);
    void onPersistentChangePageStack(const QJsonObject &packet);
    void onPersistentChangeOptions(const QJsonObject &packet);
    void onPersistentChangeItems(const QJsonObject &packet);
    void onPersistentChangeItem(const QJsonObject &packet, const QString &key);
    void onPersistentChangeUsers(const QJsonObject &packet);
    void onPersistentChangeUser(const QJsonObject &packet, const QString &key);
    void onPersistentChangeRules(const QJsonObject &packet);
    // Replaces the list signal for this setting, so a listener of onPersistentChangeRules alone
    // does not hear of it.
    void onPersistentChangeRulesEnabled(const QJsonObject &packet);
    void onPersistentChangeRulesObjects(const QJsonObject &packet, const QString &key);
    // Fallback of its section: sent for the whole table, for either list as a whole and for paths
    // that no other notify signal matches.
    void onPersistentChangeNotify(const QJsonObject &packet);
    void onPersistentChangeNotifySMTP(const QJsonObject &packet);
    void onPersistentChangeNotifyEnabled(const QJsonObject &packet);
    void onPersistentChangeNotifySoundLen(const QJsonObject &packet);
    void onPersistentChangeNotifyObjects(const QJsonObject &packet, const QString &key);
    void onPersistentChangeNotifyEmail(const QJsonObject &packet, const QString &key);
    void onPersistentChangeScenary(const QJsonObject &packet);
    void onPersistentChangeScenaryEnabled(const QJsonObject &packet);
    void onPersistentChangeScenaryObjects(const QJsonObject &packet, const QString &key);
    void onPersistentChangeSmartButton(const QJsonObject &packet);
    void onPersistentChangeSchedulers(const QJsonObject &packet);
    void onPersistentChangeScheduler(const QJsonObject &packet, const QString &key);
    void onPersistentChangeSchedulersEnabled(const QJsonObject &packet);
    void onPersistentChangeThermos(const QJsonObject &packet);
    void onPersistentChangeThermo(const QJsonObject &packet, const QString &key);
    // Sent for the whole section, for knx_mode and for a driver name that has no signal of its
    // own.
    void onPersistentChangeDrivers(const QJsonObject &packet);
    void onPersistentChangeDriversInternal(const QJsonObject &packet);
    void onPersistentChangeDriversInternalSensors(const QJsonObject &packet);
    void onPersistentChangeDriversKnx(const QJsonObject &packet);
    // The key is the fourth path part, the one after "bus"; deeper changes in that bus arrive here
    // too.
    void onPersistentChangeDriverKnxBus(const QJsonObject &packet, const QString &key);
    void onPersistentChangeDriversKnxEnabled(const QJsonObject &packet);
    void onPersistentChangeDriversBaos(const QJsonObject &packet);
    void onPersistentChangeDriverBaosBus(const QJsonObject &packet, const QString &key);
    void onPersistentChangeDriversBaosEnabled(const QJsonObject &packet);
    void onPersistentChangeDriversClock(const QJsonObject &packet);

private:
    // Both helpers expect a path with at least one part, which notify checks before it calls them.
    void notifyTable(const QJsonObject &packet, const QStringList &path);
    void notifyDrivers(const QJsonObject &packet, const QStringList &path);
};

} // namespace persistent
} // namespace database
