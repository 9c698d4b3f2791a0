// The target picker list, its filter and the action resolver over the demo
// data on a real panel database: which targets are offered, how they are
// hidden, searched and sorted, and how a stored action is resolved and
// changed.

#include "ActionResolver.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "ItemPickerList.h"
#include "ItemPickerListFilter.h"
#include "StoreBench.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include "persistent/objects/ps_object_element_t.h"

#include <memory>

using database::persistent::objects::ps_object_element_t;

namespace {

using Entry = QPair<QString, QString>;

// Reads each row through data() in column 0, so the same helper serves the list and the filter. Id
// and kind have to go together because ids repeat between kinds: in this data "1" is a scenario, a
// rule and a thermostat at once.
QVector<Entry> entriesOf(const QAbstractItemModel *model)
{
    QVector<Entry> entries;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        entries.append({index.data(ItemPickerList::ITEM_PICKER_ID).toString(),
                        index.data(ItemPickerList::ITEM_PICKER_RAW_TYPE).toString()});
    }
    return entries;
}

// Gives -1 when the pair is missing, which the tests read as "hidden". The row belongs to the
// model passed in, so a row found in the filter must not be used on the list without mapping it
// first.
int rowOf(const QAbstractItemModel *model, const QString &key, const QString &kind)
{
    return entriesOf(model).indexOf({key, kind});
}

} // namespace

// Each test slot builds its own list, filter and resolver and shares only the demo database that
// initTestCase opens. A slot that changes a stored object therefore has to put it back, as
// filterPermissions does with the room flags.
class tst_item_picker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void unknownKindsAndEmptyList();
    void listedTargets();
    void listRows();
    void filterKindsAndSelf();
    void filterSearchAndSort();
    void filterPermissions();
    // QtTest pairs this with resolveStoredAction by name and runs that slot once per row added
    // here, so both names must change together.
    void resolveStoredAction_data();
    void resolveStoredAction();
    void resolverChoices();
    void resolverRepeatsNothing();
    void resolverNamesNoActionAsEmptyText();

private:
    // Holds the bench from initTestCase to cleanupTestCase, so its life is tied to the run of the
    // tests and not to that of the test object.
    std::unique_ptr<StoreBench> m_bench;
};

void tst_item_picker::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
    // A failure here makes QtTest skip the test functions, so they may count on an open demo
    // database.
    QVERIFY(m_bench->openDemo());
}

void tst_item_picker::cleanupTestCase()
{
    // Has to come before reset(), which destroys the bench.
    m_bench->close();
    m_bench.reset();
}

void tst_item_picker::unknownKindsAndEmptyList()
{
    // A resolver with kinds it does not know leaves everything empty.
    ActionResolver resolver;
    // Id and value look like those of a real action, so it is the unknown kind alone that leaves
    // the results empty.
    resolver.setAction(QStringLiteral("@nothing"), QStringLiteral("1"), QStringLiteral("1"));
    QVERIFY(resolver.getTarget_name().isEmpty());
    QVERIFY(resolver.getFunctions_key().isEmpty());
    QVERIFY(resolver.getFunction_key().isEmpty());
    QVERIFY(resolver.getActions_key().isEmpty());
    // A list from QML stays empty until it is filled.
    ItemPickerList list;
    // Checks the model's contract on its own and reports a breach as a failure of the running
    // test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(list.rowCount(), 0);
    // Row 0 does not exist in an empty list, and -1 is what a failed lookup gives. Both must be
    // answered with false or a null key instead of reading an entry.
    QVERIFY(!list.isElement(0));
    QVERIFY(list.getRuleKeyByIndex(-1).isNull());
}

void tst_item_picker::listedTargets()
{
    // Built with these arguments the list is filled at once; no updateData() is needed before
    // reading it, unlike the default-constructed list above.
    ItemPickerList list(false, true, true, nullptr);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QVector<Entry> entries = entriesOf(&list);
    // Rooms and elements without functions are not offered; a plain
    // scenario element is offered as its scenario, a KNX scene as an element.
    for (const char *key : {"1", "107", "305", "504"})
        QVERIFY2(!entries.contains({QString::fromLatin1(key), QStringLiteral("@item")}), key);
    // The counterpart of the loop above: elements are listed under @item, so the four missing keys
    // are left out by a rule and not because the kind is absent.
    QVERIFY(entries.contains({QStringLiteral("108"), QStringLiteral("@item")}));
    QVERIFY(entries.contains({QStringLiteral("101"), QStringLiteral("@item")}));
    // Thermo-logic elements are listed by their thermostat.
    QVERIFY(entries.contains({QStringLiteral("1"), QStringLiteral("@thermo")}));
    QVERIFY(entries.contains({QStringLiteral("2"), QStringLiteral("@thermo")}));
    // A thermostat row carries the thermostat's own key, so 303 must not turn up under this kind.
    QVERIFY(!entries.contains({QStringLiteral("303"), QStringLiteral("@thermo")}));
    // Each comparison adds 0 or 1, so one pass counts three kinds. The exact totals tie the test
    // to the demo data: one more listed scenario, rule or notification there changes them.
    int scenarios = 0, rules = 0, notifications = 0;
    for (const Entry &entry : entries) {
        scenarios += entry.second == QLatin1String("@scenary");
        rules += entry.second == QLatin1String("@rules");
        notifications += entry.second == QLatin1String("@notify");
    }
    QCOMPARE(scenarios, 3);
    QCOMPARE(rules, 5);
    QCOMPARE(notifications, 4);

    // Only elements enabled for sequences; the other kinds stay.
    list.setCheckForScenaryEnabled(true);
    list.setShowThermoLogic(false);
    list.setShowRules(false);
    // The switches count at the next fill.
    QCOMPARE(entriesOf(&list), entries);
    // Refills the list with the switches set above. Rows may disappear here, so the entries are
    // read again and row numbers from before no longer hold.
    list.updateData();
    const QVector<Entry> sequenceTargets = entriesOf(&list);
    QVERIFY(sequenceTargets.contains({QStringLiteral("101"), QStringLiteral("@item")}));
    // 35 is 32 + 2 + 1, so 35 & 8 is 0 and the element drops out once the check for sequences is
    // on.
    QVERIFY(!sequenceTargets.contains({QStringLiteral("304"), QStringLiteral("@item")})); // flags 35: no bit 8
    QVERIFY(!sequenceTargets.contains({QStringLiteral("1"), QStringLiteral("@thermo")}));
    QVERIFY(!sequenceTargets.contains({QStringLiteral("1"), QStringLiteral("@rules")}));
    // Scenarios and notifications were not switched off, so the refill has to keep them.
    QVERIFY(sequenceTargets.contains({QStringLiteral("3"), QStringLiteral("@scenary")}));
    QVERIFY(sequenceTargets.contains({QStringLiteral("4"), QStringLiteral("@notify")}));
}

void tst_item_picker::listRows()
{
    ItemPickerList list(false, true, true, nullptr);
    // Rows are looked up by key and kind, so this test does not depend on the order in which the
    // list is filled.
    const int lamp = rowOf(&list, QStringLiteral("102"), QStringLiteral("@item"));
    const int thermo = rowOf(&list, QStringLiteral("2"), QStringLiteral("@thermo"));
    const int scenario = rowOf(&list, QStringLiteral("1"), QStringLiteral("@scenary"));
    const int rule = rowOf(&list, QStringLiteral("3"), QStringLiteral("@rules"));
    const int notification = rowOf(&list, QStringLiteral("2"), QStringLiteral("@notify"));
    // Checked before the rows are used: with a -1 the comparisons below would fail on empty values
    // and hide the real cause, a missing entry.
    QVERIFY(lamp >= 0 && thermo >= 0 && scenario >= 0 && rule >= 0 && notification >= 0);

    const auto value = [&](int row, int role) { return list.index(row).data(role); };
    QCOMPARE(value(lamp, ItemPickerList::ITEM_PICKER_NAME).toString(), QStringLiteral("Reading lamp"));
    QCOMPARE(value(lamp, ItemPickerList::ITEM_PICKER_ROOM).toString(), QStringLiteral("Living room"));
    // The group is text with a leading zero because it is compared as text when sorting. Without
    // the zero "10" would come before "2".
    QCOMPARE(value(lamp, ItemPickerList::ITEM_PICKER_SORT_GROUP).toString(), QStringLiteral("01"));
    QCOMPARE(value(lamp, ItemPickerList::ITEM_PICKER_TYPE).toString(), QStringLiteral("Elements"));
    QVERIFY(!value(lamp, ItemPickerList::ITEM_PICKER_ICON).toString().isEmpty());
    // These two roles give an invalid value for an element row, not false or an empty text. The
    // second one is also left out of roleNames(), as checked at the end, so a delegate cannot
    // reach it by name.
    QVERIFY(!value(lamp, ItemPickerList::ITEM_PICKER_ELEMENT_DISABLED).isValid());
    QVERIFY(!value(lamp, ItemPickerList::ITEM_PICKER_ELEMENT_ID).isValid());
    QCOMPARE(value(thermo, ItemPickerList::ITEM_PICKER_NAME).toString(), QStringLiteral("Floor heating"));
    QCOMPARE(value(thermo, ItemPickerList::ITEM_PICKER_ROOM).toString(), QStringLiteral("Bathroom"));
    QCOMPARE(value(scenario, ItemPickerList::ITEM_PICKER_NAME).toString(), QStringLiteral("Evening"));
    QCOMPARE(value(scenario, ItemPickerList::ITEM_PICKER_ROOM).toString(), QStringLiteral("Living room"));
    QCOMPARE(value(scenario, ItemPickerList::ITEM_PICKER_SORT_GROUP).toString(), QStringLiteral("02"));
    QCOMPARE(value(rule, ItemPickerList::ITEM_PICKER_NAME).toString(), QStringLiteral("Ventilation with the light or the towel warmer"));
    // Rules have no room. toString() turns an invalid value into an empty text too, so this
    // accepts either form.
    QVERIFY(value(rule, ItemPickerList::ITEM_PICKER_ROOM).toString().isEmpty());
    QCOMPARE(value(notification, ItemPickerList::ITEM_PICKER_NAME).toString(), QStringLiteral("Frost"));
    QCOMPARE(value(notification, ItemPickerList::ITEM_PICKER_SORT_GROUP).toString(), QStringLiteral("04"));

    // Kinds and keys by row; another kind's getter gives a null key.
    QVERIFY(list.isElement(lamp) && !list.isRule(lamp));
    QCOMPARE(list.getElementKeyByIndex(lamp), QStringLiteral("102"));
    // isNull() is stricter than isEmpty(): an empty but non-null text would fail here.
    QVERIFY(list.getRuleKeyByIndex(lamp).isNull());
    QVERIFY(list.isThermoLogic(thermo));
    QCOMPARE(list.getThermoLogicKeyByIndex(thermo), QStringLiteral("2"));
    QCOMPARE(list.getScenaryKeyByIndex(scenario), QStringLiteral("1"));
    QCOMPARE(list.getRuleKeyByIndex(rule), QStringLiteral("3"));
    QCOMPARE(list.getNotificationKeyByIndex(notification), QStringLiteral("2"));
    // rowCount() is the first row past the end. Kind checks answer false there, key getters give a
    // null key and data() an invalid value.
    QVERIFY(!list.isNotification(list.rowCount()));
    QVERIFY(list.getElementKeyByIndex(list.rowCount()).isNull());
    QVERIFY(!list.index(list.rowCount()).data(ItemPickerList::ITEM_PICKER_ID).isValid());
    // Delegates in QML use this spelling, so a changed role name breaks them without any compile
    // error.
    QCOMPARE(list.roleNames().value(ItemPickerList::ITEM_PICKER_RAW_TYPE), QByteArray("rawType"));
    QVERIFY(!list.roleNames().contains(ItemPickerList::ITEM_PICKER_ELEMENT_ID));
}

void tst_item_picker::filterKindsAndSelf()
{
    ItemPickerList list(false, true, true, nullptr);
    ItemPickerListFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The tester is attached before the source is set, so it also watches the filter while it
    // takes over the rows.
    filter.setSourceModel(&list);
    // With default settings nothing is hidden, which makes the list's count the base for the
    // comparisons below.
    QCOMPARE(filter.rowCount(), list.rowCount());

    // The rule being edited cannot target itself.
    QSignalSpy excluded(&filter, &ItemPickerListFilter::excludedRuleKeyChanged);
    filter.setExcludedRuleKey(QStringLiteral("3"));
    filter.setExcludedRuleKey(QStringLiteral("3"));
    // Two equal calls give one signal, so setting the same key again stays silent.
    QCOMPARE(excluded.count(), 1);
    // Excluding the rule takes effect without invalidate(), and exactly one row goes.
    QCOMPARE(filter.rowCount(), list.rowCount() - 1);
    QCOMPARE(rowOf(&filter, QStringLiteral("3"), QStringLiteral("@rules")), -1);

    // The if conditions of a rule pick elements only.
    filter.setHideRules(true);
    filter.setHideNotifications(true);
    filter.setHideScenarios(true);
    // Hiding scenarios waits for the next filtering.
    QVERIFY(rowOf(&filter, QStringLiteral("1"), QStringLiteral("@scenary")) >= 0);
    // Filters again with the switches as they now stand. Until this call scenario 1 is still
    // shown, so code that hides scenarios needs a later step that filters again.
    filter.invalidate();
    for (const Entry &entry : entriesOf(&filter))
        QVERIFY2(entry.second == QLatin1String("@item") || entry.second == QLatin1String("@thermo"),
                 qPrintable(entry.first + entry.second));
    // Takes effect at once and leaves no row, so hiding elements covers the thermostat rows as
    // well.
    filter.setHideElements(true);
    QCOMPARE(filter.rowCount(), 0);

    // A view row leads back to its source row.
    filter.setHideElements(false);
    // Rule 3 is still excluded from above, which is why the lookup below uses rule 4.
    filter.setHideRules(false);
    const int viewRow = rowOf(&filter, QStringLiteral("4"), QStringLiteral("@rules"));
    QVERIFY(viewRow >= 0);
    // The list's getters count in source rows. Hiding and sorting shift the rows of the filter, so
    // viewRow has to go through getModelIndex() or another entry would be read.
    QCOMPARE(list.getRuleKeyByIndex(filter.getModelIndex(viewRow)), QStringLiteral("4"));
    // A row past the end maps to -1, a value that getRuleKeyByIndex() answers with a null key.
    QCOMPARE(filter.getModelIndex(filter.rowCount()), -1);
}

void tst_item_picker::filterSearchAndSort()
{
    ItemPickerList list(false, true, true, nullptr);
    ItemPickerListFilter filter;
    filter.setSourceModel(&list);

    // Groups in order; within a group by room, then by name.
    QString lastGroup;
    QString lastRoom;
    QString lastName;
    // No call to sort() is needed: the filter orders its rows as soon as it has a source.
    for (int row = 0; row < filter.rowCount(); ++row) {
        const QModelIndex index = filter.index(row, 0);
        const QString group = index.data(ItemPickerList::ITEM_PICKER_SORT_GROUP).toString();
        const QString room = index.data(ItemPickerList::ITEM_PICKER_ROOM).toString();
        const QString name = index.data(ItemPickerList::ITEM_PICKER_NAME).toString();
        // Holds for the first row too, since an empty text is not greater than any group.
        QVERIFY(group >= lastGroup);
        // Rooms start over in each group and names in each room, so they are compared only while
        // the level above stays the same. The first row skips this because lastGroup is still
        // empty.
        if (group == lastGroup) {
            // Uses the locale's order, not the code points. With a plain comparison "Zoo" would
            // come before "attic".
            QVERIFY2(QString::localeAwareCompare(room, lastRoom) >= 0, qPrintable(room + " after " + lastRoom));
            if (room == lastRoom)
                QVERIFY2(QString::localeAwareCompare(name, lastName) >= 0, qPrintable(name + " after " + lastName));
        }
        lastGroup = group;
        lastRoom = room;
        lastName = name;
    }

    // Room, a blank and the start of the name, in any case.
    filter.setFilter(QStringLiteral("LIVING ROOM ceil"));
    // Comparing the whole result also proves that "Reading lamp", which is in the same room, is
    // dropped: the text has to match across room and name.
    QCOMPARE(entriesOf(&filter), (QVector<Entry>{{QStringLiteral("101"), QStringLiteral("@item")}}));
    filter.setFilter(QStringLiteral("irrigation"));
    // One word finds entries of three kinds, and the hits keep the group order: two elements, then
    // a rule, then a notification. The new text replaces the former one.
    QCOMPARE(entriesOf(&filter), (QVector<Entry>{{QStringLiteral("602"), QStringLiteral("@item")},
                                                 {QStringLiteral("604"), QStringLiteral("@item")},
                                                 {QStringLiteral("2"), QStringLiteral("@rules")},
                                                 {QStringLiteral("3"), QStringLiteral("@notify")}}));
    // An empty text lifts the search and brings back every row.
    filter.setFilter(QString());
    QCOMPARE(filter.rowCount(), list.rowCount());
}

void tst_item_picker::filterPermissions()
{
    ItemPickerList list(false, true, true, nullptr);
    ItemPickerListFilter filter;
    filter.setSourceModel(&list);

    // Nobody logged in: every element is hidden, rules and notifications stay.
    filter.setUserPermissionFilter(8);
    // No user key is set yet. That counts as a user without rights and not as "no restriction".
    for (const Entry &entry : entriesOf(&filter))
        QVERIFY2(entry.second != QLatin1String("@item"), qPrintable(entry.first));
    QVERIFY(rowOf(&filter, QStringLiteral("1"), QStringLiteral("@rules")) >= 0);

    // Lisa (view, control, schedules) may not run sequences; Anna may, but
    // the garage door's own map gives Lisa nothing and Anna her global rights.
    filter.setUserKey(QStringLiteral("3"));
    // The permission filter still asks for 8 from above, which this user lacks.
    QCOMPARE(rowOf(&filter, QStringLiteral("101"), QStringLiteral("@item")), -1);
    // Only the asked permission changes, so the return of 101 shows that it was the missing right
    // that hid it.
    filter.setUserPermissionFilter(2);
    QVERIFY(rowOf(&filter, QStringLiteral("101"), QStringLiteral("@item")) >= 0);
    QCOMPARE(rowOf(&filter, QStringLiteral("701"), QStringLiteral("@item")), -1);
    // Only the user changes now. Element 701 comes back because its own rights differ by user.
    filter.setUserKey(QStringLiteral("1"));
    QVERIFY(rowOf(&filter, QStringLiteral("701"), QStringLiteral("@item")) >= 0);

    // Element flag bits: the window (flags 35) is not enabled for sequences.
    filter.setUserPermissionFilter(0);
    // The permission filter was just set to 0, which asks for no right, so the flag bit alone
    // decides here: 35 & 8 is 0 for element 304.
    filter.setElementFlagFilter(8);
    QCOMPARE(rowOf(&filter, QStringLiteral("304"), QStringLiteral("@item")), -1);
    QVERIFY(rowOf(&filter, QStringLiteral("302"), QStringLiteral("@item")) >= 0);

    // A hidden room hides its elements, but not from the administrator.
    ps_object_element_t *bedroom = DbMan::getInstance()->getElement_store()->getObjects_list().value(QStringLiteral("3"));
    // Without this check a missing room would be dereferenced in the next lines.
    QVERIFY(bedroom);
    const int flags = bedroom->getFlags();
    // Clears bit 2 and keeps the other bits; a value of 35 would become 33. The object lives in
    // the shared store, so the saved flags are written back at the end.
    bedroom->setFlags(flags & ~2);
    // Asks for the very bit the room has just lost. Element 301 itself is not changed, so it can
    // disappear only through its room.
    filter.setElementFlagFilter(2);
    for (const char *user : {"1", "99"}) {
        filter.setUserKey(QString::fromLatin1(user));
        // Compares two truth values: for user "1" the row must be missing, for user "99" it must
        // be there.
        QCOMPARE(rowOf(&filter, QStringLiteral("301"), QStringLiteral("@item")) >= 0, QByteArray(user) == "99");
        // 101 is in another room and stays visible for both users, so the hidden room does not
        // affect the rest.
        QVERIFY(rowOf(&filter, QStringLiteral("101"), QStringLiteral("@item")) >= 0);
    }
    bedroom->setFlags(flags);
}

void tst_item_picker::resolveStoredAction_data()
{
    // The first three columns go into setAction(), the other seven are expected back. The rows
    // below must stream their values in this same order and with these types.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("targetKey");
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<QString>("functionKey");
    QTest::addColumn<QStringList>("functionsKey");
    QTest::addColumn<QStringList>("actionsKey");
    QTest::addColumn<QString>("actionKey");
    QTest::addColumn<QString>("actionValue");

    // The stored value is empty, yet the action comes back as "calculate" with the value "1". The
    // target key stays empty because a rule has no element.
    QTest::newRow("rule") << "@rules" << "1" << "" << "" << "Garage light with the door" << "rule_exec"
                          << QStringList{"rule_exec"} << QStringList{"calculate"} << "calculate" << "1";
    QTest::newRow("notification") << "@notify" << "3" << "" << "" << "Irrigation finished" << "notify_exec"
                                  << QStringList{"notify_exec"} << QStringList{"trigger"} << "trigger" << "1";
    // Scenario 1 is placed in a room through element 107, so that key is its target and the name
    // starts with the room.
    QTest::newRow("scenario in a room") << "@scenary" << "1" << "1" << "107" << "Living room Evening" << "scen_exec"
                                        << QStringList{"scen_exec"} << QStringList{"play"} << "play" << "1";
    // Without an element there is no room in the name and no action to choose, although the
    // function is still known. The value passes through as stored.
    QTest::newRow("scenario without element") << "@scenary" << "3" << "1" << "" << "Leaving home" << "scen_exec"
                                              << QStringList{"scen_exec"} << QStringList() << "" << "1";
    // For @item a stored action holds the id of an item, not of an element: 72 leads to element
    // 702 and its function, and the value "1" selects "on" from the two actions.
    QTest::newRow("element function") << "@item" << "72" << "1" << "702" << "Garage Garage light" << "onoff"
                                      << QStringList{"onoff"} << QStringList{"off", "on"} << "on" << "1";
    // No element uses this item, so only the value survives.
    QTest::newRow("item no element uses") << "@item" << "999" << "1" << "" << "" << "" << QStringList()
                                          << QStringList() << "" << "1";
    // A missing rule keeps its function and action; the empty name is what tells it from the first
    // row.
    QTest::newRow("unknown rule") << "@rules" << "77" << "" << "" << "" << "rule_exec" << QStringList{"rule_exec"}
                                  << QStringList{"calculate"} << "calculate" << "1";
}

void tst_item_picker::resolveStoredAction()
{
    QFETCH(QString, type);
    QFETCH(QString, id);
    QFETCH(QString, value);
    ActionResolver resolver;
    // The resolver is new for each data row, so nothing of an earlier row can leak into the
    // result.
    resolver.setAction(type, id, value);
    QTEST(resolver.getTarget_key(), "targetKey");
    QTEST(resolver.getTarget_name(), "targetName");
    QTEST(resolver.getFunction_key(), "functionKey");
    QTEST(resolver.getFunctions_key(), "functionsKey");
    // The getter returns variants while the column holds a QStringList, and QTEST needs both sides
    // to have the same type.
    QStringList actions;
    for (const QVariant &action : resolver.getActions_key())
        actions.append(action.toString());
    QTEST(actions, "actionsKey");
    QTEST(resolver.getAction_key(), "actionKey");
    QTEST(resolver.getAction_value(), "actionValue");
    // Names and keys are read side by side by position, so lists of different length would put a
    // wrong label on a key.
    QCOMPARE(resolver.getFunctions_name().size(), resolver.getFunctions_key().size());
    QCOMPARE(resolver.getActions_name().size(), resolver.getActions_key().size());
    if (!resolver.getAction_key().isEmpty())
        QVERIFY(!resolver.getAction_name().toString().isEmpty());
}

void tst_item_picker::resolverChoices()
{
    ActionResolver resolver;
    // Splits the name: getTarget_name() gives "LED strip" and getRoom() the room. Left at its
    // default, the name contains both, as in "Garage Garage light" in the rows above.
    resolver.setCombined_name(false);
    // A target picked from the list: nothing chosen yet.
    resolver.setTarget(QStringLiteral("103"), QStringLiteral("@item"), QString());
    QCOMPARE(resolver.getTarget_name(), QStringLiteral("LED strip"));
    QCOMPARE(resolver.getRoom(), QStringLiteral("Living room"));
    // setTarget() takes the key of an element, here 103, whereas setAction() takes the id of an
    // item. The element offers three functions, and none is chosen until setFunction_key() is
    // called.
    QCOMPARE(resolver.getFunctions_key(), (QStringList{"color_rgb", "dimming", "onoff"}));
    QVERIFY(resolver.getFunction_key().isEmpty());
    QVERIFY(resolver.getAction_id().isEmpty());

    // The function brings its item and its first action.
    QSignalSpy ids(&resolver, &ActionResolver::action_idChanged);
    resolver.setFunction_key(QStringLiteral("onoff"));
    // The spy was made after setTarget(), so this counts the choice of the function alone: one
    // signal, even though several values change.
    QCOMPARE(ids.count(), 1);
    // The id to be stored is that of the item behind the function, "4", and not the element key
    // "103".
    QCOMPARE(resolver.getAction_id(), QStringLiteral("4"));
    QVERIFY(!resolver.getFunction_name().isEmpty());
    QVERIFY(!resolver.getAction_key().isEmpty());
    resolver.setAction_key(QStringLiteral("on"));
    QCOMPARE(resolver.getAction_value(), QStringLiteral("1"));
    // A typed value never keeps a stale action.
    resolver.setAction_value(QStringLiteral("0"));
    // Typing a value does not look for an action that fits it, unlike setAction(), where "1" is
    // resolved to "on".
    QVERIFY(resolver.getAction_key().isEmpty());
    QVERIFY(resolver.getAction_name().toString().isEmpty());

    // A function the target does not offer has no name.
    resolver.setFunction_key(QStringLiteral("volume"));
    QVERIFY(resolver.getFunction_name().isEmpty());

    // The rule conditions' filters: only what the condition may use.
    resolver.setFunctionsFilter({QStringLiteral("onoff"), QStringLiteral("dimming")});
    // The filter works on the current target without setting it again: of three functions the two
    // named ones remain.
    QCOMPARE(resolver.getFunctions_key().size(), 2);
    QVERIFY(!resolver.getFunctions_key().contains(QStringLiteral("color_rgb")));
    // Replaces the former filter and does not add to it; otherwise two functions would still be
    // listed. The element does not offer this one, so nothing remains.
    resolver.setFunctionsFilter({QStringLiteral("notify_exec")});
    QVERIFY(resolver.getFunctions_key().isEmpty());
    QVERIFY(resolver.getFunctions_name().isEmpty());
}

void tst_item_picker::resolverRepeatsNothing()
{
    ActionResolver resolver;
    resolver.setAction(QStringLiteral("@item"), QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(resolver.getTarget_key(), QStringLiteral("101"));
    // The spies start after the first load, so they count only what the repeated calls send.
    QSignalSpy names(&resolver, &ActionResolver::target_nameChanged);
    QSignalSpy functions(&resolver, &ActionResolver::functions_keyChanged);
    resolver.setAction(QStringLiteral("@item"), QStringLiteral("1"), QStringLiteral("1"));
    QCOMPARE(names.count(), 0);
    // The same target again only applies a new function filter.
    resolver.setTarget(QStringLiteral("101"), QStringLiteral("@item"), QStringLiteral("1"));
    // Element 101 with item 1 describes what setAction() has already loaded, so both ways in lead
    // to the same state and stay silent.
    QCOMPARE(names.count(), 0);
    QCOMPARE(functions.count(), 0);

    // The deferred load runs on the event loop.
    resolver.setActionAsynch(QStringLiteral("@rules"), QStringLiteral("2"), QString());
    // Directly after the call the old action is still in place, so a caller must not read the new
    // one yet. The next line runs the event loop until the load has happened.
    QCOMPARE(resolver.getAction_type(), QStringLiteral("@item"));
    QTRY_COMPARE(resolver.getAction_type(), QStringLiteral("@rules"));
    QCOMPARE(resolver.getTarget_name(), QStringLiteral("Irrigation stops without a time"));
}

// Where no action is chosen a document reads an empty text as the action's
// name, never an empty value that it would show as "undefined" or "null".
void tst_item_picker::resolverNamesNoActionAsEmptyText()
{
    QQmlEngine engine;
    auto *resolver = new ActionResolver;
    // An object without a parent would otherwise belong to the engine once it is wrapped, and both
    // the engine and the unique_ptr would delete it.
    QQmlEngine::setObjectOwnership(resolver, QQmlEngine::CppOwnership);
    const std::unique_ptr<ActionResolver> owner(resolver);
    engine.globalObject().setProperty(QStringLiteral("resolver"), engine.newQObject(resolver));
    // String() in JavaScript turns a missing value into "undefined" or "null". Reading the variant
    // in C++ would give an empty text for an invalid value and miss the difference.
    const auto shown = [&] { return engine.evaluate(QStringLiteral("String(resolver.action_name)")).toString(); };

    QCOMPARE(shown(), QString());
    resolver->setTarget(QStringLiteral("103"), QStringLiteral("@item"), QString());
    QCOMPARE(shown(), QString());
    resolver->setFunction_key(QStringLiteral("onoff"));
    QVERIFY(!shown().isEmpty());
    // The typed value drops the action chosen with the function, so the name has to return to an
    // empty text, not to an undefined value.
    resolver->setAction_value(QStringLiteral("0"));
    QCOMPARE(shown(), QString());
    resolver->setAction(QStringLiteral("@nothing"), QStringLiteral("1"), QString());
    QCOMPARE(shown(), QString());
}

// The class is declared in this source file, so its moc output has to be included below it;
// without that the meta object is missing at link time.
QTEST_MAIN(tst_item_picker)
#include "tst_item_picker.moc"
