#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
}
} // namespace persistent
} // namespace database

// Turns a stored action (target kind, id, value) into what an editor shows
// and changes: the target's name, icon and room, the functions it offers,
// the actions of the chosen function; and back, the id and value to store
// for a chosen target, function and action. Reads the stores at every step
// and never writes to the database. GUI thread only.
class ActionResolver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool combined_name READ getCombined_name WRITE setCombined_name NOTIFY combined_nameChanged)
    Q_PROPERTY(QStringList functionsFilter READ getFunctionsFilter WRITE setFunctionsFilter NOTIFY functionsFilterChanged)
    Q_PROPERTY(QString function_key READ getFunction_key WRITE setFunction_key NOTIFY function_keyChanged)
    Q_PROPERTY(QString action_key READ getAction_key WRITE setAction_key NOTIFY action_keyChanged)
    Q_PROPERTY(QString action_type READ getAction_type NOTIFY action_typeChanged)
    Q_PROPERTY(QString action_id READ getAction_id NOTIFY action_idChanged)
    Q_PROPERTY(QString action_value READ getAction_value WRITE setAction_value NOTIFY action_valueChanged)
    Q_PROPERTY(QString target_key READ getTarget_key NOTIFY target_keyChanged)
    Q_PROPERTY(QString function_name READ getFunction_name NOTIFY function_nameChanged)
    Q_PROPERTY(QString target_name READ getTarget_name NOTIFY target_nameChanged)
    Q_PROPERTY(QString target_icon READ getTarget_icon NOTIFY target_iconChanged)
    Q_PROPERTY(QVariant action_name READ getAction_name NOTIFY action_nameChanged)
    Q_PROPERTY(QStringList functions_name READ getFunctions_name NOTIFY functions_nameChanged)
    Q_PROPERTY(QStringList functions_key READ getFunctions_key NOTIFY functions_keyChanged)
    Q_PROPERTY(QStringList actions_name READ getActions_name NOTIFY actions_nameChanged)
    Q_PROPERTY(QVariantList actions_key READ getActions_key NOTIFY actions_keyChanged)
    Q_PROPERTY(QString room READ getRoom NOTIFY roomChanged)

public:
    explicit ActionResolver(QObject *parent = nullptr);

    bool getCombined_name() const { return combined_name; }
    void setCombined_name(bool value);
    QStringList getFunctionsFilter() const { return functionsFilter; }
    void setFunctionsFilter(const QStringList &value);
    QString getFunction_key() const { return function_key; }
    void setFunction_key(const QString &key);
    QString getAction_key() const { return action_key; }
    void setAction_key(const QString &key);
    QString getAction_type() const { return action_type; }
    QString getAction_id() const { return action_id; }
    QString getAction_value() const { return action_value; }
    void setAction_value(const QString &value);
    QString getTarget_key() const { return target_key; }
    QString getFunction_name() const { return function_name; }
    QString getTarget_name() const { return target_name; }
    QString getTarget_icon() const { return target_icon; }
    QVariant getAction_name() const { return action_name; }
    QStringList getFunctions_name() const { return functions_name; }
    QStringList getFunctions_key() const { return functions_key; }
    QStringList getActions_name() const { return actions_name; }
    QVariantList getActions_key() const { return actions_key; }
    QString getRoom() const { return room; }

    // The actions of a scenario element: {"play": "1"} for a sequence; for a
    // KNX scene with a whole number, {"play": number} and, when it may learn,
    // {"learn": number + 128}; empty otherwise.
    static QMap<QString, QString> scenarioActions(const database::persistent::objects::ps_object_element_t *element);

signals:
    void combined_nameChanged(bool value);
    void functionsFilterChanged(QStringList value);
    void function_keyChanged(QString value);
    void action_keyChanged(QString value);
    void action_typeChanged(QString value);
    void action_idChanged(QString value);
    void action_valueChanged(QString value);
    void target_keyChanged(QString value);
    void function_nameChanged(QString value);
    void target_nameChanged(QString value);
    void target_iconChanged(QString value);
    void action_nameChanged(QVariant value);
    void functions_nameChanged(QStringList value);
    void functions_keyChanged(QStringList value);
    void actions_nameChanged(QStringList value);
    void actions_keyChanged(QVariantList value);
    void roomChanged(QString value);
    void _setActionAsynch(QString type, QString id, QString value);

public slots:
    // A target picked: an element key with kind "@item" and an empty id, or
    // the kind and the id of a scenario, rule or notification.
    void setTarget(QString key, QString type, QString id);
    // A stored action loaded.
    void setAction(QString type, QString id, QString value);
    void setActionAsynch(QString type, QString id, QString value);

private slots:
    void _onSetActionAsynch(QString type, QString id, QString value);

private:
    database::persistent::objects::ps_object_element_t *element() const;
    QString roomNameOf(const database::persistent::objects::ps_object_element_t *element) const;
    void clearDerived();
    void resolveTarget();
    void buildFunctionList();
    void resolveFunction();
    void buildActionList();
    void resolveAction();
    void emitAll();

    bool combined_name = true;
    QStringList functionsFilter;
    QString function_key;
    QString action_key;
    QString action_type;
    QString action_id;
    QString action_value;
    QString target_key;
    QString function_name;
    QString target_name;
    QString target_icon;
    // Always a text, empty when no action is chosen: an empty variant
    // reaches the documents as undefined.
    QVariant action_name = QString();
    QStringList functions_name;
    QStringList functions_key;
    QStringList actions_name;
    QVariantList actions_key;
    QString room;
};
