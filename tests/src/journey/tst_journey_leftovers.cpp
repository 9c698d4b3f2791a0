// What saves cut short left behind, as a kill of the program in the middle
// of a save leaves it: the temporary files beside the program's own files
// in the configuration folder and the panels' folders are gone once the
// program has started; names that only look like them, other folders, a
// link of such a name (and what it points to) and a panel folder that is a
// link stay as they were. The project saves as before, and after a restart
// nothing more has gone.
#include "AppCore.h"
#include "GuiDriver.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "StoredProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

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
    // Beside the program's own files: removed.
    {"conf/user_pref.json.QwErTy", File, true},
    {"conf/devices.json.AbCdEf", File, true},
    {"conf/user_pref.json.malformed-20250102030405006-2.ZzZzZz", File, true},
    {"conf/0/database_persistent.json.XyZwVu", File, true},
    {"conf/0/database_realtime.json.abcdef", File, true},
    {"conf/0/comunication.json.GhIjKl", File, true},
    {"conf/0/favorites.json.MnOpQr", File, true},
    {"conf/0/device_info.json.StUvWx", File, true},
    {"conf/0/version.json.BBBBBB", File, true},
    {"conf/0/device_info.json.malformed.CcDdEe", File, true},
    {"conf/0/database_persistent_unreadable.json.AAAAAA", File, true},
    {"conf/0/database_realtime_unreadable.json-20250102030405006.aaaaaa", File, true},
    {"conf/0/database_persistent_backup_v1.json.bbbbbb", File, true},
    {"conf/3/etsimport.json.CcCcCc", File, true},
    // Look-alikes: they stay.
    {"conf/0/database_persistent.json.XyZwV", File, false},
    {"conf/0/database_persistent.json.XyZwVuT", File, false},
    {"conf/0/database_persistent.json.XyZ1Vu", File, false},
    {"conf/0/database_persistent.json-XyZwVu", File, false},
    {"conf/0/database_persistent.jsonXyZwVu", File, false},
    {"conf/0/notes.json.AbCdEf", File, false},
    {"conf/0/.XyZwVu", File, false},
    {"conf/0/database_persistent_backup_vX.json.bbbbbb", File, false},
    {"conf/0/device_info.json.malformed-2025.CcDdEe", File, false},
    {"conf/0/user_pref.json.AbCdEf", File, false},
    {"conf/database_persistent.json.AbCdEf", File, false},
    {"conf/panel/database_persistent.json.AbCdEf", File, false},
    {"database_persistent.json.AbCdEf", File, false},
    {"conf/0/database_persistent.json.FoLdEr", Folder, false},
    // A link of a leftover's name, and a panel folder that is a link.
    {"conf/0/database_realtime.json.LiNkEd", Link, false},
    {"conf/7", Link, false},
};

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

const QString InLinkedFolder = QStringLiteral("database_persistent.json.AbCdEf");

bool write(const QString &path)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(Content) == Content.size();
}

bool plant(const QString &root)
{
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
    QCOMPARE(contentOf(dataRoot() + QStringLiteral("conf/0/database_realtime.json.LiNkEd")), Content);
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
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyLeftovers>(
        argc, argv,
        {{QStringLiteral("start on leftovers"), JourneyRun::FirstHome,
          {"leftoversGone", "linksLeftAlone", "projectSaves"}, plant},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"nothingMoreAfterRestart"}}});
}

#include "tst_journey_leftovers.moc"
