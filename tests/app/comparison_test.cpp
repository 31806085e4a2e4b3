#include "app/driver/comparison.h"

#include <gtest/gtest.h>

#include <memory>

namespace hf {
namespace {

struct CompareCase {
  Value left;
  const char* op;
  Value right;
  bool holds;
};

TEST(Comparison, NumbersAsNumbersEverythingElseAsText) {
  const CompareCase cases[] = {
      {3, "==", "3", true},
      {3, "==", "3.0", true},
      {3, "!=", "4", true},
      {0.1f, "==", "0.1", true},            // float fields compare as written
      {0.3f, "==", "0.30005", true},        // within 1e-4
      {0.3f, "==", "0.3002", false},        // beyond it
      {123456.7f, "==", "123456.7", true},  // large floats: within a float's precision
      {123456.7f, "==", "123456.8", false},
      {"10", ">", "9", true},  // as numbers, not as text
      {"010", "==", "10", true},
      {1.00001f, "<", "1", false},  // equal within the tolerance, so not less
      {1.00001f, "<=", "1", true},
      {0.99999f, ">=", "1", true},
      {2, ">", "1.5", true},
      {-1, "<", "0", true},
      {"abc", "<", "abd", true},  // text order
      {"b", ">", "a", true},
      {"Menu", "==", "Menu", true},
      {"Menu", "==", "menu", false},
      {true, "==", "true", true},
      {false, "!=", "true", true},
      {EnumValue{1, "Busy"}, "==", "Busy", true},
      {EnumValue{1, "Busy"}, "==", "1", true},
      {Color{1, 0, 0, 1}, "==", "1.000,0.000,0.000,1.000", true},
      {Color{1, 0, 0, 1}, "==", "1,0,0,1", true},  // the same numbers written shorter
      {Color{1, 0, 0, 1}, "==", "1,0,0", false},   // a different count is different text
      {Color{1, 0, 0, 1}, "!=", "0,0,0,1", true},
      {Vec3(1, 2, 3), "==", "1,2,3", true},
      {"Hello world", "contains", "lo w", true},
      {"Hello world", "contains", "World", false},
      {123, "contains", "2", true},
      {"anything", "contains", "", true},
      {Value(), "==", "absent", true},
      {Value(std::weak_ptr<Component>()), "==", "absent", true},
      {"nan", "==", "nan", true},   // not numbers: compared as text
      {"0x10", "==", "16", false},  // hex is not a number here
      {"1e3", "==", "1000", true},
      {"+5", "==", "5", true},
      {"+-5", "==", "-5", false},
      {"", "==", "", true},
  };
  for (auto& c : cases) {
    auto op = ParseCompareOp(c.op);
    ASSERT_TRUE(op) << c.op;
    EXPECT_EQ(Compare(c.left, *op, c.right), c.holds) << ToText(c.left) << " " << c.op << " " << ToText(c.right);
  }
}

TEST(Comparison, KnowsExactlyTheSevenOperators) {
  for (auto* op : {"==", "!=", "<", "<=", ">", ">=", "contains"}) {
    ASSERT_TRUE(ParseCompareOp(op)) << op;
    EXPECT_STREQ(CompareOpText(*ParseCompareOp(op)), op);
  }
  for (auto* op : {"=", "===", "<>", "Contains", "in"}) EXPECT_FALSE(ParseCompareOp(op)) << op;
}

}  // namespace
}  // namespace hf
