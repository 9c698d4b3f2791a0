#pragma once

#include <QString>

#include <mosquitto.h>

#include <openssl/ssl.h>

// libmosquitto's functions that brokerclient uses, loaded from
// libmosquitto.so.1 when the first client is made. libmosquitto brings
// OpenSSL with it; linked directly, loading and relocating them was part of
// every start of the program, which opens a broker link only later, if at all.
class MosquittoApi
{
public:
    // The loaded functions, or nullptr when libmosquitto cannot be loaded;
    // then `error` (when given) says why. The first successful call also
    // runs mosquitto_lib_init; the library stays loaded once it is.
    static const MosquittoApi *get(QString *error = nullptr);

    decltype(&::mosquitto_lib_version) lib_version = nullptr;
    decltype(&::mosquitto_new) create = nullptr;
    decltype(&::mosquitto_destroy) destroy = nullptr;
    decltype(&::mosquitto_int_option) int_option = nullptr;
    decltype(&::mosquitto_connect_with_flags_callback_set) connect_with_flags_callback_set = nullptr;
    decltype(&::mosquitto_disconnect_callback_set) disconnect_callback_set = nullptr;
    decltype(&::mosquitto_publish_callback_set) publish_callback_set = nullptr;
    decltype(&::mosquitto_message_callback_set) message_callback_set = nullptr;
    decltype(&::mosquitto_subscribe_callback_set) subscribe_callback_set = nullptr;
    decltype(&::mosquitto_unsubscribe_callback_set) unsubscribe_callback_set = nullptr;
    decltype(&::mosquitto_log_callback_set) log_callback_set = nullptr;
    decltype(&::mosquitto_username_pw_set) username_pw_set = nullptr;
    decltype(&::mosquitto_will_set) will_set = nullptr;
    decltype(&::mosquitto_will_clear) will_clear = nullptr;
    decltype(&::mosquitto_tls_set) tls_set = nullptr;
    decltype(&::mosquitto_tls_insecure_set) tls_insecure_set = nullptr;
    decltype(&::mosquitto_connect) connect = nullptr;
    decltype(&::mosquitto_reconnect) reconnect = nullptr;
    decltype(&::mosquitto_disconnect) disconnect = nullptr;
    decltype(&::mosquitto_publish) publish = nullptr;
    decltype(&::mosquitto_subscribe) subscribe = nullptr;
    decltype(&::mosquitto_unsubscribe) unsubscribe = nullptr;
    decltype(&::mosquitto_loop) loop = nullptr;
    decltype(&::mosquitto_loop_read) loop_read = nullptr;
    decltype(&::mosquitto_loop_write) loop_write = nullptr;
    decltype(&::mosquitto_loop_misc) loop_misc = nullptr;
    decltype(&::mosquitto_socket) socket = nullptr;
    decltype(&::mosquitto_want_write) want_write = nullptr;
    decltype(&::mosquitto_ssl_get) ssl_get = nullptr;
    // OpenSSL's, found through libmosquitto's own dependencies.
    decltype(&::SSL_pending) ssl_pending = nullptr;

private:
    decltype(&::mosquitto_lib_init) lib_init = nullptr;

    MosquittoApi() = default;
    bool load(QString *error);
};
