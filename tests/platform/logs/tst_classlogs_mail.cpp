/*
 * Runs a logger object in a thread of its own and checks that a mail request emitted from the test
 * thread ends in one statusMail, whether the mail arrives, fails or is cancelled. Requests cross
 * over by a queued signal; a local SMTP server or a mute TCP server plays the other end, and a spy
 * made before the request collects the answers. The tests share one logger, its log file and three
 * attachment paths, and set the SMTP configuration anew before sending. They then call settle(),
 * which ends pending work, so that a second status would be counted.
 */
#include "classlogs.h"

#include "QueuedWork.h"
#include "SmtpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using utility::logs::classlogs;
namespace logs = utility::logs;

namespace {

const QString account = QStringLiteral("panel@quilvo.test");
const QString password = QStringLiteral("S3cret-Pa55");
const QString to = QStringLiteral("support@quilvo.test");
const QString from = QStringLiteral("trelmark@quilvo.test");
const QString sent = QStringLiteral("Message sent");

// An unreadable file and an empty one give the same empty array, so a caller that searches for
// something absent must first check that the result isn't empty, as verifyHidden() does.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class tst_classlogs_mail : public QObject
{
    Q_OBJECT

signals:
    // As the application core's, connected queued to sendMail.
    void logSendMail(QString subject, QString body, QStringList addFiles, QString to,
                     QString from);

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mailReachesServer_data();
    void mailReachesServer();
    void failureAnsweredOnce_data();
    void failureAnsweredOnce();
    void everyRequestAnswered();

private:
    // Writes every line logged so far; also cancels mails still in flight.
    void settle();
    // Neither the log nor any status shows the secret, plain or in Base64.
    void verifyHidden(const QString &secret, const QString &user, const QSignalSpy &status);

    classlogs *m_logs = nullptr;
    QThread m_thread;
    QTemporaryDir m_dir;
    // Fixed places: 0 is a small JSON file, 1 a path where no file is created, 2 a binary file.
    // The tests pick the expected attachments by these indexes.
    QStringList m_files;
};

void tst_classlogs_mail::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_logs = classlogs::createInstance();
    m_logs->setlogFolderName(m_dir.filePath(QStringLiteral("log")));
    m_logs->setLogFileName(QStringLiteral("mail"), 5120, 5);
    QVERIFY(m_logs->initLogFile());
    // Everything, the protocol trace included, goes to the file.
    m_logs->setVerbosityFile(logs::LOG_LEVEL_VERBOSE);
    m_logs->setVerbosityStdout(logs::LOG_LEVEL_FATAL);
    // The log file is set up before the move, while no other thread runs code on the object. From
    // here on its queued slots run in m_thread's event loop.
    m_logs->moveToThread(&m_thread);
    m_thread.start();
    connect(this, &tst_classlogs_mail::logSendMail, m_logs, &classlogs::sendMail,
            Qt::QueuedConnection);

    // 10240 bytes holding each byte value 40 times, so zero bytes, line ends and dots have to
    // survive the mail's encoding.
    QByteArray blob;
    for (int i = 0; i < 40 * 256; ++i)
        blob += char(i % 256);
    m_files = QStringList{m_dir.filePath(QStringLiteral("settings.json")),
                          m_dir.filePath(QStringLiteral("gone.json")),
                          m_dir.filePath(QStringLiteral("blob.bin"))};
    QVERIFY(writeFile(m_files.at(0), QStringLiteral("{\"name\": \"Küche\"}\n").toUtf8()));
    QVERIFY(writeFile(m_files.at(2), blob));
}

void tst_classlogs_mail::cleanupTestCase()
{
    // The order matters: pending mail is ended while the event loop still runs, then the thread
    // finishes, then the object is deleted. If the wait fails, QVERIFY returns before the delete,
    // so the object isn't destroyed under a running thread.
    settle();
    m_thread.quit();
    QVERIFY(m_thread.wait(TestTime::scaled(10000)));
    delete m_logs;
}

// Flushes the log on its thread; a mail still under way there is
// cancelled and says so in a status, which has arrived when this returns.
void tst_classlogs_mail::settle()
{
    // The blocking call waits until the log thread has run the slot, so it needs that event loop
    // running; called from the log thread itself it would deadlock.
    QVERIFY(QMetaObject::invokeMethod(m_logs, "stopLogging", Qt::BlockingQueuedConnection));
}

// Settles first so that the file is up to date, then searches it and the collected status texts. A
// failing QVERIFY leaves just this helper: the test is marked failed, but its caller goes on.
void tst_classlogs_mail::verifyHidden(const QString &secret, const QString &user,
                                      const QSignalSpy &status)
{
    settle();
    const QByteArray log = readFile(m_logs->logFilePath());
    QVERIFY(!log.isEmpty());
    const QByteArray plain = secret.toUtf8();
    // The third form is the AUTH PLAIN response, user and password behind zero bytes. It needs its
    // own search because Base64 works in groups of three bytes: after a 17-byte account the
    // password starts at byte 19, inside a group, and encodes differently than on its own.
    const QList<QByteArray> forms{plain, plain.toBase64(),
                                  ('\0' + user.toUtf8() + '\0' + plain).toBase64()};
    for (const QByteArray &form : forms) {
        QVERIFY2(!log.contains(form), form.constData());
        for (const QList<QVariant> &args : status)
            QVERIFY(!args.at(0).toString().toUtf8().contains(form));
    }
}

void tst_classlogs_mail::mailReachesServer_data()
{
    QTest::addColumn<QString>("mechanisms");
    QTest::addColumn<QString>("expectedAuth");

    QTest::newRow("server without AUTH") << QString() << QString();
    QTest::newRow("AUTH PLAIN") << QStringLiteral("PLAIN") << QStringLiteral("AUTH PLAIN");
    QTest::newRow("AUTH LOGIN") << QStringLiteral("LOGIN") << QStringLiteral("AUTH LOGIN");
}

void tst_classlogs_mail::mailReachesServer()
{
    QFETCH(QString, mechanisms);
    QFETCH(QString, expectedAuth);

    SmtpServer::Options options;
    if (!mechanisms.isEmpty())
        options = {account, password, mechanisms};
    SmtpServer server(options);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    m_logs->setSmtpConfig(account, password, server.host(), server.port(), 10000);

    // 90 characters, some outside ASCII: too long for one encoded word, which is limited to 75
    // characters, so the header must be split and still read back as the same text.
    const QString subject = QStringLiteral("Quilvo_Trelmark log – Größe ✓ ")
                            + QString(60, QLatin1Char('x'));
    // SMTP ends a message with a lone dot, so a leading dot must be doubled on the wire and is
    // stripped again by the receiver. The exact comparison of the body below would show a lost
    // dot.
    const QString body = QStringLiteral("Application: Quilvo_Trelmark\nVersion: 1.7.13\n"
                                        ".a line starting with a dot\nÄÖÜ äöü\n");
    QSignalSpy status(m_logs, &classlogs::statusMail);
    QVERIFY(status.isValid());
    emit logSendMail(subject, body, m_files, to, from);
    QVERIFY(status.wait(TestTime::scaled(15000)));
    // One status: no mail is left under way to give another.
    settle();
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toString(), sent);

    QVERIFY(server.waitForMessages(1));
    const QList<SmtpServer::Message> messages = server.messages();
    QCOMPARE(messages.size(), 1);
    const SmtpServer::Message &m = messages.first();
    QVERIFY2(m.defects.isEmpty(), qPrintable(m.defects.join(QLatin1Char(' '))));
    QCOMPARE(m.envelopeFrom, from);
    QCOMPARE(m.envelopeTo, QStringList{to});
    QCOMPARE(m.login, mechanisms.isEmpty() ? QString() : account);
    QCOMPARE(m.header(QStringLiteral("Subject")), subject);
    QCOMPARE(m.header(QStringLiteral("From")), from);
    QCOMPARE(m.header(QStringLiteral("To")), to);
    QCOMPARE(m.body, body);
    // Three paths were passed and two files exist: the missing one is skipped with a log line and
    // does not stop the mail.
    QCOMPARE(m.attachments.size(), 2);
    QCOMPARE(m.attachments.at(0).fileName, QStringLiteral("settings.json"));
    QCOMPARE(m.attachments.at(0).contentType, QStringLiteral("application/json"));
    QCOMPARE(m.attachments.at(0).data, readFile(m_files.at(0)));
    QCOMPARE(m.attachments.at(1).fileName, QStringLiteral("blob.bin"));
    QCOMPARE(m.attachments.at(1).data, readFile(m_files.at(2)));

    verifyHidden(password, account, status);
    const QByteArray log = readFile(m_logs->logFilePath());
    QVERIFY(log.contains("Attachment not found, skipped: " + m_files.at(1).toUtf8()));
    // Finding the client's AUTH line shows that the protocol trace did reach the log, so the
    // search for the secret had the login exchange to go through.
    if (!expectedAuth.isEmpty())
        QVERIFY(log.contains("C: " + expectedAuth.toUtf8()));
}

// The peer column picks the other end in failureAnsweredOnce(): none leaves the account empty,
// smtp and auth start the mail server, closed uses a port without starting a listener, silent and
// stop accept the connection without a greeting. The expected column is a part of the status text.
void tst_classlogs_mail::failureAnsweredOnce_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("mailTo");
    QTest::addColumn<QString>("mailFrom");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no account") << "none" << password << to << from << 5000
                                << "No SMTP account configured";
    QTest::newRow("no recipient") << "smtp" << password << QString() << from << 5000
                                  << "No recipient given";
    QTest::newRow("no sender") << "smtp" << password << to << QString() << 5000
                               << "No sender given";
    QTest::newRow("connection refused") << "closed" << password << to << from << 5000
                                        << "refused the connection";
    QTest::newRow("silent server") << "silent" << password << to << from << 1500
                                   << "timed out after 1500 ms";
    QTest::newRow("wrong password") << "auth" << QStringLiteral("Wr0ng-S3cret") << to << from
                                    << 5000 << "Authentication at mail server";
    // The 20 s timeout lies well beyond the 8 s allowed for the answer, so a status in time must
    // come from the stop.
    QTest::newRow("logging stopped") << "stop" << password << to << from << 20000
                                     << "Sending mail cancelled: logging stopped";
}

void tst_classlogs_mail::failureAnsweredOnce()
{
    QFETCH(QString, peer);
    QFETCH(QString, secret);
    QFETCH(QString, mailTo);
    QFETCH(QString, mailFrom);
    QFETCH(int, timeoutMs);
    QFETCH(QString, expected);

    SmtpServer server(peer == QLatin1String("auth")
                          ? SmtpServer::Options{account, password, QStringLiteral("PLAIN")}
                          : SmtpServer::Options());
    QTcpServer silent;
    int port = 0;
    if (peer == QLatin1String("smtp") || peer == QLatin1String("auth")) {
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        port = server.port();
    } else if (peer == QLatin1String("closed")) {
        port = SmtpServer::freePort();
    } else if (peer == QLatin1String("silent") || peer == QLatin1String("stop")) {
        // Accepts connections and never says a word.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        port = silent.serverPort();
    }
    if (peer == QLatin1String("none"))
        m_logs->setSmtpConfig(QString(), QString(), QString(), 0, 0);
    else
        m_logs->setSmtpConfig(account, secret, QStringLiteral("127.0.0.1"), port, timeoutMs);

    QSignalSpy status(m_logs, &classlogs::statusMail);
    QVERIFY(status.isValid());
    QElapsedTimer clock;
    clock.start();
    emit logSendMail(QStringLiteral("log"), QStringLiteral("body"), m_files, mailTo, mailFrom);

    if (peer == QLatin1String("silent") || peer == QLatin1String("stop")) {
        // The log thread goes on writing lines while the mail waits for the
        // server's greeting.
        QTRY_VERIFY(silent.hasPendingConnections());
        m_logs->log_asynch(QStringLiteral("still logging"), logs::LOG_LEVEL_INFO,
                           QStringLiteral("test"), QStringLiteral("src"), 1);
        // The empty functor queues behind events already posted to m_logs. Its return proves that
        // the log thread's event loop keeps turning while the mail waits.
        QVERIFY(QMetaObject::invokeMethod(m_logs, [] {}, Qt::BlockingQueuedConnection));
        QVERIFY(readFile(m_logs->logFilePath()).contains("still logging"));
        QCOMPARE(status.count(), 0);
        if (peer == QLatin1String("stop"))
            QVERIFY(QMetaObject::invokeMethod(m_logs, "stopLogging", Qt::QueuedConnection));
    }

    // The status may already be in, and wait() reacts just to signals that arrive after it is
    // called, so the count is looked at first.
    QVERIFY(status.count() == 1 || status.wait(timeoutMs + 5000));
    const qint64 elapsed = clock.elapsed();
    // One status: no mail is left under way to give another.
    settle();
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(status.count(), 1);
    const QString text = status.at(0).at(0).toString();
    QVERIFY2(text.contains(expected), qPrintable(text));
    // A timeout of 1500 ms gives a bound of 4500, while 5000 and 20000 both give 8000.
    QVERIFY2(elapsed < qMin(timeoutMs, 5000) + 3000, qPrintable(QString::number(elapsed)));
    // The silent server must be given its time: at least 1400 of the 1500 ms, with 100 ms of slack
    // for timer precision.
    if (peer == QLatin1String("silent"))
        QVERIFY(elapsed >= timeoutMs - 100);
    QCOMPARE(server.messageCount(), 0);
    verifyHidden(secret, account, status);
}

void tst_classlogs_mail::everyRequestAnswered()
{
    SmtpServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    m_logs->setSmtpConfig(account, password, server.host(), server.port(), 10000);

    QSignalSpy status(m_logs, &classlogs::statusMail);
    QVERIFY(status.isValid());
    // Sent back to back without waiting, the middle one lacking a recipient: it must get its own
    // answer and not disturb its neighbours.
    emit logSendMail(QStringLiteral("first"), QStringLiteral("1"), {}, to, from);
    emit logSendMail(QStringLiteral("second"), QStringLiteral("2"), {}, QString(), from);
    emit logSendMail(QStringLiteral("third"), QStringLiteral("3"), {m_files.at(0)}, to, from);
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 3, 15000);
    // No mail is left under way to give a fourth.
    settle();
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(status.count(), 3);

    QStringList texts;
    for (const QList<QVariant> &args : qAsConst(status))
        texts << args.at(0).toString();
    // The answers may come in another order than the requests, so both lists are sorted before
    // comparing.
    texts.sort();
    QCOMPARE(texts, (QStringList{sent, sent, QStringLiteral("No recipient given")}));
    QStringList subjects;
    const QList<SmtpServer::Message> messages = server.messages();
    for (const SmtpServer::Message &m : messages)
        subjects << m.header(QStringLiteral("Subject"));
    subjects.sort();
    QCOMPARE(subjects, (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
}

QTEST_GUILESS_MAIN(tst_classlogs_mail)
#include "tst_classlogs_mail.moc"
