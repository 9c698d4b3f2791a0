/*
 * Checks the element and item record classes by walking their Qt properties, so a newly added
 * property is tested without being listed by name. Each data function fills a table, and the slot
 * of the same name reads one row at a time by column name. Helpers at the top pick the properties
 * that count as record fields and make a differing value for each; the element and item tests both
 * build on them. Objects are created anew for each row, so rows share no state. Ownership is
 * checked throughout by looking at parents, children and guarded pointers.
 */
#include "persistent/objects/elements/ps_object_preset_t.h"
#include "persistent/objects/elements/psoe_3state.h"
#include "persistent/objects/elements/psoe_cmdbtn.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_dimmer.h"
#include "persistent/objects/elements/psoe_music.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_placeholder.h"
#include "persistent/objects/elements/psoe_pres_sim.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_rgb.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/elements/psoe_scenario.h"
#include "persistent/objects/elements/psoe_schedulers.h"
#include "persistent/objects/elements/psoe_shutter.h"
#include "persistent/objects/elements/psoe_shutterpercent.h"
#include "persistent/objects/elements/psoe_thermo_logic.h"
#include "persistent/objects/elements/psoe_thermostat.h"
#include "persistent/objects/elements/psoe_tunablewhite.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "utility/serializer.h"

#include "JsonSerializer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace database::persistent::objects;

using Copier = ps_object_element_t *(*)(const ps_object_element_t *);
// QFETCH and addColumn carry values through QVariant, so the function pointer type has to be known
// to the meta-type system before it can be a table column.
Q_DECLARE_METATYPE(Copier)

namespace {

// The cast is unchecked, so T must be the real class of the element. elementLifecycle compares the
// class name first and stops on a mismatch, before it calls the copier. The copy is returned
// without an owner, and the caller has to delete it.
template<class T>
ps_object_element_t *copyOf(const ps_object_element_t *element)
{
    return new T(*static_cast<const T *>(element));
}

// Text that does not parse, or whose top level is not an object, comes back as an empty object
// with no error. A typo in a literal therefore shows up only in the checks that follow.
QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A property counts as part of the record when it is writable and stored. objectName passes both
// tests but belongs to QObject itself, so it is left out by name.
bool isRecordField(const QMetaProperty &property)
{
    return property.isWritable() && property.isStored()
           && qstrcmp(property.name(), "objectName") != 0;
}

// A value of the property's type that differs from `current`.
QVariant changed(const QMetaProperty &property, const QVariant &current, QObject *owner)
{
    // userType is used because it also returns the run-time id of registered custom types, which
    // the preset map check after the switch depends on.
    const int type = property.userType();
    switch (type) {
    case QMetaType::Bool: return !current.toBool();
    // For flags the bit is toggled rather than added, so the other bits stay as they were: 0x24
    // becomes 0x124. An ordinary integer of 0 becomes 7.
    case QMetaType::Int:
        // Bit 0x100 is no flag of any class; other ints just move.
        return qstrcmp(property.name(), "flags") == 0 ? current.toInt() ^ 0x100
                                                      : current.toInt() + 7;
    case QMetaType::Double: return current.toDouble() + 1.5;
    case QMetaType::QString: return current.toString() + QStringLiteral("-changed");
    case QMetaType::QStringList: return current.toStringList() << QStringLiteral("x");
    case QMetaType::QVariantMap:
    // The inserted value is text because function maps come back from JSON with text values; a
    // number here could make the round trip compare unequal. A plain QVariant property also
    // receives a map, since anything else might be ignored by its setter, as lockUiMap shows.
    case QMetaType::QVariant: {
        QVariantMap map = current.toMap();
        map.insert(QStringLiteral("changed"), QStringLiteral("12"));
        return map;
    }
    default: break;
    }
    // The id of this type is assigned at run time, so it cannot be a case label and needs its own
    // test.
    if (type == qMetaTypeId<ps_presets_map>()) {
        // Callers pass the object they are about to write as owner, so the preset already belongs
        // to that object when the setter runs.
        auto *preset = new ps_object_preset_t(owner);
        preset->setOrder(1);
        preset->setFunction_map({{QStringLiteral("dimming"), QStringLiteral("50")}});
        ps_presets_map map = current.value<ps_presets_map>();
        // An empty map gets key "1". With keys such as "1" and "3" the new key would be "3" and
        // would replace an entry instead of adding one, so this relies on keys that count up from
        // 1.
        map.insert(QString::number(map.size() + 1), preset);
        return QVariant::fromValue(map);
    }
    // An invalid value marks a type this helper cannot change. elementLifecycle checks for it and
    // reports the property by name, so a property of a new type needs a case above.
    return QVariant();
}

} // namespace

// Qt Test runs the private slots and finds the table for a slot by adding _data to its name, so
// the two names have to be changed together. A slot without such a partner runs once.
class TestElements : public QObject
{
    Q_OBJECT

private slots:
    void elementLifecycle_data();
    void elementLifecycle();
    void createRejects_data();
    void createRejects();
    void jsonRejects_data();
    void jsonRejects();
    void lockUiMap_data();
    void lockUiMap();
    void functionMap();
    void presets_data();
    void presets();
    void argumentConstructors();
    void colourNotation_data();
    void colourNotation();
    void colourChannels_data();
    void colourChannels();
    void kelvin_data();
    void kelvin();
    void itemRecord();
    void itemFlags_data();
    void itemFlags();
    void itemRejects_data();
    void itemRejects();

private:
    // This is kept out of the slots section because moc cannot handle a template as a slot;
    // presets calls it with the concrete class.
    template<class T>
    void checkPresets();
};

void TestElements::elementLifecycle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("typeIndex");
    QTest::addColumn<Copier>("copier");

    // The meta-object reports class names with their namespace, so the prefix is added here and
    // the rows can stay short.
    const auto row = [](int type, const char *cls, int index, Copier copier) {
        QTest::addRow("%d %s", type, cls)
            << type << QStringLiteral("database::persistent::objects::") + QLatin1String(cls)
            << index << copier;
    };
    row(0, "psoe_onoff", 0, &copyOf<psoe_onoff>);
    row(1, "psoe_dimmer", 1, &copyOf<psoe_dimmer>);
    row(2, "psoe_rgb", 2, &copyOf<psoe_rgb>);
    row(3, "psoe_shutter", 3, &copyOf<psoe_shutter>);
    row(4, "psoe_shutterpercent", 4, &copyOf<psoe_shutterpercent>);
    row(5, "psoe_thermostat", 5, &copyOf<psoe_thermostat>);
    row(6, "psoe_music", 6, &copyOf<psoe_music>);
    row(7, "psoe_customslider", 7, &copyOf<psoe_customslider>);
    row(8, "psoe_scenario", 8, &copyOf<psoe_scenario>);
    row(9, "psoe_raffstore", 9, &copyOf<psoe_raffstore>);
    // Numbers 10, 12 and 15 have no class; createRejects checks that they are refused.
    row(11, "psoe_room", 11, &copyOf<psoe_room>);
    row(13, "psoe_cmdbtn", 13, &copyOf<psoe_cmdbtn>);
    row(14, "psoe_pres_sim", 14, &copyOf<psoe_pres_sim>);
    // Type 16 creates the same class as type 8 and reports index 8. What sets it apart is the KNX
    // scenario flag, so after a JSON round trip the difference is carried by the flags field and
    // not by the type number.
    row(16, "psoe_scenario", 8, &copyOf<psoe_scenario>);
    row(17, "psoe_thermo_logic", 17, &copyOf<psoe_thermo_logic>);
    row(18, "psoe_placeholder", 18, &copyOf<psoe_placeholder>);
    row(19, "psoe_schedulers", 19, &copyOf<psoe_schedulers>);
    row(20, "psoe_tunablewhite", 20, &copyOf<psoe_tunablewhite>);
    row(21, "psoe_3state", 21, &copyOf<psoe_3state>);
}

// Create by type, change every field, then JSON, copy constructor, clone
// and compare.
void TestElements::elementLifecycle()
{
    QFETCH(int, type);
    QFETCH(QString, className);
    QFETCH(int, typeIndex);
    QFETCH(Copier, copier);

    // A failed check returns from the function at once. Because the element is a child of this
    // stack object, it is deleted on that path too.
    QObject owner;
    ps_object_element_t *element = ps_object_element_t::create(type, &owner);
    QVERIFY(element);
    QCOMPARE(element->parent(), &owner);
    QCOMPARE(QString::fromLatin1(element->metaObject()->className()), className);
    // Each element class has to derive directly from the base; a class in between would fail here.
    QCOMPARE(element->metaObject()->superClass(), &ps_object_element_t::staticMetaObject);
    QCOMPARE(element->getTypeIndex(), typeIndex);
    // This is asked of every row, so a freshly created element of any other type, including a
    // plain scenario of type 8, must not have this bit set.
    QCOMPARE(element->getFlag(psoe_scenario::SCENARIO_FLAG_KNX_SCENARIO), type == 16);
    // Looks up the pointer type under its short name, for example "psoe_onoff*", so the classes
    // must be registered without the namespace. An unknown name gives a type id with no
    // meta-object, and the next check fails.
    const int shortType = QMetaType::type(qPrintable(className.section(QLatin1String("::"), -1)
                                                     + QLatin1Char('*')));
    QVERIFY(QMetaType::metaObjectForType(shortType) == element->metaObject());

    // Every field changed on its own is seen by compare.
    const QMetaObject *mo = element->metaObject();
    int fields = 0;
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (!isRecordField(property))
            continue;
        ++fields;
        // A new pair is made for each property, so a difference found below can come from that one
        // field alone.
        std::unique_ptr<ps_object_element_t> fresh(ps_object_element_t::create(type));
        std::unique_ptr<ps_object_element_t> other(ps_object_element_t::create(type));
        // The two must start out equal; otherwise the inequality after the write would prove
        // nothing.
        QVERIFY(fresh->compare(other.get(), false, false));
        // The leading "2" is the code the SIGNAL macro puts before a signature, and the text form
        // of QSignalSpy expects it. A property without a notify signal leaves the spy empty and
        // fails the count of one below.
        const QByteArray notify = "2" + property.notifySignal().methodSignature();
        QSignalSpy changes(other.get(), notify.constData());
        const QVariant value = changed(property, property.read(other.get()), other.get());
        QVERIFY2(value.isValid(), property.name());
        QVERIFY2(property.write(other.get(), value), property.name());
        QVERIFY2(!fresh->compare(other.get(), false, false), property.name());
        QCOMPARE(changes.count(), 1);
        // With both switches on, compare may overlook id and rooms and nothing else. A changed
        // name must still make the records unequal, while a changed id must not.
        const bool ignorable = qstrcmp(property.name(), "id") == 0
                               || qstrcmp(property.name(), "rooms") == 0;
        QCOMPARE(fresh->compare(other.get(), true, true), ignorable);
    }
    // Guards against a loop that passes because the filter let too few properties through.
    QVERIFY(fields >= 9);

    // All fields changed at once.
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (isRecordField(property))
            QVERIFY(property.write(element, changed(property, property.read(element), element)));
    }

    // JSON round trip, the type number carried under "type".
    QString error;
    // From here on the element carries a changed value in each record field, so a field lost in
    // JSON or in copying cannot hide behind its default.
    const QJsonObject json = element->toJson(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The fallback of -99 keeps a missing or non-integer number from being read as 0, which is a
    // valid type.
    QCOMPARE(json.value(QLatin1String(ps_object_element_t::TYPE_KEY)).toInt(-99), typeIndex);
    QObject readOwner;
    ps_object_element_t *read = ps_object_element_t::createFromJson(json, &readOwner, &error);
    QVERIFY2(read, qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(read->parent(), &readOwner);
    QCOMPARE(QString::fromLatin1(read->metaObject()->className()), className);
    QVERIFY(read->compare(element, false, false));
    // Writing the JSON again and comparing the text tree also catches a difference that compare
    // itself does not look at.
    QCOMPARE(read->toJson(), json);

    // Copy constructor and clone: equal, parentless, independent.
    const std::unique_ptr<ps_object_element_t> copied(copier(element));
    const std::unique_ptr<ps_object_element_t> cloned(element->clone());
    for (ps_object_element_t *copy : {copied.get(), cloned.get()}) {
        QVERIFY(copy);
        QCOMPARE(copy->parent(), nullptr);
        QCOMPARE(copy->metaObject(), element->metaObject());
        QVERIFY(copy->compare(element, false, false));
        // Read by property name because not every class has presets. Where the property is
        // missing, the result converts to an empty map and the loop below does not run.
        const QVariant presets = copy->property("presets");
        // A copy must own presets of its own. If it shared those of the source, deleting one
        // element would leave the other with dangling pointers.
        for (ps_object_preset_t *preset : presets.value<ps_presets_map>())
            QCOMPARE(preset->parent(), copy);
    }
    const QString name = element->getName();
    copied->setName(QStringLiteral("copy"));
    // The key "onoff" is new to the element, whose map got only the key "changed" above, so
    // finding it there would mean the clone shares its data.
    cloned->update_add_function(QStringLiteral("onoff"), 99);
    QCOMPARE(element->getName(), name);
    QVERIFY(!element->getFunction_map().contains(QStringLiteral("onoff")));
    QVERIFY(!copied->compare(element, false, false));
    QVERIFY(!cloned->compare(element, false, false));
    QVERIFY(!element->compare(nullptr, false, false));
}

void TestElements::createRejects_data()
{
    QTest::addColumn<int>("type");
    // These are the gaps in the type numbers together with values on either side of the valid
    // range 0 to 21.
    for (int type : {-1, 10, 12, 15, 22, 1000})
        QTest::addRow("%d", type) << type;
}

void TestElements::createRejects()
{
    QFETCH(int, type);
    QObject owner;
    QCOMPARE(ps_object_element_t::create(type, &owner), nullptr);
    QVERIFY(owner.children().isEmpty());
}

void TestElements::jsonRejects_data()
{
    QTest::addColumn<QByteArray>("json");
    // The column holds a part of the expected error text. For a wrong field it is the field's
    // name, so the message has to say which field was at fault.
    QTest::addColumn<QString>("message");

    QTest::newRow("no type") << QByteArray(R"({"name": "a"})") << "without \"type\"";
    QTest::newRow("type text") << QByteArray(R"({"type": "0"})") << "not an integer";
    QTest::newRow("type fraction") << QByteArray(R"({"type": 1.5})") << "not an integer";
    // 1e12 is a whole number but does not fit into a 32-bit int, so it is refused like a fraction
    // instead of being cut down to some other type.
    QTest::newRow("type huge") << QByteArray(R"({"type": 1e12})") << "not an integer";
    QTest::newRow("type null") << QByteArray(R"({"type": null})") << "not an integer";
    QTest::newRow("type 10") << QByteArray(R"({"type": 10})") << "unknown element type 10";
    QTest::newRow("type 12") << QByteArray(R"({"type": 12})") << "unknown element type 12";
    QTest::newRow("type 15") << QByteArray(R"({"type": 15})") << "unknown element type 15";
    QTest::newRow("type 22") << QByteArray(R"({"type": 22})") << "unknown element type 22";
    QTest::newRow("type -1") << QByteArray(R"({"type": -1})") << "unknown element type -1";
    QTest::newRow("name number") << QByteArray(R"({"type": 0, "name": 5})") << "name";
    QTest::newRow("flags text") << QByteArray(R"({"type": 1, "flags": "3"})") << "flags";
    QTest::newRow("rooms text") << QByteArray(R"({"type": 11, "rooms": "0"})") << "rooms";
    QTest::newRow("function_map list")
        << QByteArray(R"({"type": 0, "function_map": ["1"]})") << "function_map";
    QTest::newRow("lock_ui_map number")
        << QByteArray(R"({"type": 0, "lock_ui_map": 4})") << "lock_ui_map";
    // Type 7 is the custom slider, so this shows that fields added by a concrete class are checked
    // like those of the base.
    QTest::newRow("class field")
        << QByteArray(R"({"type": 7, "slider_maxvalue": "high"})") << "slider_maxvalue";
    QTest::newRow("presets text") << QByteArray(R"({"type": 2, "presets": "x"})") << "presets";
    // The first preset is valid and the second is not, so the failure comes when part of the map
    // has already been read. That part must be discarded as well.
    QTest::newRow("preset order text")
        << QByteArray(R"({"type": 20, "presets": {"1": {"order": 1}, "2": {"order": "b"}}})")
        << "order";
}

// Bad input gives a clear error and leaves no object behind.
void TestElements::jsonRejects()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);

    // An element created before the error was found would be a child of this owner, so an empty
    // child list shows that it was deleted.
    QObject owner;
    QString error;
    ps_object_element_t *element =
        ps_object_element_t::createFromJson(QJsonDocument::fromJson(json).object(), &owner, &error);
    QCOMPARE(element, nullptr);
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(owner.children().isEmpty());
}

void TestElements::lockUiMap_data()
{
    // The column is a QVariant because the property accepts more than a map. A map replaces the
    // old value, an empty list or null clears it, and other input leaves it alone.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariantMap>("expected");

    const QVariantMap old{{QStringLiteral("old"), 1}};
    const QVariantMap map{{QStringLiteral("lock"), QStringLiteral("4")}};
    QTest::newRow("map") << QVariant(map) << map;
    QTest::newRow("empty list") << QVariant(QVariantList()) << QVariantMap();
    QTest::newRow("null") << QVariant() << QVariantMap();
    QTest::newRow("non-empty list ignored") << QVariant(QVariantList{1}) << old;
    QTest::newRow("number ignored") << QVariant(3) << old;
}

void TestElements::lockUiMap()
{
    QFETCH(QVariant, value);
    QFETCH(QVariantMap, expected);

    psoe_onoff element;
    // Starting from a filled map lets the test tell input that clears the value from input that is
    // ignored.
    element.setLock_ui_map(QVariantMap{{QStringLiteral("old"), 1}});
    // The write goes through the property so that the setter sees the raw variant, be it a list, a
    // null or a number.
    element.setProperty("lock_ui_map", value);
    QCOMPARE(element.getLock_ui_map(), expected);
    QCOMPARE(element.property("lock_ui_map").toMap(), expected);
}

void TestElements::functionMap()
{
    psoe_dimmer element;
    QSignalSpy changes(&element, &ps_object_element_t::elementChanged);

    // The number 12 is stored as the text "12". The last argument is the silent switch: false
    // emits the change signal.
    element.update_add_function(QStringLiteral("onoff"), 12, false);
    element.update_add_function(QStringLiteral("dimming"), QStringLiteral("7"), false);
    const QString onoff = QStringLiteral("onoff");
    const QString dimming = QStringLiteral("dimming");
    QCOMPARE(element.getFunction_map(),
             (QVariantMap{{onoff, QStringLiteral("12")}, {dimming, QStringLiteral("7")}}));
    QCOMPARE(changes.count(), 2);

    // A silent update changes the value but emits nothing, so the count stays at 2.
    element.update_add_function(QStringLiteral("onoff"), 13, true);
    QCOMPARE(element.getFunction_map().value(onoff), QVariant(QStringLiteral("13")));
    QCOMPARE(changes.count(), 2);

    // The first removal emits and the second finds no such key, which takes the count from 2 to 3.
    element.update_rm_function(QStringLiteral("onoff"), false);
    element.update_rm_function(QStringLiteral("missing"), false);
    QCOMPARE(element.getFunction_map(), (QVariantMap{{dimming, QStringLiteral("7")}}));
    QCOMPARE(changes.count(), 3);

    // The map survives JSON as text values.
    std::unique_ptr<ps_object_element_t> read(
        ps_object_element_t::createFromJson(element.toJson(), nullptr, nullptr));
    QVERIFY(read);
    QCOMPARE(read->getFunction_map(), element.getFunction_map());
}

void TestElements::presets_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("rgb") << 2;
    QTest::newRow("tunable white") << 20;
}

void TestElements::presets()
{
    QFETCH(int, type);
    // Any type other than RGB falls through to tunable white, so a new row in the table needs a
    // branch of its own here.
    if (type == ps_object_element_t::ELEMENT_TYPE_RGB)
        checkPresets<psoe_rgb>();
    else
        checkPresets<psoe_tunablewhite>();
}

// Both colour classes must offer the same preset methods under the same names, since this one body
// is compiled for each of them.
template<class T>
void TestElements::checkPresets()
{
    T element;
    // Looks the methods up by signature in the meta-object, as QML would. The direct calls below
    // would still compile if a method lost its invokable mark, so they cannot replace this check.
    for (const char *method : {"preset_keys()", "preset_get_copy(QString)", "preset_create()",
                               "update_remove_preset(QString,bool)"})
        QVERIFY2(element.metaObject()->indexOfMethod(method) >= 0, method);
    QSignalSpy changes(&element, &T::presetsChanged);

    // A created preset has no parent and belongs to the caller. It is not yet part of the element,
    // so creating it does not count as a change.
    const std::unique_ptr<ps_object_preset_t> draft(element.preset_create());
    QCOMPARE(draft->parent(), nullptr);
    draft->setOrder(2);
    draft->setFunction_map({{QStringLiteral("white_tune"), QStringLiteral("3000")}});

    // Stored as the element's own copies, keys in text order.
    for (const char *key : {"2", "10", "1"})
        element.update_preset(QLatin1String(key), draft.get());
    QCOMPARE(changes.count(), 3);
    QCOMPARE(element.preset_keys(), (QStringList{"1", "10", "2"}));
    for (ps_object_preset_t *preset : element.getPresets()) {
        QVERIFY(preset != draft.get());
        QCOMPARE(preset->parent(), &element);
        QVERIFY(preset->compare(draft.get()));
    }

    // The returned copy also belongs to the caller. Setting its order to 9 must leave the stored
    // preset at 2, and an unknown key gives null.
    const std::unique_ptr<ps_object_preset_t> copy(element.preset_get_copy(QStringLiteral("10")));
    QVERIFY(copy && !copy->parent());
    QVERIFY(copy.get() != element.getPresets().value(QStringLiteral("10")));
    copy->setOrder(9);
    QCOMPARE(element.getPresets().value(QStringLiteral("10"))->getOrder(), 2);
    QCOMPARE(element.preset_get_copy(QStringLiteral("7")), nullptr);

    // Removal: by key, by a null preset; a missing key changes nothing.
    QPointer<ps_object_preset_t> removed = element.getPresets().value(QStringLiteral("2"));
    element.update_remove_preset(QStringLiteral("2"));
    element.update_remove_preset(QStringLiteral("2"));
    element.update_preset(QStringLiteral("10"), nullptr);
    element.update_preset(QStringLiteral("1"), draft.get(), true);
    // The guarded pointer turns null when its object is destroyed. No event loop runs in between,
    // so this also shows that the preset is deleted at once and not later.
    QVERIFY(removed.isNull());
    QCOMPARE(element.preset_keys(), QStringList{"1"});
    // Three updates came before. The first removal of "2" makes four, the repeated one adds
    // nothing, the null preset for "10" makes five, and the silent update of "1" is not counted.
    QCOMPARE(changes.count(), 5);

    // Writing the map: parentless presets are taken over, presets owned
    // elsewhere copied, replaced ones deleted.
    QPointer<ps_object_preset_t> replaced = element.getPresets().value(QStringLiteral("1"));
    // One preset has no parent and the other belongs to a different object, which are the two
    // ownership cases the setter must tell apart. Taking over the second would pull it away from
    // its owner.
    auto *loose = new ps_object_preset_t;
    QObject elsewhere;
    auto *foreign = new ps_object_preset_t(&elsewhere);
    const ps_presets_map map{{QStringLiteral("3"), loose}, {QStringLiteral("4"), foreign}};
    QVERIFY(element.setProperty("presets", QVariant::fromValue(map)));
    QVERIFY(replaced.isNull());
    QCOMPARE(loose->parent(), &element);
    QCOMPARE(foreign->parent(), &elsewhere);
    QVERIFY(element.getPresets().value(QStringLiteral("4")) != foreign);
    // Replacing the whole map counts as one change, however many presets it adds or drops.
    QCOMPARE(changes.count(), 6);

    // Reading JSON into the element replaces its presets without leftovers.
    QPointer<ps_object_preset_t> taken = loose;
    QVERIFY(element.fromJson(
        parse(R"({"presets": {"5": {"order": 3, "function_map": {"dimming": "20"}}}})")));
    QVERIFY(taken.isNull());
    QCOMPARE(element.preset_keys(), QStringList{"5"});
    QCOMPARE(element.getPresets().value(QStringLiteral("5"))->getOrder(), 3);
    // Counts children rather than map entries, so a preset dropped from the map but still owned by
    // the element would be noticed. The template keyword is needed because the type of element
    // depends on T.
    QCOMPARE(element.template findChildren<ps_object_preset_t *>().size(), 1);
}

void TestElements::argumentConstructors()
{
    const QVariantMap functions{{QStringLiteral("onoff"), QStringLiteral("3")}};
    // Several neighbouring arguments have the same type, so the compiler would accept them in the
    // wrong order. The values differ from one another so that a swap shows up in the getters
    // below.
    psoe_room room(QStringLiteral("4"), QStringLiteral("Kitchen"), QStringLiteral("Ground floor"),
                   functions, {QStringLiteral("0")}, 0x7C00000F,
                   {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("kitchen"), 1);
    QCOMPARE(room.getId(), QStringLiteral("4"));
    QCOMPARE(room.getName(), QStringLiteral("Kitchen"));
    QCOMPARE(room.getDescription(), QStringLiteral("Ground floor"));
    QCOMPARE(room.getFunction_map(), functions);
    QCOMPARE(room.getRooms(), QStringList{"0"});
    QCOMPARE(room.getFlags(), 0x7C00000F);
    for (int flag : {psoe_room::ROOM_FLAG_LIGHT_ENABLED, psoe_room::ROOM_FLAG_SHUTTER_ENABLED,
                     psoe_room::ROOM_FLAG_MUSIC_ENABLED, psoe_room::ROOM_FLAG_TEMPERATURE_ENABLED})
        QVERIFY(room.getFlag(flag));
    QVERIFY(!room.getFlag(psoe_room::ROOM_FLAG_CUSTOM_PIC));
    QCOMPARE(room.getElement_list(), (QStringList{"1", "2"}));
    QCOMPARE(room.getRoom_picture(), QStringLiteral("kitchen"));
    QCOMPARE(room.getDesign(), 1);
    QCOMPARE(room.parent(), nullptr);

    // The runtime page is neither stored nor copied.
    QObject page;
    // The template argument is spelled out so that the variant holds a plain QObject pointer. The
    // element refers to the page without owning it, and a copied room starts with no page.
    room.setProperty("pagePtr", QVariant::fromValue<QObject *>(&page));
    QCOMPARE(room.getPagePtr(), &page);
    QVERIFY(!room.toJson().contains(QStringLiteral("pagePtr")));
    QCOMPARE(psoe_room(room).getPagePtr(), nullptr);

    QObject owner;
    // The last argument is the parent, which the room above was built without. The object is
    // declared after its owner and is therefore destroyed first, which detaches it; in the reverse
    // order the owner would try to delete an object on the stack.
    psoe_pres_sim sim(QStringLiteral("plugin_psi"), QString(), QString(), QVariantMap(),
                      {QStringLiteral("sys_plugin")}, 3, &owner);
    QCOMPARE(sim.getId(), QStringLiteral("plugin_psi"));
    QCOMPARE(sim.getRooms(), QStringList{"sys_plugin"});
    QCOMPARE(sim.getFlags(), 3);
    QCOMPARE(sim.parent(), &owner);
}

void TestElements::colourNotation_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<int>("base");
    QTest::addColumn<QVariant>("expected");

    // Input and expected value are variants so that one table can hold both strings and lists.
    const auto row = [](const char *name, const char *function, const QVariant &input, int base,
                        const QVariant &expected) {
        QTest::newRow(name) << QString::fromLatin1(function) << input << base << expected;
    };
    const auto list = [](std::initializer_list<const char *> entries) {
        QStringList out;
        for (const char *entry : entries)
            out << QLatin1String(entry);
        return QVariant(out);
    };
    // The stored form is hexadecimal parts joined by semicolons, and the base selects the outside
    // notation. In base 10 the value 80 becomes 128 and 00 is padded to 000.
    row("from dec", "rgb_stringFromdbformat", "FF;80;00", 10, "255,128,000");
    row("from hex", "rgb_stringFromdbformat", "FF;80;00", 16, "#FF8000");
    row("from base 8", "rgb_stringFromdbformat", "FF;80;00", 8, "");
    row("from two parts", "rgb_stringFromdbformat", "FF;80", 16, "");
    row("from bad hex", "rgb_stringFromdbformat", "FF;8G;00", 16, "");
    // Unlike the string form, decimal list entries are not padded, so the last one is "0".
    // Hexadecimal entries are padded to two digits, as the next row shows with F becoming 0F.
    row("list dec", "rgb_listFromdbformat", "FF;80;00", 10, list({"255", "128", "0"}));
    row("list hex", "rgb_listFromdbformat", "F;80;0", 16, list({"0F", "80", "00"}));
    row("list empty part", "rgb_listFromdbformat", "FF;;00", 10, QStringList());
    row("to from commas", "rgb_stringTodbformat", "255,128,0", 10, "FF;80;00");
    row("to from hex parts", "rgb_stringTodbformat", "ff:80:0", 16, "FF;80;00");
    // In a string an unreadable part becomes 00 and the rest is kept, whereas a bad entry in a
    // list makes the whole result empty, as a later row shows.
    row("to unreadable part", "rgb_stringTodbformat", "255,x,1", 10, "FF;00;01");
    // Without separators the digits after the hash are cut into pairs. Four digits, as in the next
    // row, do not make three channels and give an empty string.
    row("to from #rrggbb", "rgb_stringTodbformat", "#ff8000", 16, "FF;80;00");
    row("to wrong length", "rgb_stringTodbformat", "#ff80", 16, "");
    row("list to dec", "rgb_listTodbformat", list({"255", "128", "0"}), 10, "FF;80;00");
    // Values are not limited to a byte: 300 is 0x12C and is stored with three digits, so a caller
    // who needs 0 to 255 has to limit the value first.
    row("list to unclamped", "rgb_listTodbformat", list({"300", "1", "2"}), 10, "12C;01;02");
    row("list to bad entry", "rgb_listTodbformat", list({"a", "1", "2"}), 10, "");
    row("list to two entries", "rgb_listTodbformat", list({"1", "2"}), 10, "");
    row("list to base 8", "rgb_listTodbformat", list({"1", "2", "3"}), 8, "");
    row("rgbw to", "rgbw_stringTodbformat", "#ff800010", 16, "FF;80;00;10");
    row("rgbw list from", "rgbw_listFromdbformat", "FF;80;00;10", 10,
        list({"255", "128", "0", "16"}));
    // The four-channel functions refuse a three-channel value instead of filling in the missing
    // one.
    row("rgbw list from three", "rgbw_listFromdbformat", "FF;80;00", 10, QStringList());
    row("rgbw list to", "rgbw_listTodbformat", list({"255", "128", "0", "16"}), 10, "FF;80;00;10");
    row("rgbw from", "rgbw_stringFromdbformat", "FF;80;00;10", 16, "#FF800010");
}

void TestElements::colourNotation()
{
    QFETCH(QString, function);
    QFETCH(QVariant, input);
    QFETCH(int, base);
    QFETCH(QVariant, expected);

    // Starts out invalid so that a misspelt function name in the table fails the validity check
    // below. Otherwise rows that expect an empty string would pass without calling anything.
    QVariant result;
    if (function == QLatin1String("rgb_stringFromdbformat"))
        result = psoe_rgb::rgb_stringFromdbformat(input.toString(), base);
    else if (function == QLatin1String("rgb_listFromdbformat"))
        result = psoe_rgb::rgb_listFromdbformat(input.toString(), base);
    else if (function == QLatin1String("rgb_stringTodbformat"))
        result = psoe_rgb::rgb_stringTodbformat(input.toString(), base);
    else if (function == QLatin1String("rgb_listTodbformat"))
        result = psoe_rgb::rgb_listTodbformat(input.toStringList(), base);
    else if (function == QLatin1String("rgbw_stringTodbformat"))
        result = psoe_rgb::rgbw_stringTodbformat(input.toString(), base);
    else if (function == QLatin1String("rgbw_stringFromdbformat"))
        result = psoe_rgb::rgbw_stringFromdbformat(input.toString(), base);
    else if (function == QLatin1String("rgbw_listFromdbformat"))
        result = psoe_rgb::rgbw_listFromdbformat(input.toString(), base);
    else if (function == QLatin1String("rgbw_listTodbformat"))
        result = psoe_rgb::rgbw_listTodbformat(input.toStringList(), base);
    QVERIFY(result.isValid());
    // The expected value decides how to compare. A variant holding several strings converts to an
    // empty string, so comparing lists as strings would hide differences.
    if (expected.userType() == QMetaType::QStringList)
        QCOMPARE(result.toStringList(), expected.toStringList());
    else
        QCOMPARE(result.toString(), expected.toString());
}

void TestElements::colourChannels_data()
{
    QTest::addColumn<bool>("interpreted");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("back");

    // 50 percent of 255 is 127.5, which rounds up to 128. Going back, 128 of 255 is about 50.2
    // percent, which gives 50 again.
    QTest::newRow("percent half") << true << QVariant(50) << 128 << 50;
    QTest::newRow("percent full") << true << QVariant(QStringLiteral("100")) << 255 << 100;
    // Input above 100 is limited before scaling, so the way back gives 100 and not the original
    // 150. That is why the table has a separate column for the returned value.
    QTest::newRow("percent above") << true << QVariant(150) << 255 << 100;
    QTest::newRow("percent text") << true << QVariant(QStringLiteral("abc")) << 0 << 0;
    QTest::newRow("byte") << false << QVariant(200) << 200 << 200;
    QTest::newRow("byte negative") << false << QVariant(-4) << 0 << 0;
}

void TestElements::colourChannels()
{
    QFETCH(bool, interpreted);
    QFETCH(QVariant, value);
    QFETCH(int, byte);
    QFETCH(int, back);

    psoe_rgb rgb;
    // The flag selects the scale for both directions: with it a channel is a percentage, without
    // it a plain byte value.
    rgb.setFlags(interpreted ? psoe_rgb::RGB_FLAG_MULTIPLE_DPT_INTERPRETED : 0);
    QCOMPARE(rgb.interpreted2ByteValue(value), byte);
    QCOMPARE(rgb.byte2InterpretedValue(byte), back);
}

void TestElements::kelvin_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("colour");
    // At 6600 all three channels are full. Colder light lowers red and green and keeps blue at FF,
    // while warmer light keeps red at FF and lowers the other two.
    QTest::newRow("6600") << 6600 << "#FFFFFF";
    QTest::newRow("2000") << 2000 << "#FF890E";
    QTest::newRow("1000") << 1000 << "#FF4400";
    // The result equals that for 1000, so a value this low is held at the lower limit instead of
    // being calculated.
    QTest::newRow("below range") << 0 << "#FF4400";
    QTest::newRow("cold") << 10000 << "#CADAFF";
}

void TestElements::kelvin()
{
    QFETCH(int, kelvin);
    QFETCH(QString, colour);
    QCOMPARE(psoe_tunablewhite::kelvinToRgbHex(kelvin), colour);
}

void TestElements::itemRecord()
{
    const QVariantMap ids{{QStringLiteral("1"), QStringLiteral("onoff")}};
    QObject owner;
    auto *item = new ps_object_item_t(QStringLiteral("drivers/driver_knx/bus/1"),
                                      QStringLiteral("Light"), QStringLiteral("desc"), false,
                                      QStringLiteral("1/1/2"),
                                      QStringLiteral("1/1/1"), QStringLiteral("1/1/2"),
                                      QStringLiteral("dtp_1"), QStringLiteral("001"),
                                      QStringLiteral("0.392156863"), true, ids, 0x24, &owner);
    QCOMPARE(item->parent(), &owner);
    QCOMPARE(item->getIdDriver(), QStringLiteral("drivers/driver_knx/bus/1"));
    QCOMPARE(item->getName(), QStringLiteral("Light"));
    QCOMPARE(item->getDescription(), QStringLiteral("desc"));
    QCOMPARE(item->getEnabled(), false);
    QCOMPARE(item->getStatus(), QStringLiteral("1/1/2"));
    QCOMPARE(item->getCommand(), QStringLiteral("1/1/1"));
    QCOMPARE(item->getFeedback(), QStringLiteral("1/1/2"));
    QCOMPARE(item->getType(), QStringLiteral("dtp_1"));
    QCOMPARE(item->getTypeFormat(), QStringLiteral("001"));
    // The factor is kept as text, so its digits are not altered by a conversion to a
    // floating-point number and back.
    QCOMPARE(item->getInterpreter(), QStringLiteral("0.392156863"));
    QCOMPARE(item->getTracking(), true);
    QCOMPARE(item->getIdElement(), ids);
    QCOMPARE(item->getFlags(), 0x24);

    // JSON round trip and copies.
    const QJsonObject json = item->toJson();
    ps_object_item_t read;
    QVERIFY(read.fromJson(json));
    QVERIFY(read.compare(item));
    ps_object_item_t copy(*item);
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy.compare(item));
    // Changing the copy must leave the source as it was, which shows that the two hold separate
    // data.
    copy.update_status(QStringLiteral("1/1/9"));
    QCOMPARE(item->getStatus(), QStringLiteral("1/1/2"));
    QVERIFY(!copy.compare(item));

    // Every field is seen by compare.
    const QMetaObject *mo = item->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (!isRecordField(property))
            continue;
        // Each round starts from a new copy of the filled item, so one field differs at a time.
        // Unlike elements, items have no switches that let compare skip a field.
        ps_object_item_t other(*item);
        QVERIFY(property.write(&other, changed(property, property.read(&other), &other)));
        QVERIFY2(!other.compare(item), property.name());
    }

    // Updaters, silent or not; value requests pass the text unchanged.
    QSignalSpy changes(item, &ps_object_item_t::itemChanged);
    QSignalSpy requests(item, &ps_object_item_t::valueRequested);
    item->update_command(QStringLiteral("2/2/2"), false);
    // The silent switch is on for this call, so the new feedback is stored while the change count
    // stays at the one signal from the command.
    item->update_feedback(QStringLiteral("2/2/3"), true);
    QCOMPARE(item->getCommand(), QStringLiteral("2/2/2"));
    QCOMPARE(item->getFeedback(), QStringLiteral("2/2/3"));
    QCOMPARE(changes.count(), 1);
    // The blanks at both ends are there to show that the text is passed on without trimming or
    // conversion.
    item->requestSetValue(QStringLiteral(" FF;80;00 "));
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().toString(), QStringLiteral(" FF;80;00 "));

    // As a map, through the library's serializer.
    const ps_items_map map{{QStringLiteral("10"), item}, {QStringLiteral("9"), &read}};
    const QJsonValue mapJson = database::utility::serializer().serialize(map);
    QVERIFY(mapJson.isObject());
    QString error;
    // The items read back become children of this object and the map holds plain pointers to them,
    // so the map must not be used after its owner is gone.
    QObject mapOwner;
    const ps_items_map back =
        database::utility::serializer().deserialize<ps_items_map>(mapJson, &mapOwner, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Keys are sorted as text, which puts "10" before "9".
    QCOMPARE(back.keys(), (QStringList{"10", "9"}));
    QVERIFY(back.value(QStringLiteral("10"))->compare(item));
    QCOMPARE(back.value(QStringLiteral("9"))->parent(), &mapOwner);
}

void TestElements::itemFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("set");

    // The enum value is cast because a table cell must have exactly the type its column was
    // declared with.
    QTest::newRow("play") << 1 << int(ps_object_item_t::ITEM_FLAG_PLAY_PRESENCE_SIMULATION) << true;
    QTest::newRow("record missing")
        << 1 << int(ps_object_item_t::ITEM_FLAG_RECORDING_PRESENCE_SIMULATION) << false;
    QTest::newRow("status of 36") << 36 << int(ps_object_item_t::ITEM_FLAG_STATUS) << true;
    QTest::newRow("both bits of 12") << 12 << 0x0C << true;
    // All bits of the mask have to be set: 4 and 0x0C have 4 in common, which is not the whole
    // mask, so the answer is false.
    QTest::newRow("one of two bits") << 4 << 0x0C << false;
    // An empty mask needs its own rule. Comparing flags and mask with the mask alone would give 0
    // equals 0 and report the flag as set.
    QTest::newRow("empty mask") << 0xFF << 0 << false;
    // With bit 31 set the int is negative, so a check for a result above zero would miss this
    // flag. The casts are there because the literals do not fit into a signed int.
    QTest::newRow("bit 31") << int(0x80000001u) << int(0x80000000u) << true;
}

void TestElements::itemFlags()
{
    QFETCH(int, flags);
    QFETCH(int, mask);
    QFETCH(bool, set);

    ps_object_item_t item;
    item.setProperty("flags", flags);
    QCOMPARE(item.getFlag(mask), set);
    // Elements and items must follow the same rule for flags, so each row is run against both
    // classes.
    psoe_onoff element;
    element.setProperty("flags", flags);
    QCOMPARE(element.getFlag(mask), set);
}

void TestElements::itemRejects_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    QTest::newRow("enabled text") << QByteArray(R"({"enabled": "yes"})") << "enabled";
    QTest::newRow("flags fraction") << QByteArray(R"({"flags": 1.5})") << "flags";
    // An empty list is refused here although it holds nothing, whereas writing one to an element's
    // lock_ui_map property clears the map.
    QTest::newRow("id_element list") << QByteArray(R"({"id_element": []})") << "id_element";
    // The name is valid and tracking is not, since 1 is a number and not a boolean. The item must
    // not keep the name "n" from the part that could be read.
    QTest::newRow("late error") << QByteArray(R"({"name": "n", "tracking": 1})") << "tracking";
}

// A failed read leaves the item as it was.
void TestElements::itemRejects()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);

    ps_object_item_t item;
    // A name that differs from the default and from the rows makes a partly applied read visible
    // in the comparison at the end.
    item.setName(QStringLiteral("kept"));
    const QJsonObject before = item.toJson();
    QString error;
    QVERIFY(!item.fromJson(QJsonDocument::fromJson(json).object(), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(item.toJson(), before);
}

// Runs the tests with a core application, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestElements)
#include "tst_elements.moc"
