// A detail page left open while the project loads anew: a restore of a
// backup, a reset of the configuration and the demo switched off, each from
// the preferences opened over the detail page. Once the preferences are
// closed the room pages take clicks again: a room's tile leads to its page,
// the + button opens its wizard and a tile opens its detail page. After a
// restart the project is the one made after the reset.
#include "AppCore.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "StoredProject.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString backupFile()
{
    return JourneyRun::sharedFolder() + QStringLiteral("/backup");
}

QString writtenBackup()
{
    // The page adds the file type.
    return backupFile() + QStringLiteral(".xvq");
}

const QString Hall = QStringLiteral("Hall");
const QString Lamp = QStringLiteral("Lamp");
const QString Kitchen = QStringLiteral("Kitchen");
const QString Light = QStringLiteral("Light");

} // namespace

class JourneyReload : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyReload(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void buildAndBackUp();
    void restoreOverDetailPage();
    void resetOverDetailPage();
    void demoOffOverDetailPage();

    void projectAfterRestart();

private:
    // The detail page of an element of the room, left open.
    void leaveDetailOpen(const QString &room, const QString &element);
    // Runs an action of the preferences that loads the project anew, then
    // closes them: the runtime view's stack is empty again.
    void reloadFromPrefs(const std::function<bool(QString *why)> &action);
    // From the home page shown after the reload, without the header's
    // buttons (they empty the stack themselves): a tap on the room's tile,
    // then on the element's.
    void roomAndTileTakeClicks(const QString &room, const QString &element);
    void back();
};

void JourneyReload::leaveDetailOpen(const QString &room, const QString &element)
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(room, &why), qPrintable(why));
    QVERIFY2(m_gui.openDetail(element, &why), qPrintable(why));
    QCOMPARE(m_gui.runtimeDepth(), 2);
}

void JourneyReload::reloadFromPrefs(const std::function<bool(QString *)> &action)
{
    QSignalSpy status(m_gui.core(), &AppCore::appGuiStatusChanged);
    QString why;
    QVERIFY2(action(&why), qPrintable(why));
    QVERIFY2(JourneyDriver::waitUntil([&] { return JourneyDriver::reloadSeen(status); }, 60000), "the project is not loaded anew");
    QVERIFY(m_gui.waitForInterface(60000));
    QVERIFY(m_gui.leavePrefs());
    QVERIFY(m_gui.waitPrefsGone());
    QCOMPARE(m_gui.runtimeDepth(), 1);
}

void JourneyReload::roomAndTileTakeClicks(const QString &room, const QString &element)
{
    QString why;
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.core()->isCurrentHomepage(); }), "the home page is not shown");
    QVERIFY2(m_gui.tapRoomTile(room, &why), qPrintable(why));
    QVERIFY2(m_gui.openDetail(element, &why), qPrintable(why));
    back();
}

void JourneyReload::back()
{
    QObject *view = m_gui.mainStack()->property("currentItem").value<QObject *>();
    auto *button = view ? view->findChild<QQuickItem *>(QStringLiteral("detailBack")) : nullptr;
    QVERIFY(m_gui.clickItem(button));
    QVERIFY(JourneyDriver::waitUntil([this] { return m_gui.runtimeDepth() == 1; }));
    QVERIFY(m_gui.waitForViewIdle());
}

void JourneyReload::buildAndBackUp()
{
    QString why;
    QVERIFY2(m_gui.addRoom(Hall, &why), qPrintable(why));
    QVERIFY2(m_gui.addElement(Hall, QStringLiteral("On/off"), Lamp, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(Lamp).size() == 1; }));
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why),
             qPrintable(why));
    m_gui.answerFileDialog(backupFile());
    QVERIFY(m_gui.clickEntry(QStringLiteral("Export")));
    QVERIFY2(JourneyDriver::waitUntil([] { return QFile::exists(writtenBackup()); }, 30000), "no backup written");
    // In KNX BAOS mode the update hint follows the export.
    QVERIFY(m_gui.clickDialogButton(QStringLiteral("OK")));
    QVERIFY(m_gui.waitForInterface());
}

void JourneyReload::restoreOverDetailPage()
{
    leaveDetailOpen(Hall, Lamp);
    reloadFromPrefs([this](QString *why) {
        if (!m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, why))
            return false;
        m_gui.answerFileDialog(writtenBackup());
        return m_gui.clickEntry(QStringLiteral("Import"));
    });
    roomAndTileTakeClicks(Hall, Lamp);
}

void JourneyReload::resetOverDetailPage()
{
    // The restore logged the user out.
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why) && m_gui.closePrefs(), qPrintable(why));
    leaveDetailOpen(Hall, Lamp);
    reloadFromPrefs([this](QString *why) {
        if (!m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, why))
            return false;
        if (!m_gui.clickEntry(QStringLiteral("Reset")) || !JourneyDriver::waitUntil([this] { return m_gui.openBox(); })
            || !m_gui.answerBox("btnYes")) {
            *why = QStringLiteral("the reset is not confirmed");
            return false;
        }
        return true;
    });
    QVERIFY(StoredProject::waitFor([] { return StoredProject::rooms().isEmpty(); }));
    QVERIFY2(m_gui.loginAdministrator(&why) && m_gui.closePrefs(), qPrintable(why));
    // The home page's + button, before anything else.
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.core()->isCurrentHomepage(); }), "the home page is not shown");
    QVERIFY2(m_gui.clickAdd(QStringLiteral("Add room")), "the + button opens no room wizard");
    QVERIFY(m_gui.leavePrefs());
    QVERIFY2(m_gui.addRoom(Kitchen, &why), qPrintable(why));
    QVERIFY2(m_gui.addElement(Kitchen, QStringLiteral("On/off"), Light, &why), qPrintable(why));
    QVERIFY(StoredProject::waitFor([] { return StoredProject::elementsNamed(Light).size() == 1; }));
    QVERIFY(m_gui.gotoHome());
    roomAndTileTakeClicks(Kitchen, Light);
}

void JourneyReload::demoOffOverDetailPage()
{
    QString why;
    QVERIFY2(m_gui.switchDemo(true, &why), qPrintable(why));
    QVERIFY(m_gui.gotoHome());
    const QStringList demoRooms = m_gui.homeTileNames();
    QVERIFY(!demoRooms.isEmpty());
    QVERIFY2(m_gui.gotoRoomByTile(demoRooms.first(), &why), qPrintable(why));
    // The first of the room's elements (after the room's own tile) that a
    // tap opens.
    const QStringList tiles = m_gui.tileNames(m_gui.currentRuntimePage()).mid(1);
    QVERIFY(!tiles.isEmpty());
    QVERIFY2(m_gui.openDetail(tiles.first(), &why), qPrintable(why));
    reloadFromPrefs([this](QString *why) { return m_gui.switchDemo(false, why); });
    roomAndTileTakeClicks(Kitchen, Light);
}

void JourneyReload::projectAfterRestart()
{
    QCOMPARE(StoredProject::rooms(), StoredProject::elementsNamed(Kitchen));
    QCOMPARE(StoredProject::elementsNamed(Light).size(), 1);
    QVERIFY(StoredProject::elementsNamed(Hall).isEmpty());
    QVERIFY(StoredProject::elementsNamed(Lamp).isEmpty());
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Kitchen, &why), qPrintable(why));
    QVERIFY2(m_gui.openDetail(Light, &why), qPrintable(why));
    back();
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyReload>(
        argc, argv,
        {{QStringLiteral("reloads over a detail page"), JourneyRun::FirstHome,
          {"buildAndBackUp", "restoreOverDetailPage", "resetOverDetailPage", "demoOffOverDetailPage"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"projectAfterRestart"}}});
}

#include "tst_journey_reload.moc"
