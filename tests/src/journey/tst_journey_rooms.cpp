// Rooms as an installer makes them on a first start: three rooms added with
// the + button of the home page (name, background, grid layout), one renamed
// through its tile's menu, one dragged to the front, one copied and one
// deleted. After each step the home page, the room pages and the database
// file on disk show it; after a restart on the same folder they still do.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "TestTime.h"

#include "persistent/objects/ps_object_element_t.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QtTest>

using database::persistent::objects::ps_object_element_t;

namespace {

// The rooms of the home page after every step of the first start.
const QStringList FinalRooms{QStringLiteral("Bathroom"), QStringLiteral("Kitchen"), QStringLiteral("copy-Kitchen")};

} // namespace

class JourneyRooms : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyRooms(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void cleanupTestCase();

    void addRooms_data();
    void addRooms();
    void renameRoom();
    void reorderRoomsByDragging();
    void copyRoom();
    void deleteRoom();

    void roomsAfterRestart();

private:
    // The rooms as the home page, the room pages and the stored page "0"
    // show them.
    void expectRooms(const QStringList &names);
    QStringList storedRoomNames() const;

};

QStringList JourneyRooms::storedRoomNames() const
{
    QStringList names;
    for (const QString &key : StoredProject::rooms())
        names << StoredProject::element(key).value(QStringLiteral("name")).toString();
    return names;
}

void JourneyRooms::expectRooms(const QStringList &names)
{
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), names, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.roomPageTitles(), names, 10000);
    QVERIFY2(StoredProject::waitFor([&] { return storedRoomNames() == names; }),
             qPrintable(QStringLiteral("stored rooms: ") + storedRoomNames().join(QStringLiteral(", "))));
}

void JourneyRooms::addRooms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("rooms");

    QTest::newRow("a picture, classic") << "Kitchen" << "Picture" << "CLASSIC" << QStringList{"Kitchen"};
    QTest::newRow("a colour, slim") << "Living" << "Colour" << "SLIM" << QStringList{"Kitchen", "Living"};
    QTest::newRow("the defaults") << "Bath" << "" << "" << QStringList{"Kitchen", "Living", "Bath"};
}

void JourneyRooms::addRooms()
{
    QFETCH(QString, name);
    QFETCH(QString, background);
    QFETCH(QString, layout);
    QFETCH(QStringList, rooms);

    JourneyDriver::RoomChoice chosen;
    QString why;
    QVERIFY2(m_gui.makeRoom(name, background, layout, &chosen, &why), qPrintable(why));
    expectRooms(rooms);
    const QString differs = JourneyDriver::storedRoomDiffers(name, chosen);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    // Its own page, reached through its tile.
    QVERIFY2(m_gui.gotoRoomByTile(name, &why), qPrintable(why));
    QCOMPARE(m_gui.tileNames(m_gui.currentRuntimePage()).value(0), name);
}

void JourneyRooms::renameRoom()
{
    QVERIFY(m_gui.gotoHome());
    QString why;
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Bath"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuSetting", &why), qPrintable(why));
    QVERIFY(JourneyDriver::waitUntil([&] { return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("Bath"); }));
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), QStringLiteral("Bathroom")));
    QVERIFY(m_gui.clickSave());
    QVERIFY(m_gui.waitPrefsClosed());
    expectRooms({QStringLiteral("Kitchen"), QStringLiteral("Living"), QStringLiteral("Bathroom")});
    QVERIFY(StoredProject::elementsNamed(QStringLiteral("Bath")).isEmpty());
}

void JourneyRooms::reorderRoomsByDragging()
{
    QVERIFY(m_gui.gotoHome());
    QObject *home = m_gui.currentRuntimePage();
    QString why;
    QVERIFY2(m_gui.dragTileOnto(m_gui.tileNamed(home, QStringLiteral("Bathroom")),
                                m_gui.tileNamed(home, QStringLiteral("Kitchen")), &why),
             qPrintable(why));
    expectRooms({QStringLiteral("Bathroom"), QStringLiteral("Kitchen"), QStringLiteral("Living")});
}

void JourneyRooms::copyRoom()
{
    QVERIFY(m_gui.gotoHome());
    QString why;
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Kitchen"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuCopy", &why), qPrintable(why));
    expectRooms({QStringLiteral("Bathroom"), QStringLiteral("Kitchen"), QStringLiteral("Living"),
                 QStringLiteral("copy-Kitchen")});
    const QJsonObject origin = StoredProject::element(StoredProject::elementsNamed(QStringLiteral("Kitchen")).value(0));
    const QJsonObject copy = StoredProject::element(StoredProject::elementsNamed(QStringLiteral("copy-Kitchen")).value(0));
    QCOMPARE(copy.value(QStringLiteral("room_picture")), origin.value(QStringLiteral("room_picture")));
    QCOMPARE(copy.value(QStringLiteral("design")), origin.value(QStringLiteral("design")));
}

void JourneyRooms::deleteRoom()
{
    QVERIFY(m_gui.gotoHome());
    const QString key = StoredProject::elementsNamed(QStringLiteral("Living")).value(0);
    QString why;
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Living"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuDelete", &why), qPrintable(why));
    expectRooms(FinalRooms);
    QVERIFY(StoredProject::waitFor([&] { return StoredProject::element(key).isEmpty(); }));
}

// The rooms were made without a complaint in the program's log.
void JourneyRooms::cleanupTestCase()
{
    if (JourneyRun::currentPhase() == QLatin1String("first start"))
        QVERIFY(!StoredProject::logText().contains(QStringLiteral("Elements not cointains a correct room!")));
    GuiMessages::uninstall();
}

// The same rooms, in the same order, with their pages, after a restart.
void JourneyRooms::roomsAfterRestart()
{
    expectRooms(FinalRooms);
    for (const QString &name : FinalRooms) {
        QString why;
        QVERIFY2(m_gui.gotoRoomByTile(name, &why), qPrintable(why));
    }
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyRooms>(
        argc, argv,
        {{QStringLiteral("first start"), JourneyRun::FirstHome,
          {"addRooms", "renameRoom", "reorderRoomsByDragging", "copyRoom", "deleteRoom"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"roomsAfterRestart"}}});
}

#include "tst_journey_rooms.moc"
