#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// The interface texts of one language as its catalogue gives them: how an
// English text of the program reads on the screen, and what a shown text
// must not be. A walk names entries and texts in English; in another
// language an entry is found by any of the translations of its English
// title (one text may be translated apart in several places).
class GuiTexts
{
public:
    // The catalogue of the language ("de_DE", or "de" as the program falls
    // back), read from the sources once; English needs none.
    static const GuiTexts &of(const QString &language);
    // The texts of the catalogue file given, for the language given.
    static GuiTexts fromFile(const QString &language, const QString &path);

    QString language() const { return m_language; }
    bool english() const { return m_english; }
    // Whether the catalogue could be read (English needs none).
    bool loaded() const { return m_loaded; }
    // Every text the catalogue gives for an English one.
    QStringList catalogueTexts() const { return m_shownTranslations.values(); }

    // The forms the English text takes on the screen: its translations, or
    // itself where the language has none for it.
    QStringList forms(const QString &english) const;
    // The one form of the English text; with several, the first of them,
    // or the one whose disambiguation contains `place` (a walk compares
    // with matches() where it need not tell them apart).
    QString shown(const QString &english, const QString &place = QString()) const;
    bool matches(const QString &shown, const QString &english) const;
    // Whether the shown text contains a form of the English text.
    bool contains(const QString &shown, const QString &english) const;

    // What is wrong with a shown text, empty when nothing: a raw value (an
    // undefined, null, NaN or object written out, a placeholder left
    // unfilled, a translation key), or, in a language other than English,
    // an English text that the catalogue translates or leaves without a
    // translation, or a text of the catalogue that keeps the English word
    // for a state ("on", "off"), which the language has a word of its own
    // for.
    QString faultOf(const QString &shown) const;
    // The two halves of it: what is wrong in any language, and what is
    // English in another language.
    QString rawFault(const QString &shown) const;
    QString untranslatedFault(const QString &shown) const;

private:
    GuiTexts(const QString &language, const QString &path);
    void read(const QString &path);
    void readLiterals();

    QString m_language;
    bool m_english = true;
    bool m_loaded = false;
    // English source -> its translations (each once), and each with the
    // disambiguation of its place.
    QHash<QString, QStringList> m_translations;
    QHash<QString, QList<QPair<QString, QString>>> m_placed;
    // Sources the catalogue leaves without a translation here.
    QSet<QString> m_untranslated;
    // Texts the sources write in English without a translation: shown in
    // another language, they are left untranslated. A text the program
    // shows as it is (a name of a standard, a value of a file) is made on a
    // line that says "not translated".
    QSet<QString> m_literals;
    // The disambiguations: keys, never texts of their own.
    QSet<QString> m_keys;
    // Every translation: a shown text that is one may be English too.
    QSet<QString> m_shownTranslations;
    // Sources with placeholders, as patterns of the whole shown text, and
    // the patterns of their translations (none when untranslated).
    struct Composite
    {
        QString text;
        QRegularExpression source;
        QList<QRegularExpression> translations;
    };
    QList<Composite> m_composites;
};
