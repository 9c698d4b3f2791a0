#pragma once

#include "relaywire_global.h"

#include <QString>

namespace comunication {
namespace utility {

// A received topic taken apart by the one process-wide pattern:
// [bridge][/]local/<installation>/<sender>/<destination>/<command...>.
// The installation segment must equal the installation id set last, exactly.
class RELAYWIRE_EXPORT topic_t
{
public:
    topic_t() = default;
    // Sets ok to true when the topic matched and was taken apart.
    topic_t(QString const &topic, bool &ok);

    QString getBridge() const { return m_bridge; }
    QString getLocal() const { return m_local; }
    QString getInstallation() const { return m_installation; }
    QString getSender() const { return m_sender; }
    QString getDestination() const { return m_destination; }
    QString getCommand() const { return m_command; }
    QString getTopic() const { return m_topic; }

    // Process-wide; every endpoint sets it when it is constructed. Thread-safe.
    static void setInstallationId(QString const &id);
    static QString installationId();
    static int minimumParts() { return 5; }
    // TOPIC_ID_CHARACTERS as written (classic regular expression form).
    static QString idCharacters();
    // The same class body for QRegularExpression (PCRE2 needs the "-" escaped).
    static QString idCharacterClass();
    // Why an id cannot stand as a topic segment, naming its first character
    // that is an MQTT wildcard ("+", "#") or that the topic patterns exclude
    // (a blank, "/", "*", ...); empty when every character fits. `what`
    // names the id in the text ("installation id", "client id").
    static QString idFault(QString const &what, QString const &id);

private:
    QString m_bridge;
    QString m_local;
    QString m_installation;
    QString m_sender;
    QString m_destination;
    QString m_command;
    QString m_topic;
};

} // namespace utility
} // namespace comunication
