/*
 * Encodes the expected samples and compares them with the file, exactly for the header and within
 * one step for each sample. A file that can't be opened reads as empty and fails on length.
 */
#include "tools/make_sounds/sound_check.h"

#include "tools/make_sounds/wav_writer.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace hf::sounds {
namespace {

int SampleAt(const std::string& bytes, std::size_t index) {
  const std::size_t at = kWavHeaderBytes + 2 * index;
  const auto low = static_cast<unsigned char>(bytes[at]);
  // Going through unsigned char stops bytes from 0x80 up from sign-extending; the final cast
  // restores the sign, so FF FF gives -1.
  const auto high = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<int16_t>(low | high << 8);
}

}  // namespace

bool MatchesFile(const std::filesystem::path& file, const std::vector<int16_t>& samples, int sampleRate,
                 std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  const std::string actual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string expected = EncodeMonoWav(samples, sampleRate);
  // Equal sizes also keep the sample reads below within the file's bytes.
  if (actual.size() != expected.size() || actual.compare(0, kWavHeaderBytes, expected, 0, kWavHeaderBytes) != 0) {
    problem = "header or length differs";
    return false;
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(SampleAt(actual, i) - samples[i]) > 1) {
      problem = "sample " + std::to_string(i) + " differs";
      return false;
    }
  }
  return true;
}

}  // namespace hf::sounds
