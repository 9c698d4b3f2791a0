// A project built on a first start is exported to a file through the
// Export/Import page and restored into a second, empty home folder: the
// restored database equals the original (its digest), the window shows the
// same rooms and tiles, and the Resources page counts what the loaded
// database holds, before the export, after the restore and after a restart,
// as it does for a project at every limit of the product found on disk.
// The log package is shared into a chosen file, whole.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "MaximalProject.h"
#include "PrefModel.h"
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

    void restoreIntoEmptyProject();
    void restoredAfterRestart();

    void maximalProjectCounted();

private:
    // The same database, rooms and tiles as the exported project.
    void expectOriginal();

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

void JourneyExport::expectOriginal()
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

    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Resources")}, &why), qPrintable(why));
    const QMap<QString, int> expected = StoredProject::resourceCounts(StoredProject::persistent());
    const QMap<QString, int> shown = m_gui.resourceCounts();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(qMakePair(it.key(), shown.value(it.key(), -1)), qMakePair(it.key(), it.value()));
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
    return JourneyRun::run<JourneyExport>(
        argc, argv,
        {{QStringLiteral("build and export"), JourneyRun::FirstHome,
          {"buildProject", "resourcesCountTheProject", "exportToFile", "logPackageShared"}},
         {QStringLiteral("restore"), JourneyRun::SecondHome, {"restoreIntoEmptyProject"}},
         {QStringLiteral("restart"), JourneyRun::SecondHome, {"restoredAfterRestart"}},
         {QStringLiteral("maximal project"), JourneyRun::ThirdHome, {"maximalProjectCounted"},
          [](const QString &dataRoot) { return MaximalProject::writeFiles(dataRoot + QStringLiteral("conf/0")); }}});
}

#include "tst_journey_export.moc"
