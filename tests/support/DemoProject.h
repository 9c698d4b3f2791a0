#pragma once

#include <QJsonObject>
#include <QString>

class ProjectBuilder;

// The demo installation the program opens in demo mode: a family house in
// KNX BAOS mode with eight rooms, every element type, a thermo logic with
// its thermostat, scenarios, schedulers with cron and astronomical tasks,
// rules, notifications with e-mail recipients, users and the system
// datapoints, and realtime values for every datapoint. The resource files
// under resources/conf/demo/1 are what writeFiles() writes.
class DemoProject
{
public:
    static QJsonObject persistentJson(QString *error = nullptr);
    static QJsonObject realtimeJson(QString *error = nullptr);
    // Writes "database_persistent.json" and "database_realtime.json".
    static bool writeFiles(const QString &folder, QString *error = nullptr);

    // Makes the project in a builder.
    static void build(ProjectBuilder &builder);
};
