// The ThreadSanitizer build sees through Qt's queued calls: an access the
// queued calls order is not reported, one they do not order is.
#include <QCoreApplication>
#include <QProcess>
#include <QTest>

class tst_tsan_hooks : public QObject
{
    Q_OBJECT

private slots:
    void queuedCallsOrderAccesses_data();
    void queuedCallsOrderAccesses();
};

void tst_tsan_hooks::queuedCallsOrderAccesses_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("reported");

    QTest::newRow("ordered") << "ordered" << false;
    QTest::newRow("racy") << "racy" << true;
}

void tst_tsan_hooks::queuedCallsOrderAccesses()
{
    QFETCH(QString, mode);
    QFETCH(bool, reported);

    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tsan_probe"), {mode});
    QVERIFY(probe.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(probe.readAll());
    QCOMPARE(output.contains(QStringLiteral("WARNING: ThreadSanitizer: data race")), reported);
    QCOMPARE(probe.exitCode() != 0, reported);
}

QTEST_GUILESS_MAIN(tst_tsan_hooks)
#include "tst_tsan_hooks.moc"
