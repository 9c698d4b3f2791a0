// Users and the PIN lock on a first start: users added with their PINs and
// permissions on the users pages (one saved from its permissions page), one
// renamed and given a new PIN, one given another permission, the
// administrator given a PIN, a bit granted in the permission matrix of all
// users, one deleted; saves the user page refuses say why and store
// nothing. After each step the users list and the database file on disk
// show it. Then the configuration mode is left and the PIN lock of the
// settings' Login entry logs each user in with the menus that user may see,
// while a wrong PIN logs nobody in. After a restart on the same folder the
// users are still there and the lock takes the same PINs.
#include "AppCore.h"
#include "GuiMessages.h"
#include "Info.h"
#include "JourneyCase.h"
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

// The first item below `root` that shows the text.
QQuickItem *itemShowing(QQuickItem *root, const QString &text)
{
    if (!root)
        return nullptr;
    for (QQuickItem *child : root->childItems()) {
        if (child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = itemShowing(child, text))
            return found;
    }
    return nullptr;
}

} // namespace

class JourneyUsers : public JourneyCase
{
    Q_OBJECT

public:
    explicit JourneyUsers(AppCore *core)
        : JourneyCase(core)
    {
    }

private slots:
    void cleanup();
    void cleanupTestCase();

    void addUsers_data();
    void addUsers();
    void editUser_data();
    void editUser();
    void refusedUser_data();
    void refusedUser();
    void discardedUser();
    void permissionMatrix();
    void deleteUser();
    void pinLogin_data();
    void pinLogin();

    void usersAfterRestart();

private:
    // The first page of the settings, through the header's button.
    bool openSettings();
    // The users list through Configuration, User management and Users.
    QQuickItem *openUsersList();
    // The names the users list shows, in its order.
    QStringList listedUsers();
    int listedRow(const QString &name);
    // Slides a row of the users list open and clicks its "editButton" or
    // "deleteButton".
    bool clickRowButton(int row, const char *button);
    // Waits until the user page of that title is open.
    bool userPageOpen(const QString &title);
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
    // Types the PIN on the keypad or the keyboard and confirms it, after a
    // stray digit taken back.
    bool typePin(const QString &pin, bool keyboard, QString *why);
    void expectNoSecretsLogged();

};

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

bool JourneyUsers::openSettings()
{
    // The settings button is not taken while the panel still slides out.
    JourneyDriver::waitUntil([this] { return m_gui.prefsShown() || !m_gui.prefWindow()->isVisible(); }, 5000);
    return m_gui.openPrefs() && m_gui.backToFirstPage();
}

QQuickItem *JourneyUsers::openUsersList()
{
    if (!openSettings()) {
        qWarning("the settings do not open");
        return nullptr;
    }
    for (const QString &entry : {QStringLiteral("Configuration"), QStringLiteral("User management"), UsersPage}) {
        QString why;
        if (!m_gui.openEntry(entry, &why)) {
            qWarning("%s", qPrintable(why));
            return nullptr;
        }
    }
    if (m_gui.navTitle() != UsersPage) {
        qWarning("the users list is not shown");
        return nullptr;
    }
    return m_gui.currentPage();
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
        || !JourneyDriver::waitUntil([&] { return target->isVisible() && cell->x() < -cell->width() / 5; }, 2000)
        || !m_gui.waitTileStill(target))
        return false;
    return m_gui.clickItem(target);
}

bool JourneyUsers::userPageOpen(const QString &title)
{
    return JourneyDriver::waitUntil([&] { return m_gui.prefsShown() && m_gui.navTitle() == title; })
        && m_gui.waitForStackIdle();
}

bool JourneyUsers::backOnUsersList()
{
    return JourneyDriver::waitUntil(
               [this] { return m_gui.prefsShown() && m_gui.navTitle() == UsersPage && m_gui.depth() == 4; }, 10000)
        && m_gui.waitForStackIdle();
}

void JourneyUsers::expectUsers(const QStringList &names)
{
    QTRY_COMPARE_WITH_TIMEOUT(listedUsers(), names, 10000);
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
    QVERIFY2(userPageOpen(QStringLiteral("New user")), "the add button opens no new user");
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
    // Empty: left as it is.
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("newPin");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<int>("perm");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QStringList>("listed");

    QTest::newRow("an ordinary user's name and PIN")
        << "Bruno" << "Berta" << BertaPin << QStringList{} << (1 | 2 | 4) << BertaPin
        << QStringList{"Administrator", "User", "Anna", "Berta", "Carla"};
    // Empty PIN fields keep the PIN.
    QTest::newRow("an ordinary user's permissions")
        << "Anna" << "" << "" << QStringList{"Presence simulation"} << (1 | 2 | 16 | 32) << AnnaPin
        << QStringList{"Administrator", "User", "Anna", "Berta", "Carla"};
    // The administrator keeps its name and every bit.
    QTest::newRow("the administrator's PIN")
        << "Administrator" << "" << AdminPin << QStringList{} << -1 << AdminPin
        << QStringList{"Administrator", "User", "Anna", "Berta", "Carla"};
}

void JourneyUsers::editUser()
{
    QFETCH(QString, user);
    QFETCH(QString, newName);
    QFETCH(QString, newPin);
    QFETCH(QStringList, switches);
    QFETCH(int, perm);
    QFETCH(QString, pin);
    QFETCH(QStringList, listed);

    const QString key = storedKeyOf(user);
    QVERIFY(!key.isEmpty());
    QVERIFY(openUsersList());
    const int row = listedRow(user);
    QVERIFY2(row >= 0, qPrintable(listedUsers().join(QStringLiteral(", "))));
    QVERIFY2(clickRowButton(row, "editButton"), "the row's edit button cannot be clicked");
    QVERIFY2(userPageOpen(user), "the edit button opens no user page");
    if (!newName.isEmpty())
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), newName));
    if (!newPin.isEmpty()) {
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("PIN code"), newPin));
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Repeat PIN code"), newPin));
    }
    if (!switches.isEmpty()) {
        QString why;
        QVERIFY2(m_gui.openEntry(QStringLiteral("Permissions"), &why), qPrintable(why));
        for (const QString &title : switches)
            QVERIFY2(m_gui.toggleEntrySwitch(title, &why), qPrintable(why));
        QVERIFY(m_gui.goBack());
    }
    QVERIFY(m_gui.clickSave());
    QVERIFY2(backOnUsersList(), "the user wizard does not lead back to the users list after its save");

    expectUsers(listed);
    const QString name = newName.isEmpty() ? user : newName;
    QVERIFY(StoredProject::waitFor([&] {
        const QJsonObject stored = storedUsers().value(key).toObject();
        return stored.value(QStringLiteral("pin")).toString() == storedPin(pin)
            && stored.value(QStringLiteral("perm")).toInt() == perm;
    }));
    // The same user, under its key.
    QCOMPARE(storedKeyOf(name), key);
    expectStoredUser(name, perm, pin);
}

void JourneyUsers::refusedUser_data()
{
    // The user edited; empty for a new one.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<QString>("repeat");
    // The message box: title / text.
    QTest::addColumn<QString>("message");

    QTest::newRow("no name") << "" << "" << "1112223" << "1112223"
                             << "Name required! / Please configure a valid name";
    QTest::newRow("a name in use") << "" << "Anna" << "1112223" << "1112223"
                                   << "Name already in use! / Please enter another name";
    QTest::newRow("PINs that differ") << "" << "Dora" << "1112223" << "1112224"
                                      << "PIN codes not matching! / Please enter identical PIN codes";
    QTest::newRow("another user's PIN") << "" << "Dora" << AnnaPin << AnnaPin
                                        << "PIN already in use! / Please enter another PIN code";
    QTest::newRow("no PIN") << "" << "Dora" << "" << ""
                            << "PIN code required! / Please configure a valid PIN code";
    QTest::newRow("the administrator's PIN too short")
        << "Administrator" << "" << "2468" << "2468"
        << "Invalid PIN code / Please enter a valid PIN code with 5 to 8 digits";
}

// A save the user page refuses says why, keeps the page open with what was
// typed and stores nothing.
void JourneyUsers::refusedUser()
{
    QFETCH(QString, user);
    QFETCH(QString, name);
    QFETCH(QString, pin);
    QFETCH(QString, repeat);
    QFETCH(QString, message);

    const QJsonObject before = storedUsers();
    QQuickItem *list = openUsersList();
    QVERIFY(list);
    const QString title = user.isEmpty() ? QStringLiteral("New user") : user;
    if (user.isEmpty()) {
        QVERIFY(m_gui.clickItem(list->property("btnAdd").value<QQuickItem *>()));
    } else {
        const int row = listedRow(user);
        QVERIFY(row >= 0);
        QVERIFY(clickRowButton(row, "editButton"));
    }
    QVERIFY2(userPageOpen(title), "no user page opens");
    QQuickItem *page = m_gui.currentPage();
    if (!name.isEmpty())
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), name));
    if (!pin.isEmpty())
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("PIN code"), pin));
    if (!repeat.isEmpty())
        QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Repeat PIN code"), repeat));
    QVERIFY(m_gui.clickSave());
    QVERIFY2(JourneyDriver::waitUntil([this] { return m_gui.openBox() != nullptr; }, 5000),
             "the refused save says nothing");
    QCOMPARE(m_gui.boxText(m_gui.openBox()), message);
    QVERIFY(m_gui.answerBox("btnOk"));
    QCOMPARE(m_gui.currentPage(), page);
    QVERIFY(m_gui.prefsShown());
    if (!name.isEmpty()) {
        QQuickItem *field = m_gui.cellOf(QStringLiteral("Name"))->property("inputField").value<QQuickItem *>();
        QCOMPARE(field->property("text").toString(), name);
    }
    // Nothing reached the file after its quiet time either.
    QVERIFY(JourneyDriver::waitProjectWritten());
    QCOMPARE(storedUsers(), before);
}

// A new user left with the back button is gone: the users list comes back
// as it was and nothing is stored. Until then the user page keeps the bits
// switched on its permissions page.
void JourneyUsers::discardedUser()
{
    const QJsonObject before = storedUsers();
    QQuickItem *list = openUsersList();
    QVERIFY(list);
    const QStringList listed = listedUsers();
    QVERIFY(m_gui.clickItem(list->property("btnAdd").value<QQuickItem *>()));
    QVERIFY(userPageOpen(QStringLiteral("New user")));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Name"), QStringLiteral("Emil")));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("PIN code"), QStringLiteral("3141592")));
    QVERIFY(m_gui.typeIntoEntry(QStringLiteral("Repeat PIN code"), QStringLiteral("3141592")));
    const QString sequences = QStringLiteral("Sequences");
    QString why;
    QVERIFY2(m_gui.openEntry(QStringLiteral("Permissions"), &why), qPrintable(why));
    QVERIFY2(m_gui.toggleEntrySwitch(sequences, &why), qPrintable(why));
    QVERIFY(m_gui.goBack());
    QVERIFY2(m_gui.openEntry(QStringLiteral("Permissions"), &why), qPrintable(why));
    QQuickItem *matrix = m_gui.currentPage();
    QVERIFY(m_gui.entryData(matrix, m_gui.entryRow(matrix, sequences), PrefModel::ROLE_SWITCH_CHECKED).toBool());
    QVERIFY(m_gui.goBack());
    // On the wizard's first page the back button closes it.
    QVERIFY(m_gui.goBack());
    QVERIFY2(backOnUsersList(), "the settings do not come back to the users list");
    QCOMPARE(listedUsers(), listed);
    QVERIFY(JourneyDriver::waitProjectWritten());
    QCOMPARE(storedUsers(), before);
}

// The permission matrix of all users: a tag clicked shows the bit granted,
// and its save stores it for that user alone.
void JourneyUsers::permissionMatrix()
{
    const QJsonObject before = storedUsers();
    const QString anna = storedKeyOf(QStringLiteral("Anna"));
    QVERIFY(!anna.isEmpty());
    QVERIFY(openUsersList());
    QVERIFY(m_gui.goBack());
    QVERIFY(m_gui.clickEntry(QStringLiteral("Permission matrix")));
    QVERIFY2(JourneyDriver::waitUntil([this] {
                 return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("Permission matrix");
             }) && m_gui.waitForStackIdle(),
             "the entry opens no permission matrix");
    QQuickItem *matrix = m_gui.currentPage();
    // No row for the administration, no tag for the administrator.
    QCOMPARE(m_gui.rowTitles(),
             QStringLiteral("View, Control, Schedules, Sequences, Presence simulation, User preferences"));
    QVERIFY(!m_gui.pageShowsText(matrix, QStringLiteral("ADMINISTRATOR")));
    QQuickItem *sequences = m_gui.entryCell(matrix, m_gui.entryRow(matrix, QStringLiteral("Sequences")));
    QQuickItem *tag = itemShowing(sequences, QStringLiteral("ANNA"));
    QVERIFY2(tag && tag->parentItem(), "the row shows no tag of Anna");
    Theme *theme = Theme::getInstance();
    const auto colour = [&] { return tag->parentItem()->property("color").value<QColor>(); };
    QCOMPARE(colour(), theme->getColorPrefUserPermTagBkgDenied());
    QVERIFY(m_gui.clickItem(tag));
    QTRY_COMPARE_WITH_TIMEOUT(colour(), theme->getColorPrefUserPermTagBkgGranted(), 2000);
    QVERIFY(m_gui.clickSave());
    QVERIFY2(JourneyDriver::waitUntil([this] {
                 return m_gui.prefsShown() && m_gui.navTitle() == QLatin1String("User management");
             }, 10000),
             "the permission matrix does not close with its save");
    QVERIFY(StoredProject::waitFor([&] {
        return storedUsers().value(anna).toObject().value(QStringLiteral("perm")).toInt() == (1 | 2 | 8 | 16 | 32);
    }));
    QJsonObject expected = before;
    QJsonObject annaRecord = expected.value(anna).toObject();
    annaRecord.insert(QStringLiteral("perm"), 1 | 2 | 8 | 16 | 32);
    expected.insert(anna, annaRecord);
    QCOMPARE(storedUsers(), expected);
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
    if (!openSettings()) {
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

bool JourneyUsers::typePin(const QString &pin, bool keyboard, QString *why)
{
    const auto fail = [why](const QString &text) {
        *why = text;
        return false;
    };
    const auto type = [&](QChar digit) {
        if (keyboard)
            return m_gui.pressKey(Qt::Key_0 + digit.digitValue());
        QQuickItem *key = pinKey(QStringLiteral("pinKey") + digit);
        return key && key->isEnabled() && m_gui.clickItem(key);
    };
    QQuickItem *left = pinKey(QStringLiteral("pinKeyLeft"));
    if (!left || left->property("label").toString() != QLatin1String("CANCEL"))
        return fail(QStringLiteral("the PIN lock offers no CANCEL"));
    // A digit too many is taken back with DELETE.
    if (!type(QLatin1Char('9')) || pinDots() != 1)
        return fail(QStringLiteral("a digit typed shows no dot"));
    if (left->property("label").toString() != QLatin1String("DELETE") || !m_gui.clickItem(left) || pinDots() != 0)
        return fail(QStringLiteral("DELETE does not take the digit back"));
    for (const QChar digit : pin) {
        if (!type(digit))
            return fail(QStringLiteral("the PIN lock's key %1 cannot be used").arg(digit));
    }
    // One dot per digit, the digits themselves never shown.
    if (pinDots() != pin.size())
        return fail(QStringLiteral("the PIN lock shows %1 dots for %2 digits").arg(pinDots()).arg(pin.size()));
    if (m_gui.windowShowsText(pin))
        return fail(QStringLiteral("the PIN lock shows the PIN"));
    if (keyboard ? !m_gui.pressKey(Qt::Key_Return) : !m_gui.clickItem(pinKey(QStringLiteral("pinKeyOk"))))
        return fail(QStringLiteral("the PIN lock's OK cannot be used"));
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
    // Typed on the keyboard rather than clicked on the keypad.
    QTest::addColumn<bool>("keyboard");

    QTest::newRow("a user with user preferences")
        << AnnaPin << "Anna" << (1 | 2 | 8 | 16 | 32) << QStringList{"Configuration", "Local App preferences"}
        << QStringList{} << QStringList{"Resources"} << false;
    QTest::newRow("a user with schedules")
        << BertaPin << "Berta" << (1 | 2 | 4) << QStringList{"Configuration"} << QStringList{"Local App preferences"}
        << QStringList{"Resources"} << true;
    QTest::newRow("the administrator")
        << AdminPin << "Administrator" << -1 << QStringList{"Configuration", "Local App preferences"} << QStringList{}
        << QStringList{"Resources", "Drivers", "Export"} << false;
    QTest::newRow("a wrong PIN") << WrongPin << "" << 0 << QStringList{}
                                 << QStringList{"Configuration", "Local App preferences"} << QStringList{} << true;
    QTest::newRow("a renamed user's old PIN") << BrunoPin << "" << 0 << QStringList{}
                                              << QStringList{"Configuration", "Local App preferences"} << QStringList{}
                                              << false;
    QTest::newRow("a deleted user's PIN") << CarlaPin << "" << 0 << QStringList{}
                                          << QStringList{"Configuration", "Local App preferences"} << QStringList{}
                                          << false;
}

void JourneyUsers::pinLogin()
{
    QFETCH(QString, pin);
    QFETCH(QString, user);
    QFETCH(int, perm);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, configuration);
    QFETCH(bool, keyboard);

    Theme *theme = Theme::getInstance();
    QString why;
    QVERIFY2(leaveConfigurationMode(&why), qPrintable(why));
    // Nobody logged in: the default user's bits.
    const QJsonObject defaultUser = storedUsers().value(QStringLiteral("0")).toObject();
    QCOMPARE(theme->getCur_perm(), defaultUser.value(QStringLiteral("perm")).toInt());
    QQuickItem *page = m_gui.currentPage();
    QVERIFY(mainShows(LoginTitle));
    QCOMPARE(m_gui.entryData(page, m_gui.entryRow(page, LoginTitle), PrefModel::ROLE_SUBTITLE).toString(),
             QStringLiteral("Login with your PIN code"));

    QVERIFY(m_gui.clickEntry(LoginTitle));
    QVERIFY2(JourneyDriver::waitUntil([this] { return pinLockShown() && qFuzzyCompare(pinLock()->opacity(), 1.0); }),
             "the Login entry opens no PIN lock");
    QVERIFY(m_gui.windowShowsText(QStringLiteral("Enter your PIN code")));
    QVERIFY2(typePin(pin, keyboard, &why), qPrintable(why));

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
        QTRY_VERIFY_WITH_TIMEOUT(mainShows(user), 5000);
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
        QTRY_COMPARE_WITH_TIMEOUT(theme->getCur_user(), QStringLiteral("0"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(mainShows(LoginTitle), 5000);
    }
    expectNoSecretsLogged();
}

// The users, their bits and PINs as the first start left them.
void JourneyUsers::usersAfterRestart()
{
    QVERIFY(openUsersList());
    expectUsers(FinalUsers);
    expectStoredUser(QStringLiteral("Anna"), 1 | 2 | 8 | 16 | 32, AnnaPin);
    expectStoredUser(QStringLiteral("Berta"), 1 | 2 | 4, BertaPin);
    expectStoredUser(QStringLiteral("Administrator"), -1, AdminPin);
}

int main(int argc, char **argv)
{
    return JourneyRun::run<JourneyUsers>(
        argc, argv,
        {{QStringLiteral("first start"), JourneyRun::FirstHome,
          {"addUsers", "editUser", "refusedUser", "discardedUser", "permissionMatrix", "deleteUser", "pinLogin"}},
         {QStringLiteral("restart"), JourneyRun::FirstHome, {"usersAfterRestart", "pinLogin"}}});
}

#include "tst_journey_users.moc"
