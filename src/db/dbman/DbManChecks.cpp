/*
 * Repairs project data: the page stack, the favorites, the plugin room with its elements, and the
 * bus drivers. The checks share element_store, favorites and the database reached through NetMan,
 * and they return without a change when one they test for is absent. Presence state and driver
 * data are read or copied under their lock, and the lock is released before a change is requested.
 * Order matters twice: the plugin room is ensured before the element placed in it, and surplus KNX
 * drivers are removed before the enabled ones are counted.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "Info.h"
#include "NetMan.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/ps_data_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/elements/psoe_pres_sim.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "definition/psi_type_state_presence_simulation_t.h"
#include "definition/type_interfaces_baos_t.h"

#include <QMutexLocker>
#include <memory>
#include <vector>

using namespace dbman;

// Ensures that the page stack has an entry for both "0" and "sys". If one is missing, the map is
// rebuilt from these two keys alone: an existing list is carried over, a missing one becomes an
// empty list, and entries under other keys are dropped.
void DbMan::checkPageStack()
{
    if (!element_store)
        return;
    const database::persistent::objects::map_stringlist stack = element_store->getPage_stack();
    const QString main = QStringLiteral("0");
    const QString system = QStringLiteral("sys");
    if (stack.contains(main) && stack.contains(system))
        return;
    element_store->setPage_stack({{main, stack.value(main)}, {system, stack.value(system)}});
}

// Drops favorites whose element no longer exists. The remaining keys keep their order, so the
// comparison with the old list tells whether anything was removed, and an unchanged list is not
// set again.
void DbMan::purgeFavorites()
{
    if (!favorites || !element_store)
        return;
    const QStringList keys = favorites->getElement_list();
    QStringList kept;
    for (const QString &key : keys) {
        if (element_store->getElement(key))
            kept.append(key);
    }
    if (kept != keys)
        favorites->setElement_list(kept);
}

void DbMan::checkPlugins()
{
    using namespace database::persistent::objects;
    NetMan *net = NetMan::getInstance();
    if (!element_store || !net->database)
        return;
    const QString pluginRoom = element_store->getPluginRoomKey();
    // The room is created under "sys" if it is missing. It must exist before the presence
    // simulation below, which names it as its parent.
    if (!element_store->getElement(pluginRoom)) {
        // The unique_ptr keeps ownership, so the room is deleted at the end of this block, after
        // the request has returned.
        std::unique_ptr<psoe_room> room(
            new psoe_room(pluginRoom, QString(), QString(), QVariantMap(), {QStringLiteral("sys")}, 0, QStringList(),
                          QString(), element_store->getOptionsDesign(database::persistent::dbs::ps_elements_t::OPTIONS_DESIGN_PLUGINS_PAGE), nullptr));
        element_store->request_set_element(pluginRoom, room.get());
    }
    if (Info::getPluginPresenceSimulationEnabled()) {
        const QString psiKey = QStringLiteral("plugin_psi");
        QString state;
        {
            // The state is copied out in its own scope, so the data lock is already free when
            // elements are requested or deleted below.
            database::persistent::persistent_t *persistent = net->database->getPersistent();
            QMutexLocker lock(persistent->dataLock());
            state = persistent->getData()->getPresencesimulation()->getState();
        }
        // The element follows the state: "stop" removes it, any other state adds it if it is
        // missing. With the plugin disabled this whole step is skipped and an existing element
        // stays.
        if (state == database::definition::psi_type_state_presence_simulation_t::stop.ToString()) {
            if (element_store->getElement(psiKey))
                element_store->request_delete_element(psiKey);
        } else if (!element_store->getElement(psiKey)) {
            std::unique_ptr<psoe_pres_sim> psi(
                new psoe_pres_sim(psiKey, QString(), QString(), QVariantMap(), {pluginRoom}, 3, nullptr));
            psi->setProperty("auth", QVariantMap());
            element_store->request_set_element(psiKey, psi.get());
        }
    }
    if (!Info::getPluginDateTimeSynchEnabled()) {
        database::persistent::dbs::ps_drivers_t *drivers = net->database->getPersistent()->getData()->getDrivers();
        std::unique_ptr<database::persistent::objects::drivers::ps_drivers_clock_t> clock;
        {
            // The clock settings are copied under the lock. The copy is then changed and handed
            // back through a request, so the shared object is not modified directly.
            QMutexLocker lock(drivers->lock());
            clock.reset(new database::persistent::objects::drivers::ps_drivers_clock_t(*drivers->getClock()));
        }
        clock->update_enabled(false, false);
        drivers->requestSetClock(clock.get());
    }
}

// Handles either BAOS or KNX, never both in one call. In BAOS mode it ensures a bus with id "1"
// and returns before the KNX limits are looked at. Otherwise it enforces two limits in turn, first
// on the number of KNX buses and then on how many of them are enabled.
void DbMan::checkDriverKnx()
{
    using namespace database::persistent::objects::drivers;
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    database::persistent::dbs::ps_drivers_t *drivers = net->database->getPersistent()->getData()->getDrivers();
    if (Info::getAppKnxBaosMode()) {
        bool found = false;
        {
            QMutexLocker lock(drivers->lock());
            found = drivers->getBaos()->getBus().contains(QStringLiteral("1"));
        }
        if (found) {
            logInfo(QStringLiteral("Found Baos Driver for id \"1\""));
            return;
        }
        logInfo(QStringLiteral("Baos Driver for id \"1\" not found, adding now"));
        // A missing bus is created in IDE-only mode alone; in other modes the check ends here.
        if (!Info::getInstance()->getAppIdeOnlyMode())
            return;
        if (!DatabaseLink::requestDatabase(QStringLiteral("DbMan::checkDriverKnx")))
            return;
        auto *detail = new ps_object_driver_baos_bus_detail_t(QStringLiteral("0"), QString());
        std::unique_ptr<ps_object_drivers_baos_bus_t> bus(
            new ps_object_drivers_baos_bus_t(true, 0, database::definition::type_interfaces_baos_t::USB, detail));
        drivers->getBaos()->requestSetBus(QStringLiteral("1"), bus.get());
        return;
    }

    const int limit = Info::getLimitDriverKnx();
    QStringList keys;
    {
        QMutexLocker lock(drivers->lock());
        keys = drivers->getKnx()->getBus().keys();
    }
    if (keys.size() > limit) {
        LOG_ASYNCH(LogWarning, QStringLiteral("More KNX driver detected (%1) than allowed (%2); removing up to %2 from DB")
                                   .arg(keys.size())
                                   .arg(limit));
        // The database is requested only once a change is known to be needed, and a refusal ends
        // the check with the drivers untouched.
        if (!DatabaseLink::requestDatabase(QStringLiteral("DbMan::checkDriverKnx")))
            return;
        // Buses go from the end of the key list. With 4 keys and a limit of 2, the fourth and then
        // the third are removed. The local list shrinks along, so the enabled check below works on
        // the remaining keys.
        while (keys.size() > limit)
            drivers->getKnx()->requestSetBus(keys.takeLast(), nullptr);
    }
    const int enabledLimit = Info::getLimitEnabledDriverKnx();
    std::vector<std::pair<QString, std::unique_ptr<ps_object_drivers_knx_bus_t>>> buses;
    {
        // Own copies are taken under the lock so that they can be changed and sent after it is
        // released. A key that has no bus in the map by now is skipped.
        QMutexLocker lock(drivers->lock());
        const ps_drivers_knx_bus_map map = drivers->getKnx()->getBus();
        for (const QString &key : qAsConst(keys)) {
            if (const ps_object_drivers_knx_bus_t *bus = map.value(key, nullptr))
                buses.emplace_back(key, std::make_unique<ps_object_drivers_knx_bus_t>(*bus));
        }
    }
    int enabledCount = 0;
    for (const auto &entry : buses)
        enabledCount += entry.second->getEnabled() ? 1 : 0;
    if (enabledCount <= enabledLimit)
        return;
    LOG_ASYNCH(LogWarning, QStringLiteral("Amount of enabled KNX driver (%1) exceeding permitted limit of %2; disabling "
                                          "from last one until reaching permitted limit %2")
                               .arg(enabledCount)
                               .arg(enabledLimit));
    if (!DatabaseLink::requestDatabase(QStringLiteral("DbMan::checkDriverKnx")))
        return;
    int kept = 0;
    // The first enabled buses in key order stay on, up to the limit. With a limit of 1 and the
    // states on, off, on, the first is kept, the second is skipped without counting, and the third
    // is disabled.
    for (auto &entry : buses) {
        if (!entry.second->getEnabled())
            continue;
        if (kept >= enabledLimit) {
            entry.second->setEnabled(false);
            drivers->getKnx()->requestSetBus(entry.first, entry.second.get());
        } else {
            ++kept;
        }
    }
}
