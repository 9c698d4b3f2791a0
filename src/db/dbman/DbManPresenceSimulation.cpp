/*
 * Keeps the presence simulation model up to date and sends changed settings and recorded data
 * edits to the panel. Settings and recorded data are copied from the database under its locks and
 * then given to presence_simulation, while the running actions come as JSON and are also turned
 * into readable lines. In the other direction updatePresenceSimulation works on a copy of the
 * settings, adjusts the item bound to them and emits them as JSON. The request methods only pass
 * their arguments on as signals.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "Info.h"
#include "NetMan.h"
#include "KnxDptTable.h"
#include "baos_item_detail_t.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/ps_data_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "definition/psi_type_state_presence_simulation_t.h"
#include "definition/type_object_t.h"
#include "presencesimulation/psi_data_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "realtime/objects/rt_object_presencesimulation_action_t.h"
#include "utility/serializer.h"
#include "ItemModel.h"

#include <QMutexLocker>
#include <memory>

using namespace dbman;

void DbMan::createPresenceSimulation(bool check_plugins)
{
    updatePresenceSimulationModel();
    if (check_plugins)
        checkPlugins();
}

void DbMan::createPresenceSimulation()
{
    createPresenceSimulation(true);
}

// The content of the event is not used: it only says that something changed, and the settings are
// read afresh from the database.
void DbMan::onProcessPresenceSimulationChanged(QJsonObject json)
{
    Q_UNUSED(json)
    updatePresenceSimulationModel();
    checkPlugins();
}

void DbMan::updatePresenceSimulationModel()
{
    // The model is made on first use and then kept, even by destroyPresenceSimulation, so pointers
    // handed out with the signal stay usable.
    if (!presence_simulation)
        presence_simulation = new PresSimModel(this);
    NetMan *net = NetMan::getInstance();
    if (net->database) {
        database::persistent::persistent_t *persistent = net->database->getPersistent();
        std::unique_ptr<database::persistent::dbs::ps_presencesimulation_t> settings;
        {
            // The lock covers only the copying. setPref runs after its release, so whatever the
            // model sets off cannot block on this lock or hold up other threads.
            QMutexLocker lock(persistent->dataLock());
            settings.reset(new database::persistent::dbs::ps_presencesimulation_t(
                *persistent->getData()->getPresencesimulation()));
        }
        // The copy is freed at the end of this block, so the model must take over the values and
        // not the pointer.
        presence_simulation->setPref(settings.get());
    }
    // Sent without a database too, since the model itself may have just been created above.
    emit presence_simulationChanged(presence_simulation);
}

// Unbound from the panel the model shows a stopped simulation without
// recorded data or running actions: nothing of the last panel is kept.
void DbMan::destroyPresenceSimulation()
{
    if (!presence_simulation)
        return;
    presence_simulation->setPref(nullptr);
    presence_simulation->setPsidata(nullptr);
    presence_simulation->setRt_actions(nullptr);
    emit presenceSimulationSynchLastActions(QStringList());
    emit presenceSimulationSynchNextActions(QStringList());
    emit presence_simulationChanged(presence_simulation);
}

void DbMan::onProcessPresenceSimulationDataChanged()
{
    NetMan *net = NetMan::getInstance();
    if (!net->database || !presence_simulation)
        return;
    database::presencesimulation::psi_data_t *part = net->database->getPresenceSimulation();
    database::presencesimulation::psi_data_t *copy = nullptr;
    {
        // Copied under the lock because the recorded data can change while it is read. In contrast
        // to the settings, the copy is not freed here but left to the model.
        QMutexLocker lock(part->dataLock());
        copy = new database::presencesimulation::psi_data_t(*part);
    }
    presence_simulation->setPsidata(copy);
}

// Builds one line for an action, for example "Mon 18:30 Lamp - Switch: On" from a weekday text
// "Mon", element "Lamp", function "Switch" and action "On". An empty result means that the item
// has no element or no known function; the caller then drops the line.
QString DbMan::presenceSimulationActionText(const QString &itemKey, const QString &value,
                                            const QString &datetime) const
{
    if (!element_store)
        return QString();
    database::persistent::objects::ps_object_element_t *element = element_store->getFirstElementWithFunctionId(itemKey);
    if (!element)
        return QString();
    const QVariantMap functions = element->getFunction_map();
    QString functionKey;
    // The map leads from function key to item key, so it is searched backwards by value; the first
    // match wins.
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (it.value().toString() == itemKey) {
            functionKey = it.key();
            break;
        }
    }
    if (functionKey.isEmpty() || element_store->getFunctionEnum(functionKey) < 0)
        return QString();
    const QString function = element_store->getLocalizedFunctionName(element_store->getFunctionEnum(functionKey), element);
    // The raw value is the fallback: it stays in the text when none of the function's actions has
    // this value, as may happen with a number.
    QString shown = value;
    const QMap<QString, QString> actions = element_store->getFunctionActions(element, functionKey);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it.value() == value) {
            shown = element_store->getLocalizedFunctionAction(
                it.key(), database::definition::type_object_t::item.ToString(), itemKey);
            break;
        }
    }
    QString time;
    // With an unreadable date the time part stays empty and the line begins with the element's
    // name.
    const QDateTime when = QDateTime::fromString(datetime, Qt::ISODate);
    if (when.isValid())
        time = QStringLiteral("%1 %2 ").arg(getLocalizedWeekday(when.date().dayOfWeek()),
                                            when.toString(QStringLiteral("HH:mm")));
    // One replacement pass: a "%2" in a name stays as it is.
    return QStringLiteral("%1%2 - %3: %4").arg(time, element->getName(), function, shown);
}

void DbMan::onProcessRtPresenceSimulationChanged(QJsonObject json)
{
    if (!presence_simulation) {
        qCritical("Processing presence simulation realtime changed event not possible due to presence "
                  "simulation not accessible");
        return;
    }
    QString error;
    auto *rt = ::database::utility::serializer().deserialize<database::realtime::dbs::rt_presencesimulation_t *>(
        json, nullptr, &error);
    // An empty object stands in for unreadable data. The lists sent below are then empty, which
    // clears the old lines instead of leaving outdated ones on display.
    if (!rt) {
        LOG_ASYNCH(LogWarning, QStringLiteral("Realtime presence simulation not readable: ") + error);
        rt = new database::realtime::dbs::rt_presencesimulation_t();
    }
    // The model gets the object here, yet its lists are still read below, so it has to stay alive
    // until this method ends.
    presence_simulation->setRt_actions(rt);
    const auto texts = [this](const QList<database::realtime::objects::rt_object_presencesimulation_action_t *> &list) {
        QStringList lines;
        // Null entries and actions without a text are left out, so the lines can be fewer than the
        // actions and their positions do not match.
        for (const auto *action : list) {
            if (!action)
                continue;
            const QString line = presenceSimulationActionText(action->getItem(), action->getValue(), action->getDatetime());
            if (!line.isEmpty())
                lines.append(line);
        }
        return lines;
    };
    emit presenceSimulationSynchLastActions(texts(rt->getLastActions()));
    emit presenceSimulationSynchNextActions(texts(rt->getNextActions()));
}

// Brings the item bound to the settings in line with their state and then sends the settings. The
// caller's object is not changed, as all edits go into the copy. In BAOS mode a stopped simulation
// gives up its item and any other state makes or renews it.
void DbMan::updatePresenceSimulation(database::persistent::dbs::ps_presencesimulation_t *psi)
{
    using database::definition::psi_type_state_presence_simulation_t;
    if (!psi)
        return;
    // The manager's own copy; the BAOS datapoint below waits for the panel
    // with the event loop running, so the copy is not left to deleteLater.
    std::unique_ptr<database::persistent::dbs::ps_presencesimulation_t> copy(
        new database::persistent::dbs::ps_presencesimulation_t(*psi));
    if (copy->getState() == psi_type_state_presence_simulation_t::stop.ToString()) {
        // The removal needs the id, so it must come before the id is cleared below.
        if (Info::getAppKnxBaosMode() && !copy->getIdItem().isEmpty() && item_store)
            item_store->request_remove_item(copy->getIdItem());
        copy->update_id_item(QString(), false);
    } else if (Info::getAppKnxBaosMode()) {
        // Starts from the key already held, which may be empty. The key read back after
        // apply_to_database is the one stored, so the settings name the item that was really
        // written.
        QString key = copy->getIdItem();
        const QString name = QStringLiteral("%1.%2 - %3")
                                 .arg(getLocalizedSystemPrefix(),
                                      element_store ? element_store->getElementTypeLocalizedName(
                                                          database::persistent::objects::ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION)
                                                    : QString(),
                                      element_store ? element_store->getLocalizedFunctionName(
                                                          ElementStore::ELEMENT_FUNCTION_SYNCH_STATE)
                                                    : QString());
        baos_item_detail_t detail(key, name, DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1")),
                                  KnxDptTable::tag(0), QStringLiteral("001"), true, true, QString(), QString(), 36);
        detail.apply_to_database();
        copy->update_id_item(detail.getKey(), false);
    } else if (!copy->getIdItem().isEmpty() && item_store && !item_store->getModel()->itemExists(copy->getIdItem())) {
        copy->update_id_item(QString(), false);
    }
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    // A client depends on its server, so with the server offline nothing is sent and the method
    // ends silently.
    if (net->database->getService() == database::definition::service_t::client && !net->isServerOnline())
        return;
    QString error;
    const QJsonObject json = ::database::utility::serializer().serializeObject(copy.get(), &error);
    // Empty JSON is the sign of a failed serialization. Sending it would pass on settings without
    // any content.
    if (json.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Presence simulation settings not sent, they cannot be written: ") + error);
        return;
    }
    emit dbRequestSetPresenceSimulation(json);
}

void DbMan::requestGetRtPresenceSimulation()
{
    emit dbRequestGetRtPresenceSimulation();
}

void DbMan::requestGetPresenceSimulationData()
{
    emit dbRequestGetPresenceSimulationData();
}

void DbMan::requestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item,
                                                   QString _value_item)
{
    emit dbRequestPresenceSimulationDataSetAction(_day, _hour, _min, _key_item, _value_item);
}

void DbMan::requestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item)
{
    emit dbRequestPresenceSimulationDataDeleteAction(_day, _hour, _min, _key_item);
}

void DbMan::requestPresenceSimulationDataDeleteHour(uint _day, uint _hour)
{
    emit dbRequestPresenceSimulationDataDeleteHour(_day, _hour);
}

void DbMan::requestPresenceSimulationDataDeleteDay(uint _day)
{
    emit dbRequestPresenceSimulationDataDeleteDay(_day);
}

void DbMan::requestPresenceSimulationDataDelete()
{
    emit dbRequestPresenceSimulationDataDelete();
}

void DbMan::onProcessPresenceSimulationError(int code, QString msg)
{
    // A text that came with the error has priority; the code selects a translated one only when
    // there is none. The code itself goes on unchanged, so receivers can still tell the cases
    // apart.
    if (msg.isEmpty()) {
        if (code == NetMan::PRESENCE_SIMULATIN_ERR_OBJECT_ERROR)
            msg = tr("Presence simulation object error",
                     "Visualization::Popup::Text - Presence simulation object error");
        else if (code == NetMan::PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS)
            msg = tr("Presence simulation object does not exist",
                     "Visualization::Popup::Text - Presence simulation object does not exist");
        else
            msg = tr("Unknown error in presence simulation",
                     "Visualization::Popup::Text - Unknown presence simulation error");
    }
    emit dbError(msg, code);
}
