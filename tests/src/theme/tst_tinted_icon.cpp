// The painted tinted icon on a real window: the file found without its
// extension, the colours it draws for a black icon, the icon's shape kept,
// and a file it cannot read refused with a message.
#include "TintedIcon.h"

#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The tests share the files and the window prepared once in initTestCase(). show() creates an icon
// on that window, and painted() draws it into a picture whose pixels can be read.
class TestTintedIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileWithoutExtension_data();
    void fileWithoutExtension();
    void tintOfBlackIcon_data();
    void tintOfBlackIcon();
    void unreadableFileRefused();

private:
    // An icon of 48 x 48 on the window, read at that size.
    TintedIcon *show(const QUrl &source, const QColor &color);
    // What the icon paints on a transparent picture of its size.
    static QImage painted(TintedIcon *icon);

    // Removes its files when the test object is destroyed.
    QTemporaryDir m_dir;
    QQuickWindow m_window;
};

// The disc touches the edges of its picture, so the centre is covered and the corners stay
// transparent. The second file has the name of a picture but no picture data.
void TestTintedIcon::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A black disc filling a 24 x 24 picture, given without extension.
    QFile svg(m_dir.filePath(QStringLiteral("disc.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
              "<circle cx=\"12\" cy=\"12\" r=\"12\" fill=\"#000000\"/></svg>");
    svg.close();
    QFile broken(m_dir.filePath(QStringLiteral("broken.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    m_window.resize(100, 100);
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

// The source is set last, when size and colour are already in place. The callers put the result
// into a unique_ptr, which deletes the icon before the window goes.
TintedIcon *TestTintedIcon::show(const QUrl &source, const QColor &color)
{
    auto *icon = new TintedIcon(m_window.contentItem());
    icon->setSize(QSizeF(48, 48));
    icon->setSourceSize(QSize(48, 48));
    icon->setColor(color);
    icon->setSource(source);
    return icon;
}

QImage TestTintedIcon::painted(TintedIcon *icon)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    // A new QImage has undefined content, so it must be cleared before its alpha values mean
    // anything.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon->paint(&painter);
    return image;
}

// A missing extension is completed from the files present. If none fits, the path stays as given,
// and a remote address gives an empty text.
void TestTintedIcon::fileWithoutExtension_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("file");
    QTest::newRow("theme bitmap") << "qrc:/design/icons/png/0_ico_setting" << ":/design/icons/png/0_ico_setting.png";
    QTest::newRow("extension given") << "qrc:/design/icons/png/0_ico_setting.png" << ":/design/icons/png/0_ico_setting.png";
    QTest::newRow("local vector") << "file://" + m_dir.filePath(QStringLiteral("disc")) << m_dir.filePath(QStringLiteral("disc.svg"));
    QTest::newRow("nothing there") << "file://" + m_dir.filePath(QStringLiteral("none")) << m_dir.filePath(QStringLiteral("none"));
    QTest::newRow("remote") << "http://example.org/icon" << QString();
}

void TestTintedIcon::fileWithoutExtension()
{
    QFETCH(QString, source);
    QFETCH(QString, file);
    QCOMPARE(TintedIcon::fileOf(QUrl(source)), file);
}

void TestTintedIcon::tintOfBlackIcon_data()
{
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QColor>("drawn");
    // Black takes the tint itself.
    QTest::newRow("red") << QColor("#ff0000") << QColor("#ff0000");
    QTest::newRow("grey") << QColor("#808080") << QColor("#808080");
    QTest::newRow("light blue") << QColor("#8080ff") << QColor("#8080ff");
    QTest::newRow("dark design's icon colour") << QColor("#d7d7d7") << QColor("#d7d7d7");
}

void TestTintedIcon::tintOfBlackIcon()
{
    QFETCH(QColor, tint);
    QFETCH(QColor, drawn);
    std::unique_ptr<TintedIcon> icon(show(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("disc"))), tint));
    // The icon may become ready only later, so this runs the event loop until it does or the time
    // is up.
    QTRY_VERIFY(icon->ready());
    const QImage image = painted(icon.get());
    const QColor centre = image.pixelColor(24, 24);
    // Allows 2 steps per channel for rounding, so 126 to 130 pass for the 128 of #808080. The
    // alpha must be exact.
    QVERIFY2(qAbs(centre.red() - drawn.red()) <= 2 && qAbs(centre.green() - drawn.green()) <= 2
                 && qAbs(centre.blue() - drawn.blue()) <= 2 && centre.alpha() == 255,
             qPrintable(centre.name(QColor::HexArgb)));
    // Outside the disc nothing is drawn.
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
}

void TestTintedIcon::unreadableFileRefused()
{
    // Loads a good icon first, so that the later checks prove that ready() turns false again and
    // the old disc is no longer drawn.
    std::unique_ptr<TintedIcon> icon(show(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("disc"))), Qt::red));
    QTRY_VERIFY(icon->ready());
    // Must be registered before the source changes. The test also fails if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TintedIcon: cannot read .*broken\\.png")));
    icon->setSource(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("broken.png"))));
    QTRY_VERIFY(!icon->ready());
    QCOMPARE(painted(icon.get()).pixelColor(24, 24).alpha(), 0);
}

QTEST_MAIN(TestTintedIcon)
#include "tst_tinted_icon.moc"
