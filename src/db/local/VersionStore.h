#ifndef VERSIONSTORE_H
#define VERSIONSTORE_H

#include "VersionInfo.h"

#include <QObject>

// The versions of the software that wrote a configuration or export file:
// this program ("configurator"), the program on the maker's device
// ("device") and a third writer ("zav"). Stored as "version.json".
//
// A written object that has no parent becomes a child of the store, so
// objects made by the JSON serializer are released with the store; an object
// with a parent keeps it. A replaced object stays where it is.
class VersionStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(VersionInfo *zav READ getZav WRITE setZav)
    Q_PROPERTY(VersionInfo *configurator READ getConfigurator WRITE setConfigurator)
    Q_PROPERTY(VersionInfo *device READ getDevice WRITE setDevice)

public:
    Q_INVOKABLE explicit VersionStore(QObject *parent = nullptr);

    VersionInfo *getZav() const { return zav; }
    VersionInfo *getConfigurator() const { return configurator; }
    VersionInfo *getDevice() const { return device; }
    void setZav(VersionInfo *value);
    void setConfigurator(VersionInfo *value);
    void setDevice(VersionInfo *value);

private:
    void assign(VersionInfo *&member, VersionInfo *value);

    VersionInfo *zav = nullptr;
    VersionInfo *configurator = nullptr;
    VersionInfo *device = nullptr;
};

#endif // VERSIONSTORE_H
