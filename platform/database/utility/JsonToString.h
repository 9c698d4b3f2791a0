#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace database {
namespace utility {

// The JSON text of an object, compact or indented.
QString JsonToString(const QJsonObject &json,
                     QJsonDocument::JsonFormat format = QJsonDocument::Compact);

} // namespace utility
} // namespace database
