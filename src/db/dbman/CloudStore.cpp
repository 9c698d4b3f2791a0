/*
 * Keeps the cloud switch, the token and the login status in step: a changed setting settles the
 * status at once, except that switching the cloud leaves a running login alone.
 */
#include "CloudStore.h"

CloudStore::CloudStore(QObject *parent)
    : QObject(parent)
{
}

void CloudStore::setStatus(int value)
{
    if (status == value)
        return;
    status = value;
    emit statusChanged();
}

void CloudStore::setEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    emit enabledChanged(enabled);
    if (status == CONNECTING)
        return;
    settleStatus();
}

void CloudStore::setToken(const QString &value)
{
    if (token == value)
        return;
    token = value;
    emit tokenChanged(token);
    settleStatus();
}

void CloudStore::settleStatus()
{
    setStatus(enabled && !token.isEmpty() ? CONNECTION_SUCCESSFUL : NOT_CONNECTED);
}
