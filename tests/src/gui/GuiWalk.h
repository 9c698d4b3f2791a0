#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class AppCore;

// Runs a walk, a Qt Test object that drives the real program: writes the
// user preferences, collects the messages of the process, starts the
// application core and runs the walk's cases once the interface is ready.
// Closing the program must be as quiet as the walk. The main window's
// report of shrinking to a small screen is expected at the start.
class GuiWalk
{
public:
    struct Options
    {
        // Merged into the stored user preferences before the core starts;
        // none written when empty.
        QVariantMap preferences = demoPreferences();
        // How long the interface may take to become ready.
        int readyTimeoutMs = 180000;
        // Run before the application core is made, with the program's
        // names already given to the process: for a product property that
        // the core reads as it starts (as a build that has it otherwise).
        std::function<void()> beforeCore = nullptr;
        // When the walk's cases begin: asked after each change of the
        // interface status has run its course, the first yes begins them.
        // By default once the interface is ready; a start that waits for
        // the user to choose a panel is never ready before the walk chose.
        std::function<bool(AppCore *core)> startWhen = nullptr;
    };

    // The demo data, in the language and the design of the run (English
    // and light unless set, GuiDriver::runLanguage), the update notice
    // already read (its box would cover the window).
    static QVariantMap demoPreferences();
    // The main window fits its size to the screen less a margin, shrunk with
    // its aspect ratio kept, and logs each shrinking (on the offscreen
    // platform's 800x600 screen, for the width): expected once more.
    static void expectScreenFit();

    // The exit code: the walk's result, or 1 when the interface never got
    // ready or closing it logged a fault.
    template <class Walk>
    static int run(int argc, char **argv, const Options &options)
    {
        return run(argc, argv, options, [](AppCore *core) { return std::unique_ptr<QObject>(new Walk(core)); });
    }
    static int run(int argc, char **argv, const Options &options,
                   const std::function<std::unique_ptr<QObject>(AppCore *)> &makeWalk);
};
