/*
 * Converts the target kind of an action to and from its keyword, yielding empty for unknown words.
 */
#include "definition/type_object_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_object_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_object_t type_object_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Leaves out empty, which is returned through the fallback below.
    static const type_object_t values[] = {
        type_object_t::item,
        type_object_t::scenary,
        type_object_t::notify,
        type_object_t::thermo,
        type_object_t::rules
    };
    for (const type_object_t &value : values) {
        // The keywords start with "@", so "@item" gives item while plain "item" gives empty.
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_object_t::empty.ToString());
    return type_object_t::empty;
}

} // namespace definition
} // namespace database
