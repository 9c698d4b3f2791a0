/*
 * Starts the program in the test process and runs a walk inside its event loop. The preferences
 * and beforeCore have to be done before AppCore is made, and the message collector stands in place
 * before the core, so that start-up messages are caught. The core's status signal then decides
 * when the cases begin, and their result ends the loop. Messages logged while closing are taken
 * last and turn even a good result into a failure.
 */
#include "GuiWalk.h"

#include "AppCore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "NetMan.h"
#include "Theme.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

QVariantMap GuiWalk::demoPreferences()
{
    return {{QStringLiteral("demo_mode"), true},
            {QStringLiteral("discl_update"), true},
            {QStringLiteral("language"), GuiDriver::runLanguage()},
            {QStringLiteral("theme"), GuiDriver::runDesign()}};
}

void GuiWalk::expectScreenFit()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const Theme *theme = Theme::getInstance();
    if (!screen || !theme)
        return;
    const int margin = 85;
    const int mainWidth = theme->getMainWidth();
    const int mainHeight = theme->getMainHeight();
    const QSize available = screen->size() - QSize(margin, margin);
    int width = mainWidth;
    int height = mainHeight;
    // Captures by reference, so each call writes the height and width as they stand after the step
    // before it. The text has to equal the logged one character for character, odd spacing
    // included.
    const auto expectResize = [&](const QString &side, int screenSide) {
        GuiMessages::expect(QtWarningMsg, QStringLiteral("Resizing default height / width (%1/%2) to %3/%4 due to "
                                                         "small screen %5%6( margins: %7)")
                                              .arg(mainHeight)
                                              .arg(mainWidth)
                                              .arg(height)
                                              .arg(width)
                                              .arg(side)
                                              .arg(screenSide)
                                              .arg(margin));
    };
    if (available.width() < width) {
        // For a main size of 1000x600 on an 800x600 screen, 715x515 is available: the height
        // becomes 715 * 600 / 1000 = 429 and the width 429 * 1000 / 600 = 715. As 429 fits into
        // 515, only the width is reported.
        height = qRound(double(available.width()) * mainHeight / mainWidth);
        width = qRound(double(height) * mainWidth / mainHeight);
        expectResize(QStringLiteral("width"), screen->size().width());
    }
    // Compares the height already shrunk above, so a screen may lead to one expectation, two or
    // none.
    if (available.height() < height) {
        height = available.height();
        width = qRound(double(height) * mainWidth / mainHeight);
        expectResize(QStringLiteral("height"), screen->size().height());
    }
}

int GuiWalk::run(int argc, char **argv, const Options &options,
                 const std::function<std::unique_ptr<QObject>(AppCore *)> &makeWalk)
{
    QStringList testArguments;
    // Copied before argc and argv go to the core, as a Qt application object removes the options
    // it takes itself.
    for (int i = 0; i < argc; ++i)
        testArguments << QString::fromLocal8Bit(argv[i]);

    if (!options.preferences.isEmpty() && !GuiDriver::writeUserPref(options.preferences)) {
        std::fprintf(stderr, "cannot write the user preferences\n");
        return 1;
    }
    GuiMessages::install();
    // The run's catalogue and the sources' texts are read before the program
    // starts, not in the middle of a case.
    GuiTexts::of(GuiDriver::runLanguage());
    if (options.beforeCore) {
        // The names the core gives the process, so that what the function
        // makes finds the program's folders.
        GuiDriver::dataRoot();
        options.beforeCore();
    }

    auto *core = new AppCore();
    const std::unique_ptr<QObject> walk = makeWalk(core);
    bool started = false;
    // The lambdas hold references to locals of this function, which stay alive because exec()
    // below returns only when the loop has ended.
    QObject::connect(core, &AppCore::appGuiStatusChanged, core, [&](int status) {
        if (started)
            return;
        if (status == NetMan::APP_GUI_STATUS_UNINITIALIZED) {
            QTimer::singleShot(options.readyTimeoutMs, core, [&] {
                if (!started) {
                    std::fprintf(stderr, "the interface did not become ready\n");
                    QCoreApplication::exit(1);
                }
            });
        }
        // Put off to the event loop so that the other receivers of the signal have finished.
        // Several such calls may be waiting at once, hence the second test of started.
        QTimer::singleShot(0, core, [&, status] {
            const bool begin = options.startWhen ? options.startWhen(core) : status == NetMan::APP_GUI_STATUS_READY;
            if (started || !begin)
                return;
            // Set before the cases run: they process events, and a further status change would
            // otherwise start the walk again from within.
            started = true;
            // The window may have logged its shrinking already; that is no matter, as messages and
            // expectations are compared only when the faults are taken.
            expectScreenFit();
            QCoreApplication::exit(QTest::qExec(walk.get(), testArguments));
        });
    });
    const int exitCode = core->exec(argc, argv);
    // Closes the program while the collector is still installed, so that what it logs on the way
    // is found below.
    delete core->application();

    const QStringList shutdown = GuiMessages::takeFaultLines();
    if (!shutdown.isEmpty()) {
        std::fprintf(stderr, "FAIL: messages while closing:\n%s\n", qPrintable(shutdown.join(QLatin1Char('\n'))));
        return 1;
    }
    // A loop that ended before the cases began is a failure, whatever code it returned.
    return started ? exitCode : 1;
}
