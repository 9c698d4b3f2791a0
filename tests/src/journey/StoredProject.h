#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>

#include <functional>
#include <QString>
#include <QStringList>

// The local project as the program left it on disk: the panel database
// files of index "0" below the configuration folder of the current home.
// Read afresh on every call, never through the program's own objects.
class StoredProject
{
public:
    // The project's folder, with a trailing slash.
    static QString folder();
    static QString persistentPath();

    // The persistent database file as JSON; empty when missing or unreadable.
    static QJsonObject persistent();
    // A value of the persistent file by a path of keys joined by "/", such
    // as "elements/page_stack/0"; undefined when a key is missing.
    static QJsonValue at(const QString &path);
    // The element of that key (its record), empty when not stored.
    static QJsonObject element(const QString &key);
    // The keys of the elements stored with that name.
    static QStringList elementsNamed(const QString &name);
    // The rooms of the main page, in their order.
    static QStringList rooms();
    // getHash() of the persistent file as the database library loads it;
    // empty when it cannot be loaded.
    static QString hash();

    // What the Resources page must count for a persistent database, by the
    // page's section and label ("Main memory/Elements").
    static QMap<QString, int> resourceCounts(const QJsonObject &persistent);

    // The program's log files below the data folder, as one text.
    static QString logText();

    // Waits until `condition` holds for the file on disk (the program saves
    // after a quiet time); the last answer.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = -1);
};
