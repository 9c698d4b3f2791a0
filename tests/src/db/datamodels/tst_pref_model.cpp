/*
 * Exercises a list model of row objects and the row type itself, through direct calls, item roles,
 * a list property and a QML page. The model tests build their own model, put rows in it and use
 * signal spies to compare the row ranges and roles it announces with what its getters return. A
 * QAbstractItemModelTester attached to the model checks the item model contract alongside. Rows
 * taken out of the model die by deferred deletion, so lifetime tests hold a QPointer and call
 * flushDeletions() before they expect it to be null. Table-driven tests take their inputs from the
 * slot of the same name ending in _data.
 */
#include "PrefModel.h"
#include "PrefModelElement.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

using Tester = QAbstractItemModelTester;
// In this mode the tester ends the whole run at the first broken model rule, for example a row
// count that does not match the announced insertion, instead of only logging it.
constexpr auto Fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

// Objects released with deleteLater() normally wait for an event loop, which these tests do not
// run. Asking for the DeferredDelete type by name delivers those events at once, and the null
// receiver covers all objects of this thread.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Snapshot of the properties declared by the object's own class, keyed by name, so two calls can
// be compared to prove that nothing changed. Starting at propertyOffset() leaves out inherited
// ones such as objectName.
QVariantMap propertiesOf(const QObject &object)
{
    QVariantMap values;
    const QMetaObject *meta = object.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        values.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(&object));
    return values;
}

// Turns recorded rowsInserted or rowsRemoved signals into "first-last" texts. Argument 0 is the
// parent index, 1 and 2 are the row bounds, both inclusive, so removing three rows at once from
// the top reads "0-2" and a single row reads "2-2".
QStringList ranges(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &args : spy)
        list.append(QStringLiteral("%1-%2").arg(args.at(1).toInt()).arg(args.at(2).toInt()));
    return list;
}

// Rows with the model as parent, titled "r0", "r1", ...
QList<PrefModelElement *> fill(PrefModel &model, int count)
{
    // The returned list keeps the original order and pointers while the model changes. After a
    // removal its positions no longer match the model's rows, and an entry may point to a deleted
    // row.
    QList<PrefModelElement *> rows;
    for (int i = 0; i < count; ++i) {
        auto *row = new PrefModelElement(&model);
        row->entryTitle = QStringLiteral("r%1").arg(i);
        model.append(row);
        rows.append(row);
    }
    return rows;
}

// Reads the rows through count() and get(), so it shows the model's current order independently of
// roles and signals.
QStringList titles(const PrefModel &model)
{
    QStringList list;
    for (int i = 0; i < model.count(); ++i)
        list.append(model.get(i)->entryTitle);
    return list;
}

} // namespace

// QtTest runs the private slots in declaration order and calls a test once for each row its _data
// slot adds. The class has no fields: models and rows are built inside the tests, so no test
// depends on what an earlier one left behind.
class TestPrefModel : public QObject
{
    Q_OBJECT

private slots:
    void elementProperties_data();
    void elementProperties();
    void elementActions_data();
    void elementActions();
    void roleNames();
    void dataReadsEveryRole();
    void dataOutsideRange_data();
    void dataOutsideRange();
    void appendAndInsert();
    void removeRows();
    void clear();
    void writeThroughRole_data();
    void writeThroughRole();
    void getIndexbyRole_data();
    void getIndexbyRole();
    void lookups();
    void updateData();
    void listProperty();
    void qmlPageFillsModel();
    void rowDeletedElsewhere();
    void childRowDeletedElsewhere();
    void destructorDisposesRows();
};

void TestPrefModel::elementProperties_data()
{
    // Column names and types must match the QFETCH lines of the test exactly, since values are
    // looked up by name and checked by type at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("other");
    QTest::addColumn<QByteArray>("parameter");
    QTest::addColumn<int>("position");

    // In declaration order.
    const QVariant text = QString();
    // Captured by reference below and raised once per row, so the order of the row() calls is
    // itself test data: entryTitle gets 0, permission gets 3. A property added in the middle of
    // the class needs its row at the same place here.
    int position = 0;
    const auto row = [&position](const char *name, const QVariant &initial,
                                 const QVariant &other,
                                 const QByteArray &parameter = QByteArrayLiteral("value")) {
        QTest::newRow(name) << QString::fromLatin1(name) << initial << other << parameter
                            << position++;
    };
    row("entryTitle", text, QStringLiteral("Title"));
    row("entrySubtitle", text, QStringLiteral("Second line"));
    row("entryTarget", text, QStringLiteral("config/PConfig"));
    row("permission", 0, 32);
    row("entryInputPlaceholder", text, QStringLiteral("Name"));
    row("entryEnableArrow", false, true);
    row("entryEnableSwitch", false, true);
    row("entryEnableInputField", false, true);
    row("entryEnableIcon", false, true);
    row("entryEnableThumbnail", false, true);
    row("entryThumbnailPic", text, QStringLiteral("qrc:/thumb.png"));
    row("entryThumbnailFillMode", 0, 1);
    row("entryIconPic", text, QStringLiteral("qrc:/icon.svg"));
    row("entryIconFillMode", 0, 2);
    row("entryInputFieldText", text, QStringLiteral("Kitchen"));
    row("entryInputFieldTextValidator", text, QStringLiteral("^[0-9]+$"));
    row("entrySection", text, QStringLiteral("Lights"));
    // The last argument is the signal's parameter name, which is part of the interface for QML:
    // the page in qmlPageFillsModel reads this one by exactly this spelling. Changing it in the
    // class breaks such handlers without a C++ compile error.
    row("entrySwitchChecked", false, true, QByteArrayLiteral("vlaue"));
    row("entryDisabled", false, true);
    // The second value must differ from the default, or the test would see no change signal. This
    // default is true, so the other value is false.
    row("entryVisible", true, false);
    row("entryEnableSelectionText", false, true);
    row("entrySelectionText", text, QStringLiteral("English"));
    row("entryTag", text, QStringLiteral("tag"));
    row("entryProperty", text, QStringLiteral("free"));
    // An empty name here expects a signal parameter declared without a name.
    row("entryChecked", false, true, QByteArray());
    row("entrySelected", false, true);
    row("entryNumber", -1, 5);
    row("entryEnableEdit", false, true);
    row("entryDisableClickAction", false, true);
}

// Place, default, no signal for an equal value, one signal with the new
// value for a different one, and the parameter name QML handlers read.
void TestPrefModel::elementProperties()
{
    QFETCH(QString, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, other);
    QFETCH(QByteArray, parameter);
    QFETCH(int, position);

    PrefModelElement row;
    const QMetaObject *meta = row.metaObject();
    // Pins the number of properties, so one added to the class fails here until it gets a row in
    // the table and this number is raised.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 29);
    const int index = meta->indexOfProperty(name.toLatin1());
    // An unknown name gives index -1, which cannot equal a position from 0 upwards, so a renamed
    // property already fails here.
    QCOMPARE(index - meta->propertyOffset(), position);
    const QMetaProperty property = meta->property(index);
    QVERIFY(property.isValid());
    QVERIFY(property.isWritable());
    QVERIFY(property.hasNotifySignal());
    QCOMPARE(property.read(&row), initial);
    QCOMPARE(property.notifySignal().parameterNames(), QList<QByteArray>{parameter});

    // The spy is attached before the first write so that a signal for an unchanged value would be
    // caught too.
    QSignalSpy spy(&row, property.notifySignal());
    QVERIFY(property.write(&row, initial));
    QCOMPARE(spy.count(), 0);
    // Written twice on purpose: the first write changes the value and emits, the second finds it
    // equal and must stay silent, which leaves the count at 1.
    QVERIFY(property.write(&row, other));
    QVERIFY(property.write(&row, other));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0), other);
    QCOMPARE(property.read(&row), other);
}

void TestPrefModel::elementActions_data()
{
    // An invalid QVariant in the argument column means that the invokable takes no argument.
    // QVariant(false) is valid, so "focus lost" does pass a bool.
    QTest::addColumn<QByteArray>("invokable");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("switch") << QByteArray("emitActionSwitch") << QVariant(true)
                            << QByteArray("actionSwitch(bool)");
    QTest::newRow("clicked") << QByteArray("emitActionEntryClicked") << QVariant()
                             << QByteArray("actionEntryClicked()");
    QTest::newRow("edit") << QByteArray("emitActionEditClicked") << QVariant()
                          << QByteArray("actionEditClicked()");
    QTest::newRow("delete") << QByteArray("emitActionDeleteClicked") << QVariant()
                            << QByteArray("actionDeleteClicked()");
    QTest::newRow("text input") << QByteArray("emitActionTextinputChanged")
                                << QVariant(QStringLiteral("Living room"))
                                << QByteArray("actionTextinputChanged(QString)");
    QTest::newRow("thumbnail") << QByteArray("emitActionThumbnailClicked") << QVariant()
                               << QByteArray("actionThumbnailClicked()");
    QTest::newRow("focus lost") << QByteArray("emitFocusChanged") << QVariant(false)
                                << QByteArray("actionFocusChanged(bool)");
}

// Each invokable only emits its signal; the row's properties stay as they are.
void TestPrefModel::elementActions()
{
    QFETCH(QByteArray, invokable);
    QFETCH(QVariant, argument);
    QFETCH(QByteArray, signal);

    PrefModelElement row;
    const QMetaObject *meta = row.metaObject();
    // The lookup needs the normalized signature, such as "actionSwitch(bool)". If none matches,
    // the index is -1 and the method is invalid, which the next check reports before a spy is
    // built on it.
    const QMetaMethod action = meta->method(meta->indexOfSignal(signal.constData()));
    QVERIFY(action.isValid());
    QSignalSpy spy(&row, action);
    // Taken before the call to prove that an action only reports. emitActionSwitch(true), for
    // instance, must leave entrySwitchChecked false.
    const QVariantMap before = propertiesOf(row);

    bool invoked = false;
    // Q_ARG fixes the argument type at compile time, so each type used in the table needs its own
    // call. A new row with another type, such as int, would fall through to the QString branch.
    if (!argument.isValid())
        invoked = QMetaObject::invokeMethod(&row, invokable.constData());
    else if (argument.userType() == QMetaType::Bool)
        invoked = QMetaObject::invokeMethod(&row, invokable.constData(),
                                            Q_ARG(bool, argument.toBool()));
    else
        invoked = QMetaObject::invokeMethod(&row, invokable.constData(),
                                            Q_ARG(QString, argument.toString()));
    // False when no invokable with this name and argument type exists, so a renamed method fails
    // here and not at the signal count.
    QVERIFY(invoked);

    QCOMPARE(spy.count(), 1);
    if (argument.isValid())
        QCOMPARE(spy.at(0).at(0), argument);
    QCOMPARE(propertiesOf(row), before);
}

void TestPrefModel::roleNames()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    // The numbers run without a gap from 257, which is Qt::UserRole + 1, to 286. The whole hash is
    // compared, so a missing, additional or renumbered role fails. The names are what QML
    // delegates bind to.
    const QHash<int, QByteArray> expected{
        {257, "entryTitle"},
        {258, "entrySubtitle"},
        {259, "entryPermission"},
        {260, "entryTarget"},
        {261, "entryInputPlaceholder"},
        {262, "entryEnableArrow"},
        {263, "entryEnableSwitch"},
        {264, "entryEnableInputField"},
        {265, "entryEnableIcon"},
        {266, "entryEnableThumbnail"},
        {267, "entryThumbnailPic"},
        {268, "entryIconPic"},
        {269, "entryInputFieldText"},
        {270, "entrySection"},
        {271, "entrySwitchChecked"},
        {272, "entryDisabled"},
        {273, "entryVisible"},
        {274, "entryEnableSelectionText"},
        {275, "entrySelectionText"},
        {276, "entryChecked"},
        {277, "entryTag"},
        {278, "entryProperty"},
        {279, "entryInstance"},
        {280, "entryThumbnailFillMode"},
        {281, "entrySelected"},
        {282, "entryInputFieldTextValidator"},
        {283, "entryIconFillMode"},
        {284, "entryNumber"},
        {285, "entryEnableEdit"},
        {286, "entryDisableClickAction"},
    };
    QCOMPARE(model.roleNames(), expected);
    QCOMPARE(int(PrefModel::ROLE_INPUT_TEXT_VLIDATOR), 282);
    QCOMPARE(int(PrefModel::ROLE_DISABLE_CLICK_ACTION), 286);
    // Works only while the enum is registered with the meta-object system, which also makes the
    // role keys readable by name.
    const QMetaEnum roles = QMetaEnum::fromType<PrefModel::Roles>();
    QCOMPARE(roles.keyToValue("ROLE_TAG"), 277);
}

// Every role but the permission and instance roles reads the row property
// of its own name.
void TestPrefModel::dataReadsEveryRole()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    auto *row = new PrefModelElement(&model);
    const QMetaObject *meta = row->metaObject();
    // Moves every property away from its default before reading. Texts and numbers also carry the
    // property index, for example "v-4" or 104, so two text roles that were mixed up would give
    // different values.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        switch (p.type()) {
        case QVariant::String: p.write(row, QStringLiteral("v-%1").arg(i)); break;
        case QVariant::Bool: p.write(row, !p.read(row).toBool()); break;
        default: p.write(row, 100 + i); break;
        }
    }
    model.append(row);
    const QModelIndex index = model.index(0, 0);

    const QHash<int, QByteArray> names = model.roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        // These two have no property of their role name: "entryPermission" reads the property
        // called permission, and "entryInstance" gives the row object itself. They are compared
        // separately after the loop.
        if (it.key() == PrefModel::ROLE_PERMISSION || it.key() == PrefModel::ROLE_INSTANCE)
            continue;
        QCOMPARE(index.data(it.key()), row->property(it.value().constData()));
    }
    QCOMPARE(index.data(PrefModel::ROLE_PERMISSION), QVariant(row->permission));
    QCOMPARE(index.data(PrefModel::ROLE_INSTANCE).value<PrefModelElement *>(), row);
    // The same variant must also convert to a plain QObject pointer, for callers that do not know
    // the row type.
    QCOMPARE(index.data(PrefModel::ROLE_INSTANCE).value<QObject *>(), row);
}

void TestPrefModel::dataOutsideRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");

    // With two rows in the model, -1 and 2 lie just outside the valid rows 0 and 1. Likewise 256
    // and 287 are the direct neighbours of the first and last role, 257 and 286.
    QTest::newRow("row -1") << -1 << int(PrefModel::ROLE_TITLE);
    QTest::newRow("row = count") << 2 << int(PrefModel::ROLE_TITLE);
    QTest::newRow("role 256") << 0 << 256;
    QTest::newRow("role 287") << 0 << 287;
    QTest::newRow("display role") << 0 << int(Qt::DisplayRole);
}

void TestPrefModel::dataOutsideRange()
{
    QFETCH(int, row);
    QFETCH(int, role);

    PrefModel model;
    Tester tester(&model, Fatal);
    fill(model, 2);
    // The model reads only the row number of an index; another model's
    // index carries a row this one does not have.
    QStandardItemModel other(3, 1);
    Tester otherTester(&other, Fatal);
    const QModelIndex index = row < 0 ? QModelIndex() : other.index(row, 0);
    QVERIFY(!model.data(index, role).isValid());
}

void TestPrefModel::appendAndInsert()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QList<PrefModelElement *> rows = fill(model, 2);
    QCOMPARE(ranges(inserted), (QStringList{"0-0", "1-1"}));

    // insert of a listed row only refreshes it.
    model.insert(rows.at(0));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 0);
    // An empty role list in dataChanged tells views that any role may have changed, so they reread
    // the whole row.
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());

    auto *fresh = new PrefModelElement(&model);
    // A row that is not yet listed goes to the end, here behind rows 0 and 1.
    model.insert(fresh);
    QCOMPARE(ranges(inserted).last(), QStringLiteral("2-2"));
    QCOMPARE(model.getIndexByInstance(fresh), 2);

    // append does not check.
    model.append(rows.at(1));
    QCOMPARE(model.count(), 4);
    QCOMPARE(model.get(3), rows.at(1));
    // The same object now stands at rows 1 and 3, and the search returns the first of them.
    QCOMPARE(model.getIndexByInstance(rows.at(1)), 1);
    QCOMPARE(model.get(4), nullptr);
    QCOMPARE(model.get(-1), nullptr);

    // A null row is dropped without a trace: the count stays 4, so readers of the list do not meet
    // a null entry.
    model.append(nullptr);
    QCOMPARE(model.count(), 4);
}

void TestPrefModel::removeRows()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    const QList<PrefModelElement *> rows = fill(model, 5);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QPointer<PrefModelElement> gone = rows.at(2);

    // The expected message has to be registered before the call that logs it. QtTest fails the
    // test if it does not arrive, so the text and the row number in it are checked too.
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 2");
    QVERIFY(model.removeAt(2));
    QCOMPARE(ranges(removed), QStringList{"2-2"});
    QCOMPARE(titles(model), (QStringList{"r0", "r1", "r3", "r4"}));
    QVERIFY(gone); // deleted later, not at once
    flushDeletions();
    QVERIFY(!gone);

    // Neither a row that was never added nor a null pointer is found. The call returns false and
    // no removal is announced.
    PrefModelElement stranger;
    QVERIFY(!model.remove(&stranger));
    QVERIFY(!model.remove(nullptr));
    QCOMPARE(removed.count(), 1);

    // The last row was created as number 4 but now stands at 3, because row 2 is gone. The message
    // shows the current row.
    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 3");
    QVERIFY(model.remove(rows.at(4)));
    QCOMPARE(titles(model), (QStringList{"r0", "r1", "r3"}));

    QVERIFY(!model.removeAt(7));
    QCOMPARE(model.count(), 3);
}

void TestPrefModel::clear()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    // An empty model must not announce a removal at all: the range would be 0 to -1, which
    // beginRemoveRows() does not accept.
    model.clear();
    QCOMPARE(aboutToRemove.count() + removed.count(), 0);

    const QList<PrefModelElement *> rows = fill(model, 3);
    QPointer<PrefModelElement> first = rows.first();
    model.clear();
    // All three rows go in one announced range, not one by one, so views update once.
    QCOMPARE(ranges(removed), QStringList{"0-2"});
    QCOMPARE(aboutToRemove.count(), 1);
    QCOMPARE(model.count(), 0);
    // As with removeAt(), the row objects outlive the call and go only when deferred deletions
    // run.
    QVERIFY(first);
    flushDeletions();
    QVERIFY(!first);
}

void TestPrefModel::writeThroughRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("propertySignals");

    QTest::newRow("tag") << int(PrefModel::ROLE_TAG) << QVariant(QStringLiteral("ab"))
                         << QByteArray("entryTag") << true << 1;
    // The row already holds "r", so the write succeeds and the model still announces it, but the
    // row's own signal stays silent. The last column counts only that row signal.
    QTest::newRow("same tag") << int(PrefModel::ROLE_TAG) << QVariant(QStringLiteral("r"))
                              << QByteArray("entryTag") << true << 0;
    QTest::newRow("switch") << int(PrefModel::ROLE_SWITCH_CHECKED) << QVariant(true)
                            << QByteArray("entrySwitchChecked") << true << 1;
    QTest::newRow("permission") << int(PrefModel::ROLE_PERMISSION) << QVariant(32)
                                << QByteArray("permission") << true << 1;
    // The role has the name "entryInstance", but there is no row property of that name, so the
    // write is refused.
    QTest::newRow("instance") << int(PrefModel::ROLE_INSTANCE) << QVariant(42) << QByteArray()
                              << false << 0;
    QTest::newRow("role 300") << 300 << QVariant(QStringLiteral("x")) << QByteArray() << false
                              << 0;
}

// set() and setData() write the row property named by the role and announce
// that one role; a role without a name changes nothing.
void TestPrefModel::writeThroughRole()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, property);
    QFETCH(bool, written);
    QFETCH(int, propertySignals);

    // Both ways of writing get a fresh model and fresh rows. Otherwise the second pass would find
    // the value already set and count no property signal.
    for (const bool viaSetData : {false, true}) {
        PrefModel model;
        Tester tester(&model, Fatal);
        const QList<PrefModelElement *> rows = fill(model, 3);
        for (PrefModelElement *row : rows)
            row->entryTag = QStringLiteral("r");
        PrefModelElement *target = rows.at(1);
        const QVariantMap before = propertiesOf(*target);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Stays null for roles without a property. Those cases leave through the continue below
        // before the pointer is used.
        std::unique_ptr<QSignalSpy> notify;
        if (!property.isEmpty()) {
            const QMetaObject *meta = target->metaObject();
            notify.reset(new QSignalSpy(
                target, meta->property(meta->indexOfProperty(property)).notifySignal()));
        }

        if (role == 300)
            QTest::ignoreMessage(QtCriticalMsg, "No role available for index 300");
        if (viaSetData)
            QCOMPARE(model.setData(model.index(1, 0), value, role), written);
        else
            model.set(1, value, role);

        if (!written) {
            QCOMPARE(changed.count(), 0);
            QCOMPARE(propertiesOf(*target), before);
            continue;
        }
        QCOMPARE(target->property(property.constData()), value);
        QCOMPARE(notify->count(), propertySignals);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        // Only the written role is listed, so views do not have to reread the others.
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{role});
        // A neighbouring row keeps its tag, which shows that the row number was respected.
        QCOMPARE(rows.at(0)->entryTag, QStringLiteral("r"));
    }
}

void TestPrefModel::getIndexbyRole_data()
{
    QTest::addColumn<QVariantList>("roles");
    QTest::addColumn<QVariantList>("keywords");
    QTest::addColumn<int>("expected");

    // Roles can be given by number or by name in the same list. The test rows have the tags x, ab,
    // ab and the numbers 1, 5, 7, and only row 1 has its switch on.
    const QVariant tagRole = int(PrefModel::ROLE_TAG);
    const QVariant numberRole = int(PrefModel::ROLE_NUMBER);
    QTest::newRow("role number") << QVariantList{tagRole} << QVariantList{"ab"} << 1;
    QTest::newRow("role name") << QVariantList{"entryTag"} << QVariantList{"ab"} << 1;
    QTest::newRow("exact text only") << QVariantList{tagRole} << QVariantList{"AB"} << -1;
    // All conditions must hold together: "ab" fits rows 1 and 2, and the number 7 leaves row 2.
    QTest::newRow("both conditions") << QVariantList{tagRole, numberRole}
                                     << QVariantList{"ab", 7} << 2;
    QTest::newRow("bool as text") << QVariantList{"entrySwitchChecked"} << QVariantList{"true"}
                                  << 1;
    // No condition means no match, not the first row.
    QTest::newRow("empty lists") << QVariantList() << QVariantList() << -1;
    // All rows have permission 0, yet nothing is found, because the search goes by the role name
    // "entryPermission" and no row property is called that.
    QTest::newRow("permission role is no property")
        << QVariantList{int(PrefModel::ROLE_PERMISSION)} << QVariantList{"0"} << -1;
    QTest::newRow("unnamed role") << QVariantList{300} << QVariantList{"ab"} << -1;
    // Both entries mean the same property, so "ab" replaces "x" and row 1 is found. Had the first
    // counted, the answer would be 0; had both been required, -1.
    QTest::newRow("later entry wins") << QVariantList{tagRole, "entryTag"}
                                      << QVariantList{"x", "ab"} << 1;
    // The number role has no keyword and is left out, so the tag alone decides and gives the first
    // "ab".
    QTest::newRow("fewer keywords") << QVariantList{tagRole, numberRole} << QVariantList{"ab"}
                                    << 1;
}

void TestPrefModel::getIndexbyRole()
{
    QFETCH(QVariantList, roles);
    QFETCH(QVariantList, keywords);
    QFETCH(int, expected);

    PrefModel model;
    Tester tester(&model, Fatal);
    const QList<PrefModelElement *> rows = fill(model, 3);
    const QStringList tags{"x", "ab", "ab"};
    const QList<int> numbers{1, 5, 7};
    for (int i = 0; i < 3; ++i) {
        rows.at(i)->entryTag = tags.at(i);
        rows.at(i)->entryNumber = numbers.at(i);
    }
    rows.at(1)->entrySwitchChecked = true;

    QCOMPARE(model.getIndexbyRole(roles, keywords), expected);
}

void TestPrefModel::lookups()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    const QList<PrefModelElement *> rows = fill(model, 3);
    rows.at(1)->entryNumber = 5;
    rows.at(2)->entryNumber = 5;

    QCOMPARE(model.getInstanceByProperty(QStringLiteral("entryNumber"), 5), rows.at(1));
    // QML numbers may arrive as double, so 5.0 has to match the int 5. Rows 1 and 2 both fit, and
    // the first is returned.
    QCOMPARE(model.getInstanceByProperty(QStringLiteral("entryNumber"), 5.0), rows.at(1));
    QCOMPARE(model.getInstanceByProperty(QStringLiteral("entryNumber"), 9), nullptr);
    QCOMPARE(model.getInstanceByProperty(QStringLiteral("entryTitle"), QStringLiteral("r2")),
             rows.at(2));
    QCOMPARE(model.getInstanceByProperty(QStringLiteral("noSuchProperty"), 5), nullptr);

    QCOMPARE(model.getIndexByInstance(rows.at(2)), 2);
    PrefModelElement stranger;
    QCOMPARE(model.getIndexByInstance(&stranger), -1);
    QCOMPARE(model.getIndexByInstance(nullptr), -1);

    // The new row has no parent and is not listed, so the C++ caller owns it until it is appended.
    // That is why the test deletes it itself.
    PrefModelElement *made = model.createObject();
    QVERIFY(made);
    QCOMPARE(made->parent(), nullptr);
    QCOMPARE(model.count(), 3);
    QCOMPARE(made->entryNumber, -1);
    delete made;
}

void TestPrefModel::updateData()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // No rows means no valid range to announce, so no signal is expected.
    model.updateData();
    QCOMPARE(changed.count(), 0);

    fill(model, 3);
    model.updateData();
    model.updateDataAt(1);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
    QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(1).at(1).toModelIndex().row(), 1);
    // Both calls list every role explicitly. The keys of a QHash come in no fixed order, so both
    // sides are sorted before they are compared.
    for (const QList<QVariant> &args : changed) {
        QVector<int> roles = args.at(2).value<QVector<int>>();
        std::sort(roles.begin(), roles.end());
        QVector<int> all = model.roleNames().keys().toVector();
        std::sort(all.begin(), all.end());
        QCOMPARE(roles, all);
    }

    // A changed row shows its old value until it is announced.
    QSignalSpy before(&model, &QAbstractItemModel::dataChanged);
    model.get(0)->setProperty("entryTitle", QStringLiteral("new"));
    QCOMPARE(before.count(), 0);
}

void TestPrefModel::listProperty()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy listChanged(&model, &PrefModel::listChanged);
    // QML fills a declared list through these function pointers. Calling them by hand shows that
    // they take the same path as append() and clear(), with row signals and deferred deletion.
    QQmlListProperty<PrefModelElement> list = model.list();
    auto *a = new PrefModelElement(&model);
    auto *b = new PrefModelElement(&model);
    list.append(&list, a);
    list.append(&list, b);
    QCOMPARE(ranges(inserted), (QStringList{"0-0", "1-1"}));
    QCOMPARE(list.count(&list), 2);
    QCOMPARE(list.at(&list, 1), b);
    QPointer<PrefModelElement> gone = a;
    list.clear(&list);
    QCOMPARE(model.count(), 0);
    flushDeletions();
    QVERIFY(!gone);
    // The list's own change signal stays silent through appends and clearing, so users must follow
    // the row signals instead.
    QCOMPARE(listChanged.count(), 0);
}

// A page declares its rows and their handlers; rows made by script and
// appended stay alive through garbage collection while the model holds them.
void TestPrefModel::qmlPageFillsModel()
{
    qmlRegisterType<PrefModel>("Trelmark.Test", 1, 0, "PrefModel");
    qmlRegisterType<PrefModelElement>("Trelmark.Test", 1, 0, "PrefModelElement");
    // Declared before the page object, so it is destroyed after it; objects created by an engine
    // should not outlive it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.12
        import Trelmark.Test 1.0
        PrefModel {
            id: page
            property string log
            list: [
                PrefModelElement { entryTitle: "first"; permission: 32 },
                PrefModelElement {
                    entryTitle: "second"
                    onActionSwitch: page.log = "switch " + value
                    onEntrySwitchCheckedChanged: page.log += "; checked " + vlaue
                }
            ]
            function addMade() {
                var row = page.createObject()
                row.entryTitle = "made"
                page.append(row)
            }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *model = qobject_cast<PrefModel *>(object.get());
    QVERIFY(model);
    Tester tester(model, Fatal);
    QCOMPARE(titles(*model), (QStringList{"first", "second"}));
    QCOMPARE(model->get(0)->permission, 32);

    PrefModelElement *second = model->get(1);
    second->emitActionSwitch(true);
    // Written through the property system so that the change signal fires and the QML handler
    // runs. The first handler sets the log and this one extends it, so the order of the two calls
    // matters.
    second->setProperty("entrySwitchChecked", true);
    QCOMPARE(object->property("log").toString(), QStringLiteral("switch true; checked true"));

    QVERIFY(QMetaObject::invokeMethod(model, "addMade"));
    QPointer<PrefModelElement> made = model->get(2);
    QVERIFY(made);
    // A parentless object returned to script belongs to the JavaScript engine, and the variable
    // holding it ended with the function. Without the model taking over ownership, the collection
    // would schedule the row for deletion and the flush would delete it.
    engine.collectGarbage();
    flushDeletions();
    QVERIFY(made);
    QCOMPARE(made->entryTitle, QStringLiteral("made"));
}

// A row deleted behind the model's back leaves as a removed row.
void TestPrefModel::rowDeletedElsewhere()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    auto *lone = new PrefModelElement;
    auto *twice = new PrefModelElement;
    model.append(lone);
    model.append(twice);
    // Listed twice on purpose, to see what happens to the second entry when the shared object
    // dies.
    model.append(twice);

    delete lone;
    QCOMPARE(ranges(removed), QStringList{"0-0"});
    QCOMPARE(model.count(), 2);

    QTest::ignoreMessage(QtInfoMsg, "REMOVE AT: 0");
    // Drops one entry and schedules the object for deletion. The other entry still returns it
    // until the flush, when its destruction removes that entry as well. With the lone row this
    // makes three removals, each at row 0.
    model.removeAt(0);
    QCOMPARE(model.get(0), twice);
    flushDeletions();
    QCOMPARE(model.count(), 0);
    QCOMPARE(ranges(removed), (QStringList{"0-0", "0-0", "0-0"}));
}

// Rows that are the model's children leave it when deleted, also after
// one of them moved to another parent.
void TestPrefModel::childRowDeletedElsewhere()
{
    PrefModel model;
    Tester tester(&model, Fatal);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    const QList<PrefModelElement *> rows = fill(model, 3);

    delete rows.at(1);
    QCOMPARE(ranges(removed), QStringList{"1-1"});
    QCOMPARE(titles(model), (QStringList{"r0", "r2"}));

    QObject other;
    // Changing the parent is not a removal: the row stays listed, and its later deletion is still
    // noticed although the model is no longer its parent.
    rows.at(0)->setParent(&other);
    QCOMPARE(titles(model), (QStringList{"r0", "r2"}));
    delete rows.at(0);
    QCOMPARE(ranges(removed), (QStringList{"1-1", "0-0"}));
    QCOMPARE(titles(model), QStringList{"r2"});
}

void TestPrefModel::destructorDisposesRows()
{
    auto *model = new PrefModel;
    // The tester is a child of the model and so goes with it when the model is deleted in the
    // middle of the test.
    new Tester(model, Fatal, model);
    QPointer<PrefModelElement> held = new PrefModelElement;
    QPointer<PrefModelElement> child = new PrefModelElement(model);
    model->append(held);
    model->append(child);
    delete model;
    // The child dies inside the model's destructor like any QObject child. The row without a
    // parent is only scheduled there, so it survives until the flush; listing it was enough to
    // hand over its lifetime.
    QVERIFY(!child);
    QVERIFY(held);
    flushDeletions();
    QVERIFY(!held);
}

// Supplies main() with the application object that posted events need. The include after it brings
// in the moc output, required here because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TestPrefModel)
#include "tst_pref_model.moc"
