/*
 * Runs LoadGameConfig on real files in a scratch folder, and ParseGameConfig on the example in the
 * documentation. A load hands back a ConfigResult whose config is set on success and whose error
 * otherwise starts with the path it was given, so the tests compare whole messages. The fixture
 * empties and remakes the folder before each test and deletes it afterwards.
 */
#include "platform/config/game_config.h"

#include "platform/config/game_config_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace hf {
namespace {

namespace fs = std::filesystem;

class LoadGameConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("HF_TEST_TMP");
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(base ? base : fs::temp_directory_path().string()) / "load_game_config" / info->name();
    // A run that was cut short never reaches TearDown, so whatever it left is cleared before new
    // files are written.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = dir_ / name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned. Binary mode keeps the byte count exact, which the size test depends
    // on.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  fs::path dir_;
};

TEST_F(LoadGameConfigTest, ReadsAFile) {
  const ConfigResult result = LoadGameConfig(Write("game.json", R"({"random": {"seed": 99}})"));
  ASSERT_TRUE(result.config) << result.error;
  EXPECT_EQ(result.config->random.seed, 99u);
}

TEST_F(LoadGameConfigTest, ErrorsNameTheFile) {
  const fs::path file = Write("bad.json", R"({"random": {"seed": "x"}})");
  const ConfigResult result = LoadGameConfig(file);
  EXPECT_FALSE(result.config);
  EXPECT_EQ(result.error, file.string() + ": random.seed: expected a whole number of 0 or more");
}

TEST_F(LoadGameConfigTest, MissingFileIsAnError) {
  const fs::path file = dir_ / "absent.json";
  const ConfigResult result = LoadGameConfig(file);
  EXPECT_FALSE(result.config);
  EXPECT_EQ(result.error, file.string() + ": no such file");
}

TEST_F(LoadGameConfigTest, FolderIsAnError) {
  const ConfigResult result = LoadGameConfig(dir_);
  EXPECT_FALSE(result.config);
  EXPECT_EQ(result.error, dir_.string() + ": is a folder");
}

TEST_F(LoadGameConfigTest, UnreadableFileIsAnError) {
  const fs::path file = Write("locked.json", "{}");
  fs::permissions(file, fs::perms::none);
  // Clearing the permission bits does not stop a privileged user such as root, for whom the open
  // would succeed and the expected error never appear.
  if (access(file.c_str(), R_OK) == 0) {
    GTEST_SKIP() << "running with rights that read any file";
  }
  const ConfigResult result = LoadGameConfig(file);
  EXPECT_FALSE(result.config);
  EXPECT_EQ(result.error, file.string() + ": cannot be opened (Permission denied)");
}

TEST_F(LoadGameConfigTest, SizeCapIsOneMebibyte) {
  const std::string body = "{}";
  // Two bytes of JSON and 1048574 spaces make exactly 1048576. Trailing blanks are valid JSON, so
  // only the size can decide the outcome.
  const std::string atCap = body + std::string(kMaxConfigFileBytes - body.size(), ' ');
  EXPECT_TRUE(LoadGameConfig(Write("at_cap.json", atCap)).config);

  const fs::path over = Write("over_cap.json", atCap + " ");
  const ConfigResult result = LoadGameConfig(over);
  EXPECT_FALSE(result.config);
  EXPECT_EQ(result.error, over.string() + ": is larger than 1048576 bytes");
}

TEST_F(LoadGameConfigTest, RelativeCaFileIsBesideTheConfig) {
  const fs::path file = Write("game.json", R"({"crossPromotion": {"caFile": "certs/../ca.pem"}})");
  const ConfigResult result = LoadGameConfig(file);
  ASSERT_TRUE(result.config) << result.error;
  // The path is joined to the config's folder and then normalised: certs/../ca.pem becomes ca.pem,
  // although neither certs nor ca.pem exists here.
  EXPECT_EQ(result.config->crossPromotion.caFile, (dir_ / "ca.pem").string());
}

TEST_F(LoadGameConfigTest, AbsoluteOrEmptyCaFileIsKept) {
  const ConfigResult absolute = LoadGameConfig(Write("a.json", R"({"crossPromotion": {"caFile": "/etc/ca.pem"}})"));
  ASSERT_TRUE(absolute.config) << absolute.error;
  EXPECT_EQ(absolute.config->crossPromotion.caFile, "/etc/ca.pem");

  const ConfigResult empty = LoadGameConfig(Write("e.json", "{}"));
  ASSERT_TRUE(empty.config) << empty.error;
  // An empty value must stay empty; joined to the folder like a relative one, it would turn into a
  // path.
  EXPECT_EQ(empty.config->crossPromotion.caFile, "");
}

// The full example in docs/config.md lists every key with its default value;
// parsing it keeps the page and the code in step.
TEST(GameConfigDocs, ExampleListsTheDefaults) {
  const char* assets = std::getenv("HF_ASSET_DIR");
  const fs::path page = fs::path(assets ? assets : HF_ASSET_DIR) / ".." / "docs" / "config.md";
  std::ifstream in(page);
  ASSERT_TRUE(in) << page;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string open = "```json\n";
  const std::size_t start = text.find(open);
  ASSERT_NE(start, std::string::npos);
  // The search begins past the opening fence, whose own three backticks would otherwise be found
  // as the end.
  const std::size_t end = text.find("```", start + open.size());
  ASSERT_NE(end, std::string::npos);

  const ConfigResult result = ParseGameConfig(text.substr(start + open.size(), end - start - open.size()), "docs");
  ASSERT_TRUE(result.config) << result.error;
  EXPECT_EQ(*result.config, GameConfig{});
}

}  // namespace
}  // namespace hf
