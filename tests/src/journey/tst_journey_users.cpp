// Users and the PIN lock on a first start: users added with their PINs and
// permissions on the users pages (one saved from its permissions page), one
// renamed and given a new PIN, the administrator given a PIN, one deleted.
// After each step the users list and the database file on disk show it.
// Then the configuration mode is left and the PIN lock of the settings'
// Login entry logs each user in with the menus that user may see, while a
// wrong PIN logs nobody in; after a restart on the same folder the users
// are still there and the lock takes the same PINs.
#include "AppCore.h"
#include "GuiMessages.h"
#include "Info.h"
#include "JourneyDriver.h"
#include "JourneyRun.h"
#include "PrefModel.h"
#include "StoredProject.h"
#include "TestTime.h"
#include "Theme.h"

#include <QAbstractItemModel>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

const QString UsersPage = QStringLiteral("Users");
const QString LoginTitle = QStringLiteral("Login");

// The permission switches of a user's permissions page and their bits.
const QList<QPair<QString, int>> PermissionRows{{QStringLiteral("View"), 1},
                                                {QStringLiteral("Control"), 2},
                                                {QStringLiteral("Schedules"), 4},
                                                {QStringLiteral("Sequences"), 8},
                                                {QStringLiteral("Presence simulation"), 16},
                                                {QStringLiteral("User preferences"), 32}};

// The PINs typed in this journey, by what they belong to at the end.
const QString AnnaPin = QStringLiteral("4711902");
const QString BrunoPin = QStringLiteral("5086213");
const QString BertaPin = QStringLiteral("7250194");
const QString CarlaPin = QStringLiteral("6633018");
const QString AdminPin = QStringLiteral("24680135");
const QString WrongPin = QStringLiteral("13579");

// The users list after the first start.
const QStringList FinalUsers{QStringLiteral("Administrator"), QStringLiteral("User"), QStringLiteral("Anna"),
                             QStringLiteral("Berta")};

// A PIN as the panel stores it: the SHA-1 digest read as UTF-8 text up to
// its first zero byte, that text's UTF-8 bytes in Base64.
QString storedPin(const QString &pin)
{
    const QByteArray digest = QCryptographicHash::hash(pin.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(QString::fromUtf8(digest.constData()).toUtf8().toBase64());
}

QJsonObject storedUsers()
{
    return StoredProject::at(QStringLiteral("users/objects_list")).toObject();
}

// The key of the stored user of that name; empty when none or several.
QString storedKeyOf(const QString &name)
{
    QStringList keys;
    const QJsonObject users = storedUsers();
    for (auto it = users.constBegin(); it != users.constEnd(); ++it) {
        if (it.value().toObject().value(QStringLiteral("name")).toString() == name)
            keys << it.key();
    }
    return keys.size() == 1 ? keys.first() : QString();
}

QString storedText()
{
    QFile file(StoredProject::persistentPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An item below `root` by object name, repeaters' items included.
QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class JourneyUsers : public QObject
{
    Q_OBJECT

public:
    explicit JourneyUsers(AppCore *core)
        : m_gui(core)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void addUsers_data();
    void addUsers();
    void editUser_data();
    void editUser();
    void deleteUser();
    void pinLogin_data();
    void pinLogin();

    void usersAfterRestart();

private:
    // The users list through Configuration, User management and Users.
    QQuickItem *openUsersList();
    // The names the users list shows, in its order.
    QStringList listedUsers();
    int listedRow(const QString &name);
    // Slides a row of the users list open and clicks its "editButton" or
    // "deleteButton".
    bool clickRowButton(int row, const char *button);
    // Waits until a user wizard is over and the users list is back.
    bool backOnUsersList();
    // The list and the stored users hold exactly these names.
    void expectUsers(const QStringList &names);
    // The stored record of a user: its bits and the hash of its PIN.
    void expectStoredUser(const QString &name, int perm, const QString &pin);

    // The first page of the settings, with the configuration mode off.
    bool leaveConfigurationMode(QString *why);
    // Whether the shown rows of the settings' first page hold the title.
    bool mainShows(const QString &title);
    // The PIN lock, its box and a key of its keypad.
    QQuickItem *pinLock() const;
    QQuickItem *pinKey(const QString &name) const;
    bool pinLockShown() const;
    int pinDots() const;
    // Types the PIN on the keypad and presses OK.
    bool typePin(const QString &pin, QString *why);
    void expectNoSecretsLogged();

    JourneyDriver m_gui;
};

void JourneyUsers::initTestCase()
{
    const QStringList startup = GuiMessages::beginCases();
    QVERIFY2(startup.isEmpty(), qPrintable(startup.join(QLatin1Char('\n'))));
    QString why;
    QVERIFY2(m_gui.startConfiguring(&why), qPrintable(why));
}

void JourneyUsers::init()
{
    GuiMessages::take();
}

void JourneyUsers::cleanup()
{
    // A lock left open after a failure is cancelled.
    for (int i = 0; i < 10 && pinLockShown(); ++i) {
        m_gui.clickItem(pinKey(QStringLiteral("pinKeyLeft")));
        JourneyDriver::waitUntil([this] { return !pinLockShown(); }, 1000);
    }
    m_gui.leavePrefs();
    const QString faults = m_gui.endCase();
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void JourneyUsers::cleanupTestCase()
{
    expectNoSecretsLogged();
    GuiMessages::uninstall();
}

QQuickItem *JourneyUsers::openUsersList()
{
    if (!m_gui.openPrefs() || !m_gui.backToFirstPage())
        return nullptr;
    for (const QString &entry : {QStringLiteral("Configuration"), QStringLiteral("User management"), UsersPage}) {
        QString why;
        if (!m_gui.openEntry(entry, &why)) {
            qWarning("%s", qPrintable(why));
            return nullptr;
        }
    }
    return m_gui.navTitle() == UsersPage ? m_gui.currentPage() : nullptr;
}

QStringList JourneyUsers::listedUsers()
{
    QStringList names;
    QQuickItem *page = m_gui.currentPage();
    QAbstractItemModel *rows = m_gui.pageRows(page);
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        QQuickItem *cell = m_gui.entryCell(page, row);
        names << (cell ? cell->property("title").toString() : QString());
    }
    return names;
}

int JourneyUsers::listedRow(const QString &name)
{
    return int(listedUsers().indexOf(name));
}

bool JourneyUsers::clickRowButton(int row, const char *button)
{
    QQuickItem *cell = m_gui.entryCell(m_gui.currentPage(), row);
    if (!cell)
        return false;
    // A right click slides the row's buttons into view.
    const QPointF centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2));
    QTest::mouseClick(m_gui.window(), Qt::RightButton, Qt::NoModifier, centre.toPoint());
    QQuickItem *target = itemNamed(cell, QString::fromLatin1(button));
    if (!target
        || !JourneyDriver::waitUntil([&] { return target->isVisible() && cell->x() < -cell->width() / 5; }, 2000))
        return false;
    QTest::qWait(100);
    return m_gui.clickItem(target);
}

bool JourneyUsers::backOnUsersList()
{
    return JourneyDriver::waitUntil(
               [this] { return m_gui.prefsShown() && m_gui.navTitle() == UsersPage && m_gui.depth() == 4; }, 10000)
        && m_gui.waitForStackIdle();
}

void JourneyUsers::expectUsers(const QStringList &names)
{
    QTRY_COMPARE_WITH_TIMEOUT(listedUsers(), names, TestTime::scaled(10000));
    const auto stored = [] {
        QStringList shown;
        const QJsonObject users = storedUsers();
        for (auto it = users.constBegin(); it != users.constEnd(); ++it)
            shown << it.value().toObject().value(QStringLiteral("name")).toString();
        return shown;
    };
    QStringList sorted = names;
    sorted.sort();
    QVERIFY2(StoredProject::waitFor([&] {
                 QStringList now = stored();
                 now.sort();
                 return now == sorted;
             }),
             qPrintable(QStringLiteral("stored users: ") + stored().join(QStringLiteral(", "))));
}

void JourneyUsers::expectStoredUser(const QString &name, int perm, const QString &pin)
{
    const QString key = storedKeyOf(name);
    QVERIFY2(!key.isEmpty(), qPrintable(QStringLiteral("no stored user \"%1\"").arg(name)));
    const QJsonObject user = storedUsers().value(key).toObject();
    QCOMPARE(user.value(QStringLiteral("perm")).toInt(), perm);
    // The PIN is kept as its hash, never as typed.
    QCOMPARE(user.value(QStringLiteral("pin")).toString(), storedPin(pin));
    QVERIFY(!storedText().contains(pin));
}

void JourneyUsers::expectNoSecretsLogged()
{
    const QString log = StoredProject::logText();
    for (const QString &pin : {AnnaPin, BrunoPin, BertaPin, CarlaPin, AdminPin, WrongPin}) {
        QVERIFY2(!log.contains(pin), "a PIN reached the log");
        QVERIFY2(!log.contains(storedPin(pin)), "a PIN hash reached the log");
    }
}

void JourneyUsers::addUsers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    // The permission switches clicked, and the bits they leave.
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<int>("perm");
    // Saved with the navigation bar while the permissions page is open.
    QTest::addColumn<bool>("saveOnPermissions");
    QTest::addColumn<QStringList>("listed");

    // A new user starts with the default user's bits: View and Control.
    QTest::newRow("user preferences, saved on the user page")
        << "Anna" << AnnaPin << QStringList{"User preferences"} << (1 | 2 | 32) << false
        << QStringList{"Administrator", "User", "Anna"};
    QTest::newRow("schedules, saved on the permissions page")
        << "Bruno" << BrunoPin << QStringList{"Schedules"} << (1 | 2 | 4) << true
        << QStringList{"Administrator", "User", "Anna", "Bruno"};
    QTest::newRow("view only, saved on the permissions page")
        << "Carla" << CarlaPin << QStringList{"Control"} << 1 << true
        << QStringList{"Administrator", "User", "Anna", "Bruno", "Carla"};
}

void JourneyUsers::addUsers()
{
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QStringList, switches);
    QFETCH(int, perm);
    QFETCH(bool, saveOnPermissions);
    QFETCH(QStringList, listed);

    QQuickItem *list = openUsersList();
    QVERIFY(list);
    auto *add = list->property("btnAdd").value<QQuickItem *>();
    QVERIFY2(add && add->isEnabled() && m_gui.clickItem(add), "the users list has no enabled add button");
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("New user"); })
                 && m_gui.waitForStackIdle(),
             "the add button opens no new user");
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), name));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("PIN code"), pin));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Repeat PIN code"), pin));

    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Permissions"), &why), qPrintable(why));
    for (const QString &title : switches)
        QVERIFY2(m_gui.toggleEntrySwitch(title, &why), qPrintable(why));
    // The switches show the bits, the implied ones with them.
    QQuickItem *matrix = m_gui.currentPage();
    for (const auto &row : PermissionRows) {
        const int at = m_gui.entryRow(matrix, row.first);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("no permission \"%1\": %2").arg(row.first, m_gui.rowTitles())));
        QCOMPARE(m_gui.entryData(matrix, at, PrefModel::ROLE_SWITCH_CHECKED).toBool(), (perm & row.second) != 0);
    }
    if (!saveOnPermissions)
        QVERIFY(m_gui.goBack());
    QVERIFY(m_gui.clickSave());
    QVERIFY2(backOnUsersList(), "the user wizard does not lead back to the users list after its save");

    expectUsers(listed);
    expectStoredUser(name, perm, pin);
}

void JourneyUsers::editUser_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newPin");
    QTest::addColumn<int>("perm");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("an ordinary user's name and PIN")
        << "Bruno" << "Berta" << BertaPin << (1 | 2 | 4)
        << QStringList{"Administrator", "User", "Anna", "Berta", "Carla"};
    // The administrator keeps its name and every bit.
    QTest::newRow("the administrator's PIN")
        << "Administrator" << "" << AdminPin << -1
        << QStringList{"Administrator", "User", "Anna", "Berta", "Carla"};
}

void JourneyUsers::editUser()
{
    QFETCH(QString, user);
    QFETCH(QString, newName);
    QFETCH(QString, newPin);
    QFETCH(int, perm);
    QFETCH(QStringList, listed);

    const QString key = storedKeyOf(user);
    QVERIFY(!key.isEmpty());
    QVERIFY(openUsersList());
    const int row = listedRow(user);
    QVERIFY2(row >= 0, qPrintable(listedUsers().join(QStringLiteral(", "))));
    QVERIFY2(clickRowButton(row, "editButton"), "the row's edit button cannot be clicked");
    QVERIFY2(JourneyDriver::waitUntil([&] { return m_gui.prefsShown() && m_gui.navTitle() == user; })
                 && m_gui.waitForStackIdle(),
             "the edit button opens no user page");
    if (!newName.isEmpty())
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), newName));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("PIN code"), newPin));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Repeat PIN code"), newPin));
    QVERIFY(m_gui.clickSave());
    QVERIFY2(backOnUsersList(), "the user wizard does not lead back to the users list after its save");

    expectUsers(listed);
    const QString name = newName.isEmpty() ? user : newName;
    QVERIFY(StoredProject::waitFor([&] {
        return storedUsers().value(key).toObject().value(QStringLiteral("pin")).toString() == storedPin(newPin);
    }));
    // The same user, under its key.
    QCOMPARE(storedKeyOf(name), key);
    expectStoredUser(name, perm, newPin);
}

void JourneyUsers::deleteUser()
{
    const QString key = storedKeyOf(QStringLiteral("Carla"));
    QVERIFY(!key.isEmpty());
    QQuickItem *list = openUsersList();
    QVERIFY(list);
    const int row = listedRow(QStringLiteral("Carla"));
    QVERIFY(row >= 0);
    QVERIFY2(clickRowButton(row, "deleteButton"), "the row's delete button cannot be clicked");
    expectUsers(FinalUsers);
    QVERIFY(!storedUsers().contains(key));
    auto *add = list->property("btnAdd").value<QQuickItem *>();
    QVERIFY(add && add->isEnabled());
}

bool JourneyUsers::leaveConfigurationMode(QString *why)
{
    if (!m_gui.openPrefs() || !m_gui.backToFirstPage()) {
        *why = QStringLiteral("the settings do not open");
        return false;
    }
    const QString mode = QStringLiteral("Configuration mode");
    QQuickItem *page = m_gui.currentPage();
    if (m_gui.entryData(page, m_gui.entryRow(page, mode), PrefModel::ROLE_SWITCH_CHECKED).toBool()
        && !m_gui.toggleEntrySwitch(mode, why))
        return false;
    // A user still logged in is logged out by the first entry.
    if (Theme::getInstance()->getCur_user() != QLatin1String("0") && !Info::getInstance()->getIdeConfigMode())
        m_gui.clickItem(m_gui.entryCell(page, 0));
    if (!JourneyDriver::waitUntil([] { return Theme::getInstance()->getCur_user() == QLatin1String("0"); }, 5000)) {
        *why = QStringLiteral("leaving the configuration mode leaves \"%1\" logged in")
                   .arg(Theme::getInstance()->getCur_user());
        return false;
    }
    return m_gui.waitForStackIdle();
}

bool JourneyUsers::mainShows(const QString &title)
{
    return m_gui.entryRow(m_gui.currentPage(), title) >= 0;
}

QQuickItem *JourneyUsers::pinLock() const
{
    QObject *root = m_gui.root();
    return root ? root->findChild<QQuickItem *>(QStringLiteral("appPinLock")) : nullptr;
}

QQuickItem *JourneyUsers::pinKey(const QString &name) const
{
    return itemNamed(pinLock(), name);
}

bool JourneyUsers::pinLockShown() const
{
    // Faded out, it still takes the clicks until it is hidden.
    QQuickItem *lock = pinLock();
    return lock && lock->isVisible();
}

int JourneyUsers::pinDots() const
{
    QQuickItem *row = itemNamed(pinLock(), QStringLiteral("pinDotRow"));
    int dots = 0;
    for (QQuickItem *child : row ? row->childItems() : QList<QQuickItem *>()) {
        if (child->objectName() == QLatin1String("pinDot"))
            ++dots;
    }
    return dots;
}

bool JourneyUsers::typePin(const QString &pin, QString *why)
{
    for (const QChar digit : pin) {
        QQuickItem *key = pinKey(QStringLiteral("pinKey") + digit);
        if (!key || !key->isEnabled() || !m_gui.clickItem(key)) {
            *why = QStringLiteral("the PIN lock's key %1 cannot be clicked").arg(digit);
            return false;
        }
    }
    // One dot per digit, the digits themselves never shown.
    if (pinDots() != pin.size()) {
        *why = QStringLiteral("the PIN lock shows %1 dots for %2 digits").arg(pinDots()).arg(pin.size());
        return false;
    }
    if (m_gui.windowShowsText(pin)) {
        *why = QStringLiteral("the PIN lock shows the PIN");
        return false;
    }
    if (!m_gui.clickItem(pinKey(QStringLiteral("pinKeyOk")))) {
        *why = QStringLiteral("the PIN lock's OK cannot be clicked");
        return false;
    }
    return true;
}

void JourneyUsers::pinLogin_data()
{
    QTest::addColumn<QString>("pin");
    // Who the PIN logs in; empty for nobody.
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("perm");
    // The settings' first page: entries shown and hidden for that user.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // The rows of the configuration page, when shown.
    QTest::addColumn<QStringList>("configuration");

    QTest::newRow("a user with user preferences")
        << AnnaPin << "Anna" << (1 | 2 | 32) << QStringList{"Configuration", "Local App preferences"} << QStringList{}
        << QStringList{"Resources"};
    QTest::newRow("a user with schedules")
        << BertaPin << "Berta" << (1 | 2 | 4) << QStringList{"Configuration"} << QStringList{"Local App preferences"}
        << QStringList{"Resources"};
    QTest::newRow("the administrator")
        << AdminPin << "Administrator" << -1 << QStringList{"Configuration", "Local App preferences"} << QStringList{}
        << QStringList{"Resources", "Drivers", "Export"};
    QTest::newRow("a wrong PIN") << WrongPin << "" << 0 << QStringList{}
                                 << QStringList{"Configuration", "Local App preferences"} << QStringList{};
    QTest::newRow("a renamed user's old PIN") << BrunoPin << "" << 0 << QStringList{}
                                              << QStringList{"Configuration", "Local App preferences"} << QStringList{};
    QTest::newRow("a deleted user's PIN") << CarlaPin << "" << 0 << QStringList{}
                                          << QStringList{"Configuration", "Local App preferences"} << QStringList{};
}

void JourneyUsers::pinLogin()
{
    QFETCH(QString, pin);
    QFETCH(QString, user);
    QFETCH(int, perm);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, configuration);

    Theme *theme = Theme::getInstance();
    QString why;
    QVERIFY2(leaveConfigurationMode(&why), qPrintable(why));
    // Nobody logged in: the default user's bits.
    QCOMPARE(theme->getCur_perm(), storedUsers().value(QStringLiteral("0")).toObject().value(QStringLiteral("perm")).toInt());
    QQuickItem *page = m_gui.currentPage();
    QVERIFY(mainShows(LoginTitle));
    QCOMPARE(m_gui.entryData(page, m_gui.entryRow(page, LoginTitle), PrefModel::ROLE_SUBTITLE).toString(),
             QStringLiteral("Login with your PIN code"));

    QVERIFY(m_gui.clickEntry(LoginTitle));
    QVERIFY2(JourneyDriver::waitUntil([this] { return pinLockShown() && qFuzzyCompare(pinLock()->opacity(), 1.0); }),
             "the Login entry opens no PIN lock");
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Enter your PIN code")));
    QVERIFY2(typePin(pin, &why), qPrintable(why));

    if (user.isEmpty()) {
        // The dots shake, then the lock waits for another PIN.
        QQuickItem *dots = itemNamed(pinLock(), QStringLiteral("pinDotRow"));
        QVERIFY(dots);
        qreal least = dots->x();
        qreal most = dots->x();
        QVERIFY2(JourneyDriver::waitUntil(
                     [&] {
                         if (pinDots() == pin.size()) {
                             least = qMin(least, dots->x());
                             most = qMax(most, dots->x());
                         }
                         return pinDots() == 0 && pinKey(QStringLiteral("pinKey1"))->isEnabled();
                     },
                     5000),
                 "the PIN lock keeps the wrong PIN");
        QVERIFY2(most - least >= 30, qPrintable(QStringLiteral("the dots moved by %1 only").arg(most - least)));
        QVERIFY(pinLockShown());
        QVERIFY(m_gui.windowShowsText(QStringLiteral("Enter your PIN code")));
        QCOMPARE(theme->getCur_user(), QStringLiteral("0"));
        QCOMPARE(pinKey(QStringLiteral("pinKeyLeft"))->property("label").toString(), QStringLiteral("CANCEL"));
        QVERIFY(m_gui.clickItem(pinKey(QStringLiteral("pinKeyLeft"))));
        QVERIFY2(JourneyDriver::waitUntil([this] { return !pinLockShown(); }), "CANCEL does not close the PIN lock");
        QCOMPARE(theme->getCur_user(), QStringLiteral("0"));
    } else {
        const QString key = storedKeyOf(user);
        QVERIFY(!key.isEmpty());
        QVERIFY2(JourneyDriver::waitUntil([&] { return theme->getCur_user() == key && !pinLockShown(); }),
                 qPrintable(QStringLiteral("the PIN logs in \"%1\", not %2").arg(theme->getCur_user(), key)));
        QCOMPARE(theme->getCur_perm(), perm);
        // The Login entry names the user and offers the logout.
        QTRY_VERIFY_WITH_TIMEOUT(mainShows(user), TestTime::scaled(5000));
        QCOMPARE(m_gui.entryData(page, m_gui.entryRow(page, user), PrefModel::ROLE_SUBTITLE).toString(),
                 QStringLiteral("Perform logout"));
    }

    for (const QString &title : shown)
        QVERIFY2(mainShows(title), qPrintable(QStringLiteral("no \"%1\" among %2").arg(title, m_gui.rowTitles())));
    for (const QString &title : hidden)
        QVERIFY2(!mainShows(title), qPrintable(QStringLiteral("\"%1\" among %2").arg(title, m_gui.rowTitles())));
    if (!configuration.isEmpty()) {
        QVERIFY2(m_gui.openEntry(QStringLiteral("Configuration"), &why), qPrintable(why));
        QCOMPARE(m_gui.rowTitles(), configuration.join(QStringLiteral(", ")));
        QVERIFY(m_gui.goBack());
    }

    if (!user.isEmpty()) {
        // The entry logs the user out again.
        QVERIFY(m_gui.clickEntry(user));
        QTRY_COMPARE_WITH_TIMEOUT(theme->getCur_user(), QStringLiteral("0"), TestTime::scaled(5000));
        QTRY_VERIFY_WITH_TIMEOUT(mainShows(LoginTitle), TestTime::scaled(5000));
    }
    expectNoSecretsLogged();
}

// The users, their bits and PINs as the first start left them.
void JourneyUsers::usersAfterRestart()
{
    QVERIFY(openUsersList());
    expectUsers(FinalUsers);
    expectStoredUser(QStringLiteral("Anna"), 1 | 2 | 32, AnnaPin);
    expectStoredUser(QStringLiteral("Berta"), 1 | 2 | 4, BertaPin);
    expectStoredUser(QStringLiteral("Administrator"), -1, AdminPin);
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyUsers>(
        argc, argv,
        {{QStringLiteral("first start"), JourneyRun::FirstHome,
          {"addUsers", "editUser", "deleteUser", "pinLogin"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"usersAfterRestart", "pinLogin"}}});
}

#include "tst_journey_users.moc"
