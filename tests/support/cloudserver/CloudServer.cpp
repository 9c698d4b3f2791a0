/*
 * Runs a Python web service as a child process and steers it over HTTP. start() first has openssl
 * make a CA and a server certificate when TLS is on, then launches the script and learns its port
 * from the script's standard output. The certificates and the log live in the temporary folder,
 * from which caPem() and log() read them. The test hooks go through hook(), which builds its
 * address from the port and its CA list from caPem(), so they need a successful start() first.
 */
#include "CloudServer.h"
#include "TestTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString scriptFolder = QStringLiteral(TRELMARK_SOURCE_ROOT "tests/support/cloudserver");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Truncates, so a second start() replaces the files of the first. A short write counts as a
// failure too.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

CloudServer::CloudServer()
    : CloudServer(Options())
{
}

CloudServer::CloudServer(const Options &options)
    : m_options(options)
    , m_dir(QDir::tempPath() + QStringLiteral("/cloudserver-XXXXXX"))
{
}

// Ends the server before the members are destroyed, because the temporary folder with its log and
// keys is removed with them.
CloudServer::~CloudServer()
{
    stop();
}

// The port is known only after start(); before that the address ends in ":0". The host is the IP
// address, which is why the usual certificate needs an IP entry beside the DNS name.
QString CloudServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_options.tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(m_port);
}

// Each start() with TLS makes a new CA, so the text has to be fetched after it; one kept from an
// earlier run does not match. Without a certificate file the result is empty.
QString CloudServer::caPem() const
{
    return QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("ca.crt"))));
}

QString CloudServer::log() const
{
    return QString::fromUtf8(readFile(m_dir.filePath(QStringLiteral("server.log"))));
}

// Runs one openssl command to its end. The file names in the arguments and in ca.cnf are relative,
// so the working folder must be the temporary one. On failure the message carries the subcommand,
// "req" or "ca", and what openssl wrote to standard error.
bool CloudServer::run(const QStringList &arguments, QString *error) const
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        setError(error, QStringLiteral("openssl not found"));
        return false;
    }
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(openssl, arguments);
    if (!process.waitForFinished(TestTime::scaled(30000)) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        setError(error, QStringLiteral("openssl %1 failed: %2")
                            .arg(arguments.value(0),
                                 QString::fromLocal8Bit(process.readAllStandardError())));
        return false;
    }
    return true;
}

// Makes the CA, then the server's key and signing request, then signs that request. Each step
// reads files of the one before, and the && chain stops at the first failure, whose text stays in
// *error.
bool CloudServer::makeCertificates(QString *error)
{
    // openssl ca takes explicit dates, which the two date cases need.
    const QByteArray san = m_options.certificate == Certificate::WrongHost
                               ? QByteArrayLiteral("DNS:cloud.elsewhere.example")
                               : QByteArrayLiteral("DNS:localhost,IP:127.0.0.1");
    // "openssl ca" keeps its records in files named here. The policy asks for a common name alone,
    // which is all that the subjects below contain. The [ server ] section takes effect through
    // "-extensions server" and carries the alternative names that clients compare with the host.
    const QByteArray config = QByteArrayLiteral("[ ca ]\ndefault_ca = test_ca\n"
                                                "[ test_ca ]\n"
                                                "database = index.txt\n"
                                                "new_certs_dir = .\n"
                                                "serial = serial\n"
                                                "default_md = sha256\n"
                                                "policy = any\n"
                                                "unique_subject = no\n"
                                                "[ any ]\ncommonName = supplied\n"
                                                "[ server ]\nbasicConstraints = CA:FALSE\n"
                                                "subjectAltName = ")
                              + san + '\n';
    // index.txt is the CA's database and has to exist, though empty, before the first signing. The
    // serial file gives the number for the next certificate, in hexadecimal.
    if (!writeFile(m_dir.filePath(QStringLiteral("ca.cnf")), config)
        || !writeFile(m_dir.filePath(QStringLiteral("index.txt")), QByteArray())
        || !writeFile(m_dir.filePath(QStringLiteral("serial")), QByteArrayLiteral("1000\n"))) {
        setError(error, QStringLiteral("cannot write the CA files"));
        return false;
    }
    // "-nodes" leaves the private keys without a passphrase; otherwise openssl would ask for one
    // and the run would hang until its limit.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    QStringList dates;
    // Only the server certificate gets the odd dates. The CA is valid for two days from now in
    // each case, so a client meets exactly the date fault that was asked for. Dates are written as
    // YYYYMMDDHHMMSSZ: the expired one ends on 1 January 2001.
    switch (m_options.certificate) {
    case Certificate::NotYetValid:
        dates = QStringList{QStringLiteral("-startdate"), QStringLiteral("20990101000000Z"),
                            QStringLiteral("-enddate"), QStringLiteral("20991231000000Z")};
        break;
    case Certificate::Expired:
        dates = QStringList{QStringLiteral("-startdate"), QStringLiteral("20000101000000Z"),
                            QStringLiteral("-enddate"), QStringLiteral("20010101000000Z")};
        break;
    default:
        dates = QStringList{QStringLiteral("-days"), QStringLiteral("2")};
    }
    // The wrong host goes into the common name as well as the alternative names, so neither of
    // them matches the loopback address.
    const QString cn = m_options.certificate == Certificate::WrongHost
                           ? QStringLiteral("/CN=cloud.elsewhere.example")
                           : QStringLiteral("/CN=localhost");
    // The order is fixed: "-x509" turns the first request into a self-signed CA certificate, the
    // second stays a request, and "-batch" lets the last command sign it without asking for
    // confirmation.
    return run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
                   + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                                 QStringLiteral("-out"), QStringLiteral("ca.crt"),
                                 QStringLiteral("-days"), QStringLiteral("2"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=Trelmark Cloud Test CA")},
               error)
           && run(QStringList{QStringLiteral("req")} + ec
                      + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                    QStringLiteral("-out"), QStringLiteral("server.csr"),
                                    QStringLiteral("-subj"), cn},
                  error)
           && run(QStringList{QStringLiteral("ca"), QStringLiteral("-config"), QStringLiteral("ca.cnf"),
                              QStringLiteral("-batch"), QStringLiteral("-notext"),
                              QStringLiteral("-keyfile"), QStringLiteral("ca.key"),
                              QStringLiteral("-cert"), QStringLiteral("ca.crt"),
                              QStringLiteral("-in"), QStringLiteral("server.csr"),
                              QStringLiteral("-out"), QStringLiteral("server.crt"),
                              QStringLiteral("-extensions"), QStringLiteral("server")}
                      + dates,
                  error);
}

bool CloudServer::start(QString *error)
{
    // Tests for a process object, not for a living process: to launch again after the server has
    // ended, call stop() first.
    if (m_process)
        return true;
    if (!m_dir.isValid()) {
        setError(error, QStringLiteral("no temporary folder"));
        return false;
    }
    if (m_options.tls && !makeCertificates(error))
        return false;
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        setError(error, QStringLiteral("python3 not found"));
        return false;
    }
    QStringList arguments{scriptFolder + QStringLiteral("/cloudserver.py")};
    if (m_options.tls)
        arguments << QStringLiteral("--cert") << m_dir.filePath(QStringLiteral("server.crt"))
                  << QStringLiteral("--key") << m_dir.filePath(QStringLiteral("server.key"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    // Without buffering, the port line reaches the pipe at once; Python would otherwise hold back
    // output that does not go to a terminal.
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    m_process.reset(new QProcess());
    m_process->setProcessEnvironment(env);
    // Only standard error goes to the log. Standard output has to stay a pipe, because the port is
    // read from it below.
    m_process->setStandardErrorFile(m_dir.filePath(QStringLiteral("server.log")));
    m_process->start(python, arguments);
    if (!m_process->waitForStarted(10000)) {
        setError(error, QStringLiteral("cloudserver.py did not start"));
        m_process.reset();
        return false;
    }
    // The script prints its port once it listens.
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // Collects pieces until a whole line is there, since one read may end in the middle of the
    // number. Each wait lasts 200 ms at most, so that an ended process or the time limit is
    // noticed soon.
    while (!out.contains('\n') && clock.elapsed() < TestTime::scaled(20000)) {
        if (m_process->state() != QProcess::Running)
            break;
        m_process->waitForReadyRead(200);
        out += m_process->readAllStandardOutput();
    }
    // "PORT 40123\n" gives 40123: five characters are cut off and the line end is trimmed. Text
    // that is not a number gives 0 and counts as a failure.
    if (out.startsWith("PORT "))
        m_port = out.mid(5).trimmed().toInt();
    if (m_port <= 0) {
        setError(error, QStringLiteral("cloudserver.py gave no port: ") + log());
        stop();
        return false;
    }
    return true;
}

// Waits up to five seconds for a normal end before it kills. The log file outlives the process
// object, so log() still works afterwards.
void CloudServer::stop()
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

// Sends one request and blocks until its answer. *ok is written without a null check, so a pointer
// is required. It becomes false for network errors, timeouts and HTTP error statuses such as 404,
// while any body received is still returned.
QByteArray CloudServer::hook(const QByteArray &verb, const QString &path, const QJsonObject &body,
                             bool *ok)
{
    *ok = false;
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(baseUrl() + path));
    QSslConfiguration ssl = request.sslConfiguration();
    // Replaces the system's CA list for this request, so that a certificate signed by the test CA
    // can be verified. Over plain HTTP the list is simply empty.
    ssl.setCaCertificates(QSslCertificate::fromData(caPem().toUtf8(), QSsl::Pem));
    request.setSslConfiguration(ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(TestTime::scaled(10000));
    QNetworkReply *reply = manager.sendCustomRequest(request, verb,
                                                     QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The control channel accepts the certificate faults its own server was made with.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError> &errors) {
        // One error outside the three kinds leaves the whole list in force and the connection
        // fails. An expired certificate passes, one from an unknown CA does not.
        for (const QSslError &e : errors) {
            if (e.error() != QSslError::HostNameMismatch && e.error() != QSslError::CertificateNotYetValid
                && e.error() != QSslError::CertificateExpired)
                return;
        }
        reply->ignoreSslErrors(errors);
    });
    // The loop also delivers the calling thread's other events, so timers and slots of the test
    // may run during a hook. The transfer timeout finishes the reply as well and thereby ends the
    // loop.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit the signal again, and exec() would then
    // never return.
    if (!reply->isFinished())
        loop.exec();
    const QByteArray data = reply->readAll();
    *ok = reply->error() == QNetworkReply::NoError;
    delete reply;
    return data;
}

bool CloudServer::configure(const QJsonObject &config)
{
    bool ok = false;
    hook("POST", QStringLiteral("/_test/config"), config, &ok);
    return ok;
}

bool CloudServer::expireTokens()
{
    bool ok = false;
    hook("POST", QStringLiteral("/_test/expire"), QJsonObject(), &ok);
    return ok;
}

bool CloudServer::reset()
{
    bool ok = false;
    hook("POST", QStringLiteral("/_test/reset"), QJsonObject(), &ok);
    return ok;
}

QJsonArray CloudServer::requests()
{
    bool ok = false;
    const QByteArray data = hook("GET", QStringLiteral("/_test/requests"), QJsonObject(), &ok);
    // A failed request looks the same as an empty list, so an empty result alone does not prove
    // that no requests came in.
    return ok ? QJsonDocument::fromJson(data).array() : QJsonArray();
}
