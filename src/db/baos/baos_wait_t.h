#pragma once

#include <QString>

#include <functional>

// Bounded waits of the BAOS workflow for the panel database, on the GUI
// thread: the event loop keeps running (the database's answers, timers and
// the window), and the interface shows the loading screen with a
// description while a scope is open. Never call these while NetMan's mutex
// is held: the answers could not arrive.
class baos_wait_t
{
public:
    // Slice of the event loop between two looks at the condition.
    static constexpr int SliceMs = 10;

    // Shows the loading screen with `description` while it lives; nested
    // scopes share one screen and the innermost description shows.
    class scope_t
    {
    public:
        explicit scope_t(const QString &description);
        ~scope_t();
        scope_t(const scope_t &) = delete;
        scope_t &operator=(const scope_t &) = delete;

    private:
        QString previous;
    };

    // Runs the event loop until `done` holds or `timeoutMs` (steady clock)
    // have passed; true when `done` holds.
    static bool until(const std::function<bool()> &done, int timeoutMs);
    // The open scopes.
    static int depth();
};
