/*
 * Tests DataModelFilter, a proxy that decides for each row of its source model whether to show it.
 * PrefModel pages built by fillPage feed the page mode, which looks at a row's visible flag,
 * permission bits or class; role lists built by makeSource feed the default mode, where a map from
 * roles to patterns picks the rows. A test sets the source, changes a setting, calls update where
 * that setting does not refilter by itself, and compares what shown reads back with an expected
 * list. The fixtures are shared, so changing a record or page row alters the expected lists of
 * several tests.
 */
#include "DataModelFilter.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "ThrowingModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

using Tester = QAbstractItemModelTester;
// In this mode a tester ends the program through qFatal at the first breach of the model rules,
// for example a row count that does not fit the insert and remove signals. The run then stops at
// the step that broke the rule, even if the final list would have compared equal.
constexpr auto Fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// The values start above Qt::UserRole so that they cannot collide with the display role, which the
// tests read separately.
enum SourceRoles { NameRole = Qt::UserRole + 1, StatusRole, CommandRole, TypeRole, RoomsRole };

struct Record
{
    QString name;
    QString status;
    QString command;
    QString type;
    // Stored as a string list and not as text, so the filter has to treat it differently from the
    // other fields; an empty list stands for a value that a "not empty" pattern must reject.
    QStringList rooms;
};

// A source list with named roles; the display role holds the name too.
std::unique_ptr<QStandardItemModel> makeSource(const QList<Record> &records)
{
    // The caller owns the model, and the model owns the items given to appendRow. Filters and
    // testers hold plain pointers to it, so it has to outlive their use of it.
    auto model = std::make_unique<QStandardItemModel>();
    // The filter is told roles by name, so these names are the keys that the pattern maps in the
    // tests have to use.
    model->setItemRoleNames({{NameRole, "name"},
                             {StatusRole, "status"},
                             {CommandRole, "command"},
                             {TypeRole, "type"},
                             {RoomsRole, "rooms"}});
    for (const Record &r : records) {
        // The text passed here lands in the display role, the next line puts it in NameRole too.
        // The case with an unknown role name and rowData without a role argument both read the
        // display copy.
        auto *item = new QStandardItem(r.name);
        item->setData(r.name, NameRole);
        item->setData(r.status, StatusRole);
        item->setData(r.command, CommandRole);
        item->setData(r.type, TypeRole);
        item->setData(r.rooms, RoomsRole);
        model->appendRow(item);
    }
    return model;
}

// The order counts as much as the values: tests use source row numbers (row 4 is "Hall") and the
// total of 6. The values also overlap on purpose-built edges: "kitchen" occurs in a name, a
// status, a command and a room, and knx_dtp_1 is a prefix of knx_dtp_14.
const QList<Record> &items()
{
    static const QList<Record> records{
        {"ab", "on", "1/1/1", "knx_dtp_1", {}},
        {"AB", "off", "1/1/2", "knx_dtp_5", {"kitchen"}},
        {"xAbx", "", "1/1/3", "knx_dtp_14", {"a", "b"}},
        {"Kitchen light", "on", "2/1/1", "knx_dtp_1", {}},
        {"Hall", "kitchen door open", "2/1/2", "", {}},
        {QStringLiteral("Küche"), "off", "kitchen/scene", "knx_dtp_51", {}},
    };
    return records;
}

// Reads the top-level rows in the order the model gives them, so a comparison checks sorting as
// well as filtering. Values are turned into text, and a role without a value yields an empty
// string instead of being skipped.
QStringList shown(const QAbstractItemModel &filter, int role = NameRole)
{
    QStringList list;
    for (int i = 0; i < filter.rowCount(); ++i)
        list.append(filter.index(i, 0).data(role).toString());
    return list;
}

// The expected result when nothing is filtered out. It is derived from items(), so these cases
// follow a changed record list without edits.
QStringList allNames()
{
    QStringList list;
    for (const Record &r : items())
        list.append(r.name);
    return list;
}

// Settings rows: title, permission, visible.
struct PrefRow
{
    const char *title;
    // A bit mask. Row A has 0 and is shown to everyone; any other row needs at least one bit in
    // common with the filter's permission.
    int permission;
    bool visible;
};

void fillPage(PrefModel &page)
{
    // D carries the same bit as B but is hidden, so a list with D in it means the visible flag was
    // ignored. E has 1 | 32 = 33 and so appears for permission 1 as well as for 32, which shows
    // that one shared bit is enough.
    const QList<PrefRow> rows{
        {"A", 0, true}, {"B", 32, true}, {"C", 32768, true}, {"D", 32, false}, {"E", 1 | 32, true},
    };
    for (const PrefRow &r : rows) {
        auto *row = new PrefModelElement(&page);
        row->entryTitle = QLatin1String(r.title);
        row->permission = r.permission;
        row->entryVisible = r.visible;
        page.append(row);
    }
}

} // namespace

// QtTest runs the private slots in the order of declaration. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once for each row,
// with a fresh filter every time.
class TestDataModelFilter : public QObject
{
    Q_OBJECT

private slots:
    void newFilterDefaults();
    void permissions_data();
    void permissions();
    void visibilityFollowsTheRow();
    void prefModeOwnExpression_data();
    void prefModeOwnExpression();
    void prefModeItemClass_data();
    void prefModeItemClass();
    void multiRoles_data();
    void multiRoles();
    void invalidPatternsMatchAsText_data();
    void invalidPatternsMatchAsText();
    void costlyPatternsFinish();
    void changesWaitForUpdate();
    void propertySignals_data();
    void propertySignals();
    void mappingAndRowData();
    void sortColumn();
    void exceptionInRowTestShowsRow();
    void qmlListTemplate();
};

// A new filter over a page model shows exactly the visible rows.
void TestDataModelFilter::newFilterDefaults()
{
    DataModelFilter filter;
    // Attached before there is a source, so the tester also sees the empty filter and the reset
    // that setSourceModel causes.
    Tester tester(&filter, Fatal);
    QCOMPARE(filter.filterMode(), int(DataModelFilter::FILTER_MODEL_PREFMODEL));
    QCOMPARE(filter.filterPermission(), -1);
    QVERIFY(filter.filterRoleName().isEmpty());
    QVERIFY(!filter.filterValue().isValid());
    QVERIFY(filter.filterItemClass().isEmpty());
    QVERIFY(filter.filterMultiRoles().isEmpty());
    QVERIFY(!filter.filterMultiRolesAndOr());
    QVERIFY(!filter.exactMatch());
    // Looks the value up by its name, which checks that the enum is known to the meta-object
    // system; keyToValue returns -1 for an unknown key. The value 0 also shows that a new filter
    // does not start with the enum's zero value, since its mode is FILTER_MODEL_PREFMODEL.
    QCOMPARE(QMetaEnum::fromType<DataModelFilter::FilterModeEnum>().keyToValue(
                 "FILTER_MODEL_DEFAULT"),
             0);

    PrefModel page;
    Tester pageTester(&page, Fatal);
    fillPage(page);
    filter.setSourceModel(&page);
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), (QStringList{"A", "B", "C", "E"}));
}

void TestDataModelFilter::permissions_data()
{
    QTest::addColumn<int>("permission");
    QTest::addColumn<QStringList>("titles");

    // All bits of -1 are set, so it shares a bit with every nonzero permission, and only the
    // hidden D is missing.
    QTest::newRow("every bit") << -1 << QStringList{"A", "B", "C", "E"};
    QTest::newRow("user preferences") << 32 << QStringList{"A", "B", "E"};
    QTest::newRow("view") << 1 << QStringList{"A", "E"};
    // 32768 & 33 is 0, so E drops out here, while C has exactly this bit and A needs none.
    QTest::newRow("administration") << 32768 << QStringList{"A", "C"};
    QTest::newRow("none") << 0 << QStringList{"A"};
}

// The template's settings: filterRole "entryPermission", filterPermission
// bound to the current user's bits.
void TestDataModelFilter::permissions()
{
    QFETCH(int, permission);
    QFETCH(QStringList, titles);

    PrefModel page;
    Tester pageTester(&page, Fatal);
    fillPage(page);
    DataModelFilter filter;
    filter.setSourceModel(&page);
    Tester tester(&filter, Fatal);
    filter.setFilterRoleName("entryPermission");
    QSignalSpy changed(&filter, &DataModelFilter::filterPermissionChanged);

    filter.setFilterPermission(permission);
    // A new filter already has the permission -1, so writing -1 is no change and must not signal.
    // Other values signal once and carry the new value.
    QCOMPARE(changed.count(), permission == -1 ? 0 : 1);
    if (permission != -1)
        QCOMPARE(changed.at(0).at(0).toInt(), permission);
    // There is no update call before this: setFilterPermission has to filter again by itself,
    // unlike the settings of the pattern map.
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), titles);
}

void TestDataModelFilter::visibilityFollowsTheRow()
{
    PrefModel page;
    Tester pageTester(&page, Fatal);
    fillPage(page);
    DataModelFilter filter;
    filter.setSourceModel(&page);
    Tester tester(&filter, Fatal);
    filter.setFilterRoleName("entryPermission");

    PrefModelElement *d = page.get(3);
    // Writing the property changes the row object but the filter keeps its old result until the
    // model announces the change. updateDataAt does that, and only then is D tested again.
    d->setProperty("entryVisible", true);
    QCOMPARE(filter.rowCount(), 4); // not announced yet
    page.updateDataAt(page.getIndexByInstance(d));
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), (QStringList{"A", "B", "C", "D", "E"}));

    // The set method of the model announces the change on its own, so A disappears without a
    // further call.
    page.set(0, false, PrefModel::ROLE_VISIBLE);
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), (QStringList{"B", "C", "D", "E"}));
}

void TestDataModelFilter::prefModeOwnExpression_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("titles");

    // D is missing here too: the visible flag applies even when the expression lets every title
    // through.
    QTest::newRow("no expression") << "fixed" << "" << QStringList{"A", "B", "C", "E"};
    QTest::newRow("fixed string") << "fixed" << "b" << QStringList{"B"};
    QTest::newRow("regexp") << "regexp" << "^[AE]$" << QStringList{"A", "E"};
    QTest::newRow("regular expression") << "regularexpression" << "[BC]" << QStringList{"B", "C"};
    // No title contains "(", so matching it as text shows nothing. Treating the broken expression
    // as "no filter" would show four rows instead.
    QTest::newRow("invalid regexp as text") << "regexp" << "(" << QStringList();
    QTest::newRow("invalid regular expression as text")
        << "regularexpression" << "[a-" << QStringList();
}

// Any other filterRole than the permission role is matched against the
// proxy's own expression.
void TestDataModelFilter::prefModeOwnExpression()
{
    QFETCH(QString, kind);
    QFETCH(QString, pattern);
    QFETCH(QStringList, titles);

    PrefModel page;
    Tester pageTester(&page, Fatal);
    fillPage(page);
    DataModelFilter filter;
    filter.setSourceModel(&page);
    Tester tester(&filter, Fatal);
    filter.setFilterRoleName("entryTitle");
    filter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The three setters replace one another's expression in the proxy. The QRegExp brings its own
    // case sensitivity, so it is passed again here and does not come from the call above; the
    // QRegularExpression cases use capitals as the titles do and need no option.
    if (kind == QLatin1String("fixed"))
        filter.setFilterFixedString(pattern);
    else if (kind == QLatin1String("regexp"))
        filter.setFilterRegExp(QRegExp(pattern, Qt::CaseInsensitive));
    else
        filter.setFilterRegularExpression(QRegularExpression(pattern));
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), titles);
}

void TestDataModelFilter::prefModeItemClass_data()
{
    QTest::addColumn<QByteArray>("role");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("row class") << QByteArray("entryInstance") << "PrefModelElement"
                               << QStringList{"A", "B", "C", "E"};
    // The class name has to match exactly. A row object is a QObject too, yet asking for "QObject"
    // shows nothing, so inheritance does not count.
    QTest::newRow("other class") << QByteArray("entryInstance") << "QObject" << QStringList();
    QTest::newRow("value holds no object") << QByteArray("entryTitle") << "PrefModelElement"
                                           << QStringList();
    // When the role name is not found in the model, the class test does not apply and the visible
    // rows stay, in contrast to a role that exists but holds no object, which hides them.
    QTest::newRow("role the model lacks") << QByteArray("nosuch") << "PrefModelElement"
                                          << QStringList{"A", "B", "C", "E"};
}

void TestDataModelFilter::prefModeItemClass()
{
    QFETCH(QByteArray, role);
    QFETCH(QString, className);
    QFETCH(QStringList, titles);

    PrefModel page;
    Tester pageTester(&page, Fatal);
    fillPage(page);
    DataModelFilter filter;
    filter.setSourceModel(&page);
    Tester tester(&filter, Fatal);
    QSignalSpy classChanged(&filter, &DataModelFilter::filterItemClassChanged);
    filter.setFilterRoleName(role);
    filter.setFilterItemClass(className);
    QCOMPARE(classChanged.count(), 1);
    QCOMPARE(classChanged.at(0).at(0).toString(), className);
    QCOMPARE(shown(filter, PrefModel::ROLE_TITLE), titles);
}

void TestDataModelFilter::multiRoles_data()
{
    QTest::addColumn<QVariantMap>("filters");
    QTest::addColumn<bool>("orMode");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QStringList>("names");

    const QVariantMap abOn{{"name", "ab"}, {"status", "on"}};
    // Matches text that ends in a non-empty pair of braces. In the "and" mode a non-empty list
    // satisfies it; in the "or" mode the same pattern finds nothing, as the two cases with this
    // map show.
    const QVariantMap rooms{{"rooms", "\\{.+\\}$"}};

    QTest::newRow("empty map") << QVariantMap() << false << false << allNames();
    QTest::newRow("any case") << QVariantMap{{"name", "ab"}} << false << false
                              << QStringList{"ab", "AB", "xAbx"};
    QTest::newRow("exact") << QVariantMap{{"name", "ab"}} << false << true << QStringList{"ab"};
    QTest::newRow("exact is case-sensitive") << QVariantMap{{"name", "Ab"}} << false << true
                                             << QStringList();
    // Slashes in the key separate roles, and one matching role is enough, even in the "and" mode:
    // "Kitchen light" matches by name, "Hall" by status and "Küche" by command. AB has "kitchen"
    // only in its rooms, a role not listed, and stays hidden.
    QTest::newRow("several roles") << QVariantMap{{"name/status/command", "kitchen"}} << false
                                   << false
                                   << QStringList{"Kitchen light", "Hall", QStringLiteral("Küche")};
    // Commas separate patterns, of which one has to match. The $ keeps out knx_dtp_14 and
    // knx_dtp_51, which would otherwise match dtp_1 and dtp_5.
    QTest::newRow("several patterns") << QVariantMap{{"type", "dtp_1$,dtp_5$"}} << false << false
                                      << QStringList{"ab", "AB", "Kitchen light"};
    // One blank asks for a value that is not empty, so "Hall" with its empty type is left out. The
    // empty pattern in the next case lets "Hall" through as well.
    QTest::newRow("single blank: any value")
        << QVariantMap{{"type", " "}} << false << false
        << QStringList{"ab", "AB", "xAbx", "Kitchen light", QStringLiteral("Küche")};
    QTest::newRow("empty pattern: every value") << QVariantMap{{"type", ""}} << false << false
                                                << allNames();
    // "ab" and "AB" both match the name, but the status "off" rules out the second and the empty
    // status rules out "xAbx". With "or" those two return, and "Kitchen light" joins them through
    // its status "on".
    QTest::newRow("and") << abOn << false << false << QStringList{"ab"};
    QTest::newRow("or") << abOn << true << false
                        << QStringList{"ab", "AB", "xAbx", "Kitchen light"};
    // The key names no role once it is split at the slashes, so the entry restricts nothing
    // although "zzz" occurs in no record.
    QTest::newRow("slashes only") << QVariantMap{{"//", "zzz"}} << false << false << allNames();
    QTest::newRow("list not empty, and") << rooms << false << false
                                         << QStringList{"AB", "xAbx"};
    QTest::newRow("list as plain text, or") << rooms << true << false << QStringList();
    QTest::newRow("unknown role reads role 0") << QVariantMap{{"nosuch", "light"}} << false
                                               << false << QStringList{"Kitchen light"};
    QTest::newRow("unicode case") << QVariantMap{{"name", QStringLiteral("KÜCHE")}} << false
                                  << false << QStringList{QStringLiteral("Küche")};
}

void TestDataModelFilter::multiRoles()
{
    QFETCH(QVariantMap, filters);
    QFETCH(bool, orMode);
    QFETCH(bool, exact);
    QFETCH(QStringList, names);

    const auto source = makeSource(items());
    Tester sourceTester(source.get(), Fatal);
    DataModelFilter filter;
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(source.get());
    Tester tester(&filter, Fatal);

    filter.setFilterMultiRolesAndOr(orMode);
    filter.setExactMatch(exact);
    // clearFilter has to come before the inserts, as it empties the map. Called on a map that is
    // still empty, it must leave the filter usable.
    filter.clearFilter();
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        filter.insertFilter(it.key(), it.value().toString());
    filter.update();
    QCOMPARE(shown(filter), names);

    // The same through the property.
    DataModelFilter byProperty;
    byProperty.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    byProperty.setSourceModel(source.get());
    Tester propertyTester(&byProperty, Fatal);
    byProperty.setProperty("filterMultiRoles", filters);
    byProperty.setProperty("filterMultiRolesAndOr", orMode);
    byProperty.setProperty("exactMatch", exact);
    // Calling update by name works only if the method is a slot or marked as invokable, which is
    // what QML needs as well.
    QMetaObject::invokeMethod(&byProperty, "update");
    QCOMPARE(shown(byProperty), names);
}

void TestDataModelFilter::invalidPatternsMatchAsText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("open parenthesis") << "(" << QStringList{"f(x)"};
    QTest::newRow("close parenthesis") << ")" << QStringList{"f(x)"};
    QTest::newRow("open class") << "[a-" << QStringList{"[a-z]"};
    // Taken as text, "[]" would have to stand in a name as these two characters; "[a-z]" does not
    // contain them, so nothing is shown.
    QTest::newRow("empty class") << "[]" << QStringList();
    QTest::newRow("star") << "*" << QStringList{"a*b"};
    QTest::newRow("double star") << "a**" << QStringList();
    QTest::newRow("plus") << "+" << QStringList{"x+y"};
    QTest::newRow("question mark") << "?" << QStringList{"what?"};
    QTest::newRow("backslash") << "\\" << QStringList{"c:\\dir"};
    QTest::newRow("bad repeat") << "a{2,1}" << QStringList();
    // The dot is still a wildcard and matches the star in "a*b". As plain text "a.b" would find
    // nothing, so this row catches a filter that escapes all patterns.
    QTest::newRow("valid pattern stays a pattern") << "a.b" << QStringList{"a*b"};
}

// A search text that is no valid regular expression is searched for as it
// stands.
void TestDataModelFilter::invalidPatternsMatchAsText()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, names);

    QList<Record> records;
    for (const char *name : {"f(x)", "[a-z]", "a*b", "x+y", "what?", "c:\\dir", "plain"})
        records.append({QLatin1String(name), {}, {}, {}, {}});
    const auto source = makeSource(records);
    Tester sourceTester(source.get(), Fatal);
    DataModelFilter filter;
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(source.get());
    Tester tester(&filter, Fatal);

    filter.insertFilter(QStringLiteral("name"), pattern);
    filter.update();
    QCOMPARE(shown(filter), names);

    // The same text in the page filter's own expression.
    filter.clearFilter();
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_PREFMODEL);
    filter.setFilterRoleName("name");
    // This setter belongs to the proxy's own expression and filters again at once, so no update is
    // needed. The map was cleared before, so it cannot contribute to the result.
    filter.setFilterRegExp(pattern);
    QCOMPARE(shown(filter), names);
}

// Patterns that make a backtracking matcher take exponential time end
// quickly, with no match.
void TestDataModelFilter::costlyPatternsFinish()
{
    QList<Record> records;
    // Each name is 2000 times the letter a, while the patterns below need a "b" or an "x" at the
    // end. No row can match, and a backtracking matcher would try a huge number of ways to split
    // the text before giving up.
    for (int i = 0; i < 50; ++i)
        records.append({QString(2000, QLatin1Char('a')), {}, {}, {}, {}});
    const auto source = makeSource(records);
    Tester sourceTester(source.get(), Fatal);
    DataModelFilter filter;
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(source.get());
    Tester tester(&filter, Fatal);

    // A pattern that would backtrack without end ends (CTest's time limit
    // catches one that does not) and matches nothing.
    for (const char *pattern : {"(a*)*b", "(a|a)*b", "(a*)\\1b", "(.*)(.*)(.*)(.*)(.*)\\5x"}) {
        // The key is the same in every round, so each insert replaces the former pattern and only
        // one is in force at a time.
        filter.insertFilter(QStringLiteral("name"), QLatin1String(pattern));
        filter.update();
        QCOMPARE(filter.rowCount(), 0);
    }
}

// insertFilter and the writes of the map, the mode and exactMatch wait for
// update; removeFilter and clearFilter filter again at once.
void TestDataModelFilter::changesWaitForUpdate()
{
    const auto source = makeSource(items());
    Tester sourceTester(source.get(), Fatal);
    DataModelFilter filter;
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(source.get());
    Tester tester(&filter, Fatal);
    QSignalSpy mapChanged(&filter, &DataModelFilter::filterMultiRolesChanged);

    filter.insertFilter(QStringLiteral("name"), QStringLiteral("ab"));
    QCOMPARE(filter.rowCount(), 6);
    QCOMPARE(mapChanged.count(), 0);
    filter.update();
    QCOMPARE(filter.rowCount(), 3);

    // Replaces the pattern "ab" under the same key. Until update the old rows stay, because
    // neither the insert nor the exact flag filters again.
    filter.insertFilter(QStringLiteral("name"), QStringLiteral("Hall"));
    filter.setExactMatch(true);
    QCOMPARE(shown(filter), (QStringList{"ab", "AB", "xAbx"}));
    filter.update();
    QCOMPARE(shown(filter), QStringList{"Hall"});

    filter.setExactMatch(false);
    // Both entries have to match: three names contain "ab", but only AB has a type with dtp_5,
    // since the others are knx_dtp_1 and knx_dtp_14. Writing the whole map signals, unlike
    // insertFilter.
    filter.setFilterMultiRoles({{"name", "ab"}, {"type", "dtp_5"}});
    QCOMPARE(mapChanged.count(), 1);
    QCOMPARE(mapChanged.at(0).at(0).toMap().size(), 2);
    filter.update();
    QCOMPARE(shown(filter), QStringList{"AB"});
    filter.setFilterMultiRolesAndOr(true);
    QCOMPARE(shown(filter), QStringList{"AB"});
    filter.update();
    // With "or" the three names count by themselves, and "Küche" is added because its type
    // knx_dtp_51 contains dtp_5.
    QCOMPARE(shown(filter), (QStringList{"ab", "AB", "xAbx", QStringLiteral("Küche")}));

    filter.removeFilter(QStringLiteral("name"));
    QCOMPARE(shown(filter), (QStringList{"AB", QStringLiteral("Küche")}));
    filter.clearFilter();
    QCOMPARE(filter.rowCount(), 6);
    // Still the one signal from setFilterMultiRoles: insertFilter, removeFilter and clearFilter
    // change the map without emitting it.
    QCOMPARE(mapChanged.count(), 1);

    // A change in the source is filtered with the current map.
    filter.insertFilter(QStringLiteral("name"), QStringLiteral("ab"));
    // The new row has no name value yet, so it does not match "ab". Setting the name to "tab" in
    // source row 6 makes the proxy test that row again, with the pattern inserted above although
    // update was not called.
    source->appendRow(new QStandardItem(QStringLiteral("new")));
    source->item(6)->setData(QStringLiteral("tab"), NameRole);
    QCOMPARE(shown(filter).last(), QStringLiteral("tab"));
}

void TestDataModelFilter::propertySignals_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<bool>("carriesValue");

    // The value in each row must differ from the default of a new filter, otherwise the write
    // would not signal. For filterMode that makes 0 a real change, as a new filter is in the page
    // mode.
    QTest::newRow("filterRole") << QByteArray("filterRole") << QVariant(QByteArray("entryTag"))
                                << QByteArray("filterRoleChanged()") << false;
    QTest::newRow("filterValue") << QByteArray("filterValue") << QVariant(3)
                                 << QByteArray("filterValueChanged()") << false;
    QTest::newRow("filterItemClass") << QByteArray("filterItemClass")
                                     << QVariant(QStringLiteral("PrefModelElement"))
                                     << QByteArray("filterItemClassChanged(QString)") << true;
    QTest::newRow("filterMode") << QByteArray("filterMode") << QVariant(0)
                                << QByteArray("filterModeChanged()") << false;
    QTest::newRow("filterMultiRoles")
        << QByteArray("filterMultiRoles") << QVariant(QVariantMap{{"name", "x"}})
        << QByteArray("filterMultiRolesChanged(QVariantMap)") << true;
    QTest::newRow("filterMultiRolesAndOr") << QByteArray("filterMultiRolesAndOr") << QVariant(true)
                                           << QByteArray("filterMultiRolesAndOrChanged(bool)")
                                           << true;
    QTest::newRow("exactMatch") << QByteArray("exactMatch") << QVariant(true)
                                << QByteArray("exactMatchChanged(bool)") << true;
    QTest::newRow("filterPermission") << QByteArray("filterPermission") << QVariant(32)
                                      << QByteArray("filterPermissionChanged(int)") << true;
}

// Each property signals once for a new value, never for an equal one, and
// is reachable by name as QML reaches it.
void TestDataModelFilter::propertySignals()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);
    QFETCH(bool, carriesValue);

    DataModelFilter filter;
    Tester tester(&filter, Fatal);
    const QMetaObject *meta = filter.metaObject();
    const QMetaProperty p = meta->property(meta->indexOfProperty(property));
    QVERIFY(p.isValid());
    // The property has to be declared in DataModelFilter itself. The proxy base class has a
    // filterRole of its own, an integer, and finding that one would mean that the name-based
    // property is gone.
    QCOMPARE(p.enclosingMetaObject(), &DataModelFilter::staticMetaObject);
    QCOMPARE(p.notifySignal().methodSignature(), signal);
    QSignalSpy spy(&filter, p.notifySignal());

    // Writes the current value back, which must be accepted but not signalled. The two writes of
    // the new value that follow may add only one signal between them.
    QVERIFY(filter.setProperty(property, p.read(&filter)));
    QCOMPARE(spy.count(), 0);
    QVERIFY(filter.setProperty(property, value));
    QVERIFY(filter.setProperty(property, value));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(filter.property(property), value);
    if (carriesValue)
        QCOMPARE(spy.at(0).at(0), value);
}

void TestDataModelFilter::mappingAndRowData()
{
    DataModelFilter filter;
    Tester emptyTester(&filter, Fatal);
    // Without a source there is no row to map, so the result is -1 and the row data is an invalid
    // variant; neither call may fail.
    QCOMPARE(filter.mapRowIndexFromSource(0, 0), -1);
    QVERIFY(!filter.rowData(0).isValid());

    const auto source = makeSource(items());
    Tester sourceTester(source.get(), Fatal);
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(source.get());
    // Matched without regard to case, so the three names with a capital K or H remain. They are
    // source rows 3, 4 and 5 and become filter rows 0, 1 and 2.
    filter.insertFilter(QStringLiteral("name"), QStringLiteral("^[kh]"));
    filter.update();
    QCOMPARE(shown(filter), (QStringList{"Kitchen light", "Hall", QStringLiteral("Küche")}));

    QCOMPARE(filter.mapRowIndexFromSource(0, 0), -1);
    // The second argument is the source row: row 4, "Hall", is row 1 of the filter. A row that is
    // filtered out, like 0, and one beyond the end, like 99, both give -1.
    QCOMPARE(filter.mapRowIndexFromSource(0, 4), 1);
    QCOMPARE(filter.mapRowIndexFromSource(0, 99), -1);
    // rowData counts in filter rows, not source rows, and reads the display role when no role is
    // given. With three rows shown, 3 is the first row past the end.
    QCOMPARE(filter.rowData(1), QVariant(QStringLiteral("Hall")));
    QCOMPARE(filter.rowData(1, CommandRole), QVariant(QStringLiteral("2/1/2")));
    QVERIFY(!filter.rowData(3, NameRole).isValid());
    QVERIFY(!filter.rowData(-1, NameRole).isValid());
}

void TestDataModelFilter::sortColumn()
{
    const auto source = makeSource(items());
    Tester sourceTester(source.get(), Fatal);
    DataModelFilter filter;
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(source.get());
    Tester tester(&filter, Fatal);
    filter.setSortRole(CommandRole);
    // With an argument the method sorts, without one it returns the current column, so the next
    // line reads back what this one set. Commands compare as text, which puts "kitchen/scene"
    // after those that begin with a digit.
    filter.sortColumn(0);
    QCOMPARE(filter.sortColumn(), 0);
    QCOMPARE(filter.sortOrder(), Qt::AscendingOrder);
    QCOMPARE(shown(filter, CommandRole),
             (QStringList{"1/1/1", "1/1/2", "1/1/3", "2/1/1", "2/1/2", "kitchen/scene"}));
}

// An exception inside the row test is logged and the row is shown.
void TestDataModelFilter::exceptionInRowTestShowsRow()
{
    ThrowingModel source({"calm", "boom", "quiet"});
    Tester sourceTester(&source, Fatal);
    DataModelFilter filter;
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(&source);
    Tester tester(&filter, Fatal);

    filter.insertFilter(QStringLiteral("boom"), QStringLiteral("^q"));
    // Has to be registered before update, where the rows are tested and the message is logged. The
    // test fails if this exact text does not arrive; the stars are plain characters here.
    QTest::ignoreMessage(QtCriticalMsg, "Filter error*********************************");
    filter.update();
    // "quiet" matches ^q and "calm" does not. "boom" does not match either and is here only
    // because its test threw; the exception also must not stop the remaining rows from being
    // tested.
    QCOMPARE(shown(filter, Qt::DisplayRole), (QStringList{"boom", "quiet"}));
}

// The list template's use: role name as text, mode from the enum, the
// permission bound to the current user's bits.
void TestDataModelFilter::qmlListTemplate()
{
    // The types have to be registered before the component is created, since its source names them
    // and imports this module.
    qmlRegisterType<PrefModel>("Trelmark.Test", 1, 0, "PrefModel");
    qmlRegisterType<PrefModelElement>("Trelmark.Test", 1, 0, "PrefModelElement");
    qmlRegisterType<DataModelFilter>("Trelmark.Test", 1, 0, "DataModelFilter");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.12
        import Trelmark.Test 1.0
        QtObject {
            property int curPerm: 1
            property PrefModel page: PrefModel {
                list: [
                    PrefModelElement { entryTitle: "all" },
                    PrefModelElement { entryTitle: "prefs"; permission: 32 },
                    PrefModelElement { entryTitle: "hidden"; entryVisible: false }
                ]
            }
            property DataModelFilter filter: DataModelFilter {
                sourceModel: page
                filterMode: DataModelFilter.FILTER_MODEL_PREFMODEL
                filterRole: "entryPermission"
                filterPermission: curPerm
            }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    // create returns null when the source does not compile or a property cannot be set, and the
    // error string then tells which line was at fault.
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *filter = root->property("filter").value<DataModelFilter *>();
    QVERIFY(filter);
    Tester pageTester(filter->sourceModel(), Fatal);
    Tester tester(filter, Fatal);
    QCOMPARE(filter->filterRoleName(), QByteArray("entryPermission"));
    // With curPerm 1, "prefs" lacks a shared bit (32 & 1 is 0) and "hidden" is turned off by its
    // visible flag.
    QCOMPARE(shown(*filter, PrefModel::ROLE_TITLE), QStringList{"all"});

    // Created after the component, so the first assignment of the permission is not counted.
    // Changing curPerm must run through the QML binding to the setter, signal once and bring in
    // "prefs", as 32 & 32 is not 0.
    QSignalSpy changed(filter, &DataModelFilter::filterPermissionChanged);
    root->setProperty("curPerm", 32);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shown(*filter, PrefModel::ROLE_TITLE), (QStringList{"all", "prefs"}));
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestDataModelFilter)
#include "tst_data_model_filter.moc"
