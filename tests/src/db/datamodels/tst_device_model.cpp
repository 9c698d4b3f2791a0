// The device model over the device store: row order, the roles as QML sees
// them, copies and new devices, and the model following the store.
#include "Device.h"
#include "DeviceModel.h"
#include "DeviceStore.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The device comes back without a parent or an index, so the caller has to place or free it:
// init() and followsTheStore() put it in a device_map for setDevices(), other tests hold it in a
// unique_ptr.
Device *makeDevice(const QString &name, const QString &serial, int flags, int type)
{
    auto *device = new Device();
    device->setName(name);
    device->setSerial(serial);
    device->setFlags(flags);
    device->setType(type);
    return device;
}

// Builds a top-level index in column 0 and asks data() directly. A role the model does not serve
// comes back as an invalid QVariant, which pairedFollowsTheFile() relies on.
QVariant roleOf(const DeviceModel *model, int row, int role)
{
    return model->data(model->index(row), role);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and for each data row of
// roles() as well. Every run therefore starts from the same three devices, and edits made by one
// test never reach the next. The store is the model's parent, so a pointer from getModel() is
// valid only until cleanup() resets the store.
class TestDeviceModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsInKeyTextOrder();
    void roles_data();
    void roles();
    void pairedFollowsTheFile();
    void copiesAndNewObjects();
    void followsTheStore();
    void withoutStoreStaysEmpty();

private:
    // Declared before the store, so that the folder would outlive the store even if only the
    // destructor ran.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DeviceStore> store;
};

void TestDeviceModel::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The folder is a static setting of Device, shared by the whole process. Pointing it into the
    // temporary directory keeps the folder and pairing file of pairedFollowsTheFile() away from a
    // real configuration.
    Device::setConfigFolder(dir->path() + QStringLiteral("/conf/"));
    store = std::make_unique<DeviceStore>();
    device_map devices;
    // These keys sort differently as text and as numbers: 1, 10, 2 against 1, 2, 10. With only
    // one-digit keys rowsInKeyTextOrder() could not tell the two orders apart.
    for (const QString &key : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}) {
        Device *device = makeDevice(QStringLiteral("Panel ") + key, QStringLiteral("SN-") + key, 1, -1);
        device->setIndex(key);
        devices.insert(key, device);
    }
    // The map holds pointers, so changing the object that value() returns changes the device in
    // the map. After this the three devices differ in flags and type, which lets roles() see both
    // outcomes of each flag.
    devices.value("2")->setFlags(Device::DEVICE_FLAG_LOCAL_MODE | Device::DEVICE_FLAG_OFFLINE_PROG);
    devices.value("2")->setType(Device::DEVICE_TYPE_KNXONDRIX);
    devices.value("10")->setFlags(0);
    store->setDevices(devices);
}

void TestDeviceModel::cleanup()
{
    // Takes things down in reverse order: the store goes while its folder still exists, then the
    // static folder setting is undone, and last the QTemporaryDir deletes its files.
    store.reset();
    Device::setConfigFolder(QString());
    dir.reset();
}

void TestDeviceModel::rowsInKeyTextOrder()
{
    DeviceModel *model = store->getModel();
    QVERIFY(model);
    QCOMPARE(model->parent(), store.get());
    // The tester checks the model's structure at once and again on each signal, and reports a
    // breach as a failure of this test.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 3);
    QStringList keys;
    for (int row = 0; row < 3; ++row)
        keys << roleOf(model, row, DeviceModel::ROLE_KEY).toString();
    QCOMPARE(keys, (QStringList{"1", "10", "2"}));
}

// Roles are given by the name QML uses, not by number; roles() translates them. Renaming a role
// therefore breaks its row here even if the enum stays the same.
void TestDeviceModel::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("roleName");
    QTest::addColumn<QVariant>("expected");

    // Row 0 is "1" (flags 1, type -1), row 1 "10" (flags 0), row 2 "2" (flags 3, type 0).
    QTest::newRow("name") << 2 << QByteArray("name") << QVariant("Panel 2");
    QTest::newRow("serial") << 1 << QByteArray("serial") << QVariant("SN-10");
    QTest::newRow("index") << 1 << QByteArray("index") << QVariant("10");
    QTest::newRow("type") << 2 << QByteArray("type") << QVariant(0);
    QTest::newRow("type text 0") << 2 << QByteArray("type_string") << QVariant("KNX Ondrix");
    QTest::newRow("type text -1") << 0 << QByteArray("type_string") << QVariant("Unknown");
    QTest::newRow("flags 3 local") << 2 << QByteArray("connection_mode") << QVariant(true);
    QTest::newRow("flags 3 offline") << 2 << QByteArray("offline_prog") << QVariant(true);
    QTest::newRow("flags 0 local") << 1 << QByteArray("connection_mode") << QVariant(false);
    QTest::newRow("flags 0 offline") << 1 << QByteArray("offline_prog") << QVariant(false);
    QTest::newRow("never connected") << 0 << QByteArray("connected") << QVariant(false);
    QTest::newRow("not paired") << 0 << QByteArray("paired") << QVariant(false);
    // init() never sets the KNX mode, so the expected value is taken from a default Device instead
    // of a fixed number.
    QTest::newRow("knx mode") << 0 << QByteArray("knx_mode") << QVariant(Device().getKnxMode());
}

void TestDeviceModel::roles()
{
    QFETCH(int, row);
    QFETCH(QByteArray, roleName);
    QFETCH(QVariant, expected);

    DeviceModel *model = store->getModel();
    // Searches the hash backwards, from name to number. A missing name gives -1, and the check
    // below then fails with that name as its message.
    const int role = model->roleNames().key(roleName, -1);
    QVERIFY2(role > 0, roleName.constData());
    QCOMPARE(roleOf(model, row, role), expected);
}

void TestDeviceModel::pairedFollowsTheFile()
{
    DeviceModel *model = store->getModel();
    // Eleven named roles; the three without a name are not reachable.
    QCOMPARE(model->roleNames().size(), 11);
    for (int role : {int(DeviceModel::ROLE_USERNAME), int(DeviceModel::ROLE_DESCRIPTION),
                     int(DeviceModel::ROLE_ENABLED)}) {
        // These roles exist in the enum but are in neither the name table nor data(), so both ways
        // are checked.
        QVERIFY(!model->roleNames().contains(role));
        QVERIFY(!roleOf(model, 0, role).isValid());
    }
    QVERIFY(!roleOf(model, 0, Qt::DisplayRole).isValid());

    Device *stored = store->getDevices().value("1");
    stored->setPairingUserName("u");
    stored->setPairingPassword("p");
    stored->setPairingInstallationId("i");
    QVERIFY(QDir().mkpath(Device::folderOfIndex("1")));
    // The spy starts after the setters, so the one signal counted comes from the pairing request.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    store->request_set_pairing("1", true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(roleOf(model, 0, DeviceModel::ROLE_PAIRED), QVariant(true));
    // The role reads the file: gone, the device is no longer paired.
    QVERIFY(QFile::remove(Device::folderOfIndex("1") + "/comunication.json"));
    QCOMPARE(roleOf(model, 0, DeviceModel::ROLE_PAIRED), QVariant(false));
}

void TestDeviceModel::copiesAndNewObjects()
{
    DeviceModel *model = store->getModel();
    // The QPointer turns null when the copy is destroyed, which makes deleteObject() observable
    // below.
    QPointer<Device> copy = model->getCopyByKey("2", true);
    QVERIFY(copy);
    QVERIFY(copy.data() != store->getDevices().value("2"));
    QCOMPARE(copy->getName(), QStringLiteral("Panel 2"));
    QCOMPARE(copy->parent(), store.get());
    // With CppOwnership the QML garbage collector leaves the object alone, so C++ code has to
    // delete it.
    QCOMPARE(QQmlEngine::objectOwnership(copy), QQmlEngine::CppOwnership);
    // Editing the copy leaves the store as it was.
    copy->setName("Edited");
    QCOMPARE(store->getDevices().value("2")->getName(), QStringLiteral("Panel 2"));
    // The wait lets the event loop run, so the deletion need not have happened when deleteObject()
    // returns.
    model->deleteObject(copy);
    QTRY_VERIFY(copy.isNull());

    QCOMPARE(model->getCopyByKey("99"), static_cast<Device *>(nullptr));
    std::unique_ptr<Device> fresh(model->createObject());
    QVERIFY(fresh);
    QCOMPARE(fresh->parent(), static_cast<QObject *>(nullptr));
    QCOMPARE(fresh->getFlags(), 1);
    QCOMPARE(fresh->getType(), -1);
    std::unique_ptr<Device> other(model->createObject(true));
    QVERIFY(other.get() != fresh.get());
    QCOMPARE(QQmlEngine::objectOwnership(other.get()), QQmlEngine::CppOwnership);
}

void TestDeviceModel::followsTheStore()
{
    DeviceModel *model = store->getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The model hands out the next free key.
    std::unique_ptr<Device> added(makeDevice("Added", "SN-A", 1, -1));
    const QString key = store->request_add_object(added.get(), false);
    // With 1, 2 and 10 in use the lowest free number is 3. In text order the keys are now 1, 10,
    // 2, 3, which puts the new device in row 3.
    QCOMPARE(key, QStringLiteral("3"));
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(roleOf(model, 3, DeviceModel::ROLE_NAME).toString(), QStringLiteral("Added"));

    std::unique_ptr<Device> edited(model->getCopyByKey("1"));
    edited->setName("Renamed");
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // The edit was made on a copy, so the model shows the new name only after this request,
    // announced by a single dataChanged.
    store->request_set_object("1", edited.get(), false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(roleOf(model, 0, DeviceModel::ROLE_NAME).toString(), QStringLiteral("Renamed"));

    store->request_remove_object("10");
    QCOMPARE(model->rowCount(), 3);
    QVERIFY(!model->keyExists("10"));
    // A freed key is handed out again first.
    std::unique_ptr<Device> again(makeDevice("Again", "", 1, -1));
    // Keys 1, 2 and 3 are in use now, so the lowest free number is 4, not the 10 removed above.
    QCOMPARE(store->request_add_object(again.get()), QStringLiteral("4"));

    // A whole new map (as read from "devices.json") reloads the model.
    device_map replacement;
    replacement.insert("7", makeDevice("Seven", "", 1, -1));
    store->setDevices(replacement);
    // Waits for the row count, since the reload may come only after setDevices() has returned.
    QTRY_COMPARE(model->rowCount(), 1);
    QCOMPARE(roleOf(model, 0, DeviceModel::ROLE_KEY).toString(), QStringLiteral("7"));
}

void TestDeviceModel::withoutStoreStaysEmpty()
{
    DeviceModel alone;
    // Must be declared before the model that has it as parent: the model is then destroyed first
    // and leaves its parent. The other way round, the parent would delete an object on the stack.
    QObject other;
    DeviceModel withOtherParent(&other);
    // A model with no parent and one whose parent is not a store behave alike: no rows and no
    // copies, yet createObject() still works.
    for (DeviceModel *model : {&alone, &withOtherParent}) {
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(model->getCopyByKey("1"), static_cast<Device *>(nullptr));
        std::unique_ptr<Device> fresh(model->createObject());
        QVERIFY(fresh);
    }
}

QTEST_MAIN(TestDeviceModel)
#include "tst_device_model.moc"
