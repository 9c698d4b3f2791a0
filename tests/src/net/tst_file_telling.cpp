// What the user is told of a file as its saves end one after another: each
// problem with its cause once until a save ends the other way (the file
// written, on disk or not yet, or left as it was), another problem or
// cause again, a problem met on reading once a run, and a file chosen by
// the user at every attempt.
#include "FileFailure.h"
#include "FileTelling.h"
#include "NetMan.h"

#include <QtTest>

#include <cerrno>

using utility::files::FileFailure;

namespace {

// The ends of a save, as the writer gives them.
enum End { Safe, NotSynced, ReadOnly, NoPermission, DiskFull };

FileFailure failureOf(End end)
{
    switch (end) {
    case Safe:
        return FileFailure();
    case NotSynced: {
        FileFailure failure = FileFailure::fromErrno(QStringLiteral("cannot sync the folder"), EIO);
        failure.setWritten(true);
        return failure;
    }
    case ReadOnly:
        return FileFailure::fromErrno(QStringLiteral("the file may not be written"), EROFS);
    case NoPermission:
        return FileFailure::fromErrno(QStringLiteral("the file may not be written"), EACCES);
    case DiskFull:
        return FileFailure::fromErrno(QStringLiteral("cannot write"), ENOSPC);
    }
    return FileFailure();
}

const QString Project = QStringLiteral("/data/conf/0/database_persistent.json");

} // namespace

class TestFileTelling : public QObject
{
    Q_OBJECT

private slots:
    void savesOneAfterAnother_data();
    void savesOneAfterAnother();
    void readProblemsOnceARun();
    void refusalToldOnReadingStandsForItsSaves();
    void filesKeptApart();
    void chosenFileToldEachTime();
};

void TestFileTelling::savesOneAfterAnother_data()
{
    QTest::addColumn<QList<int>>("ends");
    // The problem told at each end, -1 for none.
    QTest::addColumn<QList<int>>("told");

    const int none = FileTelling::None;
    const int notSaved = NetMan::DB_FILE_NOT_SAVED;
    const int notSynced = NetMan::DB_FILE_SAVED_NOT_SYNCED;
    QTest::newRow("safe saves tell nothing") << QList<int>{Safe, Safe} << QList<int>{none, none};
    QTest::newRow("one refusal told once") << QList<int>{ReadOnly, ReadOnly, ReadOnly}
                                           << QList<int>{notSaved, none, none};
    QTest::newRow("not yet safe told once") << QList<int>{NotSynced, NotSynced} << QList<int>{notSynced, none};
    QTest::newRow("a refusal after not yet safe")
        << QList<int>{NotSynced, ReadOnly, ReadOnly} << QList<int>{notSynced, notSaved, none};
    QTest::newRow("not yet safe after a refusal") << QList<int>{ReadOnly, NotSynced} << QList<int>{notSaved, notSynced};
    QTest::newRow("another cause") << QList<int>{ReadOnly, NoPermission, DiskFull, ReadOnly}
                                   << QList<int>{notSaved, notSaved, notSaved, none};
    QTest::newRow("refused, saved, refused again")
        << QList<int>{NoPermission, NotSynced, NoPermission, NoPermission}
        << QList<int>{notSaved, notSynced, notSaved, none};
    QTest::newRow("full, freed, full again")
        << QList<int>{DiskFull, DiskFull, NotSynced, NotSynced, DiskFull, DiskFull}
        << QList<int>{notSaved, none, notSynced, none, notSaved, none};
    QTest::newRow("saved after each refusal")
        << QList<int>{NotSynced, ReadOnly, NotSynced, DiskFull, NotSynced}
        << QList<int>{notSynced, notSaved, notSynced, notSaved, notSynced};
    QTest::newRow("told again after a safe save")
        << QList<int>{NotSynced, ReadOnly, Safe, NotSynced, ReadOnly}
        << QList<int>{notSynced, notSaved, none, notSynced, notSaved};
}

void TestFileTelling::savesOneAfterAnother()
{
    QFETCH(QList<int>, ends);
    QFETCH(QList<int>, told);
    FileTelling telling;
    QList<int> seen;
    for (const int end : ends) {
        const FileFailure failure = failureOf(End(end));
        const int problem = telling.onSave(Project, failure);
        // A save told is told with the cause of its own end.
        if (problem != FileTelling::None)
            QCOMPARE(FileTelling::problemOf(failure), problem);
        seen << problem;
    }
    QCOMPARE(seen, told);
}

// A project loaded again in the same run tells nothing anew of what it met
// on reading; a save's problems are the saves' own.
void TestFileTelling::readProblemsOnceARun()
{
    FileTelling telling;
    QVERIFY(telling.onRead(Project, NetMan::DB_FILE_DAMAGED_KEPT, FileFailure::None));
    QVERIFY(!telling.onRead(Project, NetMan::DB_FILE_DAMAGED_KEPT, FileFailure::None));
    QVERIFY(telling.onRead(Project, NetMan::DB_FILE_LEFT_UNREAD, FileFailure::InputOutput));
    QVERIFY(!telling.onRead(Project, NetMan::DB_FILE_LEFT_UNREAD, FileFailure::NoPermission));
    QCOMPARE(telling.onSave(Project, failureOf(NotSynced)), int(NetMan::DB_FILE_SAVED_NOT_SYNCED));
    // A safe save forgets the saves' problems, never what was read.
    QCOMPARE(telling.onSave(Project, failureOf(Safe)), int(FileTelling::None));
    QVERIFY(!telling.onRead(Project, NetMan::DB_FILE_DAMAGED_KEPT, FileFailure::None));
}

// A damaged file that may not be written is told so on reading; the saves
// that the same cause refuses are not told again, another cause is, and a
// copy that could not be kept is told once per cause until a save writes
// the file.
void TestFileTelling::refusalToldOnReadingStandsForItsSaves()
{
    FileTelling telling;
    QVERIFY(telling.onRead(Project, NetMan::DB_FILE_DAMAGED_NOT_SAVED, FileFailure::NoPermission));
    QCOMPARE(telling.onSave(Project, failureOf(NoPermission)), int(FileTelling::None));
    QCOMPARE(telling.onSave(Project, failureOf(ReadOnly)), int(NetMan::DB_FILE_NOT_SAVED));
    QVERIFY(telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::DiskFull));
    QVERIFY(!telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::DiskFull));
    QVERIFY(telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::NoPermission));
    QCOMPARE(telling.onSave(Project, failureOf(NotSynced)), int(NetMan::DB_FILE_SAVED_NOT_SYNCED));
    QVERIFY(telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::DiskFull));
}

void TestFileTelling::filesKeptApart()
{
    FileTelling telling;
    const QString realtime = QStringLiteral("/data/conf/0/database_realtime.json");
    QCOMPARE(telling.onSave(Project, failureOf(DiskFull)), int(NetMan::DB_FILE_NOT_SAVED));
    QCOMPARE(telling.onSave(realtime, failureOf(DiskFull)), int(NetMan::DB_FILE_NOT_SAVED));
    QCOMPARE(telling.onSave(realtime, failureOf(Safe)), int(FileTelling::None));
    QCOMPARE(telling.onSave(Project, failureOf(DiskFull)), int(FileTelling::None));
    QCOMPARE(telling.onSave(realtime, failureOf(DiskFull)), int(NetMan::DB_FILE_NOT_SAVED));
}

void TestFileTelling::chosenFileToldEachTime()
{
    QCOMPARE(FileTelling::problemOf(failureOf(Safe), true), int(FileTelling::None));
    QCOMPARE(FileTelling::problemOf(failureOf(ReadOnly), true), int(NetMan::DB_FILE_EXPORT_NOT_SAVED));
    QCOMPARE(FileTelling::problemOf(failureOf(NotSynced), true), int(NetMan::DB_FILE_SAVED_NOT_SYNCED));
}

QTEST_GUILESS_MAIN(TestFileTelling)
#include "tst_file_telling.moc"
