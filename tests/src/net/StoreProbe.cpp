/*
 * Funnels the change signals of both halves of a panel database, persistent and realtime, into the
 * single signal `changed`. The constructor makes the links; after that each slot adds its own name
 * and, for a single record, the key, and passes the packet on untouched. The probe keeps no state,
 * so a listener sees the changes in the order the event loop delivers them.
 */
#include "StoreProbe.h"

#include "database_t.h"

StoreProbe::StoreProbe(database::database_t *database, QObject *parent)
    : QObject(parent)
{
    // Queued delivery runs the slots from the event loop of the probe's thread, so nothing arrives
    // until that loop turns. The unique flag needs member function pointers, as used here; it does
    // not work with lambdas.
    const auto type = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    auto *persistent = database->getPersistent()->getHandlerTopic();
    auto *realtime = database->getRealtime()->getHandlerTopic();
    using P = database::persistent::ps_handler_topic_t;
    using R = database::realtime::rt_handler_topic_t;
    connect(persistent, &P::onPersistentChangeItem, this, &StoreProbe::onPersistentChangeItem, type);
    connect(persistent, &P::onPersistentChangeItems, this, &StoreProbe::onPersistentChangeItems, type);
    connect(persistent, &P::onPersistentChangeDatabase, this, &StoreProbe::onPersistentChangeDatabase, type);
    connect(realtime, &R::onRealtimeChangeItem, this, &StoreProbe::onRealtimeChangeItem, type);
    connect(realtime, &R::onRealtimeChangeDatabase, this, &StoreProbe::onRealtimeChangeDatabase, type);
    connect(realtime, &R::onRealtimeChangeInstallationMqttDevice, this,
            &StoreProbe::onRealtimeChangeInstallationMqttDevice, type);
}

void StoreProbe::onPersistentChangeItem(QJsonObject packet, QString key)
{
    emit changed(QStringLiteral("onPersistentChangeItem"), key, packet);
}

void StoreProbe::onPersistentChangeItems(QJsonObject packet)
{
    // A whole table has no record key, so a null string takes its place.
    emit changed(QStringLiteral("onPersistentChangeItems"), QString(), packet);
}

void StoreProbe::onPersistentChangeDatabase(QJsonObject packet)
{
    emit changed(QStringLiteral("onPersistentChangeDatabase"), QString(), packet);
}

void StoreProbe::onRealtimeChangeItem(QJsonObject packet, QString key)
{
    emit changed(QStringLiteral("onRealtimeChangeItem"), key, packet);
}

void StoreProbe::onRealtimeChangeDatabase(QJsonObject packet)
{
    emit changed(QStringLiteral("onRealtimeChangeDatabase"), QString(), packet);
}

void StoreProbe::onRealtimeChangeInstallationMqttDevice(QJsonObject packet, QString key)
{
    emit changed(QStringLiteral("onRealtimeChangeInstallationMqttDevice"), key, packet);
}
