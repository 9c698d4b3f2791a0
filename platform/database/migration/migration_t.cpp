/*
 * Upgrades a persistent JSON document by comparing the major number of its version text with the
 * one built in here. migrate_persistent asks needMigration first, then either stops with its
 * negative code, fills in missing versions, or runs the layout step on a copy and puts that copy
 * in place of the caller's object. The layout step recognises sections already in the new form by
 * their keys and value types, so it does not convert them twice.
 */
#include "migration/migration_t.h"

#include "classlogs.h"

#include <QJsonValue>

namespace database {
namespace migration {

// Only the major number decides whether data is migrated; raising it needs a matching layout step
// in migrate_persistent.
const char *const migration_t::DATABASE_VERSION = "2.1.0";
const char *const migration_t::COMUNICATION_VERSION = "1.1.3";

namespace {

const QString VersionsKey = QStringLiteral("versions");
const QString DatabaseKey = QStringLiteral("database");
const QString ObjectsKey = QStringLiteral("objects_list");

QString versionText(const QJsonObject &json)
{
    // Missing or wrongly typed levels all end as an empty string, because toObject() and
    // toString() fall back to empty values.
    return json.value(VersionsKey).toObject().value(DatabaseKey).toString();
}

// A flat map of records becomes {"objects_list": map}; anything else stays.
void wrapObjects(QJsonObject &json, const QString &section)
{
    const QJsonValue value = json.value(section);
    // A map that already holds the key is taken as wrapped, which prevents a second nesting.
    if (!value.isObject() || value.toObject().contains(ObjectsKey))
        return;
    json.insert(section, QJsonObject{{ObjectsKey, value}});
}

} // namespace

migration_t *migration_t::getInstance()
{
    // Built on the first call, which C++ makes thread-safe; the caller must not delete it.
    static migration_t instance;
    return &instance;
}

int migration_t::currentMajor()
{
    return QString::fromLatin1(DATABASE_VERSION).section(QLatin1Char('.'), 0, 0).toInt();
}

QStringList migration_t::versions(const QJsonObject &persistentJson) const
{
    const QString text = versionText(persistentJson);
    return (text.isEmpty() ? QString::fromLatin1(DATABASE_VERSION) : text)
        .split(QLatin1Char('.'));
}

// With "2.1.0" built in, "1.4.0" gives 1, "2.0.5" gives 0, "3.0.0" gives -2, and both "0.9" and
// "abc" give -1.
int migration_t::needMigration(const QJsonObject &persistentJson) const
{
    if (!persistentJson.value(VersionsKey).isObject())
        return 0;
    const QString text = versionText(persistentJson);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int major = text.section(QLatin1Char('.'), 0, 0).trimmed().toInt(&ok);
    if (!ok) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Database version not readable: ") + text);
        return -1;
    }
    if (major > currentMajor())
        return -2;
    if (major == currentMajor())
        return 0;
    if (major < 1) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Database version no longer supported: ") + text);
        return -1;
    }
    return 1;
}

bool migration_t::migrate_persistent(QJsonObject &persistentJson, int &error) const
{
    const int need = needMigration(persistentJson);
    if (need < 0) {
        error = need;
        return false;
    }
    if (need == 0) {
        stampVersions(persistentJson);
        return true;
    }
    // Works on a copy, so the caller's object changes in a single assignment at the end.
    QJsonObject json = persistentJson;
    // Read before the version is overwritten below, since the log needs the old text.
    const QString from = versionText(json);
    const int major = from.section(QLatin1Char('.'), 0, 0).toInt();
    if (major < 2)
        migrate_1_to_2(json);
    // Other entries of the section survive, and a protocol version is added only where no string
    // stands.
    QJsonObject versionsJson = json.value(VersionsKey).toObject();
    versionsJson.insert(DatabaseKey, QString::fromLatin1(DATABASE_VERSION));
    if (!versionsJson.value(QStringLiteral("comunication")).isString())
        versionsJson.insert(QStringLiteral("comunication"), QString::fromLatin1(COMUNICATION_VERSION));
    json.insert(VersionsKey, versionsJson);
    persistentJson = json;
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
               QStringLiteral("Database migrated from ") + from + QStringLiteral(" to ")
                   + QString::fromLatin1(DATABASE_VERSION));
    return true;
}

void migration_t::stampVersions(QJsonObject &json)
{
    const QJsonValue versionsValue = json.value(VersionsKey);
    if (!versionsValue.isUndefined() && !versionsValue.isNull() && !versionsValue.isObject())
        return;
    QJsonObject versionsJson = versionsValue.toObject();
    const QJsonValue database = versionsJson.value(DatabaseKey);
    const bool none = database.isUndefined() || database.isNull()
        || (database.isString() && database.toString().isEmpty());
    // A version that is present stays as it is: data at "2.0.5" is not rewritten to "2.1.0".
    if (!none)
        return;
    versionsJson.insert(DatabaseKey, QString::fromLatin1(DATABASE_VERSION));
    if (!versionsJson.value(QStringLiteral("comunication")).isString())
        versionsJson.insert(QStringLiteral("comunication"), QString::fromLatin1(COMUNICATION_VERSION));
    json.insert(VersionsKey, versionsJson);
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_INFO,
               QStringLiteral("Database without version read as version ")
                   + QString::fromLatin1(DATABASE_VERSION));
}

void migration_t::migrate_1_to_2(QJsonObject &json)
{
    wrapObjects(json, QStringLiteral("items"));
    wrapObjects(json, QStringLiteral("users"));
    wrapObjects(json, QStringLiteral("thermo"));

    const QJsonValue elementsValue = json.value(QStringLiteral("elements"));
    // The top-level "page_stack" and "options" move along only when the section is still flat.
    if (elementsValue.isObject() && !elementsValue.toObject().contains(ObjectsKey)) {
        QJsonObject elements;
        const QJsonObject flat = elementsValue.toObject();
        for (auto it = flat.constBegin(); it != flat.constEnd(); ++it) {
            // For a value that is not an object this is an empty object, so the original value is
            // inserted below instead.
            QJsonObject element = it.value().toObject();
            // An existing "type" wins, and "type_index" then stays where it is.
            if (element.contains(QStringLiteral("type_index"))
                && !element.contains(QStringLiteral("type")))
                element.insert(QStringLiteral("type"), element.take(QStringLiteral("type_index")));
            elements.insert(it.key(), it.value().isObject() ? QJsonValue(element) : it.value());
        }
        QJsonObject section{{ObjectsKey, elements}};
        if (json.contains(QStringLiteral("page_stack")))
            section.insert(QStringLiteral("page_stack"), json.take(QStringLiteral("page_stack")));
        if (json.contains(QStringLiteral("options")))
            section.insert(QStringLiteral("options"), json.take(QStringLiteral("options")));
        json.insert(QStringLiteral("elements"), section);
    }

    const QJsonValue driversValue = json.value(QStringLiteral("drivers"));
    if (driversValue.isObject()) {
        QJsonObject drivers = driversValue.toObject();
        const QJsonValue mode = drivers.value(QStringLiteral("knx_mode"));
        if (mode.isDouble()) {
            static const char *const names[] = {"kdrive", "baos", "automatic"};
            // A number with a fraction falls back to 2, and so does one outside 0 to 2: 1 gives
            // "baos", while 1.5 and 7 give "automatic". A mode that is already text never gets
            // here.
            const int code = mode.toInt(2);
            drivers.insert(QStringLiteral("knx_mode"),
                           QString::fromLatin1(names[code >= 0 && code <= 2 ? code : 2]));
        }
        json.insert(QStringLiteral("drivers"), drivers);
    }

    const QJsonValue notifyValue = json.value(QStringLiteral("notify"));
    if (notifyValue.isObject()) {
        QJsonObject notify = notifyValue.toObject();
        if (notify.contains(QStringLiteral("sound_len")) && !notify.contains(QStringLiteral("sound_loop")))
            notify.insert(QStringLiteral("sound_loop"), notify.take(QStringLiteral("sound_len")));
        json.insert(QStringLiteral("notify"), notify);
    }
}

} // namespace migration
} // namespace database
