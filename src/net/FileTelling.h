#pragma once

#include "FileFailure.h"

#include <QHash>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>

// What the user is told of a file, and when (the problems are those of
// NetMan::DatabaseFileProblem). Every end of a save or a copy is read here:
// a write that left the file whole counts as saved (a copy as kept) even
// when its folder could not be written to disk, and is told as "saved, not
// yet safe"; one that left the file as it was is told as not saved.
//
// A file's last end is what the user was last told of its saves. A save's
// end is told when it differs from it: its problem, its cause, and the
// system's words where the cause has no name of its own. The same end
// twice in a row is told once; a save safe on disk tells nothing. A
// refusal met on reading (a file left unread, or damaged and neither to be
// replaced nor kept aside) is such an end, told likewise however often the
// file is read; any other problem met on reading is told once a run, and
// leaves the last end as it is. Safe to use from any thread.
class FileTelling
{
public:
    // No problem to tell.
    static constexpr int None = -1;

    // The problem of a save's end: None for a file saved and on disk,
    // DB_FILE_SAVED_NOT_SYNCED for one saved whose folder is not, else
    // DB_FILE_NOT_SAVED, or DB_FILE_EXPORT_NOT_SAVED for a file the user
    // chose to write (such a file is told at each of their attempts).
    static int problemOf(const ::utility::files::FileFailure &failure, bool chosenByUser = false);

    // A problem met on reading the file: true when it is to be told. A
    // refusal (DB_FILE_LEFT_UNREAD, DB_FILE_DAMAGED_NOT_KEPT, or
    // DB_FILE_DAMAGED_NOT_SAVED, which counts as a save refused for `cause`
    // and the system's `words`) when it differs from the file's last end;
    // any other problem the first time in this run.
    bool onRead(const QString &path, int problem, int cause, const QString &words = QString());
    // The end of a save of one of the program's own files: the problem to
    // tell, None when there is nothing new to tell.
    int onSave(const QString &path, const ::utility::files::FileFailure &failure);
    // A save that did not go ahead for `problem` (a copy of the file that
    // could not be kept, say), which leaves the file as it was: true when
    // it is to be told.
    bool onSaveStopped(const QString &path, int problem, int cause, const QString &words);

private:
    // How a save ended, as far as the user is told of it.
    struct End
    {
        int problem = None;
        int cause = 0;
        // The system's words, for a cause that has no name of its own.
        QString words;

        bool operator==(const End &other) const
        {
            return problem == other.problem && cause == other.cause && words == other.words;
        }
    };
    static End endOf(int problem, int cause, const QString &words);
    // Whether a problem met on reading refuses the file's saves.
    static bool isRefusal(int problem);
    static End refusalEnd(int problem, int cause, const QString &words);
    // Whether `end` differs from the file's last, which it becomes.
    bool ended(const QString &path, const End &end);

    QMutex mutex;
    // File and problem, of the problems told once a run.
    QSet<QPair<QString, int>> toldOnReading;
    // By file: its last end the user was told of (a file safe on disk has
    // none).
    QHash<QString, End> lastEnds;
};
