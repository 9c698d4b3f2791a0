// The element store's tables: element types, function keys and numbers,
// the functions an element offers by type and flags, labels, units and the
// action tables of functions. No database is needed.

#include "ElementStore.h"
#include "PrefModel.h"
#include "PrefModelElement.h"

#include "classlogs.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QDir>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_tunablewhite;

namespace {

using Properties = QVariantMap;

// A new element of a type with flags and further properties.
std::unique_ptr<ps_object_element_t> element(int type, int flags = ps_object_element_t::DEFAULT_FLAGS,
                                             const Properties &properties = {})
{
    // The type must be one that has a class, because the pointer is used on the next line without
    // a test for null. The element belongs to the caller through the unique_ptr, unlike those that
    // a store creates and parents to itself.
    std::unique_ptr<ps_object_element_t> e(ps_object_element_t::create(type));
    // Type 16 shares its class and type index 8 with the sequence, and this flag is what tells the
    // two apart. It is added here so that a row can give plain flags, such as 0, and still get a
    // KNX scene.
    e->setFlags(flags | (type == 16 ? int(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO) : 0));
    // Properties are set by name after the flags, in the map's key order. The result of
    // setProperty is not looked at: a name the class does not declare becomes a dynamic property
    // without any error, so a misspelt name shows up only as an unexpected result in the test that
    // uses it.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        e->setProperty(it.key().toLatin1().constData(), it.value());
    return e;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. Each test function builds its
// own ElementStore, so options, elements and page stacks do not carry over from one test, or from
// one row, to the next. The logger set up in initTestCase is what they share.
class tst_element_tables : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows this name and runs the slot once before the first test. If it fails, the tests
    // after it are not run.
    void initTestCase();

    // A slot whose name ends in _data fills the table for the slot of the same name without the
    // ending, which then runs once per row. The pairing goes by name alone, so both have to be
    // renamed together.
    void elementTypes_data();
    void elementTypes();
    void copiesKeepClassAndFunctions();
    void functionMaps_data();
    void functionMaps();
    void functionsPerType_data();
    void functionsPerType();
    void primaryAndLockFunctions_data();
    void primaryAndLockFunctions();
    void functionModel();
    void functionLabelsAndUnits_data();
    void functionLabelsAndUnits();
    void stateLabels_data();
    void stateLabels();
    void actions_data();
    void actions();
    void actionKeysAndLabels_data();
    void actionKeysAndLabels();
    void functionMapOperations();
    void thermoLogicArguments();
    void tunableWhiteGradient_data();
    void tunableWhiteGradient();
    void optionsAndPageStack();
};

// Sets up logging before a test makes its first store. The folder and the verbosity are given
// before the log file is opened, and the result of opening is checked so that a temporary folder
// that cannot be written to stops the run here and not in some later test.
void tst_element_tables::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
}

// One row per type number, with numbers on both sides of the valid range. In rows with an empty
// class name the type index of -1 is just a filler, since the test returns before it compares the
// index. The label is compared in every row.
void tst_element_tables::elementTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className"); // empty: no element
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<QString>("label");

    QTest::newRow("0") << 0 << "database::persistent::objects::psoe_onoff" << 0 << "On/off";
    QTest::newRow("1") << 1 << "database::persistent::objects::psoe_dimmer" << 1 << "Dimmer";
    QTest::newRow("2") << 2 << "database::persistent::objects::psoe_rgb" << 2 << "RGB(W)";
    QTest::newRow("3") << 3 << "database::persistent::objects::psoe_shutter" << 3 << "Shutter up/down";
    QTest::newRow("4") << 4 << "database::persistent::objects::psoe_shutterpercent" << 4 << "Shutter percent";
    QTest::newRow("5") << 5 << "database::persistent::objects::psoe_thermostat" << 5 << "Thermostat";
    QTest::newRow("6") << 6 << "database::persistent::objects::psoe_music" << 6 << "Music";
    QTest::newRow("7") << 7 << "database::persistent::objects::psoe_customslider" << 7 << "Custom slider";
    QTest::newRow("8") << 8 << "database::persistent::objects::psoe_scenario" << 8 << "Sequence";
    QTest::newRow("9") << 9 << "database::persistent::objects::psoe_raffstore" << 9 << "Venetian blinds";
    QTest::newRow("10") << 10 << "" << -1 << "Unknown";
    QTest::newRow("11") << 11 << "database::persistent::objects::psoe_room" << 11 << "Room";
    // A type can have a name without having a class: 12 is labelled "Page" but creates nothing,
    // whereas 10 and 15 have neither and fall back to "Unknown".
    QTest::newRow("12") << 12 << "" << -1 << "Page";
    QTest::newRow("13") << 13 << "database::persistent::objects::psoe_cmdbtn" << 13 << "Command button";
    QTest::newRow("14") << 14 << "database::persistent::objects::psoe_pres_sim" << 14 << "Presence simulation";
    QTest::newRow("15") << 15 << "" << -1 << "Unknown";
    // Asking for 16 gives an object that reports index 8, so the number passed in cannot be read
    // back from getTypeIndex. The label still differs from that of type 8, because it is looked up
    // by the number and not by the object.
    QTest::newRow("16") << 16 << "database::persistent::objects::psoe_scenario" << 8 << "KNX scene";
    QTest::newRow("17") << 17 << "database::persistent::objects::psoe_thermo_logic" << 17 << "Thermostat logic";
    QTest::newRow("18") << 18 << "database::persistent::objects::psoe_placeholder" << 18 << "Placeholder";
    QTest::newRow("19") << 19 << "database::persistent::objects::psoe_schedulers" << 19 << "Schedules panorama";
    QTest::newRow("20") << 20 << "database::persistent::objects::psoe_tunablewhite" << 20 << "Tunable white";
    QTest::newRow("21") << 21 << "database::persistent::objects::psoe_3state" << 21 << "Forced guidance";
    QTest::newRow("22") << 22 << "" << -1 << "Unknown";
    QTest::newRow("-1") << -1 << "" << -1 << "Unknown";
}

// Each type number makes an element of its class, parented to the store and
// owned by the program; numbers without a class make nothing.
void tst_element_tables::elementTypes()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(int, typeIndex);
    QFETCH(QString, label);

    ElementStore store;
    // The name is compared before anything is created, so that numbers without a class are covered
    // too.
    QCOMPARE(store.getElementTypeLocalizedName(type), label);
    // A plain pointer is enough, as the store is the parent and deletes the element when it goes
    // out of scope at the end of the test.
    ps_object_element_t *created = store.createElementOfType(type);
    if (className.isEmpty()) {
        QVERIFY(!created);
        return;
    }
    QVERIFY(created);
    QCOMPARE(QString::fromLatin1(created->metaObject()->className()), className);
    QCOMPARE(created->getTypeIndex(), typeIndex);
    QCOMPARE(created->parent(), &store);
    // Explicit C++ ownership keeps the QML engine from collecting an element that a script
    // received from a method call.
    QCOMPARE(QQmlEngine::objectOwnership(created), QQmlEngine::CppOwnership);
    // The comparison works both ways: the flag has to be set for 16 and clear for all other types,
    // above all for 8, which uses the same class.
    QCOMPARE(created->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO), type == 16);
}

// A copy is of the element's own class with its content; a KNX scene stays
// a KNX scene; a source of another class or a null element copies nothing.
void tst_element_tables::copiesKeepClassAndFunctions()
{
    ElementStore store;
    // The helper adds the KNX scene flag to these two flags. With the number and the function map
    // set as well, the copy has flags, a property of its class and a map to carry over.
    const auto scene = element(16, 0x1 | psoe_scenario::SCENARIO_FLAG_LEARN_ENABLED,
                               {{QStringLiteral("knx_nr"), QStringLiteral("5")},
                                {QStringLiteral("function_map"), QVariantMap{{QStringLiteral("knxscenario"), QStringLiteral("12")}}}});
    ps_object_element_t *copy = store.createElementFrom(scene.get());
    QVERIFY(copy);
    // The index alone cannot show that the copy is still a KNX scene, because a plain sequence
    // also reports 8. The flag on the next line decides that.
    QCOMPARE(copy->getTypeIndex(), 8);
    QVERIFY(copy->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO));
    QVERIFY(copy->compare(scene.get()));
    QCOMPARE(copy->parent(), &store);

    const auto dimmer = element(1);
    // The type asked for is 0 while the source is a dimmer of type 1. The classes do not match, so
    // the result is null and not an on/off element with default content.
    QVERIFY(!ElementStore::staticCreateElementOfType(0, &store, dimmer.get()));
    QVERIFY(!store.createElementFrom(nullptr));
    QVERIFY(!ElementStore::cloneElement(nullptr));
    // A clone has no parent, so the caller has to delete it, and the unique_ptr does so here. This
    // differs from createElementFrom, whose copy belongs to the store.
    std::unique_ptr<ps_object_element_t> clone(ElementStore::cloneElement(dimmer.get()));
    QVERIFY(clone && clone->compare(dimmer.get()) && !clone->parent());
}

// Two lookups from key to number are compared side by side. They agree for most keys, but the
// weather keys are known to the second one only, so each row gives both numbers, with -1 for a key
// that is not found.
void tst_element_tables::functionMaps_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("number");    // getFunctionEnum
    QTest::addColumn<int>("mapped");    // mapFunctionKeyToFunctionEnum

    QTest::newRow("onoff") << "onoff" << 0 << 0;
    QTest::newRow("onoffauto") << "onoffauto" << 1 << 1;
    QTest::newRow("value") << "value" << 3 << 3;
    QTest::newRow("fan_onoff") << "fan_onoff" << 25 << 25;
    QTest::newRow("knxscenario") << "knxscenario" << 31 << 31;
    // The weather keys have numbers from 32 to 37 in the wider lookup, while getFunctionEnum
    // answers -1 for them. Code that needs weather values has to use mapFunctionKeyToFunctionEnum.
    QTest::newRow("wind_speed") << "wind_speed" << -1 << 32;
    QTest::newRow("brightness") << "brightness" << -1 << 33;
    QTest::newRow("wind_direction") << "wind_direction" << -1 << 37;
    QTest::newRow("color_rgb") << "color_rgb" << 46 << 46;
    QTest::newRow("virtual_idhvac") << "virtual_idhvac" << 57 << 57;
    QTest::newRow("color_hsvw") << "color_hsvw" << 64 << 64;
    // Both lookups compare keys exactly, so "OnOff" does not find "onoff".
    QTest::newRow("case matters") << "OnOff" << -1 << -1;
    QTest::newRow("empty") << "" << -1 << -1;
}

void tst_element_tables::functionMaps()
{
    QFETCH(QString, key);
    QFETCH(int, number);
    QFETCH(int, mapped);

    ElementStore store;
    QCOMPARE(store.getFunctionEnum(key), number);
    QCOMPARE(store.mapFunctionKeyToFunctionEnum(key), mapped);
    // The way back from number to key is checked where the first lookup knows the key. For
    // "value", for example, 3 has to lead back to "value".
    if (number >= 0)
        QCOMPARE(store.getFunctionKey(number), key);
    // The weather numbers have no way back: "wind_speed" gives 32, but 32 gives "unknown". A key
    // from this range is therefore lost if it is stored as a number and turned into a key again.
    if (mapped >= 32 && mapped <= 37)
        QCOMPARE(store.getFunctionKey(mapped), QStringLiteral("unknown"));
    // The enumerators carry the numbers.
    const QMetaEnum functions = QMetaEnum::fromType<ElementStore::ElementFunctionEnum>();
    // The count ties the enumeration to the table: the highest number tested is 64 for
    // "color_hsvw", and 65 is already outside. Adding a function means changing this count and the
    // check for 65 below.
    QCOMPARE(functions.keyCount(), 65);
    // The enumerator is looked up by its exact spelling, and keyToValue gives -1 for a name it
    // does not find. Its number is that of the key "virtual_idhvac".
    QCOMPARE(functions.keyToValue("ELEMENT_VIRUTAL_FUNCTION_THERMO_OPM"), 57);
    QCOMPARE(store.getFunctionKey(65), QStringLiteral("unknown"));
    QCOMPARE(store.getFunctionKey(-1), QStringLiteral("unknown"));
}

// The expected lists are compared with their order, so a row fixes the sequence in which functions
// are offered as well as the selection. Flags from 0x80000000 upwards are cast to int, because
// such a literal is unsigned and Qt Test demands that a value has exactly the type of its column.
void tst_element_tables::functionsPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("flags");
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QStringList>("functions");

    const Properties none;
    QTest::newRow("on/off") << 0 << 0x3 << none << QStringList{"onoff"};
    // 0x43 is the default-like 0x3 plus 0x40, and that one bit adds "lock_ui" at the end of the
    // list. The same bit is used in the lock rows of other types below.
    QTest::newRow("on/off, lock") << 0 << 0x43 << none << QStringList{"onoff", "lock_ui"};
    QTest::newRow("dimmer") << 1 << 0x3 << none << QStringList{"onoff", "dimming"};
    QTest::newRow("rgbw datapoint") << 2 << 0x30000000 << none << QStringList{"onoff", "color_rgbw"};
    // 0xB0000000 is 0x30000000 from the row above plus 0x80000000. The extra bit asks for a white
    // channel, but the combined RGBW datapoint already holds white, so the list stays the same.
    QTest::newRow("rgbw datapoint, white ignored")
        << 2 << int(0xB0000000) << none << QStringList{"onoff", "color_rgbw"};
    // 0xA8000000 is 0x80000000, 0x20000000 and 0x8000000 together. Here the colour datapoint has
    // no white part, so white gets its own function. Compare the row with 0x8000000 alone, where
    // the same colour model is spread over three channels.
    QTest::newRow("hsv datapoint, white") << 2 << int(0xA8000000) << none
                                          << QStringList{"onoff", "color_hsv", "color_white"};
    // 0xC0000000 is 0x80000000 for white and 0x40000000 for dimming. With neither a combined
    // datapoint nor HSV chosen, the colour is offered as three separate channels.
    QTest::newRow("rgb channels, white, dimming")
        << 2 << int(0xC0000000) << none
        << QStringList{"onoff", "color_red", "color_green", "color_blue", "color_white", "dimming"};
    QTest::newRow("hsv channels") << 2 << 0x8000000 << none
                                  << QStringList{"onoff", "color_hue", "color_saturation", "color_value"};
    QTest::newRow("shutter") << 3 << 0 << none << QStringList{"updown", "updown_step"};
    QTest::newRow("shutter percent") << 4 << 0 << none << QStringList{"updown", "updown_step", "position"};
    // The flag 0x200000 is the same in this row and in the next two; what it offers depends on
    // opm_type. Type 4 gives a single "opm_offon", while types 2 and 1 give a mode function and
    // one function per mode.
    QTest::newRow("thermostat on-off") << 5 << 0x200000 << Properties{{"opm_type", 4}}
                                       << QStringList{"temperature", "opm_offon"};
    QTest::newRow("thermostat bits, type 2")
        << 5 << 0x200000 << Properties{{"opm_type", 2}}
        << QStringList{"temperature", "operation_mode", "opm_com", "opm_pre", "opm_eco", "opm_off"};
    // Type 1 has an automatic mode that type 2 lacks, so "opm_auto" comes in before the other
    // modes.
    QTest::newRow("thermostat bits, type 1")
        << 5 << 0x200000 << Properties{{"opm_type", 1}}
        << QStringList{"temperature", "operation_mode", "opm_auto", "opm_com", "opm_pre", "opm_eco", "opm_off"};
    // No flag is needed for the fan functions: fan_type alone picks them. Type 3 pairs
    // automatic/manual with on/off, type 4 with a speed.
    QTest::newRow("thermostat fan 3") << 5 << 0 << Properties{{"fan_type", 3}}
                                      << QStringList{"temperature", "fan_automan", "fan_onoff"};
    QTest::newRow("thermostat fan 4") << 5 << 0 << Properties{{"fan_type", 4}}
                                      << QStringList{"temperature", "fan_automan", "fan_speed"};
    // Seven bits are set and seven functions follow the temperature. Among them is 0x800000, which
    // on its own gives separate heating and cooling setpoints, as the next row shows; in this
    // combination a single shared setpoint takes their place.
    QTest::newRow("thermostat setpoints")
        << 5 << (0x10000000 | 0x800000 | 0x400000 | 0x1000000 | 0x20000000 | 0x2000000 | 0x8000000) << none
        << QStringList{"temperature",   "humidity",      "setpoint_shared", "setpoint_calc",
                       "setpoint_offset", "heating_onoff", "cooling_onoff",  "wintersummer"};
    QTest::newRow("thermostat heating and cooling setpoints")
        << 5 << 0x800000 << none << QStringList{"temperature", "setpoint_heating", "setpoint_cooling"};
    QTest::newRow("music") << 6 << 0 << none << QStringList{"playpause"};
    QTest::newRow("music, all") << 6 << (0x8000000 | 0x10000000 | 0x4000000) << none
                                << QStringList{"playpause", "next", "previous", "volume", "track_title", "track_interpret"};
    QTest::newRow("custom slider") << 7 << 0 << none << QStringList{"value"};
    // A sequence offers no function to be linked, so the list is empty unless the lock is on. It
    // can still be run: its primary function below is "scen_exec".
    QTest::newRow("sequence") << 8 << 0 << none << QStringList{};
    QTest::newRow("sequence, lock") << 8 << 0x40 << none << QStringList{"lock_ui"};
    QTest::newRow("venetian blinds")
        << 9 << int(0xE0000000) << none
        << QStringList{"updown", "updown_step", "position", "lam_updown", "lam_updown_step", "lam_position"};
    // Rooms and placeholders ignore the lock flag, whereas a sequence and the schedules panorama
    // offer "lock_ui" even though they have no other function here.
    QTest::newRow("room, lock") << 11 << 0x40 << none << QStringList{};
    QTest::newRow("command button") << 13 << 0 << none << QStringList{"value"};
    QTest::newRow("presence simulation") << 14 << 0 << none << QStringList{"synch_state"};
    QTest::newRow("knx scene") << 16 << 0 << none << QStringList{"knxscenario"};
    // With an operation mode type and the flag, season and HVAC join the three functions that the
    // next row shows as the basic set.
    QTest::newRow("thermostat logic")
        << 17 << 0x10000000 << Properties{{"opm_type", 2}}
        << QStringList{"virtual_temperature", "virtual_idoutput", "virtual_idsetpoint", "virtual_idseason", "virtual_idhvac"};
    QTest::newRow("thermostat logic, no opm") << 17 << 0 << Properties{{"opm_type", 0}}
                                              << QStringList{"virtual_temperature", "virtual_idoutput", "virtual_idsetpoint"};
    QTest::newRow("placeholder") << 18 << 0x40 << none << QStringList{};
    QTest::newRow("schedules panorama, lock") << 19 << 0x40 << none << QStringList{"lock_ui"};
    QTest::newRow("tunable white") << 20 << int(0x80000000) << none << QStringList{"onoff", "dimming", "white_tune"};
    QTest::newRow("forced guidance") << 21 << 0 << none << QStringList{"onoffauto"};
}

void tst_element_tables::functionsPerType()
{
    QFETCH(int, type);
    QFETCH(int, flags);
    QFETCH(Properties, properties);
    QFETCH(QStringList, functions);

    ElementStore store;
    const auto e = element(type, flags, properties);
    QCOMPARE(store.getElementFunctionList(e.get()), functions);
    // A null element gives an empty list, so callers can pass on a failed lookup without a test of
    // their own.
    QCOMPARE(store.getElementFunctionList(nullptr), QStringList());
}

// The primary function is the one that stands for the element, and the lock function is the one
// whose action can be chosen for the locked state. They may differ: a dimmer is represented by
// "dimming" but locks through "onoff". An empty key means that there is no such function.
void tst_element_tables::primaryAndLockFunctions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("lock");

    QTest::newRow("on/off") << 0 << Properties{} << "onoff" << "onoff";
    QTest::newRow("dimmer") << 1 << Properties{} << "dimming" << "onoff";
    QTest::newRow("rgb") << 2 << Properties{} << "onoff" << "onoff";
    QTest::newRow("shutter") << 3 << Properties{} << "updown" << "updown";
    QTest::newRow("shutter percent") << 4 << Properties{} << "position" << "updown";
    // The primary function of a thermostat follows opm_type: type 4 has a simple on-off function,
    // type 2 the full mode.
    QTest::newRow("thermostat") << 5 << Properties{{"opm_type", 2}} << "operation_mode" << "";
    QTest::newRow("thermostat on-off") << 5 << Properties{{"opm_type", 4}} << "opm_offon" << "";
    QTest::newRow("music") << 6 << Properties{} << "playpause" << "playpause";
    QTest::newRow("custom slider") << 7 << Properties{} << "value" << "";
    // A primary key need not be in the element's function list. "scen_exec" here and
    // "operation_mode" of the thermostat logic below are missing from the lists tested above.
    QTest::newRow("sequence") << 8 << Properties{} << "scen_exec" << "";
    QTest::newRow("venetian blinds") << 9 << Properties{} << "position" << "updown";
    QTest::newRow("room") << 11 << Properties{} << "" << "";
    QTest::newRow("command button") << 13 << Properties{} << "value" << "";
    QTest::newRow("knx scene") << 16 << Properties{} << "knxscenario" << "";
    QTest::newRow("thermostat logic") << 17 << Properties{} << "operation_mode" << "";
    QTest::newRow("tunable white") << 20 << Properties{} << "white_tune" << "onoff";
    QTest::newRow("forced guidance") << 21 << Properties{} << "onoffauto" << "";
}

void tst_element_tables::primaryAndLockFunctions()
{
    QFETCH(int, type);
    QFETCH(Properties, properties);
    QFETCH(QString, primary);
    QFETCH(QString, lock);

    ElementStore store;
    // The flags are 0 in every row, apart from the KNX scene flag that the helper adds, so the
    // answers depend on the type and its properties.
    const auto e = element(type, 0, properties);
    QCOMPARE(store.getPrimaryFunctionKey(e.get()), primary);
    QCOMPARE(store.getLockUiBehaviourFunctionKey(e.get()), lock);
    // Availability has to agree with the key: it is true exactly when a lock function exists. A
    // type that gains a lock function must change both answers together.
    QCOMPARE(store.isLockUiBehaviourAvailable(e.get()), !lock.isEmpty());
    QCOMPARE(store.getLockUiBehaviourFunctionKey(nullptr), QString());
}

// The function model lists the offered functions as settings rows.
void tst_element_tables::functionModel()
{
    ElementStore store;
    // The flag 0x40 adds the third row for the lock. The element type 2 changes the wording of the
    // titles from up/down to open/close, while the tags keep the keys "updown" and "updown_step".
    const auto shutter = element(3, 0x40, {{QStringLiteral("element_type"), 2}});
    // The model has the store as its parent and is also held by a unique_ptr. This works because
    // the model is declared after the store and so is destroyed first, which takes it out of the
    // store's children; in the opposite order it would be deleted twice.
    std::unique_ptr<PrefModel> model(store.getElementFunctionModel(shutter.get(), true));
    QCOMPARE(model->parent(), &store);
    QCOMPARE(QQmlEngine::objectOwnership(model.get()), QQmlEngine::CppOwnership);
    // The count is checked before the loop, and a failed comparison leaves the test, so the row
    // pointers below are not fetched from a model that is too short.
    QCOMPARE(model->count(), 3);
    const QStringList titles{"Open/Close", "Open/Close step", "Lock element"};
    const QStringList tags{"updown", "updown_step", "lock_ui"};
    for (int i = 0; i < 3; ++i) {
        PrefModelElement *row = model->get(i);
        QCOMPARE(row->property("entryTitle").toString(), titles.at(i));
        QCOMPARE(row->property("entryTag").toString(), tags.at(i));
        QCOMPARE(row->property("entryEnableArrow").toBool(), true);
        QCOMPARE(row->property("entryEnableSelectionText").toBool(), true);
        QCOMPARE(row->property("permission").toInt(), 0x8000);
    }
    // For a null element the result is a model without rows and not a null pointer, so a view can
    // bind to it directly.
    std::unique_ptr<PrefModel> empty(store.getElementFunctionModel(nullptr, false));
    QCOMPARE(empty->count(), 0);
}

// The label of a function may depend on the element it belongs to. Rows with type -1 ask without
// one and get the neutral wording; the others set the property that decides the wording.
void tst_element_tables::functionLabelsAndUnits_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("type"); // -1: without element
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QString>("label");

    QTest::newRow("on/off") << 0 << -1 << Properties{} << "On/Off";
    QTest::newRow("on/off as doorlock") << 0 << 0 << Properties{{"element_type", 7}} << "Close/Open";
    QTest::newRow("on/off as presence") << 0 << 0 << Properties{{"element_type", 2}} << "In/Out";
    QTest::newRow("on/off as light") << 0 << 0 << Properties{{"element_type", 1}} << "On/Off";
    QTest::newRow("up/down of a door shutter") << 8 << 3 << Properties{{"element_type", 2}} << "Open/Close";
    QTest::newRow("up/down step") << 9 << 3 << Properties{{"element_type", 0}} << "Up/Down step";
    QTest::newRow("position") << 10 << 4 << Properties{{"element_type", 1}} << "Position";
    // The mode name in these labels comes from the element's opm_type, so without an element a
    // dash is shown. The function number picks the mode: 47 stands for mode value 0, which is AUTO
    // in type 1, and 49 for value 2, which is STBY in type 3.
    QTest::newRow("opm bit without element") << 47 << -1 << Properties{} << "Operation mode -";
    QTest::newRow("opm bit of type 3") << 49 << 5 << Properties{{"opm_type", 3}} << "Operation mode STBY";
    QTest::newRow("opm bit of type 1") << 47 << 5 << Properties{{"opm_type", 1}} << "Operation mode AUTO";
    QTest::newRow("opm on-off") << 52 << -1 << Properties{} << "Operation mode ON-OFF";
    QTest::newRow("weather") << 33 << -1 << Properties{} << "Brightness";
    // A number past the table gives an empty label here, while getFunctionKey answers "unknown"
    // for the same 65.
    QTest::newRow("outside the table") << 65 << -1 << Properties{} << "";
}

void tst_element_tables::functionLabelsAndUnits()
{
    QFETCH(int, function);
    QFETCH(int, type);
    QFETCH(Properties, properties);
    QFETCH(QString, label);

    ElementStore store;
    // Rows without an element end here, since the unit checks further down need one.
    if (type < 0) {
        QCOMPARE(store.getLocalizedFunctionName(function), label);
        return;
    }
    const auto e = element(type, 0, properties);
    QCOMPARE(store.getLocalizedFunctionName(function, e.get()), label);

    // Units, compared by key.
    const auto slider = element(7, 0, {{QStringLiteral("measure_unit"), QStringLiteral("ppm")}});
    const auto button = element(13);
    // For "value" the unit comes from the element's own measure_unit, so the slider answers "ppm"
    // and a command button without a unit gives an empty string.
    QCOMPARE(store.getFunctionUnit(slider.get(), QStringLiteral("value")), QStringLiteral("ppm"));
    QCOMPARE(store.getFunctionUnit(button.get(), QStringLiteral("value")), QString());
    // Other units hang on the key alone. Here "position" gives a percent sign even where the row's
    // element is an on/off switch that has no position.
    QCOMPARE(store.getFunctionUnit(e.get(), QStringLiteral("position")), QStringLiteral("%"));
    QCOMPARE(store.getFunctionUnit(e.get(), QStringLiteral("virtual_idsetpoint")), QStringLiteral("°"));
    QCOMPARE(store.getFunctionUnit(e.get(), QStringLiteral("brightness")), QStringLiteral("lux"));
    QCOMPARE(store.getFunctionUnit(e.get(), QStringLiteral("nothing")), QString());
    QCOMPARE(store.getMeasureUnitForElement(slider.get()), QStringLiteral("ppm"));
    // The two unit getters differ when nothing is set: getFunctionUnit leaves the unit empty for
    // this button, getMeasureUnitForElement falls back to the percent sign.
    QCOMPARE(store.getMeasureUnitForElement(button.get()), QStringLiteral("%"));
}

// The columns a and b change their meaning with the first column. For "opm" and "fan" they are the
// type and the status value, for "switch" the state and the element type, and for the remaining
// kinds a is the one argument and b is not used.
void tst_element_tables::stateLabels_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("label");

    // Type 4 has two states with the values 4 for OFF and 1 for ON. A value of 0 is not its off
    // state and shows a dash.
    QTest::newRow("opm 4/4") << "opm" << 4 << 4 << "OFF";
    QTest::newRow("opm 4/1") << "opm" << 4 << 1 << "ON";
    QTest::newRow("opm 4/0") << "opm" << 4 << 0 << "-";
    QTest::newRow("opm 100/2") << "opm" << 100 << 2 << "STBY";
    QTest::newRow("opm 1/0") << "opm" << 1 << 0 << "AUTO";
    QTest::newRow("opm 2/0") << "opm" << 2 << 0 << "-";
    // Two kinds of miss are kept apart: a known type with a value it does not name gives a dash,
    // as in 2/0, while an unknown type such as 5 gives an empty string.
    QTest::newRow("opm 5/1") << "opm" << 5 << 1 << "";
    QTest::newRow("opm 0/3") << "opm" << 0 << 3 << "-";
    QTest::newRow("fan 2/0") << "fan" << 2 << 0 << "AUTO";
    // The status packs two things into one number: 128 marks automatic and the rest is the speed.
    // So 130 is 128 + 2 and reads "AUTO 2", and a plain 2 reads "MAN 2".
    QTest::newRow("fan 4/130") << "fan" << 4 << 130 << "AUTO 2";
    QTest::newRow("fan 4/2") << "fan" << 4 << 2 << "MAN 2";
    // Fan type 1 has no automatic mode, so in 129 = 128 + 1 the upper bit is left out of the label
    // and the 1 gives "ON".
    QTest::newRow("fan 1/129") << "fan" << 1 << 129 << "ON";
    QTest::newRow("fan 3/2") << "fan" << 3 << 2 << "-";
    QTest::newRow("fan 5/128") << "fan" << 5 << 128 << "AUTO";
    QTest::newRow("fan 0/1") << "fan" << 0 << 1 << "-";
    QTest::newRow("fan 6/0") << "fan" << 6 << 0 << "";
    // The same state reads differently per element type: on means "Open" for a door lock but
    // "Close" for a door in the next row.
    QTest::newRow("switch doorlock on") << "switch" << 1 << 7 << "Open";
    QTest::newRow("switch door on") << "switch" << 1 << 3 << "Close";
    QTest::newRow("switch generic off") << "switch" << 0 << 0 << "Off";
    QTest::newRow("switch ventilation on") << "switch" << 1 << 9 << "On";
    QTest::newRow("switch rain off") << "switch" << 0 << 18 << "No rain";
    QTest::newRow("switch rgb on") << "switch" << 1 << 200 << "White";
    QTest::newRow("three-state 3") << "auto" << 3 << 0 << "On";
    QTest::newRow("three-state 2") << "auto" << 2 << 0 << "Off";
    // The values 0 and 1 both mean automatic; a forced state starts at 2 for off and 3 for on. The
    // lowest bit then carries the on or off, and the next one the forcing.
    QTest::newRow("three-state 0") << "auto" << 0 << 0 << "Auto";
    QTest::newRow("three-state 1") << "auto" << 1 << 0 << "Auto";
    QTest::newRow("fan type 3") << "fan type" << 3 << 0 << "Auto/[Man On/Off]";
    QTest::newRow("fan type 9") << "fan type" << 9 << 0 << "";
    QTest::newRow("opm type 100") << "opm type" << 100 << 0 << "COM-STBY-NIGHT-FROST ANALOGUE RTH";
    QTest::newRow("opm type 0") << "opm type" << 0 << 0 << "None";
    QTest::newRow("design 1") << "design" << 1 << 0 << "SLIM";
    QTest::newRow("design 2") << "design" << 2 << 0 << "";
    QTest::newRow("shutter up, door") << "up" << 2 << 0 << "open";
    QTest::newRow("shutter up, generic") << "up" << 0 << 0 << "up";
    QTest::newRow("shutter down, window") << "down" << 4 << 0 << "close";
}

void tst_element_tables::stateLabels()
{
    QFETCH(QString, what);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, label);

    ElementStore store;
    // If no branch below matches, this stays empty, and a row that expects an empty label would
    // then pass without testing anything. A new kind of row therefore needs its own branch.
    QString shown;
    if (what == QLatin1String("opm"))
        shown = store.getLocalizedOpmStatus(a, b);
    else if (what == QLatin1String("fan"))
        shown = store.getLocalizedFanStatus(a, b);
    else if (what == QLatin1String("switch"))
        shown = store.getLocalizedOnOffStatus(a != 0, b);
    else if (what == QLatin1String("auto"))
        shown = store.getLocalizedOnOffAutoStatus(a);
    else if (what == QLatin1String("fan type"))
        shown = store.getLocalizedFanType(a);
    else if (what == QLatin1String("opm type"))
        shown = store.getLocalizedOpmType(a);
    else if (what == QLatin1String("design"))
        shown = store.getLocalizedElementsDesign(a);
    else if (what == QLatin1String("up"))
        shown = store.getLocalizedShutterCmdUp(a);
    else if (what == QLatin1String("down"))
        shown = store.getLocalizedShutterCmdDown(a);
    QCOMPARE(shown, label);
}

// Large action tables are checked by their size, first entries and last key. The map sorts keys as
// text, so keys made from numbers are padded with leading spaces: without them "100%" would come
// before "5%".
void tst_element_tables::actions_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("flags");
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("firstKeys");   // in key order
    QTest::addColumn<QStringList>("firstValues");
    QTest::addColumn<QString>("lastKey");

    QTest::newRow("switch") << 0 << 0 << Properties{} << "onoff" << 2 << QStringList{"off", "on"} << QStringList{"0", "1"} << "on";
    // Inversion swaps the values and leaves the keys: "on" still sorts last but now sends 0.
    QTest::newRow("inverted switch") << 0 << int(0x80000000) << Properties{} << "onoff" << 2 << QStringList{"off", "on"}
                                     << QStringList{"1", "0"} << "on";
    QTest::newRow("forced guidance") << 21 << 0 << Properties{} << "onoffauto" << 3 << QStringList{"auto", "off", "on"}
                                     << QStringList{"0", "2", "3"} << "on";
    // Text order puts capitals before small letters, so "auto" comes last although its value is 0.
    // A position in the list is therefore not the mode value: position 2 is "OFF" with the value
    // 4.
    QTest::newRow("operation mode type 1")
        << 5 << 0 << Properties{{"opm_type", 1}} << "operation_mode" << 5 << QStringList{"COMF", "ECO", "OFF", "PRE", "auto"}
        << QStringList{"1", "3", "4", "2", "0"} << "auto";
    QTest::newRow("operation mode type 3") << 5 << 0 << Properties{{"opm_type", 3}} << "operation_mode" << 4
                                           << QStringList{"COMF", "FROST", "NIGHT", "STBY"} << QStringList{"1", "4", "3", "2"}
                                           << "STBY";
    // From 0 to 100 in steps of 5 gives 100 / 5 + 1 = 21 entries.
    QTest::newRow("dimming") << 1 << 0 << Properties{} << "dimming" << 21 << QStringList{"  0%", "  5%"}
                             << QStringList{"0", "5"} << "100%";
    // Without parameters the range is 5 to 35 degrees in half degrees: (35 - 5) / 0.5 + 1 = 61
    // entries.
    QTest::newRow("set point without parameters")
        << 5 << 0 << Properties{{"setpoint_par", QStringList()}} << "setpoint_shared" << 61 << QStringList{" 5.0°", " 5.5°"}
        << QStringList{"5.0", "5.5"} << "35.0°";
    // The second parameter is no number, and the range ends at 46.0, which is 30 degrees above the
    // valid start of 16. That keeps the 61 entries of the default range.
    QTest::newRow("set point 16 to bad")
        << 5 << 0 << Properties{{"setpoint_par", QStringList{"16", "abc"}}} << "setpoint_heating" << 61
        << QStringList{"16.0°", "16.5°"} << QStringList{"16.0", "16.5"} << "46.0°";
    // A step of 0 would not get from one end to the other, so another step is used: 10000 / 10 + 1
    // = 1001 entries. The keys are padded to five characters, the width of the largest value.
    QTest::newRow("custom slider of 1 decimal, no step")
        << 7 << 0
        << Properties{{"slider_minvalue", 0.0}, {"slider_maxvalue", 10000.0}, {"slider_valuestep", 0.0}, {"decimals", 1}}
        << "value" << 1001 << QStringList{"    0", "   10"} << QStringList{"0", "10"} << "10000";
    // Equal ends make an empty table, not a table with one entry.
    QTest::newRow("custom slider from equal to") << 7 << 0
                                                  << Properties{{"slider_minvalue", 5.0}, {"slider_maxvalue", 5.0}}
                                                  << "value" << 0 << QStringList{} << QStringList{} << "";
    // The release value is empty and gets no entry, so one action is left.
    QTest::newRow("command button") << 13 << 0
                                    << Properties{{"press", QStringLiteral("1")}, {"release", QString()}}
                                    << "value" << 1 << QStringList{"pressed_value"} << QStringList{"1"} << "pressed_value";
    // The flag 0x4000000 switches the unit. In percent a channel has 0 to 100, which is 101
    // entries; without the flag in the next row it has 0 to 255, which is 256.
    QTest::newRow("colour channel in percent") << 2 << 0x4000000 << Properties{} << "color_red" << 101
                                               << QStringList{"  0%"} << QStringList{"0"} << "100%";
    QTest::newRow("colour channel") << 2 << 0 << Properties{} << "color_green" << 256 << QStringList{"  0"}
                                    << QStringList{"0"} << "255";
    // A hue of 360 degrees would be the same colour as 0, so the table stops at 359 and has 360
    // entries.
    QTest::newRow("hue in degrees") << 2 << 0x4000000 << Properties{} << "color_hue" << 360 << QStringList{"  0°"}
                                    << QStringList{"0"} << "359°";
    // A combined colour has too many values to list, so its table is empty. The function itself
    // still counts as one of the element's functions.
    QTest::newRow("combined colour") << 2 << 0x20000000 << Properties{} << "color_rgb" << 0 << QStringList{}
                                     << QStringList{} << "";
    // Learning uses the scene number with 128 added: 128 + 5 = 133, while playing sends the plain
    // 5. The next row shows that "learn" is left out when the flag is clear.
    QTest::newRow("knx scene with learning")
        << 16 << int(psoe_scenario::SCENARIO_FLAG_LEARN_ENABLED) << Properties{{"knx_nr", QStringLiteral("5")}}
        << "knxscenario" << 2 << QStringList{"learn", "play"} << QStringList{"133", "5"} << "play";
    QTest::newRow("knx scene") << 16 << 0 << Properties{{"knx_nr", QStringLiteral("5")}} << "knxscenario" << 1
                               << QStringList{"play"} << QStringList{"5"} << "play";
    // A scene number that does not parse leaves no action at all, rather than one for scene 0.
    QTest::newRow("knx scene without number") << 16 << 0 << Properties{{"knx_nr", QStringLiteral("x")}} << "knxscenario"
                                              << 0 << QStringList{} << QStringList{} << "";
    QTest::newRow("music next") << 6 << 0x20000000 << Properties{} << "next" << 1 << QStringList{"next"}
                                << QStringList{"1"} << "next";
    QTest::newRow("fan speed on/off") << 5 << 0 << Properties{{"fan_type", 1}} << "fan_speed" << 2
                                      << QStringList{"off", "on"} << QStringList{"0", "1"} << "on";
    // The range runs from 2000 to 6000 in steps of 400, the last parameter: 4000 / 400 + 1 = 11
    // entries.
    QTest::newRow("tunable white") << 20 << 0 << Properties{{"white_tune_par", QStringList{"2000", "6000", "100", "400"}}}
                                   << "white_tune" << 11 << QStringList{"2000K", "2400K"} << QStringList{"2000", "2400"}
                                   << "6000K";
}

// Action maps in key order: the index-based operations count in it.
void tst_element_tables::actions()
{
    QFETCH(int, type);
    QFETCH(int, flags);
    QFETCH(Properties, properties);
    QFETCH(QString, function);
    QFETCH(int, count);
    QFETCH(QStringList, firstKeys);
    QFETCH(QStringList, firstValues);
    QFETCH(QString, lastKey);

    ElementStore store;
    Properties withMap = properties;
    // Some of the getters take an item id instead of a function key. Linking the function to the
    // id 77 lets the test reach the same table both ways.
    withMap.insert(QStringLiteral("function_map"), QVariantMap{{function, QStringLiteral("77")}});
    const auto e = element(type, flags, withMap);
    const QMap<QString, QString> actions = store.getFunctionActions(e.get(), function);
    QCOMPARE(actions.size(), count);
    QCOMPARE(store.getFunctionActionKeys(e.get(), function).mid(0, firstKeys.size()), firstKeys);
    // Keys and values come as two lists, and entry i of one belongs to entry i of the other. A
    // caller that sorted one of them would break the pairing.
    QCOMPARE(store.getFunctionActionValues(e.get(), function), actions.values());
    for (int i = 0; i < firstKeys.size(); ++i) {
        QCOMPARE(actions.value(firstKeys.at(i)), firstValues.at(i));
        QCOMPARE(store.getFunctionActionValueByIndex(e.get(), QStringLiteral("77"), i), actions.values().at(i));
    }
    // An empty map has no last entry, so these checks are left out for tables without actions.
    if (count > 0) {
        QCOMPARE(actions.lastKey(), lastKey);
        QCOMPARE(store.getFunctionActionValue(e.get(), QStringLiteral("77"), lastKey), actions.last());
        // The way back from a value to its position can be relied on as long as the values of a
        // table differ. For the inverted switch, the last value is 0 and its position 1.
        QCOMPARE(store.getFunctionActionValueIndex(e.get(), QStringLiteral("77"), actions.last()), count - 1);
    }
    // One past the end and below the start both give an empty string, which also covers the empty
    // tables, where position 0 is already outside.
    QCOMPARE(store.getFunctionActionValueByIndex(e.get(), QStringLiteral("77"), count), QString());
    QCOMPARE(store.getFunctionActionValueByIndex(e.get(), QStringLiteral("77"), -1), QString());
    // The function is listed because the map links it, even when its action table is empty.
    QCOMPARE(store.getFunctionKeys(e.get()).contains(function), true);
}

// The way from a received value to the text shown for it. Most rows search the action table, but
// colours, slider values and button values are formatted, as they need not have an entry there.
void tst_element_tables::actionKeysAndLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("actionKey");

    QTest::newRow("switch on") << 0 << Properties{} << "onoff" << "1" << "on";
    // A value that no action sends gives an empty key.
    QTest::newRow("unknown value") << 0 << Properties{} << "onoff" << "7" << "";
    // The three hexadecimal parts separated by semicolons are joined into one colour name:
    // "FF;80;00" becomes "#FF8000".
    QTest::newRow("colour") << 2 << Properties{} << "color_rgb" << "FF;80;00" << "#FF8000";
    // The step of 0.5 calls for one decimal, so the received "7" is shown as "7.0" with the unit
    // behind it.
    QTest::newRow("slider value") << 7 << Properties{{"slider_valuestep", 0.5}, {"measure_unit", QStringLiteral("%")}}
                                  << "value" << "7" << "7.0%";
    // The number is written in its short form, so the trailing zero of "2.50" is dropped.
    QTest::newRow("button value") << 13 << Properties{} << "value" << "2.50" << "2.5";
    QTest::newRow("operation mode") << 5 << Properties{{"opm_type", 2}} << "operation_mode" << "3" << "ECO";
}

void tst_element_tables::actionKeysAndLabels()
{
    QFETCH(int, type);
    QFETCH(Properties, properties);
    QFETCH(QString, function);
    QFETCH(QString, value);
    QFETCH(QString, actionKey);

    ElementStore store;
    Properties withMap = properties;
    withMap.insert(QStringLiteral("function_map"), QVariantMap{{function, QStringLiteral("9")}});
    const auto e = element(type, 0, withMap);
    QCOMPARE(store.getFunctionActionKey(e.get(), QStringLiteral("9"), value), actionKey);

    // Labels: the table's words, anything else unchanged.
    QCOMPARE(store.getLocalizedFunctionAction(QStringLiteral("NE"), QString(), QString()), QStringLiteral("NE"));
    QCOMPARE(store.getLocalizedFunctionAction(QStringLiteral("speed2"), QString(), QString()), QStringLiteral("speed 2"));
    // The leading space of a padded key is kept in the label.
    QCOMPARE(store.getLocalizedFunctionAction(QStringLiteral(" 50%"), QString(), QString()), QStringLiteral(" 50%"));
    QCOMPARE(store.getLocalizedFunctionActions({QStringLiteral("pressed_value"), QStringLiteral("x")}, QString(), QString()),
             QStringList({QStringLiteral("pressed value"), QStringLiteral("x")}));
    // The lock behaviour.
    const auto shutter = element(3);
    // The action word is taken from the lock function of the element, so "1" is "down" for a
    // shutter and "Close" for the door below. A value without a lock action, such as "2", reads
    // "No Action", and so does a null element.
    QCOMPARE(store.getLockUiBehaviourLocalizedAction(shutter.get(), QStringLiteral("1")), QStringLiteral("down"));
    QCOMPARE(store.getLockUiBehaviourLocalizedAction(shutter.get(), QStringLiteral("2")), QStringLiteral("No Action"));
    const auto door = element(0, 0, {{QStringLiteral("element_type"), 3}});
    QCOMPARE(store.getLockUiBehaviourLocalizedAction(door.get(), QStringLiteral("1")), QStringLiteral("Close"));
    QCOMPARE(store.getLockUiBehaviourLocalizedAction(nullptr, QStringLiteral("1")), QStringLiteral("No Action"));
    // A sequence offers its scenario actions whatever its map holds; a
    // thermo logic its two functions.
    const auto sequence = element(8);
    QCOMPARE(store.getFunctionKeys(sequence.get()), QStringList{QStringLiteral("scen_exec")});
    // The item id plays no part for a sequence: even "any", which nothing is linked to, finds the
    // "play" action.
    QCOMPARE(store.getFunctionActionValue(sequence.get(), QStringLiteral("any"), QStringLiteral("play")), QStringLiteral("1"));
    const auto logic = element(17);
    QCOMPARE(store.getFunctionKeys(logic.get()),
             QStringList({QStringLiteral("virtual_idhvac"), QStringLiteral("virtual_idsetpoint")}));
}

void tst_element_tables::functionMapOperations()
{
    ElementStore store;
    const auto dimmer = element(1);
    // The spy is connected before the first change, because it counts only signals sent after it
    // was made.
    QSignalSpy changed(dimmer.get(), &ps_object_element_t::elementChanged);
    store.setFunctionMapId(dimmer.get(), QStringLiteral("onoff"), QStringLiteral("4"));
    store.setFunctionMapId(dimmer.get(), QStringLiteral("dimming"), QStringLiteral("7"));
    // Each link set is reported once, so two changes give two signals.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(store.getFunctionItemId(dimmer.get(), QStringLiteral("dimming")), QStringLiteral("7"));
    // A function without a link gives an empty id, and the lookup does not add an entry: the map
    // still has two entries further down.
    QCOMPARE(store.mapFunctionKeyToId(dimmer.get(), QStringLiteral("lock_ui")), QString());
    QCOMPARE(store.mapFunctionIdToKey(dimmer.get(), QStringLiteral("4")), QStringLiteral("onoff"));
    QCOMPARE(store.mapFunctionIdToKey(dimmer.get(), QStringLiteral("5")), QString());
    QCOMPARE(store.getElementFunctionMap(dimmer.get()).size(), 2);
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(store.getLocalizedFunctionsByElement(dimmer.get()),
             (QMap<QString, QString>{{QStringLiteral("dimming"), QStringLiteral("Dimming")},
                                     {QStringLiteral("onoff"), QStringLiteral("On/Off")}}));
    // In KNX BAOS mode the step movements do not play either.
    QCOMPARE(store.getPresenceSimulationFunctionsIgnoreList(),
             QStringList({QStringLiteral("lock_ui"), QStringLiteral("updown_step"), QStringLiteral("lam_updown_step")}));
}

void tst_element_tables::thermoLogicArguments()
{
    ElementStore store;
    QCOMPARE(store.mapFunctionKeyToThermoLogicArgs(QStringLiteral("virtual_idhvac")), QStringLiteral("thermo.hvac"));
    QCOMPARE(store.mapFunctionKeyToThermoLogicArgs(QStringLiteral("virtual_idseason")), QStringLiteral("thermo.season"));
    // Each of the three keys has to survive the way to its argument name and back, so both tables
    // must be extended together.
    for (const QString &key : {QStringLiteral("virtual_idhvac"), QStringLiteral("virtual_idsetpoint"),
                               QStringLiteral("virtual_idseason")})
        QCOMPARE(store.mapThermoLogicArgsToFunctionKey(store.mapFunctionKeyToThermoLogicArgs(key)), key);
    // Keys that are not arguments give an empty string, and the way back is case-sensitive.
    QCOMPARE(store.mapFunctionKeyToThermoLogicArgs(QStringLiteral("virtual_temperature")), QString());
    QCOMPARE(store.mapThermoLogicArgsToFunctionKey(QStringLiteral("thermo.HVAC")), QString());
}

// The expected sizes fit a whole-number step of a tenth of the range: 4000 / 10 = 400 K gives 11
// stops from 0.0 to 1.0. For a narrow range rounding adds stops: 19 / 10 is 1 K, which gives 20
// stops, and the keys run on to 1.9.
void tst_element_tables::tunableWhiteGradient_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("stops");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("lastKelvin");

    QTest::newRow("2000-6000") << 2000 << 6000 << 11 << "1.0" << 6000;
    QTest::newRow("2700-6500") << 2700 << 6500 << 11 << "1.0" << 6500;
    QTest::newRow("2000-2019") << 2000 << 2019 << 20 << "1.9" << 2019;
    // A tenth of 5 K is 0 in whole numbers. No progress could be made with such a step, so the
    // gradient is empty, as it is when the ends are swapped.
    QTest::newRow("2000-2005") << 2000 << 2005 << 0 << "" << 0;
    QTest::newRow("backwards") << 6000 << 2000 << 0 << "" << 0;
}

void tst_element_tables::tunableWhiteGradient()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, stops);
    QFETCH(QString, last);
    QFETCH(int, lastKelvin);

    ElementStore store;
    const QVariantMap gradient = store.getTunableWhiteGradientDataByRange(min, max);
    QCOMPARE(gradient.size(), stops);
    // An empty map has no last key, so the checks below need at least one stop.
    if (stops == 0)
        return;
    // The expected colours come from the same conversion that the program offers, so this checks
    // which temperature sits at which stop and not the colour values themselves.
    QCOMPARE(gradient.value(QStringLiteral("0.0")).toString(), psoe_tunablewhite::kelvinToRgbHex(min));
    QCOMPARE(gradient.lastKey(), last);
    QCOMPARE(gradient.last().toString(), psoe_tunablewhite::kelvinToRgbHex(lastKelvin));
}

// The option getters, the page stack and the property writes.
void tst_element_tables::optionsAndPageStack()
{
    ElementStore store;
    QVERIFY(store.getModel());
    QCOMPARE(store.getModel()->count(), 0);
    QCOMPARE(store.getRoomsList(), QStringList());
    QVERIFY(!store.getOptionFlag(4));
    QCOMPARE(QMetaEnum::fromType<ElementStore::OptionsKeyEnum>().keyToValue("OPTIONS_DESIGN"), 1);
    QCOMPARE(QMetaEnum::fromType<ElementStore::OptionsFlagEnum>().keyToValue("OPTIONS_FLAG_SINGLE_ROOM_MODE"), 4);

    QSignalSpy options(&store, &ElementStore::optionsChanged);
    // The same options are set twice and one signal is expected: setting an equal map does not
    // notify, which keeps bindings from running again for nothing.
    store.setOptions({{QStringLiteral("flags"), 5}});
    store.setOptions({{QStringLiteral("flags"), 5}});
    QCOMPARE(options.count(), 1);
    // 5 is 4 + 1, so the bit 4 is set; with 3 = 2 + 1 further down it is not.
    QVERIFY(store.getOptionFlag(4));
    // Asking for no bits at all is true once flags are present, as no requested bit is missing.
    QVERIFY(store.getOptionFlag(0));
    store.setOptions({{QStringLiteral("flags"), 3}});
    QVERIFY(!store.getOptionFlag(4));
    QCOMPARE(store.getOptionsDesign(3), 0);
    // New options replace the whole map and are not merged into the old one. The flags are gone
    // afterwards, which is why reading them gives an invalid QVariant below.
    store.setOptions({{QStringLiteral("design"), QVariantMap{{QString(), 1}, {QStringLiteral("home"), QStringLiteral("x")}}}});
    QCOMPARE(store.getOptionsDesign(6), 1);
    QCOMPARE(store.getOptionsDesign(3), 0);
    QCOMPARE(store.getOption(QStringLiteral("flags")), QVariant());
    QCOMPARE(store.getOptionsKey(5), QStringLiteral("plugins"));
    QCOMPARE(store.getOptionsKey(6), QString());

    // A page stack that holds nothing but system pages yields no rooms.
    store.setPage_stack({{QStringLiteral("sys"), {QStringLiteral("sys_plugin")}}});
    QCOMPARE(store.getRoomsList(), QStringList());
    // The rooms are those under the key "0", and they keep the order of the stack: 3 stays before
    // 1.
    store.setPage_stack({{QStringLiteral("0"), {QStringLiteral("3"), QStringLiteral("1")}}});
    QCOMPARE(store.getRoomsList(), QStringList({QStringLiteral("3"), QStringLiteral("1")}));
    // Three changes were reported: the flags 5, the flags 3 and the design. The repeated 5 and the
    // two page stacks do not count as option changes.
    QCOMPARE(options.count(), 3);
    // The preference decides the design while it is not automatic.
    QCOMPARE(store.checkRoomDesignOverride(1), 1);
    QCOMPARE(store.getPluginRoomKey(), QStringLiteral("sys_plugin"));
    QCOMPARE(store.getPluginSchedulersKey(), QStringLiteral("plugin_schedulers"));
    QCOMPARE(store.getSingleRoomDefaultName(), QStringLiteral("Room"));
}

// The macro supplies main with an application object and runs the slots. The moc output has to be
// included at the end, because a class with Q_OBJECT that is defined in a source file has its
// meta-object code compiled together with that file.
QTEST_MAIN(tst_element_tables)
#include "tst_element_tables.moc"
