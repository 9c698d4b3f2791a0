/*
 * Loads libmosquitto at run time and fills one shared object with pointers to its functions. get
 * holds the result in a static LoadedOnce, whose lambda creates the object, lets load resolve the
 * functions and runs lib_init before handing the object out. When load fails, the lambda logs the
 * reason and yields nullptr.
 */
#include "MosquittoApi.h"

#include "LibraryFunctions.h"

#include <memory>

const MosquittoApi *MosquittoApi::get(QString *error)
{
    static const LoadedOnce<MosquittoApi> loaded([](QString *why) -> const MosquittoApi * {
        // The constructor is private, which std::make_unique could not reach. The unique_ptr
        // deletes the half-filled object when load fails.
        std::unique_ptr<MosquittoApi> api(new MosquittoApi());
        if (!api->load(why)) {
            qWarning("%s", qPrintable(*why));
            return nullptr;
        }
        // Once for the process, before any client is made.
        api->lib_init();
        return api.release();
    });
    return loaded.get(error);
}

// Writes through error on both paths, so it must not be null here, unlike in get.
bool MosquittoApi::load(QString *error)
{
    LibraryFunctions library(QStringLiteral("mosquitto"), 1, QStringLiteral("libmosquitto"));
    if (!library.loaded()) {
        *error = library.error();
        return false;
    }
    // The pointer's type comes from the header but the name is plain text, so the compiler cannot
    // notice a pair that does not match.
    library.resolve(lib_init, "mosquitto_lib_init");
    library.resolve(lib_version, "mosquitto_lib_version");
    library.resolve(create, "mosquitto_new");
    library.resolve(destroy, "mosquitto_destroy");
    library.resolve(int_option, "mosquitto_int_option");
    library.resolve(connect_with_flags_callback_set, "mosquitto_connect_with_flags_callback_set");
    library.resolve(disconnect_callback_set, "mosquitto_disconnect_callback_set");
    library.resolve(publish_callback_set, "mosquitto_publish_callback_set");
    library.resolve(message_callback_set, "mosquitto_message_callback_set");
    library.resolve(subscribe_callback_set, "mosquitto_subscribe_callback_set");
    library.resolve(unsubscribe_callback_set, "mosquitto_unsubscribe_callback_set");
    library.resolve(log_callback_set, "mosquitto_log_callback_set");
    library.resolve(username_pw_set, "mosquitto_username_pw_set");
    library.resolve(will_set, "mosquitto_will_set");
    library.resolve(will_clear, "mosquitto_will_clear");
    library.resolve(tls_set, "mosquitto_tls_set");
    library.resolve(tls_insecure_set, "mosquitto_tls_insecure_set");
    library.resolve(connect, "mosquitto_connect");
    library.resolve(reconnect, "mosquitto_reconnect");
    library.resolve(disconnect, "mosquitto_disconnect");
    library.resolve(publish, "mosquitto_publish");
    library.resolve(subscribe, "mosquitto_subscribe");
    library.resolve(unsubscribe, "mosquitto_unsubscribe");
    library.resolve(loop, "mosquitto_loop");
    library.resolve(loop_read, "mosquitto_loop_read");
    library.resolve(loop_write, "mosquitto_loop_write");
    library.resolve(loop_misc, "mosquitto_loop_misc");
    library.resolve(socket, "mosquitto_socket");
    library.resolve(want_write, "mosquitto_want_write");
    library.resolve(ssl_get, "mosquitto_ssl_get");
    library.resolve(ssl_pending, "SSL_pending");
    // The library stays loaded: the functions stay valid for good.
    *error = library.error();
    // An empty error text is what counts as success, after all the names have been looked up.
    return error->isEmpty();
}
