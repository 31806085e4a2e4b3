/*
 * Adds a loader that turns a clip name into an AudioClip from the sounds directory, and one
 * ready-made mixer group. A bad name or an unreadable WAV is logged and yields null.
 */
#include "platform/audio/audio_assets.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/engine/engine.h"

namespace hf {

// The name becomes part of a path, so dots and slashes are refused: "../hit" fails, and so does
// "hit.wav", as LoadClip adds the extension.
bool IsClipName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return name.front() != '-';
}

namespace {

std::shared_ptr<Reflectable> LoadClip(Engine& engine, const std::filesystem::path& soundDir, const std::string& name) {
  if (!IsClipName(name)) {
    engine.log().Write("AudioClip name refused (letters, digits, _ and - only): " + name);
    return nullptr;
  }
  std::string error;
  auto file = soundDir / (name + ".wav");
  auto info = ReadWavInfo(file, &error);
  if (!info) {
    engine.log().Write("AudioClip " + name + " not loaded: " + error);
    return nullptr;
  }
  return AudioClip::FromFile(name, *info, std::move(file));
}

}  // namespace

void RegisterAudioAssets(Engine& engine, const std::filesystem::path& assetDir) {
  auto soundDir = assetDir / "sounds";
  // The loader runs after this function returns, so it copies soundDir, a local; the engine is
  // held by reference and must outlive it.
  engine.assets().AddLoader(AudioClip::kTypeName,
                            [&engine, soundDir](const std::string& name) { return LoadClip(engine, soundDir, name); });
  auto group = std::make_shared<AudioMixerGroup>();
  group->name = kGameSoundGroup;
  group->mixerParameter = kGameSoundParameter;
  engine.assets().Add(AudioMixerGroup::kTypeName, group->name, group);
}

}  // namespace hf
