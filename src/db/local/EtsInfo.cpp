/*
 * Stores the project fields when they differ and tells nobody: the properties have no notify
 * signal, so a reader must ask again to see a new value.
 */
#include "EtsInfo.h"

EtsInfo::EtsInfo(QObject *parent)
    : QObject(parent)
{
}

void EtsInfo::setLocation(const QString &value)
{
    if (location != value)
        location = value;
}

void EtsInfo::setAddress(const QString &value)
{
    if (address != value)
        address = value;
}

void EtsInfo::setName(const QString &value)
{
    if (name != value)
        name = value;
}

void EtsInfo::setProject(const QString &value)
{
    if (project != value)
        project = value;
}

void EtsInfo::setRooms(const QStringList &value)
{
    // Lists compare entry by entry, so the same rooms in another order are stored as a new value.
    if (rooms != value)
        rooms = value;
}
