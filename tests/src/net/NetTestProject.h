#pragma once

#include <QJsonObject>
#include <QString>

// A small panel project for the network manager's tests: three items, a
// room with a dimmer, users, KNX BAOS drivers, notifications and an
// installation with the MQTT users "u1" and "small".
class NetTestProject
{
public:
    static QJsonObject persistent(const QString &description = QStringLiteral("Test house"));
    static QJsonObject realtime();
    // The same project in the layout of database major version 1.
    static QJsonObject persistentV1();
    // Writes a JSON object as a file (through QSaveFile).
    static bool writeJson(const QString &path, const QJsonObject &json);
    // Writes both database files into a panel folder.
    static bool writeFiles(const QString &folder, const QJsonObject &persistent, const QJsonObject &realtime);
    static QJsonObject readJson(const QString &path);
};
