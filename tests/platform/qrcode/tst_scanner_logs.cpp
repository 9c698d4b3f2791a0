/*
 * Loads the scanner and PIN controls into a small QML scene, drives them through their signals and
 * functions, and searches everything logged meanwhile for the secret input. A message handler
 * installed before the engine exists collects each message and passes it on to the earlier
 * handler. The list isn't cleared between tests, so each search also covers what was logged before
 * it.
 */
#include "DbMan.h"

#include <QMutex>
#include <QMutexLocker>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace {

// Guards the message list, because Qt calls the handler on whichever thread logs.
QMutex messagesMutex;
QStringList messages;
QtMessageHandler previousHandler = nullptr;

void collectMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        // The inner block releases the lock before the earlier handler runs, so other threads that
        // log don't wait for its output.
        QMutexLocker lock(&messagesMutex);
        messages.append(text);
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

QStringList messagesContaining(const QString &part)
{
    QMutexLocker lock(&messagesMutex);
    QStringList found;
    for (const QString &message : qAsConst(messages)) {
        if (message.contains(part))
            found.append(message);
    }
    return found;
}

const char *const Scene = R"(
import QtQuick 2.15
import "qrc:/controls/pin" as PinControls
Item {
    width: 600
    height: 800
    PinControls.PINBarcodeScan { objectName: "scanner"; btnSize: 60 }
    PinControls.PINBox { objectName: "box"; btnSize: 60; width: 360; height: 480 }
}
)";

} // namespace

// A scanned code or a typed PIN never reaches a log line, whatever the
// controls do with it.
class TestScannerLogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scannedCodeIsNotLogged();
    void typedPinIsNotLogged();

private:
    QObject *child(const char *name) const;

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_scene;
};

void TestScannerLogs::initTestCase()
{
    previousHandler = qInstallMessageHandler(collectMessage);
    DbMan::registerQmlTypes();
    m_engine = std::make_unique<QQmlEngine>();
    // Defines the name as null, so QML expressions that mention it don't fail with a reference
    // error.
    m_engine->rootContext()->setContextProperty(QStringLiteral("dbman"), nullptr);
    QQmlComponent component(m_engine.get());
    component.setData(Scene, QUrl(QStringLiteral("qrc:/tests/scene.qml")));
    m_scene.reset(component.create());
    QVERIFY2(m_scene, qPrintable(component.errorString()));
}

void TestScannerLogs::cleanupTestCase()
{
    // The scene goes before the engine its objects belong to, and the handler is restored last, so
    // messages from the teardown still pass through it.
    m_scene.reset();
    m_engine.reset();
    qInstallMessageHandler(previousHandler);
}

QObject *TestScannerLogs::child(const char *name) const
{
    // Searches the whole tree below the scene root and gives null when no object has the name,
    // which is why callers verify the pointer first.
    return m_scene->findChild<QObject *>(QString::fromLatin1(name));
}

void TestScannerLogs::scannedCodeIsNotLogged()
{
    QObject *scanner = child("scanner");
    QVERIFY(scanner);
    QObject *filter = scanner->findChild<QObject *>(QStringLiteral("scanFilter"));
    QVERIFY(filter);
    QVERIFY(QMetaObject::invokeMethod(scanner, "start"));

    const QString secret = QStringLiteral(R"({"token":"Zq81-secret-pairing-7YH"})");
    QSignalSpy caught(scanner, SIGNAL(catched(QVariant)));
    // Emits the filter's signal by name, which stands in for a decoded camera frame. The call is
    // direct within one thread, so the count can be checked without waiting.
    QVERIFY(QMetaObject::invokeMethod(filter, "tagFound", Q_ARG(QString, secret), Q_ARG(QString, QStringLiteral("QR_CODE")),
                                      Q_ARG(QString, QStringLiteral("ASCII"))));
    QCOMPARE(caught.count(), 1);
    QCOMPARE(caught.at(0).at(0).toString(), secret);
    QTRY_VERIFY(scanner->property("waitResponse").toBool());
    QSignalSpy done(scanner, SIGNAL(mismatchAnimationDone()));
    QVERIFY(QMetaObject::invokeMethod(scanner, "pinMatch", Q_ARG(QVariant, false)));
    QVERIFY(done.wait(TestTime::scaled(5000)));

    // The debug line is there, with the format and the length only.
    const QStringList lines = messagesContaining(QStringLiteral("catched tag: "));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.at(0).contains(QStringLiteral("QR_CODE")));
    // The length is that of the whole JSON text, 35 characters, not of the token alone.
    QVERIFY(lines.at(0).contains(QString::number(secret.size())));
    // Looks for fragments, so a log line with only a part of the code would be caught too.
    QVERIFY(messagesContaining(QStringLiteral("Zq81")).isEmpty());
    QVERIFY(messagesContaining(QStringLiteral("secret-pairing")).isEmpty());
}

void TestScannerLogs::typedPinIsNotLogged()
{
    QObject *box = child("box");
    QVERIFY(box);
    const QString pin = QStringLiteral("86420931");
    QSignalSpy done(box, SIGNAL(inputDone(QString)));
    // Enters the PIN one digit at a time, as the buttons would, so a line logged per key press
    // also lands in the collected messages.
    for (const QChar digit : pin)
        QVERIFY(QMetaObject::invokeMethod(box, "pinBtnClicked", Q_ARG(QVariant, QString(digit))));
    QVERIFY(QMetaObject::invokeMethod(box, "confirmCode"));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toString(), pin);

    QSignalSpy answered(box, SIGNAL(mismatchAnimationDone()));
    QVERIFY(QMetaObject::invokeMethod(box, "pinMatch", Q_ARG(QVariant, false)));
    QVERIFY(answered.wait(TestTime::scaled(5000)));
    QVERIFY(messagesContaining(pin).isEmpty());
    // The first four digits, 8642, are searched on their own to catch a PIN logged while still
    // incomplete.
    QVERIFY(messagesContaining(pin.left(4)).isEmpty());
}

QTEST_MAIN(TestScannerLogs)
#include "tst_scanner_logs.moc"
