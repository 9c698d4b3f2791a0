/*
 * Plays a user's clicks and typing on the main window and, after an action, waits for the state
 * that shows it took effect. Finders look up pages, tiles and rows afresh from the window, and the
 * longer journeys chain the short ones: addElement goes through gotoRoomByTile and tapRoomTile,
 * then clickAdd, chooseEntry and clickSave. A step that fails ends the journey with false, mostly
 * with a reason in `why`, and leaves the window as it stands; leavePrefs brings it back from
 * there. The driver keeps no state of its own beyond the core pointer.
 */
#include "JourneyDriver.h"

#include "AppCore.h"
#include "DbMan.h"
#include "DeviceModel.h"
#include "Favorites.h"
#include "NetMan.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "Theme.h"

#include "persistent/objects/ps_object_element_t.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <algorithm>

using database::persistent::objects::ps_object_element_t;

namespace {

// A child of the grid without an `element` property gives an invalid variant and so null, which
// the callers use to skip whatever is no tile. A null tile gives null as well.
ps_object_element_t *tileElement(QQuickItem *tile)
{
    return tile ? qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>()) : nullptr;
}

QQuickItem *gridOf(QObject *page)
{
    return page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
}

} // namespace

JourneyDriver::JourneyDriver(AppCore *core)
    : GuiDriver(core)
    , m_core(core)
{
}

// Events go on being processed during the wait, so the interface can animate and answer in this
// same thread. The condition may be called many times before it holds, so it has to bear being
// repeated.
bool JourneyDriver::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool JourneyDriver::waitProjectWritten(int timeoutMs)
{
    NetMan *netman = NetMan::getInstance();
    // Twice round the two threads: what the window queued, what the network
    // thread answered with, and what the window sent back on that.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        // The empty call waits its turn behind what is already queued for the network thread, so
        // its return means that all of that has run. It must come from another thread than
        // netman's own, or it would block for ever.
        QMetaObject::invokeMethod(netman, [] {}, Qt::BlockingQueuedConnection);
    }
    // Delivers what the second round posted to this thread before the pending save is looked at;
    // asked earlier, netman could report no save while a change was still on its way.
    QCoreApplication::sendPostedEvents();
    return waitUntil([netman] { return !netman->isPersistentSavePending(); }, timeoutMs);
}

bool JourneyDriver::startConfiguring(QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // A start can take long, hence the full minute. The steps that follow click into the window,
    // which the loading screen would cover.
    if (!waitForInterface(60000))
        return fail(QStringLiteral("the loading screen stays over the main window"));
    if (!closeUpdateHint())
        return fail(QStringLiteral("the update hint does not close with its button"));
    QString login;
    if (!loginAdministrator(&login))
        return fail(login);
    if (!closePrefs())
        return fail(QStringLiteral("the preferences do not close"));
    return true;
}

bool JourneyDriver::closeUpdateHint()
{
    // The update hint shows at a start until it is told not to; its OK
    // closes it.
    const auto confirm = [this]() -> QQuickItem * {
        for (QQuickItem *item : visibleItems()) {
            if (item->objectName() == QLatin1String("disclaimerConfirm"))
                return item;
        }
        return nullptr;
    };
    // The result is left aside on purpose: a hint that does not come within two seconds is no
    // failure, and the function then returns true without a click.
    waitUntil([&] { return confirm() != nullptr; }, 2000);
    if (QQuickItem *ok = confirm()) {
        // Faded in and standing still before it takes the click.
        if (!waitUntil([ok] { return isOpaqueOnScreen(ok); }, 5000) || !waitTileStill(ok) || !clickItem(ok)
            || !waitUntil([&] { return confirm() == nullptr; }))
            return false;
    }
    return true;
}

bool JourneyDriver::loginWithPin(const QString &pin, const QString &userKey, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (!waitForPrefWindow() || !openPrefs() || !backToFirstPage())
        return fail(QStringLiteral("the preferences do not open at their first page"));
    if (!clickEntry(QStringLiteral("Login")))
        return fail(QStringLiteral("no entry \"Login\" on \"%1\" (%2)").arg(navTitle(), rowTitles()));
    QObject *lock = root() ? root()->findChild<QObject *>(QStringLiteral("appPinLock")) : nullptr;
    // The keys of the lock's pad (a repeater's, so no QObject children).
    const auto key = [&](const QString &name) -> QQuickItem * {
        for (QQuickItem *item : visibleItems()) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    };
    // The lock fades in before its keys take clicks.
    if (!waitUntil([&] {
            // Looked up again at each try, since the lock may come into being only after the click
            // on the entry. The pointer found here is the one the wait for its closing uses below.
            lock = root()->findChild<QObject *>(QStringLiteral("appPinLock"));
            return lock && lock->property("visible").toBool() && qFuzzyCompare(lock->property("opacity").toReal(), 1.0);
        }))
        return fail(QStringLiteral("the PIN lock does not show"));
    // One click for each character, by the key's object name: the PIN "12" clicks pinKey1 and
    // pinKey2, and then pinKeyOk follows. A character without a key ends the login with a message.
    for (const QChar digit : pin) {
        if (!clickItem(key(QStringLiteral("pinKey") + digit)))
            return fail(QStringLiteral("the PIN lock has no key %1").arg(digit));
    }
    if (!clickItem(key(QStringLiteral("pinKeyOk"))))
        return fail(QStringLiteral("the PIN lock has no OK key"));
    Theme *theme = Theme::getInstance();
    // The login is judged by the user the theme reports, not by the lock closing, so a PIN that
    // belongs to somebody else fails here, with both keys in the message.
    if (!waitUntil([&] { return theme->getCur_user() == userKey; }, 5000))
        return fail(QStringLiteral("the PIN logged in \"%1\", not \"%2\"").arg(theme->getCur_user(), userKey));
    if (!waitUntil([&] { return !lock->property("visible").toBool(); }, 5000))
        return fail(QStringLiteral("the PIN lock stays after the login"));
    return true;
}

bool JourneyDriver::gotoHome()
{
    // The preferences go first, because the runtime view with its header takes no clicks while
    // they lie over it.
    if (!closePrefs())
        return false;
    QObject *header = root() ? root()->findChild<QObject *>(QStringLiteral("mainHeader")) : nullptr;
    auto *button = header ? qobject_cast<QQuickItem *>(QQmlProperty::read(header, QStringLiteral("btnHome")).value<QObject *>())
                          : nullptr;
    if (!clickItem(button))
        return false;
    // The home page being current is not enough: the view must also have come to rest, so that the
    // next tap does not meet tiles still on the move.
    return waitUntil([this] { return m_core->isCurrentHomepage(); }, 5000) && waitForViewIdle();
}

QObject *JourneyDriver::currentRuntimePage() const
{
    QObject *view = m_core->getMainSwipeView();
    return view ? view->property("currentItem").value<QObject *>() : nullptr;
}

QStringList JourneyDriver::tileNames(QObject *page) const
{
    QStringList names;
    QQuickItem *grid = gridOf(page);
    if (!grid)
        return names;
    // Only direct children of the grid are looked at, and those without an element are passed
    // over, so the list can be shorter than the number of children.
    for (QQuickItem *tile : grid->childItems()) {
        if (ps_object_element_t *element = tileElement(tile))
            names << element->getName();
    }
    return names;
}

QStringList JourneyDriver::homeTileNames() const
{
    const QList<QObject *> pages = m_core->getSwipepages();
    // The home page stands at index 2 of the swipe pages and the rooms follow from index 3. With
    // fewer than three pages there is no home page yet and the list is empty.
    return pages.size() > 2 ? tileNames(pages.at(2)) : QStringList();
}

QQuickItem *JourneyDriver::tileNamed(QObject *page, const QString &name) const
{
    QQuickItem *grid = gridOf(page);
    if (!grid)
        return nullptr;
    // The first tile with the name wins, so elements that share a name on one page cannot be told
    // apart here. Null stands both for a page without a grid and for a name not found.
    for (QQuickItem *tile : grid->childItems()) {
        ps_object_element_t *element = tileElement(tile);
        if (element && element->getName() == name)
            return tile;
    }
    return nullptr;
}

QStringList JourneyDriver::roomPageTitles() const
{
    QStringList titles;
    const QList<QObject *> pages = m_core->getSwipepages();
    // Index 3 is the first room: with five pages the titles come from pages 3 and 4, with three
    // pages or fewer the list is empty.
    for (int i = 3; i < pages.size(); ++i)
        titles << pages.at(i)->property("pageTitle").toString();
    return titles;
}

bool JourneyDriver::gotoRoomByTile(const QString &roomName, QString *why)
{
    if (!gotoHome()) {
        if (why)
            *why = QStringLiteral("the home button does not lead home");
        return false;
    }
    return tapRoomTile(roomName, why);
}

bool JourneyDriver::tapRoomTile(const QString &roomName, QString *why)
{
    QQuickItem *tile = tileNamed(currentRuntimePage(), roomName);
    if (!waitTileStill(tile, why))
        return false;
    // Half the width across and 8 below the top edge: an unscaled tile 200 wide whose corner lies
    // at (100, 50) in the scene is clicked at (200, 58).
    const QPointF at = tile->mapToScene(QPointF(tile->width() / 2, 8));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    // Arrival is told by the page's title, which must equal the room's name exactly. The page is
    // fetched anew at each try, because the current one changes while the view moves.
    const bool there = waitUntil(
        [&] {
            QObject *page = currentRuntimePage();
            return page && page->property("pageTitle").toString() == roomName;
        },
        5000);
    if (!there && why)
        *why = QStringLiteral("a tap on the tile of \"%1\" does not lead to its page").arg(roomName);
    return there && waitForViewIdle();
}

bool JourneyDriver::openDetail(const QString &name, QString *why)
{
    QQuickItem *tile = tileNamed(currentRuntimePage(), name);
    if (!waitTileStill(tile, why))
        return false;
    // Taken before the click, so that the wait can ask for exactly one view more: from a depth of
    // 1 to 2. Read afterwards, it might already include the detail page.
    const int before = runtimeDepth();
    // The tile's title row: a spot free of its controls.
    const QPointF at = tile->mapToScene(QPointF(tile->width() / 2, 8));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    if (!waitUntil([&] { return runtimeDepth() == before + 1; }, 5000) || !waitForViewIdle()) {
        if (why)
            *why = QStringLiteral("a tap on the tile of \"%1\" opens no detail page").arg(name);
        return false;
    }
    return true;
}

bool JourneyDriver::markFavorite(const QString &roomName, const QString &name, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (!gotoRoomByTile(roomName, why) || !openDetail(name, why))
        return false;
    // openDetail has just seen the depth grow by one, so the stack exists here and its current
    // item is the detail page.
    QObject *view = mainStack()->property("currentItem").value<QObject *>();
    auto *star = view ? view->findChild<QQuickItem *>(QStringLiteral("detailFavorite")) : nullptr;
    // Counted before the click, because success means one key more than before, such as from 3 to
    // 4. The element must therefore not be a favourite yet.
    const int before = favoriteKeys().size();
    if (!clickItem(star))
        return fail(QStringLiteral("the detail page of \"%1\" shows no favourite star").arg(name));
    if (!waitUntil([&] { return favoriteKeys().size() == before + 1; }))
        return fail(QStringLiteral("the star of \"%1\" does not make it a favourite").arg(name));
    auto *back = view->findChild<QQuickItem *>(QStringLiteral("detailBack"));
    // The detail page is expected right above the runtime view, so a depth of 1 means it has
    // closed.
    if (!clickItem(back) || !waitUntil([this] { return runtimeDepth() == 1; }) || !waitForViewIdle())
        return fail(QStringLiteral("the detail page of \"%1\" does not close").arg(name));
    return true;
}

QStringList JourneyDriver::favoriteKeys() const
{
    Favorites *favorites = m_core->databaseManager()->getFavorites();
    return favorites ? favorites->getElement_list() : QStringList();
}

bool JourneyDriver::addDevice(const QString &name, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // The page is opened only when its title is not shown already, so several devices can be added
    // in a row without starting from the first page each time.
    if (!titleIs(QStringLiteral("Devices")) && !openPrefsPage({QStringLiteral("Devices")}, why))
        return false;
    QQuickItem *list = currentPage();
    auto *add = list ? list->property("btnAdd").value<QQuickItem *>() : nullptr;
    if (!add || !add->isEnabled() || !clickItem(add))
        return fail(QStringLiteral("the Devices page has no + button to click"));
    if (!waitUntil([this] { return titleIs(QStringLiteral("Add device")); }) || !waitForStackIdle())
        return fail(QStringLiteral("the + button of the Devices page opens no device page, but \"%1\"")
                        .arg(navTitle()));
    if (!typeIntoEntry(QStringLiteral("Name"), name))
        return fail(QStringLiteral("the device's name cannot be typed"));
    if (!clickSave())
        return fail(QStringLiteral("the device page has no save button"));
    // Saving has to lead back to the list by itself; nothing here clicks back. The stack must be
    // idle as well before the list is read.
    if (!waitUntil([this] { return titleIs(QStringLiteral("Devices")); }) || !waitForStackIdle())
        return fail(QStringLiteral("saving the device leads to \"%1\", not back to the list").arg(navTitle()));
    QString listed;
    // Each try writes the names into `listed`, so the message shows the list as last seen. The
    // name must be new to the list, as an older device of that name would satisfy the wait.
    if (!waitUntil([&] { return deviceNames(&listed).contains(name); }))
        return fail(QStringLiteral("the Devices page lists %1, not \"%2\"").arg(listed, name));
    return true;
}

QStringList JourneyDriver::deviceNames(QString *why)
{
    if (!titleIs(QStringLiteral("Devices")) && !openPrefsPage({QStringLiteral("Devices")}, why))
        return {};
    QStringList names;
    QAbstractItemModel *rows = pageRows(currentPage());
    for (int row = 0; rows && row < rows->rowCount(); ++row)
        names << rows->index(row, 0).data(DeviceModel::ROLE_NAME).toString();
    // `why` has two uses: it tells why the page did not open, or else receives the names found,
    // joined by commas, even though nothing failed.
    if (why)
        *why = names.join(QStringLiteral(", "));
    return names;
}

bool JourneyDriver::reloadSeen(const QSignalSpy &status)
{
    // The interface went through loading and is ready again, last of all.
    const auto loading = [](const QList<QVariant> &change) {
        return change.at(0).toInt() == NetMan::APP_GUI_STATUS_LOADING;
    };
    // With no change recorded, any_of is false and last() is not reached, which an empty spy could
    // not answer. Loading then ready gives true; ready alone, or ready then loading, gives false.
    return std::any_of(status.cbegin(), status.cend(), loading)
        && status.last().at(0).toInt() == NetMan::APP_GUI_STATUS_READY;
}

int JourneyDriver::runtimeDepth() const
{
    QObject *stack = mainStack();
    return stack ? stack->property("depth").toInt() : 0;
}

bool JourneyDriver::switchDemo(bool on, QString *why)
{
    if (!openPrefsPage({QStringLiteral("Local App preferences")}, why))
        return false;
    QQuickItem *page = currentPage();
    const int row = entryRow(page, QStringLiteral("Demo mode"));
    // Already as wanted, the switch is left alone; no reload would follow, and waiting for one
    // would only run into the timeout.
    if (entryData(page, row, PrefModel::ROLE_SWITCH_CHECKED).toBool() != on) {
        // The spy must listen before the switch is clicked, or it could miss the change to
        // loading, without which reloadSeen stays false.
        QSignalSpy status(m_core, &AppCore::appGuiStatusChanged);
        if (!toggleEntrySwitch(QStringLiteral("Demo mode"), why))
            return false;
        // The switch reloads the project after a short delay.
        if (!waitUntil([&status] { return reloadSeen(status); }, 60000)) {
            if (why)
                *why = QStringLiteral("the project is not loaded anew after the demo switch");
            return false;
        }
    }
    if (!waitForInterface(60000)) {
        if (why)
            *why = QStringLiteral("the loading screen stays after the demo switch");
        return false;
    }
    // Done even when nothing was switched, so the caller finds the same state either way:
    // administrator logged in, preferences closed.
    return leavePrefs() && loginAdministrator(why) && closePrefs();
}

bool JourneyDriver::clickAdd(const QString &expectedTitle)
{
    QObject *frame = m_core->getAppFrame();
    auto *add = frame ? frame->findChild<QQuickItem *>(QStringLiteral("mainAdminAddButton")) : nullptr;
    if (!add || !add->isEnabled() || !clickItem(add))
        return false;
    // The title tells which wizard came up, as the same button opens "Add room" on the home page
    // and "Add Element" on a room's page.
    return waitUntil([&] { return prefsShown() && navTitle() == expectedTitle; }, 10000) && waitForStackIdle();
}

bool JourneyDriver::clickSave()
{
    return clickTool(AppCore::PREF_NAVBAR_TOOLBTN_SAVE);
}

bool JourneyDriver::chooseEntry(const QString &title, QString *why)
{
    QQuickItem *page = currentPage();
    const int row = entryRow(page, title);
    if (row < 0) {
        if (why)
            *why = QStringLiteral("no row \"%1\" on \"%2\" (%3)").arg(title, navTitle(), rowTitles());
        return false;
    }
    const int before = depth();
    // A choice closes its list by itself, so the stack must lose exactly one page, as from depth 3
    // to 2. A row that opens a further page instead fails after five seconds.
    const bool chosen = clickItem(entryCell(page, row))
        && waitUntil([&] { return depth() == before - 1; }, 5000) && waitForStackIdle();
    if (!chosen && why)
        *why = QStringLiteral("the row \"%1\" does not close its list").arg(title);
    return chosen;
}

QString JourneyDriver::rowTitles() const
{
    QStringList titles;
    QQuickItem *page = currentPage();
    QAbstractItemModel *rows = pageRows(page);
    for (int row = 0; rows && row < rows->rowCount(); ++row)
        titles << rows->index(row, 0).data(PrefModel::ROLE_TITLE).toString();
    return titles.join(QStringLiteral(", "));
}

bool JourneyDriver::leavePrefs()
{
    // At most five boxes are answered, so a box that keeps coming back cannot hold up the clean-up
    // for ever.
    for (int i = 0; i < 5 && openBox(); ++i) {
        // The buttons are tried in this order and the first that can be answered ends the try; a
        // box with none of the three is closed directly.
        if (!answerBox("btnOk") && !answerBox("btnCancel") && !answerBox("btnNo"))
            QMetaObject::invokeMethod(openBox(), "close");
    }
    if (!prefsShown())
        return true;
    // A wizard runs on its own stack: its first page's back button ends it.
    while (prefsShown() && depth() > 1) {
        // Without this way out, a page that refuses to go back would keep the loop running, as the
        // depth would not shrink.
        if (!goBack())
            break;
    }
    // Hiding them by a direct call is the last resort, for when the first page is reached and the
    // usual closing fails.
    if (prefsShown() && depth() <= 1 && !closePrefs())
        QMetaObject::invokeMethod(root(), "hidePrefs");
    return waitPrefsClosed();
}

bool JourneyDriver::tileMenu(QQuickItem *tile, const char *button, QString *why)
{
    if (!waitTileStill(tile, why))
        return false;
    const QPoint at = tile->mapToScene(QPointF(tile->width() / 2, 8)).toPoint();
    QTest::mouseClick(window(), Qt::RightButton, Qt::NoModifier, at);
    QQuickItem *found = nullptr;
    const bool shown = waitUntil(
        [&] {
            // The button is sought below this tile only, so the open menu of another tile cannot
            // be taken for it. Any opacity above zero counts as shown; the full fade is awaited
            // apart, so that each failure has its own message.
            found = tile->findChild<QQuickItem *>(QLatin1String(button));
            return found && isVisibleOnScreen(found) && found->opacity() > 0.0;
        },
        5000);
    if (!shown) {
        if (why)
            *why = QStringLiteral("the tile's menu shows no %1").arg(QLatin1String(button));
        return false;
    }
    // The menu fades in before it takes clicks.
    if (!waitUntil([found] { return isOpaqueOnScreen(found); }, 5000)) {
        if (why)
            *why = QStringLiteral("the tile's menu does not fade in");
        return false;
    }
    return clickItem(found);
}

bool JourneyDriver::dragTileOnto(QQuickItem *tile, QQuickItem *target, QString *why)
{
    if (!waitTileStill(tile, why) || !waitTileStill(target, why))
        return false;
    QQuickWindow *w = window();
    // Held on its header, the tile is moved until its centre lies on the
    // target's centre.
    const QPoint from = tile->mapToScene(QPointF(tile->width() / 2, 8)).toPoint();
    const QPointF centre = tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2));
    const QPointF aim = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    // The pointer travels as far as the centres lie apart. With unscaled tiles of 100 by 80 at (0,
    // 0) and (200, 100), the press is at (50, 8), the centres are (50, 40) and (250, 140), and the
    // release is at (250, 108).
    const QPoint to = from + (aim - centre).toPoint();
    // Checked before the press, so a refused drag leaves no button held down.
    if (!w->contentItem()->contains(to)) {
        if (why)
            *why = QStringLiteral("the drop point lies outside the window");
        return false;
    }
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    // Held until the tile is picked up.
    if (!waitUntil([tile] { return tile->property("dragging").toBool(); }, 5000)) {
        // The button is released on failure too, or the following steps would run with it still
        // pressed.
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, from);
        if (why)
            *why = QStringLiteral("the held tile is not picked up");
        return false;
    }
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // Each point is reckoned from the start, so rounding does not add up: over a way of (200,
        // 100) the first step moves by (17, 8), and the twelfth lands exactly on `to`. The frame
        // after each move lets the interface follow.
        QTest::mouseMove(w, from + (to - from) * i / steps);
        waitForFrame();
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
    if (!waitUntil([tile] { return !tile->property("dragging").toBool(); }, 5000)) {
        if (why)
            *why = QStringLiteral("the tile is not dropped");
        return false;
    }
    QMetaObject::invokeMethod(tile, "closeContextMenu");
    return true;
}

bool JourneyDriver::addRoom(const QString &name, QString *why)
{
    // makeRoom writes through this pointer without asking, so it needs a real object although the
    // choice is not used here. The two empty strings leave background and layout at their
    // defaults.
    RoomChoice chosen;
    if (!makeRoom(name, QString(), QString(), &chosen, why))
        return false;
    if (!waitUntil([&] { return homeTileNames().contains(name); })) {
        if (why)
            *why = QStringLiteral("the room \"%1\" shows no tile on the home page").arg(name);
        return false;
    }
    return true;
}

bool JourneyDriver::makeRoom(const QString &name, const QString &background, const QString &layout,
                             RoomChoice *chosen, QString *why)
{
    using database::persistent::objects::ps_object_element_t;
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    *chosen = RoomChoice();
    if (!gotoHome())
        return fail(QStringLiteral("the home button does not lead home"));
    if (!clickAdd(QStringLiteral("Add room")))
        return fail(QStringLiteral("the + button of the home page opens no room wizard"));
    if (!typeIntoEntry(QStringLiteral("Name"), name))
        return fail(QStringLiteral("the room's name cannot be typed"));
    QString reason;
    if (!background.isEmpty()) {
        if (!openEntry(QStringLiteral("Background"), &reason) || !openEntry(background, &reason))
            return fail(reason);
        // The second entry of the list, not the default.
        QQuickItem *list = currentPage();
        // Rows count from 0, so row 1 is the second entry. Its title serves for the click and its
        // tag is kept, to be compared later with what was stored.
        const QString title = entryData(list, 1, PrefModel::ROLE_TITLE).toString();
        chosen->picture = entryData(list, 1, PrefModel::ROLE_TAG).toString();
        if (chosen->picture.isEmpty())
            return fail(QStringLiteral("the background list offers no second entry"));
        if (!chooseEntry(title, &reason))
            return fail(reason);
        // Two lists were opened, the kind of background and its entries, and the choice closed
        // only the inner one. This step leads from the outer one back to the wizard.
        if (!goBack())
            return fail(QStringLiteral("the background list does not go back"));
    }
    if (!layout.isEmpty()) {
        if (!openEntry(QStringLiteral("Grid layout"), &reason) || !chooseEntry(layout, &reason))
            return fail(reason);
        if (!pageShowsText(currentPage(), layout))
            return fail(QStringLiteral("the wizard does not show the layout ") + layout);
        // Any layout other than "SLIM" is recorded as classic, so the caller must pass one of the
        // two names as the list shows them.
        chosen->design = layout == QLatin1String("SLIM") ? ps_object_element_t::ELEMENT_DESIGN_SLIM
                                                          : ps_object_element_t::ELEMENT_DESIGN_CLASSIC;
    }
    if (!clickSave() || !waitPrefsClosed())
        return fail(QStringLiteral("the room wizard does not save"));
    return true;
}

QString JourneyDriver::storedRoomDiffers(const QString &name, const RoomChoice &chosen)
{
    using database::persistent::objects::ps_object_element_t;
    const QStringList keys = StoredProject::elementsNamed(name);
    // Exactly one is wanted: none means the room was not stored, two or more that the name is not
    // unique, and then no single element could be compared.
    if (keys.size() != 1)
        return QStringLiteral("%1 stored elements are named \"%2\"").arg(keys.size()).arg(name);
    const QJsonObject stored = StoredProject::element(keys.first());
    if (stored.value(QStringLiteral("type")).toInt() != ps_object_element_t::ELEMENT_TYPE_ROOM)
        return QStringLiteral("\"%1\" is stored as no room").arg(name);
    const QString picture = stored.value(QStringLiteral("room_picture")).toString();
    // A background must be stored even when none was chosen, as the default has one too; which one
    // it is matters only if the choice holds a tag.
    if (picture.isEmpty() || (!chosen.picture.isEmpty() && picture != chosen.picture))
        return QStringLiteral("\"%1\" is stored with the background \"%2\"").arg(name, picture);
    const int design = stored.value(QStringLiteral("design")).toInt();
    // A design of -1 means the wizard's layout was left alone, so whatever is stored passes.
    if (chosen.design >= 0 && design != chosen.design)
        return QStringLiteral("\"%1\" is stored with the design %2").arg(name).arg(design);
    return QString();
}

bool JourneyDriver::addElement(const QString &roomName, const QString &typeLabel, const QString &name, QString *why)
{
    const auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    QString reason;
    // The reason is gathered in a local string, so that there is one even when the caller passed
    // no `why`.
    if (!gotoRoomByTile(roomName, &reason))
        return fail(reason);
    if (!clickAdd(QStringLiteral("Add Element")))
        return fail(QStringLiteral("the + button of a room's page opens no element wizard"));
    if (!openEntry(QStringLiteral("Type"), &reason) || !chooseEntry(typeLabel, &reason))
        return fail(reason);
    if (!typeIntoEntry(QStringLiteral("Name"), name))
        return fail(QStringLiteral("the element's name cannot be typed"));
    if (!clickSave())
        return fail(QStringLiteral("the element wizard has no save button"));
    if (!waitPrefsClosed()) {
        // A box still open may say why the save was refused, so its text goes into the message.
        QObject *box = openBox();
        return fail(QStringLiteral("the element wizard stays open: %1").arg(boxText(box)));
    }
    if (!waitUntil([&] { return tileNames(currentRuntimePage()).contains(name); }))
        return fail(QStringLiteral("the element \"%1\" shows no tile in \"%2\"").arg(name, roomName));
    return true;
}

QMap<QString, QStringList> JourneyDriver::roomTiles() const
{
    // Keyed by page title, so of two rooms with the same title only the later one remains. A page
    // without tiles keeps an empty list.
    QMap<QString, QStringList> rooms;
    const QList<QObject *> pages = m_core->getSwipepages();
    for (int i = 3; i < pages.size(); ++i) {
        // The room's own tile heads its page.
        rooms.insert(pages.at(i)->property("pageTitle").toString(), tileNames(pages.at(i)).mid(1));
    }
    return rooms;
}

bool JourneyDriver::openPrefsPage(const QStringList &entries, QString *why)
{
    if (!openPrefs() || !backToFirstPage()) {
        if (why)
            *why = QStringLiteral("the preferences do not open at their first page");
        return false;
    }
    // Each entry is looked for on the page the one before it opened, so their order is the path.
    // An empty list just shows the first page.
    for (const QString &entry : entries) {
        if (!openEntry(entry, why))
            return false;
    }
    return true;
}

QMap<QString, int> JourneyDriver::resourceCounts()
{
    // The rows the page's list shows, by the section heading above them
    // and their label ("Main memory/Elements", "Schedules/Number").
    QMap<QString, int> counts;
    QQuickItem *page = currentPage();
    QObject *list = page ? page->findChild<QObject *>(QStringLiteral("_limitsList")) : nullptr;
    auto *rows = list ? qobject_cast<QAbstractItemModel *>(list->property("model").value<QObject *>()) : nullptr;
    if (!rows)
        return counts;
    // The model is known here only by its role names, so the numbers are looked up from them.
    const QHash<int, QByteArray> roles = rows->roleNames();
    const int title = roles.key("_title", -1);
    const int name = roles.key("_name", -1);
    const int value = roles.key("_value", -1);
    QString section;
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex at = rows->index(row, 0);
        // A heading holds for the rows after it until the next one. With "Main memory" on the row
        // "Elements" and none on a following row "Rooms", the keys are "Main memory/Elements" and
        // "Main memory/Rooms"; rows before any heading go by their label alone.
        if (!at.data(title).toString().isEmpty())
            section = at.data(title).toString();
        const QString label = at.data(name).toString();
        counts.insert(section.isEmpty() ? label : section + QLatin1Char('/') + label, at.data(value).toInt());
    }
    return counts;
}

bool JourneyDriver::waitPrefsGone()
{
    // No preferences window at all counts as gone, so the wait also ends at once when they were
    // never opened.
    return waitUntil([this] {
        const QQuickItem *pref = prefWindow();
        return !pref || !pref->isVisible();
    });
}
