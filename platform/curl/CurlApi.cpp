/*
 * Loads libcurl at run time and offers its functions as one shared table of pointers. get()
 * creates the table, load() fills it, and curl_global_init runs before any caller sees it.
 */
#include "CurlApi.h"

#include "LibraryFunctions.h"

#include <memory>

const CurlApi *CurlApi::get(QString *error)
{
    // A function-local static is constructed once, even when several threads make the first call
    // together.
    static const LoadedOnce<CurlApi> loaded([](QString *why) -> const CurlApi * {
        std::unique_ptr<CurlApi> api(new CurlApi());
        if (!api->load(why))
            return nullptr;
        // Once for the process, before any handle is made.
        api->global_init(CURL_GLOBAL_DEFAULT);
        // A failed load() has the unique_ptr delete the partly filled table; only a complete one
        // is released to the static holder.
        return api.release();
    });
    return loaded.get(error);
}

bool CurlApi::load(QString *error)
{
    LibraryFunctions library(QStringLiteral("curl"), 4, QStringLiteral("libcurl"));
    if (!library.loaded()) {
        *error = library.error();
        return false;
    }
    library.resolve(global_init, "curl_global_init");
    library.resolve(easy_init, "curl_easy_init");
    library.resolve(easy_setopt, "curl_easy_setopt");
    library.resolve(easy_perform, "curl_easy_perform");
    library.resolve(easy_getinfo, "curl_easy_getinfo");
    library.resolve(easy_strerror, "curl_easy_strerror");
    library.resolve(easy_cleanup, "curl_easy_cleanup");
    library.resolve(slist_append, "curl_slist_append");
    library.resolve(slist_free_all, "curl_slist_free_all");
    library.resolve(multi_init, "curl_multi_init");
    library.resolve(multi_add_handle, "curl_multi_add_handle");
    library.resolve(multi_remove_handle, "curl_multi_remove_handle");
    library.resolve(multi_perform, "curl_multi_perform");
    library.resolve(multi_info_read, "curl_multi_info_read");
    library.resolve(multi_cleanup, "curl_multi_cleanup");
    // The library stays loaded: the functions stay valid for good.
    *error = library.error();
    // An error text left by the lookups counts as failure, even though the library itself was
    // opened.
    return error->isEmpty();
}
