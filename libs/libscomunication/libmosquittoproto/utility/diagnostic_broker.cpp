/*
 * Sorts the broker's $SYS messages into typed records. updateMessage takes a topic with its
 * payload and tries bridge connection states, then statistics, then log lines, each group behind
 * its own store flag; the first one that accepts the message ends the search. Statistics are
 * chosen by topic pattern and then by the exact last words, and the payload is kept as text
 * without being parsed. Exceptions raised on the way are logged and do not reach the caller.
 */
#include "diagnostic_broker.h"

#include "classlogs.h"

#include <QRegularExpression>
#include <QStringList>

#include <exception>

namespace comunication {
namespace brokerdiagnostic {

namespace {

// Searches anywhere in the topic, so a pattern must bring its own ^ and $ to cover the whole of
// it.
bool matches(QString const &pattern, QString const &topic, bool caseInsensitive = true)
{
    const QRegularExpression re(pattern, caseInsensitive
                                             ? QRegularExpression::CaseInsensitiveOption
                                             : QRegularExpression::NoPatternOption);
    return re.match(topic).hasMatch();
}

// Gives an empty string past the end, which lets callers read fixed positions of short topics; the
// index must not be negative.
QString part(QStringList const &parts, int index)
{
    return index < parts.size() ? parts.at(index) : QString();
}

// Stores the payload in the field named by word, if any.
bool pick(QString const &word, std::initializer_list<std::pair<const char *, QString *>> fields,
          QString const &payload)
{
    for (const auto &field : fields) {
        // This comparison is case-sensitive although the statistics patterns are not: "Uptime"
        // passes the pattern but finds no field here, and the topic counts as not stored.
        if (word == QLatin1String(field.first)) {
            *field.second = payload;
            return true;
        }
    }
    return false;
}

// Returns the address of a field inside record, so the pointer is valid only as long as the
// record. Other spans, such as "30min", pass the topic pattern but give null here.
QString *minute(diagnostic_minutes &record, QString const &word)
{
    if (word == QLatin1String("1min"))
        return &record.one_minute;
    if (word == QLatin1String("5min"))
        return &record.five_minutes;
    if (word == QLatin1String("15min"))
        return &record.fifteen_minutes;
    return nullptr;
}

void logException(char const *where, char const *what)
{
    Q_UNUSED(where)
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_EXCEPTION,
               what ? QStringLiteral("Handling exception: ") + QString::fromUtf8(what)
                    : QStringLiteral("Handling exception"));
}

} // namespace

// An allocation that throws is logged and the object still comes into being, which is why
// updateMessage tests these pointers before using them.
diagnostic_broker::diagnostic_broker()
{
    try {
        messages = new diagnostic_messages();
        load = new diagnostic_load();
        logging = new diagnostic_logging();
    } catch (const std::exception &e) {
        logException("diagnostic_broker", e.what());
    } catch (...) {
        logException("diagnostic_broker", nullptr);
    }
}

diagnostic_broker::~diagnostic_broker()
{
    // The three records belong to this object alone and are released with it.
    delete messages;
    delete load;
    delete logging;
}

void diagnostic_broker::updateMessage(QString const &topic, QString const &payload)
{
    // The raw copy is taken before any check, so topics that are rejected further down are stored
    // as well.
    try {
        if (store_broker_message)
            stored_messages.insert(topic, payload);
        if (!matches(QStringLiteral("^\\$SYS\\/broker\\/"), topic, false)) {
            LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No match generic topic"));
            return;
        }
        const QStringList parts = topic.split(QLatin1Char('/'));
        if (parts.size() < 2)
            return;
        // The name may hold letters, digits, hyphens, underscores, braces and square brackets;
        // with another character, such as a dot, the topic falls through to the later groups. For
        // ".../connection/site_1/state" with payload "1", site_1 is recorded as connected, and any
        // other payload records it as disconnected.
        if (store_broker_bridge_connection
            && matches(QStringLiteral("^\\$SYS\\/broker\\/connection\\/[a-zA-Z0-9\\-\\{\\}\\]\\[\\_]+\\/state$"),
                       topic, false)) {
            const QString name = part(parts, 3);
            connection_t state;
            state.name = name;
            state.connected = payload == QLatin1String("1");
            state.time = QDateTime::currentDateTime();
            connections.insert(name, state);
            last_update = QDateTime::currentDateTime();
            return;
        }
        // updateStatistics follows both pointers without testing them, so they are tested here. A
        // false result lets the topic go on to the log patterns.
        if (store_broker_statistics && messages && load && updateStatistics(topic, parts, payload))
            return;
        // Log topics have either one word after "log", or an M and then one word.
        if (store_broker_logs && logging
            && (matches(QStringLiteral("^\\$SYS\\/broker\\/log\\/[a-zA-Z]+$"), topic, false)
                || matches(QStringLiteral("^\\$SYS\\/broker\\/log\\/M\\/[a-zA-Z]+$"), topic, false))) {
            logging->logs.append(payload);
            return;
        }
        // Topics of a group whose store flag is off also end here, so the warning does not prove
        // that the topic is unknown.
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, topic + QStringLiteral(" .......... NO REGISTER"));
    } catch (const std::exception &e) {
        logException("updateMessage", e.what());
    } catch (...) {
        logException("updateMessage", nullptr);
    }
}

// Returns true only when a field was written; a pattern that matches without a known word falls
// through to the next block. The time of the update goes to the group that changed: messages,
// clients and load have their own time, and the rest share last_update.
bool diagnostic_broker::updateStatistics(QString const &topic, QStringList const &parts,
                                         QString const &payload)
{
    const QDateTime now = QDateTime::currentDateTime();
    const int n = parts.size();
    const QString p2 = part(parts, 2), p3 = part(parts, 3), p4 = part(parts, 4);

    if (matches(QStringLiteral("^\\$SYS\\/broker\\/[a-zA-Z]+$"), topic)
        || matches(QStringLiteral("^\\$SYS\\/broker\\/bytes\\/[a-zA-Z]+$"), topic)) {
        bool done = false;
        // With three parts the field is named by the third, as in "$SYS/broker/uptime"; the bytes
        // topics have a fourth part that names it.
        if (n == 3)
            done = pick(p2, {{"version", &version}, {"timestamp", &timestamp}, {"uptime", &uptime}},
                        payload);
        else if (n >= 4 && p2 == QLatin1String("bytes"))
            done = pick(p3, {{"received", &bytes.received}, {"sent", &bytes.sent}}, payload);
        if (done) {
            last_update = now;
            return true;
        }
    }
    if (n == 4 && matches(QStringLiteral("^\\$SYS\\/broker\\/messages\\/[a-zA-Z]+$"), topic)) {
        auto &m = messages->messages;
        if (pick(p3, {{"stored", &m.stored}, {"received", &m.received}, {"sent", &m.sent}}, payload)) {
            messages->time = now;
            return true;
        }
    }
    // Here the fourth part selects the record and the fifth the field: "publish/messages/dropped"
    // sets publish_messages.dropped. The bytes record has no dropped entry.
    if (n == 5 && matches(QStringLiteral("^\\$SYS\\/broker\\/publish\\/[a-zA-Z]+\\/[a-zA-Z]+$"), topic)) {
        bool done = false;
        if (p3 == QLatin1String("messages")) {
            auto &m = messages->publish_messages;
            done = pick(p4, {{"dropped", &m.dropped}, {"received", &m.received}, {"sent", &m.sent}},
                        payload);
        } else if (p3 == QLatin1String("bytes")) {
            auto &b = messages->publish_bytes;
            done = pick(p4, {{"received", &b.received}, {"sent", &b.sent}}, payload);
        }
        if (done) {
            messages->time = now;
            return true;
        }
    }
    if (matches(QStringLiteral("^\\$SYS\\/broker\\/store\\/messages\\/[a-zA-Z]+$"), topic)) {
        auto &s = messages->store;
        if (pick(p4, {{"count", &s.count}, {"bytes", &s.bytes}}, payload)) {
            last_update = now;
            return true;
        }
    }
    // The space in the character class is needed for "retained messages". The pattern ignores
    // case, so the comparison with "count" is what demands lower case.
    if (matches(QStringLiteral("^\\$SYS\\/broker\\/[a-zA-Z ]+\\/count$"), topic)
        && p3 == QLatin1String("count")) {
        if (pick(p2, {{"subscriptions", &counts.subscriptions}, {"retained messages", &counts.retained}},
                 payload)) {
            last_update = now;
            return true;
        }
    }
    if (matches(QStringLiteral("^\\$SYS\\/broker\\/heap\\/[a-zA-Z]+$"), topic)) {
        if (pick(p3, {{"current", &heap.current}, {"maximum", &heap.maximum}}, payload)) {
            last_update = now;
            return true;
        }
    }
    if (n != 2 && matches(QStringLiteral("^\\$SYS\\/broker\\/clients\\/[a-zA-Z]+$"), topic)) {
        if (pick(p3,
                 {{"total", &clients.total},
                  {"maximum", &clients.maximum},
                  {"inactive", &clients.inactive},
                  {"disconnected", &clients.disconnected},
                  {"active", &clients.active},
                  {"connected", &clients.connected},
                  {"expired", &clients.expired}},
                 payload)) {
            clients.time = now;
            return true;
        }
    }
    // The middle of the pattern admits slashes because the span sits at different depths, as in
    // "load/sockets/1min" and "load/messages/received/5min".
    if (n >= 4 && matches(QStringLiteral("^\\$SYS\\/broker\\/load\\/[a-zA-Z\\/]+\\/\\d+min$"), topic)) {
        if (updateLoad(parts, payload)) {
            load->time = now;
            return true;
        }
    }
    return false;
}

// Finds the record first and the span within it second. For messages, publish and bytes the span
// is the sixth part, after the direction; for sockets and connections it is the fifth. With
// "$SYS/broker/load/messages/received/5min" the payload lands in messages_received.five_minutes.
bool diagnostic_broker::updateLoad(QStringList const &parts, QString const &payload)
{
    const QString p3 = part(parts, 3), p4 = part(parts, 4), p5 = part(parts, 5);
    diagnostic_minutes *record = nullptr;
    QString word;
    if (p3 == QLatin1String("messages")) {
        word = p5;
        if (p4 == QLatin1String("received"))
            record = &load->messages_received;
        else if (p4 == QLatin1String("sent"))
            record = &load->messages_sent;
        else if (p4 == QLatin1String("stored"))
            record = &load->messages_stored;
    } else if (p3 == QLatin1String("publish")) {
        word = p5;
        if (p4 == QLatin1String("dropped"))
            record = &load->publish->dropped;
        else if (p4 == QLatin1String("received"))
            record = &load->publish->received;
        else if (p4 == QLatin1String("sent"))
            record = &load->publish->sent;
    } else if (p3 == QLatin1String("bytes")) {
        word = p5;
        if (p4 == QLatin1String("received"))
            record = &load->bytes->received;
        else if (p4 == QLatin1String("sent"))
            record = &load->bytes->sent;
    } else if (p3 == QLatin1String("sockets")) {
        word = p4;
        record = &load->sockets;
    } else if (p3 == QLatin1String("connections")) {
        word = p4;
        record = &load->connections;
    }
    // An unknown group or direction leaves record null; returning false keeps load->time
    // unchanged.
    if (!record)
        return false;
    QString *field = minute(*record, word);
    // Also reached when the span is not where the group expects it, since word is then empty or
    // some other text.
    if (!field)
        return false;
    *field = payload;
    return true;
}

} // namespace brokerdiagnostic
} // namespace comunication
