#pragma once
// The engine's one HTTP client and its picture queue. Both are moved on at the
// start of every frame, before input and routines, so a routine can start a
// download, or a picture's decode, and wait for it:
//   auto request = engine().Get<WebService>().Get(address, HttpBodyKind::Text);
//   co_await WaitForRequest(*request);
//   auto decode = engine().Get<WebService>().Decode(request->TakeBody(), fit);
//   co_await WaitForPicture(*decode);
// Trust and time limits come from the deployment settings (crossPromotion.caFile,
// http.connectTimeoutSeconds, http.totalTimeoutSeconds).
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/routine.h"
#include "platform/engine/engine.h"
#include "platform/net/http_client.h"
#include "platform/net/picture_queue.h"

namespace hf {

HttpSettings WebSettings(const GameConfig& config);

// Until the request is done. The routine keeps its shared_ptr to the request;
// the wait holds a plain pointer because g++ 12 destroys the captures of a
// lambda written inside a co_await expression twice, and a captured
// shared_ptr would then free the request while it is still in use.
inline WaitCondition WaitForRequest(const HttpRequest& request) {
  return WaitUntil([done = &request] { return done->IsDone(); });
}

class WebService : public Service {
 public:
  explicit WebService(Engine& engine);

  std::shared_ptr<HttpRequest> Get(const std::string& url, HttpBodyKind kind);
  // Decodes downloaded picture bytes off the frame; the result arrives whole in a later Poll.
  std::shared_ptr<PictureDecode> Decode(std::string bytes, const PictureFit& fit) {
    return pictures_.Start(std::move(bytes), fit);
  }
  void Poll() {
    client_.Poll();
    pictures_.Poll();
  }
  // Downloads and picture decodes under way.
  size_t PendingCount() const { return client_.PendingCount() + pictures_.PendingCount(); }
  // Requests asked for since the engine started, refused ones included.
  size_t StartedCount() const { return started_; }
  HttpClient& client() { return client_; }

 private:
  HttpClient client_;
  PictureQueue pictures_;
  size_t started_ = 0;
};

}  // namespace hf
