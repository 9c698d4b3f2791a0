#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// Presence-simulation settings: the state ("rec", "play" or "stop") and the
// item that mirrors it on the bus.
class ps_presencesimulation_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString state READ getState WRITE setState NOTIFY updated)
    Q_PROPERTY(QString idItem READ getIdItem WRITE setIdItem NOTIFY updated)

public:
    Q_INVOKABLE explicit ps_presencesimulation_t(QObject *parent = nullptr);
    ps_presencesimulation_t(const ps_presencesimulation_t &other);

    Q_INVOKABLE QString getState() const { return m_state; }
    // Key of the synchronisation item, "" when none.
    Q_INVOKABLE QString getIdItem() const { return m_idItem; }

    void setState(const QString &state) { m_state = state; }
    void setIdItem(const QString &itemKey) { m_idItem = itemKey; }

    // True when the value changed.
    Q_INVOKABLE bool update_id_item(const QString &itemKey, bool silent = false);
    // Takes every field of `source` (null: nothing). True when one changed.
    Q_INVOKABLE bool update(database::persistent::dbs::ps_presencesimulation_t *source,
                            bool silent = false);

signals:
    // Emitted by the update operations after a change, unless called silent.
    void updated(const QString &field);

private:
    QString m_state = QStringLiteral("stop");
    QString m_idItem;
};

} // namespace dbs
} // namespace persistent
} // namespace database
