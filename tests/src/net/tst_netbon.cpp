// Panel discovery on its own thread, as the application core runs it,
// against an independent announcer (python3-zeroconf) in a network
// namespace of the test's own: scans with three panels (one without a
// serial), an abort, host name resolution and its time-out; the scan
// rows as the application core hands them to the scan page; a panel that
// leaves the list with its goodbye, and a panel announced after a flood of
// tens of thousands of others.
#include "AppCore.h"
#include "MdnsAnnouncer.h"
#include "MdnsBrowser.h"
#include "MdnsMessage.h"
#include "MdnsServer.h"
#include "NetBon.h"
#include "NetworkNamespace.h"
#include "PrefModel.h"
#include "PrefModelElement.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>

namespace {

const QString Type = QStringLiteral("_KAVORI_XVQ._tcp.local.");
// A scan that outlasts the test that starts it; the test ends it.
const int LongScanMs = 600000;

// The row of the host in the rows, empty when there is none.
QStringList rowOf(const QList<QStringList> &rows, const QString &host)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [&host](const QStringList &r) { return r.value(1) == host; });
    return row == rows.end() ? QStringList() : *row;
}

// A flood instance's pointer and, when it resolves, its service, text and
// address records.
QList<mdns::MdnsRecord> floodInstance(const QByteArray &label, bool resolving)
{
    const QByteArray instance = label + '.' + Type.toUtf8();
    mdns::MdnsRecord pointer(Type.toUtf8(), mdns::TypePtr, 4500);
    pointer.setTarget(instance);
    if (!resolving)
        return {pointer};
    const QByteArray host = label + ".local.";
    mdns::MdnsRecord srv(instance, mdns::TypeSrv, 120);
    srv.setTarget(host);
    srv.setPort(8883);
    mdns::MdnsRecord txt(instance, mdns::TypeTxt, 4500);
    txt.addAttribute("serial", label);
    mdns::MdnsRecord a(host, mdns::TypeA, 120);
    a.setAddress(QHostAddress(QStringLiteral("127.0.0.9")));
    return {pointer, srv, txt, a};
}

mdns::MdnsMessage response(const QList<mdns::MdnsRecord> &records)
{
    mdns::MdnsMessage message;
    message.setResponse(true);
    for (const mdns::MdnsRecord &record : records)
        message.addRecord(record);
    return message;
}

// The application core's side: requests out, results back, both queued.
class DiscoveryProbe : public QObject
{
    Q_OBJECT

public:
    struct Scan
    {
        QList<QStringList> rows;
        bool running;
    };
    QList<Scan> scans;
    QStringList addresses;

public slots:
    void onProcessScanDevicesResult(QList<QStringList> list, bool running) { scans.append({list, running}); }
    void onProcessResolvedDeviceAddress(QString address) { addresses.append(address); }

signals:
    void nbRequestScanDevice(int timeout);
    void nbRequestScanDeviceAbort();
    void nbRequestResolveDeviceAddress(QString address, int timeout);
};

} // namespace

class TestNetBon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scanListsEveryPanelThenEnds();
    void abortRightAfterStart();
    void resolvesHostName();
    void ipv6OnlyHostEndsInEmptyAddress();
    void scanRowsBecomeScanModel();
    void goodbyeLeavesTheList();
    void panelAfterFloodIsListed_data();
    void panelAfterFloodIsListed();
    void cleanupTestCase();

private:
    QList<QStringList> latestRows() const { return probe.scans.isEmpty() ? QList<QStringList>() : probe.scans.last().rows; }
    void endScan();

    MdnsAnnouncer announcer;
    QThread discoveryThread;
    DiscoveryProbe probe;
};

void TestNetBon::initTestCase()
{
    qRegisterMetaType<QList<QStringList>>("QList<QStringList>");
    // Wired as the application core wires it, before the move.
    NetBon *netbon = NetBon::getInstance();
    connect(&probe, &DiscoveryProbe::nbRequestScanDevice, netbon, &NetBon::scanForDevices, Qt::QueuedConnection);
    connect(&probe, &DiscoveryProbe::nbRequestScanDeviceAbort, netbon, &NetBon::scanForDevicesAbort,
            Qt::QueuedConnection);
    connect(&probe, &DiscoveryProbe::nbRequestResolveDeviceAddress, netbon, &NetBon::resolveDeviceAddress,
            Qt::QueuedConnection);
    connect(netbon, &NetBon::processScanDevicesResult, &probe, &DiscoveryProbe::onProcessScanDevicesResult,
            Qt::QueuedConnection);
    connect(netbon, &NetBon::processResolvedDeviceAddress, &probe, &DiscoveryProbe::onProcessResolvedDeviceAddress,
            Qt::QueuedConnection);
    netbon->moveToThread(&discoveryThread);
    discoveryThread.start(QThread::InheritPriority);

    if (!NetworkNamespace::entered())
        QSKIP(qPrintable(NetworkNamespace::skipMessage()));
    announcer.addService(Type, QStringLiteral("hall"), QStringLiteral("panel-a.local."), {"127.0.0.1"},
                         QJsonObject{{"serial", "A-100"}, {"description", "Hall"}});
    announcer.addService(Type, QStringLiteral("kitchen"), QStringLiteral("panel-b.local."), {"127.0.0.2"},
                         QJsonObject{{"serial", "B-200"}, {"description", QStringLiteral("Küche")}});
    announcer.addService(Type, QStringLiteral("garage"), QStringLiteral("panel-c.local."), {"127.0.0.3"},
                         QJsonObject{{"description", "Garage"}});
    announcer.addService(Type, QStringLiteral("v6"), QStringLiteral("v6only.local."), {"fd00::7"},
                         QJsonObject{{"serial", "V-6"}});
    QString error;
    QVERIFY2(announcer.start(&error), qPrintable(error));
}

void TestNetBon::cleanupTestCase()
{
    announcer.stop();
    discoveryThread.quit();
    // The last scan's objects go first: after a flood, thousands of them.
    QVERIFY(discoveryThread.wait(TestTime::scaled(30000)));
}

void TestNetBon::scanListsEveryPanelThenEnds()
{
    probe.scans.clear();
    QElapsedTimer clock;
    clock.start();
    emit probe.nbRequestScanDevice(5000);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.scans.isEmpty() && !probe.scans.last().running, 8000);
    // Every new panel sends the whole list so far, then the end sends it once more.
    // A coarse timer: within 5 % of its interval.
    QVERIFY(clock.elapsed() >= 4700);
    QCOMPARE(probe.scans.size(), 5);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(probe.scans.at(i).rows.size(), i + 1);
        QVERIFY(probe.scans.at(i).running);
    }
    const QList<QStringList> rows = probe.scans.last().rows;
    QCOMPARE(rows.size(), 4);
    QCOMPARE(probe.scans.at(3).rows, rows);

    QMap<QString, QStringList> byHost;
    for (const QStringList &row : rows) {
        QCOMPARE(row.size(), 4);
        byHost.insert(row.at(1), row);
    }
    QCOMPARE(byHost.value("panel-a"), (QStringList{"127.0.0.1", "panel-a", "A-100", "Hall"}));
    QCOMPARE(byHost.value("panel-b"), (QStringList{"127.0.0.2", "panel-b", "B-200", QStringLiteral("Küche")}));
    // No "serial" in its TXT record: an empty serial.
    QCOMPARE(byHost.value("panel-c"), (QStringList{"127.0.0.3", "panel-c", "", "Garage"}));
    QCOMPARE(byHost.value("v6only"), (QStringList{"fd00::7", "v6only", "V-6", ""}));
}

void TestNetBon::abortRightAfterStart()
{
    probe.scans.clear();
    emit probe.nbRequestScanDevice(5000);
    emit probe.nbRequestScanDeviceAbort();
    QTRY_COMPARE_WITH_TIMEOUT(probe.scans.size(), 1, 3000);
    // A scan the abort left running would report again at its end:
    // looked for past its 5 s.
    QTest::qWait(TestTime::window(500, 5000));
    QCOMPARE(probe.scans.size(), 1);
    QVERIFY(probe.scans.at(0).rows.isEmpty());
    QVERIFY(!probe.scans.at(0).running);
}

void TestNetBon::resolvesHostName()
{
    probe.addresses.clear();
    emit probe.nbRequestResolveDeviceAddress(QStringLiteral("panel-b"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(probe.addresses.size(), 1, 5000);
    // The answer came before the time-out, which reports no empty address
    // afterwards: waited past the time-out.
    QCOMPARE(probe.addresses.at(0), QStringLiteral("127.0.0.2"));
    QTest::qWait(TestTime::window(500, 5000));
    QCOMPARE(probe.addresses.size(), 1);
}

void TestNetBon::ipv6OnlyHostEndsInEmptyAddress()
{
    probe.addresses.clear();
    QTest::ignoreMessage(QtInfoMsg, "Resolved address fd00::7");
    QTest::ignoreMessage(QtCriticalMsg, "Resolving device failed due timeout reached, returning empty address");
    emit probe.nbRequestResolveDeviceAddress(QStringLiteral("v6only"), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(probe.addresses.size(), 1, 5000);
    QCOMPARE(probe.addresses.at(0), QString());
}

void TestNetBon::scanRowsBecomeScanModel()
{
    AppCore core;
    QSignalSpy result(&core, &AppCore::processScanDevicesResult);
    const QList<QStringList> rows{{"10.0.0.1", "panel-a", "A-100", "Hall"}, {"10.0.0.3", "panel-c", "", "Garage"}};
    QVERIFY(QMetaObject::invokeMethod(&core, "onProcessScanDevicesResult", Q_ARG(QList<QStringList>, rows),
                                      Q_ARG(bool, true)));
    QCOMPARE(result.count(), 1);
    auto *model = result.at(0).at(0).value<PrefModel *>();
    QVERIFY(model);
    QCOMPARE(result.at(0).at(1).toBool(), true);
    QCOMPARE(model->count(), 2);
    const PrefModelElement *second = model->get(1);
    QCOMPARE(second->entryTag, QStringLiteral("10.0.0.3"));
    QCOMPARE(second->entryTitle, QStringLiteral("panel-c"));
    QCOMPARE(second->entrySubtitle, QString());
    QCOMPARE(second->entryTarget, QStringLiteral("Garage"));

    // The next result replaces the model; the old one goes.
    QPointer<PrefModel> first = model;
    QVERIFY(QMetaObject::invokeMethod(&core, "onProcessScanDevicesResult", Q_ARG(QList<QStringList>, {}),
                                      Q_ARG(bool, false)));
    QCOMPARE(result.count(), 2);
    QCOMPARE(result.at(1).at(0).value<PrefModel *>()->count(), 0);
    QTRY_VERIFY(first.isNull());
}

void TestNetBon::endScan()
{
    emit probe.nbRequestScanDeviceAbort();
    QTRY_VERIFY_WITH_TIMEOUT(!probe.scans.isEmpty() && !probe.scans.last().running, 10000);
}

void TestNetBon::goodbyeLeavesTheList()
{
    MdnsAnnouncer leaving;
    leaving.addService(Type, QStringLiteral("leaving"), QStringLiteral("panel-l.local."), {"127.0.0.5"},
                       QJsonObject{{"serial", "L-5"}});
    QString error;
    QVERIFY2(leaving.start(&error), qPrintable(error));
    probe.scans.clear();
    emit probe.nbRequestScanDevice(LongScanMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rowOf(latestRows(), "panel-a").isEmpty() && !rowOf(latestRows(), "panel-l").isEmpty(),
                             15000);
    QCOMPARE(rowOf(latestRows(), "panel-l"), (QStringList{"127.0.0.5", "panel-l", "L-5", ""}));
    // Its goodbye takes it off the list. (An answer the responder had
    // already under way may bring it back: a responder's word counts.)
    const int before = probe.scans.size();
    leaving.stop();
    const auto left = [this, before] {
        return std::any_of(probe.scans.begin() + before, probe.scans.end(), [](const DiscoveryProbe::Scan &scan) {
            return rowOf(scan.rows, "panel-l").isEmpty() && !rowOf(scan.rows, "panel-a").isEmpty();
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(left(), 10000);
    endScan();
}

void TestNetBon::panelAfterFloodIsListed_data()
{
    QTest::addColumn<bool>("resolving");
    // Pointers only, as a misbehaving device sends them; or whole services,
    // as a large site answers.
    QTest::newRow("unresolved instances") << false;
    QTest::newRow("resolving instances") << true;
}

// Tens of thousands of instances of the panels' type, as fast as the test
// sends them, then a panel announced by the independent responder: the panel
// is listed, the list holds no instance that did not resolve and never more
// than the browser follows, and the lists reported stay few.
void TestNetBon::panelAfterFloodIsListed()
{
    QFETCH(bool, resolving);
    const int Flood = 30000;
    const int PerMessage = resolving ? 25 : 50;
    probe.scans.clear();
    QElapsedTimer clock;
    clock.start();
    emit probe.nbRequestScanDevice(LongScanMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rowOf(latestRows(), "panel-a").isEmpty(), 15000);

    mdns::MdnsServer flooder;
    for (int first = 0; first < Flood; first += PerMessage) {
        QList<mdns::MdnsRecord> records;
        for (int n = first; n < first + PerMessage; ++n)
            records << floodInstance("flood-" + QByteArray::number(n), resolving);
        flooder.sendMessage(response(records));
        QCoreApplication::processEvents();
    }
    // The flood's last instance resolves; once it is listed, discovery has
    // taken in the flood (announced again, as a responder does, until then).
    const mdns::MdnsMessage last = response(floodInstance("flood-end", true));
    QTRY_VERIFY_WITH_TIMEOUT((flooder.sendMessage(last), !rowOf(latestRows(), "flood-end").isEmpty()), 60000);

    MdnsAnnouncer late;
    late.addService(Type, QStringLiteral("Late panel"), QStringLiteral("panel-late.local."), {"127.0.0.7"},
                    QJsonObject{{"serial", "L-7"}, {"description", "Late"}});
    QString error;
    QVERIFY2(late.start(&error), qPrintable(error));
    // Its announcement, else its answer to the browser's next question for
    // the panels' type.
    QTRY_COMPARE_WITH_TIMEOUT(rowOf(latestRows(), "panel-late"),
                              (QStringList{"127.0.0.7", "panel-late", "L-7", "Late"}),
                              mdns::MdnsBrowser::MaxQueryIntervalMs + 10000);
    endScan();
    const qint64 scanned = clock.elapsed();

    const QList<QStringList> rows = probe.scans.last().rows;
    QVERIFY(!rowOf(rows, "panel-late").isEmpty());
    QSet<QString> hosts;
    for (const QStringList &row : rows) {
        QVERIFY2(!row.value(0).isEmpty(), qPrintable(row.join(',')));
        hosts.insert(row.value(1));
    }
    QCOMPARE(hosts.size(), rows.size());
    if (!resolving) {
        // Instances that never resolve are never listed, and never put out
        // a panel listed before them.
        for (const QString &host : qAsConst(hosts))
            QVERIFY2(!host.startsWith("flood-") || host == "flood-end", qPrintable(host));
        for (const char *host : {"panel-a", "panel-b", "panel-c", "v6only"})
            QVERIFY2(hosts.contains(host), host);
    }
    // Bounded: no list longer than what the browser follows, and a burst of
    // lists, then one an interval, however many services came.
    int longest = 0;
    for (const DiscoveryProbe::Scan &scan : qAsConst(probe.scans))
        longest = qMax(longest, scan.rows.size());
    QVERIFY2(longest <= mdns::MdnsBrowser::MaxInstances, qPrintable(QString::number(longest)));
    const qint64 allowed = NetBon::ResultBurst + scanned / NetBon::ResultIntervalMs + 1;
    QVERIFY2(probe.scans.size() <= allowed,
             qPrintable(QStringLiteral("%1 lists in %2 ms").arg(probe.scans.size()).arg(scanned)));
}

TRELMARK_NETNS_TEST_MAIN_APP(TestNetBon)
#include "tst_netbon.moc"
