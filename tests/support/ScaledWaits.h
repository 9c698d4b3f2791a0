#pragma once

// Included first in every test program: the QTRY_* waits of Qt Test take
// their time limit times the tests' time factor (TestTime), so that a slow
// or loaded machine passes when TRELMARK_TEST_TIME_SCALE is raised.
#include "TestTime.h"

#include <QtTest/qtestcase.h>

#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_timeoutValue = TestTime::scaled(timeout); \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50; \
    { QTRY_LOOP_IMPL((expr), qt_test_timeoutValue, qt_test_step); } \
    QTRY_TIMEOUT_DEBUG_IMPL((expr), qt_test_timeoutValue, qt_test_step)
