/*
 * Answers questions about the project from the files on disk. persistent() parses the database
 * file, at() walks a path of keys through the result, and the lookups of elements and rooms build
 * on at(). hash() loads the same JSON into a database of its own, while resourceCounts() works
 * only on the object it is given. Missing data comes back empty or undefined, so these calls can
 * serve as conditions for waitFor().
 */
#include "StoredProject.h"

#include "GuiDriver.h"
#include "TestTime.h"

#include "database_t.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

QString StoredProject::folder()
{
    return GuiDriver::dataRoot() + QStringLiteral("conf/0/");
}

QString StoredProject::persistentPath()
{
    return folder() + QStringLiteral("database_persistent.json");
}

QJsonObject StoredProject::persistent()
{
    QFile file(persistentPath());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    // Text that is not complete JSON gives a null document, whose object is empty, so a file
    // caught half written looks the same as a missing one.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonValue StoredProject::at(const QString &path)
{
    QJsonValue value = persistent();
    // Each step needs an object: "elements/page_stack/0" takes three lookups, and an array or
    // plain value on the way ends in undefined.
    for (const QString &key : path.split(QLatin1Char('/'))) {
        if (!value.isObject())
            return QJsonValue(QJsonValue::Undefined);
        value = value.toObject().value(key);
    }
    return value;
}

QJsonObject StoredProject::element(const QString &key)
{
    return at(QStringLiteral("elements/objects_list/") + key).toObject();
}

QStringList StoredProject::elementsNamed(const QString &name)
{
    QStringList keys;
    const QJsonObject elements = at(QStringLiteral("elements/objects_list")).toObject();
    for (auto it = elements.constBegin(); it != elements.constEnd(); ++it) {
        if (it.value().toObject().value(QStringLiteral("name")).toString() == name)
            keys << it.key();
    }
    return keys;
}

QStringList StoredProject::rooms()
{
    QStringList keys;
    for (const QJsonValue &key : at(QStringLiteral("elements/page_stack/0")).toArray())
        keys << key.toString();
    return keys;
}

QString StoredProject::hash()
{
    database::database_t db(database::definition::service_t::offline,
                            database::definition::type_brand_t::getType(QStringLiteral("KAVORI")),
                            database::persistent::definition::ps_knx_mode_t::baos);
    const QJsonObject json = persistent();
    int errors = 0;
    // A load that succeeds but counts errors is refused too. Two failed loads give equal, empty
    // hashes, so a caller that compares hashes must also check for empty.
    if (json.isEmpty() || !db.getPersistent()->loadFromJson(json, errors) || errors != 0)
        return QString();
    return db.getPersistent()->getHash();
}

QMap<QString, int> StoredProject::resourceCounts(const QJsonObject &persistent)
{
    const auto table = [&](const QString &name) {
        return persistent.value(name).toObject().value(QStringLiteral("objects_list")).toObject();
    };
    // Elements: all but rooms and the elements of the system rooms.
    const QJsonObject elements = table(QStringLiteral("elements"));
    QStringList inSystemRooms;
    const QJsonArray systemRooms = persistent.value(QStringLiteral("elements")).toObject().value(QStringLiteral("page_stack"))
                                       .toObject().value(QStringLiteral("sys")).toArray();
    for (const QJsonValue &room : systemRooms) {
        for (const QJsonValue &key : elements.value(room.toString()).toObject().value(QStringLiteral("element_list")).toArray())
            inSystemRooms << key.toString();
    }
    int shown = 0;
    // Each record is tested once: ten records, two of type 11 and three others listed in system
    // rooms, give five.
    for (auto it = elements.constBegin(); it != elements.constEnd(); ++it) {
        if (it.value().toObject().value(QStringLiteral("type")).toInt() != 11 && !inSystemRooms.contains(it.key()))
            ++shown;
    }
    // Users: the administrator and the plain user are not counted.
    QJsonObject users = table(QStringLiteral("users"));
    users.remove(QStringLiteral("99"));
    users.remove(QStringLiteral("0"));
    return {{QStringLiteral("Main memory/Elements"), shown},
            {QStringLiteral("Main memory/Datapoints"), int(table(QStringLiteral("items")).size())},
            {QStringLiteral("Main memory/Rules"), int(table(QStringLiteral("rules")).size())},
            {QStringLiteral("Main memory/Users"), int(users.size())},
            {QStringLiteral("Main memory/Thermostat logics"), int(table(QStringLiteral("thermo")).size())},
            {QStringLiteral("Schedules/Number"), int(table(QStringLiteral("schedulers")).size())},
            {QStringLiteral("Sequence/Number"), int(table(QStringLiteral("scenary")).size())}};
}

QString StoredProject::logText()
{
    QString text;
    const QDir folder(GuiDriver::dataRoot() + QStringLiteral("log"));
    // The pattern also takes names that go on after ".log", such as "a.log.1". The texts are
    // joined in order of name, not of time.
    for (const QString &name : folder.entryList({QStringLiteral("*.log*")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// A negative timeout stands for 15 seconds as TestTime scales them; 0 or more is taken as it is,
// in milliseconds.
bool StoredProject::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    // The program writes its database after a quiet time of two seconds.
    return QTest::qWaitFor(condition, timeoutMs < 0 ? TestTime::scaled(15000) : timeoutMs);
}
