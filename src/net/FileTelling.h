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
// A problem met on reading a file is told once a run. A save's problem is
// told once until a save of that file is safe on disk: the same problem
// with the same cause is not told again, another problem or another cause
// is. Safe to use from any thread.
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

    // A problem met on reading the file: true the first time in this run.
    // A file that may not be written (DB_FILE_DAMAGED_NOT_SAVED) is also
    // told for the saves this cause refuses.
    bool onRead(const QString &path, int problem, int cause);
    // The end of a save of one of the program's own files: the problem to
    // tell, None when it was told since the file was last saved safely. A
    // save safe on disk forgets what was told of the file's saves.
    int onSave(const QString &path, const ::utility::files::FileFailure &failure);
    // A save that did not go ahead for `problem` (a copy of the file that
    // could not be kept, say): true when this problem with this cause was
    // not told since the file was last saved safely.
    bool onSaveStopped(const QString &path, int problem, int cause);

private:
    bool toldOnSave(const QString &path, int problem, int cause);

    QMutex mutex;
    // File and problem.
    QSet<QPair<QString, int>> toldOnReading;
    // By file: the problems and causes told since its last safe save.
    QHash<QString, QSet<QPair<int, int>>> toldOnSaving;
};
