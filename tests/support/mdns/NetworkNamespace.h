#pragma once

#include <QString>

// Puts the test process into a network namespace of its own, with only its
// loopback interface, up and with multicast routed on it: mDNS and broker
// traffic of the test can then never leave the machine, and fixed ports
// (5353, 8883) are free. Must run first in main(), before any thread is
// started; every thread and child process made afterwards shares it.
class NetworkNamespace
{
public:
    // True when the process now runs in its own namespace; else false with
    // the reason.
    static bool enter(QString *reason);

    // The outcome of the enter() that TRELMARK_NETNS_TEST_MAIN made.
    static bool entered();
    static QString reason();
    // The line a test skips with when there is no namespace.
    static QString skipMessage();
};

// QTEST_MAIN that enters a network namespace before anything else runs,
// with a QCoreApplication, or (the _APP form, for tests of objects that
// need one) a QApplication.
#define TRELMARK_NETNS_TEST_MAIN_WITH(Application, TestObject)                                    \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        NetworkNamespace::enter(nullptr);                                                          \
        Application app(argc, argv);                                                               \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
#define TRELMARK_NETNS_TEST_MAIN(TestObject) TRELMARK_NETNS_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define TRELMARK_NETNS_TEST_MAIN_APP(TestObject) TRELMARK_NETNS_TEST_MAIN_WITH(QApplication, TestObject)
