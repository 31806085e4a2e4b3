#pragma once
// One GET request as its waiter sees it: filled in by the client, read by everyone else.
#include <string>
#include <utility>

namespace hf {

class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  bool IsDone() const { return done_; }
  // Done, no connection, protocol or data error, and an HTTP 2xx status.
  bool Succeeded() const { return done_ && error_.empty() && status_ >= 200 && status_ < 300; }
  // HTTP status of the last response; 0 when none arrived.
  long Status() const { return status_; }
  const std::string& Body() const { return body_; }
  // The body moved out (a picture's bytes handed to its decoder); Body() is empty afterwards.
  std::string TakeBody() { return std::exchange(body_, std::string()); }
  // Why the request did not succeed; empty on success.
  const std::string& Error() const { return error_; }
  const std::string& Url() const { return url_; }

 private:
  friend class HttpTransfer;
  friend class HttpClient;

  void Fail(std::string error, long status = 0);
  void Finish(long status, std::string body);

  std::string url_;
  std::string body_;
  std::string error_;
  long status_ = 0;
  bool done_ = false;
};

}  // namespace hf
