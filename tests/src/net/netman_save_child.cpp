// Saves a large project over and over through NetMan until it is killed:
//   netman_save_child <configuration root> <index>
// The project alternates between two versions (every other save has one
// item more); prints "saving" once the first save is done.
#include "NetMan.h"

#include "classlogs.h"
#include "database_t.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

// Builds a project with the items "1" to the given count. project(4000) and project(4001) agree
// except for the additional item "4001".
QJsonObject project(int items)
{
    QJsonObject list;
    for (int i = 1; i <= items; ++i)
        list.insert(QString::number(i), QJsonObject{{QStringLiteral("name"), QStringLiteral("Datapoint %1 of a long project").arg(i)},
                                                    {QStringLiteral("type"), QStringLiteral("dtp_1")},
                                                    {QStringLiteral("typeformat"), QStringLiteral("001")},
                                                    {QStringLiteral("description"), QStringLiteral("GA 1/2/%1").arg(i)}});
    return QJsonObject{{QStringLiteral("versions"), QJsonObject{{QStringLiteral("database"), QStringLiteral("2.1.0")}}},
                       {QStringLiteral("items"), QJsonObject{{QStringLiteral("objects_list"), list}}},
                       {QStringLiteral("drivers"), QJsonObject{{QStringLiteral("knx_mode"), QStringLiteral("baos")}}}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Exit code 2 means missing arguments, 1 below means that NetMan set up no database.
    if (argc < 3)
        return 2;
    auto *logs = utility::logs::classlogs::createInstance();
    logs->setVerbosityStdout(utility::logs::LOG_LEVEL_FATAL);

    NetMan *netman = NetMan::getInstance();
    netman->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QString::fromLocal8Bit(argv[2]),
                       QString::fromLocal8Bit(argv[1]), false, QString(), false, QString());
    if (!netman->database)
        return 1;
    // Both versions are built once up front, so a round spends its time on loading and saving.
    const QJsonObject versions[2] = {project(4000), project(4001)};
    int round = 0;
    QTimer again;
    // The lambda captures locals of main() by reference; they stay valid because exec() below runs
    // inside main().
    QObject::connect(&again, &QTimer::timeout, [&] {
        int errors = 0;
        netman->database->getPersistent()->loadFromJson(versions[round % 2], errors);
        netman->onDatabasePersistentSaveRequest();
        // The increment comes after the test: round 0 saves 4000 items and prints, round 1 saves
        // 4001, round 2 saves 4000 again. The flush is needed because stdout is block buffered
        // when it goes to a pipe.
        if (round++ == 0) {
            std::printf("saving\n");
            std::fflush(stdout);
        }
    });
    // An interval of 0 fires on each pass of the event loop, so other pending events still get
    // their turn between two saves.
    again.start(0);
    return app.exec();
}
