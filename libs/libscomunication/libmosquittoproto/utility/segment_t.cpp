/*
 * Gives each newly constructed segment the next id; copies keep the id of their source.
 */
#include "segment_t.h"

#include <atomic>

namespace comunication {
namespace utility {

int segment_t::nextId()
{
    // Local, so it exists before the first namespace-scope constant asks for an id.
    static std::atomic<int> counter{0};
    return counter.fetch_add(1);
}

segment_t::segment_t()
    : m_id(nextId())
{
}

segment_t::segment_t(QString const &name)
    : m_id(nextId())
    , m_name(name)
{
}

} // namespace utility
} // namespace comunication
