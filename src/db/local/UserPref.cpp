/*
 * Turns stored preference numbers into translated labels and gives the properties their write
 * side. The constructor picks the starting KNX mode from the application's mode flags; the other
 * defaults come from the member initializers. Label functions hold no state, so their text depends
 * only on the argument and the translation active at the call. Setters come from one macro that
 * compares, stores and signals.
 */
#include "UserPref.h"

#include "DeviceStore.h"
#include "Info.h"

// The application mode is read once, at construction, so it has to be settled before this object
// is made; a later change does not reach demo_knx_mode.
UserPref::UserPref(QObject *parent)
    : QObject(parent)
{
    // The switch mode is asked first and wins if both flags are set. ETS mode is chosen only for
    // BAOS without switch mode, and with neither flag the free mode applies. The member is
    // assigned directly, as nothing can be connected to the signal yet.
    if (Info::getAppKnxSwitchMode())
        demo_knx_mode = DeviceStore::getFreeModeString();
    else if (Info::getAppKnxBaosMode())
        demo_knx_mode = DeviceStore::getEtsModeString();
    else
        demo_knx_mode = DeviceStore::getFreeModeString();
}

// An unknown number gives a null string, not a fallback label, so a caller can tell it from the
// three known modes.
QString UserPref::getLocalizedAutostartType(int autostartEnum) const
{
    switch (autostartEnum) {
    case AUTOSTART_MODE_DISABLED:
        // The second argument of tr() is part of the key a translation is found by. Changing that
        // text, even with the label untouched, loses the existing translations.
        return tr("Disabled", "Preferences::App::Autostart::Label - Autostart disabled");
    case AUTOSTART_MODE_ANDROID_FOREGROUND:
        return tr("Foreground", "Preferences::App::Autostart::Label - Foreground autostart");
    case AUTOSTART_MODE_ANDROID_BACKGROUND:
        return tr("Background", "Preferences::App::Autostart::Label - Background autostart");
    default:
        return QString();
    }
}

// Labels are looked up on every call, so a new language shows only when the caller asks again.
// Levels outside 0 to 6 give a null string.
QString UserPref::getLocalizedLogLevel(int level) const
{
    switch (level) {
    case LOG_LEVEL_FATAL:
        return tr("Fatal", "Preferences::App::Log::Label - Log level fatal");
    case LOG_LEVEL_EXCEPTION:
        return tr("Exception", "Preferences::App::Log::Label - Log level exception");
    case LOG_LEVEL_ERROR:
        return tr("Error", "Preferences::App::Log::Label - Log level error");
    case LOG_LEVEL_WARNING:
        return tr("Warning", "Preferences::App::Log::Label - Log level warning");
    case LOG_LEVEL_INFO:
        return tr("Info", "Preferences::App::Log::Label - Log level info");
    case LOG_LEVEL_DEBUG:
        return tr("Debug", "Preferences::App::Log::Label - Log level debug");
    case LOG_LEVEL_VERBOSE:
        // The most detailed level is shown as "Full", which differs from its enum name.
        return tr("Full", "Preferences::App::Log::Label - Log level full (verbose)");
    default:
        return QString();
    }
}

QString UserPref::getLocalizedIconsDir(const QString &dir) const
{
    // Only emptiness is tested: a path that does not exist is labelled "Custom" as well.
    if (dir.isEmpty())
        return tr("Internal",
                  "Preferences::App::DeveloperOptions::Icons::Label - Internal (standard) icons directory");
    return tr("Custom", "Preferences::App::DeveloperOptions::Icons::Label - Custom icons directory");
}

// Orientation has no enum, so this switch is where its numbers get their meaning: 0 is landscape
// and 1 is portrait.
QString UserPref::getLocalizedOrientation(int orientationEnum) const
{
    switch (orientationEnum) {
    case 0:
        return tr("Landscape", "Preferences::App::Orientation::Label - Orientation Landscape");
    case 1:
        return tr("Portrait", "Preferences::App::Orientation::Label - Orientation Portrait");
    default:
        return QString();
    }
}

// Expects the value as getElements_design() returns it. A raw stored value such as -5 matches no
// case and gives a null string, while the getter turns it into -1 and so into "Auto".
QString UserPref::getLocalizedElementsDesignMode(int modeEnum) const
{
    switch (modeEnum) {
    case ELEMENTS_DESIGN_MODE_AUTO:
        return tr("Auto",
                  "Preferences::App::ElementDesign::Label - Automatic size (as defined in product database)");
    case ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC:
        return tr("CLASSIC", "Preferences::App::ElementDesign::Label - CLASSIC design");
    case ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM:
        return tr("SLIM", "Preferences::App::ElementDesign::Label - SLIM design");
    default:
        return QString();
    }
}

// Stored -5 reads as -1, while 0 and 1 read as they are. There is no upper limit, so a stored 7 is
// returned as 7 and has no label.
int UserPref::getElements_design() const
{
    return elements_design < 0 ? int(ELEMENTS_DESIGN_MODE_AUTO) : elements_design;
}

// Assigns and emits the notify signal only when the value differs.
#define USERPREF_SETTER(Name, member, Type)                                                        \
    void UserPref::Name(Type value)                                                                \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit member##Changed(member);                                                              \
    }

// The comparison uses the raw member, not the getter. With -5 stored in elements_design, setting
// -1 is therefore a change and emits elements_designChanged(-1), although the getter returned -1
// before as well.
USERPREF_SETTER(setDemo_mode, demo_mode, bool)
USERPREF_SETTER(setLog_enabled, log_enabled, bool)
USERPREF_SETTER(setLog_level, log_level, int)
USERPREF_SETTER(setLanguage, language, const QString &)
USERPREF_SETTER(setDiscl_update, discl_update, bool)
USERPREF_SETTER(setDiscl_update_export, discl_update_export, bool)
USERPREF_SETTER(setLast_ver, last_ver, const QString &)
USERPREF_SETTER(setTheme, theme, int)
USERPREF_SETTER(setAutostart, autostart, int)
USERPREF_SETTER(setDev_design_icons_root_dir, dev_design_icons_root_dir, const QString &)
USERPREF_SETTER(setDev_enabled, dev_enabled, bool)
USERPREF_SETTER(setDev_cloud_url, dev_cloud_url, const QString &)
USERPREF_SETTER(setOrientation, orientation, int)
USERPREF_SETTER(setElements_design, elements_design, int)
USERPREF_SETTER(setLast_filedlg_open_dir, last_filedlg_open_dir, const QString &)
USERPREF_SETTER(setLast_filedlg_save_dir, last_filedlg_save_dir, const QString &)
USERPREF_SETTER(setDemo_knx_mode, demo_knx_mode, const QString &)

#undef USERPREF_SETTER
