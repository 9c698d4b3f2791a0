#pragma once

#include "persistent/objects/ps_object_element_t.h"

#include "persistent/dbs/ps_scenary_t.h"

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>

class DbMan;
class Scenario;

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
}
} // namespace persistent
} // namespace database

// The scenarios ("sequences") acting on one element, one Scenario a row:
// those with a step on one of the element's datapoints or, for a thermo
// logic, on its thermostat. Reloads whenever the scenario store changes;
// the Scenario objects of earlier loads stay alive as children of the list,
// so an editor holding one keeps working. GUI thread only.
class ScenarioList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_SCENARIO_ID = Qt::UserRole + 1, // 257
        ROLE_SCENARIO_NAME,
        ROLE_SCENARIO_ENABLED,
        ROLE_SCENARIO_STEP_COUNT,
        ROLE_SCENARIO_ICONS,
        ROLE_SCENARIO_VISIBLE,
        ROLE_SCENARIO_PERMISSION,
        ROLE_SCENARIO_ROOM_PERMISSION,
        ROLE_SCENARIO_ROOM_NAME // 265
    };
    Q_ENUM(Roles)

    explicit ScenarioList(QObject *parent = nullptr);
    ScenarioList(DbMan *dbman, database::persistent::objects::ps_object_element_t *element, QObject *parent);
    ~ScenarioList() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE Scenario *getScenarioAtIndex(int index);
    Q_INVOKABLE Scenario *createScenario();
    Q_INVOKABLE void removeScenarioAtIndex(int index, bool writeToDb);
    Q_INVOKABLE void removeScenarioAtIndex(int index);
    Q_INVOKABLE void saveChanges(QString roomId);
    Q_INVOKABLE int totalCount() const;
    Q_INVOKABLE void refresh();
    // The panel-wide element limit reached (despite the name).
    Q_INVOKABLE bool isElementLimitPerRoomExceeded() const;

    // A saved scenario that acts on the element joins the rows.
    void addScenario(Scenario *scenario);
    bool isScenarioOfElement(const database::persistent::objects::ps_object_scenary_t *record) const;
    void loadScenarios();

private:
    DbMan *dbman = nullptr;
    QPointer<database::persistent::objects::ps_object_element_t> element;
    database::persistent::objects::ps_scenary_map scenarios;
    QList<Scenario *> rows;
    QMetaObject::Connection storeConnection;
};
