#pragma once

namespace jsonserializer {
class JsonSerializer;
}

namespace database {
namespace utility {

// The library's one JSON serializer, shared by every record, table and part.
// Reentrant: usable from several threads at once.
jsonserializer::JsonSerializer &serializer();

} // namespace utility
} // namespace database
