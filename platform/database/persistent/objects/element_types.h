#pragma once

#include <QMap>
#include <QString>

namespace database {
namespace persistent {
namespace objects {

class ps_object_element_t;
class ps_object_item_t;
class ps_object_preset_t;

// Key text -> record, in ascending key-text order. Containers never own
// their records; the owner of the map decides.
using ps_elements_map = QMap<QString, ps_object_element_t *>;
using ps_items_map = QMap<QString, ps_object_item_t *>;
using ps_presets_map = QMap<QString, ps_object_preset_t *>;

// Registers the element, preset and item pointer types (under their full
// and their short class names, e.g. "psoe_scenario*") and the map
// converters of the serializer for the three maps. Idempotent and
// thread-safe; it also runs when the library is loaded.
void registerElementTypes();

} // namespace objects
} // namespace persistent
} // namespace database
