// The lock behaviour map the element pages write: a map under the lock
// function's key, cleared by an empty value, refused without element or key.
#include "ElementLockUiMap.h"

#include "persistent/objects/elements/psoe_dimmer.h"
#include "persistent/objects/elements/psoe_onoff.h"

#include <QSignalSpy>
#include <QtTest>

using namespace database::persistent::objects;

// Calls the static ElementLockUiMap helpers on real element objects and reads the result back
// through the helper and through the raw lock_ui_map property. Each test builds its own elements
// on the stack, so no state passes from one to the next and their order does not matter. No panel
// database is opened.
class TestElementLockUiMap : public QObject
{
    Q_OBJECT

private slots:
    void setAndRead_data();
    void setAndRead();
    void emptyValueClears();
    void refusals();
};

void TestElementLockUiMap::setAndRead_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("on") << "onoff" << "1";
    QTest::newRow("off") << "onoff" << "0";
    QTest::newRow("up") << "updown" << "0";
}

void TestElementLockUiMap::setAndRead()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    psoe_onoff element;
    QSignalSpy changed(&element, &ps_object_element_t::elementChanged);
    QVERIFY(ElementLockUiMap::setBehaviour(&element, key, value));
    // One write has to notify exactly once.
    QCOMPARE(changed.count(), 1);
    const QVariant stored = element.property("lock_ui_map");
    // The type is checked apart from the contents, since the next line sees just what toMap()
    // returns.
    QCOMPARE(stored.userType(), int(QMetaType::QVariantMap));
    QCOMPARE(stored.toMap(), (QVariantMap{{key, value}}));
    QCOMPARE(ElementLockUiMap::behaviour(&element, key), value);
    QCOMPARE(ElementLockUiMap::behaviour(&element, QStringLiteral("other")), QString());
}

void TestElementLockUiMap::emptyValueClears()
{
    psoe_dimmer element;
    QVERIFY(ElementLockUiMap::setBehaviour(&element, QStringLiteral("onoff"), QStringLiteral("1")));
    // Clearing counts as a successful write: it returns true and the entry is gone, not kept with
    // an empty value.
    QVERIFY(ElementLockUiMap::setBehaviour(&element, QStringLiteral("onoff"), QString()));
    QVERIFY(element.property("lock_ui_map").toMap().isEmpty());
    QCOMPARE(ElementLockUiMap::behaviour(&element, QStringLiteral("onoff")), QString());
    QVERIFY(ElementLockUiMap::setBehaviour(&element, QStringLiteral("onoff"), QStringLiteral("0")));
    QVERIFY(ElementLockUiMap::clear(&element));
    QVERIFY(element.property("lock_ui_map").toMap().isEmpty());
}

void TestElementLockUiMap::refusals()
{
    psoe_onoff element;
    // QObject::setProperty() accepts unknown names as dynamic properties, so an object that is no
    // element must be turned down explicitly.
    QObject plain;
    QVERIFY(!ElementLockUiMap::setBehaviour(nullptr, QStringLiteral("onoff"), QStringLiteral("1")));
    QVERIFY(!ElementLockUiMap::setBehaviour(&element, QString(), QStringLiteral("1")));
    QVERIFY(!ElementLockUiMap::setBehaviour(&plain, QStringLiteral("onoff"), QStringLiteral("1")));
    // The call with the empty key must have left no trace here.
    QVERIFY(element.property("lock_ui_map").toMap().isEmpty());
    QCOMPARE(ElementLockUiMap::behaviour(nullptr, QStringLiteral("onoff")), QString());
    QVERIFY(!ElementLockUiMap::clear(nullptr));
    QVERIFY(!ElementLockUiMap::clear(&plain));
}

QTEST_GUILESS_MAIN(TestElementLockUiMap)

#include "tst_element_lock_ui_map.moc"
