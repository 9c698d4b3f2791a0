/*
 * Ties one panel's settings to a folder on disk, found by appending the device's index to the
 * configuration folder. Whether the panel is paired is read back from the pairing file in that
 * folder: checkPairing decides it, and adding or removing a pairing, changing the index and
 * reading the property all run through it. To pair, the index and the three credentials must be
 * set before addPairing, which writes the file, clears the credentials and checks the result.
 * Folder work on a device starts from folderOfIndex, whose empty answer stops it. The
 * configuration folder override is shared by all devices in the process.
 */
#include "Device.h"

#include "DeviceStore.h"
#include "Info.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "brokersettings.h"
#include "classlogs.h"
#include "definition/type_brand_t.h"
#include "definition/type_knx_mode_t.h"
#include "utility/json_file_t.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QQmlEngine>

#include <memory>

namespace {

using database::definition::type_brand_t;
using database::definition::type_knx_mode_t;

// Created on first use, so it does not depend on the order in which static objects are
// initialised. Empty means that no override is set.
QString &configFolderOverride()
{
    static QString folder;
    return folder;
}

type_brand_t productBrand()
{
    return type_brand_t::getType(Info::getAppBrand());
}

// The text goes through "%s" because it can contain paths or names, whose percent signs would
// otherwise be read as format directives.
void logWarning(const QString &text)
{
    qWarning("%s", qUtf8Printable(text));
}

void logCritical(const QString &text)
{
    qCritical("%s", qUtf8Printable(text));
}

} // namespace

Device::Device(QObject *parent)
    : QObject(parent)
    , knxModeModel(new PrefModel(this))
{
    // The direct connection runs the pairing check before setIndex returns, so the paired flag
    // already belongs to the new index when the caller goes on.
    connect(this, &Device::indexChanged, this, &Device::onIndexChanged, Qt::DirectConnection);
    // The stored mode is still empty here, so this yields the brand's default. It is assigned
    // directly and emits no signal.
    knx_mode = getKnxMode();
}

Device::Device(const Device &other)
    : QObject(other.parent())
    , name(other.name)
    , serial(other.serial)
    , flags(other.flags)
    , index(other.index)
    , type(other.type)
    , hostname(other.hostname)
    , ipaddress(other.ipaddress)
    , knx_mode(other.knx_mode)
    , paired(other.paired)
    , pairingUserName(other.pairingUserName)
    , pairingPassword(other.pairingPassword)
    , pairingInstallationId(other.pairingInstallationId)
    , knxModeModel(new PrefModel(this))
{
}

bool Device::getFlag(int flagEnum) const
{
    return hasFlagBits(flags, flagEnum);
}

// A blank stored mode falls back to the brand's default; any other must match an entry of the
// brand's list exactly, since trimming serves only the emptiness test. A mode the brand lacks
// gives an empty text, not the default.
QString Device::getKnxMode() const
{
    const type_brand_t brand = productBrand();
    if (!knx_mode.trimmed().isEmpty()) {
        if (type_knx_mode_t::knx_mode_string_list(brand).contains(knx_mode))
            return knx_mode;
        LOG_ASYNCH(utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Knx mode not suported for this brand!"));
        return QString();
    }
    return type_knx_mode_t::knx_default_mode(brand).ToString();
}

QString Device::getLocalizedDeviceTypeName(int typeEnum) const
{
    if (typeEnum == DEVICE_TYPE_KNXONDRIX)
        return tr("KNX Ondrix",
                  "Preferences::Devices::Device::Label - Product type localized name 'KNX Ondrix'");
    return tr("Unknown", "Preferences::Devices::Device::Label - Product type localized name unknown");
}

QString Device::pairingFilePath() const
{
    const QString folder = folderOfIndex(index);
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/comunication.json");
}

// The member is assigned before the signal goes out. A listener that reads the property starts
// another check, which finds the value unchanged and ends there instead of emitting again.
void Device::setPaired(bool value)
{
    if (paired == value)
        return;
    paired = value;
    emit pairedChanged(paired);
}

void Device::checkPairing()
{
    const QString path = pairingFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        setPaired(false);
        return;
    }

    // A file that is no settings object is reported and kept; only a
    // readable file without complete credentials is deleted.
    QFile file(path);
    // Stays empty when the file cannot be opened. Empty input fails to parse, so such a file takes
    // the reported-and-kept path below and is not deleted.
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();
    // Only the text before the first NUL counts; bytes after it would make the parser reject the
    // document as having trailing garbage.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        logWarning(QStringLiteral("Pairing file %1 is not a JSON object, the device counts as not paired")
                       .arg(path));
        setPaired(false);
        return;
    }

    comunication::config::brokersettings settings;
    // Remembers the initial settings object so that the comparison below can tell whether
    // deserialize put another in its place. QPointer turns null if that object is destroyed, so a
    // new object at the same address is not mistaken for it.
    const QPointer<comunication::config::config_mqtt> defaults = settings.getMqtt();
    settings.deserialize(document.object());
    const QPointer<comunication::config::config_mqtt> mqtt = settings.getMqtt();
    if (!mqtt || mqtt == defaults) {
        logWarning(QStringLiteral("Pairing file %1 holds no valid settings, the device counts as not paired")
                       .arg(path));
        setPaired(false);
        return;
    }

    const auto global = mqtt->getGlobal();
    const auto connection = mqtt->getConnect();
    // These three values alone decide the pairing; host, port and TLS settings are not looked at.
    const bool complete = global && connection && !global->getInstallation_id().isEmpty()
                          && !connection->getPassword().isEmpty()
                          && !connection->getUsername().isEmpty();
    if (complete) {
        setPaired(true);
        return;
    }
    setPaired(false);
    QFile::remove(path);
}

// Does nothing unless all three credentials are set, and then leaves those already entered in
// place. Past that point they are cleared whether or not the file was written, so another attempt
// needs them set again.
void Device::addPairing()
{
    if (pairingUserName.isEmpty() || pairingPassword.isEmpty() || pairingInstallationId.isEmpty())
        return;

    const QString path = pairingFilePath();
    if (path.isEmpty()) {
        logCritical(QStringLiteral("Not possible to create comunication file, invalid device index \"%1\"")
                        .arg(index));
    } else {
        comunication::config::brokersettings settings;
        const QPointer<comunication::config::config_mqtt> mqtt = settings.getMqtt();
        if (mqtt && mqtt->getGlobal() && mqtt->getConnect() && mqtt->getSecurity()) {
            // The configuration folder cannot be empty here, since the path above was built from
            // it, and it ends in "/", so the CA file name is appended directly.
            const auto security = mqtt->getSecurity();
            const auto global = mqtt->getGlobal();
            const auto connection = mqtt->getConnect();
            // The broker's certificate is checked against the CA file and
            // must name the address the panel is reached at.
            security->setCa_file(configFolder() + QStringLiteral("CAs.pem"));
            security->setTls_enable(true);
            security->setTls_insecure(false);
            // The registered port for MQTT over TLS, in keeping with TLS being enabled above.
            global->setPort(8883);
            global->setLogging(false);
            global->setAutoconnect(true);
            global->setInterval(3);
            global->setInstallation_id(pairingInstallationId);
            connection->setCleansession(true);
            connection->setUsername(pairingUserName);
            connection->setPassword(pairingPassword);
            connection->setKeepalive(30);
            global->setHost(QString());

            // The file holds the panel's credentials: its owner alone may
            // read it, from the first byte on.
            ::utility::files::FileFailure failure;
            // The failure object matters in both outcomes: with false it explains why nothing was
            // written, with true it may still carry a problem concerning the folder.
            if (!database::utility::json_file_t::writeBytes(
                    path, QJsonDocument(settings.serialize()).toJson(QJsonDocument::Indented), &failure,
                    true))
                logCritical(QStringLiteral("Not possible to create comunication file, cannot write the file to ")
                            + path + QStringLiteral(": ") + failure.text());
            else if (!failure.isEmpty())
                logWarning(QStringLiteral("Comunication file %1 written, its folder not: %2").arg(path, failure.text()));
        }
    }

    pairingUserName.clear();
    pairingPassword.clear();
    pairingInstallationId.clear();
    // Reads the file back, so the paired flag reflects what is on disk and not the mere attempt to
    // write.
    checkPairing();
}

// The file goes first and the check comes last, so that the check finds it missing and emits the
// change. If the removal fails and the file still holds complete credentials, the device stays
// paired.
void Device::removePairing()
{
    const QString path = pairingFilePath();
    if (path.isEmpty())
        logWarning(QStringLiteral("No pairing file removed for device %1, invalid index \"%2\"")
                       .arg(name, index));
    else if (QFileInfo::exists(path))
        QFile::remove(path);

    pairingInstallationId.clear();
    pairingPassword.clear();
    pairingUserName.clear();
    checkPairing();
}

void Device::removeData()
{
    const QString folder = folderOfIndex(index);
    if (folder.isEmpty()) {
        logCritical(QStringLiteral("Not possible to remove the data for device %1, invalid index \"%2\"")
                        .arg(name, index));
        return;
    }
    const QFileInfo info(folder);
    // exists() follows links and is false for a dangling one, so the link test is needed for such
    // a link to be removed too.
    if (!info.exists() && !info.isSymLink())
        return;
    if (!removeFolder(folder))
        logCritical(QStringLiteral("Not possible to remove the data for device ") + name
                    + QStringLiteral(", path: ") + folder);
}

// Starts from an empty folder: whatever the index's folder held, the pairing file included, is
// removed first. Calling this for a panel in use therefore discards its data.
void Device::createFolder()
{
    removeData();
    const QString folder = folderOfIndex(index);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        logCritical(QStringLiteral("Connot create folder for device data ") + name
                    + QStringLiteral(", with index: ") + index);
}

// Refills the same model on each call, so a pointer returned earlier shows the new entries. Free
// mode comes before ETS mode whatever the order of the brand's list, and other modes in that list
// get no entry.
PrefModel *Device::createKnxModeModel()
{
    knxModeModel->clear();
    const QStringList modes = type_knx_mode_t::knx_mode_string_list(productBrand());

    const auto addEntry = [this](const QString &title, const QString &subtitle,
                                 const QString &target) {
        auto *entry = new PrefModelElement(knxModeModel);
        entry->entryTitle = title;
        entry->entrySubtitle = subtitle;
        entry->entryTarget = target;
        entry->permission = 32;
        QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
        knxModeModel->append(entry);
    };
    if (modes.contains(DeviceStore::getFreeModeString()))
        addEntry(DeviceStore::getLocalizedFreeMode(),
                 tr("Programming without ETS",
                    "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Programming without Ets"),
                 DeviceStore::getFreeModeString());
    if (modes.contains(DeviceStore::getEtsModeString()))
        addEntry(DeviceStore::getLocalizedEtsMode(),
                 tr("Programming via ETS",
                    "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Programming via Ets"),
                 DeviceStore::getEtsModeString());

    // The model belongs to this device. Explicit C++ ownership keeps the QML engine from
    // collecting it after it is returned to a script.
    QQmlEngine::setObjectOwnership(knxModeModel, QQmlEngine::CppOwnership);
    return knxModeModel;
}

// Reading the property is not passive: it reads the file, can emit pairedChanged and can delete a
// file with incomplete credentials.
bool Device::getPaired()
{
    checkPairing();
    return paired;
}

// The argument is not needed because the setter stores the index before emitting, and the check
// reads the member.
void Device::onIndexChanged(QString value)
{
    Q_UNUSED(value)
    checkPairing();
}

// Assigns and emits the notify signal only when the value differs.
#define DEVICE_SETTER(Name, member, Type)                                                          \
    void Device::Name(Type value)                                                                  \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit member##Changed(member);                                                              \
    }

// The setters store what they are given without validation: an unsupported KNX mode is noticed
// only in getKnxMode, and a malformed index only when a folder is derived from it.
DEVICE_SETTER(setName, name, const QString &)
DEVICE_SETTER(setSerial, serial, const QString &)
DEVICE_SETTER(setFlags, flags, int)
DEVICE_SETTER(setIndex, index, const QString &)
DEVICE_SETTER(setType, type, int)
DEVICE_SETTER(setHostname, hostname, const QString &)
DEVICE_SETTER(setIpaddress, ipaddress, const QString &)
DEVICE_SETTER(setKnx_mode, knx_mode, const QString &)

#undef DEVICE_SETTER

void Device::setPairingUserName(const QString &value)
{
    // Held in memory without a notify signal until addPairing uses it; removePairing clears it as
    // well.
    if (pairingUserName != value)
        pairingUserName = value;
}

void Device::setPairingPassword(const QString &value)
{
    if (pairingPassword != value)
        pairingPassword = value;
}

void Device::setPairingInstallationId(const QString &value)
{
    if (pairingInstallationId != value)
        pairingInstallationId = value;
}

QString Device::configFolder()
{
    QString folder = configFolderOverride();
    if (folder.isEmpty())
        folder = Info::getInstance()->getConfigFolder();
    // An empty folder stays empty; adding the slash would turn it into "/", an absolute path that
    // folderOfIndex would accept.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Takes effect for all devices at their next path lookup and moves no files. An empty text returns
// to the product's folder.
void Device::setConfigFolder(const QString &folder)
{
    configFolderOverride() = folder;
}

// Plain range comparison is used because QChar::isDigit also accepts digits of other scripts.
// Refusing dots and slashes keeps an index such as "../1" from leading out of the configuration
// folder; "01" and "1" both pass but name different folders.
bool Device::isValidIndex(const QString &index)
{
    if (index.isEmpty())
        return false;
    for (const QChar c : index) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

QString Device::folderOfIndex(const QString &index)
{
    if (!isValidIndex(index))
        return QString();
    const QString root = configFolder();
    // A relative root would resolve against the current working directory, so the same index could
    // point to different places.
    if (root.isEmpty() || QDir::isRelativePath(root))
        return QString();
    // cleanPath drops the trailing slash except for the root itself, hence the test before adding
    // one. "/data//cfg/" with index "7" gives "/data/cfg/7", and "/" gives "/7".
    QString base = QDir::cleanPath(root);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + index;
}

bool Device::holdsPanelFiles(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return true;
    if (!info.exists())
        return false;
    // A folder that cannot be listed counts as holding files, because its content cannot be ruled
    // out.
    if (!info.isDir() || !info.isReadable())
        return true;
    const QDir folder(path);
    // Hidden and System widen the listing to dot files, dangling links and special files, so that
    // a folder holding just those is not taken for empty.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        // isFile() follows links, so links are excluded separately. One entry that is not a
        // leftover settles the answer; an empty folder gives false.
        const bool leftover = entry.isFile() && !entry.isSymLink()
            && !database::utility::json_file_t::savedNameOf(entry.fileName()).isEmpty();
        if (!leftover)
            return true;
    }
    return false;
}

// The link test must come first, since the later tests look at the link's target. The path is not
// checked against the configuration folder, so callers must pass one from folderOfIndex. On false,
// a folder may already have lost part of its content.
bool Device::removeFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists())
        return true;
    if (!info.isDir())
        return QFile::remove(path);
    return QDir(path).removeRecursively();
}

// Computes a new word and changes no device. Field 1 with mask 4 set gives 5; field 5 with mask 1
// cleared gives 4.
int Device::setFlagBits(int field, int mask, bool value)
{
    return value ? (field | mask) : (field & ~mask);
}

// A combined mask needs all its bits: field 5 has mask 4 but not mask 6, because 5 & 6 is 4.
bool Device::hasFlagBits(int field, int mask)
{
    return (field & mask) == mask;
}
