// The BAOS object index pool: rebuilt from items, kept in step with single
// item changes, and allocating new indexes near candidates; no index is
// handed out twice, and an allocation that cannot be met takes nothing.

#include "BaosIndexPool.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

namespace {

using Items = QHash<QString, BaosIndexPool::Indexes>;

// Items "1", "2", ... each using one command index of the list.
Items itemsUsing(const QList<int> &indexes)
{
    Items items;
    // Keys follow the list positions from 1; allocate() relies on this to get from an index back
    // to its item.
    int key = 1;
    for (int index : indexes)
        items.insert(QString::number(key++), {QString::number(index), QString()});
    return items;
}

// Both ends are included, and a to below from gives an empty list, as range(1, 0) does for a
// counter of 1.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

// Sorting makes the comparison independent of the order in which the pool keeps its free indexes.
QList<int> sortedNumbers(const QStringList &list)
{
    QList<int> out;
    for (const QString &text : list)
        out.append(text.toInt());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Lets Items be stored in a QVariant, which a test column needs.
Q_DECLARE_METATYPE(Items)

class tst_baos_index_pool : public QObject
{
    Q_OBJECT

private slots:
    void rebuild_data();
    void rebuild();
    void allocate_data();
    void allocate();
    void newItemRaisesCounter();
    void sharedIndexStaysInUse();
    void noDuplicatesUntilExhausted();
};

void tst_baos_index_pool::rebuild_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QList<int>>("pool");

    // 3, 4 and 7 are used, so the counter stands one above the highest at 8, and the gaps below it
    // are free. The empty status takes no index.
    QTest::newRow("command and status")
        << Items{{"1", {"3", "4"}}, {"2", {"7", ""}}} << 8 << QList<int>{1, 2, 5, 6};
    QTest::newRow("none") << Items{} << 1 << QList<int>{};
    // Of the four texts only "2" counts: "x" is no number, 1500 is too high and -4 too low. That
    // gives counter 3 with 1 free.
    QTest::newRow("texts that are no index are passed over")
        << Items{{"1", {"x", "2"}}, {"2", {"1500", "-4"}}} << 3 << QList<int>{1};
    // With 1000 indexes used the counter stands one past the last, at 1001, and nothing is free.
    QTest::newRow("all") << itemsUsing(range(1, 1000)) << 1001 << QList<int>{};
}

void tst_baos_index_pool::rebuild()
{
    QFETCH(Items, items);
    QFETCH(int, counter);
    QFETCH(QList<int>, pool);

    BaosIndexPool indexes;
    indexes.rebuild(items);
    QCOMPARE(indexes.counter(), counter);
    QCOMPARE(sortedNumbers(indexes.pool()), pool);
}

void tst_baos_index_pool::allocate_data()
{
    QTest::addColumn<QList<int>>("used");     // one item per index
    QTest::addColumn<QList<int>>("released"); // items (by index) removed afterwards
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("usePool");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<QList<int>>("poolAfter");
    QTest::addColumn<int>("counterAfter");

    // 1, 2, 5 and 6 are free below the counter of 8; the lowest pair goes out and the counter
    // stays.
    QTest::newRow("first free pair") << QList<int>{3, 4, 7} << QList<int>{} << 2 << true << QStringList{}
                                     << QStringList{"1", "2"} << QList<int>{5, 6} << 8;
    // Releasing 9 leaves 7 and 9 free with the counter still at 10. The run of three starts at 9
    // and goes on with 10 and 11 from the counter, while the lone 7 stays free.
    QTest::newRow("below the counter, then from it")
        << (range(1, 6) << 8 << 9) << QList<int>{9} << 3 << true << QStringList{} << QStringList{"9", "10", "11"}
        << QList<int>{7} << 12;
    // 11 to 13, 20 and 21 are free; the gap between the candidates 10 and 14 has room for two.
    QTest::newRow("between candidates") << (range(1, 10) << range(14, 19) << 22) << QList<int>{} << 2 << true
                                        << QStringList{"10", "14"} << QStringList{"11", "12"} << QList<int>{13, 20, 21}
                                        << 23;
    // The free pair 3 and 4 would fit too, but the place next to candidate 9 wins, so the counter
    // goes from 10 to 12.
    QTest::newRow("right above the last candidate")
        << QList<int>{1, 2, 5, 6, 7, 8, 9} << QList<int>{} << 2 << true << QStringList{"9"} << QStringList{"10", "11"}
        << QList<int>{3, 4} << 12;
    // With usePool false the indexes come from the counter at 8, though 1 and 2 are free.
    QTest::newRow("without the pool") << QList<int>{3, 4, 7} << QList<int>{} << 2 << false << QStringList{}
                                      << QStringList{"8", "9"} << QList<int>{1, 2, 5, 6} << 10;
    QTest::newRow("the last ones") << range(1, 998) << QList<int>{} << 2 << true << QStringList{}
                                   << QStringList{"999", "1000"} << QList<int>{} << 1001;
    // Only 1000 is left for a request of two, so the result is empty and the counter stays at
    // 1000.
    QTest::newRow("none left") << range(1, 999) << QList<int>{} << 2 << true << QStringList{} << QStringList{}
                               << QList<int>{} << 1000;
    // Free are 996 and 997, and 998 to 1000 were not handed out yet: five in total, one short of
    // six. Neither the pool nor the counter may move.
    QTest::newRow("a failed request keeps the free ones")
        << range(1, 997) << QList<int>{996, 997} << 6 << true << QStringList{} << QStringList{} << QList<int>{996, 997}
        << 998;
    QTest::newRow("the same request fitting") << range(1, 997) << QList<int>{996, 997} << 5 << true << QStringList{}
                                              << QStringList{"996", "997", "998", "999", "1000"} << QList<int>{} << 1001;
}

void tst_baos_index_pool::allocate()
{
    QFETCH(QList<int>, used);
    QFETCH(QList<int>, released);
    QFETCH(int, count);
    QFETCH(bool, usePool);
    QFETCH(QStringList, candidates);
    QFETCH(QStringList, result);
    QFETCH(QList<int>, poolAfter);
    QFETCH(int, counterAfter);

    BaosIndexPool indexes;
    indexes.rebuild(itemsUsing(used));
    // Removal goes by key: with 1 to 6, 8 and 9 used, index 9 is at position 7, so its item is
    // "8".
    for (int index : released)
        indexes.itemRemoved(QString::number(used.indexOf(index) + 1));
    // Taken after the removals, which free indexes but do not lower the counter.
    const int counterBefore = indexes.counter();
    // Neither outcome reports -2, so a value left unwritten shows up.
    int available = -2;
    QCOMPARE(indexes.allocate(count, usePool, candidates, &available), result);
    QCOMPARE(sortedNumbers(indexes.pool()), poolAfter);
    QCOMPARE(indexes.counter(), counterAfter);
    if (result.isEmpty()) {
        // Nothing taken; what is left is reported.
        QCOMPARE(indexes.counter(), counterBefore);
        // What is left is the free indexes plus those from the counter up. For the failed request
        // of six that is 2 + 1000 + 1 - 998 = 5.
        QCOMPARE(available, poolAfter.size() + BaosIndexPool::MaxIndex + 1 - counterBefore);
    } else {
        QCOMPARE(available, -1);
    }
}

// An item that arrives with an index at or above the counter raises it; the
// indexes passed over become free.
void tst_baos_index_pool::newItemRaisesCounter()
{
    BaosIndexPool indexes;
    indexes.rebuild(itemsUsing(range(1, 4)));
    QCOMPARE(indexes.counter(), 5);
    indexes.itemInserted(QStringLiteral("9"), {QStringLiteral("9"), QStringLiteral("12")});
    QCOMPARE(indexes.counter(), 13);
    QCOMPARE(sortedNumbers(indexes.pool()), (QList<int>{5, 6, 7, 8, 10, 11}));
    // Six are free and seven are wanted, so the pool alone cannot meet the request; 9 and 12
    // belong to the item and must not be among the result.
    const QStringList next = indexes.allocate(7, true, {});
    QVERIFY(!next.contains(QStringLiteral("9")) && !next.contains(QStringLiteral("12")));
    QCOMPARE(next.size(), 7);

    // A changed item frees its old indexes and takes its new ones.
    indexes.itemUpdated(QStringLiteral("9"), {QStringLiteral("20"), QString()});
    // 20 is now the highest index in use, which puts the counter at 21.
    QCOMPARE(indexes.counter(), 21);
    QVERIFY(indexes.pool().contains(QStringLiteral("9")));
    QVERIFY(indexes.pool().contains(QStringLiteral("12")));
    QVERIFY(!indexes.pool().contains(QStringLiteral("20")));
}

// An index that two items use stays in use while one of them is left.
void tst_baos_index_pool::sharedIndexStaysInUse()
{
    BaosIndexPool indexes;
    indexes.rebuild({{QStringLiteral("1"), {QStringLiteral("3"), QString()}},
                     {QStringLiteral("2"), {QStringLiteral("3"), QStringLiteral("4")}}});
    indexes.itemRemoved(QStringLiteral("1"));
    QVERIFY(!indexes.pool().contains(QStringLiteral("3")));
    indexes.itemRemoved(QStringLiteral("2"));
    // With both items gone 3 and 4 are free as well, and the counter stays at 5, so 1 to 4 make up
    // the pool.
    QCOMPARE(sortedNumbers(indexes.pool()), (QList<int>{1, 2, 3, 4}));
}

// Random requests, items taking their indexes and items going away, until
// the indexes run out: every index handed out is free, and free and used
// indexes always make up 1 to counter - 1.
void tst_baos_index_pool::noDuplicatesUntilExhausted()
{
    // The fixed seed repeats the same sequence in each run, so a failure can be reproduced.
    QRandomGenerator random(16);
    BaosIndexPool indexes;
    QMap<QString, QSet<int>> items;
    int nextItem = 1;
    int failures = 0;
    for (int step = 0; step < 4000 && failures < 20; ++step) {
        // About one step in four removes a random item, which puts gaps back into the pool.
        if (!items.isEmpty() && random.bounded(4) == 0) {
            const QString key = items.keys().at(random.bounded(items.size()));
            items.remove(key);
            indexes.itemRemoved(key);
        } else {
            const int count = 1 + random.bounded(4);
            QStringList candidates;
            // About half of the requests name the indexes of an existing item as candidates; the
            // others name none.
            if (!items.isEmpty() && random.bounded(2) == 0) {
                for (int index : items.value(items.keys().at(random.bounded(items.size()))))
                    candidates.append(QString::number(index));
            }
            const QStringList taken = indexes.allocate(count, true, candidates);
            if (taken.isEmpty()) {
                ++failures;
                continue;
            }
            QCOMPARE(taken.size(), count);
            // Gathered from the test's own record before the new items are entered, so an index
            // found here was still in use.
            QSet<int> used;
            for (const auto &set : qAsConst(items))
                used += set;
            QSet<int> fresh;
            for (const QString &text : taken) {
                const int index = text.toInt();
                QVERIFY(index >= 1 && index <= BaosIndexPool::MaxIndex);
                QVERIFY2(!used.contains(index), qPrintable(QStringLiteral("index %1 handed out twice").arg(index)));
                fresh.insert(index);
            }
            // A set drops repeats, so an equal size shows that one request did not return the same
            // index twice.
            QCOMPARE(fresh.size(), count);
            // The datapoints are made with them: command and status.
            const QString key = QString::number(nextItem++);
            QList<int> list = fresh.values();
            std::sort(list.begin(), list.end());
            // The indexes are used up in pairs: three of them under key "7" become item "7" with
            // two and item "7.2" with one. None is left without an item, or the sum checked below
            // would not come out.
            for (int i = 0; i < list.size(); i += 2) {
                const QString itemKey = i == 0 ? key : key + QLatin1Char('.') + QString::number(i);
                indexes.itemInserted(itemKey, {QString::number(list.at(i)),
                                               i + 1 < list.size() ? QString::number(list.at(i + 1)) : QString()});
                items[itemKey] = QSet<int>{list.at(i)};
                if (i + 1 < list.size())
                    items[itemKey].insert(list.at(i + 1));
            }
        }
        QSet<int> all;
        for (const auto &set : qAsConst(items))
            all += set;
        for (const QString &free : indexes.pool()) {
            // Free indexes join the set as they are checked, so this also catches one that is in
            // the pool twice.
            QVERIFY(!all.contains(free.toInt()));
            all.insert(free.toInt());
        }
        // With a counter of 5 the used and free indexes together must be exactly 1 to 4.
        const QList<int> expected = range(1, indexes.counter() - 1);
        QCOMPARE(all, QSet<int>(expected.cbegin(), expected.cend()));
    }
    // Without a refused request the run would not have reached the end of the range, and the
    // counter check below would mean little.
    QVERIFY(failures > 0);
    QCOMPARE(indexes.counter(), BaosIndexPool::MaxIndex + 1);
}

// The pool is tested without signals or an event loop, so no application object is made.
QTEST_APPLESS_MAIN(tst_baos_index_pool)
#include "tst_baos_index_pool.moc"
