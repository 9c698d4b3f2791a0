/*
 * Checks how a topic is split into bridge, scope, installation, sender, destination and command,
 * and pins down the named values and topic constants. The installation id is static state of
 * topic_t and outlives a slot, so the parsing tests set the id they need themselves. Parsing
 * reports success through a bool reference, and a refusal also goes to the log that initTestCase
 * opens. One test changes the id in one thread while another thread parses.
 */
#include "namedvalues.h"
#include "topic_t.h"
#include "topicdefine.h"

#include "classlogs.h"

#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <thread>

using comunication::utility::topic_t;
namespace cu = comunication::utility;

class tst_topic_t : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void refusalIsLogged();
    void placeholderBeforeAnyId();
    void idIsMatchedLiterally_data();
    void idIsMatchedLiterally();
    void concurrentParseAndSet();
    void namedValues();
    void constants_data();
    void constants();

private:
    QString logText();
};

// refusalIsLogged reads the log file, so the logger must exist and its file be open before any
// test runs. A failure here skips the other slots.
void tst_topic_t::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
}

// Stops the logger before reading its file. If the file cannot be opened the result is a null
// string, in which refusalIsLogged finds no message and fails.
QString tst_topic_t::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rows assume installation id 1234, which parse sets. Refused rows leave the fields empty
// because parse does not compare them.
void tst_topic_t::parse_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("fields"); // bridge, local, installation, sender, destination, command

    QTest::newRow("plain") << "local/1234/clientA/all/master" << true
                           << QStringList{"", "local", "1234", "clientA", "all", "master"};
    // The command is all that follows the destination, slashes included, so status/DB/persistent
    // stays one field.
    QTest::newRow("bridge and path")
        << "cloud-bridge/local/1234/s/d/status/DB/persistent" << true
        << QStringList{"cloud-bridge", "local", "1234", "s", "d", "status/DB/persistent"};
    // The slash after the bridge is optional: the text still splits into forward-bridge and local.
    QTest::newRow("bridge without slash")
        << "forward-bridgelocal/1234/s/d/x" << true
        << QStringList{"forward-bridge", "local", "1234", "s", "d", "x"};
    // A slash in front is skipped and does not count as a bridge.
    QTest::newRow("leading slash") << "/local/1234/s/d/x" << true
                                   << QStringList{"", "local", "1234", "s", "d", "x"};
    // The two escaped bytes are UTF-8 for one character, hence fromUtf8 on both the topic and the
    // expected sender.
    QTest::newRow("id characters")
        << QString::fromUtf8("local/1234/client@Pc-1_{a}[b](c)?^$\xC2\xA3!:.,=;+'/all_clients/x")
        << true
        << QStringList{"", "local", "1234",
                       QString::fromUtf8("client@Pc-1_{a}[b](c)?^$\xC2\xA3!:.,=;+'"),
                       "all_clients", "x"};
    // Four segments are one short of the minimum of five that namedValues checks.
    QTest::newRow("no command") << "local/1234/s/d" << false << QStringList();
    // ABC123 is not the installation id, and with pairing and response taken as sender and
    // destination no command would be left.
    QTest::newRow("pairing response") << "forward-bridge/local/ABC123/pairing/response" << false
                                      << QStringList();
    QTest::newRow("other installation") << "local/4321/s/d/master" << false << QStringList();
    // The same digits in another order must fail, which rules out a pattern that takes the id as a
    // set of characters.
    QTest::newRow("installation letters reordered") << "local/2134/s/d/master" << false
                                                    << QStringList();
    QTest::newRow("hash in sender") << "local/1234/s#/d/master" << false << QStringList();
    QTest::newRow("blank in sender") << "local/1234/s a/d/master" << false << QStringList();
    QTest::newRow("percent in destination") << "local/1234/s/d%/master" << false << QStringList();
    QTest::newRow("upper case scope") << "LOCAL/1234/s/d/master" << false << QStringList();
    QTest::newRow("unknown bridge") << "evil-bridge/local/1234/s/d/master" << false
                                    << QStringList();
    QTest::newRow("empty sender") << "local/1234//d/master" << false << QStringList();
    // In a regular expression a plain $ also matches before a final newline, so the pattern has to
    // be tied to the very end of the text.
    QTest::newRow("newline at end") << "local/1234/s/d/master\n" << false << QStringList();
    QTest::newRow("sys topic") << "$SYS/broker/uptime" << false << QStringList();
    QTest::newRow("empty") << "" << false << QStringList();
}

void tst_topic_t::parse()
{
    QFETCH(QString, topic);
    QFETCH(bool, ok);
    QFETCH(QStringList, fields);
    topic_t::setInstallationId(QStringLiteral("1234"));
    // Starts as the opposite of the expected result, so a constructor that leaves the flag
    // untouched fails the comparison.
    bool parsed = !ok;
    const topic_t t(topic, parsed);
    QCOMPARE(parsed, ok);
    // The full text is kept even when the topic is refused; the parts are what stays null.
    QCOMPARE(t.getTopic(), topic);
    if (!ok) {
        QVERIFY(t.getSender().isNull());
        QVERIFY(t.getCommand().isNull());
        return;
    }
    QCOMPARE((QStringList{t.getBridge(), t.getLocal(), t.getInstallation(), t.getSender(),
                          t.getDestination(), t.getCommand()}),
             fields);
}

void tst_topic_t::refusalIsLogged()
{
    topic_t::setInstallationId(QStringLiteral("1234"));
    bool ok = true;
    topic_t(QStringLiteral("local/1234/only/four"), ok);
    QVERIFY(!ok);
    // The search is letter for letter, so the spelling here has to stay the same as in the logged
    // text.
    QVERIFY(logText().contains(
        QStringLiteral("Unknown topic not processing messsage: local/1234/only/four")));
}

void tst_topic_t::placeholderBeforeAnyId()
{
    // Runs in a fresh process state only as far as this test sets nothing
    // first; the placeholder itself is what the pattern holds before any id.
    topic_t::setInstallationId(QStringLiteral("@installation_id"));
    bool ok = false;
    topic_t(QStringLiteral("local/@installation_id/s/d/x"), ok);
    QVERIFY(ok);
    // The flag is still true from the call before, so the constructor has to clear it on a
    // refusal.
    topic_t(QStringLiteral("local/idinstallation/s/d/x"), ok);
    QVERIFY(!ok);
}

// The ids contain characters that have a meaning in regular expressions and must be matched as
// plain text. Read as a pattern, [a-z] would accept b and a.b would accept axb.
void tst_topic_t::idIsMatchedLiterally_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("installation");
    QTest::addColumn<bool>("ok");
    QTest::newRow("same") << "a-z" << "a-z" << true;
    QTest::newRow("range not taken") << "a-z" << "b" << false;
    QTest::newRow("dot is literal") << "a.b" << "axb" << false;
    QTest::newRow("class characters") << "[x]^" << "[x]^" << true;
    // The id has to fill the segment exactly once, so ab does not cover abab.
    QTest::newRow("repeat not accepted") << "ab" << "abab" << false;
    // An empty id accepts local//s/d/cmd but not local/x/s/d/cmd: it stands for an empty segment
    // and is no wildcard.
    QTest::newRow("empty id, empty segment") << "" << "" << true;
    QTest::newRow("empty id, any segment") << "" << "x" << false;
}

void tst_topic_t::idIsMatchedLiterally()
{
    QFETCH(QString, id);
    QFETCH(QString, installation);
    QFETCH(bool, ok);
    topic_t::setInstallationId(id);
    bool parsed = !ok;
    const topic_t t(QStringLiteral("local/") + installation + QStringLiteral("/s/d/cmd"), parsed);
    QCOMPARE(parsed, ok);
    if (ok)
        QCOMPARE(t.getInstallation(), installation);
}

void tst_topic_t::concurrentParseAndSet()
{
    // A parse always sees one whole pattern: the topic of id A or B matches
    // under its own id only, never half of each.
    std::atomic<bool> stop{false};
    // The reader only counts. A QCOMPARE inside the lambda would return from the lambda and not
    // from the test, so the check waits until both threads are joined.
    std::atomic<int> wrong{0};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i)
            topic_t::setInstallationId(i % 2 ? QStringLiteral("AAAA") : QStringLiteral("BBBB"));
        stop = true;
    });
    std::thread reader([&] {
        while (!stop) {
            bool a = false, b = false;
            // Either answer is right here, since AAAA may or may not be the current id at that
            // moment, so a is not checked.
            topic_t(QStringLiteral("local/AAAA/s/d/x"), a);
            // ABAB is never set as an id, so a match could only come from a pattern made of both.
            topic_t(QStringLiteral("local/ABAB/s/d/x"), b);
            if (b)
                ++wrong;
        }
    });
    // The writer sets stop when it is done, and that ends the loop of the reader, so the second
    // join returns.
    writer.join();
    reader.join();
    QCOMPARE(wrong.load(), 0);
}

// Two values made from the same text get different ids and are still equal, so equality does not
// go by id. A copy keeps the id of its source.
void tst_topic_t::namedValues()
{
    const cu::service_t one(QStringLiteral("x"));
    const cu::service_t two(QStringLiteral("x"));
    QVERIFY(one.getId() != two.getId());
    QVERIFY(one == two);
    const cu::service_t copy = one;
    QCOMPARE(copy.getId(), one.getId());
    QVERIFY(cu::segment_t().getName().isNull());
    QVERIFY(!(cu::SERVICE_SERVER == cu::SERVICE_CLIENT));
    QCOMPARE(cu::SEGMENT_IDCLIENT.getName(), QStringLiteral("@idclient"));
    QCOMPARE(cu::DESTINATION_OWN_SERVER.getName(), QStringLiteral("own_server"));
    // Counts local, installation, sender, destination and one command segment; the bridge is
    // optional and not included.
    QCOMPARE(topic_t::minimumParts(), 5);
}

// The expected topics are written out in full, so a change to a shared piece shows up in the rows
// that use it.
void tst_topic_t::constants_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    using namespace comunication;
    QTest::newRow("base") << TOPIC_BASE << "local/@installation_id/@sender/@destination";
    QTest::newRow("status persistent") << TOPIC_STATUS_PERSISTENT
                                       << "local/@installation_id/@sender/@destination/status/DB/persistent";
    QTest::newRow("request command") << TOPIC_REQUEST_COMMAND
                                     << "local/@installation_id/@sender/@destination/request/DB/command";
    // This topic carries no installation id: the sender follows local directly.
    QTest::newRow("pairing forward") << TOPIC_PAIRING_FORWARD << "forward-bridge/local/@sender/pairing";
    QTest::newRow("presentation") << SUB_PRESENTATION.value("topic").toString()
                                  << "local/@installation_id/@sender/@destination/connection/presentation";
    // The expected text is read from SUB_PRESENTATION, so the last will must go to the same topic
    // as the presentation.
    QTest::newRow("will") << LASTWILL_PRESENTATION.value("topic").toString()
                          << SUB_PRESENTATION.value("topic").toString();
    QTest::newRow("client ready") << MSG_CLIENT_READY.value("topic").toString()
                                  << "local/@installation_id/@sender/@destination/command/client/ready";
    QTest::newRow("bridge connected") << SUB_BRIDGE_CONNECTED.value("topic").toString()
                                      << "$SYS/brokers/+/clients/@bridgekey/connected";
    QTest::newRow("cloud bridge") << SUB_CLOUD_BRIDGE.value("topic").toString()
                                  << "cloud-bridge/local/@installation_id/#";
    // The keys are joined in the order keys() gives them, performance before request.
    QTest::newRow("subs request members") << QStringList(SUBS_REQUEST.keys()).join(',')
                                          << "performance,request";
    // The two flags are printed side by side, so 10 means that status is retained and request is
    // not.
    QTest::newRow("only status retained")
        << QString::number(SUB_STATUS.value("retain").toBool()) + QString::number(
               SUB_REQUEST.value("retain").toBool())
        << "10";
    QTest::newRow("driver baos") << WORD_DRIVER_BAOS << "drivers/driver_baos";
    QTest::newRow("status db realtime") << STATUS_DB_REALTIME << "status/DB/realtime";
}

void tst_topic_t::constants()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(tst_topic_t)
#include "tst_topic_t.moc"
