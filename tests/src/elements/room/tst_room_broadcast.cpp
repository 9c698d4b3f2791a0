// The room broadcast against a real panel database on the network thread:
// a local project with a room of mixed lights, shutters, music and
// thermostats answers its own requests. What a room has, its status, the
// items every room-wide command and the season reach, and what the lock,
// the user's permissions and the element changes do to them.

#include "DbMan.h"
#include "ElementStore.h"
#include "Info.h"
#include "ItemStore.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "ProjectBuilder.h"
#include "RoomBroadcast.h"
#include "StoreBench.h"
#include "Theme.h"
#include "ThermoStore.h"

#include "database_t.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/ps_object_element_t.h"
#include "realtime/dbs/rt_thermo_t.h"
#include "realtime/objects/rt_object_thermo_t.h"
#include "realtime/objects/rt_object_thermostat_t.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_room;

namespace {

using Sent = QMap<QString, QString>; // item key -> value sent

constexpr int Default = ps_object_element_t::DEFAULT_FLAGS;
constexpr int NoMainFunction = 1 << 5;
constexpr int LockUi = 1 << 6;
constexpr int Invert = int(1u << 31);
constexpr int SeasonInvert = 1 << 30;
constexpr int ThermoLogicSeason = 1 << 28;
constexpr int ThermostatNoSeason = 1 << 20;
constexpr int ThermoLogicNoSeason = 1 << 27;

enum Type {
    OnOff = ps_object_element_t::ELEMENT_TYPE_ONOFF,
    Dimmer = ps_object_element_t::ELEMENT_TYPE_DIMMER,
    Rgb = ps_object_element_t::ELEMENT_TYPE_RGB,
    Shutter = ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN,
    ShutterPercent = ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT,
    Thermostat = ps_object_element_t::ELEMENT_TYPE_THERMOSTAT,
    Music = ps_object_element_t::ELEMENT_TYPE_MUSIC,
    Raffstore = ps_object_element_t::ELEMENT_TYPE_RAFFSTORE,
    ThermoLogic = ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC,
    TunableWhite = ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE
};

// The fixture. Room 1 "Living":
//   10 on/off light, inverted (its "1" is off)   11 dimmer
//   12 RGB light                                  13 tunable white
//   14 on/off light taking no part (bit 5)        15 on/off element as a shutter (own type 17)
//   16 shutter                                    17 venetian blind
//   18 shutter percent of own type 1 (no part)    19 music
//   20 music, inverted (its "1" is paused)        21 thermostat 21.5 degrees
//   22 thermostat 22.5 degrees, season inverted   23 dimmer locked by its lock item ("0")
//   24 dimmer that user 5 may only view, on
// Room 2 "Office":
//   30 dimmer without an on/off item             31 on/off light placed in rooms 2 and 1
//   32 thermo logic (thermostat 1, 20.0 degrees, takes the season)
//   33 thermostat that keeps its season (bit 20), temperature unreadable
//   34 thermo logic whose season switch is off (bit 27), reporting -300 degrees
// Room 3 "Studio": 40 music. Room 4 "Empty": nothing.
std::unique_ptr<ProjectBuilder> fixture()
{
    auto b = std::make_unique<ProjectBuilder>();
    b->addRoom(QStringLiteral("1"), QStringLiteral("Living"), QStringLiteral("living.jpg"));
    b->addRoom(QStringLiteral("2"), QStringLiteral("Office"), QStringLiteral("office.jpg"));
    b->addRoom(QStringLiteral("3"), QStringLiteral("Studio"), QStringLiteral("#ff86a6f1"));
    b->addRoom(QStringLiteral("4"), QStringLiteral("Empty"), QStringLiteral("bath.jpg"));
    const auto add = [&](const char *key, int type, const char *room, const char *name, int flags,
                         const QVariantMap &properties = {}) {
        b->addElement(QLatin1String(key), type, QLatin1String(room), QLatin1String(name), flags, properties);
    };
    const auto bind = [&](const char *key, const char *function, const char *value) {
        b->bind(QLatin1String(key), QLatin1String(function), QLatin1String(value));
    };
    const QVariantMap light{{QStringLiteral("element_type"), 1}};
    add("10", OnOff, "1", "Ceiling", Default | Invert, light);
    bind("10", "onoff", "1");
    add("11", Dimmer, "1", "Reading", Default);
    bind("11", "onoff", "0");
    bind("11", "dimming", "0");
    add("12", Rgb, "1", "Strip", Default);
    bind("12", "onoff", "0");
    bind("12", "color_red", "0");
    add("13", TunableWhite, "1", "Spots", Default);
    bind("13", "onoff", "0");
    bind("13", "white_tune", "3000");
    add("14", OnOff, "1", "Socket", Default | NoMainFunction, light);
    bind("14", "onoff", "0");
    add("15", OnOff, "1", "Awning", Default, {{QStringLiteral("element_type"), 17}});
    bind("15", "onoff", "0");
    add("16", Shutter, "1", "Window", Default);
    bind("16", "updown", "0");
    bind("16", "updown_step", "0");
    add("17", Raffstore, "1", "Blind", Default);
    bind("17", "updown", "0");
    bind("17", "updown_step", "0");
    bind("17", "lam_updown_step", "0");
    add("18", ShutterPercent, "1", "Skylight", Default, {{QStringLiteral("element_type"), 1}});
    bind("18", "updown", "0");
    add("19", Music, "1", "Radio", Default);
    bind("19", "playpause", "0");
    add("20", Music, "1", "Player", Default | Invert);
    bind("20", "playpause", "1");
    add("21", Thermostat, "1", "Climate", Default);
    bind("21", "temperature", "21.5");
    bind("21", "wintersummer", "1");
    add("22", Thermostat, "1", "Floor", Default | SeasonInvert, {{QStringLiteral("auth"), QVariantMap{{QStringLiteral("5"), 1}}}});
    bind("22", "temperature", "22.5");
    bind("22", "wintersummer", "0");
    add("23", Dimmer, "1", "Locked", Default | LockUi);
    bind("23", "onoff", "0");
    bind("23", "lock_ui", "0");
    add("24", Dimmer, "1", "Guest", Default, {{QStringLiteral("auth"), QVariantMap{{QStringLiteral("5"), 1}}}});
    bind("24", "onoff", "1");

    add("30", Dimmer, "2", "Desk", Default);
    bind("30", "dimming", "0");
    add("31", OnOff, "2", "Hall", Default, light);
    bind("31", "onoff", "0");
    b->element(QStringLiteral("31"))->setRooms({QStringLiteral("2"), QStringLiteral("1")});
    add("32", ThermoLogic, "2", "Heating", Default | ThermoLogicSeason);
    b->thermostat(QStringLiteral("32"));
    b->setThermostatState(QStringLiteral("1"),
                          {{QStringLiteral("thermo"), QJsonObject{{QStringLiteral("actual_temp"), 20.0}}}});
    add("33", Thermostat, "2", "Fixed", Default | ThermostatNoSeason);
    bind("33", "temperature", "-");
    bind("33", "wintersummer", "0");
    add("34", ThermoLogic, "2", "Cellar", Default | ThermoLogicSeason | ThermoLogicNoSeason);
    b->thermostat(QStringLiteral("34"));
    b->setThermostatState(QStringLiteral("2"),
                          {{QStringLiteral("thermo"), QJsonObject{{QStringLiteral("actual_temp"), -300.0}}}});

    add("40", Music, "3", "Speaker", Default);
    bind("40", "playpause", "1");

    b->setSection(QStringLiteral("users"),
                  {{QStringLiteral("objects_list"),
                    QJsonObject{{QStringLiteral("0"), QJsonObject{{QStringLiteral("name"), QStringLiteral("User")},
                                                                 {QStringLiteral("perm"), 3},
                                                                 {QStringLiteral("pin"), QString()}}},
                                {QStringLiteral("5"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Guest")},
                                                                 {QStringLiteral("perm"), 3},
                                                                 {QStringLiteral("pin"), QString()}}},
                                {QStringLiteral("99"),
                                 QJsonObject{{QStringLiteral("name"), QStringLiteral("Administrator")},
                                             {QStringLiteral("perm"), -1},
                                             {QStringLiteral("pin"), QString()}}}}}});
    return b;
}

// Stands in for the thermo store until the database manager has one: it
// records the realtime commands and announces thermostat changes.
RoomBroadcast *broadcast()
{
    return RoomBroadcast::getInstance();
}

DbMan *dbman()
{
    return DbMan::getInstance();
}

QVariantMap map(const QVariantMap &maps, const QString &room)
{
    return maps.value(room).toMap();
}

} // namespace

class tst_room_broadcast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void disabledDoesNothing();
    void availability();
    void status_data();
    void status();
    void commands_data();
    void commands();
    void refusedWithoutRoom();
    void season();
    void valuesRefreshTheirRooms();
    void elementChangeReindexesItsRoom();
    void lockTakenOffInAnotherRoom();

private:
    // Opens the fixture as a local project, enables the broadcast as the
    // application core does after the page build, as the given user.
    bool open(const QString &user = QStringLiteral("0"));
    // The value requests published since the spy started.
    Sent sentValues() const;
    // Realtime thermo requests sent, as "key/field=value".
    QStringList thermoRequests() const;
    QString itemOf(const char *element, const char *function) const
    {
        return m_project->itemOf(QLatin1String(element), QLatin1String(function));
    }

    std::unique_ptr<StoreBench> m_bench;
    std::unique_ptr<ProjectBuilder> m_project;
    std::unique_ptr<QSignalSpy> m_published;
    int m_index = 400;
};

void tst_room_broadcast::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
    m_project = fixture();
}

void tst_room_broadcast::cleanupTestCase()
{
    broadcast()->disable();
    m_bench.reset();
}

void tst_room_broadcast::init()
{
    Info::getInstance()->setAppIdeOnlyMode(false);
    Info::getInstance()->setIdeConfigMode(false);
}

void tst_room_broadcast::cleanup()
{
    broadcast()->disable();
    m_published.reset();
    m_bench->close();
    StoreBench::clearLog();
}

bool tst_room_broadcast::open(const QString &user)
{
    const QString index = QString::number(++m_index);
    QString error;
    if (!m_project->writeFiles(m_bench->root() + QLatin1Char('/') + index, &error)) {
        qWarning("fixture: %s", qPrintable(error));
        return false;
    }
    if (!m_bench->openLocal(index))
        return false;
    QSignalSpy delayed(Theme::getInstance(), &Theme_t::cur_permChangedDelayed);
    Theme::getInstance()->setCurrentUserPermission(user, user == QLatin1String("99") ? -1 : 3);
    broadcast()->disable();
    broadcast()->enable();
    broadcast()->checkMainFuncAvailableForAll();
    broadcast()->checkMainFuncStatusForAll();
    // The delayed permission signal re-checks the status once more: the
    // case begins once it has.
    if (delayed.isEmpty() && !delayed.wait(TestTime::scaled(5000))) {
        qWarning("fixture: no delayed permission signal");
        return false;
    }
    m_bench->settle();
    m_published = std::make_unique<QSignalSpy>(m_bench->harness(), &NetManHarness::onPublish);
    return true;
}

Sent tst_room_broadcast::sentValues() const
{
    m_bench->settle();
    Sent sent;
    const QString prefix = QStringLiteral("request/DB/realtime/items/");
    for (const QList<QVariant> &call : *m_published) {
        const QJsonObject packet = call.first().toJsonObject();
        const QString topic = packet.value(QStringLiteral("topic")).toString();
        if (!topic.startsWith(prefix) || !topic.endsWith(QLatin1String("/value")))
            continue;
        const QString key = topic.mid(prefix.size()).section(QLatin1Char('/'), 0, 0);
        sent.insert(key, packet.value(QStringLiteral("payload")).toVariant().toString());
    }
    return sent;
}

QStringList tst_room_broadcast::thermoRequests() const
{
    m_bench->settle();
    QStringList sent;
    const QString prefix = QStringLiteral("request/DB/realtime/thermo/");
    for (const QList<QVariant> &call : *m_published) {
        const QJsonObject packet = call.first().toJsonObject();
        const QString topic = packet.value(QStringLiteral("topic")).toString();
        if (topic.startsWith(prefix))
            sent << topic.mid(prefix.size()).section(QLatin1Char('/'), -2) + QLatin1Char('=')
                        + packet.value(QStringLiteral("payload")).toVariant().toString();
    }
    return sent;
}

// Disabled, every slot does nothing, and disabling empties both maps.
void tst_room_broadcast::disabledDoesNothing()
{
    QVERIFY(open());
    QVERIFY(!broadcast()->getMainFunc_avail_map().isEmpty());
    QVERIFY(!broadcast()->getMainFunc_status_map().isEmpty());
    QSignalSpy enabled(broadcast(), &RoomBroadcast::enabledChanged);
    broadcast()->disable();
    QCOMPARE(enabled.count(), 1);
    QVERIFY(!broadcast()->getEnabled());
    QVERIFY(broadcast()->getMainFunc_avail_map().isEmpty());
    QVERIFY(broadcast()->getMainFunc_status_map().isEmpty());
    for (int table = 0; table < RoomBroadcast::TableCount; ++table)
        QVERIFY(broadcast()->table(RoomBroadcast::Table(table)).isEmpty());

    QSignalSpy available(broadcast(), &RoomBroadcast::updateMainFuncAvailable);
    QSignalSpy lights(broadcast(), &RoomBroadcast::updateStatusLightsForRoom);
    broadcast()->checkMainFuncAvailableForAll();
    broadcast()->checkMainFuncStatusForAll();
    broadcast()->send_cmd(QStringLiteral("1"), RoomBroadcast::ROOMBROADCAST_LIGHT_ONOFF, QStringLiteral("1"));
    broadcast()->broadcast_season(true);
    QVERIFY(dbman()->getItem_store()->request_set_value(itemOf("11", "onoff"), QStringLiteral("1")));
    QCOMPARE(sentValues(), Sent({{itemOf("11", "onoff"), QStringLiteral("1")}}));
    QCOMPARE(available.count(), 0);
    QCOMPARE(lights.count(), 0);
    QVERIFY(broadcast()->getMainFunc_avail_map().isEmpty());
    QVERIFY(thermoRequests().isEmpty());
}

// What each room has follows its elements, not their items; the keys of
// the maps are the four constant keys.
void tst_room_broadcast::availability()
{
    QVERIFY(open());
    QSignalSpy available(broadcast(), &RoomBroadcast::updateMainFuncAvailable);
    broadcast()->checkMainFuncAvailableForAll();
    QCOMPARE(broadcast()->getKey_light(), QStringLiteral("light"));
    QCOMPARE(broadcast()->getKey_shutter(), QStringLiteral("shutter"));
    QCOMPARE(broadcast()->getKey_music(), QStringLiteral("music"));
    QCOMPARE(broadcast()->getKey_temperature(), QStringLiteral("temperature"));

    const QVariantMap avail = broadcast()->getMainFunc_avail_map();
    const auto row = [](bool light, bool shutter, bool music, bool temperature) {
        return QVariantMap{{QStringLiteral("light"), light},
                           {QStringLiteral("shutter"), shutter},
                           {QStringLiteral("music"), music},
                           {QStringLiteral("temperature"), temperature}};
    };
    QCOMPARE(map(avail, QStringLiteral("1")), row(true, true, true, true));
    // A dimmer without an on/off item still makes lights available.
    QCOMPARE(map(avail, QStringLiteral("2")), row(true, false, false, true));
    QCOMPARE(map(avail, QStringLiteral("3")), row(false, false, true, false));
    QCOMPARE(map(avail, QStringLiteral("4")), row(false, false, false, false));
    QCOMPARE(avail.size(), 4);

    // One signal per room, in page order, with the same values.
    QCOMPARE(available.count(), 4);
    QCOMPARE(available.at(0), (QList<QVariant>{QStringLiteral("1"), true, true, true, true}));
    QCOMPARE(available.at(1), (QList<QVariant>{QStringLiteral("2"), true, false, false, true}));
    QCOMPARE(available.at(3), (QList<QVariant>{QStringLiteral("4"), false, false, false, false}));

    // The lights of room 1: the on/off light, the dimmer, the RGB and the
    // tunable white light by their "onoff" items (never their dimming or
    // colour items), the locked and the guest dimmer, and the light of room
    // 2 that is also placed in room 1.
    QStringList lightItems;
    for (const char *element : {"10", "11", "12", "13", "23", "24", "31"})
        lightItems << itemOf(element, "onoff");
    const RoomFuncTable &lights = broadcast()->table(RoomBroadcast::TableLights);
    QStringList inRoom1;
    for (auto it = lights.cbegin(); it != lights.cend(); ++it) {
        if (it.value().contains(QStringLiteral("1")))
            inRoom1 << it.key();
    }
    std::sort(lightItems.begin(), lightItems.end());
    std::sort(inRoom1.begin(), inRoom1.end());
    QCOMPARE(inRoom1, lightItems);
    const RoomFuncEntry locked =
        lights.value(itemOf("23", "onoff")).value(QStringLiteral("1")).value(QStringLiteral("23")).value(QStringLiteral("onoff"));
    QCOMPARE(locked.kind, int(RoomBroadcast::ROOMBROADCAST_LIGHT_ONOFF));
    QCOMPARE(locked.lock_item_key, itemOf("23", "lock_ui"));
    QVERIFY(broadcast()->table(RoomBroadcast::TableLock).contains(itemOf("23", "lock_ui")));
    QCOMPARE(broadcast()->table(RoomBroadcast::TableThermoLogicTemperature).keys().size(), 2);
    QCOMPARE(broadcast()->table(RoomBroadcast::TableThermoLogicSeason).keys().size(), 2);
}

void tst_room_broadcast::status_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("room");
    QTest::addColumn<bool>("lights");
    QTest::addColumn<bool>("music");
    QTest::addColumn<double>("temperature");

    // User 0 may operate the guest dimmer, which is on.
    QTest::newRow("living, user") << "0" << "1" << true << false << 22.0;
    // User 5 may only view it: no light on; the thermostat it may view counts.
    QTest::newRow("living, view-only user") << "5" << "1" << false << false << 22.0;
    // A thermo logic at 20.0; -300 and an unreadable item left out.
    QTest::newRow("office") << "0" << "2" << false << false << 20.0;
    QTest::newRow("studio: music playing") << "0" << "3" << false << true << 0.0;
    QTest::newRow("empty room") << "0" << "4" << false << false << 0.0;
}

// Lights and music on when a usable element is on; the temperature is the
// mean of the readable values.
void tst_room_broadcast::status()
{
    QFETCH(QString, user);
    QFETCH(QString, room);
    QFETCH(bool, lights);
    QFETCH(bool, music);
    QFETCH(double, temperature);

    QVERIFY(open(user));
    const QVariantMap status = map(broadcast()->getMainFunc_status_map(), room);
    QCOMPARE(status.value(QStringLiteral("light")).toBool(), lights);
    QCOMPARE(status.value(QStringLiteral("music")).toBool(), music);
    QCOMPARE(status.value(QStringLiteral("temperature")).toDouble(), temperature);

    QSignalSpy light(broadcast(), &RoomBroadcast::updateStatusLightsForRoom);
    QSignalSpy play(broadcast(), &RoomBroadcast::updateStatusMusicForRoom);
    QSignalSpy temp(broadcast(), &RoomBroadcast::updateStatusTemperatureForRoom);
    broadcast()->checkMainFuncStatusForRoom(room);
    QCOMPARE(light.count(), 1);
    QCOMPARE(light.first(), (QList<QVariant>{room, lights}));
    QCOMPARE(play.first(), (QList<QVariant>{room, music}));
    QCOMPARE(temp.first(), (QList<QVariant>{room, temperature}));
}

void tst_room_broadcast::commands_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("ideOnly");
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    // element:function=value, the items the command reaches
    QTest::addColumn<QStringList>("reached");

    const QStringList allOn{"10:onoff=0", "11:onoff=1", "12:onoff=1", "13:onoff=1", "24:onoff=1", "31:onoff=1"};
    QTest::newRow("lights on") << "0" << false << "1" << 1 << "1" << allOn;
    QTest::newRow("lights off")
        << "0" << false << "1" << 1 << "0"
        << QStringList{"10:onoff=1", "11:onoff=0", "12:onoff=0", "13:onoff=0", "24:onoff=0", "31:onoff=0"};
    // Other values pass unchanged, also to the inverted light.
    QTest::newRow("lights, other value")
        << "0" << false << "1" << 1 << "2"
        << QStringList{"10:onoff=2", "11:onoff=2", "12:onoff=2", "13:onoff=2", "24:onoff=2", "31:onoff=2"};
    // The guest dimmer is not the view-only user's to switch.
    QTest::newRow("lights on, view-only user")
        << "5" << false << "1" << 1 << "1"
        << QStringList{"10:onoff=0", "11:onoff=1", "12:onoff=1", "13:onoff=1", "31:onoff=1"};
    // In IDE-only mode the lock item is not read: a lock that is not
    // inverted never locks.
    QTest::newRow("lights on, IDE-only")
        << "0" << true << "1" << 1 << "1"
        << QStringList{"10:onoff=0", "11:onoff=1", "12:onoff=1", "13:onoff=1", "23:onoff=1", "24:onoff=1", "31:onoff=1"};
    QTest::newRow("office lights, no on/off item") << "0" << false << "2" << 1 << "1" << QStringList{"31:onoff=1"};
    QTest::newRow("shutters down") << "0" << false << "1" << 2 << "1"
                                   << QStringList{"15:onoff=1", "16:updown=1", "17:updown=1"};
    QTest::newRow("shutters one step up") << "0" << false << "1" << 3 << "0"
                                          << QStringList{"16:updown_step=0", "17:updown_step=0"};
    QTest::newRow("music play") << "0" << false << "1" << 4 << "1" << QStringList{"19:playpause=1", "20:playpause=0"};
    QTest::newRow("music pause, studio") << "0" << false << "3" << 4 << "0" << QStringList{"40:playpause=0"};
    QTest::newRow("empty room") << "0" << false << "4" << 1 << "1" << QStringList();
    QTest::newRow("temperature is no command") << "0" << false << "1" << 5 << "1" << QStringList();
    QTest::newRow("season is no room command") << "0" << false << "1" << 6 << "1" << QStringList();
    QTest::newRow("unknown command") << "0" << false << "1" << 0 << "1" << QStringList();
    QTest::newRow("unknown room") << "0" << false << "9" << 1 << "1" << QStringList();
}

// The items a room-wide command reaches, with the value each one gets.
void tst_room_broadcast::commands()
{
    QFETCH(QString, user);
    QFETCH(bool, ideOnly);
    QFETCH(QString, room);
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QStringList, reached);

    Info::getInstance()->setAppIdeOnlyMode(ideOnly);
    QVERIFY(open(user));
    Sent expected;
    for (const QString &entry : qAsConst(reached)) {
        const QString element = entry.section(QLatin1Char(':'), 0, 0);
        const QString function = entry.section(QLatin1Char(':'), 1).section(QLatin1Char('='), 0, 0);
        expected.insert(m_project->itemOf(element, function), entry.section(QLatin1Char('='), 1));
    }
    broadcast()->send_cmd(room, kind, value);
    QCOMPARE(sentValues(), expected);
    QVERIFY(thermoRequests().isEmpty());
}

// A command without a room is refused with a log line and sends nothing.
void tst_room_broadcast::refusedWithoutRoom()
{
    QVERIFY(open());
    broadcast()->send_cmd(QString(), RoomBroadcast::ROOMBROADCAST_LIGHT_ONOFF, QStringLiteral("1"));
    QCOMPARE(sentValues(), Sent());
    QVERIFY(StoreBench::logText().contains(
        QStringLiteral("Cannot broadcast bool command to room without valid room key, aborting")));
}

// The season reaches every thermostat's season item, inverted where the
// element says so, and every thermo logic that takes it; elements whose
// season switch is disabled keep theirs.
void tst_room_broadcast::season()
{
    QVERIFY(open());
    broadcast()->broadcast_season(true);
    QCOMPARE(sentValues(), Sent({{itemOf("21", "wintersummer"), QStringLiteral("1")},
                                 {itemOf("22", "wintersummer"), QStringLiteral("0")}}));
    // Only the thermo logic that takes the season gets it.
    QCOMPARE(thermoRequests(), QStringList{QStringLiteral("1/season=1")});

    m_published->clear();
    broadcast()->broadcast_season(false);
    QCOMPARE(sentValues(), Sent({{itemOf("21", "wintersummer"), QStringLiteral("0")},
                                 {itemOf("22", "wintersummer"), QStringLiteral("1")}}));
    QCOMPARE(thermoRequests(), QStringList{QStringLiteral("1/season=0")});
}

// A value that comes back refreshes the status of the rooms that use its
// item (also through an element's lock), and only theirs.
void tst_room_broadcast::valuesRefreshTheirRooms()
{
    QVERIFY(open());
    QSignalSpy lights(broadcast(), &RoomBroadcast::updateStatusLightsForRoom);
    QSignalSpy music(broadcast(), &RoomBroadcast::updateStatusMusicForRoom);
    QSignalSpy temperature(broadcast(), &RoomBroadcast::updateStatusTemperatureForRoom);
    ItemStore *items = dbman()->getItem_store();

    // Room 1 all off first, as user 0 sees it.
    QVERIFY(items->request_set_value(itemOf("24", "onoff"), QStringLiteral("0")));
    QTRY_VERIFY_WITH_TIMEOUT(!lights.isEmpty() && lights.last() == (QList<QVariant>{QStringLiteral("1"), false}), 5000);
    // The locked dimmer switched on does not count while it is locked...
    lights.clear();
    QVERIFY(items->request_set_value(itemOf("23", "onoff"), QStringLiteral("1")));
    QTRY_VERIFY_WITH_TIMEOUT(!lights.isEmpty(), 5000);
    QCOMPARE(lights.last(), (QList<QVariant>{QStringLiteral("1"), false}));
    // ...and does once its lock item opens it.
    lights.clear();
    QVERIFY(items->request_set_value(itemOf("23", "lock_ui"), QStringLiteral("1")));
    QTRY_VERIFY_WITH_TIMEOUT(!lights.isEmpty(), 5000);
    QCOMPARE(lights.last(), (QList<QVariant>{QStringLiteral("1"), true}));
    QCOMPARE(map(broadcast()->getMainFunc_status_map(), QStringLiteral("1")).value(QStringLiteral("light")), QVariant(true));

    // A light value other than "0" or "1" counts as off.
    lights.clear();
    QVERIFY(items->request_set_value(itemOf("23", "onoff"), QStringLiteral("on")));
    QTRY_VERIFY_WITH_TIMEOUT(!lights.isEmpty(), 5000);
    QCOMPARE(lights.last(), (QList<QVariant>{QStringLiteral("1"), false}));

    // The inverted player paused by "1" plays with "0".
    music.clear();
    QVERIFY(items->request_set_value(itemOf("20", "playpause"), QStringLiteral("0")));
    QTRY_VERIFY_WITH_TIMEOUT(!music.isEmpty(), 5000);
    QCOMPARE(music.last(), (QList<QVariant>{QStringLiteral("1"), true}));

    // Temperatures: the mean follows each value.
    temperature.clear();
    QVERIFY(items->request_set_value(itemOf("21", "temperature"), QStringLiteral("23.5")));
    QTRY_VERIFY_WITH_TIMEOUT(!temperature.isEmpty(), 5000);
    QCOMPARE(temperature.last(), (QList<QVariant>{QStringLiteral("1"), 23.0}));
    temperature.clear();
    QVERIFY(items->request_set_value(itemOf("21", "temperature"), QStringLiteral("nan")));
    QTRY_VERIFY_WITH_TIMEOUT(!temperature.isEmpty(), 5000);
    QCOMPARE(temperature.last(), (QList<QVariant>{QStringLiteral("1"), 22.5}));

    // A thermostat change refreshes the rooms of its thermo logics.
    temperature.clear();
    m_bench->harness()->onNetworkThread([] {
        database::database_t *db = NetMan::getInstance()->database;
        QMutexLocker locker(db->getRealtime()->dataLock());
        db->getRealtime()->getData()->getThermo()->list(QStringLiteral("1"))->getThermo()->setActual_temp(18.5);
    });
    dbman()->getThermo_store()->readRealtimeValues({QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(!temperature.isEmpty(), 5000);
    QCOMPARE(temperature.last(), (QList<QVariant>{QStringLiteral("2"), 18.5}));

    // Items of no room change no status.
    lights.clear();
    music.clear();
    temperature.clear();
    QVERIFY(items->request_set_value(itemOf("11", "dimming"), QStringLiteral("50")));
    m_bench->settle();
    QCOMPARE(lights.count() + music.count() + temperature.count(), 0);
}

// A changed element re-indexes its rooms; a changed room itself; keys that
// are no number or name no element do nothing.
void tst_room_broadcast::elementChangeReindexesItsRoom()
{
    QVERIFY(open());
    QSignalSpy available(broadcast(), &RoomBroadcast::updateMainFuncAvailable);
    ElementStore *elements = dbman()->getElement_store();

    // The studio's only music stops taking part.
    std::unique_ptr<ps_object_element_t> speaker(elements->createElementFrom(elements->getElement(QStringLiteral("40"))));
    QVERIFY(speaker);
    speaker->setFlags(speaker->getFlags() | NoMainFunction);
    QVERIFY(elements->request_set_element(QStringLiteral("40"), speaker.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty(), 5000);
    QCOMPARE(available.last(), (QList<QVariant>{QStringLiteral("3"), false, false, false, false}));
    broadcast()->send_cmd(QStringLiteral("3"), RoomBroadcast::ROOMBROADCAST_MUSIC_PLAY_PAUSE, QStringLiteral("1"));
    QCOMPARE(sentValues(), Sent());

    // The office loses its thermo logics when its element list does.
    available.clear();
    std::unique_ptr<ps_object_element_t> office(elements->createElementFrom(elements->getElement(QStringLiteral("2"))));
    auto *room = qobject_cast<psoe_room *>(office.get());
    QVERIFY(room);
    room->setElement_list({QStringLiteral("30"), QStringLiteral("31")});
    QVERIFY(elements->request_set_element(QStringLiteral("2"), office.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!available.isEmpty(), 5000);
    QCOMPARE(available.last(), (QList<QVariant>{QStringLiteral("2"), true, false, false, false}));
    QVERIFY(broadcast()->table(RoomBroadcast::TableThermoLogicTemperature).isEmpty());

    available.clear();
    QMetaObject::invokeMethod(broadcast(), "onProcessElementChangedByKey", Q_ARG(QString, QStringLiteral("abc")));
    QMetaObject::invokeMethod(broadcast(), "onProcessElementChangedByKey", Q_ARG(QString, QStringLiteral("999")));
    QCOMPARE(available.count(), 0);
}

// An element placed in two rooms is indexed under both by either room; a
// lock taken off it stops gating it in the other room too.
void tst_room_broadcast::lockTakenOffInAnotherRoom()
{
    QVERIFY(open());
    ps_object_element_t *hall = dbman()->getElement_store()->getElement(QStringLiteral("31"));
    QVERIFY(hall);
    const int flags = hall->getFlags();
    QVariantMap functions = hall->getFunction_map();
    functions.insert(QStringLiteral("lock_ui"), itemOf("23", "lock_ui"));
    hall->setFunction_map(functions);
    hall->setFlags(flags | LockUi);
    broadcast()->checkMainFuncAvailableForRoom(QStringLiteral("2"));
    broadcast()->send_cmd(QStringLiteral("1"), RoomBroadcast::ROOMBROADCAST_LIGHT_ONOFF, QStringLiteral("1"));
    QVERIFY(!sentValues().contains(itemOf("31", "onoff")));

    m_published->clear();
    hall->setFlags(flags);
    broadcast()->checkMainFuncAvailableForRoom(QStringLiteral("2"));
    broadcast()->send_cmd(QStringLiteral("1"), RoomBroadcast::ROOMBROADCAST_LIGHT_ONOFF, QStringLiteral("1"));
    QCOMPARE(sentValues().value(itemOf("31", "onoff")), QStringLiteral("1"));
}

QTEST_MAIN(tst_room_broadcast)
#include "tst_room_broadcast.moc"
