/*
 * Carries change requests from an object to a part_t by walking up the QObject parents. The
 * nearest part either emits the request itself, resolves the origin's place in its data, or finds
 * a sibling by root. Without a part to take it, the request is logged and refused.
 */
#include "utility/request_road_t.h"

#include "classlogs.h"
#include "utility/part_t.h"

#include <QObject>

namespace database {
namespace utility {

bool request_road_t::send(const QObject *origin, const QString &field, const QJsonValue &payload)
{
    if (!origin)
        return false;
    for (const QObject *holder = origin; holder; holder = holder->parent()) {
        if (auto *part = qobject_cast<part_t *>(const_cast<QObject *>(holder))) {
            // A held object needs the part to work out its path; a part as origin has none to add,
            // so "a/b" becomes the path [a, b].
            if (part != origin)
                return part->requestFor(origin, field, payload);
            part->request(field.split(QLatin1Char('/'), Qt::SkipEmptyParts), payload);
            return true;
        }
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Request %1 refused: the %2 object belongs to no database")
                   .arg(field, QLatin1String(origin->metaObject()->className())));
    return false;
}

bool request_road_t::sendTo(const QObject *origin, const QString &root, const QString &path,
                            const QJsonValue &payload)
{
    for (const QObject *holder = origin; holder; holder = holder->parent()) {
        auto *part = qobject_cast<part_t *>(const_cast<QObject *>(holder));
        if (!part)
            continue;
        // Only the nearest part is asked. If it is not the target and knows no such sibling, the
        // search ends without trying higher ancestors.
        part_t *target = part->getRoot() == root ? part : part->sibling(root);
        if (!target)
            break;
        target->request(path.split(QLatin1Char('/'), Qt::SkipEmptyParts), payload);
        return true;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Request %1/%2 refused: the %3 object belongs to no database")
                   .arg(root, path, QLatin1String(origin->metaObject()->className())));
    return false;
}

} // namespace utility
} // namespace database
