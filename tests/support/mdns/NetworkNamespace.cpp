/*
 * Moves the process into a fresh network namespace, then uses a short-lived datagram socket to
 * bring up lo and add the multicast route there. Each failing step goes through one lambda that
 * records the reason and returns false. The outcome stays in two file-level variables, which the
 * accessors and the skip message read later, so enter() has to run before them.
 */
#include "NetworkNamespace.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <net/route.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool g_entered = false;
QString g_reason = QStringLiteral("no namespace asked for");

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

sockaddr_in ipv4(const char *text)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, text, &address.sin_addr);
    return address;
}

} // namespace

bool NetworkNamespace::enter(QString *reason)
{
    const auto fail = [reason](const QString &why) {
        g_entered = false;
        g_reason = why;
        if (reason)
            *reason = why;
        return false;
    };
    if (unshare(CLONE_NEWNET) != 0)
        return fail(systemError("unshare(CLONE_NEWNET)"));

    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return fail(systemError("socket"));
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // The current flags are read first, so that setting them adds to what lo already has.
    bool ok = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (ok) {
        request.ifr_flags |= IFF_UP | IFF_RUNNING | IFF_MULTICAST;
        ok = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    if (!ok) {
        // The text is built before close(), which may overwrite the errno that systemError()
        // reads.
        const QString why = systemError("bringing up lo");
        close(fd);
        return fail(why);
    }
    // Multicast (224.0.0.0/4) goes out on lo.
    rtentry route{};
    const sockaddr_in destination = ipv4("224.0.0.0");
    const sockaddr_in mask = ipv4("240.0.0.0");
    std::memcpy(&route.rt_dst, &destination, sizeof(destination));
    std::memcpy(&route.rt_genmask, &mask, sizeof(mask));
    route.rt_flags = RTF_UP;
    char device[] = "lo";
    route.rt_dev = device;
    // EEXIST counts as success, because the route wanted is then already there.
    if (ioctl(fd, SIOCADDRT, &route) != 0 && errno != EEXIST) {
        const QString why = systemError("multicast route on lo");
        close(fd);
        return fail(why);
    }
    close(fd);
    g_entered = true;
    g_reason.clear();
    if (reason)
        reason->clear();
    return true;
}

bool NetworkNamespace::entered()
{
    return g_entered;
}

QString NetworkNamespace::reason()
{
    return g_reason;
}

QString NetworkNamespace::skipMessage()
{
    return QStringLiteral("no network namespace of our own could be made (%1); this test needs one so "
                          "that its multicast and broker traffic never leaves the machine")
        .arg(g_reason);
}
