// Elements as an installer adds them on a first start: a room, then one
// element of every type the element wizard offers, each through the room
// page's + button. In KNX BAOS mode every function of an element gets a
// datapoint of its own: its datapoint type, its BAOS object indexes (the
// lowest free ones) and a name made of room, element and function. Then one
// element is renamed through its tile's menu, a switch and a sequence are
// copied there, one element is deleted, and the room is copied with all its
// elements, its thermo logic among them (whose tile offers no copy while
// the one thermo logic the product allows exists). After each step the
// room pages and the database file on disk show it; after a restart on the
// same folder they still do.
#include "AppCore.h"
#include "GuiMessages.h"
#include "JourneyCase.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "StoredProject.h"
#include "TestTime.h"

#include "persistent/objects/ps_object_element_t.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QtTest>

#include <algorithm>
#include <functional>

using database::persistent::objects::ps_object_element_t;

namespace {

const QString Room = QStringLiteral("Living room");
const QString RoomCopy = QStringLiteral("copy-Living room");

// Item flag bits that follow a datapoint's command and status.
constexpr int Cmd08 = 0x08;
constexpr int Cmd04 = 0x04;
constexpr int Sta20 = 0x20;
constexpr int Sta10 = 0x10;
constexpr int AddressBits = Cmd08 | Cmd04 | Sta20 | Sta10;

// One datapoint an element needs: the function it serves (for a thermo
// logic the parameter of its thermostat that names it), the function's
// label in the item name, its datapoint type and format, whether it has a
// command and a status address, and its flag bits.
struct Datapoint
{
    QString function;
    QString label;
    QString tag;
    QString format;
    bool command;
    bool status;
    int flags;
    QString thermoParameter;
};

Datapoint dp(const char *function, const char *label, const char *tag, const char *format, bool command, bool status)
{
    return {QLatin1String(function), QLatin1String(label), QLatin1String(tag), QLatin1String(format),
            command, status, status ? Sta20 : 0, QString()};
}

Datapoint thermo(const char *parameter, const char *function, const char *label, const char *tag, bool command, int flags)
{
    const char *format = QByteArray(tag) == "dtp_20" ? "102" : "001";
    return {QLatin1String(function), QLatin1String(label), QLatin1String(tag), QLatin1String(format),
            command, true, flags, QLatin1String(parameter)};
}

// An element of the wizard's type list as the wizard makes it with its
// defaults, and the datapoints that its functions get.
struct ElementType
{
    QString label;
    QString name;
    int type;
    bool knxScene;
    QList<Datapoint> datapoints;
};

const QList<ElementType> &elementTypes()
{
    static const QList<ElementType> types{
        {"On/off", "Lamp", 0, false, {dp("onoff", "On/Off", "dtp_1", "001", true, true)}},
        {"Forced guidance", "Guidance", 21, false, {dp("onoffauto", "Forced guidance", "dtp_2", "001", true, true)}},
        {"Dimmer", "Spot.1", 1, false,
         {dp("onoff", "On/Off", "dtp_1", "001", true, true), dp("dimming", "Dimming", "dtp_5", "001", true, true)}},
        {"Shutter up/down", "Shutter", 3, false,
         {dp("updown", "Up/Down", "dtp_1", "008", true, true),
          dp("updown_step", "Up/Down step", "dtp_1", "007", true, false)}},
        {"Shutter percent", "Awning", 4, false,
         {dp("updown", "Up/Down", "dtp_1", "008", true, true),
          dp("updown_step", "Up/Down step", "dtp_1", "007", true, false),
          dp("position", "Position", "dtp_5", "001", true, true)}},
        // With position and lamellae sliders, without lamellae steps.
        {"Venetian blinds", "Blinds", 9, false,
         {dp("updown", "Up/Down", "dtp_1", "008", true, true),
          dp("updown_step", "Up/Down step", "dtp_1", "007", true, false),
          dp("position", "Position", "dtp_5", "001", true, true),
          dp("lam_position", "Inclination", "dtp_5", "001", true, true)}},
        // Separate red, green and blue, interpreted, with dimming.
        {"RGB(W)", "Strip", 2, false,
         {dp("onoff", "On/Off", "dtp_1", "001", true, true), dp("color_red", "Colour red", "dtp_5", "001", true, true),
          dp("color_green", "Colour green", "dtp_5", "001", true, true),
          dp("color_blue", "Colour blue", "dtp_5", "001", true, true),
          dp("dimming", "Dimming", "dtp_5", "001", true, true)}},
        {"Tunable white", "White", 20, false,
         {dp("onoff", "On/Off", "dtp_1", "001", true, true), dp("dimming", "Dimming", "dtp_5", "001", true, true),
          dp("white_tune", "Colour temperature", "dtp_7", "600", true, true)}},
        // Operation mode type 2, a shared setpoint, the calculated setpoint
        // and the heating status.
        {"Thermostat", "Thermostat", 5, false,
         {dp("temperature", "Temperature", "dtp_9", "001", false, true),
          dp("setpoint_calc", "Setpoint calc.", "dtp_9", "001", false, true),
          dp("setpoint_shared", "Setpoint", "dtp_9", "001", true, true),
          dp("operation_mode", "Operation mode", "dtp_20", "102", true, true),
          dp("heating_onoff", "Heating on/off", "dtp_1", "", false, true)}},
        // Operation mode type 2, heating only.
        {"Thermostat logic", "Heating", 17, false,
         {thermo("idactual", "virtual_temperature", "Temperature", "dtp_9", false, Sta20),
          thermo("idoutput", "virtual_idoutput", "Output", "dtp_1", true, Cmd04 | Sta20),
          thermo("idhvac", "virtual_idhvac", "Operation mode", "dtp_20", true, Cmd08 | Sta10),
          thermo("idsetpoint", "virtual_idsetpoint", "Setpoint", "dtp_9", true, Cmd08 | Sta10)}},
        {"Sequence", "Evening", 8, false, {}},
        {"KNX scene", "Cinema", 8, true, {dp("knxscenario", "KNX scene", "dtp_18", "001", true, false)}},
        {"Custom slider", "Fan", 7, false, {dp("value", "Value", "dtp_5", "001", true, true)}},
        // With volume and previous/next, without track details.
        {"Music", "Radio", 6, false,
         {dp("playpause", "Play/Pause", "dtp_1", "", true, true), dp("next", "Next track", "dtp_1", "", true, false),
          dp("previous", "Previous track", "dtp_1", "", true, false),
          dp("volume", "Volume", "dtp_5", "001", true, true)}},
        // Counter pulses chosen as its datapoint type.
        {"Command button", "Bell", 13, false, {dp("value", "Value", "dtp_5", "010", true, false)}},
        {"Placeholder", "Gap", 18, false, {}},
    };
    return types;
}

const ElementType *typeNamed(const QString &name)
{
    for (const ElementType &type : elementTypes()) {
        if (type.name == name)
            return &type;
    }
    return nullptr;
}

QJsonObject storedItems()
{
    return StoredProject::at(QStringLiteral("items/objects_list")).toObject();
}

QJsonObject storedThermostat(const QString &key)
{
    return StoredProject::at(QStringLiteral("thermo/objects_list/") + key).toObject();
}

QJsonObject storedScenario(const QString &key)
{
    return StoredProject::at(QStringLiteral("scenary/objects_list/") + key).toObject();
}

// The BAOS object index of an address text, 0 when it is none.
int objectIndex(const QString &address)
{
    bool ok = false;
    const int index = address.toInt(&ok);
    return ok && index >= 1 && index <= 1000 && QString::number(index) == address ? index : 0;
}

QSet<int> indexesInUse(const QJsonObject &items)
{
    QSet<int> used;
    for (const QJsonValue &item : items) {
        for (const char *field : {"command", "status"}) {
            if (const int index = objectIndex(item.toObject().value(QLatin1String(field)).toString()))
                used.insert(index);
        }
    }
    return used;
}

// The item keys an element's datapoints have: its function map's, or for a
// thermo logic those its thermostat names.
QStringList datapointKeys(const QJsonObject &element)
{
    QStringList keys;
    if (element.value(QStringLiteral("type")).toInt() == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        const QJsonObject part = storedThermostat(element.value(QStringLiteral("thermo_id")).toString())
                                     .value(QStringLiteral("thermo")).toObject();
        keys << part.value(QStringLiteral("idactual")).toString();
        for (const QJsonValue &key : part.value(QStringLiteral("items")).toObject())
            keys << key.toString();
    } else {
        for (const QJsonValue &key : element.value(QStringLiteral("function_map")).toObject())
            keys << key.toString();
    }
    keys.removeAll(QString());
    return keys;
}

} // namespace

class JourneyElements : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyElements(AppCore *core)
        : JourneyCase(core)
    {
    }

    using Step = std::function<bool(JourneyDriver &, QString *)>;

private slots:
    void cleanupTestCase();

    void addRoom();
    void wizardOffersEveryType();
    void addElements_data();
    void addElements();
    void renameElement();
    void copyElements_data();
    void copyElements();
    void thermoLogicCopyHiddenAtItsLimit();
    void deleteElement();
    void copyRoom();
    void handOver();

    void elementsAfterRestart();

private:
    // The element tiles of a room's page, and the names of the stored
    // room's element list, in order.
    QStringList roomTiles(const QString &room);
    QStringList storedRoomList(const QString &room) const;
    void expectRoom(const QString &room);
    // The datapoints of a stored element, checked against what its type
    // needs, and the object indexes its new datapoints took: the lowest
    // free beside `itemsBefore`, in item key order, command before status.
    void expectDatapoints(const QString &key, const QList<Datapoint> &expected, const QString &room,
                          const QString &elementName);
    void expectLowestFreeIndexes(const QJsonObject &itemsBefore, const QStringList &newKeys);
    // The new datapoints' object indexes are distinct and none was in use.
    void expectFreeIndexes(const QJsonObject &itemsBefore, const QStringList &newKeys);
    // Whether the tile's menu shows the button; the menu is closed again.
    bool menuOffers(QQuickItem *tile, const char *button, QString *why);
    // The key of the element of that name (in that room, when given).
    QString elementKey(const QString &name, const QString &room = QString()) const;
    const ElementType *typeOf(const QString &name) const;

    // The element names of each room, in the order of its page.
    QMap<QString, QStringList> m_rooms;
    // The type table's name of each element.
    QMap<QString, QString> m_types;
};

Q_DECLARE_METATYPE(JourneyElements::Step)

// Neither a refused datapoint nor a copy that could not be made is left
// in the program's log.
void JourneyElements::cleanupTestCase()
{
    if (JourneyRun::currentPhase() == QLatin1String("first start")) {
        const QString log = StoredProject::logText();
        for (const char *complaint : {"Elements not cointains a correct room!", "Unable to apply", "Failed to copy element",
                                      "free BAOS index values"})
            QVERIFY2(!log.contains(QLatin1String(complaint)), complaint);
    }
    GuiMessages::uninstall();
}

QString JourneyElements::elementKey(const QString &name, const QString &room) const
{
    QStringList keys = StoredProject::elementsNamed(name);
    if (!room.isEmpty()) {
        const QJsonValue roomKey(elementKey(room));
        keys.erase(std::remove_if(keys.begin(), keys.end(),
                                  [&](const QString &key) {
                                      return !StoredProject::element(key).value(QStringLiteral("rooms")).toArray().contains(roomKey);
                                  }),
                   keys.end());
    }
    return keys.size() == 1 ? keys.first() : QString();
}

const ElementType *JourneyElements::typeOf(const QString &name) const
{
    return typeNamed(m_types.value(name));
}

QStringList JourneyElements::roomTiles(const QString &room)
{
    QObject *page = m_gui.currentRuntimePage();
    if (!page || page->property("pageTitle").toString() != room)
        return {QStringLiteral("(not on the room page)")};
    return m_gui.tileNames(page).mid(1);
}

QStringList JourneyElements::storedRoomList(const QString &room) const
{
    QStringList names;
    const QJsonArray list = StoredProject::element(elementKey(room)).value(QStringLiteral("element_list")).toArray();
    for (const QJsonValue &key : list)
        names << StoredProject::element(key.toString()).value(QStringLiteral("name")).toString();
    return names;
}

void JourneyElements::expectRoom(const QString &room)
{
    const QStringList names = m_rooms.value(room);
    QString why;
    QVERIFY2(m_gui.waitPrefsGone(), "the preferences stay over the window");
    QVERIFY2(m_gui.gotoRoomByTile(room, &why), qPrintable(why));
    QTRY_COMPARE_WITH_TIMEOUT(roomTiles(room), names, 10000);
    QVERIFY2(StoredProject::waitFor([&] { return storedRoomList(room) == names; }),
             qPrintable(QStringLiteral("stored room list: ") + storedRoomList(room).join(QStringLiteral(", "))));
    for (const QString &name : names) {
        const QJsonObject element = StoredProject::element(elementKey(name, room));
        QVERIFY2(!element.isEmpty(), qPrintable(name));
        QCOMPARE(element.value(QStringLiteral("rooms")).toArray(), QJsonArray{elementKey(room)});
    }
}

void JourneyElements::expectDatapoints(const QString &key, const QList<Datapoint> &expected, const QString &room,
                                       const QString &elementName)
{
    const QJsonObject element = StoredProject::element(key);
    const QJsonObject items = storedItems();
    const bool logic = element.value(QStringLiteral("type")).toInt() == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC;
    const QJsonObject functions = element.value(QStringLiteral("function_map")).toObject();
    const QJsonObject part = storedThermostat(element.value(QStringLiteral("thermo_id")).toString())
                                 .value(QStringLiteral("thermo")).toObject();
    QStringList bound;
    for (const Datapoint &point : expected)
        bound << point.function;
    if (!logic) {
        std::sort(bound.begin(), bound.end());
        QCOMPARE(functions.keys(), bound);
    } else {
        // A thermo logic's datapoints are named by its thermostat.
        QVERIFY2(functions.isEmpty(), "a thermo logic binds its datapoints in its function map");
        QCOMPARE(datapointKeys(element).size(), expected.size());
    }
    const QString itemPrefix = QString(room).replace(QLatin1Char('.'), QLatin1Char('_')) + QLatin1Char('.')
        + QString(elementName).replace(QLatin1Char('.'), QLatin1Char('_')) + QStringLiteral(" - ");
    for (const Datapoint &point : expected) {
        QString itemKey;
        if (!logic)
            itemKey = functions.value(point.function).toString();
        else if (point.thermoParameter == QLatin1String("idactual"))
            itemKey = part.value(QStringLiteral("idactual")).toString();
        else
            itemKey = part.value(QStringLiteral("items")).toObject().value(point.thermoParameter).toString();
        const QJsonObject item = items.value(itemKey).toObject();
        const QString what = elementName + QLatin1Char('/') + point.function;
        QVERIFY2(!itemKey.isEmpty() && !item.isEmpty(), qPrintable(what + QStringLiteral(": no datapoint stored")));
        QCOMPARE(item.value(QStringLiteral("name")).toString(), itemPrefix + point.label);
        QCOMPARE(item.value(QStringLiteral("type")).toString(), point.tag);
        QCOMPARE(item.value(QStringLiteral("typeformat")).toString(), point.format);
        const QString command = item.value(QStringLiteral("command")).toString();
        const QString status = item.value(QStringLiteral("status")).toString();
        QVERIFY2(point.command ? objectIndex(command) > 0 : command.isEmpty(), qPrintable(what + QStringLiteral(" command ") + command));
        QVERIFY2(point.status ? objectIndex(status) > 0 : status.isEmpty(), qPrintable(what + QStringLiteral(" status ") + status));
        QCOMPARE(item.value(QStringLiteral("feedback")).toString(), status.isEmpty() ? command : status);
        QCOMPARE(item.value(QStringLiteral("flags")).toInt() & AddressBits, point.flags);
    }
}

void JourneyElements::expectLowestFreeIndexes(const QJsonObject &itemsBefore, const QStringList &newKeys)
{
    const QJsonObject items = storedItems();
    // Item keys in the order of their texts, command before status.
    QStringList keys = newKeys;
    std::sort(keys.begin(), keys.end());
    QList<int> taken;
    for (const QString &key : keys) {
        QVERIFY2(!itemsBefore.contains(key), qPrintable(QStringLiteral("datapoint %1 is not new").arg(key)));
        for (const char *field : {"command", "status"}) {
            if (const int index = objectIndex(items.value(key).toObject().value(QLatin1String(field)).toString()))
                taken << index;
        }
    }
    const QSet<int> used = indexesInUse(itemsBefore);
    QList<int> lowest;
    for (int index = 1; lowest.size() < taken.size() && index <= 1000; ++index) {
        if (!used.contains(index))
            lowest << index;
    }
    QCOMPARE(taken, lowest);
}

void JourneyElements::expectFreeIndexes(const QJsonObject &itemsBefore, const QStringList &newKeys)
{
    const QJsonObject items = storedItems();
    const QSet<int> used = indexesInUse(itemsBefore);
    QSet<int> taken;
    for (const QString &key : newKeys) {
        QVERIFY2(!itemsBefore.contains(key), qPrintable(QStringLiteral("datapoint %1 is not new").arg(key)));
        for (const char *field : {"command", "status"}) {
            const int index = objectIndex(items.value(key).toObject().value(QLatin1String(field)).toString());
            if (!index)
                continue;
            QVERIFY2(!used.contains(index) && !taken.contains(index),
                     qPrintable(QStringLiteral("datapoint %1 takes object index %2 twice").arg(key).arg(index)));
            taken.insert(index);
        }
    }
}

bool JourneyElements::menuOffers(QQuickItem *tile, const char *button, QString *why)
{
    if (!m_gui.waitTileStill(tile, why))
        return false;
    QTest::mouseClick(m_gui.window(), Qt::RightButton, Qt::NoModifier,
                      tile->mapToScene(QPointF(tile->width() / 2, 8)).toPoint());
    QPointer<QQuickItem> close;
    if (!JourneyDriver::waitUntil([&] {
            close = tile->findChild<QQuickItem *>(QStringLiteral("contextMenuClose"));
            return close && close->isVisible();
        })) {
        if (why)
            *why = QStringLiteral("the tile's menu does not open");
        return false;
    }
    // The menu is complete once it has faded in.
    if (!JourneyDriver::waitUntil([&] { return GuiDriver::isOpaqueOnScreen(close); }, 5000)) {
        if (why)
            *why = QStringLiteral("the tile's menu does not fade in");
        return false;
    }
    const QQuickItem *found = tile->findChild<QQuickItem *>(QLatin1String(button));
    const bool offered = found && found->isVisible();
    m_gui.clickItem(close);
    JourneyDriver::waitUntil([&] { return !close || !close->isVisible(); }, 3000);
    return offered;
}

void JourneyElements::addRoom()
{
    QVERIFY(m_gui.gotoHome());
    QVERIFY2(m_gui.clickAdd(QStringLiteral("Add room")), "the + button of the home page opens no room wizard");
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), Room));
    QVERIFY(m_gui.clickSave());
    QVERIFY2(m_gui.waitPrefsClosed(), "the room wizard stays open after its save");
    QVERIFY(StoredProject::waitFor([&] { return StoredProject::rooms() == QStringList{elementKey(Room)}; }));
    m_rooms.insert(Room, {});
    expectRoom(Room);
}

// The type list of the wizard holds the types of the table below, in its
// order: a type the wizard offers is not left out.
void JourneyElements::wizardOffersEveryType()
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    QVERIFY2(m_gui.clickAdd(QStringLiteral("Add Element")), "the + button of a room page opens no element wizard");
    QVERIFY2(m_gui.openEntry(QStringLiteral("Type"), &why), qPrintable(why));
    QStringList labels;
    for (const ElementType &type : elementTypes())
        labels << type.label;
    QCOMPARE(m_gui.rowTitles().split(QStringLiteral(", ")), labels);
}

void JourneyElements::addElements_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Step>("parameters");

    const auto commandButton = [](JourneyDriver &gui, QString *why) {
        return gui.openEntry(QStringLiteral("Parameter"), why) && gui.openEntry(QStringLiteral("Datapoint type"), why)
            && gui.chooseEntry(QStringLiteral("DPT5.010 counter pulses"), why)
            && gui.typeIntoEntry(QStringLiteral("Value when pressed"), QStringLiteral("200")) && gui.goBack();
    };
    for (const ElementType &type : elementTypes()) {
        QTest::newRow(qPrintable(type.label)) << type.name
                                              << (type.type == ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON ? Step(commandButton)
                                                                                                                 : Step());
    }
}

void JourneyElements::addElements()
{
    QFETCH(QString, name);
    QFETCH(Step, parameters);
    const ElementType *type = typeNamed(name);
    QVERIFY(type);

    const QJsonObject itemsBefore = storedItems();
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    QVERIFY2(m_gui.clickAdd(QStringLiteral("Add Element")), "the + button of a room page opens no element wizard");
    QVERIFY2(m_gui.openEntry(QStringLiteral("Type"), &why), qPrintable(why));
    QVERIFY2(m_gui.chooseEntry(type->label, &why), qPrintable(why));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), name));
    if (parameters)
        QVERIFY2(parameters(m_gui, &why), qPrintable(QStringLiteral("parameters: ") + why));
    QVERIFY(m_gui.clickSave());
    QVERIFY2(m_gui.waitPrefsClosed(), qPrintable(QStringLiteral("the wizard stays open: ") + m_gui.boxText(m_gui.openBox())));

    m_rooms[Room] << name;
    m_types.insert(name, name);
    expectRoom(Room);
    const QString key = elementKey(name);
    const QJsonObject stored = StoredProject::element(key);
    QCOMPARE(stored.value(QStringLiteral("type")).toInt(), type->type);
    if (type->type == ps_object_element_t::ELEMENT_TYPE_SCENARIO)
        QCOMPARE((stored.value(QStringLiteral("flags")).toInt() & 0x80000000) != 0, type->knxScene);
    expectDatapoints(key, type->datapoints, Room, name);
    if (QTest::currentTestFailed())
        return;
    expectLowestFreeIndexes(itemsBefore, datapointKeys(stored));
    if (type->type == ps_object_element_t::ELEMENT_TYPE_SCENARIO && !type->knxScene) {
        const QJsonObject scenario = storedScenario(stored.value(QStringLiteral("scenario_id")).toString());
        QCOMPARE(scenario.value(QStringLiteral("name")).toString(), name);
        QVERIFY(scenario.value(QStringLiteral("enabled")).toBool());
    }
    if (type->type == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
        const QJsonObject thermostat = storedThermostat(stored.value(QStringLiteral("thermo_id")).toString());
        QCOMPARE(thermostat.value(QStringLiteral("name")).toString(), name);
        QVERIFY(thermostat.value(QStringLiteral("thermo_enabled")).toBool());
    }
}

// A new name through the tile's settings: the element and its datapoints
// take it, the datapoints keep their keys and object indexes.
void JourneyElements::renameElement()
{
    const QString key = elementKey(QStringLiteral("Lamp"));
    const QJsonObject before = storedItems();
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Lamp"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuSetting", &why), qPrintable(why));
    QVERIFY(JourneyDriver::waitUntil([&] { return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("Lamp"); }));
    QVERIFY(m_gui.waitForStackIdle());
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), QStringLiteral("Desk lamp")));
    QVERIFY(m_gui.clickSave());
    QVERIFY(m_gui.waitPrefsClosed());

    QStringList &names = m_rooms[Room];
    names.replace(names.indexOf(QStringLiteral("Lamp")), QStringLiteral("Desk lamp"));
    m_types.insert(QStringLiteral("Desk lamp"), m_types.take(QStringLiteral("Lamp")));
    expectRoom(Room);
    QCOMPARE(elementKey(QStringLiteral("Desk lamp")), key);
    expectDatapoints(key, typeOf(QStringLiteral("Desk lamp"))->datapoints, Room, QStringLiteral("Desk lamp"));
    const QJsonObject after = storedItems();
    QCOMPARE(after.keys(), before.keys());
    for (const QString &itemKey : after.keys()) {
        for (const char *field : {"command", "status"})
            QCOMPARE(after.value(itemKey).toObject().value(QLatin1String(field)),
                     before.value(itemKey).toObject().value(QLatin1String(field)));
    }
}

void JourneyElements::copyElements_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("a switch") << "Desk lamp";
    QTest::newRow("a sequence") << "Evening";
}

// A copy through the tile's menu: "copy-" and the name, at the end of the
// origin's room, with datapoints or a scenario of its own; the origin
// keeps its own.
void JourneyElements::copyElements()
{
    QFETCH(QString, name);
    const ElementType *type = typeOf(name);
    QVERIFY(type);
    const QString copyName = QStringLiteral("copy-") + name;
    const QString originKey = elementKey(name);
    const QJsonObject origin = StoredProject::element(originKey);
    const QJsonObject itemsBefore = storedItems();
    const QJsonObject scenariosBefore = StoredProject::at(QStringLiteral("scenary/objects_list")).toObject();

    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), name);
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuCopy", &why), qPrintable(why));

    QStringList &names = m_rooms[Room];
    names.append(copyName);
    m_types.insert(copyName, m_types.value(name));
    expectRoom(Room);
    const QString key = elementKey(copyName);
    QVERIFY(key != originKey);
    const QJsonObject copy = StoredProject::element(key);
    QCOMPARE(copy.value(QStringLiteral("type")), origin.value(QStringLiteral("type")));
    QCOMPARE(copy.value(QStringLiteral("flags")), origin.value(QStringLiteral("flags")));
    expectDatapoints(key, type->datapoints, Room, copyName);
    if (QTest::currentTestFailed())
        return;
    expectLowestFreeIndexes(itemsBefore, datapointKeys(copy));
    // The origin and what belongs to it stay as they were.
    QCOMPARE(StoredProject::element(originKey), origin);
    for (const QString &itemKey : itemsBefore.keys())
        QCOMPARE(storedItems().value(itemKey), itemsBefore.value(itemKey));
    const QJsonObject scenarios = StoredProject::at(QStringLiteral("scenary/objects_list")).toObject();
    for (const QString &scenarioKey : scenariosBefore.keys())
        QCOMPARE(scenarios.value(scenarioKey), scenariosBefore.value(scenarioKey));
    if (type->type == ps_object_element_t::ELEMENT_TYPE_SCENARIO) {
        const QString id = copy.value(QStringLiteral("scenario_id")).toString();
        QVERIFY2(!scenariosBefore.contains(id), qPrintable(QStringLiteral("the copy runs the scenario ") + id));
        const QJsonObject scenario = scenarios.value(id).toObject();
        QCOMPARE(scenario.value(QStringLiteral("name")).toString(), copyName);
        const QJsonObject originScenario = scenariosBefore.value(origin.value(QStringLiteral("scenario_id")).toString()).toObject();
        QCOMPARE(scenario.value(QStringLiteral("objects_list")), originScenario.value(QStringLiteral("objects_list")));
    }
}

// One thermo logic is all the product allows: its tile offers no copy.
void JourneyElements::thermoLogicCopyHiddenAtItsLimit()
{
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    QObject *page = m_gui.currentRuntimePage();
    QVERIFY2(!menuOffers(m_gui.tileNamed(page, QStringLiteral("Heating")), "contextMenuCopy", &why),
             "the thermo logic's tile offers a copy beyond the limit");
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(menuOffers(m_gui.tileNamed(page, QStringLiteral("Thermostat")), "contextMenuCopy", &why), qPrintable(why));
}

// A deleted element leaves the room page, the file, and takes its
// datapoints with it.
void JourneyElements::deleteElement()
{
    const QString key = elementKey(QStringLiteral("Radio"));
    const QStringList datapoints = datapointKeys(StoredProject::element(key));
    QCOMPARE(datapoints.size(), typeOf(QStringLiteral("Radio"))->datapoints.size());
    QString why;
    QVERIFY2(m_gui.gotoRoomByTile(Room, &why), qPrintable(why));
    QQuickItem *tile = m_gui.tileNamed(m_gui.currentRuntimePage(), QStringLiteral("Radio"));
    QVERIFY2(m_gui.tileMenu(tile, "contextMenuDelete", &why), qPrintable(why));

    m_rooms[Room].removeAll(QStringLiteral("Radio"));
    expectRoom(Room);
    QVERIFY(StoredProject::waitFor([&] { return StoredProject::element(key).isEmpty(); }));
    const QJsonObject items = storedItems();
    for (const QString &item : datapoints)
        QVERIFY2(!items.contains(item), qPrintable(QStringLiteral("datapoint %1 stays").arg(item)));
}

// The room's copy through its tile's menu: every element copied into it in
// order, sequences and the thermo logic with a scenario and a thermostat of
// their own, every element with datapoints of its own named after the new
// room.
void JourneyElements::copyRoom()
{
    const QJsonObject itemsBefore = storedItems();
    const QJsonObject elementsBefore = StoredProject::at(QStringLiteral("elements/objects_list")).toObject();
    const QJsonObject scenariosBefore = StoredProject::at(QStringLiteral("scenary/objects_list")).toObject();
    const QJsonObject thermostatsBefore = StoredProject::at(QStringLiteral("thermo/objects_list")).toObject();
    QVERIFY(m_gui.gotoHome());
    QString why;
    QVERIFY2(m_gui.tileMenu(m_gui.tileNamed(m_gui.currentRuntimePage(), Room), "contextMenuCopy", &why), qPrintable(why));

    QStringList copies;
    for (const QString &name : m_rooms.value(Room)) {
        copies << QStringLiteral("copy-") + name;
        m_types.insert(copies.last(), m_types.value(name));
    }
    m_rooms.insert(RoomCopy, copies);
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), (QStringList{Room, RoomCopy}), 30000);
    QVERIFY(StoredProject::waitFor([&] { return storedRoomList(RoomCopy) == copies; }, 60000));
    expectRoom(RoomCopy);
    expectRoom(Room);

    QJsonObject itemsSoFar = itemsBefore;
    const QJsonObject items = storedItems();
    for (const QString &name : copies) {
        const QString key = elementKey(name, RoomCopy);
        QVERIFY2(!key.isEmpty(), qPrintable(name));
        const QJsonObject copy = StoredProject::element(key);
        expectDatapoints(key, typeOf(name)->datapoints, RoomCopy, name);
        if (QTest::currentTestFailed())
            return;
        const QStringList datapoints = datapointKeys(copy);
        // The pool hands out freed indexes as the deletions reach it: the
        // copies' indexes are free ones, not necessarily the lowest.
        expectFreeIndexes(itemsSoFar, datapoints);
        for (const QString &item : datapoints)
            itemsSoFar.insert(item, items.value(item));
        if (!copy.value(QStringLiteral("scenario_id")).toString().isEmpty()) {
            const QString id = copy.value(QStringLiteral("scenario_id")).toString();
            QVERIFY2(!scenariosBefore.contains(id), qPrintable(name + QStringLiteral(" runs the scenario ") + id));
            QCOMPARE(storedScenario(id).value(QStringLiteral("name")).toString(), name);
        }
        if (copy.value(QStringLiteral("type")).toInt() == ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC) {
            const QString id = copy.value(QStringLiteral("thermo_id")).toString();
            QVERIFY2(!thermostatsBefore.contains(id), qPrintable(name + QStringLiteral(" runs the thermostat ") + id));
            QCOMPARE(storedThermostat(id).value(QStringLiteral("name")).toString(), name);
        }
    }
    // The origins stay as they were.
    const QJsonObject elements = StoredProject::at(QStringLiteral("elements/objects_list")).toObject();
    for (const QString &key : elementsBefore.keys())
        QCOMPARE(elements.value(key), elementsBefore.value(key));
    for (const QString &key : itemsBefore.keys())
        QCOMPARE(items.value(key), itemsBefore.value(key));
    for (const QString &key : thermostatsBefore.keys())
        QCOMPARE(StoredProject::at(QStringLiteral("thermo/objects_list")).toObject().value(key), thermostatsBefore.value(key));
}

// What a restart must show again: the room pages' tiles and the stored
// elements, datapoints, thermostats and scenarios.
void JourneyElements::handOver()
{
    QJsonObject digest;
    QJsonObject rooms;
    for (auto it = m_rooms.cbegin(); it != m_rooms.cend(); ++it)
        rooms.insert(it.key(), QJsonArray::fromStringList(it.value()));
    digest.insert(QStringLiteral("rooms"), rooms);
    for (const char *section : {"elements", "items", "thermo", "scenary"})
        digest.insert(QLatin1String(section), StoredProject::at(QLatin1String(section) + QStringLiteral("/objects_list")));
    QSaveFile file(JourneyRun::sharedFolder() + QStringLiteral("/elements.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(digest).toJson());
    QVERIFY(file.commit());
}

void JourneyElements::elementsAfterRestart()
{
    QFile file(JourneyRun::sharedFolder() + QStringLiteral("/elements.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject digest = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject rooms = digest.value(QStringLiteral("rooms")).toObject();
    for (auto it = rooms.constBegin(); it != rooms.constEnd(); ++it) {
        QStringList names;
        for (const QJsonValue &name : it.value().toArray())
            names << name.toString();
        m_rooms.insert(it.key(), names);
    }
    QCOMPARE(m_rooms.keys(), (QStringList{Room, RoomCopy}));
    QVERIFY(m_gui.gotoHome());
    QTRY_COMPARE_WITH_TIMEOUT(m_gui.homeTileNames(), (QStringList{Room, RoomCopy}), 10000);
    expectRoom(Room);
    expectRoom(RoomCopy);
    for (const char *section : {"elements", "items", "thermo", "scenary"}) {
        const QJsonValue stored = StoredProject::at(QLatin1String(section) + QStringLiteral("/objects_list"));
        QVERIFY2(stored == digest.value(QLatin1String(section)), section);
    }
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyElements>(
        argc, argv,
        {{QStringLiteral("first start"), JourneyRun::FirstHome,
          {"addRoom", "wizardOffersEveryType", "addElements", "renameElement", "copyElements",
           "thermoLogicCopyHiddenAtItsLimit", "deleteElement", "copyRoom", "handOver"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"elementsAfterRestart"}}});
}

#include "tst_journey_elements.moc"
