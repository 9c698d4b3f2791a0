#pragma once

#include <QObject>
#include <QPointer>

class UserPref;
class Theme;

// Owner of every store and model on the GUI thread, and of the tool's own
// configuration objects. Created on first use by getInstance.
class DbMan : public QObject
{
    Q_OBJECT

    Q_PROPERTY(UserPref *user_pref READ getUser_pref WRITE setUser_pref NOTIFY user_prefChanged)

public:
    static DbMan *getInstance();

    UserPref *getUser_pref() const;
    void setUser_pref(UserPref *value);

    // The theme singleton, set by the application core at start-up.
    Theme *theme = nullptr;

signals:
    void user_prefChanged(UserPref *value);

private:
    explicit DbMan(QObject *parent = nullptr);

    QPointer<UserPref> user_pref;
};
