#pragma once

#include "TestTime.h"

#include <QObject>

// The tests' time factor for the Qt Quick tests, as "testTime": their
// explicit waits and time limits read testTime.scaled(ms).
class QmlTestTime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double factor READ factor CONSTANT)

public:
    using QObject::QObject;
    static double factor() { return TestTime::factor(); }
    Q_INVOKABLE int scaled(int ms) const { return TestTime::scaled(ms); }
};
