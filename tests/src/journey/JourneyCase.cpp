/*
 * Brackets the steps of a journey: earlier messages are dropped before each step, and after it the
 * preferences are left before the faults are collected, so that trouble raised by leaving can
 * still fail that step.
 */
#include "JourneyCase.h"

#include "GuiMessages.h"

#include <QTest>

JourneyCase::JourneyCase(AppCore *core)
    : m_gui(core)
{
}

void JourneyCase::expectQuietStart()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
}

void JourneyCase::initTestCase()
{
    expectQuietStart();
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

void JourneyCase::init()
{
    GuiMessages::take();
}

void JourneyCase::cleanup()
{
    m_gui.leavePrefs();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void JourneyCase::cleanupTestCase()
{
    GuiMessages::uninstall();
}
