/*
 * Drives QML incubation from a timer: the engine's object count starts and stops the rounds, and
 * each timer event incubates for the slice read once from the environment at construction.
 */
#include "GuiIncubator.h"

#include <QDebug>
#include <QTimerEvent>

// Before C++17 a static constexpr member that is used by address needs this definition outside the
// class.
constexpr char GuiIncubator::SliceVariable[];

GuiIncubator::GuiIncubator(QObject *parent)
    : QObject(parent)
    , slice(sliceFromEnvironment())
{
    if (slice != SliceMs)
        qInfo().noquote() << QStringLiteral("Incubation slice set to %1 ms").arg(slice);
}

int GuiIncubator::sliceFromEnvironment()
{
    if (!qEnvironmentVariableIsSet(SliceVariable))
        return SliceMs;
    const QString text = qEnvironmentVariable(SliceVariable).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    // "20" gives 20 ms, while "-1", "1001" and "fast" give the default.
    if (!ok || value < 0 || value > SliceMs) {
        qWarning().noquote() << QStringLiteral("%1=\"%2\" refused: the incubation slice is a number of "
                                               "milliseconds from 0 to %3; %3 ms are used")
                                    .arg(QLatin1String(SliceVariable), text.left(40))
                                    .arg(SliceMs);
        return SliceMs;
    }
    return value;
}

void GuiIncubator::incubateSlice()
{
    incubateFor(slice);
}

void GuiIncubator::incubatingObjectCountChanged(int count)
{
    if (count > 0) {
        // Starting a running timer again would begin its interval anew, so a changed count leaves
        // it alone.
        if (!rounds.isActive())
            rounds.start(IntervalMs, Qt::CoarseTimer, this);
    } else {
        rounds.stop();
    }
}

void GuiIncubator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != rounds.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    incubateSlice();
}
