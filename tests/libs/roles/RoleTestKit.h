#pragma once

#include <QJsonObject>
#include <QString>

namespace comunication {
class protobase_t;
}

// Helpers shared by the role tests: the log file, and waiting for an
// endpoint's connection and subscriptions.
class RoleTestKit
{
public:
    // The log goes to a file below TMPDIR at verbose level, not to stdout.
    static bool initLogs();
    static QString logText();
    static void clearLog();

    // Connects and waits for the broker's answer; true when accepted.
    static bool connectRole(comunication::protobase_t *endpoint, bool async = true);
    // Every subscription of the endpoint's book is acknowledged (and there is one).
    static bool subscribed(comunication::protobase_t *endpoint);
    static bool waitSubscribed(comunication::protobase_t *endpoint, int timeoutMs = 5000);
    // The topics of the endpoint's subscription book.
    static QStringList subscriptionTopics(comunication::protobase_t *endpoint);
};
