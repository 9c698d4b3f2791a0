#pragma once

#include <QObject>
#include <QQmlIncubationController>

// The QML engine's incubation controller: every 5 ms (coarse timer) it lets
// the engine incubate pending objects for up to 1000 ms, so that components
// are created a slice at a time while the window is already on screen.
class GuiIncubator : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 5;
    static constexpr int SliceMs = 1000;

    explicit GuiIncubator(QObject *parent = nullptr);

protected:
    void timerEvent(QTimerEvent *event) override;
};
