/*
 * Runs curl_global_init once, even when several threads call together.
 */
#include "platform/net/curl_handles.h"

#include <mutex>

namespace hf {

void EnsureCurlStarted() {
  static std::once_flag started;
  std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace hf
