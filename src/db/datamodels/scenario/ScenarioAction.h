#pragma once

#include "persistent/objects/ps_object_t.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class DbMan;

namespace database {
namespace persistent {
namespace objects {
class ps_object_t;
class ps_object_element_t;
} // namespace objects
} // namespace persistent
} // namespace database

// One step of a scenario under edit: a copy of the step record's fields that
// the editor changes, and the answers about the step's target (name, room,
// icon, permissions, visibility, functions and the actions of the current
// function). The kind of target decides the concrete class. Nothing is sent
// from here; writeBack() copies the fields into the record. GUI thread only.
class ScenarioAction : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString stepID READ getStepID CONSTANT)
    Q_PROPERTY(QString id READ getID NOTIFY idChanged)
    Q_PROPERTY(int delay READ getDelay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int order READ getOrder WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(QString type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString args READ getArgs WRITE setArgs NOTIFY argsChanged)
    Q_PROPERTY(QString value READ getValue WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString parent_name READ getParentName NOTIFY parentNameChanged)
    Q_PROPERTY(QString parent_room READ getParentRoom NOTIFY parentRoomChanged)
    Q_PROPERTY(QString parent_icon READ getParentIcon NOTIFY parentIconChanged)

public:
    ScenarioAction(DbMan *dbman, const QString &stepID, database::persistent::objects::ps_object_t *record,
                   QObject *parent = nullptr);

    QString getStepID() const { return stepID; }
    QString getID() const { return id; }
    int getDelay() const { return delay; }
    bool getEnabled() const { return enabled; }
    int getOrder() const { return order; }
    QString getType() const { return type; }
    QString getArgs() const { return args; }
    QString getValue() const { return value; }
    // The record the step was built from; null once its owner dropped it.
    database::persistent::objects::ps_object_t *getRecord() const { return record; }

    virtual int getIdIndex() = 0;
    virtual QString getParentIcon() = 0;
    virtual QString getParentName() = 0;
    virtual QString getParentRoom();
    virtual QVariantMap getParentPermission();
    virtual QVariantMap getParentRoomPermission();
    virtual bool isParentVisible();
    virtual QString getFunctionId(const QString &functionKey) = 0;
    virtual QString getFunctionArgs(const QString &functionKey) = 0;
    virtual QStringList getFunctions() = 0;
    virtual QString getFunctionKey(const QString &targetId) = 0;
    virtual QMap<QString, QString> getFunctionActions() = 0;
    // Copies the fields into the record.
    virtual void writeBack();

    // The icon base name of a step target given by kind text and id.
    static QString iconForType(DbMan *dbman, const QString &type, const QString &id);

signals:
    void idChanged(QString id);
    void delayChanged(int delay);
    void enabledChanged(bool enabled);
    void orderChanged(int order);
    void typeChanged(QString type);
    void argsChanged(QString args);
    void valueChanged(QString value);
    void parentNameChanged();
    void parentRoomChanged();
    void parentIconChanged();

public slots:
    virtual void setID(QString id);
    void setDelay(int delay);
    void setEnabled(bool enabled);
    void setOrder(int order);
    void setType(QString type);
    void setArgs(QString args);
    void setValue(QString value);

protected:
    // Room name, room permission and visibility of an element through its
    // first room.
    struct RoomOf
    {
        QString name;
        QVariantMap permission;
        bool visible = true;
    };
    RoomOf roomOf(const database::persistent::objects::ps_object_element_t *element) const;
    // The value without a change signal (set while the step is built).
    void initValue(const QString &newValue) { value = newValue; }

    DbMan *dbman = nullptr;

private:
    QString stepID;
    QPointer<database::persistent::objects::ps_object_t> record;
    QString id;
    int delay = 0;
    bool enabled = true;
    int order = 1;
    QString type;
    QString args;
    QString value;
};
