#pragma once

#include <QStringList>

namespace database {
namespace utility {

// What applying a value to a database path did.
class apply_result_t
{
public:
    // A value that could not be applied and was skipped.
    void fail(const QString &message)
    {
        ++errors;
        messages.append(message);
    }
    // The path names a key that is not there.
    void missing(const QString &message)
    {
        notExist = true;
        fail(message);
    }
    // The path names nothing the data can hold.
    void unroutable(const QString &message)
    {
        noRoute = true;
        fail(message);
    }

    int errors = 0;
    QStringList messages;
    bool notExist = false;
    bool noRoute = false;
    bool changed = false;
};

} // namespace utility
} // namespace database
