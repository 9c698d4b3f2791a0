// The program as the client of a paired panel: a simulated panel behind a
// real broker (TLS and a password). An installer makes a project on a first
// start of the configuration tool (rooms with name, background and layout,
// renamed, copied and deleted; elements of several types added, renamed,
// copied and deleted) and exports it; the panel is commissioned with it.
// A computer paired with the panel (the files a pairing leaves: "devices.json",
// the panel's folder with "comunication.json", "CAs.pem") starts the program
// without the configuration-only mode; the user chooses the panel and logs in
// with the administrator's PIN. The window shows the panel's project, rooms
// and elements are reordered by dragging, and the project is exported from
// the panel; after each step the window, the panel's database and the
// program's own copy agree. A restart reconnects and shows the same; the
// client's export restored into an empty project equals the panel's.
//
// On a client of a KNX BAOS panel the administrator has no + button, no tile
// menu and no import: those steps belong to the configuration tool.
#include "AppCore.h"
#include "ConnectivityModel.h"
#include "DbMan.h"
#include "DeviceModel.h"
#include "GuiMessages.h"
#include "Info.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "TestTime.h"

#include "database_t.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSaveFile>
#include <QtTest>

using database::persistent::objects::ps_object_element_t;

namespace {

const QString Installation = QStringLiteral("4711");
// The panel as "devices.json" knows it: its key, which names its folder.
const QString PanelKey = QStringLiteral("1");
const QString PanelName = QStringLiteral("Living panel");
// The administrator's PIN, as the installer set it on the panel.
const QString AdminPin = QStringLiteral("50813");

// The phases.
const QString Configure = QStringLiteral("configure offline");
const QString Client = QStringLiteral("client");
const QString ClientRestarted = QStringLiteral("client restarted");
const QString Restore = QStringLiteral("restore offline");

bool clientPhase()
{
    const QString phase = JourneyRun::currentPhase();
    return phase == Client || phase == ClientRestarted;
}

QString sharedFile(const QString &name)
{
    return JourneyRun::sharedFolder() + QLatin1Char('/') + name;
}

// What the peers and the phases hand on.
QString brokerFile() { return sharedFile(QStringLiteral("broker.json")); }
QString panelDatabaseFile() { return sharedFile(QStringLiteral("panel_persistent.json")); }
QString commissionedFile() { return sharedFile(QStringLiteral("commissioned.json")); }
// The export pages add the file type.
QString offlineExport() { return sharedFile(QStringLiteral("offline")); }
QString clientExport() { return sharedFile(QStringLiteral("client")); }
QString written(const QString &exportFile) { return exportFile + QStringLiteral(".xvq"); }

QJsonObject readObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

bool writeFile(const QString &path, const QByteArray &text)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

// A real broker with TLS and a password for the whole run, and the panel
// simulator on it once the panel is commissioned, saving its database into
// the shared folder after every answer.
class PanelPeers : public QObject
{
public:
    bool start(const QString &shared, QString *why)
    {
        m_shared = shared;
        if (!m_broker.start(why))
            return false;
        if (!writeFile(m_shared + QStringLiteral("/broker_password"), m_broker.password().toUtf8())
            || !writeFile(m_shared + QStringLiteral("/broker.json"),
                          QJsonDocument(m_broker.settings(true, true, Installation)).toJson())) {
            *why = QStringLiteral("cannot write the broker's settings");
            return false;
        }
        return true;
    }

    // The panel, commissioned with a project whose administrator has the
    // PIN; false with the reason in its log when it does not present itself.
    bool startPanel(const QString &projectFile)
    {
        QJsonObject project = readObject(projectFile);
        QJsonObject users = project.value(QStringLiteral("users")).toObject();
        QJsonObject list = users.value(QStringLiteral("objects_list")).toObject();
        QJsonObject admin = list.value(QStringLiteral("99")).toObject();
        admin.insert(QStringLiteral("pin"), DbMan::createStringHash(AdminPin));
        list.insert(QStringLiteral("99"), admin);
        users.insert(QStringLiteral("objects_list"), list);
        project.insert(QStringLiteral("users"), users);
        const QString commissioned = m_shared + QStringLiteral("/panel_project.json");
        if (!writeFile(commissioned, QJsonDocument(project).toJson()))
            return false;
        const QString log = m_shared + QStringLiteral("/panelsim.log");
        m_panel.setStandardOutputFile(log);
        m_panel.setStandardErrorFile(log, QIODevice::Append);
        m_panel.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trelmark_panelsim"),
                      {QStringLiteral("--project"), commissioned, QStringLiteral("--host"), m_broker.host(),
                       QStringLiteral("--port"), QString::number(m_broker.tlsPort()), QStringLiteral("--tls"),
                       QStringLiteral("--cafile"), m_broker.caFile(), QStringLiteral("--user"), m_broker.user(),
                       QStringLiteral("--password-file"), m_shared + QStringLiteral("/broker_password"),
                       QStringLiteral("--installation-id"), Installation, QStringLiteral("--save"),
                       m_shared + QStringLiteral("/panel_persistent.json")});
        const auto ready = [&log] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("ready ");
        };
        return m_panel.waitForStarted(TestTime::scaled(10000))
            && QTest::qWaitFor([&] { return ready() || m_panel.state() == QProcess::NotRunning; },
                               30000)
            && ready();
    }

    ~PanelPeers() override
    {
        if (m_panel.state() != QProcess::NotRunning) {
            m_panel.terminate();
            if (!m_panel.waitForFinished(TestTime::scaled(5000)))
                m_panel.kill();
            m_panel.waitForFinished(TestTime::scaled(30000));
        }
    }

private:
    QString m_shared;
    MosquittoBroker m_broker;
    QProcess m_panel;
};

// The conductor's peers, for the phases' `before` functions.
PanelPeers *peers = nullptr;

// What a pairing leaves in a home: the panel in "devices.json" (reached
// locally at the broker's address), its folder with "comunication.json" as
// the pairing writes it, but for the broker's port, and the CA bundle.
bool writePairedPanel(const QString &dataRoot)
{
    const QJsonObject broker = readObject(brokerFile());
    const QJsonObject global = broker.value(QStringLiteral("global")).toObject();
    const QJsonObject connect = broker.value(QStringLiteral("connect")).toObject();
    const QString conf = dataRoot + QStringLiteral("conf/");
    QFile ca(broker.value(QStringLiteral("security")).toObject().value(QStringLiteral("ca_file")).toString());
    if (!ca.open(QIODevice::ReadOnly) || !writeFile(conf + QStringLiteral("CAs.pem"), ca.readAll()))
        return false;
    const QJsonObject device{{QStringLiteral("name"), PanelName},
                             {QStringLiteral("serial"), QStringLiteral("QV-0042")},
                             {QStringLiteral("flags"), 1},
                             {QStringLiteral("index"), PanelKey},
                             {QStringLiteral("type"), 0},
                             {QStringLiteral("hostname"), QString()},
                             {QStringLiteral("ipaddress"), global.value(QStringLiteral("host")).toString()},
                             // The device page leaves it empty outside offline programming.
                             {QStringLiteral("knx_mode"), QString()}};
    const QJsonObject devices{{QStringLiteral("devices"), QJsonObject{{PanelKey, device}}},
                              {QStringLiteral("default_device"), PanelKey}};
    const QJsonObject settings{
        {QStringLiteral("global"),
         QJsonObject{{QStringLiteral("autoconnect"), true},
                     {QStringLiteral("logging"), false},
                     {QStringLiteral("interval"), 3},
                     {QStringLiteral("port"), global.value(QStringLiteral("port"))},
                     {QStringLiteral("host"), QString()},
                     {QStringLiteral("installation_id"), Installation}}},
        {QStringLiteral("connect"),
         QJsonObject{{QStringLiteral("cleansession"), true},
                     {QStringLiteral("username"), connect.value(QStringLiteral("username"))},
                     {QStringLiteral("password"), connect.value(QStringLiteral("password"))},
                     {QStringLiteral("keepalive"), 30}}},
        {QStringLiteral("security"),
         QJsonObject{{QStringLiteral("tls_enable"), true},
                     {QStringLiteral("tls_insecure"), true},
                     {QStringLiteral("ca_file"), conf + QStringLiteral("CAs.pem")}}}};
    return writeFile(conf + QStringLiteral("devices.json"), QJsonDocument(devices).toJson())
        && writeFile(conf + PanelKey + QStringLiteral("/comunication.json"), QJsonDocument(settings).toJson());
}

// The panel's project, as the simulator saved it last.
QJsonObject panelDatabase()
{
    return readObject(panelDatabaseFile());
}

QJsonObject elementsOf(const QJsonObject &persistent)
{
    return persistent.value(QStringLiteral("elements")).toObject().value(QStringLiteral("objects_list")).toObject();
}

QString nameOf(const QJsonObject &persistent, const QString &key)
{
    return elementsOf(persistent).value(key).toObject().value(QStringLiteral("name")).toString();
}

QJsonArray roomKeysOf(const QJsonObject &persistent)
{
    return persistent.value(QStringLiteral("elements")).toObject().value(QStringLiteral("page_stack")).toObject()
        .value(QStringLiteral("0")).toArray();
}

// The rooms of the main page in their order, and the names of their
// elements by room name.
QStringList roomsOf(const QJsonObject &persistent)
{
    QStringList names;
    for (const QJsonValue &key : roomKeysOf(persistent))
        names << nameOf(persistent, key.toString());
    return names;
}

QMap<QString, QStringList> roomElementsOf(const QJsonObject &persistent)
{
    QMap<QString, QStringList> rooms;
    for (const QJsonValue &room : roomKeysOf(persistent)) {
        QStringList names;
        const QJsonArray keys = elementsOf(persistent).value(room.toString()).toObject()
                                    .value(QStringLiteral("element_list")).toArray();
        for (const QJsonValue &key : keys)
            names << nameOf(persistent, key.toString());
        rooms.insert(nameOf(persistent, room.toString()), names);
    }
    return rooms;
}

// The rooms and their elements after the configuration.
const QStringList ConfiguredRooms{QStringLiteral("Kitchen"), QStringLiteral("Living"), QStringLiteral("copy-Kitchen")};
const QStringList ConfiguredLiving{QStringLiteral("Ceiling spots"), QStringLiteral("copy-Lamp")};
// And after the client reordered them.
const QStringList ReorderedRooms{QStringLiteral("copy-Kitchen"), QStringLiteral("Kitchen"), QStringLiteral("Living")};
const QStringList ReorderedLiving{QStringLiteral("copy-Lamp"), QStringLiteral("Ceiling spots")};

} // namespace

class JourneyClient : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyClient(AppCore *core)
        : JourneyCase(core)
        , m_core(core)
    {
    }

private slots:
    void initTestCase();

    // The configuration tool.
    void addRooms_data();
    void addRooms();
    void renameRoom();
    void copyRoom();
    void deleteRoom();
    void addElements_data();
    void addElements();
    void renameElement();
    void copyElement();
    void deleteElement();
    void exportConfiguration();

    // The client.
    void panelProjectShown();
    void noEditingOnClient();
    void reorderRoomsByDragging();
    void reorderElementsByDragging();
    void exportFromPanel();
    void sameAfterRestart();

    void restoreClientExport();

private:
    // The device page the program opens on a start without a chosen panel,
    // and a click on the paired panel's row: true once its data is shown.
    bool choosePanel(QString *why);
    // The program's copy and the window hold `reference`: the same digest,
    // the rooms of the home page and the tiles of each room's page.
    void expectShown(const QJsonObject &reference);
    // On a client: the panel's database, and the window and the program's
    // copy agreeing with it.
    void expectPanelAgrees();
    // In the configuration tool: the rooms of the stored project and the
    // window.
    void expectRooms(const QStringList &names);
    void expectRoomTiles(const QString &room, const QStringList &tiles);
    bool exportTo(const QString &file, const QString &page, QString *why);

    AppCore *m_core;
};

bool JourneyClient::choosePanel(QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (!JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 30000))
        return fail(QStringLiteral("no prompt to select a panel"));
    const QString prompt = m_gui.boxText(m_gui.openBox());
    if (!prompt.contains(QStringLiteral("Please select a valid device")))
        return fail(QStringLiteral("the box at the start says \"%1\"").arg(prompt));
    if (!m_gui.answerBox("btnOk"))
        return fail(QStringLiteral("the prompt does not close with its OK button"));
    // The update hint came before the prompt and waits below it.
    if (!m_gui.closeUpdateHint())
        return fail(QStringLiteral("the update hint does not close with its button"));
    if (!JourneyDriver::waitUntil([this] { return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("Devices"); }))
        return fail(QStringLiteral("the device list does not show, but \"%1\"").arg(m_gui.navTitle()));
    if (!m_gui.waitForStackIdle())
        return fail(QStringLiteral("the device list does not settle"));
    QQuickItem *page = m_gui.currentPage();
    QAbstractItemModel *rows = m_gui.pageRows(page);
    int row = -1;
    for (int r = 0; rows && r < rows->rowCount(); ++r) {
        if (rows->index(r, 0).data(DeviceModel::ROLE_NAME).toString() == PanelName)
            row = r;
    }
    if (row < 0)
        return fail(QStringLiteral("the device list has no row \"%1\"").arg(PanelName));
    if (!m_gui.clickItem(m_gui.entryCell(page, row)))
        return fail(QStringLiteral("the panel's row cannot be clicked"));
    if (!JourneyDriver::waitUntil([this] { return m_core->getAppGuiStatus() == NetMan::APP_GUI_STATUS_READY; }, 60000))
        return fail(QStringLiteral("the panel's data does not load (interface status %1, %2)")
                        .arg(m_core->getAppGuiStatus())
                        .arg(m_gui.openBox() ? m_gui.boxText(m_gui.openBox()) : QStringLiteral("page ") + m_gui.navTitle()));
    return true;
}

void JourneyClient::initTestCase()
{
    expectQuietStart();
    QString why;
    if (!clientPhase()) {
        QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
        return;
    }
    // The program's copy of the panel's database.
    StoredProject::setIndex(PanelKey);
    QVERIFY2(choosePanel(&why), qPrintable(why));
    QVERIFY(m_gui.waitForInterface(60000));
    QVERIFY2(m_gui.loginWithPin(AdminPin, QStringLiteral("99"), &why), qPrintable(why));
    QVERIFY(m_gui.closePrefs());
    // Connected to the panel on the local network, as the header shows.
    ConnectivityModel *connectivity = DbMan::getInstance()->getConnectivity();
    QVERIFY(connectivity);
    QCOMPARE(connectivity->getStatus(), int(ConnectivityModel::CONNECTIVITY_STATUS_CONNECTED_LOCAL));
    QObject *header = m_gui.root()->findChild<QObject *>(QStringLiteral("mainHeader"));
    QObject *icon = header ? header->findChild<QObject *>(QStringLiteral("connectivityIcon")) : nullptr;
    QVERIFY(icon);
    QObject *image = QQmlProperty::read(icon, QStringLiteral("controlIconImage")).value<QObject *>();
    QVERIFY(image && image->property("source").toString().contains(QStringLiteral("_ico_connection_local")));
}

void JourneyClient::expectShown(const QJsonObject &reference)
{
    const QString hash = StoredProject::hashOf(reference);
    QVERIFY(!hash.isEmpty());
    QVERIFY2(StoredProject::waitFor([&] { return StoredProject::hash() == hash; }, 30000),
             qPrintable(QStringLiteral("the program's copy (%1) differs from %2").arg(StoredProject::hash(), hash)));
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), roomsOf(reference), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.roomPageTitles(), roomsOf(reference), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.roomTiles(), roomElementsOf(reference), 10000);
}

void JourneyClient::expectPanelAgrees()
{
    // The program saves its copy after a quiet time.
    QVERIFY2(StoredProject::waitFor(
                 [] {
                     const QString panel = StoredProject::hashOf(panelDatabase());
                     return !panel.isEmpty() && StoredProject::hash() == panel;
                 },
                 30000),
             "the panel's database differs from the program's copy");
    expectShown(panelDatabase());
}

void JourneyClient::expectRooms(const QStringList &names)
{
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), names, 10000);
    QVERIFY2(StoredProject::waitFor([&] { return roomsOf(StoredProject::persistent()) == names; }),
             qPrintable(QStringLiteral("stored rooms: ") + roomsOf(StoredProject::persistent()).join(QStringLiteral(", "))));
    expectShown(StoredProject::persistent());
}

void JourneyClient::expectRoomTiles(const QString &room, const QStringList &tiles)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.roomTiles().value(room), tiles, 10000);
    QVERIFY2(StoredProject::waitFor([&] { return roomElementsOf(StoredProject::persistent()).value(room) == tiles; }),
             qPrintable(QStringLiteral("stored elements of %1: ").arg(room)
                        + roomElementsOf(StoredProject::persistent()).value(room).join(QStringLiteral(", "))));
    expectShown(StoredProject::persistent());
}

void JourneyClient::addRooms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("rooms");

    QTest::newRow("a picture, classic") << "Kitchen" << "Picture" << "CLASSIC" << QStringList{"Kitchen"};
    QTest::newRow("a colour, slim") << "Living" << "Colour" << "SLIM" << QStringList{"Kitchen", "Living"};
    QTest::newRow("the defaults") << "Bath" << "" << "" << QStringList{"Kitchen", "Living", "Bath"};
}

void JourneyClient::addRooms()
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
}

void JourneyClient::renameRoom()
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
}

void JourneyClient::copyRoom()
{
    QVERIFY(m_gui.gotoHome());
    QString why;
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Kitchen"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuCopy", &why), qPrintable(why));
    expectRooms({QStringLiteral("Kitchen"), QStringLiteral("Living"), QStringLiteral("Bathroom"),
                 QStringLiteral("copy-Kitchen")});
}

void JourneyClient::deleteRoom()
{
    QVERIFY(m_gui.gotoHome());
    QString why;
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Bathroom"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuDelete", &why), qPrintable(why));
    expectRooms(ConfiguredRooms);
}

void JourneyClient::addElements_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("tiles");

    QTest::newRow("on/off") << "Living" << "On/off" << "Lamp" << QStringList{"Lamp"};
    QTest::newRow("dimmer") << "Living" << "Dimmer" << "Spots" << QStringList{"Lamp", "Spots"};
    QTest::newRow("shutter") << "Kitchen" << "Shutter up/down" << "Blind" << QStringList{"Blind"};
}

void JourneyClient::addElements()
{
    QFETCH(QString, room);
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QStringList, tiles);

    QString why;
    QVERIFY2(m_gui.addElement(room, type, name, &why), qPrintable(why));
    expectRoomTiles(room, tiles);
}

void JourneyClient::renameElement()
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(QStringLiteral("Living"), &why), qPrintable(why));
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Spots"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuSetting", &why), qPrintable(why));
    QVERIFY(JourneyDriver::waitUntil([&] { return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("Spots"); }));
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), QStringLiteral("Ceiling spots")));
    QVERIFY(m_gui.clickSave());
    QVERIFY(m_gui.waitPrefsClosed());
    expectRoomTiles(QStringLiteral("Living"), {QStringLiteral("Lamp"), QStringLiteral("Ceiling spots")});
}

void JourneyClient::copyElement()
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(QStringLiteral("Living"), &why), qPrintable(why));
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Lamp"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuCopy", &why), qPrintable(why));
    // The copy joins the end of its room.
    expectRoomTiles(QStringLiteral("Living"),
                    {QStringLiteral("Lamp"), QStringLiteral("Ceiling spots"), QStringLiteral("copy-Lamp")});
}

void JourneyClient::deleteElement()
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(QStringLiteral("Living"), &why), qPrintable(why));
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Lamp"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuDelete", &why), qPrintable(why));
    expectRoomTiles(QStringLiteral("Living"), ConfiguredLiving);
}

bool JourneyClient::exportTo(const QString &file, const QString &page, QString *why)
{
    if (!m_gui.openPrefsPage({QStringLiteral("Configuration"), page}, why))
        return false;
    m_gui.answerFileDialog(file);
    if (!m_gui.clickEntry(QStringLiteral("Export"))) {
        *why = QStringLiteral("no entry \"Export\" on \"%1\" (%2)").arg(m_gui.navTitle(), m_gui.rowTitles());
        return false;
    }
    if (!JourneyDriver::waitUntil([&] { return QFile::exists(written(file)); }, 30000)) {
        *why = QStringLiteral("no export file written");
        return false;
    }
    // In KNX BAOS mode the update hint follows the export.
    if (!m_gui.clickDialogButton(QStringLiteral("OK")) || !m_gui.waitForInterface()) {
        *why = QStringLiteral("the hint after the export does not close");
        return false;
    }
    return m_gui.leavePrefs();
}

// The project the installer exports is the one the panel is commissioned with.
void JourneyClient::exportConfiguration()
{
    QString why;
    QVERIFY2(exportTo(offlineExport(), QStringLiteral("Export/Import"), &why), qPrintable(why));
    const QJsonObject project = StoredProject::persistent();
    expectShown(project);
    QCOMPARE(roomElementsOf(project).value(QStringLiteral("Living")), ConfiguredLiving);
    QVERIFY(writeFile(commissionedFile(), QJsonDocument(project).toJson()));
}

// The panel's project shows on a computer that had no copy of it.
void JourneyClient::panelProjectShown()
{
    expectPanelAgrees();
    QCOMPARE(m_gui.homeTileNames(), ConfiguredRooms);
    QCOMPARE(m_gui.roomTiles().value(QStringLiteral("Living")), ConfiguredLiving);
    // The panel's KNX mode is the device's now.
    const QString mode = panelDatabase().value(QStringLiteral("drivers")).toObject().value(QStringLiteral("knx_mode")).toString();
    QVERIFY(!mode.isEmpty());
    QCOMPARE(readObject(GuiDriver::dataRoot() + QStringLiteral("conf/devices.json")).value(QStringLiteral("devices"))
                 .toObject().value(PanelKey).toObject().value(QStringLiteral("knx_mode")).toString(),
             mode);
    // The panel holds the rooms and elements the installer made.
    const QJsonObject commissioned = readObject(commissionedFile());
    QCOMPARE(roomElementsOf(panelDatabase()), roomElementsOf(commissioned));
    for (const QString &key : elementsOf(commissioned).keys())
        QCOMPARE(elementsOf(panelDatabase()).value(key).toObject().value(QStringLiteral("name")),
                 elementsOf(commissioned).value(key).toObject().value(QStringLiteral("name")));
}

// The administrator of a client of a KNX BAOS panel has no + button and no
// tile menu: the project is made in the configuration tool.
void JourneyClient::noEditingOnClient()
{
    QVERIFY(m_gui.gotoHome());
    QObject *frame = m_core->getAppFrame();
    auto *add = frame ? frame->findChild<QQuickItem *>(QStringLiteral("mainAdminAddButton")) : nullptr;
    QVERIFY(add);
    QVERIFY(!add->isVisible());
    QString why;
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Kitchen"));
    QVERIFY(!m_gui.tileMenu(tile, "contextMenuDelete", &why));
    QCOMPARE(m_gui.homeTileNames(), ConfiguredRooms);
}

void JourneyClient::reorderRoomsByDragging()
{
    QVERIFY(m_gui.gotoHome());
    QObject *home = m_gui.currentRuntimePage();
    QString why;
    QVERIFY2(m_gui.dragTileOnto(m_gui.tileNamed(home, QStringLiteral("copy-Kitchen")),
                                m_gui.tileNamed(home, QStringLiteral("Kitchen")), &why),
             qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), ReorderedRooms, 10000);
    QVERIFY2(StoredProject::waitFor([] { return roomsOf(panelDatabase()) == ReorderedRooms; }),
             qPrintable(QStringLiteral("the panel's rooms: ") + roomsOf(panelDatabase()).join(QStringLiteral(", "))));
    expectPanelAgrees();
}

void JourneyClient::reorderElementsByDragging()
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(QStringLiteral("Living"), &why), qPrintable(why));
    QObject *room = m_gui.currentRuntimePage();
    QVERIFY2(m_gui.dragTileOnto(m_gui.tileNamed(room, QStringLiteral("copy-Lamp")),
                                m_gui.tileNamed(room, QStringLiteral("Ceiling spots")), &why),
             qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.roomTiles().value(QStringLiteral("Living")), ReorderedLiving,
                              10000);
    QVERIFY2(StoredProject::waitFor([] { return roomElementsOf(panelDatabase()).value(QStringLiteral("Living")) == ReorderedLiving; }),
             qPrintable(QStringLiteral("the panel's elements of Living: ")
                        + roomElementsOf(panelDatabase()).value(QStringLiteral("Living")).join(QStringLiteral(", "))));
    expectPanelAgrees();
}

// A client exports the panel's project; it offers no import.
void JourneyClient::exportFromPanel()
{
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export")}, &why), qPrintable(why));
    QCOMPARE(m_gui.entryRow(m_gui.currentPage(), QStringLiteral("Import")), -1);
    QVERIFY(m_gui.leavePrefs());
    QVERIFY2(exportTo(clientExport(), QStringLiteral("Export"), &why), qPrintable(why));
    expectPanelAgrees();
}

void JourneyClient::sameAfterRestart()
{
    expectPanelAgrees();
    QCOMPARE(m_gui.homeTileNames(), ReorderedRooms);
    QCOMPARE(m_gui.roomTiles().value(QStringLiteral("Living")), ReorderedLiving);
}

// The client's export, restored into an empty project, is the panel's.
void JourneyClient::restoreClientExport()
{
    QVERIFY(m_gui.homeTileNames().isEmpty());
    QString why;
    QVERIFY2(m_gui.openPrefsPage({QStringLiteral("Configuration"), QStringLiteral("Export/Import")}, &why), qPrintable(why));
    m_gui.answerFileDialog(written(clientExport()));
    QVERIFY(m_gui.clickEntry(QStringLiteral("Import")));
    // A restore loads the project anew and logs the user out.
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.homeTileNames().size() == ReorderedRooms.size(); }, 30000),
             "the restored rooms do not show");
    QVERIFY(m_gui.waitForInterface());
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
    expectShown(panelDatabase());
    QCOMPARE(m_gui.homeTileNames(), ReorderedRooms);
    QCOMPARE(m_gui.roomTiles().value(QStringLiteral("Living")), ReorderedLiving);
}

int main(int argc, char **argv)
{
    GuiWalk::Options options = JourneyRun::journeyOptions();
    // On a client computer: a build without the configuration-only mode,
    // which works on the panels it knows instead of the local project.
    options.beforeCore = [] {
        if (clientPhase())
            Info::getInstance()->setAppIdeOnlyMode(false);
    };
    // There no panel is chosen at a start: the walk begins where the
    // program waits for the user to choose one.
    options.startWhen = [](AppCore *core) {
        if (!clientPhase())
            return core->getAppGuiStatus() == NetMan::APP_GUI_STATUS_READY;
        return core->getAppGuiStatus() == NetMan::APP_GUI_STATUS_WAIT_FOR_NETMAN
            && core->getNetManSync() == AppCore::NETMAN_SYNC_WAIT_DEVICE_SELECTION;
    };
    const JourneyRun::Peers startPeers = [](const QString &shared, QString *why) {
        auto made = std::make_unique<PanelPeers>();
        if (!made->start(shared, why))
            return std::unique_ptr<QObject>();
        peers = made.get();
        return std::unique_ptr<QObject>(std::move(made));
    };
    // The panel is commissioned with the exported project, and paired.
    const auto commissionAndPair = [](const QString &dataRoot) {
        return peers && peers->startPanel(commissionedFile()) && writePairedPanel(dataRoot);
    };
    return JourneyRun::run<JourneyClient>(
        argc, argv,
        {{Configure, JourneyRun::FirstHome,
          {"addRooms", "renameRoom", "copyRoom", "deleteRoom", "addElements", "renameElement", "copyElement",
           "deleteElement", "exportConfiguration"}},
         {Client, JourneyRun::SecondHome,
          {"panelProjectShown", "noEditingOnClient", "reorderRoomsByDragging", "reorderElementsByDragging",
           "exportFromPanel"},
          commissionAndPair},
         {ClientRestarted, JourneyRun::SecondHome, {"sameAfterRestart"}},
         {Restore, JourneyRun::ThirdHome, {"restoreClientExport"}}},
        options, startPeers);
}

#include "tst_journey_client.moc"
