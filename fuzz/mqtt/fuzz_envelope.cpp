// Received messages through the engine: the first line is the topic, the
// rest the payload. Nothing may crash; a decoded content must encode again
// to an envelope that decodes to the same content.
#include "TestEndpoint.h"
#include "classlogs.h"
#include "classpublish.h"

#include <QJsonDocument>
#include <QString>

#include <cstdint>
#include <cstdlib>

static QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TestEndpoint *const endpoint = [] {
        ::utility::logs::classlogs::getInstance()->setVerbosityStdout(0);
        auto *ep = new TestEndpoint(
            QJsonObject{{"global", QJsonObject{{"installation_id", "1234"}}}}, QStringLiteral("fz"));
        QObject::connect(ep, &TestEndpoint::received,
                         [ep](QString, QString, QString, QString, QJsonValue content, int, bool) {
                             if (!content.isObject())
                                 return;
                             const QString again = ep->Encode(QJsonObject{{"d", content}});
                             const QJsonValue back =
                                 QJsonDocument::fromJson(again.toLatin1()).object().value("d");
                             // JSON numbers are doubles: an integer beyond 2^53 keeps
                             // its digits as read but is written as the nearest
                             // double, so the contents compare as written.
                             if (!back.isObject() || compact(back.toObject()) != compact(content.toObject()))
                                 std::abort();
                         });
        return ep;
    }();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const int newline = bytes.indexOf('\n');
    const QString topic = QString::fromUtf8(newline >= 0 ? bytes.left(newline) : bytes);
    const QByteArray payload = newline >= 0 ? bytes.mid(newline + 1) : QByteArray();
    const QString text = QString::fromUtf8(payload);
    endpoint->on_message(1, topic, text, payload.size(), 2, false);
    endpoint->StringToJsonObject(text);
    comunication::message::classpublish record;
    record.setPayload(QString::fromLatin1(payload));
    record.getPayloadObj();
    return 0;
}
