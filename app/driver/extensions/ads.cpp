// The test ad network from a script (docs/ads.md):
//   ads FORMAT fill|nofill|error|rate   how later loads of FORMAT are answered (rate: by the fill rate again)
//   ads latency SECONDS                 real seconds from a request to its answer
//   ads close | reward | fail-show      act on the full-screen ad on screen
// How loads are answered belongs to the device, so it outlives restart and crash.
// Expressions: ads.showing, ads.loads FORMAT, ads.extras FORMAT, ads.config,
// ads.banner N, ads.timers.
#include <cmath>

#include "advertising/ads_manager.h"
#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "app/driver/value_text.h"
#include "platform/ads/test_ad_network.h"
#include "platform/ads/test_banner_view.h"

namespace hf {

namespace {

const char* kFormatNames = "interstitial, rewarded, rewarded-interstitial or banner";

// An empty result stands for "rate" as well as for an unknown word, so CheckAnswer tests for
// "rate" separately before it reports an error.
std::optional<LoadAnswer> AnswerNamed(const std::string& name) {
  if (name == "fill") return LoadAnswer::Fill;
  if (name == "nofill") return LoadAnswer::NoFill;
  if (name == "error") return LoadAnswer::Error;
  return std::nullopt;
}

std::string CheckAnswer(const DriverArgs& args) {
  if (args.size() != 2) return args[0] + " takes fill, nofill, error or rate";
  if (args[1] != "rate" && !AnswerNamed(args[1]))
    return "unknown answer \"" + args[1] + "\" (fill, nofill, error or rate)";
  return "";
}

std::string CheckLatency(const DriverArgs& args) {
  double seconds = 0;
  if (args.size() != 2) return "latency takes one number of seconds";
  // The finite test is needed because infinity and not-a-number both get past `seconds < 0`.
  if (!ParseNumber(args[1], seconds) || !std::isfinite(seconds) || seconds < 0)
    return "latency needs a number of seconds, 0 or more, not \"" + args[1] + "\"";
  return "";
}

// RunAds indexes its arguments and ignores parse results, relying on this check having passed. The
// first word picks the rule: an action stands alone, while latency and a format each take one more
// word.
std::string CheckAds(const DriverArgs& args) {
  if (args.empty())
    return std::string("needs FORMAT fill|nofill|error|rate, latency SECONDS, close, reward or fail-show");
  const std::string& what = args[0];
  if (what == "close" || what == "reward" || what == "fail-show")
    return args.size() == 1 ? "" : what + " takes no arguments";
  if (what == "latency") return CheckLatency(args);
  if (ParseAdFormat(what)) return CheckAnswer(args);
  return "unknown \"" + what + "\" (a format: " + kFormatNames + "; latency, close, reward, fail-show)";
}

TestAdNetworkSettings& Settings(DriverContext& ctx) { return ctx.session().device().Get<TestAdNetworkSettings>(); }

std::string ActOnScreen(DriverContext& ctx, const std::string& what) {
  auto& presenter = ctx.engine().Get<TestAdNetwork>().presenter();
  // Guards all three actions, and lets the reward message below dereference Showing().
  if (!presenter.Showing()) return "no full-screen ad is on screen";
  if (what == "close")
    presenter.Close();
  else if (what == "fail-show")
    presenter.Fail(AdError{0, "The show failed."});
  else if (!presenter.EarnReward())
    return "the " + std::string(AdFormatName(*presenter.Showing())) + " on screen pays no reward";
  return "";
}

// Latency and forced answers only change settings, which needs no ad on screen. The words left
// over after those two cases are close, reward and fail-show, since CheckAds lets no others
// through.
std::string RunAds(DriverContext& ctx, const DriverArgs& args) {
  const std::string& what = args[0];
  if (what == "latency") {
    double seconds = 0;
    ParseNumber(args[1], seconds);
    Settings(ctx).latencySeconds = seconds;
    return "";
  }
  if (auto format = ParseAdFormat(what)) {
    auto& forced = Settings(ctx).forcedAnswers;
    // A format has an entry here only while its answer is forced. "ads banner nofill" stores
    // NoFill for banner; "ads banner rate" names no LoadAnswer, so it removes the entry and the
    // fill rate decides again.
    if (auto answer = AnswerNamed(args[1]))
      forced[*format] = *answer;
    else
      forced.erase(*format);
    return "";
  }
  return ActOnScreen(ctx, what);
}

// Serves twice: as the argument check of ads.loads and ads.extras, and as the source of the error
// text when their readers meet an unknown format.
std::string CheckFormatArg(const DriverArgs& args) {
  if (args.size() != 1) return "takes one format (" + std::string(kFormatNames) + ")";
  return ParseAdFormat(args[0]) ? "" : "unknown format \"" + args[0] + "\" (" + kFormatNames + ")";
}

TestAdNetwork& Network(DriverContext& ctx) { return ctx.engine().Get<TestAdNetwork>(); }

Reading ReadShowing(DriverContext& ctx, const std::string&, const DriverArgs&) {
  auto showing = Network(ctx).presenter().Showing();
  // Having no ad on screen is a normal value, "none", so a script can wait for an ad to close.
  return Reading::Of(showing ? std::string(AdFormatName(*showing)) : std::string("none"));
}

Reading ReadLoads(DriverContext& ctx, const std::string&, const DriverArgs& args) {
  auto format = ParseAdFormat(args.at(0));
  // The format is parsed again here because the check hands on only an error text, not the parsed
  // value.
  if (!format) return Reading::Fail(CheckFormatArg(args));
  return Reading::Of(Network(ctx).LoadCount(*format));
}

Reading ReadExtras(DriverContext& ctx, const std::string&, const DriverArgs& args) {
  auto format = ParseAdFormat(args.at(0));
  if (!format) return Reading::Fail(CheckFormatArg(args));
  return Reading::Of(Network(ctx).LastExtras(*format));
}

Reading ReadConfig(DriverContext& ctx, const std::string&, const DriverArgs&) {
  return Reading::Of(Network(ctx).ConfigurationText());
}

std::string CheckSlotArg(const DriverArgs& args) {
  int slot = 0;
  // Only the lower bound can be tested here; the number of slots is known once a manager is live,
  // so ReadBanner tests the upper one.
  if (args.size() != 1 || !ParseIntText(args[0], slot) || slot < 0) return "takes one slot number, 0 or more";
  return "";
}

// A slot of the live ads manager: none (no view), hidden or shown.
Reading ReadBanner(DriverContext& ctx, const std::string&, const DriverArgs& args) {
  int slot = 0;
  ParseIntText(args[0], slot);
  auto* manager = ctx.engine().world().FindObjectOfType<AdsManager>(true);
  // This is a failed reading, unlike "none", which means that the manager exists but the slot has
  // no view.
  if (!manager) return Reading::Fail("no ads manager is live");
  auto& slots = manager->bannerAd_Admob;
  // Slots count from 0, so with two slots "ads.banner 1" is the last that works and "ads.banner 2"
  // fails.
  if (slot >= static_cast<int>(slots.size()))
    return Reading::Fail("no banner slot " + args[0] + " (the ads manager has " + std::to_string(slots.size()) + ")");
  // An empty slot, a slot without a view and a view of another type all give null here, and null
  // is reported as BannerState::None.
  auto view = slots[slot] ? std::dynamic_pointer_cast<TestBannerView>(slots[slot]->BannerAdView) : nullptr;
  return Reading::Of(std::string(BannerStateName(view ? view->State() : BannerState::None)));
}

Reading ReadTimers(DriverContext& ctx, const std::string&, const DriverArgs&) {
  // The count covers the engine's scheduler, with no filter here for calls that ads made.
  return Reading::Of(static_cast<int>(ctx.engine().scheduler().PendingCallCount()));
}

}  // namespace

void RegisterAdsExtension() {
  RegisterDriverCommand("ads", RunAds, CheckAds);
  // Each expression is registered under its full dotted name, not a shared "ads" prefix, so each
  // has its own argument check. Those without one fall back to ExactArgs(0).
  RegisterDriverExpression("ads.showing", ReadShowing);
  RegisterDriverExpression("ads.loads", ReadLoads, CheckFormatArg);
  RegisterDriverExpression("ads.extras", ReadExtras, CheckFormatArg);
  RegisterDriverExpression("ads.config", ReadConfig);
  RegisterDriverExpression("ads.banner", ReadBanner, CheckSlotArg);
  RegisterDriverExpression("ads.timers", ReadTimers);
}

}  // namespace hf
