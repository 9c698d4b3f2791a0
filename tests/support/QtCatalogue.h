#pragma once

#include <QMap>
#include <QString>
#include <QTranslator>

// Qt's own catalogue of a language (qt_<language>.qm in Qt's translations
// folder, which pulls in qtbase's and the others), loaded apart from what
// the program installs: the words Qt's own dialogs show in that language.
// English has none; Qt's words there are the English of its sources.
class QtCatalogue
{
public:
    // The language as the program names it ("de_DE", "en_EN").
    explicit QtCatalogue(const QString &language);

    bool english() const { return m_english; }
    // Whether the catalogue was read (English reads none).
    bool loaded() const { return m_english || m_loaded; }
    // The catalogue's file, for messages.
    QString file() const { return m_file; }
    // The text as a user reads it in the language (see
    // FileDialogAnswer::shownText); empty where the catalogue lacks it.
    QString shown(const char *context, const char *source) const;
    // The words of Qt's save dialog, by the names of
    // FileDialogAnswer::words().
    QMap<QString, QString> saveDialogWords() const;

private:
    bool m_english;
    bool m_loaded = false;
    QString m_file;
    QTranslator m_translator;
};
