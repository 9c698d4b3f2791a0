#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// Realtime value of a datapoint; values are always text.
class rt_object_item_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString value READ getValue WRITE setValue)

public:
    Q_INVOKABLE explicit rt_object_item_t(QObject *parent = nullptr);
    rt_object_item_t(const rt_object_item_t &other);

    Q_INVOKABLE QString getValue() const;
    void setValue(const QString &value);

private:
    QString m_value;
};

} // namespace objects
} // namespace realtime
} // namespace database
