#pragma once

#include <QObject>
#include <QPointer>

class QApplication;
class QQmlApplicationEngine;
class QThread;

namespace utility {
namespace logs {
class classlogs;
}
}

// The controller of the application: performs the start-up on the main
// thread, runs the event loop and shuts the program down in order.
class AppCore : public QObject
{
    Q_OBJECT

public:
    explicit AppCore(QObject *parent = nullptr);

    // Start-up, event loop, shutdown; returns the event loop's exit code.
    // The argument count is taken by reference because the application
    // object keeps a reference to it.
    int exec(int &argc, char **argv);

    QApplication *application() const;

public slots:
    void exitApp();
    void onTerminationSignal(int signum);
    void readyGui();

private:
    void registerQmlTypes();
    void shutdown();

    bool consoleAttached = false;
    QQmlApplicationEngine *engine = nullptr;
    QPointer<QApplication> app;
    utility::logs::classlogs *logObject = nullptr;
    QThread *logThread = nullptr;
    bool guiReady = false;
};
