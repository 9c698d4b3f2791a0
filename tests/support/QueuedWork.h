#pragma once

// What an event loop has queued is delivered without waiting for a time: a
// marker queued behind it comes round once everything before it has run.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QtTest/qtestsystem.h>

#include <atomic>
#include <memory>

namespace QueuedWork {

// Everything queued to this thread (the test's) so far has been delivered,
// and what that queued in turn, `rounds` deep. False when a marker did not
// come round in the (scaled) limit: a hang.
inline bool deliver(int rounds = 1)
{
    for (int round = 0; round < rounds; ++round) {
        const auto done = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done] { *done = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&done] { return *done; }, 10000))
            return false;
    }
    return true;
}

// Every call queued to the thread of `there` so far has run there, and
// what it queued back to this thread meanwhile has been delivered here;
// `rounds` times, for work that goes back and forth.
inline bool roundTrip(QObject *there, int rounds = 1)
{
    for (int round = 0; round < rounds; ++round) {
        const auto done = std::make_shared<std::atomic_bool>(false);
        QObject *here = QCoreApplication::instance();
        QMetaObject::invokeMethod(
            there,
            [done, here] { QMetaObject::invokeMethod(here, [done] { *done = true; }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
        if (!QTest::qWaitFor([&done] { return done->load(); }, 10000))
            return false;
    }
    return true;
}

} // namespace QueuedWork
