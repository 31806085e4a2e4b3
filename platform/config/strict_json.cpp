#include "platform/config/strict_json.h"

#include <vector>

namespace hf {
namespace {

using Json = nlohmann::json;

// Line and 1-based column of the byte just before `offset` (the last one the parser read).
std::string PositionText(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i + 1 < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  const std::size_t column = offset > lineStart ? offset - lineStart : 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message repeats a position of its own; keep only the reason.
std::string ReasonOf(const std::string& what) {
  const std::size_t column = what.find("column ");
  const std::size_t colon = column == std::string::npos ? what.find("] ") : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Builds the document like nlohmann's own DOM parser, and also tracks the
// path of open containers so a repeated key can be named.
class StrictBuilder {
 public:
  explicit StrictBuilder(const std::string& text) : text_(text) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool v) { return Put(v); }
  bool number_integer(Json::number_integer_t v) { return Put(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
  bool number_float(Json::number_float_t v, const std::string&) { return Put(v); }
  bool string(std::string& v) { return Put(std::move(v)); }
  bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& k) {
    if (open_.back().node->contains(k)) {
      error_ = JoinJsonPath(open_.back().path, k) + ": duplicate key";
      return false;
    }
    pendingKey_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    error_ = PositionText(text_, position) + ": " + ReasonOf(ex.what());
    return false;
  }

  Json TakeRoot() { return std::move(root_); }
  const std::string& Error() const { return error_; }

 private:
  struct OpenContainer {
    Json* node;
    std::string path;
  };

  // Stores a value where the parser stands; returns its address and path.
  std::pair<Json*, std::string> Insert(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return {&root_, ""};
    }
    OpenContainer& parent = open_.back();
    if (parent.node->is_object()) {
      Json& slot = (*parent.node)[pendingKey_];
      slot = std::move(value);
      return {&slot, JoinJsonPath(parent.path, pendingKey_)};
    }
    parent.node->push_back(std::move(value));
    return {&parent.node->back(), JoinJsonIndex(parent.path, parent.node->size() - 1)};
  }

  bool Put(Json value) {
    Insert(std::move(value));
    return true;
  }

  bool Open(Json container) {
    auto [node, path] = Insert(std::move(container));
    open_.push_back({node, std::move(path)});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  const std::string& text_;
  Json root_;
  std::vector<OpenContainer> open_;
  std::string pendingKey_;
  std::string error_;
};

}  // namespace

std::string JoinJsonPath(const std::string& parent, const std::string& key) {
  return parent.empty() ? key : parent + "." + key;
}

std::string JoinJsonIndex(const std::string& parent, std::size_t index) {
  return parent + "[" + std::to_string(index) + "]";
}

StrictJsonResult ParseStrictJson(const std::string& text) {
  StrictBuilder builder(text);
  if (!Json::sax_parse(text, &builder)) {
    return {std::nullopt, builder.Error()};
  }
  return {builder.TakeRoot(), ""};
}

}  // namespace hf
