// Panel discovery on its own thread, as the application core runs it,
// against an independent announcer (python3-zeroconf) in a network
// namespace of the test's own: scans with three panels (one without a
// serial), an abort, host name resolution and its time-out; and the scan
// rows as the application core hands them to the scan page.
#include "AppCore.h"
#include "MdnsAnnouncer.h"
#include "NetBon.h"
#include "NetworkNamespace.h"
#include "PrefModel.h"
#include "PrefModelElement.h"

#include <QApplication>
#include <QtTest>

namespace {

const QString Type = QStringLiteral("_KAVORI_XVQ._tcp.local.");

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
    void cleanupTestCase();

private:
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
    discoveryThread.wait(TestTime::scaled(5000));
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
    QTest::qWait(TestTime::scaled(1000));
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
    QTest::qWait(5000 + TestTime::scaled(500));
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

TRELMARK_NETNS_TEST_MAIN_APP(TestNetBon)
#include "tst_netbon.moc"
