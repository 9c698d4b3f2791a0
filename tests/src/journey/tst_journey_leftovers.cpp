// What saves cut short left behind, as a kill of the program in the middle
// of a save leaves it: the temporary files of the program's writer beside
// its own files in the configuration folder and the panels' folders are
// gone once the program has started, those of a writer really killed
// halfway among them. A user's copies of the program's files, whatever
// their names, other names that only look like temporaries, other folders,
// a link of a temporary's name (and what it points to) and a panel folder
// that is a link stay as they were. The project saves as before, and after
// a restart nothing more has gone.
#include "AppCore.h"
#include "GuiDriver.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "StoredProject.h"
#include "utility/json_file_t.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <algorithm>

namespace {

enum Kind { File, Link, Folder };

struct Planted
{
    const char *path; // below the data folder
    Kind kind;
    bool removed;
};

// A complete copy, as a save that was cut short leaves it.
const QByteArray Content = QByteArrayLiteral("{\n    \"left\": \"behind\"\n}\n");

const Planted Plants[] = {
    // Temporaries of the writer beside the program's own files: removed.
    {"conf/user_pref.json.trelmark-save-QwErTy", File, true},
    {"conf/devices.json.trelmark-save-AbC123", File, true},
    {"conf/user_pref.json.malformed-20250102030405006-2.trelmark-save-ZzZzZz", File, true},
    {"conf/0/database_realtime.json.trelmark-save-abcdef", File, true},
    {"conf/0/comunication.json.trelmark-save-GhIjKl", File, true},
    {"conf/0/favorites.json.trelmark-save-MnOpQr", File, true},
    {"conf/0/device_info.json.trelmark-save-StUvWx", File, true},
    {"conf/0/version.json.trelmark-save-BBBBBB", File, true},
    {"conf/0/device_info.json.malformed.trelmark-save-CcDdEe", File, true},
    {"conf/0/database_persistent_unreadable.json.trelmark-save-AAAAAA", File, true},
    {"conf/0/database_realtime_unreadable.json-20250102030405006.trelmark-save-aaaaaa", File, true},
    {"conf/0/database_persistent_backup_v1.json.trelmark-save-bbbbbb", File, true},
    {"conf/3/etsimport.json.trelmark-save-CcCcCc", File, true},
    // A user's copies of the program's files: they stay.
    {"conf/user_pref.json.backup", File, false},
    {"conf/user_pref.json.before", File, false},
    {"conf/devices.json.AbCdEf", File, false},
    {"conf/0/database_persistent.json.backup", File, false},
    {"conf/0/database_persistent.json.ORIGIN", File, false},
    {"conf/0/database_persistent.json.XyZwVu", File, false},
    {"conf/0/database_realtime.json.oldone", File, false},
    {"conf/0/version.json.BBBBBB", File, false},
    // Look-alikes of temporaries: they stay.
    {"conf/0/database_persistent.json.trelmark-save-XyZwV", File, false},
    {"conf/0/database_persistent.json.trelmark-save-XyZwVuT", File, false},
    {"conf/0/database_persistent.json.trelmark-save-XyZ-Vu", File, false},
    {"conf/0/database_persistent.json-trelmark-save-XyZwVu", File, false},
    {"conf/0/database_persistent.jsontrelmark-save-XyZwVu", File, false},
    {"conf/0/notes.json.trelmark-save-AbCdEf", File, false},
    {"conf/0/.trelmark-save-XyZwVu", File, false},
    {"conf/0/database_persistent_backup_vX.json.trelmark-save-bbbbbb", File, false},
    {"conf/0/device_info.json.malformed-2025.trelmark-save-CcDdEe", File, false},
    {"conf/0/user_pref.json.trelmark-save-AbCdEf", File, false},
    {"conf/database_persistent.json.trelmark-save-AbCdEf", File, false},
    {"conf/panel/database_persistent.json.trelmark-save-AbCdEf", File, false},
    {"database_persistent.json.trelmark-save-AbCdEf", File, false},
    {"conf/0/database_persistent.json.trelmark-save-FoLdEr", Folder, false},
    // A link of a temporary's name, and a panel folder that is a link.
    {"conf/0/database_realtime.json.trelmark-save-LiNkEd", Link, false},
    {"conf/7", Link, false},
};

// The files whose saves are cut short by a kill of the writer.
const char *const CutSaves[] = {"conf/user_pref.json", "conf/0/database_persistent.json"};

QString dataRoot()
{
    return GuiDriver::dataRoot();
}

// What the links point to, in the shared folder.
QString linkedFile()
{
    return JourneyRun::sharedFolder() + QStringLiteral("/target.json");
}

QString linkedFolder()
{
    return JourneyRun::sharedFolder() + QStringLiteral("/elsewhere");
}

const QString InLinkedFolder = QStringLiteral("database_persistent.json.trelmark-save-AbCdEf");

bool write(const QString &path)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(Content) == Content.size();
}

// The temporaries of saves of the file beside it.
QStringList temporariesOf(const QString &path)
{
    const QFileInfo file(path);
    QStringList names = QDir(file.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString &name) {
                                   return database::utility::json_file_t::savedNameOf(name) != file.fileName();
                               }),
                names.end());
    return names;
}

// The program's writer saving the file again and again, killed while a
// save is halfway: its temporary stays. A save that ended meanwhile made
// the file itself, which goes again (the folders start without it).
bool cutSave(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // A save may end just as the kill comes: then it is tried again.
    return JourneyDriver::waitUntil(
        [&] {
            QProcess writer;
            writer.start(QString::fromLocal8Bit(TRELMARK_CUT_SAVE), {path});
            if (!writer.waitForStarted())
                return false;
            const bool halfway = JourneyDriver::waitUntil([&] { return !temporariesOf(path).isEmpty(); });
            writer.kill();
            writer.waitForFinished();
            QFile::remove(path);
            return halfway && !temporariesOf(path).isEmpty();
        },
        60000);
}

bool plant(const QString &root)
{
    for (const char *file : CutSaves) {
        if (!cutSave(root + QLatin1String(file)))
            return false;
    }
    if (!write(linkedFile()) || !write(linkedFolder() + QLatin1Char('/') + InLinkedFolder))
        return false;
    for (const Planted &p : Plants) {
        const QString path = root + QLatin1String(p.path);
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        bool made = false;
        switch (p.kind) {
        case File:
            made = write(path);
            break;
        case Folder:
            made = write(path + QStringLiteral("/inside.json"));
            break;
        case Link:
            made = QFile::link(path.endsWith(QLatin1String("/7")) ? linkedFolder() : linkedFile(), path);
            break;
        }
        if (!made)
            return false;
    }
    return true;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class JourneyLeftovers : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyLeftovers(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void leftoversGone_data();
    void leftoversGone();
    void linksLeftAlone();
    void cutSavesGone();
    void projectSaves();

    void nothingMoreAfterRestart_data();
    void nothingMoreAfterRestart();
};

void JourneyLeftovers::leftoversGone_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("removed");
    for (const Planted &p : Plants)
        QTest::newRow(p.path) << QString::fromLatin1(p.path) << int(p.kind) << p.removed;
}

void JourneyLeftovers::leftoversGone()
{
    QFETCH(QString, path);
    QFETCH(int, kind);
    QFETCH(bool, removed);
    const QFileInfo info(dataRoot() + path);
    if (removed) {
        QVERIFY2(!info.exists() && !info.isSymLink(), "a leftover stayed");
        return;
    }
    switch (kind) {
    case File:
        QVERIFY(info.isFile() && !info.isSymLink());
        QCOMPARE(contentOf(info.filePath()), Content);
        break;
    case Folder:
        QVERIFY(info.isDir());
        QCOMPARE(contentOf(info.filePath() + QStringLiteral("/inside.json")), Content);
        break;
    case Link:
        QVERIFY(info.isSymLink());
        break;
    }
}

// What the links point to is untouched: the file, and the leftover's name
// in the panel folder reached through a link.
void JourneyLeftovers::linksLeftAlone()
{
    QCOMPARE(contentOf(linkedFile()), Content);
    QCOMPARE(contentOf(linkedFolder() + QLatin1Char('/') + InLinkedFolder), Content);
    QCOMPARE(contentOf(dataRoot() + QStringLiteral("conf/0/database_realtime.json.trelmark-save-LiNkEd")), Content);
}

// What the killed writer left is gone, and a save of the file since left
// no temporary.
void JourneyLeftovers::cutSavesGone()
{
    QVERIFY(JourneyDriver::waitProjectWritten());
    for (const char *file : CutSaves) {
        const QString path = dataRoot() + QLatin1String(file);
        QVERIFY2(temporariesOf(path).isEmpty(), qPrintable(temporariesOf(path).join(QLatin1Char(' '))));
    }
}

void JourneyLeftovers::projectSaves()
{
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("Kept room"), &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] {
        return StoredProject::rooms().size() == 1
            && StoredProject::rooms() == StoredProject::elementsNamed(QStringLiteral("Kept room"));
    }));
}

void JourneyLeftovers::nothingMoreAfterRestart_data()
{
    leftoversGone_data();
}

void JourneyLeftovers::nothingMoreAfterRestart()
{
    QCOMPARE(StoredProject::rooms().size(), 1);
    QCOMPARE(StoredProject::rooms(), StoredProject::elementsNamed(QStringLiteral("Kept room")));
    leftoversGone();
    cutSavesGone();
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyLeftovers>(
        argc, argv,
        {{QStringLiteral("start on leftovers"), JourneyRun::FirstHome,
          {"leftoversGone", "linksLeftAlone", "cutSavesGone", "projectSaves"}, plant},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"nothingMoreAfterRestart"}}});
}

#include "tst_journey_leftovers.moc"
