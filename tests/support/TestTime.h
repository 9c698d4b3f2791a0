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
};
