/*
 * Drives a CloudMan on its own thread through complete token requests and checks both its answer
 * and what reached the service. init() resets two local servers, one plain and one with TLS, and
 * points the "config" script at the plain one; a test may then change the script's output, the
 * device flag or the server's behaviour. request() queues the call, waits for the answer and
 * returns an Outcome, while calls() and configRuns() tell what the server and the script saw. The
 * worker and both servers serve all tests, so whatever a test changes has to be undone by init().
 */
#include "CloudMan.h"
#include "CloudServer.h"
#include "Info.h"
#include "QueuedWork.h"
#include "classlogs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <memory>

// The cloud client trusts only its own root certificates, so the token
// service is reached through the panel's system configuration ("config get
// ..."), answered by a script on PATH with the address of the plain HTTP
// server on loopback.
class tst_cloudman : public QObject
{
    Q_OBJECT

public:
    enum class Address {
        PlainServer,   // the plain HTTP service
        ClosedPort,    // nothing listens there
        UntrustedTls,  // HTTPS with a certificate from the test's own CA
        NoneConfigured // the command prints nothing
    };
    // Q_ENUM makes the enum known to the meta-object system, so it can be a test data column and
    // failures can print its names.
    Q_ENUM(Address)

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void tokenRequest_data();
    void tokenRequest();
    void configuredAddressForms_data();
    void configuredAddressForms();
    void eachRequestLogsInAgain();
    // Last: it stops the log.
    void secretsNeverLogged();

private:
    // The defaults describe a request that got no answer. A code of -1 means that no failure
    // signal came, and the same value marks success in the rows of tokenRequest_data().
    struct Outcome
    {
        int successes = 0;
        int failures = 0;
        QString token;
        int code = -1;
        bool answered = false;
    };

    // Queues getCloudToken on the cloud thread as AppCore does and waits
    // for its one signal.
    Outcome request(const QString &user, const QString &password, const QString &installationId,
                    const QString &description);
    void writeConfigOutput(const QByteArray &text);
    QStringList configRuns() const;
    QStringList calls(const CloudServer &server);
    static QString closedPortUrl();

    std::unique_ptr<CloudServer> m_plain;
    std::unique_ptr<CloudServer> m_tls;
    QTemporaryDir m_bin;
    QThread *m_thread = nullptr;
    CloudMan *m_cloudman = nullptr;
};

void tst_cloudman::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());

    QString error;
    m_plain = std::make_unique<CloudServer>(CloudServer::Options{false, CloudServer::Certificate::Valid});
    QVERIFY2(m_plain->start(&error), qPrintable(error));
    m_tls = std::make_unique<CloudServer>();
    QVERIFY2(m_tls->start(&error), qPrintable(error));

    // The device's "config" command: records its arguments, prints "output".
    QVERIFY(m_bin.isValid());
    // The script finds its directory from $0 and uses two files there: it appends its arguments as
    // one line to "runs" and prints "output". A missing "output" prints nothing, as the error text
    // is discarded. Tests can thus change the answer without rewriting the script.
    QSaveFile script(m_bin.filePath(QStringLiteral("config")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "dir=$(dirname \"$0\")\n"
                 "echo \"$*\" >> \"$dir/runs\"\n"
                 "cat \"$dir/output\" 2>/dev/null\n");
    QVERIFY(script.commit());
    QVERIFY(QFile::setPermissions(script.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Set before the worker's thread starts, so the environment isn't changed while another thread
    // may be reading it.
    qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + qgetenv("PATH"));

    m_thread = new QThread();
    m_cloudman = new CloudMan();
    m_cloudman->moveToThread(m_thread);
    m_thread->start();
}

// Runs before each data row too. Removing "runs" lets configRuns() count one row's calls only, and
// the flag and the output are set again because rows of tokenRequest() change them.
void tst_cloudman::init()
{
    QVERIFY(m_plain->reset());
    QVERIFY(m_tls->reset());
    QFile::remove(m_bin.filePath(QStringLiteral("runs")));
    Info::getInstance()->setIsBrandDevice(true);
    writeConfigOutput('"' + m_plain->baseUrl().toUtf8() + "\"\n");
}

void tst_cloudman::cleanupTestCase()
{
    if (m_thread) {
        // Posted before quit() so that the worker is deleted on its own thread; the thread object
        // is deleted only once wait() has confirmed its end.
        m_cloudman->deleteLater();
        m_thread->quit();
        QVERIFY(m_thread->wait(10000));
        delete m_thread;
    }
}

// Makes one request and collects its whole effect. The spies hold the arguments, while the
// delivered counter ends the waiting. An Outcome with answered false means that the call couldn't
// be queued, that no signal came within 30 seconds, or that the final round trip failed.
tst_cloudman::Outcome tst_cloudman::request(const QString &user, const QString &password,
                                            const QString &installationId, const QString &description)
{
    QSignalSpy success(m_cloudman, &CloudMan::processCloudTokenSuccess);
    QSignalSpy failed(m_cloudman, &CloudMan::processCloudTokenFailed);
    // Delivered on this thread after the spies have recorded.
    int delivered = 0;
    // Declared after delivered and therefore destroyed before it. Its destruction cuts the
    // connections and drops calls still queued for it, so the lambdas can't touch the counter once
    // it is gone.
    QObject receiver;
    connect(m_cloudman, &CloudMan::processCloudTokenSuccess, &receiver, [&] { ++delivered; },
            Qt::QueuedConnection);
    connect(m_cloudman, &CloudMan::processCloudTokenFailed, &receiver, [&] { ++delivered; },
            Qt::QueuedConnection);

    Outcome outcome;
    // The method is looked up by name and argument types at run time. If nothing matches, the call
    // returns false and the default Outcome goes back at once instead of after the full wait.
    if (!QMetaObject::invokeMethod(m_cloudman, "getCloudToken", Qt::QueuedConnection, Q_ARG(QString, user),
                                   Q_ARG(QString, password), Q_ARG(QString, installationId),
                                   Q_ARG(QString, description)))
        return outcome;
    outcome.answered = QTest::qWaitFor([&] { return delivered > 0; }, 30000);
    // Nothing else may follow: what the cloud manager's thread queued by
    // now has been delivered.
    if (!QueuedWork::roundTrip(m_cloudman))
        outcome.answered = false;
    // Read only after the round trip, so that a second signal following the first is counted too
    // and the callers' check for exactly one signal means something.
    outcome.successes = success.count();
    outcome.failures = failed.count();
    if (!success.isEmpty())
        outcome.token = success.first().at(0).toString();
    if (!failed.isEmpty())
        outcome.code = failed.first().at(0).toInt();
    return outcome;
}

// QSaveFile puts the new content in place as a whole on commit(), so the script can't print a
// half-written address. A failed QVERIFY marks the test as failed but returns from this helper
// only; the caller goes on.
void tst_cloudman::writeConfigOutput(const QByteArray &text)
{
    QSaveFile file(m_bin.filePath(QStringLiteral("output")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    QVERIFY(file.commit());
}

QStringList tst_cloudman::configRuns() const
{
    QFile file(m_bin.filePath(QStringLiteral("runs")));
    // No "runs" file means that the script wasn't started since init(), which is an empty list and
    // not an error. Skipping empty parts drops the piece after the last newline, so one run gives
    // one entry.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList tst_cloudman::calls(const CloudServer &server)
{
    QStringList list;
    // requests() isn't a const method, hence the cast on the const reference. Each entry becomes
    // method and path, such as "POST /auth/login", in the order the server lists them.
    const QJsonArray all = const_cast<CloudServer &>(server).requests();
    for (const QJsonValue &value : all) {
        const QJsonObject r = value.toObject();
        list << r.value(QStringLiteral("method")).toString() + QLatin1Char(' ')
                    + r.value(QStringLiteral("path")).toString();
    }
    return list;
}

QString tst_cloudman::closedPortUrl()
{
    // Listening without a port number lets the system choose a free one; once the probe is closed,
    // connections to it are refused. An empty string means that listening failed, which the caller
    // has to check.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return QString();
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// ---- one request, every ending ---------------------------------------------

void tst_cloudman::tokenRequest_data()
{
    QTest::addColumn<Address>("address");
    QTest::addColumn<bool>("brandDevice");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("installationId");
    QTest::addColumn<QJsonObject>("serverConfig");
    // The failure codes tell how far a request came: 0 when no session was obtained, whether the
    // address, the connection or the login failed, and 1 when the login worked but the token
    // request didn't. Accordingly the token path appears in the rows with 1 or success, and in
    // none with 0.
    QTest::addColumn<int>("code"); // -1: success
    QTest::addColumn<QStringList>("calls");

    const QString pass = CloudServer::password();
    const QString login = QStringLiteral("POST /auth/login");
    const QString gen = QStringLiteral("POST /installation/gen_api_token");

    QTest::newRow("token") << Address::PlainServer << true << pass << "inst-1" << QJsonObject() << -1
                           << QStringList{login, gen};
    QTest::newRow("wrong password") << Address::PlainServer << true << "wrong" << "inst-1" << QJsonObject()
                                    << 0 << QStringList{login};
    QTest::newRow("no token in login reply")
        << Address::PlainServer << true << pass << "inst-1" << QJsonObject{{"login_token", false}} << 0
        << QStringList{login};
    QTest::newRow("token refused for unknown installation")
        << Address::PlainServer << true << pass << "inst-9" << QJsonObject() << 1 << QStringList{login, gen};
    // The server is set to refuse the token path twice. The first refusal causes one new login and
    // one more try; the second ends the request with code 1. The four expected calls show that
    // there is no third round.
    QTest::newRow("token request unauthorised after new login")
        << Address::PlainServer << true << pass << "inst-1"
        << QJsonObject{{"unauthorized", QJsonObject{{"/installation/gen_api_token", 2}}}} << 1
        << QStringList{login, gen, login, gen};
    QTest::newRow("unreachable server") << Address::ClosedPort << true << pass << "inst-1" << QJsonObject()
                                        << 0 << QStringList();
    // The TLS handshake fails before any HTTP request is sent, so the server has nothing to list.
    QTest::newRow("server certificate not from a cloud root")
        << Address::UntrustedTls << true << pass << "inst-1" << QJsonObject() << 0 << QStringList();
    QTest::newRow("no configured address") << Address::NoneConfigured << true << pass << "inst-1"
                                           << QJsonObject() << 0 << QStringList();
    // Info's own address is empty: the configured one is not consulted.
    QTest::newRow("not the maker's device") << Address::PlainServer << false << pass << "inst-1"
                                            << QJsonObject() << 0 << QStringList();
}

void tst_cloudman::tokenRequest()
{
    QFETCH(Address, address);
    QFETCH(bool, brandDevice);
    QFETCH(QString, password);
    QFETCH(QString, installationId);
    QFETCH(QJsonObject, serverConfig);
    QFETCH(int, code);
    QFETCH(QStringList, calls);

    // The server whose request list is checked below. For the closed port and the missing address
    // it is the plain one, which must have received nothing.
    CloudServer *server = address == Address::UntrustedTls ? m_tls.get() : m_plain.get();
    switch (address) {
    case Address::PlainServer:
        break;
    case Address::ClosedPort: {
        const QString url = closedPortUrl();
        QVERIFY(!url.isEmpty());
        writeConfigOutput(url.toUtf8());
        break;
    }
    case Address::UntrustedTls:
        writeConfigOutput('"' + m_tls->baseUrl().toUtf8() + '"');
        break;
    case Address::NoneConfigured:
        writeConfigOutput(QByteArray());
        break;
    }
    // init() set the flag to true, so this matters for the row that clears it. It has to happen
    // before the request, during which the address is looked up.
    Info::getInstance()->setIsBrandDevice(brandDevice);
    if (!serverConfig.isEmpty())
        QVERIFY(m_plain->configure(serverConfig));

    const QString description = QStringLiteral("Villa Rossi panel");
    const Outcome outcome = request(CloudServer::user(), password, installationId, description);

    QVERIFY(outcome.answered);
    QCOMPARE(outcome.successes + outcome.failures, 1);
    if (code < 0) {
        QCOMPARE(outcome.successes, 1);
        QVERIFY2(outcome.token.startsWith(QLatin1String("api-")), qPrintable(outcome.token));
    } else {
        QCOMPARE(outcome.failures, 1);
        QCOMPARE(outcome.code, code);
    }
    // The fetched variable calls hides the method of the same name, so the method needs its class
    // name here.
    QCOMPARE(tst_cloudman::calls(*server), calls);
    // One run is expected for each request on the maker's device, even in the row with two logins:
    // the address is looked up once and kept for the retry.
    QCOMPARE(configRuns(), brandDevice ? QStringList{QStringLiteral("get static.zentra.urls.cloud_service")}
                                       : QStringList());

    // What reached the service: the user's login and the request object.
    for (const QJsonValue &value : server->requests()) {
        const QJsonObject r = value.toObject();
        // The bodies are compared as whole objects, so an additional field would fail as well. Any
        // path but the login is taken for the token request, which the comparison of calls above
        // has already ensured.
        const QJsonObject body = r.value(QStringLiteral("body")).toObject();
        if (r.value(QStringLiteral("path")).toString() == QLatin1String("/auth/login")) {
            QCOMPARE(body, (QJsonObject{{"username", CloudServer::user()}, {"password", password}}));
        } else {
            QCOMPARE(body, (QJsonObject{{"installation_id", installationId}, {"description", description}}));
            QVERIFY(r.value(QStringLiteral("authorization")).toString().startsWith(QLatin1String("Bearer tok-")));
        }
    }
}

// ---- the configured address ------------------------------------------------

void tst_cloudman::configuredAddressForms_data()
{
    // The output is before, address and after joined together. In the last row that is two blanks,
    // a quote, the address, a quote, two blanks and two newlines; blanks, quotes and newlines must
    // all be gone before the address is used.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("quoted") << QByteArray("\"") << QByteArray("\"\n");
    QTest::newRow("bare") << QByteArray() << QByteArray();
    QTest::newRow("quoted with blanks") << QByteArray("  \"") << QByteArray("\"  \n\n");
}

void tst_cloudman::configuredAddressForms()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeConfigOutput(before + m_plain->baseUrl().toUtf8() + after);

    const Outcome outcome = request(CloudServer::user(), CloudServer::password(), QStringLiteral("inst-1"),
                                    QStringLiteral("Office"));
    // Success alone proves the address was understood, since a leftover quote or blank would keep
    // the request from reaching the server; the two calls are the login and the token request.
    QCOMPARE(outcome.successes, 1);
    QCOMPARE(outcome.failures, 0);
    QCOMPARE(calls(*m_plain).size(), 2);
}

// ---- independence of requests ----------------------------------------------

void tst_cloudman::eachRequestLogsInAgain()
{
    // The server isn't reset between these requests, so its list grows through the whole test:
    // entries 0 and 1 belong to the first request, 2 and 3 to the second.
    const Outcome first = request(CloudServer::user(), CloudServer::password(), QStringLiteral("inst-1"),
                                  QStringLiteral("first"));
    const Outcome second = request(CloudServer::user(), CloudServer::password(), QStringLiteral("inst-2"),
                                   QStringLiteral("second"));
    QCOMPARE(first.successes, 1);
    QCOMPARE(second.successes, 1);
    QVERIFY(first.token != second.token);

    const QString login = QStringLiteral("POST /auth/login");
    const QString gen = QStringLiteral("POST /installation/gen_api_token");
    QCOMPARE(calls(*m_plain), (QStringList{login, gen, login, gen}));
    // The second token request carries the second login's session.
    const QJsonArray sent = m_plain->requests();
    const QString bearer1 = sent.at(1).toObject().value(QStringLiteral("authorization")).toString();
    const QString bearer2 = sent.at(3).toObject().value(QStringLiteral("authorization")).toString();
    QVERIFY(bearer1.startsWith(QLatin1String("Bearer tok-")));
    QVERIFY(bearer2.startsWith(QLatin1String("Bearer tok-")));
    QVERIFY(bearer1 != bearer2);

    // A failed request leaves nothing behind for the next one.
    const Outcome refused = request(CloudServer::user(), QStringLiteral("wrong"), QStringLiteral("inst-1"),
                                    QStringLiteral("third"));
    // The four earlier calls plus one refused login make five; no token request follows, so the
    // session of the previous request wasn't used again.
    QCOMPARE(refused.code, 0);
    QCOMPARE(calls(*m_plain).size(), 5);
}

// ---- logging ---------------------------------------------------------------

void tst_cloudman::secretsNeverLogged()
{
    const Outcome ok = request(CloudServer::user(), CloudServer::password(), QStringLiteral("inst-1"),
                               QStringLiteral("Villa Rossi panel"));
    QCOMPARE(ok.successes, 1);
    // Entry 1 is the token request, after the login at 0. Its header reads "Bearer tok-..." and
    // mid(7) cuts off "Bearer " with its blank, leaving the bare session token to search for. If
    // it were empty, contains() would match any log.
    const QString session = m_plain->requests().at(1).toObject().value(QStringLiteral("authorization"))
                                .toString()
                                .mid(7);
    QVERIFY(!session.isEmpty());

    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());

    // These two lines must be present: they prove that the log covers the request, without which
    // the checks for missing secrets would pass on an empty file.
    QVERIFY(log.contains(QStringLiteral("Performing overwrite of cloud uri due to found system cloud uri "
                                        "setting: %1")
                             .arg(m_plain->baseUrl())));
    QVERIFY(log.contains(QLatin1String("getCloudToken")));
    QVERIFY(!log.contains(CloudServer::password()));
    QVERIFY(!log.contains(ok.token));
    QVERIFY(!log.contains(session));
    // Wider than the check for this test's token: the prefix is shared by the tokens the service
    // issues, so it also covers those of the earlier tests in the same log.
    QVERIFY(!log.contains(QLatin1String("api-")));
}

// Runs with a QCoreApplication, so no display is needed; its event loop still delivers the queued
// signals that request() waits for.
QTEST_GUILESS_MAIN(tst_cloudman)
#include "tst_cloudman.moc"
