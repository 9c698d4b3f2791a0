/*
 * Counts the open scopes and remembers the text on show, so that the first scope brings up the
 * loading screen and the last one takes it away; the wait itself polls a condition between short
 * runs of the event loop.
 */
#include "baos_wait_t.h"

#include "DbMan.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

int openScopes = 0;
QString currentDescription;

void describe(const QString &text)
{
    currentDescription = text;
    if (DbMan *dbman = DbMan::existingInstance())
        emit dbman->dbLoadingScreenDescription(text);
}

} // namespace

// Saving the outer text before describe() replaces it lets the destructor put it back.
baos_wait_t::scope_t::scope_t(const QString &description)
    : previous(currentDescription)
{
    DbMan *dbman = DbMan::existingInstance();
    if (openScopes++ == 0 && dbman)
        emit dbman->dbShowLoadingScreen();
    describe(description);
}

baos_wait_t::scope_t::~scope_t()
{
    DbMan *dbman = DbMan::existingInstance();
    if (--openScopes == 0) {
        currentDescription.clear();
        if (dbman)
            emit dbman->dbHideLoadingScreen();
    } else {
        describe(previous);
    }
}

bool baos_wait_t::until(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock; // monotonic
    clock.start();
    while (!done()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return done();
        QEventLoop loop;
        // With 4 ms left the slice is 4 ms, not 10.
        QTimer::singleShot(int(qMin<qint64>(SliceMs, left)), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::AllEvents);
    }
    return true;
}

int baos_wait_t::depth()
{
    return openScopes;
}
