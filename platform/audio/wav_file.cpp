/*
 * Parses RIFF/WAVE files of 16-bit PCM from bytes held in memory. Both entry points go through
 * ReadWith, which loads the file and runs Decode or Inspect on it; the two share the chunk walk
 * and the checks, and only Decode copies samples out. A parse step reports a problem by throwing
 * WavError, which ReadWith turns into the caller's error text.
 */
#include "platform/audio/wav_file.h"

#include <string_view>
#include <utility>

#include "platform/files/bounded_file.h"

namespace hf {
namespace {

constexpr int kMaxChannels = 8;
constexpr uint32_t kMaxSampleRate = 384000;
constexpr uint16_t kFormatPcm = 1;

// Bounds-checked little-endian access to the file's bytes.
class Bytes {
 public:
  explicit Bytes(std::vector<uint8_t> data) : data_(std::move(data)) {}

  std::size_t Size() const { return data_.size(); }
  bool Has(std::size_t offset, std::size_t count) const {
    // Subtracting after the first test cannot wrap, as offset + count could with a huge count.
    return offset <= data_.size() && count <= data_.size() - offset;
  }
  // The caller must know that both bytes exist, from Has or from a chunk's checked size; the
  // indexing itself does not test it.
  uint16_t U16(std::size_t at) const { return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8); }
  // The low half comes first: bytes 44 AC 00 00 read as 0xAC44, which is 44100.
  uint32_t U32(std::size_t at) const { return U16(at) | static_cast<uint32_t>(U16(at + 2)) << 16; }
  std::string_view Tag(std::size_t at) const { return {reinterpret_cast<const char*>(&data_[at]), 4}; }

 private:
  std::vector<uint8_t> data_;
};

struct Chunk {
  std::size_t offset = 0;  // of the chunk's body
  std::size_t size = 0;
  bool found = false;
};

struct WavChunks {
  Chunk format;
  Chunk data;
};

struct WavError {
  std::string problem;
};

std::optional<Bytes> ReadCapped(const std::filesystem::path& file, std::string& problem) {
  BoundedRead read = ReadBoundedFile(file, static_cast<std::size_t>(kMaxWavFileBytes));
  if (!read.bytes) {
    problem = read.problem;
    return std::nullopt;
  }
  return Bytes(std::vector<uint8_t>(read.bytes->begin(), read.bytes->end()));
}

// Walks the chunks inside the RIFF body; unknown chunks (LIST, fact, ...) are skipped.
WavChunks FindChunks(const Bytes& bytes, std::size_t end) {
  WavChunks chunks;
  // The first 12 bytes are "RIFF", the size and "WAVE". Each chunk then starts with 8 bytes, tag
  // and size; a tail shorter than that is ignored.
  std::size_t at = 12;
  while (at + 8 <= end) {
    const std::string_view tag = bytes.Tag(at);
    const std::size_t size = bytes.U32(at + 4);
    // The loop condition keeps `end - at - 8` from wrapping below zero. Chunks that pass lie
    // wholly inside the file, which the later reads rely on.
    if (size > end - at - 8) {
      throw WavError{"chunk \"" + std::string(tag) + "\" runs past the end of the file"};
    }
    Chunk* known = tag == "fmt " ? &chunks.format : tag == "data" ? &chunks.data : nullptr;
    // The first chunk of a kind counts; repeats are skipped.
    if (known != nullptr && !known->found) {
      *known = {at + 8, size, true};
    }
    // A 5-byte body takes 6 bytes, so the next header is 14 bytes on. If the last pad byte is
    // absent, `at` passes `end` and the walk stops.
    at += 8 + size + (size & 1);  // bodies are padded to an even length
  }
  return chunks;
}

std::size_t RiffEnd(const Bytes& bytes) {
  if (!bytes.Has(0, 12) || bytes.Tag(0) != "RIFF") throw WavError{"not a RIFF file"};
  if (bytes.Tag(8) != "WAVE") throw WavError{"not a WAVE file"};
  const std::size_t riffSize = bytes.U32(4);
  // The stored size leaves out the first 8 bytes: a 1044-byte file stores 1036. It must cover at
  // least "WAVE", and bytes after the RIFF body are allowed but not read.
  if (riffSize < 4 || riffSize > bytes.Size() - 8) throw WavError{"file is truncated"};
  return 8 + riffSize;
}

// Returns the format as a clip without samples, which Decode then fills and Inspect only reads.
PcmClip ReadFormat(const Bytes& bytes, const Chunk& format) {
  if (!format.found) throw WavError{"no \"fmt \" chunk"};
  if (format.size < 16) throw WavError{"\"fmt \" chunk is too short"};
  const std::size_t at = format.offset;
  const uint16_t tag = bytes.U16(at);
  const uint16_t channels = bytes.U16(at + 2);
  const uint32_t rate = bytes.U32(at + 4);
  const uint32_t byteRate = bytes.U32(at + 8);
  const uint16_t blockAlign = bytes.U16(at + 12);
  const uint16_t bits = bytes.U16(at + 14);
  if (tag != kFormatPcm) throw WavError{"not PCM (format " + std::to_string(tag) + ")"};
  if (bits != 16) throw WavError{"not 16-bit (" + std::to_string(bits) + " bits per sample)"};
  if (channels < 1 || channels > kMaxChannels) throw WavError{"unsupported channel count " + std::to_string(channels)};
  if (rate < 1 || rate > kMaxSampleRate) throw WavError{"unsupported sample rate " + std::to_string(rate)};
  // 44100 Hz stereo needs a blockAlign of 4 and a byteRate of 176400. The limits checked above
  // keep the product within 32 bits.
  if (blockAlign != channels * 2u || byteRate != rate * blockAlign) throw WavError{"inconsistent \"fmt \" chunk"};
  return {static_cast<int>(rate), static_cast<int>(channels), {}};
}

// The data chunk's whole sample frames.
std::size_t FrameCount(const Chunk& data, const PcmClip& format) {
  if (!data.found) throw WavError{"no \"data\" chunk"};
  const std::size_t frameBytes = static_cast<std::size_t>(format.channels) * 2;
  // ReadFormat has already ensured at least one channel, so the divisor is not zero. In stereo a
  // frame is 4 bytes, and 10 bytes of data are refused.
  if (data.size % frameBytes != 0) throw WavError{"\"data\" chunk ends inside a sample frame"};
  return data.size / frameBytes;
}

void ReadSamples(const Bytes& bytes, const Chunk& data, PcmClip& clip) {
  clip.samples.resize(FrameCount(data, clip) * static_cast<std::size_t>(clip.channels));
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = static_cast<int16_t>(bytes.U16(data.offset + 2 * i));
  }
}

PcmClip Decode(const Bytes& bytes) {
  const WavChunks chunks = FindChunks(bytes, RiffEnd(bytes));
  // Must come before ReadSamples, which takes the channel count from `clip`.
  PcmClip clip = ReadFormat(bytes, chunks.format);
  ReadSamples(bytes, chunks.data, clip);
  return clip;
}

WavInfo Inspect(const Bytes& bytes) {
  const WavChunks chunks = FindChunks(bytes, RiffEnd(bytes));
  const PcmClip format = ReadFormat(bytes, chunks.format);
  return {format.sampleRate, format.channels, FrameCount(chunks.data, format)};
}

// Reads the file and hands its bytes to `parse`; on failure nothing, and "<file>: <problem>" in `error`.
template <class Parse>
auto ReadWith(const std::filesystem::path& file, std::string* error, Parse parse)
    -> std::optional<decltype(parse(std::declval<const Bytes&>()))> {
  std::string problem;
  if (const std::optional<Bytes> bytes = ReadCapped(file, problem)) {
    try {
      return parse(*bytes);
    } catch (const WavError& e) {
      problem = e.problem;
    }
  }
  if (error != nullptr) {
    *error = file.string() + ": " + problem;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PcmClip> ReadWav(const std::filesystem::path& file, std::string* error) {
  return ReadWith(file, error, Decode);
}

std::optional<WavInfo> ReadWavInfo(const std::filesystem::path& file, std::string* error) {
  return ReadWith(file, error, Inspect);
}

}  // namespace hf
