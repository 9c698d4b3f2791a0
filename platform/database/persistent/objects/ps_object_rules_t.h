#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace objects {

// A rule: when the condition `when_` holds (on demand, on a trigger or on
// a change, by `type`), the panel runs the assignment `then_`, else `else_`.
// Conditions and assignments name items as "@item[<key>]".
class ps_object_rules_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)
    Q_PROPERTY(QString type READ getType WRITE setType)
    Q_PROPERTY(QString when_ READ getWhen WRITE setWhen)
    Q_PROPERTY(QString then_ READ getThen WRITE setThen)
    Q_PROPERTY(QString else_ READ getElse WRITE setElse)

public:
    Q_INVOKABLE explicit ps_object_rules_t(QObject *parent = nullptr);
    ps_object_rules_t(const ps_object_rules_t &other);

    Q_INVOKABLE QString getName() const { return m_name; }
    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    // "ondemand", "ontrigger" or "onchange".
    Q_INVOKABLE QString getType() const { return m_type; }
    Q_INVOKABLE QString getWhen() const { return m_when; }
    Q_INVOKABLE QString getThen() const { return m_then; }
    Q_INVOKABLE QString getElse() const { return m_else; }

    void setName(const QString &name) { m_name = name; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setType(const QString &type) { m_type = type; }
    void setWhen(const QString &condition) { m_when = condition; }
    void setThen(const QString &assignment) { m_then = assignment; }
    void setElse(const QString &assignment) { m_else = assignment; }

private:
    QString m_name;
    bool m_enabled = false;
    QString m_type = QStringLiteral("ondemand");
    QString m_when;
    QString m_then;
    QString m_else;
};

} // namespace objects
} // namespace persistent
} // namespace database
