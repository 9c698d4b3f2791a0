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
#include "NetMan.h"
#include "NotificationsEmailModel.h"
#include "NotificationsModel.h"
#include "NotifyStore.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "Theme.h"
#include "UserModel.h"
#include "UserStore.h"

#include "database_t.h"
#include "persistent/dbs/ps_smartbutton_t.h"
#include "persistent/dbs/ps_users_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace {

// Preloaded documents that later work brings (as in the page walk).
const QStringList laterDocuments{
    QStringLiteral("qrc:/elements/"),
    QStringLiteral("qrc:/scheduler/"),
    QStringLiteral("qrc:/sequence/"),
};

const QStringList surroundings{
    QStringLiteral("due to small screen"),
    QStringLiteral("This plugin does not support propagateSizeHints()"),
};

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
        : m_core(core)
        , m_gui(core)
        , m_screens(qEnvironmentVariable("TRELMARK_SCREENS_DIR"))
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pages_data();
    void pages();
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
    void shoot(const QString &name);
    // Opens a wizard as the pages do and waits until its page is on top.
    QQuickItem *openWizard(int mode, const QVariantMap &params);
    // Types into a row of the current page the way its cell reports typing.
    void typeInto(QQuickItem *page, int row, const QString &text);
    bool save(QQuickItem *page);
    int messageBoxes() const;

    AppCore *m_core;
    GuiDriver m_gui;
    QString m_screens;
    int m_boxesBefore = 0;
};

void TestGuiFuncWalk::initTestCase()
{
    GuiMessages::take();
    GuiMessages::install();
    QVERIFY(m_gui.window());
    QVERIFY2(m_gui.waitForInterface(), "the loading screen stays over the main window");
    QVERIFY2(m_gui.waitForPrefWindow(), "the preferences window did not load");
    QVERIFY2(m_gui.openPrefs(), "the settings button did not open the preferences");
    Theme *theme = Theme::getInstance();
    if (theme->getCur_user() != QLatin1String("99")) {
        QString why;
        QVERIFY2(m_gui.toggleEntrySwitch(QStringLiteral("Configuration mode"), &why), qPrintable(why));
        QTRY_COMPARE(theme->getCur_user(), QStringLiteral("99"));
    }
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
        QTest::qWait(500);
    }
    if (!m_gui.prefsShown())
        m_gui.openPrefs();
    m_gui.backToFirstPage();
    GuiDriver::setDesign(Theme::THEME_INDEX_LIGHT);
    m_gui.waitForFrame();
    const QStringList faults = GuiMessages::faults(GuiMessages::take());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestGuiFuncWalk::cleanupTestCase()
{
    GuiMessages::uninstall();
}

void TestGuiFuncWalk::shoot(const QString &name)
{
    if (m_screens.isEmpty())
        return;
    QVERIFY(QDir().mkpath(m_screens));
    QTest::qWait(300);
    const QImage image = m_gui.grab();
    QVERIFY2(!image.isNull(), qPrintable(name));
    QVERIFY2(image.save(m_screens + QLatin1Char('/') + name + QStringLiteral(".png")), qPrintable(name));
}

QQuickItem *TestGuiFuncWalk::openWizard(int mode, const QVariantMap &params)
{
    QObject *root = m_gui.root();
    QMetaObject::invokeMethod(root, "showPrefWizard", Q_ARG(QVariant, mode), Q_ARG(QVariant, params));
    QTest::qWait(200);
    m_gui.waitForStackIdle();
    QTest::qWaitFor([&] { return m_gui.prefsShown(); }, 5000);
    m_gui.waitForStackIdle();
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
    QCOMPARE(m_gui.navTitle(), title);
    QVERIFY2(m_gui.pageShowsText(m_gui.currentPage(), text),
             qPrintable(QStringLiteral("\"%1\" not among: %2").arg(text, m_gui.pageTexts(m_gui.currentPage()).join(" | "))));
    shoot(QString::fromLatin1(QTest::currentDataTag()));
    for (int i = entries.size(); i > 0; --i)
        QVERIFY(m_gui.goBack());
}

// A new user, named and given a PIN on its page, arrives as a row.
void TestGuiFuncWalk::newUserSaved()
{
    UserStore *store = DbMan::getInstance()->getUser_store();
    const int before = store->getModel()->count();
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_USER, {});
    QVERIFY(page);
    QCOMPARE(m_gui.navTitle(), QStringLiteral("New user"));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Repeat PIN code")));
    shoot(QStringLiteral("auth_user_new"));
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
    QTest::addColumn<bool>("saved");
    QTest::newRow("name taken") << "" << "Anna" << "9911" << "9911" << false;
    QTest::newRow("pins differ") << "" << "Otto" << "1234" << "1235" << false;
    QTest::newRow("admin pin too short") << "99" << "" << "1234" << "1234" << false;
    QTest::newRow("no pin") << "" << "Paul" << "" << "" << false;
    QTest::newRow("default user without pin") << "0" << "" << "" << "" << true;
}

// The checks of the user page keep it open with its message; a page that
// passes them closes.
void TestGuiFuncWalk::userChecks()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QString, repeat);
    QFETCH(bool, saved);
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
    QTest::qWait(300);
    QCOMPARE(m_gui.currentPage() == page && m_gui.prefsShown(), !saved);
}

// All users' permissions at once: a tag switched and saved reaches the table.
void TestGuiFuncWalk::permissionMatrixSaved()
{
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_USER_PERMISSIONS,
                                  {{QStringLiteral("preftitle"), QStringLiteral("Permission matrix")}, {QStringLiteral("mode"), 1}});
    QVERIFY(page);
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("LISA")));
    shoot(QStringLiteral("auth_permissions"));
    // Lisa (7) gets presence simulation (16).
    QVERIFY(QMetaObject::invokeMethod(page, "toggleTag", Q_ARG(QVariant, 16), Q_ARG(QVariant, QStringLiteral("3"))));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(usersTable()->list(QStringLiteral("3"))->getPerm(), 7 | 16, 5000);
}

// A new notification, named, given a message and saved, arrives as a row.
void TestGuiFuncWalk::notificationSaved()
{
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    const int before = store->getModel_notification()->count();
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION, {{QStringLiteral("notify_key"), QString()}});
    QVERIFY(page);
    QCOMPARE(m_gui.navTitle(), QStringLiteral("New notification"));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Enabled")));
    shoot(QStringLiteral("notification_new"));
    typeInto(page, 0, QStringLiteral("Window open"));
    QObject *notify = page->property("notify").value<QObject *>();
    QVERIFY(notify);
    // No message yet: the page stays.
    QVERIFY(save(page));
    QTest::qWait(200);
    QCOMPARE(m_gui.currentPage(), page);
    notify->setProperty("message", QStringLiteral("A window is open."));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(store->getModel_notification()->count(), before + 1, 5000);
    std::unique_ptr<QObject> copy(store->getModel_notification()->getCopyByKey(store->getModel_notification()->getKeyList().last()));
    QCOMPARE(copy->property("name").toString(), QStringLiteral("Window open"));
    QCOMPARE(copy->property("verbosity").toString(), QStringLiteral("info"));
    QCOMPARE(copy->property("emaildst").toStringList(), store->getEmailDefaultDest());
}

// A notification deleted meanwhile is not opened for editing, nor made again.
void TestGuiFuncWalk::vanishedNotificationNotEdited()
{
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    const int before = store->getModel_notification()->count();
    openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION, {{QStringLiteral("notify_key"), QStringLiteral("77")}});
    // The wizard closes again at once (the preferences may come back).
    QTRY_VERIFY_WITH_TIMEOUT(!m_gui.prefsShown() || !m_gui.currentPage()
                                 || !m_gui.currentPage()->property("notify_key").isValid(),
                             5000);
    QTest::qWait(200);
    QCOMPARE(store->getModel_notification()->count(), before);
    QVERIFY(!store->getModel_notification()->keyExists(QStringLiteral("77")));
}

void TestGuiFuncWalk::recipientSaved()
{
    NotifyStore *store = DbMan::getInstance()->getNotify_store();
    const int before = store->getModel_email_notification()->count();
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION_EMAIL, {{QStringLiteral("email_notify_key"), QString()}});
    QVERIFY(page);
    QCOMPARE(m_gui.navTitle(), QStringLiteral("New e-mail"));
    shoot(QStringLiteral("notification_mail_new"));
    typeInto(page, 0, QStringLiteral("Hannah"));
    typeInto(page, 1, QStringLiteral("not an address"));
    QVERIFY(save(page));
    QTest::qWait(200);
    QCOMPARE(m_gui.currentPage(), page);
    typeInto(page, 1, QStringLiteral("hannah@example.org"));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(store->getModel_email_notification()->count(), before + 1, 5000);
}

void TestGuiFuncWalk::smtpPageShown()
{
    QQuickItem *page = openWizard(AppCore::PREF_MODE_WIZARD_NOTIFICATION_SMTP, {});
    QVERIFY(page);
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Connection type")));
    shoot(QStringLiteral("notification_smtp"));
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
    QCOMPARE(m_gui.navTitle(), QStringLiteral("Sequence button"));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("Enable sequence button")));
    QVERIFY(m_gui.pageShowsText(page, QStringLiteral("1min")));
    shoot(QStringLiteral("sequence_button"));
    typeInto(page, 4, QStringLiteral("#00ff7f"));
    QVERIFY(save(page));
    QTRY_COMPARE_WITH_TIMEOUT(NetMan::getInstance()->database->getPersistent()->getData()->getSmartbutton()->getValueItemRGB(),
                              QStringLiteral("00;FF;7F"), 5000);
}

int main(int argc, char **argv)
{
    QStringList testArguments;
    for (int i = 0; i < argc; ++i)
        testArguments << QString::fromLocal8Bit(argv[i]);

    if (!GuiDriver::writeUserPref({{QStringLiteral("demo_mode"), true},
                                   {QStringLiteral("language"), QStringLiteral("en_EN")},
                                   {QStringLiteral("log_enabled"), true},
                                   {QStringLiteral("theme"), 0}})) {
        std::fprintf(stderr, "cannot write the user preferences\n");
        return 1;
    }

    GuiMessages::setTolerated(laterDocuments + surroundings);
    GuiMessages::install();

    auto *core = new AppCore();
    TestGuiFuncWalk walk(core);
    int result = 1;
    bool started = false;
    QObject::connect(core, &AppCore::appGuiStatusChanged, core, [&](int status) {
        if (started || status != NetMan::APP_GUI_STATUS_READY)
            return;
        started = true;
        QTimer::singleShot(0, core, [&] {
            result = QTest::qExec(&walk, testArguments);
            QCoreApplication::exit(result);
        });
    });
    const int exitCode = core->exec(argc, argv);
    delete core->application();
    const QStringList shutdown = GuiMessages::faults(GuiMessages::take());
    if (!shutdown.isEmpty()) {
        std::fprintf(stderr, "FAIL: messages while closing:\n%s\n", qPrintable(shutdown.join(QLatin1Char('\n'))));
        return 1;
    }
    return started ? exitCode : 1;
}

#include "tst_gui_funcwalk.moc"
