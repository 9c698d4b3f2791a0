#pragma once

#include "DatabaseLink.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

class RulesModel;

namespace database {
namespace persistent {
namespace objects {
class ps_object_rules_t;
}
} // namespace persistent
} // namespace database

// The panel's logic rules for the interface: the table's global switch, the
// model over the rules, the requests of the rule pages and the patterns that
// check rule conditions. Linked to NetMan's database through DatabaseLink;
// GUI thread only.
//
// Conditions are user text sent to the panel: a rule whose type, if
// condition, then or else assignment does not fit the patterns is refused
// before it leaves (ruleRefused, and a warning in the log).
class RulesStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(RulesModel *model READ getModel NOTIFY modelChanged)

public:
    Q_INVOKABLE explicit RulesStore(QObject *parent = nullptr);
    ~RulesStore() override;

    bool getEnabled() const { return enabled; }
    // Local only: nothing is sent to the panel.
    void setEnabled(bool value);
    RulesModel *getModel() const { return model; }

    void connectDatabase();
    void disconnectDatabase();
    void reconnectDatabase();

    Q_INVOKABLE QString getConditionValidator() const;
    Q_INVOKABLE QString getConditionChainValidator() const;
    Q_INVOKABLE QString getIfConditionValidator() const;
    Q_INVOKABLE QString getThenConditionValidator() const;
    Q_INVOKABLE QString getElseConditionValidator() const;
    Q_INVOKABLE int getRulesCount() const;
    Q_INVOKABLE QStringList getFunctionFilterWhenCondition() const;
    Q_INVOKABLE QStringList getFunctionFilterThenCondition() const;
    Q_INVOKABLE QStringList getFunctionFilterElseCondition() const;

    // Why a rule cannot be sent; empty when it can (a null rule is a
    // deletion and passes).
    Q_INVOKABLE QString checkRule(database::persistent::objects::ps_object_rules_t *rule) const;
    // One or more conditions joined by "& " or "| ", one space apart.
    static bool isValidIfCondition(const QString &text);
    // The two checks for the rule editor: the whole text must fit.
    Q_INVOKABLE bool isValidIfConditionText(QString text) const;
    Q_INVOKABLE bool isValidAssignmentText(QString text) const;
    // Exactly one condition with "=".
    static bool isValidAssignment(const QString &text);

signals:
    void enabledChanged(bool enabled);
    void modelChanged(RulesModel *model);
    // A request refused because the rule does not fit the patterns.
    void ruleRefused(QString key, QString reason);

public slots:
    // The new key; also when the request guard dropped the request. Empty
    // when the rule was refused (no key is taken then).
    QString request_add_object(database::persistent::objects::ps_object_rules_t *ps_object_rules);
    // True when the request left for the panel.
    bool request_set_object(QString _key, database::persistent::objects::ps_object_rules_t *ps_object_rules);
    bool request_remove_object(QString _key);

    void onPersistentChangeRules(QJsonObject _packet);
    void onPersistentChangeRulesEnabled(QJsonObject _packet);
    void onPersistentChangeRulesObjects(QJsonObject _packet, QString _key);
    void onRealtimeChangeRules(QJsonObject _packet);
    void onRealtimeChangeRulesObjects(QJsonObject _packet, QString _key);

private:
    bool send(const QString &request, const QString &key,
              database::persistent::objects::ps_object_rules_t *rule);
    bool refuseInvalid(const QString &request, const QString &key,
                       database::persistent::objects::ps_object_rules_t *rule);

    bool enabled = false;
    RulesModel *model = nullptr;
    DatabaseLink link;
};
