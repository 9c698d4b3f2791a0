// Runs one role on a broker until it is killed: "server <id>" as default
// master, or "client <id>". Prints "READY" once its subscriptions are
// acknowledged (and, as a client, once it follows a master).
#include "RoleTestKit.h"

#include "classlogs.h"
#include "protoclient_t.h"
#include "protoserver_t.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::utility::logs::classlogs::createInstance()->setVerbosityStdout(0);
    if (argc < 4) {
        std::fprintf(stderr, "usage: roles_peer_helper <settings.json> server|client <id>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    // Text that is no JSON object gives empty settings here and does not end the program.
    const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
    const bool server = qstrcmp(argv[2], "server") == 0;
    const QString id = QString::fromLocal8Bit(argv[3]);

    std::unique_ptr<comunication::protobase_t> role;
    if (server)
        role = std::make_unique<comunication::protoserver_t>(QStringLiteral("2.0.0"), settings, true, id, false);
    else
        role = std::make_unique<comunication::protoclient_t>(QStringLiteral("2.0.0"), settings, id, false);

    QTimer poll;
    // Polls every 20 ms once the broker has accepted. A server skips the master check; a client
    // waits for a non-empty master id. Stopping the timer keeps READY to one line per accepted
    // connection.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const bool following = server || !role->getSystem()->getMasterId().isEmpty();
        if (following && RoleTestKit::subscribed(role.get())) {
            poll.stop();
            std::printf("READY %s\n", qPrintable(role->getSystem()->getMasterId()));
            // A piped stdout is buffered, so without the flush a waiting parent process would not
            // see the line.
            std::fflush(stdout);
        }
    });
    // Connected before connect() is called, so an early answer is not missed. A refusal is printed
    // and the event loop keeps running.
    QObject::connect(role.get(), &comunication::protobase_t::onBrokerConnection, [&](int rc, int) {
        if (rc != 0) {
            std::printf("REFUSED %d\n", rc);
            std::fflush(stdout);
        } else {
            poll.start(20);
        }
    });
    role->connect(QString(), true);
    return app.exec();
}
