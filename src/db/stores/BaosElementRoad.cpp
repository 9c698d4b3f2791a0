/*
 * Keeps the one process-wide factory and calls it for each new workflow object.
 */
#include "BaosElementRoad.h"

#include <utility>

namespace {

BaosElementRoad::Factory &factory()
{
    // A local static is built on first use, so even a setFactory() call made during static
    // initialization finds it ready.
    static BaosElementRoad::Factory installed;
    return installed;
}

} // namespace

// The parameter hides the function of the same name, hence the leading :: in the assignment.
void BaosElementRoad::setFactory(Factory factory)
{
    ::factory() = std::move(factory);
}

bool BaosElementRoad::hasFactory()
{
    return bool(factory());
}

std::unique_ptr<BaosElementRoad> BaosElementRoad::create()
{
    // The test comes first because calling an empty std::function throws.
    return factory() ? factory()() : nullptr;
}
