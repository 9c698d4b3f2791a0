/*
 * Runs the Cloud client against a local HTTP server and judges it from two sides: the result it
 * hands back and the requests the server recorded. A sync call returns its result, while an async
 * call delivers it later through the cloudReply signal; outcome() turns both into one object, so
 * the same rows can check both modes. One server serves the whole run and is reset before each
 * test, so callsSince(0) starts at the test's own first request. The held token is observed
 * through the Authorization header of a following request. The log check depends on running last,
 * because it ends logging and searches what the earlier tests wrote.
 */
#include "Cloud.h"
#include "CloudServer.h"
#include "QueuedWork.h"
#include "classlogs.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

// The certificate kind is a test data column in tls_data(), and QFETCH reads it back out of a
// QVariant, which needs the type declared to the meta-type system.
Q_DECLARE_METATYPE(CloudServer::Certificate)

namespace {

// A failed request carries its details in an object under "error". For a result without one this
// gives an empty object, so errorCode() then yields 0.
QJsonObject inner(const QJsonObject &result)
{
    return result.value(QStringLiteral("error")).toObject();
}

int errorCode(const QJsonObject &result)
{
    return inner(result).value(QStringLiteral("code")).toInt();
}

// "a/b" reads result["a"]["b"].
QJsonValue member(const QJsonObject &object, const QString &path)
{
    QJsonValue value = object;
    // Each step looks at the value reached so far: an array takes the key as an index, anything
    // else is read as an object. For "data/0", "data" gives the array and "0" its first element. A
    // missing key gives an undefined value, and the walk goes on from there without failing.
    for (const QString &key : path.split(QLatin1Char('/')))
        value = value.isArray() ? value.toArray().at(key.toInt()) : value.toObject().value(key);
    return value;
}

// Gives one request as "GET /installations". The recorded path has no query part, so
// "/large?bytes=200000" shows up as "GET /large".
QString call(const QJsonValue &request)
{
    const QJsonObject r = request.toObject();
    return r.value(QStringLiteral("method")).toString() + QLatin1Char(' ')
           + r.value(QStringLiteral("path")).toString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each test function or data row. A slot ending in _data fills the rows of the test it is
// named after.
class tst_cloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginBody_data();
    void loginBody();
    void loginWithoutTokenKeepsToken();
    void extractTokenShapes_data();
    void extractTokenShapes();
    void asyncLogin_data();
    void asyncLogin();
    void firstRequestLogsIn_data();
    void firstRequestLogsIn();
    void refreshTimer_data();
    void refreshTimer();
    void refreshTimerRenews();
    void refreshToken_data();
    void refreshToken();
    void generateAPIToken_data();
    void generateAPIToken();
    void installations_data();
    void installations();
    void reloginOn401_data();
    void reloginOn401();
    void engineReplies_data();
    void engineReplies();
    void replyNotCompleteInTime_data();
    void replyNotCompleteInTime();
    void tls_data();
    void tls();
    void settingsAndTrailingSlash();
    void destroyWhilePending();
    // Has to stay the last test slot: logText() stops the logging, and the search covers the lines
    // written by the tests that ran before.
    void secretsNeverLogged();

private:
    // The defaults give a client that logs in successfully as a user and has no refresh timer, so
    // a test names only what it changes.
    std::unique_ptr<Cloud> makeCloud(bool async, bool refresh = false,
                                     QString mode = QStringLiteral("user"),
                                     QString user = CloudServer::user(),
                                     QString password = CloudServer::password());
    // Sync: userLogin. Async: userLogin and its reply.
    bool logIn(Cloud *cloud);
    // The result of a request: returned, or (async) the one cloudReply.
    QJsonObject outcome(Cloud *cloud, QSignalSpy &spy, const QJsonObject &returned);
    QStringList callsSince(int first);
    QString lastAuthorization(const QString &path);
    QString logText();

    // Started once in initTestCase() and shared by the tests. tls() starts further servers with
    // other certificates, and uses the authority of this one as the foreign authority that did not
    // sign them.
    std::unique_ptr<CloudServer> m_server;
};

void tst_cloud::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    // secretsNeverLogged() needs the file verbosity high enough for the "Request post to url: "
    // lines: it expects to find them before it looks for secrets.
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    m_server = std::make_unique<CloudServer>();
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
}

void tst_cloud::init()
{
    // Puts back both the record of requests and what a test changed on the server.
    // loginWithoutTokenKeepsToken() turns off the token in login replies, and two rows of
    // installations() each expect a new entry to become "inst-3"; both rely on a fresh start.
    QVERIFY(m_server->reset());
}

void tst_cloud::cleanup()
{
    // A test that makes only sync calls may end without returning to an event loop, so pending
    // deleteLater() events are delivered here rather than during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<Cloud> tst_cloud::makeCloud(bool async, bool refresh, QString mode, QString user,
                                            QString password)
{
    // The client is given the authority certificate of the test server, since the certificate is
    // not signed by an authority that the system would know.
    return std::make_unique<Cloud>(user, password, m_server->baseUrl(), refresh, async, mode,
                                   QStringList{m_server->caPem()});
}

bool tst_cloud::logIn(Cloud *cloud)
{
    if (!cloud->getIsAsync())
        return cloud->userLogin(CloudServer::user(), CloudServer::password());
    // The spy must exist before userLogin(), as it records only later emissions. The true returned
    // by an async userLogin() means that the request went out, not that it was accepted; that is
    // decided by the token in the reply.
    QSignalSpy spy(cloud, &Cloud::cloudReply);
    if (!cloud->userLogin(CloudServer::user(), CloudServer::password()) || !spy.wait(TestTime::scaled(10000)))
        return false;
    return member(spy.takeFirst().at(0).toJsonObject(), QStringLiteral("result/token")).isString();
}

QJsonObject tst_cloud::outcome(Cloud *cloud, QSignalSpy &spy, const QJsonObject &returned)
{
    // A sync call has its result already. An async call that returns something was answered on the
    // spot, for example for an unknown verb, and waiting for a signal would only run into the time
    // limit.
    if (!cloud->getIsAsync() || !returned.isEmpty())
        return returned;
    // wait() waits for a further emission, so it is called only while the spy is still empty; a
    // reply that has already arrived would otherwise be missed.
    if (spy.isEmpty() && !spy.wait(TestTime::scaled(10000)))
        return QJsonObject{{QStringLiteral("no reply"), true}};
    // Exactly one answer per request: a second one would come from the
    // network layer at a time nothing here marks, so it is looked for over
    // a window.
    QTest::qWait(TestTime::window(50));
    // Two replies give {"replies": 2}, which the comparisons in the tests do not accept and which
    // shows the count in the failure output.
    if (spy.count() != 1)
        return QJsonObject{{QStringLiteral("replies"), spy.count()}};
    return spy.takeFirst().at(0).toJsonObject();
}

// The caller takes the number of requests before the action as "first". With two requests on
// record, first is 2, the index that the next request will get.
QStringList tst_cloud::callsSince(int first)
{
    QStringList calls;
    const QJsonArray all = m_server->requests();
    for (int i = first; i < all.size(); ++i)
        calls << call(all.at(i));
    return calls;
}

// Searches from the newest request back, so after a renewed login it finds the latest token used
// on that path. With no such request it returns an empty string, which fails the "Bearer tok-"
// checks.
QString tst_cloud::lastAuthorization(const QString &path)
{
    const QJsonArray all = m_server->requests();
    for (int i = all.size() - 1; i >= 0; --i) {
        const QJsonObject r = all.at(i).toObject();
        if (r.value(QStringLiteral("path")).toString() == path)
            return r.value(QStringLiteral("authorization")).toString();
    }
    return QString();
}

QString tst_cloud::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    // Logging ends before the file is read, so the text is no longer being added to. A file that
    // cannot be opened gives an empty string, which fails the first content check of the caller.
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ---- login -----------------------------------------------------------------

void tst_cloud::loginBody_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("viaUserLogin");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<bool>("ok");

    const QString inst = CloudServer::installationId();
    const QString key = CloudServer::installationKey();
    const QString user = CloudServer::user();
    const QString pass = CloudServer::password();
    QTest::newRow("installation mode")
        << "installation" << inst << key << false
        << QJsonObject{{"installation_id", inst}, {"api_token", key}} << true;
    QTest::newRow("user mode") << "user" << user << pass << false
                               << QJsonObject{{"username", user}, {"password", pass}} << true;
    // The client starts in installation mode without credentials. userLogin() must switch the body
    // from installation_id and api_token to username and password, and the later login() must keep
    // that form.
    QTest::newRow("userLogin leaves installation mode")
        << "installation" << user << pass << true
        << QJsonObject{{"username", user}, {"password", pass}} << true;
    QTest::newRow("wrong password") << "user" << user << "wrong" << false
                                    << QJsonObject{{"username", user}, {"password", "wrong"}} << false;
    QTest::newRow("wrong api key") << "installation" << inst << "wrong" << false
                                   << QJsonObject{{"installation_id", inst}, {"api_token", "wrong"}}
                                   << false;
}

void tst_cloud::loginBody()
{
    QFETCH(QString, mode);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, viaUserLogin);
    QFETCH(QJsonObject, body);
    QFETCH(bool, ok);

    // For the userLogin() rows the constructor gets empty credentials, so the values found in the
    // body can only have come from the call itself.
    auto cloud = makeCloud(false, false, mode, viaUserLogin ? QString() : user,
                           viaUserLogin ? QString() : password);
    QCOMPARE(viaUserLogin ? cloud->userLogin(user, password) : cloud->login(QJsonValue()), ok);
    QJsonArray sent = m_server->requests();
    QCOMPARE(sent.size(), 1);
    QJsonObject first = sent.at(0).toObject();
    QCOMPARE(call(first), QStringLiteral("POST /auth/login"));
    QCOMPARE(first.value("body").toObject(), body);
    QCOMPARE(first.value("content_type").toString(), QStringLiteral("application/json"));
    // No token is held before the first login, and the server records the absent header as a JSON
    // null.
    QVERIFY(first.value("authorization").isNull());
    if (!ok)
        return;

    // Later logins keep the body form and carry the token held.
    QVERIFY(cloud->getInstallations(QString()).contains("data"));
    const QString bearer = lastAuthorization("/installations");
    QVERIFY2(bearer.startsWith("Bearer tok-"), qPrintable(bearer));
    // This login passes no new credentials, so the body must be built from the stored ones, also
    // after userLogin(). Holding a token does not stop the login; the token simply goes along in
    // the header.
    QVERIFY(cloud->login(QJsonValue()));
    sent = m_server->requests();
    QCOMPARE(sent.last().toObject().value("body").toObject(), body);
    QCOMPARE(sent.last().toObject().value("authorization").toString(), bearer);
}

void tst_cloud::loginWithoutTokenKeepsToken()
{
    auto cloud = makeCloud(false);
    QVERIFY(logIn(cloud.get()));
    QVERIFY(cloud->getInstallations(QString()).contains("data"));
    const QString before = lastAuthorization("/installations");

    // From here on the server answers a login without a token. login() must then report failure,
    // yet leave the earlier token in place: the next list request succeeds with the same header as
    // before.
    QVERIFY(m_server->configure({{"login_token", false}}));
    QVERIFY(!cloud->login(QJsonValue()));
    QVERIFY(cloud->getInstallations(QString()).contains("data"));
    QCOMPARE(lastAuthorization("/installations"), before);
}

void tst_cloud::extractTokenShapes_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<bool>("ok");
    QTest::newRow("token") << QJsonObject{{"result", QJsonObject{{"token", "abc"}}}} << true;
    QTest::newRow("empty") << QJsonObject() << false;
    QTest::newRow("no result") << QJsonObject{{"token", "abc"}} << false;
    QTest::newRow("result is text") << QJsonObject{{"result", "abc"}} << false;
    QTest::newRow("result is array") << QJsonObject{{"result", QJsonArray{"abc"}}} << false;
    QTest::newRow("token is number") << QJsonObject{{"result", QJsonObject{{"token", 7}}}} << false;
    QTest::newRow("token is empty") << QJsonObject{{"result", QJsonObject{{"token", ""}}}} << false;
    // The token is accepted although its validity is the text "60" and not a number. The validity
    // is then treated as absent, so the timer stays off.
    QTest::newRow("validity is text")
        << QJsonObject{{"result", QJsonObject{{"token", "abc"}, {"valid_for", "60"}}}} << true;
}

void tst_cloud::extractTokenShapes()
{
    QFETCH(QJsonObject, reply);
    QFETCH(bool, ok);
    // Refresh is switched on because the timer child exists only in that case, and the check after
    // extractToken() calls isActive() on it without a null test.
    auto cloud = makeCloud(false, true);
    QCOMPARE(cloud->extractToken(reply), ok);
    // A wrong validity never arms the timer.
    QVERIFY(!cloud->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)->isActive());
    // A refused reply leaves no token: the next request logs in first.
    cloud->getInstallations(QString());
    // Only the first call is compared. "abc" was not issued by the server, so what follows a
    // request made with it is not part of this check; sending the request before a login is enough
    // to show that the token was stored.
    QCOMPARE(callsSince(0).first(), ok ? QStringLiteral("GET /installations")
                                       : QStringLiteral("POST /auth/login"));
}

void tst_cloud::asyncLogin_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::newRow("accepted") << CloudServer::password() << 0;
    QTest::newRow("refused") << "wrong" << 3;
}

void tst_cloud::asyncLogin()
{
    QFETCH(QString, password);
    QFETCH(int, code);
    auto cloud = makeCloud(true);
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    // True is expected for the wrong password too, because the refusal is known only when the
    // reply comes. The spy must still be empty here: the reply needs the event loop, which runs
    // inside outcome().
    QVERIFY(cloud->userLogin(CloudServer::user(), password));
    QVERIFY(spy.isEmpty());
    const QJsonObject reply = outcome(cloud.get(), spy, QJsonObject());
    QCOMPARE(errorCode(reply), code);
    if (code == 0)
        QVERIFY(member(reply, "result/token").toString().startsWith("tok-"));
    // A direct login is not sent again.
    QCOMPARE(callsSince(0), QStringList{"POST /auth/login"});
}

void tst_cloud::firstRequestLogsIn_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("sync") << false;
    QTest::newRow("async") << true;
}

void tst_cloud::firstRequestLogsIn()
{
    QFETCH(bool, async);
    auto cloud = makeCloud(async);
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    // getInstallations() runs while the arguments are evaluated, after the spy was made. In async
    // mode the login it triggers must not emit a cloudReply of its own, as outcome() accepts
    // exactly one.
    const QJsonObject result = outcome(cloud.get(), spy, cloud->getInstallations(QString()));
    QCOMPARE(result.value("data").toArray().size(), 2);
    QCOMPARE(callsSince(0), (QStringList{"POST /auth/login", "GET /installations"}));
    QVERIFY(lastAuthorization("/installations").startsWith("Bearer tok-"));
}

// ---- token refresh -----------------------------------------------------------

void tst_cloud::refreshTimer_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QJsonValue>("validFor");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("interval");
    // The timer fires 5 seconds before the token ends: 60 s gives 60000 - 5000 = 55000 ms. With 10
    // s there are 5000 ms left and it still runs; with 9 s only 4000 ms would be left and it stays
    // off.
    QTest::newRow("60 s") << true << QJsonValue(60) << true << 55000;
    QTest::newRow("10 s") << true << QJsonValue(10) << true << 5000;
    QTest::newRow("9 s") << true << QJsonValue(9) << false << 0;
    QTest::newRow("no validity") << true << QJsonValue() << false << 0;
    // A year is 31,536,000,000 ms, more than the int interval of a QTimer can hold
    // (2,147,483,647). The validity is therefore capped at 24 days, 2,073,600,000 ms, before the
    // 5000 ms are taken off.
    QTest::newRow("a year, capped") << true << QJsonValue(365 * 24 * 3600) << true
                                    << 24 * 24 * 3600 * 1000 - 5000;
    QTest::newRow("refresh off") << false << QJsonValue(60) << false << 0;
}

void tst_cloud::refreshTimer()
{
    QFETCH(bool, refresh);
    QFETCH(QJsonValue, validFor);
    QFETCH(bool, active);
    QFETCH(int, interval);
    QVERIFY(m_server->configure({{"valid_for", validFor}}));
    auto cloud = makeCloud(false, refresh);
    QVERIFY(logIn(cloud.get()));
    // The search is limited to direct children, so a timer deeper in the object tree, such as one
    // belonging to the network classes, is not taken for the refresh timer.
    auto *timer = cloud->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(timer != nullptr, refresh);
    if (!timer)
        return;
    QCOMPARE(timer->isActive(), active);
    if (active) {
        QCOMPARE(timer->interval(), interval);
        // The timer has to repeat, so that a refresh that fails is followed by another attempt
        // without a new login having to start it.
        QVERIFY(!timer->isSingleShot());
    }
}

void tst_cloud::refreshTimerRenews()
{
    // A validity of 10 s makes the timer fire after 5 s. The 9 s limit further down leaves room
    // for that and still ends before the token would run out.
    QVERIFY(m_server->configure({{"valid_for", 10}}));
    auto cloud = makeCloud(false, true);
    QVERIFY(logIn(cloud.get()));
    QVERIFY(cloud->getInstallations(QString()).contains("data"));
    const QString first = lastAuthorization("/installations");
    // The macro runs the event loop while it waits, which the timer needs in order to fire; the
    // client itself is sync and no call is made in the meantime.
    QTRY_VERIFY_WITH_TIMEOUT(callsSince(0).contains("GET /auth/refresh_token"), 9000);
    QCOMPARE(lastAuthorization("/auth/refresh_token"), first);
    QVERIFY(cloud->getInstallations(QString()).contains("data"));
    const QString renewed = lastAuthorization("/installations");
    QVERIFY(renewed.startsWith("Bearer tok-"));
    QVERIFY(renewed != first);
}

void tst_cloud::refreshToken_data()
{
    QTest::addColumn<bool>("loginFirst");
    QTest::addColumn<bool>("expire");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("tokenChanges");
    QTest::newRow("token held") << true << false << true << "GET /auth/refresh_token" << true;
    // Without a token there is nothing to renew, so refreshToken() sends the login instead and
    // counts it as success.
    QTest::newRow("no token: logs in") << false << false << true << "POST /auth/login" << true;
    // A refused refresh is reported as false and is not followed by a login, unlike a refused
    // ordinary request. The old token stays, and the next request is the one that recovers.
    QTest::newRow("refused: keeps the token")
        << true << true << false << "GET /auth/refresh_token" << false;
}

void tst_cloud::refreshToken()
{
    QFETCH(bool, loginFirst);
    QFETCH(bool, expire);
    QFETCH(bool, ok);
    QFETCH(QString, sent);
    QFETCH(bool, tokenChanges);

    auto cloud = makeCloud(false, false, "user", CloudServer::user(), CloudServer::password());
    QString before;
    if (loginFirst) {
        QVERIFY(logIn(cloud.get()));
        QVERIFY(cloud->getInstallations(QString()).contains("data"));
        before = lastAuthorization("/installations");
    }
    if (expire)
        QVERIFY(m_server->expireTokens());
    const int first = m_server->requests().size();
    QCOMPARE(cloud->refreshToken(), ok);
    QCOMPARE(callsSince(first), QStringList{sent});

    // The next request shows the token now held; an expired one is replaced by a login.
    cloud->getInstallations(QString());
    // In the expired row the list request is refused and a login follows it, so more than one call
    // is recorded here. The first one shows which token was held when refreshToken() returned.
    const QStringList after = callsSince(first + 1);
    QCOMPARE(after.first(), QStringLiteral("GET /installations"));
    const QJsonObject next = m_server->requests().at(first + 1).toObject();
    const QString used = next.value("authorization").toString();
    QVERIFY(used.startsWith("Bearer tok-"));
    // In the row without a login, "before" is still empty, so the token fetched by refreshToken()
    // counts as a change.
    QCOMPARE(used != before, tokenChanges);
}

// ---- API token ---------------------------------------------------------------

void tst_cloud::generateAPIToken_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("hasToken");
    QTest::addColumn<QStringList>("calls");

    const QJsonObject good{{"installation_id", "inst-1"}, {"description", "Trelmark"}};
    QTest::newRow("sync") << false << good << 0 << true
                          << QStringList{"POST /auth/login", "POST /installation/gen_api_token"};
    // An installation the server does not know is not an error for the client: the call was
    // answered, but without a token, so the result is an empty object with code 0.
    QTest::newRow("unknown installation") << false
                                          << QJsonObject{{"installation_id", "inst-99"}} << 0
                                          << false
                                          << QStringList{"POST /auth/login",
                                                         "POST /installation/gen_api_token"};
    // A body without installation_id is refused with 201 before anything is sent, which leaves the
    // login as the only recorded call.
    QTest::newRow("missing installation_id") << false << QJsonObject{{"description", "x"}} << 201
                                             << false << QStringList{"POST /auth/login"};
    // In async mode 202 is no failure: it says that the request is under way and that the token
    // will come through cloudReply. The test makes no login itself here, so the recorded login is
    // the client's own.
    QTest::newRow("async") << true << good << 202 << true
                           << QStringList{"POST /auth/login", "POST /installation/gen_api_token"};
    QTest::newRow("async, missing installation_id")
        << true << QJsonObject() << 201 << false << QStringList();
}

void tst_cloud::generateAPIToken()
{
    QFETCH(bool, async);
    QFETCH(QJsonObject, body);
    QFETCH(int, code);
    QFETCH(bool, hasToken);
    QFETCH(QStringList, calls);

    auto cloud = makeCloud(async);
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    // As the program does it: user login, then the API token.
    if (!async)
        QVERIFY(logIn(cloud.get()));
    const QJsonObject result = cloud->generateAPIToken(body);
    QCOMPARE(errorCode(result), code);
    if (code == 0) {
        QCOMPARE(result.contains("api_token"), hasToken);
        if (!hasToken)
            QVERIFY(result.isEmpty());
    }
    if (async && code == 202) {
        QVERIFY(spy.wait(TestTime::scaled(10000)));
        // The reply is read in place and not taken out of the spy, because the number of replies
        // is compared at the end of the test.
        QVERIFY(member(spy.at(0).at(0).toJsonObject(), "result/api_token").toString().startsWith("api-"));
    }
    if (code == 0 || code == 202) {
        const QJsonObject sent = m_server->requests().last().toObject();
        QCOMPARE(sent.value("body").toObject(), body);
        QVERIFY(sent.value("authorization").toString().startsWith("Bearer tok-"));
    }
    QTRY_COMPARE(callsSince(0), calls);
    // One reply for the async request and none for the login that came before it. A sync client,
    // and a body refused at once, emit nothing.
    QCOMPARE(spy.count(), async && code == 202 ? 1 : 0);
}

// ---- installations -----------------------------------------------------------

void tst_cloud::installations_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QJsonObject>("body");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");

    for (bool async : {false, true}) {
        const char *mode = async ? " async" : " sync";
        // The helper adds the mode to the row name, since both modes use the same names, and
        // streams the async column first. The caller then continues with the remaining columns in
        // the order they were added.
        auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QString::fromLatin1(name) + mode)) << async;
        };
        row("list") << "get" << "" << QJsonObject() << "GET /installations" << 0 << "data/0"
                    << QJsonValue(QJsonObject{{"id", "inst-1"}, {"name", "Villa Rossi"},
                                              {"serial", "QV-000123"}});
        row("read one") << "get" << "inst-2" << QJsonObject() << "GET /installation/inst-2" << 0
                        << "name" << QJsonValue("Office");
        row("read one, second name") << "getOne" << "inst-1" << QJsonObject()
                                     << "GET /installation/inst-1" << 0 << "serial"
                                     << QJsonValue("QV-000123");
        row("create") << "post" << "" << QJsonObject{{"name", "Lab"}} << "POST /installation" << 0
                      << "result/id" << QJsonValue("inst-3");
        row("update") << "put" << "inst-1" << QJsonObject{{"name", "Villa Bianchi"}}
                      << "PUT /installation/inst-1" << 0 << "result/name"
                      << QJsonValue("Villa Bianchi");
        row("delete") << "delete" << "inst-2" << QJsonObject() << "DELETE /installation/inst-2"
                      << 0 << "result/deleted" << QJsonValue("inst-2");
        row("unknown") << "get" << "inst-77" << QJsonObject() << "GET /installation/inst-77" << 4
                       << "error/reply_code" << QJsonValue(404);
        // An empty id is not checked by the client. It goes out as "/installation/", and the error
        // comes from the server's 404. For getInstallations() an empty id has a meaning instead:
        // it asks for the list.
        row("update, empty id") << "put" << "" << QJsonObject{{"name", "x"}} << "PUT /installation/"
                                << 4 << "error/reply_code" << QJsonValue(404);
        row("delete, empty id") << "delete" << "" << QJsonObject() << "DELETE /installation/" << 4
                                << "error/reply_code" << QJsonValue(404);
    }
}

void tst_cloud::installations()
{
    QFETCH(bool, async);
    QFETCH(QString, op);
    QFETCH(QString, id);
    QFETCH(QJsonObject, body);
    QFETCH(QString, sent);
    QFETCH(int, code);
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);

    auto cloud = makeCloud(async);
    QVERIFY(logIn(cloud.get()));
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    const int first = m_server->requests().size();
    QJsonObject returned;
    if (op == "get")
        returned = cloud->getInstallations(id);
    else if (op == "getOne")
        returned = cloud->getInstallation(id);
    else if (op == "post")
        returned = cloud->postInstallation(body);
    else if (op == "put")
        returned = cloud->putInstallation(id, body);
    else
        returned = cloud->deleteInstallation(id);
    // An empty object is the sign for "the answer comes later"; a sync call must return content in
    // each of these rows, also for the 404 ones.
    QCOMPARE(returned.isEmpty(), async);
    const QJsonObject result = outcome(cloud.get(), spy, returned);
    QCOMPARE(errorCode(result), code);
    QCOMPARE(member(result, path), value);
    // The list is left out because its reply is an array, which the client wraps in "data" without
    // adding request_url. For the others, section(' ', 1) cuts "GET /installation/inst-2" down to
    // the path.
    if (code == 0 && path != "data/0")
        QCOMPARE(result.value("request_url").toString(), m_server->baseUrl() + sent.section(' ', 1));
    QCOMPARE(callsSince(first), QStringList{sent});
    const QJsonObject request = m_server->requests().at(first).toObject();
    // For POST and PUT the body must arrive unchanged; for GET and DELETE the server must have
    // received no body bytes.
    if (op == "post" || op == "put")
        QCOMPARE(request.value("body").toObject(), body);
    else
        QCOMPARE(request.value("raw_length").toInt(), 0);
}

// ---- 401 and a new login -----------------------------------------------------

void tst_cloud::reloginOn401_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<QJsonObject>("refusals");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("calls");

    // The full recovery: the request is refused with 401, a login fetches a new token, and the
    // same request is sent once more.
    const QStringList once{"GET /installations", "POST /auth/login", "GET /installations"};
    for (bool async : {false, true}) {
        const QString mode = async ? QStringLiteral(" async") : QStringLiteral(" sync");
        QTest::newRow(qPrintable("refused once" + mode))
            << async << QJsonObject{{"/installations", 1}} << 0 << once;
        // With two refusals the repeated request fails as well. It must be reported as 3 and not
        // start another login, or a server that keeps refusing would cause an endless loop.
        QTest::newRow(qPrintable("refused again on the replay" + mode))
            << async << QJsonObject{{"/installations", 2}} << 3 << once;
        // Sync reports the failed login as 5; async reports the refused login itself.
        QTest::newRow(qPrintable("login refused" + mode))
            << async << QJsonObject{{"/installations", 1}, {"/auth/login", 1}} << (async ? 3 : 5)
            << QStringList{"GET /installations", "POST /auth/login"};
    }
}

void tst_cloud::reloginOn401()
{
    QFETCH(bool, async);
    QFETCH(QJsonObject, refusals);
    QFETCH(int, code);
    QFETCH(QStringList, calls);

    auto cloud = makeCloud(async);
    QVERIFY(logIn(cloud.get()));
    const int first = m_server->requests().size();
    // Set only after logIn(), so that a refusal planned for "/auth/login" hits the login made in
    // answer to the 401 and not the first one. Each number says how many calls on that path are
    // refused.
    QVERIFY(m_server->configure({{"unauthorized", refusals}}));
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    const QJsonObject result = outcome(cloud.get(), spy, cloud->getInstallations(QString()));
    QCOMPARE(errorCode(result), code);
    if (code == 0)
        QCOMPARE(result.value("data").toArray().size(), 2);
    else
        QCOMPARE(inner(result).value("reply_code").toInt(), 401);
    QCOMPARE(callsSince(first), calls);
}

// ---- engine ------------------------------------------------------------------

void tst_cloud::engineReplies_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QJsonObject>("expected"); // compared whole, request_url filled in
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("networkError"); // held by reply_message, which is then left out

    const QJsonObject none;
    for (bool async : {false, true}) {
        const QString mode = async ? QStringLiteral(" async") : QStringLiteral(" sync");
        auto row = [&](const QString &name) -> QTestData & {
            return QTest::newRow(qPrintable(name + mode)) << async;
        };
        row("lower-case verb") << "get" << "/status/200" << QJsonValue(QJsonObject()) << 0
                               << QJsonObject{{"message", "canned status"}, {"request_url", "@"}}
                               << "GET /status/200" << -1;
        // A JSON array at the top level is returned under "data". The empty expected object makes
        // the test check just that this is the only key, not the entries.
        row("array reply") << "GET" << "/installations" << QJsonValue(QJsonObject()) << 0 << none
                           << "GET /installations" << -1;
        row("array body") << "post" << "/status/200" << QJsonValue(QJsonArray{1, "two"}) << 0
                          << QJsonObject{{"message", "canned status"}, {"request_url", "@"}}
                          << "POST /status/200" << -1;
        // A 200 reply whose content is not JSON still counts as success, but brings no fields of
        // its own: request_url is all that is left.
        row("not json") << "get" << "/notjson" << QJsonValue(QJsonObject()) << 0
                        << QJsonObject{{"request_url", "@"}} << "GET /notjson" << -1;
        row("server error") << "get" << "/status/500" << QJsonValue(QJsonObject()) << 4
                            << QJsonObject{{"error", true}, {"code", 4}, {"message", "call failed"},
                                           {"reply_code", 500}, {"request_url", "@"}}
                            << "GET /status/500" << int(QNetworkReply::InternalServerError);
        row("not found") << "delete" << "/status/404" << QJsonValue(QJsonObject()) << 4
                         << QJsonObject{{"error", true}, {"code", 4}, {"message", "call failed"},
                                        {"reply_code", 404}, {"request_url", "@"}}
                         << "DELETE /status/404" << int(QNetworkReply::ContentNotFoundError);
        // Refused before a request is built, so nothing reaches the server and request_url stays
        // empty. The message shows the verb in upper case, the form it is compared in.
        row("unknown verb") << "patch" << "/status/200" << QJsonValue(QJsonObject()) << 1
                            << QJsonObject{{"error", true}, {"code", 1},
                                           {"message", "unknown verb: PATCH"}, {"reply_code", 0},
                                           {"reply_message", ""}, {"request_url", ""}}
                            << "" << -1;
        // The whole object is compared, so the message has to stay the same for each bad body. It
        // must not quote the content, which in the text row stands for a password.
        const QJsonObject badBody{{"error", true}, {"code", 5},
                                  {"message", "body content is not an object or array"},
                                  {"reply_code", 0}, {"reply_message", ""}, {"request_url", ""}};
        row("text body") << "post" << "/status/200" << QJsonValue("s3cret-pass") << 5 << badBody
                         << "" << -1;
        row("number body") << "put" << "/status/200" << QJsonValue(42) << 5 << badBody << "" << -1;
        // 200000 bytes are asked for, while the test sets the limit to 64 * 1024 = 65536. The
        // client cancels the transfer itself, hence status 200 together with the cancelled network
        // error.
        row("reply too large") << "get" << "/large?bytes=200000" << QJsonValue(QJsonObject()) << 6
                               << QJsonObject{{"error", true}, {"code", 6}, {"message", "reply too large"},
                                              {"reply_code", 200}, {"request_url", "@"}}
                               << "GET /large" << int(QNetworkReply::OperationCanceledError);
        // The time limit passes before a status line arrives. This is what separates code 2 from
        // code 7 in replyNotCompleteInTime(), where the status came but the data did not.
        row("no answer in time") << "get" << "/slow?seconds=@" << QJsonValue(QJsonObject()) << 2
                                 << QJsonObject{{"error", true}, {"code", 2},
                                                {"message", "status code not valid"},
                                                {"reply_code", 1}, {"reply_message", "invalid reply"},
                                                {"request_url", ""}}
                                 << "GET /slow" << -1;
    }
}

void tst_cloud::engineReplies()
{
    QFETCH(bool, async);
    QFETCH(QString, verb);
    QFETCH(QString, path);
    QFETCH(QJsonValue, body);
    QFETCH(int, code);
    QFETCH(QJsonObject, expected);
    QFETCH(QString, sent);
    QFETCH(int, networkError);

    auto cloud = makeCloud(async);
    QVERIFY(logIn(cloud.get()));
    cloud->setMaxReplySize(64 * 1024);
    // Short, so that "no answer in time" comes soon; the slow answer takes
    // six times as long.
    const int transferTimeout = TestTime::scaled(500);
    cloud->setTransferTimeout(transferTimeout);
    // The server takes whole seconds, so the wait is rounded up: a timeout of 500 ms gives (3000 +
    // 999) / 1000 = 3 s. Rows without "@" in their path are not changed by this.
    path.replace(QLatin1Char('@'), QString::number((6 * transferTimeout + 999) / 1000));
    const QString url = m_server->baseUrl() + path;
    const int first = m_server->requests().size();
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    const QJsonObject returned = cloud->request(verb, url, body, false, QJsonValue());
    // Refusals before sending come back at once, in both modes.
    QCOMPARE(returned.isEmpty(), async && !sent.isEmpty());
    const QJsonObject result = outcome(cloud.get(), spy, returned);
    QCOMPARE(errorCode(result), code);

    if (!expected.isEmpty()) {
        if (expected.value("request_url") == QJsonValue("@"))
            expected.insert("request_url", url);
        QJsonObject got = code ? inner(result) : result;
        // reply_message holds the number of the network error here. It is checked separately and
        // taken out, so that the rest can be compared whole. With -1 the field, if there is one,
        // stays in the comparison.
        if (networkError >= 0)
            QCOMPARE(got.take("reply_message").toVariant(), QVariant(networkError));
        QCOMPARE(got, expected);
    } else if (code == 0) {
        QCOMPARE(result.keys(), QStringList{"data"});
    }
    QTRY_COMPARE(callsSince(first), sent.isEmpty() ? QStringList() : QStringList{sent});
    if (!sent.isEmpty()) {
        const QJsonObject request = m_server->requests().at(first).toObject();
        const bool withBody = verb.toUpper() == "POST" || verb.toUpper() == "PUT";
        // The GET and DELETE rows pass an empty object as body, and this must not be sent. Only
        // POST and PUT carry content, the array row included.
        QCOMPARE(request.value("raw_length").toInt() > 0, withBody);
        if (withBody)
            QCOMPARE(request.value("body"), body);
    }
}

void tst_cloud::replyNotCompleteInTime_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("transferTimeout");
    QTest::addColumn<int>("deadline");

    // A byte every 0.2 s keeps the transfer timeout from ever firing; 300
    // bytes would take a minute.
    const QString trickle = QStringLiteral("/trickle?bytes=300&interval=0.2");
    const int inactivity = Cloud::defaultTransferTimeout;
    // In the trickling rows data keeps coming, so only the deadline of 3000 ms for the whole reply
    // can end them. In the stalled row the next byte is 60 s away and the transfer timeout of 3000
    // ms ends it.
    QTest::newRow("trickling sync") << false << trickle << inactivity << 3000;
    QTest::newRow("trickling async") << true << trickle << inactivity << 3000;
    // The status came, then the data stopped.
    QTest::newRow("stalled after the status") << false << QStringLiteral("/trickle?bytes=20&interval=60") << 3000
                                              << 0;
}

// A reply whose status came but whose data never completes in time is an
// error, in both modes, whether the data trickles or stops.
void tst_cloud::replyNotCompleteInTime()
{
    QFETCH(bool, async);
    QFETCH(QString, path);
    QFETCH(int, transferTimeout);
    QFETCH(int, deadline);

    auto cloud = makeCloud(async);
    cloud->setTransferTimeout(TestTime::scaled(transferTimeout));
    cloud->setDeadline(TestTime::scaled(deadline));
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    const QString url = m_server->baseUrl() + path;
    // Sent as a replay: no login first.
    const QJsonObject result = outcome(cloud.get(), spy, cloud->request("get", url, QJsonObject(), true, QJsonValue()));
    // Code 7 with status 200 keeps a reply that was cut off apart from a finished one. Without the
    // distinction, half a document would pass as a 200 reply that is not JSON, which counts as
    // success.
    QCOMPARE(errorCode(result), 7);
    QCOMPARE(inner(result).value("message").toString(), QStringLiteral("reply not complete in time"));
    QCOMPARE(inner(result).value("reply_code").toInt(), 200);
    // The network layer's error number of the cut-off reply.
    QVERIFY(inner(result).value("reply_message").isDouble());
    QVERIFY(inner(result).value("reply_message").toInt() != int(QNetworkReply::NoError));
    QCOMPARE(inner(result).value("request_url").toString(), url);
    // The replay flag skips the login, so this call stands alone; it also shows that a timed out
    // request is not sent a second time.
    QCOMPARE(callsSince(0), QStringList{QStringLiteral("GET /trickle")});
}

// ---- TLS ---------------------------------------------------------------------

void tst_cloud::tls_data()
{
    QTest::addColumn<bool>("tlsOn");
    QTest::addColumn<CloudServer::Certificate>("certificate");
    QTest::addColumn<QString>("authorities"); // own, other, builtin
    QTest::addColumn<bool>("async");
    QTest::addColumn<bool>("ok");

    using C = CloudServer::Certificate;
    QTest::newRow("trusted") << true << C::Valid << "own" << false << true;
    QTest::newRow("trusted async") << true << C::Valid << "own" << true << true;
    QTest::newRow("plain http") << false << C::Valid << "own" << false << true;
    QTest::newRow("other host name") << true << C::WrongHost << "own" << false << false;
    QTest::newRow("other host name async") << true << C::WrongHost << "own" << true << false;
    // A certificate whose validity has not begun yet is accepted, while an expired one is refused.
    // The tolerance covers this one error and not dates in general.
    QTest::newRow("not yet valid tolerated") << true << C::NotYetValid << "own" << false << true;
    QTest::newRow("expired") << true << C::Expired << "own" << false << false;
    QTest::newRow("expired async") << true << C::Expired << "own" << true << false;
    QTest::newRow("untrusted authority") << true << C::Valid << "other" << false << false;
    QTest::newRow("untrusted authority async") << true << C::Valid << "other" << true << false;
    // With an empty list the client has only the authorities it knows by itself, and the test
    // authority is not one of them.
    QTest::newRow("built-in authorities only") << true << C::Valid << "builtin" << false << false;
}

void tst_cloud::tls()
{
    QFETCH(bool, tlsOn);
    QFETCH(CloudServer::Certificate, certificate);
    QFETCH(QString, authorities);
    QFETCH(bool, async);
    QFETCH(bool, ok);

    // The certificate is chosen when a server is built, so each row starts a server of its own
    // instead of using the shared one.
    CloudServer::Options options;
    options.tls = tlsOn;
    options.certificate = certificate;
    CloudServer server(options);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QStringList cas;
    if (authorities == "own")
        cas << server.caPem();
    else if (authorities == "other")
        cas << m_server->caPem();
    Cloud cloud(CloudServer::user(), CloudServer::password(), server.baseUrl(), false, async, "user",
                cas);
    QSignalSpy spy(&cloud, &Cloud::cloudReply);
    // Sent as a replay, so no login comes first and the outcome belongs to this one connection.
    // "/notjson" keeps the good result down to request_url alone.
    const QJsonObject result =
        outcome(&cloud, spy, cloud.request("get", server.baseUrl() + "/notjson", QJsonObject(), true,
                                           QJsonValue()));
    if (ok) {
        QCOMPARE(result, (QJsonObject{{"request_url", server.baseUrl() + "/notjson"}}));
        QCOMPARE(call(server.requests().last()), QStringLiteral("GET /notjson"));
    } else {
        QCOMPARE(errorCode(result), 2);
        QCOMPARE(inner(result).value("reply_message").toString(), QStringLiteral("invalid reply"));
        // The connection must fail during the TLS handshake, before any HTTP is exchanged. An
        // empty record shows that no path or header left the client.
        QVERIFY(server.requests().isEmpty());
    }
    // The login goes over the same connection checks, so its outcome must match that of the
    // request. For an async client the return value would only say that the login was sent.
    if (!async)
        QCOMPARE(cloud.userLogin(CloudServer::user(), CloudServer::password()), ok);
}

// ---- object ------------------------------------------------------------------

void tst_cloud::settingsAndTrailingSlash()
{
    // The short constructor takes no base URL, refresh or async argument. The getters show what it
    // falls back to, including sync mode.
    Cloud plain("u", "p", "installation", QStringList());
    QCOMPARE(plain.getBaseUrl(), QStringLiteral("http://127.0.0.1:8080"));
    QCOMPARE(plain.getUsername(), QStringLiteral("u"));
    QCOMPARE(plain.getPassword(), QStringLiteral("p"));
    QVERIFY(!plain.getIsAsync());
    QCOMPARE(plain.getTransferTimeout(), Cloud::defaultTransferTimeout);
    QCOMPARE(plain.getMaxReplySize(), Cloud::defaultMaxReplySize);
    QCOMPARE(plain.getDeadline(), Cloud::defaultDeadline);
    QCOMPARE(plain.metaObject()->className(), "Cloud");
    Cloud async("u", "p", false, true, "installation", QStringList());
    QVERIFY(async.getIsAsync());

    // Nothing normalises the base URL.
    auto cloud = makeCloud(false);
    // The client joins base URL and path as they are: "/" at the end of the base plus
    // "/installation/inst-1" gives "//installation/inst-1" in request_url.
    cloud->setUrls(m_server->baseUrl() + "/");
    QCOMPARE(cloud->getBaseUrl(), m_server->baseUrl() + "/");
    // The URL keeps the double slash; Qt's HTTP layer merges it on the wire.
    QVERIFY(cloud->login(QJsonValue()));
    QCOMPARE(cloud->getInstallation("inst-1").value("request_url").toString(),
             m_server->baseUrl() + "//installation/inst-1");
    cloud->setCredentials("other", "pw", "installation");
    QCOMPARE(cloud->getUsername(), QStringLiteral("other"));
    QCOMPARE(cloud->getPassword(), QStringLiteral("pw"));
}

void tst_cloud::destroyWhilePending()
{
    auto cloud = makeCloud(true);
    QVERIFY(logIn(cloud.get()));
    QSignalSpy spy(cloud.get(), &Cloud::cloudReply);
    // Slow enough that a busy machine still sees the call before the answer.
    const QString slow = QStringLiteral("/slow?seconds=3&case=destroyed");
    // The "case" part of the query marks this one request, so that its line can be found in the
    // server log among other slow calls.
    QVERIFY(cloud->get(m_server->baseUrl() + slow).isEmpty());
    // The client may be destroyed only once the server has the request; earlier there might be
    // nothing under way that could come back to it.
    QTRY_VERIFY(callsSince(0).contains("GET /slow"));
    QCOMPARE(spy.count(), 0);
    cloud.reset();
    // Once the server's answer is out (it logs it once the body is written
    // or the connection found closed) and what that queued here has been
    // delivered: nothing of the destroyed client may act on it.
    const QRegularExpression answered(
        QStringLiteral("\"GET %1 HTTP/1.1\" answer (written|not written, the client is gone)$")
            .arg(QRegularExpression::escape(slow)),
        QRegularExpression::MultilineOption);
    // The answer is due after 3 s, and 15 s leave ample room. The pattern accepts both endings, as
    // the server may or may not have noticed that the connection is closed.
    QTRY_VERIFY_WITH_TIMEOUT(m_server->log().contains(answered), 15000);
    // A callback still tied to the destroyed client would run now, inside the test, and not at
    // some later point where the crash would be blamed on another one.
    QVERIFY(QueuedWork::deliver(3));
}

void tst_cloud::secretsNeverLogged()
{
    // Every test before wrote its lines; none may hold a credential or token.
    auto cloud = makeCloud(false);
    QVERIFY(logIn(cloud.get()));
    // Produces an API token in this test too, so the log is also searched after a call whose reply
    // contains one.
    QVERIFY(cloud->generateAPIToken({{"installation_id", "inst-1"}}).contains("api_token"));
    const QString log = logText();
    // This check comes first for a reason: on an empty or unreadable log the searches for secrets
    // would find nothing and pass.
    QVERIFY(log.contains("Request post to url: "));
    QVERIFY(!log.contains(CloudServer::password()));
    QVERIFY(!log.contains(CloudServer::installationKey()));
    QVERIFY(!log.contains("tok-"));
    // The prefixes "tok-" and "api-" stand for the tokens issued by the test server, whatever
    // follows them. The path "gen_api_token" does not match, because it has an underscore after
    // "api".
    QVERIFY(!log.contains("api-"));
    QVERIFY(!log.contains("Bearer"));
}

QTEST_GUILESS_MAIN(tst_cloud)
#include "tst_cloud.moc"
