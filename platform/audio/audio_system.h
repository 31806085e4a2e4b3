#pragma once
// The engine's audio: the voices that sources are playing, the mixer's named
// float parameters (decibels), the pause for full-screen overlays, and the
// list of effects played since this engine started (read by tests and the driver).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/engine/engine.h"

namespace hf {

class AudioClip;
class AudioSource;

// How loud (0..1, times the source's gain) and where (-1 left .. +1 right) one voice sounds.
struct VoiceShape {
  float volumeScale = 1;
  float pan = 0;
};

class AudioSystem : public Service {
 public:
  explicit AudioSystem(Engine& engine);

  void SetMixerFloat(const std::string& parameter, float dB);
  // 0 dB (no attenuation) for a parameter never set.
  float GetMixerFloat(const std::string& parameter) const;

  // A full-screen ad pauses the game's music and effects.
  void SetPausedForOverlay(bool paused);
  bool PausedForOverlay() const { return paused_; }
  // The game lost the player's attention (window minimised, app switched away): nothing is heard.
  void SetSilencedForFocus(bool silenced) { unfocused_ = silenced; }
  bool Silent() const { return paused_ || unfocused_; }

  // Effects played since this engine started, in order, by clip name: the
  // newest, at least kPlayedKept of them (a long session plays without end).
  // Looping clips (music) are not effects and are left out.
  static constexpr size_t kPlayedKept = 512;
  const std::vector<std::string>& Played() const { return played_; }

  // Voices sounding now, over every source; one-shots each count.
  int PlayingCount() const;
  std::vector<std::string> PlayingClipNames() const;
  int VoiceCount(const AudioSource& source) const;
  // The source's volume times the linear gain of its group's mixer parameter.
  float GainOf(const AudioSource& source) const;

  // Used by AudioSource. A main voice replaces the source's previous main voice.
  void StartVoice(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, VoiceShape shape = VoiceShape{});
  // What the output would be handed now: every voice with its final gain and pan.
  std::vector<VoiceMix> Mix() const;
  void StopVoices(const AudioSource& source, bool alsoOneShots);

  // A real output makes the clips that sound from then on read their samples (the null one: none are read).
  void SetOutput(std::unique_ptr<AudioOutput> output);
  // Once a frame (the frame's "audio" step): hands the frame's voices to the output, then moves them on.
  void AdvanceAudio(double seconds);

 private:
  struct Voice {
    std::weak_ptr<AudioSource> source;
    AudioSource* raw = nullptr;  // read only while `source` has not expired
    std::shared_ptr<AudioClip> clip;
    double position = 0;
    bool loop = false;
    bool oneShot = false;
    VoiceShape shape;
    uint64_t id = 0;
  };
  // The voice's source while it lives; single-threaded, so no lock (two atomic read-modify-writes) is needed.
  static AudioSource* SourceOf(const Voice& v) { return v.source.expired() ? nullptr : v.raw; }
  bool Sounding(const Voice& v) const;
  void MixInto(std::vector<VoiceMix>& mix) const;
  void RenderFrame(double seconds);
  void PruneVoices();
  void LoadSamples(AudioClip& clip);

  std::map<std::string, float> mixer_;
  std::vector<Voice> voices_;
  std::vector<VoiceMix> mix_;
  std::vector<std::string> played_;
  std::unique_ptr<AudioOutput> output_;
  bool audible_ = false;  // an output that turns voices into sound
  Engine& engine_;
  bool paused_ = false;
  bool unfocused_ = false;
  uint64_t lastVoiceId_ = 0;
};

}  // namespace hf
