// QML reaches the database manager as the context property "dbman" and its
// types through the registered modules: properties, enums, invokables,
// singletons shared with the program, creatable and uncreatable types.
#include "DbMan.h"
#include "Info.h"
#include "Theme.h"
#include "UserPref.h"
#include "classlogs.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Each property below is a binding evaluated while the object is created, so one document reads
// the manager, its enums and the registered types at once. A type name that is not registered
// makes the whole component fail, and create() then returns null. The made... properties
// instantiate types in QML itself, and copyGeneral runs only when the test calls it.
const QByteArray ReaderDocument = R"(
import QtQml 2.15
import Core.CoreDatabase 1.0
import Core.Models 1.0
import Core.Elements 1.0
import Core.PresenceSimulation 1.0
import Core.Info 1.0
import Core.Theme 1.0

QtObject {
    property string language: dbman.user_pref.language
    property int designAuto: UserPref.ELEMENTS_DESIGN_MODE_AUTO
    property int writeFailed: CoreDbMan.DBMAN_ERROR_WRITE_FILE_FAILED
    property int unknownError: CoreDbMan.DBMAN_ERROR_UNKNOWN
    property int etsImportFile: CoreDbMan.CONFIGFILE_NAME_ETSIMPORT
    property int restoreDone: CoreDbMan.DBMAN_RESTORE_STATUS_DONE
    property int standalone: CoreDbMan.DATABASE_CTRL_MODE_STANDALONE
    property int cloudOk: CloudStore.CONNECTION_SUCCESSFUL
    property int offlineProg: Device.DEVICE_FLAG_OFFLINE_PROG
    property int autolink: EtsImportRule.RULE_TYPE_AUTOLINK_FEEDBACK
    property bool flag: dbman.getFlag(5, 4)
    property int flags: dbman.setFlag(5, 2, true)
    property string weekday: dbman.getLocalizedWeekday(7)
    property string description: dbman.general ? dbman.general.description : "none"
    property bool cloudEnabled: dbman.cloud_store.enabled
    property string installation: dbman.installationid
    property var info: Info
    property var theme: ThemeMan
    property string appName: Info.getAppInfoAppname()
    property var favorites: dbman.favorites
    property var etsconf: dbman.etsimportconf

    property var madePref: UserPref { language: "nl_NL" }
    property var madeGeneral: PS_general_t { description: "made" }
    property var madeDevice: Device { name: "Panel" }
    property var madeFilter: DataModelFilter {}
    property var madeElement: PSOE_dimmer {}
    property var madeWeek: PresSimWeek {}

    function copyGeneral() {
        var copy = dbman.createGeneralFrom(dbman.general)
        var text = copy.description
        dbman.deletePointer(copy)
        return text
    }
}
)";

// Asks for an instance of the manager's own type, which has to fail while the component is
// created.
const QByteArray CreateManagerDocument = R"(
import QtQml 2.15
import Core.CoreDatabase 1.0
CoreDbMan {}
)";

} // namespace

// Loads small QML documents against the one DbMan of the process and compares what QML sees with
// what C++ set. There is no init() or cleanup(), so changes to the manager last from one test to
// the next. Qt Test runs the slots in the order declared here.
class TestDbManQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Has to run before followsChanges, which replaces the language de_DE and the description
    // Villa that this test expects.
    void readsPropertiesAndEnums();
    void followsChanges();
    void managerNotCreatable();
    void typesRegistered_data();
    void typesRegistered();

private:
    // The caller owns the returned object and has to keep the engine alive longer than it.
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &document, QString *errors = nullptr);

    // The process-wide instance; this class does not delete it.
    DbMan *db = nullptr;
    // Holds the configuration folder for the whole run; the directory is removed together with the
    // test object.
    std::unique_ptr<QTemporaryDir> root;
};

void TestDbManQml::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    root = std::make_unique<QTemporaryDir>();
    db = DbMan::getInstance();
    // Set before the reads below, so that they look in the fresh, still empty directory.
    db->configFolderPath = root->path() + QStringLiteral("/conf/");
    db->readUserPref();
    db->readFavorites();
    // Set only after readUserPref, because a read replaces the preferences object and a language
    // set earlier would go with the old one.
    db->getUser_pref()->setLanguage(QStringLiteral("de_DE"));
    db->getGeneral()->setDescription(QStringLiteral("Villa"));
}

std::unique_ptr<QObject> TestDbManQml::create(QQmlEngine &engine, const QByteArray &document, QString *errors)
{
    // The name has to be in the context before component.create(), since the bindings look up
    // dbman at creation. The context does not take ownership of the manager.
    engine.rootContext()->setContextProperty(QStringLiteral("dbman"), db);
    QQmlComponent component(&engine);
    // The text comes from the byte array, so Test.qml need not exist; the URL names the document
    // in error messages and is the base for relative paths.
    component.setData(document, QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("Test.qml"))));
    std::unique_ptr<QObject> object(component.create());
    // A caller that expects a failure passes errors and checks the text itself; for the others a
    // failed creation is logged, so that the null result can be explained.
    if (errors)
        *errors = component.errorString();
    else if (!object)
        qWarning() << component.errors();
    return object;
}

void TestDbManQml::readsPropertiesAndEnums()
{
    // Declared before the object, so that it is destroyed after it.
    QQmlEngine engine;
    auto object = create(engine, ReaderDocument);
    QVERIFY(object);
    QCOMPARE(object->property("language").toString(), QStringLiteral("de_DE"));
    // The enum values are compared as plain numbers, so renumbering an enumerator in C++ fails
    // here even if QML still finds its name.
    QCOMPARE(object->property("designAuto").toInt(), -1);
    QCOMPARE(object->property("writeFailed").toInt(), 1005);
    QCOMPARE(object->property("unknownError").toInt(), 1000);
    QCOMPARE(object->property("etsImportFile").toInt(), 5);
    QCOMPARE(object->property("restoreDone").toInt(), 24);
    QCOMPARE(object->property("standalone").toInt(), 1);
    QCOMPARE(object->property("cloudOk").toInt(), 2);
    QCOMPARE(object->property("offlineProg").toInt(), 2);
    QCOMPARE(object->property("autolink").toInt(), 0);
    // 5 is binary 101 and contains 100, so the flag 4 is set; in the next check, setting 2 gives
    // 101 | 010 = 111, which is 7.
    QCOMPARE(object->property("flag").toBool(), true);
    QCOMPARE(object->property("flags").toInt(), 7);
    QCOMPARE(object->property("weekday").toString(), QStringLiteral("Sunday"));
    QCOMPARE(object->property("description").toString(), QStringLiteral("Villa"));
    QCOMPARE(object->property("cloudEnabled").toBool(), false);
    // Compares pointers: QML has to get the program's own instance, not a second one made by the
    // engine.
    QCOMPARE(object->property("info").value<QObject *>(), Info::getInstance());
    QCOMPARE(object->property("theme").value<QObject *>(), Theme::getInstance());
    QCOMPARE(object->property("appName").toString(), Info::getAppInfoAppname());
    QCOMPARE(object->property("favorites").value<QObject *>(), db->getFavorites());
    // The made objects show that the types can be created in QML and that a value assigned there
    // reaches the property.
    QCOMPARE(object->property("madePref").value<QObject *>()->property("language").toString(),
             QStringLiteral("nl_NL"));
    QCOMPARE(object->property("madeGeneral").value<QObject *>()->property("description").toString(),
             QStringLiteral("made"));
    QVERIFY(object->property("madeFilter").value<QObject *>());
    QVERIFY(object->property("madeElement").value<QObject *>());
    QVERIFY(object->property("madeWeek").value<QObject *>());

    // A QML function without type annotations returns a QVariant, so the return argument has to be
    // one or the call does not match. The text is read before deletePointer and so outlives the
    // copy.
    QVariant copied;
    QVERIFY(QMetaObject::invokeMethod(object.get(), "copyGeneral", Q_RETURN_ARG(QVariant, copied)));
    QCOMPARE(copied.toString(), QStringLiteral("Villa"));
}

// Bindings follow the manager's notify signals.
void TestDbManQml::followsChanges()
{
    QQmlEngine engine;
    auto object = create(engine, ReaderDocument);
    QVERIFY(object);
    // The spies start after creation, so the first evaluation of the bindings is not counted. The
    // signals are generated by QML and have no C++ member to point to, hence the SIGNAL strings.
    QSignalSpy languageSpy(object.get(), SIGNAL(languageChanged()));
    QSignalSpy descriptionSpy(object.get(), SIGNAL(descriptionChanged()));
    QSignalSpy installationSpy(object.get(), SIGNAL(installationChanged()));
    QSignalSpy confSpy(object.get(), SIGNAL(etsconfChanged()));

    db->getUser_pref()->setLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(object->property("language").toString(), QStringLiteral("fr_FR"));
    QCOMPARE(languageSpy.count(), 1);

    // A read replaces the preferences object; the binding moves with it.
    db->writeUserPref();
    db->readUserPref();
    // Set on the new preferences object: the binding can show it_IT only if the replacement of
    // user_pref was announced as well.
    db->getUser_pref()->setLanguage(QStringLiteral("it_IT"));
    QCOMPARE(object->property("language").toString(), QStringLiteral("it_IT"));

    db->getGeneral()->setDescription(QStringLiteral("Chalet"));
    // The manager ends up with a fresh empty record, not with null, so the binding settles on an
    // empty text and not on "none".
    db->destroyGeneral();
    QCOMPARE(object->property("description").toString(), QString());
    QVERIFY(descriptionSpy.count() >= 1);

    // Calls the slot for a panel's answer directly, so no network manager is needed.
    db->onProcessRtInstallationIdChanged(QStringLiteral("inst-9"));
    QCOMPARE(object->property("installation").toString(), QStringLiteral("inst-9"));
    QCOMPARE(installationSpy.count(), 1);

    db->setEtsimportconf({{QStringLiteral("opt_append_new"), false}});
    QCOMPARE(confSpy.count(), 1);
}

void TestDbManQml::managerNotCreatable()
{
    QQmlEngine engine;
    QString errors;
    auto object = create(engine, CreateManagerDocument, &errors);
    QVERIFY(!object);
    // The engine puts the document's URL and position in front of the reason, hence contains()
    // instead of an equal comparison.
    QVERIFY2(errors.contains(QStringLiteral(
                 "CoreDbMan is uncreatable type, since it is a C++ singleton, can't be used this way in Qml space")),
             qPrintable(errors));
}

void TestDbManQml::typesRegistered_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("name");

    // One row for each QML name, so a lost registration is reported under the name of its type.
    const QStringList database = {"CoreDbMan", "Favorites", "UserPref", "PS_object_item_t", "PS_object_user_t",
                                  "PS_object_rules_t", "PS_object_notify_t", "PS_email_notify_t",
                                  "PS_smtp_notify_t", "Device", "PS_object_drivers_knx_bus_t",
                                  "PS_object_drivers_baos_bus_t", "PS_driver_clock_t", "PS_smartbutton_t",
                                  "PS_object_scheduler_t", "PS_object_cron_t", "PS_object_astro_t",
                                  "RT_object_notify_t", "PS_object_thermostat_t", "PS_object_thermo_isteresi_t",
                                  "PS_object_thermo_base_t", "PS_object_hydro_base_t", "RT_object_thermostat_t",
                                  "RT_object_thermo_t", "RT_object_hydro_t", "PS_object_scenary_t",
                                  "RT_object_installation_mqtt_device_t", "PS_object_preset_t", "PS_elements_t",
                                  "PS_general_t", "RT_astronomical_t", "DeviceStore", "CloudStore"};
    // addRow takes a printf format; the name is passed as an argument and never as the format
    // itself.
    for (const QString &name : database)
        QTest::addRow("%s", qPrintable(name)) << "Core.CoreDatabase" << name;
    for (const char *name : {"DataModelFilter", "PrefModel", "PrefModelElement", "EtsImportRule"})
        QTest::addRow("%s", name) << "Core.Models" << QString::fromLatin1(name);
    for (const char *name : {"PS_object_element_t", "PSOE_onoff", "PSOE_3state", "PSOE_dimmer", "PSOE_music",
                             "PSOE_shutter", "PSOE_shutterpercent", "PSOE_customslider", "PSOE_scenario",
                             "PSOE_rgb", "PSOE_thermostat", "PSOE_room", "PSOE_cmdbtn", "PSOE_raffstore",
                             "PSOE_pres_sim", "PSOE_thermo_logic", "PSOE_placeholder", "PSOE_schedulers",
                             "PSOE_tunablewhite"})
        QTest::addRow("%s", name) << "Core.Elements" << QString::fromLatin1(name);
    for (const char *name : {"PresSimWeek", "PresSimDay", "PresSimHour", "PresSimMin", "PresSimPref",
                             "PresSimRealtime", "PresSimData"})
        QTest::addRow("%s", name) << "Core.PresenceSimulation" << QString::fromLatin1(name);
    QTest::newRow("Info") << "Core.Info" << "Info";
    QTest::newRow("ThemeMan") << "Core.Theme" << "ThemeMan";
}

void TestDbManQml::typesRegistered()
{
    QFETCH(QString, uri);
    QFETCH(QString, name);
    // qmlTypeId gives -1 for a name that is unknown in the module at version 1.0.
    QVERIFY(qmlTypeId(qPrintable(uri), 1, 0, qPrintable(name)) >= 0);
    // These names do not depend on the row. They are looked up as strings, the way string-based
    // queued connections find their argument types, so the spelling has to match the registration.
    for (const char *type : {"ps_general_t*", "QQmlListProperty<ps_general_t>", "Device*", "ps_users_map",
                             "device_map", "VersionInfo*", "QList<QStringList>", "ps_object_scheduler_t"})
        QVERIFY2(QMetaType::type(type) != QMetaType::UnknownType, type);
}

// Generates main() with the application object the engine needs. The moc output is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDbManQml)
#include "tst_dbman_qml.moc"
