// The fit walk: the real program with the demo data in a window of the
// panel's 800x480, in German, French and Italian, whose texts run longer
// than the English ones. Every text of a header, tile or row must fit in
// its box and stay inside that header, tile or row: elided or fitted, never
// beyond. The walk visits the home page and every room in the small and the
// slim tiles, one detail page per element type, and the preferences: every
// menu page and every page one step below it, opened through the rows with
// an arrow, at 800x480 and at 1024x600, where the preferences take their
// narrowest width; their title stands in the middle of the navigation bar.
// The home page and the rooms are seen at both sizes too: a page whose tiles
// fit does not move under the wheel or a drag, and a tile's menu opens whole
// inside the window.
// Any QML warning, error or binding loop fails the walk too.
//
// With TRELMARK_SCREENS_DIR set (scripts/screens, on a real X server) the
// walk writes a picture of the local app preferences in each language and
// size.
#include "AppCore.h"
#include "DbMan.h"
#include "ElementStore.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "Info.h"
#include "PrefModel.h"
#include "RoomPageCheck.h"
#include "Theme.h"
#include "UserPref.h"

#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::psoe_room;

namespace {

const QSize PanelSize(800, 480);
const QStringList Languages{QStringLiteral("de_DE"), QStringLiteral("fr_FR"), QStringLiteral("it_IT")};

// Pages two steps below the first are checked but not opened further: the
// rows there are the project's data, whose rows open editors.
constexpr int DeepestMenu = 1;

QString tileDesignName(int design)
{
    return design == UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM ? QStringLiteral("slim") : QStringLiteral("small");
}

} // namespace

class TestFitWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestFitWalk(AppCore *core)
        : m_core(core)
        , m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void preferences_data();
    void preferences();
    void rooms_data();
    void rooms();
    void detailPages_data();
    void detailPages();

private:
    ElementStore *elements() const { return DbMan::getInstance()->getElement_store(); }
    QQuickItem *frame() const { return qobject_cast<QQuickItem *>(m_core->getAppFrame()); }
    QObject *stack() const { return frame()->findChild<QObject *>(QStringLiteral("_mainStackView")); }
    void useLanguage(const QString &code);
    void setTileDesign(int design);
    // The texts of the page on top that do not fit, then the pages its rows
    // with an arrow open, each left again through the back button.
    void visitPage(int level, QStringList *faults, int *pages);
    bool pageSettled(QObject *page);
    QQuickItem *pageOfRoom(const QString &room) const;
    QQuickItem *tileOf(const QString &room, const QString &id) const;

    AppCore *m_core;
    GuiDriver m_gui;
    QStringList m_startupFaults;
};

void TestFitWalk::initTestCase()
{
    m_startupFaults = GuiMessages::beginCases();
    QVERIFY2(m_startupFaults.isEmpty(), qPrintable(m_startupFaults.join(QLatin1Char('\n'))));
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY2(m_gui.waitForPrefWindow(), "the preferences window did not load");
    m_gui.window()->resize(PanelSize);
    QTRY_COMPARE(frame()->size(), QSizeF(PanelSize));
    // The administrator's pages too: the configuration mode logs in as its
    // switch does.
    Info::getInstance()->setIdeConfigMode(true);
    QTRY_COMPARE(Theme::getInstance()->getCur_user(), QStringLiteral("99"));
}

void TestFitWalk::init()
{
    GuiMessages::take();
}

void TestFitWalk::cleanup()
{
    if (stack() && stack()->property("depth").toInt() > 1)
        QMetaObject::invokeMethod(frame(), "popTopView");
    QMetaObject::invokeMethod(frame(), "gotoHome");
    m_gui.waitForViewIdle();
    const bool back = m_gui.backToFirstPage();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    QVERIFY2(back, "the back button did not return to the first page");
}

void TestFitWalk::cleanupTestCase()
{
    setTileDesign(UserPref::ELEMENTS_DESIGN_MODE_AUTO);
    GuiMessages::uninstall();
}

void TestFitWalk::useLanguage(const QString &code)
{
    UserPref *pref = DbMan::getInstance()->getUser_pref();
    QVERIFY(pref);
    if (pref->getLanguage() == code && m_core->getAppLang() == code)
        return;
    pref->setLanguage(code);
    m_core->setLanguage();
    QCOMPARE(m_core->getAppLang(), code);
    QVERIFY(m_gui.waitForViewIdle());
}

void TestFitWalk::setTileDesign(int design)
{
    UserPref *pref = DbMan::getInstance()->getUser_pref();
    if (pref)
        pref->setElements_design(design);
}

bool TestFitWalk::pageSettled(QObject *page)
{
    // A room page makes its tiles' documents once it is shown.
    auto *item = qobject_cast<QQuickItem *>(page);
    const QVariant tiles = page ? page->property("tilesActive") : QVariant();
    return item && (!tiles.isValid() || tiles.toBool()) && GuiDriver::loadersSettled(item);
}

void TestFitWalk::preferences_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // At the panel's size the preferences fill the window; in a larger one
    // they take their narrowest width beside the runtime view.
    for (const QString &language : Languages) {
        for (const QSize &size : {PanelSize, QSize(1024, 600)})
            QTest::newRow(qPrintable(QStringLiteral("%1_%2x%3").arg(language).arg(size.width()).arg(size.height())))
                << language << size;
    }
}

void TestFitWalk::preferences()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    useLanguage(language);
    m_gui.window()->resize(size);
    QTRY_COMPARE(frame()->size(), QSizeF(size));
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
    QCOMPARE(m_gui.depth(), 1);
    QStringList faults;
    int pages = 0;
    visitPage(0, &faults, &pages);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The first page, the configuration and the local app preferences
    // with what lies below them.
    QVERIFY2(pages >= 12, qPrintable(QStringLiteral("only %1 pages").arg(pages)));
}

void TestFitWalk::visitPage(int level, QStringList *faults, int *pages)
{
    QQuickItem *page = m_gui.currentPage();
    const QString title = m_gui.navTitle();
    ++*pages;
    if (!QTest::qWaitFor([&] { return pageSettled(page); }, 5000))
        *faults << title + QStringLiteral(": the page's documents did not load");
    m_gui.waitForFrame();
    for (const QString &fault : m_gui.textsOutOfFrame(m_gui.prefWindow()))
        *faults << title + QStringLiteral(": ") + fault;
    // The title stands in the middle of the navigation bar, whether the
    // bar shows a tool button or not.
    auto *bar = m_gui.prefWindow()->findChild<QQuickItem *>(QStringLiteral("_prefNavBar"));
    auto *titleText = m_gui.prefWindow()->findChild<QQuickItem *>(QStringLiteral("_prefNavBarTitle"));
    if (bar && titleText) {
        const qreal middle = bar->mapToScene(QPointF(bar->width() / 2, 0)).x();
        const qreal shown = titleText->mapRectToScene(titleText->boundingRect()).center().x();
        if (qAbs(shown - middle) > 1)
            *faults << QStringLiteral("%1: the title stands at %2, the bar's middle is %3").arg(title).arg(shown).arg(middle);
    }
    if (level == 1 && title == QCoreApplication::translate("PApp", "Local App preferences",
                                             "Preferences::App::Menu::Title - Local App preferences page title"))
        m_gui.shoot(QStringLiteral("pref_header_%1_%2x%3")
                        .arg(m_core->getAppLang().left(2))
                        .arg(m_gui.window()->width())
                        .arg(m_gui.window()->height()));
    if (level > DeepestMenu)
        return;
    QAbstractItemModel *rows = m_gui.pageRows(page);
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        if (!index.data(PrefModel::ROLE_CONTROL_ARROW).toBool() || index.data(PrefModel::ROLE_DISABLED).toBool())
            continue;
        const QString entry = index.data(PrefModel::ROLE_TITLE).toString();
        const int depth = m_gui.depth();
        if (!m_gui.clickItem(m_gui.entryCell(page, row))
            || !QTest::qWaitFor([&] { return m_gui.depth() == depth + 1; }, 5000) || !m_gui.waitForStackIdle()) {
            *faults << QStringLiteral("%1: \"%2\" opened no page").arg(title, entry);
            continue;
        }
        visitPage(level + 1, faults, pages);
        if (!m_gui.goBack() || m_gui.currentPage() != page) {
            *faults << QStringLiteral("%1: the back button did not return from \"%2\"").arg(title, entry);
            return;
        }
    }
}

void TestFitWalk::rooms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tileDesign");
    QTest::addColumn<QSize>("size");
    for (const QString &language : Languages) {
        for (const int design : {int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC),
                                 int(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM)}) {
            for (const QSize &size : {PanelSize, QSize(1024, 600)})
                QTest::newRow(qPrintable(QStringLiteral("%1_%2_%3x%4")
                                             .arg(language, tileDesignName(design))
                                             .arg(size.width())
                                             .arg(size.height())))
                    << language << design << size;
        }
    }
}

// The home page and every room: at the panel's size the header, the tiles
// and what they show fit; at each size a page whose tiles fit stays put
// under the wheel and a drag, and a tile's menu opens whole.
void TestFitWalk::rooms()
{
    QFETCH(QString, language);
    QFETCH(int, tileDesign);
    QFETCH(QSize, size);
    useLanguage(language);
    m_gui.window()->resize(size);
    QTRY_COMPARE(frame()->size(), QSizeF(size));
    setTileDesign(tileDesign);
    QMetaObject::invokeMethod(m_gui.root(), "hidePrefs");
    QVERIFY(m_gui.waitPrefsClosed());
    QMetaObject::invokeMethod(frame(), "gotoHome");
    QTRY_VERIFY(m_core->isCurrentHomepage());

    QStringList faults;
    const QStringList rooms = QStringList{QString()} + m_core->getRooms();
    for (const QString &room : rooms) {
        if (room.isEmpty()) {
            QMetaObject::invokeMethod(frame(), "gotoHome");
            QTRY_VERIFY(m_core->isCurrentHomepage());
        } else {
            m_core->gotoRoom(room);
            QTRY_COMPARE(m_core->getCurrentRoomId(), room);
        }
        QVERIFY(m_gui.waitForViewIdle());
        // The home page stands third in the swipe view's list.
        auto *page = qobject_cast<QQuickItem *>(room.isEmpty() ? m_core->getSwipepages().value(2) : pageOfRoom(room));
        QVERIFY(page);
        QTRY_VERIFY(pageSettled(page));
        m_gui.waitForFrame();
        for (const QString &fault : size == PanelSize ? m_gui.textsOutOfFrame(page) : QStringList())
            faults << (room.isEmpty() ? QStringLiteral("home") : room) + QStringLiteral(": ") + fault;
        faults << RoomPageCheck(m_gui, page).faults();
    }
    auto *header = frame()->findChild<QQuickItem *>(QStringLiteral("mainHeader"));
    QVERIFY(header);
    for (const QString &fault : size == PanelSize ? m_gui.textsOutOfFrame(header) : QStringList())
        faults << QStringLiteral("header: ") + fault;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFitWalk::detailPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("element");
    // The first element of each type that has a detail page.
    QMap<int, QString> firstOfType;
    for (ps_object_element_t *e : elements()->getObjects_list()) {
        if (!firstOfType.contains(e->getTypeIndex()) && !e->getRooms().isEmpty()
            && e->getTypeIndex() != ps_object_element_t::ELEMENT_TYPE_ROOM
            && m_core->viewObject(AppCore::detailViewSlot(e->getTypeIndex(), QStringLiteral("none"))))
            firstOfType.insert(e->getTypeIndex(), e->getId());
    }
    const QStringList firsts = firstOfType.values();
    for (const QString &language : Languages) {
        for (const QString &key : qAsConst(firsts))
            QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(language, key))) << language << key;
    }
}

// The detail page of an element, opened by a tap on its tile: its header.
void TestFitWalk::detailPages()
{
    QFETCH(QString, language);
    QFETCH(QString, element);
    useLanguage(language);
    m_gui.window()->resize(PanelSize);
    QTRY_COMPARE(frame()->size(), QSizeF(PanelSize));
    setTileDesign(UserPref::ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC);
    QMetaObject::invokeMethod(m_gui.root(), "hidePrefs");
    QVERIFY(m_gui.waitPrefsClosed());
    ps_object_element_t *e = elements()->getElement(element);
    QVERIFY(e);
    const QString room = e->getRooms().first();
    m_core->gotoRoom(room);
    QTRY_COMPARE(m_core->getCurrentRoomId(), room);
    QVERIFY(m_gui.waitForViewIdle());
    QQuickItem *tile = tileOf(room, element);
    QVERIFY(tile);
    QString why;
    QVERIFY2(m_gui.waitTileStill(tile, &why), qPrintable(why));
    // A tap on the tile's header, away from its controls.
    QTest::mouseClick(m_gui.window(), Qt::LeftButton, Qt::NoModifier,
                      tile->mapToScene(QPointF(tile->width() / 2, 8)).toPoint());
    QObject *view = m_core->viewObject(AppCore::detailViewSlot(e->getTypeIndex(), QStringLiteral("none")));
    QVERIFY(view);
    QTRY_COMPARE(stack()->property("currentItem").value<QObject *>(), view);
    QVERIFY(m_gui.waitForViewIdle());
    QTRY_VERIFY(pageSettled(view));
    m_gui.waitForFrame();
    const QStringList faults = m_gui.textsOutOfFrame(qobject_cast<QQuickItem *>(view));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QQuickItem *TestFitWalk::pageOfRoom(const QString &room) const
{
    auto *roomElement = qobject_cast<psoe_room *>(elements()->getElement(room));
    return roomElement ? qobject_cast<QQuickItem *>(roomElement->getPagePtr()) : nullptr;
}

QQuickItem *TestFitWalk::tileOf(const QString &room, const QString &id) const
{
    QQuickItem *page = pageOfRoom(room);
    auto *grid = page ? page->findChild<QQuickItem *>(QStringLiteral("Control_Page_grid")) : nullptr;
    if (!grid)
        return nullptr;
    for (QQuickItem *tile : grid->childItems()) {
        auto *element = qobject_cast<ps_object_element_t *>(tile->property("element").value<QObject *>());
        if (element && element->getId() == id)
            return tile;
    }
    return nullptr;
}

int main(int argc, char **argv)
{
    return GuiWalk::run<TestFitWalk>(argc, argv, GuiWalk::Options());
}

#include "tst_fit_walk.moc"
