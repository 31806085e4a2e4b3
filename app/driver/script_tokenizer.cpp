/*
 * Splits one script line into words and quoted tokens. LineScanner moves a single position through
 * the line, and Word or Quoted each consume one token until the end, a '#' or the first error.
 */
#include "app/driver/script_tokenizer.h"

namespace hf {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

class LineScanner {
 public:
  explicit LineScanner(const std::string& line) : s_(line) {}

  TokenizedLine Run() {
    while (out_.error.empty()) {
      while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
      // '#' starts a comment only where a token could begin, so a#b remains one word.
      if (pos_ >= s_.size() || s_[pos_] == '#') break;
      if (s_[pos_] == '"')
        Quoted();
      else
        Word();
    }
    // Callers get either tokens or an error, never a partial list.
    if (!out_.error.empty()) out_.tokens.clear();
    return out_;
  }

 private:
  void Word() {
    size_t start = pos_;
    while (pos_ < s_.size() && !IsSpace(s_[pos_])) {
      if (s_[pos_] == '"') return Fail("a quote must start a token (column " + std::to_string(pos_ + 1) + ")");
      ++pos_;
    }
    out_.tokens.push_back({s_.substr(start, pos_ - start), false});
  }

  void Quoted() {
    size_t open = pos_++;
    std::string text;
    for (;;) {
      if (pos_ >= s_.size()) return Fail("unterminated quote (column " + std::to_string(open + 1) + ")");
      char c = s_[pos_++];
      if (c == '"') break;
      if (c == '\\') {
        // pos_ is already past the backslash, which makes it the backslash's column counted from
        // 1.
        if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\\'))
          return Fail("unknown escape at column " + std::to_string(pos_) + " (only \\\" and \\\\)");
        c = s_[pos_++];
      }
      text += c;
    }
    out_.tokens.push_back({std::move(text), true});
    // A closing parenthesis may follow a quoted token directly: (pref "my key")
    if (pos_ < s_.size() && s_[pos_] == ')') return;
    if (pos_ < s_.size() && !IsSpace(s_[pos_]))
      Fail("a closing quote must end the token (column " + std::to_string(pos_ + 1) + ")");
  }

  void Fail(std::string why) { out_.error = std::move(why); }

  // Only a reference is held, so the line must outlive the scanner.
  const std::string& s_;
  size_t pos_ = 0;
  TokenizedLine out_;
};

}  // namespace

TokenizedLine TokenizeLine(const std::string& line) { return LineScanner(line).Run(); }

}  // namespace hf
