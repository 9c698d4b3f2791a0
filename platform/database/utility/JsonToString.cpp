/*
 * Wraps the object in a QJsonDocument and decodes its UTF-8 bytes.
 */
#include "utility/JsonToString.h"

namespace database {
namespace utility {

QString JsonToString(const QJsonObject &json, QJsonDocument::JsonFormat format)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(format));
}

} // namespace utility
} // namespace database
