/*
 * Emits numbered pulses and tallies slot calls, two halves joined only by an outside connection.
 */
#include "BenchEmitter.h"

BenchEmitter::BenchEmitter(QObject *parent)
    : QObject(parent)
{
}

void BenchEmitter::emitPulses(int count)
{
    for (int i = 0; i < count; ++i)
        emit pulse(i);
}

void BenchEmitter::count()
{
    ++counted;
}
