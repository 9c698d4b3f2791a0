/*
 * Runs a real mosquitto process for tests out of a temporary folder that holds its certificates,
 * password file, configuration and log. start() generates the files once, then picks two loopback
 * ports and hands over to launch(), which writes the configuration, spawns the process and polls
 * both listeners until they accept. restart() goes through launch() again with the ports and files
 * it finds, so it needs an earlier start(). The process pointer is the shared state: stop(),
 * kill() and a failed launch() clear it, and a null pointer means no broker.
 */
#include "MosquittoBroker.h"
#include "TestTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>

namespace {

// Searches PATH first, then the sbin folders, which an ordinary user's PATH often lacks. The
// result is empty when neither search finds the program.
QString findProgram(QString const &name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"),
                                                     QStringLiteral("/usr/local/sbin")});
    return path;
}

void setError(QString *error, QString const &text)
{
    if (error)
        *error = text;
}

} // namespace

MosquittoBroker::MosquittoBroker()
    : MosquittoBroker(Options())
{
}

// QTemporaryDir replaces the XXXXXX with a unique suffix and creates the folder right here, so the
// path getters work before start() and several brokers never share files.
MosquittoBroker::MosquittoBroker(Options const &options)
    : m_options(options)
    , m_dir(QDir::tempPath() + QStringLiteral("/mosquitto-XXXXXX"))
{
}

// The process must end before the members go, because destroying m_dir removes the folder that the
// broker's log and configuration live in.
MosquittoBroker::~MosquittoBroker()
{
    stop();
}

QString MosquittoBroker::folder() const
{
    return m_dir.path();
}

QString MosquittoBroker::caFile() const
{
    return m_dir.filePath(QStringLiteral("ca.crt"));
}

QString MosquittoBroker::configFile() const
{
    return m_dir.filePath(QStringLiteral("mosquitto.conf"));
}

QString MosquittoBroker::logFile() const
{
    return m_dir.filePath(QStringLiteral("mosquitto.log"));
}

// Reads the file afresh on each call. The text is empty when the file cannot be opened, for
// example before the first launch.
QString MosquittoBroker::log() const
{
    QFile file(logFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Listening on port 0 makes the system choose a free port. It is closed again so that the broker
// can bind it, which means the number is only known to be free at that moment. Returns 0 on
// failure.
int MosquittoBroker::freePort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int port = server.serverPort();
    server.close();
    return port;
}

// Blocks until the program ends. The working directory is the broker's folder, which is why the
// callers can pass bare names such as "ca.key".
bool MosquittoBroker::run(QString const &program, QStringList const &arguments,
                          QString *error) const
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(program, arguments);
    // The order matters: waitForFinished() is also false when the program could not be started,
    // and the exit code only means something after a normal exit.
    if (!process.waitForFinished(TestTime::scaled(30000)) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        setError(error, program + QStringLiteral(" failed: ")
                            + QString::fromLocal8Bit(process.readAllStandardError()));
        return false;
    }
    return true;
}

// Each call makes a new CA, so a client that loaded ca.crt before a second start() has to load it
// again. restart() does not come through here and keeps the CA.
bool MosquittoBroker::makeFiles(QString *error)
{
    if (!m_dir.isValid()) {
        setError(error, QStringLiteral("no temporary folder"));
        return false;
    }
    // The broker may run as another user: everything here is readable.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                            | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                            | QFileDevice::ExeGroup);
    const QString openssl = findProgram(QStringLiteral("openssl"));
    const QString passwd = findProgram(QStringLiteral("mosquitto_passwd"));
    if (openssl.isEmpty() || passwd.isEmpty()) {
        setError(error, QStringLiteral("openssl or mosquitto_passwd not found"));
        return false;
    }
    {
        // The inner block closes the file at its end, so its content is on disk before openssl
        // reads it.
        QFile ext(m_dir.filePath(QStringLiteral("server.ext")));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("basicConstraints=CA:FALSE\n"
                  "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    }
    // With -nodes the keys are stored without a passphrase; otherwise openssl and the broker would
    // have to ask for one.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"),
                         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                         QStringLiteral("-nodes")};
    // The steps build on each other: CA, then server key and request, then the signature with the
    // CA key, then the password file. The chain stops at the first failure, leaving that command's
    // message in *error.
    if (!run(openssl,
             QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                 + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                               QStringLiteral("-out"), QStringLiteral("ca.crt"),
                               QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=Trelmark Test CA")},
             error)
        || !run(openssl,
                QStringList{QStringLiteral("req")} + ec
                    + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                  QStringLiteral("-out"), QStringLiteral("server.csr"),
                                  QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
                error)
        || !run(openssl,
                {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                 QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                 QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                 QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                 QStringLiteral("server.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                 QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                error)
        || !run(passwd,
                {QStringLiteral("-b"), QStringLiteral("-c"), QStringLiteral("passwd"),
                 m_options.user, m_options.password},
                error))
        return false;
    // These are the files the configuration refers to. The CA's own key is not among them, since
    // only the signing step needs it.
    for (const char *name : {"ca.crt", "server.crt", "server.key", "passwd"})
        QFile::setPermissions(m_dir.filePath(QLatin1String(name)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return true;
}

bool MosquittoBroker::launch(QString *error)
{
    const QString anonymous =
        m_options.allowAnonymous ? QStringLiteral("true") : QStringLiteral("false");
    const QString passwd = m_dir.filePath(QStringLiteral("passwd"));
    QFile config(configFile());
    // Rewritten on every launch, because start() may come back with other ports.
    if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, QStringLiteral("cannot write ") + configFile());
        return false;
    }
    QTextStream out(&config);
    // With per_listener_settings, access options belong to the listener above them, hence the
    // repeated allow_anonymous and password_file. extraConfig comes last, so a listener option in
    // it applies to the TLS listener unless it opens a listener of its own.
    out << "per_listener_settings true\n"
        << "user root\n"
        << "persistence false\n"
        << "set_tcp_nodelay true\n"
        << "sys_interval " << m_options.sysInterval << "\n"
        << "log_dest file " << logFile() << "\n"
        << "log_type error\nlog_type warning\nlog_type notice\nlog_type information\n"
        << "connection_messages true\n"
        << "listener " << m_port << " 127.0.0.1\n"
        << "allow_anonymous " << anonymous << "\n"
        << "password_file " << passwd << "\n"
        << "listener " << m_tlsPort << " 127.0.0.1\n"
        << "allow_anonymous " << anonymous << "\n"
        << "password_file " << passwd << "\n"
        << "cafile " << caFile() << "\n"
        << "certfile " << m_dir.filePath(QStringLiteral("server.crt")) << "\n"
        << "keyfile " << m_dir.filePath(QStringLiteral("server.key")) << "\n"
        << m_options.extraConfig << "\n";
    out.flush();
    config.close();

    const QString program = findProgram(QStringLiteral("mosquitto"));
    if (program.isEmpty()) {
        setError(error, QStringLiteral("mosquitto not found"));
        return false;
    }
    m_process.reset(new QProcess());
    // Its own log file has everything; the console warning about root is noise.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(program, {QStringLiteral("-c"), configFile()});
    // This only shows that the program was executed; whether it listens is checked below.
    if (!m_process->waitForStarted(10000)) {
        setError(error, QStringLiteral("mosquitto did not start"));
        m_process.reset();
        return false;
    }
    if (!waitAccepting(m_port, 10000) || !waitAccepting(m_tlsPort, 10000)) {
        // The log is read into the message before stop() clears the process for a further attempt.
        setError(error, QStringLiteral("mosquitto does not accept connections: ") + log());
        stop();
        return false;
    }
    return true;
}

// Tries a fresh socket each round, with a 20 ms pause between rounds. The limit is checked only
// between rounds, so a last attempt of 500 ms plus the pause can overrun it by about 520 ms.
bool MosquittoBroker::waitAccepting(int port, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < TestTime::scaled(timeoutMs)) {
        if (!isRunning())
            return false;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (socket.waitForConnected(500)) {
            socket.disconnectFromHost();
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

// Does nothing when the broker already runs. Go by the return value: after a failed first attempt
// and a good second one, *error still holds the first one's text.
bool MosquittoBroker::start(QString *error)
{
    if (isRunning())
        return true;
    if (!makeFiles(error))
        return false;
    // A port taken in between by a parallel test: try others.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freePort();
        m_tlsPort = freePort();
        // Both numbers can be equal, since the first port is already released when the second is
        // chosen. Such a round counts as one of the five attempts.
        if (m_port == 0 || m_tlsPort == 0 || m_port == m_tlsPort)
            continue;
        if (launch(error))
            return true;
    }
    return false;
}

bool MosquittoBroker::restart(QString *error)
{
    stop();
    // The ports must stay the same for clients to reconnect, so a failed launch is repeated on
    // them after a pause, 20 × 100 ms = 2 s of pauses at most.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (launch(error))
            return true;
        QThread::msleep(100);
    }
    return false;
}

// Can be called repeatedly, and after kill(). Waits up to 5 s for the orderly exit and up to 5 s
// more after the forced one.
void MosquittoBroker::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

// Leaves the files and port numbers alone, so restart() can bring the broker back for the same
// clients.
void MosquittoBroker::kill()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
}

bool MosquittoBroker::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

// Call it after start(), as the ports are 0 until then. Without credentials the username and
// password keys are absent rather than empty, and ca_file appears only with TLS.
QJsonObject MosquittoBroker::settings(bool tls, bool credentials,
                                      QString const &installationId) const
{
    QJsonObject global{{QStringLiteral("host"), host()},
                       {QStringLiteral("port"), tls ? m_tlsPort : m_port},
                       {QStringLiteral("installation_id"), installationId},
                       {QStringLiteral("autoconnect"), false}};
    QJsonObject connect{{QStringLiteral("keepalive"), 10}};
    if (credentials) {
        connect.insert(QStringLiteral("username"), m_options.user);
        connect.insert(QStringLiteral("password"), m_options.password);
    }
    QJsonObject security{{QStringLiteral("tls_enable"), tls}};
    if (tls)
        security.insert(QStringLiteral("ca_file"), caFile());
    return QJsonObject{{QStringLiteral("global"), global},
                       {QStringLiteral("connect"), connect},
                       {QStringLiteral("security"), security}};
}
