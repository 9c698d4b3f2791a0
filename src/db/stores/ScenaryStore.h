#pragma once

#include "DatabaseLink.h"

#include "persistent/dbs/ps_scenary_t.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class DbMan;
class QTimer;

namespace database {
namespace persistent {
namespace dbs {
class ps_smartbutton_t;
}
} // namespace persistent
} // namespace database

// One BAOS datapoint of the smart button as the store describes it: the
// item key (empty for a new item), name, driver, DPT tag, type format,
// which of the two addresses it has, the addresses to keep (empty: a free
// BAOS object index is taken) and the item flags. The maker writes the item
// key it used back into `itemKey`.
struct SmartbuttonDatapoint
{
    QString itemKey;
    QString name;
    QString driverId;
    QString dptTag;
    QString typeFormat;
    bool withCommand = false;
    bool withStatus = false;
    QString commandAddress;
    QString statusAddress;
    int itemFlags = 0;
};

// The panel's scenarios ("sequences") for the interface: the store's own
// copies of the scenario table, scenario ids, the requests that send
// scenarios and run or stop them, and their running state. It also holds
// the smart button: its settings, the recording of a button number for a
// scenario with its countdown, and in KNX BAOS mode its two datapoints.
// Linked to NetMan's database through DatabaseLink; GUI thread only.
class ScenaryStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::objects::ps_scenary_map objects_list READ getObjects_list WRITE
                   setObjects_list NOTIFY objects_listChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(database::persistent::dbs::ps_smartbutton_t *smartbutton READ getSmartbutton NOTIFY smartbuttonChanged)

public:
    // Makes (or replaces) the BAOS item of a smart-button datapoint; false
    // when it could not. The database manager installs the one that writes
    // the item through the BAOS item detail.
    using DatapointMaker = std::function<bool(SmartbuttonDatapoint &datapoint)>;

    Q_INVOKABLE explicit ScenaryStore(QObject *parent = nullptr);
    ~ScenaryStore() override;

    database::persistent::objects::ps_scenary_map getObjects_list() const { return objects_list; }
    void setObjects_list(const database::persistent::objects::ps_scenary_map &value);
    bool getEnabled() const { return enabled; }
    void setEnabled(bool value);
    // The settings as the interface reads them: one copy owned by the store,
    // replaced (and the old one released) when the settings change. Null
    // without a database.
    database::persistent::dbs::ps_smartbutton_t *getSmartbutton();

    void connectDatabase();
    void disconnectDatabase();
    database::persistent::objects::ps_scenary_map getObjectsList() const { return objects_list; }

    // The BAOS datapoint maker; an empty function removes it.
    static void setDatapointMaker(DatapointMaker maker);
    // The two datapoints as they are described for the maker.
    static SmartbuttonDatapoint listenerDatapoint();
    static SmartbuttonDatapoint ledDatapoint();

    Q_INVOKABLE void removeScenary(QString key);
    Q_INVOKABLE void setScenary(QString key, database::persistent::objects::ps_object_scenary_t *pScenary);
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t *addScenary();
    Q_INVOKABLE QString nextScenarioId();
    Q_INVOKABLE void createEmptyScenario(DbMan *dbman, QString scenario_key, QString name, QString smvalue);
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t *getScenaryByKey(QString key);
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t *createScenary();
    // Null for a null origin.
    Q_INVOKABLE database::persistent::objects::ps_object_scenary_t *
    createScenaryFrom(database::persistent::objects::ps_object_scenary_t *origin);
    Q_INVOKABLE QString getScenaryNameByKey(QString key) const;
    Q_INVOKABLE QString getScenaryKey(database::persistent::objects::ps_object_scenary_t *scenary) const;
    Q_INVOKABLE int getScenaryCount() const;
    Q_INVOKABLE void readRealtimeValues(QStringList keys);

    // A new copy of the smart-button settings; with cpp_ownership a child of
    // the store the QML engine never deletes, else parentless and the
    // caller's. Null without a database.
    Q_INVOKABLE database::persistent::dbs::ps_smartbutton_t *getSmartbuttonCopy(bool cpp_ownership);
    Q_INVOKABLE database::persistent::dbs::ps_smartbutton_t *getSmartbuttonCopy();
    Q_INVOKABLE bool isSmartbuttonRecordingRunning() const;
    Q_INVOKABLE QString getSmartbuttonRecordingId() const;
    // "recindex" starts recording a button number for the scenario, "stop"
    // stops; any other state text is refused (logged, nothing sent).
    Q_INVOKABLE void requestSetSmartbuttonScenario(QString state, QString key);
    Q_INVOKABLE void readSmartbuttonRealtimeValues();
    Q_INVOKABLE int getTimerSmartbuttonRemaining() const;

    // The colour as the panel and the rule conditions take it: three
    // two-digit hexadecimal values in capitals joined by ";"; empty when the
    // text is no such colour (case aside, a trailing ";" allowed).
    static QString normalizedColour(const QString &colour);

signals:
    void objects_listChanged(database::persistent::objects::ps_scenary_map map);
    void enabledChanged(bool enabled);
    void smartbuttonChanged();
    void scenaryValueUpdated(QString scenary_key, bool scenary_value);
    void smartbuttonValueUpdated(QString sm_state, QString sm_key);
    void scenaryPersistentUpdated(QString scenary_key);

public slots:
    void processScenaryChanged(QString key);
    // The new id (used up also when the guard dropped the request).
    QString request_add_scenary(database::persistent::objects::ps_object_scenary_t *ps_object_senary);
    void request_set_scenary(QString _key, database::persistent::objects::ps_object_scenary_t *ps_object_senary);
    void request_remove_scenary(QString _key);
    // Checks and completes the settings (colour, datapoints) and sends them;
    // the object stays the caller's.
    void request_set_smartbutton(database::persistent::dbs::ps_smartbutton_t *ps_smartbutton);
    void onPersistentChangeScenary(QJsonObject _paket);
    void onPersistentChangeScenaryEnabled(QJsonObject _packet);
    void onPersistentChangeScenaryObjects(QJsonObject _packet, QString _key);
    void onPersistentChangeSmartButton(QJsonObject _paket);
    void onRealtimeChangeScenary(QJsonObject _packet);
    void onRealtimeChangeScenaryObjects(QJsonObject _packet, QString _key);
    void onRealtimeChangeDatabase(QJsonObject _packet);
    void onRealtimeChangeSmartButton(QJsonObject _packet);
    // Runs (true) or stops a scenario; in demo mode only its state is shown.
    void triggerScenary(QString scenary_id, bool cmd);

private:
    void readStates(const QStringList &keys, int missingLevel, const QString &module);
    void dropSmartbuttonView();
    // Makes the two BAOS datapoints and writes their item keys into sb.
    void makeDatapoints(database::persistent::dbs::ps_smartbutton_t *sb);
    static bool compareScenarioKeys(const QString &a, const QString &b);

    bool enabled = false;
    database::persistent::objects::ps_scenary_map objects_list;
    int nextKey = 1;
    QStringList freeKeys;
    QTimer *smartbuttonTimer = nullptr;
    QPointer<database::persistent::dbs::ps_smartbutton_t> smartbuttonView;
    DatabaseLink link;
};
