#pragma once

#include "RoomFuncEntry.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QJSEngine;
class QQmlEngine;

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
}
} // namespace persistent
} // namespace database

// Target key (an item, or a thermo logic's thermostat id) -> room key ->
// element key -> function key -> entry.
using RoomFuncTable = QHash<QString, QMap<QString, QMap<QString, QMap<QString, RoomFuncEntry>>>>;

// The main functions of every room of the runtime view: which rooms have
// lights, shutters, music and a temperature, their live status (some light
// on, some music playing, the mean temperature), the room-wide commands and
// the season sent to every thermostat and thermo logic. The elements of each
// room are indexed by the items they use, so that a changed item value or
// thermostat refreshes only the rooms concerned.
//
// One instance per process, without parent (getInstance), shared with QML
// as the singleton RoomBroadcast of "Core.RoomBroadcast" 1.0. Disabled until
// the application core has built the room pages; while disabled every slot
// does nothing. GUI thread only.
class RoomBroadcast : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap mainFunc_avail_map READ getMainFunc_avail_map)
    Q_PROPERTY(QVariantMap mainFunc_status_map READ getMainFunc_status_map)
    Q_PROPERTY(QString key_light READ getKey_light NOTIFY key_lightChanged)
    Q_PROPERTY(QString key_shutter READ getKey_shutter NOTIFY key_shutterChanged)
    Q_PROPERTY(QString key_music READ getKey_music NOTIFY key_musicChanged)
    Q_PROPERTY(QString key_temperature READ getKey_temperature NOTIFY key_temperatureChanged)
    Q_PROPERTY(bool enabled READ getEnabled NOTIFY enabledChanged)

public:
    // A room-wide command, and the kind of an index entry.
    enum RoomBroadcastEnum {
        ROOMBROADCAST_LIGHT_ONOFF = 1,
        ROOMBROADCAST_SHUTTER_UPDOWN = 2,
        ROOMBROADCAST_SHUTTER_UPDOWN_STEP = 3,
        ROOMBROADCAST_MUSIC_PLAY_PAUSE = 4,
        ROOMBROADCAST_TEMPERATURE = 5,
        ROOMBROADCAST_THERMO_SEASON = 6
    };
    Q_ENUM(RoomBroadcastEnum)

    // The nine index tables.
    enum Table {
        TableLights,
        TableMusic,
        TableTemperature,
        TableThermoLogicTemperature,
        TableLock,
        TableShutterStep,
        TableShutterUpDown,
        TableSeason,
        TableThermoLogicSeason,
        TableCount
    };

    // The season command of the thermo store's realtime commands.
    static constexpr int ThermoCommandSeason = 2;

    // Created on first use, without a parent; GUI thread only, no lock.
    static RoomBroadcast *getInstance();
    // Provider of the QML singleton: the same instance, kept by the program.
    static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);
    ~RoomBroadcast() override;

    QVariantMap getMainFunc_avail_map() const { return mainFunc_avail_map; }
    QVariantMap getMainFunc_status_map() const { return mainFunc_status_map; }
    QString getKey_light() const { return QStringLiteral("light"); }
    QString getKey_shutter() const { return QStringLiteral("shutter"); }
    QString getKey_music() const { return QStringLiteral("music"); }
    QString getKey_temperature() const { return QStringLiteral("temperature"); }
    bool getEnabled() const { return enabled; }

    // Called by the application core around the build of the room pages
    // (and by the interface tests).
    Q_INVOKABLE void enable();
    Q_INVOKABLE void disable();

    // Queued and unique: a repeated call adds nothing.
    void connectSignals();
    void disconnectSignals();
    // Empties the nine tables and both maps.
    void clearTables();
    void removeRoomFromTables(const QString &room_key);
    const RoomFuncTable &table(Table which) const { return tables[which]; }

signals:
    void updateMainFuncAvailable(QString room_key, bool lights_available, bool shutters_available,
                                 bool music_available, bool temperature_available);
    void updateStatusLightsForRoom(QString room_key, bool value);
    void updateStatusMusicForRoom(QString room_key, bool value);
    void updateStatusTemperatureForRoom(QString room_key, double value);
    void enabledChanged();
    // Never emitted: the keys are constant.
    void key_lightChanged();
    void key_shutterChanged();
    void key_musicChanged();
    void key_temperatureChanged();

public slots:
    // Lights (1), shutters up/down (2) or one step (3), music (4) of a room;
    // any other kind does nothing.
    void send_cmd(QString room_key, int broadcast_enum, QString value);
    void checkMainFuncAvailableForAll();
    void checkMainFuncAvailableForRoom(QString room_key);
    void checkMainFuncStatusForAll();
    void checkMainFuncStatusForRoom(QString room_key);
    // Heating (true) or cooling (false) to every thermostat and thermo logic.
    void broadcast_season(bool season);

private slots:
    void onProcessElementChangedByKey(QString key);
    void onItemValueUpdated(QString item_key, QString item_value);
    void onThermoValueUpdated(QString _key);
    void onCurPermissionChanged();

private:
    explicit RoomBroadcast(QObject *parent = nullptr);

    // The store's element of a key, or null.
    database::persistent::objects::ps_object_element_t *elementOf(const QString &key) const;
    // The room keys of the main page.
    QStringList mainPageRooms() const;
    void addElementToRoomTable(database::persistent::objects::ps_object_element_t *element, Table table,
                               const QString &target, const QString &element_key, bool invert, int kind,
                               const QString &function_key);
    // Whether an entry's element is locked by its lock item.
    bool getItemStatus(bool lock_inverted, bool has_lock_item, const QString &lock_item_key) const;
    bool checkUserPermission(const QString &user_key, int required, const QVariantMap &auth) const;
    // Whether the current user may use the entry and it is not locked.
    bool entryUsable(const RoomFuncEntry &entry, int required) const;
    void checkStatusLightsForRoom(const QString &room_key);
    void checkStatusMusicForRoom(const QString &room_key);
    void checkStatusTemperatureForRoom(const QString &room_key);
    // Lights and music share one walk: any usable entry on.
    bool anyEntryOn(Table table, const QString &room_key) const;
    // `excluding`: elements with this flag take no part (0: none).
    void broadcast_send_bool(Table table, const QString &value, const QString &room_key, bool all,
                             int excluding = 0);
    void broadcast_send_bool_thermo_logic(Table table, const QString &value, const QString &room_key, bool all,
                                          int command, int excluding = 0);
    // The usable entries of a table to command (room filter empty: all
    // rooms), as (target, command value) in walk order.
    QList<QPair<QString, QString>> commandsOf(Table table, const QString &value, const QString &room_key,
                                              int excluding) const;
    void setStatusValue(const QString &room_key, const QString &key, const QVariant &value);
    QString currentUser() const;

    // The thermo store, once the database manager has one (null before).
    QObject *thermoStore() const;
    // Whether the panel database holds the thermostat of a thermo logic.
    static bool thermostatExists(const QString &thermo_id);
    // The actual temperature of a thermostat from the realtime table.
    static bool thermostatTemperature(const QString &thermo_id, double *value);

    RoomFuncTable tables[TableCount];
    QVariantMap mainFunc_avail_map;
    QVariantMap mainFunc_status_map;
    bool enabled = false;
};
