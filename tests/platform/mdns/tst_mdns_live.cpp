// The mDNS layer against an independent responder (python3-zeroconf), in a
// network namespace of the test's own: browsing a service type, resolving
// host names, several servers of one process, a service that says goodbye,
// a flood of announced instances.
#include "MdnsAnnouncer.h"
#include "MdnsBrowser.h"
#include "MdnsCache.h"
#include "MdnsResolver.h"
#include "MdnsServer.h"
#include "QueuedWork.h"
#include "NetworkNamespace.h"

#include <QtTest>

#include <algorithm>

using namespace mdns;

namespace {

const QString Type = QStringLiteral("_KAVORI_XVQ._tcp.local.");

// A response as the browser's server hands it over.
void feed(MdnsBrowser *browser, const QList<MdnsRecord> &records)
{
    MdnsMessage message;
    message.setResponse(true);
    for (const MdnsRecord &record : records)
        message.addRecord(record);
    QMetaObject::invokeMethod(browser, "onMessageReceived", Qt::DirectConnection,
                              Q_ARG(mdns::MdnsMessage, message));
}

MdnsRecord pointerTo(const QByteArray &instance)
{
    MdnsRecord pointer(Type.toUtf8(), TypePtr, 4500);
    pointer.setTarget(instance);
    return pointer;
}

// Whether a response from the `first` message of the spy on carries a
// record of that name, or pointing to it, in any letter case.
bool heardOf(const QSignalSpy &heard, const QByteArray &name, int first = 0)
{
    for (int i = first; i < heard.count(); ++i) {
        const MdnsMessage message = heard.at(i).at(0).value<MdnsMessage>();
        if (!message.isResponse())
            continue;
        for (const MdnsRecord &record : message.records()) {
            if (record.name().compare(name, Qt::CaseInsensitive) == 0
                || record.target().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// Asks the network, as any host may, for the records of a name.
void ask(MdnsServer *server, const QByteArray &name, quint16 type)
{
    MdnsMessage message;
    message.addQuery(MdnsQuery(name, type));
    server->sendMessage(message);
}

MdnsService serviceNamed(const QSignalSpy &spy, const QByteArray &host)
{
    for (const QList<QVariant> &arguments : spy) {
        const MdnsService service = arguments.at(0).value<MdnsService>();
        if (service.hostname() == host)
            return service;
    }
    return MdnsService();
}

} // namespace

class TestMdnsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void browserFindsEveryService();
    void serversOfOneProcessAllHear();
    void resolverReportsEachAddressOnce();
    void goodbyeRemovesTheService();
    void floodOfInstancesIsBounded();
    void floodDoesNotBecomeAFloodOfQuestions();
    void cleanupTestCase();

private:
    MdnsAnnouncer announcer;
};

void TestMdnsLive::initTestCase()
{
    if (!NetworkNamespace::entered())
        QSKIP(qPrintable(NetworkNamespace::skipMessage()));
    announcer.addService(Type, QStringLiteral("Hall panel"), QStringLiteral("panel-a.local."),
                         {QStringLiteral("127.0.0.1")},
                         QJsonObject{{"serial", "A-1"}, {"description", "Hall"}}, 8883);
    announcer.addService(Type, QStringLiteral("Cellar panel"), QStringLiteral("panel-b.local."),
                         {QStringLiteral("127.0.0.2"), QStringLiteral("fd00::2")},
                         QJsonObject{{"description", "Cellar"}}, 1883);
    announcer.addService(QStringLiteral("_other._tcp.local."), QStringLiteral("printer"),
                         QStringLiteral("printer.local."), {QStringLiteral("127.0.0.9")}, QJsonObject());
    QString error;
    QVERIFY2(announcer.start(&error), qPrintable(error));
}

void TestMdnsLive::cleanupTestCase()
{
    announcer.stop();
}

void TestMdnsLive::browserFindsEveryService()
{
    MdnsServer server;
    QVERIFY2(server.isListening(), qPrintable(server.errorString()));
    MdnsCache cache;
    MdnsBrowser browser(&server, Type.toUtf8(), &cache);
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, 15000);
    // Nothing of the other type, and each service once: the responder's
    // answers to another server's questions carry both services again and
    // the other type's, and the browser hears them all.
    QSignalSpy heard(&server, &MdnsServer::messageReceived);
    MdnsServer asker;
    ask(&asker, Type.toUtf8(), TypePtr);
    ask(&asker, "_other._tcp.local.", TypePtr);
    QTRY_VERIFY_WITH_TIMEOUT(heardOf(heard, "Hall panel." + Type.toUtf8()) && heardOf(heard, "Cellar panel." + Type.toUtf8())
                                 && heardOf(heard, "printer._other._tcp.local."),
                             15000);
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(added.count(), 2);

    const MdnsService a = serviceNamed(added, "panel-a.local.");
    QCOMPARE(a.name(), QByteArray("Hall panel._KAVORI_XVQ._tcp.local."));
    QCOMPARE(a.port(), quint16(8883));
    QCOMPARE(a.attributes().value("serial"), QByteArray("A-1"));
    QCOMPARE(a.attributes().value("description"), QByteArray("Hall"));
    QCOMPARE(a.preferredAddress(), QHostAddress("127.0.0.1"));

    const MdnsService b = serviceNamed(added, "panel-b.local.");
    QCOMPARE(b.port(), quint16(1883));
    QVERIFY(!b.attributes().contains("serial"));
    QCOMPARE(b.preferredAddress(), QHostAddress("127.0.0.2"));
    QVERIFY(b.addresses().contains(QHostAddress("fd00::2")));
    QVERIFY(cache.count() > 0);
}

void TestMdnsLive::serversOfOneProcessAllHear()
{
    MdnsServer first;
    MdnsServer second;
    MdnsBrowser one(&first, Type.toUtf8());
    MdnsBrowser two(&second, Type.toUtf8());
    QSignalSpy addedOne(&one, &MdnsBrowser::serviceAdded);
    QSignalSpy addedTwo(&two, &MdnsBrowser::serviceAdded);
    QTRY_COMPARE_WITH_TIMEOUT(addedOne.count(), 2, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(addedTwo.count(), 2, 15000);
}

void TestMdnsLive::resolverReportsEachAddressOnce()
{
    MdnsServer server;
    QSignalSpy heard(&server, &MdnsServer::messageReceived);
    MdnsResolver resolver(&server, "PANEL-B.local");
    QSignalSpy resolved(&resolver, &MdnsResolver::resolved);
    QTRY_VERIFY_WITH_TIMEOUT(resolved.count() >= 1, 10000);
    // An address heard again is not reported again: asked for once more
    // by another server, the responder's answer reaches the resolver too.
    const int before = heard.count();
    MdnsServer asker;
    ask(&asker, "panel-b.local.", TypeA);
    QTRY_VERIFY_WITH_TIMEOUT(heardOf(heard, "panel-b.local.", before), 15000);
    QVERIFY(QueuedWork::deliver());
    QList<QHostAddress> addresses;
    for (const QList<QVariant> &arguments : resolved)
        addresses << arguments.at(0).value<QHostAddress>();
    QVERIFY(addresses.contains(QHostAddress("127.0.0.2")));
    QCOMPARE(addresses.count(QHostAddress("127.0.0.2")), 1);

    // A resolver reports what answers bring: answers for other names reach
    // it and bring nothing for it.
    MdnsResolver nobody(&server, "nobody.local.");
    QSignalSpy none(&nobody, &MdnsResolver::resolved);
    const int again = heard.count();
    ask(&asker, "panel-b.local.", TypeA);
    QTRY_VERIFY_WITH_TIMEOUT(heardOf(heard, "panel-b.local.", again), 15000);
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(none.count(), 0);
}

void TestMdnsLive::goodbyeRemovesTheService()
{
    MdnsAnnouncer leaving;
    leaving.addService(Type, QStringLiteral("Leaving"), QStringLiteral("leaving.local."),
                       {QStringLiteral("127.0.0.5")}, QJsonObject{{"serial", "L-5"}});
    QString error;
    QVERIFY2(leaving.start(&error), qPrintable(error));

    MdnsServer server;
    MdnsBrowser browser(&server, Type.toUtf8());
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QSignalSpy removed(&browser, &MdnsBrowser::serviceRemoved);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 3, 15000);
    leaving.stop();
    QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 10000);
    QCOMPARE(removed.at(0).at(0).value<MdnsService>().hostname(), QByteArray("leaving.local."));
}

// 20,000 announced instances fill the browser up to its bound and no
// further; the services found before stay, and a panel announced after the
// flood is still found.
void TestMdnsLive::floodOfInstancesIsBounded()
{
    MdnsServer server;
    MdnsBrowser browser(&server, Type.toUtf8());
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QSignalSpy removed(&browser, &MdnsBrowser::serviceRemoved);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, 15000);

    // Another server of the process announces them, 50 to a message.
    MdnsServer flooder;
    const int Flood = 20000;
    const int PerMessage = 50;
    QSignalSpy heard(&server, &MdnsServer::messageReceived);
    int floods = 0;
    connect(&server, &MdnsServer::messageReceived, this, [&floods](const MdnsMessage &message) {
        const QList<MdnsRecord> records = message.records();
        if (message.isResponse() && !records.isEmpty() && records.first().target().startsWith("flood-"))
            ++floods;
    });
    int sent = 0;
    for (int first = 0; first < Flood; first += PerMessage) {
        MdnsMessage message;
        message.setResponse(true);
        for (int n = first; n < first + PerMessage; ++n) {
            MdnsRecord pointer(Type.toUtf8(), TypePtr, 4500);
            pointer.setTarget("flood-" + QByteArray::number(n) + '.' + Type.toUtf8());
            message.addRecord(pointer);
        }
        flooder.sendMessage(message);
        ++sent;
        // Paced, so that the receiving socket keeps up: the next once the
        // browser's server has taken this one.
        while (floods < sent)
            QVERIFY(heard.wait(TestTime::scaled(5000)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(browser.instanceCount(), MdnsBrowser::MaxInstances, 30000);

    MdnsAnnouncer late;
    late.addService(Type, QStringLiteral("Late panel"), QStringLiteral("panel-late.local."),
                    {QStringLiteral("127.0.0.7")}, QJsonObject{{"serial", "L-7"}});
    QString error;
    QVERIFY2(late.start(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(!serviceNamed(added, "panel-late.local.").name().isEmpty(), 30000);
    QCOMPARE(serviceNamed(added, "panel-late.local.").attributes().value("serial"), QByteArray("L-7"));
    QCOMPARE(browser.instanceCount(), MdnsBrowser::MaxInstances);
    QCOMPARE(added.count(), 3);
    QCOMPARE(removed.count(), 0);
}

// 20,000 instances announced by their pointers alone, then a newcomer the
// same way: the browser's questions for what they miss go out one message
// of at most MaxQuestions at a time, the newest instances first, so the
// newcomer is asked for in the first message, and its answer finds it.
void TestMdnsLive::floodDoesNotBecomeAFloodOfQuestions()
{
    MdnsServer server;
    MdnsBrowser browser(&server, Type.toUtf8());
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 2, 15000);

    // The questions for the records of instances, as the network carries them.
    MdnsServer listener;
    QList<MdnsMessage> questions;
    connect(&listener, &MdnsServer::messageReceived, this, [&questions](const MdnsMessage &message) {
        const QList<MdnsQuery> queries = message.queries();
        if (!message.isResponse() && !queries.isEmpty() && queries.first().type() != TypePtr)
            questions.append(message);
    });
    const QByteArray newcomer = "Newcomer panel." + Type.toUtf8();
    const auto asksForNewcomer = [&newcomer](const MdnsMessage &message) {
        const QList<MdnsQuery> queries = message.queries();
        return std::any_of(queries.begin(), queries.end(), [&newcomer](const MdnsQuery &query) {
            return query.type() == TypeSrv && query.name() == newcomer;
        });
    };

    const int Flood = 20000;
    const int PerMessage = 50;
    for (int first = 0; first < Flood; first += PerMessage) {
        QList<MdnsRecord> pointers;
        for (int n = first; n < first + PerMessage; ++n)
            pointers << pointerTo("quiet-" + QByteArray::number(n) + '.' + Type.toUtf8());
        feed(&browser, pointers);
    }
    feed(&browser, {pointerTo(newcomer)});
    QCOMPARE(browser.instanceCount(), MdnsBrowser::MaxInstances);

    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(questions.begin(), questions.end(), asksForNewcomer), 10000);
    QVERIFY(asksForNewcomer(questions.first()));
    for (const MdnsMessage &message : qAsConst(questions))
        QVERIFY(message.queries().size() <= MdnsBrowser::MaxQuestions);

    MdnsRecord srv(newcomer, TypeSrv, 120);
    srv.setTarget("newcomer.local.");
    srv.setPort(8883);
    MdnsRecord txt(newcomer, TypeTxt, 4500);
    txt.addAttribute("serial", "N-1");
    MdnsRecord a("newcomer.local.", TypeA, 120);
    a.setAddress(QHostAddress("127.0.0.8"));
    MdnsMessage answer;
    answer.setResponse(true);
    for (const MdnsRecord &record : {srv, txt, a})
        answer.addRecord(record);
    listener.sendMessage(answer);
    QTRY_VERIFY_WITH_TIMEOUT(!serviceNamed(added, "newcomer.local.").name().isEmpty(), 10000);
    QCOMPARE(serviceNamed(added, "newcomer.local.").attributes().value("serial"), QByteArray("N-1"));
}

TRELMARK_NETNS_TEST_MAIN(TestMdnsLive)
#include "tst_mdns_live.moc"
