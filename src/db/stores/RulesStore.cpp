/*
 * Keeps the interface's copy of the rules switch, checks a rule's type and condition texts against
 * regular expressions, and hands edits to the panel's rules table. An add or edit passes
 * refuseInvalid before send; a removal goes straight to send with a null rule. Changes come back
 * through the slots named in the constructor's link list, which read the table again and ignore
 * the packet. A full change relinks, while a single rule's change updates one key of the model.
 */
#include "RulesStore.h"

#include "RulesModel.h"
#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/objects/ps_object_rules_t.h"

#include <QRegularExpression>

using database::persistent::dbs::ps_rules_t;
using database::persistent::objects::ps_object_rules_t;

namespace {

// Single condition, optional leading "&" or "|"; groups: concatenator, type
// word, id, operator, value.
const QString ConditionPattern = QStringLiteral(
    R"re((?:(\&|\|)\s*?)?(@\w+)\[(\d+)\]\s*?(==|!=|=|<>|>=|>|<=|<)\s*(((\d\.?)+)|((([0-9]|[A-F]){2};){2}([0-9]|[A-F]){2};?)))re");
// The same condition as ConditionPattern, one or more times in a row and without anchors. Group 1
// itself is repeated, so after a match it holds just the last condition. A space before "&" or "|"
// ends the match.
const QString ChainPattern = QStringLiteral(
    R"re(((?:(?:\&|\|)\s*?)?@\w+\[\d+\]\s*?(?:==|!=|=|<>|>=|>|<=|<)\s*(?:(?:(?:\d\.?)+)|(?:(?:(?:[0-9]|[A-F]){2};){2}(?:[0-9]|[A-F]){2};?)))+)re");
// Anchored to one whole condition without "&" or "|". A number stands bare here, but a colour must
// be in single quotes.
const QString WholeConditionPattern = QStringLiteral(
    R"re(^'?(@\w+)\[(\d+)\]\s*'?(==|!=|=|<>|>=|>|<=|<)\s*(((\d\.?)+)|('(([0-9]|[A-F]){2};){2}([0-9]|[A-F]){2};?)')$)re");
// "@value[3] = 21.5" and "@value[3]=FF;00;00" fit. "@value[3]==1" does not, because a digit or
// colour must follow the single "=", and neither do a sign before the number or lower case hex
// digits.
const QString AssignmentPattern = QStringLiteral(
    R"re(^(@\w+)\[(\d+)\]\s*(=)\s*(((\d\.?)+)|((([0-9]|[A-F]){2};){2}([0-9]|[A-F]){2};?))$)re");

// Compared exactly and with case by checkRule, so "OnChange" is refused.
const QStringList RuleTypes = {QStringLiteral("ondemand"), QStringLiteral("ontrigger"), QStringLiteral("onchange")};

// Limits user text in the log and in the reason shown to the user. A text of 100 characters
// becomes its first 80 and "...".
constexpr int LoggedTextLength = 80;

ps_rules_t *rulesOf(database::database_t *db)
{
    return db ? db->getPersistent()->getData()->getRules() : nullptr;
}

QString shortened(const QString &text)
{
    return text.size() > LoggedTextLength ? text.left(LoggedTextLength) + QStringLiteral("...") : text;
}

} // namespace

// The slots are named as text, so a renamed slot or a changed parameter list must be changed here
// too.
RulesStore::RulesStore(QObject *parent)
    : QObject(parent)
    , model(new RulesModel(this))
    , link(this, {{DatabaseLink::PersistentNotifier, "onPersistentChangeRules(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeRulesEnabled(QJsonObject)"},
                  {DatabaseLink::PersistentNotifier, "onPersistentChangeRulesObjects(QJsonObject,QString)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeRules(QJsonObject)"},
                  {DatabaseLink::RealtimeNotifier, "onRealtimeChangeRulesObjects(QJsonObject,QString)"}})
{
    // Needs both the model and the link, which the initialisers above have made by now.
    connectDatabase();
}

RulesStore::~RulesStore()
{
    disconnectDatabase();
    // The model is also a child of the store, so the base destructor deletes it first and Qt drops
    // the deferred deletion with it.
    model->deleteLater();
}

void RulesStore::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    emit enabledChanged(enabled);
}

void RulesStore::connectDatabase()
{
    // Without a database the switch keeps its value; the model's reinit runs in both cases.
    if (ps_rules_t *rules = rulesOf(link.link()))
        enabled = rules->getEnabled();
    model->reinit();
}

void RulesStore::disconnectDatabase()
{
    link.unlink();
    enabled = false;
}

// Unlinking first puts the switch back to false, so no value of the old link is left when the new
// one has no table.
void RulesStore::reconnectDatabase()
{
    disconnectDatabase();
    connectDatabase();
}

QString RulesStore::getConditionValidator() const
{
    return ConditionPattern;
}

QString RulesStore::getConditionChainValidator() const
{
    return ChainPattern;
}

// checkRule does not use this pattern: isValidIfCondition is built on ConditionPattern, so a
// change to one leaves the other as it was.
QString RulesStore::getIfConditionValidator() const
{
    return WholeConditionPattern;
}

// The pattern that isValidAssignment applies as well, so a change to it moves both the editor's
// check and the refusal of requests.
QString RulesStore::getThenConditionValidator() const
{
    return AssignmentPattern;
}

QString RulesStore::getElseConditionValidator() const
{
    return AssignmentPattern;
}

int RulesStore::getRulesCount() const
{
    return model->count();
}

// A choice for the interface. The checks here do not use these names: the patterns take any word
// after "@".
QStringList RulesStore::getFunctionFilterWhenCondition() const
{
    return {QStringLiteral("onoff"),           QStringLiteral("onoffauto"),        QStringLiteral("dimming"),
            QStringLiteral("value"),           QStringLiteral("volume"),           QStringLiteral("playpause"),
            QStringLiteral("lam_position"),    QStringLiteral("position"),         QStringLiteral("operation_mode"),
            QStringLiteral("opm_auto"),        QStringLiteral("opm_com"),          QStringLiteral("opm_pre"),
            QStringLiteral("opm_eco"),         QStringLiteral("opm_off"),          QStringLiteral("fan_automan"),
            QStringLiteral("setpoint_heating"), QStringLiteral("setpoint_cooling"), QStringLiteral("setpoint_offset"),
            QStringLiteral("wintersummer"),    QStringLiteral("fan_speed"),        QStringLiteral("knxscenario"),
            QStringLiteral("updown"),          QStringLiteral("updown_step"),      QStringLiteral("lam_updown"),
            QStringLiteral("lam_updown_step")};
}

// Unlike the list for the if condition, this one has notify_exec, rule_exec and scen_exec, and
// leaves out names such as fan_speed and the setpoints.
QStringList RulesStore::getFunctionFilterThenCondition() const
{
    return {QStringLiteral("onoff"),       QStringLiteral("onoffauto"),   QStringLiteral("dimming"),
            QStringLiteral("value"),       QStringLiteral("volume"),      QStringLiteral("playpause"),
            QStringLiteral("lam_updown"),  QStringLiteral("lam_updown_step"), QStringLiteral("lam_position"),
            QStringLiteral("updown"),      QStringLiteral("updown_step"), QStringLiteral("notify_exec"),
            QStringLiteral("rule_exec"),   QStringLiteral("scen_exec"),   QStringLiteral("knxscenario")};
}

QStringList RulesStore::getFunctionFilterElseCondition() const
{
    return getFunctionFilterThenCondition();
}

bool RulesStore::isValidIfCondition(const QString &text)
{
    // One condition at a time, anchored where the last one ended; the
    // look-ahead makes a colour win over the number that starts it.
    static const QRegularExpression condition(QStringLiteral("(?:%1)(?= |$)").arg(ConditionPattern));
    // Start of the next condition. In "@onoff[1]==1 & @value[2]>20" the first match ends at 12,
    // the space there is skipped, and the second match runs from 13 to the end at 27.
    int pos = 0;
    for (bool first = true;; first = false) {
        const QRegularExpressionMatch match =
            condition.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        // The first condition must have no "&" or "|" and each later one must have it, so equal
        // values mean a refusal. An empty text fails here too, since nothing matches.
        if (!match.hasMatch() || (match.capturedLength(1) > 0) == first)
            return false;
        pos = match.capturedEnd(0);
        // A final line break is refused below: the look-ahead lets the match end before it, but
        // the character there is not a space.
        if (pos == text.size())
            return true;
        // One space, then the next condition.
        if (text.at(pos) != QLatin1Char(' ') || pos + 1 == text.size())
            return false;
        ++pos;
    }
}

bool RulesStore::isValidAssignment(const QString &text)
{
    static const QRegularExpression assignment(AssignmentPattern);
    const QRegularExpressionMatch match = assignment.match(text);
    // "$" also matches before a final line break.
    return match.hasMatch() && match.capturedEnd(0) == text.size();
}

// The first part that fails decides the reason, in the order type, if, then, else.
QString RulesStore::checkRule(ps_object_rules_t *rule) const
{
    if (!rule)
        return QString();
    if (!RuleTypes.contains(rule->getType()))
        return tr("The rule type \"%1\" is unknown.",
                  "Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, unknown type")
            .arg(shortened(rule->getType()));
    if (!isValidIfCondition(rule->getWhen()))
        return tr("The if condition \"%1\" is not valid.",
                  "Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, invalid if condition")
            .arg(shortened(rule->getWhen()));
    if (!isValidAssignment(rule->getThen()))
        return tr("The then assignment \"%1\" is not valid.",
                  "Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, invalid then assignment")
            .arg(shortened(rule->getThen()));
    // The else part may be empty. The if and then parts may not, since an empty text fits neither
    // check.
    if (!rule->getElse().isEmpty() && !isValidAssignment(rule->getElse()))
        return tr("The else assignment \"%1\" is not valid.",
                  "Preferences::Configuration::Rules::Rule::Popup::Text - Rule refused, invalid else assignment")
            .arg(shortened(rule->getElse()));
    return QString();
}

// True means refused, and the caller must stop. The key is empty when the rule was to be added.
bool RulesStore::refuseInvalid(const QString &request, const QString &key, ps_object_rules_t *rule)
{
    const QString reason = checkRule(rule);
    if (reason.isEmpty())
        return false;
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("%1 refused for key \"%2\": %3").arg(request, shortened(key), reason));
    emit ruleRefused(key, reason);
    return true;
}

// A null rule asks for a deletion. True says that the request was handed to the table, not that
// the panel has carried it out.
bool RulesStore::send(const QString &request, const QString &key, ps_object_rules_t *rule)
{
    ps_rules_t *rules = rulesOf(DatabaseLink::requestDatabase(request));
    if (!rules)
        return false;
    rules->requestSetRules(key, rule);
    return true;
}

QString RulesStore::request_add_object(ps_object_rules_t *ps_object_rules)
{
    const QString request = QStringLiteral("RulesStore::request_add_object");
    if (refuseInvalid(request, QString(), ps_object_rules))
        return QString();
    const QString key = model->getNextKey();
    send(request, key, ps_object_rules);
    return key;
}

bool RulesStore::request_set_object(QString _key, ps_object_rules_t *ps_object_rules)
{
    const QString request = QStringLiteral("RulesStore::request_set_object");
    if (refuseInvalid(request, _key, ps_object_rules))
        return false;
    return send(request, _key, ps_object_rules);
}

bool RulesStore::isValidIfConditionText(QString text) const
{
    return isValidIfCondition(text);
}

bool RulesStore::isValidAssignmentText(QString text) const
{
    return isValidAssignment(text);
}

bool RulesStore::request_remove_object(QString _key)
{
    return send(QStringLiteral("RulesStore::request_remove_object"), _key, nullptr);
}

void RulesStore::onPersistentChangeRules(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    reconnectDatabase();
}

// The switch follows the panel here too, with its change signal.
void RulesStore::onPersistentChangeRulesEnabled(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    if (ps_rules_t *rules = rulesOf(DatabaseLink::database()))
        setEnabled(rules->getEnabled());
}

void RulesStore::onPersistentChangeRulesObjects(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    model->updateDataByKey(_key);
}

// Nothing to update, but the constructor's link list names this slot, so it has to exist.
void RulesStore::onRealtimeChangeRules(QJsonObject _packet)
{
    Q_UNUSED(_packet)
}

void RulesStore::onRealtimeChangeRulesObjects(QJsonObject _packet, QString _key)
{
    Q_UNUSED(_packet)
    Q_UNUSED(_key)
}
