/*
 * Declares the strings and JSON records from which the protocol engine builds its topics, so that
 * publisher, subscriber and parser work from the same text. In the engine, a topic constant is a
 * template: placeholders are replaced on a copy just before the broker call, and a bridge name may
 * be put in front with a slash. Subscription records are JSON objects read by member name. The
 * values are defined elsewhere, and extern is needed because a const at namespace scope otherwise
 * has internal linkage. The language sets no initialization order across translation units, so
 * other namespace-scope initializers must not depend on these values.
 */
#pragma once

#include "relaywire_global.h"

#include <QJsonObject>
#include <QString>

// Topic words, topics and subscription records of the panel protocol. The
// placeholders ("@installation_id", "@sender", "@destination", ...) are filled
// in by the protocol engine when it publishes or subscribes.
namespace comunication {

// Placeholders, bridge names and scope word.
RELAYWIRE_EXPORT extern const QString PLACEHOLDER_DESTINATION;
// On publishing, the engine puts its own client id here. A subscription fills it only from the
// placeholder table, so without an entry there the word stays in the topic.
RELAYWIRE_EXPORT extern const QString PLACEHOLDER_SENDER;
RELAYWIRE_EXPORT extern const QString PLACEHOLDER_CLIENTID;
// Replaced by the installation id of the settings at each publish and subscribe call, after the
// other placeholders. A value from the placeholder table may therefore itself contain this word.
RELAYWIRE_EXPORT extern const QString PLACEHOLDER_INSTALLATION_ID;
RELAYWIRE_EXPORT extern const QString PLACEHOLDER_BRIDGEKEY;
RELAYWIRE_EXPORT extern const QString BRIDGE_REMOTE;
// Bridge names are first topic levels. For a status topic "a/b" the engine subscribes to "a/b" and
// to the same topic behind the forward, remote and cloud names, four topics in total.
RELAYWIRE_EXPORT extern const QString BRIDGE_FORWARD;
RELAYWIRE_EXPORT extern const QString BRIDGE_CLOUD;
RELAYWIRE_EXPORT extern const QString BRIDGE_OTHER_CLOUD;
RELAYWIRE_EXPORT extern const QString SCOPE_LOCAL;

// Pairing topics.
RELAYWIRE_EXPORT extern const QString TOPIC_PAIRING_FORWARD;
RELAYWIRE_EXPORT extern const QString TOPIC_PAIRING_CLOUD;

// Broker and bridge subscription records.
RELAYWIRE_EXPORT extern const QJsonObject SUB_SYS_CONNECTION;
RELAYWIRE_EXPORT extern const QJsonObject SUB_BRIDGE_CONNECTED;
RELAYWIRE_EXPORT extern const QJsonObject SUB_BRIDGE_DISCONNECTED;
RELAYWIRE_EXPORT extern const QJsonObject SUB_FORWARD_BRIDGE;
RELAYWIRE_EXPORT extern const QJsonObject SUB_REMOTE_BRIDGE;
RELAYWIRE_EXPORT extern const QJsonObject SUB_CLOUD_BRIDGE;

// Database roots.
RELAYWIRE_EXPORT extern const QString DB_PERSISTENT;
RELAYWIRE_EXPORT extern const QString DB_REALTIME;
RELAYWIRE_EXPORT extern const QString DB_PRESENCESIMULATION;
RELAYWIRE_EXPORT extern const QString DB_COMMAND;

// Protocol topics.
RELAYWIRE_EXPORT extern const QString TOPIC_BASE;
// Received topics are compared with this prefix without regard to case, before any other parsing,
// to separate the broker's own status messages from protocol messages.
RELAYWIRE_EXPORT extern const QString TOPIC_SYS;
RELAYWIRE_EXPORT extern const QString TOPIC_CONNECTION;
RELAYWIRE_EXPORT extern const QString TOPIC_MASTER;
RELAYWIRE_EXPORT extern const QString TOPIC_STATUS;
RELAYWIRE_EXPORT extern const QString TOPIC_STATUS_PERSISTENT;
RELAYWIRE_EXPORT extern const QString TOPIC_STATUS_REALTIME;
RELAYWIRE_EXPORT extern const QString TOPIC_STATUS_PRESENCESIMULATION;
RELAYWIRE_EXPORT extern const QString TOPIC_STATUS_COMMAND;
RELAYWIRE_EXPORT extern const QString TOPIC_REQUEST;
RELAYWIRE_EXPORT extern const QString TOPIC_REQUEST_PERSISTENT;
RELAYWIRE_EXPORT extern const QString TOPIC_REQUEST_REALTIME;
RELAYWIRE_EXPORT extern const QString TOPIC_REQUEST_PRESENCESIMULATION;
RELAYWIRE_EXPORT extern const QString TOPIC_REQUEST_COMMAND;
RELAYWIRE_EXPORT extern const QString TOPIC_NOTIFICATION;
RELAYWIRE_EXPORT extern const QString TOPIC_COMMAND;

// Protocol subscription records and messages.
RELAYWIRE_EXPORT extern const QJsonObject SUB_MASTER;
RELAYWIRE_EXPORT extern const QJsonObject SUB_PRESENTATION;
// Read for "topic", "qos" and "retain" when the last will is set. A missing qos counts as 0 and a
// missing retain as false.
RELAYWIRE_EXPORT extern const QJsonObject LASTWILL_PRESENTATION;
// Its topic text also serves as a key: the engine compares entries of SUBS_STATUS with it to find
// the one that gets no bridge variants and depends on the broker status switch.
RELAYWIRE_EXPORT extern const QJsonObject SUB_SYS_ALL;
RELAYWIRE_EXPORT extern const QJsonObject SUB_STATUS;
RELAYWIRE_EXPORT extern const QJsonObject SUB_REQUEST;
RELAYWIRE_EXPORT extern const QJsonObject SUB_NOTIFICATION;
RELAYWIRE_EXPORT extern const QJsonObject SUB_ALL;
// A collection, not a single record: the engine walks its members and takes each value as an
// object with "topic" and "qos". Adding a member is enough to have it subscribed and unsubscribed
// with the others.
RELAYWIRE_EXPORT extern const QJsonObject SUBS_STATUS;
RELAYWIRE_EXPORT extern const QJsonObject SUBS_REQUEST;
RELAYWIRE_EXPORT extern const QJsonObject SUBS_NOTIFICATION;
RELAYWIRE_EXPORT extern const QJsonObject MSG_CLIENT_READY;

// Topic parser: the body of the character class of ids (classic form).
RELAYWIRE_EXPORT extern const QString TOPIC_ID_CHARACTERS;

// Request and status forms of the database roots (used by the program).
RELAYWIRE_EXPORT extern const QString REQUEST_DB_PERSISTENT;
RELAYWIRE_EXPORT extern const QString STATUS_DB_PERSISTENT;
RELAYWIRE_EXPORT extern const QString REQUEST_DB_REALTIME;
RELAYWIRE_EXPORT extern const QString STATUS_DB_REALTIME;
RELAYWIRE_EXPORT extern const QString REQUEST_DB_PRESENCESIMULATION;
RELAYWIRE_EXPORT extern const QString STATUS_DB_PRESENCESIMULATION;
RELAYWIRE_EXPORT extern const QString REQUEST_DB_COMMAND;
RELAYWIRE_EXPORT extern const QString STATUS_DB_COMMAND;

// Topic and database section words.
RELAYWIRE_EXPORT extern const QString WORD_FORWARD_BRIDGE_LOCAL;
RELAYWIRE_EXPORT extern const QString WORD_COMMAND;
RELAYWIRE_EXPORT extern const QString WORD_NOTIFICATION;
RELAYWIRE_EXPORT extern const QString WORD_GENERAL;
RELAYWIRE_EXPORT extern const QString WORD_ASTRONOMICAL;
RELAYWIRE_EXPORT extern const QString WORD_SYSTEM;
RELAYWIRE_EXPORT extern const QString WORD_ITEMS;
RELAYWIRE_EXPORT extern const QString WORD_THERMO;
RELAYWIRE_EXPORT extern const QString WORD_ELEMENTS;
RELAYWIRE_EXPORT extern const QString WORD_VERSIONS;
RELAYWIRE_EXPORT extern const QString WORD_INFORMATION;
RELAYWIRE_EXPORT extern const QString WORD_SMARTBUTTON;
RELAYWIRE_EXPORT extern const QString WORD_STORAGE;
RELAYWIRE_EXPORT extern const QString WORD_NOTIFY;
RELAYWIRE_EXPORT extern const QString WORD_SCHEDULERS;
RELAYWIRE_EXPORT extern const QString WORD_SCENARY;
RELAYWIRE_EXPORT extern const QString WORD_RULES;
RELAYWIRE_EXPORT extern const QString WORD_DRIVERS;
RELAYWIRE_EXPORT extern const QString WORD_INSTALLATION;
RELAYWIRE_EXPORT extern const QString WORD_CONNECTIONS;
RELAYWIRE_EXPORT extern const QString WORD_USERS;
RELAYWIRE_EXPORT extern const QString WORD_PRESENCESIMULATION;
RELAYWIRE_EXPORT extern const QString WORD_DRIVER_INTERNAL;
RELAYWIRE_EXPORT extern const QString WORD_DRIVER_KNX;
RELAYWIRE_EXPORT extern const QString WORD_DRIVER_BAOS;
RELAYWIRE_EXPORT extern const QString WORD_DRIVER_CLOCK;

} // namespace comunication
