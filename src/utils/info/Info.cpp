/*
 * Supplies the product's fixed facts and keeps the few values that change while the program runs.
 * Many getters return a literal or build on another getter, so one changed word can reach several
 * names. Two values pass through productSetting, which reads a JSON file on each call and falls
 * back to a compiled-in text. The run-time flags live in the object: a setter stores the value and
 * emits the matching notify signal, except for the KNX mode, whose setter only logs. getInstance
 * creates the shared object on first use, and qmlInstance hands that same object to QML.
 */
#include "Info.h"

#include "classlogs.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QStandardPaths>

namespace {

// getVersionInfoAt cuts this text at its dots, so the parts have to stay dot-separated and in this
// order.
const char *const kVersion = "1.7.13";

// Process-wide state: the KNX BAOS mode never changes in this build.
const bool knxBaosMode = true;
// Set only by getInstance. The constructors do not register themselves here, so an Info built
// directly is a separate object with its own flags.
Info *instance = nullptr;

// The path ends in a slash, so callers append relative names directly. Qt derives AppDataLocation
// from the organization and application names, so these must be set before the first call;
// otherwise the stored folders and the settings file point elsewhere.
QString writableDataLocation()
{
    return QStringLiteral("%1/").arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace

// The object starts in configuration-only mode, since knxBaosMode is true and replaces the
// member's initial false. setIdeConfigMode depends on this when it decides whether to touch
// adminOnPanel.
Info::Info(QObject *parent)
    : QObject(parent)
{
    appIdeOnlyMode = knxBaosMode;
    emit app_id_only_modeChange(appIdeOnlyMode);
    // Both roots are fixed here to the same folder for the life of the object, while
    // productSetting works the folder out again on each call.
    dataRootFolder = writableDataLocation();
    configRootFolder = writableDataLocation();
}

Info::Info()
    : Info(nullptr)
{
}

// The first call creates the object without a parent, and the object belongs to the thread that
// made this call. Later calls return the same pointer.
Info *Info::getInstance()
{
    if (!instance)
        instance = new Info();
    return instance;
}

QObject *Info::qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    Info *info = getInstance();
    // A QML engine takes ownership of a singleton object unless told otherwise. Without this line,
    // destroying the engine would delete the shared object and leave `instance` pointing at freed
    // memory.
    QQmlEngine::setObjectOwnership(info, QQmlEngine::CppOwnership);
    return info;
}

// --- application, brand and build information -----------------------------

QString Info::getAppInfoVersion() { return QString::fromLatin1(kVersion); }

// Returns one part of the version as text: "1.7.13" splits into "1", "7" and "13", so index 2
// gives "13". A negative index, or 3 and above, gives a null string instead of failing.
QString Info::getVersionInfoAt(int index)
{
    const QStringList parts = getAppInfoVersion().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (index < 0 || index >= parts.size())
        return QString();
    return parts.at(index);
}

QString Info::getAppInfoAppname() { return QStringLiteral("Quilvo A Trelmark"); }
QString Info::getAppInfoProduct() { return getAppInfoLogFileName(); }
// The product name and the default configuration file name are both taken from here, so changing
// this word changes all three.
QString Info::getAppInfoLogFileName() { return QStringLiteral("Quilvo"); }
QString Info::getAppInfoCompany() { return QStringLiteral("Kavori"); }
// tr runs on each call, so the sentence follows the translator installed at that moment. Its
// second argument is part of the lookup key: editing it detaches the existing translations.
QString Info::getAppInfoCopyright()
{
    // Year and holder as they stand; the reservation in the reader's language.
    return QStringLiteral("\u00a9 2022 ") + getAppInfoCompany() + QStringLiteral(". ")
           + tr("All rights reserved.", "Preferences::About::Label - Copyright notice after year and holder");
}
QString Info::getAppInfoWebsite() { return QStringLiteral("www.kavori.com"); }
QString Info::getAppInfoPhone() { return QStringLiteral("+49 89 4520 7780"); }
QString Info::getAppInfoMail() { return QStringLiteral("support@kavori.com"); }

// The entries carry no keys and are told apart only by position, so their order is part of the
// result.
QStringList Info::getAppBuildInfo()
{
    return { QStringLiteral("kavoriquilvo-4.15"), QStringLiteral("107826ff"),
             QStringLiteral("2022-10-27 10:02:16") };
}

bool Info::isDebugVersion() { return false; }
QString Info::getAppBrand() { return QStringLiteral("KAVORI"); }
QString Info::getAppBrandDeviceId() { return QStringLiteral("MORIX"); }
QString Info::getAppProductOrderCode() { return QStringLiteral("9063-Axx"); }
QString Info::getAppProductScanServiceType() { return QStringLiteral("_KAVORI_XVQ._tcp.local."); }
QString Info::getAppFileSignId() { return QStringLiteral("KVQT"); }
QString Info::getAppExportFolderName() { return QStringLiteral("Quilvo"); }
QString Info::getAppAndroidPackage() { return QStringLiteral("com.kavori.quilvo.trelmark"); }
QString Info::getAppDevOpPin() { return QString(); }

// --- files, suffixes and folders --------------------------------------------

QString Info::getAppConfFileDefaultName() { return getAppInfoLogFileName(); }
QString Info::getAppConfFileSuffixExport() { return QStringLiteral("xvq"); }
QStringList Info::getAppConfFileSuffixImport() { return { QStringLiteral("xvq") }; }

// Turns suffixes into file dialog patterns. The leading "*." serves the first suffix and the join
// text brings one for each further suffix; the split at the comma then separates them. With the
// single suffix "xvq" the result is one entry, "*.xvq".
QStringList Info::getAppConfFileFilterSuffixImport()
{
    const QString joined = QStringLiteral("*.") + getAppConfFileSuffixImport().join(QStringLiteral(" ,*."));
    return joined.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QString Info::getAppTerminalSuffix() { return QString(); }
QString Info::getDataRootFolder() const { return dataRootFolder; }
QString Info::getConfigRootFolder() const { return configRootFolder; }
// The root already ends in a slash. productSetting builds the same "conf/" folder by itself, so
// both places have to change together.
QString Info::getConfigFolder() const { return configRootFolder + QStringLiteral("conf/"); }
QString Info::getCAFilePath() const { return getConfigFolder() + QStringLiteral("CAs.pem"); }
QString Info::getResourceConfFolder() { return QStringLiteral(":/conf/"); }
// The resource folders for configuration and data end in a slash because other paths are appended
// to them, giving ":/conf/data/CAs.pem" for the certificates. The demo folder has no slash at its
// end.
QString Info::getResourceDataFolder() { return getResourceConfFolder() + QStringLiteral("data/"); }
QString Info::getResourceCAFilePath() { return getResourceDataFolder() + QStringLiteral("CAs.pem"); }
QString Info::getResourceDemoFolder() { return getResourceConfFolder() + QStringLiteral("demo"); }

// --- product limits ---------------------------------------------------------

int Info::getLimitRooms() { return 12; }
int Info::getLimitRoomElements() { return 25; }
int Info::getLimitElements() { return 300; }
int Info::getLimitFavorites() { return 50; }
int Info::getLimitLogics() { return 55; }
int Info::getLimitScheduleCmd() { return 10; }
int Info::getLimitSchedules() { return 125; }
int Info::getLimitDriverKnx() { return 1; }
int Info::getLimitEnabledDriverKnx() { return 1; }
int Info::getLimitUsers() { return 10; }
int Info::getLimitThermo() { return 1; }
int Info::getLimitProjectMemeory() { return 40960; }
int Info::getLimitSchedulerMemory() { return 10240; }
int Info::getLimitScenaryMemory() { return 10240; }
// These three repeat the figures of the int memory limits above as doubles. Nothing ties the two
// sets together, so a change to one leaves the other as it was.
double Info::getAppKnxBaosMemLimitDatabase() { return 40960.0; }
double Info::getAppKnxBaosMemLimitSchedulers() { return 10240.0; }
double Info::getAppKnxBaosMemLimitScenary() { return 10240.0; }
int Info::getAppPairingMaxClients() { return 10; }

// --- PIN rules --------------------------------------------------------------

QString Info::getAdminDefaultPinCode()
{
    return productSetting(QStringLiteral("admin_default_pin"), QStringLiteral("50813"));
}

// The lengths are only reported here. getAdminDefaultPinCode does not apply them to a PIN that
// comes from the settings file.
int Info::getAdminPinMinLength() { return 5; }
int Info::getAdminPinMaxLength() { return 8; }
int Info::getUserPinMinLength() { return 1; }
int Info::getUserPinMaxLength() { return 8; }

// --- feature switches -------------------------------------------------------

bool Info::getAppKnxBaosMode() { return knxBaosMode; }
bool Info::baos_mode() { return knxBaosMode; }
bool Info::getAppIdeOnlyMode() const { return appIdeOnlyMode; }
bool Info::getAppKnxSwitchMode() { return false; }
bool Info::getAppEnableKnxModeOnClient() { return false; }
bool Info::getAppKnxBaosSoftwareProgSwitch() { return false; }
bool Info::getAppKnxBaosWriteBack() { return true; }
bool Info::getAppKnxBaosWriteBackEnableDiscard() { return false; }
bool Info::getAppPairingSupported() { return false; }
bool Info::getAppCloudEnabled() { return false; }
bool Info::getAppDemoModeAvailable() { return true; }
bool Info::getAppTerminalSupport() { return false; }
bool Info::getAppSupportUnsignedConfigFiles() { return true; }
bool Info::getAppWindowMultipleInstance() { return false; }
bool Info::getAppFullscreenMode() { return false; }
bool Info::getAppIdeWindowKeepRatio() { return true; }
bool Info::getAppLogEnable() { return true; }
QString Info::getAppLogShareMode() { return QStringLiteral("share"); }
bool Info::getAppAutostartEnable() { return false; }
int Info::getAppAutostartDefault() { return 1; }
bool Info::getAppEnableLauncherPrefLink() { return true; }
bool Info::getAppEnableScreenCleanerLink() { return true; }
bool Info::getAppEnableVisuGridSelection() { return false; }
bool Info::getAppDeviceBrowserLinkEnabled() { return true; }
bool Info::getAppDeviceMailLinkEnabled() { return true; }
bool Info::getAppRoomBkgLayoutChangeEnabled() { return true; }
bool Info::getAppFeatureSlimDesign() { return true; }
QString Info::getAppIconType() { return QStringLiteral("png"); }
bool Info::getAppEnableUpdateDisclaimer() { return true; }
bool Info::getAppIdeDbRepairCheckBaosIndexEnabled() { return true; }
bool Info::getAppIdeDbRepairCheckFuncMapItemIndexEnabled() { return true; }
bool Info::getFeatureLockUi() { return true; }
bool Info::getFeatureRoomBackgroundPicColored() { return true; }
bool Info::getFeatureNotificationsSmtpMail() { return false; }
bool Info::getElementDefaultsEnableScheduling() { return false; }
bool Info::getElementDefaultsEnableScenario() { return true; }
bool Info::getPluginAstroclockEnabled() { return true; }
bool Info::getPluginDateTimeSynchEnabled() { return true; }
bool Info::getPluginPresenceSimulationEnabled() { return true; }
bool Info::getPluginScenarioSmartbuttonEnabled() { return true; }
bool Info::getPluginSchedulerPanoramaEnabled() { return true; }

// --- service endpoints and the log-mail account -----------------------------

QString Info::getAppCloudRegisterUrl() { return QString(); }
// This getter and the next one delegate, so an address entered in getAppCloudRegisterUrl would
// serve all three.
QString Info::getAppCloudMqttUrl() { return getAppCloudRegisterUrl(); }
QString Info::getAppCloudServiceUrl() { return getAppCloudRegisterUrl(); }
QString Info::getAppLogSmtpServer() { return QStringLiteral("smtp.kavori.com"); }
QString Info::getAppLogSmtpUser() { return QStringLiteral("logs@kavori.com"); }

QString Info::getAppLogSmtpPass()
{
    return productSetting(QStringLiteral("log_smtp_password"), QStringLiteral("Wq7tLp#2vXs4"));
}

int Info::getAppLogSmtpPort() { return 25; }
// Recipient and sender are both the support address, so a change in getAppInfoMail moves them
// together. The login name for the server is separate.
QString Info::getAppLogSmtpTo() { return getAppInfoMail(); }
QString Info::getAppLogSmtpFrom() { return getAppInfoMail(); }

QString Info::productSettingsFileName() { return QStringLiteral("trelmark_settings.json"); }

// Looks up one text value and returns the default whenever it cannot be had. The file is opened on
// each call, so an edit takes effect at the next call without a restart.
QString Info::productSetting(const QString &key, const QString &defaultValue)
{
    // Class-level: the folder is computed the way the instance computes it,
    // so the getter works without the instance and from any thread.
    QFile file(writableDataLocation() + QStringLiteral("conf/") + productSettingsFileName());
    // A missing or unreadable file gives the defaults without a log entry; only content that
    // cannot be used is reported below.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return defaultValue;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // An empty file counts as a parse error. A valid array such as [1] passes the parser but is
    // caught by the second test, because keys can be looked up only in an object.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        LOG_ASYNCH(utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Settings file %1 is not a JSON object (%2), using the defaults")
                       .arg(file.fileName(), error.errorString()));
        return defaultValue;
    }
    const QJsonValue value = doc.object().value(key);
    // A missing key yields an undefined value and so ends here too, as does a PIN written as a
    // bare number: 1234 gives the default, "1234" is accepted. An empty text is still a string and
    // replaces the default.
    if (!value.isString())
        return defaultValue;
    return value.toString();
}

// --- run-time flags ---------------------------------------------------------

QString Info::getVersionCore() const { return version_core; }
bool Info::getIsBrandDevice() const { return isBrandDevice; }
bool Info::getIsBrandClient() const { return isBrandClient; }
bool Info::getIdeConfigMode() const { return ideConfigMode; }
bool Info::getAdminOnPanel() const { return adminOnPanel; }
bool Info::getAdminOnSmartDevice() const { return adminOnSmartDevice; }
QString Info::getLastSearchKeyword() const { return lastSearchKeyword; }

// Emits on each call, even when the value stays the same. setIsBrandClient, setAdminOnSmartDevice
// and setAppIdeOnlyMode do likewise, so their receivers cannot take the signal as proof of a
// change.
void Info::setIsBrandDevice(bool value)
{
    isBrandDevice = value;
    emit isBrandDeviceChanged(value);
}

void Info::setIsBrandClient(bool value)
{
    isBrandClient = value;
    emit isBrandClientChanged(value);
}

// The administrator flag is brought in line before the mode is compared, so it can change even if
// the mode does not. On a new object both flags are false: setIdeConfigMode(false) sets
// adminOnPanel to true, emits adminOnPanelChanged and returns without ideConfigModeChanged.
void Info::setIdeConfigMode(bool value)
{
    // Entering configuration mode in configuration-only mode takes the
    // administrator flag of the panel view away; leaving it gives it back.
    if (appIdeOnlyMode && adminOnPanel != !value) {
        adminOnPanel = !value;
        // ideConfigMode still holds its old value here, so a directly connected slot that calls
        // getIdeConfigMode sees the previous mode.
        emit adminOnPanelChanged(adminOnPanel);
    }
    if (ideConfigMode == value)
        return;
    ideConfigMode = value;
    emit ideConfigModeChanged(value);
}

// In configuration-only mode a value set here lasts only until the next setIdeConfigMode, which
// sets the flag to the opposite of its argument.
void Info::setAdminOnPanel(bool value)
{
    if (adminOnPanel == value)
        return;
    adminOnPanel = value;
    emit adminOnPanelChanged(value);
}

void Info::setAdminOnSmartDevice(bool value)
{
    adminOnSmartDevice = value;
    emit adminOnSmartDeviceChanged(value);
}

// The value is dropped and no signal is emitted, so a write from QML leaves the property as it was
// and shows up only in the log.
void Info::setAppKnxBaosMode(bool value)
{
    Q_UNUSED(value)
    LOG_ASYNCH(utility::logs::LOG_LEVEL_ERROR,
               QStringLiteral("Changing the knx operating mode is not permitted. The mode remains set to ets mode"));
}

void Info::setAppIdeOnlyMode(bool value)
{
    // The mode can be on only together with knxBaosMode. As that constant is true, the argument
    // currently passes through unchanged.
    appIdeOnlyMode = knxBaosMode && value;
    emit app_id_only_modeChange(appIdeOnlyMode);
}

void Info::setLastSearchKeyword(const QString &value)
{
    // Stopping at an equal value ends the loop that would arise if a receiver of the signal wrote
    // the same text back.
    if (lastSearchKeyword == value)
        return;
    lastSearchKeyword = value;
    emit lastSearchKeywordChanged(value);
}

void Info::onProcessVersionCore(QString value)
{
    version_core = value;
    emit version_coreChanged(value);
}
