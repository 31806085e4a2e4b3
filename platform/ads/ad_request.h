#pragma once
// One ad request: string key/value extras, in the order they were added.
#include <string>
#include <utility>
#include <vector>

namespace hf {

class AdRequest {
 public:
  using Extras = std::vector<std::pair<std::string, std::string>>;

  class Builder {
   public:
    Builder& AddExtra(std::string key, std::string value) {
      extras_.emplace_back(std::move(key), std::move(value));
      return *this;
    }
    AdRequest Build() const { return AdRequest(extras_); }

   private:
    Extras extras_;
  };

  AdRequest() = default;
  const Extras& extras() const { return extras_; }
  // "npa=1,rdp=1"; empty when the request has no extras.
  std::string ExtrasText() const {
    std::string out;
    for (auto& [k, v] : extras_) out += (out.empty() ? "" : ",") + k + "=" + v;
    return out;
  }

 private:
  explicit AdRequest(Extras extras) : extras_(std::move(extras)) {}
  Extras extras_;
};

}  // namespace hf
