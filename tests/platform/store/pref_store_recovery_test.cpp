// Damaged store files are kept aside, never overwritten, and the backup is loaded.
#include <sys/stat.h>

#include <functional>

#include "store_test_support.h"

namespace hf::store_test {
namespace {

using Damage = std::function<void(std::string&)>;

// Two saves: prefs.a holds generation 1 ("first"), prefs.b generation 2 ("second").
class PrefStoreTwoSaves : public ::testing::Test {
 protected:
  // The store is local to SetUp, so it is gone before a test touches the files. Later stores in
  // the tests have to load from disk.
  void SetUp() override {
    PrefStore store(dir_.path());
    for (const char* name : {"first", "second"}) {
      store.SetString("name", name);
      // The number follows the name, 100 with "first" and 200 with "second", so a test can tell
      // that both values came from the same save.
      store.SetInt("Curreny", name[0] == 'f' ? 100 : 200);
      ASSERT_TRUE(store.Save());
    }
  }
  // Damages a slot file in place and returns its damaged bytes.
  std::string DamageSlot(int slot, const Damage& damage) {
    std::string bytes = ReadBytes(dir_.Slot(slot));
    damage(bytes);
    WriteBytes(dir_.Slot(slot), bytes);
    return bytes;
  }
  // True only when exactly one line was logged. Each check through it therefore also proves that
  // everything was said in a single line, and an empty log or a second line fails it.
  bool Mentions(const std::string& text) const {
    return log_.lines.size() == 1 && log_.lines[0].find(text) != std::string::npos;
  }

  StoreDir dir_;
  LogLines log_;
};

// The name becomes part of the test's name, so it may hold only letters and digits.
struct DamageCase {
  const char* name;
  Damage damage;
};

// Flipping the lowest bit changes the byte whatever its value. `at` must be inside the string.
void FlipAt(std::string& bytes, size_t at) { bytes[at] = static_cast<char>(bytes[at] ^ 0x01); }

// The payload of a file the store wrote, re-framed with a valid checksum.
void Reframe(std::string& bytes, const std::function<void(std::string&)>& edit_payload) {
  // Decoded before the bytes are replaced, because the generation and the entry count go unchanged
  // into the new frame. Only the payload differs.
  auto decoded = store::DecodeStore(bytes);
  uint32_t length = 0;
  // The length is four little-endian bytes at offset 16: 0x2C, 0x01, 0, 0 give 44 + 256 = 300.
  // Without the cast to unsigned char, a byte of 0x80 or more could be negative where char is
  // signed.
  for (int k = 0; k < 4; ++k) length |= uint32_t{static_cast<unsigned char>(bytes[16 + k])} << (8 * k);
  // Cut to the stored length, which leaves out the zero padding that fills the file's last block.
  std::string payload = bytes.substr(store::kHeaderBytes, length);
  edit_payload(payload);
  bytes = Frame(1, decoded.generation, static_cast<uint32_t>(decoded.values.size()), payload);
}

// The cases cover different checks. FlippedGeneration turns 2 into 3, a believable number that the
// checksum has to catch. Emptied leaves a file of zero bytes, which is damage and not a missing
// file. Over16MiB keeps the good save at its start, so size alone condemns it.
// ValidChecksumBadEntry passes the checksum and has to be caught while the entries are decoded.
const DamageCase kDamages[] = {
    {"FlippedPayloadByte", [](std::string& b) { FlipAt(b, store::kHeaderBytes + 6); }},
    {"FlippedGeneration", [](std::string& b) { FlipAt(b, 8); }},
    {"FlippedChecksum", [](std::string& b) { FlipAt(b, 24); }},
    {"FlippedMagic", [](std::string& b) { FlipAt(b, 0); }},
    {"TruncatedInPayload", [](std::string& b) { b.resize(store::kHeaderBytes + 10); }},
    {"TruncatedInHeader", [](std::string& b) { b.resize(12); }},
    {"Emptied", [](std::string& b) { b.clear(); }},
    {"Over16MiB", [](std::string& b) { b.resize((16 << 20) + 4096, '\0'); }},
    {"ValidChecksumBadEntry", [](std::string& b) { Reframe(b, [](std::string& p) { p[0] = 9; }); }},
};

class PrefStoreDamagedNewest : public PrefStoreTwoSaves, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefStoreDamagedNewest, IsKeptAsideAndThePreviousSaveIsLoaded) {
  // Slot 1 is the newest save, so the store has to fall back to generation 1 in slot 0.
  std::string damaged = DamageSlot(1, GetParam().damage);
  PrefStore store(dir_.path(), log_.Fn());
  EXPECT_EQ(store.GetString("name"), "first");
  EXPECT_EQ(store.GetInt("Curreny"), 100);
  EXPECT_TRUE(Mentions("prefs.b is damaged")) << ::testing::PrintToString(log_.lines);
  EXPECT_TRUE(Mentions((dir_.path() / "prefs.b.damaged-1").string()));
  EXPECT_TRUE(Mentions("loaded prefs.a (generation 1)"));
  // The copy must match byte for byte, and the slot must be empty afterwards: the file is moved,
  // not copied.
  EXPECT_TRUE(ReadBytes(dir_.File("prefs.b.damaged-1")) == damaged);
  EXPECT_FALSE(fs::exists(dir_.Slot(1)));
}

TEST_P(PrefStoreDamagedNewest, NextSavesLeaveTheDamagedFileAlone) {
  std::string damaged = DamageSlot(1, GetParam().damage);
  {
    PrefStore store(dir_.path(), log_.Fn());
    store.SetString("name", "third");
    // Two saves, so that both slots are written again. The first goes to prefs.b, whose damaged
    // file was moved away; the second replaces prefs.a.
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
  }
  // Drops the line about the damage. The damaged copy on disk must not be reported again on the
  // next start.
  log_.lines.clear();
  PrefStore reopened(dir_.path(), log_.Fn());
  EXPECT_EQ(reopened.GetString("name"), "third");
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_TRUE(ReadBytes(dir_.File("prefs.b.damaged-1")) == damaged);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfDamage, PrefStoreDamagedNewest, ::testing::ValuesIn(kDamages),
                         [](const auto& p) { return std::string(p.param.name); });

// What a crash in the middle of a save leaves: the file being written is torn.
TEST_F(PrefStoreTwoSaves, TornOlderFileIsKeptAsideAndTheNewestLoaded) {
  // The first 12 bytes of a third save over the rest of the first one. The header now claims
  // generation 3, above the 2 in prefs.b, so a loader that chose by number before checking the
  // checksum would pick the torn file. The length is given because the literal holds zero bytes.
  DamageSlot(0, [](std::string& b) { b.replace(0, 12, "HFPS\x01\0\0\0\x03\0\0\0", 12); });
  PrefStore store(dir_.path(), log_.Fn());
  EXPECT_EQ(store.GetString("name"), "second");
  EXPECT_TRUE(Mentions("prefs.a is damaged (bad checksum)"));
  EXPECT_TRUE(Mentions("loaded prefs.b (generation 2)"));
  EXPECT_TRUE(fs::exists(dir_.File("prefs.a.damaged-1")));
}

TEST_F(PrefStoreTwoSaves, BothDamagedStartsFromDefaultsKeepsBothAndLogsOneLine) {
  std::string a = DamageSlot(0, [](std::string& b) { FlipAt(b, 30); });
  // Cut short, while the other file only has a flipped bit, so the single log line must give each
  // file its own reason.
  std::string b = DamageSlot(1, [](std::string& bytes) { bytes.resize(40); });
  {
    PrefStore store(dir_.path(), log_.Fn());
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetInt("Curreny"), 0);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_TRUE(Mentions("prefs.a is damaged (bad checksum), kept as " + dir_.File("prefs.a.damaged-1").string()));
    EXPECT_TRUE(Mentions("prefs.b is damaged (truncated), kept as " + dir_.File("prefs.b.damaged-1").string()));
    EXPECT_TRUE(Mentions("starting from defaults"));
    // The empty store's first saves do not make the loss permanent.
    store.SetInt("Curreny", 100);
    // Two saves fill both slots again, which would destroy the old data if the damaged files were
    // still in them.
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
  }
  EXPECT_TRUE(ReadBytes(dir_.File("prefs.a.damaged-1")) == a);
  EXPECT_TRUE(ReadBytes(dir_.File("prefs.b.damaged-1")) == b);
  EXPECT_EQ(dir_.FileNames(),
            (std::vector<std::string>{"prefs.a", "prefs.a.damaged-1", "prefs.b", "prefs.b.damaged-1"}));
  EXPECT_EQ(log_.lines.size(), 1u);
}

// Each round damages prefs.b, loads "first" from prefs.a and saves it to prefs.b again, giving the
// next round a good file to damage. The copies must be numbered 1, 2 and 3, with none replaced.
TEST_F(PrefStoreTwoSaves, RepeatedDamageKeepsEveryDamagedCopy) {
  for (int round = 1; round <= 3; ++round) {
    DamageSlot(1, [](std::string& b) { FlipAt(b, 40); });
    PrefStore store(dir_.path());
    EXPECT_EQ(store.GetString("name"), "first");
    ASSERT_TRUE(store.Save());  // rewrites prefs.b as the newest
  }
  for (const char* name : {"prefs.b.damaged-1", "prefs.b.damaged-2", "prefs.b.damaged-3"})
    EXPECT_TRUE(fs::exists(dir_.File(name))) << name;
}

TEST_F(PrefStoreTwoSaves, OnlyFileDamagedMeansDefaults) {
  // With prefs.a gone there is no backup. A missing slot is not damage, so the log names prefs.b
  // as the damaged one.
  fs::remove(dir_.Slot(0));
  DamageSlot(1, [](std::string& b) { b.resize(3); });
  PrefStore store(dir_.path(), log_.Fn());
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_TRUE(Mentions("prefs.b is damaged (truncated)")) << ::testing::PrintToString(log_.lines);
  EXPECT_TRUE(Mentions("starting from defaults"));
}

TEST_F(PrefStoreTwoSaves, NewerFormatIsKeptUntouchedAndTheOtherFileLoaded) {
  // Byte 4 holds the format number. The checksum is not redone, yet the file must be reported as
  // newer and not as damaged, and be kept under its own suffix.
  std::string newer = DamageSlot(1, [](std::string& b) { b[4] = 2; });
  {
    PrefStore store(dir_.path(), log_.Fn());
    EXPECT_EQ(store.GetString("name"), "first");
    EXPECT_TRUE(Mentions("prefs.b is from a newer version of the game (format 2), kept as " +
                         dir_.File("prefs.b.newer-1").string()));
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
  }
  EXPECT_TRUE(ReadBytes(dir_.File("prefs.b.newer-1")) == newer);
}

TEST_F(PrefStoreTwoSaves, SomethingElseInASlotIsPutAside) {
  fs::remove(dir_.Slot(1));
  // The store must neither hang opening the FIFO nor write into it. Moving it aside frees the slot
  // for the next save.
  ASSERT_EQ(::mkfifo(dir_.Slot(1).c_str(), 0600), 0);
  PrefStore store(dir_.path(), log_.Fn());
  EXPECT_EQ(store.GetString("name"), "first");
  EXPECT_TRUE(Mentions("prefs.b is damaged (not a regular file)"));
  EXPECT_TRUE(fs::is_fifo(dir_.File("prefs.b.damaged-1")));
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(dir_.path()).GetString("name"), "first");
}

TEST_F(PrefStoreTwoSaves, GetSavedSkipsADamagedNewestFile) {
  // Opened before the damage is done, since opening is what moves damaged files aside. Memory
  // still holds "second", so the "first" below can only come from disk.
  PrefStore store(dir_.path());
  DamageSlot(1, [](std::string& b) { FlipAt(b, 30); });
  EXPECT_EQ(store.GetSaved("name")->s, "first");
  EXPECT_TRUE(fs::exists(dir_.Slot(1)));  // reading alone changes nothing on disk
}

}  // namespace
}  // namespace hf::store_test
