// The SMTP test of the notification settings, against a real SMTP server
// (aiosmtpd): the test mail arrives with its texts; a refused login and an
// unreachable server each end in one clear failure. The test runs on a
// worker thread behind a loading screen; the password never reaches the
// log.

#include "DbMan.h"
#include "Info.h"
#include "NetMan.h"
#include "NotificationsEmailModel.h"
#include "NotifyStore.h"
#include "SmtpServer.h"
#include "StoreBench.h"
#include "classlogs.h"
#include "mailrelay_t.h"

#include "database_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using database::persistent::objects::ps_smtp_notify_t;

namespace {

const QString User = QStringLiteral("tool@example.org");
const QString Password = QStringLiteral("Pa55-only-in-memory");

NotifyStore *store()
{
    return DbMan::getInstance()->getNotify_store();
}

std::unique_ptr<ps_smtp_notify_t> settings(int port, const QString &password, const QString &auth = QStringLiteral("LOGIN"))
{
    auto smtp = std::make_unique<ps_smtp_notify_t>();
    smtp->setServer(QStringLiteral("127.0.0.1"));
    smtp->setPort(port);
    smtp->setConnType(QStringLiteral("TCP"));
    smtp->setAuthType(auth);
    smtp->setUsername(User);
    smtp->setPassword(password);
    return smtp;
}

} // namespace

class tst_smtp_test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void mailReceived();
    void loginOnlyWithoutRecipients();
    void failures_data();
    void failures();
    void clientErrors_data();
    void clientErrors();

private:
    struct Result
    {
        int messages = 0;
        QString title;
        QString text;
        int level = -1;
    };
    // Runs a test through the store and waits for its one result box.
    Result runTest(ps_smtp_notify_t *smtp);

    std::unique_ptr<StoreBench> m_bench;
    std::unique_ptr<SmtpServer> m_server;
};

void tst_smtp_test::initTestCase()
{
    if (SmtpServer::python().isEmpty())
        QFAIL("python3-aiosmtpd is missing (scripts/install-deps installs it)");
    SmtpServer::Options options;
    options.user = User;
    options.password = Password;
    m_server = std::make_unique<SmtpServer>(options);
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
    m_bench = std::make_unique<StoreBench>();
}

void tst_smtp_test::cleanupTestCase()
{
    m_bench.reset();
    m_server.reset();
}

void tst_smtp_test::cleanup()
{
    m_bench->close();
}

tst_smtp_test::Result tst_smtp_test::runTest(ps_smtp_notify_t *smtp)
{
    Result result;
    DbMan *dbman = DbMan::getInstance();
    QSignalSpy boxes(dbman, &DbMan::dbMsg);
    QSignalSpy shown(dbman, &DbMan::dbShowLoadingScreen);
    QSignalSpy hidden(dbman, &DbMan::dbHideLoadingScreen);
    QSignalSpy finished(store(), &NotifyStore::smtpTestFinished);
    // The window goes on while the server answers: a timer of no interval
    // ticks at every turn of the event loop.
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(0);

    store()->request_test_smtp(smtp);
    if (!store()->isSmtpTestRunning()) {
        QTest::qFail("the test did not start", __FILE__, __LINE__);
        return result;
    }
    // One test at a time.
    if (store()->sendTestMail(smtp))
        QTest::qFail("a second test started", __FILE__, __LINE__);
    if (shown.count() != 1 || hidden.count() != 0)
        QTest::qFail("no loading screen while the test runs", __FILE__, __LINE__);
    if (!finished.wait(TestTime::scaled(30000))) {
        QTest::qFail("the test did not end", __FILE__, __LINE__);
        return result;
    }
    if (ticks < 1)
        QTest::qFail("the event loop stood still", __FILE__, __LINE__);
    if (boxes.count() != 1 || hidden.count() != 1 || store()->isSmtpTestRunning())
        QTest::qFail("not exactly one result box", __FILE__, __LINE__);
    if (!boxes.isEmpty()) {
        result.title = boxes.first().at(0).toString();
        result.text = boxes.first().at(1).toString();
        result.level = boxes.first().at(2).toInt();
    }
    return result;
}

// With recipients the mail goes to each of them, with its texts.
void tst_smtp_test::mailReceived()
{
    QVERIFY(m_bench->openDemo());
    const int before = m_server->messageCount();
    StoreBench::clearLog();
    const auto smtp = settings(m_server->port(), Password);
    const Result result = runTest(smtp.get());
    QCOMPARE(result.title, QStringLiteral("SMTP server test successful"));
    QCOMPARE(result.level, 1);
    QVERIFY(m_server->waitForMessages(before + 1));
    const SmtpServer::Message mail = m_server->messages().last();
    QCOMPARE(mail.login, User);
    QCOMPARE(mail.envelopeFrom, User);
    QCOMPARE(mail.envelopeTo, QStringList({QStringLiteral("anna.weber@example.org"), QStringLiteral("mark.weber@example.org")}));
    const QString subject = Info::getAppInfoAppname() + QStringLiteral(" test email");
    QCOMPARE(mail.header(QStringLiteral("Subject")), subject);
    QVERIFY(mail.header(QStringLiteral("To")).contains(QStringLiteral("Anna Weber")));
    QCOMPARE(mail.body.trimmed(), QStringLiteral("&lt;%1&gt;\n&lt;Test email&gt;").arg(subject));
    QVERIFY2(mail.defects.isEmpty(), qPrintable(mail.defects.join(' ')));
    // The password is nowhere in the log.
    const QString log = StoreBench::logText();
    QVERIFY(log.contains(QStringLiteral("Try to send eMail to Anna Weber - anna.weber@example.org;")));
    QVERIFY(!log.contains(Password));
    ::utility::logs::classlogs::getInstance()->initLogFile();
}

// Without recipients only the login is tried.
void tst_smtp_test::loginOnlyWithoutRecipients()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("700")));
    QCOMPARE(store()->getModel_email_notification()->count(), 0);
    const int before = m_server->messageCount();
    const auto smtp = settings(m_server->port(), Password);
    const Result result = runTest(smtp.get());
    QCOMPARE(result.title, QStringLiteral("SMTP server test successful"));
    QCOMPARE(result.level, 1);
    // The conversation is over once the test reports: a mail sent in it
    // would be stored already (the server stores it before it accepts it).
    QCOMPARE(m_server->messageCount(), before);
}

void tst_smtp_test::failures_data()
{
    QTest::addColumn<bool>("recipients");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("auth");
    QTest::addColumn<QString>("title");
    QTest::newRow("refused login, mail") << true << true << "wrong" << "LOGIN" << "SMTP authentication failed";
    QTest::newRow("refused login, test") << false << true << "wrong" << "LOGIN" << "SMTP authentication failed";
    QTest::newRow("no login, mail") << true << true << "" << "PLAIN" << "SMTP authentication failed";
    QTest::newRow("unreachable, mail") << true << false << Password << "LOGIN" << "SMTP connection timeout";
    QTest::newRow("unreachable, test") << false << false << Password << "LOGIN" << "SMTP connection timeout";
}

// Each failure gives one box at error level, with the client's own words.
void tst_smtp_test::failures()
{
    QFETCH(bool, recipients);
    QFETCH(bool, reachable);
    QFETCH(QString, password);
    QFETCH(QString, auth);
    QFETCH(QString, title);
    if (recipients)
        QVERIFY(m_bench->openDemo());
    else
        QVERIFY(m_bench->openLocal(QStringLiteral("701")));
    const int before = m_server->messageCount();
    const auto smtp = settings(reachable ? m_server->port() : SmtpServer::freePort(), password, auth);
    const Result result = runTest(smtp.get());
    QCOMPARE(result.title, title);
    QCOMPARE(result.level, 4);
    QVERIFY(!result.text.isEmpty());
    QVERIFY(!result.text.contains(Password));
    // The conversation is over once the test reports.
    QCOMPARE(m_server->messageCount(), before);
}

void tst_smtp_test::clientErrors_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("error");
    QTest::newRow("type") << "127.0.0.1" << "QUIC" << int(mailrelay::mailrelay_t::ERROR_CONNECTION_TYPE);
    QTest::newRow("no host") << "" << "TCP" << int(mailrelay::mailrelay_t::ERROR_CONNECTION_TIMEOUT);
    QTest::newRow("host with path") << "127.0.0.1/x" << "TCP" << int(mailrelay::mailrelay_t::ERROR_CONNECTION_TIMEOUT);
    // The test server offers no TLS.
    QTest::newRow("starttls refused") << "127.0.0.1" << "TLS" << int(mailrelay::mailrelay_t::ERROR_CONNECTION_TIMEOUT);
}

// The client's own refusals, before or at the connection.
void tst_smtp_test::clientErrors()
{
    QFETCH(QString, host);
    QFETCH(QString, type);
    QFETCH(int, error);
    mailrelay::mailrelay_t client(QStringLiteral("localhost"), 25, QStringLiteral("TCP"), QString());
    client.setHost(host);
    client.setPort(m_server->port());
    client.setConnectionType(type);
    client.setAuthMethod(QStringLiteral("LOGIN"));
    client.setUser(User);
    client.setPassword(Password);
    client.setTimeoutMs(5000);
    QVERIFY(!client.test());
    QCOMPARE(client.getErrorValue(), error);
    QVERIFY(!client.getErrorMessage().isEmpty());
    QVERIFY(!client.getErrorMessage().contains(Password));
}

QTEST_MAIN(tst_smtp_test)
#include "tst_smtp_test.moc"
