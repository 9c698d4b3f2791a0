#pragma once

#include <QString>
#include <QtGlobal>

// Every wait and time limit of the tests is scaled by one factor, so that a
// slow or loaded machine passes by raising TRELMARK_TEST_TIME_SCALE
// (a number such as 2 or 3; 1 when unset or not a number above 0).
class TestTime
{
public:
    static double factor()
    {
        bool ok = false;
        const double f = qEnvironmentVariable("TRELMARK_TEST_TIME_SCALE").toDouble(&ok);
        return ok && f > 0 ? f : 1.0;
    }

    static int scaled(int ms) { return int(ms * factor()); }
};
