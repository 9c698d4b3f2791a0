#include "GuiWalk.h"

#include "AppCore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "NetMan.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>

QVariantMap GuiWalk::demoPreferences()
{
    return {{QStringLiteral("demo_mode"), true},
            {QStringLiteral("discl_update"), true},
            {QStringLiteral("language"), QStringLiteral("en_EN")},
            {QStringLiteral("theme"), 0}};
}

QStringList GuiWalk::surroundings()
{
    return {QStringLiteral("due to small screen"), QStringLiteral("This plugin does not support propagateSizeHints()")};
}

int GuiWalk::run(int argc, char **argv, const Options &options,
                 const std::function<std::unique_ptr<QObject>(AppCore *)> &makeWalk)
{
    QStringList testArguments;
    for (int i = 0; i < argc; ++i)
        testArguments << QString::fromLocal8Bit(argv[i]);

    if (!options.preferences.isEmpty() && !GuiDriver::writeUserPref(options.preferences)) {
        std::fprintf(stderr, "cannot write the user preferences\n");
        return 1;
    }
    GuiMessages::setTolerated(options.tolerated);
    GuiMessages::install();

    auto *core = new AppCore();
    const std::unique_ptr<QObject> walk = makeWalk(core);
    bool started = false;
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
        if (status != NetMan::APP_GUI_STATUS_READY)
            return;
        started = true;
        QTimer::singleShot(0, core, [&] { QCoreApplication::exit(QTest::qExec(walk.get(), testArguments)); });
    });
    const int exitCode = core->exec(argc, argv);
    delete core->application();

    const QStringList shutdown = GuiMessages::faults(GuiMessages::take());
    if (!shutdown.isEmpty()) {
        std::fprintf(stderr, "FAIL: messages while closing:\n%s\n", qPrintable(shutdown.join(QLatin1Char('\n'))));
        return 1;
    }
    return started ? exitCode : 1;
}
