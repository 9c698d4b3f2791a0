#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// Smart-button settings: the item on which the panel receives the button
// number, the LED item and colour ("RR;GG;BB") and how long the panel
// waits for a press while recording (seconds).
class ps_smartbutton_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(int timeout READ getTimeout WRITE setTimeout)
    Q_PROPERTY(QString id_item_listen_index READ getIdItemListenIndex WRITE setIdItemListenIndex)
    Q_PROPERTY(QString id_item_rgb READ getIdItemRGB WRITE setIdItemRGB)
    Q_PROPERTY(QString value_item_rgb READ getValueItemRGB WRITE setValueItemRGB)

public:
    Q_INVOKABLE explicit ps_smartbutton_t(QObject *parent = nullptr);
    ps_smartbutton_t(const ps_smartbutton_t &other);

    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    Q_INVOKABLE int getTimeout() const { return m_timeout; }
    Q_INVOKABLE QString getIdItemListenIndex() const { return m_id_item_listen_index; }
    Q_INVOKABLE QString getIdItemRGB() const { return m_id_item_rgb; }
    Q_INVOKABLE QString getValueItemRGB() const { return m_value_item_rgb; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setTimeout(int seconds) { m_timeout = seconds; }
    void setIdItemListenIndex(const QString &itemKey) { m_id_item_listen_index = itemKey; }
    void setIdItemRGB(const QString &itemKey) { m_id_item_rgb = itemKey; }
    void setValueItemRGB(const QString &value) { m_value_item_rgb = value; }

    // True when the value changed.
    Q_INVOKABLE bool update_enabled(bool enabled, bool silent = false);
    Q_INVOKABLE bool update_id_item_listen_index(const QString &itemKey, bool silent = false);
    Q_INVOKABLE bool update_id_item_rgb(const QString &itemKey, bool silent = false);
    Q_INVOKABLE bool update_value_rgb(const QString &value, bool silent = false);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

private:
    bool updateText(QString &field, const QString &value, const char *name, bool silent);

    bool m_enabled = false;
    int m_timeout = 60;
    QString m_id_item_listen_index;
    QString m_id_item_rgb;
    QString m_value_item_rgb = QStringLiteral("FF;FF;FF");
};

} // namespace dbs
} // namespace persistent
} // namespace database
