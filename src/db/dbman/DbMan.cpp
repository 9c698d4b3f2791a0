#include "DbMan.h"

#include "UserPref.h"

namespace {
DbMan *instance = nullptr;
}

DbMan::DbMan(QObject *parent)
    : QObject(parent)
{
}

DbMan *DbMan::getInstance()
{
    if (!instance)
        instance = new DbMan();
    return instance;
}

UserPref *DbMan::getUser_pref() const
{
    return user_pref;
}

void DbMan::setUser_pref(UserPref *value)
{
    user_pref = value;
    emit user_prefChanged(value);
}
