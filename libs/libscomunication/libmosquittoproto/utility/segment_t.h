#pragma once

#include "relaywire_global.h"

#include <QString>

namespace comunication {
namespace utility {

// A named value: an id drawn from this type's own counter, and a name.
// Two values are equal when their names are equal.
class RELAYWIRE_EXPORT segment_t
{
public:
    segment_t();
    explicit segment_t(QString const &name);

    QString getName() const { return m_name; }
    int getId() const { return m_id; }

    bool operator==(segment_t const &other) const { return m_name == other.m_name; }
    bool operator!=(segment_t const &other) const { return !(*this == other); }

private:
    static int nextId();

    int m_id;
    QString m_name;
};

} // namespace utility
} // namespace comunication
