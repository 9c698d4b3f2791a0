// Feeds arbitrary bytes to the serializer as a settings document. Whatever
// it accepts must serialize again, and what it writes must read back the same.
#include "JsonSerializer.h"
#include "SampleSettings.h"

#include <QByteArray>
#include <QJsonObject>
#include <QScopedPointer>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <cstdlib>
#include <limits>

using jsonserializer::JsonSerializer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One serializer per polymorphing mode; the input length picks one.
    static const JsonSerializer *const serializers = [] {
        JsonSerializer::registerListConverters<SampleItem *>();
        JsonSerializer::registerMapConverters<SampleItem *>();
        JsonSerializer::registerHashConverters<SampleItem *>();
        JsonSerializer::registerListConverters<SampleItem::Kind>();
        qRegisterMetaType<SampleSettings *>();
        auto *all = new JsonSerializer[3];
        all[1].setPolymorphing(JsonSerializer::Polymorphing::Enabled);
        all[2].setPolymorphing(JsonSerializer::Polymorphing::Forced);
        return all;
    }();
    if (size > size_t(std::numeric_limits<int>::max()))
        return 0;
    const JsonSerializer *const serializer = &serializers[size % 3];

    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QString error;
    const QVariant value =
        serializer->deserializeFrom(bytes, qMetaTypeId<SampleSettings *>(), nullptr, &error);
    if (!value.isValid()) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    QScopedPointer<SampleSettings> settings(value.value<SampleSettings *>());
    if (!settings)
        return 0; // JSON null

    const QJsonObject json = serializer->serializeObject(settings.data(), &error);
    if (!error.isEmpty())
        std::abort();
    QScopedPointer<SampleSettings> again(
        serializer->deserialize<SampleSettings *>(json, nullptr, &error));
    if (!again || serializer->serializeObject(again.data()) != json)
        std::abort();
    return 0;
}
