#pragma once

#include "realtime/objects/rt_object_item_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QMap>

namespace database {
namespace realtime {
namespace dbs {

// Realtime values of the datapoints, by item key.
class rt_items_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_CLASSINFO("rt_default_map", "objects_list")
    Q_PROPERTY(QMap<QString, database::realtime::objects::rt_object_item_t *> objects_list
                   READ getObjects WRITE setObjects_list)

public:
    Q_INVOKABLE explicit rt_items_t(QObject *parent = nullptr);
    rt_items_t(const rt_items_t &other);

    Q_INVOKABLE QMap<QString, objects::rt_object_item_t *> getObjects() const;
    void setObjects_list(const QMap<QString, objects::rt_object_item_t *> &value);

    // The record of a key, or null.
    Q_INVOKABLE objects::rt_object_item_t *list(const QString &key) const;

private:
    QMap<QString, objects::rt_object_item_t *> m_objects_list;
};

} // namespace dbs
} // namespace realtime
} // namespace database
