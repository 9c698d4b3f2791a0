#pragma once

#include "GuiWalk.h"

#include <QHash>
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
// that fails; however it ends, no drive of the journey's stays behind
// (JourneyDrive). Started for a phase, it runs the phase's test functions
// on the real main window.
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
        // Run by the conductor once it has given the test's folder to the
        // user the phase runs as, just before the program starts, with the
        // same data folder: what must come after the hand-over (a drive
        // made read-only, whose files can no longer change hands). False
        // fails the phase, as `before` does.
        std::function<bool(const QString &dataRoot)> ready = nullptr;
        // Run by the conductor once the program has ended, on what it left
        // on disk: empty when all is well, else what is wrong.
        std::function<QString(const QString &dataRoot)> after = nullptr;
        // The program runs with an ordinary user's rights over files, so
        // that their modes and owners bite: under root without the
        // capabilities that pass over them.
        bool ordinaryRights = false;
        // The program runs as an ordinary user of its own, not root, where
        // the conductor is root, the test has a folder of its own (the one
        // run-isolated made and marked, not a link: TestFolder) and that
        // user may start the program; else with ordinaryRights, and the
        // conductor says why before the phase's `before` runs
        // (ordinaryUserRefusal()). Before each phase of a journey that has
        // such phases, the conductor gives the test's folder (its homes and
        // temporary folder), and what it holds of root's or that user's, to
        // the user the phase runs as, never following a link: a home is its
        // user's, files of another owner stay as they are.
        bool ordinaryUser = false;
        // Set in the program's environment ("NAME=value"), such as the
        // language the walk finds its entries in.
        QStringList environment;
        // What the phase may ask the conductor to do while the program runs
        // (ask()), as the conductor (root, in its mount namespace): by name,
        // given the data folder; empty when done, else what went wrong.
        QHash<QString, std::function<QString(const QString &dataRoot)>> requests;
    };

    // Peers all phases talk to (a broker, a simulated panel): made once by
    // the conductor, after the shared folder and before the first phase,
    // and ended after the last. They leave what the phases need of them in
    // the shared folder, which they are given. Null, with the
    // reason, when they cannot start.
    using Peers = std::function<std::unique_ptr<QObject>(const QString &sharedFolder, QString *why)>;

    static int run(int argc, char **argv, const QList<Phase> &phases, const GuiWalk::Options &options,
                   const std::function<std::unique_ptr<QObject>(AppCore *)> &makeWalk,
                   const Peers &peers = nullptr);

    template <class Walk>
    static int run(int argc, char **argv, const QList<Phase> &phases, const GuiWalk::Options &options = journeyOptions(),
                   const Peers &peers = nullptr)
    {
        return run(
            argc, argv, phases, options, [](AppCore *core) { return std::unique_ptr<QObject>(new Walk(core)); },
            peers);
    }

    // A first start: no preferences are written, so the program starts as
    // it does on a machine it never ran on.
    static GuiWalk::Options journeyOptions();

    // A folder all phases of the run share, for what one phase hands to a
    // later one (an export file, a digest) and what the peers hand to all;
    // the conductor's `before` functions see it too.
    static QString sharedFolder();
    // The name of the phase running now, empty in the conductor.
    static QString currentPhase();
    // Whether the conductor runs as root (also asked in a phase, which may
    // run as another user): the journey's list of phases may depend on it.
    static bool conductedAsRoot();
    // Why the phases of an ordinary user run as root instead, empty where
    // they run as that user or the journey has none. Asked in a phase,
    // which may run as root for it, or in the conductor once the journey
    // runs (in a phase's `before`, `ready` or `after`).
    static QString ordinaryUserRefusal();

    // Asked in a phase: the conductor does the phase's `request` and
    // answers once it is done; empty when done, else why not.
    static QString ask(const QString &request);

    // Gives a file to a user other than the one the phases run as (the
    // unprivileged user "nobody"); false when this user may not (only
    // root may give files away).
    static bool giveToOtherUser(const QString &path);
};
