// The values of the light and dark designs and of the preference design,
// the stored sizes of the constructor, and the preference navigation bar
// recoloured by the current user.
#include "DbMan.h"
#include "Theme.h"
#include "UserPref.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Reads "a.b.c" from an object tree of QObject pointer properties.
QVariant readPath(const QObject *root, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('.'));
    const QObject *node = root;
    // Stops before the last part, which is a value and not a node: "category.heating.gradient.top"
    // steps through three nodes and then reads "top". A path without a dot is read from the root
    // itself.
    for (int i = 0; i < parts.size() - 1; ++i) {
        node = node->property(parts.at(i).toLatin1().constData()).value<QObject *>();
        if (!node)
            return QVariant();
    }
    // An unknown name gives an invalid QVariant, just like a broken path, so one isValid() check
    // in the caller covers both.
    return node->property(parts.last().toLatin1().constData());
}

// Compares a property value with an expectation given as a colour text,
// a font family, or a plain value.
void compareValue(const QVariant &actual, const QVariant &expected)
{
    // The type of the actual value decides, since the rows give colours and fonts as plain text. A
    // failed check leaves only this helper; the caller runs on, but the row still counts as
    // failed.
    if (actual.userType() == QMetaType::QColor) {
        const QColor want(expected.toString());
        // Catches a mistyped colour in a row, which would otherwise be compared as an invalid
        // colour.
        QVERIFY2(want.isValid(), qPrintable(expected.toString()));
        // Compares with alpha. A text of six digits means fully opaque, so "#808080" equals
        // "#ff808080" but not "#a0808080".
        QCOMPARE(actual.value<QColor>().rgba(), want.rgba());
    } else if (actual.userType() == QMetaType::QFont) {
        const QFont font = actual.value<QFont>();
        // Checked first for a readable message; the full comparison after it also demands the
        // default size, weight and style.
        QCOMPARE(font.family(), expected.toString());
        QCOMPARE(font, QFont(expected.toString()));
    } else if (actual.userType() == QMetaType::Double) {
        // Qt Test compares doubles with a tolerance, so a factor such as 1.2 need not match to the
        // last bit.
        QCOMPARE(actual.toDouble(), expected.toDouble());
    } else {
        QCOMPARE(actual, expected);
    }
}

// These are the ids setTheme() takes and getThemeId() returns, as themeIdNormalised checks.
constexpr int Light = 0;
constexpr int Dark = 1;

} // namespace

// Tests a Theme against tables of expected values, one row for each design. Each test but
// singletonInstance makes a Theme of its own, while the user preferences are shared: DbMan holds a
// pointer to pref, and a test that needs other settings changes pref itself. designValues reads
// properties of the theme by name, paletteLeaves reads nodes of its palette by path, and both
// leave the comparison to compareValue.
class TestThemeDesign : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void constructedState();
    void singletonInstance();
    void themeIdNormalised_data();
    void themeIdNormalised();
    void designValues_data();
    void designValues();
    void copiedValues_data();
    void copiedValues();
    void paletteLeaves_data();
    void paletteLeaves();
    void prefIconSize();
    void prefIconSources_data();
    void prefIconSources();
    void mainSizeFollowsOrientation_data();
    void mainSizeFollowsOrientation();
    void navBarByUser_data();
    void navBarByUser();

private:
    // Lives as long as the test object because DbMan keeps being handed its address.
    UserPref pref;
};

void TestThemeDesign::init()
{
    // Qt Test calls init() before each test function and each data row, so developer settings or
    // an orientation left by one row do not reach the next.
    pref.setDev_enabled(false);
    pref.setDev_design_icons_root_dir(QString());
    pref.setOrientation(0);
    DbMan::getInstance()->setUser_pref(&pref);
}

void TestThemeDesign::constructedState()
{
    // No setTheme() follows, so the values below are those of the constructor alone.
    Theme theme;
    QCOMPARE(theme.getThemeId(), 0);
    QCOMPARE(theme.getMainWidth(), 1024);
    QCOMPARE(theme.getMainHeight(), 600);
    QCOMPARE(theme.getRenderingMinWidth(), 270);
    QCOMPARE(theme.getRenderingMaxWidth(), 470);
    QCOMPARE(theme.getRenderingPrefHeight(), 212);
    QCOMPARE(theme.getBtnSize(), 85.0);
    QCOMPARE(theme.getRenderingcontentHeightFactor(), 0.6);
    QCOMPARE(theme.getPrefWindowMinWidth(), 500);
    QCOMPARE(theme.getPortraitMinWidth(), 320);
    QVERIFY(theme.getDisclaimerUpdateEnable());
    QCOMPARE(theme.getDisclaimerUpdateUrl(), QStringLiteral("http://www.kavori.com"));
    QCOMPARE(theme.getCur_user(), QStringLiteral("0"));
    QCOMPARE(theme.getCur_perm(), 1);
    QCOMPARE(theme.getSelectorRectHeight(), 4);
    QCOMPARE(theme.getLayoutMode(), int(Theme_t::LAYOUT_MODE_FIXED_GRID));
    QVERIFY(theme.getNativeFonts().isEmpty());
    QVERIFY(theme.getMainHeaderTitle().isEmpty());
    QCOMPARE(theme.getSupportedLangModel()->count(), 5);
}

void TestThemeDesign::singletonInstance()
{
    Theme *first = Theme::getInstance();
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("themeMan"));
    // Without a parent, no other QObject deletes the instance along with itself.
    QVERIFY(!first->parent());
    QCOMPARE(Theme::getInstance(), first);
}

void TestThemeDesign::themeIdNormalised_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("themeId");
    QTest::addColumn<QString>("mainBkg");
    QTest::newRow("dark") << 1 << Dark << "#293133";
    QTest::newRow("light") << 0 << Light << "#f5f5f5";
    // Any id other than 1 in these rows ends up as light: both -1 and 5 are stored as 0 and not
    // kept as given.
    QTest::newRow("constructor id") << -1 << Light << "#f5f5f5";
    QTest::newRow("unknown id") << 5 << Light << "#f5f5f5";
}

void TestThemeDesign::themeIdNormalised()
{
    QFETCH(int, id);
    QFETCH(QString, mainBkg);
    Theme theme;
    // Going to dark first makes the light rows prove something: a call that ignored -1 or 5 would
    // leave the dark background "#293133" in place.
    theme.setTheme(Dark);
    theme.setTheme(id);
    // QTEST compares with the column of that name in the current row, which is why themeId is not
    // fetched above.
    QTEST(theme.getThemeId(), "themeId");
    QCOMPARE(theme.getColorMainBkg(), QColor(mainBkg));
}

void TestThemeDesign::designValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("design");
    QTest::addColumn<QVariant>("expected");

    // Adds two rows for each property, one per design, with the design in the row name so that a
    // failure shows which one is wrong.
    auto both = [](const char *name, const QVariant &light, const QVariant &dark) {
        QTest::addRow("%s light", name) << QString::fromLatin1(name) << Light << light;
        QTest::addRow("%s dark", name) << QString::fromLatin1(name) << Dark << dark;
    };
    // General, layout and fonts
    both("colorMainBkg", "#f5f5f5", "#293133");
    // Two spellings of one colour: the name gray stands for #808080.
    both("colorLoadingScreenCircle", "#808080", "gray");
    // Eight digits put alpha first, so "#ff000000" is opaque black.
    both("colorLoadingScreenDots", "#ff000000", "#d7d7d7");
    both("fontRegularBig", "Poiret One", "Poiret One");
    both("switchOrientationThreshold", 802, 802);
    both("spacingLayoutV", 15, 15);
    both("pageTopBottomMargins", 5.0, 5.0);
    // Main header and navigation bar
    both("colorNavBarBtnBkg", "white", "#000000");
    both("colorNavBarBtnBkgPressed", "#f3eeea", "#676767");
    both("colorMainHeaderLogo", "#808080", "#ffd7d7d7");
    both("strokeStyleMainHeader", "#808080", "#000000");
    both("fillStyleMainHeader", "#4bffffff", "#000000");
    both("opacityNavBarBtnIcon", 1.0, 1.0);
    // List entries and list buttons
    both("colorListEntryLabel", "grey", "#d7d7d7");
    both("colorListBtnDelBorder", "#797979", "#d7d7d7");
    both("colorAddBtnBkg", "darkgray", "darkgray");
    both("sizeListBtnDelBorder", 1, 1);
    // Element renderings
    both("colorRenderingBkg", "#ffffff", "#000000");
    // Both are black and differ only in alpha: 00 is fully transparent, a0 is 160 of 255.
    both("colorRenderingIconOff", "#00000000", "#a0000000");
    both("colorRenderingLockedBkg", "#606060", "#dfd7d7d7");
    both("colorRenderingIconButtonBkg", "#ebeceb", "#2a2d2d");
    both("fontBoldIconStatusLabel", true, false);
    // Runtime switches, sliders and gradients
    both("colorRtSimpleSwitchUnchecked", "#B1B2B4", "#B1B2B4");
    both("colorRtSimpleSwitchCheckedBorder", "#B1B2B4", "#d7d7d7");
    both("colorSliderBkg", "#ffffff", "#000000");
    both("colorRgbSliderColorBottom", "#ffd6d6d6", "#ffd6d6d6");
    // A list of texts, not of colours, so compareValue takes its last branch and the strings must
    // match exactly.
    const QStringList hotCold{"#ff167bfe", "#ffffe600", "#fff50a57"};
    both("gradientThermostatHotCold", hotCold, hotCold);
    // Context menu
    both("colorContextMenuBtnIcon", "#404040", "#000000");
    both("colorContextMenuBtnIconPressed", "#404040", "#d7d7d7");
    both("sizeContextMenuBorder", 0, 0);
    // Notification centre
    both("colorNotificationCentralBkg", "#f3eeea", "#293133");
    both("colorNotificationCentralTextUnread", "#404040", "#ffffff");
    both("colorNotificationCentralFilterBtnIcon", "#303030", "#d7d7d7");
    both("sizeNotificationCentralFilterBtnBorderChecked", 2, 2);
    // Dialogs
    both("colorDlgBkg", "#f3eeea", "#293133");
    both("fontDlg", "Segoe UI", "Segoe UI");
    both("sizeDlgTitle", 36, 36);
    // PIN lock
    both("colorPinLockBtnNumBorder", "#a2a5a6", "#d7d7d7");
    both("colorPinLockTitle", "#808080", "#293133");
    both("colorPinLockBtnCancelBkg", "transparent", "transparent");
    both("fontPinLockTitle", "Poiret One", "Poiret One");
    // Preference design, one for both
    both("colorPrefMainBkg", "#f3eeea", "#f3eeea");
    both("colorPrefInputfieldTitle", "#707070", "#707070");
    both("fontPrefNavBarTitle", "Poiret One", "Poiret One");
    both("fontPrefTableSectorTitle", "Segoe UI Light", "Segoe UI Light");
    both("heightPrefTableCell", 80, 80);
    both("heightPrefTablePlaceholder", 40, 40);
    both("sizePrefTableCellSubtitle", 16, 16);
    both("widthPrefTableCellBorder", 1, 1);
    both("colorPrefSwitchGrooveFillOn", "#00F020", "#00F020");
    both("colorPrefToolBtnAdd", "darkgrey", "darkgrey");
    both("colorPrefTableCellDeleteBkg", "red", "red");
    both("colorPrefTableCellEditBkg", "#3ec8ff", "#3ec8ff");
    both("colorPrefUserPermTagBkgDenied", "#f0444d", "#f0444d");
    both("colorToolBtnAddBkg", "#96999B", "#96999B");
    // An empty string is still a valid QVariant, so this row passes the isValid() check and is
    // then compared as text.
    both("stringPrefNavBarTitle", QString(), QString());
    both("prefFollowMe", true, true);
}

void TestThemeDesign::designValues()
{
    QFETCH(QString, property);
    QFETCH(int, design);
    QFETCH(QVariant, expected);
    Theme theme;
    // The other design is applied first, so a property that the tested design forgets to write
    // shows the value of the other. If dark left out colorMainBkg, the row would read "#f5f5f5"
    // instead of "#293133". Rows with equal values in both designs cannot show this.
    theme.setTheme(design == Dark ? Light : Dark);
    theme.setTheme(design);
    const QVariant actual = theme.property(property.toLatin1().constData());
    // A name that is not a property of the theme gives an invalid value and fails here with that
    // name as the message.
    QVERIFY2(actual.isValid(), qPrintable(property));
    compareValue(actual, expected);
}

void TestThemeDesign::copiedValues_data()
{
    QTest::addColumn<int>("design");
    QTest::newRow("light") << Light;
    QTest::newRow("dark") << Dark;
}

void TestThemeDesign::copiedValues()
{
    QFETCH(int, design);
    Theme theme;
    theme.setTheme(design);
    // These pairs are compared with each other and not with fixed texts, so they must stay equal
    // in both designs when a colour is changed. For example, colorSliderBkg and colorRenderingBkg
    // are both "#ffffff" in light and "#000000" in dark.
    QCOMPARE(theme.getColorNavBarBtnIconPressed(), theme.getColorNavBarBtnIcon());
    QCOMPARE(theme.getColorRenderingTitleUnderline(), theme.getColorRenderingTitle());
    QCOMPARE(theme.getColorSliderBkg(), theme.getColorRenderingBkg());
    QCOMPARE(theme.getColorNotificationCentralIconBackgroundUnread(), theme.getColorNavBarBtnBkg());
    QCOMPARE(theme.getColorNotificationCentralIconBorderUnread(), theme.getColorNavBarBtnBorder());
    QCOMPARE(theme.getColorNotificationCentralIconUnread(), theme.getColorNavBarBtnIcon());
}

void TestThemeDesign::paletteLeaves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("design");
    QTest::addColumn<QVariant>("expected");

    // The same pairing of rows as in designValues_data, with a path into the palette in place of a
    // property name.
    auto both = [](const char *path, const QVariant &light, const QVariant &dark) {
        QTest::addRow("%s light", path) << QString::fromLatin1(path) << Light << light;
        QTest::addRow("%s dark", path) << QString::fromLatin1(path) << Dark << dark;
    };
    // Category gradients
    both("category.generic.gradient.top", "#ff88bbf9", "#ff88bbf9");
    // Only the ends of the category gradients are given here; the middle stop is covered by the
    // rows for unwritten leaves.
    both("category.cooling.gradient.bottom", "#fffffbd6", "#fffffbd6");
    both("category.irrigation.gradient.top", "#ffc5d983", "#ffc5d983");
    both("category.access.gradient.bottom", "#fffde1c6", "#fffde1c6");
    both("category.heating.gradient.top", "#fff50a57", "#fff50a57");
    both("category.scenary.gradient.bottom", "#ffb8a2ce", "#ffb8a2ce");
    // Control styles
    both("control.ctrlSwitch.bkgTextMode.gradient.bottom", "#ffffffff", "#ffffffff");
    both("control.ctrlSwitch.text.font", "Segoe UI", "Segoe UI");
    both("control.ctrlButton.label.color", "#ff808080", "#ff808080");
    both("control.ctrlButton.bkgInnerNormal.gradient.bottom", "#fff0f0f0", "#fff0f0f0");
    both("control.ctrlButton.bkgInnerNormal.border.width", 1, 1);
    both("control.ctrlSlider.bkgNormal.color", "transparent", "transparent");
    both("control.ctrlSlider.fillNormal.top", "#ff0035ff", "#ff0035ff");
    // The two greys change places between the designs: selected is #808080 in light and #a0a0a0 in
    // dark, dimming the reverse.
    both("control.ctrlColorPresets.selected.color", "#808080", "#a0a0a0");
    both("control.ctrlColorPresets.dimming.color", "#a0a0a0", "#808080");
    both("control.ctrlColorPresets.white.border.color", "#808080", "#808080");
    both("control.ctrlToolButton.bkgNormal.border.width", 0, 0);
    both("control.ctrlToolButton.icon.color", "white", "white");
    // This slider is a separate node from control.ctrlSlider, so a design has to colour it on its
    // own.
    both("control.ctrlRgb.slider.handleNormal.border.color", "darkgray", "darkgray");
    both("control.ctrlRgb.sliderWidthFactor", 1.2, 1.2);
    // Leaves no design writes keep their construction values
    both("category.alarm.gradient.middle", QString(), QString());
    both("control.ctrlSlider.handleNormal.gradient.top", QString(), QString());
    both("control.ctrlSlider.fillNormal.middle", QString(), QString());
}

void TestThemeDesign::paletteLeaves()
{
    QFETCH(QString, path);
    QFETCH(int, design);
    QFETCH(QVariant, expected);
    Theme theme;
    // Both designs have run by the time the value is read, so the rows for unwritten leaves show
    // that neither of them touches these nodes.
    theme.setTheme(design == Dark ? Light : Dark);
    theme.setTheme(design);
    const QVariant actual = readPath(theme.getPalette(), path);
    QVERIFY2(actual.isValid(), qPrintable(path));
    compareValue(actual, expected);
    // Designs colour the gradient of this category, not its color property, which stays invalid as
    // in a new palette. The next line checks the same for the preference table icon, whose size is
    // set but whose colour is not.
    QVERIFY(!theme.getPalette()->category()->generic()->color().isValid());
    QVERIFY(!theme.getPalette()->pref()->table()->cell()->icon()->color().isValid());
}

void TestThemeDesign::prefIconSize()
{
    Theme theme;
    CtrlIcon *icon = theme.getPalette()->pref()->table()->cell()->icon();
    // A bare Palette starts with an invalid size here, so the 50 by 50 comes from the constructor
    // of Theme.
    QCOMPARE(icon->size(), QSize(50, 50));
    QSignalSpy sizeSpy(icon, &CtrlIcon::sizeChanged);
    theme.setTheme(Dark);
    theme.setTheme(Dark);
    // The spy starts after construction, so it counts the two setTheme() calls alone. The second
    // one repeats the current design and still writes the size again: setting the same theme is
    // not skipped.
    QCOMPARE(sizeSpy.count(), 2);
    QCOMPARE(sizeSpy.last().first().toSize(), QSize(50, 50));
}

void TestThemeDesign::prefIconSources_data()
{
    QTest::addColumn<bool>("devEnabled");
    QTest::addColumn<QString>("devDir");
    QTest::addColumn<QString>("iconPath");
    // The developer folder needs both the switch and a folder text. With the switch off the folder
    // is ignored, and with an empty folder the built-in path stays. The expected path ends in a
    // slash although the folder is given without one.
    QTest::newRow("built in") << false << "/icons/dev" << "qrc:/design/icons/png/";
    QTest::newRow("developer folder, switch on") << true << "/icons/dev" << "/icons/dev/";
    QTest::newRow("developer switch on, no folder") << true << "" << "qrc:/design/icons/png/";
}

void TestThemeDesign::prefIconSources()
{
    QFETCH(bool, devEnabled);
    QFETCH(QString, devDir);
    QFETCH(QString, iconPath);
    // Set before the theme is made, so constructor and setTheme() both find the preferences of the
    // row.
    pref.setDev_enabled(devEnabled);
    pref.setDev_design_icons_root_dir(devDir);
    Theme theme;
    theme.setTheme(Dark);
    QCOMPARE(theme.getIconPrefix(), 0);
    QCOMPARE(theme.getIconPath(), iconPath);
    // The prefix 0 is appended as a digit, which gives "/icons/dev/0" for the developer folder.
    QCOMPARE(theme.getIconPathWithPrefix(), iconPath + QLatin1Char('0'));
    // The preference icons are built from the plain path without the prefix, so they follow the
    // developer folder too.
    QCOMPARE(theme.getSourcePrefNavBarBack(), iconPath + QStringLiteral("ico_pref_back"));
    QCOMPARE(theme.getSourcePrefNavBarSave(), iconPath + QStringLiteral("ico_pref_menuconfirm"));
    QCOMPARE(theme.getSourcePrefTableCellHighlightedCheck(), iconPath + QStringLiteral("ico_pref_menucheck"));
    QCOMPARE(theme.getSourcePrefSearchBoxIcon(), iconPath + QStringLiteral("ico_pref_search"));
    // Stays the built-in folder in all three rows, whatever the developer settings are, and has no
    // slash at its end.
    QCOMPARE(theme.getInternalIconsDir(), QStringLiteral("qrc:/design/icons/png"));
}

void TestThemeDesign::mainSizeFollowsOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 0 is also the orientation init() sets; with 1 width and height change places.
    QTest::newRow("landscape") << 0 << 1024 << 600;
    QTest::newRow("portrait") << 1 << 600 << 1024;
}

void TestThemeDesign::mainSizeFollowsOrientation()
{
    QFETCH(int, orientation);
    Theme theme;
    // Changed after the theme was made on purpose: the size must follow the preference and not
    // stay as it was at construction.
    pref.setOrientation(orientation);
    QTEST(theme.property("mainWidth").toInt(), "width");
    QTEST(theme.property("mainHeight").toInt(), "height");
    // The getter has to give the same width as the property read above.
    QTEST(theme.getMainWidth(), "width");
}

void TestThemeDesign::navBarByUser_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("permission");
    QTest::addColumn<QString>("bkg");
    QTest::addColumn<QString>("delimiter");

    // For other users both colours depend on the design; for key 99 only the background does, and
    // for key 0 neither.
    QTest::newRow("other user, light") << Light << "5" << 3 << "#fde1c6" << "#ffb338";
    QTest::newRow("other user, dark") << Dark << "5" << 3 << "#ffab00" << "#d7d7d7";
    QTest::newRow("key 99, light") << Light << "99" << 32768 << "#d9e9ef" << "#3ec8ff";
    QTest::newRow("key 99, dark") << Dark << "99" << 32768 << "#3ec8ff" << "#3ec8ff";
    QTest::newRow("key 0, light") << Light << "0" << 32 << "#f3eeea" << "#707070";
    QTest::newRow("key 0, dark") << Dark << "0" << 32 << "#f3eeea" << "#707070";
    // Keys must match as a whole: "990" begins with 99 but gets the colours of other users. Its
    // permission 32 is also that of the key 0 rows, so the permission alone does not decide the
    // colours.
    QTest::newRow("near a special key") << Dark << "990" << 32 << "#ffab00" << "#d7d7d7";
}

void TestThemeDesign::navBarByUser()
{
    QFETCH(int, design);
    QFETCH(QString, user);
    QFETCH(int, permission);
    QFETCH(QString, bkg);
    QFETCH(QString, delimiter);
    Theme theme;
    theme.setTheme(design);
    // The design is set first because the colours for a user depend on it: user "5" gets "#fde1c6"
    // in light and "#ffab00" in dark.
    theme.setCurrentUserPermission(user, permission);

    QCOMPARE(theme.getColorPrefNavBarBkg(), QColor(bkg));
    QCOMPARE(theme.getColorPrefNavBarDelimiter(), QColor(delimiter));
    QCOMPARE(theme.getWidthPrefNavBarDelimiter(), 2);
    // These three stay copies of the normal navigation bar for all the users in the rows; only
    // border and icon below depend on the user.
    QCOMPARE(theme.getColorNavBarBtnPrefBkg(), theme.getColorNavBarBtnBkg());
    QCOMPARE(theme.getColorNavBarBtnPrefBkgPressed(), theme.getColorNavBarBtnBkgPressed());
    QCOMPARE(theme.getColorNavBarBtnPrefBorderPressed(), theme.getColorNavBarBtnBorderPressed());
    // Key 0 keeps the border and icon of the normal bar. Any other key in the rows gives both the
    // colour of the delimiter, so user "99" gets "#3ec8ff" for all three.
    if (user == QLatin1String("0")) {
        QCOMPARE(theme.getColorNavBarBtnPrefBorder(), theme.getColorNavBarBtnBorder());
        QCOMPARE(theme.getColorNavBarBtnPrefIcon(), theme.getColorNavBarBtnIcon());
    } else {
        QCOMPARE(theme.getColorNavBarBtnPrefBorder(), QColor(delimiter));
        QCOMPARE(theme.getColorNavBarBtnPrefIcon(), QColor(delimiter));
    }

    // A design switch keeps the user's colours.
    theme.setTheme(design);
    // setTheme() writes the preference design again, so it has to apply the user's colours after
    // that. Otherwise user "5" would fall back to another background here.
    QCOMPARE(theme.getColorPrefNavBarBkg(), QColor(bkg));
}

// Colours and fonts are compared as GUI types, so the tests run in a GUI application.
QTEST_MAIN(TestThemeDesign)
#include "tst_theme_design.moc"
