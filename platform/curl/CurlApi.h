#pragma once

#include <QString>

#include <curl/curl.h>

// libcurl's functions that the mail senders use, loaded from libcurl.so.4 on
// first use. libcurl brings the TLS, LDAP, SSH and Kerberos libraries with
// it; linked directly, loading and starting them took a good part of every
// start of the program, which sends mail only now and then.
class CurlApi
{
public:
    // The loaded functions, or nullptr when libcurl cannot be loaded; then
    // `error` (when given) says why. The first successful call also runs
    // curl_global_init; libcurl stays loaded once it is.
    static const CurlApi *get(QString *error = nullptr);

    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;

private:
    decltype(&::curl_global_init) global_init = nullptr;

    CurlApi() = default;
    bool load(QString *error);
};
