// Readers on another thread while statuses change the tables.

#include "QueuedWork.h"
#include "database_t.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace database;
using definition::service_t;
using definition::type_brand_t;
using persistent::definition::ps_knx_mode_t;

namespace {

// Item keys run from "0" to "19". The 1500 generations are a multiple of 20, so the last one,
// 1499, lands on key 19, which the closing check relies on.
constexpr int Keys = 20;

// Name and description carry the same number, so a reader can tell from one record whether both
// fields come from one change: generation 137 gives "n137" and "137".
QJsonObject itemJson(int generation)
{
    return QJsonObject{{"name", QStringLiteral("n%1").arg(generation)},
                       {"description", QString::number(generation)}};
}

QJsonObject status(const QString &topic, const QJsonValue &payload)
{
    return QJsonObject{{"topic", topic}, {"payload", payload}};
}

// Reads the tables as a store on the interface thread does, holding the
// part's lock while it looks into records: every record it sees must be
// whole (name and description of the same change).
class reader_t : public QThread
{
public:
    // The database is held by reference, so it must outlive the running thread.
    explicit reader_t(database_t &db) : m_db(db) {}

    QAtomicInt stop{0};
    QAtomicInt reads{0};
    // A plain int, written by run() alone; the test may read it once wait() has returned true.
    int torn = 0;
    int values = 0;

protected:
    void run() override
    {
        // Both table pointers are fetched once and used in every pass, so the tables must stay in
        // place while their records come and go.
        const persistent::ps_data_t *data = m_db.getPersistent()->getData();
        const realtime::dbs::rt_items_t *live = m_db.getRealtime()->getData()->getItems();
        while (!stop.loadAcquire()) {
            {
                QMutexLocker locker(data->lock());
                // The copied map holds pointers, not records, so the lock must cover the whole
                // walk and the lookup after it.
                const persistent::objects::ps_items_map items = data->getItems()->getObjects();
                for (auto it = items.cbegin(); it != items.cend(); ++it) {
                    // Name "n137" beside description "117" would be a record caught between two
                    // changes of key 17.
                    if (it.value()->getName() != QLatin1Char('n') + it.value()->getDescription())
                        ++torn;
                    ++reads;
                }
                // The lookup gives null until key 1 has had its first status.
                if (const auto *first = data->getItems()->list(QStringLiteral("1")))
                    reads += first->getName().isEmpty() ? 0 : 1;
            }
            // The live records guard their own fields.
            for (int key = 0; key < Keys; ++key) {
                if (const auto *item = live->list(QString::number(key)))
                    values += item->getValue().isEmpty() ? 0 : 1;
            }
        }
    }

private:
    database_t &m_db;
};

} // namespace

class tst_database_threads : public QObject
{
    Q_OBJECT

private slots:
    void readersSeeWholeRecordsWhileStatusesApply();
};

void tst_database_threads::readersSeeWholeRecordsWhileStatusesApply()
{
    database_t db(service_t::client, type_brand_t::KAVORI, ps_knx_mode_t::baos);
    QSignalSpy itemChanged(db.getPersistent()->getHandlerTopic(),
                           SIGNAL(onPersistentChangeItem(QJsonObject,QString)));
    QSignalSpy itemsChanged(db.getPersistent()->getHandlerTopic(),
                            SIGNAL(onPersistentChangeItems(QJsonObject)));
    QSignalSpy valueChanged(db.getRealtime()->getHandlerTopic(),
                            SIGNAL(onRealtimeChangeItem(QJsonObject,QString)));

    reader_t reader(db);
    reader.start();

    int single = 0;
    int whole = 0;
    for (int generation = 0; generation < 1500; ++generation) {
        // Successive generations walk through the keys, so each key gets a new value every 20
        // generations.
        const QString key = QString::number(generation % Keys);
        if (generation % 100 == 99) {
            // The whole table: keys come and go, records leave by deleteLater.
            QJsonObject list;
            // Generation 99 lists all 20 keys, generation 199 the ten odd ones from 1 to 19, and
            // so on in turn. Even keys therefore leave and return, while key 1 stays in every
            // list.
            for (int k = (generation / 100) % 2; k < Keys; k += 1 + (generation / 100) % 2)
                list.insert(QString::number(k), itemJson(generation));
            db.applyStatus(status(QStringLiteral("status/DB/persistent/items/objects_list"), list));
            ++whole;
        } else {
            db.applyStatus(status(QStringLiteral("status/DB/persistent/items/objects_list/") + key,
                                  itemJson(generation)));
            ++single;
        }
        db.applyStatus(status(QStringLiteral("status/DB/realtime/items/") + key + QStringLiteral("/value"),
                              QString::number(generation)));
        if (generation % 10 == 0)
            QCoreApplication::processEvents();
    }
    // The records that left by deleteLater go while the reader still reads.
    QVERIFY(QueuedWork::deliver());
    // The statuses may all be applied before the reader has seen a record, so stop has to wait for
    // its first read.
    QTRY_VERIFY(reader.reads.loadAcquire() > 0);
    reader.stop.storeRelease(1);
    QVERIFY(reader.wait(TestTime::scaled(10000)));

    QVERIFY(reader.reads.loadAcquire() > 0);
    QCOMPARE(reader.torn, 0);
    // Of the 1500 generations, 15 send a whole table and 1485 a single record, and each status
    // must give exactly one signal.
    QCOMPARE(itemChanged.count(), single);
    QCOMPARE(itemsChanged.count(), whole);
    QCOMPARE(valueChanged.count(), 1500);
    QCOMPARE(db.getRealtime()->getData()->getItems()->list(QStringLiteral("19"))->getValue(),
             QStringLiteral("1499"));
}

QTEST_GUILESS_MAIN(tst_database_threads)
#include "tst_database_threads.moc"
