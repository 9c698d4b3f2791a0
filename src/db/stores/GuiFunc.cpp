/*
 * Each setter returns early on an equal value and otherwise stores it before emitting the change
 * signal, so a slot that calls the getter already reads the new value.
 */
#include "GuiFunc.h"

GuiFunc::GuiFunc(QObject *parent)
    : QObject(parent)
{
}

void GuiFunc::setId(const QString &value)
{
    if (id == value)
        return;
    id = value;
    emit idChanged(id);
}

void GuiFunc::setName(const QString &value)
{
    if (name == value)
        return;
    name = value;
    emit nameChanged(name);
}

void GuiFunc::setType(const QString &value)
{
    if (type == value)
        return;
    type = value;
    emit typeChanged(type);
}

void GuiFunc::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    emit enabledChanged(enabled);
}
