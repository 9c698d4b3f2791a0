/*
 * Drives the running QML interface from within the test process: it finds items in the window,
 * clicks and types at them and waits until the window has settled. Entries are looked up by title
 * in the page's row model, scrolled into view in the page's list and clicked at their centre;
 * arrival is told by the depth of the preferences' stack. The waits that end a navigation also
 * check the shown texts and that the window goes quiet, and hand what they find to GuiMessages,
 * where endCase collects it. Pictures are taken after the same kind of waiting.
 */
#include "GuiDriver.h"

#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiMessages.h"
#include "Info.h"
#include "PrefModel.h"
#include "Theme.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlIncubationController>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// ListView::PositionMode::Contain
constexpr int PositionContain = 4;

// Counts the times the interface's thread goes to wait for events, and
// what it is given when it wakes: every event by its type and the object it
// is for, so that a thread that wakes too often is told what for.
class WakeCount : public QObject
{
public:
    WakeCount()
    {
        // The dispatcher emits aboutToBlock each time its loop is about to sleep, so the number of
        // waits stands for the number of wake-ups. instance() is that of the calling thread, so
        // the counter must be made on the interface's thread. With this as context the connection
        // ends together with the counter.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { ++m_waits; });
        qApp->installEventFilter(this);
    }
    ~WakeCount() override { qApp->removeEventFilter(this); }

    // The wake-ups, less the one that ends the count.
    int wakes() const { return qMax(0, m_waits - 1); }

    // What came most often, one line each.
    QString causes() const
    {
        // A hash has no order, so its pairs are copied into a list with the count first, sorted
        // falling and cut at eight lines. Causes with equal counts come in no fixed order.
        QList<QPair<int, QString>> counted;
        for (auto it = m_causes.cbegin(); it != m_causes.cend(); ++it)
            counted.append({it.value(), it.key()});
        std::sort(counted.begin(), counted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        QStringList lines;
        for (int i = 0; i < counted.size() && i < 8; ++i)
            lines << QStringLiteral("%1 x %2").arg(counted.at(i).first).arg(counted.at(i).second);
        return lines.join(QLatin1Char('\n'));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // valueToKey gives null for a type the enum does not name, as an event type registered at
        // run time; such an event is counted under its number. A Timer event for a QTimer named
        // "clock" is counted as: Timer to QTimer "clock".
        const char *type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        QString receiver = QString::fromLatin1(watched->metaObject()->className());
        if (!watched->objectName().isEmpty())
            receiver += QStringLiteral(" \"%1\"").arg(watched->objectName());
        ++m_causes[QStringLiteral("%1 to %2").arg(type ? QString::fromLatin1(type) : QString::number(event->type()),
                                                  receiver)];
        // False lets the event go on to its receiver, so that counting does not change what is
        // counted.
        return false;
    }

private:
    int m_waits = 0;
    QHash<QString, int> m_causes;
};

} // namespace

bool GuiDriver::isVisibleOnScreen(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
    }
    return true;
}

// Walks the item tree level by level and stops at the first loader still at work. An empty loader
// or one that failed has another status and does not hold the result up. The root must not be
// null.
bool GuiDriver::loadersSettled(QQuickItem *root)
{
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // Loader.Loading
        if (item->inherits("QQuickLoader") && item->property("status").toInt() == 2)
            return false;
        pending << item->childItems();
    }
    return true;
}

// Stricter than isVisibleOnScreen: an item halfway through a fade, at 0.5 say, is visible there
// but not opaque here. The drawn opacity is the product along the parents, so each of them has to
// be at 1.0. A null item gives false.
bool GuiDriver::isOpaqueOnScreen(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || !qFuzzyCompare(i->opacity(), qreal(1.0)))
            return false;
    }
    return item != nullptr;
}

GuiDriver::GuiDriver(AppCore *core)
    : m_core(core)
    , m_screens(qEnvironmentVariable("TRELMARK_SCREENS_DIR"))
{
}

QString GuiDriver::runLanguage()
{
    // An unset variable and an empty one read alike, and both give the default.
    const QString language = qEnvironmentVariable("TRELMARK_WALK_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("en_EN") : language;
}

int GuiDriver::runDesign()
{
    // Only the exact word "dark" chooses the dark design; an unset variable or another spelling
    // gives the light one.
    return qEnvironmentVariable("TRELMARK_WALK_DESIGN") == QLatin1String("dark") ? int(Theme::THEME_INDEX_DARK)
                                                                                 : int(Theme::THEME_INDEX_LIGHT);
}

const GuiTexts &GuiDriver::texts() const
{
    // The language is asked for at each call, so a test that switches it is judged by the new
    // language's catalogue from then on.
    return GuiTexts::of(m_core->getAppLang());
}

bool GuiDriver::projectText(const QString &text) const
{
    // Texts are compared whole and without their outer blanks; typeIntoEntry stores them trimmed
    // too. A label that merely contains a project text does not match.
    const QString trimmed = text.trimmed();
    if (m_typed.contains(trimmed))
        return true;
    ElementStore *store = DbMan::existingInstance() ? DbMan::existingInstance()->getElement_store() : nullptr;
    if (!store)
        return false;
    // Every text of a room or an element: its name, label, unit and so on.
    const auto elements = store->getObjects_list();
    for (const QObject *element : elements) {
        const QMetaObject *meta = element->metaObject();
        // propertyCount includes inherited properties, so texts that an element has from its base
        // classes are compared as well. Reading a property runs its getter.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.userType() == QMetaType::QString && property.read(element).toString().trimmed() == trimmed)
                return true;
        }
    }
    return false;
}

QString GuiDriver::placeOf(const QQuickItem *item) const
{
    // The nearest names above the item, and where the window stands.
    QStringList names;
    // At most three names are kept, the item's own included, and each is put in front, so they
    // read from the outside in: "label" inside "row" inside "page" gives page/row/label. Items
    // without a name are passed over and do not use up a place.
    for (const QQuickItem *up = item; up && names.size() < 3; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            names.prepend(up->objectName());
    }
    const QString place = prefsGone() ? QStringLiteral("runtime view") : QStringLiteral("preferences \"%1\"").arg(navTitle());
    return QStringLiteral("%1 (%2) on the %3")
        .arg(QString::fromLatin1(item->metaObject()->className()), names.join(QLatin1Char('/')), place);
}

void GuiDriver::checkShownTexts()
{
    const GuiTexts &catalogue = texts();
    if (!catalogue.loaded()) {
        const QString fault = QStringLiteral("shown texts: no catalogue for %1").arg(catalogue.language());
        // Without a catalogue no text can be judged, so the check stops here. The set lets this be
        // reported once although the check runs after many steps.
        if (!m_shownFaults.contains(fault)) {
            m_shownFaults.insert(fault);
            GuiMessages::addFault(fault);
        }
        return;
    }
    for (QQuickItem *item : visibleItems()) {
        // What the item paints: an input shows its display text (dots for
        // a secret), a text its text.
        QString text;
        if (item->inherits("QQuickTextInput"))
            text = item->property("displayText").toString();
        else if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
            text = item->property("text").toString();
        else
            continue;
        // The raw check applies to project texts too; only the check for a missing translation is
        // dropped for them, since their wording belongs to the project and has no entry to be
        // translated by.
        QString fault = catalogue.rawFault(text);
        // The project's own texts and what the walk typed stand as they are.
        if (fault.isEmpty() && !projectText(text))
            fault = catalogue.untranslatedFault(text);
        if (fault.isEmpty())
            continue;
        // The three-argument form of arg() fills the places in one pass, so a shown text that
        // itself holds "%2" is not taken for a place to fill. The position is part of the line, so
        // the same text seen in two places is reported twice, and in one place once.
        const QString line = QStringLiteral("shown text \"%1\" is %2: %3").arg(text, fault, placeOf(item));
        if (m_shownFaults.contains(line))
            continue;
        m_shownFaults.insert(line);
        GuiMessages::addFault(line);
    }
}

// Hidden items count as well, since making one is work too. With a window the result is at least
// 1, for its content item; 0 means that there is no window.
int GuiDriver::windowItemCount() const
{
    QQuickWindow *w = window();
    if (!w)
        return 0;
    int count = 0;
    QList<QQuickItem *> pending{w->contentItem()};
    while (!pending.isEmpty()) {
        ++count;
        pending << pending.takeFirst()->childItems();
    }
    return count;
}

bool GuiDriver::waitForQuiet(QString *why, int timeoutMs)
{
    // Frames in a row with nothing made; a few, since the engine makes
    // what it incubates between frames.
    constexpr int quietFrames = 3;
    QQmlApplicationEngine *engine = m_core->qmlEngine();
    QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr;
    int quiet = 0;
    int items = -1;
    int incubating = 0;
    int grown = 0;
    const bool rests = waitFor(
        [&] {
            // Waiting for a frame inside the condition makes each pass one frame, so that the
            // count of quiet passes is a count of frames.
            waitForFrame();
            incubating = incubation ? incubation->incubatingObjectCount() : 0;
            const int now = windowItemCount();
            // The first pass has nothing to compare with and counts as unchanged. Item counts of
            // 500, 520, 520, 520 and 520 with nothing incubating give quiet 1, 0, 1, 2, 3, so the
            // wait ends at the fifth frame. Removed items make the difference negative, which
            // starts the count anew just the same.
            grown = items < 0 ? 0 : now - items;
            quiet = incubating == 0 && grown == 0 ? quiet + 1 : 0;
            items = now;
            return quiet >= quietFrames;
        },
        timeoutMs);
    if (!rests && why) {
        *why = QStringLiteral("the interface does not go quiet: %1 objects being made, the window's %2 items "
                              "changed by %3 in a frame")
                   .arg(incubating)
                   .arg(items)
                   .arg(grown);
    }
    return rests;
}

void GuiDriver::checkQuiet()
{
    // After one failure the check is left out until endCase resets the flag. Otherwise each later
    // step of the case would wait for the full timeout again and report the same unrest.
    if (m_loud)
        return;
    QString why;
    if (waitForQuiet(&why))
        return;
    m_loud = true;
    const QString place = prefsGone() ? QStringLiteral("runtime view") : QStringLiteral("preferences \"%1\"").arg(navTitle());
    GuiMessages::addFault(QStringLiteral("%1, on the %2").arg(why, place));
}

// Works in two stages: first the window must let two ticks of its clock pass without drawing a
// frame, then the wake-ups are counted over a stretch of time. The reason pointer must not be
// null; it is written on success as well, with the measured counts.
bool GuiDriver::restsUntouched(QString *why)
{
    QObject *frame = m_core->getAppFrame();
    QObject *clock = frame ? frame->findChild<QObject *>(QStringLiteral("headerClock")) : nullptr;
    if (!clock || !clock->property("running").toBool()) {
        *why = QStringLiteral("the header's clock does not run");
        return false;
    }
    // The clock is known here only as a QObject, so its signal is connected by name instead of by
    // a member pointer.
    QSignalSpy ticks(clock, SIGNAL(triggered()));
    QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
    const bool resting = QTest::qWaitFor([&] {
        // Each pass starts afresh, so frames from the settling before do not count. It passes when
        // exactly two ticks came and no frame was swapped between the start and the second tick.
        frames.clear();
        const int tick = ticks.count();
        return ticks.wait(TestTime::scaled(5000)) && ticks.wait(TestTime::scaled(5000)) && frames.isEmpty()
            && ticks.count() == tick + 2;
    }, 20000);
    if (!resting) {
        *why = QStringLiteral("the untouched window keeps drawing frames");
        return false;
    }

    ticks.clear();
    int wakes = 0;
    QString causes;
    {
        // The counter lives in a block of its own, so that its event filter is gone again before
        // the result is put together.
        WakeCount count;
        // Waiting as the program waits: blocked until an event comes.
        QEventLoop loop;
        QTimer::singleShot(TestTime::window(3000), &loop, &QEventLoop::quit);
        loop.exec();
        wakes = count.wakes();
        causes = count.causes();
    }
    *why = QStringLiteral("the untouched interface woke %1 times for %2 ticks of its clock:\n%3")
               .arg(wakes)
               .arg(ticks.count())
               .arg(causes);
    // The allowance grows with the ticks: with 3 ticks counted, up to 3 * 3 + 3 = 12 wake-ups pass
    // and 13 fail. A stretch without a tick fails too, since then the clock did not run and the
    // count tells nothing.
    return !ticks.isEmpty() && wakes <= 3 * ticks.count() + 3;
}

QString GuiDriver::dataRoot()
{
    // The names the program gives itself, so that the folder is its own.
    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
    // AppDataLocation is built from the organisation and application names, so both must be set
    // before it is asked for. The names stay set for the whole process. The slash at the end lets
    // callers append a folder's name directly.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

// Merges the given values into the stored preferences: keys that are not given keep their value,
// and given ones replace it. A file that is missing or cannot be parsed counts as empty.
bool GuiDriver::writeUserPref(const QVariantMap &values)
{
    const QString conf = dataRoot() + QStringLiteral("conf");
    if (!QDir().mkpath(conf))
        return false;
    const QString path = conf + QStringLiteral("/user_pref.json");
    QJsonObject pref;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly))
        pref = QJsonDocument::fromJson(in.readAll()).object();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        pref.insert(it.key(), QJsonValue::fromVariant(it.value()));
    // QSaveFile writes beside the target and puts the new file in place on commit, so a failed or
    // short write leaves the old preferences as they were.
    QSaveFile out(path);
    const QByteArray text = QJsonDocument(pref).toJson();
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit();
}

QObject *GuiDriver::root() const
{
    QQmlApplicationEngine *engine = m_core->qmlEngine();
    // Null until the engine has loaded its first root object. window() passes this null on, and
    // the methods that start from the window return early on it.
    return engine && !engine->rootObjects().isEmpty() ? engine->rootObjects().constFirst() : nullptr;
}

QQuickWindow *GuiDriver::window() const
{
    return qobject_cast<QQuickWindow *>(root());
}

QQuickItem *GuiDriver::prefWindow() const
{
    return qobject_cast<QQuickItem *>(m_core->getPrefWindow());
}

QObject *GuiDriver::prefStack() const
{
    QQuickItem *pref = prefWindow();
    return pref ? pref->property("prefStack").value<QObject *>() : nullptr;
}

QQuickItem *GuiDriver::currentPage() const
{
    QObject *stack = prefStack();
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

int GuiDriver::depth() const
{
    QObject *stack = prefStack();
    // 0 means that there is no stack yet; the first page stands at depth 1.
    return stack ? stack->property("depth").toInt() : 0;
}

QString GuiDriver::navTitle() const
{
    QQuickItem *pref = prefWindow();
    QObject *title = pref ? pref->findChild<QObject *>(QStringLiteral("_prefNavBarTitle")) : nullptr;
    return title ? title->property("text").toString() : QString();
}

bool GuiDriver::prefsShown() const
{
    QQuickItem *pref = prefWindow();
    if (!pref || !isVisibleOnScreen(pref))
        return false;
    // While the preferences slide in from the left their x is negative: at -200 they are not shown
    // yet, at -0.3 they are, the half pixel being for rounding. During the slide both prefsShown
    // and prefsGone are false, so neither may be taken for the opposite of the other.
    const QRectF inWindow = pref->mapRectToScene(QRectF(0, 0, pref->width(), pref->height()));
    return inWindow.x() >= -0.5 && inWindow.width() > 0;
}

bool GuiDriver::prefsGone() const
{
    QQuickItem *pref = prefWindow();
    return !pref || !isVisibleOnScreen(pref);
}

bool GuiDriver::closePrefs()
{
    // A wizard closes back to the preferences it was opened over, which
    // slide in again: what slides ends first, and preferences that come
    // back are closed once more, as a user would.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!waitForPrefsSettled())
            return false;
        // Preferences that are settled and not shown are gone, and another press would open them
        // again.
        if (!prefsShown())
            break;
        // The header's settings button, where the preferences leave it
        // free; on a small screen they cover it and the first page's back
        // button closes them.
        QObject *header = root() ? root()->findChild<QObject *>(QStringLiteral("mainHeader")) : nullptr;
        auto *button = header
            ? qobject_cast<QQuickItem *>(QQmlProperty::read(header, QStringLiteral("btnSettings")).value<QObject *>())
            : nullptr;
        QQuickItem *pref = prefWindow();
        const QPointF centre =
            button ? button->mapToScene(QPointF(button->width() / 2, button->height() / 2)) : QPointF();
        // The click goes to a point of the window, not to an item, so with the preferences lying
        // over the button they would receive it. The button's centre is therefore mapped into the
        // preferences and tested there. Without a button the back button is the only way left.
        const bool covered = !button || (pref && pref->contains(pref->mapFromScene(centre)));
        if (!covered)
            clickItem(button);
        else if (backToFirstPage())
            clickItem(pref->findChild<QQuickItem *>(QStringLiteral("_prefNavBarBack")));
    }
    return waitPrefsClosed();
}

bool GuiDriver::waitPrefsClosed(int timeoutMs)
{
    return waitFor([this] { return prefsGone(); }, timeoutMs);
}

// The condition is tried first and then again between rounds of event processing, so it runs many
// times. A condition with effects of its own, as a nested wait, must bear being repeated.
bool GuiDriver::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

bool GuiDriver::waitForInterface(int timeoutMs)
{
    return waitFor(
        [this] {
            QObject *main = root();
            // An interface without a loading screen, or with one already removed, counts as ready
            // once its root object exists.
            QQuickItem *loading = main ? main->findChild<QQuickItem *>(QStringLiteral("loadingScreen")) : nullptr;
            return main && (!loading || !loading->isVisible());
        },
        timeoutMs);
}

bool GuiDriver::waitForPrefWindow(int timeoutMs)
{
    return waitFor([this] { return prefStack() && currentPage(); }, timeoutMs);
}

bool GuiDriver::openPrefs(int timeoutMs)
{
    // Preferences already open are left as they stand, on whatever page, and the checks below are
    // not run again.
    if (prefsShown())
        return true;
    QObject *main = root();
    if (!main)
        return false;
    // The header's settings button; a press the busy window did not take
    // yet (a frame still loading over it) is given once more.
    auto press = [this, main] {
        QQuickItem *button = nullptr;
        if (QObject *header = main->findChild<QObject *>(QStringLiteral("mainHeader")))
            button = qobject_cast<QQuickItem *>(QQmlProperty::read(header, QStringLiteral("btnSettings")).value<QObject *>());
        if (button && isVisibleOnScreen(button))
            clickItem(button);
        else
            QMetaObject::invokeMethod(main, "togglePref");
    };
    press();
    // The same button closes open preferences, so it is pressed again only if they have not become
    // visible within half the time. The wait for the slide has its own full timeout after that.
    if (!waitFor([this] { return prefWindow() && prefWindow()->isVisible(); }, timeoutMs / 2))
        press();
    // Slid in: shown at x 0 and no longer moving.
    QRectF last;
    int still = 0;
    const bool in = waitFor(
        [&] {
            QQuickItem *pref = prefWindow();
            if (!prefsShown())
                return false;
            const QRectF now = pref->mapRectToScene(QRectF(0, 0, pref->width(), pref->height()));
            // The first reading sets the count to 0, so five repeats mean six equal readings in a
            // row. The readings follow the polling of waitFor, not the frames.
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 5;
        },
        timeoutMs);
    if (in) {
        checkShownTexts();
        checkQuiet();
    }
    return in;
}

bool GuiDriver::waitForStackIdle(int timeoutMs)
{
    // A missing stack counts as not idle. Opening a page, going back and pushing a page all end in
    // this wait, which is how each page they reach gets its texts and its quiet checked.
    const bool idle = waitFor(
        [this] {
            QObject *stack = prefStack();
            return stack && !stack->property("busy").toBool();
        },
        timeoutMs);
    if (idle) {
        checkShownTexts();
        checkQuiet();
    }
    return idle;
}

void GuiDriver::waitForFrame(int timeoutMs)
{
    QQuickWindow *w = window();
    // A window that is not exposed swaps no frames, and waiting for one would use up the whole
    // timeout; pending events are delivered instead.
    if (!w || !w->isExposed()) {
        QCoreApplication::processEvents();
        return;
    }
    // The spy must listen before the update is asked for, or the swap could pass unnoticed. A
    // timeout is not reported: callers use this to let the window catch up, not as a test.
    QSignalSpy swapped(w, &QQuickWindow::frameSwapped);
    w->update();
    swapped.wait(TestTime::scaled(timeoutMs));
}

QAbstractItemModel *GuiDriver::pageRows(QQuickItem *page) const
{
    return page ? qobject_cast<QAbstractItemModel *>(page->property("mainListFilter").value<QObject *>()) : nullptr;
}

int GuiDriver::entryRow(QQuickItem *page, const QString &title) const
{
    // The row numbers found here are handed to the page's mainList by entryCell, so model and list
    // have to show the same rows in the same order. Where two entries share a title the first one
    // is taken; -1 stands for no entry or no model.
    QAbstractItemModel *rows = pageRows(page);
    if (!rows)
        return -1;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (isText(rows->index(row, 0).data(PrefModel::ROLE_TITLE).toString(), title))
            return row;
    }
    return -1;
}

QVariant GuiDriver::entryData(QQuickItem *page, int row, int role) const
{
    QAbstractItemModel *rows = pageRows(page);
    return rows ? rows->index(row, 0).data(role) : QVariant();
}

bool GuiDriver::tapInView(QQuickItem *item)
{
    if (!item)
        return false;
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        // Measured anew for each flickable on the way up, because scrolling an inner one moves the
        // item within the outer one. An item at y 580, 40 high, in a view 600 high ends at 620, so
        // contentY grows by 20; an item at y -30 lowers it by 30.
        const QPointF top = item->mapToItem(p, QPointF(0, 0));
        qreal contentY = p->property("contentY").toReal();
        if (top.y() + item->height() > p->height())
            contentY += top.y() + item->height() - p->height();
        else if (top.y() < 0)
            contentY += top.y();
        p->setProperty("contentY", contentY);
    }
    waitForFrame();
    return clickItem(item);
}

// Searches depth first through the visual children, not the QObject children that findChild
// follows, since delegates need not have their visual parent as QObject parent. The root itself is
// not compared.
QQuickItem *GuiDriver::findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *GuiDriver::entryCell(QQuickItem *page, int row)
{
    QObject *list = page ? page->property("mainList").value<QObject *>() : nullptr;
    if (!list || row < 0)
        return nullptr;
    // A list makes cells only for the rows near its view, so the row must be scrolled in before
    // its cell can be asked for. The cell may come some frames later, hence the wait; if it does
    // not come, null is returned, which clickItem answers with false.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, PositionContain));
    QQuickItem *cell = nullptr;
    waitFor(
        [&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, row));
            return cell != nullptr;
        },
        2000);
    // A user scrolls a row out from under the add button; the list's footer
    // leaves room for that below its last row.
    auto *add = page->property("btnAdd").value<QQuickItem *>();
    if (cell && add && add->isVisible()) {
        const QRectF under = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()))
                                 .intersected(add->mapRectToScene(QRectF(0, 0, add->width(), add->height())));
        if (!under.isEmpty()) {
            const qreal top = list->property("originY").toReal();
            const qreal most = top + list->property("contentHeight").toReal() - list->property("height").toReal();
            const qreal y = list->property("contentY").toReal() + under.height();
            // The list moves on by the height that lies under the button, but not past its end.
            // With origin 0, content 1000 and view 600 the end is at 400: from 380 with 30 covered
            // it goes to 400, not 410. In a list shorter than its view the end lies before the
            // origin, and qMax keeps the bounds in order.
            list->setProperty("contentY", qBound(top, y, qMax(top, most)));
        }
    }
    waitForFrame();
    return cell;
}

// The click lands on whatever lies on top at the item's centre, so a scrolled or covered item has
// to be brought into view first. True means that the click was sent, not that anything reacted;
// callers wait for the effect themselves.
bool GuiDriver::clickItem(QQuickItem *item)
{
    QQuickWindow *w = window();
    if (!w || !item || !isVisibleOnScreen(item))
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // Qt Test stamps its clicks a double click's interval apart, so that two
    // never make a double click, however soon they follow each other.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool GuiDriver::clickInTurn(QQuickItem *item)
{
    QQuickWindow *w = window();
    if (!w || !item || !isVisibleOnScreen(item))
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPointF global = w->mapToGlobal(centre.toPoint());
    // Both events are sent straight to the window and handled before the method returns, with no
    // event loop in between as there may be with Qt Test's click. The buttons of a mouse event are
    // those held after it, so the release names the left button as its cause but none as held.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, centre, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
    return true;
}

bool GuiDriver::clickTool(int type)
{
    QQuickItem *pref = prefWindow();
    QQuickItem *tool = pref ? pref->findChild<QQuickItem *>(QStringLiteral("_prefNavBarTool")) : nullptr;
    if (!tool)
        return false;
    const auto locked = [tool] { return tool->property("locked").toBool(); };
    const bool ready = waitFor(
        [&] {
            const int shown = pref->property("navBarToolBtnType").toInt();
            // A negative type accepts whichever tool the bar shows, but not an empty place. The
            // button must be unlocked first, or the change of lock seen below could belong to
            // earlier work.
            return !locked() && shown != AppCore::PREF_NAVBAR_TOOLBTN_NONE && (type < 0 || shown == type);
        },
        10000);
    if (!ready)
        return false;
    // Seen by its signal: on a slow machine the button may lock and unlock
    // again before the click returns.
    QSignalSpy lockChanges(tool, SIGNAL(lockedChanged()));
    // No change of the lock means that the button did not take the click, and the step fails at
    // once instead of waiting for work that never began.
    if (!clickItem(tool) || lockChanges.isEmpty())
        return false;
    return waitFor([&] { return !locked(); }, 10000);
}

// The key goes to the window, which gives it to the item that has the focus, so the caller has to
// see to the focus first.
bool GuiDriver::pressKey(int key)
{
    QQuickWindow *w = window();
    if (!w)
        return false;
    QTest::keyClick(w, Qt::Key(key));
    // What the key queued is delivered before the next one.
    QCoreApplication::processEvents();
    return true;
}

bool GuiDriver::openEntry(const QString &title, QString *why)
{
    QQuickItem *page = currentPage();
    const int row = entryRow(page, title);
    if (row < 0) {
        if (why)
            *why = QStringLiteral("no entry \"%1\" on the page \"%2\"").arg(title, navTitle());
        return false;
    }
    QQuickItem *cell = entryCell(page, row);
    // Taken before the click, since the page may be pushed while the click is still being handled.
    // Exactly one level more is expected, and then the end of the transition, before the new page
    // can be used.
    const int before = depth();
    if (!clickItem(cell)) {
        if (why)
            *why = QStringLiteral("entry \"%1\" cannot be clicked").arg(title);
        return false;
    }
    if (!waitFor([&] { return depth() == before + 1; }, 5000) || !waitForStackIdle()) {
        if (why)
            *why = QStringLiteral("entry \"%1\" opened no page").arg(title);
        return false;
    }
    waitForFrame();
    return true;
}

bool GuiDriver::toggleEntrySwitch(const QString &title, QString *why)
{
    QQuickItem *page = currentPage();
    const int row = entryRow(page, title);
    // A missing title gives row -1, for which entryCell returns null, so the one test below covers
    // a missing entry, a missing cell and a cell without a switch.
    QQuickItem *cell = entryCell(page, row);
    QQuickItem *toggle = cell ? cell->findChild<QQuickItem *>(QStringLiteral("cellSwitch")) : nullptr;
    if (!toggle) {
        if (why)
            *why = QStringLiteral("no switch \"%1\" on the page \"%2\"").arg(title, navTitle());
        return false;
    }
    const bool before = entryData(page, row, PrefModel::ROLE_SWITCH_CHECKED).toBool();
    clickItem(toggle);
    const bool changed = waitFor(
        [&] {
            // The row is looked up again at each pass, because switching may add or remove rows
            // above it. The change is read from the model instead of the switch, so a switch that
            // moved without its value being stored does not pass.
            const int now = entryRow(page, title);
            return now >= 0 && entryData(page, now, PrefModel::ROLE_SWITCH_CHECKED).toBool() != before;
        },
        5000);
    if (!changed && why)
        *why = QStringLiteral("the switch \"%1\" did not change").arg(title);
    waitForFrame();
    return changed;
}

bool GuiDriver::openEntryByKeys(const QString &title, QString *why)
{
    QQuickItem *page = currentPage();
    const int row = entryRow(page, title);
    QObject *list = page ? page->property("mainList").value<QObject *>() : nullptr;
    if (row < 0 || !list) {
        if (why)
            *why = QStringLiteral("no entry \"%1\" on the page \"%2\"").arg(title, navTitle());
        return false;
    }
    // The current index is read again after each key, so rows that the list jumps over do no harm.
    // From row 1 to row 4 it takes three times Down. The limit ends the loop when the keys have no
    // effect.
    for (int step = 0; step < 100 && list->property("currentIndex").toInt() != row; ++step)
        pressKey(list->property("currentIndex").toInt() < row ? Qt::Key_Down : Qt::Key_Up);
    if (list->property("currentIndex").toInt() != row) {
        if (why)
            *why = QStringLiteral("the arrow keys do not reach \"%1\"").arg(title);
        return false;
    }
    const int before = depth();
    pressKey(Qt::Key_Return);
    if (!waitFor([&] { return depth() == before + 1; }, 5000) || !waitForStackIdle()) {
        if (why)
            *why = QStringLiteral("Return on \"%1\" opened no page").arg(title);
        return false;
    }
    waitForFrame();
    return true;
}

bool GuiDriver::goBack(bool byKey)
{
    const int before = depth();
    if (byKey) {
        pressKey(Qt::Key_Escape);
    } else {
        QQuickItem *pref = prefWindow();
        QQuickItem *back = pref ? pref->findChild<QQuickItem *>(QStringLiteral("_prefNavBarBack")) : nullptr;
        if (!clickItem(back))
            return false;
    }
    // Any smaller depth will do, so a step that takes several pages off at once passes as well.
    // The last frame is waited for even when it failed.
    const bool popped = waitFor([&] { return depth() < before; }, 5000) && waitForStackIdle();
    waitForFrame();
    return popped;
}

bool GuiDriver::backToFirstPage()
{
    // A failed step ends the loop, so a page that cannot be left does not hold it forever. Without
    // a stack the depth is 0 and the result is true.
    while (depth() > 1) {
        if (!goBack())
            return false;
    }
    return true;
}

QStringList GuiDriver::pageTexts(QQuickItem *page) const
{
    QStringList texts;
    if (!page)
        return texts;
    QList<QQuickItem *> pending{page};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible())
            continue;
        // Any item with a string property of this name counts, so a control and the label inside
        // it can both give the same text. The texts come level by level, not in reading order, and
        // unlike in visibleItems an item of zero opacity is included.
        const QVariant text = item->property("text");
        if (text.userType() == QMetaType::QString && !text.toString().isEmpty())
            texts << text.toString();
        pending << item->childItems();
    }
    return texts;
}

bool GuiDriver::pageShowsText(QQuickItem *page, const QString &text) const
{
    for (const QString &shown : pageTexts(page)) {
        if (texts().contains(shown, text))
            return true;
    }
    return false;
}

QQuickItem *GuiDriver::pushPage(const QString &name, const QVariantMap &params)
{
    QVariant page;
    const int before = depth();
    // A QML function with untyped parameters takes and returns QVariant, so each argument is
    // wrapped in one for the call to match. The returned page is not used: what counts is the page
    // on top once the stack has come to rest.
    QMetaObject::invokeMethod(prefWindow(), "prefStackPush", Q_RETURN_ARG(QVariant, page),
                              Q_ARG(QVariant, name), Q_ARG(QVariant, false), Q_ARG(QVariant, params));
    if (!waitFor([&] { return depth() == before + 1; }, 5000) || !waitForStackIdle())
        return nullptr;
    waitForFrame();
    return currentPage();
}

QQuickItem *GuiDriver::cellOf(const QString &title)
{
    QQuickItem *page = currentPage();
    return entryCell(page, entryRow(page, title));
}

bool GuiDriver::typeIntoEntry(const QString &title, const QString &text)
{
    // Remembered before the first key, so that a check of the shown texts which meets the typed
    // words does not report them as untranslated. endCase leaves this set as it is.
    m_typed.insert(text.trimmed());
    QString typed;
    // A list that refreshes its rows may make the cell anew meanwhile: then
    // the text goes into the new cell once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        waitForFrame();
        QQuickItem *row = cellOf(title);
        QQuickItem *field = row ? row->property("inputField").value<QQuickItem *>() : nullptr;
        if (!field || !clickItem(field))
            return false;
        // With the focus in the field and all of its text selected, one Backspace empties it,
        // whatever it held before.
        QMetaObject::invokeMethod(field, "forceActiveFocus");
        QMetaObject::invokeMethod(field, "selectAll");
        QTest::keyClick(window(), Qt::Key_Backspace);
        // Each character is sent as a Latin-1 key, so the text has to stay within that set.
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
        QTest::keyClick(window(), Qt::Key_Return);
        waitForFrame();
        // Return may make the list build its row anew, so the cell and its field are fetched again
        // instead of reading the old pointers. The text must come back exactly; a field that
        // reformats its input counts as not typed.
        row = cellOf(title);
        field = row ? row->property("inputField").value<QQuickItem *>() : nullptr;
        typed = field ? field->property("text").toString() : QString();
        if (typed == text)
            return true;
    }
    qWarning().noquote() << "typed" << text << "into" << title << "but the field shows" << typed;
    return false;
}

QObject *GuiDriver::openBox() const
{
    QQuickWindow *w = window();
    if (!w)
        return nullptr;
    // Boxes stack: the one opened last is on top.
    QObject *top = nullptr;
    // A box is known by having a dlgText property at all; property() gives an invalid value for
    // other objects. The loop runs on to the end, so the last match is kept.
    for (QObject *o : w->contentItem()->findChildren<QObject *>()) {
        if (o->property("dlgText").isValid() && o->property("opened").toBool())
            top = o;
    }
    return top;
}

QString GuiDriver::boxText(QObject *box) const
{
    return box ? box->property("dlgText").toString() + QStringLiteral(" / ") + box->property("informativeText").toString()
               : QString();
}

bool GuiDriver::answerBox(const char *button)
{
    // The texts are checked while the box is still open, since they go away with it.
    checkShownTexts();
    // The box deletes itself once closed.
    QPointer<QObject> box = openBox();
    // The button is named by the box's property that holds its item, not by its label, so the
    // answer does not depend on the language.
    QQuickItem *b = box ? box->property(button).value<QQuickItem *>() : nullptr;
    if (!b || !b->isVisible() || !clickItem(b))
        return false;
    // Gone once its closing transition is over too; a box below it stays.
    const bool gone = waitFor(
        [&] { return !box || (!box->property("opened").toBool() && !box->property("visible").toBool()); }, 3000);
    waitForFrame();
    return gone;
}

bool GuiDriver::waitForWizardEnd(int level)
{
    // The level is the depth at which the stack must stand once the wizard has closed. Both the
    // preferences and the depth are asked for, since a wizard can give way before the preferences
    // have slid back.
    return waitFor([&] { return prefsShown() && depth() == level; }, 10000) && waitForStackIdle();
}

bool GuiDriver::waitForPrefsSettled(int timeoutMs)
{
    const auto running = [this](const char *name) {
        QObject *main = root();
        // An animation that is not found counts as not running, so the wait then rests on the
        // state of the preferences alone.
        QObject *animation = main ? main->findChild<QObject *>(QLatin1String(name)) : nullptr;
        return animation && animation->property("running").toBool();
    };
    return waitFor(
        [&] {
            if (running("animPrefSideIn") || running("animPrefSideOut") || running("animPrefWidth"))
                return false;
            // There are two ways to be settled: wholly gone, or wholly shown with an idle stack.
            // Anything in between goes on waiting.
            if (prefsGone())
                return true;
            QObject *stack = prefStack();
            return prefsShown() && stack && !stack->property("busy").toBool();
        },
        timeoutMs);
}

namespace {

// A swipe view's list on its way to the current page: moved by a change of
// the current page rather than by a flick, it does not count as moving.
bool swiping(const QObject *o)
{
    const auto *list = qobject_cast<const QQuickItem *>(o);
    if (!list || !list->inherits("QQuickListView") || !list->isVisible()
        || list->property("highlightRangeMode").toInt() != 2) // StrictlyEnforceRange
        return false;
    const auto *current = list->property("currentItem").value<QQuickItem *>();
    if (!current)
        return false;
    const QPointF at = current->mapToItem(list, QPointF(0, 0));
    const bool across = list->property("orientation").toInt() == 1; // ListView.Horizontal
    // The distance of the current item from where the highlight range begins. In a horizontal list
    // whose range begins at 0, a page at x 120 is still on its way, and one at 0.3 has arrived.
    return qAbs((across ? at.x() : at.y()) - list->property("preferredHighlightBegin").toReal()) > 0.5;
}

} // namespace

bool GuiDriver::waitForStill(int timeoutMs)
{
    QQuickWindow *w = window();
    if (!w)
        return false;
    // What still moves, named.
    QStringList still;
    const auto moving = [this, w, &still] {
        still.clear();
        // The objects of the window: QML's own tree and, for delegates and
        // popups, what hangs below each visible item.
        QSet<QObject *> objects;
        // The trees overlap, and the set lets each object be tested once however many ways lead to
        // it.
        for (QObject *o : w->contentItem()->findChildren<QObject *>())
            objects.insert(o);
        if (QObject *main = root()) {
            for (QObject *o : main->findChildren<QObject *>())
                objects.insert(o);
        }
        for (QQuickItem *item : visibleItems()) {
            for (QObject *o : item->findChildren<QObject *>())
                objects.insert(o);
        }
        // One moving object keeps the whole window from standing still, but the loop goes on so
        // that a failure can name them all. A popup that is visible but not opened is in its
        // opening or closing transition.
        for (QObject *o : qAsConst(objects)) {
            // An animation of a limited run (one that runs forever, as a
            // busy indicator's, never ends); a transition by what it moves
            // (its own running flag may stay set once it was cut short).
            const bool moves = (o->inherits("QQuickAbstractAnimation") && o->property("loops").toInt() >= 1
                                && o->property("running").toBool())
                               || (o->inherits("QQuickStackView") && o->property("busy").toBool())
                               || (o->inherits("QQuickFlickable") && o->property("moving").toBool())
                               || (o->inherits("QQuickPopup") && o->property("visible").toBool()
                                   && !o->property("opened").toBool())
                               // An image still loading (QQuickImageBase::Loading).
                               || (o->inherits("QQuickImageBase") && o->property("status").toInt() == 2)
                               || swiping(o);
            if (moves) {
                QStringList names;
                for (QObject *up = o; up && names.size() < 3; up = up->parent()) {
                    if (!up->objectName().isEmpty())
                        names.prepend(up->objectName());
                }
                still << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(o->metaObject()->className()),
                                                      names.join(QLatin1Char('/')));
            }
        }
        return !still.isEmpty();
    };
    // The list was filled by the last pass, so the warning names what was moving when the time ran
    // out.
    if (!waitFor([&] { return !moving(); }, timeoutMs)) {
        qWarning().noquote() << "the window does not stand still:" << still.join(QStringLiteral(", "));
        return false;
    }
    checkQuiet();
    waitForFrame();
    return true;
}

QList<QQuickItem *> GuiDriver::visibleItems() const
{
    QList<QQuickItem *> items;
    QQuickWindow *w = window();
    if (!w)
        return items;
    QList<QQuickItem *> pending{w->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // A hidden item is dropped with all below it, so what is returned has no hidden ancestor.
        // Items scrolled or clipped out of view are still in the list. Parents come before their
        // children.
        if (!item->isVisible() || item->opacity() <= 0.0)
            continue;
        items << item;
        pending << item->childItems();
    }
    return items;
}

namespace {

// The frames a text must fit in: a row of a list, its section header, the
// header of a tile, the tile itself, the header of a detail page, the main
// header and the navigation bar of the preferences. A type made of one of
// them (a page's own kind of row) is a frame too.
bool isTextFrame(const QQuickItem *item)
{
    static const QStringList frames{QStringLiteral("CTableCell"),  QStringLiteral("CTableSector"),
                                    QStringLiteral("TileHeader"),  QStringLiteral("Rendering"),
                                    QStringLiteral("Room"),        QStringLiteral("RenderingDetailHeader"),
                                    QStringLiteral("Header")};
    if (item->objectName() == QLatin1String("_prefNavBar"))
        return true;
    // The names of QML types carry a suffix made at run time, as in Header_QMLTYPE_5, and are cut
    // at "_QML" to give Header. The part before it must match whole, so a name that merely ends in
    // Header is no match. The climb through the base classes finds types made of a frame.
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        const int cut = name.indexOf(QLatin1String("_QML"));
        if (cut > 0 && frames.contains(name.left(cut)))
            return true;
    }
    return false;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

QStringList GuiDriver::textsOutOfFrame(QQuickItem *root) const
{
    QStringList faults;
    // Null stands for the whole window. An empty result also comes from a root that is not shown,
    // so a caller has to be sure that it is on the screen.
    if (!root)
        root = window() ? window()->contentItem() : nullptr;
    if (!root || !isVisibleOnScreen(root))
        return faults;
    // A pixel for the rounding of positions and line heights.
    constexpr qreal slack = 1.0;
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0.0)
            continue;
        // Queued before the tests below, as most of them skip the item: children of items that are
        // no text must still be reached.
        pending << item->childItems();
        // A text item paints its text in its bounding rectangle, placed by
        // its alignment; the box is what the layout gave it.
        if (!item->inherits("QQuickText") || item->property("text").toString().isEmpty())
            continue;
        QQuickItem *frame = item->parentItem();
        while (frame && !isTextFrame(frame))
            frame = frame->parentItem();
        // Text outside the known frames is not judged. Past this point the text has a parent item,
        // since the frame was found above it.
        if (!frame)
            continue;
        const QRectF painted = item->mapRectToScene(item->boundingRect());
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF outer = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        const QString text = item->property("text").toString().simplified();
        // With one pixel of slack a box 100 wide takes a text up to 101 wide: 100.6 passes, 120 is
        // a fault. The frame is tested only if the text fits its own box, so one text gives one
        // fault at most.
        if (painted.width() > box.width() + slack || painted.height() > box.height() + slack)
            faults << QStringLiteral("\"%1\" (%2 in %3) needs %4 in its box %5")
                          .arg(text, item->objectName(), QString::fromLatin1(item->parentItem()->metaObject()->className()),
                               describe(painted), describe(box));
        else if (!outer.adjusted(-slack, -slack, slack, slack).contains(painted))
            faults << QStringLiteral("\"%1\" at %2 leaves its %3 at %4")
                          .arg(text, describe(painted), QString::fromLatin1(frame->metaObject()->className()),
                               describe(outer));
    }
    return faults;
}

bool GuiDriver::windowShowsText(const QString &text) const
{
    for (QQuickItem *item : visibleItems()) {
        const QVariant shown = item->property("text");
        if (shown.userType() == QMetaType::QString && texts().contains(shown.toString(), text))
            return true;
    }
    return false;
}

// Clicks without waiting for a page, for entries that answer in another way; the caller waits for
// what it expects.
bool GuiDriver::clickEntry(const QString &title)
{
    QQuickItem *page = currentPage();
    const int row = entryRow(page, title);
    return row >= 0 && clickItem(entryCell(page, row));
}

bool GuiDriver::clickDialogButton(const QString &label)
{
    QQuickItem *button = nullptr;
    const bool found = waitFor(
        [&] {
            for (QQuickItem *item : visibleItems()) {
                // A button is taken to be an enabled item with a clicked() signal whose text is
                // one of the forms of the label. Capitals do not matter, so a style that changes
                // them does no harm.
                if (item->metaObject()->indexOfSignal("clicked()") < 0 || !item->isEnabled())
                    continue;
                const QString shown = item->property("text").toString();
                for (const QString &form : texts().forms(label)) {
                    if (shown.compare(form, Qt::CaseInsensitive) == 0) {
                        button = item;
                        return true;
                    }
                }
            }
            return false;
        },
        10000);
    if (!found)
        return false;
    checkShownTexts();
    if (!clickItem(button))
        return false;
    // Only the pointer is compared here, so it does no harm if the dialog has deleted its button
    // meanwhile.
    return waitFor([&] { return !visibleItems().contains(button); }, 10000);
}

void GuiDriver::answerFileDialog(const QString &path, bool replacing)
{
    answerNextFileDialog(path, replacing ? FileDialogAnswer::AcceptReplacing : FileDialogAnswer::Accept);
}

void GuiDriver::cancelFileDialog(const QString &picture)
{
    // Must come first: it makes the answer object that the picture is then set on.
    answerNextFileDialog(QString(), FileDialogAnswer::Cancel);
    if (!picture.isEmpty() && shooting()) {
        // QVERIFY2 returns from this method when it fails, so no picture is asked for in a folder
        // that could not be made.
        QVERIFY2(QDir().mkpath(m_screens), qPrintable(m_screens));
        m_fileAnswer->setPicture(pictureFile(picture));
    }
}

void GuiDriver::answerNextFileDialog(const QString &path, FileDialogAnswer::Choice choice)
{
    // The offscreen platform takes no size hints; the file dialog's window
    // says so as it opens, and again each time Qt lays it out to other size
    // limits, which the widths of its words in the language decide (an
    // answer not yet used expected it).
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && (!m_fileAnswer || m_fileAnswer->seen())) {
        const QString noSizeHints = QStringLiteral("This plugin does not support propagateSizeHints()");
        GuiMessages::expectRepeated(QtWarningMsg, noSizeHints);
        // So does the window of its question whether to replace the file.
        if (choice == FileDialogAnswer::AcceptReplacing)
            GuiMessages::expectRepeated(QtWarningMsg, noSizeHints);
    }
    // One answer waits at a time, and a new one takes the place of the old. The application object
    // is its parent, which deletes it at the latest.
    delete m_fileAnswer;
    m_fileAnswer = new FileDialogAnswer(path, choice, QCoreApplication::instance());
}

QObject *GuiDriver::mainStack() const
{
    QObject *frame = m_core->getAppFrame();
    return frame ? frame->findChild<QObject *>(QStringLiteral("_mainStackView")) : nullptr;
}

bool GuiDriver::waitForViewIdle()
{
    // First the stack's transition, then the swipe view, with up to five seconds for each. The
    // main stack must exist by now, while a missing swipe view counts as standing still.
    const bool idle = QTest::qWaitFor([this] { return !mainStack()->property("busy").toBool(); }, 5000)
                      && QTest::qWaitFor([this] {
                             QObject *view = m_core->getMainSwipeView();
                             return !view || !view->property("moving").toBool();
                         }, 5000);
    if (idle) {
        checkShownTexts();
        checkQuiet();
    }
    return idle;
}

bool GuiDriver::waitTileStill(QQuickItem *tile, QString *why)
{
    QQuickWindow *w = window();
    if (!w || !tile || !tile->isVisible()) {
        if (why)
            *why = QStringLiteral("the tile is not shown");
        return false;
    }
    for (QQuickItem *up = tile->parentItem(); up; up = up->parentItem()) {
        if (up->objectName() == QLatin1String("Control_Page_frame")) {
            const qreal top = tile->mapToItem(up->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
            // The tile's top is brought to the top of the view as far as the content allows. With
            // content 1500 high in a view of 600 the limit is 900, so a tile at 1100 leaves the
            // page at 900 and stands 200 below its top.
            const qreal most = qMax(0.0, up->property("contentHeight").toReal() - up->height());
            up->setProperty("contentY", qBound(0.0, top, most));
            break;
        }
    }
    // A place that no shown tile passes the test below with, so the first reading cannot match and
    // at least two frames are compared.
    QRectF at(-1, -1, 0, 0);
    QRectF before;
    // Still: nothing above it animated, and at the same place in two frames
    // in a row. The place alone does not tell: the animations advance on
    // their own timer, and two frames may come between two of its steps.
    const bool still = QTest::qWaitFor([&] {
        before = at;
        waitForFrame();
        at = tile->mapRectToScene(QRectF(0, 0, tile->width(), tile->height()));
        // Across the window's whole width: a page still swiping in shows
        // part of its tiles only.
        return at == before && !moving(tile) && at.x() >= 0 && at.y() >= 0 && at.right() <= w->width() + 0.5
               && at.y() < w->height();
    }, 5000);
    if (!still && why) {
        // Where it stood, and every item above it with its place.
        *why = QStringLiteral("the tile stood at %1,%2 (%3,%4 before) in a window of %5x%6")
                   .arg(at.x()).arg(at.y()).arg(before.x()).arg(before.y()).arg(w->width()).arg(w->height());
        for (QQuickItem *up = tile; up; up = up->parentItem()) {
            *why += QStringLiteral("\n  %1 \"%2\" at %3,%4")
                        .arg(QString::fromLatin1(up->metaObject()->className()), up->objectName())
                        .arg(up->x())
                        .arg(up->y());
        }
    }
    return still;
}

bool GuiDriver::moving(const QQuickItem *item)
{
    // Looks only at the item, its ancestors and their direct children, so an animation elsewhere
    // in the window does not hold a tile up, as it would in waitForStill. Null gives false.
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if ((up->inherits("QQuickFlickable") && up->property("moving").toBool())
            || (up->inherits("QQuickStackView") && up->property("busy").toBool()))
            return true;
        // An animation declared in an item is that item's child.
        for (const QObject *child : up->children()) {
            if (child->inherits("QQuickAbstractAnimation") && child->property("running").toBool()
                && child->property("loops").toInt() >= 1)
                return true;
        }
    }
    return false;
}

bool GuiDriver::loginAdministrator(QString *why)
{
    // Returns false so that a step can report and leave in one statement; the reason is optional.
    auto fail = [why](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    // The waits follow the order in which things come up: the loading screen has to go before the
    // header can be clicked, and the settings have to be open before their entries can be.
    if (!window())
        return fail(QStringLiteral("no main window"));
    if (!waitForInterface())
        return fail(QStringLiteral("the loading screen stays over the main window"));
    if (!waitForPrefWindow())
        return fail(QStringLiteral("the preferences window did not load"));
    if (!openPrefs())
        return fail(QStringLiteral("the settings button did not open the preferences"));
    Theme *theme = Theme::getInstance();
    if (theme->getCur_user() == QLatin1String("99"))
        return true;
    const QString mode = QStringLiteral("Configuration mode");
    QQuickItem *page = currentPage();
    // The switch may be on while another user is logged in. The login follows from turning it on,
    // so it is turned off first and then on again; if it is off, the one change below is enough.
    if (entryData(page, entryRow(page, mode), PrefModel::ROLE_SWITCH_CHECKED).toBool()
        && !toggleEntrySwitch(mode, why))
        return false;
    if (!toggleEntrySwitch(mode, why))
        return false;
    // The switch has changed in the model by now, but the user may follow later.
    if (!waitFor([theme] { return theme->getCur_user() == QLatin1String("99"); }, 5000))
        return fail(QStringLiteral("the configuration mode logged in \"%1\", not the administrator")
                        .arg(theme->getCur_user()));
    return true;
}

QString GuiDriver::endCase()
{
    // An answer that was not used goes with its case, so that it cannot reply to a dialog of the
    // next one.
    delete m_fileAnswer;
    checkShownTexts();
    checkQuiet();
    // Cleared after the last checks, so that they do not repeat what the case has already
    // reported, while the next case can report it again. The faults are taken at the very end to
    // include what these checks and the change of design bring up.
    m_shownFaults.clear();
    m_loud = false;
    setDesign(runDesign());
    waitForFrame();
    return GuiMessages::takeFaults();
}

QString GuiDriver::takeFaultsBesideGroupAddressReports(int *reports)
{
    // Matches a line that ends in this report, either from its start or after a prefix ending in
    // ": ". The address has three numbers, as "1/2/3", and the item one, as "17". Such lines are
    // counted and the rest returned, so that other faults are not lost among the expected ones.
    static const QRegularExpression report(QStringLiteral(
        "(^|: )ItemModel Failed to convert (status|command) baos index \"\\d+/\\d+/\\d+\" of item \"\\d+\" to "
        "integer for baos index pool check; skipping$"));
    *reports = 0;
    QStringList others;
    for (const QString &line : GuiMessages::takeFaultLines()) {
        if (report.match(line).hasMatch())
            ++*reports;
        else
            others << line;
    }
    return others.join(QLatin1Char('\n'));
}

QImage GuiDriver::grab()
{
    QQuickWindow *w = window();
    if (!w)
        return QImage();
    // Lets the latest changes be drawn before the picture is taken.
    waitForFrame();
    return w->grabWindow();
}

void GuiDriver::setDesign(int themeId)
{
    Theme *theme = Theme::getInstance();
    if (theme->getThemeId() != themeId)
        theme->setTheme(themeId);
}

void GuiDriver::shoot(const QString &name)
{
    if (!m_screens.isEmpty())
        save(name);
}

void GuiDriver::shootDesigns(const QString &name)
{
    if (m_screens.isEmpty())
        return;
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        setDesign(design);
        save(name + (design == Theme::THEME_INDEX_DARK ? QStringLiteral("_dark") : QStringLiteral("_light")));
        // A failed check inside save() returns from save() alone, so the failure has to be asked
        // for here. Leaving by break still puts the run's own design back.
        if (QTest::currentTestFailed())
            break;
    }
    setDesign(runDesign());
    waitForStill();
}

void GuiDriver::save(const QString &name)
{
    // The callers have made sure that a folder is set. QVERIFY2 leaves the method at the first
    // failure, so no picture is taken of a window still in motion.
    QVERIFY2(QDir().mkpath(m_screens), qPrintable(m_screens));
    // The preferences' slides end first, then the rest of the transitions
    // and the images.
    QVERIFY2(waitForPrefsSettled(), qPrintable(name));
    QVERIFY2(waitForStill(), qPrintable(name));
    const QImage image = grab();
    QVERIFY2(!image.isNull(), qPrintable(name));
    const QString file = pictureFile(name);
    QVERIFY2(image.save(file), qPrintable(file));
}

QString GuiDriver::pictureFile(const QString &name) const
{
    // Pictures of another language than English are named after it first.
    const QString language = runLanguage().left(2);
    // In a run in "de_DE" the picture "rooms" becomes de_rooms.png, and in "en_EN" rooms.png. The
    // language is that of the run, so a switch within a test does not change the name.
    const QString file = language == QLatin1String("en") ? name : language + QLatin1Char('_') + name;
    return m_screens + QLatin1Char('/') + file + QStringLiteral(".png");
}
