#pragma once

#include "definition/type_brand_t.h"
#include "persistent/definition/ps_knx_mode_t.h"

#include <QStringList>

namespace database {
namespace definition {

// KNX modes per brand.
class type_knx_mode_t
{
public:
    // The mode a new database of the brand gets.
    static persistent::definition::ps_knx_mode_t knx_default_mode(const type_brand_t &brand);
    // Texts of the modes the brand supports, in a fixed order.
    static QStringList knx_mode_string_list(const type_brand_t &brand);
};

} // namespace definition
} // namespace database
