// "comunication.json" contents through readFromString and deserialize. The
// result always has the fifteen keys, a masked form never shows the password,
// and the settings leave no tree behind once they are gone.
#include "brokersettings.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <cstdlib>

static void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool once = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    Q_UNUSED(once)
    QJsonObject json;
    QPointer<comunication::config::config_mqtt> tree;
    {
        comunication::config::brokersettings settings;
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
        settings.deserialize(settings.readFromString(text));
        json = settings.serialize();
        tree = settings.getMqtt();
    }
    // Without an event loop deferred deletions run only when asked for; each
    // input leaves nothing behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (tree)
        std::abort();
    if (json.size() != 3 || json.value("global").toObject().size() != 6
        || json.value("connect").toObject().size() != 4
        || json.value("security").toObject().size() != 5)
        std::abort();
    const QString password = json.value("connect").toObject().value("password").toString();
    const QJsonObject masked = comunication::config::brokersettings::masked(json);
    const QString shown = masked.value("connect").toObject().value("password").toString();
    if (!password.isEmpty() && shown == password)
        std::abort();
    return 0;
}
