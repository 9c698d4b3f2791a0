#pragma once

#include <QJsonValue>
#include <QString>

class QObject;

namespace database {
namespace utility {

// How an object held by a database reaches its part's request signal. An
// object below a part's data (a child, directly or deeper) calls
//
//     database::utility::request_road_t::send(this, QStringLiteral("enabled"), value);
//
// and the part emits the request packet whose topic is the object's path in
// the part's data followed by `field` ("a/b" for a nested field), with
// `payload` as the body; a null payload at a map key deletes the entry.
// Requests about an object that belongs to no database (a caller's copy)
// are refused with a log line and false. Callable from any thread.
class request_road_t
{
public:
    static bool send(const QObject *origin, const QString &field, const QJsonValue &payload);

    // Sends a request about an absolute path of the part whose root is
    // `root` ("DB/realtime", …), found next to the part holding `origin`.
    static bool sendTo(const QObject *origin, const QString &root, const QString &path,
                       const QJsonValue &payload);
};

} // namespace utility
} // namespace database
