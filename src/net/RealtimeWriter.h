#pragma once

#include "FileFailure.h"

#include <QElapsedTimer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>

namespace database {
namespace realtime {
class realtime_t;
}
} // namespace database

// Writes the realtime part of the panel database on a thread of its own,
// one save at a time, so that the network thread never waits for the disk.
// A request while a save runs makes one more save; a burst of requests is
// written at most every 500 ms unless the writer is flushed.
class RealtimeWriter
{
public:
    // Told after each write, on the writer's thread: the file and why it
    // was not written (empty when it was).
    using Report = std::function<void(const QString &path, const ::utility::files::FileFailure &failure)>;

    // The least time between the starts of two saves of a burst.
    static constexpr int SpacingMs = 500;

    RealtimeWriter();

    // Saves the part to the file; while a save runs, that save writes once
    // more when it is done (with the part, path and report it started with).
    void save(const ::database::realtime::realtime_t *part, const QString &path, const Report &report = nullptr);
    // Writes what is left without spacing and waits until it is done; the
    // next save is written at once.
    void flush();

private:
    std::atomic<bool> running{false};
    std::atomic<bool> again{false};
    std::atomic<bool> flushing{false};
    // When the last save began; kept from task to task (one runs at a time),
    // so that saves stay spaced when each change comes after the last save.
    QElapsedTimer lastSave;
    // Declared after what its task touches, so that it is destroyed (and
    // waits for the task) first.
    QThreadPool pool;
};
