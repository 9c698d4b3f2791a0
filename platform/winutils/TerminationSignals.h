#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a Qt signal on the thread that installed
// them. The C handler only writes the signal number into a pipe; a socket
// notifier reads it in the event loop, where logging and quitting are safe.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers once per process; later calls return the same object.
    static TerminationSignals *install(QObject *parent = nullptr);
    ~TerminationSignals() override;

    static QString signalName(int signum);

signals:
    void terminationRequested(int signum);

private:
    explicit TerminationSignals(QObject *parent);
    static void handler(int signum);
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};
