// An empty Qt Quick window: prints "ready" once its first frame is shown.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { width: 1280; height: 800; visible: true }");
    // loadData returns nothing, so a QML error shows only as an empty list of root objects.
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::puts("ready");
        // Standard output is buffered when it goes to a pipe; without the flush a reader would get
        // the line only at exit.
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
