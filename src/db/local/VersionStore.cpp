/*
 * Starts with three version objects owned by the store and sends every setter through one function
 * that swaps the pointer and settles ownership.
 */
#include "VersionStore.h"

VersionStore::VersionStore(QObject *parent)
    : QObject(parent)
    , zav(new VersionInfo(this))
    , configurator(new VersionInfo(this))
    , device(new VersionInfo(this))
{
}

void VersionStore::setZav(VersionInfo *value)
{
    assign(zav, value);
}

void VersionStore::setConfigurator(VersionInfo *value)
{
    assign(configurator, value);
}

void VersionStore::setDevice(VersionInfo *value)
{
    assign(device, value);
}

void VersionStore::assign(VersionInfo *&member, VersionInfo *value)
{
    // Writing the same object again leaves its parent alone. Null is accepted and stored, so a
    // getter can return null afterwards.
    if (member == value)
        return;
    if (value && !value->parent())
        value->setParent(this);
    member = value;
}
