/*
 * Reads and writes the role of a database as text, falling back to offline when the word is
 * unknown.
 */
#include "definition/service_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString service_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

service_t service_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const service_t values[] = {
        service_t::client,
        service_t::offline,
        service_t::server
    };
    for (const service_t &value : values) {
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + service_t::offline.ToString());
    // The same value a default-constructed service_t has, so failed parsing and no setting lead to
    // the same role.
    return service_t::offline;
}

} // namespace definition
} // namespace database
