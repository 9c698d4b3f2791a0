/*
 * Gives each newly constructed service the next id; copies keep the id of their source.
 */
#include "service_t.h"

#include <atomic>

namespace comunication {
namespace utility {

int service_t::nextId()
{
    // Local, so it exists before the first namespace-scope constant asks for an id.
    static std::atomic<int> counter{0};
    return counter.fetch_add(1);
}

service_t::service_t()
    : m_id(nextId())
{
}

service_t::service_t(QString const &name)
    : m_id(nextId())
    , m_name(name)
{
}

} // namespace utility
} // namespace comunication
