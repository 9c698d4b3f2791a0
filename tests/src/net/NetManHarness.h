#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

class NetMan;

// Drives the NetMan singleton as the application core does: NetMan moves to
// a network thread of its own and is reached only through queued signals
// (shutdown through a blocking queued one). NetMan's signals come back
// queued and are re-emitted here on the test's thread under their own
// names, so QSignalSpy can watch them as the application core receives
// them; `events` keeps their order ("netmanStatusChanged 2", ...).
class NetManHarness : public QObject
{
    Q_OBJECT

public:
    NetManHarness();
    ~NetManHarness() override;

    NetMan *netman() const;
    // Runs a function on the network thread and waits for it.
    void onNetworkThread(const std::function<void()> &function);
    // Lets queued work on the network thread and here run, without waiting
    // for a time: three times back and forth, for work that goes from one
    // thread to the other and back.
    void settle();

    QStringList events;
    // The events of one signal name, with their first argument.
    QStringList eventsOf(const QString &name) const;

    // Writes a "comunication.json" for a panel folder.
    static bool writeSettings(const QString &folder, const QJsonObject &settings);

signals:
    // Towards NetMan, as the application core's and the database manager's.
    void net_initialize(int mode, bool demo, QString index, QString configRootPath,
                        bool offline_mode_prog_avail, QString host_address, bool local_mode,
                        QString cloud_url);
    void net_uninitialize();
    void net_reinitialize();
    void net_shutdown();
    void appGuiStatusChanged(int status);
    void requestDownloadOfflineProg();
    void requestWaitForDischargeOfflineProgData();
    void dbRequestPauseConnection();
    void dbRequestResumeConnection();

    // NetMan's signals, as received here.
    void netManSystemMsg(int level, int error_code, QString error_description);
    void reload_realtime_notification();
    void reloadDb();
    void netmanStatusChanged(int status);
    void connectStatusChanged(int status);
    void processStorageChanged(QString prefix, QJsonObject payload);
    void processRtUsersChanged(QJsonObject users);
    void processRtUserChanged(QString key, QJsonObject user);
    void processRtInstallationIdChanged(QString id);
    void processRtInstallationDescriptionChanged(QString description);
    void processRtInstallationCloudEnabledChanged(bool enabled);
    void processRtInstallationCloudTokenChanged(QString token);
    void processVersionCore(QString version);
    void processOfflineProgFlagChanged(bool available);
    void processOfflineProgPrompt();
    void processOfflineProgDownloadSuccess();
    void processOfflineProgDischargeSuccess();
    void processGeneralChanged();
    void processPresenceSimulationChanged(QJsonObject presencesimulation);
    void processRtPresenceSimulationChanged(QJsonObject presencesimulation);
    void processPresenceSimulationDataChanged();
    void processPresenceSimulationError(int error, QString message);
    void processRtSystemDateTime(QDateTime datetime);
    void migrationStarted(QString type, QString version_from, QString version_to);
    void migrationFinished(QString type, QString version_from, QString version_to, int error);
    void onPublish(QJsonObject _packet);
    void eventconnect(QString _clientid, bool async);
    void eventdisconnection(bool _sendLastWill);
    void timer_start_load_gui_start();
    void timer_start_load_gui_stop();
    void timer_disconnection_start();
    void timer_disconnection_stop();

private slots:
    void note();

private:
    QThread m_network;
};
