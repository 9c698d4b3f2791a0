#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "FileFailure.h"

#include <functional>

namespace database {
namespace utility {

// The JSON files of the panel database and of the configuration kept beside
// it. Every write goes to a temporary file beside the file, named
// "<name>.trelmark-save-XXXXXX", which replaces the file once it is whole
// on disk; none goes through a symbolic link: a link in place of the file
// is refused with an error, and neither the link nor its target is changed.
class json_file_t
{
public:
    using FileFailure = ::utility::files::FileFailure;

    // The file's object; empty with the reason in *error when the file is
    // missing, unreadable or holds no JSON object. *unreadable tells a file
    // that is there but could not be opened (its permissions, say).
    static QJsonObject read(const QString &path, QString *error, bool *unreadable = nullptr);
    // Whether a write may replace what stands at the path: nothing, or a
    // file (not a link) that this user may write. False with the reason.
    static bool mayReplace(const QString &path, FileFailure *failure);
    // Writes the object: the file is replaced only once the whole text is
    // on disk, never left half written. A file this user may not write is
    // left as it is (mayReplace). True when the file holds the new text;
    // the failure is then empty when the replacement is on disk, or tells
    // why its folder could not be written to disk (written(): a power cut
    // may still bring the old file back). False, with the reason, when the
    // file was left as it was.
    static bool write(const QString &path, const QJsonObject &json, bool compact, FileFailure *failure);
    // Writes bytes the same way. With ownerOnly the file is readable and
    // writable by its owner alone, also when it existed before; otherwise
    // it keeps the permissions of the file it replaces where its drive can
    // keep them.
    static bool writeBytes(const QString &path, const QByteArray &bytes, FileFailure *failure,
                           bool ownerOnly = false);
    // Keeps the file as it is under another name, owner-only where its
    // drive keeps modes (elsewhere the copy is as open as the file); true
    // when the copy stands whole (its folder perhaps not on disk, as for a
    // write). Refused when the file or the copy's name is a symbolic link.
    static bool keepCopy(const QString &path, const QString &copy, FileFailure *failure);
    // A symbolic link (also a dangling one) stands at the path.
    static bool isLink(const QString &path);
    // The name for one more kept copy: `wanted` when nothing (not even a
    // link) stands there, else `wanted` followed by "-" and the time stamp
    // yyyyMMddhhmmsszzz, then "-2", "-3", ... while that name is taken too.
    static QString freeCopyPath(const QString &wanted);
    // Whether a file name is `wanted` or a name freeCopyPath gives for it.
    static bool isCopyName(const QString &name, const QString &wanted);

    // The file a temporary of a write is for ("<name>" of
    // "<name>.trelmark-save-XXXXXX"), or an empty text for any other name.
    static QString savedNameOf(const QString &name);
    // Removes what writes cut short (a killed process) left in a folder:
    // the temporaries of writes, beside a file name `ours` accepts. Only
    // regular files go; a link of such a name, a folder, anything else and
    // any other name stay, and nothing goes when the folder itself is a
    // link. Call before anything writes in the folder. Returns the names
    // removed.
    static QStringList removeLeftovers(const QString &folder, const std::function<bool(const QString &name)> &ours);
};

} // namespace utility
} // namespace database
