/*
 * Opens the game's outward links and sends its share text. The three link methods end in Open,
 * which hands the address to the engine's UrlOpener, while OpenShareIt builds an Android intent
 * through the Java bridge instead. Both paths read the public fields, which come from scene data
 * or, for a manager made by Instance, partly from the engine's link settings.
 */
#include "presentation/feedback_more_games_generic_share_manager.h"

#include "platform/bridge/java_bridge.h"
#include "platform/bridge/java_names.h"
#include "platform/core/single_instance.h"
#include "platform/engine/engine.h"
#include "platform/links/url_opener.h"

namespace hf {

using ShareManager = FeedbackMoreGamesGenericShareManager;

HF_DEFINE_COMPONENT(FeedbackMoreGamesGenericShareManager)
void ShareManager::Reflect(TypeBuilder<ShareManager>& t) {
  HF_FIELD(t, FeedbackAndroidPackageName);
  HF_FIELD(t, DeveloperPageLinkAndroid);
  HF_FIELD(t, GameTitleAndroid);
  HF_FIELD(t, GameSubjectAndroid);
  HF_FIELD(t, GameMessageToShareAndroid);
  HF_FIELD(t, PrivacyLink);
  HF_METHOD(t, OpenPrivacyPolicy);
  HF_METHOD(t, OpenMoreGames);
  HF_METHOD(t, OpenFeedback);
  HF_METHOD(t, OpenShareIt);
}

Ref<ShareManager> ShareManager::instance;

ShareManager* ShareManager::Instance() {
  if (auto* claimed = instance.get()) return claimed;
  auto* engine = Engine::CurrentOrNull();
  // Without an engine there is no world to hold a manager, so callers must be ready for null.
  if (!engine) return nullptr;
  auto* made = MakeNamedInstance(instance, engine->world(), kShareManagerObjectName);
  // Only the addresses are filled in; the share title, subject and message keep the defaults of
  // the class declaration.
  const auto& links = engine->config().links;
  made->FeedbackAndroidPackageName = links.storePackageName;
  made->DeveloperPageLinkAndroid = links.developerPage;
  made->PrivacyLink = links.privacyPolicy;
  return made;
}

// A configured copy in a later scene removes itself, so the first manager's values stay in force.
void ShareManager::Awake() { ClaimOrDestroy(instance, *this); }

void ShareManager::OpenPrivacyPolicy() { Open(PrivacyLink); }

void ShareManager::OpenMoreGames() { Open(DeveloperPageLinkAndroid); }

// The identifier is joined to the prefix as configured, without encoding; the opener still checks the result.
void ShareManager::OpenFeedback() {
  // An empty name would leave the bare prefix, an address that names no app.
  if (FeedbackAndroidPackageName.empty()) {
    engine().log().Write("No store package name: the store page is not opened");
    return;
  }
  Open(engine().config().links.storePagePrefix + FeedbackAndroidPackageName);
}

void ShareManager::Open(const std::string& address) { engine().Get<UrlOpener>().Open(address); }

// The share intent goes to the running activity directly, without a chooser.
void ShareManager::OpenShareIt() {
  auto& bridge = engine().Get<JavaBridge>();
  auto intentClass = bridge.FindClass(java::kIntentClass);
  // A missing class and a failed construction both end as null, so one check covers them.
  auto intent = intentClass ? intentClass->New({}) : nullptr;
  if (!intent) return;
  intent->Call("setAction", {intentClass->GetStatic("ACTION_SEND")});
  intent->Call("setType", {std::string("text/plain")});
  intent->Call("putExtra", {intentClass->GetStatic("EXTRA_SUBJECT"), GameSubjectAndroid});
  intent->Call("putExtra", {intentClass->GetStatic("EXTRA_TITLE"), GameTitleAndroid});
  intent->Call("putExtra", {intentClass->GetStatic("EXTRA_TEXT"), GameMessageToShareAndroid});
  auto playerClass = bridge.FindClass(java::kPlayerActivityClass);
  // Read at each call, so the intent goes to the activity current at that moment; without one the
  // request is dropped silently.
  auto activity = playerClass ? JavaObjectOf(playerClass->GetStatic(java::kCurrentActivityField)) : nullptr;
  if (activity) activity->Call("startActivity", {intent});
}

}  // namespace hf
