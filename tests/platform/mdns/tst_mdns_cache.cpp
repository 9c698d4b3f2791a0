// The mDNS record cache: records kept by name, type and data, goodbyes, the
// cache-flush bit, the bound on its size and records running out.
#include "MdnsCache.h"

#include <QSignalSpy>
#include <QtTest>

using namespace mdns;

namespace {

// A ttl of 0 makes the record a goodbye for exactly this name and address; flush sets the
// cache-flush bit, which the rows below use to replace older addresses.
MdnsRecord address(const QByteArray &name, const char *ip, quint32 ttl = 120, bool flush = false)
{
    MdnsRecord record(name, TypeA, ttl);
    record.setAddress(QHostAddress(QString::fromLatin1(ip)));
    record.setFlushCache(flush);
    return record;
}

// Two calls with the same name but different serials give records of different data, which the
// cache keeps side by side.
MdnsRecord text(const QByteArray &name, const QByteArray &serial)
{
    MdnsRecord record(name, TypeTxt, 120);
    record.addAttribute("serial", serial);
    return record;
}

// Keeps the order of the lookup, so a comparison with the result checks the cache's order as well
// as its content.
QStringList addresses(const QList<MdnsRecord> &records)
{
    QStringList out;
    for (const MdnsRecord &record : records)
        out << record.address().toString();
    return out;
}

} // namespace

// Lets a list of records travel through the QVariant behind QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<mdns::MdnsRecord>)

class TestMdnsCache : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void otherTypesOfTheNameStay();
    void oldestGoAtTheBound();
    void recordsRunOut();
};

void TestMdnsCache::records_data()
{
    QTest::addColumn<QList<MdnsRecord>>("added");
    QTest::addColumn<QStringList>("kept"); // the A records of panel.local., in order
    // Signals are counted over all names, while the kept column covers panel.local. alone.
    QTest::addColumn<int>("addedSignals");
    QTest::addColumn<int>("removedSignals");

    const QByteArray host = "panel.local.";
    // The second name differs only in letter case, so it counts as the same record: one signal for
    // two calls.
    QTest::newRow("same data once") << QList<MdnsRecord>{address(host, "10.0.0.1"), address("PANEL.local.", "10.0.0.1")}
                                    << QStringList{"10.0.0.1"} << 1 << 0;
    QTest::newRow("other data in order")
        << QList<MdnsRecord>{address(host, "10.0.0.2"), address(host, "10.0.0.1")}
        << QStringList{"10.0.0.2", "10.0.0.1"} << 2 << 0;
    QTest::newRow("goodbye removes its data")
        << QList<MdnsRecord>{address(host, "10.0.0.1"), address(host, "10.0.0.2"), address(host, "10.0.0.1", 0)}
        << QStringList{"10.0.0.2"} << 2 << 1;
    QTest::newRow("goodbye of unknown data") << QList<MdnsRecord>{address(host, "10.0.0.1"), address(host, "10.0.0.9", 0)}
                                             << QStringList{"10.0.0.1"} << 1 << 0;
    // The third address is added and puts out both earlier ones, hence 3 added and 2 removed.
    QTest::newRow("flush replaces older")
        << QList<MdnsRecord>{address(host, "10.0.0.1"), address(host, "10.0.0.2"), address(host, "10.0.0.3", 120, true)}
        << QStringList{"10.0.0.3"} << 3 << 2;
    QTest::newRow("flush keeps its own data")
        << QList<MdnsRecord>{address(host, "10.0.0.1"), address(host, "10.0.0.2"), address(host, "10.0.0.1", 120, true)}
        << QStringList{"10.0.0.1"} << 2 << 1;
    QTest::newRow("another name untouched")
        << QList<MdnsRecord>{address("other.local.", "10.0.0.5"), address(host, "10.0.0.1", 120, true)}
        << QStringList{"10.0.0.1"} << 2 << 0;
}

void TestMdnsCache::records()
{
    QFETCH(QList<MdnsRecord>, added);
    QFETCH(QStringList, kept);
    QFETCH(int, addedSignals);
    QFETCH(int, removedSignals);

    MdnsCache cache;
    QSignalSpy addedSpy(&cache, &MdnsCache::recordAdded);
    QSignalSpy removedSpy(&cache, &MdnsCache::recordRemoved);
    for (const MdnsRecord &record : added)
        cache.addRecord(record);
    // Asked in a third spelling of the name, so lookups must ignore letter case too.
    QCOMPARE(addresses(cache.lookupRecords("Panel.Local.", TypeA)), kept);
    QCOMPARE(addresses(cache.lookupRecords("panel.local.", TypeAny)), kept);
    MdnsRecord first;
    // The single lookup has to agree with the list: true only if something is kept, and then the
    // first record in order.
    QCOMPARE(cache.lookupRecord("panel.local.", TypeA, &first), !kept.isEmpty());
    if (!kept.isEmpty())
        QCOMPARE(first.address().toString(), kept.first());
    QCOMPARE(addedSpy.count(), addedSignals);
    QCOMPARE(removedSpy.count(), removedSignals);
    // Each record held was reported once and not yet removed, so the difference is the size over
    // all names: 2 - 0 = 2 for the row with other.local.
    QCOMPARE(cache.count(), addedSignals - removedSignals);
}

// A flushing record replaces the records of its own type only.
void TestMdnsCache::otherTypesOfTheNameStay()
{
    MdnsCache cache;
    cache.addRecord(text("hall._x._tcp.local.", "A-1"));
    cache.addRecord(address("hall._x._tcp.local.", "10.0.0.1"));
    cache.addRecord(address("hall._x._tcp.local.", "10.0.0.2", 120, true));
    QCOMPARE(cache.lookupRecords("hall._x._tcp.local.", TypeAny).size(), 2);
    MdnsRecord txt;
    QVERIFY(cache.lookupRecord("hall._x._tcp.local.", TypeTxt, &txt));
    QCOMPARE(txt.attribute("serial"), QByteArray("A-1"));
    // Without the flush bit a second text joins the first instead of replacing it.
    cache.addRecord(text("hall._x._tcp.local.", "A-2"));
    QCOMPARE(cache.lookupRecords("hall._x._tcp.local.", TypeTxt).size(), 2);
}

// Beyond the bound the oldest records go; refreshing one does not make it
// younger.
void TestMdnsCache::oldestGoAtTheBound()
{
    MdnsCache cache;
    QSignalSpy removed(&cache, &MdnsCache::recordRemoved);
    // Name and type are the same for every n; only the target tells the records apart, so all of
    // them pile up under one name.
    const auto pointer = [](int n) {
        MdnsRecord record("_x._tcp.local.", TypePtr, 4500);
        record.setTarget("flood-" + QByteArray::number(n) + "._x._tcp.local.");
        return record;
    };
    for (int n = 0; n < MdnsCache::MaxRecords; ++n)
        cache.addRecord(pointer(n));
    // Already held, so the count stays at the bound, and flood-0 keeps its place as the oldest.
    cache.addRecord(pointer(0));
    QCOMPARE(cache.count(), MdnsCache::MaxRecords);
    // Ten newcomers push out flood-0 to flood-9, one each.
    for (int n = MdnsCache::MaxRecords; n < MdnsCache::MaxRecords + 10; ++n)
        cache.addRecord(pointer(n));
    QCOMPARE(cache.count(), MdnsCache::MaxRecords);
    QCOMPARE(removed.count(), 10);
    const QList<MdnsRecord> kept = cache.lookupRecords("_X._tcp.local.", TypePtr);
    QCOMPARE(kept.size(), MdnsCache::MaxRecords);
    QCOMPARE(kept.first().target(), QByteArray("flood-10._x._tcp.local."));
    // The last number added is MaxRecords + 9, so this literal holds for a bound of 4096 and has
    // to change with it.
    QCOMPARE(kept.last().target(), QByteArray("flood-4105._x._tcp.local."));
    // Had the refresh made flood-0 younger, flood-1 would be the first to go.
    QCOMPARE(removed.first().first().value<MdnsRecord>().target(), QByteArray("flood-0._x._tcp.local."));
}

void TestMdnsCache::recordsRunOut()
{
    MdnsCache cache;
    QSignalSpy removed(&cache, &MdnsCache::recordRemoved);
    // The ttl is in seconds: this record ends during the test, the other far beyond it.
    cache.addRecord(address("short.local.", "10.0.0.1", 1));
    cache.addRecord(address("long.local.", "10.0.0.2", 600));
    QVERIFY(cache.lookupRecord("short.local.", TypeA, nullptr));
    // Retries while running the event loop, so the wait ends soon after the record does; 10
    // seconds is only the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(!cache.lookupRecord("short.local.", TypeA, nullptr), 10000);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(cache.count(), 1);
    QVERIFY(cache.lookupRecord("long.local.", TypeA, nullptr));
}

// A core application is enough here: the test needs an event loop but no display.
QTEST_GUILESS_MAIN(TestMdnsCache)
#include "tst_mdns_cache.moc"
