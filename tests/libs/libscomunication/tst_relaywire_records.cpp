/*
 * Checks three kinds of record through their public calls: the book of pending subscriptions and
 * publications, the collector of broker status topics, and the identity record with its JSON form.
 * Test slots build their own objects, so what they share is the process-wide log that initTestCase
 * opens. The diagnostics rows rely on it: the log is emptied, messages are fed in, and the text is
 * read back to look for warnings. A slot ending in _data supplies the rows, and Qt Test runs the
 * slot of the same name once per row.
 */
#include "classmessages.h"
#include "diagnostic_broker.h"
#include "namedvalues.h"
#include "system_t.h"

#include "JsonSerializer.h"
#include "classlogs.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace cm = comunication::message;
namespace cu = comunication::utility;
using comunication::brokerdiagnostic::diagnostic_broker;

// The engine's plain records: the pending-request book, the broker
// statistics and the identity record.
class tst_relaywire_records : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void bookSubscriptions();
    void bookPublications();
    void recordCopies();
    void payloadObject_data();
    void payloadObject();

    void diagnostics_data();
    void diagnostics();

    void clientId_data();
    void clientId();
    void masterSignals();
    void presentationJson();
    void hashes();

private:
    QString logText();
    void clearLog();
};

// Qt Test runs this before the other slots, and a failed QVERIFY here skips them. logText and
// clearLog fetch the logger with getInstance, so it has to be created and its file opened first.
void tst_relaywire_records::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    // The file level has to let warnings through, because diagnostics searches the file for them.
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
}

// Returns the whole log as text, or a null string when the file cannot be opened. A caller that
// expects a warning then fails, because a null string contains none.
QString tst_relaywire_records::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    // Logging is stopped so that the file is not read while it is still being written. This
    // happens once per diagnostics row, so messages of the next row must still reach the file
    // after it.
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Has to run before a row feeds its messages, or a warning left by an earlier row would fail a
// later one that expects none.
void tst_relaywire_records::clearLog()
{
    ::utility::logs::classlogs::getInstance()->emptyLogFile();
}

// Subscriptions are keyed by mid: a second add under the same mid replaces the first, while one
// topic may sit under several mids.
void tst_relaywire_records::bookSubscriptions()
{
    cm::classmessages book;
    QCOMPARE(book.getMidSubsciption(QStringLiteral("a")), -1);
    QCOMPARE(book.reset(), 0);
    QVERIFY(book.addSubscription(7, QStringLiteral("a"), cu::QOS_1));
    QVERIFY(book.addSubscription(7, QStringLiteral("b"), cu::QOS_2)); // replaces
    QVERIFY(book.addSubscription(3, QStringLiteral("b"), cu::QOS_0));
    // Three adds leave two entries, because mid 7 went from topic a to topic b and mid 3 holds b
    // as well.
    QCOMPARE(book.getSubscriptions().size(), 2);
    // The lookup gives null for a mid that is not held, so the pointer is checked before it is
    // read.
    const cm::classsubscribe *seven = book.getSubsciption(7);
    QVERIFY(seven);
    QCOMPARE(seven->getTopic(), QStringLiteral("b"));
    QCOMPARE(seven->getQos(), cu::QOS_2);
    // addSubscription takes no state, so a new entry has to start out as requested.
    QCOMPARE(seven->getState(), cu::STATE_REQUESTED);
    QCOMPARE(book.getMidSubsciption(QStringLiteral("b")), 3); // the smaller mid
    // Topic a went away with the entry that was replaced under mid 7.
    QCOMPARE(book.getMidSubsciption(QStringLiteral("a")), -1);
    // Removal answers with the number of entries taken out: 0 for the unknown mid 99, 1 for mid 3.
    QCOMPARE(book.removeSubsciption(99), 0);
    QCOMPARE(book.removeSubsciption(3), 1);
    QVERIFY(!book.getSubsciption(3));
    // Mid 7 is still held at this point, so the 0 is not a count of dropped entries; the empty
    // list after it shows that the book was cleared.
    QCOMPARE(book.reset(), 0);
    QVERIFY(book.getSubscriptions().isEmpty());
}

// Publications are keyed by mid too: mid 2 was not added and gives null, and removing mid 1 twice
// answers 1 and then 0.
void tst_relaywire_records::bookPublications()
{
    cm::classmessages book;
    QVERIFY(book.addPublication(1, QStringLiteral("t"), QStringLiteral("{}"), cu::QOS_2, true));
    QVERIFY(!book.getPublications(2));
    QCOMPARE(book.getPublications(1)->getRetainflag(), true);
    QCOMPARE(book.removePublications(1), 1);
    QCOMPARE(book.removePublications(1), 0);
    QVERIFY(book.addPublication(5, QStringLiteral("t"), QString(), cu::QOS_0, false));
    // Mid 5 now names both a publication and a subscription. The second add still succeeds, and a
    // single reset has to empty both lists.
    QVERIFY(book.addSubscription(5, QStringLiteral("t"), cu::QOS_0));
    QCOMPARE(book.reset(), 0);
    QVERIFY(book.getPublications().isEmpty());
    QVERIFY(book.getSubscriptions().isEmpty());
}

void tst_relaywire_records::recordCopies()
{
    cm::classpublish original(QStringLiteral("t"), QStringLiteral("p"), 9, cu::QOS_1, true,
                              cu::STATE_ACKNOWLEDGED, this);
    // The test object was passed as the last argument but must not become the parent, so the
    // lifetime of the record stays with its creator.
    QVERIFY(!original.parent());
    original.setDubflag(true);
    // Copied once the clock has passed the original's time, so that a new
    // time would show.
    QTRY_VERIFY(QDateTime::currentDateTime() > original.getTimeCreation());
    const cm::classpublish copy(original);
    QCOMPARE(copy.getTimeCreation(), original.getTimeCreation());
    QCOMPARE(copy.getTopic(), QStringLiteral("t"));
    QCOMPARE(copy.getPayload(), QStringLiteral("p"));
    QCOMPARE(copy.getMid(), 9);
    QCOMPARE(copy.getQos(), cu::QOS_1);
    QCOMPARE(copy.getState(), cu::STATE_ACKNOWLEDGED);
    QVERIFY(copy.getRetainflag());
    QVERIFY(copy.getDubflag());
    // Invokable for the meta-object system.
    QScopedPointer<QObject> made(cm::classsubscribe::staticMetaObject.newInstance(Q_ARG(QObject *, nullptr)));
    // newInstance gives null when no invokable constructor fits the argument, so this fails if the
    // constructor loses that mark or changes its signature.
    QVERIFY(made);
    QCOMPARE(made->property("state").toInt(), int(cu::STATE_REQUESTED));
}

// An empty object is the expected answer for each payload that does not hold a JSON object.
void tst_relaywire_records::payloadObject_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QJsonObject>("object");
    QTest::newRow("object") << QStringLiteral(R"({"d":{"a":1}})")
                            << QJsonObject{{"d", QJsonObject{{"a", 1}}}};
    // This is valid JSON, but its top level is an array, so the result is still empty.
    QTest::newRow("array") << QStringLiteral("[1,2]") << QJsonObject();
    QTest::newRow("not json") << QStringLiteral("not json") << QJsonObject();
    // The two UTF-8 bytes of ü arrive here as two separate characters. getPayloadObj has to undo
    // that, so that the value comes out as the single ü again.
    QTest::newRow("utf-8 bytes as characters")
        << QString::fromLatin1(QStringLiteral(R"({"n":"ü"})").toUtf8())
        << QJsonObject{{"n", QStringLiteral("ü")}};
}

void tst_relaywire_records::payloadObject()
{
    QFETCH(QString, payload);
    QFETCH(QJsonObject, object);
    cm::classpublish record;
    record.setPayload(payload);
    QCOMPARE(record.getPayloadObj(), object);
}

// Each row turns on some of the four stores, feeds its messages and names one field to read back.
// With an empty warning neither of the two known warnings may be in the log; otherwise the given
// text must be.
void tst_relaywire_records::diagnostics_data()
{
    QTest::addColumn<QString>("switches"); // l: logs, m: messages, s: statistics, b: bridges
    QTest::addColumn<QStringList>("messages"); // topic, payload, topic, payload...
    // This is a key for the chain of comparisons in diagnostics, not a member name. The form
    // "stored " plus a topic reads the stored message of that topic.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("warning");

    QTest::newRow("off: not registered") << "" << QStringList{"$SYS/broker/uptime", "42 seconds"}
                                         << "uptime" << "" << "$SYS/broker/uptime .......... NO REGISTER";
    // The extra s in brokers keeps the topic out of the $SYS/broker/ branch, so it gets the other
    // warning.
    QTest::newRow("not broker") << "" << QStringList{"$SYS/brokers/x", "1"} << "uptime" << ""
                                << "No match generic topic";
    QTest::newRow("bytes") << "s"
                           << QStringList{"$SYS/broker/bytes/received", "100", "$SYS/broker/bytes/sent", "200"}
                           << "bytes" << "100/200" << "";
    // The subscriptions count stays empty, which leaves the bare slash in front of the 4.
    QTest::newRow("retained count") << "s" << QStringList{"$SYS/broker/retained messages/count", "4"}
                                    << "counts" << "/4" << "";
    // The values are joined as one, five and fifteen minutes, so /2.5/ means that the middle one
    // alone was set.
    QTest::newRow("load 5min") << "s" << QStringList{"$SYS/broker/load/messages/received/5min", "2.5"}
                               << "load received" << "/2.5/" << "";
    // Ten minutes is not one of the three periods, so nothing is stored and the topic is reported
    // although statistics are on.
    QTest::newRow("load 10min") << "s" << QStringList{"$SYS/broker/load/sockets/10min", "1"}
                                << "load sockets" << "//" << "$SYS/broker/load/sockets/10min .......... NO REGISTER";
    QTest::newRow("case matters") << "s" << QStringList{"$SYS/broker/Version", "x"} << "version" << ""
                                  << "NO REGISTER";
    QTest::newRow("clients") << "s" << QStringList{"$SYS/broker/clients/connected", "3"}
                             << "clients connected" << "3" << "";
    QTest::newRow("publish bytes") << "s" << QStringList{"$SYS/broker/publish/bytes/sent", "9"}
                                   << "publish bytes" << "/9" << "";
    QTest::newRow("bridge up") << "b" << QStringList{"$SYS/broker/connection/cloud-01/state", "1"}
                               << "bridge cloud-01" << "1" << "";
    // The payload yes counts as not connected, yet the bridge gets an entry: without one the field
    // would read back empty and not as 0.
    QTest::newRow("bridge other payload")
        << "b" << QStringList{"$SYS/broker/connection/cloud-01/state", "yes"} << "bridge cloud-01"
        << "0" << "";
    // Lines from both log topics go into one list in order of arrival.
    QTest::newRow("log lines") << "l"
                               << QStringList{"$SYS/broker/log/M/subscribe", "a", "$SYS/broker/log/E", "b"}
                               << "logging" << "a,b" << "";
    // Storing a message does not depend on recognising it: the value is kept under the full topic
    // and the warning is still written.
    QTest::newRow("stored and not matched") << "m" << QStringList{"$SYS/brokers/x", "v"}
                                            << "stored $SYS/brokers/x" << "v" << "No match generic topic";
}

void tst_relaywire_records::diagnostics()
{
    QFETCH(QString, switches);
    QFETCH(QStringList, messages);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, warning);
    clearLog();
    diagnostic_broker d;
    d.setStoreBrokerLogs(switches.contains('l'));
    d.setStoreBrokerMessage(switches.contains('m'));
    d.setStoreBrokerStatistics(switches.contains('s'));
    d.setStoreBrokerBridgeConnection(switches.contains('b'));
    // The test on i + 1 keeps a last topic without a payload from reading past the end of the
    // list.
    for (int i = 0; i + 1 < messages.size(); i += 2)
        d.updateMessage(messages.at(i), messages.at(i + 1));

    // A field name without a branch leaves this null, which compares equal to an empty value, so a
    // new field in the rows needs a branch here.
    QString actual;
    if (field == QLatin1String("uptime"))
        actual = d.uptime;
    else if (field == QLatin1String("version"))
        actual = d.version;
    else if (field == QLatin1String("bytes"))
        actual = d.bytes.received + '/' + d.bytes.sent;
    else if (field == QLatin1String("counts"))
        actual = d.counts.subscriptions + '/' + d.counts.retained;
    else if (field == QLatin1String("load received"))
        actual = d.load->messages_received.one_minute + '/' + d.load->messages_received.five_minutes
                 + '/' + d.load->messages_received.fifteen_minutes;
    else if (field == QLatin1String("load sockets"))
        actual = d.load->sockets.one_minute + '/' + d.load->sockets.five_minutes + '/'
                 + d.load->sockets.fifteen_minutes;
    else if (field == QLatin1String("clients connected"))
        actual = d.clients.connected;
    else if (field == QLatin1String("publish bytes"))
        actual = d.messages->publish_bytes.received + '/' + d.messages->publish_bytes.sent;
    else if (field == QLatin1String("bridge cloud-01"))
        actual = d.connections.contains("cloud-01")
                     ? QString::number(d.connections.value("cloud-01").connected)
                     : QString();
    else if (field == QLatin1String("logging"))
        actual = QStringList(d.logging->logs).join(',');
    else if (field.startsWith(QLatin1String("stored ")))
        actual = d.stored_messages.value(field.mid(7));
    QCOMPARE(actual, value);
    const QString log = logText();
    if (warning.isEmpty()) {
        QVERIFY(!log.contains(QStringLiteral("NO REGISTER")));
        QVERIFY(!log.contains(QStringLiteral("No match generic topic")));
    } else {
        // The whole log is printed on failure, which shows what was written in place of the
        // warning.
        QVERIFY2(log.contains(warning), qPrintable(log));
    }
}

// The expected id is the service name, an @ and the given text without dots, blanks and
// underscores: "a.b c-d_1" becomes abc-d1, with its dash kept.
void tst_relaywire_records::clientId_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("id");
    QTest::newRow("client") << "client" << "a.b c-d_1" << "client@abc-d1";
    QTest::newRow("server") << "server" << "a.b c-d_1" << "server@abc-d1";
    QTest::newRow("host name") << "client" << "Office PC_2.local" << "client@OfficePC2local";
}

void tst_relaywire_records::clientId()
{
    QFETCH(QString, service);
    QFETCH(QString, given);
    QFETCH(QString, id);
    const cu::service_t type = service == QLatin1String("server") ? cu::SERVICE_SERVER
                                                                  : cu::SERVICE_CLIENT;
    // An id passed to the constructor is kept as it is, blanks included; setClientId is what
    // strips it and adds the prefix. With an id given, the system name and library version stay
    // null.
    cu::system_t record(QStringLiteral("2.0.0"), type, QStringLiteral(" x "));
    QCOMPARE(record.getClientid(), QStringLiteral(" x "));
    QVERIFY(record.getOs().isNull());
    QVERIFY(record.getVersionLib().isNull());
    record.setClientId(given);
    QCOMPARE(record.getClientid(), id);
    QVERIFY(record.getServiceType() == type);

    // An id of blanks counts as none, so the record makes its own and also fills in the system
    // name and library version.
    cu::system_t computed(QStringLiteral("2.0.0"), type, QStringLiteral("   "));
    QVERIFY(computed.getClientid().startsWith(service + '@'));
    // This is the version of the library, not the 2.0.0 passed in, and has to be changed here when
    // that version changes.
    QCOMPARE(computed.getVersionLib(), QStringLiteral("1.1.3"));
    QVERIFY(!computed.getOs().isEmpty());
}

// The signal belongs to a change of the master id: setting the same id again, or new data under
// the same id, must not emit it.
void tst_relaywire_records::masterSignals()
{
    cu::system_t record(QStringLiteral("1"), cu::SERVICE_CLIENT, QStringLiteral("c"));
    QSignalSpy changed(&record, &cu::system_t::changeMasterIdEvent);
    record.setMasterId(QStringLiteral("m1"));
    record.setMasterId(QStringLiteral("m1"));
    QCOMPARE(changed.count(), 1);
    record.setMaster(QStringLiteral("m1"), QJsonObject{{"a", 1}});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(record.getMasterData(), (QJsonObject{{"a", 1}}));
    // The data is emptied first, so the next call changes the id alone, from m1 to null, and the
    // second signal comes from that.
    record.setMasterData(QJsonObject());
    record.setMaster(QString(), QJsonObject());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QString());
}

void tst_relaywire_records::presentationJson()
{
    jsonserializer::JsonSerializer serializer;
    cu::system_t record(QStringLiteral("2.0.0"), cu::SERVICE_SERVER, QStringLiteral("s1"));
    const QJsonObject json = serializer.serializeObject(&record);
    // QJsonObject lists its keys in sorted order. A property added to or dropped from the
    // serialized record breaks this comparison.
    QCOMPARE(json.keys(), (QStringList{"brokerip", "clientid", "connected", "hostname", "masterData",
                                       "masterid", "os", "publishDate", "type", "versionApp",
                                       "versionLib"}));
    QCOMPARE(json.value("os").toString(), QString());
    // The default is true, so a missing or non-boolean value would fail here; only a real false
    // passes.
    QCOMPARE(json.value("connected").toBool(true), false);
    QCOMPARE(json.value("type").toString(), QStringLiteral("server"));

    // Read back: members that are missing stay as they are.
    QJsonObject received = json;
    received.remove("os");
    QString error;
    auto *back = serializer.deserialize<cu::system_t *>(received, nullptr, &error);
    QVERIFY2(back, qPrintable(error));
    // isNull tells a member left alone from one that was set to an empty string.
    QVERIFY(back->getOs().isNull());
    QCOMPARE(back->getClientid(), QStringLiteral("s1"));
    QVERIFY(back->getServiceType() == cu::SERVICE_SERVER);
    delete back;
}

// AddHash stores a digest under the path, and a path that cannot be read still gets an entry, with
// an empty value.
void tst_relaywire_records::hashes()
{
    cu::system_t record;
    const QString path = QDir::temp().filePath(QStringLiteral("hash.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // Closing writes out the buffered bytes, so AddHash finds all three of them on disk.
    file.close();
    record.AddHash(path);
    record.AddHash(QDir::temp().filePath(QStringLiteral("missing")));
    QCOMPARE(record.getHash().value(path), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    QCOMPARE(record.getHash().size(), 2);
    // The empty entry may be at either end, depending on how the two paths sort. The value of
    // hash.txt was checked above, so the empty one belongs to the missing file.
    QVERIFY(record.getHash().first().isEmpty() || record.getHash().last().isEmpty());
}

QTEST_GUILESS_MAIN(tst_relaywire_records)
#include "tst_relaywire_records.moc"
