/*
 * Plays the panel in a pairing: a command request from the tool opens a code, the code becomes a
 * broker login, and a client that asks with that code gets a login of its own. The open code, its
 * login and the tool's database are touched on the peer's thread alone, and public calls hop there
 * and wait. Each change to the password file is followed by a broker reload before anyone is told,
 * so a code or credential works by the time it is received. Call order is brokerConfig() for the
 * broker's options, prepare(), the broker's start, then start(); attach() links the tool.
 */
#include "PairingPanel.h"
#include "TestTime.h"

#include "MosquittoBroker.h"
#include "command/cmd_data_t.h"
#include "database_t.h"
#include "protoserver_t.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString StatusTopic = QStringLiteral("status/DB/command");

// Looks along PATH first and then in the two system folders, as sbin is often not on a user's
// PATH. The result is empty when the tool is in none of them.
QString mosquittoPasswd()
{
    QString path = QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd"));
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(QStringLiteral("mosquitto_passwd"),
                                              {QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin")});
    return path;
}

QJsonObject status(const QString &command, const QJsonObject &payload = QJsonObject())
{
    return QJsonObject{{QStringLiteral("topic"), StatusTopic},
                       {QStringLiteral("command"), command},
                       {QStringLiteral("payload"), payload}};
}

} // namespace

PairingPanel::PairingPanel()
{
    // QTemporaryDir makes a folder for its owner alone. Others get read and enter rights because a
    // broker started as root goes on under another user and must still reach the files in here.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The thread must run and own this object before the first onPeerThread(): the blocking call
    // waits for that thread's event loop and would otherwise never return.
    m_thread.start();
    moveToThread(&m_thread);
    onPeerThread([this] {
        m_threadId = qint64(::syscall(SYS_gettid));
        m_serverDatabase = std::make_unique<database::database_t>(
            database::definition::service_t::server,
            database::definition::type_brand_t::getType(QStringLiteral("KAVORI")),
            database::persistent::definition::ps_knx_mode_t::baos);
        // Made on the peer's thread because a QTimer can be started and stopped only from the
        // thread it lives on.
        m_lifetime = new QTimer(this);
        m_lifetime->setSingleShot(true);
        m_lifetime->setInterval(120000);
        connect(m_lifetime, &QTimer::timeout, this, [this] {
            closeCode();
            report(status(QStringLiteral("timeout")));
        });
    });
}

PairingPanel::~PairingPanel()
{
    detach();
    // The server, the timer and the database are destroyed on the thread they were made on. An
    // object can only be moved away by its current thread, so the move back also happens here,
    // before the thread quits.
    onPeerThread([this] {
        delete m_server;
        m_server = nullptr;
        delete m_lifetime;
        m_lifetime = nullptr;
        m_serverDatabase.reset();
        moveToThread(QCoreApplication::instance()->thread());
    });
    m_thread.quit();
    m_thread.wait(TestTime::scaled(5000));
}

template <class F>
void PairingPanel::onPeerThread(F function) const
{
    // A blocking queued call to the own thread would deadlock, so on the peer's thread the
    // function runs directly. Elsewhere the caller waits until it has run, which is why the
    // lambdas may capture the caller's locals by reference.
    if (QThread::currentThread() == &m_thread)
        function();
    else
        QMetaObject::invokeMethod(const_cast<PairingPanel *>(this), function, Qt::BlockingQueuedConnection);
}

QString PairingPanel::brokerConfig() const
{
    return QStringLiteral("include_dir %1\n").arg(m_dir.filePath(QStringLiteral("conf.d")));
}

bool PairingPanel::prepare(const MosquittoBroker &broker, QString *error)
{
    // The panel's own account; the file must exist before the broker reads it.
    if (!QDir().mkpath(m_dir.filePath(QStringLiteral("conf.d")))
        || !setLogin(QStringLiteral("panel-admin"), QStringLiteral("not-used-here"))) {
        *error = QStringLiteral("cannot write the pairing password file");
        return false;
    }
    // Kept for reloadBroker(), which reads in this log when a reload has happened.
    m_brokerLog = broker.logFile();
    QFile conf(m_dir.filePath(QStringLiteral("conf.d/pairing.conf")));
    if (!conf.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write the pairing listener's configuration");
        return false;
    }
    // The first argument is this peer's folder, with the pid file and the passwords; the second is
    // the broker's folder, with the certificates. reloadBroker() finds the process to signal
    // through the pid file.
    conf.write(QStringLiteral("pid_file %1/mosquitto.pid\n"
                              "listener 8883 127.0.0.1\n"
                              "allow_anonymous false\n"
                              "password_file %1/pairing.passwd\n"
                              "cafile %2/ca.crt\n"
                              "certfile %2/server.crt\n"
                              "keyfile %2/server.key\n")
                   .arg(m_dir.path(), broker.folder())
                   .toUtf8());
    return true;
}

bool PairingPanel::start(const MosquittoBroker &broker, QString *error)
{
    const QJsonObject settings = broker.settings(false, true, installationId());
    bool ok = false;
    onPeerThread([&] {
        m_server = new comunication::protoserver_t(QStringLiteral("1.7.13"), settings, true,
                                                   QStringLiteral("panelsim"), false);
        connect(m_server, &comunication::protoserver_t::onPairingComunication, this,
                &PairingPanel::onPairingRequest);
        // The spy is set up before connecting, and the list is checked before waiting: wait()
        // looks for a new signal and would miss one already emitted inside connect().
        QSignalSpy connected(m_server, &comunication::protoserver_t::onBrokerConnection);
        m_server->connect(QString(), true);
        if (connected.isEmpty() && !connected.wait(TestTime::scaled(10000))) {
            *error = QStringLiteral("the panel's server did not connect");
            return;
        }
        // A return code of 0 means the broker accepted the connection.
        ok = connected.at(0).at(0).toInt() == 0;
        if (!ok)
            *error = QStringLiteral("the panel's server was refused: %1").arg(connected.at(0).at(0).toInt());
    });
    return ok;
}

void PairingPanel::attach(database::database_t *toolDatabase)
{
    // Attaching again without this would leave two connections, and each request would be answered
    // twice.
    detach();
    onPeerThread([this, toolDatabase] {
        m_tool = toolDatabase;
        m_toolConnection = connect(m_tool->getCommand(), &database::command::cmd_data_t::onCommandRequest, this,
                                   &PairingPanel::onCommandRequest, Qt::QueuedConnection);
    });
}

void PairingPanel::detach()
{
    onPeerThread([this] {
        disconnect(m_toolConnection);
        // With no tool set, report() drops its statuses.
        m_tool = nullptr;
    });
}

void PairingPanel::setMode(Mode mode)
{
    onPeerThread([this, mode] { m_mode = mode; });
}

void PairingPanel::setCodeLifetime(int ms)
{
    onPeerThread([this, ms] { m_lifetime->setInterval(ms); });
}

// Null while no code is open. The value is copied on the peer's thread while the caller waits.
QString PairingPanel::openCode() const
{
    QString code;
    onPeerThread([this, &code] { code = m_code; });
    return code;
}

bool PairingPanel::codeLoginOpen() const
{
    bool open = false;
    onPeerThread([this, &open] { open = !m_login.isEmpty(); });
    return open;
}

QStringList PairingPanel::secrets() const
{
    QStringList list;
    onPeerThread([this, &list] { list = m_secrets; });
    return list;
}

void PairingPanel::report(const QJsonObject &status)
{
    // The tool's database lives on the tool's thread.
    if (database::database_t *tool = m_tool)
        QMetaObject::invokeMethod(tool, [tool, status] { tool->applyStatus(status); }, Qt::QueuedConnection);
}

void PairingPanel::onCommandRequest(const QJsonObject &request)
{
    if (!request.value(QStringLiteral("topic")).toString().endsWith(QLatin1String("/pairing")))
        return;
    const QJsonObject payload = request.value(QStringLiteral("payload")).toObject();
    // The server database works out the answers, the new token included; this peer adds what the
    // broker needs for it.
    const QList<QJsonObject> answers = database::database_t::applyRequest(*m_serverDatabase, request);
    // A pairing request closes the open code whether it starts or stops pairing, so at most one
    // code is open at a time.
    closeCode();
    for (const QJsonObject &answer : answers) {
        if (answer.value(QStringLiteral("command")).toString() == QLatin1String("start")) {
            m_code = answer.value(QStringLiteral("payload")).toObject().value(QStringLiteral("token")).toString();
            m_clientName = payload.value(QStringLiteral("name")).toString();
            m_secrets << m_code;
            // closeCode() returns early after a code was used, since m_code is empty then. A login
            // still in its last second is therefore withdrawn here, before m_login is overwritten.
            withdrawLogin();
            m_login = m_code;
            setLogin(m_code, m_code);
            reloadBroker();
            // In Silent mode the code works as a login, but the server never listens for the
            // request. The mode counts at the moment the code is opened.
            if (m_mode == Answer)
                m_server->subscribe_pairing(m_code);
            m_lifetime->start();
        }
        // Reported after the reload, so the broker knows the code before the tool shows it.
        report(answer);
    }
}

void PairingPanel::onPairingRequest(const QString &topic, const QJsonObject &request)
{
    Q_UNUSED(topic)
    // Not inside the MQTT client's callback: the answer talks to the broker.
    QTimer::singleShot(0, this, [this, request] { answerPairing(request); });
}

void PairingPanel::answerPairing(const QJsonObject &request)
{
    const QString token = request.value(QStringLiteral("payload")).toObject().value(QStringLiteral("token")).toString();
    // The first check also keeps a request without a token from matching when no code is open.
    if (m_code.isEmpty() || token != m_code)
        return;
    ++m_clients;
    const QString username = QStringLiteral("client-%1").arg(m_clients);
    // A random 64-bit number in base 36, at most 13 characters long.
    const QString password = QString::number(QRandomGenerator::global()->generate64(), 36);
    m_secrets << username << password;
    setLogin(username, password);
    // The broker must know the new login before the answer goes out, as the client may connect
    // with it at once.
    reloadBroker();
    m_server->publish_pairing(QJsonObject{{QStringLiteral("clientId"), username},
                                          {QStringLiteral("instalaltion_id"), installationId()},
                                          {QStringLiteral("name"), m_clientName},
                                          {QStringLiteral("username"), username},
                                          {QStringLiteral("password"), password},
                                          {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                                          {QStringLiteral("local"), true}});
    const QString name = m_clientName;
    // The used code stops being a login once the answer had time to arrive:
    // the broker drops the connections of logins it no longer knows.
    m_lifetime->stop();
    m_server->unsubscribe_pairing();
    // From here on a repeated request with the same token fails the check at the top.
    m_code.clear();
    // That code only: by then a new one may be open.
    const QString used = m_login;
    QTimer::singleShot(1000, this, [this, used] {
        if (m_login == used)
            withdrawLogin();
    });
    report(status(QStringLiteral("success"), QJsonObject{{QStringLiteral("description"), name}}));
}

void PairingPanel::closeCode()
{
    m_lifetime->stop();
    // With no open code the login is left alone: it may belong to a code just used, whose answer
    // is still on its way.
    if (m_code.isEmpty())
        return;
    // There is no server before start().
    if (m_server)
        m_server->unsubscribe_pairing();
    m_code.clear();
    withdrawLogin();
}

void PairingPanel::withdrawLogin()
{
    if (m_login.isEmpty())
        return;
    removeLogin(m_login);
    m_login.clear();
    reloadBroker();
}

bool PairingPanel::setLogin(const QString &user, const QString &password)
{
    const QString file = m_dir.filePath(QStringLiteral("pairing.passwd"));
    QStringList arguments{QStringLiteral("-b")};
    // The option -c creates the file but overwrites an existing one, which would lose the other
    // logins; so it is passed for the first login only.
    if (!QFile::exists(file))
        arguments << QStringLiteral("-c");
    arguments << file << user << password;
    return QProcess::execute(mosquittoPasswd(), arguments) == 0;
}

bool PairingPanel::removeLogin(const QString &user)
{
    return QProcess::execute(mosquittoPasswd(),
                             {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("pairing.passwd")), user})
        == 0;
}

// Makes the broker reread its password files and blocks the peer's thread until the log shows it,
// or for 10 scaled seconds at most. Without a pid file nothing is signalled.
void PairingPanel::reloadBroker()
{
    QFile pidFile(m_dir.filePath(QStringLiteral("mosquitto.pid")));
    if (!pidFile.open(QIODevice::ReadOnly))
        return;
    const qint64 pid = pidFile.readAll().trimmed().toLongLong();
    // The broker this test started reads its password files again; it logs
    // that it does before it takes the next connection.
    const auto reloads = [this] {
        QFile log(m_brokerLog);
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("Reloading config") : 0;
    };
    // Counted before the signal: a quick reload would otherwise already be in the number and the
    // loop would wait in vain. With 3 reloads logged before, the loop ends once it finds a fourth.
    const int before = reloads();
    // Unreadable text gives pid 0, and kill() with 0 or a negative number addresses whole process
    // groups, this test's own among them.
    if (pid <= 0 || ::kill(pid_t(pid), SIGHUP) != 0)
        return;
    QElapsedTimer clock;
    clock.start();
    // Polled: the broker is another process and says so only in its log.
    while (reloads() == before && clock.elapsed() < TestTime::scaled(10000))
        QThread::msleep(10);
}
