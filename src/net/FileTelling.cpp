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

bool FileTelling::onRead(const QString &path, int problem, int cause)
{
    QMutexLocker locker(&mutex);
    // A refusal told on reading stands for the saves it refuses.
    if (problem == NetMan::DB_FILE_DAMAGED_NOT_SAVED)
        toldOnSaving[path].insert({NetMan::DB_FILE_NOT_SAVED, cause});
    const QPair<QString, int> told{path, problem};
    if (toldOnReading.contains(told))
        return false;
    toldOnReading.insert(told);
    return true;
}

int FileTelling::onSave(const QString &path, const FileFailure &failure)
{
    const int problem = problemOf(failure);
    if (problem == None) {
        QMutexLocker locker(&mutex);
        toldOnSaving.remove(path);
        return None;
    }
    return toldOnSave(path, problem, failure.cause()) ? problem : None;
}

bool FileTelling::onSaveStopped(const QString &path, int problem, int cause)
{
    return toldOnSave(path, problem, cause);
}

bool FileTelling::savedBy(int problem)
{
    return problem == NetMan::DB_FILE_SAVED_NOT_SYNCED;
}

bool FileTelling::toldOnSave(const QString &path, int problem, int cause)
{
    QMutexLocker locker(&mutex);
    QSet<QPair<int, int>> &told = toldOnSaving[path];
    // What was told of saves that ended the other way no longer stands:
    // a refusal after a save that wrote the file is news, and so is a
    // save that writes it after a refusal.
    const bool saved = savedBy(problem);
    for (auto it = told.begin(); it != told.end();) {
        if (savedBy(it->first) != saved)
            it = told.erase(it);
        else
            ++it;
    }
    const QPair<int, int> now{problem, cause};
    if (told.contains(now))
        return false;
    told.insert(now);
    return true;
}
