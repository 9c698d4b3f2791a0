#pragma once

// Helpers the DbMan source files share; included by those files only.

#include "VersionInfo.h"
#include "VersionStore.h"
#include "classlogs.h"

#include <QString>
#include <QStringList>

namespace dbman {

constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;
constexpr int LogInfoLevel = ::utility::logs::LOG_LEVEL_INFO;

inline void logWarning(const QString &text)
{
    qWarning("%s", qUtf8Printable(text));
}

inline void logInfo(const QString &text)
{
    qInfo("%s", qUtf8Printable(text));
}

inline void logCritical(const QString &text)
{
    qCritical("%s", qUtf8Printable(text));
}

// Export and restore.
inline const QString SchedulersKey = QStringLiteral("schedulers");
inline const QString ScenaryKey = QStringLiteral("scenary");

inline void setVersion(VersionInfo *info, const QStringList &parts)
{
    info->setMajor(parts.value(0));
    info->setMinor(parts.value(1));
    info->setRevision(parts.value(2));
}

// A version record of the store, made when the store has none.
inline VersionInfo *versionRecord(VersionStore *store, VersionInfo *(VersionStore::*get)() const,
                                  void (VersionStore::*set)(VersionInfo *))
{
    if (!(store->*get)())
        (store->*set)(new VersionInfo(store));
    return (store->*get)();
}

} // namespace dbman
