// The store never accepts what it could not load again: such writes are refused and logged.
#include "platform/store/store_format.h"
#include "store_test_support.h"

namespace hf::store_test {
namespace {

class PrefStoreLimits : public ::testing::Test {
 protected:
  // The longest string value under `key` that keeps the file within the cap.
  static size_t LargestValue(const std::string& key) {
    return store::kMaxFileBytes - store::kHeaderBytes - (1 + 4 + key.size() + 4);
  }
  StoreDir dir_;
  LogLines log_;
};

TEST_F(PrefStoreLimits, OversizedKeyIsRefusedAndLogged) {
  PrefStore store(dir_.path(), log_.Fn());
  store.SetInt(std::string(store::kMaxKeyBytes + 1, 'k'), 1);
  EXPECT_FALSE(store.HasKey(std::string(store::kMaxKeyBytes + 1, 'k')));
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_NE(log_.lines[0].find("key over 64 KiB"), std::string::npos);
}

TEST_F(PrefStoreLimits, StoreAtTheCapSavesAndLoads) {
  {
    PrefStore store(dir_.path(), log_.Fn());
    store.SetString("blob", std::string(LargestValue("blob"), 'b'));
    ASSERT_TRUE(store.HasKey("blob"));
    ASSERT_TRUE(store.Save());
  }
  PrefStore reopened(dir_.path(), log_.Fn());
  EXPECT_EQ(reopened.GetString("blob").size(), LargestValue("blob"));
  EXPECT_TRUE(log_.lines.empty());
}

TEST_F(PrefStoreLimits, WriteThatWouldPassTheCapIsRefusedAndTheRestStillSaves) {
  PrefStore store(dir_.path(), log_.Fn());
  store.SetString("blob", std::string(LargestValue("blob"), 'b'));
  store.SetString("more", "x");
  store.SetInt("Curreny", 100);
  EXPECT_FALSE(store.HasKey("more"));
  EXPECT_FALSE(store.HasKey("Curreny"));
  ASSERT_EQ(log_.lines.size(), 2u);
  EXPECT_NE(log_.lines[0].find("16 MiB"), std::string::npos);

  // Replacing a value with a smaller one frees room again.
  store.SetString("blob", "small");
  store.SetString("more", "x");
  store.SetInt("Curreny", 100);
  EXPECT_TRUE(store.HasKey("more"));
  ASSERT_TRUE(store.Save());
  PrefStore reopened(dir_.path());
  EXPECT_EQ(reopened.GetInt("Curreny"), 100);
  EXPECT_EQ(reopened.GetString("more"), "x");
}

TEST_F(PrefStoreLimits, RefusedKeyInTheLogStaysOnOneLine) {
  PrefStore store(dir_.path(), log_.Fn());
  store.SetInt("a\nb" + std::string(store::kMaxKeyBytes, 'k'), 1);
  ASSERT_EQ(log_.lines.size(), 1u);
  EXPECT_EQ(log_.lines[0].find('\n'), std::string::npos);
}

}  // namespace
}  // namespace hf::store_test
