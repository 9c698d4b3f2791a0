/*
 * Drives a keyed list model through a test subclass whose `store` list plays the collection behind
 * it. The model takes its keys from the store at once, but tells the views about a longer list in
 * chunks of 21 rows on a timer, so count() can run ahead of rowCount(). Tests change the store
 * first and then call reload(), reinit() or updateDataByKey(), and compare signals, hooks and both
 * counts. The timer's work is stepped by hand where exact states matter and left to the event loop
 * elsewhere. Further tests cover the numbering of new keys, with its next number and its list of
 * free ones.
 */
#include "TestKeyModel.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <climits>

namespace {

// Both ends are included. With from above to the list is empty, which is how numbers(1, 0) fills
// the store for the "empty" row.
QStringList numbers(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list.append(QString::number(i));
    return list;
}

// "first-last" of every rowsInserted or rowsRemoved emission.
QStringList ranges(const QSignalSpy &spy)
{
    // Argument 0 of these signals is the parent index; 1 and 2 are the first and last row, so 21
    // rows from the top give "0-20".
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list.append(QStringLiteral("%1-%2").arg(args.at(1).toInt()).arg(args.at(2).toInt()));
    return list;
}

// Fits addedKey, updatedKey and removedKey, which carry the key as their first argument.
QStringList keysOf(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list.append(args.at(0).toString());
    return list;
}

// Runs the pending announcement tick by tick, without the event loop.
int finishChunks(TestKeyModel &model)
{
    // The result includes the final tick that announces nothing and stops the timer. The limit of
    // 1000 keeps a timer that never stops from hanging the test.
    int ticks = 0;
    while (model.timer()->isActive() && ticks < 1000) {
        model.processChunks();
        ++ticks;
    }
    return ticks;
}

} // namespace

// Each test makes its own model with its own store, so the slots share no state.
class TestListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionDefaults();
    void chunkedAnnouncement_data();
    void chunkedAnnouncement();
    void chunkedAnnouncementOnTheEventLoop();
    void changesWhileRowsArePending();
    void updateDataByKey_data();
    void updateDataByKey();
    void getNextKey_data();
    void getNextKey();
    void keyBookkeepingFollowsChanges();
    void hugeKeysStayBounded();
    void keyManagementDisabled();
    void updateDataSpansAnnouncedRows();
    void moveKeysSendsNothing();
    void reinitRebuilds();
    void reinitInsideAnInsertionIsDeferred();
    void lookupsAndDeleteObject();
};

void TestListModel::initTestCase()
{
    // QSignalSpy can record an argument only if its type is known to the meta type system.
    // moveKeysSendsNothing spies on layoutChanged, which carries these two.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestListModel::constructionDefaults()
{
    TestKeyModel model;
    // In this mode a breach of the model contract ends the program at the place where it happens.
    // The tester is attached before the model is filled, so it sees every insertion.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.nextKeyValue(), 1);
    QVERIFY(model.freeKeyList().isEmpty());
    QCOMPARE(model.timer()->interval(), 50);
    // The timer repeats, so one start is enough for all chunks until processChunks() stops it.
    QVERIFY(!model.timer()->isSingleShot());
    QVERIFY(!model.timer()->isActive());
    QCOMPARE(model.timer()->parent(), &model);
}

void TestListModel::chunkedAnnouncement_data()
{
    QTest::addColumn<int>("keyCount");
    QTest::addColumn<QStringList>("announcements");
    QTest::addColumn<bool>("chunked");

    QTest::newRow("empty") << 0 << QStringList() << false;
    QTest::newRow("one") << 1 << QStringList{"0-0"} << false;
    // 20 keys are the most that are announced directly, without the timer.
    QTest::newRow("20 at once") << 20 << QStringList{"0-19"} << false;
    // One key more starts the timer, yet still fits in one chunk: the limit for direct
    // announcement is 20, the chunk size is 21.
    QTest::newRow("21") << 21 << QStringList{"0-20"} << true;
    QTest::newRow("22") << 22 << QStringList{"0-20", "21-21"} << true;
    // 43 keys make 21 + 21 + 1, so the last chunk holds a single row.
    QTest::newRow("43") << 43 << QStringList{"0-20", "21-41", "42-42"} << true;
}

// rowCount follows the announcements, never the key list ahead of them.
void TestListModel::chunkedAnnouncement()
{
    QFETCH(int, keyCount);
    QFETCH(QStringList, announcements);
    QFETCH(bool, chunked);

    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = numbers(1, keyCount);
    QSignalSpy about(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // Holds rowCount() as seen at the start of each insertion. It must still be the old count
    // there, or views would read rows they have not been told about.
    QList<int> countsBefore;
    connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [&]() { countsBefore.append(model.rowCount()); });

    model.reload();
    // The key list is complete as soon as reload() returns, whether or not rows are still waiting.
    QCOMPARE(model.count(), keyCount);
    QCOMPARE(model.getKeyList(), model.store);
    QCOMPARE(model.timer()->isActive(), chunked);

    if (chunked) {
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.announcementPending());
        // Lookups by key work on the full key list, so even the last key is known while rowCount()
        // is 0.
        QVERIFY(model.keyExists(model.store.last()));
        const int ticks = finishChunks(model);
        // With 43 keys there are three announcements and four ticks.
        QCOMPARE(ticks, announcements.size() + 1); // the last tick only stops
    }

    // The chunks must follow each other without gap or overlap, which the exact ranges show.
    QCOMPARE(ranges(inserted), announcements);
    QCOMPARE(about.count(), inserted.count());
    // The old row count has to equal the first new row: for 43 keys the recorded counts are 0, 21
    // and 42.
    for (int i = 0; i < countsBefore.size(); ++i)
        QCOMPARE(countsBefore.at(i), about.at(i).at(1).toInt());
    QCOMPARE(model.rowCount(), keyCount);
    QVERIFY(!model.announcementPending());
    QVERIFY(!model.timer()->isActive());
    // An empty store has no last key to compare, and calling last() on it is not allowed.
    if (keyCount > 0)
        QCOMPARE(model.index(keyCount - 1, 0).data(TestKeyModel::ROLE_KEY).toString(),
                 model.store.last());
}

void TestListModel::chunkedAnnouncementOnTheEventLoop()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = numbers(1, 1000);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.reload();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.count(), 1000);
    // The next number comes from all 1000 keys although no row is announced yet, so a new key
    // cannot collide with a waiting one.
    QCOMPARE(model.getNextKey(), QStringLiteral("1001"));

    // 48 chunks at 50 ms take about 2.4 seconds, so the limit of 20 seconds leaves room for a slow
    // machine.
    QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 1000, 20000);
    // The timer is still active when the last rows arrive and stops one tick later, so this has to
    // wait as well.
    QTRY_VERIFY(!model.timer()->isActive());
    // 47 times 21 is 987, which leaves 13 of the 1000 rows.
    QCOMPARE(inserted.count(), 48); // 47 chunks of 21 and one of 13
    int next = 0;
    for (const QList<QVariant> &args : inserted) {
        // Each chunk has to begin right after the previous one; `next` holds the row expected
        // first.
        QCOMPARE(args.at(1).toInt(), next);
        QVERIFY(args.at(2).toInt() - args.at(1).toInt() < 21);
        next = args.at(2).toInt() + 1;
    }
    QCOMPARE(model.index(999, 0).data(TestKeyModel::ROLE_KEY).toString(), QStringLiteral("1000"));
}

// Keys added, refreshed, removed or looked up while rows are still pending
// never produce a model signal for a row the views do not have.
void TestListModel::changesWhileRowsArePending()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = numbers(1, 50);
    model.reload();
    // One tick announces rows 0 to 20, the keys 1 to 21. Keys 22 to 50 stay pending for the checks
    // that follow.
    model.processChunks();
    QCOMPARE(model.rowCount(), 21);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy added(&model, &ListModel_t::addedKey);
    QSignalSpy updated(&model, &ListModel_t::updatedKey);
    QSignalSpy removedKeys(&model, &ListModel_t::removedKey);

    model.updateDataByKey(QStringLiteral("3"));
    // Key 40 has no row yet. It is reported through updatedKey, but a dataChanged for it would
    // point at a row the views do not know.
    model.updateDataByKey(QStringLiteral("40"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(keysOf(updated), (QStringList{"3", "40"}));

    model.store.removeAll(QStringLiteral("5"));
    // The key has already left the store, and that is how updateDataByKey() sees that it is a
    // removal.
    model.updateDataByKey(QStringLiteral("5"));
    model.store.removeAll(QStringLiteral("45"));
    model.updateDataByKey(QStringLiteral("45"));
    // Key 5 was announced at row 4 and gives a row signal. Key 45 was pending and is reported by
    // removedKey alone.
    QCOMPARE(ranges(removed), QStringList{"4-4"});
    QCOMPARE(keysOf(removedKeys), (QStringList{"5", "45"}));
    QCOMPARE(model.rowCount(), 20);
    // 50 keys less two are 48, while the views lose one row of 21.
    QCOMPARE(model.count(), 48);
    QVERIFY(model.freeKeyList().contains(QStringLiteral("5")));
    QVERIFY(model.freeKeyList().contains(QStringLiteral("45")));

    model.store.append(QStringLiteral("x"));
    model.updateDataByKey(QStringLiteral("x"));
    // The new key goes behind the pending ones, so its row is announced when its turn comes and
    // not now.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(keysOf(added), QStringList{"x"});
    QCOMPARE(model.count(), 49);
    QVERIFY(model.keyExists(QStringLiteral("x")));

    // The hooks run for pending rows too; the views saw 21, 20 and 20 rows.
    QCOMPARE(model.hookCalls.mid(model.hookCalls.size() - 3),
             (QStringList{"removed 4 5", "removed 43 45", "inserted 48 x"}));
    // Positions in the hook texts count in the full key list: 45 sits at 43, not 44, because 5 is
    // already gone. The first count is 21, so the removal hook runs before the row leaves the
    // views.
    QCOMPARE(model.hookRowCounts.mid(model.hookRowCounts.size() - 3), (QList<int>{21, 20, 20}));

    // Asking for a pending key announces the rows up to it first, since an index is valid only for
    // a row that the views have. Key 30 is at 28 after the removal of 5, so rows 20 to 28 are
    // inserted at once. A lookup can therefore change rowCount().
    const QModelIndex index = model.getIndexByKey(QStringLiteral("30"));
    QVERIFY(index.isValid());
    QCOMPARE(index.row(), 28);
    QCOMPARE(index.data(TestKeyModel::ROLE_KEY).toString(), QStringLiteral("30"));
    QCOMPARE(ranges(inserted), QStringList{"20-28"});
    QCOMPARE(model.rowCount(), 29);

    // The 20 rows still missing fit in one more chunk.
    finishChunks(model);
    QCOMPARE(model.rowCount(), 49);
    QCOMPARE(model.index(48, 0).data(TestKeyModel::ROLE_KEY).toString(), QStringLiteral("x"));
}

void TestListModel::updateDataByKey_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("keySignal");
    QTest::addColumn<QString>("hook");
    // In the three row columns -1 means that no such signal is expected.
    QTest::addColumn<int>("insertedRow");
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<int>("changedRow");

    const QStringList three{"1", "2", "3"};
    QTest::newRow("insert") << three << QStringList{"1", "2", "3", "9"} << "9" << "added"
                            << "inserted 3 9" << 3 << -1 << -1;
    // The store has the new key in front, but the model puts it at row 3, behind the rows it
    // already has.
    QTest::newRow("insert text key") << three << QStringList{"abc", "1", "2", "3"} << "abc"
                                     << "added" << "inserted 3 abc" << 3 << -1 << -1;
    QTest::newRow("refresh") << three << three << "2" << "updated" << "updated 1 2" << -1 << -1
                             << 1;
    QTest::newRow("remove") << three << QStringList{"1", "3"} << "2" << "removed"
                            << "removed 1 2" << -1 << 1 << -1;
    QTest::newRow("remove last") << three << QStringList{"1", "2"} << "3" << "removed"
                                 << "removed 2 3" << -1 << 2 << -1;
    // The key is in neither the store nor the model, so there is no signal and no hook call.
    QTest::newRow("unknown") << three << three << "7" << "" << "" << -1 << -1 << -1;
    QTest::newRow("into empty") << QStringList() << QStringList{"4"} << "4" << "added"
                                << "inserted 0 4" << 0 << -1 << -1;
}

void TestListModel::updateDataByKey()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, key);
    QFETCH(QString, keySignal);
    QFETCH(QString, hook);
    QFETCH(int, insertedRow);
    QFETCH(int, removedRow);
    QFETCH(int, changedRow);

    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = before;
    model.reload();
    model.store = after;
    // Reset after reload(), so the counter and the hook list show the work of the single update
    // only.
    model.storeReads = 0;
    model.hookCalls.clear();

    QSignalSpy added(&model, &ListModel_t::addedKey);
    QSignalSpy updated(&model, &ListModel_t::updatedKey);
    QSignalSpy removedKeys(&model, &ListModel_t::removedKey);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.updateDataByKey(key);

    // One update reads the collection once, whichever way it turns out.
    QCOMPARE(model.storeReads, 1);
    QCOMPARE(keysOf(added), keySignal == "added" ? QStringList{key} : QStringList());
    QCOMPARE(keysOf(updated), keySignal == "updated" ? QStringList{key} : QStringList());
    QCOMPARE(keysOf(removedKeys), keySignal == "removed" ? QStringList{key} : QStringList());
    QCOMPARE(model.hookCalls, hook.isEmpty() ? QStringList() : QStringList{hook});

    // arg() replaces both markers with the same number, so row 3 gives "3-3". A negative row gives
    // an empty list, the form ranges() has without signals.
    const auto single = [](int row) {
        return row < 0 ? QStringList() : QStringList{QStringLiteral("%1-%1").arg(row)};
    };
    QCOMPARE(ranges(inserted), single(insertedRow));
    QCOMPARE(ranges(removed), single(removedRow));
    QCOMPARE(changed.count(), changedRow < 0 ? 0 : 1);
    if (changedRow >= 0) {
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), changedRow);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), changedRow);
        // An empty role list in dataChanged tells the views that all roles may have changed.
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    }
    // New rows go to the end, whatever the collection's order.
    const int expectedRows = before.size() + (insertedRow >= 0) - (removedRow >= 0);
    // The comparisons in expectedRows count as 0 or 1: one row more after an insertion, one less
    // after a removal.
    QCOMPARE(model.rowCount(), expectedRows);
    if (insertedRow >= 0)
        QCOMPARE(model.getKeyList().last(), key);
}

void TestListModel::getNextKey_data()
{
    QTest::addColumn<QStringList>("modelKeys");
    // These keys go into the store after the model is filled and without telling it, as if the
    // collection had moved ahead.
    QTest::addColumn<QStringList>("storeOnly");
    QTest::addColumn<int>("nextKey");
    QTest::addColumn<QStringList>("freeKeys");
    QTest::addColumn<QStringList>("handedOut");

    QTest::newRow("gaps first") << QStringList{"1", "2", "5"} << QStringList() << 6
                                << QStringList{"3", "4"} << QStringList{"3", "4", "6", "7"};
    // The first call meets the free key 3, finds it taken in the store and answers with 6. The
    // second gives 4, the third goes on with 7.
    QTest::newRow("collection ahead of the model")
        << QStringList{"1", "2", "5"} << QStringList{"3"} << 6 << QStringList{"3", "4"}
        << QStringList{"6", "4", "7"};
    QTest::newRow("leading gap") << QStringList{"3"} << QStringList() << 4
                                 << QStringList{"1", "2"} << QStringList{"1", "2", "4"};
    // Keys that are not numbers do not take part in the numbering, so it starts at 1.
    QTest::newRow("text keys") << QStringList{"a", "b"} << QStringList() << 1 << QStringList()
                               << QStringList{"1", "2"};
    // Negative keys are passed over like text keys. Only 2 counts here, which leaves 1 free and
    // makes 3 the next number.
    QTest::newRow("negative and text keys")
        << QStringList{"-4", "x", "2"} << QStringList() << 3 << QStringList{"1"}
        << QStringList{"1", "3", "4"};
    // Key 1 would be next for an empty model but is already in the store, so 2 comes first.
    QTest::newRow("empty") << QStringList() << QStringList{"1"} << 1 << QStringList()
                           << QStringList{"2", "3"};
}

void TestListModel::getNextKey()
{
    QFETCH(QStringList, modelKeys);
    QFETCH(QStringList, storeOnly);
    QFETCH(int, nextKey);
    QFETCH(QStringList, freeKeys);
    QFETCH(QStringList, handedOut);

    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = modelKeys;
    model.reload();
    QCOMPARE(model.nextKeyValue(), nextKey);
    QCOMPARE(model.freeKeyList(), freeKeys);

    model.store += storeOnly;
    QStringList got;
    for (int i = 0; i < handedOut.size(); ++i)
        got.append(model.getNextKey());
    QCOMPARE(got, handedOut);
    // Handing out a key adds no row; the key appears in the model only once the caller has stored
    // it and the model is updated.
    QCOMPARE(model.rowCount(), modelKeys.size());
}

void TestListModel::keyBookkeepingFollowsChanges()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = QStringList{"1", "2", "5"};
    model.reload();

    model.store.removeAll(QStringLiteral("5"));
    model.updateDataByKey(QStringLiteral("5"));
    // Removing the highest key does not lower the next number. The 5 joins the free keys instead
    // and is used again from there.
    QCOMPARE(model.nextKeyValue(), 6);
    QCOMPARE(model.freeKeyList(), (QStringList{"3", "4", "5"}));

    // A new high key raises nextKey; the numbers in between are found at
    // the next rebuild only.
    model.store.append(QStringLiteral("12"));
    model.updateDataByKey(QStringLiteral("12"));
    // The next number becomes 12 + 1, while 6 to 11 are not added to the free keys.
    QCOMPARE(model.nextKeyValue(), 13);
    QCOMPARE(model.freeKeyList(), (QStringList{"3", "4", "5"}));

    // A free number that turns up in the collection leaves the free keys.
    model.store.append(QStringLiteral("4"));
    model.updateDataByKey(QStringLiteral("4"));
    QCOMPARE(model.freeKeyList(), (QStringList{"3", "5"}));

    QCOMPARE(model.getNextKey(), QStringLiteral("3"));
    QCOMPARE(model.getNextKey(), QStringLiteral("5"));
    // With the free keys used up the numbering goes on at 13 and leaves 14 as the next number.
    QCOMPARE(model.getNextKey(), QStringLiteral("13"));

    // reload on a filled model drops the old rows and keeps nextKey.
    model.store = QStringList{"1"};
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.reload();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.getKeyList(), QStringList{"1"});
    // Only key 1 is left, yet 14 stays: reload() does not count down, so numbers handed out before
    // are not given again.
    QCOMPARE(model.nextKeyValue(), 14);

    model.reinit();
    // reinit() works the numbering out anew from the keys present: the highest is 1, so 2 is next
    // and there are no gaps.
    QCOMPARE(model.nextKeyValue(), 2);
    QVERIFY(model.freeKeyList().isEmpty());
    QCOMPARE(model.rowCount(), 1);
}

// Keys with very large numbers neither overflow nextKey nor make the
// rebuild walk billions of numbers.
void TestListModel::hugeKeysStayBounded()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = QStringList{"2000000000", QString::number(INT_MAX)};
    model.reload();
    // One above the highest key would overflow an int, so the next number stays at INT_MAX.
    QCOMPARE(model.nextKeyValue(), INT_MAX);
    // The gap below these keys holds almost two billion numbers, so the list of free keys ends at
    // a fixed bound.
    QCOMPARE(model.freeKeyList().size(), TestKeyModel::freeKeyBound());
    QCOMPARE(model.freeKeyList().first(), QStringLiteral("1"));
    QCOMPARE(model.getNextKey(), QStringLiteral("1"));

    // No number is left above the highest one: an empty key, no overflow.
    TestKeyModel full;
    QAbstractItemModelTester fullTester(&full,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    full.setNextKeyValue(INT_MAX);
    // The counter stays where it is, so further calls also give an empty key. Callers have to
    // check for that.
    QCOMPARE(full.getNextKey(), QString());
    QCOMPARE(full.nextKeyValue(), INT_MAX);
}

void TestListModel::keyManagementDisabled()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Set before the first fill, so the rebuild leaves out the numbering. Keys 1 and 3 would
    // otherwise give a free 2 and the next number 4.
    model.disableKeyManagement();
    model.store = QStringList{"1", "3"};
    model.reload();
    QVERIFY(model.freeKeyList().isEmpty());
    QCOMPARE(model.nextKeyValue(), 1);

    QCOMPARE(model.getNextKey(), QString());
    QCOMPARE(model.getNextKey(), QString());

    model.store = QStringList{"1", "9"};
    // Removing 3 and adding 9 still changes the key list; only the free keys and the next number
    // stay untouched.
    model.updateDataByKey(QStringLiteral("3"));
    model.updateDataByKey(QStringLiteral("9"));
    QVERIFY(model.freeKeyList().isEmpty());
    QCOMPARE(model.nextKeyValue(), 1);
    QCOMPARE(model.getKeyList(), (QStringList{"1", "9"}));
}

void TestListModel::updateDataSpansAnnouncedRows()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Without rows there is no valid first and last index, so both calls have to stay silent.
    model.updateData();
    model.updateDataForRoles({TestKeyModel::ROLE_NAME});
    QCOMPARE(changed.count(), 0);

    model.store = numbers(1, 30);
    model.reload();
    model.processChunks();
    // 21 of the 30 rows are announced, so the signal must end at row 20 and not at the last key.
    model.updateData();
    model.updateDataForRoles({TestKeyModel::ROLE_NAME});
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant> &args : changed) {
        QCOMPARE(args.at(0).toModelIndex().row(), 0);
        QCOMPARE(args.at(1).toModelIndex().row(), 20);
    }
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    // updateDataForRoles() passes its roles on, so views can refresh just those, while
    // updateData() sends an empty list.
    QCOMPARE(changed.at(1).at(2).value<QVector<int>>(), QVector<int>{TestKeyModel::ROLE_NAME});
}

void TestListModel::moveKeysSendsNothing()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = QStringList{"a", "b", "c"};
    model.reload();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

    // The key leaves position 0 and ends up at position 2, so the others move up by one.
    model.moveKeys(0, 2);
    QCOMPARE(model.getKeyList(), (QStringList{"b", "c", "a"}));
    // Rows already read the new order although no signal was sent, so informing the views is left
    // to the caller.
    QCOMPARE(model.index(0, 0).data(TestKeyModel::ROLE_KEY).toString(), QStringLiteral("b"));
    // Position 5 does not exist in a list of three, and -1 is not a position. Both calls leave the
    // order unchanged.
    model.moveKeys(5, 0);
    model.moveKeys(0, -1);
    QCOMPARE(model.getKeyList(), (QStringList{"b", "c", "a"}));
    QCOMPARE(changed.count() + moved.count() + layout.count(), 0);
}

void TestListModel::reinitRebuilds()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = numbers(1, 50);
    model.reload();
    model.processChunks();

    // A rebuild in the middle of an announcement starts over.
    model.store = numbers(7, 36);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // 21 of the 50 old rows are announced at this point. One reset drops them, and the pending
    // rest must not be announced afterwards.
    model.reinit();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.count(), 30);
    // Keys 7 to 36 give 37 as the next number and 1 to 6 as gaps.
    QCOMPARE(model.nextKeyValue(), 37);
    QCOMPARE(model.freeKeyList(), numbers(1, 6));
    finishChunks(model);
    QCOMPARE(model.rowCount(), 30);

    model.store = QStringList{"k"};
    model.reinit();
    QCOMPARE(model.getKeyList(), QStringList{"k"});
    // A single key is announced within reinit() itself, so no timer is needed.
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.timer()->isActive());

    model.clear();
    // The spy has counted both calls of reinit() and now clear().
    QCOMPARE(reset.count(), 3);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.nextKeyValue(), 1);
}

// Called from a handler of the model's own insertion, reinit cannot wait for
// the insertion to end: it runs once control is back in the event loop.
void TestListModel::reinitInsideAnInsertionIsDeferred()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = numbers(1, 5);
    // The deferred rebuild inserts rows too and enters the handler again. Without this guard it
    // would ask for another rebuild each time.
    bool sawInsertion = false;
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&]() {
        if (sawInsertion)
            return;
        sawInsertion = true;
        QVERIFY(model.insertionInProgress());
        model.reinit();
        // Two requests during the same insertion lead to a single rebuild, as the one reset at the
        // end shows.
        model.reinit();
    });
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.reload();
    QVERIFY(sawInsertion);
    // Even after reload() has returned nothing is rebuilt yet; that needs the event loop.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.rowCount(), 5);

    // The rebuild reads the store when it runs and not when it was asked for, so it picks up this
    // later change.
    model.store = QStringList{"9"};
    QTRY_COMPARE(model.getKeyList(), QStringList{"9"});
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 1);
}

void TestListModel::lookupsAndDeleteObject()
{
    TestKeyModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.store = QStringList{"a", "b"};
    model.reload();

    QVERIFY(!model.getIndexByKey(QStringLiteral("zz")).isValid());
    QCOMPARE(model.getIndexByKey(QStringLiteral("b")).row(), 1);
    QVERIFY(model.keyExists(QStringLiteral("a")));
    // Keys are compared with their case.
    QVERIFY(!model.keyExists(QStringLiteral("A")));

    // A null pointer is accepted and ignored.
    model.deleteObject(nullptr);
    QPointer<QObject> object = new QObject;
    model.deleteObject(object);
    // The object still exists after the call, since deletion is deferred. The QPointer turns null
    // once it is really gone.
    QVERIFY(object);
    // The test does not return to the event loop here, so the deferred deletions are carried out
    // by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!object);
}

// Supplies main(), which creates the application object that timers and deferred calls depend on.
QTEST_MAIN(TestListModel)
#include "tst_list_model.moc"
