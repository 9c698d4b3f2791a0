// A terminal project made for the tests (every suffix of the tables, every
// element row, two floors) converted through the database manager and
// loaded the normal road: a restore into NetMan's offline panel database on
// a network thread of its own, back through the status road into the
// element store. Also the external-file slot and the product's refusal.
#include "ConvTerminal.h"
#include "DbMan.h"
#include "DemoProject.h"
#include "ElementStore.h"
#include "Info.h"
#include "NetMan.h"
#include "QueuedWork.h"
#include "Theme.h"
#include "classlogs.h"
#include "database_t.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>

namespace {

// QFINDTESTDATA returns an empty string when the file is not found; initTestCase() checks for that
// once, so the other slots use the path unchecked.
QString fixture()
{
    return QFINDTESTDATA("data/terminal/project.xml");
}

// Follows one key per path entry. A missing key gives an undefined value whose toObject() is
// empty, so a wrong path ends in an empty object, not in a crash.
QJsonObject objectAt(const QJsonObject &root, const QStringList &path)
{
    QJsonValue value = root;
    for (const QString &name : path)
        value = value.toObject().value(name);
    return value.toObject();
}

// Keeps the array's order, which the page stack checks rely on. A value that is no array gives an
// empty list, and an entry that is no string gives an empty text.
QStringList texts(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &entry : value.toArray())
        list.append(entry.toString());
    return list;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they depend on it: convertFixture()
// fills the data that loadsThroughRestore() sends to the panel, and externalFile() and
// productRefuses() go on with the same database manager.
class tst_TerminalImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void convertFixture();
    void loadsThroughRestore();
    void externalFile();
    void productRefuses();

private:
    void onNetworkThread(const std::function<void()> &function);
    void settle();
    QJsonObject persistentJson() const;

    DbMan *db = nullptr;
    NetMan *net = nullptr;
    // Runs the event loop for net. It must be running for every onNetworkThread() call and be
    // finished before this object is destroyed.
    QThread network;
    // Holds the configuration folder of the whole run; it is removed together with the test
    // object.
    QTemporaryDir root;
    // Result of convertFixture(), kept as the reference that the panel's data is compared with
    // after the restore.
    QJsonObject converted;
};

void tst_TerminalImport::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QVERIFY(!fixture().isEmpty());
    // Must be on before a converter is created: with support off, a new converter already carries
    // an error code, as productRefuses() shows.
    ConvTerminal::setTerminalSupport(true);

    QVERIFY(root.isValid());
    QString error;
    QVERIFY2(DemoProject::writeFiles(root.path() + QStringLiteral("/conf/1"), &error), qPrintable(error));
    db = DbMan::getInstance();
    net = NetMan::getInstance();
    network.setObjectName(QStringLiteral("network"));
    // An object can only be pushed away from the thread it lives in, so this is called here on the
    // main thread, before anything is queued to net.
    net->moveToThread(&network);
    network.start();
    // The project files were written to conf/1, so folder and index together must name that place.
    // This path ends in a slash, while the one handed to initialize() does not.
    db->configFolderPath = root.path() + QStringLiteral("/conf/");
    db->projectIndex = QStringLiteral("1");
    db->readUserPref();
    db->readDevices();
    db->getDevice_store()->setCurrentKey(QStringLiteral("1"));
    const QString folder = root.path() + QStringLiteral("/conf");
    // Run on the network thread so that QObjects made inside initialize() belong to it. The call
    // blocks, so net->database can be checked right after.
    onNetworkThread([this, folder] {
        net->initialize(NetMan::NET_MAN_MODE_OFFLINE, false, QStringLiteral("1"), folder, false, QString(), false,
                        QString());
    });
    QVERIFY(net->database);
    db->createDatabase();
    QVERIFY(db->isNetManConnected());
    settle();
}

void tst_TerminalImport::cleanupTestCase()
{
    // Switches back what initTestCase() switched on, then takes things down from the main thread's
    // side before net is uninitialized.
    ConvTerminal::setTerminalSupport(false);
    db->destroyTerminalConverter();
    db->resetDatabase();
    // Only net's own thread may move it away, so the move back to the test's thread happens inside
    // the call. The event loop must still run for this, hence quit() and wait() come last.
    onNetworkThread([this] {
        net->uninitialize(true);
        net->moveToThread(thread());
    });
    network.quit();
    network.wait();
}

// Runs the function in the thread net lives in and returns when it has ended, so captured locals
// stay valid. Calling it while net lives in the caller's own thread would deadlock, so it is
// usable only between the two moveToThread() calls.
void tst_TerminalImport::onNetworkThread(const std::function<void()> &function)
{
    QMetaObject::invokeMethod(net, function, Qt::BlockingQueuedConnection);
}

// Lets queued work on both threads run (three times back and forth) and
// waits for the end of a consistency check.
void tst_TerminalImport::settle()
{
    QVERIFY(QueuedWork::roundTrip(net, 3));
    QTRY_VERIFY_WITH_TIMEOUT(!db->isConsistencyInRun(), 10000);
}

// Reads the panel's data from the main thread, so the data lock is held until the return value is
// made. The caller gets its own object and needs no lock.
QJsonObject tst_TerminalImport::persistentJson() const
{
    database::persistent::persistent_t *persistent = net->database->getPersistent();
    QMutexLocker lock(persistent->dataLock());
    return persistent->getJdata();
}

// The page's road: a floor question, both floors, the database.
void tst_TerminalImport::convertFixture()
{
    // The spy exists before the call because the signal is expected during
    // createTerminalConverter() itself.
    QSignalSpy changed(db, &DbMan::cterminalChanged);
    ConvTerminal *converter = db->createTerminalConverter(fixture());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(db->getCterminal(), converter);
    QCOMPARE(converter->parent(), db);
    QCOMPARE(converter->getErrorCode(), 0);

    QSignalSpy progress(converter, &ConvTerminal::progress);
    // The first convert() stops at the floor question; setFloorSel() answers it with indexes into
    // getFloors(), here 0 for EG and 1 for OG, and the second convert() finishes. Each call
    // reports progress once, hence the count of 2.
    converter->convert();
    QCOMPARE(progress.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_FLOOR_SELECTION));
    QCOMPARE(converter->getProjects(), QStringList({QStringLiteral("Haus Weiß")}));
    QCOMPARE(converter->getFloors(), QStringList({"EG", "OG"}));
    converter->setFloorSel({0, 1});
    converter->convert();
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.last().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_DONE));
    converted = converter->getConvertedData();

    const QJsonObject elements = objectAt(converted, {"elements", "objects_list"});
    const QJsonObject items = objectAt(converted, {"items", "objects_list"});
    // Rooms and their elements, keys shared in document order.
    QCOMPARE(texts(objectAt(converted, {"elements", "page_stack"}).value("0")), QStringList({"1", "5", "12", "9"}));
    QStringList rooms;
    // Text order puts "12" before "9" because '1' sorts before '9', so OG.Office (12) comes ahead
    // of OG.Bath (9) although its key is the higher number.
    for (const QString &key : texts(objectAt(converted, {"elements", "page_stack"}).value("0")))
        rooms.append(elements.value(key).toObject().value("name").toString());
    // A floor's rooms follow in the text order of their keys.
    QCOMPARE(rooms, QStringList({"EG.Kitchen", "EG.Living", "OG.Office", "OG.Bath"}));
    // Rooms and elements draw from one run of keys: room 1 has 2 to 4, room 5 has 6 to 8, room 9
    // has 10 and 11, room 12 has 13. A new element in the fixture shifts every later key.
    QCOMPARE(texts(elements.value("1").toObject().value("element_list")), QStringList({"2", "3", "4"}));
    QCOMPARE(texts(elements.value("5").toObject().value("element_list")), QStringList({"6", "7", "8"}));
    QCOMPARE(texts(elements.value("9").toObject().value("element_list")), QStringList({"10", "11"}));
    // The radio and the unknown function give datapoints only.
    QCOMPARE(texts(elements.value("12").toObject().value("element_list")), QStringList({"13"}));

    const auto element = [&](const char *key) { return elements.value(key).toObject(); };
    // Goes from element to item in two steps: function_map gives the item's key for a function
    // name, and that key is looked up in the items. An unbound function ends in an empty object,
    // so a comparison with a real address fails.
    const auto boundTo = [&](const char *key, const char *function) {
        const QString item = element(key).value("function_map").toObject().value(function).toString();
        return items.value(item).toObject();
    };
    QCOMPARE(element("2").value("type").toInt(), 1);
    QCOMPARE(boundTo("2", "onoff").value("feedback").toString(), QStringLiteral("1/0/2"));
    QCOMPARE(boundTo("2", "dimming").value("status").toString(), QStringLiteral("1/0/4"));
    QCOMPARE(boundTo("2", "onoff").value("name").toString(), QStringLiteral("EG.Ceiling-switch"));
    QCOMPARE(element("2").value("description").toString(), QStringLiteral("EG"));
    QCOMPARE(element("3").value("element_type").toInt(), 13);
    QCOMPARE(boundTo("3", "onoff").value("command").toString(), QStringLiteral("1/0/7"));
    QCOMPARE(element("4").value("element_type").toInt(), 1);
    QCOMPARE(element("6").value("type").toInt(), 4);
    // QJsonObject::keys() is sorted, so the expected names must be listed alphabetically, here and
    // in the checks below.
    QCOMPARE(element("6").value("function_map").toObject().keys(),
             QStringList({"lam_position", "position", "updown", "updown_step"}));
    QCOMPARE(element("7").value("type").toInt(), 3);
    QCOMPARE(element("8").value("type").toInt(), 2);
    // The flags are held as a signed 32-bit number: 0xE0000003 is 3758096387 unsigned and
    // -536870909 as qint32. The unsigned value would not fit an int, and toInt() would give 0 for
    // it.
    QCOMPARE(element("8").value("flags").toInt(), qint32(0xE0000003));
    QCOMPARE(element("8").value("function_map").toObject().keys(),
             QStringList({"color_rgb", "color_white", "dimming", "onoff"}));
    // The %s is part of the name and must come through unexpanded, and the ß must survive the
    // file's encoding.
    QCOMPARE(boundTo("8", "color_white").value("description").toString(), QStringLiteral("Strip=%s_weiß"));
    QVERIFY(!boundTo("8", "color_white").value("status").toString().isEmpty());
    QCOMPARE(element("10").value("type").toInt(), 5);
    QCOMPARE(element("10").value("flags").toInt(), 0x1C00003);
    QCOMPARE(element("10").value("opm_type").toInt(), 2);
    QCOMPARE(element("10").value("function_map").toObject().keys(),
             QStringList({"operation_mode", "setpoint_calc", "setpoint_offset", "setpoint_shared", "temperature"}));
    // Element 10 has bits 22, 23 and 24 set above the low two; here only bit 23 remains of them.
    QCOMPARE(element("11").value("flags").toInt(), 0x800003);
    QCOMPARE(element("13").value("element_type").toInt(), 5);
    QCOMPARE(element("13").value("flags").toInt(), 0x23);
    QCOMPARE(element("13").value("function_map").toObject().keys(),
             QStringList({"dimming", "onoff", "temperature"}));

    // Every pair merged, the ignored address dropped, the dotted name whole.
    int merged = 0;
    QStringList descriptions;
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        descriptions.append(item.value("description").toString());
        // An item with a status address counts as a merged pair, and its feedback must hold the
        // same address. Of the 43 items 21 are such pairs, the other 22 have no status.
        if (!item.value("status").toString().isEmpty()) {
            ++merged;
            QCOMPARE(item.value("feedback").toString(), item.value("status").toString());
        }
        QCOMPARE(item.value("id_driver").toString(), QStringLiteral("drivers/driver_knx/bus/1"));
    }
    QCOMPARE(merged, 21);
    QVERIFY(!descriptions.contains(QStringLiteral("Ceiling=call")));
    QVERIFY(descriptions.contains(QStringLiteral("Door.Main=ea")));
    QVERIFY(descriptions.contains(QStringLiteral("Strip=%s_weiß")));
    QCOMPARE(items.size(), 43);
}

// The converted database goes to the panel as a restore and comes back as
// the panel's own: the records as converted, the rooms in the element store.
void tst_TerminalImport::loadsThroughRestore()
{
    // Needs the result of convertFixture(); run alone, this slot stops here.
    QVERIFY(!converted.isEmpty());
    QSignalSpy status(db, &DbMan::backupRestoreStatusChanged);
    QSignalSpy error(db, &DbMan::dbError);
    QSignalSpy reload(net, &NetMan::reloadDb);
    db->restore_database_from_object(converted);
    // Checked before settle(), so the restore must have reported DONE without an error by the time
    // the call returns.
    QCOMPARE(error.count(), 0);
    QCOMPARE(status.last().first().toInt(), int(DbMan::DBMAN_RESTORE_STATUS_DONE));
    settle();

    // The panel reports a new database: the converted one.
    QTRY_VERIFY(reload.count() > 0);
    const QJsonObject panel = persistentJson();
    // Compares chosen subtrees, not the whole document, so the panel may differ from the converted
    // data elsewhere.
    QCOMPARE(objectAt(panel, {"items", "objects_list"}), objectAt(converted, {"items", "objects_list"}));
    QCOMPARE(objectAt(panel, {"elements", "objects_list"}), objectAt(converted, {"elements", "objects_list"}));
    QCOMPARE(objectAt(panel, {"drivers", "driver_knx", "bus"}), objectAt(converted, {"drivers", "driver_knx", "bus"}));
    QCOMPARE(texts(objectAt(panel, {"elements", "page_stack"}).value("0")), QStringList({"1", "5", "12", "9"}));

    // The application core rebuilds the stores from it (as its reload does).
    db->createDatabase();
    settle();

    ElementStore *store = db->getElement_store();
    QTRY_VERIFY(store->getRoom(QStringLiteral("9")));
    QCOMPARE(store->getRoom(QStringLiteral("9"))->getName(), QStringLiteral("OG.Bath"));
    QVERIFY(store->getElement(QStringLiteral("10")));
    // The same 5 that convertFixture() saw as the type of element 10 in the JSON.
    QCOMPARE(store->getElement(QStringLiteral("10"))->getTypeIndex(), 5);
    QCOMPARE(store->getPage_stack().value(QStringLiteral("0")), QStringList({"1", "5", "12", "9"}));
}

// A file handed in from outside is copied and converted at once: the
// progress asks for the floors of the copy.
void tst_TerminalImport::externalFile()
{
    db->theme = Theme::getInstance();
    // The import depends on the current user's permission: 0x8000 lets it start, while the 3 set
    // further down has that bit clear and is refused.
    db->theme->setCurrentUserPermission(QStringLiteral("99"), 0x8000);
    QSignalSpy changed(db, &DbMan::cterminalChanged);
    QSignalSpy error(db, &DbMan::dbError);
    // A QPointer turns null when its object is deleted, so the later check can tell that the old
    // converter is gone without touching freed memory.
    const QPointer<ConvTerminal> before = db->getCterminal();
    db->onImportExternalTerminal(fixture());
    QCOMPARE(error.count(), 0);
    // Replacing the converter is announced once, not once for the removal and once for the new
    // one.
    QCOMPARE(changed.count(), 1);
    ConvTerminal *converter = db->getCterminal();
    QVERIFY(converter);
    QVERIFY(!before); // the earlier converter was deleted at once
    QCOMPARE(converter->getErrorCode(), 0);
    QCOMPARE(converter->getFloors(), QStringList({"EG", "OG"}));
    const QStringList copies = QDir(db->getPersistentDbToFilePath()).entryList({QStringLiteral("project*.xml")});
    QCOMPARE(copies.size(), 1);

    // Without administrator rights nothing starts.
    db->theme->setCurrentUserPermission(QStringLiteral("0"), 3);
    db->onImportExternalTerminal(fixture());
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.last().at(1).toInt(), int(DbMan::DBMAN_ERROR_EXTERNAL_FILE_IMPORT_NO_AUTH));
    // A refused import leaves the current converter in place.
    QCOMPARE(db->getCterminal(), converter);

    // Here the deletion is left to the event loop: getCterminal() is null at once, but wait()
    // counts only a signal that arrives while it waits, so the object must still exist until then.
    QSignalSpy gone(converter, &QObject::destroyed);
    db->destroyTerminalConverter();
    QCOMPARE(db->getCterminal(), nullptr);
    QCOMPARE(changed.count(), 2);
    QVERIFY(gone.wait(TestTime::scaled(2000)));
    // The theme is set for this slot only.
    db->theme = nullptr;
}

// The product ships with terminal import off: the converter says so and
// never converts.
void tst_TerminalImport::productRefuses()
{
    ConvTerminal::setTerminalSupport(false);
    QCOMPARE(Info::getAppTerminalSupport(), false);
    // A converter is created even with support off; the refusal shows in its error code before
    // convert() is called.
    ConvTerminal *converter = db->createTerminalConverter(fixture());
    QCOMPARE(converter->getErrorCode(), int(ConvTerminal::CONV_TERMINAL_ERR_NOT_SUPPORTED));
    QCOMPARE(converter->getLocalizedErrorMsg(converter->getErrorCode()),
             QStringLiteral("Terminal import not supported"));
    QSignalSpy progress(converter, &ConvTerminal::progress);
    // Ends in a single failure report without asking for floors, and the converted data stays
    // empty.
    converter->convert();
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().first().toInt(), int(ConvTerminal::CONV_TERMINAL_PROGRESS_CONVERSION_FAILED));
    QVERIFY(converter->getConvertedData().isEmpty());
    // Puts back the setting of initTestCase(); the converter made here is removed in
    // cleanupTestCase().
    ConvTerminal::setTerminalSupport(true);
}

// Supplies main() with an application object and event loop. The moc file is included below
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(tst_TerminalImport)
#include "tst_terminal_import.moc"
