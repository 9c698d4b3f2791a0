// The four steps of the ETS import run by the application core against a
// real panel database on the network thread: the whole road into the item
// table, the options, an export as ETS writes it imported twice into the
// database on disk, exports whose layout is hard to tell, failures that end
// the import with an error, the wait for the database with its time-out,
// and aborts at each point.

#include "AppCore.h"
#include "DbMan.h"
#include "EtsImportRule.h"
#include "EtsImportRuleModel.h"
#include "ItemModel.h"
#include "ItemStore.h"
#include "NetTestProject.h"
#include "PrefModel.h"
#include "PrefModelElement.h"
#include "StoreBench.h"

#include "persistent/objects/ps_object_item_t.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

// A column of the current data row, as an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

using database::persistent::objects::ps_object_item_t;

namespace {

using Signal = void (AppCore::*)();
const std::pair<const char *, Signal> Signals[] = {
    {"generating", &AppCore::etsImportGeneratingItems},
    {"generated", &AppCore::etsImportItemsGenerated},
    {"dptRequired", &AppCore::etsImportDptSelectionRequired},
    {"dptSkip", &AppCore::etsImportDptSelectionSkip},
    {"finalizing", &AppCore::etsImportFinalizing},
    {"timeout", &AppCore::etsImportFinalzeTimeout},
    {"done", &AppCore::etsImportDone},
    {"applyingRules", &AppCore::etsImportApplyingRules},
    {"applyingUpdates", &AppCore::etsImportApplyingUpdates},
    {"updatesApplied", &AppCore::etsImportUpdatesApplied},
    {"rulesApplied", &AppCore::etsImportRulesApplied},
    {"aborted", &AppCore::etsImportAborted},
};

QString fixture(const QString &name)
{
    return QStringLiteral(TRELMARK_ETS_DATA "/") + name;
}

DbMan *dbman()
{
    return DbMan::getInstance();
}

// The panel's datapoints: a KNX one on an address of the file, one the
// file lacks, and a BAOS clock datapoint.
QJsonObject project()
{
    QJsonObject json = NetTestProject::persistent();
    json.insert(QStringLiteral("items"), QJsonDocument::fromJson(R"({"objects_list": {
        "1": {"name": "Alt Küche", "command": "1/1/1", "type": "dtp_1", "id_driver": "drivers/driver_knx/bus/1"},
        "2": {"name": "Alt Flur", "command": "8/8/8", "type": "dtp_9", "id_driver": "drivers/driver_knx/bus/1"},
        "4": {"name": "Uhr", "command": "5", "type": "dtp_10", "id_driver": "drivers/driver_baos/bus/1"}}})")
                                             .object());
    return json;
}

// Names of the item table as "key:name:command:type:typeformat:status:interpreter".
QStringList table()
{
    QStringList rows;
    ItemModel *model = dbman()->getItem_store()->getModel();
    for (const QString &key : model->getStoreKeys()) {
        const std::unique_ptr<ps_object_item_t> item(ItemModel::copyOfItem(key));
        rows << QStringList({key, item->getName(), item->getCommand(), item->getType(), item->getTypeFormat(),
                             item->getStatus(), item->getInterpreter()})
                    .join(QLatin1Char(':'));
    }
    return rows;
}

} // namespace

class tst_ets_import_steps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wholeRoad();
    void options_data();
    void options();
    void reimportChangesNothing_data();
    void reimportChangesNothing();
    void layouts_data();
    void layouts();
    void failures_data();
    void failures();
    void timeoutThenAbort();
    void abortWhileMerging();
    void abortWhileReading();
    void abortWithoutImport();

private:
    QVariantMap conf(const QString &file, const QVariantMap &options = {}) const;
    void runToDptChoice(const QVariantMap &conf);

    std::unique_ptr<StoreBench> m_bench;
    std::unique_ptr<AppCore> m_core;
    QStringList m_order;
};

void tst_ets_import_steps::initTestCase()
{
    m_bench = std::make_unique<StoreBench>();
    m_core = std::make_unique<AppCore>();
    // As the application core wires it.
    QVERIFY(connect(dbman()->getItem_store(), SIGNAL(etsImportDone()), m_core.get(), SLOT(onEtsImportDone()),
                    Qt::DirectConnection));
    for (const auto &signal : Signals) {
        const QString name = QString::fromLatin1(signal.first);
        connect(m_core.get(), signal.second, this, [this, name] { m_order << name; });
    }
}

void tst_ets_import_steps::cleanupTestCase()
{
    m_core.reset();
    m_bench.reset();
}

void tst_ets_import_steps::init()
{
    m_order.clear();
}

void tst_ets_import_steps::cleanup()
{
    m_core->etsImportAbort();
    dbman()->getEtsirmodel()->clear();
    m_bench->close();
    StoreBench::clearLog();
}

QVariantMap tst_ets_import_steps::conf(const QString &file, const QVariantMap &options) const
{
    QVariantMap map = options;
    map.insert(QStringLiteral("file"), file.isEmpty() || file.startsWith(QLatin1Char('/')) ? file : fixture(file));
    if (!map.contains(QStringLiteral("driver_key")))
        map.insert(QStringLiteral("driver_key"), QStringLiteral("1"));
    return map;
}

void tst_ets_import_steps::runToDptChoice(const QVariantMap &conf)
{
    m_core->etsImportStart(conf);
    QCOMPARE(m_order, QStringList({"generating", "generated"}));
    m_core->etsImportApplyUpdates();
    QCOMPARE(m_order.mid(2, 2), QStringList({"applyingUpdates", "updatesApplied"}));
}

namespace {

QString rowOf(const QStringList &rows, const QString &key)
{
    for (const QString &row : rows) {
        if (row.startsWith(key + QLatin1Char(':')))
            return row;
    }
    return QString();
}

QString largeExport(const QTemporaryDir &dir, int count)
{
    QByteArray text("Large.esf\r\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Haus.Raum %1.Licht schalten\t%2/%3/%4\t(1 Bit)\tLow\t\r\n")
                    .arg(i)
                    .arg((i >> 11) & 31)
                    .arg((i >> 8) & 7)
                    .arg(i & 255)
                    .toLatin1();
    QFile file(dir.filePath(QStringLiteral("large.esf")));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return file.fileName();
}

} // namespace

// Read, merged with the panel's datapoints, types chosen, rules applied,
// and the result becomes the item table; the existing datapoint of an
// address of the file is replaced under its key, new ones fill the free key
// first, a datapoint the file lacks and the BAOS clock stay.
void tst_ets_import_steps::wholeRoad()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("401"), project(), NetTestProject::realtime()));
    EtsImportRule *rule = dbman()->getEtsirmodel()->createObject();
    rule->setName(QStringLiteral("Status"));
    rule->setCmd_keyword(QStringLiteral("schalten"));
    rule->setFb_keyword(QStringLiteral("status"));
    dbman()->getEtsirmodel()->append(rule);

    QSignalSpy progress(m_core.get(), &AppCore::etsImportProgressChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too few arguments, found: 2")));
    QTest::ignoreMessage(QtWarningMsg, "ETS export line 18 skipped: fewer than four fields");
    QTest::ignoreMessage(QtWarningMsg, "ETS export line 20 skipped: \"\" is no KNX group address");
    runToDptChoice(conf(QStringLiteral("ets_latin1.esf"), {{QStringLiteral("opt_enable_imru"), true}}));
    QCOMPARE(m_order.value(4), QStringLiteral("dptRequired"));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().first().toInt(), 100);
    QCOMPARE(m_core->getEtsImportSkippedLines(), 2);

    PrefModel *dpt = m_core->getEtsImportSetDptModel();
    QVERIFY(dpt);
    QStringList rows;
    int evening = -1;
    for (int i = 0; i < dpt->count(); ++i) {
        const PrefModelElement *row = dpt->get(i);
        rows << QStringList({row->entryTarget, row->entryTitle, row->entrySubtitle, row->entryTag, row->entrySection})
                    .join(QLatin1Char('/'));
        QVERIFY(row->entryEnableArrow && row->entryEnableSelectionText && !row->entrySelectionText.isEmpty());
        if (row->entryTitle == QLatin1String("Szene Abend"))
            evening = i;
    }
    QCOMPARE(rows, QStringList({"12/Dimmer Flur Wert/1 BYTE/dtp_5/001", "13/Dimmer Flur Wert status/1 BYTE/dtp_5/001",
                                "15/Temp. Bad Ist/2 BYTE/dtp_9/", "18/Szene Abend/1 BYTE/dtp_5/001",
                                "2/Alt Flur/2 BYTE/dtp_9/", "3/Windgeschwindigkeit/2 BYTE/dtp_9/",
                                "4/Uhr/3 BYTE/dtp_10/", "5/Datum/3 BYTE/dtp_10/", "6/Zählerstand/4 BYTE/dtp_14/"}));
    // The user picks another subtype, as the type pages write it.
    dpt->set(evening, QStringLiteral("dtp_5"), PrefModel::ROLE_TAG);
    dpt->set(evening, QStringLiteral("010"), PrefModel::ROLE_SECTION);

    m_core->etsImportApplyRules();
    QCOMPARE(m_order.mid(5), QStringList({"applyingRules", "rulesApplied"}));
    m_core->etsImportFinalize();
    QTRY_COMPARE_WITH_TIMEOUT(m_order.mid(7), QStringList({"finalizing", "done"}), 10000);
    QVERIFY(!m_core->getEtsImportSetDptModel());

    // New datapoints take the free key 3 first, in the key order of the
    // import ("10" before "2"). The line without a group address is none.
    QCOMPARE(m_core->getEtsImportSkippedLines(), 2);
    const QStringList items = table();
    const QString dpt9 = dbman()->getDriver_store()->getInterpreterForDpt(0, "dtp_9", "");
    QCOMPARE(items.size(), 18);
    QVERIFY(!items.join(QLatin1Char('\n')).contains(QStringLiteral("Leerfelder")));
    QCOMPARE(rowOf(items, "1"), QStringLiteral("1:Licht Küche schalten:1/1/1:dtp_1::1/1/2:"));
    QCOMPARE(rowOf(items, "2"), QStringLiteral("2:Alt Flur:8/8/8:dtp_9:::") + dpt9);
    QCOMPARE(rowOf(items, "3"), QStringLiteral("3:Windgeschwindigkeit:5/0/1:dtp_9:::") + dpt9);
    QCOMPARE(rowOf(items, "4"), QStringLiteral("4:Uhr:5:dtp_10:::")
                                    + dbman()->getDriver_store()->getInterpreterForDpt(0, "dtp_10", ""));
    QCOMPARE(rowOf(items, "11"), QStringLiteral("11:Licht Küche status:1/1/2:dtp_1:::"));
    // The same name in another group links to the same partner.
    QCOMPARE(rowOf(items, "14"), QStringLiteral("14:Licht Küche schalten:1/2/1:dtp_1::1/1/2:"));
    QCOMPARE(rowOf(items, "15"), QStringLiteral("15:Temp. Bad Ist:2/1/1:dtp_9:::") + dpt9);
    QCOMPARE(rowOf(items, "18"), QStringLiteral("18:Szene Abend:4/0/1:dtp_5:010::%1")
                                     .arg(dbman()->getDriver_store()->getInterpreterForDpt(0, "dtp_5", "010")));
    const std::unique_ptr<ps_object_item_t> first(ItemModel::copyOfItem(QStringLiteral("1")));
    QCOMPARE(first->getIdDriver(), QStringLiteral("drivers/driver_knx/bus/1"));
    QCOMPARE(first->getFeedback(), QStringLiteral("1/1/2"));
    QCOMPARE(first->getDescription(), first->getName());
}

void tst_ets_import_steps::options_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("dptSignal");

    const QString del = QStringLiteral("opt_delete_ex"), append = QStringLiteral("opt_append_new"),
                  update = QStringLiteral("opt_update_ex"), remove = QStringLiteral("opt_remove_miss"),
                  consent = QStringLiteral("opt_remove_system");
    QTest::newRow("delete keeps the BAOS clock")
        << QVariantMap{{del, true}} << 17
        << QStringList{"4:Uhr", "1:Licht Küche schalten", "2:Licht Küche status", "5:Dimmer Flur Wert status"}
        << QStringList{"Alt Flur", "Alt Küche"} << "dptRequired";
    QTest::newRow("delete with consent") << QVariantMap{{del, true}, {consent, true}} << 16
                                         << QStringList{"1:Licht Küche schalten", "4:Dimmer Flur Wert status"}
                                         << QStringList{"Uhr", "Alt Flur"} << "dptRequired";
    QTest::newRow("delete, nothing appended, consent") << QVariantMap{{del, true}, {append, false}, {consent, true}}
                                                       << 0 << QStringList{} << QStringList{} << "dptSkip";
    QTest::newRow("delete, nothing appended") << QVariantMap{{del, true}, {append, false}} << 1
                                              << QStringList{"4:Uhr"} << QStringList{} << "dptRequired";
    QTest::newRow("remove missing") << QVariantMap{{remove, true}} << 17
                                    << QStringList{"1:Licht Küche schalten", "4:Uhr"} << QStringList{"Alt Flur"}
                                    << "dptRequired";
    QTest::newRow("no update, no append") << QVariantMap{{update, false}, {append, false}} << 3
                                          << QStringList{"1:Alt Küche", "2:Alt Flur", "4:Uhr"} << QStringList{}
                                          << "dptRequired";
}

void tst_ets_import_steps::options()
{
    QFETCH(QVariantMap, options);
    QVERIFY(m_bench->openLocal(QStringLiteral("402"), project(), NetTestProject::realtime()));
    runToDptChoice(conf(QStringLiteral("ets_utf8.esf"), options));
    QCOMPARE(m_order.value(4), FETCHED(QString, dptSignal));
    m_core->etsImportApplyRules();
    m_core->etsImportFinalize();
    QTRY_VERIFY_WITH_TIMEOUT(m_order.contains(QStringLiteral("done")), 10000);
    const QStringList items = table();
    QCOMPARE(items.size(), FETCHED(int, count));
    for (const QString &entry : FETCHED(QStringList, present))
        QVERIFY2(rowOf(items, entry.section(QLatin1Char(':'), 0, 0)).startsWith(entry), qPrintable(entry));
    for (const QString &name : FETCHED(QStringList, absent))
        QVERIFY2(!items.join(QLatin1Char('\n')).contains(QLatin1Char(':') + name + QLatin1Char(':')), qPrintable(name));
}

void tst_ets_import_steps::reimportChangesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("chooseSubtype");
    const QString rules = QStringLiteral("opt_enable_imru"), del = QStringLiteral("opt_delete_ex"),
                  remove = QStringLiteral("opt_remove_miss");
    QTest::newRow("latin-1, defaults") << "ets_real_latin1.esf" << QVariantMap() << true;
    QTest::newRow("utf-8, rules, remove missing")
        << "ets_real_utf8.esf" << QVariantMap{{rules, true}, {remove, true}} << true;
    QTest::newRow("latin-1, rules, delete existing")
        << "ets_real_latin1.esf" << QVariantMap{{rules, true}, {del, true}} << false;
}

// An export as ETS writes it, imported as the wizard drives the steps,
// then imported again: the database on disk is the same after the second
// import, with the type the user chose the first time. The datapoints
// carry the names of the file and its group addresses.
void tst_ets_import_steps::reimportChangesNothing()
{
    QFETCH(QString, file);
    QFETCH(QVariantMap, options);
    QFETCH(bool, chooseSubtype);
    static int lastIndex = 420;
    const QString index = QString::number(++lastIndex);
    const QString stored = m_bench->root() + QLatin1Char('/') + index + QStringLiteral("/database_persistent.json");
    QVERIFY(m_bench->openLocal(index, project(), NetTestProject::realtime()));
    EtsImportRule *rule = dbman()->getEtsirmodel()->createObject();
    rule->setCmd_keyword(QStringLiteral("schalten"));
    rule->setFb_keyword(QStringLiteral("status"));
    dbman()->getEtsirmodel()->append(rule);

    QByteArray onDisk[2];
    QStringList imported[2];
    for (int run = 0; run < 2; ++run) {
        if (run == 1)
            QVERIFY(m_bench->openLocal(index));
        m_order.clear();
        QTest::ignoreMessage(QtWarningMsg, "ETS export line 16 skipped: \"32/0/1\" is no KNX group address");
        QTest::ignoreMessage(QtWarningMsg, "ETS export line 17 skipped: \"1/8/1\" is no KNX group address");
        QTest::ignoreMessage(QtWarningMsg, "ETS export line 18 skipped: \"Ohne Adresse\" is no KNX group address");
        QTest::ignoreMessage(QtWarningMsg, "ETS export line 19 skipped: fewer than four fields");
        runToDptChoice(conf(file, options));
        QCOMPARE(m_core->getEtsImportSkippedLines(), 4);
        QCOMPARE(m_order.value(4), QStringLiteral("dptRequired"));
        PrefModel *dpt = m_core->getEtsImportSetDptModel();
        QVERIFY(dpt);
        for (int i = 0; i < dpt->count(); ++i) {
            if (dpt->get(i)->entryTitle != QStringLiteral("Helligkeit Küche"))
                continue;
            // The first time the user picks a subtype; the second time the
            // type page proposes what the database holds.
            if (run == 0 && chooseSubtype) {
                dpt->set(i, QStringLiteral("dtp_5"), PrefModel::ROLE_TAG);
                dpt->set(i, QStringLiteral("010"), PrefModel::ROLE_SECTION);
            } else if (chooseSubtype) {
                QCOMPARE(dpt->get(i)->entryTag, QStringLiteral("dtp_5"));
                QCOMPARE(dpt->get(i)->entrySection, QStringLiteral("010"));
            }
        }
        m_core->etsImportApplyRules();
        m_core->etsImportFinalize();
        QTRY_VERIFY_WITH_TIMEOUT(m_order.contains(QStringLiteral("done")), 10000);
        imported[run] = table();
        m_bench->close();
        QFile saved(stored);
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(stored));
        onDisk[run] = saved.readAll();
    }

    // Names from the second field, addresses from the group path.
    const QStringList &items = imported[0];
    const auto named = [&](const QString &name) {
        for (const QString &row : items) {
            if (row.section(QLatin1Char(':'), 1, 1) == name)
                return row.section(QLatin1Char(':'), 1);
        }
        return QString();
    };
    QVERIFY2(named(QStringLiteral("Licht Küche schalten")).startsWith(QStringLiteral("Licht Küche schalten:1/1/1:dtp_1")),
             qPrintable(items.join(QLatin1Char('\n'))));
    QVERIFY(named(QStringLiteral("Temp. Bad Ist")).startsWith(QStringLiteral("Temp. Bad Ist:3/1/1:dtp_9")));
    QVERIFY(named(QStringLiteral("Alles aus")).startsWith(QStringLiteral("Alles aus:5/1000:dtp_1")));
    QVERIFY(named(QStringLiteral("1")).startsWith(QStringLiteral("1:4/1/1:dtp_5")));
    if (chooseSubtype)
        QVERIFY(named(QStringLiteral("Helligkeit Küche")).startsWith(QStringLiteral("Helligkeit Küche:1/1/4:dtp_5:010")));
    if (options.value(QStringLiteral("opt_enable_imru")).toBool())
        QVERIFY(named(QStringLiteral("Steckdose Küche schalten")).contains(QStringLiteral(":1/1/6:")));
    // No text of the file became an address.
    for (const QString &row : items)
        QVERIFY2(!row.section(QLatin1Char(':'), 2, 2).contains(QRegularExpression(QStringLiteral("[^0-9/]"))),
                 qPrintable(row));

    QCOMPARE(imported[1], imported[0]);
    // The file on disk holds every datapoint of the table.
    const QJsonObject first = QJsonDocument::fromJson(onDisk[0]).object();
    QCOMPARE(first.value(QStringLiteral("items")).toObject().value(QStringLiteral("objects_list")).toObject().size(),
             items.size());
    QCOMPARE(QJsonDocument::fromJson(onDisk[1]).object(), QJsonDocument::fromJson(onDisk[0]).object());
}

void tst_ets_import_steps::layouts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("imported"); // "name:command" of the file's datapoints
    QTest::addColumn<int>("skipped");
    QTest::addColumn<bool>("uncertain");
    QTest::newRow("older layout, numbers for names, an address missing")
        << "ets_numbers_name_in_path.esf" << QStringList{"1:4/0/1", "2:4/0/2", "3:4/0/3"} << 1 << false;
    QTest::newRow("ETS layout, numbers for names, an address out of range")
        << "ets_numbers_address_in_path.esf" << QStringList{"1:4/0/1", "2:4/0/2", "3:4/0/3"} << 1 << false;
    QTest::newRow("a line of each layout") << "ets_layout_tie.esf" << QStringList{"Bad:1/1/2", "3:7"} << 1 << true;
    QTest::newRow("CR line ends")
        << "ets_cr_only.esf"
        << QStringList{QStringLiteral("Licht Küche schalten:1/1/1"), QStringLiteral("Licht Küche status:1/1/2"),
                       "Temp. Bad Ist:3/1/1"}
        << 1 << false;
    QStringList scenes{"1/2:116"}, channels;
    for (int i = 1; i <= 15; ++i) {
        if (i < 15)
            scenes << QStringLiteral("Szene %1:%2").arg(i).arg(100 + i);
        channels << QStringLiteral("Kanal %1:%2").arg(i).arg(200 + i);
    }
    QTest::newRow("ETS layout, free addresses, a name like an address")
        << "ets_free_name_like_address.esf" << scenes << 0 << false;
    QTest::newRow("ETS layout, free addresses, one line of the older layout")
        << "ets_free_one_older_line.esf" << channels << 1 << false;
    QTest::newRow("ETS layout, no names") << "ets_no_names.esf" << QStringList{":1/1/1", ":1/1/2", ":3/1/1"} << 0
                                          << false;
    // Numbers in both fields and a group address missing: not told. Beside a
    // group address of levels the missing ones tell nothing.
    QTest::newRow("numbers in both fields, the last address missing")
        << "ets_empty_address_last.esf" << QStringList{"1:101", "2:102", "3:103"} << 1 << true;
    QTest::newRow("numbers in both fields, dotted names, the last address missing")
        << "ets_empty_address_dotted_names.esf" << QStringList{"Raum.1:201", "Raum.2:202"} << 1 << true;
    QTest::newRow("numbers in both fields, an address missing, one out of range")
        << "ets_empty_address_out_of_range.esf" << QStringList{"1:101", "2:102", "3:103"} << 2 << true;
    QTest::newRow("three levels, then two addresses missing")
        << "ets_empty_addresses_after_levels.esf" << QStringList{"1:4/0/1"} << 2 << false;
    QTest::newRow("ETS layout, numbers in both fields, the last address missing")
        << "ets_empty_path_address_last.esf" << QStringList{"101:1", "102:2", "103:3", ":4"} << 0 << true;
    QTest::newRow("no header") << "ets_no_header.esf"
                               << QStringList{"Licht Flur:1/1/1", "Licht Bad:1/1/2", "Temp. Bad Ist:3/1/1"} << 0
                               << false;
}

// Exports whose layout the numbers, names or missing group addresses in
// them could swap, one without names, one without a header and one with
// lines ending in a CR alone, imported into the database: each datapoint
// carries its name and its group address, the damaged line is counted,
// and the core tells when the file could not show its layout.
void tst_ets_import_steps::layouts()
{
    QFETCH(QString, file);
    QFETCH(QStringList, imported);
    QFETCH(int, skipped);
    QFETCH(bool, uncertain);
    static int lastIndex = 440;
    QVERIFY(m_bench->openLocal(QString::number(++lastIndex), project(), NetTestProject::realtime()));
    for (int i = 0; i < skipped; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ETS export line \\d+ skipped")));
    if (uncertain)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ETS export: the lines do not tell")));
    runToDptChoice(conf(file));
    m_core->etsImportApplyRules();
    m_core->etsImportFinalize();
    QTRY_VERIFY_WITH_TIMEOUT(m_order.contains(QStringLiteral("done")), 10000);
    QCOMPARE(m_core->getEtsImportSkippedLines(), skipped);
    QCOMPARE(m_core->getEtsImportLayoutUncertain(), uncertain);

    // The panel's datapoints that the file does not replace, and the file's.
    QStringList expected = imported;
    for (const QString &kept : {QStringLiteral("Alt Küche:1/1/1"), QStringLiteral("Alt Flur:8/8/8"),
                                QStringLiteral("Uhr:5")}) {
        const QString address = kept.section(QLatin1Char(':'), 1);
        const bool replaced = std::any_of(imported.cbegin(), imported.cend(), [&](const QString &entry) {
            return entry.section(QLatin1Char(':'), 1) == address;
        });
        if (!replaced)
            expected << kept;
    }
    QStringList items;
    for (const QString &row : table())
        items << row.section(QLatin1Char(':'), 1, 2);
    expected.sort();
    items.sort();
    QCOMPARE(items, expected);
}

void tst_ets_import_steps::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty path") << "empty";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("folder, not a file") << "folder";
    QTest::newRow("no driver") << "driver";
}

// A file that is missing or cannot be read, or a missing driver, end the
// import at once with its box; the database stays as it was.
void tst_ets_import_steps::failures()
{
    QFETCH(QString, kind);
    QVERIFY(m_bench->openLocal(QStringLiteral("403"), project(), NetTestProject::realtime()));
    const QStringList before = table();
    QTemporaryDir dir;
    QVariantMap map = conf(QStringLiteral("ets_latin1.esf"));
    if (kind == QLatin1String("empty"))
        map.insert(QStringLiteral("file"), QString());
    else if (kind == QLatin1String("missing"))
        map.insert(QStringLiteral("file"), dir.filePath(QStringLiteral("gone.esf")));
    else if (kind == QLatin1String("folder"))
        map.insert(QStringLiteral("file"), dir.path());
    else
        map.insert(QStringLiteral("driver_key"), QString());
    m_core->etsImportStart(map);
    QCOMPARE(m_order, QStringList({"aborted"}));
    m_bench->settle();
    QCOMPARE(table(), before);
}

// Without an online panel the database never reports: the time-out comes,
// the wizard's abort ends the import at once, and nothing follows.
void tst_ets_import_steps::timeoutThenAbort()
{
    QVERIFY(m_bench->openClient(QStringLiteral("404")));
    m_core->setEtsImportFinalizeTimeout(300);
    runToDptChoice(conf(QStringLiteral("ets_latin1.esf")));
    m_core->etsImportApplyRules();
    m_core->etsImportFinalize();
    m_core->etsImportFinalize(); // a second call restarts the one timer
    QTRY_VERIFY_WITH_TIMEOUT(m_order.contains(QStringLiteral("timeout")), 5000);
    QCOMPARE(m_order.count(QStringLiteral("timeout")), 1);
    m_core->etsImportAbort();
    QCOMPARE(m_order.last(), QStringLiteral("aborted"));
    QVERIFY(!dbman()->getItem_store()->etsImportPending);
    m_bench->settle();
    QCOMPARE(m_order.count(QStringLiteral("timeout")), 1);
    QVERIFY(!m_order.contains(QStringLiteral("done")));
    m_core->setEtsImportFinalizeTimeout(AppCore::EtsImportFinalizeTimeoutMs);
}

// An abort while the merge runs ends it through its own reset, once; the
// database and the model are left alone.
void tst_ets_import_steps::abortWhileMerging()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("405"), project(), NetTestProject::realtime()));
    const QStringList before = table();
    QTemporaryDir dir;
    m_core->etsImportStart(conf(largeExport(dir, 20000)));
    QCOMPARE(m_order, QStringList({"generating", "generated"}));
    QTimer::singleShot(0, m_core.get(), &AppCore::etsImportAbort);
    m_core->etsImportApplyUpdates();
    QCOMPARE(m_order, QStringList({"generating", "generated", "applyingUpdates", "aborted"}));
    QVERIFY(!m_core->getEtsImportSetDptModel());
    m_bench->settle();
    QCOMPARE(table(), before);
}

// The file is read off the interface thread: an abort arrives while it reads.
void tst_ets_import_steps::abortWhileReading()
{
    QVERIFY(m_bench->openLocal(QStringLiteral("406"), project(), NetTestProject::realtime()));
    QTemporaryDir dir;
    const QString path = largeExport(dir, 200000);
    connect(m_core.get(), &AppCore::etsImportGeneratingItems, this,
            [this] { QTimer::singleShot(20, m_core.get(), &AppCore::etsImportAbort); });
    m_core->etsImportStart(conf(path));
    QCOMPARE(m_order, QStringList({"generating", "aborted"}));
    disconnect(m_core.get(), &AppCore::etsImportGeneratingItems, this, nullptr);
}

void tst_ets_import_steps::abortWithoutImport()
{
    m_core->etsImportAbort();
    QCOMPARE(m_order, QStringList({"aborted"}));
}

QTEST_MAIN(tst_ets_import_steps)
#include "tst_ets_import_steps.moc"
