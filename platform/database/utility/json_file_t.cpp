#include "utility/json_file_t.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace database {
namespace utility {

namespace {

const QString LinkRefused = QStringLiteral("a symbolic link stands in place of the file, it is left as it is");

// The placeholder QSaveFile's temporary file puts after the name: a dot and
// six random letters.
constexpr int PlaceholderLetters = 6;

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The file a temporary name of QSaveFile is made for, or an empty text.
QString savedNameOf(const QString &name)
{
    const int dot = name.size() - PlaceholderLetters - 1;
    if (dot < 1 || name.at(dot) != QLatin1Char('.'))
        return QString();
    for (int i = dot + 1; i < name.size(); ++i) {
        if (!isAsciiLetter(name.at(i)))
            return QString();
    }
    return name.left(dot);
}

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

bool json_file_t::isCopyName(const QString &name, const QString &wanted)
{
    if (!name.startsWith(wanted))
        return false;
    if (name.size() == wanted.size())
        return true;
    // "-yyyyMMddhhmmsszzz", then perhaps "-<n>".
    const QStringView rest = QStringView(name).mid(wanted.size());
    const int stampSize = 17;
    if (rest.size() < 1 + stampSize || rest.at(0) != QLatin1Char('-') || !isDigits(rest.mid(1, stampSize)))
        return false;
    const QStringView number = rest.mid(1 + stampSize);
    return number.isEmpty() || (number.at(0) == QLatin1Char('-') && isDigits(number.mid(1)));
}

QStringList json_file_t::removeLeftovers(const QString &folder, const std::function<bool(const QString &name)> &ours)
{
    QStringList removed;
    // Opened without following a link, and every name is looked at and
    // removed relative to that folder: nothing is reached through a link.
    // A slash at the end would have the link followed.
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const int dir = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return removed;
    DIR *entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return removed;
    }
    QList<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        const QString saved = savedNameOf(name);
        if (!saved.isEmpty() && ours(saved))
            leftovers.append(QByteArray(entry->d_name));
    }
    for (const QByteArray &name : qAsConst(leftovers)) {
        struct stat info;
        if (::fstatat(dir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlinkat(dir, name.constData(), 0) == 0)
            removed.append(QFile::decodeName(name));
    }
    ::closedir(entries);
    return removed;
}

} // namespace utility
} // namespace database
