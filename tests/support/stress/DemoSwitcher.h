#pragma once

#include <QObject>
#include <QPointer>

class QTimer;

// Switches the demo mode of the running program as its switch on the
// application page does (the preference set and written, then, after the
// page's delay, the application core told), each time the interface is
// ready again, a given number of times. Lines on standard error say what
// it did: "stress: demo on", "stress: demo off", "stress: demo switches
// done" once the interface is ready after the last switch. The program is
// reached only through its QML engine's context properties.
class DemoSwitcher : public QObject
{
    Q_OBJECT

public:
    explicit DemoSwitcher(int switches, QObject *parent = nullptr);

private slots:
    void onStatus(int status);

private:
    void findCore();
    void switchDemo();

    int left;
    // A switch is due at the next "ready": set again by any other status.
    bool armed = true;
    QPointer<QObject> appcore;
    QPointer<QObject> dbman;
    QTimer *finder;
};
