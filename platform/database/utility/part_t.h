#pragma once

#include "utility/apply_result_t.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

namespace database {
namespace utility {

// Common road of the four parts of a database. Paths are the keys of the
// part's JSON form below its data object; topics are "request/" or
// "status/" followed by the part's root ("DB/persistent", …) and the path.
//
// A request operation emits {"topic": "request/<root>/<path>", "payload":
// the new value at the path} (null deletes a map entry). The panel applies
// it (answer) and publishes {"topic": "status/<root>/<path>", "payload":
// the value stored at the path afterwards}; a request it cannot apply comes
// back with an "error" text, an "error_kind" ("route": the path names
// nothing, "not_exist": a missing key, "object": a value that does not fit)
// and the unchanged value. A status applied with
// applyStatus changes the local copy the same way and emits the change
// signals of the path.
class part_t : public QObject
{
    Q_OBJECT

public:
    ~part_t() override;

    QString getRoot() const;
    // The part of the same database with that root, or null.
    part_t *sibling(const QString &root) const;

    // The object paths start at, and the lock its tables share.
    virtual QObject *dataRoot() const = 0;
    virtual QRecursiveMutex *dataLock() const = 0;

    // Emits the request about a path.
    void request(const QStringList &path, const QJsonValue &payload);
    // A request about a field of an object held below the data; false when
    // the object is not held there.
    virtual bool requestFor(const QObject *origin, const QString &field,
                            const QJsonValue &payload);

    // Panel side: applies a request packet, emits the change signals and
    // returns the status packets to publish.
    virtual QList<QJsonObject> answer(const QJsonObject &request);
    // Applies a status packet to the local copy and emits the signals.
    void applyStatus(const QJsonObject &status);
    // Emits the change signals of a path for the local state as it is, so
    // that readers re-read it (a request that was taken back).
    void announce(const QStringList &path, const QJsonObject &origin);

    // The value stored at a path (under the lock).
    QJsonValue valueAt(const QStringList &path, bool *found) const;

    // The path of a topic below "<kind>/<root>", or false.
    bool pathOfTopic(const QString &topic, const QString &kind, QStringList *path) const;
    QString topicOf(const QString &kind, const QStringList &path) const;

protected:
    part_t(const QString &root, QObject *parent);

    virtual void emitRequest(const QJsonObject &packet) = 0;
    // The change signals of an applied packet.
    virtual void notify(const QJsonObject &packet, const QStringList &path) = 0;
    virtual void emitObjectNotExist(const QJsonObject &packet) = 0;
    virtual void emitObjectError(const QJsonObject &packet, const QString &message) = 0;
    virtual void emitErrorUpdate(const QString &topic, const QString &message) = 0;

    // Applies a value at a path; the caller holds the lock. *statusPath is
    // the path the answer reports (the path itself unless changed) and
    // *extra members are added to the packet (such as "change_list").
    virtual bool applyValue(const QStringList &path, const QJsonValue &value,
                            apply_result_t &result, QStringList *statusPath, QJsonObject *extra);
    virtual QJsonValue readValue(const QStringList &path, bool *found) const;
    // Panel side, after a request at `path` was applied: brings the data
    // that depends on it in line and returns the paths it changed, each
    // answered with a status of its own. The caller holds the lock.
    virtual QList<QStringList> keepConsistent(const QStringList &path);

    // Logs the result and emits the error signal it calls for.
    void report(const QJsonObject &packet, const apply_result_t &result);

private:
    QString m_root;
};

} // namespace utility
} // namespace database
