#include "utility/json_file_t.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace database {
namespace utility {

namespace {

const QString LinkRefused = QStringLiteral("a symbolic link stands in place of the file, it is left as it is");

} // namespace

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
    return writeBytes(path, QJsonDocument(json).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented),
                      error);
}

bool json_file_t::writeBytes(const QString &path, const QByteArray &bytes, QString *error, bool ownerOnly)
{
    // QSaveFile follows a link and replaces its target.
    if (isLink(path)) {
        *error = LinkRefused;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The temporary file takes the permissions before it holds any data.
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = QStringLiteral("cannot limit the permissions: ") + file.errorString();
        file.cancelWriting();
        return false;
    }
    // A short write (a full disk, a size limit) is not always reported as
    // an error: the size of what reached the disk is checked before the
    // file replaces the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        *error = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("short write");
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    error->clear();
    return true;
}

bool json_file_t::keepCopy(const QString &path, const QString &copy, QString *error)
{
    if (isLink(path)) {
        *error = QStringLiteral("the file is a symbolic link, it is not copied");
        return false;
    }
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) {
        *error = original.errorString();
        return false;
    }
    return writeBytes(copy, original.readAll(), error, true);
}

bool json_file_t::isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

QString json_file_t::freeCopyPath(const QString &wanted)
{
    const auto taken = [](const QString &path) { return QFileInfo::exists(path) || isLink(path); };
    if (!taken(wanted))
        return wanted;
    const QString stamped =
        wanted + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString path = stamped;
    for (int n = 2; taken(path); ++n)
        path = stamped + QLatin1Char('-') + QString::number(n);
    return path;
}

} // namespace utility
} // namespace database
