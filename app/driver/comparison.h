#pragma once
// The comparison rules of expect and wait-until: numbers compare as numbers
// (within a tolerance), everything else as text; `contains` is a substring test.
#include <optional>
#include <string>

#include "platform/core/value.h"

namespace hf {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

std::optional<CompareOp> ParseCompareOp(const std::string& text);
const char* CompareOpText(CompareOp op);

// Two numbers are equal when they differ by at most 1e-4, or, for large values,
// by a float's precision (so that 123456.7 equals the float field holding it).
bool NumbersEqual(double a, double b);
bool Compare(const Value& left, CompareOp op, const Value& right);

}  // namespace hf
