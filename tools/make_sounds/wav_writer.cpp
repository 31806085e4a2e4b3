/*
 * Builds the whole WAV file in memory, then writes it in one go. Numbers are split into bytes by
 * shifting, low byte first as WAV requires, so the result doesn't depend on the machine's byte
 * order.
 */
#include "tools/make_sounds/wav_writer.h"

#include <fstream>

namespace hf::sounds {
namespace {

void PutU16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}

void PutU32(std::string& out, uint32_t v) {
  PutU16(out, v & 0xffff);
  PutU16(out, v >> 16);
}

}  // namespace

std::string EncodeMonoWav(const std::vector<int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const auto rate = static_cast<uint32_t>(sampleRate);
  std::string bytes = "RIFF";
  // This size leaves out the first 8 bytes, hence 36 of the 44 header bytes: 882 samples give 36 +
  // 1764 = 1800.
  PutU32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, 1);  // mono
  PutU32(bytes, rate);
  PutU32(bytes, rate * 2);
  PutU16(bytes, 2);
  PutU16(bytes, 16);
  bytes += "data";
  PutU32(bytes, dataBytes);
  for (int16_t sample : samples) {
    PutU16(bytes, static_cast<uint16_t>(sample));
  }
  return bytes;
}

bool WriteMonoWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int sampleRate) {
  const std::string bytes = EncodeMonoWav(samples, sampleRate);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors in buffered bytes; a failed open also ends up as false here.
  return static_cast<bool>(out.flush());
}

}  // namespace hf::sounds
