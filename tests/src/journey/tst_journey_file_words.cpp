// What the box says when a file cannot be saved, met in the user's
// language: a preferences file the user may not write, found when the
// language is changed, is told of in the new language; a full drive and a
// read-only drive under the project are named as such in the language the
// pages show, with advice that fits them (not owner and permissions), and
// the system's English words never stand in for the cause. An export to a
// place that cannot be written (such a drive, a file the user may not
// write) is told in one box, and the page answers after it: back leaves
// it, and the next export to a good place is written.
//
// A drive that takes files but fails to write its folders to disk gets the
// project, a shared log package and an export saved, also over a file of
// the user's on a drive that keeps no file modes, and the box says so:
// saved, not yet safe. On such a drive a save that fails after it (a file
// the user may not write, the drive made read-only) is told all the same,
// and so is every turn after it: refused, saved, refused again; full,
// freed, full again; full, read-only, still full; refused, full, refused
// again; for the project, its realtime part and the preferences, there
// and on a small sound drive. Damaged files are kept aside once (a project
// with its favourites), also where the drive keeps no modes or cannot
// change them at all, told as damaged, and saved over, each told once a
// run however often the project is loaded; where the drive fails to change
// a mode, files and copies stay their owner's alone as the user kept them.
// Damaged favourites that may not be written are told so again when a
// restore reads them after a refusal of another cause. After each run the
// files are as they were, or whole where they were saved. On every drive
// the program runs as an ordinary user of its own, whose files on the
// drive are theirs.
//
// The drives are file systems of their own (tmpfs, or the failing drive of
// tests/support on FUSE) mounted over the program's folders in a mount
// namespace of the conductor's, which only root may make: as another user
// those phases are not run.
#include "AppCore.h"
#include "FileFailure.h"
#include "FileProblemBox.h"
#include "FileTelling.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDrive.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "QueuedWork.h"
#include "RealtimeWriter.h"
#include "StoredProject.h"
#include "TestTime.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using utility::files::FileFailure;

const QString Kitchen = QStringLiteral("Kitchen");
const QString Cellar = QStringLiteral("Cellar");
const QString Preferences = QStringLiteral("conf/user_pref.json");
const QString ConfFolder = QStringLiteral("conf");
const QString PanelFolder = QStringLiteral("conf/0");
const QString Persistent = QStringLiteral("conf/0/database_persistent.json");
const QString Realtime = QStringLiteral("conf/0/database_realtime.json");
const QStringList ProjectFiles{Persistent, Realtime};
// The project's favourites, which go aside with a damaged project.
const QString Favorites = QStringLiteral("conf/0/favorites.json");
const QString Favorite = QStringLiteral("Ceiling light");
// A package and an export of the user's, standing where they are shared
// and exported again.
const QString Package = QStringLiteral("conf/0/logs.zip");
const QString EarlierExport = QStringLiteral("conf/0/backup.xvq");
// The copies of damaged files.
const QHash<QString, QString> KeptAs{{Persistent, QStringLiteral("conf/0/database_persistent_unreadable.json")},
                                     {Realtime, QStringLiteral("conf/0/database_realtime_unreadable.json")},
                                     {Preferences, QStringLiteral("conf/user_pref.json.malformed")},
                                     {Favorites, QStringLiteral("conf/0/favorites_unreadable.json")}};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

bool isWholeZip(const QByteArray &bytes)
{
    return bytes.startsWith("PK\x03\x04") && bytes.right(22).startsWith("PK\x05\x06");
}

// An export ends with its signing identity and a NUL byte.
bool isWholeExport(const QByteArray &bytes)
{
    return bytes.size() > 17 && bytes.endsWith('\0') && bytes.right(13).startsWith("##FF");
}

bool isJsonObject(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).isObject();
}

// The preferences the program wrote, in a language: as the program left
// them, it has nothing to write at its next start.
QByteArray preferencesIn(const QString &root, const QString &language)
{
    QJsonObject preferences = QJsonDocument::fromJson(bytesOf(root + QStringLiteral("conf/user_pref.json"))).object();
    if (preferences.isEmpty())
        return QByteArray();
    preferences.insert(QStringLiteral("language"), language);
    preferences.insert(QStringLiteral("discl_update"), true);
    return QJsonDocument(preferences).toJson();
}

// What the conductor left on a drive, to be found as it was.
QHash<QString, QByteArray> placed;

// A small drive of its own under the panel's folder, holding the project
// as it was; full when `full` (a file of the user's takes the rest),
// else made read-only once the user has it (projectDriveReadOnly).
bool driveUnderProject(const QString &root, bool full)
{
    placed.clear();
    for (const QString &file : ProjectFiles)
        placed.insert(file, bytesOf(root + file));
    const QByteArray folder = QFile::encodeName(root + PanelFolder);
    if (!JourneyDrive::privateMounts() || ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=1m,mode=0755") != 0)
        return false;
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        if (it->isEmpty() || !writeFile(root + it.key(), it.value()))
            return false;
    }
    if (!full)
        return true;
    QFile filler(root + PanelFolder + QStringLiteral("/photos.bin"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    placed.insert(PanelFolder + QStringLiteral("/photos.bin"), QByteArray());
    return true;
}

// The drive under the panel's folder made read-only, as a system does with
// a drive that met an error.
bool projectDriveReadOnly(const QString &root)
{
    return ::mount(nullptr, QFile::encodeName(root + PanelFolder).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr)
        == 0;
}

// The folder that holds the failing drive's files, by the folder the drive
// stands over.
QString backingOf(const QString &folder)
{
    return JourneyRun::sharedFolder() + QStringLiteral("/drive-") + QFileInfo(folder).fileName();
}

// The project's files as they were damaged on the drive that keeps no
// modes, by name, and its favourites as they were placed beside them.
QHash<QString, QByteArray> projectDamaged;
QByteArray favoritesPlaced;

// The project's folder on a drive that fails to sync folders and keeps no
// file modes (as a FAT drive mounted for another owner), the project and
// its realtime part damaged, with a package and an export of the user's
// beside them.
bool failingDriveUnderProject(const QString &root)
{
    const QString backing = backingOf(PanelFolder);
    if (!QDir().mkpath(backing))
        return false;
    projectDamaged.clear();
    for (const QString &file : ProjectFiles) {
        const QByteArray whole = bytesOf(root + file);
        const QByteArray bytes = whole.left(whole.size() / 2);
        projectDamaged.insert(file, bytes);
        if (bytes.isEmpty() || !writeFile(backing + QLatin1Char('/') + QFileInfo(file).fileName(), bytes))
            return false;
    }
    favoritesPlaced = bytesOf(root + Favorites);
    if (favoritesPlaced.isEmpty() || !writeFile(backing + QLatin1Char('/') + QFileInfo(Favorites).fileName(), favoritesPlaced))
        return false;
    for (const QString &file : {Package, EarlierExport}) {
        if (!writeFile(backing + QLatin1Char('/') + QFileInfo(file).fileName(), "an earlier file of the user's"))
            return false;
    }
    return JourneyDrive::mountFailing(backing, root + PanelFolder, FailingDrive::RefusesModes);
}

// The same drive again, as the earlier run left it.
bool failingDriveUnderProjectAgain(const QString &root)
{
    return JourneyDrive::mountFailing(backingOf(PanelFolder), root + PanelFolder, FailingDrive::RefusesModes);
}

// The files of `folder` on the failing drive, as the drive holds them.
QString onDrive(const QString &folder, const QString &file)
{
    return backingOf(folder) + QLatin1Char('/') + file.mid(folder.size() + 1);
}

// Names of the save's temporaries left on the drive.
QStringList temporariesOn(const QString &backing)
{
    QStringList left;
    QDirIterator it(backing, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String(".trelmark-save-")))
            left << path.mid(backing.size() + 1);
    }
    return left;
}

// The copies of a file kept aside, in its folder on the drive.
QStringList copiesOf(const QString &drive, const QString &file)
{
    const QFileInfo kept(onDrive(drive, KeptAs.value(file)));
    return kept.dir().entryList({kept.fileName() + QLatin1Char('*')}, QDir::Files);
}

// Each damaged file of the project kept once as it was, and its favourites
// with it, the project whole, nothing left beside it on the failing drive;
// the drive goes.
QStringList projectKeptOnce(const QString &root)
{
    QStringList wrong;
    if (bytesOf(onDrive(PanelFolder, KeptAs.value(Favorites))) != favoritesPlaced
        || copiesOf(PanelFolder, Favorites).size() != 1)
        wrong << QStringLiteral("the favourites are not kept once beside the project: ")
                + copiesOf(PanelFolder, Favorites).join(QStringLiteral(", "));
    for (const QString &file : ProjectFiles) {
        if (!isJsonObject(bytesOf(onDrive(PanelFolder, file))))
            wrong << file + QStringLiteral(" is not whole");
        if (bytesOf(onDrive(PanelFolder, KeptAs.value(file))) != projectDamaged.value(file))
            wrong << file + QStringLiteral(" is not kept as it was");
        const QStringList copies = copiesOf(PanelFolder, file);
        if (copies.size() != 1)
            wrong << QStringLiteral("%1 is kept %2 times: %3").arg(file).arg(copies.size()).arg(copies.join(QStringLiteral(", ")));
    }
    for (const QString &name : temporariesOn(backingOf(PanelFolder)))
        wrong << name + QStringLiteral(" was left on the drive");
    if (!JourneyDrive::unmount(root + PanelFolder))
        wrong << QStringLiteral("the drive cannot be taken away");
    return wrong;
}

// The project kept aside and saved, and the package and the export saved
// whole, on the failing drive; the drive goes.
QString failingDriveSaved(const QString &root)
{
    QStringList wrong;
    if (!isWholeZip(bytesOf(onDrive(PanelFolder, Package))))
        wrong << QStringLiteral("the package is not saved whole over the user's");
    if (!isWholeExport(bytesOf(onDrive(PanelFolder, EarlierExport))))
        wrong << QStringLiteral("the export is not saved whole over the user's");
    return (wrong + projectKeptOnce(root)).join(QStringLiteral("; "));
}

// The project on the drive as it was placed, nothing left beside it; the
// drive goes.
QString driveAsPlaced(const QString &root)
{
    QStringList wrong;
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        if (!it->isEmpty() && bytesOf(root + it.key()) != it.value())
            wrong << it.key() + QStringLiteral(" changed");
    }
    for (const QString &name : QDir(root + PanelFolder).entryList(QDir::Files | QDir::Hidden)) {
        if (!placed.contains(PanelFolder + QLatin1Char('/') + name))
            wrong << name + QStringLiteral(" was left on the drive");
    }
    if (!JourneyDrive::unmount(root + PanelFolder))
        wrong << QStringLiteral("the drive cannot be taken away");
    return wrong.join(QStringLiteral("; "));
}

// The files of a folder copied into another.
bool copyFiles(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = to + path.mid(from.size());
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !writeFile(copy, bytesOf(path)))
            return false;
    }
    return true;
}

// The files of the failing drive that holds the configuration folder:
// what the program left in that folder goes onto the drive the first
// time, and stays on it for the phases after.
bool configurationOnDrive(const QString &root)
{
    const QString backing = backingOf(ConfFolder);
    return QFileInfo::exists(backing) || copyFiles(root + ConfFolder, backing);
}

// The whole configuration folder on the failing drive.
bool configurationOnFailingDrive(const QString &root)
{
    return configurationOnDrive(root) && JourneyDrive::mountFailing(backingOf(ConfFolder), root + ConfFolder);
}

// The files of the failing drive that a phase fills: a small file system
// of its own (tmpfs) holding a copy of the configuration's drive.
QString smallBacking()
{
    return backingOf(ConfFolder) + QStringLiteral("-small");
}

bool configurationOnSmallFailingDrive(const QString &root)
{
    const QString backing = smallBacking();
    return configurationOnDrive(root) && QDir().mkpath(backing) && JourneyDrive::privateMounts()
        && ::mount("tmpfs", QFile::encodeName(backing).constData(), "tmpfs", 0, "size=1m,mode=0755") == 0
        && copyFiles(backingOf(ConfFolder), backing) && JourneyDrive::mountFailing(backing, root + ConfFolder);
}

// The configuration folder on a small drive of its own that writes its
// folders to disk as a sound drive does.
bool configurationOnSmallDrive(const QString &root)
{
    const QString folder = root + ConfFolder;
    return configurationOnDrive(root) && JourneyDrive::privateMounts()
        && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m,mode=0755") == 0
        && copyFiles(backingOf(ConfFolder), folder);
}

// The phases of turns, where the user changes the three files' drive or
// modes again and again, and each change of a file is told as its save
// ends.
const QString RefusedAndMended = QStringLiteral("drive not syncing, refused and mended");
const QString FullAndFreed = QStringLiteral("drive not syncing, full and freed");
const QString CausesComeBack = QStringLiteral("drive not syncing, causes come back");
const QString CausesComeBackSound = QStringLiteral("sound drive, causes come back");

// Where the drive of a phase of turns holds the configuration's files.
QString turnsBacking(const QString &phase, const QString &root)
{
    if (phase == CausesComeBackSound)
        return root + ConfFolder;
    if (phase == FullAndFreed || phase == CausesComeBack)
        return smallBacking();
    return backingOf(ConfFolder);
}

const QString Lamp = QStringLiteral("Lamp");
const QString Hall = QStringLiteral("Hall");
// What the full drive is filled with, beside the configuration.
const QString Filler = QStringLiteral("conf/photos.bin");
// The designs chosen turn by turn, by name and as the preferences hold
// them: each differs from the one before, the first from the one saved
// before the turns (Light).
const QList<QPair<QString, int>> Designs{{QStringLiteral("Dark"), 1}, {QStringLiteral("Light"), 0}};

// One turn of the saves of the three files: what the user does first (in
// the program; empty when done, else why not), then a change of each file,
// whose save ends in `problem` (FileTelling::None: safe) for `cause`.
struct Turn
{
    std::function<QString()> make;
    int problem;
    int cause;
};

bool writes(int problem)
{
    return problem == FileTelling::None || problem == NetMan::DB_FILE_SAVED_NOT_SYNCED;
}

QString modesMade(mode_t mode)
{
    for (const QString &file : {Preferences, Persistent, Realtime}) {
        if (::chmod(QFile::encodeName(GuiDriver::dataRoot() + file).constData(), mode) != 0)
            return file + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    return QString();
}

// The drive filled to the last byte with a file of the user's.
QString driveFilled()
{
    const int fd = ::open(QFile::encodeName(GuiDriver::dataRoot() + Filler).constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return QStringLiteral("the filler cannot be made");
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    while (::write(fd, "x", 1) > 0) {
    }
    return ::close(fd) == 0 && full ? QString() : QStringLiteral("the drive does not fill");
}

QString driveFreed()
{
    return QFile::remove(GuiDriver::dataRoot() + Filler) ? QString() : QStringLiteral("the filler cannot be removed");
}

std::function<QString()> both(const std::function<QString()> &first, const std::function<QString()> &second)
{
    return [first, second] {
        const QString why = first();
        return why.isEmpty() ? second() : why;
    };
}

QList<Turn> turnsOf(const QString &phase)
{
    const int refused = NetMan::DB_FILE_NOT_SAVED;
    // On the failing drive a save is not yet safe; on a sound one it is.
    const int saved = phase == CausesComeBackSound ? int(FileTelling::None) : int(NetMan::DB_FILE_SAVED_NOT_SYNCED);
    const int savedCause = saved == FileTelling::None ? FileFailure::None : FileFailure::InputOutput;
    const auto modes = [](mode_t mode) { return [mode] { return modesMade(mode); }; };
    const auto ask = [](const QString &request) { return [request] { return JourneyRun::ask(request); }; };
    if (phase == RefusedAndMended)
        return {{modes(0444), refused, FileFailure::NoPermission},
                {modes(0644), saved, savedCause},
                {modes(0444), refused, FileFailure::NoPermission}};
    if (phase == FullAndFreed)
        return {{driveFilled, refused, FileFailure::DiskFull},
                {driveFreed, saved, savedCause},
                {driveFilled, refused, FileFailure::DiskFull}};
    // A cause comes back after another, with no save between them.
    return {{driveFilled, refused, FileFailure::DiskFull},
            {ask(QStringLiteral("read-only")), refused, FileFailure::ReadOnlyFileSystem},
            {ask(QStringLiteral("writable")), refused, FileFailure::DiskFull},
            {driveFreed, saved, savedCause},
            {modes(0444), refused, FileFailure::NoPermission},
            {both(modes(0644), driveFilled), refused, FileFailure::DiskFull},
            {modes(0444), refused, FileFailure::NoPermission},
            {both(modes(0644), driveFreed), saved, savedCause}};
}

// The room added by each turn.
QStringList roomsOfTurns(const QString &phase)
{
    if (phase == FullAndFreed)
        return {QStringLiteral("Loft"), QStringLiteral("Attic"), QStringLiteral("Pantry")};
    if (phase == RefusedAndMended)
        return {QStringLiteral("Porch"), QStringLiteral("Garage"), QStringLiteral("Shed")};
    return {QStringLiteral("Study"),  QStringLiteral("Nursery"), QStringLiteral("Laundry"), QStringLiteral("Office"),
            QStringLiteral("Gym"),    QStringLiteral("Library"), QStringLiteral("Bathroom"), QStringLiteral("Den")};
}

// After the turns of a phase: each file whole and as the last save that
// wrote it left it (a room made before that save is in the project, one
// made after it not; the design it saved), nothing left beside them; the
// drive goes.
QString turnsEnded(const QString &root, const QString &phase)
{
    QStringList wrong;
    const QString backing = turnsBacking(phase, root);
    const QStringList rooms = roomsOfTurns(phase);
    const QList<Turn> turns = turnsOf(phase);
    const auto onBacking = [&backing](const QString &file) {
        return backing + QLatin1Char('/') + file.mid(ConfFolder.size() + 1);
    };
    int lastWritten = -1;
    for (int made = 0; made < turns.size(); ++made) {
        if (writes(turns.at(made).problem))
            lastWritten = made;
    }
    const QByteArray project = bytesOf(onBacking(Persistent));
    for (int made = 0; made < turns.size(); ++made) {
        const bool saved = made <= lastWritten;
        if (project.contains('"' + rooms.at(made).toUtf8() + '"') != saved)
            wrong << rooms.at(made)
                    + (saved ? QStringLiteral(" is not in the project saved after it")
                             : QStringLiteral(" made after the last save is in the project"));
    }
    for (const QString &file : {Persistent, Realtime, Preferences}) {
        const QString path = onBacking(file);
        if (!isJsonObject(bytesOf(path)))
            wrong << file + QStringLiteral(" is not whole");
        ::chmod(QFile::encodeName(path).constData(), 0644);
    }
    const QJsonObject preferences = QJsonDocument::fromJson(bytesOf(onBacking(Preferences))).object();
    if (lastWritten >= 0 && preferences.value(QStringLiteral("theme")).toInt(-1) != Designs.at(lastWritten % 2).second)
        wrong << QStringLiteral("the preferences do not hold the design of the last save");
    for (const QString &name : temporariesOn(backing))
        wrong << name + QStringLiteral(" was left on the drive");
    if (!JourneyDrive::unmount(root + ConfFolder))
        wrong << QStringLiteral("the drive cannot be taken away");
    if (backing == smallBacking() && ::umount2(QFile::encodeName(backing).constData(), MNT_DETACH) != 0)
        wrong << QStringLiteral("the small drive cannot be taken away");
    return wrong.join(QStringLiteral("; "));
}

// The damaged files of a phase: their names and what they held (the
// favourites as they were: they go aside with the project).
QHash<QString, QByteArray> damaged;

// The configuration folder on the failing drive, which cannot change a
// file's mode at all (as FAT through FUSE answers its own owner).
bool configurationOnDriveWithoutModes(const QString &root)
{
    return configurationOnDrive(root)
        && JourneyDrive::mountFailing(backingOf(ConfFolder), root + ConfFolder, FailingDrive::ModesNotImplemented);
}

// The project, its realtime part and the preferences cut in half on that
// drive.
bool damagedOnFailingDrive(const QString &root)
{
    damaged.clear();
    if (!configurationOnDrive(root))
        return false;
    for (const QString &file : {Persistent, Realtime, Preferences}) {
        const QString path = onDrive(ConfFolder, file);
        const QByteArray whole = bytesOf(path);
        if (whole.isEmpty() || !writeFile(path, whole.left(whole.size() / 2)))
            return false;
        damaged.insert(file, whole.left(whole.size() / 2));
    }
    damaged.insert(Favorites, bytesOf(onDrive(ConfFolder, Favorites)));
    return !damaged.value(Favorites).isEmpty() && configurationOnDriveWithoutModes(root);
}

// A file of the configuration where `backing` holds it.
QString inBacking(const QString &backing, const QString &file)
{
    return backing + QLatin1Char('/') + file.mid(ConfFolder.size() + 1);
}

// Each damaged file kept once as it was in `backing`, each file whole,
// nothing left beside them.
QStringList damagedKeptOnceIn(const QString &backing)
{
    QStringList wrong;
    for (auto it = damaged.cbegin(); it != damaged.cend(); ++it) {
        if (bytesOf(inBacking(backing, KeptAs.value(it.key()))) != it.value())
            wrong << it.key() + QStringLiteral(" is not kept as it was");
        const QFileInfo kept(inBacking(backing, KeptAs.value(it.key())));
        const QStringList copies = kept.dir().entryList({kept.fileName() + QLatin1Char('*')}, QDir::Files);
        if (copies.size() != 1)
            wrong << QStringLiteral("%1 is kept %2 times: %3").arg(it.key()).arg(copies.size()).arg(copies.join(QStringLiteral(", ")));
        if (!isJsonObject(bytesOf(inBacking(backing, it.key()))))
            wrong << it.key() + QStringLiteral(" is not saved whole");
    }
    for (const QString &name : temporariesOn(backing))
        wrong << name + QStringLiteral(" was left on the drive");
    return wrong;
}

// Each damaged file kept once, each file whole, nothing left beside them;
// the drive goes.
QString damagedKeptOnce(const QString &root)
{
    QStringList wrong = damagedKeptOnceIn(backingOf(ConfFolder));
    if (!JourneyDrive::unmount(root + ConfFolder))
        wrong << QStringLiteral("the drive cannot be taken away");
    return wrong.join(QStringLiteral("; "));
}

// The files of the drive whose mode changes fail.
QString modesFailBacking()
{
    return backingOf(ConfFolder) + QStringLiteral("-modes-fail");
}

// The configuration folder on the failing drive whose mode changes fail
// (files keep the modes they are made with), holding the configuration as
// the phases before the drives left it: the project, its realtime part and
// the preferences cut in half, and they and the favourites their owner's
// alone.
bool damagedWhereModesFail(const QString &root)
{
    damaged.clear();
    const QString backing = modesFailBacking();
    if (!copyFiles(root + ConfFolder, backing))
        return false;
    for (const QString &file : {Persistent, Realtime, Preferences}) {
        const QByteArray whole = bytesOf(inBacking(backing, file));
        if (whole.isEmpty() || !writeFile(inBacking(backing, file), whole.left(whole.size() / 2)))
            return false;
        damaged.insert(file, whole.left(whole.size() / 2));
    }
    damaged.insert(Favorites, bytesOf(inBacking(backing, Favorites)));
    for (const QString &file : damaged.keys()) {
        if (::chmod(QFile::encodeName(inBacking(backing, file)).constData(), 0600) != 0)
            return false;
    }
    return !damaged.value(Favorites).isEmpty()
        && JourneyDrive::mountFailing(backing, root + ConfFolder, FailingDrive::ModeChangeFails);
}

bool againWhereModesFail(const QString &root)
{
    return JourneyDrive::mountFailing(modesFailBacking(), root + ConfFolder, FailingDrive::ModeChangeFails);
}

// As damagedKeptOnce, on the drive whose mode changes fail, and each file
// and each copy as the user kept the files: their owner's alone.
QString damagedKeptOwnerOnly(const QString &root)
{
    const QString backing = modesFailBacking();
    QStringList wrong = damagedKeptOnceIn(backing);
    for (auto it = damaged.cbegin(); it != damaged.cend(); ++it) {
        for (const QString &file : {it.key(), KeptAs.value(it.key())}) {
            struct stat info;
            if (::stat(QFile::encodeName(root + file).constData(), &info) != 0)
                wrong << file + QStringLiteral(" is not there");
            else if ((info.st_mode & 07777) != 0600)
                wrong << QStringLiteral("%1 has the mode %2, not 600").arg(file).arg(info.st_mode & 07777, 0, 8);
        }
    }
    if (!JourneyDrive::unmount(root + ConfFolder))
        wrong << QStringLiteral("the drive cannot be taken away");
    return wrong.join(QStringLiteral("; "));
}

// The damaged favourites that the user may not write, as they were placed.
QByteArray favoritesDamaged;

// The configuration as the phases before the drives left it (the kitchen
// and its favourite light), on a small sound drive of its own, the
// favourites cut in half and read-only.
bool favoritesDamagedLocked(const QString &root)
{
    const QString backing = backingOf(ConfFolder) + QStringLiteral("-favorites");
    const QString folder = root + ConfFolder;
    if (!copyFiles(folder, backing) || !JourneyDrive::privateMounts()
        || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m,mode=0755") != 0
        || !copyFiles(backing, folder))
        return false;
    const QByteArray whole = bytesOf(root + Favorites);
    favoritesDamaged = whole.left(whole.size() / 2);
    return !favoritesDamaged.isEmpty() && writeFile(root + Favorites, favoritesDamaged)
        && ::chmod(QFile::encodeName(root + Favorites).constData(), 0444) == 0;
}

// The favourites as they were placed, nothing beside them; the drive goes.
QString favoritesAsPlaced(const QString &root)
{
    QStringList wrong;
    struct stat info;
    if (::stat(QFile::encodeName(root + Favorites).constData(), &info) != 0 || (info.st_mode & 07777) != 0444)
        wrong << QStringLiteral("the favourites' mode changed");
    if (bytesOf(root + Favorites) != favoritesDamaged)
        wrong << QStringLiteral("the favourites changed");
    for (const QString &name : QDir(root + PanelFolder).entryList({QStringLiteral("favorites*")}, QDir::Files | QDir::Hidden)) {
        if (name != QFileInfo(Favorites).fileName())
            wrong << name + QStringLiteral(" was left beside the favourites");
    }
    if (QFileInfo::exists(root + Filler))
        wrong << QStringLiteral("the drive was not freed");
    if (::umount2(QFile::encodeName(root + ConfFolder).constData(), MNT_DETACH) != 0)
        wrong << QStringLiteral("the drive cannot be taken away");
    return wrong.join(QStringLiteral("; "));
}

// The preferences of the phase, kept to be found as they were.
QByteArray preferencesBefore;

QString preferencesAsBefore(const QString &root)
{
    struct stat info;
    if (::stat(QFile::encodeName(root + Preferences).constData(), &info) != 0 || (info.st_mode & 07777) != 0444)
        return QStringLiteral("the preferences' mode changed");
    ::chmod(QFile::encodeName(root + Preferences).constData(), 0644);
    const QByteArray now = bytesOf(root + Preferences);
    if (now != preferencesBefore)
        return QStringLiteral("the preferences changed: ") + QString::fromUtf8(now);
    return QString();
}

// An export of the user's that they may not write, chosen again.
const QString LockedExport = QStringLiteral("exports/locked.xvq");
const QByteArray LockedBytes("an export of the user's, read-only");

bool lockedExportPlaced(const QString &root)
{
    const QString path = root + LockedExport;
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFile(path, LockedBytes)
        && ::chmod(QFile::encodeName(path).constData(), 0444) == 0;
}

QString lockedExportAsBefore(const QString &root)
{
    const QString path = root + LockedExport;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || (info.st_mode & 07777) != 0444)
        return QStringLiteral("the read-only export's mode changed");
    if (bytesOf(path) != LockedBytes)
        return QStringLiteral("the read-only export changed");
    const QStringList beside = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    if (beside != QStringList{QFileInfo(path).fileName()})
        return QStringLiteral("beside the read-only export: ") + beside.join(QStringLiteral(", "));
    return QString();
}

// What the program logs as it reads a damaged configuration file.
void expectDamagedRead(const QString &file)
{
    const QString path = QRegularExpression::escape(GuiDriver::dataRoot() + file);
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^Error parsing file$")));
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^Configuration file %1 is malformed, it is kept "
                                                                        "unchanged and defaults are used$")
                                                             .arg(path)));
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^Error: no json object in %1$")
                                                             .arg(QRegularExpression::escape(QFileInfo(file).fileName()))));
}

// The phases that run the program on a drive of their own.
bool onADrive(const QString &phase)
{
    return phase != QLatin1String("make the project") && phase != QLatin1String("language changed")
        && phase != QLatin1String("export over a read-only file");
}

} // namespace

class JourneyFileWords : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyFileWords(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void initTestCase();

    void makeProject();
    void languageChanged();
    void exportOverReadOnlyFile();
    void driveFull();
    void driveReadOnly();
    void driveNotSyncing();
    void driveNotSyncingAgain();
    void driveNotSyncingThenRefusing();
    void driveNotSyncingDamaged();
    void damagedKeptOnce();
    void turnsOfSaves();
    void damagedFavoritesToldAgain();

private:
    // The boxes that open at the start, `count` of them, answered with
    // their OK: by the file they name (among `files`), their titles and
    // texts as "title / text".
    QHash<QString, QStringList> startBoxes(int count, const QStringList &files);
    // The box an action opened, "title / text", answered with its OK;
    // empty when none opens.
    QString nextBox();
    // A box in the language shown (not English), about a file not saved
    // for the cause.
    void checkNotSaved(const QString &title, const QString &text, int cause);
    // The program's own words for a file not saved for the cause.
    static QString notSavedBox(const QString &path, int cause);
    // Its words for a file of the data folder (`file`) saved but not yet
    // safe on the failing drive, or damaged and kept under its copy's name.
    static QString boxOf(int problem, const QString &file);
    // One such box for each file of the project, at the start.
    void startNotSaved(int cause);
    // One box for each file of the project at the start: saved, not yet
    // safe.
    void startSavedNotSafe();
    // The log package shared as `target`; the box that follows, logged as
    // `logged`, answered.
    QString shareLogs(const QString &target, QtMsgType logged, bool replacing = false);
    // An export to `chosen` (the page adds the file type): the box that
    // follows, logged as `logged`, answered, and the update hint closed;
    // the interface waits for nothing after it. An export of KNX BAOS mode
    // also saves the version records beside the project: a box `version`
    // about them comes first, where given.
    QString exportTo(const QString &chosen, QtMsgType logged, QString *version = nullptr);
    // An export to `chosen` refused for the cause, in one box (and one
    // about the version records where they cannot be saved for it either);
    // then back leaves the page, and an export to a good place is written
    // whole.
    void exportRefused(const QString &chosen, int cause, bool versionRefused = false);
    // The design chosen on the application page, which saves the
    // preferences.
    void chooseDesign(const QString &design);
    // The lamp of the hall switched on its tile, which saves the realtime
    // part.
    void switchLamp();
    // One turn of a file's saves: the file changed as a user changes it
    // (`change`: the design for the preferences, a new room's name for
    // the project, anything for the lamp of the realtime part), and the
    // one box that follows, `problem` for `cause`, or none for a save safe
    // on disk. A save told as refused left the file as it was; one told
    // as saved, or safe, wrote it.
    void turn(const QString &file, const QString &change, int problem, int cause);
    // No box stands once what the saves told has come.
    void noFurtherBox();
};

void JourneyFileWords::initTestCase()
{
    expectQuietStart();
    // A refusal proves something only where the program has a user's
    // rights, not root's.
    if (onADrive(JourneyRun::currentPhase()) && JourneyRun::conductedAsRoot()
        && JourneyRun::ordinaryUserRefusal().isEmpty())
        QVERIFY2(::geteuid() != 0, "the program runs as root on its drive");
    // The boxes of a drive come before the update hint is looked for.
    if (JourneyRun::currentPhase().startsWith(QLatin1String("drive"))
        || JourneyRun::currentPhase().startsWith(QLatin1String("damaged"))
        || JourneyRun::currentPhase().startsWith(QLatin1String("mode change failing")))
        return;
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

QHash<QString, QStringList> JourneyFileWords::startBoxes(int count, const QStringList &files)
{
    QHash<QString, QStringList> boxes;
    // The update hint of a start comes over the boxes.
    if (!m_gui.waitForInterface(60000) || !m_gui.closeUpdateHint())
        return boxes;
    // One box a problem, each over the ones before it.
    for (int seen = 0; seen < count; ++seen) {
        if (!JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000))
            break;
        const QString text = m_gui.boxText(m_gui.openBox());
        for (const QString &file : files) {
            if (text.contains(QDir::toNativeSeparators(GuiDriver::dataRoot() + file) + QLatin1Char(' '))) {
                boxes[file] << text;
                break;
            }
        }
        m_gui.shoot(QStringLiteral("file_words_") + JourneyRun::currentPhase().replace(QLatin1Char(' '), QLatin1Char('_')));
        if (!m_gui.answerBox("btnOk"))
            break;
    }
    return boxes;
}

QString JourneyFileWords::nextBox()
{
    if (!JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000))
        return QString();
    const QString text = m_gui.boxText(m_gui.openBox());
    m_gui.shoot(QStringLiteral("file_words_box_") + JourneyRun::currentPhase().replace(QLatin1Char(' '), QLatin1Char('_')));
    return m_gui.answerBox("btnOk") ? text : QStringLiteral("the box does not close: ") + text;
}

void JourneyFileWords::checkNotSaved(const QString &title, const QString &text, int cause)
{
    // The words the program has for it in the language installed now.
    QCOMPARE(title, FileProblemBox::title(NetMan::DB_FILE_NOT_SAVED));
    QVERIFY2(title != QLatin1String("Changes not saved"), qPrintable(title));
    const QString why = FileProblemBox::causeText(cause, QString());
    QVERIFY2(!why.isEmpty() && text.contains(why), qPrintable(text));
    const QString advice = FileProblemBox::saveAdvice(cause);
    QVERIFY2(!advice.isEmpty() && text.contains(advice), qPrintable(text));
    // Neither the system's English words nor advice for another cause.
    for (const char *english : {"Permission denied", "No space left", "Read-only file system", "may not be written"})
        QVERIFY2(!text.contains(QLatin1String(english)), qPrintable(text));
    if (cause != FileFailure::NoPermission)
        QVERIFY2(!text.contains(FileProblemBox::saveAdvice(FileFailure::NoPermission)), qPrintable(text));
}

QString JourneyFileWords::shareLogs(const QString &target, QtMsgType logged, bool replacing)
{
    QString why;
    if (!m_gui.openPrefsPage({QStringLiteral("Local App preferences"), QStringLiteral("Log")}, &why))
        return QStringLiteral("no log page: ") + why;
    QQuickItem *page = m_gui.currentPage();
    const QString logging = QStringLiteral("Enable logging");
    if (!m_gui.entryData(page, m_gui.entryRow(page, logging), PrefModel::ROLE_SWITCH_CHECKED).toBool()
        && !m_gui.toggleEntrySwitch(logging, &why))
        return why;
    m_gui.answerFileDialog(QDir::toNativeSeparators(target), replacing);
    GuiMessages::expect(logged, QRegularExpression(QRegularExpression::escape(QDir::toNativeSeparators(target))));
    if (!m_gui.clickEntry(QStringLiteral("Share")))
        return QStringLiteral("no share entry");
    const QString text = nextBox();
    return text.isEmpty() ? QStringLiteral("no box after the share") : text;
}

QString JourneyFileWords::exportTo(const QString &chosen, QtMsgType logged, QString *version)
{
    QString why;
    if (!m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why))
        return QStringLiteral("no export page: ") + why;
    const QString target = QDir::toNativeSeparators(chosen + QStringLiteral(".xvq"));
    GuiMessages::expect(logged, QRegularExpression(QRegularExpression::escape(target)));
    const QString versions = QDir::toNativeSeparators(QFileInfo(GuiDriver::dataRoot() + Persistent).absolutePath()
                                                      + QStringLiteral("/version.json"));
    if (version) {
        // Logged as the program meets it, and as its box opens.
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 ").arg(QRegularExpression::escape(versions))));
        GuiMessages::expect(logged, QRegularExpression(QStringLiteral("%1 ").arg(QRegularExpression::escape(versions))));
    }
    m_gui.answerFileDialog(QDir::toNativeSeparators(chosen));
    if (!m_gui.clickEntry(QStringLiteral("Export")))
        return QStringLiteral("no export entry");
    // The export's box stands over the one before it.
    QString text = nextBox();
    if (text.isEmpty())
        return QStringLiteral("no box after the export");
    if (version) {
        *version = nextBox();
        if (!version->contains(versions + QLatin1Char(' ')))
            return QStringLiteral("no box about the version records: ") + *version;
    }
    // In KNX BAOS mode the update hint follows the export; then the page
    // waits for nothing, and no second box stands.
    if (!m_gui.closeUpdateHint())
        return QStringLiteral("the update hint does not close: ") + text;
    if (!m_gui.waitForInterface())
        return QStringLiteral("the loading screen stays after the export: ") + text;
    if (!QueuedWork::deliver())
        return QStringLiteral("what is queued is not delivered: ") + text;
    if (m_gui.openBox())
        return QStringLiteral("a second box: ") + m_gui.boxText(m_gui.openBox());
    return text;
}

void JourneyFileWords::exportRefused(const QString &chosen, int cause, bool versionRefused)
{
    QString version;
    const QString box = exportTo(chosen, QtCriticalMsg, versionRefused ? &version : nullptr);
    if (versionRefused)
        checkNotSaved(version.section(QStringLiteral(" / "), 0, 0), version.section(QStringLiteral(" / "), 1), cause);
    QCOMPARE(box.section(QStringLiteral(" / "), 0, 0), FileProblemBox::title(NetMan::DB_FILE_EXPORT_NOT_SAVED));
    QVERIFY2(box.contains(QDir::toNativeSeparators(chosen + QStringLiteral(".xvq"))), qPrintable(box));
    for (const QString &part : {FileProblemBox::causeText(cause, QString()), FileProblemBox::saveAdvice(cause)})
        QVERIFY2(box.contains(part), qPrintable(box));

    // The page answers: back leaves it, and the next export is written.
    QVERIFY(m_gui.goBack());
    QVERIFY2(m_gui.titleIs(QStringLiteral("Configuration")), qPrintable(m_gui.navTitle()));
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Export/Import"), &why), qPrintable(why));
    const QString good = JourneyRun::sharedFolder() + QStringLiteral("/after-")
        + JourneyRun::currentPhase().replace(QLatin1Char(' '), QLatin1Char('-'));
    // The version records fail as before: logged, and told no more.
    if (versionRefused)
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1/version.json ")
                                                                 .arg(QRegularExpression::escape(QDir::toNativeSeparators(
                                                                     GuiDriver::dataRoot() + PanelFolder)))));
    m_gui.answerFileDialog(good);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    QVERIFY2(JourneyDriver::waitUntil([&] { return isWholeExport(bytesOf(good + QStringLiteral(".xvq"))); }, 30000),
             "no whole export written after the refusal");
    QVERIFY(m_gui.closeUpdateHint());
    QVERIFY(m_gui.waitForInterface());
}

void JourneyFileWords::chooseDesign(const QString &design)
{
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Local App preferences")}, &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Design"), &why), qPrintable(why));
    QVERIFY2(m_gui.chooseEntry(design, &why), qPrintable(why));
    QVERIFY(m_gui.waitForInterface());
}

void JourneyFileWords::switchLamp()
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Hall, &why), qPrintable(why));
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), Lamp);
    QVERIFY2(m_gui.waitTileStill(tile, &why), qPrintable(why));
    QQuickItem *button = GuiDriver::findItem(tile, QStringLiteral("switch_onoff"));
    QVERIFY2(button, "the lamp's tile has no switch");
    QVERIFY(m_gui.clickItem(button));
}

void JourneyFileWords::turn(const QString &file, const QString &change, int problem, int cause)
{
    const QString path = GuiDriver::dataRoot() + file;
    const bool saved = writes(problem);
    QString box;
    if (problem == NetMan::DB_FILE_SAVED_NOT_SYNCED)
        box = boxOf(problem, file);
    else if (problem != FileTelling::None)
        box = notSavedBox(path, cause);
    if (file == Preferences && problem != FileTelling::None)
        GuiMessages::expect(QtWarningMsg, QRegularExpression((saved ? QStringLiteral("^File %1 written, its folder not: ")
                                                                    : QStringLiteral("^File %1 not written, it is left as it is: "))
                                                                 .arg(QRegularExpression::escape(path))));
    if (!box.isEmpty())
        GuiMessages::expect(saved ? QtWarningMsg : QtCriticalMsg,
                            QRegularExpression(QRegularExpression::escape(box.section(QStringLiteral(" / "), 1))));
    // The drive's own file: a save puts a new one in its place.
    const QString onItsDrive =
        turnsBacking(JourneyRun::currentPhase(), GuiDriver::dataRoot()) + file.mid(ConfFolder.size());
    const auto fileNumber = [&onItsDrive] {
        struct stat info;
        return ::stat(QFile::encodeName(onItsDrive).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const ino_t number = fileNumber();
    const QByteArray before = bytesOf(path);
    QString why;
    if (file == Preferences) {
        chooseDesign(change);
    } else if (file == Persistent) {
        QVERIFY2(m_gui.addRoom(change, &why), qPrintable(why));
    } else {
        switchLamp();
    }
    if (QTest::currentTestFailed())
        return;
    if (box.isEmpty()) {
        // Safe on disk: the file is replaced, and nothing is told, however
        // late the save's end comes round.
        QVERIFY2(JourneyDriver::waitUntil([&] { return fileNumber() != number; }, 30000),
                 qPrintable(file + QStringLiteral(" is not saved")));
        noFurtherBox();
    } else {
        QCOMPARE(nextBox(), box);
    }
    const QByteArray after = bytesOf(path);
    if (saved)
        QVERIFY2(number != 0 && fileNumber() != number && isJsonObject(after), qPrintable(file + QStringLiteral(" is not saved")));
    else
        QVERIFY2(fileNumber() == number && after == before, qPrintable(file + QStringLiteral(" changed although it was refused")));
}

// The user changes the drive or the files' modes, then each file, turn
// after turn: every save whose end differs from the one before it is told
// (a refusal that comes back after another cause too), and what a save
// refused could not write is in the file once a save after it writes it.
void JourneyFileWords::turnsOfSaves()
{
    const QString phase = JourneyRun::currentPhase();
    if (phase != CausesComeBackSound)
        startSavedNotSafe();
    if (QTest::currentTestFailed())
        return;
    QString why;
    if (StoredProject::elementsNamed(Lamp).isEmpty()) {
        QVERIFY2(m_gui.addRoom(Hall, &why), qPrintable(why));
        QVERIFY2(m_gui.addElement(Hall, QStringLiteral("On/off"), Lamp, &why), qPrintable(why));
    }
    QVERIFY(JourneyDriver::waitProjectWritten());
    QCOMPARE(QJsonDocument::fromJson(bytesOf(GuiDriver::dataRoot() + Preferences)).object().value(QStringLiteral("theme")).toInt(-1),
             Designs.last().second);
    const QList<Turn> turns = turnsOf(phase);
    const QStringList rooms = roomsOfTurns(phase);
    for (int made = 0; made < turns.size(); ++made) {
        const Turn &now = turns.at(made);
        why = now.make();
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("turn %1: %2").arg(made + 1).arg(why)));
        turn(Preferences, Designs.at(made % 2).first, now.problem, now.cause);
        if (QTest::currentTestFailed())
            return;
        turn(Persistent, rooms.at(made), now.problem, now.cause);
        if (QTest::currentTestFailed())
            return;
        turn(Realtime, QString(), now.problem, now.cause);
        if (QTest::currentTestFailed())
            return;
    }
    noFurtherBox();
}

void JourneyFileWords::noFurtherBox()
{
    QVERIFY(JourneyDriver::waitProjectWritten());
    // The realtime part is written beside the network thread, its saves
    // spaced: whatever the saves tell has come once that time is over and
    // what it queued is delivered.
    QTest::qWait(TestTime::window(1000, RealtimeWriter::SpacingMs));
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance()));
    QVERIFY2(!m_gui.openBox(), qPrintable(m_gui.boxText(m_gui.openBox())));
}

void JourneyFileWords::makeProject()
{
    QString why;
    QVERIFY2(m_gui.addRoom(Kitchen, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(Kitchen).size() == 1; }));
    QVERIFY2(m_gui.addElement(Kitchen, QStringLiteral("On/off"), Favorite, &why), qPrintable(why));
    QVERIFY2(m_gui.markFavorite(Kitchen, Favorite, &why), qPrintable(why));
    QVERIFY(JourneyDriver::waitProjectWritten());
    QVERIFY(JourneyDriver::waitUntil([] { return QFileInfo::exists(GuiDriver::dataRoot() + Favorites); }));
}

// Italian pages, then German chosen: the preferences may not be written,
// and the box says so in German.
void JourneyFileWords::languageChanged()
{
    const QString path = QDir::toNativeSeparators(GuiDriver::dataRoot() + Preferences);
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Local App preferences")}, &why), qPrintable(why));
    QVERIFY2(m_gui.openEntry(QStringLiteral("Language"), &why), qPrintable(why));
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 not written, it is left as it is: ")
                                                             .arg(QRegularExpression::escape(path))));
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QStringLiteral("\\. %1 ").arg(QRegularExpression::escape(path))));
    QVERIFY2(m_gui.chooseEntry(QStringLiteral("German"), &why), qPrintable(why));
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }), "no box");
    const QString text = m_gui.boxText(m_gui.openBox());
    m_gui.shoot(QStringLiteral("file_words_language"));
    // The pages are German now, and so is the box.
    QCOMPARE(QCoreApplication::translate("Theme", "German",
                                         "Preferences::App::Menu::Entry::Selection - Language German, key \"de\""),
             QStringLiteral("Deutsch"));
    checkNotSaved(text.section(QStringLiteral(" / "), 0, 0), text.section(QStringLiteral(" / "), 1),
                  FileFailure::NoPermission);
    QVERIFY2(text.contains(path), qPrintable(text));
    QVERIFY(m_gui.answerBox("btnOk"));
}

// An export chosen over a file the user may not write: told, the file
// left as it is, and the page answers after it.
void JourneyFileWords::exportOverReadOnlyFile()
{
    const QString locked = GuiDriver::dataRoot() + LockedExport;
    exportRefused(locked.left(locked.size() - 4), FileFailure::NoPermission);
}

QString JourneyFileWords::notSavedBox(const QString &path, int cause)
{
    return FileProblemBox::title(NetMan::DB_FILE_NOT_SAVED) + QStringLiteral(" / ")
        + FileProblemBox::text(NetMan::DB_FILE_NOT_SAVED, path, cause, QString());
}

QString JourneyFileWords::boxOf(int problem, const QString &file)
{
    const bool saved = problem == NetMan::DB_FILE_SAVED_NOT_SYNCED;
    return FileProblemBox::title(problem) + QStringLiteral(" / ")
        + FileProblemBox::text(problem, GuiDriver::dataRoot() + file,
                               saved ? FileFailure::InputOutput : FileFailure::None,
                               saved ? QString() : GuiDriver::dataRoot() + KeptAs.value(file));
}

void JourneyFileWords::startNotSaved(int cause)
{
    const auto boxes = startBoxes(ProjectFiles.size(), ProjectFiles);
    QVERIFY2(boxes.size() == ProjectFiles.size(), qPrintable(QStringList(boxes.keys()).join(QStringLiteral(", "))));
    for (const QStringList &box : boxes) {
        QCOMPARE(box.size(), 1);
        checkNotSaved(box.first().section(QStringLiteral(" / "), 0, 0), box.first().section(QStringLiteral(" / "), 1),
                      cause);
    }
    QVERIFY(m_gui.closeUpdateHint());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
}

void JourneyFileWords::startSavedNotSafe()
{
    const auto boxes = startBoxes(ProjectFiles.size(), ProjectFiles);
    QVERIFY2(boxes.size() == ProjectFiles.size(), qPrintable(QStringList(boxes.keys()).join(QStringLiteral(", "))));
    const QString title = FileProblemBox::title(NetMan::DB_FILE_SAVED_NOT_SYNCED);
    const QString leftAsItIs = FileProblemBox::title(NetMan::DB_FILE_LEFT_UNREAD);
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        QCOMPARE(it.value(), QStringList{title + QStringLiteral(" / ")
                                         + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED,
                                                                GuiDriver::dataRoot() + it.key(),
                                                                FileFailure::InputOutput, QString())});
        QVERIFY2(!it.value().constFirst().contains(leftAsItIs), qPrintable(it.value().constFirst()));
    }
    QVERIFY(m_gui.closeUpdateHint());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
}

void JourneyFileWords::driveFull()
{
    startNotSaved(FileFailure::DiskFull);
    if (QTest::currentTestFailed())
        return;
    exportRefused(GuiDriver::dataRoot() + PanelFolder + QStringLiteral("/backup"), FileFailure::DiskFull, true);
}

void JourneyFileWords::driveReadOnly()
{
    startNotSaved(FileFailure::ReadOnlyFileSystem);
    if (QTest::currentTestFailed())
        return;

    // A log package shared onto the drive is not saved, and the box says why.
    const QString shared = shareLogs(GuiDriver::dataRoot() + PanelFolder + QStringLiteral("/logs.zip"), QtCriticalMsg);
    QCOMPARE(shared.section(QStringLiteral(" / "), 0, 0), FileProblemBox::title(NetMan::DB_FILE_EXPORT_NOT_SAVED));
    for (const QString &part : {FileProblemBox::causeText(FileFailure::ReadOnlyFileSystem, QString()),
                                FileProblemBox::saveAdvice(FileFailure::ReadOnlyFileSystem)})
        QVERIFY2(shared.contains(part), qPrintable(shared));
    QVERIFY2(!shared.contains(QLatin1String("Read-only")), qPrintable(shared));

    exportRefused(GuiDriver::dataRoot() + PanelFolder + QStringLiteral("/backup"), FileFailure::ReadOnlyFileSystem,
                  true);
}

// The files are saved but the drive cannot write their folder: the boxes
// say saved, not yet safe, never "left as it is"; a package and an export
// replace files of the user's although the drive keeps no file modes.
void JourneyFileWords::driveNotSyncing()
{
    // The damaged project and realtime part are kept aside although their
    // copies' mode cannot be limited, then saved.
    const auto boxes = startBoxes(4, ProjectFiles);
    for (const QString &file : ProjectFiles) {
        QStringList seen = boxes.value(file);
        std::sort(seen.begin(), seen.end());
        QStringList expected{boxOf(NetMan::DB_FILE_DAMAGED_KEPT, file), boxOf(NetMan::DB_FILE_SAVED_NOT_SYNCED, file)};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(seen, expected);
    }
    QVERIFY(m_gui.closeUpdateHint());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    const QString title = FileProblemBox::title(NetMan::DB_FILE_SAVED_NOT_SYNCED);

    const QString package = GuiDriver::dataRoot() + Package;
    QCOMPARE(shareLogs(package, QtWarningMsg, true),
             title + QStringLiteral(" / ")
                 + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED, package, FileFailure::InputOutput, QString()));
    QVERIFY(isWholeZip(bytesOf(package)));

    const QString backup = GuiDriver::dataRoot() + EarlierExport;
    QString version;
    QCOMPARE(exportTo(backup.left(backup.size() - 4), QtWarningMsg, &version),
             title + QStringLiteral(" / ")
                 + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED, backup, FileFailure::InputOutput, QString()));
    QCOMPARE(version, title + QStringLiteral(" / ")
                          + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED,
                                                 GuiDriver::dataRoot() + PanelFolder + QStringLiteral("/version.json"),
                                                 FileFailure::InputOutput, QString()));
    QVERIFY(isWholeExport(bytesOf(backup)));
    QVERIFY(m_gui.goBack());
}

// Started again on the drive that keeps no modes: the project it kept aside
// and saved loads whole, and is saved.
void JourneyFileWords::driveNotSyncingAgain()
{
    startSavedNotSafe();
}

// Saved, not yet safe, then refused: each told. The preferences saved on
// the failing drive, then made read-only by the user; the project saved,
// then the drive made read-only under it.
void JourneyFileWords::driveNotSyncingThenRefusing()
{
    startSavedNotSafe();
    if (QTest::currentTestFailed())
        return;
    const QString preferences = GuiDriver::dataRoot() + Preferences;
    const QString saved = FileProblemBox::title(NetMan::DB_FILE_SAVED_NOT_SYNCED) + QStringLiteral(" / ")
        + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED, preferences, FileFailure::InputOutput, QString());
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 written, its folder not: ")
                                                             .arg(QRegularExpression::escape(preferences))));
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QRegularExpression::escape(saved.section(QStringLiteral(" / "), 1))));
    chooseDesign(QStringLiteral("Dark"));
    QCOMPARE(nextBox(), saved);

    QVERIFY(::chmod(QFile::encodeName(preferences).constData(), 0444) == 0);
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 not written, it is left as it is: ")
                                                             .arg(QRegularExpression::escape(preferences))));
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QStringLiteral("\\. %1 ").arg(QRegularExpression::escape(preferences))));
    chooseDesign(QStringLiteral("Light"));
    QCOMPARE(nextBox(), notSavedBox(preferences, FileFailure::NoPermission));

    QCOMPARE(JourneyRun::ask(QStringLiteral("read-only")), QString());
    const QString project = GuiDriver::dataRoot() + Persistent;
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QStringLiteral("\\. %1 ").arg(QRegularExpression::escape(project))));
    QString why;
    QVERIFY2(m_gui.addRoom(Cellar, &why), qPrintable(why));
    QCOMPARE(nextBox(), notSavedBox(project, FileFailure::ReadOnlyFileSystem));
}

// Damaged files on the failing drive: each kept aside once and told so,
// then saved over and told as not yet safe, once a run, however often the
// project is loaded and the preferences saved.
void JourneyFileWords::driveNotSyncingDamaged()
{
    const QStringList files{Persistent, Realtime, Preferences};
    const auto boxes = startBoxes(6, files);
    const QString damaged = FileProblemBox::title(NetMan::DB_FILE_DAMAGED_KEPT) + QStringLiteral(" / ");
    const QString saved = FileProblemBox::title(NetMan::DB_FILE_SAVED_NOT_SYNCED) + QStringLiteral(" / ");
    for (const QString &file : files) {
        const QString path = GuiDriver::dataRoot() + file;
        const QString keptAs = GuiDriver::dataRoot() + KeptAs.value(file);
        QStringList expected{damaged
                                 + FileProblemBox::text(file == Preferences ? NetMan::DB_FILE_DAMAGED_LEFT
                                                                            : NetMan::DB_FILE_DAMAGED_KEPT,
                                                        path, FileFailure::None, keptAs),
                             saved
                                 + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED, path, FileFailure::InputOutput,
                                                        QString())};
        QStringList seen = boxes.value(file);
        std::sort(expected.begin(), expected.end());
        std::sort(seen.begin(), seen.end());
        QVERIFY2(seen == expected, qPrintable(file + QStringLiteral(": ") + seen.join(QStringLiteral(" | "))));
    }
    QVERIFY(m_gui.closeUpdateHint());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));

    // The preferences saved again, the project loaded again: nothing more
    // to tell (a box would be logged, which the case does not expect).
    const QString preferences = GuiDriver::dataRoot() + Preferences;
    for (const char *design : {"Dark", "Light"}) {
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 written, its folder not: ")
                                                                 .arg(QRegularExpression::escape(preferences))));
        chooseDesign(QLatin1String(design));
    }
    for (const bool demo : {true, false}) {
        // The switch saves the preferences too.
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 written, its folder not: ")
                                                                 .arg(QRegularExpression::escape(preferences))));
        QVERIFY2(m_gui.switchDemo(demo, &why), qPrintable(why));
    }
    QVERIFY(JourneyDriver::waitProjectWritten());
    // The realtime part is written beside the network thread, its saves
    // spaced: whatever the load's saves tell has come once that time is
    // over and what it queued is delivered.
    QTest::qWait(TestTime::window(1000, RealtimeWriter::SpacingMs));
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance()));
    QVERIFY2(!m_gui.openBox(), qPrintable(m_gui.boxText(m_gui.openBox())));
}

// Started again on what the damaged files left: the files are whole, and
// no copy is made again.
void JourneyFileWords::damagedKeptOnce()
{
    startSavedNotSafe();
}

// Damaged favourites the user may not write: told so at the start. Made
// writable on a full drive and changed: no copy of them could be kept,
// told. Read-only again, the drive freed, a backup restored, which reads
// them again: told again that they may not be written, for that is no
// longer what the user last heard. A change refused for the same cause
// after it tells nothing new.
void JourneyFileWords::damagedFavoritesToldAgain()
{
    const QString path = GuiDriver::dataRoot() + Favorites;
    const QString refused = FileProblemBox::title(NetMan::DB_FILE_DAMAGED_NOT_SAVED) + QStringLiteral(" / ")
        + FileProblemBox::text(NetMan::DB_FILE_DAMAGED_NOT_SAVED, path, FileFailure::NoPermission, QString());
    QCOMPARE(startBoxes(1, {Favorites}).value(Favorites), QStringList{refused});
    QVERIFY(m_gui.closeUpdateHint());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));

    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    why = driveFilled();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const QString notKept = FileProblemBox::title(NetMan::DB_FILE_DAMAGED_NOT_KEPT) + QStringLiteral(" / ")
        + FileProblemBox::text(NetMan::DB_FILE_DAMAGED_NOT_KEPT, path, FileFailure::DiskFull, QString());
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^Saving aborted, the malformed file %1 cannot be kept as ")
                                                             .arg(QRegularExpression::escape(path))));
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(notKept.section(QStringLiteral(" / "), 1))));
    // The box comes over the detail page, and is answered before the page
    // is left.
    QVERIFY2(m_gui.gotoRoomByTile(Kitchen, &why) && m_gui.openDetail(Favorite, &why), qPrintable(why));
    QObject *view = m_gui.mainStack()->property("currentItem").value<QObject *>();
    QVERIFY(view);
    QVERIFY(m_gui.clickItem(view->findChild<QQuickItem *>(QStringLiteral("detailFavorite"))));
    QCOMPARE(nextBox(), notKept);
    QCOMPARE(m_gui.favoriteKeys().size(), 1);
    QVERIFY(m_gui.clickItem(view->findChild<QQuickItem *>(QStringLiteral("detailBack"))));
    QVERIFY(JourneyDriver::waitUntil([this] { return m_gui.runtimeDepth() == 1; }));

    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    why = driveFreed();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why), qPrintable(why));
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(refused.section(QStringLiteral(" / "), 1))));
    expectDamagedRead(Favorites);
    m_gui.answerFileDialog(JourneyRun::sharedFolder() + QStringLiteral("/after-export-over-a-read-only-file.xvq"));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    QCOMPARE(nextBox(), refused);
    QVERIFY(m_gui.waitForInterface());
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));

    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^File %1 not written, it is left as it is: ")
                                                             .arg(QRegularExpression::escape(path))));
    QVERIFY2(m_gui.markFavorite(Kitchen, Favorite, &why), qPrintable(why));
    noFurtherBox();
}

int main(int argc, char **argv)
{
    using Phase = JourneyRun::Phase;
    QList<Phase> phases;
    phases << Phase{QStringLiteral("make the project"), JourneyRun::FirstHome, {"makeProject"}};

    Phase language{QStringLiteral("language changed"), JourneyRun::FirstHome, {"languageChanged"},
                   [](const QString &root) {
                       preferencesBefore = preferencesIn(root, QStringLiteral("it_IT"));
                       return !preferencesBefore.isEmpty() && writeFile(root + Preferences, preferencesBefore)
                           && ::chmod(QFile::encodeName(root + Preferences).constData(), 0444) == 0;
                   }};
    language.after = preferencesAsBefore;
    language.ordinaryRights = true;
    language.environment = QStringList{QStringLiteral("TRELMARK_WALK_LANGUAGE=it_IT")};
    phases << language;

    Phase locked{QStringLiteral("export over a read-only file"), JourneyRun::FirstHome, {"exportOverReadOnlyFile"},
                 [](const QString &root) {
                     const QByteArray preferences = preferencesIn(root, QStringLiteral("de_DE"));
                     return ::chmod(QFile::encodeName(root + Preferences).constData(), 0644) == 0
                         && !preferences.isEmpty() && writeFile(root + Preferences, preferences)
                         && lockedExportPlaced(root);
                 }};
    locked.after = lockedExportAsBefore;
    locked.ordinaryRights = true;
    locked.environment = QStringList{QStringLiteral("TRELMARK_WALK_LANGUAGE=de_DE")};
    phases << locked;

    if (JourneyDrive::canMount()) {
        const auto drive = [](const QString &name, const char *function, const QString &language, bool full) {
            Phase p{name, JourneyRun::FirstHome, {QLatin1String(function)}, [language, full](const QString &root) {
                        const QByteArray preferences = preferencesIn(root, language);
                        return !preferences.isEmpty() && writeFile(root + Preferences, preferences)
                            && driveUnderProject(root, full);
                    }};
            p.after = driveAsPlaced;
            p.ordinaryUser = true;
            // Read-only once the user has its files.
            if (!full)
                p.ready = projectDriveReadOnly;
            p.environment = QStringList{QStringLiteral("TRELMARK_WALK_LANGUAGE=") + language};
            return p;
        };
        phases << drive(QStringLiteral("drive full"), "driveFull", QStringLiteral("fr_FR"), true);
        phases << drive(QStringLiteral("drive read-only"), "driveReadOnly", QStringLiteral("it_IT"), false);
    } else {
        std::printf("=== journey phases \"drive full\" and \"drive read-only\" need root to mount a drive: not run\n");
    }
    // A drive of one's own needs the kernel's FUSE device.
    if (JourneyDrive::canMountFailing()) {
        Phase failing{QStringLiteral("drive not syncing"), JourneyRun::FirstHome, {"driveNotSyncing"},
                      [](const QString &root) {
                          const QByteArray preferences = preferencesIn(root, QStringLiteral("en_EN"));
                          return !preferences.isEmpty() && writeFile(root + Preferences, preferences)
                              && failingDriveUnderProject(root);
                      }};
        failing.after = failingDriveSaved;
        failing.ordinaryUser = true;
        phases << failing;

        Phase failingAgain{QStringLiteral("drive not syncing, started again"), JourneyRun::FirstHome,
                           {"driveNotSyncingAgain"}, failingDriveUnderProjectAgain};
        failingAgain.after = [](const QString &root) { return projectKeptOnce(root).join(QStringLiteral("; ")); };
        failingAgain.ordinaryUser = true;
        phases << failingAgain;

        Phase refusing{QStringLiteral("drive not syncing, then refusing"), JourneyRun::FirstHome,
                       {"driveNotSyncingThenRefusing"}, configurationOnFailingDrive};
        refusing.after = [](const QString &root) {
            QStringList wrong;
            const QByteArray project = bytesOf(onDrive(ConfFolder, Persistent));
            if (!project.contains(Kitchen.toUtf8()) || project.contains(Cellar.toUtf8()))
                wrong << QStringLiteral("the project on the drive is not the one saved before it was made read-only");
            const QString preferences = onDrive(ConfFolder, Preferences);
            struct stat info;
            if (::stat(QFile::encodeName(preferences).constData(), &info) != 0 || (info.st_mode & 07777) != 0444)
                wrong << QStringLiteral("the preferences' mode changed");
            if (QJsonDocument::fromJson(bytesOf(preferences)).object().value(QStringLiteral("theme")).toInt() != 1)
                wrong << QStringLiteral("the preferences do not hold the design saved before they were read-only");
            ::chmod(QFile::encodeName(preferences).constData(), 0644);
            for (const QString &name : temporariesOn(backingOf(ConfFolder)))
                wrong << name + QStringLiteral(" was left on the drive");
            if (!JourneyDrive::unmount(root + ConfFolder))
                wrong << QStringLiteral("the drive cannot be taken away");
            return wrong.join(QStringLiteral("; "));
        };
        refusing.ordinaryUser = true;
        // The conductor makes the configuration's drive read-only while the
        // program runs.
        const auto readOnly = [](const QString &root) {
            return JourneyDrive::remountReadOnly(root + ConfFolder) ? QString() : QStringLiteral("the drive stays writable");
        };
        refusing.requests.insert(QStringLiteral("read-only"), readOnly);
        phases << refusing;

        // A phase on a drive of its own: the files made before the program
        // starts, and checked once it ended.
        const auto onItsDrive = [](const QString &name, const char *function,
                                   const std::function<bool(const QString &)> &before,
                                   const std::function<QString(const QString &)> &after) {
            Phase p{name, JourneyRun::FirstHome, {QLatin1String(function)}, before};
            p.after = after;
            p.ordinaryUser = true;
            return p;
        };
        phases << onItsDrive(QStringLiteral("drive not syncing, damaged files"), "driveNotSyncingDamaged",
                             damagedOnFailingDrive, damagedKeptOnce);
        phases << onItsDrive(QStringLiteral("damaged files kept once"), "damagedKeptOnce",
                             configurationOnDriveWithoutModes, damagedKeptOnce);

        // The turns of saves: the configuration folder on the failing drive,
        // or on a small one behind it that the user fills, or on a small
        // sound drive. The conductor makes the drive read-only and writable
        // again while the program runs.
        const auto turns = [&](const QString &name, const std::function<bool(const QString &)> &drive) {
            Phase p = onItsDrive(name, "turnsOfSaves", drive,
                                 [name](const QString &root) { return turnsEnded(root, name); });
            p.requests.insert(QStringLiteral("read-only"), readOnly);
            p.requests.insert(QStringLiteral("writable"), [](const QString &root) {
                return JourneyDrive::remountWritable(root + ConfFolder) ? QString()
                                                                        : QStringLiteral("the drive stays read-only");
            });
            return p;
        };
        phases << turns(RefusedAndMended, configurationOnFailingDrive);
        phases << turns(FullAndFreed, configurationOnSmallFailingDrive);
        phases << turns(CausesComeBack, configurationOnSmallFailingDrive);
        phases << turns(CausesComeBackSound, configurationOnSmallDrive);

        // Damaged favourites that may not be written, read again after a
        // refusal of another cause.
        phases << onItsDrive(QStringLiteral("damaged favourites told again"), "damagedFavoritesToldAgain",
                             favoritesDamagedLocked, favoritesAsPlaced);

        // Files of their owner's alone on a drive that keeps modes but
        // fails to change one: damaged, kept aside and saved, then started
        // again on them.
        phases << onItsDrive(QStringLiteral("mode change failing, damaged files"), "driveNotSyncingDamaged",
                             damagedWhereModesFail, damagedKeptOwnerOnly);
        phases << onItsDrive(QStringLiteral("mode change failing, kept once"), "damagedKeptOnce", againWhereModesFail,
                             damagedKeptOwnerOnly);
    } else {
        std::printf("=== journey phases on a drive that does not sync need root and /dev/fuse: not run\n");
    }
    GuiWalk::Options options = JourneyRun::journeyOptions();
    options.beforeCore = [] {
        const QString phase = JourneyRun::currentPhase();
        // Each box at the start is logged as it opens: an error, or a
        // warning where the file is saved but not yet safe.
        QStringList files = ProjectFiles;
        QtMsgType logged = QtWarningMsg;
        if (phase == QLatin1String("drive full") || phase == QLatin1String("drive read-only")) {
            logged = QtCriticalMsg;
        } else if (phase == QLatin1String("drive not syncing")) {
            files = QStringList{Persistent, Persistent, Realtime, Realtime};
        } else if (phase == QLatin1String("drive not syncing, damaged files")
                   || phase == QLatin1String("mode change failing, damaged files")) {
            files = QStringList{Persistent, Persistent, Realtime, Realtime, Preferences, Preferences};
            // The preferences met damaged, then kept aside and saved: logged
            // first as the program meets them.
            expectDamagedRead(Preferences);
            const QString preferences = QRegularExpression::escape(GuiDriver::dataRoot() + Preferences);
            for (const QString &line : {QStringLiteral("^Malformed file %1 kept as %1\\.malformed \\(its folder not written to disk: "),
                                        QStringLiteral("^File %1 written, its folder not: ")})
                GuiMessages::expect(QtWarningMsg, QRegularExpression(QString(line).replace(QLatin1String("%1"), preferences)));
        } else if (phase == QLatin1String("damaged favourites told again")) {
            files = QStringList{Favorites};
            logged = QtCriticalMsg;
            expectDamagedRead(Favorites);
        } else if (!phase.startsWith(QLatin1String("drive")) && phase != QLatin1String("damaged files kept once")
                   && phase != QLatin1String("mode change failing, kept once")) {
            return;
        }
        for (const QString &file : files)
            GuiMessages::expect(logged, QRegularExpression(QRegularExpression::escape(
                                            QDir::toNativeSeparators(GuiDriver::dataRoot() + file) + QLatin1Char(' '))));
    };
    return JourneyRun::run<JourneyFileWords>(argc, argv, phases, options);
}

#include "tst_journey_file_words.moc"
