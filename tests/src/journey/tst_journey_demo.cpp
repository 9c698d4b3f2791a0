// The demo mode switched on and off from the application page, as an
// installer tries the tool: on an empty project the demo panel opens with
// its rooms; edits in the demo behave alike for every kind of object (they
// are kept while the demo runs) and none reaches a file; switched off, the
// installer's own project is back as it was; after a restart the demo opens
// again as shipped.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "TestTime.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject shippedDemo()
{
    QFile file(QStringLiteral(":/conf/demo/1/database_persistent.json"));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// The demo data as shipped: its rooms in their order.
QStringList shippedDemoRooms()
{
    const QJsonObject data = shippedDemo();
    const QJsonObject elements = data.value(QStringLiteral("elements")).toObject();
    const QJsonObject objects = elements.value(QStringLiteral("objects_list")).toObject();
    QStringList names;
    for (const QJsonValue &key : elements.value(QStringLiteral("page_stack")).toObject().value(QStringLiteral("0")).toArray())
        names << objects.value(key.toString()).toObject().value(QStringLiteral("name")).toString();
    return names;
}

// Every file of the local project with a digest of its content.
QMap<QString, QByteArray> projectFiles()
{
    QMap<QString, QByteArray> files;
    const QString root = StoredProject::folder();
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(path.mid(root.size()), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

} // namespace

class JourneyDemo : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyDemo(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:

    void ownProjectFirst();
    void demoSwitchedOn();
    void resourcesCountTheDemo();
    void editsInTheDemo_data();
    void editsInTheDemo();
    void demoSwitchedOff();

    void demoAsShippedAfterRestart();

private:
    QMap<QString, QByteArray> m_filesBefore;
};

void JourneyDemo::ownProjectFirst()
{
    QString why;
    QVERIFY2(m_gui.addRoom(QStringLiteral("Own room"), &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().size() == 1; }));
}

void JourneyDemo::demoSwitchedOn()
{
    // The project's files as they are before the demo.
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(QStringLiteral("Own room")).size() == 1; }));
    QVERIFY(JourneyDriver::waitProjectWritten());
    m_filesBefore = projectFiles();
    QString why;
    QVERIFY2(m_gui.switchDemo(true, &why), qPrintable(why));
    const QStringList demoRooms = shippedDemoRooms();
    QVERIFY(!demoRooms.isEmpty());
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), demoRooms, 20000);
    QVERIFY(m_gui.windowShowsText(QStringLiteral("DEMO")));
}

void JourneyDemo::resourcesCountTheDemo()
{
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Resources")}, &why), qPrintable(why));
    const QMap<QString, int> expected = StoredProject::resourceCounts(shippedDemo());
    const QMap<QString, int> shown = m_gui.resourceCounts();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(qMakePair(it.key(), shown.value(it.key(), -1)), qMakePair(it.key(), it.value()));
}

void JourneyDemo::editsInTheDemo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a room") << "room";
    QTest::newRow("an element") << "element";
}

void JourneyDemo::editsInTheDemo()
{
    QFETCH(QString, kind);
    const QString room = shippedDemoRooms().value(0);
    QString why;
    if (kind == QLatin1String("room")) {
        QVERIFY2(m_gui.addRoom(QStringLiteral("Demo room"), &why), qPrintable(why));
        QCOMPARE(m_gui.homeTileNames().last(), QStringLiteral("Demo room"));
    } else {
        QVERIFY2(m_gui.addElement(room, QStringLiteral("On/off"), QStringLiteral("Demo lamp"), &why), qPrintable(why));
    }
    // Nothing of the demo reaches a file of the project, once the edit has
    // been through the network thread and no save is pending.
    QVERIFY(JourneyDriver::waitProjectWritten());
    QCOMPARE(projectFiles().keys(), m_filesBefore.keys());
    for (const QString &file : m_filesBefore.keys())
        QVERIFY2(projectFiles().value(file) == m_filesBefore.value(file), qPrintable(file + QStringLiteral(" changed")));
}

void JourneyDemo::demoSwitchedOff()
{
    QString why;
    QVERIFY2(m_gui.switchDemo(false, &why), qPrintable(why));
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), QStringList{QStringLiteral("Own room")}, 20000);
    QCOMPARE(StoredProject::rooms().size(), 1);
    QVERIFY(StoredProject::elementsNamed(QStringLiteral("Demo lamp")).isEmpty());
}

void JourneyDemo::demoAsShippedAfterRestart()
{
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), QStringList{QStringLiteral("Own room")}, 20000);
    QString why;
    QVERIFY2(m_gui.switchDemo(true, &why), qPrintable(why));
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), shippedDemoRooms(), 20000);
    QVERIFY2(m_gui.gotoRoomByTile(shippedDemoRooms().value(0), &why), qPrintable(why));
    QVERIFY(!m_gui.tileNames(m_gui.currentRuntimePage()).contains(QStringLiteral("Demo lamp")));
    QVERIFY2(m_gui.switchDemo(false, &why), qPrintable(why));
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyDemo>(
        argc, argv,
        {{QStringLiteral("demo on and off"), JourneyRun::FirstHome,
          {"ownProjectFirst", "demoSwitchedOn", "resourcesCountTheDemo", "editsInTheDemo", "demoSwitchedOff"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"demoAsShippedAfterRestart"}}});
}

#include "tst_journey_demo.moc"
