#pragma once

#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_scenary_t.h"

#include "persistent/objects/ps_object_t.h"

#include <QObject>
#include <QPointer>
#include <QString>

class DbMan;
class ScenarioActionsList;

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
class ps_object_scenary_t;
} // namespace objects
} // namespace persistent
} // namespace database

// One scenario opened in the sequence editor: its key, edited name and
// enabled flag, and its step list. Tells whether anything differs from the
// stored scenario, throws the edits away on request, and saves: the
// scenario element first (made when the scenario has none), then the
// scenario rebuilt from the steps. A refused save sends nothing and keeps
// every edit. The scenario follows the store's record of its key, which the
// store replaces on every change. GUI thread only.
class Scenario : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString scenarioID READ getScenarioID WRITE setScenarioID NOTIFY scenarioIDChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int stepCount READ getStepCount)
    Q_PROPERTY(int saveRefusal READ getSaveRefusal NOTIFY saveRefusalChanged)

public:
    // Why the last save was refused.
    enum SaveRefusal {
        SAVE_REFUSAL_NONE = 0,
        SAVE_REFUSAL_ELEMENT_LIMIT = 1,
        SAVE_REFUSAL_PANEL_OFFLINE = 2,
        SAVE_REFUSAL_INCOMPLETE_COLOUR = 3
    };
    Q_ENUM(SaveRefusal)

    explicit Scenario(QObject *parent = nullptr);
    Scenario(DbMan *dbman, database::persistent::objects::ps_object_element_t *element, const QString &scenarioID,
             database::persistent::objects::ps_object_scenary_t *record, QObject *parent = nullptr);

    QString getScenarioID() const { return scenarioID; }
    void setScenarioID(const QString &value);
    QString getName() const { return name; }
    void setName(const QString &value);
    bool getEnabled() const { return enabled; }
    void setEnabled(bool value);
    int getStepCount() const;
    int getSaveRefusal() const { return saveRefusal; }

    Q_INVOKABLE ScenarioActionsList *getSteps();
    // True when the scenario was handed to the panel; false when refused
    // (saveRefusal tells why): nothing sent, the edits kept.
    Q_INVOKABLE bool save(QString roomId);
    Q_INVOKABLE void discardChanges();
    Q_INVOKABLE bool changesAvailable();

    database::persistent::objects::ps_object_scenary_t *getScenaryObject() const { return record; }
    database::persistent::objects::ps_object_element_t *getElement() const { return element; }
    // Step id to new parentless step record: the edited steps and the kept
    // ones the editor does not show.
    database::persistent::objects::ps_objects_map toObjectMap() const;
    // A new parentless scenario record of the edited state.
    database::persistent::objects::ps_object_scenary_t *buildScenaryObject() const;

signals:
    void scenarioIDChanged();
    void nameChanged();
    void enabledChanged();
    void saveRefusalChanged();

private:
    void followStore();
    void setSaveRefusal(int value);
    bool saveElement(const QString &roomId);

    DbMan *dbman = nullptr;
    QPointer<database::persistent::objects::ps_object_element_t> element;
    QPointer<database::persistent::objects::ps_object_scenary_t> record;
    QString scenarioID;
    QString name;
    bool enabled = true;
    ScenarioActionsList *steps = nullptr;
    int saveRefusal = SAVE_REFUSAL_NONE;
    // The smart-button value of the record last seen (the record may go).
    QString smValue;
};
