/*
 * Declares one QObject that serves C++ and QML alike. Facts that need no object are static
 * getters; folders and flags belong to an object and are read through const getters. Q_INVOKABLE
 * makes a getter callable from QML, and the Q_PROPERTY lines join a flag's getter, setter and
 * notify signal so that bindings update. The setters and the slot are the only ways to change a
 * flag after construction, and the signals report it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Forward declarations are enough, as both types appear here only as pointers in qmlInstance; the
// source file includes the full engine header.
class QQmlEngine;
class QJSEngine;

// The product's compiled-in facts: names, version, brand words, limits, PIN
// rules, feature switches, suffixes and folders. One instance per process,
// shared by the program's code (getInstance) and the QML singleton
// "Core.Info" 1.0. The constant getters are class-level functions and may be
// called from any thread.
//
// Two values that used to be compiled in are settings: the log mail account's
// password and the default administrator PIN. Their defaults are the former
// built-in values; a settings file "trelmark_settings.json" in the
// configuration folder overrides them (keys "log_smtp_password" and
// "admin_default_pin").
class Info : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString version_core READ getVersionCore NOTIFY version_coreChanged)
    Q_PROPERTY(bool isBrandDevice READ getIsBrandDevice WRITE setIsBrandDevice NOTIFY isBrandDeviceChanged)
    Q_PROPERTY(bool isBrandClient READ getIsBrandClient WRITE setIsBrandClient NOTIFY isBrandClientChanged)
    Q_PROPERTY(bool ideConfigMode READ getIdeConfigMode WRITE setIdeConfigMode NOTIFY ideConfigModeChanged)
    Q_PROPERTY(bool adminOnPanel READ getAdminOnPanel WRITE setAdminOnPanel NOTIFY adminOnPanelChanged)
    Q_PROPERTY(bool adminOnSmartDevice READ getAdminOnSmartDevice WRITE setAdminOnSmartDevice NOTIFY adminOnSmartDeviceChanged)
    Q_PROPERTY(bool baos_mode READ baos_mode WRITE setAppKnxBaosMode NOTIFY baos_modeChange)
    Q_PROPERTY(bool appIdeOnlyMode READ getAppIdeOnlyMode WRITE setAppIdeOnlyMode NOTIFY app_id_only_modeChange)
    Q_PROPERTY(QString lastSearchKeyword READ getLastSearchKeyword WRITE setLastSearchKeyword NOTIFY lastSearchKeywordChanged)

public:
    // Constructing an Info directly gives an object apart from the shared one: flags set on it are
    // not seen through getInstance or by the QML singleton.
    Q_INVOKABLE explicit Info(QObject *parent);
    Q_INVOKABLE Info();

    // Creates the object on the first call and returns the same pointer afterwards. Callers must
    // not delete it, because the stored pointer would not be reset.
    static Info *getInstance();
    // QML singleton provider: hands out the same instance, kept in C++ ownership.
    static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);

    // Application, brand and build information
    Q_INVOKABLE static QString getAppInfoVersion();
    // The index counts from 0, and one outside the version's parts gives a null string.
    Q_INVOKABLE static QString getVersionInfoAt(int index);
    Q_INVOKABLE static QString getAppInfoAppname();
    Q_INVOKABLE static QString getAppInfoProduct();
    Q_INVOKABLE static QString getAppInfoLogFileName();
    Q_INVOKABLE static QString getAppInfoCompany();
    Q_INVOKABLE static QString getAppInfoCopyright();
    Q_INVOKABLE static QString getAppInfoWebsite();
    Q_INVOKABLE static QString getAppInfoPhone();
    Q_INVOKABLE static QString getAppInfoMail();
    Q_INVOKABLE static QStringList getAppBuildInfo();
    Q_INVOKABLE static bool isDebugVersion();
    Q_INVOKABLE static QString getAppBrand();
    Q_INVOKABLE static QString getAppBrandDeviceId();
    Q_INVOKABLE static QString getAppProductOrderCode();
    Q_INVOKABLE static QString getAppProductScanServiceType();
    Q_INVOKABLE static QString getAppFileSignId();
    Q_INVOKABLE static QString getAppExportFolderName();
    Q_INVOKABLE static QString getAppAndroidPackage();
    Q_INVOKABLE static QString getAppDevOpPin();

    // Files, suffixes and folders
    Q_INVOKABLE static QString getAppConfFileDefaultName();
    Q_INVOKABLE static QString getAppConfFileSuffixExport();
    Q_INVOKABLE static QStringList getAppConfFileSuffixImport();
    // Yields one pattern for each import suffix, with "*." in front, in the order of
    // getAppConfFileSuffixImport.
    Q_INVOKABLE static QStringList getAppConfFileFilterSuffixImport();
    Q_INVOKABLE static QString getAppTerminalSuffix();
    // The two roots end in a slash and were stored by the constructor. These getters are therefore
    // not static and, unlike the constant ones, need an object.
    Q_INVOKABLE QString getDataRootFolder() const;
    Q_INVOKABLE QString getConfigRootFolder() const;
    Q_INVOKABLE QString getConfigFolder() const;
    Q_INVOKABLE QString getCAFilePath() const;
    // The resource paths are not Q_INVOKABLE, so only C++ code can call them.
    static QString getResourceConfFolder();
    static QString getResourceDataFolder();
    static QString getResourceCAFilePath();
    static QString getResourceDemoFolder();

    // Product limits
    Q_INVOKABLE static int getLimitRooms();
    Q_INVOKABLE static int getLimitRoomElements();
    Q_INVOKABLE static int getLimitElements();
    Q_INVOKABLE static int getLimitFavorites();
    Q_INVOKABLE static int getLimitLogics();
    Q_INVOKABLE static int getLimitScheduleCmd();
    Q_INVOKABLE static int getLimitSchedules();
    Q_INVOKABLE static int getLimitDriverKnx();
    Q_INVOKABLE static int getLimitEnabledDriverKnx();
    Q_INVOKABLE static int getLimitUsers();
    Q_INVOKABLE static int getLimitThermo();
    // QML finds invokable methods by name at run time, so the spelling is part of the interface: a
    // renamed method still compiles, but its QML callers fail when they run.
    Q_INVOKABLE static int getLimitProjectMemeory();
    Q_INVOKABLE static int getLimitSchedulerMemory();
    Q_INVOKABLE static int getLimitScenaryMemory();
    Q_INVOKABLE static double getAppKnxBaosMemLimitDatabase();
    Q_INVOKABLE static double getAppKnxBaosMemLimitSchedulers();
    Q_INVOKABLE static double getAppKnxBaosMemLimitScenary();
    Q_INVOKABLE static int getAppPairingMaxClients();

    // PIN rules
    Q_INVOKABLE static QString getAdminDefaultPinCode();
    // The minimum and maximum lengths are plain figures for the code that checks a PIN; the class
    // itself does no such check.
    Q_INVOKABLE static int getAdminPinMinLength();
    Q_INVOKABLE static int getAdminPinMaxLength();
    Q_INVOKABLE static int getUserPinMinLength();
    Q_INVOKABLE static int getUserPinMaxLength();

    // Feature switches
    Q_INVOKABLE static bool getAppKnxBaosMode();
    // Read accessor of the baos_mode property. It returns the same constant as getAppKnxBaosMode,
    // which exists beside it as an invokable method.
    static bool baos_mode();
    // Not static, unlike its neighbours: the mode is a member that setAppIdeOnlyMode can change.
    Q_INVOKABLE bool getAppIdeOnlyMode() const;
    Q_INVOKABLE static bool getAppKnxSwitchMode();
    Q_INVOKABLE static bool getAppEnableKnxModeOnClient();
    Q_INVOKABLE static bool getAppKnxBaosSoftwareProgSwitch();
    Q_INVOKABLE static bool getAppKnxBaosWriteBack();
    Q_INVOKABLE static bool getAppKnxBaosWriteBackEnableDiscard();
    Q_INVOKABLE static bool getAppPairingSupported();
    Q_INVOKABLE static bool getAppCloudEnabled();
    Q_INVOKABLE static bool getAppDemoModeAvailable();
    Q_INVOKABLE static bool getAppTerminalSupport();
    Q_INVOKABLE static bool getAppSupportUnsignedConfigFiles();
    Q_INVOKABLE static bool getAppWindowMultipleInstance();
    Q_INVOKABLE static bool getAppFullscreenMode();
    Q_INVOKABLE static bool getAppIdeWindowKeepRatio();
    Q_INVOKABLE static bool getAppLogEnable();
    Q_INVOKABLE static QString getAppLogShareMode();
    Q_INVOKABLE static bool getAppAutostartEnable();
    Q_INVOKABLE static int getAppAutostartDefault();
    Q_INVOKABLE static bool getAppEnableLauncherPrefLink();
    Q_INVOKABLE static bool getAppEnableScreenCleanerLink();
    Q_INVOKABLE static bool getAppEnableVisuGridSelection();
    Q_INVOKABLE static bool getAppDeviceBrowserLinkEnabled();
    Q_INVOKABLE static bool getAppDeviceMailLinkEnabled();
    Q_INVOKABLE static bool getAppRoomBkgLayoutChangeEnabled();
    Q_INVOKABLE static bool getAppFeatureSlimDesign();
    Q_INVOKABLE static QString getAppIconType();
    Q_INVOKABLE static bool getAppEnableUpdateDisclaimer();
    Q_INVOKABLE static bool getAppIdeDbRepairCheckBaosIndexEnabled();
    Q_INVOKABLE static bool getAppIdeDbRepairCheckFuncMapItemIndexEnabled();
    Q_INVOKABLE static bool getFeatureLockUi();
    Q_INVOKABLE static bool getFeatureRoomBackgroundPicColored();
    Q_INVOKABLE static bool getFeatureNotificationsSmtpMail();
    Q_INVOKABLE static bool getElementDefaultsEnableScheduling();
    Q_INVOKABLE static bool getElementDefaultsEnableScenario();
    Q_INVOKABLE static bool getPluginAstroclockEnabled();
    Q_INVOKABLE static bool getPluginDateTimeSynchEnabled();
    Q_INVOKABLE static bool getPluginPresenceSimulationEnabled();
    Q_INVOKABLE static bool getPluginScenarioSmartbuttonEnabled();
    Q_INVOKABLE static bool getPluginSchedulerPanoramaEnabled();

    // Service endpoints and the log-mail account
    Q_INVOKABLE static QString getAppCloudRegisterUrl();
    Q_INVOKABLE static QString getAppCloudMqttUrl();
    Q_INVOKABLE static QString getAppCloudServiceUrl();
    Q_INVOKABLE static QString getAppLogSmtpServer();
    Q_INVOKABLE static QString getAppLogSmtpUser();
    // Opens and parses the settings file on each call, as getAdminDefaultPinCode does, so a caller
    // that needs the value repeatedly should keep it.
    Q_INVOKABLE static QString getAppLogSmtpPass();
    Q_INVOKABLE static int getAppLogSmtpPort();
    Q_INVOKABLE static QString getAppLogSmtpTo();
    Q_INVOKABLE static QString getAppLogSmtpFrom();

    // Name of the settings file in the configuration folder that overrides
    // the log mail password and the default administrator PIN.
    static QString productSettingsFileName();

    // Run-time flags
    QString getVersionCore() const;
    bool getIsBrandDevice() const;
    bool getIsBrandClient() const;
    bool getIdeConfigMode() const;
    bool getAdminOnPanel() const;
    bool getAdminOnSmartDevice() const;
    QString getLastSearchKeyword() const;

    void setIsBrandDevice(bool value);
    void setIsBrandClient(bool value);
    // Can emit two signals: adminOnPanelChanged first, if configuration-only mode is on and the
    // flag has to change, then ideConfigModeChanged, if the mode itself differs.
    void setIdeConfigMode(bool value);
    void setAdminOnPanel(bool value);
    void setAdminOnSmartDevice(bool value);
    // Exists so that the property has a WRITE function; it logs an error and changes nothing.
    void setAppKnxBaosMode(bool value);
    void setAppIdeOnlyMode(bool value);
    void setLastSearchKeyword(const QString &value);

public slots:
    // Sole place where version_core gets a value. It stores and announces the text on each call,
    // including a repeated one.
    void onProcessVersionCore(QString value);

signals:
    void version_coreChanged(QString value);
    void isBrandDeviceChanged(bool value);
    void isBrandClientChanged(bool value);
    void ideConfigModeChanged(bool value);
    void adminOnPanelChanged(bool value);
    void adminOnSmartDeviceChanged(bool value);
    void lastSearchKeywordChanged(QString value);
    // Needed as the NOTIFY signal of baos_mode, although no method of this class emits it, since
    // the mode is constant.
    void baos_modeChange(bool value);
    // Notify signal of appIdeOnlyMode despite its different name. The Q_PROPERTY line makes the
    // link, so a rename has to be made there too.
    void app_id_only_modeChange(bool _value);

private:
    // Returns the text stored under `key` in the settings file, or `defaultValue` if the file, the
    // key or a string value is lacking.
    static QString productSetting(const QString &key, const QString &defaultValue);

    // Both folders are written only by the constructor and end in a slash; code that appends names
    // to them relies on that.
    QString dataRootFolder;
    QString configRootFolder;
    // Stays empty until onProcessVersionCore delivers the first value.
    QString version_core;
    bool isBrandDevice = false;
    bool isBrandClient = false;
    bool ideConfigMode = false;
    // While appIdeOnlyMode is on, setIdeConfigMode keeps this flag opposite to the requested mode.
    // setAdminOnPanel can still change it on its own in between.
    bool adminOnPanel = false;
    bool adminOnSmartDevice = false;
    // The false lasts only until the constructor body runs, which sets the flag from knxBaosMode.
    bool appIdeOnlyMode = false;
    QString lastSearchKeyword;
};
