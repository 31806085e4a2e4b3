/*
 * Builds WAV files byte by byte, writes them to a folder of the test's own and checks what ReadWav
 * and ReadWavInfo make of them. Good files must give back their exact samples, and damaged ones
 * must be refused with the path and a reason, the same from both readers. The last part reads the
 * game's shipped sounds through ReadWav and checks their format, length, loudness and ends.
 */
#include "platform/audio/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>

namespace hf {
namespace {

namespace fs = std::filesystem;

// --- Building WAV bytes ------------------------------------------------------

std::string U16(uint32_t v) { return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)}; }
// WAV numbers are little-endian, so the low half goes first: 0x12345678 becomes 78 56 34 12.
std::string U32(uint32_t v) { return U16(v & 0xffff) + U16(v >> 16); }

// The size field counts the body without its padding. An odd body gets one zero byte more, as RIFF
// chunks start at even offsets: "odd" is stored with size 3 but takes 8 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& tag, const std::string& body) {
  std::string chunk = tag + U32(static_cast<uint32_t>(body.size())) + body;
  return body.size() % 2 == 0 ? chunk : chunk + '\0';
}

// The body is 16 bytes, with the byte rate at offset 8 and the block align at 12, where the
// damaged cases overwrite them. Both are derived from the arguments and so agree with them: mono
// 16-bit at 22050 gives a block align of 2 and a byte rate of 44100.
std::string Fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
  const uint32_t blockAlign = channels * bits / 8u;
  return Chunk("fmt ", U16(format) + U16(channels) + U32(rate) + U32(rate * blockAlign) + U16(blockAlign) + U16(bits));
}

std::string Data(std::initializer_list<int16_t> samples) {
  std::string body;
  for (int16_t s : samples) body += U16(static_cast<uint16_t>(s));
  return Chunk("data", body);
}

// The RIFF size leaves out its own tag and size field but counts "WAVE", hence the 4. GoodWav has
// 24 + 16 bytes of chunks, so it says 44 in a file of 52.
std::string Riff(const std::string& chunks) {
  return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// A valid mono file holding 1, -2, 32767, -32768.
std::string GoodWav() { return Riff(Fmt(1, 1, 22050, 16) + Data({1, -2, 32767, -32768})); }

// 12 bytes of RIFF header and 8 of chunk header. This and the next offset hold only while Fmt is
// the first chunk and its body is 16 bytes.
constexpr std::size_t kFmtBody = 12 + 8;  // offset of the "fmt " body in GoodWav
// 20 + 16 = 36, the "data" tag; its size field follows at 40.
constexpr std::size_t kDataHeader = kFmtBody + 16;

// Both helpers overwrite in place and keep the length, so a damaged file is wrong only in the
// field that was aimed at.
void Put16(std::string& bytes, std::size_t at, uint16_t v) { bytes.replace(at, 2, U16(v)); }
void Put32(std::string& bytes, std::size_t at, uint32_t v) { bytes.replace(at, 4, U32(v)); }

// --- Fixture -------------------------------------------------------------------

class WavFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("HF_TEST_TMP");
    dir_ = fs::path(base ? base : fs::temp_directory_path().string()) / "wav_file" /
           testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an interrupted run may have left. The folder bears the test's name, so
    // differently named tests do not share files.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // remove_all deletes a symlink itself and does not follow it, so the link to /dev/zero goes and
  // the device stays.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& bytes) {
    const fs::path file = dir_ / "clip.wav";
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // path is returned. The name is fixed: a second Write in the same test replaces the first
    // file.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  fs::path dir_;
};

TEST_F(WavFileTest, ReadsMonoSamples) {
  std::string error;
  const auto clip = ReadWav(Write(GoodWav()), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sampleRate, 22050);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->samples, (std::vector<int16_t>{1, -2, 32767, -32768}));
}

TEST_F(WavFileTest, ReadsInterleavedStereo) {
  std::string error;
  const auto clip = ReadWav(Write(Riff(Fmt(1, 2, 44100, 16) + Data({10, -10, 20, -20}))), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sampleRate, 44100);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->samples, (std::vector<int16_t>{10, -10, 20, -20}));
}

TEST_F(WavFileTest, SkipsOtherChunksAndTheirPadding) {
  // The "junk" body has three bytes and a pad. A reader that forgets the pad looks for the next
  // tag one byte early and misses "data". The trailing bytes lie beyond the RIFF size and must be
  // ignored.
  const std::string bytes = Riff(Chunk("LIST", "INFOtest") + Fmt(1, 1, 8000, 16) + Chunk("junk", "odd") + Data({7, 8}));
  std::string error;
  const auto clip = ReadWav(Write(bytes + "trailing bytes"), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sampleRate, 8000);
  EXPECT_EQ(clip->samples, (std::vector<int16_t>{7, 8}));
}

TEST_F(WavFileTest, EmptyDataIsAnEmptyClip) {
  std::string error;
  const auto clip = ReadWav(Write(Riff(Fmt(1, 1, 22050, 16) + Data({}))), &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_TRUE(clip->samples.empty());
}

struct DamagedCase {
  const char* name;
  // Built when the case runs, not when the table is set up.
  std::function<std::string()> bytes;
  const char* problem;
  // Lets a failure show the case's name instead of a dump of the struct's bytes.
  friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

// Each call starts from a fresh good file, so one change is the single cause of the refusal.
std::string Damaged(const std::function<void(std::string&)>& damage) {
  std::string bytes = GoodWav();
  damage(bytes);
  return bytes;
}

// clang-format off
const DamagedCase kDamaged[] = {
    {"Empty", [] { return std::string(); }, "not a RIFF file"},
    {"ShortHeader", [] { return std::string("RIFF\x04\0\0\0WAV", 11); }, "not a RIFF file"},
    {"BigEndianRiff", [] { return Damaged([](std::string& b) { b.replace(0, 4, "RIFX"); }); }, "not a RIFF file"},
    {"NotWave", [] { return Damaged([](std::string& b) { b.replace(8, 4, "AVI "); }); }, "not a WAVE file"},
    {"RiffSizePastEnd", [] { return Damaged([](std::string& b) { Put32(b, 4, 1000); }); }, "truncated"},
    {"CutShort", [] { return GoodWav().substr(0, GoodWav().size() - 3); }, "truncated"},
    {"FloatSamples", [] { return Damaged([](std::string& b) { Put16(b, kFmtBody, 3); }); }, "not PCM"},
    {"Compressed", [] { return Damaged([](std::string& b) { Put16(b, kFmtBody, 2); }); }, "not PCM"},
    {"EightBit", [] { return Riff(Fmt(1, 1, 22050, 8) + Data({1, 2})); }, "not 16-bit"},
    {"TwentyFourBit", [] { return Riff(Fmt(1, 1, 22050, 24) + Data({1, 2, 3})); }, "not 16-bit"},
    {"NoChannels", [] { return Riff(Fmt(1, 0, 22050, 16) + Data({1, 2})); }, "channel count"},
    {"ManyChannels", [] { return Riff(Fmt(1, 200, 22050, 16) + Data({1, 2})); }, "channel count"},
    {"ZeroRate", [] { return Riff(Fmt(1, 1, 0, 16) + Data({1, 2})); }, "sample rate"},
    {"HugeRate", [] { return Riff(Fmt(1, 1, 4000000, 16) + Data({1, 2})); }, "sample rate"},
    {"WrongBlockAlign", [] { return Damaged([](std::string& b) { Put16(b, kFmtBody + 12, 4); }); }, "inconsistent"},
    {"WrongByteRate", [] { return Damaged([](std::string& b) { Put32(b, kFmtBody + 8, 1); }); }, "inconsistent"},
    {"ShortFmt", [] { return Riff(Chunk("fmt ", std::string(14, '\0')) + Data({1})); }, "too short"},
    {"NoFmt", [] { return Riff(Data({1, 2})); }, "no \"fmt \" chunk"},
    {"NoData", [] { return Riff(Fmt(1, 1, 22050, 16)); }, "no \"data\" chunk"},
    {"DataPastEnd", [] { return Damaged([](std::string& b) { Put32(b, kDataHeader + 4, 0xfffffff0u); }); },
     "runs past the end"},
    {"HalfSample", [] { return Riff(Fmt(1, 1, 22050, 16) + Chunk("data", "abc")); }, "inside a sample frame"},
    {"HalfStereoFrame", [] { return Riff(Fmt(1, 2, 22050, 16) + Data({1, 2, 3})); }, "inside a sample frame"},
};
// clang-format on

class WavFileDamaged : public WavFileTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(WavFileDamaged, IsRefusedWithTheReason) {
  const fs::path file = Write(GetParam().bytes());
  std::string error;
  EXPECT_FALSE(ReadWav(file, &error));
  // rfind with position 0 matches only at the start, so this asks whether the message begins with
  // the path.
  EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
  EXPECT_FALSE(ReadWav(file, nullptr)) << "a missing error slot must not matter";
  std::string infoError;
  EXPECT_FALSE(ReadWavInfo(file, &infoError)) << "the header alone refuses it too";
  // The texts must match exactly, so both readers have to make their checks in the same order: a
  // file with two faults must not be refused for different ones.
  EXPECT_EQ(infoError, error);
}

TEST_F(WavFileTest, TheHeaderTellsWhatTheSamplesHold) {
  // clang-format off
  const std::string files[] = {
      GoodWav(),
      Riff(Fmt(1, 2, 44100, 16) + Data({1, 2, 3, 4, 5, 6})),
      Riff(Chunk("LIST", "abc") + Fmt(1, 1, 8000, 16) + Chunk("fact", "xy") + Data({7, 8, 9})),
      Riff(Fmt(1, 1, 22050, 16) + Data({})),
  };
  // clang-format on
  for (const auto& bytes : files) {
    const fs::path file = Write(bytes);
    const auto whole = ReadWav(file, nullptr);
    const auto info = ReadWavInfo(file, nullptr);
    ASSERT_TRUE(whole && info);
    EXPECT_EQ(info->sampleRate, whole->sampleRate);
    EXPECT_EQ(info->channels, whole->channels);
    // Frames count all channels together, samples count each: six stereo samples are 3 frames, and
    // 3 * 2 = 6.
    EXPECT_EQ(info->frames * static_cast<std::size_t>(info->channels), whole->samples.size());
  }
}

// Test names may hold only letters, digits and underscores and must differ, so the names in the
// table have to as well.
INSTANTIATE_TEST_SUITE_P(Cases, WavFileDamaged, testing::ValuesIn(kDamaged),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WavFileTest, MissingFileFolderOrDeviceIsRefused) {
  std::string error;
  EXPECT_FALSE(ReadWav(dir_ / "absent.wav", &error));
  // Only the start is compared; the message may go on after it.
  EXPECT_EQ(error.rfind((dir_ / "absent.wav").string() + ": cannot be opened", 0), 0u) << error;
  EXPECT_FALSE(ReadWav(dir_, &error));
  EXPECT_EQ(error, dir_.string() + ": is a folder");
  // The device has no end, so a reader that tried to take in the whole file would not return. The
  // kind of file must be checked through the link, before reading.
  fs::create_symlink("/dev/zero", dir_ / "zero.wav");
  EXPECT_FALSE(ReadWav(dir_ / "zero.wav", &error));
  EXPECT_EQ(error, (dir_ / "zero.wav").string() + ": is not a regular file");
}

TEST_F(WavFileTest, FileOverTheCapIsRefusedUnread) {
  const fs::path file = dir_ / "big.wav";
  {
    // The block closes the stream, so that its bytes are written out before the file is resized.
    std::ofstream out(file, std::ios::binary);
    out << GoodWav();
  }
  // One byte over the limit. The header stays valid and bytes after the RIFF part are otherwise
  // ignored, so the size alone can cause the refusal.
  fs::resize_file(file, kMaxWavFileBytes + 1);
  std::string error;
  EXPECT_FALSE(ReadWav(file, &error));
  EXPECT_EQ(error, file.string() + ": is larger than 16777216 bytes");
}

// --- The game's own sounds -------------------------------------------------------

fs::path SoundsDir() {
  // The environment variable wins over the folder compiled in under the same name.
  const char* assets = std::getenv("HF_ASSET_DIR");
  return fs::path(assets ? assets : HF_ASSET_DIR) / "sounds";
}

struct SoundCase {
  const char* file;
  double minSeconds;
  double maxSeconds;
  // Picks the check of the ends: a loop is judged across its seam, another sound by how near to
  // zero it starts and stops.
  bool loops;
  friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }
};

const SoundCase kSounds[] = {
    {"ButtonClick.wav", 0.02, 0.08, false},
    {"Success.wav", 0.6, 1.0, false},
    {"Failure.wav", 0.7, 1.1, false},
    {"BackgroundLoop.wav", 6.0, 10.0, true},
};

class GameSound : public testing::TestWithParam<SoundCase> {
 protected:
  void SetUp() override {
    std::string error;
    auto read = ReadWav(SoundsDir() / GetParam().file, &error);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on clip_
    // being read.
    ASSERT_TRUE(read) << error;
    clip_ = std::move(*read);
  }
  // Treats the clip as a ring, so -1 is the last sample and n the first again. C++ keeps the sign
  // in %, hence the added n: with n = 100, -1 gives (-1 + 100) % 100 = 99. The clip must hold at
  // least one sample.
  int At(long i) const {
    const long n = static_cast<long>(clip_.samples.size());
    return clip_.samples[static_cast<std::size_t>(((i % n) + n) % n)];
  }
  // How sharply the wave turns at i: 10, 20, 30 gives 0, while 10, 20, 10 gives 20. A jump shows
  // as a large value even where the wave itself is loud.
  int Bend(long i) const { return std::abs(At(i + 1) - 2 * At(i) + At(i - 1)); }

  PcmClip clip_{};
};

TEST_P(GameSound, IsMono22050WithTheExpectedLength) {
  EXPECT_EQ(clip_.sampleRate, 22050);
  EXPECT_EQ(clip_.channels, 1);
  // Samples over rate is the length only because the clip is mono, as checked just above.
  const double seconds = static_cast<double>(clip_.samples.size()) / clip_.sampleRate;
  EXPECT_GE(seconds, GetParam().minSeconds);
  EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(GameSound, IsAudibleWithHeadroom) {
  int peak = 0;
  for (int16_t s : clip_.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // The peak must lie between 6553 and 29490, both left out.
  EXPECT_LT(peak, 32767 * 9 / 10) << "too close to clipping";
  EXPECT_GT(peak, 32767 / 5) << "too quiet";
}

TEST_P(GameSound, StartsAndEndsWithoutAClick) {
  if (GetParam().loops) {
    // Across the seam the wave bends no more than it does just before and after it.
    int nearby = 0;
    // Starts at 2 because Bend(-1) and Bend(0) reach across the seam; counting them here would
    // compare the seam with itself.
    for (long i = 2; i < 200; ++i) nearby = std::max({nearby, Bend(i), Bend(-i)});
    EXPECT_LE(std::max(Bend(0), Bend(-1)), nearby);
  } else {
    // 64 is about 0.2 % of full scale. A sound that starts or stops far from zero jumps from or to
    // silence, which is heard as a click.
    EXPECT_LE(std::abs(At(0)), 64);
    EXPECT_LE(std::abs(At(-1)), 64);
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, GameSound, testing::ValuesIn(kSounds), [](const auto& p) {
  // The dot is not allowed in a test name, so the extension is cut: ButtonClick.wav runs as
  // ButtonClick.
  const std::string file = p.param.file;
  return file.substr(0, file.find('.'));
});

}  // namespace
}  // namespace hf
