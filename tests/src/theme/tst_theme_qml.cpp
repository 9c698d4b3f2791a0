// QML reaches the theme as the singleton ThemeMan of "Core.Theme" 1.0: its
// values, enumerations, functions and palette paths, the six writable
// properties, and bindings that follow a design switch.
#include "DbMan.h"
#include "Theme.h"
#include "UserPref.h"

#include "persistent/objects/elements/psoe_onoff.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The typed properties are bindings evaluated during creation, and the tests read the results with
// property(). The name element is not defined in the document, so create() has to supply it. In
// writeReadOnly() the assignment to a read-only property throws, which turns the refusal into a
// return value.
const QByteArray ReaderDocument = R"(
import QtQuick 2.15
import Core.Theme 1.0

QtObject {
    property var theme: ThemeMan
    property string name: ThemeMan.objectName
    property color mainBkg: ThemeMan.colorMainBkg
    property font dialogFont: ThemeMan.fontDlg
    property string buttonTop: ThemeMan.palette.control.ctrlButton.bkgNormal.gradient.top
    property color presetSelected: ThemeMan.palette.control.ctrlColorPresets.selected.color
    property string scenaryBottom: ThemeMan.palette.category.scenary.gradient.bottom
    property size cellIcon: ThemeMan.palette.pref.table.cell.icon.size
    property int portrait: ThemeMan.ORIENTATION_PORTRAIT
    property int anyLength: ThemeMan.PIN_INPUT_ANYLENGTH
    property int connectivity: ThemeMan.NAVBAR_BTN_CONNECTIVITY_ICON
    property int languages: ThemeMan.supportedLangModel.count()
    property string german: ThemeMan.getLocalizedLanguageName("de_DE")
    property string roomPicture: ThemeMan.getRoomDefaultPic()
    property string iconDir: ThemeMan.getInternalIconsDir()
    property int mainWidth: ThemeMan.mainWidth
    property string elementIcon: ThemeMan.getIconNameForElement(element)

    function write() {
        ThemeMan.mainHeaderTitle = "Kitchen"
        ThemeMan.pageColumns = 3
        ThemeMan.layoutMode = ThemeMan.LAYOUT_MODE_RESPONSIVE_DESIGN
        ThemeMan.orientationMode = ThemeMan.ORIENTATION_PORTRAIT
        ThemeMan.prefFullScreen = true
        ThemeMan.heightPrefToolBtn = 48
    }
    function writeReadOnly() {
        try {
            ThemeMan.cur_user = "7"
        } catch (e) {
            return "refused"
        }
        return "written"
    }
}
)";

// Creates a palette type directly from QML, without the theme. The text is in #AARRGGBB form, here
// opaque blue.
const QByteArray PaletteDocument = R"(
import QtQml 2.15
import Core.Palette 1.0

CPGradient {
    top: "#ff0000ff"
}
)";

} // namespace

// These tests share the one Theme::getInstance(), so what one writes can still be there in the
// next. The engines, by contrast, are local to each test.
class TestThemeQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void readsThemeAndPalette();
    void bindingsFollowDesignSwitch();
    void writableProperties();
    void readOnlyRefused();
    void paletteTypesCreatable();
    void singletonOutlivesEngine();

private:
    // The returned object must be destroyed before the engine. The tests ensure this by declaring
    // the engine first.
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &document);

    UserPref pref;
    // Exposed to QML by address. As a member it outlives the engines created in the tests.
    database::persistent::objects::psoe_onoff element;
};

void TestThemeQml::initTestCase()
{
    // The preferences are in place before the types are registered and before a test asks for the
    // theme.
    DbMan::getInstance()->setUser_pref(&pref);
    Theme::registerQmlTypes();
    // readsThemeAndPalette() expects "_ico_socket_on" for this type number.
    element.setElement_type(13);
}

// Runs after each test, also after a failed one. Without it a dark design left behind would break
// the light colours expected by readsThemeAndPalette(), whatever the order of the tests.
void TestThemeQml::cleanup()
{
    Theme::getInstance()->setTheme(Theme_t::THEME_INDEX_LIGHT);
}

std::unique_ptr<QObject> TestThemeQml::create(QQmlEngine &engine, const QByteArray &document)
{
    // Set before create(), since the bindings are evaluated there and would not find element
    // otherwise.
    engine.rootContext()->setContextProperty(QStringLiteral("element"), &element);
    QQmlComponent component(&engine);
    // A document given as bytes has no location of its own. This URL serves as its base and
    // appears in error messages; no such file has to exist.
    component.setData(document, QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("Test.qml"))));
    std::unique_ptr<QObject> object(component.create());
    // create() returns null on a syntax or import error. The reasons are printed here, and the
    // caller's QVERIFY then fails the test.
    if (!object)
        qWarning() << component.errors();
    return object;
}

void TestThemeQml::readsThemeAndPalette()
{
    QQmlEngine engine;
    auto object = create(engine, ReaderDocument);
    QVERIFY(object);
    // QML has to see the very instance that C++ uses, not a second one made for the engine.
    QCOMPARE(object->property("theme").value<QObject *>(), Theme::getInstance());
    QCOMPARE(object->property("name").toString(), QStringLiteral("themeMan"));
    QCOMPARE(object->property("mainBkg").value<QColor>(), QColor(QStringLiteral("#f5f5f5")));
    QCOMPARE(object->property("dialogFont").value<QFont>().family(), QStringLiteral("Segoe UI"));
    // Gradient colours are strings, so the comparison is textual and includes the alpha digits.
    // The plain colours above are compared as QColor, where the notation does not matter.
    QCOMPARE(object->property("buttonTop").toString(), QStringLiteral("#ffffffff"));
    QCOMPARE(object->property("scenaryBottom").toString(), QStringLiteral("#ffb8a2ce"));
    QCOMPARE(object->property("cellIcon").toSizeF(), QSizeF(50, 50));
    QCOMPARE(object->property("portrait").toInt(), 1);
    QCOMPARE(object->property("anyLength").toInt(), 1);
    QCOMPARE(object->property("connectivity").toInt(), 5);
    QCOMPARE(object->property("languages").toInt(), 5);
    QCOMPARE(object->property("german").toString(), QStringLiteral("German"));
    QCOMPARE(object->property("roomPicture").toString(), QStringLiteral("living.jpg"));
    QCOMPARE(object->property("iconDir").toString(), QStringLiteral("qrc:/design/icons/png"));
    QCOMPARE(object->property("mainWidth").toInt(), 1024);
    // Covers passing a C++ object from QML into a theme function.
    QCOMPARE(object->property("elementIcon").toString(), QStringLiteral("_ico_socket_on"));
}

void TestThemeQml::bindingsFollowDesignSwitch()
{
    QQmlEngine engine;
    auto object = create(engine, ReaderDocument);
    QVERIFY(object);
    // The signal belongs to a property declared in QML and exists only at run time, so the string
    // form is the way to connect to it.
    QSignalSpy bkgSpy(object.get(), SIGNAL(mainBkgChanged()));

    Theme::getInstance()->setTheme(Theme_t::THEME_INDEX_DARK);
    QCOMPARE(object->property("mainBkg").value<QColor>(), QColor(QStringLiteral("#293133")));
    QCOMPARE(object->property("presetSelected").value<QColor>(), QColor(QStringLiteral("#a0a0a0")));
    // A lower bound, because a switch may make the binding run more than once.
    QVERIFY(bkgSpy.count() >= 1);

    // The new orientation is picked up by the next setTheme(), even when the design stays the
    // same: the width goes from 1024 to 600.
    pref.setOrientation(1);
    Theme::getInstance()->setTheme(Theme_t::THEME_INDEX_DARK);
    QCOMPARE(object->property("mainWidth").toInt(), 600);
    // Put back before cleanup() applies the light design, so that the theme returns to the
    // landscape width for the tests that follow.
    pref.setOrientation(0);
}

void TestThemeQml::writableProperties()
{
    QQmlEngine engine;
    auto object = create(engine, ReaderDocument);
    QVERIFY(object);
    Theme *theme = Theme::getInstance();
    QSignalSpy titleSpy(theme, &Theme_t::mainHeaderTitleChanged);
    QSignalSpy columnsSpy(theme, &Theme_t::pageColumnsChanged);
    QSignalSpy layoutSpy(theme, &Theme_t::layoutModeChanged);

    // Returns false if the document has no such function, so a renamed function is noticed.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "write"));
    QCOMPARE(theme->getMainHeaderTitle(), QStringLiteral("Kitchen"));
    QCOMPARE(theme->getPageColumns(), 3);
    QCOMPARE(theme->getLayoutMode(), int(Theme_t::LAYOUT_MODE_RESPONSIVE_DESIGN));
    QCOMPARE(theme->getOrientationMode(), int(Theme_t::ORIENTATION_PORTRAIT));
    QVERIFY(theme->getPrefFullScreen());
    QCOMPARE(theme->getHeightPrefToolBtn(), 48);
    // Exactly one signal each, which requires that the values written by write() differ from those
    // the shared theme held before.
    QCOMPARE(titleSpy.count(), 1);
    QCOMPARE(columnsSpy.count(), 1);
    QCOMPARE(layoutSpy.count(), 1);
    QCOMPARE(columnsSpy.first().first().toInt(), 3);
}

void TestThemeQml::readOnlyRefused()
{
    QQmlEngine engine;
    auto object = create(engine, ReaderDocument);
    QVERIFY(object);
    QVariant result;
    // A QML function without declared types returns a QVariant, and the return argument must name
    // that type for the call to match.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "writeReadOnly", Q_RETURN_ARG(QVariant, result)));
    QCOMPARE(result.toString(), QStringLiteral("refused"));
    // The exception alone is not enough; the user must also be unchanged.
    QCOMPARE(Theme::getInstance()->getCur_user(), QStringLiteral("0"));
}

void TestThemeQml::paletteTypesCreatable()
{
    const char *names[] = {"CorePalette", "CPControls", "CPCategories", "CPData", "CPGradient", "CPBorder",
                           "CPBackground", "CPText", "CPCtrlSwitch", "CPCtrlButton", "CPCtrlSlider", "CPCtrlIcon",
                           "CPPreference", "CPPrefTable", "CPPrefTableCell", "CPCtrlColorPresets",
                           "CPCtrlToolButton", "CPCtrlRgb"};
    // qmlTypeId() returns -1 when the type is not registered under this module and version.
    for (const char *name : names)
        QVERIFY2(qmlTypeId("Core.Palette", 1, 0, name) >= 0, name);
    QVERIFY(qmlTypeId("Core.Theme", 1, 0, "ThemeMan") >= 0);

    QQmlEngine engine;
    auto object = create(engine, PaletteDocument);
    QVERIFY(object);
    // The cast gives null unless the QML name CPGradient stands for the C++ class Gradient.
    auto *gradient = qobject_cast<Gradient *>(object.get());
    QVERIFY(gradient);
    QCOMPARE(gradient->top(), QStringLiteral("#ff0000ff"));
}

// An engine deletes a singleton object it owns when it is destroyed. The inner scope ends the
// engine's life, and the QPointer would then be null if the theme had gone with it.
void TestThemeQml::singletonOutlivesEngine()
{
    QPointer<Theme> theme = Theme::getInstance();
    {
        QQmlEngine engine;
        auto object = create(engine, ReaderDocument);
        QVERIFY(object);
    }
    QVERIFY(theme);
    // Reading a model shows that the objects belonging to the theme survived as well.
    QCOMPARE(theme->getSupportedLangModel()->count(), 5);
    QCOMPARE(Theme::getInstance(), theme.data());
}

QTEST_MAIN(TestThemeQml)
#include "tst_theme_qml.moc"
