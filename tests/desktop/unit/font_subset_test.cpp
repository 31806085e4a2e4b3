// The phone build packs the UI font cut down to the game's characters
// (tools/subset_font). Every text of the scene files, and the ASCII and
// Latin-1 that code and downloads put together, must come out of it exactly
// as out of the whole font: the same glyphs, advances and kerning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/gl/text_cache.h"
#include "platform/gl/truetype_font.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

void CollectTexts(const nlohmann::json& node, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (key == "text" && value.is_string()) out.push_back(value.get<std::string>());
      CollectTexts(value, out);
    }
  } else if (node.is_array()) {
    for (const auto& item : node) CollectTexts(item, out);
  }
}

std::vector<std::string> GameTexts() {
  std::string ascii, latin1;
  for (char32_t c = 0x20; c < 0x7F; ++c) ascii += static_cast<char>(c);
  for (unsigned c = 0xA0; c < 0x100; ++c) {
    latin1 += static_cast<char>(0xC0 | (c >> 6));
    latin1 += static_cast<char>(0x80 | (c & 0x3F));
  }
  std::vector<std::string> texts{ascii, latin1, "AV To Ty 100/ 100 01:40 LEVEL 20"};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetDir() / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    CollectTexts(nlohmann::json::parse(in), texts);
  }
  return texts;
}

bool Same(const TextCoverage& a, const TextCoverage& b) {
  return a.width == b.width && a.height == b.height && a.alpha == b.alpha;
}

TEST(FontSubset, DrawsEveryTextOfTheGameLikeTheWholeFont) {
  const char* subset = HF_UI_FONT_SUBSET;
  ASSERT_TRUE(std::filesystem::exists(subset)) << "the build makes the cut-down font";
  EXPECT_LT(std::filesystem::file_size(subset), std::filesystem::file_size(kUiFontFile) / 4) << "it is cut down";
  TrueTypeFont whole(kUiFontFile), cut(subset);
  ASSERT_EQ(whole.problem(), "");
  ASSERT_EQ(cut.problem(), "");
  auto texts = GameTexts();
  ASSERT_GT(texts.size(), 50u) << "the scene files' texts";
  for (const auto& text : texts)
    for (int size : {20, 61})
      EXPECT_TRUE(Same(whole.Lay(text, size, 0, TextAlign::Left), cut.Lay(text, size, 0, TextAlign::Left)))
          << "\"" << text << "\" at " << size << " px";
}

}  // namespace
}  // namespace hf::test
