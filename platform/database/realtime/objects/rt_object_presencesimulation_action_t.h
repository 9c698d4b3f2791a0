#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace objects {

// An action of the running presence simulation: the item, the value
// it gets and when (ISO 8601 text).
class rt_object_presencesimulation_action_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString item READ getItem WRITE setItem)
    Q_PROPERTY(QString value READ getValue WRITE setValue)
    Q_PROPERTY(QString datetime READ getDatetime WRITE setDatetime)

public:
    Q_INVOKABLE explicit rt_object_presencesimulation_action_t(QObject *parent = nullptr);
    rt_object_presencesimulation_action_t(const rt_object_presencesimulation_action_t &other);

    Q_INVOKABLE QString getItem() const;
    void setItem(const QString &value);
    Q_INVOKABLE QString getValue() const;
    void setValue(const QString &value);
    Q_INVOKABLE QString getDatetime() const;
    void setDatetime(const QString &value);

private:
    QString m_item;
    QString m_value;
    QString m_datetime;
};

} // namespace objects
} // namespace realtime
} // namespace database
