#pragma once

#include "persistent/objects/ps_object_t.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>

class DbMan;
class Scenario;
class ScenarioAction;

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
class ps_object_scenary_t;
} // namespace objects
} // namespace persistent
} // namespace database

// The steps of one scenario under edit, one ScenarioAction a row. Loads them
// from the scenario record and again whenever the record's steps change;
// the editor adds, retargets, changes and removes steps here, and Scenario
// rebuilds the record from them on save. Steps the editor does not show
// (rule steps) are kept aside as stored, so a save keeps them. Step objects
// are released with deferred deletion, so a view holding one never sees it
// vanish under it. GUI thread only.
class ScenarioActionsList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_SCENARIO_STEP_DELAY = Qt::UserRole + 1, // 257
        ROLE_SCENARIO_STEP_ENABLED,
        ROLE_SCENARIO_STEP_ID,
        ROLE_SCENARIO_STEP_ID_INDEX,
        ROLE_SCENARIO_STEP_ORDER,
        ROLE_SCENARIO_STEP_TYPE,
        ROLE_SCENARIO_STEP_VALUE,
        ROLE_SCENARIO_STEP_ARGS,
        ROLE_SCENARIO_STEP_VALUE_INDEX,
        ROLE_SCENARIO_STEP_PARENT_NAME,
        ROLE_SCENARIO_STEP_PARENT_ROOM,
        ROLE_SCENARIO_STEP_PARENT_ICON,
        ROLE_SCENARIO_STEP_FUNCTIONS,
        ROLE_SCENARIO_STEP_SUB_FUNCTIONS,
        ROLE_SCENARIO_STEP_PARENT_PERMISSION,
        ROLE_SCENARIO_STEP_PARENT_VISIBLE,
        ROLE_SCENARIO_STEP_PARENT_ROOM_PERMISSION // 273
    };
    Q_ENUM(Roles)

    explicit ScenarioActionsList(QObject *parent = nullptr);
    ScenarioActionsList(DbMan *dbman, Scenario *scenario);
    ~ScenarioActionsList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refresh();
    Q_INVOKABLE ScenarioAction *getStepAtIndex(int index);
    Q_INVOKABLE void removeStepAtIndex(int index);
    Q_INVOKABLE ScenarioAction *addStepFromElement(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE ScenarioAction *addStepFromScenaryKey(QString key);
    Q_INVOKABLE ScenarioAction *addStepFromRuleKey(QString key);
    Q_INVOKABLE ScenarioAction *addStepFromNotificationKey(QString key);
    Q_INVOKABLE ScenarioAction *addStepFromThermoLogicKey(QString key);
    Q_INVOKABLE void updateStepAtIndex(int index, QString type, QString id);
    Q_INVOKABLE void changeFunctionSelection(int index, QString functionKey);
    Q_INVOKABLE void setFunctionValue(int index, QString value);
    // False, and nothing changed, for a colour value that misses a part the
    // step's colour function needs.
    Q_INVOKABLE bool setFunctionValueByValue(int index, QString value);
    Q_INVOKABLE void setOrderValue(int index, int order);
    // The first row whose colour value misses a part; -1 when none.
    Q_INVOKABLE int firstIncompleteColourRow() const;

    // Replaces every row with the steps of the map.
    void loadSteps(const database::persistent::objects::ps_objects_map &steps);
    // Follows another record of the same scenario (the store replaces its
    // records on every change) and loads its steps.
    void attachRecord(database::persistent::objects::ps_object_scenary_t *record);
    QString nextStepId() const;
    int nextOrder() const;
    QList<ScenarioAction *> getStepList() const { return steps; }
    // The stored steps the editor does not show, by step id.
    database::persistent::objects::ps_objects_map getKeptSteps() const;

    // Whether a value is a whole colour for a function: three (with white
    // four) hexadecimal parts of one or two digits joined by ";". Other
    // functions take any value.
    static bool isColourValueComplete(int functionEnum, const QString &value);

private:
    ScenarioAction *addStep(const database::definition::type_object_t &type, const QString &id,
                            const QString &value, const QString &args);
    ScenarioAction *createStep(const QString &type, const QString &stepId,
                               database::persistent::objects::ps_object_t *record);
    bool validRow(int index) const { return index >= 0 && index < steps.size(); }
    int functionEnumOf(ScenarioAction *step) const;
    void connectRecord(database::persistent::objects::ps_object_scenary_t *record);
    void releaseKept();

    DbMan *dbman = nullptr;
    QList<ScenarioAction *> steps;
    QMetaObject::Connection reloadConnection;
    QMap<QString, database::persistent::objects::ps_object_t *> keptSteps;
};
