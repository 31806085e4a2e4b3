// What keeps both slots usable over a long life: generations that wrap, names that cannot
// be written, and a bounded pile of set-aside copies.
#include <unistd.h>

#include <limits>

#include "platform/store/set_aside.h"
#include "store_test_support.h"

namespace hf::store_test {
namespace {

// Prepares the two slot files of a PrefStore folder by hand, runs a store over them, and mostly
// judges the result by opening the same folder with a second PrefStore, as a next run would. The
// wrap tests choose the generations; the upkeep tests start from SaveFirstAndSecond, which leaves
// "first" in prefs.a and "second" in prefs.b, and then spoil a slot or add numbered copies.
// Whether a slot is spoiled before or after the store is constructed decides if loading or saving
// has to cope with it.
constexpr uint64_t kLast = std::numeric_limits<uint64_t>::max();

// Encodes a whole store file holding one string, so a slot can start at a generation no test could
// reach by saving.
std::string StoreFile(uint64_t generation, const std::string& name) {
  PrefValue v;
  v.type = PrefType::String;
  v.s = name;
  return store::EncodeStore({{"name", v}}, generation);
}

TEST(StoreGeneration, IsNewerAcrossTheWrap) {
  struct Case {
    uint64_t candidate, than;
    bool newer;
  };
  // Past the wrap a smaller number can be the newer one: 0 and 1 both beat kLast, while kLast does
  // not beat 0. Equal generations are not newer.
  for (auto c : {Case{2, 1, true}, Case{1, 2, false}, Case{0, kLast, true}, Case{kLast, 0, false}, Case{1, kLast, true},
                 Case{kLast, kLast - 1, true}, Case{7, 7, false}})
    EXPECT_EQ(store::IsNewerGeneration(c.candidate, c.than), c.newer) << c.candidate << " vs " << c.than;
}

struct WrapCase {
  const char* name;
  uint64_t a, b;  // 0 in b: no prefs.b
};

class PrefStoreGenerationWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(PrefStoreGenerationWrap, TheSaveAfterTheLastGenerationIsTheOneLoaded) {
  StoreDir dir;
  fs::create_directories(dir.path());
  WriteBytes(dir.Slot(0), StoreFile(GetParam().a, "old"));
  // Since 0 means no file here, a case cannot put generation 0 into prefs.b.
  if (GetParam().b) WriteBytes(dir.Slot(1), StoreFile(GetParam().b, "older"));
  {
    PrefStore store(dir.path());
    ASSERT_EQ(store.GetString("name"), "old");
    // Two saves let the case that starts at kLast - 1 cross the wrap too: counting by one, the
    // first save takes kLast and the second goes past it. Choosing the larger number would then
    // load the stale slot.
    for (const char* name : {"new", "newer"}) {
      store.SetString("name", name);
      ASSERT_TRUE(store.Save());
      EXPECT_EQ(PrefStore(dir.path()).GetString("name"), name);
    }
  }
  EXPECT_EQ(PrefStore(dir.path()).GetString("name"), "newer");
}

INSTANTIATE_TEST_SUITE_P(NearTheEnd, PrefStoreGenerationWrap,
                         ::testing::Values(WrapCase{"LastAlone", kLast, 0}, WrapCase{"LastAndBefore", kLast, kLast - 1},
                                           WrapCase{"OneBeforeLast", kLast - 1, kLast - 2}),
                         [](const auto& p) { return std::string(p.param.name); });

class PrefStoreUpkeep : public ::testing::Test {
 protected:
  // A failed ASSERT inside the helper only leaves the helper; this wrapper stops the set-up as
  // well.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(SaveFirstAndSecond(dir_.path())); }
  void MakeLink(int slot, const fs::path& target) {
    // The slot's file has to go first, because create_symlink fails on a name that exists. A
    // relative target is resolved from the link's own folder, so "prefs.a" in slot 0 points at
    // itself.
    fs::remove(dir_.Slot(slot));
    fs::create_symlink(target, dir_.Slot(slot));
  }
  size_t CopiesOf(const std::string& prefix) const {
    size_t n = 0;
    // rfind with position 0 can match only at the start, so this adds 1 for each name beginning
    // with the prefix.
    for (const auto& name : dir_.FileNames()) n += name.rfind(prefix, 0) == 0;
    return n;
  }

  StoreDir dir_;
  LogLines log_;
};

// A name that opens to nothing is damage, not a read that may work next time: it goes
// aside, the other slot loads, and saves land (no read-only run).
TEST_F(PrefStoreUpkeep, ALinkThatOpensToNothingFoundAtStartIsPutAsideAndSavesLand) {
  struct Case {
    const char* name;
    const char* target;  // relative to the folder
    const char* problem;
  };
  for (auto c :
       {Case{"dangling", "gone/prefs", "a link to nothing"}, Case{"to itself", "prefs.a", "a loop of links"}}) {
    SCOPED_TRACE(c.name);
    // SetUp ran once for the whole test, so each case rebuilds the folder; a copy left by the case
    // before would shift the expected number 1.
    fs::remove_all(dir_.path());
    ASSERT_NO_FATAL_FAILURE(SaveFirstAndSecond(dir_.path()));
    MakeLink(0, c.target);
    log_.lines.clear();
    PrefStore store(dir_.path(), log_.Fn());
    EXPECT_FALSE(store.ReadOnly());
    EXPECT_EQ(store.GetString("name"), "second");
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find(std::string("prefs.a is damaged (") + c.problem + ")"), std::string::npos)
        << log_.lines[0];
    // is_symlink looks at the link itself; exists would follow it and report false for a dangling
    // one.
    EXPECT_TRUE(fs::is_symlink(dir_.File("prefs.a.damaged-1")));
    for (const char* name : {"third", "fourth"}) {
      store.SetString("name", name);
      ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(PrefStore(dir_.path()).GetString("name"), "fourth");
  }
}

TEST_F(PrefStoreUpkeep, SlotsLinkedToEachOtherAreBothPutAsideAndTheNextSaveLands) {
  // prefs.a leads to prefs.b and back, so neither slot opens and there is no older save to fall
  // back on.
  MakeLink(0, "prefs.b");
  MakeLink(1, "prefs.a");
  PrefStore store(dir_.path(), log_.Fn());
  EXPECT_FALSE(store.ReadOnly());
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find("starting from defaults"), std::string::npos) << log_.lines[0];
  store.SetString("name", "fresh");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(dir_.path()).GetString("name"), "fresh");
}

TEST_F(PrefStoreUpkeep, ALinkThatOpensToNothingAppearingDuringARunIsPutAsideAndTheSaveLands) {
  for (const char* target : {"gone/prefs", "prefs.a"}) {
    SCOPED_TRACE(target);
    fs::remove_all(dir_.path());
    ASSERT_NO_FATAL_FAILURE(SaveFirstAndSecond(dir_.path()));
    log_.lines.clear();
    PrefStore store(dir_.path(), log_.Fn());
    // The link appears after a clean load, so the one log line expected below can only come from
    // the save.
    MakeLink(0, target);
    store.SetString("name", "third");
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("prefs.a cannot be written"), std::string::npos) << log_.lines[0];
    EXPECT_TRUE(fs::is_symlink(dir_.File("prefs.a.damaged-1")));
    EXPECT_FALSE(fs::is_symlink(dir_.Slot(0)));
    EXPECT_EQ(PrefStore(dir_.path()).GetString("name"), "third");
  }
}

TEST_F(PrefStoreUpkeep, OnlyTheNewestSetAsideCopiesStay) {
  for (int n = 1; n <= 8; ++n) WriteBytes(dir_.File("prefs.a.damaged-" + std::to_string(n)), "torn");
  for (int n = 1; n <= 7; ++n) WriteBytes(dir_.File("prefs.b.newer-" + std::to_string(n)), "future");
  WriteBytes(dir_.File("prefs.a.damaged-x"), "not one of ours");
  PrefStore store(dir_.path());
  ASSERT_TRUE(store.Save());
  // Copies are counted per slot and kind, and the five highest numbers stay: 4 to 8 of the eight
  // damaged ones, 3 to 7 of the seven newer ones. A suffix that is no number is neither counted
  // nor removed.
  EXPECT_EQ(dir_.FileNames(),
            (std::vector<std::string>{"prefs.a", "prefs.a.damaged-4", "prefs.a.damaged-5", "prefs.a.damaged-6",
                                      "prefs.a.damaged-7", "prefs.a.damaged-8", "prefs.a.damaged-x", "prefs.b",
                                      "prefs.b.newer-3", "prefs.b.newer-4", "prefs.b.newer-5", "prefs.b.newer-6",
                                      "prefs.b.newer-7"}));
}

TEST_F(PrefStoreUpkeep, RepeatedDamageKeepsAFewCopiesNumberedOnwards) {
  for (int round = 1; round <= 12; ++round) {
    std::string bytes = ReadBytes(dir_.Slot(1));
    // One flipped bit is enough to make prefs.b damaged, so every round loads "first" from
    // prefs.a.
    bytes[40] = static_cast<char>(bytes[40] ^ 1);
    WriteBytes(dir_.Slot(1), bytes);
    PrefStore store(dir_.path());
    ASSERT_EQ(store.GetString("name"), "first");
    ASSERT_TRUE(store.Save());  // rewrites prefs.b as the newest
    EXPECT_LE(CopiesOf("prefs.b.damaged-"), store::kSetAsideKept);
  }
  // Round n makes copy n, as numbers freed by removal are not used again. After twelve rounds with
  // five kept, 8 to 12 remain, so 7 is the newest one gone.
  EXPECT_TRUE(fs::exists(dir_.File("prefs.b.damaged-12")));
  EXPECT_FALSE(fs::exists(dir_.File("prefs.b.damaged-7")));
}

// With no good save on disk any set-aside copy may be the last one: none goes.
TEST_F(PrefStoreUpkeep, NothingIsRemovedUntilASaveLands) {
  for (int n = 1; n <= 8; ++n) WriteBytes(dir_.File("prefs.b.damaged-" + std::to_string(n)), "maybe precious");
  WriteBytes(dir_.Slot(0), "torn");
  WriteBytes(dir_.Slot(1), "torn");
  auto faults = std::make_shared<store::FileFaults>();
  faults->Fail(store::FileOp::Flush, ENOSPC);
  PrefStore store(dir_.path(), log_.Fn(), faults);
  EXPECT_FALSE(store.Save());
  // The eight copies and the torn prefs.b, set aside as number 9, are all there after the failed
  // save.
  EXPECT_EQ(CopiesOf("prefs.b.damaged-"), 9u);
  // The store shares this faults object, so clearing it lets the same store save.
  faults->Clear();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(CopiesOf("prefs.b.damaged-"), store::kSetAsideKept);
  EXPECT_TRUE(fs::exists(dir_.File("prefs.b.damaged-9")));
}

}  // namespace
}  // namespace hf::store_test
