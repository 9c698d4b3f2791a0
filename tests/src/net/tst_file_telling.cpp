// What the user is told of a file as its saves end one after another: an
// end that differs from the one before it (its problem, its cause, the
// system's words where the cause has no name) once, a problem met on
// reading once a run, and a file chosen by the user at every attempt.
#include "FileFailure.h"
#include "FileTelling.h"
#include "NetMan.h"

#include <QtTest>

#include <cerrno>

using utility::files::FileFailure;

namespace {

// The ends of a save, as the writer gives them, and a copy of a damaged
// file that could not be kept, which stops the save.
enum End { Safe, NotSynced, NoPermission, DiskFull, ReadOnly, NotImplemented, InvalidArgument, CopyNotKept };
const QStringList EndNames{QStringLiteral("safe"),          QStringLiteral("not yet safe"),
                           QStringLiteral("no permission"), QStringLiteral("full"),
                           QStringLiteral("read-only"),     QStringLiteral("not implemented"),
                           QStringLiteral("invalid"),       QStringLiteral("copy not kept")};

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
    case CopyNotKept:
        return FileFailure::fromErrno(QStringLiteral("cannot write"), ENOSPC);
    // Two causes without a name of their own, told by the system's words.
    case NotImplemented:
        return FileFailure::fromErrno(QStringLiteral("cannot keep the permissions"), ENOSYS);
    case InvalidArgument:
        return FileFailure::fromErrno(QStringLiteral("cannot write"), EINVAL);
    }
    return FileFailure();
}

// What the user is told of an end: the problem, None for nothing.
int problemOf(End end)
{
    return end == CopyNotKept ? int(NetMan::DB_FILE_DAMAGED_NOT_KEPT) : FileTelling::problemOf(failureOf(end));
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

// Every sequence of up to four ends.
void TestFileTelling::savesOneAfterAnother_data()
{
    QTest::addColumn<QList<int>>("ends");
    QList<QList<int>> sequences{{}};
    for (int length = 1; length <= 4; ++length) {
        QList<QList<int>> longer;
        for (const QList<int> &sequence : qAsConst(sequences)) {
            if (sequence.size() != length - 1)
                continue;
            for (int end = Safe; end <= CopyNotKept; ++end)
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

// An end is told when it differs from the one just before it (a file
// never saved ended safe); a safe end tells nothing.
void TestFileTelling::savesOneAfterAnother()
{
    QFETCH(QList<int>, ends);
    FileTelling telling;
    End before = Safe;
    for (int i = 0; i < ends.size(); ++i) {
        const End end = End(ends.at(i));
        const FileFailure failure = failureOf(end);
        const int expected = end != Safe && end != before ? problemOf(end) : int(FileTelling::None);
        const int told = end == CopyNotKept
            ? (telling.onSaveStopped(Project, NetMan::DB_FILE_DAMAGED_NOT_KEPT, failure.cause(), failure.systemText())
                   ? int(NetMan::DB_FILE_DAMAGED_NOT_KEPT)
                   : int(FileTelling::None))
            : telling.onSave(Project, failure);
        QVERIFY2(told == expected, qPrintable(QStringLiteral("end %1 (%2): told %3, not %4")
                                                  .arg(i + 1)
                                                  .arg(EndNames.at(end))
                                                  .arg(told)
                                                  .arg(expected)));
        before = end;
    }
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
