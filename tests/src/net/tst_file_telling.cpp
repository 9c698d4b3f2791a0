// What the user is told of a file as its saves end one after another and
// it is read again between them: an end that differs from the last one the
// user was told of (its problem, its cause, the system's words where the
// cause has no name) once, a refusal met on reading as such an end, any
// other problem met on reading once a run, and a file chosen by the user at
// every attempt.
#include "FileFailure.h"
#include "FileTelling.h"
#include "NetMan.h"

#include <QtTest>

#include <cerrno>

using utility::files::FileFailure;

namespace {

// The ends of a save, as the writer gives them, and a copy of a damaged
// file that could not be kept, which stops the save; then what a read of
// the file can meet: a damaged file that may not be written, a damaged
// file whose copy cannot be kept (the drive full), a file that cannot be
// read at all, and a damaged file that a save will keep aside.
enum End {
    Safe,
    NotSynced,
    NoPermission,
    DiskFull,
    ReadOnly,
    NotImplemented,
    InvalidArgument,
    CopyNotKept,
    ReadDamagedNoPermission,
    ReadDamagedNotKept,
    ReadUnreadable,
    ReadDamagedLeft,
};
const QStringList EndNames{QStringLiteral("safe"),
                           QStringLiteral("not yet safe"),
                           QStringLiteral("no permission"),
                           QStringLiteral("full"),
                           QStringLiteral("read-only"),
                           QStringLiteral("not implemented"),
                           QStringLiteral("invalid"),
                           QStringLiteral("copy not kept"),
                           QStringLiteral("read damaged, no permission"),
                           QStringLiteral("read damaged, copy not kept"),
                           QStringLiteral("read unreadable"),
                           QStringLiteral("read damaged, kept when saved")};

bool isRead(End end)
{
    return end >= ReadDamagedNoPermission;
}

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
    case ReadDamagedNoPermission:
    case ReadUnreadable:
        return FileFailure::fromErrno(QStringLiteral("the file may not be written"), EACCES);
    case DiskFull:
    case CopyNotKept:
    case ReadDamagedNotKept:
        return FileFailure::fromErrno(QStringLiteral("cannot write"), ENOSPC);
    // Two causes without a name of their own, told by the system's words.
    case NotImplemented:
        return FileFailure::fromErrno(QStringLiteral("cannot keep the permissions"), ENOSYS);
    case InvalidArgument:
        return FileFailure::fromErrno(QStringLiteral("cannot write"), EINVAL);
    case ReadDamagedLeft:
        return FileFailure();
    }
    return FileFailure();
}

// The problem the user is told of an end or a read, None for nothing.
int problemOf(End end)
{
    switch (end) {
    case CopyNotKept:
    case ReadDamagedNotKept:
        return NetMan::DB_FILE_DAMAGED_NOT_KEPT;
    case ReadDamagedNoPermission:
        return NetMan::DB_FILE_DAMAGED_NOT_SAVED;
    case ReadUnreadable:
        return NetMan::DB_FILE_LEFT_UNREAD;
    case ReadDamagedLeft:
        return NetMan::DB_FILE_DAMAGED_LEFT;
    default:
        return FileTelling::problemOf(failureOf(end));
    }
}

// What the user learns of the file's saves from an end: a damaged file
// read that may not be written says what a save refused for the same cause
// says; a problem that is no refusal says nothing of them (-1).
int savesTold(End end)
{
    switch (end) {
    case ReadDamagedNoPermission:
        return NoPermission;
    case ReadDamagedNotKept:
        return CopyNotKept;
    case ReadDamagedLeft:
        return -1;
    default:
        return end;
    }
}

// What the user is told as the end comes, given what they were last told of
// the file's saves (`last`, updated) and the problems met on reading told
// so far this run (`read`, updated).
int expectedOf(End end, int *last, QSet<int> *read)
{
    const int told = savesTold(end);
    if (told < 0) {
        const bool first = !read->contains(end);
        read->insert(end);
        return first ? problemOf(end) : int(FileTelling::None);
    }
    const bool news = told != Safe && told != *last;
    *last = told;
    return news ? problemOf(end) : int(FileTelling::None);
}

// Hands the end to the telling: the problem it tells, None for nothing.
int tell(FileTelling &telling, const QString &path, End end)
{
    const FileFailure failure = failureOf(end);
    if (end == CopyNotKept)
        return telling.onSaveStopped(path, NetMan::DB_FILE_DAMAGED_NOT_KEPT, failure.cause(), failure.systemText())
            ? int(NetMan::DB_FILE_DAMAGED_NOT_KEPT)
            : int(FileTelling::None);
    if (isRead(end)) {
        const int problem = problemOf(end);
        return telling.onRead(path, problem, failure.cause(), failure.systemText()) ? problem : int(FileTelling::None);
    }
    return telling.onSave(path, failure);
}

const QString Project = QStringLiteral("/data/conf/0/database_persistent.json");

} // namespace

class TestFileTelling : public QObject
{
    Q_OBJECT

private slots:
    void endsOneAfterAnother_data();
    void endsOneAfterAnother();
    void readProblemsOnceARun();
    void refusalToldOnReadingStandsForItsSaves();
    void filesKeptApart();
    void chosenFileToldEachTime();
};

// Every sequence of up to four ends, reads among them.
void TestFileTelling::endsOneAfterAnother_data()
{
    QTest::addColumn<QList<int>>("ends");
    QList<QList<int>> sequences{{}};
    for (int length = 1; length <= 4; ++length) {
        QList<QList<int>> longer;
        for (const QList<int> &sequence : qAsConst(sequences)) {
            if (sequence.size() != length - 1)
                continue;
            for (int end = Safe; end <= ReadDamagedLeft; ++end)
                longer << (QList<int>(sequence) << end);
        }
        for (const QList<int> &sequence : qAsConst(longer)) {
            QStringList names;
            for (const int end : sequence)
                names << EndNames.at(end);
            QTest::newRow(qPrintable(names.join(QStringLiteral(", ")))) << sequence;
        }
        sequences << longer;
    }
}

// An end is told when it differs from the last one the user was told of (a
// file never saved ended safe); a safe end tells nothing. A refusal read is
// such an end, told or not; another problem read is told once a run and
// changes nothing of what the saves told.
void TestFileTelling::endsOneAfterAnother()
{
    QFETCH(QList<int>, ends);
    FileTelling telling;
    int last = Safe;
    QSet<int> read;
    for (int i = 0; i < ends.size(); ++i) {
        const End end = End(ends.at(i));
        const int expected = expectedOf(end, &last, &read);
        const int told = tell(telling, Project, end);
        QVERIFY2(told == expected, qPrintable(QStringLiteral("end %1 (%2): told %3, not %4")
                                                  .arg(i + 1)
                                                  .arg(EndNames.at(end))
                                                  .arg(told)
                                                  .arg(expected)));
    }
}

// A project loaded again in the same run tells nothing anew of the damage it
// met on reading; a save's problems are the saves' own.
void TestFileTelling::readProblemsOnceARun()
{
    FileTelling telling;
    QVERIFY(telling.onRead(Project, NetMan::DB_FILE_DAMAGED_KEPT, FileFailure::None));
    QVERIFY(!telling.onRead(Project, NetMan::DB_FILE_DAMAGED_KEPT, FileFailure::None));
    QVERIFY(telling.onRead(Project, NetMan::DB_FILE_DAMAGED_LEFT, FileFailure::None));
    QCOMPARE(telling.onSave(Project, failureOf(NotSynced)), int(NetMan::DB_FILE_SAVED_NOT_SYNCED));
    // A safe save forgets the saves' problems, never what was read.
    QCOMPARE(telling.onSave(Project, failureOf(Safe)), int(FileTelling::None));
    QVERIFY(!telling.onRead(Project, NetMan::DB_FILE_DAMAGED_KEPT, FileFailure::None));
    QVERIFY(!telling.onRead(Project, NetMan::DB_FILE_DAMAGED_LEFT, FileFailure::None));
}

// A damaged file that may not be written is told so on reading, which
// counts as the end of a save it refuses: the next save refused for the
// same cause is not told again, another cause is, and so is the first
// cause after it.
void TestFileTelling::refusalToldOnReadingStandsForItsSaves()
{
    FileTelling telling;
    QVERIFY(telling.onRead(Project, NetMan::DB_FILE_DAMAGED_NOT_SAVED, FileFailure::NoPermission));
    QCOMPARE(telling.onSave(Project, failureOf(NoPermission)), int(FileTelling::None));
    QCOMPARE(telling.onSave(Project, failureOf(ReadOnly)), int(NetMan::DB_FILE_NOT_SAVED));
    // The refusal read comes back after another one: told.
    QCOMPARE(telling.onSave(Project, failureOf(NoPermission)), int(NetMan::DB_FILE_NOT_SAVED));
    QVERIFY(telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::DiskFull, QString()));
    QVERIFY(!telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::DiskFull, QString()));
    QVERIFY(telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::NoPermission, QString()));
    QCOMPARE(telling.onSave(Project, failureOf(NotSynced)), int(NetMan::DB_FILE_SAVED_NOT_SYNCED));
    QVERIFY(telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, FileFailure::DiskFull, QString()));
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
