/*
 * Builds small project databases as JSON and moves them to and from disk. One pair of objects,
 * persistent and realtime, describes the same house through shared item keys; a third holds an
 * older layout. The writers report failure by their result, while the reader and the parsed
 * literals fall back to an empty object.
 */
#include "NetTestProject.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

// The keys refer to each other: element 11 lies in room 10 and its functions use items 1 and 2, so
// a key must change everywhere at once. Item 3 belongs to no element.
QJsonObject NetTestProject::persistent(const QString &description)
{
    QJsonObject json = QJsonDocument::fromJson(R"({
        "versions": {"database": "2.1.0", "comunication": "1.1.3"},
        "general": {"latitude": 45.5, "longitude": 9.2},
        "items": {"objects_list": {
            "1": {"name": "Kitchen light", "type": "dtp_1", "typeformat": "001"},
            "2": {"name": "Kitchen dimmer", "type": "dtp_5", "typeformat": "001"},
            "3": {"name": "Blind", "type": "dtp_1", "typeformat": "008"}}},
        "elements": {"objects_list": {
            "10": {"type": 11, "name": "Kitchen"},
            "11": {"type": 1, "name": "Ceiling", "rooms": ["10"], "function_map": {"onoff": "1", "dimming": "2"}}},
            "page_stack": {"0": ["10"], "sys": ["sys_plugin"]}},
        "users": {"objects_list": {"99": {"name": "Administrator", "perm": -1}}},
        "drivers": {"knx_mode": "baos"},
        "notify": {"enabled": true}
    })").object();
    // toObject() gives a copy, so the changed object has to be put back. Inserted this way, the
    // description may hold quotes without breaking the JSON.
    QJsonObject general = json.value(QStringLiteral("general")).toObject();
    general.insert(QStringLiteral("description"), description);
    json.insert(QStringLiteral("general"), general);
    return json;
}

// Items 1 to 3 are those of persistent(), and their values are strings, even "40".
QJsonObject NetTestProject::realtime()
{
    return QJsonDocument::fromJson(R"({
        "items": {"objects_list": {"1": {"value": "0"}, "2": {"value": "40"}, "3": {"value": "1"}}},
        "installation": {"installation_id": "1234", "description": "Test house", "cloud_enabled": false,
                         "mqtt_devices": {"u1": {"username": "u1", "enabled": true},
                                          "small": {"username": "small", "enabled": true}}},
        "notify": {"user": {"1": {"name": "Door open", "message": "The door is open.", "read": false}}},
        "smartbutton": {"state": "stop", "rec_scena": ""}
    })").object();
}

// Unlike persistent(), items, users and elements hold their entries directly, without
// objects_list; page_stack stands at the top level, elements have type_index for type, and
// knx_mode is a number.
QJsonObject NetTestProject::persistentV1()
{
    return QJsonDocument::fromJson(R"({
        "versions": {"database": "1.4.2", "comunication": "1.0.9"},
        "general": {"description": "Old house", "latitude": 45.5, "longitude": 9.2},
        "items": {"1": {"name": "Kitchen light", "type": "dtp_1", "typeformat": "001"}},
        "users": {"99": {"name": "Administrator", "perm": -1}},
        "thermo": {},
        "elements": {"10": {"type_index": 11, "name": "Kitchen"},
                     "11": {"type_index": 1, "name": "Ceiling", "rooms": ["10"], "function_map": {"onoff": "1"}}},
        "page_stack": {"0": ["10"], "sys": ["sys_plugin"]},
        "options": {"flags": 16, "design": {"default": 1}},
        "drivers": {"knx_mode": 1},
        "notify": {"enabled": true, "sound_len": 2}
    })").object();
}

// The target is replaced only by commit(), which also returns false after a failed write. The
// folder must exist already.
bool NetTestProject::writeJson(const QString &path, const QJsonObject &json)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return file.commit();
}

// An empty realtime object writes no realtime file and still counts as success; one already in the
// folder stays. If the second write fails, the first file remains.
bool NetTestProject::writeFiles(const QString &folder, const QJsonObject &persistent, const QJsonObject &realtime)
{
    return QDir().mkpath(folder)
        && writeJson(folder + QStringLiteral("/database_persistent.json"), persistent)
        && (realtime.isEmpty() || writeJson(folder + QStringLiteral("/database_realtime.json"), realtime));
}

// A missing file, broken JSON and a top-level array all give an empty object, which the caller
// can't tell from a stored empty one.
QJsonObject NetTestProject::readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}
