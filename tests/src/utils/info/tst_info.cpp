/*
 * Checks the values, folders, change signals and QML access of Info. The constants go through one
 * data table and the meta-object, while the setter tests build an Info on the stack so that their
 * signal counts start from the defaults. The settings test writes a file into the configuration
 * folder, reads the static getters and removes the file again, so it expects them to follow the
 * file without a restart. The names set in initTestCase() must be in place first, because the
 * folder paths are built from them. qmlSingleton() works on the shared instance and leaves it
 * changed, which is why it stands last.
 */
#include "Info.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// Qt Test calls the private slots in the order of their declaration, and runs a test once for each
// row that the slot of the same name with _data has filled in.
class TestInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constants_data();
    void constants();
    void versionParts_data();
    void versionParts();
    void folders();
    void setterSignals();
    void ideConfigModeTakesAdminFlag();
    void ideOnlyModeFollowsBaosFlag();
    void baosModeCannotChange();
    void productSettingsOverrideSecrets_data();
    void productSettingsOverrideSecrets();
    void qmlSingleton();

private:
    // Declared outside the slots section, since Qt Test would otherwise run it as a test.
    void writeProductSettings(const QByteArray &content);
};

void TestInfo::initTestCase()
{
    // QStandardPaths puts both names into AppDataLocation, so they have to be set before a test
    // asks Info for a folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Kavori"));
    QCoreApplication::setApplicationName(QStringLiteral("Quilvo_A_Trelmark"));
    // The type has to be registered before qmlSingleton() compiles its document, which imports
    // Core.Info 1.0.
    qmlRegisterSingletonType<Info>("Core.Info", 1, 0, "Info", &Info::qmlInstance);
}

// Every constant is read through the meta-object, the way the documents
// call them, so a getter that is not invokable fails here too.
void TestInfo::constants_data()
{
    // A QVariant column lets one table hold strings, string lists, booleans, integers and doubles.
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QVariant>("expected");

    // Names stand without parentheses because constants() appends "()". Only getters without
    // parameters fit here, so getVersionInfoAt() has a test of its own. The rows for the mail
    // password and the administrator PIN hold only while no product settings file lies in the
    // configuration folder, as such a file overrides both. The last two rows take their expected
    // value from getAppInfoMail(), so they check that the addresses agree and not how they are
    // spelled.
    const QList<QPair<const char *, QVariant>> rows = {
        { "getAppInfoVersion", QStringLiteral("1.7.13") },
        { "getAppInfoAppname", QStringLiteral("Quilvo A Trelmark") },
        { "getAppInfoProduct", QStringLiteral("Quilvo") },
        { "getAppInfoLogFileName", QStringLiteral("Quilvo") },
        { "getAppInfoCompany", QStringLiteral("Kavori") },
        { "getAppBuildInfo", QStringList { "kavoriquilvo-4.15", "107826ff", "2022-10-27 10:02:16" } },
        { "isDebugVersion", false },
        { "getAppBrand", QStringLiteral("KAVORI") },
        { "getAppBrandDeviceId", QStringLiteral("MORIX") },
        { "getAppProductOrderCode", QStringLiteral("9063-Axx") },
        { "getAppProductScanServiceType", QStringLiteral("_KAVORI_XVQ._tcp.local.") },
        { "getAppExportFolderName", QStringLiteral("Quilvo") },
        { "getAppDevOpPin", QString() },
        { "getAppConfFileDefaultName", QStringLiteral("Quilvo") },
        { "getAppConfFileSuffixExport", QStringLiteral("xvq") },
        { "getAppConfFileSuffixImport", QStringList { "xvq" } },
        { "getAppConfFileFilterSuffixImport", QStringList { "*.xvq" } },
        { "getAppTerminalSuffix", QString() },
        { "getLimitRooms", 12 },
        { "getLimitRoomElements", 25 },
        { "getLimitElements", 300 },
        { "getLimitFavorites", 50 },
        { "getLimitLogics", 55 },
        { "getLimitScheduleCmd", 10 },
        { "getLimitSchedules", 125 },
        { "getLimitDriverKnx", 1 },
        { "getLimitEnabledDriverKnx", 1 },
        { "getLimitUsers", 10 },
        { "getLimitThermo", 1 },
        { "getLimitProjectMemeory", 40960 },
        { "getLimitSchedulerMemory", 10240 },
        { "getLimitScenaryMemory", 10240 },
        { "getAppKnxBaosMemLimitDatabase", 40960.0 },
        { "getAppKnxBaosMemLimitSchedulers", 10240.0 },
        { "getAppKnxBaosMemLimitScenary", 10240.0 },
        { "getAppPairingMaxClients", 10 },
        { "getAdminDefaultPinCode", QStringLiteral("50813") },
        { "getAdminPinMinLength", 5 },
        { "getAdminPinMaxLength", 8 },
        { "getUserPinMinLength", 1 },
        { "getUserPinMaxLength", 8 },
        { "getAppKnxBaosMode", true },
        { "getAppKnxSwitchMode", false },
        { "getAppEnableKnxModeOnClient", false },
        { "getAppKnxBaosSoftwareProgSwitch", false },
        { "getAppKnxBaosWriteBack", true },
        { "getAppKnxBaosWriteBackEnableDiscard", false },
        { "getAppPairingSupported", false },
        { "getAppCloudEnabled", false },
        { "getAppDemoModeAvailable", true },
        { "getAppTerminalSupport", false },
        { "getAppSupportUnsignedConfigFiles", true },
        { "getAppWindowMultipleInstance", false },
        { "getAppFullscreenMode", false },
        { "getAppIdeWindowKeepRatio", true },
        { "getAppLogEnable", true },
        { "getAppLogShareMode", QStringLiteral("share") },
        { "getAppAutostartEnable", false },
        { "getAppAutostartDefault", 1 },
        { "getAppEnableLauncherPrefLink", true },
        { "getAppEnableScreenCleanerLink", true },
        { "getAppEnableVisuGridSelection", false },
        { "getAppDeviceBrowserLinkEnabled", true },
        { "getAppDeviceMailLinkEnabled", true },
        { "getAppRoomBkgLayoutChangeEnabled", true },
        { "getAppFeatureSlimDesign", true },
        { "getAppIconType", QStringLiteral("png") },
        { "getAppEnableUpdateDisclaimer", true },
        { "getAppIdeDbRepairCheckBaosIndexEnabled", true },
        { "getAppIdeDbRepairCheckFuncMapItemIndexEnabled", true },
        { "getFeatureLockUi", true },
        { "getFeatureRoomBackgroundPicColored", true },
        { "getFeatureNotificationsSmtpMail", false },
        { "getElementDefaultsEnableScheduling", false },
        { "getElementDefaultsEnableScenario", true },
        { "getPluginAstroclockEnabled", true },
        { "getPluginDateTimeSynchEnabled", true },
        { "getPluginPresenceSimulationEnabled", true },
        { "getPluginScenarioSmartbuttonEnabled", true },
        { "getPluginSchedulerPanoramaEnabled", true },
        { "getAppCloudRegisterUrl", QString() },
        { "getAppCloudMqttUrl", QString() },
        { "getAppCloudServiceUrl", QString() },
        { "getAppLogSmtpPass", QStringLiteral("Wq7tLp#2vXs4") },
        { "getAppLogSmtpPort", 25 },
        { "getAppLogSmtpTo", Info::getAppInfoMail() },
        { "getAppLogSmtpFrom", Info::getAppInfoMail() },
    };
    // The getter's name is also the row's name, so a failure report names the getter and a single
    // one can be run from the command line.
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void TestInfo::constants()
{
    QFETCH(QString, getter);
    QFETCH(QVariant, expected);

    const QMetaObject *meta = Info::getInstance()->metaObject();
    // indexOfMethod() wants the normalized signature, for example "getLimitRooms()". It returns -1
    // for a plain C++ member that is neither a slot, a signal nor marked as invokable.
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(getter + QStringLiteral("()"))));
    QVERIFY2(index >= 0, qPrintable(getter + QStringLiteral(" is not invokable")));
    const QMetaMethod method = meta->method(index);

    // The call writes its result straight into this variant's storage, so the variant must already
    // hold a value of the getter's own return type. For a getter that returns int it starts as an
    // int 0, and data() points at that int.
    QVariant result(QMetaType::type(method.typeName()), nullptr);
    QGenericReturnArgument ret(method.typeName(), result.data());
    // A direct connection runs the getter before invoke() returns, so the result is there for the
    // comparison; a queued call could not hand back a value. invoke() returns false if the return
    // type's name does not match.
    QVERIFY(method.invoke(Info::getInstance(), Qt::DirectConnection, ret));
    QCOMPARE(result, expected);
}

// With version 1.7.13 the indexes 0, 1 and 2 give the three parts as text. An index outside that
// range, on either side, must give an empty string; QCOMPARE treats a null and an empty QString as
// equal.
void TestInfo::versionParts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("part");
    QTest::newRow("major") << 0 << QStringLiteral("1");
    QTest::newRow("minor") << 1 << QStringLiteral("7");
    QTest::newRow("micro") << 2 << QStringLiteral("13");
    QTest::newRow("past the end") << 3 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestInfo::versionParts()
{
    QFETCH(int, index);
    QFETCH(QString, part);
    QCOMPARE(Info::getVersionInfoAt(index), part);
}

void TestInfo::folders()
{
    Info info;
    // The root ends in a slash, which lets the paths below be formed by plain appending.
    const QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
    // Without this check the comparisons below would still agree if the names from initTestCase()
    // had no effect, since both sides would shift together.
    QVERIFY(root.contains(QStringLiteral("Kavori/Quilvo_A_Trelmark")));
    QCOMPARE(info.getDataRootFolder(), root);
    QCOMPARE(info.getConfigRootFolder(), root);
    QCOMPARE(info.getConfigFolder(), root + QStringLiteral("conf/"));
    QCOMPARE(info.getCAFilePath(), root + QStringLiteral("conf/CAs.pem"));
    QCOMPARE(Info::getResourceConfFolder(), QStringLiteral(":/conf/"));
    QCOMPARE(Info::getResourceDataFolder(), QStringLiteral(":/conf/data/"));
    QCOMPARE(Info::getResourceCAFilePath(), QStringLiteral(":/conf/data/CAs.pem"));
    // Unlike the other folders compared here, this one has no slash at its end, so a caller has to
    // add one before a file name.
    QCOMPARE(Info::getResourceDemoFolder(), QStringLiteral(":/conf/demo"));
    // The core version stays empty until onProcessVersionCore() delivers one, as setterSignals()
    // shows.
    QVERIFY(info.getVersionCore().isEmpty());
}

// Some setters announce every call, others only a change.
void TestInfo::setterSignals()
{
    Info info;
    QSignalSpy brandDevice(&info, &Info::isBrandDeviceChanged);
    QSignalSpy brandClient(&info, &Info::isBrandClientChanged);
    QSignalSpy smartDevice(&info, &Info::adminOnSmartDeviceChanged);
    QSignalSpy adminPanel(&info, &Info::adminOnPanelChanged);
    QSignalSpy keyword(&info, &Info::lastSearchKeywordChanged);
    QSignalSpy versionCore(&info, &Info::version_coreChanged);

    // One call with false must give one signal from each of these three setters.
    // setAdminOnPanel(false) below stays silent on the same kind of call, because it compares with
    // the current value first.
    info.setIsBrandDevice(false);
    info.setIsBrandClient(false);
    info.setAdminOnSmartDevice(false);
    QCOMPARE(brandDevice.count(), 1);
    QCOMPARE(brandClient.count(), 1);
    QCOMPARE(smartDevice.count(), 1);

    info.setAdminOnPanel(false);
    info.setLastSearchKeyword(QString());
    QCOMPARE(adminPanel.count(), 0);
    QCOMPARE(keyword.count(), 0);

    // The flag goes from false to true and signals once. The keyword is set twice to the same
    // text, and only the first call counts as a change.
    info.setAdminOnPanel(true);
    info.setLastSearchKeyword(QStringLiteral("dimmer"));
    info.setLastSearchKeyword(QStringLiteral("dimmer"));
    QCOMPARE(adminPanel.count(), 1);
    QCOMPARE(keyword.count(), 1);
    QCOMPARE(info.getLastSearchKeyword(), QStringLiteral("dimmer"));

    // The same version reported twice gives two signals, so a receiver has to cope with repeats.
    // The value is then read by property name, the way QML reaches it.
    info.onProcessVersionCore(QStringLiteral("4.2.0"));
    info.onProcessVersionCore(QStringLiteral("4.2.0"));
    QCOMPARE(versionCore.count(), 2);
    QCOMPARE(info.property("version_core").toString(), QStringLiteral("4.2.0"));
}

void TestInfo::ideConfigModeTakesAdminFlag()
{
    Info info;
    // A precondition for the steps below: the link between configuration mode and the
    // administrator flag works only while this mode is on, which is the default.
    QVERIFY(info.getAppIdeOnlyMode());
    QSignalSpy adminPanel(&info, &Info::adminOnPanelChanged);
    QSignalSpy configMode(&info, &Info::ideConfigModeChanged);

    // Leaving configuration mode gives the administrator flag back, even
    // though the mode itself does not change.
    info.setIdeConfigMode(false);
    QCOMPARE(adminPanel.count(), 1);
    // takeFirst() also empties the spy, so the next count of 1 stands for one new signal and not
    // for a running total.
    QCOMPARE(adminPanel.takeFirst().at(0).toBool(), true);
    QCOMPARE(configMode.count(), 0);

    // The administrator flag is the inverse of the configuration mode: entering the mode clears
    // it. The step before had set it to true, so this is a real change and gives a signal.
    info.setIdeConfigMode(true);
    QCOMPARE(adminPanel.count(), 1);
    QCOMPARE(adminPanel.takeFirst().at(0).toBool(), false);
    QCOMPARE(configMode.count(), 1);
    QVERIFY(info.getIdeConfigMode());

    // Outside configuration-only mode the flag is left alone.
    info.setAppIdeOnlyMode(false);
    info.setIdeConfigMode(false);
    QCOMPARE(adminPanel.count(), 0);
    // This spy is never emptied: the first signal came from entering the mode and the second from
    // leaving it just now.
    QCOMPARE(configMode.count(), 2);
}

void TestInfo::ideOnlyModeFollowsBaosFlag()
{
    Info info;
    QSignalSpy spy(&info, &Info::app_id_only_modeChange);
    info.setAppIdeOnlyMode(false);
    info.setAppIdeOnlyMode(true);
    info.setAppIdeOnlyMode(true);
    // Three calls give three signals although the last one repeats the value, and the first and
    // last signal carry the value that was passed in.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
    QVERIFY(info.getAppIdeOnlyMode());
}

void TestInfo::baosModeCannotChange()
{
    Info info;
    QSignalSpy spy(&info, &Info::baos_modeChange);
    // The write goes through the property system, as an assignment from QML would. The value has
    // to stay true for both the property and the static getter, and no change may be announced.
    info.setProperty("baos_mode", false);
    QVERIFY(info.property("baos_mode").toBool());
    QVERIFY(Info::getAppKnxBaosMode());
    QCOMPARE(spy.count(), 0);
}

// Replaces the product settings file with the given bytes, valid JSON or not. The local Info only
// supplies the folder's path.
void TestInfo::writeProductSettings(const QByteArray &content)
{
    Info info;
    // The folder need not exist yet on a fresh machine, and QFile does not create missing folders.
    QDir().mkpath(info.getConfigFolder());
    QFile file(info.getConfigFolder() + Info::productSettingsFileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed, and its buffer flushed, when it goes out of scope here, so the getters
    // see the full content afterwards.
    file.write(content);
}

void TestInfo::productSettingsOverrideSecrets_data()
{
    // Each row gives the file's bytes and what both getters must return for them. The two keys
    // work separately: a file with only the PIN leaves the password at its built-in value. A
    // number in place of a string, JSON that breaks off and a top-level array all fall back to the
    // built-in values.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("pin");

    QTest::newRow("both set") << QByteArray(R"({"log_smtp_password": "s3cret", "admin_default_pin": "24680"})")
                              << QStringLiteral("s3cret") << QStringLiteral("24680");
    QTest::newRow("one set") << QByteArray(R"({"admin_default_pin": "11111"})")
                             << QStringLiteral("Wq7tLp#2vXs4") << QStringLiteral("11111");
    QTest::newRow("wrong type") << QByteArray(R"({"log_smtp_password": 12})")
                                << QStringLiteral("Wq7tLp#2vXs4") << QStringLiteral("50813");
    QTest::newRow("malformed") << QByteArray("{\"log_smtp_password\": ")
                               << QStringLiteral("Wq7tLp#2vXs4") << QStringLiteral("50813");
    QTest::newRow("array") << QByteArray("[1, 2]") << QStringLiteral("Wq7tLp#2vXs4") << QStringLiteral("50813");
}

void TestInfo::productSettingsOverrideSecrets()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, password);
    QFETCH(QString, pin);

    writeProductSettings(content);
    QCOMPARE(Info::getAppLogSmtpPass(), password);
    QCOMPARE(Info::getAdminDefaultPinCode(), pin);
    QVERIFY(QFile::remove(Info::getInstance()->getConfigFolder() + Info::productSettingsFileName()));
    // With the file gone the built-in password is back at once, so a value from the file must not
    // be kept beyond it.
    QCOMPARE(Info::getAppLogSmtpPass(), QStringLiteral("Wq7tLp#2vXs4"));
}

void TestInfo::qmlSingleton()
{
    // Declared before the component and the object, so that the engine is destroyed last; both
    // need it while they live.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The first two properties call methods, which have no change signal to follow. The last two
    // bind to properties of Info and are evaluated again when these announce a change, which the
    // end of the test relies on.
    component.setData(R"(
        import QtQml 2.12
        import Core.Info 1.0
        QtObject {
            property int rooms: Info.getLimitRooms()
            property string version: Info.getVersionInfoAt(2)
            property bool configMode: Info.ideConfigMode
            property string keyword: Info.lastSearchKeyword
        }
    )", QUrl());
    QScopedPointer<QObject> object(component.create());
    // create() returns null if the document does not compile, for instance when the import is not
    // registered, and errorString() then says why.
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("rooms").toInt(), 12);
    QCOMPARE(object->property("version").toString(), QStringLiteral("13"));

    // The documents bind to the one instance the program's code uses.
    Info::getInstance()->setLastSearchKeyword(QStringLiteral("kitchen"));
    QCOMPARE(object->property("keyword").toString(), QStringLiteral("kitchen"));
    // The mode is inverted rather than set to a fixed value, so this is a change whatever state
    // the shared instance is in.
    Info::getInstance()->setIdeConfigMode(!Info::getInstance()->getIdeConfigMode());
    QCOMPARE(object->property("configMode").toBool(), Info::getInstance()->getIdeConfigMode());
}

// A QCoreApplication is enough, since the QML document uses only QtQml and shows nothing.
QTEST_GUILESS_MAIN(TestInfo)
#include "tst_info.moc"
