#pragma once

#include "GuiDriver.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class AppCore;
class QObject;
class QQuickItem;
class QSignalSpy;

// A user's hands on the real main window, beyond the preferences: the
// header's buttons, the + button, tiles and their context menu, the room
// pages of the runtime view, and the wizards' save button.
class JourneyDriver : public GuiDriver
{
public:
    explicit JourneyDriver(AppCore *core);

    // A first start as a user meets it: waits for the window, closes the
    // software update hint if it shows, and turns the configuration mode
    // on (the preferences closed again). `why` tells what failed.
    bool startConfiguring(QString *why);
    // Closes the software update hint with its OK when it shows (it comes
    // a moment after a start); false when it stays.
    bool closeUpdateHint();
    // The first page's "Login" entry and the PIN typed on the lock's keys;
    // true once the user of that PIN is logged in (`userKey`).
    bool loginWithPin(const QString &pin, const QString &userKey, QString *why = nullptr);
    // After a failed step: closes open boxes, leaves every wizard without
    // saving and closes the preferences.
    bool leavePrefs();

    // The home page through the header's home button.
    bool gotoHome();
    // The page of a room, as a tap on its tile on the home page leads there.
    bool gotoRoomByTile(const QString &roomName, QString *why = nullptr);
    // A tap on the tile of a room on the page shown now, without going
    // home first; true once the room's page shows.
    bool tapRoomTile(const QString &roomName, QString *why = nullptr);
    // A tap on the tile of an element on the room page shown now; true once
    // its detail page shows on the runtime view's stack.
    bool openDetail(const QString &name, QString *why = nullptr);
    // The views on the runtime view's stack (1 when none is shown).
    int runtimeDepth() const;
    // The "Demo mode" switch of the application page; true once the project
    // has loaded anew and the administrator is logged in again (a reload
    // logs the user out), with the preferences closed.
    bool switchDemo(bool on, QString *why = nullptr);
    // Whether the spied AppCore::appGuiStatusChanged shows a reload: the
    // interface went through loading, under the loading screen, and is
    // ready again as its last change.
    static bool reloadSeen(const QSignalSpy &status);
    // The runtime page shown now, and the names on its tiles in order
    // (on a room page the room's own tile first).
    QObject *currentRuntimePage() const;
    QStringList tileNames(QObject *page) const;
    QStringList homeTileNames() const;
    // The tile of the current page with that name, or null.
    QQuickItem *tileNamed(QObject *page, const QString &name) const;
    // The titles of the swipe view's room pages, in order.
    QStringList roomPageTitles() const;

    // The + button of the runtime view; true once a wizard opened.
    bool clickAdd(const QString &expectedTitle);
    // The save button of the preferences' navigation bar.
    bool clickSave();
    // A row of a selection list; true once the list closed with the choice.
    bool chooseEntry(const QString &title, QString *why = nullptr);
    // The titles of the rows of the current page, for messages.
    QString rowTitles() const;

    // Opens a tile's context menu (a right click, as in the configuration
    // mode) and clicks one of its buttons: "contextMenuSetting",
    // "contextMenuCopy", "contextMenuDelete".
    bool tileMenu(QQuickItem *tile, const char *button, QString *why = nullptr);
    // Holds the tile and drags it onto another tile, then releases it.
    bool dragTileOnto(QQuickItem *tile, QQuickItem *target, QString *why = nullptr);

    // A room added with the + button of the home page, and an element
    // added with the + button of a room's page through the element wizard
    // (its type as the wizard's list names it); true once its tile shows.
    bool addRoom(const QString &name, QString *why = nullptr);
    // A room saved in the room wizard with, when given, a background
    // ("Picture" or "Colour": the second entry of its list is chosen) and a
    // grid layout ("CLASSIC" or "SLIM"). What was chosen: the background's
    // tag (empty for the default) and the design (-1 when left as it was).
    struct RoomChoice
    {
        QString picture;
        int design = -1;
    };
    bool makeRoom(const QString &name, const QString &background, const QString &layout, RoomChoice *chosen,
                  QString *why);
    // Empty when the stored room of that name is the only one and holds
    // what was chosen, else what differs.
    static QString storedRoomDiffers(const QString &name, const RoomChoice &chosen);
    bool addElement(const QString &roomName, const QString &typeLabel, const QString &name, QString *why = nullptr);
    // The star of an element's detail page (the element on the room page
    // of that name), then the page's back: true once the element is a
    // favourite and the page is closed.
    bool markFavorite(const QString &roomName, const QString &name, QString *why = nullptr);
    // The keys the favourites page lists now.
    QStringList favoriteKeys() const;
    // A panel added on the Devices page: its "+", the name typed, Save;
    // true once the list shows it (the preferences stay open on the list).
    bool addDevice(const QString &name, QString *why = nullptr);
    // The names the Devices page lists, opened from the first page when it
    // is not shown.
    QStringList deviceNames(QString *why = nullptr);
    // The tiles of every room page, by room name.
    QMap<QString, QStringList> roomTiles() const;

    // Opens a page of the preferences by the entries a user clicks from
    // the first page, such as {"Configuration", "Export/Import"}.
    bool openPrefsPage(const QStringList &entries, QString *why = nullptr);
    // The Resources page's bars: their value by their label, as shown.
    QMap<QString, int> resourceCounts();

    // A wait scaled by the tests' time factor.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);

    // Waits until the program has applied every change the window sent so
    // far and written it: the network thread has run all that was queued
    // for it, and no save is pending. What the files hold then stays.
    static bool waitProjectWritten(int timeoutMs = 30000);

    // Waits until the preferences have slid out of the window entirely:
    // till then the runtime view below takes no clicks.
    bool waitPrefsGone();

private:
    AppCore *m_core;
};
