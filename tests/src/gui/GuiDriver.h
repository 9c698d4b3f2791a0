#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class AppCore;
class QAbstractItemModel;
class QQuickItem;
class QQuickWindow;

// Drives the real interface of a running application core the way a user
// does: opens the preferences through the header, clicks entries and the
// back button, and reads what the pages show.
class GuiDriver
{
public:
    explicit GuiDriver(AppCore *core);

    // A data folder of the program's own names below the current HOME, with
    // the user preferences given (merged into what is there).
    static QString dataRoot();
    static bool writeUserPref(const QVariantMap &values);

    QQuickWindow *window() const;
    QObject *root() const;
    QQuickItem *prefWindow() const;
    QObject *prefStack() const;
    QQuickItem *currentPage() const;
    int depth() const;
    QString navTitle() const;
    bool prefsShown() const;

    // Waits until the loading screen is gone from the main window.
    bool waitForInterface(int timeoutMs = 30000);
    // Waits until the preferences window is loaded.
    bool waitForPrefWindow(int timeoutMs = 30000);
    // Opens the preferences the way the header's settings button does and
    // waits until the panel has slid in.
    bool openPrefs(int timeoutMs = 10000);
    bool waitForStackIdle(int timeoutMs = 10000);
    // Lets the window render a frame.
    void waitForFrame(int timeoutMs = 1000);

    // The filter of the current list page and the shown row of an entry
    // (-1 when the page shows no such entry).
    QAbstractItemModel *pageRows(QQuickItem *page) const;
    int entryRow(QQuickItem *page, const QString &title) const;
    QVariant entryData(QQuickItem *page, int row, int role) const;
    // The cell of a shown row, scrolled into view.
    QQuickItem *entryCell(QQuickItem *page, int row);

    bool clickItem(QQuickItem *item);
    bool pressKey(int key);
    // Clicks the entry of the current page; true when a new page came on top.
    bool openEntry(const QString &title, QString *why = nullptr);
    // Clicks the switch of the entry; true when the entry's state changed.
    bool toggleEntrySwitch(const QString &title, QString *why = nullptr);
    // Selects the entry with the arrow keys and opens it with Return.
    bool openEntryByKeys(const QString &title, QString *why = nullptr);
    // The back button (or Escape); true when the stack got shallower.
    bool goBack(bool byKey = false);
    bool backToFirstPage();

    // Whether a visible text of the page contains `text`.
    bool pageShowsText(QQuickItem *page, const QString &text) const;
    QStringList pageTexts(QQuickItem *page) const;

    QImage grab();
    static void setDesign(int themeId);

private:
    bool waitFor(const std::function<bool()> &condition, int timeoutMs);

    AppCore *m_core;
};

// Collects the messages of the process; a message counts as a fault unless
// it names one of the tolerated documents.
class GuiMessages
{
public:
    struct Message
    {
        int type;
        QString text;
        QString file;
    };

    // Installs the collector in front of the current handler; uninstall
    // puts that handler back.
    static void install();
    static void uninstall();
    static QList<Message> take();
    // Faults among the messages, one line each.
    static QStringList faults(const QList<Message> &messages);
    static void setTolerated(const QStringList &names);
};
