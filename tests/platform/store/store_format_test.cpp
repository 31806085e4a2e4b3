// The store file codec: what it accepts, and every way a file can be refused.
#include "store_test_support.h"

namespace hf::store_test {
namespace {

using store::DecodeStatus;
using store::DecodeStore;

TEST(StoreCrc32, MatchesTheStandardCheckValue) {
  EXPECT_EQ(store::Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(store::Crc32(""), 0u);
  // The second argument carries on from an earlier result, so a checksum taken in two pieces
  // equals that of the whole. The Frame helper relies on this to cover header and payload.
  EXPECT_EQ(store::Crc32("56789", store::Crc32("1234")), 0xCBF43926u);
}

TEST(StoreFormat, EncodedStoreDecodesToTheSameValues) {
  store::PrefMap values;
  values["a"].i = -3;
  values["b"].type = PrefType::String;
  values["b"].s = std::string("x\0y", 3);
  // The generation has bits in both 32-bit halves, 1 above and 2 below, so losing or swapping a
  // half would show.
  std::string bytes = store::EncodeStore(values, 0x1'0000'0002u);
  size_t payload = 0;
  for (const auto& [k, v] : values) payload += store::EntryBytes(k, v);
  EXPECT_EQ(bytes.size(), store::kHeaderBytes + payload);

  auto decoded = DecodeStore(bytes + std::string(100, '\0'));  // padding is ignored
  ASSERT_EQ(decoded.status, DecodeStatus::Ok) << decoded.problem;
  EXPECT_EQ(decoded.generation, 0x1'0000'0002u);
  EXPECT_EQ(decoded.values, values);
}

TEST(StoreFormat, EmptyStoreIsValid) {
  // Version 1, generation 5, no entries and no payload: a header alone is a complete file.
  auto decoded = DecodeStore(Frame(1, 5, 0, ""));
  EXPECT_EQ(decoded.status, DecodeStatus::Ok);
  EXPECT_TRUE(decoded.values.empty());
}

// One file that has to be refused. The wanted problem text matters as much as the refusal, since
// it shows that the intended check caught the file and not an earlier one.
struct RefusedCase {
  const char* name;
  std::string bytes;
  const char* problem;  // part of the reported problem
};

class StoreFormatRefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StoreFormatRefusedFile, IsDamaged) {
  auto decoded = DecodeStore(GetParam().bytes);
  EXPECT_EQ(decoded.status, DecodeStatus::Damaged);
  EXPECT_NE(decoded.problem.find(GetParam().problem), std::string::npos) << decoded.problem;
  // Nothing is handed out from a refused file, even when its first entry was fine, as in the
  // duplicate key case.
  EXPECT_TRUE(decoded.values.empty());
}

// A valid ten-byte entry: one type byte, four for the key length, one for the key and four for the
// value. It has to stand before the table, which uses it while being initialised.
const std::string kGood = IntEntry("a", 1);

// Flips one bit, so the byte is sure to change. The offsets used below follow the header: version
// at 4, generation at 8, payload size at 16, entry count at 20, checksum at 24, and the payload
// from 28.
std::string Flipped(std::string bytes, size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

// Frames whose checksum is right but whose content a writer of this format never makes.
const RefusedCase kRefused[] = {
    {"Empty", "", "empty"},
    {"OtherFile", "{\"Curreny\": 100}" + std::string(40, ' '), "not a store file"},
    {"CutInMagic", "HFP", "truncated"},
    {"CutInVersion", "HFPS\x01", "truncated"},
    {"CutInHeader", Frame(1, 1, 1, kGood).substr(0, 20), "truncated"},
    {"CutInPayload", Frame(1, 1, 1, kGood).substr(0, store::kHeaderBytes + 3), "truncated"},
    {"FlippedPayloadByte", Flipped(Frame(1, 1, 1, kGood), store::kHeaderBytes + 5), "bad checksum"},
    {"FlippedGeneration", Flipped(Frame(1, 1, 1, kGood), 8), "bad checksum"},
    {"FlippedCount", Flipped(Frame(1, 1, 1, kGood), 20), "bad checksum"},
    {"VersionZero", Frame(0, 1, 1, kGood), "format version"},
    {"UnknownType", Frame(1, 1, 1, RawEntry(3, "a", U32(1))), "bad value"},
    {"KeyOverCap", Frame(1, 1, 1, RawEntry(0, std::string((64 << 10) + 1, 'k'), U32(1))), "bad key length"},
    {"KeyPastEnd", Frame(1, 1, 1, std::string(1, '\0') + U32(1000) + "ab"), "bad key length"},
    {"StringPastEnd", Frame(1, 1, 1, RawEntry(2, "s", U32(50) + "abc")), "bad value"},
    {"FewerEntriesThanCounted", Frame(1, 1, 2, kGood), "cut short"},
    {"BytesAfterLastEntry", Frame(1, 1, 1, kGood + "zz"), "after the last entry"},
    {"DuplicateKey", Frame(1, 1, 2, kGood + IntEntry("a", 2)), "duplicate key"},
    {"Over16MiB", std::string((16 << 20) + 1, '\0'), "over 16 MiB"},
};

INSTANTIATE_TEST_SUITE_P(StoreFormat, StoreFormatRefusedFile, ::testing::ValuesIn(kRefused),
                         [](const auto& p) { return std::string(p.param.name); });

// One entry of each type, so the two sweeps below pass through all three value layouts.
std::string SampleFile() {
  store::PrefMap values;
  values["Curreny"].i = 250;
  values["SoundVolume"].type = PrefType::Float;
  values["SoundVolume"].f = 0.5f;
  values["IsAdRemoved"].type = PrefType::String;
  values["IsAdRemoved"].s = "No";
  return store::EncodeStore(values, 77);
}

TEST(StoreFormat, EveryShorterPrefixIsRefused) {
  std::string bytes = SampleFile();
  // Without this check the loop would prove nothing, as a sample that was bad to begin with would
  // be refused at each length too.
  ASSERT_EQ(DecodeStore(bytes).status, DecodeStatus::Ok);
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_EQ(DecodeStore(bytes.substr(0, size)).status, DecodeStatus::Damaged) << size << " bytes";
}

TEST(StoreFormat, EveryFlippedBitIsNoticed) {
  std::string bytes = SampleFile();
  for (size_t at = 0; at < bytes.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = bytes;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      // Asks for anything but Ok, and not for Damaged, because a flip in the version field can
      // make the file look newer: bit 1 of byte 4 turns version 1 into 3.
      EXPECT_NE(DecodeStore(flipped).status, DecodeStatus::Ok) << "byte " << at << " bit " << bit;
    }
  }
}

TEST(StoreFormat, NewerFormatIsRecognisedWithoutReadingIt) {
  // The payload is no valid entry, so the answer has to come from the version number before any
  // entry is parsed.
  auto decoded = DecodeStore(Frame(2, 9, 1, "whatever a later build writes"));
  EXPECT_EQ(decoded.status, DecodeStatus::NewerVersion);
  EXPECT_EQ(decoded.version, 2u);
}

}  // namespace
}  // namespace hf::store_test
