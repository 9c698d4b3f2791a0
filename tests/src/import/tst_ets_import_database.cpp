// The panel database an ETS import leaves behind, for every export of the
// test data and a large generated one, under several option sets: the
// hash of the whole persistent database, as recorded from a known good
// import. A change of any datapoint, key, text or order changes the hash.

#include "AppCore.h"
#include "DbMan.h"
#include "EtsImportRule.h"
#include "EtsImportRuleModel.h"
#include "NetMan.h"
#include "NetTestProject.h"
#include "StoreBench.h"

#include "database_t.h"
#include "persistent/persistent_t.h"

#include <QFile>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The macro has to be a string literal supplied by the build, since it is joined with "/" at
// compile time before QStringLiteral sees it.
QString fixture(const QString &name)
{
    return QStringLiteral(TRELMARK_ETS_DATA "/") + name;
}

// The panel's datapoints before the import: two KNX ones (one on an
// address of the exports) and a BAOS clock datapoint.
QJsonObject project()
{
    // Inserting "items" replaces whatever item table the base project has and leaves its other
    // keys alone. The JSON is parsed without an error check: a typo would yield an empty object,
    // so the import would start from no datapoints and the hashes would differ.
    QJsonObject json = NetTestProject::persistent();
    json.insert(QStringLiteral("items"), QJsonDocument::fromJson(R"({"objects_list": {
        "1": {"name": "Alt Küche", "command": "1/1/1", "type": "dtp_1", "id_driver": "drivers/driver_knx/bus/1"},
        "2": {"name": "Alt Flur", "command": "8/8/8", "status": "8/8/7", "type": "dtp_9",
              "id_driver": "drivers/driver_knx/bus/1"},
        "4": {"name": "Uhr", "command": "5", "type": "dtp_10", "id_driver": "drivers/driver_baos/bus/1"}}})")
                                             .object());
    return json;
}

// Rooms of command and status addresses of every size, named with mixed
// case, as a large installation exports them.
QByteArray generatedExport(int addresses)
{
    // The sizes are taken in turn by index modulo six, so a pair's command and status line share
    // one size.
    const char *const sizes[] = {"EIS 1 'Switching' (1 Bit)", "Uncertain (1 Byte)", "EIS 5 'Value' (2 Byte)",
                                 "EIS 4 'Date' (3 Byte)", "EIS 11 'Counter' (4 Byte)", "(4 Bit)"};
    QByteArray text("Generated.esf 14.12.2026\r\n");
    // Each pass writes two lines, a command and its status, hence half as many passes as
    // addresses. An odd count loses one: 3001 still gives 1500 pairs.
    for (int i = 0; i < addresses / 2; ++i) {
        // Eight consecutive pairs share a room number, so i = 17 becomes "Raum 2 1".
        const QByteArray room = "Raum " + QByteArray::number(i / 8) + ' ' + QByteArray::number(i % 8);
        const char *size = sizes[i % 6];
        // Middle and sub group of the address: i = 300 gives "1/44", thus command 1/1/44 and
        // status 2/1/44. KNX middle groups end at 7, so more than 4096 addresses would leave the
        // valid range.
        const QByteArray group = QByteArray::number(i / 256) + '/' + QByteArray::number(i % 256);
        const QByteArray floor = "Haus.Stockwerk " + QByteArray::number(i / 500) + '.';
        // Every fifth command name has a capital S and every seventh status name below is partly
        // upper case, so case handling affects the result. The umlauts are written as UTF-8 bytes;
        // a hex escape swallows all hex digits after it, and here the letter l ends it.
        text += floor + room + (i % 5 == 0 ? " Kan\xc3\xa4le Schalten\t1/" : " Kan\xc3\xa4le schalten\t1/") + group
                + '\t' + size + "\tLow\t\r\n";
        text += floor + room + (i % 7 == 0 ? " KAN\xc3\x84LE Status\t2/" : " Kan\xc3\xa4le status\t2/") + group
                + '\t' + size + "\tLow\t\r\n";
    }
    return text;
}

// The rules as "name|command words|feedback words|enabled".
const QStringList Rules{
    QStringLiteral("Schalten|schalten,Schalten,,EIN|status,Rückmeldung|1"),
    QStringLiteral("Rückmeldung|| rm|1"),
    QStringLiteral("Wert|Wert,wert||1"),
    QStringLiteral("Aus|Licht|Alt|0"),
    QStringLiteral("Soll|Soll Wert|soll|1"),
};

} // namespace

// One data-driven test on top of a bench and an application core that live for the whole run. Each
// row opens a project of its own, fills the shared rule model, runs an import and compares the
// hash; cleanup() then clears what the singletons would carry into the next row.
class tst_ets_import_database : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void importedDatabase_data();
    void importedDatabase();

private:
    // Declared before the core, so that it is also destroyed after it should cleanupTestCase() not
    // have run.
    std::unique_ptr<StoreBench> m_bench;
    std::unique_ptr<AppCore> m_core;
    // Holds the generated export and is deleted with the test object.
    QTemporaryDir m_dir;
    // Incremented before each use, so the first row opens project "501" and no two rows share a
    // number.
    int m_project = 500;
};

// Writes the generated export once for all rows, then builds the bench before the core. The
// connect by signal and slot names is resolved only at run time, so its result is checked: a
// renamed slot would otherwise just leave the import without its end.
void tst_ets_import_database::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile generated(m_dir.filePath(QStringLiteral("generated.esf")));
    QVERIFY(generated.open(QIODevice::WriteOnly));
    QVERIFY(generated.write(generatedExport(3000)) > 0);
    // Closing flushes the buffered data, so an import reads the complete file.
    generated.close();

    m_bench = std::make_unique<StoreBench>();
    m_core = std::make_unique<AppCore>();
    // As the application core wires it.
    QVERIFY(connect(DbMan::getInstance()->getItem_store(), SIGNAL(etsImportDone()), m_core.get(),
                    SLOT(onEtsImportDone()), Qt::DirectConnection));
}

void tst_ets_import_database::cleanupTestCase()
{
    // Reverse order of creation: the core goes while the bench still exists.
    m_core.reset();
    m_bench.reset();
}

void tst_ets_import_database::cleanup()
{
    // Qt calls cleanup() after failed rows too, where an import may have been started but not
    // finished.
    m_core->etsImportAbort();
    // The model belongs to a singleton; without this each row would add the five rules to those of
    // the rows before.
    DbMan::getInstance()->getEtsirmodel()->clear();
    m_bench->close();
    StoreBench::clearLog();
}

void tst_ets_import_database::importedDatabase_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("hash");

    const QString rules = QStringLiteral("opt_enable_imru"), del = QStringLiteral("opt_delete_ex"),
                  update = QStringLiteral("opt_update_ex"), append = QStringLiteral("opt_append_new"),
                  remove = QStringLiteral("opt_remove_miss"), consent = QStringLiteral("opt_remove_system");
    // A row's map holds just the options that differ from the import's own defaults. The order
    // matters, as the hashes below are matched by position.
    const struct
    {
        const char *name;
        QVariantMap options;
    } sets[] = {
        {"defaults", {}},
        {"rules", {{rules, true}}},
        {"rules, keep status", {{rules, true}, {update, false}}},
        {"delete, rules", {{del, true}, {rules, true}}},
        {"delete with consent", {{del, true}, {consent, true}}},
        {"remove missing, rules", {{remove, true}, {rules, true}}},
        {"no append", {{append, false}, {rules, true}}},
    };
    const struct
    {
        const char *file;
        // One hash per option set, in the order of sets. A new set needs this size, the loop bound
        // below and every file's list extended. The Latin-1 and UTF-8 twins carry equal hashes,
        // because the encoding must not influence the result.
        const char *hashes[7];
    } files[] = {
        {"ets_latin1.esf",
         {"c6260a44401f27709b591a1d81c0bc25194229ac",
          "f40092011712a892575c83499439e7500aaa9b0f",
          "8872d83cda5ff3b7fe3453fa82aaa0c30b106f58",
          "1b3fefa93f735371986c51e9cc2027730dc059c9",
          "df17c54628de1d582e3634463fceb649f9099fc2",
          "0a2cac5ae4fc34c2d6932c73c1f29188b5628816",
          "c265e5c9ae527023ec4ed2ac9be9444cdda9758a"}},
        {"ets_utf8.esf",
         {"c6260a44401f27709b591a1d81c0bc25194229ac",
          "f40092011712a892575c83499439e7500aaa9b0f",
          "8872d83cda5ff3b7fe3453fa82aaa0c30b106f58",
          "1b3fefa93f735371986c51e9cc2027730dc059c9",
          "df17c54628de1d582e3634463fceb649f9099fc2",
          "0a2cac5ae4fc34c2d6932c73c1f29188b5628816",
          "c265e5c9ae527023ec4ed2ac9be9444cdda9758a"}},
        {"ets_header_only.esf",
         {"6c99bcbaa83e7bca7e7ed93354744519c9f9b27a",
          "6c99bcbaa83e7bca7e7ed93354744519c9f9b27a",
          "6c99bcbaa83e7bca7e7ed93354744519c9f9b27a",
          "1681a54e1f1d6536904ff206247d5e999a79736a",
          "a77877f7857c0e857c506e23df67db46dfe74fa6",
          "1681a54e1f1d6536904ff206247d5e999a79736a",
          "6c99bcbaa83e7bca7e7ed93354744519c9f9b27a"}},
        {"ets_linking.esf",
         {"eda5d82b05f41f290524937539ba833c5e4b142b",
          "90c8496b25999b765045d911dd063cd3ad7c0179",
          "2c20e627d458c732cf7b65d1898d4d185d31eb20",
          "273ff9626293379ea19a433234e5fdb4cb4b5fda",
          "cad03e27096049473fd045828a897c23fd886cde",
          "57c4a8d95852762a4605c21e276e1058c993aaa9",
          "c265e5c9ae527023ec4ed2ac9be9444cdda9758a"}},
        {"ets_real_latin1.esf",
         {"e2d3a96131e6f742971ae1d7ab571bbc2c85c87d",
          "09363d686a61578c017250262618cef9baf9a707",
          "53002b731eedfdceedd992878cca8a987966d304",
          "4ccbbdad8909c164ef1c0e948bce99d583466720",
          "340bd57a6517f193a2d2a7f2f0604b9603e7c300",
          "77426d0d77eb2f0c54d1cc208dd4b77ac61e02aa",
          "c265e5c9ae527023ec4ed2ac9be9444cdda9758a"}},
        {"ets_real_utf8.esf",
         {"e2d3a96131e6f742971ae1d7ab571bbc2c85c87d",
          "09363d686a61578c017250262618cef9baf9a707",
          "53002b731eedfdceedd992878cca8a987966d304",
          "4ccbbdad8909c164ef1c0e948bce99d583466720",
          "340bd57a6517f193a2d2a7f2f0604b9603e7c300",
          "77426d0d77eb2f0c54d1cc208dd4b77ac61e02aa",
          "c265e5c9ae527023ec4ed2ac9be9444cdda9758a"}},
        {"generated.esf",
         {"807e8761484ae5f1daa9191e5632c55bb8f374ad",
          "b36b8f25906ee62e9a040644e76cc7c22fb91849",
          "42a07938042e3c03291b332c994ef2593bdc801b",
          "d5606c24a935d59cd1a9c86865e11ff012baac30",
          "f27d22b43324345acdff2e1f1efae49e32a0ec66",
          "29130b3bafaa0d08210ace5044682bda2501bfa5",
          "ae35b41f6f9b99f875d240f06bdb4ff134075ca5"}},
    };
    for (const auto &file : files) {
        for (int i = 0; i < 7; ++i) {
            // The generated export lies in the temporary directory, where initTestCase() put it;
            // the others come from the test data.
            const QString path = qstrcmp(file.file, "generated.esf") == 0
                ? m_dir.filePath(QLatin1String(file.file))
                : fixture(QLatin1String(file.file));
            QTest::addRow("%s, %s", file.file, sets[i].name)
                << path << sets[i].options << QString::fromLatin1(file.hashes[i]);
        }
    }
}

// The four steps with the types as proposed, then the database's hash.
void tst_ets_import_database::importedDatabase()
{
    QFETCH(QString, file);
    QFETCH(QVariantMap, options);
    QFETCH(QString, hash);

    // A fresh project per row, so no row sees datapoints imported by another.
    QVERIFY(m_bench->openLocal(QString::number(++m_project), project(), NetTestProject::realtime()));
    EtsImportRuleModel *rules = DbMan::getInstance()->getEtsirmodel();
    for (const QString &spec : Rules) {
        // Empty parts are kept by split(), so the indexes hold: "Rückmeldung|| rm|1" gives an
        // empty command field and " rm" with its leading blank. The comma lists are passed on
        // unsplit.
        const QStringList f = spec.split(QLatin1Char('|'));
        EtsImportRule *rule = rules->createObject();
        rule->setName(f.at(0));
        rule->setCmd_keyword(f.at(1));
        rule->setFb_keyword(f.at(2));
        rule->setEnabled(f.at(3) == QLatin1String("1"));
        rules->append(rule);
    }

    // Both spies must exist before the start, or an early signal would be missed.
    QSignalSpy done(m_core.get(), &AppCore::etsImportDone);
    QSignalSpy aborted(m_core.get(), &AppCore::etsImportAborted);
    QVariantMap conf = options;
    conf.insert(QStringLiteral("file"), file);
    conf.insert(QStringLiteral("driver_key"), QStringLiteral("1"));
    // The steps are called back to back, with no wait between them; only the end of the import is
    // awaited, for up to 30 seconds with the event loop running.
    m_core->etsImportStart(conf);
    m_core->etsImportApplyUpdates();
    m_core->etsImportApplyRules();
    m_core->etsImportFinalize();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 30000);
    QCOMPARE(aborted.count(), 0);
    // Comes before the hash is read, so that it is taken from the settled state.
    m_bench->settle();

    database::persistent::persistent_t *persistent = NetMan::getInstance()->database->getPersistent();
    QString actual;
    {
        // The lock is held just for the hash and released with the block, so the printing below
        // can take it again without nesting.
        QMutexLocker lock(persistent->dataLock());
        actual = persistent->getHash();
    }
    // For a changed hash: the item table to compare by eye.
    if (qEnvironmentVariableIsSet("ETS_IMPORT_PRINT_DATABASE")) {
        QMutexLocker lock(persistent->dataLock());
        qInfo().noquote() << QJsonDocument(persistent->getJdata().value(QStringLiteral("items")).toObject())
                                 .toJson(QJsonDocument::Indented);
    }
    // Compared last, since a mismatch returns at once and the table above would then not be
    // printed.
    QCOMPARE(actual, hash);
}

QTEST_MAIN(tst_ets_import_database)
#include "tst_ets_import_database.moc"
