// A project built on a first start is exported to a file through the
// Export/Import page and restored into a second, empty home folder: the
// restored database equals the original (its digest), the window shows the
// same rooms and tiles, and the Resources page counts what the loaded
// database holds, before the export, after the restore and after a restart,
// as it does for a project at every limit of the product found on disk.
// The log package is shared into a chosen file, whole. A backup the user
// may not read, one too large, or a named pipe in place of a file, is told
// with its cause, never as corrupt, and changes nothing; corrupt is a file
// read whole whose content is wrong.
#include "AppCore.h"
#include "ExportFile.h"
#include "FileFailure.h"
#include "FileProblemBox.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "PipeWaitGuard.h"
#include "PrefModel.h"
#include "QueuedWork.h"
#include "StoredProject.h"
#include "TestTime.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString exportFile()
{
    return JourneyRun::sharedFolder() + QStringLiteral("/project");
}

QString writtenExport()
{
    // The page adds the file type.
    return exportFile() + QStringLiteral(".xvq");
}

QString originalFile()
{
    return JourneyRun::sharedFolder() + QStringLiteral("/original.json");
}

// Backups the restore refuses, in the shared folder: the export as another
// user keeps it (theirs, mode 600; only root can give it away), one a byte
// larger than any export, a named pipe nothing writes (mode 644), and a
// file of the user's that is no export.
const QString OthersBackup = QStringLiteral("others.xvq");
const QString LargeBackup = QStringLiteral("large.xvq");
const QString PipeBackup = QStringLiteral("pipe.xvq");
const QString NoBackup = QStringLiteral("notes.xvq");
const QByteArray NoBackupBytes("notes, not a backup\n");

QString sharedFile(const QString &name)
{
    return JourneyRun::sharedFolder() + QLatin1Char('/') + name;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool refusedBackupsPlaced(const QString &dataRoot)
{
    // The pages in German.
    QFile preferences(dataRoot + QStringLiteral("conf/user_pref.json"));
    QJsonObject chosen = preferences.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(preferences.readAll()).object()
                                                               : QJsonObject();
    preferences.close();
    chosen.insert(QStringLiteral("language"), QStringLiteral("de_DE"));
    chosen.insert(QStringLiteral("discl_update"), true);
    if (!preferences.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || preferences.write(QJsonDocument(chosen).toJson()) <= 0 || !preferences.flush())
        return false;
    const QByteArray exported = bytesOf(writtenExport());
    QFile others(sharedFile(OthersBackup));
    QFile large(sharedFile(LargeBackup));
    QFile notes(sharedFile(NoBackup));
    if (JourneyRun::conductedAsRoot()
        && !(others.open(QIODevice::WriteOnly) && others.write(exported) == exported.size() && others.flush()
             && others.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
             && JourneyRun::giveToOtherUser(others.fileName())))
        return false;
    return !exported.isEmpty() && large.open(QIODevice::WriteOnly) && large.write(exported) == exported.size()
        && large.resize(qint64(ExportFile::MaxFileSize) + 1) && PipeWaitGuard::makePipe(sharedFile(PipeBackup))
        && notes.open(QIODevice::WriteOnly)
        && notes.write(NoBackupBytes) == NoBackupBytes.size() && notes.flush();
}

// The refused backups as they were placed, nothing beside them.
QString refusedBackupsKept()
{
    QStringList wrong;
    struct stat info;
    const QByteArray others = QFile::encodeName(sharedFile(OthersBackup));
    if (JourneyRun::conductedAsRoot()) {
        if (::stat(others.constData(), &info) != 0 || (info.st_mode & 07777) != 0600 || info.st_uid == 0)
            wrong << QStringLiteral("the other user's backup changed its mode or owner");
        if (bytesOf(sharedFile(OthersBackup)) != bytesOf(writtenExport()))
            wrong << QStringLiteral("the other user's backup changed");
    }
    if (QFileInfo(sharedFile(LargeBackup)).size() != qint64(ExportFile::MaxFileSize) + 1)
        wrong << QStringLiteral("the large backup changed");
    if (!PipeWaitGuard::isPipe(sharedFile(PipeBackup))
        || ::stat(QFile::encodeName(sharedFile(PipeBackup)).constData(), &info) != 0 || (info.st_mode & 07777) != 0644)
        wrong << QStringLiteral("the named pipe is gone or changed its mode");
    if (bytesOf(sharedFile(NoBackup)) != NoBackupBytes)
        wrong << QStringLiteral("the file that is no backup changed");
    const QStringList beside = QDir(JourneyRun::sharedFolder()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : beside) {
        if (name.contains(QLatin1String(".trelmark-save-")))
            wrong << name + QStringLiteral(" was left beside the backups");
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace

class JourneyExport : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyExport(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void initTestCase();

    void buildProject();
    void resourcesCountTheProject();
    void exportToFile();
    void logPackageShared();

    void restoreRefused();
    void restoreIntoEmptyProject();
    void restoredAfterRestart();

    void maximalProjectCounted();

private:
    // The same database, rooms and tiles as the exported project.
    // The project as exported: its database, its rooms and tiles, and
    // with `resources` what the Resources page counts.
    void expectOriginal(bool resources = true);
    // The Import entry of the Export/Import page on a chosen file: the box
    // that follows, "title / text", answered; the page waits for nothing
    // after it and no second box stands.
    QString importBox(const QString &path, QtMsgType logged);

};

void JourneyExport::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    if (JourneyRun::currentPhase() == QLatin1String("maximal project")) {
        // Its presence simulations have no datapoints, and all 1000 object
        // indexes are taken: the repair at the load says so, one box each.
        // Each report is the item model's overflow line and the box's log
        // line, which ends with the box's text.
        const QRegularExpression overflow(QStringLiteral("(^|: )Maximal BAOS index overflow: required index count "
                                                         "requires higher index than max\\. limit of 1000; cannot "
                                                         "provide indexes for the requested amount \\d+$"));
        const QRegularExpression box(QStringLiteral("Not enough free object indexes available: only \\d+ "
                                                    "available of requested \\d+, pool: [0-9,]*$"));
        const auto onlyReports = [&](const QStringList &lines, int *count) {
            for (const QString &line : lines) {
                if (overflow.match(line).hasMatch())
                    ++*count;
                else if (!box.match(line).hasMatch())
                    return false;
            }
            return true;
        };
        int reports = 0;
        QVERIFY2(onlyReports(startup, &reports), qPrintable(startup.join(QLatin1Char('\n'))));
        QVERIFY(reports > 0);
        QVERIFY(m_gui.waitForInterface());
        // The boxes stand one over the other: the top one is answered first.
        const auto okButtons = [this] {
            QList<QQuickItem *> buttons;
            for (QQuickItem *item : m_gui.visibleItems()) {
                if (item->metaObject()->indexOfSignal("clicked()") >= 0 && item->property("text").toString() == QLatin1String("OK"))
                    buttons << item;
            }
            return buttons;
        };
        int boxes = 0;
        while (m_gui.openBox()) {
            QVERIFY(m_gui.boxText(m_gui.openBox()).contains(QStringLiteral("Not enough free object indexes available")));
            // Another report may open a box meanwhile, so the count of boxes
            // need not fall: one of those open before the click must go.
            QList<QPointer<QQuickItem>> before;
            for (QQuickItem *button : okButtons())
                before << button;
            QVERIFY(m_gui.clickItem(before.constLast()));
            QVERIFY(JourneyDriver::waitUntil([&] {
                const QList<QQuickItem *> now = okButtons();
                return std::any_of(before.cbegin(), before.cend(),
                                   [&](const QPointer<QQuickItem> &button) { return !button || !now.contains(button); });
            }));
            ++boxes;
        }
        QVERIFY(boxes >= reports);
        // The reports' own lines, and nothing else.
        const QStringList later = GuiMessages::takeFaultLines();
        QVERIFY2(onlyReports(later, &reports), qPrintable(later.join(QLatin1Char('\n'))));
    } else {
        QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    }
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

void JourneyExport::buildProject()
{
    const struct {
        const char *room;
        const char *type;
        const char *name;
    } elements[] = {{"Living", "On/off", "Lamp"}, {"Living", "Dimmer", "Spots"}, {"Kitchen", "Shutter up/down", "Blind"}};
    QString why;
    for (const char *room : {"Living", "Kitchen"})
        QVERIFY2(m_gui.addRoom(QLatin1String(room), &why), qPrintable(why));
    for (const auto &e : elements)
        QVERIFY2(m_gui.addElement(QLatin1String(e.room), QLatin1String(e.type), QLatin1String(e.name), &why),
                 qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(QStringLiteral("Blind")).size() == 1; }));
}

void JourneyExport::resourcesCountTheProject()
{
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Resources")}, &why), qPrintable(why));
    const QMap<QString, int> expected = StoredProject::resourceCounts(StoredProject::persistent());
    QCOMPARE(expected.value(QStringLiteral("Main memory/Elements")), 3);
    const QMap<QString, int> shown = m_gui.resourceCounts();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(qMakePair(it.key(), shown.value(it.key(), -1)), qMakePair(it.key(), it.value()));
}

void JourneyExport::exportToFile()
{
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why), qPrintable(why));
    m_gui.answerFileDialog(exportFile());
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    QVERIFY2(JourneyDriver::waitUntil([] { return QFile::exists(writtenExport()); }, 30000), "no export file written");
    // In KNX BAOS mode the update hint follows the export.
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QVERIFY(m_gui.waitForInterface());

    // What the restore must bring back: the database and the window.
    const QString hash = StoredProject::hash();
    QVERIFY(!hash.isEmpty());
    QJsonObject rooms;
    const QMap<QString, QStringList> tiles = m_gui.roomTiles();
    for (auto it = tiles.cbegin(); it != tiles.cend(); ++it)
        rooms.insert(it.key(), QJsonArray::fromStringList(it.value()));
    const QJsonObject original{{QStringLiteral("hash"), hash},
                               {QStringLiteral("home"), QJsonArray::fromStringList(m_gui.homeTileNames())},
                               {QStringLiteral("rooms"), rooms}};
    QSaveFile out(originalFile());
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(original).toJson());
    QVERIFY(out.commit());
}

void JourneyExport::logPackageShared()
{
    const QString target = JourneyRun::sharedFolder() + QStringLiteral("/logs.zip");
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Local App preferences"), QStringLiteral("Log")}, &why),
             qPrintable(why));
    QQuickItem *page = m_gui.currentPage();
    const QString logging = QStringLiteral("Enable logging");
    if (!m_gui.entryData(page, m_gui.entryRow(page, logging), PrefModel::ROLE_SWITCH_CHECKED).toBool())
        QVERIFY2(m_gui.toggleEntrySwitch(logging, &why), qPrintable(why));
    m_gui.answerFileDialog(target);
    QVERIFY(m_gui.clickEntry(QStringLiteral("Share")));
    // A whole archive: its first entry's header and, at the end, the record
    // of its central directory.
    const auto whole = [&target] {
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        return bytes.startsWith("PK\x03\x04") && bytes.right(22).startsWith("PK\x05\x06");
    };
    QVERIFY2(JourneyDriver::waitUntil(whole, 30000), "no whole package written");
    QVERIFY(m_gui.waitForInterface());
}

void JourneyExport::expectOriginal(bool resources)
{
    QFile in(originalFile());
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QJsonObject original = QJsonDocument::fromJson(in.readAll()).object();
    const QString hash = original.value(QStringLiteral("hash")).toString();
    QVERIFY2(StoredProject::waitFor([&] { return StoredProject::hash() == hash; }, 30000),
             "the stored database differs from the exported one");
    QVERIFY(m_gui.gotoHome());
    QStringList home;
    for (const QJsonValue &name : original.value(QStringLiteral("home")).toArray())
        home << name.toString();
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), home, 10000);
    const QJsonObject rooms = original.value(QStringLiteral("rooms")).toObject();
    for (auto it = rooms.constBegin(); it != rooms.constEnd(); ++it) {
        QStringList tiles;
        for (const QJsonValue &name : it.value().toArray())
            tiles << name.toString();
        QTRY_COMPARE_WITH_TIMEOUT(m_gui.roomTiles().value(it.key()), tiles, 10000);
    }
    QCOMPARE(m_gui.roomTiles().size(), rooms.size());
    // The Resources page's labels are English.
    if (!resources)
        return;

    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Resources")}, &why), qPrintable(why));
    const QMap<QString, int> expected = StoredProject::resourceCounts(StoredProject::persistent());
    const QMap<QString, int> shown = m_gui.resourceCounts();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(qMakePair(it.key(), shown.value(it.key(), -1)), qMakePair(it.key(), it.value()));
}

QString JourneyExport::importBox(const QString &path, QtMsgType logged)
{
    QString why;
    if (!m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why))
        return QStringLiteral("no export page: ") + why;
    if (logged != QtInfoMsg)
        GuiMessages::expect(logged, QRegularExpression(QRegularExpression::escape(path + QLatin1Char(' '))));
    m_gui.answerFileDialog(path);
    if (!m_gui.clickEntry(QStringLiteral("Import")))
        return QStringLiteral("no import entry");
    if (!JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000))
        return QStringLiteral("no box after the import");
    const QString text = m_gui.boxText(m_gui.openBox());
    m_gui.shoot(QStringLiteral("export_restore_refused_") + QFileInfo(path).baseName());
    if (!m_gui.answerBox("btnOk"))
        return QStringLiteral("the box does not close: ") + text;
    if (!m_gui.waitForInterface())
        return QStringLiteral("the loading screen stays after the import: ") + text;
    if (!QueuedWork::deliver())
        return QStringLiteral("what is queued is not delivered: ") + text;
    if (m_gui.openBox())
        return QStringLiteral("a second box: ") + m_gui.boxText(m_gui.openBox());
    return text;
}

// Backups that cannot be read are told with their cause in the language
// shown, and a file that is no backup as corrupt; nothing is imported.
void JourneyExport::restoreRefused()
{
    expectOriginal(false);
    using utility::files::FileFailure;
    const auto notRead = [](const QString &path, int cause) {
        return FileProblemBox::title(NetMan::DB_FILE_IMPORT_NOT_READ) + QStringLiteral(" / ")
            + FileProblemBox::text(NetMan::DB_FILE_IMPORT_NOT_READ, path, cause, QString());
    };
    const struct {
        QString name;
        int cause;
    } refused[] = {{OthersBackup, FileFailure::NoPermission},
                   {LargeBackup, FileFailure::TooLarge},
                   {PipeBackup, FileFailure::NotAFile}};
    for (const auto &backup : refused) {
        if (backup.name == OthersBackup && !JourneyRun::conductedAsRoot()) {
            std::printf("=== a backup of another user needs root to be given away: not tried\n");
            continue;
        }
        const QString path = sharedFile(backup.name);
        // A restore that waits on the pipe is let go, and fails here.
        PipeWaitGuard guard(path);
        const QString box = importBox(path, QtCriticalMsg);
        guard.stop();
        QVERIFY2(guard.released() == 0,
                 qPrintable(QStringLiteral("the restore waited in open() on %1 until the test wrote to it; then: %2")
                                .arg(path, box)));
        QCOMPARE(box, notRead(path, backup.cause));
        // In the language shown, with advice that fits the cause.
        QVERIFY2(!box.contains(QLatin1String("Import failed")) && !box.contains(QLatin1String("Permission denied"))
                     && !box.contains(QLatin1String("too large")) && !box.contains(QLatin1String("not a file")),
                 qPrintable(box));
        QVERIFY2(box.contains(FileProblemBox::causeText(backup.cause, QString())), qPrintable(box));
    }
    // Read whole, its content wrong: a corrupt backup.
    QCOMPARE(importBox(sharedFile(NoBackup), QtInfoMsg),
             QCoreApplication::translate("PExportImport", "Import failed!",
                                         "Preferences::Configuration::Exportimport::Popup::Title - Backup failed due "
                                         "to corrupt versioning sector (BAOS)")
                 + QStringLiteral(" / ")
                 + QCoreApplication::translate("PExportImport", "Corrupt versioning section.",
                                               "Preferences::Configuration::Exportimport::Popup::Text - Backup failed "
                                               "due to corrupt versioning sector (BAOS) description"));
    QVERIFY(JourneyDriver::waitProjectWritten());
    expectOriginal(false);
}

void JourneyExport::restoreIntoEmptyProject()
{
    QVERIFY(m_gui.homeTileNames().isEmpty());
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why), qPrintable(why));
    m_gui.answerFileDialog(writtenExport());
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    // A restore loads the project anew and logs the user out.
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.homeTileNames().size() == 2; }, 30000),
             "the restored rooms do not show");
    QVERIFY(m_gui.waitForInterface());
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    expectOriginal();
}

void JourneyExport::restoredAfterRestart()
{
    expectOriginal();
}

void JourneyExport::maximalProjectCounted()
{
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Resources")}, &why), qPrintable(why));
    const QMap<QString, int> expected = StoredProject::resourceCounts(MaximalProject::persistentJson());
    QCOMPARE(expected.value(QStringLiteral("Main memory/Elements")), MaximalProject::Elements);
    const QMap<QString, int> shown = m_gui.resourceCounts();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(qMakePair(it.key(), shown.value(it.key(), -1)), qMakePair(it.key(), it.value()));
}

int main(int argc, char **argv)
{
    // As an ordinary user in German, on the project exported.
    JourneyRun::Phase refused{QStringLiteral("restore refused"), JourneyRun::FirstHome, {"restoreRefused"},
                              refusedBackupsPlaced};
    refused.after = [](const QString &) { return refusedBackupsKept(); };
    refused.ordinaryRights = true;
    refused.environment = QStringList{QStringLiteral("TRELMARK_WALK_LANGUAGE=de_DE")};
    return JourneyRun::run<JourneyExport>(
        argc, argv,
        {{QStringLiteral("build and export"), JourneyRun::FirstHome,
          {"buildProject", "resourcesCountTheProject", "exportToFile", "logPackageShared"}},
         refused,
         {QStringLiteral("restore"), JourneyRun::SecondHome, {"restoreIntoEmptyProject"}},
         {QStringLiteral("restart"), JourneyRun::SecondHome, {"restoredAfterRestart"}},
         {QStringLiteral("maximal project"), JourneyRun::ThirdHome, {"maximalProjectCounted"},
          [](const QString &dataRoot) { return MaximalProject::writeFiles(dataRoot + QStringLiteral("conf/0")); }}});
}

#include "tst_journey_export.moc"
