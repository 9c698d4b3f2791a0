/*
 * Runs ZipTool::zip2Archive on a real file tree and reads the results back through KZip.
 * initTestCase builds the source tree once, and init puts a fresh out/ folder with an older
 * archive in place before each test and data row. zipsTree compares names, contents and methods of
 * successful runs, while refuses checks the error codes and that the older archive survives. The
 * last two tests cover an archive that lies inside its own source folder and the file mode of the
 * result. The source tree is shared, so a test that writes into it has to remove its file again.
 */
#include "ZipTool.h"

#include <KZip>

#include <KArchiveDirectory>
#include <KZipFileEntry>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

using utility::zip::ZipTool;

namespace {

// Plain text, not zip data: refuses compares the file with these bytes to tell that a refused call
// left the old archive in place.
const QByteArray oldArchive("an older archive");

// Makes missing parent folders first, so a caller can name a file deep in a tree that does not
// exist yet. An existing file is overwritten, and a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, so a comparison means something only for files with
// content; each file of the source tree has some.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every member of the archive: folders end in "/" and map to nothing, files
// map to their content; zip methods (0 stored, 8 deflated) go to *methods.
QMap<QString, QByteArray> readZip(const QString &path, QMap<QString, int> *methods = nullptr)
{
    // QMap keeps its keys sorted, which lets callers compare keys() with a sorted list. An archive
    // that does not open gives an empty map.
    QMap<QString, QByteArray> result;
    KZip zip(path);
    if (!zip.open(QIODevice::ReadOnly))
        return result;
    // The lambda calls itself, so it needs a variable of a spelled-out type; with auto it could
    // not be used in its own initializer.
    std::function<void(const KArchiveDirectory *, const QString &)> walk =
        [&](const KArchiveDirectory *dir, const QString &prefix) {
            const QStringList names = dir->entries();
            for (const QString &name : names) {
                // Entries belong to the KZip object and go with it, so content and method are
                // copied out during the walk.
                const KArchiveEntry *entry = dir->entry(name);
                const QString full = prefix + name;
                if (entry->isDirectory()) {
                    result.insert(full + QLatin1Char('/'), QByteArray());
                    // The slash carried in the prefix builds the full name: from "data/" the
                    // folder sub gives "data/sub/", and its file becomes "data/sub/deep.log".
                    walk(static_cast<const KArchiveDirectory *>(entry), full + QLatin1Char('/'));
                } else {
                    // KZip creates its file entries as KZipFileEntry, the type that knows the zip
                    // method, so the static cast holds once folders are ruled out.
                    const auto *file = static_cast<const KZipFileEntry *>(entry);
                    result.insert(full, file->data());
                    if (methods)
                        methods->insert(full, file->encoding());
                }
            }
        };
    walk(zip.directory(), QString());
    return result;
}

} // namespace

// QtTest finds the tests through the private slots. A slot ending in _data fills the table for the
// test of the same name, which runs once per row with init before each run.
class tst_ziptool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void zipsTree_data();
    void zipsTree();
    void refuses_data();
    void refuses();
    void archiveInsideFolderEntry();
    void archiveModes_data();
    void archiveModes();

private:
    QString src(const QString &name = QString()) const
    {
        return m_dir.filePath(QStringLiteral("src/") + name);
    }
    QString out(const QString &name) const { return m_dir.filePath(QStringLiteral("out/") + name); }

    QTemporaryDir m_dir;
    QByteArray m_big;
};

// src/top.txt
// src/data/{a.json,.hidden,big.bin,empty/,sub/deep.log,sub/skip.tmp}
// src/data/{link-in -> a.json, link-out -> outside file, link-dir -> outside
// folder, dangling -> nothing, fifo}; outside/secret.txt
void tst_ziptool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 307200 bytes, a multiple of four, so the 76800 random quint32 values fill the array exactly.
    // The fixed seed gives the same bytes in each run. Random data hardly shrinks, yet zipsTree
    // still expects it deflated at level 9.
    m_big.resize(300 * 1024);
    QRandomGenerator gen(42);
    gen.fillRange(reinterpret_cast<quint32 *>(m_big.data()), m_big.size() / 4);

    QVERIFY(writeFile(src(QStringLiteral("top.txt")), "top level\n"));
    QVERIFY(writeFile(src(QStringLiteral("data/a.json")), "{\"a\": 1}\n"));
    QVERIFY(writeFile(src(QStringLiteral("data/.hidden")), "hidden"));
    QVERIFY(writeFile(src(QStringLiteral("data/big.bin")), m_big));
    QVERIFY(QDir().mkpath(src(QStringLiteral("data/empty"))));
    QVERIFY(writeFile(src(QStringLiteral("data/sub/deep.log")), "deep line\n"));
    QVERIFY(writeFile(src(QStringLiteral("data/sub/skip.tmp")), "tmp"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("outside/secret.txt")), "secret"));
    // The target is stored as written and resolves from the link's own folder, so "a.json" means
    // data/a.json. No link is among the names zipsTree expects, whether it points inside the tree
    // or out of it.
    QVERIFY(QFile::link(QStringLiteral("a.json"), src(QStringLiteral("data/link-in"))));
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("outside/secret.txt")),
                        src(QStringLiteral("data/link-out"))));
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("outside")),
                        src(QStringLiteral("data/link-dir"))));
    // Making a symbolic link does not need its target; "nothing" is never created, so this one
    // stays broken.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nothing")),
                        src(QStringLiteral("data/dangling"))));
    // Opening a fifo for reading normally blocks until a writer appears, and none ever does here:
    // code that opened it like a regular file would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(src(QStringLiteral("data/fifo"))).constData(), 0600), 0);
}

void tst_ziptool::init()
{
    // Clears whatever an earlier run left, including stray files; writeFile then creates out/
    // again along with the old archive.
    QDir(m_dir.filePath(QStringLiteral("out"))).removeRecursively();
    QVERIFY(writeFile(out(QStringLiteral("diag.zip")), oldArchive));
}

void tst_ziptool::zipsTree_data()
{
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("recursive");
    QTest::addColumn<QStringList>("excludes");
    QTest::addColumn<QStringList>("expected");

    // An entry is a pair of source path and archive name. With an empty name the last part of the
    // path is used, so src/data lands as data/.
    const QList<QStringList> both{{src(QStringLiteral("top.txt")), QString()},
                                  {src(QStringLiteral("data")), QString()}};
    // What a call without recursion gives: the folder itself and the files directly in it, hidden
    // ones included. Subfolders are absent altogether, not present as empty folders.
    const QStringList flat{QStringLiteral("top.txt"), QStringLiteral("data/"),
                           QStringLiteral("data/.hidden"), QStringLiteral("data/a.json"),
                           QStringLiteral("data/big.bin")};
    const QStringList all =
        flat
        + QStringList{QStringLiteral("data/empty/"), QStringLiteral("data/sub/"),
                      QStringLiteral("data/sub/deep.log"), QStringLiteral("data/sub/skip.tmp")};

    QTest::newRow("deflated, recursive") << both << 9 << 1 << QStringList() << all;
    QTest::newRow("stored") << both << 0 << 1 << QStringList() << all;
    QTest::newRow("direct files only") << both << 9 << 0 << QStringList() << flat;
    // Patterns apply to single names at any depth, for files and folders alike: "*.tmp" drops
    // data/sub/skip.tmp and "empty" drops the folder data/empty/, while data/sub/ stays with its
    // other file.
    QTest::newRow("excluded names")
        << both << 9 << 1 << QStringList{QStringLiteral("*.tmp"), QStringLiteral("empty")}
        << (flat + QStringList{QStringLiteral("data/sub/"), QStringLiteral("data/sub/deep.log")});
    // A given name replaces the source's own: the file brings its parent docs/ into the listing,
    // and the top folder sub becomes logs. The third entry ends in a slash and has no name, and
    // must still come out as sub/, not under an empty name.
    QTest::newRow("archive names")
        << QList<QStringList>{{src(QStringLiteral("top.txt")), QStringLiteral("docs/readme.txt")},
                              {src(QStringLiteral("data/sub")), QStringLiteral("logs")},
                              {src(QStringLiteral("data/sub/")), QString()}}
        << 9 << 1 << QStringList()
        << QStringList{QStringLiteral("docs/"),          QStringLiteral("docs/readme.txt"),
                       QStringLiteral("logs/"),          QStringLiteral("logs/deep.log"),
                       QStringLiteral("logs/skip.tmp"),  QStringLiteral("sub/"),
                       QStringLiteral("sub/deep.log"),   QStringLiteral("sub/skip.tmp")};
    // An empty list is no error: the call succeeds and the archive has no members.
    QTest::newRow("no entries") << QList<QStringList>() << 9 << 1 << QStringList()
                                << QStringList();
}

void tst_ziptool::zipsTree()
{
    QFETCH(QList<QStringList>, entries);
    QFETCH(int, level);
    QFETCH(int, recursive);
    QFETCH(QStringList, excludes);
    QFETCH(QStringList, expected);

    // As the program does: one object around the static call.
    auto tool = std::make_unique<ZipTool>();
    const int rc =
        ZipTool::zip2Archive(entries, out(QStringLiteral("diag.zip")), level, recursive,
                             QString(), excludes);
    // The object goes before the result is checked, so all checks below see the state after its
    // destructor has run.
    tool.reset();
    QCOMPARE(rc, int(ZipTool::ZipOk));

    // The old archive was replaced, nothing else was left beside it.
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("diag.zip")});

    QMap<QString, int> methods;
    const QMap<QString, QByteArray> zip = readZip(out(QStringLiteral("diag.zip")), &methods);
    // QMap orders its keys as sort() orders the list, by character code: "data/" comes before
    // "data/.hidden", and that before "data/a.json".
    expected.sort();
    QCOMPARE(zip.keys(), expected);

    // Archive name to source file, for all rows together; a row uses just the names it produces. A
    // new row with other file names needs its names added here, or the lookup below fails and
    // prints the name.
    const QMap<QString, QString> sources{
        {QStringLiteral("top.txt"), src(QStringLiteral("top.txt"))},
        {QStringLiteral("docs/readme.txt"), src(QStringLiteral("top.txt"))},
        {QStringLiteral("data/.hidden"), src(QStringLiteral("data/.hidden"))},
        {QStringLiteral("data/a.json"), src(QStringLiteral("data/a.json"))},
        {QStringLiteral("data/big.bin"), src(QStringLiteral("data/big.bin"))},
        {QStringLiteral("data/sub/deep.log"), src(QStringLiteral("data/sub/deep.log"))},
        {QStringLiteral("data/sub/skip.tmp"), src(QStringLiteral("data/sub/skip.tmp"))},
        {QStringLiteral("logs/deep.log"), src(QStringLiteral("data/sub/deep.log"))},
        {QStringLiteral("logs/skip.tmp"), src(QStringLiteral("data/sub/skip.tmp"))},
        {QStringLiteral("sub/deep.log"), src(QStringLiteral("data/sub/deep.log"))},
        {QStringLiteral("sub/skip.tmp"), src(QStringLiteral("data/sub/skip.tmp"))}};
    for (auto it = zip.cbegin(); it != zip.cend(); ++it) {
        if (it.key().endsWith(QLatin1Char('/')))
            continue;
        QVERIFY2(sources.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(it.value(), readFile(sources.value(it.key())));
        // Level 0 must store (method 0); the other rows use level 9 and must deflate (method 8),
        // whatever the content.
        QCOMPARE(methods.value(it.key()), level == 0 ? 0 : 8);
    }
    // Compared with the bytes in memory as well: had the call changed the source file, archive and
    // file could still agree with each other.
    if (zip.contains(QStringLiteral("data/big.bin")))
        QCOMPARE(zip.value(QStringLiteral("data/big.bin")), m_big);
}

void tst_ziptool::refuses_data()
{
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("recursive");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expected");

    const QString archive = out(QStringLiteral("diag.zip"));
    const QList<QStringList> good{{src(QStringLiteral("data")), QString()}};
    // Rows that vary only the entries: archive, level, recursion and password keep values that
    // zipsTree shows to be accepted, so the entries alone cause the error.
    auto row = [&](const char *name, const QList<QStringList> &entries, int expected) {
        QTest::newRow(name) << entries << archive << 9 << 1 << QString() << expected;
    };

    row("missing entry", {{src(QStringLiteral("nope.txt")), QString()}},
        ZipTool::ZipErrorEntryMissing);
    // The link itself exists, but an entry is judged by what it points to, so a broken link counts
    // as missing.
    row("dangling link entry", {{src(QStringLiteral("data/dangling")), QString()}},
        ZipTool::ZipErrorEntryMissing);
    // One bad entry refuses the whole call, even after a good one.
    row("missing after good", good + QList<QStringList>{{src(QStringLiteral("gone")), QString()}},
        ZipTool::ZipErrorEntryMissing);
    row("fifo entry", {{src(QStringLiteral("data/fifo")), QString()}},
        ZipTool::ZipErrorEntryUnreadable);
    // A regular file whose reading fails half-way through the writing.
    row("read fails while writing",
        good + QList<QStringList>{{QStringLiteral("/proc/self/mem"), QString()}},
        ZipTool::ZipErrorEntryUnreadable);
    row("same name twice",
        {{src(QStringLiteral("data/sub/deep.log")), QStringLiteral("x")},
         {src(QStringLiteral("top.txt")), QStringLiteral("x")}},
        ZipTool::ZipErrorDuplicateName);
    // The first entry brings in the folder data/sub/, the second a file data/sub. The names differ
    // only by the slash, which is still a clash.
    row("file named as folder",
        {{src(QStringLiteral("data")), QString()},
         {src(QStringLiteral("top.txt")), QStringLiteral("data/sub")}},
        ZipTool::ZipErrorDuplicateName);
    // This path would depend on the working directory; entries have to be absolute.
    row("relative entry", {{QStringLiteral("src/top.txt"), QString()}},
        ZipTool::ZipErrorArgument);
    row("three texts", {{src(QStringLiteral("top.txt")), QString(), QString()}},
        ZipTool::ZipErrorArgument);
    row("no texts", {QStringList()}, ZipTool::ZipErrorArgument);
    // Unpacked, such a name would land outside the target folder; the absolute name in the next
    // row is refused with the same code.
    row("name leaves archive", {{src(QStringLiteral("top.txt")), QStringLiteral("../top.txt")}},
        ZipTool::ZipErrorArgument);
    row("absolute name", {{src(QStringLiteral("top.txt")), QStringLiteral("/top.txt")}},
        ZipTool::ZipErrorArgument);

    // 10 and -1 lie just past the ends of the range; zipsTree runs the ends themselves, 0 and 9.
    // The int() is needed because a row's values must match the column types, and the enum is a
    // type of its own.
    QTest::newRow("level 10") << good << archive << 10 << 1 << QString()
                              << int(ZipTool::ZipErrorArgument);
    QTest::newRow("level -1") << good << archive << -1 << 1 << QString()
                              << int(ZipTool::ZipErrorArgument);
    // The flag is an int, but only 0 and 1 are taken; 2 does not pass as true.
    QTest::newRow("recursive 2") << good << archive << 9 << 2 << QString()
                                 << int(ZipTool::ZipErrorArgument);
    // A password has an error code of its own, so a caller never gets an unprotected archive in
    // place of a protected one.
    QTest::newRow("password") << good << archive << 9 << 1 << QStringLiteral("pw")
                              << int(ZipTool::ZipErrorPassword);
    QTest::newRow("empty archive path") << good << QString() << 9 << 1 << QString()
                                        << int(ZipTool::ZipErrorArgument);
    // The folder of the archive is not created on demand.
    QTest::newRow("archive folder missing")
        << good << out(QStringLiteral("missing/diag.zip")) << 9 << 1 << QString()
        << int(ZipTool::ZipErrorArchiveUnwritable);
    // diag.zip is the regular file that init wrote, used here as if it were a folder.
    QTest::newRow("archive folder is a file")
        << good << out(QStringLiteral("diag.zip/diag.zip")) << 9 << 1 << QString()
        << int(ZipTool::ZipErrorArchiveUnwritable);
    QTest::newRow("archive path is a folder")
        << good << m_dir.filePath(QStringLiteral("out")) << 9 << 1 << QString()
        << int(ZipTool::ZipErrorArchiveUnwritable);
}

void tst_ziptool::refuses()
{
    QFETCH(QList<QStringList>, entries);
    QFETCH(QString, archive);
    QFETCH(int, level);
    QFETCH(int, recursive);
    QFETCH(QString, password);
    QFETCH(int, expected);

    QCOMPARE(ZipTool::zip2Archive(entries, archive, level, recursive, password, QStringList()),
             expected);
    // No half archive: the old one is untouched and nothing was added beside it.
    QCOMPARE(readFile(out(QStringLiteral("diag.zip"))), oldArchive);
    // Folders and hidden files are listed too, so a leftover temporary file or a newly made
    // missing/ folder would show up.
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("diag.zip")});
}

// An archive written into a folder being zipped does not contain itself.
void tst_ziptool::archiveInsideFolderEntry()
{
    // The file exists before the call, so the walk through data/sub meets it.
    const QString archive = src(QStringLiteral("data/sub/self.zip"));
    QVERIFY(writeFile(archive, oldArchive));
    QCOMPARE(ZipTool::zip2Archive({{src(QStringLiteral("data/sub")), QString()}}, archive, 9, 1,
                                  QString(), QStringList()),
             int(ZipTool::ZipOk));
    const QStringList names = readZip(archive).keys();
    // Removed before the names are compared: a failing QCOMPARE returns at once and would leave
    // self.zip in the shared source tree.
    QVERIFY(QFile::remove(archive));
    QCOMPARE(names, (QStringList{QStringLiteral("sub/"), QStringLiteral("sub/deep.log"),
                                 QStringLiteral("sub/skip.tmp")}));
}

void tst_ziptool::archiveModes_data()
{
    QTest::addColumn<int>("before"); // -1: no archive there
    QTest::addColumn<int>("after");
    QTest::newRow("new archive") << -1 << 0644;
    // If the result always had the 0644 of a new archive, other users could read what was its
    // owner's alone.
    QTest::newRow("replaces its owner's alone") << 0600 << 0600;
    QTest::newRow("replaces one for its group") << 0640 << 0640;
    QTest::newRow("replaces one readable by all") << 0644 << 0644;
}

// An archive takes the mode of the one it replaces: never wider than it.
void tst_ziptool::archiveModes()
{
    QFETCH(int, before);
    QFETCH(int, after);
    const QString archive = out(QStringLiteral("diag.zip"));
    // init has put an archive there, so the row for a new one has to take it away first.
    if (before < 0)
        QVERIFY(QFile::remove(archive));
    else
        QCOMPARE(::chmod(QFile::encodeName(archive).constData(), mode_t(before)), 0);
    QCOMPARE(ZipTool::zip2Archive({{src(QStringLiteral("top.txt")), QString()}}, archive, 9, 1, QString(),
                                  QStringList()),
             int(ZipTool::ZipOk));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(archive).constData(), &info), 0);
    // st_mode also holds the file type; the mask keeps the permission, setuid, setgid and sticky
    // bits, so 0100644 becomes 0644.
    QCOMPARE(int(info.st_mode & 07777), after);
    QCOMPARE(readZip(archive).keys(), QStringList{QStringLiteral("top.txt")});
}

// The tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_ziptool)
#include "tst_ziptool.moc"
