/*
 * Runs aiosmtpd as a child process and hands the mail it stored back as parsed values. start()
 * picks a free port, launches the interpreter that python() found and succeeds only once a TCP
 * connection goes through. Server and class meet in the temporary folder: the handler writes files
 * there, and messageCount(), waitForMessages() and messages() read them from disk on each call.
 * The messages therefore stay readable after stop() and go with the object.
 */
#include "SmtpServer.h"
#include "TestTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>

namespace {

// The macro is joined to the literal beside it, so it has to be a string literal that ends in a
// slash.
const QString handlerFolder = QStringLiteral(TRELMARK_SOURCE_ROOT "tests/support");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Runs the import in the candidate itself, since each interpreter has its own set of packages. A
// program that cannot start, a run over the limit, a crash and a failed import each give false.
// The exit status is tested before the exit code, which has a meaning only after a normal exit.
bool hasAiosmtpd(const QString &python)
{
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
    return probe.waitForFinished(TestTime::scaled(20000)) && probe.exitStatus() == QProcess::NormalExit
           && probe.exitCode() == 0;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString SmtpServer::Message::header(const QString &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QString();
}

SmtpServer::SmtpServer()
    : SmtpServer(Options())
{
}

SmtpServer::SmtpServer(const Options &options)
    : m_options(options)
    , m_dir(QDir::tempPath() + QStringLiteral("/smtp-XXXXXX"))
{
}

// The process has to end before m_dir is removed, or the server could still write into it. Members
// are destroyed after this body, so stopping here keeps that order.
SmtpServer::~SmtpServer()
{
    stop();
}

QString SmtpServer::folder() const
{
    return m_dir.filePath(QStringLiteral("messages"));
}

QString SmtpServer::log() const
{
    return QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("server.log"))));
}

// Listening on port 0 makes the system choose a port. It is released again before the return, so
// the number is a suggestion and not a reservation; 0 means that listening failed.
int SmtpServer::freePort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int port = server.serverPort();
    server.close();
    return port;
}

QString SmtpServer::python()
{
    // The first python3 on PATH may be one without Debian's packages.
    static const QString found = [] {
        // Runs once per test process, and an empty result is kept as well. With PATH
        // "/opt/py/bin:/usr/bin" and a python3 in both, the candidates are those two in that
        // order, and the system lookup further down adds nothing new.
        QStringList candidates;
        const QStringList path =
            QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")).split(
                QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString &dir : path) {
            const QString exe = QStandardPaths::findExecutable(QStringLiteral("python3"), {dir});
            if (!exe.isEmpty() && !candidates.contains(exe))
                candidates << exe;
        }
        const QString system = QStandardPaths::findExecutable(
            QStringLiteral("python3"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
        if (!system.isEmpty() && !candidates.contains(system))
            candidates << system;
        for (const QString &candidate : qAsConst(candidates)) {
            if (hasAiosmtpd(candidate))
                return candidate;
        }
        return QString();
    }();
    return found;
}

bool SmtpServer::start(QString *error)
{
    if (isRunning())
        return true;
    // mkpath() also succeeds for a folder that exists. Nothing here empties it, so a start() after
    // a stop() still counts the earlier messages.
    if (!m_dir.isValid() || !QDir().mkpath(folder())) {
        setError(error, QStringLiteral("no temporary folder"));
        return false;
    }
    // A port taken in between by a parallel test: try others.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freePort();
        if (m_port != 0 && launch(error))
            return true;
    }
    return false;
}

bool SmtpServer::launch(QString *error)
{
    const QString program = python();
    if (program.isEmpty()) {
        setError(error, QStringLiteral("no python3 with aiosmtpd found"));
        return false;
    }
    // "-n" keeps aiosmtpd from switching to the user nobody, which needs root. What follows the
    // class name after "-c" goes to the handler, so the folder must come first and the login data
    // after it.
    QStringList arguments{QStringLiteral("-m"),
                          QStringLiteral("aiosmtpd"),
                          QStringLiteral("-n"),
                          QStringLiteral("-l"),
                          QStringLiteral("%1:%2").arg(host()).arg(m_port),
                          QStringLiteral("-c"),
                          QStringLiteral("smtp_store.StoreHandler"),
                          folder()};
    // The three values are passed by position and only together; a password without a user is
    // ignored.
    if (!m_options.user.isEmpty())
        arguments << m_options.user << m_options.password << m_options.mechanisms;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString pythonPath = env.value(QStringLiteral("PYTHONPATH"));
    // Python finds smtp_store through this path. The handler's folder goes first so that it wins
    // over a module of the same name; an inherited "/a" becomes "<folder>:/a".
    env.insert(QStringLiteral("PYTHONPATH"),
               pythonPath.isEmpty() ? handlerFolder
                                    : handlerFolder + QLatin1Char(':') + pythonPath);
    // Keeps __pycache__ out of the source tree.
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));

    m_process.reset(new QProcess());
    m_process->setProcessEnvironment(env);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Appending keeps the output of failed attempts and earlier runs in one log. Writing to a file
    // also means that nobody has to drain a pipe while the test runs.
    m_process->setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")),
                                     QIODevice::Append);
    m_process->start(program, arguments);
    if (!m_process->waitForStarted(10000)) {
        setError(error, QStringLiteral("aiosmtpd did not start"));
        m_process.reset();
        return false;
    }
    if (!waitAccepting(20000)) {
        setError(error, QStringLiteral("aiosmtpd does not accept connections: ") + log());
        stop();
        return false;
    }
    return true;
}

// Polls with real connections, because a started process need not be listening yet. A process that
// ended, for instance because its port was taken, stops the wait at once, so that start() can go
// on to the next port.
bool SmtpServer::waitAccepting(int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < TestTime::scaled(timeoutMs)) {
        if (!isRunning())
            return false;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (socket.waitForConnected(500)) {
            socket.disconnectFromHost();
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

void SmtpServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // Asks first and kills only after five seconds. These limits do not follow the test time
        // factor.
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

bool SmtpServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

int SmtpServer::messageCount() const
{
    return QDir(folder()).entryList({QStringLiteral("*.json")}, QDir::Files).size();
}

// Sleeps between looks at the folder without running an event loop, so a sender that depends on
// this thread's events makes no progress meanwhile. A count of 0 or less is met at once.
bool SmtpServer::waitForMessages(int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (messageCount() < count) {
        if (clock.elapsed() > TestTime::scaled(timeoutMs))
            return false;
        QThread::msleep(20);
    }
    return true;
}

QList<SmtpServer::Message> SmtpServer::messages() const
{
    QStringList names = QDir(folder()).entryList({QStringLiteral("*.json")}, QDir::Files);
    // Compares the names as numbers: as text, "10.json" would come before "2.json" and the order
    // of arrival would be lost from the tenth message on.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).baseName().toInt() < QFileInfo(b).baseName().toInt();
    });
    QList<Message> result;
    const QDir dir(folder());
    for (const QString &name : qAsConst(names)) {
        // A file that is missing or does not parse gives an empty object, and from it a message
        // with empty fields instead of an error.
        const QJsonObject o =
            QJsonDocument::fromJson(readFile(dir.filePath(name))).object();
        Message m;
        m.raw = readFile(dir.filePath(QFileInfo(name).baseName() + QStringLiteral(".eml")));
        m.envelopeFrom = o.value(QStringLiteral("mail_from")).toString();
        for (const QJsonValue &v : o.value(QStringLiteral("rcpt_tos")).toArray())
            m.envelopeTo << v.toString();
        m.login = o.value(QStringLiteral("login")).toString();
        // Headers come as an array of pairs and not as an object, which keeps their order and
        // repeated names such as several Received lines.
        for (const QJsonValue &v : o.value(QStringLiteral("headers")).toArray()) {
            const QJsonArray pair = v.toArray();
            m.headers.append({pair.at(0).toString(), pair.at(1).toString()});
        }
        m.body = o.value(QStringLiteral("body")).toString();
        for (const QJsonValue &v : o.value(QStringLiteral("attachments")).toArray()) {
            const QJsonObject a = v.toObject();
            // The attachment bytes travel as base64, since JSON text cannot hold arbitrary binary
            // data.
            m.attachments.append(
                {a.value(QStringLiteral("filename")).toString(),
                 a.value(QStringLiteral("content_type")).toString(),
                 QByteArray::fromBase64(a.value(QStringLiteral("data")).toString().toLatin1())});
        }
        for (const QJsonValue &v : o.value(QStringLiteral("defects")).toArray())
            m.defects << v.toString();
        result.append(m);
    }
    return result;
}
