// What goes in comes back out: every type, odd bytes, defaults, and writes that stay in
// memory until a save.
#include <bit>
#include <cmath>
#include <limits>

#include "store_test_support.h"

namespace hf::store_test {
namespace {

using namespace std::string_literals;

struct RoundTripCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  // A std::string and not a C string, because some keys hold a NUL byte.
  std::string key;
  PrefValue value;
};

// Leaves the type alone: a fresh PrefValue is already an Int.
PrefValue Int(int32_t v) {
  PrefValue p;
  p.i = v;
  return p;
}
PrefValue Float(float v) {
  PrefValue p;
  p.type = PrefType::Float;
  p.f = v;
  return p;
}
PrefValue Str(std::string v) {
  PrefValue p;
  p.type = PrefType::String;
  p.s = std::move(v);
  return p;
}

// Since 7 and 256 share no factor, each run of 256 bytes holds every byte value once, in scattered
// order. Index 37, for example, gives 259 % 256 = 3.
std::string AllByteValues(size_t size) {
  std::string s(size, '\0');
  for (size_t n = 0; n < size; ++n) s[n] = static_cast<char>(n * 7 % 256);
  return s;
}

// Goes through the setter that belongs to the value's type, so the cases use the same calls as a
// game would.
void Set(PrefStore& store, const std::string& key, const PrefValue& v) {
  switch (v.type) {
    case PrefType::Int: store.SetInt(key, v.i); break;
    case PrefType::Float: store.SetFloat(key, v.f); break;
    case PrefType::String: store.SetString(key, v.s); break;
  }
}

// Floats compare by bit pattern, so NaN payloads and -0 count.
void ExpectSameValue(const std::optional<PrefValue>& got, const PrefValue& want) {
  // Ends this helper when there is no value, before the lines below look inside it.
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->type, want.type);
  // All fields are compared, not just the one the type uses. An Int that comes back must therefore
  // have a zero float and an empty string, as the helpers above leave them.
  EXPECT_EQ(got->i, want.i);
  EXPECT_EQ(std::bit_cast<uint32_t>(got->f), std::bit_cast<uint32_t>(want.f));
  EXPECT_EQ(got->s, want.s);
}

// Keys must differ between cases, because one test below puts them all into a single store. The s
// suffix keeps embedded NULs: "a\0b\0"s has four characters. In the UTF-8 text the letters c and d
// are written as \x63 and \x64, since a hex escape would otherwise swallow them as further digits.
// The longest key is 64 KiB, 65536 bytes, the most the format accepts.
const RoundTripCase kRoundTrips[] = {
    {"IntZero", "Curreny", Int(0)},
    {"IntMin", "low", Int(std::numeric_limits<int32_t>::min())},
    {"IntMax", "high", Int(std::numeric_limits<int32_t>::max())},
    {"IntMinusOne", "m", Int(-1)},
    {"FloatHalf", "SoundVolume", Float(0.5f)},
    {"FloatNegativeZero", "z", Float(-0.0f)},
    {"FloatDenormal", "d", Float(std::numeric_limits<float>::denorm_min())},
    {"FloatMax", "fm", Float(std::numeric_limits<float>::max())},
    {"FloatInfinity", "inf", Float(-std::numeric_limits<float>::infinity())},
    {"FloatNanPayload", "nan", Float(std::bit_cast<float>(0x7FC01234u))},
    {"StringEmpty", "IsAdRemoved", Str("")},
    {"StringYes", "PrivacyAccepted", Str("Yes")},
    {"StringWithNul", "nul", Str("a\0b\0"s)},
    {"StringNewlines", "lines", Str("one\ntwo\r\nthree\n")},
    {"StringUtf8", "utf8", Str("\xC3\xBCn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 \xF0\x9F\x8E\xAF")},
    {"StringQuotes", "q", Str("\"'`\\\"=;")},
    {"StringInvalidUtf8", "bad", Str("\xFF\xFE\xC3")},
    {"StringAllBytes1MiB", "big", Str(AllByteValues(size_t{1} << 20))},
    {"KeyEmpty", "", Int(5)},
    {"KeyWithNul", "k\0ey"s, Int(6)},
    {"KeyWithNewline", "k\ney", Str("v")},
    {"KeyUtf8", "\xE6\x97\xA5\xE6\x9C\xAC", Float(2.25f)},
    {"KeyAtSizeLimit", std::string(size_t{64} << 10, 'k'), Int(7)},
};

class PrefStoreRoundTripCase : public ::testing::TestWithParam<RoundTripCase> {
 protected:
  StoreDir dir_;
};

TEST_P(PrefStoreRoundTripCase, ValueComesBackAfterReopening) {
  const RoundTripCase& c = GetParam();
  {
    PrefStore store(dir_.path());
    Set(store, c.key, c.value);
    // Checked before saving too, so a failure here points at the setter or getter and a later one
    // at the file.
    ExpectSameValue(store.Get(c.key), c.value);
    ASSERT_TRUE(store.Save());
  }
  PrefStore reopened(dir_.path());
  ExpectSameValue(reopened.Get(c.key), c.value);
  // Get answers from what was loaded at opening, GetSaved from the files on disk. Both have to
  // agree after a reopen.
  ExpectSameValue(reopened.GetSaved(c.key), c.value);
  EXPECT_TRUE(reopened.HasKey(c.key));
}

INSTANTIATE_TEST_SUITE_P(EveryTypeAndOddBytes, PrefStoreRoundTripCase, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PrefStoreRoundTrip, AllCasesTogetherInOneStore) {
  StoreDir dir;
  {
    PrefStore store(dir.path());
    // Shows that entries do not disturb one another: an odd key or a 1 MiB value must not shift
    // the reading of those that follow it.
    for (const auto& c : kRoundTrips) Set(store, c.key, c.value);
    ASSERT_TRUE(store.Save());
  }
  PrefStore reopened(dir.path());
  for (const auto& c : kRoundTrips) {
    SCOPED_TRACE(c.name);
    ExpectSameValue(reopened.Get(c.key), c.value);
  }
}

// A store with one key of each type, read through every getter.
class PrefStoreTypedReads : public ::testing::Test {
 protected:
  void Fill(PrefStore& store) {
    store.SetInt("i", 7);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "x");
  }
  // What each of the three getters should return for one key.
  struct Row {
    const char* key;
    int32_t as_int;
    float as_float;
    const char* as_string;
  };
  void ExpectReads(const PrefStore& store) {
    // The values -5, -2.5 and "def" are the defaults passed in below, so they mark the reads that
    // found nothing of their type. Nothing is converted: "i" holds 7, yet GetFloat returns -2.5
    // and not 7.
    const Row rows[] = {
        {"i", 7, -2.5f, "def"},
        {"f", -5, 1.5f, "def"},
        {"s", -5, -2.5f, "x"},
        {"missing", -5, -2.5f, "def"},
    };
    for (const auto& r : rows) {
      SCOPED_TRACE(r.key);
      EXPECT_EQ(store.GetInt(r.key, -5), r.as_int);
      EXPECT_EQ(store.GetFloat(r.key, -2.5f), r.as_float);
      EXPECT_EQ(store.GetString(r.key, "def"), r.as_string);
    }
  }
  StoreDir dir_;
};

TEST_F(PrefStoreTypedReads, WrongTypeOrMissingKeyReadsAsTheDefault) {
  PrefStore store(dir_.path());
  Fill(store);
  ExpectReads(store);
}

TEST_F(PrefStoreTypedReads, TypesSurviveASaveAndReopen) {
  {
    PrefStore store(dir_.path());
    Fill(store);
    ASSERT_TRUE(store.Save());
  }
  PrefStore reopened(dir_.path());
  ExpectReads(reopened);
}

TEST_F(PrefStoreTypedReads, DefaultsWithoutAnArgument) {
  PrefStore store(dir_.path());
  Fill(store);
  // Each key is read through a getter of another type, so what comes back is the getter's built-in
  // default.
  EXPECT_EQ(store.GetInt("s"), 0);
  EXPECT_EQ(store.GetFloat("i"), 0.0f);
  EXPECT_EQ(store.GetString("f"), "");
  EXPECT_FALSE(store.Get("missing").has_value());
}

TEST(PrefStoreWrites, ANewTypeReplacesTheOldValue) {
  StoreDir dir;
  PrefStore store(dir.path());
  store.SetInt("k", 1);
  // A key has one value whatever its type, so this also removes the integer, and GetInt falls back
  // to 9. Were both written, the file would hold the key twice and be refused as a duplicate when
  // read.
  store.SetString("k", "a");
  EXPECT_EQ(store.GetInt("k", 9), 9);
  EXPECT_EQ(store.GetString("k"), "a");
  ASSERT_TRUE(store.Save());
  PrefStore reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("k", 9), 9);
  EXPECT_EQ(reopened.GetString("k"), "a");
}

TEST(PrefStoreWrites, HasKeyForEveryTypeUntilDeleteAll) {
  StoreDir dir;
  PrefStore store(dir.path());
  // Zero and the empty string equal the getters' defaults, so HasKey has to go by presence and not
  // by value.
  store.SetInt("i", 0);
  store.SetFloat("f", 0);
  store.SetString("s", "");
  EXPECT_TRUE(store.HasKey("i") && store.HasKey("f") && store.HasKey("s"));
  // Keys are case-sensitive.
  EXPECT_FALSE(store.HasKey("I"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("i") || store.HasKey("f") || store.HasKey("s"));
}

TEST(PrefStoreWrites, UnsavedWritesAreLostWhenTheFolderIsOpenedAgain) {
  StoreDir dir;
  {
    PrefStore store(dir.path());
    store.SetInt("Curreny", 100);
    ASSERT_TRUE(store.Save());
    // Written after the save, so these two changes exist in memory only. Closing the store does
    // not save them, and the reopened one reads 100.
    store.SetInt("Curreny", 250);
    store.SetString("IsAdRemoved", "Yes");
  }
  PrefStore reopened(dir.path());
  EXPECT_EQ(reopened.GetInt("Curreny"), 100);
  EXPECT_FALSE(reopened.HasKey("IsAdRemoved"));
}

TEST(PrefStoreWrites, NothingSavedMeansAnEmptyStore) {
  StoreDir dir;
  { PrefStore(dir.path()).SetInt("a", 1); }
  // The store above was a temporary, gone at the end of its statement without a save.
  PrefStore reopened(dir.path());
  EXPECT_FALSE(reopened.HasKey("a"));
}

TEST(PrefStoreWrites, DeleteAllReachesTheDiskOnlyWithASave) {
  StoreDir dir;
  PrefStore store(dir.path());
  store.SetInt("a", 1);
  ASSERT_TRUE(store.Save());
  store.DeleteAll();
  // A second store on the same folder sees the disk, where the key remains until the next save.
  EXPECT_TRUE(PrefStore(dir.path()).HasKey("a"));
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(PrefStore(dir.path()).HasKey("a"));
}

TEST(PrefStoreWrites, GetSavedReadsWhatIsOnDiskNow) {
  StoreDir dir;
  PrefStore store(dir.path());
  EXPECT_FALSE(store.GetSaved("a").has_value());
  store.SetInt("a", 1);
  // The value set above is in memory but not yet on disk, so GetSaved still finds nothing.
  EXPECT_FALSE(store.GetSaved("a").has_value());
  ASSERT_TRUE(store.Save());
  store.SetInt("a", 2);
  EXPECT_EQ(store.Get("a")->i, 2);
  EXPECT_EQ(store.GetSaved("a")->i, 1);

  // Another store saves to the same folder. GetSaved of the first one then returns 3, which shows
  // that it reads the files afresh and does not remember its own last save.
  PrefStore other(dir.path());
  other.SetInt("a", 3);
  ASSERT_TRUE(other.Save());
  EXPECT_EQ(store.GetSaved("a")->i, 3);
}

TEST(PrefStoreWrites, SaveCountCountsSuccessfulSaves) {
  StoreDir dir;
  PrefStore store(dir.path());
  EXPECT_EQ(store.SaveCount(), 0);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.SaveCount(), 2);
  // The count belongs to the object and is not stored: a new store on the same folder starts at 0.
  EXPECT_EQ(PrefStore(dir.path()).SaveCount(), 0);
  EXPECT_EQ(store.Dir(), dir.path());
}

}  // namespace
}  // namespace hf::store_test
