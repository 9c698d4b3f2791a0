#pragma once

#include "ActionResolver.h"

#include <QAbstractListModel>
#include <QMap>
#include <QString>

class ElementStore;

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
class ps_object_t;
} // namespace objects
} // namespace persistent
} // namespace database

// The actions of the scheduler task under edit, one row each: the
// functions the task's element offers and the chosen one, the actions of
// that function and the chosen one. Writes go straight into the task's
// action objects; the schedule editor saves the task later. Announces no
// change: the task editor rebinds its list after each write. The pointers
// are set by the application core and are never owned. GUI thread only.
class ActionModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_ACTION_KEY = Qt::UserRole, // 256
        ROLE_ACTION_ID,
        ROLE_ACTION_TYPE,
        ROLE_ACTION_VALUE,
        ROLE_MODEL_TYPE,
        ROLE_MODEL_ARGUMENT,
        ROLE_INDEX_TYPE,
        ROLE_INDEX_ARGUMENT,
        ROLE_FUNCTION_KEY
    };
    Q_ENUM(Roles)

    explicit ActionModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariant rowData(int row, int role);
    Q_INVOKABLE bool setRowData(int row, int role, QVariant value);
    Q_INVOKABLE void resetActionMap();
    Q_INVOKABLE void resetElement();

    const QMap<QString, database::persistent::objects::ps_object_t *> *actionMap = nullptr;
    database::persistent::objects::ps_object_element_t *element = nullptr;
    ElementStore *elementStore = nullptr;

private:
    database::persistent::objects::ps_object_t *actionAt(int row) const;
    QString keyAt(int row) const;
    bool isThermoLogic() const;
    bool isPlainScenario() const;
    bool thermostatExists() const;
    QString functionKeyOf(const database::persistent::objects::ps_object_t *action) const;
    // The index of a value among the actions of a function, by key order.
    static int valueIndex(const QMap<QString, QString> &actions, const QString &value);

    mutable ActionResolver resolver;
};
