#ifndef LISTMODEL_T_H
#define LISTMODEL_T_H

#include <QAbstractListModel>
#include <QList>
#include <QModelIndex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTimer;

// Base of the keyed list models: one row per key of a collection that a
// subclass names through getStoreKeys(). Long key lists are announced to the
// views in chunks on a timer; numeric keys for new objects are handed out
// from the freed numbers first.
//
// The key list may run ahead of the views: while a chunked announcement is
// pending, keys[announcedRowCount() .. keys.size()-1] are known to the model
// but not yet inserted as rows. rowCount() counts announced rows only;
// count(), getKeyList(), keyExists() and the key bookkeeping work on the
// whole list.
class ListModel_t : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ListModel_t(QObject *parent = nullptr);
    ~ListModel_t() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;

    // The collection's current keys, in row order.
    virtual QStringList getStoreKeys() = 0;

protected:
    virtual void rowUpdated(int row);
    virtual void rowRemoved(int row);
    virtual void rowInserted(int row);
    // The key of row `from` moved to row `to` (moveKeys).
    virtual void rowMoved(int from, int to);

public:
    // keys := getStoreKeys(), then bookkeeping and announcement. Expects an
    // empty model (after construction or clear).
    virtual void reload();
    virtual void clear();

    // Number of keys, including keys whose rows are still being announced.
    Q_INVOKABLE int count() const;
    Q_INVOKABLE void updateDataByKey(const QString &key);
    Q_INVOKABLE void updateData();
    Q_INVOKABLE void updateDataForRoles(const QList<int> &roles);
    // For a key whose row is still pending, the rows up to it are announced
    // first, so the index returned is always a valid row of the model.
    Q_INVOKABLE QModelIndex getIndexByKey(const QString &key);
    Q_INVOKABLE QString getNextKey();
    Q_INVOKABLE void reinit();
    Q_INVOKABLE bool keyExists(const QString &key) const;
    Q_INVOKABLE void deleteObject(QObject *obj);
    Q_INVOKABLE QStringList getKeyList() const;
    Q_INVOKABLE void moveKeys(int from, int to);

    // Numeric when QString::toInt in base 10 accepts it.
    static bool isNumericKey(const QString &key, int *value = nullptr);
    // The numbers from 1 below `next` whose text (QString::number) is none
    // of the keys, smallest first, at most `limit` of them.
    template <class Keys>
    static QStringList unusedNumbers(const Keys &keys, int next, int limit)
    {
        QStringList unused;
        if (next <= 1 || limit <= 0)
            return unused;
        // Numbers past the limit plus the keys are never reached.
        const int bound = int(qMin<qint64>(next, qint64(limit) + keys.size() + 1));
        std::vector<bool> taken(size_t(bound), false);
        for (const QString &key : keys) {
            int value = 0;
            if (spellsNumber(key, &value) && value < bound)
                taken[size_t(value)] = true;
        }
        for (int i = 1; i < bound && unused.size() < limit; ++i) {
            if (!taken[size_t(i)])
                unused.append(QString::number(i));
        }
        return unused;
    }

    // Rows that the views know of; the rest of keys is pending.
    int announcedRowCount() const { return rowsAnnounced; }
    bool announcementPending() const { return rowsAnnounced < keys.size(); }

public slots:
    void processChunks();

signals:
    void addedKey(QString key);
    void removedKey(QString key);
    void updatedKey(QString key);

protected:
    void insertRowsChunked();
    void rebuildKeyManagement();

    // A valid row of this list that the views have been told of.
    bool isReadableRow(const QModelIndex &index) const
    {
        return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() >= 0
            && index.row() < rowCount() && index.row() < keys.size();
    }

    // A copy of a table's record, made under the table's lock; null
    // without a table or record.
    template <class Record, class Table>
    static std::unique_ptr<Record> copyRecord(Table *table, const QString &key)
    {
        if (!table)
            return nullptr;
        QMutexLocker locker(table->lock());
        const Record *record = table->list(key);
        return record ? std::make_unique<Record>(*record) : nullptr;
    }

    // An object handed to QML, owned by C++ when `own_cpp`.
    template <class T>
    static T *handOut(T *object, bool own_cpp)
    {
        if (object && own_cpp)
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    }

    bool keyManagementDisabled = false;
    int nextKey = 1;
    QStringList freeKeys;
    QStringList keys;
    QTimer *chunkTimer = nullptr;
    int chunkSize = 20;
    int chunkLast = 0;
    int chunkNext = 0;
    // True while one of the base's row insertions is between
    // beginInsertRows and endInsertRows.
    bool chunkInProgress = false;

    // rebuildKeyManagement keeps at most this many free numbers, smallest
    // first: a bound for keys with absurdly large numbers.
    static constexpr int maxFreeKeys = 65536;

private:
    // True when the key is QString::number of a number from 1 (*value).
    static bool spellsNumber(const QString &key, int *value);
    void announceRows(int last);
    void stopChunks();
    void raiseNextKey(int value);

    int rowsAnnounced = 0;
    bool reinitQueued = false;
};

#endif // LISTMODEL_T_H
