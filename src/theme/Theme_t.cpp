/*
 * Keeps the design values that the interface shows and turns the text tables of a concrete theme
 * into selection models. A design change enters through setTheme, which lets the subclass write
 * its values, derives the preference colours for the current user, refills the models and then
 * announces the properties. A language change enters through updateLanguage and refills the same
 * models, because their titles are copied texts. The user fields steer the preference navigation
 * bar: setCurrentUserPermission emits a signal that leads back into updatePrefAuthColors. The
 * plain setters store a value and emit its signal when it differs, while the design path writes
 * fields directly and relies on notifyAllPropertiesChanged afterwards.
 */
#include "Theme_t.h"

#include "DbMan.h"
#include "Info.h"
#include "UserPref.h"

#include "persistent/objects/elements/psoe_3state.h"
#include "persistent/objects/elements/psoe_cmdbtn.h"
#include "persistent/objects/elements/psoe_customslider.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_raffstore.h"
#include "persistent/objects/elements/psoe_shutter.h"
#include "persistent/objects/elements/psoe_shutterpercent.h"
#include "persistent/objects/ps_object_element_t.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

using namespace database::persistent::objects;

// QML hands elements over as QObject pointers; the converter lets it call
// getIconNameForElement, whose parameter is a pointer to a constant element.
Q_DECLARE_METATYPE(const ps_object_element_t *)

namespace {

// Common fallback name of the icon lookups: it stands for a null element, an unknown type, a cast
// that does not fit, a missing table entry and an index out of range. Callers therefore get a
// usable name and need no error case of their own.
const QString IconCircle = QStringLiteral("_ico_circle");
// Goes into the permission field of the model rows that configure rooms and elements; the language
// and theme rows carry the smaller value below. The models merely store the number, so the
// comparison with a user's permission happens at the reader of the rows.
constexpr int PermissionAdmin = 32768;
constexpr int PermissionUserPref = 32;

// Stores `value` and reports whether it differed. NaN never equals.
template<typename T>
bool assign(T &field, const T &value)
{
    // The comparison is the type's own operator==, so the type decides what counts as a change.
    // Two null or empty strings are equal, and doubles are compared exactly without a tolerance.
    if (field == value)
        return false;
    // The field is written before the caller emits, so a slot that reads the getter during the
    // signal already sees the new value.
    field = value;
    // True tells the setter to emit its change signal. Staying silent on an equal value is what
    // lets two properties bound to each other in QML settle instead of triggering one another
    // again.
    return true;
}

// Looks up an element type and returns column 0 of its row, the icon base name. The result is a
// QString by value, so the table may be a temporary that ends with the calling statement. With a
// table {1: ["_ico_a", "A"]}, key 1 gives "_ico_a" and key 7 gives the circle.
QString firstTextOf(const QMap<int, QStringList> &table, int key)
{
    // Searching with constFind leaves the table as it is; an unknown key is not inserted along the
    // way.
    const auto it = table.constFind(key);
    // The end test has to come first, because an end iterator must not be dereferenced. An entry
    // that exists but holds an empty list is treated like a missing one, which keeps first() below
    // within its precondition.
    if (it == table.cend() || it->isEmpty())
        return IconCircle;
    // An empty text in column 0 is returned as it stands; the circle replaces missing entries, not
    // empty names.
    return it->first();
}

// Bounds-checked access for icon numbers that come from elements and may not match the current
// table. With three icons, the indexes 0 to 2 give an icon, while -1 and 3 give the circle.
QString iconAt(const QStringList &icons, int index)
{
    // QStringList::at requires a valid index, so both limits are tested before it is evaluated.
    return (index >= 0 && index < icons.size()) ? icons.at(index) : IconCircle;
}

// Fetches the preferences anew on each use instead of keeping a pointer. The database manager has
// to exist at that time, while the preferences themselves may be null; getMainWidth, getMainHeight
// and setIconPrefix test for that.
UserPref *userPref()
{
    return DbMan::getInstance()->getUser_pref();
}

// Teaches Qt's meta-type system to turn a QObject pointer into the constant element pointer that
// getIconNameForElement takes. It is called from the constructor, so the conversion exists before
// QML can reach the object.
void registerElementArgument()
{
    // The static local runs the registration once per process, however many themes are
    // constructed. Qt refuses a second converter for the same pair of types and prints a warning,
    // which this avoids.
    static const bool registered = [] {
        // Registers the fully qualified spelling of the type. Qt can look types up by their name
        // as text, and there the using directive of this file, which makes the short name work in
        // C++, has no effect.
        qRegisterMetaType<const ps_object_element_t *>("const database::persistent::objects::ps_object_element_t*");
        // The converter uses qobject_cast, so a null pointer or an object of another class becomes
        // a null element. getIconNameForElement answers that with the circle icon, and a wrong
        // argument from QML therefore ends in a fallback picture.
        return QMetaType::registerConverter<QObject *, const ps_object_element_t *>(
            [](QObject *object) -> const ps_object_element_t * { return qobject_cast<ps_object_element_t *>(object); });
    }();
    // The variable exists for the side effect of its initialiser; this line keeps the compiler
    // from reporting it as unused.
    Q_UNUSED(registered)
}

} // namespace

// Creates the palette and the empty models, sets the start values and wires the user signal. The
// models stay empty here, because their tables come from virtual methods and a call from a base
// constructor would not reach the overrides of the subclass. They are filled when setTheme or
// updateLanguage runs.
Theme_t::Theme_t(QObject *parent)
    : QObject(parent)
{
    m_palette = new Palette(this);

    // The array holds the addresses of the pointer members, so that one loop can assign them. A
    // new model member has to be listed here, or the fill methods would use a pointer that was not
    // set. The last one, m_dpt1ActionModel, is filled on request and the others by rebuildModels.
    PrefModel **models[] = {&m_roomBkgs, &m_roomBkgColors, &m_customSliderBaosDptSel,
                            &m_commandButtonBaosDptSel, &m_supportedLangModel, &m_customSliderIconModel,
                            &m_commandButtonIconModel, &m_themeModel, &m_elementOffOnTypeIconModel,
                            &m_shutterTypeIconModel, &m_thermostatOpmModel, &m_thermoOpmModel,
                            &m_dpt1ActionModel};
    // The models are created once and later refilled in place, so a pointer handed to a view stays
    // valid across theme and language changes. Making the theme their parent ties their lifetime
    // to it.
    for (PrefModel **model : models) {
        *model = new PrefModel(this);
        (*model)->setParent(this);
    }

    // These two start values are written without a signal. User "0" selects the "0" entry of the
    // preference colour tables in updatePrefAuthColors until setCurrentUserPermission names
    // another user.
    m_cur_user = QStringLiteral("0");
    m_cur_perm = 1;
    // From here to the layout mode follow defaults that are in force until a design or a setter
    // replaces them. Nobody can be connected to the new object yet, so they are assigned directly
    // rather than through the setters.
    m_selectorRectHeight = 4;
    m_spacingListView = 20;
    m_spacingLayoutH = 20;
    m_spacingLayoutV = 20;
    m_marginLayout = 10;
    m_fontPixelSizeGeneral = 20;
    m_fontPixelSizeDialog = 25;
    // QColor parses the text form, here equal red, green and blue parts of 128 and full opacity.
    // It counts as equal to QColor(128, 128, 128), so setColorChkBtnText with that value would not
    // emit.
    m_colorChkBtnText = QColor(QStringLiteral("#808080"));
    m_layoutMode = LAYOUT_MODE_FIXED_GRID;

    // Links the user to the navigation bar colours. Within one thread the slot runs inside the
    // emit, and since it is connected first, it runs before the slots that others connect to the
    // same signal later. Those already find the colours of the new user.
    connect(this, &Theme_t::cur_userChanged, this, &Theme_t::updatePrefAuthColors);
    // Has to be done before QML passes an element to getIconNameForElement, since the call would
    // otherwise have no conversion for its argument.
    registerElementArgument();
}

// Needs no deletes for the models: they are children of the theme, and the QObject destructor
// frees its children.
Theme_t::~Theme_t() = default;

// The base version stores nothing and emits nothing. A theme with update documents overrides it;
// updateLanguage calls it last with the new language.
void Theme_t::updateDisclaimerUpdateUrl(const QString &lang)
{
}

// An empty text means that the theme has no such message. Theme overrides this method and the next
// one.
QString Theme_t::getDisclaimerUpdateMessage() const
{
    return QString();
}

QString Theme_t::getDisclaimerExportMessage() const
{
    return QString();
}

// Refills the models so that their titles appear in the new language. The rows hold finished
// texts, not keys, and tr looks a text up at the moment of the call. The translator of the new
// language must therefore be installed before this method runs.
void Theme_t::updateLanguage(const QString &lang)
{
    // The language code is not passed on, because the tables take the language from the installed
    // translator. The code itself matters to the document URL in the next step.
    rebuildModels();
    updateDisclaimerUpdateUrl(lang);
}

// Full change to another design. The four steps build on each other: the design values come first,
// then the preference colours derived from them, then the rows that copy icon paths, and the
// announcement last, when the state is complete.
void Theme_t::setTheme(int theme_id)
{
    // The subclass writes the design here. It must be done before setPrefTheme, because the
    // preference buttons copy colours of the main navigation bar, and an earlier copy would keep
    // those of the previous design.
    applyTheme(theme_id);
    // The same id selects the preference design. A caller that wants another combination can call
    // setPrefTheme on its own afterwards.
    setPrefTheme(theme_id);
    // The icon rows contain complete paths made from m_iconPathWithPrefix. Rows built before a
    // change of that prefix would go on pointing to the old icon set.
    rebuildModels();
    // Fields written directly, as setIconPrefix does, have not been announced so far. The empty
    // list excludes nothing, so bindings are evaluated again even where a value stayed the same.
    notifyAllPropertiesChanged(QStringList());
}

// Changes the preference design and then derives the colours that depend on the user. It does not
// refill the models and does not announce the other properties; setTheme does both after this
// call.
void Theme_t::setPrefTheme(int theme_id)
{
    applyPrefTheme(theme_id);
    // Must follow applyPrefTheme, because the colours are picked out of the design's tables. The
    // user stays the same, so no cur_userChanged would trigger this step by itself.
    updatePrefAuthColors(m_cur_user);
}

// Returns the base name of an element's icon, without folder or prefix. Some types have a fixed
// name, others look up their own setting in a table of the theme. For a prefix of 2, "_ico_dimmer"
// belongs to a picture whose name starts with "2_ico_dimmer" in the icons folder.
QString Theme_t::getIconNameForElement(const ps_object_element_t *element) const
{
    // Covers both a null passed by C++ code and a QObject that the registered converter could not
    // cast.
    if (!element)
        return IconCircle;
    // The type index selects the class to cast to. If the index and the real class disagree, the
    // qobject_cast yields null and the case returns the circle, so no member of a wrong class is
    // read.
    switch (element->getTypeIndex()) {
    case ps_object_element_t::ELEMENT_TYPE_ONOFF:
        if (const auto *e = qobject_cast<const psoe_onoff *>(element))
            return firstTextOf(getElementOffOnTypeIcons(), e->getElement_type());
        return IconCircle;
    // Shares the table of the on/off elements, so a change to that table changes the pictures of
    // both kinds.
    case ps_object_element_t::ELEMENT_TYPE_3STATE:
        if (const auto *e = qobject_cast<const psoe_3state *>(element))
            return firstTextOf(getElementOffOnTypeIcons(), e->getElement_type());
        return IconCircle;
    // This type and the two following ones read the shutter table. They need separate cases
    // because getElement_type is called on three different classes.
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN:
        if (const auto *e = qobject_cast<const psoe_shutter *>(element))
            return firstTextOf(getShutterTypeIcons(), e->getElement_type());
        return IconCircle;
    case ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT:
        if (const auto *e = qobject_cast<const psoe_shutterpercent *>(element))
            return firstTextOf(getShutterTypeIcons(), e->getElement_type());
        return IconCircle;
    case ps_object_element_t::ELEMENT_TYPE_RAFFSTORE:
        if (const auto *e = qobject_cast<const psoe_raffstore *>(element))
            return firstTextOf(getShutterTypeIcons(), e->getElement_type());
        return IconCircle;
    // From here on, several types have one fixed picture that does not depend on the settings of
    // the element, so no cast is needed.
    case ps_object_element_t::ELEMENT_TYPE_DIMMER:
        return QStringLiteral("_ico_dimmer");
    case ps_object_element_t::ELEMENT_TYPE_RGB:
        return QStringLiteral("_ico_rgb");
    // Both thermostat kinds deliberately fall into the same return.
    case ps_object_element_t::ELEMENT_TYPE_THERMOSTAT:
    case ps_object_element_t::ELEMENT_TYPE_THERMO_LOGIC:
        return QStringLiteral("_ico_temperature");
    case ps_object_element_t::ELEMENT_TYPE_MUSIC:
        return QStringLiteral("_ico_music_1");
    // The stored icon id is a row number of the icon table, the same number that fillIconModel
    // writes to entryNumber. Inserting or reordering rows would therefore give existing elements
    // another picture; new icons belong at the end.
    case ps_object_element_t::ELEMENT_TYPE_CUSTOM_SLIDER:
        if (const auto *e = qobject_cast<const psoe_customslider *>(element))
            return iconAt(getCustomSliderIcons(), e->getIconId());
        return IconCircle;
    case ps_object_element_t::ELEMENT_TYPE_SCENARIO:
        return QStringLiteral("_ico_szenario");
    // Works like the custom slider, with the table of the command buttons. Row 0 yields its own
    // name here, although the selection model shows no picture for that row.
    case ps_object_element_t::ELEMENT_TYPE_COMMAND_BUTTON:
        if (const auto *e = qobject_cast<const psoe_cmdbtn *>(element))
            return iconAt(getCommandButtonIcons(), e->getIcon());
        return IconCircle;
    case ps_object_element_t::ELEMENT_TYPE_TUNABLEWHITE:
        return QStringLiteral("_ico_tunablewhite");
    // A newly added element type ends up here and shows the circle until it gets its own case.
    default:
        return IconCircle;
    }
}

// Extracts column 0 of the slider icon table. The result has as many entries as the table has
// rows, so an index means the same row in both.
QStringList Theme_t::getCustomSliderIcons() const
{
    QStringList icons;
    // The loop keeps the returned table alive until it ends, so the row reference stays valid. An
    // empty row contributes an empty name through value(0) instead of being skipped, which would
    // shift the icons behind it.
    for (const QStringList &row : getCustomSliderIconTable())
        icons.append(row.value(0));
    return icons;
}

// Same extraction for the command buttons. The list is built anew per call, so it follows the
// table of the theme without a cache that would have to be reset.
QStringList Theme_t::getCommandButtonIcons() const
{
    QStringList icons;
    for (const QStringList &row : getCommandButtonIconTable())
        icons.append(row.value(0));
    return icons;
}

// Builds the three choices for a one-bit value: no action, off and on, named to suit the subtype.
// Row 0 of the table supplies the "no action" title, and other rows hold the subtype, the off text
// and the on text. With the rows ["", "None"], ["a", "Off", "On"], ["b", "Up", "Down"], subtype
// "b" gives None, Up, Down, and an unknown "x" gives None, Off, On.
PrefModel *Theme_t::getCommandButtonBaosDpt1LocalizedAction(const QString &subtype)
{
    // One model serves every call. A view still showing the result of an earlier call sees its
    // rows replaced, so two subtypes cannot be displayed from it at the same time.
    m_dpt1ActionModel->clear();
    const QList<QStringList> rows = getCommandButtonBaosDpt1Actions();
    // Calling value on the list and on the row gives an empty text when the table is empty or the
    // row too short, where at or operator[] would fail.
    const QString noAction = rows.value(0).value(1);
    QString off;
    QString on;
    bool found = false;
    // The loop goes on after a match, so the last row wins if a subtype occurs twice.
    for (const QStringList &row : rows) {
        if (row.value(0) == subtype) {
            off = row.value(1);
            on = row.value(2);
            found = true;
        }
    }
    // An explicit flag is needed, since a matching row may have empty texts and these could not be
    // told apart from a missing subtype. Row 1 acts as the general off/on pair.
    if (!found) {
        off = rows.value(1).value(1);
        on = rows.value(1).value(2);
    }
    // The two arrays run in parallel: position 0 has an empty tag for "no action", position 1 the
    // tag "0" for off and position 2 the tag "1" for on. They have to be changed together with the
    // bound of the loop below.
    const QString titles[] = {noAction, off, on};
    const QString tags[] = {QString(), QStringLiteral("0"), QStringLiteral("1")};
    for (int i = 0; i < 3; ++i) {
        PrefModelElement *entry = newEntry(m_dpt1ActionModel);
        entry->entryTitle = titles[i];
        entry->entryTag = tags[i];
        m_dpt1ActionModel->append(entry);
    }
    // An object returned from an invokable method to QML can pass into the ownership of the script
    // engine. Marking it as owned by C++ keeps the garbage collector from deleting the model that
    // the theme will refill on the next call.
    QQmlEngine::setObjectOwnership(m_dpt1ActionModel, QQmlEngine::CppOwnership);
    return m_dpt1ActionModel;
}

// Searches the language table for its key column and returns the name next to it. The comparison
// is exact and case-sensitive, so "de" does not find a row "DE".
QString Theme_t::getLocalizedLanguageName(const QString &key) const
{
    for (const QStringList &row : getSupportedLanguages()) {
        if (row.value(0) == key)
            return row.value(1);
    }
    // The dash gives the user something visible for an unknown language, whereas an unknown theme
    // yields an empty text below.
    return QStringLiteral("-");
}

// The theme table stores its ids as decimal text, so the number is converted once before the
// search. Id 3 becomes "3" and would not match a row written as "03".
QString Theme_t::getLocalizedThemeName(int theme_id) const
{
    const QString key = QString::number(theme_id);
    for (const QStringList &row : getThemeNames()) {
        if (row.value(0) == key)
            return row.value(1);
    }
    return QString();
}

// Finds the title colour that goes with a coloured room background. The rows hold the background,
// the title colour and the display name; updateRoomBkgColorsModel offers column 0 as the choice,
// so that text is what comes back here.
QColor Theme_t::getRenderingColoredBkgTitleColor(const QString &bkg_color) const
{
    for (const QStringList &row : getRoomBkgColors()) {
        // Texts are compared, not colours: "#FFFFFF" and "#ffffff" denote the same colour but do
        // not match. The background has to be kept in the spelling of the table.
        if (row.value(0) == bkg_color)
            return QColor(row.value(1));
    }
    // A background that is not in the table uses the general title colour of the design.
    return m_colorRenderingTitle;
}

// Changes the user and the permission as one step and announces both. It does not compare with the
// old values, so naming the same user again also refreshes the colours and emits the signals.
void Theme_t::setCurrentUserPermission(const QString &user_key, int user_permission)
{
    // Both fields are set before the first signal. A slot of cur_userChanged that asks for the
    // permission would otherwise get that of the previous user.
    m_cur_user = user_key;
    m_cur_perm = user_permission;
    // Runs updatePrefAuthColors through the connection made in the constructor, so the navigation
    // bar colours are already changed when cur_permChanged follows.
    emit cur_userChanged(m_cur_user);
    emit cur_permChanged(m_cur_perm);
    // Each call has its own timer; the theme as context drops it with the theme.
    QTimer::singleShot(100, Qt::PreciseTimer, this, [this] { emit cur_permChangedDelayed(); });
}

// The base of the built-in icons as a resource URL that QML can load directly. It has no slash at
// the end, because setIconPrefix appends one to whichever folder it chooses.
QString Theme_t::getInternalIconsDir() const
{
    return QStringLiteral("qrc:/design/icons/%1").arg(Info::getAppIconType());
}

// The stored size describes orientation 0, and another orientation exchanges the two sides. Stored
// as 1280 by 800, the width is 1280 for orientation 0 and 800 for orientation 1. Without
// preferences, orientation 0 is assumed.
int Theme_t::getMainWidth() const
{
    const UserPref *pref = userPref();
    return (!pref || pref->getOrientation() == 0) ? m_storedMainWidth : m_storedMainHeight;
}

// Mirror image of getMainWidth: in the example above it returns 800 and then 1280. The condition
// must stay the same in both methods, or the two could report the same side twice.
int Theme_t::getMainHeight() const
{
    const UserPref *pref = userPref();
    return (!pref || pref->getOrientation() == 0) ? m_storedMainHeight : m_storedMainWidth;
}

// Rules are not looked up through an element type, so their icon name has its own method. Like the
// two names below, it lacks the folder and the prefix.
QString Theme_t::getIconNameForRule() const
{
    return QStringLiteral("_ico_setpoint");
}

// Must stay the same name as in the scenario case of getIconNameForElement, so that a scenario
// looks alike in lists and as an element.
QString Theme_t::getIconNameForScenario() const
{
    return QStringLiteral("_ico_szenario");
}

QString Theme_t::getIconNameForNotification() const
{
    return QStringLiteral("_ico_notification_user");
}

namespace {

// What stands in the developer's icons folder that is neither a file nor a
// folder (a named pipe, a device, a socket): an icon read from it would
// hold the interface. Empty when there is none.
QString notAFileIn(const QString &folder)
{
    const QString local =
        QDir::cleanPath(folder.startsWith(QLatin1String("file:")) ? QUrl(folder).toLocalFile() : folder);
    // The System filter is what brings pipes, sockets and devices into the list; without it QDir
    // would leave them out and the check would find nothing. Hidden entries are included too. The
    // listing covers the folder itself, not its subfolders, and a folder that does not exist gives
    // an empty list.
    const QFileInfoList entries =
        QDir(local).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // QFileInfo follows links, so a link to a pipe is found as well. A link whose target is
        // gone reports that it does not exist and is passed over, because there is nothing that
        // reading could wait for.
        if (entry.exists() && !entry.isFile() && !entry.isDir())
            return entry.filePath();
    }
    return QString();
}

} // namespace

// Chooses the icons folder and builds the two paths that the pictures are loaded from. It writes
// the fields without signals, so bindings follow after notifyAllPropertiesChanged, and the icon
// models have to be refilled because their rows hold copies of the path.
void Theme_t::setIconPrefix(int prefix)
{
    m_iconPrefix = prefix;
    // The built-in folder is the starting point and remains in use unless a developer folder
    // passes the test below.
    QString root = getInternalIconsDir();
    const UserPref *pref = userPref();
    // Without preferences, or with the developer option off, the text is empty and the folder
    // setting is ignored even if it is filled in.
    const QString developer = pref && pref->getDev_enabled() ? pref->getDev_design_icons_root_dir() : QString();
    if (!developer.isEmpty()) {
        // The folder is examined before a path into it is published, because the interface would
        // begin to load from it as soon as it is told.
        const QString notAFile = notAFileIn(developer);
        if (notAFile.isEmpty())
            root = developer;
        else
            qWarning("Icons folder %s not used, %s in it is not a file", qUtf8Printable(developer),
                     qUtf8Printable(notAFile));
    }
    // The separator is added here for both kinds of root, so users of iconPath can append a file
    // name directly.
    m_iconPath = root + QLatin1Char('/');
    // The number is joined without a separator, since it is the beginning of the file name. Prefix
    // 3 gives a path ending in "/3", and adding "_ico_rgb" makes it "/3_ico_rgb".
    m_iconPathWithPrefix = m_iconPath + QString::number(prefix);
}

// Copies the language table into rows with the code as the tag and the name as the title.
// getLocalizedLanguageName reads the same two columns, so a tag taken from this model can be
// turned back into its name there.
void Theme_t::updateSupportedLangModel()
{
    m_supportedLangModel->clear();
    for (const QStringList &row : getSupportedLanguages()) {
        PrefModelElement *entry = newEntry(m_supportedLangModel);
        entry->entryTag = row.value(0);
        entry->entryTitle = row.value(1);
        // Choosing a language carries the lower permission number, like choosing a theme, whereas
        // the models for rooms and elements carry the other one.
        entry->permission = PermissionUserPref;
        m_supportedLangModel->append(entry);
    }
    // Repeated after each refill, so the model stays with the theme no matter through which getter
    // QML obtains it.
    QQmlEngine::setObjectOwnership(m_supportedLangModel, QQmlEngine::CppOwnership);
}

// Offers the room pictures. Column 0 is taken over unchanged, without the icon path and prefix
// that the icon models put in front, so the table has to contain a complete source.
void Theme_t::updateRoomBkgsModel()
{
    m_roomBkgs->clear();
    for (const QStringList &row : getRoomBkgPictures()) {
        PrefModelElement *entry = newEntry(m_roomBkgs);
        entry->entryIconPic = row.value(0);
        entry->entryTitle = row.value(1);
        entry->permission = PermissionAdmin;
        m_roomBkgs->append(entry);
    }
    QQmlEngine::setObjectOwnership(m_roomBkgs, QQmlEngine::CppOwnership);
}

// Offers the room background colours. The title comes from column 2, because column 1 holds the
// matching title colour, which getRenderingColoredBkgTitleColor reads.
void Theme_t::updateRoomBkgColorsModel()
{
    m_roomBkgColors->clear();
    for (const QStringList &row : getRoomBkgColors()) {
        PrefModelElement *entry = newEntry(m_roomBkgColors);
        // For these rows the picture field carries the text of a colour. A view has to know from
        // the model it shows whether this field is a picture or a colour.
        entry->entryIconPic = row.value(0);
        entry->entryTitle = row.value(2);
        entry->permission = PermissionAdmin;
        m_roomBkgColors->append(entry);
    }
    QQmlEngine::setObjectOwnership(m_roomBkgColors, QQmlEngine::CppOwnership);
}

// Takes its rows in the order title, tag and target, the layout that fillDptModel shares between
// sliders and command buttons.
void Theme_t::updateCustomSliderBaosDptSelModel()
{
    fillDptModel(m_customSliderBaosDptSel, getCustomSliderBaosDpts());
}

// Depends on the icon path, so setIconPrefix must have run before. A later prefix change needs
// another call, since the rows do not follow it.
void Theme_t::updateCustomSliderIconModel()
{
    fillIconModel(m_customSliderIconModel, getCustomSliderIconTable());
}

// The row numbers that this model offers are the ones getIconNameForElement later looks up in the
// same table for a command button.
void Theme_t::updateCommandButtonIconModel()
{
    fillIconModel(m_commandButtonIconModel, getCommandButtonIconTable());
}

void Theme_t::updateCommandButtonBaosDptSelModel()
{
    fillDptModel(m_commandButtonBaosDptSel, getCommandButtonBaosDpts());
}

// The numbers in the rows are the keys of the table, the same values that getIconNameForElement
// passes for on/off and three-state elements.
void Theme_t::updateElementOffOnTypeIconModel()
{
    fillTypeIconModel(m_elementOffOnTypeIconModel, getElementOffOnTypeIcons());
}

// One model serves the shutter, percent shutter and raffstore elements, whose icons come from the
// same table.
void Theme_t::updateShutterTypeIconModel()
{
    fillTypeIconModel(m_shutterTypeIconModel, getShutterTypeIcons());
}

// The concrete theme decides which operating mode types a thermostat offers and in which order
// they appear.
void Theme_t::updateThermostatOpmModel()
{
    fillOpmModel(m_thermostatOpmModel, getThermostatOpmTypes());
}

// Here the choice is fixed and not left to the theme: type 2, shown as COM-PRE-ECO-OFF, and type
// 3, shown as COM-STBY-NIGHT-FROST, before translation.
void Theme_t::updateThermoOpmModel()
{
    fillOpmModel(m_thermoOpmModel, {2, 3});
}

// Uses the id as text for the tag. A reader has to convert it to a number before calling setTheme,
// the reverse of what getLocalizedThemeName does.
void Theme_t::updateThemeModel()
{
    m_themeModel->clear();
    for (const QStringList &row : getThemeNames()) {
        PrefModelElement *entry = newEntry(m_themeModel);
        entry->entryTag = row.value(0);
        entry->entryTitle = row.value(1);
        entry->permission = PermissionUserPref;
        m_themeModel->append(entry);
    }
    QQmlEngine::setObjectOwnership(m_themeModel, QQmlEngine::CppOwnership);
}

// Emits the notify signal of the properties with their current values, so that QML evaluates its
// bindings again after fields were written directly. Working from the meta-object means that a
// newly declared property takes part without a change here. Names in the exclude list are left
// out.
void Theme_t::notifyAllPropertiesChanged(const QStringList &exclude)
{
    // metaObject is virtual and therefore describes the real class of the object, which is how
    // properties declared by a subclass are found from this base method.
    const QMetaObject *own = metaObject();
    // Two levels are visited: this class and the most derived one. The second entry is null for an
    // object of this very class, which prevents announcing its properties twice. The properties of
    // a class between the two would not be visited.
    const QMetaObject *metas[] = {&Theme_t::staticMetaObject, own != &Theme_t::staticMetaObject ? own : nullptr};
    for (const QMetaObject *meta : metas) {
        if (!meta)
            continue;
        // propertyOffset is the first index that belongs to the class itself, while propertyCount
        // includes the inherited ones. Starting at the offset leaves out objectName of QObject and
        // keeps the two passes from overlapping.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Reads through the getter, so values that are computed, such as a width depending on
            // the orientation, are sent as they are now. The variant must live until the signal
            // has been emitted, because the argument below points into it.
            QVariant value = property.read(this);
            // Without a valid value there is nothing to point to, and without a notify signal
            // there is nothing to emit; constant properties end here.
            if (!value.isValid() || !property.hasNotifySignal())
                continue;
            // The list holds property names, for example "iconPath", not the names of signals such
            // as "iconPathChanged".
            if (exclude.contains(QLatin1String(property.name())))
                continue;
            const QMetaMethod signal = property.notifySignal();
            // This is the argument layout that the generated meta-call code expects: slot 0 for a
            // return value, which a signal lacks, and slot 1 for the address of the first
            // argument. The address is passed on untyped, so the parameter of a notify signal must
            // have exactly the type of its property. Signals without parameters get null.
            void *argv[] = {nullptr, signal.parameterCount() > 0 ? value.data() : nullptr};
            // methodIndex counts from the top of the class hierarchy, which is what metacall
            // expects. Calling the method of a signal emits it, so directly connected slots run
            // before the loop goes on.
            QMetaObject::metacall(this, QMetaObject::InvokeMetaMethod, signal.methodIndex(), argv);
        }
    }
}

// Derives the look of the preference navigation bar from the current user. It reads m_cur_user
// itself, so the user must be stored before the signal that leads here. The button colours are
// copies: a later change to the main navigation bar reaches them with the next call.
void Theme_t::updatePrefAuthColors(const QString &value)
{
    // Reduces the user to one of three table keys. "0" and "99" have entries of their own and
    // another user, for instance "7", takes the entry "*". A preference design should fill all
    // three keys in each of the three tables.
    const QString key = (m_cur_user == QLatin1String("99") || m_cur_user == QLatin1String("0"))
        ? m_cur_user : QStringLiteral("*");
    // A missing key yields a default value rather than an error, and for the width an explicit 0,
    // so an incomplete design shows in the colours and does not stop the program.
    m_colorPrefNavBarBkg = userPrefNavBarBkgColors.value(key);
    m_colorPrefNavBarDelimiter = userPrefNavBarDelimiterColors.value(key);
    m_widthPrefNavBarDelimiter = userPrefNavBarDelimiterWidths.value(key, 0);
    // Background and pressed state are the same for every user and come from the main navigation
    // bar. The border and the icon are what tells the users apart below.
    m_colorNavBarBtnPrefBkg = m_colorNavBarBtnBkg;
    m_colorNavBarBtnPrefBkgPressed = m_colorNavBarBtnBkgPressed;
    m_colorNavBarBtnPrefBorderPressed = m_colorNavBarBtnBorderPressed;
    // For users other than "0", border and icon take the colour of the delimiter line, so the
    // buttons match it. The delimiter colour must already have been read above, or they would get
    // that of the previous user.
    if (key != QLatin1String("0")) {
        m_colorNavBarBtnPrefBorder = m_colorPrefNavBarDelimiter;
        m_colorNavBarBtnPrefIcon = m_colorPrefNavBarDelimiter;
    } else {
        // User "0" keeps the normal border and icon colours, and the preference buttons look like
        // the main ones. Setting them again is necessary, because the previous user may have left
        // the delimiter colour here.
        m_colorNavBarBtnPrefBorder = m_colorNavBarBtnBorder;
        m_colorNavBarBtnPrefIcon = m_colorNavBarBtnIcon;
    }
    // The signals start after the last field is stored, so a slot that reads several of these
    // colours finds a matching set. They are emitted without a comparison, because the fields were
    // written directly and not through assign.
    emit colorNavBarBtnPrefIconChanged(m_colorNavBarBtnPrefIcon);
    emit colorPrefNavBarBkgChanged(m_colorPrefNavBarBkg);
    emit colorPrefNavBarDelimiterChanged(m_colorPrefNavBarDelimiter);
    emit widthPrefNavBarDelimiterChanged(m_widthPrefNavBarDelimiter);
    emit colorNavBarBtnPrefBkgChanged(m_colorNavBarBtnPrefBkg);
    emit colorNavBarBtnPrefBorderChanged(m_colorNavBarBtnPrefBorder);
    emit colorNavBarBtnPrefBkgPressedChanged(m_colorNavBarBtnPrefBkgPressed);
    emit colorNavBarBtnPrefBorderPressedChanged(m_colorNavBarBtnPrefBorderPressed);
}

// Gives the display name of an operating mode type in the language installed at the time of the
// call. Each text is a literal inside tr, because the translation tools collect the texts from the
// source. The second argument is part of the lookup, so changing it or the text loses the existing
// translation.
QString Theme_t::localizedOpmType(int type)
{
    switch (type) {
    case 0:
        return tr("None", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type none");
    case 1:
        return tr("AUTO-COM-PRE-ECO-OFF", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 1");
    case 2:
        return tr("COM-PRE-ECO-OFF", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 2");
    case 3:
        return tr("COM-STBY-NIGHT-FROST", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 3");
    case 4:
        return tr("ON-OFF", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 4");
    // The type numbers are not consecutive, so the names cannot be kept in a list indexed by the
    // type.
    case 100:
        return tr("COM-STBY-NIGHT-FROST ANALOGUE RTH", "Preferences::ElementsList::Element::Parameter::Menu::Entry::Selection - Operating mode type 100");
    default:
        // fillOpmModel does not filter the types, so an unknown number still becomes a row, with
        // its number and without a title. A type that a theme adds needs a case here.
        return QString();
    }
}

// Refills the models that depend on the theme, its icon path or the language. Each step works on
// its own model, so their order among each other does not matter. The model of the one-bit actions
// is missing because it needs a subtype and is filled when it is requested.
void Theme_t::rebuildModels()
{
    updateSupportedLangModel();
    updateRoomBkgsModel();
    updateRoomBkgColorsModel();
    updateCustomSliderBaosDptSelModel();
    updateCustomSliderIconModel();
    updateCommandButtonIconModel();
    updateCommandButtonBaosDptSelModel();
    updateElementOffOnTypeIconModel();
    updateShutterTypeIconModel();
    updateThermostatOpmModel();
    updateThermoOpmModel();
    updateThemeModel();
}

// Rows [icon base name, title]; the first row shows no picture.
void Theme_t::fillIconModel(PrefModel *model, const QList<QStringList> &rows)
{
    model->clear();
    // Counts with an index because the position is itself a value of the row.
    for (int i = 0; i < rows.size(); ++i) {
        PrefModelElement *entry = newEntry(model);
        // Row 0 gets no picture although the table may name one, which makes it the "no icon"
        // choice. For the others the complete path is put together now: a prefix path ending in
        // "/2" and "_ico_a" give "/2_ico_a".
        entry->entryIconPic = i == 0 ? QString() : m_iconPathWithPrefix + rows.at(i).value(0);
        entry->entryTitle = rows.at(i).value(1);
        entry->entryEnableIcon = true;
        // The number that iconAt later expects as an index. It counts row 0 too, so the first row
        // with a picture has number 1.
        entry->entryNumber = i;
        entry->permission = PermissionAdmin;
        model->append(entry);
    }
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

// Fills a model from a table of type numbers. QMap iterates in ascending key order, so the keys 5,
// 1 and 3 appear as 1, 3, 5 whatever the order of insertion; a theme that wants another display
// order cannot get it through the table.
void Theme_t::fillTypeIconModel(PrefModel *model, const QMap<int, QStringList> &types)
{
    model->clear();
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        PrefModelElement *entry = newEntry(model);
        // Element 0 of the list is the same name that firstTextOf returns, so the picture in the
        // selection is the one that the element shows later. In contrast to fillIconModel, the
        // first row has a picture too.
        entry->entryIconPic = m_iconPathWithPrefix + it->value(0);
        entry->entryTitle = it->value(1);
        // Set for the type rows alone; rows from the other fill methods keep the default of
        // PrefModelElement.
        entry->entryIconFillMode = 1;
        entry->entryEnableIcon = true;
        // The key, not the position, identifies the choice. With the keys 1, 3 and 5 the second
        // row has the number 3.
        entry->entryNumber = it.key();
        entry->permission = PermissionAdmin;
        model->append(entry);
    }
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

// Makes one row per type in the given order, including duplicates. The number identifies the
// choice, and the title is a translated copy, which is why a language change has to come through
// here again.
void Theme_t::fillOpmModel(PrefModel *model, const QList<int> &types)
{
    model->clear();
    for (int type : types) {
        PrefModelElement *entry = newEntry(model);
        entry->entryTitle = localizedOpmType(type);
        entry->entryNumber = type;
        entry->permission = PermissionAdmin;
        model->append(entry);
    }
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

// Rows have the columns title, tag and target. A row with fewer columns is accepted and leaves the
// remaining fields as empty texts.
void Theme_t::fillDptModel(PrefModel *model, const QList<QStringList> &rows)
{
    model->clear();
    for (const QStringList &row : rows) {
        PrefModelElement *entry = newEntry(model);
        entry->entryTitle = row.value(0);
        entry->entryTag = row.value(1);
        entry->entryTarget = row.value(2);
        entry->permission = PermissionAdmin;
        model->append(entry);
    }
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
}

// Creates a row as a child of its model, so it is freed with the model at the latest. The caller
// fills the fields first and appends the row afterwards, so the model does not announce a row that
// is still empty.
PrefModelElement *Theme_t::newEntry(PrefModel *model) const
{
    auto *entry = new PrefModelElement(model);
    // Rows reach QML through the model, and the explicit ownership keeps the script engine from
    // collecting them while the model still refers to them.
    QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
    return entry;
}

// Hands out the object itself, not a copy; the caller must not delete it.
Palette *Theme_t::getPalette() const
{
    return m_palette;
}

// Reports the id stored through setThemeId. setTheme does not write this field itself, so keeping
// it up to date is left to the design or the caller.
int Theme_t::getThemeId() const
{
    return m_themeId;
}

// The number without a path. Two methods write it: setIconPrefix, which also rebuilds the paths,
// and writeIconPrefix, which changes the number alone.
int Theme_t::getIconPrefix() const
{
    return m_iconPrefix;
}

int Theme_t::getPageColumns() const
{
    return m_pageColumns;
}

int Theme_t::getSwitchOrientationThreshold() const
{
    return m_switchOrientationThreshold;
}

int Theme_t::getOrientationMode() const
{
    return m_orientationMode;
}

// Starts as LAYOUT_MODE_FIXED_GRID from the constructor, so the layout has a defined mode before a
// design is applied.
int Theme_t::getLayoutMode() const
{
    return m_layoutMode;
}

int Theme_t::getPortraitMinWidth() const
{
    return m_portraitMinWidth;
}

int Theme_t::getOffsetMainTop() const
{
    return m_offsetMainTop;
}

int Theme_t::getOffsetMainBottom() const
{
    return m_offsetMainBottom;
}

// The list spacing and the two layout spacings start at 20 each and the layout margin at 10; they
// are separate values and changing one leaves the others alone.
int Theme_t::getSpacingListView() const
{
    return m_spacingListView;
}

int Theme_t::getSpacingLayoutH() const
{
    return m_spacingLayoutH;
}

int Theme_t::getSpacingLayoutV() const
{
    return m_spacingLayoutV;
}

int Theme_t::getMarginLayout() const
{
    return m_marginLayout;
}

int Theme_t::getFontPixelSizeGeneral() const
{
    return m_fontPixelSizeGeneral;
}

int Theme_t::getFontPixelSizeDialog() const
{
    return m_fontPixelSizeDialog;
}

// Ends with a slash once setIconPrefix has run, so a file name can be appended directly. Before
// that call it has no usable value.
QString Theme_t::getIconPath() const
{
    return m_iconPath;
}

// Ends with the prefix number, not with a slash. It is meant to be followed by a base name such as
// those from getIconNameForElement.
QString Theme_t::getIconPathWithPrefix() const
{
    return m_iconPathWithPrefix;
}

// Sizes and margins of this group are doubles, unlike the integer spacings above, so fractions of
// a pixel are kept.
double Theme_t::getBtnSize() const
{
    return m_btnSize;
}

double Theme_t::getPageLeftRightMargins() const
{
    return m_pageLeftRightMargins;
}

double Theme_t::getPageTopBottomMargins() const
{
    return m_pageTopBottomMargins;
}

QFont Theme_t::getFontRegular() const
{
    return m_fontRegular;
}

QFont Theme_t::getFontRegularBig() const
{
    return m_fontRegularBig;
}

// Returned by value; changing the returned list has no effect on the theme.
QStringList Theme_t::getNativeFonts() const
{
    return m_nativeFonts;
}

QColor Theme_t::getColorMainBkg() const
{
    return m_colorMainBkg;
}

QColor Theme_t::getColorLoadingScreenCircle() const
{
    return m_colorLoadingScreenCircle;
}

QColor Theme_t::getColorLoadingScreenDots() const
{
    return m_colorLoadingScreenDots;
}

QColor Theme_t::getColorChkBtnText() const
{
    return m_colorChkBtnText;
}

QColor Theme_t::getColorDragAndDropBorder() const
{
    return m_colorDragAndDropBorder;
}

// "0" until setCurrentUserPermission names another user. There is no plain setter, because the
// user, the permission and the derived colours have to change together.
QString Theme_t::getCur_user() const
{
    return m_cur_user;
}

// Belongs to the user returned above and is stored in the same step. A slot of cur_userChanged
// already reads the new number here.
int Theme_t::getCur_perm() const
{
    return m_cur_perm;
}

QString Theme_t::getMainHeaderTitle() const
{
    return m_mainHeaderTitle;
}

QString Theme_t::getStrokeStyleMainHeader() const
{
    return m_strokeStyleMainHeader;
}

QString Theme_t::getFillStyleMainHeader() const
{
    return m_fillStyleMainHeader;
}

QColor Theme_t::getColorHeaderText() const
{
    return m_colorHeaderText;
}

QColor Theme_t::getColorMainHeaderIcon() const
{
    return m_colorMainHeaderIcon;
}

QColor Theme_t::getColorMainHeaderLogo() const
{
    return m_colorMainHeaderLogo;
}

// The five colours for background, border, both pressed states and the icon are also the source of
// the preference buttons; updatePrefAuthColors copies them into fields of their own.
QColor Theme_t::getColorNavBarBtnBkg() const
{
    return m_colorNavBarBtnBkg;
}

QColor Theme_t::getColorNavBarBtnBorder() const
{
    return m_colorNavBarBtnBorder;
}

QColor Theme_t::getColorNavBarBtnBkgPressed() const
{
    return m_colorNavBarBtnBkgPressed;
}

QColor Theme_t::getColorNavBarBtnBorderPressed() const
{
    return m_colorNavBarBtnBorderPressed;
}

QColor Theme_t::getColorNavBarBtnIcon() const
{
    return m_colorNavBarBtnIcon;
}

QColor Theme_t::getColorNavBarBtnIconPressed() const
{
    return m_colorNavBarBtnIconPressed;
}

// A derived value: the delimiter colour for users other than "0", and the icon colour of the main
// navigation bar for user "0".
QColor Theme_t::getColorNavBarBtnPrefIcon() const
{
    return m_colorNavBarBtnPrefIcon;
}

QColor Theme_t::getColorNavBarBtnPrefBkg() const
{
    return m_colorNavBarBtnPrefBkg;
}

// Follows the same rule as the icon above, with the border colour of the main navigation bar in
// the case of user "0".
QColor Theme_t::getColorNavBarBtnPrefBorder() const
{
    return m_colorNavBarBtnPrefBorder;
}

// A copy of the pressed background of the main navigation bar, as it was when updatePrefAuthColors
// last ran.
QColor Theme_t::getColorNavBarBtnPrefBkgPressed() const
{
    return m_colorNavBarBtnPrefBkgPressed;
}

QColor Theme_t::getColorNavBarBtnPrefBorderPressed() const
{
    return m_colorNavBarBtnPrefBorderPressed;
}

double Theme_t::getOpacityMainHeaderIcon() const
{
    return m_opacityMainHeaderIcon;
}

double Theme_t::getOpacityMainHeaderLogo() const
{
    return m_opacityMainHeaderLogo;
}

double Theme_t::getOpacityNavBarBtnIcon() const
{
    return m_opacityNavBarBtnIcon;
}

int Theme_t::getSizeNavBarBtnBorder() const
{
    return m_sizeNavBarBtnBorder;
}

bool Theme_t::getDisableNavBarButtons() const
{
    return m_disableNavBarButtons;
}

QColor Theme_t::getColorListEntryBkg() const
{
    return m_colorListEntryBkg;
}

QColor Theme_t::getColorListEntryBorder() const
{
    return m_colorListEntryBorder;
}

QColor Theme_t::getColorListEntryText() const
{
    return m_colorListEntryText;
}

QColor Theme_t::getColorListEntryIcon() const
{
    return m_colorListEntryIcon;
}

QColor Theme_t::getColorListEntryLabel() const
{
    return m_colorListEntryLabel;
}

QColor Theme_t::getColorListEntryHighlightedBkg() const
{
    return m_colorListEntryHighlightedBkg;
}

QColor Theme_t::getColorListEntryHighlightedText() const
{
    return m_colorListEntryHighlightedText;
}

QColor Theme_t::getColorListBtnDelBkg() const
{
    return m_colorListBtnDelBkg;
}

QColor Theme_t::getColorListBtnDelBorder() const
{
    return m_colorListBtnDelBorder;
}

QColor Theme_t::getColorListBtnDelSymbol() const
{
    return m_colorListBtnDelSymbol;
}

QColor Theme_t::getColorToolBtnAddBkg() const
{
    return m_colorToolBtnAddBkg;
}

QColor Theme_t::getColorToolBtnAddBorder() const
{
    return m_colorToolBtnAddBorder;
}

QColor Theme_t::getColorToolBtnAddSymbol() const
{
    return m_colorToolBtnAddSymbol;
}

QColor Theme_t::getColorAddBtnBkg() const
{
    return m_colorAddBtnBkg;
}

QColor Theme_t::getColorAddBtnBorder() const
{
    return m_colorAddBtnBorder;
}

QColor Theme_t::getColorAddBtnIcon() const
{
    return m_colorAddBtnIcon;
}

int Theme_t::getSizeListEntryBorder() const
{
    return m_sizeListEntryBorder;
}

int Theme_t::getSizeListBtnDelBorder() const
{
    return m_sizeListBtnDelBorder;
}

int Theme_t::getSizeToolBtnAddBorder() const
{
    return m_sizeToolBtnAddBorder;
}

int Theme_t::getSizeAddBtnBorder() const
{
    return m_sizeAddBtnBorder;
}

// Also the answer of getRenderingColoredBkgTitleColor for a background that its table does not
// contain.
QColor Theme_t::getColorRenderingTitle() const
{
    return m_colorRenderingTitle;
}

QColor Theme_t::getColorRenderingTitleUnderline() const
{
    return m_colorRenderingTitleUnderline;
}

QColor Theme_t::getColorRenderingBkg() const
{
    return m_colorRenderingBkg;
}

QColor Theme_t::getColorRenderingGenericValueText() const
{
    return m_colorRenderingGenericValueText;
}

QColor Theme_t::getColorRenderingSelectionRect() const
{
    return m_colorRenderingSelectionRect;
}

QColor Theme_t::getColorRenderingLockedBkg() const
{
    return m_colorRenderingLockedBkg;
}

QColor Theme_t::getColorRenderingLockedIcon() const
{
    return m_colorRenderingLockedIcon;
}

QColor Theme_t::getColorRenderingIcon() const
{
    return m_colorRenderingIcon;
}

QColor Theme_t::getColorRenderingIconOff() const
{
    return m_colorRenderingIconOff;
}

QColor Theme_t::getColorRenderingIconOn() const
{
    return m_colorRenderingIconOn;
}

QColor Theme_t::getColorRenderingIconButtonBkg() const
{
    return m_colorRenderingIconButtonBkg;
}

QColor Theme_t::getColorRenderingDetailHeaderIcon() const
{
    return m_colorRenderingDetailHeaderIcon;
}

QColor Theme_t::getColorPluginPresSimIconRec() const
{
    return m_colorPluginPresSimIconRec;
}

QColor Theme_t::getColorPluginPresSimIconPlay() const
{
    return m_colorPluginPresSimIconPlay;
}

int Theme_t::getRenderingMaxHeight() const
{
    return m_renderingMaxHeight;
}

int Theme_t::getRenderingMinHeight() const
{
    return m_renderingMinHeight;
}

int Theme_t::getRenderingPrefHeight() const
{
    return m_renderingPrefHeight;
}

int Theme_t::getRenderingMaxWidth() const
{
    return m_renderingMaxWidth;
}

int Theme_t::getRenderingMinWidth() const
{
    return m_renderingMinWidth;
}

// Starts at 4 from the constructor.
int Theme_t::getSelectorRectHeight() const
{
    return m_selectorRectHeight;
}

double Theme_t::getRenderingMargins() const
{
    return m_renderingMargins;
}

double Theme_t::getRenderingcontentHeightFactor() const
{
    return m_renderingcontentHeightFactor;
}

double Theme_t::getRenderingDetailcontentHeightFactor() const
{
    return m_renderingDetailcontentHeightFactor;
}

double Theme_t::getMarginsRoomImage() const
{
    return m_marginsRoomImage;
}

bool Theme_t::getFontBoldIconStatusLabel() const
{
    return m_fontBoldIconStatusLabel;
}

QColor Theme_t::getColorRtSimpleSwitchChecked() const
{
    return m_colorRtSimpleSwitchChecked;
}

QColor Theme_t::getColorRtSimpleSwitchUnchecked() const
{
    return m_colorRtSimpleSwitchUnchecked;
}

QColor Theme_t::getColorRtSimpleSwitchCheckedBorder() const
{
    return m_colorRtSimpleSwitchCheckedBorder;
}

QColor Theme_t::getColorRtSimpleSwitchUncheckedBorder() const
{
    return m_colorRtSimpleSwitchUncheckedBorder;
}

QColor Theme_t::getColorRtSimpleSwitchIndicator() const
{
    return m_colorRtSimpleSwitchIndicator;
}

QColor Theme_t::getColorRtSimpleSwitchIndicatorBorder() const
{
    return m_colorRtSimpleSwitchIndicatorBorder;
}

QColor Theme_t::getColorControlSwitchBtnBorder() const
{
    return m_colorControlSwitchBtnBorder;
}

QColor Theme_t::getColorControlSwitchBtnBkg() const
{
    return m_colorControlSwitchBtnBkg;
}

QColor Theme_t::getColorSliderGenericLabel() const
{
    return m_colorSliderGenericLabel;
}

QColor Theme_t::getColorSliderBkg() const
{
    return m_colorSliderBkg;
}

QColor Theme_t::getColorSliderBtn() const
{
    return m_colorSliderBtn;
}

QColor Theme_t::getColorSliderTick() const
{
    return m_colorSliderTick;
}

int Theme_t::getSizeRtSimpleSwitchBorder() const
{
    return m_sizeRtSimpleSwitchBorder;
}

int Theme_t::getSizeRtSimpleSwitchIndicatorBorder() const
{
    return m_sizeRtSimpleSwitchIndicatorBorder;
}

// Returned as text and not as a QColor, so the consumer gets the spelling that the design has set.
QString Theme_t::getColorRgbSliderColorBottom() const
{
    return m_colorRgbSliderColorBottom;
}

double Theme_t::getColorRgbSliderColorAlpha() const
{
    return m_colorRgbSliderColorAlpha;
}

// A list of texts whose order matters to the gradient; it is passed on as the design has set it.
QStringList Theme_t::getGradientThermostatHotCold() const
{
    return m_gradientThermostatHotCold;
}

QColor Theme_t::getColorContextMenuBtnBkg() const
{
    return m_colorContextMenuBtnBkg;
}

QColor Theme_t::getColorContextMenuBtnIcon() const
{
    return m_colorContextMenuBtnIcon;
}

QColor Theme_t::getColorContextMenuBtnBorder() const
{
    return m_colorContextMenuBtnBorder;
}

QColor Theme_t::getColorContextMenuBtnBkgPressed() const
{
    return m_colorContextMenuBtnBkgPressed;
}

QColor Theme_t::getColorContextMenuBtnBorderPressed() const
{
    return m_colorContextMenuBtnBorderPressed;
}

QColor Theme_t::getColorContextMenuBtnIconPressed() const
{
    return m_colorContextMenuBtnIconPressed;
}

QColor Theme_t::getColorContextMenuBkg() const
{
    return m_colorContextMenuBkg;
}

QColor Theme_t::getColorContextMenuBorder() const
{
    return m_colorContextMenuBorder;
}

int Theme_t::getSizeContextMenuBtnBorder() const
{
    return m_sizeContextMenuBtnBorder;
}

int Theme_t::getSizeContextMenuBorder() const
{
    return m_sizeContextMenuBorder;
}

QColor Theme_t::getColorNotificationCentralBkg() const
{
    return m_colorNotificationCentralBkg;
}

QColor Theme_t::getColorNotificationCentralBorder() const
{
    return m_colorNotificationCentralBorder;
}

QColor Theme_t::getColorNotificationCentralIcon() const
{
    return m_colorNotificationCentralIcon;
}

QColor Theme_t::getColorNotificationCentralIconUnread() const
{
    return m_colorNotificationCentralIconUnread;
}

QColor Theme_t::getColorNotificationCentralText() const
{
    return m_colorNotificationCentralText;
}

QColor Theme_t::getColorNotificationCentralIconBackgroundUnread() const
{
    return m_colorNotificationCentralIconBackgroundUnread;
}

QColor Theme_t::getColorNotificationCentralIconBorderUnread() const
{
    return m_colorNotificationCentralIconBorderUnread;
}

QColor Theme_t::getColorNotificationCentralTextUnread() const
{
    return m_colorNotificationCentralTextUnread;
}

QColor Theme_t::getColorNotificationCentralFilterBtnText() const
{
    return m_colorNotificationCentralFilterBtnText;
}

QColor Theme_t::getColorNotificationCentralFilterBtnBkg() const
{
    return m_colorNotificationCentralFilterBtnBkg;
}

QColor Theme_t::getColorNotificationCentralFilterBtnIcon() const
{
    return m_colorNotificationCentralFilterBtnIcon;
}

QColor Theme_t::getColorNotificationCentralFilterBtnBorder() const
{
    return m_colorNotificationCentralFilterBtnBorder;
}

QColor Theme_t::getColorNotificationCentralFilterBtnTextChecked() const
{
    return m_colorNotificationCentralFilterBtnTextChecked;
}

QColor Theme_t::getColorNotificationCentralFilterBtnBkgChecked() const
{
    return m_colorNotificationCentralFilterBtnBkgChecked;
}

QColor Theme_t::getColorNotificationCentralFilterBtnIconChecked() const
{
    return m_colorNotificationCentralFilterBtnIconChecked;
}

QColor Theme_t::getColorNotificationCentralFilterBtnBorderChecked() const
{
    return m_colorNotificationCentralFilterBtnBorderChecked;
}

int Theme_t::getSizeNotificationCentralFilterBtnBorder() const
{
    return m_sizeNotificationCentralFilterBtnBorder;
}

int Theme_t::getSizeNotificationCentralFilterBtnBorderChecked() const
{
    return m_sizeNotificationCentralFilterBtnBorderChecked;
}

bool Theme_t::getDisclaimerUpdateEnable() const
{
    return m_disclaimerUpdateEnable;
}

// Stays as it was last set; in this class updateDisclaimerUpdateUrl does not touch it, so a value
// comes from an override or the setter.
QString Theme_t::getDisclaimerUpdateUrl() const
{
    return m_disclaimerUpdateUrl;
}

int Theme_t::getPrefWindowMinWidth() const
{
    return m_prefWindowMinWidth;
}

int Theme_t::getWidthPrefMenuBorder() const
{
    return m_widthPrefMenuBorder;
}

int Theme_t::getSizePrefTableCellTitle() const
{
    return m_sizePrefTableCellTitle;
}

int Theme_t::getSizePrefTableCellSubtitle() const
{
    return m_sizePrefTableCellSubtitle;
}

int Theme_t::getHeightPrefTableCell() const
{
    return m_heightPrefTableCell;
}

int Theme_t::getWidthPrefTableCellBorder() const
{
    return m_widthPrefTableCellBorder;
}

int Theme_t::getHeightPrefTablePlaceholder() const
{
    return m_heightPrefTablePlaceholder;
}

int Theme_t::getWidthPrefTableCellDeleteBorder() const
{
    return m_widthPrefTableCellDeleteBorder;
}

int Theme_t::getWidthPrefTableCellEditBorder() const
{
    return m_widthPrefTableCellEditBorder;
}

int Theme_t::getWidthPrefDelimiter() const
{
    return m_widthPrefDelimiter;
}

int Theme_t::getHeightPrefTableSector() const
{
    return m_heightPrefTableSector;
}

int Theme_t::getSizePrefTableSectorTitle() const
{
    return m_sizePrefTableSectorTitle;
}

int Theme_t::getSizePrefInputfieldText() const
{
    return m_sizePrefInputfieldText;
}

int Theme_t::getHeightPrefToolBtn() const
{
    return m_heightPrefToolBtn;
}

bool Theme_t::getPrefFullScreen() const
{
    return m_prefFullScreen;
}

bool Theme_t::getPrefFollowMe() const
{
    return m_prefFollowMe;
}

QColor Theme_t::getColorPrefMainBkg() const
{
    return m_colorPrefMainBkg;
}

QColor Theme_t::getColorPrefMenuBorder() const
{
    return m_colorPrefMenuBorder;
}

QColor Theme_t::getColorPrefTableCellBkg() const
{
    return m_colorPrefTableCellBkg;
}

QColor Theme_t::getColorPrefTableCellBorder() const
{
    return m_colorPrefTableCellBorder;
}

QColor Theme_t::getColorPrefTableCellTitle() const
{
    return m_colorPrefTableCellTitle;
}

QColor Theme_t::getColorPrefTableCellDeleteBkg() const
{
    return m_colorPrefTableCellDeleteBkg;
}

QColor Theme_t::getColorPrefTableCellDeleteBorder() const
{
    return m_colorPrefTableCellDeleteBorder;
}

QColor Theme_t::getColorPrefTableCellDeleteText() const
{
    return m_colorPrefTableCellDeleteText;
}

QColor Theme_t::getColorPrefTableCellEditBkg() const
{
    return m_colorPrefTableCellEditBkg;
}

QColor Theme_t::getColorPrefTableCellEditBorder() const
{
    return m_colorPrefTableCellEditBorder;
}

QColor Theme_t::getColorPrefTableCellEditText() const
{
    return m_colorPrefTableCellEditText;
}

QColor Theme_t::getColorPrefDelimiter() const
{
    return m_colorPrefDelimiter;
}

QColor Theme_t::getColorPrefSwitchBorder() const
{
    return m_colorPrefSwitchBorder;
}

QColor Theme_t::getColorPrefSwitchGrooveFillOn() const
{
    return m_colorPrefSwitchGrooveFillOn;
}

QColor Theme_t::getColorPrefSwitchGrooveFillOff() const
{
    return m_colorPrefSwitchGrooveFillOff;
}

QColor Theme_t::getColorPrefSwitchGrooveBorder() const
{
    return m_colorPrefSwitchGrooveBorder;
}

QColor Theme_t::getColorPrefSwitchHandle() const
{
    return m_colorPrefSwitchHandle;
}

QColor Theme_t::getColorPrefTableSectorTitle() const
{
    return m_colorPrefTableSectorTitle;
}

QColor Theme_t::getColorPrefTableSectorBkg() const
{
    return m_colorPrefTableSectorBkg;
}

QColor Theme_t::getColorPrefInputfieldTitle() const
{
    return m_colorPrefInputfieldTitle;
}

QColor Theme_t::getColorPrefToolBtnAdd() const
{
    return m_colorPrefToolBtnAdd;
}

QColor Theme_t::getColorPrefToolBtnAddIcon() const
{
    return m_colorPrefToolBtnAddIcon;
}

QColor Theme_t::getColorPrefToolBtnAddBorder() const
{
    return m_colorPrefToolBtnAddBorder;
}

QColor Theme_t::getColorPrefUserPermTagBkgGranted() const
{
    return m_colorPrefUserPermTagBkgGranted;
}

QColor Theme_t::getColorPrefUserPermTagBkgDenied() const
{
    return m_colorPrefUserPermTagBkgDenied;
}

QColor Theme_t::getColorPrefUserPermTagLabel() const
{
    return m_colorPrefUserPermTagLabel;
}

QFont Theme_t::getFontPrefTableCellTitle() const
{
    return m_fontPrefTableCellTitle;
}

QFont Theme_t::getFontPrefTableCellSubtitle() const
{
    return m_fontPrefTableCellSubtitle;
}

QFont Theme_t::getFontPrefTableSectorTitle() const
{
    return m_fontPrefTableSectorTitle;
}

QString Theme_t::getSourcePrefTableCellNext() const
{
    return m_sourcePrefTableCellNext;
}

QString Theme_t::getSourcePrefTableCellCheck() const
{
    return m_sourcePrefTableCellCheck;
}

QString Theme_t::getSourcePrefTableCellHighlightedNext() const
{
    return m_sourcePrefTableCellHighlightedNext;
}

QString Theme_t::getSourcePrefTableCellHighlightedCheck() const
{
    return m_sourcePrefTableCellHighlightedCheck;
}

QString Theme_t::getSourcePrefSearchBoxIcon() const
{
    return m_sourcePrefSearchBoxIcon;
}

int Theme_t::getHeightPrefNavBar() const
{
    return m_heightPrefNavBar;
}

// Taken from the width table of the preference design for the current user, and 0 when the table
// has no entry for that user's key.
int Theme_t::getWidthPrefNavBarDelimiter() const
{
    return m_widthPrefNavBarDelimiter;
}

// Beside the line itself, this colour also gives border and icon of the preference buttons for
// users other than "0".
QColor Theme_t::getColorPrefNavBarDelimiter() const
{
    return m_colorPrefNavBarDelimiter;
}

QColor Theme_t::getColorPrefNavBarBkg() const
{
    return m_colorPrefNavBarBkg;
}

QColor Theme_t::getColorPrefNavBarTitle() const
{
    return m_colorPrefNavBarTitle;
}

QString Theme_t::getStringPrefNavBarTitle() const
{
    return m_stringPrefNavBarTitle;
}

QString Theme_t::getSourcePrefNavBarBack() const
{
    return m_sourcePrefNavBarBack;
}

QString Theme_t::getSourcePrefNavBarSave() const
{
    return m_sourcePrefNavBarSave;
}

QString Theme_t::getSourcePrefNavBarCancel() const
{
    return m_sourcePrefNavBarCancel;
}

QString Theme_t::getSourcePrefNavBarRefresh() const
{
    return m_sourcePrefNavBarRefresh;
}

QFont Theme_t::getFontPrefNavBarTitle() const
{
    return m_fontPrefNavBarTitle;
}

QColor Theme_t::getColorDlgBkg() const
{
    return m_colorDlgBkg;
}

QColor Theme_t::getColorDlgText() const
{
    return m_colorDlgText;
}

QColor Theme_t::getColorDlgBtn() const
{
    return m_colorDlgBtn;
}

QFont Theme_t::getFontDlg() const
{
    return m_fontDlg;
}

int Theme_t::getHeightDlgBtn() const
{
    return m_heightDlgBtn;
}

int Theme_t::getSizeDlgTitle() const
{
    return m_sizeDlgTitle;
}

int Theme_t::getSizeDlgText() const
{
    return m_sizeDlgText;
}

QColor Theme_t::getColorPinLockBtnNumBkg() const
{
    return m_colorPinLockBtnNumBkg;
}

QColor Theme_t::getColorPinLockBtnNumBorder() const
{
    return m_colorPinLockBtnNumBorder;
}

QColor Theme_t::getColorPinLockBtnNumText() const
{
    return m_colorPinLockBtnNumText;
}

QColor Theme_t::getColorPinLockBtnOkBkg() const
{
    return m_colorPinLockBtnOkBkg;
}

QColor Theme_t::getColorPinLockBtnOkBorder() const
{
    return m_colorPinLockBtnOkBorder;
}

QColor Theme_t::getColorPinLockBtnOkText() const
{
    return m_colorPinLockBtnOkText;
}

QColor Theme_t::getColorPinLockBtnCancelBkg() const
{
    return m_colorPinLockBtnCancelBkg;
}

QColor Theme_t::getColorPinLockBtnCancelBorder() const
{
    return m_colorPinLockBtnCancelBorder;
}

QColor Theme_t::getColorPinLockBtnCancelText() const
{
    return m_colorPinLockBtnCancelText;
}

QColor Theme_t::getColorPinLockInputChar() const
{
    return m_colorPinLockInputChar;
}

QColor Theme_t::getColorPinLockTitle() const
{
    return m_colorPinLockTitle;
}

QFont Theme_t::getFontPinLockTitle() const
{
    return m_fontPinLockTitle;
}

QFont Theme_t::getFontPinLockBtnNum() const
{
    return m_fontPinLockBtnNum;
}

QFont Theme_t::getFontPinLockBtnOk() const
{
    return m_fontPinLockBtnOk;
}

QFont Theme_t::getFontPinLockBtnCancel() const
{
    return m_fontPinLockBtnCancel;
}

// Like the model getters below, it returns an object that exists since the constructor and stays
// the same one. A refill changes its rows and not the pointer, so a caller may keep it for as long
// as the theme lives.
PrefModel *Theme_t::getRoomBkgsModel() const
{
    return m_roomBkgs;
}

PrefModel *Theme_t::getRoomBkgColorsModel() const
{
    return m_roomBkgColors;
}

PrefModel *Theme_t::getCustomSliderBaosDptSel() const
{
    return m_customSliderBaosDptSel;
}

PrefModel *Theme_t::getSupportedLangModel() const
{
    return m_supportedLangModel;
}

PrefModel *Theme_t::getCommandButtonBaosDptSel() const
{
    return m_commandButtonBaosDptSel;
}

// Its rows hold complete picture paths, fixed at the time of the last fill.
PrefModel *Theme_t::getCustomSliderIconModel() const
{
    return m_customSliderIconModel;
}

PrefModel *Theme_t::getCommandButtonIconModel() const
{
    return m_commandButtonIconModel;
}

PrefModel *Theme_t::getThemeModel() const
{
    return m_themeModel;
}

PrefModel *Theme_t::getElementOffOnTypeIconModel() const
{
    return m_elementOffOnTypeIconModel;
}

PrefModel *Theme_t::getShutterTypeIconModel() const
{
    return m_shutterTypeIconModel;
}

PrefModel *Theme_t::getThermostatOpmModel() const
{
    return m_thermostatOpmModel;
}

// Lists the two fixed types from updateThermoOpmModel, in contrast to the thermostat model above,
// whose types the theme chooses.
PrefModel *Theme_t::getThermoOpmModel() const
{
    return m_thermoOpmModel;
}

// Differs from the setters below: the signal is emitted even when the pointer is the same, which
// lets a caller announce a palette whose contents changed. The previous palette is not deleted and
// the new one gets no new parent here, so the caller has to keep the new object alive while the
// theme uses it.
void Theme_t::setPalette(Palette *value)
{
    m_palette = value;
    emit paletteChanged(m_palette);
}

// Records and announces the id without applying a design; that is the task of setTheme. Like the
// setters that follow, it stays silent when the value is already set.
void Theme_t::setThemeId(int value)
{
    if (assign(m_themeId, value))
        emit themeIdChanged(m_themeId);
}

// Changes the number alone. The two icon paths and the rows of the icon models go on using the old
// prefix until setIconPrefix and a refill have run. The separate name keeps this property setter
// apart from that method.
void Theme_t::writeIconPrefix(int value)
{
    if (assign(m_iconPrefix, value))
        emit iconPrefixChanged(m_iconPrefix);
}

void Theme_t::setPageColumns(int value)
{
    if (assign(m_pageColumns, value))
        emit pageColumnsChanged(m_pageColumns);
}

void Theme_t::setSwitchOrientationThreshold(int value)
{
    if (assign(m_switchOrientationThreshold, value))
        emit switchOrientationThresholdChanged(m_switchOrientationThreshold);
}

void Theme_t::setOrientationMode(int value)
{
    if (assign(m_orientationMode, value))
        emit orientationModeChanged(m_orientationMode);
}

// Announces the change of mode but does not recompute spacings or margins; these have their own
// setters.
void Theme_t::setLayoutMode(int value)
{
    if (assign(m_layoutMode, value))
        emit layoutModeChanged(m_layoutMode);
}

void Theme_t::setPortraitMinWidth(int value)
{
    if (assign(m_portraitMinWidth, value))
        emit portraitMinWidthChanged(m_portraitMinWidth);
}

void Theme_t::setOffsetMainTop(int value)
{
    if (assign(m_offsetMainTop, value))
        emit offsetMainTopChanged(m_offsetMainTop);
}

void Theme_t::setOffsetMainBottom(int value)
{
    if (assign(m_offsetMainBottom, value))
        emit offsetMainBottomChanged(m_offsetMainBottom);
}

void Theme_t::setSpacingListView(int value)
{
    if (assign(m_spacingListView, value))
        emit spacingListViewChanged(m_spacingListView);
}

void Theme_t::setSpacingLayoutH(int value)
{
    if (assign(m_spacingLayoutH, value))
        emit spacingLayoutHChanged(m_spacingLayoutH);
}

void Theme_t::setSpacingLayoutV(int value)
{
    if (assign(m_spacingLayoutV, value))
        emit spacingLayoutVChanged(m_spacingLayoutV);
}

void Theme_t::setMarginLayout(int value)
{
    if (assign(m_marginLayout, value))
        emit marginLayoutChanged(m_marginLayout);
}

// A number for those who build fonts from it. The font objects of the theme, such as
// m_fontRegular, do not follow it.
void Theme_t::setFontPixelSizeGeneral(int value)
{
    if (assign(m_fontPixelSizeGeneral, value))
        emit fontPixelSizeGeneralChanged(m_fontPixelSizeGeneral);
}

void Theme_t::setFontPixelSizeDialog(int value)
{
    if (assign(m_fontPixelSizeDialog, value))
        emit fontPixelSizeDialogChanged(m_fontPixelSizeDialog);
}

// Stores the path as it is given, so the caller has to supply the slash at the end. The path with
// the prefix is a separate field and has to be set along with it.
void Theme_t::setIconPath(const QString &value)
{
    if (assign(m_iconPath, value))
        emit iconPathChanged(m_iconPath);
}

// Replaces the finished path without touching the prefix number. The next call of setIconPrefix
// overwrites it.
void Theme_t::setIconPathWithPrefix(const QString &value)
{
    if (assign(m_iconPathWithPrefix, value))
        emit iconPathWithPrefixChanged(m_iconPathWithPrefix);
}

// Doubles are compared exactly, so 0.1 + 0.2 and 0.3 count as different and the signal goes out
// for this tiny step.
void Theme_t::setBtnSize(double value)
{
    if (assign(m_btnSize, value))
        emit btnSizeChanged(m_btnSize);
}

void Theme_t::setPageLeftRightMargins(double value)
{
    if (assign(m_pageLeftRightMargins, value))
        emit pageLeftRightMarginsChanged(m_pageLeftRightMargins);
}

void Theme_t::setPageTopBottomMargins(double value)
{
    if (assign(m_pageTopBottomMargins, value))
        emit pageTopBottomMarginsChanged(m_pageTopBottomMargins);
}

// QFont equality compares the requested attributes, such as family, size and weight, so two
// separately built fonts with the same requests do not cause a signal.
void Theme_t::setFontRegular(const QFont &value)
{
    if (assign(m_fontRegular, value))
        emit fontRegularChanged(m_fontRegular);
}

void Theme_t::setFontRegularBig(const QFont &value)
{
    if (assign(m_fontRegularBig, value))
        emit fontRegularBigChanged(m_fontRegularBig);
}

// QColor equality includes the colour model and the alpha part. An RGB red and the same red given
// as HSV are different values here, and an invalid colour differs from black, so both cases emit.
void Theme_t::setColorMainBkg(const QColor &value)
{
    if (assign(m_colorMainBkg, value))
        emit colorMainBkgChanged(m_colorMainBkg);
}

void Theme_t::setColorLoadingScreenCircle(const QColor &value)
{
    if (assign(m_colorLoadingScreenCircle, value))
        emit colorLoadingScreenCircleChanged(m_colorLoadingScreenCircle);
}

void Theme_t::setColorLoadingScreenDots(const QColor &value)
{
    if (assign(m_colorLoadingScreenDots, value))
        emit colorLoadingScreenDotsChanged(m_colorLoadingScreenDots);
}

void Theme_t::setColorChkBtnText(const QColor &value)
{
    if (assign(m_colorChkBtnText, value))
        emit colorChkBtnTextChanged(m_colorChkBtnText);
}

void Theme_t::setColorDragAndDropBorder(const QColor &value)
{
    if (assign(m_colorDragAndDropBorder, value))
        emit colorDragAndDropBorderChanged(m_colorDragAndDropBorder);
}

// A null text and an empty text are equal for QString, so replacing one with the other emits
// nothing.
void Theme_t::setMainHeaderTitle(const QString &value)
{
    if (assign(m_mainHeaderTitle, value))
        emit mainHeaderTitleChanged(m_mainHeaderTitle);
}

void Theme_t::setStrokeStyleMainHeader(const QString &value)
{
    if (assign(m_strokeStyleMainHeader, value))
        emit strokeStyleMainHeaderChanged(m_strokeStyleMainHeader);
}

void Theme_t::setFillStyleMainHeader(const QString &value)
{
    if (assign(m_fillStyleMainHeader, value))
        emit fillStyleMainHeaderChanged(m_fillStyleMainHeader);
}

void Theme_t::setColorHeaderText(const QColor &value)
{
    if (assign(m_colorHeaderText, value))
        emit colorHeaderTextChanged(m_colorHeaderText);
}

void Theme_t::setColorMainHeaderIcon(const QColor &value)
{
    if (assign(m_colorMainHeaderIcon, value))
        emit colorMainHeaderIconChanged(m_colorMainHeaderIcon);
}

void Theme_t::setColorMainHeaderLogo(const QColor &value)
{
    if (assign(m_colorMainHeaderLogo, value))
        emit colorMainHeaderLogoChanged(m_colorMainHeaderLogo);
}

// The preference buttons hold a copy of this colour. It remains unchanged until
// updatePrefAuthColors runs again, for example through setPrefTheme or a user change.
void Theme_t::setColorNavBarBtnBkg(const QColor &value)
{
    if (assign(m_colorNavBarBtnBkg, value))
        emit colorNavBarBtnBkgChanged(m_colorNavBarBtnBkg);
}

// Reaches the preference buttons with the next updatePrefAuthColors, and there for user "0" alone;
// other users get the delimiter colour as the border.
void Theme_t::setColorNavBarBtnBorder(const QColor &value)
{
    if (assign(m_colorNavBarBtnBorder, value))
        emit colorNavBarBtnBorderChanged(m_colorNavBarBtnBorder);
}

void Theme_t::setColorNavBarBtnBkgPressed(const QColor &value)
{
    if (assign(m_colorNavBarBtnBkgPressed, value))
        emit colorNavBarBtnBkgPressedChanged(m_colorNavBarBtnBkgPressed);
}

void Theme_t::setColorNavBarBtnBorderPressed(const QColor &value)
{
    if (assign(m_colorNavBarBtnBorderPressed, value))
        emit colorNavBarBtnBorderPressedChanged(m_colorNavBarBtnBorderPressed);
}

// Also the icon colour of the preference buttons for user "0", copied when updatePrefAuthColors
// runs.
void Theme_t::setColorNavBarBtnIcon(const QColor &value)
{
    if (assign(m_colorNavBarBtnIcon, value))
        emit colorNavBarBtnIconChanged(m_colorNavBarBtnIcon);
}

// Has no counterpart among the copied preference colours, so this setter has no further
// consequence there.
void Theme_t::setColorNavBarBtnIconPressed(const QColor &value)
{
    if (assign(m_colorNavBarBtnIconPressed, value))
        emit colorNavBarBtnIconPressedChanged(m_colorNavBarBtnIconPressed);
}

// The value lasts until the next updatePrefAuthColors, which overwrites it from the tables or the
// main navigation bar. A lasting change belongs in those sources. The same holds for the four
// setters that follow.
void Theme_t::setColorNavBarBtnPrefIcon(const QColor &value)
{
    if (assign(m_colorNavBarBtnPrefIcon, value))
        emit colorNavBarBtnPrefIconChanged(m_colorNavBarBtnPrefIcon);
}

void Theme_t::setColorNavBarBtnPrefBkg(const QColor &value)
{
    if (assign(m_colorNavBarBtnPrefBkg, value))
        emit colorNavBarBtnPrefBkgChanged(m_colorNavBarBtnPrefBkg);
}

void Theme_t::setColorNavBarBtnPrefBorder(const QColor &value)
{
    if (assign(m_colorNavBarBtnPrefBorder, value))
        emit colorNavBarBtnPrefBorderChanged(m_colorNavBarBtnPrefBorder);
}

void Theme_t::setColorNavBarBtnPrefBkgPressed(const QColor &value)
{
    if (assign(m_colorNavBarBtnPrefBkgPressed, value))
        emit colorNavBarBtnPrefBkgPressedChanged(m_colorNavBarBtnPrefBkgPressed);
}

void Theme_t::setColorNavBarBtnPrefBorderPressed(const QColor &value)
{
    if (assign(m_colorNavBarBtnPrefBorderPressed, value))
        emit colorNavBarBtnPrefBorderPressedChanged(m_colorNavBarBtnPrefBorderPressed);
}

// Takes the number as given, without limiting it to the range from 0 to 1 that an opacity has in
// QML.
void Theme_t::setOpacityMainHeaderIcon(double value)
{
    if (assign(m_opacityMainHeaderIcon, value))
        emit opacityMainHeaderIconChanged(m_opacityMainHeaderIcon);
}

void Theme_t::setOpacityMainHeaderLogo(double value)
{
    if (assign(m_opacityMainHeaderLogo, value))
        emit opacityMainHeaderLogoChanged(m_opacityMainHeaderLogo);
}

void Theme_t::setOpacityNavBarBtnIcon(double value)
{
    if (assign(m_opacityNavBarBtnIcon, value))
        emit opacityNavBarBtnIconChanged(m_opacityNavBarBtnIcon);
}

void Theme_t::setSizeNavBarBtnBorder(int value)
{
    if (assign(m_sizeNavBarBtnBorder, value))
        emit sizeNavBarBtnBorderChanged(m_sizeNavBarBtnBorder);
}

void Theme_t::setDisableNavBarButtons(bool value)
{
    if (assign(m_disableNavBarButtons, value))
        emit disableNavBarButtonsChanged(m_disableNavBarButtons);
}

void Theme_t::setColorListEntryBkg(const QColor &value)
{
    if (assign(m_colorListEntryBkg, value))
        emit colorListEntryBkgChanged(m_colorListEntryBkg);
}

void Theme_t::setColorListEntryBorder(const QColor &value)
{
    if (assign(m_colorListEntryBorder, value))
        emit colorListEntryBorderChanged(m_colorListEntryBorder);
}

void Theme_t::setColorListEntryText(const QColor &value)
{
    if (assign(m_colorListEntryText, value))
        emit colorListEntryTextChanged(m_colorListEntryText);
}

void Theme_t::setColorListEntryIcon(const QColor &value)
{
    if (assign(m_colorListEntryIcon, value))
        emit colorListEntryIconChanged(m_colorListEntryIcon);
}

void Theme_t::setColorListEntryLabel(const QColor &value)
{
    if (assign(m_colorListEntryLabel, value))
        emit colorListEntryLabelChanged(m_colorListEntryLabel);
}

void Theme_t::setColorListEntryHighlightedBkg(const QColor &value)
{
    if (assign(m_colorListEntryHighlightedBkg, value))
        emit colorListEntryHighlightedBkgChanged(m_colorListEntryHighlightedBkg);
}

void Theme_t::setColorListEntryHighlightedText(const QColor &value)
{
    if (assign(m_colorListEntryHighlightedText, value))
        emit colorListEntryHighlightedTextChanged(m_colorListEntryHighlightedText);
}

void Theme_t::setColorListBtnDelBkg(const QColor &value)
{
    if (assign(m_colorListBtnDelBkg, value))
        emit colorListBtnDelBkgChanged(m_colorListBtnDelBkg);
}

void Theme_t::setColorListBtnDelBorder(const QColor &value)
{
    if (assign(m_colorListBtnDelBorder, value))
        emit colorListBtnDelBorderChanged(m_colorListBtnDelBorder);
}

void Theme_t::setColorListBtnDelSymbol(const QColor &value)
{
    if (assign(m_colorListBtnDelSymbol, value))
        emit colorListBtnDelSymbolChanged(m_colorListBtnDelSymbol);
}

void Theme_t::setColorToolBtnAddBkg(const QColor &value)
{
    if (assign(m_colorToolBtnAddBkg, value))
        emit colorToolBtnAddBkgChanged(m_colorToolBtnAddBkg);
}

void Theme_t::setColorToolBtnAddBorder(const QColor &value)
{
    if (assign(m_colorToolBtnAddBorder, value))
        emit colorToolBtnAddBorderChanged(m_colorToolBtnAddBorder);
}

void Theme_t::setColorToolBtnAddSymbol(const QColor &value)
{
    if (assign(m_colorToolBtnAddSymbol, value))
        emit colorToolBtnAddSymbolChanged(m_colorToolBtnAddSymbol);
}

void Theme_t::setColorAddBtnBkg(const QColor &value)
{
    if (assign(m_colorAddBtnBkg, value))
        emit colorAddBtnBkgChanged(m_colorAddBtnBkg);
}

void Theme_t::setColorAddBtnBorder(const QColor &value)
{
    if (assign(m_colorAddBtnBorder, value))
        emit colorAddBtnBorderChanged(m_colorAddBtnBorder);
}

void Theme_t::setColorAddBtnIcon(const QColor &value)
{
    if (assign(m_colorAddBtnIcon, value))
        emit colorAddBtnIconChanged(m_colorAddBtnIcon);
}

void Theme_t::setSizeListEntryBorder(int value)
{
    if (assign(m_sizeListEntryBorder, value))
        emit sizeListEntryBorderChanged(m_sizeListEntryBorder);
}

void Theme_t::setSizeListBtnDelBorder(int value)
{
    if (assign(m_sizeListBtnDelBorder, value))
        emit sizeListBtnDelBorderChanged(m_sizeListBtnDelBorder);
}

void Theme_t::setSizeToolBtnAddBorder(int value)
{
    if (assign(m_sizeToolBtnAddBorder, value))
        emit sizeToolBtnAddBorderChanged(m_sizeToolBtnAddBorder);
}

void Theme_t::setSizeAddBtnBorder(int value)
{
    if (assign(m_sizeAddBtnBorder, value))
        emit sizeAddBtnBorderChanged(m_sizeAddBtnBorder);
}

// Changes the fallback of getRenderingColoredBkgTitleColor as well. Results that were returned
// earlier are copies and do not follow.
void Theme_t::setColorRenderingTitle(const QColor &value)
{
    if (assign(m_colorRenderingTitle, value))
        emit colorRenderingTitleChanged(m_colorRenderingTitle);
}

void Theme_t::setColorRenderingTitleUnderline(const QColor &value)
{
    if (assign(m_colorRenderingTitleUnderline, value))
        emit colorRenderingTitleUnderlineChanged(m_colorRenderingTitleUnderline);
}

void Theme_t::setColorRenderingBkg(const QColor &value)
{
    if (assign(m_colorRenderingBkg, value))
        emit colorRenderingBkgChanged(m_colorRenderingBkg);
}

void Theme_t::setColorRenderingGenericValueText(const QColor &value)
{
    if (assign(m_colorRenderingGenericValueText, value))
        emit colorRenderingGenericValueTextChanged(m_colorRenderingGenericValueText);
}

void Theme_t::setColorRenderingSelectionRect(const QColor &value)
{
    if (assign(m_colorRenderingSelectionRect, value))
        emit colorRenderingSelectionRectChanged(m_colorRenderingSelectionRect);
}

void Theme_t::setColorRenderingLockedBkg(const QColor &value)
{
    if (assign(m_colorRenderingLockedBkg, value))
        emit colorRenderingLockedBkgChanged(m_colorRenderingLockedBkg);
}

void Theme_t::setColorRenderingLockedIcon(const QColor &value)
{
    if (assign(m_colorRenderingLockedIcon, value))
        emit colorRenderingLockedIconChanged(m_colorRenderingLockedIcon);
}

void Theme_t::setColorRenderingIcon(const QColor &value)
{
    if (assign(m_colorRenderingIcon, value))
        emit colorRenderingIconChanged(m_colorRenderingIcon);
}

void Theme_t::setColorRenderingIconOff(const QColor &value)
{
    if (assign(m_colorRenderingIconOff, value))
        emit colorRenderingIconOffChanged(m_colorRenderingIconOff);
}

void Theme_t::setColorRenderingIconOn(const QColor &value)
{
    if (assign(m_colorRenderingIconOn, value))
        emit colorRenderingIconOnChanged(m_colorRenderingIconOn);
}

void Theme_t::setColorRenderingIconButtonBkg(const QColor &value)
{
    if (assign(m_colorRenderingIconButtonBkg, value))
        emit colorRenderingIconButtonBkgChanged(m_colorRenderingIconButtonBkg);
}

void Theme_t::setColorRenderingDetailHeaderIcon(const QColor &value)
{
    if (assign(m_colorRenderingDetailHeaderIcon, value))
        emit colorRenderingDetailHeaderIconChanged(m_colorRenderingDetailHeaderIcon);
}

void Theme_t::setColorPluginPresSimIconRec(const QColor &value)
{
    if (assign(m_colorPluginPresSimIconRec, value))
        emit colorPluginPresSimIconRecChanged(m_colorPluginPresSimIconRec);
}

void Theme_t::setColorPluginPresSimIconPlay(const QColor &value)
{
    if (assign(m_colorPluginPresSimIconPlay, value))
        emit colorPluginPresSimIconPlayChanged(m_colorPluginPresSimIconPlay);
}

// The minimum, preferred and maximum heights are independent fields. Nothing here checks that the
// minimum stays below the maximum, so the caller has to set matching values.
void Theme_t::setRenderingMaxHeight(int value)
{
    if (assign(m_renderingMaxHeight, value))
        emit renderingMaxHeightChanged(m_renderingMaxHeight);
}

void Theme_t::setRenderingMinHeight(int value)
{
    if (assign(m_renderingMinHeight, value))
        emit renderingMinHeightChanged(m_renderingMinHeight);
}

void Theme_t::setRenderingPrefHeight(int value)
{
    if (assign(m_renderingPrefHeight, value))
        emit renderingPrefHeightChanged(m_renderingPrefHeight);
}

void Theme_t::setRenderingMaxWidth(int value)
{
    if (assign(m_renderingMaxWidth, value))
        emit renderingMaxWidthChanged(m_renderingMaxWidth);
}

void Theme_t::setRenderingMinWidth(int value)
{
    if (assign(m_renderingMinWidth, value))
        emit renderingMinWidthChanged(m_renderingMinWidth);
}

void Theme_t::setSelectorRectHeight(int value)
{
    if (assign(m_selectorRectHeight, value))
        emit selectorRectHeightChanged(m_selectorRectHeight);
}

void Theme_t::setRenderingMargins(double value)
{
    if (assign(m_renderingMargins, value))
        emit renderingMarginsChanged(m_renderingMargins);
}

void Theme_t::setRenderingcontentHeightFactor(double value)
{
    if (assign(m_renderingcontentHeightFactor, value))
        emit renderingcontentHeightFactorChanged(m_renderingcontentHeightFactor);
}

void Theme_t::setRenderingDetailcontentHeightFactor(double value)
{
    if (assign(m_renderingDetailcontentHeightFactor, value))
        emit renderingDetailcontentHeightFactorChanged(m_renderingDetailcontentHeightFactor);
}

void Theme_t::setMarginsRoomImage(double value)
{
    if (assign(m_marginsRoomImage, value))
        emit marginsRoomImageChanged(m_marginsRoomImage);
}

void Theme_t::setFontBoldIconStatusLabel(bool value)
{
    if (assign(m_fontBoldIconStatusLabel, value))
        emit fontBoldIconStatusLabelChanged(m_fontBoldIconStatusLabel);
}

void Theme_t::setColorRtSimpleSwitchChecked(const QColor &value)
{
    if (assign(m_colorRtSimpleSwitchChecked, value))
        emit colorRtSimpleSwitchCheckedChanged(m_colorRtSimpleSwitchChecked);
}

void Theme_t::setColorRtSimpleSwitchUnchecked(const QColor &value)
{
    if (assign(m_colorRtSimpleSwitchUnchecked, value))
        emit colorRtSimpleSwitchUncheckedChanged(m_colorRtSimpleSwitchUnchecked);
}

void Theme_t::setColorRtSimpleSwitchCheckedBorder(const QColor &value)
{
    if (assign(m_colorRtSimpleSwitchCheckedBorder, value))
        emit colorRtSimpleSwitchCheckedBorderChanged(m_colorRtSimpleSwitchCheckedBorder);
}

void Theme_t::setColorRtSimpleSwitchUncheckedBorder(const QColor &value)
{
    if (assign(m_colorRtSimpleSwitchUncheckedBorder, value))
        emit colorRtSimpleSwitchUncheckedBorderChanged(m_colorRtSimpleSwitchUncheckedBorder);
}

void Theme_t::setColorRtSimpleSwitchIndicator(const QColor &value)
{
    if (assign(m_colorRtSimpleSwitchIndicator, value))
        emit colorRtSimpleSwitchIndicatorChanged(m_colorRtSimpleSwitchIndicator);
}

void Theme_t::setColorRtSimpleSwitchIndicatorBorder(const QColor &value)
{
    if (assign(m_colorRtSimpleSwitchIndicatorBorder, value))
        emit colorRtSimpleSwitchIndicatorBorderChanged(m_colorRtSimpleSwitchIndicatorBorder);
}

void Theme_t::setColorControlSwitchBtnBorder(const QColor &value)
{
    if (assign(m_colorControlSwitchBtnBorder, value))
        emit colorControlSwitchBtnBorderChanged(m_colorControlSwitchBtnBorder);
}

void Theme_t::setColorControlSwitchBtnBkg(const QColor &value)
{
    if (assign(m_colorControlSwitchBtnBkg, value))
        emit colorControlSwitchBtnBkgChanged(m_colorControlSwitchBtnBkg);
}

void Theme_t::setColorSliderGenericLabel(const QColor &value)
{
    if (assign(m_colorSliderGenericLabel, value))
        emit colorSliderGenericLabelChanged(m_colorSliderGenericLabel);
}

void Theme_t::setColorSliderBkg(const QColor &value)
{
    if (assign(m_colorSliderBkg, value))
        emit colorSliderBkgChanged(m_colorSliderBkg);
}

void Theme_t::setColorSliderBtn(const QColor &value)
{
    if (assign(m_colorSliderBtn, value))
        emit colorSliderBtnChanged(m_colorSliderBtn);
}

void Theme_t::setColorSliderTick(const QColor &value)
{
    if (assign(m_colorSliderTick, value))
        emit colorSliderTickChanged(m_colorSliderTick);
}

void Theme_t::setSizeRtSimpleSwitchBorder(int value)
{
    if (assign(m_sizeRtSimpleSwitchBorder, value))
        emit sizeRtSimpleSwitchBorderChanged(m_sizeRtSimpleSwitchBorder);
}

void Theme_t::setSizeRtSimpleSwitchIndicatorBorder(int value)
{
    if (assign(m_sizeRtSimpleSwitchIndicatorBorder, value))
        emit sizeRtSimpleSwitchIndicatorBorderChanged(m_sizeRtSimpleSwitchIndicatorBorder);
}

// Compares the spelling, so "#FF0000" after "#ff0000" is a change and emits, although both name
// the same colour.
void Theme_t::setColorRgbSliderColorBottom(const QString &value)
{
    if (assign(m_colorRgbSliderColorBottom, value))
        emit colorRgbSliderColorBottomChanged(m_colorRgbSliderColorBottom);
}

void Theme_t::setColorRgbSliderColorAlpha(double value)
{
    if (assign(m_colorRgbSliderColorAlpha, value))
        emit colorRgbSliderColorAlphaChanged(m_colorRgbSliderColorAlpha);
}

// Lists are equal when they have the same texts in the same order; exchanging two colours
// therefore counts as a change.
void Theme_t::setGradientThermostatHotCold(const QStringList &value)
{
    if (assign(m_gradientThermostatHotCold, value))
        emit gradientThermostatHotColdChanged(m_gradientThermostatHotCold);
}

void Theme_t::setColorContextMenuBtnBkg(const QColor &value)
{
    if (assign(m_colorContextMenuBtnBkg, value))
        emit colorContextMenuBtnBkgChanged(m_colorContextMenuBtnBkg);
}

void Theme_t::setColorContextMenuBtnIcon(const QColor &value)
{
    if (assign(m_colorContextMenuBtnIcon, value))
        emit colorContextMenuBtnIconChanged(m_colorContextMenuBtnIcon);
}

void Theme_t::setColorContextMenuBtnBorder(const QColor &value)
{
    if (assign(m_colorContextMenuBtnBorder, value))
        emit colorContextMenuBtnBorderChanged(m_colorContextMenuBtnBorder);
}

void Theme_t::setColorContextMenuBtnBkgPressed(const QColor &value)
{
    if (assign(m_colorContextMenuBtnBkgPressed, value))
        emit colorContextMenuBtnBkgPressedChanged(m_colorContextMenuBtnBkgPressed);
}

void Theme_t::setColorContextMenuBtnBorderPressed(const QColor &value)
{
    if (assign(m_colorContextMenuBtnBorderPressed, value))
        emit colorContextMenuBtnBorderPressedChanged(m_colorContextMenuBtnBorderPressed);
}

void Theme_t::setColorContextMenuBtnIconPressed(const QColor &value)
{
    if (assign(m_colorContextMenuBtnIconPressed, value))
        emit colorContextMenuBtnIconPressedChanged(m_colorContextMenuBtnIconPressed);
}

void Theme_t::setColorContextMenuBkg(const QColor &value)
{
    if (assign(m_colorContextMenuBkg, value))
        emit colorContextMenuBkgChanged(m_colorContextMenuBkg);
}

void Theme_t::setColorContextMenuBorder(const QColor &value)
{
    if (assign(m_colorContextMenuBorder, value))
        emit colorContextMenuBorderChanged(m_colorContextMenuBorder);
}

void Theme_t::setSizeContextMenuBtnBorder(int value)
{
    if (assign(m_sizeContextMenuBtnBorder, value))
        emit sizeContextMenuBtnBorderChanged(m_sizeContextMenuBtnBorder);
}

void Theme_t::setSizeContextMenuBorder(int value)
{
    if (assign(m_sizeContextMenuBorder, value))
        emit sizeContextMenuBorderChanged(m_sizeContextMenuBorder);
}

void Theme_t::setColorNotificationCentralBkg(const QColor &value)
{
    if (assign(m_colorNotificationCentralBkg, value))
        emit colorNotificationCentralBkgChanged(m_colorNotificationCentralBkg);
}

void Theme_t::setColorNotificationCentralBorder(const QColor &value)
{
    if (assign(m_colorNotificationCentralBorder, value))
        emit colorNotificationCentralBorderChanged(m_colorNotificationCentralBorder);
}

void Theme_t::setColorNotificationCentralIcon(const QColor &value)
{
    if (assign(m_colorNotificationCentralIcon, value))
        emit colorNotificationCentralIconChanged(m_colorNotificationCentralIcon);
}

void Theme_t::setColorNotificationCentralIconUnread(const QColor &value)
{
    if (assign(m_colorNotificationCentralIconUnread, value))
        emit colorNotificationCentralIconUnreadChanged(m_colorNotificationCentralIconUnread);
}

void Theme_t::setColorNotificationCentralText(const QColor &value)
{
    if (assign(m_colorNotificationCentralText, value))
        emit colorNotificationCentralTextChanged(m_colorNotificationCentralText);
}

void Theme_t::setColorNotificationCentralIconBackgroundUnread(const QColor &value)
{
    if (assign(m_colorNotificationCentralIconBackgroundUnread, value))
        emit colorNotificationCentralIconBackgroundUnreadChanged(m_colorNotificationCentralIconBackgroundUnread);
}

void Theme_t::setColorNotificationCentralIconBorderUnread(const QColor &value)
{
    if (assign(m_colorNotificationCentralIconBorderUnread, value))
        emit colorNotificationCentralIconBorderUnreadChanged(m_colorNotificationCentralIconBorderUnread);
}

void Theme_t::setColorNotificationCentralTextUnread(const QColor &value)
{
    if (assign(m_colorNotificationCentralTextUnread, value))
        emit colorNotificationCentralTextUnreadChanged(m_colorNotificationCentralTextUnread);
}

void Theme_t::setColorNotificationCentralFilterBtnText(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnText, value))
        emit colorNotificationCentralFilterBtnTextChanged(m_colorNotificationCentralFilterBtnText);
}

void Theme_t::setColorNotificationCentralFilterBtnBkg(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnBkg, value))
        emit colorNotificationCentralFilterBtnBkgChanged(m_colorNotificationCentralFilterBtnBkg);
}

void Theme_t::setColorNotificationCentralFilterBtnIcon(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnIcon, value))
        emit colorNotificationCentralFilterBtnIconChanged(m_colorNotificationCentralFilterBtnIcon);
}

void Theme_t::setColorNotificationCentralFilterBtnBorder(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnBorder, value))
        emit colorNotificationCentralFilterBtnBorderChanged(m_colorNotificationCentralFilterBtnBorder);
}

void Theme_t::setColorNotificationCentralFilterBtnTextChecked(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnTextChecked, value))
        emit colorNotificationCentralFilterBtnTextCheckedChanged(m_colorNotificationCentralFilterBtnTextChecked);
}

void Theme_t::setColorNotificationCentralFilterBtnBkgChecked(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnBkgChecked, value))
        emit colorNotificationCentralFilterBtnBkgCheckedChanged(m_colorNotificationCentralFilterBtnBkgChecked);
}

void Theme_t::setColorNotificationCentralFilterBtnIconChecked(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnIconChecked, value))
        emit colorNotificationCentralFilterBtnIconCheckedChanged(m_colorNotificationCentralFilterBtnIconChecked);
}

void Theme_t::setColorNotificationCentralFilterBtnBorderChecked(const QColor &value)
{
    if (assign(m_colorNotificationCentralFilterBtnBorderChecked, value))
        emit colorNotificationCentralFilterBtnBorderCheckedChanged(m_colorNotificationCentralFilterBtnBorderChecked);
}

void Theme_t::setSizeNotificationCentralFilterBtnBorder(int value)
{
    if (assign(m_sizeNotificationCentralFilterBtnBorder, value))
        emit sizeNotificationCentralFilterBtnBorderChanged(m_sizeNotificationCentralFilterBtnBorder);
}

void Theme_t::setSizeNotificationCentralFilterBtnBorderChecked(int value)
{
    if (assign(m_sizeNotificationCentralFilterBtnBorderChecked, value))
        emit sizeNotificationCentralFilterBtnBorderCheckedChanged(m_sizeNotificationCentralFilterBtnBorderChecked);
}

void Theme_t::setDisclaimerUpdateEnable(bool value)
{
    if (assign(m_disclaimerUpdateEnable, value))
        emit disclaimerUpdateEnableChanged(m_disclaimerUpdateEnable);
}

// An override of updateDisclaimerUpdateUrl can store its result here, in which case two languages
// that lead to the same document cause no second signal.
void Theme_t::setDisclaimerUpdateUrl(const QString &value)
{
    if (assign(m_disclaimerUpdateUrl, value))
        emit disclaimerUpdateUrlChanged(m_disclaimerUpdateUrl);
}

void Theme_t::setPrefWindowMinWidth(int value)
{
    if (assign(m_prefWindowMinWidth, value))
        emit prefWindowMinWidthChanged(m_prefWindowMinWidth);
}

void Theme_t::setWidthPrefMenuBorder(int value)
{
    if (assign(m_widthPrefMenuBorder, value))
        emit widthPrefMenuBorderChanged(m_widthPrefMenuBorder);
}

// Sizes of the preference table are plain numbers beside the fonts. Changing this one leaves
// m_fontPrefTableCellTitle as it is.
void Theme_t::setSizePrefTableCellTitle(int value)
{
    if (assign(m_sizePrefTableCellTitle, value))
        emit sizePrefTableCellTitleChanged(m_sizePrefTableCellTitle);
}

void Theme_t::setSizePrefTableCellSubtitle(int value)
{
    if (assign(m_sizePrefTableCellSubtitle, value))
        emit sizePrefTableCellSubtitleChanged(m_sizePrefTableCellSubtitle);
}

void Theme_t::setHeightPrefTableCell(int value)
{
    if (assign(m_heightPrefTableCell, value))
        emit heightPrefTableCellChanged(m_heightPrefTableCell);
}

void Theme_t::setWidthPrefTableCellBorder(int value)
{
    if (assign(m_widthPrefTableCellBorder, value))
        emit widthPrefTableCellBorderChanged(m_widthPrefTableCellBorder);
}

void Theme_t::setHeightPrefTablePlaceholder(int value)
{
    if (assign(m_heightPrefTablePlaceholder, value))
        emit heightPrefTablePlaceholderChanged(m_heightPrefTablePlaceholder);
}

void Theme_t::setWidthPrefTableCellDeleteBorder(int value)
{
    if (assign(m_widthPrefTableCellDeleteBorder, value))
        emit widthPrefTableCellDeleteBorderChanged(m_widthPrefTableCellDeleteBorder);
}

void Theme_t::setWidthPrefTableCellEditBorder(int value)
{
    if (assign(m_widthPrefTableCellEditBorder, value))
        emit widthPrefTableCellEditBorderChanged(m_widthPrefTableCellEditBorder);
}

void Theme_t::setWidthPrefDelimiter(int value)
{
    if (assign(m_widthPrefDelimiter, value))
        emit widthPrefDelimiterChanged(m_widthPrefDelimiter);
}

void Theme_t::setHeightPrefTableSector(int value)
{
    if (assign(m_heightPrefTableSector, value))
        emit heightPrefTableSectorChanged(m_heightPrefTableSector);
}

void Theme_t::setSizePrefTableSectorTitle(int value)
{
    if (assign(m_sizePrefTableSectorTitle, value))
        emit sizePrefTableSectorTitleChanged(m_sizePrefTableSectorTitle);
}

void Theme_t::setSizePrefInputfieldText(int value)
{
    if (assign(m_sizePrefInputfieldText, value))
        emit sizePrefInputfieldTextChanged(m_sizePrefInputfieldText);
}

void Theme_t::setHeightPrefToolBtn(int value)
{
    if (assign(m_heightPrefToolBtn, value))
        emit heightPrefToolBtnChanged(m_heightPrefToolBtn);
}

void Theme_t::setPrefFullScreen(bool value)
{
    if (assign(m_prefFullScreen, value))
        emit prefFullScreenChanged(m_prefFullScreen);
}

void Theme_t::setPrefFollowMe(bool value)
{
    if (assign(m_prefFollowMe, value))
        emit prefFollowMeChanged(m_prefFollowMe);
}

void Theme_t::setColorPrefMainBkg(const QColor &value)
{
    if (assign(m_colorPrefMainBkg, value))
        emit colorPrefMainBkgChanged(m_colorPrefMainBkg);
}

void Theme_t::setColorPrefMenuBorder(const QColor &value)
{
    if (assign(m_colorPrefMenuBorder, value))
        emit colorPrefMenuBorderChanged(m_colorPrefMenuBorder);
}

void Theme_t::setColorPrefTableCellBkg(const QColor &value)
{
    if (assign(m_colorPrefTableCellBkg, value))
        emit colorPrefTableCellBkgChanged(m_colorPrefTableCellBkg);
}

void Theme_t::setColorPrefTableCellBorder(const QColor &value)
{
    if (assign(m_colorPrefTableCellBorder, value))
        emit colorPrefTableCellBorderChanged(m_colorPrefTableCellBorder);
}

void Theme_t::setColorPrefTableCellTitle(const QColor &value)
{
    if (assign(m_colorPrefTableCellTitle, value))
        emit colorPrefTableCellTitleChanged(m_colorPrefTableCellTitle);
}

void Theme_t::setColorPrefTableCellDeleteBkg(const QColor &value)
{
    if (assign(m_colorPrefTableCellDeleteBkg, value))
        emit colorPrefTableCellDeleteBkgChanged(m_colorPrefTableCellDeleteBkg);
}

void Theme_t::setColorPrefTableCellDeleteBorder(const QColor &value)
{
    if (assign(m_colorPrefTableCellDeleteBorder, value))
        emit colorPrefTableCellDeleteBorderChanged(m_colorPrefTableCellDeleteBorder);
}

void Theme_t::setColorPrefTableCellDeleteText(const QColor &value)
{
    if (assign(m_colorPrefTableCellDeleteText, value))
        emit colorPrefTableCellDeleteTextChanged(m_colorPrefTableCellDeleteText);
}

void Theme_t::setColorPrefTableCellEditBkg(const QColor &value)
{
    if (assign(m_colorPrefTableCellEditBkg, value))
        emit colorPrefTableCellEditBkgChanged(m_colorPrefTableCellEditBkg);
}

void Theme_t::setColorPrefTableCellEditBorder(const QColor &value)
{
    if (assign(m_colorPrefTableCellEditBorder, value))
        emit colorPrefTableCellEditBorderChanged(m_colorPrefTableCellEditBorder);
}

void Theme_t::setColorPrefTableCellEditText(const QColor &value)
{
    if (assign(m_colorPrefTableCellEditText, value))
        emit colorPrefTableCellEditTextChanged(m_colorPrefTableCellEditText);
}

void Theme_t::setColorPrefDelimiter(const QColor &value)
{
    if (assign(m_colorPrefDelimiter, value))
        emit colorPrefDelimiterChanged(m_colorPrefDelimiter);
}

void Theme_t::setColorPrefSwitchBorder(const QColor &value)
{
    if (assign(m_colorPrefSwitchBorder, value))
        emit colorPrefSwitchBorderChanged(m_colorPrefSwitchBorder);
}

void Theme_t::setColorPrefSwitchGrooveFillOn(const QColor &value)
{
    if (assign(m_colorPrefSwitchGrooveFillOn, value))
        emit colorPrefSwitchGrooveFillOnChanged(m_colorPrefSwitchGrooveFillOn);
}

void Theme_t::setColorPrefSwitchGrooveFillOff(const QColor &value)
{
    if (assign(m_colorPrefSwitchGrooveFillOff, value))
        emit colorPrefSwitchGrooveFillOffChanged(m_colorPrefSwitchGrooveFillOff);
}

void Theme_t::setColorPrefSwitchGrooveBorder(const QColor &value)
{
    if (assign(m_colorPrefSwitchGrooveBorder, value))
        emit colorPrefSwitchGrooveBorderChanged(m_colorPrefSwitchGrooveBorder);
}

void Theme_t::setColorPrefSwitchHandle(const QColor &value)
{
    if (assign(m_colorPrefSwitchHandle, value))
        emit colorPrefSwitchHandleChanged(m_colorPrefSwitchHandle);
}

void Theme_t::setColorPrefTableSectorTitle(const QColor &value)
{
    if (assign(m_colorPrefTableSectorTitle, value))
        emit colorPrefTableSectorTitleChanged(m_colorPrefTableSectorTitle);
}

void Theme_t::setColorPrefTableSectorBkg(const QColor &value)
{
    if (assign(m_colorPrefTableSectorBkg, value))
        emit colorPrefTableSectorBkgChanged(m_colorPrefTableSectorBkg);
}

void Theme_t::setColorPrefInputfieldTitle(const QColor &value)
{
    if (assign(m_colorPrefInputfieldTitle, value))
        emit colorPrefInputfieldTitleChanged(m_colorPrefInputfieldTitle);
}

void Theme_t::setColorPrefToolBtnAdd(const QColor &value)
{
    if (assign(m_colorPrefToolBtnAdd, value))
        emit colorPrefToolBtnAddChanged(m_colorPrefToolBtnAdd);
}

void Theme_t::setColorPrefToolBtnAddIcon(const QColor &value)
{
    if (assign(m_colorPrefToolBtnAddIcon, value))
        emit colorPrefToolBtnAddIconChanged(m_colorPrefToolBtnAddIcon);
}

void Theme_t::setColorPrefToolBtnAddBorder(const QColor &value)
{
    if (assign(m_colorPrefToolBtnAddBorder, value))
        emit colorPrefToolBtnAddBorderChanged(m_colorPrefToolBtnAddBorder);
}

void Theme_t::setColorPrefUserPermTagBkgGranted(const QColor &value)
{
    if (assign(m_colorPrefUserPermTagBkgGranted, value))
        emit colorPrefUserPermTagBkgGrantedChanged(m_colorPrefUserPermTagBkgGranted);
}

void Theme_t::setColorPrefUserPermTagBkgDenied(const QColor &value)
{
    if (assign(m_colorPrefUserPermTagBkgDenied, value))
        emit colorPrefUserPermTagBkgDeniedChanged(m_colorPrefUserPermTagBkgDenied);
}

void Theme_t::setColorPrefUserPermTagLabel(const QColor &value)
{
    if (assign(m_colorPrefUserPermTagLabel, value))
        emit colorPrefUserPermTagLabelChanged(m_colorPrefUserPermTagLabel);
}

// Replaces the complete font, including its own size; the separate size field for the cell title
// is not adjusted to it.
void Theme_t::setFontPrefTableCellTitle(const QFont &value)
{
    if (assign(m_fontPrefTableCellTitle, value))
        emit fontPrefTableCellTitleChanged(m_fontPrefTableCellTitle);
}

void Theme_t::setFontPrefTableCellSubtitle(const QFont &value)
{
    if (assign(m_fontPrefTableCellSubtitle, value))
        emit fontPrefTableCellSubtitleChanged(m_fontPrefTableCellSubtitle);
}

void Theme_t::setFontPrefTableSectorTitle(const QFont &value)
{
    if (assign(m_fontPrefTableSectorTitle, value))
        emit fontPrefTableSectorTitleChanged(m_fontPrefTableSectorTitle);
}

void Theme_t::setSourcePrefTableCellNext(const QString &value)
{
    if (assign(m_sourcePrefTableCellNext, value))
        emit sourcePrefTableCellNextChanged(m_sourcePrefTableCellNext);
}

void Theme_t::setSourcePrefTableCellCheck(const QString &value)
{
    if (assign(m_sourcePrefTableCellCheck, value))
        emit sourcePrefTableCellCheckChanged(m_sourcePrefTableCellCheck);
}

void Theme_t::setSourcePrefTableCellHighlightedNext(const QString &value)
{
    if (assign(m_sourcePrefTableCellHighlightedNext, value))
        emit sourcePrefTableCellHighlightedNextChanged(m_sourcePrefTableCellHighlightedNext);
}

void Theme_t::setSourcePrefTableCellHighlightedCheck(const QString &value)
{
    if (assign(m_sourcePrefTableCellHighlightedCheck, value))
        emit sourcePrefTableCellHighlightedCheckChanged(m_sourcePrefTableCellHighlightedCheck);
}

void Theme_t::setSourcePrefSearchBoxIcon(const QString &value)
{
    if (assign(m_sourcePrefSearchBoxIcon, value))
        emit sourcePrefSearchBoxIconChanged(m_sourcePrefSearchBoxIcon);
}

void Theme_t::setHeightPrefNavBar(int value)
{
    if (assign(m_heightPrefNavBar, value))
        emit heightPrefNavBarChanged(m_heightPrefNavBar);
}

// Temporary in the same sense as the preference button colours: the next user or design change
// takes the width from the table again.
void Theme_t::setWidthPrefNavBarDelimiter(int value)
{
    if (assign(m_widthPrefNavBarDelimiter, value))
        emit widthPrefNavBarDelimiterChanged(m_widthPrefNavBarDelimiter);
}

// Changes the line alone. Border and icon of the preference buttons keep the colour that
// updatePrefAuthColors copied from the delimiter earlier, and its next run overwrites this value
// from the table.
void Theme_t::setColorPrefNavBarDelimiter(const QColor &value)
{
    if (assign(m_colorPrefNavBarDelimiter, value))
        emit colorPrefNavBarDelimiterChanged(m_colorPrefNavBarDelimiter);
}

// Lasts until updatePrefAuthColors reads the background table again; a permanent colour belongs
// into that table under the key of the user.
void Theme_t::setColorPrefNavBarBkg(const QColor &value)
{
    if (assign(m_colorPrefNavBarBkg, value))
        emit colorPrefNavBarBkgChanged(m_colorPrefNavBarBkg);
}

// The title colour does not depend on the user, so unlike the background and the delimiter it is
// not overwritten by updatePrefAuthColors.
void Theme_t::setColorPrefNavBarTitle(const QColor &value)
{
    if (assign(m_colorPrefNavBarTitle, value))
        emit colorPrefNavBarTitleChanged(m_colorPrefNavBarTitle);
}

void Theme_t::setStringPrefNavBarTitle(const QString &value)
{
    if (assign(m_stringPrefNavBarTitle, value))
        emit stringPrefNavBarTitleChanged(m_stringPrefNavBarTitle);
}

// The picture sources of the navigation bar are stored as complete texts. They do not follow a
// change of the icon prefix, so they have to be set again when the icons folder changes.
void Theme_t::setSourcePrefNavBarBack(const QString &value)
{
    if (assign(m_sourcePrefNavBarBack, value))
        emit sourcePrefNavBarBackChanged(m_sourcePrefNavBarBack);
}

void Theme_t::setSourcePrefNavBarSave(const QString &value)
{
    if (assign(m_sourcePrefNavBarSave, value))
        emit sourcePrefNavBarSaveChanged(m_sourcePrefNavBarSave);
}

void Theme_t::setSourcePrefNavBarCancel(const QString &value)
{
    if (assign(m_sourcePrefNavBarCancel, value))
        emit sourcePrefNavBarCancelChanged(m_sourcePrefNavBarCancel);
}

void Theme_t::setSourcePrefNavBarRefresh(const QString &value)
{
    if (assign(m_sourcePrefNavBarRefresh, value))
        emit sourcePrefNavBarRefreshChanged(m_sourcePrefNavBarRefresh);
}

void Theme_t::setFontPrefNavBarTitle(const QFont &value)
{
    if (assign(m_fontPrefNavBarTitle, value))
        emit fontPrefNavBarTitleChanged(m_fontPrefNavBarTitle);
}

void Theme_t::setColorDlgBkg(const QColor &value)
{
    if (assign(m_colorDlgBkg, value))
        emit colorDlgBkgChanged(m_colorDlgBkg);
}

void Theme_t::setColorDlgText(const QColor &value)
{
    if (assign(m_colorDlgText, value))
        emit colorDlgTextChanged(m_colorDlgText);
}

void Theme_t::setColorDlgBtn(const QColor &value)
{
    if (assign(m_colorDlgBtn, value))
        emit colorDlgBtnChanged(m_colorDlgBtn);
}

// The dialog font and the two dialog sizes for title and text are separate properties, and setting
// one does not adapt the others.
void Theme_t::setFontDlg(const QFont &value)
{
    if (assign(m_fontDlg, value))
        emit fontDlgChanged(m_fontDlg);
}

void Theme_t::setHeightDlgBtn(int value)
{
    if (assign(m_heightDlgBtn, value))
        emit heightDlgBtnChanged(m_heightDlgBtn);
}

void Theme_t::setSizeDlgTitle(int value)
{
    if (assign(m_sizeDlgTitle, value))
        emit sizeDlgTitleChanged(m_sizeDlgTitle);
}

void Theme_t::setSizeDlgText(int value)
{
    if (assign(m_sizeDlgText, value))
        emit sizeDlgTextChanged(m_sizeDlgText);
}

void Theme_t::setColorPinLockBtnNumBkg(const QColor &value)
{
    if (assign(m_colorPinLockBtnNumBkg, value))
        emit colorPinLockBtnNumBkgChanged(m_colorPinLockBtnNumBkg);
}

void Theme_t::setColorPinLockBtnNumBorder(const QColor &value)
{
    if (assign(m_colorPinLockBtnNumBorder, value))
        emit colorPinLockBtnNumBorderChanged(m_colorPinLockBtnNumBorder);
}

void Theme_t::setColorPinLockBtnNumText(const QColor &value)
{
    if (assign(m_colorPinLockBtnNumText, value))
        emit colorPinLockBtnNumTextChanged(m_colorPinLockBtnNumText);
}

void Theme_t::setColorPinLockBtnOkBkg(const QColor &value)
{
    if (assign(m_colorPinLockBtnOkBkg, value))
        emit colorPinLockBtnOkBkgChanged(m_colorPinLockBtnOkBkg);
}

void Theme_t::setColorPinLockBtnOkBorder(const QColor &value)
{
    if (assign(m_colorPinLockBtnOkBorder, value))
        emit colorPinLockBtnOkBorderChanged(m_colorPinLockBtnOkBorder);
}

void Theme_t::setColorPinLockBtnOkText(const QColor &value)
{
    if (assign(m_colorPinLockBtnOkText, value))
        emit colorPinLockBtnOkTextChanged(m_colorPinLockBtnOkText);
}

void Theme_t::setColorPinLockBtnCancelBkg(const QColor &value)
{
    if (assign(m_colorPinLockBtnCancelBkg, value))
        emit colorPinLockBtnCancelBkgChanged(m_colorPinLockBtnCancelBkg);
}

void Theme_t::setColorPinLockBtnCancelBorder(const QColor &value)
{
    if (assign(m_colorPinLockBtnCancelBorder, value))
        emit colorPinLockBtnCancelBorderChanged(m_colorPinLockBtnCancelBorder);
}

void Theme_t::setColorPinLockBtnCancelText(const QColor &value)
{
    if (assign(m_colorPinLockBtnCancelText, value))
        emit colorPinLockBtnCancelTextChanged(m_colorPinLockBtnCancelText);
}

void Theme_t::setColorPinLockInputChar(const QColor &value)
{
    if (assign(m_colorPinLockInputChar, value))
        emit colorPinLockInputCharChanged(m_colorPinLockInputChar);
}

void Theme_t::setColorPinLockTitle(const QColor &value)
{
    if (assign(m_colorPinLockTitle, value))
        emit colorPinLockTitleChanged(m_colorPinLockTitle);
}

// The fonts of the pin lock are set one by one for the title and the three kinds of buttons; there
// is no common font from which they would be derived.
void Theme_t::setFontPinLockTitle(const QFont &value)
{
    if (assign(m_fontPinLockTitle, value))
        emit fontPinLockTitleChanged(m_fontPinLockTitle);
}

void Theme_t::setFontPinLockBtnNum(const QFont &value)
{
    if (assign(m_fontPinLockBtnNum, value))
        emit fontPinLockBtnNumChanged(m_fontPinLockBtnNum);
}

void Theme_t::setFontPinLockBtnOk(const QFont &value)
{
    if (assign(m_fontPinLockBtnOk, value))
        emit fontPinLockBtnOkChanged(m_fontPinLockBtnOk);
}

void Theme_t::setFontPinLockBtnCancel(const QFont &value)
{
    if (assign(m_fontPinLockBtnCancel, value))
        emit fontPinLockBtnCancelChanged(m_fontPinLockBtnCancel);
}
