#pragma once

#include "DatabaseLink.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

class ActionModel;
class CronTab;
class PanoramaModel;
class SchedulerModel;
class TaskModel;

namespace database {
namespace persistent {
namespace objects {
class ps_object_astro_t;
class ps_object_cron_t;
class ps_object_element_t;
class ps_object_scheduler_t;
class ps_object_t;
} // namespace objects
} // namespace persistent
} // namespace database

// The panel's time schedules for the interface: the scheduler list, the
// cron pattern reader, the requests that send a whole scheduler, and the
// editing operations the schedule pages apply to a scheduler copy (tasks,
// kinds, validity, actions, weekday lists), which send nothing themselves;
// and the panorama, task and action models of the schedule editors.
// Linked to NetMan's database through DatabaseLink; GUI thread only.
class SchedulerStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CronTab *cronTab READ getCronTab NOTIFY cronTabChanged)
    Q_PROPERTY(PanoramaModel *panoramaModel READ getPanoramaModel CONSTANT)
    Q_PROPERTY(SchedulerModel *model READ getModel NOTIFY modelChanged)
    Q_PROPERTY(TaskModel *taskModel READ getTaskModel CONSTANT)
    Q_PROPERTY(ActionModel *actionModel READ getActionModel CONSTANT)

public:
    // Task kinds.
    enum TaskType {
        TT_CRON = 0,
        TT_ASTRO = 1
    };
    Q_ENUM(TaskType)

    Q_INVOKABLE explicit SchedulerStore(QObject *parent = nullptr);
    ~SchedulerStore() override;

    CronTab *getCronTab() const { return cronTab; }
    SchedulerModel *getModel() const { return model; }
    PanoramaModel *getPanoramaModel() const { return panoramaModel; }
    TaskModel *getTaskModel() const { return taskModel; }
    ActionModel *getActionModel() const { return actionModel; }

    void connectDatabase();
    void disconnectDatabase();
    void reconnectDatabase();

    Q_INVOKABLE int getSchedulersCount() const;
    Q_INVOKABLE int getSchedulersComamndCount() const;
    Q_INVOKABLE void setValidityForAllTasks(database::persistent::objects::ps_object_scheduler_t *scheduler,
                                            int beginDay, int beginMonth, int endDay, int endMonth);
    // The validity of the first cron task (else the first astronomical
    // one) as "DD/MM DD/MM"; false when it cannot be read. Outputs may be
    // null.
    bool getValidity(database::persistent::objects::ps_object_scheduler_t *scheduler, int *beginDay,
                     int *beginMonth, int *endDay, int *endMonth) const;
    Q_INVOKABLE int getValidityBeginDay(database::persistent::objects::ps_object_scheduler_t *scheduler) const;
    Q_INVOKABLE int getValidityBeginMonth(database::persistent::objects::ps_object_scheduler_t *scheduler) const;
    Q_INVOKABLE int getValidityEndDay(database::persistent::objects::ps_object_scheduler_t *scheduler) const;
    Q_INVOKABLE int getValidityEndMonth(database::persistent::objects::ps_object_scheduler_t *scheduler) const;
    Q_INVOKABLE void removeTaskFromScheduler(database::persistent::objects::ps_object_scheduler_t *scheduler,
                                             QString taskKey, int taskType);
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *createAstroNew(bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *createAstroNew();
    // Null for a null source.
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *
    createAstroCopy(database::persistent::objects::ps_object_astro_t *src, bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *
    createAstroCopy(database::persistent::objects::ps_object_astro_t *src);
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *
    createAstroCopyFromCron(database::persistent::objects::ps_object_cron_t *src, bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *
    createAstroCopyFromCron(database::persistent::objects::ps_object_cron_t *src);
    Q_INVOKABLE void addNewActionToTask(database::persistent::objects::ps_object_astro_t *task,
                                        database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE QString generateWeekdayListStr(bool mo, bool tu, bool we, bool th, bool fr, bool sa, bool su) const;
    Q_INVOKABLE void saveTask(database::persistent::objects::ps_object_scheduler_t *scheduler,
                              database::persistent::objects::ps_object_astro_t *task, QString taskKey, bool addNew,
                              int taskTypePreEdit, int taskTypePostEdit);
    Q_INVOKABLE int strToInt(QString str, int defaultVal) const;
    Q_INVOKABLE int strToIntYear(QString str) const;
    // The scheduler's own task (not a copy); null for a null scheduler.
    Q_INVOKABLE database::persistent::objects::ps_object_cron_t *
    getCron(database::persistent::objects::ps_object_scheduler_t *scheduler, QString key, bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_cron_t *
    getCron(database::persistent::objects::ps_object_scheduler_t *scheduler, QString key);
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *
    getAstro(database::persistent::objects::ps_object_scheduler_t *scheduler, QString key, bool own_cpp);
    Q_INVOKABLE database::persistent::objects::ps_object_astro_t *
    getAstro(database::persistent::objects::ps_object_scheduler_t *scheduler, QString key);
    Q_INVOKABLE bool changesAvailable(database::persistent::objects::ps_object_scheduler_t *scheduler,
                                      QString key) const;

    // Largest numeric key of a kind plus one ("1" for none); empty for a
    // null scheduler or another kind.
    static QString getNextTaskKey(const database::persistent::objects::ps_object_scheduler_t *scheduler, int taskType);
    static QString getNextActionKey(const database::persistent::objects::ps_object_astro_t *task);
    // A new map of parentless copies of the actions; the task constructor
    // that receives it takes it over.
    static QMap<QString, database::persistent::objects::ps_object_t *> *
    copyActionMap(const QMap<QString, database::persistent::objects::ps_object_t *> &actions);
    // A parentless cron task with the astronomical task's fields and copies
    // of its actions; the caller owns it.
    static database::persistent::objects::ps_object_cron_t *
    createCronCopyFromAstro(const database::persistent::objects::ps_object_astro_t *src);

signals:
    void modelChanged(SchedulerModel *model);
    void cronTabChanged(CronTab *cronTab);

public slots:
    // Each request answers whether it was sent: false for a null
    // scheduler, without a database, or while the panel is not online.
    // Key from the model; nothing for a null scheduler.
    bool request_add_scheduler(database::persistent::objects::ps_object_scheduler_t *ps_object_scheduler);
    // Changes a scheduler the table holds; a key that names none is refused
    // (logged), so an edit of a scheduler that is gone never makes it again.
    bool request_set_scheduler(QString _key, database::persistent::objects::ps_object_scheduler_t *ps_object_scheduler);
    bool request_remove_scheduler(QString _key);
    void onPersistentChangeSchedulers(QJsonObject _packet);
    void onPersistentChangeSchedulersEnabled(QJsonObject _packet);
    void onPersistentChangeScheduler(QJsonObject _packet, QString _key);
    void onRealtimeChangeSchedulers(QJsonObject _packet);
    void onRealtimeChangeScheduler(QJsonObject _packet, QString _key);

private:
    bool send(const QString &request, const QString &key,
              database::persistent::objects::ps_object_scheduler_t *scheduler);

    CronTab *cronTab = nullptr;
    PanoramaModel *panoramaModel = nullptr;
    SchedulerModel *model = nullptr;
    TaskModel *taskModel = nullptr;
    ActionModel *actionModel = nullptr;
    DatabaseLink link;
};
