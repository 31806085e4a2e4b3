#include "platform/desktop/sdl_audio_output.h"

#include <cmath>
#include <filesystem>

#include "platform/audio/voice_mixer.h"

namespace hf {

namespace {
constexpr int kRate = 44100;
constexpr double kMaxQueuedSeconds = 0.15;  // more than this and a frame's sound is dropped
constexpr double kLeadSeconds = 0.05;       // silence queued first, so the device never runs dry

// Drivers that reach the sound card itself; with no card they fill stderr with errors.
bool NeedsSoundCard(const std::string& driver) { return driver == "alsa" || driver == "sndio" || driver == "dsp"; }
// Never tried unless asked for: "disk" writes the sound to a file.
bool OnlyOnRequest(const std::string& driver) { return driver == "disk" || driver == "dummy"; }

// Unless the player picked a driver (SDL_AUDIODRIVER), SDL is given the
// candidates in its own order; false when there are none.
bool PreferQuietDrivers() {
  if (SDL_getenv("SDL_AUDIODRIVER")) return true;
  const bool soundCard = std::filesystem::exists("/dev/snd");
  std::string list;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    std::string name = SDL_GetAudioDriver(i);
    if (OnlyOnRequest(name) || (NeedsSoundCard(name) && !soundCard)) continue;
    list += (list.empty() ? "" : ",") + name;
  }
  if (list.empty()) return false;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, list.c_str());
  return true;
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& why) {
  if (!PreferQuietDrivers()) {
    why = "no sound server and no sound card";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput(device, kRate));
  std::vector<float> lead(static_cast<size_t>(kLeadSeconds * kRate) * 2, 0.0f);
  SDL_QueueAudio(device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
  SDL_PauseAudioDevice(device, 0);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Render(const std::vector<VoiceMix>& voices, double seconds) {
  int frames = clock_.FramesFor(seconds);
  double queued = SDL_GetQueuedAudioSize(device_) / (2.0 * sizeof(float) * rate_);
  if (frames <= 0 || queued > kMaxQueuedSeconds) return;
  MixVoices(voices, frames, rate_, mix_);
  SDL_QueueAudio(device_, mix_.data(), static_cast<Uint32>(mix_.size() * sizeof(float)));
}

}  // namespace hf
