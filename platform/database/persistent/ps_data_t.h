#pragma once

#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/dbs/ps_notify_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/dbs/ps_scenary_t.h"
#include "persistent/dbs/ps_scheduler_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/dbs/ps_storage_t.h"
#include "persistent/dbs/ps_thermo_t.h"
#include "persistent/dbs/ps_users_t.h"
#include "persistent/dbs/ps_versions_t.h"
#include "utility/table_t.h"

#include <QJsonObject>
#include <QStringList>

namespace database {
namespace persistent {

// The persistent data of a panel: one table per top-level key of its JSON
// form. The tables share this object's lock.
class ps_data_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::dbs::ps_versions_t* versions READ getVersions)
    Q_PROPERTY(database::persistent::dbs::ps_general_t* general READ getGeneral)
    Q_PROPERTY(QJsonObject information READ getInformation WRITE setInformation)
    Q_PROPERTY(database::persistent::dbs::ps_elements_t* elements READ getElements)
    Q_PROPERTY(database::persistent::dbs::ps_items_t* items READ getItems)
    Q_PROPERTY(database::persistent::dbs::ps_scenary_t* scenary READ getScenary)
    Q_PROPERTY(database::persistent::dbs::ps_scheduler_t* schedulers READ getSchedulers)
    Q_PROPERTY(database::persistent::dbs::ps_thermo_t* thermo READ getThermo)
    Q_PROPERTY(database::persistent::dbs::ps_rules_t* rules READ getRules)
    Q_PROPERTY(database::persistent::dbs::ps_notify_t* notify READ getNotify)
    Q_PROPERTY(database::persistent::dbs::ps_users_t* users READ getUsers)
    Q_PROPERTY(database::persistent::dbs::ps_drivers_t* drivers READ getDrivers)
    Q_PROPERTY(database::persistent::dbs::ps_storage_t* storage READ getStorage)
    Q_PROPERTY(database::persistent::dbs::ps_smartbutton_t* smartbutton READ getSmartbutton)
    Q_PROPERTY(database::persistent::dbs::ps_presencesimulation_t* presencesimulation READ getPresencesimulation)

public:
    Q_INVOKABLE explicit ps_data_t(QObject *parent = nullptr);
    // An independent copy without parent.
    ps_data_t(const ps_data_t &other);
    ~ps_data_t() override;

    // The tables (never null).
    dbs::ps_versions_t *getVersions() const { return m_versions; }
    dbs::ps_general_t *getGeneral() const { return m_general; }
    dbs::ps_elements_t *getElements() const { return m_elements; }
    dbs::ps_items_t *getItems() const { return m_items; }
    dbs::ps_scenary_t *getScenary() const { return m_scenary; }
    dbs::ps_scheduler_t *getSchedulers() const { return m_schedulers; }
    dbs::ps_thermo_t *getThermo() const { return m_thermo; }
    dbs::ps_rules_t *getRules() const { return m_rules; }
    dbs::ps_notify_t *getNotify() const { return m_notify; }
    dbs::ps_users_t *getUsers() const { return m_users; }
    dbs::ps_drivers_t *getDrivers() const { return m_drivers; }
    dbs::ps_storage_t *getStorage() const { return m_storage; }
    dbs::ps_smartbutton_t *getSmartbutton() const { return m_smartbutton; }
    dbs::ps_presencesimulation_t *getPresencesimulation() const { return m_presencesimulation; }
    QJsonObject getInformation() const;
    void setInformation(const QJsonObject &information);

    // Replaces the whole data with a persistent JSON object: each table
    // takes its member (a missing member empties it); values that cannot
    // be read are counted in `result` and keep what they had. `changed`
    // gets the top-level keys whose content changed.
    void load(const QJsonObject &json, utility::apply_result_t &result,
              QStringList *changed = nullptr);

    // What load would count in `result` for `json` loaded into a new data
    // object, message for message, without keeping anything: the sections,
    // long maps of records cut into runs of entries, are read into
    // throw-away data on up to four threads at once.
    static void check(const QJsonObject &json, utility::apply_result_t &result);

    // The top-level keys of the data, and the JSON of an empty data object.
    static QStringList sections();
    static QJsonObject emptyJson();

    // Requests; the caller keeps what it passes.
    Q_INVOKABLE void requestSetGeneral(database::persistent::dbs::ps_general_t *general);
    Q_INVOKABLE void requestSetPresenceSimulation(database::persistent::dbs::ps_presencesimulation_t *presencesimulation);
    Q_INVOKABLE void requestSetSmartButton(database::persistent::dbs::ps_smartbutton_t *smartbutton);

private:
    template<class T>
    T *table();

    dbs::ps_versions_t *m_versions;
    dbs::ps_general_t *m_general;
    dbs::ps_elements_t *m_elements;
    dbs::ps_items_t *m_items;
    dbs::ps_scenary_t *m_scenary;
    dbs::ps_scheduler_t *m_schedulers;
    dbs::ps_thermo_t *m_thermo;
    dbs::ps_rules_t *m_rules;
    dbs::ps_notify_t *m_notify;
    dbs::ps_users_t *m_users;
    dbs::ps_drivers_t *m_drivers;
    dbs::ps_storage_t *m_storage;
    dbs::ps_smartbutton_t *m_smartbutton;
    dbs::ps_presencesimulation_t *m_presencesimulation;
    QJsonObject m_information;
};

} // namespace persistent
} // namespace database
