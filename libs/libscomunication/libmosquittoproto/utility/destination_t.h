#pragma once

#include "relaywire_global.h"

#include <QString>

namespace comunication {
namespace utility {

// A named value: an id drawn from this type's own counter, and a name.
// Two values are equal when their names are equal.
class RELAYWIRE_EXPORT destination_t
{
public:
    destination_t();
    explicit destination_t(QString const &name);

    QString getName() const { return m_name; }
    int getId() const { return m_id; }

    bool operator==(destination_t const &other) const { return m_name == other.m_name; }
    bool operator!=(destination_t const &other) const { return !(*this == other); }

private:
    static int nextId();

    int m_id;
    QString m_name;
};

} // namespace utility
} // namespace comunication
