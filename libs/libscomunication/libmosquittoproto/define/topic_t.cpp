/*
 * Splits received topics with one regular expression built around the installation id, and tells
 * why an id would not fit into a topic. setInstallationId() swaps the shared pattern under a lock;
 * the constructor takes a copy under the same lock and matches outside it. The id therefore has to
 * be set before real topics arrive, and a later change affects only topics taken apart afterwards.
 */
#include "topic_t.h"

#include "classlogs.h"
#include "topicdefine.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace comunication {
namespace utility {

namespace {

// One lock guards all fields, so id and pattern change together.
struct PatternState
{
    QMutex lock;
    bool set = false;
    QString id;
    QRegularExpression pattern;
};

// The installation group matches the id exactly; before any id is set, the
// placeholder text itself.
QRegularExpression buildPattern(QString const &installation)
{
    const QString ids = topic_t::idCharacterClass();
    // The id is escaped, so "a.b" does not match "axb". Only the last group also allows "/", which
    // lets a command span several segments.
    const QString text =
        QStringLiteral("^(") + BRIDGE_REMOTE + QLatin1Char('|') + BRIDGE_FORWARD
        + QLatin1Char('|') + BRIDGE_CLOUD + QLatin1Char('|') + BRIDGE_OTHER_CLOUD
        + QStringLiteral(")?[/]?(") + SCOPE_LOCAL + QStringLiteral(")/(")
        + QRegularExpression::escape(installation) + QStringLiteral(")/([") + ids
        + QStringLiteral("]+)/([") + ids + QStringLiteral("]+)/([") + ids
        + QStringLiteral("/]+)$");
    // Unicode properties let \w accept letters such as "ü"; the anchoring also refuses a trailing
    // newline, which "$" alone would let through.
    return QRegularExpression(QRegularExpression::anchoredPattern(text),
                              QRegularExpression::UseUnicodePropertiesOption);
}

PatternState &state()
{
    // Built at first use, so it works during the static initialisation of other files too.
    static PatternState s;
    return s;
}

QRegularExpression activePattern()
{
    PatternState &s = state();
    QMutexLocker locker(&s.lock);
    if (!s.set && s.pattern.pattern().isEmpty())
        s.pattern = buildPattern(PLACEHOLDER_INSTALLATION_ID);
    return s.pattern;
}

} // namespace

topic_t::topic_t(QString const &topic, bool &ok)
    : m_topic(topic)
{
    ok = false;
    const QRegularExpression pattern = activePattern();
    // An invalid pattern counts as no match, so the topic takes the error path below.
    const QRegularExpressionMatch match = pattern.isValid() ? pattern.match(topic)
                                                            : QRegularExpressionMatch();
    // Apart from the stored topic text, the fields stay empty here and ok stays false.
    if (!match.hasMatch()) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Unknown topic not processing messsage: ") + topic);
        return;
    }
    // The bridge group is optional and captures a null string when the topic starts at "local".
    m_bridge = match.captured(1);
    if (m_bridge.isNull())
        m_bridge = QLatin1String("");
    m_local = match.captured(2);
    m_installation = match.captured(3);
    m_sender = match.captured(4);
    m_destination = match.captured(5);
    // "local/house/app/server/status/DB/realtime" gives installation "house", sender "app",
    // destination "server" and command "status/DB/realtime".
    m_command = match.captured(6);
    ok = true;
}

void topic_t::setInstallationId(QString const &id)
{
    // Compiled text is prepared before locking, so readers wait only for the assignments.
    const QRegularExpression pattern = buildPattern(id);
    PatternState &s = state();
    QMutexLocker locker(&s.lock);
    s.set = true;
    s.id = id;
    s.pattern = pattern;
}

// Empty until an id has been set, although topics are matched against the placeholder text until
// then.
QString topic_t::installationId()
{
    PatternState &s = state();
    QMutexLocker locker(&s.lock);
    return s.id;
}

QString topic_t::idCharacters()
{
    return TOPIC_ID_CHARACTERS;
}

QString topic_t::idCharacterClass()
{
    QString body = TOPIC_ID_CHARACTERS;
    body.replace(QStringLiteral("\\w-"), QStringLiteral("\\w\\-"));
    return body;
}

QString topic_t::idFault(QString const &what, QString const &id)
{
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[") + idCharacterClass() + QLatin1Char(']')),
        QRegularExpression::UseUnicodePropertiesOption);
    // Works on whole code points, so a character outside the basic plane is tested once and not as
    // two surrogate halves.
    const QVector<uint> characters = id.toUcs4();
    for (const uint character : characters) {
        const QString text = QString::fromUcs4(&character, 1);
        // "+" belongs to the allowed class, so it has to be ruled out separately.
        const bool wildcard = character == '+' || character == '#';
        if (!wildcard && allowed.match(text).hasMatch())
            continue;
        // Control characters are named by their code alone.
        const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
        // The code is padded to four digits: a blank is 20 in hexadecimal and shows as U+0020.
        const QString shown = QStringLiteral("\"%1\" (U+%2)")
                                  .arg(control ? QString() : text,
                                       QString::number(character, 16).toUpper().rightJustified(4, QLatin1Char('0')));
        // Passing all arguments in one call keeps a "%1" inside the id from being replaced in
        // turn.
        return QStringLiteral("%1 \"%2\" holds %3 %4, which MQTT topics of the protocol cannot carry")
            .arg(what, id, wildcard ? QStringLiteral("the MQTT wildcard") : QStringLiteral("the character"), shown);
    }
    return QString();
}

} // namespace utility
} // namespace comunication
