// What the box says when a file cannot be saved, met in the user's
// language: a preferences file the user may not write, found when the
// language is changed, is told of in the new language; a full drive and a
// read-only drive under the project are named as such in the language the
// pages show, with advice that fits them (not owner and permissions), and
// the system's English words never stand in for the cause. A drive that
// takes files but fails to write its folders to disk gets the project and
// a shared log package saved, and the box says so: saved, not yet safe.
// After each run the files are as they were, or whole where they were
// saved.
//
// The drives are file systems of their own (tmpfs, or the failing drive of
// tests/support on FUSE) mounted over the project's folder in a mount
// namespace of the conductor's, which only root may make: as another user
// those phases are not run.
#include "AppCore.h"
#include "FileFailure.h"
#include "FileProblemBox.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "TestTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using utility::files::FileFailure;

const QString Kitchen = QStringLiteral("Kitchen");
const QString Preferences = QStringLiteral("conf/user_pref.json");
const QString PanelFolder = QStringLiteral("conf/0");
const QStringList ProjectFiles{QStringLiteral("conf/0/database_persistent.json"),
                               QStringLiteral("conf/0/database_realtime.json")};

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

// Mounts made from now on are the conductor's and its phases' alone, and
// go with them.
bool privateMounts()
{
    static const bool made = ::unshare(CLONE_NEWNS) == 0
        && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

// A small drive of its own under the panel's folder, holding the project
// as it was; full when `full` (a file of the user's takes the rest),
// read-only otherwise.
bool driveUnderProject(const QString &root, bool full)
{
    placed.clear();
    for (const QString &file : ProjectFiles)
        placed.insert(file, bytesOf(root + file));
    const QByteArray folder = QFile::encodeName(root + PanelFolder);
    if (!privateMounts() || ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=1m,mode=0755") != 0)
        return false;
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        if (it->isEmpty() || !writeFile(root + it.key(), it.value()))
            return false;
    }
    if (!full)
        return ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    QFile filler(root + PanelFolder + QStringLiteral("/photos.bin"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    placed.insert(PanelFolder + QStringLiteral("/photos.bin"), QByteArray());
    return true;
}

// The failing drive's process, and the folder that holds its files.
QProcess *failingDrive = nullptr;
QString driveBacking()
{
    return JourneyRun::sharedFolder() + QStringLiteral("/drive");
}

bool mounted(const QString &folder)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray point = ' ' + QFile::encodeName(QDir::cleanPath(folder)) + ' ';
    return mounts.readAll().contains(point);
}

// The project's folder on a drive that fails to sync folders.
bool failingDriveUnderProject(const QString &root)
{
    const QString backing = driveBacking();
    if (!privateMounts() || !QDir().mkpath(backing))
        return false;
    placed.clear();
    for (const QString &file : ProjectFiles) {
        const QByteArray bytes = bytesOf(root + file);
        placed.insert(file, bytes);
        if (bytes.isEmpty() || !writeFile(backing + QLatin1Char('/') + QFileInfo(file).fileName(), bytes))
            return false;
    }
    failingDrive = new QProcess;
    failingDrive->setProcessChannelMode(QProcess::ForwardedChannels);
    failingDrive->start(QStringLiteral(TRELMARK_FAILING_DRIVE), {backing, root + PanelFolder});
    if (!failingDrive->waitForStarted())
        return false;
    // Mounted, or the drive's process gave up (it says why on its error
    // channel); the limit only ends a hang.
    QTest::qWaitFor([&] { return mounted(root + PanelFolder) || failingDrive->state() != QProcess::Running; },
                    30000);
    return mounted(root + PanelFolder);
}

// The project saved whole on the failing drive, nothing left beside it; the
// drive goes.
QString failingDriveSaved(const QString &root)
{
    QStringList wrong;
    const QString backing = driveBacking();
    for (const QString &file : ProjectFiles) {
        if (QJsonDocument::fromJson(bytesOf(backing + QLatin1Char('/') + QFileInfo(file).fileName())).isNull())
            wrong << file + QStringLiteral(" is not whole");
    }
    for (const QString &name : QDir(backing).entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(QLatin1String(".trelmark-save-")))
            wrong << name + QStringLiteral(" was left on the drive");
    }
    if (::umount2(QFile::encodeName(root + PanelFolder).constData(), MNT_DETACH) != 0)
        wrong << QStringLiteral("the drive cannot be taken away");
    if (failingDrive && !failingDrive->waitForFinished(TestTime::scaled(30000)))
        failingDrive->kill();
    delete failingDrive;
    failingDrive = nullptr;
    return wrong.join(QStringLiteral("; "));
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
    if (::umount2(QFile::encodeName(root + PanelFolder).constData(), MNT_DETACH) != 0)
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
    void driveFull();
    void driveReadOnly();
    void driveNotSyncing();

private:
    // The boxes that open at the start, one for each file of the project,
    // answered with their OK; their titles and texts by file.
    QHash<QString, QPair<QString, QString>> startBoxes();
    // A box in the language shown, about a file not saved for the cause.
    void checkNotSaved(const QString &title, const QString &text, int cause);
    // One such box for each file of the project, at the start.
    void startNotSaved(int cause);
    // The log package shared to the project's folder (on the drive); the
    // box that follows, logged as `logged`, answered.
    QString shareLogs(QtMsgType logged);
};

void JourneyFileWords::initTestCase()
{
    expectQuietStart();
    // The boxes of a drive come before the update hint is looked for.
    if (JourneyRun::currentPhase().startsWith(QLatin1String("drive")))
        return;
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

QHash<QString, QPair<QString, QString>> JourneyFileWords::startBoxes()
{
    QHash<QString, QPair<QString, QString>> boxes;
    if (!m_gui.waitForInterface(60000))
        return boxes;
    // One box a file, each over the ones before it.
    while (boxes.size() < ProjectFiles.size()) {
        if (!JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000))
            break;
        const QString text = m_gui.boxText(m_gui.openBox());
        const QString title = text.section(QStringLiteral(" / "), 0, 0);
        const QString body = text.section(QStringLiteral(" / "), 1);
        for (const QString &file : ProjectFiles) {
            if (body.contains(QDir::toNativeSeparators(GuiDriver::dataRoot() + file)))
                boxes.insert(file, {title, body});
        }
        m_gui.shoot(QStringLiteral("file_words_") + JourneyRun::currentPhase().replace(QLatin1Char(' '), QLatin1Char('_')));
        if (!m_gui.answerBox("btnOk"))
            break;
    }
    return boxes;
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

QString JourneyFileWords::shareLogs(QtMsgType logged)
{
    QString why;
    if (!m_gui.openPrefsPage({QStringLiteral("Local App preferences"), QStringLiteral("Log")}, &why))
        return QStringLiteral("no log page: ") + why;
    QQuickItem *page = m_gui.currentPage();
    const QString logging = QStringLiteral("Enable logging");
    if (!m_gui.entryData(page, m_gui.entryRow(page, logging), PrefModel::ROLE_SWITCH_CHECKED).toBool()
        && !m_gui.toggleEntrySwitch(logging, &why))
        return why;
    const QString target = QDir::toNativeSeparators(GuiDriver::dataRoot() + PanelFolder + QStringLiteral("/logs.zip"));
    m_gui.answerFileDialog(target);
    GuiMessages::expect(logged, QRegularExpression(QRegularExpression::escape(target)));
    if (!m_gui.clickEntry(QStringLiteral("Share")))
        return QStringLiteral("no share entry");
    if (!JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000))
        return QStringLiteral("no box after the share");
    const QString text = m_gui.boxText(m_gui.openBox());
    m_gui.shoot(QStringLiteral("file_words_share_") + JourneyRun::currentPhase().replace(QLatin1Char(' '), QLatin1Char('_')));
    if (!m_gui.answerBox("btnOk"))
        return QStringLiteral("the box does not close");
    return text;
}

void JourneyFileWords::makeProject()
{
    QString why;
    QVERIFY2(m_gui.addRoom(Kitchen, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(Kitchen).size() == 1; }));
    QVERIFY(JourneyDriver::waitProjectWritten());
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

void JourneyFileWords::startNotSaved(int cause)
{
    const auto boxes = startBoxes();
    QVERIFY2(boxes.size() == ProjectFiles.size(), qPrintable(QStringList(boxes.keys()).join(QStringLiteral(", "))));
    for (const auto &box : boxes)
        checkNotSaved(box.first, box.second, cause);
    QVERIFY(m_gui.closeUpdateHint());
}

void JourneyFileWords::driveFull()
{
    startNotSaved(FileFailure::DiskFull);
}

void JourneyFileWords::driveReadOnly()
{
    startNotSaved(FileFailure::ReadOnlyFileSystem);
    if (QTest::currentTestFailed())
        return;
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));

    // A log package shared onto the drive is not saved, and the box says why.
    const QString shared = shareLogs(QtCriticalMsg);
    QCOMPARE(shared.section(QStringLiteral(" / "), 0, 0), FileProblemBox::title(NetMan::DB_FILE_EXPORT_NOT_SAVED));
    for (const QString &part : {FileProblemBox::causeText(FileFailure::ReadOnlyFileSystem, QString()),
                                FileProblemBox::saveAdvice(FileFailure::ReadOnlyFileSystem)})
        QVERIFY2(shared.contains(part), qPrintable(shared));
    QVERIFY2(!shared.contains(QLatin1String("Read-only")), qPrintable(shared));
}

// The files are saved but the drive cannot write their folder: the boxes
// say saved, not yet safe, never "left as it is".
void JourneyFileWords::driveNotSyncing()
{
    const auto boxes = startBoxes();
    QVERIFY2(boxes.size() == ProjectFiles.size(), qPrintable(QStringList(boxes.keys()).join(QStringLiteral(", "))));
    const QString title = FileProblemBox::title(NetMan::DB_FILE_SAVED_NOT_SYNCED);
    const QString leftAsItIs = FileProblemBox::title(NetMan::DB_FILE_LEFT_UNREAD);
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        QCOMPARE(it->first, title);
        QCOMPARE(it->second, FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED, GuiDriver::dataRoot() + it.key(),
                                                  FileFailure::InputOutput, QString()));
        QVERIFY2(!it->second.contains(leftAsItIs), qPrintable(it->second));
    }
    QVERIFY(m_gui.closeUpdateHint());
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));

    const QString shared = shareLogs(QtWarningMsg);
    const QString target = GuiDriver::dataRoot() + PanelFolder + QStringLiteral("/logs.zip");
    QCOMPARE(shared, title + QStringLiteral(" / ")
                 + FileProblemBox::text(NetMan::DB_FILE_SAVED_NOT_SYNCED, target, FileFailure::InputOutput, QString()));
    // The package stands whole at the chosen name.
    const QByteArray bytes = bytesOf(target);
    QVERIFY(bytes.startsWith("PK\x03\x04") && bytes.right(22).startsWith("PK\x05\x06"));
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

    if (::geteuid() == 0) {
        const auto drive = [](const QString &name, const char *function, const QString &language, bool full) {
            Phase p{name, JourneyRun::FirstHome, {QLatin1String(function)}, [language, full](const QString &root) {
                        const QByteArray preferences = preferencesIn(root, language);
                        return !preferences.isEmpty() && ::chmod(QFile::encodeName(root + Preferences).constData(), 0644) == 0
                            && writeFile(root + Preferences, preferences) && driveUnderProject(root, full);
                    }};
            p.after = driveAsPlaced;
            p.environment = QStringList{QStringLiteral("TRELMARK_WALK_LANGUAGE=") + language};
            return p;
        };
        phases << drive(QStringLiteral("drive full"), "driveFull", QStringLiteral("fr_FR"), true);
        phases << drive(QStringLiteral("drive read-only"), "driveReadOnly", QStringLiteral("it_IT"), false);
        Phase failing{QStringLiteral("drive not syncing"), JourneyRun::FirstHome, {"driveNotSyncing"},
                      [](const QString &root) {
                          const QByteArray preferences = preferencesIn(root, QStringLiteral("en_EN"));
                          return !preferences.isEmpty() && writeFile(root + Preferences, preferences)
                              && failingDriveUnderProject(root);
                      }};
        failing.after = failingDriveSaved;
        // A drive of one's own needs the kernel's FUSE device.
        if (QFile::exists(QStringLiteral("/dev/fuse")))
            phases << failing;
        else
            std::printf("=== journey phase \"drive not syncing\" needs /dev/fuse: not run\n");
    } else {
        std::printf("=== journey phases \"drive full\", \"drive read-only\" and \"drive not syncing\" need root to "
                    "mount a drive: not run\n");
    }
    GuiWalk::Options options = JourneyRun::journeyOptions();
    options.beforeCore = [] {
        // Each box at the start is logged as it opens, as an error.
        if (!JourneyRun::currentPhase().startsWith(QLatin1String("drive")))
            return;
        // Saved but not safe is a warning.
        const QtMsgType logged =
            JourneyRun::currentPhase() == QLatin1String("drive not syncing") ? QtWarningMsg : QtCriticalMsg;
        for (const QString &file : ProjectFiles)
            GuiMessages::expect(logged, QRegularExpression(QRegularExpression::escape(
                                            QDir::toNativeSeparators(GuiDriver::dataRoot() + file))));
    };
    return JourneyRun::run<JourneyFileWords>(argc, argv, phases, options);
}

#include "tst_journey_file_words.moc"
