// The database manager's local configuration files: defaults, round trips,
// file form, the per-panel and demo folders, known panels with their
// folders, and the rules for files that cannot be read.
#include "DbMan.h"
#include "Device.h"
#include "DeviceStore.h"
#include "EtsImportRule.h"
#include "EtsInfo.h"
#include "Favorites.h"
#include "Info.h"
#include "NetMan.h"
#include "UserPref.h"
#include "VersionInfo.h"
#include "VersionStore.h"
#include "classlogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using mutation_t = std::function<void(DbMan *)>;

// Creates the parent folders first, so a test can name a path below a configuration folder that
// does not exist yet. Returns true only if the open succeeds and the full length is accepted;
// empty content counts as success and leaves an empty file.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so tests that
// must tell the two apart use QFileInfo::exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text that is no JSON object ends as an empty object here, so a failed read shows up as missing
// keys in the caller's comparison.
QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// Objects released with deleteLater are destroyed only when an event loop handles the event, and
// the test functions run none. Sending the pending events by hand lets a test check at once that a
// replaced object is gone.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The default depends on how the application is set up, so it is worked out here. The switch mode
// wins over the BAOS mode: with both set the result is the free mode, and only BAOS without switch
// gives the ETS mode.
QString expectedDemoKnxMode()
{
    if (Info::getAppKnxSwitchMode())
        return DeviceStore::getFreeModeString();
    return Info::getAppKnxBaosMode() ? DeviceStore::getEtsModeString() : DeviceStore::getFreeModeString();
}

} // namespace

// Needed so that addColumn and QFETCH can carry a function as test data. It has to stand at global
// scope, after the alias is known.
Q_DECLARE_METATYPE(mutation_t)

class TestDbManConfig : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these by name: initTestCase runs once before the tests, init and cleanup run
    // around every data row. If initTestCase fails, no test function runs, so none of them sees a
    // null db.
    void initTestCase();
    void init();
    void cleanup();

    void firstStartCreatesNothing();
    // A slot ending in _data fills the table for the slot of the same name without the ending. It
    // runs once, before init is called for the first row, so it cannot use root or conf().
    void preferenceDefaults_data();
    void preferenceDefaults();
    void preferenceRoundTrip_data();
    void preferenceRoundTrip();
    void fileForm();
    void textUpToNulByte();
    void folders_data();
    void folders();
    void hostileProjectIndex_data();
    void hostileProjectIndex();
    void readAndWriteSets();
    void configRoundTrips();
    void etsImport_data();
    void etsImport();
    void unwritableFile();
    void indexOutsideTable_data();
    void indexOutsideTable();
    void resetDbClearsFavorites_data();
    void resetDbClearsFavorites();

    void malformedFileKept_data();
    void malformedFileKept();
    void demoRefusals_data();
    void demoRefusals();

    void devicesAddEditRemove();
    void badDeviceIndexDeletesNothing_data();
    void badDeviceIndexDeletesNothing();

private:
    QString conf(const QString &relative = QString()) const;

    // The one shared instance, not owned by the test. What a row changes in it stays until init
    // sets it back.
    DbMan *db = nullptr;
    // Replaced for each data row; resetting it removes the folder with everything in it.
    std::unique_ptr<QTemporaryDir> root;
};

void TestDbManConfig::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    db = DbMan::getInstance();
}

// Puts the shared manager back to a state without loaded objects. Otherwise a read in the next row
// could keep an object from the previous one, since a read without a file leaves an existing
// object in place.
void TestDbManConfig::init()
{
    root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/root-XXXXXX"));
    QVERIFY(root->isValid());
    // The folder is only named, not created: some tests check that it never appears, and
    // unwritableFile puts a file in its place. The closing slash matters because file names are
    // appended directly.
    db->configFolderPath = root->path() + QStringLiteral("/conf/");
    // Project "1" is why the per-panel files are expected below "conf/1/".
    db->projectIndex = QStringLiteral("1");
    db->setUser_pref(nullptr);
    db->setFavorites(nullptr);
    db->setDevice_store(nullptr);
    db->setVersion_store(nullptr);
    db->setEts_info(nullptr);
    db->setEtsimportconf(QVariantMap());
}

// Pending deletions run while the folder still exists. The folder held by the Device class is set
// on the class and not on an object, so it would carry over into the next row if it were not
// cleared before root goes.
void TestDbManConfig::cleanup()
{
    flushDeferredDeletes();
    Device::setConfigFolder(QString());
    root.reset();
}

// Must build the same path as the one init hands to the manager. Without an argument it gives the
// configuration folder itself, with the closing slash.
QString TestDbManConfig::conf(const QString &relative) const
{
    return root->path() + QStringLiteral("/conf/") + relative;
}

// A missing file gives a default object owned by the manager and writes
// nothing; an object that exists is kept.
void TestDbManConfig::firstStartCreatesNothing()
{
    // The spies record only what is emitted after they are made, so they come before the first
    // read.
    QSignalSpy prefSpy(db, &DbMan::user_prefChanged);
    QSignalSpy storeSpy(db, &DbMan::device_storeChanged);
    db->readUserPref();
    db->readDevices();
    QVERIFY(db->getUser_pref());
    QVERIFY(db->getDevice_store());
    QCOMPARE(db->getUser_pref()->parent(), db);
    QCOMPARE(db->getDevice_store()->parent(), db);
    QCOMPARE(prefSpy.count(), 1);
    QCOMPARE(storeSpy.count(), 1);
    // Not even the configuration folder may be created by reading.
    QVERIFY(!QFileInfo::exists(conf()));

    // With no file and an object already there, the second read must neither replace the object
    // nor announce it again, so the count stays at 1.
    UserPref *kept = db->getUser_pref();
    db->readUserPref();
    QCOMPARE(db->getUser_pref(), kept);
    QCOMPARE(prefSpy.count(), 1);

}

// The values are JSON values so that the comparison covers the type too: a false stored as 0, or a
// number stored as text, fails the row.
void TestDbManConfig::preferenceDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("demo_mode") << "demo_mode" << QJsonValue(false);
    QTest::newRow("log_enabled") << "log_enabled" << QJsonValue(true);
    QTest::newRow("log_level") << "log_level" << QJsonValue(4);
    QTest::newRow("language") << "language" << QJsonValue("auto");
    QTest::newRow("discl_update") << "discl_update" << QJsonValue(false);
    QTest::newRow("discl_update_export") << "discl_update_export" << QJsonValue(false);
    QTest::newRow("last_ver") << "last_ver" << QJsonValue("");
    QTest::newRow("theme") << "theme" << QJsonValue(0);
    QTest::newRow("autostart") << "autostart" << QJsonValue(0);
    QTest::newRow("dev_design_icons_root_dir") << "dev_design_icons_root_dir" << QJsonValue("");
    QTest::newRow("dev_enabled") << "dev_enabled" << QJsonValue(false);
    QTest::newRow("dev_cloud_url") << "dev_cloud_url" << QJsonValue("");
    QTest::newRow("orientation") << "orientation" << QJsonValue(0);
    QTest::newRow("elements_design") << "elements_design" << QJsonValue(-1);
    QTest::newRow("last_filedlg_open_dir") << "last_filedlg_open_dir" << QJsonValue("");
    QTest::newRow("last_filedlg_save_dir") << "last_filedlg_save_dir" << QJsonValue("");
    // Depends on the build's mode flags, unlike the fixed values above.
    QTest::newRow("demo_knx_mode") << "demo_knx_mode" << QJsonValue(expectedDemoKnxMode());
}

// A fresh preference file holds the seventeen keys with their defaults.
void TestDbManConfig::preferenceDefaults()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    // With no file present the read sets up the defaults, and the write then puts them on disk
    // where the test can see them.
    db->readUserPref();
    db->writeUserPref();
    const QJsonObject json = readObject(conf(QStringLiteral("user_pref.json")));
    // A new preference changes this count, so it also needs a row in the table above and a new
    // number in fileForm.
    QCOMPARE(json.size(), 17);
    // Checked on its own because value() of a missing key gives an undefined value, which would be
    // harder to read in a failure than the key's name.
    QVERIFY2(json.contains(key), qPrintable(key));
    QCOMPARE(json.value(key), value);
}

// Apart from the last row, each value differs from its default, so a value lost on the way cannot
// pass as a default read back.
void TestDbManConfig::preferenceRoundTrip_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("demo_mode") << "demo_mode" << QVariant(true);
    QTest::newRow("log_enabled") << "log_enabled" << QVariant(false);
    QTest::newRow("log_level") << "log_level" << QVariant(6);
    QTest::newRow("language") << "language" << QVariant(QStringLiteral("de_DE"));
    // The characters take two and three bytes in UTF-8 and the last one lies outside Latin-1, so a
    // wrong encoding on either side changes the text.
    QTest::newRow("language non-ASCII") << "language" << QVariant(QStringLiteral("Fran\u00e7ais \u00fc\u4e2d"));
    QTest::newRow("discl_update") << "discl_update" << QVariant(true);
    QTest::newRow("discl_update_export") << "discl_update_export" << QVariant(true);
    QTest::newRow("last_ver") << "last_ver" << QVariant(QStringLiteral("1.7.13"));
    QTest::newRow("theme") << "theme" << QVariant(1);
    QTest::newRow("autostart") << "autostart" << QVariant(2);
    QTest::newRow("dev_design_icons_root_dir") << "dev_design_icons_root_dir" << QVariant(QStringLiteral("/icons"));
    QTest::newRow("dev_enabled") << "dev_enabled" << QVariant(true);
    QTest::newRow("dev_cloud_url") << "dev_cloud_url" << QVariant(QStringLiteral("https://cloud.test"));
    QTest::newRow("orientation") << "orientation" << QVariant(1);
    QTest::newRow("elements_design") << "elements_design" << QVariant(1);
    QTest::newRow("last_filedlg_open_dir") << "last_filedlg_open_dir" << QVariant(QStringLiteral("/open"));
    QTest::newRow("last_filedlg_save_dir") << "last_filedlg_save_dir" << QVariant(QStringLiteral("/save"));
    QTest::newRow("demo_knx_mode") << "demo_knx_mode" << QVariant(DeviceStore::getFreeModeString());
}

// A value written by writeUserPref comes back from readUserPref into a new
// object, announced by user_prefChanged.
void TestDbManConfig::preferenceRoundTrip()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    db->readUserPref();
    UserPref *written = db->getUser_pref();
    // setProperty returns true only for a declared property. A misspelt name would just add a
    // dynamic property and return false, so this also checks the names in the table.
    QVERIFY(written->setProperty(qPrintable(property), value));
    db->writeUserPref();

    // Made after the first read, so the single signal counted below belongs to the read of the
    // written file.
    QSignalSpy prefSpy(db, &DbMan::user_prefChanged);
    db->readUserPref();
    QCOMPARE(prefSpy.count(), 1);
    UserPref *read = db->getUser_pref();
    // Compared before the old object is destroyed; afterwards its address could be used again and
    // the comparison would mean little.
    QVERIFY(read && read != written);
    // A QPointer turns null when its object is destroyed. The replaced preferences are released
    // with a delay, so the pending deletions must run before the check.
    QPointer<UserPref> replaced = written;
    flushDeferredDeletes();
    QVERIFY(!replaced);
    QCOMPARE(prefSpy.first().first().value<UserPref *>(), read);
    QCOMPARE(read->property(qPrintable(property)), value);
    QCOMPARE(read->parent(), db);
}

// Sorted keys, four-blank indentation, UTF-8 without byte-order mark.
void TestDbManConfig::fileForm()
{
    db->readUserPref();
    db->getUser_pref()->setLanguage(QStringLiteral("\u00e4"));
    db->writeUserPref();
    const QByteArray bytes = readFile(conf(QStringLiteral("user_pref.json")));
    // "autostart" is the first key in alphabetical order. One comparison at the very start of the
    // file thus covers the indentation, the order and the missing byte-order mark.
    QVERIFY(bytes.startsWith("{\n    \"autostart\""));
    // The two bytes are the UTF-8 form of the letter set above; an escaped form such as a
    // backslash with a code would not match.
    QVERIFY(bytes.contains("\"language\": \"\xc3\xa4\""));
    QStringList keys;
    for (const QByteArray &line : bytes.split('\n')) {
        // Exactly four blanks and a quote mark a top-level key, which starts at position 5. For
        // the key "theme" the closing quote is at position 10, so 10 - 5 = 5 characters are taken.
        if (line.startsWith("    \""))
            keys.append(QString::fromUtf8(line.mid(5, line.indexOf('"', 5) - 5)));
    }
    QStringList sorted = keys;
    sorted.sort();
    QCOMPARE(keys.size(), 17);
    QCOMPARE(keys, sorted);
}

// Only the text before the first NUL byte is parsed; what follows does not make the file
// malformed. The length is given because the literal would otherwise end at its first NUL: 21
// bytes of JSON, the NUL, 7 bytes of broken text and the literal's own terminator make 30.
void TestDbManConfig::textUpToNulByte()
{
    QVERIFY(writeFile(conf(QStringLiteral("user_pref.json")),
                      QByteArray("{\"language\": \"de_DE\"}\0{broken", 30)));
    db->readUserPref();
    QCOMPARE(db->getUser_pref()->getLanguage(), QStringLiteral("de_DE"));
}

void TestDbManConfig::folders_data()
{
    // The position in the manager's file table, in the order of the names listed in folders().
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("folder");

    // The demo project's own folder (project "1" here).
    const QString demo = Info::getResourceDemoFolder() + QStringLiteral("/1/");
    // Paths starting with "conf/" are completed in folders(), because the temporary folder does
    // not exist yet when this table is filled. The demo folder is already a full path.
    QTest::newRow("user_pref") << 0 << false << "conf/";
    QTest::newRow("user_pref demo") << 0 << true << "conf/";
    QTest::newRow("favorites") << 1 << false << "conf/1/";
    QTest::newRow("favorites demo") << 1 << true << demo;
    QTest::newRow("devices") << 2 << false << "conf/";
    QTest::newRow("devices demo") << 2 << true << "conf/";
    QTest::newRow("version") << 3 << false << "conf/1/";
    QTest::newRow("version demo") << 3 << true << demo;
    QTest::newRow("device_info") << 4 << false << "conf/1/";
    QTest::newRow("device_info demo") << 4 << true << demo;
    QTest::newRow("etsimport") << 5 << false << "conf/1/";
    // The ETS import stays in the project's folder in demo mode, while favourites, version and
    // device information move to the demo folder.
    QTest::newRow("etsimport demo") << 5 << true << "conf/1/";
}

void TestDbManConfig::folders()
{
    QFETCH(int, index);
    QFETCH(bool, demo);
    QFETCH(QString, folder);

    db->readUserPref();
    // The mode is set in memory only, which needs a preference object, hence the read before it.
    db->getUser_pref()->setDemo_mode(demo);
    if (folder.startsWith(QLatin1String("conf/")))
        folder = root->path() + QLatin1Char('/') + folder;
    const QStringList names = {"user_pref.json", "favorites.json", "devices.json",
                               "version.json",   "device_info.json", "etsimport.json"};
    // The answer is a pair, the folder and then the full file path; other tests take the path with
    // at(1).
    QCOMPARE(db->getConfigFolderPath(index), QStringList({folder, folder + names.at(index)}));
}

// Simply joined to the configuration folder, ".." would lead to the folder above it and
// "../outside" to a neighbour of it. "1/2" would stay inside, but is no number either.
void TestDbManConfig::hostileProjectIndex_data()
{
    QTest::addColumn<QString>("index");
    QTest::newRow("empty") << "";
    QTest::newRow("parent") << "..";
    QTest::newRow("outside") << "../outside";
    QTest::newRow("nested") << "1/2";
    QTest::newRow("absolute") << "/tmp";
}

// An index that is not a number names no folder: reading gives defaults,
// writing is refused, nothing appears outside the configuration folder.
void TestDbManConfig::hostileProjectIndex()
{
    QFETCH(QString, index);
    db->projectIndex = index;
    // The refusal keeps the shape of two entries, both empty, so callers can still take at(1).
    QCOMPARE(db->getConfigFolderPath(DbMan::CONFIGFILE_NAME_FAVORITES), QStringList({QString(), QString()}));

    db->readFavorites();
    QVERIFY(db->getFavorites());
    db->getFavorites()->setElement_list({QStringLiteral("e1")});
    db->writeFavorites();
    db->readEtsImport();
    db->writeEtsImport();
    // The list covers the folder above "conf", so neither a stray file nor "conf" itself may have
    // been created.
    QCOMPARE(QDir(root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// writeConfig writes favourites, devices and ETS import only; readConfig
// reads devices and ETS import only.
void TestDbManConfig::readAndWriteSets()
{
    // All six objects are loaded first, so a file missing after writeConfig is missing because it
    // is not in the set and not because there was nothing to write.
    db->readUserPref();
    db->readFavorites();
    db->readDevices();
    db->readVersion();
    db->readEtsInfo();
    db->readEtsImport();
    db->writeConfig();
    QVERIFY(QFileInfo::exists(conf(QStringLiteral("1/favorites.json"))));
    QVERIFY(QFileInfo::exists(conf(QStringLiteral("devices.json"))));
    QVERIFY(QFileInfo::exists(conf(QStringLiteral("1/etsimport.json"))));
    QVERIFY(!QFileInfo::exists(conf(QStringLiteral("user_pref.json"))));
    QVERIFY(!QFileInfo::exists(conf(QStringLiteral("1/version.json"))));
    QVERIFY(!QFileInfo::exists(conf(QStringLiteral("1/device_info.json"))));

    Favorites *favorites = db->getFavorites();
    VersionStore *versions = db->getVersion_store();
    DeviceStore *devices = db->getDevice_store();
    QSignalSpy storeSpy(db, &DbMan::device_storeChanged);
    db->readConfig();
    // "favorites.json" exists by now, so a read would have put a new object in place. The same
    // pointer shows that readConfig left the favourites alone.
    QCOMPARE(db->getFavorites(), favorites);
    QCOMPARE(db->getVersion_store(), versions);
    // The device store, in contrast, is read from the file just written and therefore replaced,
    // with one signal.
    QVERIFY(db->getDevice_store() != devices);
    QCOMPARE(storeSpy.count(), 1);
}

// Favourites, versions and ETS information survive a write and a read.
void TestDbManConfig::configRoundTrips()
{
    db->readFavorites();
    db->readVersion();
    db->readEtsInfo();
    // Deliberately not in alphabetical order, since the order of the favourites has to survive.
    db->getFavorites()->setElement_list({QStringLiteral("e2"), QStringLiteral("e1")});
    db->getFavorites()->setDesign(1);
    db->getVersion_store()->getConfigurator()->setMajor(QStringLiteral("1"));
    db->getVersion_store()->getConfigurator()->setMinor(QStringLiteral("7"));
    db->getEts_info()->setProject(QStringLiteral("House"));
    db->getEts_info()->setRooms({QStringLiteral("Kitchen")});
    db->writeFavorites();
    db->writeVersion();
    db->writeEtsInfo();

    // Whole objects are compared, so an additional or missing key fails as well as a wrong value.
    QCOMPARE(readObject(conf(QStringLiteral("1/favorites.json"))),
             QJsonObject({{"element_list", QJsonArray({"e2", "e1"})}, {"design", 1}}));
    // The revision was never set and is still written, as empty text.
    QCOMPARE(readObject(conf(QStringLiteral("1/version.json"))).value("configurator").toObject(),
             QJsonObject({{"major", "1"}, {"minor", "7"}, {"revision", ""}}));
    QCOMPARE(readObject(conf(QStringLiteral("1/device_info.json"))),
             QJsonObject({{"location", ""}, {"address", ""}, {"name", ""}, {"project", "House"},
                          {"rooms", QJsonArray({"Kitchen"})}}));

    QSignalSpy favoritesSpy(db, &DbMan::favoritesChanged);
    db->readFavorites();
    db->readVersion();
    db->readEtsInfo();
    QCOMPARE(favoritesSpy.count(), 1);
    QCOMPARE(db->getFavorites()->getElement_list(), QStringList({"e2", "e1"}));
    QCOMPARE(db->getFavorites()->getDesign(), 1);
    QVERIFY(db->isFavorite(QStringLiteral("e1")));
    // Favourites are matched with regard to upper and lower case.
    QVERIFY(!db->isFavorite(QStringLiteral("E1")));
    QCOMPARE(db->getVersion_store()->getConfigurator()->getMinor(), QStringLiteral("7"));
    QCOMPARE(db->getEts_info()->getRooms(), QStringList({"Kitchen"}));
}

void TestDbManConfig::etsImport_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("rules");

    // The same options that etsImport puts in memory before the read, so a file without "config"
    // must leave exactly these.
    const QVariantMap kept{{"opt_delete_ex", true}};
    // Names five of a rule's keys. After writing, etsImport expects eleven, so the others are
    // filled in by the manager.
    const QByteArray rule = R"({"type": 0, "name": "Feedback", "keyword": "kw", "addr_level": 2, "enabled": false})";
    QTest::newRow("empty config gives defaults") << QByteArray(R"({"config": {}, "rules": []})")
                                                 << DbMan::getDefaultEtsImportConf() << 0;
    QTest::newRow("no config keeps options") << QByteArray(R"({"rules": [)" + rule + "]}") << kept << 1;
    // The stored options replace those in memory as a whole: "opt_delete_ex" from before the read
    // is gone and no default is mixed in.
    QTest::newRow("config taken") << QByteArray(R"({"config": {"file": "a.esf", "opt_update_ex": false}})")
                                  << QVariantMap({{"file", "a.esf"}, {"opt_update_ex", false}}) << 0;
    QTest::newRow("two rules") << QByteArray(R"({"config": {"opt_delete_ex": true}, "rules": [)" + rule + ", "
                                             + rule + "]}")
                               << kept << 2;
}

// "config" and "rules" of "etsimport.json", read and written back.
void TestDbManConfig::etsImport()
{
    QFETCH(QByteArray, content);
    QFETCH(QVariantMap, options);
    QFETCH(int, rules);

    db->setEtsimportconf({{"opt_delete_ex", true}});
    // A rule in memory that a file without rules empties.
    db->readEtsImport();
    // A missing file sets the options to the defaults, unlike a file that is there but has no
    // "config". The options are therefore set again below before the file is read.
    QCOMPARE(db->getEtsimportconf(), DbMan::getDefaultEtsImportConf());
    db->setEtsimportconf({{"opt_delete_ex", true}});

    QVERIFY(writeFile(conf(QStringLiteral("1/etsimport.json")), content));
    db->readEtsImport();
    QCOMPARE(db->getEtsimportconf(), options);
    QCOMPARE(db->getEtsImportRules().size(), rules);
    if (rules > 0) {
        EtsImportRule *first = db->getEtsImportRules().first();
        QCOMPARE(first->getName(), QStringLiteral("Feedback"));
        QCOMPARE(first->getAddr_level(), 2);
        QVERIFY(!first->getEnabled());
        // The manager is the parent of the rules it reads, so they are not to be deleted by a user
        // of the list.
        QCOMPARE(first->parent(), db);
    }

    db->writeEtsImport();
    const QJsonObject json = readObject(conf(QStringLiteral("1/etsimport.json")));
    // Both keys are written even if the file read had only one of them.
    QCOMPARE(json.keys(), QStringList({"config", "rules"}));
    QCOMPARE(json.value("config").toObject().toVariantMap(), options);
    QCOMPARE(json.value("rules").toArray().size(), rules);
    if (rules > 0)
        QCOMPARE(json.value("rules").toArray().first().toObject().keys().size(), 11);
}

// A file that cannot be written reports code 1005 and keeps the object.
void TestDbManConfig::unwritableFile()
{
    // A plain file takes the name of the configuration folder, so no path below it can be opened.
    // This fails for any user, while missing write permission would not stop an administrator.
    QVERIFY(writeFile(root->path() + QStringLiteral("/conf"), "a file where the folder belongs"));
    db->readUserPref();
    db->getUser_pref()->setLanguage(QStringLiteral("it_IT"));
    QSignalSpy problemSpy(db, &DbMan::fileProblem);
    db->writeUserPref();
    QCOMPARE(problemSpy.count(), 1);
    const QString path = root->path() + QStringLiteral("/conf/user_pref.json");
    // The signal carries the message code, the path, the kind of failure and the system's own
    // text, in this order. The text compared below is the English Unix wording.
    QCOMPARE(problemSpy.first().at(0).toInt(), int(NetMan::DB_FILE_NOT_SAVED));
    QCOMPARE(problemSpy.first().at(1).toString(), path);
    QCOMPARE(problemSpy.first().at(2).toInt(), int(utility::files::FileFailure::Other));
    QCOMPARE(problemSpy.first().at(3).toString(), QStringLiteral("Not a directory"));
    QCOMPARE(db->getUser_pref()->getLanguage(), QStringLiteral("it_IT"));
    // Told once, until a write succeeds.
    db->writeUserPref();
    QCOMPARE(problemSpy.count(), 1);
}

// The table has the indexes 0 to 5, so -1 and 6 lie just outside it. The last value is the largest
// int, where adding one before a comparison would overflow.
void TestDbManConfig::indexOutsideTable_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("6") << 6;
    QTest::newRow("large") << 0x7fffffff;
}

void TestDbManConfig::indexOutsideTable()
{
    QFETCH(int, index);
    QCOMPARE(db->getConfigFolderPath(index), QStringList({QString(), QString()}));
    db->readConfigFile(index);
    db->writeConfigFile(index);
    QVERIFY(!QFileInfo::exists(conf()));
}

void TestDbManConfig::resetDbClearsFavorites_data()
{
    QTest::addColumn<bool>("demo");
    QTest::newRow("project") << false;
    QTest::newRow("demo") << true;
}

// resetDb asks for an empty panel database and empties the favourites;
// their file is written outside demo mode only.
void TestDbManConfig::resetDbClearsFavorites()
{
    QFETCH(bool, demo);
    db->readUserPref();
    db->readFavorites();
    db->getFavorites()->setElement_list({QStringLiteral("e1"), QStringLiteral("e2")});
    // Written while demo mode is still off, so the project's file holds two favourites before the
    // reset. Switching the mode first would have the write refused.
    db->writeFavorites();
    db->getUser_pref()->setDemo_mode(demo);

    QSignalSpy setDbSpy(db, &DbMan::dbRequestSetDb);
    // Attached to the existing object, so resetDb has to empty this list in one step and not swap
    // in another object.
    QSignalSpy listSpy(db->getFavorites(), &Favorites::element_listChanged);
    db->resetDb();
    QCOMPARE(setDbSpy.count(), 1);
    QCOMPARE(setDbSpy.first().first().toJsonObject(), QJsonObject());
    QCOMPARE(listSpy.count(), 1);
    QVERIFY(db->getFavorites()->getElement_list().isEmpty());
    const QJsonArray stored = readObject(conf(QStringLiteral("1/favorites.json"))).value("element_list").toArray();
    // In demo mode the two entries written earlier are still on disk, although the list in memory
    // is empty.
    QCOMPARE(stored.size(), demo ? 2 : 0);
}

// Covers three kinds of damage: text that does not parse, JSON that is no object, and an object
// whose fields have the wrong type. Each row brings a change that fits its file, so that a later
// write has something new to save.
void TestDbManConfig::malformedFileKept_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<mutation_t>("change");

    // These run only when the test calls them, after the read, because the objects they change do
    // not exist while the table is filled.
    const mutation_t pref = [](DbMan *m) { m->getUser_pref()->setLanguage(QStringLiteral("fr_FR")); };
    const mutation_t favorites = [](DbMan *m) { m->getFavorites()->setElement_list({QStringLiteral("e1")}); };
    const mutation_t devices = [](DbMan *m) {
        Device device;
        device.setName(QStringLiteral("Panel"));
        // Adding a panel already asks the store to have its file written, as devicesAddEditRemove
        // checks, so here the change may reach the disk before the explicit write.
        m->getDevice_store()->request_add_object(&device);
    };
    const mutation_t version = [](DbMan *m) { m->getVersion_store()->getDevice()->setMajor(QStringLiteral("2")); };
    const mutation_t etsinfo = [](DbMan *m) { m->getEts_info()->setName(QStringLiteral("Site")); };
    const mutation_t etsimport = [](DbMan *m) { m->setEtsimportconf({{"opt_remove_miss", true}}); };

    QTest::newRow("user_pref not JSON") << 0 << QByteArray("{\"language\": \"de_DE\",") << pref;
    QTest::newRow("user_pref array") << 0 << QByteArray("[1, 2]") << pref;
    // One field of the wrong type makes the whole file count as malformed; the fields are not
    // taken one by one.
    QTest::newRow("user_pref wrong type") << 0 << QByteArray(R"({"log_level": "loud"})") << pref;
    // An empty file is damaged, while a missing one is an ordinary first start.
    QTest::newRow("user_pref empty file") << 0 << QByteArray() << pref;
    QTest::newRow("favorites not JSON") << 1 << QByteArray("{\"element_list\": [\"e9\"") << favorites;
    QTest::newRow("favorites wrong type") << 1 << QByteArray(R"({"element_list": 5})") << favorites;
    QTest::newRow("devices not JSON") << 2 << QByteArray("{\"devices\": {\"1\": ") << devices;
    QTest::newRow("devices wrong type") << 2 << QByteArray(R"({"devices": [1, 2]})") << devices;
    // The third escape ends before the "g", which is no hexadecimal digit. A byte 0xff never
    // occurs in valid UTF-8.
    QTest::newRow("version binary") << 3 << QByteArray("\xff\xfe\x01garbage") << version;
    QTest::newRow("device_info wrong type") << 4 << QByteArray(R"({"rooms": "Kitchen"})") << etsinfo;
    QTest::newRow("etsimport not JSON") << 5 << QByteArray("{\"rules\": [") << etsimport;
    // A "config" of the wrong type is damage, whereas a file without the key is accepted, as
    // etsImport shows.
    QTest::newRow("etsimport config not object") << 5 << QByteArray(R"({"config": 3, "rules": []})") << etsimport;
    QTest::newRow("etsimport rules not array") << 5 << QByteArray(R"({"rules": {"a": 1}})") << etsimport;
}

// A file that cannot be read is logged and left on disk: the defaults stand
// in, a write without a change leaves it untouched, and the first write of
// a change keeps the old file beside the new one.
void TestDbManConfig::malformedFileKept()
{
    QFETCH(int, index);
    QFETCH(QByteArray, content);
    QFETCH(mutation_t, change);

    db->readUserPref();
    const QString path = db->getConfigFolderPath(index).at(1);
    QVERIFY(writeFile(path, content));

    // The test fails if this warning does not appear. One call covers one message, so it is
    // repeated before the second read.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is malformed, it is kept unchanged")));
    QSignalSpy problemSpy(db, &DbMan::fileProblem);
    db->readConfigFile(index);
    QCOMPARE(readFile(path), content);
    // The user is told, with the name the file is kept under.
    QCOMPARE(problemSpy.count(), 1);
    QCOMPARE(problemSpy.first().at(0).toInt(), int(NetMan::DB_FILE_DAMAGED_LEFT));
    QCOMPARE(problemSpy.first().at(1).toString(), path);
    // The name is announced already at the read, although the copy appears only with the first
    // write of a change.
    QCOMPARE(problemSpy.first().at(3).toString(), path + QStringLiteral(".malformed"));
    // Read again (a project loaded anew): told once.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is malformed, it is kept unchanged")));
    db->readConfigFile(index);
    QCOMPARE(problemSpy.count(), 1);
    switch (index) {
    case 0:
        QCOMPARE(db->getUser_pref()->getLanguage(), QStringLiteral("auto"));
        break;
    case 1:
        QVERIFY(db->getFavorites() && db->getFavorites()->getElement_list().isEmpty());
        break;
    case 2:
        QVERIFY(db->getDevice_store() && db->getDevice_store()->getDevices().isEmpty());
        break;
    case 3:
        QVERIFY(db->getVersion_store());
        break;
    case 4:
        QVERIFY(db->getEts_info() && db->getEts_info()->getRooms().isEmpty());
        break;
    default:
        QVERIFY(db->getEtsImportRules().isEmpty());
        break;
    }

    // Writes without a change, also of the whole set, leave the file.
    db->writeConfigFile(index);
    db->writeConfig();
    QCOMPARE(readFile(path), content);
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".malformed")));

    change(db);
    db->writeConfigFile(index);
    QVERIFY(readFile(path) != content);
    QJsonParseError error{};
    QVERIFY(QJsonDocument::fromJson(readFile(path), &error).isObject());
    // The old content must be kept byte for byte, so that it can still be repaired by hand.
    QCOMPARE(readFile(path + QStringLiteral(".malformed")), content);

    // From then on the file is an ordinary one.
    db->writeConfigFile(index);
    // The pattern also finds names with something added after the ending, so a second copy made by
    // the repeated write would be counted.
    QStringList kept = QFileInfo(path).dir().entryList({QFileInfo(path).fileName() + QStringLiteral(".malformed*")});
    QCOMPARE(kept.size(), 1);
}

void TestDbManConfig::demoRefusals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("present");

    // Starts at 1 because index 0, the preferences, is still saved in demo mode; otherwise leaving
    // the mode could not be stored.
    for (int index = 1; index <= 5; ++index) {
        QTest::addRow("index %d, file present", index) << index << true;
        QTest::addRow("index %d, no file", index) << index << false;
    }
}

// In demo mode every file but the preferences is refused, with the log
// line, and left as it is.
void TestDbManConfig::demoRefusals()
{
    QFETCH(int, index);
    QFETCH(bool, present);

    // Everything is loaded before demo mode is switched on, so a write that does nothing is
    // refused and not merely without an object.
    db->readUserPref();
    db->readFavorites();
    db->readDevices();
    db->readVersion();
    db->readEtsInfo();
    db->readEtsImport();
    // Taken before the switch: in demo mode some indexes would name the demo folder, and the test
    // watches the project's own files.
    const QString path = db->getConfigFolderPath(index).at(1);
    const QByteArray sentinel = "{\"sentinel\": true}";
    if (present)
        QVERIFY(writeFile(path, sentinel));

    db->getUser_pref()->setDemo_mode(true);
    const QString livePath = path;
    QTest::ignoreMessage(QtInfoMsg, "Saving aborted, in demo mode no changes to the project will be saved");
    db->writeConfigFile(index);
    // Without a file beforehand none may be created; with one it must still be there, and its
    // content is compared next.
    QCOMPARE(QFileInfo::exists(livePath), present);
    if (present)
        QCOMPARE(readFile(livePath), sentinel);

    db->writeUserPref();
    QCOMPARE(readObject(conf(QStringLiteral("user_pref.json"))).value("demo_mode").toBool(), true);
}

// Known panels through the device store: folders below the configuration
// folder, the default and the current panel, and "devices.json" written on
// every change.
void TestDbManConfig::devicesAddEditRemove()
{
    db->readDevices();
    DeviceStore *store = db->getDevice_store();
    QSignalSpy writeSpy(store, &DeviceStore::writeDevicesRequested);
    QSignalSpy currentSpy(store, &DeviceStore::currentKeyChanged);

    Device kitchen;
    kitchen.setName(QStringLiteral("Kitchen"));
    kitchen.setSerial(QStringLiteral("SN1"));
    Device garage;
    garage.setName(QStringLiteral("Garage"));
    // The second argument makes the panel the default one, which "default_device" in the file
    // confirms below.
    const QString first = store->request_add_object(&kitchen, true);
    const QString second = store->request_add_object(&garage);
    // Keys are numbers given out in order, starting at 1, and they also name the panel's folder.
    QCOMPARE(first, QStringLiteral("1"));
    QCOMPARE(second, QStringLiteral("2"));
    QCOMPARE(writeSpy.count(), 2);
    QVERIFY(QFileInfo(conf(QStringLiteral("1"))).isDir());
    QVERIFY(QFileInfo(conf(QStringLiteral("2"))).isDir());

    QJsonObject json = readObject(conf(QStringLiteral("devices.json")));
    QCOMPARE(json.value("default_device").toString(), QStringLiteral("1"));
    QCOMPARE(json.value("devices").toObject().keys(), QStringList({"1", "2"}));
    QCOMPARE(json.value("devices").toObject().value("1").toObject().value("name").toString(),
             QStringLiteral("Kitchen"));
    QVERIFY(!json.value("devices").toObject().value("1").toObject().contains("paired"));

    // Edit and make current.
    std::unique_ptr<Device> edited(new Device(*store->getDevices().value(second)));
    edited->setParent(nullptr);
    edited->setName(QStringLiteral("Garage west"));
    store->request_set_object(second, edited.get(), true);
    store->setCurrentKey(second);
    // The spy has been listening since before the panels were added, so this is the one change in
    // all; adding panels is not announced as a change of the current one.
    QCOMPARE(currentSpy.count(), 1);
    QCOMPARE(store->getCurrentDevice()->getName(), QStringLiteral("Garage west"));
    json = readObject(conf(QStringLiteral("devices.json")));
    QCOMPARE(json.value("default_device").toString(), second);
    QCOMPARE(json.value("devices").toObject().value(second).toObject().value("name").toString(),
             QStringLiteral("Garage west"));

    // A file in the panel's folder goes with the panel.
    QVERIFY(writeFile(conf(QStringLiteral("1/favorites.json")), "{}"));
    store->request_remove_object(first);
    QVERIFY(!QFileInfo::exists(conf(QStringLiteral("1"))));
    QVERIFY(QFileInfo(conf(QStringLiteral("2"))).isDir());
    json = readObject(conf(QStringLiteral("devices.json")));
    QCOMPARE(json.value("devices").toObject().keys(), QStringList({"2"}));

    // A read gives the same panels in a new store that writes the file too;
    // the replaced store is released.
    QPointer<DeviceStore> replaced = store;
    db->readDevices();
    QVERIFY(db->getDevice_store() != store);
    flushDeferredDeletes();
    QVERIFY(!replaced);
    QCOMPARE(db->getDevice_store()->getDefault_device(), second);
    QCOMPARE(db->getDevice_store()->getDevices().value(second)->getName(), QStringLiteral("Garage west"));
    Device cellar;
    db->getDevice_store()->request_add_object(&cellar);
    // The first panel was removed, so "2" and the new one make two entries. Nothing here writes
    // the file explicitly: the new store must be connected to the manager like the old one.
    QCOMPARE(readObject(conf(QStringLiteral("devices.json"))).value("devices").toObject().size(), 2);
}

void TestDbManConfig::badDeviceIndexDeletesNothing_data()
{
    QTest::addColumn<QString>("index");
    QTest::newRow("parent folder") << "..";
    QTest::newRow("sibling") << "../victim";
    // The placeholder is replaced in the test, because the temporary folder is created only after
    // this table is filled.
    QTest::newRow("absolute") << "@ROOT@/victim";
    // Begins like a real panel number, but from "conf" it leads to "victim" beside it, so a check
    // of the first character would not be enough.
    QTest::newRow("nested") << "2/../../victim";
    // Joined to the configuration folder, an empty index would name that folder itself; "keep.txt"
    // in it would show the loss.
    QTest::newRow("empty") << "";
}

// A stored panel whose index is no number removes no folder when it is
// removed.
void TestDbManConfig::badDeviceIndexDeletesNothing()
{
    QFETCH(QString, index);
    index.replace(QStringLiteral("@ROOT@"), root->path());
    QVERIFY(writeFile(root->path() + QStringLiteral("/victim/keep.txt"), "keep"));
    QVERIFY(writeFile(conf(QStringLiteral("keep.txt")), "keep"));
    // The key "7" is a proper number and only the stored "index" is not, so the panel can be found
    // and removed by its key.
    const QJsonObject devices{{"devices", QJsonObject{{"7", QJsonObject{{"name", "Bad"}, {"index", index}}}}},
                              {"default_device", "7"}};
    QVERIFY(writeFile(conf(QStringLiteral("devices.json")), QJsonDocument(devices).toJson()));

    db->readDevices();
    // The panel is loaded in spite of its index, so the removal below really has something to act
    // on.
    QVERIFY(db->getDevice_store()->getDevices().contains(QStringLiteral("7")));
    db->getDevice_store()->request_remove_object(QStringLiteral("7"));
    QVERIFY(QFileInfo::exists(root->path() + QStringLiteral("/victim/keep.txt")));
    QVERIFY(QFileInfo::exists(conf(QStringLiteral("keep.txt"))));
    // The entry itself does go from the file; only the removal of a folder is left out.
    QCOMPARE(readObject(conf(QStringLiteral("devices.json"))).value("devices").toObject().size(), 0);
}

// Provides main with an application object. The generated code is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDbManConfig)
#include "tst_dbman_config.moc"
