#pragma once

#include "definition/type_smartbutton_state_t.h"
#include "realtime/objects/rt_record_t.h"

#include <QString>

namespace database {
namespace realtime {
namespace dbs {

// State of the smart button and the scenario it is recording.
class rt_smartbutton_t : public objects::rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString state READ getStateText WRITE setState)
    Q_PROPERTY(QString rec_scena READ getRecScena WRITE setRec_scena)

public:
    Q_INVOKABLE explicit rt_smartbutton_t(QObject *parent = nullptr);
    rt_smartbutton_t(const rt_smartbutton_t &other);

    // state holds the text of a type_smartbutton_state_t.
    QString getStateText() const;
    Q_INVOKABLE database::definition::type_smartbutton_state_t getState() const;
    void setState(const QString &value);
    Q_INVOKABLE QString getRecScena() const;
    void setRec_scena(const QString &value);

    Q_INVOKABLE void requestSetStop();
    // Starts recording (or another state) for a scenario.
    Q_INVOKABLE void requestSetRecIndexScena(database::definition::type_smartbutton_state_t state, const QString &scenarioKey);

private:
    QString m_state = QStringLiteral("stop");
    QString m_rec_scena;
};

} // namespace dbs
} // namespace realtime
} // namespace database
