/*
 * Builds failure values that pair a cause for the user with a text for the log. An errno value
 * goes through fromErrno(), which derives the cause with causeOf() and keeps the number, so
 * systemText() can ask strerror() again. The other makers set the cause themselves and leave the
 * number 0, which makes systemText() fall back on their text.
 */
#include "FileFailure.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace utility {
namespace files {

FileFailure FileFailure::fromErrno(const QString &doing, int code)
{
    // A `code` of 0 gives the cause None, so isEmpty() is true even though the text is filled;
    // pass errno from a call that failed.
    FileFailure failure;
    failure.m_cause = causeOf(code);
    failure.m_code = code;
    const QString words = QString::fromLocal8Bit(std::strerror(code));
    failure.m_text = doing.isEmpty() ? words : doing + QStringLiteral(": ") + words;
    return failure;
}

FileFailure FileFailure::other(const QString &text)
{
    FileFailure failure;
    failure.m_cause = Other;
    failure.m_text = text;
    return failure;
}

FileFailure FileFailure::link(const QString &text)
{
    FileFailure failure;
    failure.m_cause = Link;
    failure.m_text = text;
    return failure;
}

FileFailure FileFailure::tooLarge(const QString &text)
{
    FileFailure failure;
    failure.m_cause = TooLarge;
    failure.m_text = text;
    return failure;
}

FileFailure FileFailure::notAFile(const QString &text)
{
    FileFailure failure;
    failure.m_cause = NotAFile;
    failure.m_text = text;
    return failure;
}

FileFailure::Cause FileFailure::causeOf(int code)
{
    switch (code) {
    case 0:
        return None;
    case EACCES:
    case EPERM:
        return NoPermission;
    case EROFS:
        return ReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EIO:
        return InputOutput;
    case ELOOP:
        return Link;
    default:
        return Other;
    }
}

FileFailure FileFailure::ofOpening(const QString &path, const QString &fallback)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fromErrno(QStringLiteral("cannot open the file"), errno);
    ::close(fd);
    // The descriptor was only a probe. Whatever stopped the earlier attempt is gone by now, so the
    // caller's words are used.
    return other(fallback);
}

QString FileFailure::systemText() const
{
    return m_code != 0 ? QString::fromLocal8Bit(std::strerror(m_code)) : m_text;
}

} // namespace files
} // namespace utility
