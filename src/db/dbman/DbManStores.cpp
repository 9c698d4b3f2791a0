/*
 * Attaches the stores that DbMan holds to the panel database and replaces the objects that carry
 * copies of its records. createDatabase() does its main work under NetMan's mutex, with the link
 * to NetMan cut first and made again last; resetDatabase() detaches everything and leaves the link
 * down. destroyCloudStore(), destroyGeneral() and destroyRtAstro() put a fresh object in place of
 * the old one, whereas destroyVersions() leaves a null pointer. Persistent records are copied
 * under the persistent data's own lock. Changes to the whole database leave as dbRequestSetDb
 * signals.
 */
#include "DbMan.h"

#include "DbManInternal.h"
#include "Info.h"
#include "NetMan.h"
#include "baos_check_repair.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/ps_data_t.h"

#include <QMetaProperty>
#include <QMutexLocker>
#include <QQmlEngine>

using database::persistent::dbs::ps_general_t;
using database::persistent::dbs::ps_versions_t;
using database::realtime::dbs::rt_astronomical_t;

using namespace dbman;

void DbMan::createDatabase()
{
    NetMan *net = NetMan::getInstance();
    {
        QMutexLocker locker(&net->mutex);
        // No signal from NetMan should reach a store that is half way through its exchange, so the
        // link stays cut until reconnectNetMan() below.
        if (netManConnected)
            disconnectNetMan();
        if (Info::getAppKnxBaosMode()) {
            readConfigFile(CONFIGFILE_NAME_BAOS_VERSION);
            readConfigFile(CONFIGFILE_NAME_BAOS_ETSINFO);
        }
        if (net->database)
            createVersions();
        // Without a database the stores only reload their (empty) models.
        if (driver_store) {
            // The store object stays the same and only its content is renewed. The changed signal
            // therefore carries the old pointer, and it is what makes bindings read the store
            // again.
            driver_store->disconnectDatabase();
            driver_store->connectDatabase();
            emit driver_storeChanged(driver_store);
        }
        if (item_store) {
            item_store->reconnectDatabase();
            emit item_storeChanged(item_store);
        }
        if (element_store) {
            element_store->disconnectDatabase();
            element_store->connectDatabase();
            emit element_storeChanged(element_store);
        }
        if (user_store) {
            user_store->reconnectDatabase();
            emit user_storeChanged(user_store);
        }
        if (rules_store) {
            rules_store->reconnectDatabase();
            emit rules_storeChanged(rules_store);
        }
        if (scenary_store) {
            scenary_store->disconnectDatabase();
            scenary_store->connectDatabase();
            emit scenary_storeChanged(scenary_store);
        }
        if (scheduler_store) {
            scheduler_store->reconnectDatabase();
            emit scheduler_storeChanged(scheduler_store);
        }
        if (notify_store) {
            notify_store->reconnectDatabase();
            emit notify_storeChanged(notify_store);
        }
        if (thermo_store) {
            thermo_store->reconnectDatabase();
            emit thermo_storeChanged(thermo_store);
        }
        if (net->database) {
            // createGeneral() takes the persistent data lock while NetMan's mutex is held, as
            // createVersions() did above. Code that needs both must take them in this order, or
            // the two threads can block each other.
            createGeneral();
            createGuiFuncStore();
            createCloudStore();
            updatePresenceSimulationModel();
        } else {
            LOG_ASYNCH(LogWarning, QStringLiteral("No panel database yet, only the link to the network manager is made"));
        }
        reconnectNetMan();
        if (net->database)
            checkDriverKnx();
    }
    // What follows may wait for the panel's answers, which the network
    // thread delivers and which need NetMan's mutex: it runs without it.
    if (!net->database)
        return;
    checkPageStack();
    checkPlugins();
    purgeFavorites();
    if (Info::getAppKnxBaosMode() && Info::getInstance()->getAppIdeOnlyMode())
        process_check_repair();
    if (driver_store)
        driver_store->updateModel();
}

// The store objects survive, so that a later createDatabase() can connect them again. The link to
// NetMan goes first, for the same reason as there, and is not restored here.
void DbMan::resetDatabase()
{
    if (netManConnected)
        disconnectNetMan();
    if (driver_store)
        driver_store->disconnectDatabase();
    if (item_store)
        item_store->disconnectDatabase();
    if (element_store)
        element_store->disconnectDatabase();
    if (user_store)
        user_store->disconnectDatabase();
    if (rules_store)
        rules_store->disconnectDatabase();
    if (scenary_store)
        scenary_store->disconnectDatabase();
    if (scheduler_store)
        scheduler_store->disconnectDatabase();
    if (notify_store)
        notify_store->disconnectDatabase();
    if (thermo_store)
        thermo_store->disconnectDatabase();
    destroyGeneral();
    destroyGuiFuncStore();
    destroyCloudStore();
    destroyRtAstro();
    destroyVersions();
    destroyPresenceSimulation();
}

void DbMan::destroyCloudStore()
{
    // With no store held nothing is created either; the empty replacement appears only where a
    // store was.
    if (!cloud_store)
        return;
    CloudStore *old = cloud_store;
    NetMan *net = NetMan::getInstance();
    disconnect(net, &NetMan::processRtInstallationCloudEnabledChanged, old, &CloudStore::setEnabled);
    disconnect(net, &NetMan::processRtInstallationCloudTokenChanged, old, &CloudStore::setToken);
    // The property lets go of the old store before it is deleted, so it never points to freed
    // memory. A store with another parent is left to that parent.
    setCloud_store(nullptr);
    if (old->parent() == this)
        delete old;
    setCloud_store(new CloudStore(this));
}

void DbMan::createCloudStore()
{
    CloudStore *kept = nullptr;
    if (cloud_store) {
        destroyCloudStore();
        kept = cloud_store;
    }
    NetMan *net = NetMan::getInstance();
    auto *store = new CloudStore(this);
    // The current values fill the store before it is published; the two connections carry later
    // changes.
    const QPair<bool, QString> cloud = net->getInstallationCloud();
    store->setEnabled(cloud.first);
    store->setToken(cloud.second);
    connect(net, &NetMan::processRtInstallationCloudEnabledChanged, store, &CloudStore::setEnabled);
    connect(net, &NetMan::processRtInstallationCloudTokenChanged, store, &CloudStore::setToken);
    setCloud_store(store);
    if (kept && kept != store)
        kept->deleteLater();
}

void DbMan::destroyGeneral()
{
    if (!general)
        return;
    ps_general_t *old = general;
    setGeneral(nullptr);
    if (old->parent() == this)
        delete old;
    setGeneral(new ps_general_t(this));
}

// Both branches end with a fresh object, so without a database the settings are the defaults of
// ps_general_t and nothing stays from an earlier panel.
void DbMan::createGeneral()
{
    if (general)
        destroyGeneral();
    else
        setGeneral(new ps_general_t(this));
    NetMan *net = NetMan::getInstance();
    if (net->database) {
        database::persistent::persistent_t *persistent = net->database->getPersistent();
        // The lock spans the whole copy, because the source record belongs to the persistent data
        // and may change once it is released.
        QMutexLocker lock(persistent->dataLock());
        general->update(persistent->getData()->getGeneral(), false);
    }
    // update() filled the object after setGeneral() had published it, so readers have to be told
    // once more.
    emit generalChanged(general);
}

// Takes ownership of _gen: it is deleted even when no database could receive it, so the caller
// must not touch it afterwards. The object held in general is the exception, since deleting it
// would leave the property dangling.
void DbMan::updateGeneral(ps_general_t *_gen)
{
    NetMan *net = NetMan::getInstance();
    if (net->database)
        net->database->getPersistent()->getData()->requestSetGeneral(_gen);
    else
        LOG_ASYNCH(LogWarning, QStringLiteral("No panel database, general settings not sent"));
    if (!_gen)
        return;
    if (_gen == general) {
        LOG_ASYNCH(LogWarning, QStringLiteral("The held general settings are sent but not deleted"));
        return;
    }
    delete _gen;
}

// Makes an editable copy through the Qt property system, so only declared properties are carried
// over. A null source gives an object with default values.
ps_general_t *DbMan::createGeneralFrom(ps_general_t *_gen)
{
    auto *copy = new ps_general_t(this);
    if (_gen) {
        const QMetaObject *meta = &ps_general_t::staticMetaObject;
        // The loop starts behind QObject's own properties, so objectName is not copied. A property
        // without a setter is passed over, as write() just returns false for it.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const QVariant value = property.read(_gen);
            if (value.isValid())
                property.write(copy, value);
        }
    }
    // Keeps QML's garbage collector from deleting the copy. It lives until updateGeneral() deletes
    // it or DbMan, its parent, is destroyed.
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    return copy;
}

void DbMan::destroyRtAstro()
{
    if (!rt_astro)
        return;
    rt_astronomical_t *old = rt_astro;
    setRt_astro(nullptr);
    if (old->parent() == this)
        delete old;
    setRt_astro(new rt_astronomical_t(this));
}

// Works like createCloudStore(). The new record is installed even when conf cannot be read, so
// values from the previous record do not linger.
void DbMan::createRtAstro(QJsonObject conf)
{
    rt_astronomical_t *kept = nullptr;
    if (rt_astro) {
        destroyRtAstro();
        kept = rt_astro;
    }
    auto *record = new rt_astronomical_t(this);
    QString error;
    if (!record->fromJson(conf, &error))
        LOG_ASYNCH(LogWarning, QStringLiteral("Astronomical data not readable, left empty: ") + error);
    setRt_astro(record);
    if (kept && kept != record)
        kept->deleteLater();
}

void DbMan::createVersions()
{
    // Runs before the database check, so without a database the pointer ends up null instead of
    // keeping old versions.
    destroyVersions();
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    QMutexLocker lock(persistent->dataLock());
    auto *copy = new ps_versions_t(*persistent->getData()->getVersions());
    // The parent marks the copy as DbMan's own; destroyVersions() deletes nothing else.
    copy->setParent(this);
    database_versions = copy;
}

void DbMan::destroyVersions()
{
    if (database_versions && database_versions->parent() == this)
        delete database_versions;
    database_versions = nullptr;
}

QJsonObject DbMan::getPanelPersistentData() const
{
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return QJsonObject();
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    QJsonObject data;
    {
        QMutexLocker lock(persistent->dataLock());
        data = persistent->getJdata();
    }
    if (Info::getAppKnxBaosMode()) {
        // Only this method's own copy loses the keys: QJsonObject detaches on write, so the
        // panel's data stays whole.
        data.remove(QStringLiteral("schedulers"));
        data.remove(QStringLiteral("scenary"));
    }
    return data;
}

void DbMan::updateDb()
{
    const QJsonObject data = getPanelPersistentData();
    // An empty object is what resetDb() sends to clear the database, so it must never go out as an
    // update.
    if (data.isEmpty()) {
        LOG_ASYNCH(LogError, QStringLiteral("Failed to create database, aborting update now"));
        return;
    }
    emit dbRequestSetDb(data);
}

void DbMan::resetDb()
{
    emit dbRequestSetDb(QJsonObject());
    if (favorites)
        favorites->setElement_list(QStringList());
    writeConfigFile(CONFIGFILE_NAME_FAVORITES);
}

bool DbMan::netManagergetConnected() const
{
    // The null check comes first and guards the call behind it. A database whose service is not
    // the client counts as not connected, whatever the server state.
    NetMan *net = NetMan::getInstance();
    return net->database && net->database->getService() == database::definition::service_t::client
           && net->isServerOnline();
}
