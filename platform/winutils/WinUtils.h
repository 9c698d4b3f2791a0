#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Single instance and console functions.
//
// On Linux the first instance holds a lock file and listens on a local socket,
// both keyed on the application name and the user; a second start finds the
// lock taken, asks the first instance through the socket to raise its window
// and reports that another instance runs.
class WinUtils : public QObject
{
    Q_OBJECT

public:
    // True when the process was started from a terminal. Standard output and
    // standard error are inherited on Linux, so nothing is reopened.
    static bool attach_parent_console();

    // True when another instance of the application runs; that instance is
    // asked to bring its main window to the front. Call before the
    // application object exists. The first instance keeps the lock until it
    // ends.
    static bool raise_running_instance(const QString &appName);

    // Starts listening for raise requests of later instances. Call once the
    // application object exists; the server is a child of parent.
    static QLocalServer *start_instance_server(const QString &appName, QObject *parent);

    // Ends the instance: the server stops and its socket file and the lock
    // file go. The program calls this last; it ends without tearing down
    // static data, so nothing else would remove them.
    static void end_instance();

    // Restores and raises every visible top-level window whose title contains
    // the text (case-insensitive); returns whether one was found.
    static bool raise_window_of_process(const QString &title);

    // Where the lock file and the socket of an application live.
    static QString instance_lock_path(const QString &appName);
    static QString instance_socket_path(const QString &appName);
};
