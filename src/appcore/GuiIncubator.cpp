#include "GuiIncubator.h"

#include <QTimerEvent>

GuiIncubator::GuiIncubator(QObject *parent)
    : QObject(parent)
{
    startTimer(IntervalMs, Qt::CoarseTimer);
}

void GuiIncubator::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event)
    incubateFor(SliceMs);
}
