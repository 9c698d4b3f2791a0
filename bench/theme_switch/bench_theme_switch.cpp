// Switches the design from light to dark and back, with the re-announcement
// of every theme property and the rebuilt selection models; the baseline is
// a QObject emitting as many plain signals to one counting receiver.
#include "BenchEmitter.h"
#include "DbMan.h"
#include "Theme.h"
#include "UserPref.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMetaProperty>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int Switches = 100; // light to dark and back, per round
constexpr int Rounds = 5;

struct Cost
{
    double wallMs = -1;
    double cpuMs = -1;
};

Cost bestOf(int rounds, const std::function<void()> &work)
{
    Cost best;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        work();
        const double wall = timer.nsecsElapsed() / 1e6;
        const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        if (best.wallMs < 0 || wall < best.wallMs)
            best.wallMs = wall;
        if (best.cpuMs < 0 || cpu < best.cpuMs)
            best.cpuMs = cpu;
    }
    return best;
}

// Connects every change signal of `object` and of the objects below it
// through pointer properties to the counter, as bindings would be.
void connectAll(QObject *object, BenchEmitter *counter)
{
    const QMetaMethod count = counter->metaObject()->method(counter->metaObject()->indexOfSlot("count()"));
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            QObject::connect(object, property.notifySignal(), counter, count);
        if (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject) {
            QObject *child = property.read(object).value<QObject *>();
            if (child && child->parent() == object)
                connectAll(child, counter);
        }
    }
}

void report(const char *what, double ours, double baseline)
{
    std::printf("%-22s theme %9.3f ms   plain signals %9.3f ms   ratio %7.1f\n", what, ours, baseline,
                baseline > 0 ? ours / baseline : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UserPref pref;
    DbMan::getInstance()->setUser_pref(&pref);

    Theme *theme = Theme::getInstance();
    BenchEmitter themeCounter;
    connectAll(theme, &themeCounter);

    const auto switchBack = [theme] {
        theme->setTheme(Theme_t::THEME_INDEX_DARK);
        theme->setTheme(Theme_t::THEME_INDEX_LIGHT);
        // Rows of the replaced selection models are deleted later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    switchBack();
    themeCounter.reset();
    switchBack();
    const long long perSwitch = themeCounter.received() / 2;

    const Cost ours = bestOf(Rounds, [&] {
        for (int i = 0; i < Switches; ++i)
            switchBack();
    });

    BenchEmitter plain;
    BenchEmitter plainCounter;
    QObject::connect(&plain, &BenchEmitter::pulse, &plainCounter, &BenchEmitter::count);
    const int pulses = int(perSwitch) * 2 * Switches;
    const Cost baseline = bestOf(Rounds, [&] { plain.emitPulses(pulses); });
    if (plainCounter.received() != static_cast<long long>(pulses) * Rounds) {
        std::fprintf(stderr, "the baseline lost signals\n");
        return 1;
    }

    std::printf("%d switches light to dark and back per round, best of %d rounds; "
                "%lld change signals per switch (theme and palette)\n",
                Switches, Rounds, perSwitch);
    report("switch (wall)", ours.wallMs, baseline.wallMs);
    report("switch (CPU)", ours.cpuMs, baseline.cpuMs);
    report("one switch (wall)", ours.wallMs / (2 * Switches), baseline.wallMs / (2 * Switches));
    return 0;
}
