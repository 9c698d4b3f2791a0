// The mDNS browser's bound on the instances it follows, fed the messages as
// its server hands them over (no socket): a newcomer that resolves after a
// flood of others is kept, and the bound puts out the unresolved ones before
// a reported one, and of the reported ones the one heard of longest ago.
#include "MdnsBrowser.h"
#include "MdnsCache.h"
#include "MdnsMessage.h"

#include <QSignalSpy>
#include <QtTest>

using namespace mdns;

namespace {

const QByteArray Type = QByteArrayLiteral("_KAVORI_XVQ._tcp.local.");
// Instances a flood message announces.
const int PerMessage = 50;

QByteArray instanceName(const QByteArray &label)
{
    return label + '.' + Type;
}

MdnsRecord pointer(const QByteArray &label)
{
    MdnsRecord record(Type, TypePtr, 4500);
    record.setTarget(instanceName(label));
    return record;
}

// What a responder answers for an instance: service, text and address.
QList<MdnsRecord> answer(const QByteArray &label)
{
    const QByteArray host = label + ".local.";
    MdnsRecord srv(instanceName(label), TypeSrv, 120);
    srv.setTarget(host);
    srv.setPort(8883);
    MdnsRecord txt(instanceName(label), TypeTxt, 4500);
    txt.addAttribute("serial", label);
    MdnsRecord a(host, TypeA, 120);
    a.setAddress(QHostAddress(QHostAddress::LocalHost));
    return {srv, txt, a};
}

void feed(MdnsBrowser *browser, const QList<MdnsRecord> &records)
{
    MdnsMessage message;
    message.setResponse(true);
    for (const MdnsRecord &record : records)
        message.addRecord(record);
    QMetaObject::invokeMethod(browser, "onMessageReceived", Qt::DirectConnection,
                              Q_ARG(mdns::MdnsMessage, message));
}

// Instances "<prefix>-<first>" up to before last, announced by their pointers
// alone or, resolving, with their answers.
void flood(MdnsBrowser *browser, const QByteArray &prefix, int first, int last, bool resolving)
{
    for (int n = first; n < last; n += PerMessage) {
        QList<MdnsRecord> records;
        for (int i = n; i < qMin(last, n + PerMessage); ++i) {
            const QByteArray label = prefix + '-' + QByteArray::number(i);
            records << pointer(label);
            if (resolving)
                records << answer(label);
        }
        feed(browser, records);
    }
}

QByteArrayList names(const QSignalSpy &spy)
{
    QByteArrayList out;
    for (const QList<QVariant> &arguments : spy)
        out << arguments.at(0).value<MdnsService>().name();
    return out;
}

} // namespace

class TestMdnsBrowser : public QObject
{
    Q_OBJECT

private slots:
    void newcomerThatResolvesIsKept_data();
    void newcomerThatResolvesIsKept();
    void boundKeepsWhatCounts_data();
    void boundKeepsWhatCounts();
};

void TestMdnsBrowser::newcomerThatResolvesIsKept_data()
{
    QTest::addColumn<bool>("pointerFirst");
    // Its pointer came in time and was pushed out of the list by others
    // before its answer came; or only its answer came.
    QTest::newRow("pointer, flood, answer") << true;
    QTest::newRow("flood, answer alone") << false;
}

void TestMdnsBrowser::newcomerThatResolvesIsKept()
{
    QFETCH(bool, pointerFirst);
    const int Max = MdnsBrowser::MaxInstances;
    MdnsCache cache;
    MdnsBrowser browser(nullptr, Type, &cache);
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QSignalSpy removed(&browser, &MdnsBrowser::serviceRemoved);

    flood(&browser, "flood", 0, Max, false);
    if (pointerFirst)
        feed(&browser, {pointer("newcomer")});
    flood(&browser, "flood", Max, 3 * Max, false);
    QCOMPARE(browser.instanceCount(), Max);
    feed(&browser, answer("newcomer"));

    QCOMPARE(names(added), QByteArrayList{instanceName("newcomer")});
    QCOMPARE(added.at(0).at(0).value<MdnsService>().attributes().value("serial"), QByteArray("newcomer"));
    QCOMPARE(browser.instanceCount(), Max);
    QCOMPARE(removed.count(), 0);
}

void TestMdnsBrowser::boundKeepsWhatCounts_data()
{
    const int Max = MdnsBrowser::MaxInstances;
    QTest::addColumn<bool>("resolving"); // the flood's instances resolve
    QTest::addColumn<int>("before");     // flood instances before the panel is heard of again
    QTest::addColumn<bool>("heardAgain"); // the panel's pointer comes again
    QTest::addColumn<int>("after");      // flood instances after that
    QTest::addColumn<bool>("kept");      // the panel is still followed

    // Unresolved ones go first, however many come.
    QTest::newRow("unresolved flood") << false << Max << false << 2 * Max << true;
    // Of reported ones, the one heard of longest ago.
    QTest::newRow("resolving flood, panel heard again") << true << Max - 1 << true << Max / 2 << true;
    QTest::newRow("resolving flood, panel silent") << true << Max - 1 << false << Max / 2 << false;
}

void TestMdnsBrowser::boundKeepsWhatCounts()
{
    QFETCH(bool, resolving);
    QFETCH(int, before);
    QFETCH(bool, heardAgain);
    QFETCH(int, after);
    QFETCH(bool, kept);
    const int Max = MdnsBrowser::MaxInstances;
    MdnsCache cache;
    MdnsBrowser browser(nullptr, Type, &cache);
    QSignalSpy added(&browser, &MdnsBrowser::serviceAdded);
    QSignalSpy removed(&browser, &MdnsBrowser::serviceRemoved);

    feed(&browser, QList<MdnsRecord>{pointer("panel")} + answer("panel"));
    QCOMPARE(names(added), QByteArrayList{instanceName("panel")});
    flood(&browser, "flood", 0, before, resolving);
    if (heardAgain)
        feed(&browser, {pointer("panel")});
    flood(&browser, "flood", before, before + after, resolving);

    QCOMPARE(browser.instanceCount(), Max);
    const QByteArrayList gone = names(removed);
    QCOMPARE(gone.contains(instanceName("panel")), !kept);
    if (!resolving) {
        QCOMPARE(gone.size(), 0);
        return;
    }
    // One reported instance put out for each beyond the bound, oldest first.
    const int beyond = 1 + before + after - Max;
    QCOMPARE(gone.size(), beyond);
    QCOMPARE(gone.first(), kept ? instanceName("flood-0") : instanceName("panel"));
    QCOMPARE(gone.last(), instanceName("flood-" + QByteArray::number(kept ? beyond - 1 : beyond - 2)));
}

QTEST_MAIN(TestMdnsBrowser)
#include "tst_mdns_browser.moc"
