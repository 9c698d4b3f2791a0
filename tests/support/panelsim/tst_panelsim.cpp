// The panel simulator program's --save: the persistent database it answers
// with, written whole at its start; a file it cannot write ends it with a
// clear error before it goes on the broker.
#include "MosquittoBroker.h"

#include "database_t.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Built with the same service, brand and mode as the simulator's own database, so that a project
// made from it suits the panel and hashes can be compared.
std::unique_ptr<database::database_t> panelDatabase()
{
    return std::make_unique<database::database_t>(database::definition::service_t::server,
                                                  database::definition::type_brand_t::getType(QStringLiteral("KAVORI")),
                                                  database::persistent::definition::ps_knx_mode_t::baos);
}

// getHash() of a persistent database as the library loads it.
QString hashOf(const QJsonObject &persistent)
{
    auto db = panelDatabase();
    int errors = 0;
    if (!db->getPersistent()->loadFromJson(persistent, errors) || errors != 0)
        return QString();
    return db->getPersistent()->getHash();
}

// An unreadable file gives an empty object; in savedAtStart() the check of the name then fails.
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

// Each test runs the real program as a child process and judges it by its output, exit code and
// files. The broker, the folder and the project file are shared, and initTestCase(), which Qt Test
// runs first, prepares them.
class TestPanelSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedAtStart();
    void unwritableSaveFile_data();
    void unwritableSaveFile();

private:
    QStringList arguments(const QString &save) const;

    MosquittoBroker m_broker;
    QTemporaryDir m_dir;
    QString m_project;
};

void TestPanelSim::initTestCase()
{
    QString error;
    QVERIFY2(m_broker.start(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
    // A project of its own: a new panel with a renamed administrator.
    QJsonObject project = panelDatabase()->getPersistent()->getJdata();
    // QJsonObject hands out copies, so each level is taken out, changed and put back from the
    // inside out: administrator, list, users, project. Leaving out one insert() would lose the new
    // name.
    QJsonObject users = project.value(QStringLiteral("users")).toObject();
    QJsonObject list = users.value(QStringLiteral("objects_list")).toObject();
    QJsonObject admin = list.value(QStringLiteral("99")).toObject();
    admin.insert(QStringLiteral("name"), QStringLiteral("Installer"));
    list.insert(QStringLiteral("99"), admin);
    users.insert(QStringLiteral("objects_list"), list);
    project.insert(QStringLiteral("users"), users);
    m_project = m_dir.filePath(QStringLiteral("project.json"));
    QFile file(m_project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(project).toJson());
    file.close();
    QFile secret(m_dir.filePath(QStringLiteral("password")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    // The file is flushed and closed when secret goes out of scope, before a test starts the
    // program that reads it.
    secret.write(m_broker.password().toUtf8());
}

QStringList TestPanelSim::arguments(const QString &save) const
{
    return {QStringLiteral("--project"), m_project, QStringLiteral("--host"), m_broker.host(), QStringLiteral("--port"),
            QString::number(m_broker.port()), QStringLiteral("--user"), m_broker.user(), QStringLiteral("--password-file"),
            m_dir.filePath(QStringLiteral("password")), QStringLiteral("--save"), save};
}

void TestPanelSim::savedAtStart()
{
    const QString save = m_dir.filePath(QStringLiteral("saved.json"));
    QProcess panel;
    panel.start(QStringLiteral(TRELMARK_PANELSIM), arguments(save));
    QVERIFY(panel.waitForStarted(TestTime::scaled(30000)));
    // Waiting also ends when the program exits, so an early failure shows its error output at once
    // instead of using up the 20 seconds.
    QVERIFY(QTest::qWaitFor([&] { return panel.canReadLine() || panel.state() == QProcess::NotRunning; }, 20000));
    QVERIFY2(panel.readLine().startsWith("ready "), panel.readAllStandardError().constData());
    // The program saves before it prints "ready", so the file can be read without a further wait.
    const QJsonObject saved = readObject(save);
    QCOMPARE(saved.value(QStringLiteral("users")).toObject().value(QStringLiteral("objects_list")).toObject()
                 .value(QStringLiteral("99")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Installer"));
    // The project is written indented and the saved file compact, so the bytes differ. Comparing
    // the hashes after the library has loaded both leaves the layout out of it.
    QCOMPARE(hashOf(saved), hashOf(readObject(m_project)));
    // Nothing but the file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("saved.json*")}, QDir::Files), QStringList{"saved.json"});
    // The panel runs until it is ended from outside, so the test has to stop it.
    panel.terminate();
    QVERIFY(panel.waitForFinished(TestTime::scaled(30000)));
}

void TestPanelSim::unwritableSaveFile_data()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("a missing folder") << QStringLiteral("no/such/folder/saved.json")
                                      << QByteArray("cannot write the database to");
    // "." becomes the temporary folder itself, which exists but cannot be opened as a file.
    QTest::newRow("a folder") << QStringLiteral(".") << QByteArray("cannot write the database to");
    // Stopped by the check of the argument, before a write is tried, hence the other message.
    QTest::newRow("empty") << QString() << QByteArray("--save needs a file");
}

void TestPanelSim::unwritableSaveFile()
{
    QFETCH(QString, save);
    QFETCH(QByteArray, error);
    // An empty name must stay empty: filePath() would turn it into the folder's path and repeat
    // the row above.
    const QString path = save.isEmpty() ? save : m_dir.filePath(save);
    QProcess panel;
    panel.start(QStringLiteral(TRELMARK_PANELSIM), arguments(path));
    QVERIFY(panel.waitForFinished(TestTime::scaled(20000)));
    QCOMPARE(panel.exitStatus(), QProcess::NormalExit);
    // A result of 1 would mean that the program got as far as starting on the broker.
    QCOMPARE(panel.exitCode(), 2);
    QVERIFY(!panel.readAllStandardOutput().contains("ready"));
    QVERIFY(panel.readAllStandardError().contains(error));
    // For the missing folder row: the program must not create the folders of the path.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("no"))));
}

QTEST_GUILESS_MAIN(TestPanelSim)
#include "tst_panelsim.moc"
