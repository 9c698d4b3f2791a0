/*
 * Builds, for one language, lookup sets from its translation catalogue and from the string
 * literals of the program's sources, and judges shown texts against them. The constructor runs
 * read() and then readLiterals(), in that order because the second leaves out what the first
 * already knows; for English it runs neither. After that the queries only read the sets: forms()
 * gives the ways an English text may appear, and faultOf() tries the rules for raw values first,
 * then the exact sets, then the patterns of texts with placeholders.
 */
#include "GuiTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

// Texts no shown text may hold: what a script writes for a missing value,
// a placeholder no argument filled, a translation key (a disambiguation is
// places joined by "::").
const QRegularExpression &rawValue()
{
    // The case counts, so the German word "Null" passes, and the word boundaries let "nullable"
    // pass. "50 %" passes too, as no digit follows the sign.
    static const QRegularExpression raw(QStringLiteral(
        "\\b(undefined|null|NaN|-?Infinity)\\b|\\[object \\w*\\]|\\bQVariant\\(|%[1-9]|\\w::\\w"));
    return raw;
}

// The English words for a switched state, which German, Italian and French
// have words of their own for: "off" anywhere, "on" alone or in capitals
// (French writes a pronoun "on").
const QRegularExpression &englishState()
{
    // "Auto OFF" and a lone "On" match, as does "ON" within a longer text; "on verra" does not.
    static const QRegularExpression state(QStringLiteral("\\b(?i:off)\\b|\\bON\\b|^(?i:on)$"));
    return state;
}

// A text with placeholders as a pattern of the whole shown text; none for
// a text with too little of its own to tell it from others.
QRegularExpression patternOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]"));
    // A run of three letters: a word character that is neither a digit nor an underscore. "%1 kW"
    // leaves only " kW" and gets no pattern, since ".* kW" would fit far too many texts.
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{3,}"));
    if (!text.contains(placeholder))
        return QRegularExpression();
    QString fixed = text;
    fixed.replace(placeholder, QString());
    if (!fixed.contains(word))
        return QRegularExpression();
    QString pattern;
    int at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The fixed parts are escaped and each placeholder becomes ".*": "Floor %1 of %2" gives
        // "Floor ", ".*", " of ", ".*", and the rest after the last placeholder, here empty, is
        // added below the loop.
        pattern += QRegularExpression::escape(text.mid(at, m.capturedStart() - at)) + QStringLiteral(".*");
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(at));
    // The anchors around the group make the pattern cover the whole text, and the option lets an
    // argument hold line breaks.
    return QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"),
                              QRegularExpression::DotMatchesEverythingOption);
}

// A line of code without its comment.
QString codeOf(const QString &line)
{
    // Two slashes within quotes, as in an address, do not start a comment. A backslash within
    // quotes skips the next character, so an escaped quote does not end the literal. Block
    // comments are left in.
    bool quoted = false;
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted && c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('/') && line.at(i + 1) == QLatin1Char('/'))
            return line.left(i);
    }
    return line;
}

} // namespace

const GuiTexts &GuiTexts::of(const QString &language)
{
    // The catalogues there are, by language as the program picks them.
    QString code = QStringLiteral("en_EN");
    // Only the first two letters count, in either case: "de", "DE" and "de_AT" all give "de_DE". A
    // language that fits none of these stays at "en_EN".
    for (const char *known : {"de_DE", "it_IT", "fr_FR"}) {
        if (language.left(2).compare(QLatin1String(known).left(2), Qt::CaseInsensitive) == 0)
            code = QLatin1String(known);
    }
    static QMap<QString, std::shared_ptr<GuiTexts>> made;
    // The lookup puts an empty pointer into the map on first use, and the reference lets it be
    // filled in place. The map keeps the texts until the process ends, so the reference returned
    // stays valid.
    std::shared_ptr<GuiTexts> &texts = made[code];
    // Made with new because the constructor is private, out of reach of std::make_shared.
    if (!texts)
        texts.reset(new GuiTexts(code, QStringLiteral(TRELMARK_TRANSLATIONS_DIR "/app_%1.ts").arg(code)));
    return *texts;
}

GuiTexts GuiTexts::fromFile(const QString &language, const QString &path)
{
    return GuiTexts(language, path);
}

GuiTexts::GuiTexts(const QString &language, const QString &path)
    : m_language(language)
    , m_english(language.startsWith(QLatin1String("en")))
{
    // The path is not used and all sets stay empty, so forms() gives back the text itself and
    // untranslatedFault() finds nothing.
    if (m_english) {
        m_loaded = true;
        return;
    }
    read(path);
    // Without a catalogue that was read to its end, translated literals would be taken for
    // untranslated ones.
    if (m_loaded)
        readLiterals();
}

// Works line by line, so a text written as adjacent literals on several lines enters the set piece
// by piece. A file that cannot be opened is passed over.
void GuiTexts::readLiterals()
{
    // A literal in quotes, and what makes one a text for people: a word.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    // Applied only to texts without a space: "app_name" and "icons/room.svg" are dropped, while
    // "Saved in: " is kept.
    static const QRegularExpression notText(QStringLiteral("[_.:/@#=\\\\]"));
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9A-Fa-f]{4})|\\\\(.)"));
    const QString root = QStringLiteral(TRELMARK_SOURCES_DIR);
    QSet<QString> shownAsTheyAre;
    for (const QString &folder : {QStringLiteral("/qml"), QStringLiteral("/src")}) {
        QDirIterator files(root + folder, {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"),
                                           QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                // A text the program shows as it is says so where it is
                // made, wherever else it stands.
                const bool asItIs = line.contains(QLatin1String("not translated"));
                // The mark is looked for in the whole line, since it may stand in the comment,
                // while literals are taken only from the code before it.
                for (auto it = literal.globalMatch(codeOf(line)); it.hasNext();) {
                    const QString text = it.next().captured(1);
                    // Words, not a key, a path or a name of the code.
                    if (!text.contains(word) || (!text.contains(QLatin1Char(' ')) && text.contains(notText)))
                        continue;
                    QString plain;
                    int at = 0;
                    for (auto e = escape.globalMatch(text); e.hasNext();) {
                        const QRegularExpressionMatch m = e.next();
                        plain += text.mid(at, m.capturedStart() - at);
                        if (m.capturedLength(1))
                            plain += QChar(m.captured(1).toUShort(nullptr, 16));
                        else
                            plain += m.captured(2) == QLatin1String("n") ? QStringLiteral("\n") : m.captured(2);
                        at = m.capturedEnd();
                    }
                    plain += text.mid(at);
                    // A text the catalogue already knows, as a source or as a key, stays out of
                    // m_literals: the fault methods have a more exact answer for it.
                    if (asItIs)
                        shownAsTheyAre.insert(plain);
                    else if (!m_translations.contains(plain) && !m_untranslated.contains(plain) && !m_keys.contains(plain))
                        m_literals.insert(plain);
                }
            }
        }
    }
    // Subtracted only after all files are read, because the marked line may come after other lines
    // holding the same text.
    m_literals.subtract(shownAsTheyAre);
}

// Leaves m_loaded false when the file cannot be opened or its XML is broken; the flag is set as
// the last step.
void GuiTexts::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
    QHash<QString, QSet<QString>> seen;
    QList<QPair<QString, QString>> translated;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Cleared for each message, since a comment is optional and would otherwise carry
                // over from the message before.
                source.clear();
                comment.clear();
                translation.clear();
                unfinished = false;
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
                m_keys.insert(comment);
            } else if (name == QLatin1String("translation")) {
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                // Any type at all counts, so entries marked as vanished or obsolete are left out
                // along with the unfinished ones.
                unfinished = !type.isEmpty();
                // Plural forms stand in child elements, at which a plain readElementText() would
                // raise an error and end the reading.
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Judged at the closing tag, where source, comment and translation have all been read.
            if (unfinished || translation.isEmpty()) {
                m_untranslated.insert(source);
                continue;
            }
            m_placed[source].append({comment, translation});
            // m_placed keeps every occurrence with its disambiguation, while m_translations keeps
            // each different translation once, in the order of the file. shown() takes the first
            // of them when no place decides.
            if (!seen[source].contains(translation)) {
                seen[source].insert(translation);
                m_translations[source].append(translation);
                translated.append({source, translation});
            }
        }
    }
    if (xml.hasError())
        return;
    // A source translated somewhere is no longer without a translation.
    for (auto it = m_translations.cbegin(); it != m_translations.cend(); ++it)
        m_untranslated.remove(it.key());
    for (const auto &pair : qAsConst(translated))
        m_shownTranslations.insert(pair.second);
    // Adds nothing for a source without a usable pattern. If even one translation is too short for
    // a pattern, the whole source is dropped, because a correct text in that translation could not
    // be recognised and would be reported as English.
    const auto addComposite = [this](const QString &source, const QStringList &translations) {
        const QRegularExpression pattern = patternOf(source);
        if (pattern.pattern().isEmpty())
            return;
        Composite c{source, pattern, {}};
        for (const QString &t : translations) {
            const QRegularExpression tp = patternOf(t);
            // A translation of too little of its own may read as anything.
            if (tp.pattern().isEmpty())
                return;
            c.translations << tp;
        }
        m_composites << c;
    };
    for (auto it = m_translations.cbegin(); it != m_translations.cend(); ++it)
        addComposite(it.key(), it.value());
    // The empty list of translations is what untranslatedFault() reads as "no translation".
    for (const QString &source : qAsConst(m_untranslated))
        addComposite(source, QStringList());
    m_loaded = true;
}

// The English text is added at the end even when there are translations, so the list is never
// empty, which constFirst() in shown() relies on.
QStringList GuiTexts::forms(const QString &english) const
{
    QStringList all = m_translations.value(english);
    if (!all.contains(english))
        all << english;
    return all;
}

QString GuiTexts::shown(const QString &english, const QString &place) const
{
    if (!place.isEmpty()) {
        // Takes the first entry, in the order of the file, whose disambiguation contains the
        // place; when none does, the first form is used as if no place had been given.
        for (const auto &placed : m_placed.value(english)) {
            if (placed.first.contains(place))
                return placed.second;
        }
    }
    return forms(english).constFirst();
}

bool GuiTexts::matches(const QString &shown, const QString &english) const
{
    return forms(english).contains(shown);
}

bool GuiTexts::contains(const QString &shown, const QString &english) const
{
    // Ignores case, unlike matches(), and does not look for word borders: the form "Wind" is also
    // found in "WINDOW".
    for (const QString &form : forms(english)) {
        if (shown.contains(form, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString GuiTexts::faultOf(const QString &shown) const
{
    const QString raw = rawFault(shown);
    return raw.isEmpty() ? untranslatedFault(shown) : raw;
}

QString GuiTexts::rawFault(const QString &shown) const
{
    const QString text = shown.trimmed();
    const QRegularExpressionMatch raw = rawValue().match(text);
    if (raw.hasMatch())
        return QStringLiteral("a raw value (\"%1\")").arg(raw.captured());
    // Catches keys without "::", which the pattern above does not know.
    if (m_keys.contains(text))
        return QStringLiteral("a translation key");
    return QString();
}

QString GuiTexts::untranslatedFault(const QString &shown) const
{
    const QString text = shown.trimmed();
    if (text.isEmpty() || m_english)
        return QString();
    // The catalogue's own text, unless it keeps the English word for a state.
    if (m_shownTranslations.contains(text)) {
        // A text that is some translation ends the search here, even if it reads the same as an
        // English source or literal, so this test has to come before the others.
        const QRegularExpressionMatch state = englishState().match(text);
        if (!state.hasMatch())
            return QString();
        return QStringLiteral("English \"%1\" in the %2 catalogue's text").arg(state.captured(), m_language);
    }
    if (m_untranslated.contains(text))
        return QStringLiteral("English: the %1 catalogue has no translation").arg(m_language);
    if (m_literals.contains(text))
        return QStringLiteral("English from the sources, outside the catalogues");
    // Reached only when no translation reads the same as the English text, as such a text has
    // already been handled above.
    if (m_translations.contains(text)) {
        return QStringLiteral("English, though the %1 catalogue translates it (\"%2\")")
            .arg(m_language, m_translations.value(text).join(QStringLiteral("\", \"")));
    }
    for (const Composite &c : m_composites) {
        if (!c.source.match(text).hasMatch())
            continue;
        // A text may fit a source and its translation at once: with "Status: %1" translated as
        // "Status: %1", the shown "Status: 5" fits both and is no fault. The search then goes on,
        // as another source may still fit. With no translations, any_of gives false and the text
        // is reported.
        const bool translated = std::any_of(c.translations.cbegin(), c.translations.cend(),
                                            [&](const QRegularExpression &t) { return t.match(text).hasMatch(); });
        if (translated)
            continue;
        if (c.translations.isEmpty())
            return QStringLiteral("English \"%1\": the %2 catalogue has no translation").arg(c.text, m_language);
        return QStringLiteral("English \"%1\", though the %2 catalogue translates it").arg(c.text, m_language);
    }
    return QString();
}
