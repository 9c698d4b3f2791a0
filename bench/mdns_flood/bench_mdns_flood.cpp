// The mDNS browser under a flood of announced instances, fed the messages
// as its server hands them over (no socket: nothing leaves the machine).
// Printed, in the same run: the time one announcement takes and the time a
// real panel's answer takes until the panel is reported, after a small flood
// (the baseline) and after a large one, each the best of three runs, with
// their ratios. Target: ratios
// near 1, each packet's work independent of how many instances came before.
//
//   bench_mdns_flood [N]        N instances in the large flood (default 20000)
#include "MdnsBrowser.h"
#include "MdnsCache.h"
#include "MdnsMessage.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace mdns;

namespace {

const QByteArray Type = QByteArrayLiteral("_KAVORI_XVQ._tcp.local.");
const int SmallFlood = 200;
const int Panels = 51;

struct Figures
{
    double announcementUs = 0; // mean of the flood
    double panelUs = 0;        // median over the panels
    int reported = 0;
};

MdnsMessage response(const QList<MdnsRecord> &records)
{
    MdnsMessage message;
    message.setResponse(true);
    for (const MdnsRecord &record : records)
        message.addRecord(record);
    return message;
}

MdnsRecord pointer(const QByteArray &instance)
{
    MdnsRecord record(Type, TypePtr, 4500);
    record.setTarget(instance + '.' + Type);
    return record;
}

// A panel's whole answer: pointer, service, text and address.
MdnsMessage panel(int n)
{
    const QByteArray instance = "panel-" + QByteArray::number(n);
    const QByteArray host = instance + ".local.";
    MdnsRecord srv(instance + '.' + Type, TypeSrv, 120);
    srv.setTarget(host);
    srv.setPort(8883);
    MdnsRecord txt(instance + '.' + Type, TypeTxt, 4500);
    txt.addAttribute("serial", "S-" + QByteArray::number(n));
    MdnsRecord a(host, TypeA, 120);
    a.setAddress(QHostAddress(QHostAddress::LocalHost));
    return response({pointer(instance), srv, txt, a});
}

void feed(MdnsBrowser *browser, const MdnsMessage &message)
{
    QMetaObject::invokeMethod(browser, "onMessageReceived", Qt::DirectConnection,
                              Q_ARG(mdns::MdnsMessage, message));
}

Figures run(int flood)
{
    MdnsCache cache;
    // No server: the browser's questions go nowhere.
    MdnsBrowser browser(nullptr, Type, &cache);
    Figures figures;
    QObject::connect(&browser, &MdnsBrowser::serviceAdded, [&figures] { ++figures.reported; });
    QCoreApplication::processEvents();

    std::vector<MdnsMessage> announcements;
    announcements.reserve(size_t(flood));
    for (int i = 0; i < flood; ++i)
        announcements.push_back(response({pointer("flood-" + QByteArray::number(i))}));
    QElapsedTimer clock;
    clock.start();
    for (const MdnsMessage &message : announcements)
        feed(&browser, message);
    figures.announcementUs = double(clock.nsecsElapsed()) / 1000.0 / flood;

    std::vector<double> times;
    for (int i = 0; i < Panels; ++i) {
        const MdnsMessage message = panel(i);
        clock.restart();
        feed(&browser, message);
        times.push_back(double(clock.nsecsElapsed()) / 1000.0);
    }
    std::nth_element(times.begin(), times.begin() + Panels / 2, times.end());
    figures.panelUs = times[Panels / 2];
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int flood = argc > 1 ? std::max(SmallFlood, std::atoi(argv[1])) : 20000;

    // The best of three runs each, after one to warm up.
    run(SmallFlood);
    const auto best = [](int instances) {
        Figures figures = run(instances);
        for (int i = 0; i < 2; ++i) {
            const Figures again = run(instances);
            figures.announcementUs = std::min(figures.announcementUs, again.announcementUs);
            figures.panelUs = std::min(figures.panelUs, again.panelUs);
            figures.reported = std::min(figures.reported, again.reported);
        }
        return figures;
    };
    const Figures small = best(SmallFlood);
    const Figures large = best(flood);
    std::printf("baseline, %d instances announced: %.1f us an announcement, a panel reported in %.1f us (%d of %d)\n",
                SmallFlood, small.announcementUs, small.panelUs, small.reported, Panels);
    std::printf("flood, %d instances announced:    %.1f us an announcement, a panel reported in %.1f us (%d of %d)\n",
                flood, large.announcementUs, large.panelUs, large.reported, Panels);
    std::printf("ratio to the baseline: %.2f an announcement, %.2f a panel\n",
                large.announcementUs / small.announcementUs, large.panelUs / small.panelUs);
    return large.reported == Panels && small.reported == Panels ? 0 : 1;
}
