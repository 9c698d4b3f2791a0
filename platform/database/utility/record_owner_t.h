#pragma once

#include "utility/record_t.h"

#include <QMap>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <functional>

namespace database {
namespace utility {

// Ownership of records held by another record (nested parts, maps of
// steps, tasks and buses). The holder is the QObject parent of every
// record it holds:
// - a record without parent, or already a child of the holder, is taken
//   over; a record owned by someone else is copied and stays its owner's;
// - a held record whose key (or slot) receives a record of the same class
//   keeps its identity and takes the new content, so pointers handed out
//   before stay valid;
// - held records that are no longer held are deleted.
// The functions return true when what the holder holds has changed.
class record_owner_t
{
public:
    // Replaces a whole map; null entries are dropped.
    template<class T>
    static bool assignMap(QMap<QString, T *> &held, const QMap<QString, T *> &incoming,
                          QObject *holder)
    {
        if (held.isEmpty() && distinct(incoming)) {
            // Nothing held yet (a record just made): each record is taken
            // or copied, in key order, as assign would. When every one is
            // taken, the map itself is.
            bool takeAll = true;
            for (auto it = incoming.cbegin(); takeAll && it != incoming.cend(); ++it)
                takeAll = it.value() && (it.value()->parent() == holder || it.value()->parent() == nullptr);
            if (takeAll) {
                held = incoming;
                for (T *in : qAsConst(held))
                    in->setParent(holder);
                return !held.isEmpty();
            }
            bool changed = false;
            for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
                T *in = it.value();
                if (!in)
                    continue;
                record_t *use = in->parent() == holder || in->parent() == nullptr ? in : clone(*in);
                if (!use)
                    continue;
                use->setParent(holder);
                held.insert(it.key(), static_cast<T *>(use));
                changed = true;
            }
            return changed;
        }
        QMap<QString, record_t *> map = up(held);
        const bool changed = assign(map, up(incoming), holder);
        held = down<T>(map);
        return changed;
    }

    // Replaces one held record; null holds nothing.
    template<class T>
    static bool assignOne(T *&held, T *incoming, QObject *holder)
    {
        record_t *slot = held;
        const bool changed = assignSlot(slot, incoming, holder);
        held = static_cast<T *>(slot);
        return changed;
    }

    // Replaces the content of a part that is always held: null gives it the
    // content of a new record of its class, anything else as assignOne.
    template<class T>
    static bool assignPart(T *&held, T *incoming, QObject *holder)
    {
        if (incoming)
            return assignOne(held, incoming, holder);
        const T defaults;
        const bool changed = !held->compare(&defaults);
        held->copyFrom(defaults);
        return changed;
    }

    // Puts a copy of `record` under `key`; null removes the key. The caller
    // keeps `record`.
    template<class T>
    static bool putCopy(QMap<QString, T *> &held, const QString &key, const T *record,
                        QObject *holder)
    {
        QMap<QString, record_t *> map = up(held);
        const bool changed = put(map, key, const_cast<T *>(record), holder, false);
        held = down<T>(map);
        return changed;
    }

    // Puts `record` itself under `key` when it may be taken over (see
    // above), else a copy; null removes the key.
    template<class T>
    static bool putAdopt(QMap<QString, T *> &held, const QString &key, T *record,
                         QObject *holder)
    {
        QMap<QString, record_t *> map = up(held);
        const bool changed = put(map, key, record, holder, true);
        held = down<T>(map);
        return changed;
    }

    // A new parentless record of the same class and content; null when the
    // class has no invokable constructor taking the parent.
    static record_t *clone(const record_t &record);

private:
    static bool assign(QMap<QString, record_t *> &held,
                       const QMap<QString, record_t *> &incoming, QObject *holder);
    static bool assignSlot(record_t *&held, record_t *incoming, QObject *holder);
    static bool put(QMap<QString, record_t *> &held, const QString &key, record_t *record,
                    QObject *holder, bool adopt);

    // True when no record appears twice in the map.
    template<class T>
    static bool distinct(const QMap<QString, T *> &map)
    {
        QVarLengthArray<const T *, 64> records;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value())
                records.append(it.value());
        }
        std::sort(records.begin(), records.end(), std::less<const T *>());
        return std::adjacent_find(records.begin(), records.end()) == records.end();
    }

    template<class T>
    static QMap<QString, record_t *> up(const QMap<QString, T *> &map)
    {
        QMap<QString, record_t *> out;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }
    template<class T>
    static QMap<QString, T *> down(const QMap<QString, record_t *> &map)
    {
        QMap<QString, T *> out;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out.insert(it.key(), static_cast<T *>(it.value()));
        return out;
    }
};

} // namespace utility
} // namespace database
