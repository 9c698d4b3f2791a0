/*
 * Keeps the map of panels and carries each change on to the list model, the request to write the
 * file and the panel's folder on disk. Edits meet in request_set_object, which swaps in a copy or,
 * given null, hands over to removeDevice; additions first get a key from freeKey. The map and the
 * default key are changed before writeDevicesRequested goes out, so a directly connected writer
 * reads the new state. Replacing the whole map through setDevices takes another path: it emits
 * devicesChanged, which makes the model rebuild itself.
 */
#include "DeviceStore.h"

#include "Info.h"
#include "NetMan.h"
#include "persistent/definition/ps_knx_mode_t.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <memory>

namespace {

using database::persistent::definition::ps_knx_mode_t;

// The text goes through "%s" and is never used as the format itself, so a percent sign in a device
// name or a path is printed as it stands.
void logWarning(const QString &text)
{
    qWarning("%s", qUtf8Printable(text));
}

void logInfo(const QString &text)
{
    qInfo("%s", qUtf8Printable(text));
}

void logCritical(const QString &text)
{
    qCritical("%s", qUtf8Printable(text));
}

} // namespace

DeviceStore::DeviceStore(QObject *parent)
    : QObject(parent)
{
    model = new DeviceModel(this);
    // The store listens to its own signal, so setDevices only has to emit and the model follows.
    connect(this, &DeviceStore::devicesChanged, this, &DeviceStore::onDevicesChanged);
    // Offline programming exists only outside KNX BAOS mode.
    if (!Info::getAppKnxBaosMode())
        connect(NetMan::getInstance(), &NetMan::processOfflineProgFlagChanged, this,
                &DeviceStore::onProcessOfflineProgFlagChanged,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

QString DeviceStore::getLocalizedLabelNoDevice() const
{
    return tr("None", "Preferences::Menu::Entry::Selection - No device selected");
}

QString DeviceStore::getCurrentKey() const
{
    return currentKey;
}

// Looks the key up on each call, because currentKey is a public field that can change without
// setCurrentKey. An unknown key gives null. The store keeps ownership, and request_set_object
// replaces the object, so ask again after a change instead of keeping the pointer.
Device *DeviceStore::getCurrentDevice()
{
    currentDevice = devices.value(currentKey, nullptr);
    return currentDevice;
}

QString DeviceStore::getLocalizedConnectionMode(bool value) const
{
    if (value)
        return tr("Local", "Preferences::Devices::Label - Localized connection mode 'Local connection'");
    return tr("Cloud", "Preferences::Devices::Label - Localized connection mode 'Cloud'");
}

// Gives the short labels, "ETS" and "FREE"; getLocalizedKnxMode gives the long ones for the same
// mode strings. An unknown mode gives an empty text in both.
QString DeviceStore::getLocalizedKnxModeMode(const QString &value) const
{
    if (value == getEtsModeString())
        return tr("ETS", "Preferences::Devices::Label - Localized knx mode 'ETS Mode'");
    if (value == getFreeModeString())
        return tr("FREE", "Preferences::Devices::Label - Localized knx mode 'FREE Mode'");
    return QString();
}

QString DeviceStore::getLocalizedPairedTag() const
{
    return tr("PAIRED", "Preferences::Devices::Label - Device tag for 'paired'");
}

QString DeviceStore::getLocalizedDefaultTag() const
{
    return tr("DEFAULT", "Preferences::Devices::Label - Device tag for 'default' device");
}

QString DeviceStore::getLocalizedProgTag() const
{
    return tr("PROG", "Preferences::Devices::Label - Device tag for 'offline programming'");
}

QString DeviceStore::getLocalizedFreeMode()
{
    return tr("FREE MODE", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Free mode");
}

QString DeviceStore::getLocalizedEtsMode()
{
    return tr("ETS MODE", "Preferences::DevicesList::Device::Menu::Entry::Subtitle - Ets mode");
}

// Free mode is the mode called kdrive and ETS mode the one called baos; the label methods compare
// against these two strings.
QString DeviceStore::getFreeModeString()
{
    return ps_knx_mode_t::kdrive.ToString();
}

QString DeviceStore::getEtsModeString()
{
    return ps_knx_mode_t::baos.ToString();
}

QString DeviceStore::getLocalizedKnxMode(const QString &mode) const
{
    if (mode == getFreeModeString())
        return getLocalizedFreeMode();
    if (mode == getEtsModeString())
        return getLocalizedEtsMode();
    return QString();
}

// Anything that is not ETS mode counts as "0", an empty or unknown mode included.
QString DeviceStore::getDemoIndex(const QString &mode) const
{
    return mode == getEtsModeString() ? QStringLiteral("1") : QStringLiteral("0");
}

// Replaces the whole map. Entries without a device are dropped first, so the rest of the class can
// use a stored pointer without a null test.
void DeviceStore::setDevices(const device_map &value)
{
    device_map incoming;
    for (auto it = value.cbegin(); it != value.cend(); ++it) {
        if (it.value())
            incoming.insert(it.key(), it.value());
        else
            logWarning(QStringLiteral("Device entry %1 without a device ignored").arg(it.key()));
    }
    // This compares keys and pointers, not contents: a device edited in place under the same
    // pointer counts as no change.
    if (incoming == devices)
        return;

    const device_map previous = devices;
    devices = incoming;
    // A device may appear in both maps, even under another key, and must then survive. With old
    // {1: A, 2: B} and new {1: B}, B is kept and A is released.
    QSet<Device *> kept;
    for (Device *device : qAsConst(devices)) {
        kept.insert(device);
        if (device->parent() != this)
            device->setParent(this);
    }
    for (Device *device : previous) {
        if (!kept.contains(device))
            device->deleteLater();
    }
    // No write is requested here, so filling the map from the file does not cause the file to be
    // written again.
    emit devicesChanged(devices);
}

void DeviceStore::setDefault_device(const QString &value)
{
    if (default_device == value)
        return;
    default_device = value;
    emit default_deviceChanged(default_device);
}

void DeviceStore::setCurrentKey(const QString &value)
{
    currentKey = value;
    emit currentKeyChanged(currentKey);
}

// Stores a copy under a new key and prepares an empty folder for it. The caller keeps its object,
// whose index is set to the new key. An empty result means nothing was added; a folder that cannot
// be prepared is logged, but the device stays in the list and its key is returned.
QString DeviceStore::request_add_object(Device *obj, bool _default)
{
    if (!obj) {
        logWarning(QStringLiteral("Failed to add device, no device given"));
        return QString();
    }
    const QString key = freeKey();
    if (key.isEmpty())
        return QString();
    // Set before request_set_object makes its copy. removeDevice later finds the folder through
    // the stored device's index, not through the map key.
    obj->index = key;
    request_set_object(key, obj, _default);

    const QString folder = Device::folderOfIndex(key);
    if (folder.isEmpty()) {
        logWarning(QStringLiteral("Failed to create folder for device with id %1, no configuration folder")
                       .arg(key));
        return key;
    }
    // Only a folder that holds nothing of a panel's is emptied (freeKey).
    const QFileInfo info(folder);
    // exists() follows links and is false for a link whose target is gone, so the link itself is
    // tested as well.
    if (info.exists() || info.isSymLink()) {
        if (Device::removeFolder(folder)) {
            logInfo(QStringLiteral("Successfully removed folder at path: %1").arg(folder));
        } else {
            logCritical(QStringLiteral("Failed to remove folder at path: %1").arg(folder));
            return key;
        }
    }
    // mkpath also creates missing parent folders.
    if (QDir().mkpath(folder))
        logInfo(QStringLiteral("Successfully created folder at path: %1").arg(folder));
    else
        logWarning(QStringLiteral("Failed to create folder at path: %1").arg(folder));
    return key;
}

// Inserts or replaces the device under the key, or removes it when no device is given.
void DeviceStore::request_set_object(QString _key, Device *obj, bool _default)
{
    if (!obj) {
        removeDevice(_key);
        return;
    }
    // Fetched before the insert, which overwrites the pointer. As the old device is released after
    // the copy is made, a caller may even pass the stored device itself.
    Device *previous = devices.value(_key, nullptr);
    auto *copy = new Device(*obj);
    copy->setParent(this);
    devices.insert(_key, copy);
    if (previous)
        previous->deleteLater();

    // The flag sets the default and also takes it away: with default "2", storing key "2" without
    // the flag leaves no default, while storing key "3" without it leaves "2" in place.
    if (_default)
        default_device = _key;
    else if (default_device == _key)
        default_device.clear();

    emit writeDevicesRequested();
    updateModelKey(_key);
}

void DeviceStore::request_remove_object(QString _key)
{
    request_set_object(_key, nullptr, false);
}

void DeviceStore::removeDevice(const QString &key)
{
    // An unknown key is logged and changes neither the map nor the file, but the model is still
    // told to look at that key again.
    Device *stored = devices.value(key, nullptr);
    if (!stored) {
        logWarning(QStringLiteral("Failed to remove device with id %1, not availabel in map").arg(key));
        updateModelKey(key);
        return;
    }
    // Read before the device is handed to deleteLater, because the log texts and the folder lookup
    // below still need these values.
    const QString index = stored->getIndex();
    const QString name = stored->getName();
    const QString serial = stored->getSerial();

    devices.remove(key);
    stored->deleteLater();
    if (default_device == key)
        default_device.clear();

    // The write is requested before the folder is deleted, so the list stops naming the panel
    // before its files go.
    emit writeDevicesRequested();

    const QString folder = Device::folderOfIndex(index);
    if (folder.isEmpty()) {
        logWarning(QStringLiteral("Removed device %1 [SN:%2] with id %3, no files removed: invalid index \"%4\"")
                       .arg(name, serial, key, index));
    } else {
        const QFileInfo info(folder);
        // No folder, and no dangling link either, means there is nothing to delete; the removal
        // still counts as done.
        if (!info.exists() && !info.isSymLink())
            logWarning(QStringLiteral("Successfully removed device %1 [SN:%2] with id %3, no files found in path %4")
                           .arg(name, serial, key, folder));
        else if (Device::removeFolder(folder))
            logInfo(QStringLiteral("Successfully removed device %1 [SN:%2] with id %3 and all files in path %4")
                        .arg(name, serial, key, folder));
        else
            logInfo(QStringLiteral("Successfully removed device %1 [SN:%2] with id %3, but failed to remove files in path %4")
                        .arg(name, serial, key, folder));
    }
    updateModelKey(key);
}

// Changes the stored device in place instead of swapping in a copy, so pointers from
// getCurrentDevice stay valid.
void DeviceStore::request_set_pairing(QString _key, bool _value)
{
    Device *stored = devices.value(_key, nullptr);
    if (!stored) {
        logWarning(QStringLiteral("Failed to %1 pairing for device with id %2, not availabel in map")
                       .arg(_value ? QStringLiteral("add") : QStringLiteral("remove"), _key));
        return;
    }
    if (_value)
        stored->addPairing();
    else
        stored->removePairing();
    updateModelKey(_key);
}

void DeviceStore::onDevicesChanged(device_map value)
{
    Q_UNUSED(value)
    if (model)
        model->reinit();
}

// Connected as queued, so it runs later from the event loop and applies to the device that is
// current then.
void DeviceStore::onProcessOfflineProgFlagChanged(bool value)
{
    Device *stored = devices.value(currentKey, nullptr);
    if (!stored)
        return;
    // The flag is changed on a temporary copy and stored through request_set_object, which makes
    // its own copy, requests the write and refreshes the row. The temporary one is freed on
    // return.
    const std::unique_ptr<Device> copy(new Device(*stored));
    copy->setFlags(Device::setFlagBits(copy->getFlags(), Device::DEVICE_FLAG_PENDING_OFFLINE_CHANGES,
                                       value));
    request_set_object(currentKey, copy.get(), false);
}

// The model hands out the key when there is one. The search below is the fallback: with keys 1 and
// 3 taken it gives "2".
QString DeviceStore::nextKey()
{
    if (model)
        return model->getNextKey();
    // The smallest positive number that is not a key yet; one of the first
    // count + 1 numbers is always free.
    for (int candidate = 1; candidate <= devices.size() + 1; ++candidate) {
        const QString key = QString::number(candidate);
        if (!devices.contains(key))
            return key;
    }
    return QString();
}

QString DeviceStore::freeKey()
{
    // Each key passed over names a folder that stands: no more keys are
    // passed over than the configuration folder has entries.
    const QString root = Device::configFolder();
    // Hidden and system entries are counted too, otherwise the bound for the loop below could come
    // out too low.
    const int entries = root.isEmpty()
        ? 0
        : QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size();
    // With three entries there are at most four tries; without a configuration folder there is
    // one.
    for (int tried = 0; tried <= entries; ++tried) {
        const QString key = nextKey();
        if (key.isEmpty())
            return QString();
        const QString folder = Device::folderOfIndex(key);
        // Without a folder path there are no files that a new device could take over, so the key
        // is accepted.
        if (folder.isEmpty() || !Device::holdsPanelFiles(folder))
            return key;
        // A list that could not be read names none of the panels whose
        // folders stand: theirs are never given to a new panel.
        logWarning(QStringLiteral("Key %1 not given to a new device: %2 holds files of a device not in the list, "
                                  "it is left as it is")
                       .arg(key, folder));
    }
    logCritical(QStringLiteral("Failed to add device, no key with a free folder"));
    return QString();
}

void DeviceStore::updateModelKey(const QString &key)
{
    if (model)
        model->updateDataByKey(key);
}
