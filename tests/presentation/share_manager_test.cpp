#include <gtest/gtest.h>

#include "platform/bridge/desktop_java_runtime.h"
#include "platform/links/url_opener.h"
#include "presentation/feedback_more_games_generic_share_manager.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

using Lines = std::vector<std::string>;
using ShareManager = FeedbackMoreGamesGenericShareManager;

class ShareManagerTest : public EngineFixture {
 protected:
  // The links are filled in before the base SetUp, so that the engine starts with them in its
  // configuration.
  void SetUp() override {
    config_.links.privacyPolicy = "https://deploy.example/privacy";
    config_.links.developerPage = "https://play.google.com/store/apps/dev?id=42";
    config_.links.storePagePrefix = "https://store.example/store/apps/details?id=";
    config_.links.storePackageName = "com.deploy.game";
    EngineFixture::SetUp();
  }
  // Not a plain getter: the first call creates the manager when the world has none.
  ShareManager& Manager() { return *ShareManager::Instance(); }
  // The cast is to a reference, so a backend of another type throws std::bad_cast instead of
  // yielding an empty list.
  const std::vector<std::string>& Opened() {
    return dynamic_cast<RecordingOpenerBackend&>(engine().Get<UrlOpener>().backend()).Opened();
  }
  DesktopJavaRuntime& Java() { return dynamic_cast<DesktopJavaRuntime&>(engine().Get<JavaBridge>().runtime()); }
};

// A second call must return the same component. The count at the end shows that no further one was
// added on the way.
TEST_F(ShareManagerTest, InstanceMakesOneNamedObjectThatSurvivesSceneLoads) {
  auto* first = ShareManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ShareManager::Instance(), first);
  auto* object = world().FindByPath("FeedbackMoreGamesGenericShareManager");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<ShareManager>(), first);
  EXPECT_TRUE(object->SurvivesSceneLoads());
  EXPECT_EQ(world().FindComponents("FeedbackMoreGamesGenericShareManager").size(), 1u);
}

// Only the package name and the two links come from the deployment. The three share texts keep the
// defaults from the code.
TEST_F(ShareManagerTest, OneMadeOnDemandTakesTheDeploymentsAddresses) {
  auto& m = Manager();
  EXPECT_EQ(m.FeedbackAndroidPackageName, "com.deploy.game");
  EXPECT_EQ(m.DeveloperPageLinkAndroid, "https://play.google.com/store/apps/dev?id=42");
  EXPECT_EQ(m.PrivacyLink, "https://deploy.example/privacy");
  EXPECT_EQ(m.GameTitleAndroid, "'Game Title' Here For Generic Share");
  EXPECT_EQ(m.GameSubjectAndroid, "'Game Subject' For Generic Share");
  EXPECT_EQ(m.GameMessageToShareAndroid, "Message + Game Link");
}

TEST_F(ShareManagerTest, OneConfiguredInASceneKeepsTheCodesDefaults) {
  // Loaded before the first Manager() call, so Instance() finds this component and makes none. The
  // deployment's links are not copied into it: fields the scene leaves out stay at the defaults.
  Scene(R"({"objects": [{"name": "Links", "components": [{"type": "FeedbackMoreGamesGenericShareManager"}]}]})");
  auto& m = Manager();
  EXPECT_EQ(m.gameObject().Name(), "Links");
  EXPECT_EQ(m.FeedbackAndroidPackageName, "");
  EXPECT_EQ(m.PrivacyLink, "");
  EXPECT_EQ(m.DeveloperPageLinkAndroid, "https://play.google.com/store/apps/dev?id=5700313618786177705");
}

TEST_F(ShareManagerTest, TheShareRequestCarriesTheDefaultTextsInOrder) {
  Manager().OpenShareIt();
  // The whole call sequence is compared, so an added, dropped or reordered call fails. Each
  // constant is read as a static field first, and its value then appears as an argument of the
  // next call.
  EXPECT_EQ(Java().Calls(),
            (Lines{
                "new android.content.Intent()",
                "static android.content.Intent.ACTION_SEND",
                "android.content.Intent.setAction(\"android.intent.action.SEND\")",
                "android.content.Intent.setType(\"text/plain\")",
                "static android.content.Intent.EXTRA_SUBJECT",
                "android.content.Intent.putExtra(\"android.intent.extra.SUBJECT\", "
                "\"'Game Subject' For Generic Share\")",
                "static android.content.Intent.EXTRA_TITLE",
                "android.content.Intent.putExtra(\"android.intent.extra.TITLE\", "
                "\"'Game Title' Here For Generic Share\")",
                "static android.content.Intent.EXTRA_TEXT",
                "android.content.Intent.putExtra(\"android.intent.extra.TEXT\", \"Message + Game Link\")",
                "static com.huefire.player.PlayerActivity.currentActivity",
                "com.huefire.player.PlayerActivity.startActivity(android.content.Intent)",
            }));
  ASSERT_TRUE(Java().LastShare());
  // Joined() puts the action, type, subject, title and text in one line with bars between them.
  EXPECT_EQ(Java().LastShare()->Joined(),
            "android.intent.action.SEND|text/plain|'Game Subject' For Generic Share|"
            "'Game Title' Here For Generic Share|Message + Game Link");
  EXPECT_TRUE(engine().log().AnyContains(
      "Share: \"Message + Game Link\" (subject \"'Game Subject' For Generic Share\", title \"'Game Title' Here For "
      "Generic Share\", text/plain)"));
}

TEST_F(ShareManagerTest, TheShareRequestCarriesConfiguredTexts) {
  auto& m = Manager();
  m.GameSubjectAndroid = "S";
  m.GameTitleAndroid = "T";
  // The address holds a question mark, an equals sign and a bar, which must all arrive unchanged.
  // Joined() does not escape the bar, so the one inside the message looks like a separator in the
  // expected line.
  m.GameMessageToShareAndroid = "Play https://x.example/?a=b|c";
  m.OpenShareIt();
  EXPECT_EQ(Java().LastShare()->Joined(), "android.intent.action.SEND|text/plain|S|T|Play https://x.example/?a=b|c");
}

struct FeedbackCase {
  const char* packageName;
  const char* opened;
};

class OpenFeedbackTest : public ShareManagerTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(OpenFeedbackTest, JoinsTheStorePrefixAndTheIdentifierWithoutEncoding) {
  Manager().FeedbackAndroidPackageName = GetParam().packageName;
  Manager().OpenFeedback();
  EXPECT_EQ(Opened(), Lines{GetParam().opened});
}

// The second identifier keeps its ampersand, so hl=de becomes a parameter of its own. The third
// keeps a%20b; encoding it again would give a%2520b.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, OpenFeedbackTest,
    ::testing::Values(FeedbackCase{"com.deploy.game", "https://store.example/store/apps/details?id=com.deploy.game"},
                      FeedbackCase{"com.x.y&hl=de", "https://store.example/store/apps/details?id=com.x.y&hl=de"},
                      FeedbackCase{"a%20b", "https://store.example/store/apps/details?id=a%20b"}));

TEST_F(ShareManagerTest, WithoutAnIdentifierTheStorePageIsNotOpened) {
  // An empty name would leave the bare prefix as an address. The manager logs a line and opens
  // nothing.
  Manager().FeedbackAndroidPackageName = "";
  Manager().OpenFeedback();
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(engine().log().AnyContains("No store package name"));
}

TEST_F(ShareManagerTest, PrivacyAndMoreGamesOpenTheirFields) {
  Manager().OpenPrivacyPolicy();
  Manager().OpenMoreGames();
  EXPECT_EQ(Opened(), (Lines{"https://deploy.example/privacy", "https://play.google.com/store/apps/dev?id=42"}));
}

class UnsafeLinkTest : public ShareManagerTest, public ::testing::WithParamInterface<std::string> {};

// The links take each parameter in turn, while the package name is the same in every case. Joined
// to the store prefix it still begins with https, so a look at the scheme alone would let it
// through; the line break inside it has to be refused as well.
TEST_P(UnsafeLinkTest, IsNeverHandedToTheOpener) {
  Manager().PrivacyLink = GetParam();
  Manager().DeveloperPageLinkAndroid = GetParam();
  Manager().FeedbackAndroidPackageName = "x\n--help";
  Manager().OpenPrivacyPolicy();
  Manager().OpenMoreGames();
  Manager().OpenFeedback();
  EXPECT_TRUE(Opened().empty());
}

// Other schemes, values that start with a dash, and the empty string. The third would be an
// ordinary https address without its dash.
INSTANTIATE_TEST_SUITE_P(Links, UnsafeLinkTest,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)", "-https://x.example",
                                           "--new-window", ""));

TEST_F(ShareManagerTest, ALaterConfiguredCopyRemovesItselfAndTheFirstValuesStay) {
  // The first manager must exist before the scene loads; otherwise the configured one would become
  // the instance.
  auto& first = Manager();
  Scene(R"({"objects": [{"name": "Links", "components": [
      {"type": "FeedbackMoreGamesGenericShareManager", "fields": {"PrivacyLink": "https://other.example/"}}]}]})");
  // The copy's whole object is gone after this frame, and its PrivacyLink was not carried over to
  // the first manager.
  Frames(1);
  EXPECT_EQ(ShareManager::Instance(), &first);
  EXPECT_EQ(world().FindByPath("Links"), nullptr);
  first.OpenPrivacyPolicy();
  EXPECT_EQ(Opened(), Lines{"https://deploy.example/privacy"});
}

}  // namespace
}  // namespace hf::test
