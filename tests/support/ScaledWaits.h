#pragma once

// Included first in every test program and test support library: the
// QTRY_* waits and QTest::qWaitFor of Qt Test take their time limit times
// the tests' time factor (TestTime), so that a slow or loaded machine gives
// them longer. A plain QTest::qWait is left as it is: a window that looks
// for what must not happen names its time with TestTime::window.
#include "TestTime.h"

#include <QtTest/qtestcase.h>
#include <QtTest/qtestsystem.h>

#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_timeoutValue = TestTime::scaled(timeout); \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50; \
    { QTRY_LOOP_IMPL((expr), qt_test_timeoutValue, qt_test_step); } \
    QTRY_TIMEOUT_DEBUG_IMPL((expr), qt_test_timeoutValue, qt_test_step)

namespace QTest {
template <typename Functor>
Q_REQUIRED_RESULT static bool qWaitForScaled(Functor predicate, int timeout = 5000)
{
    return qWaitFor(predicate, TestTime::scaled(timeout));
}
} // namespace QTest

#define qWaitFor qWaitForScaled
