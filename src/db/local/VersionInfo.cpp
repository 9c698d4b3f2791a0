/*
 * Stores each part of the version as text when it differs; no signal is sent and the format is not
 * checked.
 */
#include "VersionInfo.h"

VersionInfo::VersionInfo(QObject *parent)
    : QObject(parent)
{
}

void VersionInfo::setMajor(const QString &value)
{
    if (major != value)
        major = value;
}

void VersionInfo::setMinor(const QString &value)
{
    if (minor != value)
        minor = value;
}

void VersionInfo::setRevision(const QString &value)
{
    if (revision != value)
        revision = value;
}
