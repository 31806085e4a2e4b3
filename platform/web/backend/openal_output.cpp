/*
 * Streams mixed sound through a fixed pool of buffers that circulate between free_ and the
 * source's queue. Render() first takes back played buffers, then mixes and queues the new frame,
 * and restarts the source if it has stopped. queuedFrames_ tracks how much sound is waiting, which
 * limits the delay.
 */
#include "platform/web/backend/openal_output.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/voice_mixer.h"

namespace hf {

namespace {
constexpr int kBuffers = 16;
constexpr double kMaxQueuedSeconds = 0.15;  // more than this and a frame's sound is dropped
constexpr double kLeadSeconds = 0.05;       // silence queued first, so the source never runs dry
}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(std::string& why) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    why = "no audio device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    why = "no audio context";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // From here the object owns device and context, so the early return below releases them through
  // the destructor.
  std::unique_ptr<OpenAlOutput> out(new OpenAlOutput(device, context));
  alGenSources(1, &out->source_);
  out->free_.resize(kBuffers);
  alGenBuffers(kBuffers, out->free_.data());
  if (alGetError() != AL_NO_ERROR) {
    why = "no audio source";
    return nullptr;
  }
  // Two samples per frame: 0.05 s at 44100 is 2205 frames, or 4410 zeros.
  out->Queue(std::vector<float>(static_cast<size_t>(kLeadSeconds * kRate) * 2, 0.0f));
  alSourcePlay(out->source_);
  return out;
}

OpenAlOutput::~OpenAlOutput() {
  if (source_) {
    alSourceStop(source_);
    // Detaches the queue; OpenAL refuses to delete buffers still attached to a source.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
  }
  if (!free_.empty()) alDeleteBuffers(static_cast<ALsizei>(free_.size()), free_.data());
  // A context must not be current when it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlOutput::Queue(const std::vector<float>& stereo) {
  // With all buffers queued, this sound is dropped.
  if (free_.empty()) return;
  pcm_.resize(stereo.size());
  // Clamping comes first because a louder mix would not fit in a short.
  std::transform(stereo.begin(), stereo.end(), pcm_.begin(),
                 [](float v) { return static_cast<short>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)); });
  ALuint buffer = free_.back();
  free_.pop_back();
  alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(), static_cast<ALsizei>(pcm_.size() * sizeof(short)), kRate);
  alSourceQueueBuffers(source_, 1, &buffer);
  queuedFrames_ += static_cast<int>(stereo.size() / 2);
}

void OpenAlOutput::Render(const std::vector<VoiceMix>& voices, double seconds) {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    ALint size = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    // A stereo frame takes 4 bytes, so a buffer of 2940 bytes gives back 735 frames.
    queuedFrames_ = std::max(0, queuedFrames_ - size / static_cast<int>(2 * sizeof(short)));
    free_.push_back(buffer);
  }
  int frames = clock_.FramesFor(seconds);
  // The limit is 6615 frames. clock_ has already been asked for this frame's share, so dropped
  // sound is not made up later.
  if (frames <= 0 || queuedFrames_ > kMaxQueuedSeconds * kRate) return;
  MixVoices(voices, frames, kRate, mix_);
  Queue(mix_);
  // A source that ran dry stops; it starts again with the new sound.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // Tested first because playing a source that is already playing would restart it from the head
  // of its queue.
  if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace hf
