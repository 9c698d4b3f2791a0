// Received messages through the three roles, without a broker: the first
// line is the topic, the rest the payload. Nothing may crash, and each
// role's tables must stay consistent.
#include "classlogs.h"
#include "protoclient_t.h"
#include "protoclientpairing_t.h"
#include "protoserver_t.h"

#include <QJsonDocument>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

QJsonObject settings()
{
    return QJsonObject{{"global", QJsonObject{{"installation_id", "1234"}}},
                       {"connect", QJsonObject{{"username", "PC1"}}}};
}

// One set of roles serves the whole process, so tables filled by one input are still there for the
// next, and a failed check can depend on earlier inputs.
struct Roles
{
    comunication::protoclient_t client{QStringLiteral("2.0.0"), settings(), QStringLiteral("cli-f"), false};
    comunication::protoserver_t server{QStringLiteral("2.0.0"), settings(), true, QStringLiteral("srv-f"),
                                       false};
    comunication::protoclientpairing_t pairing{QStringLiteral("2.0.0"), settings(), false};

    Roles()
    {
        // The id matches the one given to the server's constructor, so the server is its own
        // master.
        server.getSystem()->setMasterId(QStringLiteral("srv-f"));
        server.subscribe_pairing(QStringLiteral("PC1"));
        pairing.subscribe_pairing(true, QStringLiteral("PC1"));
    }
};

// Aborts by itself rather than through assert, so the checks also hold in builds with NDEBUG.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Roles *const roles = [] {
        ::utility::logs::classlogs::getInstance()->setVerbosityStdout(0);
        return new Roles();
    }();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // Without a newline the whole input is the topic and the payload is empty; "a/b\n{}" gives
    // topic "a/b" and payload "{}".
    const int newline = bytes.indexOf('\n');
    const QString topic = QString::fromUtf8(newline >= 0 ? bytes.left(newline) : bytes);
    const QByteArray payload = newline >= 0 ? bytes.mid(newline + 1) : QByteArray();
    const QString text = QString::fromUtf8(payload);

    for (comunication::protobase_t *role :
         {static_cast<comunication::protobase_t *>(&roles->client),
          static_cast<comunication::protobase_t *>(&roles->server),
          static_cast<comunication::protobase_t *>(&roles->pairing)}) {
        // The size is that of the raw bytes, which can differ from the length of the decoded text.
        role->on_message(1, topic, text, payload.size(), 2, false);
        // Straight to the role too, whoever the sender is.
        bool ok = false;
        const comunication::utility::topic_t parsed(topic, ok);
        // onMessage needs a parsed topic, while processPairing below takes the raw one and so also
        // runs for topics the parser refuses. A payload that is no JSON object gives both an
        // undefined value.
        if (ok)
            role->onMessage(1, parsed, QJsonDocument::fromJson(payload).object().value("d"), 2, false);
        role->processPairing(topic, QJsonDocument::fromJson(payload).object().value("d"));
    }

    // A master the client follows is a server it knows.
    const QString master = roles->client.getServerId();
    // An empty id passes, as the client then follows no master.
    check(master.isEmpty() || roles->client.getServers().contains(master));
    const auto clients = roles->server.getClients();
    // A null entry fails the check before its id is read.
    for (auto it = clients.constBegin(); it != clients.constEnd(); ++it)
        check(it.value() && it.value()->getClientid() == it.key());
    const auto servers = roles->server.getServers();
    for (auto it = servers.constBegin(); it != servers.constEnd(); ++it)
        check(it.value() && it.value()->getClientid() == it.key());
    return 0;
}
