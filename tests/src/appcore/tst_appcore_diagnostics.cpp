/*
 * Checks that credentials do not leave the panel, on both ways out: the zipped diagnostics folder
 * and the log mail. maskComunicationFile is tested first on single files, then the archive and the
 * mail are built from settings with known credentials and searched for them. Both also check that
 * the original files keep their values, since only copies may be masked. The fixture settings()
 * supplies the texts "alice", "s3cret" and "/keys/" that the tests look for, so they must change
 * together.
 */
#include "AppCore.h"
#include "DbMan.h"
#include "Diagnostics.h"
#include "Info.h"
#include "SmtpServer.h"
#include "classlogs.h"

#include <KZip>
#include <KZipFileEntry>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// What goes to support: the diagnostics archive (read back from the zip)
// and the log mail (received by a real SMTP server), each with every
// "comunication.json" masked and those that cannot be masked left out.
class TestAppCoreDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void maskComunicationFile_data();
    void maskComunicationFile();
    void archiveHoldsMaskedCopies();
    void logMailCarriesMaskedAttachments();

private:
    static void writeFile(const QString &path, const QByteArray &data);
    static QByteArray settings(bool withSecurity);
};

// Ends in the middle of an object and so does not parse, yet it names a user: such a file cannot
// be masked and must be left out.
static const QByteArray malformed = "{ \"connect\": { \"username\": \"alice\", ";

void TestAppCoreDiagnostics::initTestCase()
{
    // Qt builds per-application paths from these two names, so they are set before any test
    // creates an object that may ask for them.
    QCoreApplication::setOrganizationName(Info::getAppInfoCompany());
    QCoreApplication::setApplicationName(Info::getAppInfoAppname().replace(QLatin1Char(' '), QLatin1Char('_')));
}

// A failing QVERIFY returns from this helper only: the test is marked as failed but its caller
// runs on. The data is flushed when the file object goes, before the caller reads the file.
void TestAppCoreDiagnostics::writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Holds values to be masked (user name, password, key files) beside harmless ones (host, port,
// keepalive) that must survive. Without the security section it stands for a connection that uses
// no key files.
QByteArray TestAppCoreDiagnostics::settings(bool withSecurity)
{
    QJsonObject json{
        {QStringLiteral("global"), QJsonObject{{QStringLiteral("host"), QStringLiteral("panel.local")},
                                               {QStringLiteral("port"), 8883}}},
        {QStringLiteral("connect"), QJsonObject{{QStringLiteral("username"), QStringLiteral("alice")},
                                                {QStringLiteral("password"), QStringLiteral("s3cret")},
                                                {QStringLiteral("keepalive"), 60}}}};
    if (withSecurity)
        json.insert(QStringLiteral("security"),
                    QJsonObject{{QStringLiteral("ca_file"), QStringLiteral("/keys/ca.pem")},
                                {QStringLiteral("client_cert_file"), QStringLiteral("/keys/cert.pem")},
                                {QStringLiteral("client_key_file"), QStringLiteral("/keys/key.pem")}});
    return QJsonDocument(json).toJson();
}

void TestAppCoreDiagnostics::maskComunicationFile_data()
{
    QTest::addColumn<QByteArray>("content");
    // The return value expected from the call; false also means that the file must stay as it was.
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("security");
    QTest::newRow("full settings") << settings(true) << true << true;
    // Masking must not add a section that was not there.
    QTest::newRow("no security section") << settings(false) << true << false;
    QTest::newRow("truncated JSON") << malformed << false << false;
    // Valid JSON, but with an array at the top, where no section can be looked up.
    QTest::newRow("not an object") << QByteArray("[1, 2]") << false << false;
    // The section exists but is a number, so there is nothing inside it to mask; the file is
    // refused rather than passed as masked.
    QTest::newRow("section of wrong type") << QByteArray("{\"connect\": 5}") << false << false;
}

void TestAppCoreDiagnostics::maskComunicationFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, masked);
    QFETCH(bool, security);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("comunication.json"));
    writeFile(path, content);

    QCOMPARE(Diagnostics::maskComunicationFile(path), masked);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    if (!masked) {
        QCOMPARE(after, content); // untouched
        return;
    }
    const QJsonObject json = QJsonDocument::fromJson(after).object();
    const QJsonObject connect = json.value(QStringLiteral("connect")).toObject();
    QCOMPARE(connect.value(QStringLiteral("username")).toString(), QStringLiteral("***"));
    QCOMPARE(connect.value(QStringLiteral("password")).toString(), QStringLiteral("***"));
    // Only the credentials are replaced: keepalive is still the number 60 and the host is still
    // readable, which keeps the file useful for support.
    QCOMPARE(connect.value(QStringLiteral("keepalive")).toInt(), 60);
    QCOMPARE(json.value(QStringLiteral("global")).toObject().value(QStringLiteral("host")).toString(),
             QStringLiteral("panel.local"));
    QCOMPARE(json.contains(QStringLiteral("security")), security);
    if (security) {
        const QJsonObject sec = json.value(QStringLiteral("security")).toObject();
        for (const char *key : {"ca_file", "client_cert_file", "client_key_file"})
            QCOMPARE(sec.value(QLatin1String(key)).toString(), QStringLiteral("***"));
    }
    // Searches the raw text, so the password is found wherever it stands, not just under its own
    // key.
    QVERIFY(!after.contains("s3cret"));
}

void TestAppCoreDiagnostics::archiveHoldsMaskedCopies()
{
    // Sources and copies live in separate folders, so the test can tell the masked copies from the
    // files they came from.
    QTemporaryDir root;
    const QString logs = root.filePath(QStringLiteral("data/log"));
    const QString conf = root.filePath(QStringLiteral("data/conf"));
    writeFile(logs + QStringLiteral("/Quilvo.log"), "a log line\n");
    writeFile(logs + QStringLiteral("/Quilvo.1.log"), "an older line\n");
    // Lies in the log folder but must not be collected.
    writeFile(logs + QStringLiteral("/core.dump"), "not collected\n");
    writeFile(conf + QStringLiteral("/user_pref.json"), "{}");
    writeFile(conf + QStringLiteral("/0/comunication.json"), settings(true));
    writeFile(conf + QStringLiteral("/0/favorites.json"), "{\"element_list\": []}");
    // One level deeper than the others: the file has to be found and masked by name at any depth.
    writeFile(conf + QStringLiteral("/3/sub/comunication.json"), settings(false));
    writeFile(conf + QStringLiteral("/4/comunication.json"), malformed);

    QTemporaryDir work;
    // The return value lists the files that were left out; here that is the malformed one of
    // folder 4 alone.
    const QStringList leftOut = Diagnostics::collect(logs, conf, work.path());
    QCOMPARE(leftOut.size(), 1);
    QVERIFY(leftOut.first().endsWith(QStringLiteral("/4/comunication.json")));

    // The time stamp's milliseconds carry no leading zeros, so it is 15 to 17 digits long.
    const QString name = Diagnostics::archiveName();
    QVERIFY(QRegularExpression(QStringLiteral("^Quilvo A Trelmark_1\\.7\\.13_[a-z0-9]+_log_\\d{15,17}\\.zip$"))
                .match(name).hasMatch());
    // The archive is written into the very folder that is being zipped, hence the check further
    // down that it does not hold itself.
    const QString archive = work.filePath(name);
    QCOMPARE(Diagnostics::zipFolder(work.path(), archive), 0);

    KZip zip(archive);
    QVERIFY(zip.open(QIODevice::ReadOnly));
    const KArchiveDirectory *top = zip.directory();
    // Each folder lands under its own name.
    QVERIFY(top->entry(QStringLiteral("log/Quilvo.log")));
    QVERIFY(top->entry(QStringLiteral("log/Quilvo.1.log")));
    QVERIFY(!top->entry(QStringLiteral("log/core.dump")));
    QVERIFY(top->entry(QStringLiteral("conf/user_pref.json")));
    QVERIFY(top->entry(QStringLiteral("conf/0/favorites.json")));
    QVERIFY(!top->entry(QStringLiteral("conf/4/comunication.json")));
    QVERIFY(!top->entry(name)); // not inside itself
    // The original files stay unmasked where they are.
    QFile original(conf + QStringLiteral("/0/comunication.json"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QVERIFY(original.readAll().contains("s3cret"));

    // The two files differ in depth and in having a security section, so both forms are checked.
    for (const QString &path : {QStringLiteral("conf/0/comunication.json"), QStringLiteral("conf/3/sub/comunication.json")}) {
        // The cast gives null both for a missing entry and for a folder, and the check then prints
        // the path.
        const auto *file = dynamic_cast<const KArchiveFile *>(top->entry(path));
        QVERIFY2(file, qPrintable(path));
        const QByteArray data = file->data();
        // Qt writes slashes in JSON unescaped, so a plain search for "/keys/" finds any key path
        // left in the copy.
        QVERIFY2(!data.contains("alice") && !data.contains("s3cret") && !data.contains("/keys/"), data.constData());
        // Shows that the value was masked, not that the section was dropped.
        const QJsonObject connect = QJsonDocument::fromJson(data).object().value(QStringLiteral("connect")).toObject();
        QCOMPARE(connect.value(QStringLiteral("password")).toString(), QStringLiteral("***"));
    }
}

void TestAppCoreDiagnostics::logMailCarriesMaskedAttachments()
{
    const QString python = SmtpServer::python();
    if (python.isEmpty())
        QSKIP("python3 with aiosmtpd is not installed");
    // The server gets the account the application logs in with, so that the login is part of the
    // test.
    SmtpServer::Options options;
    options.user = Info::getAppLogSmtpUser();
    options.password = Info::getAppLogSmtpPass();
    SmtpServer server(options);
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));

    AppCore core;
    core.setUpFolders();
    DbMan *db = core.databaseManager();
    // Selects the panel whose files go into the mail.
    db->projectIndex = QStringLiteral("0");
    const QString panel = db->configFolderPath + QStringLiteral("0/");
    writeFile(panel + QStringLiteral("comunication.json"), settings(true));
    writeFile(panel + QStringLiteral("favorites.json"), "{\"element_list\": [\"12\"]}");
    // If this file were attached too, comunication.json would appear twice in the sorted names
    // below and the comparison would fail.
    writeFile(db->configFolderPath + QStringLiteral("1/comunication.json"), settings(true)); // other panel

    core.setUpLogging();
    core.enableLocalLog(true, utility::logs::LOG_LEVEL_INFO);
    // The product's SMTP host is the maker's; the account is the same.
    utility::logs::classlogs::getInstance()->setSmtpConfig(Info::getAppLogSmtpUser(), Info::getAppLogSmtpPass(),
                                                           server.host(), server.port(), 20000);

    // Both spies are set up before the call, as they record only what is emitted after their
    // creation.
    QSignalSpy request(&core, &AppCore::logSendMail);
    QSignalSpy status(utility::logs::classlogs::getInstance(), &utility::logs::classlogs::statusMail);
    core.sendLocalLog();
    // No event loop has run since the call, so the request must have been emitted within it, and
    // just once.
    QCOMPARE(request.count(), 1);
    // Sending goes on in the event loop, which wait() runs until the status arrives or the time is
    // up.
    QVERIFY(status.wait(TestTime::scaled(30000)));
    QCOMPARE(status.first().first().toString(), QStringLiteral("Message sent"));
    QVERIFY(server.waitForMessages(1));

    const SmtpServer::Message message = server.messages().first();
    QCOMPARE(message.header(QStringLiteral("Subject")), QStringLiteral("Quilvo A Trelmark log"));
    QCOMPARE(message.envelopeTo, QStringList{Info::getAppLogSmtpTo()});
    QCOMPARE(message.login, Info::getAppLogSmtpUser());
    QVERIFY(message.body.startsWith(QStringLiteral("Application: Quilvo A Trelmark\nVersion: 1.7.13\n")));
    QVERIFY(message.body.contains(QStringLiteral("Framework: \n- abi: ")));
    QStringList names;
    for (const SmtpServer::Attachment &attachment : message.attachments) {
        names.append(attachment.fileName);
        // Covers each attachment, whatever its name, and prints the content on failure.
        QVERIFY2(!attachment.data.contains("s3cret") && !attachment.data.contains("alice"), attachment.data.constData());
    }
    // The order of the attachments does not matter, only which ones there are.
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("comunication.json"), QStringLiteral("favorites.json")}));

    // The panel's own file keeps its credentials.
    QFile original(panel + QStringLiteral("comunication.json"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QVERIFY(original.readAll().contains("s3cret"));
    core.stopLocalLog();
}

QTEST_MAIN(TestAppCoreDiagnostics)
#include "tst_appcore_diagnostics.moc"
