// The interface build at start-up with the real main window: preloaded
// documents that are not part of this build are skipped without a box, and
// the wait for the main window's runtime view ends at its limit with an
// error box and a log line instead of hanging.

#include "AppCore.h"
#include "DbMan.h"
#include "NetMan.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QMutex messagesLock;
QList<QPair<QtMsgType, QString>> messages;
QtMessageHandler previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker locker(&messagesLock);
        messages.append({type, message});
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QList<QMessageBox *> errorBoxes()
{
    QList<QMessageBox *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            found.append(box);
    }
    return found;
}

} // namespace

class TestAppCoreStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void interfaceWaitEndsAtLimit();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestAppCoreStartup::initTestCase()
{
    previousHandler = qInstallMessageHandler(collectMessages);
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/root-XXXXXX"));
    QVERIFY(m_root->isValid());
    DbMan::getInstance()->configFolderPath = m_root->path() + QStringLiteral("/conf/");
}

void TestAppCoreStartup::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void TestAppCoreStartup::interfaceWaitEndsAtLimit()
{
    AppCore core;
    QVERIFY(core.loadMainWindow());
    // The main window's ready signal never arrives.
    QVERIFY(QObject::disconnect(core.getRoot(), SIGNAL(readyGui()), &core, SLOT(readyGui())));
    core.setInterfaceWaitLimit(300);
    core.dlgBox(QStringLiteral("asked for early"), QString(), NetMan::MSG_LEVEL_NEUTRAL, AppCore::MSG_BUTTONS_OK, 0,
                false);

    // The build ends at the limit with one error box naming it.
    core.createGui();
    const QList<QMessageBox *> shown = errorBoxes();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first()->text().contains(QLatin1String("did not load within 300 ms")));
    QCOMPARE(shown.first()->icon(), QMessageBox::Critical);
    {
        QMutexLocker locker(&messagesLock);
        const bool logged = std::any_of(messages.cbegin(), messages.cend(), [](const QPair<QtMsgType, QString> &m) {
            return m.first == QtCriticalMsg && m.second.contains(QLatin1String("did not load within 300 ms"));
        });
        QVERIFY(logged);
    }
    // Every preloaded document is part of the program.
    for (int slot = 0; slot < AppCore::ComponentSlotCount; ++slot) {
        const QString url = QLatin1String(AppCore::componentUrls[slot]);
        QVERIFY2(QFile::exists(url.mid(3)), qPrintable(url));
    }

    // The interface counts as built: the early box is shown on it.
    QVERIFY(core.getAppGuiStatus() > NetMan::APP_GUI_STATUS_INITIALIZING);
    QCOMPARE(core.pendingBoxCount(), 0);
    for (QMessageBox *box : shown)
        box->close();
}

QTEST_MAIN(TestAppCoreStartup)
#include "tst_appcore_startup.moc"
