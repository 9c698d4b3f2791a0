/*
 * Builds the topic texts, subscription records and key words of the protocol as constants. Longer
 * ones are joined from shorter ones above them, and a file's globals are initialised from top to
 * bottom, so moving a constant above its parts would join strings not yet constructed. Names
 * starting with "@" stay in the topics as literal text; nothing here fills them in. For the same
 * reason these constants should not be read while other files initialise their own globals.
 */
#include "topicdefine.h"

namespace comunication {

namespace {
// Has to stay ahead of every constant that joins segments with it.
const QString Slash = QStringLiteral("/");

// Leaves "retain" out altogether, so reading that key gives an undefined value rather than false.
QJsonObject record(QString const &topic, int qos)
{
    return QJsonObject{{QStringLiteral("topic"), topic}, {QStringLiteral("qos"), qos}};
}

// Same record with an explicit "retain" key.
QJsonObject record(QString const &topic, int qos, bool retain)
{
    QJsonObject r = record(topic, qos);
    r.insert(QStringLiteral("retain"), retain);
    return r;
}
} // namespace

const QString PLACEHOLDER_DESTINATION = QStringLiteral("@destination");
const QString PLACEHOLDER_SENDER = QStringLiteral("@sender");
const QString PLACEHOLDER_CLIENTID = QStringLiteral("@clientid");
// Also the id that topic_t matches as literal text until a real one is set.
const QString PLACEHOLDER_INSTALLATION_ID = QStringLiteral("@installation_id");
const QString PLACEHOLDER_BRIDGEKEY = QStringLiteral("@bridgekey");
// topic_t puts the four bridge names and the scope into its regular expression unescaped, so a
// special character in one of them would change what it matches.
const QString BRIDGE_REMOTE = QStringLiteral("remote-bridge");
const QString BRIDGE_FORWARD = QStringLiteral("forward-bridge");
const QString BRIDGE_CLOUD = QStringLiteral("cloud-bridge");
const QString BRIDGE_OTHER_CLOUD = QStringLiteral("other-cloud-bridge");
const QString SCOPE_LOCAL = QStringLiteral("local");

// Reads "forward-bridge/local/@sender/pairing". There is no installation or destination segment,
// so the pattern of topic_t does not match such a topic.
const QString TOPIC_PAIRING_FORWARD =
    BRIDGE_FORWARD + Slash + SCOPE_LOCAL + Slash + PLACEHOLDER_SENDER + QStringLiteral("/pairing");
const QString TOPIC_PAIRING_CLOUD =
    BRIDGE_CLOUD + Slash + SCOPE_LOCAL + Slash + PLACEHOLDER_SENDER + QStringLiteral("/pairing");

// The prefix is "$SYS/broker" here and "$SYS/brokers" in the two records below; a filter for one
// does not cover the other.
const QJsonObject SUB_SYS_CONNECTION = record(QStringLiteral("$SYS/broker/connection/#"), 2, false);
// "+" stands for exactly one level, whatever its name; the bridge key must be filled in before the
// filter can match a real client.
const QJsonObject SUB_BRIDGE_CONNECTED =
    record(QStringLiteral("$SYS/brokers/+/clients/") + PLACEHOLDER_BRIDGEKEY
               + QStringLiteral("/connected"),
           2, false);
const QJsonObject SUB_BRIDGE_DISCONNECTED =
    record(QStringLiteral("$SYS/brokers/+/clients/") + PLACEHOLDER_BRIDGEKEY
               + QStringLiteral("/disconnected"),
           2, false);
// Reads "forward-bridge/local/@installation_id/#", where "#" covers all deeper levels. The three
// bridge records carry no "retain" key.
const QJsonObject SUB_FORWARD_BRIDGE = record(
    BRIDGE_FORWARD + Slash + SCOPE_LOCAL + Slash + PLACEHOLDER_INSTALLATION_ID + Slash + "#", 2);
const QJsonObject SUB_REMOTE_BRIDGE = record(
    BRIDGE_REMOTE + Slash + SCOPE_LOCAL + Slash + PLACEHOLDER_INSTALLATION_ID + Slash + "#", 2);
const QJsonObject SUB_CLOUD_BRIDGE = record(
    BRIDGE_CLOUD + Slash + SCOPE_LOCAL + Slash + PLACEHOLDER_INSTALLATION_ID + Slash + "#", 2);

// These endings are appended to the status and request topics and reused in the short forms
// further down, so both stay in step.
const QString DB_PERSISTENT = QStringLiteral("DB/persistent");
const QString DB_REALTIME = QStringLiteral("DB/realtime");
const QString DB_PRESENCESIMULATION = QStringLiteral("DB/presencesimulation");
const QString DB_COMMAND = QStringLiteral("DB/command");

// Reads "local/@installation_id/@sender/@destination". topic_t needs one more segment behind it,
// which the constants below add as the command.
const QString TOPIC_BASE = SCOPE_LOCAL + Slash + PLACEHOLDER_INSTALLATION_ID + Slash
                           + PLACEHOLDER_SENDER + Slash + PLACEHOLDER_DESTINATION;
const QString TOPIC_SYS = QStringLiteral("$SYS");
const QString TOPIC_CONNECTION = TOPIC_BASE + QStringLiteral("/connection");
const QString TOPIC_MASTER = TOPIC_BASE + QStringLiteral("/master");
const QString TOPIC_STATUS = TOPIC_BASE + QStringLiteral("/status");
// Comes out as "local/@installation_id/@sender/@destination/status/DB/persistent".
const QString TOPIC_STATUS_PERSISTENT = TOPIC_STATUS + Slash + DB_PERSISTENT;
const QString TOPIC_STATUS_REALTIME = TOPIC_STATUS + Slash + DB_REALTIME;
const QString TOPIC_STATUS_PRESENCESIMULATION = TOPIC_STATUS + Slash + DB_PRESENCESIMULATION;
const QString TOPIC_STATUS_COMMAND = TOPIC_STATUS + Slash + DB_COMMAND;
const QString TOPIC_REQUEST = TOPIC_BASE + QStringLiteral("/request");
const QString TOPIC_REQUEST_PERSISTENT = TOPIC_REQUEST + Slash + DB_PERSISTENT;
const QString TOPIC_REQUEST_REALTIME = TOPIC_REQUEST + Slash + DB_REALTIME;
const QString TOPIC_REQUEST_PRESENCESIMULATION = TOPIC_REQUEST + Slash + DB_PRESENCESIMULATION;
const QString TOPIC_REQUEST_COMMAND = TOPIC_REQUEST + Slash + DB_COMMAND;
const QString TOPIC_NOTIFICATION = TOPIC_BASE + QStringLiteral("/notification");
const QString TOPIC_COMMAND = TOPIC_BASE + QStringLiteral("/command");

const QJsonObject SUB_MASTER = record(TOPIC_MASTER, 2, false);
const QJsonObject SUB_PRESENTATION = record(TOPIC_CONNECTION + QStringLiteral("/presentation"), 2, false);
// Takes the topic back out of SUB_PRESENTATION, so that the last will arrives on the very topic
// that is subscribed; that record must be built first.
const QJsonObject LASTWILL_PRESENTATION =
    record(SUB_PRESENTATION.value(QStringLiteral("topic")).toString(), 2, false);
const QJsonObject SUB_SYS_ALL = record(TOPIC_SYS + QStringLiteral("/#"), 2, false);
// The only record here with retain set to true.
const QJsonObject SUB_STATUS = record(TOPIC_STATUS + QStringLiteral("/#"), 2, true);
const QJsonObject SUB_REQUEST = record(TOPIC_REQUEST + QStringLiteral("/#"), 2, false);
const QJsonObject SUB_NOTIFICATION = record(TOPIC_NOTIFICATION + QStringLiteral("/#"), 2, false);
// In MQTT a leading "#" does not match topics that begin with "$", so the $SYS topics still need
// their own filter.
const QJsonObject SUB_ALL = record(QStringLiteral("#"), 2, false);
const QJsonObject SUBS_STATUS{{QStringLiteral("status"), SUB_STATUS}};
// Each key names one record; requests come together with the broker's $SYS topics under
// "performance".
const QJsonObject SUBS_REQUEST{{QStringLiteral("request"), SUB_REQUEST},
                               {QStringLiteral("performance"), SUB_SYS_ALL}};
const QJsonObject SUBS_NOTIFICATION{{QStringLiteral("notification"), SUB_NOTIFICATION}};
// A message rather than a subscription: besides topic, qos and retain it carries a payload, the
// JSON value true.
const QJsonObject MSG_CLIENT_READY{
    {QStringLiteral("topic"), TOPIC_COMMAND + QStringLiteral("/client/ready")},
    {QStringLiteral("qos"), 2},
    {QStringLiteral("retain"), false},
    {QStringLiteral("payload"), true}};

// The inside of a character class, without its outer brackets. The hyphen must stay right behind
// \w, because topic_t::idCharacterClass() looks for that pair to escape it. The bytes C2 A3 are
// "£" in UTF-8; the "!" after them also ends the hex escape, which a hex digit in that place would
// extend. "/" and "#" are not in the set, so neither fits into an id.
const QString TOPIC_ID_CHARACTERS =
    QString::fromUtf8("\\w-_{}\\[\\]\\(\\)\\?\\^\\$\xC2\xA3!:.,=;@+'");

// Without a leading slash these have the form of topic_t::getCommand(): the topic ending in
// "/status/DB/realtime" behind the destination yields STATUS_DB_REALTIME.
const QString REQUEST_DB_PERSISTENT = QStringLiteral("request/") + DB_PERSISTENT;
const QString STATUS_DB_PERSISTENT = QStringLiteral("status/") + DB_PERSISTENT;
const QString REQUEST_DB_REALTIME = QStringLiteral("request/") + DB_REALTIME;
const QString STATUS_DB_REALTIME = QStringLiteral("status/") + DB_REALTIME;
const QString REQUEST_DB_PRESENCESIMULATION = QStringLiteral("request/") + DB_PRESENCESIMULATION;
const QString STATUS_DB_PRESENCESIMULATION = QStringLiteral("status/") + DB_PRESENCESIMULATION;
const QString REQUEST_DB_COMMAND = QStringLiteral("request/") + DB_COMMAND;
const QString STATUS_DB_COMMAND = QStringLiteral("status/") + DB_COMMAND;

// Written out in full, so a change to BRIDGE_FORWARD or SCOPE_LOCAL has to be repeated here.
const QString WORD_FORWARD_BRIDGE_LOCAL = QStringLiteral("forward-bridge/local");
const QString WORD_COMMAND = QStringLiteral("command");
const QString WORD_NOTIFICATION = QStringLiteral("notification");
const QString WORD_GENERAL = QStringLiteral("general");
const QString WORD_ASTRONOMICAL = QStringLiteral("astronomical");
const QString WORD_SYSTEM = QStringLiteral("system");
const QString WORD_ITEMS = QStringLiteral("items");
const QString WORD_THERMO = QStringLiteral("thermo");
const QString WORD_ELEMENTS = QStringLiteral("elements");
const QString WORD_VERSIONS = QStringLiteral("versions");
const QString WORD_INFORMATION = QStringLiteral("information");
const QString WORD_SMARTBUTTON = QStringLiteral("smartbutton");
const QString WORD_STORAGE = QStringLiteral("storage");
const QString WORD_NOTIFY = QStringLiteral("notify");
const QString WORD_SCHEDULERS = QStringLiteral("schedulers");
const QString WORD_SCENARY = QStringLiteral("scenary");
const QString WORD_RULES = QStringLiteral("rules");
const QString WORD_DRIVERS = QStringLiteral("drivers");
const QString WORD_INSTALLATION = QStringLiteral("installation");
const QString WORD_CONNECTIONS = QStringLiteral("connections");
const QString WORD_USERS = QStringLiteral("users");
const QString WORD_PRESENCESIMULATION = QStringLiteral("presencesimulation");
// Joined from WORD_DRIVERS, so the driver paths follow a change of that word. WORD_DRIVER_KNX
// gives "drivers/driver_knx", the start of the driver id "drivers/driver_knx/bus/1" that the
// terminal fuzz target expects in every datapoint.
const QString WORD_DRIVER_INTERNAL = WORD_DRIVERS + QStringLiteral("/driver_internal");
const QString WORD_DRIVER_KNX = WORD_DRIVERS + QStringLiteral("/driver_knx");
const QString WORD_DRIVER_BAOS = WORD_DRIVERS + QStringLiteral("/driver_baos");
const QString WORD_DRIVER_CLOCK = WORD_DRIVERS + QStringLiteral("/driver_clock");

} // namespace comunication
