/*
 * Decides from the brand which KNX modes are offered and which one a new database starts with.
 */
#include "definition/type_knx_mode_t.h"

namespace database {
namespace definition {

using persistent::definition::ps_knx_mode_t;

ps_knx_mode_t type_knx_mode_t::knx_default_mode(const type_brand_t &brand)
{
    // The mode chosen here must also appear in the brand's list below.
    return brand == type_brand_t::KAVORI ? ps_knx_mode_t::baos : ps_knx_mode_t::kdrive;
}

QStringList type_knx_mode_t::knx_mode_string_list(const type_brand_t &brand)
{
    if (brand == type_brand_t::KAVORI)
        return {ps_knx_mode_t::kdrive.ToString(), ps_knx_mode_t::baos.ToString()};
    return {ps_knx_mode_t::kdrive.ToString()};
}

} // namespace definition
} // namespace database
