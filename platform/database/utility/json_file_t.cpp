#include "utility/json_file_t.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace database {
namespace utility {

QJsonObject json_file_t::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists()) {
        *error = QStringLiteral("no file");
        return QJsonObject();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QJsonObject();
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("no JSON object (offset %1: %2)").arg(parse.offset).arg(parse.errorString());
        return QJsonObject();
    }
    if (!document.isObject()) {
        *error = QStringLiteral("no JSON object");
        return QJsonObject();
    }
    error->clear();
    return document.object();
}

bool json_file_t::write(const QString &path, const QJsonObject &json, bool compact, QString *error)
{
    const QByteArray text =
        QJsonDocument(json).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A short write (a full disk, a size limit) is not always reported as
    // an error: the size of what reached the disk is checked before the
    // file replaces the old one.
    if (file.write(text) != text.size() || !file.flush() || file.size() != text.size()) {
        *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                      : QStringLiteral("short write");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace utility
} // namespace database
