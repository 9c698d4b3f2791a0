/*
 * Converts the SMTP authentication type to and from text, choosing PLAIN when the word is not
 * known.
 */
#include "definition/type_smtp_auth_type_t.h"

#include "classlogs.h"

namespace database {
namespace definition {

QString type_smtp_auth_type_t::ToString() const
{
    return QString::fromLatin1(m_text);
}

type_smtp_auth_type_t type_smtp_auth_type_t::getFromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const type_smtp_auth_type_t values[] = {
        type_smtp_auth_type_t::PLAIN,
        type_smtp_auth_type_t::LOGIN
    };
    for (const type_smtp_auth_type_t &value : values) {
        // Compares exactly with what ToString returns, so a difference in case counts as unknown
        // and leads to the fallback.
        if (trimmed == value.ToString())
            return value;
    }
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
               QStringLiteral("Not found type ") + text + QStringLiteral(" set default ")
                   + type_smtp_auth_type_t::PLAIN.ToString());
    return type_smtp_auth_type_t::PLAIN;
}

} // namespace definition
} // namespace database
