/*
 * Turns paths into topics and back, and carries changes between two copies of a part's data:
 * request packets go out, answer applies them on one side, and applyStatus applies the resulting
 * status on the other. Both sides write through applyValue, a virtual step that by default hands
 * over to object_tree_t on dataRoot. The data is read and written under dataLock, while the signal
 * hooks are called once that lock scope has ended. For this reason answer and applyStatus gather
 * their results in local variables first and emit from those.
 */
#include "utility/part_t.h"

#include "classlogs.h"
#include "utility/object_tree_t.h"

#include <QMutexLocker>

namespace database {
namespace utility {

// The parent does more than own the part: sibling searches its direct children.
part_t::part_t(const QString &root, QObject *parent)
    : QObject(parent), m_root(root)
{
}

part_t::~part_t() = default;

QString part_t::getRoot() const
{
    return m_root;
}

// With root "DB/persistent" and kind "status", the topic "status/DB/persistent/items/12" gives
// {"items", "12"}, and the bare prefix gives an empty path. *path is left untouched when the topic
// does not match.
bool part_t::pathOfTopic(const QString &topic, const QString &kind, QStringList *path) const
{
    const QString prefix = kind + QLatin1Char('/') + m_root;
    if (topic == prefix) {
        path->clear();
        return true;
    }
    // The slash belongs to the test, so that a longer root such as "DB/persistent2" is not taken
    // for this one.
    if (!topic.startsWith(prefix + QLatin1Char('/')))
        return false;
    *path = topic.mid(prefix.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return true;
}

// Segments are joined without escaping, so pathOfTopic gives the same path back only when no
// segment is empty or contains a slash.
QString part_t::topicOf(const QString &kind, const QStringList &path) const
{
    QString topic = kind + QLatin1Char('/') + m_root;
    if (!path.isEmpty())
        topic += QLatin1Char('/') + path.join(QLatin1Char('/'));
    return topic;
}

part_t *part_t::sibling(const QString &root) const
{
    if (!parent())
        return nullptr;
    const QList<part_t *> parts = parent()->findChildren<part_t *>(QString(), Qt::FindDirectChildrenOnly);
    for (part_t *part : parts) {
        if (part->getRoot() == root)
            return part;
    }
    return nullptr;
}

// Writes nothing to the data itself; the local copy follows when the status comes back through
// applyStatus.
void part_t::request(const QStringList &path, const QJsonValue &payload)
{
    const QJsonObject packet{{QStringLiteral("topic"), topicOf(QStringLiteral("request"), path)},
                             {QStringLiteral("payload"), payload}};
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_VERBOSE,
               QStringLiteral("Request ") + packet.value(QStringLiteral("topic")).toString());
    emitRequest(packet);
}

// origin must not be null, as a refusal reads its class name. For an object found at items/12, the
// field "a/b" leads to items/12/a/b, and an empty field addresses the object itself.
bool part_t::requestFor(const QObject *origin, const QString &field, const QJsonValue &payload)
{
    QStringList path;
    {
        // Held for the search alone, so this scope no longer holds the lock when request emits.
        QMutexLocker locker(dataLock());
        if (!object_tree_t::locate(dataRoot(), origin, &path)) {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                       QStringLiteral("Request refused: the %1 object is not held by %2")
                           .arg(QLatin1String(origin->metaObject()->className()), m_root));
            return false;
        }
    }
    path += field.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    request(path, payload);
    return true;
}

// *statusPath is set before the path is checked, so a refusal has a path to report too. By default
// the data root cannot be written as a whole.
bool part_t::applyValue(const QStringList &path, const QJsonValue &value, apply_result_t &result,
                        QStringList *statusPath, QJsonObject *extra)
{
    Q_UNUSED(extra)
    *statusPath = path;
    if (path.isEmpty()) {
        result.unroutable(QStringLiteral("empty path"));
        return false;
    }
    return object_tree_t::apply(dataRoot(), path, value, result);
}

QJsonValue part_t::readValue(const QStringList &path, bool *found) const
{
    return object_tree_t::value(dataRoot(), path, found);
}

QList<QStringList> part_t::keepConsistent(const QStringList &path)
{
    Q_UNUSED(path)
    return {};
}

QJsonValue part_t::valueAt(const QStringList &path, bool *found) const
{
    QMutexLocker locker(dataLock());
    return readValue(path, found);
}

QList<QJsonObject> part_t::answer(const QJsonObject &request)
{
    const QString topic = request.value(QStringLiteral("topic")).toString();
    QStringList path;
    QJsonObject status;
    // The payload's presence is tested, not its value, because null is a valid payload that
    // removes a map entry.
    if (!pathOfTopic(topic, QStringLiteral("request"), &path)
        || !request.contains(QStringLiteral("payload"))) {
        status.insert(QStringLiteral("topic"), topicOf(QStringLiteral("status"), {}));
        status.insert(QStringLiteral("payload"), QJsonValue());
        status.insert(QStringLiteral("error"),
                      QStringLiteral("Request not compliant: ") + topic);
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Request not compliant: ") + topic);
        return {status};
    }
    apply_result_t result;
    QStringList statusPath;
    QJsonObject extra;
    bool ok = false;
    bool found = false;
    QJsonValue stored;
    QList<QJsonObject> followUps;
    {
        // One lock scope covers applying, reading back and keepConsistent, so a thread that
        // respects the lock cannot change the data between these steps.
        QMutexLocker locker(dataLock());
        ok = applyValue(path, request.value(QStringLiteral("payload")), result, &statusPath,
                        &extra);
        // Read after a refusal too, which is how the answer gets the unchanged value.
        stored = readValue(statusPath, &found);
        if (ok) {
            for (const QStringList &changed : keepConsistent(statusPath)) {
                bool present = false;
                const QJsonValue value = readValue(changed, &present);
                followUps.append(QJsonObject{{QStringLiteral("topic"), topicOf(QStringLiteral("status"), changed)},
                                             {QStringLiteral("payload"), present ? value : QJsonValue()}});
            }
        }
    }
    status.insert(QStringLiteral("topic"), topicOf(QStringLiteral("status"), statusPath));
    status.insert(QStringLiteral("payload"), found ? stored : QJsonValue());
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        status.insert(it.key(), it.value());
    if (!ok) {
        status.insert(QStringLiteral("error"), result.messages.join(QStringLiteral("; ")));
        // When both flags are set, "route" wins over "not_exist"; report uses the same order.
        status.insert(QStringLiteral("error_kind"), result.noRoute ? QStringLiteral("route")
                                                    : result.notExist ? QStringLiteral("not_exist")
                                                                      : QStringLiteral("object"));
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Request refused: ") + topic + QStringLiteral(": ")
                       + result.messages.join(QStringLiteral("; ")));
        return {status};
    }
    // A partly applied request is still answered without "error", so applyStatus takes its stored
    // value like any other.
    if (result.errors > 0)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Request partly applied: ") + topic + QStringLiteral(": ")
                       + result.messages.join(QStringLiteral("; ")));
    notify(status, statusPath);
    QList<QJsonObject> statuses{status};
    for (const QJsonObject &followUp : qAsConst(followUps)) {
        QStringList changed;
        // Follow-ups were kept as packets only, so their path is recovered from the topic.
        pathOfTopic(followUp.value(QStringLiteral("topic")).toString(), QStringLiteral("status"), &changed);
        notify(followUp, changed);
        statuses.append(followUp);
    }
    return statuses;
}

void part_t::applyStatus(const QJsonObject &status)
{
    const QString topic = status.value(QStringLiteral("topic")).toString();
    QStringList path;
    if (!pathOfTopic(topic, QStringLiteral("status"), &path)) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Unknown status topic ") + topic);
        emitErrorUpdate(topic, QStringLiteral("not a status of ") + m_root);
        return;
    }
    // Tested before the payload: a refusal carries one as well, and it is not applied here.
    if (status.contains(QStringLiteral("error"))) {
        const QString message = status.value(QStringLiteral("error")).toString();
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("Request refused by the panel: ") + topic + QStringLiteral(": ")
                       + message);
        // A missing or unknown kind ends as an object error, as happens with the non-compliant
        // answer, which sets no kind.
        const QString kind = status.value(QStringLiteral("error_kind")).toString();
        if (kind == QLatin1String("route"))
            emitErrorUpdate(topic, message);
        else if (kind == QLatin1String("not_exist"))
            emitObjectNotExist(status);
        else
            emitObjectError(status, message);
        return;
    }
    if (!status.contains(QStringLiteral("payload"))) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR, QStringLiteral("Status without payload ") + topic);
        emitErrorUpdate(topic, QStringLiteral("no payload"));
        return;
    }
    apply_result_t result;
    QStringList statusPath;
    QJsonObject extra;
    bool ok = false;
    {
        QMutexLocker locker(dataLock());
        ok = applyValue(path, status.value(QStringLiteral("payload")), result, &statusPath, &extra);
    }
    // The packet keeps the incoming topic, so the signals below use the path of that topic and not
    // statusPath. keepConsistent is not run here, because answer returns separate statuses for the
    // paths it changed.
    QJsonObject packet = status;
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        packet.insert(it.key(), it.value());
    // A partly applied status emits an error signal first and then its change signals.
    report(packet, result);
    if (ok)
        notify(packet, path);
}

// Other members of origin stay in the packet; only topic and payload are replaced. valueAt
// releases its lock before notify runs, and a path that names nothing is announced with null.
void part_t::announce(const QStringList &path, const QJsonObject &origin)
{
    bool found = false;
    const QJsonValue stored = valueAt(path, &found);
    QJsonObject packet = origin;
    packet.insert(QStringLiteral("topic"), topicOf(QStringLiteral("status"), path));
    packet.insert(QStringLiteral("payload"), found ? stored : QJsonValue());
    notify(packet, path);
}

void part_t::report(const QJsonObject &packet, const apply_result_t &result)
{
    if (result.errors == 0)
        return;
    const QString topic = packet.value(QStringLiteral("topic")).toString();
    const QString message = result.messages.join(QStringLiteral("; "));
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
               QStringLiteral("Status ") + topic + QStringLiteral(" not fully applied: ") + message);
    // One signal at most is emitted, however many errors were counted.
    if (result.noRoute)
        emitErrorUpdate(topic, message);
    else if (result.notExist)
        emitObjectNotExist(packet);
    else
        emitObjectError(packet, message);
}

} // namespace utility
} // namespace database
