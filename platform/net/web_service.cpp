/*
 * Copies the trust file and time limits from the engine's configuration into the HTTP client once,
 * at construction; each request is counted, then passed to that client.
 */
#include "platform/net/web_service.h"

namespace hf {

HttpSettings WebSettings(const GameConfig& config) {
  HttpSettings settings;
  settings.caFile = config.crossPromotion.caFile;
  settings.connectTimeoutSeconds = config.http.connectTimeoutSeconds;
  settings.totalTimeoutSeconds = config.http.totalTimeoutSeconds;
  return settings;
}

WebService::WebService(Engine& engine) : client_(WebSettings(engine.config())) {}

std::shared_ptr<HttpRequest> WebService::Get(const std::string& url, HttpBodyKind kind) {
  ++started_;
  return client_.Get(url, kind);
}

}  // namespace hf
