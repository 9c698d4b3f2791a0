#include "RealtimeWriter.h"

#include "classlogs.h"
#include "realtime/realtime_t.h"

#include <QElapsedTimer>
#include <QRunnable>
#include <QThread>

RealtimeWriter::RealtimeWriter()
{
    pool.setMaxThreadCount(1);
}

void RealtimeWriter::save(const ::database::realtime::realtime_t *part, const QString &path, const Report &report)
{
    again = true;
    if (running.exchange(true))
        return; // the running save writes once more when it is done
    pool.start(QRunnable::create([this, part, path, report] {
        for (;;) {
            while (again.exchange(false)) {
                // A burst of changes is written at most every SpacingMs.
                while (lastSave.isValid() && lastSave.elapsed() < SpacingMs && !flushing)
                    QThread::msleep(10);
                lastSave.start();
                ::utility::files::FileFailure failure;
                if (!part->saveToFile(path, false, &failure))
                    LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                               QStringLiteral("Unable to save realtime database to ") + path);
                if (report)
                    report(path, failure);
            }
            running = false;
            if (!again.load() || running.exchange(true))
                return;
        }
    }));
}

void RealtimeWriter::flush()
{
    flushing = true;
    pool.waitForDone();
    flushing = false;
    // What comes after a flush (another panel's database) is written at once.
    lastSave.invalidate();
}
