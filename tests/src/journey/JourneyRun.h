#pragma once

#include "GuiWalk.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AppCore;

// Runs a journey: the real program started again and again, once per
// phase, each start a process of its own on a home folder that the phases
// share or not. What a phase after a restart sees is only what the phases
// before it left on disk.
//
// The test program calls run() from main(). Started by CTest it is the
// conductor: it starts itself once per phase and fails at the first phase
// that fails. Started for a phase, it runs the phase's test functions on
// the real main window.
class JourneyRun
{
public:
    enum Home {
        // The home folder CTest gave the test.
        FirstHome,
        // A second and a third home folder beside it, empty at first.
        SecondHome,
        ThirdHome,
    };

    struct Phase
    {
        QString name;
        Home home;
        // The test functions of the phase, in order.
        QStringList functions;
        // Run before the program starts, with the data folder it will use
        // (with a trailing slash): files an installer had on disk before.
        std::function<bool(const QString &dataRoot)> before = nullptr;
    };

    static int run(int argc, char **argv, const QList<Phase> &phases, const GuiWalk::Options &options,
                   const std::function<std::unique_ptr<QObject>(AppCore *)> &makeWalk);

    template <class Walk>
    static int run(int argc, char **argv, const QList<Phase> &phases, const GuiWalk::Options &options = journeyOptions())
    {
        return run(argc, argv, phases, options,
                   [](AppCore *core) { return std::unique_ptr<QObject>(new Walk(core)); });
    }

    // A first start: no preferences are written, so the program starts as
    // it does on a machine it never ran on.
    static GuiWalk::Options journeyOptions();

    // A folder all phases of the run share, for what one phase hands to a
    // later one (an export file, a digest).
    static QString sharedFolder();
    // The name of the phase running now, empty in the conductor.
    static QString currentPhase();
};
