#pragma once

#include "utility/apply_result_t.h"
#include "utility/object_tree_t.h"
#include "utility/record_map_base_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QRecursiveMutex>
#include <QStringList>

namespace database {
namespace utility {

// Base of the library's tables. A table belongs to a data object whose lock
// it shares (its own lock while it stands alone); readers take that lock,
// and so does the part while it applies a change. The record maps a table
// adds are addressed by their names (a key alone addresses the map named
// "objects_list"); everything else goes by the generic rules of
// object_tree_t.
class table_t : public QObject
{
    Q_OBJECT

public:
    explicit table_t(QObject *parent = nullptr);
    ~table_t() override;

    QRecursiveMutex *lock() const;
    // Set by the owning data object before the table is used.
    void setLock(QRecursiveMutex *lock);

    // The table's JSON form (its stored properties).
    virtual QJsonObject toJson() const;

    // Path hooks, relative to the table.
    virtual bool applyPath(const QStringList &path, const QJsonValue &value,
                           apply_result_t &result);
    virtual QJsonValue valueAt(const QStringList &path, bool *found) const;
    virtual QList<object_tree_t::held_t> heldObjects() const;

protected:
    // For loading the whole data: counts the keys of `json` that are no
    // section of `empty` (the data's empty JSON form) ...
    static void countUnknownSections(const QJsonObject &json, const QJsonObject &empty,
                                     apply_result_t &result);
    // ... and gives the value a section takes: its empty value with the
    // given members laid over. False, and counted, when the given member is
    // neither an object nor missing.
    static bool sectionValue(const QJsonObject &json, const QJsonObject &empty,
                             const QString &section, QJsonValue *next, apply_result_t &result);

    void addMap(record_map_base_t *map);
    // Property accessors of a record map.
    QVariant mapValue(const record_map_base_t &map) const;
    void setMapValue(record_map_base_t &map, const QVariant &value);

    // Sends a request about a path below this table.
    bool sendRequest(const QString &path, const QJsonValue &payload) const;
    // JSON form of a record passed to a request (null for none); taken under
    // the lock, since callers may pass the table's own records.
    QJsonValue requestJson(const QObject *record) const;

private:
    record_map_base_t *mapNamed(const QString &name) const;

    mutable QRecursiveMutex m_ownLock;
    QList<record_map_base_t *> m_maps;
    QRecursiveMutex *m_lock = &m_ownLock;
};

} // namespace utility
} // namespace database
