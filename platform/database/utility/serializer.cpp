/*
 * Creates the shared serializer on first use; C++ makes that initialization thread-safe.
 */
#include "serializer.h"

#include "JsonSerializer.h"

namespace database {
namespace utility {

jsonserializer::JsonSerializer &serializer()
{
    static jsonserializer::JsonSerializer instance;
    return instance;
}

} // namespace utility
} // namespace database
