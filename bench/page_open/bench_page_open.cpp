// Pushing and popping every preferences page built so far, with the maximal
// project as the local project, beside pushing a page of the same number of
// plain text rows onto the same stack in the same run. Each cycle pushes
// the page at once, lets the window draw it, pops it and draws again.
#include "AppCore.h"
#include "DbMan.h"
#include "GuiDriver.h"
#include "MaximalProject.h"
#include "NetMan.h"
#include "Theme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The first cycles of a page also pay for what is loaded or cached once, so 2 of the 17 are run
// but not counted.
constexpr int WarmUp = 2;
constexpr int Rounds = 15;
// The highest accepted ratio of page time to plain time; exactly 3.0 still passes.
constexpr double Target = 3.0;

// Pushes the plain page onto a stack view: a list of plain text rows as high
// as the preference cells.
const char *const PlainPageHelper = R"(
import QtQuick 2.12
import QtQuick.Controls 2.12
import Core.Theme 1.0
QtObject {
    property Component plainPage: Component {
        Rectangle {
            property int rows: 0
            color: ThemeMan.colorPrefMainBkg
            ListView {
                anchors.fill: parent
                cacheBuffer: 0
                model: rows
                delegate: Text {
                    width: ListView.view.width
                    height: ThemeMan.heightPrefTableCell
                    text: "Row " + index
                    color: ThemeMan.colorPrefTableCellTitle
                    font.pixelSize: ThemeMan.sizePrefTableCellTitle
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
    function pushPlain(stack, rows) { return stack.push(plainPage, { "rows": rows }, StackView.Immediate) }
    function pop(stack) { stack.pop(StackView.Immediate) }
}
)";

// A page as prefStackPush takes it: its name, and the properties it needs to be shown.
struct Page
{
    const char *name;
    QVariantMap params;
};

// Sorts its own copy. Needs at least one value; 15 values give the eighth smallest, an even number
// the upper of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Rows a page shows: list rows, bars, or texts.
int shownRows(GuiDriver &gui, QQuickItem *page)
{
    // A page without this property gives an invalid variant and so a null pointer, and the next
    // way of counting is tried.
    if (QObject *list = page->property("mainList").value<QObject *>())
        return list->property("count").toInt();
    if (QObject *bars = page->findChild<QObject *>(QStringLiteral("_limitsList")))
        return bars->property("count").toInt();
    return gui.pageTexts(page).size();
}

// Drives the running interface through gui. The core is only borrowed: it has to outlive the
// bench, which uses its QML engine.
class Bench
{
public:
    explicit Bench(AppCore *core)
        : gui(core)
        , core(core)
    {
    }

    int run();

private:
    double cycle(const std::function<void()> &push, const std::function<void()> &pop);

    GuiDriver gui;
    AppCore *core;
};

// Time in milliseconds for a push, a frame, a pop and another frame. Waiting for both frames
// brings the drawing into the figure, and the next cycle starts from a settled window.
double Bench::cycle(const std::function<void()> &push, const std::function<void()> &pop)
{
    QElapsedTimer timer;
    timer.start();
    push();
    gui.waitForFrame();
    pop();
    gui.waitForFrame();
    return double(timer.nsecsElapsed()) / 1e6;
}

int Bench::run()
{
    if (!gui.waitForInterface()) {
        std::fprintf(stderr, "the interface did not come up\n");
        return 1;
    }
    // The maximal project holds more datapoints than there are object
    // indexes: the check after loading says so in boxes, answered here.
    // The boxes stand one over the other: the top one is answered first.
    const auto topOkButton = [this]() -> QQuickItem * {
        QQuickItem *top = nullptr;
        for (QQuickItem *item : gui.visibleItems()) {
            // The signal tells a button from a plain text that happens to read OK. A later match
            // replaces an earlier one, so the result is the top button as long as visibleItems()
            // lists the lower items first.
            if (item->metaObject()->indexOfSignal("clicked()") >= 0 && item->property("text").toString() == QLatin1String("OK"))
                top = item;
        }
        return top;
    };
    // Three seconds without a box end the loop normally. The limit of 100 keeps boxes that come
    // back from holding the run forever.
    for (int answered = 0; answered < 100 && QTest::qWaitFor([this] { return gui.openBox() != nullptr; }, 3000);
         ++answered) {
        QQuickItem *ok = topOkButton();
        if (!ok || !gui.clickItem(ok))
            break;
        // The next box once this one has gone from the screen.
        if (!QTest::qWaitFor([&] { return !gui.visibleItems().contains(ok); }, 10000))
            break;
    }
    // The loop can also end early, with no button found or a box that stayed; a box left open
    // would lie over the pages being measured.
    if (gui.openBox()) {
        std::fprintf(stderr, "the message boxes did not close\n");
        return 1;
    }
    if (!gui.waitForPrefWindow() || !gui.openPrefs()) {
        std::fprintf(stderr, "the preferences did not open\n");
        return 1;
    }
    DbMan *db = DbMan::getInstance();
    std::printf("maximal project: %d users, %d rules\n", db->getUser_store() ? db->getUser_store()->getUsersCount() : 0,
                db->getRules_store() ? db->getRules_store()->getRulesCount() : 0);

    QQmlComponent helperComponent(core->qmlEngine());
    helperComponent.setData(PlainPageHelper, QUrl(QStringLiteral("qrc:/bench/PlainPage.qml")));
    // create() hands the object to the caller, so the pointer frees it. It is made only from a
    // component that is ready; otherwise the error text says why.
    std::unique_ptr<QObject> helper(helperComponent.isReady() ? helperComponent.create() : nullptr);
    if (!helper) {
        std::fprintf(stderr, "plain page: %s\n", qPrintable(helperComponent.errorString()));
        return 1;
    }

    QObject *pref = gui.prefWindow();
    QObject *stack = gui.prefStack();
    Theme *theme = Theme::getInstance();
    // The selection page shows whatever list it is given, so it gets the supported languages here;
    // the others need no parameters.
    const std::vector<Page> pages{
        {"PMain", {}},
        {"PAbout", {}},
        {"app/PApp", {}},
        {"app/PApp_Log", {}},
        {"app/PApp_Dev", {}},
        {"app/PApp_DevIcons", {}},
        {"config/PConfig", {}},
        {"config/limits/PLimits", {}},
        {"config/plugins/PPlugins", {}},
        {"templates/PSelection",
         {{QStringLiteral("title"), QStringLiteral("Language")},
          {QStringLiteral("selection"), QStringLiteral("en_EN")},
          {QStringLiteral("selectionRole"), QVariantList{QStringLiteral("entryTag")}},
          {QStringLiteral("mainListModel"), QVariant::fromValue<QObject *>(theme->getSupportedLangModel())}}},
    };

    double pageTotal = 0;
    double plainTotal = 0;
    int above = 0;
    std::printf("%-26s %5s %10s %10s %7s\n", "page", "rows", "page ms", "plain ms", "ratio");
    for (const Page &page : pages) {
        const QString name = QString::fromLatin1(page.name);
        // Set by pushPage and read by pushPlain, which is why the page is cycled first: the plain
        // page gets as many rows as the page just showed.
        int rows = 0;
        auto pushPage = [&] {
            QVariant pushed;
            // Functions written in QML take and return QVariant when invoked from C++, so even the
            // name and the flag are wrapped.
            QMetaObject::invokeMethod(pref, "prefStackPush", Q_RETURN_ARG(QVariant, pushed), Q_ARG(QVariant, name),
                                      Q_ARG(QVariant, true), Q_ARG(QVariant, page.params));
            if (QQuickItem *item = qobject_cast<QQuickItem *>(pushed.value<QObject *>()))
                rows = shownRows(gui, item);
        };
        auto popPage = [&] {
            QMetaObject::invokeMethod(pref, "prefStackPop", Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, true));
        };
        // Pushes onto the preferences' own stack, so both kinds of page go through the same stack
        // view and window.
        auto pushPlain = [&] {
            QMetaObject::invokeMethod(helper.get(), "pushPlain", Q_ARG(QVariant, QVariant::fromValue(stack)),
                                      Q_ARG(QVariant, rows));
        };
        auto popPlain = [&] {
            QMetaObject::invokeMethod(helper.get(), "pop", Q_ARG(QVariant, QVariant::fromValue(stack)));
        };

        std::vector<double> pageTimes;
        std::vector<double> plainTimes;
        // Page and plain rows take turns, so a machine that slows down during the run affects both
        // sides alike.
        for (int i = 0; i < WarmUp + Rounds; ++i) {
            const double p = cycle(pushPage, popPage);
            const double b = cycle(pushPlain, popPlain);
            if (i >= WarmUp) {
                pageTimes.push_back(p);
                plainTimes.push_back(b);
            }
        }
        // Depth 1 means that each push was matched by a pop. Pages left behind would pile up under
        // those measured next.
        if (gui.depth() != 1) {
            std::fprintf(stderr, "%s: the stack did not return to its first page\n", page.name);
            return 1;
        }
        const double pageMs = median(pageTimes);
        const double plainMs = median(plainTimes);
        // 12 ms against 4 ms gives 3.00 and is not marked; 12.4 ms against 4 ms gives 3.10 and is.
        const double ratio = pageMs / plainMs;
        pageTotal += pageMs;
        plainTotal += plainMs;
        above += ratio > Target;
        std::printf("%-26s %5d %10.2f %10.2f %7.2f%s\n", page.name, rows, pageMs, plainMs, ratio,
                    ratio > Target ? "  ABOVE TARGET" : "");
    }
    // A ratio of sums, so slow pages weigh more than quick ones: 10 and 2 ms against 2 and 2 ms
    // give 3.0, though the single ratios are 5 and 1.
    const double ratio = pageTotal / plainTotal;
    std::printf("all pages: %.2f ms against %.2f ms of plain rows, ratio %.2f (target <= %.2f)%s\n", pageTotal,
                plainTotal, ratio, Target, ratio > Target ? "  ABOVE TARGET" : "");
    // 2 tells a missed target from 1, a run that could not be completed. Only the total decides; a
    // single page above the target is just marked in its row.
    return ratio > Target ? 2 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A home of its own, so that the program's folders are the bench's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Set before the core and the application exist, so that paths they derive from the
    // environment lie in the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/run")).toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("run"));
    // A runtime folder has to be accessible to its owner alone, which a newly made one need not
    // be.
    QFile::setPermissions(home.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Only defaults: a platform or backend already chosen in the environment is kept, so the bench
    // can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");

    // The maximal project as the local project, in English.
    const QString conf = GuiDriver::dataRoot() + QStringLiteral("conf");
    QString error;
    if (!QDir().mkpath(conf + QStringLiteral("/0")) || !MaximalProject::writeFiles(conf + QStringLiteral("/0"), &error)
        || !GuiDriver::writeUserPref({{QStringLiteral("demo_mode"), false},
                                      {QStringLiteral("language"), QStringLiteral("en_EN")}})) {
        std::fprintf(stderr, "cannot prepare the project: %s\n", qPrintable(error));
        return 1;
    }

    auto *core = new AppCore();
    // Stays 1 unless the bench runs to its end, so an early exit counts as a failure.
    int result = 1;
    bool started = false;
    // The ready status may be announced more than once; started lets the bench run the first time
    // only.
    QObject::connect(core, &AppCore::appGuiStatusChanged, core, [&](int status) {
        if (status != NetMan::APP_GUI_STATUS_READY || started)
            return;
        started = true;
        // Leaves the signal handler first. The bench waits for frames and boxes, and would
        // otherwise do so while the core is still announcing its status.
        QTimer::singleShot(0, core, [&] {
            Bench bench(core);
            result = bench.run();
            // Only ends the event loop; the exit status of the process is taken from result below.
            QCoreApplication::exit(0);
        });
    });
    core->exec(argc, argv);
    delete core->application();
    return started ? result : 1;
}
