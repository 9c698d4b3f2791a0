// Arbitrary topics through the topic parser. The first line, when the input
// has one, is the installation id; the rest is the topic.
#include "classlogs.h"
#include "topic_t.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using comunication::utility::topic_t;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        ::utility::logs::classlogs::getInstance()->setVerbosityStdout(0);
        return true;
    }();
    Q_UNUSED(quiet)
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const int newline = input.indexOf(QLatin1Char('\n'));
    const QString id = newline >= 0 ? input.left(newline) : QStringLiteral("1234");
    const QString topic = newline >= 0 ? input.mid(newline + 1) : input;
    topic_t::setInstallationId(id);
    bool ok = false;
    const topic_t parsed(topic, ok);
    if (parsed.getTopic() != topic)
        std::abort();
    if (!ok)
        return 0;
    // A parsed topic is exactly its parts joined again.
    if (parsed.getInstallation() != id || parsed.getLocal() != QLatin1String("local")
        || parsed.getSender().isEmpty() || parsed.getSender().contains(QLatin1Char('/'))
        || parsed.getDestination().isEmpty() || parsed.getDestination().contains(QLatin1Char('/'))
        || parsed.getCommand().isEmpty())
        std::abort();
    const QString tail = QStringLiteral("local/") + id + QLatin1Char('/') + parsed.getSender()
                         + QLatin1Char('/') + parsed.getDestination() + QLatin1Char('/')
                         + parsed.getCommand();
    if (!topic.endsWith(tail) || !topic.startsWith(parsed.getBridge()))
        std::abort();
    return 0;
}
