// Translations: the language chosen and its catalogue.

#include "AppCore.h"

#include "DbMan.h"
#include "Info.h"
#include "Theme.h"
#include "UserPref.h"
#include "classlogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QTranslator>

using namespace utility::logs;

// Works out the language to ask for, not the catalogue that exists: the result can be a plain
// locale name such as de_AT, which translationCode later maps to a catalogue. The stored
// preference counts when the app is neither brand device nor brand client; otherwise lang stays
// "auto" and the system locale decides.
QString AppCore::preferredLanguage(bool quiet)
{
    QString lang = QStringLiteral("auto");
    Info *info = Info::getInstance();
    UserPref *pref = databaseManager()->getUser_pref();
    if (!info->getIsBrandDevice() && !info->getIsBrandClient() && pref)
        lang = pref->language;
    if (lang == QLatin1String("auto") || lang.isEmpty()) {
        lang = QLocale::system().name();
        if (!quiet)
            qInfo().noquote() << "Language auto: detected language " + lang;
    }
    return lang;
}

void AppCore::setLanguage()
{
    loadTranlsations(preferredLanguage(false));
}

// Tries the exact name, then the normalized one, then falls back to en_EN without testing for it.
// With no app_de_AT.qm in the resources, de_AT becomes de_DE if that catalogue is there, else
// en_EN.
QString AppCore::translationCode(const QString &lang)
{
    const auto exists = [](const QString &code) {
        return QFile::exists(QStringLiteral(":/localization/translations/app_%1.qm").arg(code));
    };
    QString code = lang;
    if (!exists(code)) {
        code = normalizedLanguage(code);
        if (!exists(code))
            code = QStringLiteral("en_EN");
    }
    return code;
}

// Drops the territory and doubles the language part: pt_BR gives pt_PT, de gives de_DE and en_US
// gives en_EN.
QString AppCore::normalizedLanguage(const QString &lang)
{
    const QStringList parts = lang.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // An empty text or bare underscores leave no part to take, so the input goes back unchanged.
    if (parts.isEmpty())
        return lang;
    return QStringLiteral("%1_%2").arg(parts.first().toLower(), parts.first().toUpper());
}

void AppCore::loadTranlsations(const QString &lang)
{
    qInfo().noquote() << "Check translation for language: " + lang;
    const QString code = translationCode(lang);
    // Compares catalogue codes, not requested names, so two locales served by the same catalogue
    // cause no second load.
    if (!installedTranslation.isEmpty() && code == installedTranslation) {
        // Installed before the documents were loaded: their texts are
        // already in this language.
        appLang = lang;
    } else if (loadTranslator(code)) {
        appLang = lang;
        QCoreApplication::processEvents();
        // Makes the QML bindings fetch their texts again; before the engine exists there is
        // nothing to refresh.
        if (engine)
            engine->retranslate();
    } else {
        appLang = QStringLiteral("en_EN");
        QCoreApplication::processEvents();
        if (engine)
            engine->retranslate();
    }
    emit languageChanged(code);
    if (theme)
        theme->updateLanguage(code);
    QCoreApplication::processEvents();
}

bool AppCore::loadTranslator(const QString &code)
{
    const QString folder = QStringLiteral(":/localization/translations");
    qInfo().noquote() << "Loading translation for language: " + code;
    // Cleared before the attempt and set again on success, so after a failure the next request
    // tries to load instead of taking the shortcut in loadTranlsations.
    installedTranslation.clear();
    // Qt's first: the program's, installed after it, is searched first.
    loadQtTranslator(code);
    QCoreApplication::removeTranslator(translator);
    if (translator->load(QStringLiteral("app_") + code, folder)) {
        if (QCoreApplication::installTranslator(translator)) {
            LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Installed translation for langauge %1 OK").arg(code));
            installedTranslation = code;
            return true;
        }
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Failed to install translation for langauge %1").arg(code));
    } else {
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Failed to load translation for langauge %1").arg(code));
    }
    translator->load(QString());
    // The program speaks English then, and so do Qt's dialogs.
    loadQtTranslator(QStringLiteral("en_EN"));
    return false;
}

void AppCore::loadQtTranslator(const QString &code)
{
    QCoreApplication::removeTranslator(qtTranslator);
    // Qt's catalogues go by language alone, so de_DE is looked up as de. English needs none, as
    // Qt's own source texts are English.
    const QString language = code.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en")) {
        qtTranslator->load(QString());
        return;
    }
    // The meta catalogue qt_<language> pulls in qtbase's and the others'.
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (qtTranslator->load(QStringLiteral("qt_") + language, folder)
        && QCoreApplication::installTranslator(qtTranslator)) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Installed Qt translation for language %1 OK").arg(language));
        return;
    }
    // Not fatal: the caller gets no result from here and goes on with the program's own catalogue.
    LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("No Qt translation for language %1 in %2, Qt's dialogs stay in English")
                                      .arg(language, folder));
    QCoreApplication::removeTranslator(qtTranslator);
    qtTranslator->load(QString());
}

// Normalizes the incoming name before comparing: with appLang at de_DE, a received DE_at changes
// nothing.
void AppCore::checkLanguageChangeReceived(QString lang)
{
    if (appLang.compare(normalizedLanguage(lang), Qt::CaseInsensitive) != 0)
        loadTranlsations(lang);
}
