/*
 * Gives the words of Qt's save dialog in a chosen language, taken from Qt's installed translation
 * file, or from the English source texts when the language is English.
 */
#include "QtCatalogue.h"

#include "FileDialogAnswer.h"

#include <QDir>
#include <QLibraryInfo>

QtCatalogue::QtCatalogue(const QString &language)
    : m_english(language.startsWith(QLatin1String("en")))
{
    // Keeps the part before the underscore: "de_AT" gives "qt_de".
    const QString name = QStringLiteral("qt_") + language.section(QLatin1Char('_'), 0, 0);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    m_file = QDir(folder).filePath(name + QStringLiteral(".qm"));
    if (!m_english)
        m_loaded = m_translator.load(name, folder);
}

QString QtCatalogue::shown(const char *context, const char *source) const
{
    if (m_english)
        return FileDialogAnswer::shownText(QString::fromLatin1(source));
    return FileDialogAnswer::shownText(m_translator.translate(context, source));
}

QMap<QString, QString> QtCatalogue::saveDialogWords() const
{
    // Context and source text together form the lookup key, so they must match Qt's own strings
    // exactly, including "&" and colons.
    return {
        {QStringLiteral("lookInLabel"), shown("QFileDialog", "Look in:")},
        {QStringLiteral("fileNameLabel"), shown("QFileDialog", "File &name:")},
        {QStringLiteral("fileTypeLabel"), shown("QFileDialog", "Files of type:")},
        {QStringLiteral("accept"), shown("QFileDialog", "&Save")},
        {QStringLiteral("reject"), shown("QPlatformTheme", "Cancel")},
    };
}
