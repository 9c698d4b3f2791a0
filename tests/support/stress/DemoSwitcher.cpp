/*
 * Polls until a window's QML context yields both objects, then lets the interface status drive the
 * work. Each change to ready, after another status, either schedules one switch after a random
 * delay or, with none left, prints the closing line. The count falls only when a switch is really
 * made.
 */
#include "DemoSwitcher.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <cstdio>

namespace {

// The program's "ready" status of the interface.
constexpr int Ready = 5;
// The delay of the switch on the application page.
constexpr int ApplyDelayMs = 150;

} // namespace

DemoSwitcher::DemoSwitcher(int switches, QObject *parent)
    : QObject(parent)
    , left(switches)
    , finder(new QTimer(this))
{
    finder->setInterval(50);
    connect(finder, &QTimer::timeout, this, &DemoSwitcher::findCore);
    finder->start();
}

void DemoSwitcher::findCore()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        QQmlEngine *engine = qmlEngine(window);
        if (!engine)
            continue;
        appcore = engine->rootContext()->contextProperty(QStringLiteral("appcore")).value<QObject *>();
        dbman = engine->rootContext()->contextProperty(QStringLiteral("dbman")).value<QObject *>();
        if (!appcore || !dbman)
            continue;
        finder->stop();
        // Connected by name, since the core is known here only as a QObject.
        connect(appcore, SIGNAL(appGuiStatusChanged(int)), this, SLOT(onStatus(int)));
        // The interface may be ready already, with no further signal to come, so the current
        // status is fed in by hand.
        onStatus(appcore->property("appGuiStatus").toInt());
        return;
    }
}

void DemoSwitcher::onStatus(int status)
{
    if (status != Ready) {
        armed = true;
        return;
    }
    if (!armed)
        return;
    // Disarmed first, so a repeated ready schedules no second switch.
    armed = false;
    if (left == 0) {
        std::fprintf(stderr, "stress: demo switches done\n");
        // With a count of 2, left goes 2, 1, 0, then -1, which keeps the closing line from
        // printing again.
        left = -1;
        return;
    }
    if (left < 0)
        return;
    // Some time on the ready interface first, up to a second.
    QTimer::singleShot(int(QRandomGenerator::global()->bounded(1000)), this, &DemoSwitcher::switchDemo);
}

void DemoSwitcher::switchDemo()
{
    QObject *pref = dbman ? dbman->property("user_pref").value<QObject *>() : nullptr;
    if (!appcore || !pref)
        return;
    const bool on = !pref->property("demo_mode").toBool();
    --left;
    std::fprintf(stderr, "stress: demo %s\n", on ? "on" : "off");
    pref->setProperty("demo_mode", on);
    QMetaObject::invokeMethod(dbman, "writeUserPref");
    // With the core as context, the call is dropped if the core is destroyed during the delay.
    QTimer::singleShot(ApplyDelayMs, appcore, [core = appcore, on] {
        if (core)
            QMetaObject::invokeMethod(core, "demo_modeChanged", Q_ARG(bool, on));
    });
}
