#pragma once

#include "utility/record_t.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QThread>

namespace database {
namespace realtime {
namespace objects {

// Base of the live records: the realtime records and tables and the
// presence-simulation records. Status changes are applied in place on the
// owner's thread; readers on any thread meet consistent values.
//
// Threads: one writer, the thread the record lives in (apply, setters,
// setProperty, fromJson). Getters, getObjects/list, toJson, compare and
// copies may run on any thread at the same time; each record guards its
// own fields with an internal lock.
//
// Ownership: nested records and map/list entries are children of their
// holder. A setter given a parentless record of the holder's thread takes
// it over; a record with a parent (or of another thread) is copied and left
// to its owner. An entry that disappears from a map or list is handed to
// deleteLater, so a pointer a caller took from getObjects()/list() stays
// valid until the holder's thread runs its event loop again; an entry whose
// key stays is updated in place and keeps its address. Null entries given
// to a setter are dropped.
//
// Requests: a request operation emits onRequest with a path relative to the
// record and the payload. Holders forward the requests of their entries with
// the entry's path in front ("<key>/…", "user/<key>/…", "interfaces/<n>/…"),
// synchronously in the caller's thread, so a table's onRequest carries the
// path below the table (e.g. rt_notify_t: "user/5/read").
class rt_record_t : public utility::record_t
{
    Q_OBJECT

public:
    enum ApplyStatus {
        ApplyOk = 0,   // applied (possibly nothing changed)
        ApplyNotExist, // the path names an entry that does not exist
        ApplyBadValue, // the value does not fit; nothing changed
        ApplyBadPath   // the path names no field of this record
    };
    Q_ENUM(ApplyStatus)

    explicit rt_record_t(QObject *parent = nullptr);
    ~rt_record_t() override;

    // Applies a status value at a path below this record, in place.
    //
    // path: segments below this record: field names, and map keys / list
    //   indexes after the name of a map / list ({"mqtt_devices", "u1",
    //   "enabled"}). A segment that names no field is a key of the map
    //   "objects_list", or of the only record map, or of a plain map that is
    //   the only field (rt_items_t: {"5"} = {"objects_list", "5"}). An empty
    //   path is the whole record.
    // value: for a record (or an existing map entry), an object whose
    //   members replace the named fields; missing members keep their values,
    //   an object for a nested record merges into it the same way, a map or
    //   list given whole replaces it (missing keys removed, the others
    //   updated in place with the given content). A new map entry is made
    //   from the object; null removes an entry; null clears a whole map or
    //   list; a field takes its JSON value, and a path into a field holding
    //   JSON sets the object member (null: removes it) or array item there.
    // changed: receives what changed, as paths below this record: the path
    //   itself for a field or a map entry; for a record or a whole map, the
    //   changed fields, map entries and list items below it. A class with
    //   Q_CLASSINFO("rt_default_map", name) leaves that map's name out
    //   (rt_items_t: "5"; rt_notify_t: "user/5"). Empty when the value
    //   equals what was stored.
    // Missing intermediate entries are an ApplyNotExist, unless the holder's
    // class creates them (Q_CLASSINFO "rt_create_missing"); an entry whose
    // class has Q_CLASSINFO "rt_prune_empty" is removed when a removal
    // leaves its default map empty. A value with a record (at any depth)
    // that names none of its fields is an ApplyBadValue. On any failure
    // nothing changes.
    ApplyStatus apply(const QStringList &path, const QJsonValue &value,
                      QStringList *changed = nullptr, QString *error = nullptr);

    // apply({}, value), the whole record; *changed tells whether apply would
    // report any change, found without listing them.
    ApplyStatus applyWhole(const QJsonValue &value, bool *changed, QString *error = nullptr);

    // "a/b" for {"a", "b"}, leaving out empty parts.
    static QString joinPath(const QString &head, const QString &tail);

signals:
    // A request operation of this record or of one of its entries.
    void onRequest(const QString &path, const QJsonValue &payload);

protected:
    template<class T>
    T get(const T &field) const
    {
        QMutexLocker locker(&m_lock);
        return field;
    }

    // True when the value changed.
    template<class T>
    bool set(T &field, const T &value)
    {
        QMutexLocker locker(&m_lock);
        if (field == value)
            return false;
        field = value;
        return true;
    }

    void request(const QString &path, const QJsonValue &payload);

    // Forwards the child's requests under prefix.
    void forward(rt_record_t *child, const QString &prefix);
    // The same under prefix + key (the key of a map entry).
    void hold(rt_record_t *child, const QString &prefix, const QString &key);

    // Setter of a nested record that is always present: takes the content
    // of incoming (defaults for null).
    template<class T>
    void assignRecord(T *own, T *incoming)
    {
        if (incoming == own)
            return;
        if (!incoming) {
            const T defaults;
            own->copyFrom(defaults);
            return;
        }
        own->copyFrom(*incoming);
        dispose(incoming);
    }

    // Setter of a record map: existing keys are updated in place, new keys
    // taken over or copied, missing keys released. Requests of an entry are
    // forwarded as requestPrefix + key. Both maps are walked side by side in
    // key order; when every entry is taken over as given (a map filled from
    // empty), the new map shares the incoming one.
    template<class T>
    void assignMap(QMap<QString, T *> &own, const QMap<QString, T *> &incoming,
                   const QString &requestPrefix)
    {
        QMap<QString, T *> next = incoming;
        // Until an entry differs from the incoming one, `next` is `incoming`;
        // from then on it is built in key order.
        bool sharing = true;
        const auto keep = [&](typename QMap<QString, T *>::const_iterator at, T *entry) {
            if (sharing && entry && entry == at.value())
                return;
            if (sharing) {
                sharing = false;
                next.clear();
                for (auto before = incoming.cbegin(); before != at; ++before) {
                    if (before.value())
                        next.insert(next.cend(), before.key(), before.value());
                }
            }
            if (entry)
                next.insert(next.cend(), at.key(), entry);
        };
        QList<T *> gone;
        auto mine = own.cbegin();
        for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
            while (mine != own.cend() && mine.key() < it.key()) {
                gone.append(mine.value());
                ++mine;
            }
            T *current = nullptr;
            if (mine != own.cend() && !(it.key() < mine.key())) {
                current = mine.value();
                ++mine;
            }
            T *in = it.value();
            if (!in) {
                if (current)
                    gone.append(current);
                keep(it, nullptr);
            } else if (current == in) {
                keep(it, current);
            } else if (current) {
                current->copyFrom(*in);
                dispose(in);
                keep(it, current);
            } else {
                T *entry = take(in);
                hold(entry, requestPrefix, it.key());
                keep(it, entry);
            }
        }
        for (; mine != own.cend(); ++mine)
            gone.append(mine.value());
        {
            QMutexLocker locker(&m_lock);
            own = next;
        }
        for (T *entry : qAsConst(gone))
            release(entry);
    }

    // Setter of a record list, matched by position. Requests of an entry
    // are forwarded as name + "/" + its index at the time of the request.
    template<class T>
    void assignList(QList<T *> &own, const QList<T *> &incoming, const QString &name)
    {
        QList<T *> next;
        for (T *in : incoming) {
            if (!in)
                continue;
            T *current = next.size() < own.size() ? own.at(next.size()) : nullptr;
            if (current == in) {
                next.append(current);
            } else if (current) {
                current->copyFrom(*in);
                dispose(in);
                next.append(current);
            } else {
                T *entry = take(in);
                const QList<T *> *list = &own;
                connect(entry, &rt_record_t::onRequest, this,
                        [this, entry, list, name](const QString &path, const QJsonValue &payload) {
                            int index;
                            {
                                QMutexLocker locker(&m_lock);
                                index = list->indexOf(entry);
                            }
                            forwardIndexed(name, index, path, payload);
                        },
                        Qt::DirectConnection);
                next.append(entry);
            }
        }
        QList<T *> gone;
        for (int i = next.size(); i < own.size(); ++i)
            gone.append(own.at(i));
        {
            QMutexLocker locker(&m_lock);
            own = next;
        }
        for (T *entry : qAsConst(gone))
            release(entry);
    }

    template<class T>
    T *find(const QMap<QString, T *> &map, const QString &key) const
    {
        QMutexLocker locker(&m_lock);
        return map.value(key, nullptr);
    }

    template<class T>
    T *find(const QList<T *> &list, int index) const
    {
        QMutexLocker locker(&m_lock);
        return index >= 0 && index < list.size() ? list.at(index) : nullptr;
    }

private:
    mutable QMutex m_lock;
    // The record that forwards this one's requests, under m_prefix +
    // m_key; guarded by m_lock. A pointer rather than a connection: tables
    // hold thousands of entries.
    rt_record_t *m_holder = nullptr;
    QString m_prefix;
    QString m_key;

    // A parentless record of this thread becomes a child; anything else is
    // copied into a new child.
    template<class T>
    T *take(T *incoming)
    {
        if (!incoming->parent() && incoming->thread() == thread()) {
            incoming->setParent(this);
            return incoming;
        }
        T *copy = new T(this);
        copy->copyFrom(*incoming);
        dispose(incoming);
        return copy;
    }

    // Frees an incoming record whose content was taken, when nobody owns it.
    void dispose(QObject *incoming);
    // Stops an entry's requests and deletes it later.
    void release(rt_record_t *entry);
    void forwardIndexed(const QString &name, int index, const QString &path,
                        const QJsonValue &payload);
    // Emits onRequest here and on the holders above.
    void send(const QString &path, const QJsonValue &payload);
};

} // namespace objects
} // namespace realtime
} // namespace database
