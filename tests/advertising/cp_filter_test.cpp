// Filtering one section of the cross-promotion list: only complete "ad"
// entries of other games survive, and the document itself is filtered.
#include <gtest/gtest.h>

#include "advertising/cp_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Hands small pieces of XML to the manager's section filter and checks three things: whether the
// section is accepted, which entries land in the matching list, and what is left in the document.
// The fixture gives the engine this identifier as its own package, so entries carrying it count as
// the game itself. Most inputs come from a table run by one parameterised test; separate tests
// cover the choice of list and the reading of text values. No frames run, so the filter works
// without any download.
constexpr const char* kSelf = "com.huefire.paintball";

// The identifier is inserted without escaping, which lets a case pass markup through it, such as a
// comment in the middle of the name.
std::string Ad(const std::string& identifier) {
  return "<ad><identifier>" + identifier + "</identifier><storelink>https://store.example/" + identifier +
         "</storelink><imagelink>https://img.example/" + identifier + ".png</imagelink></ad>";
}

// The identifiers are compared in document order with duplicates kept, so two entries with empty
// identifiers give two empty strings. For a refused section the field is not used, since the
// manager's list must simply be empty.
struct FilterCase {
  const char* name;
  std::string sectionBody;
  bool accepted;
  std::vector<std::string> identifiersLeft;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const FilterCase kCases[] = {
    {"CommentsTextAndOtherElementsGo",
     "<!-- promoted -->\n  loose text " + Ad("a") + "<banner>" + Ad("inner") + "</banner><![CDATA[x]]>" + Ad("b") +
         "<?pi here?><other><identifier>o</identifier><storelink>s</storelink><imagelink>i</imagelink></other>",
     true,
     {"a", "b"}},
    {"AnAdWithoutChildrenGoes", "<ad/>" + Ad("a") + "<ad></ad>", true, {"a"}},
    {"AnAdHoldingOnlyTextGoes", "<ad>com.example.text</ad>" + Ad("a"), true, {"a"}},
    {"AnAdWithoutImagelinkGoes",
     "<ad><identifier>x</identifier><storelink>https://s.example</storelink></ad>" + Ad("a"), true, {"a"}},
    {"AnAdWithoutStorelinkGoes",
     "<ad><identifier>x</identifier><imagelink>https://i.example/x.png</imagelink></ad>" + Ad("a"), true, {"a"}},
    {"AnAdWithoutIdentifierGoes",
     "<ad><storelink>https://s.example</storelink><imagelink>https://i.example/x.png</imagelink></ad>" + Ad("a"),
     true,
     {"a"}},
    {"ChildrenMustBeDirectChildElements",
     "<ad><group><identifier>x</identifier><storelink>s</storelink><imagelink>i</imagelink></group></ad>" + Ad("a"),
     true,
     {"a"}},
    {"NamesAreCaseSensitive",
     "<Ad><identifier>x</identifier><storelink>s</storelink><imagelink>i</imagelink></Ad>"
     "<ad><Identifier>y</Identifier><storelink>s</storelink><imagelink>i</imagelink></ad>" +
         Ad("a"),
     true,
     {"a"}},
    {"NeighbouringBadChildrenAllGo", "<ad/><x/><!--c--><ad/>" + Ad("a") + "<ad/><ad/>", true, {"a"}},
    {"TheFirstOfARepeatedChildCounts",
     "<ad><identifier>first</identifier><identifier>" + std::string(kSelf) +
         "</identifier><storelink>s</storelink><imagelink>i</imagelink></ad>",
     true,
     {"first"}},
    {"TheGameItselfIsNeverPromoted", Ad("a") + Ad(kSelf) + Ad("b"), true, {"a", "b"}},
    {"ASectionOfOnlyTheGameItselfIsRefused", Ad(kSelf) + "<!-- only us -->" + Ad(kSelf), false, {}},
    {"AnIdentifierSplitByACommentIsStillTheGame", Ad("com.huefire<!-- x -->.paintball"), false, {}},
    {"AnEmptyIdentifierStays", Ad("") + "<ad><identifier/><storelink>s</storelink><imagelink>i</imagelink></ad>",
     true,
     {"", ""}},
    {"IdentifiersAreComparedExactly", Ad("COM.HUEFIRE.PAINTBALL") + Ad(" com.huefire.paintball"), true,
     {"COM.HUEFIRE.PAINTBALL", " com.huefire.paintball"}},
    {"AnEmptySectionIsRefused", "", false, {}},
    {"ASectionOfWhitespaceIsRefused", "\n    \n", false, {}},
    {"ASectionOfIncompleteAdsIsRefused", "<ad><identifier>x</identifier></ad><!-- none -->", false, {}},
};
// clang-format on

class CpSectionTest : public EngineFixture {
 protected:
  // The settings must be in place before the base SetUp runs, because that is where the engine is
  // set up from config_.
  void SetUp() override {
    config_.packageIdentifier = kSelf;
    config_.crossPromotion.baseAddress = "https://cp.invalid";  // no frame runs, so nothing is fetched
    EngineFixture::SetUp();
  }
  XmlNode Parse(const std::string& xml) {
    // A fatal assertion cannot be used in a function that returns a value, so a parse error is
    // recorded and the test goes on.
    EXPECT_TRUE(document_.Parse(xml).ok);
    return document_.Root();
  }
  // Reads each entry through the same AdText helper the advertising code offers, so comments and
  // CDATA inside an identifier are handled as they are for a real entry.
  static std::vector<std::string> Identifiers(const std::vector<XmlNode>& ads) {
    std::vector<std::string> out;
    for (const XmlNode& ad : ads) out.push_back(AdText(ad, kAdIdentifier));
    return out;
  }
  // A member, not a local of Parse, so that the document outlives the nodes a test takes from it.
  XmlDocument document_;
};

class CpFilterTest : public CpSectionTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(CpFilterTest, KeepsOnlyCompleteEntriesOfOtherGames) {
  const FilterCase& c = GetParam();
  CPManager& manager = *CPManager::Instance();
  // Each body is wrapped in a single section element, which is also the document's root. With
  // "<ad/>", a complete entry "a" and "<ad></ad>" inside, the filter must return true and leave
  // just "a".
  XmlNode section = Parse("<interstitialads>" + c.sectionBody + "</interstitialads>");

  EXPECT_EQ(manager.FilterAndSetupAdNode("interstitialads", section), c.accepted);
  if (c.accepted) {
    // For a repeated identifier the first one decides: "first" followed by the game's own name is
    // kept and reads as "first".
    EXPECT_EQ(Identifiers(manager.InterstitialAdsList), c.identifiersLeft);
    // Filtered in place: the document's section holds exactly the accepted entries.
    EXPECT_EQ(section.Children(), manager.InterstitialAdsList);
  } else {
    // A section with no usable entry must not leave anything behind in the manager, whether it was
    // empty, incomplete or held only the game itself.
    EXPECT_TRUE(manager.InterstitialAdsList.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, CpFilterTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// All three sections sit in one document, but each call may fill only the list that belongs to the
// given name. The rect section goes first so that the other two lists can be seen to stay empty,
// and its two entries must both arrive in order.
TEST_F(CpSectionTest, EachSectionFillsItsOwnList) {
  CPManager& manager = *CPManager::Instance();
  XmlNode root = Parse("<cp><bannericonads>" + Ad("icon") + "</bannericonads><bannerrectads>" + Ad("rect") +
                       Ad("rect2") + "</bannerrectads><interstitialads>" + Ad("inter") + "</interstitialads></cp>");

  EXPECT_TRUE(manager.FilterAndSetupAdNode("bannerrectads", root.FirstChildElement("bannerrectads")));
  EXPECT_TRUE(manager.BannerIconAdsList.empty());
  EXPECT_TRUE(manager.InterstitialAdsList.empty());
  EXPECT_EQ(Identifiers(manager.BannerRectAdsList), (std::vector<std::string>{"rect", "rect2"}));

  EXPECT_TRUE(manager.FilterAndSetupAdNode("bannericonads", root.FirstChildElement("bannericonads")));
  EXPECT_EQ(Identifiers(manager.BannerIconAdsList), std::vector<std::string>{"icon"});
  EXPECT_TRUE(manager.FilterAndSetupAdNode("interstitialads", root.FirstChildElement("interstitialads")));
  EXPECT_EQ(Identifiers(manager.InterstitialAdsList), std::vector<std::string>{"inter"});
}

TEST_F(CpSectionTest, ValuesAreTheWholeUntrimmedText) {
  CPManager& manager = *CPManager::Instance();
  XmlNode section = Parse(
      "<interstitialads><ad>\n <identifier> com.a </identifier>\n <storelink>https://s.example/<!-- c -->a?id=1"
      "</storelink><imagelink><![CDATA[https://i.example/a.png]]></imagelink></ad></interstitialads>");

  ASSERT_TRUE(manager.FilterAndSetupAdNode("interstitialads", section));
  // Fatal because the next line indexes the first entry.
  ASSERT_EQ(manager.InterstitialAdsList.size(), 1u);
  auto entry = CpAdEntryOf(manager.InterstitialAdsList[0]);
  EXPECT_EQ(entry->identifier, " com.a ");
  EXPECT_EQ(entry->storelink, "https://s.example/a?id=1");
  EXPECT_EQ(entry->imagelink, "https://i.example/a.png");
}

}  // namespace
}  // namespace hf::test
