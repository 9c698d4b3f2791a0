#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The BAOS object indexes (1 to 1000) of the datapoints: which are in use,
// which were freed (the pool) and where the never-used ones begin (the
// counter), and the allocation of new ones near given candidates.
//
// Every index below the counter is either in use by an item or in the
// pool, so no index is handed out twice: an item that arrives with an index
// at or above the counter raises it (the indexes it skips join the pool),
// an index goes back to the pool only when no other item uses it, and an
// allocation that cannot be met returns every index it took. Indexes that
// are no number or lie outside 1 to 1000 are passed over with a warning.
class BaosIndexPool
{
public:
    static constexpr int MaxIndex = 1000;

    // An item's index texts: the command one and the status one.
    struct Indexes
    {
        QString command;
        QString status;
    };

    void clear();
    // Rebuilds everything from the items (key -> indexes).
    void rebuild(const QHash<QString, Indexes> &items);
    // One item appeared, changed or went away.
    void itemInserted(const QString &key, const Indexes &indexes);
    void itemUpdated(const QString &key, const Indexes &indexes);
    void itemRemoved(const QString &key);

    // `count` indexes in ascending order, near the candidates when given
    // (indexes the new ones should lie next to); they are taken from this
    // moment. None when the indexes up to 1000 do not suffice: then
    // *available (when given) is how many there are, and nothing is taken.
    QStringList allocate(int count, bool usePool, const QStringList &candidates, int *available = nullptr);

    int counter() const { return m_counter; }
    QStringList pool() const { return m_pool; }
    Indexes indexesOf(const QString &key) const { return m_items.value(key); }

private:
    // The number of an index text within 1 to MaxIndex, or 0 (with a
    // warning naming what failed).
    static int indexValue(const QString &text, const char *field, const QString &key);
    void claim(const QString &key, const Indexes &indexes);
    void release(const QString &key, const Indexes &indexes);
    bool usedByOther(const QString &key, const QString &text) const;
    void raiseCounter(int value);
    void sortPool();

    int m_counter = 1;
    QStringList m_pool;
    QHash<QString, Indexes> m_items;
};
