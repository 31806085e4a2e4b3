/*
 * Decides whether two values satisfy an operator. Compare tries the strictest reading first:
 * substring for contains, then numbers, then comma-separated number lists for == and !=, and at
 * last plain text order. Numbers and text are reduced to a sign that Ordered matches against the
 * operator.
 */
#include "app/driver/comparison.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/driver/value_text.h"

namespace hf {

namespace {

constexpr std::pair<const char*, CompareOp> kOps[] = {
    {"==", CompareOp::Equal},          {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
    {"<=", CompareOp::LessEqual},      {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual},
    {"contains", CompareOp::Contains},
};

// Text that reads as a number counts as one, so the string "5" equals the number 5.
bool AsNumber(const Value& v, double& out) {
  if (v.AsNumber(out)) return true;
  auto* s = v.AsString();
  return s && ParseNumber(*s, out);
}

// The return value says whether both sides are number lists of equal length; the verdict itself is
// in `equal`, valid only after true.
bool TuplesEqual(const std::string& a, const std::string& b, bool& equal) {
  // A colour written 1,0,0,1 equals 1.000,0.000,0.000,1.000.
  if (a.find(',') == std::string::npos || b.find(',') == std::string::npos) return false;
  std::vector<double> x, y;
  if (!ParseNumberList(a, x) || !ParseNumberList(b, y) || x.size() != y.size()) return false;
  equal = std::equal(x.begin(), x.end(), y.begin(), NumbersEqual);
  return true;
}

bool Ordered(int sign, CompareOp op) {
  switch (op) {
    case CompareOp::Equal: return sign == 0;
    case CompareOp::NotEqual: return sign != 0;
    case CompareOp::Less: return sign < 0;
    case CompareOp::LessEqual: return sign <= 0;
    case CompareOp::Greater: return sign > 0;
    case CompareOp::GreaterEqual: return sign >= 0;
    // Compare answers contains before it gets here.
    case CompareOp::Contains: return false;
  }
  return false;
}

}  // namespace

std::optional<CompareOp> ParseCompareOp(const std::string& text) {
  for (auto& [name, op] : kOps)
    if (text == name) return op;
  return std::nullopt;
}

const char* CompareOpText(CompareOp op) {
  for (auto& [name, o] : kOps)
    if (o == op) return name;
  return "?";
}

bool NumbersEqual(double a, double b) {
  // Past 1e-4, a float field's own precision (one epsilon of the larger side) is the tolerance.
  double tolerance = std::max(1e-4, 1.2e-7 * std::max(std::fabs(a), std::fabs(b)));
  return std::fabs(a - b) <= tolerance;
}

bool Compare(const Value& left, CompareOp op, const Value& right) {
  std::string l = DriverText(left), r = DriverText(right);
  if (op == CompareOp::Contains) return l.find(r) != std::string::npos;
  double a = 0, b = 0;
  // Near-equal numbers get sign 0, so 1 < 1.00005 is false while 1 <= 1.00005 is true.
  if (AsNumber(left, a) && AsNumber(right, b)) return Ordered(NumbersEqual(a, b) ? 0 : (a < b ? -1 : 1), op);
  bool equal = false;
  if ((op == CompareOp::Equal || op == CompareOp::NotEqual) && TuplesEqual(l, r, equal))
    return equal == (op == CompareOp::Equal);
  // Plain character order: "Level10" comes before "Level9" because '1' sorts before '9'.
  return Ordered(l.compare(r) < 0 ? -1 : (l == r ? 0 : 1), op);
}

}  // namespace hf
