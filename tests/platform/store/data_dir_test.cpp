// Where the game keeps its store.
#include <cstdlib>
#include <optional>

#include "store_test_support.h"

namespace hf::store_test {
namespace {

// Sets HOME and XDG_DATA_HOME for one test and puts them back afterwards.
class PrefStoreDataDir : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& [name, saved] : saved_) {
      const char* v = std::getenv(name);
      // Copies the text, since later setenv calls may invalidate the pointer from getenv. nullopt
      // keeps an unset variable apart from an empty one, so TearDown can unset it again.
      saved = v ? std::optional<std::string>(v) : std::nullopt;
    }
  }
  void TearDown() override {
    for (auto& [name, saved] : saved_) Put(name, saved);
  }
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  std::pair<const char*, std::optional<std::string>> saved_[2] = {{"HOME", {}}, {"XDG_DATA_HOME", {}}};
};

TEST_F(PrefStoreDataDir, CommandLineThenXdgThenHome) {
  struct Case {
    std::optional<fs::path> cli;
    std::optional<std::string> xdg;
    fs::path want;
  };
  // A path from the command line is used as it is, even a relative one, but an empty path counts
  // as not given. XDG_DATA_HOME must be absolute; empty or relative values fall through to HOME.
  // Only the two fallbacks add the huefire folder.
  const Case cases[] = {
      {fs::path("/data/here"), "/xdg", "/data/here"},
      {fs::path("rel/dir"), std::nullopt, "rel/dir"},
      {std::nullopt, "/xdg", "/xdg/huefire"},
      {fs::path(), "/xdg", "/xdg/huefire"},
      {std::nullopt, std::nullopt, "/home/player/.local/share/huefire"},
      {std::nullopt, "", "/home/player/.local/share/huefire"},
      {std::nullopt, "relative/xdg", "/home/player/.local/share/huefire"},
  };
  Put("HOME", "/home/player");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want.string());
    Put("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(PrefStore::ResolveDataDir(c.cli), c.want);
  }
}

TEST_F(PrefStoreDataDir, WithoutHomeFallsBackToThePasswordEntry) {
  // With both variables gone, the home directory comes from the user database and differs between
  // machines, so only the last folder and absoluteness are checked.
  Put("HOME", std::nullopt);
  Put("XDG_DATA_HOME", std::nullopt);
  fs::path dir = PrefStore::ResolveDataDir(std::nullopt);
  EXPECT_EQ(dir.filename(), "huefire");
  EXPECT_TRUE(dir.is_absolute());
}

}  // namespace
}  // namespace hf::store_test
