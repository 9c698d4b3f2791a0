// The walk through the pages of users, rules and notifications: the real
// program core on the real main window with the demo data, the pages opened
// through the entries a user clicks, and each editor run to its end (its
// save reaching the store and coming back as a row). Any QML warning, error
// or binding loop fails the walk.
//
// With TRELMARK_SCREENS_DIR set the walk writes a picture of every page.
#include "AppCore.h"
#include "DbMan.h"
#include "GuiDriver.h"
#include "GuiMessages.h"
#include "GuiWalk.h"
#include "NetMan.h"
#include "NotificationsEmailModel.h"
#include "NotificationsModel.h"
#include "NotifyStore.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "QueuedWork.h"
#include "RulesModel.h"
#include "RulesStore.h"
#include "Theme.h"
#include "UserModel.h"
#include "UserStore.h"

#include "database_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/dbs/ps_users_t.h"
#include "persistent/objects/ps_object_rules_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <QJSValue>
#include <QGuiApplication>
#include <QStyleHints>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {


QString designName(int themeId)
{
    return themeId == Theme::THEME_INDEX_DARK ? QStringLiteral("dark") : QStringLiteral("light");
}

database::persistent::dbs::ps_users_t *usersTable()
{
    return NetMan::getInstance()->database->getPersistent()->getData()->getUsers();
}

} // namespace

class TestGuiFuncWalk : public QObject
{
    Q_OBJECT

public:
    explicit TestGuiFuncWalk(AppCore *core)
        : m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pages_data();
    void pages();
    void newRuleSaved();
    void ruleEdited();
    void vanishedRuleNotEdited();
    void ruleOutsideChoiceShown();
    void ruleDeleted();
    void newUserSaved();
    void userChecks_data();
    void userChecks();
    void permissionMatrixSaved();
    void notificationSaved();
    void vanishedNotificationNotEdited();
    void recipientSaved();
    void smtpPageShown();
    void sequenceButtonSaved();

private:
    // The user's road into a list page of the configuration menu.
    QQuickItem *openList(const QStringList &entries);
    // The add button of a list page, and the edit or delete button of one
    // of its rows (a right click slides them out); the page on top after.
    QQuickItem *clickAdd(QQuickItem *list);
    QQuickItem *clickRowButton(QQuickItem *list, int row, const char *button);
    QQuickItem *pageAfter(QQuickItem *list);
    int rowWithName(QQuickItem *list, int role, const QString &name) const;
    QQuickItem *child(QObject *parent, const QString &name) const;
    void collect(QQuickItem *root, const QString &name, QList<QQuickItem *> *found) const;
    // Scrolls the rule editor so that the item is in view.
    void reveal(QQuickItem *page, QQuickItem *item);
    bool tap(QQuickItem *item);
    // Picks an entry of a combo box by its text, as a user clicks it.
    bool choose(QQuickItem *combo, const QString &text);
    // Picks a target for a rule condition in the page's picker drawer.
    bool pickTarget(QQuickItem *page, QQuickItem *condition, const QString &kind, const QString &key);
    // Chooses the function and the action of a rule condition by their keys.
    bool chooseFunction(QQuickItem *condition, const QString &functionKey, const QString &actionKey);
    bool clickSave();
    // Closes the message box a refused save showed.
    bool dismissBox();
    std::unique_ptr<database::persistent::objects::ps_object_rules_t> ruleCopy(const QString &key) const;

    // Opens a wizard as the pages do and waits until its page is on top.
    QQuickItem *openWizard(int mode, const QVariantMap &params);
    // Types into a row of the current page the way its cell reports typing.
    void typeInto(QQuickItem *page, int row, const QString &text);
    bool save(QQuickItem *page);
    // The message the page gave (its English title), answered.
    void answerMessage(const QString &title);
    // A save the page's checks refused: their message, answered, and the
    // page still on top.
    void checkRefused(QQuickItem *page, const QString &title);
    int messageBoxes() const;

    GuiDriver m_gui;
    int m_boxesBefore = 0;
};

void TestGuiFuncWalk::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QString why;
    QVERIFY2(m_gui.loginAdministrator(&why), qPrintable(why));
}

void TestGuiFuncWalk::init()
{
    GuiMessages::take();
}

void TestGuiFuncWalk::cleanup()
{
    // A wizard still open closes with the preferences; they open again.
    if (m_gui.depth() > 1 || !m_gui.prefsShown()) {
        QMetaObject::invokeMethod(m_gui.prefStack()->parent(), "prefStackPopWizard");
        m_gui.waitForPrefsSettled();
    }
    if (!m_gui.prefsShown())
        m_gui.openPrefs();
    m_gui.backToFirstPage();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestGuiFuncWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

QQuickItem *TestGuiFuncWalk::openWizard(int mode, const QVariantMap &params)
{
    QObject *root = m_gui.root();
    QMetaObject::invokeMethod(root, "showPrefWizard", Q_ARG(QVariant, mode), Q_ARG(QVariant, params));
    m_gui.waitForPrefsSettled();
    return m_gui.currentPage();
}

void TestGuiFuncWalk::typeInto(QQuickItem *page, int row, const QString &text)
{
    auto *model = qvariant_cast<PrefModel *>(page->property("mainListModel"));
    QVERIFY(model);
    PrefModelElement *entry = model->get(row);
    QVERIFY(entry);
    entry->emitActionTextinputChanged(text);
}

bool TestGuiFuncWalk::save(QQuickItem *page)
{
    return QMetaObject::invokeMethod(page, "aboutToSave");
}

void TestGuiFuncWalk::answerMessage(const QString &title)
{
    QTRY_VERIFY(m_gui.openBox());
    QVERIFY2(m_gui.isText(m_gui.openBox()->property("dlgText").toString(), title),
             qPrintable(m_gui.boxText(m_gui.openBox())));
    QVERIFY(m_gui.answerBox("btnOk"));
}

void TestGuiFuncWalk::checkRefused(QQuickItem *page, const QString &title)
{
    answerMessage(title);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_gui.waitForPrefsSettled());
    QVERIFY(m_gui.prefsShown());
    QCOMPARE(m_gui.currentPage(), page);
}

void TestGuiFuncWalk::pages_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    for (const int design : {int(Theme::THEME_INDEX_LIGHT), int(Theme::THEME_INDEX_DARK)}) {
        const QByteArray d = designName(design).toLatin1();
        auto row = [&](const char *tag) { return &QTest::newRow((QByteArray(tag) + "_" + d).constData()); };
        *row("auth") << design << QStringList{"Configuration", "User management"} << "User management"
                     << "Permission matrix";
        *row("auth_users") << design << QStringList{"Configuration", "User management", "Users"} << "Users"
                           << "Administrator";
        *row("notifications") << design << QStringList{"Configuration", "Notifications"} << "Notifications"
                              << "Notifications sound duration";
        *row("notifications_duration") << design << QStringList{"Configuration", "Notifications", "Notifications sound duration"}
                                       << "Notifications" << "Middle";
        *row("rules") << design << QStringList{"Configuration", "Rules"} << "Rules" << "Awning in";
        *row("notifications_list") << design << QStringList{"Configuration", "Notifications", "Notifications"}
                                   << "Notifications" << "Garage door open";
    }
}

void TestGuiFuncWalk::pages()
{
    QFETCH(int, design);
    QFETCH(QStringList, entries);
    QFETCH(QString, title);
    QFETCH(QString, text);
    GuiDriver::setDesign(design);
    for (const QString &entry : qAsConst(entries)) {
        QString why;
        QVERIFY2(m_gui.openEntry(entry, &why), qPrintable(why));
    }
    QVERIFY2(m_gui.titleIs(title), qPrintable(m_gui.navTitle()));
    QVERIFY2(m_gui.pageShowsText(m_gui.currentPage(), text),
             qPrintable(QStringLiteral("\"%1\" not among: %2").arg(text, m_gui.pageTexts(m_gui.currentPage()).join(" | "))));
    m_gui.shoot(QString::fromLatin1(QTest::currentDataTag()));
    for (int i = entries.size(); i > 0; --i)
        QVERIFY(m_gui.goBack());
}

// A new user, named and given a PIN on its page, arrives as a row.
void TestGuiFuncWalk::newUserSaved()
{
    UserStore *store = DbMan::getInstance()->getUser_store();
    const int before = store->getModel()->count();
    QQuickItem *page = clickAdd(openList({QStringLiteral("Configuration"), QStringLiteral("User management"), QStringLiteral("Users")}));
    QVERIFY(page);
    QVERIFY2(m_gui.titleIs(QStringLiteral("New user")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Repeat PIN code")));
    m_gui.shoot(QStringLiteral("auth_user_new"));
    typeInto(page, 0, QStringLiteral("Nina"));
    typeInto(page, 1, QStringLiteral("4711"));
    typeInto(page, 2, QStringLiteral("4711"));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(store->getModel()->count(), before + 1, 5000);
    const QString key = store->getModel()->getKeyList().last();
    QCOMPARE(store->getLocalizedUserName(key), QStringLiteral("Nina"));
    QCOMPARE(store->getUserKeyByPin(QStringLiteral("4711")), key);
    QTRY_VERIFY_WITH_TIMEOUT(!m_gui.prefsShown() || m_gui.depth() == 1, 5000);
}

void TestGuiFuncWalk::userChecks_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("name taken") << "" << "Anna" << "9911" << "9911" << "Name already in use!";
    QTest::newRow("pins differ") << "" << "Otto" << "1234" << "1235" << "PIN codes not matching!";
    QTest::newRow("admin pin too short") << "99" << "" << "1234" << "1234" << "Invalid PIN code";
    QTest::newRow("no pin") << "" << "Paul" << "" << "" << "PIN code required!";
    QTest::newRow("default user without pin") << "0" << "" << "" << "" << "";
}

// The checks of the user page keep it open with its message; a page that
// passes them closes.
void TestGuiFuncWalk::userChecks()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QString, repeat);
    QFETCH(QString, refusal);
    QVariantMap params;
    if (!key.isEmpty())
        params.insert(QStringLiteral("user_key"), key);
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_USER, params);
    QVERIFY(page);
    if (!name.isEmpty())
        typeInto(page, 0, name);
    if (!pin.isEmpty())
        typeInto(page, 1, pin);
    if (!repeat.isEmpty())
        typeInto(page, 2, repeat);
    QVERIFY(save(page));
    if (refusal.isEmpty())
        QTRY_VERIFY(m_gui.currentPage() != page || !m_gui.prefsShown());
    else
        checkRefused(page, refusal);
}

// All users' permissions at once: a tag switched and saved reaches the table.
void TestGuiFuncWalk::permissionMatrixSaved()
{
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_USER_PERMISSIONS,
                                  {{QStringLiteral("preftitle"), m_gui.shown(QStringLiteral("Permission matrix"))},
                                   {QStringLiteral("mode"), 1}});
    QVERIFY(page);
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("LISA")));
    m_gui.shoot(QStringLiteral("auth_permissions"));
    // Lisa (7) gets presence simulation (16).
    QVERIFY(QMetaObject::invokeMethod(page, "toggleTag", Q_ARG(QVariant, 16), Q_ARG(QVariant, QStringLiteral("3"))));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(usersTable()->list(QStringLiteral("3"))->getPerm(), 7 | 16, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.currentPage() != page, 5000);
}

// A new notification, named, given a message and saved, arrives as a row.
void TestGuiFuncWalk::notificationSaved()
{
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    const int before = store->getModel_notification()->count();
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION, {{QStringLiteral("notify_key"), QString()}});
    QVERIFY(page);
    QVERIFY2(m_gui.titleIs(QStringLiteral("New notification")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Enabled")));
    m_gui.shoot(QStringLiteral("notification_new"));
    typeInto(page, 0, QStringLiteral("Window open"));
    QObject *notify = page->property("notify").value<QObject *>();
    QVERIFY(notify);
    // No message yet: the page stays.
    QVERIFY(save(page));
    checkRefused(page, QStringLiteral("Message required!"));
    if (QTest::currentTestFailed())
        return;
    notify->setProperty("message", QStringLiteral("A window is open."));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(store->getModel_notification()->count(), before + 1, 5000);
    std::unique_ptr<QObject> copy(store->getModel_notification()->getCopyByKey(store->getModel_notification()->getKeyList().last()));
    QCOMPARE(copy->property("name").toString(), QStringLiteral("Window open"));
    QCOMPARE(copy->property("verbosity").toString(), QStringLiteral("info"));
    QCOMPARE(copy->property("emaildst").toStringList(), store->getEmailDefaultDest());
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.currentPage() != page, 5000);
}

// A notification deleted meanwhile is not opened for editing, nor made again.
void TestGuiFuncWalk::vanishedNotificationNotEdited()
{
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    const int before = store->getModel_notification()->count();
    openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION, {{QStringLiteral("notify_key"), QStringLiteral("77")}});
    // The wizard closes again at once (the preferences may come back) and
    // says why.
    QTRY_VERIFY_WITH_TIMEOUT(!m_gui.prefsShown() || !m_gui.currentPage()
                                 || !m_gui.currentPage()->property("notify_key").isValid(),
                             5000);
    answerMessage(QStringLiteral("Notification not found!"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_gui.waitForPrefsSettled());
    // Nothing made, once what the wizard queued has been through the
    // network thread.
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance(), 2));
    QCOMPARE(store->getModel_notification()->count(), before);
    QVERIFY(!store->getModel_notification()->keyExists(QStringLiteral("77")));
}

void TestGuiFuncWalk::recipientSaved()
{
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    const int before = store->getModel_email_notification()->count();
    // The e-mail entries of the menu show only where the build mails.
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION_EMAIL, {{QStringLiteral("email_notify_key"), QString()}});
    QVERIFY(page);
    QVERIFY2(m_gui.titleIs(QStringLiteral("New e-mail")), qPrintable(m_gui.navTitle()));
    m_gui.shoot(QStringLiteral("notification_mail_new"));
    typeInto(page, 0, QStringLiteral("Hannah"));
    typeInto(page, 1, QStringLiteral("not an address"));
    QVERIFY(save(page));
    checkRefused(page, QStringLiteral("E-mail address invalid!"));
    if (QTest::currentTestFailed())
        return;
    typeInto(page, 1, QStringLiteral("hannah@example.org"));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(store->getModel_email_notification()->count(), before + 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.currentPage() != page, 5000);
}

void TestGuiFuncWalk::smtpPageShown()
{
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION_SMTP, {});
    QVERIFY(page);
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Connection type")));
    m_gui.shoot(QStringLiteral("notification_smtp"));
    // The password is never shown as typed.
    QObject *smtp = page->property("smtp").value<QObject *>();
    QVERIFY(smtp);
    const QString password = smtp->property("password").toString();
    if (!password.isEmpty())
        QVERIFY(!m_gui.pageShowsText(page, password));
}

// The sequence button page: its rows, the colour typed as on a keyboard
// and stored in capitals, saved to the panel.
void TestGuiFuncWalk::sequenceButtonSaved()
{
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_SCENARIO_SMARTBUTTONS, {});
    QVERIFY(page);
    QVERIFY2(m_gui.titleIs(QStringLiteral("Sequence button")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Enable sequence button")));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("1min")));
    m_gui.shoot(QStringLiteral("sequence_button"));
    typeInto(page, 4, QStringLiteral("#00ff7f"));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(NetMan::getInstance()->database->getPersistent()->getData()->getSmartbutton()->getValueItemRGB(),
                              QStringLiteral("00;FF;7F"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.currentPage() != page, 5000);
}

QQuickItem *TestGuiFuncWalk::openList(const QStringList &entries)
{
    // The preferences may still be sliding after the last editor (a wizard
    // opened from outside them closes them again): once they stand still,
    // opened again where they are gone.
    if (!m_gui.waitForPrefsSettled()) {
        qWarning("the preferences do not come to rest");
        return nullptr;
    }
    if (!m_gui.prefsShown() && !m_gui.openPrefs()) {
        qWarning("the preferences do not open");
        return nullptr;
    }
    // An editor that closed goes back to the list it came from.
    if (!m_gui.waitForStackIdle() || !m_gui.backToFirstPage()) {
        qWarning("the preferences do not go back to their first page from \"%s\"", qPrintable(m_gui.navTitle()));
        return nullptr;
    }
    for (const QString &entry : entries) {
        QString why;
        if (!m_gui.openEntry(entry, &why)) {
            qWarning("%s", qPrintable(why));
            return nullptr;
        }
    }
    m_gui.waitForStackIdle();
    return m_gui.currentPage();
}

QQuickItem *TestGuiFuncWalk::clickAdd(QQuickItem *list)
{
    auto *add = list ? list->property("btnAdd").value<QQuickItem *>() : nullptr;
    if (!add || !add->isEnabled() || !m_gui.clickItem(add))
        return nullptr;
    return pageAfter(list);
}

QQuickItem *TestGuiFuncWalk::pageAfter(QQuickItem *list)
{
    // A wizard opens on the preferences window, which may slide in anew.
    (void)QTest::qWaitFor([&] { return m_gui.prefsShown() && m_gui.currentPage() && m_gui.currentPage() != list; }, 5000);
    m_gui.waitForStackIdle();
    return m_gui.currentPage() != list ? m_gui.currentPage() : nullptr;
}

QQuickItem *TestGuiFuncWalk::clickRowButton(QQuickItem *list, int row, const char *button)
{
    QQuickItem *cell = m_gui.entryCell(list, row);
    if (!cell)
        return nullptr;
    const QPointF centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2));
    QTest::mouseClick(m_gui.window(), Qt::RightButton, Qt::NoModifier, centre.toPoint());
    QQuickItem *target = child(cell, QString::fromLatin1(button));
    if (!target || !QTest::qWaitFor([&] { return target->isVisible() && cell->x() < -cell->width() / 5; }, 2000)
        || !m_gui.waitTileStill(target))
        return nullptr;
    if (!m_gui.clickItem(target))
        return nullptr;
    return pageAfter(list);
}

int TestGuiFuncWalk::rowWithName(QQuickItem *list, int role, const QString &name) const
{
    QAbstractItemModel *rows = m_gui.pageRows(list);
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(role).toString() == name)
            return row;
    }
    return -1;
}

QQuickItem *TestGuiFuncWalk::child(QObject *parent, const QString &name) const
{
    if (!parent)
        return nullptr;
    if (auto *found = parent->findChild<QQuickItem *>(name))
        return found;
    // Items a repeater made hang only in the item tree.
    auto *item = qobject_cast<QQuickItem *>(parent);
    const QList<QQuickItem *> children = item ? item->childItems() : QList<QQuickItem *>();
    for (QQuickItem *childItem : children) {
        if (childItem->objectName() == name)
            return childItem;
        if (QQuickItem *found = child(childItem, name))
            return found;
    }
    return nullptr;
}

void TestGuiFuncWalk::collect(QQuickItem *root, const QString &name, QList<QQuickItem *> *found) const
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *item : children) {
        if (item->objectName() == name)
            found->append(item);
        collect(item, name, found);
    }
}

void TestGuiFuncWalk::reveal(QQuickItem *page, QQuickItem *item)
{
    QQuickItem *flick = child(page, QStringLiteral("ruleFlick"));
    auto *content = flick ? flick->property("contentItem").value<QQuickItem *>() : nullptr;
    if (!content || !item)
        return;
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal most = qMax<qreal>(0, flick->property("contentHeight").toReal() - flick->height());
    flick->setProperty("contentY", qBound<qreal>(0, top - flick->height() / 3, most));
    m_gui.waitForFrame();
}

bool TestGuiFuncWalk::tap(QQuickItem *item)
{
    reveal(m_gui.currentPage(), item);
    return m_gui.clickItem(item);
}

bool TestGuiFuncWalk::choose(QQuickItem *combo, const QString &text)
{
    QObject *popup = combo ? combo->property("popup").value<QObject *>() : nullptr;
    if (!popup || !tap(combo) || !QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 2000))
        return false;
    QVariant model = combo->property("model");
    if (model.userType() == qMetaTypeId<QJSValue>())
        model = model.value<QJSValue>().toVariant();
    const int index = model.toStringList().indexOf(text);
    if (index < 0)
        return false;
    // The arrow keys walk the open list, Return takes the entry.
    for (int step = 0; step < 50 && combo->property("highlightedIndex").toInt() != index; ++step)
        m_gui.pressKey(combo->property("highlightedIndex").toInt() < index ? Qt::Key_Down : Qt::Key_Up);
    if (combo->property("highlightedIndex").toInt() != index)
        return false;
    m_gui.pressKey(Qt::Key_Return);
    return QTest::qWaitFor([&] { return !popup->property("visible").toBool(); }, 2000)
           && combo->property("currentIndex").toInt() == index;
}

bool TestGuiFuncWalk::pickTarget(QQuickItem *page, QQuickItem *condition, const QString &kind, const QString &key)
{
    QObject *picker = page->findChild<QObject *>(QStringLiteral("rulePicker"));
    if (!picker || !tap(child(condition, QStringLiteral("ruleTarget"))))
        return false;
    if (!QTest::qWaitFor([&] { return picker->property("position").toReal() >= 1.0; }, 3000))
        return false;
    auto *view = picker->findChild<QQuickItem *>(QStringLiteral("pickerList"));
    auto *rows = view ? qobject_cast<QAbstractItemModel *>(view->property("model").value<QObject *>()) : nullptr;
    int row = -1;
    for (int i = 0; rows && i < rows->rowCount(); ++i) {
        const QModelIndex index = rows->index(i, 0);
        if (index.data(Qt::UserRole + 1).toString() == key && index.data(Qt::UserRole + 4).toString() == kind)
            row = i;
    }
    if (row < 0)
        return false;
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 3));
    QQuickItem *item = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            return item != nullptr;
        },
        2000);
    m_gui.waitForFrame();
    if (!item || !m_gui.clickItem(item))
        return false;
    return QTest::qWaitFor([&] { return !picker->property("visible").toBool(); }, 3000);
}

bool TestGuiFuncWalk::chooseFunction(QQuickItem *condition, const QString &functionKey, const QString &actionKey)
{
    QObject *resolver = condition ? condition->property("resolver").value<QObject *>() : nullptr;
    if (!resolver)
        return false;
    const QStringList functions = resolver->property("functions_key").toStringList();
    const int function = functions.indexOf(functionKey);
    if (function < 0
        || !choose(child(condition, QStringLiteral("ruleFunction")),
                   resolver->property("functions_name").toStringList().value(function)))
        return false;
    if (resolver->property("function_key").toString() != functionKey)
        return false;
    const QVariantList actions = resolver->property("actions_key").toList();
    const int action = actions.indexOf(actionKey);
    if (action < 0)
        return false;
    if (resolver->property("action_key").toString() == actionKey)
        return true;
    return choose(child(condition, QStringLiteral("ruleAction")),
                  resolver->property("actions_name").toStringList().value(action))
           && resolver->property("action_key").toString() == actionKey;
}

bool TestGuiFuncWalk::dismissBox()
{
    // The box takes Escape; the page under it stays.
    QQuickItem *page = m_gui.currentPage();
    QPointer<QObject> box = m_gui.openBox();
    if (!box)
        return false;
    m_gui.pressKey(Qt::Key_Escape);
    // Gone once its closing transition is over too: till then it holds the clicks.
    return QTest::qWaitFor([&] { return !m_gui.openBox() && (!box || !box->property("visible").toBool()); }, 5000)
           && m_gui.waitForPrefsSettled() && m_gui.currentPage() == page;
}

bool TestGuiFuncWalk::clickSave()
{
    return m_gui.clickTool();
}

std::unique_ptr<database::persistent::objects::ps_object_rules_t> TestGuiFuncWalk::ruleCopy(const QString &key) const
{
    return std::unique_ptr<database::persistent::objects::ps_object_rules_t>(
        DbMan::getInstance()->getRules_store()->getModel()->getCopyByKey(key));
}

// A new rule made from the list's add button: a target picked for the if
// condition and for the then assignment, their function and action chosen,
// saved with the tool button; the rule comes back as a row.
void TestGuiFuncWalk::newRuleSaved()
{
    RulesStore *store = DbMan::getInstance()->getRules_store();
    const int before = store->getModel()->count();
    QQuickItem *list = openList({QStringLiteral("Configuration"), QStringLiteral("Rules")});
    QVERIFY(list);
    QQuickItem *page = clickAdd(list);
    QVERIFY(page);
    QVERIFY2(m_gui.titleIs(QStringLiteral("New rule")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.isText(child(page, QStringLiteral("ruleType"))->property("displayText").toString(), QStringLiteral("trigger")));
    QVERIFY(child(page, QStringLiteral("ruleEnabled"))->property("checked").toBool());
    QCOMPARE(child(page, QStringLiteral("ruleIfRepeater"))->property("count").toInt(), 1);
    // The first if condition has no AND/OR and no delete icon.
    QQuickItem *first = child(page, QStringLiteral("ruleIf0"));
    QVERIFY(first);
    QVERIFY(!child(first, QStringLiteral("ruleDelete"))->isVisible());
    QVERIFY(!child(first, QStringLiteral("ruleConcatenator"))->isVisible());
    m_gui.shoot(QStringLiteral("rule_new"));

    QVERIFY(tap(child(page, QStringLiteral("ruleName"))));
    for (const QChar c : QStringLiteral("Garage light off"))
        QTest::keyClick(m_gui.window(), c.toLatin1());
    QVERIFY(pickTarget(page, first, QStringLiteral("@item"), QStringLiteral("701")));
    m_gui.shoot(QStringLiteral("rule_if_target"));
    QVERIFY(chooseFunction(first, QStringLiteral("onoff"), QStringLiteral("on")));
    QQuickItem *then = child(page, QStringLiteral("ruleThen"));
    QVERIFY(pickTarget(page, then, QStringLiteral("@item"), QStringLiteral("702")));
    QVERIFY(chooseFunction(then, QStringLiteral("onoff"), QStringLiteral("off")));
    // A second if condition needs its AND/OR before the rule passes.
    QVERIFY(tap(child(page, QStringLiteral("ruleAddCondition"))));
    QTRY_COMPARE(child(page, QStringLiteral("ruleIfRepeater"))->property("count").toInt(), 2);
    QQuickItem *second = child(page, QStringLiteral("ruleIf1"));
    QVERIFY(second);
    QVERIFY(child(second, QStringLiteral("ruleDelete"))->isVisible());
    QVERIFY(pickTarget(page, second, QStringLiteral("@item"), QStringLiteral("702")));
    QVERIFY(chooseFunction(second, QStringLiteral("onoff"), QStringLiteral("on")));
    QVERIFY(clickSave());
    QTRY_VERIFY(m_gui.openBox());
    QCOMPARE(m_gui.currentPage(), page);
    QVERIFY(dismissBox());
    QVERIFY(choose(child(second, QStringLiteral("ruleConcatenator")), m_gui.shown(QStringLiteral("AND"))));
    m_gui.shoot(QStringLiteral("rule_filled"));

    QVERIFY(clickSave());
    QTRY_COMPARE_WITH_TIMEOUT(store->getModel()->count(), before + 1, 5000);
    const QString key = store->getModel()->getKeyList().last();
    const auto rule = ruleCopy(key);
    QVERIFY(rule);
    QCOMPARE(rule->getName(), QStringLiteral("Garage light off"));
    QCOMPARE(rule->getType(), QStringLiteral("ontrigger"));
    QVERIFY(rule->getEnabled());
    QCOMPARE(rule->getWhen(), QStringLiteral("@item[71]=1 & @item[72]=1"));
    QCOMPARE(rule->getThen(), QStringLiteral("@item[72]=0"));
    QCOMPARE(rule->getElse(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.currentPage() != page, 5000);
}

// A rule opened by the edit button of its row: its conditions shown, the
// else part switched off, an empty if condition refused, then deleted and
// the rule saved.
void TestGuiFuncWalk::ruleEdited()
{
    QQuickItem *list = openList({QStringLiteral("Configuration"), QStringLiteral("Rules")});
    QVERIFY(list);
    const int row = rowWithName(list, RulesModel::ROLE_NAME, QStringLiteral("Ventilation with the light or the towel warmer"));
    QVERIFY(row >= 0);
    QQuickItem *page = clickRowButton(list, row, "editButton");
    QVERIFY(page);
    QVERIFY2(m_gui.titleIs(QStringLiteral("Ventilation with the light or the towel warmer")), qPrintable(m_gui.navTitle()));
    QVERIFY(m_gui.isText(child(page, QStringLiteral("ruleType"))->property("displayText").toString(), QStringLiteral("on value change")));
    QCOMPARE(child(page, QStringLiteral("ruleIfRepeater"))->property("count").toInt(), 2);
    QQuickItem *second = child(page, QStringLiteral("ruleIf1"));
    QVERIFY(second);
    QVERIFY(m_gui.isText(child(second, QStringLiteral("ruleConcatenator"))->property("displayText").toString(), QStringLiteral("OR")));
    QObject *secondResolver = second->property("resolver").value<QObject *>();
    QCOMPARE(secondResolver->property("target_key").toString(), QStringLiteral("405"));
    QQuickItem *first = child(page, QStringLiteral("ruleIf0"));
    QCOMPARE(child(first, QStringLiteral("ruleOperator"))->property("displayText").toString(), QStringLiteral("="));
    // Every box of a stored condition shows its part.
    for (QQuickItem *condition : {first, second}) {
        for (const char *box : {"ruleFunction", "ruleAction"})
            QVERIFY2(!child(condition, QLatin1String(box))->property("displayText").toString().isEmpty(), box);
    }
    QQuickItem *elsePart = child(page, QStringLiteral("ruleElse"));
    QQuickItem *elseSwitch = child(elsePart, QStringLiteral("ruleConditionSwitch"));
    QVERIFY(elseSwitch->property("checked").toBool());
    m_gui.shoot(QStringLiteral("rule_edit"));

    // Else off: its boxes are disabled and the else part is emptied.
    QVERIFY(tap(elseSwitch));
    QTRY_VERIFY(!elseSwitch->property("checked").toBool());
    QVERIFY(!child(elsePart, QStringLiteral("ruleFunction"))->isEnabled());
    // AND instead of OR.
    QVERIFY(choose(child(second, QStringLiteral("ruleConcatenator")), m_gui.shown(QStringLiteral("AND"))));

    // An empty third condition does not pass the if check: the page stays.
    QVERIFY(tap(child(page, QStringLiteral("ruleAddCondition"))));
    QTRY_COMPARE(child(page, QStringLiteral("ruleIfRepeater"))->property("count").toInt(), 3);
    QVERIFY(clickSave());
    QTRY_VERIFY(m_gui.openBox());
    QCOMPARE(m_gui.currentPage(), page);
    QVERIFY(dismissBox());
    QVERIFY(tap(child(child(page, QStringLiteral("ruleIf2")), QStringLiteral("ruleDelete"))));
    QTRY_COMPARE(child(page, QStringLiteral("ruleIfRepeater"))->property("count").toInt(), 2);

    QVERIFY(clickSave());
    QTRY_COMPARE_WITH_TIMEOUT(ruleCopy(QStringLiteral("3"))->getElse(), QString(), 5000);
    const auto rule = ruleCopy(QStringLiteral("3"));
    QCOMPARE(rule->getWhen(), QStringLiteral("@item[45]=1 & @item[51]=1"));
    QCOMPARE(rule->getThen(), QStringLiteral("@item[50]=1"));
    QCOMPARE(rule->getType(), QStringLiteral("onchange"));
    QTRY_VERIFY_WITH_TIMEOUT(m_gui.currentPage() != page, 5000);
}

// A rule deleted meanwhile is not opened for editing, nor made again.
void TestGuiFuncWalk::vanishedRuleNotEdited()
{
    RulesStore *store = DbMan::getInstance()->getRules_store();
    const int before = store->getModel()->count();
    openWizard(AppCore::PREF_MODE_WIZARD_RULE, {{QStringLiteral("rule_key"), QStringLiteral("77")}});
    // The wizard closes again at once and says why.
    QTRY_VERIFY_WITH_TIMEOUT(!m_gui.prefsShown() || !m_gui.currentPage()
                                 || !m_gui.currentPage()->property("rule_key").isValid(),
                             5000);
    answerMessage(QStringLiteral("Rule not found!"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_gui.waitForPrefsSettled());
    // Nothing made, once what the wizard queued has been through the
    // network thread.
    QVERIFY(QueuedWork::roundTrip(NetMan::getInstance(), 2));
    QCOMPARE(store->getModel()->count(), before);
    QVERIFY(!store->getModel()->keyExists(QStringLiteral("77")));
}

// A stored condition on a function the editor does not offer (a
// humidity, from an imported project) still shows its function.
void TestGuiFuncWalk::ruleOutsideChoiceShown()
{
    RulesStore *store = DbMan::getInstance()->getRules_store();
    auto rule = ruleCopy(QStringLiteral("4"));
    QVERIFY(rule);
    rule->setWhen(QStringLiteral("@item[11]>=65"));
    QVERIFY(store->request_set_object(QStringLiteral("4"), rule.get()));
    QTRY_COMPARE(ruleCopy(QStringLiteral("4"))->getWhen(), QStringLiteral("@item[11]>=65"));
    openWizard(AppCore::PREF_MODE_WIZARD_RULE, {{QStringLiteral("rule_key"), QStringLiteral("4")}});
    QTRY_VERIFY(m_gui.currentPage() && child(m_gui.currentPage(), QStringLiteral("ruleIf0")));
    QQuickItem *condition = child(m_gui.currentPage(), QStringLiteral("ruleIf0"));
    QObject *resolver = condition->property("resolver").value<QObject *>();
    QCOMPARE(resolver->property("function_key").toString(), QStringLiteral("humidity"));
    QVERIFY(!resolver->property("functions_key").toStringList().contains(QStringLiteral("humidity")));
    QTRY_COMPARE(child(condition, QStringLiteral("ruleFunction"))->property("displayText").toString(),
                 resolver->property("function_name").toString());
    QVERIFY(!resolver->property("function_name").toString().isEmpty());
}

// The delete button of a row removes the rule without asking.
void TestGuiFuncWalk::ruleDeleted()
{
    RulesStore *store = DbMan::getInstance()->getRules_store();
    QQuickItem *list = openList({QStringLiteral("Configuration"), QStringLiteral("Rules")});
    QVERIFY(list);
    const int row = rowWithName(list, RulesModel::ROLE_NAME, QStringLiteral("Awning in"));
    QVERIFY(row >= 0);
    QVERIFY(!clickRowButton(list, row, "deleteButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!store->getModel()->keyExists(QStringLiteral("5")), 5000);
    QTRY_COMPARE(rowWithName(list, RulesModel::ROLE_NAME, QStringLiteral("Awning in")), -1);
}

int main(int argc, char **argv)
{
    GuiWalk::Options options;
    options.preferences.insert(QStringLiteral("log_enabled"), true);
    return GuiWalk::run<TestGuiFuncWalk>(argc, argv, options);
}

#include "tst_gui_funcwalk.moc"
