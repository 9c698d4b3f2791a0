/*
 * Supplies the look of the user interface and the translated choice lists of the preferences. The
 * constructor loads the fonts, installs the update documents and sets the layout sizes before it
 * asks for a theme. applyTheme() fills the general members for light or dark and ends in
 * applyPalette(), which fills the nested palette objects; applyPrefTheme() fills the preference
 * pages and writes a few of the general members again. The list methods build their rows afresh on
 * each call, so their labels follow the language in force at that moment. QML and C++ share one
 * object, made by getInstance().
 */
#include "Theme.h"
#include "TintedIcon.h"

#include "Info.h"
#include "classlogs.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>

// Resource initialisers live in the same static library; named here so the
// linker keeps them.
static void initThemeResources()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, which is why this function is a global
    // static and does not sit in the unnamed namespace below. The argument is the base name of the
    // resource collection, so renaming the .qrc file means changing it here too.
    Q_INIT_RESOURCE(design);
    Q_INIT_RESOURCE(update_docs);
}

namespace {

// The design's font families and the free fonts that stand in for them.
struct DesignFont
{
    // File name inside the font folder of the resources, without a path; loadFonts() puts the
    // folder in front.
    const char *file;
    // The family that the rest of the code asks for, as in font("Segoe UI").
    const char *family;
    // The family name the loaded file registers under. It has to match the name stored in the font
    // itself, not the file name, or the substitution leads nowhere.
    const char *substitute;
};

// One row for each file, so a family with several faces appears several times: four files give
// "Segoe UI" its regular, italic, bold and bold italic faces. The repeated pair does no harm, as
// Qt keeps a substitute once per family. Light faces have family names of their own, since the
// code asks for them by name and not by weight.
const DesignFont DesignFonts[] = {
    {"OpenSans-Regular.ttf", "Segoe UI", "Open Sans"},
    {"OpenSans-Italic.ttf", "Segoe UI", "Open Sans"},
    {"OpenSans-Bold.ttf", "Segoe UI", "Open Sans"},
    {"OpenSans-BoldItalic.ttf", "Segoe UI", "Open Sans"},
    {"Quicksand-Light.ttf", "Poiret One", "Quicksand Light"},
    {"Jura-Regular.otf", "Magistral", "Jura"},
    {"Jura-Light.otf", "Magistral Light", "Jura Light"},
    {"OpenSans-Light.ttf", "Segoe UI Light", "Open Sans Light"},
    {"OpenSans-LightItalic.ttf", "Segoe UI Light", "Open Sans Light"},
};

// Takes a colour name or hex text. Eight digits are read as #aarrggbb, with the alpha first:
// "#4bffffff" is white with alpha 75 of 255, not a colour ending in an alpha of ff. Text that
// cannot be parsed gives an invalid QColor rather than an error, so a typing slip shows up only on
// screen.
QColor color(const char *text)
{
    return QColor(QLatin1String(text));
}

// Sets the family alone; size and weight stay at the application's defaults, and pixel sizes are
// kept in separate members. Where the family is not installed, Qt looks up the substitute that
// loadFonts() registered.
QFont font(const char *family)
{
    return QFont(QLatin1String(family));
}

// Changes the gradient object in place, so whoever already holds the pointer keeps a valid one.
// The pointer is used unchecked and must not be null.
void setGradient(Gradient *gradient, const char *top, const char *bottom)
{
    gradient->setTop(QLatin1String(top));
    gradient->setBottom(QLatin1String(bottom));
}

// Sets colour and width together. Places that set just the colour of a border leave its width as
// it was.
void setBorder(Border *border, const char *text, int width)
{
    border->setColor(color(text));
    border->setWidth(width);
}

// Shortens the two warnings below and fixes the level as a plain int.
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;

} // namespace

// Null until the first getInstance().
Theme *Theme::instance = nullptr;

// The order matters. The resources have to be registered before loadFonts() and
// installUpdateDocuments() read from them, and the sizes are set before a theme is requested.
// Since this runs inside getInstance(), before the pointer is stored, nothing called from here may
// call getInstance(): it would find null and start a second construction.
Theme::Theme(QObject *parent)
    : Theme_t(parent)
{
    initThemeResources();
    loadFonts();

    m_disclaimerUpdateEnable = Info::getAppEnableUpdateDisclaimer();
    // A starting value that holds until updateDisclaimerUpdateUrl() is called with a language.
    m_disclaimerUpdateUrl = QStringLiteral("http://") + Info::getAppInfoWebsite();

    // Done at each start, so the documents on disk match those built into the running program.
    installUpdateDocuments(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // The sizes from here down to the portrait width are written once. applyTheme() and
    // applyPrefTheme() leave them alone, so switching the theme does not move the layout.
    m_storedMainWidth = 1024;
    m_storedMainHeight = 600;
    m_btnSize = 85.0;
    // Keep minimum, preferred and maximum in order when changing one of them: here 200 <= 212 <=
    // 300.
    m_renderingMaxHeight = 300;
    m_renderingMinHeight = 200;
    m_renderingPrefHeight = 212;
    // The width has bounds but no preferred value: 270 up to 470.
    m_renderingMaxWidth = 470;
    m_renderingMinWidth = 270;
    m_renderingMargins = 5.0;
    m_renderingcontentHeightFactor = 0.6;
    m_renderingDetailcontentHeightFactor = 0.6;
    m_marginsRoomImage = 0.0;
    m_prefWindowMinWidth = 500;
    m_portraitMinWidth = 320;

    // Comes last, when fonts, documents and sizes are in place. applyTheme() takes an index other
    // than THEME_INDEX_DARK as light, so a value that names no theme still leads to a complete set
    // of colours there.
    setTheme(-1);
}

// Creates the object on the first call and hands out the same one afterwards. The test and the
// assignment take no lock, so the first call has to be over before other threads call this. The
// object has no parent, and nothing here deletes it.
Theme *Theme::getInstance()
{
    if (instance)
        return instance;
    instance = new Theme();
    instance->setProperty("objectName", QStringLiteral("themeMan"));
    return instance;
}

// Called by the QML engine when it first needs the singleton. It passes on the shared object, so
// C++ code and QML see the same state, and a second engine gets that object as well.
QObject *Theme::qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Theme *theme = getInstance();
    // Without this the engine would own what the callback returns and delete it when the engine
    // goes away, leaving the static pointer dangling.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

// Has to run before QML that imports Core.Theme is loaded. Registering creates no Theme yet: the
// engine calls qmlInstance() when the singleton is first used.
void Theme::registerQmlTypes()
{
    qmlRegisterSingletonType<Theme>("Core.Theme", 1, 0, "ThemeMan", &Theme::qmlInstance);
    qmlRegisterType<TintedIcon>("Core.Theme", 1, 0, "TintedIcon");
    Palette::register_palette_types();
}

// Returns the folder for the update documents, or an empty string when the location cannot be
// used. installUpdateDocuments() and updateDisclaimerUpdateUrl() both go through it, so the place
// written and the place searched stay the same. Both sides of the comparison are cleaned, so a
// trailing slash or a ".." does not hide that the location is the shared data folder.
QString Theme::updateDocumentsFolder(const QString &dataLocation)
{
    // Anything else would put the folder that is emptied at every start
    // outside the application's own data.
    if (dataLocation.isEmpty() || QDir::isRelativePath(dataLocation)
        || QDir::cleanPath(dataLocation)
            == QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)))
        return QString();
    // For example "/data/app" becomes "/data/app/doc/update". The two extra levels keep the
    // emptying away from other files in the application's data folder.
    return dataLocation + QStringLiteral("/doc/update");
}

// Registers each bundled font with Qt and then maps the design's family to it. It has to run after
// the resources are registered, and before text is drawn with the design's families.
void Theme::loadFonts()
{
    // Each row stands alone. If one face of a family fails, the rows of its other faces still
    // register the family's substitute.
    for (const DesignFont &design : DesignFonts) {
        const QString file = QLatin1String(design.file);
        // addApplicationFont() returns an id from 0 upwards, or -1 when the file is missing or
        // unreadable.
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/design/font/") + file) < 0) {
            LOG_ASYNCH(LogWarning, QStringLiteral("Failed to load font ") + file + QLatin1Char(' '));
            // Skips the mapping, so that a family is not pointed at a font that failed to load.
            continue;
        }
        // A substitute is used when the family itself is not found, so a machine that has the real
        // font installed shows that one.
        QFont::insertSubstitution(QLatin1String(design.family), QLatin1String(design.substitute));
    }
}

// Empties the target folder and fills it again from the resources. Whatever else lies in that
// folder is lost at the next start, so nothing that must last may be kept there. When no usable
// folder exists it logs a warning and leaves the disk untouched.
void Theme::installUpdateDocuments(const QString &dataLocation)
{
    const QString target = updateDocumentsFolder(dataLocation);
    // This test must stay ahead of the removal: an empty path given to QDir means the current
    // directory, which would then be emptied.
    if (target.isEmpty()) {
        LOG_ASYNCH(LogWarning, QStringLiteral("No application data location, update documents not installed"));
        return;
    }
    // The folder is removed as a whole and not file by file, so documents that a newer program no
    // longer brings along disappear too.
    QDir folder(target);
    if (folder.exists())
        folder.removeRecursively();
    // Creates missing parent folders as well, which a first start needs.
    QDir().mkpath(target);

    const QDir source(QStringLiteral(":/docs/doc/update"));
    // Takes the PDF files directly in the resource folder and does not go into subfolders. With no
    // match the target stays empty, and updateDisclaimerUpdateUrl() then falls back to the
    // website.
    const QStringList names = source.entryList({QStringLiteral("*.pdf")});
    for (const QString &name : names) {
        const QString copy = target + QLatin1Char('/') + name;
        // QFile::copy() does not overwrite an existing file, so the new content depends on the
        // folder having been cleared above. A document that could not be copied is simply not
        // found later by updateDisclaimerUpdateUrl(), which tests for the file before using it.
        QFile::copy(source.filePath(name), copy);
        // Resource files copy read-only; the next start removes them again.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

// Writes the complete general look for one theme. Each value is either a light and dark pair or
// one value for both, and every run sets them all again, so nothing of the previous theme is left
// over. Some members are copies of others, so the order of the sections matters. The assignments
// go straight to the members and emit nothing by themselves.
void Theme::applyTheme(int theme_id)
{
    // Reduces the argument to one of the two known themes, with light for all other numbers, so
    // m_themeId holds a valid index from here on.
    m_themeId = theme_id == THEME_INDEX_DARK ? THEME_INDEX_DARK : THEME_INDEX_LIGHT;
    const bool dark = m_themeId == THEME_INDEX_DARK;
    // The first argument is for light and the second for dark; swapping them swaps the themes
    // without an error. With pick("#f5f5f5", "#293133") the dark theme gets #293133.
    const auto pick = [dark](const char *light, const char *darkText) { return color(dark ? darkText : light); };
    // The same choice for members that hold the colour as text and not as QColor. The text is
    // passed on unparsed, so a slip in it is not noticed here.
    const auto pickText = [dark](const char *light, const char *darkText) {
        return QString::fromLatin1(dark ? darkText : light);
    };

    setIconPrefix(0);

    // General, layout and fonts
    m_fontRegular = font("Segoe UI");
    // Where "Poiret One" is not installed, this shows as the bundled "Quicksand Light".
    m_fontRegularBig = font("Poiret One");
    m_fontPixelSizeGeneral = 20;
    m_spacingListView = 20;
    m_spacingLayoutH = 20;
    m_fontPixelSizeDialog = 25;
    m_switchOrientationThreshold = 802;
    m_pageLeftRightMargins = 5.0;
    m_pageTopBottomMargins = 5.0;
    m_spacingLayoutV = 15;
    m_marginLayout = 10;
    m_colorMainBkg = pick("#f5f5f5", "#293133");
    // The colour name "gray" means #808080 in QColor's named colours, so both themes get the same
    // colour. It is not Qt::gray, which is a different grey.
    m_colorLoadingScreenCircle = pick("#808080", "gray");
    // The eight digits begin with ff, so this is opaque black and not a transparent colour.
    m_colorLoadingScreenDots = pick("#ff000000", "#d7d7d7");
    m_colorChkBtnText = pick("#808080", "#d7d7d7");
    m_colorHeaderText = pick("#808080", "#d7d7d7");
    // Values given through color() instead of pick() are the same in both themes.
    m_colorDragAndDropBorder = color("#3ec8ff");

    // Main header and navigation bar
    m_colorNavBarBtnBkg = pick("white", "#000000");
    m_colorNavBarBtnBorder = pick("#808080", "#d7d7d7");
    m_sizeNavBarBtnBorder = 1;
    m_colorNavBarBtnBkgPressed = pick("#f3eeea", "#676767");
    m_colorNavBarBtnBorderPressed = pick("#808080", "#000000");
    // Kept as text, like m_fillStyleMainHeader below, hence pickText().
    m_strokeStyleMainHeader = pickText("#808080", "#000000");
    m_colorNavBarBtnIcon = pick("#808080", "#ffd7d7d7");
    // Copies the value at this moment, so it has to follow the line above. The pressed state of
    // the button shows in its background and border, not in the icon.
    m_colorNavBarBtnIconPressed = m_colorNavBarBtnIcon;
    m_colorMainHeaderIcon = pick("#808080", "#ffd7d7d7");
    m_colorMainHeaderLogo = pick("#808080", "#ffd7d7d7");
    m_opacityNavBarBtnIcon = 1.0;
    m_opacityMainHeaderIcon = 1.0;
    m_opacityMainHeaderLogo = 1.0;
    // In light the fill is white with alpha 0x4b, that is 75 of 255 or about 29 per cent, so what
    // lies behind shows through. In dark it is opaque black.
    m_fillStyleMainHeader = pickText("#4bffffff", "#000000");

    // List entries and list buttons
    m_colorListEntryBkg = pick("#FEFEFE", "#293133");
    // A highlighted entry swaps its two main colours: this is the same pair as the normal
    // background, and the highlighted background further down is the same pair as the normal text.
    // Change them together, or the highlighted text may lose its contrast.
    m_colorListEntryHighlightedText = pick("#FEFEFE", "#293133");
    m_colorListEntryBorder = pick("#808080", "#d7d7d7");
    m_colorListEntryText = pick("#808080", "#d7d7d7");
    m_colorListEntryIcon = pick("#808080", "#d7d7d7");
    m_colorListEntryHighlightedBkg = pick("#808080", "#d7d7d7");
    m_sizeListEntryBorder = 1;
    m_sizeListBtnDelBorder = 1;
    // "grey" equals #808080, so the label has the same colour as the entry text in both themes.
    m_colorListEntryLabel = pick("grey", "#d7d7d7");
    m_colorListBtnDelBkg = pick("#FFFFFF", "#293133");
    m_colorListBtnDelBorder = pick("#797979", "#d7d7d7");
    m_colorListBtnDelSymbol = pick("#707070", "#d7d7d7");
    // The named colour "darkgray" is #a9a9a9 and so lighter than "gray", which is #808080.
    m_colorAddBtnBkg = color("darkgray");
    m_colorAddBtnBorder = color("darkgray");
    // applyPrefTheme() sets this width to 0 as well; a change has to be made in both places.
    m_sizeAddBtnBorder = 0;
    m_colorAddBtnIcon = color("white");

    // Element renderings
    m_colorRenderingBkg = pick("#ffffff", "#000000");
    m_colorRenderingTitle = pick("#808080", "#d7d7d7");
    // Follows the title's colour; the copy has to come after the line above. getRoomBkgColors()
    // reads the title's colour too.
    m_colorRenderingTitleUnderline = m_colorRenderingTitle;
    m_colorRenderingDetailHeaderIcon = pick("#808080", "#d7d7d7");
    m_colorRenderingGenericValueText = pick("#000000", "#d7d7d7");
    m_colorRenderingSelectionRect = color("#ce05b4");
    // In dark the alpha is 0xdf, 223 of 255, so the locked background lets a little of what is
    // behind it through, while in light it is opaque.
    m_colorRenderingLockedBkg = pick("#606060", "#dfd7d7d7");
    m_colorRenderingLockedIcon = color("#000000");
    // Opaque in both themes; the on and off variants below use alpha for their effect.
    m_colorRenderingIcon = pick("#ff000000", "#ffd7d7d7");
    // In light the off and on colours are both fully transparent, so these two members do not tell
    // the states apart there. In dark, off is black with alpha 0xa0, 160 of 255, and on is an
    // opaque light grey.
    m_colorRenderingIconOff = pick("#00000000", "#a0000000");
    m_colorRenderingIconOn = pick("#00000000", "#ffd7d7d7");
    m_colorRenderingIconButtonBkg = pick("#ebeceb", "#2a2d2d");
    // Here too light has a fully transparent colour and dark an opaque one, in this case white;
    // the next line holds the same pair.
    m_colorPluginPresSimIconRec = pick("#00000000", "#ffffffff");
    m_colorPluginPresSimIconPlay = pick("#00000000", "#ffffffff");
    // Status labels are bold in the light theme and normal in the dark one.
    m_fontBoldIconStatusLabel = !dark;

    // Runtime switches, sliders and gradients
    m_colorRtSimpleSwitchChecked = color("#71d571");
    m_colorRtSimpleSwitchUnchecked = color("#B1B2B4");
    m_colorRtSimpleSwitchCheckedBorder = pick("#B1B2B4", "#d7d7d7");
    m_colorRtSimpleSwitchUncheckedBorder = pick("#B1B2B4", "#d7d7d7");
    m_colorRtSimpleSwitchIndicator = color("#ffffff");
    m_colorControlSwitchBtnBkg = color("#ffffff");
    m_colorRtSimpleSwitchIndicatorBorder = color("#808080");
    m_colorControlSwitchBtnBorder = color("#808080");
    m_colorSliderBtn = color("#808080");
    m_colorSliderTick = color("#808080");
    m_sizeRtSimpleSwitchBorder = 1;
    m_sizeRtSimpleSwitchIndicatorBorder = 1;
    m_colorSliderGenericLabel = pick("#808080", "#d7d7d7");
    // Copied from the background of the element renderings: white in light, black in dark. A
    // slider therefore blends into the element it sits on, as long as the section above has run
    // first.
    m_colorSliderBkg = m_colorRenderingBkg;
    // Text and not a QColor. Its own alpha is ff, and the next member holds a separate opacity as
    // a number from 0 to 1.
    m_colorRgbSliderColorBottom = QStringLiteral("#ffd6d6d6");
    m_colorRgbSliderColorAlpha = 1.0;
    // The order is part of the value: blue first, yellow in the middle, red last. Reversing the
    // list would turn the scale round.
    m_gradientThermostatHotCold = QStringList{QStringLiteral("#ff167bfe"), QStringLiteral("#ffffe600"),
                                              QStringLiteral("#fff50a57")};

    // Context menu
    m_colorContextMenuBkg = color("grey");
    m_colorContextMenuBorder = color("grey");
    m_sizeContextMenuBorder = 0;
    m_colorContextMenuBtnBkg = color("#ebeceb");
    // In light the icon keeps its colour when pressed; in dark it changes from black to light
    // grey.
    m_colorContextMenuBtnIcon = pick("#404040", "#000000");
    m_colorContextMenuBtnIconPressed = pick("#404040", "#d7d7d7");

    // Notification centre
    m_colorNotificationCentralBkg = pick("#f3eeea", "#293133");
    m_colorNotificationCentralBorder = pick("#000000", "#d7d7d7");
    m_colorNotificationCentralIcon = pick("#000000", "#d7d7d7");
    m_colorNotificationCentralText = pick("#707070", "#d7d7d7");
    m_colorNotificationCentralFilterBtnText = pick("#707070", "#d7d7d7");
    m_colorNotificationCentralTextUnread = pick("#404040", "#ffffff");
    // Unread entries borrow icon, background and border from the normal navigation bar button, in
    // light #808080 on white. The three copies need the navigation bar section to have run, and a
    // change there carries over to here at the next run.
    m_colorNotificationCentralIconUnread = m_colorNavBarBtnIcon;
    m_colorNotificationCentralIconBackgroundUnread = m_colorNavBarBtnBkg;
    m_colorNotificationCentralIconBorderUnread = m_colorNavBarBtnBorder;
    m_colorNotificationCentralFilterBtnBkg = pick("#fefefe", "#293133");
    m_colorNotificationCentralFilterBtnBorder = pick("#cecece", "#d7d7d7");
    m_sizeNotificationCentralFilterBtnBorder = 1;
    m_colorNotificationCentralFilterBtnIcon = pick("#303030", "#d7d7d7");
    // The colours of a checked filter button are the same in both themes: black icon and text on
    // light grey. They stay readable in dark because the background changes along with them.
    m_colorNotificationCentralFilterBtnBkgChecked = color("#dedede");
    m_colorNotificationCentralFilterBtnBorderChecked = color("#8e8e8e");
    // Twice the width of the unchecked border, so the state can be told by more than the colour.
    m_sizeNotificationCentralFilterBtnBorderChecked = 2;
    m_colorNotificationCentralFilterBtnIconChecked = color("#000000");
    m_colorNotificationCentralFilterBtnTextChecked = color("#000000");

    // Dialogs
    m_colorDlgBkg = pick("#f3eeea", "#293133");
    m_colorDlgText = pick("#707070", "#d7d7d7");
    m_colorDlgBtn = pick("#707070", "#d7d7d7");
    m_fontDlg = font("Segoe UI");
    // Taller than the text it carries: 56 against a dialog text size of 28.
    m_heightDlgBtn = 56;
    m_sizeDlgTitle = 36;
    m_sizeDlgText = 28;

    // PIN lock
    m_colorPinLockBtnNumBkg = pick("#ffffff", "#293133");
    m_colorPinLockBtnNumBorder = pick("#a2a5a6", "#d7d7d7");
    m_colorPinLockBtnNumText = pick("#808080", "#d7d7d7");
    // The name "transparent" gives alpha 0. The OK and cancel buttons thus have neither a fill nor
    // a border of their own, unlike the number buttons above.
    m_colorPinLockBtnOkBkg = color("transparent");
    m_colorPinLockBtnOkBorder = color("transparent");
    m_colorPinLockBtnCancelBkg = color("transparent");
    m_colorPinLockBtnCancelBorder = color("transparent");
    m_colorPinLockBtnOkText = pick("#808080", "#293133");
    m_colorPinLockBtnCancelText = pick("#808080", "#293133");
    m_colorPinLockInputChar = pick("#808080", "#293133");
    m_colorPinLockTitle = pick("#808080", "#293133");
    m_fontPinLockTitle = font("Poiret One");
    m_fontPinLockBtnNum = font("Segoe UI");
    m_fontPinLockBtnOk = font("Segoe UI");
    m_fontPinLockBtnCancel = font("Segoe UI");

    // Preference navigation bar by user key
    const QString keyAdmin = QStringLiteral("0");
    const QString keyOther = QStringLiteral("*");
    const QString keyService = QStringLiteral("99");
    // Assigning the whole map drops the entries of the previous theme. The admin background is the
    // same in both themes, while the other two change with it.
    userPrefNavBarBkgColors = {{keyAdmin, color("#f3eeea")},
                               {keyOther, pick("#fde1c6", "#ffab00")},
                               {keyService, pick("#d9e9ef", "#3ec8ff")}};
    // Colours of the line that goes with the backgrounds above; of the three, just the entry for
    // "*" depends on the theme.
    userPrefNavBarDelimiterColors = {{keyAdmin, color("#707070")},
                                     {keyOther, pick("#ffb338", "#d7d7d7")},
                                     {keyService, color("#3ec8ff")}};
    // Held per key like the colours, although the three widths are equal at present.
    userPrefNavBarDelimiterWidths = {{keyAdmin, 2}, {keyOther, 2}, {keyService, 2}};

    // The rest of the look lives in palette objects and not in members of this class. The flag is
    // handed on so that both parts are set for the same theme in one call.
    applyPalette(dark);
}

// Fills the palette objects that QML reaches through m_palette. The objects stay the same and just
// their properties change, so references to them survive a change of theme. Nearly all values are
// shared by both themes: the flag decides only the selected and dimming colours of the colour
// presets.
void Theme::applyPalette(bool dark)
{
    Categories *category = m_palette->category();
    // Opaque colours, top first and bottom second. Three pairs of categories look alike: electric
    // and cooling, shading and irrigation, alarm and heating. Each has its own gradient object all
    // the same, so one can be changed without touching its partner, and a change meant for both
    // has to be made twice.
    setGradient(category->generic()->gradient(), "#ff88bbf9", "#ffd4edfc");
    setGradient(category->electric()->gradient(), "#fff8ee7e", "#fffffbd6");
    setGradient(category->cooling()->gradient(), "#fff8ee7e", "#fffffbd6");
    setGradient(category->shading()->gradient(), "#ffc5d983", "#ffe3ecbc");
    setGradient(category->irrigation()->gradient(), "#ffc5d983", "#ffe3ecbc");
    setGradient(category->access()->gradient(), "#fffdcf84", "#fffde1c6");
    setGradient(category->alarm()->gradient(), "#fff50a57", "#fffedde8");
    setGradient(category->heating()->gradient(), "#fff50a57", "#fffedde8");
    setGradient(category->multimedia()->gradient(), "#ffe46ca6", "#fff3cbe1");
    setGradient(category->scenary()->gradient(), "#ff906fb1", "#ffb8a2ce");

    Controls *control = m_palette->control();
    CtrlSwitch *ctrlSwitch = control->ctrlSwitch();
    // Top and bottom are equal, which gives a flat light grey through the same gradient interface
    // that other controls use. The text mode below does the same with white.
    setGradient(ctrlSwitch->bkgNormal()->gradient(), "#ffd7d7d7", "#ffd7d7d7");
    setGradient(ctrlSwitch->bkgTextMode()->gradient(), "#ffffffff", "#ffffffff");
    // The text has its font and colour set here, independent of m_fontRegular, so changing that
    // member does not change the switches.
    ctrlSwitch->text()->setFont(font("Segoe UI"));
    ctrlSwitch->text()->setColor(color("#ff808080"));

    CtrlButton *ctrlButton = control->ctrlButton();
    ctrlButton->label()->setColor(color("#ff808080"));
    // The outer and the inner background get identical values. Both are distinct objects, so
    // leaving one out of this list would keep whatever it held before.
    for (CtrlBackground *background : {ctrlButton->bkgNormal(), ctrlButton->bkgInnerNormal()}) {
        setGradient(background->gradient(), "#ffffffff", "#fff0f0f0");
        setBorder(background->border(), "#808080", 1);
    }

    CtrlSlider *ctrlSlider = control->ctrlSlider();
    // The track has no colour of its own; what shows is the fill, which runs from strong blue at
    // the top to pale blue at the bottom.
    ctrlSlider->bkgNormal()->setColor(color("transparent"));
    setGradient(ctrlSlider->fillNormal(), "#ff0035ff", "#ffb8cffd");

    CtrlColorPresets *presets = control->ctrlColorPresets();
    presets->bkgNormal()->setColor(color("#a0a0a0"));
    // Sets the colour of the border and leaves its width alone, unlike setBorder(). The border of
    // the white preset below is handled the same way.
    presets->bkgNormal()->border()->setColor(color("transparent"));
    // Selected and dimming swap their greys between the themes: light has #808080 for selected and
    // #a0a0a0 for dimming, dark has them the other way round. The preset background stays #a0a0a0
    // in both.
    presets->selected()->setColor(color(dark ? "#a0a0a0" : "#808080"));
    presets->dimming()->setColor(color(dark ? "#808080" : "#a0a0a0"));
    presets->white()->setColor(color("#ffffff"));
    // White needs a grey border to stand out from a light background.
    presets->white()->border()->setColor(color("#808080"));

    CtrlToolButton *toolButton = control->ctrlToolButton();
    // Same colours as the add button in applyTheme(): dark grey with a white icon and a border of
    // width 0. The values are repeated here and not linked to those members.
    toolButton->bkgNormal()->setColor(color("darkgray"));
    setBorder(toolButton->bkgNormal()->border(), "darkgray", 0);
    toolButton->icon()->setColor(color("white"));

    CtrlRgb *rgb = control->ctrlRgb();
    // Slider track and handle get the same thin border, set on two separate objects.
    setBorder(rgb->slider()->bkgNormal()->border(), "darkgray", 1);
    setBorder(rgb->slider()->handleNormal()->border(), "darkgray", 1);
    // A factor and not a length: a base of 50 would become 60.
    rgb->setSliderWidthFactor(1.2);
}

// Fills the members for the preference pages. The values do not vary with the id, so each call
// gives the same look, apart from the icon paths, which depend on m_iconPath. Most members here
// are separate from those of applyTheme(); the few shared ones are written with equal values near
// the end.
void Theme::applyPrefTheme(int pref_theme_id)
{
    m_colorPrefMainBkg = color("#f3eeea");
    m_colorPrefTableCellBkg = color("#f3eeea");
    // The list holds the addresses of the members, so the assignment in the loop reaches the
    // members themselves; a list of plain QColor values would change copies. All seven get the
    // same grey, and a member that needs its own colour has to be taken out of the list or set
    // after the loop.
    for (QColor *text : {&m_colorPrefMenuBorder, &m_colorPrefDelimiter, &m_colorPrefNavBarTitle,
                         &m_colorPrefTableCellBorder, &m_colorPrefTableCellTitle, &m_colorPrefTableSectorTitle,
                         &m_colorPrefInputfieldTitle})
        *text = color("#707070");
    // Width 0 switches these lines off while their colours remain set, so a line can be brought
    // back by changing its width. The ordinary table cell further down keeps a border of width 1.
    m_widthPrefMenuBorder = 0;
    m_widthPrefDelimiter = 0;
    m_widthPrefTableCellDeleteBorder = 0;
    m_widthPrefTableCellEditBorder = 0;
    m_widthPrefTableCellBorder = 1;
    m_stringPrefNavBarTitle = QString();
    m_fontPrefNavBarTitle = font("Poiret One");
    m_fontPrefTableCellTitle = font("Segoe UI");
    // Subtitles and section titles use the light family, which has its own substitute in the font
    // table and does not depend on the one for "Segoe UI".
    m_fontPrefTableCellSubtitle = font("Segoe UI Light");
    m_fontPrefTableSectorTitle = font("Segoe UI Light");
    m_heightPrefNavBar = 60;
    m_heightPrefTableSector = 60;
    m_heightPrefToolBtn = 60;
    m_heightPrefTableCell = 80;
    m_heightPrefTablePlaceholder = 40;
    // Titles, section titles and input text share one size, and the subtitle is a little smaller
    // at 16.
    m_sizePrefTableCellTitle = 18;
    m_sizePrefTableSectorTitle = 18;
    m_sizePrefInputfieldText = 18;
    m_sizePrefTableCellSubtitle = 16;

    // The paths are built by plain joining, so m_iconPath must already end with its separator and
    // must be set before this runs. They are fixed at that moment: when m_iconPath changes later,
    // these members keep the old folder until this method is called again. The names carry no file
    // extension.
    m_sourcePrefNavBarBack = m_iconPath + QStringLiteral("ico_pref_back");
    m_sourcePrefNavBarCancel = m_iconPath + QStringLiteral("ico_pref_menuclose");
    m_sourcePrefNavBarSave = m_iconPath + QStringLiteral("ico_pref_menuconfirm");
    m_sourcePrefNavBarRefresh = m_iconPath + QStringLiteral("ico_pref_refresh");
    m_sourcePrefTableCellNext = m_iconPath + QStringLiteral("ico_pref_menunext");
    // The highlighted arrow is the same picture as the normal one, copied after it is built. The
    // highlighted check mark below is treated the same way.
    m_sourcePrefTableCellHighlightedNext = m_sourcePrefTableCellNext;
    m_sourcePrefTableCellCheck = m_iconPath + QStringLiteral("ico_pref_menucheck");
    m_sourcePrefTableCellHighlightedCheck = m_sourcePrefTableCellCheck;
    m_sourcePrefSearchBoxIcon = m_iconPath + QStringLiteral("ico_pref_search");

    // "darkgrey" and "darkgray" are two spellings of one colour, #a9a9a9.
    m_colorPrefSwitchBorder = color("darkgrey");
    m_colorPrefToolBtnAdd = color("darkgrey");
    m_colorPrefToolBtnAddBorder = color("darkgrey");
    // Only the groove tells on from off by colour, green against light grey; the handle is white
    // in both states.
    m_colorPrefSwitchGrooveFillOn = color("#00F020");
    m_colorPrefSwitchGrooveFillOff = color("#d6d6d7");
    m_colorPrefSwitchGrooveBorder = color("#d6d6d7");
    m_colorPrefSwitchHandle = color("#FFFFFF");
    m_colorPrefTableCellDeleteBkg = color("red");
    // Same pattern as the grey loop above: pointers, so that the members themselves are set. These
    // five are borders, texts and an icon that lie on coloured buttons.
    for (QColor *white : {&m_colorPrefTableCellDeleteBorder, &m_colorPrefTableCellDeleteText,
                          &m_colorPrefTableCellEditBorder, &m_colorPrefTableCellEditText, &m_colorPrefToolBtnAddIcon})
        *white = color("white");
    // Blue for edit against red for delete, both under the white text set in the loop above.
    m_colorPrefTableCellEditBkg = color("#3ec8ff");
    // Green for granted and red for denied. One black label colour serves both, so a new
    // background has to stay light enough for it.
    m_colorPrefUserPermTagBkgGranted = color("#22b14c");
    m_colorPrefUserPermTagBkgDenied = color("#f0444d");
    m_colorPrefUserPermTagLabel = color("black");
    m_colorPrefTableSectorBkg = color("transparent");
    m_prefFollowMe = true;
    // The tool button's fill and border share a colour and the border width below is 0, so the
    // button shows as one plain area.
    m_colorToolBtnAddBkg = color("#96999B");
    m_colorToolBtnAddBorder = color("#96999B");
    m_colorToolBtnAddSymbol = color("#FFFFFF");
    m_sizeToolBtnAddBorder = 0;

    // Same values as the design writes.
    m_colorContextMenuBtnBkg = color("#ebeceb");
    m_colorContextMenuBkg = color("grey");
    m_colorContextMenuBorder = color("grey");
    m_sizeContextMenuBorder = 0;
    m_sizeAddBtnBorder = 0;

    // The one value in this method that goes into the palette. applyPalette() does not touch it,
    // so changing the theme keeps this size.
    m_palette->pref()->table()->cell()->icon()->setSize(QSize(50, 50));
}

// A key of getElementOffOnTypeIcons(), where 1 is the light. Renumbering that map means changing
// this value too.
int Theme::getElementOffOnTypeDefault() const
{
    return 1;
}

// A key of getShutterTypeIcons(), where 0 is the shutter.
int Theme::getShutterTypeDefault() const
{
    return 0;
}

// Must stay one of the file names in getRoomBkgPictures(), so that the default can also be found
// in the list of choices.
QString Theme::getRoomDefaultPic() const
{
    return QStringLiteral("living.jpg");
}

// One of the values in getThermostatOpmTypes(). It is the value itself and not a position in that
// list, although the two happen to agree for 2.
int Theme::getThermostatOpmDefault() const
{
    return 2;
}

// A second default with the same value as the one above; they are independent, so changing one
// leaves the other.
int Theme::getThermoOpmDefault() const
{
    return 2;
}

// Lists the texts for the two values of each DPT1 subtype. A row holds the subtype, the text for
// value 0 and the text for value 1: "001" gives Off and On, and "008" gives Up and Down. The
// subtypes match the third column of the DPT1 rows in getCommandButtonBaosDpts(), so a type added
// there needs a row here.
QList<QStringList> Theme::getCommandButtonBaosDpt1Actions() const
{
    // The first row is the choice of no action and has no subtype number. The order of the two
    // texts carries the meaning: Open stands for 0 under "009" but for 1 under "019", so the
    // columns must not be sorted or swapped. The second argument of tr() belongs to the key of a
    // translation and is not shown; it keeps equal words such as Open apart, and editing it cuts
    // the link to existing translations.
    return {
        {QStringLiteral("none"), tr("Do nothing", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.* Action 'do nothing'"), QString()},
        {QStringLiteral("001"), tr("Off", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.001 Action 'off'"), tr("On", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.001 Action 'on'")},
        {QStringLiteral("002"), tr("False", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.002 Action 'false'"), tr("True", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.002 Action 'true'")},
        {QStringLiteral("003"), tr("Disable", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.003 Action 'disable'"), tr("Enable", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.003 Action 'enable'")},
        {QStringLiteral("004"), tr("No ramp", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.004 Action 'no ramp'"), tr("Ramp", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.004 Action 'ramp'")},
        {QStringLiteral("005"), tr("No alarm", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.005 Action 'no alarm'"), tr("Alarm", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.005 Action 'alarm'")},
        {QStringLiteral("006"), tr("Low", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.006 Action 'low'"), tr("High", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.006 Action 'high'")},
        {QStringLiteral("007"), tr("Decrease", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.007 Action 'decrease'"), tr("Increase", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.007 Action 'increase'")},
        {QStringLiteral("008"), tr("Up", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.008 Action 'up'"), tr("Down", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.008 Action 'down'")},
        {QStringLiteral("009"), tr("Open", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.009 Action 'down'"), tr("Close", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.009 Action 'close'")},
        {QStringLiteral("010"), tr("Stop", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.010 Action 'stop'"), tr("Start", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.010 Action 'start'")},
        {QStringLiteral("011"), tr("Inactive", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.011 Action 'inactive'"), tr("Active", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.011 Action 'active'")},
        {QStringLiteral("012"), tr("Not inverted", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.012 Action 'not inverted'"), tr("Inverted", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.012 Action 'inverted'")},
        {QStringLiteral("013"), tr("Start/stop", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.013 Action 'start/stop'"), tr("Cyclically", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.013 Action 'cyclically'")},
        {QStringLiteral("014"), tr("Fixed", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.014 Action 'fixed'"), tr("Calculated", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.014 Action 'calculated'")},
        {QStringLiteral("015"), tr("No action", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.015 Action 'no action'"), tr("Reset command", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.015 Action 'reset command'")},
        {QStringLiteral("016"), tr("No action", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.016 Action 'no action'"), tr("Acknowledge command", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.016 Action 'acknowledge command'")},
        {QStringLiteral("017"), tr("Trigger (0)", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.017 Action 'trigger 0'"), tr("Trigger (1)", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.017 Action 'trigger 1'")},
        {QStringLiteral("018"), tr("Not occupied", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.018 Action 'not occupied'"), tr("Occupied", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.018 Action 'occupied'")},
        {QStringLiteral("019"), tr("Closed", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.019 Action 'closed'"), tr("Open", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.019 Action 'open'")},
        {QStringLiteral("021"), tr("Logical function OR", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.021 Action 'logical OR'"), tr("Logical function AND", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.021 Action 'logical AND'")},
        {QStringLiteral("022"), tr("Scene A", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.022 Action 'scene A'"), tr("Scene B", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.022 Action 'scene B'")},
        {QStringLiteral("023"), tr("Only move Up/Down mode", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.023 Action 'move up/down'"), tr("Move Up/Down + StepStop mode", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.023 Action 'move/step up/down'")},
        {QStringLiteral("024"), tr("Day", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.024 Action 'day'"), tr("Night", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.024 Action 'night'")},
        {QStringLiteral("100"), tr("Cooling", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.100 Action 'heat'"), tr("Heating", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.100 Action 'cool'")},
    };
}

QString Theme::getTerminalRoomTypeText(int room_type_id) const
{
    return QString();
}

// Each row is an icon name followed by its translated label. The name is the stable part, while
// the label changes with the language, so a choice should be recognised by its name. The row
// labelled None still carries a real icon name and not an empty one, so it needs no special case.
QList<QStringList> Theme::getCustomSliderIconTable() const
{
    return {
        {QStringLiteral("_ico_circle"), tr("None", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon none")},
        {QStringLiteral("_ico_percent_regulators"), tr("Generic", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon generic")},
        {QStringLiteral("_ico_counter"), tr("Counter", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon counter")},
        {QStringLiteral("_ico_datalog"), tr("Datalog", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon datalog")},
        {QStringLiteral("_ico_humidity"), tr("Humidity", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon humidity")},
        {QStringLiteral("_ico_heatingOn"), tr("Heating", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon heating")},
        {QStringLiteral("_ico_lightOn"), tr("Light", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon light")},
        {QStringLiteral("_ico_refrigerateOn"), tr("Cooling", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon cooling")},
        {QStringLiteral("_ico_temperature"), tr("Temperature", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon temperature")},
        {QStringLiteral("_ico_weather"), tr("Weather", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon weather")},
        {QStringLiteral("_ico_aerationOn"), tr("Ventilation", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon ventilation")},
        {QStringLiteral("_ico_meter_energy"), tr("Energy", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon energy")},
        {QStringLiteral("_ico_meter_generic"), tr("Generic meter", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon generic meter")},
        {QStringLiteral("_ico_co2"), tr("CO2", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon CO2")},
        {QStringLiteral("_ico_weather_detail6"), tr("Wind speed", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon wind speed")},
        {QStringLiteral("_ico_brightness"), tr("Brightness", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon brightness")},
    };
}

// Built like getCustomSliderIconTable(), but with more rows and in a different order, so a row
// number from one list means nothing in the other. The label Generic even stands for different
// icons: "_ico_genericOn" here and "_ico_percent_regulators" there. Shared labels have their own
// tr() comments in each list and are translated separately.
QList<QStringList> Theme::getCommandButtonIconTable() const
{
    return {
        {QStringLiteral("_ico_circle"), tr("None", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon none")},
        {QStringLiteral("_ico_counter"), tr("Counter", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon counter")},
        {QStringLiteral("_ico_datalog"), tr("Datalog", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon datalog")},
        {QStringLiteral("_ico_humidity"), tr("Humidity", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon humidity")},
        {QStringLiteral("_ico_heatingOn"), tr("Heating", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon heating")},
        {QStringLiteral("_ico_lightOn"), tr("Light", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon light")},
        {QStringLiteral("_ico_refrigerateOn"), tr("Cooling", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon cooling")},
        {QStringLiteral("_ico_temperature"), tr("Temperature", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon temperature")},
        {QStringLiteral("_ico_weather"), tr("Weather", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon weather")},
        {QStringLiteral("_ico_aerationOn"), tr("Ventilation", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon ventilation")},
        {QStringLiteral("_ico_meter_energy"), tr("Energy", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon energy")},
        {QStringLiteral("_ico_meter_generic"), tr("Generic meter", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon generic meter")},
        {QStringLiteral("_ico_door_locked"), tr("Door", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon door")},
        {QStringLiteral("_ico_garage_close"), tr("Gate", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon gate")},
        {QStringLiteral("_ico_genericOn"), tr("Generic", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon generic")},
        {QStringLiteral("_ico_music_1"), tr("Music", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon music")},
        {QStringLiteral("_ico_padlock_close"), tr("Lock", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon padlock")},
        {QStringLiteral("_ico_presence_in"), tr("Presence", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon presence")},
        {QStringLiteral("_ico_shutter"), tr("Shutter", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon shutter")},
        {QStringLiteral("_ico_window_close"), tr("Window", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon window")},
        {QStringLiteral("_ico_Alarm_on"), tr("Alarm", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon alarm")},
        {QStringLiteral("_ico_szenario"), tr("Scene", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - Icon scene")},
    };
}

// Maps the number of a control type to its icon name and label. A QMap is walked in ascending key
// order, so the keys decide the order of the entries and not the order of the lines below. The
// keys are identifiers: add a type under a new number instead of renumbering, because
// getElementOffOnTypeDefault() refers to them.
QMap<int, QStringList> Theme::getElementOffOnTypeIcons() const
{
    return {
        {0, {QStringLiteral("_ico_genericOn"), tr("Generic on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type generic On/Off")}},
        {1, {QStringLiteral("_ico_lightOn"), tr("Light on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type light On/Off")}},
        {2, {QStringLiteral("_ico_presence_in"), tr("Presence in/out", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type presence In/Out")}},
        {3, {QStringLiteral("_ico_door_locked"), tr("Door close/open", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type door Open/Closed")}},
        {4, {QStringLiteral("_ico_padlock_close"), tr("Padlock lock/unlock", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type padlock Locked/Unlocked")}},
        {5, {QStringLiteral("_ico_Alarm_on"), tr("Alarm alarm/normal", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type alarm Alarm/Normal")}},
        {6, {QStringLiteral("_ico_window_close"), tr("Window close/open", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type window Closed/Open")}},
        {7, {QStringLiteral("_ico_open_door"), tr("Doorlock close/open", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type doorlock Close/Open")}},
        {8, {QStringLiteral("_ico_garage_open"), tr("Garage close/open", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type garage Close/Open")}},
        {9, {QStringLiteral("_ico_aerationOn"), tr("Ventilation on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type ventilation On/Off")}},
        {10, {QStringLiteral("_ico_electrical_load_on"), tr("Load on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type load On/Off")}},
        {11, {QStringLiteral("_ico_heatingOn"), tr("Heating on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type heating On/Off")}},
        {12, {QStringLiteral("_ico_refrigerateOn"), tr("Clima on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type clima On/Off")}},
        {13, {QStringLiteral("_ico_socket_on"), tr("Socket on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type socket On/Off")}},
        {14, {QStringLiteral("_ico_sprinkler_on"), tr("Sprinkler on/off", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type sprinkler On/Off")}},
        {15, {QStringLiteral("_ico_window_roof_close"), tr("Window roof close/open", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type window roof Close/Open")}},
        {16, {QStringLiteral("_ico_weather_detail2"), tr("Day/night", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type Day/Night")}},
        {17, {QStringLiteral("_ico_shutter"), tr("Shutter close/open", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type shutter Close/Open")}},
        {18, {QStringLiteral("_ico_weather_detail5"), tr("Rain/no rain", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type rain Rain/No rain")}},
        {19, {QStringLiteral("_ico_weather_detail6"), tr("Wind/no wind", "Preferences::ElementsList::Element::Parameter::ElementOnOff::Menu::Entry::Selection - Control type wind Wind/No wind blowing")}},
    };
}

// Same layout as the on/off map, with keys 0 to 4 of its own: 1 is a door here but the light
// there. A number therefore has to be looked up in the map of its own kind of element.
QMap<int, QStringList> Theme::getShutterTypeIcons() const
{
    return {
        {0, {QStringLiteral("_ico_shutter"), tr("Shutter", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type shutter")}},
        {1, {QStringLiteral("_ico_door_locked"), tr("Door", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type door")}},
        {2, {QStringLiteral("_ico_window_close"), tr("Window", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type window")}},
        {3, {QStringLiteral("_ico_garage_open"), tr("Garage", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type garage")}},
        {4, {QStringLiteral("_ico_window_roof_close"), tr("Window roof", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Movement control type window roof")}},
    };
}

// The values are not positions, since 100 is the sixth entry. Look a value up by searching the
// list, not by indexing it.
QList<int> Theme::getThermostatOpmTypes() const
{
    return {0, 1, 2, 3, 4, 100};
}

void Theme::setStatusBarTextColorLevel(int level)
{
}

// Returns an explanation for the one file type that cannot be imported, and an empty string for
// every other suffix. It expects the suffix alone: a whole name such as "plan.xvqb" becomes
// "planxvqb" and is not recognised.
QString Theme::getUnsupportedImportFileTypeHint(const QString &suffix) const
{
    // Makes the comparison independent of case and of a leading dot, so ".XVQB", "xvqb" and "Xvqb"
    // all match.
    const QString normalised = suffix.toLower().remove(QLatin1Char('.'));
    if (normalised != QLatin1String("xvqb"))
        return QString();
    // Each arg() call fills the lowest numbered marker left, in all its places. The calls below
    // must therefore keep the order product, version, company for %1, %2 and %3, while a
    // translation may move the markers about freely.
    return tr("It is not possible to import *.xvqb files into %3 %1 A Trelmark %2. Please use %1 B Trelmark 2.0 or higher and make sure that you have HW version B of the %3 %1.",
              "Preferences::Configuration::Exportimport::Popup::Text - Unsupported file type xvqb description")
        .arg(Info::getAppInfoProduct())
        .arg(Info::getAppInfoVersion())
        .arg(Info::getAppInfoCompany());
}

// Each row is a picture file name and its label. "living.jpg" and "living2.jpg" both read "living"
// in the source text; their different tr() comments let a translation tell them apart. The file
// name identifies the picture, because the label is not unique. "living.jpg" must stay in the
// list, as getRoomDefaultPic() returns it.
QList<QStringList> Theme::getRoomBkgPictures() const
{
    return {
        {QStringLiteral("bath.jpg"), tr("bath", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Bath picture")},
        {QStringLiteral("bath_guest.jpg"), tr("guest bath", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Guest bath picture")},
        {QStringLiteral("bedroom.jpg"), tr("bedroom", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Bedroom picture")},
        {QStringLiteral("kitchen.jpg"), tr("kitchen", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Kitchen picture")},
        {QStringLiteral("living.jpg"), tr("living", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Living room picture")},
        {QStringLiteral("living2.jpg"), tr("living", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Living room 2 picture")},
        {QStringLiteral("office.jpg"), tr("office", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Office picture")},
        {QStringLiteral("child.jpg"), tr("child", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Child picture")},
        {QStringLiteral("wardrobe.jpg"), tr("wardrobe", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Wardrobe picture")},
        {QStringLiteral("fitness.jpg"), tr("fitness", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Fitness picture")},
        {QStringLiteral("hotel_room.jpg"), tr("hotel room", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Hotel room picture")},
        {QStringLiteral("spa.jpg"), tr("spa", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Spa picture")},
        {QStringLiteral("stairway.jpg"), tr("stairway", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Stairway picture")},
        {QStringLiteral("floor.jpg"), tr("floor", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Floor picture")},
        {QStringLiteral("entrance.jpg"), tr("entrance", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Entrance picture")},
        {QStringLiteral("garage.jpg"), tr("garage", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Garage picture")},
        {QStringLiteral("garden.jpg"), tr("garden", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Garden picture")},
        {QStringLiteral("outdoor.jpg"), tr("outdoor", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Outdoor picture")},
        {QStringLiteral("lobby.jpg"), tr("lobby", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Lobby picture")},
        {QStringLiteral("terrace.jpg"), tr("terrace", "Preferences::RoomsList::Room::Background::PictureSelection::Menu::Entry::Title - Terrace picture")},
    };
}

// Each row is a background as #aarrggbb, a second colour that goes with it, and a label. The first
// row depends on the theme in force, so a list fetched before a change of theme is out of date
// afterwards and should be fetched again.
QList<QStringList> Theme::getRoomBkgColors() const
{
    // The coloured backgrounds do not change with the theme, so the same grey goes with each of
    // them in light and dark.
    const QString grey = QStringLiteral("#808080");
    // A transparent background shows what the theme paints behind it, so that row takes the
    // current title colour: #808080 in light, #d7d7d7 in dark. name() gives #rrggbb without the
    // alpha, which loses nothing here because the title colour is opaque.
    return {
        {QStringLiteral("#00ffffff"), m_colorRenderingTitle.name(), tr("transparent", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Transparent")},
        {QStringLiteral("#fffffbd6"), grey, tr("yellow", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Yellow")},
        {QStringLiteral("#ffffefd6"), grey, tr("light orange", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Light orange")},
        {QStringLiteral("#ffffe1d6"), grey, tr("orange", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Orange")},
        {QStringLiteral("#ffd6deff"), grey, tr("blue", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Blue")},
        {QStringLiteral("#fffcd6ff"), grey, tr("pink", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Pink")},
        {QStringLiteral("#ffffd6e3"), grey, tr("red", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Red")},
        {QStringLiteral("#ffd6f7ff"), grey, tr("light blue", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Light blue")},
        {QStringLiteral("#ffd6ffe4"), grey, tr("light green", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Light green")},
        {QStringLiteral("#ffecffd6"), grey, tr("lime", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Lime")},
        {QStringLiteral("#ff86a6f1"), grey, tr("dark blue", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Dark blue")},
        {QStringLiteral("#ffc57acb"), grey, tr("purple", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Purple")},
        {QStringLiteral("#ff89e8d2"), grey, tr("turquoise", "Preferences::RoomsList::Room::Background::ColourSelection::Menu::Entry::Title - Turquoise")},
    };
}

// Each row is a label, a main type and a subtype; note that the label comes first here, unlike in
// the icon lists. "DPT7.001 0..65535" goes with "dtp_7" and "001". The spelling "dtp_" is part of
// the value and is also used by getCommandButtonBaosDpts(), so it must not be changed in one place
// alone.
QList<QStringList> Theme::getCustomSliderBaosDpts() const
{
    return {
        {tr("DPT1.001 Switch", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT1.001 switch"), QStringLiteral("dtp_1"), QStringLiteral("001")},
        {tr("DPT5.010 0..255", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT5.0.10 0...255"), QStringLiteral("dtp_5"), QStringLiteral("010")},
        {tr("DPT5.001 0..100", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT5.0.10 0...100"), QStringLiteral("dtp_5"), QStringLiteral("001")},
        {tr("DPT5.003 0..360", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT5.003 0...360"), QStringLiteral("dtp_5"), QStringLiteral("003")},
        {tr("DPT6.010 -128..127", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT6.010 -128...127"), QStringLiteral("dtp_6"), QStringLiteral("010")},
        {tr("DPT7.001 0..65535", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT7.001 0...65535"), QStringLiteral("dtp_7"), QStringLiteral("001")},
        {tr("DPT8.001 \u221232768..32767", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT8.001 \u221232768...32767"), QStringLiteral("dtp_8"), QStringLiteral("001")},
        {tr("DPT9.* 2byte floating point", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT9.* 2byte floating point"), QStringLiteral("dtp_9"), QString()},
        {tr("DPT12.001 0..4294967295", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT12.001 0...4294967295"), QStringLiteral("dtp_12"), QStringLiteral("001")},
        {tr("DPT13.001 \u22122147483648..2147483647", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT13.001 \u22122147483648...2147483647"), QStringLiteral("dtp_13"), QStringLiteral("001")},
        {tr("DPT14.* 4 byte floating point", "Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT14.* 4 byte floating point"), QStringLiteral("dtp_14"), QString()},
    };
}

// Same columns as getCustomSliderBaosDpts(): label, main type, subtype. The subtype is unique only
// within its main type: "001" is a switch under "dtp_1" and a percentage under "dtp_5", so both
// columns are needed to identify a row. The DPT1 subtypes are those for which
// getCommandButtonBaosDpt1Actions() has texts; the DPT5 rows have no counterpart there.
QList<QStringList> Theme::getCommandButtonBaosDpts() const
{
    // The main types are named once, so that all rows of a type carry exactly the same text.
    const QString dpt1 = QStringLiteral("dtp_1");
    const QString dpt5 = QStringLiteral("dtp_5");
    return {
        {tr("DPT1.001 switch", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.001 switch"), dpt1, QStringLiteral("001")},
        {tr("DPT1.002 boolean", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.002 boolean"), dpt1, QStringLiteral("002")},
        {tr("DPT1.003 enable", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.003 enable"), dpt1, QStringLiteral("003")},
        {tr("DPT1.004 ramp", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.004 ramp"), dpt1, QStringLiteral("004")},
        {tr("DPT1.005 alarm", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.005 alarm"), dpt1, QStringLiteral("005")},
        {tr("DPT1.006 binary value", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.006 binary value"), dpt1, QStringLiteral("006")},
        {tr("DPT1.007 step", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.007 step"), dpt1, QStringLiteral("007")},
        {tr("DPT1.008 up/down", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.008 up/down"), dpt1, QStringLiteral("008")},
        {tr("DPT1.009 open/close", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.009 open/close"), dpt1, QStringLiteral("009")},
        {tr("DPT1.010 start/stop", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.010 start"), dpt1, QStringLiteral("010")},
        {tr("DPT1.011 state", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.011 state"), dpt1, QStringLiteral("011")},
        {tr("DPT1.012 invert", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.012 invert"), dpt1, QStringLiteral("012")},
        {tr("DPT1.013 dim send style", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.013 dim send style"), dpt1, QStringLiteral("013")},
        {tr("DPT1.014 input source", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.014 input source"), dpt1, QStringLiteral("014")},
        {tr("DPT1.015 reset", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.015 reset"), dpt1, QStringLiteral("015")},
        {tr("DPT1.016 acknowledge", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.016 acknowledge"), dpt1, QStringLiteral("016")},
        {tr("DPT1.017 trigger", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.017 Trigger"), dpt1, QStringLiteral("017")},
        {tr("DPT1.018 occupancy", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.018 occupancy"), dpt1, QStringLiteral("018")},
        {tr("DPT1.019 window/door", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.019 window/door"), dpt1, QStringLiteral("019")},
        {tr("DPT1.021 logical function", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.021 logical function"), dpt1, QStringLiteral("021")},
        {tr("DPT1.022 scene", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.022 scene AB"), dpt1, QStringLiteral("022")},
        {tr("DPT1.023 shutter/blinds mode", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.023 shutter/blinds mode"), dpt1, QStringLiteral("023")},
        {tr("DPT1.024 day/night", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.024 day/night"), dpt1, QStringLiteral("024")},
        {tr("DPT1.100 heat/cool", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT1.100 heat/cool"), dpt1, QStringLiteral("100")},
        {tr("DPT5.001 percentage", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.001 percentage"), dpt5, QStringLiteral("001")},
        {tr("DPT5.003 angle", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.003 angle"), dpt5, QStringLiteral("003")},
        {tr("DPT5.005 ratio", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.005 ratio"), dpt5, QStringLiteral("005")},
        {tr("DPT5.006 tariff", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.006 Tariff"), dpt5, QStringLiteral("006")},
        {tr("DPT5.010 counter pulses", "Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - KNX DPT5.010 counter pulses"), dpt5, QStringLiteral("010")},
    };
}

// Each row is a language key and its label. The keys have the form that
// updateDisclaimerUpdateUrl() puts into a file name: "de_DE" leads to "update_de_DE.pdf". "auto"
// is a choice and not a language, so it should be resolved to a real key before a document in the
// right language can be found.
QList<QStringList> Theme::getSupportedLanguages() const
{
    return {
        {QStringLiteral("auto"), tr("Auto", "Preferences::App::Menu::Entry::Selection - Language auto detection")},
        {QStringLiteral("en_EN"), tr("English", "Preferences::App::Menu::Entry::Selection - Language English, key \"en\"")},
        {QStringLiteral("de_DE"), tr("German", "Preferences::App::Menu::Entry::Selection - Language German, key \"de\"")},
        {QStringLiteral("it_IT"), tr("Italian", "Preferences::App::Menu::Entry::Selection - Language Italian, key \"it\"")},
        {QStringLiteral("fr_FR"), tr("French", "Preferences::App::Menu::Entry::Selection - Language French, key \"fr\"")},
    };
}

// The index travels as decimal text because the rows are string lists; turn it back into a number
// before passing it on as a theme index. The numbers come from the constants that applyTheme()
// compares with, so the list stays right if their values change.
QList<QStringList> Theme::getThemeNames() const
{
    return {
        {QString::number(THEME_INDEX_LIGHT), tr("Light", "Preferences::App::Menu::Entry::Selection - Theme \"Light\"")},
        {QString::number(THEME_INDEX_DARK), tr("Dark", "Preferences::App::Menu::Entry::Selection - Theme \"Dark\"")},
    };
}

// Finds the update document for a language and announces its address. It tries the language asked
// for, then English, and takes the website when neither file exists. For "fr_FR" it looks for
// update_fr_FR.pdf, then update_en_EN.pdf. The files are those put in place by
// installUpdateDocuments(), which the constructor has run before this can be called.
void Theme::updateDisclaimerUpdateUrl(const QString &lang)
{
    QString url;
    // The folder is worked out again by the same function that the installation uses. An empty
    // result means that nothing was installed, and the search is skipped.
    const QString folder =
        updateDocumentsFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!folder.isEmpty()) {
        // The order is the preference, and the loop stops at the first hit. If the language is
        // English itself, the same file is merely tested twice.
        for (const QString &key : {lang, QStringLiteral("en_EN")}) {
            // Both values go into one arg() call, which fills the markers in a single pass. With
            // two calls in a row, a "%2" or similar within the folder path would be taken for a
            // marker.
            const QString path = QStringLiteral("%1/update_%2.pdf").arg(folder, key);
            if (QFile::exists(path)) {
                // Turns the path into a file URL, which also takes care of Windows drive letters.
                url = QUrl::fromLocalFile(path).toString();
                break;
            }
        }
    }
    if (url.isEmpty())
        url = Info::getAppInfoWebsite();
    m_disclaimerUpdateUrl = url;
    // Sent on each call, even if the address is the same as before, so a slot must not take it as
    // proof of a change.
    emit disclaimerUpdateUrlChanged(m_disclaimerUpdateUrl);
}

// Update and export show the same text at present. Both go through exportDisclaimer(), so a change
// there reaches both; to make them differ, change just one of these two methods.
QString Theme::getDisclaimerUpdateMessage() const
{
    return exportDisclaimer();
}

QString Theme::getDisclaimerExportMessage() const
{
    return exportDisclaimer();
}

// Builds the hint anew on each call, in the language in force. The result is plain text with line
// breaks and holds the product name in three places.
QString Theme::exportDisclaimer() const
{
    // The compiler joins the pieces into one string, and that whole string is the key of the
    // translation: changing a single line, even a space, cuts it off from its existing
    // translations. The one arg() call fills every %1, so a translation may use the product name
    // more or less often.
    return tr("Please ensure that you are using the correct software version of the Trelmark and the ZAV.\n"
              "\n"
              "9063-Axx %1 7\" HW version A: Trelmark 1.X, ZAV 1.X\n"
              "9063-Bxx %1 7\" HW version B: Trelmark 2.X, ZAV 2.X\n"
              "\n"
              "In addition, ensure that the software version on the %1 is updated before commissioning.",
              "Preferences::Configuration::Exportimport::Dialog::Text - Export update hint description")
        .arg(Info::getAppInfoProduct());
}
