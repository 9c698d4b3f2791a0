#pragma once

#include <QJsonObject>
#include <QString>

namespace database {
namespace utility {

// Database files: a JSON object per file.
class json_file_t
{
public:
    // The file's object; empty with the reason in *error when the file is
    // missing, unreadable or holds no JSON object.
    static QJsonObject read(const QString &path, QString *error);
    // Writes through QSaveFile: the file is replaced only once the whole
    // text is on disk, never left half written.
    static bool write(const QString &path, const QJsonObject &json, bool compact, QString *error);
};

} // namespace utility
} // namespace database
