// Connects an endpoint with its last will, says "CONNECTED" and waits to be killed.
#include "TestEndpoint.h"

#include "classlogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QObject>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::utility::logs::classlogs::createInstance()->setVerbosityStdout(0);
    if (argc < 3) {
        std::fprintf(stderr, "usage: mqtt_will_helper <settings.json> <client id>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
    TestEndpoint endpoint(settings, QString::fromLocal8Bit(argv[2]));
    // Wired before connect() is called, so that an early answer is not missed.
    QObject::connect(&endpoint, &comunication::protobase_t::onBrokerConnection, [](int rc, int) {
        std::printf(rc == 0 ? "CONNECTED\n" : "REFUSED %d\n", rc);
        // Output to a pipe is buffered, and the parent process waits for this line before it kills
        // the helper.
        std::fflush(stdout);
    });
    // Zero here means the attempt has started; the broker's answer arrives later, inside the event
    // loop.
    if (endpoint.connect(QString(), true) != 0)
        return 1;
    return app.exec();
}
