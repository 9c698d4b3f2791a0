#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class GuiDriver;
class QQuickItem;
class QQuickWindow;

// A room page of the runtime view (a page of the main swipe view, its frame
// "Control_Page_frame" over the grid of tiles "Control_Page_grid") as a user
// meets it, checked the same way by every walk that shows one: a page whose
// tiles all lie in view does not move under the mouse wheel or a drag, and
// the menu of a tile (the administrator's, in the configuration mode) opens
// whole inside the window, also for a tile the frame's edge cuts.
class RoomPageCheck
{
public:
    enum class Open { RightClick, LongPress };

    RoomPageCheck(GuiDriver &gui, QQuickItem *page);

    QQuickItem *frame() const { return m_frame; }
    // Waits until the page stands where the swipe view shows it (a page the
    // view moves to comes in with an animation), its tiles made.
    bool waitInPlace();
    // The tiles shown, in display order.
    QList<QQuickItem *> tiles() const;
    // Every tile shown lies inside the frame at its top: nothing to scroll to.
    bool tilesFit() const;
    // The part of the window where the item can be seen: inside every
    // clipping item above it.
    QRectF shownArea(const QQuickItem *item) const;
    // A point of the tile's shown part where only the tile itself takes a
    // press of the button, none of its controls; a null point when there is
    // none.
    QPointF freeSpot(QQuickItem *tile, Qt::MouseButton button = Qt::LeftButton) const;

    // A turn of the wheel down and a quick drag up and down at a free spot
    // of the tile: what moved, empty when the page stood still.
    QString movedByWheelAndDrag(QQuickItem *tile);
    // Opens the tile's menu at a free spot and waits until it has faded in
    // whole inside the window (a picture of the window, when taken, named
    // `picture`); closes it again by its cross. Empty when it came whole,
    // else where it stood.
    QString menuFault(QQuickItem *tile, Open how, const QString &picture = QString());
    // The walks' check of the page shown (the administrator logged in): a
    // page whose tiles fit stays put, and the menu of its first tile comes
    // whole; a page whose tiles do not fit moves under the wheel, and the
    // menus of the tiles that its edges then cut come whole. The page is put
    // back where it stood.
    QStringList faults();

    // A turn of the mouse wheel at a point of the window, as the mouse gives
    // it (-120 a notch down).
    static void turnWheel(QQuickWindow *window, const QPointF &at, int angle = -120);

private:
    QString name() const;
    QString menuPlace(QQuickItem *tile, QQuickItem *menu) const;

    GuiDriver &m_gui;
    QQuickItem *m_page;
    QQuickItem *m_frame;
    QQuickItem *m_grid;
};
