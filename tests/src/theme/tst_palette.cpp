// The palette tree: its shape and ownership, the values of a new tree,
// setters that always notify, and separate nodes of the same class.
#include "Palette.h"
#include "Theme.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Checks the tree of QObject nodes below a Palette, which is reached through pointer properties:
// who owns each node, which values a new tree has and what its setters signal. Each test builds
// its own Palette or Theme, so no values carry over between rows. The data-driven tests name a
// node by a dotted property path, which nodeAt resolves step by step, giving nullptr where the
// path breaks. countTree walks the whole tree instead and checks the parent of each node on its
// way.
QObject *nodeAt(QObject *root, const QString &path)
{
    QObject *node = root;
    for (const QString &part : path.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        node = node->property(part.toLatin1().constData()).value<QObject *>();
        if (!node)
            return nullptr;
    }
    return node;
}

// Every node below `node` reached through pointer properties; checks that
// each is a child of the node that holds it.
int countTree(QObject *node)
{
    int count = 1;
    const QMetaObject *meta = node->metaObject();
    // Starting at propertyOffset() leaves out inherited properties such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!(QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject))
            continue;
        QObject *child = property.read(node).value<QObject *>();
        if (!child || child->parent() != node) {
            qWarning() << property.name() << "of" << meta->className() << "is not a child of it";
            // Large enough to pull the sum far below the expected 74, so one misplaced node fails
            // the count and cannot be made up for by others.
            return -1000;
        }
        // The recursion ends at nodes without pointer properties. It cannot run in circles, as a
        // pointer back up the tree fails the parent check above.
        count += countTree(child);
    }
    return count;
}

} // namespace

class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void treeOwnsEveryNode();
    void constructionValues_data();
    void constructionValues();
    void settersAlwaysNotify_data();
    void settersAlwaysNotify();
    void pointerSetterKeepsOwnership();
    void sameClassNodesAreSeparate();
    void treeDiesWithTheme();
};

void TestPalette::treeOwnsEveryNode()
{
    Palette palette;
    // 1 root, 48 control styles, 21 categories, 4 preference nodes.
    QCOMPARE(countTree(&palette), 74);
    // One less than countTree gives, because findChildren leaves out the root. Together the two
    // numbers show that no child exists which the properties do not reach.
    QCOMPARE(palette.findChildren<QObject *>().size(), 73);
    QCOMPARE(palette.category()->metaObject()->propertyCount()
                 - palette.category()->metaObject()->propertyOffset(), 10);
}

void TestPalette::constructionValues_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("category colour") << "category.heating" << QByteArray("color") << QVariant(QColor());
    QTest::newRow("gradient stop") << "category.heating.gradient" << QByteArray("middle") << QVariant(QString());
    QTest::newRow("background colour") << "control.ctrlSlider.handleNormal" << QByteArray("color") << QVariant(QColor());
    QTest::newRow("border width") << "control.ctrlButton.bkgNormal.border" << QByteArray("width") << QVariant(0);
    QTest::newRow("text font") << "control.ctrlSwitch.text" << QByteArray("font") << QVariant(QFont());
    // The size of a default QSize, which counts as invalid; a bare Palette sets no icon size.
    QTest::newRow("icon size") << "pref.table.cell.icon" << QByteArray("size") << QVariant(QSize(-1, -1));
    QTest::newRow("width factor") << "control.ctrlRgb" << QByteArray("sliderWidthFactor") << QVariant(0.0);
}

void TestPalette::constructionValues()
{
    QFETCH(QString, node);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    Palette palette;
    QObject *object = nodeAt(&palette, node);
    // A path that does not resolve ends the row here instead of dereferencing null.
    QVERIFY(object);
    QCOMPARE(object->property(property.constData()), expected);
}

void TestPalette::settersAlwaysNotify_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("gradient stop") << "category.access.gradient" << QByteArray("top") << QVariant(QStringLiteral("#ff00ff00"));
    QTest::newRow("border width") << "control.ctrlColorPresets.selected" << QByteArray("width") << QVariant(2);
    QTest::newRow("data colour") << "category.generic" << QByteArray("color") << QVariant(QColor(Qt::blue));
    QTest::newRow("text font") << "control.ctrlButton.label" << QByteArray("font") << QVariant(QFont(QStringLiteral("Jura")));
    QTest::newRow("icon size") << "control.ctrlToolButton.icon" << QByteArray("size") << QVariant(QSize(24, 24));
    QTest::newRow("width factor") << "control.ctrlRgb" << QByteArray("sliderWidthFactor") << QVariant(1.5);
}

void TestPalette::settersAlwaysNotify()
{
    QFETCH(QString, node);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    Palette palette;
    QObject *object = nodeAt(&palette, node);
    QVERIFY(object);
    // An unknown property has the index -1 and gives an invalid QMetaProperty, whose empty signal
    // name fails the next comparison.
    const QMetaProperty meta = object->metaObject()->property(object->metaObject()->indexOfProperty(property));
    QCOMPARE(QByteArray(meta.notifySignal().name()), property + "Changed");
    // The '2' is the prefix the SIGNAL() macro puts before a signature; QSignalSpy needs it when
    // the signal is given as text.
    QSignalSpy spy(object, ('2' + meta.notifySignal().methodSignature()).constData());

    QVERIFY(object->setProperty(property.constData(), value));
    // The same value again on purpose: a setter that returns early on equal values would leave the
    // count at 1.
    QVERIFY(object->setProperty(property.constData(), value));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first(), value);
    QCOMPARE(object->property(property.constData()), value);
}

void TestPalette::pointerSetterKeepsOwnership()
{
    Palette palette;
    PalData *generic = palette.category()->generic();
    Gradient *own = generic->gradient();
    // Owned by the test, not by the tree. The node's own gradient is put back before the end, so
    // the tree does not keep a pointer to this one.
    auto other = std::make_unique<Gradient>();
    QSignalSpy spy(generic, &PalData::gradientChanged);

    generic->setGradient(other.get());
    QCOMPARE(generic->gradient(), other.get());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<Gradient *>(), other.get());
    // The setter only swaps the pointer: the new gradient gets no parent and the replaced one
    // keeps its own, so each still has a single owner.
    QVERIFY(!other->parent());
    QCOMPARE(own->parent(), generic);

    generic->setGradient(own);
    generic->setGradient(own);
    // One signal from the first swap and two from setting own twice, the second time without a
    // change.
    QCOMPARE(spy.count(), 3);
}

void TestPalette::sameClassNodesAreSeparate()
{
    Palette palette;
    CtrlSlider *slider = palette.control()->ctrlSlider();
    CtrlSlider *rgbSlider = palette.control()->ctrlRgb()->slider();
    QVERIFY(slider != rgbSlider);
    QCOMPARE(rgbSlider->parent(), palette.control()->ctrlRgb());
    // Watches the slider inside ctrlRgb while the other slider is changed; a node shared by both
    // would show as a signal and a new value here.
    QSignalSpy spy(rgbSlider->fillNormal(), &Gradient::topChanged);

    slider->fillNormal()->setTop(QStringLiteral("#ff0035ff"));
    QCOMPARE(rgbSlider->fillNormal()->top(), QString());
    QCOMPARE(spy.count(), 0);
    QVERIFY(palette.control()->ctrlButton()->bkgNormal() != palette.control()->ctrlButton()->bkgInnerNormal());
}

void TestPalette::treeDiesWithTheme()
{
    auto theme = std::make_unique<Theme>();
    // A QPointer turns null when its object is destroyed, so both can be tested after the theme is
    // gone without touching freed memory.
    QPointer<Palette> palette = theme->getPalette();
    QPointer<CtrlIcon> leaf = theme->getPalette()->pref()->table()->cell()->icon();
    QCOMPARE(palette->parent(), theme.get());
    theme.reset();
    // Palette and icon are both gone, although only the theme was deleted. The icon lies four
    // levels below the palette, so ownership holds all along that branch.
    QVERIFY(!palette);
    QVERIFY(!leaf);
}

// Starts a GUI application, which the QFont values in the rows need.
QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
