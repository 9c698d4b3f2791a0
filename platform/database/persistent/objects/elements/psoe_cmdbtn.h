/*
 * Declares an element whose four own values are exposed as Qt properties that share the
 * elementChanged signal. A listener therefore learns that something changed, but has to read the
 * properties to see what.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

namespace database {
namespace persistent {
namespace objects {

// Command button (type 13): sends `press` on press and `release` on release.
class psoe_cmdbtn : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(int icon READ getIcon WRITE setIcon NOTIFY elementChanged)
    Q_PROPERTY(QString label READ getLabel WRITE setLabel NOTIFY elementChanged)
    Q_PROPERTY(QString press READ getPress WRITE setPress NOTIFY elementChanged)
    Q_PROPERTY(QString release READ getRelease WRITE setRelease NOTIFY elementChanged)

public:
    // Q_INVOKABLE lets the meta-object system create an instance at run time.
    Q_INVOKABLE explicit psoe_cmdbtn(QObject *parent = nullptr);
    psoe_cmdbtn(const psoe_cmdbtn &other);
    ~psoe_cmdbtn() override;

    int getTypeIndex() const override;
    // The narrower return type spares callers a cast, while a call through a base pointer still
    // yields a command button.
    psoe_cmdbtn *clone() const override;

    Q_INVOKABLE int getIcon() const;
    Q_INVOKABLE QString getLabel() const;
    Q_INVOKABLE QString getPress() const;
    Q_INVOKABLE QString getRelease() const;
    void setIcon(int icon);
    void setLabel(const QString &label);
    void setPress(const QString &press);
    void setRelease(const QString &release);

private:
    int m_icon = 0;
    QString m_label;
    // Both command texts start as null strings, which isEmpty() reports as empty.
    QString m_press;
    QString m_release;
};

} // namespace objects
} // namespace persistent
} // namespace database
