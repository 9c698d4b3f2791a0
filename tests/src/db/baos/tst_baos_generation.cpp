// What the BAOS element creation generates for each element type and its
// flags (the working set, before anything is sent), the names of the
// datapoints, the datapoint detail of a function, and the index pool
// running short on a project whose 1000 object indexes are all in use.

#include "DbMan.h"
#include "DemoProject.h"
#include "ElementStore.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "StoreBench.h"
#include "baos_element_creation_t.h"
#include "baos_item_detail_from_element_t.h"
#include "baos_item_detail_t.h"

#include "database_t.h"
#include "persistent/dbs/ps_elements_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/objects/ps_object_thermo_base_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::ps_object_thermostat_t;
using database::persistent::objects::psoe_music;
using database::persistent::objects::psoe_raffstore;
using database::persistent::objects::psoe_rgb;
using database::persistent::objects::psoe_scenario;
using database::persistent::objects::psoe_thermo_logic;
using database::persistent::objects::psoe_thermostat;
using database::persistent::objects::psoe_tunablewhite;

namespace {

// The key of a room in the demo project. Datapoints generated for it must begin with its name, so
// another project here would also need other expected prefixes.
const QString RoomKey = QStringLiteral("1"); // "Living room" of the demo
// Stands for an element the store does not know yet. Generating under it fills the working set of
// the creation and stores nothing, so the rows can all use the same key.
const QString NewKey = QStringLiteral("900");

// "<function> <type>/<format> <c|-><s|-> <flags>" per function-map entry,
// by function key; "*" marks an address still to be given an index.
QStringList describe(const baos_element_creation_t &creation, const QString &key, QString *names = nullptr)
{
    // Turns the working set of one element into lines that QCOMPARE can show in full. A lock
    // datapoint, for instance, becomes "lock_ui dtp_1/003 -s 32": no command, a status still
    // without an index, flags 32.
    QStringList out;
    const ps_object_element_t *element = creation.getElements().value(key, nullptr);
    if (!element)
        return {QStringLiteral("no element")};
    // A QVariantMap is sorted by key, so the lines come out alphabetically and the expected lists
    // have to be written in that order.
    const QVariantMap map = element->getFunction_map();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The null default covers two cases at once: a key that is not in the working set, and a
        // key entered with a null pointer because its datapoint is to be deleted. Both are
        // reported as missing.
        const ps_object_item_t *item = creation.getItems().value(it.value().toString(), nullptr);
        if (!item) {
            out << it.key() + QStringLiteral(" missing");
            continue;
        }
        // The five texts go in with a single call, which does not search them again for place
        // markers; the number follows separately and fills the marker left over, %6. An empty
        // format simply leaves nothing after the slash, as in "playpause dtp_1/ cs 32".
        out << QStringLiteral("%1 %2/%3 %4%5 %6")
                   .arg(it.key(), item->getType(), item->getTypeFormat(),
                        item->getCommand() == QLatin1String("*") ? QStringLiteral("c") : QStringLiteral("-"),
                        item->getStatus() == QLatin1String("*") ? QStringLiteral("s") : QStringLiteral("-"))
                   .arg(item->getFlags());
        if (names)
            *names += item->getName() + QLatin1Char('|');
    }
    return out;
}

} // namespace

// The demo is opened once and shared by all tests, and there is no cleanup between them. Qt Test
// runs the slots in the order of their declaration, so indexPoolExhausted has to stay last: it
// swaps the demo for a full project. What names() and systemDatapoint() store also stays in the
// database for the tests after them.
class tst_baos_generation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyType_data();
    void everyType();
    void thermoLogic();
    void existingDatapointKept();
    void typeChangeAndOptionsOff();
    void names_data();
    void names();
    void detailRecord();
    void systemDatapoint();
    void indexPoolExhausted();

private:
    std::unique_ptr<StoreBench> m_bench;
};

void tst_baos_generation::initTestCase()
{
    // The bench has to exist before a project can be opened on it, and it lives until
    // cleanupTestCase.
    m_bench = std::make_unique<StoreBench>();
    QString error;
    QVERIFY(m_bench->openLocal(QStringLiteral("601"), DemoProject::persistentJson(&error),
                               DemoProject::realtimeJson(&error)));
}

void tst_baos_generation::cleanupTestCase()
{
    // Closes whichever project is open by then, normally the full one left by indexPoolExhausted.
    m_bench->close();
    m_bench.reset();
}

void tst_baos_generation::everyType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QVariantMap>("properties");
    // One line per function in the format of describe(), sorted by function key. Since everyType()
    // also compares the number of datapoints with this list, an extra datapoint fails the row as
    // well.
    QTest::addColumn<QStringList>("expected");

    // The options of a row are added to these default flags, so a row shows what its options
    // change compared with the plain type.
    const int base = ps_object_element_t::DEFAULT_FLAGS;
    const int lock = ps_object_element_t::ELEMENT_FLAG_ENABLE_LOCK_UI;
    // Shared by the rows with the lock option: the same datapoint is expected whatever the element
    // type.
    const QString lockItem = QStringLiteral("lock_ui dtp_1/003 -s 32");
    QTest::newRow("0 on/off") << 0 << base << QVariantMap() << QStringList{"onoff dtp_1/001 cs 32"};
    QTest::newRow("1 dimmer, lock") << 1 << (base | lock) << QVariantMap()
                                    << QStringList{"dimming dtp_5/001 cs 32", lockItem, "onoff dtp_1/001 cs 32"};
    QTest::newRow("2 rgb, separate colours") << 2 << base << QVariantMap()
                                             << QStringList{"color_blue dtp_5/010 cs 32", "color_green dtp_5/010 cs 32",
                                                            "color_red dtp_5/010 cs 32", "onoff dtp_1/001 cs 32"};
    // White is switched on here but gets no datapoint of its own, because the combined rgbw
    // datapoint already carries it. Compare the next row, where white stays separate.
    QTest::newRow("2 rgb, one rgbw datapoint")
        << 2 << (base | psoe_rgb::RGB_FLAG_RGB_DPT_MODE | psoe_rgb::RGB_FLAG_RGBW_DPT_MODE | psoe_rgb::RGB_FLAG_ENABLE_COLOR_WHITE)
        << QVariantMap() << QStringList{"color_rgbw dtp_251/600 cs 32", "onoff dtp_1/001 cs 32"};
    // The hsv datapoint has no place for white, so the same white option yields an additional
    // color_white.
    QTest::newRow("2 rgb, one hsv datapoint, white")
        << 2 << (base | psoe_rgb::RGB_FLAG_RGB_DPT_MODE | psoe_rgb::RGB_FLAG_RGB_HSV | psoe_rgb::RGB_FLAG_ENABLE_COLOR_WHITE)
        << QVariantMap()
        << QStringList{"color_hsv dtp_232/699 cs 32", "color_white dtp_5/001 cs 32", "onoff dtp_1/001 cs 32"};
    // Without the flag for one combined datapoint, hsv is split into three. Hue gets format 003,
    // saturation and value get 001, and dimming comes on top as a datapoint of its own.
    QTest::newRow("2 rgb, hsv interpreted, dimming")
        << 2 << (base | psoe_rgb::RGB_FLAG_RGB_HSV | psoe_rgb::RGB_FLAG_MULTIPLE_DPT_INTERPRETED | psoe_rgb::RGB_FLAG_ENABLE_DIMMING)
        << QVariantMap()
        << QStringList{"color_hue dtp_5/003 cs 32", "color_saturation dtp_5/001 cs 32", "color_value dtp_5/001 cs 32",
                       "dimming dtp_5/001 cs 32", "onoff dtp_1/001 cs 32"};
    // The step function is the first with a command and no status. Its flags are 0, whereas
    // entries with a status carry 32; this pairing holds in all rows.
    QTest::newRow("3 shutter") << 3 << base << QVariantMap()
                               << QStringList{"updown dtp_1/008 cs 32", "updown_step dtp_1/007 c- 0"};
    // Compared with the plain shutter this adds the position and leaves both movement functions as
    // they are.
    QTest::newRow("4 shutter percent") << 4 << base << QVariantMap()
                                       << QStringList{"position dtp_5/001 cs 32", "updown dtp_1/008 cs 32",
                                                      "updown_step dtp_1/007 c- 0"};
    // The temperature is read and not written, so it has a status alone; no mode, fan or setpoint
    // appears without its option.
    QTest::newRow("5 thermostat, plain") << 5 << base << QVariantMap() << QStringList{"temperature dtp_9/001 -s 32"};
    // The choice of mode and fan is made through properties, not flags. This fan type gives a fan
    // speed with a status alone; the next row, whose type includes the automatic/manual switch,
    // expects a command for it too.
    QTest::newRow("5 thermostat, on/off mode, fan 2")
        << 5 << base
        << QVariantMap{{"opm_type", int(psoe_thermostat::OPM_TYPE_ON_OFF)},
                       {"fan_type", int(psoe_thermostat::FAN_TYPE_OFF_SPEED1_3)}}
        << QStringList{"fan_speed dtp_5/ -s 32", "opm_offon dtp_1/ cs 32", "temperature dtp_9/001 -s 32"};
    // Sixteen functions. In this analogue mode the operation mode is a dtp_5 value and the four
    // mode bits are commands without status; the heating and cooling setpoints appear separately
    // because they are not shared.
    QTest::newRow("5 thermostat, analogue, bits, fan 4, everything")
        << 5
        << (base | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_WINSUM
            | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL
            | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HUMIDITY | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_CALC
            | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_OFFSET)
        << QVariantMap{{"opm_type", int(psoe_thermostat::OPM_TYPE_COM_STBY_NIGHT_PROTECTION_ANALOG_RTH)},
                       {"fan_type", int(psoe_thermostat::FAN_TYPE_AUTOMAN_OFF_SPEED1_3)}}
        << QStringList{"cooling_onoff dtp_1/ -s 32",        "fan_automan dtp_1/ cs 32",
                       "fan_speed dtp_5/ cs 32",             "heating_onoff dtp_1/ -s 32",
                       "humidity dtp_9/007 -s 32",           "operation_mode dtp_5/ cs 32",
                       "opm_com dtp_1/ c- 0",                "opm_eco dtp_1/ c- 0",
                       "opm_off dtp_1/ c- 0",                "opm_pre dtp_1/ c- 0",
                       "setpoint_calc dtp_9/001 -s 32",      "setpoint_cooling dtp_9/001 cs 32",
                       "setpoint_heating dtp_9/001 cs 32",   "setpoint_offset dtp_6/010 cs 32",
                       "temperature dtp_9/001 -s 32",        "wintersummer dtp_1/ c- 0"};
    // The shared flag replaces setpoint_heating and setpoint_cooling by one setpoint_shared, and
    // the heat/cool status shrinks to heating_onoff alone. The automatic mode uses dtp_20/102,
    // adds opm_auto and gives the mode bits a status.
    QTest::newRow("5 thermostat, auto mode, shared setpoint")
        << 5
        << (base | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_OPM_BITS | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_SP_HEAT_COOL
            | psoe_thermostat::THERMOSTAT_FLAG_SHARED_SP_HEAT_COOL | psoe_thermostat::THERMOSTAT_FLAG_ENABLE_HEAT_COOL_STATUS)
        << QVariantMap{{"opm_type", int(psoe_thermostat::OPM_TYPE_AUTO_COM_PRE_ECO_OFF)},
                       {"fan_type", int(psoe_thermostat::FAN_TYPE_AUTOMAN_ONOFF)}}
        << QStringList{"fan_automan dtp_1/ cs 32",      "fan_onoff dtp_1/ cs 32",         "heating_onoff dtp_1/ -s 32",
                       "operation_mode dtp_20/102 cs 32", "opm_auto dtp_1/ cs 32",         "opm_com dtp_1/ cs 32",
                       "opm_eco dtp_1/ cs 32",          "opm_off dtp_1/ cs 32",           "opm_pre dtp_1/ cs 32",
                       "setpoint_shared dtp_9/001 cs 32", "temperature dtp_9/001 -s 32"};
    QTest::newRow("6 music, plain") << 6 << base << QVariantMap() << QStringList{"playpause dtp_1/ cs 32"};
    // The options differ in direction: next and previous are commands without status, title and
    // interpreter of the track are statuses without command, and the volume has both.
    QTest::newRow("6 music, everything")
        << 6
        << (base | psoe_music::MUSIC_FLAG_ENABLE_VOLUME | psoe_music::MUSIC_FLAG_ENABLE_NEXT_PREV
            | psoe_music::MUSIC_FLAG_ENABLE_TRACK_DETAILS)
        << QVariantMap()
        << QStringList{"next dtp_1/ c- 0",        "playpause dtp_1/ cs 32",   "previous dtp_1/ c- 0",
                       "track_interpret dtp_16/ -s 32", "track_title dtp_16/ -s 32", "volume dtp_5/001 cs 32"};
    QTest::newRow("7 custom slider") << 7 << base << QVariantMap() << QStringList{"value dtp_5/001 cs 32"};
    // Type and format in the run options override the default dtp_5/001 of the plain slider, so
    // the same function becomes dtp_9/001.
    QTest::newRow("7 custom slider, run options")
        << 7 << base
        << QVariantMap{{"runoptions", QVariantMap{{"value_item_type", "dtp_9"}, {"value_item_typeformat", "001"}}}}
        << QStringList{"value dtp_9/001 cs 32"};
    // A sequence keeps its content in a scenario record, so it needs no datapoint; the KNX scene
    // in the next row gets a single one for sending.
    QTest::newRow("8 sequence") << 8 << base << QVariantMap() << QStringList();
    QTest::newRow("16 knx scene") << 16 << (base | psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO) << QVariantMap()
                                  << QStringList{"knxscenario dtp_18/001 c- 0"};
    QTest::newRow("9 venetian blind, plain") << 9 << base << QVariantMap()
                                             << QStringList{"updown dtp_1/008 cs 32", "updown_step dtp_1/007 c- 0"};
    // Three independent options add one function each to the two of the plain blind: position,
    // lamella step and lamella position. The lamella step option brings lam_updown and
    // lam_updown_step together, which makes six in all.
    QTest::newRow("9 venetian blind, everything")
        << 9
        << (base | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_STEP_LAMELLAE
            | psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS_LAMELLAE)
        << QVariantMap()
        << QStringList{"lam_position dtp_5/001 cs 32", "lam_updown dtp_1/008 c- 0", "lam_updown_step dtp_1/007 c- 0",
                       "position dtp_5/001 cs 32",     "updown dtp_1/008 cs 32",    "updown_step dtp_1/007 c- 0"};
    QTest::newRow("11 room") << 11 << base << QVariantMap() << QStringList();
    // A button sends and expects no answer, hence a command without status and flags 0.
    QTest::newRow("13 command button") << 13 << base << QVariantMap() << QStringList{"value dtp_1/001 c- 0"};
    QTest::newRow("14 presence simulation") << 14 << base << QVariantMap() << QStringList();
    // The lock is the one datapoint of this type, and the row also leads everyType() into the
    // check of the SYSTEM name prefix.
    QTest::newRow("14 presence simulation, lock") << 14 << (base | lock) << QVariantMap() << QStringList{lockItem};
    QTest::newRow("18 placeholder") << 18 << base << QVariantMap() << QStringList();
    QTest::newRow("19 schedules panorama") << 19 << base << QVariantMap() << QStringList();
    QTest::newRow("20 tunable white") << 20 << base << QVariantMap()
                                      << QStringList{"onoff dtp_1/001 cs 32", "white_tune dtp_7/600 cs 32"};
    // The dimming option adds a third datapoint and leaves on/off and the white tuning unchanged.
    QTest::newRow("20 tunable white, dimming")
        << 20 << (base | psoe_tunablewhite::TUNABLE_WHITE_FLAG_ENABLE_DIMMING) << QVariantMap()
        << QStringList{"dimming dtp_5/001 cs 32", "onoff dtp_1/001 cs 32", "white_tune dtp_7/600 cs 32"};
    QTest::newRow("21 three-state") << 21 << base << QVariantMap() << QStringList{"onoffauto dtp_2/001 cs 32"};
}

// A new element of each type: its function map and one datapoint per
// function, each with "*" where an address is yet to be assigned.
void tst_baos_generation::everyType()
{
    QFETCH(int, type);
    QFETCH(int, flags);
    QFETCH(QVariantMap, properties);
    QFETCH(QStringList, expected);

    std::unique_ptr<ps_object_element_t> element(ElementStore::staticCreateElementOfType(type, nullptr));
    QVERIFY(element);
    element->setName(QStringLiteral("Probe"));
    element->setRooms({RoomKey});
    element->setFlags(flags);
    // For QObject properties setProperty returns true only if the class declares the property and
    // accepts the value, so a misspelt name in a data row stops the test here instead of testing
    // the default.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QVERIFY(element->setProperty(it.key().toLatin1().constData(), it.value()));

    // A new creation for each row, so that its item list holds nothing from the rows before.
    baos_element_creation_t creation;
    QVERIFY(creation.generate_element(NewKey, element.get()));
    QCOMPARE(describe(creation, NewKey), expected);
    // Only the element's own datapoints, all new; nothing marked for deletion.
    QCOMPARE(creation.getItems().size(), expected.size());
    for (const ps_object_item_t *item : creation.getItems()) {
        // A null entry would be the mark for deletion, and a new element has nothing to delete.
        // The check also has to come before the item is used.
        QVERIFY(item);
        QCOMPARE(item->getIdDriver(), QStringLiteral("drivers/driver_baos/bus/1"));
        // These types do not belong to a room as far as names go: the fixed SYSTEM prefix replaces
        // both the room and the element name, although the element was given both.
        const bool system = type == ps_object_element_t::ELEMENT_TYPE_PRESENCE_SIMULATION
                            || type == ps_object_element_t::ELEMENT_TYPE_SCHEDULERS;
        QVERIFY2(item->getName().startsWith(system ? QStringLiteral("SYSTEM.Presence simulation - ")
                                                   : QStringLiteral("Living room.Probe - ")),
                 qPrintable(item->getName()));
        QVERIFY(item->getDescription().isEmpty());
    }
    // The given element is left as it was.
    QVERIFY(element->getFunction_map().isEmpty());
}

void tst_baos_generation::thermoLogic()
{
    std::unique_ptr<ps_object_element_t> element(
        ElementStore::staticCreateElementOfType(ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC, nullptr));
    element->setName(QStringLiteral("Logic"));
    element->setRooms({RoomKey});
    // The summer/winter option is set so that idseason can be checked along with the other four
    // parameters below.
    element->setFlags(ps_object_element_t::DEFAULT_FLAGS | psoe_thermo_logic::THERMO_FLAG_ENABLE_WINSUM);
    // Has no name yet, so the name found later in the generated record must come from the element.
    ps_object_thermostat_t thermostat;
    baos_element_creation_t creation;
    // Without its record, or as another type: refused.
    QVERIFY(!creation.generate_element_thermostat(NewKey, element.get(), nullptr));
    // The general entry point has no way to take a thermostat record, so it has to refuse this
    // type instead of generating an element without one.
    QVERIFY(!creation.generate_element(NewKey, element.get()));
    QVERIFY(creation.generate_element_thermostat(NewKey, element.get(), &thermostat));

    // A new thermostat key, written into the given element too.
    const QString thermoKey = qobject_cast<psoe_thermo_logic *>(element.get())->getThermo_id();
    QVERIFY(!thermoKey.isEmpty());
    // Exactly one key also shows that the two refused calls before left no thermostat in the
    // working set.
    QCOMPARE(creation.getThermostats().keys(), QStringList{thermoKey});
    const ps_object_thermostat_t *record = creation.getThermostats().value(thermoKey);
    QCOMPARE(record->getName(), QStringLiteral("Logic"));
    const auto *heating = record->getThermo();
    const QStringList params{"idactual", "idoutput", "idhvac", "idsetpoint", "idseason"};
    QStringList described;
    for (const QString &param : params) {
        // The record holds the key of a datapoint for each parameter, and the datapoint itself
        // must be in the same working set, or the reference would lead nowhere.
        const QString key = heating->getId(param);
        const ps_object_item_t *item = creation.getItems().value(key, nullptr);
        QVERIFY2(item, qPrintable(param));
        described << QStringLiteral("%1 %2/%3 %4").arg(param, item->getType(), item->getTypeFormat()).arg(item->getFlags());
    }
    // Listed in the order of params, not alphabetically. In hex the flags are 0x20 for idactual,
    // 0x24 for idoutput and 0x18 for the other three, so these parameters do not all follow the
    // default flag choice.
    QCOMPARE(described, (QStringList{"idactual dtp_9/001 32", "idoutput dtp_1/001 36", "idhvac dtp_20/102 24",
                                     "idsetpoint dtp_9/001 24", "idseason dtp_1/001 24"}));
}

// A function whose datapoint exists keeps its key, indexes and other flag
// bits; everything else of the datapoint is made afresh.
void tst_baos_generation::existingDatapointKept()
{
    ElementStore *store = DbMan::getInstance()->getElement_store();
    // The demo's first dimmer.
    QString dimmerKey;
    for (auto it = store->getObjects_list().cbegin(); it != store->getObjects_list().cend(); ++it) {
        if (it.value()->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_DIMMER) {
            dimmerKey = it.key();
            break;
        }
    }
    QVERIFY(!dimmerKey.isEmpty());
    // A copy owned by the test, with the function map of the stored dimmer; that map is what leads
    // the creation to the existing datapoints.
    std::unique_ptr<ps_object_element_t> dimmer(store->createElementFrom(store->getElement(dimmerKey)));
    const QString onoffKey = dimmer->getFunction_map().value(QStringLiteral("onoff")).toString();
    // Taken before generating, as an independent reference for what has to be kept.
    std::unique_ptr<ps_object_item_t> stored(ItemModel::copyOfItem(onoffKey));
    QVERIFY(stored);

    baos_element_creation_t creation;
    QVERIFY(creation.generate_element(dimmerKey, dimmer.get()));
    const ps_object_item_t *item = creation.getItems().value(onoffKey, nullptr);
    QVERIFY(item);
    QCOMPARE(item->getCommand(), stored->getCommand());
    QCOMPARE(item->getStatus(), stored->getStatus());
    // The mask 0x3c covers the four bits the creation decides on, 0x20, 0x10, 0x08 and 0x04; all
    // other bits belong to the stored datapoint. Stored flags of 0x5c would become 0x60: 0x40 is
    // kept and the four bits are set anew.
    QCOMPARE(item->getFlags() & ~0x3c, stored->getFlags() & ~0x3c);
    QCOMPARE(item->getFlags() & 0x3c, 0x20);
    QVERIFY(item->getDescription().isEmpty());
    // The feedback is derived from the status again and not copied from the old feedback, so it
    // has to equal the stored status.
    QCOMPARE(item->getFeedback(), stored->getStatus());
    // Nothing new: no placeholder, no new key.
    for (const ps_object_item_t *generated : creation.getItems()) {
        QVERIFY(generated);
        // The star is the request for a new index. On an unchanged element it would take further
        // indexes from the pool and move the datapoint to another address.
        QVERIFY(generated->getCommand() != QLatin1String("*"));
    }
}

// A type change keeps the datapoints the new type still uses, deletes the
// rest and leaves no function-map entry naming a deleted datapoint; an
// option switched off deletes its datapoint.
void tst_baos_generation::typeChangeAndOptionsOff()
{
    ElementStore *store = DbMan::getInstance()->getElement_store();
    QString dimmerKey;
    for (auto it = store->getObjects_list().cbegin(); it != store->getObjects_list().cend(); ++it) {
        if (it.value()->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_DIMMER) {
            dimmerKey = it.key();
            break;
        }
    }
    // Points to the store's own element and is only read here; the changed version is built as a
    // separate object below.
    const ps_object_element_t *dimmer = store->getElement(dimmerKey);
    const QString onoffKey = dimmer->getFunction_map().value(QStringLiteral("onoff")).toString();
    const QString dimmingKey = dimmer->getFunction_map().value(QStringLiteral("dimming")).toString();
    std::unique_ptr<ps_object_element_t> onoff(
        ElementStore::staticCreateElementOfType(ps_object_element_t::ELEMENT_TYPE_ONOFF, nullptr));
    onoff->setName(dimmer->getName());
    onoff->setRooms(dimmer->getRooms());
    // Handing over the dimmer's map makes this a change of type: it tells the creation which
    // datapoints exist, so that it can keep onoff and mark dimming for deletion.
    onoff->setFunction_map(dimmer->getFunction_map());

    baos_element_creation_t creation;
    QVERIFY(creation.generate_element(dimmerKey, onoff.get()));
    QVERIFY(creation.getItems().value(onoffKey, nullptr));
    // Deletion is expressed by a key with a null pointer. Looking at the value alone would not do,
    // because value() also returns null for a key that is not there; contains() tells the two
    // apart.
    QVERIFY(creation.getItems().contains(dimmingKey));
    QVERIFY(!creation.getItems().value(dimmingKey));
    QCOMPARE(creation.getElements().value(dimmerKey)->getFunction_map().keys(), QStringList{"onoff"});

    // A venetian blind without its position option.
    QString blindKey;
    for (auto it = store->getObjects_list().cbegin(); it != store->getObjects_list().cend(); ++it) {
        // The blind must have a position datapoint at the start, otherwise switching the option
        // off would have nothing to delete and the test would show nothing.
        if (it.value()->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_RAFFSTORE
            && it.value()->getFunction_map().contains(QStringLiteral("position"))) {
            blindKey = it.key();
            break;
        }
    }
    QVERIFY(!blindKey.isEmpty());
    std::unique_ptr<ps_object_element_t> blind(store->createElementFrom(store->getElement(blindKey)));
    const QString positionKey = blind->getFunction_map().value(QStringLiteral("position")).toString();
    // Clears the option but leaves the position entry in the blind's function map, so it is up to
    // the creation to notice the contradiction and remove entry and datapoint.
    blind->setFlags(blind->getFlags() & ~psoe_raffstore::RAFFSTORE_FLAG_ENABLE_POS);
    // The same creation is used a second time. Its working set is keyed by element and item, so
    // the blind is added beside the dimmer.
    QVERIFY(creation.generate_element(blindKey, blind.get()));
    QVERIFY(creation.getItems().contains(positionKey));
    QVERIFY(!creation.getItems().value(positionKey));
    QVERIFY(!creation.getElements().value(blindKey)->getFunction_map().contains(QStringLiteral("position")));
}

void tst_baos_generation::names_data()
{
    QTest::addColumn<QString>("roomName");
    QTest::addColumn<QString>("elementName");
    QTest::addColumn<int>("type");
    // False leaves the element pointing to a room key that is not stored; the room name of that
    // row then plays no part.
    QTest::addColumn<bool>("roomKnown");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("plain") << "Kitchen" << "Lamp" << 0 << true << "Kitchen.Lamp - ";
    // Dots inside either name become underscores, so the prefix keeps a single dot, the one
    // between room and element: "Floor 1.Kitchen" and "Spot.1" give "Floor 1_Kitchen.Spot_1 - ".
    QTest::newRow("dots") << "Floor 1.Kitchen" << "Spot.1" << 0 << true << "Floor 1_Kitchen.Spot_1 - ";
    // The room part stays empty but its dot remains, so the name still has the same structure.
    QTest::newRow("no such room") << "Kitchen" << "Lamp" << 0 << false << ".Lamp - ";
    QTest::newRow("presence simulation") << "Kitchen" << "Mine" << 14 << true << "SYSTEM.Presence simulation - ";
}

void tst_baos_generation::names()
{
    QFETCH(QString, roomName);
    QFETCH(QString, elementName);
    QFETCH(int, type);
    QFETCH(bool, roomKnown);
    QFETCH(QString, prefix);

    ElementStore *store = DbMan::getInstance()->getElement_store();
    // Key 950 is stored by the first row that needs it and reused by the later ones; 951 is not
    // stored by this test, so looking it up finds no room.
    const QString roomKey = roomKnown ? QStringLiteral("950") : QStringLiteral("951");
    if (roomKnown && !store->getElement(roomKey)) {
        std::unique_ptr<ps_object_element_t> room(ElementStore::staticCreateElementOfType(11, nullptr));
        room->setName(roomName);
        QVERIFY(store->request_set_element(roomKey, room.get()));
        QTRY_VERIFY_WITH_TIMEOUT(store->getElement(roomKey), 10000);
    }
    if (roomKnown) {
        std::unique_ptr<ps_object_element_t> room(store->createElementFrom(store->getElement(roomKey)));
        // Later rows find the room under the name of an earlier row and have to rename it: "dots"
        // turns "Kitchen" into "Floor 1.Kitchen", and the presence row turns it back. Right after
        // creation the names agree and no second request is sent.
        if (room->getName() != roomName) {
            room->setName(roomName);
            QVERIFY(store->request_set_element(roomKey, room.get()));
            // The element knows its room by key alone, so the new name has to be in the store
            // before the detail builds its prefix; otherwise the old room name could still turn
            // up.
            QTRY_COMPARE_WITH_TIMEOUT(store->getElement(roomKey)->getName(), roomName, 10000);
        }
    }
    std::unique_ptr<ps_object_element_t> element(ElementStore::staticCreateElementOfType(type, nullptr));
    element->setName(elementName);
    element->setRooms({roomKey});
    // The detail is built directly from the element, without a creation and without sending
    // anything. The lock stands in for any function here, since the prefix does not depend on it.
    const baos_item_detail_from_element_t detail(element.get(), ElementStore::ELEMENT_FUNCTION_LOCK_UI, 0,
                                                 QStringLiteral("003"), false, true,
                                                 baos_item_detail_from_element_t::default_item_flags());
    // Checked separately from the full name so that a failure prints the name that was built; the
    // comparison after it then rules out anything between prefix and function name.
    QVERIFY2(detail.get_name().startsWith(prefix), qPrintable(detail.get_name()));
    QCOMPARE(detail.get_name(), prefix + detail.get_function_name());
}

void tst_baos_generation::detailRecord()
{
    std::unique_ptr<ps_object_element_t> element(ElementStore::staticCreateElementOfType(0, nullptr));
    element->setName(QStringLiteral("Lamp"));
    // The log is emptied first, so the line about the room found below must come from this detail
    // and not from an earlier test.
    StoreBench::clearLog();
    const baos_item_detail_from_element_t detail(element.get(), ElementStore::ELEMENT_FUNCTION_ONOFF, 0,
                                                 QStringLiteral("001"), true, true,
                                                 baos_item_detail_from_element_t::default_item_flags());
    // No room: an empty room part and one log line.
    QCOMPARE(detail.get_name(), QStringLiteral(".Lamp - On/Off"));
    QVERIFY(StoreBench::logText().contains(QStringLiteral("Elements not cointains a correct room!")));
    // The constructor takes a number for the datapoint type, and 0 stands for the tag "dtp_1".
    QCOMPARE(detail.get_dpt_tag(), QStringLiteral("dtp_1"));
    QCOMPARE(detail.get_function_key(), QStringLiteral("onoff"));
    QVERIFY(detail.has_command());
    QVERIFY(detail.has_status());
    // The flag bits: 0x20 with a status, the other three cleared.
    QCOMPARE(detail.apply_item_flags(0xff), 0xff & ~0x1c);
    // Without a status 0x20 is cleared along with the other three bits: 0xff becomes 0xc3, whereas
    // the detail with a status above turns it into 0xe3. The two bits outside 0x3c at the top and
    // the two at the bottom stay set in both cases.
    const baos_item_detail_from_element_t noStatus(element.get(), ElementStore::ELEMENT_FUNCTION_ONOFF, 0, QString(),
                                                   true, false, baos_item_detail_from_element_t::default_item_flags());
    QCOMPARE(noStatus.apply_item_flags(0xff), 0xff & ~0x3c);
    // An explicit selection replaces the default: although this detail has a status, 0x20 is not
    // set, and starting from 0 the result is 0x10 + 0x08 = 0x18.
    const baos_item_detail_from_element_t control(element.get(), ElementStore::ELEMENT_FUNCTION_ONOFF, 0, QString(), true,
                                                  true, item_flag_selection_t{true, false, false, true});
    QCOMPARE(control.apply_item_flags(0), 0x18);
    // A copy is independent.
    baos_item_detail_from_element_t copy = detail;
    QCOMPARE(copy.get_name(), detail.get_name());
    // A type number without a tag must give an empty string, so callers can recognise an unknown
    // type by it.
    QCOMPARE(baos_item_detail_from_element_t(element.get(), 0, 21, QString(), true, true, {}).get_dpt_tag(), QString());
}

// A system function's datapoint: key and indexes taken when empty, the
// previous state back when it cannot be applied.
void tst_baos_generation::systemDatapoint()
{
    ItemModel *items = DbMan::getInstance()->getItem_store()->getModel();
    // A blank counts as no key. The variable is passed by reference, and the constructor replaces
    // its content with a newly taken key.
    QString key = QStringLiteral(" ");
    baos_item_detail_t detail(key, QStringLiteral("SYSTEM.Probe"), QStringLiteral("drivers/driver_baos/bus/1"),
                              QStringLiteral("dtp_1"), QStringLiteral("001"), true, true, QString(), QString(), 36);
    QVERIFY(!key.trimmed().isEmpty());
    QVERIFY(detail.getItem());
    // Both addresses were passed empty with command and status wanted, so two indexes are taken,
    // and they have to differ.
    QVERIFY(detail.getItem()->getCommand() != detail.getItem()->getStatus());
    QCOMPARE(detail.getItem()->getFeedback(), detail.getItem()->getStatus());
    // Building the detail prepares the item; this call is what hands it to the database.
    QVERIFY(detail.apply_to_database());
    // Looks first and waits up to five seconds only if the key is not there yet, since the item
    // model may learn of the datapoint a little later.
    QVERIFY(items->keyExists(key) || QTest::qWaitFor([&] { return items->keyExists(key); }, 5000));

    // A given command address is kept; no index is taken for it.
    const int counter = items->getNextBaosIndex();
    QString second;
    baos_item_detail_t given(second, QStringLiteral("SYSTEM.Given"), QStringLiteral("drivers/driver_baos/bus/1"),
                             QStringLiteral("dtp_10"), QStringLiteral("001"), true, false, QStringLiteral("999"),
                             QString(), 12);
    QCOMPARE(given.getItem()->getCommand(), QStringLiteral("999"));
    // Without a status the feedback falls back to the command, in contrast to the first detail,
    // whose feedback follows its status.
    QCOMPARE(given.getItem()->getFeedback(), QStringLiteral("999"));
    QCOMPARE(items->getNextBaosIndex(), counter);
}

// With every object index in use a new element cannot get its datapoints:
// the user is told why, nothing is sent.
void tst_baos_generation::indexPoolExhausted()
{
    // The demo has to be closed before the other project can be opened on the same bench.
    m_bench->close();
    QString error;
    QVERIFY(m_bench->openLocal(QStringLiteral("602"), MaximalProject::persistentJson(), MaximalProject::realtimeJson()));
    ItemModel *items = DbMan::getInstance()->getItem_store()->getModel();
    // The pool has two sources, indexes given back and the running counter. The first is empty and
    // the second already stands at 1001, past the 1000 indexes, so not a single one can be handed
    // out.
    QCOMPARE(items->getFreeBaosIndexes(), QStringList());
    QCOMPARE(items->getNextBaosIndex(), 1001);
    ElementStore *store = DbMan::getInstance()->getElement_store();

    // Connected before the request, because the error is emitted while the request is running.
    QSignalSpy dbError(DbMan::getInstance(), &DbMan::dbError);
    StoreBench::clearLog();
    const int elementCount = store->getObjects_list().size();
    const int itemCount = items->count();
    // A dimmer without lock needs command and status for both on/off and dimming, which gives the
    // four indexes named in the messages below.
    std::unique_ptr<ps_object_element_t> dimmer(ElementStore::staticCreateElementOfType(1, nullptr));
    dimmer->setName(QStringLiteral("One too many"));
    dimmer->setRooms({store->getRoomsList().value(0)});
    const QString key = store->request_add_element(dimmer.get());
    // A key is returned even though nothing gets stored, so a key alone is no proof of success;
    // the caller has to watch for the error.
    QVERIFY(!key.isEmpty());
    // The shortage is reported once for the whole element, not once per datapoint.
    QCOMPARE(dbError.count(), 1);
    QCOMPARE(dbError.first().at(0).toString(),
             QStringLiteral("Not enough free object indexes available: only 0 available of requested 4, pool: "));
    // The code travels with the text, so a receiver can recognise this case without reading the
    // message.
    QCOMPARE(dbError.first().at(1).toInt(), int(DbMan::DBMAN_ERROR_BAOS_INDEX_OUT_OF_RANGE));
    // Anything sent by mistake would arrive later, so pending work is finished before the counts
    // are compared.
    m_bench->settle();
    QCOMPARE(store->getObjects_list().size(), elementCount);
    // All four datapoints are refused together: the item count must not grow even by a part of the
    // element.
    QCOMPARE(items->count(), itemCount);
    QVERIFY(!store->getElement(key));
    QVERIFY(StoreBench::logText().contains(
        QStringLiteral("Not possible to generate items, since not possible to get 4 free BAOS index values")));
}

// The moc code of the Q_OBJECT class above is included last, since it needs the complete class
// definition.
QTEST_MAIN(tst_baos_generation)
#include "tst_baos_generation.moc"
