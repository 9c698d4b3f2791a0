// The rules store and its model against a real panel database: NetMan runs
// an offline local project on its network thread, the store lives here.

#include "DbMan.h"
#include "MosquittoBroker.h"
#include "NetMan.h"
#include "NetManHarness.h"
#include "RulesModel.h"
#include "RulesStore.h"

#include "classlogs.h"
#include "database_t.h"
#include "persistent/dbs/ps_rules_t.h"
#include "persistent/objects/ps_object_rules_t.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml>

#include <memory>

using database::persistent::dbs::ps_rules_t;
using database::persistent::objects::ps_object_rules_t;

namespace {

// Gives the live table inside the database, not a store's rows, so a test can check both sides
// separately. It follows the pointers unchecked: call it once initialize() has succeeded.
ps_rules_t *rulesOf(database::database_t *db)
{
    return db->getPersistent()->getData()->getRules();
}

// Overwrites all the fields the tests use, so one rule object can serve for several requests. The
// defaults make a rule the store accepts, with an empty else. The type goes back to "onchange" on
// every call, so a test that wants another type sets it afterwards.
void fill(ps_object_rules_t &rule, const QString &name, const QString &when = QStringLiteral("@item[1]>=20"),
          const QString &then = QStringLiteral("@item[2]=1"), const QString &otherwise = QString())
{
    rule.setName(name);
    rule.setType(QStringLiteral("onchange"));
    rule.setEnabled(true);
    rule.setWhen(when);
    rule.setThen(then);
    rule.setElse(otherwise);
}

// First argument of the newest signal. The -100 marks a spy that has caught nothing yet, so
// initialize() can poll before the first status arrives.
int lastInt(const QSignalSpy &spy)
{
    return spy.isEmpty() ? -100 : spy.last().first().toInt();
}

// An invalid value turns into an empty string here, so this cannot tell a missing value from an
// empty one. Tests that need the difference call data().isValid() themselves.
QString role(const RulesModel *model, int row, int r)
{
    return model->index(row).data(r).toString();
}

} // namespace

// One broker and one harness serve the whole run, while the projects change: a test passes its own
// index to initialize(), so it starts from an empty table, and cleanup() shuts the project down.
// Reusing an index would bring in the rows of an earlier test and upset the key and count checks.
class tst_rules_store : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Qt Test runs the slots in the order declared. This one needs a NetMan without a database, so
    // it stands before the tests that call initialize().
    void withoutDatabase();
    void requestsComeBackAsRows();
    void enabledFlag();
    void wholeTableAndRelink();
    void modelRolesAndCopies();
    void conditionPatterns_data();
    void conditionPatterns();
    void exportedPatterns();
    void refusedRules_data();
    void refusedRules();
    void dbmanRelinksRulesStore();

private:
    bool initialize(const QString &index);
    void shutdown();

    // Members are destroyed in reverse order, so even without cleanupTestCase() the harness goes
    // before the broker it was pointed at.
    std::unique_ptr<MosquittoBroker> m_broker;
    std::unique_ptr<NetManHarness> m_harness;
    // The X's are replaced to make a unique folder, which is deleted with this object. The
    // projects of all tests share it and are kept apart by their index.
    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/root-XXXXXX")};
};

void tst_rules_store::initTestCase()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityStdout(0);
    QVERIFY(logs->initLogFile());
    QVERIFY(m_root.isValid());
    // The broker has to be running before a project opens, because initialize() hands its host to
    // NetMan. A failure here makes Qt Test skip the test functions.
    m_broker = std::make_unique<MosquittoBroker>();
    QString error;
    QVERIFY2(m_broker->start(&error), qPrintable(error));
    m_harness = std::make_unique<NetManHarness>();
}

void tst_rules_store::cleanupTestCase()
{
    // Reverse of the order of creation: the harness goes while the broker still runs.
    m_harness.reset();
    m_broker.reset();
}

void tst_rules_store::cleanup()
{
    // Runs after each test function and data row, failed ones too, so a project is closed even
    // when a QVERIFY left the test early. It also runs after withoutDatabase(), which opened none.
    shutdown();
}

// Opens an offline project and waits for the outcome. It returns a bool instead of using QVERIFY
// inside, since that macro would leave only this function and let the test go on; callers wrap the
// call in QVERIFY.
bool tst_rules_store::initialize(const QString &index)
{
    // The spy exists before the request, so no status can slip by between the two.
    QSignalSpy status(m_harness.get(), &NetManHarness::netmanStatusChanged);
    emit m_harness->net_initialize(NetMan::NET_MAN_MODE_OFFLINE, false, index, m_root.path(), false,
                                   m_broker->host(), true, QString());
    // The wait ends at the first status that reaches INITIALIZED or goes beyond it; the second
    // check then turns down anything beyond. Lower statuses keep it waiting for up to ten seconds.
    return QTest::qWaitFor([&] { return lastInt(status) >= NetMan::NET_MAN_STATUS_INITIALIZED; }, 10000)
        && lastInt(status) == NetMan::NET_MAN_STATUS_INITIALIZED;
}

void tst_rules_store::shutdown()
{
    emit m_harness->net_shutdown();
    // Without this the next test could open its project while this shutdown is still going on.
    m_harness->settle();
}

// Before NetMan has a database: switch off, no rows, no copies, and
// requests reach nothing.
void tst_rules_store::withoutDatabase()
{
    QVERIFY(!m_harness->netman()->database);
    RulesStore store;
    QVERIFY(!store.getEnabled());
    QCOMPARE(store.getModel()->count(), 0);
    QCOMPARE(store.getModel()->getCopyByKey(QStringLiteral("1")), nullptr);
    ps_object_rules_t rule;
    fill(rule, QStringLiteral("Alpha"));
    // The add still answers with the next free key, 1 for an empty table, although nothing is
    // stored. A returned key is therefore no proof that the rule arrived; the row is.
    QCOMPARE(store.request_add_object(&rule), QStringLiteral("1"));
    QVERIFY(!store.request_set_object(QStringLiteral("1"), &rule));
    QVERIFY(!store.request_remove_object(QStringLiteral("1")));
    QCOMPARE(store.getRulesCount(), 0);
}

// Add, change and delete leave as requests; the rows change only when the
// database's change comes back.
void tst_rules_store::requestsComeBackAsRows()
{
    QVERIFY(initialize(QStringLiteral("road")));
    RulesStore store;
    RulesModel *model = store.getModel();
    // Checks the model's signals against its rows at every change and reports a mismatch as a test
    // failure. It must be attached before the first row comes.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(store.getEnabled());
    QCOMPARE(model->count(), 0);

    QSignalSpy added(model, &ListModel_t::addedKey);
    QSignalSpy updated(model, &ListModel_t::updatedKey);
    QSignalSpy removed(model, &ListModel_t::removedKey);
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    QSignalSpy refused(&store, &RulesStore::ruleRefused);

    ps_object_rules_t rule;
    fill(rule, QStringLiteral("Alpha"), QStringLiteral("@item[12]>=20 & @item[14]=1"), QStringLiteral("@item[3]=FF;00;A0"));
    QCOMPARE(store.request_add_object(&rule), QStringLiteral("1"));
    // Still zero right after the call: the answer needs the event loop, which first runs in the
    // wait below.
    QCOMPARE(store.getRulesCount(), 0);
    QVERIFY(added.wait(TestTime::scaled(2000)));
    QCOMPARE(added.first().first().toString(), QStringLiteral("1"));
    QCOMPARE(store.getRulesCount(), 1);
    QCOMPARE(role(model, 0, RulesModel::ROLE_NAME), QStringLiteral("Alpha"));
    QCOMPARE(role(model, 0, RulesModel::ROLE_IF), QStringLiteral("@item[12]>=20 & @item[14]=1"));
    QCOMPARE(role(model, 0, RulesModel::ROLE_THEN), QStringLiteral("@item[3]=FF;00;A0"));

    fill(rule, QStringLiteral("Beta"), QStringLiteral("@rules[3]=1"), QStringLiteral("@item[2]=0"),
         QStringLiteral("@item[2] = 1.5"));
    // Key 1 exists by now, so the same kind of request must come back as updatedKey and not as
    // addedKey.
    QVERIFY(store.request_set_object(QStringLiteral("1"), &rule));
    // The row is told of the change only by the database's answer.
    QCOMPARE(updated.count(), 0);
    QVERIFY(updated.wait(TestTime::scaled(2000)));
    // Name, if, then and else all changed, yet the view is told once for the whole row.
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(role(model, 0, RulesModel::ROLE_NAME), QStringLiteral("Beta"));
    QCOMPARE(role(model, 0, RulesModel::ROLE_ELSE), QStringLiteral("@item[2] = 1.5"));

    QVERIFY(store.request_remove_object(QStringLiteral("1")));
    QVERIFY(removed.wait(TestTime::scaled(2000)));
    QCOMPARE(model->count(), 0);
    QVERIFY(!rulesOf(m_harness->netman()->database)->list(QStringLiteral("1")));
    // The freed key comes first again.
    QCOMPARE(model->getNextKey(), QStringLiteral("1"));

    // Counting only after things have settled lets a late duplicate show up. The three publishes
    // are the add, the change and the delete, one for each request.
    m_harness->settle();
    QCOMPARE(added.count(), 1);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(published.count(), 3);
    QCOMPARE(refused.count(), 0);
    // The caller keeps its rule.
    QCOMPARE(rule.getName(), QStringLiteral("Beta"));
}

// The local switch sends nothing; the table's switch reaches the store with
// its change signal.
void tst_rules_store::enabledFlag()
{
    QVERIFY(initialize(QStringLiteral("enabled")));
    NetMan *netman = m_harness->netman();
    RulesStore store;
    QSignalSpy changed(&store, &RulesStore::enabledChanged);
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    QVERIFY(store.getEnabled());

    // The switch is already on, so setting it again must not signal.
    store.setEnabled(true);
    QCOMPARE(changed.count(), 0);
    store.setEnabled(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toBool(), false);
    // Gives a message wrongly sent time to arrive before zero is checked. The table's own switch
    // is still on although the store's is off: the two may differ.
    m_harness->settle();
    QCOMPARE(published.count(), 0);
    QVERIFY(rulesOf(netman->database)->getEnabled());

    // The store goes back to on first; otherwise the table's "off" would be no change for it and
    // no signal would come. The clear drops the signal of this local step.
    store.setEnabled(true);
    changed.clear();
    rulesOf(netman->database)->requestSetEnabled(false);
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toBool(), false);
    QVERIFY(!store.getEnabled());
}

// A whole-table change and a re-link reload the rows and read the switch
// without its signal; unlinked, the store hears nothing.
void tst_rules_store::wholeTableAndRelink()
{
    QVERIFY(initialize(QStringLiteral("table")));
    NetMan *netman = m_harness->netman();
    RulesStore store;
    // A second store on the same database. It stays linked while the first is unlinked, and its
    // addedKey proves that a change did arrive when the first store shows nothing.
    RulesStore witness;
    QAbstractItemModelTester tester(store.getModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy enabledSpy(&store, &RulesStore::enabledChanged);
    QSignalSpy reset(store.getModel(), &QAbstractItemModel::modelReset);
    QSignalSpy witnessAdded(witness.getModel(), &ListModel_t::addedKey);

    ps_object_rules_t rule;
    fill(rule, QStringLiteral("Gamma"));
    const QJsonObject table{{QStringLiteral("5"), rule.toJson()}, {QStringLiteral("7"), rule.toJson()}};
    // Set apart from the table on purpose: the reload has to bring the switch back to on, and the
    // cleared spy shows that it does so silently.
    store.setEnabled(false);
    enabledSpy.clear();
    netman->database->getPersistent()->request({QStringLiteral("rules"), QStringLiteral("objects_list")}, table);
    // A whole table arrives as one model reset, not as an addedKey per rule, so the reset is the
    // signal to wait for.
    QVERIFY(reset.wait(TestTime::scaled(2000)));
    m_harness->settle();
    QCOMPARE(store.getModel()->getKeyList(), QStringList({QStringLiteral("5"), QStringLiteral("7")}));
    QVERIFY(store.getEnabled());
    QCOMPARE(enabledSpy.count(), 0);
    // The next key is the lowest free one, not the highest plus one: with 5 and 7 taken it is 1,
    // not 8.
    QCOMPARE(store.getModel()->getNextKey(), QStringLiteral("1"));

    store.disconnectDatabase();
    QVERIFY(!store.getEnabled());
    QCOMPARE(enabledSpy.count(), 0);
    QVERIFY(witness.request_set_object(QStringLiteral("9"), &rule));
    QVERIFY(witnessAdded.wait(TestTime::scaled(2000)));
    m_harness->settle();
    // Unlinking keeps the old rows. The store still shows 5 and 7 while the table already holds 9
    // as well.
    QCOMPARE(store.getModel()->count(), 2);

    reset.clear();
    store.reconnectDatabase();
    // The re-link reads the table within the call, so the reset is there without a wait, and key
    // 9, missed while unlinked, appears.
    QCOMPARE(reset.count(), 1);
    QVERIFY(store.getEnabled());
    QCOMPARE(enabledSpy.count(), 0);
    QCOMPARE(store.getModel()->getKeyList(),
             QStringList({QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("9")}));

    // Linked twice, a change still arrives once.
    store.connectDatabase();
    QSignalSpy added(store.getModel(), &ListModel_t::addedKey);
    QVERIFY(store.request_set_object(QStringLiteral("11"), &rule));
    QVERIFY(added.wait(TestTime::scaled(2000)));
    // A doubled connection would deliver a second addedKey; settling gives it time to arrive
    // before the count.
    m_harness->settle();
    QCOMPARE(added.count(), 1);
}

// Roles, row order, copies and their ownership.
void tst_rules_store::modelRolesAndCopies()
{
    QVERIFY(initialize(QStringLiteral("model")));
    RulesStore store;
    RulesModel *model = store.getModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QHash<int, QByteArray> roles = model->roleNames();
    // Qt::UserRole is 256, so the roles run from 257 to 263. The names are what QML delegates bind
    // to: renaming one breaks the pages without a compile error.
    const QHash<int, QByteArray> expected{{257, "key"},          {258, "name"},          {259, "enabled"},
                                          {260, "type"},         {261, "ifCondition"},   {262, "thenCondition"},
                                          {263, "elseCondition"}};
    QCOMPARE(roles, expected);
    QCOMPARE(int(RulesModel::ROLE_ELSE), 263);

    ps_object_rules_t rule;
    QSignalSpy added(model, &ListModel_t::addedKey);
    // Added as 2, then 10, so that order of arrival, number order and text order can be told apart
    // below.
    for (const QString &key : {QStringLiteral("2"), QStringLiteral("10")}) {
        fill(rule, QStringLiteral("Rule ") + key, QStringLiteral("@item[%1]<3").arg(key), QStringLiteral("@scenary[4]=1"),
             QStringLiteral("@notify[1]=0"));
        QVERIFY(store.request_set_object(key, &rule));
        QVERIFY(added.wait(TestTime::scaled(2000)));
    }
    // A separate model reads the table's text order.
    RulesModel fresh;
    // Keys compare as text: "10" comes before "2" because '1' sorts before '2'.
    QCOMPARE(fresh.getKeyList(), QStringList({QStringLiteral("10"), QStringLiteral("2")}));
    const QModelIndex first = fresh.index(0);
    QCOMPARE(first.data(RulesModel::ROLE_KEY).toString(), QStringLiteral("10"));
    QCOMPARE(first.data(RulesModel::ROLE_NAME).toString(), QStringLiteral("Rule 10"));
    QCOMPARE(first.data(RulesModel::ROLE_ENABLED).toBool(), true);
    QCOMPARE(first.data(RulesModel::ROLE_TYPE).toString(), QStringLiteral("onchange"));
    QCOMPARE(first.data(RulesModel::ROLE_IF).toString(), QStringLiteral("@item[10]<3"));
    QCOMPARE(first.data(RulesModel::ROLE_THEN).toString(), QStringLiteral("@scenary[4]=1"));
    QCOMPARE(first.data(RulesModel::ROLE_ELSE).toString(), QStringLiteral("@notify[1]=0"));
    // 264 is one past the last role. Unknown roles, and the standard display role, must give an
    // invalid value rather than an empty string.
    QVERIFY(!first.data(264).isValid());
    QVERIFY(!first.data(Qt::DisplayRole).isValid());

    // Each call makes a new object without a parent, which the caller has to delete. Passing true
    // also pins it to C++ ownership, so the QML garbage collector leaves it alone; without that,
    // it and the unique_ptr could both delete it.
    std::unique_ptr<ps_object_rules_t> a(model->getCopyByKey(QStringLiteral("2"), true));
    std::unique_ptr<ps_object_rules_t> b(model->getCopyByKey(QStringLiteral("2")));
    QVERIFY(a && b);
    QVERIFY(a.get() != b.get());
    QVERIFY(!a->parent());
    QCOMPARE(a->getName(), QStringLiteral("Rule 2"));
    QCOMPARE(QQmlEngine::objectOwnership(a.get()), QQmlEngine::CppOwnership);
    a->setName(QStringLiteral("Changed"));
    // Editing a copy must not reach the stored rule; changes go in through a request.
    QCOMPARE(rulesOf(m_harness->netman()->database)->list(QStringLiteral("2"))->getName(), QStringLiteral("Rule 2"));
    QCOMPARE(model->getCopyByKey(QStringLiteral("3")), nullptr);

    // A new rule starts as "ondemand", unlike the "onchange" that fill() sets, and belongs to the
    // caller just as a copy does.
    std::unique_ptr<ps_object_rules_t> created(model->createObject(true));
    QVERIFY(created && !created->parent());
    QCOMPARE(created->getType(), QStringLiteral("ondemand"));
    QCOMPARE(QQmlEngine::objectOwnership(created.get()), QQmlEngine::CppOwnership);
    delete model->createObject();

    // A row whose rule is gone reads nothing but its key.
    rulesOf(m_harness->netman()->database)->requestSetRules(QStringLiteral("10"), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!rulesOf(m_harness->netman()->database)->list(QStringLiteral("10")), 2000);
    // The separate model keeps the keys it read at its start and no store passes it changes, so
    // row 10 is still there. The other roles are looked up in the table when asked for, and find
    // no rule.
    QCOMPARE(fresh.index(0).data(RulesModel::ROLE_KEY).toString(), QStringLiteral("10"));
    QVERIFY(!fresh.index(0).data(RulesModel::ROLE_NAME).isValid());
    QCOMPARE(fresh.getCopyByKey(QStringLiteral("10")), nullptr);
}

void tst_rules_store::conditionPatterns_data()
{
    // The two verdicts differ because an if may compare and chain, while a then or else is a
    // single assignment with "=". Whatever is a valid assignment here is a valid if as well.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ifValid");
    QTest::addColumn<bool>("assignmentValid");

    QTest::newRow("number") << "@item[12]=20" << true << true;
    QTest::newRow("spaces around =") << "@item[12] = 1.5" << true << true;
    // Digits and dots are accepted in any such mix; the value is not checked to be a real number.
    QTest::newRow("dotted number") << "@item[1]=1.2.3" << true << true;
    QTest::newRow("colour") << "@item[3]=FF;00;A0" << true << true;
    QTest::newRow("colour, last ;") << "@item[3]=FF;80;00;" << true << true;
    QTest::newRow("colour of digits") << "@item[3]=00;11;22" << true << true;
    // From here to the chains, text that is good as a condition but must be refused as an
    // assignment: other operators than "=", or more than one part.
    QTest::newRow(">=") << "@item[12]>=20" << true << false;
    QTest::newRow("<>") << "@rules[3]<>1" << true << false;
    QTest::newRow("and, or chain") << "@item[12]>=20 & @item[14]=1 | @item[15]=0" << true << false;
    QTest::newRow("chain of colours") << "@item[1]=00;FF;00 | @item[2]<5" << true << false;
    // Empty text fails both checks, yet a rule may have an empty else, as fill() makes by default.
    // The rule check therefore has to treat an empty else apart from this pattern.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("lower-case colour") << "@item[3]=ff;00;a0" << false << false;
    QTest::newRow("two hex values") << "@item[3]=FF;00" << false << false;
    QTest::newRow("no type word") << "item[3]=1" << false << false;
    QTest::newRow("id not a number") << "@item[x]=1" << false << false;
    QTest::newRow("no value") << "@item[3]=" << false << false;
    QTest::newRow("text value") << "@item[3]=on" << false << false;
    QTest::newRow("leading concatenator") << "& @item[3]=1" << false << false;
    QTest::newRow("no concatenator") << "@item[1]=1 @item[2]=1" << false << false;
    QTest::newRow("two spaces") << "@item[1]=1  & @item[2]=1" << false << false;
    QTest::newRow("trailing space") << "@item[1]=1 " << false << false;
    QTest::newRow("trailing concatenator") << "@item[1]=1 &" << false << false;
    // In a regular expression "$" also matches just before a final line break, so a pattern ended
    // that way would let this text through.
    QTest::newRow("line break") << "@item[1]=1\n" << false << false;
    QTest::newRow("script") << "@item[1]=1; rm -rf /" << false << false;
    QTest::newRow("quoted") << "'@item[1]'=1" << false << false;
    // 20000 digits and then a wrong character: the match fails only at the very end, where a
    // pattern with nested repeats would backtrack at great length. The answer must still be a
    // plain no.
    QTest::newRow("long digits") << QStringLiteral("@item[1]=") + QString(20000, QLatin1Char('9')) + QStringLiteral("x")
                                 << false << false;
}

// What the store lets through to the panel.
void tst_rules_store::conditionPatterns()
{
    QFETCH(QString, text);
    QFETCH(bool, ifValid);
    QFETCH(bool, assignmentValid);

    QCOMPARE(RulesStore::isValidIfCondition(text), ifValid);
    QCOMPARE(RulesStore::isValidAssignment(text), assignmentValid);
    // The pages' then pattern agrees with the store.
    RulesStore store;
    const QRegularExpression then(store.getThenConditionValidator());
    // The pages' pattern may accept a final line break where the store does not, so that one case
    // is taken out before the two are compared.
    QCOMPARE(then.match(text).hasMatch() && !text.endsWith(QLatin1Char('\n')), assignmentValid);
}

// The patterns handed to the pages, their groups and the function lists.
void tst_rules_store::exportedPatterns()
{
    RulesStore store;
    QCOMPARE(store.getElseConditionValidator(), store.getThenConditionValidator());

    const QRegularExpression single(store.getConditionValidator());
    QRegularExpressionMatch match = single.match(QStringLiteral("| @item[7]<=3"));
    QVERIFY(match.hasMatch());
    // Group 1 is the concatenator, 2 the type word with its @, 3 the id, 4 the operator and 5 the
    // value. Pages that pick a condition apart rely on these numbers.
    QCOMPARE(match.capturedTexts().mid(1, 5),
             QStringList({QStringLiteral("|"), QStringLiteral("@item"), QStringLiteral("7"), QStringLiteral("<="),
                          QStringLiteral("3")}));
    match = single.match(QStringLiteral("@item[3]=FF;00;A0"));
    // Without a concatenator group 1 is empty but still counts, so the value stays in group 5.
    QVERIFY(match.captured(1).isEmpty());
    QCOMPARE(match.captured(5), QStringLiteral("FF;00;A0"));

    const QRegularExpression chain(store.getConditionChainValidator());
    QStringList parts;
    // Walks the chain one condition at a time. A part keeps the concatenator in front of it, but
    // not the space before that.
    auto it = chain.globalMatch(QStringLiteral("@item[12]>=20 & @item[14]=1 | @item[15]=0"));
    while (it.hasNext())
        parts << it.next().captured(1);
    QCOMPARE(parts, QStringList({QStringLiteral("@item[12]>=20"), QStringLiteral("& @item[14]=1"),
                                 QStringLiteral("| @item[15]=0")}));

    const QRegularExpression whole(store.getIfConditionValidator());
    // The pages' if pattern takes quotes around both sides, whereas the store's own check refuses
    // the quoted row of conditionPatterns_data(). Passing the one does not mean passing the other.
    QVERIFY(whole.match(QStringLiteral("'@item[3]'='FF;00;A0'")).hasMatch());
    for (const QString &pattern : {store.getConditionValidator(), store.getConditionChainValidator(),
                                   store.getIfConditionValidator(), store.getThenConditionValidator()}) {
        const QRegularExpression expression(pattern);
        QVERIFY2(expression.isValid(), qPrintable(expression.errorString()));
        // A lower-case colour must not be taken as a colour. A pattern may still match some part
        // of the text, but nothing that holds a ";". No match at all gives an empty capture and
        // passes too.
        QVERIFY(!expression.match(QStringLiteral("@item[3]=ff;00;a0")).captured(0).contains(QLatin1Char(';')));
    }

    const QStringList when = store.getFunctionFilterWhenCondition();
    const QStringList then = store.getFunctionFilterThenCondition();
    // The sizes are fixed here, so adding or removing a function means changing these numbers too.
    QCOMPARE(when.size(), 25);
    QCOMPARE(then.size(), 15);
    QCOMPARE(store.getFunctionFilterElseCondition(), then);
    QCOMPARE(when.first(), QStringLiteral("onoff"));
    QCOMPARE(when.last(), QStringLiteral("lam_updown_step"));
    QCOMPARE(then.last(), QStringLiteral("knxscenario"));
    // The exec functions can be the target of an assignment but not the subject of a condition.
    for (const QString &exec : {QStringLiteral("notify_exec"), QStringLiteral("rule_exec"), QStringLiteral("scen_exec")}) {
        QVERIFY(!when.contains(exec));
        QVERIFY(then.contains(exec));
    }
}

void tst_rules_store::refusedRules_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("otherwise");
    QTest::addColumn<QString>("reason");

    // A row breaks a single field and keeps the others valid, so the reason can come from that
    // field alone. It is compared as a part of the message, not the whole.
    QTest::newRow("type") << "always" << "@item[1]=1" << "@item[2]=1" << "" << "rule type";
    QTest::newRow("if") << "ondemand" << "@item[1]=" << "@item[2]=1" << "" << "if condition";
    QTest::newRow("empty if") << "ontrigger" << "" << "@item[2]=1" << "" << "if condition";
    QTest::newRow("then with >") << "onchange" << "@item[1]=1" << "@item[2]>1" << "" << "then assignment";
    QTest::newRow("empty then") << "onchange" << "@item[1]=1" << "" << "" << "then assignment";
    // The same chain would be fine as an if; an else takes one assignment.
    QTest::newRow("else chain") << "onchange" << "@item[1]=1" << "@item[2]=1" << "@item[2]=0 & @item[3]=0"
                                << "else assignment";
}

// A rule that does not fit is refused with a reason before it leaves; the
// stored rule stays as it was.
void tst_rules_store::refusedRules()
{
    QFETCH(QString, type);
    QFETCH(QString, when);
    QFETCH(QString, then);
    QFETCH(QString, otherwise);
    QFETCH(QString, reason);

    // Each row opens a project of its own, so the first add gets key 1 every time. The tag "then
    // with >" gives the index "refused-then-with->".
    QVERIFY(initialize(QStringLiteral("refused-%1").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
    NetMan *netman = m_harness->netman();
    RulesStore store;
    ps_object_rules_t rule;
    fill(rule, QStringLiteral("Kept"));
    QSignalSpy added(store.getModel(), &ListModel_t::addedKey);
    QCOMPARE(store.request_add_object(&rule), QStringLiteral("1"));
    QVERIFY(added.wait(TestTime::scaled(2000)));
    // The good rule's own publish has to be over before the spies below are made, or it would
    // spoil their zero counts.
    m_harness->settle();

    QSignalSpy refused(&store, &RulesStore::ruleRefused);
    QSignalSpy published(m_harness.get(), &NetManHarness::onPublish);
    QSignalSpy updated(store.getModel(), &ListModel_t::updatedKey);
    fill(rule, QStringLiteral("Bad"), when, then, otherwise);
    // Must follow fill(), which sets the type back to "onchange".
    rule.setType(type);
    QVERIFY(store.checkRule(&rule).contains(reason));

    QVERIFY(!store.request_set_object(QStringLiteral("1"), &rule));
    // The refusal is signalled within the call, so no wait is needed. It carries the key and the
    // reason.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.last().at(0).toString(), QStringLiteral("1"));
    QVERIFY(refused.last().at(1).toString().contains(reason));
    // A refused add answers with an empty key instead of the next free one, and its signal carries
    // an empty key as well.
    QCOMPARE(store.request_add_object(&rule), QString());
    QCOMPARE(refused.count(), 2);
    QCOMPARE(refused.last().at(0).toString(), QString());

    m_harness->settle();
    QCOMPARE(published.count(), 0);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(added.count(), 1);
    QCOMPARE(rulesOf(netman->database)->list(QStringLiteral("1"))->getName(), QStringLiteral("Kept"));
    // No key was taken by the refused add.
    QCOMPARE(store.getModel()->getNextKey(), QStringLiteral("2"));
    // A null rule is a deletion and passes.
    QCOMPARE(store.checkRule(nullptr), QString());
}

// The database manager owns one rules store, registers it for QML and
// re-links it when it recreates or drops the database.
void tst_rules_store::dbmanRelinksRulesStore()
{
    QTemporaryDir conf;
    QVERIFY(conf.isValid());
    DbMan *dbman = DbMan::getInstance();
    // The folder is deleted when this test ends, but the manager is a single shared instance and
    // keeps the path. A later test that uses it has to set its own.
    dbman->configFolderPath = conf.path() + QStringLiteral("/");
    RulesStore *store = dbman->getRules_store();
    QVERIFY(store);
    // The manager is the parent and deletes the store; the test must not.
    QCOMPARE(store->parent(), dbman);
    QCOMPARE(dbman->property("rules_store").value<RulesStore *>(), store);
    // qmlTypeId() gives -1 for a type that is not registered under that module and version.
    QVERIFY(qmlTypeId("Core.CoreDatabase", 1, 0, "RulesStore") >= 0);
    QVERIFY(qmlTypeId("Core.Models", 1, 0, "RulesModel") >= 0);

    // NetMan needs its database first: createDatabase() is what links the store to it.
    QVERIFY(initialize(QStringLiteral("dbman")));
    QSignalSpy storeChanged(dbman, &DbMan::rules_storeChanged);
    dbman->createDatabase();
    QCOMPARE(storeChanged.count(), 1);
    // The signal carries the same pointer as before: the store is linked anew, not replaced, so
    // pointers to it stay good.
    QCOMPARE(storeChanged.first().first().value<RulesStore *>(), store);
    QVERIFY(store->getEnabled());

    ps_object_rules_t rule;
    fill(rule, QStringLiteral("Managed"));
    QSignalSpy added(store->getModel(), &ListModel_t::addedKey);
    QCOMPARE(store->request_add_object(&rule), QStringLiteral("1"));
    QVERIFY(added.wait(TestTime::scaled(2000)));

    dbman->resetDatabase();
    QVERIFY(!store->getEnabled());
    // The reset unlinked the store but NetMan's database is still open, so the request is accepted
    // and key 2 is stored. The store just does not hear of it, and the count of added rows stays
    // at one.
    QVERIFY(store->request_set_object(QStringLiteral("2"), &rule));
    m_harness->settle();
    QCOMPARE(added.count(), 1);

    dbman->createDatabase();
    QCOMPARE(storeChanged.count(), 2);
    // Key 2, written while the store was unlinked, shows up once it is linked again.
    QCOMPARE(store->getModel()->getKeyList(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    // Unlinks the store before cleanup() shuts the project down, since the manager and its store
    // live on after this test.
    dbman->resetDatabase();
}

// Runs on a QCoreApplication: there is an event loop for the waits and queued signals, but no
// display is needed.
QTEST_GUILESS_MAIN(tst_rules_store)
#include "tst_rules_store.moc"
