// Files the user may not read or write, as a run of the program with sudo
// or a change of modes leaves them, met by the program started with an
// ordinary user's rights. A project file it cannot read is left as it is and
// nothing of the project is saved; a realtime file it cannot read is left as
// it is beside a project saved as usual; a project file it may not write is
// left as it is while the project shows whole; a preferences file it cannot
// read or may not write (a damaged one among them) is left as it is. Each
// time a box names the file and the reason, and after the program has ended
// the file holds the same bytes, mode and owner as before. A panel folder
// the user may write but not list takes saves as any other, without a box.
// Once the modes are mended the next start loads the project whole and
// saves again. While the project is left as it is, nothing beside it in
// its folder is written either (the favourites marked then are not
// saved); a damaged project kept aside takes its favourites with it. A
// damaged project of which no copy can be kept (its folder may not be
// written) is left as it is, and the box says so, with the copy's cause.
//
// The list of panels ("devices.json") that cannot be read, or is damaged,
// names none of the panels whose folders stand: a panel added then never
// takes such a folder, and once the list is mended every panel it names
// finds its folder as it was.
#include "AppCore.h"
#include "FileFailure.h"
#include "FileProblemBox.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "NetMan.h"
#include "StoredProject.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Kitchen = QStringLiteral("Kitchen");
const QString Hall = QStringLiteral("Hall");
const QString Saved = QStringLiteral("Saved room");
const QString Unlisted = QStringLiteral("Unlisted folder");

const QString Lamp = QStringLiteral("Lamp");
const QString NewLamp = QStringLiteral("New lamp");

const QString Persistent = QStringLiteral("conf/0/database_persistent.json");
const QString Realtime = QStringLiteral("conf/0/database_realtime.json");
const QString Favorites = QStringLiteral("conf/0/favorites.json");
const QString Preferences = QStringLiteral("conf/user_pref.json");
const QString Devices = QStringLiteral("conf/devices.json");
const QString PanelFolder = QStringLiteral("conf/0");
// A panel the list names, with a project of its own.
const QString OtherPanelFolder = QStringLiteral("conf/1");
const QString OtherPanel = QStringLiteral("Workshop");
// The copies of a damaged project and its favourites.
const QString PersistentKept = QStringLiteral("conf/0/database_persistent_unreadable.json");
const QString FavoritesKept = QStringLiteral("conf/0/favorites_unreadable.json");

// The box's titles.
const QString LeftAsItIs = QStringLiteral("File left as it is");
const QString NotSaved = QStringLiteral("Changes not saved");
const QString Damaged = QStringLiteral("File damaged");

// A file as it was before a phase, kept by the conductor across phases.
struct Kept
{
    QByteArray bytes;
    mode_t mode = 0;
    uid_t owner = 0;
};
QHash<QString, Kept> kept;

bool stat(const QString &path, struct stat *info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

// Reads the file with the rights of the conductor.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project, the preferences and the device list before they were
// damaged, and the favourites the project had.
QByteArray projectBefore;
QByteArray preferencesBefore;
QByteArray devicesBefore;
QByteArray favoritesBefore;
// The other panel's files, by name, as they were made.
QHash<QString, QByteArray> otherPanelFiles;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Keeps the file as it is, then gives it the mode.
bool keepAndSet(const QString &root, const QString &file, mode_t mode)
{
    const QString path = root + file;
    struct stat info;
    if (!stat(path, &info) || ::chmod(QFile::encodeName(path).constData(), 0644) != 0)
        return false;
    kept.insert(file, {bytesOf(path), mode, info.st_uid});
    return !kept.value(file).bytes.isEmpty() && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Gives the files back to the user who runs the program, readable and
// writable.
bool mend(const QString &root, const QStringList &files)
{
    for (const QString &file : files) {
        const QByteArray path = QFile::encodeName(root + file);
        if (::chmod(path.constData(), 0644) != 0 || ::lchown(path.constData(), ::geteuid(), ::getegid()) != 0)
            return false;
    }
    return true;
}

// Empty when every kept file holds what it held, with its mode and owner,
// and no copy or temporary of it has come beside it.
QString keptAsTheyWere(const QString &root)
{
    QStringList wrong;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        const QString path = root + it.key();
        struct stat info;
        if (!stat(path, &info)) {
            wrong << it.key() + QStringLiteral(" is gone");
            continue;
        }
        if ((info.st_mode & 07777) != it->mode)
            wrong << QStringLiteral("%1 has mode %2, not %3").arg(it.key()).arg(info.st_mode & 07777, 0, 8).arg(it->mode, 0, 8);
        if (info.st_uid != it->owner)
            wrong << QStringLiteral("%1 is owned by %2, not %3").arg(it.key()).arg(info.st_uid).arg(it->owner);
        ::chmod(QFile::encodeName(path).constData(), 0400);
        const QByteArray now = bytesOf(path);
        ::chmod(QFile::encodeName(path).constData(), it->mode);
        if (now != it->bytes)
            wrong << QStringLiteral("%1 changed: %2 bytes, before %3").arg(it.key()).arg(now.size()).arg(it->bytes.size());
        // A copy kept aside or a write's temporary would start with its base name.
        const QFileInfo file(path);
        const QString base = file.completeBaseName();
        for (const QString &name : file.dir().entryList(QDir::Files | QDir::Hidden)) {
            if (name != file.fileName() && name.startsWith(base))
                wrong << QStringLiteral("%1 stands beside %2").arg(name, it.key());
        }
    }
    kept.clear();
    return wrong.join(QStringLiteral("; "));
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QHash<QString, QByteArray> filesIn(const QString &folder)
{
    QHash<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, bytesOf(folder + QLatin1Char('/') + name));
    return files;
}

// The other panel's folder as it was made: the same files, the same bytes.
QString otherPanelWhole(const QString &root)
{
    const QHash<QString, QByteArray> now = filesIn(root + OtherPanelFolder);
    if (now == otherPanelFiles)
        return QString();
    QStringList names = now.keys();
    names.sort();
    return QStringLiteral("the other panel's folder changed, it holds: ") + names.join(QStringLiteral(", "));
}

// A list that names the other panel, its project made from this one's.
bool makeOtherPanel(const QString &root)
{
    if (!QDir().mkpath(root + OtherPanelFolder))
        return false;
    for (const QString &file : {Persistent, Realtime, Favorites}) {
        const QString name = QFileInfo(file).fileName();
        if (!writeFile(root + OtherPanelFolder + QLatin1Char('/') + name, bytesOf(root + file)))
            return false;
    }
    otherPanelFiles = filesIn(root + OtherPanelFolder);
    const QJsonObject panel{{QStringLiteral("name"), OtherPanel}, {QStringLiteral("serial"), QStringLiteral("SN-1")},
                            {QStringLiteral("flags"), 1}, {QStringLiteral("index"), QStringLiteral("1")},
                            {QStringLiteral("type"), -1}};
    devicesBefore = QJsonDocument(QJsonObject{{QStringLiteral("devices"), QJsonObject{{QStringLiteral("1"), panel}}},
                                              {QStringLiteral("default_device"), QString()}})
                        .toJson();
    return otherPanelFiles.size() == 3 && writeFile(root + Devices, devicesBefore);
}

// The panel folder listable again; empty when the save left nothing beside
// the project.
QString folderMended(const QString &root)
{
    if (!setMode(root + PanelFolder, 0755))
        return QStringLiteral("the panel folder's mode cannot be mended");
    QStringList left;
    for (const QString &name : QDir(root + PanelFolder).entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(QLatin1String(".trelmark-save-")))
            left << name;
    }
    return left.isEmpty() ? QString() : QStringLiteral("left in the panel folder: ") + left.join(QStringLiteral(", "));
}

} // namespace

class JourneyFileRights : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyFileRights(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    // Each phase that meets a file it may not touch starts with the box
    // that names it.
    void initTestCase();

    void makeProject();
    void projectLeftAlone();
    void realtimeLeftAlone();
    void projectReadOnly();
    void projectDamaged();
    void projectDamagedNotKept();
    void projectDamagedKept();
    void projectBroughtBack();
    void preferencesLeftAlone();
    void preferencesReadOnly();
    void folderNotListable();
    void projectWhole();
    void deviceAddedBesideUnreadList();
    void deviceListMended();

private:
    // The box that names the file, answered with its OK.
    void boxNames(const QString &title, const QString &file, const QString &alsoNamed = QString());
    // Its title and text.
    QString lastBox;
    void homeShows(const QStringList &rooms);
    // The favourites the project had when it was made.
    void favoritesWhole();
};

// The box a phase starts with: its title and the file it names, and the
// warnings logged as the program meets the file (%1 the file's path).
struct StartBox
{
    const char *phase;
    QString title;
    QString file;
    QStringList logged;
    // A second file the box names: where a damaged file is kept.
    QString kept;
    // A box of an error is logged as critical, a warning as a warning.
    QtMsgType logged_as = QtCriticalMsg;
    // Where given, the box says what the program's words for this problem
    // (NetMan::DatabaseFileProblem) and cause say.
    int problem = -1;
    int cause = utility::files::FileFailure::None;
};


const StartBox StartBoxes[] = {
    {"project unreadable", LeftAsItIs, Persistent, {}},
    {"project of another owner", LeftAsItIs, Persistent, {}},
    {"realtime unreadable", LeftAsItIs, Realtime, {}},
    {"project read-only", NotSaved, Persistent, {}},
    {"project damaged and read-only", Damaged, Persistent, {}},
    {"project damaged", Damaged, Persistent, {}, PersistentKept, QtWarningMsg},
    {"project damaged, its folder read-only", Damaged, Persistent, {}, QString(), QtCriticalMsg,
     NetMan::DB_FILE_DAMAGED_NOT_KEPT, utility::files::FileFailure::NoPermission},
    {"preferences unreadable",
     LeftAsItIs,
     Preferences,
     {QStringLiteral("Error opening file %1"),
      QStringLiteral("Configuration file %1 cannot be read, it is left as it is and defaults are used: "),
      QStringLiteral("Saving skipped, %1 could not be read and is left as it is: ")}},
    {"preferences damaged and read-only",
     Damaged,
     Preferences,
     {QStringLiteral("Error parsing file"),
      QStringLiteral("Configuration file %1 is malformed, it is kept unchanged and defaults are used"),
      QStringLiteral("Error: no json object in user_pref.json"),
      QStringLiteral("File %1 not written, it is left as it is: ")}},
    {"device list unreadable",
     LeftAsItIs,
     Devices,
     {QStringLiteral("Error opening file %1"),
      QStringLiteral("Configuration file %1 cannot be read, it is left as it is and defaults are used: ")}},
    {"device list damaged",
     Damaged,
     Devices,
     {QStringLiteral("Error parsing file"),
      QStringLiteral("Configuration file %1 is malformed, it is kept unchanged and defaults are used"),
      QStringLiteral("Error: no json object in devices.json")},
     Devices + QStringLiteral(".malformed"),
     QtWarningMsg},
};



const StartBox *startBox()
{
    for (const StartBox &box : StartBoxes) {
        if (JourneyRun::currentPhase() == QLatin1String(box.phase))
            return &box;
    }
    return nullptr;
}

// The box is logged as it opens, as an error.
void expectStartBox()
{
    const StartBox *box = startBox();
    if (!box)
        return;
    const QString path = QDir::toNativeSeparators(GuiDriver::dataRoot() + box->file);
    GuiMessages::expect(box->logged_as, QRegularExpression(QStringLiteral("^%1\\. %2 ").arg(
                                           QRegularExpression::escape(box->title), QRegularExpression::escape(path))));
    for (const QString &line : box->logged)
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QString(
                                                                                   line).replace(QLatin1String("%1"), path))));
}

void JourneyFileRights::initTestCase()
{
    // The box first: it may come once the cases have begun.
    if (const StartBox *box = startBox()) {
        boxNames(box->title, box->file, box->kept);
        if (box->problem >= 0)
            QCOMPARE(lastBox, box->title + QStringLiteral(" / ")
                                  + FileProblemBox::text(box->problem, GuiDriver::dataRoot() + box->file, box->cause,
                                                         QString()));
    }
    expectQuietStart();
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

void JourneyFileRights::boxNames(const QString &title, const QString &file, const QString &alsoNamed)
{
    QVERIFY2(m_gui.waitForInterface(60000), "the loading screen stays over the main window");
    // The update hint of every start comes over it.
    QVERIFY2(m_gui.closeUpdateHint(), "the update hint does not close with its button");
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000), "no box");
    const QString text = m_gui.boxText(m_gui.openBox());
    lastBox = text;
    QVERIFY2(text.startsWith(title + QStringLiteral(" / ")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(GuiDriver::dataRoot() + file)), qPrintable(text));
    if (!alsoNamed.isEmpty())
        QVERIFY2(text.contains(QDir::toNativeSeparators(GuiDriver::dataRoot() + alsoNamed)), qPrintable(text));
    m_gui.shoot(QStringLiteral("file_rights_") + JourneyRun::currentPhase().replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY(m_gui.answerBox("btnOk"));
}

void JourneyFileRights::homeShows(const QStringList &rooms)
{
    QVERIFY(m_gui.gotoHome());
    QVERIFY2(JourneyDriver::waitUntil([&] { return m_gui.homeTileNames() == rooms; }),
             qPrintable(m_gui.homeTileNames().join(QStringLiteral(", "))));
}

void JourneyFileRights::favoritesWhole()
{
    const QStringList lamps = StoredProject::elementsNamed(Lamp);
    QCOMPARE(lamps.size(), 1);
    QVERIFY2(JourneyDriver::waitUntil([&] { return m_gui.favoriteKeys() == lamps; }),
             qPrintable(m_gui.favoriteKeys().join(QStringLiteral(", "))));
}

void JourneyFileRights::makeProject()
{
    QString why;
    QVERIFY2(m_gui.addRoom(Kitchen, &why), qPrintable(why));
    QVERIFY2(m_gui.addRoom(Hall, &why), qPrintable(why));
    QVERIFY2(m_gui.addElement(Kitchen, QStringLiteral("On/off"), Lamp, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(Lamp).size() == 1; }));
    QVERIFY2(m_gui.markFavorite(Kitchen, Lamp, &why), qPrintable(why));
    const QStringList lamps = StoredProject::elementsNamed(Lamp);
    QVERIFY(StoredProject::waitFor([&] {
        return QJsonDocument::fromJson(bytesOf(GuiDriver::dataRoot() + Favorites))
                   .object()
                   .value(QStringLiteral("element_list"))
                   .toArray()
                   .toVariantList()
            == QVariantList{lamps.value(0)};
    }));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().size() == 2; }));
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The project cannot be read: an empty one shows, and what is made in it is
// not saved, a favourite neither (the files are checked once the program
// has ended).
void JourneyFileRights::projectLeftAlone()
{
    homeShows({});
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("Not kept"), &why), qPrintable(why));
    QVERIFY2(m_gui.addElement(QStringLiteral("Not kept"), QStringLiteral("On/off"), NewLamp, &why), qPrintable(why));
    GuiMessages::expect(QtWarningMsg,
                        QRegularExpression(QStringLiteral("^Saving skipped, the project in %1/ could not be read")
                                               .arg(QRegularExpression::escape(GuiDriver::dataRoot() + PanelFolder))));
    QVERIFY2(m_gui.markFavorite(QStringLiteral("Not kept"), NewLamp, &why), qPrintable(why));
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The project shows whole and saves; its realtime file is left alone.
void JourneyFileRights::realtimeLeftAlone()
{
    homeShows({Kitchen, Hall});
    QString why;
    QVERIFY2(m_gui.addRoom(Saved, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().size() == 3; }));
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The project shows whole; what is added is not saved.
void JourneyFileRights::projectReadOnly()
{
    homeShows({Kitchen, Hall, Saved});
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("Not saved"), &why), qPrintable(why));
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The damaged project is left as it is: nothing is saved over it.
void JourneyFileRights::projectDamaged()
{
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// No copy of the damaged project can be made: it is left as it is, and so
// is everything beside it.
void JourneyFileRights::projectDamagedNotKept()
{
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The damaged project is kept aside with its favourites: an empty project
// shows, and what is made in it is saved, a favourite too.
void JourneyFileRights::projectDamagedKept()
{
    homeShows({});
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("Made anew"), &why), qPrintable(why));
    QVERIFY2(m_gui.addElement(QStringLiteral("Made anew"), QStringLiteral("On/off"), NewLamp, &why),
             qPrintable(why));
    QVERIFY2(m_gui.markFavorite(QStringLiteral("Made anew"), NewLamp, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(NewLamp).size() == 1; }));
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The project and its favourites brought back from where they were kept.
void JourneyFileRights::projectBroughtBack()
{
    homeShows({Kitchen, Hall, Saved});
    favoritesWhole();
}

// The preferences are the defaults; the project is as it was.
void JourneyFileRights::preferencesLeftAlone()
{
    homeShows({Kitchen, Hall, Saved});
}

void JourneyFileRights::preferencesReadOnly()
{
    homeShows({Kitchen, Hall, Saved});
}

// The folder's files are reached by name: the project shows whole, and
// what is added is saved without a box.
void JourneyFileRights::folderNotListable()
{
    homeShows({Kitchen, Hall, Saved});
    QString why;
    QVERIFY2(m_gui.addRoom(Unlisted, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().size() == 4; }));
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// With the modes mended the project loads whole, with its favourites, and
// saves.
void JourneyFileRights::projectWhole()
{
    homeShows({Kitchen, Hall, Saved, Unlisted});
    favoritesWhole();
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("After mending"), &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().size() == 5; }));
}

// The list of panels could not be read or is damaged: the Devices page
// lists none, and a panel added there takes a folder of its own.
void JourneyFileRights::deviceAddedBesideUnreadList()
{
    QString why;
    QCOMPARE(m_gui.deviceNames(&why), QStringList());
    const QString name = JourneyRun::currentPhase() == QLatin1String("device list damaged")
        ? QStringLiteral("Panel beside a damaged list")
        : QStringLiteral("Panel beside an unread list");
    // The key of the other panel's folder is passed over.
    GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^Key 1 not given to a new device: ")));
    // A damaged list is kept where the box said before the new one is
    // saved; one that cannot be read is not saved.
    const QString list = QRegularExpression::escape(GuiDriver::dataRoot() + Devices);
    if (JourneyRun::currentPhase() == QLatin1String("device list damaged"))
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QStringLiteral("^Malformed file %1 kept as %1.malformed$").arg(list)));
    else
        GuiMessages::expect(QtWarningMsg,
                            QRegularExpression(QStringLiteral("^Saving skipped, %1 could not be read and is left as it is: ").arg(list)));
    QVERIFY2(m_gui.addDevice(name, &why), qPrintable(why));
    QVERIFY(m_gui.closePrefs());
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The list mended: it names the other panel, whose folder is as it was.
void JourneyFileRights::deviceListMended()
{
    QString why;
    QCOMPARE(m_gui.deviceNames(&why), QStringList{OtherPanel});
    QVERIFY(m_gui.closePrefs());
}

int main(int argc, char **argv)
{
    using Phase = JourneyRun::Phase;
    const auto phase = [](const QString &name, const char *function,
                          const std::function<bool(const QString &)> &before) {
        Phase p{name, JourneyRun::FirstHome, {QLatin1String(function)}, before};
        p.after = keptAsTheyWere;
        p.ordinaryRights = true;
        return p;
    };
    QList<Phase> phases;
    Phase make{QStringLiteral("make the project"), JourneyRun::FirstHome, {"makeProject"}};
    make.ordinaryRights = true;
    phases << make;
    phases << phase(QStringLiteral("project unreadable"), "projectLeftAlone", [](const QString &root) {
        return keepAndSet(root, Persistent, 0) && keepAndSet(root, Realtime, 0644)
            && keepAndSet(root, Favorites, 0644);
    });
    // Only root can give a file away; as another user the modes above show
    // the same refusal.
    if (::geteuid() == 0) {
        phases << phase(QStringLiteral("project of another owner"), "projectLeftAlone", [](const QString &root) {
            return JourneyRun::giveToOtherUser(root + Persistent) && keepAndSet(root, Persistent, 0600)
                && keepAndSet(root, Realtime, 0644) && keepAndSet(root, Favorites, 0644);
        });
    } else {
        std::printf("=== journey phase \"project of another owner\" needs root to give a file away: not run\n");
    }
    phases << phase(QStringLiteral("realtime unreadable"), "realtimeLeftAlone", [](const QString &root) {
        return mend(root, {Persistent}) && keepAndSet(root, Realtime, 0);
    });
    phases << phase(QStringLiteral("project read-only"), "projectReadOnly", [](const QString &root) {
        return mend(root, {Realtime}) && keepAndSet(root, Persistent, 0444);
    });
    phases << phase(QStringLiteral("project damaged and read-only"), "projectDamaged", [](const QString &root) {
        projectBefore = bytesOf(root + Persistent);
        return mend(root, {Persistent}) && !projectBefore.isEmpty()
            && writeFile(root + Persistent, projectBefore.left(projectBefore.size() / 2))
            && keepAndSet(root, Persistent, 0444);
    });
    // Damaged and writable in a folder that is not: no copy can be kept.
    Phase notKept = phase(QStringLiteral("project damaged, its folder read-only"), "projectDamagedNotKept",
                          [](const QString &root) {
                              return mend(root, {Persistent}) && keepAndSet(root, Persistent, 0644)
                                  && setMode(root + PanelFolder, 0555);
                          });
    notKept.after = [](const QString &root) {
        const QString wrong = keptAsTheyWere(root);
        return setMode(root + PanelFolder, 0755) ? wrong : QStringLiteral("the panel folder's mode cannot be mended");
    };
    phases << notKept;
    // Writable, the damaged project is kept aside with its favourites.
    Phase damaged{QStringLiteral("project damaged"), JourneyRun::FirstHome, {"projectDamagedKept"},
                  [](const QString &root) {
                      favoritesBefore = bytesOf(root + Favorites);
                      return mend(root, {Persistent}) && !favoritesBefore.isEmpty();
                  }};
    damaged.after = [](const QString &root) {
        QStringList wrong;
        if (bytesOf(root + PersistentKept) != projectBefore.left(projectBefore.size() / 2))
            wrong << QStringLiteral("the damaged project is not kept as it was");
        if (bytesOf(root + FavoritesKept) != favoritesBefore)
            wrong << QStringLiteral("its favourites are not kept beside it");
        if (bytesOf(root + Favorites) == favoritesBefore)
            wrong << QStringLiteral("the favourite marked in the new project is not saved");
        return wrong.join(QStringLiteral("; "));
    };
    damaged.ordinaryRights = true;
    phases << damaged;
    // The user brings the project (mended) and its favourites back.
    Phase back{QStringLiteral("project brought back"), JourneyRun::FirstHome, {"projectBroughtBack"},
               [](const QString &root) {
                   return writeFile(root + Persistent, projectBefore)
                       && QFile::remove(root + PersistentKept) && QFile::remove(root + Favorites)
                       && QFile::rename(root + FavoritesKept, root + Favorites);
               }};
    back.ordinaryRights = true;
    phases << back;
    phases << phase(QStringLiteral("preferences unreadable"), "preferencesLeftAlone", [](const QString &root) {
        return keepAndSet(root, Preferences, 0);
    });
    phases << phase(QStringLiteral("preferences damaged and read-only"), "preferencesReadOnly",
                    [](const QString &root) {
                        preferencesBefore = bytesOf(root + Preferences);
                        return mend(root, {Preferences}) && !preferencesBefore.isEmpty()
                            && writeFile(root + Preferences, "{\n    \"demo_mode\": fals")
                            && keepAndSet(root, Preferences, 0444);
                    });
    Phase unlisted{QStringLiteral("panel folder not listable"), JourneyRun::FirstHome, {"folderNotListable"},
                   [](const QString &root) {
                       return mend(root, {Preferences}) && writeFile(root + Preferences, preferencesBefore)
                           && setMode(root + PanelFolder, 0300);
                   }};
    unlisted.after = folderMended;
    unlisted.ordinaryRights = true;
    phases << unlisted;
    Phase whole{QStringLiteral("mended"), JourneyRun::FirstHome, {"projectWhole"}};
    whole.ordinaryRights = true;
    phases << whole;

    // The list names a second panel; a panel added while the list cannot be
    // read leaves that panel's folder and the list as they are.
    const auto devicePhase = [](const QString &name, const char *function,
                                const std::function<bool(const QString &)> &before,
                                const std::function<QString(const QString &)> &after) {
        Phase p{name, JourneyRun::FirstHome, {QLatin1String(function)}, before};
        p.after = [after](const QString &root) {
            const QString wrong = otherPanelWhole(root);
            return wrong.isEmpty() ? after(root) : wrong;
        };
        p.ordinaryRights = true;
        return p;
    };
    phases << devicePhase(
        QStringLiteral("device list unreadable"), "deviceAddedBesideUnreadList",
        [](const QString &root) { return makeOtherPanel(root) && keepAndSet(root, Devices, 0); }, keptAsTheyWere);
    phases << devicePhase(
        QStringLiteral("device list damaged"), "deviceAddedBesideUnreadList",
        [](const QString &root) {
            return mend(root, {Devices}) && writeFile(root + Devices, devicesBefore.left(devicesBefore.size() / 2));
        },
        [](const QString &root) {
            if (bytesOf(root + Devices + QStringLiteral(".malformed")) != devicesBefore.left(devicesBefore.size() / 2))
                return QStringLiteral("the damaged list is not kept where the box said");
            const QJsonObject listed = QJsonDocument::fromJson(bytesOf(root + Devices)).object();
            const QJsonObject devices = listed.value(QStringLiteral("devices")).toObject();
            if (devices.size() != 1 || devices.contains(QStringLiteral("1")))
                return QStringLiteral("the list does not hold the new panel alone under a key of its own: ")
                    + QString::fromUtf8(QJsonDocument(listed).toJson(QJsonDocument::Compact));
            return QString();
        });
    phases << devicePhase(
        QStringLiteral("device list mended"), "deviceListMended",
        [](const QString &root) { return writeFile(root + Devices, devicesBefore); },
        [](const QString &) { return QString(); });
    GuiWalk::Options options = JourneyRun::journeyOptions();
    options.beforeCore = expectStartBox;
    return JourneyRun::run<JourneyFileRights>(argc, argv, phases, options);
}

#include "tst_journey_file_rights.moc"
