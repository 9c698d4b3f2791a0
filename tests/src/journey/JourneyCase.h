#pragma once

#include "JourneyDriver.h"

#include <QObject>

class AppCore;

// What every journey does around its steps: it starts with nothing logged
// and the preferences open for configuring, each step begins with no
// earlier message and ends with the preferences left and no message that
// was not expected. A journey that starts otherwise has an initTestCase of
// its own and calls expectQuietStart and startConfiguring as it needs.
class JourneyCase : public QObject
{
    Q_OBJECT

protected:
    explicit JourneyCase(AppCore *core);

    // Nothing was logged while the program started.
    void expectQuietStart();

    JourneyDriver m_gui;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
};
