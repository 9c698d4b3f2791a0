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
// saves again.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "StoredProject.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Kitchen = QStringLiteral("Kitchen");
const QString Hall = QStringLiteral("Hall");
const QString Saved = QStringLiteral("Saved room");
const QString Unlisted = QStringLiteral("Unlisted folder");

const QString Persistent = QStringLiteral("conf/0/database_persistent.json");
const QString Realtime = QStringLiteral("conf/0/database_realtime.json");
const QString Preferences = QStringLiteral("conf/user_pref.json");
const QString PanelFolder = QStringLiteral("conf/0");

// The box's titles.
const QString LeftAsItIs = QStringLiteral("File left as it is");
const QString NotSaved = QStringLiteral("Changes not saved");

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

// The project and the preferences before they were damaged.
QByteArray projectBefore;
QByteArray preferencesBefore;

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
    void preferencesLeftAlone();
    void preferencesReadOnly();
    void folderNotListable();
    void projectWhole();

private:
    // The box that names the file, answered with its OK.
    void boxNames(const QString &title, const QString &file);
    void homeShows(const QStringList &rooms);
};

// The box a phase starts with: its title and the file it names, and the
// warnings logged as the program meets the file (%1 the file's path).
struct StartBox
{
    const char *phase;
    QString title;
    QString file;
    QStringList logged;
};

const StartBox StartBoxes[] = {
    {"project unreadable", LeftAsItIs, Persistent, {}},
    {"project of another owner", LeftAsItIs, Persistent, {}},
    {"realtime unreadable", LeftAsItIs, Realtime, {}},
    {"project read-only", NotSaved, Persistent, {}},
    {"project damaged and read-only", NotSaved, Persistent, {}},
    {"preferences unreadable",
     LeftAsItIs,
     Preferences,
     {QStringLiteral("Error opening file %1"),
      QStringLiteral("Configuration file %1 cannot be read, it is left as it is and defaults are used: "),
      QStringLiteral("Saving skipped, %1 could not be read and is left as it is: ")}},
    {"preferences damaged and read-only",
     NotSaved,
     Preferences,
     {QStringLiteral("Error parsing file"),
      QStringLiteral("Configuration file %1 is malformed, it is kept unchanged and defaults are used"),
      QStringLiteral("Error: no json object in user_pref.json"),
      QStringLiteral("File %1 not written, it is left as it is: ")}},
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
    GuiMessages::expect(QtCriticalMsg, QRegularExpression(QStringLiteral("^%1\\. %2 ").arg(
                                           QRegularExpression::escape(box->title), QRegularExpression::escape(path))));
    for (const QString &line : box->logged)
        GuiMessages::expect(QtWarningMsg, QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(QString(
                                                                                   line).replace(QLatin1String("%1"), path))));
}

void JourneyFileRights::initTestCase()
{
    // The box first: it may come once the cases have begun.
    if (const StartBox *box = startBox())
        boxNames(box->title, box->file);
    expectQuietStart();
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

void JourneyFileRights::boxNames(const QString &title, const QString &file)
{
    QVERIFY2(m_gui.waitForInterface(60000), "the loading screen stays over the main window");
    // The update hint of every start comes over it.
    QVERIFY2(m_gui.closeUpdateHint(), "the update hint does not close with its button");
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000), "no box");
    const QString text = m_gui.boxText(m_gui.openBox());
    QVERIFY2(text.startsWith(title + QStringLiteral(" / ")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(GuiDriver::dataRoot() + file)), qPrintable(text));
    m_gui.shoot(QStringLiteral("file_rights_") + JourneyRun::currentPhase().replace(QLatin1Char(' '), QLatin1Char('_')));
    QVERIFY(m_gui.answerBox("btnOk"));
}

void JourneyFileRights::homeShows(const QStringList &rooms)
{
    QVERIFY(m_gui.gotoHome());
    QVERIFY2(JourneyDriver::waitUntil([&] { return m_gui.homeTileNames() == rooms; }),
             qPrintable(m_gui.homeTileNames().join(QStringLiteral(", "))));
}

void JourneyFileRights::makeProject()
{
    QString why;
    QVERIFY2(m_gui.addRoom(Kitchen, &why), qPrintable(why));
    QVERIFY2(m_gui.addRoom(Hall, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().size() == 2; }));
    QVERIFY(JourneyDriver::waitProjectWritten());
}

// The project cannot be read: an empty one shows, and what is made in it is
// not saved (the files are checked once the program has ended).
void JourneyFileRights::projectLeftAlone()
{
    homeShows({});
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("Not kept"), &why), qPrintable(why));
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

// With the modes mended the project loads whole and saves.
void JourneyFileRights::projectWhole()
{
    homeShows({Kitchen, Hall, Saved, Unlisted});
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("After mending"), &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().size() == 5; }));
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
        return keepAndSet(root, Persistent, 0) && keepAndSet(root, Realtime, 0644);
    });
    // Only root can give a file away; as another user the modes above show
    // the same refusal.
    if (::geteuid() == 0) {
        phases << phase(QStringLiteral("project of another owner"), "projectLeftAlone", [](const QString &root) {
            return JourneyRun::giveToOtherUser(root + Persistent) && keepAndSet(root, Persistent, 0600)
                && keepAndSet(root, Realtime, 0644);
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
    phases << phase(QStringLiteral("preferences unreadable"), "preferencesLeftAlone", [](const QString &root) {
        return mend(root, {Persistent}) && writeFile(root + Persistent, projectBefore)
            && keepAndSet(root, Preferences, 0);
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
    GuiWalk::Options options = JourneyRun::journeyOptions();
    options.beforeCore = expectStartBox;
    return JourneyRun::run<JourneyFileRights>(argc, argv, phases, options);
}

#include "tst_journey_file_rights.moc"
