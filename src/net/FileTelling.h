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
// A problem met on reading a file is told once a run. A save's end is told
// when it differs from what the saves before it told: a save that left the
// file as it was is told whenever the save before it put the new bytes in
// the file (on disk or not yet), and a save not yet safe whenever a save
// before it left the file as it was. Between two such changes the same
// problem with the same cause is told once; another problem or another
// cause is told again. A save safe on disk tells nothing and forgets what
// was told. Safe to use from any thread.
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
    // tell, None when there is nothing new to tell.
    int onSave(const QString &path, const ::utility::files::FileFailure &failure);
    // A save that did not go ahead for `problem` (a copy of the file that
    // could not be kept, say), which leaves the file as it was: true when
    // it is to be told.
    bool onSaveStopped(const QString &path, int problem, int cause);

private:
    // Whether the file holds the new bytes after a save ending in
    // `problem`.
    static bool savedBy(int problem);
    bool toldOnSave(const QString &path, int problem, int cause);

    QMutex mutex;
    // File and problem.
    QSet<QPair<QString, int>> toldOnReading;
    // By file: the problems and causes told since its saves last changed
    // between saved and not saved, or since its last safe save.
    QHash<QString, QSet<QPair<int, int>>> toldOnSaving;
};
