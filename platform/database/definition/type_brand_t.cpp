/*
 * Gives a brand's name and finds a brand by name, ignoring case and outer spaces.
 */
#include "definition/type_brand_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_brand_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_brand_t type_brand_t::getType(const QString &name)
{
    const QString trimmed = name.trimmed();
    for (const type_brand_t &brand : {type_brand_t::MORIX, type_brand_t::KAVORI}) {
        // " kavori " gives KAVORI; ToString then returns the stored upper-case spelling, not the
        // one passed in.
        if (trimmed.compare(brand.ToString(), Qt::CaseInsensitive) == 0)
            return brand;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found brand ") + name + QStringLiteral(" set default ")
                   + type_brand_t::MORIX.ToString());
    return type_brand_t::MORIX;
}

} // namespace definition
} // namespace database
