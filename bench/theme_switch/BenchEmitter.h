#pragma once

#include <QObject>

// The baseline: a plain signal, and a slot that counts whatever it is
// connected to.
class BenchEmitter : public QObject
{
    Q_OBJECT

public:
    explicit BenchEmitter(QObject *parent = nullptr);

    void emitPulses(int count);
    long long received() const { return counted; }
    void reset() { counted = 0; }

public slots:
    void count();

signals:
    void pulse(int value);

private:
    long long counted = 0;
};
