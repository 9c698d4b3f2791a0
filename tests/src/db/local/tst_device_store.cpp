/*
 * Runs Device and DeviceStore against real files in a temporary folder and checks the values,
 * signals, warnings and folders they leave behind. Type registration comes first and happens once.
 * After that, init() points Device at a fresh configuration folder before a test or data row, and
 * cleanup() takes it away again. Most store tests add a stack Device, then fetch the stored copy
 * by key and inspect that. Tests that need an entry the store would not make itself go through the
 * JSON serializer, which is also what the round-trip and malformed-input tests exercise.
 */
#include "Device.h"
#include "DeviceStore.h"
#include "Info.h"
#include "JsonSerializer.h"
#include "PrefModel.h"
#include "PrefModelElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using jsonserializer::JsonSerializer;

namespace {

// Creates missing parent folders first, so tests can name deep paths directly. The result of
// mkpath is not looked at, because a missing folder makes the open fail. A short write also gives
// false. The file is closed when the function returns, so the content is complete for the code
// under test.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A missing or unreadable file gives an empty array, the same as an empty file, so comparing with
// non-empty expected text also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text that does not parse, or whose top level is an array, gives an empty object here, so later
// value() lookups yield defaults instead of failing.
QJsonObject parseObject(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Objects released with deleteLater() go away only when their event is delivered. The test
// functions run without an event loop, so the pending deletions are delivered by hand before a
// test checks that an object is gone.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test calls the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestDeviceStore : public QObject
{
    Q_OBJECT

private slots:
    // These three names are special to Qt Test: initTestCase() runs once before the tests, while
    // init() and cleanup() run around each test function and, for table-driven ones, around each
    // row.
    void initTestCase();
    void init();
    void cleanup();

    void deviceDefaults();
    void deviceKnxMode_data();
    void deviceKnxMode();
    void flagArithmetic_data();
    void flagArithmetic();
    void deviceWritesSignalOnChange_data();
    void deviceWritesSignalOnChange();
    void deviceCopy();
    void knxModeModel();
    void labels_data();
    void labels();
    void signalOrder();
    void configFolder();

    void addEditRemove();
    void defaultDevice_data();
    void defaultDevice();
    void addKeepsOtherPanelsFolders_data();
    void addKeepsOtherPanelsFolders();
    void removeUnknownKey();
    void removeWithoutFolder();
    void badIndexDeletesNothing_data();
    void badIndexDeletesNothing();
    void linkedFolderNotFollowed();
    void currentDevice();
    void offlineProgFlag();

    void pairingWritesFile();
    void pairingNeedsAllCredentials_data();
    void pairingNeedsAllCredentials();
    void pairingFileChecks_data();
    void pairingFileChecks();
    void removePairing();
    void pairingFollowsIndex();
    void storePairing();
    void storePairingUnknownKey_data();
    void storePairingUnknownKey();

    void storeRoundTrip();
    void malformedDevicesLeaveStore_data();
    void malformedDevicesLeaveStore();
    void nullDeviceEntryIgnored();

private:
    // Valid only between init() and cleanup(), since it dereferences root. Without an argument it
    // gives the configuration folder itself, trailing slash included.
    QString confPath(const QString &relative = QString()) const;
    // A stored device under a key, made as the JSON reader makes it.
    Device *storeDevice(DeviceStore &store, const QString &key, const QString &index);

    JsonSerializer serializer;
    // Replaced for each run, so the configuration folder starts empty and the first added device
    // can be expected to get key 1. Resetting the pointer deletes the folder with its content.
    std::unique_ptr<QTemporaryDir> root;
};

void TestDeviceStore::initTestCase()
{
    // Pointers and the device map travel inside QVariant when properties are read or written by
    // name, so the types are registered before a test touches the serializer or property().
    qRegisterMetaType<Device *>();
    qRegisterMetaType<DeviceStore *>();
    qRegisterMetaType<device_map>("device_map");
    JsonSerializer::registerMapConverters<Device *>();
}

void TestDeviceStore::init()
{
    root = std::make_unique<QTemporaryDir>();
    QVERIFY(root->isValid());
    QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/conf")));
    // The trailing slash matters: configFolder() is later compared with confPath(), which ends in
    // one too.
    Device::setConfigFolder(root->path() + QStringLiteral("/conf/"));
}

void TestDeviceStore::cleanup()
{
    // Pending deletions are delivered while the folder still exists. The override is cleared next,
    // and the temporary folder goes last, so Device is not left pointing at a removed path.
    flushDeferredDeletes();
    Device::setConfigFolder(QString());
    root.reset();
}

QString TestDeviceStore::confPath(const QString &relative) const
{
    return root->path() + QStringLiteral("/conf/") + relative;
}

// Writes the store to JSON, adds one entry and reads the whole map back, so earlier entries stay.
// This route allows an index that differs from the key or is malformed, whereas
// request_add_object() assigns the index itself. If reading fails, a warning is printed and the
// returned pointer may be null, which callers check.
Device *TestDeviceStore::storeDevice(DeviceStore &store, const QString &key, const QString &index)
{
    QJsonObject device{{"name", "Panel " + key}, {"serial", "SN" + key}, {"index", index}};
    QJsonObject devices = serializer.serializeObject(&store).value("devices").toObject();
    devices.insert(key, device);
    QString error;
    if (!serializer.deserializeInto(QJsonObject{{"devices", devices}}, &store, &error))
        qWarning("%s", qPrintable(error));
    return store.getDevices().value(key);
}

void TestDeviceStore::deviceDefaults()
{
    Device device;
    // The spy is attached before the first getPaired(), to show that merely asking for the state
    // sends no signal.
    QSignalSpy pairedSpy(&device, &Device::pairedChanged);
    QCOMPARE(device.getFlags(), 1);
    QCOMPARE(device.getType(), int(Device::DEVICE_TYPE_UNKNOWN));
    QVERIFY(!device.getPaired());
    QCOMPARE(pairedSpy.count(), 0);
    QCOMPARE(device.getKnx_mode(), DeviceStore::getEtsModeString());
    QCOMPARE(device.getKnx_mode(), QStringLiteral("baos"));
    QVERIFY(device.getFlag(Device::DEVICE_FLAG_LOCAL_MODE));
    // A mask counts as set only if all its bits are. With flags 1 and mask 3, 1 & 3 is 1, not 3,
    // so the answer is false.
    QVERIFY(!device.getFlag(3));
    QVERIFY(!device.getConnected());

    // Eight stored keys; the pairing data never goes to the file.
    const QJsonObject json = serializer.serializeObject(&device);
    // Sorted so that the comparison does not depend on the order in which the keys come back.
    QStringList keys = json.keys();
    keys.sort();
    QCOMPARE(keys, QStringList({"flags", "hostname", "index", "ipaddress", "knx_mode", "name",
                                "serial", "type"}));
}

// Two kinds of unusable value are told apart: nothing but blanks falls back to the default mode,
// while other text that is not exactly an offered mode gives an empty string. Case and surrounding
// blanks count, so " kdrive" is not accepted as "kdrive".
void TestDeviceStore::deviceKnxMode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty gives the default") << "" << "baos";
    QTest::newRow("blank gives the default") << "   " << "baos";
    QTest::newRow("free mode") << "kdrive" << "kdrive";
    QTest::newRow("ETS mode") << "baos" << "baos";
    QTest::newRow("not offered") << "automatic" << "";
    QTest::newRow("other case") << "KDRIVE" << "";
    QTest::newRow("surrounding blanks") << " kdrive" << "";
}

void TestDeviceStore::deviceKnxMode()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    Device device;
    // The setter takes the raw text; the check against the offered modes happens in getKnxMode(),
    // not to be confused with the plain property getter getKnx_mode().
    device.setKnx_mode(stored);
    QCOMPARE(device.getKnxMode(), expected);
}

void TestDeviceStore::flagArithmetic_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("allSet");
    QTest::addColumn<int>("withBits");
    QTest::addColumn<int>("withoutBits");
    // The columns are field, mask, whether all mask bits are set, the field with the mask added,
    // and the field with it taken out. For the next row, 5 is 101 and 6 is 110 in binary: 5 & 6 is
    // 4, so not all are set; adding gives 7 and removing gives 1.
    QTest::newRow("5 & 4") << 5 << 4 << true << 5 << 1;
    QTest::newRow("5 & 6") << 5 << 6 << false << 7 << 1;
    // An empty mask asks for no bit, so it counts as set, and neither adding nor removing it
    // changes the field.
    QTest::newRow("5 & 0") << 5 << 0 << true << 5 << 5;
    QTest::newRow("5 & 2") << 5 << 2 << false << 7 << 5;
    QTest::newRow("7 & 6") << 7 << 6 << true << 7 << 1;
    // The top bit makes the int negative. A check written as "field & mask is greater than 0"
    // would fail here, while comparing with the mask itself works.
    QTest::newRow("high bit") << int(0x80000000u) << int(0x80000000u) << true
                              << int(0x80000000u) << 0;
}

void TestDeviceStore::flagArithmetic()
{
    QFETCH(int, field);
    QFETCH(int, mask);
    QFETCH(bool, allSet);
    QFETCH(int, withBits);
    QFETCH(int, withoutBits);
    QCOMPARE(Device::hasFlagBits(field, mask), allSet);
    QCOMPARE(Device::setFlagBits(field, mask, true), withBits);
    QCOMPARE(Device::setFlagBits(field, mask, false), withoutBits);

    // The member function must agree with the static one, so the same row is run through a real
    // device.
    Device device;
    device.setFlags(field);
    QCOMPARE(device.getFlag(mask), allSet);
}

// The values differ from a new device's defaults, such as 3 against flags 1 and "kdrive" against
// "baos". A value equal to the default would be no change and would send no signal.
void TestDeviceStore::deviceWritesSignalOnChange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("name") << "name" << QVariant(QStringLiteral("Living"));
    QTest::newRow("serial") << "serial" << QVariant(QStringLiteral("0042"));
    QTest::newRow("flags") << "flags" << QVariant(3);
    QTest::newRow("index") << "index" << QVariant(QStringLiteral("4"));
    QTest::newRow("type") << "type" << QVariant(0);
    QTest::newRow("hostname") << "hostname" << QVariant(QStringLiteral("panel.local"));
    QTest::newRow("ipaddress") << "ipaddress" << QVariant(QStringLiteral("10.0.0.2"));
    QTest::newRow("knx_mode") << "knx_mode" << QVariant(QStringLiteral("kdrive"));
}

void TestDeviceStore::deviceWritesSignalOnChange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    Device device;
    const QMetaObject *mo = device.metaObject();
    // The notify signal is taken from the property's own declaration, so one test body serves all
    // rows and also proves that the property names the right signal.
    const QMetaProperty meta = mo->property(mo->indexOfProperty(property.toLatin1()));
    QSignalSpy spy(&device, meta.notifySignal());
    QSignalSpy pairedSpy(&device, &Device::pairedChanged);

    // Written twice on purpose: setProperty() succeeds both times, but the second write changes
    // nothing, so the spy must still hold a single signal.
    QVERIFY(device.setProperty(property.toLatin1(), value));
    QVERIFY(device.setProperty(property.toLatin1(), value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), value);
    QCOMPARE(device.property(property.toLatin1()), value);
    // Matters most for the index row: index 4 has no pairing file here, so the paired state stays
    // false and must not be announced.
    QCOMPARE(pairedSpy.count(), 0);
}

void TestDeviceStore::deviceCopy()
{
    // Declared before the devices on purpose. Locals are destroyed in reverse order, so both
    // children leave their parent before it goes; otherwise the owner would delete objects that
    // live on the stack.
    QObject owner;
    Device source(&owner);
    source.setName("A");
    source.setSerial("S");
    source.setFlags(6);
    source.setIndex("12");
    source.setType(0);
    source.setHostname("h");
    source.setIpaddress("1.2.3.4");
    source.setKnx_mode("kdrive");
    source.setPairingUserName("u");
    source.setPairingPassword("p");
    source.setPairingInstallationId("i");

    Device copy(source);
    QCOMPARE(copy.parent(), &owner);
    // Covers the eight stored properties in one comparison. The pairing values are not part of the
    // JSON, so they are compared one by one below.
    QCOMPARE(serializer.serializeObject(&copy), serializer.serializeObject(&source));
    QCOMPARE(copy.getPairingUserName(), QStringLiteral("u"));
    QCOMPARE(copy.getPairingPassword(), QStringLiteral("p"));
    QCOMPARE(copy.getPairingInstallationId(), QStringLiteral("i"));
    // Each device must have a model of its own. A pointer carried over by the copy would belong to
    // the source and die with it.
    QVERIFY(copy.createKnxModeModel() != source.createKnxModeModel());
}

void TestDeviceStore::knxModeModel()
{
    Device device;
    PrefModel *model = device.createKnxModeModel();
    QVERIFY(model);
    QCOMPARE(model->parent(), &device);
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->get(0)->entryTitle, QStringLiteral("FREE MODE"));
    QCOMPARE(model->get(0)->entrySubtitle, QStringLiteral("Programming without ETS"));
    QCOMPARE(model->get(0)->entryTarget, QStringLiteral("kdrive"));
    QCOMPARE(model->get(0)->permission, 32);
    QCOMPARE(model->get(1)->entryTitle, QStringLiteral("ETS MODE"));
    QCOMPARE(model->get(1)->entrySubtitle, QStringLiteral("Programming via ETS"));
    QCOMPARE(model->get(1)->entryTarget, QStringLiteral("baos"));
    QCOMPARE(model->get(1)->permission, 32);

    // A guarded pointer, which turns null once the element is destroyed and so can be tested after
    // the flush.
    QPointer<PrefModelElement> old = model->get(0);
    // A second call refills the same model instead of making another, so a view keeps its pointer.
    // The count stays at 2 because the old elements are replaced, not added to, and they are
    // released by deferred deletion.
    QCOMPARE(device.createKnxModeModel(), model);
    QCOMPARE(model->count(), 2);
    flushDeferredDeletes();
    QVERIFY(old.isNull());
}

// The first column selects the method to call and the second carries its argument, left invalid
// for methods that take none. Unknown modes give an empty label, but an unknown type still gives
// "Unknown".
void TestDeviceStore::labels_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("expected");
    QTest::newRow("type 0") << "type" << QVariant(0) << "KNX Ondrix";
    QTest::newRow("type -1") << "type" << QVariant(-1) << "Unknown";
    QTest::newRow("type 7") << "type" << QVariant(7) << "Unknown";
    QTest::newRow("mode ETS") << "modemode" << QVariant("baos") << "ETS";
    QTest::newRow("mode FREE") << "modemode" << QVariant("kdrive") << "FREE";
    QTest::newRow("mode empty") << "modemode" << QVariant("") << "";
    QTest::newRow("mode other") << "modemode" << QVariant("automatic") << "";
    QTest::newRow("knx free") << "knxmode" << QVariant("kdrive") << "FREE MODE";
    QTest::newRow("knx ETS") << "knxmode" << QVariant("baos") << "ETS MODE";
    QTest::newRow("knx empty") << "knxmode" << QVariant("") << "";
    QTest::newRow("demo ETS") << "demo" << QVariant("baos") << "1";
    QTest::newRow("demo free") << "demo" << QVariant("kdrive") << "0";
    // The result is an index written as text, so an unknown mode gives "0" like the free mode, not
    // an empty string.
    QTest::newRow("demo other") << "demo" << QVariant("x") << "0";
    QTest::newRow("connection local") << "connection" << QVariant(true) << "Local";
    QTest::newRow("connection cloud") << "connection" << QVariant(false) << "Cloud";
    QTest::newRow("no device") << "nodevice" << QVariant() << "None";
    QTest::newRow("paired tag") << "paired" << QVariant() << "PAIRED";
    QTest::newRow("default tag") << "default" << QVariant() << "DEFAULT";
    QTest::newRow("prog tag") << "prog" << QVariant() << "PROG";
}

void TestDeviceStore::labels()
{
    QFETCH(QString, function);
    QFETCH(QVariant, argument);
    QFETCH(QString, expected);

    Device device;
    DeviceStore store;
    QString text;
    // A function name that matches no branch ends up at the PROG tag, so a misspelled row fails on
    // its expected text.
    if (function == QLatin1String("type"))
        text = device.getLocalizedDeviceTypeName(argument.toInt());
    else if (function == QLatin1String("modemode"))
        text = store.getLocalizedKnxModeMode(argument.toString());
    else if (function == QLatin1String("knxmode"))
        text = store.getLocalizedKnxMode(argument.toString());
    else if (function == QLatin1String("demo"))
        text = store.getDemoIndex(argument.toString());
    else if (function == QLatin1String("connection"))
        text = store.getLocalizedConnectionMode(argument.toBool());
    else if (function == QLatin1String("nodevice"))
        text = store.getLocalizedLabelNoDevice();
    else if (function == QLatin1String("paired"))
        text = store.getLocalizedPairedTag();
    else if (function == QLatin1String("default"))
        text = store.getLocalizedDefaultTag();
    else
        text = store.getLocalizedProgTag();
    QCOMPARE(text, expected);
}

// The interface relies on the meta-object order of the signals.
void TestDeviceStore::signalOrder()
{
    const auto signalNames = [](const QMetaObject *mo) {
        QStringList found;
        // Starting at methodOffset() leaves out the signals inherited from QObject, so only those
        // declared in the class itself are compared.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            // Slots and invokable methods share this index range with the signals and have to be
            // filtered out.
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                found << QString::fromLatin1(mo->method(i).name());
        }
        return found;
    };
    QCOMPARE(signalNames(&Device::staticMetaObject),
             QStringList({"nameChanged", "serialChanged", "flagsChanged", "indexChanged", "typeChanged",
                          "hostnameChanged", "ipaddressChanged", "pairedChanged", "knx_modeChanged"}));
    // Only the first five positions are fixed for the store. Signals declared after them may be
    // added or moved without failing this test.
    QCOMPARE(signalNames(&DeviceStore::staticMetaObject).mid(0, 5),
             QStringList({"devicesChanged", "modelChanged", "default_deviceChanged",
                          "currentDeviceChanged", "currentKeyChanged"}));
}

void TestDeviceStore::configFolder()
{
    QCOMPARE(Device::configFolder(), confPath());
    QCOMPARE(Device::folderOfIndex("3"), confPath("3"));

    // An empty string does not mean an empty path: it drops the override, and the folder known to
    // Info applies again.
    Device::setConfigFolder(QString());
    QCOMPARE(Device::configFolder(), Info::getInstance()->getConfigFolder());
    QVERIFY(Device::configFolder().endsWith(QLatin1String("/conf/")));

    // A relative configuration folder gives no per-panel folder.
    Device::setConfigFolder(QStringLiteral("conf/"));
    QCOMPARE(Device::folderOfIndex("3"), QString());
}

void TestDeviceStore::addEditRemove()
{
    // What a save cut short left holds nothing of a panel's: emptied.
    QVERIFY(writeFile(confPath("1/favorites.json.trelmark-save-AbC123"), "{}"));

    DeviceStore store;
    QSignalSpy writeSpy(&store, &DeviceStore::writeDevicesRequested);
    // Watched across the whole test and expected to stay silent at the end. Adding, editing and
    // removing change the map without this signal; reading a whole map through the serializer does
    // send it.
    QSignalSpy devicesSpy(&store, &DeviceStore::devicesChanged);

    Device panelA;
    panelA.setName("Panel A");
    // The new key is returned and also written into the caller's device as its index, while the
    // store keeps a copy that it owns. The second argument makes the new device the default.
    QCOMPARE(store.request_add_object(&panelA, true), QStringLiteral("1"));
    QCOMPARE(panelA.getIndex(), QStringLiteral("1"));
    Device *storedA = store.getDevices().value("1");
    QVERIFY(storedA && storedA != &panelA);
    QCOMPARE(storedA->parent(), &store);
    QCOMPARE(storedA->getName(), QStringLiteral("Panel A"));
    QCOMPARE(storedA->getIndex(), QStringLiteral("1"));
    QCOMPARE(store.getDefault_device(), QStringLiteral("1"));
    QVERIFY(QFileInfo(confPath("1")).isDir());
    QVERIFY(QDir(confPath("1")).isEmpty());
    QCOMPARE(writeSpy.count(), 1);

    Device panelB;
    panelB.setName("Panel B");
    QCOMPARE(store.request_add_object(&panelB), QStringLiteral("2"));
    QVERIFY(QFileInfo(confPath("2")).isDir());
    // Gives folder 2 some content, so that the later removal has to delete recursively.
    QVERIFY(writeFile(confPath("2/favorites.json"), "{}"));

    // Editing stores a copy of the edited device; the caller keeps its own.
    QPointer<Device> oldB = store.getDevices().value("2");
    Device edited(*oldB);
    edited.setName("Panel B2");
    edited.setFlags(3);
    // The last argument says "not the default". Device 1 is the default, so it is unaffected.
    store.request_set_object("2", &edited, false);
    Device *storedB = store.getDevices().value("2");
    QVERIFY(storedB != &edited && storedB != oldB);
    QCOMPARE(storedB->getName(), QStringLiteral("Panel B2"));
    QCOMPARE(storedB->getFlags(), 3);
    QCOMPARE(store.getDefault_device(), QStringLiteral("1"));
    // One write request for each change so far: two additions and one edit.
    QCOMPARE(writeSpy.count(), 3);
    // The replaced device is deleted later, not at once, so a pointer fetched before the edit
    // stays usable until control returns to the event loop.
    flushDeferredDeletes();
    QVERIFY(oldB.isNull());

    // Removing deletes the entry and its whole folder, nothing else.
    store.request_remove_object("2");
    QVERIFY(!store.getDevices().contains("2"));
    QVERIFY(!QFileInfo::exists(confPath("2")));
    QVERIFY(QFileInfo(confPath("1")).isDir());
    QVERIFY(QFileInfo(confPath()).isDir());
    QCOMPARE(store.getDefault_device(), QStringLiteral("1"));
    QCOMPARE(writeSpy.count(), 4);

    // The freed number is handed out again.
    Device panelC;
    // Key 2 is free again in the map and its folder is gone from the disk. Both are needed, as a
    // folder with content would block the key.
    QCOMPARE(store.request_add_object(&panelC), QStringLiteral("2"));

    // Removing the default device also clears the default; no other device takes its place.
    store.request_remove_object("1");
    QCOMPARE(store.getDefault_device(), QString());
    QVERIFY(!QFileInfo::exists(confPath("1")));
    QCOMPARE(devicesSpy.count(), 0);
}

// A list that could not be read names no panel, but their folders stand: a
// new panel never gets a key whose folder holds something of a panel's,
// and what stands there is left as it is.
void TestDeviceStore::addKeepsOtherPanelsFolders_data()
{
    // What is placed at the path of folder 1 before the first device is added. The second column
    // is the key that device must get: 2 if the path is occupied, 1 if it holds nothing worth
    // keeping.
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("key");

    QTest::newRow("project") << "project" << "2";
    QTest::newRow("favourites only") << "favourites" << "2";
    QTest::newRow("a file of any name") << "stale" << "2";
    QTest::newRow("hidden file") << "hidden" << "2";
    QTest::newRow("empty sub-folder") << "subfolder" << "2";
    QTest::newRow("link to a folder") << "link" << "2";
    QTest::newRow("file in place of the folder") << "file" << "2";
    QTest::newRow("empty folder") << "empty" << "1";
    QTest::newRow("leftover of a save") << "leftover" << "1";
}

void TestDeviceStore::addKeepsOtherPanelsFolders()
{
    QFETCH(QString, made);
    QFETCH(QString, key);
    const QString folder = confPath("1");
    const QString outside = root->path() + QStringLiteral("/outside");
    // Made in every row, though only the link row points at it, so the final check on this file
    // can run unconditionally.
    QVERIFY(writeFile(outside + QStringLiteral("/keep.json"), "{}"));
    // Stays empty in rows that place no regular file, which skips the content comparison further
    // down.
    QString kept;
    if (made == QLatin1String("project"))
        kept = folder + QStringLiteral("/database_persistent.json");
    else if (made == QLatin1String("favourites"))
        kept = folder + QStringLiteral("/favorites.json");
    else if (made == QLatin1String("stale"))
        kept = folder + QStringLiteral("/stale.json");
    else if (made == QLatin1String("hidden"))
        kept = folder + QStringLiteral("/.notes");
    else if (made == QLatin1String("file"))
        kept = folder;
    if (!kept.isEmpty())
        QVERIFY(writeFile(kept, "[\"3\"]"));
    if (made == QLatin1String("subfolder"))
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/rooms")));
    if (made == QLatin1String("link"))
        QVERIFY(QFile::link(outside, folder));
    if (made == QLatin1String("empty"))
        QVERIFY(QDir().mkpath(folder));
    if (made == QLatin1String("leftover"))
        QVERIFY(writeFile(folder + QStringLiteral("/database_persistent.json.trelmark-save-Xy12Zw"), "{"));

    DeviceStore store;
    Device panel;
    panel.setName("New panel");
    if (key != QLatin1String("1"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Key 1 not given to a new device")));
    QCOMPARE(store.request_add_object(&panel), key);
    QCOMPARE(store.getDevices().value(key)->getIndex(), key);
    QVERIFY(QFileInfo(confPath(key)).isDir());
    if (key == QLatin1String("1")) {
        // Hidden and system entries are asked for explicitly, since the default filter of
        // isEmpty() would overlook a leftover dot file.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
        return;
    }
    QVERIFY(QDir(confPath(key)).isEmpty());
    if (!kept.isEmpty())
        QCOMPARE(readFile(kept), QByteArray("[\"3\"]"));
    if (made == QLatin1String("subfolder"))
        QVERIFY(QFileInfo(folder + QStringLiteral("/rooms")).isDir());
    // Both the link and its target must be unchanged: symLinkTarget() shows that the link still
    // stands, and the next check that nothing was deleted through it.
    if (made == QLatin1String("link"))
        QCOMPARE(QFileInfo(folder).symLinkTarget(), outside);
    QCOMPARE(readFile(outside + QStringLiteral("/keep.json")), QByteArray("{}"));

    // The next panel does not come back to it.
    Device second;
    // If the first device got 2, this one gets 3: folder 1 is still occupied and is passed over
    // again. In the two rows where key 1 was given, it gets 2.
    QCOMPARE(store.request_add_object(&second), QString::number(key.toInt() + 1));
}

void TestDeviceStore::defaultDevice_data()
{
    // The default before the edit, the flag passed with the edit of device 1, and the default
    // afterwards. Passing false clears the default only if it was device 1 itself; with default 2
    // it changes nothing.
    QTest::addColumn<QString>("initialDefault");
    QTest::addColumn<bool>("makeDefault");
    QTest::addColumn<QString>("expected");
    QTest::newRow("other default stays") << "2" << false << "2";
    QTest::newRow("own default cleared") << "1" << false << "";
    QTest::newRow("made default") << "2" << true << "1";
    QTest::newRow("stays default") << "1" << true << "1";
}

void TestDeviceStore::defaultDevice()
{
    QFETCH(QString, initialDefault);
    QFETCH(bool, makeDefault);
    QFETCH(QString, expected);

    DeviceStore store;
    Device device;
    // The same object can be added twice, because the store keeps copies; they end up under keys 1
    // and 2.
    store.request_add_object(&device);
    store.request_add_object(&device);
    store.setDefault_device(initialDefault);
    // Attached after the starting default is set, so it sees only what the edit does.
    QSignalSpy defaultSpy(&store, &DeviceStore::default_deviceChanged);

    Device edited(*store.getDevices().value("1"));
    store.request_set_object("1", &edited, makeDefault);
    QCOMPARE(store.getDefault_device(), expected);
    // The default may have changed, yet no signal is sent: request_set_object() updates it
    // silently. Code that shows the default cannot rely on default_deviceChanged after an edit.
    QCOMPARE(defaultSpy.count(), 0);
}

void TestDeviceStore::removeUnknownKey()
{
    DeviceStore store;
    Device device;
    store.request_add_object(&device);
    QSignalSpy writeSpy(&store, &DeviceStore::writeDevicesRequested);

    // A plain string is compared with the message in full, so the wording and spelling here must
    // match the program's exactly.
    QTest::ignoreMessage(QtWarningMsg, "Failed to remove device with id 9, not availabel in map");
    store.request_remove_object("9");
    QCOMPARE(writeSpy.count(), 0);
    QCOMPARE(store.getDevices().size(), 1);
    QVERIFY(QFileInfo(confPath("1")).isDir());
}

void TestDeviceStore::removeWithoutFolder()
{
    DeviceStore store;
    Device device;
    device.setName("N");
    device.setSerial("S");
    store.request_add_object(&device);
    // Takes the folder away behind the store's back. Removing the device must still drop the entry
    // and only report that no files were found.
    QVERIFY(QDir(confPath("1")).removeRecursively());

    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Successfully removed device N [SN:S] with id 1, "
                                                   "no files found in path %1")
                                        .arg(confPath("1"))));
    store.request_remove_object("1");
    QVERIFY(store.getDevices().isEmpty());
}

void TestDeviceStore::badIndexDeletesNothing_data()
{
    // Each index would lead somewhere harmful if simply appended to the configuration folder:
    // "../x" leaves it, an empty index names the folder itself, and ".." names its parent.
    QTest::addColumn<QString>("index");
    QTest::newRow("parent folder") << "../x";
    QTest::newRow("sub folder") << "1/2";
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "abc";
    QTest::newRow("dots") << "..";
    QTest::newRow("negative") << "-1";
    QTest::newRow("blank") << "1 ";
    QTest::newRow("absolute") << "/x";
    // An Arabic-Indic digit one. Unicode counts it as a digit, so a check that accepts any digit
    // character would let it through; it must be refused like letters.
    QTest::newRow("other digits") << QString::fromUtf8("\u0661");
}

void TestDeviceStore::badIndexDeletesNothing()
{
    QFETCH(QString, index);

    // Files placed where the bad indexes point: "../x" leads to the first, "/x" to the second,
    // "1/2" to the third, "abc" to the fourth and an empty index to the last. Deleting by such an
    // index would take one of them away.
    const QStringList sentinels{root->path() + QStringLiteral("/x/keep.json"), confPath("x/keep.json"),
                                confPath("1/2/keep.json"), confPath("abc/keep.json"),
                                confPath("keep.json")};
    for (const QString &path : sentinels)
        QVERIFY(writeFile(path, "{}"));

    DeviceStore store;
    // Key 7 is well-formed and only the index is bad. The entry has to come from JSON, as adding a
    // device would overwrite the index with its key.
    Device *device = storeDevice(store, "7", index);
    QVERIFY(device);
    // The bad index is stored unchanged. It is refused only when a folder is to be derived from
    // it.
    QCOMPARE(device->getIndex(), index);

    // The device's own folder work is refused.
    QVERIFY(!device->getPaired());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Not possible to remove the data for device"));
    device->removeData();
    // createFolder() clears old data before it creates the folder, so it reports two refusals and
    // both messages are expected.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Not possible to remove the data for device"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Connot create folder for device data"));
    device->createFolder();
    // All three credentials are filled in so that addPairing() gets past its check for missing
    // ones and reaches the check of the folder.
    device->setPairingUserName("u");
    device->setPairingPassword("p");
    device->setPairingInstallationId("i");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Not possible to create comunication file"));
    device->addPairing();
    QVERIFY(!device->getPaired());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No pairing file removed for device"));
    device->removePairing();

    // Removing the panel drops the entry and deletes no file.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Removed device Panel 7 \\[SN:SN7\\] with id 7, no files "
                                            "removed: invalid index"));
    // The entry is found by its key, the folder by the device's index. That is why the entry can
    // go while the files stay.
    store.request_remove_object("7");
    QVERIFY(!store.getDevices().contains("7"));
    for (const QString &path : sentinels)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    // The exact listing also proves that nothing was created, neither a folder for the bad index
    // nor a pairing file beside the sentinels.
    const QStringList written = QDir(confPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(written, QStringList({"1", "abc", "keep.json", "x"}));
}

// A per-panel folder that is a symbolic link is unlinked, never followed.
void TestDeviceStore::linkedFolderNotFollowed()
{
    const QString outside = root->path() + QStringLiteral("/outside");
    QVERIFY(writeFile(outside + QStringLiteral("/keep.json"), "{}"));

    DeviceStore store;
    Device *device = storeDevice(store, "5", "5");
    QVERIFY(device);
    // Linked only after the device is stored, so the store meets the link for the first time when
    // it removes the device.
    QVERIFY(QFile::link(outside, confPath("5")));

    store.request_remove_object("5");
    // isSymLink() looks at the link itself, while exists() would follow it and say nothing about
    // the link.
    QVERIFY(!QFileInfo(confPath("5")).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.json")));

    // A link that stands where a new panel's folder would go may lead to
    // another panel's files: it stays, and the panel gets a real folder of
    // its own.
    QVERIFY(QFile::link(outside, confPath("1")));
    Device fresh;
    // Key 1 is unused in the map, but the link occupies its path, so the key is skipped with this
    // warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Key 1 not given to a new device")));
    QCOMPARE(store.request_add_object(&fresh), QStringLiteral("2"));
    QVERIFY(QFileInfo(confPath("2")).isDir());
    QVERIFY(!QFileInfo(confPath("2")).isSymLink());
    QCOMPARE(QFileInfo(confPath("1")).symLinkTarget(), outside);
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.json")));
}

void TestDeviceStore::currentDevice()
{
    DeviceStore store;
    Device device;
    store.request_add_object(&device);
    QSignalSpy keySpy(&store, &DeviceStore::currentKeyChanged);

    // A key without a device is accepted. The current device is then null, both from the getter
    // and through the property.
    store.setCurrentKey("5");
    QCOMPARE(store.getCurrentDevice(), nullptr);
    QCOMPARE(store.property("currentDevice").value<Device *>(), nullptr);
    store.setCurrentKey("1");
    store.setCurrentKey("1");
    // Three calls give three signals, although the last one sets the same key again. Unlike the
    // setters of Device, this one does not compare with the old value.
    QCOMPARE(keySpy.count(), 3);
    QCOMPARE(store.getCurrentKey(), QStringLiteral("1"));
    QCOMPARE(store.getCurrentDevice(), store.getDevices().value("1"));
}

void TestDeviceStore::offlineProgFlag()
{
    DeviceStore store;
    Device device;
    device.setFlags(Device::DEVICE_FLAG_LOCAL_MODE | Device::DEVICE_FLAG_OFFLINE_PROG);
    // Made the default here so that the last check can see it cleared by the flag changes.
    const QString key = store.request_add_object(&device, true);
    QSignalSpy writeSpy(&store, &DeviceStore::writeDevicesRequested);

    // No current key is set yet, so there is no device to change and nothing to write.
    store.onProcessOfflineProgFlagChanged(true);
    QCOMPARE(writeSpy.count(), 0);

    // Written straight to the member, which sends no currentKeyChanged.
    store.currentKey = key;
    store.onProcessOfflineProgFlagChanged(true);
    // The process flag is bit 4: 3 | 4 gives 7, and taking it out again gives 3, so the two flags
    // set at the start survive both steps.
    QCOMPARE(store.getDevices().value(key)->getFlags(), 7);
    store.onProcessOfflineProgFlagChanged(false);
    QCOMPARE(store.getDevices().value(key)->getFlags(), 3);
    QCOMPARE(writeSpy.count(), 2);
    // Stored with "not default", as every save of a copy.
    QCOMPARE(store.getDefault_device(), QString());
}

void TestDeviceStore::pairingWritesFile()
{
    Device device;
    device.setIndex("3");
    // The device stands alone here, with no store to create its folder, so the test makes it.
    QVERIFY(QDir().mkpath(confPath("3")));
    QSignalSpy pairedSpy(&device, &Device::pairedChanged);

    QVERIFY(!device.getPaired());
    QCOMPARE(pairedSpy.count(), 0);

    device.setPairingUserName("user");
    device.setPairingPassword("secret");
    device.setPairingInstallationId("inst-1");
    device.addPairing();

    QCOMPARE(pairedSpy.count(), 1);
    QCOMPARE(pairedSpy.at(0).at(0).toBool(), true);
    QVERIFY(device.getPaired());
    // Once the credentials are in the file, the device forgets them; they are not kept in memory
    // as well.
    QVERIFY(device.getPairingUserName().isEmpty());
    QVERIFY(device.getPairingPassword().isEmpty());
    QVERIFY(device.getPairingInstallationId().isEmpty());

    const QByteArray text = readFile(confPath("3/comunication.json"));
    // A line break followed by four blanks and a quote shows that the file is written indented,
    // not on one line.
    QVERIFY(text.contains("\n    \""));
    const QJsonObject file = parseObject(text);
    const QJsonObject global = file.value("global").toObject();
    QCOMPARE(global.value("port").toInt(), 8883);
    QCOMPARE(global.value("interval").toInt(), 3);
    QCOMPARE(global.value("autoconnect").toBool(), true);
    QCOMPARE(global.value("logging").toBool(), false);
    // Compared as a JSON value because toString() gives an empty text for a missing key too. This
    // way the key has to be present.
    QCOMPARE(global.value("host"), QJsonValue(""));
    QCOMPARE(global.value("installation_id").toString(), QStringLiteral("inst-1"));
    const QJsonObject connect = file.value("connect").toObject();
    QCOMPARE(connect.value("keepalive").toInt(), 30);
    QCOMPARE(connect.value("cleansession").toBool(), true);
    QCOMPARE(connect.value("username").toString(), QStringLiteral("user"));
    QCOMPARE(connect.value("password").toString(), QStringLiteral("secret"));
    const QJsonObject security = file.value("security").toObject();
    QCOMPARE(security.value("tls_enable").toBool(), true);
    QCOMPARE(security.value("tls_insecure").toBool(), false);
    // The certificate file lies in the shared configuration folder, not in the panel's own folder
    // 3.
    QCOMPARE(security.value("ca_file").toString(), confPath("CAs.pem"));
    // Credentials: readable by their owner alone.
    QCOMPARE(QFileInfo(confPath("3/comunication.json")).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // Here a missing key and an empty text both pass, since toString() does not tell them apart.
    QCOMPARE(security.value("client_key_file").toString(), QString());
    QCOMPARE(security.value("client_cert_file").toString(), QString());
}

void TestDeviceStore::pairingNeedsAllCredentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("installation");
    QTest::newRow("no user") << "" << "p" << "i";
    QTest::newRow("no password") << "u" << "" << "i";
    QTest::newRow("no installation") << "u" << "p" << "";
}

void TestDeviceStore::pairingNeedsAllCredentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, installation);

    // A pairing file that already exists must survive an incomplete request byte for byte, so the
    // comparison uses the raw text, not the parsed JSON.
    const QByteArray existing = R"({"connect": {"username": "old", "password": "old"},
                                    "global": {"installation_id": "old"}})";
    QVERIFY(writeFile(confPath("3/comunication.json"), existing));
    Device device;
    device.setIndex("3");
    device.setPairingUserName(user);
    device.setPairingPassword(password);
    device.setPairingInstallationId(installation);

    device.addPairing();
    QCOMPARE(readFile(confPath("3/comunication.json")), existing);
    // The entered values are kept when nothing was written, in contrast to a successful
    // addPairing(), which clears them.
    QCOMPARE(device.getPairingUserName(), user);
    QCOMPARE(device.getPairingPassword(), password);
    QCOMPARE(device.getPairingInstallationId(), installation);
}

void TestDeviceStore::pairingFileChecks_data()
{
    // Next to the paired state, the last column tells whether the file survives the check. A
    // well-formed file with a missing or empty credential is deleted. One that cannot be parsed or
    // has the wrong structure stays in place and causes a warning.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<bool>("kept");
    QTest::newRow("complete") << QByteArray(R"({"connect": {"username": "u", "password": "p"},
        "global": {"installation_id": "i"}})") << true << true;
    QTest::newRow("empty password") << QByteArray(R"({"connect": {"username": "u", "password": ""},
        "global": {"installation_id": "i"}})") << false << false;
    QTest::newRow("no installation") << QByteArray(R"({"connect": {"username": "u", "password": "p"}})")
                                     << false << false;
    // Reading stops at the first NUL byte, so the garbage behind a complete document does no harm
    // and the device counts as paired.
    QTest::newRow("complete up to NUL") << QByteArray(R"({"connect": {"username": "u", "password": "p"},
        "global": {"installation_id": "i"}})").append('\0').append("garbage")
                                        << true << true;
    QTest::newRow("broken JSON kept") << QByteArray(R"({"connect": )") << false << true;
    QTest::newRow("array kept") << QByteArray("[]") << false << true;
    QTest::newRow("wrong section type kept") << QByteArray(R"({"connect": 5})") << false << true;
}

void TestDeviceStore::pairingFileChecks()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, paired);
    QFETCH(bool, kept);

    const QString path = confPath("3/comunication.json");
    Device device;
    // The index is set before the file exists, because setting it already looks at the paired
    // state. The file appears afterwards, so getPaired() has to read the disk when it is called.
    device.setIndex("3");
    QVERIFY(writeFile(path, content));
    // Only files that are kept as unreadable are announced. The rows whose file is deleted expect
    // no message.
    if (!paired && kept)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Pairing file .* the device counts as not paired"));
    // This call may delete the file, so the existence check has to follow it.
    QCOMPARE(device.getPaired(), paired);
    QCOMPARE(QFileInfo::exists(path), kept);
}

void TestDeviceStore::removePairing()
{
    Device device;
    device.setIndex("3");
    QVERIFY(QDir().mkpath(confPath("3")));
    QSignalSpy pairedSpy(&device, &Device::pairedChanged);

    device.setPairingUserName("u");
    // With no pairing file the state does not change, so no signal is sent, but the credentials
    // held in memory are cleared all the same.
    device.removePairing();
    QVERIFY(device.getPairingUserName().isEmpty());
    QCOMPARE(pairedSpy.count(), 0);

    device.setPairingUserName("u");
    device.setPairingPassword("p");
    device.setPairingInstallationId("i");
    device.addPairing();
    QCOMPARE(pairedSpy.count(), 1);
    device.removePairing();
    QCOMPARE(pairedSpy.count(), 2);
    // The second signal carries the new state: true came from adding, false from removing.
    QCOMPARE(pairedSpy.at(1).at(0).toBool(), false);
    QVERIFY(!QFileInfo::exists(confPath("3/comunication.json")));
}

void TestDeviceStore::pairingFollowsIndex()
{
    // The file is there before the index is set. The index alone then decides the state: moving to
    // 4 finds the file and reports true, moving to 5 finds none and reports false.
    QVERIFY(writeFile(confPath("4/comunication.json"),
                      R"({"connect": {"username": "u", "password": "p"}, "global": {"installation_id": "i"}})"));
    Device device;
    QSignalSpy pairedSpy(&device, &Device::pairedChanged);
    device.setIndex("4");
    QCOMPARE(pairedSpy.count(), 1);
    QCOMPARE(pairedSpy.at(0).at(0).toBool(), true);
    device.setIndex("5");
    QCOMPARE(pairedSpy.count(), 2);
    QCOMPARE(pairedSpy.at(1).at(0).toBool(), false);
}

void TestDeviceStore::storePairing()
{
    DeviceStore store;
    Device device;
    device.setPairingUserName("u");
    device.setPairingPassword("p");
    device.setPairingInstallationId("i");
    // Adding copies the credentials along with the device, so the stored copy can be paired by its
    // key without being given them again.
    const QString key = store.request_add_object(&device);

    store.request_set_pairing(key, true);
    QVERIFY(QFileInfo::exists(confPath(key + "/comunication.json")));
    QVERIFY(store.getDevices().value(key)->getPaired());

    store.request_set_pairing(key, false);
    QVERIFY(!QFileInfo::exists(confPath(key + "/comunication.json")));
    QVERIFY(!store.getDevices().value(key)->getPaired());
}

void TestDeviceStore::storePairingUnknownKey_data()
{
    QTest::addColumn<bool>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("add") << true << "Failed to add pairing for device with id 8, not availabel in map";
    QTest::newRow("remove") << false << "Failed to remove pairing for device with id 8, not availabel in map";
}

void TestDeviceStore::storePairingUnknownKey()
{
    QFETCH(bool, value);
    QFETCH(QString, message);
    DeviceStore store;
    // The expected message is the whole test: it fails if the warning does not come, and a lookup
    // without a null check would crash here.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    store.request_set_pairing("8", value);
}

void TestDeviceStore::storeRoundTrip()
{
    DeviceStore store;
    Device a;
    a.setName("A");
    a.setSerial("0001");
    a.setType(0);
    a.setHostname("a.local");
    a.setIpaddress("10.0.0.1");
    a.setKnx_mode("kdrive");
    Device b;
    b.setName("B");
    b.setFlags(7);
    store.request_add_object(&a);
    store.request_add_object(&b, true);

    QString error;
    const QJsonObject json = serializer.serializeObject(&store, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // No sorting is needed, as QJsonObject returns its keys in order. The list also shows that the
    // current key is not saved.
    QStringList keys = json.keys();
    QCOMPARE(keys, QStringList({"default_device", "devices"}));
    QCOMPARE(json.value("default_device").toString(), QStringLiteral("2"));
    const QJsonObject devices = json.value("devices").toObject();
    QCOMPARE(devices.keys(), QStringList({"1", "2"}));
    // Flags and index were never set on this device: 1 is the default for flags, and the index was
    // assigned when it was added.
    QCOMPARE(devices.value("1").toObject(),
             QJsonObject({{"name", "A"}, {"serial", "0001"}, {"flags", 1}, {"index", "1"}, {"type", 0},
                          {"hostname", "a.local"}, {"ipaddress", "10.0.0.1"}, {"knx_mode", "kdrive"}}));

    DeviceStore read;
    QSignalSpy devicesSpy(&read, &DeviceStore::devicesChanged);
    QVERIFY2(serializer.deserializeInto(json, &read, &error), qPrintable(error));
    // One signal for the whole map, not one for each device.
    QCOMPARE(devicesSpy.count(), 1);
    QCOMPARE(read.getDevices().size(), 2);
    for (Device *device : read.getDevices())
        QCOMPARE(device->parent(), &read);
    QCOMPARE(serializer.serializeObject(&read), json);

    // Here the serializer makes the store itself. It is given no parent, so the test takes
    // ownership.
    std::unique_ptr<DeviceStore> made(serializer.deserialize<DeviceStore *>(json, nullptr, &error));
    QVERIFY2(made, qPrintable(error));
    QCOMPARE(serializer.serializeObject(made.get()), json);
}

void TestDeviceStore::malformedDevicesLeaveStore_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("text for flags") << QByteArray(R"({"devices": {"1": {"flags": "x"}}})");
    QTest::newRow("array for map") << QByteArray(R"({"devices": []})");
    QTest::newRow("number for device") << QByteArray(R"({"devices": {"1": 5}})");
    QTest::newRow("number for default") << QByteArray(R"({"default_device": 3})");
    // The devices are valid and the error sits in the other key. Nothing may be applied until
    // everything has been read, or the store would end up with new devices and the old default.
    QTest::newRow("good devices, bad default")
        << QByteArray(R"({"devices": {"1": {"name": "new"}}, "default_device": []})");
}

void TestDeviceStore::malformedDevicesLeaveStore()
{
    QFETCH(QByteArray, json);

    DeviceStore store;
    Device device;
    device.setName("kept");
    store.request_add_object(&device, true);
    // The map holds pointers, so the later comparison demands the very same objects and not merely
    // devices with equal content.
    const device_map before = store.getDevices();
    const QJsonObject snapshot = serializer.serializeObject(&store);
    QSignalSpy devicesSpy(&store, &DeviceStore::devicesChanged);

    QString error;
    QVERIFY(!serializer.deserializeInto(parseObject(json), &store, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(store.getDevices(), before);
    QCOMPARE(serializer.serializeObject(&store), snapshot);
    QCOMPARE(devicesSpy.count(), 0);
    // Devices made before the error was met must be gone too. Any left over would show up here as
    // further children of the store.
    QCOMPARE(store.findChildren<Device *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void TestDeviceStore::nullDeviceEntryIgnored()
{
    DeviceStore store;
    // A null entry is skipped with a warning and the rest is read. That differs from a wrong type
    // such as a number, which rejects the whole input.
    QTest::ignoreMessage(QtWarningMsg, "Device entry 2 without a device ignored");
    QString error;
    QVERIFY2(serializer.deserializeInto(parseObject(R"({"devices": {"1": {"index": "1"}, "2": null}})"),
                                        &store, &error),
             qPrintable(error));
    QCOMPARE(store.getDevices().keys(), QStringList({"1"}));
}

// Creates a QCoreApplication, so the tests need no display. The moc file is included below because
// the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestDeviceStore)
#include "tst_device_store.moc"
