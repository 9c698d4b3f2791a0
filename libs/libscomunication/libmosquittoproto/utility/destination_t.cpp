/*
 * Both constructors draw the id from one atomic counter starting at 0, so concurrent constructions
 * get different ids.
 */
#include "destination_t.h"

#include <atomic>

namespace comunication {
namespace utility {

int destination_t::nextId()
{
    static std::atomic<int> counter{0};
    return counter.fetch_add(1);
}

destination_t::destination_t()
    : m_id(nextId())
{
}

destination_t::destination_t(QString const &name)
    : m_id(nextId())
    , m_name(name)
{
}

} // namespace utility
} // namespace comunication
