#pragma once

#include "BaosElementRoad.h"
#include "baos_item_detail_from_element_t.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
class ps_object_item_t;
class ps_object_scenary_t;
class ps_object_thermostat_t;
} // namespace objects
} // namespace persistent
} // namespace database

// How an element reaches the panel in KNX BAOS mode. Three stages:
// generation builds a working set (the element with its function map, the
// datapoints its functions need, the datapoints it no longer needs marked
// for deletion, the thermostat or scenario record) without touching the
// database; apply remembers the database's copies of these objects, gives
// new datapoints their BAOS object indexes, sends everything and waits
// (bounded) until the database holds it; rollback sends the remembered
// copies back. One object per request; it owns every object of its maps.
// GUI thread only, never while NetMan's mutex is held.
class baos_element_creation_t : public QObject, public BaosElementRoad
{
    Q_OBJECT

public:
    static constexpr int ApplyTimeoutMs = 10000;

    using element_map = QMap<QString, database::persistent::objects::ps_object_element_t *>;
    using item_map = QMap<QString, database::persistent::objects::ps_object_item_t *>;
    using thermostat_map = QMap<QString, database::persistent::objects::ps_object_thermostat_t *>;
    using scenary_map = QMap<QString, database::persistent::objects::ps_object_scenary_t *>;

    Q_INVOKABLE explicit baos_element_creation_t(QObject *parent = nullptr);
    ~baos_element_creation_t() override;

    bool generate_element(const QString &key, database::persistent::objects::ps_object_element_t *element) override;
    bool generate_element_thermostat(const QString &key, database::persistent::objects::ps_object_element_t *element,
                                     database::persistent::objects::ps_object_thermostat_t *thermostat) override;
    bool generate_element_scenario(const QString &key, database::persistent::objects::ps_object_element_t *element,
                                   database::persistent::objects::ps_object_scenary_t *scenario) override;
    bool delete_element(const QString &key) override;
    bool apply_element_changes() override;
    void rollback_element_changes() override;

    bool generate_element_and_apply_to_database(database::persistent::objects::ps_object_element_t *element,
                                                const QString &key, bool rollback);
    bool delete_element_and_apply_to_database(const QString &key, bool rollback);

    // The working set (a null value: deleted on apply) and the origins.
    const element_map &getElements() const { return elements; }
    const item_map &getItems() const { return items; }
    const thermostat_map &getThermostats() const { return thermostats; }
    const scenary_map &getScenaries() const { return scenaries; }
    const item_map &getItemsOrigin() const { return items_origin; }

    // The index placeholder of new datapoints.
    static QString indexPlaceholder();

private:
    void clear_working_set();
    bool init_element(const QString &key, database::persistent::objects::ps_object_element_t *element, bool &existed,
                      bool &ok);
    bool init_name(const QString &key);
    bool check_change_type(const QString &key);
    void remove_function(const QString &elementKey, database::persistent::objects::ps_object_element_t *element,
                         int function);
    void init_delete_element(const QString &key, QSet<QString> &handled);
    void delete_item_from_thermostat(const QString &thermoKey);
    void backup_origin_objects();
    bool apply_baos_index_to_items();
    bool check_apply_to_database_items(int timeout);
    bool check_apply_to_database_thermo(int timeout);
    bool check_apply_to_database_scenary(int timeout);
    bool check_apply_to_database_elements(int timeout);

    // Generation steps.
    bool add_function_item(const QString &elementKey, const baos_item_detail_from_element_t &detail);
    bool add_optional_function_item(const QString &elementKey, int flag, const baos_item_detail_from_element_t &detail);
    void make_function_item(const QString &itemKey, bool withStatus, bool withCommand,
                            const baos_item_detail_from_element_t &detail);
    void make_item(const QString &itemKey, const QString &status, const QString &command,
                   const baos_item_detail_from_element_t &detail, int flags);
    bool lock_element_item(const QString &elementKey);
    bool generate_type_items(const QString &elementKey, int type, bool existed);
    bool generate_rgb_items(const QString &elementKey);
    bool generate_thermostat_items(const QString &elementKey);
    bool generate_custom_value_item(const QString &elementKey, int type);
    bool generate_thermo_logic_items(const QString &elementKey);
    bool generate_season_item(const QString &elementKey, int flag, const QString &parameter,
                              const baos_item_detail_from_element_t &detail);
    bool update_room_items(const QString &elementKey);
    void rename_function_item(const QString &itemKey, const QString &functionKey,
                              const database::persistent::objects::ps_object_element_t *element);
    // Drops the working element's function-map entries whose datapoint is
    // to be deleted.
    void prune_function_map(const QString &elementKey);
    // A detail of a function of the working element.
    baos_item_detail_from_element_t detail(const QString &elementKey, int function, int dpt, const QString &typeformat,
                                           bool command, bool status,
                                           item_flag_selection_t flags = baos_item_detail_from_element_t::default_item_flags()) const;
    QString nextItemKey() const;
    // Replaces (and releases) a working item.
    void putItem(const QString &key, database::persistent::objects::ps_object_item_t *item);
    template<class Map>
    static void release(Map &map);

    QString index_placeholder;
    QString room_name;
    element_map elements;
    element_map elements_origin;
    // The rooms that held a changed element, as they were: a rollback puts
    // their member order back after the element itself.
    element_map rooms_origin;
    item_map items;
    item_map items_origin;
    thermostat_map thermostats;
    thermostat_map thermostats_origin;
    scenary_map scenaries;
    scenary_map scenaries_origin;
    // Whether apply sent the working set.
    bool sent = false;
};
