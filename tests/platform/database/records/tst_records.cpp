// Records of the panel database other than elements and items: defaults,
// JSON round trip, copies, comparison, refusal of wrong input, ownership
// of nested records, and the operations with logic of their own.

#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/dbs/ps_versions_t.h"
#include "persistent/objects/drivers/ps_drivers_baos_t.h"
#include "persistent/objects/drivers/ps_drivers_clock_t.h"
#include "persistent/objects/drivers/ps_drivers_knx_t.h"
#include "persistent/objects/drivers/ps_object_driver_baos_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_baos_bus_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/ps_email_notify_t.h"
#include "persistent/objects/ps_object_astro_t.h"
#include "persistent/objects/ps_object_cron_t.h"
#include "persistent/objects/ps_object_hydro_base_t.h"
#include "persistent/objects/ps_object_notify_t.h"
#include "persistent/objects/ps_object_rules_t.h"
#include "persistent/objects/ps_object_scenary_t.h"
#include "persistent/objects/ps_object_scheduler_t.h"
#include "persistent/objects/ps_object_t.h"
#include "persistent/objects/ps_object_thermo_base_t.h"
#include "persistent/objects/ps_object_thermo_isteresi_t.h"
#include "persistent/objects/ps_object_thermostat_t.h"
#include "persistent/objects/ps_object_user_t.h"
#include "persistent/objects/ps_smtp_notify_t.h"
#include "utility/record_codec_t.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

// Qt calls these hooks for every QObject made and destroyed; the test uses
// them to count live objects around an operation.
extern quintptr Q_DECL_IMPORT qtHookData[];

using database::utility::record_t;
using namespace database::persistent::objects;
using namespace database::persistent::objects::drivers;
using namespace database::persistent::dbs;

namespace {

// ---- live QObject count ---------------------------------------------------

std::atomic<int> liveObjects{0};
// Qt calls this from the QObject constructor, on whichever thread makes the object, which is why
// the counter is atomic.
void objectAdded(QObject *) { ++liveObjects; }
void objectRemoved(QObject *) { --liveObjects; }
// Positions in qtHookData where Qt looks for the two callbacks. The array holds plain integers, so
// nothing checks the index: the values must agree with Qt's own hook table, or a callback would
// land in another slot.
enum { HookAddQObject = 3, HookRemoveQObject = 4 };

// ---- record classes -------------------------------------------------------

struct Kind
{
    // Makes a record with its defaults under the given parent. With a null parent the caller owns
    // the result and must delete it.
    std::function<record_t *(QObject *)> make;
    // Copies through the class's copy constructor. The argument must really be of this Kind's
    // class, because the cast inside is not checked.
    std::function<record_t *(const record_t &)> copy;
};

// The two lambdas are the only place that knows the concrete class. Behind them the tests handle
// all records as record_t and pick the class by its name, so one test body serves the whole table.
template<class T>
Kind kind()
{
    return {[](QObject *parent) -> record_t * { return new T(parent); },
            [](const record_t &other) -> record_t * {
                // A static downcast: passing a record of another class would be undefined
                // behaviour. The tests keep to this by taking make and copy from the same table
                // entry.
                return new T(static_cast<const T &>(other));
            }};
}

const QMap<QString, Kind> &kinds()
{
    // Built once, on the first call. The keys double as row names and as keys into samples(), so a
    // class added here needs a sample under the same name, or roundTrip fails for it.
    static const QMap<QString, Kind> all{
        {"ps_object_t", kind<ps_object_t>()},
        {"ps_object_scenary_t", kind<ps_object_scenary_t>()},
        {"ps_object_cron_t", kind<ps_object_cron_t>()},
        {"ps_object_astro_t", kind<ps_object_astro_t>()},
        {"ps_object_scheduler_t", kind<ps_object_scheduler_t>()},
        {"ps_object_thermo_base_t", kind<ps_object_thermo_base_t>()},
        {"ps_object_thermo_isteresi_t", kind<ps_object_thermo_isteresi_t>()},
        {"ps_object_hydro_base_t", kind<ps_object_hydro_base_t>()},
        {"ps_object_thermostat_t", kind<ps_object_thermostat_t>()},
        {"ps_object_rules_t", kind<ps_object_rules_t>()},
        {"ps_object_notify_t", kind<ps_object_notify_t>()},
        {"ps_email_notify_t", kind<ps_email_notify_t>()},
        {"ps_smtp_notify_t", kind<ps_smtp_notify_t>()},
        {"ps_object_user_t", kind<ps_object_user_t>()},
        {"ps_object_driver_knx_bus_detail_t", kind<ps_object_driver_knx_bus_detail_t>()},
        {"ps_object_driver_baos_bus_detail_t", kind<ps_object_driver_baos_bus_detail_t>()},
        {"ps_object_drivers_knx_bus_t", kind<ps_object_drivers_knx_bus_t>()},
        {"ps_object_drivers_baos_bus_t", kind<ps_object_drivers_baos_bus_t>()},
        {"ps_drivers_clock_t", kind<ps_drivers_clock_t>()},
        {"ps_drivers_knx_t", kind<ps_drivers_knx_t>()},
        {"ps_drivers_baos_t", kind<ps_drivers_baos_t>()},
        {"ps_general_t", kind<ps_general_t>()},
        {"ps_smartbutton_t", kind<ps_smartbutton_t>()},
        {"ps_presencesimulation_t", kind<ps_presencesimulation_t>()},
        {"ps_versions_t", kind<ps_versions_t>()},
    };
    return all;
}

// Makes a parentless record owned by the returned pointer. A name that is not in kinds() yields an
// empty std::function, and calling that throws std::bad_function_call.
std::unique_ptr<record_t> make(const QString &name)
{
    return std::unique_ptr<record_t>(kinds().value(name).make(nullptr));
}

// ---- samples: every stored field away from its default -------------------

QJsonObject json(const char *text)
{
    // Parses one sample text. A syntax error ends the whole program through qFatal, since the rows
    // built from a broken sample would mean nothing.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad sample: %s", qPrintable(error.errorString()));
    return document.object();
}

// The samples are macros rather than constants so that the compiler can join them as adjacent
// string literals. A larger sample closes its raw string, names the macro and opens the next raw
// string, which nests one record's JSON in another's. Enabled is false here because a step starts
// enabled.
#define STEP_1 \
    R"({"enabled": false, "order": 3, "delay": 1500, "type": "@item", "id": "12",)" \
    R"( "value": "FF;00;10", "args": "thermo.hvac"})"
#define STEP_2 \
    R"({"enabled": false, "order": 4, "delay": 200, "type": "@scenary", "id": "2",)" \
    R"( "value": "1", "args": "x"})"
// None of the six time fields is "*", their default, and the action list holds two steps with
// different contents, so that mixed-up entries would show.
#define CRON \
    R"({"minute": "5", "hour": "7", "day": "1-7", "month": "12", "weekday": "1,5",)" \
    R"( "year": "2030", "from": "08:00", "to": "18:00", "validity": "01/03 30/09",)" \
    R"( "objects_list": {"1": )" STEP_1 R"(, "2": )" STEP_2 R"(}})"
// The texts "a" and "b" for from and to, and the negative offset, are taken as they stand: reading
// a record does not check that these fields look like times.
#define ASTRO \
    R"({"minute": "0", "hour": "1", "day": "8-14", "month": "6", "weekday": "2",)" \
    R"( "year": "2031", "from": "a", "to": "b", "validity": "01/01 31/12",)" \
    R"( "type": "sunset", "offset": -30, "objects_list": {"7": )" STEP_2 R"(}})"
// The items object is a free map of names to ids, not a nested record, so the walk below treats it
// as one leaf. The isteresi value 1.5 keeps clear of the default 0.5.
#define ISTERESI \
    R"({"idactual": "4", "items": {"idoutput": "5", "idhvac": "6"}, "isteresi": 1.5,)" \
    R"( "offset_standby": 3, "offset_economy": 5, "antifreeze": 6, "overheat": 40})"
#define HYDRO R"({"idactual": "8", "items": {"idoutput": "9"}})"
#define KNX_DETAIL R"({"address": "1.1.250", "name": "Line 1"})"
#define BAOS_DETAIL R"({"address": "1", "name": "Usb"})"
// The type is "USB" because a KNX bus starts as "TUNNELING". BAOS_BUS has it the other way round,
// as its default is "USB".
#define KNX_BUS \
    R"({"enabled": false, "type": "USB", "params": )" KNX_DETAIL \
    R"(, "init_loop_interval": "200"})"
#define BAOS_BUS \
    R"({"enabled": false, "type": "TUNNELING", "params": )" BAOS_DETAIL \
    R"(, "init_loop_interval": "300"})"

// One JSON object per class in kinds(), under the same name. Each must hold all the fields the
// record writes, with top-level values that differ from the defaults; roundTrip checks both, and
// the other table-driven tests build on it.
const QMap<QString, QJsonObject> &samples()
{
    static const QMap<QString, QJsonObject> all{
        {"ps_object_t", json(STEP_1)},
        {"ps_object_scenary_t",
         json(R"({"enabled": false, "name": "Evening", "smvalue": "3", "type": 2,)"
              R"( "objects_list": {"1": )" STEP_1 R"(, "2": )" STEP_2 R"(}})")},
        {"ps_object_cron_t", json(CRON)},
        {"ps_object_astro_t", json(ASTRO)},
        {"ps_object_scheduler_t",
         json(R"({"name": "Blinds", "permission": 4, "element_id": "17", "enabled": true,)"
              R"( "crons": {"1": )" CRON R"(, "10": )" CRON R"(},)"
              R"( "astros": {"1": )" ASTRO R"(}})")},
        {"ps_object_thermo_base_t", json(R"({"idactual": "4", "items": {"idoutput": "5"}})")},
        {"ps_object_thermo_isteresi_t", json(ISTERESI)},
        {"ps_object_hydro_base_t", json(HYDRO)},
        {"ps_object_thermostat_t",
         json(R"({"name": "Living", "thermo_enabled": true, "hydro_enabled": true,)"
              R"( "id_win": "11", "thermo": )" ISTERESI R"(, "hydro": )" HYDRO R"(})")},
        {"ps_object_rules_t",
         json(R"({"name": "Frost", "enabled": true, "type": "onchange",)"
              R"( "when_": "@item[12]>=20 & @item[14]=1", "then_": "@item[3]=1",)"
              R"( "else_": "@item[3]=0"})")},
        {"ps_object_notify_t",
         json(R"({"name": "Door", "enabled": false, "verbosity": "alarm",)"
              R"( "message": "Door open", "params": 9, "emaildst": ["1", "3"]})")},
        {"ps_email_notify_t",
         json(R"({"description": "Office", "address": "office@example.com", "def": true,)"
              R"( "system": true})")},
        {"ps_smtp_notify_t",
         json(R"({"description": "Mail", "server": "smtp.example.com", "port": 587,)"
              R"( "username": "panel", "password": "secret", "connType": "TLS",)"
              R"( "authType": "PLAIN"})")},
        {"ps_object_user_t",
         json(R"({"name": "Anna", "perm": 35, "pin": "fEqNCco3Yq9h5ZUglD3CZJT4lBs="})")},
        {"ps_object_driver_knx_bus_detail_t", json(KNX_DETAIL)},
        {"ps_object_driver_baos_bus_detail_t", json(BAOS_DETAIL)},
        {"ps_object_drivers_knx_bus_t", json(KNX_BUS)},
        {"ps_object_drivers_baos_bus_t", json(BAOS_BUS)},
        {"ps_drivers_clock_t",
         json(R"({"enabled": true, "mode": 1, "id_item_time": "20", "id_item_date": "21",)"
              R"( "id_item_datetime": "22", "time_to_write": 60, "date_to_write": 1440,)"
              R"( "datetime_to_write": 9000})")},
        {"ps_drivers_knx_t",
         json(R"({"enabled": false, "bus": {"1": )" KNX_BUS R"(, "2": )" KNX_BUS R"(}})")},
        {"ps_drivers_baos_t", json(R"({"enabled": false, "bus": {"1": )" BAOS_BUS R"(}})")},
        {"ps_general_t",
         json(R"({"enable_astro": true, "latitude": 46.5, "longitude": 11.35,)"
              R"( "identify": "Panel 1", "description": "Ground floor"})")},
        {"ps_smartbutton_t",
         json(R"({"enabled": true, "timeout": 120, "id_item_listen_index": "30",)"
              R"( "id_item_rgb": "31", "value_item_rgb": "FF;00;00"})")},
        {"ps_presencesimulation_t", json(R"({"state": "rec", "idItem": "40"})")},
        {"ps_versions_t", json(R"({"database": "1.4.0", "comunication": "1.1.3"})")},
    };
    return all;
}

// ---- walking a record's JSON along its properties -------------------------

// A place in a record's JSON: the keys leading to it, and whether it is a
// leaf (a plain value, a string list or a free map) rather than a record or
// a map of records.
struct Place
{
    // For the hour of the first cron task of a scheduler this is {"crons", "1", "hour"}: property
    // names and map keys alternate as the nesting goes down.
    QStringList path;
    // Decides which tests use the place: compareSeesEveryField changes leaves only, while
    // wrongTypesChangeNothing spoils every place.
    bool leaf = false;
};

// Walks the record's properties and its JSON side by side and appends places depth first. The
// record must already have been filled from this JSON, since nested objects are reached through
// the record and not made here. If all keys are stored properties, the cron sample gives 26
// places: 9 plain fields, the action list, its 2 steps, and 7 fields in each step.
void collect(const QObject *record, const QJsonObject &json, const QStringList &prefix,
             QList<Place> &out)
{
    const QMetaObject *mo = record->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        const QString name = QString::fromLatin1(property.name());
        // Skips properties that have no part in the JSON, such as QObject's objectName, which is
        // stored but not written, and computed ones like the cron pattern.
        if (!property.isStored(record) || !json.contains(name))
            continue;
        const QStringList path = prefix + QStringList{name};
        const QVariant value = property.read(record);
        // A single nested record, such as the thermo part of a thermostat. The place itself is
        // noted first, so that a test can also put a wrong value where the whole record belongs.
        if (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject) {
            out.append({path, false});
            // A null pointer ends the descent here; the place of the pointer itself has been noted
            // already.
            if (const QObject *nested = value.value<QObject *>())
                collect(nested, json.value(name).toObject(), path, out);
        } else if (json.value(name).isObject() && property.userType() != QMetaType::QVariantMap) {
            // A JSON object whose property is not a QVariantMap is a map of records, such as
            // objects_list or bus. The map and each of its entries count as places of their own,
            // because a wrong value can stand at either level.
            out.append({path, false});
            const QVariantMap map = value.toMap();
            const QJsonObject entries = json.value(name).toObject();
            // The keys come from the record's map and the nested JSON is looked up under the same
            // key, which works because the record was read from that JSON. An empty map adds
            // nothing beyond its own place.
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                const QStringList entryPath = path + QStringList{it.key()};
                out.append({entryPath, false});
                if (const QObject *nested = it.value().value<QObject *>())
                    collect(nested, entries.value(it.key()).toObject(), entryPath, out);
            }
        } else {
            // Plain values, the string list emaildst and free maps such as items end up here and
            // are changed only as a whole.
            out.append({path, true});
        }
    }
}

// Fills a record from its class's sample and lists the places in it. It is used while test rows
// are being built, so a refused sample stops the program rather than silently giving fewer rows.
// The record dies on return; the places hold only strings.
QList<Place> places(const QString &name)
{
    std::unique_ptr<record_t> record = make(name);
    const QJsonObject sample = samples().value(name);
    if (!record->fromJson(sample))
        qFatal("sample of %s not accepted", qPrintable(name));
    QList<Place> out;
    collect(record.get(), sample, {}, out);
    return out;
}

// Follows the path one key at a time. A missing key, or a step into something that is no object,
// gives an undefined value, because toObject() of a non-object is empty.
QJsonValue valueAt(const QJsonObject &json, const QStringList &path)
{
    QJsonValue value = json;
    for (const QString &key : path)
        value = value.toObject().value(key);
    return value;
}

// Returns a changed copy and leaves the argument alone. The path must not be empty. For
// {"objects_list", "2", "value"} it goes down two levels, replaces "value" in the innermost object
// and puts each rebuilt object back on the way up, so that all the siblings stay.
QJsonObject withValue(const QJsonObject &json, const QStringList &path, const QJsonValue &value)
{
    QJsonObject out = json;
    if (path.size() == 1) {
        out.insert(path.first(), value);
        return out;
    }
    out.insert(path.first(), withValue(json.value(path.first()).toObject(), path.mid(1), value));
    return out;
}

// Another value of the same JSON type.
QJsonValue changed(const QJsonValue &value)
{
    // The result must differ from the input and still be accepted by the field. Adding 1 keeps
    // whole numbers whole, so 587 becomes 588 and fits an int field. Text gets an "x", so "USB"
    // becomes "USBx": such fields take any text when they are read.
    switch (value.type()) {
    case QJsonValue::Bool: return !value.toBool();
    case QJsonValue::Double: return value.toDouble() + 1;
    case QJsonValue::String: return value.toString() + QStringLiteral("x");
    case QJsonValue::Array: {
        // The list ["1", "3"] becomes ["1", "3", "x"], which stays a list of strings.
        QJsonArray array = value.toArray();
        array.append(QStringLiteral("x"));
        return array;
    }
    case QJsonValue::Object: {
        // Right only for a free map, where any key may be added. A map of records could not take a
        // string as an entry, and for that reason callers pass leaves only.
        QJsonObject object = value.toObject();
        object.insert(QStringLiteral("x"), QStringLiteral("x"));
        return object;
    }
    // Null and undefined come here. A sample value of that kind would turn into text.
    default: return QStringLiteral("x");
    }
}

// A value of another JSON type that the field cannot take.
QJsonValue wrongType(const QJsonValue &value)
{
    // A string field gets a number, and all others get text. Null would not do as a wrong value,
    // since records read it as the default, as thermostatParts shows.
    return value.isString() ? QJsonValue(7) : QJsonValue(QStringLiteral("wrong"));
}

// Sets a stored plain property of `record` to another value.
bool changeOneField(QObject *record)
{
    // Writes the first stored and writable property of type string, int or bool, and passes over
    // others such as doubles, lists and nested records. The result is that of the write itself; if
    // it is refused, no further property is tried.
    const QMetaObject *mo = record->metaObject();
    // Starting after QObject's own properties leaves out objectName. Changing that would succeed
    // without touching any field of the record, and the test using it would prove nothing.
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        // Computed properties are passed over here: writing the cron pattern, for example, would
        // be a parse of the text and not a plain field change.
        if (!property.isStored(record) || !property.isWritable())
            continue;
        const QVariant value = property.read(record);
        switch (property.userType()) {
        case QMetaType::QString:
            return property.write(record, value.toString() + QStringLiteral("changed"));
        case QMetaType::Int:
            return property.write(record, value.toInt() + 1);
        case QMetaType::Bool:
            return property.write(record, !value.toBool());
        default:
            break;
        }
    }
    // No property of a fitting type was found. The caller treats this as a failure.
    return false;
}

// All objects below this one at any depth, so for a scheduler the tasks and the steps within them.
// As a set of pointers it tells whether the same objects are still there, not merely equal ones.
QSet<QObject *> descendants(const QObject *object)
{
    const QList<QObject *> list = object->findChildren<QObject *>();
    return QSet<QObject *>(list.cbegin(), list.cend());
}

// Gives names such as "ps_object_cron_t:objects_list.1.value", which point to the failing field in
// the test output and can be used to run one row alone.
QString rowName(const QString &name, const QStringList &path)
{
    return name + QLatin1Char(':') + path.join(QLatin1Char('.'));
}

// The steps differ only in their value, so a test can follow one by it. Without a parent the
// caller owns the step until it hands it to a record.
ps_object_t *step(const QString &value, QObject *parent = nullptr)
{
    return new ps_object_t(true, 1, 100, database::definition::type_object_t::item,
                           QStringLiteral("12"), value, QString(), parent);
}

} // namespace

// Qt Test runs the private slots in the order of declaration: initTestCase first, cleanupTestCase
// last, and a slot ending in _data before the test it feeds. The class has no fields, so tests
// share nothing but the live-object counter and the two hooks.
class tst_records : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void defaults_data();
    void defaults();
    void roundTrip_data();
    void roundTrip();
    void copyIsIndependent_data();
    void copyIsIndependent();
    void compareSeesEveryField_data();
    void compareSeesEveryField();
    void wrongTypesChangeNothing_data();
    void wrongTypesChangeNothing();
    void nestedRecordsNeverLeak_data();
    void nestedRecordsNeverLeak();
    void parsedTextAndKeys_data();
    void parsedTextAndKeys();
    void recurringTexts();
    void metaTypes();

    void cronPattern_data();
    void cronPattern();
    void taskActions();
    void schedulerTasks();
    void scenarySteps();
    void stepOwnership();
    void scenaryExecutionRequest();
    void userPermissions_data();
    void userPermissions();
    void thermostatParts();
    void thermoResetId_data();
    void thermoResetId();
    void emailAddress_data();
    void emailAddress();
    void driverSections();
    void busLoopInterval_data();
    void busLoopInterval();
    void updateOperations();
};

void tst_records::initTestCase()
{
    // From here on each QObject made or destroyed is counted. Objects that already exist were
    // never added, and destroying one takes the count down all the same, so only the difference
    // between two readings means anything.
    qtHookData[HookAddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[HookRemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

void tst_records::cleanupTestCase()
{
    // Qt skips a hook that is zero, so counting stops before the test object and the application
    // are torn down.
    qtHookData[HookAddQObject] = 0;
    qtHookData[HookRemoveQObject] = 0;
}

void tst_records::defaults_data()
{
    // The expected value is a QVariant so that one column can hold bools, numbers and text. For
    // strings the rows tell empty from filled, not null from empty, since Qt compares those two as
    // equal.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("step enabled") << "ps_object_t" << "enabled" << QVariant(true);
    QTest::newRow("step type empty") << "ps_object_t" << "type" << QVariant(QString());
    QTest::newRow("scenario enabled") << "ps_object_scenary_t" << "enabled" << QVariant(true);
    QTest::newRow("scenario smvalue") << "ps_object_scenary_t" << "smvalue" << QVariant(QString());
    QTest::newRow("cron pattern free")
        << "ps_object_cron_t" << "pattern" << QVariant("* * * * * *");
    QTest::newRow("cron validity") << "ps_object_cron_t" << "validity" << QVariant(QString());
    QTest::newRow("astro sunrise") << "ps_object_astro_t" << "type" << QVariant("sunrise");
    QTest::newRow("astro offset") << "ps_object_astro_t" << "offset" << QVariant(0);
    QTest::newRow("scheduler disabled") << "ps_object_scheduler_t" << "enabled" << QVariant(false);
    QTest::newRow("hysteresis") << "ps_object_thermo_isteresi_t" << "isteresi" << QVariant(0.5);
    QTest::newRow("thermostat window")
        << "ps_object_thermostat_t" << "id_win" << QVariant(QString());
    QTest::newRow("rule type") << "ps_object_rules_t" << "type" << QVariant("ondemand");
    QTest::newRow("notify enabled") << "ps_object_notify_t" << "enabled" << QVariant(true);
    QTest::newRow("notify verbosity") << "ps_object_notify_t" << "verbosity" << QVariant("info");
    QTest::newRow("notify params") << "ps_object_notify_t" << "params" << QVariant(0);
    QTest::newRow("email def") << "ps_email_notify_t" << "def" << QVariant(false);
    QTest::newRow("email system") << "ps_email_notify_t" << "system" << QVariant(false);
    QTest::newRow("smtp port") << "ps_smtp_notify_t" << "port" << QVariant(465);
    QTest::newRow("smtp connection") << "ps_smtp_notify_t" << "connType" << QVariant("SSL");
    QTest::newRow("user no permission") << "ps_object_user_t" << "perm" << QVariant(0);
    QTest::newRow("user no pin") << "ps_object_user_t" << "pin" << QVariant(QString());
    QTest::newRow("knx bus tunnelling")
        << "ps_object_drivers_knx_bus_t" << "type" << QVariant("TUNNELING");
    QTest::newRow("knx bus no read")
        << "ps_object_drivers_knx_bus_t" << "init_loop_interval" << QVariant("0");
    QTest::newRow("baos bus usb") << "ps_object_drivers_baos_bus_t" << "type" << QVariant("USB");
    QTest::newRow("baos detail address")
        << "ps_object_driver_baos_bus_detail_t" << "address" << QVariant("0");
    QTest::newRow("clock mode") << "ps_drivers_clock_t" << "mode" << QVariant(0);
    QTest::newRow("knx section enabled") << "ps_drivers_knx_t" << "enabled" << QVariant(true);
    QTest::newRow("general latitude") << "ps_general_t" << "latitude" << QVariant(0.0);
    QTest::newRow("smart button timeout") << "ps_smartbutton_t" << "timeout" << QVariant(60);
    QTest::newRow("smart button white")
        << "ps_smartbutton_t" << "value_item_rgb" << QVariant("FF;FF;FF");
    QTest::newRow("presence simulation stop")
        << "ps_presencesimulation_t" << "state" << QVariant("stop");
    QTest::newRow("versions") << "ps_versions_t" << "database" << QVariant(QString());
}

void tst_records::defaults()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    // The record belongs to this local object and goes with it, even when a failing comparison
    // leaves the function early.
    QObject owner;
    record_t *record = kinds().value(name).make(&owner);
    QCOMPARE(record->parent(), &owner);
    // Reads through the property system, as QML would, and not through a getter, so the property's
    // name is tested along with its default.
    QCOMPARE(record->property(property.toLatin1().constData()), expected);
}

void tst_records::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    // One row per class, in the alphabetical order of the map. Other tests that run over all
    // classes call this function for their rows.
    for (const QString &name : kinds().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_records::roundTrip()
{
    QFETCH(QString, name);
    const QJsonObject sample = samples().value(name);

    std::unique_ptr<record_t> defaults = make(name);
    QString error;
    // A record with nothing set must still be writable without an error; its JSON then serves as
    // the list of fields and defaults.
    const QJsonObject initial = defaults->toJson(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The sample holds every stored field, each away from its default.
    const QStringList sampleKeys = sample.keys();
    const QStringList initialKeys = initial.keys();
    // QJsonObject gives its keys sorted, so equal lists mean equal sets of fields. A field added
    // to a class fails here until the sample has it too, which keeps the tests built on the
    // samples complete.
    QCOMPARE(sampleKeys, initialKeys);
    // Only the top level is compared: a nested record counts as different as soon as one of its
    // fields is.
    for (const QString &key : sample.keys())
        QVERIFY2(sample.value(key) != initial.value(key), qPrintable(key));

    std::unique_ptr<record_t> record = make(name);
    QVERIFY2(record->fromJson(sample, &error), qPrintable(error));
    // Exact equality means that no key is lost, added or changed on the way through the record, at
    // any depth.
    QCOMPARE(record->toJson(), sample);
    // Guards against a comparison that finds any two records of one class equal.
    QVERIFY(!record->compare(defaults.get()));

    // Nested records belong to the record.
    for (const QObject *child : descendants(record.get()))
        QVERIFY(qobject_cast<const record_t *>(child));
}

void tst_records::copyIsIndependent_data()
{
    roundTrip_data();
}

void tst_records::copyIsIndependent()
{
    QFETCH(QString, name);
    const QJsonObject sample = samples().value(name);

    QObject owner;
    // It gets an owner on purpose, so that a copy constructor which also took over the parent
    // would show in the next check.
    record_t *original = kinds().value(name).make(&owner);
    QVERIFY(original->fromJson(sample));
    std::unique_ptr<record_t> copy(kinds().value(name).copy(*original));

    // A copy starts without a parent and belongs to whoever made it; here that is the unique_ptr.
    QCOMPARE(copy->parent(), nullptr);
    // Equal meta objects mean that copying through the base reference kept the full class.
    QCOMPARE(copy->metaObject(), original->metaObject());
    QVERIFY(copy->compare(original));
    QCOMPARE(copy->toJson(), sample);
    // Equal content is not enough: if the two shared even one nested object, a change in one would
    // reach the other and both would delete it.
    QVERIFY(!descendants(copy.get()).intersects(descendants(original)));

    // A change anywhere in the copy leaves the original as it was.
    QList<QObject *> targets{copy.get()};
    for (QObject *child : descendants(copy.get()))
        targets.append(child);
    // The list was gathered before the first change, so the loop does not depend on what a setter
    // does to the object tree. Checking after each write ties a failure to the class named in the
    // message.
    for (QObject *target : qAsConst(targets)) {
        QVERIFY2(changeOneField(target), target->metaObject()->className());
        QCOMPARE(original->toJson(), sample);
    }
    // After at least one changed field per object, the comparison has to see a difference.
    QVERIFY(!copy->compare(original));
}

void tst_records::compareSeesEveryField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("path");
    for (const QString &name : kinds().keys()) {
        for (const Place &place : places(name)) {
            // Only leaves, because changed() makes a new value for a plain field. The rows
            // therefore follow the samples: a new field in a sample brings its own row.
            if (place.leaf)
                QTest::newRow(qPrintable(rowName(name, place.path))) << name << place.path;
        }
    }
}

void tst_records::compareSeesEveryField()
{
    QFETCH(QString, name);
    QFETCH(QStringList, path);
    const QJsonObject sample = samples().value(name);

    std::unique_ptr<record_t> record = make(name);
    QVERIFY(record->fromJson(sample));
    std::unique_ptr<record_t> same = make(name);
    QVERIFY(same->fromJson(sample));
    // Two separate reads of one sample must be equal first. Otherwise the inequality below could
    // come from something other than the changed field.
    QVERIFY(record->compare(same.get()));

    std::unique_ptr<record_t> other = make(name);
    QString error;
    // Exactly one value differs from the sample, possibly deep inside, such as {"bus", "1",
    // "params", "address"}. The read itself must succeed, so the change has to be one that the
    // field accepts.
    QVERIFY2(other->fromJson(withValue(sample, path, changed(valueAt(sample, path))), &error),
             qPrintable(error));
    // Asked both ways, since a comparison that looked at one side's fields or entries only could
    // be right in one direction and wrong in the other.
    QVERIFY(!record->compare(other.get()));
    QVERIFY(!other->compare(record.get()));
}

void tst_records::wrongTypesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("path");
    for (const QString &name : kinds().keys()) {
        // Here places that hold records or maps count as well: text in place of a nested record
        // must be refused just as in a plain field.
        for (const Place &place : places(name))
            QTest::newRow(qPrintable(rowName(name, place.path))) << name << place.path;
    }
}

void tst_records::wrongTypesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QStringList, path);
    const QJsonObject sample = samples().value(name);

    std::unique_ptr<record_t> record = make(name);
    QVERIFY(record->fromJson(sample));
    // Taken before the refused read, to check afterwards that the nested objects are the very same
    // ones and were not replaced by equal ones.
    const QSet<QObject *> nested = descendants(record.get());

    QString error;
    // The bad value may sit several levels down, and still the read of the outermost record must
    // fail and give a reason.
    QVERIFY(!record->fromJson(withValue(sample, path, wrongType(valueAt(sample, path))), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(record->toJson(), sample);
    // Pointers to nested records that other code holds must stay valid after a refused read.
    QCOMPARE(descendants(record.get()), nested);

    // Everything at once but one bad field: still nothing taken.
    std::unique_ptr<record_t> fresh = make(name);
    // The record above already held the sample, so a half-finished read would have written the
    // same values unnoticed. This one holds defaults, and since the sample differs from them, any
    // field taken too early shows up.
    const QJsonObject initial = fresh->toJson();
    QVERIFY(!fresh->fromJson(withValue(sample, path, wrongType(valueAt(sample, path)))));
    QCOMPARE(fresh->toJson(), initial);
}

void tst_records::nestedRecordsNeverLeak_data()
{
    roundTrip_data();
}

void tst_records::nestedRecordsNeverLeak()
{
    QFETCH(QString, name);
    const QJsonObject sample = samples().value(name);
    // Read before the block in which all the records live. Whatever that block makes must be gone
    // at its end.
    const int before = liveObjects;
    {
        std::unique_ptr<record_t> record = make(name);
        const QJsonObject initial = record->toJson();
        QVERIFY(record->fromJson(sample));
        // The second read meets nested records that already exist, where making new ones without
        // deleting the old would leak.
        QVERIFY(record->fromJson(sample));
        std::unique_ptr<record_t> copy(kinds().value(name).copy(*record));
        // Going back to the initial JSON takes the nested entries out of the maps, and the
        // assignment after it has to build them again.
        QVERIFY(copy->fromJson(initial));
        QVERIFY(copy->copyFrom(*record));
        QVERIFY(record->fromJson(initial));
        // Refused reads are the likeliest source of leaks: nested records made before the bad
        // value was met must be deleted again. The row count does not grow with the places, as all
        // are tried on one copy.
        for (const Place &place : places(name))
            QVERIFY(!copy->fromJson(
                withValue(sample, place.path, wrongType(valueAt(sample, place.path)))));
    }
    // No events are processed in between, so an object left to deleteLater would still be counted.
    // The conversion to int is needed because QCOMPARE wants both sides of one type.
    QCOMPARE(int(liveObjects), before);
}

void tst_records::metaTypes()
{
    // The program registers these record classes as values and by alias.
    QVERIFY(qRegisterMetaType<ps_object_t>("ps_object_t") != QMetaType::UnknownType);
    // Registering a class by value requires a public default constructor and copy constructor, so
    // these lines also fail to compile if a record loses either.
    QVERIFY(qRegisterMetaType<ps_object_cron_t>("ps_object_cron_t") != QMetaType::UnknownType);
    QVERIFY(qRegisterMetaType<ps_object_astro_t>("ps_object_astro_t") != QMetaType::UnknownType);
    QVERIFY(qRegisterMetaType<ps_object_scheduler_t>("ps_object_scheduler_t")
            != QMetaType::UnknownType);
    // The alias must lead to the same id as the C++ type, so that code naming the type by text and
    // code using the template mean one type.
    QCOMPARE(QMetaType::type("ps_users_map"), qMetaTypeId<ps_users_map>());
    QCOMPARE(QMetaType::type("ps_objects_map"), qMetaTypeId<ps_objects_map>());
    // This is only a lookup; the registration of the pointer type has to come from outside this
    // function.
    QVERIFY(QMetaType::type("database::persistent::objects::ps_object_scheduler_t*")
            != QMetaType::UnknownType);

    // Enumerations read by name from QML.
    const QMetaEnum permissions = QMetaEnum::fromType<ps_object_user_t::user_permission_t>();
    // The numbers are bits of the stored perm value, so changing one would alter the rights of
    // users already saved. An unknown name gives -1 here.
    QCOMPARE(permissions.keyToValue("USER_PERMISSION_ADMIN_PREF"), 32768);
    QCOMPARE(permissions.keyToValue("USER_PERMISSION_PRESENCE_SIMULATION"), 16);
    // A key added to the enumeration fails this count, as a reminder to look at the permission
    // tests too.
    QCOMPARE(permissions.keyCount(), 8);
}

void tst_records::cronPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // The pattern set before each row is applied. Rows whose text does not have exactly six fields
    // expect it back, meaning that a wrong pattern changes nothing.
    const QString kept = QStringLiteral("0 12 * * * *");
    QTest::newRow("weekly") << "5 7 * * 1,5 *" << "5 7 * * 1,5 *";
    QTest::newRow("astro monthly") << "* * 8-14 * 2 *" << "* * 8-14 * 2 *";
    QTest::newRow("once") << "* * 24 12 * 2021" << "* * 24 12 * 2021";
    // Runs of blanks and tabs count as one separator, and those at either end are dropped, which
    // leaves six fields.
    QTest::newRow("blanks and tabs") << "  5\t7  *   * 1 *  " << "5 7 * * 1 *";
    QTest::newRow("five fields") << "5 7 * * 1" << kept;
    QTest::newRow("seven fields") << "5 7 * * 1 * *" << kept;
    QTest::newRow("empty") << "" << kept;
}

void tst_records::cronPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    ps_object_cron_t cron;
    ps_object_astro_t astro;
    // The cron record is set through its setter and the astro record through the property, so both
    // ways in are covered with the same rows.
    cron.setPattern(QStringLiteral("0 12 * * * *"));
    astro.setProperty("pattern", QStringLiteral("0 12 * * * *"));
    cron.setPattern(pattern);
    astro.setProperty("pattern", pattern);

    const QStringList fields = expected.split(QLatin1Char(' '));
    // The casts give the two classes a common type for the list; the fields are then read by
    // property name.
    for (const QObject *task : {static_cast<QObject *>(&cron), static_cast<QObject *>(&astro)}) {
        QCOMPARE(task->property("pattern").toString(), expected);
        QStringList values;
        // The order of the names is the order within the pattern. With "5 7 * * 1,5 *" the minute
        // is 5, the hour 7 and the weekday "1,5"; the other fields are "*".
        for (const char *field : {"minute", "hour", "day", "month", "weekday", "year"})
            values.append(task->property(field).toString());
        QCOMPARE(values, fields);
        // The pattern is computed, not stored.
        const QJsonObject stored = qobject_cast<const record_t *>(task)->toJson();
        QVERIFY(!stored.contains(QStringLiteral("pattern")));
    }
    QCOMPARE(cron.getWeekday(), fields.at(4));
    QCOMPARE(astro.getYear(), fields.at(5));
}

void tst_records::taskActions()
{
    ps_object_astro_t task;
    QSignalSpy updated(&task, &ps_object_astro_t::updated);

    // An action made with the task as parent is taken as it is.
    QPointer<ps_object_t> own = step(QStringLiteral("1"), &task);
    // The true result says that something changed, and without a third argument the task also
    // emits updated.
    QVERIFY(task.update_object(QStringLiteral("1"), own));
    QCOMPARE(task.getObjectsCRef().value(QStringLiteral("1")), own.data());
    QCOMPARE(updated.count(), 1);

    // One owned elsewhere is copied and stays its owner's.
    QObject elsewhere;
    ps_object_t *foreign = step(QStringLiteral("2"), &elsewhere);
    QVERIFY(task.update_object(QStringLiteral("2"), foreign, true));
    // Still one signal: the true passed as third argument makes the change silent.
    QCOMPARE(updated.count(), 1);
    ps_object_t *held = task.getObjectsCRef().value(QStringLiteral("2"));
    QVERIFY(held != foreign);
    QCOMPARE(held->parent(), &task);
    QCOMPARE(foreign->parent(), &elsewhere);
    QCOMPARE(held->getValue(), QStringLiteral("2"));

    // Replacing a key deletes the action it held; null removes the key.
    QVERIFY(task.update_object(QStringLiteral("1"), step(QStringLiteral("3"))));
    // The replaced action is gone as soon as the call returns, so a pointer to it must not be kept
    // across an update of its key.
    QVERIFY(own.isNull());
    QPointer<ps_object_t> second = held;
    QVERIFY(task.update_object(QStringLiteral("2"), nullptr));
    QVERIFY(second.isNull());
    // Key "2" was removed just before, so a second removal finds nothing and reports no change.
    QVERIFY(!task.update_object(QStringLiteral("2"), nullptr));
    // An empty key is refused. The step is given the task as its parent so that it is still
    // deleted with the task when the call does not take it.
    QVERIFY(!task.update_object(QString(), step(QStringLiteral("4"), &task)));
    QCOMPARE(task.getObjectsCRef().keys(), QStringList{QStringLiteral("1")});

    // The constructor takes the action map: its parentless actions are kept,
    // others copied.
    auto *actions = new ps_objects_map;
    // The map is made with new because the constructor takes it over along with its parentless
    // actions; it must not be deleted or used here afterwards.
    ps_object_t *loose = step(QStringLiteral("5"));
    actions->insert(QStringLiteral("1"), loose);
    actions->insert(QStringLiteral("2"), foreign);
    ps_object_cron_t cron(QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("*"),
                          QStringLiteral("*"), QStringLiteral("1,5"), QStringLiteral("*"),
                          QString(), QString(), actions);
    QCOMPARE(cron.getPattern(), QStringLiteral("5 7 * * 1,5 *"));
    QCOMPARE(cron.getObjectsCRef().value(QStringLiteral("1")), loose);
    QCOMPARE(loose->parent(), &cron);
    QVERIFY(cron.getObjectsCRef().value(QStringLiteral("2")) != foreign);
    QCOMPARE(foreign->parent(), &elsewhere);

    ps_object_astro_t sunset(database::definition::type_sun_t::sunset, -30, QStringLiteral("*"),
                             QStringLiteral("*"), QStringLiteral("8-14"), QStringLiteral("*"),
                             QStringLiteral("2"), QStringLiteral("*"), QString(), QString(),
                             nullptr);
    QCOMPARE(sunset.getType(), QStringLiteral("sunset"));
    QCOMPARE(sunset.getOffset(), -30);
    // A null map is allowed and means a task without actions.
    QVERIFY(sunset.getObjectsCRef().isEmpty());
}

void tst_records::schedulerTasks()
{
    ps_object_scheduler_t scheduler;
    QCOMPARE(scheduler.getTaskCount(), 0);

    // The scheduler keeps a copy; the caller may delete what it passed.
    auto *task = new ps_object_cron_t;
    task->setPattern(QStringLiteral("5 7 * * * *"));
    task->update_object(QStringLiteral("1"), step(QStringLiteral("1")));
    QVERIFY(scheduler.update_cron(QStringLiteral("1"), task));
    // Deleting the source at once makes the later checks meaningful: had the scheduler kept the
    // task or its step by pointer, they would read a deleted object.
    delete task;
    ps_object_cron_t *held = scheduler.cron(QStringLiteral("1"));
    QVERIFY(held);
    QCOMPARE(held->parent(), &scheduler);
    QCOMPARE(held->getHour(), QStringLiteral("7"));
    QCOMPARE(held->getObjectsCRef().value(QStringLiteral("1"))->getValue(), QStringLiteral("1"));

    // The same key again keeps the task object and takes the new content.
    ps_object_cron_t edited(*held);
    edited.setPattern(QStringLiteral("0 8 * * * *"));
    QVERIFY(scheduler.update_cron(QStringLiteral("1"), &edited));
    // Same pointer, new hour: the update writes into the held task, so pointers to it stay good
    // when a task is edited.
    QCOMPARE(scheduler.cron(QStringLiteral("1")), held);
    QCOMPARE(held->getHour(), QStringLiteral("8"));
    QVERIFY(!scheduler.update_cron(QStringLiteral("1"), &edited));
    // The held task passed as its own source counts as no change; it must not be deleted or
    // emptied on the way.
    QVERIFY(!scheduler.update_cron(QStringLiteral("1"), held));

    // Cron and astronomical keys are separate.
    ps_object_astro_t astro;
    QVERIFY(scheduler.update_astro(QStringLiteral("1"), &astro));
    // One cron task and one astronomical task, both under key "1", make two.
    QCOMPARE(scheduler.getTaskCount(), 2);
    QVERIFY(scheduler.astro(QStringLiteral("1")) != &astro);
    QVERIFY(!scheduler.update_cron(QString(), &edited));

    // Null removes the task.
    QPointer<ps_object_cron_t> removed = held;
    // Key "1" of the cron tasks is removed and deleted, and the astronomical task with the same
    // key stays, which leaves a count of 1.
    QVERIFY(scheduler.update_cron(QStringLiteral("1"), nullptr));
    QVERIFY(removed.isNull());
    QCOMPARE(scheduler.cron(QStringLiteral("1")), nullptr);
    QCOMPARE(scheduler.getTaskCount(), 1);
}

void tst_records::scenarySteps()
{
    QObject elsewhere;
    ps_object_t *foreign = step(QStringLiteral("1"), &elsewhere);
    ps_object_t *loose = step(QStringLiteral("2"));
    // This constructor takes the map by content, not the heap-allocated map that the cron
    // constructor takes over. For the steps the rule is the same: parentless ones are kept, the
    // others copied.
    const ps_objects_map given{{QStringLiteral("1"), foreign}, {QStringLiteral("2"), loose}};
    ps_object_scenary_t scenario(true, given, 0, QStringLiteral("3"));
    QCOMPARE(scenario.getSmValue(), QStringLiteral("3"));
    QCOMPARE(scenario.getObjects().value(QStringLiteral("2")), loose);
    QCOMPARE(loose->parent(), &scenario);
    QVERIFY(scenario.getObjects().value(QStringLiteral("1")) != foreign);
    QCOMPARE(foreign->parent(), &elsewhere);

    // Connected only after construction, so the counts below concern later changes alone.
    QSignalSpy spy(&scenario, &ps_object_scenary_t::objects_listChanged);

    // The same content again changes nothing.
    scenario.setObjects_list(scenario.getObjects());
    // Neither setting the held steps again nor reading back the record's own JSON may signal, or
    // listeners would react to changes that never happened.
    QVERIFY(scenario.fromJson(scenario.toJson()));
    QCOMPARE(spy.count(), 0);

    // A changed step value arrives in the step object already held.
    QJsonObject json = scenario.toJson();
    // Only the value of step "2" differs from what the scenario holds; step "1" and the other
    // fields come along unchanged.
    json = withValue(json, {QStringLiteral("objects_list"), QStringLiteral("2"),
                            QStringLiteral("value")},
                     QStringLiteral("9"));
    QVERIFY(scenario.fromJson(json));
    QCOMPARE(spy.count(), 1);
    // The signal carries the whole step map. Taking it out of the spy empties the spy, so the next
    // count of 1 refers to the next change only.
    const ps_objects_map steps = spy.takeFirst().at(0).value<ps_objects_map>();
    QCOMPARE(steps.value(QStringLiteral("2")), loose);
    QCOMPARE(loose->getValue(), QStringLiteral("9"));

    // A step map without a key removes and deletes that step.
    QPointer<ps_object_t> gone = loose;
    // The list is built anew with step "1" as it was and without step "2". A key left out of a
    // list that is present means removal.
    json.insert(QStringLiteral("objects_list"),
                QJsonObject{{QStringLiteral("1"), json.value(QStringLiteral("objects_list"))
                                                      .toObject()
                                                      .value(QStringLiteral("1"))}});
    QVERIFY(scenario.fromJson(json));
    QCOMPARE(spy.count(), 1);
    QVERIFY(gone.isNull());
    QCOMPARE(scenario.getObjects().keys(), QStringList{QStringLiteral("1")});
}

void tst_records::stepOwnership()
{
    ps_object_scenary_t scenario;
    ps_object_t *shared = step(QStringLiteral("1"));
    QPointer<ps_object_t> first = shared;

    // One object under two keys: the second key gets a copy.
    scenario.setObjects_list({{QStringLiteral("1"), shared}, {QStringLiteral("2"), shared}});
    ps_objects_map held = scenario.getObjects();
    // Keys are handled in map order, so "1" gets the object itself and "2", coming later, finds it
    // already taken.
    QCOMPARE(held.value(QStringLiteral("1")), shared);
    QVERIFY(held.value(QStringLiteral("2")) != shared);
    QCOMPARE(held.value(QStringLiteral("2"))->parent(), &scenario);

    // A step moved to another key: the step held there takes its content,
    // the moved object is deleted, nothing is deleted twice.
    QPointer<ps_object_t> second = held.value(QStringLiteral("2"));
    // The step is changed while the scenario holds it under "1" and is then passed under "2"
    // alone. Key "1" therefore disappears, the object held at "2" takes the text "moved", and the
    // passed object, which no longer has a key, is deleted. Its content must be copied before that
    // happens.
    shared->setValue(QStringLiteral("moved"));
    scenario.setObjects_list({{QStringLiteral("2"), shared}});
    QVERIFY(first.isNull());
    QCOMPARE(scenario.getObjects().value(QStringLiteral("2")), second.data());
    QCOMPARE(second->getValue(), QStringLiteral("moved"));

    // Null entries are dropped; an empty map empties the scenario.
    scenario.setObjects_list({{QStringLiteral("3"), nullptr}});
    // A map whose only entry is null works like an empty one, so the step held at "2" goes as
    // well.
    QVERIFY(scenario.getObjects().isEmpty());
    QVERIFY(second.isNull());
}

void tst_records::scenaryExecutionRequest()
{
    ps_object_scenary_t scenario;
    QSignalSpy requests(&scenario, &ps_object_scenary_t::onRecordRequest);
    scenario.requestSetExecution(true);
    scenario.requestSetExecution(false);
    // Each call sends its own request, with the field's name as first argument and the wanted
    // value as JSON in the second.
    QCOMPARE(requests.count(), 2);
    QCOMPARE(requests.at(0).at(0).toString(), QStringLiteral("execution"));
    QCOMPARE(requests.at(0).at(1).value<QJsonValue>(), QJsonValue(true));
    QCOMPARE(requests.at(1).at(1).value<QJsonValue>(), QJsonValue(false));
}

void tst_records::userPermissions_data()
{
    QTest::addColumn<int>("perm");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("granted");

    QTest::newRow("view of view") << 1 << int(ps_object_user_t::USER_PERMISSION_VIEW) << true;
    QTest::newRow("operation missing")
        << 1 << int(ps_object_user_t::USER_PERMISSION_OPERATION) << false;
    // 35 is 1 + 2 + 32, so both bits asked for, 1 and 32, are held.
    QTest::newRow("two bits held") << 35 << (1 | 32) << true;
    // 33 is 1 + 32 and lacks the 2, so holding the other bit asked for is not enough.
    QTest::newRow("one of two bits") << 33 << (2 | 32) << false;
    // In two's complement -1 has all bits set, so it passes for any permission, the highest one
    // included.
    QTest::newRow("administrator -1")
        << -1 << int(ps_object_user_t::USER_PERMISSION_ADMIN_PREF) << true;
    QTest::newRow("nothing asked") << 0 << 0 << true;
    QTest::newRow("no permission") << 0 << 1 << false;
}

void tst_records::userPermissions()
{
    QFETCH(int, perm);
    QFETCH(int, asked);
    QFETCH(bool, granted);

    ps_object_user_t user;
    QVERIFY(user.setProperty("perm", perm));
    // The rows fit one rule: the bits asked for must all be in perm. For 33 and 34 the common bits
    // are 32, which is not 34, so it is denied. Asking for 0 is granted even without permissions.
    QCOMPARE(user.hasPermission(asked), granted);
}

void tst_records::thermostatParts()
{
    using params = database::definition::type_thermostat_thermo_params_t;
    ps_object_thermostat_t thermostat;
    ps_object_thermo_base_t *heating = thermostat.getThermo();
    QVERIFY(heating && thermostat.getHydro());
    QCOMPARE(heating->parent(), &thermostat);
    // Index 0 marks the hysteresis regulator, while a plain base part answers -1. The thermostat
    // hands out its heating part as a base pointer, so the index tells what stands behind it.
    QCOMPARE(heating->getTypeIndex(), 0);
    QCOMPARE(ps_object_thermo_base_t().getTypeIndex(), -1);

    QVERIFY(heating->update_id(params::idactual, QStringLiteral("4")));
    QVERIFY(heating->update_id(params::idoutput, QStringLiteral("5")));
    // The same id again is no change and gives false, as does an empty parameter name.
    QVERIFY(!heating->update_id(params::idoutput, QStringLiteral("5")));
    QVERIFY(!heating->update_id(QString(), QStringLiteral("6")));
    QCOMPARE(heating->getIdActual(), QStringLiteral("4"));
    QCOMPARE(heating->getId(QStringLiteral("idactual")), QStringLiteral("4"));
    QCOMPARE(heating->getId(params::idoutput), QStringLiteral("5"));
    // The actual-value id is kept in a field of its own, so it is missing from this map although
    // getId finds it by name like the others.
    QCOMPARE(heating->getIds(), QVariantMap({{QStringLiteral("idoutput"), QStringLiteral("5")}}));
    QVERIFY(thermostat.update_id_win(QStringLiteral("11")));
    QCOMPARE(thermostat.getIdWindowsContact(), QStringLiteral("11"));

    // Parts arriving from JSON fill the parts held; null gives the defaults.
    QJsonObject json = thermostat.toJson();
    // Changes a single value within the thermostat's own JSON, from the default 0.5 to 1.0.
    json = withValue(json, {QStringLiteral("thermo"), QStringLiteral("isteresi")}, 1.0);
    QVERIFY(thermostat.fromJson(json));
    QCOMPARE(thermostat.getThermo(), heating);
    QCOMPARE(thermostat.getThermoIsteresi()->getIsteresi(), 1.0);
    QVERIFY(thermostat.fromJson({{QStringLiteral("thermo"), QJsonValue()}}));
    // Null resets the fields of the part but does not replace the object, so a pointer to the
    // heating part lasts through both reads.
    QCOMPARE(thermostat.getThermo(), heating);
    QCOMPARE(heating->getIdActual(), QString());
    QCOMPARE(thermostat.getThermoIsteresi()->getIsteresi(), 0.5);

    // The heating part of a copy is a hysteresis regulator too.
    ps_object_thermostat_t copy(thermostat);
    // The index 0 shows that the copy made a full regulator and not just its base, which would
    // answer -1 and lose the hysteresis.
    QCOMPARE(copy.getThermo()->getTypeIndex(), 0);
}

void tst_records::thermoResetId_data()
{
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QString>("idactual");
    QTest::addColumn<QVariantMap>("items");
    QTest::addColumn<bool>("changed");

    // The id "5" is used twice on purpose, so that the rows can tell a reset by parameter name,
    // which hits one entry, from a reset by item id, which hits all of its uses.
    const QVariantMap all{{"idoutput", "5"}, {"idhvac", "6"}, {"idsetpoint", "5"}};
    QTest::newRow("actual by name") << "idactual" << "" << all << true;
    // A cleared parameter keeps its key with an empty text; it is not taken out of the map.
    const QVariantMap hvacCleared{{"idoutput", "5"}, {"idhvac", ""}, {"idsetpoint", "5"}};
    const QVariantMap fiveCleared{{"idoutput", ""}, {"idhvac", "6"}, {"idsetpoint", ""}};
    QTest::newRow("parameter by name") << "idhvac" << "4" << hvacCleared << true;
    QTest::newRow("every use of an item") << "5" << "4" << fiveCleared << true;
    // No parameter is called "4", so it is matched as an item id, and the actual value holds that
    // id.
    QTest::newRow("actual by item") << "4" << "" << all << true;
    QTest::newRow("unknown") << "99" << "4" << all << false;
    QTest::newRow("empty") << "" << "4" << all << false;
}

void tst_records::thermoResetId()
{
    QFETCH(QString, reset);
    QFETCH(QString, idactual);
    QFETCH(QVariantMap, items);
    QFETCH(bool, changed);

    // The heating and hydronic bases are separate classes offering the same operation, so each row
    // runs on both.
    for (bool hydronic : {false, true}) {
        std::unique_ptr<record_t> part = make(hydronic ? "ps_object_hydro_base_t"
                                                       : "ps_object_thermo_base_t");
        const QJsonObject initial{{"idoutput", "5"}, {"idhvac", "6"}, {"idsetpoint", "5"}};
        QVERIFY(part->fromJson({{"idactual", "4"}, {"items", initial}}));
        // The old string form of the signal is needed because the concrete class is not known
        // here. It is matched as text at run time, so the signature must be exact.
        QSignalSpy updated(part.get(), SIGNAL(updated(QString)));
        bool result = false;
        // Called by name for the same reason. invokeMethod's own result only says that the method
        // was found and called; the method's answer arrives in result. The false at the end asks
        // for the signal.
        QVERIFY(QMetaObject::invokeMethod(part.get(), "update_reset_id", Q_RETURN_ARG(bool, result),
                                          Q_ARG(QString, reset), Q_ARG(bool, false)));
        QCOMPARE(result, changed);
        QCOMPARE(part->property("idactual").toString(), idactual);
        QCOMPARE(part->property("items").toMap(), items);
        QCOMPARE(updated.isEmpty(), !changed);
    }
}

void tst_records::emailAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << "office@example.com" << true;
    QTest::newRow("sub domain and plus") << "a.b+c@mail.example.co.uk" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no at") << "office.example.com" << false;
    QTest::newRow("two ats") << "a@b@example.com" << false;
    QTest::newRow("no domain dot") << "office@localhost" << false;
    QTest::newRow("blank") << "off ice@example.com" << false;
    QTest::newRow("empty label") << "office@example..com" << false;
}

void tst_records::emailAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);

    ps_email_notify_t email;
    // The setter takes any text, faulty addresses too. Whether it is usable is a separate question
    // to isValidAddress, so callers have to ask before using it.
    email.setAddress(address);
    QCOMPARE(email.isValidAddress(), valid);
}

void tst_records::driverSections()
{
    ps_drivers_knx_t knx;
    QSignalSpy requests(&knx, &ps_drivers_knx_t::onRecordRequest);

    // A request carries the bus as JSON and changes nothing here.
    ps_object_drivers_knx_bus_t bus(true, 0, database::definition::type_interfaces_knx_t::TUNNELING,
                                    new ps_object_driver_knx_bus_detail_t(QString(), QString()));
    bus.getParams()->setAddress(QStringLiteral("192.168.1.10"));
    knx.requestSetBus(QStringLiteral("2"), &bus);
    knx.requestSetBus(QStringLiteral("2"), nullptr);
    knx.requestSetBus(QString(), &bus);
    knx.requestSetEnabled(false);
    // Four calls but three requests, because an empty key sends nothing. They arrive in the order
    // of the calls: the bus, the null for the same key, and then enabled.
    QCOMPARE(requests.count(), 3);
    // The key is joined to the field's name with a slash, so one signal can address a single entry
    // of the map.
    QCOMPARE(requests.at(0).at(0).toString(), QStringLiteral("bus/2"));
    QCOMPARE(requests.at(0).at(1).value<QJsonValue>(), QJsonValue(bus.toJson()));
    QCOMPARE(requests.at(1).at(1).value<QJsonValue>(), QJsonValue());
    QCOMPARE(requests.at(2).at(0).toString(), QStringLiteral("enabled"));
    // Asking is not doing: the section still has no bus and stays enabled until some other code
    // applies the request.
    QVERIFY(knx.getBus().isEmpty());
    QVERIFY(knx.getEnabled());

    // A bus owned elsewhere is copied into the section, as the terminal
    // import does; the constructor took the detail it was given.
    QObject converter;
    auto *imported = new ps_object_drivers_knx_bus_t(
        true, 0, database::definition::type_interfaces_knx_t::TUNNELING,
        new ps_object_driver_knx_bus_detail_t(QString(), QString()), &converter);
    QCOMPARE(imported->getParams()->parent(), imported);
    // The typed map is written through the property, so the ownership rule is tested in the
    // property's setter and not only in a direct call.
    QVERIFY(knx.setProperty("bus", QVariant::fromValue(
                                       ps_drivers_knx_bus_map{{QStringLiteral("1"), imported}})));
    ps_object_drivers_knx_bus_t *held = knx.getBus().value(QStringLiteral("1"));
    QVERIFY(held && held != imported);
    QCOMPARE(held->parent(), &knx);
    QCOMPARE(imported->parent(), &converter);
    QCOMPARE(held->getType(), QStringLiteral("TUNNELING"));
    QCOMPARE(knx.toJson().value(QStringLiteral("bus")).toObject().keys(), QStringList{"1"});

    ps_drivers_baos_t baos;
    QSignalSpy baosRequests(&baos, &ps_drivers_baos_t::onRecordRequest);
    ps_object_drivers_baos_bus_t baosBus(true, 0, database::definition::type_interfaces_baos_t::USB,
                                         new ps_object_driver_baos_bus_detail_t(QStringLiteral("0"),
                                                                                QString()));
    baos.requestSetBus(QStringLiteral("1"), &baosBus);
    QCOMPARE(baosRequests.count(), 1);
    const QJsonObject sent = baosRequests.at(0).at(1).value<QJsonValue>().toObject();
    // The type is sent as its name and not as the number of the enumeration.
    QCOMPARE(sent.value("type"), QJsonValue("USB"));
}

void tst_records::busLoopInterval_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    QTest::newRow("number") << "200" << 200;
    // Leading blanks are skipped and reading stops at the first character that is no digit, so "
    // 350ms" gives 350. Text without a number at the start gives 0, just as "0" does.
    QTest::newRow("leading blanks and unit") << "  350ms" << 350;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "fast" << 0;
}

void tst_records::busLoopInterval()
{
    QFETCH(QString, text);
    QFETCH(int, number);

    ps_object_drivers_knx_bus_t knx;
    ps_object_drivers_baos_bus_t baos;
    QVERIFY(knx.setProperty("init_loop_interval", text));
    QVERIFY(baos.setProperty("init_loop_interval", text));
    QCOMPARE(knx.getInit_loop_interval(), number);
    QCOMPARE(baos.getInit_loop_interval(), number);
    // The number is worked out when asked for, and the field keeps the text as it was given, unit
    // and blanks included.
    QCOMPARE(knx.property("init_loop_interval").toString(), text);
}

void tst_records::updateOperations()
{
    // General and presence-simulation settings take every field of a source.
    ps_general_t general;
    ps_general_t source;
    QVERIFY(source.fromJson(samples().value("ps_general_t")));
    QVERIFY(general.update(&source));
    QVERIFY(general.compare(&source));
    // After the first update both records are equal, so the second reports no change; a null
    // source gives the same answer.
    QVERIFY(!general.update(&source));
    QVERIFY(!general.update(nullptr));

    ps_presencesimulation_t simulation;
    ps_presencesimulation_t recording;
    recording.setState(QStringLiteral("rec"));
    QVERIFY(simulation.update(&recording));
    QCOMPARE(simulation.getState(), QStringLiteral("rec"));
    QVERIFY(simulation.update_id_item(QStringLiteral("40")));
    QVERIFY(!simulation.update_id_item(QStringLiteral("40")));
    QCOMPARE(simulation.getIdItem(), QStringLiteral("40"));

    // Update operations report a change; silent ones do not signal it.
    ps_smartbutton_t button;
    QSignalSpy updated(&button, &ps_smartbutton_t::updated);
    QVERIFY(button.update_value_rgb(QStringLiteral("FF;00;00")));
    QVERIFY(!button.update_value_rgb(QStringLiteral("FF;00;00")));
    // The true makes this change silent: the field is set, but no signal follows.
    QVERIFY(button.update_id_item_rgb(QStringLiteral("31"), true));
    QVERIFY(button.update_enabled(true));
    QVERIFY(button.update_id_item_listen_index(QStringLiteral("30")));
    // Three signals from five calls: the colour, enabled and the listen index. The repeated colour
    // changed nothing, and the id of the colour item was set silently.
    QCOMPARE(updated.count(), 3);
    // The signal's argument is the name of the changed property.
    QCOMPARE(updated.at(0).at(0).toString(), QStringLiteral("value_item_rgb"));
    QCOMPARE(button.getIdItemRGB(), QStringLiteral("31"));
    QCOMPARE(button.getValueItemRGB(), QStringLiteral("FF;00;00"));

    // The clock keeps its send intervals as given, out of range too: the
    // page and the store refuse them, nothing cuts them down unseen.
    ps_drivers_clock_t clock;
    QVERIFY(clock.setProperty("time_to_write", -5));
    QVERIFY(clock.setProperty("date_to_write", 10000));
    QCOMPARE(clock.getTime_to_write(), -5);
    QCOMPARE(clock.getDate_to_write(), 10000);
    QVERIFY(clock.update_item_time(QStringLiteral("20")));
    QVERIFY(clock.update_item_date(QStringLiteral("21")));
    QVERIFY(clock.update_item_datetime(QStringLiteral("22")));
    QVERIFY(clock.update_enabled(true));
    QCOMPARE(clock.getId_item_datetime(), QStringLiteral("22"));
    QVERIFY(clock.getEnabled());
}

// A fresh record read from parsed text takes its string fields and keys
// exactly, however the parser stores them (ASCII, other Latin-1 or wider
// text, empty), and keys that only look like field names are no fields.
void tst_records::parsedTextAndKeys_data()
{
    // The JSON is given as raw bytes and goes through the parser in the test itself, so the
    // strings reach the reader in the form the parser stores them. The unknown column says whether
    // the text has a key that is no field.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("unknown");

    QTest::newRow("ascii") << QByteArray(R"({"name": "Lamp", "then_": "on"})") << "Lamp" << "on"
                           << false;
    QTest::newRow("latin-1") << QByteArray(R"({"name": "K\u00fcche", "then_": "\u00e9t\u00e9"})")
                             << QString::fromUtf8("Küche") << QString::fromUtf8("été") << false;
    // The last character lies outside the 16-bit range and is written as a surrogate pair, two
    // escapes for one visible sign.
    QTest::newRow("wider") << QByteArray(R"({"name": "\u706f \u2600", "then_": "\ud83d\udca1"})")
                           << QString::fromUtf8("灯 ☀") << QString::fromUtf8("💡") << false;
    // Null for a text field is accepted and gives the empty default.
    QTest::newRow("empty and null") << QByteArray(R"({"name": "", "then_": null})") << "" << ""
                                    << false;
    QTest::newRow("key of another case") << QByteArray(R"({"Name": "x", "then_": "on"})") << ""
                                         << "on" << true;
    // "näme" has four characters like "name", so a lookup by length alone, or by a narrowed form
    // of the key, could take one for the other.
    QTest::newRow("key of the same length, wider") << QByteArray(R"({"n\u00e4me": "x", "then_": "on"})")
                                                   << "" << "on" << true;
    QTest::newRow("wider key among the fields")
        << QByteArray(R"({"name": "a", "n\u00e4me": "b", "then_": "c", "\u706f": "d"})") << "a"
        << "c" << true;
    QTest::newRow("prefix of a field name") << QByteArray(R"({"nam": "x", "then": "y"})") << ""
                                            << "" << true;
}

void tst_records::parsedTextAndKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QString, then);
    QFETCH(bool, unknown);

    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    ps_object_rules_t record;
    // The counter belongs to the codec as a whole, not to a record, so only its change across this
    // one read is looked at.
    const quint64 before = database::utility::record_codec_t::readsWithUnknownKeys();
    QVERIFY(database::utility::record_codec_t::readNew(json, &record));
    QCOMPARE(record.getName(), name);
    // Checked separately because QCOMPARE finds a null string equal to an empty one. With unknown
    // keys a field may not have been read at all, so the check is left out there.
    if (!unknown) // text read, never a null string
        QVERIFY(!record.getName().isNull() && !record.getThen().isNull());
    QCOMPARE(record.getThen(), then);
    QCOMPARE(database::utility::record_codec_t::readsWithUnknownKeys() != before, unknown);
    // The same through a read into a record that exists.
    ps_object_rules_t existing;
    // Unknown keys do not make the read fail, and the result must match that of readNew, which
    // fills a fresh record.
    QVERIFY(existing.fromJson(json));
    QCOMPARE(existing.toJson(), record.toJson());
}

// Texts that recur across records (and texts that differ but may look alike
// to a reader that shares them) each read back as written.
void tst_records::recurringTexts()
{
    QStringList texts;
    // The numbers 0 to 349 run through twice, so each text comes back after 349 others, when a
    // reader that shares texts may have replaced it.
    for (int i = 0; i < 700; ++i)
        texts << QString::number(i % 350);
    // Near neighbours for such a reader: equal long texts, one that is a letter longer, one with
    // another last letter, the empty text, and accented against plain letters.
    texts << QString(24, QLatin1Char('a')) << QString(25, QLatin1Char('a'))
          << QString(24, QLatin1Char('a')) << QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaab") << QString()
          << QString::fromUtf8("été") << QStringLiteral("ete");
    for (const QString &text : qAsConst(texts)) {
        // Both fields differ within one record, "5" and "5x" for example, so a shared text given
        // to the wrong field would be noticed.
        const QByteArray source = QJsonDocument(QJsonObject{{QStringLiteral("name"), text},
                                                            {QStringLiteral("then_"), text + QLatin1Char('x')}})
                                      .toJson();
        // The object is written out and parsed again on purpose, so the reader gets strings as the
        // parser stores them and not the ones built above.
        const QJsonObject json = QJsonDocument::fromJson(source).object();
        ps_object_rules_t record;
        QVERIFY(database::utility::record_codec_t::readNew(json, &record));
        // A null text is written as "" and comes back as an empty text.
        QCOMPARE(record.getName(), text.isNull() ? QStringLiteral("") : text);
        QCOMPARE(record.getThen(), text + QLatin1Char('x'));
        // A record's text is its own: changing it changes no other.
        record.setName(record.getName() + QLatin1Char('!'));
    }
}

// Makes a main with a QCoreApplication only, so the tests run on machines without a display.
QTEST_GUILESS_MAIN(tst_records)
#include "tst_records.moc"
