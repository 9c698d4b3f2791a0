/*
 * Checks one page of tiles in the running interface by sending mouse and wheel events to its
 * window, and answers with a list of faults. faults() leads: it waits until the page is in place,
 * tries wheel and drag on a page whose tiles fit, and opens the context menu of unlocked tiles, on
 * a page that scrolls also of tiles cut at its edges. The helpers work in scene coordinates:
 * freeSpot() finds where to press, and shownArea() what the window and clipping ancestors leave
 * visible. The page's scroll position is shared by all steps, so it is put back after those that
 * may change it.
 */
#include "RoomPageCheck.h"

#include "AppCore.h"
#include "GuiDriver.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString text(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether a press of the button on the item is the item's, not the tile's.
bool takesPress(const QQuickItem *item, Qt::MouseButton button)
{
    // Told by class name, since these Qt Quick classes have no public headers; inherits() covers
    // types derived from them as well. An area that accepts only the left button does not stand in
    // the way of a right click.
    return (item->inherits("QQuickMouseArea") || item->inherits("QQuickFlickable") || item->inherits("QQuickControl")
            || item->inherits("QQuickTextInput") || item->inherits("QQuickMultiPointTouchArea"))
           && (item->acceptedMouseButtons() & button);
}

} // namespace

// The page may be null; frame and grid are then null too, and the checks end early with a fault
// that carries an empty title.
RoomPageCheck::RoomPageCheck(GuiDriver &gui, QQuickItem *page)
    : m_gui(gui)
    , m_page(page)
    , m_frame(page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_frame")) : nullptr)
    , m_grid(page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr)
{
}

void RoomPageCheck::turnWheel(QQuickWindow *window, const QPointF &at, int angle)
{
    // On the clock of Qt Test's mouse events, which a flickable takes its
    // speed from too: a turn a moment after the last press or turn.
    QTest::lastMouseTimestamp += 250;
    QWheelEvent wheel(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    wheel.setTimestamp(ulong(QTest::lastMouseTimestamp));
    // sendEvent() delivers at once, so the wheel has been handled when this returns.
    QGuiApplication::sendEvent(window, &wheel);
}

bool RoomPageCheck::waitInPlace()
{
    auto *view = qobject_cast<QQuickItem *>(m_gui.core()->getMainSwipeView());
    const auto tilesMade = [this] {
        return m_page->property("tilesActive").toBool() && GuiDriver::loadersSettled(m_page);
    };
    // The page and the view are tested first, so a null one gives false without waiting and is not
    // used in the condition.
    return m_page && view && QTest::qWaitFor([&] {
        // qFuzzyCompare() does not work against zero, so both sides are moved by one: an x of 0
        // compares 1.0 with 1.0.
        return qFuzzyCompare(m_page->mapToItem(view, QPointF(0, 0)).x() + 1, 1.0)
               && !view->property("moving").toBool() && tilesMade();
    });
}

QList<QQuickItem *> RoomPageCheck::tiles() const
{
    QList<QQuickItem *> shown;
    if (!m_grid)
        return shown;
    // Hidden tiles and tiles without a size take no part in any check.
    for (QQuickItem *tile : m_grid->childItems()) {
        if (tile->isVisible() && tile->width() > 0 && tile->height() > 0)
            shown << tile;
    }
    return shown;
}

bool RoomPageCheck::tilesFit() const
{
    if (!m_frame)
        return false;
    for (const QQuickItem *tile : tiles()) {
        // Uses the tile's place in its parent, which scrolling does not change. Half a pixel is
        // allowed for rounding.
        if (tile->y() + tile->height() > m_frame->height() + 0.5)
            return false;
    }
    return true;
}

QRectF RoomPageCheck::shownArea(const QQuickItem *item) const
{
    // An item without a window has an empty area.
    const QQuickWindow *w = item->window();
    QRectF area = w ? QRectF(0, 0, w->width(), w->height()) : QRectF();
    // Starts at the parent, so the item's own clip does not count. In an 800x600 window, a
    // clipping ancestor that begins at y 60 and reaches the bottom leaves 0,60 800x540.
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            area &= sceneRect(up);
    }
    return area;
}

// Gives a scene point where a press reaches the tile itself, or a null point when there is none;
// callers have to test isNull().
QPointF RoomPageCheck::freeSpot(QQuickItem *tile, Qt::MouseButton button) const
{
    auto *press = tile->findChild<QQuickItem *>(QStringLiteral("renderingMouseArea"));
    if (!press)
        return QPointF();
    // Only the part of the press area that can be seen is searched, as a tile may be cut by the
    // window or the frame.
    const QRectF spot = sceneRect(press) & shownArea(tile);
    if (spot.isEmpty())
        return QPointF();
    QList<QQuickItem *> controls;
    // Walks all visible items below the tile. The children of a hidden item are skipped with it,
    // while the children of the press area are looked at like the others.
    QList<QQuickItem *> pending{tile};
    while (!pending.isEmpty()) {
        for (QQuickItem *child : pending.takeFirst()->childItems()) {
            if (!GuiDriver::isVisibleOnScreen(child))
                continue;
            if (child != press && takesPress(child, button))
                controls << child;
            pending << child;
        }
    }
    // From the top, where the header stands.
    const int steps = 12;
    // Tries 11 by 11 points inside the spot and none on its edges: in a spot 120 wide the columns
    // lie at 10, 20 and so on to 110.
    for (int row = 1; row < steps; ++row) {
        for (int column = 1; column < steps; ++column) {
            const QPointF at(spot.x() + spot.width() * column / steps, spot.y() + spot.height() * row / steps);
            bool taken = false;
            for (const QQuickItem *control : qAsConst(controls))
                taken = taken || control->contains(control->mapFromScene(at));
            if (!taken)
                return at;
        }
    }
    return QPointF();
}

QString RoomPageCheck::name() const
{
    const QString title = m_page ? m_page->property("pageTitle").toString() : QString();
    return QStringLiteral("page \"%1\"").arg(title);
}

QString RoomPageCheck::movedByWheelAndDrag(QQuickItem *tile)
{
    QQuickWindow *w = m_gui.window();
    const QPointF at = freeSpot(tile);
    if (!w || !m_frame || at.isNull())
        return name() + QStringLiteral(": no spot of its tile takes the wheel");
    const QRectF before = sceneRect(tile);
    const qreal top = m_frame->property("contentY").toReal();
    // The signals catch a movement that has already ended, and a shift that went back to its
    // start, which the properties read afterwards would not show.
    QSignalSpy moves(m_frame, SIGNAL(movementStarted()));
    QSignalSpy shifts(m_frame, SIGNAL(contentYChanged()));
    QStringList moved;
    // The input has been delivered when this runs: a movement it caused has
    // begun, and it is given a frame and its time to run out.
    const auto look = [&](const QString &input) {
        m_gui.waitForFrame();
        const bool still = QTest::qWaitFor([this] { return !m_frame->property("moving").toBool(); }, 5000);
        const QRectF after = sceneRect(tile);
        if (!still || !moves.isEmpty() || !shifts.isEmpty() || after != before) {
            moved << QStringLiteral("%1 moved it (content at %2, then %3; its tile at %4, then %5)")
                         .arg(input)
                         .arg(top)
                         .arg(m_frame->property("contentY").toReal())
                         .arg(text(before), text(after));
            // Puts the page back so that the next input starts from the same position.
            QMetaObject::invokeMethod(m_frame, "cancelFlick");
            m_frame->setProperty("contentY", top);
        }
        // Cleared only after the page is put back, as setting contentY emits contentYChanged too
        // and would be counted against the next input.
        moves.clear();
        shifts.clear();
    };
    const auto drag = [&](qreal by) {
        // Keeps the end of the drag inside the window: from y 150, a drag by -200 ends at 1.
        const qreal to = qBound(1.0, at.y() + by, w->height() - 1.0);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        const int steps = 10;
        // Moves in ten steps, 20 pixels each for a full drag of 200, so that the items see a drag
        // under way and not a single jump.
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(w, QPointF(at.x(), at.y() + (to - at.y()) * step / steps).toPoint());
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPointF(at.x(), to).toPoint());
    };
    turnWheel(w, at);
    look(QStringLiteral("a turn of the wheel"));
    drag(-200);
    look(QStringLiteral("a drag up"));
    drag(200);
    look(QStringLiteral("a drag down"));
    return moved.isEmpty() ? QString() : name() + QStringLiteral(", whose tiles fit: ") + moved.join(QStringLiteral("; "));
}

// Builds the text for every menu fault; a tile without an element gets an empty name, and a null
// menu is reported as not opened.
QString RoomPageCheck::menuPlace(QQuickItem *tile, QQuickItem *menu) const
{
    const QString title = QStringLiteral("%1, tile \"%2\"")
                              .arg(name(), tile->property("element").value<QObject *>()
                                               ? tile->property("element").value<QObject *>()->property("name").toString()
                                               : QString());
    if (!menu)
        return title + QStringLiteral(": no menu opened");
    return QStringLiteral("%1: the menu lies at %2 (opacity %3), the window shows %4 of it")
        .arg(title, text(sceneRect(menu)))
        .arg(menu->opacity())
        .arg(text(sceneRect(menu) & shownArea(menu)));
}

QString RoomPageCheck::menuFault(QQuickItem *tile, Open how, const QString &picture)
{
    QQuickWindow *w = m_gui.window();
    auto *loader = tile->findChild<QQuickItem *>(QStringLiteral("renderingContextMenu"));
    // Searched for the button that will be used, as a control may take one button and let the
    // other through.
    const QPointF at = freeSpot(tile, how == Open::RightClick ? Qt::RightButton : Qt::LeftButton);
    if (!w || !loader || at.isNull())
        return menuPlace(tile, nullptr) + QStringLiteral(" (no spot of the tile takes a press)");
    const auto open = [tile] { return tile->property("contextMenuOpen").toBool(); };
    if (how == Open::RightClick) {
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, at.toPoint());
    } else {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        // The button stays down until the tile reports its menu open, for five seconds at most,
        // and is released in either case so that later input does not start with a button held.
        const bool held = QTest::qWaitFor(open, 5000);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        if (!held)
            return menuPlace(tile, nullptr) + QStringLiteral(" by a long press");
    }
    auto *header = w->contentItem()->findChild<QQuickItem *>(QStringLiteral("mainHeader"));
    QQuickItem *menu = nullptr;
    const bool whole = QTest::qWaitFor(
        [&] {
            // Read anew on each pass, since the loader may make its item only after the tile has
            // reported the menu open.
            menu = loader->property("item").value<QQuickItem *>();
            // Waits for the menu to be fully opaque, so that one still fading in is not judged.
            if (!menu || !qFuzzyCompare(menu->opacity(), qreal(1.0)))
                return false;
            const QRectF place = sceneRect(menu);
            const bool underHeader = header && header->isVisible() && sceneRect(header).intersected(place).height() > 0.5;
            // The menu has to lie wholly in its visible area, with half a pixel allowed on each
            // side, and not under the header.
            return !underHeader && shownArea(menu).adjusted(-0.5, -0.5, 0.5, 0.5).contains(place);
        },
        5000);
    QString fault = whole ? QString() : menuPlace(tile, menu);
    // Taken before the menu is closed, whether or not there is a fault.
    if (!picture.isEmpty())
        m_gui.shoot(picture);
    auto *cross = menu ? GuiDriver::findItem(menu, QStringLiteral("contextMenuClose")) : nullptr;
    // The cross is clicked only when the whole menu is in view; otherwise the click might land
    // elsewhere, and the tile is told to close it.
    if (whole && cross)
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, sceneRect(cross).center().toPoint());
    else
        QMetaObject::invokeMethod(tile, "closeContextMenu");
    // A menu that stays open is added to an earlier fault, or reported with its place when there
    // was none.
    if (!QTest::qWaitFor([&] { return !open(); }, 5000))
        fault += (fault.isEmpty() ? menuPlace(tile, menu) : QString()) + QStringLiteral(": the menu stays open");
    return fault;
}

QStringList RoomPageCheck::faults()
{
    QStringList found;
    if (!waitInPlace())
        return found << name() + QStringLiteral(": the swipe view does not settle on it");
    // The grid places tiles shown or hidden as the next frame is made.
    m_gui.waitForFrame();
    const QList<QQuickItem *> shown = tiles();
    // A page without a frame or without visible tiles has nothing to check and gives no fault.
    if (!m_frame || shown.isEmpty())
        return found;
    const qreal top = m_frame->property("contentY").toReal();
    const bool fit = tilesFit();
    if (fit) {
        const QString moved = movedByWheelAndDrag(shown.first());
        if (!moved.isEmpty())
            found << moved;
    }
    // A right click on a locked tile reaches its lock, which takes long
    // presses only.
    QList<QQuickItem *> unlocked;
    for (QQuickItem *tile : shown) {
        if (!tile->property("locked").toBool())
            unlocked << tile;
    }
    QString fault = unlocked.isEmpty() ? QString() : menuFault(unlocked.first(), Open::RightClick);
    if (!fault.isEmpty())
        found << fault;
    if (!fit && !unlocked.isEmpty()) {
        // Scrolled by a turn of the wheel, the page cuts tiles under the
        // header and at the window's bottom.
        const QPointF at = freeSpot(unlocked.first());
        if (!at.isNull())
            turnWheel(m_gui.window(), at);
        m_gui.waitForFrame();
        if (!QTest::qWaitFor([this] { return !m_frame->property("moving").toBool(); }, 5000))
            found << name() + QStringLiteral(": it keeps moving after a turn of the wheel");
        const qreal scrolled = m_frame->property("contentY").toReal();
        // top was read before any input, so an equal value means that the wheel had no effect.
        if (scrolled == top)
            found << name() + QStringLiteral(": a turn of the wheel does not move it, though its tiles do not fit");
        // The frame's own rectangle is added because shownArea() counts only the ancestors.
        const QRectF area = sceneRect(m_frame) & shownArea(m_frame);
        QList<QQuickItem *> cut;
        // The first tile cut at each edge, enough of it shown to take a press.
        for (const bool atTop : {true, false}) {
            for (QQuickItem *tile : qAsConst(unlocked)) {
                const QRectF r = sceneRect(tile);
                // More than 40 pixels of the tile have to be in view. For an area from 60 to 600,
                // a tile from 20 to 110 is cut at the top and one from 540 to 640 at the bottom.
                if (atTop ? r.top() < area.top() - 1 && r.bottom() > area.top() + 40
                          : r.top() < area.bottom() - 40 && r.bottom() > area.bottom() + 1) {
                    cut << tile;
                    break;
                }
            }
        }
        for (QQuickItem *tile : qAsConst(cut)) {
            // Each cut tile is tried at the same scroll position, as the menu of the one before
            // may have moved the page.
            QMetaObject::invokeMethod(m_frame, "cancelFlick");
            m_frame->setProperty("contentY", scrolled);
            fault = menuFault(tile, Open::RightClick);
            if (!fault.isEmpty())
                found << fault;
        }
    }
    // Leaves the page as it was found, for whatever the walk does next.
    QMetaObject::invokeMethod(m_frame, "cancelFlick");
    m_frame->setProperty("contentY", top);
    return found;
}
