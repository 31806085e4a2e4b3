/*
 * Checks the text form of a stored value: the type picks which field is shown, and the other
 * fields must not leak into the result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/store/pref_value.h"

namespace hf {
namespace {

struct TextCase {
  PrefValue value;
  const char* text;
};

PrefValue Of(PrefType type, int32_t i, float f, const char* s) {
  PrefValue v;
  v.type = type;
  v.i = i;
  v.f = f;
  v.s = s;
  return v;
}

TEST(PrefValueToText, ShowsOnlyTheFieldOfItsType) {
  // Several rows fill the unused fields with stray values to prove they are ignored. The lowest
  // integer is written as a subtraction because 2147483648 does not fit an int.
  const TextCase cases[] = {
      {Of(PrefType::Int, 12, 3.5f, "x"), "12"},
      {Of(PrefType::Int, -2147483647 - 1, 0, ""), "-2147483648"},
      {Of(PrefType::Float, 9, 0.5f, "x"), "0.5"},
      {Of(PrefType::Float, 0, 12.0f, ""), "12"},
      {Of(PrefType::Float, 0, 0.1f, ""), "0.1"},
      {Of(PrefType::Float, 0, -0.0f, ""), "-0"},
      {Of(PrefType::Float, 0, std::numeric_limits<float>::infinity(), ""), "inf"},
      {Of(PrefType::String, 4, 1, "No"), "No"},
      {Of(PrefType::String, 4, 1, ""), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToText(), c.text);
}

}  // namespace
}  // namespace hf
