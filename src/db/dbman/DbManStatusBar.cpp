/*
 * Keeps the store of status-bar functions in step with the panel's storage. A storage change leads
 * from onProcessStorageChanged to createGuiFuncStore, which fills a new store from the stored
 * JSON, connects it to item_store and lets updateTemperatureSources set the two temperature
 * switches and request their values. In the other direction, updateGuiFunction takes edited
 * records, creates or removes their BAOS datapoints and sends the records to the panel. Both
 * directions reach the storage through the database held by NetMan.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "ElementFunctionTable.h"
#include "Info.h"
#include "ItemModel.h"
#include "NetMan.h"
#include "KnxDptTable.h"
#include "baos_item_detail_t.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/ps_data_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/dbs/ps_storage_t.h"

#include <memory>

using namespace dbman;

// Leaves an empty store behind instead of null, so users of the property still find an object. If
// there was no store, only the change signal is sent.
void DbMan::destroyGuiFuncStore()
{
    GuiFuncStore *old = guifunc_store;
    if (old) {
        if (item_store) {
            disconnect(item_store, &ItemStore::itemValueUpdated, old, &GuiFuncStore::itemValueUpdated);
            disconnect(old, &GuiFuncStore::request_set_value, item_store, &ItemStore::request_set_value);
        }
        // The member is cleared before the delete, so nothing can reach the old store through it
        // while it is being destroyed.
        setGuifunc_store(nullptr);
        // Only a store that is a child of this object is deleted; one with another parent belongs
        // to that parent.
        if (old->parent() == this)
            delete old;
        setGuifunc_store(new GuiFuncStore(this));
    } else {
        emit guifunc_storeChanged(guifunc_store);
    }
}

void DbMan::createGuiFuncStore()
{
    GuiFuncStore *kept = nullptr;
    if (guifunc_store) {
        destroyGuiFuncStore();
        // This is the empty store that destroyGuiFuncStore has just set. It stays the current one
        // while the new store is filled.
        kept = guifunc_store;
    }
    auto *store = new GuiFuncStore(this);
    NetMan *net = NetMan::getInstance();
    if (net->database) {
        const QJsonObject lists = net->database->getPersistent()->getData()->getStorage()->getObjects();
        QString error;
        if (!serializer->deserializeInto(lists, store, &error))
            logWarning(QStringLiteral("Status-bar functions not readable, none shown: ") + error);
    }
    if (item_store) {
        // Queued delivery runs the receiver from the event loop, after the emitting call has
        // returned; the unique flag keeps a pair from being connected twice.
        const auto queuedUnique = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(item_store, &ItemStore::itemValueUpdated, store, &GuiFuncStore::itemValueUpdated, queuedUnique);
        connect(store, &GuiFuncStore::request_set_value, item_store, &ItemStore::request_set_value, queuedUnique);
    }
    // Set directly so that the change signal can wait: updateTemperatureSources works on this
    // member and must run first, so listeners find the switches and item keys already up to date.
    guifunc_store = store;
    updateTemperatureSources();
    emit guifunc_storeChanged(store);
    // The placeholder is removed only after the signal has handed out the new store, and through
    // the event loop, as it may still be in use at this moment.
    if (kept && kept != store)
        kept->deleteLater();
}

void DbMan::updateTemperatureSources()
{
    if (!guifunc_store)
        return;
    QStringList keys;
    // Runs once per temperature: sets the matching switch and collects the item key if the
    // function is enabled. With outdoor enabled on item "12" and indoor disabled, keys ends up as
    // just "12". A missing entry counts as disabled.
    const auto source = [this, &keys](int function, void (DbMan::*setter)(bool)) {
        GuiFunc *entry = guifunc_store->getInstanceByKey(QString::number(function));
        const bool enabled = entry && entry->getEnabled();
        (this->*setter)(enabled);
        if (enabled)
            keys.append(entry->getId());
    };
    source(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR, &DbMan::setEnableTemperatureOutdoor);
    source(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_INDOOR, &DbMan::setEnableTemperatureIndoor);
    // Also called with an empty list, so that keys from an earlier state do not remain.
    guifunc_store->setItemKeys(keys);
    if (!keys.isEmpty() && item_store)
        item_store->readRealtimeValues(keys);
}

void DbMan::onProcessStorageChanged(QString _prefix, QJsonObject json)
{
    // Neither argument is needed, since the whole list is read again from the database.
    Q_UNUSED(_prefix)
    Q_UNUSED(json)
    createGuiFuncStore();
}

void DbMan::updateGuiFunction(QVariantMap map)
{
    // The stored state, looked up by function number, supplies the item a function had so far,
    // independent of the id in the edited record.
    const map_guifunc current = guifunc_store ? guifunc_store->getGuifunction() : map_guifunc();
    QJsonObject result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        auto *entry = qobject_cast<GuiFunc *>(it.value().value<QObject *>());
        // A value of the wrong class is left out; the remaining functions are still sent.
        if (!entry) {
            logWarning(QStringLiteral("Status-bar function \"%1\" is no function record; skipping").arg(it.key()));
            continue;
        }
        if (Info::getAppKnxBaosMode() && guifunc_store) {
            for (int function : {int(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_OUTDOOR),
                                 int(GuiFuncStore::GUI_FUNCTIONS_TEMPERATURE_INDOOR)}) {
                if (entry->getName() != guifunc_store->getGuiFuncKey(function))
                    continue;
                GuiFunc *stored = current.value(QString::number(function), nullptr);
                const QString storedItem = stored ? stored->getId() : QString();
                // Switching off removes the stored datapoint and clears the id, so the record sent
                // does not point to a removed item.
                if (!entry->getEnabled()) {
                    if (!storedItem.isEmpty() && item_store)
                        item_store->request_remove_item(storedItem);
                    entry->setId(QString());
                } else {
                    std::unique_ptr<database::persistent::objects::ps_object_item_t> item(
                        storedItem.isEmpty() ? nullptr : ItemModel::copyOfItem(storedItem));
                    // An item with a status is kept as it is. A datapoint is created only if there
                    // is no item or its status is empty, so saving again does not add another one.
                    if (!item || item->getStatus().isEmpty()) {
                        QString key;
                        baos_item_detail_t detail(
                            key,
                            QStringLiteral("%1.%2 - %3")
                                .arg(guifunc_store->getLocalizedPrefix(function),
                                     guifunc_store->getLocalizedGuiFuncName(function),
                                     ElementFunctionTable::label(ElementStore::ELEMENT_FUNCTION_TEMPERATURE)),
                            DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1")),
                            KnxDptTable::tag(DriverStore::KNX_DPT_9), QStringLiteral("001"), false, true, QString(),
                            QString(), database::persistent::objects::ps_object_item_t::ITEM_FLAG_STATUS);
                        // key starts empty and is read only after success, when it names the new
                        // item. On failure the record keeps its id and is still sent.
                        if (detail.apply_to_database())
                            entry->setId(key);
                        else
                            LOG_ASYNCH(LogError, QStringLiteral("No BAOS datapoint created for the status-bar function %1")
                                                     .arg(guifunc_store->getGuiFuncKey(function)));
                    }
                }
            }
        }
        QString error;
        result.insert(it.key(), serializer->serializeObject(entry, &error));
    }
    NetMan *net = NetMan::getInstance();
    if (!net->database) {
        LOG_ASYNCH(LogWarning, QStringLiteral("No panel database, status-bar functions not sent"));
        return;
    }
    // As with loading a database, only a client depends on the server being online.
    if (net->database->getService() == database::definition::service_t::client && !net->isServerOnline())
        return;
    net->database->getPersistent()->getData()->getStorage()->requestSetObjectList(QStringLiteral("guifunction"), result);
}
