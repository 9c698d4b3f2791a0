/*
 * Carries termination signals from the C handler into the Qt event loop. The handler has no object
 * to work on, so the socket pair and the installed instance are kept in file-level variables.
 * install creates the pair first, then the object with its notifier, and sets the handlers last,
 * so that a signal finds both ends open.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = { -1, -1 };
TerminationSignals *installed = nullptr;

} // namespace

TerminationSignals *TerminationSignals::install(QObject *parent)
{
    // The parent given to a later call is ignored.
    if (installed)
        return installed;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return nullptr;
    ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);

    installed = new TerminationSignals(parent);

    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    return installed;
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

TerminationSignals::~TerminationSignals()
{
    // The default action comes back, so a later SIGINT or SIGTERM ends the process directly.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    if (installed == this)
        installed = nullptr;
}

QString TerminationSignals::signalName(int signum)
{
    switch (signum) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    default:
        return QStringLiteral("signal %1").arg(signum);
    }
}

void TerminationSignals::handler(int signum)
{
    // Async-signal-safe: one write, errno preserved.
    const int savedErrno = errno;
    // One byte is enough: SIGINT is 2 and SIGTERM 15.
    const unsigned char byte = static_cast<unsigned char>(signum);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // The descriptor does not block, so the loop ends once the pair is empty; each byte gives one
    // signal.
    while (::read(signalPipe[0], &byte, 1) == 1)
        emit terminationRequested(byte);
}
