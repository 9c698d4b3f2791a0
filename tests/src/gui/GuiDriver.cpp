#include "GuiDriver.h"

#include "AppCore.h"
#include "Info.h"
#include "PrefModel.h"
#include "Theme.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QVector>

#include <cstdio>

namespace {

// ListView::PositionMode::Contain
constexpr int PositionContain = 4;

bool isVisibleOnScreen(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
    }
    return true;
}

} // namespace

GuiDriver::GuiDriver(AppCore *core)
    : m_core(core)
{
}

QString GuiDriver::dataRoot()
{
    // The names the program gives itself, so that the folder is its own.
    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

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
    QSaveFile out(path);
    const QByteArray text = QJsonDocument(pref).toJson();
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit();
}

QObject *GuiDriver::root() const
{
    QQmlApplicationEngine *engine = m_core->qmlEngine();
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
    const QRectF inWindow = pref->mapRectToScene(QRectF(0, 0, pref->width(), pref->height()));
    return inWindow.x() >= -0.5 && inWindow.width() > 0;
}

bool GuiDriver::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

bool GuiDriver::waitForInterface(int timeoutMs)
{
    return waitFor(
        [this] {
            QObject *main = root();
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
    if (prefsShown())
        return true;
    QObject *main = root();
    if (!main)
        return false;
    // The header's settings button.
    QQuickItem *button = nullptr;
    if (QObject *header = main->findChild<QObject *>(QStringLiteral("mainHeader")))
        button = qobject_cast<QQuickItem *>(QQmlProperty::read(header, QStringLiteral("btnSettings")).value<QObject *>());
    if (button && isVisibleOnScreen(button))
        clickItem(button);
    else
        QMetaObject::invokeMethod(main, "togglePref");
    // Slid in: shown at x 0 and no longer moving.
    QRectF last;
    int still = 0;
    return waitFor(
        [&] {
            QQuickItem *pref = prefWindow();
            if (!prefsShown())
                return false;
            const QRectF now = pref->mapRectToScene(QRectF(0, 0, pref->width(), pref->height()));
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 5;
        },
        timeoutMs);
}

bool GuiDriver::waitForStackIdle(int timeoutMs)
{
    return waitFor(
        [this] {
            QObject *stack = prefStack();
            return stack && !stack->property("busy").toBool();
        },
        timeoutMs);
}

void GuiDriver::waitForFrame(int timeoutMs)
{
    QQuickWindow *w = window();
    if (!w || !w->isExposed()) {
        QCoreApplication::processEvents();
        return;
    }
    QSignalSpy swapped(w, &QQuickWindow::frameSwapped);
    w->update();
    swapped.wait(timeoutMs);
}

QAbstractItemModel *GuiDriver::pageRows(QQuickItem *page) const
{
    return page ? qobject_cast<QAbstractItemModel *>(page->property("mainListFilter").value<QObject *>()) : nullptr;
}

int GuiDriver::entryRow(QQuickItem *page, const QString &title) const
{
    QAbstractItemModel *rows = pageRows(page);
    if (!rows)
        return -1;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(PrefModel::ROLE_TITLE).toString() == title)
            return row;
    }
    return -1;
}

QVariant GuiDriver::entryData(QQuickItem *page, int row, int role) const
{
    QAbstractItemModel *rows = pageRows(page);
    return rows ? rows->index(row, 0).data(role) : QVariant();
}

QQuickItem *GuiDriver::entryCell(QQuickItem *page, int row)
{
    QObject *list = page ? page->property("mainList").value<QObject *>() : nullptr;
    if (!list || row < 0)
        return nullptr;
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, PositionContain));
    QQuickItem *cell = nullptr;
    waitFor(
        [&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, row));
            return cell != nullptr;
        },
        2000);
    waitForFrame();
    return cell;
}

bool GuiDriver::clickItem(QQuickItem *item)
{
    QQuickWindow *w = window();
    if (!w || !item || !isVisibleOnScreen(item))
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // Double clicks are told apart by time.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4 + 10);
    return true;
}

bool GuiDriver::pressKey(int key)
{
    QQuickWindow *w = window();
    if (!w)
        return false;
    QTest::keyClick(w, Qt::Key(key));
    QTest::qWait(20);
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
    const bool popped = waitFor([&] { return depth() < before; }, 5000) && waitForStackIdle();
    waitForFrame();
    return popped;
}

bool GuiDriver::backToFirstPage()
{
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
        if (shown.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QImage GuiDriver::grab()
{
    QQuickWindow *w = window();
    if (!w)
        return QImage();
    waitForFrame();
    return w->grabWindow();
}

void GuiDriver::setDesign(int themeId)
{
    Theme *theme = Theme::getInstance();
    if (theme->getThemeId() != themeId)
        theme->setTheme(themeId);
}

// ---------------------------------------------------------------------------

namespace {

QMutex messagesMutex;
QList<GuiMessages::Message> collected;
QStringList toleratedNames;
QVector<QtMessageHandler> previousHandlers;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&messagesMutex);
        collected.append({int(type), text, QString::fromUtf8(context.file)});
        previous = previousHandlers.isEmpty() ? nullptr : previousHandlers.constLast();
    }
    if (previous)
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void GuiMessages::install()
{
    QMutexLocker lock(&messagesMutex);
    previousHandlers.append(qInstallMessageHandler(collect));
}

void GuiMessages::uninstall()
{
    QMutexLocker lock(&messagesMutex);
    if (previousHandlers.isEmpty())
        return;
    qInstallMessageHandler(previousHandlers.takeLast());
}

QList<GuiMessages::Message> GuiMessages::take()
{
    QMutexLocker lock(&messagesMutex);
    QList<Message> messages;
    messages.swap(collected);
    return messages;
}

void GuiMessages::setTolerated(const QStringList &names)
{
    QMutexLocker lock(&messagesMutex);
    toleratedNames = names;
}

QStringList GuiMessages::faults(const QList<Message> &messages)
{
    QStringList names;
    {
        QMutexLocker lock(&messagesMutex);
        names = toleratedNames;
    }
    QStringList lines;
    for (const Message &m : messages) {
        if (m.type == QtDebugMsg || m.type == QtInfoMsg)
            continue;
        bool tolerated = false;
        for (const QString &name : qAsConst(names)) {
            if (m.text.contains(name) || m.file.contains(name)) {
                tolerated = true;
                break;
            }
        }
        if (!tolerated)
            lines << (m.file.isEmpty() ? m.text : m.file + QStringLiteral(": ") + m.text);
    }
    return lines;
}
