/*
 * Settles who owns a record when it enters, leaves or changes place in a holder, with the holder
 * as QObject parent. The templates in the header convert typed maps to record_t maps and call
 * assign, assignSlot or put. These compare by class and content, then keep, refill, take over or
 * clone. Replaced records are deleted only when the holder may dispose of them.
 */
#include "utility/record_owner_t.h"

#include "classlogs.h"

#include <QMetaObject>
#include <QSet>

namespace database {
namespace utility {

namespace {

// Qt has one meta-object per class, so a derived class does not match its base.
bool sameClass(const record_t *a, const record_t *b)
{
    return a->metaObject() == b->metaObject();
}

// Records the holder may delete: its own and those handed over without owner.
bool disposable(const record_t *record, const QObject *holder)
{
    return record->parent() == holder || record->parent() == nullptr;
}

} // namespace

record_t *record_owner_t::clone(const record_t &record)
{
    // The meta-object is virtual, so this builds the record's most derived class.
    QObject *object = record.metaObject()->newInstance(Q_ARG(QObject *, nullptr));
    record_t *copy = qobject_cast<record_t *>(object);
    if (!copy) {
        delete object;
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Cannot copy record of class ")
                       + QString::fromLatin1(record.metaObject()->className()));
        return nullptr;
    }
    copy->copyFrom(record);
    return copy;
}

bool record_owner_t::assign(QMap<QString, record_t *> &held,
                            const QMap<QString, record_t *> &incoming, QObject *holder)
{
    // Offered records must not be overwritten: when held {a: R, b: S} receives {a: S, b: R},
    // copying S into R would destroy the content that b still needs. Both are moved as they are
    // instead.
    QSet<record_t *> offered;
    for (record_t *record : incoming) {
        if (record)
            offered.insert(record);
    }

    bool changed = false;
    QMap<QString, record_t *> result;
    QSet<record_t *> kept;
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
        record_t *in = it.value();
        if (!in)
            continue;
        record_t *old = held.value(it.key());
        record_t *use = nullptr;
        if (old == in && !kept.contains(in)) {
            use = in;
        } else if (old && !kept.contains(old) && !offered.contains(old) && sameClass(old, in)) {
            if (!old->compare(in)) {
                old->copyFrom(*in);
                changed = true;
            }
            use = old;
        } else {
            // A record can sit under one key only. With {a: R, b: R} and nothing held, a takes R
            // and b gets a clone.
            const bool takeable = !kept.contains(in) && disposable(in, holder);
            use = takeable ? in : clone(*in);
            if (!use)
                continue;
            changed = true;
        }
        use->setParent(holder);
        kept.insert(use);
        result.insert(it.key(), use);
    }
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (!result.contains(it.key()))
            changed = true;
    }

    // Deletion waits until all copies are made, since they read from incoming records. The set
    // holds each pointer once, so a record both held and offered is not deleted twice.
    QSet<record_t *> candidates = offered;
    for (record_t *record : qAsConst(held)) {
        if (record)
            candidates.insert(record);
    }
    for (record_t *record : qAsConst(candidates)) {
        if (!kept.contains(record) && disposable(record, holder))
            delete record;
    }
    held = result;
    return changed;
}

bool record_owner_t::assignSlot(record_t *&held, record_t *incoming, QObject *holder)
{
    if (incoming == held) {
        if (held)
            held->setParent(holder);
        return false;
    }
    if (!incoming) {
        if (held && disposable(held, holder))
            delete held;
        held = nullptr;
        return true;
    }
    // The held object stays and takes the content; a disposable incoming one is deleted, so the
    // caller must not use it afterwards.
    if (held && sameClass(held, incoming)) {
        const bool changed = !held->compare(incoming);
        if (changed)
            held->copyFrom(*incoming);
        if (disposable(incoming, holder))
            delete incoming;
        return changed;
    }
    // Cloning before the old record is deleted leaves the slot as it was when no clone can be
    // made.
    record_t *use = disposable(incoming, holder) ? incoming : clone(*incoming);
    if (!use)
        return false;
    use->setParent(holder);
    if (held && disposable(held, holder))
        delete held;
    held = use;
    return true;
}

bool record_owner_t::put(QMap<QString, record_t *> &held, const QString &key, record_t *record,
                         QObject *holder, bool adopt)
{
    if (key.isEmpty())
        return false;
    record_t *old = held.value(key);
    if (!record) {
        if (!held.contains(key))
            return false;
        held.remove(key);
        if (old && disposable(old, holder))
            delete old;
        return true;
    }
    if (record == old)
        return false;

    record_t *use = nullptr;
    // A record already held under another key is not adopted again; its content is copied instead.
    // Without `adopt`, the caller's record is neither reparented nor deleted.
    if (adopt && disposable(record, holder) && !held.values().contains(record)) {
        use = record;
    } else if (old && sameClass(old, record)) {
        const bool changed = !old->compare(record);
        if (changed)
            old->copyFrom(*record);
        return changed;
    } else {
        use = clone(*record);
        if (!use)
            return false;
    }
    use->setParent(holder);
    held.insert(key, use);
    if (old && disposable(old, holder))
        delete old;
    return true;
}

} // namespace utility
} // namespace database
