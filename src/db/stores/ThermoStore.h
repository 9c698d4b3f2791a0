#pragma once

#include "DatabaseLink.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class ThermoModel;

namespace database {
namespace persistent {
namespace objects {
class ps_object_thermostat_t;
}
} // namespace persistent
namespace realtime {
namespace objects {
class rt_object_thermostat_t;
}
} // namespace realtime
} // namespace database

// The panel's thermo logics for the interface: the model over the
// thermostat records, the realtime state handed to the views as copies,
// and the three realtime commands (operation mode, setpoint, season).
// Linked to NetMan's database through DatabaseLink; GUI thread only.
class ThermoStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ThermoModel *model READ getModel NOTIFY modelChanged)

public:
    // The realtime commands of request_rt_cmd (the thermo logic element's
    // THERMO_RT_CMD values).
    enum RealtimeCommand {
        THERMO_RT_CMD_OPM = 0,
        THERMO_RT_CMD_SP_SHARED = 1,
        THERMO_RT_CMD_WIN_SUM = 2
    };
    Q_ENUM(RealtimeCommand)

    Q_INVOKABLE explicit ThermoStore(QObject *parent = nullptr);
    ~ThermoStore() override;

    ThermoModel *getModel() const { return model; }

    void connectDatabase();
    void disconnectDatabase();
    void reconnectDatabase();

    Q_INVOKABLE int getObjectsCount() const;
    Q_INVOKABLE void readRealtimeValues(QStringList keys);

    // A parentless copy of the realtime record of a key, or null; the caller
    // owns it.
    database::realtime::objects::rt_object_thermostat_t *getRtThermoCopyByKey(const QString &key) const;
    void readAllRealtimeValues();

signals:
    void modelChanged(ThermoModel *model);
    // A fresh copy of the realtime state of a thermo logic. The store owns
    // it and releases it once the event loop runs again: a receiver reads
    // it at once and keeps no pointer to it.
    void update_thermo_rt(database::realtime::objects::rt_object_thermostat_t *_obj, QString _key);
    void update_thermo_rt_by_key(QString _key);
    void update_thermo_ps_by_key(QString _key);

public slots:
    // The new key (also when the request guard dropped the request); empty
    // for a null record.
    QString request_add_thermo_logic(database::persistent::objects::ps_object_thermostat_t *_obj);
    // Changes a thermo logic the table holds; a key that names none is
    // refused (logged).
    void request_set_thermo_logic(QString _key, database::persistent::objects::ps_object_thermostat_t *_obj);
    void request_remove_thermo_logic(QString _key);
    void onPersistentChangeThermos(QJsonObject _packet);
    void onPersistentChangeThermo(QJsonObject _packet, QString _key);
    // A command to the thermo logic of a key; the value is read as an int
    // (operation mode, season) or a float (setpoint). An unknown command,
    // an unreadable value or an unknown key sends nothing (the last two
    // are logged).
    void request_rt_cmd(int _cmd_enum, QString _key, QString _value);
    void onRealtimeChangeThermos(QJsonObject _packet);
    void onRealtimeChangeThermo(QJsonObject _packet, QString _key);
    void onRealtimeChangeDatabase(QJsonObject _packet);

private:
    ThermoModel *model = nullptr;
    DatabaseLink link;
};
