#include "MosquittoApi.h"

#include <QLibrary>

#include <type_traits>

namespace {

struct LoadResult
{
    const MosquittoApi *api = nullptr;
    QString error;
};

} // namespace

const MosquittoApi *MosquittoApi::get(QString *error)
{
    // Loaded once, by the first caller; the others wait for it.
    static const LoadResult result = [] {
        LoadResult r;
        auto *api = new MosquittoApi();
        if (api->load(&r.error)) {
            // Once for the process, before any client is made.
            api->lib_init();
            r.api = api;
        } else {
            delete api;
            qWarning("%s", qPrintable(r.error));
        }
        return r;
    }();
    if (!result.api && error)
        *error = result.error;
    return result.api;
}

bool MosquittoApi::load(QString *error)
{
    QLibrary library(QStringLiteral("mosquitto"), 1);
    if (!library.load()) {
        *error = QStringLiteral("libmosquitto cannot be loaded: ") + library.errorString();
        return false;
    }
    bool complete = true;
    auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        if (!function) {
            complete = false;
            *error = QStringLiteral("libmosquitto lacks the function %1").arg(QLatin1String(name));
        }
    };
    resolve(lib_init, "mosquitto_lib_init");
    resolve(lib_version, "mosquitto_lib_version");
    resolve(create, "mosquitto_new");
    resolve(destroy, "mosquitto_destroy");
    resolve(int_option, "mosquitto_int_option");
    resolve(connect_with_flags_callback_set, "mosquitto_connect_with_flags_callback_set");
    resolve(disconnect_callback_set, "mosquitto_disconnect_callback_set");
    resolve(publish_callback_set, "mosquitto_publish_callback_set");
    resolve(message_callback_set, "mosquitto_message_callback_set");
    resolve(subscribe_callback_set, "mosquitto_subscribe_callback_set");
    resolve(unsubscribe_callback_set, "mosquitto_unsubscribe_callback_set");
    resolve(log_callback_set, "mosquitto_log_callback_set");
    resolve(username_pw_set, "mosquitto_username_pw_set");
    resolve(will_set, "mosquitto_will_set");
    resolve(will_clear, "mosquitto_will_clear");
    resolve(tls_set, "mosquitto_tls_set");
    resolve(tls_insecure_set, "mosquitto_tls_insecure_set");
    resolve(connect, "mosquitto_connect");
    resolve(reconnect, "mosquitto_reconnect");
    resolve(disconnect, "mosquitto_disconnect");
    resolve(publish, "mosquitto_publish");
    resolve(subscribe, "mosquitto_subscribe");
    resolve(unsubscribe, "mosquitto_unsubscribe");
    resolve(loop, "mosquitto_loop");
    resolve(loop_read, "mosquitto_loop_read");
    resolve(loop_write, "mosquitto_loop_write");
    resolve(loop_misc, "mosquitto_loop_misc");
    resolve(socket, "mosquitto_socket");
    resolve(want_write, "mosquitto_want_write");
    resolve(ssl_get, "mosquitto_ssl_get");
    resolve(ssl_pending, "SSL_pending");
    // The library is never unloaded: the functions stay valid for good.
    return complete;
}
