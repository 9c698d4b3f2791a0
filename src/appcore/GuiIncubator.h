#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QQmlIncubationController>

// The QML engine's incubation controller: while the engine has objects to
// make, every 5 ms (coarse timer) it lets the engine incubate them for up
// to one slice, so that components are created a slice at a time while the
// window is already on screen. With nothing to make its timer stands still,
// and the interface's thread sleeps.
//
// The slice is 1000 ms. The environment variable
// TRELMARK_INCUBATION_SLICE_MS (0 to 1000) makes it shorter: with 0 every
// round takes a single step of one object's creation, so that the
// program's own events run between any two steps, as on a machine too busy
// to give the interface more than a moment at a time.
class GuiIncubator : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 5;
    static constexpr int SliceMs = 1000;
    static constexpr char SliceVariable[] = "TRELMARK_INCUBATION_SLICE_MS";

    explicit GuiIncubator(QObject *parent = nullptr);

    // The slice of each round, in milliseconds.
    int sliceMs() const { return slice; }
    // One round: the engine incubates for at most one slice.
    void incubateSlice();

    // The slice the environment asks for, SliceMs when it asks for none;
    // a value that is no number from 0 to SliceMs is refused with a warning.
    static int sliceFromEnvironment();

protected:
    // The engine's count of objects being made: the rounds run while it is
    // above zero.
    void incubatingObjectCountChanged(int count) override;
    void timerEvent(QTimerEvent *event) override;

private:
    const int slice;
    QBasicTimer rounds;
};
