/*
 * Lists user and system notifications from the realtime store and turns system codes into
 * translated messages. A row is only a key made of kind and notification key; data splits it again
 * and fetches the notification when a role needs its content. Store access happens under the
 * realtime data lock, and what leaves the lock is a list of key strings or a private copy. Message
 * text takes a separate path: a known code selects a translated text, an unknown one keeps the
 * notification's own message, and fillPlaceholders then inserts the arguments.
 */
#include "RtNotificationsModel.h"

#include "Info.h"
#include "NetMan.h"

#include "database_t.h"
#include "realtime/dbs/rt_notify_t.h"
#include "realtime/objects/rt_object_notify_t.h"

#include <QDateTime>
#include <QMap>
#include <QMutexLocker>

#include <memory>

using database::realtime::objects::rt_object_notify_t;

namespace {

// These words are the first part of each row key as well as the value of ROLE_TYPE. They must not
// contain an underscore, since splitKey cuts there.
const QString UserKind = QStringLiteral("user");
const QString SystemKind = QStringLiteral("system");
const QString MigrationDone = QStringLiteral("6001");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

// Returns null when there is no database, the kind is neither of the two, or the key is gone, so
// callers have to check.
std::unique_ptr<rt_object_notify_t> notificationCopy(const QString &kind, const QString &key)
{
    database::database_t *db = NetMan::getInstance()->database;
    if (!db)
        return nullptr;
    database::realtime::realtime_t *realtime = db->getRealtime();
    QMutexLocker locker(realtime->dataLock());
    database::realtime::dbs::rt_notify_t *table = realtime->getData()->getNotify();
    const rt_object_notify_t *notification = nullptr;
    if (kind == UserKind)
        notification = table->userlist(key);
    else if (kind == SystemKind)
        notification = table->syslist(key);
    // The copy is made before the locker is destroyed, so the caller can read it without holding
    // the lock while the store changes or drops the original.
    return notification ? std::make_unique<rt_object_notify_t>(*notification) : nullptr;
}

} // namespace

RtNotificationsModel::RtNotificationsModel(QObject *parent)
    : ListModel_t(parent)
{
    // Set before the first reload, so that the initial load already runs with it.
    keyManagementDisabled = true;
    reload();
}

// "system_1700000000" gives "system" and "1700000000"; a key without an underscore is refused and
// leaves the outputs untouched. Either output may be null when the caller does not need it.
bool RtNotificationsModel::splitKey(const QString &key, QString *kind, QString *notificationKey)
{
    const QStringList parts = key.split(QLatin1Char('_'));
    if (parts.size() < 2)
        return false;
    if (kind)
        *kind = parts.at(0);
    if (notificationKey)
        *notificationKey = parts.at(1);
    return true;
}

QStringList RtNotificationsModel::getStoreKeys()
{
    QStringList out;
    NetMan *net = NetMan::getInstance();
    database::database_t *db = net->database;
    if (!db)
        return out;
    // Both conditions have to hold: the app runs in KNX BAOS mode and on the server device itself.
    // Otherwise the loop below leaves out system notifications named "6001".
    const bool onPanel = Info::getAppKnxBaosMode() && net->isAppOnServerDevice();
    database::realtime::realtime_t *realtime = db->getRealtime();
    // Held until the function returns, because the loop over the system notifications follows
    // pointers into the store.
    QMutexLocker locker(realtime->dataLock());
    database::realtime::dbs::rt_notify_t *table = realtime->getData()->getNotify();
    // User notifications come before system ones; within each group the order is that of the
    // store's map.
    const auto users = table->getUserNotify();
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        out.append(QStringLiteral("%1_%2").arg(UserKind, it.key()));
    const auto system = table->getSysNotify();
    for (auto it = system.cbegin(); it != system.cend(); ++it) {
        // The migration notice belongs to the panel's own screen.
        if (!onPanel && it.value()->getName() == MigrationDone)
            continue;
        out.append(QStringLiteral("%1_%2").arg(SystemKind, it.key()));
    }
    return out;
}

QVariant RtNotificationsModel::data(const QModelIndex &index, int role) const
{
    if (!isReadableRow(index))
        return QVariant();
    const QString key = keys.at(index.row());
    QString kind;
    QString notificationKey;
    if (!splitKey(key, &kind, &notificationKey))
        return QVariant();
    // Two switches keep the lock out of cheap reads. Type, key and timestamp come from the row key
    // alone, and an unknown role leaves here too; only the roles that need the notification itself
    // go on to copy it.
    switch (role) {
    case ROLE_TYPE:
        return kind;
    case ROLE_KEY:
        return notificationKey;
    case ROLE_UNIXTIMESTAMP: {
        bool ok = false;
        // The notification key doubles as the timestamp. A key that is not a plain decimal number
        // yields an invalid value rather than 0, which would look like a real time.
        const qulonglong stamp = notificationKey.toULongLong(&ok, 10);
        return ok ? QVariant(qint64(stamp)) : QVariant();
    }
    case ROLE_NAME:
    case ROLE_VERBOSITY:
    case ROLE_PARAMS:
    case ROLE_MESSAGE:
    case ROLE_DATETIME:
    case ROLE_DATETIMESTRING:
    case ROLE_READ:
        break;
    default:
        return QVariant();
    }
    const std::unique_ptr<rt_object_notify_t> notification = notificationCopy(kind, notificationKey);
    // A row can outlive its notification, since the keys were collected earlier and the lock is
    // free in between.
    if (!notification)
        return QVariant();
    switch (role) {
    case ROLE_NAME:
        return notification->getName();
    case ROLE_VERBOSITY:
        return notification->getVerbosity();
    case ROLE_PARAMS:
        return notification->getParams();
    case ROLE_MESSAGE:
        // Only a system notification's name is treated as a code. For a user notification the code
        // stays empty, so a user name such as "1002" cannot pull in a system text.
        return getSystemNotificationText(notification->getMessage(), notification->getArgs(),
                                         kind == SystemKind ? notification->getName() : QString());
    case ROLE_DATETIME: {
        // The format has no time zone, so the text is read as local time. Text that does not fit
        // gives an invalid value here, while ROLE_DATETIMESTRING still returns it as stored.
        const QDateTime when = QDateTime::fromString(notification->getDatetime(), DateTimeFormat);
        return when.isValid() ? QVariant(when) : QVariant();
    }
    case ROLE_DATETIMESTRING:
        return notification->getDatetime();
    case ROLE_READ:
        return notification->getRead();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> RtNotificationsModel::roleNames() const
{
    return {{ROLE_NAME, "name"},
            {ROLE_TYPE, "type"},
            {ROLE_VERBOSITY, "verbosity"},
            {ROLE_PARAMS, "params"},
            {ROLE_MESSAGE, "message"},
            {ROLE_DATETIME, "datetime"},
            {ROLE_DATETIMESTRING, "datetimestring"},
            {ROLE_UNIXTIMESTAMP, "unixtimestamp"},
            {ROLE_READ, "read"},
            {ROLE_KEY, "key"}};
}

rt_object_notify_t *RtNotificationsModel::getCopyByKey(QString key, bool own_cpp) const
{
    QString kind;
    QString notificationKey;
    if (!splitKey(key, &kind, &notificationKey))
        return nullptr;
    // release() ends the unique_ptr's ownership, so from here the copy is in the hands of handOut.
    // The pointer is null when the notification no longer exists.
    return handOut(notificationCopy(kind, notificationKey).release(), own_cpp);
}

rt_object_notify_t *RtNotificationsModel::getCopyByKey(QString key) const
{
    return getCopyByKey(key, false);
}

// Works in two passes: the first collects the placeholder numbers, the second writes the text.
// Values go by rank and not by the number itself, so "%3->%5" with "a" and "b" becomes "a->b". A
// number used twice has one slot and shows the same value both times.
QString RtNotificationsModel::fillPlaceholders(const QString &text, const QStringList &values)
{
    // The distinct placeholder numbers, lowest first, take the values in order.
    QMap<int, int> slot;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%') || i + 1 >= text.size() || !text.at(i + 1).isDigit())
            continue;
        int number = text.at(i + 1).digitValue();
        // Up to two digits belong to a placeholder, so "%12" is number 12 and not number 1
        // followed by a "2". The second pass has to read numbers in the same way, or its lookups
        // would miss the slots.
        if (i + 2 < text.size() && text.at(i + 2).isDigit())
            number = number * 10 + text.at(i + 2).digitValue();
        // Number 0 gets no slot, so "%0" stays in the text as it is.
        if (number > 0)
            slot.insert(number, 0);
    }
    int next = 0;
    // QMap iterates in ascending key order, which is what turns the numbers into ranks: 1, 3 and 4
    // get the slots 0, 1 and 2.
    for (auto it = slot.begin(); it != slot.end(); ++it)
        it.value() = next++;

    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            int length = 1;
            int number = text.at(i + 1).digitValue();
            if (i + 2 < text.size() && text.at(i + 2).isDigit()) {
                number = number * 10 + text.at(i + 2).digitValue();
                length = 2;
            }
            const int index = slot.value(number, -1);
            // A placeholder without a value fails this test and is copied as plain text: "%1 of
            // %2" with the single value "a" gives "a of %2". Surplus values are ignored.
            if (number > 0 && index >= 0 && index < values.size()) {
                out += values.at(index);
                // Skips the digits; the loop's own step then moves past the percent sign. Inserted
                // values go straight to the output and are not scanned again, so an argument
                // containing "%2" stays intact.
                i += length;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString RtNotificationsModel::getSystemNotificationText(QString message, QStringList args, QString code) const
{
    return systemNotificationText(message, args, code);
}

bool RtNotificationsModel::isSystemCode(const QString &code)
{
    // Tests for null because systemCodeText returns a null string for a code it does not know. A
    // code added to its switch is therefore recognised here without further change.
    return !systemCodeText(code).isNull();
}

QString RtNotificationsModel::systemNotificationText(const QString &message, const QStringList &args,
                                                     const QString &code)
{
    const QString known = systemCodeText(code);
    if (known.isNull())
        return fillPlaceholders(message, args);
    // %1 and %2 of the migration notice are ours; the arguments fill %3 and %4.
    if (code.toInt() == 6001)
        return fillPlaceholders(known, QStringList{Info::getAppInfoVersion(), Info::getAppInfoProduct()} + args);
    return fillPlaceholders(known, args);
}

// Maps a code to its translated text with the placeholders still in it; systemNotificationText
// fills them. The second argument of tr is part of Qt's translation lookup, so both strings have
// to match the translation files letter for letter, spelling included. Changing either one makes
// the lookup miss and the English source text appear.
QString RtNotificationsModel::systemCodeText(const QString &code)
{
    QString text;
    if (!code.isEmpty()) {
        bool ok = false;
        const int number = code.toInt(&ok, 10);
        // Text that is not a number is mapped to 0, which no case uses, so it ends in the default
        // branch like an unknown code.
        switch (ok ? number : 0) {
        case 1001:
            // Takes two arguments, the address first and then the interface type.
            text = tr("KNX Interface with address %1 of type %2 not available. Please check your driver configuration.",
                      "Visualization::Notifications::SystemError::Text - (Error code 1001) Driver KNX interface with "
                      "address not found description");
            break;
        case 1002:
            text = tr("KNX datapoint %1 not found",
                      "Visualization::Notifications::SystemError::Text - (Error code 1002) KNX datapoint not found "
                      "description");
            break;
        case 1003:
            text = tr("KNX bus not connected: %1",
                      "Visualization::Notifications::SystemError::Text - (Error code 1003) KNX bus disconnected "
                      "description");
            break;
        case 1004:
            // This text has no placeholder, so arguments sent with the code are not shown.
            text = tr("KNX driver access port terminated",
                      "Visualization::Notifications::SystemError::Text - (Error code 1004) KNX driver access port "
                      "terminated description");
            break;
        case 1005:
            text = tr("Invalid KNX address configured in driver: %1",
                      "Visualization::Notifications::SystemError::Text - (Error code 1005) Invalid KNX address "
                      "description");
            break;
        case 1006:
            text = tr("KNX interface opening error with %1 address",
                      "Visualization::Notifications::SystemError::Text - (Error code 1006) KNX Interface opening error "
                      "description");
            break;
        case 1007:
            text = tr("No KNX interface found",
                      "Visualization::Notifications::SystemError::Text - (Error code 1007) No KNX interface found "
                      "description");
            break;
        case 1016:
            text = tr("Unable to write to the bus %1",
                      "Visualization::Notifications::SystemError::Text - (Error code 1016) Unable to write to the bus "
                      "description");
            break;
        case 1017:
            // The first argument is the version of the database, the second the highest one
            // supported; swapping them would turn the message around.
            text = tr("Database major version %1 higher than supported version %2, please update application",
                      "Visualization::Notifications::SystemError::Text - (Error code 1017) Database major version "
                      "higher than suported version description");
            break;
        case 1018:
            text = tr("Unable to load configuration",
                      "Visualization::Notifications::SystemError::Text - (Error code 1018) unable to load "
                      "configuration description");
            break;
        case 1019:
            text = tr("Database migration error, unable to load configuration",
                      "Visualization::Notifications::SystemError::Text - (Error code 1019) database migration error "
                      "description");
            break;
        case 1020:
            text = tr("Write KNX parameter memory successful",
                      "Visualization::Notifications::SystemError::Text - (Error code 1020) Write KNX user parameters "
                      "succesful description");
            break;
        case 1021:
            text = tr("Write KNX parameter memory failed! Please try again",
                      "Visualization::Notifications::SystemError::Text - (Error code 1021) Write KNX user parameters "
                      "failed description");
            break;
        case 4001:
            // The same English text as for code 1017, but with its own tr comment, so the two can
            // be translated separately. Codes 4002 and 4003 relate to 1018 and 1019 in the same
            // way.
            text = tr("Database major version %1 higher than supported version %2, please update application",
                      "Visualization::Notifications::SystemError::Text - (Error code 4001) Database major version "
                      "higher than suported version description");
            break;
        case 4002:
            text = tr("Unable to load configuration",
                      "Visualization::Notifications::SystemError::Text - (Error code 4002) unable to load "
                      "configuration description");
            break;
        case 4003:
            text = tr("Database migration error, unable to load configuration",
                      "Visualization::Notifications::SystemError::Text - (Error code 4003) database migration error "
                      "description");
            break;
        case 5001:
            text = tr("Loop detected in rule %1",
                      "Visualization::Notifications::SystemError::Text - (Error code 5001) Rule loop detected "
                      "description");
            break;
        case 6001:
            // The numbers are fixed by systemNotificationText: %1 is the app version, %2 the
            // product, %3 and %4 the notification's arguments. A translation may reorder them but
            // has to keep all four, since a missing number would shift the values of those above
            // it.
            text = tr("With this version \"%1\" the data structure has changed (%3->%4).\n"
                      " The data has been converted. Please update your %2 configuration tool",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 6001) database migration done "
                      "description (on panel only)");
            break;
        case 7000:
            text = tr("SMTP server test successful",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7000) SMTP: server test successful "
                      "description");
            break;
        case 7001:
            text = tr("SMTP connection timeout",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7001) SMTP connection timeout "
                      "description");
            break;
        case 7002:
            text = tr("SMTP response timeout",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7002) SMTP response timeout "
                      "description");
            break;
        case 7003:
            text = tr("SMTP send data timeout",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7003) SMTP send data timeout "
                      "description");
            break;
        case 7004:
            text = tr("SMTP authentication failed",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7004) SMTP authentication failed "
                      "description");
            break;
        case 7005:
            text = tr("SMTP server error (4xx)",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7005) SMTP server error 4xx "
                      "description");
            break;
        case 7006:
            text = tr("SMTP client error (5xx)",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7006) SMTP client error 5xx "
                      "description");
            break;
        case 7007:
            text = tr("SMTP connection type invalid",
                      "Visualization::Notifications::SystemInfo::Text - (Info code 7007) SMTP connection type invalid "
                      "description");
            break;
        case 8001:
            text = tr("Loop detected in sequence %1",
                      "Visualization::Notifications::SystemError::Text - (Error code 8001) Sequence loop detected "
                      "description");
            break;
        default:
            // Leaves the text null, which is how callers tell an unknown code from a known one.
            break;
        }
    }
    return text;
}
