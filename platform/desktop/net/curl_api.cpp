/*
 * Loads libcurl at run time and hands out one table of its functions. The first call of Curl()
 * runs Load, which opens the library, fills every slot and starts curl; if any of these steps
 * fails, the table from Unavailable takes its place. Callers can therefore call through any slot
 * without checking it for null, and see a missing library as ordinary curl errors.
 */
#include "platform/desktop/net/curl_api.h"

#include <dlfcn.h>

#include <mutex>

namespace hf {

namespace {

constexpr const char* kLibrary = "libcurl.so.4";
constexpr const char* kMissing = "libcurl is not available";

CURLcode NoOption(CURL*, CURLoption, ...) { return CURLE_FAILED_INIT; }
CURLcode NoInfo(CURL*, CURLINFO, ...) { return CURLE_FAILED_INIT; }

// What the table holds when the library cannot be loaded.
CurlApi Unavailable() {
  CurlApi api;
  api.global_init = [](long) { return CURLE_FAILED_INIT; };
  api.easy_init = []() -> CURL* { return nullptr; };
  api.easy_cleanup = [](CURL*) {};
  api.easy_setopt = NoOption;
  api.easy_getinfo = NoInfo;
  api.easy_strerror = [](CURLcode) { return kMissing; };
  api.multi_init = []() -> CURLM* { return nullptr; };
  api.multi_cleanup = [](CURLM*) { return CURLM_OK; };
  api.multi_add_handle = [](CURLM*, CURL*) { return CURLM_BAD_HANDLE; };
  api.multi_remove_handle = [](CURLM*, CURL*) { return CURLM_OK; };
  api.multi_perform = [](CURLM*, int* running) {
    if (running) *running = 0;
    return CURLM_BAD_HANDLE;
  };
  api.multi_info_read = [](CURLM*, int* queued) -> CURLMsg* {
    if (queued) *queued = 0;
    return nullptr;
  };
  api.url = []() -> CURLU* { return nullptr; };
  api.url_cleanup = [](CURLU*) {};
  api.url_set = [](CURLU*, CURLUPart, const char*, unsigned int) { return CURLUE_OUT_OF_MEMORY; };
  // Outputs are cleared as well as the error returned, so a caller that looks at the part anyway
  // finds null and not a stray pointer.
  api.url_get = [](CURLU*, CURLUPart, char** part, unsigned int) {
    if (part) *part = nullptr;
    return CURLUE_OUT_OF_MEMORY;
  };
  api.url_strerror = [](CURLUcode) { return kMissing; };
  api.free = [](void*) {};
  return api;
}

template <class F>
bool Bind(void* library, const char* name, F& slot) {
  // A missing name leaves the slot unwritten and returns false. F is deduced from the slot, so the
  // cast takes the type declared in CurlApi.
  void* symbol = dlsym(library, name);
  if (symbol) slot = reinterpret_cast<F>(symbol);
  return symbol != nullptr;
}

CurlApi Load() {
  // RTLD_NOW resolves symbols during the load, so an unusable library fails here and not in the
  // middle of a transfer. RTLD_LOCAL keeps its symbols from resolving references in libraries
  // loaded later.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) return Unavailable();
  CurlApi api;
  // The chain stops at the first missing name and leaves the later slots unset, so a partly filled
  // table must not be returned.
  bool all =
      Bind(library, "curl_global_init", api.global_init) && Bind(library, "curl_easy_init", api.easy_init) &&
      Bind(library, "curl_easy_cleanup", api.easy_cleanup) && Bind(library, "curl_easy_setopt", api.easy_setopt) &&
      Bind(library, "curl_easy_getinfo", api.easy_getinfo) && Bind(library, "curl_easy_strerror", api.easy_strerror) &&
      Bind(library, "curl_multi_init", api.multi_init) && Bind(library, "curl_multi_cleanup", api.multi_cleanup) &&
      Bind(library, "curl_multi_add_handle", api.multi_add_handle) &&
      Bind(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
      Bind(library, "curl_multi_perform", api.multi_perform) &&
      Bind(library, "curl_multi_info_read", api.multi_info_read) && Bind(library, "curl_url", api.url) &&
      Bind(library, "curl_url_cleanup", api.url_cleanup) && Bind(library, "curl_url_set", api.url_set) &&
      Bind(library, "curl_url_get", api.url_get) && Bind(library, "curl_url_strerror", api.url_strerror) &&
      Bind(library, "curl_free", api.free);
  if (!all) return Unavailable();  // the library stays loaded; it is simply not used
  // curl_global_init is not thread-safe and must run exactly once per process: here.
  if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return Unavailable();
  api.loaded = true;
  return api;
}

}  // namespace

const CurlApi& Curl() {
  // Threads that arrive during the first load wait for it and then share the same table. A failed
  // load is kept too: it is not tried again in this process.
  static std::once_flag once;
  static CurlApi api;
  std::call_once(once, [] { api = Load(); });
  return api;
}

}  // namespace hf
