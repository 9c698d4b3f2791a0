/*
 * Keeps a program to one instance for each user and brings its window forward on a second start. A
 * start first tries the lock file: whoever gets it runs on and opens the local socket, whoever
 * does not sends a raise request there. Lock and socket paths come from the same folder and key,
 * so both processes have to see the same application name and environment. The lock and the server
 * are held in file-level variables until end_instance releases them.
 */
#include "WinUtils.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QWindow>

#include <memory>
#include <unistd.h>

namespace {

// The newline lets the receiver tell a complete request from a partial one.
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");

// The lock is held for the lifetime of the process; the lock file is removed
// by end_instance, and a lock left by a crashed process is detected as stale.
std::unique_ptr<QLockFile> instanceLock;
// Becomes null when the server's parent deletes it, so end_instance does not touch a dead object.
QPointer<QLocalServer> instanceServer;

QString runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime);
    return QDir::tempPath();
}

QString instanceKey(const QString &appName)
{
    QString key = appName;
    // For user 1000, "My App" becomes "My_App-1000". The replacement also removes percent signs,
    // so the second arg cannot hit a place marker inside the name. The user id keeps users apart
    // in a shared temporary folder.
    key.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("%1-%2").arg(key).arg(::getuid());
}

bool sendRaiseRequest(const QString &socketPath)
{
    // The first instance may still be starting and not listen yet.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 3000) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        // The blocking waits need no event loop, as this runs before the application object
        // exists. True means only that the request was written, not that a window was raised.
        if (socket.waitForConnected(500)) {
            socket.write(kRaiseRequest);
            const bool written = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return written;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace

bool WinUtils::attach_parent_console()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

QString WinUtils::instance_lock_path(const QString &appName)
{
    return runtimeFolder() + QLatin1Char('/') + instanceKey(appName) + QStringLiteral(".lock");
}

QString WinUtils::instance_socket_path(const QString &appName)
{
    return runtimeFolder() + QLatin1Char('/') + instanceKey(appName) + QStringLiteral(".sock");
}

bool WinUtils::raise_running_instance(const QString &appName)
{
    // This process already holds the lock, so it is the first instance.
    if (instanceLock)
        return false;

    auto lock = std::make_unique<QLockFile>(instance_lock_path(appName));
    // Zero switches off the age limit, after which a lock would count as stale although its owner
    // still runs.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        instanceLock = std::move(lock);
        return false;
    }
    if (lock->error() != QLockFile::LockFailedError) {
        // Cannot tell (unwritable folder): start as the only instance.
        qWarning() << "Single instance check not possible, lock file error" << lock->error();
        return false;
    }
    if (!sendRaiseRequest(instance_socket_path(appName)))
        qWarning() << "The running instance did not answer the raise request";
    // Also true when the request failed: the lock shows that another instance runs.
    return true;
}

QLocalServer *WinUtils::start_instance_server(const QString &appName, QObject *parent)
{
    const QString path = instance_socket_path(appName);
    // Only the lock holder gets here, so a socket file left there is stale.
    QLocalServer::removeServer(path);
    auto *server = new QLocalServer(parent);
    instanceServer = server;
    // Has to be set before listen, which creates the socket file with these access rights.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        qWarning() << "Single instance server not started:" << server->errorString();
        return server;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, appName]() {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, appName]() {
                // Only the one known request is read; anything else is dropped.
                if (!socket->canReadLine() && socket->bytesAvailable() < 64)
                    return;
                const QByteArray line = socket->readLine(64);
                if (line == kRaiseRequest) {
                    qInfo() << "Raise requested by a second instance";
                    raise_window_of_process(appName);
                }
                socket->disconnectFromServer();
            });
        }
    });
    return server;
}

void WinUtils::end_instance()
{
    // The server goes first, while the lock still keeps others out. In the other order a new
    // instance could open its socket at this path and then lose the file to this close.
    if (instanceServer)
        instanceServer->close();
    if (instanceLock) {
        instanceLock->unlock();
        instanceLock.reset();
    }
}

bool WinUtils::raise_window_of_process(const QString &title)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->title().isEmpty() || !window->title().contains(title, Qt::CaseInsensitive))
            continue;
        // A minimised window may be raised too; other hidden windows are passed over.
        if (!window->isVisible() && window->windowState() != Qt::WindowMinimized)
            continue;
        window->showNormal();
        window->raise();
        window->requestActivate();
        // Stops at the first window that fits.
        return true;
    }
    return false;
}
