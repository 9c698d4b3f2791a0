#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// Date and time synchronisation between the panel and the bus: the
// direction (`mode` 0 panel → bus, 1 bus → panel), the time, date and
// date-time items and how often each is sent (minutes, 0 = never; the
// panel sends at most every MAX_MINUTES_TO_WRITE minutes). The record keeps
// what it is given: a value out of range reaches the page and the store,
// which refuse it, instead of being changed without a word.
class ps_drivers_clock_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(int mode READ getMode WRITE setMode)
    Q_PROPERTY(QString id_item_time READ getId_item_time WRITE setId_item_time)
    Q_PROPERTY(QString id_item_date READ getId_item_date WRITE setId_item_date)
    Q_PROPERTY(QString id_item_datetime READ getId_item_datetime WRITE setId_item_datetime)
    Q_PROPERTY(int time_to_write READ getTime_to_write WRITE setTime_to_write)
    Q_PROPERTY(int date_to_write READ getDate_to_write WRITE setDate_to_write)
    Q_PROPERTY(int datetime_to_write READ getDatetime_to_write WRITE setDatetime_to_write)

public:
    static constexpr int MAX_MINUTES_TO_WRITE = 9999;

    Q_INVOKABLE explicit ps_drivers_clock_t(QObject *parent = nullptr);
    ps_drivers_clock_t(const ps_drivers_clock_t &other);

    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    Q_INVOKABLE int getMode() const { return m_mode; }
    Q_INVOKABLE QString getId_item_time() const { return m_id_item_time; }
    Q_INVOKABLE QString getId_item_date() const { return m_id_item_date; }
    Q_INVOKABLE QString getId_item_datetime() const { return m_id_item_datetime; }
    Q_INVOKABLE int getTime_to_write() const { return m_time_to_write; }
    Q_INVOKABLE int getDate_to_write() const { return m_date_to_write; }
    Q_INVOKABLE int getDatetime_to_write() const { return m_datetime_to_write; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setMode(int mode) { m_mode = mode; }
    void setId_item_time(const QString &itemKey) { m_id_item_time = itemKey; }
    void setId_item_date(const QString &itemKey) { m_id_item_date = itemKey; }
    void setId_item_datetime(const QString &itemKey) { m_id_item_datetime = itemKey; }
    void setTime_to_write(int minutes) { m_time_to_write = minutes; }
    void setDate_to_write(int minutes) { m_date_to_write = minutes; }
    void setDatetime_to_write(int minutes) { m_datetime_to_write = minutes; }

    // True when the value changed.
    Q_INVOKABLE bool update_enabled(bool enabled, bool silent = false);
    Q_INVOKABLE bool update_item_time(const QString &itemKey, bool silent = false);
    Q_INVOKABLE bool update_item_date(const QString &itemKey, bool silent = false);
    Q_INVOKABLE bool update_item_datetime(const QString &itemKey, bool silent = false);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

private:
    bool updateText(QString &field, const QString &value, const char *name, bool silent);

    bool m_enabled = false;
    int m_mode = 0;
    QString m_id_item_time;
    QString m_id_item_date;
    QString m_id_item_datetime;
    int m_time_to_write = 0;
    int m_date_to_write = 0;
    int m_datetime_to_write = 0;
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
