// What the player would hear and what left the game: `audio.played` (effects
// played since the game last started, comma-separated), `audio.playing` (voices
// sounding now), `audio.gameSound` (the master level in dB), `opened` (the last
// address handed to the opener, or none), `shared` (the last share request as
// action|type|subject|title|text, or none) and `quality` (the selected preset).
#include "app/driver/driver_extensions.h"
#include "app/driver/extensions/register_driver_extensions.h"
#include "platform/app/application.h"
#include "platform/audio/audio_assets.h"
#include "platform/audio/audio_system.h"
#include "platform/bridge/desktop_java_runtime.h"
#include "platform/links/url_opener.h"

namespace hf {

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (auto& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

Reading ReadAudio(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  auto& audio = ctx.engine().Get<AudioSystem>();
  if (head == "audio.played") return Reading::Of(Joined(audio.Played()));
  if (head == "audio.playing") return Reading::Of(audio.PlayingCount());
  if (head == "audio.gameSound") return Reading::Of(audio.GetMixerFloat(kGameSoundParameter));
  return Reading::Fail("unknown expression \"" + head + "\" (audio.played, audio.playing, audio.gameSound)");
}

Reading ReadOpened(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  if (head != "opened") return Reading::Fail("unknown expression \"" + head + "\"");
  const auto& last = ctx.engine().Get<UrlOpener>().LastOpened();
  return Reading::Of(last.empty() ? std::string("none") : last);
}

Reading ReadShared(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  if (head != "shared") return Reading::Fail("unknown expression \"" + head + "\"");
  auto* desktop = dynamic_cast<DesktopJavaRuntime*>(&ctx.engine().Get<JavaBridge>().runtime());
  if (!desktop) return Reading::Fail("shared: the Java bridge is not the desktop stand-in");
  const auto& last = desktop->LastShare();
  return Reading::Of(last ? last->Joined() : std::string("none"));
}

Reading ReadQuality(DriverContext& ctx, const std::string& head, const DriverArgs&) {
  if (head != "quality") return Reading::Fail("unknown expression \"" + head + "\"");
  return Reading::Of(ctx.engine().Get<Application>().QualityLevel());
}

}  // namespace

void RegisterAudioLinksExtension() {
  RegisterDriverExpression("audio", ReadAudio);
  RegisterDriverExpression("opened", ReadOpened);
  RegisterDriverExpression("shared", ReadShared);
  RegisterDriverExpression("quality", ReadQuality);
}

}  // namespace hf
