/*
 * Exercises five settings classes and the JSON serializer that loads and saves them. Objects are
 * built with their defaults, changed through setters or the property system, and compared as JSON
 * objects, so a missing, extra or mistyped key shows up as a difference. Table-driven tests name a
 * class as text: one helper turns the name into a fresh object, the other into the meta type id
 * the serializer needs to create the object itself. Those ids exist only after the registrations
 * in the first slot, which Qt Test runs before the other tests.
 */
#include "EtsImportRule.h"
#include "EtsInfo.h"
#include "Favorites.h"
#include "JsonSerializer.h"
#include "UserPref.h"
#include "VersionInfo.h"
#include "VersionStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using jsonserializer::JsonSerializer;

namespace {

// Text that is not valid JSON, or whose top level is not an object, comes back as an empty object
// without any error. Tests that need to see such a failure must hand the raw bytes to the
// serializer instead.
QJsonObject parseObject(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Sorting makes the comparison with a literal key list independent of the order in which the
// object reports its keys.
QStringList sortedKeys(const QJsonObject &object)
{
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// A fresh object of one of the serialized classes, by class name.
std::unique_ptr<QObject> makeObject(const QString &className)
{
    // The names must equal the C++ class names exactly, because roundTrip compares them with the
    // meta-object's className().
    if (className == QLatin1String("UserPref"))
        return std::make_unique<UserPref>();
    if (className == QLatin1String("Favorites"))
        return std::make_unique<Favorites>();
    if (className == QLatin1String("VersionStore"))
        return std::make_unique<VersionStore>();
    if (className == QLatin1String("EtsInfo"))
        return std::make_unique<EtsInfo>();
    if (className == QLatin1String("EtsImportRule"))
        return std::make_unique<EtsImportRule>();
    // An unknown name yields null, so a class added to a data table that goes through this helper
    // needs a branch here as well.
    return nullptr;
}

// Turns "UserPref" into the id registered for "UserPref*". QMetaType::type looks the name up at
// run time and returns 0 for one that was not registered, so the result depends on initTestCase
// having run.
int metaTypeOf(const QString &className)
{
    return QMetaType::type(QString(className + QLatin1Char('*')).toLatin1());
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test: it fills the table for the slot of the same name, which then runs once per row.
class TestLocalConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void userPrefDefaults_data();
    void userPrefDefaults();
    void userPrefWritesSignalOnChange_data();
    void userPrefWritesSignalOnChange();
    void userPrefElementsDesignNegative();
    void userPrefLabels_data();
    void userPrefLabels();

    void favoritesDefaults();
    void favoritesSignals();
    void favoritesFileWithListOnly();

    void versionStoreDefaults();
    void versionStoreOwnership();

    void etsInfoDefaults();
    void etsImportRuleDefaultsAndSignals();
    void etsImportRuleListRoundTrip();

    void roundTrip_data();
    void roundTrip();
    void malformedInputLeavesObject_data();
    void malformedInputLeavesObject();
    void notAnObjectIsRefused_data();
    void notAnObjectIsRefused();
    void signalOrder_data();
    void signalOrder();

private:
    // One instance serves the whole run. The tests leave its settings alone, so the order in which
    // they use it does not matter.
    JsonSerializer serializer;
};

// Registers the pointer types by which metaTypeOf and the serializer find the classes at run time.
// VersionInfo is here too, although no table names it, because the three parts of a VersionStore
// are objects of that type.
void TestLocalConfig::initTestCase()
{
    qRegisterMetaType<UserPref *>();
    qRegisterMetaType<Favorites *>();
    qRegisterMetaType<VersionStore *>();
    qRegisterMetaType<VersionInfo *>("VersionInfo*");
    qRegisterMetaType<EtsInfo *>();
    qRegisterMetaType<EtsImportRule *>();
    // etsImportRuleListRoundTrip passes a whole QList of rule pointers through the serializer,
    // which is a type of its own beside the single pointer registered above.
    JsonSerializer::registerListConverters<EtsImportRule *>();
}

// One row for each of the 17 keys a UserPref writes. A new property needs a row here and a new
// count in userPrefDefaults.
void TestLocalConfig::userPrefDefaults_data()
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
    // -1 is what the getter reports for a negative setting; its label is "Auto", while 0 and 1
    // name fixed designs.
    QTest::newRow("elements_design") << "elements_design" << QJsonValue(-1);
    QTest::newRow("last_filedlg_open_dir") << "last_filedlg_open_dir" << QJsonValue("");
    QTest::newRow("last_filedlg_save_dir") << "last_filedlg_save_dir" << QJsonValue("");
    // The product is in KNX BAOS mode without the switch mode: the ETS mode.
    QTest::newRow("demo_knx_mode") << "demo_knx_mode" << QJsonValue("baos");
}

void TestLocalConfig::userPrefDefaults()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);

    UserPref pref;
    QString error;
    const QJsonObject json = serializer.serializeObject(&pref, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The count catches a key that was added without a row: the lookups below would still succeed,
    // since each row looks at one key.
    QCOMPARE(json.size(), 17);
    QVERIFY(json.contains(key));
    // QJsonValue compares type as well as content, so false does not match 0, and an empty string
    // does not match null.
    QCOMPARE(json.value(key), value);
}

// Each value must differ from the default in userPrefDefaults_data, for example log_level 6
// against 4. A row that repeated the default would change nothing, and the test would wait for a
// signal that rightly does not come.
void TestLocalConfig::userPrefWritesSignalOnChange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("demo_mode") << "demo_mode" << QVariant(true);
    QTest::newRow("log_enabled") << "log_enabled" << QVariant(false);
    QTest::newRow("log_level") << "log_level" << QVariant(6);
    QTest::newRow("language") << "language" << QVariant(QStringLiteral("de"));
    QTest::newRow("discl_update") << "discl_update" << QVariant(true);
    QTest::newRow("discl_update_export") << "discl_update_export" << QVariant(true);
    QTest::newRow("last_ver") << "last_ver" << QVariant(QStringLiteral("1.7.12"));
    QTest::newRow("theme") << "theme" << QVariant(1);
    QTest::newRow("autostart") << "autostart" << QVariant(2);
    QTest::newRow("dev_design_icons_root_dir") << "dev_design_icons_root_dir" << QVariant(QStringLiteral("icons"));
    QTest::newRow("dev_enabled") << "dev_enabled" << QVariant(true);
    QTest::newRow("dev_cloud_url") << "dev_cloud_url" << QVariant(QStringLiteral("https://cloud.test"));
    QTest::newRow("orientation") << "orientation" << QVariant(1);
    QTest::newRow("elements_design") << "elements_design" << QVariant(1);
    QTest::newRow("last_filedlg_open_dir") << "last_filedlg_open_dir" << QVariant(QStringLiteral("open"));
    QTest::newRow("last_filedlg_save_dir") << "last_filedlg_save_dir" << QVariant(QStringLiteral("save"));
    QTest::newRow("demo_knx_mode") << "demo_knx_mode" << QVariant(QStringLiteral("kdrive"));
}

void TestLocalConfig::userPrefWritesSignalOnChange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    UserPref pref;
    const QMetaObject *mo = pref.metaObject();
    // indexOfProperty gives -1 for an unknown name, which leads to an invalid QMetaProperty; the
    // check below then stops the row before a spy is made on a signal that does not exist.
    const QMetaProperty meta = mo->property(mo->indexOfProperty(property.toLatin1()));
    QVERIFY(meta.isValid());
    QVERIFY(meta.hasNotifySignal());
    QSignalSpy spy(&pref, meta.notifySignal());

    // For a name that is not a declared property, setProperty stores a dynamic property and
    // returns false. True therefore also shows that the property is declared and writable.
    QVERIFY(pref.setProperty(property.toLatin1(), value));
    QCOMPARE(spy.count(), 1);
    // The notify signal carries the new value as its first argument, so a receiver need not read
    // the property back.
    QCOMPARE(spy.at(0).at(0), value);
    QCOMPARE(pref.property(property.toLatin1()), value);

    // Writing the same value again still succeeds, but the count has to stay at 1: the setter
    // compares before it signals.
    QVERIFY(pref.setProperty(property.toLatin1(), value));
    QCOMPARE(spy.count(), 1);
}

// A negative design is kept as given in the field, while the getter, and with it the JSON, reports
// -1. Starting from 1 makes the step to -5 a real change.
void TestLocalConfig::userPrefElementsDesignNegative()
{
    UserPref pref;
    pref.setElements_design(1);
    QSignalSpy spy(&pref, &UserPref::elements_designChanged);

    pref.setElements_design(-5);
    QCOMPARE(pref.elements_design, -5);
    QCOMPARE(pref.getElements_design(), -1);
    // The setter has to compare with the stored -5. Compared with the getter's -1, the same input
    // would look new each time and the count would reach 2.
    pref.setElements_design(-5);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(serializer.serializeObject(&pref).value("elements_design"), QJsonValue(-1));
}

// The rows probe the edges of each range: log levels 0 to 6 have a text, -1 and 7 give an empty
// one. The argument is a QVariant because the icons row takes a folder name where the others take
// a number.
void TestLocalConfig::userPrefLabels_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("expected");
    QTest::newRow("autostart 0") << "autostart" << QVariant(0) << "Disabled";
    QTest::newRow("autostart 1") << "autostart" << QVariant(1) << "Foreground";
    QTest::newRow("autostart 2") << "autostart" << QVariant(2) << "Background";
    QTest::newRow("autostart 3") << "autostart" << QVariant(3) << "";
    QTest::newRow("log -1") << "log" << QVariant(-1) << "";
    QTest::newRow("log 0") << "log" << QVariant(0) << "Fatal";
    QTest::newRow("log 4") << "log" << QVariant(4) << "Info";
    QTest::newRow("log 6") << "log" << QVariant(6) << "Full";
    QTest::newRow("log 7") << "log" << QVariant(7) << "";
    // The folder's text is not looked at beyond being empty or not: empty reads "Internal",
    // anything such as "x" reads "Custom".
    QTest::newRow("icons empty") << "icons" << QVariant(QString()) << "Internal";
    QTest::newRow("icons folder") << "icons" << QVariant(QStringLiteral("x")) << "Custom";
    QTest::newRow("orientation 0") << "orientation" << QVariant(0) << "Landscape";
    QTest::newRow("orientation 1") << "orientation" << QVariant(1) << "Portrait";
    QTest::newRow("orientation 2") << "orientation" << QVariant(2) << "";
    // Here -1 is a value with a name of its own, unlike the log level, where -1 is out of range
    // and has no text.
    QTest::newRow("design -1") << "design" << QVariant(-1) << "Auto";
    QTest::newRow("design 0") << "design" << QVariant(0) << "CLASSIC";
    QTest::newRow("design 1") << "design" << QVariant(1) << "SLIM";
    QTest::newRow("design 2") << "design" << QVariant(2) << "";
}

void TestLocalConfig::userPrefLabels()
{
    QFETCH(QString, function);
    QFETCH(QVariant, argument);
    QFETCH(QString, expected);

    UserPref pref;
    QString text;
    // The words compared here are the table's own, not method names. Whatever matches none of the
    // first four tests goes to the design label, so a new kind of label needs its branch before
    // the last one.
    if (function == QLatin1String("autostart"))
        text = pref.getLocalizedAutostartType(argument.toInt());
    else if (function == QLatin1String("log"))
        text = pref.getLocalizedLogLevel(argument.toInt());
    else if (function == QLatin1String("icons"))
        text = pref.getLocalizedIconsDir(argument.toString());
    else if (function == QLatin1String("orientation"))
        text = pref.getLocalizedOrientation(argument.toInt());
    else
        text = pref.getLocalizedElementsDesignMode(argument.toInt());
    QCOMPARE(text, expected);
}

void TestLocalConfig::favoritesDefaults()
{
    Favorites favorites;
    QCOMPARE(favorites.getFavoritesCount(), 0);
    QCOMPARE(favorites.getDesign(), 0);
    QCOMPARE(favorites.getName(), QStringLiteral("Favorites"));
    QVERIFY(favorites.pagePtr.isNull());

    const QJsonObject json = serializer.serializeObject(&favorites);
    // The name and the page pointer have getters or fields but are not saved; a favorites file
    // holds these two keys alone.
    QCOMPARE(sortedKeys(json), QStringList({"design", "element_list"}));
    // An empty list is written as an empty array, not left out and not null.
    QCOMPARE(json.value("element_list"), QJsonValue(QJsonArray()));
}

// The two setters differ: the list signals only when it changes, the design signals at each call.
void TestLocalConfig::favoritesSignals()
{
    Favorites favorites;
    QSignalSpy listSpy(&favorites, &Favorites::element_listChanged);
    QSignalSpy designSpy(&favorites, &Favorites::designChanged);

    favorites.setElement_list({"3", "1"});
    favorites.setElement_list({"3", "1"});
    QCOMPARE(listSpy.count(), 1);
    // The order of the entries is part of the value. The same two ids the other way round count as
    // a change, which takes the count from 1 to 2.
    favorites.setElement_list({"1", "3"});
    QCOMPARE(listSpy.count(), 2);
    QCOMPARE(listSpy.last().at(0).toStringList(), QStringList({"1", "3"}));
    QCOMPARE(favorites.getFavoritesCount(), 2);

    favorites.setDesign(1);
    favorites.setDesign(1);
    // Two calls with the same value give two signals, so a receiver must not take designChanged as
    // proof that the design is different.
    QCOMPARE(designSpy.count(), 2);
    QCOMPARE(favorites.getDesign(), 1);
}

// A key absent from the file is no error: design keeps its default 0 while the list is filled.
void TestLocalConfig::favoritesFileWithListOnly()
{
    QString error;
    // The null parent leaves the new object without an owner, so the unique_ptr can take it.
    std::unique_ptr<Favorites> favorites(serializer.deserialize<Favorites *>(
        parseObject(R"({"element_list": ["12", "4"]})"), nullptr, &error));
    QVERIFY2(favorites, qPrintable(error));
    QCOMPARE(favorites->getElement_list(), QStringList({"12", "4"}));
    QCOMPARE(favorites->getDesign(), 0);
}

void TestLocalConfig::versionStoreDefaults()
{
    VersionStore store;
    QVERIFY(store.getZav() && store.getConfigurator() && store.getDevice());
    // The parts are children of the store and are destroyed with it, so callers must not delete
    // what the getters return.
    QCOMPARE(store.getZav()->parent(), &store);

    // Unset version parts are written as empty strings, and the three parts are written even when
    // nothing is known about them.
    const QJsonObject empty{{"major", ""}, {"minor", ""}, {"revision", ""}};
    const QJsonObject expected{{"zav", empty}, {"configurator", empty}, {"device", empty}};
    QCOMPARE(serializer.serializeObject(&store), expected);
}

void TestLocalConfig::versionStoreOwnership()
{
    VersionStore store;
    // Kept to see what becomes of the replaced part once the setter has put another in its place.
    VersionInfo *original = store.getConfigurator();

    // A parentless object (as the JSON reader makes) is adopted.
    auto *loose = new VersionInfo;
    store.setConfigurator(loose);
    QCOMPARE(store.getConfigurator(), loose);
    QCOMPARE(loose->parent(), &store);
    // The replaced part is not deleted at once: it remains a child of the store and goes when the
    // store does, so a pointer taken earlier stays valid until then.
    QCOMPARE(original->parent(), &store);

    // An object with an owner keeps it.
    QObject owner;
    auto *owned = new VersionInfo(&owner);
    store.setDevice(owned);
    QCOMPARE(owned->parent(), &owner);
    // owner was declared after store and is destroyed first, taking owned with it. Clearing the
    // device beforehand keeps the store from holding a pointer to a deleted object.
    store.setDevice(nullptr);

    VersionInfo info;
    info.setMajor("1");
    info.setMajor("1");
    QCOMPARE(info.getMajor(), QStringLiteral("1"));
}

void TestLocalConfig::etsInfoDefaults()
{
    EtsInfo info;
    // Comparing the whole object pins the key set too. Four texts start empty and rooms starts as
    // an empty array.
    const QJsonObject expected{{"location", ""}, {"address", ""}, {"name", ""},
                               {"project", ""}, {"rooms", QJsonArray()}};
    QCOMPARE(serializer.serializeObject(&info), expected);

    info.setProject("P");
    info.setProject("P");
    QCOMPARE(info.getProject(), QStringLiteral("P"));
}

void TestLocalConfig::etsImportRuleDefaultsAndSignals()
{
    EtsImportRule rule;
    // The cast gives both sides the type int, as QCOMPARE needs two arguments of the same type.
    QCOMPARE(rule.getType(), int(EtsImportRule::RULE_TYPE_AUTOLINK_FEEDBACK));
    QVERIFY(rule.getEnabled());
    QVERIFY(!rule.getAddr_enabled());
    QVERIFY(rule.getName_enabled());
    QCOMPARE(rule.getAddr_level(), 0);
    // isEmpty() is true for a null string as well, so it takes both checks to show that the
    // default is an empty text and not a null one.
    QVERIFY(!rule.getName().isNull());
    QVERIFY(rule.getName().isEmpty());

    const QJsonObject json = serializer.serializeObject(&rule);
    // Eleven keys make up a saved rule. Both sides are in alphabetical order, so a new key belongs
    // at its sorted place in the list.
    QCOMPARE(sortedKeys(json),
             QStringList({"addr_enabled", "addr_level", "cmd_addr", "cmd_keyword", "enabled",
                          "fb_addr", "fb_keyword", "keyword", "name", "name_enabled", "type"}));

    QSignalSpy spy(&rule, &EtsImportRule::cmd_keywordChanged);
    rule.setCmd_keyword("on,off");
    rule.setCmd_keyword("on,off");
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("on,off"));
}

// The two rules differ in which fields they change, so entries that were swapped or mixed up on
// the way would not match below.
void TestLocalConfig::etsImportRuleListRoundTrip()
{
    EtsImportRule first;
    first.setName("Lights");
    first.setFb_keyword("status");
    EtsImportRule second;
    second.setEnabled(false);
    second.setAddr_level(2);

    QString error;
    const QJsonValue json =
        serializer.serialize(QList<EtsImportRule *>{&first, &second}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(json.isArray());
    QCOMPARE(json.toArray().size(), 2);

    // Without a parent to own them, the rules read back belong to the caller, which is why the
    // test ends by deleting them.
    const QList<EtsImportRule *> rules =
        serializer.deserialize<QList<EtsImportRule *>>(json, nullptr, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(rules.size(), 2);
    // Two QObjects have no comparison of their own, so their JSON forms stand in for them.
    QCOMPARE(serializer.serializeObject(rules.at(0)), serializer.serializeObject(&first));
    QCOMPARE(serializer.serializeObject(rules.at(1)), serializer.serializeObject(&second));
    QVERIFY(!rules.at(0)->parent());
    qDeleteAll(rules);
}

// Each text lists the complete key set of its class. The output is compared with the whole input,
// and a key left out here would come back with its default and break the match. Values must also
// survive the getters: an elements_design of -5 would return as -1.
void TestLocalConfig::roundTrip_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("UserPref") << "UserPref"
                              << QByteArray(R"({"demo_mode": true, "log_enabled": false, "log_level": 6,
        "language": "it", "discl_update": true, "discl_update_export": true, "last_ver": "1.7.12",
        "theme": 1, "autostart": 1, "dev_design_icons_root_dir": "d", "dev_enabled": true,
        "dev_cloud_url": "u", "orientation": 1, "elements_design": 0,
        "last_filedlg_open_dir": "o", "last_filedlg_save_dir": "s", "demo_knx_mode": "kdrive"})");
    QTest::newRow("Favorites") << "Favorites" << QByteArray(R"({"element_list": ["5", "2"], "design": 1})");
    QTest::newRow("VersionStore") << "VersionStore"
                                  << QByteArray(R"({"zav": {"major": "", "minor": "", "revision": ""},
        "configurator": {"major": "1", "minor": "7", "revision": "13"},
        "device": {"major": "", "minor": "", "revision": ""}})");
    // "Küche" takes a letter outside ASCII through reading and writing.
    QTest::newRow("EtsInfo") << "EtsInfo"
                             << QByteArray(R"({"location": "Munich", "address": "Main St. 1",
        "name": "Home", "project": "Home.knxproj", "rooms": ["Kitchen", "Küche"]})");
    QTest::newRow("EtsImportRule") << "EtsImportRule"
                                   << QByteArray(R"({"type": 0, "name": "n", "keyword": "k",
        "cmd_keyword": "c", "fb_keyword": "f", "addr_level": 3, "cmd_addr": "1/2/3",
        "fb_addr": "1/2/4", "enabled": false, "addr_enabled": true, "name_enabled": false})");
}

// Every key given is read back and written out unchanged.
void TestLocalConfig::roundTrip()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, json);

    const QJsonObject input = parseObject(json);
    // A typing error in a table's JSON would give an empty object, which this check reports before
    // the serializer is involved.
    QVERIFY(!input.isEmpty());
    QString error;
    const QVariant made = serializer.deserialize(input, metaTypeOf(className), nullptr, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The variant holds a pointer of the concrete class; Qt converts it to QObject * because the
    // registered type derives from QObject. The object was made without a parent, so it is owned
    // here.
    std::unique_ptr<QObject> object(made.value<QObject *>());
    QVERIFY(object);
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);

    const QJsonObject output = serializer.serializeObject(object.get(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(output, input);

    // And once more through a fresh object.
    std::unique_ptr<QObject> again = makeObject(className);
    // The first pass let the serializer create the object by type id; this one fills an object
    // that already exists and holds its defaults.
    QVERIFY(serializer.deserializeInto(output, again.get(), &error));
    QCOMPARE(serializer.serializeObject(again.get()), input);
}

// Each row has at least one value of the wrong JSON type. Text and numbers are not converted into
// each other, in either direction.
void TestLocalConfig::malformedInputLeavesObject_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("UserPref text for int") << "UserPref" << QByteArray(R"({"log_level": "four"})");
    QTest::newRow("UserPref number for text") << "UserPref" << QByteArray(R"({"language": 5})");
    // theme is valid and differs from its default 0, so it would show if it were applied although
    // demo_mode fails.
    QTest::newRow("UserPref good and bad") << "UserPref"
                                           << QByteArray(R"({"theme": 1, "demo_mode": "yes"})");
    QTest::newRow("Favorites text for list") << "Favorites" << QByteArray(R"({"element_list": "1"})");
    QTest::newRow("Favorites numbers in list") << "Favorites"
                                               << QByteArray(R"({"element_list": [1, 2], "design": 1})");
    QTest::newRow("VersionStore number for object") << "VersionStore" << QByteArray(R"({"zav": 5})");
    // The configurator reads well and the error sits one level down in the device, so the refusal
    // has to reach across nested objects.
    QTest::newRow("VersionStore nested number") << "VersionStore"
                                                << QByteArray(R"({"configurator": {"major": "2"},
        "device": {"major": 1}})");
    QTest::newRow("EtsInfo object for list") << "EtsInfo" << QByteArray(R"({"rooms": {}})");
    QTest::newRow("EtsImportRule text for bool") << "EtsImportRule"
                                                 << QByteArray(R"({"name": "x", "enabled": "no"})");
}

void TestLocalConfig::malformedInputLeavesObject()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, json);

    std::unique_ptr<QObject> object = makeObject(className);
    QVERIFY(object);
    const QJsonObject before = serializer.serializeObject(object.get());
    // Counting the children shows whether nested objects made during the failed read were left
    // behind in the target, which the JSON comparison could not reveal.
    const int childrenBefore = object->children().size();

    QString error;
    QVERIFY(!serializer.deserializeInto(parseObject(json), object.get(), &error));
    QVERIFY(!error.isEmpty());
    // Reading is all or nothing: after a failure not even the valid keys of the input may have
    // been applied.
    QCOMPARE(serializer.serializeObject(object.get()), before);
    QCOMPARE(object->children().size(), childrenBefore);

    // Creating a new object from the same input fails as well, and cleanly.
    const QVariant made =
        serializer.deserialize(parseObject(json), metaTypeOf(className), nullptr, &error);
    QVERIFY(!made.isValid());
    QVERIFY(!error.isEmpty());
}

// Four ways of not being an object: another container, JSON that breaks off, a bare number, and no
// text at all.
void TestLocalConfig::notAnObjectIsRefused_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("UserPref array") << "UserPref" << QByteArray("[1, 2]");
    QTest::newRow("Favorites broken") << "Favorites" << QByteArray(R"({"element_list": [)");
    QTest::newRow("VersionStore number") << "VersionStore" << QByteArray("42");
    QTest::newRow("EtsInfo empty") << "EtsInfo" << QByteArray("");
}

void TestLocalConfig::notAnObjectIsRefused()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, text);

    QString error;
    // The raw bytes go in here. parseObject would turn the four texts into empty objects, and the
    // serializer would never see what is wrong with them.
    const QVariant made = serializer.deserializeFrom(text, metaTypeOf(className), nullptr, &error);
    // Either form of refusal is accepted: no variant, or a variant holding a null pointer.
    QVERIFY(!made.isValid() || !made.value<QObject *>());
    QVERIFY(!error.isEmpty());
}

// The lists follow the order in which the classes declare their signals, which is not that of the
// other tables: orientationChanged comes before the dev_ signals here.
void TestLocalConfig::signalOrder_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("signalNames");
    QTest::newRow("UserPref") << "UserPref"
                              << QStringList({"demo_modeChanged", "log_enabledChanged", "log_levelChanged",
                                              "languageChanged", "discl_updateChanged",
                                              "discl_update_exportChanged", "last_verChanged",
                                              "themeChanged", "autostartChanged", "orientationChanged",
                                              "dev_design_icons_root_dirChanged", "dev_enabledChanged",
                                              "dev_cloud_urlChanged", "elements_designChanged",
                                              "last_filedlg_open_dirChanged",
                                              "last_filedlg_save_dirChanged", "demo_knx_modeChanged"});
    QTest::newRow("Favorites") << "Favorites"
                               << QStringList({"element_listChanged", "nameChanged", "designChanged"});
    // An empty list states that the class declares no signals of its own, so code showing such an
    // object is not told about changes.
    QTest::newRow("VersionStore") << "VersionStore" << QStringList();
    QTest::newRow("EtsInfo") << "EtsInfo" << QStringList();
}

// The interface relies on the meta-object order of the notify signals.
void TestLocalConfig::signalOrder()
{
    QFETCH(QString, className);
    QFETCH(QStringList, signalNames);

    const std::unique_ptr<QObject> object = makeObject(className);
    const QMetaObject *mo = object->metaObject();
    QStringList found;
    // Starting at methodOffset() skips what is inherited, such as QObject's destroyed and
    // objectNameChanged.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        // The method list also holds slots and invokable methods, which must not enter the
        // comparison.
        if (mo->method(i).methodType() == QMetaMethod::Signal)
            found << QString::fromLatin1(mo->method(i).name());
    }
    QCOMPARE(found, signalNames);
}

// The tests need no windows, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestLocalConfig)
#include "tst_local_config.moc"
