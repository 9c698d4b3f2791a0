/*
 * Keeps an ordered list of keys and tells views about it piece by piece. reload takes the keys
 * from the subclass, works out which numbers are free and announces short lists at once, long ones
 * on a timer. After that, updateDataByKey compares one key with the store and turns the difference
 * into an insertion, an update or a removal, calling the row hooks so that a subclass can keep its
 * own data per row. Rows below rowsAnnounced are known to the views and the rest are pending, so
 * each method that signals a view must respect that border.
 */
#include "ListModel_t.h"

#include "classlogs.h"

#include <QMetaObject>
#include <QSet>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <climits>
#include <utility>

ListModel_t::ListModel_t(QObject *parent)
    : QAbstractListModel(parent)
    , chunkTimer(new QTimer(this))
{
    // The timer repeats until processChunks finds nothing pending and stops it.
    chunkTimer->setInterval(50);
    chunkTimer->setSingleShot(false);
    connect(chunkTimer, &QTimer::timeout, this, &ListModel_t::processChunks, Qt::DirectConnection);
}

ListModel_t::~ListModel_t()
{
    chunkTimer->stop();
}

// A list has no children: a valid parent has no rows, or views and
// QAbstractItemModelTester see rows under rows.
int ListModel_t::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowsAnnounced;
}

void ListModel_t::rowUpdated(int row)
{
    Q_UNUSED(row)
}

void ListModel_t::rowRemoved(int row)
{
    Q_UNUSED(row)
}

void ListModel_t::rowInserted(int row)
{
    Q_UNUSED(row)
}

void ListModel_t::rowMoved(int from, int to)
{
    Q_UNUSED(from)
    Q_UNUSED(to)
}

void ListModel_t::reload()
{
    stopChunks();
    if (rowsAnnounced > 0) {
        // Not empty as expected: drop the old rows so the views stay in step.
        beginResetModel();
        // rowsAnnounced falls to 0 together with the keys, inside the reset, so views never count
        // rows that have no key.
        keys.clear();
        rowsAnnounced = 0;
        endResetModel();
    }
    keys = getStoreKeys();
    rebuildKeyManagement();
    insertRowsChunked();
}

void ListModel_t::clear()
{
    stopChunks();
    beginResetModel();
    keys.clear();
    rowsAnnounced = 0;
    endResetModel();
    // Only clear sets the counter back; reload alone can raise it but not lower it.
    nextKey = 1;
    freeKeys.clear();
}

int ListModel_t::count() const
{
    return keys.size();
}

// Whether the key is in the list and whether it is in the store decide the case: only in the store
// inserts, in both updates, only in the list removes, in neither does nothing.
void ListModel_t::updateDataByKey(const QString &key)
{
    const int row = keys.indexOf(key);
    const bool inStore = getStoreKeys().contains(key);

    if (row < 0) {
        if (!inStore)
            return;
        const int n = keys.size();
        // While rows are pending the new row queues behind them.
        const bool announce = !announcementPending();
        const bool wasInProgress = chunkInProgress;
        if (announce) {
            // Slots that run during the insertion may call getIndexByKey or reinit; the flag keeps
            // them from starting another change of rows inside this one.
            chunkInProgress = true;
            beginInsertRows(QModelIndex(), n, n);
        }
        if (!key.isEmpty() && !keyManagementDisabled)
            freeKeys.removeAll(key);
        keys.append(key);
        rowInserted(n);
        if (!keyManagementDisabled) {
            int value = 0;
            isNumericKey(key, &value);
            // A text key gives 0 and never raises the counter. With nextKey 4, key "9" sets it to
            // 10; 4 to 8 join the free keys at the next rebuildKeyManagement.
            if (nextKey <= value)
                raiseNextKey(value);
        }
        if (announce) {
            // Set before endInsertRows, because views ask rowCount as soon as that call signals
            // them.
            rowsAnnounced = keys.size();
            endInsertRows();
            chunkInProgress = wasInProgress;
        } else {
            chunkNext = rowsAnnounced;
            chunkLast = keys.size() - 1;
            if (!chunkTimer->isActive())
                chunkTimer->start();
        }
        emit addedKey(key);
        return;
    }

    if (inStore) {
        // The hook runs for a pending row too, so its data is current when it is announced; only
        // dataChanged is held back, as views do not know the row yet.
        rowUpdated(row);
        if (row < rowsAnnounced) {
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed, {});
        }
        emit updatedKey(key);
        return;
    }

    const bool announced = row < rowsAnnounced;
    if (announced)
        beginRemoveRows(QModelIndex(), row, row);
    if (!keyManagementDisabled && isNumericKey(keys.at(row)))
        freeKeys.append(keys.at(row));
    // The hook comes before the removal, so the subclass can still look up the key at this row.
    rowRemoved(row);
    keys.removeAt(row);
    if (announced)
        --rowsAnnounced;
    // With 50 keys and 21 announced, removing row 5 leaves 20 announced and the pending part
    // starts at 20; removing row 30 goes unseen by the views and only shortens that part.
    if (announcementPending()) {
        chunkNext = rowsAnnounced;
        chunkLast = keys.size() - 1;
    }
    if (announced)
        endRemoveRows();
    emit removedKey(key);
}

void ListModel_t::updateData()
{
    if (rowsAnnounced == 0)
        return;
    emit dataChanged(index(0, 0), index(rowsAnnounced - 1, 0), {});
}

void ListModel_t::updateDataForRoles(const QList<int> &roles)
{
    if (rowsAnnounced == 0)
        return;
    emit dataChanged(index(0, 0), index(rowsAnnounced - 1, 0), roles.toVector());
}

QModelIndex ListModel_t::getIndexByKey(const QString &key)
{
    const int row = keys.indexOf(key);
    if (row < 0)
        return QModelIndex();
    if (row >= rowsAnnounced) {
        // No insertion may start inside another one.
        if (chunkInProgress)
            return QModelIndex();
        // Rows in between are announced as well, since the announced part must stay one unbroken
        // run from row 0.
        announceRows(row);
        if (announcementPending())
            chunkNext = rowsAnnounced;
        else
            stopChunks();
    }
    return index(row, 0);
}

// Hands out the lowest freed number, or else the next unused one. With 3 and 4 free and nextKey 6,
// the result is "3"; if the store already holds "3", it is "6" and 4 stays free. The number is
// used up by the call, even if no object is stored under it.
QString ListModel_t::getNextKey()
{
    if (keyManagementDisabled) {
        LOG_ASYNCH(utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Key management is disabled, returning empty key!"));
        return QString();
    }

    // Numeric key order; entries that are no number can never be handed out.
    QVector<std::pair<int, QString>> numeric;
    numeric.reserve(freeKeys.size());
    for (const QString &free : qAsConst(freeKeys)) {
        int value = 0;
        if (isNumericKey(free, &value))
            numeric.append({value, free});
    }
    // Sorted by value because text order would put "10" before "9"; removals append freed keys in
    // no order.
    std::stable_sort(numeric.begin(), numeric.end(),
                     [](const std::pair<int, QString> &a, const std::pair<int, QString> &b) {
                         return a.first < b.first;
                     });
    freeKeys.clear();
    for (const auto &entry : qAsConst(numeric))
        freeKeys.append(entry.second);

    // The highest number is never handed out: nextKey cannot pass it.
    const auto takeNext = [this]() -> QString {
        if (nextKey >= INT_MAX)
            return QString();
        return QString::number(nextKey++);
    };

    QString candidate;
    if (!freeKeys.isEmpty()) {
        candidate = freeKeys.first();
        freeKeys.removeAll(candidate);
    } else {
        candidate = takeNext();
    }

    const QStringList storeKeys = getStoreKeys();
    const QSet<QString> taken(storeKeys.cbegin(), storeKeys.cend());
    // The store can hold keys this list has not been told of. Each pass raises nextKey, so the
    // loop ends with a free number or, at the limit, with an empty key.
    while (!candidate.isEmpty() && taken.contains(candidate))
        candidate = takeNext();

    if (candidate.isEmpty())
        LOG_ASYNCH(utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("No free numeric key left, returning empty key!"));
    return candidate;
}

void ListModel_t::reinit()
{
    // Inside one of the model's own insertions nothing can be rebuilt, and
    // waiting would never end: rebuild once control is back in the event loop.
    if (chunkInProgress) {
        // Several requests during one insertion lead to a single rebuild.
        if (!reinitQueued) {
            reinitQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this]() {
                    reinitQueued = false;
                    reinit();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    stopChunks();
    // Clearing first resets the counter and gives reload the empty model it expects.
    clear();
    reload();
}

bool ListModel_t::keyExists(const QString &key) const
{
    return keys.contains(key);
}

void ListModel_t::deleteObject(QObject *obj)
{
    if (obj)
        obj->deleteLater();
}

QStringList ListModel_t::getKeyList() const
{
    return keys;
}

void ListModel_t::moveKeys(int from, int to)
{
    if (from < 0 || from >= keys.size() || to < 0 || to >= keys.size())
        return;
    keys.move(from, to);
    // Called after the move, with the same two positions, so a subclass can repeat it on its own
    // rows.
    rowMoved(from, to);
}

void ListModel_t::processChunks()
{
    const int last = keys.size() - 1;
    if (rowsAnnounced <= last) {
        // The range is worked out anew on each tick, since keys may have come, gone or been
        // announced since the last one.
        chunkNext = rowsAnnounced;
        chunkLast = last;
        // n is added to the first row, so a tick announces up to chunkSize + 1 rows. With 50 keys
        // and chunkSize 20, the ticks give rows 0 to 20, 21 to 41 and 42 to 49, and the fourth
        // stops the timer.
        const int n = qMin(chunkLast - chunkNext, chunkSize);
        announceRows(chunkNext + n);
        chunkNext = rowsAnnounced;
    } else {
        stopChunks();
    }
}

void ListModel_t::insertRowsChunked()
{
    const int last = keys.size() - 1;
    if (last < rowsAnnounced)
        return;
    // Up to chunkSize rows go out at once: 20 keys are announced directly, 21 wait for the timer.
    if (last - rowsAnnounced < chunkSize) {
        announceRows(last);
        return;
    }
    chunkNext = rowsAnnounced;
    chunkLast = last;
    chunkTimer->start();
}

// Keys "1", "2" and "5" raise nextKey to 6 and leave 3 and 4 as free keys.
void ListModel_t::rebuildKeyManagement()
{
    freeKeys.clear();
    if (keyManagementDisabled)
        return;

    for (const QString &key : qAsConst(keys)) {
        int value = 0;
        if (!key.isEmpty() && isNumericKey(key, &value) && nextKey <= value)
            raiseNextKey(value);
    }
    freeKeys = unusedNumbers(keys, nextKey, maxFreeKeys);
}

// Stricter than isNumericKey: "07" reads as 7 there but does not occupy the text "7", so 7 still
// counts as unused.
bool ListModel_t::spellsNumber(const QString &key, int *value)
{
    // Digits only, without a leading zero: the form QString::number gives.
    if (key.isEmpty() || key.at(0) == QLatin1Char('0'))
        return false;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return isNumericKey(key, value);
}

bool ListModel_t::isNumericKey(const QString &key, int *value)
{
    // Up to nine plain digits cannot overflow: read without the locale
    // machinery of QString::toInt, which gives the same.
    const int size = key.size();
    if (size > 0 && size < 10) {
        int number = 0;
        int i = 0;
        for (const QChar *c = key.constData(); i < size; ++i, ++c) {
            const ushort u = c->unicode();
            if (u < '0' || u > '9')
                break;
            number = number * 10 + (u - '0');
        }
        if (i == size) {
            if (value)
                *value = number;
            return true;
        }
    }
    bool ok = false;
    // Reached by signs, other characters and ten or more digits. "2147483648" exceeds int, so
    // toInt refuses it and the value becomes 0.
    const int number = key.toInt(&ok, 10);
    if (value)
        *value = ok ? number : 0;
    return ok;
}

// Announces the pending rows up to last in one insertion.
void ListModel_t::announceRows(int last)
{
    // The earlier value is restored instead of false, so a nested call does not end the protection
    // of an outer insertion.
    const bool wasInProgress = chunkInProgress;
    chunkInProgress = true;
    beginInsertRows(QModelIndex(), rowsAnnounced, last);
    rowsAnnounced = last + 1;
    endInsertRows();
    chunkInProgress = wasInProgress;
}

void ListModel_t::stopChunks()
{
    chunkTimer->stop();
    chunkLast = 0;
    chunkNext = 0;
}

void ListModel_t::raiseNextKey(int value)
{
    // Stays at INT_MAX because adding 1 there would overflow; getNextKey treats that value as used
    // up.
    nextKey = value < INT_MAX ? value + 1 : INT_MAX;
}
