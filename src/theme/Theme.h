#pragma once

#include "Theme_t.h"

class QJSEngine;
class QQmlEngine;

// The brand theme: the light and dark designs, the preference design, the
// selection tables and the hint texts. One instance per process, shared by
// the program's code (getInstance) and the QML singleton ThemeMan of
// "Core.Theme" 1.0; its objectName is "themeMan".
//
// The constructor registers the application fonts (free fonts stand in for
// the design's families through font substitution), installs the update
// documents below the application data folder and applies the light design.
class Theme : public Theme_t
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Theme(QObject *parent = nullptr);

    // Created on first use, without a parent; GUI thread only, no lock.
    static Theme *getInstance();
    // Provider of the QML singleton; the engine arguments are ignored and
    // the object stays owned by the program.
    static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);
    // Registers "Core.Theme" 1.0 ThemeMan and the "Core.Palette" 1.0 types.
    static void registerQmlTypes();

    void applyTheme(int theme_id) override;
    void applyPrefTheme(int pref_theme_id) override;
    Q_INVOKABLE int getElementOffOnTypeDefault() const override;
    Q_INVOKABLE int getShutterTypeDefault() const override;
    Q_INVOKABLE QString getRoomDefaultPic() const override;
    Q_INVOKABLE int getThermostatOpmDefault() const override;
    Q_INVOKABLE int getThermoOpmDefault() const override;
    QList<QStringList> getCommandButtonBaosDpt1Actions() const override;
    QString getTerminalRoomTypeText(int room_type_id) const override;
    QList<QStringList> getCustomSliderIconTable() const override;
    QList<QStringList> getCommandButtonIconTable() const override;
    QMap<int, QStringList> getElementOffOnTypeIcons() const override;
    QMap<int, QStringList> getShutterTypeIcons() const override;
    QList<int> getThermostatOpmTypes() const override;
    void setStatusBarTextColorLevel(int level) override;
    // The hint for a backup suffix of the older hardware ("xvqb"), else empty.
    Q_INVOKABLE QString getUnsupportedImportFileTypeHint(const QString &suffix) const override;
    QList<QStringList> getRoomBkgPictures() const override;
    QList<QStringList> getRoomBkgColors() const override;
    QList<QStringList> getCustomSliderBaosDpts() const override;
    QList<QStringList> getCommandButtonBaosDpts() const override;
    QList<QStringList> getSupportedLanguages() const override;
    QList<QStringList> getThemeNames() const override;
    // Local file URL of the update document of a language, the English one,
    // or the maker's web host; always announced.
    void updateDisclaimerUpdateUrl(const QString &lang) override;
    QString getDisclaimerUpdateMessage() const override;
    QString getDisclaimerExportMessage() const override;

    // "<dataLocation>/doc/update", or empty when the location is not a known
    // application folder (empty, relative, or the shared data folder itself).
    static QString updateDocumentsFolder(const QString &dataLocation);
    // Empties the update folder below dataLocation and copies the documents
    // in; an unknown location deletes and copies nothing.
    static void installUpdateDocuments(const QString &dataLocation);

private:
    void loadFonts();
    void applyPalette(bool dark);
    QString exportDisclaimer() const;

    static Theme *instance;
};
