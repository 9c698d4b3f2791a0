#pragma once

#include <QCoreApplication>
#include <QString>

// The words of the box that tells the user of a file the program could not
// read or save (the problems of NetMan::DatabaseFileProblem, the causes of
// ::utility::files::FileFailure), in the language installed: what happened,
// what it means for their work, and what they can do about it.
class FileProblemBox
{
    Q_DECLARE_TR_FUNCTIONS(FileProblemBox)

public:
    static QString title(int problem);
    // `detail`: the system's words for a cause that has no words of its
    // own, or the name a damaged file is kept under.
    static QString text(int problem, const QString &path, int cause, const QString &detail);
    // The box's level (NetMan::MessageLevelEnum).
    static int level(int problem);
    // What the user can do so that a save succeeds; empty when nothing
    // can be said.
    static QString saveAdvice(int cause);
    // The cause in words, the system's own for one without words of ours.
    static QString causeText(int cause, const QString &systemText);
};
