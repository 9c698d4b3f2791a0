#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace database {
namespace realtime {
namespace objects {
class rt_object_notify_t;
}
} // namespace realtime
} // namespace database

// The panel's realtime notifications, user and system, as one keyed list:
// row keys are "user_<key>" and "system_<key>", the notification's own key
// being its Unix time stamp. Keys only; every read copies the notification
// out of the realtime data, under its lock, and drops the copy. System
// notification codes become translated texts.
//
// The roles are numbered from Qt::UserRole + 1, clear of Qt's own roles,
// which views read as fonts, alignments and colours.
class RtNotificationsModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_TYPE,
        ROLE_VERBOSITY,
        ROLE_PARAMS,
        ROLE_MESSAGE,
        ROLE_DATETIME,
        ROLE_DATETIMESTRING,
        ROLE_UNIXTIMESTAMP,
        ROLE_READ,
        ROLE_KEY
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit RtNotificationsModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // "user_" keys in key order, then "system_" keys (without the migration
    // notice "6001" outside the panel itself).
    QStringList getStoreKeys() override;

    // A parentless copy of the notification of a row key, or null for a key
    // of another form or one the panel no longer lists; the caller owns it.
    Q_INVOKABLE database::realtime::objects::rt_object_notify_t *getCopyByKey(QString key, bool own_cpp) const;
    Q_INVOKABLE database::realtime::objects::rt_object_notify_t *getCopyByKey(QString key) const;

    // The text shown for a notification: the translation of a known system
    // code, else `message`; then the arguments fill the placeholders %1,
    // %2, ... in one pass (the lowest number left takes the first argument),
    // so a "%2" inside an argument is shown as it stands.
    Q_INVOKABLE QString getSystemNotificationText(QString message, QStringList args, QString code) const;
    static QString systemNotificationText(const QString &message, const QStringList &args, const QString &code);
    // Whether `code` (decimal text) is a system code with a text of its own.
    static bool isSystemCode(const QString &code);

    // The two parts of a row key ("user"/"system" and the notification key);
    // false for a key of another form.
    static bool splitKey(const QString &key, QString *kind, QString *notificationKey);
    // Fills %1 .. %99 of `text` with `values` in one pass.
    static QString fillPlaceholders(const QString &text, const QStringList &values);

private:
    // The translated text of a system code; a null text for other codes.
    static QString systemCodeText(const QString &code);
};
