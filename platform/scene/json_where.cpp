#include "platform/scene/json_where.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace hf {
namespace {

using json = nlohmann::json;

// One open object or list on the way down to the value being read.
struct Level {
  bool object = true;
  std::string key;   // an object's current key
  size_t index = 0;  // a list's current item
  std::string name;  // an object's "name", once read
};

class Follower : public nlohmann::json_sax<json> {
 public:
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& s) override {
    if (!levels_.empty() && levels_.back().object && levels_.back().key == "name") levels_.back().name = s;
    return Value();
  }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    levels_.push_back({});
    return true;
  }
  bool key(string_t& k) override {
    levels_.back().key = k;
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override {
    Level list;
    list.object = false;
    levels_.push_back(list);
    return true;
  }
  bool end_array() override { return End(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception&) override {
    stopped_ = true;
    stop_.token = token;
    stop_.line = position;
    Describe();
    return false;
  }
  const JsonStop& stop() const { return stop_; }
  bool stopped() const { return stopped_; }

 private:
  bool Value() {
    if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
    return true;
  }
  bool End() {
    levels_.pop_back();
    return Value();
  }
  // The named objects give the object's path; the keys and items below the innermost one the field.
  void Describe() {
    size_t below = 0;
    for (size_t i = 0; i < levels_.size(); ++i) {
      if (levels_[i].name.empty()) continue;
      stop_.object += (stop_.object.empty() ? "" : "/") + levels_[i].name;
      below = i;
    }
    for (size_t i = below; i < levels_.size(); ++i) {
      const Level& l = levels_[i];
      if (l.object)
        stop_.field += (stop_.field.empty() ? "" : ".") + l.key;
      else
        stop_.field += "[" + std::to_string(l.index) + "]";
    }
  }

  std::vector<Level> levels_;
  JsonStop stop_;
  bool stopped_ = false;
};

}  // namespace

JsonStop FindJsonStop(const std::string& text) {
  Follower follower;
  json::sax_parse(text, &follower);
  if (!follower.stopped()) return {};
  JsonStop stop = follower.stop();
  // The parser reports a character position; a person wants the line.
  size_t at = std::min(stop.line, text.size());
  stop.line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  return stop;
}

}  // namespace hf
