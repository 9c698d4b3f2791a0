// The user store and its model against a real panel database: NetMan runs
// an offline local project on its network thread, the store lives here.

#include "DbMan.h"
#include "Info.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "Theme.h"
#include "UserModel.h"
#include "UserStore.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_users_t.h"
#include "persistent/objects/ps_object_user_t.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml>

#include <memory>

using database::persistent::dbs::ps_users_t;
using database::persistent::objects::ps_object_user_t;
using database::persistent::objects::ps_users_map;

namespace {

// Used only for the client settings; the offline projects run without it.
const QString Installation = QStringLiteral("1234");

// The table belongs to the database, so callers must not delete it, and the pointer is of no use
// after shutdown().
ps_users_t *usersOf(database::database_t *db)
{
    return db->getPersistent()->getData()->getUsers();
}

// Heap record: request_set_user releases what it sends.
ps_object_user_t *newUser(const QString &name, int perm, const QString &pin = QString())
{
    auto *user = new ps_object_user_t();
    user->setName(name);
    user->setPerm(perm);
    // Without a PIN the field stays empty and no hash of an empty text is stored. pinChecks()
    // relies on this for its users without a PIN.
    user->setPin(pin.isEmpty() ? QString() : DbMan::createStringHash(pin));
    return user;
}

QJsonObject userJson(const QString &name, int perm, const QString &pin = QString())
{
    // toJson() returns a value of its own, so the record can be freed here and does not pass to a
    // store.
    std::unique_ptr<ps_object_user_t> user(newUser(name, perm, pin));
    return user->toJson();
}

int lastInt(const QSignalSpy &spy)
{
    // -100 stands for "no signal yet". It has to stay below the status initialize() waits for, or
    // the wait would end at once.
    return spy.isEmpty() ? -100 : spy.last().first().toInt();
}

} // namespace

// QTest runs the slots in the order of declaration and feeds each slot that has a _data partner
// row by row. Broker and harness live for the whole run, while a project lives for one test or
// data row: initialize() opens it and cleanup() shuts it down.
class tst_user_store : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void withoutDatabase();
    void requestsComeBackAsRows();
    void wholeTableAndRelink();
    void modelRoles();
    void binaryPermission_data();
    void binaryPermission();
    void namesAndPinLookups();
    void pinChecks_data();
    void pinChecks();
    void permissionsOffered();
    void permissionForced_data();
    void permissionForced();
    void currentUserFollowsTable();
    void copiesAndSetUsers();
    void clientOfflineSendsNothing();
    void dbmanRelinksUserStore();

private:
    // Opens the project folder index below m_root. Returns true only if the network manager ends
    // at exactly the initialized status within ten seconds.
    bool initialize(const QString &index, int mode = NetMan::NET_MAN_MODE_OFFLINE);
    // Puts the users table as a whole and waits for the store to rebuild.
    bool putTable(UserStore &store, const QJsonObject &table);
    void shutdown();

    // Declared before the harness, so it is destroyed after it. cleanupTestCase() keeps to the
    // same order.
    std::unique_ptr<MosquittoBroker> m_broker;
    std::unique_ptr<NetManHarness> m_harness;
    // One temporary folder for all projects of the run. Each test uses its own index below it, so
    // no stored users leak from one test into the next.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

void tst_user_store::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    // The folder must be set before initLogFile() opens the log in it.
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QVERIFY(m_root.isValid());
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    // The broker has to run before a project is opened, because initialize() passes its host on in
    // every mode.
    QVERIFY2(m_broker->start(&error), qPrintable(error));
    m_harness = std::make_unique<NetManHarness>();
}

void tst_user_store::cleanupTestCase()
{
    // The harness goes first, so nothing that may still use the broker is left when the broker is
    // destroyed.
    m_harness.reset();
    m_broker.reset();
}

void tst_user_store::cleanup()
{
    // Runs after failed tests and after those that never opened a project, so the shutdown must
    // also work with nothing open.
    shutdown();
}

bool tst_user_store::initialize(const QString &index, int mode)
{
    if (mode == NetMan::NET_MAN_MODE_CLIENT) {
        QJsonObject settings = m_broker->settings(false, true, Installation);
        // value() returns a copy of the nested object. The changed copy must be inserted again
        // below, or autoconnect would be lost.
        QJsonObject global = settings.value(QStringLiteral("global")).toObject();
        global.insert(QStringLiteral("autoconnect"), true);
        settings.insert(QStringLiteral("global"), global);
        // The settings must be on disk before net_initialize is sent, since only the folder and
        // the index are handed over.
        if (!NetManHarness::writeSettings(m_root.path() + QLatin1Char('/') + index, settings))
            return false;
    }
    // The spy is made before the signal is sent, so no status is missed, however fast the network
    // thread answers.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(mode, false, index, m_root.path(), false, m_broker->host(), true, QString());
    // The wait ends at any status from initialized upwards, so that a higher one need not run into
    // the timeout. The second comparison then accepts the initialized status alone.
    return QTest::qWaitFor([&] { return lastInt(status) >= NetMan::NET_MAN_STATUS_INITIALIZED; }, 10000)
        && lastInt(status) == NetMan::NET_MAN_STATUS_INITIALIZED;
}

bool tst_user_store::putTable(UserStore &store, const QJsonObject &table)
{
    // The rebuild is seen through the model's reset signal. A table that leads only to single row
    // updates makes this function return false.
    QSignalSpy reset(store.getModel(), &QAbstractItemModel::modelReset);
    // The request goes straight to the database and not through the store, as a change from
    // elsewhere would.
    m_harness->netman()->database->getPersistent()->request({QStringLiteral("users"), QStringLiteral("objects_list")},
                                                            table);
    const bool done = reset.wait(TestTime::scaled(2000));
    // The result is already taken, and settling happens also after a timeout, so late signals do
    // not reach spies the caller makes next.
    m_harness->settle();
    return done;
}

void tst_user_store::shutdown()
{
    emit m_harness->net_shutdown();
    // The shutdown is only asked for by the signal. Settling here lets it finish before the next
    // test starts.
    m_harness->settle();
}

// No panel: the two special rows only, nothing found, nothing sent.
void tst_user_store::withoutDatabase()
{
    // Tests before this one must have shut down their project, or the store would link itself to a
    // database here.
    QVERIFY(!m_harness->netman()->database);
    UserStore store;
    UserModel *model = store.getModel();
    QCOMPARE(model->getKeyList(), QStringList({QStringLiteral("99"), QStringLiteral("0")}));
    // The special rows exist without records: the key role answers, but the name role gives an
    // invalid value.
    QVERIFY(!model->index(0).data(UserModel::ROLE_NAME).isValid());
    QCOMPARE(model->index(1).data(UserModel::ROLE_KEY).toString(), QStringLiteral("0"));
    QCOMPARE(model->getCopyByKey(QStringLiteral("99")), nullptr);
    QCOMPARE(store.getLocalizedUserName(QStringLiteral("5")), QStringLiteral("Unknown user"));
    QVERIFY(store.isUserNameFree(QStringLiteral("Anna")));
    QVERIFY(store.isPinFree(DbMan::createStringHash(QStringLiteral("1234"))));
    QCOMPARE(store.getUserKeyByHash(DbMan::createStringHash(QStringLiteral("1234"))), QString());
    QVERIFY(store.getUsersCopy().isEmpty());
    QVERIFY(store.getDefaultPermissions().isEmpty());
    QCOMPARE(store.getUsersCount(), 2);
    // With no ordinary user the lowest key is free. "0" belongs to a special row and is not handed
    // out.
    QCOMPARE(model->getNextKey(), QStringLiteral("1"));

    // Refused: the record stays the caller's.
    QPointer<ps_object_user_t> user = newUser(QStringLiteral("Anna"), 3);
    // The QPointer turns null when the record is deleted, so it shows whether the store released
    // it.
    store.request_set_user(QStringLiteral("1"), user);
    // A deleteLater() takes effect only when its event is handled. Sending these events now makes
    // a wrong release visible to the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(user);
    delete user;
}

// Add, change and delete leave as requests; the rows change only when the
// database's change comes back. New keys fill the gaps from 1.
void tst_user_store::requestsComeBackAsRows()
{
    QVERIFY(initialize(QStringLiteral("road")));
    UserStore store;
    UserModel *model = store.getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->getKeyList(), QStringList({QStringLiteral("99"), QStringLiteral("0")}));

    QSignalSpy added(model, &ListModel_t::addedKey);
    QSignalSpy updated(model, &ListModel_t::updatedKey);
    QSignalSpy removed(model, &ListModel_t::removedKey);
    // Counts the messages that leave, which is how the end of the test tells refused requests from
    // sent ones.
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);

    // No ordinary user: key 1.
    QPointer<ps_object_user_t> sent = newUser(QStringLiteral("Anna"), 3, QStringLiteral("1111"));
    store.request_add_user(sent);
    // Still the two special rows right after the call: the store must not add the row by itself
    // before the database reports it.
    QCOMPARE(model->count(), 2);
    QVERIFY(added.wait(TestTime::scaled(2000)));
    QCOMPARE(added.last().first().toString(), QStringLiteral("1"));
    // The store released the record it sent.
    QTRY_VERIFY(!sent);
    QCOMPARE(model->getKeyList(), QStringList({QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("1")}));
    QCOMPARE(model->index(2).data(UserModel::ROLE_NAME).toString(), QStringLiteral("Anna"));

    // Setting a key that is not in the table adds a user. This one leaves key 2 free on purpose.
    store.request_set_user(QStringLiteral("3"), newUser(QStringLiteral("Carl"), 1));
    QVERIFY(added.wait(TestTime::scaled(2000)));
    // Users 1 and 3: the new one gets 2, below the others.
    store.request_add_user(newUser(QStringLiteral("Bea"), 1));
    QVERIFY(added.wait(TestTime::scaled(2000)));
    QCOMPARE(added.last().first().toString(), QStringLiteral("2"));
    // Single additions are appended as they arrive, so "3" stands before "2". Only a rebuild of
    // the whole table sorts the rows.
    QCOMPARE(model->getKeyList(), QStringList({QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("1"),
                                               QStringLiteral("3"), QStringLiteral("2")}));
    // A null record is ignored. The number of published messages at the end shows that nothing was
    // sent for it.
    store.request_add_user(nullptr);

    // The key exists, so this must come back as an update of the same row and not as an addition.
    store.request_set_user(QStringLiteral("1"), newUser(QStringLiteral("Anne"), 7));
    QVERIFY(updated.wait(TestTime::scaled(2000)));
    QCOMPARE(model->index(2).data(UserModel::ROLE_NAME).toString(), QStringLiteral("Anne"));
    QCOMPARE(model->index(2).data(UserModel::ROLE_PERMISSION).toInt(), 7);

    store.request_remove_user(QStringLiteral("3"));
    QVERIFY(removed.wait(TestTime::scaled(2000)));
    // The row must be gone from the database too, and not only hidden in the model.
    QVERIFY(!usersOf(m_harness->netman()->database)->list(QStringLiteral("3")));
    QCOMPARE(model->getKeyList(), QStringList({QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("1"),
                                               QStringLiteral("2")}));
    // Keys 1 and 2 are taken, so the key of the deleted user is offered again.
    QCOMPARE(model->getNextKey(), QStringLiteral("3"));

    // Gives doubled signals time to arrive before the counts are compared.
    m_harness->settle();
    QCOMPARE(added.count(), 3);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(removed.count(), 1);
    // Three additions, one change and one delete make five messages.
    QCOMPARE(published.count(), 5);
    QCOMPARE(store.getUsersCount(), 2);
}

// A whole-table change rebuilds the rows; unlinked, the store hears nothing
// until it is linked again.
void tst_user_store::wholeTableAndRelink()
{
    QVERIFY(initialize(QStringLiteral("table")));
    UserStore store;
    // A second store on the same database. It shows that a change has really arrived while the
    // first store is unlinked.
    UserStore witness;
    QAbstractItemModelTester tester(store.getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A JSON object orders its keys as text, which gives 0, 1, 10, 2, 99. The model moves "99" and
    // "0" to the top and keeps the rest: 1, 10, 2.
    const QJsonObject table{{QStringLiteral("0"), userJson(QStringLiteral("Anon"), 1)},
                            {QStringLiteral("1"), userJson(QStringLiteral("Anna"), 3)},
                            {QStringLiteral("10"), userJson(QStringLiteral("Jon"), 3)},
                            {QStringLiteral("2"), userJson(QStringLiteral("Bea"), 3)},
                            {QStringLiteral("99"), userJson(QStringLiteral("Admin"), -1, QStringLiteral("50813"))}};
    QVERIFY(putTable(store, table));
    QCOMPARE(store.getModel()->getKeyList(), QStringList({QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("1"),
                                                          QStringLiteral("10"), QStringLiteral("2")}));
    // The table has five entries, and the two special users are not counted.
    QCOMPARE(store.getUsersCount(), 3);
    // The keys 1, 2 and 10 are taken. The first gap is 3, not the number after the highest key.
    QCOMPARE(store.getModel()->getNextKey(), QStringLiteral("3"));

    store.disconnectDatabase();
    QSignalSpy witnessAdded(witness.getModel(), &ListModel_t::addedKey);
    witness.request_set_user(QStringLiteral("5"), newUser(QStringLiteral("Eve"), 1));
    QVERIFY(witnessAdded.wait(TestTime::scaled(2000)));
    m_harness->settle();
    // Still five rows although the table now has six users. The witness has proved that the sixth
    // arrived.
    QCOMPARE(store.getModel()->count(), 5);

    QSignalSpy reset(store.getModel(), &QAbstractItemModel::modelReset);
    store.reconnectDatabase();
    // No wait comes before this check, so reconnectDatabase() has to rebuild the rows before it
    // returns.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(store.getModel()->count(), 6);

    // Linked twice, a change still arrives once.
    store.connectDatabase();
    QSignalSpy added(store.getModel(), &ListModel_t::addedKey);
    store.request_set_user(QStringLiteral("6"), newUser(QStringLiteral("Fay"), 1));
    QVERIFY(added.wait(TestTime::scaled(2000)));
    m_harness->settle();
    // The second link must not add a second connection, which would report user 6 twice.
    QCOMPARE(added.count(), 1);
}

// Roles, role names, the row order of the table's keys and the copies.
void tst_user_store::modelRoles()
{
    QVERIFY(initialize(QStringLiteral("roles")));
    UserStore store;
    UserModel *model = store.getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The numbers start at Qt::UserRole + 1, which is 257. QML reads the roles by name, so a
    // renamed role breaks its bindings.
    const QHash<int, QByteArray> expected{
        {257, "name"}, {258, "permission"}, {259, "bin_perm"}, {260, "pin"}, {261, "key"}};
    QCOMPARE(model->roleNames(), expected);

    // Only ordinary users: the special rows stay on top without records.
    QVERIFY(putTable(store, {{QStringLiteral("1"), userJson(QStringLiteral("Anna"), 37, QStringLiteral("4321"))},
                             {QStringLiteral("2"), userJson(QStringLiteral("Bea"), -1)}}));
    QCOMPARE(model->getKeyList(),
             QStringList({QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(model->index(0).data(UserModel::ROLE_KEY).toString(), QStringLiteral("99"));
    QVERIFY(!model->index(0).data(UserModel::ROLE_NAME).isValid());
    // No copy can be made for a special row without a record, nor for a key that is not in the
    // table.
    QCOMPARE(model->getCopyByKey(QStringLiteral("99")), nullptr);
    QCOMPARE(model->getCopyByKey(QStringLiteral("7")), nullptr);

    // Row 2 is the first ordinary user, below the two special rows.
    const QModelIndex anna = model->index(2);
    QCOMPARE(anna.data(UserModel::ROLE_NAME).toString(), QStringLiteral("Anna"));
    QCOMPARE(anna.data(UserModel::ROLE_PERMISSION).toInt(), 37);
    // 37 is 32 + 4 + 1, which is 100101 in binary.
    QCOMPARE(anna.data(UserModel::ROLE_PERMISSION_BINARY_STRING).toString(), QStringLiteral("100101"));
    // The model gives out the stored hash and not the typed PIN.
    QCOMPARE(anna.data(UserModel::ROLE_PIN).toString(), DbMan::createStringHash(QStringLiteral("4321")));
    QCOMPARE(anna.data(UserModel::ROLE_KEY).toString(), QStringLiteral("1"));
    // 262 is one past the last role, and like the display role it has to give an invalid value.
    QVERIFY(!anna.data(262).isValid());
    QVERIFY(!anna.data(Qt::DisplayRole).isValid());
    QCOMPARE(model->index(3).data(UserModel::ROLE_PERMISSION_BINARY_STRING).toString(), QString(64, QLatin1Char('1')));

    // With true the copy is marked as owned by C++, so the QML engine will not collect it and the
    // caller must free it.
    std::unique_ptr<ps_object_user_t> owned(model->getCopyByKey(QStringLiteral("1"), true));
    std::unique_ptr<ps_object_user_t> plain(model->getCopyByKey(QStringLiteral("1")));
    QVERIFY(owned && plain && owned.get() != plain.get());
    QVERIFY(!owned->parent());
    QCOMPARE(QQmlEngine::objectOwnership(owned.get()), QQmlEngine::CppOwnership);
    owned->setName(QStringLiteral("Changed"));
    // The name in the table is unchanged, which shows that the copy shares nothing with the
    // database's record.
    QCOMPARE(usersOf(m_harness->netman()->database)->list(QStringLiteral("1"))->getName(), QStringLiteral("Anna"));
    std::unique_ptr<ps_object_user_t> created(model->createObject(true));
    QVERIFY(created && !created->parent() && created->getName().isEmpty() && created->getPin().isEmpty());
    QCOMPARE(QQmlEngine::objectOwnership(created.get()), QQmlEngine::CppOwnership);
    delete model->createObject();

    // A new key from the panel goes last; removing it leaves the top alone.
    QSignalSpy added(model, &ListModel_t::addedKey);
    QSignalSpy removed(model, &ListModel_t::removedKey);
    const std::unique_ptr<ps_object_user_t> anon(newUser(QStringLiteral("Anon"), 1));
    // The table's own request is used here, without the store. The record is only lent and stays
    // with its unique_ptr.
    usersOf(m_harness->netman()->database)->requestSetUser(QStringLiteral("0"), anon.get());
    usersOf(m_harness->netman()->database)->requestSetUser(QStringLiteral("15"), created.get());
    QVERIFY(added.wait(TestTime::scaled(2000)));
    // "0" has a row already, so "15" is the only addition to wait for, and it goes to the end.
    QCOMPARE(model->getKeyList().last(), QStringLiteral("15"));
    QCOMPARE(model->getKeyList().mid(0, 2), QStringList({QStringLiteral("99"), QStringLiteral("0")}));
    // A special user leaving the table keeps its row.
    usersOf(m_harness->netman()->database)->requestSetUser(QStringLiteral("0"), nullptr);
    // A null record means delete, for the table as for the special user above.
    usersOf(m_harness->netman()->database)->requestSetUser(QStringLiteral("15"), nullptr);
    QVERIFY(removed.wait(TestTime::scaled(2000)));
    m_harness->settle();
    // Only "15" was removed as a row. The delete of "0" must not be reported by the model.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model->getKeyList(),
             QStringList({QStringLiteral("99"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
}

void tst_user_store::binaryPermission_data()
{
    QTest::addColumn<int>("perm");
    QTest::addColumn<QString>("text");
    // Zero gives a single digit, and shorter numbers are not padded with zeros.
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("37") << 37 << "100101";
    // 32768 is 2 to the power of 15, so a one is followed by fifteen zeros.
    QTest::newRow("admin") << 32768 << "1000000000000000";
    // A negative permission is written as a 64-bit number, so -1 gives 64 ones although the
    // argument is an int.
    QTest::newRow("every bit") << -1 << QString(64, QLatin1Char('1'));
    // -2 has every bit but the lowest, so 63 ones and a zero.
    QTest::newRow("-2") << -2 << QString(63, QLatin1Char('1')) + QLatin1Char('0');
}

void tst_user_store::binaryPermission()
{
    QFETCH(int, perm);
    QFETCH(QString, text);
    QCOMPARE(UserModel::binaryPermission(perm), text);
}

// Texts of users, names and PIN hashes found in the model's order.
void tst_user_store::namesAndPinLookups()
{
    QVERIFY(initialize(QStringLiteral("lookups")));
    UserStore store;
    // The names of "0" and "99" differ from the texts expected below, which shows that special
    // users get fixed texts. "10" and "2" share a PIN for the lookup by order.
    QVERIFY(putTable(store, {{QStringLiteral("0"), userJson(QStringLiteral("Anon"), 1)},
                             {QStringLiteral("1"), userJson(QStringLiteral("Anna"), 3, QStringLiteral("2222"))},
                             {QStringLiteral("10"), userJson(QStringLiteral("Jon"), 3, QStringLiteral("1111"))},
                             {QStringLiteral("2"), userJson(QStringLiteral("Bea"), 3, QStringLiteral("1111"))},
                             {QStringLiteral("99"), userJson(QStringLiteral("Root"), -1, QStringLiteral("9999"))}}));

    QCOMPARE(store.getLocalizedUserName(QStringLiteral("99")), QStringLiteral("Administrator"));
    QCOMPARE(store.getLocalizedUserName(QStringLiteral("0")), QStringLiteral("User"));
    QCOMPARE(store.getLocalizedUserName(QStringLiteral("1")), QStringLiteral("Anna"));
    QCOMPARE(store.getLocalizedUserName(QStringLiteral("3")), QStringLiteral("Unknown user"));
    QCOMPARE(store.getLocalizedUserDescription(QStringLiteral("99")), QStringLiteral("System user with full permissions"));
    QCOMPARE(store.getLocalizedUserDescription(QStringLiteral("0")),
             QStringLiteral("Default user, active when no user logged in"));
    // Ordinary users have no description, so the text is empty and not a placeholder.
    QCOMPARE(store.getLocalizedUserDescription(QStringLiteral("1")), QString());
    QCOMPARE(store.getDefaultName(), QStringLiteral("New user"));

    QVERIFY(!store.isUserNameFree(QStringLiteral("Anna")));
    // Names are compared with their case, so "anna" is free beside "Anna".
    QVERIFY(store.isUserNameFree(QStringLiteral("anna")));
    // Both inputs must be equal to the letter. Letters are accepted, as this pair shows.
    QVERIFY(store.validatePinInput(QStringLiteral("12ab"), QStringLiteral("12ab")));
    QVERIFY(!store.validatePinInput(QStringLiteral("12ab"), QStringLiteral("12AB")));
    QVERIFY(!store.isPinFree(DbMan::createStringHash(QStringLiteral("2222"))));
    QVERIFY(store.isPinFree(DbMan::createStringHash(QStringLiteral("3333"))));
    // Two users share a PIN: the first in the model's order ("10" before "2").
    QCOMPARE(store.getUserKeyByHash(DbMan::createStringHash(QStringLiteral("1111"))), QStringLiteral("10"));
    QCOMPARE(store.getUserKeyByPin(QStringLiteral("1111")), QStringLiteral("10"));
    // "99" comes first of all.
    QCOMPARE(store.getUserKeyByPin(QStringLiteral("9999")), QStringLiteral("99"));
    QCOMPARE(store.getUsersCount(), 3);
    // Maps each key of the table to its permission, the special users included, where
    // getUsersCount() leaves them out.
    QCOMPARE(store.getDefaultPermissions(),
             QVariantMap({{QStringLiteral("0"), 1}, {QStringLiteral("1"), 3}, {QStringLiteral("10"), 3},
                          {QStringLiteral("2"), 3}, {QStringLiteral("99"), -1}}));

    QSignalSpy master(&store, &UserStore::masterloginChanged);
    store.setMasterlogin(true);
    // Setting the value it already has must not send the signal again.
    store.setMasterlogin(true);
    QCOMPARE(master.count(), 1);
    QVERIFY(!store.isPanelMasterPass(Info::getAdminDefaultPinCode()));
    QVERIFY(!store.isPanelMasterPass(QString()));
    // After the two refused codes the login reads false, and the count below shows that no further
    // change signal was sent for it.
    QVERIFY(!store.getMasterlogin());
    QCOMPARE(master.count(), 1);
}

void tst_user_store::pinChecks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("match");
    QTest::newRow("right PIN") << "4711" << "4711" << true;
    QTest::newRow("wrong PIN") << "4711" << "4712" << false;
    // Typing nothing must fail even though the user exists and has a PIN.
    QTest::newRow("empty PIN") << "4711" << "" << false;
    // The stored and the typed value are equal here, both empty. A plain comparison would let this
    // user in, so the empty case must be refused first.
    QTest::newRow("empty stored hash, empty PIN") << "" << "" << false;
    QTest::newRow("empty stored hash, some PIN") << "" << "4711" << false;
}

// A login needs a user with a PIN and that very PIN; no PIN logs in nobody.
void tst_user_store::pinChecks()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, match);

    // The data tag becomes part of the folder name, without spaces and commas: "wrong PIN" opens
    // "pin-wrong-PIN". Each data row so starts from its own project.
    QVERIFY(initialize(QStringLiteral("pin-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','))), NetMan::NET_MAN_MODE_OFFLINE));
    UserStore store;
    QVERIFY(putTable(store, {{QStringLiteral("0"), userJson(QStringLiteral("Anon"), 1)},
                             {QStringLiteral("4"), userJson(QStringLiteral("Dan"), 3, stored)}}));
    // A lookup that finds nobody returns an empty key, so the expected key follows from match.
    const QString key = match ? QStringLiteral("4") : QString();
    QCOMPARE(store.checkUserPin(QStringLiteral("4"), typed), match);
    QCOMPARE(store.getUserKeyByPin(typed), key);
    // An empty input is looked up as an empty hash. User "0" has no PIN either, so the lookup must
    // not take such users as a hit.
    const QString hash = typed.isEmpty() ? QString() : DbMan::createStringHash(typed);
    QCOMPARE(store.getUserKeyByHash(hash), key);
    // There is no user 8, so the check must fail for any input.
    QVERIFY(!store.checkUserPin(QStringLiteral("8"), typed));
}

void tst_user_store::permissionsOffered()
{
    // No project is open: the lists, filters and texts below do not depend on the users table.
    UserStore store;
    using L = QVariantList;
    QCOMPARE(store.getPermissionsEnums(true, 13), L({1, 2, 32}));
    QCOMPARE(store.getPermissionsEnums(true, 5), L({1, 2, 4, 8, 32}));
    QCOMPARE(store.getPermissionsEnums(true, 21), L({1, 2, 4, 8, 32}));
    QCOMPARE(store.getPermissionsEnums(true, 18), L({1, 32}));
    // Without a second argument all the permissions are offered. The first argument decides
    // whether 32768 is among them.
    QCOMPARE(store.getPermissionsEnums(true), L({1, 2, 4, 8, 16, 32, 32768}));
    QCOMPARE(store.getPermissionsEnums(false), L({1, 2, 4, 8, 16, 32}));
    QCOMPARE(store.getPermissionsEnums(true, 22), L({1, 2, 4, 8, 16, 32, 32768}));
    // For rooms the list is shorter: 4, 8 and 16 are left out.
    QCOMPARE(store.getRoomPermissionsEnums(false), L({1, 2, 32}));
    QCOMPARE(store.getRoomPermissionsEnums(true), L({1, 2, 32, 32768}));

    // The allowed values 1, 2 and 32 make the mask 35. So 63 becomes 35 and 7 becomes 3, while
    // "99" keeps -1 and is not masked.
    const QVariantMap map{{QStringLiteral("0"), 63}, {QStringLiteral("5"), 7}, {QStringLiteral("99"), -1}};
    QCOMPARE(store.filterPermissions(map, {1, 2, 32}),
             QVariantMap({{QStringLiteral("0"), 35}, {QStringLiteral("5"), 3}, {QStringLiteral("99"), -1}}));

    QCOMPARE(store.getLocalizedPermissionName(2), QStringLiteral("Control"));
    QCOMPARE(store.getLocalizedPermissionName(32768), QStringLiteral("Administration"));
    // 64 is no known permission. The name falls back to a fixed text and the description stays
    // empty.
    QCOMPARE(store.getLocalizedPermissionName(64), QStringLiteral("Unknown"));
    QCOMPARE(store.getLocalizedPermissionDescription(64), QString());
    // Room texts exist also for 16, which the room lists above do not offer.
    QCOMPARE(store.getLocalizedRoomPermissionName(16), QStringLiteral("Presence simulation"));
    QCOMPARE(store.getLocalizedPermissionDescription(2), QStringLiteral("Operate on elements"));
    // The same value 2 is described in other words for rooms than in the general list.
    QCOMPARE(store.getLocalizedRoomPermissionDescription(2), QStringLiteral("Operate central functions"));
    QCOMPARE(store.getLocalizedRoomPermissionDescription(1), QStringLiteral("View elements"));
}

void tst_user_store::permissionForced_data()
{
    QTest::addColumn<int>("permission");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("forced");
    // A permission is forced when another one in flags includes it, so the user cannot take it
    // away alone.
    QTest::newRow("view by control") << 1 << 2 << true;
    QTest::newRow("view by presence") << 1 << 16 << true;
    // A permission does not force itself: 1 is set in flags, but no other bit asks for it.
    QTest::newRow("view alone") << 1 << 1 << false;
    QTest::newRow("control by schedules") << 2 << 4 << true;
    // 16 brings view with it, as shown above, but not control.
    QTest::newRow("control by presence") << 2 << 16 << false;
    QTest::newRow("user pref by admin") << 32 << 32768 << true;
    // -1 sets every bit, and still nothing stands above 32768 to force it.
    QTest::newRow("admin by all") << 32768 << -1 << false;
    // Even 32768 does not force a value that is no known permission.
    QTest::newRow("unknown by admin") << 64 << 32768 << false;
    QTest::newRow("none by all") << 0 << -1 << false;
}

void tst_user_store::permissionForced()
{
    QFETCH(int, permission);
    QFETCH(int, flags);
    QFETCH(bool, forced);
    UserStore store;
    QCOMPARE(store.isPermissionForced(permission, flags), forced);
}

// The theme's permission follows the logged-in user's record, not others'.
void tst_user_store::currentUserFollowsTable()
{
    QVERIFY(initialize(QStringLiteral("current")));
    // The theme is one object for the whole run, so the test sets a known user and permission
    // first and puts them back at the end.
    Theme *theme = Theme::getInstance();
    QSignalSpy delayed(theme, &Theme_t::cur_permChangedDelayed);
    theme->setCurrentUserPermission(QStringLiteral("0"), 1);
    // The delayed signal of this first setting must be over before the spy is cleared, or it would
    // be counted for the table change below.
    QTRY_VERIFY(!delayed.isEmpty());
    delayed.clear();
    UserStore store;
    // Made after the first setting, so it counts only what the store causes.
    QSignalSpy perm(theme, &Theme_t::cur_permChanged);

    QVERIFY(putTable(store, {{QStringLiteral("0"), userJson(QStringLiteral("Anon"), 33)},
                             {QStringLiteral("1"), userJson(QStringLiteral("Anna"), 3)}}));
    QCOMPARE(theme->getCur_perm(), 33);
    // The permission goes from 1 to 33 with one signal, although the table brought two users.
    QCOMPARE(perm.count(), 1);
    // The delayed signal may come while the table is put, on a busy machine.
    QTRY_COMPARE(delayed.count(), 1);

    theme->setCurrentUserPermission(QStringLiteral("1"), 3);
    // Drops the signals of the switch to user "1", so only the table's changes count from here.
    perm.clear();
    QSignalSpy updated(store.getModel(), &ListModel_t::updatedKey);
    store.request_set_user(QStringLiteral("0"), newUser(QStringLiteral("Anon"), 1));
    QVERIFY(updated.wait(TestTime::scaled(2000)));
    // User "0" changed, but "1" is logged in, so the theme must stay silent.
    QCOMPARE(perm.count(), 0);
    store.request_set_user(QStringLiteral("1"), newUser(QStringLiteral("Anna"), 7));
    QVERIFY(updated.wait(TestTime::scaled(2000)));
    // Now the logged-in user's own record goes from 3 to 7, and this must reach the theme.
    QCOMPARE(perm.count(), 1);
    QCOMPARE(theme->getCur_user(), QStringLiteral("1"));
    QCOMPARE(theme->getCur_perm(), 7);
    theme->setCurrentUserPermission(QStringLiteral("0"), 1);
}

// The permission matrix's road: copies out, the whole map back; bad values
// are skipped and the caller keeps its records.
void tst_user_store::copiesAndSetUsers()
{
    QVERIFY(initialize(QStringLiteral("copies")));
    UserStore store;
    QVERIFY(putTable(store, {{QStringLiteral("0"), userJson(QStringLiteral("Anon"), 1)},
                             {QStringLiteral("1"), userJson(QStringLiteral("Anna"), 3, QStringLiteral("1111"))}}));
    // With true the copies are owned by C++ and have no parent. They live until deleteUsersCopy()
    // releases them.
    QVariantMap copies = store.getUsersCopy(true);
    // Only users with a record are copied. "99" has a row in the model but no entry in this table.
    QCOMPARE(copies.keys(), QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    auto *anna = qobject_cast<ps_object_user_t *>(copies.value(QStringLiteral("1")).value<QObject *>());
    QVERIFY(anna && !anna->parent());
    QCOMPARE(QQmlEngine::objectOwnership(anna), QQmlEngine::CppOwnership);
    anna->setPerm(35);
    // Stands for a bad value in the map. It must not create user 7 and must not stop the valid
    // entries.
    copies.insert(QStringLiteral("7"), QStringLiteral("not a user"));

    QSignalSpy reset(store.getModel(), &QAbstractItemModel::modelReset);
    QSignalSpy updated(store.getModel(), &ListModel_t::updatedKey);
    store.request_set_usersVM(copies);
    // The change may arrive as a rebuild or as single updates, and either one ends the wait.
    QTRY_VERIFY_WITH_TIMEOUT(reset.count() + updated.count() > 0, 2000);
    m_harness->settle();
    // 35 is 32 + 2 + 1, set on the copy above. It reaches the model only by way of the database.
    QCOMPARE(store.getModel()->index(2).data(UserModel::ROLE_PERMISSION).toInt(), 35);
    QVERIFY(!usersOf(m_harness->netman()->database)->list(QStringLiteral("7")));

    // Sending the map must not have freed the copies, so the record is still there to be watched.
    QPointer<ps_object_user_t> kept = anna;
    QVERIFY(kept);
    // The map still holds the text under "7", so the release has to cope with values that are no
    // users.
    store.deleteUsersCopy(copies);
    // Handles deletes that were only scheduled, so the QPointer shows the release at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!kept);
}

// A client whose panel server is not online sends nothing and leaves the
// record to the caller.
void tst_user_store::clientOfflineSendsNothing()
{
    QVERIFY(initialize(QStringLiteral("client"), NetMan::NET_MAN_MODE_CLIENT));
    // No panel runs in this test. The client is initialized but has nobody to answer it.
    QVERIFY(!m_harness->netman()->isServerOnline());
    UserStore store;
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    QPointer<ps_object_user_t> user = newUser(QStringLiteral("Anna"), 3);
    store.request_set_user(QStringLiteral("1"), user);
    // The map goes the same way as the single record: refused as a whole, with its records left
    // alone.
    store.request_set_users({{QStringLiteral("1"), user.data()}});
    // A message sent by mistake gets time to appear before the count is checked.
    m_harness->settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The record outlived both requests, so the caller has to delete it at the end.
    QVERIFY(user);
    QCOMPARE(published.count(), 0);
    QCOMPARE(store.getModel()->count(), 2);
    delete user;
}

// The database manager owns one user store, registers it for QML and
// re-links it when it recreates or drops the database.
void tst_user_store::dbmanRelinksUserStore()
{
    QTemporaryDir conf;
    QVERIFY(conf.isValid());
    DbMan *dbman = DbMan::getInstance();
    // Points the manager at a temporary folder, so the test does not touch a real configuration.
    // The path ends with a slash.
    dbman->configFolderPath = conf.path() + QStringLiteral("/");
    UserStore *store = dbman->getUser_store();
    QVERIFY(store);
    // The store is a child of the manager, so this test must not delete it.
    QCOMPARE(store->parent(), dbman);
    QCOMPARE(dbman->property("user_store").value<UserStore *>(), store);
    // qmlTypeId() returns -1 for a type that is not registered under this module and version.
    QVERIFY(qmlTypeId("Core.CoreDatabase", 1, 0, "UserStore") >= 0);
    QVERIFY(qmlTypeId("Core.Models", 1, 0, "UserModel") >= 0);

    QVERIFY(initialize(QStringLiteral("dbman")));
    QSignalSpy storeChanged(dbman, &DbMan::user_storeChanged);
    dbman->createDatabase();
    QCOMPARE(storeChanged.count(), 1);
    // The signal tells of a new link, not of a new object: the store behind the property stays the
    // same.
    QCOMPARE(storeChanged.first().first().value<UserStore *>(), store);

    QSignalSpy added(store->getModel(), &ListModel_t::addedKey);
    store->request_add_user(newUser(QStringLiteral("Managed"), 3));
    QVERIFY(added.wait(TestTime::scaled(2000)));

    // Cuts the store off from the database, while the network project goes on running.
    dbman->resetDatabase();
    store->request_set_user(QStringLiteral("2"), newUser(QStringLiteral("Quiet"), 3));
    m_harness->settle();
    // User 2 was written to the project, as the last list shows, but the unlinked store must not
    // report it.
    QCOMPARE(added.count(), 1);

    dbman->createDatabase();
    QCOMPARE(storeChanged.count(), 2);
    // "2" appears now because the new link reads the whole table again, including what came in
    // between.
    QCOMPARE(store->getModel()->getKeyList(), QStringList({QStringLiteral("99"), QStringLiteral("0"),
                                                           QStringLiteral("1"), QStringLiteral("2")}));
    // Unlinks the store before cleanup() shuts the project down, since the manager and its store
    // outlive this test.
    dbman->resetDatabase();
}

QTEST_MAIN(tst_user_store)
#include "tst_user_store.moc"
