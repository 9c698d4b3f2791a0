/*
 * Builds the words and the level of a message box about a file that could not be read or saved.
 * text() turns the cause into a short phrase with causeText(), sets it into a sentence with the
 * path and the application's name, and in many cases adds advice, from saveAdvice() where a save
 * failed or from its own choices where a read failed. title(), level() and text() switch on the
 * same problem number, so a new problem needs a look at all three. Their default branches treat an
 * unlisted number as a failed save. Nothing is kept between calls.
 */
#include "FileProblemBox.h"

#include "ExportFile.h"
#include "FileFailure.h"
#include "Info.h"
#include "NetMan.h"

#include <QDir>

using ::utility::files::FileFailure;

namespace {

// The space is added only when a second sentence follows, so a text without advice does not end in
// a blank: "A." and "" give "A.", while "A." and "B." give "A. B.".
QString joined(const QString &first, const QString &second)
{
    return second.isEmpty() ? first : first + QLatin1Char(' ') + second;
}

} // namespace

QString FileProblemBox::title(int problem)
{
    switch (problem) {
    case NetMan::DB_FILE_LEFT_UNREAD:
        return tr("File left as it is", "Visualization::Popup::Title - A file could not be read");
    case NetMan::DB_FILE_SAVED_NOT_SYNCED:
        return tr("Saved, not yet safe",
                  "Visualization::Popup::Title - A file was saved, but its folder could not be written to disk");
    // The four damaged outcomes share one title; what became of the file and of the user's changes
    // is told apart by text() and level().
    case NetMan::DB_FILE_DAMAGED_LEFT:
    case NetMan::DB_FILE_DAMAGED_NOT_SAVED:
    case NetMan::DB_FILE_DAMAGED_KEPT:
    case NetMan::DB_FILE_DAMAGED_NOT_KEPT:
        return tr("File damaged", "Visualization::Popup::Title - A file could not be read in full");
    case NetMan::DB_FILE_EXPORT_NOT_SAVED:
        return tr("File not saved", "Visualization::Popup::Title - A file the user chose could not be written");
    case NetMan::DB_FILE_IMPORT_NOT_READ:
        return tr("Import failed!", "Visualization::Popup::Title - A file the user chose to import could not be read");
    // Goes with the default branch of text(): a problem number without a case of its own is told
    // as a failed save in both places.
    default:
        return tr("Changes not saved", "Visualization::Popup::Title - A file could not be saved");
    }
}

int FileProblemBox::level(int problem)
{
    // A warning is for outcomes after which saving still works: the file is written, or a damaged
    // one is replaced at a later save or already kept under another name. Where changes or the
    // wanted import are lost, the level is error, and so it is for an unlisted number.
    switch (problem) {
    case NetMan::DB_FILE_SAVED_NOT_SYNCED:
    case NetMan::DB_FILE_DAMAGED_LEFT:
    case NetMan::DB_FILE_DAMAGED_KEPT:
        return NetMan::MSG_LEVEL_WARNING;
    default:
        return NetMan::MSG_LEVEL_ERROR;
    }
}

QString FileProblemBox::causeText(int cause, const QString &systemText)
{
    switch (cause) {
    case FileFailure::NoPermission:
        return tr("no permission", "Visualization::Popup::Text - Why a file could not be read or saved");
    case FileFailure::ReadOnlyFileSystem:
        return tr("read-only file system", "Visualization::Popup::Text - Why a file could not be read or saved");
    case FileFailure::DiskFull:
        return tr("disk full", "Visualization::Popup::Text - Why a file could not be read or saved");
    case FileFailure::InputOutput:
        return tr("input/output error", "Visualization::Popup::Text - Why a file could not be read or saved");
    case FileFailure::Link:
        return tr("a symbolic link stands in its place",
                  "Visualization::Popup::Text - Why a file could not be read or saved");
    // This cause and the next one arise on reading. saveAdvice() has no case for them and returns
    // an empty text.
    case FileFailure::TooLarge:
        return tr("too large", "Visualization::Popup::Text - Why a file could not be read");
    case FileFailure::NotAFile:
        return tr("not a file", "Visualization::Popup::Text - Why a file could not be read: a named pipe, a device "
                                "or a socket stands at its path");
    default:
        // Not translated: the system's own words.
        return systemText;
    }
}

QString FileProblemBox::saveAdvice(int cause)
{
    const QString app = Info::getAppInfoAppname();
    switch (cause) {
    case FileFailure::NoPermission:
        return tr("Let %1 write the file and its folder (their owner and permissions).",
                  "Visualization::Popup::Text - What to do when a file may not be saved; %1 the application")
            .arg(app);
    case FileFailure::ReadOnlyFileSystem:
        return tr("Make its drive writable.", "Visualization::Popup::Text - What to do when a drive is read-only");
    case FileFailure::DiskFull:
        return tr("Free some space on its drive.", "Visualization::Popup::Text - What to do when a drive is full");
    case FileFailure::InputOutput:
        return tr("Check its drive.", "Visualization::Popup::Text - What to do when a drive reports an error");
    case FileFailure::Link:
        return tr("Put the file itself in place of the link.",
                  "Visualization::Popup::Text - What to do when a link stands in place of a file");
    // The empty text is a valid answer: joined() then returns the first sentence unchanged, so
    // callers need no test of their own.
    default:
        return QString();
    }
}

QString FileProblemBox::text(int problem, const QString &path, int cause, const QString &detail)
{
    // For display only: on Windows "C:/data/a.db" is shown as "C:\data\a.db", elsewhere the path
    // stays as it is.
    const QString file = QDir::toNativeSeparators(path);
    const QString app = Info::getAppInfoAppname();
    // For a cause without words of its own this is `detail` itself. The two cases that take
    // `detail` as the name of the kept file, damaged and left or damaged and kept, do not use this
    // phrase.
    const QString why = causeText(cause, detail);
    switch (problem) {
    case NetMan::DB_FILE_LEFT_UNREAD: {
        // The texts are filled by one arg() call with several strings, not by a chain of calls. It
        // replaces the markers in a single pass, so a path that itself contains "%2" is shown as
        // it is and does not swallow the cause.
        const QString told =
            tr("%1 could not be read (%2). It is left as it is and nothing is saved to it: what you change now is "
               "lost when %3 ends.",
               "Visualization::Popup::Text - A file could not be read; %1 the file, %2 why, %3 the application")
                .arg(file, why, app);
        QString advice;
        // The advice here is about reading, so it is chosen on the spot and not taken from
        // saveAdvice(). Where %1 stands twice in a text, the one arg() call fills both places.
        if (cause == FileFailure::NoPermission || cause == FileFailure::Link)
            advice = tr("Let %1 read and write the file (its owner and permissions), then start %1 again.",
                        "Visualization::Popup::Text - What to do when a file may not be read; %1 the application")
                         .arg(app);
        else if (cause == FileFailure::InputOutput)
            advice = tr("Check its drive, then start %1 again.",
                        "Visualization::Popup::Text - What to do when a drive reports an error on reading; %1 the "
                        "application")
                         .arg(app);
        else
            advice = tr("Start %1 again once the file can be read.",
                        "Visualization::Popup::Text - What to do when a file could not be read; %1 the application")
                         .arg(app);
        return joined(told, advice);
    }
    // The file itself is already written, so advice about its permissions or a link would not fit.
    // Only a full or failing drive gets advice; for other causes the empty text makes joined()
    // leave the sentence alone.
    case NetMan::DB_FILE_SAVED_NOT_SYNCED:
        return joined(tr("%1 is saved, but its folder could not be written to disk (%2): until the system writes it, "
                         "a power cut may bring the file back as it was.",
                         "Visualization::Popup::Text - A file was saved, its folder not; %1 the file, %2 why")
                          .arg(file, why),
                      cause == FileFailure::InputOutput || cause == FileFailure::DiskFull ? saveAdvice(cause)
                                                                                           : QString());
    // `detail` is a file name in this case, not the system's words, which is why it goes through
    // the separators conversion like the path does. The same holds for the damaged and kept case
    // below.
    case NetMan::DB_FILE_DAMAGED_LEFT:
        return tr("%1 is damaged and could not be read. %2 uses the defaults in its place and leaves the file as it "
                  "is; when it saves the file again, the damaged one is kept as %3.",
                  "Visualization::Popup::Text - A damaged file is left until it is saved; %1 the file, %2 the "
                  "application, %3 the name it is kept under")
            .arg(file, app, QDir::toNativeSeparators(detail));
    case NetMan::DB_FILE_DAMAGED_KEPT:
        return tr("%1 is damaged and could not be read in full. %2 uses what it could read and the defaults for the "
                  "rest; the file as it was is kept as %3.",
                  "Visualization::Popup::Text - A damaged file was read in part and kept; %1 the file, %2 the "
                  "application, %3 the name it is kept under")
            .arg(file, app, QDir::toNativeSeparators(detail));
    case NetMan::DB_FILE_EXPORT_NOT_SAVED:
        return joined(tr("%1 could not be saved (%2).",
                         "Visualization::Popup::Text - A file the user chose could not be written; %1 the file, %2 why")
                          .arg(file, why),
                      saveAdvice(cause));
    // The cause in brackets is why the file may not be written, not why it is damaged, so the
    // advice for saving fits here.
    case NetMan::DB_FILE_DAMAGED_NOT_SAVED:
        return joined(tr("%1 is damaged and could not be read in full, and it may not be written (%2). %3 uses what "
                         "it could read and the defaults for the rest, and leaves the file as it is: what you change "
                         "now is not saved to it.",
                         "Visualization::Popup::Text - A damaged file that may not be written; %1 the file, %2 why, "
                         "%3 the application")
                          .arg(file, why, app),
                      saveAdvice(cause));
    case NetMan::DB_FILE_IMPORT_NOT_READ: {
        const QString told = tr("%1 could not be read (%2). Nothing was imported: the project is as it was.",
                                "Visualization::Popup::Text - A file the user chose to import could not be read; %1 "
                                "the file, %2 why")
                                 .arg(file, why);
        QString advice;
        // The order of the tests does not matter, as each compares the same cause with one value.
        // The size limit is shown in whole megabytes: a limit of 67108864 bytes would be divided
        // by 1048576 and shown as 64.
        if (cause == FileFailure::NoPermission)
            advice = tr("Let %1 read the file (its owner and permissions), then import it again.",
                        "Visualization::Popup::Text - What to do when a file to import may not be read; %1 the "
                        "application")
                         .arg(app);
        else if (cause == FileFailure::TooLarge)
            advice = tr("An export of %1 is at most %2 MB: choose one.",
                        "Visualization::Popup::Text - What to do when a file to import is too large; %1 the "
                        "application, %2 the largest size")
                         .arg(app)
                         .arg(ExportFile::MaxFileSize / (1024 * 1024));
        else if (cause == FileFailure::NotAFile)
            advice = tr("Choose a backup file of %1 and import it.",
                        "Visualization::Popup::Text - What to do when what was chosen to import is no file; %1 the "
                        "application")
                         .arg(app);
        else if (cause == FileFailure::InputOutput)
            advice = tr("Check its drive, then import the file again.",
                        "Visualization::Popup::Text - What to do when a drive reports an error on reading a file to "
                        "import");
        else
            advice = tr("Import it again once the file can be read.",
                        "Visualization::Popup::Text - What to do when a file to import could not be read");
        return joined(told, advice);
    }
    // The cause tells why the copy could not be made. Without a copy the damaged file must not be
    // overwritten, so the text says that changes are not saved.
    case NetMan::DB_FILE_DAMAGED_NOT_KEPT:
        return joined(tr("%1 is damaged and could not be read in full, and no copy of it could be kept (%2). %3 "
                         "leaves the file as it is: what you change now is not saved to it.",
                         "Visualization::Popup::Text - A damaged file of which no copy could be kept; %1 the file, "
                         "%2 why, %3 the application")
                          .arg(file, why, app),
                      saveAdvice(cause));
    // The plain failed save, and the fallback for a number without a case. In contrast to the
    // damaged file without a copy, saving is tried again here, and the text says so.
    default:
        return joined(tr("%1 could not be saved (%2). It is left as it is, and changes are saved to it again once "
                         "this is mended.",
                         "Visualization::Popup::Text - A file could not be saved; %1 the file, %2 why")
                          .arg(file, why),
                      saveAdvice(cause));
    }
}
