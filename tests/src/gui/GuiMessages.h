#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Collects the messages of the process. Every warning, critical or fatal
// message is a fault unless the walk expected it: an expectation, stated at
// the step that causes the message, is met by one message of its type and
// exact text (or matching its pattern), and is a fault itself when no such
// message comes. A repeated expectation is met by one such message or
// more, for a message Qt logs as often as its own work asks (n of them need
// n messages at least).
class GuiMessages
{
public:
    struct Message
    {
        int type;
        QString text;
        QString file;
    };

    // Installs the collector in front of the current handler; uninstall
    // puts that handler back.
    static void install();
    static void uninstall();
    // All messages since the last take, for reading what the program logged;
    // faults stay for takeFaults.
    static QList<Message> take();

    // A fault the walk itself found (no message of the program): reported
    // with the next faults, never met by an expectation.
    static void addFault(const QString &line);

    // Only warnings, critical and fatal messages can be expected.
    static void expect(QtMsgType type, const QString &text);
    static void expect(QtMsgType type, const QRegularExpression &pattern);
    static void expectRepeated(QtMsgType type, const QString &text);

    // The faults so far (the start-up's), then the collector in front of
    // Qt Test's own handler, which does not pass messages on: a walk's
    // initTestCase calls this first, its cleanupTestCase uninstall().
    [[nodiscard]] static QStringList beginCases();
    // The faults since the last call, one line each: the unexpected
    // messages, then the expectations no message met. Clears both.
    [[nodiscard]] static QStringList takeFaultLines();
    // The same lines in one text.
    [[nodiscard]] static QString takeFaults();
};
