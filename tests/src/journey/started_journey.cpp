// The smallest journey with a phase that runs as an ordinary user of its
// own: the program starts, and that is all. tst_journey_test_folder runs it
// on folders the conductor may or may not hand over.
#include "JourneyCase.h"
#include "JourneyRun.h"

#include <QtTest>

class StartedJourney : public JourneyCase
{
    Q_OBJECT

public:
    explicit StartedJourney(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void started() { QVERIFY(m_gui.waitForInterface()); }
};

int main(int argc, char **argv)
{
    JourneyRun::Phase phase{QStringLiteral("started"), JourneyRun::FirstHome, {"started"}};
    phase.ordinaryUser = true;
    return JourneyRun::run<StartedJourney>(argc, argv, {phase});
}

#include "started_journey.moc"
