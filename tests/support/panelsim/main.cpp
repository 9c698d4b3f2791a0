// A simulated panel on a broker, started from a project file:
//   trelmark_panelsim --project <file.json> [--realtime <file.json>] --host <host> --port <port>
//       [--user <name>] [--password <text> | --password-file <file>]
//       [--tls --cafile <file> [--insecure]] [--installation-id <id>]
//       [--server-id <id>] [--db-version <x.y.z>] [--comunication-version <x.y.z>]
//       [--save <file>]
// Prints "ready <server id>" once the panel has presented itself, and runs
// until it is ended. With --save the persistent database is written to the
// file (whole, replacing it) at the start and after every answered
// request.
#include "PanelSimulator.h"

#include "classlogs.h"
#include "database_t.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace {

// Returns the file's top-level object, or an empty one with the reason in *error. The pointer must
// not be null and the string must be empty on entry, as success does not clear it. An empty JSON
// object is a valid result, so the caller has to judge by the error text and not by the object.
QJsonObject readObject(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return QJsonObject();
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (!document.isObject())
        *error = path + QStringLiteral(": ") + parse.errorString();
    return document.object();
}

bool savePersistent(const PanelSimulator &panel, const QString &path)
{
    // QSaveFile writes to a temporary file and commit() renames it over the target. A reader
    // therefore finds the old or the new database, not half of one, and after a failure the old
    // file stays.
    QSaveFile file(path);
    const QByteArray text = QJsonDocument(panel.database()->getPersistent()->getJdata()).toJson(QJsonDocument::Compact);
    // The order matters: commit() is reached only when the file was opened and every byte was
    // taken.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    std::fprintf(stderr, "cannot write the database to %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

} // namespace

// The program's own checks of arguments and files return 2 before the broker is contacted, a
// failed start returns 1, and otherwise the event loop's result is passed on.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trelmark_panelsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Quilvo panel answering database requests over MQTT"));
    parser.addHelpOption();
    const QCommandLineOption project(QStringLiteral("project"), QStringLiteral("Project JSON file."), QStringLiteral("file"));
    const QCommandLineOption realtime(QStringLiteral("realtime"),
                                      QStringLiteral("Realtime JSON file, when the project file holds only the "
                                                     "persistent database."),
                                      QStringLiteral("file"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Broker host."), QStringLiteral("host"),
                                  QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Broker port."), QStringLiteral("port"),
                                  QStringLiteral("1883"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Broker user name."), QStringLiteral("name"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Broker password."),
                                      QStringLiteral("text"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                          QStringLiteral("File whose first line is the broker password."),
                                          QStringLiteral("file"));
    const QCommandLineOption tls(QStringLiteral("tls"), QStringLiteral("Connect with TLS."));
    const QCommandLineOption caFile(QStringLiteral("cafile"), QStringLiteral("CA certificate file for TLS."),
                                    QStringLiteral("file"));
    const QCommandLineOption insecure(QStringLiteral("insecure"), QStringLiteral("Do not check the server's host name."));
    const QCommandLineOption installation(QStringLiteral("installation-id"), QStringLiteral("Installation id."),
                                          QStringLiteral("id"), QStringLiteral("1234"));
    const QCommandLineOption serverId(QStringLiteral("server-id"), QStringLiteral("Server id."), QStringLiteral("id"),
                                      QStringLiteral("panelsim"));
    const QCommandLineOption dbVersion(QStringLiteral("db-version"),
                                       QStringLiteral("Database version the panel reports."), QStringLiteral("version"));
    const QCommandLineOption comVersion(QStringLiteral("comunication-version"),
                                        QStringLiteral("Protocol version the panel reports."), QStringLiteral("version"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("File the persistent database is written to after every answered "
                                                 "request."),
                                  QStringLiteral("file"));
    parser.addOptions({project, realtime, host, port, user, password, passwordFile, tls, caFile, insecure, installation,
                       serverId, dbVersion, comVersion, save});
    // process() ends the program itself on --help or an unknown option, so the code below sees
    // only known options.
    parser.process(app);

    auto *logs = utility::logs::classlogs::createInstance();
    logs->setVerbosityStdout(utility::logs::LOG_LEVEL_WARNING);

    QString secret = parser.value(password);
    // The file wins when both --password and --password-file are given.
    if (parser.isSet(passwordFile)) {
        QFile file(parser.value(passwordFile));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read the password file\n");
            return 2;
        }
        // Only the first line counts. trimmed() removes the line end but also spaces around the
        // text, so a password that begins or ends with a space has to come through --password.
        secret = QString::fromUtf8(file.readLine()).trimmed();
    }
    bool portOk = false;
    const int portNumber = parser.value(port).toInt(&portOk);
    // Text such as "abc" fails in toInt(), while "0" and "65536" convert well and are stopped by
    // the range.
    if (!portOk || portNumber <= 0 || portNumber > 65535) {
        std::fprintf(stderr, "invalid port\n");
        return 2;
    }
    const QJsonObject settings{
        {QStringLiteral("global"),
         QJsonObject{{QStringLiteral("host"), parser.value(host)},
                     {QStringLiteral("port"), portNumber},
                     {QStringLiteral("installation_id"), parser.value(installation)},
                     {QStringLiteral("autoconnect"), true}}},
        {QStringLiteral("connect"),
         QJsonObject{{QStringLiteral("username"), parser.value(user)},
                     {QStringLiteral("password"), secret},
                     {QStringLiteral("cleansession"), true},
                     {QStringLiteral("keepalive"), 10}}},
        {QStringLiteral("security"),
         QJsonObject{{QStringLiteral("tls_enable"), parser.isSet(tls)},
                     {QStringLiteral("tls_insecure"), parser.isSet(insecure)},
                     {QStringLiteral("ca_file"), parser.value(caFile)}}}};

    PanelSimulator panel(settings, parser.value(serverId));
    QString error;
    // With neither --project nor --realtime nothing is loaded, and the panel runs on the new
    // database its constructor made.
    bool loaded = true;
    // With --realtime the project file is read as a bare persistent database: a "persistent" key
    // in it is not unwrapped as loadProjectFile() would do. --realtime without --project ends in
    // an error, because the empty path cannot be opened.
    if (parser.isSet(realtime)) {
        const QJsonObject persistentJson = readObject(parser.value(project), &error);
        // The second file is read only when the first one was fine, so the message names the first
        // failure.
        const QJsonObject realtimeJson = error.isEmpty() ? readObject(parser.value(realtime), &error) : QJsonObject();
        loaded = error.isEmpty() && panel.loadProject(persistentJson, realtimeJson, &error);
    } else if (parser.isSet(project)) {
        loaded = panel.loadProjectFile(parser.value(project), &error);
    }
    if (!loaded) {
        std::fprintf(stderr, "project: %s\n", qPrintable(error));
        return 2;
    }
    // Options that were not given yield empty texts, which leave the library's own versions in
    // place.
    panel.setReportedVersions(parser.value(dbVersion), parser.value(comVersion));
    const QString savePath = parser.value(save);
    // An empty path means "do not save" in the lines below, so --save with an empty value has to
    // be told apart from no --save here.
    if (parser.isSet(save) && savePath.isEmpty()) {
        std::fprintf(stderr, "--save needs a file\n");
        return 2;
    }
    // The first save comes before start(), so the file is complete by the time "ready" is printed,
    // and an unwritable path ends the program before it connects.
    if (!savePath.isEmpty() && !savePersistent(panel, savePath))
        return 2;
    // Connected before start(), whose event loop may already deliver requests. A save that fails
    // here only prints its message; the panel keeps running.
    if (!savePath.isEmpty())
        QObject::connect(&panel, &PanelSimulator::requestAnswered, &panel, [&panel, savePath] { savePersistent(panel, savePath); });
    if (!panel.start(&error)) {
        std::fprintf(stderr, "start: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("ready %s\n", qPrintable(panel.serverId()));
    // Output to a pipe is buffered in blocks, so without the flush a parent process waiting for
    // the "ready" line would not see it while the panel runs.
    std::fflush(stdout);
    const int result = app.exec();
    logs->stopLogging();
    return result;
}
