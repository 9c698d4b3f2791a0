#pragma once

#include <QJsonObject>
#include <QString>

class ProjectBuilder;

// A project at every limit of the product, made through the database
// library's record classes: 12 rooms with 25 elements each (300 elements of
// every type), 1000 datapoints on the 1000 BAOS object indexes, 125
// schedulers of 10 tasks, 55 rules, 10 users, scenarios, notifications and
// realtime values for every datapoint. Built once per process.
class MaximalProject
{
public:
    static constexpr int Rooms = 12;
    static constexpr int ElementsPerRoom = 25;
    static constexpr int Elements = Rooms * ElementsPerRoom;
    static constexpr int Items = 1000;
    static constexpr int Schedulers = 125;
    static constexpr int TasksPerScheduler = 10;
    static constexpr int AstroTasksPerScheduler = 4;
    static constexpr int Rules = 55;
    static constexpr int Users = 10;
    static constexpr int Scenarios = 50;
    static constexpr int StepsPerScenario = 10;
    static constexpr int Notifications = 25;
    static constexpr int Emails = 5;

    static QJsonObject persistentJson();
    static QJsonObject realtimeJson();
    // Writes "database_persistent.json" and "database_realtime.json"
    // through the library.
    static bool writeFiles(const QString &folder, QString *error = nullptr);

    // Makes the project in a builder.
    static void build(ProjectBuilder &builder);
};
