// The ETS import rule model: the rule record's defaults and change signals,
// the roles, and the list operations with their refusals.

#include "EtsImportRule.h"
#include "EtsImportRuleModel.h"
#include "classlogs.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// A column of the current data row, as an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

// Each test builds its own model on the stack, so there is no shared state and no init() or
// cleanup(). Rules from createObject() are children of that model but become rows only through
// append() or setObject().
class tst_ets_import_rule_model : public QObject
{
    Q_OBJECT

private slots:
    void ruleDefaultsAndSignals();
    void roles_data();
    void roles();
    void listOperations();
    void setObjectCases();
    void setByRole();
};

// A new rule is enabled and matches by name, not by address. These defaults are also what roles()
// sees in the fields it does not set.
void tst_ets_import_rule_model::ruleDefaultsAndSignals()
{
    EtsImportRule rule;
    QCOMPARE(rule.getType(), int(EtsImportRule::RULE_TYPE_AUTOLINK_FEEDBACK));
    QVERIFY(rule.getEnabled());
    QVERIFY(!rule.getAddr_enabled());
    QVERIFY(rule.getName_enabled());
    QCOMPARE(rule.getAddr_level(), 0);
    // Text fields have to start empty but not null, so a null QString is a failure here even
    // though isEmpty() would accept it.
    QVERIFY(!rule.getName().isNull() && rule.getName().isEmpty());
    QVERIFY(!rule.getCmd_keyword().isNull() && !rule.getFb_keyword().isNull());
    QSignalSpy changed(&rule, &EtsImportRule::cmd_keywordChanged);
    rule.setCmd_keyword(QStringLiteral("schalten"));
    // Setting the same value again must stay silent, so two calls give one signal. The signal
    // carries the new text as its first argument.
    rule.setCmd_keyword(QStringLiteral("schalten"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("schalten"));
}

// One row for each of the twelve named roles and one for a number outside the table. The name and
// value columns are read in roles() through FETCHED, which looks them up by their column titles.
void tst_ets_import_rule_model::roles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("name") << int(EtsImportRuleModel::ROLE_NAME) << QByteArray("name") << QVariant("Licht");
    QTest::newRow("type") << int(EtsImportRuleModel::ROLE_TYPE) << QByteArray("type") << QVariant(0);
    // roles() never sets this field, so the row checks the default text; the same goes for the
    // type, level, address and enabled rows.
    QTest::newRow("keyword") << int(EtsImportRuleModel::ROLE_KEYWORD) << QByteArray("keyword") << QVariant("");
    QTest::newRow("cmd") << int(EtsImportRuleModel::ROLE_CMD_KEYWORD) << QByteArray("cmd_keyword")
                         << QVariant("schalten");
    QTest::newRow("fb") << int(EtsImportRuleModel::ROLE_FB_KEYWORD) << QByteArray("fb_keyword")
                        << QVariant("status");
    QTest::newRow("level") << int(EtsImportRuleModel::ROLE_ADDR_LEVEL) << QByteArray("addr_level") << QVariant(0);
    QTest::newRow("cmd addr") << int(EtsImportRuleModel::ROLE_CMD_ADDR) << QByteArray("cmd_addr") << QVariant("");
    QTest::newRow("fb addr") << int(EtsImportRuleModel::ROLE_FB_ADDR) << QByteArray("fb_addr") << QVariant("");
    QTest::newRow("enabled") << int(EtsImportRuleModel::ROLE_ENABLED) << QByteArray("enabled") << QVariant(true);
    // The key is not stored in the rule: it is the row number as an integer, so the third rule
    // answers 2.
    QTest::newRow("key is the row") << int(EtsImportRuleModel::ROLE_KEY) << QByteArray("key") << QVariant(2);
    QTest::newRow("addr enabled") << int(EtsImportRuleModel::ROLE_ADDR_ENABLED) << QByteArray("addr_enabled")
                                  << QVariant(false);
    QTest::newRow("name enabled") << int(EtsImportRuleModel::ROLE_NAME_ENABLED) << QByteArray("name_enabled")
                                  << QVariant(true);
    // An unknown role has no name in the table, so value() gives an empty QByteArray, and data()
    // gives an invalid QVariant.
    QTest::newRow("outside") << 300 << QByteArray() << QVariant();
}

void tst_ets_import_rule_model::roles()
{
    QFETCH(int, role);
    EtsImportRuleModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.roleNames().size(), 12);
    QCOMPARE(model.roleNames().value(role), FETCHED(QByteArray, name));
    // Three equal rules are added and the last one is read, so that the key role has a row number
    // other than 0 to show.
    for (int i = 0; i < 3; ++i) {
        EtsImportRule *rule = model.createObject();
        rule->setName(QStringLiteral("Licht"));
        rule->setCmd_keyword(QStringLiteral("schalten"));
        rule->setFb_keyword(QStringLiteral("status"));
        model.append(rule);
    }
    QCOMPARE(model.data(model.index(2), role), FETCHED(QVariant, value));
}

// Append, get, remove and clear with the rows they announce; rules leave
// through deleteLater.
void tst_ets_import_rule_model::listOperations()
{
    EtsImportRuleModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Clearing an empty list must announce nothing, as there is no valid row range to remove.
    model.clear();
    QCOMPARE(removed.count(), 0);
    QList<QPointer<EtsImportRule>> rules;
    for (int i = 0; i < 3; ++i) {
        // Creating a rule does not add it: the count is still i here and grows only with append().
        rules << model.createObject();
        QCOMPARE(rules.last()->parent(), &model);
        QCOMPARE(model.count(), i);
        model.append(rules.last());
    }
    QCOMPARE(model.get(1), rules.at(1).data());
    QVERIFY(!model.get(3));
    QVERIFY(!model.get(-1));
    QVERIFY(model.remove(1));
    // A row outside the list also returns true, so the result does not tell whether something was
    // removed. The count of 2 and the single signal show that only row 1 went.
    QVERIFY(model.remove(7));
    QCOMPARE(model.count(), 2);
    QCOMPARE(removed.count(), 1);
    // deleteLater() acts only when the event loop runs, so the QPointer is polled rather than
    // checked once.
    QTRY_VERIFY(rules.at(1).isNull());
    model.clear();
    QCOMPARE(removed.count(), 2);
    // The arguments of rowsRemoved are parent, first and last. The two remaining rules leave in
    // one signal covering rows 0 to 1.
    QCOMPARE(removed.last().at(1).toInt(), 0);
    QCOMPARE(removed.last().at(2).toInt(), 1);
    QTRY_VERIFY(rules.at(0).isNull() && rules.at(2).isNull());
}

void tst_ets_import_rule_model::setObjectCases()
{
    EtsImportRuleModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A null rule is ignored and creates no row.
    model.setObject(0, nullptr);
    QCOMPARE(model.count(), 0);
    EtsImportRule *first = model.createObject();
    // Row 0 of an empty list equals the count, and in that case setObject() adds the rule as a new
    // row.
    model.setObject(0, first);
    QCOMPARE(model.count(), 1);
    // The rule edited in place and set again stays.
    QPointer<EtsImportRule> same = model.get(0);
    same->setName(QStringLiteral("edited"));
    model.setObject(0, same);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
    // Carries out pending deleteLater() calls now. Had setObject() queued the old rule without
    // noticing that it is also the new one, the QPointer would be null in the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!same.isNull());
    QPointer<EtsImportRule> replaced = same;
    // A different object takes over the row, and the rule it replaces is deleted through the event
    // loop.
    model.setObject(0, model.createObject());
    QTRY_VERIFY(replaced.isNull());
    // A negative row is refused, so the count stays at 1.
    model.setObject(-1, model.createObject());
    QCOMPARE(model.count(), 1);
}

void tst_ets_import_rule_model::setByRole()
{
    EtsImportRuleModel model;
    model.append(model.createObject());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.set(0, QStringLiteral("rm"), EtsImportRuleModel::ROLE_FB_KEYWORD);
    QCOMPARE(model.get(0)->getFb_keyword(), QStringLiteral("rm"));
    QCOMPARE(changed.count(), 1);
    // The third argument of dataChanged lists the changed roles. set() names just the one it
    // wrote, so views need not reread the rest.
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{EtsImportRuleModel::ROLE_FB_KEYWORD});
    // An unknown role on a valid row and a valid role on a missing row are both dropped without a
    // signal.
    model.set(0, 1, 300);
    model.set(4, QStringLiteral("x"), EtsImportRuleModel::ROLE_NAME);
    QCOMPARE(changed.count(), 1);
    // update() writes nothing but announces the row with all twelve roles, for rules that were
    // changed directly and not through set().
    model.update(0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(2).value<QVector<int>>().size(), 12);
}

QTEST_MAIN(tst_ets_import_rule_model)
#include "tst_ets_import_rule_model.moc"
