// The item store against a real panel database on the network thread: the
// item road, values set and reported back, the item model with its BAOS
// index bookkeeping, the status-bar functions, the ETS import hand-over,
// the installation's users, and the colour notations.

#include "DbMan.h"
#include "ElementStore.h"
#include "GuiFuncStore.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "NetTestProject.h"
#include "StoreBench.h"
#include "UsersModel.h"

#include "database_t.h"
#include "persistent/dbs/ps_items_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;

namespace {

DbMan *dbman()
{
    return DbMan::getInstance();
}

// The store is asked for again at each call, so no test works with an item store pointer kept from
// an earlier one.
ItemStore *items()
{
    return dbman()->getItem_store();
}

// Keeps one entry per publish, in order; a message without a topic would show up as an empty
// string. Comparing the result with a one-element list therefore also proves that nothing else was
// published.
QStringList topicsOf(const QSignalSpy &published)
{
    QStringList topics;
    for (const QList<QVariant> &call : published)
        topics.append(call.first().toJsonObject().value(QStringLiteral("topic")).toString());
    return topics;
}

// The small project with BAOS indexes on its items.
QJsonObject indexedProject()
{
    // QJsonObject::value() returns copies, so a change to an item reaches the project only when
    // every level is written back: item into list, list into table, table into project.
    QJsonObject project = NetTestProject::persistent();
    QJsonObject table = project.value(QStringLiteral("items")).toObject();
    QJsonObject list = table.value(QStringLiteral("objects_list")).toObject();
    // Item 1 gets command 3 and status 4, item 2 gets command 7, item 3 gets nothing. The tests
    // below rely on this: 3, 4 and 7 are taken, 1, 2, 5 and 6 are gaps, and the next index is 8.
    const QStringList commands{QStringLiteral("3"), QStringLiteral("7"), QString()};
    const QStringList statuses{QStringLiteral("4"), QString(), QString()};
    for (int i = 0; i < 3; ++i) {
        // The object keys run from 1 to 3 while the two lists count from 0, hence i + 1 here and
        // in the write-back.
        QJsonObject item = list.value(QString::number(i + 1)).toObject();
        item.insert(QStringLiteral("command"), commands.at(i));
        item.insert(QStringLiteral("status"), statuses.at(i));
        list.insert(QString::number(i + 1), item);
    }
    table.insert(QStringLiteral("objects_list"), list);
    project.insert(QStringLiteral("items"), table);
    return project;
}

// The caller owns the item. Requests get the bare pointer, so the tests keep the result in a local
// that lives until the end of the test function.
std::unique_ptr<ps_object_item_t> item(const QString &name, const QString &command, const QString &status)
{
    auto made = std::make_unique<ps_object_item_t>();
    made->setName(name);
    made->setCommand(command);
    made->setStatus(status);
    made->setType(QStringLiteral("dtp_1"));
    made->setTypeformat(QStringLiteral("001"));
    return made;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the rows for the slot of the same name, and cleanup() runs after each test function and
// each data row.
class tst_item_store : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void itemRoadAndIndexes();
    void indexShortageIsReported();
    void rowsStayWithTheirItems();
    void valuesComeBack();
    void elementFunctionSetsItsItem();
    void statusBarFunctions();
    void statusBarRecords_data();
    void statusBarRecords();
    void etsImportDoneOnce();
    void installationUsers();
    void colours_data();
    void colours();

private:
    // One bench serves the whole run: initTestCase() creates it, tests that need a project open
    // one on it, and cleanup() closes it again.
    std::unique_ptr<StoreBench> m_bench;
};

void tst_item_store::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
}

void tst_item_store::cleanupTestCase()
{
    m_bench.reset();
}

// A failed check returns from the test function at once, so closing belongs here and not at the
// end of each test. It also runs after tests that opened nothing, such as colours(), so close()
// has to cope with that.
void tst_item_store::cleanup()
{
    m_bench->close();
    StoreBench::clearLog();
}

// Items are added, changed and removed through requests; the model follows
// the answers and keeps the BAOS indexes in step: a new item's indexes are
// taken (beyond the counter too), a removed item's come back.
void tst_item_store::itemRoadAndIndexes()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("301"), indexedProject(), NetTestProject::realtime()));
    ItemModel *model = items()->getModel();
    // The tester listens to the model's signals and turns a breach of the item model rules into a
    // test failure. It has to be created before the changes it is meant to watch.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->getKeyList(), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // The highest index in use is 7, so the counter stands at 8; the free list holds the gaps
    // below it.
    QCOMPARE(model->getNextBaosIndex(), 8);
    QCOMPARE(model->getFreeBaosIndexes(), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                                       QStringLiteral("6")}));
    QCOMPARE(items()->getComunicationObjectCount(), 3);
    QCOMPARE(items()->getItemsCount(), 3);

    // The spies are set up before the first request, so that an answer cannot slip past them.
    QSignalSpy added(model, &ListModel_t::addedKey);
    QSignalSpy updated(model, &ListModel_t::updatedKey);
    QSignalSpy removed(model, &ListModel_t::removedKey);
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);

    // 20 lies well past the counter at 8, and 5 comes out of the gaps, so one item covers both
    // ways of taking an index.
    const auto fresh = item(QStringLiteral("Far"), QStringLiteral("20"), QStringLiteral("5"));
    const QString key = items()->request_add_item(fresh.get());
    // The key is returned at once, before the panel has answered. With 1 to 3 in use the new one
    // is 4.
    QCOMPARE(key, QStringLiteral("4"));
    // The row must not exist yet: the request leaves the model alone, and the answer is handled
    // only once the wait below runs the event loop.
    QCOMPARE(model->count(), 3);
    QVERIFY(added.wait(TestTime::scaled(5000)));
    QCOMPARE(added.first().first().toString(), key);
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList{QStringLiteral("request/DB/persistent/items/objects_list/4")}, 5000);
    const QModelIndex row = model->getIndexByKey(key);
    QCOMPARE(row.data(ItemModel::ROLE_NAME).toString(), QStringLiteral("Far"));
    QCOMPARE(row.data(ItemModel::ROLE_COMMAND).toString(), QStringLiteral("20"));
    QCOMPARE(row.data(ItemModel::ROLE_KEY).toString(), key);
    QCOMPARE(row.data(ItemModel::ROLE_LINKED).toBool(), false);
    // The counter passed the new index: nothing at or below it is handed out twice.
    QCOMPARE(model->getNextBaosIndex(), 21);
    // With 3, 4, 5, 7 and 20 in use, the indexes unused below 21 are 1, 2, 6 and 8 to 19, which
    // makes 15. Asking for 17 thus forces the model past the counter as well, where a wrong
    // counter would hand out 20 again.
    const QStringList next = model->getNextBaosIndexes(17, true, {});
    QVERIFY(!next.contains(QStringLiteral("20")) && !next.contains(QStringLiteral("5")));
    QCOMPARE(next.size(), 17);

    // A change frees the old indexes; a removal frees the rest.
    const auto changed = item(QStringLiteral("Near"), QStringLiteral("30"), QString());
    // The item moves from command 20 and status 5 to command 30 without a status, so both old
    // indexes must come back and 30 must be taken.
    QVERIFY(items()->request_set_item(key, changed.get()));
    // The row shows the change once the database reports it, not before.
    QCOMPARE(model->getIndexByKey(key).data(ItemModel::ROLE_NAME).toString(), QStringLiteral("Far"));
    QVERIFY(updated.wait(TestTime::scaled(5000)));
    QCOMPARE(model->getIndexByKey(key).data(ItemModel::ROLE_NAME).toString(), QStringLiteral("Near"));
    QVERIFY(model->getFreeBaosIndexes().contains(QStringLiteral("20")));
    QVERIFY(model->getFreeBaosIndexes().contains(QStringLiteral("5")));
    QVERIFY(!model->getFreeBaosIndexes().contains(QStringLiteral("30")));
    QVERIFY(items()->request_remove_item(key));
    QVERIFY(removed.wait(TestTime::scaled(5000)));
    QVERIFY(model->getFreeBaosIndexes().contains(QStringLiteral("30")));
    QVERIFY(!model->itemExists(key));

    // A whole table at once, and copies of items.
    ps_items_map map;
    // The map holds bare pointers; a and b stay the owners and must outlive the request.
    const auto a = item(QStringLiteral("A"), QStringLiteral("1"), QString());
    const auto b = item(QStringLiteral("B"), QStringLiteral("2"), QString());
    map.insert(QStringLiteral("7"), a.get());
    map.insert(QStringLiteral("8"), b.get());
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QVERIFY(items()->request_set_items(map));
    QVERIFY(reset.wait(TestTime::scaled(5000)));
    // The new table replaces the old one, so keys 1 to 3 are gone. The list is polled and not read
    // right after the reset, which tolerates more than one reset on the way.
    QTRY_COMPARE_WITH_TIMEOUT(model->getKeyList(), QStringList({QStringLiteral("7"), QStringLiteral("8")}), 5000);
    // The copy has no parent, so the caller must delete it; with a parent, the unique_ptr and the
    // parent would both claim it. An unknown key gives a null pointer.
    std::unique_ptr<ps_object_item_t> copy(model->getCopyByKey(QStringLiteral("8"), true));
    QVERIFY(copy && !copy->parent());
    QCOMPARE(copy->getName(), QStringLiteral("B"));
    QCOMPARE(model->getCopyByKey(QStringLiteral("9")), nullptr);
}

// A request the BAOS indexes cannot meet is refused with the database
// manager's error 1010 and takes nothing.
void tst_item_store::indexShortageIsReported()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("302"), indexedProject(), NetTestProject::realtime()));
    ItemModel *model = items()->getModel();
    QSignalSpy error(dbman(), &DbMan::dbError);
    // Must stand before the call that logs. It also makes the test fail if the critical message
    // does not appear.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("Maximal BAOS index overflow")));
    const QStringList pool = model->getFreeBaosIndexes();
    QCOMPARE(model->getNextBaosIndexes(1000, true, {}), QStringList());
    // The count is read without waiting, so the error has to be emitted during the call itself.
    // Its first argument is the text, its second the code.
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().at(1).toInt(), int(DbMan::DBMAN_ERROR_BAOS_INDEX_OUT_OF_RANGE));
    // The 997 is made up of the 4 indexes in the pool and the 993 from the counter at 8 up to
    // 1000.
    QCOMPARE(error.first().at(0).toString(),
             QStringLiteral("Not enough free object indexes available: only 997 available of requested 1000, pool: 1,2,5,6"));
    // The refused request must leave both sources as they were: the same pool as before the call,
    // and the counter still at 8.
    QCOMPARE(model->getFreeBaosIndexes(), pool);
    QCOMPARE(model->getNextBaosIndex(), 8);
}

// Rows after a removed item, and rows whose keys moved, still show their
// own items.
void tst_item_store::rowsStayWithTheirItems()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("306"), indexedProject(), NetTestProject::realtime()));
    ItemModel *model = items()->getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Builds a fresh index at each call, because the rows shift below and an index kept from
    // before would point at the wrong place.
    const auto shown = [model](int row, int role) { return model->index(row, 0).data(role).toString(); };
    const QString first = shown(0, ItemModel::ROLE_NAME);
    const QString third = shown(2, ItemModel::ROLE_NAME);
    // The names have to differ, otherwise the comparisons after the removal and the move would
    // pass even with rows mixed up.
    QVERIFY(!third.isEmpty() && first != third);

    QSignalSpy removed(model, &ListModel_t::removedKey);
    QVERIFY(items()->request_remove_item(QStringLiteral("2")));
    QVERIFY(removed.wait(TestTime::scaled(5000)));
    QCOMPARE(model->getKeyList(), QStringList({QStringLiteral("1"), QStringLiteral("3")}));
    QCOMPARE(shown(1, ItemModel::ROLE_NAME), third);
    // Item 3 has no command, whereas the removed item 2 had 7. A row still tied to the old item
    // would show 7 here.
    QCOMPARE(shown(1, ItemModel::ROLE_COMMAND), QString());

    // The order 1, 3 becomes 3, 1. The command 3 expected in the second row is the BAOS index of
    // item 1, not the key of item 3.
    model->moveKeys(0, 1);
    QCOMPARE(shown(0, ItemModel::ROLE_KEY), QStringLiteral("3"));
    QCOMPARE(shown(0, ItemModel::ROLE_NAME), third);
    QCOMPARE(shown(1, ItemModel::ROLE_NAME), first);
    QCOMPARE(shown(1, ItemModel::ROLE_COMMAND), QStringLiteral("3"));
}

// A value set on an item leaves for the panel and comes back as the item's
// realtime value through itemValueUpdated.
void tst_item_store::valuesComeBack()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("303"), indexedProject(), NetTestProject::realtime()));
    QSignalSpy values(items(), &ItemStore::itemValueUpdated);
    QSignalSpy published(m_bench->harness(), &NetManHarness::onPublish);

    // The starting value comes from the realtime table the project was opened with; 75 differs
    // from it, so the update is a real change.
    QCOMPARE(items()->getRealtimeValue(QStringLiteral("2")), QStringLiteral("40"));
    QVERIFY(items()->request_set_value(QStringLiteral("2"), QStringLiteral("75")));
    QVERIFY(values.wait(TestTime::scaled(5000)));
    QCOMPARE(values.last(), (QList<QVariant>{QStringLiteral("2"), QStringLiteral("75")}));
    QCOMPARE(items()->getRealtimeValue(QStringLiteral("2")), QStringLiteral("75"));
    // Values travel under the realtime branch of the topics, while changes to the items themselves
    // go under persistent, as in itemRoadAndIndexes().
    QTRY_COMPARE_WITH_TIMEOUT(topicsOf(published), QStringList{QStringLiteral("request/DB/realtime/items/2/value")}, 5000);

    // Unknown keys: nothing sent, nothing reported.
    published.clear();
    values.clear();
    QVERIFY(!items()->request_set_value(QStringLiteral("99"), QStringLiteral("1")));
    items()->request_item_value(QStringLiteral("99"));
    // The unknown key 99 is skipped without stopping the rest: 1 and 3 are reported in the order
    // asked for, which gives the two signals counted next.
    items()->readRealtimeValues({QStringLiteral("99"), QStringLiteral("1"), QStringLiteral("3")});
    QCOMPARE(values.count(), 2);
    QCOMPARE(values.at(0).at(0).toString(), QStringLiteral("1"));
    QCOMPARE(values.at(1), (QList<QVariant>{QStringLiteral("3"), QStringLiteral("1")}));
    // This is answered from the value already held, so the signal is there without waiting and
    // nothing is published.
    items()->request_item_value(QStringLiteral("2"));
    QCOMPARE(values.last(), (QList<QVariant>{QStringLiteral("2"), QStringLiteral("75")}));
    // Lets outstanding work finish first; without it a late publish would go unnoticed and the
    // zero below would prove little.
    m_bench->settle();
    QCOMPARE(published.count(), 0);
    QCOMPARE(items()->getRealtimeValue(QStringLiteral("99")), QString());

    // A whole realtime change re-reports every value; other tables do not.
    values.clear();
    // The slot is called directly, as if the panel had reported the change. The change list names
    // the tables concerned, and one without items must not touch the values.
    items()->onRealtimeChangeDatabase({{QStringLiteral("change_list"), QJsonArray{QStringLiteral("notify")}}});
    QCOMPARE(values.count(), 0);
    items()->onRealtimeChangeDatabase({{QStringLiteral("change_list"), QJsonArray{QStringLiteral("items")}}});
    QCOMPARE(values.count(), 3);

    // A change of an item the realtime table lacks is logged.
    StoreBench::clearLog();
    // The slot is found by name and argument types at run time, so renaming it or changing its
    // signature makes this return false and not a compile error. The call is direct when the store
    // lives in this thread, which is why the log can be read straight away.
    QVERIFY(QMetaObject::invokeMethod(items(), "onRealtimeChangeItem", Q_ARG(QJsonObject, QJsonObject()),
                                      Q_ARG(QString, QStringLiteral("77"))));
    QVERIFY(StoreBench::logText().contains(QStringLiteral("No item found 77")));
}

// Operating an element: its function names the item, the item store sets
// the value, and the value comes back to the element's views.
void tst_item_store::elementFunctionSetsItsItem()
{
    QVERIFY(m_bench->openDemo());
    ElementStore *elements = dbman()->getElement_store();
    ps_object_element_t *dimmer = nullptr;
    // The project is searched for its first dimmer, so the test does not depend on a fixed element
    // key. The null check must come before the type is read.
    for (ps_object_element_t *element : elements->getObjects_list()) {
        if (element && element->getTypeIndex() == ps_object_element_t::ELEMENT_TYPE_DIMMER) {
            dimmer = element;
            break;
        }
    }
    QVERIFY(dimmer);
    const QString itemKey =
        elements->getFunctionItemId(dimmer, elements->getFunctionKey(ElementStore::ELEMENT_FUNCTION_DIMMING));
    QVERIFY(!itemKey.isEmpty());
    // The way back must agree with the way there: the item found through the element has to lead
    // to the same element again.
    QVERIFY(elements->getElementsWithFunctionId(itemKey).contains(dimmer));
    QSignalSpy values(items(), &ItemStore::itemValueUpdated);
    // Picks a value the item does not hold, so that setting it is a real change: 55 becomes 60,
    // anything else becomes 55.
    const QString value = items()->getRealtimeValue(itemKey) == QLatin1String("55") ? QStringLiteral("60")
                                                                                     : QStringLiteral("55");
    QVERIFY(items()->request_set_value(itemKey, value));
    // Looks for the pair anywhere in the spy, not just at the end, since other items may report
    // values in the meantime.
    QTRY_VERIFY_WITH_TIMEOUT(values.contains(QList<QVariant>{itemKey, value}), 5000);
    QCOMPARE(elements->mapFunctionIdToKey(dimmer, itemKey), QStringLiteral("dimming"));
    // The label is made from the value passed in, 50, not from the one set above, and its leading
    // space is part of the result.
    QCOMPARE(elements->getFunctionActionKey(dimmer, itemKey, QStringLiteral("50")), QStringLiteral(" 50%"));
}

// The header's temperatures: the demo's two functions, their values, and a
// change stored on the panel that replaces the store.
void tst_item_store::statusBarFunctions()
{
    QVERIFY(m_bench->openDemo());
    GuiFuncStore *functions = dbman()->getGuifunc_store();
    QVERIFY(functions);
    GuiFunc *outdoor = functions->getInstanceByKey(QStringLiteral("1"));
    GuiFunc *indoor = functions->getInstanceByKey(QStringLiteral("2"));
    QVERIFY(outdoor && indoor);
    QCOMPARE(outdoor->getName(), QStringLiteral("visu_temp_out"));
    QVERIFY(dbman()->getEnableTemperatureOutdoor());
    QVERIFY(dbman()->getEnableTemperatureIndoor());
    QCOMPARE(functions->getItemKeys(), QStringList({outdoor->getId(), indoor->getId()}));

    QSignalSpy outside(functions, &GuiFuncStore::mainOutdoorTemperatureChanged);
    // The text 21.5 is set on the item, not on the function; the function store picks up the
    // item's value and passes it on as a number.
    QVERIFY(items()->request_set_value(outdoor->getId(), QStringLiteral("21.5")));
    QVERIFY(outside.wait(TestTime::scaled(5000)));
    QCOMPARE(outside.last().first().toDouble(), 21.5);

    // Switching the outdoor temperature off goes to the panel; the store is
    // replaced when the panel reports it.
    QSignalSpy replaced(dbman(), &DbMan::guifunc_storeChanged);
    QSignalSpy outdoorEnabled(dbman(), &DbMan::enableTemperatureOutdoorChanged);
    QVariantMap map = functions->createMapGuiFunc();
    GuiFunc *off = functions->createGuiFunc();
    off->setName(functions->getGuiFuncKey(1));
    off->setType(QStringLiteral("@item"));
    off->setId(outdoor->getId());
    off->setEnabled(false);
    GuiFunc *on = functions->createGuiFunc();
    on->setName(functions->getGuiFuncKey(2));
    on->setType(QStringLiteral("@item"));
    on->setId(indoor->getId());
    on->setEnabled(true);
    // The objects go in as QObject pointers. Without the explicit type the variant would hold a
    // GuiFunc pointer, which is a different meta type.
    map.insert(QStringLiteral("1"), QVariant::fromValue<QObject *>(off));
    map.insert(QStringLiteral("2"), QVariant::fromValue<QObject *>(on));
    // Copied before the update, since outdoor comes from the store about to be replaced. After the
    // update neither outdoor nor indoor is used again, and functions is compared by address alone.
    const QString outdoorItem = outdoor->getId();
    dbman()->updateGuiFunction(map);
    QVERIFY(outdoorEnabled.wait(TestTime::scaled(5000)));
    QVERIFY(!dbman()->getEnableTemperatureOutdoor());
    QVERIFY(dbman()->getEnableTemperatureIndoor());
    QVERIFY(replaced.count() >= 1);
    GuiFuncStore *now = dbman()->getGuifunc_store();
    QVERIFY(now != functions);
    // The function was sent with its item id, yet once switched off it comes back without one.
    QCOMPARE(now->getInstanceByKey(QStringLiteral("1"))->getId(), QString());
    // In KNX BAOS mode the datapoint of a function switched off goes away.
    QTRY_VERIFY_WITH_TIMEOUT(!items()->getModel()->itemExists(outdoorItem), 5000);
}

// The outdoor function is bound to item 7 in each row, and the value arrives for item 7. The
// indoor function stays silent on item 8 and answers only in the last row, where it shares item 7.
void tst_item_store::statusBarRecords_data()
{
    QTest::addColumn<bool>("outdoorEnabled");
    QTest::addColumn<QString>("outdoorType");
    QTest::addColumn<QString>("indoorItem");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("temperatures");

    QTest::newRow("outdoor") << true << "@item" << "8" << "12.5" << QStringList{"outdoor 12.5"};
    QTest::newRow("outdoor disabled") << false << "@item" << "8" << "12.5" << QStringList{};
    QTest::newRow("not bound to an item") << true << "@scenary" << "8" << "12.5" << QStringList{};
    // Text that is no number is not dropped; it is passed on as 0.
    QTest::newRow("no number") << true << "@item" << "8" << "abc" << QStringList{"outdoor 0"};
    QTest::newRow("both on one item") << true << "@item" << "7" << "3" << QStringList{"outdoor 3", "indoor 3"};
}

// Which temperature an item value becomes.
void tst_item_store::statusBarRecords()
{
    QFETCH(bool, outdoorEnabled);
    QFETCH(QString, outdoorType);
    QFETCH(QString, indoorItem);
    QFETCH(QString, value);
    QFETCH(QStringList, temperatures);

    // A store on its own is enough here: the functions are handed over directly and the value is
    // delivered by calling itemValueUpdated().
    GuiFuncStore store;
    GuiFunc *outdoor = store.createGuiFunc();
    outdoor->setId(QStringLiteral("7"));
    outdoor->setType(outdoorType);
    outdoor->setEnabled(outdoorEnabled);
    GuiFunc *indoor = store.createGuiFunc();
    indoor->setId(indoorItem);
    indoor->setType(QStringLiteral("@item"));
    indoor->setEnabled(true);
    QSignalSpy changed(&store, &GuiFuncStore::guifunctionChanged);
    store.setGuifunction({{QStringLiteral("1"), outdoor}, {QStringLiteral("2"), indoor}});
    // Setting the whole map counts as one change, not one per function.
    QCOMPARE(changed.count(), 1);
    // Both signals write into the same list, which also checks that outdoor comes before indoor.
    // Two separate spies could not show that.
    QStringList emitted;
    connect(&store, &GuiFuncStore::mainOutdoorTemperatureChanged, &store,
            [&](double v) { emitted << QStringLiteral("outdoor %1").arg(v); });
    connect(&store, &GuiFuncStore::mainIndoorTemperatureChanged, &store,
            [&](double v) { emitted << QStringLiteral("indoor %1").arg(v); });
    store.itemValueUpdated(QStringLiteral("7"), value);
    QCOMPARE(emitted, temperatures);
    // With functions known under 1 and 2, 3 stands for an unknown one: a fallback name, an empty
    // prefix and a null pointer, but no failure.
    QCOMPARE(store.getGuiFuncKey(3), QStringLiteral("visu_unknown_func"));
    QCOMPARE(store.getLocalizedPrefix(3), QString());
    QCOMPARE(store.getLocalizedGuiFuncName(1), QStringLiteral("Outdoor temperature"));
    QCOMPARE(store.getInstanceByKey(QStringLiteral("3")), nullptr);
}

// The ETS import's items come back as one reload, told once, before it.
void tst_item_store::etsImportDoneOnce()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("304"), indexedProject(), NetTestProject::realtime()));
    QStringList order;
    // The item store outlives this function while the lambdas refer to order. The listener is
    // their context, and being declared after order it is destroyed first, which cuts the
    // connections in time.
    QObject listener;
    connect(items(), &ItemStore::etsImportDone, &listener, [&] { order << QStringLiteral("done"); });
    connect(items()->getModel(), &QAbstractItemModel::modelReset, &listener, [&] { order << QStringLiteral("reset"); });
    ps_items_map map;
    const auto imported = item(QStringLiteral("Imported"), QString(), QString());
    map.insert(QStringLiteral("1"), imported.get());
    // The flag has to be set before the request. The first reload uses it up, so the second
    // request below, sent without it, must not report another import.
    items()->etsImportPending = true;
    QVERIFY(items()->request_set_items(map));
    QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("reset")), 5000);
    // Just the first two entries are compared, as further resets may follow; what counts is that
    // the import is announced before the model is reset.
    QCOMPARE(order.mid(0, 2), QStringList({QStringLiteral("done"), QStringLiteral("reset")}));
    QVERIFY(!items()->etsImportPending);
    QVERIFY(items()->request_set_items(map));
    m_bench->settle();
    QCOMPARE(order.count(QStringLiteral("done")), 1);
}

// The installation's users reach the users model.
void tst_item_store::installationUsers()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("305"), indexedProject(), NetTestProject::realtime()));
    UsersModel *users = dbman()->getModelusers();
    QAbstractItemModelTester tester(users, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The network connection is made before the users are requested. The answer arrives later, so
    // the key list is polled.
    dbman()->connectNetMan();
    dbman()->requestRtUsers();
    QTRY_COMPARE_WITH_TIMEOUT(users->getKeyList(), QStringList({QStringLiteral("small"), QStringLiteral("u1")}), 5000);
    const QModelIndex u1 = users->getIndexByKey(QStringLiteral("u1"));
    QCOMPARE(u1.data(UsersModel::ROLE_USERNAME).toString(), QStringLiteral("u1"));
    QCOMPARE(u1.data(UsersModel::ROLE_ENABLED).toBool(), true);
    QCOMPARE(u1.data(UsersModel::ROLE_KEY).toString(), QStringLiteral("u1"));
    // An empty device list must clear the model, with the tester still watching how the rows go.
    users->setDevices({});
    QCOMPARE(users->count(), 0);
}

void tst_item_store::colours_data()
{
    // The operation names one of the four conversions in colours(). Input and output are variants
    // because they hold text in some rows and string lists in others.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<int>("base");
    QTest::addColumn<QVariant>("output");

    QTest::newRow("decimal text") << "to" << QVariant("255,128,0") << 10 << QVariant("FF;80;00");
    QTest::newRow("hex text") << "to" << QVariant("#ff8000") << 16 << QVariant("FF;80;00");
    QTest::newRow("blank separated") << "to" << QVariant("ff 80 00") << 16 << QVariant("FF;80;00");
    QTest::newRow("parts no number") << "to" << QVariant("a,b,c") << 10 << QVariant("00;00;00");
    // Split at the dashes, the first part is #FF with its hash sign; that is no hex number, so it
    // becomes 00 like the parts in the row above.
    QTest::newRow("first separator wins") << "to" << QVariant("#FF-80-00") << 16 << QVariant("00;80;00");
    QTest::newRow("too short") << "to" << QVariant("12345") << 16 << QVariant("");
    // Values are not limited to 255: 300 is 12C in hex and is stored with three digits.
    QTest::newRow("list over 255") << "list to" << QVariant(QStringList{"300", "0", "0"}) << 10 << QVariant("12C;00;00");
    QTest::newRow("list of two") << "list to" << QVariant(QStringList{"1", "2"}) << 10 << QVariant("");
    QTest::newRow("list, base 8") << "list to" << QVariant(QStringList{"1", "2", "3"}) << 8 << QVariant("");
    // Decimal text is padded to three digits, so 0 becomes 000; the decimal list further down
    // leaves it as 0.
    QTest::newRow("to decimal text") << "from" << QVariant("FF;80;00") << 10 << QVariant("255,128,000");
    QTest::newRow("to hex text") << "from" << QVariant("FF;80;00") << 16 << QVariant("#FF8000");
    QTest::newRow("from, other base") << "from" << QVariant("FF;80;00") << 8 << QVariant("");
    QTest::newRow("to decimal list") << "list from" << QVariant("FF;80;00") << 10
                                     << QVariant(QStringList{"255", "128", "0"});
    // Hex parts are padded to two digits, F to 0F and 0 to 00.
    QTest::newRow("to hex list") << "list from" << QVariant("F;80;0") << 16 << QVariant(QStringList{"0F", "80", "00"});
    // One empty part rejects the whole colour and gives an empty list, unlike the unreadable parts
    // in the other direction, which count as 0.
    QTest::newRow("empty part") << "list from" << QVariant("FF;;00") << 10 << QVariant(QStringList{});
}

// The colour notations, both ways.
void tst_item_store::colours()
{
    QFETCH(QString, operation);
    QFETCH(QVariant, input);
    QFETCH(int, base);
    QFETCH(QVariant, output);

    ItemStore store;
    // The last branch takes whatever is not named before it, so a misspelt operation in a row
    // would run as "list from".
    if (operation == QLatin1String("to"))
        QCOMPARE(store.rgb_stringTodbformat(input.toString(), base), output.toString());
    else if (operation == QLatin1String("list to"))
        QCOMPARE(store.rgb_listTodbformat(input.toStringList(), base), output.toString());
    else if (operation == QLatin1String("from"))
        QCOMPARE(store.rgb_stringFromdbformat(input.toString(), base), output.toString());
    else
        QCOMPARE(store.rgb_listFromdbformat(input.toString(), base), output.toStringList());

    // What goes into the stored notation comes back.
    const QString stored = store.rgb_stringTodbformat(QStringLiteral("#12AB0F"), 16);
    QCOMPARE(store.rgb_stringFromdbformat(stored, 16), QStringLiteral("#12AB0F"));
    QCOMPARE(store.rgb_listTodbformat(store.rgb_listFromdbformat(stored, 10), 10), stored);
}

// The macro creates the application object that the event loop waits above depend on. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(tst_item_store)
#include "tst_item_store.moc"
