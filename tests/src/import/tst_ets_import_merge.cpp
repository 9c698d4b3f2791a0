// Merging imported datapoints into a panel's datapoints (the four options,
// keys reused, BAOS datapoints kept), the type choice rows, and the
// feedback linking by rules.

#include "DriverStore.h"
#include "EtsImportLinker.h"
#include "EtsImportMerge.h"
#include "EtsImportRule.h"

#include "persistent/objects/ps_object_item_t.h"

#include <QTest>

#include <memory>
#include <vector>

// A column of the current data row, as an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_item_t;

namespace {

// Datapoints written as "key:name:command:type[:typeformat[:status]]",
// separated by ";". The pool owns them.
class Pool
{
public:
    // Fields left out at the end of an entry become empty strings, because QStringList::value
    // gives an empty string past the end. Entries are KNX datapoints unless another driver id is
    // passed. The returned map holds plain pointers, so it must not be used after the Pool is
    // gone.
    ps_items_map make(const QString &spec, const QString &driver = QStringLiteral("drivers/driver_knx/bus/1"))
    {
        ps_items_map map;
        // Skipping empty parts makes an empty spec give an empty map; otherwise it would give one
        // datapoint with an empty key.
        for (const QString &entry : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Empty fields inside an entry are kept, so "1:N::dtp_9" has an empty command and the
            // type dtp_9. A colon can't be part of a name here.
            const QStringList f = entry.split(QLatin1Char(':'));
            auto item = std::make_unique<ps_object_item_t>();
            item->setName(f.value(1));
            item->setCommand(f.value(2));
            item->setType(f.value(3));
            item->setTypeformat(f.value(4));
            item->setStatus(f.value(5));
            item->setId_driver(driver);
            map.insert(f.value(0), item.get());
            // Moving the unique_ptr hands over ownership but leaves the object where it is, so the
            // pointer just put into the map stays valid, even when the vector grows later.
            items.push_back(std::move(item));
        }
        return map;
    }

private:
    std::vector<std::unique_ptr<ps_object_item_t>> items;
};

// "key=command/type" of each datapoint, in key order; "*" marks an
// imported one.
QString describe(const ps_items_map &result, const ps_items_map &imported)
{
    QStringList parts;
    // Imported datapoints are recognised by pointer, not by key or content. A "*" therefore proves
    // that the merge put the imported object itself into the result, even under another key.
    const QList<ps_object_item_t *> mine = imported.values();
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        parts << QStringLiteral("%1=%2/%3%4")
                     .arg(it.key(), it.value()->getCommand(), it.value()->getType(),
                          mine.contains(it.value()) ? QStringLiteral("*") : QString());
    }
    return parts.join(QLatin1Char(' '));
}

// A letter that is missing turns its option off, including update and append, which normalise()
// turns on by default. "da" therefore means delete and append with update off.
EtsImportMerge::Options optionsOf(const QString &flags)
{
    // d delete, u update, a append, r remove missing, s remove BAOS ones
    EtsImportMerge::Options options;
    options.deleteExisting = flags.contains(QLatin1Char('d'));
    options.updateExisting = flags.contains(QLatin1Char('u'));
    options.appendNew = flags.contains(QLatin1Char('a'));
    options.removeMissing = flags.contains(QLatin1Char('r'));
    options.removeSystem = flags.contains(QLatin1Char('s'));
    return options;
}

} // namespace

// QTest calls a slot named x_data once to fill the table and then runs x once for each row. A new
// test must be declared under the private slots to be found. Each test builds its own Pool, so no
// datapoints are shared between rows.
class tst_ets_import_merge : public QObject
{
    Q_OBJECT

private slots:
    void normalise();
    void merge_data();
    void merge();
    void mergeStopsOnTick();
    void dptRows_data();
    void dptRows();
    void linking_data();
    void linking();
    void linkingKeepsStatus();
    void strip_data();
    void strip();
    void abortWithinALongName();
};

// Every option is present as a boolean after normalising; other keys stay.
void tst_ets_import_merge::normalise()
{
    // Only one option is given, and as text. This covers both the conversion of "true" to a
    // boolean and the filling in of options the caller left out.
    const QVariantMap conf = EtsImportMerge::normalise(
        {{QStringLiteral("file"), QStringLiteral("x.esf")}, {QStringLiteral("opt_delete_ex"), QStringLiteral("true")}});
    QCOMPARE(conf.value(QStringLiteral("file")).toString(), QStringLiteral("x.esf"));
    const QVariantMap expected{{QStringLiteral("opt_delete_ex"), true},
                               {QStringLiteral("opt_update_ex"), true},
                               {QStringLiteral("opt_append_new"), true},
                               {QStringLiteral("opt_remove_miss"), false},
                               {QStringLiteral("opt_enable_imru"), false}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // The stored type is checked on its own, since a QVariant holding the text "true" can also
        // be read as true.
        QCOMPARE(conf.value(it.key()).userType(), int(QMetaType::Bool));
        QCOMPARE(conf.value(it.key()), it.value());
    }
}

// The "existing", "baos" and "imported" columns are specs for Pool::make, "flags" is read by
// optionsOf, and "result" is written as describe() prints it, in the text order of the keys.
void tst_ets_import_merge::merge_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("baos");
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("result");

    // Keys 1, 2 and 5 leave the gap 3 and 4 that the rows below fill.
    const QString existing = QStringLiteral("1:a:1/1/1:dtp_1;2:b:1/1/2:dtp_1;5:c:1/1/5:dtp_1");
    // Only the first imported datapoint shares an address with an existing one, 1/1/1. The other
    // three are new. Their keys 1 to 4 clash with existing keys on purpose, as the merge has to
    // hand out its own.
    const QString imported = QStringLiteral("1:A:1/1/1:dtp_1;2:N:9/9/1:dtp_1;3:M:9/9/2:dtp_1;4:L:9/9/3:dtp_1");
    QTest::newRow("delete, append") << existing << "" << imported << "da"
                                    << "1=1/1/1/dtp_1* 2=9/9/1/dtp_1* 3=9/9/2/dtp_1* 4=9/9/3/dtp_1*";
    // Without append nothing is taken from the import, not even the datapoint whose address was
    // present before the delete.
    QTest::newRow("delete, no append") << existing << "" << imported << "d" << "";
    // Free numbers 3 and 4 first, then the next number.
    QTest::newRow("update, append, gaps")
        << existing << "" << imported << "ua"
        << "1=1/1/1/dtp_1* 2=1/1/2/dtp_1 3=9/9/1/dtp_1* 4=9/9/2/dtp_1* 5=1/1/5/dtp_1 6=9/9/3/dtp_1*";
    QTest::newRow("no gaps") << "1:a:1/1/1:dtp_1;2:b:1/1/2:dtp_1;3:c:1/1/3:dtp_1" << ""
                             << "1:N:9/9/1:dtp_1" << "ua" << "1=1/1/1/dtp_1 2=1/1/2/dtp_1 3=1/1/3/dtp_1 4=9/9/1/dtp_1*";
    // The imported 1/1/1 is dropped because its address is already present; it isn't added a
    // second time under a new key. The three new ones get 3, 4 and 6 as in the row with update.
    QTest::newRow("no update keeps existing") << existing << "" << imported << "a"
                                              << "1=1/1/1/dtp_1 2=1/1/2/dtp_1 3=9/9/1/dtp_1* 4=9/9/2/dtp_1* "
                                                 "5=1/1/5/dtp_1 6=9/9/3/dtp_1*";
    QTest::newRow("no append drops new") << existing << "" << imported << "u"
                                         << "1=1/1/1/dtp_1* 2=1/1/2/dtp_1 5=1/1/5/dtp_1";
    // Addresses 1/1/2 and 1/1/5 are not in the import, so keys 2 and 5 go. With append off,
    // nothing fills them.
    QTest::newRow("remove missing") << existing << "" << imported << "ur" << "1=1/1/1/dtp_1*";
    // A size placeholder takes the type of the matching datapoint of its
    // family; of another family it stays a placeholder.
    QTest::newRow("placeholder takes family type")
        << "12:x:1/2/3:dtp_7:;13:y:1/2/4:dtp_1" << "" << "1:X:1/2/3:2 BYTE;2:Y:1/2/4:2 BYTE" << "ua"
        << "12=1/2/3/dtp_7* 13=1/2/4/2 BYTE*";
    // With update off the existing datapoint stays as it is, and the placeholder is dropped along
    // with its imported datapoint.
    QTest::newRow("placeholder, no update") << "12:x:1/2/3:dtp_7" << "" << "1:X:1/2/3:2 BYTE" << "a"
                                            << "12=1/2/3/dtp_7";
    // Among existing datapoints sharing an address the last key as text matches.
    QTest::newRow("shared address") << "10:a:1/1/1:dtp_1;9:b:1/1/1:dtp_1" << "" << "1:A:1/1/1:dtp_1" << "ua"
                                    << "10=1/1/1/dtp_1 9=1/1/1/dtp_1*";
    // A key that is no plain number keeps its text and its place in the text order.
    QTest::newRow("key not a plain number") << "007:a:1/1/1:dtp_1" << "" << "1:A:1/1/1:dtp_1;2:N:9/9/1:dtp_1" << "ua"
                                            << "007=1/1/1/dtp_1* 1=9/9/1/dtp_1*";
    // A huge key: the free numbers below it are found one by one as needed.
    QTest::newRow("huge key") << "1:a:1/1/1:dtp_1;2000000000:b:1/1/2:dtp_1" << "" << "1:N:9/9/1:dtp_1;2:M:9/9/2:dtp_1"
                              << "ua" << "1=1/1/1/dtp_1 2=9/9/1/dtp_1* 2000000000=1/1/2/dtp_1 3=9/9/2/dtp_1*";
    // A row without address replaces no status-only datapoint.
    QTest::newRow("empty address never matches") << "1:a::dtp_9;2:b:1/1/2:dtp_1" << "" << "1:N::dtp_9" << "ua"
                                                 << "1=/dtp_9 2=1/1/2/dtp_1 3=/dtp_9*";
    // With an empty import every existing datapoint counts as missing, so nothing is left.
    QTest::newRow("empty import, remove missing") << existing << "" << "" << "ur" << "";
    QTest::newRow("empty import") << existing << "" << "" << "ua" << "1=1/1/1/dtp_1 2=1/1/2/dtp_1 5=1/1/5/dtp_1";
    // BAOS datapoints stay unless the user agreed; imported ones go around them.
    QTest::newRow("delete keeps BAOS") << existing << "2:clock:7:dtp_10" << imported << "da"
                                       << "1=1/1/1/dtp_1* 2=7/dtp_10 3=9/9/1/dtp_1* 4=9/9/2/dtp_1* 5=9/9/3/dtp_1*";
    // With consent the clock is deleted too. Key 2 is free again and the numbering has no hole,
    // unlike in the row before.
    QTest::newRow("delete with consent") << existing << "2:clock:7:dtp_10" << imported << "das"
                                         << "1=1/1/1/dtp_1* 2=9/9/1/dtp_1* 3=9/9/2/dtp_1* 4=9/9/3/dtp_1*";
    // Address 7 of the clock isn't in the import either, but only the KNX datapoints 2 and 5 are
    // removed.
    QTest::newRow("remove missing keeps BAOS") << existing << "7:clock:7:dtp_10" << imported << "ur"
                                               << "1=1/1/1/dtp_1* 7=7/dtp_10";
    QTest::newRow("remove missing with consent") << existing << "7:clock:7:dtp_10" << imported << "urs"
                                                 << "1=1/1/1/dtp_1*";
}

void tst_ets_import_merge::merge()
{
    QFETCH(QString, existing);
    QFETCH(QString, baos);
    QFETCH(QString, imported);
    QFETCH(QString, flags);
    // The pool is declared before the maps and so outlives them; it also keeps owning a plain
    // datapoint whose key a BAOS one takes over below.
    Pool pool;
    ps_items_map present = pool.make(existing);
    if (!baos.isEmpty()) {
        // The BAOS datapoints replace the plain ones of the same key.
        const ps_items_map system = pool.make(baos, DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_BAOS,
                                                                                  QStringLiteral("1")));
        for (auto it = system.cbegin(); it != system.cend(); ++it)
            present.insert(it.key(), it.value());
    }
    const ps_items_map fresh = pool.make(imported);
    ps_items_map result;
    QStringList log;
    // The empty fifth argument is the tick that mergeStopsOnTick() uses, so nothing can stop the
    // merge here and it has to return true.
    QVERIFY(EtsImportMerge::merge(fresh, present, optionsOf(flags), &result, {},
                                  [&log](const QString &line) { log << line; }));
    // FETCHED reads the column without declaring a variable, which QFETCH would do and so clash
    // with the local "result".
    QCOMPARE(describe(result, fresh), FETCHED(QString, result));
}

void tst_ets_import_merge::mergeStopsOnTick()
{
    Pool pool;
    const ps_items_map fresh = pool.make(QStringLiteral("1:A:1/1/1:dtp_1;2:B:1/1/2:dtp_1;3:C:1/1/3:dtp_1"));
    ps_items_map result;
    int ticks = 0;
    // The tick lets the merge go on the first time and stops it the second time, while some of the
    // three datapoints are still to be merged. A stopped merge returns false.
    QVERIFY(!EtsImportMerge::merge(fresh, {}, optionsOf(QStringLiteral("ua")), &result, [&ticks] {
        return ++ticks == 2;
    }));
    // A count of exactly 2 shows that the tick isn't asked again once it has said stop.
    QCOMPARE(ticks, 2);
}

// Each entry in "rows" reads key/name/placeholder/type/typeformat. "types" lists the type each
// datapoint has after the pass, including those that get no row.
void tst_ets_import_merge::dptRows_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("types");
    // A size placeholder is replaced by the default type of its size, for example "2 BYTE" by
    // dtp_9, while a typeformat such as 001 is kept.
    QTest::newRow("defaults of the sizes")
        << "1:A:1:1 BYTE:001;2:B:2:2 BYTE;3:C:3:3 BYTE;4:D:4:4 BYTE"
        << "1/A/1 BYTE/dtp_5/001 2/B/2 BYTE/dtp_9/ 3/C/3 BYTE/dtp_10/ 4/D/4 BYTE/dtp_14/"
        << "dtp_5 dtp_9 dtp_10 dtp_14";
    // A type that is already set is not reset to the default of its size: dtp_7 belongs to the 2
    // BYTE family and stays dtp_7 instead of becoming dtp_9.
    QTest::newRow("family members keep their type") << "12:X:1:dtp_7;13:Y:2:dtp_232:001"
                                                    << "12/X/2 BYTE/dtp_7/ 13/Y/3 BYTE/dtp_232/001"
                                                    << "dtp_7 dtp_232";
    // The blank at the end of the expected types is needed: the third datapoint has no type, and
    // joining its empty string leaves the separator.
    QTest::newRow("no rows for bits and text") << "1:A:1:dtp_1;2:B:2:dtp_16;3:C:3:" << "" << "dtp_1 dtp_16 ";
    QTest::newRow("keys in text order") << "9:A:1:1 BYTE;10:B:2:1 BYTE" << "10/B/1 BYTE/dtp_5/ 9/A/1 BYTE/dtp_5/"
                                        << "dtp_5 dtp_5";
}

void tst_ets_import_merge::dptRows()
{
    Pool pool;
    const ps_items_map items = pool.make(FETCHED(QString, items));
    QStringList rows;
    // dptPass does two things: it returns the rows and writes the default types into the
    // datapoints. The types must therefore be read after this loop.
    for (const EtsImportMerge::DptRow &row : EtsImportMerge::dptPass(items))
        rows << QStringList({row.key, row.name, row.placeholder, row.type, row.typeformat}).join(QLatin1Char('/'));
    QCOMPARE(rows.join(QLatin1Char(' ')), FETCHED(QString, rows));
    QStringList types;
    for (ps_object_item_t *item : items)
        types << item->getType();
    QCOMPARE(types.join(QLatin1Char(' ')), FETCHED(QString, types));
}

void tst_ets_import_merge::linking_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("rules"); // "command|feedback[|off]"
    QTest::addColumn<QString>("links");     // "key>status" of every datapoint with a status

    // Datapoint 1 is the command. Without "schalten" its name is "Licht Küche ", which the
    // feedback word "status" completes to the name of datapoint 2. Both have type dtp_1, so 1 gets
    // the address 1/1/2 as its status.
    const QString kitchen = QStringLiteral("1:Licht Küche schalten:1/1/1:dtp_1;2:Licht Küche status:1/1/2:dtp_1");
    QTest::newRow("command and feedback") << kitchen << QStringList{"schalten|status"} << "1>1/1/2";
    QTest::newRow("types differ") << "1:Licht Küche schalten:1/1/1:dtp_1;2:Licht Küche status:1/1/2:dtp_5"
                                  << QStringList{"schalten|status"} << "";
    QTest::newRow("disabled rule") << kitchen << QStringList{"schalten|status|off"} << "";
    QTest::newRow("empty rule") << kitchen << QStringList{"|"} << "";
    // The candidate test ignores case, the removal does not.
    QTest::newRow("removal is case-sensitive") << kitchen << QStringList{"Schalten|status"} << "";
    // Taking out "schalten" leaves "Licht " with its blank, and "LICHT " is linked although its
    // case differs.
    QTest::newRow("command word only") << "1:Licht schalten:1/1/1:dtp_1;2:LICHT :1/1/2:dtp_1;3:Licht:1/1/3:dtp_1"
                                       << QStringList{"schalten|"} << "1>1/1/2";
    // The feedback words are separated by commas, and the second one makes the link here, since no
    // name holds "Status".
    QTest::newRow("blank before a feedback word")
        << "1:Licht schalten:1/1/1:dtp_1;2:Licht Zustand:1/1/2:dtp_1;3:LichtZustand:1/1/3:dtp_1"
        << QStringList{"schalten|Status, Zustand"} << "1>1/1/2";
    QTest::newRow("no blank, no match") << "1:Licht schalten:1/1/1:dtp_1;3:Licht schaltenZustand:1/1/3:dtp_1"
                                        << QStringList{"schalten|Status, Zustand"} << "";
    // The order of the rules counts before the order of the keys: the partner of the first rule
    // has key 3 and still beats key 2, which only the second rule finds.
    QTest::newRow("first rule wins") << kitchen + ";3:Licht Küche rm:1/1/3:dtp_1"
                                     << QStringList{"schalten|rm", "schalten|status"} << "1>1/1/3";
    // "10" sorts before "9" as text, so datapoint 10 is the partner.
    QTest::newRow("smallest key as text wins")
        << "1:Licht schalten:1/1/1:dtp_1;9:Licht status A:1/1/9:dtp_1;10:Licht status B:1/1/10:dtp_1"
        << QStringList{"schalten|status"} << "1>1/1/10";
    // The comma splits the command words while the slash in "auf/ab" is plain text. Both commands
    // share one feedback datapoint, which makes two links.
    QTest::newRow("several command words")
        << "1:Jalousie auf/ab:3/1/1:dtp_1;2:Jalousie stop:3/1/2:dtp_1;3:Jalousie Rückmeldung:3/1/3:dtp_1"
        << QStringList{"auf/ab,stop|Rückmeldung"} << "1>3/1/3 2>3/1/3";
    QTest::newRow("repeated names link in key order")
        << "1:Licht schalten:1/1/1:dtp_1;2:Licht schalten:1/2/1:dtp_1;3:Licht status:1/1/2:dtp_1"
        << QStringList{"schalten|status"} << "1>1/1/2 2>1/1/2";
    QTest::newRow("short base searches every partner")
        << "1:L schalten:1/1/1:dtp_1;2:L status:1/1/2:dtp_1" << QStringList{"schalten|status"} << "1>1/1/2";
}

void tst_ets_import_merge::linking()
{
    Pool pool;
    const ps_items_map items = pool.make(FETCHED(QString, items));
    // The linker takes plain pointers, so this vector keeps the rules alive until the test ends.
    std::vector<std::unique_ptr<EtsImportRule>> owned;
    QList<EtsImportRule *> rules;
    for (const QString &text : FETCHED(QStringList, rules)) {
        const QStringList f = text.split(QLatin1Char('|'));
        owned.push_back(std::make_unique<EtsImportRule>());
        owned.back()->setCmd_keyword(f.value(0));
        owned.back()->setFb_keyword(f.value(1));
        // A rule without a third part is enabled, because the missing part reads as an empty
        // string.
        owned.back()->setEnabled(f.value(2) != QLatin1String("off"));
        rules << owned.back().get();
    }
    const int linked = EtsImportLinker::apply(items, rules, true);
    QStringList links;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (!it.value()->getStatus().isEmpty()) {
            // A link writes the same address into status and feedback.
            QCOMPARE(it.value()->getFeedback(), it.value()->getStatus());
            links << it.key() + QLatin1Char('>') + it.value()->getStatus();
        }
    }
    QCOMPARE(links.join(QLatin1Char(' ')), FETCHED(QString, links));
    // No datapoint of the table starts with a status, so each status found here was set by the
    // linker and the returned count has to match.
    QCOMPARE(linked, links.size());
}

// Without "update existing" a datapoint keeps the status it has, and the
// skip is logged.
void tst_ets_import_merge::linkingKeepsStatus()
{
    Pool pool;
    // The empty field before 5/5/5 is the typeformat; it is needed so that the address lands in
    // the status.
    const ps_items_map items =
        pool.make(QStringLiteral("1:Licht schalten:1/1/1:dtp_1::5/5/5;2:Licht status:1/1/2:dtp_1"));
    EtsImportRule rule;
    rule.setCmd_keyword(QStringLiteral("schalten"));
    rule.setFb_keyword(QStringLiteral("status"));
    // The expected message must be announced before the call that logs it. The test fails if it
    // doesn't come.
    QTest::ignoreMessage(QtInfoMsg,
                         "Skipping update status group address of item:Licht schalten, due update existing items "
                         "disabled");
    QCOMPARE(EtsImportLinker::apply(items, {&rule}, false), 0);
    QCOMPARE(items.value(QStringLiteral("1"))->getStatus(), QStringLiteral("5/5/5"));
    // The same datapoints are used again, so the order of the two calls matters: the first must
    // leave 5/5/5 in place for this one to replace it.
    QCOMPARE(EtsImportLinker::apply(items, {&rule}, true), 1);
    QCOMPARE(items.value(QStringLiteral("1"))->getStatus(), QStringLiteral("1/1/2"));
}

void tst_ets_import_merge::strip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("stripped");

    // The blanks on both sides of the word stay, which leaves two in a row.
    QTest::newRow("in the middle") << "Licht schalten Küche" << "schalten" << "Licht  Küche";
    QTest::newRow("at both ends") << "abLichtab" << "ab" << "Licht";
    QTest::newRow("the whole name") << "schalten" << "schalten" << "";
    QTest::newRow("repeated without a gap") << "schaltenschaltenschalten" << "schalten" << "";
    // Matches are taken from the left and don't overlap: the letters 1-2 and 3-4 go, and the fifth
    // stays.
    QTest::newRow("overlapping: from the left") << "aaaaa" << "aa" << "a";
    // Removing the inner "ab" joins the outer letters to a new "ab", which stays because the
    // result isn't searched again.
    QTest::newRow("a joint makes no new one") << "aabb" << "ab" << "ab";
    QTest::newRow("a joint twice over") << "aaabbb" << "ab" << "aabb";
    // The match starts at the third letter, inside a partial match that began at the first and
    // broke off at the fifth. A search that skipped the whole partial match would miss it. What is
    // left, "ab" and "abc", reads as the word again and stays.
    QTest::newRow("a prefix that repeats") << "abababcabc" << "ababc" << "ababc";
    QTest::newRow("case counts") << "Licht Schalten schalten" << "schalten" << "Licht Schalten ";
    QTest::newRow("not there") << "Licht status" << "schalten" << "Licht status";
    QTest::newRow("longer than the name") << "ab" << "abc" << "ab";
    QTest::newRow("empty word") << "Licht" << "" << "Licht";
    QTest::newRow("empty name") << "" << "ab" << "";
    QTest::newRow("blank in the word") << "Licht  Küche Status" << " Status" << "Licht  Küche";
    QTest::newRow("beyond Latin-1") << "Λάμπα ανοίγω Λάμπα" << "Λάμπα" << " ανοίγω ";
    QTest::newRow("a surrogate pair") << QStringLiteral("L\U0001F4A1 an \U0001F4A1") << QStringLiteral("\U0001F4A1")
                                      << "L an ";
    // The search works on UTF-16 units, not on whole characters. U+1F4A1 is stored as D83D DCA1,
    // so removing DCA1 alone leaves D83D behind. The halves are built from QChar because a string
    // literal can't name one by itself.
    QTest::newRow("half of a pair") << QStringLiteral("a\U0001F4A1b") << QString(QChar(0xDCA1))
                                    << QString(QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"));
    // 5000 repeats make 40,000 characters to remove, leaving only the blank on either side.
    QTest::newRow("many in a long name")
        << QString(QStringLiteral("Licht ") + QStringLiteral("schalten").repeated(5000) + QStringLiteral(" Küche"))
        << "schalten" << "Licht  Küche";
}

// A command word is taken out of a name as QString::remove takes it out.
void tst_ets_import_merge::strip()
{
    QFETCH(QString, name);
    QFETCH(QString, word);
    QFETCH(QString, stripped);
    QCOMPARE(EtsImportLinker::strip(name, word), stripped);
    // The first check fixes the result in the table, this one ties it to Qt's own behaviour.
    // QString::remove changes the string it is called on, hence the copy.
    QCOMPARE(EtsImportLinker::strip(name, word), QString(name).remove(word));
}

// An abort asked for while a long name is stripped stops the linking there:
// the tick is asked within the name, not only before it, and nothing is
// linked after it said stop.
void tst_ets_import_merge::abortWithinALongName()
{
    Pool pool;
    // 200,000 repeats of eight letters give about 1.6 million characters, long enough for the tick
    // to be asked while the name is being stripped.
    const QString longName = QStringLiteral("Licht ") + QStringLiteral("schalten").repeated(200000);
    const ps_items_map items =
        pool.make(QStringLiteral("1:Licht status:1/1/2:dtp_1;2:") + longName + QStringLiteral(":1/1/1:dtp_1"));
    EtsImportRule rule;
    rule.setCmd_keyword(QStringLiteral("schalten"));
    rule.setFb_keyword(QStringLiteral("status"));

    // Once per datapoint the tick goes on; the first time it is asked
    // beyond that, the long name is being stripped, and it says stop.
    int ticks = 0;
    const int rows = int(items.size());
    // With two datapoints the tick says no twice and yes the third time. A stopped run returns -1,
    // which keeps it apart from 0, a run that linked nothing.
    QCOMPARE(EtsImportLinker::apply(items, {&rule}, true, [&] { return ++ticks > rows; }), -1);
    // Exactly three calls also show that the tick isn't asked again after it said stop.
    QCOMPARE(ticks, rows + 1);
    QVERIFY(items.value(QStringLiteral("2"))->getStatus().isEmpty());

    // Left to run, the same name is linked.
    QCOMPARE(EtsImportLinker::apply(items, {&rule}, true, [] { return false; }), 1);
    QCOMPARE(items.value(QStringLiteral("2"))->getStatus(), QStringLiteral("1/1/2"));
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file has to
// be included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_ets_import_merge)
#include "tst_ets_import_merge.moc"
