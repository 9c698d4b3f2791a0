#pragma once

#include <QString>

namespace utility {
namespace files {

// Why a file could not be read or saved: a text for the log, in English
// with the system's words, and the cause for the user, who is told in their
// language. A file that was replaced but whose folder could not be written
// to disk afterwards is `written`: it holds the new bytes, which a power cut
// may still take back.
class FileFailure
{
public:
    enum Cause {
        None = 0,
        // The file or its folder may not be read or written by this user.
        NoPermission = 1,
        ReadOnlyFileSystem = 2,
        DiskFull = 3,
        InputOutput = 4,
        // A symbolic link stands in place of the file.
        Link = 5,
        // Anything else: the system's text tells.
        Other = 6,
        // Larger than what is ever read of such a file.
        TooLarge = 7,
        // A named pipe, a device or a socket stands at the path: nothing a
        // file is read from.
        NotAFile = 8,
    };

    FileFailure() = default;

    // A failure of what was being done (`doing`, as "cannot write"), from
    // errno's value.
    static FileFailure fromErrno(const QString &doing, int code);
    // A failure the system gave no number for.
    static FileFailure other(const QString &text);
    static FileFailure link(const QString &text);
    static FileFailure tooLarge(const QString &text);
    static FileFailure notAFile(const QString &text);

    static Cause causeOf(int code);
    // Why the file cannot be opened for reading (asked of the system
    // again, as QFile keeps no number of its own); `fallback` when it opens
    // now.
    static FileFailure ofOpening(const QString &path, const QString &fallback);

    bool isEmpty() const { return m_cause == None; }
    Cause cause() const { return m_cause; }
    // The system's words for it (strerror), or the whole text when it has
    // no number.
    QString systemText() const;
    // "<doing>: <system's words>", for the log.
    QString text() const { return m_text; }
    bool written() const { return m_written; }
    void setWritten(bool value) { m_written = value; }

private:
    Cause m_cause = None;
    int m_code = 0;
    bool m_written = false;
    QString m_text;
};

} // namespace files
} // namespace utility
