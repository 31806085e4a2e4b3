/*
 * Both endings of a request set the done flag last, once status, error text and body are in place.
 */
#include "platform/net/http_request.h"

namespace hf {

void HttpRequest::Fail(std::string error, long status) {
  status_ = status;
  error_ = std::move(error);
  body_.clear();
  done_ = true;
}

void HttpRequest::Finish(long status, std::string body) {
  status_ = status;
  body_ = std::move(body);
  if (status < 200 || status >= 300) error_ = "HTTP status " + std::to_string(status);
  done_ = true;
}

}  // namespace hf
