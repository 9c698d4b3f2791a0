/*
 * Keeps the tool's settings as Qt properties backed by public members, together with the enums
 * that give some of the numbers a meaning. A property write goes through a setter that compares,
 * stores and signals; a direct write to a member skips the last step. Label functions translate a
 * number passed to them and do not read the stored setting, so a view can label choices that are
 * not selected. Enum-like settings are plain ints and are not range-checked.
 */
#ifndef USERPREF_H
#define USERPREF_H

#include <QObject>
#include <QString>

// The tool's own preferences, stored as "user_pref.json" (one key per
// property). A write through a property assigns and signals only on a change;
// the data members are public because the application core also sets some of
// them directly, without signals.
class UserPref : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool demo_mode READ getDemo_mode WRITE setDemo_mode NOTIFY demo_modeChanged)
    Q_PROPERTY(bool log_enabled READ getLog_enabled WRITE setLog_enabled NOTIFY log_enabledChanged)
    Q_PROPERTY(int log_level READ getLog_level WRITE setLog_level NOTIFY log_levelChanged)
    Q_PROPERTY(QString language READ getLanguage WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool discl_update READ getDiscl_update WRITE setDiscl_update NOTIFY discl_updateChanged)
    Q_PROPERTY(bool discl_update_export READ getDiscl_update_export WRITE setDiscl_update_export NOTIFY discl_update_exportChanged)
    Q_PROPERTY(QString last_ver READ getLast_ver WRITE setLast_ver NOTIFY last_verChanged)
    Q_PROPERTY(int theme READ getTheme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(int autostart READ getAutostart WRITE setAutostart NOTIFY autostartChanged)
    Q_PROPERTY(QString dev_design_icons_root_dir READ getDev_design_icons_root_dir WRITE setDev_design_icons_root_dir NOTIFY dev_design_icons_root_dirChanged)
    Q_PROPERTY(bool dev_enabled READ getDev_enabled WRITE setDev_enabled NOTIFY dev_enabledChanged)
    Q_PROPERTY(QString dev_cloud_url READ getDev_cloud_url WRITE setDev_cloud_url NOTIFY dev_cloud_urlChanged)
    Q_PROPERTY(int orientation READ getOrientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(int elements_design READ getElements_design WRITE setElements_design NOTIFY elements_designChanged)
    Q_PROPERTY(QString last_filedlg_open_dir READ getLast_filedlg_open_dir WRITE setLast_filedlg_open_dir NOTIFY last_filedlg_open_dirChanged)
    Q_PROPERTY(QString last_filedlg_save_dir READ getLast_filedlg_save_dir WRITE setLast_filedlg_save_dir NOTIFY last_filedlg_save_dirChanged)
    Q_PROPERTY(QString demo_knx_mode READ getDemo_knx_mode WRITE setDemo_knx_mode NOTIFY demo_knx_modeChanged)

public:
    // These numbers are what the autostart property stores, so renumbering would change the
    // meaning of saved preferences.
    enum AutostartMode {
        AUTOSTART_MODE_DISABLED = 0,
        AUTOSTART_MODE_ANDROID_FOREGROUND = 1,
        AUTOSTART_MODE_ANDROID_BACKGROUND = 2
    };
    // Registers the names, so code that uses the meta-object system can refer to a mode by name.
    Q_ENUM(AutostartMode)

    enum LogLevelEnum {
        // The numbers run from the gravest level to the most detailed one without gaps; a level
        // inserted in the middle would shift the meaning of stored values.
        LOG_LEVEL_FATAL = 0,
        LOG_LEVEL_EXCEPTION = 1,
        LOG_LEVEL_ERROR = 2,
        LOG_LEVEL_WARNING = 3,
        LOG_LEVEL_INFO = 4,
        LOG_LEVEL_DEBUG = 5,
        LOG_LEVEL_VERBOSE = 6
    };
    Q_ENUM(LogLevelEnum)

    enum ElementsDesignModeEnum {
        // Automatic is -1, so 0 is a real choice, the CLASSIC override, and must not be read as
        // "not set".
        ELEMENTS_DESIGN_MODE_AUTO = -1,
        ELEMENTS_DESIGN_MODE_OVERRIDE_CLASSIC = 0,
        ELEMENTS_DESIGN_MODE_OVERRIDE_SLIM = 1
    };
    Q_ENUM(ElementsDesignModeEnum)

    Q_INVOKABLE explicit UserPref(QObject *parent = nullptr);

    // The label functions are invokable and take the number as an argument, so a page can build
    // its whole list of choices without changing the preference.
    Q_INVOKABLE QString getLocalizedAutostartType(int autostartEnum) const;
    Q_INVOKABLE QString getLocalizedLogLevel(int level) const;
    Q_INVOKABLE QString getLocalizedIconsDir(const QString &dir) const;
    Q_INVOKABLE QString getLocalizedOrientation(int orientationEnum) const;
    Q_INVOKABLE QString getLocalizedElementsDesignMode(int modeEnum) const;

    // Apart from getElements_design(), the getters return the member as stored, including numbers
    // outside the matching enum.
    bool getDemo_mode() const { return demo_mode; }
    bool getLog_enabled() const { return log_enabled; }
    int getLog_level() const { return log_level; }
    QString getLanguage() const { return language; }
    bool getDiscl_update() const { return discl_update; }
    bool getDiscl_update_export() const { return discl_update_export; }
    QString getLast_ver() const { return last_ver; }
    int getTheme() const { return theme; }
    int getAutostart() const { return autostart; }
    QString getDev_design_icons_root_dir() const { return dev_design_icons_root_dir; }
    bool getDev_enabled() const { return dev_enabled; }
    QString getDev_cloud_url() const { return dev_cloud_url; }
    int getOrientation() const { return orientation; }
    // Any negative stored value reads as ELEMENTS_DESIGN_MODE_AUTO.
    int getElements_design() const;
    QString getLast_filedlg_open_dir() const { return last_filedlg_open_dir; }
    QString getLast_filedlg_save_dir() const { return last_filedlg_save_dir; }
    QString getDemo_knx_mode() const { return demo_knx_mode; }

    // Setters accept out-of-range numbers and keep them; a caller that needs a valid enum value
    // must check it first.
    void setDemo_mode(bool value);
    void setLog_enabled(bool value);
    void setLog_level(int value);
    void setLanguage(const QString &value);
    void setDiscl_update(bool value);
    void setDiscl_update_export(bool value);
    void setLast_ver(const QString &value);
    void setTheme(int value);
    void setAutostart(int value);
    void setDev_design_icons_root_dir(const QString &value);
    void setDev_enabled(bool value);
    void setDev_cloud_url(const QString &value);
    void setOrientation(int value);
    void setElements_design(int value);
    void setLast_filedlg_open_dir(const QString &value);
    void setLast_filedlg_save_dir(const QString &value);
    void setDemo_knx_mode(const QString &value);

    // Mixing direct and property writes needs care. If log_level is assigned 5 directly, a later
    // setLog_level(5) finds no difference and emits nothing, so a view bound to the property keeps
    // showing the old level.
    bool demo_mode = false;
    bool log_enabled = true;
    // Starts at 4, between warning (3) and debug (5).
    int log_level = LOG_LEVEL_INFO;
    QString language = QStringLiteral("auto");
    bool discl_update = false;
    bool discl_update_export = false;
    QString last_ver = QLatin1String("");
    int theme = 0;
    int autostart = AUTOSTART_MODE_DISABLED;
    QString dev_design_icons_root_dir = QLatin1String("");
    bool dev_enabled = false;
    QString dev_cloud_url = QLatin1String("");
    // 0 is landscape, as getLocalizedOrientation() labels it.
    int orientation = 0;
    // Holds the raw value, which may be any negative number; read it through getElements_design()
    // to get -1 for all of them.
    int elements_design = ELEMENTS_DESIGN_MODE_AUTO;
    QString last_filedlg_open_dir = QLatin1String("");
    QString last_filedlg_save_dir = QLatin1String("");
    // Has no initializer because its start value depends on the application mode, which the
    // constructor looks up.
    QString demo_knx_mode;

signals:
    // These fire from the setters after the member is stored. The names must stay member name plus
    // "Changed", since the setter macro pastes them together.
    void demo_modeChanged(bool value);
    void log_enabledChanged(bool value);
    void log_levelChanged(int value);
    void languageChanged(QString value);
    void discl_updateChanged(bool value);
    void discl_update_exportChanged(bool value);
    void last_verChanged(QString value);
    void themeChanged(int value);
    void autostartChanged(int value);
    void orientationChanged(int value);
    void dev_design_icons_root_dirChanged(QString value);
    void dev_enabledChanged(bool value);
    void dev_cloud_urlChanged(QString value);
    void elements_designChanged(int value);
    void last_filedlg_open_dirChanged(QString value);
    void last_filedlg_save_dirChanged(QString value);
    void demo_knx_modeChanged(QString value);
};

#endif // USERPREF_H
