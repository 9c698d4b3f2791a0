#include "CurlApi.h"

#include <QLibrary>

#include <type_traits>

namespace {

struct LoadResult
{
    const CurlApi *api = nullptr;
    QString error;
};

} // namespace

const CurlApi *CurlApi::get(QString *error)
{
    // Loaded once, by the first caller; the others wait for it.
    static const LoadResult result = [] {
        LoadResult r;
        auto *api = new CurlApi();
        if (api->load(&r.error)) {
            // Once for the process, before any handle is made.
            api->global_init(CURL_GLOBAL_DEFAULT);
            r.api = api;
        } else {
            delete api;
        }
        return r;
    }();
    if (!result.api && error)
        *error = result.error;
    return result.api;
}

bool CurlApi::load(QString *error)
{
    QLibrary library(QStringLiteral("curl"), 4);
    if (!library.load()) {
        *error = QStringLiteral("libcurl cannot be loaded: ") + library.errorString();
        return false;
    }
    bool complete = true;
    auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        if (!function) {
            complete = false;
            *error = QStringLiteral("libcurl lacks the function %1").arg(QLatin1String(name));
        }
    };
    resolve(global_init, "curl_global_init");
    resolve(easy_init, "curl_easy_init");
    resolve(easy_setopt, "curl_easy_setopt");
    resolve(easy_perform, "curl_easy_perform");
    resolve(easy_getinfo, "curl_easy_getinfo");
    resolve(easy_strerror, "curl_easy_strerror");
    resolve(easy_cleanup, "curl_easy_cleanup");
    resolve(slist_append, "curl_slist_append");
    resolve(slist_free_all, "curl_slist_free_all");
    resolve(multi_init, "curl_multi_init");
    resolve(multi_add_handle, "curl_multi_add_handle");
    resolve(multi_remove_handle, "curl_multi_remove_handle");
    resolve(multi_perform, "curl_multi_perform");
    resolve(multi_info_read, "curl_multi_info_read");
    resolve(multi_cleanup, "curl_multi_cleanup");
    // The library is never unloaded: the functions stay valid for good.
    return complete;
}
