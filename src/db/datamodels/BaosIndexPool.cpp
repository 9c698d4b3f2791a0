/*
 * Hands out index numbers, kept as texts, and takes them back. m_items, m_pool and m_counter must
 * change together: item reports run through release() and claim(), which move indexes between the
 * pool and the items and raise the counter. allocate(), when told to use the pool, tries ranges of
 * the sorted pool in order of preference and then tops up from the counter. An index it hands out
 * is in neither m_pool nor m_items until an item that carries it is reported; a rebuild() before
 * then makes it free again.
 */
#include "BaosIndexPool.h"

#include "ListModel_t.h"

#include <QSet>
#include <QVector>

#include <algorithm>
#include <vector>

namespace {

const char *const ClassName = "ItemModel";

// The number of a text, or false.
bool numeric(const QString &text, int *value = nullptr)
{
    return ListModel_t::isNumericKey(text, value);
}

// Numbers first in ascending order, other texts after them as they came.
bool numericLess(const QString &a, const QString &b)
{
    int va = 0;
    int vb = 0;
    const bool na = numeric(a, &va);
    const bool nb = numeric(b, &vb);
    if (na && nb)
        return va < vb;
    return na && !nb;
}

// Whole, Below, Above and Between are walked entry by entry for consecutive numbers; the other
// three are cut out as one block, since the search that made them already ensured enough entries.
enum class Kind { Whole, Below, Above, Between, BetweenAny, RunAbove, RunBelow };

// Both ends are positions in the sorted pool, last included, not index numbers; a change to m_pool
// makes them stale.
struct Range
{
    Kind kind;
    int first;
    int last;
};

// Ranges are tried from the back of the list, so a range put at position 1 comes late, just ahead
// of Whole at position 0.
void insertAt(QVector<Range> &ranges, int position, const Range &range)
{
    ranges.insert(qBound(0, position, int(ranges.size())), range);
}

} // namespace

void BaosIndexPool::clear()
{
    m_counter = 1;
    m_pool.clear();
    m_items.clear();
}

// 0 can mean "skip" because valid indexes start at 1; the upper limit also keeps rebuild() inside
// its inUse table.
int BaosIndexPool::indexValue(const QString &text, const char *field, const QString &key)
{
    int value = 0;
    if (!numeric(text, &value)) {
        qWarning("%s Failed to convert %s baos index \"%s\" of item \"%s\" to integer for baos index pool check; skipping",
                 ClassName, field, qUtf8Printable(text), qUtf8Printable(key));
        return 0;
    }
    if (value < 1 || value > MaxIndex) {
        qWarning("%s The %s baos index \"%s\" of item \"%s\" is outside 1 to %d; skipping", ClassName, field,
                 qUtf8Printable(text), qUtf8Printable(key), MaxIndex);
        return 0;
    }
    return value;
}

void BaosIndexPool::rebuild(const QHash<QString, Indexes> &items)
{
    clear();
    std::vector<bool> inUse(MaxIndex + 1, false);
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        for (const auto &[text, field] : {std::make_pair(it.value().status, "status"),
                                          std::make_pair(it.value().command, "command")}) {
            if (text.isEmpty())
                continue;
            const int value = indexValue(text, field, it.key());
            if (value <= 0)
                continue;
            if (m_counter <= value)
                m_counter = value + 1;
            inUse[value] = true;
        }
    }
    m_items = items;
    // Indexes 2 and 5 in use leave the counter at 6 and put 1, 3 and 4 into the pool.
    for (int i = 1; i < m_counter; ++i) {
        if (!inUse[i])
            m_pool.append(QString::number(i));
    }
}

// Counter 4 and value 7 put 4, 5 and 6 into the pool and move the counter to 8; 7 itself belongs
// to the caller.
void BaosIndexPool::raiseCounter(int value)
{
    // The indexes the counter passes over are free.
    for (int i = m_counter; i < value; ++i) {
        const QString text = QString::number(i);
        if (!m_pool.contains(text))
            m_pool.append(text);
    }
    if (m_counter <= value)
        m_counter = value + 1;
}

void BaosIndexPool::claim(const QString &key, const Indexes &indexes)
{
    m_items.insert(key, indexes);
    for (const auto &[text, field] : {std::make_pair(indexes.command, "command"), std::make_pair(indexes.status, "status")}) {
        if (text.isEmpty())
            continue;
        // Each text leaves the pool in its own turn, as the first may have put the second there:
        // with counter 4, command 7 pools 4, 5 and 6, and status 5 then takes 5 out again.
        m_pool.removeAll(text);
        const int value = indexValue(text, field, key);
        if (value >= m_counter)
            raiseCounter(value);
    }
}

bool BaosIndexPool::usedByOther(const QString &key, const QString &text) const
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.key() != key && (it.value().command == text || it.value().status == text))
            return true;
    }
    return false;
}

// The key's own entry does not count as a use, and the look into the pool keeps an index that
// serves as both command and status from being added twice.
void BaosIndexPool::release(const QString &key, const Indexes &indexes)
{
    for (const QString &text : {indexes.command, indexes.status}) {
        int value = 0;
        if (text.isEmpty() || !numeric(text, &value) || value < 1 || value >= m_counter)
            continue;
        if (!m_pool.contains(text) && !usedByOther(key, text))
            m_pool.append(text);
    }
}

// Meant for a key not held yet: claim() replaces an entry without releasing its old indexes.
void BaosIndexPool::itemInserted(const QString &key, const Indexes &indexes)
{
    claim(key, indexes);
}

// Releasing first lets an unchanged index pass through the pool and come straight out again in
// claim(). For an unknown key take() gives empty texts, so release() does nothing and this acts as
// an insertion.
void BaosIndexPool::itemUpdated(const QString &key, const Indexes &indexes)
{
    const Indexes previous = m_items.take(key);
    release(key, previous);
    claim(key, indexes);
}

void BaosIndexPool::itemRemoved(const QString &key)
{
    if (!m_items.contains(key))
        return;
    release(key, m_items.take(key));
}

void BaosIndexPool::sortPool()
{
    std::stable_sort(m_pool.begin(), m_pool.end(), numericLess);
}

QStringList BaosIndexPool::allocate(int count, bool usePool, const QStringList &candidates, int *available)
{
    if (available)
        *available = -1;
    QStringList result;
    if (count <= 0)
        return result;

    if (usePool && count > m_pool.size()) {
        // With counter 10 and 8 and 9 free, a request for 3 collects 9 and 8 here and gets 10 from
        // the counter. With candidates the pool is left alone and the counter supplies all.
        if (candidates.isEmpty()) {
            // The free indexes right below the counter continue with it.
            for (int k = m_counter - 1; k >= 1 && m_pool.contains(QString::number(k)); --k)
                result.append(QString::number(k));
        }
    } else if (usePool) {
        // The searches below rely on ascending order: they stop at a bound and recognise a run by
        // comparing its two ends.
        sortPool();
        const int size = m_pool.size();
        const auto valueAt = [this](int position, int *value) { return numeric(m_pool.at(position), value); };
        QVector<Range> ranges{{Kind::Whole, 0, size - 1}};
        bool tryNow = candidates.isEmpty();
        int high = -1;
        bool highNumeric = false;
        if (!candidates.isEmpty()) {
            QStringList sorted = candidates;
            std::stable_sort(sorted.begin(), sorted.end(), numericLess);
            // Candidates that are no numbers sort to the end, so low is -1 only when none is a
            // number, while a single one makes highNumeric false.
            int low = -1;
            if (!numeric(sorted.first(), &low))
                low = -1;
            highNumeric = numeric(sorted.last(), &high);
            // Below the lowest candidate.
            if (low >= 0 && count < low) {
                // Low 10 and count 3 start at 7; whether 8 and 9 follow is left to the walk
                // further down.
                const int p = m_pool.indexOf(QString::number(low - count));
                if (p >= 0 && p + count <= size)
                    ranges.append({Kind::Below, p, p + count - 1});
            }
            if (!highNumeric) {
                tryNow = true;
            } else {
                // Above the highest candidate.
                const int p = m_pool.indexOf(QString::number(high + 1));
                if (p >= 0) {
                    if (p + count <= size)
                        ranges.append({Kind::Above, p, p + count - 1});
                    else if (high == m_counter - 1)
                        ranges.append({Kind::Above, p, size - 1});
                }
                if (0 <= low && low < high) {
                    // Between the candidates.
                    if (count + candidates.size() - 1 <= high - low) {
                        // The test above leaves out the candidates in between: 4, 6 and 10 have
                        // room for 5, 7, 8 and 9, so a count of 4 just passes (4 + 3 - 1 <= 10 -
                        // 4).
                        int hi = -1;
                        for (int q = 0; q < size; ++q) {
                            int v = 0;
                            if (!valueAt(q, &v))
                                continue;
                            if (v >= high)
                                break;
                            if (v > low)
                                hi = q;
                        }
                        int lo = -1;
                        for (int q = size - 1; q >= 0; --q) {
                            int v = 0;
                            if (!valueAt(q, &v))
                                continue;
                            if (v <= low)
                                break;
                            if (v < high)
                                lo = q;
                        }
                        if (lo >= 0 && hi >= 0) {
                            // Between goes to the back and is tried first, for consecutive
                            // numbers; BetweenAny accepts gaps and waits until the direct
                            // neighbours have failed.
                            ranges.append({Kind::Between, lo, hi});
                            if (hi - lo + 1 >= count)
                                insertAt(ranges, 1, {Kind::BetweenAny, lo, hi});
                        }
                    }
                    // The nearest consecutive run above the highest candidate.
                    int aboveDistance = -1;
                    Range runAbove{Kind::RunAbove, -1, -1};
                    bool stoppedAbove = false;
                    // Going down towards high, each match replaces the one before, so the nearest
                    // run stays. Comparing the ends is enough: for count 3, 14 at q and 12 two
                    // places earlier must have 13 between them.
                    for (int q = size - 1; q >= 0; --q) {
                        int v = 0;
                        if (!valueAt(q, &v))
                            continue;
                        if (v <= high) {
                            stoppedAbove = true;
                            break;
                        }
                        int w = 0;
                        if (q >= count - 1 && valueAt(q - count + 1, &w) && w > high && v - w == count - 1) {
                            runAbove = {Kind::RunAbove, q - count + 1, q};
                            aboveDistance = w - high;
                        }
                    }
                    // If no pool entry lies at or below high, the whole pool is above it and the
                    // Whole walk finds the same run from the front.
                    if (stoppedAbove && runAbove.first >= 0)
                        insertAt(ranges, 1, runAbove);
                    else
                        aboveDistance = -1;
                    // The nearest consecutive run below the lowest candidate.
                    int belowDistance = -1;
                    Range runBelow{Kind::RunBelow, -1, -1};
                    bool stoppedBelow = false;
                    for (int p = 0; p < size; ++p) {
                        int v = 0;
                        if (!valueAt(p, &v))
                            continue;
                        if (v >= low) {
                            stoppedBelow = true;
                            break;
                        }
                        int w = 0;
                        if (p + count <= size && valueAt(p + count - 1, &w) && w < low && w - v == count - 1) {
                            runBelow = {Kind::RunBelow, p, p + count - 1};
                            belowDistance = low - w;
                        }
                    }
                    // Position 2 puts the lower run behind the upper one, so it is tried first
                    // when it is nearer; at equal distance the upper run wins.
                    if (stoppedBelow && runBelow.first >= 0)
                        insertAt(ranges, aboveDistance > belowDistance ? 2 : 1, runBelow);
                }
                // A fresh continuation right above the highest candidate.
                if (ranges.size() == 1 && ranges.first().kind == Kind::Whole && high >= 0 && high == m_counter - 1
                    && m_counter - 1 + count <= MaxIndex)
                    ranges.clear();
                // With candidate 20, counter 21 and only 3 and 4 free, a count of 2 has dropped
                // the Whole range by now, so the result is 21 and 22, not 3 and 4.
                tryNow = true;
            }
        }
        if (tryNow) {
            for (int r = ranges.size() - 1; r >= 0 && result.size() != count; --r) {
                const Range &range = ranges.at(r);
                if (range.kind == Kind::BetweenAny || range.kind == Kind::RunAbove || range.kind == Kind::RunBelow) {
                    result = m_pool.mid(range.first, count);
                    continue;
                }
                for (int q = range.first; q <= range.last && q < size; ++q) {
                    int value = 0;
                    if (!valueAt(q, &value))
                        qWarning("%s Failed to convert next consecutive available baos index \"%s\" from baos index "
                                 "pool to integer for getting next baos indexes; skipping",
                                 ClassName, qUtf8Printable(m_pool.at(q)));
                    int last = 0;
                    if (result.isEmpty()) {
                        result.append(m_pool.at(q));
                    } else if (!numeric(result.last(), &last)) {
                        qWarning("%s Failed to convert next available baos index \"%s\" from baos index pool to "
                                 "integer for getting next baos indexes; skipping",
                                 ClassName, qUtf8Printable(result.last()));
                        continue;
                    } else if (value > 0) {
                        // Pool 2, 3, 7, 8, 9 and count 3: the run 2, 3 is dropped at 7, and 7, 8,
                        // 9 is the result.
                        if (value == last + 1)
                            result.append(m_pool.at(q));
                        else
                            result = QStringList{m_pool.at(q)};
                    } else {
                        continue;
                    }
                    if (result.size() == count)
                        break;
                }
            }
        }
        // A run that stayed too short is of use only if it ends right below the counter: 8 and 9
        // with counter 10 and count 3 are completed by 10, while one that ends elsewhere is
        // cleared.
        if (result.size() < count) {
            if (!result.isEmpty()) {
                int last = 0;
                while (!result.isEmpty() && !numeric(result.last(), &last)) {
                    qWarning("%s Failed to convert last baos index \"%s\" from baos index candidates to integer for "
                             "getting next baos indexes; retrying with next candidate",
                             ClassName, qUtf8Printable(result.last()));
                    result.removeLast();
                }
                if (result.isEmpty())
                    qWarning("%s Failed to convert any of the last baos indexes from baos index candidates to integer "
                             "for getting next baos indexes; indexes will be created from internal count",
                             ClassName);
                else if (last > 0 && last != m_counter - 1)
                    result.clear();
            }
            // Consecutive numbers are given up when the counter has no room: counter 1001, count 2
            // and a pool of 5 and 9 give 5 and 9.
            if (m_counter - 1 + count - result.size() > MaxIndex && m_pool.size() >= count)
                result = m_pool.mid(0, count);
        }
    }

    // The last new number may be 1000 at most. On refusal, one pooled index and counter 999 report
    // 3: that one, 999 and 1000.
    if (m_counter - 1 + count - result.size() > MaxIndex) {
        // Not enough: nothing is taken (what result holds is still in the pool).
        if (available)
            *available = m_pool.size() + MaxIndex + 1 - m_counter;
        return QStringList();
    }
    for (const QString &taken : qAsConst(result))
        m_pool.removeAll(taken);
    while (result.size() < count)
        result.append(QString::number(m_counter++));
    // The walk down from the counter collected in falling order, 9 before 8.
    std::stable_sort(result.begin(), result.end(), numericLess);
    return result;
}
