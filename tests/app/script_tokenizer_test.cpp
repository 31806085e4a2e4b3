/*
 * Runs TokenizeLine on one line of script at a time and compares the tokens and error text it
 * returns. Good lines must give the exact token list and an empty error; bad ones must give an
 * error and no tokens. Both tests walk a table, so a new rule of the syntax is usually one more
 * row.
 */
#include "app/driver/script_tokenizer.h"

#include <gtest/gtest.h>

namespace hf {
namespace {

// The flag is false for a bare word and true for quoted text, which is how the expected lists tell
// a bare == from a quoted one.
Token W(const char* t) { return {t, false}; }
Token Q(const char* t) { return {t, true}; }

struct TokenCase {
  const char* line;
  std::vector<Token> tokens;
};

TEST(ScriptTokenizer, SplitsWordsQuotesAndComments) {
  const TokenCase cases[] = {
      {"frames 3", {W("frames"), W("3")}},
      {"  expect\tscene   ==  Menu  ", {W("expect"), W("scene"), W("=="), W("Menu")}},
      {"print \"two words\"", {W("print"), Q("two words")}},
      {R"(x "say \"hi\"")", {W("x"), Q("say \"hi\"")}},
      {R"(x "back\\slash")", {W("x"), Q("back\\slash")}},
      {"x \"\"", {W("x"), Q("")}},
      {"# a whole comment", {}},
      {"", {}},
      {"   ", {}},
      {"frames 3 # three more", {W("frames"), W("3")}},
      {"frames 3 #three", {W("frames"), W("3")}},
      // A # inside a word, or inside quotes, is text.
      {"x a#b", {W("x"), W("a#b")}},
      {"x \"# kept\"", {W("x"), Q("# kept")}},
      // Quoted text keeps spaces and operators from being read as syntax.
      {"expect log-count \"==\" == 1", {W("expect"), W("log-count"), Q("=="), W("=="), W("1")}},
      // A closing parenthesis may follow a quoted token directly.
      {"(pref \"my key\")", {W("(pref"), Q("my key"), W(")")}},
      {"x\r", {W("x")}},
  };
  for (auto& c : cases) {
    auto got = TokenizeLine(c.line);
    EXPECT_EQ(got.error, "") << c.line;
    EXPECT_EQ(got.tokens, c.tokens) << c.line;
  }
}

struct BadCase {
  const char* line;
  const char* error;
};

TEST(ScriptTokenizer, RejectsMalformedQuotes) {
  const BadCase cases[] = {
      {"x \"open", "unterminated quote (column 3)"},
      {R"(x "tab\t")", "unknown escape"},
      {R"(x "ends with \)", "unknown escape"},
      {"x ab\"c\"", "a quote must start a token"},
      {"x \"a\"b", "a closing quote must end the token"},
  };
  for (auto& c : cases) {
    auto got = TokenizeLine(c.line);
    // Matches part of the message, so most rows leave the column out. The first row pins it: the
    // quote is the third character, so columns count from 1.
    EXPECT_NE(got.error.find(c.error), std::string::npos) << c.line << ": " << got.error;
    // The x before the bad quote must not come back as a partial result.
    EXPECT_TRUE(got.tokens.empty()) << c.line;
  }
}

}  // namespace
}  // namespace hf
