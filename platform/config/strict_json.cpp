#include "platform/config/strict_json.h"

#include <algorithm>
#include <vector>

namespace hf {
namespace {

using Json = nlohmann::json;

// Settings nest a few levels at most; the cap keeps hostile input cheap.
constexpr std::size_t kMaxDepth = 64;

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
      error_ = JoinJsonPath(PathOfOpen(), k) + ": duplicate key";
      return false;
    }
    pendingKey_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception& ex) {
    error_ = PositionText(text_, position) + ": " + ReasonOf(ex.what());
    return false;
  }

  Json TakeRoot() { return std::move(root_); }
  const std::string& Error() const { return error_; }

 private:
  // An open object or array, and where it sits in its parent: the key, or the index.
  struct OpenContainer {
    Json* node;
    std::string key;
    std::size_t index;
  };

  // The path is built only for a message: storing it per level would cost
  // quadratic memory on deep input.
  std::string PathOfOpen() const {
    std::string path;
    for (std::size_t i = 1; i < open_.size(); ++i) {
      path = open_[i - 1].node->is_object() ? JoinJsonPath(path, open_[i].key) : JoinJsonIndex(path, open_[i].index);
    }
    return path;
  }

  // Stores a value where the parser stands and returns its address.
  Json* Insert(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& parent = *open_.back().node;
    if (parent.is_object()) {
      Json& slot = parent[pendingKey_];
      slot = std::move(value);
      return &slot;
    }
    parent.push_back(std::move(value));
    return &parent.back();
  }

  bool Put(Json value) {
    Insert(std::move(value));
    return true;
  }

  bool Open(Json container) {
    if (open_.size() >= kMaxDepth) {
      const std::string path = PathOfOpen();
      error_ = (path.empty() ? "top level" : path) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    const bool inObject = !open_.empty() && open_.back().node->is_object();
    const std::size_t index = open_.empty() || inObject ? 0 : open_.back().node->size();
    Json* node = Insert(std::move(container));
    open_.push_back({node, inObject ? pendingKey_ : std::string(), index});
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
