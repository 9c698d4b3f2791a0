#pragma once

#include "utility/apply_result_t.h"
#include "utility/object_tree_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace database {
namespace utility {

// A table's map of records as the path hooks of table_t see it.
class record_map_base_t
{
public:
    virtual ~record_map_base_t() = default;

    virtual const QString &name() const = 0;
    virtual QJsonObject toJson() const = 0;
    virtual QList<object_tree_t::held_t> held() const = 0;
    virtual bool applyPath(const QStringList &path, const QJsonValue &value,
                           apply_result_t &result) = 0;
    virtual QJsonValue valueAt(const QStringList &path, bool *found) const = 0;
    virtual bool assign(const QVariant &value, apply_result_t &result) = 0;
};

} // namespace utility
} // namespace database
