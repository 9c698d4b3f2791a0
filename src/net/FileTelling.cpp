#include "FileTelling.h"

#include "NetMan.h"

#include <QMutexLocker>

using ::utility::files::FileFailure;

int FileTelling::problemOf(const FileFailure &failure, bool chosenByUser)
{
    if (failure.isEmpty())
        return None;
    if (failure.written())
        return NetMan::DB_FILE_SAVED_NOT_SYNCED;
    return chosenByUser ? NetMan::DB_FILE_EXPORT_NOT_SAVED : NetMan::DB_FILE_NOT_SAVED;
}

bool FileTelling::onRead(const QString &path, int problem, int cause, const QString &words)
{
    // A refusal met on reading is an end of the file like a save's: told
    // when it differs from what the user was last told of the file.
    if (isRefusal(problem))
        return ended(path, refusalEnd(problem, cause, words));
    QMutexLocker locker(&mutex);
    const QPair<QString, int> told{path, problem};
    if (toldOnReading.contains(told))
        return false;
    toldOnReading.insert(told);
    return true;
}

bool FileTelling::isRefusal(int problem)
{
    return problem == NetMan::DB_FILE_DAMAGED_NOT_SAVED || problem == NetMan::DB_FILE_DAMAGED_NOT_KEPT
        || problem == NetMan::DB_FILE_LEFT_UNREAD;
}

FileTelling::End FileTelling::refusalEnd(int problem, int cause, const QString &words)
{
    // A damaged file that may not be written tells what a save of it
    // refused for that cause would.
    return endOf(problem == NetMan::DB_FILE_DAMAGED_NOT_SAVED ? int(NetMan::DB_FILE_NOT_SAVED) : problem, cause, words);
}

int FileTelling::onSave(const QString &path, const FileFailure &failure)
{
    const int problem = problemOf(failure);
    const bool news = ended(path, endOf(problem, failure.cause(), failure.systemText()));
    return news && problem != None ? problem : None;
}

bool FileTelling::onSaveStopped(const QString &path, int problem, int cause, const QString &words)
{
    return ended(path, endOf(problem, cause, words));
}

FileTelling::End FileTelling::endOf(int problem, int cause, const QString &words)
{
    End end;
    end.problem = problem;
    if (problem == None)
        return end;
    end.cause = cause;
    // A cause with a name of its own is told by that name.
    if (cause == FileFailure::Other)
        end.words = words;
    return end;
}

bool FileTelling::ended(const QString &path, const End &end)
{
    QMutexLocker locker(&mutex);
    const auto last = lastEnds.find(path);
    // A file never saved before ended safe, as far as the user knows.
    const bool news = last == lastEnds.end() ? end.problem != None : !(*last == end);
    if (end.problem == None)
        lastEnds.remove(path);
    else
        lastEnds.insert(path, end);
    return news;
}
