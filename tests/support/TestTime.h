#pragma once

#include <QString>
#include <QtGlobal>

// Every wait and time limit of the tests follows one factor: what the machine
// can give the test, decided by tests/support/time-limit when the test starts
// and handed over as TRELMARK_TEST_TIME_FACTOR (1 when unset, as for a test
// started by hand on a quiet machine).
class TestTime
{
public:
    static double factor()
    {
        bool ok = false;
        const double f = qEnvironmentVariable("TRELMARK_TEST_TIME_FACTOR").toDouble(&ok);
        return ok && f > 0 ? f : 1.0;
    }

    static int scaled(int ms) { return int(ms * factor()); }

    // The window over which a check looks for what must not happen: `ms`
    // (enough on a quiet machine) times the factor, after `programMs`, a
    // time of the program itself (a timer that must not fire), which no
    // machine changes. Used where nothing marks the end of what could come,
    // such as a peer's late answer.
    static int window(int ms, int programMs = 0) { return programMs + scaled(ms); }
};
