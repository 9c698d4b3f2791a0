#pragma once

#include <QAbstractListModel>
#include <QString>

class ElementStore;

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
class ps_object_scheduler_t;
class ps_object_task_t;
} // namespace objects
} // namespace persistent
} // namespace database

// The tasks of one scheduler for the schedule editor: its cron tasks, then
// its astronomical tasks, each in key order, with the trigger, repetition
// and action texts of a row. Reads the scheduler at every call and keeps
// nothing; the page rebinds its view after a change, as the model
// announces none. The three pointers are set by the application core and
// are never owned.
class TaskModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum TaskType {
        TT_CRON = 0,
        TT_ASTRO = 1
    };
    Q_ENUM(TaskType)

    enum Roles {
        ROLE_LABEL_TRIGGER = Qt::UserRole, // 256
        ROLE_LABEL_REPETITION,
        ROLE_LABEL_ACTION,
        ROLE_TASK_KEY,
        ROLE_TASK_TYPE,
        ROLE_TASK_PATTERN,
        ROLE_TASK_OFFSET,
        ROLE_TASK_TWILIGHT_TYPE
    };
    Q_ENUM(Roles)

    explicit TaskModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariant rowData(int row, int role) const;
    Q_INVOKABLE void cleanup_data();

    // "hh:mm" of a cron task; "<event> +hh:mm" of an astronomical one.
    static QString cronTrigger(const database::persistent::objects::ps_object_task_t *task);
    static QString astroTrigger(const QString &type, int offset);
    // The action texts of a task joined by ", ", empty without element or
    // store.
    static QString actionText(const database::persistent::objects::ps_object_task_t *task,
                              database::persistent::objects::ps_object_element_t *element, ElementStore *store);

    database::persistent::objects::ps_object_scheduler_t *scheduler = nullptr;
    database::persistent::objects::ps_object_element_t *element = nullptr;
    ElementStore *elementStore = nullptr;

private:
    const QString sunrise_str = QStringLiteral("sunrise");
    const QString sunset_str = QStringLiteral("sunset");
};
