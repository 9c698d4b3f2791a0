#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

class PresSimActionModel;

namespace database {
namespace persistent {
namespace dbs {
class ps_presencesimulation_t;
}
} // namespace persistent
namespace realtime {
namespace dbs {
class rt_presencesimulation_t;
}
} // namespace realtime
namespace presencesimulation {
class psi_data_t;
}
} // namespace database

// The presence simulation as the pages see it: the settings, the running
// simulation's realtime object and the model's own copy of the recorded
// week, with a chosen weekday and hour whose actions `actions` lists.
// No rows of its own. The database manager feeds it; changes go to the
// panel through the manager's requests.
class PresSimModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(database::realtime::dbs::rt_presencesimulation_t *rt_actions READ getRt_actions WRITE setRt_actions NOTIFY rt_actionsChanged)
    Q_PROPERTY(database::presencesimulation::psi_data_t *psidata READ getPsidata WRITE setPsidata NOTIFY psidataChanged)
    Q_PROPERTY(database::persistent::dbs::ps_presencesimulation_t *pref READ getPref WRITE setPref NOTIFY prefChanged)
    Q_PROPERTY(QStringList weekdays READ getWeekdays NOTIFY weekdaysChanged)
    Q_PROPERTY(QStringList hours READ getHours NOTIFY hoursChanged)
    Q_PROPERTY(PresSimActionModel *actions READ getActions NOTIFY actionsChanged)

public:
    enum Roles {
        ROLE_WEEKDAYS = Qt::UserRole + 1, // 257
        ROLE_CUR_WEEKDAY,
        ROLE_CUR_WEEKDAY_HOURS,
        ROLE_CUR_HOUR,
        ROLE_ACTIONS
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit PresSimModel(QObject *parent = nullptr);
    ~PresSimModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    database::realtime::dbs::rt_presencesimulation_t *getRt_actions() const { return rt_actions; }
    // Takes the realtime object (the previous one goes).
    void setRt_actions(database::realtime::dbs::rt_presencesimulation_t *value);
    database::presencesimulation::psi_data_t *getPsidata() const { return psidata; }
    // Adopts the data (the previous copy goes; null holds none) and drops a
    // chosen weekday or hour it no longer holds.
    void setPsidata(database::presencesimulation::psi_data_t *value);
    database::persistent::dbs::ps_presencesimulation_t *getPref() const { return pref; }
    // Copies the settings into the held object, which stays the same.
    void setPref(database::persistent::dbs::ps_presencesimulation_t *src);

    // Weekday keys "1".."7" and the hour keys of the chosen weekday, in
    // number order.
    QStringList getWeekdays() const;
    QStringList getHours() const;
    // The actions of the chosen hour, refreshed.
    PresSimActionModel *getActions();

    // 0 stopped (or no settings), 1 playing, 2 recording.
    Q_INVOKABLE int getStatusEnum() const;
    Q_INVOKABLE void setCurrentWeekday(int day);
    Q_INVOKABLE int getCurrentWeekday() const { return currentWeekday; }
    Q_INVOKABLE void setCurrentHour(int hour);
    Q_INVOKABLE int getCurrentHour() const { return currentHour; }
    // A new settings object (the model's, program-owned) copied from psi;
    // pages change it, send it and free it with DbMan::deletePointer.
    Q_INVOKABLE database::persistent::dbs::ps_presencesimulation_t *
    createPsiFrom(database::persistent::dbs::ps_presencesimulation_t *psi);

    // Number order of weekday and hour keys; text that is no number never
    // moves before another key.
    static QStringList sortedKeys(QStringList keys);

signals:
    void rt_actionsChanged(database::realtime::dbs::rt_presencesimulation_t *rt_actions);
    void psidataChanged(database::presencesimulation::psi_data_t *psidata);
    void prefChanged(database::persistent::dbs::ps_presencesimulation_t *pref);
    void weekdaysChanged(QStringList weekdays);
    void hoursChanged(QStringList hours);
    void actionsChanged(PresSimActionModel *actions);
    void currentHourChanged(int hour);
    void currentWeekdayChanged(int day);

private:
    void refreshActions();

    database::realtime::dbs::rt_presencesimulation_t *rt_actions = nullptr;
    database::presencesimulation::psi_data_t *psidata = nullptr;
    database::persistent::dbs::ps_presencesimulation_t *pref = nullptr;
    PresSimActionModel *actions = nullptr;
    int currentWeekday = -1;
    int currentHour = -1;
};
