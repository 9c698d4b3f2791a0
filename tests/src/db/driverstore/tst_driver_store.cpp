// The driver store on a real panel database (NetMan on its network thread,
// the demo installation as a local project): the bus lists and the driver
// list, the bus requests with their section switches, the driver clock with
// its BAOS datapoints, the KNX mode, and a client whose panel is not online.

#include "DbMan.h"
#include "DriverAddressFormat.h"
#include "DriverModel.h"
#include "DriverModelBaos.h"
#include "DriverModelElement.h"
#include "DriverModelKnx.h"
#include "DemoProject.h"
#include "MaximalProject.h"
#include "DriverStore.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "StoreBench.h"

#include "database_t.h"
#include "persistent/dbs/ps_drivers_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/persistent_t.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::drivers::ps_drivers_clock_t;
using database::persistent::objects::drivers::ps_object_driver_knx_bus_detail_t;
using database::persistent::objects::drivers::ps_object_drivers_knx_bus_t;

namespace {

// Looked up through DbMan on every call. Each test calls this again after opening its own project,
// so no store pointer is carried over from one project to the next.
DriverStore *store()
{
    return DbMan::getInstance()->getDriver_store();
}

// Reaches the database's own driver data through NetMan, past the DriverStore. The chain is
// dereferenced without checks, so a project has to be open before this is called.
database::persistent::dbs::ps_drivers_t *drivers()
{
    return NetMan::getInstance()->database->getPersistent()->getData()->getDrivers();
}

// Reads the section switch in the database itself, so that a test can compare it with what
// DriverStore reports. The lock is held until the value has been read, because the network thread
// works on the same data.
bool knxSectionEnabled()
{
    QMutexLocker lock(drivers()->lock());
    return drivers()->getKnx()->getEnabled();
}

// The wrapper takes ownership of the copy from the item model. Being a copy, it keeps the values
// of the moment of the call; clockDatapoints() relies on this to compare a datapoint before and
// after a save.
std::unique_ptr<ps_object_item_t> item(const QString &key)
{
    return std::unique_ptr<ps_object_item_t>(DbMan::getInstance()->getItem_store()->getModel()->getCopyByKey(key));
}

// Builds an enabled USB bus that the caller owns; every caller puts it into a unique_ptr at once.
// The interval is a string, so a test can also pass text that is no number, such as "200abc".
ps_object_drivers_knx_bus_t *usbBus(const QString &address, const QString &interval = QStringLiteral("0"))
{
    auto *bus = new ps_object_drivers_knx_bus_t();
    bus->setEnabled(true);
    bus->setType(QStringLiteral("USB"));
    bus->setInitLoopInterval(interval);
    bus->getParams()->setAddress(address);
    return bus;
}

} // namespace

class tst_driver_store : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void busListsAndDriverList();
    void busRequestsAndSections();
    void clockDatapoints();
    void clockNotSentWithoutDatapoints();
    void clockRefused_data();
    void clockRefused();
    void knxMode();
    void clientWithoutPanel();

private:
    bool openDemoCopy(const QString &index);
    // One bench serves all tests: made in initTestCase(), closed after each test in cleanup(),
    // destroyed in cleanupTestCase().
    std::unique_ptr<StoreBench> m_bench;
};

void tst_driver_store::initTestCase()
{
    // QSignalSpy can only record argument types known to the meta-type system; the role list of
    // dataChanged is such a QVector<int>.
    qRegisterMetaType<QVector<int>>();
    m_bench = std::make_unique<StoreBench>();
}

void tst_driver_store::cleanupTestCase()
{
    m_bench.reset();
}

// Qt Test runs this after every test function and every data row, also after a failed one. The
// next test therefore opens its project on a closed bench, and log checks such as those in
// clockRefused() cannot match text left by an earlier test.
void tst_driver_store::cleanup()
{
    m_bench->close();
    StoreBench::clearLog();
}

// Both loads report into the same string, and the project is opened only if it is still empty. A
// failed load thus gives false, which the callers turn into a test failure with QVERIFY.
bool tst_driver_store::openDemoCopy(const QString &index)
{
    QString error;
    const QJsonObject persistent = DemoProject::persistentJson(&error);
    const QJsonObject realtime = DemoProject::realtimeJson(&error);
    return error.isEmpty() && m_bench->openLocal(index, persistent, realtime);
}

void tst_driver_store::busListsAndDriverList()
{
    QVERIFY(openDemoCopy(QStringLiteral("501")));
    DriverStore *driverStore = store();
    // The testers stay attached until the end of the function and report a broken model contract
    // as a test failure, also for changes that happen between the explicit checks below.
    QAbstractItemModelTester knxTester(driverStore->getModelknx(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester baosTester(driverStore->getModelbaos(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester listTester(driverStore->getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester scanTester(driverStore->getModelscan(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The starting point for the rest of the test: one BAOS bus with key "1" and no KNX bus, which
    // is why the combined driver list has exactly one row.
    QCOMPARE(driverStore->getModelbaos()->getKeyList(), QStringList{QStringLiteral("1")});
    QCOMPARE(driverStore->getModelknx()->count(), 0);
    QVERIFY(driverStore->getDriverclock());
    QVERIFY(driverStore->getDriver_baos_enabled());
    QVERIFY(!driverStore->getDriver_knx_enabled());

    // The driver list: one BAOS row with its status map.
    QCOMPARE(driverStore->getModel()->count(), 1);
    DriverModelElement *row = driverStore->getDriverModelElementByKey(QStringLiteral("1"));
    QVERIFY(row);
    QCOMPARE(row->getDriver_type(), int(DriverStore::DRIVER_TYPE_BAOS));
    QCOMPARE(row->getDriver_interface(), int(DriverStore::INTERFACE_TYPE_USB));
    QCOMPARE(row->getDriver_description(), QStringLiteral("0"));
    QVERIFY(row->getDriver_enabled());
    QCOMPARE(row->getDriver_info().value(QStringLiteral("interfaceId")).toInt(), -1);
    QVERIFY(row->getDriver_info().contains(QStringLiteral("inProgramming")));
    QCOMPARE(driverStore->getModel()->data(driverStore->getModel()->index(0), DriverModel::ROLE_KEY).toString(),
             QStringLiteral("1"));
    QCOMPARE(driverStore->getModelbaos()->data(driverStore->getModelbaos()->index(0), DriverModelBaos::ROLE_TYPE).toString(),
             QStringLiteral("USB"));
    // A key without a row gives a null pointer, so callers have to check the result before using
    // it.
    QVERIFY(!driverStore->getDriverModelElementByKey(QStringLiteral("2")));
    // With a single enabled bus the result is its full id, built from section and key. With
    // several it is an empty string, as busRequestsAndSections() shows.
    QCOMPARE(driverStore->checkForSingleDriver(), QStringLiteral("drivers/driver_baos/bus/1"));
    // Bus "1" is enabled, yet the count is 0: the key passed in is left out, so the result tells
    // how many other buses are enabled.
    QCOMPARE(driverStore->getEnabledDriverCount(DriverStore::DRIVER_TYPE_BAOS, QStringLiteral("1")), 0);
    QCOMPARE(driverStore->resolveDriverName(QStringLiteral("drivers/driver_baos/bus/1")),
             QStringLiteral("Twisted Pair - 0"));
    // An id whose bus does not exist resolves to an empty name.
    QCOMPARE(driverStore->resolveDriverName(QStringLiteral("drivers/driver_knx/bus/1")), QString());
    // The ETS state of BAOS bus "1" is read at the link.
    QCOMPARE(driverStore->getBaosEtsProgMode(), int(DriverStore::ETS_PROG_MODE_OFF));

    // The driver list model on its own.
    std::unique_ptr<DriverModel> list(driverStore->getModel()->createObject());
    // This model is separate from the store's, so rows can be added and removed without touching
    // the open project. The tester and the spies are declared after the list and are therefore
    // destroyed before it.
    QAbstractItemModelTester own(list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(list.get(), &QAbstractItemModel::dataChanged);
    auto *element = new DriverModelElement(list.get());
    element->setDriver_enabled(true);
    list->append(element);
    // The element already holds true, and the change is still announced, with just the one role
    // that was set.
    list->set(0, true, DriverModel::ROLE_ENABLED);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(2).value<QVector<int>>(), QVector<int>{DriverModel::ROLE_ENABLED});
    // 300 is no role the model can set: nothing is announced and the count stays at 1.
    list->set(0, true, 300);
    QCOMPARE(changed.count(), 1);
    // Refreshing a row announces eight roles in one signal, where set() above named only one.
    list->updateDriver(0);
    QCOMPARE(changed.last().at(2).value<QVector<int>>().size(), 8);
    QCOMPARE(list->data(list->index(0), DriverModel::ROLE_INSTANCE).value<DriverModelElement *>(), element);
    // Role 0 is Qt::DisplayRole, which this model does not serve, so the variant is invalid.
    QVERIFY(!list->data(list->index(0), 0).isValid());
    QVERIFY(list->remove(0));
    QCOMPARE(list->count(), 0);
    // Created after remove(0), so that removal is not counted. Clearing the now empty list must
    // not announce removed rows.
    QSignalSpy removed(list.get(), &QAbstractItemModel::rowsRemoved);
    list->clear();
    QCOMPARE(removed.count(), 0);
}

// A bus change enables a disabled section first; a deletion never does.
void tst_driver_store::busRequestsAndSections()
{
    QVERIFY(openDemoCopy(QStringLiteral("502")));
    DriverStore *driverStore = store();
    // Checked before the first request, so that the section found enabled later can only have been
    // switched on by adding the bus.
    QVERIFY(!knxSectionEnabled());
    QSignalSpy enabled(driverStore, &DriverStore::driver_knx_enabledChanged);

    std::unique_ptr<ps_object_drivers_knx_bus_t> bus(usbBus(QStringLiteral("1.1.250")));
    // The key is returned at once, while the bus reaches the model only later, hence the wait
    // below. Keys are counted per section: the first KNX bus gets "1" although a BAOS bus "1"
    // exists.
    const QString key = driverStore->request_knx_add_bus(bus.get());
    QCOMPARE(key, QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(driverStore->getModelknx()->keyExists(key), 10000);
    QVERIFY(knxSectionEnabled());
    // The database switch was read directly above; the store's own property follows through its
    // signal and needs a wait of its own.
    QTRY_VERIFY(!enabled.isEmpty());
    QCOMPARE(enabled.last().first().toBool(), true);
    QVERIFY(driverStore->getDriver_knx_enabled());
    QCOMPARE(driverStore->resolveDriverName(driverStore->getDriverId(DriverStore::DRIVER_TYPE_KNX, key)),
             QStringLiteral("Twisted Pair - 1.1.250"));
    // With an empty key nothing is left out, giving 1; with the bus's own key it is skipped,
    // giving 0. The type is compared with case, so "usb" finds nothing.
    QCOMPARE(driverStore->getModelknx()->getCountByInterfaceType(QStringLiteral("USB"), QString()), 1);
    QCOMPARE(driverStore->getModelknx()->getCountByInterfaceType(QStringLiteral("USB"), key), 0);
    QCOMPARE(driverStore->getModelknx()->getCountByInterfaceType(QStringLiteral("usb"), QString()), 0);
    // One KNX and one BAOS bus enabled: no single driver.
    QCOMPARE(driverStore->checkForSingleDriver(), QString());
    driverStore->updateModel();
    QCOMPARE(driverStore->getModel()->count(), 2);

    // A start-up read interval that is no whole number is refused.
    std::unique_ptr<ps_object_drivers_knx_bus_t> bad(usbBus(QStringLiteral("1.1.251"), QStringLiteral("200abc")));
    // The refused bus also carries another address, 1.1.251. If any part of the request were taken
    // over, the stored address would no longer be 1.1.250.
    driverStore->request_knx_set_bus(key, bad.get());
    // A change that must not happen offers no condition to wait for, so the bench settles before
    // the stored bus is read.
    m_bench->settle();
    std::unique_ptr<ps_object_drivers_knx_bus_t> stored(driverStore->getModelknx()->getCopyByKey(key));
    QCOMPARE(stored->getParams()->getAddress(), QStringLiteral("1.1.250"));

    // Switching the section off, then deleting the bus: the section stays off.
    driverStore->request_knx_set_enable(false);
    QTRY_VERIFY_WITH_TIMEOUT(!knxSectionEnabled(), 10000);
    QTRY_VERIFY(!driverStore->getDriver_knx_enabled());
    driverStore->request_knx_delete_bus(key);
    QTRY_VERIFY_WITH_TIMEOUT(!driverStore->getModelknx()->keyExists(key), 10000);
    // Gives a late switch-on of the section the chance to show before the final checks.
    m_bench->settle();
    QVERIFY(!knxSectionEnabled());
    QVERIFY(!driverStore->getDriver_knx_enabled());
}

// In KNX BAOS mode the clock's three datapoints are made with BAOS indexes
// of their own, kept on the next save and removed when it is switched off.
void tst_driver_store::clockDatapoints()
{
    QVERIFY(openDemoCopy(QStringLiteral("503")));
    DriverStore *driverStore = store();
    ItemModel *items = DbMan::getInstance()->getItem_store()->getModel();
    const QString prefix = DbMan::getInstance()->getLocalizedSystemPrefix();
    QCOMPARE(prefix, QStringLiteral("SYSTEM"));
    QSignalSpy clockChanged(driverStore, &DriverStore::driverclockChanged);

    // The edits go into a new object, not into the store's current settings; those change only
    // once the request has gone through.
    ps_drivers_clock_t *clock = driverStore->createDriverClockFrom(driverStore->getDriverclock());
    const QString oldTime = clock->getId_item_time();
    QVERIFY(!oldTime.isEmpty());
    std::unique_ptr<ps_object_item_t> oldTimeItem = item(oldTime);
    QVERIFY(oldTimeItem);
    clock->setEnabled(true);
    // An empty key asks the store to make this datapoint, while the time key stays filled and must
    // be kept.
    clock->setId_item_datetime(QString());
    clock->setTime_to_write(30);
    driverStore->request_clock_set(clock);
    // The first change signal need not carry the new key yet, so the key gets a separate wait.
    QTRY_VERIFY_WITH_TIMEOUT(!clockChanged.isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!driverStore->getDriverclock()->getId_item_datetime().isEmpty(), 10000);

    ps_drivers_clock_t *saved = driverStore->getDriverclock();
    QCOMPARE(saved->getTime_to_write(), 30);
    QCOMPARE(saved->getId_item_time(), oldTime);
    const QString datetime = saved->getId_item_datetime();
    const struct
    {
        QString key;
        QString name;
        QString type;
    } expected[] = {{saved->getId_item_time(), prefix + QStringLiteral(".Time"), QStringLiteral("dtp_10")},
                    {saved->getId_item_date(), prefix + QStringLiteral(".Date"), QStringLiteral("dtp_11")},
                    {datetime, prefix + QStringLiteral(".Date/Time"), QStringLiteral("dtp_19")}};
    // Equal indexes collapse in the set, so a size of 3 proves that no two datapoints share one.
    QSet<QString> indexes;
    for (const auto &point : expected) {
        std::unique_ptr<ps_object_item_t> stored = item(point.key);
        QVERIFY2(stored, qPrintable(point.key));
        QCOMPARE(stored->getName(), point.name);
        QCOMPARE(stored->getType(), point.type);
        QCOMPARE(stored->getTypeFormat(), QStringLiteral("001"));
        QCOMPARE(stored->getIdDriver(), QStringLiteral("drivers/driver_baos/bus/1"));
        QCOMPARE(stored->getFlags(), 12);
        QVERIFY(stored->getStatus().isEmpty());
        QCOMPARE(stored->getFeedback(), stored->getCommand());
        QVERIFY(!DriverAddressFormat::baosAddress(stored->getCommand()).isEmpty());
        indexes.insert(stored->getCommand());
    }
    QCOMPARE(indexes.size(), 3);
    // The existing datapoint kept its object index.
    QCOMPARE(item(oldTime)->getCommand(), oldTimeItem->getCommand());

    // Saving again reuses keys and indexes.
    const int count = items->count();
    clock = driverStore->createDriverClockFrom(driverStore->getDriverclock());
    clock->setDate_to_write(60);
    driverStore->request_clock_set(clock);
    // Waits for the value itself, because clockChanged already holds signals from the first save
    // and would pass at once.
    QTRY_VERIFY_WITH_TIMEOUT(driverStore->getDriverclock()->getDate_to_write() == 60, 15000);
    QCOMPARE(driverStore->getDriverclock()->getId_item_datetime(), datetime);
    QCOMPARE(items->count(), count);
    QCOMPARE(item(datetime)->getCommand(), item(datetime)->getFeedback());

    // Switched off: the three datapoints go, the keys are cleared.
    clock = driverStore->createDriverClockFrom(driverStore->getDriverclock());
    // Only the switch is changed; the keys are still filled in the request, so clearing them is
    // left to the store.
    clock->setEnabled(false);
    driverStore->request_clock_set(clock);
    QTRY_VERIFY_WITH_TIMEOUT(!driverStore->getDriverclock()->getEnabled(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!items->keyExists(datetime), 10000);
    QVERIFY(!items->keyExists(oldTime));
    QVERIFY(driverStore->getDriverclock()->getId_item_time().isEmpty());
    QVERIFY(driverStore->getDriverclock()->getId_item_datetime().isEmpty());
}

// With every object index in use a missing clock datapoint cannot be made:
// the settings are not sent with a key that names no datapoint.
void tst_driver_store::clockNotSentWithoutDatapoints()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("506"), MaximalProject::persistentJson(), MaximalProject::realtimeJson()));
    DriverStore *driverStore = store();
    QVERIFY(driverStore->getDriverclock());
    const QJsonObject before = driverStore->getDriverclock()->toJson();
    QSignalSpy message(DbMan::getInstance(), &DbMan::dbMsg);
    QSignalSpy changed(driverStore, &DriverStore::driverclockChanged);
    ps_drivers_clock_t *clock = driverStore->createDriverClockFrom(driverStore->getDriverclock());
    clock->setEnabled(true);
    // Emptying the key makes this datapoint a missing one, which would need a free object index.
    clock->setId_item_datetime(QString());
    clock->setTime_to_write(15);
    driverStore->request_clock_set(clock);
    // Checked without a wait: the message is raised within request_clock_set() itself.
    QCOMPARE(message.count(), 1);
    m_bench->settle();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(driverStore->getDriverclock()->toJson(), before);
}

void tst_driver_store::clockRefused_data()
{
    QTest::addColumn<int>("mode");
    // The two rows lie directly outside the valid range at either end, with 1 as the last mode and
    // 0 as the first.
    QTest::newRow("mode after the last") << 2;
    QTest::newRow("negative mode") << -1;
}

// Settings with a mode the panel does not know leave nothing: no
// datapoint, no clock change. (The send intervals are bounded by the
// settings object itself.)
void tst_driver_store::clockRefused()
{
    QFETCH(int, mode);
    QVERIFY(openDemoCopy(QStringLiteral("507")));
    DriverStore *driverStore = store();
    ItemModel *items = DbMan::getInstance()->getItem_store()->getModel();
    const QJsonObject before = driverStore->getDriverclock()->toJson();
    const int count = items->count();
    QSignalSpy changed(driverStore, &DriverStore::driverclockChanged);
    // Watches the requests to the database, so a request that was sent but changed nothing would
    // also fail the test.
    QSignalSpy requests(NetMan::getInstance()->database->getPersistent(),
                        &database::persistent::persistent_t::onPersistentRequest);
    ps_drivers_clock_t *clock = driverStore->createDriverClockFrom(driverStore->getDriverclock());
    clock->setEnabled(true);
    clock->setMode(mode);
    // Valid settings would need a new datapoint here. The unchanged item count thus shows that the
    // mode is checked before any datapoint is made.
    clock->setId_item_datetime(QString());
    driverStore->request_clock_set(clock);
    m_bench->settle();
    QCOMPARE(requests.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(items->count(), count);
    QCOMPARE(driverStore->getDriverclock()->toJson(), before);
    QVERIFY(StoreBench::logText().contains(QStringLiteral("Clock settings refused: unknown mode")));
}

void tst_driver_store::knxMode()
{
    QVERIFY(openDemoCopy(QStringLiteral("504")));
    DriverStore *driverStore = store();
    // The open project offers only "baos", while the offline list also names "kdrive". The mode
    // requests at the end depend on this difference.
    QCOMPARE(driverStore->get_rt_knx_mode(), QStringList{QStringLiteral("baos")});
    QCOMPARE(driverStore->getKnxModePossible(), QStringList{QStringLiteral("baos")});
    QCOMPARE(driverStore->getKnxMode(), QStringLiteral("baos"));
    QVERIFY(driverStore->getKnxModePossibleOffline().contains(QStringLiteral("kdrive")));
    // Calls the method by name through the meta-object system. If that call fails, the pointer
    // stays null and the QVERIFY below catches it.
    const auto modeModel = [driverStore] {
        PrefModel *modes = nullptr;
        QMetaObject::invokeMethod(driverStore, "createKnxModeModel", Q_RETURN_ARG(PrefModel *, modes));
        return modes;
    };
    PrefModel *modes = modeModel();
    QVERIFY(modes);
    QCOMPARE(modes->count(), 1);
    QCOMPARE(modes->get(0)->property("entryTitle").toString(), QStringLiteral("ETS MODE"));
    // A second call hands out the same model again, not a new one.
    QCOMPARE(modeModel(), modes);

    QSignalSpy shown(DbMan::getInstance(), &DbMan::dbShowLoadingScreen);
    // A mode that is not possible here is dropped without a loading screen. The request for "baos"
    // shows one although that mode is already active.
    driverStore->requestSetKnxMode(QStringLiteral("kdrive"));
    QCOMPARE(shown.count(), 0);
    driverStore->requestSetKnxMode(QStringLiteral("baos"));
    QCOMPARE(shown.count(), 1);
}

// A client whose panel has not presented itself sends nothing, but an
// added bus still gets its key.
void tst_driver_store::clientWithoutPanel()
{
    QVERIFY(m_bench->openClient(QStringLiteral("505")));
    QVERIFY(!NetMan::getInstance()->isServerOnline());
    DriverStore *driverStore = store();
    std::unique_ptr<ps_object_drivers_knx_bus_t> bus(usbBus(QStringLiteral("1.1.7")));
    // A returned key does not prove that the bus was sent: the model stays empty and the log
    // records the refusal.
    QCOMPARE(driverStore->request_knx_add_bus(bus.get()), QStringLiteral("1"));
    m_bench->settle();
    QCOMPARE(driverStore->getModelknx()->count(), 0);
    QVERIFY(StoreBench::logText().contains(QStringLiteral("request_knx_add_bus refused")));
}

// Supplies main() with the application object. The moc output is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_driver_store)
#include "tst_driver_store.moc"
