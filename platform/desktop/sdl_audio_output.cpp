#include "platform/desktop/sdl_audio_output.h"

#include <cmath>
#include <filesystem>

namespace hf {

namespace {
constexpr int kRate = 44100;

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
  std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput(kRate));
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioOutput::Fill;
  want.userdata = out.get();
  // The device takes our format as it is: SDL converts for the hardware.
  out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (out->device_ == 0) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback to end
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL's audio thread.
void SdlAudioOutput::Fill(void* self, Uint8* bytes, int length) {
  auto frames = static_cast<int>(static_cast<size_t>(length) / (2 * sizeof(float)));
  static_cast<SdlAudioOutput*>(self)->stream_.Pull(reinterpret_cast<float*>(bytes), frames);
}

void SdlAudioOutput::Render(const std::vector<VoiceMix>& voices, double seconds) { stream_.Render(voices, seconds); }

}  // namespace hf
