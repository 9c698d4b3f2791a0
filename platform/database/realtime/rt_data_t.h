#pragma once

#include "realtime/dbs/rt_astronomical_t.h"
#include "realtime/dbs/rt_drivers_t.h"
#include "realtime/dbs/rt_installation_t.h"
#include "realtime/dbs/rt_items_t.h"
#include "realtime/dbs/rt_notify_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "realtime/dbs/rt_scenary_t.h"
#include "realtime/dbs/rt_smartbutton_t.h"
#include "realtime/dbs/rt_system_t.h"
#include "realtime/dbs/rt_thermo_t.h"
#include "utility/table_t.h"

#include <QJsonObject>
#include <QStringList>

namespace database {
namespace realtime {

// The realtime data of a panel: one table per top-level key of its JSON
// form ("installation", "system", "astronomical", "items", "notify",
// "scenary", "smartbutton", "thermo", "drivers", "presencesimulation"), and
// the plain sections "schedulers", "rules" and "storage". The tables guard
// their own fields; their requests leave through the realtime part.
class rt_data_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(database::realtime::dbs::rt_installation_t* installation READ getInstallation)
    Q_PROPERTY(database::realtime::dbs::rt_system_t* system READ getSystem)
    Q_PROPERTY(database::realtime::dbs::rt_astronomical_t* astronomical READ getAstronomical)
    Q_PROPERTY(database::realtime::dbs::rt_items_t* items READ getItems)
    Q_PROPERTY(database::realtime::dbs::rt_notify_t* notify READ getNotify)
    Q_PROPERTY(database::realtime::dbs::rt_scenary_t* scenary READ getScenary)
    Q_PROPERTY(database::realtime::dbs::rt_smartbutton_t* smartbutton READ getSmartbutton)
    Q_PROPERTY(database::realtime::dbs::rt_thermo_t* thermo READ getThermo)
    Q_PROPERTY(database::realtime::dbs::rt_drivers_t* drivers READ getDrivers)
    Q_PROPERTY(database::realtime::dbs::rt_presencesimulation_t* presencesimulation READ getPresencesimulation)
    Q_PROPERTY(QJsonObject schedulers READ getSchedulers WRITE setSchedulers)
    Q_PROPERTY(QJsonObject rules READ getRules WRITE setRules)
    Q_PROPERTY(QJsonObject storage READ getStorage WRITE setStorage)

public:
    Q_INVOKABLE explicit rt_data_t(QObject *parent = nullptr);
    ~rt_data_t() override;

    dbs::rt_installation_t *getInstallation() const { return m_installation; }
    dbs::rt_system_t *getSystem() const { return m_system; }
    dbs::rt_astronomical_t *getAstronomical() const { return m_astronomical; }
    dbs::rt_items_t *getItems() const { return m_items; }
    dbs::rt_notify_t *getNotify() const { return m_notify; }
    dbs::rt_scenary_t *getScenary() const { return m_scenary; }
    dbs::rt_smartbutton_t *getSmartbutton() const { return m_smartbutton; }
    dbs::rt_thermo_t *getThermo() const { return m_thermo; }
    dbs::rt_drivers_t *getDrivers() const { return m_drivers; }
    dbs::rt_presencesimulation_t *getPresencesimulation() const { return m_presencesimulation; }
    QJsonObject getSchedulers() const;
    QJsonObject getRules() const;
    QJsonObject getStorage() const;
    void setSchedulers(const QJsonObject &schedulers);
    void setRules(const QJsonObject &rules);
    void setStorage(const QJsonObject &storage);

    // The live table of a top-level key, or null for the plain sections.
    objects::rt_record_t *table(const QString &section) const;

    // Replaces the whole data: each section takes its member (a missing
    // member empties it). A record that cannot be read keeps the record it
    // replaced, a field of a section that cannot be read keeps its value,
    // and a field no record has is left out; each is counted in `result`.
    // `changed` gets the changed keys.
    void load(const QJsonObject &json, utility::apply_result_t &result,
              QStringList *changed = nullptr);

    static QStringList sections();
    static QJsonObject emptyJson();

private:
    template<class T>
    T *live(const char *section);

    dbs::rt_installation_t *m_installation;
    dbs::rt_system_t *m_system;
    dbs::rt_astronomical_t *m_astronomical;
    dbs::rt_items_t *m_items;
    dbs::rt_notify_t *m_notify;
    dbs::rt_scenary_t *m_scenary;
    dbs::rt_smartbutton_t *m_smartbutton;
    dbs::rt_thermo_t *m_thermo;
    dbs::rt_drivers_t *m_drivers;
    dbs::rt_presencesimulation_t *m_presencesimulation;
    QJsonObject m_schedulers;
    QJsonObject m_rules;
    QJsonObject m_storage;
};

} // namespace realtime
} // namespace database
